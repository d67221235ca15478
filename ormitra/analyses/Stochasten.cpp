/*
 * Collects the uncertain inputs of one phase into a list of stochasts and carries trial design
 * points between that list and the calculation. Collection empties the list and takes its means
 * from input cells that are later overwritten with design values, so it has to run on the input as
 * typed. For a trial point, non-normal stochasts get an equivalent normal variable, and the values
 * are written back through the pointers kept at collection. Wall strengths have no input cell and
 * go to a separate strength record, from which the bending resistance follows. The support and
 * range functions keep points where the distributions and the calculation can take them.
 */
#include "ormitra/analyses/Stochasten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

namespace {

// Soil values are never written smaller in magnitude than this.
constexpr double GrondOndergrens = 0.00001;

// The result is the highest row index, not a number of rows: callers loop from 0 up to and
// including it, so a count of 3 visits rows 0 to 3. The clamp keeps a count outside the table from
// indexing past it.
int Rijen(const FaseAantal& Aantal, int p) { return std::clamp(Aantal[p], 0, MaxLaagRij); }

// The collection of one phase: adds a stochast unless the list is full.
struct TVerzamelaar {
  TRekenrun& Run;
  TStochastenLijst& L;
  int p;
  // Once this is set, Toevoegen ignores further stochasts, so collecting code may go on calling it
  // without a test of its own.
  bool Gestopt = false;
  TVerzamelStop Stop{};

  // A full list always stops the collection.
  void Toevoegen(const TStochast& s) {
    if (Gestopt || L.Toevoegen(s)) return;
    Stop.Reden = TVerzamelStop::TReden::LijstVol;
    Gestopt = true;
  }

  // A soil property of row i with its deviation; Waarde is the collected
  // mean, Doel the cell that takes the design point.
  enum class TAard { Gewoon,
                     // Gives the stochast no mark of its own; its bounds come from the
                     // distribution and the range of its quantity.
                     Positief,
                     // Marks the stochast so that WaardeInBereik cuts it at 0 and
                     // OntwerpWaardenToekennen refuses a value that is not positive.
                     Wrijvingshoek,
                     PassieveWandwrijving };

  // Waarde and Doel are separate because the passive wall friction takes its mean from one table
  // and is written to another. For the other properties both are the same table.
  void Grond(std::string_view Naam, LAAG& Doel, const LAAG& Waarde, const LAAG& Sigma, int i, Zijde Kant, TAard Aard,
             TGrootheid Grootheid) {
    // A row without a positive deviation is not varied and keeps its typed value. Written as a
    // negation, the test skips a NaN deviation too.
    if (!(Sigma[p][i] > 0)) return;
    TStochast s;
    s.Naam = Naam;
    s.Verdeling = Run.Invoer.Kansinstellingen.LogNormaleGrondeigenschappen ? VerdelingLognormaalCode : VerdelingNormaalCode;
    s.Gemiddelde = Waarde[p][i];
    s.Spreiding = Sigma[p][i];
    s.Soort = StochastSoort::Grond;
    // Points straight into the run's input, so the table has to stay in place as long as the list
    // is used.
    s.Doel = &Doel[p][i];
    // The mean comes from the active angle, and the sign is turned on writing: a design value of
    // 20 reaches the passive cell as -20.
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
    // The upper bound is inclusive, see Rijen.
    for (int i = 0; i <= Hoogste && !Gestopt; ++i) {
      Grond(Namen[0], Droog, Droog, DroogSigma, i, Z, TAard::Positief, TGrootheid::Volumegewicht);
      Grond(Namen[1], Nat, Nat, NatSigma, i, Z, TAard::Positief, TGrootheid::Volumegewicht);
      // Tested for the typed value whether or not the angle has a deviation, so a row that is not
      // varied can stop the collection as well. The weights of that row may already be in the list
      // by then.
      if (Phi[p][i] <= 0) {
        Stop = {TVerzamelStop::TReden::Wrijvingshoek, i, Z};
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
    // Also false when the list ran full; the caller looks at Gestopt, and Stop tells the two cases
    // apart.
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
    // Levels are depths below the top of the wall and get bounds at the top and the toe. Slopes
    // and loads keep the default quantity Getal, for which Bereik adds no range.
    s.DiepteOnderTop = Grootheid == TGrootheid::Peil;
    if (s.DiepteOnderTop) s.TeenDiepte = Run.Invoer.Wand.LengteWand;
    s.BovenTeen = s.DiepteOnderTop;
    Toevoegen(s);
  }

  // A groundwater level: a stochast when its deviation is positive or its
  // distribution is not normal.
  void Grondwater(std::string_view Naam, int Code, FaseGetal& Stand, const FaseGetal& Sigma, const FaseGetal& A,
                  const FaseGetal& B, const FaseGetal& C) {
    // With a code above 1 the shape may come from A, B and C, so a zero deviation does not rule
    // the level out.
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
    // Bounds the level at the top of the wall. BovenTeen is not set here, unlike in Fase, as it is
    // that mark which makes Bereik cap a level at the toe.
    s.DiepteOnderTop = true;
    s.TeenDiepte = Run.Invoer.Wand.LengteWand;
    s.Doel = &Stand[p];
    Toevoegen(s);
  }
};

// Sum of the yield forces and of the squared horizontal deviations of one
// side's anchors.
void AnkersTellen(int p, const FaseAantal& Aantal, const AnkerTabel& Vloei, const AnkerTabel& VloeiSigma,
                  const AnkerTabel& Hoek, double& Som, double& Kwadraten) {
  // Anchors are numbered from 1. Som and Kwadraten are added to, not reset, so that calls for both
  // sides build one total.
  const int n = std::clamp(Aantal[p], 0, MaxAnkers);
  for (int j = 1; j <= n; ++j) {
    Som += Vloei[p][j];
    const double s = VloeiSigma[p][j];
    if (s > 0) {
      // The deviation acts along the anchor, and its horizontal part is what counts. Squares are
      // summed as for independent anchors: deviations 30 and 40 at angle 0 give 900 + 1600 = 2500,
      // and the caller's root gives 50.
      const double h = s * std::cos(Hoek[p][j] * GraadNaarRad);
      Kwadraten += h * h;
    }
  }
}

// Richting is 1 to move up from a lower bound and -1 to move down from an upper one. A bound of
// -200 with Relatief 1e-8 moves up by 2e-6; a bound of 0 moves by 1e-8 itself.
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

// Returns false and leaves the list as it was when there is no room.
bool TStochastenLijst::Toevoegen(const TStochast& s) {
  if (AantalStochasten >= MaxStochasten) return false;
  // The count is raised first, so stochasts stand at 1 up to and including AantalStochasten; loops
  // over the list start at 1.
  TStochast& t = Stochast[++AantalStochasten];
  t = s;
  t.Naam = s.Naam.substr(0, 20);
  // The iteration starts at the mean. For a normal stochast these two values are already exact,
  // which is why VerdelingenTransformeren can pass it over.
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
  AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
}

// The order of collection is a contract with the report: its tables walk the list once, taking
// right soil, left soil, levels and then the rest. A stochast added out of that order would end a
// table early and shift rows into the wrong one.
TVerzamelStop StochastenVerzamelen(TRekenrun& Run, TStochastenLijst& L, bool& Gestopt) {
  StochastenInitialiseren(Run, L);
  const int p = Run.Opties.FaseProbabilistisch;
  TVerzamelaar V{Run, L, p};
  auto& g = Run.Invoer.Grondlagen;
  V.ZijdeVerzamelen(Zijde::Rechts, Rijen(g.AantalLagenRechts, p), g.GewichtDroogRechts, g.GewichtDroogSigmaRechts, g.GewichtNatRechts,
                    g.GewichtNatSigmaRechts, g.PhiRechts, g.PhiSigmaRechts, g.DeltaActiefRechts, g.DeltaPassiefRechts,
                    g.DeltaSigmaRechts, g.CohesieRechts, g.CohesieSigmaRechts, GrondStochastenRechts);
  // With correlated soil the right side's stochasts stand for both sides; OntwerpWaardenToekennen
  // copies the rows to the left.
  if (!V.Gestopt && !Run.Invoer.Kansinstellingen.GrondLinksRechtsGecorreleerd)
    V.ZijdeVerzamelen(Zijde::Links, Rijen(g.AantalLagenLinks, p), g.GewichtDroogLinks, g.GewichtDroogSigmaLinks, g.GewichtNatLinks,
                      g.GewichtNatSigmaLinks, g.PhiLinks, g.PhiSigmaLinks, g.DeltaActiefLinks, g.DeltaPassiefLinks,
                      g.DeltaSigmaLinks, g.CohesieLinks, g.CohesieSigmaLinks, GrondStochastenLinks);
  // Leaves before the anchors are counted, so the anchor fields keep the zeros of Leegmaken. A
  // list that runs full further on does not return early: the remaining additions are ignored and
  // the anchor totals are still set.
  if (V.Gestopt) {
    Gestopt = true;
    return V.Stop;
  }
  if (!Run.Invoer.Rekenopties.GekniktMaaiveld) {
    V.Fase("SurfaceLvlRight", StochastSoort::Maaiveld, Run.Invoer.Peilen.MaaiveldRechts, Run.Invoer.Peilen.MaaiveldRechtsSigma,
           TGrootheid::Peil);
    V.Fase("SurfaceLvlLeft", StochastSoort::Maaiveld, Run.Invoer.Peilen.MaaiveldLinks, Run.Invoer.Peilen.MaaiveldLinksSigma,
           TGrootheid::Peil);
    if (Run.Invoer.Rekenopties.HellendeWandMaaiveld) {
      V.Fase("SlopeRight", StochastSoort::Maaiveld, Run.Invoer.Peilen.MaaiveldHellingRechts, Run.Invoer.Peilen.MaaiveldHellingRechtsSigma);
      V.Fase("SlopeLeft", StochastSoort::Maaiveld, Run.Invoer.Peilen.MaaiveldHellingLinks, Run.Invoer.Peilen.MaaiveldHellingLinksSigma);
    }
  }
  // In Grondwaterstand, index 2 is the right side and index 1 the left.
  V.Grondwater("WaterLevelRight", Run.Invoer.Peilen.CodeVerdelingGrondwaterRechts, Run.Invoer.Peilen.Grondwaterstand[2], Run.Invoer.Peilen.GrondwaterstandRechtsSigma,
               Run.Invoer.Peilen.GrondwaterstandRechtsA, Run.Invoer.Peilen.GrondwaterstandRechtsB, Run.Invoer.Peilen.GrondwaterstandRechtsAfknotting);
  V.Grondwater("WaterLevelLeft", Run.Invoer.Peilen.CodeVerdelingGrondwaterLinks, Run.Invoer.Peilen.Grondwaterstand[1], Run.Invoer.Peilen.GrondwaterstandLinksSigma,
               Run.Invoer.Peilen.GrondwaterstandLinksA, Run.Invoer.Peilen.GrondwaterstandLinksB, Run.Invoer.Peilen.GrondwaterstandLinksAfknotting);
  if (!Run.Invoer.Rekenopties.GekniktMaaiveld) {
    auto& q = Run.Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
    V.Fase("QLoadRight", StochastSoort::Belasting, q.GrootteRechts, q.SigmaRechts);
    V.Fase("QLoadLeft", StochastSoort::Belasting, q.GrootteLinks, q.SigmaLinks);
  }
  const auto& d = Run.Invoer.Wand.DamwandEig;
  // A section can give two stochasts. They get no Doel; Sectie tells OntwerpWaardenToekennen which
  // strength entry takes the value.
  for (int j = 1; j <= std::clamp(Run.Invoer.Wand.AantalSecties, 0, MaxSecties); ++j) {
    TStochast s;
    s.Sectie = j;
    if (d.WeerstandsmomentSigma[j] > 0) {
      s.Naam = "NuvatWallModulus";
      // Width and interlock factor are included here, so a later product with the yield stress
      // must not apply them again.
      s.Gemiddelde = d.BreedteSectie[j] * d.WeerstandsmomentElastisch[j] * d.Slotfactor[j];
      s.Spreiding = d.WeerstandsmomentSigma[j];
      s.Soort = StochastSoort::WandModulus;
      s.Positief = true;
      V.Toevoegen(s);
    }
    if (d.VloeispanningSigma[j] > 0) {
      s.Naam = "NuvatWallYieldStr";
      s.Gemiddelde = VloeispanningKNm2(Run.Invoer, j);
      s.Spreiding = d.VloeispanningSigma[j];
      s.Soort = StochastSoort::WandVloeispanning;
      s.Positief = true;
      V.Toevoegen(s);
    }
  }
  double Som = 0, Kwadraten = 0;
  AnkersTellen(p, Run.Invoer.Verankering.AantalAnkersRechts, Run.Pass.Ankers.AnkerVloeikrachtRechts, Run.Pass.Ankers.AnkerVloeikrachtSigmaRechts, Run.Invoer.Verankering.AnkerHoekRechts, Som,
               Kwadraten);
  AnkersTellen(p, Run.Invoer.Verankering.AantalAnkersLinks, Run.Pass.Ankers.AnkerVloeikrachtLinks, Run.Pass.Ankers.AnkerVloeikrachtSigmaLinks, Run.Invoer.Verankering.AnkerHoekLinks, Som,
               Kwadraten);
  // Kept even when no anchor stochast follows, for instance when the yield forces have no
  // deviation.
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
    // The new stochast is the last in the list. When it was refused the number stays 0, which is
    // no valid position.
    if (!V.Gestopt) L.AnkerStochastNr = L.AantalStochasten;
  }
  L.AnkersAanwezig = Som != 0;
  Gestopt = V.Gestopt;
  return V.Stop;
}

// Moves a point on the wrong side of a bound to just inside it, so that the distribution can be
// evaluated there; other points come back unchanged. For a uniform distribution from 2 to 5, a
// point at 6 becomes 5 - 5e-9.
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

// The bounds of the distribution alone, infinite where it has none. Bereik narrows them to what
// the calculation can take.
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

// Intersects the support with the physical limits, each step only narrowing it. A normal surface
// level with a 12 long wall goes from unbounded to 0 to 12, after which the range of the quantity
// may narrow it further.
TDrager Bereik(const TStochast& s) {
  TDrager d = Drager(s);
  if (s.Positief || s.DiepteOnderTop) d.Onder = std::max(d.Onder, 0.0);
  if (s.BovenTeen) d.Boven = std::min(d.Boven, s.TeenDiepte);
  if (s.Grootheid == TGrootheid::Getal) return d;
  const TBereik b = BereikVan(s.Grootheid);
  // A friction angle does not get the range's minimum, because the analysis may take it down to 0,
  // where WaardeInBereik stops it.
  if (!s.Wrijvingshoek) d.Onder = std::max(d.Onder, b.Min);
  d.Boven = std::min(d.Boven, b.Max);
  return d;
}

// The value to use at a bound, moved inward where the bound itself is not usable. A positive
// stochast with lower bound 0 and normal spread 2 gives 2e-9; a surface level at a toe depth of 12
// gives 12 - 1.2e-8. Without a bound the result is infinite.
double GrensWaardeBereik(const TStochast& s, bool Onder) {
  const TDrager d = Bereik(s);
  if (Onder) return d.Onder + (s.Positief ? 1e-9 * (s.NormaalSpreiding > 0 ? s.NormaalSpreiding : 1.0) : 0.0);
  // The exact comparison works because Bereik copies TeenDiepte unchanged when the toe is the
  // governing bound.
  return s.BovenTeen && d.Boven == s.TeenDiepte ? d.Boven - 1e-9 * std::max(std::fabs(d.Boven), 1.0) : d.Boven;
}

// An angle cut to 0 here is then reported by OntwerpWaardenToekennen as a point without
// coefficients.
double WaardeInBereik(const TStochast& s, double x) { return s.Wrijvingshoek ? std::max(x, 0.0) : x; }

namespace {

// The distribution of a stochast, with its own parameters.
TVerdeling VerdelingVan(const TStochast& s) { return {s.Verdeling, s.Gemiddelde, s.Spreiding, s.A, s.B, s.C}; }

// Stands for refused parameters. Comparisons with it are false, so a caller has to test with
// isnan.
constexpr double NietEenGetal = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// For a normal stochast with mean 30 and spread 3, x = 24 gives -2. Other distributions go through
// their distribution function, with x first moved into the support, so a point outside it does not
// return from WaardeBijStandaardNormaal as itself.
double StandaardNormaleWaarde(const TStochast& s, double x) {
  if (s.Verdeling <= 1) return s.Spreiding > 0 ? (x - s.Gemiddelde) / s.Spreiding : 0.0;
  const TVerdeling v = VerdelingVan(s);
  if (!GeldigeParameters(v)) return NietEenGetal;
  return Kansen(v, PuntInDrager(s, x)).u;
}

double WaardeBijStandaardNormaal(const TStochast& s, double u) {
  if (s.Verdeling <= 1) return s.Gemiddelde + u * s.Spreiding;
  const TVerdeling v = VerdelingVan(s);
  if (!GeldigeParameters(v) || std::isnan(u)) return NietEenGetal;
  return WaardeBijKans(v, u);
}

// Stops at the first stochast that fails. Those before it have their new normal values by then,
// those after it still have the old ones.
std::optional<TVerdelingFout> VerdelingenTransformeren(TStochastenLijst& L, bool& Gestopt) {
  Gestopt = false;
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    TStochast& s = L.Stochast[k];
    if (s.Verdeling <= 1) continue;
    const double x = s.OntwerpWaarde;
    const double xp = PuntInDrager(s, x);
    const TVerdeling v = VerdelingVan(s);
    const bool Geldig = GeldigeParameters(v);
    const TKansen w = Geldig ? Kansen(v, xp) : TKansen{};
    if (!Geldig || !w.Binnen) {
      Gestopt = true;
      // The first field tells the cause: false for refused parameters, true for a point outside
      // the support.
      return TVerdelingFout{Geldig, s.Verdeling, std::string(s.Naam), xp};
    }
    // The equivalent normal variable matches the distribution function and
    // the density at the point exactly, so that where the iteration
    // converges its distance is the one in the true standard normal space.
    const double z = std::clamp(w.u, -37.5, 37.5);
    // In a far tail the density can underflow to 0; the floor prevents a division by zero.
    const double f = w.f > 0 ? w.f : 1e-30;
    // With z = 1 and f = 0.121 the spread is 0.242 / 0.121 = 2. At x = 10 the mean becomes 10 - 1
    // * 2 = 8, and (10 - 8) / 2 gives z back.
    s.NormaalSpreiding = StandaardNormaleDichtheid(z) / f;
    // From the design point itself, not the point moved into the support.
    s.NormaalGemiddelde = x - z * s.NormaalSpreiding;
  }
  return std::nullopt;
}

// Writes the design point into the input and into Sterkte. The angles are checked in a pass of
// their own, so a refused point leaves both untouched.
std::optional<TCoefficientenFout> OntwerpWaardenToekennen(TRekenrun& Run, const TStochastenLijst& L, int p, TWandSterkte& Sterkte) {
  auto Grondwaarde = [](double v) { return std::fabs(v) < GrondOndergrens ? GrondOndergrens : v; };
  // A friction angle that is not positive (the analysis takes it down to 0,
  // never below) is found before anything is written or calculated with it.
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    const TStochast& s = L.Stochast[k];
    if (s.Wrijvingshoek && !(s.OntwerpWaarde > 0)) return TCoefficientenFout{s.Rij, s.Kant, s.OntwerpWaarde};
  }
  const auto& d = Run.Invoer.Wand.DamwandEig;
  // Fills the sections with their typed strengths first; the loop below replaces those that have a
  // stochast.
  for (int j = 1; j <= MaxSecties; ++j) {
    Sterkte.ModulusWaarde[j] = d.BreedteSectie[j] * d.WeerstandsmomentElastisch[j] * d.Slotfactor[j];
    Sterkte.VloeiWaarde[j] = VloeispanningKNm2(Run.Invoer, j);
  }
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    const TStochast& s = L.Stochast[k];
    double v = s.OntwerpWaarde;
    if (s.Soort == StochastSoort::WandModulus) Sterkte.ModulusWaarde[s.Sectie] = v;
    if (s.Soort == StochastSoort::WandVloeispanning) Sterkte.VloeiWaarde[s.Sectie] = v;
    if (s.Doel == nullptr) continue;
    // The floor comes before the sign: a passive angle of 0 is written as -0.00001. A small
    // negative value becomes the positive floor.
    if (s.Soort == StochastSoort::Grond) v = Grondwaarde(v);
    *s.Doel = s.Tegengesteld ? -v : v;
  }
  // Has to follow the loop above, as it copies the design values just written. The passive angles
  // are copied with their sign already turned.
  if (Run.Invoer.Kansinstellingen.GrondLinksRechtsGecorreleerd) {
    auto& g = Run.Invoer.Grondlagen;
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

// The collected mean and the typed strength both pass through this factor, so a design value and
// its default have the same unit.
double VloeispanningKNm2(const TRekeninvoer& Invoer, int j) { return 1000 * Invoer.Wand.DamwandEig.Vloeispanning[j]; }

// The weakest section governs: moduli 0.002 and 0.0015 at a yield stress of 240000 give 480 and
// 360, so 360. Sterkte has to be filled by OntwerpWaardenToekennen first. Without sections the
// result stays 1e50, in effect no limit.
double WeerstandBuigingBepalen(const TRekeninvoer& Invoer, const TWandSterkte& Sterkte) {
  // Width and interlock factor are in the modulus once: as the wall's own
  // resisting moment counts them.
  double R = 1e50;
  for (int j = 1; j <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++j)
    R = std::min(R, Sterkte.ModulusWaarde[j] * Sterkte.VloeiWaarde[j]);
  return R;
}

}  // namespace ormitra
