#pragma once
// The program's windows as the core reaches them: the report viewer, the
// error list, the progress window of a probabilistic run, the Culmann dialog
// and the windows around it. Messages, beeps and the clipboard go through
// platform::Koppeling; the main window through THoofdvensterKoppeling.
//
// The window program installs its implementation at start-up; headless
// (tools, tests) the defaults hold, and each method's body is its default:
// nothing shown, or the run goes on as without the window. The pattern is
// the one of platform/Haak.h.

#include <string>

#include "platform/Haak.h"

namespace ormitra {

// What the probabilistic progress window shows after each derivative; the
// window counts the calls itself.
struct TAfdaVoortgang {
  std::string StochastNaam;
  int AantalEvaluaties = 0;
  std::string Weerstand, Belasting, Z;  // formatted by FormaatWetenschappelijk7
  std::string Mechanisme;               // message 958 and the mechanism's name
  std::string Methode;                  // mean-value approximation or advanced
  // Evaluations of the whole run, every mechanism so far; never fewer than
  // AantalEvaluaties, which starts again with each mechanism.
  int TotaalEvaluaties = 0;
  // Evaluations of the run whose calculation was not possible: no
  // equilibrium, or no earth-pressure coefficients at that point.
  int EvaluatiesNietMogelijk = 0;
};

class TGebruikersKoppeling {
 public:
  using Haakinterface = TGebruikersKoppeling;
  static TGebruikersKoppeling& Standaard() {
    static TGebruikersKoppeling standaard;
    return standaard;
  }
  virtual ~TGebruikersKoppeling() = default;

  // Shows a finished report.
  virtual void TonenUitvoer(const std::string& /*Bestandsnaam*/) {}
  // Shows the notice that the input was saved after an error. Called at most
  // once per safety store; the window keeps at most one notice and the code
  // it was made with.
  virtual void TonenOpslagBijFout(const std::string& /*Code*/) {}

  // The error list of the input check: the window created when a list opens,
  // then given every line.
  virtual void FoutlijstMaken() {}
  virtual void FoutlijstRegel(const std::string& /*Regel*/) {}

  // The progress window of a probabilistic run: an update, and its close.
  virtual void AfdaVoortgang(const TAfdaVoortgang& /*Voortgang*/) {}
  virtual void AfdaVoortgangSluiten() {}
  // The analysis has ended after TotaalEvaluaties evaluations: the updates
  // come after each derivative only, and the evaluations after the last of
  // them (a final point, its halvings) count too, as the run's own message
  // and report count them.
  virtual void AfdaVoortgangTotaal(int /*TotaalEvaluaties*/) {}

  // Opens the Culmann dialog of a run on a bent surface, whose OK starts the
  // analyses (BerekeningCulmannStarten). False (the default): there is no
  // dialog, and the run starts them with the options the dialog would show.
  virtual bool CulmannDialoog() { return false; }
  // Opens the dialog adjusting the fictitious coefficients, which takes over
  // the phases of a classic Culmann run. False (the default): there is no
  // dialog, and the run goes on with the coefficients as computed.
  virtual bool OpenenFictieveLabdas() { return false; }
  virtual void SluitenFictieveLabdas() {}
  // The slip-plane plot of a Culmann run and its menu items; Ankerschot
  // whether the anchor-wall planes were checked and are to be shown too.
  virtual void TonenGlijvlakken(bool /*Ankerschot*/) {}
  // The transient hint after a finished report.
  virtual void TonenVluchtigeInformatie() {}
  // The geometry plot with the grid of slip-circle centres, after the last
  // phase.
  virtual void GeometriePlotGlijcirkels() {}
};

// The installed windows, or the defaults above.
inline TGebruikersKoppeling& Gebruiker() { return platform::Haak<TGebruikersKoppeling>(); }

}  // namespace ormitra
