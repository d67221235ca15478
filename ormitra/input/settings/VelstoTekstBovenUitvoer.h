#pragma once
// Two small windows on the project as a whole: the free text printed above
// the report with one line per construction phase, and the copy of whole
// groups of input from one construction phase to another.

#include <string>
#include <vector>

#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The lines of a header text as the editor shows them: cut at every CR, the
// CR dropped; text after the last CR is a last line.
std::vector<std::string> RegelsKoptekst(const std::string& Tekst);
// The header text of the editor's lines: each line followed by one CR; lines
// of blanks only are dropped (the project file would end the text there) and
// the lines after them kept; no line left gives a single CR.
std::string KoptekstUitRegels(const std::vector<std::string>& Regels);

class TTekstBovenUItvoer1 : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoTekstBovenUitvoer1;
  static constexpr QSize Maat{680, 420};
  explicit TTekstBovenUItvoer1(QWidget* ouder = nullptr);

  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel
  // A header line or phase text that the project file would read back as
  // anything but itself (a line of its frame, the phase texts' keyword, a
  // line break): its page and cell shown, a beep and a message naming it;
  // true then, and OK takes nothing of the window.
  bool WeigerenOnleesbareTekst();
  // A press on a phase row shows that phase in the geometry plot.
  void StringGrid1MouseDown(int ACol, int ARow);
  // The speech buttons: down reads the general text or the phase lines
  // aloud, up stops. They are there in English only, and enabled while
  // there is something to read.
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpraakKnoppenBijwerken();

  QTabWidget* TabbedNotebook1;
  QPlainTextEdit* Memo1;
  TStringGrid* StringGrid1;
  QLabel *Label1, *LabelEffect1, *LabelEffect7;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
  QToolButton *SpeedButton1, *SpeedButton2;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QString gevuld_;
  std::string kopie_;
};

class TVelstoAllesCopieren1 : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoKopierenBouwfasen1;
  static constexpr QSize Maat{520, 330};
  explicit TVelstoAllesCopieren1(QWidget* ouder = nullptr);

  int VanBouwFaseCopie = 1;
  int NaarBouwFaseCopie = 2;

  void SpinButton1Click(int Stap);
  void SpinButton2Click(int Stap);
  void BitBtn1Click();  // Copy now
  void BitBtn2Click();  // Close (also the navigation tree's close)

  QLabel *LabelEffect1, *LabelEffect2, *Label1, *Label2, *Label3;
  QLineEdit *MaskEdit1, *MaskEdit2;
  QToolButton *SpinButton1Up, *SpinButton1Down, *SpinButton2Up, *SpinButton2Down;
  QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 private:
  void Tonen();
};

// The input windows that hold data of a construction phase; the copy is
// refused while one of them is open, as its next store would write its
// stale grids over the copied data.
const std::vector<TVensterNaam>& FaseInvoerVensters();

}  // namespace ormitra
