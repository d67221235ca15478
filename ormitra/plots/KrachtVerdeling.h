#pragma once
// The force-distribution window of the results: bending moment, shear force
// and displacement of one construction phase along the wall, side by side,
// each with its phase tabs, copy, print, enlarge and reduce buttons and a
// memo with the extremes. The strip at the bottom chooses results with or
// without partial factors, the combination of design approach 1, the wall
// length of a series and whether the horizontal scale spans all phases.
//
// The mechanics shared with the other result plots (tabs that keep each
// other in step, the lengths of a series, axis ranges, zoom, memos that
// scroll together, printing, copying) live here and are reused by them
// through the helpers below; the choices below the plots are the shared
// block TKeuzeStrook (Gereedschap.h).

#include <QPointer>
#include <QStringList>
#include <array>
#include <string_view>

#include "ormitra/plots/Gereedschap.h"
#include "ormitra/vensterkern/ResultaatKrommen.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QScrollArea;

namespace ormitra::plots {

class TXYPlot;
class TVelstoSturingPrintPlot1;

// A value above 0 up to the next whole number, any other value down.
double AfrondenNaarBuiten(double Waarde);

// True when a section of the run's wall is not 1 m wide: single piles then
// give forces and pressures per metre of pile, not per metre run of wall.
bool BreedteNietEen();

struct TExtremen {
  double Grootste = -1e50, Kleinste = 1e50;  // plotted value over points 0..n-1
  double GrootsteY = -1e50, KleinsteY = 1e50;
  double GrootsteKnoop = -1e50, KleinsteKnoop = 1e50;  // over the wall nodes 1..n-1
};
// The extremes of row Fase, n points, of the plotted value -X.
TExtremen BepalenExtremen(const TResultaatKrommen& Krommen, int Fase, int n);

// The wall length a result plot shows (Lengte, its number Nummer in the
// series) is the plot's own: the results are looked up by its number, and a
// view never writes the input (the project would change, unannounced, by
// looking through the lengths). At the start it is the first of a series,
// written in Veld with Paneel shown, or else the wall's one length with
// Paneel hidden.
void BeginnenLengte(double& Lengte, int& Nummer, QWidget* Paneel, QLineEdit* Veld);
// One step up or down the series, written in Veld; Ander records that the
// shown length is no longer the first.
void StappenLengte(bool Omhoog, double& Lengte, int& Nummer, bool& Ander, QLineEdit* Veld);

// A flat tool button of the plot windows with its icon and hint.
QToolButton* PlotKnop(QWidget* ouder, const char* naam, const char* icoon, int hint);

// When every phase was calculated with partial factors, the result windows
// show the same factor choice: the others open get MetFactoren through
// their command "Factoren" (1 with, 0 without).
void VolgenFactorKeuze(std::string_view Zelf, bool MetFactoren);
// A result window that shows phase Index + 1 makes the geometry plot show it
// too, and with AndereResultaten the other result windows open (forces,
// pressures, stiffness), each where it has a tab at that index.
void VolgenFaseKeuze(std::string_view Zelf, int Index, bool AndereResultaten = true);
// What such a command does to a window's two buttons; false when they
// already show the choice (so windows that follow each other stop).
bool ZettenFactorKeuze(QRadioButton* Met, QRadioButton* Zonder, bool MetFactoren);

class TVelstoPlotKrachtsVerdeling1 : public TInvoerVenster, public TKeuzeStrook {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoPlotKrachtsVerdeling1;
  explicit TVelstoPlotKrachtsVerdeling1(QWidget* ouder = nullptr);
  ~TVelstoPlotKrachtsVerdeling1() override;

  struct TKolom {
    QLabel* Titel;
    QLabel* ZoomLabel;
    QToolButton *Kopieren, *Printen, *Vergroten, *Verkleinen;
    QScrollArea* Scroll;
    TXYPlot* Plot;
    TTabSet* Tabs;
    QPlainTextEdit* Memo;
  };
  std::array<TKolom, 3> Kolom{};
  std::array<int, 3> BouwfaseNrPlot{1, 1, 1};
  std::array<double, 3> ZoomFactor{1, 1, 1};
  double PlotLengte = 0;
  int PlotLengteNummer = 1;
  bool AndereLengte = false, Afsluiten = false, SchalenOverAlleFasen = false;
  int PrintType = 1;
  bool PrintenVelstoPlotKrachtsVerdeling1 = false;

  QLabel *Label4, *Label6, *Label8;
  QCheckBox* CheckBox3;
  QPushButton *BitBtn1, *BitBtn2;
  QPointer<TVelstoSturingPrintPlot1> VelstoSturingPrintPlot1;

  // The handlers, as the user and the other windows call them.
  void TabClick(int k);  // k = 0 moment, 1 shear force, 2 displacement
  void RedrawAll();
  void CheckBox3Click();
  void Vergroten(int k);
  void Verkleinen(int k);
  void Kopieren(int k);
  void Printen(int k);
  void TonenWaarschuwingBouwfase(int Fase);
  // The memo lines of column k as shown.
  QStringList MemoRegels(int k) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void InitialiserenPlots();
  void TekenenPlot(int k, int Fase);
  void ZoomToepassen(int k);
  bool klaar_ = false;
};

TVelstoPlotKrachtsVerdeling1* OpenenKrachtVerdeling();
// Registers the window's opener in the window directory.
void RegistrerenKrachtVerdeling();

}  // namespace ormitra::plots
