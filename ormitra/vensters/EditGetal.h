#pragma once
// A number in an edit field, kept as the grid cells keep theirs: an edit
// filled with a number gives that number back unchanged while its text is
// the text it was filled with, so opening a window and pressing OK never
// rounds a value to the shown decimals. Only a typed text is read.

#include <optional>
#include <string>

#include "ormitra/model/Invoerbereiken.h"

class QLineEdit;
class QString;
class QWidget;

namespace ormitra {

// Fills Edit with Tekst for Waarde, without running its change handlers, and
// guards it as a number field (BewakenGetalEdit, any finite number) unless
// it is guarded already.
void VulEdit(QLineEdit* Edit, double Waarde, const std::string& Tekst);
// Guards a number field: when the user leaves it or presses Enter with a
// text that is no number, beyond a double or outside the range of G, the
// text it held before comes back (its change handlers run, so the window
// stores the earlier value again), with a beep and a message naming the
// field by its accessible name (or its label). The text it holds now is the
// earlier value until the user enters it.
void BewakenGetalEdit(QLineEdit* Edit, TGrootheid G);
// Judges a text of a guarded number field that is no number (letters,
// nothing, beyond a double) as leaving the field does (see BewakenGetalEdit);
// false when it refused it, the earlier text back and the message shown. A
// field without a guard, unchanged or holding a number passes.
bool BeoordelenGetalEdit(QLineEdit* Edit);
// A number field's name as the user reads it in a message: its accessible
// name, else the text of the label that names it, else its tooltip, without
// the colon a label ends with (the messages put their own).
QString VeldNaam(const QWidget* Veld);
// The filled number while the text is unchanged, else the text read by
// TekstNaarGetal (invalid: 0).
double LeesEdit(const QLineEdit* Edit);
// The number Edit holds, read as LeesEdit reads it, or nothing while its
// text is no number (letters, blanks, "1e" on the way to "1e3", 1e400): a
// window that follows the typing keeps its last good value then, and the
// guard of the field judges the text when the user leaves it.
std::optional<double> GetypteEdit(const QLineEdit* Edit);
// Drops from Edit's text the characters a number cannot hold
// (VerwijderenOngeldigeTekens), without running its change handlers; true
// when something was dropped.
bool SchonenEdit(QLineEdit* Edit);
// Cleans Edit (SchonenEdit) on every change of its text, inside the guard of
// a handler, so that a typed or pasted character a number cannot hold never
// stays.
void SchonenBijTypen(QLineEdit* Edit);
// Widens Edit (never narrows it) until Tekens characters of a number show in
// full inside its frame: a filled text is padded to its width, and a field too
// narrow for it shows the end and cuts off the leading digits.
void BreedteVoorGetal(QLineEdit* Edit, int Tekens);

}  // namespace ormitra
