#pragma once
// The main window as the model sees it. The data model, the project file and
// the run read and set a few fields of the main window and call a few of its
// methods; MainForm holds those fields as plain data, and its methods call
// the main window through THoofdvensterKoppeling (the pattern of
// platform/Haak.h). Headless (tools, tests) the defaults hold and the fields
// are only data; the window program installs its implementation at start-up
// and reads the fields when it redraws.

#include <string>

#include "platform/Haak.h"
#include "platform/Reeks.h"

namespace ormitra {

// Visibility and enabled state of one menu item or tool button that the model
// switches.
struct TOpdrachtToestand {
  bool Zichtbaar = true;
  bool Ingeschakeld = true;
};

// The methods of the main window. Each body is its default: nothing to do
// without a window.
class THoofdvensterKoppeling {
 public:
  using Haakinterface = THoofdvensterKoppeling;
  static THoofdvensterKoppeling& Standaard() {
    static THoofdvensterKoppeling standaard;
    return standaard;
  }
  virtual ~THoofdvensterKoppeling() = default;

  virtual void InstellenMenuCodes() {}
  virtual void ModeAanpassen(int /*Code*/) {}  // 0 input mode, 1 output mode
  virtual void TonenDecimaalScheidingsTeken() {}
  virtual void TaalKeuze() {}
  virtual void SluitenKindvensters() {}                      // close all child windows, last first
  virtual void OpdrachtenBijwerken() {}                      // redraw the command states of MainForm
  virtual void GlijvlakInvoerVergeten() {}                   // drop the slip-circle input window
  virtual void TitelZetten(const std::string& /*Titel*/) {}  // the window caption
  // The width of the screen in pixels, for the default tree width; without a
  // screen the reference width 1920.
  virtual int SchermBreedte() { return 1920; }
  // Shows the font size of the tree in the main window's font-size box.
  virtual void TonenTreeViewFontGrootte(int /*Grootte*/) {}
};

struct THoofdvenster {
  // One flag per input group, in this order: settings, header text, wall
  // properties, surface levels, vertical loads, horizontal conditions, soil
  // properties; true marks the group as filled in.
  platform::Reeks<bool, 1, 7> MenucodesChecked{};
  std::string Databestand;           // current project file
  std::string MainformCaptionBasis;  // first part of the window caption
  std::string StartDirectory;        // current folder at start, no trailing separator
  bool BerekeningUitgevoerd = false;
  std::string FontNaamMain;

  // Output-mode commands whose state the model sets.
  TOpdrachtToestand GlijvlakkenCulmann1;                   // Culmann slip-plane plot
  TOpdrachtToestand StijfheidEIdiepwand1;                  // diaphragm-wall stiffness plot (menu)
  TOpdrachtToestand SpeedButton10;                         // diaphragm-wall stiffness plot (tool button)
  TOpdrachtToestand Glijvlakkenankerschot11{false, true};  // anchor-wall slip-plane plot

  // Methods of the window, through the installed THoofdvensterKoppeling.
  static THoofdvensterKoppeling& Venster() { return platform::Haak<THoofdvensterKoppeling>(); }
  void InstellenMenuCodes() { Venster().InstellenMenuCodes(); }
  void ModeAanpassen(int code) { Venster().ModeAanpassen(code); }
  void TonenDecimaalScheidingsTeken() { Venster().TonenDecimaalScheidingsTeken(); }
  void TaalKeuze() { Venster().TaalKeuze(); }
  void SluitenKindvensters() { Venster().SluitenKindvensters(); }
  void OpdrachtenBijwerken() { Venster().OpdrachtenBijwerken(); }
  void GlijvlakInvoerVergeten() { Venster().GlijvlakInvoerVergeten(); }
  void TitelZetten(const std::string& titel) { Venster().TitelZetten(titel); }
  int SchermBreedte() { return Venster().SchermBreedte(); }
  void TonenTreeViewFontGrootte(int grootte) { Venster().TonenTreeViewFontGrootte(grootte); }
};

// The one main window of the program.
inline THoofdvenster MainForm;

}  // namespace ormitra
