#pragma once
// The results file of a run as the engine sees it: a sink that takes whole
// lines, the flag that tells the report is finished, and the closing step.
// The run backs the sink with the real report file; tests use the memory sink.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ormitra/engine/RapportStaat.h"


namespace ormitra {

struct TRekenrun;

// An appendable report: every call adds one line (the line end is the sink's).
class TUitvoerBestand {
 public:
  virtual ~TUitvoerBestand() = default;
  virtual void SchrijvenRegel(std::string_view regel) = 0;
  virtual void Sluiten() = 0;
  // The report of Run is finished and closed: the run notes its end
  // (SluitenEnTonenUitvoer tells it, before the report is shown). Nothing by
  // default.
  virtual void Afgerond(TRekenrun& /*Run*/) {}
};

// Keeps the lines in memory; for tests and tools.
class TGeheugenUitvoer : public TUitvoerBestand {
 public:
  std::vector<std::string> regels;
  bool gesloten = false;
  void SchrijvenRegel(std::string_view regel) override { regels.emplace_back(regel); }
  void Sluiten() override { gesloten = true; }
};

// Adds one line to the run's report unless it is finished, none is open or
// the report is held back.
void SchrijvenUitvoerRegel(TRekenrun& Run, std::string_view regel);
// The lines of a run's report, for a writer that writes many of them.
struct TRapportRegels {
  TRekenrun& Run;
  void operator()(std::string_view regel) const { SchrijvenUitvoerRegel(Run, regel); }
};

// Finishes the report: closes the file, tells its owner it is finished
// (the run stamps its end time), shows it and marks it finished.
void SluitenEnTonenUitvoer(TRekenrun& Run);

// Whether the wall length being computed is the run's last: one length, or
// the last of a series. A report writer that would finish the report at an
// earlier length of a series leaves it open for the lengths still to come.
bool LaatsteLengte(TRekenrun& Run);

// The wall length being computed as a block of the report heads it, by
// FormaterenGetal with Soort and Breedte (three decimals). In the exponent
// format the mantissa takes, where Soort gives too few, the digits that show
// every length of a series to its millimetre, the same for all its blocks:
// 20.5 and 21.0 m must not both read 2.1E+01.
std::string WandlengteTekst(TRekenrun& Run, int Soort, int Breedte);

// Pieces of the engine's own report blocks: the formatting run of a line in
// Courier New, and message n in the user's language as report text.
std::string CourierRun(int Grootte, bool Vet, std::uint32_t Kleur);
std::string RapportTekst(int n);

}  // namespace ormitra
