#pragma once
// The windows the soil layer window opens, registered in the window
// directory by one call of the shell.

class QLabel;
class QWidget;

namespace ormitra {

// The layers of a side in phase p, counted from the count at rest (rows
// 0..n: n + 1 layers), so the number is right whether or not the soil
// window has raised the counts.
int LagenInFase(bool Links, int p);

// The key hint of the grids ("Copy (Ctrl-C); ..."), a link to help topic 4022.
QLabel* ToetsenHelpLabel(QWidget* Ouder, const char* Naam);

void RegistrerenGrondSubvensters();

}  // namespace ormitra
