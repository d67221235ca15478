#include "ormitra/engine/BouwfaseMislukt.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

// The cause, and after it what the stop leaves not computed.
std::string MetLatereFasen(TRekenrun& Run, int FaseNr, const std::string& Oorzaak, TFaseReden Reden) {
  std::string oorzaak = Oorzaak;
  while (!oorzaak.empty() && oorzaak.back() == ' ') oorzaak.pop_back();
  if (const std::string later = LatereFasenNietBerekend(Run, FaseNr, Reden); !later.empty()) {
    if (!oorzaak.empty() && oorzaak.back() != '.' && oorzaak.back() != '!') oorzaak += '.';
    oorzaak += " " + later;
  }
  return oorzaak;
}

}  // namespace

void SchrijvenInvoerStop(TRekenrun& Run, int FaseNr, const std::string& Oorzaak) {
  // With the report finished the message is still kept for the user.
  if (!Run.Rapport.Afgesloten && !Run.Rapport.Stil) platform::Haak().Piepen(platform::PiepSoort::Fout);
  SchrijvenStopBlokMelding(Run, FaseNr, MetLatereFasen(Run, FaseNr, Oorzaak, TFaseReden::GeenGrensevenwicht));
}

void BouwfaseMislukt(TRekenrun& Run, int FaseNr, TFaseReden Reden) {
  // A section that fails before the wall is loaded is the cause itself. A
  // singular system is not a short wall: the stiffness matrix has no
  // solution, and unless a prestressed anchor explains it the cause is not
  // known. A phase that can stand but has no state is not a short wall
  // either: its block says that the state was not found. Otherwise the
  // input may tell why no equilibrium was found.
  std::string oorzaak;
  if (Reden == TFaseReden::DoorsnedeVooraf) {
    oorzaak = OorzaakDoorsnede(Run);
  } else if (Reden == TFaseReden::Stelsel || Reden == TFaseReden::Residu) {
    oorzaak = OorzaakVoorspanning(Run, FaseNr);
    if (oorzaak.empty()) oorzaak = ResourceLocalizer::GetString(920);
  } else if (Reden == TFaseReden::GeenToestand) {
    oorzaak = OorzaakVoorspanning(Run, FaseNr);
    if (oorzaak.empty()) oorzaak = ResourceLocalizer::GetString(7822);
  } else {
    oorzaak = OorzaakGeenEvenwicht(Run, FaseNr);
  }
  BouwfaseMisluktOorzaak(Run, FaseNr, oorzaak, Reden);
}

std::string LatereFasenNietBerekend(TRekenrun& Run, int FaseNr, TFaseReden Reden) {
  const int laatste = std::clamp(Run.Invoer.AantalBouwfasen, 0, MaxBouwfasen);
  if (FaseNr < 1 || FaseNr > laatste || Run.Invoer.Rekenopties.ProbabilistischeBerekening || Run.Toestand.PhiCReductieBezig) return {};
  const std::string fase = std::to_string(FaseNr), volgende = std::to_string(FaseNr + 1);
  const bool en = !Run.Invoer.Rekenopties.KlassiekeCoefficienten;
  const TPassToestand& pas = Run.Pass.Toestand;
  // Phase by phase, the runs without factors that lead up to a phase's
  // factored ones are not reported: their phases were computed in the pass
  // without factors, and what is missing is the factored phases from the
  // step on.
  const bool voorbereiding = en && !Run.Toestand.FaseRapporteren;
  std::string tekst;
  const auto zin = [&tekst](const std::string& z) { tekst += (tekst.empty() ? "" : " ") + z; };
  // A phase whose state was not found may well stand: the later phases lack
  // its state, not its stability.
  const bool zonderToestand = TFaseEinde{Reden}.ZonderToestand();
  if (!voorbereiding && FaseNr + 1 == laatste) zin(TekstMet(zonderToestand ? 7824 : 7811, {volgende, fase}));
  if (!voorbereiding && FaseNr + 1 < laatste) zin(TekstMet(zonderToestand ? 7823 : 7810, {volgende, std::to_string(laatste), fase}));
  if (!en) return tekst;
  // The passes after this one were not computed either: the stop ends the
  // length.
  if (pas.PassZonderFactoren && !voorbereiding) {
    zin(ResourceLocalizer::GetString(7880));
  } else if (voorbereiding) {
    const int stap = std::clamp(pas.Stap, FaseNr, laatste);
    zin(stap == laatste ? TekstMet(7884, {std::to_string(stap)}) : TekstMet(7883, {std::to_string(stap), std::to_string(laatste)}));
  } else if (Run.Invoer.EurocodeInstellingen.OntwerpMethode == 1 && pas.Combinatie < pas.AantalCombinaties) {
    const std::string van = std::to_string(pas.Combinatie + 1), tot = std::to_string(pas.AantalCombinaties);
    // All phases per pass: whole combinations; phase by phase: those of
    // this phase (the later phases the sentence above names).
    if (Run.Invoer.EurocodeInstellingen.AlleFasenMetFactoren)
      zin(van == tot ? TekstMet(7882, {van}) : TekstMet(7881, {van, tot}));
    else
      zin(van == tot ? TekstMet(7886, {van, fase}) : TekstMet(7885, {van, tot, fase}));
  }
  return tekst;
}

void BouwfaseMisluktOorzaak(TRekenrun& Run, int FaseNr, const std::string& Oorzaak, TFaseReden Reden) {
  // Every later phase would start from this phase's failed state: the length
  // ends here, and its one message says so.
  const std::string oorzaak = MetLatereFasen(Run, FaseNr, Oorzaak, Reden);
  if (Run.Rapport.Afgesloten) return SchrijvenStopMelding(Run, FaseNr, oorzaak);
  Run.Toestand.BouwfaseGeslaagd = false;
  const std::string alinea = RTFNieuweAlinea();
  const TRapportRegels Regel{Run};
  Regel(alinea);
  Regel(CourierRun(14, true, KleurRood) + RapportTekst(844) + std::to_string(FaseNr));
  Regel(alinea);
  Regel(CourierRun(12, true, KleurRood) + RapportTekst(915));
  // Not stable only where no equilibrium was shown to exist: a phase whose
  // state was not found is not known to fall.
  const int wat = TFaseEinde{Reden}.ZonderToestand() ? 7822 : Run.Invoer.Wand.DamwandGekozen ? 919
                                                                                             : 2050;
  Regel(CourierRun(10, false, KleurRood) + RapportTekst(wat));
  SchrijvenStopMelding(Run, FaseNr, oorzaak);
  if (!Run.Rapport.Stil) platform::Haak().Piepen(platform::PiepSoort::Fout);

  // A series of wall lengths goes on with the next length.
  if (LaatsteLengte(Run)) SchrijvenEindeBerekening(Run);
}

void ControleNaFase(TRekenrun& Run) {
  TNietVoldoende& nv = Run.Toestand.NietVoldoende;
  const bool klassiek = Run.Invoer.Rekenopties.KlassiekeCoefficienten;
  const struct {
    const FaseVlag& vlag;
    int klassiek, eurocode;
  } controles[] = {{nv.NietVoldoendeAnker, 2509, 2513},
                   {nv.NietVoldoendeGrond, 2510, 2514},
                   {nv.NietVoldoendeDamwand, 2511, 2515},
                   {nv.NietVoldoendeDiepwand, 2512, 2516}};
  // The user who asked to stop them asked it for the whole run: an EN 1997
  // run reports its phases once per pass and would otherwise ask again in
  // every pass.
  if (nv.WaarschuwingenGestopt) return;
  // Without a window no one answers: every warning is told, none asks.
  const bool vragen = platform::Haak().VragenMogelijk();
  for (int i = 1; i <= std::min(Run.Invoer.AantalBouwfasen, MaxBouwfasen); ++i)
    for (std::size_t k = 0; k < std::size(controles); ++k) {
      const auto& c = controles[k];
      const auto bit = static_cast<std::uint8_t>(1u << k);
      // A flag is told once: the check follows every phase, and a flag of
      // an earlier phase of this pass was told after that phase.
      if (!c.vlag[i] || (nv.Gemeld[i] & bit)) continue;
      nv.Gemeld[i] |= bit;
      platform::Haak().Piepen(platform::PiepSoort::Uitroep);
      // The same phase comes back in every pass and every length of a
      // series: the warning says which one it is. The flags are those of
      // the pass now running (TNietVoldoende), so its name is theirs.
      const std::string tekst = ResourceLocalizer::GetString(klassiek ? c.klassiek : c.eurocode) + " " +
                                ResourceLocalizer::GetString(1043) + std::to_string(i) + LengteTekst(Run) + PasTekst(Run);
      if (!vragen) {
        TonenMelding(tekst, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
        continue;
      }
      const int antwoord = TonenMelding(tekst + ResourceLocalizer::GetString(2517), platform::MeldingSoort::Waarschuwing,
                                        platform::Knop::Ja | platform::Knop::Nee);
      if (antwoord == platform::Resultaat::Ja) {
        nv.WaarschuwingenGestopt = true;
        return;
      }
    }
}

}  // namespace ormitra
