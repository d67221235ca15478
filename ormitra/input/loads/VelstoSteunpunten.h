#pragma once
// The windows of the point conditions of the wall per construction phase,
// at most 10 per phase: the spring supports (depth or level, lateral
// stiffness and, when spring supports carry one, a rotation stiffness), the
// rigid supports and the full fixities (a depth or level only). The three
// share one window; a row of the table below gives each its data, texts,
// checks and the few places where they differ.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/FaseGridVenster.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// What makes one of the three windows.
struct TSteunpuntSoort {
  TVensterNaam FormNaam;
  // Texts: column 0's title, caption, title line (with an optional second
  // text after it), count label, grid hint, the item text of the checks.
  int TitelKolom0, Bijschrift, Titel, TitelVervolg, AantalLabel, GridHint, ItemTekst;
  FaseAantal* Aantal;
  SteunpuntTabel* Diepte;
  SteunpuntTabel* Stijfheid;   // null: one value column
  SteunpuntTabel* Rotatie;     // null: no rotation column
  TVastlegger Vastlegger;      // a copy of the kind's record
  bool RijVerwijderdBijStart;  // a fresh insert gives an empty cell
  bool HintsUitTekstTabel;     // undo hints "(cltr-Z)" from the table
  bool TabAltijdNaarPlot;      // the plot's tab follows without condition
  bool VolgtPlot;              // the plot's tab click sets this window's tab
  bool InNavigatieKeten;
  bool OpslaanVoorKopie;  // the shown phase is stored before a copy
  TFaseSites Sites;
};

extern const TSteunpuntSoort VerendeSteunpuntenSoort, VasteSteunpuntenSoort, InklemmingenSoort;

class TSteunpuntVenster : public TFaseGridVenster {
 public:
  explicit TSteunpuntVenster(const TSteunpuntSoort& Soort, QWidget* ouder = nullptr);
  ~TSteunpuntVenster() override;

  const TSteunpuntSoort& Soort;

  void TonenBouwfase() override;
  bool OpslaanFase(bool& Fout, bool Controle) override;
  void KopierenNaarBouwfase() override;
  bool RijInvoegen(int Nr) override;
  bool RijVerwijderen(int Nr) override;

  void Edit1Exit() override;
  void SpinButton1UpClick() override;
  void SpinButton1DownClick() override;
  void Button4Click() override;

  QLabel *Label1, *Label12, *Label10, *Label11;
  QLineEdit *Edit9, *Edit10;
  QPushButton* Button4;

 private:
  int Limiet() const { return MaxSteunpunten; }
  int AantalKolommen() const override;
  bool Undoable(int ACol) const;
  double& Waarde(int ACol, int p, int k) const override;
  int ToonbaarAantal(int p) const override;
  bool TabAltijdNaarPlot() const override { return Soort.TabAltijdNaarPlot; }
  std::string Tekst(int ACol, double x) const;
  bool Controleren(int ACol, int k, double x);
  int AantalUitEdit1() const;
};

// The three windows by their class names, for the directory.
class TVelstoSteunpunten1 : public TSteunpuntVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoSteunpunten1;
  static constexpr QSize Maat{560, 460};
  explicit TVelstoSteunpunten1(QWidget* ouder = nullptr) : TSteunpuntVenster(VerendeSteunpuntenSoort, ouder) {}
};
class TVelstoStarSteunPt1 : public TSteunpuntVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoStarSteunPt1;
  static constexpr QSize Maat{560, 460};
  explicit TVelstoStarSteunPt1(QWidget* ouder = nullptr) : TSteunpuntVenster(VasteSteunpuntenSoort, ouder) {}
};
class TVolledigeInklemming : public TSteunpuntVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VolledigeInklemming1;
  static constexpr QSize Maat{560, 460};
  explicit TVolledigeInklemming(QWidget* ouder = nullptr) : TSteunpuntVenster(InklemmingenSoort, ouder) {}
};

}  // namespace ormitra
