#include "ormitra/engine/Ankers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ormitra/engine/WandStijfheden.h"  // WerkendeBreedte
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

using platform::Delen;

namespace {


int Aantal(int n, int max) { return std::clamp(n, 0, max); }

int LaatsteKnoop(TRekenrun& Run) { return std::clamp(Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], 0, MaxKnoop); }

// One anchor of the phase, from the tables of its side.
struct TAnker {
  bool links;
  int j;  // own number on its side
  int a;  // number in the solver's tables
  double cosA, P, Fy, La, E, A;
  double& u0;
  bool vastgezet;
};

TAnker Anker(TRekenrun& Run, int p, int nR, int a) {
  TKnoopstaat& K = Run.Knoop;
  const TAnkerEigenschappen& e = Run.Pass.Ankers;
  const bool links = a > nR;
  const int j = links ? a - nR : a;
  const auto& hoek = links ? Run.Invoer.Verankering.AnkerHoekLinks : Run.Invoer.Verankering.AnkerHoekRechts;
  return {links,
          j,
          a,
          std::cos(hoek[p][j] * GraadNaarRad),
          (links ? e.AnkerVoorspanningLinks : e.AnkerVoorspanningRechts)[p][j],
          (links ? e.AnkerVloeikrachtLinks : e.AnkerVloeikrachtRechts)[p][j],
          (links ? Run.Invoer.Verankering.AnkerLengteLinks : Run.Invoer.Verankering.AnkerLengteRechts)[p][j],
          (links ? e.AnkerEModulusLinks : e.AnkerEModulusRechts)[p][j],
          (links ? e.AnkerOppervlakLinks : e.AnkerOppervlakRechts)[p][j],
          (links ? K.AnkerBeginVerplaatsingLinks : K.AnkerBeginVerplaatsingRechts)[j],
          (links ? K.AnkerVastgezetLinks : K.AnkerVastgezetRechts)[j]};
}

// Horizontal spring of an anchor inclined alpha, fixed at its far end: a
// horizontal wall movement u stretches the bar by u cos alpha, which pulls
// E A u cos alpha / La along the bar, and of that pull the wall feels the
// horizontal part, E A cos^2 alpha / La times u. (Dividing by cos alpha
// instead would make a steeper anchor stiffer than the bar itself.)
double HorizontaleStijfheid(const TAnker& k) { return Delen(k.E * k.A * k.cosA * k.cosA, k.La); }

// Horizontal stretch at which the horizontal force ks s + P cos alpha of an
// anchor with horizontal stiffness ks reaches its yield force Fy cos alpha,
// so the spring and the yield branch meet without a jump; equal to the bar's
// own yield stretch (Fy - P) La / (E A) divided by cos alpha.
double Vloeirek(const TAnker& k, double ks) {
  const double fy = k.Fy * k.cosA, pc = k.P * k.cosA;
  if (fy == 0 && pc == 0) return 0;
  return Delen(fy - pc, ks);
}

int AantalAnkers(TRekenrun& Run, int p, int& nR) {
  nR = Aantal(Run.Invoer.Verankering.AantalAnkersRechts[p], MaxAnkers);
  return nR + Aantal(Run.Invoer.Verankering.AantalAnkersLinks[p], MaxAnkers);
}

}  // namespace

void AnkerTypenToekennen(const TRekeninvoer& Invoer, const FaseAantal& Aantal_, AnkerTabel& EModulus, AnkerTabel& Oppervlak,
                         AnkerTabel& Vloeikracht, AnkerTabel& VloeikrachtSigma, AnkerTabel& Voorspanning,
                         const AnkerTabel& Lengte, const FaseTabel<MaxAnkers, int>& TypeNr) {
  (void)Lengte;
  for (int p = 1; p <= Aantal(Invoer.AantalBouwfasen, MaxBouwfasen); ++p)
    for (int j = 1; j <= Aantal(Aantal_[p], MaxAnkers); ++j) {
      const int t = TypeNr[p][j];
      if (t < 1 || t > MaxAnkerTypes) continue;
      EModulus[p][j] = Invoer.Verankering.AnkerTypeEModulus[t];
      Oppervlak[p][j] = Invoer.Verankering.AnkerTypeOppervlak[t];
      Vloeikracht[p][j] = Invoer.Verankering.AnkerTypeVloeikracht[t];
      VloeikrachtSigma[p][j] = Invoer.Verankering.AnkerTypeVloeikrachtSigma[t];
      Voorspanning[p][j] = Invoer.Verankering.AnkerTypeVoorspanning[t];
    }
}

void AnkerTypenToekennenBeideZijden(const TRekeninvoer& Invoer, TAnkerEigenschappen& e) {
  AnkerTypenToekennen(Invoer, Invoer.Verankering.AantalAnkersLinks, e.AnkerEModulusLinks, e.AnkerOppervlakLinks, e.AnkerVloeikrachtLinks,
                      e.AnkerVloeikrachtSigmaLinks, e.AnkerVoorspanningLinks, Invoer.Verankering.AnkerLengteLinks, Invoer.Verankering.AnkerTypeNrLinks);
  AnkerTypenToekennen(Invoer, Invoer.Verankering.AantalAnkersRechts, e.AnkerEModulusRechts, e.AnkerOppervlakRechts, e.AnkerVloeikrachtRechts,
                      e.AnkerVloeikrachtSigmaRechts, e.AnkerVoorspanningRechts, Invoer.Verankering.AnkerLengteRechts, Invoer.Verankering.AnkerTypeNrRechts);
}

namespace {

// The first node from 1 on deeper than the depth less the tolerance; the last
// node when none is.
int KnoopOnderDiepte(TRekenrun& Run, double Diepte, double Tolerantie) {
  const MOOT& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  const int n = LaatsteKnoop(Run);
  int c = 1;
  while (c < n && !(z[c] > Diepte - Tolerantie)) ++c;
  return c;
}

}  // namespace

int KnoopVanDiepte(TRekenrun& Run, double& Diepte, double Tolerantie) {
  const double z0 = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][0];
  if (Diepte - z0 <= Tolerantie) {
    Diepte = z0;
    return 0;
  }
  return KnoopOnderDiepte(Run, Diepte, Tolerantie);
}

void OnderwaterbetonKnopen(const FaseRekenToestand& T, FaseAantal& KnoopBoven, FaseAantal& KnoopOnder,
                           const FaseGetal& Bovenkant, const FaseGetal& Onderkant) {
  const int p = T.FaseNr;
  KnoopBoven[p] = KnoopOnderDiepte(T.Run, Bovenkant[p], T.KnoopTolerantie);
  KnoopOnder[p] = KnoopOnderDiepte(T.Run, Onderkant[p], T.KnoopTolerantie);
}

int PlaatsenOpKnopen(FaseRekenToestand& T) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  int nR = 0;
  const int nA = AantalAnkers(T.Run, p, nR);
  const double tol = T.KnoopTolerantie;

  for (int a = 1; a <= nA; ++a) {
    const TAnker k = Anker(T.Run, p, nR, a);
    T.AnkerStijfheid[a] = HorizontaleStijfheid(k);
  }

  for (int a = 1; a <= nA; ++a) {
    auto& diepte = a > nR ? T.Run.Invoer.Verankering.AnkerDiepteLinks[p][a - nR] : T.Run.Invoer.Verankering.AnkerDiepteRechts[p][a];
    K.AnkerKnoop[a] = KnoopVanDiepte(T.Run, diepte, tol);
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j)
    K.VerendSteunpuntKnoop[j] = KnoopVanDiepte(T.Run, T.Run.Invoer.VerendeSteunpunten.VerendSteunpuntDiepte[p][j], tol);
  for (int j = 1; j <= Aantal(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j)
    K.VastSteunpuntKnoop[j] = KnoopVanDiepte(T.Run, T.Run.Invoer.VasteSteunpunten.VastSteunpuntDiepte[p][j], tol);
  for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j)
    K.InklemmingKnoop[j] = KnoopVanDiepte(T.Run, T.Run.Invoer.Inklemmingen.InklemmingDiepte[p][j], tol);
  if (T.Run.Invoer.OnderwaterbetonZijde[p] == 1 || T.Run.Invoer.OnderwaterbetonZijde[p] == 2)
    OnderwaterbetonKnopen(T, K.OnderwaterbetonKnoopBoven, K.OnderwaterbetonKnoopOnder, T.Run.Invoer.OnderwaterbetonBovenkant,
                          T.Run.Invoer.OnderwaterbetonOnderkant);
  for (int j = 1; j <= Aantal(T.Run.Invoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++j)
    T.HorizontaleKrachtKnoop[j] = KnoopVanDiepte(T.Run, T.Run.Invoer.HorizontaleKrachten.Plaats[p][j], tol);
  for (int j = 1; j <= Aantal(T.Run.Invoer.Momenten.Aantal[p], MaxMomenten); ++j)
    T.MomentKnoop[j] = KnoopVanDiepte(T.Run, T.Run.Invoer.Momenten.Plaats[p][j], 0.2 * tol);
  int normaalKnoop = 0;
  if (T.Run.Invoer.NormaalkrachtWand.Kracht[p] != 0) normaalKnoop = KnoopVanDiepte(T.Run, T.Run.Invoer.NormaalkrachtWand.Plaats[p], tol);

  if (p == 1) return normaalKnoop;

  // Installation displacements: an item that is new or moved starts from
  // the wall position the previous phase ended with, wherever the path that
  // computes the phase starts: a later path from the unloaded wall, or one
  // that carries a state under part of the normal force on to the whole,
  // computes the same phase with the same anchors. A probabilistic run
  // calculates its phase alone, from the unloaded wall, and starts each
  // evaluation's iteration from the displacements of the one before: an
  // anchor placed there takes the phase's start (zero), so that Z at a
  // point does not depend on the point evaluated before it.
  const MOOT& uv = K.KnopenVorigeFase.VerplaatsingMoot;
  const int n = LaatsteKnoop(T.Run);
  // An item is the previous phase's only where that phase had it: a row
  // deleted from a phase keeps its depth in the tables, and an item added
  // at that depth in the next phase is new all the same (taken for the old
  // one, an anchor would pull from the unloaded wall's position).
  const auto bestond = [p](const auto& aantal, int j) { return j <= aantal[p - 1]; };
  for (int a = 1; a <= nA; ++a) {
    const bool links = a > nR;
    const int j = links ? a - nR : a;
    const auto& diepte = links ? T.Run.Invoer.Verankering.AnkerDiepteLinks : T.Run.Invoer.Verankering.AnkerDiepteRechts;
    const double P = (links ? T.Run.Pass.Ankers.AnkerVoorspanningLinks : T.Run.Pass.Ankers.AnkerVoorspanningRechts)[p][j];
    auto& ongewijzigd = (links ? K.AnkerOngewijzigdLinks : K.AnkerOngewijzigdRechts)[j];
    auto& vastgezet = (links ? K.AnkerVastgezetLinks : K.AnkerVastgezetRechts)[j];
    auto& begin = (links ? K.AnkerBeginVerplaatsingLinks : K.AnkerBeginVerplaatsingRechts)[j];
    const bool zelfde = bestond(links ? T.Run.Invoer.Verankering.AantalAnkersLinks : T.Run.Invoer.Verankering.AantalAnkersRechts, j) &&
                        diepte[p][j] == diepte[p - 1][j];
    ongewijzigd = zelfde && P == 0;
    if (P == 0 && !ongewijzigd) begin = uv[K.AnkerKnoop[a]];
    if (P > 0 && !vastgezet) begin = uv[K.AnkerKnoop[a]];
    vastgezet = zelfde && P > 0;
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j) {
    auto& b = K.VerendSteunpuntBeginVerplaatsing[j];
    const int c = K.VerendSteunpuntKnoop[j];
    if (!bestond(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten, j) ||
        T.Run.Invoer.VerendeSteunpunten.VerendSteunpuntDiepte[p][j] != T.Run.Invoer.VerendeSteunpunten.VerendSteunpuntDiepte[p - 1][j] || b[2] == 0) {
      if (c > 0) b[1] = uv[c - 1];
      b[2] = uv[c];
      b[3] = uv[std::min(c + 1, n)];
    }
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j)
    if (!bestond(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten, j) ||
        T.Run.Invoer.VasteSteunpunten.VastSteunpuntDiepte[p][j] != T.Run.Invoer.VasteSteunpunten.VastSteunpuntDiepte[p - 1][j])
      K.VastSteunpuntBeginVerplaatsing[j] = uv[K.VastSteunpuntKnoop[j]];
  for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j)
    if (!bestond(T.Run.Invoer.Inklemmingen.AantalInklemmingen, j) ||
        T.Run.Invoer.Inklemmingen.InklemmingDiepte[p][j] != T.Run.Invoer.Inklemmingen.InklemmingDiepte[p - 1][j]) {
      const int c = K.InklemmingKnoop[j];
      K.InklemmingBeginVerplaatsing[j][1] = uv[c];
      K.InklemmingBeginVerplaatsing[j][2] = uv[std::min(c + 1, n)];
    }
  const auto vloer = [&](int q) { return T.Run.Invoer.OnderwaterbetonZijde[q] == 1 || T.Run.Invoer.OnderwaterbetonZijde[q] == 2; };
  if (vloer(p) && !vloer(p - 1)) {
    K.OnderwaterbetonVerplaatsingBoven = uv[K.OnderwaterbetonKnoopBoven[p]];
    K.OnderwaterbetonVerplaatsingOnder = uv[K.OnderwaterbetonKnoopOnder[p]];
  }
  return normaalKnoop;
}

void AnkerTermen(FaseRekenToestand& T) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  int nR = 0;
  const int nA = AantalAnkers(T.Run, p, nR);
  const bool vloeit = T.Instellingen.AnkerVloeit;
  for (int a = 1; a <= nA; ++a) {
    const TAnker k = Anker(T.Run, p, nR, a);
    const double teken = k.links ? 1.0 : -1.0;  // direction of the pull on the wall
    const double Pc = k.P * k.cosA, Fc = k.Fy * k.cosA, ks = T.AnkerStijfheid[a];
    const double u = K.Knopen.VerplaatsingMoot[K.AnkerKnoop[a]];
    const double rek = k.links ? k.u0 - u : u - k.u0;
    // Prestressing: a constant force, in a probabilistic run too. There it
    // once acted as a spring with the prestress added, so that the phase at
    // the mean values gave another anchor force and other moments than the
    // same phase calculated on its own. The anchors' mechanism of a
    // reliability run does not let the anchor yield (AnkerVloeit).
    const int stuk = T.AnkerStukken != nullptr ? T.AnkerStukken[a - 1] : -1;
    if (!k.vastgezet && k.P > 0) {
      T.AnkerVeer[a] = 0;
      T.AnkerVeerKracht[a] = teken * Pc;
    } else if (stuk >= 0) {
      T.AnkerVeer[a] = stuk == 1 ? ks : 0;
      T.AnkerVeerKracht[a] = stuk == 1 ? ks * k.u0 + teken * Pc : stuk == 2 ? teken * Fc
                                                                            : 0;
    } else if (vloeit && Vloeirek(k, ks) < rek && (T.IteratieNummer > 1 || T.Raaklijn.AnkerVloeitMeteen)) {
      T.AnkerVeer[a] = 0;
      T.AnkerVeerKracht[a] = teken * Fc;
    } else if (rek > 0 || ks * rek + Pc > 0) {
      T.AnkerVeer[a] = ks;
      T.AnkerVeerKracht[a] = ks * k.u0 + teken * Pc;
    } else {
      T.AnkerVeer[a] = 0;
      T.AnkerVeerKracht[a] = 0;
    }
    if (T.AnkerVeer[a] == 0 && T.Raaklijn.RestRaaklijn) {
      // The vanishing tangent about the force at this displacement.
      T.AnkerVeer[a] = VerdwijnendeRaaklijn * ks;
      T.AnkerVeerKracht[a] += T.AnkerVeer[a] * u;
    }
  }
}

void SteunpuntTermen(FaseRekenToestand& T) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  for (int j = 1; j <= Aantal(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j) {
    T.VerendSteunpuntVeer[j] = T.Run.Invoer.VerendeSteunpunten.VerendSteunpuntStijfheid[p][j];
    T.VerendSteunpuntVeerKracht[j] = T.Run.Invoer.VerendeSteunpunten.VerendSteunpuntStijfheid[p][j] * K.VerendSteunpuntBeginVerplaatsing[j][2];
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j) {
    T.VastSteunpuntVeer[j] = StijveVeer;
    T.VastSteunpuntVeerKracht[j] = K.VastSteunpuntBeginVerplaatsing[j] * StijveVeer;
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j) {
    T.InklemmingVeer[j] = StijveVeer;
    T.InklemmingVeerKracht[j][1] = K.InklemmingBeginVerplaatsing[j][1] * StijveVeer;
    T.InklemmingVeerKracht[j][2] = K.InklemmingBeginVerplaatsing[j][2] * StijveVeer;
  }
}

TAnkerWet AnkerWet(const FaseRekenToestand& T, int a) {
  TKnoopstaat& K = T.Run.Knoop;
  int nR = 0;
  AantalAnkers(T.Run, T.FaseNr, nR);
  const TAnker k = Anker(T.Run, T.FaseNr, nR, a);
  const double ks = T.AnkerStijfheid[a], Pc = k.P * k.cosA;
  TAnkerWet w;
  w.Knoop = K.AnkerKnoop[a];
  w.Teken = k.links ? -1.0 : 1.0;
  w.U0 = k.u0;
  w.Vast = !k.vastgezet && k.P > 0;
  w.Slap = Pc > 0 && ks > 0 ? -Pc / ks : 0.0;
  if (T.Instellingen.AnkerVloeit) w.Vloei = Vloeirek(k, ks);
  return w;
}

int AnkerStukBijRek(const FaseRekenToestand& T, int a, double rek) {
  int nR = 0;
  AantalAnkers(T.Run, T.FaseNr, nR);
  const TAnker k = Anker(T.Run, T.FaseNr, nR, a);
  const double ks = T.AnkerStijfheid[a], Pc = k.P * k.cosA;
  if (T.Instellingen.AnkerVloeit && Vloeirek(k, ks) < rek) return 2;
  return rek > 0 || ks * rek + Pc > 0 ? 1 : 0;
}

int AantalAnkersFase(const FaseRekenToestand& T) {
  int nR = 0;
  return AantalAnkers(T.Run, T.FaseNr, nR);
}

void AnkerBereik(const FaseRekenToestand& T, int a, double& Onder, double& Boven, bool& Vloei, double* Vloeikracht) {
  TRekenrun& Run = T.Run;
  const int FaseNr = T.FaseNr;
  TKnoopstaat& K = Run.Knoop;
  int nR = 0;
  AantalAnkers(Run, FaseNr, nR);
  const TAnker k = Anker(Run, FaseNr, nR, a);
  const double b = WerkendeBreedte(Run.Invoer, K, K.AnkerKnoop[a]);
  // The force of the anchor on the wall pulls towards its own side.
  const double teken = k.links ? 1.0 : -1.0;
  double kracht = k.Fy * k.cosA * b;
  if (Vloeikracht != nullptr) *Vloeikracht = teken * kracht;
  Vloei = true;
  if (!k.vastgezet && k.P > 0) {
    kracht = k.P * k.cosA * b;
    Vloei = false;
  } else if (!T.Instellingen.AnkerVloeit) {
    kracht = std::numeric_limits<double>::infinity();
  }
  Onder = std::min(0.0, teken * kracht);
  Boven = std::max(0.0, teken * kracht);
  if (!Vloei) Onder = Boven = teken * kracht;
}

void AnkerKrachten(const FaseRekenToestand& T, bool AlleenAnkers) {
  TKnoopstaat& K = T.Run.Knoop;
  TFaseKrachten& Kr = T.Run.Krachten;
  const int p = T.FaseNr;
  int nR = 0;
  const int nA = AantalAnkers(T.Run, p, nR);
  const bool vloeit = T.Instellingen.AnkerVloeit;
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  // Force of the wall on each element, by node, for the shear force.
  MOOT opKnoop{};

  Kr.AnkerVoorbijVloei = false;
  for (int a = 1; a <= nA; ++a) {
    const TAnker k = Anker(T.Run, p, nR, a);
    const int c = K.AnkerKnoop[a];
    const double b = WerkendeBreedte(T.Run.Invoer, K, c);
    const double Pc = k.P * k.cosA, Fc = k.Fy * k.cosA, ks = T.AnkerStijfheid[a];
    const double rek = k.links ? k.u0 - u[c] : u[c] - k.u0;
    double F = 0;
    const bool voorbijVloei = !(!k.vastgezet && k.P > 0) && rek >= Vloeirek(k, ks);
    if (voorbijVloei) Kr.AnkerVoorbijVloei = true;
    if (!k.vastgezet && k.P > 0)
      F = Pc * b;
    else if (vloeit && voorbijVloei)
      F = Fc * b;
    else if (rek > 0 || ks * rek + Pc > 0)
      F = ks * rek * b + Pc;
    (k.links ? Kr.AnkerKrachtLinks : Kr.AnkerKrachtRechts)[k.j] = k.links ? -F : F;
    opKnoop[c] += k.links ? -F : F;
  }
  if (AlleenAnkers) return;

  for (int j = 1; j <= Aantal(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j) {
    const int c = K.VerendSteunpuntKnoop[j];
    Kr.VerendSteunpuntKracht[j] =
        T.Run.Invoer.VerendeSteunpunten.VerendSteunpuntStijfheid[p][j] * (u[c] - K.VerendSteunpuntBeginVerplaatsing[j][2]) * WerkendeBreedte(T.Run.Invoer, K, c);
    opKnoop[c] += Kr.VerendSteunpuntKracht[j];
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j) {
    const int c = K.VastSteunpuntKnoop[j];
    Kr.VastSteunpuntKracht[j] = StijveVeer * (u[c] - K.VastSteunpuntBeginVerplaatsing[j]) * WerkendeBreedte(T.Run.Invoer, K, c);
    opKnoop[c] += Kr.VastSteunpuntKracht[j];
  }
  const int n = LaatsteKnoop(T.Run);
  for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j) {
    const int c = K.InklemmingKnoop[j], c2 = std::min(c + 1, n);
    Kr.InklemmingKracht[j][1] = StijveVeer * (u[c] - K.InklemmingBeginVerplaatsing[j][1]) * WerkendeBreedte(T.Run.Invoer, K, c);
    Kr.InklemmingKracht[j][2] = StijveVeer * (u[c2] - K.InklemmingBeginVerplaatsing[j][2]) * WerkendeBreedte(T.Run.Invoer, K, c2);
    opKnoop[c] += Kr.InklemmingKracht[j][1];
    opKnoop[c2] += Kr.InklemmingKracht[j][2];
  }
  const int zijde = T.Run.Invoer.OnderwaterbetonZijde[p];
  if (zijde == 1 || zijde == 2) {
    // The floor only pushes: on the right while the wall moves right of its
    // placing position, on the left while it moves left of it. Its force is
    // the one the last solve applied: whether an end pressed was decided on
    // the displacements before that solve, and near the contact a change
    // within the break-off criterion times the penalty is a large force.
    const auto vloer = [&](int c, double u0, bool contact) {
      return contact ? StijveVeer * (u[c] - u0) * WerkendeBreedte(T.Run.Invoer, K, c) : 0.0;
    };
    const int cb = K.OnderwaterbetonKnoopBoven[p], co = K.OnderwaterbetonKnoopOnder[p];
    Kr.OnderwaterbetonKrachtBoven[p] = vloer(cb, K.OnderwaterbetonVerplaatsingBoven, T.VloerContactBoven);
    Kr.OnderwaterbetonKrachtOnder[p] = vloer(co, K.OnderwaterbetonVerplaatsingOnder, T.VloerContactOnder);
    opKnoop[cb] += Kr.OnderwaterbetonKrachtBoven[p];
    opKnoop[co] += Kr.OnderwaterbetonKrachtOnder[p];
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++j) {
    const int c = T.HorizontaleKrachtKnoop[j];
    opKnoop[c] -= T.Run.Invoer.HorizontaleKrachten.Grootte[p][j] * WerkendeBreedte(T.Run.Invoer, K, c);
  }
  if (T.Run.Invoer.WillekeurigeBelastingWand.Aantal[p] > 0)
    for (int c = 0; c < n; ++c) opKnoop[c] -= T.WandlastKnoop[c] * WerkendeBreedte(T.Run.Invoer, K, c);

  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  K.DwarskrachtMoot.Vullen(0);
  double Q = opKnoop[0];
  K.DwarskrachtMoot[0] = Q;
  // Down to the toe, whose shear is what the printed pressures and forces
  // leave out of balance: nothing, where the state balances.
  for (int i = 1; i <= n; ++i) {
    const double druk = K.WaterdrukRechtsMoot[i] + K.KorreldrukRechtsMoot[i] + K.WaterdrukRechtsMoot[i - 1] +
                        K.KorreldrukRechtsMoot[i - 1] - K.WaterdrukLinksMoot[i] - K.KorreldrukLinksMoot[i] -
                        K.WaterdrukLinksMoot[i - 1] - K.KorreldrukLinksMoot[i - 1];
    Q -= 0.5 * druk * (z[i] - z[i - 1]) * WerkendeBreedte(T.Run.Invoer, K, i);
    Q += opKnoop[i];
    K.DwarskrachtMoot[i] = Q;
  }
}

}  // namespace ormitra
