// The construction phases in the input echo: per phase the heading, levels,
// ground surface, water, seepage notice, surface loads of both sides, the
// loads on the wall, anchors, supports, underwater concrete and the normal
// force.

#include <algorithm>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/EchoDelen.h"

namespace ormitra::echo {
namespace {

// A count of items read from the data, kept inside its table.
int Binnen(int n, int max) { return std::clamp(n, 0, max); }

// Opens a phase with its number, the user's own description if there is one, the earthquake notice
// and the reference level that the levels of the phase refer to.
void SchrijvenKop(TRekeninvoer& Invoer, TRegels& r, int p) {
  r.Regel(Run(TNR, 14, KleurRood, Vet | Cursief));
  r.Regel(Par() + M(685) + Sp(2) + I(p));
  // The description is typed by the user and therefore goes through Gebruiker, unlike the numbered
  // texts. An empty description leaves out the line altogether.
  if (!Invoer.TekstBouwfase[p].empty()) r.Regel(Run(TNR, 11, KleurBlauw) + Gebruiker(Invoer.TekstBouwfase[p]));
  // The earthquake belongs to the last phase only, so with four phases the notice appears under
  // phase 4 and not under 1 to 3.
  if (Invoer.AardbevingsBelasting.Aanwezig && p == Invoer.AantalBouwfasen) {
    // Follows the same tests as the closing notice in the earthquake section, so the two places in
    // the echo tell the same story. Only the third line depends on the water terms.
    if (AardbevingZonderCoefficienten(Invoer)) {
      // Lines of ordinary width, so a printed report keeps each whole.
      for (const int n : {6501, 6507, AardbevingZonderWatertermen(Invoer) ? 6511 : 6508}) r.Regel(Run(TNR, 11, KleurBlauw) + M(n));
    } else {
      r.Regel(Run(TNR, 11, KleurBlauw) + M(2557));
    }
  }
  r.Regel(Run(TNR, 12, Vet));
  r.Regel(Par() + M(686));
  r.Regel(Run(TNR, 10, KleurRood, Vet | Cursief));
  // Levels are relative to the datum or to the top of the wall; in the second case the wording
  // depends on whether a sheet pile or a diaphragm wall was chosen.
  if (Invoer.Rekenopties.NiveausTovNAP)
    r.Regel(Par() + M(687));
  else
    r.Regel(Par() + M(Invoer.Wand.DamwandGekozen ? 688 : 1986));
  r.Regel(Run(CN, 10));
}

// Writes the ground surface in one of two forms: a table of break points per side, or one level
// per side with optional slope and standard deviations. The two are exclusive, so a surface with
// break points shows no levels, slopes or deviations here.
void SchrijvenMaaiveld(TRekeninvoer& Invoer, TRegels& r, int p) {
  if (Invoer.Rekenopties.GekniktMaaiveld) {
    r.Regel(Run(TNR, 12, Vet) + M(697));
    r.Regel(Par());
    // Writes the break points of one side. The tables are passed whole and indexed by phase
    // inside, so both sides share one layout and differ only in heading, count and tables.
    auto zijde = [&](int kop, int n, const KnikpuntTabel& x, const KnikpuntTabel& y) {
      r.Regel(Run(CN, 10, Vet) + M(kop));
      r.Regel(Par() + M(699));
      r.Regel(Par() + Sp(4) + M(2316) + Sp(21) + M(2316));
      r.Regel(Run(CN, 10) + std::string(37, '='));
      // Points are stored from index 1. The count goes through Binnen first, so a negative count
      // gives an empty table and one that is too large stops at MaxKnikpunten.
      for (int i = 1; i <= Binnen(n, MaxKnikpunten); ++i) r.Regel(Par() + G(x[p][i]) + Sp(16) + G(y[p][i]));
      r.Regel(Par());
    };
    zijde(698, Invoer.Peilen.AantalKnikpuntenLinks[p], Invoer.Peilen.GekniktMaaiveldXLinks, Invoer.Peilen.GekniktMaaiveldYLinks);
    zijde(700, Invoer.Peilen.AantalKnikpuntenRechts[p], Invoer.Peilen.GekniktMaaiveldXRechts, Invoer.Peilen.GekniktMaaiveldYRechts);
  } else {
    r.Regel(Par() + M(689) + G(Invoer.Peilen.MaaiveldLinks[p]));
    // Each standard deviation follows directly under the value it belongs to, and only in a
    // probabilistic calculation.
    if (Invoer.Rekenopties.ProbabilistischeBerekening) r.Regel(Par() + M(690) + G(Invoer.Peilen.MaaiveldLinksSigma[p]));
    if (Invoer.Rekenopties.HellendeWandMaaiveld) r.Regel(Par() + M(691) + G(Invoer.Peilen.MaaiveldHellingLinks[p]));
    // The deviation of a slope needs both options: without sloping surfaces there is no slope line
    // for it to belong to.
    if (Invoer.Rekenopties.HellendeWandMaaiveld && Invoer.Rekenopties.ProbabilistischeBerekening) r.Regel(Par() + M(692) + G(Invoer.Peilen.MaaiveldHellingLinksSigma[p]));
    r.Regel(Par() + M(693) + G(Invoer.Peilen.MaaiveldRechts[p]));
    if (Invoer.Rekenopties.ProbabilistischeBerekening) r.Regel(Par() + M(694) + G(Invoer.Peilen.MaaiveldRechtsSigma[p]));
    const double kerend = Invoer.EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[p];
    // The extra retaining height is written only when it is not zero, so an unused deviation does
    // not add a line to every phase.
    if (EN1997Deterministisch(Invoer) && NietNul(kerend)) r.Regel(Par() + M(2032) + "               : " + G(kerend));
    if (Invoer.Rekenopties.HellendeWandMaaiveld) r.Regel(Par() + M(695) + G(Invoer.Peilen.MaaiveldHellingRechts[p]));
    if (Invoer.Rekenopties.HellendeWandMaaiveld && Invoer.Rekenopties.ProbabilistischeBerekening)
      r.Regel(Par() + M(696) + G(Invoer.Peilen.MaaiveldHellingRechtsSigma[p]));
  }
  r.Regel(Par());
}

// The probability distribution of one side's water level.
void SchrijvenVerdeling(TRekeninvoer& Invoer, TRegels& r, int p, bool rechts) {
  // The kind of distribution is stored once per side, whereas its parameters below are stored per
  // phase. All phases of a side thus share one formula with different numbers.
  const int code = rechts ? Invoer.Peilen.CodeVerdelingGrondwaterRechts : Invoer.Peilen.CodeVerdelingGrondwaterLinks;
  const double sigma = (rechts ? Invoer.Peilen.GrondwaterstandRechtsSigma : Invoer.Peilen.GrondwaterstandLinksSigma)[p];
  // This one value has two meanings, depending on the code: the truncation for codes 2 and 3, and
  // the exponent c in the formula of code 7.
  const double c = (rechts ? Invoer.Peilen.GrondwaterstandRechtsAfknotting : Invoer.Peilen.GrondwaterstandLinksAfknotting)[p];
  const double a = (rechts ? Invoer.Peilen.GrondwaterstandRechtsA : Invoer.Peilen.GrondwaterstandLinksA)[p];
  const double b = (rechts ? Invoer.Peilen.GrondwaterstandRechtsB : Invoer.Peilen.GrondwaterstandLinksB)[p];
  // Indexed directly by the distribution code. The codes start at 1, so entry 0 is only a filler;
  // a new code needs an entry here, a wider range in the test below and a case in the switch.
  static constexpr int koppen[] = {0, 702, 704, 706, 707, 709, 710, 711, 712, 713};
  // Must come before koppen is indexed, as the table ends at 9. An unknown code writes nothing at
  // all, not even a heading.
  if (code < 1 || code > 9) return;
  r.Regel(Run(CN, 10, Vet) + M(koppen[code]));
  auto g5 = [](double x) { return G(x, 12, 12, 5); };
  // Shared by the distributions defined by a and b: writes the formula with its condition on one
  // line and the two parameters below it. They are formatted with a last argument of 5 through g5.
  auto ab = [&](std::string_view formule, std::string_view voorwaarde) {
    r.Regel(Run(CN, 10) + std::string(formule) + M(708) + std::string(voorwaarde));
    r.Regel(Par() + "a =  " + g5(a));
    r.Regel(Par() + "b =  " + g5(b));
  };
  switch (code) {
    case 1:
      r.Regel(Run(CN, 10) + M(rechts ? 716 : 703) + G(sigma));
      break;
    // Codes 2 and 3 have the same parameters and differ only in their heading, which was already
    // taken from koppen.
    case 2:
    case 3:
      r.Regel(Run(CN, 10) + M(705) + G(c));
      r.Regel(Par() + M(rechts ? 809 : 808) + G(sigma));
      break;
    case 4:
      ab("Fx = 1 - exp(-(x-a)/b) ", "  x >= a");
      break;
    case 5:
      ab("Fx = exp(-exp(-(x-a)/b)) ", "  b > 0");
      break;
    case 6:
      ab("Fx = 1 - exp(-exp((x-a)/b)) ", "  b > 0");
      break;
    case 7:
      ab("Fx = 1 - exp(-(x-a)/b))^c)  ", "  x > a ; b,c, >= 0");
      // Code 7 is the only one with a third parameter, so c is added after the a and b that the
      // shared lambda has written.
      r.Regel(Par() + "c =  " + g5(c));
      break;
    case 8:
      ab("Fx = 1 /(b-a)   ", "  a <= x <= b");
      break;
    // Has the same form as code 1, with one value, the standard deviation. On the right both use
    // text 716; on the left the texts differ.
    case 9:
      r.Regel(Run(CN, 10) + M(rechts ? 716 : 714) + G(sigma));
      break;
  }
}

// Writes the water level of the left side, then that of the right, each followed by its
// distribution in a probabilistic calculation, and last the notice on seepage.
void SchrijvenWater(TRekeninvoer& Invoer, TRegels& r, int p) {
  const auto& afw = Invoer.EurocodeInstellingen.AfwijkingenGeometrie;
  r.Regel(Run(CN, 10, Cursief) + M(527));
  // The first index of Grondwaterstand selects the kind of level: 1 is the left and 2 the right.
  // Entries 5 and 6 are the companions of 1 and 2, and are written under them with text 1827.
  r.Regel(Run(CN, 10) + M(701) + G(Invoer.Peilen.Grondwaterstand[1][p]));
  if (EN1997Deterministisch(Invoer)) r.Regel(Par() + M(1827) + G(Invoer.Peilen.Grondwaterstand[5][p]));
  if (Invoer.Rekenopties.ProbabilistischeBerekening) SchrijvenVerdeling(Invoer, r, p, false);
  r.Regel(Run(CN, 10, Cursief) + M(528));
  r.Regel(Run(CN, 10) + M(715) + G(Invoer.Peilen.Grondwaterstand[2][p]));
  // The deviations for low and high water are held per phase rather than per side, so they are
  // written once, in the right-hand block. Each is left out when it is zero.
  if (EN1997Deterministisch(Invoer)) {
    r.Regel(Par() + M(1827) + G(Invoer.Peilen.Grondwaterstand[6][p]));
    if (NietNul(afw.AfwijkingLaagWater[p])) r.Regel(Par() + M(2033) + "    : " + G(afw.AfwijkingLaagWater[p]));
    if (NietNul(afw.AfwijkingHoogWater[p])) r.Regel(Par() + M(2034) + "    : " + G(afw.AfwijkingHoogWater[p]));
    // The phase-by-phase mode computes each phase with factors right after
    // the phases before it, on the levels as typed: the deviations echoed
    // are not applied, and the echo says so.
    if (!Invoer.EurocodeInstellingen.AlleFasenMetFactoren &&
        (NietNul(afw.ExtraKerendeHoogte[p]) || NietNul(afw.AfwijkingLaagWater[p]) || NietNul(afw.AfwijkingHoogWater[p])))
      r.Regel(Par() + M(7851));
  }
  if (Invoer.Rekenopties.ProbabilistischeBerekening) SchrijvenVerdeling(Invoer, r, p, true);
  r.Regel(Run(CN, 10));
  // These lines only report that the influence of seepage is taken into account; no values are
  // written with them.
  if (Invoer.Rekenopties.InvloedVerhang) {
    r.Regel(Run(CN, 10, Cursief) + M(717));
    r.Regel(Par() + M(718));
    r.Regel(Par() + M(719));
    r.Regel(Par());
  }
}

// The surface loads of one side.
void SchrijvenBovenbelasting(TRekeninvoer& Invoer, TRegels& r, int p, bool rechts) {
  const auto& gk = Invoer.GekniktMaaiveldLasten;
  const auto& w = Invoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  const auto& gl = Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
  const auto& tr = Invoer.VlakkeBelastingen.TrapeziumBelasting;
  // Whether a uniform, trapezium, line or point load exists is stored as a flag per phase, whereas
  // the other kinds are recognised by a count above zero.
  const bool gelijk = (rechts ? Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts : Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks)[p];
  const bool trapezium = (rechts ? Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts : Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigLinks)[p];
  const bool lijn = (rechts ? Invoer.VlakkeBelastingen.LijnlastAanwezigRechts : Invoer.VlakkeBelastingen.LijnlastAanwezigLinks)[p];
  const bool punt = (rechts ? Invoer.VlakkeBelastingen.PuntlastAanwezigRechts : Invoer.VlakkeBelastingen.PuntlastAanwezigLinks)[p];
  // The counts are bounded before they are tested or used in a loop, so a negative count means
  // that the load is absent.
  const int willekeurig = Binnen((rechts ? w.AantalRechts : w.AantalLinks)[p], MaxWillekeurigePunten);
  const int lijnen = Binnen((rechts ? Invoer.GekniktMaaiveldLasten.AantalLijnlastenRechts : Invoer.GekniktMaaiveldLasten.AantalLijnlastenLinks)[p], MaxStrooklasten);
  const int blokken = Binnen((rechts ? Invoer.GekniktMaaiveldLasten.AantalBloklastenRechts : Invoer.GekniktMaaiveldLasten.AantalBloklastenLinks)[p], MaxStrooklasten);
  // Without any load on this side the function leaves before writing, so no empty heading appears
  // in the phase.
  if (!(gelijk || trapezium || lijn || punt || willekeurig > 0 || lijnen > 0 || blokken > 0)) return;

  r.Regel(Par());
  if (rechts) {
    r.Regel(Run(CN, 10, Vet) + M(775));
    r.Regel(Par());
  } else {
    r.Regel(Run(CN, 12, Vet) + M(720));
  }

  // With break points in the surface, loads come from their own tables of line and strip loads.
  // The return at the end of this branch keeps the loads for a flat surface out of the echo.
  if (Invoer.Rekenopties.GekniktMaaiveld) {
    if (lijnen > 0) {
      r.Regel(Run(CN, 10, Vet) + M(736));
      r.Regel(Par());
      r.Regel((rechts ? Par() : Run(CN, 10, Vet)) + M(517));
      r.Regel(Par() + Sp(4) + M(2316) + Sp(18) + M(2313));
      r.Regel(Run(CN, 10) + std::string(36, '='));
      const auto& x = rechts ? gk.LijnAfstandRechts : gk.LijnAfstandLinks;
      const auto& q = rechts ? gk.LijnGrootteRechts : gk.LijnGrootteLinks;
      for (int i = 1; i <= lijnen; ++i) r.Regel(Par() + G(x[p][i]) + Sp(11) + G(q[p][i]));
      // One flag holds for all line loads of this side in this phase, so their kind is written
      // once under the table and not per row. Strip loads below work the same way with a flag of
      // their own.
      if (!Invoer.Rekenopties.KlassiekeCoefficienten)
        r.Regel(BelastingSoort((rechts ? gk.LijnVariabelRechts : gk.LijnVariabelLinks)[p]));
    }
    if (blokken > 0) {
      r.Regel(Par());
      r.Regel(Run(CN, 10, Vet) + M(rechts ? 776 : 737));
      r.Regel(Par());
      r.Regel(Par() + M(rechts ? 777 : 519));
      r.Regel(Par() + Sp(11) + M(2316) + Sp(18) + M(2316) +
              (rechts ? Sp(19) + M(2309) : std::string("                   [kN/m²/m']")));
      r.Regel(Run(CN, 10) + std::string(65, '='));
      const auto& x1 = rechts ? gk.BlokBeginRechts : gk.BlokBeginLinks;
      const auto& x2 = rechts ? gk.BlokEindRechts : gk.BlokEindLinks;
      const auto& q = rechts ? gk.BlokGrootteRechts : gk.BlokGrootteLinks;
      // Each row gives the begin, the end and the size of a strip load, in that order; the spacing
      // matches the titles and units above.
      for (int i = 1; i <= blokken; ++i)
        r.Regel(Par() + G(x1[p][i]) + Sp(17) + G(x2[p][i]) + Sp(13) + G(q[p][i]));
      if (!Invoer.Rekenopties.KlassiekeCoefficienten)
        r.Regel(BelastingSoort((rechts ? gk.BlokVariabelRechts : gk.BlokVariabelLinks)[p]));
    }
    return;
  }

  // The sentence on the sideways spread ends without a line end: in plain
  // text the angle follows on the same line.
  auto spreiding = [&](bool graden45) {
    // Deel and Regel must stay in this order and together, since the first leaves the line open
    // for the second to finish. The addition "+ phi/2" is left out when the spread is a fixed 45
    // degrees.
    r.Deel(Par() + M(495));
    r.Regel(Par() + M(494) + (graden45 ? "" : " + phi/2"));
  };
  if (gelijk) {
    r.Regel(Run(CN, 10, Vet) + M(721));
    r.Regel(Run(CN, 10) + M(rechts ? 490 : 722) + G((rechts ? gl.GrootteRechts : gl.GrootteLinks)[p]));
    if (Invoer.Rekenopties.ProbabilistischeBerekening)
      r.Regel(Par() + M(rechts ? 491 : 723) + G((rechts ? gl.SigmaRechts : gl.SigmaLinks)[p]));
    if (EN1997Deterministisch(Invoer)) r.Regel(BelastingSoort((rechts ? gl.VariabelRechts : gl.VariabelLinks)[p]));
    // Width and angle have a meaning only when the load spreads sideways, so without that option
    // the block ends after the size and the load kind.
    if ((rechts ? gl.SpreidingRechts : gl.SpreidingLinks)[p]) {
      r.Regel(Par() + M(492));
      r.Regel(Par() + M(493) + G((rechts ? gl.BreedteRechts : gl.BreedteLinks)[p]));
      spreiding((rechts ? gl.Spreiding45GradenRechts : gl.Spreiding45GradenLinks)[p]);
    }
    r.Regel(Par());
  }
  if (trapezium) {
    r.Regel(Run(CN, 10, Vet) + M(724));
    // Both sizes come first and then both distances, so Q1 and Q2 are each described by two lines
    // that are not next to each other.
    r.Regel(Run(CN, 10) + M(rechts ? 497 : 725) + G((rechts ? tr.GrootteQ1Rechts : tr.GrootteQ1Links)[p]));
    r.Regel(Par() + M(rechts ? 498 : 726) + G((rechts ? tr.GrootteQ2Rechts : tr.GrootteQ2Links)[p]));
    r.Regel(Par() + M(rechts ? 499 : 727) + G((rechts ? tr.AfstandQ1Rechts : tr.AfstandQ1Links)[p]));
    r.Regel(Par() + M(rechts ? 500 : 728) + G((rechts ? tr.AfstandQ2Rechts : tr.AfstandQ2Links)[p]));
    if (EN1997Deterministisch(Invoer)) r.Regel(BelastingSoort((rechts ? tr.VariabelRechts : tr.VariabelLinks)[p]));
    if (!rechts) r.Regel(Par());
    if ((rechts ? tr.SpreidingRechts : tr.SpreidingLinks)[p]) {
      r.Regel(Par() + M(492));
      r.Regel(Par() + M(rechts ? 493 : 729) + G((rechts ? tr.BreedteRechts : tr.BreedteLinks)[p]));
      spreiding((rechts ? tr.Spreiding45GradenRechts : tr.Spreiding45GradenLinks)[p]);
    }
    r.Regel(Par());
  }
  // Line load and point load have the same data type and the same lines. The heading is the only
  // difference, so a change here affects both.
  auto lijnOfPunt = [&](int kop, const TPuntOfLijnlast& l) {
    r.Regel(Run(CN, 10, Vet) + M(kop));
    r.Regel(Run(CN, 10) + M(rechts ? 502 : 731) + G((rechts ? l.GrootteRechts : l.GrootteLinks)[p]));
    r.Regel(Par() + M(503) + G((rechts ? l.AfstandRechts : l.AfstandLinks)[p]));
    if (EN1997Deterministisch(Invoer)) r.Regel(BelastingSoort((rechts ? l.VariabelRechts : l.VariabelLinks)[p]));
    r.Regel(Par());
  };
  if (lijn) lijnOfPunt(730, Invoer.VlakkeBelastingen.Lijnlast);
  if (punt) lijnOfPunt(732, Invoer.VlakkeBelastingen.Puntlast);
  // The arbitrary load is a list of points with a distance and a size each, stored from index 1.
  // Every point gets a small block of its own, with side-dependent texts, instead of a row in a
  // table.
  if (willekeurig > 0) {
    const auto& x = rechts ? w.AfstandRechts : w.AfstandLinks;
    const auto& q = rechts ? w.GrootteRechts : w.GrootteLinks;
    r.Regel(Run(CN, 10, Vet) + M(733));
    for (int k = 1; k <= willekeurig; ++k) {
      if (rechts) {
        r.Regel(Par() + M(515) + I(k));
        r.Regel(Par() + M(506) + G(x[p][k]));
        r.Regel(Par() + M(507) + G(q[p][k]));
      } else {
        r.Regel(Run(CN, 10, Vet) + M(515) + I(k));
        r.Regel(Run(CN, 10) + M(734) + G(x[p][k]));
        r.Regel(Par() + M(735) + G(q[p][k]));
      }
      r.Regel(Par());
    }
    // The number of steps stands in the middle of a sentence, so texts 508 and 509 are its two
    // halves and have to be kept in agreement.
    r.Regel(Par() + M(508) + I((rechts ? Invoer.VlakkeBelastingen.AantalPuntStappenRechts : Invoer.VlakkeBelastingen.AantalPuntStappenLinks)[p]) + M(509));
    if (EN1997Deterministisch(Invoer)) r.Regel(BelastingSoort((rechts ? w.VariabelRechts : w.VariabelLinks)[p]));
  }
}

// A table of point items on the wall: heading, reference line, column titles,
// rows of number, depth and value, and the load-kind line.
template <class Tabel>
void SchrijvenPuntTabel(const TRekeninvoer& Invoer, TRegels& r, int p, int n, int kop, const std::string& referentie, int titel,
                        const std::string& eenheden, const Tabel& plaats, const Tabel& waarde, bool variabel) {
  r.Regel(Par());
  r.Regel(Run(CN, 10, Vet) + M(kop));
  // The caller passes this line complete with its formatting, because the three tables do not open
  // it in the same way.
  r.Regel(referentie);
  r.Regel(Par());
  r.Regel(Run(CN, 10, Vet) + M(titel));
  r.Regel(eenheden);
  r.Regel(Run(CN, 10) + Streep(38));
  // The count n must already be bounded by the caller, as it is used here without a check. Items
  // run from 1, and k is also the number printed.
  for (int k = 1; k <= n; ++k) r.Regel(Par() + " " + I(k, 2) + Sp(5) + G(plaats[p][k]) + Sp(7) + G(waarde[p][k]));
  // The load kind is one value per phase for the whole table, so it comes once, below the rows.
  if (EN1997Deterministisch(Invoer)) r.Regel(BelastingSoort(variabel));
}

void SchrijvenWandlasten(TRekeninvoer& Invoer, TRegels& r, int p) {
  // The reference line: datum levels, or depths below a sheet pile or a
  // diaphragm wall; the blocks differ in its opening.
  const std::string wandReferentie = Par() + M(Invoer.Wand.DamwandGekozen ? 740 : 1987);
  const auto& h = Invoer.HorizontaleKrachten;
  // Each of the three kinds on the wall has its own maximum, and the bounded count is passed on to
  // SchrijvenPuntTabel, which relies on it. A count of zero leaves out the table with its heading.
  const int nh = Binnen(h.Aantal[p], MaxHorizontaleKrachten);
  if (nh > 0)
    SchrijvenPuntTabel(Invoer, r, p, nh, 738, Invoer.Rekenopties.NiveausTovNAP ? Run(CN, 10) + M(739) : wandReferentie, 741,
                       Par() + Sp(11) + M(2316) + Sp(10) + M(2313), h.Plaats, h.Grootte, h.Variabel[p]);
  // The arbitrary load on the wall is left out when its first point carries
  // no load, as earlier versions did.
  const auto& w = Invoer.WillekeurigeBelastingWand;
  const int nw = Binnen(w.Aantal[p], MaxWandlastPunten);
  // Only point 1 is tested. With three points of sizes 0, 10 and 10 the whole table is left out,
  // while 10, 0 and 0 gives all three rows.
  if (nw > 0 && NietNul(w.Grootte[p][1]))
    SchrijvenPuntTabel(Invoer, r, p, nw, 742,
                       Invoer.Rekenopties.NiveausTovNAP ? Run(CN, 10, Vet) + M(739)
                       : Invoer.Wand.DamwandGekozen     ? Run(CN, 10) + M(740)
                                                        : Par() + M(1987),
                       743, Par() + M(744), w.Coordinaat, w.Grootte, w.Variabel[p]);
  const auto& m = Invoer.Momenten;
  const int nm = Binnen(m.Aantal[p], MaxMomenten);
  if (nm > 0)
    SchrijvenPuntTabel(Invoer, r, p, nm, 745, Invoer.Rekenopties.NiveausTovNAP ? Run(CN, 10, Vet) + M(739) : wandReferentie, 746,
                       Par() + Sp(11) + M(2316) + Sp(10) + M(2318), m.Plaats, m.Grootte, m.Variabel[p]);
}

// Writes the anchors of one side in one of two forms: a detailed list for a single anchor with an
// anchor plate, or a table with one row per anchor.
void SchrijvenAnkers(TRekeninvoer& Invoer, TRegels& r, int p, bool rechts) {
  const int n = Binnen((rechts ? Invoer.Verankering.AantalAnkersRechts : Invoer.Verankering.AantalAnkersLinks)[p], MaxAnkers);
  // Leaves before the heading, so a side without anchors adds nothing to the phase.
  if (n <= 0) return;
  const auto& diepte = rechts ? Invoer.Verankering.AnkerDiepteRechts : Invoer.Verankering.AnkerDiepteLinks;
  const auto& lengte = rechts ? Invoer.Verankering.AnkerLengteRechts : Invoer.Verankering.AnkerLengteLinks;
  const auto& hoek = rechts ? Invoer.Verankering.AnkerHoekRechts : Invoer.Verankering.AnkerHoekLinks;
  const auto& type = rechts ? Invoer.Verankering.AnkerTypeNrRechts : Invoer.Verankering.AnkerTypeNrLinks;
  r.Regel(Par());
  r.Regel(rechts ? Run(CN, 12, Vet) + M(759) : Run(CN, 10, Vet) + M(747));
  r.Regel(Run(CN, 10) + M(Invoer.Rekenopties.NiveausTovNAP ? 748 : Invoer.Wand.DamwandGekozen ? 749
                                                                                              : 1987));
  r.Regel(Par());
  // The anchor plate is stored per side and not per phase, unlike the anchors themselves, so the
  // same plate data appears in every phase that meets the test below.
  const bool schot = rechts ? Invoer.Verankering.AnkerschotAanwezigRechts : Invoer.Verankering.AnkerschotAanwezigLinks;
  // The detailed form needs exactly one anchor, a plate and no sloping wall or surface. With two
  // anchors on the side the table is used, and the levels and distance of the plate are not
  // written.
  if (n == 1 && schot && !Invoer.Rekenopties.HellendeWandMaaiveld) {
    if (!rechts) r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(rechts ? 760 : 750));
    r.Regel(Run(CN, 10) + M(751) + G(rechts ? Invoer.Verankering.AnkerschotBovenkantRechts : Invoer.Verankering.AnkerschotBovenkantLinks));
    r.Regel(Par() + M(752) + G(rechts ? Invoer.Verankering.AnkerschotOnderkantRechts : Invoer.Verankering.AnkerschotOnderkantLinks));
    r.Regel(Par() + M(Invoer.Wand.DamwandGekozen ? 753 : 1988) + G(rechts ? Invoer.Verankering.AnkerschotAfstandRechts : Invoer.Verankering.AnkerschotAfstandLinks));
    // The single anchor is entry 1 of the phase, as the tables start at 1; the test on n
    // guarantees that this entry is in use.
    r.Regel(Par() + M(Invoer.Wand.DamwandGekozen ? 754 : 1989) + G(diepte[p][1]));
    r.Regel(Par() + M(755) + G(lengte[p][1]));
    r.Regel(Par() + M(756) + G(hoek[p][1]));
    r.Regel(Par() + M(757) + I(type[p][1]));
    return;
  }
  r.Regel(Run(CN, 10, Vet) + M(758));
  r.Regel(Par() + Sp(11) + M(2316) + Sp(6) + M(2316) + "     [" + M(643) + "]");
  r.Regel(Run(CN, 10) + Streep(38));
  // The first column is the number of the anchor type, not a running number: two anchors of type 2
  // give two rows that both start with 2.
  for (int j = 1; j <= n; ++j)
    r.Regel(Par() + " " + I(type[p][j], 3) + Sp(4) + G(diepte[p][j]) + Sp(2) + G(lengte[p][j]) + Sp(2) +
            G(hoek[p][j]));
}

// Writes the spring supports, the fixed supports, the clamped supports and the underwater
// concrete. Each block has its own test, so a phase can have any combination of them, or none.
void SchrijvenSteunpunten(TRekeninvoer& Invoer, TRegels& r, int p) {
  const int nv = Binnen(Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten);
  if (nv > 0) {
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(761));
    r.Regel(Run(CN, 10) + M(Invoer.Rekenopties.NiveausTovNAP ? 762 : 763));
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(764));
    r.Regel(Par() + Sp(11) + M(2316) + Sp(8) + M(2313));
    r.Regel(Run(CN, 10) + Streep(36));
    // The row is built as a string first, because the rotational stiffness is added to the end of
    // the same line when that option is on. The option is not part of Invoer and holds for all
    // rows alike.
    for (int k = 1; k <= nv; ++k) {
      std::string regel = Par() + " " + I(k, 2) + Sp(5) + G(Invoer.VerendeSteunpunten.VerendSteunpuntDiepte[p][k], 12, 12, 3) + Sp(5) +
                          G(Invoer.VerendeSteunpunten.VerendSteunpuntStijfheid[p][k], 12, 12, 3);
      if (RotatieStijfheidVerendeSteunpunten) regel += Sp(6) + G(Invoer.VerendeSteunpunten.VerendSteunpuntRotatieStijfheid[p][k], 12, 12, 3);
      r.Regel(regel);
    }
  }
  // Supports without a stiffness need only a depth, so fixed and clamped ones share this table.
  // The last two arguments are the texts for the reference line: nap for levels to the datum, wand
  // for depths along the wall.
  auto vast = [&](int n, const SteunpuntTabel& diepte, int kop, int nap, int wand) {
    // The test is inside the lambda, so both calls below can be made unconditionally and an absent
    // kind writes nothing.
    if (n <= 0) return;
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(kop));
    r.Regel(Run(CN, 10) + M(Invoer.Rekenopties.NiveausTovNAP ? nap : wand));
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(768));
    r.Regel(Par() + Sp(11) + M(2316));
    r.Regel(Run(CN, 10) + Streep(20));
    for (int k = 1; k <= n; ++k) r.Regel(Par() + " " + I(k, 2) + Sp(5) + G(diepte[p][k]));
  };
  vast(Binnen(Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten), Invoer.VasteSteunpunten.VastSteunpuntDiepte, 765, 766, 767);
  vast(Binnen(Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten), Invoer.Inklemmingen.InklemmingDiepte, 2351, 2352, 2353);
  // The value is a side number, not a flag: 1 and 2 each select their own heading, and any other
  // value means that the phase has no underwater concrete to write.
  const int zijde = Invoer.OnderwaterbetonZijde[p];
  if (zijde == 1 || zijde == 2) {
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(zijde == 1 ? 769 : 770));
    r.Regel(Run(CN, 10) + M(Invoer.Rekenopties.NiveausTovNAP ? 771 : 772));
    r.Regel(Par());
    r.Regel(Par() + M(773) + G(Invoer.OnderwaterbetonBovenkant[p]) + " " + M(2316));
    r.Regel(Par() + M(774) + G(Invoer.OnderwaterbetonOnderkant[p]) + " " + M(2316));
  }
}

void SchrijvenNormaalkracht(TRekeninvoer& Invoer, TRegels& r, int p) {
  const auto& n = Invoer.NormaalkrachtWand;
  // A force of zero counts as no normal force, even if a position was entered; the position is
  // then not written either.
  if (!NietNul(n.Kracht[p])) return;
  r.Regel(Par());
  r.Regel(Run(CN, 10, Vet) + M(522));
  r.Regel(Run(CN, 10) + M(523) + G(n.Plaats[p]));
  r.Regel(Par() + M(524) + Sp(2) + M(2313) + Sp(8) + G(n.Kracht[p]));
  if (EN1997Deterministisch(Invoer)) r.Regel(BelastingSoort(n.Variabel[p]));
}

}  // namespace

// Writes the blocks of a phase in a fixed order, with the phase number as index into all tables.
// Surface loads on the left come before the wall loads, anchors and supports, and those on the
// right after them, which is why SchrijvenBovenbelasting is called twice, apart from each other.
void SchrijvenFasen(TRekeninvoer& Invoer, TRegels& r) {
  // Phases are stored from 1. The upper bound protects every function called below, as none of
  // them checks p itself; with zero phases nothing is written.
  for (int p = 1; p <= std::min(Invoer.AantalBouwfasen, MaxBouwfasen); ++p) {
    SchrijvenKop(Invoer, r, p);
    SchrijvenMaaiveld(Invoer, r, p);
    SchrijvenWater(Invoer, r, p);
    SchrijvenBovenbelasting(Invoer, r, p, false);
    SchrijvenWandlasten(Invoer, r, p);
    SchrijvenAnkers(Invoer, r, p, false);
    SchrijvenAnkers(Invoer, r, p, true);
    SchrijvenSteunpunten(Invoer, r, p);
    SchrijvenBovenbelasting(Invoer, r, p, true);
    SchrijvenNormaalkracht(Invoer, r, p);
  }
}

}  // namespace ormitra::echo
