#include "ormitra/engine/CulmannFasen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/Verhang.h"
#include "ormitra/engine/PartieleFactoren.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

namespace {

// The surface level at the wall of phase p on one side: the first bend point
// of its surface.
void MaaiveldBijWand(TRekeninvoer& Invoer, int p, bool links) {
  if ((links ? Invoer.Peilen.AantalKnikpuntenLinks : Invoer.Peilen.AantalKnikpuntenRechts)[p] > 0)
    (links ? Invoer.Peilen.MaaiveldLinks : Invoer.Peilen.MaaiveldRechts)[p] = (links ? Invoer.Peilen.GekniktMaaiveldYLinks : Invoer.Peilen.GekniktMaaiveldYRechts)[p][1];
}

void ZijdeAnalyseren(TRekenrun& Run, int p, Zijde zijde) {
  MaaiveldBijWand(Run.Invoer, p, zijde == Zijde::Links);
  if (Run.Opties.Culmann.KnikInGlijvlakken)
    CulmannGeknikt(Run, p, zijde, Run.Culmann.Geslaagd);
  else
    CulmannRecht(Run, p, zijde, Run.Culmann.Geslaagd);
}

// The soil rows of phase p of one side from the saved record: design values
// with the material factors of set s, or the characteristic values.
struct TGrondKolommen {
  LAAG TGrondlagen::*Phi, TGrondlagen::*DeltaActief, TGrondlagen::*DeltaPassief, TGrondlagen::*Cohesie;
  LAAG TGrondlagen::*GewichtDroog, TGrondlagen::*GewichtNat;
  GRONDFACTOR TPassFactoren::*FactorPhi, TPassFactoren::*FactorCohesie, TPassFactoren::*FactorGewicht;
  FaseAantal TGrondlagen::*AantalLagen;
};

constexpr TGrondKolommen KolommenLinks{&TGrondlagen::PhiLinks, &TGrondlagen::DeltaActiefLinks,
                                       &TGrondlagen::DeltaPassiefLinks, &TGrondlagen::CohesieLinks,
                                       &TGrondlagen::GewichtDroogLinks, &TGrondlagen::GewichtNatLinks,
                                       &TPassFactoren::FactorPhiLinks, &TPassFactoren::FactorCohesieLinks,
                                       &TPassFactoren::FactorGewichtLinks, &TGrondlagen::AantalLagenLinks};
constexpr TGrondKolommen KolommenRechts{&TGrondlagen::PhiRechts, &TGrondlagen::DeltaActiefRechts,
                                        &TGrondlagen::DeltaPassiefRechts, &TGrondlagen::CohesieRechts,
                                        &TGrondlagen::GewichtDroogRechts, &TGrondlagen::GewichtNatRechts,
                                        &TPassFactoren::FactorPhiRechts, &TPassFactoren::FactorCohesieRechts,
                                        &TPassFactoren::FactorGewichtRechts, &TGrondlagen::AantalLagenRechts};

void GrondZetten(TGrondlagen& G, const TPassFactoren& F, int p, bool MetFactoren, int s, const TGrondlagen& B, const TGrondKolommen& k) {
  const int n = std::clamp((G.*k.AantalLagen)[p], 0, MaxLaagRij);
  // Read every value first: the saved record may share storage with the live one.
  std::array<std::array<double, 6>, MaxLaagRij + 1> rij{};
  for (int l = 0; l <= n; ++l) {
    const double phi = (B.*k.Phi)[p][l], da = (B.*k.DeltaActief)[p][l], dp = (B.*k.DeltaPassief)[p][l];
    const double c = (B.*k.Cohesie)[p][l], gd = (B.*k.GewichtDroog)[p][l], gn = (B.*k.GewichtNat)[p][l];
    if (!MetFactoren) {
      rij[l] = {phi, da, dp, c, gd, gn};
      continue;
    }
    // The factors are those just put in place for the pass.
    const double fPhi = (F.*k.FactorPhi)[p][l][s];
    const double fC = (F.*k.FactorCohesie)[p][l][s];
    const double fG = (F.*k.FactorGewicht)[p][l][s];
    // The friction angle through its tangent; the wall-friction angles
    // themselves are divided.
    rij[l] = {std::atan(platform::Delen(std::tan(phi * GraadNaarRad), fPhi)) * RadNaarGraad,
              platform::Delen(da, fPhi),
              platform::Delen(dp, fPhi),
              platform::Delen(c, fC),
              platform::Delen(gd, fG),
              platform::Delen(gn, fG)};
  }
  for (int l = 0; l <= n; ++l) {
    (G.*k.Phi)[p][l] = rij[l][0];
    // Without factors the characteristic wall friction comes back too, so an
    // unfactored pass after a factored one never keeps the design angles.
    (G.*k.DeltaActief)[p][l] = rij[l][1];
    (G.*k.DeltaPassief)[p][l] = rij[l][2];
    (G.*k.Cohesie)[p][l] = rij[l][3];
    (G.*k.GewichtDroog)[p][l] = rij[l][4];
    (G.*k.GewichtNat)[p][l] = rij[l][5];
  }
}

}  // namespace

void MaaiveldenBijWand(TRekenrun& Run) {
  const int fasen = std::min(Run.Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p)
    for (bool links : {false, true}) MaaiveldBijWand(Run.Invoer, p, links);
}

void CulmannFaseAnalyseren(TRekenrun& Run, int p, bool& Stop) {
  Run.Knoop.VerticaleKrachtLinks = 0;
  Run.Knoop.VerticaleKrachtRechts = 0;
  VerhangFaseVoorbereiden(Run, p);
  ZijdeAnalyseren(Run, p, Zijde::Rechts);
  if (!Run.Culmann.Geslaagd) {
    Stop = true;
    return;
  }
  ZijdeAnalyseren(Run, p, Zijde::Links);
  if (!Run.Culmann.Geslaagd) Stop = true;
}

void CulmannLabdasAlleFasen(TRekenrun& Run, bool& Stop) {
  Stop = false;
  Run.Culmann.Geslaagd = true;
  Run.Culmann.WigAantal = 0;
  Run.Culmann.Drijfzand.clear();
  const int fasen = std::min(Run.Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    CulmannFaseAnalyseren(Run, p, Stop);
    if (Stop) return;
  }
}

void CulmannLabdasFase(TRekenrun& Run, int p, bool MetFactoren, bool& Stop, const TGrondlagen& Bewaard) {
  Stop = false;
  int s = 1;
  if (MetFactoren) {
    InstellenPartieleFactorenPerFase(Run.Invoer, Run.Pass.Factoren);
    if (Run.Invoer.EurocodeInstellingen.OntwerpMethode == 1 && Run.Pass.Toestand.Combinatie == 2) s = 2;
  }
  GrondZetten(Run.Grondlagen(), Run.Pass.Factoren, p, MetFactoren, s, Bewaard, KolommenLinks);
  GrondZetten(Run.Grondlagen(), Run.Pass.Factoren, p, MetFactoren, s, Bewaard, KolommenRechts);
  Run.Culmann.Geslaagd = true;
  Run.Culmann.WigAantal = 0;
  Run.Culmann.Drijfzand.clear();
  CulmannFaseAnalyseren(Run, p, Stop);
}

}  // namespace ormitra
