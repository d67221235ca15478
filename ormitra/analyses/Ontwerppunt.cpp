#include "ormitra/analyses/Ontwerppunt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/Glijvlakfeiten.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/Rekeninvoerbewaring.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

void Voortgang(const std::string& regel) { platform::Haak().VoortgangRegel(regel); }

// The first layer row of phase p whose earth-pressure coefficients cannot
// be computed with the values just written, so that the report can name it.
void CoefficientenFoutPlaats(int p, TZUitkomst& u) {
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(zijde);
    for (int l = 0; l <= std::clamp(Z.AantalLagen[p], 0, MaxLaagRij); ++l) {
      TLabdaWaarden W = LezenLabdas(Z, p, l);
      bool fout = false;
      std::string melding;
      BerekenenLabdasLaag(RekenkaderRun(), p, l, Z, Z.HellingTeken * Rekeninvoer.Wand.HellingWand, OverconsolidatieFactor(Z, p, l), W,
                          fout, melding);
      if (!fout) continue;
      u.FoutRij = l;
      u.FoutZijde = Z.Links ? 'L' : 'R';
      u.FoutPhi = Z.Phi[p][l];
      return;
    }
  }
}

}  // namespace

void TAfdaAnalyse::MechanismeBeginnen(int m) {
  Mechanisme = m;
  ZWaarde = ZBasis = Beta = VorigeBeta = SigmaZ = 0;
  Weerstand = Belasting = 0;
  Evenwicht = true;
  EersteLinearisatie = true;
  GeenBeta = false;
  Reden = TGeenBeta::Geen;
  Bezig = TBezig::ZBuiten;
  DeltaBeta = 0;
  CoefficientenFout = false;
  FoutRij = -1;
  RichtingBekend = false;
  LangsRichting = false;
  Linearisaties = 0;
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
  EvenwichtGevonden = true;
  TZUitkomst u;
  {
    // Away from the mean values a phase without equilibrium is a point the
    // search meets on its way, not the end of the calculation: the phase's
    // failure block (and the end of the report that comes with it) is held
    // back, and the report counts such points. At the mean values the phase
    // is the user's own, and its failure ends the analysis as it ends a
    // calculation.
    const bool stil = RapportStil;
    RapportStil = !BijGemiddelden;
    struct TTerug {
      bool w;
      ~TTerug() { RapportStil = w; }
    } terug{stil};
    u = Functie(Mechanisme, Lijst);
  }
  // Away from the mean values, coefficients that cannot be computed (the
  // ground's friction angle drawn below the slope of its surface) mean the
  // ground itself fails there: a point without equilibrium, which the
  // iteration steps back from. Ending the analysis there would leave a safe
  // mechanism without a result. At the mean values it ends as before.
  if (u.Gestopt && u.CoefficientenFout && !BijGemiddelden) {
    Evenwicht = false;
    CoefficientenFout = true;
    FoutRij = u.FoutRij;
    FoutZijde = u.FoutZijde;
    FoutPhi = u.FoutPhi;
    ++AantalWandTeKort;
    return;
  }
  Gestopt = u.Gestopt;
  if (Gestopt) return;
  Weerstand = u.R;
  Belasting = u.S;
  ZWaarde = u.R - u.S;
  Evenwicht = u.Evenwicht;
  if (!Evenwicht) CoefficientenFout = false;
  // The displacements an iteration leaves without equilibrium are those of
  // a wall running away, no start for the next evaluation: from them the
  // next point, even one found in equilibrium before, would fail too, and
  // the analysis would halve its steps in vain until its bound. The next
  // evaluation starts from the unloaded wall instead.
  if (!Evenwicht) Nullen(Knopen.VerplaatsingMoot);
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
    if (++Linearisaties > MaxLinearisaties) {
      GeenBeta = true;
      Reden = Bezig != TBezig::ZonderEvenwicht ? TGeenBeta::IteratieGrens
              : CoefficientenFout              ? TGeenBeta::Coefficienten
                                               : TGeenBeta::GeenEvenwicht;
      return;
    }
    SigmaZ = 1;
    Evalueren(Gestopt);
    if (Gestopt) return;
    // Without equilibrium the design point moves halfway back to the
    // previous one, a bounded number of times.
    for (int h = 0; !Evenwicht && h < MaxHalveringen; ++h) {
      Nullen(Knopen.VerplaatsingMoot);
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
      if (Overslaan(k)) continue;
      TStochast& s = Lijst.Stochast[k];
      if (Rekeninvoer.Kansinstellingen.DifferentieGrootteAlfa < 1e-8) Rekeninvoer.Kansinstellingen.DifferentieGrootteAlfa = 0.05;
      const double h = s.NormaalSpreiding == 0 ? Rekeninvoer.Kansinstellingen.DifferentieGrootteAlfa : Rekeninvoer.Kansinstellingen.DifferentieGrootteAlfa * s.NormaalSpreiding;
      const double x = s.OntwerpWaarde;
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
        v.WandTeKort = AantalWandTeKort;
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
  double Deel = 1;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    const TStochast& s = Lijst.Stochast[k];
    const TDrager d = Drager(s);
    // A start outside the support (the mean of a truncated variable beyond
    // its bound) gives no direction to shorten towards.
    if (d.Bevat(s.OntwerpWaarde) || !d.Bevat(s.VorigeWaarde)) continue;
    const double Grens = s.OntwerpWaarde >= d.Boven ? d.Boven : d.Onder;
    Deel = std::min(Deel, 0.5 * (Grens - s.VorigeWaarde) / (s.OntwerpWaarde - s.VorigeWaarde));
  }
  if (Deel == 1) return false;
  for (int k = 1; k <= Lijst.AantalStochasten; ++k) {
    TStochast& s = Lijst.Stochast[k];
    s.OntwerpWaarde = s.VorigeWaarde + Deel * (s.OntwerpWaarde - s.VorigeWaarde);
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
    VerdelingenTransformeren(Lijst, Gestopt);
    if (Gestopt) return;
    for (;;) {
      AfgeleidenBepalen(Gestopt);
      if (Gestopt || GeenBeta) return;
      for (int k = 1; k <= n; ++k) {
        TStochast& s = Lijst.Stochast[k];
        s.VorigeWaarde = s.OntwerpWaarde;
        s.OntwerpWaarde = s.NormaalGemiddelde - s.Alfa * Beta * s.NormaalSpreiding;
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
        VerdelingenTransformeren(Lijst, Gestopt);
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
    const TRichting& r = Richting[k];
    TStochast& s = Lijst.Stochast[k];
    // Far out along a line a bounded stochast would leave its support.
    s.OntwerpWaarde = PuntInDrager(s, r.Gemiddelde - v[k] * r.Spreiding);
  }
}

void TAfdaAnalyse::GrondLangsRichting(double AfbreekfoutBeta, bool& Gestopt) {
  // Z = R - S of the soil stays positive up to the point where the phase
  // loses equilibrium: the largest passive force keeps the share of the
  // nodes that move away from the soil. The iteration settles anywhere on
  // that plateau, so its design point says little, and its direction
  // wanders with stochasts that hardly matter. A phase that finds no
  // equilibrium is the rupture of the soil itself, and so is a slope its
  // ground no longer stands at: the soil fails where Z <= 0 or where either
  // happens. Beta is the distance from the means to the nearest such point.
  // It is searched from the iteration's direction and from the axes of the
  // stochasts that matter: along a direction the first failure point is
  // found by stepping out and halving; the face of the failure region there
  // is measured by moving each stochast one unit and finding the failure
  // point again along the same direction; the next direction is the normal
  // of that face (the nearest point of its plane), taken only where it
  // brings the failure point nearer.
  if (!RichtingBekend) return;
  const int n = Lijst.AantalStochasten;
  using TVector = std::vector<double>;  // standard normal values, 1..n
  for (int k = 1; k <= n; ++k) {
    TStochast& s = Lijst.Stochast[k];
    s.NormaalGemiddelde = Richting[k].Gemiddelde;
    s.NormaalSpreiding = Richting[k].Spreiding;
  }
  const double Fout = AfbreekfoutBeta > 0 ? AfbreekfoutBeta : 0.01;
  // The failure points are found four times finer than Beta's break-off
  // error, so that the Beta printed lies within that error of the nearest
  // failure point and not only of the one the last halving happened to hit.
  const double Nauw = Fout / 4;
  // The wall iteration starts from the displacements it is given, and from
  // those of a point far away it may find no equilibrium where the wall
  // stands. A line starts from the unloaded wall, each later point of it
  // from the last point found standing, nearby on the line; the points that
  // measure the face start from the last standing point of their line.
  auto Staand = std::make_unique<MOOT>();
  const auto Faalt = [&](const TVector& v) {
    Knopen.VerplaatsingMoot = *Staand;
    PuntBij(v);
    Evalueren(Gestopt);
    const bool faalt = Gestopt || !Evenwicht || ZWaarde <= 0;
    if (!faalt) *Staand = Knopen.VerplaatsingMoot;
    return faalt;
  };
  const auto Langs = [n](const TVector& d, double t) {
    TVector v(n + 1);
    for (int k = 1; k <= n; ++k) v[k] = t * d[k];
    return v;
  };
  // The first failure point along the unit direction d: it lies between
  // Onder, which stands, and Boven, which fails.
  struct TLijn {
    TVector Richting;
    double Onder = 0, Boven = 0;
    bool Gevonden = false;
    std::unique_ptr<MOOT> BijOnder = std::make_unique<MOOT>();
  };
  constexpr double MaxAfstand = 40;  // no probability tells it from zero
  const auto Lijn = [&](const TVector& d, double Tot) {
    TLijn l;
    l.Richting = d;
    Nullen(*Staand);
    // Out from the means in steps until the soil fails.
    const double Stap = std::max(0.5, 5 * Fout);
    double ZOnder = ZBijGemiddelden, ZBoven = 0;
    for (;;) {
      l.Boven = std::min(l.Onder + Stap, Tot);
      const bool faalt = Faalt(Langs(d, l.Boven));
      if (Gestopt) return l;
      if (faalt) break;
      l.Onder = l.Boven;
      ZOnder = ZWaarde;
      if (l.Boven >= Tot) return l;
    }
    bool EvenwichtBoven = Evenwicht;
    ZBoven = ZWaarde;
    while (l.Boven - l.Onder > Nauw) {
      const double t = 0.5 * (l.Onder + l.Boven);
      const bool faalt = Faalt(Langs(d, t));
      if (Gestopt) return l;
      if (faalt) {
        l.Boven = t;
        EvenwichtBoven = Evenwicht;
        ZBoven = ZWaarde;
      } else {
        l.Onder = t;
        ZOnder = ZWaarde;
      }
    }
    // Where Z itself crosses 0 between the two, the crossing lies where the
    // straight line through them puts it.
    if (EvenwichtBoven && ZOnder > 0 && ZBoven <= 0) {
      const double t = l.Onder + (l.Boven - l.Onder) * ZOnder / (ZOnder - ZBoven);
      if (t > l.Onder && t < l.Boven) {
        const bool faalt = Faalt(Langs(d, t));
        if (Gestopt) return l;
        // A point whose Z is 0 within its break-off error lies on the limit.
        if (faalt || (Evenwicht && ZWaarde < AfbreekfoutZAbsoluut[Mechanisme]))
          l.Boven = t;
        else
          l.Onder = t;
      }
    }
    *l.BijOnder = *Staand;
    l.Gevonden = true;
    return l;
  };
  // v divided by its length; a vector of zeros stays so.
  const auto Eenheid = [n](TVector v) {
    double Som = 0;
    for (int k = 1; k <= n; ++k) Som += v[k] * v[k];
    if (Som > 0)
      for (double& x : v) x /= std::sqrt(Som);
    return v;
  };
  // The normal of the failure region's face at the failure point of line l,
  // pointing into the failure region: moved by Stap along stochast k, the
  // failure point along the line's direction comes s_k nearer the means
  // than before, and the normal's component k is s_k / Stap. All zeros
  // where no stochast moves the face.
  const auto Normaal = [&](const TLijn& l) {
    constexpr double Stap = 1;
    constexpr double MaxVerschuiving = 4;
    const TVector& d = l.Richting;
    const double Kier = l.Boven - l.Onder;
    TVector g(n + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
      if (Overslaan(k) || Richting[k].Spreiding == 0) continue;
      TVector q = Langs(d, l.Onder);
      q[k] += Stap;
      const auto Punt = [&](double s) {
        TVector v = q;
        for (int j = 1; j <= n; ++j) v[j] += s * d[j];
        return v;
      };
      // Out from the moved point, doubling, in the sense that changes its
      // state (forward where it stands, backward where it fails), then
      // halving: a stands, b fails.
      *Staand = *l.BijOnder;
      const bool faaltHier = Faalt(Punt(0));
      if (Gestopt) return TVector();
      const double zin = faaltHier ? -1 : 1;
      double hier = 0, daar = Kier, stap = Kier;
      bool anders = Faalt(Punt(zin * daar)) != faaltHier;
      while (!Gestopt && !anders && daar < MaxVerschuiving) {
        hier = daar;
        stap *= 2;
        daar = std::min(hier + stap, MaxVerschuiving);
        anders = Faalt(Punt(zin * daar)) != faaltHier;
      }
      if (Gestopt) return TVector();
      if (!anders) daar = MaxVerschuiving;
      double a = zin * (faaltHier ? daar : hier), b = zin * (faaltHier ? hier : daar);
      while (b - a > Nauw) {
        const double m = 0.5 * (a + b);
        if (Faalt(Punt(m)))
          b = m;
        else
          a = m;
        if (Gestopt) return TVector();
      }
      g[k] = (0.5 * Kier - 0.5 * (a + b)) / Stap;
    }
    return Eenheid(g);
  };

  // From the failure point of a line to the nearest one of its face.
  const auto Lokaal = [&](TLijn Beste) {
    constexpr int MaxRichtingen = 25;
    for (int i = 0; i < MaxRichtingen; ++i) {
      const TVector g = Normaal(Beste);
      if (Gestopt || std::all_of(g.begin(), g.end(), [](double x) { return x == 0; })) break;
      // The nearest point of the face's plane lies along its normal; where
      // that does not bring the failure point nearer, a direction between
      // the two may.
      bool Beter = false;
      for (double Deel : {1.0, 0.5, 0.25}) {
        TVector r(n + 1);
        for (int k = 1; k <= n; ++k) r[k] = Beste.Richting[k] + Deel * (g[k] - Beste.Richting[k]);
        TLijn l = Lijn(Eenheid(r), Beste.Boven);
        if (Gestopt) return Beste;
        if (l.Gevonden && l.Boven < Beste.Boven - Nauw) {
          Beste = std::move(l);
          Beter = true;
          break;
        }
      }
      if (!Beter) break;
    }
    return Beste;
  };

  TVector d(n + 1, 0.0);
  for (int k = 1; k <= n; ++k) d[k] = Richting[k].Alfa;
  d = Eenheid(d);
  TLijn Beste = Lijn(d, MaxAfstand);
  if (Gestopt) return;
  if (Beste.Gevonden) Beste = Lokaal(std::move(Beste));
  if (Gestopt) return;
  // The failure region may have several faces (a slope steeper than the
  // friction angle of one layer or of another, equilibrium lost), and the
  // search above finds the nearest point of the face the iteration's
  // direction meets first. Each stochast that direction or the one found
  // leans on is moved alone as well, in the same sense: the face it meets
  // first is searched in the same way, and the nearest point of all wins.
  std::vector<std::pair<double, int>> Assen;
  for (int k = 1; k <= n; ++k) {
    const double a = std::max(std::fabs(d[k]), std::fabs(Beste.Richting[k]));
    if (a >= 0.1 && !Overslaan(k) && Richting[k].Spreiding != 0) Assen.emplace_back(-a, k);
  }
  std::sort(Assen.begin(), Assen.end());
  // Beyond the eight that weigh most, an axis would only add to the cost.
  if (Assen.size() > 8) Assen.resize(8);
  for (const auto& [a, k] : Assen) {
    TVector e(n + 1, 0.0);
    e[k] = (std::fabs(Beste.Richting[k]) >= 0.1 ? Beste.Richting[k] : d[k]) > 0 ? 1 : -1;
    TLijn l = Lijn(e, Beste.Gevonden ? std::min(2 * Beste.Boven, MaxAfstand) : MaxAfstand);
    if (Gestopt) return;
    if (!l.Gevonden) continue;
    l = Lokaal(std::move(l));
    if (Gestopt) return;
    if (!Beste.Gevonden || l.Boven < Beste.Boven - Nauw) Beste = std::move(l);
  }
  if (!Beste.Gevonden) {
    GeenBeta = true;
    Reden = TGeenBeta::GeenBezwijken;
    Beta = MaxAfstand;
    return;
  }
  // The report's tables show the direction the failure point lies along,
  // and the design point printed is that point itself.
  for (int k = 1; k <= n; ++k) {
    Richting[k].Alfa = Beste.Richting[k];
    Lijst.Stochast[k].Alfa = Beste.Richting[k];
  }
  *Staand = *Beste.BijOnder;
  Faalt(Langs(Beste.Richting, Beste.Boven));
  if (Gestopt) return;
  Beta = Beste.Boven;
  GeenBeta = false;
  Reden = TGeenBeta::Geen;
  LangsRichting = true;
}

void TAfdaStappen::FaseDoorrekenen(int, bool&) { throw std::logic_error("the phase calculation is not installed"); }
double TAfdaStappen::SomAnkerkrachten(int) { throw std::logic_error("the anchor forces are not installed"); }

TZUitkomst WandBetrouwbaarheidsFunctie(int Mechanisme, const TStochastenLijst& L, TAfdaStappen& Stappen) {
  TZUitkomst u;
  const int p = FaseProbabilistisch;
  TWandSterkte Wand;
  bool Gestopt = false;
  OntwerpWaardenToekennen(L, p, Wand, Gestopt);
  if (Gestopt) {
    u.Gestopt = true;
    return u;
  }
  const bool labdas = !Rekeninvoer.Rekenopties.GekniktMaaiveld && (Rekeninvoer.Rekenopties.HellendeWandMaaiveld || Rekeninvoer.Rekenopties.LabdasDoorProgramma);
  if (labdas) {
    // A point of the search whose coefficients fail is no news for the
    // progress window (the report names its layer where the mechanism ends
    // on it); at the mean values, where it ends the analysis, it is.
    std::string melding;
    LabdasAlleFasen(Gestopt, &melding);
    if (Gestopt) {
      CoefficientenFoutPlaats(p, u);
      if (AfdaAnalyse.BijGemiddelden) Voortgang(melding);
    }
  }
  if (!Gestopt && Rekeninvoer.Rekenopties.GekniktMaaiveld) {
    CulmannLabdasAlleFasen(Gestopt);
    // Only the first evaluation keeps the wedge geometry for the plots.
    CulmannGeometrieBewaren = false;
  }
  if (Gestopt) {
    u.Gestopt = true;
    u.CoefficientenFout = true;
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
      if (GemobiliseerdeKrachtLinks > MaxNeutraleKrachtLinks && MaxPassieveKrachtLinks >= GemobiliseerdeKrachtLinks) {
        u.R = MaxPassieveKrachtLinks;
        u.S = GemobiliseerdeKrachtLinks;
      } else {
        u.R = MaxPassieveKrachtRechts;
        u.S = GemobiliseerdeKrachtRechts;
      }
      break;
    case MechanismeBuiging: {
      double Min = 1e30, Max = -1e30;
      for (int i = 1; i <= std::clamp(AantalKnopen[LengteVariant], 0, MaxKnoop); ++i) {
        Min = std::min(Min, MomentMoot[i]);
        Max = std::max(Max, MomentMoot[i]);
      }
      u.S = std::fabs(Max) > std::fabs(Min) ? std::fabs(Max) : std::fabs(Min);
      u.R = WeerstandBuigingBepalen(Wand);
      break;
    }
    default:
      u.S = Stappen.SomAnkerkrachten(p);
      u.R = L.SpreidingAnkerCapaciteit > 0 && L.AnkerStochastNr > 0 ? L.Stochast[L.AnkerStochastNr].OntwerpWaarde
                                                                    : L.AnkerCapaciteit;
  }
  u.Evenwicht = EvenwichtGevonden && !FaseGestopt;
  return u;
}

namespace {

void AfdaUitvoeren(bool& Gestopt, TAfdaStappen& Stappen, TBetrouwbaarheidsFunctie Functie) {
  TAfdaAnalyse& A = AfdaAnalyse;
  A.Functie = std::move(Functie);
  Gestopt = false;
  // The wall function writes each design point into the run's input: every
  // mechanism starts again from that record as the analysis found it, and
  // every way out leaves it so, also after a stop or an error. The input
  // records the user typed are only read.
  const TRekeninvoerBewaker Invoer;
  // A stop ends a report that is still open; an error leaves the report to
  // the run's error handling.
  struct TAfsluiten {
    bool Klaar = false;
    const int Fouten = std::uncaught_exceptions();
    ~TAfsluiten() {
      if (Klaar || std::uncaught_exceptions() != Fouten) return;
      try {
        AfdaRapportAfsluiten();
      } catch (...) {
        // The report has told the user; the stop stands.
      }
    }
  } Afsluiten;

  A.TotaalEvaluaties = 0;
  AantalWandTeKort = 0;
  AfdaStopMeldingWissen();
  MootIndelingOpnieuw = true;
  if (Rekeninvoer.Rekenopties.GekniktMaaiveld) {
    platform::Vrijgeven(CulmannGronddruk);
    // Every byte 69: an unset wedge reads as a value above 1e20.
    platform::Vrijgeven(CulmannWiggen, 69);
  }
  A.KopGeschreven = false;
  CulmannGeometrieBewaren = true;
  A.Faalkansen.Vullen(1e-300);
  const int Keuze = Rekeninvoer.Kansinstellingen.BezwijkMechanisme;
  const bool Alle = Keuze < 1 || Keuze > 3;
  int m = Keuze == 2 ? MechanismeBuiging : Keuze == 3 ? MechanismeAnkers
                                                      : MechanismeGrond;
  const int p = FaseProbabilistisch;
  Reeks<bool, 1, 3> ZonderBeta{};

  for (;;) {
    Invoer.Terugzetten();
    StochastenVerzamelen(A.Lijst, Gestopt);
    if (Gestopt) return;
    A.MechanismeBeginnen(m);
    A.EvaluerenBijGemiddelden(Rekeninvoer.Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[m], Gestopt);
    if (Gestopt) return;
    // Without equilibrium at the mean values there is nothing to analyse.
    // Where the phase wrote its own failure block that block is the report's
    // end, and the user is told its message.
    if (!A.Evenwicht) {
      if (UitvoerAfgesloten)
        MeldenStop(p);
      else
        SchrijvenStabiliteitMelding();
      Gestopt = true;
      Gebruiker().AfdaVoortgangSluiten();
      return;
    }
    if (!A.KopGeschreven) {
      Stappen.SchrijvenResultatenFase(p, BerekeningGestopt);
      A.KopGeschreven = true;
      SchrijvenAfdaKop();
    }
    // A mechanism the phase does not have is named with its reason, not
    // searched: bending reads the section modulus and yield stress of a
    // steel section, and the anchors' mechanism needs anchors.
    if (m == MechanismeBuiging && !Rekeninvoer.Wand.DamwandGekozen) {
      A.GeenBeta = true;
      A.Reden = TGeenBeta::Diepwand;
    } else if (m == MechanismeAnkers && !A.Lijst.AnkersAanwezig) {
      A.GeenBeta = true;
      A.Reden = TGeenBeta::GeenAnkers;
    } else {
      A.OntwerppuntBepalen(Rekeninvoer.Kansinstellingen.AfbreekfoutBeta[m], Gestopt);
      if (Gestopt) return;
      // A soil that fails already at the mean values keeps the iteration's
      // (negative) Beta.
      if (m == MechanismeGrond && A.ZBijGemiddelden > 0) {
        A.GrondLangsRichting(Rekeninvoer.Kansinstellingen.AfbreekfoutBeta[m], Gestopt);
        if (Gestopt) return;
      }
    }
    // A mechanism without a design point says why and leaves the others
    // their results: ending the whole analysis there would take from the
    // user the Beta of every mechanism, the converged ones included.
    if (A.GeenBeta) {
      ZonderBeta[m] = true;
      SchrijvenMechanismeZonderBeta(A, Alle);
    } else {
      const double Pf = FaalKans(A.Beta);
      A.Faalkansen[m] = Pf;
      SchrijvenAfdaMechanisme(A, Pf, p);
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
    SchrijvenMeestKritiekMechanisme(Kritiek, Kritiek > 0 ? A.Faalkansen[Kritiek] : 0, ZonderBeta);
  }
  SchrijvenAfdaEinde();
  Afsluiten.Klaar = true;
  Invoer.Terugzetten();
  if (Rekeninvoer.Rekenopties.GekniktMaaiveld) GlijvlakFeiten.Culmann = true;
}

}  // namespace

void AfdaBerekening(bool& Gestopt, TAfdaStappen& Stappen) {
  AfdaUitvoeren(Gestopt, Stappen, [&Stappen](int Mechanisme, const TStochastenLijst& L) {
    return WandBetrouwbaarheidsFunctie(Mechanisme, L, Stappen);
  });
}

void AfdaBerekening(bool& Gestopt, TBetrouwbaarheidsFunctie Functie) {
  TAfdaStappen zonderFase;
  AfdaUitvoeren(Gestopt, zonderFase, std::move(Functie));
}

}  // namespace ormitra
