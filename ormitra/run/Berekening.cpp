#include "ormitra/run/Berekening.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/Verhang.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/ResultatenFase.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"

namespace ormitra {

void BouwfaseBerekenen(TRekenrun& Run, int FaseNr) {
  TRunFaseStappen Stappen(Run);
  BouwfaseBerekenen(Run, FaseNr, Stappen);
}

TBouwfaseRoutine BouwfaseBerekenenRoutine = &BouwfaseBerekenen;

namespace {


// A value that differs from zero; one that is not a number counts as
// different.
bool NietNul(double x) { return !(x == 0); }

int Fasen(const TRekeninvoer& Invoer) { return std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen); }

// Factor set of the loads on the wall and of the surcharge loads.
int SetWand(int a, int c) { return a == 1 && (c == 2 || c == 3) ? 2 : 1; }
int SetBoven(int a, int c) { return (a == 1 && (c == 2 || c == 3)) || a == 3 ? 2 : 1; }

// Items 1..count of a [phase, item] table of the run input: factor times the
// typed value (factor 1: the typed value itself).
template <class Tabel>
void Items(Tabel& live, const Tabel& bewaard, int i, int aantal, int max, double factor) {
  for (int j = 1; j <= std::min(aantal, max); ++j) live[i][j] = factor * bewaard[i][j];
}

// One value of the run input, only when it differs from zero there.
void Waarde(double& live, double bewaard, double factor) {
  if (NietNul(live)) live = factor * bewaard;
}

// The loads on the wall of phase i in the run input: factored (Set 1 or 2)
// or, with Set 0, as typed.
void WandbelastingZetten(TRekeninvoer& Invoer, int i, int set) {
  const TGetypteBelastingen& b = Invoer.GetypteBelastingen;
  const auto f = [set](const FaseFactor& t, int fase) { return set == 0 ? 1.0 : t[fase][set]; };
  Waarde(Invoer.NormaalkrachtWand.Kracht[i], b.NormaalkrachtWand.Kracht[i], f(Invoer.NormaalkrachtWand.Factor, i));
  Items(Invoer.HorizontaleKrachten.Grootte, b.HorizontaleKrachten.Grootte, i, Invoer.HorizontaleKrachten.Aantal[i],
        MaxHorizontaleKrachten, f(Invoer.HorizontaleKrachten.Factor, i));
  Items(Invoer.Momenten.Grootte, b.Momenten.Grootte, i, Invoer.Momenten.Aantal[i], MaxMomenten, f(Invoer.Momenten.Factor, i));
  Items(Invoer.WillekeurigeBelastingWand.Grootte, b.WillekeurigeBelastingWand.Grootte, i, Invoer.WillekeurigeBelastingWand.Aantal[i],
        MaxWandlastPunten, f(Invoer.WillekeurigeBelastingWand.Factor, i));
}

// The surcharge loads of phase i, likewise; the loads on a bent surface only
// when factored (every run starts from them as typed).
void BovenbelastingZetten(TRekeninvoer& Invoer, int i, int set) {
  const TGetypteBelastingen& getypt = Invoer.GetypteBelastingen;
  const TVlakkeBelastingen& b = getypt.VlakkeBelastingen;
  const auto f = [set](const FaseFactor& t, int fase) { return set == 0 ? 1.0 : t[fase][set]; };
  auto& g = Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
  Waarde(g.GrootteLinks[i], b.GelijkmatigeBelasting.GrootteLinks[i], f(g.FactorLinks, i));
  Waarde(g.GrootteRechts[i], b.GelijkmatigeBelasting.GrootteRechts[i], f(g.FactorRechts, i));
  auto& t = Invoer.VlakkeBelastingen.TrapeziumBelasting;
  if (NietNul(t.GrootteQ1Links[i]) || NietNul(t.GrootteQ2Links[i])) {
    t.GrootteQ1Links[i] = f(t.FactorLinks, i) * b.TrapeziumBelasting.GrootteQ1Links[i];
    t.GrootteQ2Links[i] = f(t.FactorLinks, i) * b.TrapeziumBelasting.GrootteQ2Links[i];
  }
  if (NietNul(t.GrootteQ1Rechts[i]) || NietNul(t.GrootteQ2Rechts[i])) {
    t.GrootteQ1Rechts[i] = f(t.FactorRechts, i) * b.TrapeziumBelasting.GrootteQ1Rechts[i];
    t.GrootteQ2Rechts[i] = f(t.FactorRechts, i) * b.TrapeziumBelasting.GrootteQ2Rechts[i];
  }
  for (auto [live, bewaard] : {std::pair{&Invoer.VlakkeBelastingen.Lijnlast, &b.Lijnlast}, std::pair{&Invoer.VlakkeBelastingen.Puntlast, &b.Puntlast}}) {
    Waarde(live->GrootteLinks[i], bewaard->GrootteLinks[i], f(live->FactorLinks, i));
    Waarde(live->GrootteRechts[i], bewaard->GrootteRechts[i], f(live->FactorRechts, i));
  }
  auto& w = Invoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  Items(w.GrootteLinks, b.WillekeurigeBovenbelasting.GrootteLinks, i, w.AantalLinks[i], MaxWillekeurigePunten,
        f(w.FactorLinks, i));
  Items(w.GrootteRechts, b.WillekeurigeBovenbelasting.GrootteRechts, i, w.AantalRechts[i], MaxWillekeurigePunten,
        f(w.FactorRechts, i));
  if (set == 0) return;
  auto& k = Invoer.GekniktMaaiveldLasten;
  Items(k.LijnGrootteLinks, getypt.GekniktMaaiveldLasten.LijnGrootteLinks, i, Invoer.GekniktMaaiveldLasten.AantalLijnlastenLinks[i], MaxStrooklasten,
        f(k.FactorLijnlastLinks, i));
  Items(k.BlokGrootteLinks, getypt.GekniktMaaiveldLasten.BlokGrootteLinks, i, Invoer.GekniktMaaiveldLasten.AantalBloklastenLinks[i], MaxStrooklasten,
        f(k.FactorBloklastLinks, i));
  Items(k.LijnGrootteRechts, getypt.GekniktMaaiveldLasten.LijnGrootteRechts, i, Invoer.GekniktMaaiveldLasten.AantalLijnlastenRechts[i], MaxStrooklasten,
        f(k.FactorLijnlastRechts, i));
  Items(k.BlokGrootteRechts, getypt.GekniktMaaiveldLasten.BlokGrootteRechts, i, Invoer.GekniktMaaiveldLasten.AantalBloklastenRechts[i], MaxStrooklasten,
        f(k.FactorBloklastRechts, i));
}

// ---------------------------------------------------------------------------
// The EN 1997 passes over the phases of one wall length.
class TEurocodePassen {
 public:
  TEurocodePassen(TRekenrun& Run, bool& stop) : Run_(Run), stop_(stop) {}

  // Returns false when the passes stopped early. An error thrown by a phase
  // leaves the pass state at rest, no pass without factors, as a run
  // outside the passes has it.
  bool Uitvoeren() {
    try {
      return Passen();
    } catch (...) {
      Run_.Pass.Toestand.PassZonderFactoren = false;
      throw;
    }
  }

 private:
  bool Passen() {
    auto& e = Run_.Invoer.EurocodeInstellingen;
    Run_.Toestand.MaximaLengteWissen();
    Run_.Toestand.KranzMislukt = false;
    Run_.Toestand.FaseRapporteren = true;
    Run_.Toestand.MetPartieleFactoren = false;
    Run_.Pass.Toestand.PassZonderFactoren = true;
    if (!Run_.Invoer.Wand.DamwandGekozen) InitialiserenGescheurd(Run_.Pass.Diepwand);
    BewarenPeilen(Run_.Invoer.Peilen, Run_.Invoer.AantalBouwfasen);
    const int n = Fasen(Run_.Invoer);
    for (int i = 1; i <= n; ++i) {
      Herstellen(i);
      LabdasFase(Run_, i, 0, 0, false, stop_, AardbevingsLabdas(Run_.Invoer, i));
      if (stop_ || !Fase(i)) return VroegStoppen();
    }
    const bool goed = e.AlleFasenMetFactoren ? AlleFasen() : FaseVoorFase();
    if (!goed) return VroegStoppen();
    HerstellenPeilen(Run_.Invoer.Peilen, Run_.Invoer.AantalBouwfasen);
    return true;
  }

  void Herstellen(int i) {
    WandbelastingZetten(Run_.Invoer, i, 0);
    BovenbelastingZetten(Run_.Invoer, i, 0);
  }
  void Toepassen(int i, int a, int c) {
    WandbelastingZetten(Run_.Invoer, i, SetWand(a, c));
    BovenbelastingZetten(Run_.Invoer, i, SetBoven(a, c));
  }

  // One phase inside a pass; false when it could not be computed.
  bool Fase(int i) {
    stop_ = false;
    Run_.Toestand.BouwfaseGeslaagd = true;
    EenBouwfaseDoorrekenen(Run_, i);
    return !Run_.FaseEinde.EindigtLengte();
  }

  int Combinaties() const { return AanwezigVoorspankracht(Run_) ? 3 : 2; }

  bool AlleFasen() {
    auto& e = Run_.Invoer.EurocodeInstellingen;
    ToepassenAfwijkingGeometrie(Run_.Invoer.Peilen, Run_.Invoer.AantalBouwfasen, Run_.Invoer.EurocodeInstellingen,
                                Run_.Invoer.Wand.BovenkantWandNAP, false);
    Run_.Pass.Toestand.PassZonderFactoren = false;
    Run_.Toestand.MetPartieleFactoren = true;
    Run_.Toestand.FaseRapporteren = true;
    const int n = Fasen(Run_.Invoer);
    if (e.OntwerpMethode == 1) {
      Run_.Pass.Toestand.LaatsteCombinatie = false;
      Run_.Pass.Toestand.AantalCombinaties = Combinaties();
      for (int j = 1; j <= Run_.Pass.Toestand.AantalCombinaties; ++j) {
        if (!Run_.Invoer.Wand.DamwandGekozen) InitialiserenGescheurd(Run_.Pass.Diepwand);
        Run_.Pass.Toestand.LaatsteCombinatie = false;
        Run_.Pass.Toestand.Combinatie = static_cast<std::uint8_t>(j);
        for (int i = 1; i <= n; ++i) {
          LabdasFase(Run_, i, 1, j, true, stop_, AardbevingsLabdas(Run_.Invoer, i));
          Toepassen(i, 1, j);
          if (stop_) return false;
          if (i == n && j == Run_.Pass.Toestand.AantalCombinaties) Run_.Pass.Toestand.LaatsteCombinatie = true;
          if (!Fase(i)) return false;
        }
      }
    } else if (e.OntwerpMethode == 2 || e.OntwerpMethode == 3) {
      if (!Run_.Invoer.Wand.DamwandGekozen) InitialiserenGescheurd(Run_.Pass.Diepwand);
      for (int i = 1; i <= n; ++i) {
        Herstellen(i);
        LabdasFase(Run_, i, 0, 0, true, stop_, AardbevingsLabdas(Run_.Invoer, i));
        Toepassen(i, e.OntwerpMethode, Run_.Pass.Toestand.Combinatie);
        if (stop_ || !Fase(i)) return false;
      }
    }
    return true;
  }

  // The runs of phase by phase that are not reported: the earlier phases
  // again and a phase's own run before its factored one hand their state on
  // as the service state, so they factor nothing, the water included.
  void ZonderFactoren() {
    Run_.Toestand.FaseRapporteren = false;
    Run_.Toestand.MetPartieleFactoren = false;
    Run_.Pass.Toestand.PassZonderFactoren = true;
  }
  void MetFactoren() {
    Run_.Pass.Toestand.PassZonderFactoren = false;
    Run_.Toestand.MetPartieleFactoren = true;
    Run_.Toestand.FaseRapporteren = true;
  }

  bool FaseVoorFase() {
    auto& e = Run_.Invoer.EurocodeInstellingen;
    const int n = Fasen(Run_.Invoer);
    const int a = e.OntwerpMethode;
    for (int k = 1; k <= n; ++k) {
      if (!Run_.Invoer.Wand.DamwandGekozen) InitialiserenGescheurd(Run_.Pass.Diepwand);
      Run_.Pass.Toestand.Stap = k;
      ZonderFactoren();
      for (int i = 1; i <= k - 1; ++i) {
        Herstellen(i);
        LabdasFase(Run_, i, 0, 0, false, stop_, false);
        if (stop_ || !Fase(i)) return false;
      }
      Herstellen(k);
      if (a == 1) {
        Run_.Pass.Toestand.AantalCombinaties = Combinaties();
        for (int j = 1; j <= Run_.Pass.Toestand.AantalCombinaties; ++j) {
          Run_.Pass.Toestand.Combinatie = static_cast<std::uint8_t>(j);
          LabdasFase(Run_, k, 1, j, false, stop_, AardbevingsLabdas(Run_.Invoer, k));
          if (stop_ || !Fase(k)) return false;
        }
        MetFactoren();
        Run_.Pass.Toestand.LaatsteCombinatie = false;
        for (int j = 1; j <= Run_.Pass.Toestand.AantalCombinaties; ++j) {
          Run_.Pass.Toestand.Combinatie = static_cast<std::uint8_t>(j);
          LabdasFase(Run_, k, 1, j, true, stop_, AardbevingsLabdas(Run_.Invoer, k));
          Toepassen(k, 1, j);
          if (stop_) return false;
          if (k == n && j == Run_.Pass.Toestand.AantalCombinaties) Run_.Pass.Toestand.LaatsteCombinatie = true;
          if (!Fase(k)) return false;
        }
      } else if (a == 2 || a == 3) {
        Run_.Pass.Toestand.Combinatie = 1;
        LabdasFase(Run_, k, 0, 0, false, stop_, AardbevingsLabdas(Run_.Invoer, k));
        if (stop_ || !Fase(k)) return false;
        MetFactoren();
        LabdasFase(Run_, k, a, 1, true, stop_, AardbevingsLabdas(Run_.Invoer, k));
        Toepassen(k, a, 1);
        if (stop_ || !Fase(k)) return false;
      }
    }
    return true;
  }

  // The passes of this length end: the levels saved before them go back.
  // The pass state is left at rest, no pass without factors, so that a
  // later run (classic or probabilistic) does not inherit the pass.
  bool VroegStoppen() {
    HerstellenPeilen(Run_.Invoer.Peilen, Run_.Invoer.AantalBouwfasen);
    Run_.Pass.Toestand.PassZonderFactoren = false;
    stop_ = true;
    return false;
  }

  TRekenrun& Run_;
  bool& stop_;
};

// The soil tables of one side as LabdasFase passes them: the soil record's,
// or the design tables for φ, δ, c and the unit weights.
TZijdeGegevens MetOntwerpTabellen(const TZijdeGegevens& Z, LAAG& droog, LAAG& nat, LAAG& phi, LAAG& da, LAAG& dp,
                                  LAAG& c) {
  return TZijdeGegevens{Z.Links,
                        Z.AantalLagen,
                        Z.LaagDiepte,
                        droog,
                        nat,
                        phi,
                        da,
                        dp,
                        c,
                        Z.LabdaActief,
                        Z.LabdaPassief,
                        Z.LabdaNeutraal,
                        Z.CohesieTermActief,
                        Z.CohesieTermPassief,
                        Z.VeerstijfheidBoven,
                        Z.VeerstijfheidOnder,
                        Z.LineaireRek,
                        Z.K1Boven,
                        Z.K1Onder,
                        Z.K2Boven,
                        Z.K2Onder,
                        Z.K3Boven,
                        Z.K3Onder,
                        Z.ExtraGrondspanningBoven,
                        Z.ExtraGrondspanningOnder,
                        Z.ExtraWaterspanningBoven,
                        Z.ExtraWaterspanningOnder,
                        Z.Schelpfactor1,
                        Z.Schelpfactor2,
                        Z.Schelpfactor3,
                        Z.OCR,
                        Z.MachtX,
                        Z.OCRAanwezig,
                        Z.Maaiveld,
                        Z.MaaiveldHelling,
                        Z.Grondwater,
                        Z.GrondwaterAfwijking,
                        Z.VolumegewichtWater,
                        Z.DynamischDoorlatend,
                        Z.HellingTeken};
}

// The report is closed after a coefficient error (its stop block closes it
// unless it was finished before); it counts as finished, so that no later
// writer of this run adds to it.
void SluitenRapportNaFout(TRekenrun& Run) {
  if (Run.Rapport.Uitvoer != nullptr && !Run.Rapport.Afgesloten) {
    try {
      Run.Rapport.Uitvoer->Sluiten();
    } catch (const std::exception&) {
      // A failing close loses nothing more than the failed run's report.
    }
  }
  Run.Rapport.Afgesloten = true;
}

// Classic coefficient step: program coefficients, or the cohesion terms of
// coefficients entered by the user; nothing on a bent surface (the Culmann
// coefficients are in place).
void KlassiekeCoefficientenStap(TRekenrun& Run, bool& Fout) {
  Fout = false;
  if ((Run.Invoer.Rekenopties.HellendeWandMaaiveld || Run.Invoer.Rekenopties.LabdasDoorProgramma) && !Run.Invoer.Rekenopties.GekniktMaaiveld) {
    std::string melding;
    LabdasAlleFasen(Run, Fout, &melding);
    if (Fout) StoppenMetMelding(Run, Run.Rapport.Fase, melding);
  } else if (!Run.Invoer.Rekenopties.GekniktMaaiveld) {
    CohesieTermenBerekenen(Run);
  }
}

void BouwfasenUitvoeren(TRekenrun& Run, bool& Stop) {
  Stop = false;
  Run.Toestand.BouwfaseGeslaagd = true;
  BouwfasenDoorrekenen(Run);
}

}  // namespace

// ---------------------------------------------------------------------------

void HerstellenWandbelasting(TRekenrun& Run, int Fase) { WandbelastingZetten(Run.Invoer, Fase, 0); }
void HerstellenBovenbelasting(TRekenrun& Run, int Fase) { BovenbelastingZetten(Run.Invoer, Fase, 0); }
void ToepassenFactorenWandbelasting(TRekenrun& Run, int Fase, int a, int c) { WandbelastingZetten(Run.Invoer, Fase, SetWand(a, c)); }
void ToepassenFactorenBovenbelasting(TRekenrun& Run, int Fase, int a, int c) { BovenbelastingZetten(Run.Invoer, Fase, SetBoven(a, c)); }

void BouwfaseStarten(TRekenrun& Run, int p) {
  Run.Rapport.Fase = p;
  Run.Knoop.VerticaleKrachtLinks = 0;
  Run.Knoop.VerticaleKrachtRechts = 0;
  VerhangFaseVoorbereiden(Run, p);
  if (BouwfaseBerekenenRoutine != nullptr) BouwfaseBerekenenRoutine(Run, p);
  // A phase whose state was not found leaves no results, as one that does
  // not stand; the result store notes it where its results would be, so
  // that the plots do not call it not stable, and notes the phase that
  // stopped, so that they call the phases after it not computed.
  int f = 1, c = 1;
  if (!Run.FaseEinde.Gestopt() || Run.Invoer.Rekenopties.ProbabilistischeBerekening || !ResultaatPlaats(Run.Invoer, Run.Pass.Toestand, f, c)) return;
  const int L = std::clamp(Run.Toestand.LengteVariant, 1, MaxLengten);
  if (Run.FaseEinde.ZonderToestand()) Run.Opslagen.FaseZonderToestand[f][c][L] = p;
  Run.Opslagen.FaseGestopt[f][c][L] = p;
}

void EenBouwfaseDoorrekenen(TRekenrun& Run, int p) {
  Run.Culmann.Geslaagd = true;
  Run.FaseEinde = {};
  BouwfaseStarten(Run, p);
}

void BouwfasenDoorrekenen(TRekenrun& Run) {
  Run.Culmann.Geslaagd = true;
  Run.FaseEinde = {};
  if (Run.Invoer.Rekenopties.GekniktMaaiveld && !Run.Invoer.Rekenopties.KlassiekeCoefficienten) {
    BouwfaseStarten(Run, std::clamp(Run.Toestand.FaseCulmann, 1, MaxBouwfasen));
  } else if (Run.Invoer.Rekenopties.ProbabilistischeBerekening) {
    BouwfaseStarten(Run, std::clamp(Run.Opties.FaseProbabilistisch, 1, MaxBouwfasen));
  } else {
    // A phase that does not stand ends the length: every later phase would
    // start from its failed state (after an impossible situation there is
    // not even a node model to compute them with). Its stop said so.
    for (int p = 1; p <= Fasen(Run.Invoer); ++p) {
      BouwfaseStarten(Run, p);
      if (Run.FaseEinde.EindigtLengte()) break;
    }
  }
}

void LabdasFase(TRekenrun& Run, int p, int a, int c, bool MetFactoren, bool& Stop, bool Aardbeving) {
  Stop = false;
  Run.Rapport.Fase = p;
  std::string melding;
  const int s = a == 1 && c == 2 ? 2 : 1;
  TOntwerpTabellen& o = Run.OntwerpTabellen;
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
    const TZijdeGegevens O =
        MetOntwerpTabellen(Z, o.Droog, o.Nat, o.Phi, o.DeltaActief, o.DeltaPassief, o.Cohesie);
    const bool links = zijde == Zijde::Links;
    const TPassFactoren& F = Run.Pass.Factoren;
    const GRONDFACTOR& fPhi = links ? F.FactorPhiLinks : F.FactorPhiRechts;
    const GRONDFACTOR& fC = links ? F.FactorCohesieLinks : F.FactorCohesieRechts;
    const GRONDFACTOR& fG = links ? F.FactorGewichtLinks : F.FactorGewichtRechts;
    const double theta = Z.HellingTeken * Run.Invoer.Wand.HellingWand;
    const int aantal = std::clamp(Z.AantalLagen[p], 0, MaxLaagRij);
    for (int l = 0; l <= aantal; ++l) {
      if (MetFactoren) {
        const double f = fPhi[p][l][s];
        const auto hoek = [f](double graden) {
          return std::atan(platform::Delen(std::tan(graden * GraadNaarRad), f)) * RadNaarGraad;
        };
        o.Phi[p][l] = hoek(Z.Phi[p][l]);
        o.DeltaActief[p][l] = hoek(Z.DeltaActief[p][l]);
        o.DeltaPassief[p][l] = hoek(Z.DeltaPassief[p][l]);
        o.Cohesie[p][l] = platform::Delen(Z.Cohesie[p][l], fC[p][l][s]);
        o.Droog[p][l] = platform::Delen(Z.GewichtDroog[p][l], fG[p][l][s]);
        o.Nat[p][l] = platform::Delen(Z.GewichtNat[p][l], fG[p][l][s]);
      }
      LabdasLaagInRun(Run, p, l, MetFactoren ? O : Z, Aardbeving, Stop, theta, melding, OverconsolidatieFactor(Z, p, l));
      if (Stop) {
        StoppenMetMelding(Run, p, melding);
        SluitenRapportNaFout(Run);
        return;
      }
    }
  }
}

void CohesieTermenBerekenen(TRekenrun& Run) {
  auto& g = Run.Grondlagen();
  for (bool links : {true, false}) {
    const FaseAantal& aantal = links ? g.AantalLagenLinks : g.AantalLagenRechts;
    const LAAG& c = links ? g.CohesieLinks : g.CohesieRechts;
    const LAAG& ka = links ? g.LabdaActiefLinks : g.LabdaActiefRechts;
    const LAAG& kp = links ? g.LabdaPassiefLinks : g.LabdaPassiefRechts;
    LAAG& ta = links ? Run.Grond().CohesieTermActiefLinks : Run.Grond().CohesieTermActiefRechts;
    LAAG& tp = links ? Run.Grond().CohesieTermPassiefLinks : Run.Grond().CohesieTermPassiefRechts;
    for (int p = 1; p <= Fasen(Run.Invoer); ++p)
      for (int l = 0; l <= std::clamp(aantal[p], 0, MaxLaagRij); ++l) {
        Run.Rapport.Fase = p;
        ta[p][l] = 2 * c[p][l] * platform::Wortel(ka[p][l]);
        tp[p][l] = 2 * c[p][l] * platform::Wortel(kp[p][l]);
      }
  }
}

void BerekeningEurocode(TRekenrun& Run, bool& Stop) {
  Stop = false;
  AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
  // The run's own state goes back also when a phase throws.
  const auto herstellen = [&] {
    Run.Toestand.MetPartieleFactoren = false;
    Run.Toestand.FaseRapporteren = true;
    Run.Pass.Toestand.PassZonderFactoren = false;
  };
  try {
    if (Run.Invoer.Wand.LengteKeuze == 1) {
      Run.Toestand.LengteVariant = 1;
      TEurocodePassen(Run, Stop).Uitvoeren();
    } else if (Run.Invoer.Wand.LengteKeuze == 2) {
      Run.Invoer.Wand.LengteWand = Run.Invoer.Wand.StartLengteWand;
      const int lengten = std::clamp(Run.Invoer.Wand.AantalLengten + 1, 1, MaxLengten);
      for (int k = 1; k <= lengten; ++k) {
        Run.Toestand.LengteVariant = k;
        bool stopLengte = false;
        TEurocodePassen(Run, stopLengte).Uitvoeren();
        Stop = Stop || stopLengte;
        // A series ends on an impossible input and once the report is closed
        // (a coefficient error closes it): what follows could not be reported.
        if (Run.FaseEinde.Onmogelijk() || Run.Rapport.Afgesloten) break;
        if (k < lengten) Run.Invoer.Wand.LengteWand = ReeksLengte(Run.Invoer.Wand, k + 1);
      }
    }
  } catch (...) {
    herstellen();
    throw;
  }
  herstellen();
}

void BerekeningKlassiek(TRekenrun& Run, bool& Stop) {
  Stop = false;
  // The EN 1997 Culmann run makes its own passes over its series and asks
  // for one phase (FaseCulmann) of the length it has set, with the wedge
  // coefficients in place. The pass, the levels and the series are that
  // run's: the pass without factors stays one (its block, its result slot,
  // a stop naming it), the levels stay depths for the phases still to come,
  // and the series stays a series, so that a stop names its length and the
  // report stays open for the next one.
  if (Run.Invoer.Rekenopties.GekniktMaaiveld && !Run.Invoer.Rekenopties.KlassiekeCoefficienten) {
    AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
    bool stop = false;
    BouwfasenUitvoeren(Run, stop);
    Stop = Run.FaseEinde.Gestopt();
    return;
  }
  // What an EN 1997 run leaves in the pass state must not act here.
  Run.Pass.Toestand.PassZonderFactoren = false;
  Run.Toestand.MetPartieleFactoren = false;
  Run.Toestand.FaseRapporteren = true;
  AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
  const auto stap = [&]() {
    bool fout = false;
    KlassiekeCoefficientenStap(Run, fout);
    if (fout) {
      // Phases computed with the coefficients of an earlier run would be
      // reported as results: the run stops here.
      SluitenRapportNaFout(Run);
      Stop = true;
    }
    return !fout;
  };
  if (Run.Invoer.Wand.LengteKeuze == 1) {
    if (!stap()) return;
    bool stop = false;
    BouwfasenUitvoeren(Run, stop);
    if (Run.FaseEinde.Gestopt()) Stop = true;
  } else if (Run.Invoer.Wand.LengteKeuze == 2) {
    // Each length of the series is the run's own: the wall as typed keeps
    // its length.
    Run.Invoer.Wand.LengteWand = Run.Invoer.Wand.StartLengteWand;
    const int lengten = std::clamp(Run.Invoer.Wand.AantalLengten + 1, 1, MaxLengten);
    for (int k = 1; k <= lengten; ++k) {
      Run.Toestand.LengteVariant = k;
      if (!stap()) break;
      bool stop = false;
      BouwfasenUitvoeren(Run, stop);
      if (Run.FaseEinde.Onmogelijk() || Run.Rapport.Afgesloten) break;
      if (k < lengten) Run.Invoer.Wand.LengteWand = ReeksLengte(Run.Invoer.Wand, k + 1);
    }
  }
}

}  // namespace ormitra
