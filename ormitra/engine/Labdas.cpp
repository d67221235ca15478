#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rapport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"

namespace ormitra {

using platform::Delen;
using platform::Wortel;
using ResourceLocalizer::GetString;

namespace {

constexpr double Pi = std::numbers::pi;

double Kwadraat(double x) { return x * x; }

std::string HellingMelding(int p, int l) {
  return GetString(1074) + std::to_string(p) + GetString(1075) + GetString(806) + std::to_string(l + 1);
}

std::string NegatievePhiMelding(int p, int l, double phiGraden) {
  return GetString(1078) + "PHI[" + std::to_string(p) + "," + std::to_string(l) + "]= " +
         FormaterenGetal(phiGraden, 9, 9, 3) + GetString(1079);
}

std::string OnberekenbaarMelding(int p) { return GetString(801) + std::to_string(p) + GetString(1080); }

// The slope check of the inclined case: a friction angle at or below the
// slope leaves no stable slope (a negative angle, which only a point of the
// reliability analysis reaches, has its own message).
bool HellingTeSteil(double phi, double beta) {
  if (std::fabs(phi - std::fabs(beta)) < 1e-9) return true;
  return phi < std::fabs(beta) && !(phi < 0);
}

// Depth of the middle of row l: the last row reaches the wall toe.
double LaagMidden(const TRekenkader& K, const TZijdeGegevens& Z, int p, int l) {
  return (Z.LaagDiepte[p][l] + LaagBovenkant(Z, p, l + 1, K.Wand.LengteWand)) / 2;
}

// The neutral coefficient under a sloping surface: the soil above the
// horizontal through the wall's surface point acts as a band of line loads.
// False when the layer middle lies above the surface or at or below the toe.
bool NeutraalOnderHelling(const TRekenkader& K, int p, int l, const TZijdeGegevens& Z, double phi, double beta,
                          double Foc, double& K0) {
  const double L = K.Wand.LengteWand;
  const double z = LaagMidden(K, Z, p, l);
  if (z < Z.Maaiveld[p] || z >= L) return false;
  const double w = 3 * L / 150;
  const double g = Z.Maaiveld[p] > Z.Grondwater[p] ? Z.GewichtNat[p][l] - Z.VolumegewichtWater : Z.GewichtDroog[p][l];
  const double tanBeta = std::tan(beta);
  double som = 0;
  for (int i = 1; i <= 150; ++i) {
    const double x = (i - 1) * w + w / 2;
    const double Q = tanBeta * x * w * g;
    const double f = L > x ? 2 - x / L : 1;
    som += f * 2 * Q * x * x * z / (Pi * Kwadraat(x * x + z * z));
  }
  const double sv = KorrelspanningOpDiepte(K, p, z, Z, true);
  K0 = sv == 0 ? 0 : (Foc * (1 - std::sin(phi)) * sv + som) / sv;
  return true;
}

double WaterOpDiepte(const TRekenkader& K, int p, double z, const TZijdeGegevens& Z, bool Doorlatend) {
  if (K.Rekenopties.KlassiekeCoefficienten) return z > Z.Grondwater[p] ? (z - Z.Grondwater[p]) * Z.VolumegewichtWater : 0;
  double u = 0, uDyn = 0;
  WaterspanningOpDiepte(K, p, Doorlatend, z, Z.Grondwater, Z.GrondwaterAfwijking, Z.Maaiveld, u, uDyn);
  return u;
}

// A straight passive plane without a coefficient fails the layer like the
// routine's other failures: the run stops with the message, and a
// probabilistic analysis steps back from the point.
bool ZonderRechtPassief(int p, int l, const TZijdeGegevens& Z, double beta, double theta, bool& Fout,
                        std::string& Melding) {
  if (RechtPassiefGedefinieerd(Z.Phi[p][l], Z.DeltaPassief[p][l], beta, theta)) return false;
  Fout = true;
  Melding = RechtPassiefMelding(p, l, Z.Links);
  return true;
}

// The passive coefficient of the curved slip plane (angles in radians, dp
// held negative).
double KpGekromdVlak(double phi, double dp) {
  const double sinPhi = std::sin(phi);
  const double d = std::fabs(dp);
  // Without friction (phi = 0) the ratio has no value, and Kp = 1 whatever it is.
  const double r = sinPhi == 0 ? 1.0 : std::clamp(std::sin(d) / sinPhi, -1.0, 1.0);
  const double v = std::acos(r) - d + phi;
  return Delen(1 + sinPhi * std::sin(v - phi), 1 - sinPhi) * std::exp((phi + Pi / 2 - v) * std::tan(phi));
}

}  // namespace

bool RechtPassiefGedefinieerd(double Phi, double DeltaPassief, double Beta, double Theta) {
  // The closed form is cos^2(phi - theta) / (cos^2 theta (1 - sqrt(t))^2) with
  //   t = sin(phi - dp) sin(phi + beta) / (cos(dp - theta) cos(theta + beta)).
  // Its denominator minus its numerator is, by the product-to-sum rules,
  //   cos(dp - theta) cos(theta + beta) - sin(phi - dp) sin(phi + beta)
  //     = cos(phi - dp + beta + theta) cos(phi - theta),
  // so where both cosines of the denominator and cos(phi - theta) are
  // positive, t < 1 exactly while phi - dp + beta + theta < 90 degrees. The
  // sum is compared in degrees: at 45 and -45 the sines round to either side
  // of 1, the angles do not.
  const double phi = Phi * GraadNaarRad, dp = DeltaPassief * GraadNaarRad;
  const double beta = Beta * GraadNaarRad, theta = Theta * GraadNaarRad;
  const double noemer = std::cos(dp - theta) * std::cos(theta + beta);
  if (noemer > 0 && std::cos(phi - theta) > 0) return Phi - DeltaPassief + Beta + Theta < 90;
  // Geometry beyond a right angle: only the term itself can tell.
  return noemer != 0 && std::sin(phi - dp) * std::sin(phi + beta) / noemer < 1;
}

std::string RechtPassiefMelding(int p, int l, bool Links) {
  return GetString(1324) + std::to_string(p) + GetString(5980) + std::to_string(l + 1) +
         GetString(Links ? 5981 : 5982);
}

TLabdaWaarden LezenLabdas(const TZijdeGegevens& Z, int p, int l) {
  return {Z.LabdaActief[p][l], Z.LabdaNeutraal[p][l], Z.LabdaPassief[p][l], Z.CohesieTermActief[p][l],
          Z.CohesieTermPassief[p][l]};
}

void SchrijvenLabdas(const TZijdeGegevens& Z, int p, int l, const TLabdaWaarden& W) {
  Z.LabdaActief[p][l] = W.Ka;
  Z.LabdaNeutraal[p][l] = W.K0;
  Z.LabdaPassief[p][l] = W.Kp;
  Z.CohesieTermActief[p][l] = W.CohesieTermActief;
  Z.CohesieTermPassief[p][l] = W.CohesieTermPassief;
}

double KorrelspanningOpDiepte(const TRekenkader& K, int p, double z, const TZijdeGegevens& Z, bool Doorlatend) {
  const double u = WaterOpDiepte(K, p, z, Z, Doorlatend);
  const int n = LaagOpDiepte(Z, p, z);

  const double S = Z.Maaiveld[p], W = Z.Grondwater[p];
  double gewicht = 0;
  if (z > S) {
    for (int r = 0; r <= n; ++r) {
      const double a = std::max(Z.LaagDiepte[p][r], S);
      const double b = r < n ? std::min(Z.LaagDiepte[p][r + 1], z) : z;
      if (b <= a) continue;
      const double droogTot = std::clamp(W, a, b);
      gewicht += (droogTot - a) * Z.GewichtDroog[p][r] + (b - droogTot) * Z.GewichtNat[p][r];
    }
    const bool klassiek = K.Rekenopties.KlassiekeCoefficienten;
    const bool waterBoven = klassiek ? S > W : S > W - Z.GrondwaterAfwijking[p];
    if (waterBoven) gewicht += klassiek ? (S - W) * Z.VolumegewichtWater : WaterOpDiepte(K, p, S, Z, Doorlatend);
  }

  const double t = Z.LaagDiepte[p][n];
  const double e = Z.ExtraWaterspanningBoven[p][n] + (Z.ExtraWaterspanningOnder[p][n] - Z.ExtraWaterspanningBoven[p][n]) *
                                                         Delen(z - t, LaagBovenkant(Z, p, n + 1, K.Wand.LengteWand) - t);
  return gewicht - u - e;
}

bool PassieveGrensToegepast(const TRekenopties& o) {
  return o.PassieveLabdasBeperken && o.LabdasDoorProgramma && !o.HellendeWandMaaiveld && !o.GekniktMaaiveld;
}


void BerekenenLabdasLaag(const TRekenkader& K, int p, int l, const TZijdeGegevens& Z, double Theta, double Foc,
                         TLabdaWaarden& W, bool& Fout, std::string& Melding) {
  Fout = false;
  Melding.clear();
  const double phi = Z.Phi[p][l] * GraadNaarRad;
  const double da = Z.DeltaActief[p][l] * GraadNaarRad;
  const double dp = Z.DeltaPassief[p][l] * GraadNaarRad;
  const double c = Z.Cohesie[p][l];
  const double sinPhi = std::sin(phi), cos2Phi = Kwadraat(std::cos(phi));
  const auto cohesieTermen = [&] {
    W.CohesieTermActief = c == 0 ? 0 : 2 * c * Wortel(W.Ka);
    W.CohesieTermPassief = c == 0 ? 0 : 2 * c * Wortel(W.Kp);
  };

  W.KpGekromd = false;
  if (!K.Rekenopties.HellendeWandMaaiveld) {
    W.Ka = cos2Phi / Kwadraat(1 + std::sqrt(std::max(0.0, std::sin(phi + da) * sinPhi / std::cos(da))));
    W.KpGekromd = !K.GekromdePassieveGlijvlakken && K.GekromdVoorbijRecht &&
                  !RechtPassiefGedefinieerd(Z.Phi[p][l], Z.DeltaPassief[p][l], 0, 0);
    if (!K.GekromdePassieveGlijvlakken && !W.KpGekromd) {
      if (ZonderRechtPassief(p, l, Z, 0, 0, Fout, Melding)) return;
      const double s = std::max(0.0, std::sin(phi - dp) * sinPhi / std::cos(dp));
      W.Kp = Delen(cos2Phi, Kwadraat(1 - std::sqrt(s)));
    } else {
      W.Kp = KpGekromdVlak(phi, dp);
    }
    W.K0 = Foc * (1 - sinPhi);
    if (c > 0) W.K0 *= 0.95;
    cohesieTermen();
    if (PassieveGrensToegepast(K.Rekenopties) && W.Kp > K.Rekenopties.GrensPassieveLabdas)
      W.Kp = K.Rekenopties.GrensPassieveLabdas;
    return;
  }

  const double betaGraden = Z.MaaiveldHelling[p];
  const double beta = betaGraden * GraadNaarRad, theta = Theta * GraadNaarRad;
  if (HellingTeSteil(Z.Phi[p][l], betaGraden)) {
    Fout = true;
    Melding = HellingMelding(p, l);
    return;
  }
  // Angles for which the closed forms no longer hold fail the row whatever
  // the run: no input check lets them through, so only a point of the
  // reliability analysis, or a trial, meets them.
  const double s = std::sin(phi + da) * std::sin(phi - beta);
  if (s < 0) {
    Fout = true;
    Melding = GetString(1076);
    return;
  }
  if (phi < 0) {
    Fout = true;
    Melding = NegatievePhiMelding(p, l, Z.Phi[p][l]);
    return;
  }
  const double cos2Theta = Kwadraat(std::cos(theta));
  const double noemerA = std::cos(da - theta) * std::cos(theta + beta);
  if (noemerA != 0) {
    const double noemer = cos2Theta * Kwadraat(1 + Wortel(s / noemerA));
    if (noemer != 0) W.Ka = Kwadraat(std::cos(phi + theta)) / noemer;
  }
  const double D = cos2Theta * Kwadraat(1 - Wortel(Delen(std::sin(phi - dp) * std::sin(phi + beta),
                                                         std::cos(dp - theta) * std::cos(theta + beta))));
  const double KpRecht = D != 0 ? Kwadraat(std::cos(phi - theta)) / D : std::numeric_limits<double>::infinity();
  // At the straight plane's limit Kp grows without bound (D = 0, or a value
  // beyond 1e10 just short of it), and beyond it the closed form has none.
  W.KpGekromd = K.GekromdVoorbijRecht && !(std::fabs(KpRecht) <= 1e10 && RechtPassiefGedefinieerd(Z.Phi[p][l], Z.DeltaPassief[p][l], betaGraden, Theta));
  if (W.KpGekromd) {
    W.Kp = KpGekromdVlak(phi, dp);
  } else if (D != 0) {
    const double Kp = KpRecht;
    // Near the limit the check below stops the run; beyond it Kp is finite
    // but belongs to the wrong root.
    if (std::fabs(Kp) <= 1e10 && ZonderRechtPassief(p, l, Z, betaGraden, Theta, Fout, Melding)) return;
    W.Kp = Kp;
  }
  if (!W.KpGekromd && (D == 0 || std::fabs(W.Kp) > 1e10)) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    Fout = true;
    Melding = OnberekenbaarMelding(p);
    return;
  }
  cohesieTermen();
  if (betaGraden == 0) {
    W.K0 = Foc * (1 - sinPhi);
    if (c > 1e-4) W.K0 *= 0.95;
    return;
  }
  double K0 = 0;
  if (!NeutraalOnderHelling(K, p, l, Z, phi, beta, Foc, K0)) return;
  if (K0 < 0) K0 = 0;
  if (W.Ka > K0) K0 = 1.001 * W.Ka;
  if (K0 > W.Kp) K0 = 0.999 * W.Kp;
  W.K0 = K0;
}

void LabdasLaag(TRekenrun& Run, int p, int l, const TZijdeGegevens& Z, bool& Fout, double Theta, std::string& Melding, double Foc) {
  Run.Rapport.Fase = p;
  TLabdaWaarden W = LezenLabdas(Z, p, l);
  BerekenenLabdasLaag(RekenkaderRun(Run), p, l, Z, Theta, Foc, W, Fout, Melding);
  SchrijvenLabdas(Z, p, l, W);
}

bool AardbevingsLabdas(const TInvoerRecords& Invoer, int p) {
  const auto& o = Invoer.Rekenopties;
  return Invoer.AardbevingsBelasting.Aanwezig && p == Invoer.AantalBouwfasen && !o.KlassiekeCoefficienten &&
         !o.ProbabilistischeBerekening && !o.GekniktMaaiveld;
}

bool AardbevingZonderCoefficienten(const TInvoerRecords& Invoer) {
  return Invoer.AardbevingsBelasting.Aanwezig && !AardbevingsLabdas(Invoer, Invoer.AantalBouwfasen);
}

bool AardbevingZonderWatertermen(const TInvoerRecords& Invoer) {
  const auto& o = Invoer.Rekenopties;
  return AardbevingZonderCoefficienten(Invoer) && (o.KlassiekeCoefficienten || o.ProbabilistischeBerekening);
}

void LabdasAlleFasen(TRekenrun& Run, bool& Fout, std::string* Melding) {
  Fout = false;
  std::string melding;
  const int fasen = std::min(Run.Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
      const int aantal = std::min(Z.AantalLagen[p], MaxLaagRij);
      const double theta = Z.HellingTeken * Run.Invoer.Wand.HellingWand;
      const bool aardbeving = AardbevingsLabdas(Run.Invoer, p);
      for (int l = 0; l <= aantal; ++l) {
        LabdasLaagInRun(Run, p, l, Z, aardbeving, Fout, theta, melding, OverconsolidatieFactor(Z, p, l));
        if (Fout) {
          if (Melding != nullptr)
            *Melding = melding;
          else
            platform::Haak().VoortgangRegel(melding);
          return;
        }
      }
    }
  }
}

void BerekenenLabdasLaagAardbeving(const TRekenkader& K, int p, int l, const TZijdeGegevens& Z, double Theta,
                                   bool Doorlatend, const LAAG& Phi2, const LAAG& Delta2, bool Rapporteren, double Foc,
                                   TLabdaWaarden& W, bool& Fout, std::string& Melding) {
  Fout = false;
  Melding.clear();
  const auto mislukt = [&](std::string tekst) {
    Fout = true;
    Melding = std::move(tekst);
  };
  const double phiGraden = Z.Phi[p][l];
  const double phi = phiGraden * GraadNaarRad;
  const double betaGraden = Z.MaaiveldHelling[p];
  if (Rapporteren) {
    if (K.Rekenopties.HellendeWandMaaiveld && HellingTeSteil(phiGraden, betaGraden)) return mislukt(HellingMelding(p, l));
    if (phiGraden < 0) return mislukt(NegatievePhiMelding(p, l, phiGraden));
  }

  const TAardbevingsBelasting& a = K.AardbevingsBelasting;
  const double kh = HorizontaleAardbevingsCoefficient(a);
  const double kv = VerticaleAardbevingsCoefficient(a);

  W.CohesieTermActief = 0;
  W.CohesieTermPassief = 0;

  double psi = Pi / 2, beta = 0;
  if (K.Rekenopties.HellendeWandMaaiveld) {
    psi = Pi / 2 + Theta * GraadNaarRad;
    beta = betaGraden * GraadNaarRad;
  }
  const double phi2 = Phi2[p][l] * GraadNaarRad, delta2 = Delta2[p][l] * GraadNaarRad;
  const double delta = std::fabs(delta2) > 2.0 / 3.0 * phi2 ? 2.0 / 3.0 * phi2 : delta2;

  // Without a seismic angle no coefficient can be given; all three stay.
  if (1 - kv == 0) {
    if (Rapporteren) mislukt(GetString(1884));
    return;
  }
  const double gd = Z.GewichtDroog[p][l], gs = Z.GewichtNat[p][l];
  double y = kh;
  if (Z.Maaiveld[p] > Z.Grondwater[p] || LaagMidden(K, Z, p, l) > Z.Grondwater[p])
    y = Delen(Doorlatend ? gd : gs, gs - Z.VolumegewichtWater) * kh;
  const double hoek = std::atan2(y, 1 - kv);

  const double sin2Psi = Kwadraat(std::sin(psi));
  const double teller = Kwadraat(std::sin(psi + phi - hoek));
  const double sd = std::sin(psi - hoek - delta);
  if (sd == 0) {
    if (Rapporteren) return mislukt(GetString(1885));
  } else {
    double Ka;
    if (beta <= phi - hoek) {
      const double Q = Wortel(Delen(std::sin(phi + delta) * std::sin(phi - beta - hoek), sd * std::sin(psi + beta)));
      Ka = Delen(teller, std::cos(hoek) * sin2Psi * sd * Kwadraat(1 + Q));
    } else {
      Ka = Delen(teller, std::cos(hoek) * sin2Psi * sd);
    }
    W.Ka = (1 - kv) * Ka;
  }

  const double Q = Delen(std::sin(phi) * std::sin(phi + beta - hoek), std::sin(psi + beta) * std::sin(psi + hoek));
  double B = std::cos(hoek) * sin2Psi * std::sin(psi + hoek);
  if (Q >= 0) B *= Kwadraat(1 - std::sqrt(Q));
  W.Kp = (1 - kv) * Delen(teller, B);
  if (Rapporteren && std::fabs(W.Kp) > 1e10) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    return mislukt(OnberekenbaarMelding(p));
  }
  // Where the seismic angle exceeds the friction angle, the active pressure
  // under the earthquake rises above the passive one: no equilibrium of the
  // soil exists, whatever the wall. A row that the excavation took away
  // holds no soil and stops nothing.
  if (Rapporteren && sd != 0 && W.Ka > W.Kp && LaagBovenkant(Z, p, l + 1, K.Wand.LengteWand) > Z.Maaiveld[p] &&
      Z.LaagDiepte[p][l] < K.Wand.LengteWand)
    return mislukt(TekstMet(6764, {std::to_string(l + 1), ZijdeNaam(Z.Links), FormatFloat("0.0", hoek * RadNaarGraad),
                                   FormatFloat("0.0", phiGraden), AndersDan(W.Ka, W.Kp, 2), AndersDan(W.Kp, W.Ka, 2),
                                   FormatFloat("0.000", kh), FormatFloat("0.000", kv)}));

  double K0 = W.K0;
  if (!K.Rekenopties.HellendeWandMaaiveld || betaGraden == 0) {
    K0 = Foc * (1 - std::sin(phi));
    if (Z.Cohesie[p][l] > 1e-4) K0 *= 0.95;
  } else {
    NeutraalOnderHelling(K, p, l, Z, phi, beta, Foc, K0);
  }
  if (K0 < 0) K0 = 0;
  if (W.Kp > W.Ka) {
    if (W.Ka > K0) K0 = 1.01 * W.Ka;
    if (K0 > W.Kp) K0 = 0.99 * W.Kp;
  } else {
    K0 = 0.99 * W.Ka;
  }
  W.K0 = K0;
}

void LabdasLaagAardbeving(TRekenrun& Run, int p, int l, const TZijdeGegevens& Z, bool& Fout, double Theta,
                          std::string& Melding, bool Doorlatend, const LAAG& Phi2, const LAAG& Delta2, bool Rapporteren, double Foc) {
  Run.Rapport.Fase = p;
  TLabdaWaarden W = LezenLabdas(Z, p, l);
  BerekenenLabdasLaagAardbeving(RekenkaderRun(Run), p, l, Z, Theta, Doorlatend, Phi2, Delta2, Rapporteren, Foc, W, Fout,
                                Melding);
  SchrijvenLabdas(Z, p, l, W);
}

void LabdasLaagInRun(TRekenrun& Run, int p, int l, const TZijdeGegevens& Z, bool Aardbeving, bool& Fout, double Theta,
                     std::string& Melding, double Foc) {
  if (Aardbeving)
    LabdasLaagAardbeving(Run, p, l, Z, Fout, Theta, Melding, Z.DynamischDoorlatend[l], Z.Phi, Z.DeltaActief, true, Foc);
  else
    LabdasLaag(Run, p, l, Z, Fout, Theta, Melding, Foc);
}

}  // namespace ormitra
