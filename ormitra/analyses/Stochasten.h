#pragma once
// The stochastic variables (stochasts) of the reliability analysis of one
// construction phase: every input quantity with a positive standard
// deviation, or a groundwater level with a non-normal distribution. The list
// is built from the run's input (TRekenrun::Invoer) in a fixed order, keeps for
// each stochast the cell of that record that takes its design-point value,
// and transforms the non-normal stochasts into equivalent normal ones at the
// design point (normal tail approximation). The input records the user
// typed are only read.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekeninvoer;

struct TRekenrun;

inline constexpr int MaxStochasten = 1000;

// The names of the soil stochasts of a layer row, right and left: dry and
// saturated unit weight, friction angle, active and passive wall friction,
// cohesion.
inline constexpr std::string_view GrondStochastenRechts[6] = {"WghtRight.DRY", "WghtRight.WET", "PhiRight",
                                                              "DeltaActRight", "DeltaPasRight", "CohRight"};
inline constexpr std::string_view GrondStochastenLinks[6] = {"WghtLeft.DRY", "WghtLeft.WET", "PhiLeft",
                                                             "DeltaActLeft", "DeltaPasLeft", "CohLeft"};

// What a stochast stands for. The derivatives of a mechanism skip the kinds
// that do not enter it (the wall strength for soil and anchors, the anchor
// capacity for soil and bending), whatever their position in the list.
enum class StochastSoort : std::uint8_t {
  Grond,              // a soil property of one layer row
  Maaiveld,           // surface level or slope
  Grondwater,         // groundwater level
  Belasting,          // uniform surface load
  WandModulus,        // section modulus of a wall section (width and interlock included)
  WandVloeispanning,  // yield stress of a wall section
  AnkerCapaciteit,    // the anchors' total yield force
};

struct TStochast {
  std::string_view Naam;  // one of the fixed names; at most 20 characters
  int Verdeling = 1;      // distribution code 1..9
  double Gemiddelde = 0;
  double Spreiding = 0;
  double NormaalGemiddelde = 0;  // of the equivalent normal variable
  double NormaalSpreiding = 0;
  double OntwerpWaarde = 0;  // current design point
  double VorigeWaarde = 0;   // previous design point
  double Alfa = 0;           // sensitivity
  double Afgeleide = 0;      // dZ/dx
  // a, b and c of the distributions 4 to 8, the truncation bound c of 2 and 3.
  double A = 0, B = 0, C = 0;
  StochastSoort Soort = StochastSoort::Grond;
  // The cell of the run's input that takes the design-point value; none
  // for the wall sections and the anchor capacity, which only enter R.
  double* Doel = nullptr;
  bool Tegengesteld = false;   // stored with the opposite sign (passive wall friction)
  bool Wrijvingshoek = false;  // a friction angle: the soil fails where it reaches 0
  // A size that is above 0 by nature (a unit weight, a section modulus, a
  // yield stress, the anchors' yield force): a normal distribution would
  // reach below 0, the analysis does not.
  bool Positief = false;
  // The quantity, whose valid range the analysis keeps to as the input
  // check does (a friction angle only below: at 0 the soil fails).
  TGrootheid Grootheid = TGrootheid::Getal;
  // A level the run takes as a depth below the top of the wall: the input
  // check refuses one above the top, and so the analysis keeps it below.
  bool DiepteOnderTop = false;
  // A level: the depth of the wall's toe, the reach of the wall along it.
  // A surface level stays above it (BovenTeen): the input check refuses a
  // surface at or below the toe, where the wall would hover with no soil on
  // that side, and every surface deeper down gives that same wall, so the
  // analysis takes none of them. A water level may lie below the toe.
  double TeenDiepte = std::numeric_limits<double>::infinity();
  bool BovenTeen = false;
  int Rij = 0;                 // soil: the layer row
  Zijde Kant = Zijde::Rechts;  // soil: the side of the row
  int Sectie = 0;              // wall: the section
};

struct TStochastenLijst {
  Reeks<TStochast, 1, MaxStochasten> Stochast;
  int AantalStochasten = 0;
  int AantalEvaluaties = 0;
  int AnkerStochastNr = 0;
  double AnkerCapaciteit = 0;
  double SpreidingAnkerCapaciteit = 0;
  bool AnkersAanwezig = false;

  // Empties the list (every position back to its start values).
  void Leegmaken();
  // Adds s with its collected mean and deviation as the normal values and
  // the mean as previous design point. False when the list is full.
  bool Toevoegen(const TStochast& s);
};

// Empties the list and prepares the data of the phase the run analyses: the
// run's wall displacements to zero, datum levels to depths, the anchor
// types' properties into the anchors.
void StochastenInitialiseren(TRekenrun& Run, TStochastenLijst& L);

// Why the collection of the stochasts stopped: the list is full, or the
// friction angle of row Rij of side Kant is not positive. The collection
// writes nothing; the analysis' report says it.
struct TVerzamelStop {
  enum class TReden : std::uint8_t { Geen,
                                     LijstVol,
                                     Wrijvingshoek } Reden = TReden::Geen;
  int Rij = 0;
  Zijde Kant = Zijde::Rechts;
};

// Builds the list of the phase the run analyses from its input. Gestopt
// is true where it could not (and the reason says why).
TVerzamelStop StochastenVerzamelen(TRekenrun& Run, TStochastenLijst& L, bool& Gestopt);

// The design point moved into the support of a stochast's distribution
// before the distribution is evaluated there.
double PuntInDrager(const TStochast& s, double x);

// The open interval of the support of a stochast's distribution, where its
// exceedance lies strictly between 0 and 1; an unbounded side is infinite.
struct TDrager {
  double Onder, Boven;
  bool Bevat(double x) const { return x > Onder && x < Boven; }
};
TDrager Drager(const TStochast& s);
// The support cut to the stochast's physical range (above 0 for a size
// that is positive by nature, within the valid range of its quantity, a
// surface or water level not above the top of the wall, a surface level
// above its toe): where the analysis takes its values.
TDrager Bereik(const TStochast& s);
// The value a stochast is held at where the analysis would take it beyond a
// bound of its physical range (Onder true: the lower bound): the bound
// itself where the input check takes it, a sliver inside where it does not
// (a size positive by nature at 0, a surface level at the toe).
double GrensWaardeBereik(const TStochast& s, bool Onder);
// The value a point of the analysis gives s where its step or its search
// took x: a friction angle is never taken below 0, where its soil fails (a
// failure point there has the angle at 0); every other value as it is. What
// the report prints and what the wall is calculated with stay in range.
double WaardeInBereik(const TStochast& s, double x);

// The standard normal value u with Phi(u) = F(x) of a stochast at x (the
// point moved into the support first), to the precision of a double: the
// distances of the reliability analysis are measured with it. Not a number
// where the distribution cannot be evaluated.
double StandaardNormaleWaarde(const TStochast& s, double x);
// Its inverse: the value x of the stochast with F(x) = Phi(u).
double WaardeBijStandaardNormaal(const TStochast& s, double u);

// A stochast whose distribution refused its parameters (Domein false), or
// whose design point x lies outside its support (Domein true).
struct TVerdelingFout {
  bool Domein = false;
  int Code = 0;
  std::string Naam;
  double x = 0;
};

// Normal tail approximation of every stochast with a code above 1 at its
// design point. Gestopt, with the stochast that could not be transformed,
// where one could not; nothing is written (the analysis' report says it).
std::optional<TVerdelingFout> VerdelingenTransformeren(TStochastenLijst& L, bool& Gestopt);

// The yield stress of wall section j in kN/m². The input holds it in N/mm²
// as it is typed and checked; its standard deviation is held in kN/m²
// already. The bending resistance W x fy is in kNm/m only with fy in kN/m²,
// and the stochast's mean must share its deviation's unit.
double VloeispanningKNm2(const TRekeninvoer& Invoer, int j);

// Section modulus and yield stress per wall section as the bending
// resistance takes them at the current design point (the yield stress in
// kN/m²).
struct TWandSterkte {
  Reeks<double, 1, MaxSecties> ModulusWaarde{};  // width x modulus x interlock factor
  Reeks<double, 1, MaxSecties> VloeiWaarde{};
};

// A layer row whose earth-pressure coefficients cannot be computed at a
// point of the analysis: its row, side and friction angle (degrees). Row -1
// where the wedge analysis of a bent surface failed.
struct TCoefficientenFout {
  int Rij = -1;
  Zijde Kant = Zijde::Rechts;
  double Phi = 0;
};

// Writes the design point of every stochast into the run's input of phase
// p (soil values of a magnitude below 0.00001 as 0.00001, the passive wall
// friction negative, the left soil equal to the right one when they are
// correlated) and fills the wall strengths. Where a friction angle would
// not be positive nothing is written: the first such row is returned, a
// point where the soil has no strength left and so fails.
std::optional<TCoefficientenFout> OntwerpWaardenToekennen(TRekenrun& Run, const TStochastenLijst& L, int p, TWandSterkte& Sterkte);

// The bending resistance: the smallest over the sections of modulus times
// yield stress.
double WeerstandBuigingBepalen(const TRekeninvoer& Invoer, const TWandSterkte& Sterkte);

}  // namespace ormitra
