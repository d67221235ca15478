#pragma once
// The pieces the result plot windows share: tool buttons, the head line of
// a plot (bold title, zoom text, copy, print, enlarge and reduce), the
// coloured notice lines below it, the choices of factors, combination and
// length, the phase tabs and the help and close buttons.

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string_view>

#include "ormitra/vensters/VensterVoorwaarts.h"

class QBoxLayout;
class QScrollArea;

namespace ormitra {

// A flat tool button with the theme's icon of that name, or its text where
// the theme has none; the hint is also its accessible name.
QToolButton* GereedschapKnop(QWidget* Ouder, const char* Naam, const char* Icoon, const QString& Tekst,
                             const QString& Hint);

namespace plots {

class TXYPlot;

// Where a result window keeps the wall length it shows (its own, never the
// input's), what it draws anew after a choice and whose choice of factors
// the other result windows follow.
struct TKeuzeKoppeling {
  std::string_view Venster;
  double* Lengte;
  int* Nummer;
  bool* AndereLengte;
  std::function<void()> Hertekenen;
};

// The choices below the result plots, made and wired once for the force,
// pressure and stiffness windows, which hold them as a base under the names
// they share: the wall length of a series (Panel4), results with or without
// factors (Panel5) and the combination of design approach 1 (RadioGroup1).
// The combination is a choice among factored results only, so its buttons
// are enabled with factors alone; every choice draws the window anew, and a
// change of factors, once the window is open, is followed by the others.
class TKeuzeStrook {
 public:
  QWidget *Panel4, *Panel5;
  QLabel* Label5;
  QLineEdit* Edit1;
  QToolButton *SpinButton1Up, *SpinButton1Down;
  QRadioButton *RadioButton1, *RadioButton2;
  QGroupBox* RadioGroup1;
  // The third combination (A2 + M1 + R4) is offered where the run made it:
  // design approach 1 with a prestressed anchor.
  QRadioButton *Combinatie1, *Combinatie2, *Combinatie3;
  // The window is still being opened: its first drawing is its own.
  bool Geopend = true;

  // Whether curves are fetched without partial factors now.
  bool ZonderFactoren() const;
  // The memo lines of the choice: the combination (approach 1 with
  // factors), with or without factors, and the length shown.
  QStringList KeuzeRegels() const;
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioGroup1Click();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  // The command "Factoren" of the other result windows: 1 with, 0 without.
  void FactorOpdracht(int MetFactoren);

 protected:
  // Makes the choices in Venster, wires them and shows those the run
  // allows: the first length of a series, without factors, combination 1.
  void MakenKeuzeStrook(QWidget* Venster, TKeuzeKoppeling Koppeling);
  // The first drawing, at the end of the window's opening.
  void OpenenKeuzeStrook();

 private:
  void LengteStappen(bool Omhoog);
  TKeuzeKoppeling koppeling_{};
};

// The phase tabs of a result plot: one per phase of the run.
void VullenFaseTabs(TTabSet* Tabs);
// The index of the phase a result plot's tabs show, the first when none is
// chosen yet.
int GekozenFaseTab(TTabSet* Tabs);

// The head line of a plot, added to In: the title in bold, a stretch, the
// zoom text and the four buttons (copy, print, enlarge, reduce; reduce
// disabled at first). Namen: title, zoom text, then the four buttons.
// Tussenruimte (pixels) parts copy and print from the zoom buttons.
struct TPlotKop {
  QLabel *Titel, *ZoomLabel;
  QToolButton *Kopieren, *Printen, *Vergroten, *Verkleinen;
};
TPlotKop MakenPlotKop(QWidget* Ouder, QBoxLayout* In, int TitelTekst, const std::array<const char*, 6>& Namen,
                      int Tussenruimte = 0);

// The notice lines below a result plot, stacked in a column added to In:
// red, green, and a second red one hidden at first.
std::array<QLabel*, 3> MakenMeldingen(QWidget* Ouder, QBoxLayout* In, const std::array<const char*, 3>& Namen);

// Help (text HulpTekst) above Close, stacked in a column added to In.
struct THulpSluiten {
  QPushButton *Hulp, *Sluiten;
};
THulpSluiten MakenHulpSluiten(QWidget* Ouder, QBoxLayout* In, int HulpTekst);

// A result plot in a scroll box that it fills, with no scroll bars until it
// is zoomed: the box ScrollNaam in Ouder, the plot PlotNaam with the plots'
// hint and a minimum size; both take Toegankelijk as accessible name.
struct TPlotScroll {
  QScrollArea* Scroll;
  TXYPlot* Plot;
};
TPlotScroll MakenPlotScroll(QWidget* Ouder, const char* ScrollNaam, const char* PlotNaam, const QString& Toegankelijk,
                            QSize Minimum = QSize(200, 200));

}  // namespace plots
}  // namespace ormitra
