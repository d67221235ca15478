#pragma once
// The vertical loads window: per construction phase the normal force on the
// wall (size, place, variable mark), and the surcharge loads on the ground
// surface on either side. On a flat surface each side has a choice of five
// kinds and a button that opens the detail window of the chosen kind; on a
// bent surface two pages (left, right) hold grids of line and block loads
// per phase, with undo, row insert and delete and row dragging.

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

// A choice of items in a frame (line/block, or the five surface-load kinds)
// with an item index as the windows use it; a click on an item runs
// OnClick, as does setting the index from code.
class TRadioGroup;

class TVelstoBovenbelasting1 : public TFaseVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoBovenbelasting1;
  // Taller where the ground surface may bend.
  static QSize Maat();
  void Geopend(int Fase) { KiezenFaseTab(*TabSet1, Fase); }
  explicit TVelstoBovenbelasting1(QWidget* ouder = nullptr);
  ~TVelstoBovenbelasting1() override;

  // One page of the bent surface (0 left, 1 right).
  struct TPagina {
    QWidget* Pagina = nullptr;
    TTabSet* TabSet = nullptr;
    TRadioGroup* Soort = nullptr;  // 0 line loads, 1 block loads
    QLabel* AantalLabel = nullptr;
    QLineEdit* Edit = nullptr;
    QToolButton *SpinUp = nullptr, *SpinDown = nullptr;
    QCheckBox* CheckBox = nullptr;
    TStringGrid* Grid = nullptr;
    QPushButton *Undo = nullptr, *Redo = nullptr;
    QLabel* RijToetsen = nullptr;
    bool ChangeTabSet = false;
    int SoortVorig = 0;
  };

  bool KeuzeLinkerZijde = true;

  // The shown phase of the normal force (1-based).
  int FaseNormaalkracht() const;
  // The kind chosen for a side (0..4).
  int GekozenSoort(bool Links) const;
  void KiezenSoort(bool Links, int Soort);

  void AangevenAanwezigeVertBelasting();
  // A kind marked present (green) for a side.
  bool SoortGemarkeerd(bool Links, int Soort) const;
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button5Click();
  void BitBtn1Click() override;
  void Edit1Change();
  void Edit2Change();
  void CheckBox1Click();
  void ControlerenBelastingen(bool& Fout);

  // Bent surface.
  TPagina& Pagina(int Zijde) { return Zijde == 0 ? links_ : rechts_; }
  int GetoondePagina() const;
  void TonenBouwfase();
  void OpslaanGrid();
  void OpslaanZonderControle(int Zijde);
  void TabbedNotebook1Change();
  void TabbedNotebook1Click();
  void TabSetChange(int Zijde);
  void TabSetClick(int Zijde);
  void SoortClick(int Zijde);
  void EditAantalChange(int Zijde);
  void SpinAantal(int Zijde, int Stap);
  void GridSetEditText(int Zijde, int ACol, int ARow, const std::string& Value);
  void GridKeyDown(int Zijde, int& Key, Qt::KeyboardModifiers Modifiers);
  void InvoegenRij(int Zijde, int Nr);
  void VerwijderenRij(int Zijde, int Nr);
  bool RijVerwijderd() const;

  // Flat surface.
  QLabel *LabelEffect3, *LabelEffect1, *LabelEffect2;
  TRadioGroup *RadioGroup1, *RadioGroup2;
  QPushButton *Button1, *Button2;
  QWidget* Panel1;
  // Bent surface.
  QWidget* Panel6;
  QLabel* Label2;
  QTabWidget* TabbedNotebook1;
  // Normal force.
  QLabel *LabelEffect4, *Label4, *Label5, *Label6, *Label7, *LabelEffect7;
  QLineEdit *Edit1, *Edit2;
  QCheckBox* CheckBox1;
  QPushButton* Button3;
  QWidget* Panel5;
  QLabel *Label12, *Label10, *Label11;
  QLineEdit *Edit9, *Edit10;
  QPushButton *Button4, *Button5;

 protected:
  // The normal force of the phase shown, stored, shown or copied. The
  // fields show the selected phase also before the first activation: their
  // change handlers store into the selected phase.
  void OpslaanGetoondeFase() override;
  void TonenGekozenFase() override { TonenNormaalkracht(); }
  void KopierenNaarBouwfase() override;
  void Terugzetten() override;
  // Before the first activation the geometry plot stays where it is.
  bool TabNaarPlot() const override { return Geactiveerd; }
  void FormActivate() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Momentopname;
  void MakenPagina(int Zijde);
  void VullenGrid(int Zijde);
  void OpslaanGridPagina(int Zijde);
  void OpslaanSoort(int Zijde, int Soort, int p);
  void SchrijvenAantal(int Zijde, int n, bool DrieTekens);
  void OpslaanNormaalkracht(int p);
  void TonenNormaalkracht();
  int FasePagina(int Zijde) const;
  // The count, loads and variable mark of the kind of a page.
  FaseAantal& Aantal(int Zijde, int Soort) const;
  FaseVlag& Variabel(int Zijde, int Soort) const;
  StrooklastTabel& Tabel(int Zijde, int Soort, int Kolom) const;

  TPagina links_, rechts_;
  std::unique_ptr<Momentopname> momentopname_;
  std::unique_ptr<TRijBuffer> rijBuffer_;
  // The third text of the last deleted block row: a line row deleted later
  // replaces the first two only.
  std::string derdeVerwijderd_;
  std::array<std::array<bool, 5>, 2> gemarkeerd_{};
  bool vorigePaginaGekozen_ = false;
  int vorigePagina_ = 0;
};

}  // namespace ormitra
