#pragma once
// The icons of the toolbars and the programs. A command's icon is looked up
// by its freedesktop name in the desktop's icon theme, so the program looks
// like the rest of the desktop; a theme without the name, or no theme at
// all, gets the copy compiled into the program (resources/iconen: the
// theme's pictures with their licence, and our own for the plot commands).

#include <QIcon>
#include <QString>

namespace platform::qt {

// Where the desktop names no icon theme (a bare X server, the offscreen
// platform of the tests), the installed Adwaita theme is taken.
void InstellenIcoonThema();

// The icon of that freedesktop name: from the theme, else our own copy;
// a null icon when neither has it.
QIcon ThemaIcoon(const QString& naam);
// Only the copy compiled into the program.
QIcon EigenIcoon(const QString& naam);

// The application icon of a program ("ormitra", "tarvelo"), set for every
// window of the program.
QIcon ProgrammaIcoon(const QString& programma);
void InstellenProgrammaIcoon(const QString& programma);

}  // namespace platform::qt
