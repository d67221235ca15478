#include "ormitra/engine/Grondveer.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/engine/WetBron.h"
#include "ormitra/engine/Belastingen.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/WandStelsel.h"

namespace ormitra {

using platform::Delen;

namespace {

// The per-node state of one side: the arrays of the phase, the copies of the
// previous phase and the side's running totals. Each pass gathers the
// references to the run's tables once for all its nodes; the side's fields of
// the phase's work state, which the caller passes, are member pointers.
struct TZijdeToestand {
  bool Links;
  double Teken;   // stress = V + Teken x k_eff x u: -1 right, +1 left
  int FloorCode;  // OnderwaterbetonZijde of this side
  MOOT &Actief, &Passief, &Neutraal, &Modulus, &Nulspanning, &Verschuiving;
  MOOT &TriSpanning, &MaxTriSpanning;
  MootC& Toestand;
  MootB& Aanwezig;
  MOOT &Korreldruk, &Waterdruk;
  // The side's wall-friction angles among what the run keeps of the phase.
  MOOT TFaseKrachten::*WrijvingActief;
  MOOT TFaseKrachten::*WrijvingPassief;
  const MOOT &ActiefVorig, &PassiefVorig, &NeutraalVorig, &ModulusVorig, &TriSpanningVorig, &MaxTriVorig;
  const MootC& ToestandVorig;
  const MootB& AanwezigVorig;
  MOOT FaseRekenToestand::*EffectieveVeer;
  MOOT FaseRekenToestand::*VeerlijnSpanning;
  MOOT FaseRekenToestand::*BegrensdeSpanning;
  MOOT FaseRekenToestand::*KorrelspanningVerticaal;
  MOOT FaseRekenToestand::*ExtraWater;
  double FaseRekenToestand::*ExtraWaterkracht;
  double FaseRekenToestand::*TotaleSpanningVorige;
  TZijdeFaseVast FaseRekenToestand::*Vast;
  double &MaxActieveKracht, &MaxPassieveKracht, &MaxNeutraleKracht, &GemobiliseerdeKracht;
  double &Waterkracht, &VerticaleKracht;
  Reeks<MOOT, 1, MaxBouwfasen>& VerticaleKrachtMoot;
  MOOT &SchelpSterkte, &SchelpCohesie;
  const bool& Handmatig;
  const double& Gradient;
  // The side's Culmann tables in the run's stores.
  TFictieveLabda TRunopslagen::*FictiefActief;
  TFictieveLabda TRunopslagen::*FictiefNeutraal;
  TFictieveLabda TRunopslagen::*FictiefPassief;
  TCulmannDiepte TRunopslagen::*CulmannDiepte;
};

// Both sides name their arrays alike, with the side in the name.
#define ORMITRA_ZIJDETOESTAND(S, links, teken, vloerCode)                                                                 \
  TZijdeToestand {                                                                                                        \
    .Links = links, .Teken = teken, .FloorCode = vloerCode,                                                               \
    .Actief = K.Knopen.ActieveSpanning##S, .Passief = K.Knopen.PassieveSpanning##S,                                       \
    .Neutraal = K.Knopen.NeutraleSpanning##S, .Modulus = K.Knopen.Beddingsmodulus##S,                                     \
    .Nulspanning = K.VeerNulspanning##S, .Verschuiving = K.VeerVerschuiving##S,                                           \
    .TriSpanning = K.Knopen.TriLineaireSpanning##S, .MaxTriSpanning = K.Knopen.MaxTriLineaireSpanning##S,                 \
    .Toestand = K.Knopen.GrondToestand##S, .Aanwezig = K.Knopen.GrondAanwezig##S,                                         \
    .Korreldruk = K.Korreldruk##S##Moot, .Waterdruk = K.Waterdruk##S##Moot,                                               \
    .WrijvingActief = &TFaseKrachten::WandwrijvingActief##S, .WrijvingPassief = &TFaseKrachten::WandwrijvingPassief##S,   \
    .ActiefVorig = K.KnopenVorigeFase.ActieveSpanning##S, .PassiefVorig = K.KnopenVorigeFase.PassieveSpanning##S,         \
    .NeutraalVorig = K.KnopenVorigeFase.NeutraleSpanning##S, .ModulusVorig = K.KnopenVorigeFase.Beddingsmodulus##S,       \
    .TriSpanningVorig = K.KnopenVorigeFase.TriLineaireSpanning##S,                                                        \
    .MaxTriVorig = K.KnopenVorigeFase.MaxTriLineaireSpanning##S,                                                          \
    .ToestandVorig = K.KnopenVorigeFase.GrondToestand##S, .AanwezigVorig = K.KnopenVorigeFase.GrondAanwezig##S,           \
    .EffectieveVeer = &FaseRekenToestand::EffectieveVeer##S,                                                              \
    .VeerlijnSpanning = &FaseRekenToestand::VeerlijnSpanning##S,                                                          \
    .BegrensdeSpanning = &FaseRekenToestand::BegrensdeSpanning##S,                                                        \
    .KorrelspanningVerticaal = &FaseRekenToestand::KorrelspanningVerticaal##S,                                            \
    .ExtraWater = &FaseRekenToestand::ExtraWaterspanning##S,                                                              \
    .ExtraWaterkracht = &FaseRekenToestand::ExtraWaterkracht##S,                                                          \
    .TotaleSpanningVorige = &FaseRekenToestand::TotaleSpanning##S##Vorige, .Vast = &FaseRekenToestand::Vast##S,           \
    .MaxActieveKracht = K.MaxActieveKracht##S, .MaxPassieveKracht = K.MaxPassieveKracht##S,                               \
    .MaxNeutraleKracht = K.MaxNeutraleKracht##S, .GemobiliseerdeKracht = K.GemobiliseerdeKracht##S,                       \
    .Waterkracht = K.Waterkracht##S, .VerticaleKracht = K.VerticaleKracht##S,                                             \
    .VerticaleKrachtMoot = K.VerticaleKracht##S##Moot, .SchelpSterkte = Run.Grond().SchelpfactorSterkte##S,               \
    .SchelpCohesie = Run.Grond().SchelpfactorCohesie##S, .Handmatig = Run.Grondlagen().HandmatigeSchelpfactor##S,         \
    .Gradient = K.Verhang##S, .FictiefActief = &TRunopslagen::FictieveLabdaActief##S,                                     \
                                                                                                                          \
                                                                                                                          \
    .FictiefNeutraal = &TRunopslagen::FictieveLabdaNeutraal##S, .FictiefPassief = &TRunopslagen::FictieveLabdaPassief##S, \
    .CulmannDiepte = &TRunopslagen::CulmannDiepte##S                                                                      \
  }

TZijdeToestand ZijdeToestand(TRekenrun& Run, bool links) {
  TKnoopstaat& K = Run.Knoop;
  if (links) return ORMITRA_ZIJDETOESTAND(Links, true, 1.0, 2);
  return ORMITRA_ZIJDETOESTAND(Rechts, false, -1.0, 1);
}

#undef ORMITRA_ZIJDETOESTAND

// A stored shell factor of 0 means none: it is set to 1 in the store.
double Schelpfactor(MOOT& f, int knoop) {
  if (f[knoop] == 0) f[knoop] = 1;
  return f[knoop];
}

// The groundwater level of the phase in which the floor was placed.
double GrondwaterOnderwaterbeton(const TRuntoestand& R, const TZijdeGegevens& Z, int p) {
  const int f = R.BouwfaseOnderwaterbeton >= 1 && R.BouwfaseOnderwaterbeton <= MaxBouwfasen ? R.BouwfaseOnderwaterbeton : p;
  return Z.Grondwater[f];
}

struct TKnoopSpanningen {
  double u = 0;        // water pressure of the node
  double uDyn = 0;     // hydrodynamic pressure of free water
  double hw = 0;       // phreatic level of the effective stress
  bool vloer = false;  // the floor lies on this side
  double vloerBoven = 0, vloerOnder = 0;
};

// Water pressure of a node with soil and the phreatic level (initial pass);
// the floor rule may also start the vertical stress.
void WaterMetGrond(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int p, double g1,
                   double g2, TKnoopSpanningen& k) {
  const double d = T.KnoopDiepte, gw = Z.Grondwater[p], dw = Z.GrondwaterAfwijking[p];
  const double gamma = T.Run.Invoer.Peilen.VolumegewichtWater;
  const double b = T.Run.Invoer.Wand.DamwandEig.BreedteSectie[SectieOpDiepte(T.Run.Invoer, d)];
  const bool klassiek = T.Run.Invoer.Rekenopties.KlassiekeCoefficienten;
  const bool doorlatend = Z.DynamischDoorlatend[T.HuidigeLaag];
  const auto water = [&](double x) {
    double u = 0, ud = 0;
    WaterspanningOpDiepte(RekenkaderRun(T.Run.Invoer, g1, g2), p, doorlatend, x, Z.Grondwater, Z.GrondwaterAfwijking, Z.Maaiveld, u, ud);
    return u;
  };
  if (k.vloer) {
    const bool onder = d >= k.vloerOnder;
    if (!klassiek) {
      if (onder) {
        k.u = (d - GrondwaterOnderwaterbeton(T.Run.Toestand, Z, p)) * gamma * b;
        T.VerticaleSpanning = k.u;
      } else {
        k.u = water(d) * b;
      }
    } else if (d <= gw || d >= k.vloerBoven) {
      k.u = 0;
      if (onder) {
        k.u = (d - GrondwaterOnderwaterbeton(T.Run.Toestand, Z, p)) * gamma * b;
        T.VerticaleSpanning = k.u;
      }
    } else {
      k.u = (d - gw) * gamma * b;
    }
  } else {
    const bool verhang = T.Run.Invoer.Rekenopties.InvloedVerhang && T.Run.Invoer.OnderwaterbetonZijde[p] != 1 && T.Run.Invoer.OnderwaterbetonZijde[p] != 2;
    k.u = klassiek ? (d > gw ? (d - gw) * gamma : 0) : water(d);
    // The seepage changes the pore pressure by the gradient per metre of the
    // flow path, which begins at the water level or, under open water, at the
    // surface; above it the water stands still. The total stress keeps the
    // plain unit weights, so the effective stress moves by this term once.
    const double begin = std::max(klassiek ? gw : gw - dw, Z.Maaiveld[p]);
    if (verhang && d > begin) k.u += (d - begin) * S.Gradient * gamma;
    k.u *= b;
  }
  k.hw = klassiek ? gw : gw - dw;
  if (k.vloer && d >= k.vloerOnder) k.hw = k.vloerOnder;
}

// What a pass finds once for all nodes of a side.
struct TPasGeheugen {
  // The weight of the rows above a node's row, as the node's own sum takes
  // it from the top: the same for every node of the row at one phreatic
  // level, so it is summed once per row. Kept only where the node's sum
  // starts from nothing, so that the same additions give the same number.
  struct {
    int L = -1, s = 0;
    double hw = 0, Sv = 0, som = 0;
  } boven;
  // Whether the side has a surface load in the phase (-1: not yet asked).
  int bovenbelasting = -1;
};

// Total vertical stress of the node in the initial pass.
void VerticaleSpanningBerekenen(FaseRekenToestand& T, const TZijdeGegevens& Z, int p, double g1, double g2,
                                const TKnoopSpanningen& k, TPasGeheugen& geheugen) {
  const double d = T.KnoopDiepte, Sv = Z.Maaiveld[p], hw = k.hw;
  const int L = T.HuidigeLaag;
  const int n = std::clamp(Z.AantalLagen[p], 0, MaxLaagRij);
  const auto t = [&](int i) { return LaagBovenkant(Z, p, i, T.Run.Invoer.Wand.LengteWand); };
  // Weight of row i between depths a and b: dry above hw, wet below.
  const auto gewicht = [&](int i, double a, double bo) {
    if (bo <= a) return 0.0;
    const double grens = std::clamp(hw, a, bo);
    return (grens - a) * Z.GewichtDroog[p][i] + (bo - grens) * Z.GewichtNat[p][i];
  };
  double& sv = T.VerticaleSpanning;
  const bool vanNul = sv == 0 && !std::signbit(sv);
  int s = 0;
  auto& boven = geheugen.boven;
  if (vanNul && boven.L == L && boven.hw == hw && boven.Sv == Sv) {
    sv = boven.som;
    s = boven.s;
  } else {
    for (int i = 0; i < L; ++i)
      if (t(i) >= Sv) sv += gewicht(i, t(i), t(i + 1));
    for (int i = L; i >= 1; --i)
      if (t(i) < Sv) {
        s = i;
        break;
      }
    if (vanNul) boven = {.L = L, .s = s, .hw = hw, .Sv = Sv, .som = sv};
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
    if (!T.Run.Invoer.Rekenopties.KlassiekeCoefficienten) {
      double u = 0, ud = 0;
      WaterspanningOpDiepte(RekenkaderRun(T.Run.Invoer, g1, g2), p, Z.DynamischDoorlatend[T.HuidigeLaag], Sv, Z.Grondwater,
                            Z.GrondwaterAfwijking, Z.Maaiveld, u, ud);
      sv += u;
    } else {
      sv += (Sv - hw) * T.Run.Invoer.Peilen.VolumegewichtWater;
    }
  }
  T.Bovenbelasting = 0;
  if (!T.Run.Invoer.Rekenopties.GekniktMaaiveld) {
    if (geheugen.bovenbelasting < 0) geheugen.bovenbelasting = BovenbelastingAanwezig(T.Run.Invoer, Z.Links, p);
    if (geheugen.bovenbelasting) BovenbelastingOpDiepte(T, Z);
  }
  if (k.vloer && d > k.vloerBoven && d < k.vloerOnder) {
    T.Bovenbelasting = 0;
    sv = 0;
  }
}

// Extra water stress of the node in the initial pass.
double ExtraWaterspanning(const FaseRekenToestand& T, const TZijdeGegevens& Z, int p, double hw) {
  const double d = T.KnoopDiepte;
  if (!T.Run.Invoer.Rekenopties.ExtraWaterspanningen || hw > d) return 0;
  // Linear over the row between its top and bottom values, as the moduli.
  const int L = T.HuidigeLaag;
  return VeerModulusInterpolatie(T, Z, Z.ExtraWaterspanningBoven[p][L], Z.ExtraWaterspanningOnder[p][L]);
}

// Active, neutral and passive stress of the node in the initial pass.
void ReferentieSpanningen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int p, int knoop,
                          double sv, const TKnoopSpanningen& k) {
  const int L = T.HuidigeLaag;
  const double d = T.KnoopDiepte;
  const double Ka = Z.LabdaActief[p][L], K0 = Z.LabdaNeutraal[p][L], Kp = Z.LabdaPassief[p][L];
  const double ca = Z.CohesieTermActief[p][L], cp = Z.CohesieTermPassief[p][L];
  double sa, s0, sp;
  if (T.Run.Invoer.Rekenopties.GekniktMaaiveld) {
    const int v = std::min(T.Run.Toestand.LengteVariant, MaxLengtenCulmann);
    const int m = std::clamp(T.Run.Opties.Culmann.AantalGlijvlakken, 1, MaxCulmannStappen);
    const TRunopslagen& O = T.Run.Opslagen;
    const auto& D = (O.*S.CulmannDiepte)[v][p];
    int j = m;
    for (int i = 1; i <= m; ++i)
      if (d <= (D[i] + D[i + 1]) / 2) {
        j = i;
        break;
      }
    sp = (O.*S.FictiefPassief)[v][p][j] * sv;
    sa = (O.*S.FictiefActief)[v][p][j] * sv;
    s0 = (O.*S.FictiefNeutraal)[v][p][j] * sv;
  } else if (T.Run.Invoer.Rekenopties.EnkelePaal) {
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

// The kink path's spring at a limit: the limit stress at displacement u
// on a vanishing tangent (VerdwijnendeRaaklijn of the modulus), so that the
// system stays regular where nearly every spring is at a limit. Gives the
// tangent and sets the line's stress at zero displacement.
double RestRaaklijn(double grens, double modulus, double teken, double u, double& lijn) {
  const double k = VerdwijnendeRaaklijn * modulus;
  lijn = grens - teken * k * u;
  return k;
}

// The right side, computed first, sets the terms; the left side's act the
// other way and are added.
void ElementTermen(FaseRekenToestand& T, bool links, int c, double dL, double totaal, double keff, double totaalBoven,
                   double keffBoven) {
  const TElementTermen e = ElementTermWaarden(c, dL, totaal, keff, totaalBoven, keffBoven);
  if (links) {
    T.KnoopBelasting[c] -= e.belasting;
    T.KnoopVeer[c] += e.veer;
    T.KnoopVeerScheef[c] += e.scheef;
  } else {
    T.KnoopBelasting[c] = e.belasting;
    T.KnoopVeer[c] = e.veer;
    T.KnoopVeerScheef[c] = e.scheef;
  }
}

// The law of a node's spring on one side, as the last pass left it in the
// phase's work state (to write, or to read). Every caller takes a node of
// the phase's model, which has no more than MaxKnoop; the test build checks
// the index.
template <class Toestand>
auto& VeerWet(Toestand& T, bool links, int knoop) {
  return (links ? T.VeerWetLinks : T.VeerWetRechts)[knoop];
}

// The stress of a node's spring law of the last pass at displacement u,
// held between its limits, with its water.
double SpanningVanWet(const FaseRekenToestand& T, bool links, int knoop, double u) {
  const TVeerWet& w = VeerWet(T, links, knoop);
  const double l = w.V + (links ? 1.0 : -1.0) * w.k * u;
  return (l <= w.Min ? w.Min : l >= w.Max ? w.Max
                                          : l) +
         w.Water;
}

// The piece of a node's law of the last pass at displacement u, as the
// spring routine gives it to the system: the total stress of its line's
// intercept or of the limit it is held at, and its effective stiffness.
struct TStuk {
  double totaal, keff;
};
TStuk StukVanWet(const TVeerWet& w, bool links, double u) {
  const double lijn = w.V + (links ? 1.0 : -1.0) * w.k * u;
  if (lijn <= w.Min) return {w.Min + w.Water, 0.0};
  if (lijn >= w.Max) return {w.Max + w.Water, 0.0};
  return {w.V + w.Water, w.k};
}

}  // namespace

void ElementGrondkrachten(const FaseRekenToestand& T, int n, MOOT& Kracht, MOOT& GrootsteZijde) {
  const TKnoopstaat& K = T.Run.Knoop;
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  // Each side's stress at the node above the element, at its own
  // displacement.
  double boven[2] = {};
  for (int c = 1; c <= n; ++c) {
    const double h = z[c] - z[c - 1];
    double kracht = 0, zijde = 0;
    for (const bool links : {false, true}) {
      // The mean of the two nodes' stresses, each at its own displacement;
      // the first element has node 1 alone, on the element's mean.
      const double eigen = SpanningVanWet(T, links, c, u[c]);
      const double s = c == 1 ? SpanningVanWet(T, links, 1, (u[0] + u[1]) / 2) : (boven[links] + eigen) / 2;
      boven[links] = eigen;
      kracht += (links ? -s : s) * h;
      zijde = std::max(zijde, std::fabs(s * h));
    }
    const double breedte = T.Run.Invoer.Rekenopties.EnkelePaal ? K.WerkendeBreedteMoot[c] : 1.0;
    GrootsteZijde[c] = zijde * breedte;
    Kracht[c] = kracht * breedte;
  }
}

namespace {

// The node's load and spring over the element above it, from the total stress
// and the effective stiffness of this side; the stress carries over to the
// next node. The element carries the mean of its two nodes' stresses, each
// node's spring at that node's own displacement: what the report prints per
// node is then what the wall was loaded with, so the printed pressures add
// up to the shear forces and the anchor and support forces. (A mean spring
// times the mean displacement differs from it by h dk du / 4 wherever a node
// at a limit meets an elastic one, which at a soft wall's toe was a spike
// of pressure that the wall never carried.)
// Inline: a call of its own per node and side cost more than its few terms.
inline void KnoopResultaat(FaseRekenToestand& T, const TZijdeToestand& S, int knoop, double totaal, double keff) {
  const double dL = T.ElementLengte;
  double& totaleSpanningVorige = T.*S.TotaleSpanningVorige;
  const MOOT& effectieveVeer = T.*S.EffectieveVeer;
  ElementTermen(T, S.Links, knoop, dL, totaal, keff, totaleSpanningVorige, knoop == 1 ? 0.0 : effectieveVeer[knoop - 1]);
  totaleSpanningVorige = totaal;
}

// Water pressure of a node above the soil of its side: the free water,
// with the hydrodynamic pressure of an earthquake on the side it acts on.
double WaterZonderGrond(const TRekeninvoer& Invoer, const TZijdeGegevens& Z, const TZijdeToestand& S, int p, double d, double g1, double g2) {
  if (Invoer.Rekenopties.KlassiekeCoefficienten) {
    const double gw = Z.Grondwater[p];
    return d > gw ? (d - gw) * Invoer.Peilen.VolumegewichtWater : 0;
  }
  double u = 0, ud = 0;
  WaterspanningOpDiepte(RekenkaderRun(Invoer, g1, g2), p, Z.DynamischDoorlatend[0], d, Z.Grondwater, Z.GrondwaterAfwijking,
                        Z.Maaiveld, u, ud);
  const bool linksHoger = Invoer.Peilen.MaaiveldLinks[p] <= Invoer.Peilen.MaaiveldRechts[p];
  return u + (S.Links == linksHoger ? 1 : -1) * ud;
}

// The underwater concrete floor of the phase as this side sees it.
TKnoopSpanningen VloerVanZijde(const TRekeninvoer& Invoer, const TZijdeToestand& S, int p) {
  TKnoopSpanningen k;
  k.vloer = Invoer.OnderwaterbetonZijde[p] == S.FloorCode;
  k.vloerBoven = Invoer.OnderwaterbetonBovenkant[p];
  k.vloerOnder = Invoer.OnderwaterbetonOnderkant[p];
  return k;
}

// tan of a wall-friction angle in degrees, taken once per angle of a layer
// row.
double TanWandwrijving(double& hoek, double& tan, double delta) {
  if (!(hoek == delta)) {
    hoek = delta;
    tan = std::tan(delta * GraadNaarRad);
  }
  return tan;
}

// The initial pass at a node with soil: the vertical stress, the extra water
// stress, the wall-friction angles and the active, neutral and passive
// reference stresses, which hold for the rest of the phase.
void BeginspanningenGrond(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int knoop,
                          double g1, double g2, const TKnoopSpanningen& k, TPasGeheugen& geheugen) {
  const int p = T.FaseNr, L = T.HuidigeLaag;
  MOOT& extraWater = T.*S.ExtraWater;
  VerticaleSpanningBerekenen(T, Z, p, g1, g2, k, geheugen);
  extraWater[knoop] = ExtraWaterspanning(T, Z, p, k.hw);
  const double sv = T.Run.Invoer.Rekenopties.GekniktMaaiveld ? T.VerticaleSpanning - k.u
                                                             : T.VerticaleSpanning - k.u + T.Bovenbelasting - extraWater[knoop];
  (T.*S.KorrelspanningVerticaal)[knoop] = sv;
  MOOT& wrijvingActief = T.Run.Krachten.*S.WrijvingActief;
  MOOT& wrijvingPassief = T.Run.Krachten.*S.WrijvingPassief;
  wrijvingActief[knoop] = Z.DeltaActief[p][L];
  wrijvingPassief[knoop] = Z.DeltaPassief[p][L];
  TZijdeFaseVast& vast = T.*S.Vast;
  TanWandwrijving(vast.DeltaActief[L], vast.TanDeltaActief[L], wrijvingActief[knoop]);
  TanWandwrijving(vast.DeltaPassief[L], vast.TanDeltaPassief[L], wrijvingPassief[knoop]);
  ReferentieSpanningen(T, Z, S, p, knoop, sv, k);
}

// The modulus of the spring and, in the initial pass, its line: a node new
// to soil starts through the neutral stress at the previous phase's
// displacement; a node that had soil keeps its line, shifted by the change of
// the neutral stress and of the modulus.
double VeerlijnBepalen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int knoop,
                       bool initieel, double sa, double s0, double sp, double uVorig, const TTriLineaireWet* tri) {
  double kMod = S.Modulus[knoop];
  if (!initieel && !T.Run.Invoer.Rekenopties.NietLineaireBeddingstijfheid) return kMod;
  S.Verschuiving[knoop] = 0;
  // A node on the tri-linear law goes on from the state it carried, and
  // back towards it, on the law's first modulus: its line is drawn with
  // that modulus, so that the law gives the stress it carried at the
  // displacement it carried. Drawn with the springs' constant modulus, a
  // phase that changed nothing moved the wall.
  if (tri != nullptr) {
    kMod = tri->k1;
  } else {
    const double f = SchelpfactorStijfheid(T.Run.Grond(), S.Links, knoop);
    kMod = T.Run.Invoer.Rekenopties.ConstanteBeddingstijfheid ? BeddingsmodulusConstant(T, Z, f)
                                                              : BeddingsmodulusSpanningsafhankelijk(T, Z, f, sa, sp);
  }
  if (initieel) {
    if (std::fabs(kMod) < 1e-10) kMod = 1e-10;
    double& V = S.Nulspanning[knoop];
    if (!S.AanwezigVorig[knoop])
      V = s0 - S.Teken * kMod * uVorig;
    else
      V += s0 - S.NeutraalVorig[knoop] + S.Teken * uVorig * (S.ModulusVorig[knoop] - kMod);
  }
  return kMod;
}

}  // namespace

double OntlastLijn(bool links, double teken, char16_t cVorig, double basis, double kMod, double u, double uVorig,
                   double passiefVorig, double actiefVorig, double triVorig, bool& geldt) {
  const double kAcc = kMod == 0 ? 0.1 : kMod;
  // Moving back: towards the left for the right side, the right for the left.
  const bool terugNaarLinks = u >= uVorig, terugNaarRechts = u <= uVorig;
  const bool passiefTerug = links ? terugNaarRechts : terugNaarLinks;
  const bool actiefTerug = links ? terugNaarLinks : terugNaarRechts;
  double bron = 0;
  geldt = false;
  if (cVorig == u'P' && passiefTerug) {
    bron = passiefVorig;
    geldt = true;
  } else if (cVorig == u'A' && actiefTerug) {
    bron = actiefVorig;
    geldt = true;
  } else if (cVorig == u'K' && passiefTerug) {
    bron = triVorig;
    geldt = true;
  }
  // Moving on where the phase has moved the limit away (a passive limit
  // up, an active limit down), the virgin line would jump from the stress
  // reached to the new limit at no displacement, and passes would swing
  // across that jump for ever. The node then goes on from the stress it
  // reached. With an unchanged limit both lines clip to the same stress.
  if (!geldt && (cVorig == u'P' || cVorig == u'A')) {
    const double bereikt = cVorig == u'P' ? passiefVorig : actiefVorig;
    const double virgin = basis + teken * kMod * uVorig;  // virgin line at u_prev
    if (cVorig == u'P' ? bereikt < virgin : bereikt > virgin) {
      bron = bereikt;
      geldt = true;
    }
  }
  return geldt ? bron - teken * kAcc * uVorig : basis;
}

namespace {

// Unloading from the previous phase (OntlastLijn), in the node's arrays.
void OntlastenVanafVorigeFase(const TZijdeToestand& S, int knoop, int p, double kMod, double u, double uVorig) {
  double& V = S.Nulspanning[knoop];
  if (p <= 1 || !S.AanwezigVorig[knoop]) {
    S.Verschuiving[knoop] = 0;
    return;
  }
  const double basis = V - S.Verschuiving[knoop];
  bool geldt = false;
  const double nieuw = OntlastLijn(S.Links, S.Teken, S.ToestandVorig[knoop], basis, kMod, u, uVorig, S.PassiefVorig[knoop],
                                   S.ActiefVorig[knoop], S.TriSpanningVorig[knoop], geldt);
  if (geldt) {
    S.Verschuiving[knoop] = nieuw - basis;
    V = nieuw;
  } else {
    S.Verschuiving[knoop] = 0;
    V = basis;
  }
}

// The displacement the spring sees: damped towards the previous pass while
// the passes oscillate. The right side, computed first, decides on damping
// for the node; the counter makes every few nodes a plain one.
double GedempteVerplaatsing(FaseRekenToestand& T, const TZijdeToestand& S, int knoop, double u) {
  if (!S.Links) {
    if (T.IteratieNummer <= 1) {
      T.DempingActief = false;
    } else {
      const double f = T.Convergentie.IteratieFout, fv = T.Convergentie.IteratieFoutVorige;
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
  const bool demping = T.DempingActief && N >= 1 && T.Raaklijn.Demping;
  return demping ? (N * T.Run.Knoop.VerplaatsingVorigeIteratie[knoop] + u) / (N + 1) : u;
}

// The spring's stress on its line and its state after clipping to the
// limits.
struct TVeerUitkomst {
  double lijn;   // stress on the spring line
  double sigma;  // stress of the soil on the wall
  double keff;   // effective stiffness: 0 at a limit
  char16_t toestand;
  // Below a floor where the soil hangs from it: no stress shown, the line
  // applied without its limits.
  bool vrijeLijn = false;
};

// The stress on the spring line, then the limits with their state codes.
TVeerUitkomst SpanningOpVeerlijn(FaseRekenToestand& T, const TZijdeToestand& S, int knoop, double V, double keff,
                                 double uGedempt, double sa, double sp, const TKnoopSpanningen& k) {
  const double lijn = V + S.Teken * keff * uGedempt;
  TVeerUitkomst r{lijn, lijn, keff, T.TriLineairActief && T.Run.Invoer.Rekenopties.NietLineaireBeddingstijfheid ? u'K' : u'-'};
  T.VeerSnijpunt = V;
  // Late in a phase a node held at a limit in the pass before stays there
  // until its line leaves the limit by more than ten times the modulus times
  // the break-off criterion: a node whose stress does not change would
  // otherwise turn elastic and plastic in turns, each turn moving the
  // element-averaged springs and so the solution a little, and the passes
  // would never settle.
  const char16_t vorige = S.Toestand[knoop];
  const bool houden = T.IteratieNummer > T.Raaklijn.HoudenNaPas;
  const double marge = houden ? std::fabs(keff) * HoudMarge * T.Convergentie.AfbreekCriterium : 0;
  const double grensA = vorige == u'A' ? sa + marge : sa, grensP = vorige == u'P' ? sp - marge : sp;
  if (k.vloer && T.KnoopDiepte >= k.vloerOnder && (T.*S.KorrelspanningVerticaal)[knoop] < 0) {
    r.sigma = 0;
    r.vrijeLijn = true;
  } else if (r.sigma <= grensA) {
    r.sigma = sa;
    T.VeerSnijpunt = sa;
    r.keff = 0;
    r.toestand = u'A';
  } else if (r.sigma >= grensP) {
    r.sigma = sp;
    T.VeerSnijpunt = sp;
    r.keff = 0;
    r.toestand = u'P';
  }
  if ((r.toestand == u'A' || r.toestand == u'P') && T.Raaklijn.RestRaaklijn) {
    r.keff = RestRaaklijn(r.sigma, keff, S.Teken, uGedempt, T.VeerSnijpunt);
  }
  return r;
}

// The side's phase totals over the elements of nodes 2..n with soil, in a
// counting pass: limit and neutral forces, wall friction, mobilised soil force
// and water force. They are summed after the pass over the nodes, in node
// order, from what each node kept, so that the nodes' loop carries no sums.
// The wall friction is that of the limit the node is held at, else that of
// its stress on the spring line; it counts only where the pass says so.
// AlleenWrijving: only the wall-friction forces per node, which is all that a
// pass that does not count keeps of the totals of the pass before (it clears
// the sums themselves).
template <bool AlleenWrijving = false>
void ZijdeTotalen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S,
                  const FaseRekenToestand::TOpenTotalen& pas) {
  const int p = T.FaseNr, n = pas.Knopen;
  T.Run.Knoop.KrachtenVanFase(p);
  const TZijdeFaseVast& vast = T.*S.Vast;
  const MOOT& h = T.ElementLengteMoot;
  const MOOT& lijn = T.*S.VeerlijnSpanning;
  const MOOT& sigma = T.*S.BegrensdeSpanning;
  const MOOT& extraWater = T.*S.ExtraWater;
  const bool overnemen = pas.Overnemen;
  // The sums in registers, in the order of the nodes.
  double actieveKracht = S.MaxActieveKracht, passieveKracht = S.MaxPassieveKracht;
  double neutraleKracht = S.MaxNeutraleKracht, verticaleKracht = S.VerticaleKracht;
  double gemobiliseerd = S.GemobiliseerdeKracht, extraWaterkracht = T.*S.ExtraWaterkracht;
  bool geteld = false;
  for (int c = 2; c <= n; ++c) {
    const TKnoopZijdeVast& v = vast.Knoop[c];
    if (!v.Grond) continue;
    geteld = true;
    const double dL = h[c];
    const double sa = S.Actief[c], s0 = S.Neutraal[c], sp = S.Passief[c];
    double tau = 0;
    if (pas.Wrijving) {
      const double tanA = vast.TanDeltaActief[v.Laag], tanP = vast.TanDeltaPassief[v.Laag];
      const char16_t toestand = S.Toestand[c];
      tau = toestand == u'A'   ? sa * tanA
            : toestand == u'P' ? sp * tanP
                               : WandwrijvingSpanning(lijn[c], sa, s0, sp, tanA, tanP);
    }
    verticaleKracht += dL * tau;
    S.VerticaleKrachtMoot[p][c] = overnemen ? S.VerticaleKrachtMoot[p - 1][c] : verticaleKracht;
    if constexpr (AlleenWrijving) continue;
    // A single pile's strength shell factor is in the node stresses already
    // (the passive limit times it, the active limit divided by it): the
    // forces are the sums of those stresses, with the factor counted once.
    actieveKracht += dL * (sa + S.Actief[c - 1]) / 2;
    passieveKracht += dL * (sp + S.Passief[c - 1]) / 2;
    neutraleKracht += dL * (s0 + S.Neutraal[c - 1]) / 2;
    gemobiliseerd += (sigma[c] + S.Korreldruk[c - 1]) / 2 * dL;
    extraWaterkracht += dL * (extraWater[c] + extraWater[c - 1]) / 2;
  }
  if constexpr (AlleenWrijving) return;
  // The strip from the wall top to node 1, which the system loads with node
  // 1's stress alone: without it the sides' totals miss what it carries
  // against the anchors (some 0.25 kN where a passive side starts at the top).
  if (vast.Knoop[1].Grond) {
    geteld = true;
    const double dL = h[1];
    actieveKracht += dL * S.Actief[1];
    passieveKracht += dL * S.Passief[1];
    neutraleKracht += dL * S.Neutraal[1];
    gemobiliseerd += dL * sigma[1];
    extraWaterkracht += dL * extraWater[1];
  }
  S.MaxActieveKracht = actieveKracht;
  S.MaxPassieveKracht = passieveKracht;
  S.MaxNeutraleKracht = neutraleKracht;
  S.VerticaleKracht = verticaleKracht;
  S.GemobiliseerdeKracht = gemobiliseerd;
  T.*S.ExtraWaterkracht = extraWaterkracht;
  // The water force with the extra water force down to the last node. Under
  // an underwater concrete floor the water stands at the level of the phase
  // the floor was placed in, not at this phase's, and in the earthquake phase
  // the node pressures hold the hydrodynamic increments: there the force is
  // the sum of the node pressures the report prints.
  const double gw = Z.Grondwater[p];
  const bool aardbevingsfase = !T.Run.Invoer.Rekenopties.KlassiekeCoefficienten &&
                               T.Run.Invoer.AardbevingsBelasting.Aanwezig && p == T.Run.Invoer.AantalBouwfasen;
  if (geteld && (T.Run.Invoer.OnderwaterbetonZijde[p] == S.FloorCode || aardbevingsfase)) {
    double water = h[1] * S.Waterdruk[1];
    for (int c = 2; c <= n; ++c) water += h[c] * (S.Waterdruk[c] + S.Waterdruk[c - 1]) / 2;
    // The earthquake phase's pressures hold the seepage too, which the report
    // adds to the force once more.
    if (aardbevingsfase && T.Run.Invoer.Rekenopties.InvloedVerhang)
      water -= S.Links ? T.Run.Knoop.WaterkrachtVerhangLinks : T.Run.Knoop.WaterkrachtVerhangRechts;
    S.Waterkracht = water;
  } else if (geteld && gw <= T.Run.Invoer.Wand.LengteWand) {
    S.Waterkracht = extraWaterkracht + (T.Run.Invoer.Wand.LengteWand - gw) * (T.Run.Invoer.Wand.LengteWand - gw) / 2 * T.Run.Invoer.Peilen.VolumegewichtWater;
    if (!T.Run.Invoer.Rekenopties.KlassiekeCoefficienten) S.Waterkracht *= pas.G1;
  }
}

// Finds what holds for the node on this side for the whole phase: whether it
// has soil, its layer row and its water pressure. Without soil the water
// pressure is the free water's.
void KnoopVastleggen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int knoop, double g1,
                     double g2, TKnoopSpanningen& k) {
  const int p = T.FaseNr;
  const double d = T.KnoopDiepte;
  TKnoopZijdeVast& v = (T.*S.Vast).Knoop[knoop];
  v.Grond = !(d <= Z.LaagDiepte[p][0] || d <= Z.Maaiveld[p]);
  if (!v.Grond) {
    v.Laag = 0;
    v.Waterspanning = WaterZonderGrond(T.Run.Invoer, Z, S, p, d, g1, g2);
    v.Freatisch = 0;
    return;
  }
  T.HuidigeLaag = v.Laag = LaagOpDiepte(Z, p, d);
  WaterMetGrond(T, Z, S, p, g1, g2, k);
  v.Waterspanning = k.u;
  v.Freatisch = k.hw;
}

// A node without soil on this side carries the water alone, with no spring.
void KnoopZonderGrond(FaseRekenToestand& T, const TZijdeToestand& S, int knoop, double u) {
  T.Waterspanning = u;
  T.GrondSpanning = 0;
  T.VeerSnijpunt = 0;
  (T.*S.EffectieveVeer)[knoop] = 0;
  S.Aanwezig[knoop] = false;
  S.Toestand[knoop] = u'-';
  S.Waterdruk[knoop] = u;
  S.Korreldruk[knoop] = 0;
  VeerWet(T, S.Links, knoop) = {.Water = u};
  if (T.WetBronnen != nullptr) (S.Links ? T.WetBronnen->Links : T.WetBronnen->Rechts)[knoop] = {.Teken = S.Teken, .Water = u};
  KnoopResultaat(T, S, knoop, u, 0);
}

// One side of the node: water and soil stresses, then the elastic-plastic
// spring between the active and the passive limit.
void ZijdeBerekenen(FaseRekenToestand& T, const TZijdeGegevens& Z, const TZijdeToestand& S, int knoop,
                    const TGrondveerPas& pas, TPasGeheugen& geheugen) {
  const double g1 = pas.g1, g2 = pas.g2;
  const int p = T.FaseNr;
  const bool initieel = T.IteratieNummer == 0;
  T.HuidigeLaag = 0;
  T.VerticaleSpanning = 0;
  T.Waterspanning = 0;
  T.Bovenbelasting = 0;
  if (initieel) (T.*S.ExtraWater)[knoop] = 0;

  TKnoopSpanningen k = VloerVanZijde(T.Run.Invoer, S, p);
  if (initieel) KnoopVastleggen(T, Z, S, knoop, g1, g2, k);
  const TKnoopZijdeVast& vast = (T.*S.Vast).Knoop[knoop];
  if (!vast.Grond) return KnoopZonderGrond(T, S, knoop, vast.Waterspanning);
  T.HuidigeLaag = vast.Laag;
  k.u = vast.Waterspanning;
  k.hw = vast.Freatisch;
  T.Waterspanning = k.u;
  if (initieel) BeginspanningenGrond(T, Z, S, knoop, g1, g2, k, geheugen);

  const double sa = S.Actief[knoop], s0 = S.Neutraal[knoop], sp = S.Passief[knoop];
  const double u = T.Run.Knoop.Knopen.VerplaatsingMoot[knoop], uVorig = T.Run.Knoop.KnopenVorigeFase.VerplaatsingMoot[knoop];
  // The tri-linear law, unless the node ended the previous phase at a limit.
  bool triLineair = false;
  TTriLineaireWet tri{};
  if (T.Run.Invoer.Rekenopties.NietLineaireBeddingstijfheid) {
    const char16_t cVorig = S.ToestandVorig[knoop];
    if (cVorig == u'A' || cVorig == u'P') {
      T.TriLineairActief = false;
    } else {
      const int L = T.HuidigeLaag;
      triLineair = true;
      tri = TriLineaireWetVanKnoop(T, Z, Z.K1Boven[p][L], Z.K1Onder[p][L], Z.K2Boven[p][L], Z.K2Onder[p][L], Z.K3Boven[p][L],
                                   Z.K3Onder[p][L], sa, s0, sp);
    }
  }
  double kMod = VeerlijnBepalen(T, Z, S, knoop, initieel, sa, s0, sp, uVorig, triLineair ? &tri : nullptr);
  const double kVeerlijn = kMod;
  OntlastenVanafVorigeFase(S, knoop, p, kMod, u, uVorig);
  const double V = S.Nulspanning[knoop];
  if (triLineair) {
    kMod = TriLineaireModulus(T.Run.Invoer, tri, S.Links, p, u, uVorig, V, S.MaxTriVorig[knoop], &S.TriSpanning[knoop],
                              &S.MaxTriSpanning[knoop]);
    T.TriLineairActief = std::fabs(kMod - tri.k1) >= 1e-9;
  }
  S.Modulus[knoop] = kMod;
  // The effective stiffness is the modulus, which carries the shell factor.
  S.Aanwezig[knoop] = true;

  // Where a node's passive stress falls below its active stress (which is
  // held at no less than zero; the passive may be negative), the soil can
  // give the wall no stress beyond the active one. Its spring then stays at
  // the active stress: a law whose stress fell from the active to the
  // passive stress as the wall pressed on would not be monotone, and no
  // state of the springs would be the limit equilibrium's, which holds such
  // a node at its active stress.
  const double spWet = std::max(sp, sa);
  const double uGedempt = GedempteVerplaatsing(T, S, knoop, u);
  const TVeerUitkomst r = SpanningOpVeerlijn(T, S, knoop, V, kMod, uGedempt, sa, spWet, k);
  (T.*S.VeerlijnSpanning)[knoop] = r.lijn;
  (T.*S.BegrensdeSpanning)[knoop] = r.sigma;
  S.Toestand[knoop] = r.toestand;
  if (knoop == 1 && r.toestand != u'K') S.Toestand[0] = r.toestand;
  (T.*S.EffectieveVeer)[knoop] = r.keff;
  T.GrondSpanning = r.sigma;
  // A stored shell factor of 0 becomes 1 at every node with soil, in every
  // pass: the single pile's routine may store its factors again.
  Schelpfactor(S.SchelpSterkte, knoop);

  // The node's results: water pressure (with the extra water stress below the
  // phreatic level), soil pressure, and the total stress on the wall.
  const double e = (T.*S.ExtraWater)[knoop];
  S.Waterdruk[knoop] = k.u + (T.KnoopDiepte >= k.hw ? e : 0);
  S.Korreldruk[knoop] = S.Links ? std::fabs(r.sigma) : r.sigma;
  VeerWet(T, S.Links, knoop) = {.V = V,
                                .k = kMod,
                                .Min = r.vrijeLijn ? -HUGE_VAL : sa,
                                .Max = r.vrijeLijn ? HUGE_VAL : spWet,
                                .Water = k.u + e};
  if (T.WetBronnen != nullptr) {
    const TZijdeFaseVast& hoeken = T.*S.Vast;
    TWetBron& b = (S.Links ? T.WetBronnen->Links : T.WetBronnen->Rechts)[knoop];
    b = {.Grond = true,
         .Teken = S.Teken,
         .Basis = V - S.Verschuiving[knoop],
         .k = kVeerlijn,
         .Min = r.vrijeLijn ? -HUGE_VAL : sa,
         .Max = r.vrijeLijn ? HUGE_VAL : spWet,
         .Water = k.u + e,
         .Geschiedenis = p > 1 && S.AanwezigVorig[knoop],
         .ToestandVorig = S.ToestandVorig[knoop],
         .UVorig = uVorig,
         .PassiefVorig = S.PassiefVorig[knoop],
         .ActiefVorig = S.ActiefVorig[knoop],
         .TriVorig = S.TriSpanningVorig[knoop],
         .TriLineair = triLineair,
         .Tri = tri,
         .MVorig = S.MaxTriVorig[knoop],
         // The totals count the friction of nodes 2..n only.
         .Wrijving = pas.wrijving && knoop >= 2,
         .Actief = sa,
         .Neutraal = s0,
         .Passief = sp,
         .TanActief = hoeken.TanDeltaActief[vast.Laag],
         .TanPassief = hoeken.TanDeltaPassief[vast.Laag]};
  }
  // The first element carries node 1's stress at the element's mean
  // displacement (ElementGrondkrachten). Where the solver asks for it, that
  // element is linearised on the piece of that reading, which near a limit
  // may be another than the node's own; the element below still takes the
  // node's own.
  if (knoop == 1 && T.Raaklijn.EersteElementOpMidden) {
    const MOOT& uKnoop = T.Run.Knoop.Knopen.VerplaatsingMoot;
    const TStuk midden = StukVanWet(VeerWet(T, S.Links, knoop), S.Links, (uKnoop[0] + uKnoop[1]) / 2);
    KnoopResultaat(T, S, knoop, midden.totaal, midden.keff);
    T.*S.TotaleSpanningVorige = T.VeerSnijpunt + k.u + e;
    return;
  }
  KnoopResultaat(T, S, knoop, T.VeerSnijpunt + k.u + e, r.keff);
}

// Both sides' views of the run's tables, gathered once for every node of a
// pass.
struct TZijden {
  TZijdeToestand rechts, links;
  TZijdeGegevens Zrechts, Zlinks;
  TPasGeheugen geheugenRechts{}, geheugenLinks{};
};
TZijden Zijden(TRekenrun& Run) {
  return {ZijdeToestand(Run, false), ZijdeToestand(Run, true), ZijdeGegevens(Run, Zijde::Rechts), ZijdeGegevens(Run, Zijde::Links)};
}

// Soil and water of a node on the right and then the left side.
void BeideZijden(FaseRekenToestand& T, TZijden& z, int Knoop, const TGrondveerPas& pas) {
  ZijdeBerekenen(T, z.Zrechts, z.rechts, Knoop, pas, z.geheugenRechts);
  ZijdeBerekenen(T, z.Zlinks, z.links, Knoop, pas, z.geheugenLinks);
  if (T.Run.Invoer.Rekenopties.EnkelePaal) {
    T.KnoopBelasting[Knoop] *= T.Run.Knoop.WerkendeBreedteMoot[Knoop];
    T.KnoopVeer[Knoop] *= T.Run.Knoop.WerkendeBreedteMoot[Knoop];
    T.KnoopVeerScheef[Knoop] *= T.Run.Knoop.WerkendeBreedteMoot[Knoop];
  }
}

}  // namespace

bool TellendePas(const FaseRekenToestand& T) {
  return std::fabs(T.Convergentie.IteratieFout) <= 10 * T.Convergentie.AfbreekCriterium || T.IteratieNummer > 20 || T.Instellingen.Alleenstaand ||
         (T.Raaklijn.WrijvingInStelsel && DiepwandMomenten(T.Run.Invoer));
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

void GrondveerTotalenUitstellen(FaseRekenToestand& T, int n, const TGrondveerPas& pas) {
  if (!pas.totalen) return;
  T.OpenTotalen = {.Open = true,
                   .Knopen = n,
                   .G1 = pas.g1,
                   .Wrijving = pas.wrijving,
                   .Overnemen = T.Run.Knoop.FaseOngewijzigd && T.FaseNr > 1};
}

void OpenTotalenSommeren(FaseRekenToestand& T) {
  if (!T.OpenTotalen.Open) return;
  T.OpenTotalen.Open = false;
  const TZijden z = Zijden(T.Run);
  ZijdeTotalen(T, z.Zrechts, z.rechts, T.OpenTotalen);
  ZijdeTotalen(T, z.Zlinks, z.links, T.OpenTotalen);
}

void OpenWrijvingSommeren(FaseRekenToestand& T) {
  if (!T.OpenTotalen.Open) return;
  T.OpenTotalen.Open = false;
  const TZijden z = Zijden(T.Run);
  ZijdeTotalen<true>(T, z.Zrechts, z.rechts, T.OpenTotalen);
  ZijdeTotalen<true>(T, z.Zlinks, z.links, T.OpenTotalen);
}

void GrondveerTotalen(FaseRekenToestand& T, int n, const TGrondveerPas& pas) {
  GrondveerTotalenUitstellen(T, n, pas);
  OpenTotalenSommeren(T);
}

TGrondveerPas GrondveerPasBegin(const FaseRekenToestand& T) {
  TGrondveerPas pas;
  PartieleFactorenBelasting(T.Run.Invoer, T.Run.Pass.Toestand, pas.g1, pas.g2);
  pas.totalen = TellendePas(T);
  pas.wrijving = pas.totalen && T.Instellingen.Wandwrijving && T.Run.Invoer.Rekenopties.LabdasDoorProgramma;
  return pas;
}

void GrondveerMoot(FaseRekenToestand& T, int Knoop) { GrondveerMoot(T, Knoop, GrondveerPasBegin(T)); }

int GrondveerKnopen(FaseRekenToestand& T, int n, const TGrondveerPas& pas) {
  // Here rather than in the caller, so that each node's soil is not a call
  // of its own.
  const int p = T.FaseNr;
  TZijden z = Zijden(T.Run);
  for (int c = 1; c <= n; ++c) {
    ElementLengtePerKnoop(T, c);
    if (T.Gestopt) return c - 1;
    BeideZijden(T, z, c, pas);
    T.Run.Knoop.NormaalkrachtMoot[p][c] = 0;
    if (T.Gestopt) return c;
  }
  return n;
}

void GrondveerMoot(FaseRekenToestand& T, int Knoop, const TGrondveerPas& pas) {
  TZijden z = Zijden(T.Run);
  BeideZijden(T, z, Knoop, pas);
}

}  // namespace ormitra
