#pragma once
// The program's message dialog as a Qt window: a standard message box for a
// text, a kind and a set of buttons, given the program's look (title and
// button captions in the user's language, colours per kind, a scaled serif
// font). Returns the modal result of the pressed button, 0 when none was
// pressed or the dialog failed.

#include <functional>
#include <string>

#include "platform/Koppeling.h"
#include "platform/qt/Dialogen.h"

class QMessageBox;
class QWidget;

namespace platform::qt {

// The scale factor of fonts of dialogs, as TDialogen gives it.
inline double SchaalFactor() { return Haak<TDialogen>().SchaalFactor(); }

struct Kleur {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Kleur&, const Kleur&) = default;
};

// The look of one message, worked out from kind and buttons alone.
struct MeldingOpmaak {
  std::string Titel;
  bool KnoppenVertalen = true;  // Yes, No, OK and Cancel get the user's captions
  Kleur Tekst;
  bool Vet = false;
  // The background: an own colour, the system colour of tooltips or of
  // button faces, or the system's window colours (the text's colour
  // included, in place of Tekst).
  enum class Achtergrond { Eigen,
                           Tooltip,
                           Knopvlak,
                           Venster } AchtergrondSoort = Achtergrond::Eigen;
  Kleur AchtergrondKleur;
  int PuntGrootte = 11;
};
MeldingOpmaak BepalenMeldingOpmaak(MeldingSoort soort, Knoppen knoppen, const MeldingTeksten& teksten,
                                   double schaal);

// The caption of a button by its identity (empty: the toolkit's own caption).
// Captions follow the button, never its position, so a lone Cancel button
// still reads "Cancel" and returns Cancel.
std::string KnopBijschrift(Knop knop, const MeldingTeksten& teksten);

// Builds the dialog (the caller owns it); each button carries the object name
// of its identity ("Ja", "Nee", "OK", "Annuleren", ...).
QMessageBox* MakenMeldingDialoog(const std::string& tekst, MeldingSoort soort, Knoppen knoppen,
                                 QWidget* ouder = nullptr);
// The modal result of the button that closed the dialog; 0 for none.
int ResultaatVanDialoog(const QMessageBox& dialoog);
// Builds, shows modally and returns the result; never raises.
int TonenMeldingDialoog(const std::string& tekst, MeldingSoort soort, Knoppen knoppen);

}  // namespace platform::qt
