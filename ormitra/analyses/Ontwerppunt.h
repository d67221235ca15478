#pragma once
// The design-point analysis of one construction phase: for each failure
// mechanism a first-order iteration with normal tail approximation towards
// the design point, the reliability index Beta and the failure probability.
//
// The reliability function is injected: a function that evaluates Z = R - S
// of a mechanism at the stochasts' current design point. The wall function
// (WandBetrouwbaarheidsFunctie) writes the design point into the run's
// input and calculates the phase; tests and benchmarks put a closed form in
// its place.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ormitra/analyses/Stochasten.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/GebruikersKoppeling.h"

namespace ormitra {

struct TRekenrun;

// Mechanisms: 1 rupture of the soil, 2 bending of the wall, 3 the anchors.
inline constexpr int MechanismeGrond = 1, MechanismeBuiging = 2, MechanismeAnkers = 3;

// A layer row whose straight passive slip plane has no coefficient at a
// point, its angles reaching 90 degrees, so that the curved plane's was
// taken: its row, side, friction angle and passive wall friction (degrees)
// and the coefficient taken.
struct TGekromdPassief {
  int Rij = 0;
  Zijde Kant = Zijde::Rechts;
  double Phi = 0, Delta = 0, Kp = 0;
};

// One evaluation of the reliability function.
struct TZUitkomst {
  double R = 0;           // resistance
  double S = 0;           // load
  bool Evenwicht = true;  // the phase calculation found equilibrium
  bool Gestopt = false;   // a stop report was written: the analysis ends
  // The earth-pressure coefficients could not be computed at this point
  // (with Gestopt), and where: a friction angle below the slope of the
  // surface, or one not above 0.
  std::optional<TCoefficientenFout> CoefficientenFout{};
  // The phase is not shown to fall on its limit problem at this point, but
  // has no state (with Evenwicht false: R and S are not known), for the
  // reason Waarom: the stop the run of a project holding the point's values
  // ends with. The soil does not give way there.
  bool ZonderToestand = false;
  TZonderToestand Waarom = TZonderToestand::Geen;
};
using TBetrouwbaarheidsFunctie = std::function<TZUitkomst(int Mechanisme, const TStochastenLijst& L)>;

// The reliability function of an analysis; empty until the analysis is given
// one.
class TFunctieHouder {
 public:
  constexpr TFunctieHouder() = default;
  template <class F>
  TFunctieHouder& operator=(F&& f) {
    functie_.emplace(std::forward<F>(f));
    return *this;
  }
  explicit operator bool() const { return functie_ && *functie_; }
  // An empty one throws std::bad_function_call, as std::function does.
  TZUitkomst operator()(int Mechanisme, const TStochastenLijst& L) const {
    if (!functie_) throw std::bad_function_call();
    return (*functie_)(Mechanisme, L);
  }

 private:
  std::optional<TBetrouwbaarheidsFunctie> functie_;
};

// Why a mechanism ended without a Beta; each has its sentence in the report.
enum class TGeenBeta : std::uint8_t {
  Geen,
  IteratieGrens,  // the bound of linearisations reached (TBezig says doing what)
  GeenInvloed,    // no stochast moves Z
  GeenEvenwicht,  // no equilibrium near the design point, also after the halvings
  GeenToestand,   // the same, where the last point stepped back from had an equilibrium but no state found
  Coefficienten,  // the earth-pressure coefficients cannot be computed there
  GeenAnkers,     // the analysed phase has no anchors
  Diepwand,       // bending of a diaphragm wall: no steel section to take W and fy of
  GeenBezwijken,  // nowhere the search looked does the mechanism fail
};
// What the iteration was doing at its last step.
enum class TBezig : std::uint8_t {
  ZonderEvenwicht,  // stepping back from points without equilibrium
  ZBuiten,          // |Z| at the design point above its break-off error
  BetaBuiten,       // Beta changing by more than its break-off error
};

// Bounds of the iteration. Every linearisation counts, also one that starts
// again after a point without equilibrium; the halvings are those towards
// the previous design point within one linearisation.
inline constexpr int MaxLinearisaties = 50;
// The bound before the soil's search for its nearest failure, which needs
// of the iteration only a direction.
inline constexpr int MaxLinearisatiesGrond = 5;
// The bound before the search of bending and the anchors, whose iteration
// converges in a few linearisations where it converges at all: where it
// does not, the search takes over from its last direction.
inline constexpr int MaxLinearisatiesZoeken = 10;
// Beyond this distance from the means the search for the nearest failure
// looks no further: no probability tells it from zero.
inline constexpr double MaxZoekAfstand = 40;
inline constexpr int MaxHalveringen = 100;
// Halvings of a design-point step that does not lower the merit function.
inline constexpr int MaxStapHalveringen = 10;

// The progress window (TAfdaVoortgang) is reached through Gebruiker().

class TAfdaAnalyse {
 public:
  TStochastenLijst Lijst;
  TFunctieHouder Functie;

  int Mechanisme = MechanismeGrond;
  // The phase analysed.
  int Fase = 1;
  double ZWaarde = 0;
  double ZBasis = 0;
  double ZBijGemiddelden = 0;  // Z at the mean values
  double Beta = 0;
  double VorigeBeta = 0;
  double SigmaZ = 0;
  double Weerstand = 0;
  double Belasting = 0;
  bool Evenwicht = true;  // of the last evaluation
  // Of the last evaluation: the phase is not shown to fall there, but has
  // no state (Evenwicht is false: no Z), for the reason Waarom.
  bool ZonderToestand = false;
  TZonderToestand Waarom = TZonderToestand::Geen;
  bool BijGemiddelden = false;  // the evaluation is the one at the mean values
  Reeks<double, 1, 3> Faalkansen{};
  Reeks<double, 1, 3> AfbreekfoutZAbsoluut{};
  bool EersteLinearisatie = true;
  bool KopGeschreven = false;
  // The current mechanism found no design point (its iteration reached its
  // bound, or no stochast moves Z): it has no Beta, the others go on.
  bool GeenBeta = false;
  TGeenBeta Reden = TGeenBeta::Geen;
  TBezig Bezig = TBezig::ZBuiten;
  double DeltaBeta = 0;  // the change of Beta at the last convergence on Z
  // The last point whose coefficients could not be computed, where no point
  // without equilibrium followed it.
  std::optional<TCoefficientenFout> CoefficientenFout{};
  // A linearisation of the current mechanism gave a direction: Alfa of
  // each stochast with the equivalent normal mean and deviation it was
  // taken with. The iteration may end in the middle of a later one.
  bool RichtingBekend = false;
  struct TRichting {
    double Alfa = 0, Gemiddelde = 0, Spreiding = 0;
  };
  Reeks<TRichting, 1, MaxStochasten> Richting{};
  // Beta is the distance to the nearest failure point found; for the soil
  // that point has equilibrium (Z printed) or not (the soil gave way
  // there).
  bool NaasteBezwijkpunt = false;
  // Where the design point found takes the curved plane's passive
  // coefficient in place of a straight plane's that does not exist.
  std::optional<TGekromdPassief> GekromdPassief{};
  // Stochasts the iteration holds at a bound of their physical range
  // (StapBinnenDragers), at the value it holds them at.
  Reeks<bool, 1, MaxStochasten> OpGrens{};
  Reeks<double, 1, MaxStochasten> GrensWaarde{};
  // The node state the phase found at the mean values of the current
  // mechanism, and that of the last point of it that found equilibrium,
  // each with its point's standard normal values: a point starts from
  // whichever of the two lies nearer it.
  std::optional<TKnoopToestand> BeginToestand, VorigeToestand;
  std::vector<double> BeginPunt, VorigPunt;
  // The surface and water levels of the last point evaluated, for which
  // the run's node model was made.
  std::vector<double> IndelingPeilen;
  // The run whose phase the wall function computes, whose node state each
  // evaluation starts from and which counts the evaluations that could not
  // be made; none outside an analysis.
  TRekenrun* Run_ = nullptr;
  int Linearisaties = 0;  // of the current mechanism
  int LinearisatieGrens = MaxLinearisaties;
  int TotaalEvaluaties = 0;  // of the whole run
  // Evaluations whose wedge analyses met quick sand, told once at the end.
  int EvaluatiesMetDrijfzand = 0;
  // The evaluations of the run that could not be made so far.
  int EvaluatiesNietMogelijk() const;
  // The message of the stop report last written, for the user when the run
  // has ended; empty when none was written.
  std::string StopMelding;
  // The stochast whose distribution could not be evaluated at the design
  // point, which stopped the analysis; its report tells it.
  std::optional<TVerdelingFout> VerdelingFout;

  // The state of a new mechanism: Beta values, counters and derivatives to
  // zero. The list keeps its stochasts.
  void MechanismeBeginnen(int m);
  // One evaluation of Z at the current design point.
  void Evalueren(bool& Gestopt);
  // Every mechanism after its iteration: Beta and the design point at the
  // nearest point where it fails in the true standard normal space,
  // searched from the iteration's design point and from every stochast's
  // axis in both senses (TFaalvlakZoeker); each failure point is found to a
  // quarter of AfbreekfoutBeta. The soil fails where Z <= 0, where the
  // phase has no equilibrium or where its earth-pressure coefficients
  // cannot be computed; bending and the anchors where Z <= 0, a point
  // without equilibrium being no failure of theirs. Where the iteration
  // gave no direction (no stochast moved Z at the means) the axes alone are
  // searched. Where nothing fails within the search's reach the mechanism
  // has no Beta: no stochast changes Z where none did along any axis, else
  // nothing fails within reach.
  void BezwijkpuntZoeken(double AfbreekfoutBeta, bool& Gestopt);
  // The stochasts at the standard normal values -v (1..n), each through
  // its own transform u = Phi^-1(F(x)).
  void PuntBij(const std::vector<double>& v);
  // Beta and Alfa of the design point the iteration ended at: its distance
  // |u| in standard normal space (with the sign of the iteration's Beta) and
  // its direction, so that the Beta printed is the distance of the design
  // point printed.
  void BetaVanOntwerppunt();
  // From a list whose design point is at the means: Z there and the
  // absolute break-off error of Z (Procent of |Z|, or of the larger of R and
  // S when Z is 0 there).
  void EvaluerenBijGemiddelden(double Procent, bool& Gestopt);
  // One linearisation at the current design point: derivatives, Alfa,
  // SigmaZ and Beta.
  void AfgeleidenBepalen(bool& Gestopt);
  // The outer and inner iteration until |Z| and the change of Beta are
  // within their break-off errors; Z at the means must have been evaluated.
  void OntwerppuntBepalen(double AfbreekfoutBeta, bool& Gestopt);
  // Shortens the step from VorigeWaarde to OntwerpWaarde so that every
  // stochast stays inside its support, and holds a stochast that would leave
  // its physical range (Bereik) at that range's bound from then on; true
  // when the step was shortened.
  bool StapBinnenDragers();
  // Halves the step just evaluated while it does not lower the merit
  // function (Z evaluated again at each halving); true when it did.
  bool StapBeoordelen(double AfbreekfoutBeta, bool& Gestopt);
  // The sum of the squared standard normal values at the previous or the
  // current design point, and the squared distance between the two.
  void UWaarden(bool Vorig, double& Kwadraat, double& Afstand) const;
  // True when the derivative of stochast k is left out for the current
  // mechanism (by the stochast's kind).
  bool Overslaan(int k) const;
};

// The first layer row of phase p whose straight passive plane has no
// coefficient with the run's input as it stands (the design point last
// written), where the curved plane's is taken.
std::optional<TGekromdPassief> GekromdPassiefPlaats(TRekenrun& Run, int p);

// The analysis of run Run, made when first asked for: some 140 KB that a run
// without a reliability analysis does not carry. It stays with the run, for
// whoever reads its results once the run has returned.
TAfdaAnalyse& AfdaAnalyse(TRekenrun& Run);

// The steps of the run that the wall function and the analysis take: the
// phase calculated at a point, the anchor forces of the phase just
// calculated, and the phase's result section that heads the analysis in the
// report. The run hands its own down; with these defaults the wall function
// cannot evaluate and no phase section is written.
class TAfdaStappen {
 public:
  virtual ~TAfdaStappen() = default;
  // The calculation of phase Fase alone; clears the run's EvenwichtGevonden
  // when it finds no equilibrium. Gestopt when the phase could not be
  // calculated, the run's FaseEinde telling why (GeenToestand: an
  // equilibrium exists, its state was not found).
  virtual void FaseDoorrekenen(int Fase, bool& Gestopt);
  // Sum of the absolute horizontal anchor forces of phase Fase.
  virtual double SomAnkerkrachten(int Fase);
  virtual void SchrijvenResultatenFase(int /*FaseNr*/, bool /*Bezweken*/) {}
};

// The real number as the progress lines write it: a blank or a minus sign,
// 15 significant digits, "E", the exponent's sign and four digits.
std::string ReeelNaarTekst(double x);

// R and S of the wall: writes the design point into the run's input of
// the phase the run analyses, computes the earth-pressure coefficients when
// the program computes them, calculates the phase with the run's steps and
// takes R and S of the mechanism from its results; a bent surface's wedges
// go to the run's stores.
TZUitkomst WandBetrouwbaarheidsFunctie(TRekenrun& Run, int Mechanisme, const TStochastenLijst& L, TAfdaStappen& Stappen);


}  // namespace ormitra
