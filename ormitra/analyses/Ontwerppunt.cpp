#include "ormitra/analyses/Ontwerppunt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ormitra/analyses/Faalvlakzoeker.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Buigwet.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/Rekeninvoerbewaring.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

void Voortgang(const std::string& regel) { platform::Haak().VoortgangRegel(regel); }

// The layer rows of phase p, left side first, with their coefficients
// computed again from the values just written, until Gevonden(Z, l, zijde,
// fout, W) says it has found the row it looks for: where the report names a
// row.
template <class F>
void LaagZoeken(TRekenrun& Run, const TRekenkader& K, int p, F&& Gevonden) {
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
    for (int l = 0; l <= std::clamp(Z.AantalLagen[p], 0, MaxLaagRij); ++l) {
      TLabdaWaarden W = LezenLabdas(Z, p, l);
      bool fout = false;
      std::string melding;
      BerekenenLabdasLaag(K, p, l, Z, Z.HellingTeken * Run.Invoer.Wand.HellingWand, OverconsolidatieFactor(Z, p, l), W,
                          fout, melding);
      if (Gevonden(Z, l, zijde, fout, W)) return;
    }
  }
}

// The first layer row of phase p whose earth-pressure coefficients cannot
// be computed with the values just written.
void CoefficientenFoutPlaats(TRekenrun& Run, int p, TZUitkomst& u) {
  LaagZoeken(Run, RekenkaderRun(Run), p, [&](const TZijdeGegevens& Z, int l, Zijde zijde, bool fout, const TLabdaWaarden&) {
    if (fout) u.CoefficientenFout = TCoefficientenFout{l, zijde, Z.Phi[p][l]};
    return fout;
  });
}

// The step of a stochast's derivative from x: Grootte times its spread. A
// spread far wider than the range the calculation takes, or than the wall a
// level acts on (a surface level of 250 km spread on a wall of 30 m), would
// put the step, and so the derivative, where the wall never is: the step is
// then that share of the range instead, and taken backward where forward
// would leave it.
double Differentiestap(const TStochast& s, double x, double Grootte) {
  double h = s.NormaalSpreiding == 0 ? Grootte : Grootte * s.NormaalSpreiding;
  const TDrager d = Bereik(s);
  const double breedte = std::min(d.Boven, s.TeenDiepte) - d.Onder;
  if (std::isfinite(breedte) && Grootte * breedte < h) h = Grootte * breedte;
  return d.Bevat(x) && !d.Bevat(x + h) && d.Bevat(x - h) ? -h : h;
}

}  // namespace

std::optional<TGekromdPassief> GekromdPassiefPlaats(TRekenrun& Run, int p) {
  std::optional<TGekromdPassief> Plaats;
  // Only where the program computes the coefficients by the closed forms.
  const TRekenopties& o = Run.Invoer.Rekenopties;
  if (o.GekniktMaaiveld || !(o.HellendeWandMaaiveld || o.LabdasDoorProgramma)) return Plaats;
  TRekenkader K = RekenkaderRun(Run);
  K.GekromdVoorbijRecht = true;
  LaagZoeken(Run, K, p, [&](const TZijdeGegevens& Z, int l, Zijde zijde, bool fout, const TLabdaWaarden& W) {
    if (fout || !W.KpGekromd) return false;
    Plaats = TGekromdPassief{l, zijde, Z.Phi[p][l], Z.DeltaPassief[p][l], W.Kp};
    return true;
  });
  return Plaats;
}

int TAfdaAnalyse::EvaluatiesNietMogelijk() const {
  return Run_ != nullptr ? Run_->Toestand.AantalEvaluatiesNietMogelijk : 0;
}

void TAfdaAnalyse::MechanismeBeginnen(int m) {
  Mechanisme = m;
  ZWaarde = ZBasis = Beta = VorigeBeta = SigmaZ = 0;
  Weerstand = Belasting = 0;
  Evenwicht = true;
  ZonderToestand = false;
  Waarom = TZonderToestand::Geen;
  EersteLinearisatie = true;
  GeenBeta = false;
  Reden = TGeenBeta::Geen;
  Bezig = TBezig::ZBuiten;
  DeltaBeta = 0;
  CoefficientenFout.reset();
  RichtingBekend = false;
  NaasteBezwijkpunt = false;
  GekromdPassief.reset();
  Linearisaties = 0;
  OpGrens.Vullen(false);
  BeginToestand.reset();
  VorigeToestand.reset();
  Lijst.AantalEvaluaties = 0;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    TStochast& s = Lijst.Stochast[k];
    s.NormaalGemiddelde = s.Gemiddelde;
    s.NormaalSpreiding = s.Spreiding;
    s.OntwerpWaarde = s.VorigeWaarde = s.Gemiddelde;
    s.Alfa = s.Afgeleide = 0;
  }
}

bool TAfdaAnalyse::Overslaan(int k) const {
  switch (Lijst.Stochast[k].Soort) {
    case StochastSoort::WandModulus:
    case StochastSoort::WandVloeispanning:
      return Mechanisme != MechanismeBuiging;
    case StochastSoort::AnkerCapaciteit:
      return Mechanisme != MechanismeAnkers;
    default:
      return false;
  }
}

void TAfdaAnalyse::Evalueren(bool& Gestopt) {
  ++Lijst.AantalEvaluaties;
  ++TotaalEvaluaties;
  // Each point is computed as the run of a project holding its values
  // computes the phase. The node model is that run's: the levels of the
  // point (its surface and water levels) are nodes of it, so it is made
  // again wherever they differ from those it was made for.
  // The phase at the mean values starts from the unloaded wall, as a run's
  // phase does. Every other point starts from the state found at the means
  // or from that of the last point that found equilibrium, whichever lies
  // nearer it in standard normal space: where the wall's laws leave the
  // phase one state, that state is where the passes settle wherever they
  // begin, and a near start leaves them little to do (on a wall with a very
  // stiff spring the passes from the means' state take six times as many
  // passes as from the neighbour's). Where the state hangs on the way the
  // wall is loaded (the moment of a normal force on the displaced wall, a
  // diaphragm wall cracking by its sections' diagrams), and wherever a near
  // start ends without a state, the point starts from the unloaded wall
  // as that run does, and that start's state, verdict and stop are the
  // point's.
  // Away from the means such a phase is computed first with its anchors not
  // yielding. Below its yield force an anchor's law is that spring, so a
  // state in which no anchor reaches its yield stretch is the state of the
  // law with the yield too, the run's; only where one does is the phase
  // computed again with the anchors yielding, from the state found. Where
  // the soil is very stiff the passes with the yield take a third as long
  // from there as from the point before (the reliability example with
  // every spring at 1e9).
  std::vector<double> Punt(Lijst.AantalStochasten + 1, 0.0);
  std::vector<double> Peilen;
  double NaarGemiddelden = 0, NaarVorig = 0;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    const TStochast& s = Lijst.Stochast[k];
    Punt[k] = StandaardNormaleWaarde(s, s.OntwerpWaarde);
    if (BeginToestand) NaarGemiddelden += (Punt[k] - BeginPunt[k]) * (Punt[k] - BeginPunt[k]);
    if (VorigeToestand) NaarVorig += (Punt[k] - VorigPunt[k]) * (Punt[k] - VorigPunt[k]);
    if (s.Soort == StochastSoort::Maaiveld || s.Soort == StochastSoort::Grondwater) Peilen.push_back(s.OntwerpWaarde);
  }
  // The start: the unloaded wall where none is given.
  const TKnoopToestand* start = nullptr;
  bool eerstZonderVloei = false;
  if (Run_ != nullptr) {
    if (Peilen != IndelingPeilen) Run_->Toestand.MootIndelingOpnieuw = true;
    IndelingPeilen = std::move(Peilen);
    const TRekeninvoer& I = Run_->Invoer;
    const bool padAfhankelijk = NormaalkrachtOpVerplaatsteWand(I, Fase) || DamwandNormaalkracht(I, Fase) || BuigingAlsWet(I, Run_->Stijfheidswet);
    if (!BijGemiddelden && BeginToestand && !padAfhankelijk) start = VorigeToestand && NaarVorig < NaarGemiddelden ? &*VorigeToestand : &*BeginToestand;
    eerstZonderVloei = !BijGemiddelden && !padAfhankelijk && !Run_->Toestand.AnkersZonderVloei;
  }
  const auto beginnen = [&](const TKnoopToestand* Start) {
    if (Run_ == nullptr) return;
    if (Start != nullptr)
      Run_->Knoop.Knopen = *Start;
    else
      Nullen(Run_->Knoop.Knopen.VerplaatsingMoot);
  };
  // A phase the analysis computes again: the attempt before it is not
  // counted among the points that could not be made.
  const auto opnieuw = [&](const TZUitkomst& u) {
    if (!u.Evenwicht) --Run_->Toestand.AantalEvaluatiesNietMogelijk;
  };
  TZUitkomst u;
  {
    // Away from the mean values a phase without equilibrium is a point the
    // search meets on its way, not the end of the calculation: the phase's
    // failure block (and the end of the report that comes with it) is held
    // back, and the report counts such points. At the mean values the phase
    // is the user's own, and its failure ends the analysis as it ends a
    // calculation.
    // Away from them a passive side whose straight slip plane has no
    // coefficient (its angles reach 90 degrees) is stronger than where it
    // has one, not failing: it takes the curved plane's coefficient there.
    bool zonderRun = false, zonderRunGekromd = false;
    bool& Stil = Run_ != nullptr ? Run_->Rapport.Stil : zonderRun;
    bool& Gekromd = Run_ != nullptr ? Run_->Toestand.GekromdVoorbijRecht : zonderRunGekromd;
    struct TTerug {
      bool& s;
      bool w;
      ~TTerug() { s = w; }
    } terug{Stil, Stil}, terugGekromd{Gekromd, Gekromd};
    Stil = Gekromd = !BijGemiddelden;
    bool klaar = false;
    std::optional<TKnoopToestand> zonderVloeiToestand;
    if (eerstZonderVloei) {
      bool& zonderVloei = Run_->Toestand.AnkersZonderVloei;
      {
        const TTerug terugVloei{zonderVloei, zonderVloei};
        zonderVloei = true;
        beginnen(start);
        u = Functie(Mechanisme, Lijst);
      }
      // Coefficients that cannot be computed stop the point before its
      // phase, whatever its anchors.
      klaar = u.Gestopt || (u.Evenwicht && !Run_->Krachten.AnkerVoorbijVloei);
      if (!klaar) opnieuw(u);
      // The state found is near the one with the anchor at its yield force.
      if (!klaar && u.Evenwicht) {
        zonderVloeiToestand = Run_->Knoop.Knopen;
        start = &*zonderVloeiToestand;
      }
    }
    if (!klaar) {
      beginnen(start);
      u = Functie(Mechanisme, Lijst);
      if (start != nullptr && !u.Gestopt && u.ZonderToestand) {
        opnieuw(u);
        beginnen(nullptr);
        u = Functie(Mechanisme, Lijst);
      }
    }
    // A phase that stops away from the means words its stop as the run of
    // its values would, silently: no later message of the run repeats it.
    if (!BijGemiddelden && Run_ != nullptr) Run_->Rapport.StopMelding.clear();
  }
  // Away from the mean values, coefficients that cannot be computed (the
  // ground's friction angle drawn below the slope of its surface, or down
  // to 0) mean the ground itself fails there: a point without equilibrium,
  // which the iteration steps back from and the soil's search counts as
  // failure. Ending the analysis there would leave a safe mechanism without
  // a result. At the mean values it ends as before.
  ZonderToestand = false;
  Waarom = TZonderToestand::Geen;
  if (u.Gestopt && u.CoefficientenFout && !BijGemiddelden) {
    Evenwicht = false;
    CoefficientenFout = u.CoefficientenFout;
    if (Run_ != nullptr) ++Run_->Toestand.AantalEvaluatiesNietMogelijk;
    return;
  }
  Gestopt = u.Gestopt;
  if (Gestopt) return;
  if (Run_ && BijGemiddelden && u.Evenwicht) {
    BeginToestand = Run_->Knoop.Knopen;
    BeginPunt = Punt;
  }
  if (u.Evenwicht && !BijGemiddelden && BeginToestand) {
    VorigeToestand = Run_->Knoop.Knopen;
    VorigPunt = std::move(Punt);
  }
  Weerstand = u.R;
  Belasting = u.S;
  ZWaarde = u.R - u.S;
  Evenwicht = u.Evenwicht;
  // A point where the phase can stand but its state was not found has no Z:
  // the iteration steps back from it as from a point without equilibrium
  // (it skips it), and the soil's search takes it for a point that does not
  // fail (GrondBezwijkpuntZoeken). Either way it is not a failure point.
  // Each point without a state is counted by its reason, as the run of a
  // project holding its values would name it.
  ZonderToestand = u.ZonderToestand;
  if (ZonderToestand) Waarom = u.Waarom == TZonderToestand::Geen ? TZonderToestand::GeenMethode : u.Waarom;
  if (ZonderToestand && Run_ != nullptr) ++Run_->Toestand.AantalZonderToestand(Waarom);
  if (!Evenwicht) CoefficientenFout.reset();
}

void TAfdaAnalyse::EvaluerenBijGemiddelden(double Procent, bool& Gestopt) {
  BijGemiddelden = true;
  Evalueren(Gestopt);
  BijGemiddelden = false;
  if (Gestopt) return;
  ZBijGemiddelden = ZWaarde;
  double& Fout = AfbreekfoutZAbsoluut[Mechanisme];
  Fout = Procent * 0.01 * std::fabs(ZWaarde);
  // Z exactly 0 at the means would leave no tolerance that |Z| can meet:
  // take the percentage of R and S instead.
  if (Fout == 0) Fout = Procent * 0.01 * std::max(std::fabs(Weerstand), std::fabs(Belasting));
}

void TAfdaAnalyse::AfgeleidenBepalen(bool& Gestopt) {
  const int n = Lijst.AantalStochasten;
  for (;;) {
    if (++Linearisaties > LinearisatieGrens) {
      GeenBeta = true;
      Reden = Bezig != TBezig::ZonderEvenwicht ? TGeenBeta::IteratieGrens
              : CoefficientenFout              ? TGeenBeta::Coefficienten
              : ZonderToestand                 ? TGeenBeta::GeenToestand
                                               : TGeenBeta::GeenEvenwicht;
      return;
    }
    SigmaZ = 1;
    Evalueren(Gestopt);
    if (Gestopt) return;
    // Without equilibrium the design point moves halfway back to the
    // previous one, a bounded number of times.
    for (int h = 0; !Evenwicht && h < MaxHalveringen; ++h) {
      for (int k = 1; k <= n; ++k) {
        TStochast& s = Lijst.Stochast[k];
        s.OntwerpWaarde = (s.OntwerpWaarde + s.VorigeWaarde) * 0.5;
      }
      Evalueren(Gestopt);
      if (Gestopt) return;
    }
    if (!Evenwicht) Bezig = TBezig::ZonderEvenwicht;
    ZBasis = ZWaarde;
    for (int k = 1; k <= n; ++k) {
      TStochast& s = Lijst.Stochast[k];
      if (OpGrens[k]) s.Afgeleide = 0;
      if (Overslaan(k) || OpGrens[k]) continue;
      if (Run_->Invoer.Kansinstellingen.DifferentieGrootteAlfa < 1e-8) Run_->Invoer.Kansinstellingen.DifferentieGrootteAlfa = 0.05;
      const double x = s.OntwerpWaarde;
      const double h = Differentiestap(s, x, Run_->Invoer.Kansinstellingen.DifferentieGrootteAlfa);
      s.OntwerpWaarde = x + h;
      Evalueren(Gestopt);
      if (!Gestopt && Evenwicht) {
        s.Afgeleide = (ZWaarde - ZBasis) / h;
      } else if (!Gestopt) {
        // The forward step left equilibrium: take the step backward.
        s.OntwerpWaarde = x - h;
        Evalueren(Gestopt);
        s.Afgeleide = (ZBasis - ZWaarde) / h;
      }
      s.OntwerpWaarde = x;
      if (Gestopt) return;
      {
        TAfdaVoortgang v;
        v.StochastNaam = std::string(s.Naam);
        v.AantalEvaluaties = Lijst.AantalEvaluaties;
        v.Weerstand = FormatFloat(FormaatWetenschappelijk7, Weerstand);
        v.Belasting = FormatFloat(FormaatWetenschappelijk7, Belasting);
        v.Z = FormatFloat(FormaatWetenschappelijk7, Weerstand - Belasting);
        v.Mechanisme = Tekst(958) + Tekst(954 + Mechanisme);
        v.Methode = Tekst(EersteLinearisatie ? 959 : 960);
        v.TotaalEvaluaties = TotaalEvaluaties;
        v.EvaluatiesNietMogelijk = EvaluatiesNietMogelijk();
        Gebruiker().AfdaVoortgang(v);
      }
    }
    double Kwadraten = 0, s = 0;
    for (int k = 1; k <= n; ++k) {
      TStochast& t = Lijst.Stochast[k];
      t.Alfa = t.Afgeleide * t.NormaalSpreiding;
      Kwadraten += t.Alfa * t.Alfa;
      s += t.Afgeleide * (t.NormaalGemiddelde - t.OntwerpWaarde);
    }
    SigmaZ = std::sqrt(Kwadraten);
    if (SigmaZ > 0 && Evenwicht) {
      Beta = (ZBasis + s) / SigmaZ;
      for (int k = 1; k <= n; ++k) {
        TStochast& t = Lijst.Stochast[k];
        t.Alfa /= SigmaZ;
        Richting[k] = {t.Alfa, t.NormaalGemiddelde, t.NormaalSpreiding};
      }
      RichtingBekend = true;
      return;
    }
    if (Evenwicht) {
      // No stochast moves Z: another linearisation at the same point would
      // find the same.
      GeenBeta = true;
      Reden = TGeenBeta::GeenInvloed;
      return;
    }
  }
}

bool TAfdaAnalyse::StapBinnenDragers() {
  // A bounded variable evaluated at or beyond the end of its support gets an
  // equivalent normal variable of almost no spread there: the iteration
  // would stay at that point, far from the design point. The whole step is
  // shortened instead, keeping its direction, to halfway between the
  // previous point and the nearest bound it would cross.
  //
  // A bound of the physical range inside the support (a level at the top of
  // the wall, a unit weight at 0) is a limit of what the calculation takes,
  // not of the distribution: a design point beyond it is one the input
  // check refuses. Halving towards it would approach it for ever; the
  // stochast is held at that bound instead, and the iteration goes on in
  // the others.
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    TStochast& s = Lijst.Stochast[k];
    if (OpGrens[k]) {
      s.OntwerpWaarde = GrensWaarde[k];
      continue;
    }
    const TDrager d = Bereik(s), Steun = Drager(s);
    if (s.OntwerpWaarde <= d.Onder && d.Onder > Steun.Onder && s.VorigeWaarde >= d.Onder) {
      GrensWaarde[k] = GrensWaardeBereik(s, true);
    } else if (s.OntwerpWaarde >= d.Boven && d.Boven < Steun.Boven && s.VorigeWaarde <= d.Boven) {
      GrensWaarde[k] = GrensWaardeBereik(s, false);
    } else {
      continue;
    }
    OpGrens[k] = true;
    s.OntwerpWaarde = GrensWaarde[k];
  }
  double Deel = 1;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    const TStochast& s = Lijst.Stochast[k];
    const TDrager d = Bereik(s);
    // A start outside the support (the mean of a truncated variable beyond
    // its bound) gives no direction to shorten towards.
    if (OpGrens[k] || d.Bevat(s.OntwerpWaarde) || !d.Bevat(s.VorigeWaarde)) continue;
    const double Grens = s.OntwerpWaarde >= d.Boven ? d.Boven : d.Onder;
    Deel = std::min(Deel, 0.5 * (Grens - s.VorigeWaarde) / (s.OntwerpWaarde - s.VorigeWaarde));
  }
  if (Deel == 1) return false;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    TStochast& s = Lijst.Stochast[k];
    if (!OpGrens[k]) s.OntwerpWaarde = s.VorigeWaarde + Deel * (s.OntwerpWaarde - s.VorigeWaarde);
  }
  return true;
}

void TAfdaAnalyse::UWaarden(bool Vorig, double& Kwadraat, double& Afstand) const {
  // The sum of u^2 at the chosen point, and the squared distance in u to
  // the previous point.
  Kwadraat = Afstand = 0;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    const TStochast& s = Lijst.Stochast[k];
    const double u = StandaardNormaleWaarde(s, Vorig ? s.VorigeWaarde : s.OntwerpWaarde);
    const double d = u - StandaardNormaleWaarde(s, s.VorigeWaarde);
    Kwadraat += u * u;
    Afstand += d * d;
  }
}

bool TAfdaAnalyse::StapBeoordelen(double AfbreekfoutBeta, bool& Gestopt) {
  // Where the transform to standard normal space is strongly curved (a
  // bounded variable near the end of its support) the full step can jump
  // past the design point and back again for ever. A step is taken whole
  // only when it does not raise the merit 1/2 |u|^2 + c |Z| (u the standard
  // normal values of the stochasts, c large enough to make the step a
  // descent direction); otherwise it is halved. A step shorter in u than
  // the break-off error of Beta is taken as it is: there the merit differs
  // by no more than the noise of Z. A point without equilibrium is left to
  // the linearisation.
  //
  // Without a bounded stochast the transform has no such curvature, and the
  // full steps reach a strongly non-linear Z of the wall in fewer
  // linearisations than halved ones: those steps are left as they are. The
  // lognormal distribution, bounded at 0 only, is a normal one in ln x and
  // needs no halving either; its soil properties keep their full steps.
  bool Begrensd = false;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    if (Lijst.Stochast[k].Verdeling == VerdelingLognormaalCode) continue;
    const TDrager d = Drager(Lijst.Stochast[k]);
    Begrensd = Begrensd || std::isfinite(d.Onder) || std::isfinite(d.Boven);
  }
  if (!Begrensd || !Evenwicht || !(SigmaZ > 0)) return false;
  double Vorig = 0, Nul = 0;
  UWaarden(true, Vorig, Nul);
  if (!std::isfinite(Vorig)) return false;
  const double c = 2 * std::max(std::sqrt(Vorig), std::fabs(Beta)) / SigmaZ;
  const double Grens = 0.5 * Vorig + c * std::fabs(ZBasis);
  bool Ingekort = false;
  for (int h = 0; h < MaxStapHalveringen; ++h) {
    double Kwadraat = 0, Afstand = 0;
    UWaarden(false, Kwadraat, Afstand);
    const double m = 0.5 * Kwadraat + c * std::fabs(ZWaarde);
    if (!std::isfinite(m) || m <= Grens || std::sqrt(Afstand) < AfbreekfoutBeta) break;
    for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
      TStochast& s = Lijst.Stochast[k];
      s.OntwerpWaarde = 0.5 * (s.OntwerpWaarde + s.VorigeWaarde);
    }
    Ingekort = true;
    Evalueren(Gestopt);
    if (Gestopt || !Evenwicht) break;
  }
  return Ingekort;
}

void TAfdaAnalyse::OntwerppuntBepalen(double AfbreekfoutBeta, bool& Gestopt) {
  const int n = Lijst.AantalStochasten;
  EersteLinearisatie = true;
  for (;;) {
    VerdelingFout = VerdelingenTransformeren(Lijst, Gestopt);
    if (Gestopt) return;
    for (;;) {
      AfgeleidenBepalen(Gestopt);
      if (Gestopt || GeenBeta) return;
      for (int k = 1; k <= n; ++k) {
        TStochast& s = Lijst.Stochast[k];
        s.VorigeWaarde = s.OntwerpWaarde;
        s.OntwerpWaarde = WaardeInBereik(s, s.NormaalGemiddelde - s.Alfa * Beta * s.NormaalSpreiding);
      }
      bool Ingekort = StapBinnenDragers();
      Evalueren(Gestopt);
      if (Gestopt) return;
      Ingekort = StapBeoordelen(AfbreekfoutBeta, Gestopt) || Ingekort;
      if (Gestopt) return;
      EersteLinearisatie = false;
      Bezig = !Evenwicht ? TBezig::ZonderEvenwicht : TBezig::ZBuiten;
      Voortgang("R= " + ReeelNaarTekst(Weerstand) + "  S= " + ReeelNaarTekst(Belasting));
      if (Ingekort) {
        // The equivalent normal variables belong to the point the step
        // started from; at the new point they are taken afresh before the
        // next linearisation.
        VerdelingFout = VerdelingenTransformeren(Lijst, Gestopt);
        if (Gestopt) return;
        continue;
      }
      // A point without equilibrium has no meaningful Z: linearise again.
      if (Evenwicht && std::fabs(ZWaarde) < AfbreekfoutZAbsoluut[Mechanisme]) break;
    }
    DeltaBeta = VorigeBeta - Beta;
    VorigeBeta = Beta;
    Bezig = TBezig::BetaBuiten;
    Voortgang("Rb " + FormaterenGetal(Weerstand, 13, 13, 9) + "  Sb " + FormaterenGetal(Belasting, 13, 13, 9));
    Voortgang(Tekst(985) + FormaterenGetal(DeltaBeta, 13, 13, 9) + " Beta= " + FormaterenGetal(Beta, 13, 13, 9));
    if (std::fabs(DeltaBeta) < AfbreekfoutBeta) return;
  }
}

void TAfdaAnalyse::PuntBij(const std::vector<double>& v) {
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    TStochast& s = Lijst.Stochast[k];
    s.OntwerpWaarde = WaardeInBereik(s, PuntInDrager(s, WaardeBijStandaardNormaal(s, -v[k])));
  }
}

void TAfdaAnalyse::BetaVanOntwerppunt() {
  // The iteration's Beta is the distance to its last linearisation, which
  // equals that of its design point only where the step was taken whole and
  // the transforms did not change along it. What is printed is the design
  // point, so Beta is its distance, and the direction its own.
  double Som = 0;
  std::vector<double> u(Lijst.AantalStochasten + 1, 0.0);
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    const TStochast& s = Lijst.Stochast[k];
    u[k] = StandaardNormaleWaarde(s, s.OntwerpWaarde);
    Som += u[k] * u[k];
  }
  if (!std::isfinite(Som) || !(Som > 0)) return;
  Beta = std::copysign(std::sqrt(Som), Beta);
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) Lijst.Stochast[k].Alfa = -u[k] / Beta;
}

void TAfdaAnalyse::BezwijkpuntZoeken(double AfbreekfoutBeta, bool& Gestopt) {
  // Z = R - S of the soil stays positive up to the point where the phase
  // loses equilibrium: the largest passive force keeps the share of the
  // nodes that move away from the soil. The iteration settles anywhere on
  // that plateau, so its design point says little, and its direction
  // wanders with stochasts that hardly matter. A phase that finds no
  // equilibrium is the rupture of the soil itself, and so is a slope its
  // ground no longer stands at, or a friction angle down to 0: the soil
  // fails where Z <= 0 or where any of these happens. Beta is the distance
  // from the origin of the standard normal space (the medians) to the
  // nearest such point, measured with each stochast's own transform
  // u = Phi^-1(F(x)): the equivalent normal variables of a linearisation
  // hold only at their own point, and far from it they put a lognormal
  // failure point nearer than it is. The search's coordinates are -u, so
  // that a positive one lowers the value as the iteration's direction does.
  //
  // Bending and the anchors fail where Z <= 0, which changes smoothly with
  // the stochasts. Their iteration settles where its linearisations and
  // break-off errors let it, and its direction may miss a nearer part of
  // the face (a stochast whose share grows away from the design point): the
  // same search finds their nearest failure. A point without equilibrium
  // is the soil's failure, not theirs: it stands there without a Z.
  //
  // Where no stochast moved Z at the means the iteration gave no direction,
  // but that says nothing of the points farther out (the soil of a wall on
  // very stiff springs does not feel a friction angle at the means, yet its
  // coefficients are gone where that angle reaches the slope): every axis
  // is searched all the same, in both senses.
  const int n = Lijst.AantalStochasten;
  constexpr double MaxAfstand = MaxZoekAfstand;
  const bool Grond = Mechanisme == MechanismeGrond;
  const double Fout = AfbreekfoutBeta > 0 ? AfbreekfoutBeta : 0.01;
  using TPunt = TFaalvlakZoeker::TPunt;
  // The search's coordinates 0..n-1 as the stochasts' values 1..n.
  const auto Waarden = [](const TPunt& u) {
    std::vector<double> v(u.size() + 1, 0.0);
    std::copy(u.begin(), u.end(), v.begin() + 1);
    return v;
  };
  bool Stop = false;
  // The failure points are found four times finer than Beta's break-off
  // error, so that the Beta printed lies within that error of the nearest
  // failure point and not only of the one the last halving happened to hit.
  TFaalvlakZoeker Zoeker(
      n,
      [&](const TPunt& u) -> TFaalvlakZoeker::TOordeel {
        if (Stop) return {true, 0};
        PuntBij(Waarden(u));
        Evalueren(Gestopt);
        Stop = Gestopt;
        // A phase that can stand but whose state was not found is no
        // failure of the soil: an equilibrium within its limits exists, and
        // every such state mobilises no more than the passive force, so Z
        // is not negative there. It stands without a value, so no crossing
        // of Z is interpolated through it. Counting it a failure would lower
        // Beta by a phase that stands.
        if (!Gestopt && ZonderToestand) return {false, std::nan("")};
        if (Gestopt || !Evenwicht) return {Gestopt || Grond, std::nan("")};
        return {ZWaarde <= 0, ZWaarde};
      },
      Fout / 4, MaxAfstand);
  // A point whose Z is 0 within its break-off error lies on the limit.
  Zoeker.NulMarge = AfbreekfoutZAbsoluut[Mechanisme];
  Zoeker.Glad = !Grond;
  TPunt Start(n, 0.0);
  for (int k = 1; k <= n; ++k) {
    const TRichting& r = Richting[k];
    const TStochast& s = Lijst.Stochast[k];
    // Without a direction, the spread the means were taken with.
    Zoeker.Vast[k - 1] = Overslaan(k) || !((RichtingBekend ? r.Spreiding : s.NormaalSpreiding) > 0);
    if (Zoeker.Vast[k - 1]) continue;
    // The iteration's own design point, where its linearisation put it,
    // in the true standard normal space; far out along its direction where
    // it has no distance. Without a direction the search starts from the
    // axes alone.
    const double v = !RichtingBekend ? 0.0
                     : Beta > 0      ? -StandaardNormaleWaarde(s, PuntInDrager(s, r.Gemiddelde - Beta * r.Alfa * r.Spreiding))
                                     : MaxAfstand * r.Alfa;
    Start[k - 1] = std::isfinite(v) ? v : 0.0;
    // A stochast stays within its physical range where that is narrower
    // than its support (the transform keeps it within the support): the
    // bounds of -u. A sliver inside, so that a size positive by nature is
    // never written as 0.
    const TDrager d = Bereik(s), Steun = Drager(s);
    constexpr double Binnen = 1 - 1e-9;
    if (d.Onder > Steun.Onder) {
      const double uOnder = -StandaardNormaleWaarde(s, d.Onder);
      if (std::isfinite(uOnder)) Zoeker.Boven[k - 1] = std::max(0.0, Binnen * uOnder);
    }
    if (d.Boven < Steun.Boven) {
      const double uBoven = -StandaardNormaleWaarde(s, d.Boven);
      if (std::isfinite(uBoven)) Zoeker.Onder[k - 1] = std::min(0.0, Binnen * uBoven);
    }
  }
  const TFaalvlakZoeker::TUitkomst Punt = Zoeker.Zoeken(Start);
  if (Stop) return;
  if (!Punt.Gevonden) {
    GeenBeta = true;
    // No stochast changes Z only where none did anywhere the search looked.
    Reden = RichtingBekend || Zoeker.Invloed() ? TGeenBeta::GeenBezwijken : TGeenBeta::GeenInvloed;
    Beta = MaxAfstand;
    return;
  }
  // The report's tables show the direction the failure point lies along,
  // and the design point printed is that point itself, evaluated once more
  // so that what the report says of it is its own.
  TPunt u(n);
  for (int k = 1; k <= n; ++k) {
    Richting[k].Alfa = Punt.Richting[k - 1];
    Lijst.Stochast[k].Alfa = Punt.Richting[k - 1];
    u[k - 1] = Punt.Afstand * Punt.Richting[k - 1];
  }
  PuntBij(Waarden(u));
  Evalueren(Gestopt);
  if (Gestopt) return;
  Beta = Punt.Afstand;
  GeenBeta = false;
  Reden = TGeenBeta::Geen;
  NaasteBezwijkpunt = true;
}

void TAfdaStappen::FaseDoorrekenen(int, bool&) { throw std::logic_error("the phase calculation is not installed"); }
double TAfdaStappen::SomAnkerkrachten(int) { throw std::logic_error("the anchor forces are not installed"); }

TAfdaAnalyse& AfdaAnalyse(TRekenrun& Run) {
  if (!Run.Afda) Run.Afda = std::make_shared<TAfdaAnalyse>();
  return *Run.Afda;
}

TZUitkomst WandBetrouwbaarheidsFunctie(TRekenrun& Run, int Mechanisme, const TStochastenLijst& L, TAfdaStappen& Stappen) {
  const TKnoopstaat& K = Run.Knoop;
  TZUitkomst u;
  // Each point is an evaluation of its own: the phase clears it where it
  // finds no equilibrium.
  Run.Toestand.EvenwichtGevonden = true;
  const int p = Run.Opties.FaseProbabilistisch;
  TWandSterkte Wand;
  bool Gestopt = false;
  // A friction angle drawn down to 0 leaves its soil no strength: the soil
  // fails at that point, as where a slope outgrows it.
  if (const auto Phi = OntwerpWaardenToekennen(Run, L, p, Wand)) {
    u.Gestopt = true;
    u.CoefficientenFout = Phi;
    return u;
  }
  const bool labdas = !Run.Invoer.Rekenopties.GekniktMaaiveld && (Run.Invoer.Rekenopties.HellendeWandMaaiveld || Run.Invoer.Rekenopties.LabdasDoorProgramma);
  if (labdas) {
    // A point of the search whose coefficients fail is no news for the
    // progress window (the report names its layer where the mechanism ends
    // on it); at the mean values, where it ends the analysis, it is.
    std::string melding;
    LabdasAlleFasen(Run, Gestopt, &melding);
    if (Gestopt) {
      CoefficientenFoutPlaats(Run, p, u);
      if (AfdaAnalyse(Run).BijGemiddelden) Voortgang(melding);
    }
  }
  if (!Gestopt && Run.Invoer.Rekenopties.GekniktMaaiveld) {
    CulmannLabdasAlleFasen(Run, Gestopt);
    // Quick sand in the wedges is counted, and told once at the end.
    AfdaAnalyse(Run).EvaluatiesMetDrijfzand += Run.Culmann.Drijfzand.empty() ? 0 : 1;
    // Only the first evaluation keeps the wedge geometry for the plots.
    Run.Toestand.CulmannGeometrieBewaren = false;
  }
  if (Gestopt) {
    u.Gestopt = true;
    if (!u.CoefficientenFout) u.CoefficientenFout = TCoefficientenFout{};
    return u;
  }
  // A phase that cannot be calculated at this point (no solution, a wall
  // too short for it) is a point without equilibrium: the iteration steps
  // back from it. Only at the mean values does it end the analysis.
  bool FaseGestopt = false;
  Stappen.FaseDoorrekenen(p, FaseGestopt);
  switch (Mechanisme) {
    case MechanismeGrond:
      // The left soil is the passive side when it mobilises more than its
      // neutral force and no more than its passive force.
      if (K.GemobiliseerdeKrachtLinks > K.MaxNeutraleKrachtLinks && K.MaxPassieveKrachtLinks >= K.GemobiliseerdeKrachtLinks) {
        u.R = K.MaxPassieveKrachtLinks;
        u.S = K.GemobiliseerdeKrachtLinks;
      } else {
        u.R = K.MaxPassieveKrachtRechts;
        u.S = K.GemobiliseerdeKrachtRechts;
      }
      break;
    case MechanismeBuiging: {
      double Min = 1e30, Max = -1e30;
      for (int i = 1; i <= std::clamp(Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], 0, MaxKnoop); ++i) {
        Min = std::min(Min, K.MomentMoot[i]);
        Max = std::max(Max, K.MomentMoot[i]);
      }
      u.S = std::fabs(Max) > std::fabs(Min) ? std::fabs(Max) : std::fabs(Min);
      u.R = WeerstandBuigingBepalen(Run.Invoer, Wand);
      break;
    }
    default:
      u.S = Stappen.SomAnkerkrachten(p);
      u.R = L.SpreidingAnkerCapaciteit > 0 && L.AnkerStochastNr > 0 ? L.Stochast[L.AnkerStochastNr].OntwerpWaarde
                                                                    : L.AnkerCapaciteit;
  }
  u.Evenwicht = Run.Toestand.EvenwichtGevonden && !FaseGestopt;
  // Only the limit problem's infeasibility clears the equilibrium: every
  // other stop leaves a point that is not shown to fall, named by its stop.
  if (FaseGestopt) u.Waarom = ZonderToestandReden(Run.FaseEinde, Run.Toestand.EvenwichtGevonden);
  u.ZonderToestand = u.Waarom != TZonderToestand::Geen;
  return u;
}

std::string ReeelNaarTekst(double x) {
  if (!std::isfinite(x)) return NietEindig(x);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14E", x);
  std::string t = buf;
  const auto e = t.find('E');
  if (e == std::string::npos) return t;
  std::string exp = t.substr(e + 2);
  while (exp.size() < 4) exp.insert(exp.begin(), '0');
  t = t.substr(0, e + 2) + exp;
  return x < 0 || std::signbit(x) ? t : " " + t;
}

}  // namespace ormitra
