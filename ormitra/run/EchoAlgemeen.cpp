// The data of the echo that hold for the whole project: anchor types, the
// soil of both sides with the single pile's shell factors and the
// over-consolidation, water, the deep slip circles and the earthquake.

#include <algorithm>

#include "ormitra/engine/Waterspanning.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/EchoDelen.h"
#include "ormitra/run/EchoInvoer.h"

namespace ormitra::echo {
namespace {

// With constant soil one pass is enough, so the answer is 1 whatever the phase count. Otherwise
// the count is cut at MaxBouwfasen, because callers use it as a phase index from 1 upward. There
// is no lower bound: with zero phases and varying soil the loops from 1 do not run, and only text
// outside them is written.
int AantalGrondFasen(TRekeninvoer& Invoer) { return Invoer.Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::min(Invoer.AantalBouwfasen, MaxBouwfasen); }

// Gives the index of the last layer row for the phase, not the number of rows. Callers loop from k
// = 0 up to and including it and print k + 1, so a stored 3 gives four rows, numbered 1 to 4. The
// clamp keeps k inside the layer tables; a stored zero or a negative value still gives one row.
// Changing a loop to "less than" would drop the bottom row.
int LaagAantal(TRekeninvoer& Invoer, bool rechts, int p) {
  const int n = rechts ? Invoer.Grondlagen.AantalLagenRechts[p] : Invoer.Grondlagen.AantalLagenLinks[p];
  return std::clamp(n, 0, MaxLaagRij);
}

// Writes one row per anchor type, or nothing but the closing blank line when there are no types.
void SchrijvenAnkerTypes(TRekeninvoer& Invoer, TRegels& r) {
  if (Invoer.Verankering.AantalAnkerTypes > 0) {
    r.Regel(Run(TNR, 12, Vet) + M(680));
    r.Regel(Run(CN, 10));
    r.Regel(Par() + M(681));
    r.Regel(Par() + Sp(12) + M(2307) + Sp(7) + M(2320) + Sp(8) + M(2313) + Sp(6) + M(2313));
    r.Regel(Run(CN, 10) + Streep(63));
    // Anchor types are stored from index 1, so j is both the table index and the number printed in
    // the first column. The upper bound keeps a larger stored count from reading past the tables.
    for (int j = 1; j <= std::min(Invoer.Verankering.AantalAnkerTypes, MaxAnkerTypes); ++j) {
      std::string soort;
      // The permanent or temporary label is added only to a prestressed anchor in a calculation
      // that is neither classic nor probabilistic. In the other cases soort stays empty and the
      // row ends after the prestress value.
      if (!Invoer.Rekenopties.KlassiekeCoefficienten && NietNul(Invoer.Verankering.AnkerTypeVoorspanning[j]) && !Invoer.Rekenopties.ProbabilistischeBerekening)
        soort = std::string(" ") + M(Invoer.EurocodeInstellingen.PermanentAnker[j] ? 1771 : 1772);
      r.Regel(Par() + I(j, 3) + Sp(7) + G(Invoer.Verankering.AnkerTypeEModulus[j], 12, 12, 3) + " " +
              G(Invoer.Verankering.AnkerTypeOppervlak[j], 12, 12, 3) + Sp(3) + G(Invoer.Verankering.AnkerTypeVloeikracht[j]) + Sp(4) +
              G(Invoer.Verankering.AnkerTypeVoorspanning[j]) + soort);
      // A probabilistic calculation adds the standard deviation of the yield force under the row
      // it belongs to, then a blank line, so the table is no longer one line per type.
      if (Invoer.Rekenopties.ProbabilistischeBerekening) {
        r.Regel(Par() + M(682) + G(Invoer.Verankering.AnkerTypeVloeikrachtSigma[j]));
        r.Regel(Par());
      }
    }
  }
  // Stands outside the test, so the next section is set off by a blank line with or without anchor
  // types.
  r.Regel(Par());
}

// Shell factors of a single pile entered by hand: strength, stiffness at the
// top and at the bottom per layer row.
void SchrijvenSchelpHandmatig(TRekeninvoer& Invoer, TRegels& r, bool rechts) {
  // The three factors are separate tables per side, each read as [phase][row]. Binding them once
  // here keeps the row code the same for left and right.
  const auto& g = Invoer.Grondlagen;
  const LAAG& sterkte = rechts ? g.Schelpfactor1Rechts : g.Schelpfactor1Links;
  const LAAG& boven = rechts ? g.Schelpfactor2Rechts : g.Schelpfactor2Links;
  const LAAG& onder = rechts ? g.Schelpfactor3Rechts : g.Schelpfactor3Links;
  // Writes the titles and all layer rows of one phase, so the constant and the per-phase branch
  // share the same layout.
  auto tabel = [&](int p) {
    r.Regel(Run(CN, 10, Vet) + M(2091));
    r.Regel(Run(CN, 10) + Streep(48));
    for (int k = 0; k <= LaagAantal(Invoer, rechts, p); ++k)
      r.Regel(Par() + I(k + 1, 2) + Sp(2) + G(sterkte[p][k]) + Sp(5) + G(boven[p][k]) + Sp(7) + G(onder[p][k]));
  };
  r.Regel(Run(CN, 10, Cursief | Vet) + M(2089));
  // Constant soil is read from phase 1 and gets no phase heading, since the table then holds for
  // every phase.
  if (Invoer.Rekenopties.GrondConstantAlleBouwfasen) {
    tabel(1);
    return;
  }
  for (int p = 1; p <= AantalGrondFasen(Invoer); ++p) {
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    tabel(p);
  }
}

// Shell factors by Menard (stiffness) and Brinch-Hansen (strength): the
// Menard parameters per layer row.
void SchrijvenSchelpMenard(TRekeninvoer& Invoer, TRegels& r, bool rechts) {
  // The indices of MenardParameters run: 1 for top or 2 for bottom, then side, then 1 for the
  // modulus or 2 for alfa, and after that phase and row. The side is 1 for left and 2 for right,
  // so the alfa at the bottom on the right is [2][2][2][phase][row].
  const int z = rechts ? 2 : 1;
  const LAAG& emBoven = Invoer.Grondlagen.MenardParameters[1][z][1];
  const LAAG& alfaBoven = Invoer.Grondlagen.MenardParameters[1][z][2];
  const LAAG& emOnder = Invoer.Grondlagen.MenardParameters[2][z][1];
  const LAAG& alfaOnder = Invoer.Grondlagen.MenardParameters[2][z][2];
  // Each row holds modulus and alfa at the top, followed by the same pair at the bottom. The order
  // must stay in step with the units lines below.
  auto rijen = [&](int p) {
    for (int k = 0; k <= LaagAantal(Invoer, rechts, p); ++k)
      r.Regel(Par() + I(k + 1, 2) + " " + G(emBoven[p][k]) + Sp(4) + G(alfaBoven[p][k]) + Sp(3) +
              G(emOnder[p][k]) + Sp(3) + G(alfaOnder[p][k]));
  };
  const std::string eenheden = "     [kN/m2]       [-]      [kN/m2]      [-]";
  if (Invoer.Rekenopties.GrondConstantAlleBouwfasen) {
    r.Regel(Run(CN, 10, Cursief | Vet) + M(2098));
    r.Regel(Run(CN, 10, Vet) + M(2099));
    // With constant soil the units line depends on the side: the right uses the fixed string,
    // while the left builds its modulus units from text 2307. The per-phase branch uses the fixed
    // string for both sides.
    if (rechts)
      r.Regel(Par() + eenheden);
    else
      r.Regel(Par() + Sp(5) + M(2307) + "      [-]      " + M(2307) + "     [-]");
    r.Regel(Run(CN, 10) + Streep(49));
    rijen(1);
    return;
  }
  // With varying soil the whole heading is repeated for each phase, with the phase number in red,
  // so every table can be read by itself.
  for (int p = 1; p <= AantalGrondFasen(Invoer); ++p) {
    r.Regel(Run(CN, 10, Cursief | Vet) + M(2098));
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    r.Regel(Run(CN, 10, Vet) + M(2099));
    r.Regel(Par() + eenheden);
    r.Regel(Run(CN, 10) + Streep(50));
    rijen(p);
    r.Regel(Par());
  }
}

// Writes the over-consolidation ratio and its exponent per layer row. The caller tests whether the
// side has such data; this function writes its heading without checking.
void SchrijvenOverconsolidatie(TRekeninvoer& Invoer, TRegels& r, bool rechts) {
  const auto& g = Invoer.Grondlagen;
  const LAAG& ocr = rechts ? g.OCRRechts : g.OCRLinks;
  const LAAG& macht = rechts ? g.MachtXRechts : g.MachtXLinks;
  r.Regel(Par());
  r.Regel(Run(CN, 10, Vet) + M(2071));
  // The constant case takes everything from phase 1 and uses column title 2072 for both sides.
  if (Invoer.Rekenopties.GrondConstantAlleBouwfasen) {
    r.Regel(Par() + M(2072));
    r.Regel(Run(CN, 10) + Streep(24));
    for (int k = 0; k <= LaagAantal(Invoer, rechts, 1); ++k)
      r.Regel(Par() + I(k + 1, 3) + " " + G(ocr[1][k]) + Sp(2) + G(macht[1][k]));
    return;
  }
  for (int p = 1; p <= AantalGrondFasen(Invoer); ++p) {
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    // Per phase the right side has its own column title, and its rows below have one space less
    // before the ratio. Title and spacing depend on the same flag, so change them together.
    r.Regel(Run(CN, 10, Vet) + M(rechts ? 2305 : 2072));
    r.Regel(Run(CN, 10) + Streep(24));
    for (int k = 0; k <= LaagAantal(Invoer, rechts, p); ++k)
      r.Regel(Par() + I(k + 1, 3) + Sp(rechts ? 1 : 2) + G(ocr[p][k]) + Sp(2) + G(macht[p][k]));
    r.Regel(Par());
  }
}

// The grondlagen flag suppresses only the table of soil layers. Shell factors and
// over-consolidation are still written for the side, because they are not covered by the sentence
// that replaces the layers.
void SchrijvenZijde(TRekeninvoer& Invoer, TRegels& r, bool rechts, bool grondlagen) {
  if (grondlagen) SchrijvenGrondlagenZijde(Invoer, r, rechts);
  if (Invoer.Rekenopties.EnkelePaal) {
    r.Regel(Par());
    // The choice between factors by hand and Menard is made per side, so the left can show a table
    // by hand while the right shows Menard parameters.
    if (rechts ? Invoer.Grondlagen.HandmatigeSchelpfactorRechts : Invoer.Grondlagen.HandmatigeSchelpfactorLinks)
      SchrijvenSchelpHandmatig(Invoer, r, rechts);
    else
      SchrijvenSchelpMenard(Invoer, r, rechts);
  }
  if (rechts ? Invoer.Grondlagen.OCRAanwezigRechts : Invoer.Grondlagen.OCRAanwezigLinks) SchrijvenOverconsolidatie(Invoer, r, rechts);
}

void SchrijvenGlijvlakken(TRekeninvoer& Invoer, TRegels& r) {
  r.Regel(Run(CN, 10, Vet) + M(2160));
  r.Regel(Run(CN, 10, Vet) + M(2161));
  r.Regel(Par() + M(2162));
  r.Regel(Run(CN, 10) + Streep(35));
  // Only two points of the grid are written, with the fixed labels 1 and 3; the numbers of grid
  // points in both directions follow in a table of their own.
  r.Regel(Par() + " 1       " + G(Invoer.GlijvlakRasterX1) + Sp(5) + G(Invoer.GlijvlakRasterY1));
  r.Regel(Par() + " 3       " + G(Invoer.GlijvlakRasterX2) + Sp(5) + G(Invoer.GlijvlakRasterY2));
  r.Regel(Run(CN, 10, Vet) + M(2163));
  r.Regel(Par() + M(2167));
  r.Regel(Run(CN, 10) + Streep(24));
  r.Regel(Par() + I(Invoer.GlijvlakAantalX, 3) + Sp(9) + I(Invoer.GlijvlakAantalY, 3));
  r.Regel(Run(CN, 10, Vet) + M(2164));
  r.Regel(Run(CN, 10, Vet) + M(2165));
  r.Regel(Run(CN, 10) + Streep(24));
  r.Regel(Par() + " 1       " + G(Invoer.GlijvlakAfstand1));
  r.Regel(Par() + " 2       " + G(Invoer.GlijvlakAfstand2));
  r.Regel(Run(CN, 10, Vet) + M(2166) + I(Invoer.GlijvlakAantalStralen, 3));
}

void SchrijvenAardbeving(TRekeninvoer& Invoer, TRegels& r) {
  const auto& a = Invoer.AardbevingsBelasting;
  // Used as an index for the layer count, so it is kept between 1 and MaxBouwfasen: with zero
  // phases the rows of phase 1 are taken.
  const int laatste = std::clamp(Invoer.AantalBouwfasen, 1, MaxBouwfasen);
  r.Regel(Run(TNR, 12, Vet) + "*** " + M(1861));
  r.Regel(Run(CN, 10) + M(1867) + G(a.ReferentiePiekversnelling) + " " + M(2329));
  r.Regel(Par() + M(1868) + G(a.VersnellingsVerhouding));
  r.Regel(Par() + M(1869) + G(a.Grondfactor));
  r.Regel(Par() + M(1870) + G(a.Invloedsfactor));
  // The coefficients the run derives from them, so that the reader can
  // follow the seismic angle of every layer.
  r.Regel(Par() + M(6783) + G(HorizontaleAardbevingsCoefficient(Invoer.AardbevingsBelasting)));
  r.Regel(Par() + M(6784) + G(VerticaleAardbevingsCoefficient(Invoer.AardbevingsBelasting)));
  r.Regel(Par() + M(6785) + G(a.ReductieFactorR));
  r.Regel(Run(TNR, 12, Vet) + "-- " + M(1871));
  // The flags are kept per layer row, so every row of the phase has one.
  auto zijde = [&](bool rechts) {
    r.Regel(Run(TNR, 10, KleurBlauw, Vet) + M(rechts ? 1863 : 1862));
    r.Regel(Run(CN, 10, Vet) + M(1864));
    r.Regel(Par() + Streep(34));
    // These flags have a layer index but no phase index. The number of rows therefore has to come
    // from one chosen phase, the last one.
    const LaagVlag& vlag = rechts ? a.DynamischDoorlatendRechts : a.DynamischDoorlatendLinks;
    for (int k = 0; k <= LaagAantal(Invoer, rechts, laatste); ++k)
      r.Regel(Run(CN, 10) + I(k + 1, 3) + Sp(16) + M(vlag[k] ? 1865 : 1866));
  };
  zijde(false);
  zijde(true);
  // The closing notice follows from whether the earthquake is computed without coefficients. In
  // that case the last of its three lines also depends on whether the water terms are left out;
  // otherwise one sentence naming the last phase is enough.
  if (AardbevingZonderCoefficienten(Invoer)) {
    // Three lines of ordinary width, so a printed report keeps each whole.
    r.Regel(Run(CN, 10) + M(2570) + I(Invoer.AantalBouwfasen) + M(6500));
    r.Regel(Run(CN, 10) + M(6505));
    r.Regel(Run(CN, 10) + M(AardbevingZonderWatertermen(Invoer) ? 6510 : 6506));
  } else {
    r.Regel(Run(CN, 10) + M(2570) + I(Invoer.AantalBouwfasen) + M(2571));
  }
}

}  // namespace

// Writes the sections in a fixed order: anchor types, left soil, right soil, water weight, and
// then slip circles and earthquake if the input has them.
void SchrijvenAlgemeen(TRekeninvoer& Invoer, TRegels& r) {
  SchrijvenAnkerTypes(Invoer, r);
  SchrijvenZijde(Invoer, r, false, true);
  // Correlation between the two sides counts only in a probabilistic calculation. With the flag
  // set in a deterministic one, the right side still gets its own table of layers.
  const bool gecorreleerd = Invoer.Kansinstellingen.GrondLinksRechtsGecorreleerd && Invoer.Rekenopties.ProbabilistischeBerekening;
  SchrijvenZijde(Invoer, r, true, !gecorreleerd);
  // Takes the place of the right-hand layer table left out above, so the reader learns why it is
  // absent.
  if (gecorreleerd) {
    r.Regel(Par());
    r.Regel(Par() + M(683));
    r.Regel(Par());
  }
  r.Regel(Par());
  r.Regel(Par() + M(684) + G(Invoer.Peilen.VolumegewichtWater));
  r.Regel(Par());
  if (Invoer.BepalingGlijvlakken) SchrijvenGlijvlakken(Invoer, r);
  if (Invoer.AardbevingsBelasting.Aanwezig) SchrijvenAardbeving(Invoer, r);
}

}  // namespace ormitra::echo
