#pragma once
// The anchors window: the anchor types on top (material, force and the
// Permanent mark of each type, and for the probabilistic calculation the
// spread of the yield force), under them the anchors of each construction
// phase on either side of the wall, with the anchor-wall check box and the
// copy of a phase's anchors to another phase. OK stores the shown side,
// the types, and then checks the anchors of all phases.

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/FaseVenster.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The anchors of one side in the model.
struct TAnkerZijde {
  bool Links;
  FaseAantal& Aantal;
  FaseTabel<MaxAnkers, int>& Type;
  AnkerTabel& Diepte;
  AnkerTabel& Hoek;
  AnkerTabel& Lengte;
  bool& SchotAanwezig;
};
TAnkerZijde AnkerZijde(bool Links);

// True when an anchor wall can belong to the side in phase p: exactly one
// anchor, a straight wall and surface, no kinked surface, earth-pressure
// coefficients by the program. Only then is the check box shown, and only
// then does the anchor-wall window open, stay open or store.
bool AnkerschotMogelijk(bool Links, int p);

class TVelstoAnkers1 : public TFaseVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoAnkers1;
  static constexpr QSize Maat{900, 720};
  void Geopend(int Fase) { KiezenFaseTab(*TabSet1, Fase); }
  explicit TVelstoAnkers1(QWidget* ouder = nullptr);
  ~TVelstoAnkers1() override;

  // The controls of one side page.
  struct TPagina {
    QWidget* Pagina;
    TStringGrid* Grid;
    QLabel *AantalLabel, *PijlLinks, *PijlRechts;
    QLineEdit* Edit;
    QToolButton *SpinUp, *SpinDown;
    QCheckBox* CheckBox;
    QPushButton *Undo, *Redo;
    std::unique_ptr<TKnipperPijlen> Timer;
  };

  int BouwFaseNr = 1;
  // The phase the anchor-wall window works on: follows the shown phase.
  int BouwFaseNrAnkers = 1;

  // The side of the shown page.
  bool LinksGetoond() const;
  TPagina& Getoond();
  TPagina& Pagina(bool Links) { return Links ? links_ : rechts_; }

  // Anchor types.
  void TonenAnkerTypen();
  void OpslaanAnkerTypen(bool& Fout, bool Controle);
  void Edit1Change();
  void Edit1Exit();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void StringGrid1MouseDown(int ACol, int ARow);
  void StringGrid1KeyDown(int& Key, Qt::KeyboardModifiers Modifiers);

  // Anchors.
  void InvullenWaarden();
  void ControlerenEnOpslaan(bool& Fout, bool Controle);
  void OpslaanZonderControle();
  void KopierenNaarBouwfase() override;
  void InvoegenRij(bool Links, int Nr);
  void VerwijderenRij(bool Links, int Nr);
  void TabbedNotebook1Change();
  void TabbedNotebook1Click();
  void EditAantalChange(bool Links);
  void SpinAantal(bool Links, int Stap);
  void CheckBoxClick(bool Links);
  void StringGridSetEditText(bool Links, int ACol, int ARow, const std::string& Value);
  void StringGridKeyDown(bool Links, int& Key, Qt::KeyboardModifiers Modifiers);
  void BitBtn1Click() override;

  // The anchor-wall window of this window: closing it stores its fields.
  void SluitenAnkerschot();

  // Type area.
  QLabel *LabelEffect1, *LabelEffect8, *Label8, *Label5, *Label9, *Label16;
  QLineEdit* Edit1;
  QToolButton *SpinButton1Up, *SpinButton1Down;
  TStringGrid* StringGrid1;
  QPushButton *UndoButton1, *RedoButton1;
  QWidget* Panel2;
  QLabel* LabelEffect9;
  TStringGrid* StringGrid2;
  QPushButton *UndoButton4, *RedoButton4;
  std::unique_ptr<TKnipperPijlen> Timer1;
  // Anchors.
  QLabel *LabelEffect2, *Label7, *Label3, *LabelEffect7, *Label1, *Label17, *Label18;
  QTabWidget* TabbedNotebook1;
  TFaseKopiePaneel* Panel5;
  QLabel *Label12, *Label10, *Label11;
  QLineEdit *Edit9, *Edit10;
  QPushButton* Button4;

 protected:
  void OpslaanGetoondeFase() override;
  // The anchors of the new phase, and its anchor-wall window.
  void TonenGekozenFase() override;
  void TonenNaKopieren() override;
  void Terugzetten() override;
  void FormActivate() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Momentopname;
  void MakenTypeGebied();
  void MakenPagina(bool Links);
  void InstellenTeksten();
  void TonenPermanent(int t);
  void OpslaanSigma();
  void OpslaanRijen(bool Links, int Aantal);
  void ControlerenEnOpslaanZijde(bool Links, bool& Fout, bool Controle);
  void SchrijvenAantal(QLineEdit* Edit, int n);
  void OpenenAnkerschot(bool Links);
  // The whole number in a count field, held to 0..Max.
  static int Aantal(const QLineEdit* Edit, int Max);

  TPagina links_, rechts_;
  std::unique_ptr<Momentopname> momentopname_;
  std::unique_ptr<TRijBuffer> rijBuffer_;
  bool privateFout_ = false;
  bool versmald_ = false;
  bool vullen_ = false;
  int vorigePagina_ = 0;
};

}  // namespace ormitra
