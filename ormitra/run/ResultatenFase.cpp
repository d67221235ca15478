// The phase block of the results report: heading, the failed-phase lines, the
// result store, the pass header, the node table and the single pile's shell
// factors, the order of the later sections, and the end of the run.

#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/run/ResultatenFase.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/run/RunFaseStappen.h"
#include "ormitra/run/ResultatenDelen.h"
#include "ormitra/run/Uitvoerbestand.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {
namespace resultaten {

namespace {
// Takes the lines while no report is open, so the writers need not test.
class TNulUitvoer : public TUitvoerBestand {
 public:
  void SchrijvenRegel(std::string_view) override {}
  void Sluiten() override {}
};
}  // namespace

// Stijl is a set of bits and each is tested on its own, so Vet | Cursief gives a run that is both.
// The last argument, true, is what keeps the text in the current paragraph.
std::string RunZelfde(std::string_view font, int grootte, std::uint32_t kleur, Stijl stijl) {
  return RTFOpmaak(font, grootte, kleur, stijl & Cursief, stijl & Vet, stijl & Onderstreept, true);
}

// Hands out a reference and never null, so callers write without a test. The fallback is one
// static object shared by all runs, which works because it holds no state.
TUitvoerBestand& Uitvoer(TRekenrun& Run) {
  static TNulUitvoer nul;
  return Run.Rapport.Uitvoer != nullptr ? *Run.Rapport.Uitvoer : nul;
}

bool EN1997(const TRekeninvoer& Invoer) { return !Invoer.Rekenopties.KlassiekeCoefficienten; }

// All three conditions must hold, so in a run with EN 1997 factors the pass without factors still
// gives false.
bool FactorPass(TRekenrun& Run) {
  return !Run.Invoer.Rekenopties.KlassiekeCoefficienten && !Run.Invoer.Rekenopties.ProbabilistischeBerekening && !Run.Pass.Toestand.PassZonderFactoren;
}

// Depth counts downward from the wall top, a datum level upward. With the top at 2.50 and a depth
// of 4.00 the level is -1.50; without datum levels the result is simply 4.00.
double PositieVanDiepte(const TRekeninvoer& Invoer, double diepte) { return Invoer.Rekenopties.NiveausTovNAP ? Invoer.Wand.BovenkantWandNAP - diepte : diepte; }

// The length variant is clamped to 1..MaxLengten before it indexes the distances. The node number
// is not checked, so callers must pass one that exists for that length.
double Positie(TRekenrun& Run, int n) { return PositieVanDiepte(Run.Invoer, Run.Toestand.KnoopAfstand[std::clamp(Run.Toestand.LengteVariant, 1, MaxLengten)][n]); }

std::string X(TRekenrun& Run, int n) { return G(Positie(Run, n), 9, 9, 3); }

// The return value and the colour come from the same test, so what the caller counts as failing is
// what the reader sees in red. A value of exactly 1 passes unless Faalt is set.
bool UCWaarde(echo::TRegels& r, double uc, bool Faalt) {
  const bool teGroot = uc > 1 || Faalt;
  std::string tekst = G(uc, 9, 9, 3);
  // A failing value never reads as one that passes: where its digits read 1
  // or less (a value just above 1, or a yielded anchor's, which is at least
  // its factor, and that may be 1) it reads as more than 1.
  if (const std::string een = G(1.0, 9, 9, 3); teGroot && (uc <= 1 || tekst == een)) {
    // The sign takes the place of one leading blank, which keeps the width of the column: "
    // 1.00E+00" becomes ">1.00E+00". Only when there is no blank to give up does the text grow by
    // one character. A yielded anchor with factor 0.80 thus prints as ">1.00E+00", not as 0.80.
    const std::size_t cijfers = een.find_first_not_of(' ');
    tekst = cijfers == 0 || cijfers == std::string::npos ? ">" + een : een.substr(0, cijfers - 1) + ">" + een.substr(cijfers);
  }
  r.Regel(RunZelfde(CN, 9, teGroot ? KleurRood : KleurGroen, Vet) + tekst);
  return teGroot;
}

namespace {

// Looks only at the sections in use, with the count clamped to the array. With no sections it
// returns false, and the table then gets its ordinary heading. The comparison with 1 is exact.
bool BreedteAfwijkend(const TRekeninvoer& Invoer) {
  for (int i = 1; i <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++i)
    if (Invoer.Wand.DamwandEig.BreedteSectie[i] != 1) return true;
  return false;
}

// The result store and the bending stress of every node.
void OpslaanResultaten(TRunopslagen& O, TFaseBlok& b) {
  // Does two jobs in a fixed order: first the bending stress of each node into the block, then the
  // copy into the result store. The stresses come first because the node table needs them even
  // when the store has no place for this pass.
  const TKnoopstaat& K = b.Run_.Knoop;
  // A section modulus all but zero gives a stress beyond every number: the
  // run stops naming the stress and the section's input, where the table's
  // row alone would tell only its depth and displacement.
  TSectieLoper sectie(b.Run_.Invoer);
  const MOOT& z = b.Run_.Toestand.KnoopAfstand[b.Run_.Toestand.LengteVariant];
  for (int n = 1; n <= b.N; ++n) {
    // The section number serves only the error text below, which names the section whose modulus
    // was entered too small.
    const int s = sectie.Stap(z[n]);
    const double w = b.Run_.Krachten.WeerstandsmomentMoot[n];
    // A modulus of exactly zero means no stress instead of a division by zero. Otherwise the sign
    // of the moment is dropped: a moment of -250 with a modulus of 0.0025 gives 250 * 0.001 /
    // 0.0025 = 100.
    const double spanning = w == 0 ? 0 : std::fabs(K.MomentMoot[n] * 0.001 / w);
    if (!std::isfinite(spanning))
      throw TNietEindigeUitkomst(
          b.FaseNr, TekstMet(6788, {Meters(z[n])}),
          TekstMet(6789, {FormatFloat("0.0E+00", b.Run_.Invoer.Wand.DamwandEig.WeerstandsmomentElastisch[s]), std::to_string(s)}));
    b.Buigspanning[n] = spanning;
  }
  int f = 1, c = 1;
  // No place means a combination number above MaxCombinaties. The results of the pass are then not
  // stored, but the report still goes on with the stresses just computed.
  if (!ResultaatPlaats(b.Run_.Invoer, b.Run_.Pass.Toestand, f, c)) return;
  const int L = std::clamp(b.Run_.Toestand.LengteVariant, 1, MaxLengten);
  const int p = b.FaseNr;
  // The indices run factor slot, combination, length, phase and then node. The node count is
  // stored along with the results because it can differ per length.
  O.ResultaatAantalKnopen[f][c][L][p] = b.N;
  // Depths are copied from index 0, while the results below start at node 1.
  for (int n = 0; n <= b.N; ++n) O.ResultaatKnoopDiepte[f][c][L][p][n] = b.Run_.Toestand.KnoopAfstand[L][n];
  for (int n = 1; n <= b.N; ++n) {
    O.ResultaatVerplaatsing[f][c][L][p][n] = K.Knopen.VerplaatsingMoot[n];
    O.ResultaatMoment[f][c][L][p][n] = K.MomentMoot[n];
    O.ResultaatDwarskracht[f][c][L][p][n] = K.DwarskrachtMoot[n];
    O.ResultaatKorreldrukLinks[f][c][L][p][n] = K.KorreldrukLinksMoot[n];
    O.ResultaatWaterdrukLinks[f][c][L][p][n] = K.WaterdrukLinksMoot[n];
    O.ResultaatKorreldrukRechts[f][c][L][p][n] = K.KorreldrukRechtsMoot[n];
    O.ResultaatWaterdrukRechts[f][c][L][p][n] = K.WaterdrukRechtsMoot[n];
    // Stiffness and reinforcement stress are stored only when the wall is not a sheet pile; for a
    // sheet pile these entries are left untouched.
    if (!b.Run_.Invoer.Wand.DamwandGekozen) {
      O.ResultaatStijfheidEI[f][c][L][p][n] = K.StijfheidEIMoot[n];
      // The sign of the moment decides which of the two arrays gets the stress, and the other gets
      // 0. With a moment of -40 and a stress of 120 the positive array gets 0 and the negative one
      // 120. A zero moment counts as positive.
      const bool positief = K.MomentMoot[n] >= 0;
      const double sigma = b.Run_.Krachten.WapeningsspanningMoot[n];
      O.ResultaatWapeningsspanningPositief[f][c][L][p][n] = positief ? sigma : 0;
      O.ResultaatWapeningsspanningNegatief[f][c][L][p][n] = positief ? 0 : sigma;
    }
  }
}

}  // namespace

// Reads b.Breedte and, for a sheet pile, b.Buigspanning, so both must be filled before this call.
// The heading, the rule and the rows are laid out by hand to the same columns: a change in one
// needs the same change in the others.
void SchrijvenKnoopTabel(echo::TRegels& r, TFaseBlok& b) {
  const TKnoopstaat& K = b.Run_.Knoop;
  const bool normaalkracht = !b.Run_.Invoer.Wand.DamwandGekozen && b.Run_.Invoer.Wand.NormaalkrachtInStijfheid;
  // The extra column for the normal force makes the rows longer, so the whole table then goes from
  // size 9 to size 8.
  const int s = normaalkracht ? 8 : 9;
  if (b.Breedte) {
    std::string regel = Run(CN, s, KleurRood, Vet) + M(841);
    // The width itself is printed only with a single section, since with more sections one number
    // could not stand for the whole wall.
    if (b.Run_.Invoer.Wand.AantalSecties == 1) regel += " = " + G(b.Run_.Invoer.Wand.DamwandEig.BreedteSectie[1], 9, 9, 3) + " [m]";
    r.Regel(regel);
  } else {
    r.Regel(Run(CN, s, KleurRood, Vet) + M(2496));
  }
  if (!b.Run_.Invoer.Wand.DamwandGekozen) r.Regel(Run(CN, s, KleurZwart, Vet | Cursief) + M(1997));
  r.Regel(Run(CN, s, Vet) + M(842) + (normaalkracht ? std::string(" ").append(M(2220)) : ""));
  r.Regel(Par() + Sp(2) + M(2316) + Sp(6) + M(2317) + Sp(5) + M(2311) + Sp(3) + M(2310) + Sp(5) + M(2309) +
          Sp(5) + M(2307) + Sp(6) + M(2307) + Sp(2) + M(2307) + Sp(5) + M(2307) +
          (normaalkracht ? Sp(4) + M(2309) : ""));
  r.Regel(Run(CN, s, Vet) +
          "----------+---------+---------+---------+---------+--------+-----+--------+--------+----+-------" +
          (normaalkracht ? "+-----------" : ""));

  const int secties = std::clamp(b.Run_.Invoer.Wand.AantalSecties, 0, MaxSecties);
  int sectie = 1;
  // The depth at which the current section ends, kept as a running sum of section lengths. It is
  // compared with node depths from the wall top.
  double einde = b.Run_.Invoer.Wand.DamwandEig.LengteSectie[1];
  const int L = std::clamp(b.Run_.Toestand.LengteVariant, 1, MaxLengten);
  for (int n = 1; n <= b.N; ++n) {
    // A sheet pile shows the bending stress computed for this block, another wall the
    // reinforcement stress. Both are held against the same yield array, and a stress equal to the
    // yield stress already prints red and bold.
    const double sigma = b.Run_.Invoer.Wand.DamwandGekozen ? b.Buigspanning[n] : b.Run_.Krachten.WapeningsspanningMoot[n];
    const bool vloei = std::fabs(sigma) >= b.Run_.Krachten.VloeispanningMoot[n];
    // Appended piece by piece: the table has a row per node and phase, and
    // chained + made a temporary string per piece.
    std::string regel = Par();
    regel.reserve(160);
    const auto getal = [&regel](double x) { regel += G(x, 9, 9, 3); };
    const auto toestand = [&regel](char c) { regel += echo::T(std::string_view(&c, 1)); };
    regel += X(b.Run_, n);
    regel += ' ';
    // Displacements are printed a thousand times larger than stored: 0.0125 becomes 12.5.
    getal(K.Knopen.VerplaatsingMoot[n] * 1000);
    regel += ' ';
    regel += RunZelfde(CN, s, vloei ? KleurRood : KleurZwart, vloei ? Vet : Gewoon);
    getal(sigma);
    // Sets the style back to plain black, otherwise the red bold of a yielding stress would run on
    // into the other columns of the row.
    regel += RunZelfde(CN, s, KleurZwart, Gewoon);
    regel += ' ';
    getal(K.MomentMoot[n]);
    regel += ' ';
    getal(K.DwarskrachtMoot[n]);
    regel += ' ';
    getal(K.KorreldrukLinksMoot[n]);
    regel += "  ";
    // The soil state is printed as the character its value stands for, so every state needs a
    // printable character as its value.
    toestand(static_cast<char>(K.Knopen.GrondToestandLinks[n]));
    regel += "  ";
    getal(K.WaterdrukLinksMoot[n]);
    regel += ' ';
    getal(K.KorreldrukRechtsMoot[n]);
    regel += "  ";
    toestand(static_cast<char>(K.Knopen.GrondToestandRechts[n]));
    regel += ' ';
    getal(K.WaterdrukRechtsMoot[n]);
    if (normaalkracht) {
      regel += "    ";
      getal(K.NormaalkrachtMoot[b.FaseNr][n]);
    }
    r.Regel(regel);
    // A divider follows the node on which a section ends, including the last section. The factor
    // just below 1 lets a node count that falls short of the end by rounding. With sections of 6
    // and 4, the first divider comes after the node at 6, then the end moves to 10. At most one
    // divider is written per node.
    if (secties > 1 && sectie <= secties && b.Run_.Toestand.KnoopAfstand[L][n] >= einde * 0.9999999999) {
      r.Regel(Par());
      r.Regel(M(2387) + I(sectie, 3) + " ...........................");
      ++sectie;
      if (sectie <= secties) einde += b.Run_.Invoer.Wand.DamwandEig.LengteSectie[sectie];
    }
  }
}

// Each side has factors either entered by hand (strength and stiffness) or computed (strength,
// cohesion and stiffness). That gives four layouts, and the two flags choose both the heading here
// and the spacing in the rows below, so these must be changed together.
void SchrijvenSchelpfactoren(echo::TRegels& r, TFaseBlok& b) {
  const auto& g = b.Run_.Grond();
  const bool linksHand = b.Run_.Grondlagen().HandmatigeSchelpfactorLinks, rechtsHand = b.Run_.Grondlagen().HandmatigeSchelpfactorRechts;
  r.Regel(Par());
  const std::string kop = "** ";
  if (linksHand && rechtsHand) {
    r.Regel(Run(CN, 9, KleurZwart, Vet | Cursief) + kop + M(2110));
    r.Regel(Run(CN, 9, Vet) + M(2111));
    r.Regel(Par() + M(2112));
    r.Regel(Run(CN, 9) + "----------+---------------------------+-------------------------+");
  } else if (linksHand) {
    r.Regel(Run(CN, 9, KleurZwart, Vet | Cursief) + kop + M(2113) + M(2118));
    r.Regel(Run(CN, 9, Vet) + M(2111));
    r.Regel(Par() + M(2114));
    r.Regel(Run(CN, 9) + "----------+---------------------------+-------------------------------------------+");
  } else if (rechtsHand) {
    r.Regel(Run(CN, 9, KleurZwart, Vet | Cursief) + M(2113) + M(2119));
    r.Regel(Run(CN, 9, Vet) + M(2115));
    r.Regel(Par() + M(2116));
    r.Regel(Run(CN, 9) + "---------+------------------------------------+---------------------+");
  } else {
    r.Regel(Run(CN, 9, KleurZwart, Vet | Cursief) + kop + M(2113) + M(2120));
    r.Regel(Run(CN, 9, Vet) + M(2115));
    r.Regel(Par() + M(2117));
    r.Regel(Run(CN, 9) + "----------+---------------------------------------------+----------------------------------------+");
  }
  const int L = std::clamp(b.Run_.Toestand.LengteVariant, 1, MaxLengten);
  const int p = b.FaseNr;
  for (int n = 1; n <= b.N; ++n) {
    const double diepte = b.Run_.Toestand.KnoopAfstand[L][n];
    // A side has factors only from its ground level in this phase downward. With ground at 2.0 on
    // the left and 5.0 on the right, the node at 3.0 shows left factors only. A node exactly at
    // ground level is included.
    const bool links = diepte >= b.Run_.Invoer.Peilen.MaaiveldLinks[p];
    const bool rechts = diepte >= b.Run_.Invoer.Peilen.MaaiveldRechts[p];
    std::string regel;
    if (links || rechts) regel += Par() + X(b.Run_, n) + Sp(4);
    const auto v = [](double x) { return G(x, 9, 9, 3); };
    if (links) {
      if (linksHand)
        regel += v(g.SchelpfactorSterkteLinks[n]) + Sp(4) + v(g.SchelpfactorStijfheidLinks[n]) +
                 (rechtsHand ? Sp(7) : "");
      else
        regel += v(g.SchelpfactorSterkteLinks[n]) + Sp(8) + v(g.SchelpfactorCohesieLinks[n]) + Sp(5) +
                 v(g.SchelpfactorStijfheidLinks[n]);
    } else {
      regel += Sp(linksHand ? (rechtsHand ? 23 : 16) : (rechtsHand ? 31 : 27));
    }
    if (rechts) {
      if (rechtsHand)
        regel += (linksHand ? "" : Sp(7)) + v(g.SchelpfactorSterkteRechts[n]) + Sp(4) +
                 v(g.SchelpfactorStijfheidRechts[n]);
      else
        regel += Sp(linksHand ? 7 : 6) + v(g.SchelpfactorSterkteRechts[n]) + Sp(linksHand ? 7 : 6) +
                 v(g.SchelpfactorCohesieRechts[n]) + Sp(linksHand ? 6 : 5) + v(g.SchelpfactorStijfheidRechts[n]);
    }
    r.Regel(regel);
  }
}

}  // namespace resultaten

using namespace resultaten;

// Sets f and c even when it returns false, so the caller must test the result before using them as
// indices. Under design method 1 with combination 3 the place is f = 2, c = 3; under method 2 it
// is f = 2, c = 1; classic runs use f = 1, c = 1. A combination of 0 is raised to 1.
bool ResultaatPlaats(const TRekeninvoer& Invoer, const TPassToestand& Pass, int& f, int& c) {
  const bool en = !Invoer.Rekenopties.KlassiekeCoefficienten;
  f = en && !Pass.PassZonderFactoren ? 2 : 1;
  // A pass without factors has one slot: the combination left from an
  // earlier pass says nothing about it.
  c = f == 2 && Invoer.EurocodeInstellingen.OntwerpMethode == 1 ? std::max<int>(1, Pass.Combinatie) : 1;
  return c <= MaxCombinaties;
}

// Marks the report closed, writes the last text and only then closes the sink; nothing may be
// written through r after that. The flag makes later calls of the phase block and the phi-c block
// return early.
void AfsluitenRapport(TRekenrun& Run) {
  Run.Rapport.Afgesloten = true;
  echo::TRegels r(Uitvoer(Run));
  r.Regel(echo::Run(CN, 11, Vet) + M(823));
  // The brace ends the group that holds the whole RTF document, so it must be the last thing
  // written. Plain output has no such group.
  if (RTFUitvoer) r.Regel("\\par }");
  SluitenEnTonenUitvoer(Run);
}

// Expects a run with EN 1997 factors that is not probabilistic; the phase block tests this before
// calling. The indices below use the phase number unchecked.
void SchrijvenPassKop(TRekenrun& Run, int FaseNr) {
  echo::TRegels r(Uitvoer(Run));
  const auto& e = Run.Invoer.EurocodeInstellingen;
  const int p = FaseNr;
  if (Run.Pass.Toestand.PassZonderFactoren) {
    r.Regel(echo::Run(TNR, 11, KleurBlauw, Vet) + M(1773));
    // The creep line appears only under the last phase, and only if some section has creep
    // switched on with a coefficient above 0.
    if (FaseNr == Run.Invoer.AantalBouwfasen) {
      bool kruip = false;
      for (int i = 1; i <= std::clamp(Run.Invoer.Wand.AantalSecties, 0, MaxSecties); ++i)
        kruip = kruip || (Run.Invoer.Wand.DiepwandEig.KruipAktief[i] && Run.Invoer.Wand.DiepwandEig.KruipCoefficient[i] > 0);
      if (kruip) r.Regel(Par() + M(2054));
    }
    return;
  }
  r.Regel(echo::Run(TNR, 11, KleurBlauw, Vet) + M(2025));
  const auto& a = e.AfwijkingenGeometrie;
  // An extra retained height of 0 suppresses this whole block, including the lines on the water
  // levels.
  if (a.ExtraKerendeHoogte[p] != 0) {
    const auto regel = [&](int tekst, double waarde) {
      r.Regel(echo::Run(TNR, 10, KleurBlauw, Cursief) + M(tekst) + G(waarde, 9, 9, 3) + " " + M(2316));
    };
    // Comparing the level used with the original one shows which side was really changed, so only
    // that side is named.
    if (Run.Invoer.Peilen.MaaiveldLinksOrigineel[p] != Run.Invoer.Peilen.MaaiveldLinks[p]) regel(2035, a.ExtraKerendeHoogte[p]);
    if (Run.Invoer.Peilen.MaaiveldRechtsOrigineel[p] != Run.Invoer.Peilen.MaaiveldRechts[p]) regel(2036, a.ExtraKerendeHoogte[p]);
    const auto& w = Run.Invoer.Peilen.Grondwaterstand;
    // Rows 1 and 3 of the water levels are compared with each other, and likewise 2 and 4. The
    // second test asks which of rows 3 and 4 is higher, so at most one of the two pairs of lines
    // is printed, and neither when they are equal.
    if (w[3][p] != w[1][p] && w[3][p] > w[4][p]) {
      regel(2037, a.AfwijkingLaagWater[p]);
      regel(2038, a.AfwijkingHoogWater[p]);
    }
    if (w[4][p] != w[2][p] && w[4][p] > w[3][p]) {
      regel(2039, a.AfwijkingLaagWater[p]);
      regel(2040, a.AfwijkingHoogWater[p]);
    }
  }
  const std::string kop = echo::Run(TNR, 11);
  if (e.OntwerpMethode == 1) {
    switch (Run.Pass.Toestand.Combinatie) {
      case 1: r.Regel(kop + M(1824) + "1: A1 \"+\" M1 \"+\" R1"); break;
      case 2: r.Regel(kop + M(1824) + "2: A2 \"+\" M2 \"+\" R1"); break;
      case 3: r.Regel(kop + M(1824) + "3: A2 \"+\" M1 \"+\" R4 " + M(1825)); break;
      default: break;
    }
  } else if (e.OntwerpMethode == 2) {
    r.Regel(kop + M(1756) + " A1 \"+\" M1 \"+\" R2");
  } else if (e.OntwerpMethode == 3) {
    r.Regel(kop + M(1756) + " (" + M(6357) + ") \"+\" M2 \"+\" R3");
  }
}

// The steps depend on each other: the state at the wall foot is set first, then the results are
// stored, then the sections are written, and on the last phase the summary and the end of the
// report follow. Several early returns cut this short, so a step added at the end does not run for
// each phase.
void SchrijvenResultatenFase(TRekenrun& Run, int FaseNr, bool Bezweken) {
  // The phase number indexes arrays throughout the block, so a number out of range is dropped here
  // without a message.
  if (FaseNr < 1 || FaseNr > MaxBouwfasen) return;
  TFaseBlok b{Run};
  b.FaseNr = FaseNr;
  b.N = std::clamp(Run.Toestand.AantalKnopen[std::clamp(Run.Toestand.LengteVariant, 1, MaxLengten)], 0, MaxKnoop);
  Run.Toestand.NietVoldoende.FaseBegint(FaseNr, Run.Toestand.LengteVariant);
  TKnoopstaat& K = Run.Knoop;
  // The vertical forces of the phase are those at its last node. They are set before the test on a
  // closed report, so they are up to date even when nothing more is written.
  K.VerticaleKrachtLinks = K.VerticaleKrachtLinksMoot[FaseNr][b.N];
  K.VerticaleKrachtRechts = K.VerticaleKrachtRechtsMoot[FaseNr][b.N];
  // From here on nothing happens once the report is closed: no lines are written, and no results
  // are stored either.
  if (Run.Rapport.Afgesloten) return;

  echo::TRegels r(Uitvoer(Run));
  b.Breedte = BreedteAfwijkend(Run.Invoer);
  r.Regel(Par());
  std::string achtervoegsel;
  if (Run.Invoer.AardbevingsBelasting.Aanwezig && FaseNr == Run.Invoer.AantalBouwfasen)
    achtervoegsel = "  (" + M(AardbevingZonderCoefficienten(Run.Invoer) ? 6502 : 1882) + ")";
  r.Regel(echo::Run(CN, 16, KleurRood, Vet) + M(844) + std::to_string(FaseNr) + achtervoegsel);

  if (Bezweken) {
    // During a phi-c reduction the phase heading stands alone, without the failure message. In
    // both cases a failed phase returns before its results are stored.
    if (Run.Opties.PhiCReductie) return;
    r.Regel(echo::Run(CN, 10, KleurRood, Vet));
    r.Regel(Par() + M(845) + WandlengteTekst(Run, 9, 9) + " " + M(2316) + ".");
    r.Regel(Par());
    r.Regel(echo::Run(CN, 10));
    return;
  }

  // The controls on the form are touched only when the run has a main window.
  if (Run.Hoofdvenster) {
    MainForm.SpeedButton10.Ingeschakeld = !Run.Invoer.Wand.DamwandGekozen;
    MainForm.StijfheidEIdiepwand1.Zichtbaar = !Run.Invoer.Wand.DamwandGekozen;
  }
  // Must come before the node table, which prints the stresses filled in here. It also runs when
  // the full output is off, so the store does not depend on how much is printed. A stress that is
  // not finite throws, and the rest of the block is then not written.
  OpslaanResultaten(Run.Opslagen, b);

  const bool compleet = Run.Opties.CompleteUitvoer();
  if (compleet && Run.Invoer.Rekenopties.GekniktMaaiveld) RekenDiensten().SchrijvenCulmannGrond(Run, FaseNr);

  // Only a failed phase within a phi-c reduction skips the sections; the slip circles and the
  // closing steps below are still reached.
  if (!(Run.Opties.PhiCReductie && !Run.Toestand.BouwfaseGeslaagd)) {
    r.Regel(echo::Run(TNR, 12, KleurBlauw, Vet));
    r.Regel(Par() + M(852));
    if (!Run.Invoer.Rekenopties.KlassiekeCoefficienten && !Run.Invoer.Rekenopties.ProbabilistischeBerekening) SchrijvenPassKop(Run, FaseNr);
    if (compleet) {
      r.Regel(echo::Run(CN, 10, KleurRood, Vet));
      r.Regel(Par() + M(Run.Invoer.Rekenopties.NiveausTovNAP ? 853 : Run.Invoer.Wand.DamwandGekozen ? 854
                                                                                                    : 1990));
    }
    if (Run.Invoer.Wand.LengteKeuze == 2) r.Regel(echo::Run(CN, 12, KleurBlauw, Vet) + M(855) + WandlengteTekst(Run, 8, 8));
    r.Regel(Par());
    if (compleet) {
      SchrijvenKnoopTabel(r, b);
      // A true result ends the whole block at once, so the later sections, the summary and the
      // closing of the report are skipped too.
      if (!Run.Invoer.Wand.DamwandGekozen && RekenDiensten().SchrijvenDiepwandStijfheid(Run, FaseNr)) return;
      if (Run.Invoer.Rekenopties.EnkelePaal) SchrijvenSchelpfactoren(r, b);
    }
    // The same b goes through all the sections below and on to the summary, so keep the order when
    // adding one.
    SchrijvenExtremen(r, b);
    SchrijvenAnkers(r, b);
    SchrijvenOnderwaterbeton(r, b);
    if (!Run.Invoer.Rekenopties.ProbabilistischeBerekening) {
      SchrijvenGrondstabiliteit(r, b);
      SchrijvenVerticaalEvenwicht(r, b);
    }
  }

  if (Run.Invoer.BepalingGlijvlakken) {
    RekenDiensten().GlijcirkelsBerekenen(Run, FaseNr);
    // The plot waits for the last phase, after the circles of that phase have been computed.
    if (FaseNr == Run.Invoer.AantalBouwfasen) Gebruiker().GeometriePlotGlijcirkels();
  }

  const auto& e = Run.Invoer.EurocodeInstellingen;
  if (FaseNr != Run.Invoer.AantalBouwfasen || Run.Pass.Toestand.PassZonderFactoren) return;
  // Under design method 1 the summary waits for the pass marked as the last combination. Classic
  // runs and methods 2 and 3 have no such wait.
  if (!(Run.Invoer.Rekenopties.KlassiekeCoefficienten || e.OntwerpMethode == 2 || e.OntwerpMethode == 3 || Run.Pass.Toestand.LaatsteCombinatie)) return;
  SchrijvenSamenvatting(r, b);
  // The anchor step stands first because the conditions stop at the first true one: placed later,
  // it would be skipped in a probabilistic run, for instance. The closed flag is tested again
  // since it was last read before the sections were written.
  if (AnkerschotKranzNaFase(Run, FaseNr, TRunFaseStappen{Run}) || Run.Invoer.Rekenopties.ProbabilistischeBerekening || Run.Invoer.Rekenopties.GekniktMaaiveld || !LaatsteLengte(Run) ||
      Run.Rapport.Afgesloten)
    return;
  r.Regel(Par());
  // When the phi-c step takes over, the report stays open for it; otherwise it is closed here.
  if (!PhiCNaFase(Run, FaseNr)) AfsluitenRapport(Run);
}

// Writes the outcome of the phi-c reduction for the last phase, with the soil parameters of both
// sides when the phase held and a failure text when it did not. Both branches end in the same
// closing steps.
void SchrijvenResultatenPhiC(TRekenrun& Run, double Veiligheid) {
  if (Run.Rapport.Afgesloten) return;
  echo::TRegels r(Uitvoer(Run));
  const int P = std::clamp(Run.Invoer.AantalBouwfasen, 1, MaxBouwfasen);
  const auto& g = Run.Grondlagen();
  if (Run.Toestand.BouwfaseGeslaagd) {
    r.Regel(Par());
    r.Regel(echo::Run(CN, 11, KleurBlauw, Vet) + M(910));
    r.Regel(echo::Run(CN, 10, KleurRood, Vet) + M(641) + std::to_string(P));
    r.Regel(echo::Run(CN, 10, KleurRood, Vet));
    // The printed number is the inverse of the argument: 0.8 gives 1.25.
    r.Regel(Par() + M(911) + G(platform::Delen(1, Veiligheid), 8, 8, 4));
    // A diaphragm wall gives way on the soil or on its section, whichever
    // comes first as the strength falls.
    if (!Run.Invoer.Wand.DamwandGekozen) {
      // Two outcomes have a text of their own; any other value falls to the last one.
      const TPhiCProef b = Run.PhiC.Bepalend;
      r.Regel(Par() + M(b == TPhiCProef::Doorsnede ? 7813 : b == TPhiCProef::GeenToestand ? 7889
                                                                                          : 7812));
    }
    const std::string eenheden = " [-]      -------- [" + M(643) + "] -----------   " + M(2307);
    // One writer for both sides, so the columns stay equal. Layers are stored from 0 and printed
    // from 1, and the two sides differ only in how the line starts.
    const auto rij = [&](bool links, int k) {
      const auto& phi = links ? g.PhiLinks : g.PhiRechts;
      const auto& da = links ? g.DeltaActiefLinks : g.DeltaActiefRechts;
      const auto& dp = links ? g.DeltaPassiefLinks : g.DeltaPassiefRechts;
      const auto& c = links ? g.CohesieLinks : g.CohesieRechts;
      r.Regel((links ? echo::Run(CN, 10) + I(k + 1, 3) + Sp(6) : Par() + I(k + 1, 3) + Sp(4)) + G(phi[P][k], 9, 9, 3) +
              Sp(2) + G(da[P][k], 9, 9, 3) + Sp(3) + G(dp[P][k], 9, 9, 3) + Sp(3) + G(c[P][k], 9, 9, 3));
    };
    r.Regel(echo::Run(CN, 10) + M(912));
    r.Regel(echo::Run(CN, 10, Vet) + M(913));
    r.Regel(Par() + eenheden);
    r.Regel(Par() + Streep(50));
    // The layer number here is the highest index and not a count: a value of 2 prints three rows,
    // and 0 still prints one.
    for (int k = 0; k <= std::clamp(g.AantalLagenLinks[P], 0, MaxLaagRij); ++k) rij(true, k);
    r.Regel(Par());
    r.Regel(echo::Run(CN, 10) + M(914));
    r.Regel(echo::Run(CN, 10, Vet) + M(913));
    r.Regel(Par() + eenheden);
    r.Regel(echo::Run(CN, 10) + Streep(50));
    for (int k = 0; k <= std::clamp(g.AantalLagenRechts[P], 0, MaxLaagRij); ++k) rij(false, k);
    r.Regel(Par());
  } else {
    r.Regel(echo::Run(CN, 11, KleurRood, Vet) + M(915));
    r.Regel(echo::Run(CN, 10, KleurRood) + M(916));
    r.Regel(Par() + M(917));
    r.Regel(Par() + M(918));
    r.Regel(Par());
  }
  SchrijvenDrijfzandPhiC(Run);
  // The report is closed only if this test says so; otherwise it stays open for more output.
  if (PhiCSluitRapport(Run)) AfsluitenRapport(Run);
}

}  // namespace ormitra
