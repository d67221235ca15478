#pragma once
// The dialog in which the user inspects and overwrites the fictitious
// earth-pressure coefficients that the Culmann analyses computed, per wall
// length, phase and side, before the classic calculation runs with them.
// The Culmann run opens it when its option for adjusting the coefficients is
// on; it waits for its answer inside the run (levels are depths meanwhile).
//
// The dialog edits a copy of the computed coefficients (Invoer), never the
// run's own: OK checks the coefficients of every length (a triple out of
// order is refused and its length shown), hands them to the run, then runs
// the phases and finishes the report. Cancel runs the phases with the
// computed ones, finishing the report the same way. Closing the window
// abandons the run: the run closes its report and converts the levels back.

#include <QDialog>
#include <QPointer>
#include <exception>
#include <functional>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/CulmannRun.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace ormitra {

class TStringGrid;
class TTabSet;

class TVelstoAanpassenLabdasFictief1 : public QDialog {
 public:
  explicit TVelstoAanpassenLabdasFictief1(QWidget* ouder = nullptr);
  ~TVelstoAanpassenLabdasFictief1() override;

  // The length shown (1-based) and its wall length.
  int L = 1;
  double TonenLengte = 0;
  bool ChangeTabSet1 = false;

  // How the dialog ended.
  enum class Einde { Open,
                     OK,
                     Annuleren,
                     Gesloten };
  Einde Afloop = Einde::Open;
  // An error of the calculation that OK ran, passed on to the run.
  std::exception_ptr RekenFout;
  // The coefficients as the user edits them: the run's computed ones when
  // the dialog opens; the run takes them at OK.
  TFictieveLabdas Invoer;

  void VullenRoostersLengte();
  void TonenRooster(int Zijde);  // 0 left, 1 right
  void OpslaanRooster(int Zijde);
  // Checks lengths 1..the last; false after showing the first failure.
  bool ControlerenFictieveLabdas();

  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void BitBtn1Click();
  void BitBtn2Click();

  QLabel *LabelEffect1, *LabelEffect7, *Label1, *Label2, *Label3, *Label5;
  TTabSet* TabbedNotebook1;
  QStackedWidget* Pagina;
  TStringGrid *StringGrid1, *StringGrid2;
  TTabSet* TabSet1;
  QWidget* Panel4;
  QLineEdit* Edit1;
  QToolButton *SpinButton1Up, *SpinButton1Down;
  QPushButton *UndoButton1, *RedoButton1, *UndoButton2, *RedoButton2;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int Zijde() const;
  int Fase() const;
  int AantalLengteReeks() const;
  void TonenLengteKeuze(int Lengte, double Wandlengte);
  void LengteGewijzigd();
  // One step down or up the series, the grid of the length left stored first.
  void StapLengte(bool Omhoog);
  bool ControlerenLengte(int Lengte);
  // The table of a side (0 left, 1 right) and a coefficient column (2
  // active, 3 neutral, 4 passive).
  TFictieveLabdaTabel& Tabel(int Zijde, int Kolom) { return Invoer.Tabel(Zijde, Kolom - 2); }
};

inline QPointer<TVelstoAanpassenLabdasFictief1> VelstoAanpassenLabdasFictief1;

// What the Culmann run calls in place of its phases when the option is on.
void OpenenFictieveLabdas();

}  // namespace ormitra
