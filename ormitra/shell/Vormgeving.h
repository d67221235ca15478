#pragma once
// The appearance dialog (visual style, grid drawing style, flat buttons,
// toolbar, each on a small sample) and the work-area background dialog.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ormitra/vensters/Vensterbasis.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;

namespace ormitra {

class TRadioGroup;

// The style names to choose from: each known name once, sorted, then
// "Windows" exchanged with the first (when it is there).
QStringList StijlLijst(QStringList Namen);

class TForm12 : public QDialog {
 public:
  explicit TForm12(QWidget* ouder = nullptr);
  void BitBtn1Click();  // apply
  void ListBox1Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void RadioGroup1Click();
  void BitBtn5Click();

  QListWidget* ListBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolBar* ToolBar1 = nullptr;

 private:
  void WerkbalkVoorbeeld();
  void GridVoorbeeld();
  // Applies and stores the flat buttons and the toolbar as the boxes say.
  void ToepassenKnoppen();
  bool openen_ = true;
};

// Each menu choice makes a new one.
TForm12* OpenenForm12();

class TVelstoWerkblad1 : public TInvoerVenster {
 public:
  explicit TVelstoWerkblad1(QWidget* ouder = nullptr);
  void RadioGroup1Click();
  void BitBtn1Click();  // load picture
  void BitBtn2Click();  // OK
  // Every activation shows and applies the stored choice.
  void FormActivate() override;

  TRadioGroup* RadioGroup1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QString GekozenBestand;  // the picture dialog's file name

 protected:
  void closeEvent(QCloseEvent* e) override;
};

inline QPointer<TVelstoWerkblad1> VelstoWerkblad1;
TVelstoWerkblad1* OpenenVelstoWerkblad1();

}  // namespace ormitra
