#pragma once
// The look of the program: the units caption, the window size dialog and
// the commands of the main window that open the appearance windows and the
// screen tools.

#include <QPointer>
#include <QString>
#include <optional>

#include "ormitra/vensters/Vensterbasis.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace ormitra {

class TMainForm;

// The caption of the hidden units item for the units choice; a combination
// without a text leaves it as it was.
void AanpassenUnits(TMainForm* Hoofd);
// The text number of a units choice, 0 for none.
int UnitsTekst(bool ISO_units, int EenheidNr);

// The menu font for the screen-height ratio r (the real screen height over
// the start height when automatic, else the reference height over it):
// "Times New Roman" when r > 1, else "Segoe UI", size Round(9 r). Nothing
// in the per-monitor density mode, where the menus follow the density.
struct TMenuFont {
  QString Naam;
  int Grootte = 9;
};
std::optional<TMenuFont> BepalenMenuFont(bool HDPI_Aware, bool Automatisch, int SchermHoogte, int Referentie,
                                         int Start);
// Sets the menu font and the File menu's caption by that rule.
void AanpassenFontMenu(TMainForm* Hoofd);
// The monitor's density changed: kept, marked as changed, glyphs redrawn.
void MonitorDpiGewijzigd(TMainForm* Hoofd, int NewDPI);

// The whole number at the start of a text: leading blanks and a sign
// allowed, 0 when no digit follows.
int LeidendGetal(const QString& Tekst);
// Round half to even of a / b for positive whole numbers.
int AfrondenEven(double x);

class TAanpassenFormaatSchermen : public TInvoerVenster {
 public:
  explicit TAanpassenFormaatSchermen(QWidget* ouder = nullptr);
  void CheckBox1Click();
  void CheckBox2Click();
  void BitBtn1Click();
  void BitBtn8Click();

  int Percentage = 100;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label1 = nullptr;
  QWidget* Panel2 = nullptr;
};

inline QPointer<TAanpassenFormaatSchermen> AanpassenFormaatSchermen;
TAanpassenFormaatSchermen* OpenenAanpassenFormaatSchermen();

// Enables the main window's commands of the appearance windows and the
// screen tools and connects them.
void InstallerenUiterlijkOpdrachten(TMainForm* Hoofd);

}  // namespace ormitra
