#include "ormitra/engine/Grondveer.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/engine/Belastingen.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "platform/Rekenfout.h"

namespace ormitra {

using platform::Delen;

namespace {


// tan of the wall-friction angles per node and side, taken with the angles in
// the initial pass so that the passes do not take them again.
MOOT TanWandwrijvingActiefRechts{}, TanWandwrijvingPassiefRechts{};
MOOT TanWandwrijvingActiefLinks{}, TanWandwrijvingPassiefLinks{};

// The per-node state of one side: the arrays of the phase, the copies of the
// previous phase and the side's running totals. The tables live for the
// program, so each side's references are gathered once; the side's fields of
// the phase's work state, which the caller passes, are member pointers.
struct TZijdeToestand {
  bool Links;
  double Teken;  // stress = V + Teken x k_eff x u: -1 right, +1 left
  int FloorCode;  // OnderwaterbetonZijde of this side
  MOOT &Actief, &Passief, &Neutraal, &Modulus, &Nulspanning, &Verschuiving;
  MOOT &TriSpanning, &MaxTriSpanning;
  MootC& Toestand;
  MootB& Aanwezig;
  MOOT &Korreldruk, &Waterdruk;
  MOOT &WrijvingActief, &WrijvingPassief, &TanWrijvingActief, &TanWrijvingPassief;
  const MOOT &ActiefVorig, &PassiefVorig, &NeutraalVorig, &ModulusVorig, &TriSpanningVorig, &MaxTriVorig;
  const MootC& ToestandVorig;
  const MootB& AanwezigVorig;
  MOOT FaseRekenToestand::*EffectieveVeer;
  MOOT FaseRekenToestand::*KorrelspanningVerticaal;
  MOOT FaseRekenToestand::*ExtraWater;
  double FaseRekenToestand::*ExtraWaterkracht;
  double FaseRekenToestand::*TotaleSpanningVorige;
  double &MaxActieveKracht, &MaxPassieveKracht, &MaxNeutraleKracht, &GemobiliseerdeKracht;
  double &Waterkracht, &VerticaleKracht;
  Reeks<MOOT, 1, MaxBouwfasen>& VerticaleKrachtMoot;
  MOOT &SchelpSterkte, &SchelpCohesie;
  const bool& Handmatig;
  const Reeks<double, 0, MaxLaagRij>& VolumeNat;
  const double& Gradient;
  TFictieveLabda &FictiefActief, &FictiefNeutraal, &FictiefPassief;
  TCulmannDiepte& CulmannDiepte;
};

TZijdeToestand ZijdeToestand(bool links) {
  using F = FaseRekenToestand;
  TGrondlagen& g = Grondlagen;
  if (links)
    return {true, 1.0, 2, ActieveSpanningLinks, PassieveSpanningLinks, NeutraleSpanningLinks,
            BeddingsmodulusLinks, VeerNulspanningLinks, VeerVerschuivingLinks, TriLineaireSpanningLinks,
            MaxTriLineaireSpanningLinks, GrondToestandLinks, GrondAanwezigLinks, KorreldrukLinksMoot,
            WaterdrukLinksMoot, WandwrijvingActiefLinks, WandwrijvingPassiefLinks, TanWandwrijvingActiefLinks,
            TanWandwrijvingPassiefLinks,
            ActieveSpanningLinksVorigeFase, PassieveSpanningLinksVorigeFase, NeutraleSpanningLinksVorigeFase,
            BeddingsmodulusLinksVorigeFase, TriLineaireSpanningLinksVorigeFase,
            MaxTriLineaireSpanningLinksVorigeFase, GrondToestandLinksVorigeFase, GrondAanwezigLinksVorigeFase,
            &F::EffectieveVeerLinks, &F::KorrelspanningVerticaalLinks, &F::ExtraWaterspanningLinks,
            &F::ExtraWaterkrachtLinks, &F::TotaleSpanningLinksVorige, MaxActieveKrachtLinks, MaxPassieveKrachtLinks,
            MaxNeutraleKrachtLinks, GemobiliseerdeKrachtLinks, WaterkrachtLinks, VerticaleKrachtLinks,
            VerticaleKrachtLinksMoot, g.SchelpfactorSterkteLinks, g.SchelpfactorCohesieLinks,
            HandmatigeSchelpfactorLinks, VolumegewichtVerhangLinks, VerhangLinks,
            FictieveLabdaActiefLinks, FictieveLabdaNeutraalLinks, FictieveLabdaPassiefLinks,
            CulmannDiepteLinks};
  return {false, -1.0, 1, ActieveSpanningRechts, PassieveSpanningRechts, NeutraleSpanningRechts,
          BeddingsmodulusRechts, VeerNulspanningRechts, VeerVerschuivingRechts, TriLineaireSpanningRechts,
          MaxTriLineaireSpanningRechts, GrondToestandRechts, GrondAanwezigRechts, KorreldrukRechtsMoot,
          WaterdrukRechtsMoot, WandwrijvingActiefRechts, WandwrijvingPassiefRechts, TanWandwrijvingActiefRechts,
          TanWandwrijvingPassiefRechts,
          ActieveSpanningRechtsVorigeFase, PassieveSpanningRechtsVorigeFase, NeutraleSpanningRechtsVorigeFase,
          BeddingsmodulusRechtsVorigeFase, TriLineaireSpanningRechtsVorigeFase,
          MaxTriLineaireSpanningRechtsVorigeFase, GrondToestandRechtsVorigeFase, GrondAanwezigRechtsVorigeFase,
          &F::EffectieveVeerRechts, &F::KorrelspanningVerticaalRechts, &F::ExtraWaterspanningRechts,
          &F::ExtraWaterkrachtRechts, &F::TotaleSpanningRechtsVorige, MaxActieveKrachtRechts, MaxPassieveKrachtRechts,
          MaxNeutraleKrachtRechts, GemobiliseerdeKrachtRechts, WaterkrachtRechts, VerticaleKrachtRechts,
          VerticaleKrachtRechtsMoot, g.SchelpfactorSterkteRechts, g.SchelpfactorCohesieRechts,
          HandmatigeSchelpfactorRechts, VolumegewichtVerhangRechts, VerhangRechts,
          FictieveLabdaActiefRechts, FictieveLabdaNeutraalRechts, FictieveLabdaPassiefRechts,
          CulmannDiepteRechts};
}

// A stored shell factor of 0 means none: it is set to 1 in the store.
double Schelpfactor(MOOT& f, int knoop) {
  if (f[knoop] == 0) f[knoop] = 1;
  return f[knoop];
}

// The groundwater level of the phase in which the floor was placed.
double GrondwaterOnderwaterbeton(const TZijdeGegevens& Z, int p) {
  const int f = BouwfaseOnderwaterbeton >= 1 && BouwfaseOnderwaterbeton <= MaxBouwfasen ? BouwfaseOnderwaterbeton : p;
  return Z.Grondwater[f];
}

struct TKnoopSpanningen {
  double u = 0;       // water pressure of the node
  double uDyn = 0;    // hydrodynamic pressure of free water
  double hw = 0;      // phreatic level of the effective stress
  bool vloer = false;  // the floor lies on this side
  double vloerBoven = 0, vloerOnder = 0;
};

// Water pressure of a node with soil and the phreatic level (every pass);
// the floor rule may also start the vertical stress.
void WaterMetGrond(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int p, double g1,
                   double g2, TKnoopSpanningen& k) {
  const double d = T.KnoopDiepte, gw = Z.Grondwater[p], dw = Z.GrondwaterAfwijking[p];
  const double gamma = VolumegewichtWater;
  const double b = DamwandEig.BreedteSectie[SectieOpDiepte(d)];
  const bool klassiek = KlassiekeCoefficienten;
  const bool doorlatend = Z.DynamischDoorlatend[HuidigeLaag];
  const auto water = [&](double x) {
    double u = 0, ud = 0;
    WaterspanningOpDiepte(p, doorlatend, x, g1, g2, Z.Grondwater, Z.GrondwaterAfwijking, Z.Maaiveld, u, ud);
    return u;
  };
  if (k.vloer) {
    const bool onder = d >= k.vloerOnder;
    if (!klassiek) {
      if (onder) {
        k.u = (d - GrondwaterOnderwaterbeton(Z, p)) * gamma * b;
        T.VerticaleSpanning = k.u;
      } else {
        k.u = water(d) * b;
      }
    } else if (d <= gw || d >= k.vloerBoven) {
      k.u = 0;
      if (onder) {
        k.u = (d - GrondwaterOnderwaterbeton(Z, p)) * gamma * b;
        T.VerticaleSpanning = k.u;
      }
    } else {
      k.u = (d - gw) * gamma * b;
    }
  } else {
    const bool verhang = InvloedVerhang && OnderwaterbetonZijde[p] != 1 && OnderwaterbetonZijde[p] != 2;
    if (!klassiek) {
      k.u = water(d);
      if (verhang) k.u += (d - (gw - dw)) * S.Gradient * gamma;
    } else {
      k.u = d > gw ? (d - gw) * gamma : 0;
      if (d > gw && verhang) k.u += (d - gw) * S.Gradient * gamma;
    }
    k.u *= b;
  }
  k.hw = klassiek ? gw : gw - dw;
  if (k.vloer && d >= k.vloerOnder) k.hw = k.vloerOnder;
}

// Total vertical stress of the node in the initial pass.
void VerticaleSpanningBerekenen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int p,
                                double g1, double g2, const TKnoopSpanningen& k) {
  const double d = T.KnoopDiepte, Sv = Z.Maaiveld[p], hw = k.hw;
  const int L = HuidigeLaag;
  const int n = std::clamp(Z.AantalLagen[p], 0, MaxLaagRij);
  const auto t = [&](int i) { return LaagBovenkant(Z, p, i); };
  // Weight of row i between depths a and b: dry above hw, wet below.
  const auto gewicht = [&](int i, double a, double bo) {
    if (bo <= a) return 0.0;
    const double grens = std::clamp(hw, a, bo);
    return (grens - a) * Z.GewichtDroog[p][i] + (bo - grens) * S.VolumeNat[i];
  };
  double& sv = T.VerticaleSpanning;
  for (int i = 0; i < L; ++i)
    if (t(i) >= Sv) sv += gewicht(i, t(i), t(i + 1));
  int s = 0;
  for (int i = L; i >= 1; --i)
    if (t(i) < Sv) {
      s = i;
      break;
    }
  if (s == n) {
    sv += gewicht(s, Sv, d);
  } else if (t(s + 1) <= d) {
    if (t(s) < Sv) sv += gewicht(s, Sv, t(s + 1));
  } else {
    sv += gewicht(s, Sv, d);
  }
  if (L > 0 && s < n && d > t(L) && t(L) >= Sv) sv += gewicht(L, t(L), d);
  if (hw < Sv) {
    if (!KlassiekeCoefficienten) {
      double u = 0, ud = 0;
      WaterspanningOpDiepte(p, Z.DynamischDoorlatend[HuidigeLaag], Sv, g1, g2, Z.Grondwater, Z.GrondwaterAfwijking,
                            Z.Maaiveld, u, ud);
      sv += u;
    } else {
      sv += (Sv - hw) * VolumegewichtWater;
    }
  }
  T.Bovenbelasting = 0;
  if (!GekniktMaaiveld) BovenbelastingOpDiepte(T, Z);
  if (k.vloer && d > k.vloerBoven && d < k.vloerOnder) {
    T.Bovenbelasting = 0;
    sv = 0;
  }
}

// Extra water stress of the node in the initial pass.
double ExtraWaterspanning(const FaseRekenToestand& T, const TZijdeGegevens& Z, int p, double hw) {
  const double d = T.KnoopDiepte;
  if (!ExtraWaterspanningen || hw > d) return 0;
  // Linear over the row between its top and bottom values, as the moduli.
  const int L = HuidigeLaag;
  return VeerModulusInterpolatie(T, Z, Z.ExtraWaterspanningBoven[p][L], Z.ExtraWaterspanningOnder[p][L]);
}

// Active, neutral and passive stress of the node in the initial pass.
void ReferentieSpanningen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int p, int knoop,
                          double sv, const TKnoopSpanningen& k) {
  const int L = HuidigeLaag;
  const double d = T.KnoopDiepte;
  const double Ka = Z.LabdaActief[p][L], K0 = Z.LabdaNeutraal[p][L], Kp = Z.LabdaPassief[p][L];
  const double ca = Z.CohesieTermActief[p][L], cp = Z.CohesieTermPassief[p][L];
  double sa, s0, sp;
  if (GekniktMaaiveld) {
    const int v = std::min(LengteVariant, MaxLengtenCulmann);
    const int m = std::clamp(AantalGlijvlakkenCulmann, 1, MaxCulmannStappen);
    const auto& D = S.CulmannDiepte[v][p];
    int j = m;
    for (int i = 1; i <= m; ++i)
      if (d <= (D[i] + D[i + 1]) / 2) {
        j = i;
        break;
      }
    sp = S.FictiefPassief[v][p][j] * sv;
    sa = S.FictiefActief[v][p][j] * sv;
    s0 = S.FictiefNeutraal[v][p][j] * sv;
  } else if (EnkelePaal) {
    const double fs = Schelpfactor(S.SchelpSterkte, knoop);
    if (!S.Handmatig) {
      const double fc = Schelpfactor(S.SchelpCohesie, knoop);
      sp = fs * Kp * sv + fc * cp;
      sa = 0.01 * Delen(Ka * sv - ca, fs);
      s0 = 0.01 * K0 * sv;
    } else {
      sp = fs * (Kp * sv + cp);
      sa = Delen(Ka * sv - ca, fs);
      s0 = K0 * sv;
    }
  } else {
    sp = Kp * sv + cp;
    sa = Ka * sv - ca;
    s0 = K0 * sv;
  }
  if (k.vloer && d >= k.vloerOnder && sv <= 0) {
    sp = 0.001;
    sa = 0.0001;
    s0 = 0.0003;
  }
  S.Passief[knoop] = sp;
  S.Actief[knoop] = std::max(sa, 0.0);
  S.Neutraal[knoop] = s0;
}

// One side of the node: soil stresses, then the spring.
void ZijdeBerekenen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int knoop, double g1,
                    double g2) {
  const int p = T.FaseNr;
  const double d = T.KnoopDiepte, dL = T.ElementLengte;
  const bool initieel = T.IteratieNummer == 0;
  MOOT &effectieveVeer = T.*S.EffectieveVeer, &korrelspanningVerticaal = T.*S.KorrelspanningVerticaal;
  MOOT& extraWater = T.*S.ExtraWater;
  double &extraWaterkracht = T.*S.ExtraWaterkracht, &totaleSpanningVorige = T.*S.TotaleSpanningVorige;
  HuidigeLaag = 0;
  T.VerticaleSpanning = 0;
  T.Waterspanning = 0;
  T.Bovenbelasting = 0;
  if (initieel) extraWater[knoop] = 0;

  // The node's load and spring over the element above it; T carries over to
  // the next node.
  const auto knoopResultaat = [&](double totaal, double keff) {
    const double belasting = knoop == 1 ? totaal * dL : (totaal + totaleSpanningVorige) / 2 * dL;
    const double veer = knoop == 1 ? keff * dL : (keff + effectieveVeer[knoop - 1]) / 2 * dL;
    if (S.Links) {
      T.KnoopBelasting[knoop] -= belasting;
      T.KnoopVeer[knoop] += veer;
    } else {
      T.KnoopBelasting[knoop] = belasting;
      T.KnoopVeer[knoop] = veer;
    }
    totaleSpanningVorige = totaal;
  };

  // R1: no soil on this side at the node.
  if (d <= Z.LaagDiepte[p][0] || d <= Z.Maaiveld[p]) {
    double u = 0;
    if (!KlassiekeCoefficienten) {
      double ud = 0;
      WaterspanningOpDiepte(p, Z.DynamischDoorlatend[0], d, g1, g2, Z.Grondwater, Z.GrondwaterAfwijking,
                            Z.Maaiveld, u, ud);
      const bool linksHoger = MaaiveldLinks[p] <= MaaiveldRechts[p];
      u += (S.Links == linksHoger ? 1 : -1) * ud;
    } else {
      const double gw = Z.Grondwater[p];
      u = d > gw ? (d - gw) * VolumegewichtWater : 0;
    }
    T.Waterspanning = u;
    T.GrondSpanning = 0;
    T.VeerSnijpunt = 0;
    effectieveVeer[knoop] = 0;
    S.Aanwezig[knoop] = false;
    S.Toestand[knoop] = u'-';
    S.Waterdruk[knoop] = u;
    S.Korreldruk[knoop] = 0;
    knoopResultaat(u, 0);
    return;
  }

  // R2 to R4.
  HuidigeLaag = LaagOpDiepte(Z, p, d);
  TKnoopSpanningen k;
  k.vloer = OnderwaterbetonZijde[p] == S.FloorCode;
  k.vloerBoven = OnderwaterbetonBovenkant[p];
  k.vloerOnder = OnderwaterbetonOnderkant[p];
  WaterMetGrond(T, Z, S, p, g1, g2, k);
  T.Waterspanning = k.u;

  // R5 to R8, in the initial pass only.
  if (initieel) {
    VerticaleSpanningBerekenen(T, Z, S, p, g1, g2, k);
    extraWater[knoop] = ExtraWaterspanning(T, Z, p, k.hw);
    const double sv = GekniktMaaiveld ? T.VerticaleSpanning - k.u
                                      : T.VerticaleSpanning - k.u + T.Bovenbelasting - extraWater[knoop];
    korrelspanningVerticaal[knoop] = sv;
    S.WrijvingActief[knoop] = Z.DeltaActief[p][HuidigeLaag];
    S.WrijvingPassief[knoop] = Z.DeltaPassief[p][HuidigeLaag];
    S.TanWrijvingActief[knoop] = std::tan(S.WrijvingActief[knoop] * GraadNaarRad);
    S.TanWrijvingPassief[knoop] = std::tan(S.WrijvingPassief[knoop] * GraadNaarRad);
    ReferentieSpanningen(T, Z, S, p, knoop, sv, k);
  }
  const double sa = S.Actief[knoop], s0 = S.Neutraal[knoop], sp = S.Passief[knoop];
  const double u = VerplaatsingMoot[knoop], uVorig = VerplaatsingVorigeFase[knoop];
  const double e = extraWater[knoop];

  // S1: modulus and spring line.
  double kMod = S.Modulus[knoop];
  double& V = S.Nulspanning[knoop];
  if (initieel || NietLineaireBeddingstijfheid) {
    S.Verschuiving[knoop] = 0;
    const double f = SchelpfactorStijfheid(S.Links, knoop);
    kMod = ConstanteBeddingstijfheid ? BeddingsmodulusConstant(T, Z, f)
                                     : BeddingsmodulusSpanningsafhankelijk(T, Z, f, sa, sp);
    if (initieel) {
      if (std::fabs(kMod) < 1e-10) kMod = 1e-10;
      if (!S.AanwezigVorig[knoop])
        V = s0 - S.Teken * kMod * uVorig;
      else
        V += s0 - S.NeutraalVorig[knoop] + S.Teken * uVorig * (S.ModulusVorig[knoop] - kMod);
    }
  }

  // S2: a node that ended the previous phase at a limit (or on the
  // tri-linear branch) and now moves back starts from the stress it reached.
  const char16_t cVorig = S.ToestandVorig[knoop];
  if (p > 1 && S.AanwezigVorig[knoop]) {
    const double kAcc = kMod == 0 ? 0.1 : kMod;
    // Moving back: towards the left for the right side, the right for the left.
    const bool terugNaarLinks = u >= uVorig, terugNaarRechts = u <= uVorig;
    const bool passiefTerug = S.Links ? terugNaarRechts : terugNaarLinks;
    const bool actiefTerug = S.Links ? terugNaarLinks : terugNaarRechts;
    double bron = 0;
    bool geldt = false;
    if (cVorig == u'P' && passiefTerug) {
      bron = S.PassiefVorig[knoop];
      geldt = true;
    } else if (cVorig == u'A' && actiefTerug) {
      bron = S.ActiefVorig[knoop];
      geldt = true;
    } else if (cVorig == u'K' && passiefTerug) {
      bron = S.TriSpanningVorig[knoop];
      geldt = true;
    }
    const double basis = V - S.Verschuiving[knoop];
    // Moving on where the phase has moved the limit away (a passive limit
    // up, an active limit down), the virgin line would jump from the stress
    // reached to the new limit at no displacement, and passes would swing
    // across that jump for ever. The node then goes on from the stress it
    // reached. With an unchanged limit both lines clip to the same stress.
    if (!geldt && (cVorig == u'P' || cVorig == u'A')) {
      const double bereikt = cVorig == u'P' ? S.PassiefVorig[knoop] : S.ActiefVorig[knoop];
      const double virgin = basis + S.Teken * kMod * uVorig;  // virgin line at u_prev
      if (cVorig == u'P' ? bereikt < virgin : bereikt > virgin) {
        bron = bereikt;
        geldt = true;
      }
    }
    if (geldt) {
      const double nieuw = bron - S.Teken * kAcc * uVorig;
      S.Verschuiving[knoop] = nieuw - basis;
      V = nieuw;
    } else {
      S.Verschuiving[knoop] = 0;
      V = basis;
    }
  } else {
    S.Verschuiving[knoop] = 0;
  }

  // S3: tri-linear law.
  if (NietLineaireBeddingstijfheid) {
    if (cVorig == u'A' || cVorig == u'P') {
      T.TriLineairActief = false;
    } else {
      const int L = HuidigeLaag;
      TriLineaireVeer(T, Z, Z.K1Boven[p][L], Z.K1Onder[p][L], Z.K2Boven[p][L], Z.K2Onder[p][L], Z.K3Boven[p][L],
                      Z.K3Onder[p][L], sa, s0, sp, u, uVorig, kMod, V, S.MaxTriVorig[knoop], S.TriSpanning[knoop],
                      S.MaxTriSpanning[knoop]);
    }
  }
  S.Modulus[knoop] = kMod;

  // S4: effective stiffness (the modulus carries the shell factor already).
  double keff = kMod;
  S.Aanwezig[knoop] = true;

  // S5: damping of oscillating passes, decided on the right side.
  if (!S.Links) {
    if (T.IteratieNummer <= 1) {
      T.DempingActief = false;
    } else {
      const double f = T.IteratieFout, fv = T.IteratieFoutVorige;
      T.DempingActief = std::fabs(f) > std::fabs(fv) || f * fv < 0;
    }
    if (T.DempingActief) {
      if (T.DempingTeller == 1) {
        T.DempingActief = false;
        T.DempingTeller = 4;
      }
      --T.DempingTeller;
    }
  }
  const int N = T.DempingTeller;
  const double uGedempt =
      T.DempingActief && N >= 1 ? (N * VerplaatsingVorigeIteratie[knoop] + u) / (N + 1) : u;

  // S6: stress on the spring line.
  double sigma = V + S.Teken * keff * uGedempt;
  T.VeerSnijpunt = V;
  char16_t toestand = T.TriLineairActief && NietLineaireBeddingstijfheid ? u'K' : u'-';

  // S7: first totals, in a counting pass from node 2 on.
  const bool totalen = TellendePas(T) && knoop >= 2;
  const double fs = Schelpfactor(S.SchelpSterkte, knoop);
  if (totalen) {
    S.MaxActieveKracht += dL * (S.Actief[knoop] + S.Actief[knoop - 1]) / 2 / fs;
    S.MaxPassieveKracht += dL * (S.Passief[knoop] + S.Passief[knoop - 1]) / 2 * fs;
    S.MaxNeutraleKracht += dL * (S.Neutraal[knoop] + S.Neutraal[knoop - 1]) / 2;
  }

  // S8: wall friction between the limits.
  const bool wrijving = !PhiCReductieBezig && LabdasDoorProgramma;
  double tau =
      wrijving ? WandwrijvingSpanning(sigma, sa, s0, sp, S.TanWrijvingActief[knoop], S.TanWrijvingPassief[knoop])
               : 0;

  // S9: limits and state codes.
  if (k.vloer && d >= k.vloerOnder && korrelspanningVerticaal[knoop] < 0) {
    sigma = 0;
  } else if (sigma <= sa) {
    sigma = sa;
    T.VeerSnijpunt = sa;
    keff = 0;
    toestand = u'A';
    if (wrijving) tau = sa * S.TanWrijvingActief[knoop];
  } else if (sigma >= sp) {
    sigma = sp;
    T.VeerSnijpunt = sp;
    keff = 0;
    toestand = u'P';
    if (wrijving) tau = sp * S.TanWrijvingPassief[knoop];
  }
  S.Toestand[knoop] = toestand;
  if (knoop == 1 && toestand != u'K') S.Toestand[0] = toestand;
  effectieveVeer[knoop] = keff;
  T.GrondSpanning = sigma;

  // S10: total stress of the side.
  const double totaal = T.VeerSnijpunt + k.u + e;

  // S11: second totals.
  if (totalen) {
    S.VerticaleKracht += dL * tau;
    S.VerticaleKrachtMoot[p][knoop] =
        FaseOngewijzigd && p > 1 ? S.VerticaleKrachtMoot[p - 1][knoop] : S.VerticaleKracht;
    S.GemobiliseerdeKracht += (sigma + S.Korreldruk[knoop - 1]) / 2 * dL;
    extraWaterkracht += dL * (e + extraWater[knoop - 1]) / 2;
    const double gw = Z.Grondwater[p];
    if (gw <= LengteWand) {
      S.Waterkracht = extraWaterkracht + (LengteWand - gw) * (LengteWand - gw) / 2 * VolumegewichtWater;
      if (!KlassiekeCoefficienten) S.Waterkracht *= g1;
    }
  }

  // S12: results of the node.
  S.Waterdruk[knoop] = k.u + (d >= k.hw ? e : 0);
  S.Korreldruk[knoop] = S.Links ? std::fabs(sigma) : sigma;
  knoopResultaat(totaal, keff);
}

}  // namespace

bool TellendePas(const FaseRekenToestand& T) {
  return std::fabs(T.IteratieFout) <= 10 * T.AfbreekCriterium || T.IteratieNummer > 20 || ProbabilistischeBerekening;
}

double WandwrijvingSpanning(double Sigma, double SigmaA, double Sigma0, double SigmaP, double TanDeltaA,
                            double TanDeltaP) {
  // Linear in the mobilisation ratio: zero at the neutral stress and equal to
  // the limit value at either limit.
  if (Sigma > SigmaA && Sigma < Sigma0)
    return (Sigma0 - Sigma) / (Sigma0 - SigmaA) * SigmaA * TanDeltaA;
  if (Sigma > Sigma0 && Sigma < SigmaP)
    return (Sigma - Sigma0) / (SigmaP - Sigma0) * SigmaP * TanDeltaP;
  return 0;
}

void GrondveerMoot(FaseRekenToestand& T, int Knoop) {
  // Gathered once: every node of every pass reads the same tables.
  static const TZijdeToestand rechts = ZijdeToestand(false), links = ZijdeToestand(true);
  static const TZijdeGegevens Zrechts = ZijdeGegevens(Zijde::Rechts), Zlinks = ZijdeGegevens(Zijde::Links);
  double g1 = 1, g2 = 1;
  PartieleFactorenBelasting(g1, g2);
  ZijdeBerekenen(T, Zrechts, rechts, Knoop, g1, g2);
  ZijdeBerekenen(T, Zlinks, links, Knoop, g1, g2);
  if (EnkelePaal) {
    T.KnoopBelasting[Knoop] *= WerkendeBreedteMoot[Knoop];
    T.KnoopVeer[Knoop] *= WerkendeBreedteMoot[Knoop];
  }
}

}  // namespace ormitra
