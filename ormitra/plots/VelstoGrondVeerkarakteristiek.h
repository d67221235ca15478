#pragma once
// The spring characteristic window: for one layer of one side of the soil
// layer window, the horizontal stress on the wall against its displacement
// at a chosen vertical stress level, from the values the soil table shows
// (typed or stored). It only shows: nothing it does reaches the project.
// The phase tabs follow the soil window's tabs of the same side; the layer
// list holds the layers of the phase shown; the earthquake box follows the
// one of the computed-coefficients window.

#include <QPointer>

#include "ormitra/vensterkern/Grondconstanten.h"
#include "ormitra/plots/PlotZoom.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QSizeGrip;
class QScrollArea;
class QDoubleSpinBox;

namespace ormitra::plots {

class TXYPlot;
class TVelstoSturingPrintPlot1;

class TVelstoGrondVeerkarakteristiek1 : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoGrondVeerkarakteristiek1;
  explicit TVelstoGrondVeerkarakteristiek1(QWidget* ouder = nullptr);
  ~TVelstoGrondVeerkarakteristiek1() override;

  int BouwfaseNr = 1;
  int LaagNr = 1;
  double VerticaleSpanning = 100;
  bool BovenzijdeLaag = true;
  bool InclCohesieTerm = false;
  bool HorizontaleAsNietSchalen = false;
  double Zoomfactor = 1;
  bool Links = true;

  QWidget *Panel1, *Panel2, *DocPanel1;
  QLabel *LabelEffect1, *Label1, *Label2, *Label3, *Label4;
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton5;
  QScrollArea* ScrollBox1;
  TXYPlot* sp_XYPlot1;
  TTabSet* TabSet1;
  QComboBox* ComboBox1;
  QGroupBox* RadioGroup1;
  QRadioButton *RadioButtonBoven, *RadioButtonOnder;
  QDoubleSpinBox* SpinEdit1;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  QPushButton *BitBtn1, *BitBtn3;
  // The grip in the lower right corner: this window keeps the size it is
  // dragged to.
  QSizeGrip* Image5;
  QPointer<TVelstoSturingPrintPlot1> VelstoKeuzePrinten1;

  // What the last computation gave (messages already shown).
  TVeerUitkomst Uitkomst;

  // Computes the characteristic of (BouwfaseNr, LaagNr) and draws it.
  void BerekenenVeerkarakteristiek();
  void TabSet1Click();
  void ComboBox1Change();
  void CheckBox2Click();
  void SpeedButton1Click();  // zoom in
  void SpeedButton2Click();  // zoom out
  void SpeedButton3Click();  // print
  // The four lines of the information box.
  QStringList Informatie() const;
  // The layers of the phase shown: 1..count.
  int AantalLagen() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool TabsZichtbaar() const;
  void VullenLaagLijst();
  void ZoomToepassen();
  bool klaar_ = false;
};

TVelstoGrondVeerkarakteristiek1* OpenenVeerkarakteristiek();
void RegistrerenVeerkarakteristiek();

}  // namespace ormitra::plots
