#pragma once
// The loads on the pile cap: up to 100 base load cases with a description
// and six components, and the reference point they refer to (TForm7); and
// the load combinations, each a description and a set of base cases with a
// factor, chosen by check marks (TQarnBelastingCombinaties).

#include "tarvelo/gui/InvoerHulp.h"
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tarvelo {

// Drops the combination terms that name a base case beyond the count;
// the numbers of the combinations that lost a term (1-based).
std::vector<int> OpschonenCombinaties();

class TForm7 : public TTarveloVenster {
 public:
  explicit TForm7(QWidget *ouder);
  void FormShow() override;
  void FormActivate() override;
  void Edit1Change();
  void Omlaag();
  void Omhoog();
  void OpslaanBelastingen();
  void BitBtn1Click();  // OK
  void CelGekozen(int rij);

  QLineEdit *Edit1;
  QToolButton *UpDownOp, *UpDownNeer;
  QTableWidget *StringGrid1, *StringGrid2;
  QLabel *Label1, *Label2, *Label3, *Label4;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;

 protected:
  void changeEvent(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  void Teksten();
  void BouwenGrid();
  void OpschonenMetMelding();
  bool vullen_ = false;
};

class TQarnBelastingCombinaties : public TTarveloVenster {
 public:
  explicit TQarnBelastingCombinaties(QWidget *ouder);
  void FormShow() override;
  void FormActivate() override;
  void Edit1Exit();  // applies the count
  void Omhoog();
  void Omlaag();
  void BitBtn1Click();  // OK
  void CelGewijzigd(int rij, int kolom);
  // A click anywhere in a check cell toggles its case.
  void CelGeklikt(int rij, int kolom);

  QTableWidget *StringGrid1;
  QLineEdit *Edit1;
  QToolButton *UpDownOp, *UpDownNeer;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *LabelBasis;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
  std::vector<std::vector<bool>> CombinatieActief;
  bool Fout = false;

 private:
  void Teksten();
  // Stores the count and the grid's combinations; false after telling the
  // first that is refused.
  bool Opslaan();
  void BouwenKolommen(int m);
  bool Vinkcel(int rij, int kolom) const;
  void FactorCel(int rij, int geval);
  bool vullen_ = false;
  int vinkBijDruk_ = -1;  // check state of the cell last pressed on
};

}  // namespace tarvelo
