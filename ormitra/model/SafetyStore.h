#pragma once
// The safety store: after an unexpected error, or when the system ends the
// program (SIGTERM, SIGHUP, SIGINT), the whole input is saved to a file of
// this program's own ("SafetyStore-<process number>.ormjob") and the settings
// record it, under the process number, with the project it belongs to, so
// that a next start reads the input back under that project's name. Two
// programs ended together keep two copies, read back by two starts.

#include <string>
#include <string_view>

namespace ormitra {

// The one safety file of earlier versions, whose record on the SafetyStore
// key itself is still read back.
inline constexpr std::string_view SafetyStoreNaam = "SafetyStore.ormjob";

// A safety store has saved the input and waits to be read back.
inline bool OpslagBijFoutGebeurd = false;
// Site code of the latest safety store ("SIGTERM", "SIGHUP" and "SIGINT"
// for the end signals).
inline std::string OpslagBijFoutCode;
// The project file whose input the safety store read back (empty for a
// project never saved).
inline std::string OpslagBijFoutProject;

// The full name of this program's safety file: in StandaardDirectory, or
// when that is empty in the main window's start folder; when that folder
// cannot be written, in StandaardDataMap (made when missing).
std::string SafetyStoreBestandsnaam();
// Its name without the folder: one of this program's own, so that two
// programs working in one folder do not write over each other's copy.
std::string SafetyStoreEigenNaam();

// Saves the input to the safety file. Piep switches the beep, the flag and
// the notice on. A call made while a safety store runs returns at once; the
// routine never raises. The flag and the notice follow only a complete write.
void OpslaanSafetyStore(bool Piep, const std::string& Code);

// At start-up, after the new-problem reset: when the settings record safety
// stores, reads the first that can be read back, tells the user why it was
// made, which project it belongs to (OpslagBijFoutProject) and how many more
// wait for the next starts, and clears its record. True when input was read
// back.
bool HerstellenSafetyStore();

}  // namespace ormitra
