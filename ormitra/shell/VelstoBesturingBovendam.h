#pragma once
// The options of a Culmann run (a bent ground surface): how many slip planes
// each wedge analysis tries, whether the planes kink at layer transitions,
// and whether the user adjusts the fictitious coefficients before the phases
// run. Its OK runs the calculation.
//
// The dialog waits for its answer inside the run: the report is open and the
// levels are depths until it is answered, so nothing else may change the
// input meanwhile. Cancel (or closing it) leaves the run without results;
// the run then closes its report and restores the levels.

#include <QDialog>
#include <QPointer>
#include <functional>

#include "ormitra/run/CulmannRun.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormitra {

class TVelstoBesturingBovendam1 : public QDialog {
 public:
  explicit TVelstoBesturingBovendam1(QWidget* ouder = nullptr);

  void Edit1Change();
  void SpinButton2UpClick();
  void SpinButton2DownClick();
  // OK starts the Culmann run with the options; Cancel leaves those of the
  // last run as they were.
  void BitBtn1Click();
  void BitBtn2Click();

  QLabel* LabelEffect1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QLabel* Label1;
  QLineEdit* Edit1;
  QWidget* SpinButton2;
  QToolButton* SpinButton2Up;
  QToolButton* SpinButton2Down;
  QLabel* LabelEffect7;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;

  // The options as the dialog holds them now.
  const TCulmannOpties& Opties() const { return opties_; }

 private:
  TCulmannOpties opties_;
};

inline QPointer<TVelstoBesturingBovendam1> VelstoBesturingBovendam1;

// What the run calls for a bent surface: the dialog, and on OK the Culmann
// run with its options.
void OpenenCulmannDialoog();

}  // namespace ormitra
