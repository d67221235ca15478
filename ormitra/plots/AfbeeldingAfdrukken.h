#pragma once
// Printing the pictures: the printer the user chose, the "printing now"
// notice that stays on top while a job is prepared, and the two print
// choices: the geometry plot (open phase or all phases, one job) and the
// Culmann plot (phases, sides and kinds, one job of a page per picture). Both keep
// the page orientation in the settings under "GrafischeRichting".

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/Dialogen.h"
#include "ormitra/plots/VelstoPlotCulmann.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

class QPagedPaintDevice;

namespace ormitra {

// The printer chosen in the print dialog. The plots ask for one through
// platform::qt::TDialogen::AfdrukDialoog: the program shows the platform's
// dialog (KiezenPrinter), tests answer with PDF files.
using TAfdrukker = platform::qt::TAfdrukker;
// The platform's print dialog over a printer of its own.
std::unique_ptr<TAfdrukker> KiezenPrinter(QWidget* Ouder);

// The page orientation of the pictures as the settings hold it: landscape
// when "CodeDirectionGrafics" is there and not 1; portrait otherwise, also
// when only the key is there.
bool GrafischLiggend();
void BewarenGrafischeRichting(bool Liggend);

// The notice "printing now": at most one, on top of every window, shown
// at once (the job that follows blocks the event loop).
class TVelstoPrintInformatie1 : public QWidget {
 public:
  TVelstoPrintInformatie1();
  ~TVelstoPrintInformatie1() override;
  QLabel *Label1, *Label2;
};
// Closes an open notice and shows a new one with Tekst.
TVelstoPrintInformatie1* TonenPrintInformatie(const QString& Tekst);
void SluitenPrintInformatie();

// What the geometry print choice prints: the phase shown, the phase count,
// a page of phase Fase and the screen picture afterwards.
struct TGeometrieBron {
  std::function<int()> Fase;            // 1-based
  std::function<void(int)> KiezenFase;  // 1-based
  std::function<bool(QPagedPaintDevice&, int Van, int Tot)> Afdrukken;
  std::function<void()> Hertekenen;
};

// "What to print op paper": the open phase or all phases, portrait or
// landscape.
class TVelstoKeuzePrinten1 : public TInvoerVenster {
 public:
  TVelstoKeuzePrinten1(TGeometrieBron Bron, QWidget* ouder = nullptr);
  void BitBtn1Click();

  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  QPushButton *BitBtn1, *BitBtn3;

 private:
  TGeometrieBron bron_;
};
// Closes an open print choice and opens one over Bron.
TVelstoKeuzePrinten1* OpenenKeuzePrinten(TGeometrieBron Bron);

// "What to print to paper?" of the Culmann window.
class TVelstoPrintCulmann1 : public TInvoerVenster {
 public:
  explicit TVelstoPrintCulmann1(TVelstoPlotCulmannDrukken1* Culmann);
  void BitBtn1Click();
  void Button1Click();  // print all
  void Button2Click();  // the visible plot
  // The Culmann window's current picture becomes the next page of the job.
  void PrintenCulmannFiguur();
  // The chosen sides and kinds of the current phase.
  void PrintenSelectie();

  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  QRadioButton *RadioButton5, *RadioButton6, *RadioButton7;
  QRadioButton *RadioButton8, *RadioButton9, *RadioButton10;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *Button1, *Button2;
  bool NetOpGestart = true;

 protected:
  void FormActivate() override;

 private:
  void ZijdeGekozen();
  void SoortGekozen();
  QPointer<TVelstoPlotCulmannDrukken1> culmann_;
  // The pages of the job being put together: every picture chosen goes to
  // one document, as one job, in the order chosen.
  std::vector<TVelstoPlotCulmannDrukken1::TFiguur> figuren_;
  bool bezig_ = false;
};
TVelstoPrintCulmann1* OpenenPrintCulmann(TVelstoPlotCulmannDrukken1* Culmann);

}  // namespace ormitra
