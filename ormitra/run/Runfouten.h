#pragma once
// The errors that end a run and come from the input or the disk rather than
// from the program, told to the user in a sentence of their own.

#include <exception>
#include <string>

#include "platform/Rekenfout.h"

namespace ormitra {

struct TRekenrun;

// The sentence that tells the user of an arithmetic error that stopped Run
// in the phase it reports (none, or 0: before the first phase).
std::string RekenfoutMelding(const platform::RekenFout& Fout, TRekenrun* Run);

// Tells the user of an error that came from the input or the disk rather
// than from the program: an arithmetic error (with the phase computed) or a
// report that could not be written (the report Rapport, the reason, the
// earlier report kept). It stores nothing: a run keeps the input of an
// arithmetic error in the safety store itself. False, and nothing told, for
// any other error. Run is the run that computed (none: the error came before
// a run).
bool MeldenInvoerOfBestandsfout(const std::exception& Fout, const std::string& Rapport, TRekenrun* Run = nullptr);

}  // namespace ormitra
