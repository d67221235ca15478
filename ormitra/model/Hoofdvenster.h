#pragma once
// The main window as the model sees it. The data model, the project file and
// the run read and set a few fields of the main window and call a few of its
// methods; this record holds those fields as plain data and the methods as
// callbacks. Headless (tools, tests) the callbacks are empty and the fields
// are only data; the window program fills the callbacks at start-up and reads
// the fields when it redraws.

#include <functional>
#include <string>

#include "platform/Reeks.h"

namespace ormitra {

// Visibility and enabled state of one menu item or tool button that the model
// switches.
struct TOpdrachtToestand {
  bool Zichtbaar = true;
  bool Ingeschakeld = true;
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
  TOpdrachtToestand GlijvlakkenCulmann1;   // Culmann slip-plane plot
  TOpdrachtToestand StijfheidEIdiepwand1;  // diaphragm-wall stiffness plot (menu)
  TOpdrachtToestand SpeedButton10;         // diaphragm-wall stiffness plot (tool button)
  TOpdrachtToestand Glijvlakkenankerschot11{false, true};  // anchor-wall slip-plane plot

  // Methods of the window; empty headless.
  std::function<void()> InstellenMenuCodesHaak;
  std::function<void(int)> ModeAanpassenHaak;  // 0 input mode, 1 output mode
  std::function<void()> TonenDecimaalScheidingsTekenHaak;
  std::function<void()> TaalKeuzeHaak;
  std::function<void()> SluitenKindvenstersHaak;        // close all child windows, last first
  std::function<void()> OpdrachtenBijwerkenHaak;        // redraw the command states above
  std::function<void()> GlijvlakInvoerVergetenHaak;     // drop the slip-circle input window

  void InstellenMenuCodes() { Roepen(InstellenMenuCodesHaak); }
  void ModeAanpassen(int code) {
    if (ModeAanpassenHaak) ModeAanpassenHaak(code);
  }
  void TonenDecimaalScheidingsTeken() { Roepen(TonenDecimaalScheidingsTekenHaak); }
  void TaalKeuze() { Roepen(TaalKeuzeHaak); }
  void SluitenKindvensters() { Roepen(SluitenKindvenstersHaak); }
  void OpdrachtenBijwerken() { Roepen(OpdrachtenBijwerkenHaak); }
  void GlijvlakInvoerVergeten() { Roepen(GlijvlakInvoerVergetenHaak); }

 private:
  static void Roepen(const std::function<void()>& f) {
    if (f) f();
  }
};

// The one main window of the program.
inline THoofdvenster MainForm;

}  // namespace ormitra
