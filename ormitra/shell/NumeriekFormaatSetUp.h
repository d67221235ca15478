#pragma once
// The number format dialog: the decimal separator (the system's, a point or
// a comma) and the output format of real numbers (scientific, automatic or
// fixed, the last two left or right aligned), with live examples. The
// separator is only previewed in the examples until OK; the format and the
// alignment take effect at once, as their controls are clicked.

#include <QPointer>

#include "ormitra/vensters/Vensterbasis.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace ormitra {

class TRadioGroup;

class TNumeriekFormaatSetUp : public TInvoerVenster {
 public:
  explicit TNumeriekFormaatSetUp(QWidget* ouder = nullptr);

  void RadioGroup1Click();
  void RadioGroup2Click();
  void RadioButton1Click();
  void RadioButton2Click();
  // The timer's handler (every second); public so that tests call it.
  void Timer1Timer();
  void BitBtn1Click();

  double TestVariableG = 3.141592653589793;
  bool TestVariableGBool = false;

  TRadioGroup* RadioGroup1 = nullptr;
  TRadioGroup* RadioGroup2 = nullptr;
  QWidget* Panel2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QLabel* Label1 = nullptr;  // fixed example
  QLabel* Label2 = nullptr;  // scientific example
  QLabel* Label4 = nullptr;  // automatic example
  QLabel* Image1 = nullptr;
  QWidget* Panel1 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void TekenenVoorbeelden();
  QString AutomatischVoorbeeld() const;
  bool gesloten_ = false;
};

inline QPointer<TNumeriekFormaatSetUp> NumeriekFormaatSetUp;

// Opens the dialog, or brings the open one forward.
TNumeriekFormaatSetUp* OpenenNumeriekFormaatSetUp();

// The three examples for a separator choice (0 the system's, 1 point,
// 2 comma): fixed "%8.3f" and scientific on 3141.592653589793, automatic
// "%8.3g" on G; the program's own separator is left as it was.
struct TFormaatVoorbeelden {
  QString Vast, Wetenschappelijk, Automatisch;
};
TFormaatVoorbeelden MakenFormaatVoorbeelden(int Scheiding, double G);

}  // namespace ormitra
