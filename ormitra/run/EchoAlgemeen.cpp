// The data of the echo that hold for the whole project: anchor types, the
// soil of both sides with the single pile's shell factors and the
// over-consolidation, water, the deep slip circles and the earthquake.

#include <algorithm>

#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/EchoDelen.h"
#include "ormitra/run/EchoInvoer.h"

namespace ormitra::echo {
namespace {

int AantalGrondFasen() { return Rekeninvoer.Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::min(Rekeninvoer.AantalBouwfasen, MaxBouwfasen); }

int LaagAantal(bool rechts, int p) {
  const int n = rechts ? Rekeninvoer.Grondlagen.AantalLagenRechts[p] : Rekeninvoer.Grondlagen.AantalLagenLinks[p];
  return std::clamp(n, 0, MaxLaagRij);
}

void SchrijvenAnkerTypes(TRegels& r) {
  if (Rekeninvoer.Verankering.AantalAnkerTypes > 0) {
    r.Regel(Run(TNR, 12, Vet) + M(680));
    r.Regel(Run(CN, 10));
    r.Regel(Par() + M(681));
    r.Regel(Par() + Sp(12) + M(2307) + Sp(7) + M(2320) + Sp(8) + M(2313) + Sp(6) + M(2313));
    r.Regel(Run(CN, 10) + Streep(63));
    for (int j = 1; j <= std::min(Rekeninvoer.Verankering.AantalAnkerTypes, MaxAnkerTypes); ++j) {
      std::string soort;
      if (!Rekeninvoer.Rekenopties.KlassiekeCoefficienten && NietNul(Rekeninvoer.Verankering.AnkerTypeVoorspanning[j]) && !Rekeninvoer.Rekenopties.ProbabilistischeBerekening)
        soort = std::string(" ") + M(Rekeninvoer.EurocodeInstellingen.PermanentAnker[j] ? 1771 : 1772);
      r.Regel(Par() + I(j, 3) + Sp(7) + G(Rekeninvoer.Verankering.AnkerTypeEModulus[j], 12, 12, 3) + " " +
              G(Rekeninvoer.Verankering.AnkerTypeOppervlak[j], 12, 12, 3) + Sp(3) + G(Rekeninvoer.Verankering.AnkerTypeVloeikracht[j]) + Sp(4) +
              G(Rekeninvoer.Verankering.AnkerTypeVoorspanning[j]) + soort);
      if (Rekeninvoer.Rekenopties.ProbabilistischeBerekening) {
        r.Regel(Par() + M(682) + G(Rekeninvoer.Verankering.AnkerTypeVloeikrachtSigma[j]));
        r.Regel(Par());
      }
    }
  }
  r.Regel(Par());
}

// Shell factors of a single pile entered by hand: strength, stiffness at the
// top and at the bottom per layer row.
void SchrijvenSchelpHandmatig(TRegels& r, bool rechts) {
  const auto& g = Rekeninvoer.Grondlagen;
  const LAAG& sterkte = rechts ? g.Schelpfactor1Rechts : g.Schelpfactor1Links;
  const LAAG& boven = rechts ? g.Schelpfactor2Rechts : g.Schelpfactor2Links;
  const LAAG& onder = rechts ? g.Schelpfactor3Rechts : g.Schelpfactor3Links;
  auto tabel = [&](int p) {
    r.Regel(Run(CN, 10, Vet) + M(2091));
    r.Regel(Run(CN, 10) + Streep(48));
    for (int k = 0; k <= LaagAantal(rechts, p); ++k)
      r.Regel(Par() + I(k + 1, 2) + Sp(2) + G(sterkte[p][k]) + Sp(5) + G(boven[p][k]) + Sp(7) + G(onder[p][k]));
  };
  r.Regel(Run(CN, 10, Cursief | Vet) + M(2089));
  if (Rekeninvoer.Rekenopties.GrondConstantAlleBouwfasen) {
    tabel(1);
    return;
  }
  for (int p = 1; p <= AantalGrondFasen(); ++p) {
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    tabel(p);
  }
}

// Shell factors by Menard (stiffness) and Brinch-Hansen (strength): the
// Menard parameters per layer row.
void SchrijvenSchelpMenard(TRegels& r, bool rechts) {
  const int z = rechts ? 2 : 1;
  const LAAG& emBoven = Rekeninvoer.Grondlagen.MenardParameters[1][z][1];
  const LAAG& alfaBoven = Rekeninvoer.Grondlagen.MenardParameters[1][z][2];
  const LAAG& emOnder = Rekeninvoer.Grondlagen.MenardParameters[2][z][1];
  const LAAG& alfaOnder = Rekeninvoer.Grondlagen.MenardParameters[2][z][2];
  auto rijen = [&](int p) {
    for (int k = 0; k <= LaagAantal(rechts, p); ++k)
      r.Regel(Par() + I(k + 1, 2) + " " + G(emBoven[p][k]) + Sp(4) + G(alfaBoven[p][k]) + Sp(3) +
              G(emOnder[p][k]) + Sp(3) + G(alfaOnder[p][k]));
  };
  const std::string eenheden = "     [kN/m2]       [-]      [kN/m2]      [-]";
  if (Rekeninvoer.Rekenopties.GrondConstantAlleBouwfasen) {
    r.Regel(Run(CN, 10, Cursief | Vet) + M(2098));
    r.Regel(Run(CN, 10, Vet) + M(2099));
    if (rechts)
      r.Regel(Par() + eenheden);
    else
      r.Regel(Par() + Sp(5) + M(2307) + "      [-]      " + M(2307) + "     [-]");
    r.Regel(Run(CN, 10) + Streep(49));
    rijen(1);
    return;
  }
  for (int p = 1; p <= AantalGrondFasen(); ++p) {
    r.Regel(Run(CN, 10, Cursief | Vet) + M(2098));
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    r.Regel(Run(CN, 10, Vet) + M(2099));
    r.Regel(Par() + eenheden);
    r.Regel(Run(CN, 10) + Streep(50));
    rijen(p);
    r.Regel(Par());
  }
}

void SchrijvenOverconsolidatie(TRegels& r, bool rechts) {
  const auto& g = Rekeninvoer.Grondlagen;
  const LAAG& ocr = rechts ? g.OCRRechts : g.OCRLinks;
  const LAAG& macht = rechts ? g.MachtXRechts : g.MachtXLinks;
  r.Regel(Par());
  r.Regel(Run(CN, 10, Vet) + M(2071));
  if (Rekeninvoer.Rekenopties.GrondConstantAlleBouwfasen) {
    r.Regel(Par() + M(2072));
    r.Regel(Run(CN, 10) + Streep(24));
    for (int k = 0; k <= LaagAantal(rechts, 1); ++k)
      r.Regel(Par() + I(k + 1, 3) + " " + G(ocr[1][k]) + Sp(2) + G(macht[1][k]));
    return;
  }
  for (int p = 1; p <= AantalGrondFasen(); ++p) {
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    r.Regel(Run(CN, 10, Vet) + M(rechts ? 2305 : 2072));
    r.Regel(Run(CN, 10) + Streep(24));
    for (int k = 0; k <= LaagAantal(rechts, p); ++k)
      r.Regel(Par() + I(k + 1, 3) + Sp(rechts ? 1 : 2) + G(ocr[p][k]) + Sp(2) + G(macht[p][k]));
    r.Regel(Par());
  }
}

void SchrijvenZijde(TRegels& r, bool rechts, bool grondlagen) {
  if (grondlagen) SchrijvenGrondlagenZijde(r, rechts);
  if (Rekeninvoer.Rekenopties.EnkelePaal) {
    r.Regel(Par());
    if (rechts ? Rekeninvoer.Grondlagen.HandmatigeSchelpfactorRechts : Rekeninvoer.Grondlagen.HandmatigeSchelpfactorLinks)
      SchrijvenSchelpHandmatig(r, rechts);
    else
      SchrijvenSchelpMenard(r, rechts);
  }
  if (rechts ? Rekeninvoer.Grondlagen.OCRAanwezigRechts : Rekeninvoer.Grondlagen.OCRAanwezigLinks) SchrijvenOverconsolidatie(r, rechts);
}

void SchrijvenGlijvlakken(TRegels& r) {
  r.Regel(Run(CN, 10, Vet) + M(2160));
  r.Regel(Run(CN, 10, Vet) + M(2161));
  r.Regel(Par() + M(2162));
  r.Regel(Run(CN, 10) + Streep(35));
  r.Regel(Par() + " 1       " + G(Rekeninvoer.GlijvlakRasterX1) + Sp(5) + G(Rekeninvoer.GlijvlakRasterY1));
  r.Regel(Par() + " 3       " + G(Rekeninvoer.GlijvlakRasterX2) + Sp(5) + G(Rekeninvoer.GlijvlakRasterY2));
  r.Regel(Run(CN, 10, Vet) + M(2163));
  r.Regel(Par() + M(2167));
  r.Regel(Run(CN, 10) + Streep(24));
  r.Regel(Par() + I(Rekeninvoer.GlijvlakAantalX, 3) + Sp(9) + I(Rekeninvoer.GlijvlakAantalY, 3));
  r.Regel(Run(CN, 10, Vet) + M(2164));
  r.Regel(Run(CN, 10, Vet) + M(2165));
  r.Regel(Run(CN, 10) + Streep(24));
  r.Regel(Par() + " 1       " + G(Rekeninvoer.GlijvlakAfstand1));
  r.Regel(Par() + " 2       " + G(Rekeninvoer.GlijvlakAfstand2));
  r.Regel(Run(CN, 10, Vet) + M(2166) + I(Rekeninvoer.GlijvlakAantalStralen, 3));
}

void SchrijvenAardbeving(TRegels& r) {
  const auto& a = Rekeninvoer.AardbevingsBelasting;
  const int laatste = std::clamp(Rekeninvoer.AantalBouwfasen, 1, MaxBouwfasen);
  r.Regel(Run(TNR, 12, Vet) + "*** " + M(1861));
  r.Regel(Run(CN, 10) + M(1867) + G(a.ReferentiePiekversnelling) + " " + M(2329));
  r.Regel(Par() + M(1868) + G(a.VersnellingsVerhouding));
  r.Regel(Par() + M(1869) + G(a.Grondfactor));
  r.Regel(Par() + M(1870) + G(a.Invloedsfactor));
  // The coefficients the run derives from them, so that the reader can
  // follow the seismic angle of every layer.
  r.Regel(Par() + M(6783) + G(HorizontaleAardbevingsCoefficient(Rekeninvoer.AardbevingsBelasting)));
  r.Regel(Par() + M(6784) + G(VerticaleAardbevingsCoefficient(Rekeninvoer.AardbevingsBelasting)));
  r.Regel(Par() + M(6785) + G(a.ReductieFactorR));
  r.Regel(Run(TNR, 12, Vet) + "-- " + M(1871));
  // The flags are kept per layer row, so every row of the phase has one.
  auto zijde = [&](bool rechts) {
    r.Regel(Run(TNR, 10, KleurBlauw, Vet) + M(rechts ? 1863 : 1862));
    r.Regel(Run(CN, 10, Vet) + M(1864));
    r.Regel(Par() + Streep(34));
    const LaagVlag& vlag = rechts ? a.DynamischDoorlatendRechts : a.DynamischDoorlatendLinks;
    for (int k = 0; k <= LaagAantal(rechts, laatste); ++k)
      r.Regel(Run(CN, 10) + I(k + 1, 3) + Sp(16) + M(vlag[k] ? 1865 : 1866));
  };
  zijde(false);
  zijde(true);
  if (AardbevingZonderCoefficienten()) {
    // Three lines of ordinary width, so a printed report keeps each whole.
    r.Regel(Run(CN, 10) + M(2570) + I(Rekeninvoer.AantalBouwfasen) + M(6500));
    r.Regel(Run(CN, 10) + M(6505));
    r.Regel(Run(CN, 10) + M(AardbevingZonderWatertermen() ? 6510 : 6506));
  } else {
    r.Regel(Run(CN, 10) + M(2570) + I(Rekeninvoer.AantalBouwfasen) + M(2571));
  }
}

}  // namespace

void SchrijvenAlgemeen(TRegels& r) {
  SchrijvenAnkerTypes(r);
  SchrijvenZijde(r, false, true);
  const bool gecorreleerd = Rekeninvoer.Kansinstellingen.GrondLinksRechtsGecorreleerd && Rekeninvoer.Rekenopties.ProbabilistischeBerekening;
  SchrijvenZijde(r, true, !gecorreleerd);
  if (gecorreleerd) {
    r.Regel(Par());
    r.Regel(Par() + M(683));
    r.Regel(Par());
  }
  r.Regel(Par());
  r.Regel(Par() + M(684) + G(Rekeninvoer.Peilen.VolumegewichtWater));
  r.Regel(Par());
  if (Rekeninvoer.BepalingGlijvlakken) SchrijvenGlijvlakken(r);
  if (Rekeninvoer.AardbevingsBelasting.Aanwezig) SchrijvenAardbeving(r);
}

}  // namespace ormitra::echo
