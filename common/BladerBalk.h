#pragma once
// The bar over a window that browses pages, the same in both programs: Back
// and Forward arrows that walk the browser's history, any further buttons
// of the window after them, and the window's Close button at the right end.
// Back and Forward draw arrows, whatever icon theme the desktop has. The
// buttons are made in the order they stand, so Tab walks them so.

#include <QString>
#include <initializer_list>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QWidget;

namespace common {

struct TBladerBalk {
  QHBoxLayout* Balk = nullptr;
  QToolButton* Terug = nullptr;
  QToolButton* Vooruit = nullptr;
  // The tool buttons named in Meer, in that order.
  std::vector<QToolButton*> Meer;
  QPushButton* Sluiten = nullptr;
};

// The bar in Venster for Browser: Back (TerugNaam, left arrow) and Forward
// (VooruitNaam, right arrow), then a tool button for each name of Meer, and
// at the right end the push button SluitenNaam captioned SluitenTekst. What
// the further buttons and Close do is the window's; the caller puts Balk in
// its layout.
TBladerBalk MaakBladerBalk(QWidget* Venster, QTextBrowser* Browser, const char* TerugNaam, const char* VooruitNaam,
                           std::initializer_list<const char*> Meer, const char* SluitenNaam,
                           const QString& SluitenTekst);

}  // namespace common
