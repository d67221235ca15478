#pragma once
// The "Graphical check input data" window: the input geometry of one
// construction phase as a picture, one tab per phase, with zoom, copying,
// printing, the levels with or without the Eurocode deviations and the
// slip-circle grid. Its tab click brings every open input window to its
// phase, and the input windows repaint it after each edit (through the
// window directory). At most one is open, as Vensternaam::VelstoPlotGeometry1.

#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "ormitra/plots/Navigatie.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QPagedPaintDevice;
class QScrollArea;

namespace ormitra {

class TVelstoPlotGeometry1 : public TInvoerVenster, public TGeometriePlot {
 public:
  explicit TVelstoPlotGeometry1(QWidget* ouder = nullptr);
  ~TVelstoPlotGeometry1() override;

  // TGeometriePlot
  int AantalTabs() const override;
  int TabIndex() const override;
  void KiezenTab(int Index) override;
  void TabSet1Click() override;
  void FormPaint() override;
  void Sluiten() override { TInvoerVenster::Sluiten(); }

  void SpeedButton1Click();  // enlarge
  void SpeedButton2Click();  // reduce
  void SpeedButton3Click();  // print
  void SpeedButton5Click();  // copy
  void RadioButton1Click();  // levels WITH the deviations
  void RadioButton2Click();  // levels WITHOUT
  void CheckBox1Click();
  // The right mouse button alone: back to the fitting picture.
  void Image1MouseDown(Qt::MouseButton Knop);
  // The mouse over the picture: the element under it shows its name and
  // the cross cursor; a click opens its window on this phase.
  void Image1MouseMove(int X, int Y);
  void Image1Click();
  // Hint mode (AlleenTonen) or click mode at the last mouse position.
  void BepalenElementOnderMuis(bool AlleenTonen);
  // The plot size and scales of this window's last picture.
  const TPlotSchalen& Schalen() const { return schalen_; }

  // The picture of the selected tab as last drawn.
  const QImage& Beeld() const { return beeld_; }

  TTabSet* TabSet1;
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton5, *SpeedButton3;
  QPushButton *BitBtn1, *BitBtn2;
  QLabel* Label1;
  QWidget* Panel5;
  QRadioButton *RadioButton1, *RadioButton2;
  QCheckBox* CheckBox1;
  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QLabel* Image5;
  double ZoomFactor = 1;
  int XPunt = 0, YPunt = 0;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ZoomTonen();
  QSize Kader() const;
  QImage beeld_;
  TPlotSchalen schalen_;
};

// Opens the window (an open one is closed first), on the tab of Fase when
// it is given (1-based).
TVelstoPlotGeometry1* OpenenGeometriePlot(int Fase = 0);

// The picture of phase Fase (1-based) as the window draws it, on a target of
// Maat pixels (the tests and the report's figures).
QImage GeometrieAfbeelding(int Fase, QSize Maat);
// The pictures of phases Van..Tot on the pages of a printer or PDF file.
bool GeometrieAfdrukken(QPagedPaintDevice& Doel, int Van, int Tot);

// The picture beside a saved project: <project base>.svg showing the last
// phase. Writes nothing while a project is being read. False when it could
// not be written.
bool BewarenGeometrieVoorbeeld(const QString& Projectbestand);

// Registers the opener of the window with the window directory.
void RegistrerenGeometriePlotVenster();

}  // namespace ormitra
