#pragma once
// The soil layer window: the soil layers LEFT and RIGHT of the wall per
// construction phase, one table per side on its own page, each with its own
// phase tabs, layer count, undo and redo, row insertion and deletion and
// text-file import. It raises every layer count by one while it is open
// (the count is then the number of rows shown) and lowers exactly the counts
// it raised when it closes, whichever way it closes.

#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Grondtabelbron.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensternamen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The controls of one side's page.
struct TGrondPagina {
  bool Links = true;
  QWidget* Pagina = nullptr;
  TStringGrid* Grid = nullptr;
  TTabSet* Tabs = nullptr;
  QLabel *Titel = nullptr, *FaseLabel = nullptr, *AantalLabel = nullptr;
  QLineEdit* Aantal = nullptr;
  QToolButton *Op = nullptr, *Neer = nullptr;
  QLabel *PijlLinks = nullptr, *PijlRechts = nullptr;
  QPushButton *Undo = nullptr, *Redo = nullptr;
  QCheckBox* OCR = nullptr;
  QPushButton *Schelp = nullptr, *Labdas = nullptr, *Veer = nullptr;
  QLabel *VerwijderLabel = nullptr, *InvoegLabel = nullptr, *AltLabel = nullptr, *Toetsen = nullptr;
  QComboBox *Verwijderen = nullptr, *Invoegen = nullptr;
  QToolButton *Import = nullptr, *NaarKlembord = nullptr;
  // To and from the spreadsheet: NaarExcelLinks/VanExcelLinks on the left
  // page, NaarExcelRechts/VanExcelRechts on the right; both pairs act alike.
  QToolButton *NaarExcel = nullptr, *VanExcel = nullptr;
  // The column-copy arrows of the pairs 9/10, 11/12, 13/14: [pair][0] copies
  // the right column into the left one, [pair][1] the left into the right.
  std::array<QWidget*, 3> UpDown{};
  std::array<std::array<QToolButton*, 2>, 3> KolomKopie{};
  std::unique_ptr<TKnipperPijlen> Knipper;
};

class TVelstoInvoerScherm1_1 : public TInvoerVenster, public TGrondTabelBron {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoInvoerScherm1_1;
  static constexpr QSize Maat{980, 620};
  // Both sides show phase Fase (0: as they are).
  void Geopend(int Fase);
  explicit TVelstoInvoerScherm1_1(QWidget* ouder = nullptr);
  ~TVelstoInvoerScherm1_1() override;

  TGrondPagina Links, Rechts;
  TGrondPagina& Pagina(bool links) { return links ? Links : Rechts; }
  // The page shown.
  TGrondPagina& Getoond();

  QTabWidget* TabbedNotebook1;
  QLabel *LabelEffect3, *LabelEffect7, *Label3, *Label4, *Label5, *Label6, *Label9;
  QWidget* Panel1;
  QComboBox *ComboBox1, *ComboBox2;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  QPushButton *BitBtn4, *BitBtn7, *Button1, *Button2, *Button5, *BitBtn3, *BitBtn2, *BitBtn1;
  QTimer* Timer1;

  int BouwfaseNr = 1;
  bool NetGeopend = true;
  bool ChangeTabSet1 = false;
  bool Kleurwijzing = false;
  bool CSV_BestandAangeklikt = false, SpeedButton1Aangeklikt = false;
  std::string ZijdeGrondDrukConstanten, ZijdeAfbeeldingVeerKarakteristiek;
  bool LinkerZijdeConsolidatie = true, LinkerZijdeSchelpfactor = true;

  // The phase a page's table shows (1-based).
  int FaseVan(const TGrondPagina& p) const;

  // What the spring characteristic and the coefficient table read.
  TStringGrid* Tabel(bool Links) const override;
  TTabSet* FaseTabs(bool Links) const override;
  bool FaseTabsZichtbaar() const override { return tabsZichtbaar_; }
  int Fase(bool Links) const override;
  int AantalLagen(bool Links, int Fase) const override;
  bool VeerZijdeLinks() const override { return ZijdeAfbeeldingVeerKarakteristiek == "LINKS"; }
  bool LabdasZijdeLinks() const override { return ZijdeGrondDrukConstanten == "LINKS"; }
  void VullenGrid(TGrondPagina& p, int Fase);
  // Stores the rows of a page's table into phase Fase, columns 1..TotKolom.
  void OpslaanGrid(TGrondPagina& p, int Fase, int TotKolom = 14);
  void ControlerenEnOpslaan(bool& Fout, bool Controleren);
  void OpslaanEnHertekenen();
  // Stores both tables into the phases they show.
  void OpslaanGetoondeFasen();
  // The phase count changed while the window is open (the earthquake
  // switch): the tab rows, the tables and the copy panel follow at once.
  void FasenGewijzigd();

  void TabChange(TGrondPagina& p);
  void TabClick(TGrondPagina& p);
  void PaginaGewisseld(int Index);
  void SpinClick(TGrondPagina& p, int Stap);
  void AantalExit(TGrondPagina& p);
  void InvoegenRij(TGrondPagina& p, int Nr);
  void VerwijderenRij(TGrondPagina& p, int Nr);
  void KopierenKolom(TGrondPagina& p, int Van, int Naar);
  void KopierenTabelNaarKlembord(TGrondPagina& p);
  void InlezenTekstBestand(TGrondPagina& p);
  void BitBtn4Click();
  // The soil tables of every phase and side to a new spreadsheet workbook,
  // and back from the workbook as the user saved it.
  void NaarExcelLinksClick();
  void VanExcelLinksClick();
  void BitBtn1Click();
  void BitBtn2Click();
  // The blinking of the shell-factor buttons (Timer1) and of the count
  // arrows (Timer3 left, Timer2 right).
  void Timer1Timer();
  // A press of the right button alone on cell (ACol, ARow) of a page's grid.
  void WizardAanvraag(TGrondPagina& p, int ACol, int ARow);

 protected:
  void FormActivate() override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The right button alone on a stiffness cell opens the subgrade-modulus
  // wizard for that cell.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Momentopname;
  void MakenPagina(TGrondPagina& p, bool links);
  void VullenGrids();
  void VerhogenAantallen();
  void VullenKopiePaneel();
  void KoppelenPagina(TGrondPagina& p);
  void CelGewijzigd(TGrondPagina& p, int ACol, int ARow, const std::string& Value);
  void ToetsInGrid(TGrondPagina& p, int& Key, Qt::KeyboardModifiers Modifiers);
  void VullenLaagKeuzes(TGrondPagina& p);
  void OpenenSubvenster(TVensterNaam Naam, bool EerstSluiten);
  void BijwerkenKopieKnop();
  // While the spreadsheet is open its sheet follows the phase and side shown.
  void VolgenWerkblad();
  // Lowers the raised counts and closes what this window owns; once.
  void Afsluiten();

  std::unique_ptr<Momentopname> momentopname_;
  std::unique_ptr<TRijBuffer> rijBuffer_;
  bool tabsZichtbaar_ = false;
  bool gebouwd_ = false;
  bool afgesloten_ = false;
  int getoondePagina_ = 0;
  bool privateFout_ = false;
};

// The side a new window of one soil side shows: the one the soil window
// asked for last (its mark Zijde), the left side when the soil window is
// closed.
bool GevraagdeZijde(bool TVelstoInvoerScherm1_1::*Zijde);

}  // namespace ormitra
