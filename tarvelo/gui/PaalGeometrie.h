#pragma once
// Where the piles stand: the pile-head coordinates with the number of piles,
// inserting and removing single piles (TForm4); the generator of a regular,
// possibly skewed grid of pile heads (TQarnGeneratieCoordinaten); and the
// read-only list of the pile toes (TForm3).

#include "tarvelo/gui/InvoerHulp.h"
#include <vector>

#include "tarvelo/core/QarnDecla.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tarvelo {

// Moves piles p..count one place up and gives pile p a head at the origin
// and the properties of a new problem; false at the limit of the tables.
bool PaalInvoegen(int p);
// Moves piles p+1..count one place down.
void PaalVerwijderen(int p);

class TForm4 : public TTarveloVenster {
 public:
  explicit TForm4(QWidget* ouder);
  void FormShow() override;
  void FormActivate() override;
  // Fills the grid and the count from the data again (after inserting,
  // removing or generating piles).
  void Vernieuwen();
  // Stores the grid and the count; mag: whether the window may close.
  void Toekennen(bool& mag);
  // Stores the grid's coordinates only.
  void KoppenOpslaan();
  void Edit1Change();
  void Omlaag();
  void Omhoog();
  void ToevoegenPaal(int p);
  void VerwijderenPaal(int p);
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel
  // Editing off while the toe list is open.
  void AlleenLezen(bool aan);

  QTableWidget* StringGrid1;
  QLineEdit* Edit1;
  QToolButton *UpDownOp, *UpDownNeer;
  QComboBox *ComboBox1, *ComboBox2;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *LabelAlleenLezen;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Teksten();
  void VullenGrid();
  // Runs doen, which inserts or removes piles, as a step of the grid's undo
  // log with terug as its undo; the grid's edits are stored before each
  // and the grid filled anew after.
  void RijOpdracht(const std::function<bool()>& doen, const std::function<void()>& terug);
  bool vullen_ = false;
  bool palenVerschoven_ = false;  // piles inserted or removed since the window opened
};

class TQarnGeneratieCoordinaten : public TTarveloVenster {
 public:
  explicit TQarnGeneratieCoordinaten(QWidget* ouder);
  void FormActivate() override;
  void Genereren();

  QTableWidget* StringGrid1;
  QLineEdit *EditAantalX, *EditAantalY, *EditAfstandX, *EditAfstandY, *EditHoek;
  QLabel *Label1, *Label2, *Label3, *LabelAantalX, *LabelAantalY, *Label4, *LabelAfstandX, *LabelAfstandY, *LabelHoek,
      *LabelGegenereerd, *LabelTotaal, *Gegenereerd, *Totaal;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
  int StartKop = 1;
  VectorType StartKopCoordinaten;
};

class TForm3 : public TTarveloVenster {
 public:
  explicit TForm3(QWidget* ouder);
  void FormActivate() override;
  QTableWidget* StringGrid1;
  QLabel *Label1, *Label2;
  QPushButton *BitBtn1, *BitBtn2;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Teksten();
};

}  // namespace tarvelo
