#pragma once
// The start dialog of a calculation: opened by the calculate command once the
// input check found nothing, it offers the options of the run and, on Yes,
// hands the run over (the calculation-messages window open, the commands of
// the main window off until it is done).

#include <QPointer>
#include <QWidget>
#include <string>

#include "ormitra/run/Rekenstart.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ormitra {

class TMainForm;

class TVelstoRekenProces1 : public QWidget {
 public:
  TVelstoRekenProces1(TMainForm* hoofd, std::string Projectbestand);

  // Yes: the run. No: closes the dialog.
  void BitBtn1Click();
  void BitBtn2Click();
  void ComboBox1Click();

  QLabel* LabelEffect1;
  QLabel* Label1;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QLabel* Label2;
  QComboBox* ComboBox1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;

 protected:
  // As a dialog: Enter presses the button that has the focus, else Yes (the
  // default button); Esc is No (the cancel button).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void VullenStartDialoog();
  // The options the run starts with, as the dialog shows them.
  TStartOpties LezenStartDialoog();
  QPointer<TMainForm> hoofd_;
  std::string project_;
  // The phase a probabilistic run analyses, as the phase box chose it.
  int faseKeuze_ = 1;
};

inline QPointer<TVelstoRekenProces1> VelstoRekenProces1;

// A run is going on: the calculate command and every other command that
// could start one or change the input wait until it is over.
inline bool RekenenBezig = false;

// Opens the start dialog for the project written to Projectbestand (an open
// one is closed first). The windows of the run are made ready first.
void OpenenStartDialoog(TMainForm* hoofd, const std::string& Projectbestand);

// Installs the program's windows as the core reaches them (the report
// viewer, the error list, the Culmann options dialog, the hint after a run,
// the probabilistic progress) for the program's life, unless others are
// installed. Calling it again is harmless.
void InstallerenRekenVensters();

}  // namespace ormitra
