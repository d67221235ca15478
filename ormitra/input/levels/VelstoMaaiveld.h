#pragma once
// The window of the surface and water levels of every construction phase on
// both sides of the wall: surface levels, slopes and their standard
// deviations, the bend points of a kinked surface, the permanent water
// levels and their variable part, the unit weight of water and the
// distribution type of each side's water level.
//
// Typing into the surface, water-level and slope grids and into the
// bend-point grids stores at once, so the geometry plot follows; the other
// grids reach the data when the whole window is stored (a cell move, a
// paste, OK). A refused OK puts the levels back as they were when the
// window opened; the window keeps showing what was typed.

#include <QSize>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

class TVelstoMaaiveld1 : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoMaaiveld1;
  static QSize Maat() { return BepalenVensterMaat(Maatfactor()); }
  explicit TVelstoMaaiveld1(QWidget* ouder = nullptr);
  ~TVelstoMaaiveld1() override;

  // The per-phase grids by their numbers 1..5 and 8 (6 and 7: bend points).
  static constexpr std::array<int, 6> PeilGrids = {1, 2, 3, 4, 5, 8};

  bool Netgeopend = true;
  bool ChangeTabSet2 = false, ChangeTabSet3 = false;

  // The window's size: full, narrower without probabilistic data, lower
  // without slopes (f: the size factor of the screen).
  static QSize BepalenVensterMaat(double f);
  static double Maatfactor();

  void VullenPeilGrids();
  void TonenKnikpunten(int Zijde);  // 0 left, 1 right
  void VullenKnikpuntGrid();
  void ControlerenEnOpslaanPeilen(bool& Fout, bool Controleren);
  void OpslaanKnikpuntPagina();
  void FormActivate() override;

  void BitBtn1Click();
  void BitBtn2Click();
  void ButtonClick(int Zijde);  // the distribution parameters of a side
  void SpinKlik(int Zijde, int Stap);
  void InvoegenKnikpunt(int Zijde, int Rij);
  void VerwijderenKnikpunt(int Zijde, int Rij);
  // Shows the codes as the data hold them (after the parameter window put
  // its snapshot back).
  void TonenVerdelingsCodes();

  TStringGrid* Grid(int nr) const { return grids_[static_cast<std::size_t>(nr)]; }
  QPushButton* UndoKnop(int nr) const { return undoKnoppen_[static_cast<std::size_t>(nr)]; }
  QPushButton* RedoKnop(int nr) const { return redoKnoppen_[static_cast<std::size_t>(nr)]; }
  TTabSet* KnikTabs(int Zijde) const { return Zijde == 0 ? TabSet2 : TabSet3; }
  QLineEdit* KnikAantal(int Zijde) const { return Zijde == 0 ? Edit3 : Edit4; }

  QLabel *LabelEffect1, *LabelEffect2, *LabelEffect3, *LabelEffect4, *LabelEffect5, *LabelEffect6, *LabelEffect7;
  QLabel *LabelEffect10, *LabelEffect11, *LabelEffect13, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  QLabel *Label7, *Label8, *Label9, *Label16, *Label18, *StaticText1, *StaticText2, *KopLinks, *KopRechts;
  QWidget *Panel1, *Panel3, *Panel4, *Panel5, *Panel6, *Rechterhelft;
  QTabWidget *TabbedNotebook1, *TabbedNotebook2;
  TTabSet *TabSet2, *TabSet3;
  QLineEdit *Edit1, *Edit3, *Edit4;
  QToolButton *SpinButton1Up, *SpinButton1Down, *SpinButton2Up, *SpinButton2Down;
  QGroupBox *RadioGroup1, *RadioGroup2;
  QButtonGroup *RadioKnoppen1, *RadioKnoppen2;
  QPushButton *Button1, *Button2, *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The construction, one step per panel, in the order the constructor
  // calls them (the order of creation is the focus chain).
  QWidget* BouwenLinkerhelft();
  void BouwenPaneelMaaiveld(QWidget* linkerhelft);
  void BouwenPaneelKnikpunten(QWidget* linkerhelft);
  void BouwenPaneelWaterstanden(QWidget* linkerhelft);
  void BouwenPaneelHellingen(QWidget* linkerhelft);
  void BouwenRechterhelft();
  void BouwenPaneelAfwijkingMaaiveld();
  void BouwenPaneelVerdelingen();
  void BouwenPaneelAfwijkingHellingen();
  void BouwenOnderrand();
  void OpmakenVenster(QWidget* linkerhelft);
  void InstellenGrids();
  void BeginnenUndo();
  void KoppelenGrids();
  void KoppelenKnikpuntBediening();
  void KoppelenBediening();
  void AanmeldenDiensten();
  // A level grid nr with its undo and redo buttons, in the panel given.
  TStringGrid* MaakGrid(QWidget* ouder, int nr);
  void OpmakenGridPaneel(QWidget* paneel, QLabel* kop, int nr, const char* hulp, QLabel* onder, bool randloos);

  FaseGetal* Kolom(int nr, int ACol) const;
  bool Opgenomen(int nr) const;
  void VullenGrid(int nr);
  void OpslaanGrid(int nr);
  void OpslaanRij(int nr, int ARow);
  void OpslaanKnikpunten(int Zijde);
  void OpslaanKnikpuntRij(int Zijde, int ARow);
  int Fase(int Zijde) const;
  int AantalUitEdit(int Zijde) const;
  void SchrijvenAantal(int Zijde, int n);
  void TabSetChange(int Zijde);
  void TabSetClick(int Zijde);
  void HerbouwenKnikpuntTabs();
  void GridSetEditText(int nr, int ACol, int ARow, const std::string& Value);
  void GridKeyDown(int nr, int& Key, Qt::KeyboardModifiers Modifiers);
  void CelGekozen(int nr, int ARow);
  void NotebookPaginaGewisseld(int Pagina);
  void Notebook2PaginaGewisseld(int Pagina);
  void KoppelenScrollen();
  void Hervatten();

  std::array<TStringGrid*, 9> grids_{};
  std::array<QPushButton*, 9> undoKnoppen_{}, redoKnoppen_{};
  std::array<bool, 9> gevuld_{};
  std::unique_ptr<TRijBuffer> rijBuffer_;
  // The levels when the window opened: Cancel puts them back.
  TPeilen momentopname_{};
  // What was typed, held back from the problem after a refused OK until
  // work in the window goes on (then Hervatten puts it back).
  std::optional<TPeilen> getypt_;
  double edit1Waarde_ = 0;
  QString edit1Tekst_;
  int pagina1_ = 0;
  bool scrollen_ = false;
};

}  // namespace ormitra
