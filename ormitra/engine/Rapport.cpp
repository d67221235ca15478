/*
 * Sends report lines to the run's sink, closes and shows the report, and formats the wall lengths
 * and text pieces its blocks use. Writing and closing share Run.Rapport: Stil makes both do
 * nothing, and Afgesloten, set by closing, drops every later line.
 */
#include "ormitra/engine/Rapport.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

void SchrijvenUitvoerRegel(TRekenrun& Run, std::string_view regel) {
  const TRapportstaat& R = Run.Rapport;
  if (R.Afgesloten || R.Uitvoer == nullptr || R.Stil) return;
  R.Uitvoer->SchrijvenRegel(regel);
}

void SluitenEnTonenUitvoer(TRekenrun& Run) {
  TRapportstaat& R = Run.Rapport;
  if (R.Stil) return;
  if (R.Uitvoer != nullptr) {
    R.Uitvoer->Sluiten();
    R.Uitvoer->Afgerond(Run);
  }
  // Reached without a sink too: the report is then still shown and marked finished.
  Gebruiker().TonenUitvoer(R.Bestandsnaam);
  R.Afgesloten = true;
}

bool LaatsteLengte(TRekenrun& Run) {
  // The relative margin of 1e-8 lets a length that rounding left just below the last one count as
  // last.
  return Run.Invoer.Wand.LengteKeuze != 2 ||
         Run.Invoer.Wand.LengteWand >= 0.99999999 * LaatsteReeksLengte(Run.Invoer.Wand);
}

namespace {

// The decimals of an exponent mantissa that show x to its millimetre: the
// significant digits of x in millimetres, less the one before the point.
int MantisseDecimalen(double x) {
  const double mm = std::round(std::fabs(x) * 1000);
  // Written negated so that NaN also gives one decimal; the upper bound keeps the cast in range.
  if (!(mm >= 1 && mm < 1e15)) return 1;
  // Trailing zeros need no digit: 20.5 m is 20500 mm, stripped to 205, three digits and so two
  // decimals.
  auto m = static_cast<long long>(mm);
  while (m % 10 == 0) m /= 10;
  int cijfers = 0;
  for (; m > 0; m /= 10) ++cijfers;
  return std::max(cijfers - 1, 1);
}

}  // namespace

std::string WandlengteTekst(TRekenrun& Run, int Soort, int Breedte) {
  const double L = Run.Invoer.Wand.LengteWand;
  if (NumeriekeInstellingen.UitvoerNumeriekFormaat != 0 || Run.Invoer.Wand.LengteKeuze != 2 || Soort < 8 || Soort > 14)
    return FormaterenGetal(L, Soort, Breedte, 3);
  // Kind 8 shows one decimal of the mantissa, kind 14 seven.
  int decimalen = Soort - 7;
  for (int k = 0; k <= std::clamp(Run.Invoer.Wand.AantalLengten, 0, MaxLengten); ++k)
    decimalen = std::max(decimalen, MantisseDecimalen(ReeksLengte(Run.Invoer.Wand, k + 1)));
  // Kind 14 is the ceiling; a length needing two decimals turns kind 8 into 9.
  return FormaterenGetal(L, std::min(decimalen + 7, 14), Breedte, 3);
}

std::string CourierRun(int Grootte, bool Vet, std::uint32_t Kleur) {
  return RTFOpmaak("Courier New", Grootte, Kleur, false, Vet, false, false);
}

std::string RapportTekst(int n) { return RTFUnicodeTekst(ResourceLocalizer::GetString(n)); }

}  // namespace ormitra
