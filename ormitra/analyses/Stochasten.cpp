#include "ormitra/analyses/Stochasten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

// Soil values are never written smaller in magnitude than this.
constexpr double GrondOndergrens = 0.00001;

int Rijen(const FaseAantal& Aantal, int p) { return std::clamp(Aantal[p], 0, MaxLaagRij); }

// The collection of one phase: adds a stochast unless the list is full.
struct TVerzamelaar {
  TStochastenLijst& L;
  int p;
  bool Gestopt = false;

  void Toevoegen(const TStochast& s) {
    if (!Gestopt && !L.Toevoegen(s)) Gestopt = true;
  }

  // A soil property of row i with its deviation; Waarde is the collected
  // mean, Doel the cell that takes the design point.
  enum class TAard { Gewoon,
                     Positief,
                     Wrijvingshoek,
                     PassieveWandwrijving };

  void Grond(std::string_view Naam, LAAG& Doel, const LAAG& Waarde, const LAAG& Sigma, int i, Zijde Kant, TAard Aard,
             TGrootheid Grootheid) {
    if (!(Sigma[p][i] > 0)) return;
    TStochast s;
    s.Naam = Naam;
    s.Verdeling = Rekeninvoer.Kansinstellingen.LogNormaleGrondeigenschappen ? VerdelingLognormaalCode : VerdelingNormaalCode;
    s.Gemiddelde = Waarde[p][i];
    s.Spreiding = Sigma[p][i];
    s.Soort = StochastSoort::Grond;
    s.Doel = &Doel[p][i];
    s.Tegengesteld = Aard == TAard::PassieveWandwrijving;
    s.Wrijvingshoek = Aard == TAard::Wrijvingshoek;
    s.Positief = Aard == TAard::Positief;
    s.Grootheid = Grootheid;
    s.Rij = i;
    s.Kant = Kant;
    Toevoegen(s);
  }

  // One side's soil rows; false after the friction-angle report.
  bool ZijdeVerzamelen(Zijde Z, int Hoogste, LAAG& Droog, const LAAG& DroogSigma, LAAG& Nat, const LAAG& NatSigma, LAAG& Phi,
                       const LAAG& PhiSigma, LAAG& DeltaActief, LAAG& DeltaPassief, const LAAG& DeltaSigma, LAAG& Cohesie,
                       const LAAG& CohesieSigma, const std::string_view Namen[6]) {
    for (int i = 0; i <= Hoogste && !Gestopt; ++i) {
      Grond(Namen[0], Droog, Droog, DroogSigma, i, Z, TAard::Positief, TGrootheid::Volumegewicht);
      Grond(Namen[1], Nat, Nat, NatSigma, i, Z, TAard::Positief, TGrootheid::Volumegewicht);
      if (Phi[p][i] <= 0) {
        MeldenNegatievePhi(i, Z);
        Gestopt = true;
        return false;
      }
      Grond(Namen[2], Phi, Phi, PhiSigma, i, Z, TAard::Wrijvingshoek, TGrootheid::Wrijvingshoek);
      Grond(Namen[3], DeltaActief, DeltaActief, DeltaSigma, i, Z, TAard::Gewoon, TGrootheid::Wandwrijving);
      // The passive angle's magnitude is taken equal to the active angle.
      Grond(Namen[4], DeltaPassief, DeltaActief, DeltaSigma, i, Z, TAard::PassieveWandwrijving,
            TGrootheid::Wandwrijving);
      Grond(Namen[5], Cohesie, Cohesie, CohesieSigma, i, Z, TAard::Gewoon, TGrootheid::Cohesie);
    }
    return !Gestopt;
  }

  // A per-phase value with its deviation (levels, slopes, loads).
  void Fase(std::string_view Naam, StochastSoort Soort, FaseGetal& Waarde, const FaseGetal& Sigma,
            TGrootheid Grootheid = TGrootheid::Getal) {
    if (!(Sigma[p] > 0)) return;
    TStochast s;
    s.Grootheid = Grootheid;
    s.Naam = Naam;
    s.Gemiddelde = Waarde[p];
    s.Spreiding = Sigma[p];
    s.Soort = Soort;
    s.Doel = &Waarde[p];
    s.DiepteOnderTop = Grootheid == TGrootheid::Peil;
    Toevoegen(s);
  }

  // A groundwater level: a stochast when its deviation is positive or its
  // distribution is not normal.
  void Grondwater(std::string_view Naam, int Code, FaseGetal& Stand, const FaseGetal& Sigma, const FaseGetal& A,
                  const FaseGetal& B, const FaseGetal& C) {
    if (!(Code > 1 || Sigma[p] > 0)) return;
    TStochast s;
    s.Naam = Naam;
    s.Verdeling = Code;
    s.Gemiddelde = Stand[p];
    s.Spreiding = Sigma[p];
    s.A = A[p];
    s.B = B[p];
    s.C = C[p];
    s.Soort = StochastSoort::Grondwater;
    s.Grootheid = TGrootheid::Peil;
    s.DiepteOnderTop = true;
    s.Doel = &Stand[p];
    Toevoegen(s);
  }
};

// Sum of the yield forces and of the squared horizontal deviations of one
// side's anchors.
void AnkersTellen(int p, const FaseAantal& Aantal, const AnkerTabel& Vloei, const AnkerTabel& VloeiSigma,
                  const AnkerTabel& Hoek, double& Som, double& Kwadraten) {
  const int n = std::clamp(Aantal[p], 0, MaxAnkers);
  for (int j = 1; j <= n; ++j) {
    Som += Vloei[p][j];
    const double s = VloeiSigma[p][j];
    if (s > 0) {
      const double h = s * std::cos(Hoek[p][j] * GraadNaarRad);
      Kwadraten += h * h;
    }
  }
}

double Binnenwaarts(double Grens, double Richting, double Relatief) {
  // Relative to the bound, so that a bound of 0 or below 0 moves inward too.
  return Grens + Richting * Relatief * (Grens != 0 ? std::fabs(Grens) : 1.0);
}

}  // namespace

void TStochastenLijst::Leegmaken() {
  for (auto& s : Stochast) s = TStochast{};
  AantalStochasten = 0;
  AantalEvaluaties = 0;
  AnkerStochastNr = 0;
  AnkerCapaciteit = 0;
  SpreidingAnkerCapaciteit = 0;
  AnkersAanwezig = false;
}

bool TStochastenLijst::Toevoegen(const TStochast& s) {
  // A full list always stops the collection; the report is written only
  // while it is open.
  if (AantalStochasten >= MaxStochasten) {
    SchrijvenLimietMelding();
    return false;
  }
  TStochast& t = Stochast[++AantalStochasten];
  t = s;
  t.Naam = s.Naam.substr(0, 20);
  t.NormaalGemiddelde = s.Gemiddelde;
  t.NormaalSpreiding = s.Spreiding;
  t.VorigeWaarde = s.Gemiddelde;
  t.OntwerpWaarde = s.Gemiddelde;
  return true;
}

void StochastenInitialiseren(TRekenrun& Run, TStochastenLijst& L) {
  L.Leegmaken();
  Nullen(Run.Knoop.Knopen.VerplaatsingMoot);
  // Every placed anchor carries the properties of its type, as the phase
  // calculation and the anchor capacity read them.
  AnkerTypenToekennenBeideZijden();
}

void StochastenVerzamelen(TRekenrun& Run, TStochastenLijst& L, bool& Gestopt) {
  StochastenInitialiseren(Run, L);
  const int p = FaseProbabilistisch;
  TVerzamelaar V{L, p};
  auto& g = Rekeninvoer.Grondlagen;
  V.ZijdeVerzamelen(Zijde::Rechts, Rijen(g.AantalLagenRechts, p), g.GewichtDroogRechts, g.GewichtDroogSigmaRechts, g.GewichtNatRechts,
                    g.GewichtNatSigmaRechts, g.PhiRechts, g.PhiSigmaRechts, g.DeltaActiefRechts, g.DeltaPassiefRechts,
                    g.DeltaSigmaRechts, g.CohesieRechts, g.CohesieSigmaRechts, GrondStochastenRechts);
  if (!V.Gestopt && !Rekeninvoer.Kansinstellingen.GrondLinksRechtsGecorreleerd)
    V.ZijdeVerzamelen(Zijde::Links, Rijen(g.AantalLagenLinks, p), g.GewichtDroogLinks, g.GewichtDroogSigmaLinks, g.GewichtNatLinks,
                      g.GewichtNatSigmaLinks, g.PhiLinks, g.PhiSigmaLinks, g.DeltaActiefLinks, g.DeltaPassiefLinks,
                      g.DeltaSigmaLinks, g.CohesieLinks, g.CohesieSigmaLinks, GrondStochastenLinks);
  if (V.Gestopt) {
    Gestopt = true;
    return;
  }
  if (!Rekeninvoer.Rekenopties.GekniktMaaiveld) {
    V.Fase("SurfaceLvlRight", StochastSoort::Maaiveld, Rekeninvoer.Peilen.MaaiveldRechts, Rekeninvoer.Peilen.MaaiveldRechtsSigma,
           TGrootheid::Peil);
    V.Fase("SurfaceLvlLeft", StochastSoort::Maaiveld, Rekeninvoer.Peilen.MaaiveldLinks, Rekeninvoer.Peilen.MaaiveldLinksSigma,
           TGrootheid::Peil);
    if (Rekeninvoer.Rekenopties.HellendeWandMaaiveld) {
      V.Fase("SlopeRight", StochastSoort::Maaiveld, Rekeninvoer.Peilen.MaaiveldHellingRechts, Rekeninvoer.Peilen.MaaiveldHellingRechtsSigma);
      V.Fase("SlopeLeft", StochastSoort::Maaiveld, Rekeninvoer.Peilen.MaaiveldHellingLinks, Rekeninvoer.Peilen.MaaiveldHellingLinksSigma);
    }
  }
  V.Grondwater("WaterLevelRight", Rekeninvoer.Peilen.CodeVerdelingGrondwaterRechts, Rekeninvoer.Peilen.Grondwaterstand[2], Rekeninvoer.Peilen.GrondwaterstandRechtsSigma,
               Rekeninvoer.Peilen.GrondwaterstandRechtsA, Rekeninvoer.Peilen.GrondwaterstandRechtsB, Rekeninvoer.Peilen.GrondwaterstandRechtsAfknotting);
  V.Grondwater("WaterLevelLeft", Rekeninvoer.Peilen.CodeVerdelingGrondwaterLinks, Rekeninvoer.Peilen.Grondwaterstand[1], Rekeninvoer.Peilen.GrondwaterstandLinksSigma,
               Rekeninvoer.Peilen.GrondwaterstandLinksA, Rekeninvoer.Peilen.GrondwaterstandLinksB, Rekeninvoer.Peilen.GrondwaterstandLinksAfknotting);
  if (!Rekeninvoer.Rekenopties.GekniktMaaiveld) {
    auto& q = Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting;
    V.Fase("QLoadRight", StochastSoort::Belasting, q.GrootteRechts, q.SigmaRechts);
    V.Fase("QLoadLeft", StochastSoort::Belasting, q.GrootteLinks, q.SigmaLinks);
  }
  const auto& d = Rekeninvoer.Wand.DamwandEig;
  for (int j = 1; j <= std::clamp(Rekeninvoer.Wand.AantalSecties, 0, MaxSecties); ++j) {
    TStochast s;
    s.Sectie = j;
    if (d.WeerstandsmomentSigma[j] > 0) {
      s.Naam = "NuvatWallModulus";
      s.Gemiddelde = d.BreedteSectie[j] * d.WeerstandsmomentElastisch[j] * d.Slotfactor[j];
      s.Spreiding = d.WeerstandsmomentSigma[j];
      s.Soort = StochastSoort::WandModulus;
      s.Positief = true;
      V.Toevoegen(s);
    }
    if (d.VloeispanningSigma[j] > 0) {
      s.Naam = "NuvatWallYieldStr";
      s.Gemiddelde = VloeispanningKNm2(j);
      s.Spreiding = d.VloeispanningSigma[j];
      s.Soort = StochastSoort::WandVloeispanning;
      s.Positief = true;
      V.Toevoegen(s);
    }
  }
  double Som = 0, Kwadraten = 0;
  AnkersTellen(p, Rekeninvoer.Verankering.AantalAnkersRechts, AnkerEigenschappen.AnkerVloeikrachtRechts, AnkerEigenschappen.AnkerVloeikrachtSigmaRechts, Rekeninvoer.Verankering.AnkerHoekRechts, Som,
               Kwadraten);
  AnkersTellen(p, Rekeninvoer.Verankering.AantalAnkersLinks, AnkerEigenschappen.AnkerVloeikrachtLinks, AnkerEigenschappen.AnkerVloeikrachtSigmaLinks, Rekeninvoer.Verankering.AnkerHoekLinks, Som,
               Kwadraten);
  L.AnkerCapaciteit = Som;
  L.SpreidingAnkerCapaciteit = std::sqrt(Kwadraten);
  if (Som > 0 && L.SpreidingAnkerCapaciteit > 0) {
    TStochast s;
    s.Naam = "FmaxAnchor";
    s.Gemiddelde = Som;
    s.Spreiding = L.SpreidingAnkerCapaciteit;
    s.Soort = StochastSoort::AnkerCapaciteit;
    s.Positief = true;
    V.Toevoegen(s);
    if (!V.Gestopt) L.AnkerStochastNr = L.AantalStochasten;
  }
  L.AnkersAanwezig = Som != 0;
  Gestopt = V.Gestopt;
}

double PuntInDrager(const TStochast& s, double x) {
  switch (s.Verdeling) {
    case VerdelingNormaalBovenCode:
      return x > s.C ? Binnenwaarts(s.C, -1, 1e-7) : x;
    case VerdelingNormaalOnderCode:
      return x < s.C ? Binnenwaarts(s.C, 1, 1e-8) : x;
    case VerdelingExponentieelCode:
      return x < s.A ? Binnenwaarts(s.A, 1, 1e-8) : x;
    case VerdelingWeibullCode:
      // The support starts strictly above a.
      return x <= s.A ? Binnenwaarts(s.A, 1, 1e-9) : x;
    case VerdelingUniformCode: {
      double xp = x < s.A ? Binnenwaarts(s.A, 1, 1e-9) : x;
      if (xp > s.B) xp = Binnenwaarts(s.B, -1, 1e-9);
      return xp;
    }
    case VerdelingLognormaalCode:
      return x <= 0 ? 0.00001 : x;
    default:
      return x;
  }
}

TDrager Drager(const TStochast& s) {
  constexpr double oneindig = std::numeric_limits<double>::infinity();
  switch (s.Verdeling) {
    case VerdelingNormaalBovenCode:
      return {-oneindig, s.C};
    case VerdelingNormaalOnderCode:
      return {s.C, oneindig};
    case VerdelingExponentieelCode:
    case VerdelingWeibullCode:
      return {s.A, oneindig};
    case VerdelingUniformCode:
      return {s.A, s.B};
    case VerdelingLognormaalCode:
      return {0, oneindig};
    default:
      return {-oneindig, oneindig};
  }
}

TDrager Bereik(const TStochast& s) {
  TDrager d = Drager(s);
  if (s.Positief || s.DiepteOnderTop) d.Onder = std::max(d.Onder, 0.0);
  if (s.Grootheid == TGrootheid::Getal) return d;
  const TBereik b = BereikVan(s.Grootheid);
  if (!s.Wrijvingshoek) d.Onder = std::max(d.Onder, b.Min);
  d.Boven = std::min(d.Boven, b.Max);
  return d;
}

namespace {

// The distribution of a non-normal stochast at x': its exceedance and
// density.
void VerdelingVanStochast(const TStochast& s, double xp, double& Q, double& f, bool& Binnen, int& Fout) {
  const bool Normaal = s.Verdeling <= VerdelingNormaalOnderCode || s.Verdeling == VerdelingLognormaalCode;
  if (Normaal)
    VerdelingBerekenen(s.Verdeling, xp, s.Gemiddelde, s.Spreiding, s.C, Q, f, Binnen, Fout);
  else
    VerdelingBerekenen(s.Verdeling, xp, s.A, s.B, s.C, Q, f, Binnen, Fout);
}

constexpr double NietEenGetal = std::numeric_limits<double>::quiet_NaN();

// The standard normal value of the probabilities F and 1 - F, from the
// smaller of the two so that neither tail loses its digits.
double UitKansen(double F, double Q) { return F <= Q ? StandaardNormaalKwantiel(F) : -StandaardNormaalKwantiel(Q); }

// -ln(1 - F) = -ln Q, from whichever of the two keeps its digits.
double MinLogBoven(double F, double Q) { return F < 0.5 ? -std::log1p(-F) : -std::log(Q); }

// Parameters of the lognormal distribution of ln x.
struct TLogParameters {
  double Lambda, Zeta;
};
TLogParameters LogParameters(const TStochast& s) {
  const double v = s.Spreiding / s.Gemiddelde;
  const double Zeta = std::sqrt(std::log1p(v * v));
  return {std::log(s.Gemiddelde) - Zeta * Zeta / 2, Zeta};
}

// Whether the parameters of the stochast's distribution are valid, as the
// distribution routines test them.
bool GeldigeParameters(const TStochast& s) {
  switch (s.Verdeling) {
    case VerdelingNormaalBovenCode:
    case VerdelingNormaalOnderCode: return s.Spreiding > 0;
    case VerdelingExponentieelCode:
    case VerdelingGumbelMaxCode:
    case VerdelingGumbelMinCode: return s.B > 0;
    case VerdelingWeibullCode: return s.B > 0 && s.C > 0;
    case VerdelingUniformCode: return s.A < s.B;
    case VerdelingLognormaalCode: return s.Gemiddelde > 0 && s.Spreiding > 0;
    default: return s.Spreiding > 0;
  }
}

// F, 1 - F and the density of the stochast's distribution at x, each tail
// to full precision, and the standard normal value u with Phi(u) = F.
struct TKansen {
  double F = 0, Q = 1, f = 0, u = 0;
};
TKansen Kansen(const TStochast& s, double x) {
  TKansen k;
  const auto Normaal = [&](double z, double Schaal) {
    k.F = StandaardNormaalOnder(z);
    k.Q = StandaardNormaalBoven(z);
    k.f = StandaardNormaleDichtheid(z) / Schaal;
    k.u = z;
  };
  const auto Uit = [&] { k.u = UitKansen(k.F, k.Q); };
  switch (s.Verdeling) {
    case VerdelingNormaalBovenCode:
    case VerdelingNormaalOnderCode: {
      const double z = (x - s.Gemiddelde) / s.Spreiding, zc = (s.C - s.Gemiddelde) / s.Spreiding;
      const bool Boven = s.Verdeling == VerdelingNormaalBovenCode;
      // The probability left by the truncation, and the one between x and
      // the bound, each from the tail it lies in.
      const double Rest = Boven ? StandaardNormaalOnder(zc) : StandaardNormaalBoven(zc);
      const double Tussen = std::fabs(z > 0 ? StandaardNormaalBoven(std::min(z, zc)) - StandaardNormaalBoven(std::max(z, zc))
                                            : StandaardNormaalOnder(std::max(z, zc)) - StandaardNormaalOnder(std::min(z, zc)));
      if (Boven) {
        k.F = x >= s.C ? 1 : StandaardNormaalOnder(z) / Rest;
        k.Q = x >= s.C ? 0 : Tussen / Rest;
      } else {
        k.F = x <= s.C ? 0 : Tussen / Rest;
        k.Q = x <= s.C ? 1 : StandaardNormaalBoven(z) / Rest;
      }
      k.f = k.F > 0 && k.Q > 0 ? StandaardNormaleDichtheid(z) / (s.Spreiding * Rest) : 0;
      Uit();
      return k;
    }
    case VerdelingExponentieelCode:
    case VerdelingWeibullCode: {
      if (x <= s.A) break;
      const double t = (x - s.A) / s.B;
      const double c = s.Verdeling == VerdelingWeibullCode ? s.C : 1;
      const double w = std::pow(t, c);
      k.Q = std::exp(-w);
      k.F = -std::expm1(-w);
      k.f = c / s.B * std::pow(t, c - 1) * k.Q;
      Uit();
      return k;
    }
    case VerdelingGumbelMaxCode:
    case VerdelingGumbelMinCode: {
      const bool Max = s.Verdeling == VerdelingGumbelMaxCode;
      const double e = std::exp((Max ? -1 : 1) * (x - s.A) / s.B);
      (Max ? k.F : k.Q) = std::exp(-e);
      (Max ? k.Q : k.F) = -std::expm1(-e);
      k.f = e * std::exp(-e) / s.B;
      Uit();
      return k;
    }
    case VerdelingUniformCode:
      if (x <= s.A) break;
      k.F = std::min(1.0, (x - s.A) / (s.B - s.A));
      k.Q = std::max(0.0, (s.B - x) / (s.B - s.A));
      k.f = x < s.B ? 1 / (s.B - s.A) : 0;
      Uit();
      return k;
    case VerdelingLognormaalCode: {
      if (x <= 0) break;
      const TLogParameters l = LogParameters(s);
      Normaal((std::log(x) - l.Lambda) / l.Zeta, x * l.Zeta);
      return k;
    }
    default:
      Normaal((x - s.Gemiddelde) / s.Spreiding, s.Spreiding);
      return k;
  }
  // Below the support.
  k.u = -std::numeric_limits<double>::infinity();
  return k;
}

}  // namespace

double StandaardNormaleWaarde(const TStochast& s, double x) {
  if (s.Verdeling <= 1) return s.Spreiding > 0 ? (x - s.Gemiddelde) / s.Spreiding : 0.0;
  if (!GeldigeParameters(s)) return NietEenGetal;
  return Kansen(s, PuntInDrager(s, x)).u;
}

double WaardeBijStandaardNormaal(const TStochast& s, double u) {
  if (s.Verdeling <= 1) return s.Gemiddelde + u * s.Spreiding;
  if (!GeldigeParameters(s) || std::isnan(u)) return NietEenGetal;
  const double F = StandaardNormaalOnder(u), Q = StandaardNormaalBoven(u);
  switch (s.Verdeling) {
    case VerdelingNormaalBovenCode: {
      const double zc = (s.C - s.Gemiddelde) / s.Spreiding, Rest = StandaardNormaalOnder(zc);
      // Phi(z) = F Rest, or 1 - Phi(z) = (1 - Phi(zc)) + Q Rest.
      const double p = F * Rest, q = StandaardNormaalBoven(zc) + Q * Rest;
      return std::min(s.C, s.Gemiddelde + s.Spreiding * UitKansen(p, q));
    }
    case VerdelingNormaalOnderCode: {
      const double zc = (s.C - s.Gemiddelde) / s.Spreiding, Rest = StandaardNormaalBoven(zc);
      const double p = StandaardNormaalOnder(zc) + F * Rest, q = Q * Rest;
      return std::max(s.C, s.Gemiddelde + s.Spreiding * UitKansen(p, q));
    }
    case VerdelingExponentieelCode: return s.A + s.B * MinLogBoven(F, Q);
    case VerdelingWeibullCode: return s.A + s.B * std::pow(MinLogBoven(F, Q), 1 / s.C);
    case VerdelingGumbelMaxCode: return s.A - s.B * std::log(MinLogBoven(Q, F));
    case VerdelingGumbelMinCode: return s.A + s.B * std::log(MinLogBoven(F, Q));
    case VerdelingUniformCode: return F <= Q ? s.A + (s.B - s.A) * F : s.B - (s.B - s.A) * Q;
    case VerdelingLognormaalCode: {
      const TLogParameters l = LogParameters(s);
      return std::exp(l.Lambda + l.Zeta * u);
    }
    default: return NietEenGetal;
  }
}

void VerdelingenTransformeren(TStochastenLijst& L, bool& Gestopt) {
  Gestopt = false;
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    TStochast& s = L.Stochast[k];
    if (s.Verdeling <= 1) continue;
    const double x = s.OntwerpWaarde;
    const double xp = PuntInDrager(s, x);
    double Q = 0, f = 0;
    bool Binnen = false;
    int Fout = 0;
    VerdelingVanStochast(s, xp, Q, f, Binnen, Fout);
    if (Fout == 1 || !Binnen) {
      SchrijvenVerdelingMelding(Fout != 1, s.Verdeling, s.Naam, xp);
      Gestopt = true;
      return;
    }
    // The equivalent normal variable matches the distribution function and
    // the density at the point exactly, so that where the iteration
    // converges its distance is the one in the true standard normal space.
    const TKansen w = Kansen(s, xp);
    const double z = std::clamp(w.u, -37.5, 37.5);
    f = w.f > 0 ? w.f : 1e-30;
    s.NormaalSpreiding = StandaardNormaleDichtheid(z) / f;
    // From the design point itself, not the point moved into the support.
    s.NormaalGemiddelde = x - z * s.NormaalSpreiding;
  }
}

std::optional<TCoefficientenFout> OntwerpWaardenToekennen(const TStochastenLijst& L, int p, TWandSterkte& Sterkte) {
  auto Grondwaarde = [](double v) { return std::fabs(v) < GrondOndergrens ? GrondOndergrens : v; };
  // A friction angle that would not be positive is found before anything is
  // written or calculated with it.
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    const TStochast& s = L.Stochast[k];
    if (s.Wrijvingshoek && Grondwaarde(s.OntwerpWaarde) <= 0)
      return TCoefficientenFout{s.Rij, s.Kant, s.OntwerpWaarde};
  }
  const auto& d = Rekeninvoer.Wand.DamwandEig;
  for (int j = 1; j <= MaxSecties; ++j) {
    Sterkte.ModulusWaarde[j] = d.BreedteSectie[j] * d.WeerstandsmomentElastisch[j] * d.Slotfactor[j];
    Sterkte.VloeiWaarde[j] = VloeispanningKNm2(j);
  }
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    const TStochast& s = L.Stochast[k];
    double v = s.OntwerpWaarde;
    if (s.Soort == StochastSoort::WandModulus) Sterkte.ModulusWaarde[s.Sectie] = v;
    if (s.Soort == StochastSoort::WandVloeispanning) Sterkte.VloeiWaarde[s.Sectie] = v;
    if (s.Doel == nullptr) continue;
    if (s.Soort == StochastSoort::Grond) v = Grondwaarde(v);
    *s.Doel = s.Tegengesteld ? -v : v;
  }
  if (Rekeninvoer.Kansinstellingen.GrondLinksRechtsGecorreleerd) {
    auto& g = Rekeninvoer.Grondlagen;
    for (int i = 0; i <= Rijen(g.AantalLagenRechts, p); ++i) {
      g.GewichtDroogLinks[p][i] = g.GewichtDroogRechts[p][i];
      g.GewichtNatLinks[p][i] = g.GewichtNatRechts[p][i];
      g.PhiLinks[p][i] = g.PhiRechts[p][i];
      g.DeltaActiefLinks[p][i] = g.DeltaActiefRechts[p][i];
      g.DeltaPassiefLinks[p][i] = g.DeltaPassiefRechts[p][i];
      g.CohesieLinks[p][i] = g.CohesieRechts[p][i];
    }
  }
  return std::nullopt;
}

double VloeispanningKNm2(int j) { return 1000 * Rekeninvoer.Wand.DamwandEig.Vloeispanning[j]; }

double WeerstandBuigingBepalen(const TWandSterkte& Sterkte) {
  // Width and interlock factor are in the modulus once: as the wall's own
  // resisting moment counts them.
  double R = 1e50;
  for (int j = 1; j <= std::clamp(Rekeninvoer.Wand.AantalSecties, 0, MaxSecties); ++j)
    R = std::min(R, Sterkte.ModulusWaarde[j] * Sterkte.VloeiWaarde[j]);
  return R;
}

}  // namespace ormitra
