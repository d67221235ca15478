#include "ormitra/run/Rekenstart.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "ormitra/analyses/Glijcirkels.h"
#include "ormitra/analyses/Kranz.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/analyses/MKappaRapport.h"
#include "ormitra/analyses/Afdaberekening.h"
#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/CulmannRapport.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/Runtoestandwissen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/engine/PartieleFactoren.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekentijd.h"
#include "ormitra/run/ResultatenFase.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/run/Uitvoerbestand.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"

namespace ormitra {
namespace {

// The closing lines of a run that an error ended: the warning, the message
// the user was told (an arithmetic error's) or else that the run stopped,
// and the end line.
void SchrijvenStopEinde(TRekenrun& Run, const std::string& Melding) {
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
  SchrijvenUitvoerRegel(Run, CourierRun(12, true, KleurRood) + RapportTekst(915));
  SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurRood) +
                                 (Melding.empty() ? RapportTekst(954) : RTFUnicodeTekst(Melding)));
  SchrijvenEindeBerekening(Run);
}


// The start options as far as the run's input offers them, which the run
// keeps for the engine and the report writers. A probabilistic run analyses
// the phase it was given and never reduces phi-c; a deterministic run starts
// at phase 1 and reduces phi-c only where the input offers it. The
// anchor-bulkhead check, too, is the run's only where the input offers it:
// a box the dialog does not show leaves nothing of an earlier run in force.
void LezenStartOpties(TRekenrun& Run, const TStartOpties& Opties) {
  const TRekeninvoer& r = Run.Invoer;
  TRunOpties& o = Run.Opties;
  o.FaseProbabilistisch = r.Rekenopties.ProbabilistischeBerekening ? Opties.FaseProbabilistisch : 1;
  o.PhiCReductie = Opties.PhiCReductie && PhiCReductieAangeboden(r.Rekenopties);
  o.UitvoerOmvang = Opties.UitvoerOmvang;
  o.Culmann = GeldigeCulmannOpties(Opties.Culmann);
  if (AnkerschotAangeboden(r.Rekenopties, r.AantalBouwfasen, r.Verankering, r.VasteSteunpunten, r.VerendeSteunpunten)) {
    o.AnkerschotBerekenen = Opties.Ankerschot;
    if (Run.Hoofdvenster) MainForm.Glijvlakkenankerschot11.Zichtbaar = false;
  }
  InstellenPartieleFactorenPerFase(Run.Invoer, Run.Pass.Factoren);
}

TStartOpties VorigeOpties;
void WissenVorigeOpties() { VorigeOpties.UitvoerOmvang = 1; }
[[maybe_unused]] const bool VorigeOptiesAangemeld = AanmeldenRuntoestandWisser(&WissenVorigeOpties);

}  // namespace

TStartOpties& VorigeStartOpties() { return VorigeOpties; }

bool PhiCReductieAangeboden(const TRekenopties& Opties) {
  return !Opties.ProbabilistischeBerekening && (Opties.HellendeWandMaaiveld || Opties.LabdasDoorProgramma);
}

bool AnkerschotAangeboden(const TRekenopties& Opties, int AantalBouwfasen, const TVerankering& v,
                          const TVasteSteunpunten& Vast, const TVerendeSteunpunten& Verend) {
  if (Opties.ProbabilistischeBerekening || Opties.InvloedVerhang || !(v.AnkerschotAanwezigLinks || v.AnkerschotAanwezigRechts))
    return false;
  for (int p = 1; p <= std::min(AantalBouwfasen, MaxBouwfasen); ++p)
    if ((v.AantalAnkersLinks[p] > 0 || v.AantalAnkersRechts[p] > 0) && Vast.AantalVasteSteunpunten[p] == 0 &&
        Verend.AantalVerendeSteunpunten[p] == 0)
      return true;
  return false;
}

// The member names are the routines' own, so the routines are called by
// their qualified names.
void TRunDiensten::EindTijdNoteren(TRekenrun& Run) { ormitra::EindTijdNoteren(Run); }
void TRunDiensten::SchrijvenResultatenFase(TRekenrun& Run, int FaseNr, bool Bezweken) {
  ormitra::SchrijvenResultatenFase(Run, FaseNr, Bezweken);
}
void TRunDiensten::SchrijvenResultatenPhiC(TRekenrun& Run, double Veiligheid) { ormitra::SchrijvenResultatenPhiC(Run, Veiligheid); }
void TRunDiensten::AnkerschotKranz(TRekenrun& Run, int FaseNr, bool& Fout) { ormitra::AnkerschotKranz(Run, FaseNr, Fout); }
void TRunDiensten::BerekeningKlassiek(TRekenrun& Run, bool& Fout) { ormitra::BerekeningKlassiek(Run, Fout); }

namespace {

// The run's side of the reliability analysis.
class TRunAfdaStappen : public TAfdaStappen {
 public:
  explicit TRunAfdaStappen(TRekenrun& Run) : Run_(Run) {}
  void FaseDoorrekenen(int Fase, bool& Gestopt) override {
    EenBouwfaseDoorrekenen(Run_, Fase);
    Gestopt = Run_.FaseEinde.Gestopt();
  }
  double SomAnkerkrachten(int Fase) override {
    double som = 0;
    for (int k = 1; k <= std::clamp(Run_.Invoer.Verankering.AantalAnkersLinks[Fase], 0, MaxAnkers); ++k) som += std::fabs(Run_.Krachten.AnkerKrachtLinks[k]);
    for (int j = 1; j <= std::clamp(Run_.Invoer.Verankering.AantalAnkersRechts[Fase], 0, MaxAnkers); ++j) som += std::fabs(Run_.Krachten.AnkerKrachtRechts[j]);
    return som;
  }
  void SchrijvenResultatenFase(int FaseNr, bool Bezweken) override {
    RekenDiensten().SchrijvenResultatenFase(Run_, FaseNr, Bezweken);
  }

 private:
  TRekenrun& Run_;
};

}  // namespace

void TRunDiensten::SchrijvenCulmannGrond(TRekenrun& Run, int FaseNr) {
  SchrijvenCulmannGrondgegevens(Run, FaseNr, Run.Invoer.Rekenopties.KlassiekeCoefficienten ? nullptr : &SchrijvenPassKop);
}

bool TRunDiensten::SchrijvenDiepwandStijfheid(TRekenrun& Run, int FaseNr) {
  return Run.Rapport.Uitvoer != nullptr && ormitra::SchrijvenDiepwandStijfheid(Run, *Run.Rapport.Uitvoer, FaseNr);
}

void TRunDiensten::GlijcirkelsBerekenen(TRekenrun& Run, int FaseNr) { ormitra::GlijcirkelsBerekenen(Run, FaseNr); }

// The input check judges each diaphragm-wall section with the section
// routine itself, silently; the status code is its verdict.
std::optional<int> TRunDiensten::MKappaDoorsnede(const TInvoerRecords& Invoer, int s, bool links, bool reken) {
  const TDiepwandEig& d = Invoer.Wand.DiepwandEig;
  return ormitra::MKappaDoorsnede(MKappaKaderRun(Invoer), links, true, d.Dikte[s], d.DekkingLinks[s], d.AsWapLinks[s],
                                  d.DekkingRechts[s], d.AsWapRechts[s], d.fck[s], d.fcm[s], d.fs[s], d.Ec[s], 0, reken, false, 0)
      .Foutcode;
}

void InstallerenRekenHaken() {
  static TRunDiensten diensten;
  if (!platform::HaakGeinstalleerd<TRekenDiensten>()) platform::InstallerenHaak<TRekenDiensten>(&diensten);
}

namespace {

// What an error that ends a run was.
enum class TRunFout { Geen,
                      Rekenfout,
                      Bestandsfout,
                      Programmafout };

// An error that ends a run, told to the user. A report that cannot be
// written is a file problem, told in a sentence of its own, and the program
// goes on as it was. An arithmetic error comes from input beyond what the
// formulas hold and any other error is the program's own fault: for both
// the input goes to the safety store first, since the user may have to close
// the program.
TRunFout MeldenRunFout(TRekenrun& Run, const std::exception& e) {
  if (const auto* r = dynamic_cast<const platform::RekenFout*>(&e)) {
    RekenDiensten().SafetyStore(true, r->Klasse());
    MeldenInvoerOfBestandsfout(e, Run.Rapport.Bestandsnaam, &Run);
    return TRunFout::Rekenfout;
  }
  if (MeldenInvoerOfBestandsfout(e, Run.Rapport.Bestandsnaam, &Run)) return TRunFout::Bestandsfout;
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  RekenDiensten().SafetyStore(true, "RUN");
  TonenMelding(FoutmeldingTekst(UitzonderingKlasseNaam(e), e), platform::MeldingSoort::Fout, platform::Knop::OK);
  return TRunFout::Programmafout;
}

}  // namespace

namespace {

// Computes the input Run took with Opties and writes its report to the file
// in Bestand. Programma is the program's run that Run is: it publishes its
// result for the windows; a run of its own (none) leaves the published
// result as it was. Whether the main window moves is the run's own
// (Run.Hoofdvenster), as in every routine below.
TRekenUitkomst Uitvoeren(TRekenrun& Run, const TStartOpties& Opties, TRapportBestand& Bestand, const std::shared_ptr<TRekenrun>& Programma) {
  Run.Rapport.Bestandsnaam = BepalenUitvoerBestandsnaam(Opties.Projectbestand);
  // Without its echo the report cannot be written: nothing is calculated.
  // The echo stays under a temporary name until the run closes the report,
  // so that the earlier report stays until the new one is complete.
  if (!SchrijvenEchoInvoer(Bestand, Run.Invoer, Run.Rapport.Bestandsnaam, true, false, Run.Hoofdvenster)) {
    BeeindigenUitvoerBestand(Bestand);
    return TRekenUitkomst::NietGestart;
  }
  // The run computes with depths below the wall top; the input keeps the
  // datum levels the user typed.
  if (Run.Invoer.Rekenopties.NiveausTovNAP) PeilenNaarBovenzijdeWand(Run);
  // Every phase has the soil of the first before the start options set the
  // partial factors, which reach each layer a phase has in the run.
  if (Run.Invoer.Rekenopties.GrondConstantAlleBouwfasen) KopierenGrondNaarAlleBouwfasen(Run.Invoer.Grondlagen, Run.Invoer.Grondinvoer, Run.Invoer.AantalBouwfasen, &Run.Grondresultaten);
  LezenStartOpties(Run, Opties);
  WissenResultaten(Run);
  if (!ControlerenSchrijfbareMap(Run.Rapport.Bestandsnaam)) {
    BeeindigenUitvoerBestand(Bestand);
    return TRekenUitkomst::NietGestart;
  }
  try {
    TBestandUitvoer& uit = OpenenUitvoerBestand(Bestand, Run.Rapport.Bestandsnaam, true);
    uit.FaseVolgen(&Run.Rapport.Fase);
    Run.Rapport.Uitvoer = &uit;
  } catch (const TUitvoerFout& fout) {
    MeldenInvoerOfBestandsfout(fout, Run.Rapport.Bestandsnaam);
    if (Run.Hoofdvenster) MainForm.SluitenKindvensters();
    BeeindigenUitvoerBestand(Bestand);
    return TRekenUitkomst::NietGestart;
  }
  Run.Toestand.LengteVariant = 1;
  for (int p = 1; p <= std::min(Run.Invoer.AantalBouwfasen, MaxBouwfasen); ++p)
    if (Run.Invoer.OnderwaterbetonZijde[p] == 1 || Run.Invoer.OnderwaterbetonZijde[p] == 2) {
      Run.Toestand.BouwfaseOnderwaterbeton = p;
      break;
    }
  if (Programma) ResultatenActueel = true;

  bool stop = false;
  TRunFout runFout = TRunFout::Geen;
  std::string rekenfoutMelding;
  Run.Rapport.Fase = 0;
  try {
    if (Run.Invoer.Rekenopties.ProbabilistischeBerekening) {
      Run.Invoer.Rekenopties.KlassiekeCoefficienten = true;
      StartTijdNoteren(Run);
      TRunAfdaStappen stappen(Run);
      AfdaBerekening(Run, stop, stappen);
      Gebruiker().AfdaVoortgangTotaal(AfdaAnalyse(Run).TotaalEvaluaties);
      // A completed analysis leaves the main window in output mode before
      // the run tells of the points it could not calculate. A stopped one
      // tells what its report ends with.
      if (!stop && Run.Hoofdvenster) MainForm.ModeAanpassen(1);
      // The phases calculated at the analysis' points without equilibrium
      // are its own business: a completed analysis has not stopped the run.
      if (!stop) Run.FaseEinde = {};
      if (stop && !AfdaAnalyse(Run).StopMelding.empty())
        TonenMelding(AfdaAnalyse(Run).StopMelding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
      else if (!stop && Run.Toestand.AantalEvaluatiesNietMogelijk > 0) {
        std::string melding = TekstMet(6314, {std::to_string(Run.Toestand.AantalEvaluatiesNietMogelijk), std::to_string(AfdaAnalyse(Run).TotaalEvaluaties)});
        melding += ZonderToestandMelding(Run.Toestand);
        TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
      }
    } else {
      if (!Run.Invoer.Wand.DamwandGekozen) InitialiserenGescheurd(Run.Pass.Diepwand);
      if (Run.Invoer.Rekenopties.GekniktMaaiveld) {
        // Without the dialog a bent surface runs with its start options. A
        // run of its own never opens the program's dialog, which goes on
        // with the program's run.
        if (!Run.Hoofdvenster || !Gebruiker().CulmannDialoog()) BerekeningCulmannStarten(Run, Run.Opties.Culmann);
      } else {
        StartTijdNoteren(Run);
        if (Run.Invoer.Rekenopties.KlassiekeCoefficienten)
          BerekeningKlassiek(Run, stop);
        else
          BerekeningEurocode(Run, stop);
      }
    }
  } catch (const std::exception& e) {
    runFout = MeldenRunFout(Run, e);
    stop = true;
    // An arithmetic error is told in one message: in the box, the report and
    // the log alike.
    if (const auto* r = dynamic_cast<const platform::RekenFout*>(&e)) rekenfoutMelding = RekenfoutMelding(*r, &Run);
    // A report still open ends as a stopped one: the reader must not take
    // the last phase written for the end of the run.
    if (!Run.Rapport.Afgesloten && Run.Rapport.Uitvoer != nullptr) {
      try {
        SchrijvenStopEinde(Run, rekenfoutMelding);
      } catch (const std::exception&) {
        // The report could not take more; it is closed below.
      }
    }
  }
  if (Programma) OvernemenRunresultaat(Programma);
  if (Run.Hoofdvenster) {
    MainForm.BerekeningUitgevoerd = true;
    MainForm.ModeAanpassen(1);
  }
  const bool afgerond = Run.Rapport.Afgesloten;
  if (!Run.Rapport.Afgesloten && Run.Rapport.Uitvoer != nullptr) {
    // A report left open by a stop is closed, so that what was written is
    // on disk; it counts as finished.
    try {
      Run.Rapport.Uitvoer->Sluiten();
    } catch (const std::exception& e) {
      MeldenRunFout(Run, e);
    }
    Run.Rapport.Afgesloten = true;
  }
  // A report whose writing failed was dropped: the earlier one stays.
  bool rapport = false;
  try {
    rapport = BeeindigenUitvoerBestand(Bestand);
  } catch (const std::exception& e) {
    MeldenRunFout(Run, e);
  }
  if (!rapport) return TRekenUitkomst::RapportMislukt;
  if (runFout == TRunFout::Rekenfout) {
    platform::Haak().VoortgangRegel(rekenfoutMelding);
    return TRekenUitkomst::Rekenfout;
  }
  // Any phase that stopped stops the run, also when later phases could be
  // computed again.
  if (!stop && afgerond && !Run.FaseEinde.Gestopt() && !Run.Toestand.FaseGestoptInRun) return TRekenUitkomst::Voltooid;
  platform::Haak().VoortgangRegel(ResourceLocalizer::GetString(954));
  return TRekenUitkomst::Gestopt;
}

}  // namespace

TRekenUitkomst StartenBerekening(const TInvoerRecords& Invoer, const TStartOpties& Opties) {
  // Every start makes its run, with its input copied from the records as
  // the run is made; the run before it stays with its published result.
  // Held here as well: the run lasts until it returned, whatever the
  // windows do while it waits in a dialog.
  const auto deze = std::make_shared<TRekenrun>(Invoer);
  WordenLopendeRun(deze);
  VorigeOpties = Opties;
  InstallerenRekenHaken();
  ResultatenActueel = false;
  deze->Hoofdvenster = true;
  return Uitvoeren(*deze, Opties, ProgrammaRapportBestand(), deze);
}

TRekenUitkomst BerekenenApart(TRekenrun& Run, const TInvoerRecords& Invoer, const TStartOpties& Opties) {
  Run.Invoer.Vullen(Invoer);
  TRapportBestand bestand;
  return Uitvoeren(Run, Opties, bestand, nullptr);
}

}  // namespace ormitra
