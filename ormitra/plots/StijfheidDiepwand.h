#pragma once
// The stiffness window of a reinforced-concrete diaphragm wall: per phase
// the effective bending stiffness over the height, red where the node's
// moment is zero or positive and blue where it is negative, and on a second
// page the tension stress of the reinforcement on the left (red) and right
// (blue) face. A notice says when the phase has no results or when the
// cracking moment is exceeded nowhere. A third page turns a line of moment,
// curvature, stiffness or reinforcement stress against the height in three
// dimensions.

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

#include "ormitra/plots/Gereedschap.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace platform::qt {
class TChart3D;
}

namespace ormitra::plots {

class TXYPlot;
class TVelstoSturingPrintPlot1;

// The two curves of one page with their ranges and notice, apart from the
// widgets. A curve is empty when no node belongs to it.
struct TStijfheidFiguur {
  std::array<std::vector<QPointF>, 2> Reeksen;
  double XMin = 0, XMax = 1, YMin = 0, YMax = 1;
  QString Boodschap;
};
// The whole part of Waarde towards zero.
double AfrondenNaarNul(double Waarde);
// Stiffness (Spanning false) or reinforcement stress of phase Fase, wall
// length number Nummer of length Lengte.
TStijfheidFiguur BerekenenStijfheid(int Fase, int Nummer, double Lengte, bool ZonderFactoren, bool Spanning);
// What the three-dimensional page shows against the height.
enum class T3DKeuze { MomentKromming,
                      MomentStijfheid,
                      KrommingStijfheid,
                      MomentSpanning };
// Draws phase Fase on Chart: the wall in maroon, then one line through the
// nodes, blue, or for the reinforcement stress each segment red or blue by
// the face with the larger stress at its end node.
void Tekenen3D(platform::qt::TChart3D& Chart, int Fase, int Nummer, double Lengte, bool ZonderFactoren,
               T3DKeuze Keuze);
// The magnification steps of the three-dimensional page.
double Vergroten3D(double Factor);
double Verkleinen3D(double Factor);

// The choices below the pages are the shared block, whose factor panel
// (Panel5 there) is named Panel2 in this window, its third page being Panel5.
class TEIEffDiepwand : public TInvoerVenster, public TKeuzeStrook {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::EIEffDiepwand;
  explicit TEIEffDiepwand(QWidget* ouder = nullptr);
  ~TEIEffDiepwand() override;

  double ZoomFactorEI = 1;
  double PlotLengteEI = 0;
  int PlotLengteNummerEI = 1;
  bool AndereLengte = false, Afsluiten = false, PrintenEIEffDiepwand = false;
  QString Boodschap;

  QTabWidget* TabbedNotebook1;
  // Page 0 stiffness, page 1 reinforcement stress.
  struct TPagina {
    QLabel *Titel, *ZoomLabel;
    QToolButton *Kopieren, *Printen, *Vergroten, *Verkleinen;
    TXYPlot* Plot;
    TTabSet* Tabs;
  };
  std::array<TPagina, 2> Pagina{};
  QPushButton *BitBtn1, *BitBtn2;
  // Page 2, the three-dimensional view.
  platform::qt::TChart3D* Rot3D1;
  TTabSet* TabSet2;
  QGroupBox* RadioGroup2;
  std::array<QRadioButton*, 4> RadioGroup2Items{};
  QLabel *LabelEffect4, *Label4;
  QToolButton *SpeedButton4, *SpeedButton6, *SpeedButton7, *SpeedButton8;
  // The last picture of the three-dimensional chart (TakeShot).
  QImage Image1;
  QPointer<TVelstoSturingPrintPlot1> VelstoSturingPrintPlot1;

  void TabClick(int Blad);  // 0 = TabSet1 (stiffness), 1 = TabSet3 (stress)
  void TabSet2Click();
  void RadioGroup2Click();
  void SpeedButton7Click();  // magnify the three-dimensional chart
  void SpeedButton8Click();  // and reduce it
  // The chart rendered from the widget itself into Image1, so that nothing
  // lying over it on the screen ends up in the picture.
  void TakeShot();
  void TabbedNotebook1Click(int Blad);
  void Vergroten(int Blad);
  void Verkleinen(int Blad);
  void Printen(int Blad);  // 2 = the three-dimensional page
  // The lines of the caption box of page Blad.
  QStringList Bijschrift(int Blad) const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Tekenen(int Blad);
  void TekenenLengte();  // both pages and the 3D view at the chosen length
  void ZoomToepassen(int Blad);
  void MakenDriedimensionaal();
  void ZettenVergroting3D(double Factor);
  int Keuze3D() const;
  bool klaar_ = false;
};

TEIEffDiepwand* OpenenStijfheidDiepwand();
void RegistrerenStijfheidDiepwand();

}  // namespace ormitra::plots
