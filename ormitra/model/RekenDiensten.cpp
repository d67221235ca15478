/*
 * Gives the run's services their behaviour while no implementation is installed. The clock methods
 * read the system time, the report methods write nothing, and the safety store passes its call on
 * to SafetyStoreSchrijver. Only the anchor-bulkhead check and the phase driver throw, through
 * Ontbreekt, so that a run cannot go on without them.
 */
#include "ormitra/model/RekenDiensten.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {
// A service whose absence would give wrong numbers: the program failed to
// install the run.
[[noreturn]] void Ontbreekt(const char* dienst) {
  throw std::logic_error(std::string(dienst) + " is not installed");
}
}  // namespace

TRekenDiensten& TRekenDiensten::Standaard() {
  // Built on the first call and kept until the program ends, so the reference stays valid.
  static TRekenDiensten standaard;
  return standaard;
}

void TRekenDiensten::SafetyStore(bool Piep, const std::string& Code) {
  if (SafetyStoreSchrijver != nullptr) SafetyStoreSchrijver(Piep, Code);
}

TDatumTijd TRekenDiensten::DatumTijd() {
  const std::time_t nu = std::time(nullptr);
  std::tm lokaal{};
  localtime_r(&nu, &lokaal);
  // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1. Its
  // weekday already starts at 0 for Sunday.
  return {lokaal.tm_year + 1900, lokaal.tm_mon + 1, lokaal.tm_mday, lokaal.tm_wday, lokaal.tm_hour, lokaal.tm_min};
}

TTijdstip TRekenDiensten::RekenKlok() {
  const auto nu = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(nu);
  std::tm lokaal{};
  localtime_r(&t, &lokaal);
  // Taken from the same clock reading as the seconds, so both belong to one moment; 1700000000123
  // ms since the epoch leaves 123.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(nu.time_since_epoch()).count() % 1000;
  return {lokaal.tm_hour, lokaal.tm_min, lokaal.tm_sec, static_cast<int>(ms)};
}

// Without a report the phases are only calculated.
void TRekenDiensten::SchrijvenResultatenFase(TRekenrun&, int, bool) {}
void TRekenDiensten::SchrijvenResultatenPhiC(TRekenrun&, double) {}
// Stabiel is left untouched, so it means nothing after false.
bool TRekenDiensten::PhiCStabiliteitsToets(TRekenrun&, int, bool&) { return false; }
void TRekenDiensten::AnkerschotKranz(TRekenrun&, int, bool&) { Ontbreekt("the anchor-bulkhead check"); }
void TRekenDiensten::BerekeningKlassiek(TRekenrun&, bool&) { Ontbreekt("the phase driver"); }

void TRekenDiensten::SchrijvenCulmannGrond(TRekenrun&, int) {}
bool TRekenDiensten::SchrijvenDiepwandStijfheid(TRekenrun&, int) { return false; }
void TRekenDiensten::GlijcirkelsBerekenen(TRekenrun&, int) {}


std::optional<int> TRekenDiensten::MKappaDoorsnede(const TInvoerRecords&, int, bool, bool) { return std::nullopt; }

}  // namespace ormitra
