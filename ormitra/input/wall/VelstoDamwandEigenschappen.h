#pragma once
// The wall properties window: the kind of wall (steel sheet piles or a
// concrete diaphragm wall), its sections from the top down, one wall length
// or a series of lengths, the steel and concrete data, creep and the options
// that decide how the stiffness of a diaphragm wall is computed.
//
// Most values stay in the controls until ToekennenWaarden copies them (OK,
// the section spin buttons, the M-N-kappa button, paste and undo); a few are
// written at once by their own handlers (wall kind, counts and series typed
// into their edits, section lengths typed into the grids, the options, the
// specific weight, creep, the long-duration factor). Cancel puts back all of
// it, as its question promises.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The derived concrete values of the three code buttons. Classic is the
// older national code with cube strengths, otherwise EN 1992-1-1 with
// cylinder strengths; fck in N/mm², t the wall thickness in m.
double TreksterkteBeton(bool Klassiek, double fck, double t);
double EModulusBeton(bool Klassiek, double fck);
struct TMateriaalFactoren {
  double BetonDruk, BetonTrek, Wapening;
};
TMateriaalFactoren MateriaalFactorenBeton(bool Klassiek);

class TVelstoDamwandEigenschappen1 : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoDamwandEigenschappen1;
  // The fixed width at the height the layout gave; Geplaatst then fits the
  // height to the sections shown.
  QSize Maat() const { return QSize(832, height()); }
  void Geplaatst() { AanpassenHoogte(); }
  explicit TVelstoDamwandEigenschappen1(QWidget* ouder = nullptr);
  ~TVelstoDamwandEigenschappen1() override;

  // Globals to controls, and controls to globals (checked when FoutControle
  // is set: stops at the first failure with Fout and FoutTekst, the failing
  // value stored, the later ones not).
  void TonenWaarden();
  void ToekennenWaarden(bool& Fout, std::string& FoutTekstUit, bool FoutControle);
  // Client height for the wall kind and length mode.
  void AanpassenHoogte();
  // The description columns as wide as their longest text, and the grid of
  // the standard deviations as wide as its columns.
  void PassenKolommen();
  // Sections another window wrote into the section grids and their count
  // (the combi-wall's Apply) become the wall's data, as typed ones do: what
  // shows the data again (another length mode, another count) shows them.
  void OvernemenSecties();
  // The class-data grid (Eurocode 7) of every section as the wall holds it:
  // its number, description, class data and U or Z shape (none for a shape
  // that is neither).
  void TonenKlasseGegevens();

  // Handlers, public so that tests and the navigation tree call them.
  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel
  void CheckBox1Click();
  void RadioGroup1Click();
  void Edit2KeyUp();
  void Edit2Exit();
  void SpinButton1Click(int Stap);
  void Edit5KeyUp();
  void Edit5Exit();
  void SpinButton2Click(int Stap);
  void SerieKeyUp(QLineEdit* Edit);
  void SpinButtonSerieClick(bool Diepwand, int Stap);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Edit16Change();
  void BitBtn9Click();
  void TabbedNotebook1Click(int Pagina);
  // Runs on every activation of the window.
  void FormActivate() override;

  // The section library writes into the row chosen here; a row dragged from
  // its general grid carries its texts in CelRijTekst (description with
  // maker, I, Wel) and the grade of its grade box; BibliotheekCellen holds
  // the I and Wel cells themselves, so the drop keeps the numbers read and
  // not the rounded texts they are shown as.
  int GekozenRij = 2;
  std::string VorigeNaam;
  bool CopyAktief = false;
  std::vector<std::string> CelRijTekst;
  std::vector<TStringGrid::TCel> BibliotheekCellen;
  QPointer<TStringGrid> BibliotheekGrid;
  std::function<std::string()> BibliotheekKwaliteit;

  QCheckBox* CheckBox1;
  QGroupBox* RadioGroup1;
  QRadioButton *RadioGroup1Item0, *RadioGroup1Item1;
  QLabel *LabelEffect3, *LabelEffect6, *LabelEffect7;
  // Sheet pile panel.
  QWidget* Panel1;
  QLabel *LabelEffect1, *Label1, *Label2, *Label3, *Label4, *Label5, *Label14, *Label26, *Label30;
  QLabel *LabelEffect11, *Label35, *Label36;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
  QToolButton *SpinButton1Up, *SpinButton1Down;
  QTabWidget* TabbedNotebook1;
  TStringGrid *StringGrid1, *StringGrid3, *StringGrid2;
  QWidget* Panel3;
  QLabel *LabelEffect4, *Label11;
  QWidget* Panel4;
  QLabel *LabelEffect2, *Label6, *Label16, *Label17, *Label18;
  QLineEdit *Edit14, *Edit6, *Edit13;
  QToolButton *SpinButton4Up, *SpinButton4Down;
  QPushButton *BitBtn4, *BitBtn5, *BitBtn6;
  // Diaphragm wall panel.
  QWidget* Panel8;
  QLabel *LabelEffect5, *Label9, *Label12, *Label29, *Label7, *Label8, *Label22, *Label10, *Label21;
  QLineEdit *Edit5, *Edit8, *Edit7, *Edit15, *Edit12;
  QToolButton *SpinButton2Up, *SpinButton2Down;
  TStringGrid* StringGrid4;
  QComboBox* ComboBox1;
  QPushButton *Button1, *Button2, *Button3, *BitBtn9;
  QWidget* Panel11;
  QLabel *LabelEffect8, *Label13, *Label15, *Label19, *Label20;
  QLineEdit *Edit11, *Edit9, *Edit10;
  QToolButton *SpinButton3Up, *SpinButton3Down;
  QWidget* Panel12;
  QLabel *LabelEffect10, *Label23, *Label24, *Label25;
  TStringGrid* StringGrid5;
  QLineEdit* Edit16;
  QWidget* Panel13;
  QLabel *LabelEffect9, *Label27;
  QCheckBox *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
  QLineEdit* Edit17;
  // Undo and redo of the four grids (1: sections, 2: class data,
  // 3: deviations, 4: diaphragm wall).
  QPushButton *UndoButton1, *RedoButton1, *UndoButton2, *RedoButton2, *UndoButton3, *RedoButton3, *UndoButton4,
      *RedoButton4;
  QPushButton *Label31, *Label32, *Label33, *Label34;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BouwenSchermdelen();
  void Verbinden();
  void ZettenTeksten();
  void ZettenRadioGroep();
  void TonenDiepwandSerie();
  void TonenLengteLabels(double Totaal);
  void TonenSerieTotaal(QLabel* Label, int Tekst);
  void TonenTotaleLengte(int Tekst, QLabel* Label1, QLabel* Label2);
  void KolomZesGetypt(TStringGrid* Grid, int ACol, int ARow, int Tekst, QLabel* Label1, QLabel* Label2);
  void StringGrid1SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid2SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid4SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid5SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid1Selectie(int ACol, int ARow);
  void StringGrid4Selectie(int ACol, int ARow);
  void StringGrid5MouseDown(int ACol, int ARow);
  void GridToets(TStringGrid* Grid, int& Key, Qt::KeyboardModifiers Modifiers);
  void ComboBox1Change(const QString& Tekst);
  void TonenKruip();
  void CheckBox2Click(bool Aan);
  void CheckBox3Click(bool Aan);
  void CheckBox4Click(bool Aan);
  void CheckBox5Click(bool Aan);
  void ZettenOpties();
  // Enables the options under "normal force in the stiffness" as that
  // option stands in the data.
  void InschakelenNormaalkrachtOpties();
  // Stores the grids without checks (undo, redo, count changes).
  void OpslaanGrid1();
  void OpslaanGrid2();
  void OpslaanGrid3();
  void OpslaanGrid4();
  void OpslaanSectieGrids();
  // A section count typed into Edit (Stap 0) or stepped by Stap.
  void OpslaanSectieAantal(QLineEdit* Edit, int Stap);
  // The U or Z shape of a section with complete class data from its cell;
  // Nieuw: its class data were not complete before.
  void LezenType(int Sectie, int Rij, bool Nieuw);
  void VernieuwenMKappa();
  void Openen(TVensterNaam Naam);
  int AantalRijen() const;
  // The project as OK would leave it now, and whether it differs from the
  // one at opening (what Cancel would throw away).
  std::string ProjectMetScherm();
  bool Gewijzigd();
  std::string projectBijOpenen_;

  // The wall as it was at opening, for Cancel.
  TWandInvoer momentopname_;
  int kolom_ = 0, rij_ = 0;
  bool tonen_ = false;
  bool annuleren_ = false;
};

}  // namespace ormitra
