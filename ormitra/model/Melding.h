#pragma once
// The program's one message dialog, as every core routine calls it: the text,
// its kind and the buttons, returning the modal result of the button pressed
// (1 OK, 2 Cancel, 6 Yes, 7 No; 0 when none). The core only forwards to the
// installed platform hook; the window program gives the dialog its look.

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"

namespace ormitra {

int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen);

// The class name an error dialog shows for a caught exception.
using platform::UitzonderingKlasseNaam;

// The text every exception handler shows in its error dialog: the class
// name, the "error raised, with message" text, the error's own message and
// the handler's place in parentheses, e.g. "(40)" (or nothing).
std::string FoutmeldingTekst(const std::string& Klasse, const std::exception& e, std::string_view Plaats = {});
std::string FoutmeldingTekst(const std::exception& e, std::string_view Plaats = {});

// Message n in the current language with %1, %2, ... replaced by the
// arguments in turn.
std::string TekstMet(int n, std::initializer_list<std::string_view> Argumenten);

}  // namespace ormitra
