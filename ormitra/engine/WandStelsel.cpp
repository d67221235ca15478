#include "ormitra/engine/WandStelsel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

using platform::Delen;
using namespace stelsel;

namespace {

int Aantal(int n, int max) { return std::clamp(n, 0, max); }

// A spring of stiffness k and force term F on node i: the inner form, or
// the boundary form at the top and at the toe, whose equation 2 is the
// shear balance of the half element times 2/h.
void Veer(const TRekeninvoer& Invoer, const TKnoopstaat& K, TWandStelsel& S, int n, int i, double k, double F) {
  const double b = WerkendeBreedte(Invoer, K, i);
  TStelselRij& r = S.Rij[i];
  if (i == 0 || i == n) {
    r.Eigen(Kromming, Verplaatsing) += 2 * k * b;
    r.Rechterlid(Kromming) += 2 * F * b;
  } else {
    r.Eigen(Evenwicht, Verplaatsing) -= k * b;
    r.Rechterlid(Evenwicht) -= F * b;
  }
}

// Each anchor, strut, support and fixity of the phase as the system takes
// it: a spring of stiffness k and force term F on node c.
template <class F>
void ElkeSteun(const FaseRekenToestand& T, int n, F f) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  const int nR = Aantal(T.Run.Invoer.Verankering.AantalAnkersRechts[p], MaxAnkers);
  const int nA = nR + Aantal(T.Run.Invoer.Verankering.AantalAnkersLinks[p], MaxAnkers);
  for (int a = 1; a <= nA; ++a) f(K.AnkerKnoop[a], T.AnkerVeer[a], T.AnkerVeerKracht[a]);
  for (int j = 1; j <= Aantal(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j)
    f(K.VerendSteunpuntKnoop[j], T.VerendSteunpuntVeer[j], T.VerendSteunpuntVeerKracht[j]);
  for (int j = 1; j <= Aantal(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j)
    f(K.VastSteunpuntKnoop[j], T.VastSteunpuntVeer[j], T.VastSteunpuntVeerKracht[j]);
  for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j) {
    const int m = K.InklemmingKnoop[j];
    f(m, T.InklemmingVeer[j], T.InklemmingVeerKracht[j][1]);
    if (m + 1 <= n) f(m + 1, T.InklemmingVeer[j], T.InklemmingVeerKracht[j][2]);
  }
}

// Whether the beam's part kept in T was built from these n, lengths and
// stiffnesses. The values are compared bit for bit: equal bits give equal
// coefficients.
bool BalkDeelGeldig(const FaseRekenToestand& T, int n) {
  TKnoopstaat& K = T.Run.Knoop;
  const FaseRekenToestand::TBalkDeel& B = T.Balk;
  const std::size_t grootte = static_cast<std::size_t>(n + 1) * sizeof(double);
  return B.Knopen == n && std::memcmp(&B.Lengte[0], &T.ElementLengteMoot[0], grootte) == 0 &&
         std::memcmp(&B.EI[0], &K.StijfheidEIMoot[0], grootte) == 0;
}

// Builds the beam's part of the system of nodes 0..n into T.Balk: per inner
// node the balance of the shear forces and the curvature, at the top and the
// toe no moment and the shear balance of the half element. A zero element
// length stops the phase and leaves no part kept.
void BalkDeelOpbouwen(FaseRekenToestand& T, int n) {
  TKnoopstaat& K = T.Run.Knoop;
  FaseRekenToestand::TBalkDeel& B = T.Balk;
  TWandStelsel& S = B.Rijen;
  const MOOT& h = T.ElementLengteMoot;
  const MOOT& EI = K.StijfheidEIMoot;
  B.Knopen = -1;
  // One clearing of the rows in use, not a library call per row.
  static_assert(std::is_trivially_copyable_v<TStelselRij> && sizeof(TStelselRij) == 16 * sizeof(double));
  // The last row is taken by its index, which the test build checks.
  TStelselRij *eerste = &S.Rij[0], *laatste = &S.Rij[n];
  std::memset(static_cast<void*>(eerste), 0, static_cast<std::size_t>(laatste - eerste + 1) * sizeof(TStelselRij));

  const auto rand = [&](int i, int naast) {
    TStelselRij& r = S.Rij[i];
    r.Eigen(Evenwicht, Moment) = 1;
    r.Eigen(Kromming, Moment) = Delen(2, h[naast]);
    r.Buur(Kromming, Moment) = -r.Eigen(Kromming, Moment);
  };
  rand(0, 1);
  // 1/h of an element is taken once and serves both of its nodes: the same
  // division, so the same number.
  double eenA = 0;
  for (int i = 1; i < n; ++i) {
    const double hA = h[i], hB = h[i + 1];
    if (hA == 0 || hB == 0) {
      T.Gestopt = true;
      return;
    }
    if (i == 1) eenA = 1 / hA;
    const double eenB = 1 / hB;
    const double ei = EI[i];
    TStelselRij& r = S.Rij[i];
    r.Eigen(Evenwicht, Moment) = -(eenA + eenB);
    r.Eigen(Kromming, Moment) = Delen((hA + hB) * 0.25, ei);
    r.Eigen(Kromming, Verplaatsing) = -(eenA + eenB);
    r.Buur(Evenwicht, Moment) = eenA;
    r.Buur(Kromming, Moment) = hA * 0.25 / ei;
    r.Buur(Kromming, Verplaatsing) = eenA;
    r.Onder(Evenwicht, Moment) = eenB;
    r.Onder(Kromming, Moment) = hB * 0.25 / ei;
    r.Onder(Kromming, Verplaatsing) = eenB;
    eenA = eenB;
  }
  rand(n, n);
  const std::size_t grootte = static_cast<std::size_t>(n + 1) * sizeof(double);
  std::memcpy(&B.Lengte[n] - n, &h[n] - n, grootte);
  std::memcpy(&B.EI[n] - n, &EI[n] - n, grootte);
  B.Knopen = n;
}

// Each element from node i to i + 1 (i = 1..n - 2) whose moment of the
// normal force on the displaced wall the system carries (a diaphragm wall's
// with its wall friction's), with its section s and its share Ni of the
// normal force: a sheet-pile wall's below the node the force acts at, a
// diaphragm wall's everywhere.
template <class F>
void ElkElementMetNormaalkracht(const FaseRekenToestand& T, int n, int normaalKnoop, F f) {
  const TRekeninvoer& I = T.Run.Invoer;
  const int p = T.FaseNr;
  if (!NormaalkrachtOpVerplaatsteWand(I, p)) return;
  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  TSectieLoper sectie(I);
  for (int i = 1; i <= n - 2; ++i) {
    const int s = sectie.Stap(z[i]);
    if (I.Wand.DamwandGekozen && i < normaalKnoop) continue;
    f(i, s, T.NormaalkrachtAandeel * (I.Wand.DamwandGekozen ? I.NormaalkrachtWand.Kracht[p] : T.Run.Knoop.NormaalkrachtMoot[p][i]));
  }
}

// The coefficient c of that moment on element i to i + 1 of section s under
// the normal force Ni: c (u_i - u_i+1) in node i's balance of forces, the
// opposite in node i + 1's.
double NormaalkrachtCoefficient(const FaseRekenToestand& T, int i, int s, double Ni) {
  const TRekeninvoer& I = T.Run.Invoer;
  if (!I.Wand.DamwandGekozen) return Ni / T.ElementLengteMoot[i + 1];
  double c = -Ni / T.ElementLengteMoot[i + 1];
  if (I.Rekenopties.EnkelePaal) c *= I.Wand.DamwandEig.BreedteSectie[s];
  return c;
}

}  // namespace

void StelselOpbouwen(FaseRekenToestand& T, int n, int normaalKnoop) {
  TKnoopstaat& K = T.Run.Knoop;
  ++T.Run.Toestand.Rekenwerk.Stelsels;
  TWandStelsel& S = T.Stelsel;
  const int p = T.FaseNr;
  const MOOT& h = T.ElementLengteMoot;
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  const MOOT& kv = T.KnoopVeer;
  const MOOT& ks = T.KnoopVeerScheef;
  const MOOT& kb = T.KnoopBelasting;

  // Beam and soil: the beam's rows, as the phase's passes share them, with
  // the springs and soil loads of this pass.
  if (!BalkDeelGeldig(T, n)) {
    BalkDeelOpbouwen(T, n);
    if (T.Gestopt) return;
  }
  // The beam's rows copied whole by the library first: its wide copies take
  // less time than a copy of each row in the sweep that writes its springs.
  // The last row is taken by its index, which the test build checks.
  const TStelselRij* balk = &T.Balk.Rijen.Rij[n] - n;
  std::memcpy(static_cast<void*>(&S.Rij[n] - n), balk, static_cast<std::size_t>(n + 1) * sizeof(TStelselRij));
  // An element's springs act on its lower node with kv / 2 + ks and on its
  // upper node with kv / 2 - ks; half of the element's force goes to each.
  // The ends: the springs of the half element with the node beside it.
  const auto rand = [&](int i, int naast) {
    TStelselRij& r = S.Rij[i];
    const double onder = kv[naast] / 2 + ks[naast], boven = kv[naast] / 2 - ks[naast];
    r.Eigen(Kromming, Verplaatsing) = i == 0 ? boven : onder;
    r.Buur(Kromming, Verplaatsing) = i == 0 ? onder : boven;
    r.Rechterlid(Kromming) = kb[naast];
  };
  rand(0, 1);
  for (int i = 1; i < n; ++i) {
    TStelselRij& r = S.Rij[i];
    r.Eigen(Evenwicht, Verplaatsing) = -(kv[i] + kv[i + 1]) / 4 - (ks[i] - ks[i + 1]) / 2;
    r.Buur(Evenwicht, Verplaatsing) = -kv[i] / 4 + ks[i] / 2;
    r.Onder(Evenwicht, Verplaatsing) = -kv[i + 1] / 4 - ks[i + 1] / 2;
    r.Rechterlid(Evenwicht) = -(kb[i] + kb[i + 1]) / 2;
  }
  rand(n, n);

  // Anchors, supports, fixities, floor.
  ElkeSteun(T, n, [&](int c, double k, double F) { Veer(T.Run.Invoer, K, S, n, c, k, F); });
  const int zijde = T.Run.Invoer.OnderwaterbetonZijde[p];
  if (zijde == 1 || zijde == 2) {
    // The floor acts only while the wall presses against it.
    const auto vloer = [&](int c, double u0, bool boven) {
      bool& gegeven = boven ? T.VloerContactBoven : T.VloerContactOnder;
      const bool contact = T.VloerContactGegeven ? gegeven : zijde == 1 ? u0 >= u[c]
                                                                        : (boven ? u0 <= u[c] : u[c] >= u0);
      gegeven = contact;
      if (!contact) return;
      const double b = WerkendeBreedte(T.Run.Invoer, K, c);
      S.Rij[c].Eigen(Evenwicht, Verplaatsing) -= StijveVeer * b;
      S.Rij[c].Rechterlid(Evenwicht) -= StijveVeer * u0 * b;
    };
    vloer(K.OnderwaterbetonKnoopBoven[p], K.OnderwaterbetonVerplaatsingBoven, true);
    vloer(K.OnderwaterbetonKnoopOnder[p], K.OnderwaterbetonVerplaatsingOnder, false);
  }

  // Point forces, the wall load and point moments.
  for (int j = 1; j <= Aantal(T.Run.Invoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++j) {
    const int i = T.HorizontaleKrachtKnoop[j];
    const double P = T.Run.Invoer.HorizontaleKrachten.Grootte[p][j] * WerkendeBreedte(T.Run.Invoer, K, i);
    if (i == 0 || i == n)
      S.Rij[i].Rechterlid(Kromming) += 2 * P;
    else
      S.Rij[i].Rechterlid(Evenwicht) -= P;
  }
  for (int i = 0; i < n; ++i) {
    const double w = T.WandlastKnoop[i] * WerkendeBreedte(T.Run.Invoer, K, i);
    if (i == 0)
      S.Rij[0].Rechterlid(Kromming) += 2 * w;
    else
      S.Rij[i].Rechterlid(Evenwicht) -= w;
  }
  for (int j = 1; j <= Aantal(T.Run.Invoer.Momenten.Aantal[p], MaxMomenten); ++j) {
    const int i = T.MomentKnoop[j];
    const double Mp = T.Run.Invoer.Momenten.Grootte[p][j] * WerkendeBreedte(T.Run.Invoer, K, i);
    if (i == 0) {
      S.Rij[0].Rechterlid(Evenwicht) += Mp;  // the top moment itself
    } else if (i == n) {
      S.Rij[n].Rechterlid(Evenwicht) -= Mp;  // the moment just above the toe
    } else {
      const double e = Mp / h[i];
      S.Rij[i - 1].Rechterlid(Evenwicht) += e;
      S.Rij[i].Rechterlid(Evenwicht) -= e;
    }
  }

  // Second-order and eccentricity terms from the previous displacements.
  const bool inStelsel = T.Raaklijn.TweedeOrdeInStelsel;
  ElkElementMetNormaalkracht(T, n, normaalKnoop, [&](int i, int s, double Ni) {
    double d = 0;
    // The normal force's term is c (u_i - u_i+1), the friction's g u_i+1.
    double c = 0, g = 0;
    if (T.Run.Invoer.Wand.DamwandGekozen) {
      if (inStelsel) {
        c = NormaalkrachtCoefficient(T, i, s, Ni);
      } else {
        d = -(u[i] - u[i + 1]) * Ni / h[i + 1];
        if (T.Run.Invoer.Rekenopties.EnkelePaal) d *= T.Run.Invoer.Wand.DamwandEig.BreedteSectie[s];
      }
    } else {
      const auto& VR = K.VerticaleKrachtRechtsMoot[p];
      const auto& VL = K.VerticaleKrachtLinksMoot[p];
      const double t = T.Run.Invoer.Wand.DiepwandEig.Dikte[s];
      // The friction on the element's lower node turns it about the axis
      // at half the wall's thickness: from the pieces being solved for
      // where they are given, else as the last update left it.
      const bool stukken = inStelsel && T.WrijvingGegeven;
      d = stukken ? 0.5 * t * T.WrijvingVast[i + 1] : ((VR[i] - VR[i + 1]) - (VL[i] - VL[i + 1])) * 0.5 * t / h[i + 1];
      if (stukken) g = 0.5 * t * T.WrijvingHelling[i + 1];
      if (inStelsel)
        c = NormaalkrachtCoefficient(T, i, s, Ni);
      else
        d += (u[i] - u[i + 1]) * Ni / h[i + 1];
    }
    if (inStelsel) {
      // The normal force's term of the displacements being solved for, in
      // the coefficients, and the friction's where its pieces are given.
      S.Rij[i].Eigen(Evenwicht, Verplaatsing) -= c;
      S.Rij[i].Onder(Evenwicht, Verplaatsing) += c;
      S.Rij[i + 1].Buur(Evenwicht, Verplaatsing) += c;
      S.Rij[i + 1].Eigen(Evenwicht, Verplaatsing) -= c;
      S.Rij[i].Onder(Evenwicht, Verplaatsing) -= g;
      S.Rij[i + 1].Eigen(Evenwicht, Verplaatsing) += g;
    }
    S.Rij[i].Rechterlid(Evenwicht) += d;
    S.Rij[i + 1].Rechterlid(Evenwicht) -= d;
  });
}

void VeerInStelsel(FaseRekenToestand& T, int n, int c, double k, double F) { Veer(T.Run.Invoer, T.Run.Knoop, T.Stelsel, n, c, k, F); }

bool DamwandNormaalkracht(const TRekeninvoer& Invoer, int FaseNr) {
  return Invoer.Wand.DamwandGekozen && Invoer.NormaalkrachtWand.Kracht[FaseNr] != 0;
}

bool NormaalkrachtOpVerplaatsteWand(const TRekeninvoer& Invoer, int FaseNr) { return DiepwandMomenten(Invoer) || DamwandNormaalkracht(Invoer, FaseNr); }

bool DiepwandMomenten(const TRekeninvoer& Invoer) {
  const TWandInvoer& w = Invoer.Wand;
  return !w.DamwandGekozen && w.NormaalkrachtInStijfheid && w.ExcentriteitSchuifkrachtenGrond;
}

double GrootsteSteunKracht(const FaseRekenToestand& T, int n) {
  TKnoopstaat& K = T.Run.Knoop;
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  double grootste = 0;
  ElkeSteun(T, n, [&](int c, double k, double F) { grootste = std::max(grootste, std::fabs((k * u[c] - F) * WerkendeBreedte(T.Run.Invoer, K, c))); });
  const int p = T.FaseNr, zijde = T.Run.Invoer.OnderwaterbetonZijde[p];
  if (zijde == 1 || zijde == 2) {
    const auto vloer = [&](bool contact, int c, double u0) {
      if (contact) grootste = std::max(grootste, std::fabs(StijveVeer * (u[c] - u0) * WerkendeBreedte(T.Run.Invoer, K, c)));
    };
    vloer(T.VloerContactBoven, K.OnderwaterbetonKnoopBoven[p], K.OnderwaterbetonVerplaatsingBoven);
    vloer(T.VloerContactOnder, K.OnderwaterbetonKnoopOnder[p], K.OnderwaterbetonVerplaatsingOnder);
  }
  return grootste;
}

double GrootsteVerschil(const TKnoopstaat& Knoop, MOOT& geheugen, int n) {
  // The size of the largest change is found first, in four lanes that do not
  // wait for each other (the largest of a set does not depend on the order),
  // and then the first node that reaches it: the node and sign a scan gives
  // that takes a change only when it is strictly larger, without that scan's
  // chain of selections through every node.
  if (n < 1) return 0;
  // The last node is taken by its index, which the test build checks.
  const double* u = &Knoop.Knopen.VerplaatsingMoot[n] - n;
  double* g = &geheugen[n] - n;
  double m[4] = {0, 0, 0, 0};
  int i = 1;
  for (; i + 3 <= n; i += 4)
    for (int j = 0; j < 4; ++j) {
      const double a = std::fabs(g[i + j] - u[i + j]);
      m[j] = a > m[j] ? a : m[j];
    }
  for (; i <= n; ++i) {
    const double a = std::fabs(g[i] - u[i]);
    m[0] = a > m[0] ? a : m[0];
  }
  const double grootste = std::max({m[0], m[1], m[2], m[3]});
  double fout = 0;
  if (grootste > 0)
    for (i = 1; i <= n; ++i) {
      const double d = g[i] - u[i];
      if (std::fabs(d) == grootste) {
        fout = d;
        break;
      }
    }
  std::copy(u + 1, u + n + 1, g + 1);
  return fout;
}

namespace {

// The eigenvalues of a small symmetric matrix (Jacobi's rotations), with
// their vectors in the columns of V.
void SymmetrischeEigenwaarden(std::vector<double>& A, int m, std::vector<double>& V, std::vector<double>& w) {
  const auto a = [&](int i, int j) -> double& { return A[static_cast<std::size_t>(i * m + j)]; };
  const auto v = [&](int i, int j) -> double& { return V[static_cast<std::size_t>(i * m + j)]; };
  V.assign(static_cast<std::size_t>(m * m), 0.0);
  for (int i = 0; i < m; ++i) v(i, i) = 1;
  for (int ronde = 0; ronde < 60; ++ronde) {
    double buiten = 0, binnen = 0;
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j) (i == j ? binnen : buiten) += a(i, j) * a(i, j);
    if (buiten <= 1e-30 * binnen) break;
    for (int p = 0; p < m; ++p)
      for (int q = p + 1; q < m; ++q) {
        if (a(p, q) == 0) continue;
        const double theta = (a(q, q) - a(p, p)) / (2 * a(p, q));
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (int k = 0; k < m; ++k) {
          const double kp = a(k, p), kq = a(k, q);
          a(k, p) = c * kp - s * kq;
          a(k, q) = s * kp + c * kq;
        }
        for (int k = 0; k < m; ++k) {
          const double pk = a(p, k), qk = a(q, k);
          a(p, k) = c * pk - s * qk;
          a(q, k) = s * pk + c * qk;
        }
        for (int k = 0; k < m; ++k) {
          const double kp = v(k, p), kq = v(k, q);
          v(k, p) = c * kp - s * kq;
          v(k, q) = s * kp + c * kq;
        }
      }
  }
  w.resize(static_cast<std::size_t>(m));
  for (int i = 0; i < m; ++i) w[static_cast<std::size_t>(i)] = a(i, i);
}

}  // namespace

TStijfheidsTelling NegatieveStijfheden(const FaseRekenToestand& T, int n, int normaalKnoop) {
  TStijfheidsTelling telling;
  if (n < 2) {
    telling.Singulier = true;
    return telling;
  }
  const TWandStelsel& S = T.Stelsel;
  const TRekeninvoer& I = T.Run.Invoer;
  const TKnoopstaat& Kn = T.Run.Knoop;
  // The wall's stiffness in its displacements, as a stiffness (positive
  // where it holds the wall): every support on its own node.
  std::vector<double> k(static_cast<std::size_t>(n + 1), 0.0), kBoven(static_cast<std::size_t>(n + 1), 0.0);
  const auto ku = [&](int i) -> double& { return k[static_cast<std::size_t>(i)]; };
  const auto kb = [&](int i) -> double& { return kBoven[static_cast<std::size_t>(i)]; };
  // The soil: the first element carries node 1's spring at the element's
  // mean displacement, half on either node, as the system has it; below it
  // each node's own spring on the half elements beside it, where the system
  // loads each element with the mean of its two nodes' springs.
  {
    const double e = T.KnoopVeer[1] / 4;
    ku(0) += e;
    ku(1) += e;
    kb(1) += e;
  }
  for (int c = 2; c <= n; ++c) {
    ku(c) += (T.KnoopVeer[c] + 2 * T.KnoopVeerScheef[c]) / 2;
    ku(c - 1) += (T.KnoopVeer[c] - 2 * T.KnoopVeerScheef[c]) / 2;
  }
  ElkeSteun(T, n, [&](int c, double veer, double) { ku(c) += veer * WerkendeBreedte(I, Kn, c); });
  const int zijde = I.OnderwaterbetonZijde[T.FaseNr];
  if (zijde == 1 || zijde == 2) {
    if (T.VloerContactBoven) ku(Kn.OnderwaterbetonKnoopBoven[T.FaseNr]) += StijveVeer * WerkendeBreedte(I, Kn, Kn.OnderwaterbetonKnoopBoven[T.FaseNr]);
    if (T.VloerContactOnder) ku(Kn.OnderwaterbetonKnoopOnder[T.FaseNr]) += StijveVeer * WerkendeBreedte(I, Kn, Kn.OnderwaterbetonKnoopOnder[T.FaseNr]);
  }
  // Less the normal force's geometric stiffness.
  ElkElementMetNormaalkracht(T, n, normaalKnoop, [&](int i, int s, double Ni) {
    const double c = NormaalkrachtCoefficient(T, i, s, Ni);
    ku(i) += c;
    ku(i + 1) += c;
    kb(i + 1) -= c;
  });

  // The mixed form of moments and displacements, a node's moment at 2 i and
  // its displacement at 2 i + 1: the beam's flexibility of the inner moments,
  // the curvatures of the displacements, and the stiffness above with its
  // sign turned, as the balance of forces has it. By Sylvester's law it has
  // as many positive eigenvalues as there are moments (their flexibility is
  // positive definite) plus the negative ones of the stiffness of the
  // displacements alone. A node's flexibility is its curvature equation's
  // (a section's whose stiffness differs from its neighbour's is coupled to
  // it by the geometric mean, so the flexibility stays positive definite);
  // the moments of the top and the toe are given.
  const int m = 2 * (n + 1);
  constexpr int band = 3;
  std::vector<double> A(static_cast<std::size_t>(m * (2 * band + 1)), 0.0);
  const auto a = [&](int i, int j) -> double& { return A[static_cast<std::size_t>(i * (2 * band + 1) + (j - i + band))]; };
  const auto zet = [&](int i, int j, double x) {
    a(i, j) = x;
    a(j, i) = x;
  };
  const auto flexibiliteit = [&](int i) {
    const double f = S.Rij[i].Eigen(Kromming, Moment);
    return f > 0 && std::isfinite(f) ? f : 0.0;
  };
  double grootsteF = 0;
  for (int i = 1; i < n; ++i) grootsteF = std::max(grootsteF, flexibiliteit(i));
  // A node whose curvature the bending law holds has no flexibility of its
  // own: it is taken far stiffer than any other, not rigid.
  const double kleinsteF = 1e-9 * (grootsteF > 0 ? grootsteF : 1.0);
  zet(0, 0, 1);
  zet(2 * n, 2 * n, 1);
  for (int i = 1; i < n; ++i) {
    const TStelselRij& r = S.Rij[i];
    const double fi = std::max(flexibiliteit(i), kleinsteF);
    zet(2 * i, 2 * i, fi);
    if (i > 1) {
      const TStelselRij& boven = S.Rij[i - 1];
      const double fb = std::max(flexibiliteit(i - 1), kleinsteF);
      const double fbi = r.Buur(Kromming, Moment) / std::max(r.Eigen(Kromming, Moment), 1e-300) * fi;
      const double fib = boven.Onder(Kromming, Moment) / std::max(boven.Eigen(Kromming, Moment), 1e-300) * fb;
      zet(2 * i, 2 * (i - 1), fbi > 0 && fib > 0 ? std::sqrt(fbi * fib) : 0.0);
    }
    zet(2 * i, 2 * i + 1, r.Eigen(Kromming, Verplaatsing));
    zet(2 * i, 2 * i - 1, r.Buur(Kromming, Verplaatsing));
    zet(2 * i, 2 * i + 3, r.Onder(Kromming, Verplaatsing));
  }
  for (int i = 0; i <= n; ++i) {
    zet(2 * i + 1, 2 * i + 1, -ku(i));
    if (i > 0) zet(2 * i + 1, 2 * i - 1, -kb(i));
  }

  // Scaled on both sides alike, which keeps the signs of the eigenvalues.
  std::vector<double> schaal(static_cast<std::size_t>(m), 1.0);
  for (int i = 0; i < m; ++i) {
    double g = 0;
    for (int j = std::max(0, i - band); j <= std::min(m - 1, i + band); ++j) g = std::max(g, std::fabs(a(i, j)));
    if (!std::isfinite(g)) {
      telling.Singulier = true;
      return telling;
    }
    schaal[static_cast<std::size_t>(i)] = g > 0 ? 1 / std::sqrt(g) : 1.0;
  }
  for (int i = 0; i < m; ++i)
    for (int j = std::max(0, i - band); j <= std::min(m - 1, i + band); ++j) a(i, j) *= schaal[static_cast<std::size_t>(i)] * schaal[static_cast<std::size_t>(j)];

  // Elimination in the band without exchanges, a pivot of one unknown where
  // it holds its column, else of the unknowns from there on together (a
  // node's displacement with the moment beside it: the top, held by no
  // spring, has no stiffness of its own): each pivot's eigenvalues' signs
  // add up to the whole's. A pivot that stays singular however far it
  // reaches is a state at a limit of its own.
  constexpr double Alfa = 0.6404;  // (1 + sqrt 17) / 8
  constexpr double Nul = 1e-12;
  int positief = 0, negatief = 0;
  std::vector<double> P, V, w, d;
  for (int kk = 0; kk < m;) {
    double kolom = 0;
    for (int j = kk + 1; j <= std::min(m - 1, kk + band); ++j) kolom = std::max(kolom, std::fabs(a(j, kk)));
    int s = 1;
    if (!(std::fabs(a(kk, kk)) >= Alfa * kolom && std::fabs(a(kk, kk)) > Nul * std::max(1.0, kolom))) s = 2;
    for (;; ++s) {
      if (kk + s > m || s > 2 * band + 2) {
        telling.Negatief = negatief;
        telling.Singulier = true;
        return telling;
      }
      // The pivot scaled on both sides by its own rows (which keeps the
      // signs of its eigenvalues), so that a pivot the elimination before it
      // made large in one unknown is not taken for a singular one.
      P.assign(static_cast<std::size_t>(s * s), 0.0);
      d.assign(static_cast<std::size_t>(s), 0.0);
      bool leeg = false;
      for (int x = 0; x < s; ++x) {
        double g = 0;
        for (int y = 0; y < s; ++y) {
          const int i = kk + x, j = kk + y;
          const double v = std::abs(i - j) <= band ? a(i, j) : 0.0;
          P[static_cast<std::size_t>(x * s + y)] = v;
          g = std::max(g, std::fabs(v));
        }
        leeg = leeg || !(g > 0);
        d[static_cast<std::size_t>(x)] = g > 0 ? 1 / std::sqrt(g) : 0.0;
      }
      if (leeg) continue;
      for (int x = 0; x < s; ++x)
        for (int y = 0; y < s; ++y) P[static_cast<std::size_t>(x * s + y)] *= d[static_cast<std::size_t>(x)] * d[static_cast<std::size_t>(y)];
      SymmetrischeEigenwaarden(P, s, V, w);
      double kleinste = HUGE_VAL, grootste = 0;
      for (const double x : w) {
        kleinste = std::min(kleinste, std::fabs(x));
        grootste = std::max(grootste, std::fabs(x));
      }
      if (kleinste > Nul * grootste) break;
    }
    // Its inverse's vectors D V, with the eigenvalues of D P D.
    for (int x = 0; x < s; ++x)
      for (int q = 0; q < s; ++q) V[static_cast<std::size_t>(x * s + q)] *= d[static_cast<std::size_t>(x)];
    for (const double x : w) (x > 0 ? positief : negatief) += 1;
    // The rest less the coupling through the pivot: P^-1 = V diag(1/w) V^T.
    const int eind = std::min(m - 1, kk + s - 1 + band);
    for (int i = kk + s; i <= eind; ++i)
      for (int j = i; j <= eind; ++j) {
        double som = 0;
        for (int q = 0; q < s; ++q) {
          double vi = 0, vj = 0;
          for (int x = 0; x < s; ++x) {
            const int r = kk + x;
            const double v = V[static_cast<std::size_t>(x * s + q)];
            if (std::abs(r - i) <= band) vi += v * a(r, i);
            if (std::abs(r - j) <= band) vj += v * a(r, j);
          }
          som += vi * vj / w[static_cast<std::size_t>(q)];
        }
        if (std::abs(i - j) <= band) zet(i, j, a(i, j) - som);
      }
    kk += s;
  }
  telling.Negatief = std::max(0, positief - (n + 1));
  // The moments' block is positive definite, so fewer positive eigenvalues
  // than moments cannot be: the count has lost its digits.
  if (positief < n + 1) telling.Singulier = true;
  return telling;
}

double GrootsteVerplaatsing(const TKnoopstaat& Knoop, int n) {
  double grootste = 0;
  for (int i = 0; i <= n; ++i) grootste = std::max(grootste, std::fabs(Knoop.Knopen.VerplaatsingMoot[i]));
  return grootste;
}

namespace {

// Where the springs of the toe are at a limit on both sides, the toe's own
// block is singular: its moment is known, and its curvature equation no
// longer holds its displacement but ties the node above it. The toe is then
// eliminated with the node above: its moment from its first equation, its
// displacement from the one of the node above's equations that holds it
// most, and the node above keeps its other equation and the toe's tie as
// its own two. The toe's row keeps what gives its two unknowns back
// (TeenOplossen): its first equation as it was, and in its own block's
// second row and its block below the equation of its displacement in the
// unknowns of the two nodes above. False, with nothing changed, where the
// toe's block is regular or the node above holds the toe's displacement
// nowhere.
bool TeenMetBovenbuur(TWandStelsel& S, int n, double Spilgrens) {
  TStelselRij& t = S.Rij[n];
  TStelselRij& p = S.Rij[n - 1];
  const double a11 = t.Eigen(Evenwicht, Moment), a12 = t.Eigen(Evenwicht, Verplaatsing);
  const double a21 = t.Eigen(Kromming, Moment), a22 = t.Eigen(Kromming, Verplaatsing);
  if (!(std::fabs(a11) >= 1e-100)) return false;
  const double m = a21 / a11, piv2 = a22 - m * a12;
  if (std::fabs(piv2) > Spilgrens * (std::fabs(a22) + std::fabs(m * a12))) return false;
  // The toe's tie on the node above: g x(n-1) = q.
  const double gM = t.Buur(Kromming, Moment) - m * t.Buur(Evenwicht, Moment);
  const double gU = t.Buur(Kromming, Verplaatsing) - m * t.Buur(Evenwicht, Verplaatsing);
  const double q = t.Rechterlid(Kromming) - m * t.Rechterlid(Evenwicht);
  // The node above's equations with the toe's moment taken out.
  struct TVgl {
    double dM, dU, bM, bU, o, r;
  } v[2];
  for (int e : {Evenwicht, Kromming}) {
    const double c = p.Onder(e, Moment) / a11;
    v[e] = {p.Eigen(e, Moment) - c * t.Buur(Evenwicht, Moment), p.Eigen(e, Verplaatsing) - c * t.Buur(Evenwicht, Verplaatsing),
            p.Buur(e, Moment), p.Buur(e, Verplaatsing), p.Onder(e, Verplaatsing) - c * a12, p.Rechterlid(e) - c * t.Rechterlid(Evenwicht)};
  }
  const int w = std::fabs(v[Kromming].o) > std::fabs(v[Evenwicht].o) ? Kromming : Evenwicht;
  if (!(std::fabs(v[w].o) >= 1e-100)) return false;
  const TVgl& u = v[w];
  const double f = v[1 - w].o / u.o;
  const TVgl ander{v[1 - w].dM - f * u.dM, v[1 - w].dU - f * u.dU, v[1 - w].bM - f * u.bM, v[1 - w].bU - f * u.bU, 0,
                   v[1 - w].r - f * u.r};
  // The toe's displacement, for its solution.
  t.Eigen(Kromming, Moment) = 0;
  t.Eigen(Kromming, Verplaatsing) = u.o;
  t.Onder(Evenwicht, Moment) = u.dM;
  t.Onder(Evenwicht, Verplaatsing) = u.dU;
  t.Onder(Kromming, Moment) = u.bM;
  t.Onder(Kromming, Verplaatsing) = u.bU;
  t.Rechterlid(Kromming) = u.r;
  // The node above's two equations, the one that holds its moment most
  // first, as its elimination takes its first pivot on the moment.
  const bool tieEerst = std::fabs(gM) > std::fabs(ander.dM);
  const auto zetten = [&](int e, double dM, double dU, double bM, double bU, double r) {
    p.Eigen(e, Moment) = dM;
    p.Eigen(e, Verplaatsing) = dU;
    p.Buur(e, Moment) = bM;
    p.Buur(e, Verplaatsing) = bU;
    p.Onder(e, Moment) = p.Onder(e, Verplaatsing) = 0;
    p.Rechterlid(e) = r;
  };
  zetten(tieEerst ? Evenwicht : Kromming, gM, gU, 0, 0, q);
  zetten(tieEerst ? Kromming : Evenwicht, ander.dM, ander.dU, ander.bM, ander.bU, ander.r);
  return true;
}

// The toe's moment and displacement into X once the nodes above it are
// solved there, from the toe's row in W as TeenMetBovenbuur left it.
void TeenOplossen(TWandStelsel& W, TWandStelsel& X, int n) {
  TStelselRij& t = W.Rij[n];
  TStelselRij &p = X.Rij[n - 1], &pp = X.Rij[n - 2];
  const double Mp = p.Rechterlid(Moment), Up = p.Rechterlid(Verplaatsing);
  const double u = (t.Rechterlid(Kromming) - t.Onder(Evenwicht, Moment) * Mp - t.Onder(Evenwicht, Verplaatsing) * Up -
                    t.Onder(Kromming, Moment) * pp.Rechterlid(Moment) - t.Onder(Kromming, Verplaatsing) * pp.Rechterlid(Verplaatsing)) /
                   t.Eigen(Kromming, Verplaatsing);
  const double M = (t.Rechterlid(Evenwicht) - t.Eigen(Evenwicht, Verplaatsing) * u - t.Buur(Evenwicht, Moment) * Mp -
                    t.Buur(Evenwicht, Verplaatsing) * Up) /
                   t.Eigen(Evenwicht, Moment);
  TStelselRij& x = X.Rij[n];
  x.Rechterlid(Moment) = M;
  x.Rechterlid(Verplaatsing) = u;
}

// The elimination of StelselOplossen. With Toetsen, each pivot is also
// judged against the size of the terms it was computed from: one that
// cancelled to below Spilgrens of them has lost the digits the solution
// needs, and the elimination gives up (false) as at a vanishing pivot.
// Without, the same numbers as ever. With a memory of the system it solved
// before (Toetsen only), the rows below the lowest row that changed are
// taken as that elimination left them: they would come out the same.
template <bool Toetsen>
bool BlokElimineren(TWandStelsel& S, int n, double Spilgrens, TEliminatieGeheugen* Geheugen = nullptr) {
  // The rows are eliminated into W: with a memory, into its rows, which
  // then hold the elimination for the next system as they stand; without,
  // in S itself. What is eliminated is read from S as it was built (the
  // toe and the node above it from W once the toe is eliminated with that
  // node, which rewrites both), so that no row is copied but the toe's
  // two. The solution goes to the right-hand sides of S either way.
  const bool apart = Toetsen && Geheugen != nullptr;
  TWandStelsel& W = apart ? Geheugen->Geelimineerd : S;
  // The toe was eliminated with the node above it in this call: their rows
  // are read from W.
  bool teenHier = false;
  const auto gebouwd = [&](int c) -> TStelselRij& { return teenHier && c >= n - 1 ? W.Rij[c] : S.Rij[c]; };
  // Row c is reduced to the unit block on its own unknowns. What it keeps for
  // later is its block of the node above and its right-hand sides; its own
  // block is read only for the pivots, and its block of the node below was
  // spent when that node was eliminated, so neither is written back. The
  // row's values are worked in locals and stored once; the top row has no
  // node above, so only its right-hand sides are reduced.
  // The size of the terms each entry of the row's own block was summed
  // from (with Toetsen).
  double schaal[2][2] = {};
  // The own block and right-hand sides of the row eliminated next, as the
  // row below left them: carried to it in registers, since the chain of the
  // elimination would otherwise wait for each value to be stored and read
  // back. They are stored as well, as the rows have always held them.
  double eigen[2][2] = {}, rechts[2] = {};
  const auto laden = [&](int c) {
    TStelselRij& a = gebouwd(c);
    for (int e : {Evenwicht, Kromming}) {
      for (int o : {Moment, Verplaatsing}) eigen[e][o] = a.Eigen(e, o);
      rechts[e] = a.Rechterlid(e);
    }
  };
  // The node above takes over the coupling to node c (its reduced blocks
  // and right-hand sides as row c keeps them): its right-hand side and its
  // own block; its block of node c is spent and left as it is.
  const auto overnemen = [&](int c) {
    TStelselRij& a = W.Rij[c];
    TStelselRij& b = gebouwd(c - 1);
    TStelselRij& w = W.Rij[c - 1];
    const bool bovenste = c == 1;
    const double eM = a.Buur(Evenwicht, Moment), eU = a.Buur(Evenwicht, Verplaatsing);
    const double kM = a.Buur(Kromming, Moment), kU = a.Buur(Kromming, Verplaatsing);
    const double rE = a.Rechterlid(Evenwicht), rK = a.Rechterlid(Kromming);
    double C[2][2];
    for (int e : {Evenwicht, Kromming})
      for (int o : {Moment, Verplaatsing}) C[e][o] = b.Koppeling(e, o, bovenste);
    if constexpr (Toetsen)
      for (int e : {Evenwicht, Kromming}) {
        schaal[e][Moment] = std::fabs(b.Eigen(e, Moment)) + std::fabs(C[e][Moment] * eM) + std::fabs(C[e][Verplaatsing] * kM);
        schaal[e][Verplaatsing] = std::fabs(b.Eigen(e, Verplaatsing)) + std::fabs(C[e][Moment] * eU) + std::fabs(C[e][Verplaatsing] * kU);
      }
    for (int e : {Evenwicht, Kromming}) {
      rechts[e] = b.Rechterlid(e) - (C[e][Moment] * rE + C[e][Verplaatsing] * rK);
      eigen[e][Moment] = b.Eigen(e, Moment) - (C[e][Moment] * eM + C[e][Verplaatsing] * kM);
      eigen[e][Verplaatsing] = b.Eigen(e, Verplaatsing) - (C[e][Moment] * eU + C[e][Verplaatsing] * kU);
      w.Rechterlid(e) = rechts[e];
      w.Eigen(e, Moment) = eigen[e][Moment];
      w.Eigen(e, Verplaatsing) = eigen[e][Verplaatsing];
    }
  };
  int begin = n;
  const std::size_t rij = sizeof(TStelselRij);
  // The toe eliminated with the node above it (Teen, below).
  bool teen = false;
  // The row eliminated first takes its values from the row below it.
  bool overgenomen = false;
  if constexpr (Toetsen) {
    if (Geheugen != nullptr) {
      // The rows from the toe up that are what they were: their
      // elimination as it was, and the row above them takes it over.
      if (Geheugen->Knopen == n)
        while (begin >= 0 && std::memcmp(&S.Rij[begin], &Geheugen->Opgebouwd.Rij[begin], rij) == 0) --begin;
      else
        Geheugen->Knopen = -1;
      // A toe eliminated with the node above it is taken as it was only
      // where that node is unchanged as well.
      if (Geheugen->Knopen == n && Geheugen->Teen && begin >= n - 1) begin = n;
      if (begin < n) {
        teen = Geheugen->Teen;
        if (begin >= 0) {
          overnemen(begin + 1);
          overgenomen = true;
        }
      }
    }
    if (begin == n && n >= 3) {
      // The toe's elimination with the node above rewrites both rows.
      if (apart) W.Rij[n - 1] = S.Rij[n - 1], W.Rij[n] = S.Rij[n];
      teen = teenHier = TeenMetBovenbuur(W, n, Spilgrens);
      // The toe's row is not eliminated on its own: kept as built here.
      if (apart && teenHier) Geheugen->Opgebouwd.Rij[n] = S.Rij[n];
    }
    if (teen && begin == n) --begin;
    if (begin == n || (teen && begin == n - 1))
      for (int e : {Evenwicht, Kromming})
        for (int o : {Moment, Verplaatsing}) schaal[e][o] = std::fabs(gebouwd(begin).Eigen(e, o));
  }
  // A pivot that vanished: the memory keeps nothing of this system.
  const auto mislukt = [&] {
    if (Geheugen != nullptr) Geheugen->Knopen = -1;
    return false;
  };
  if (begin >= 0 && !overgenomen) laden(begin);
  for (int c = begin; c >= 0; --c) {
    TStelselRij& b = gebouwd(c);
    TStelselRij& a = W.Rij[c];
    // Each row eliminated anew is kept as built, for the next comparison,
    // as it is read: the chain of the elimination leaves room for the copy.
    if (apart) Geheugen->Opgebouwd.Rij[c] = S.Rij[c];
    const double piv1 = eigen[Evenwicht][Moment];
    if (!(std::fabs(piv1) >= 1e-100)) return mislukt();
    if constexpr (Toetsen)
      if (!(std::fabs(piv1) >= Spilgrens * schaal[Evenwicht][Moment])) return mislukt();
    const bool boven = c > 0;
    // Checked, each pivot divides once and multiplies after: the chain of
    // the elimination runs node after node, and a division is what it
    // waits for. Unchecked, the numbers of the passes as they always were.
    const double een1 = Toetsen ? 1 / piv1 : 0;
    const auto door1 = [&](double x) { return Toetsen ? x * een1 : x / piv1; };
    double eM = 0, eU = 0, kM = 0, kU = 0;
    if (boven) {
      eM = door1(b.Buur(Evenwicht, Moment));
      eU = door1(b.Buur(Evenwicht, Verplaatsing));
    }
    double rE = door1(rechts[Evenwicht]);
    const double evenwichtU = door1(eigen[Evenwicht][Verplaatsing]);
    const double f = eigen[Kromming][Moment];
    if (boven) {
      kM = b.Buur(Kromming, Moment) - f * eM;
      kU = b.Buur(Kromming, Verplaatsing) - f * eU;
    }
    double rK = rechts[Kromming] - f * rE;
    const double piv2 = eigen[Kromming][Verplaatsing] - f * evenwichtU;
    if (!(std::fabs(piv2) >= 1e-100)) return mislukt();
    if constexpr (Toetsen) {
      const double bron = schaal[Kromming][Verplaatsing] + schaal[Kromming][Moment] * std::fabs(evenwichtU) +
                          std::fabs(f * een1) * (schaal[Evenwicht][Verplaatsing] + std::fabs(evenwichtU) * schaal[Evenwicht][Moment]);
      if (!(std::fabs(piv2) >= Spilgrens * bron)) return mislukt();
    }
    const double een2 = Toetsen ? 1 / piv2 : 0;
    const auto door2 = [&](double x) { return Toetsen ? x * een2 : x / piv2; };
    rK = door2(rK);
    if (boven) {
      kM = door2(kM);
      kU = door2(kU);
      eM -= evenwichtU * kM;
      eU -= evenwichtU * kU;
    }
    rE -= evenwichtU * rK;
    a.Rechterlid(Evenwicht) = rE;
    a.Rechterlid(Kromming) = rK;
    if (!boven) break;
    a.Buur(Evenwicht, Moment) = eM;
    a.Buur(Evenwicht, Verplaatsing) = eU;
    a.Buur(Kromming, Moment) = kM;
    a.Buur(Kromming, Verplaatsing) = kU;
    overnemen(c);
  }
  if (Geheugen != nullptr) {
    Geheugen->Knopen = n;
    Geheugen->Teen = teen;
  }
  // Down the chain: each node's solution from the one above, into S. The
  // node above's solution is carried in registers, as on the way up.
  double x[2] = {W.Rij[0].Rechterlid(Moment), W.Rij[0].Rechterlid(Verplaatsing)};
  for (int o : {Moment, Verplaatsing}) S.Rij[0].Rechterlid(o) = x[o];
  for (int c = 1; c <= (teen ? n - 1 : n); ++c) {
    TStelselRij& a = W.Rij[c];
    double y[2];
    for (int e : {Evenwicht, Kromming})
      y[e] = a.Rechterlid(e) - (a.Buur(e, Moment) * x[Moment] + a.Buur(e, Verplaatsing) * x[Verplaatsing]);
    for (int o : {Moment, Verplaatsing}) S.Rij[c].Rechterlid(o) = x[o] = y[o];
  }
  if (teen) TeenOplossen(W, S, n);
  return true;
}

}  // namespace

bool StelselOplossen(TWandStelsel& S, int n) { return BlokElimineren<false>(S, n, 0); }

bool StelselOplossenGetoetst(TWandStelsel& S, int n, TEliminatieGeheugen* Geheugen) {
  return BlokElimineren<true>(S, n, 1e-8, Geheugen);
}

bool StelselOplossenMetRijwissel(TWandStelsel& S, int n) {
  // The unknowns in the order M0, u0, M1, u1, ...; equation e of node i is
  // row 2i + e. A row reaches from the node above to the node below, so at
  // most 3 columns left and right of its own; with row exchanges the rows of
  // the upper factor reach 3 further. Each row is kept as a band of 10
  // columns starting 3 left of its own index, and scaled to a largest
  // coefficient of 1 first, so that the pivots compare across equations of
  // moments, curvatures and springs.
  constexpr int kl = 3, ku = 3, breedte = 2 * kl + ku + 1;
  const int N = 2 * (n + 1);
  double band[2 * (MaxKnoop + 1)][breedte];
  double rechts[2 * (MaxKnoop + 1)];
  const auto a = [&](int r, int c) -> double& { return band[r][c - r + kl]; };
  for (int r = 0; r < N; ++r) std::fill(std::begin(band[r]), std::end(band[r]), 0.0);
  for (int i = 0; i <= n; ++i) {
    TStelselRij& rij = S.Rij[i];
    // The neighbour block is that of the node below at the top, of the node
    // above elsewhere; only inner nodes have a block of the node below.
    const int buur = i == 0 ? 1 : i - 1;
    for (int e : {Evenwicht, Kromming}) {
      const int r = 2 * i + e;
      for (int o : {Moment, Verplaatsing}) {
        a(r, 2 * i + o) = rij.Eigen(e, o);
        a(r, 2 * buur + o) = rij.Buur(e, o);
        if (i > 0 && i < n) a(r, 2 * (i + 1) + o) = rij.Onder(e, o);
      }
      rechts[r] = rij.Rechterlid(e);
      double schaal = 0;
      for (double v : band[r]) schaal = std::max(schaal, std::fabs(v));
      if (!(schaal > 0) || !std::isfinite(schaal)) return false;
      for (double& v : band[r]) v /= schaal;
      rechts[r] /= schaal;
    }
  }
  // Elimination with partial pivoting: of equal sizes the upper row stays.
  // A pivot this small against the scaled rows is a singular system: a
  // regular one keeps its pivots of the order of its coefficients.
  constexpr double Nulspil = 1e-13;
  for (int k = 0; k < N; ++k) {
    const int laatste = std::min(N - 1, k + kl), rechtsGrens = std::min(N - 1, k + kl + ku);
    int spil = k;
    for (int r = k + 1; r <= laatste; ++r)
      if (std::fabs(a(r, k)) > std::fabs(a(spil, k))) spil = r;
    if (!(std::fabs(a(spil, k)) >= Nulspil)) return false;
    if (spil != k) {
      for (int c = k; c <= rechtsGrens; ++c) std::swap(a(k, c), a(spil, c));
      std::swap(rechts[k], rechts[spil]);
    }
    const double p = a(k, k);
    for (int r = k + 1; r <= laatste; ++r) {
      const double f = a(r, k) / p;
      if (f == 0) continue;
      a(r, k) = 0;
      for (int c = k + 1; c <= rechtsGrens; ++c) a(r, c) -= f * a(k, c);
      rechts[r] -= f * rechts[k];
    }
  }
  for (int k = N - 1; k >= 0; --k) {
    double som = rechts[k];
    for (int c = k + 1; c <= std::min(N - 1, k + kl + ku); ++c) som -= a(k, c) * rechts[c];
    rechts[k] = som / a(k, k);
  }
  for (int i = 0; i <= n; ++i) {
    S.Rij[i].Rechterlid(Moment) = rechts[2 * i];
    S.Rij[i].Rechterlid(Verplaatsing) = rechts[2 * i + 1];
  }
  return true;
}

}  // namespace ormitra
