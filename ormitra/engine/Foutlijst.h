#pragma once
// The error list: numbered lines about the input, added by the input check
// and the Culmann analyses. The list (a window in the program, a list in
// memory headless) is opened by its first line and numbers its lines until it
// is closed.

#include <string>
#include <vector>

namespace ormitra {

struct TFoutlijst {
  // The number of the last line added; 0 when a list is opened.
  int Aantal = 0;
  // The list is open; the window's close handler closes it.
  bool Open = false;
  // The lines of the open list, as shown ("n: text").
  std::vector<std::string> Meldingen;
};

// The window of the program (Gebruiker().FoutlijstMaken and FoutlijstRegel)
// is created when a list opens, and given every line.

// Adds Melding to Lijst as the next numbered line: the number, ": " and the
// text.
void ToevoegenFoutmelding(TFoutlijst& Lijst, const std::string& Melding);
// The list is closed: the next line opens a new one, numbered from 1.
void SluitenFoutlijst(TFoutlijst& Lijst);

}  // namespace ormitra
