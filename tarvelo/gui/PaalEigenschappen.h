#pragma once
// The description of the piles: their axial stiffness, as EA/L or from E, A
// and L, for all piles at once or pile by pile (TForm5); and the rake of
// every pile as n of n:1 with "V" for a vertical pile, and its direction in
// plan (TForm6).

#include "tarvelo/gui/InvoerHulp.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tarvelo {

class TForm5 : public TTarveloVenster {
 public:
  explicit TForm5(QWidget* ouder);
  void FormShow() override;
  void FormActivate() override;
  void VullenGrids();
  void RadioGroup1Click(int index);
  void CheckBox1Click(bool aan);
  void GelijkKlik(int kolom);  // 1: EA/L; 1..3 of the E, A, L grid: 2..4
  void BitBtn1Click();         // OK

  QGroupBox* RadioGroup1;
  QButtonGroup* keuze_;
  QCheckBox* CheckBox1;
  QTableWidget *StringGrid1, *StringGrid2;
  QPushButton *Button1, *Button2, *Button3, *Button4;
  QLabel *Label1, *Label2, *Label3;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Teksten();
  // Stores the grid's properties; false after telling the first one not
  // above zero.
  bool Opslaan();
};

class TForm6 : public TTarveloVenster {
 public:
  explicit TForm6(QWidget* ouder);
  void FormShow() override;
  void FormActivate() override;
  void BitBtn1Click();  // OK

  QTableWidget* StringGrid1;
  QLabel *Label1, *Label2, *Label3;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // Stores the rakes and directions; false after telling a rake of zero or
  // that every pile is vertical.
  bool Opslaan();
};

}  // namespace tarvelo
