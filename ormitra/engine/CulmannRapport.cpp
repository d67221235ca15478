/*
 * Prints, for each side of the wall, the step centres and coefficients that the wedge analyses
 * left in the run's stores. The entry point writes the headings, has the left and then the right
 * table written, and adds one footnote when either table reports a value set by hand. The stores
 * are only read here, so they must already hold the data of this phase and wall length.
 */
#include "ormitra/engine/CulmannRapport.h"

#include <algorithm>
#include <string>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

constexpr int HandmatigTekst = 6841;  // "* set by hand in the adjustment window"

// A coefficient of the table, with a star after it when the user set it by
// hand; the star takes the place of the first of the blanks that follow.
std::string Waarde(double x, bool handmatig, std::size_t ruimte) {
  // ruimte must be at least 1, because ruimte - 1 is unsigned and would wrap at 0. With ruimte 4
  // the number is followed by a star and three blanks or by four blanks, so the next column starts
  // at the same place either way.
  return FormaterenGetal(x, 8, 8, 4) + (handmatig ? "*" : " ") + std::string(ruimte - 1, ' ');
}

// The table of a side (0 left, 1 right); true when a value in it was set by
// hand.
bool Tabel(TRekenrun& Run, int FaseNr, int zijde, int Titel) {
  const TRunopslagen& O = Run.Opslagen;
  const TCulmannDiepte& Diepte = zijde == 0 ? O.CulmannDiepteLinks : O.CulmannDiepteRechts;
  const TFictieveLabda &Actief = O.FictieveLabda(zijde, 0), &Neutraal = O.FictieveLabda(zijde, 1),
                       &Passief = O.FictieveLabda(zijde, 2);
  const std::string m = RapportTekst(2316);
  SchrijvenUitvoerRegel(Run, CourierRun(11, true, KleurRood) + RapportTekst(Titel));
  SchrijvenUitvoerRegel(Run, CourierRun(10, true, KleurZwart));
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea() + RapportTekst(843));
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea() + "    " + m + std::string(16, ' ') + "[-]" + std::string(10, ' ') + "[-]" +
                                 std::string(10, ' ') + "[-]");
  SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurZwart) + std::string(57, '-'));
  // Lengths beyond the Culmann store have no data: the table stays empty.
  const int L = Run.Toestand.LengteVariant;
  if (L < 1 || L > MaxLengtenCulmann || FaseNr < 1 || FaseNr > MaxBouwfasen) return false;
  const int N = std::clamp(Run.Opties.Culmann.AantalGlijvlakken, 1, MaxCulmannStappen);
  bool handmatig = false;
  for (int i = 1; i <= N; ++i) {
    const double a = Actief[L][FaseNr][i], n = Neutraal[L][FaseNr][i], p = Passief[L][FaseNr][i];
    // A step without a positive coefficient gets no row. Its hand marks are passed over too, so
    // the footnote appears only when a star was printed.
    if (!(a > 0 || n > 0 || p > 0)) continue;
    // The stores hold step tops, so a centre also needs the top of the step below it.
    double z = (Diepte[L][FaseNr][i] + Diepte[L][FaseNr][i + 1]) / 2;
    // Depths count down from the wall top and levels count up: a centre 2.5 below a wall top at
    // 1.0 prints as -1.5.
    if (Run.Invoer.Rekenopties.NiveausTovNAP) z = Run.Invoer.Wand.BovenkantWandNAP - z;
    const std::uint8_t bits = O.FictieveLabdaHandmatig[L][FaseNr][i];
    const auto hand = [&](int soort) { return (bits & HandmatigBit(zijde, soort)) != 0; };
    handmatig = handmatig || hand(0) || hand(1) || hand(2);
    SchrijvenUitvoerRegel(Run, RTFNieuweAlinea() + FormaterenGetal(z, 8, 8, 3) + std::string(12, ' ') +
                                   Waarde(a, hand(0), 4) + Waarde(n, hand(1), 6) + FormaterenGetal(p, 8, 8, 4) +
                                   (hand(2) ? "*" : ""));
  }
  return handmatig;
}

}  // namespace

void SchrijvenCulmannGrondgegevens(TRekenrun& Run, int FaseNr, void (*PassKop)(TRekenrun& Run, int FaseNr)) {
  if (!Run.Invoer.Rekenopties.KlassiekeCoefficienten && PassKop != nullptr) PassKop(Run, FaseNr);
  SchrijvenUitvoerRegel(Run, CourierRun(12, true, KleurBlauw));
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea() + RapportTekst(846));
  SchrijvenUitvoerRegel(Run, CourierRun(10, true, KleurZwart) + RapportTekst(Run.Opties.Culmann.KnikInGlijvlakken ? 847 : 848));
  SchrijvenUitvoerRegel(Run, CourierRun(11, true, KleurBlauw) + RapportTekst(849) + WandlengteTekst(Run, 9, 9) +
                                 " " + RapportTekst(2316));
  SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurZwart));
  // Both tables are written before the results are tested; inside the || a hit on the left would
  // skip the call for the right side, and its table with it.
  const bool links = Tabel(Run, FaseNr, 0, 850);
  const bool rechts = Tabel(Run, FaseNr, 1, 851);
  if (links || rechts) SchrijvenUitvoerRegel(Run, RTFNieuweAlinea() + RapportTekst(HandmatigTekst));
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
}

}  // namespace ormitra
