#pragma once
// The windows of the loads that act on the wall at a level, per phase: the
// horizontal point forces (at most 25), the point moments (at most 10) and
// the arbitrary horizontal load given by its bend points (0, or 2 to 30).
// Each row has a level (or depth) and a size. One window serves all three;
// a row of TWandlastSoort gives each its data, texts, limits and rules.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/FaseGridVenster.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The data of one kind as the window reaches it.
struct TWandlastData {
  FaseAantal* Aantal;
  double& (*Plaats)(int p, int k);
  double& (*Grootte)(int p, int k);
  FaseVlag* Variabel;
  TVastlegger Vastlegger;  // a copy of the part of the kind's record the window writes
};

struct TWandlastSoort {
  TVensterNaam FormNaam;
  TWandlastData Data;
  int Limiet;
  // The arbitrary load: 2..30 points in order along the wall, two points
  // without load are no load, the variable mark is stored with the phase.
  bool Knikpunten;
  // Texts: caption, title, count label, column 0's title, size unit, grid
  // hint, item text of the checks, sign note (0: none).
  int Bijschrift, Titel, AantalLabel, TitelKolom0, Eenheid, GridHint, ItemTekst, Tekenregel;
  TFaseSites Sites;
};

extern const TWandlastSoort HorizontaleKrachtenSoort, MomentenSoort, WillekeurigeBelastingSoort;

class TWandlastVenster : public TFaseGridVenster {
 public:
  explicit TWandlastVenster(const TWandlastSoort& Soort, QWidget* ouder = nullptr);
  ~TWandlastVenster() override;

  const TWandlastSoort& Soort;

  void TonenBouwfase() override;
  bool OpslaanFase(bool& Fout, bool Controle) override;
  void KopierenNaarBouwfase() override;
  bool RijInvoegen(int Nr) override;
  bool RijVerwijderen(int Nr) override;

  void Edit1Exit() override;
  void SpinButton1UpClick() override;
  void SpinButton1DownClick() override;
  void CheckBox2Click();
  void Button4Click() override;

  QLabel *Label1, *Label2, *Label3;
  QCheckBox* CheckBox2;

 private:
  int MinAantal() const { return Soort.Knikpunten ? 2 : 0; }
  int Begrensd(int n) const;
  int AantalKolommen() const override { return 2; }
  double& Waarde(int ACol, int p, int k) const override;
  int ToonbaarAantal(int p) const override;
  bool ControlerenPlaats(int k, double x);
  int AantalUitEdit1() const;
};

class TVelstoHorKracht1 : public TWandlastVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoHorKracht1;
  static constexpr QSize Maat{560, 500};
  explicit TVelstoHorKracht1(QWidget* ouder = nullptr) : TWandlastVenster(HorizontaleKrachtenSoort, ouder) {}
};
class TVelstoMomenten1 : public TWandlastVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoMomenten1;
  static constexpr QSize Maat{560, 500};
  explicit TVelstoMomenten1(QWidget* ouder = nullptr) : TWandlastVenster(MomentenSoort, ouder) {}
};
class TVelstoWilkBelasting1 : public TWandlastVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoWilkBelasting1;
  static constexpr QSize Maat{560, 500};
  explicit TVelstoWilkBelasting1(QWidget* ouder = nullptr) : TWandlastVenster(WillekeurigeBelastingSoort, ouder) {}
};

}  // namespace ormitra
