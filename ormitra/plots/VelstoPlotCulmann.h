#pragma once
// The Culmann window: the input geometry of one side of one construction
// phase with the Culmann pressure diagram and the wedge slip planes, for
// active or passive pressures and, with a series of wall lengths, for the
// length chosen. One tab per phase, one page per side, zoom, copy and a
// print choice. At most one is open, as Vensternaam::VelstoPlotCulmannDrukken1.

#include <QImage>
#include <vector>

#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QPagedPaintDevice;
class QScrollArea;

namespace ormitra {

// The wall-length number of a series after one step up or down from the
// length Gekozen; Gekozen becomes the length shown. The number never passes
// the 20 lengths the Culmann tables hold.
int StapLengte(double& Gekozen, bool Omhoog);

class TVelstoPlotCulmannDrukken1 : public TInvoerVenster {
 public:
  explicit TVelstoPlotCulmannDrukken1(QWidget* ouder = nullptr);
  ~TVelstoPlotCulmannDrukken1() override;

  void FormPaint();
  void TabSet1Click() { FormPaint(); }
  void TabbedNotebook1Click();
  void SpeedButton1Click();  // enlarge
  void SpeedButton2Click();  // reduce
  void SpeedButton3Click();  // print choice
  void SpeedButton5Click();  // copy
  void SpinButton1UpClick();
  void SpinButton1DownClick();

  // The side of the open page ('L' or 'R') and the kind of its radio group
  // ('A' or 'P').
  char Zijde() const;
  char Soort() const;
  int Pagina() const;
  void KiezenPagina(int Pagina);
  int SoortIndex(int Pagina) const;
  void KiezenSoort(int Pagina, int Item);
  // One picture: phase (1-based), length number, side and kind.
  struct TFiguur {
    int Fase, LengteNr;
    char Zijde, Soort;
  };
  // The picture the window shows now.
  TFiguur Getoond() const;
  // The picture of the open page, tab and length as one print job page.
  bool Afdrukken(QPagedPaintDevice& Doel);
  // Figuren as the pages of one print job, in their order.
  bool Afdrukken(QPagedPaintDevice& Doel, const std::vector<TFiguur>& Figuren);
  const QImage& Beeld() const { return beeld_; }

  TTabSet* TabSet1;
  QTabWidget* TabbedNotebook1;
  QScrollArea *ScrollBox1, *ScrollBox2;
  QLabel *Image1, *Image2, *Image5;
  QRadioButton *RadioGroup1Actief, *RadioGroup1Passief, *RadioGroup2Actief, *RadioGroup2Passief;
  QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton5, *SpinButton1Up, *SpinButton1Down;
  QWidget* Panel4;
  QLineEdit* Edit1;
  QLabel* Label1;
  QPushButton *BitBtn1, *BitBtn2;
  double ZoomFactor = 1;
  int LengteIndex = 0;
  double GekozenLengte = 0;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The picture takes the size its box has once laid out: at the first
  // showing and at every change of the box.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ZoomTonen();
  // The picture's size on page p: its box, times the zoom.
  QSize BeeldMaat(int p) const;
  QScrollArea* Box(int pagina) const;
  QLabel* Beeldvak(int pagina) const;
  QImage beeld_;
};

// Closes an open one and opens a new window.
TVelstoPlotCulmannDrukken1* OpenenPlotCulmann();
void RegistrerenCulmannVenster();

}  // namespace ormitra
