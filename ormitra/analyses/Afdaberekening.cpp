#include "ormitra/analyses/Afdaberekening.h"

#include <exception>
#include <utility>

#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/analyses/Stochasten.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/Rekeninvoerbewaring.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

void AfdaUitvoeren(TRekenrun& Run, bool& Gestopt, TAfdaStappen& Stappen, TBetrouwbaarheidsFunctie Functie) {
  TAfdaAnalyse& A = AfdaAnalyse(Run);
  A.Functie = std::move(Functie);
  // The analysis evaluates in this run only while it lasts.
  struct TRunVrij {
    TAfdaAnalyse& A;
    TRekenrun& Run;
    ~TRunVrij() {
      A.Run_ = nullptr;
      Run.Toestand.AnkersZonderVloei = false;
    }
  } runVrij{A, Run};
  A.Run_ = &Run;
  Gestopt = false;
  // The wall function writes each design point into the run's input: every
  // mechanism starts again from that record as the analysis found it, and
  // every way out leaves it so, also after a stop or an error. The input
  // records the user typed are only read.
  const TRekeninvoerBewaker Invoer(Run.Invoer);
  // A stop ends a report that is still open, with the report of a
  // distribution that could not be evaluated where that stopped it; an
  // error leaves the report to the run's error handling.
  struct TAfsluiten {
    TRekenrun& Run;
    const TAfdaAnalyse& A;
    bool Klaar = false;
    const int Fouten = std::uncaught_exceptions();
    ~TAfsluiten() {
      if (Klaar || std::uncaught_exceptions() != Fouten) return;
      try {
        const int NietMogelijk = Run.Toestand.AantalEvaluatiesNietMogelijk;
        if (const auto& f = A.VerdelingFout) SchrijvenVerdelingMelding(Run, f->Domein, f->Code, f->Naam, f->x, NietMogelijk);
        AfdaRapportAfsluiten(Run, NietMogelijk);
      } catch (...) {
        // The report has told the user; the stop stands.
      }
    }
  } Afsluiten{Run, A};

  A.TotaalEvaluaties = 0;
  A.EvaluatiesMetDrijfzand = 0;
  Run.Toestand.AantalEvaluatiesNietMogelijk = 0;
  Run.Toestand.EvaluatiesZonderToestand = {};
  A.StopMelding.clear();
  A.VerdelingFout.reset();
  Run.Toestand.MootIndelingOpnieuw = true;
  if (Run.Invoer.Rekenopties.GekniktMaaiveld) {
    platform::Vrijgeven(Run.Opslagen.CulmannGronddruk);
    // Every byte 69: an unset wedge reads as a value above 1e20.
    platform::Vrijgeven(Run.Opslagen.CulmannWiggen, 69);
  }
  A.KopGeschreven = false;
  Run.Toestand.CulmannGeometrieBewaren = true;
  A.Faalkansen.Vullen(1e-300);
  const int Keuze = Run.Invoer.Kansinstellingen.BezwijkMechanisme;
  const bool Alle = Keuze < 1 || Keuze > 3;
  int m = Keuze == 2 ? MechanismeBuiging : Keuze == 3 ? MechanismeAnkers
                                                      : MechanismeGrond;
  const int p = Run.Opties.FaseProbabilistisch;
  A.Fase = p;
  Reeks<bool, 1, 3> ZonderBeta{};

  for (;;) {
    Invoer.Terugzetten();
    const TVerzamelStop stop = StochastenVerzamelen(Run, A.Lijst, Gestopt);
    if (Gestopt) {
      SchrijvenVerzamelStop(Run, stop);
      return;
    }
    A.MechanismeBeginnen(m);
    Run.Toestand.AnkersZonderVloei = m == MechanismeAnkers;
    A.EvaluerenBijGemiddelden(Run.Invoer.Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[m], Gestopt);
    if (Gestopt) return;
    // Without equilibrium at the mean values there is nothing to analyse.
    // Where the phase wrote its own failure block that block is the report's
    // end, and the user is told its message.
    if (!A.Evenwicht) {
      if (Run.Rapport.Afgesloten)
        MeldenStop(Run, p);
      else
        SchrijvenStabiliteitMelding(Run, A.ZonderToestand);
      Gestopt = true;
      Gebruiker().AfdaVoortgangSluiten();
      return;
    }
    if (!A.KopGeschreven) {
      // The phase stands at the mean values: it found its equilibrium there.
      Stappen.SchrijvenResultatenFase(p, false);
      A.KopGeschreven = true;
      SchrijvenAfdaKop(Run);
    }
    // A mechanism the phase does not have is named with its reason, not
    // searched: bending reads the section modulus and yield stress of a
    // steel section, and the anchors' mechanism needs anchors.
    if (m == MechanismeBuiging && !Run.Invoer.Wand.DamwandGekozen) {
      A.GeenBeta = true;
      A.Reden = TGeenBeta::Diepwand;
    } else if (m == MechanismeAnkers && !A.Lijst.AnkersAanwezig) {
      A.GeenBeta = true;
      A.Reden = TGeenBeta::GeenAnkers;
    } else {
      // Every mechanism's Beta is its nearest failure, which the search
      // after the iteration finds from every axis; the iteration gives that
      // search a direction to start from. On the soil's plateau of
      // positive Z it wanders without settling, each linearisation a phase
      // calculation per stochast: a few give the direction as well as the
      // bound of linearisations does. Bending and the anchors converge in a
      // few where they converge at all.
      A.LinearisatieGrens = A.ZBijGemiddelden <= 0 ? MaxLinearisaties
                            : m == MechanismeGrond ? MaxLinearisatiesGrond
                                                   : MaxLinearisatiesZoeken;
      A.OntwerppuntBepalen(Run.Invoer.Kansinstellingen.AfbreekfoutBeta[m], Gestopt);
      if (Gestopt) return;
      // A mechanism that fails already at the mean values keeps the
      // iteration's (negative) Beta.
      if (A.ZBijGemiddelden > 0) {
        A.BezwijkpuntZoeken(Run.Invoer.Kansinstellingen.AfbreekfoutBeta[m], Gestopt);
        if (Gestopt) return;
      } else if (!A.GeenBeta) {
        A.BetaVanOntwerppunt();
      }
      // The run's input holds the design point last evaluated.
      if (!A.GeenBeta) A.GekromdPassief = GekromdPassiefPlaats(Run, p);
    }
    // A mechanism without a design point says why and leaves the others
    // their results: ending the whole analysis there would take from the
    // user the Beta of every mechanism, the converged ones included.
    if (A.GeenBeta) {
      ZonderBeta[m] = true;
      SchrijvenMechanismeZonderBeta(Run, A, Alle);
    } else {
      const double Pf = FaalKans(A.Beta);
      A.Faalkansen[m] = Pf;
      SchrijvenAfdaMechanisme(Run, Run.Opties, A, Pf, p);
    }
    ++m;
    if (!Alle || m > 3) break;
  }
  if (Alle) {
    // The largest probability among the mechanisms with a Beta; the lower
    // number wins a tie.
    int Kritiek = 0;
    for (int k = 1; k <= 3; ++k)
      if (!ZonderBeta[k] && (Kritiek == 0 || A.Faalkansen[k] > A.Faalkansen[Kritiek])) Kritiek = k;
    SchrijvenMeestKritiekMechanisme(Run, Kritiek, Kritiek > 0 ? A.Faalkansen[Kritiek] : 0, ZonderBeta);
  }
  SchrijvenAfdaEinde(Run, Run.Toestand.AantalEvaluatiesNietMogelijk);
  Afsluiten.Klaar = true;
  Invoer.Terugzetten();
  if (Run.Invoer.Rekenopties.GekniktMaaiveld) Run.Glijvlakken.Culmann = true;
}

}  // namespace

void AfdaBerekening(TRekenrun& Run, bool& Gestopt, TAfdaStappen& Stappen) {
  AfdaUitvoeren(Run, Gestopt, Stappen, [&Run, &Stappen](int Mechanisme, const TStochastenLijst& L) {
    return WandBetrouwbaarheidsFunctie(Run, Mechanisme, L, Stappen);
  });
}

void AfdaBerekening(TRekenrun& Run, bool& Gestopt, TBetrouwbaarheidsFunctie Functie) {
  TAfdaStappen zonderFase;
  AfdaUitvoeren(Run, Gestopt, zonderFase, std::move(Functie));
}

}  // namespace ormitra
