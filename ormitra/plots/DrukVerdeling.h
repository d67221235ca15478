#pragma once
// The pressure-distribution window of the results: for one construction
// phase the total pressure (soil plus water) and the water pressure on both
// faces of the wall, the left face drawn to the left of the wall line, on
// request the total differential pressure, a legend, a memo of the extremes
// and a red notice when the passive soil wedge of some phase does not hold.
// Tabs, zoom and printing work as in the force-distribution window, whose
// helpers it shares; the factor, combination and length choices are the
// result plots' shared block (TKeuzeStrook).

#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <array>
#include <vector>

#include "ormitra/plots/Gereedschap.h"
#include "ormitra/vensterkern/ResultaatKrommen.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QScrollArea;

namespace ormitra::plots {

class TXYPlot;
class TVelstoSturingPrintPlot1;

// The plotted curves of one phase and the memo lines of their extremes, as
// the window draws them; kept apart from the widgets so that the numbers can
// be checked on their own.
struct TDrukkenFiguur {
  // Series 0..6: total left, total right, water left, water right, the wall,
  // (unused), the differential; empty when absent.
  std::array<std::vector<QPointF>, 7> Reeksen;
  QStringList Memo;  // the lines of the extremes and, without any result, 1539/1540/7822
  double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
  bool Resultaten = false;
};
// Phase Fase of wall length Nummer (shown length Lengte) without or with
// factors; AlleFasen gives the horizontal range over every phase.
TDrukkenFiguur BerekenenDrukken(int Fase, int Nummer, double Lengte, bool ZonderFactoren, bool AlleFasen);

class TVelstoPlotDrukken1 : public TInvoerVenster, public TKeuzeStrook {
 public:
  // The name the other result windows reach it by.
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoPlotDrukken1;
  explicit TVelstoPlotDrukken1(QWidget* ouder = nullptr);
  ~TVelstoPlotDrukken1() override;

  double Zoomfactor = 1;
  int BouwfaseNrPlot = 1;
  double PlotLengteDrukken = 0;
  int PlotLengteNummerDrukken = 1;
  bool AndereLengte = false, Afsluiten = false;
  bool TotaleDrukken = false, TonenLegenda = true, SchalenOverAlleFasen = false;

  QLabel *LabelEffect1, *Label1, *Label2, *Label3, *Label6;
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton5;
  QScrollArea* ScrollBox1;
  TXYPlot* sp_XYPlot1;
  TTabSet* TabSet1;
  QPlainTextEdit* Memo1;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  QPushButton *BitBtn1, *BitBtn2;
  QPointer<TVelstoSturingPrintPlot1> VelstoSturingPrintPlotDrukken1;

  void TabSet1Click();
  void CheckBoxClick();
  void SpeedButton1Click();  // enlarge
  void SpeedButton2Click();  // reduce
  void SpeedButton3Click();  // print
  void SpeedButton5Click();  // copy
  void TonenWaarschuwingGrondwig();
  QStringList MemoRegels() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void TekenenDrukkenPlot(int Fase);
  void ZoomToepassen();
  bool klaar_ = false;
};

TVelstoPlotDrukken1* OpenenDrukVerdeling();
void RegistrerenDrukVerdeling();

}  // namespace ormitra::plots
