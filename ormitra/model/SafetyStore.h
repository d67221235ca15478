#pragma once
// The safety store: after an unexpected error, or when the system ends the
// program (SIGTERM, SIGHUP), the whole input is saved to "SafetyStore.ormjob"
// and the settings record it with the project it belongs to, so that the next
// start reads the input back under that project's name.

#include <string>
#include <string_view>

namespace ormitra {

inline constexpr std::string_view SafetyStoreNaam = "SafetyStore.ormjob";

// A safety store has saved the input and waits to be read back.
inline bool OpslagBijFoutGebeurd = false;
// Site code of the latest safety store ("SIGTERM" and "SIGHUP" for the end
// signals).
inline std::string OpslagBijFoutCode;
// The project file whose input the safety store read back (empty for a
// project never saved).
inline std::string OpslagBijFoutProject;

// The full name of the safety file: in StandaardDirectory, or when that is
// empty in the main window's start folder; when that folder cannot be
// written, in StandaardDataMap (made when missing).
std::string SafetyStoreBestandsnaam();

// Saves the input to the safety file. Piep switches the beep, the flag and
// the notice on. A call made while a safety store runs returns at once; the
// routine never raises. The flag and the notice follow only a complete write.
void OpslaanSafetyStore(bool Piep, const std::string& Code);

// At start-up, after the new-problem reset: when the settings record a safety
// store, reads the safety file back, tells the user why it was made and which
// project it belongs to (OpslagBijFoutProject), and clears the record. True
// when the input was read back.
bool HerstellenSafetyStore();

}  // namespace ormitra
