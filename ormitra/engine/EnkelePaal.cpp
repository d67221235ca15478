/*
 * Computes, per node and side, the factors by which a single pile mobilises more soil than its own
 * width. The entry point first sets the strength and stiffness factors to 1 and stops there unless
 * the single-pile option is on. Otherwise it goes through the phases and both sides, finds the
 * soil rows of each node, and either takes the factors entered by hand or derives strength and
 * cohesion from Brinch Hansen and stiffness from Menard. Results go straight into the run's soil
 * results, multiplied by the pile width.
 */
#include "ormitra/engine/EnkelePaal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

using platform::Delen;

namespace {

constexpr double Pi = std::numbers::pi;

// Working values of one node and side.
struct TPaalKnoop {
  int p, c;
  double z;  // node depth
  double D;  // depth below the side's surface
  double B;  // pile width at the node
  double W;  // pile width of the factors (section 1)
};

// The rows a node is processed for, in ascending order: every row whose
// range holds it (both rows at a boundary), or the last row below its top.
template <class Functie>
void RijenVanKnoop(const TRekeninvoer& Invoer, const TZijdeGegevens& Z, const TPaalKnoop& k, Functie f) {
  // With row tops 0, 3 and 7, a node at 3 is handed over for row 0 and then row 1. The callbacks
  // assign rather than add, so the lower row decides at a boundary. A node exactly at 7 still
  // belongs to row 1.
  const int N = std::min(Z.AantalLagen[k.p], MaxLaagRij);
  const auto& t = Z.LaagDiepte[k.p];
  if (k.z <= t[N]) {
    for (int l = 0; l < N; ++l)
      if (t[l] <= k.z && k.z <= t[l + 1]) f(l, false);
  } else if (Invoer.Wand.LengteWand - t[N] > 0) {
    f(N, true);
  }
}

// Straight line over row l from its top value to its bottom value at z.
double LangsRij(const TRekeninvoer& Invoer, const TZijdeGegevens& Z, int p, int l, bool laatste, double z, double boven, double onder) {
  const double t0 = Z.LaagDiepte[p][l];
  const double t1 = laatste ? Invoer.Wand.LengteWand : Z.LaagDiepte[p][l + 1];
  // A row without thickness would divide by zero; its top value stands for the whole row.
  if (t1 == t0) return boven;
  return boven + (onder - boven) * (z - t0) / (t1 - t0);
}

void SchelpfactorenHandmatig(const TRekeninvoer& Invoer, const TZijdeGegevens& Z, const TPaalKnoop& k, int l, bool laatste, MOOT& sterkte,
                             MOOT& stijfheid) {
  sterkte[k.c] = Z.Schelpfactor1[k.p][l] * k.W;
  stijfheid[k.c] = LangsRij(Invoer, Z, k.p, l, laatste, k.z, Z.Schelpfactor2[k.p][l], Z.Schelpfactor3[k.p][l]) * k.W;
}

void SterkteBrinchHansen(TRekenrun& Run, const TZijdeGegevens& Z, const TPaalKnoop& k, int l, MOOT& sterkte, MOOT& cohesie) {
  double Kq = 0, Kc = 0;
  BrinchHansenCoefficienten(Z.Phi[k.p][l] * GraadNaarRad, Delen(k.D, k.B), Kq, Kc);
  // The row's computed coefficients give Kp; they replace the row's own
  // only where the project asks for computed coefficients.
  TLabdaWaarden w = LezenLabdas(Z, k.p, l);
  bool fout = false;
  std::string melding;
  BerekenenLabdasLaag(RekenkaderRun(Run), k.p, l, Z, Z.HellingTeken * Run.Invoer.Wand.HellingWand,
                      OverconsolidatieFactor(Z, k.p, l), w, fout, melding);
  // This changes the stored coefficients of the row itself, not just the factor of this node.
  if (Run.Invoer.Rekenopties.LabdasDoorProgramma) SchrijvenLabdas(Z, k.p, l, w);
  // A ratio below 1 is raised to 1, so the factor does not fall below the pile width: Kq 9 against
  // Kp 3 gives three times W, Kq 2 against Kp 3 gives W.
  sterkte[k.c] = (w.Kp == 0 ? 1.0 : std::max(1.0, Kq / w.Kp)) * k.W;
  cohesie[k.c] = (Z.Cohesie[k.p][l] == 0 ? 1.0 : std::max(1.0, Kc / (2 * platform::Wortel(Kq)))) * k.W;
}

void StijfheidMenard(const TRekeninvoer& Invoer, const TZijdeGegevens& Z, const TPaalKnoop& k, int l, bool laatste, MOOT& stijfheid) {
  // This table counts the sides from 1. Its first index is the row's top (1) or bottom (2), its
  // third the Menard modulus (1) or alfa (2).
  const int zijde = Z.Links ? 1 : 2;
  const auto par = [&](int rand, int soort) { return Invoer.Grondlagen.MenardParameters[rand][zijde][soort][k.p][l]; };
  const double Em = LangsRij(Invoer, Z, k.p, l, laatste, k.z, par(1, 1), par(2, 1));
  const double alfa = LangsRij(Invoer, Z, k.p, l, laatste, k.z, par(1, 2), par(2, 2));
  const double modulus =
      LangsRij(Invoer, Z, k.p, l, laatste, k.z, Z.VeerstijfheidBoven[k.p][l], Z.VeerstijfheidOnder[k.p][l]);
  const double kM = MenardModulus(Em, alfa, 0.5 * k.B, 0.3);
  stijfheid[k.c] = std::max(1.0, Delen(kM, modulus)) * k.W;
}

void ZijdeVerwerken(TRekenrun& Run, Zijde zijde, int p) {
  const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
  const bool links = Z.Links;
  TGrondResultaten& g = Run.Grond();
  MOOT& sterkte = links ? g.SchelpfactorSterkteLinks : g.SchelpfactorSterkteRechts;
  MOOT& cohesie = links ? g.SchelpfactorCohesieLinks : g.SchelpfactorCohesieRechts;
  MOOT& stijfheid = links ? g.SchelpfactorStijfheidLinks : g.SchelpfactorStijfheidRechts;
  const bool handmatig = links ? Run.Grondlagen().HandmatigeSchelpfactorLinks : Run.Grondlagen().HandmatigeSchelpfactorRechts;
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  for (int c = 1; c <= n; ++c) {
    TPaalKnoop k{p, c, Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][c], 0, 0, Run.Invoer.Wand.DamwandEig.BreedteSectie[1]};
    k.D = k.z - Z.Maaiveld[p];
    // Nodes above the surface of this side are skipped and keep the values they had; a node
    // exactly at the surface is processed with depth 0.
    if (k.D < 0) continue;
    if (handmatig) {
      RijenVanKnoop(Run.Invoer, Z, k, [&](int l, bool laatste) { SchelpfactorenHandmatig(Run.Invoer, Z, k, l, laatste, sterkte, stijfheid); });
      continue;
    }
    k.B = PaalBreedteOpDiepte(Run, c);
    RijenVanKnoop(Run.Invoer, Z, k, [&](int l, bool) { SterkteBrinchHansen(Run, Z, k, l, sterkte, cohesie); });
    RijenVanKnoop(Run.Invoer, Z, k, [&](int l, bool laatste) { StijfheidMenard(Run.Invoer, Z, k, l, laatste, stijfheid); });
  }
}

}  // namespace

// phi is in radians and DB is depth over width. Both coefficients run along a hyperbola from their
// surface value at DB = 0 towards their limit at great depth. For phi 30 degrees Kq starts at
// about 4.75, reaches about 11.4 at DB = 10 and tends to 17.7.
void BrinchHansenCoefficienten(double phi, double DB, double& Kq, double& Kc) {
  const double tanPhi = std::tan(phi), cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const double cotPhi = Delen(1.0, tanPhi);
  const double boven = std::exp((Pi / 2 + phi) * tanPhi) * cosPhi * std::tan(Pi / 4 + phi / 2);
  const double Kq0 = boven - std::exp(-(Pi / 2 - phi) * tanPhi) * cosPhi * std::tan(Pi / 4 - phi / 2);
  const double Kc0 = (boven - 1) * cotPhi;
  const double dc = 1.58 + 4.09 * std::pow(tanPhi, 4);
  const double Nc = (std::exp(Pi * tanPhi) * std::pow(std::tan(Pi / 4 + phi / 2), 2) - 1) * cotPhi;
  const double KcOneindig = Nc * dc;
  const double K0 = 1 - sinPhi;
  const double KqOneindig = KcOneindig * K0 * tanPhi;
  const double aq = Delen(Kq0, KqOneindig - Kq0) * K0 * sinPhi / std::sin(Pi / 4 + phi / 2);
  const double ac = Delen(Kc0, KcOneindig - Kc0) * 2 * std::sin(Pi / 4 + phi / 2);
  Kq = (Kq0 + KqOneindig * aq * DB) / (1 + aq * DB);
  Kc = (Kc0 + KcOneindig * ac * DB) / (1 + ac * DB);
}

// Adds up the inverse stiffness and inverts it at the end, with separate expressions for piles at
// or above the reference radius R0 and for thinner ones. With Em 9000, Alfa 1 and R = R0 = 0.3 the
// sum is 1.3335 / 27000, a modulus of about 20250.
double MenardModulus(double Em, double Alfa, double R, double R0) {
  const double omgekeerd = R >= R0 ? 1 / (3 * Em) * (1.3 * R0 * std::pow(2.65 * R / R0, Alfa) + Alfa * R)
                                   : 2 * R / Em * (4 * std::pow(2.65, Alfa) + 3 * Alfa) / 18;
  return Delen(1.0, omgekeerd);
}

double PaalBreedteOpDiepte(TRekenrun& Run, int c) {
  const TRekeninvoer& Invoer = Run.Invoer;
  const double z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][c];
  double som = 0;
  for (int s = 1; s <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++s) {
    som += Invoer.Wand.DamwandEig.LengteSectie[s];
    // A depth on the joint of two sections takes the upper one: with lengths 4 and 6, z = 4 gives
    // section 1 and z = 5 section 2.
    if (som >= z) return Invoer.Wand.DamwandEig.BreedteSectie[s];
  }
  // Below the last section, or without sections, a width of 1 is used.
  return 1.0;
}

void EnkelePaalBrinchHansen(TRekenrun& Run) {
  TGrondResultaten& g = Run.Grond();
  for (int c = 0; c < MaxKnoop; ++c) {
    g.SchelpfactorSterkteLinks[c] = g.SchelpfactorSterkteRechts[c] = 1;
    g.SchelpfactorStijfheidLinks[c] = g.SchelpfactorStijfheidRechts[c] = 1;
  }
  if (!Run.Invoer.Rekenopties.EnkelePaal) return;
  // One phase is enough when the soil is the same in all phases.
  const int fasen = Run.Invoer.Rekenopties.GrondConstantAlleBouwfasen || Run.Invoer.AantalBouwfasen == 1 ? 1 : std::min(Run.Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    ZijdeVerwerken(Run, Zijde::Links, p);
    ZijdeVerwerken(Run, Zijde::Rechts, p);
  }
}

}  // namespace ormitra
