#pragma once
// The main window's commands that reach outside the program (calculator,
// system information, mail, home page), the version-check commands, the
// information windows and the answer to the end of the desktop session.

#include <string>

namespace ormitra {

class TMainForm;

void Windowscalculator1Click();
void Systeeminfo1Click();
void VerbindingmetInterner1Click();
void Homepage1Click();
// Opens a help page where the user reads web pages: the built-in browser
// when that is the tool bar's choice, else the desktop's; an outside test's
// recorder takes it instead. The program's environment (common::TOmgeving)
// answers the help service with it.
bool HelpPaginaOpenen(const std::string& Pad);
// The end-of-session question 177: true when the session may end.
bool EindeSessieToegestaan();

// The browser choice (built-in or the desktop's) as the side panel and the
// tool bar show it; reading it takes the stored one.
void TonenBrowserKeuze(TMainForm* Venster);
void LezenBrowserKeuze(TMainForm* Venster);

// Connects these commands to the main window's menu and enables them.
void KoppelenStartOpdrachten(TMainForm* Venster);

}  // namespace ormitra
