#pragma once
// The page-settings dialog of a report editor's printer: the direction of
// printing, the paper margins of the text (through the page-setup dialog),
// the border lines around printed text and a button to the logo dialog. The
// printer follows each choice at once; OK and the margins button store the
// margins, their unit and the direction in "RichPrint.Settings/Marges", the
// border switch stores "Kaderlijnen" there at every press.

#include <QDialog>
#include <QIcon>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <optional>

#include "common/RichPrint.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace common {

// The picture of the border-lines button: a page with text lines, framed
// when the border lines are on.
QIcon KaderIcoon(bool Aan);

// The page-setup dialog's margins: hundredths of a millimetre for a
// millimetre printer, thousandths of an inch for an inch printer.
using TMargeDialoog = std::function<std::optional<QMarginsF>(const QMarginsF&)>;
QMarginsF DialoogMarges(const TRichPrinter& Printer);
// Runs the page-setup dialog (Haak, or the system's when empty) preset with
// the printer's margins; confirmed margins go to the printer (clamped).
// Returns whether the user confirmed.
bool MargesKiezen(TRichPrinter& Printer, const TMargeDialoog& Haak, QWidget* Ouder);

struct TPapierTeksten {
  QString Titel, Richting, Staand, Liggend, Logo, Kaders, Marges, OK, Annuleren, KadersAan, KadersUit;
};

class TSetupEdit : public QDialog {
 public:
  TSetupEdit(QWidget* ouder, TRichPrinter& Printer, bool& KaderLijnen, const TPapierTeksten& Teksten);

  // What every activation does: the settings read, the direction checked.
  void Activeren();
  void LezenPrintInstellingen();
  void OpslaanPrintInstellingen();
  void PapierMargesKiezen();
  void BitBtn7Click();  // border lines
  void BitBtn2Click();  // OK

  // The page-setup dialog: margins in hundredths of a millimetre in, the
  // confirmed margins out (nothing on Cancel).
  TMargeDialoog PaginaDialoogHaak;
  // Opens the logo dialog.
  std::function<void()> LogoHaak;

  int CodeRichtingPrinten = 0;
  // The margins the page-setup dialog starts with, hundredths of a millimetre.
  QMarginsF DialoogMarges;

  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QPushButton* BitBtn7 = nullptr;

 private:
  void KnopKaders();
  TRichPrinter& p_;
  bool& kaders_;
  TPapierTeksten t_;
};

}  // namespace common
