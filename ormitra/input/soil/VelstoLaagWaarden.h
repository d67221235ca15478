#pragma once
// The two windows of per-layer values beside the soil layer window: the
// standard deviations of five soil properties and the extra soil and water
// stresses at the top and bottom of each layer. Both show the layers of one
// phase per side on their own page, each page with its own phase tabs, undo
// and redo; a copy panel copies the values of one phase to another (or, with
// one phase, the LEFT side to the RIGHT side).
//
// These windows only hold values per layer: they never change a layer count
// (the soil window owns them), neither by a copy nor by Cancel.

#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

struct TLaagWaardenSoort {
  TVensterNaam FormNaam;
  int Kolommen;  // value columns 1..Kolommen
  std::array<LAAG TGrondlagen::*, 5> Links, Rechts;
  int Bijschrift, Titel, Invoersoort, InvoersoortHint;
  std::array<int, 6> Koppen;    // row 0, columns 0..Kolommen
  std::array<int, 5> Eenheden;  // row 1, columns 1..Kolommen
  // The standard deviations: one phase also when the soil is the same in
  // all phases, and OK refuses a value below zero.
  bool StandaardAfwijkingen;
  const char* SiteAnnuleren;
};

extern const TLaagWaardenSoort StandaardAfwijkingenSoort, ExtraSpanningenSoort;

class TLaagWaardenVenster : public TInvoerVenster {
 public:
  TLaagWaardenVenster(const TLaagWaardenSoort& Soort, QWidget* ouder = nullptr);
  ~TLaagWaardenVenster() override;

  const TLaagWaardenSoort& Soort;
  int BouwfaseNr = 1;
  // True while the RIGHT (1) or LEFT (2) tab set's click runs.
  bool ChangeTabSet1 = false, ChangeTabSet2 = false;

  // One page: LEFT holds StringGrid1 and TabSet2, RIGHT StringGrid2 and TabSet1.
  struct TPagina {
    bool Links = true;
    TStringGrid* Grid = nullptr;
    TTabSet* Tabs = nullptr;
    QLabel* FaseLabel = nullptr;
    QPushButton *Undo = nullptr, *Redo = nullptr;
  };
  TPagina Links, Rechts;
  TPagina& Getoond() { return getoond_ == 0 ? Links : Rechts; }

  QTabWidget* TabbedNotebook1;
  QLabel *LabelEffect3, *LabelEffect7, *Label6, *Label8;
  QComboBox *ComboBox1, *ComboBox2;
  QCheckBox *CheckBox1, *CheckBox2;
  QPushButton *BitBtn4, *BitBtn1, *BitBtn2, *BitBtn3;

  bool EenFase() const;
  // The phase page p's tab shows (1 with one phase).
  int FaseVan(const TPagina& p) const;
  void VullenGrid(TPagina& p);
  // Stores the grid of the page shown into phase Fase (no checks).
  void OpslaanGridBouwfase(int Fase);
  // The check over the stored data of every phase; false with FoutTekst.
  bool Controleren();
  // Before and after a change of the phase count: the grid shown is stored,
  // then the tabs and the copy panel follow; the grids keep what was typed
  // while their phase stays. A phase that comes is put back by Cancel as
  // the copy of the phase before it that the window found.
  void OpslaanGetoondeFasen() { OpslaanGridBouwfase(BouwfaseNr); }
  void FasenGewijzigd();
  void BitBtn4Click();
  void BitBtn1Click();
  void BitBtn2Click();

 protected:
 private:
  void MakenPagina(TPagina& p, bool links);
  void TabClick(TPagina& p);
  void PaginaGewisseld(int Index);
  void ToetsInGrid(TPagina& p, int& Key, Qt::KeyboardModifiers Modifiers);
  void NaSchrijven();
  void BijwerkenKopieKnop();
  void VullenKopiePaneel();

  std::unique_ptr<TGrondlagen> momentopname_;
  int getoond_ = 0;
  // The phases the snapshot holds as the window found them.
  int bekendeFasen_ = 1;
  bool gebouwd_ = false;
};

TLaagWaardenVenster* OpenenStandaardAfwijkingen(int Fase = 0);
TLaagWaardenVenster* OpenenExtraSpanningen(int Fase = 0);

}  // namespace ormitra
