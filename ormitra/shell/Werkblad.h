#pragma once
// The picture behind the child windows of the main window: one of two
// built-in paintings (by the parity of the hour), a picture file of the
// user's choice, the program's own picture, the desktop wallpaper, or none.
// The choice lies in the settings below "WeergaveWerkblad".

#include <QImage>
#include <QString>
#include <QTime>
#include <QUrl>
#include <functional>
#include <string>

class QMdiArea;

namespace ormitra {

// The marker that names the built-in paintings.
inline constexpr const char* DefaultAchtergrond = "DefaultAchtergrond";

// The state of the work-area picture (fields of the main window).
struct TWerkbladToestand {
  std::string NaamWerkbladAchtergrond;  // picture file, "DefaultAchtergrond" or ""
  std::string DirectoryWerkblad;        // folder of the user's pictures
  int KeuzePlaatjeAchtergrond = 0;      // 0 none yet, 1/2 a built-in painting, 3 another file
  QImage Beeld;                         // what the work area shows; null for nothing
};
inline TWerkbladToestand Werkbladstand;

// The folder the paintings lie in: the program's folder unless set.
inline QString WerkbladProgrammaMap;

// The hour of the painting: odd shows "Weidebeeld.BMP", even "Weidebeeld2.BMP".
int HuidigUur();
// The full name of built-in painting 1 or 2 for an hour, and its number.
QString BepalenStandaardSchilderij(int Uur, int& Keuze);
// The program's own picture (the one held inside the program).
QImage ProgrammaAfbeelding();
// A picture file read for showing only; null when it cannot be read.
QImage LadenAfbeelding(const QString& Naam);

// Shows the state's picture stretched over the work area (or none) and keeps
// it stretched when the area changes size; a right-click on the work area
// opens the painter page while a built-in painting is shown.
void TonenWerkbladAchtergrond(QMdiArea* Werkblad);
// Start-up: reads the choice and loads the picture. Nothing while the
// program is closing.
void InlezenWerkbladAchtergrond(QMdiArea* Werkblad, bool AfsluitenProgramma);
// The right mouse button on the work area.
void WerkbladRechtsKlik();
// The desktop wallpaper into the work area: a copy in the downloads folder
// is loaded and removed again; 2565 when there is no wallpaper, 2563 when
// the copy failed, 2564 when the copy cannot be found.
void LadenWindowsAchtergrond(QMdiArea* Werkblad);
// The folder for scratch copies: downloads, else documents, else the
// program's local data folder.
QString BepalenKopieMap();

}  // namespace ormitra
