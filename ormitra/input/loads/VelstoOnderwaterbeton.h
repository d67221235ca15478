#pragma once
// The underwater concrete floor of each phase: on which side of the wall it
// lies and the levels (or depths) of its top and bottom. A phase whose top
// equals its bottom has no floor.

#include <QWidget>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/FaseVenster.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

class TVelstoOnderwaterbeton1 : public TFaseVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoOnderwaterbeton1;
  static constexpr QSize Maat{520, 340};
  void Geopend(int Fase) { KiezenFaseTab(*TabSet1, Fase); }
  explicit TVelstoOnderwaterbeton1(QWidget* ouder = nullptr);

  int BouwfaseNr = 1;

  void TonenBouwfase();
  // Stores the levels of phase Fase, checked where Controle; the levels
  // stored whole are announced.
  void ControlerenEnOpslaan(bool& Fout, bool Controle, int Fase);
  void KopierenNaarBouwfase() override;
  void RadioButton1Click();
  void Edit1Change();
  void Edit2Change();
  void BitBtn1Click() override;

  QLabel *LabelEffect1, *LabelEffect7, *Label1, *Label2, *Label3, *Label5, *Label7;
  QLineEdit *Edit1, *Edit2;
  QRadioButton *RadioButton1, *RadioButton2;
  TFaseKopiePaneel* Panel5;

 protected:
  void OpslaanGetoondeFase() override;
  void TonenGekozenFase() override { TonenBouwfase(); }
  void Terugzetten() override;

 private:
  // The store itself: false when a check refused the levels read.
  bool OpslaanNiveaus(bool& Fout, bool Controle, int Fase);
  int GekozenZijde() const;
  void TonenZijde();
  void NiveauGewijzigd(QLineEdit* Edit, FaseGetal& Niveau);
  void ZijdeNulBijGelijkeNiveaus();

  FaseAantal zijde_;
  FaseGetal boven_, onder_;
};

}  // namespace ormitra
