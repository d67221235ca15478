#pragma once
// The help service: a help button, F1 or a help label opens the page of its
// context number, "<help folder>/<language>/<context>.html", in the
// desktop's browser. Where no such page exists the user is told so once per
// request, with an information message, instead of nothing happening; where
// the page exists but the desktop has no browser, the built-in browser is
// offered.

#include <string>

#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The folder holding one subfolder of pages per language. Empty: the "help"
// folder of the program's data beside the installed program, or the pages in
// the source tree for a program run from the build folder.
inline std::string HelpMap;

// The subfolder of the current language: "nl", "en" (the third language
// reads the English pages).
std::string HelpTaalMap();

// The page of context Context in the current language (context 0: the help
// index); empty when it does not exist.
std::string HelpPagina(int Context);

// Opens the page of Context, or tells the user that there is none (text
// 5160 followed by the context number). True when a page was opened. The
// page goes to common::TOmgeving's opener (the program's own browser choice,
// a test's recorder), else to the desktop's browser; where no browser could
// show it, the built-in one is offered (AanbiedenIngebouwdeBrowser).
bool TonenHelp(int Context);

// The page exists but no web browser could show it: question 6748 names the
// page and offers the program's built-in browser; on Yes the page shows
// there (common::TOmgeving's HulpPaginaIngebouwd, else the common help
// window). True when it was shown.
bool AanbiedenIngebouwdeBrowser(const std::string& Pagina);

// The key hint of the grids ("Copy (Ctrl-C); ..."): a label in Ouder, named
// Naam, whose text is a link to help topic 4022.
QLabel* ToetsenHelpLabel(QWidget* Ouder, const char* Naam);

}  // namespace ormitra
