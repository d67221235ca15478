// The wall in the input echo: a steel sheet pile wall (or a single pile) with
// its sections, or a diaphragm wall with its section tables, creep data,
// stiffness options and material factors; then the wall length.

#include <algorithm>
#include <cmath>

#include "ormitra/model/Doorsnedeklasse.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/EchoDelen.h"

namespace ormitra::echo {
namespace {

double MaximaleLengte(TRekeninvoer& Invoer) { return LaatsteReeksLengte(Invoer.Wand); }

// Writes section i, counted from 1. This is more than printing: d refers to the run's own input,
// and the section class worked out here is stored in it, so the step cannot be dropped or moved
// behind the lines that use the class.
void SchrijvenSectie(TRekeninvoer& Invoer, TRegels& r, int i) {
  auto& d = Invoer.Wand.DamwandEig;
  r.Regel(Par());
  r.Regel(Par() + M(667) + I(i));
  r.Regel(Par() + Streep(22));
  if (Invoer.Rekenopties.EnkelePaal) r.Regel(Run(TNR, 9, KleurGroen, Cursief | Vet) + M(2280));
  if (!Invoer.Wand.SectieOmschrijving[i].empty()) r.Regel(Run(TNR, 10, KleurBlauw, Vet) + Gebruiker(Invoer.Wand.SectieOmschrijving[i]));
  r.Regel(Run(CN, 10, Vet) + M(668) + G(d.Traagheidsmoment[i], 12, 12, 3));
  r.Regel(Par() + M(669) + G(d.WeerstandsmomentElastisch[i], 12, 12, 3));
  // True for a probabilistic calculation as well, since only the classic coefficients switch it
  // off.
  const bool factoren = !Invoer.Rekenopties.KlassiekeCoefficienten;
  // Exact comparison; a modulus that is not a number counts as different.
  const bool verschillend = !(d.WeerstandsmomentElastisch[i] == d.WeerstandsmomentPlastisch[i]);
  // The class goes into the wall record first: the line on the stress
  // checks names the modulus the unity check takes, which the class decides.
  const bool klasseBlok = factoren && verschillend && d.KlasseGegevensCompleet[i];
  bool klasseFout = false;
  if (klasseBlok) {
    // The class starts at 2, and whatever it holds after the call is stored, even when klasseFout
    // is set. The flag only keeps the class line out of the echo further down.
    std::uint8_t klasse = 2;
    BepalenDoorsnedeKlasse(d.Vloeispanning[i], d.DikteFlens[i], d.BreedteFlens[i], d.ProfielVorm[i], klasse, klasseFout);
    d.Doorsnedeklasse[i] = klasse;
  }
  // With equal moduli the choice between them makes no difference, so text 1853 is printed without
  // asking PlastischeSpanningstoets. Together with the block below, one line on the stress check
  // appears whenever factoren is true.
  if (factoren && !verschillend) r.Regel(Par() + M(1853));
  if (factoren && verschillend) {
    r.Regel(Par() + M(1802) + G(d.WeerstandsmomentPlastisch[i], 12, 12, 3));
    r.Regel(Par() + M(670) + G(d.Vloeispanning[i], 9, 5, 0));
    r.Regel(Par() + M(PlastischeSpanningstoets(Invoer) ? 1854 : 1853));
  }
  if (Invoer.Rekenopties.ProbabilistischeBerekening) {
    r.Regel(Par() + M(671) + G(d.WeerstandsmomentSigma[i], 12, 12, 3));
    // Scaled for the echo only: a stored 24000 prints as 24.000. The yield stress itself is
    // printed above as stored.
    r.Regel(Par() + M(672) + G(d.VloeispanningSigma[i] * 0.001, 12, 12, 3));
  }
  r.Regel(Par() + M(673) + G(d.LengteSectie[i], 9, 8, 3));
  if (!Invoer.Rekenopties.EnkelePaal) {
    r.Regel(Par() + M(674) + G(d.BreedteSectie[i]));
    // The label is padded to 38 characters, so one of 30 gets 8 blanks before its colon; a label
    // that is too long still gets one blank. A single pile has no such factor and skips the line.
    r.Regel(Par() + Uitgelijnd(M(2304) + T(" [-]"), 38) + G(d.Slotfactor[i]));
  } else {
    r.Regel(Par() + M(2286) + G(d.BreedteSectie[i]));
  }
  if (klasseBlok) {
    r.Regel(Par() + M(1814) + " " + G(d.Oppervlak[i], 9, 9, 5));
    r.Regel(Par() + M(1815) + " " + G(d.DikteLijf[i], 9, 9, 5));
    r.Regel(Par() + M(1816) + " " + G(d.DikteFlens[i], 9, 9, 5));
    r.Regel(Par() + M(1817) + " " + G(d.BreedteFlens[i], 9, 9, 5));
    r.Regel(Par() + M(1823) + " " + G(d.Hoogte[i], 9, 9, 5));
    // When the class could not be determined the dimensions above stay in the echo and only this
    // line is left out.
    if (!klasseFout) r.Regel(Par() + M(1820) + I(d.Doorsnedeklasse[i]));
  }
}

// Choice 1 prints one length, choice 2 a series by its start, step, number and last length;
// another value leaves just an empty paragraph. The caller passes the text numbers, because each
// kind of wall words its length differently.
void SchrijvenLengte(TRekeninvoer& Invoer, TRegels& r, int tekstEen, int tekstMax) {
  if (Invoer.Wand.LengteKeuze == 1) {
    r.Regel(Par());
    r.Regel(Par() + M(tekstEen) + G(Invoer.Wand.LengteWand));
  }
  r.Regel(Par());
  if (Invoer.Wand.LengteKeuze == 2) {
    r.Regel(Par() + M(676) + G(Invoer.Wand.StartLengteWand));
    r.Regel(Par() + M(677) + G(Invoer.Wand.DeltaLengteWand));
    r.Regel(Par() + M(678) + I(Invoer.Wand.AantalLengten, 3));
    r.Regel(Par() + M(tekstMax) + G(MaximaleLengte(Invoer)));
    r.Regel(Par());
  }
}

void SchrijvenDamwand(TRekeninvoer& Invoer, TRegels& r) {
  r.Regel(Run(TNR, 12, Vet) + M(662));
  if (Invoer.Rekenopties.EnkelePaal) r.Regel(Run(CN, 10, KleurRood, Vet) + M(2092));
  // This Run already opens the paragraph, so the level line that follows starts without Par.
  r.Regel(Run(CN, 10));
  if (Invoer.Rekenopties.NiveausTovNAP)
    r.Regel(M(663) + G(Invoer.Wand.BovenkantWandNAP));
  else
    r.Regel(M(664));
  r.Regel(Par() + M(665) + G(Invoer.Wand.EModulusWand, 12, 12, 3));
  r.Regel(Par());
  if (Invoer.Rekenopties.HellendeWandMaaiveld) r.Regel(Par() + M(666) + G(Invoer.Wand.HellingWand));
  // Sections count from 1, and MaxSecties stops the loop when the stored number is larger than the
  // tables.
  for (int i = 1; i <= Invoer.Wand.AantalSecties && i <= MaxSecties; ++i) SchrijvenSectie(Invoer, r, i);
  if (Invoer.Rekenopties.EnkelePaal)
    SchrijvenLengte(Invoer, r, 2282, 2282);
  else
    SchrijvenLengte(Invoer, r, 675, 679);
}

void SchrijvenDiepwand(TRekeninvoer& Invoer, TRegels& r) {
  const auto& d = Invoer.Wand.DiepwandEig;
  // The same bounded count serves the three loops over the sections below. With 0 sections the
  // headings remain and the tables are empty.
  const int n = std::min(Invoer.Wand.AantalSecties, MaxSecties);
  r.Regel(Run(TNR, 12, Vet) + M(1917));
  r.Regel(Par());
  r.Regel(Run(CN, 10));
  if (Invoer.Rekenopties.NiveausTovNAP)
    r.Regel(M(1918) + G(Invoer.Wand.BovenkantWandNAP));
  else
    r.Regel(M(1919));
  r.Regel(Run(CN, 9, Vet));
  r.Regel(Par() + M(1920));
  r.Regel(Run(CN, 9) + Sp(13) + M(2316) + Sp(6) + M(2322) + Sp(9) + M(2316) + Sp(11) + M(2322) + Sp(8) +
          M(2316) + Sp(9) + M(2316));
  r.Regel(Par() + Streep(89));
  // The last column comes from the sheet pile record: the section lengths are kept there for both
  // kinds of wall.
  for (int i = 1; i <= n; ++i)
    r.Regel(Par() + I(i, 3) + Sp(7) + G(d.Dikte[i]) + Sp(3) + G(d.AsWapLinks[i], 9, 9, 0) + Sp(7) +
            G(d.DekkingLinks[i]) + Sp(6) + G(d.AsWapRechts[i], 9, 9, 0) + Sp(5) + G(d.DekkingRechts[i]) + Sp(3) +
            G(Invoer.Wand.DamwandEig.LengteSectie[i]));
  r.Regel(Run(CN, 9, Vet));
  r.Regel(Par() + M(1921));
  r.Regel(Run(CN, 9) + Sp(15) + M(2311) + Sp(11) + M(2311) + Sp(12) + M(2311) + Sp(15) + M(2311));
  r.Regel(Par() + Streep(88));
  for (int i = 1; i <= n; ++i)
    r.Regel(Par() + I(i, 3) + Sp(9) + G(d.fck[i]) + Sp(10) + G(d.fcm[i]) + Sp(11) + G(d.fs[i]) + Sp(16) +
            G(d.Ec[i]));
  r.Regel(Par());

  // A section creeps only with its switch on and a coefficient above zero; a coefficient that is
  // not a number fails the comparison and counts as none.
  auto kruipt = [&](int i) { return d.KruipAktief[i] && d.KruipCoefficient[i] > 0; };
  bool kruip = false;
  for (int i = 1; i <= n; ++i) kruip = kruip || kruipt(i);
  // The block, including the long-term tensile strength, appears when at least one section creeps.
  // Rows keep their section number: if 1 and 3 creep, the rows read 1 and 3.
  if (kruip) {
    r.Regel(Run(CN, 9, Vet) + M(2055));
    r.Regel(Run(CN, 9) + M(2058));
    for (int i = 1; i <= n; ++i)
      if (kruipt(i)) r.Regel(Par() + Sp(2) + I(i) + Sp(12) + G(d.KruipCoefficient[i]));
    r.Regel(Par() + M(2060) + G(d.LangeduurTreksterkte));
    r.Regel(Par());
  }

  r.Regel(Run(TNR, 10, Vet) + M(2227));
  // The eccentricity and own weight options are listed only under this switch; with it off, one
  // line replaces them all.
  if (Invoer.Wand.NormaalkrachtInStijfheid) {
    r.Regel(Run(CN, 8, Vet) + "- " + M(2240));
    r.Regel(Par() + "  - " + M(Invoer.Wand.ExcentriteitSchuifkrachtenGrond ? 2267 : 2268));
    if (Invoer.Wand.EigenGewichtDiepwand) {
      r.Regel(Par() + "  - " + M(2233));
      r.Regel(Par() + Sp(4) + M(2234) + G(Invoer.Wand.SoortelijkGewichtDiepwand) + " " + M(2308));
    } else {
      r.Regel(Par() + "  - " + M(2235));
    }
  } else {
    r.Regel(Run(CN, 8, Vet) + "- " + M(2236));
  }
  // The first switch takes precedence: when it is on, text 2238 follows as a sub-item whatever
  // MetInvloedDrukwapening says. That option decides only when the first one is off.
  if (Invoer.Wand.GatenWapeningDrukzone) {
    r.Regel(Par() + "- " + M(2237));
    r.Regel(Par() + "  - " + M(2238));
  } else if (Invoer.Wand.MetInvloedDrukwapening) {
    r.Regel(Par() + "- " + M(2238));
  } else {
    r.Regel(Par() + "- " + M(2239));
  }
  r.Regel(Par());
  // The material factors are left out with classic coefficients; SchrijvenRekenbasis then prints
  // the wall's overall bending factor instead.
  if (!Invoer.Rekenopties.KlassiekeCoefficienten) {
    r.Regel(Run(TNR, 10, Vet) + M(1922));
    r.Regel(Run(CN, 10) + M(1923) + G(d.GammaMBetonDruk));
    r.Regel(Run(CN, 10) + M(1965) + Sp(5) + G(d.GammaMBetonTrek));
    r.Regel(Par() + M(1924) + Sp(2) + G(d.GammaMWapening));
    r.Regel(Par() + M(2003) + G(d.BreukrekS));
  }
  SchrijvenLengte(Invoer, r, 1916, 1916);
}

}  // namespace

// Invoer cannot be const here, since the sheet pile branch stores the section classes in it; the
// diaphragm wall branch only reads.
void SchrijvenWand(TRekeninvoer& Invoer, TRegels& r) {
  if (Invoer.Wand.DamwandGekozen)
    SchrijvenDamwand(Invoer, r);
  else
    SchrijvenDiepwand(Invoer, r);
}

}  // namespace ormitra::echo
