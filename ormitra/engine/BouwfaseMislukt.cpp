#include "ormitra/engine/BouwfaseMislukt.h"

#include <algorithm>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

void Regel(const std::string& r) { SchrijvenUitvoerRegel(r); }

std::string Getal(double x) { return FormaterenGetal(x, 9, 9, 3); }

// Explanation of a failed diaphragm-wall stiffness by its code.
void MKappaUitleg() {
  const std::string alinea = RTFNieuweAlinea();
  switch (FoutcodeMKappa) {
    case 1: return Regel(alinea + RapportTekst(2254));
    case 2: return Regel(alinea + RapportTekst(2255));
    case 3: return Regel(alinea + RapportTekst(2253));
    case 4: return Regel(alinea + RapportTekst(2221));
    case 5: return Regel(alinea + RapportTekst(2251));
    case 6: return Regel(alinea + RapportTekst(2263));
    case 7: return Regel(alinea + RapportTekst(2252));
    case 8:
      Regel(alinea + RapportTekst(2260));
      return Regel(alinea + RapportTekst(2261));
    default: return Regel(alinea + RapportTekst(2049));
  }
}

}  // namespace

void SchrijvenEindeBerekening() {
  Regel(RTFNieuweAlinea());
  Regel(CourierRun(11, true, KleurZwart) + RapportTekst(823));
  if (RTFUitvoer) Regel("\\par }");
  SluitenEnTonenUitvoer();
}

void SchrijvenStopBlok(StopBlok Blok, int FaseNr) {
  if (UitvoerAfgesloten) return;
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  const std::string alinea = RTFNieuweAlinea();
  if (Blok == StopBlok::Zwevend) {
    Regel(CourierRun(14, true, KleurRood) + RapportTekst(844) + std::to_string(FaseNr));
    Regel(alinea);
    Regel(CourierRun(12, true, KleurRood) + RapportTekst(915));
    Regel(CourierRun(10, false, KleurRood) + RapportTekst(998));
    Regel(alinea + RapportTekst(999) + std::to_string(FaseNr));
    Regel(alinea + RapportTekst(855) + Getal(Wand.LengteWand) + RapportTekst(1000) + Getal(Peilen.MaaiveldLinks[FaseNr]) +
          RapportTekst(1001) + Getal(Peilen.MaaiveldRechts[FaseNr]));
  } else {
    const bool divergentie = Blok == StopBlok::Divergentie;
    Regel(alinea);
    Regel(CourierRun(12, true, KleurRood) + RapportTekst(915));
    Regel(CourierRun(10, false, KleurRood) + RapportTekst(divergentie ? 1004 : 1007));
    Regel(alinea + RapportTekst(1005));
    Regel(alinea + RapportTekst(divergentie ? 1006 : 1008));
    Regel(CourierRun(10, true, KleurZwart));
  }
  SchrijvenEindeBerekening();
}

void BouwfaseMislukt(int FaseNr, const std::string& Reden) {
  if (UitvoerAfgesloten) return;
  BouwfaseGeslaagd = false;
  const std::string alinea = RTFNieuweAlinea();
  Regel(alinea);
  Regel(CourierRun(14, true, KleurRood) + RapportTekst(844) + std::to_string(FaseNr));
  Regel(alinea);
  Regel(CourierRun(12, true, KleurRood) + RapportTekst(915));
  Regel(" Place no.= " + Reden);
  if (Wand.LengteKeuze != 2) {
    if (Wand.DamwandGekozen) {
      Regel(CourierRun(10, false, KleurRood) + RapportTekst(919));
      Regel(alinea + RapportTekst(920));
    } else {
      Regel(CourierRun(10, false, KleurRood) + RapportTekst(2050));
    }
    if (Rekenopties.HellendeWandMaaiveld)
      Regel(alinea + RapportTekst(921));
    else if (Wand.DamwandGekozen)
      Regel(alinea + RapportTekst(922));
    else
      MKappaUitleg();
  } else {
    Regel(CourierRun(10, false, KleurRood) + RapportTekst(919));
    Regel(alinea + RapportTekst(924));
  }
  platform::Haak().Piepen(platform::PiepSoort::Fout);

  // A series of wall lengths goes on with the next length. The input the
  // run changed goes back when the run ends (TInvoerBewaker), whichever way
  // it ends.
  if (Wand.LengteKeuze == 2 && Wand.LengteWand < (Wand.StartLengteWand + Wand.AantalLengten * Wand.DeltaLengteWand) * 0.99999999) return;
  SchrijvenEindeBerekening();
}

void ControleNaFase() {
  const bool klassiek = Rekenopties.KlassiekeCoefficienten;
  const struct {
    const FaseVlag& vlag;
    int klassiek, eurocode;
  } controles[] = {{NietVoldoendeAnker, 2509, 2513},
                   {NietVoldoendeGrond, 2510, 2514},
                   {NietVoldoendeDamwand, 2511, 2515},
                   {NietVoldoendeDiepwand, 2512, 2516}};
  for (int i = 1; i <= std::min(AantalBouwfasen, MaxBouwfasen); ++i)
    for (const auto& c : controles) {
      if (!c.vlag[i]) continue;
      platform::Haak().Piepen(platform::PiepSoort::Uitroep);
      const std::string tekst = ResourceLocalizer::GetString(klassiek ? c.klassiek : c.eurocode) + " " +
                                ResourceLocalizer::GetString(1043) + std::to_string(i) +
                                ResourceLocalizer::GetString(2517);
      const int antwoord = TonenMelding(tekst, platform::MeldingSoort::Waarschuwing,
                                        platform::Knop::Ja | platform::Knop::Nee);
      if (antwoord == platform::Resultaat::Ja) return;
    }
}

}  // namespace ormitra
