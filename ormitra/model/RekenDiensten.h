#pragma once
// The services of the run as the model, the run and the windows call them:
// the report sections, the phase driver, the clock and the safety store. The run implements them (TRunDiensten in
// ormitra/run/Rekenstart.h) and installs that implementation before its
// first calculation when nothing else is installed; tools and tests install
// their own through the pattern of platform/Haak.h.
//
// Each method's body is its default while nothing is installed. A service
// the program works without does nothing; one whose absence would give wrong
// numbers throws std::logic_error.

#include <optional>
#include <string>

#include "platform/Haak.h"

namespace ormitra {

// The run a service acts for: the model names it only, so that two runs in
// one process each have their phases, report and clock noted for them.
struct TRekenrun;
struct TInvoerRecords;
struct TRekeninvoer;

// A moment of the local clock as the report's title block shows it.
struct TDatumTijd {
  int Jaar = 2000, Maand = 1, Dag = 1;
  int Weekdag = 6;  // 0 Sunday .. 6 Saturday
  int Uur = 0, Minuut = 0;
};

// A moment of the local clock to the millisecond, for the run's times.
struct TTijdstip {
  int Uur = 0, Minuut = 0, Seconde = 0, Milliseconde = 0;
};

class TRekenDiensten {
 public:
  using Haakinterface = TRekenDiensten;
  static TRekenDiensten& Standaard();
  virtual ~TRekenDiensten() = default;

  // --- The error handler -------------------------------------------------
  // Saves the input in the safety store, with its beep switch and the
  // caller's site code, before a handler shows its error.
  // Default: SafetyStoreSchrijver, when set. A tool installs a no-op.
  virtual void SafetyStore(bool Piep, const std::string& Code);

  // --- The clock ----------------------------------------------------------
  // The local system clock by default; tests pin it.
  virtual TDatumTijd DatumTijd();
  virtual TTijdstip RekenKlok();
  // The end of a run stamped in the report's time table, once its report
  // is finished. Default: nothing stamped.
  virtual void EindTijdNoteren(TRekenrun& /*Run*/) {}

  // --- The phase driver and its report -----------------------------------
  // Writes the result section of a phase and stores its results.
  virtual void SchrijvenResultatenFase(TRekenrun& Run, int FaseNr, bool Bezweken);
  // Writes the phi-c section with the strength factor found and closes the
  // report.
  virtual void SchrijvenResultatenPhiC(TRekenrun& Run, double Veiligheid);
  // Replaces the calculation of the phase in each cycle of the phi-c
  // reduction; it must set Stabiel. False (the default): not replaced, the
  // driver calculates the phase itself.
  virtual bool PhiCStabiliteitsToets(TRekenrun& Run, int FaseNr, bool& Stabiel);
  // Whether the anchor-bulkhead check is available, and the check of a phase
  // (Fout is not looked at). Default: not available; the phase report then
  // closes the report itself.
  virtual bool AnkerschotKranzAanwezig() const { return false; }
  virtual void AnkerschotKranz(TRekenrun& Run, int FaseNr, bool& Fout);
  // The classic phase driver: every phase of every length of LengteKeuze,
  // or only FaseCulmann of the current length in an EN 1997 Culmann run.
  virtual void BerekeningKlassiek(TRekenrun& Run, bool& Fout);

  // --- Blocks of the phase report that other parts write ------------------
  // The fictitious Culmann soil data (complete output with a bent surface).
  virtual void SchrijvenCulmannGrond(TRekenrun& Run, int FaseNr);
  // The diaphragm-wall stiffness table; true when the M-kappa computation
  // failed and the phase block ends there. Default: no table, false.
  virtual bool SchrijvenDiepwandStijfheid(TRekenrun& Run, int FaseNr);
  // The deep slip circles of the phase.
  virtual void GlijcirkelsBerekenen(TRekenrun& Run, int FaseNr);

  // --- The input ------------------------------------------------------------
  // The status code of diaphragm-wall section Sectie of the input Invoer with
  // tension at the left or the right face, characteristic or design values,
  // as the input check judges it. Default: none, the sections are not judged.
  virtual std::optional<int> MKappaDoorsnede(const TInvoerRecords& Invoer, int Sectie, bool TrekLinks, bool Rekenwaarden);
};

// What saves the input in the safety store. The input lives in a library of
// its own (ormitra/invoer), which the calculation core does not link: its
// records set this to the safety store's writer as the program starts, so
// every program that has input saves it, and one without input has nothing
// to save.
inline void (*SafetyStoreSchrijver)(bool Piep, const std::string& Code) = nullptr;

// The installed services, or the defaults above.
inline TRekenDiensten& RekenDiensten() { return platform::Haak<TRekenDiensten>(); }

}  // namespace ormitra
