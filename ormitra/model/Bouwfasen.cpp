#include "ormitra/model/Bouwfasen.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace ormitra {

const TGrondZijde& GrondTabellen(Zijde zijde) {
  using G = TGrondlagen;
  static const TGrondZijde links{
      &G::AantalLagenLinks,
      {&G::LaagDiepteLinks, &G::GewichtDroogLinks, &G::GewichtNatLinks, &G::PhiLinks, &G::DeltaActiefLinks,
       &G::DeltaPassiefLinks, &G::CohesieLinks, &G::LabdaActiefLinks, &G::LabdaNeutraalLinks,
       &G::LabdaPassiefLinks,
       &G::VeerstijfheidBovenLinks, &G::VeerstijfheidOnderLinks, &G::LineaireRekLinks, &G::K1BovenLinks,
       &G::K1OnderLinks, &G::K2BovenLinks, &G::K2OnderLinks, &G::K3BovenLinks, &G::K3OnderLinks,
       &G::ExtraGrondspanningBovenLinks, &G::ExtraGrondspanningOnderLinks, &G::ExtraWaterspanningBovenLinks,
       &G::ExtraWaterspanningOnderLinks, &G::GewichtDroogSigmaLinks, &G::GewichtNatSigmaLinks,
       &G::PhiSigmaLinks, &G::DeltaSigmaLinks, &G::CohesieSigmaLinks}};
  static const TGrondZijde rechts{
      &G::AantalLagenRechts,
      {&G::LaagDiepteRechts, &G::GewichtDroogRechts, &G::GewichtNatRechts, &G::PhiRechts, &G::DeltaActiefRechts,
       &G::DeltaPassiefRechts, &G::CohesieRechts, &G::LabdaActiefRechts, &G::LabdaNeutraalRechts,
       &G::LabdaPassiefRechts,
       &G::VeerstijfheidBovenRechts, &G::VeerstijfheidOnderRechts, &G::LineaireRekRechts, &G::K1BovenRechts,
       &G::K1OnderRechts, &G::K2BovenRechts, &G::K2OnderRechts, &G::K3BovenRechts, &G::K3OnderRechts,
       &G::ExtraGrondspanningBovenRechts, &G::ExtraGrondspanningOnderRechts,
       &G::ExtraWaterspanningBovenRechts, &G::ExtraWaterspanningOnderRechts, &G::GewichtDroogSigmaRechts,
       &G::GewichtNatSigmaRechts, &G::PhiSigmaRechts, &G::DeltaSigmaRechts, &G::CohesieSigmaRechts}};
  return zijde == Zijde::Links ? links : rechts;
}

std::array<LAAG TGrondResultaten::*, 2> CohesieTermen(Zijde zijde) {
  using R = TGrondResultaten;
  if (zijde == Zijde::Links) return {&R::CohesieTermActiefLinks, &R::CohesieTermPassiefLinks};
  return {&R::CohesieTermActiefRechts, &R::CohesieTermPassiefRechts};
}

void KopierenGrond(TGrondlagen& Grond, Zijde zijde, int v, int n, TGrondResultaten* Afgeleid) {
  const TGrondZijde& z = GrondTabellen(zijde);
  auto& aantal = Grond.*z.AantalLagen;
  aantal[n] = aantal[v];
  if (aantal[v] < 0) return;
  const int tot = Begrensd(aantal[v], MaxLaagRij);
  for (auto tabel : z.Tabellen) KopierenItems(Grond.*tabel, v, n, 0, tot);
  // The cohesion terms a run derived travel with their layers too: a run
  // that copies the first phase's soil to every phase finds them with the
  // coefficients. The input as typed has none.
  if (Afgeleid != nullptr)
    for (auto tabel : CohesieTermen(zijde)) KopierenItems(Afgeleid->*tabel, v, n, 0, tot);
}


void BewarenPeilen(TPeilen& P, int Fasen) {
  for (int p = 1; p <= Begrensd(Fasen, MaxBouwfasen); ++p) {
    P.MaaiveldLinksOrigineel[p] = P.MaaiveldLinks[p];
    P.MaaiveldRechtsOrigineel[p] = P.MaaiveldRechts[p];
    P.Grondwaterstand[3][p] = P.Grondwaterstand[1][p];
    P.Grondwaterstand[4][p] = P.Grondwaterstand[2][p];
  }
}

void HerstellenPeilen(TPeilen& P, int Fasen) {
  for (int p = 1; p <= Begrensd(Fasen, MaxBouwfasen); ++p) {
    P.MaaiveldLinks[p] = P.MaaiveldLinksOrigineel[p];
    P.MaaiveldRechts[p] = P.MaaiveldRechtsOrigineel[p];
    P.Grondwaterstand[1][p] = P.Grondwaterstand[3][p];
    P.Grondwaterstand[2][p] = P.Grondwaterstand[4][p];
  }
}

void ToepassenAfwijkingGeometrie(TPeilen& P, int Fasen, const TEurocodeInstellingen& Eurocode, double BovenkantWandNAP,
                                 bool LevelToNationalSurveyingSystem) {
  const auto& afwijking = Eurocode.AfwijkingenGeometrie;
  auto& wL = P.Grondwaterstand[1];
  auto& wR = P.Grondwaterstand[2];
  for (int p = 1; p <= Begrensd(Fasen, MaxBouwfasen); ++p) {
    const double SL = P.MaaiveldLinksOrigineel[p], SR = P.MaaiveldRechtsOrigineel[p];
    const double WL = P.Grondwaterstand[3][p], WR = P.Grondwaterstand[4][p];
    const double dH = afwijking.ExtraKerendeHoogte[p];
    const double dLaag = afwijking.AfwijkingLaagWater[p];
    const double dHoog = afwijking.AfwijkingHoogWater[p];
    if (LevelToNationalSurveyingSystem) {
      // Levels upwards: the lower surface is the excavation side; a high
      // water never rises above the top of the wall.
      if (SR > SL) P.MaaiveldLinks[p] = SL - dH;
      if (SL > SR) P.MaaiveldRechts[p] = SR - dH;
      if (WR > WL) {
        wL[p] = WL - dLaag;
        wR[p] = std::min(WR + dHoog, BovenkantWandNAP);
      }
      if (WL > WR) {
        wR[p] = WR - dLaag;
        wL[p] = std::min(WL + dHoog, BovenkantWandNAP);
      }
    } else {
      // Depths downwards: the deeper surface is the excavation side; a high
      // water never rises above the top of the wall (depth 0).
      if (SL > SR) P.MaaiveldLinks[p] = SL + dH;
      if (SR > SL) P.MaaiveldRechts[p] = SR + dH;
      if (WL > WR) {
        wL[p] = WL + dLaag;
        wR[p] = std::max(WR - dHoog, 0.0);
      }
      if (WR > WL) {
        wR[p] = WR + dLaag;
        wL[p] = std::max(WL - dHoog, 0.0);
      }
    }
  }
}

namespace {

double GespiegeldPeil(double T, double x) {
  // T - x carries the rounding of both operands: -2.3 - (-8.3) gives
  // 6.000000000000001, and a node division that meets a tie at such a level
  // rounds it the other way than at the 6 typed as a depth. Rounded to a
  // nanometre, far finer than any level typed and far coarser than the
  // rounding error, the depth is the double the same decimal number typed as
  // a depth gives. Beyond a million metres the grid would exceed the double's
  // precision; such a level is left as it is.
  const double d = T - x;
  constexpr double Raster = 1e9;
  return std::fabs(d) < 1e6 ? std::round(d * Raster) / Raster : d;
}

}  // namespace

void SpiegelenPeilen(TInvoerRecords& R) {
  const double T = R.Wand.BovenkantWandNAP;
  const auto om = [T](double& x) { x = GespiegeldPeil(T, x); };
  const auto reeks = [&](auto& rij, int van, int aantal, int max) {
    for (int i = van, tot = std::min(aantal, max); i <= tot; ++i) om(rij[i]);
  };
  const int fasen = std::min(R.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    om(R.Peilen.MaaiveldRechts[p]);
    om(R.Peilen.MaaiveldLinks[p]);
    om(R.Peilen.Grondwaterstand[2][p]);
    om(R.Peilen.Grondwaterstand[1][p]);
    reeks(R.Verankering.AnkerDiepteRechts[p], 1, R.Verankering.AantalAnkersRechts[p], MaxAnkers);
    reeks(R.Verankering.AnkerDiepteLinks[p], 1, R.Verankering.AantalAnkersLinks[p], MaxAnkers);
    reeks(R.HorizontaleKrachten.Plaats[p], 1, R.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten);
    reeks(R.Momenten.Plaats[p], 1, R.Momenten.Aantal[p], MaxMomenten);
    reeks(R.VerendeSteunpunten.VerendSteunpuntDiepte[p], 1, R.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten);
    reeks(R.VasteSteunpunten.VastSteunpuntDiepte[p], 1, R.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten);
    reeks(R.Inklemmingen.InklemmingDiepte[p], 1, R.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten);
    om(R.OnderwaterbetonBovenkant[p]);
    om(R.OnderwaterbetonOnderkant[p]);
    om(R.NormaalkrachtWand.Plaats[p]);
    reeks(R.Peilen.GekniktMaaiveldYRechts[p], 1, R.Peilen.AantalKnikpuntenRechts[p], MaxKnikpunten);
    reeks(R.Peilen.GekniktMaaiveldYLinks[p], 1, R.Peilen.AantalKnikpuntenLinks[p], MaxKnikpunten);
    reeks(R.Grondlagen.LaagDiepteRechts[p], 0, R.Grondlagen.AantalLagenRechts[p], MaxLaagRij);
    reeks(R.Grondlagen.LaagDiepteLinks[p], 0, R.Grondlagen.AantalLagenLinks[p], MaxLaagRij);
    reeks(R.WillekeurigeBelastingWand.Coordinaat[p], 1, R.WillekeurigeBelastingWand.Aantal[p], MaxWandlastPunten);
  }
  om(R.Verankering.AnkerschotBovenkantRechts);
  om(R.Verankering.AnkerschotOnderkantRechts);
  om(R.Verankering.AnkerschotBovenkantLinks);
  om(R.Verankering.AnkerschotOnderkantLinks);
}

// The names, over-consolidation, shell factors and pressuremeter values go
// with the values here: the soil is one soil in every phase, and a phase that got the
// values without them showed nameless layers, computed with an OCR or shell
// factor of 1 the user never typed once the soil was given per phase, and
// was saved as a phase of its own.
void KopierenGrondFase(Zijde zijde, TGrondlagen& Grond, TGrondinvoer& Invoer, int v, int n,
                       TGrondResultaten* Afgeleid) {
  const bool links = zijde == Zijde::Links;
  using G = TGrondlagen;
  const std::array<LAAG G::*, 5> eigen =
      links ? std::array<LAAG G::*, 5>{&G::OCRLinks, &G::MachtXLinks, &G::Schelpfactor1Links, &G::Schelpfactor2Links,
                                       &G::Schelpfactor3Links}
            : std::array<LAAG G::*, 5>{&G::OCRRechts, &G::MachtXRechts, &G::Schelpfactor1Rechts,
                                       &G::Schelpfactor2Rechts, &G::Schelpfactor3Rechts};
  const int z = links ? 1 : 2;
  KopierenGrond(Grond, zijde, v, n, Afgeleid);
  const int tot = Begrensd((links ? Grond.AantalLagenLinks : Grond.AantalLagenRechts)[n], MaxLaagRij);
  KopierenItems(links ? Invoer.LaagNaamLinks : Invoer.LaagNaamRechts, v, n, 0, tot);
  for (auto tabel : eigen) KopierenItems(Grond.*tabel, v, n, 0, tot);
  for (int rand = 1; rand <= 2; ++rand)
    for (int soort = 1; soort <= 2; ++soort) KopierenItems(Grond.MenardParameters[rand][z][soort], v, n, 0, tot);
}

void KopierenGrondNaarAlleBouwfasen(Zijde zijde, TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen,
                                    TGrondResultaten* Afgeleid) {
  // In increasing order, so each phase receives phase 1 through the one before.
  for (int a = 2; a <= Begrensd(Fasen, MaxBouwfasen); ++a) KopierenGrondFase(zijde, Grond, Invoer, a - 1, a, Afgeleid);
}

void KopierenGrondNaarAlleBouwfasen(TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen, TGrondResultaten* Afgeleid) {
  KopierenGrondNaarAlleBouwfasen(Zijde::Links, Grond, Invoer, Fasen, Afgeleid);
  KopierenGrondNaarAlleBouwfasen(Zijde::Rechts, Grond, Invoer, Fasen, Afgeleid);
}

bool PeilBovenWand(double Peil, const TRekenopties& Opties, const TWandInvoer& W) {
  return Opties.NiveausTovNAP ? Peil > W.BovenkantWandNAP : Peil < 0;
}

}  // namespace ormitra
