#pragma once
// The surface-load detail window: one kind of surcharge on the ground
// surface (uniform, trapezium, line load, point load or arbitrary shape)
// for one side of the wall, phase by phase. The vertical loads window opens
// it for the side and kind chosen there; the window keeps that side and
// kind while it is open, so a later choice there never redirects what is
// typed here. Typed sizes and distances go into the project at once; a tab
// change and OK store the rest with the checks.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "ormitra/vensters/FaseVenster.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

class TVelstoBovenbelasting1;

class TVelstoInvoerBovenbelasting1 : public TFaseVenster {
 public:
  TVelstoInvoerBovenbelasting1(TVelstoBovenbelasting1 *Hoofd, bool Links, int Soort);
  ~TVelstoInvoerBovenbelasting1() override;

  const bool Links;
  const int Soort;
  int BouwfaseNr = 1;

  void TonenBouwfase();
  void ControlerenEnOpslaan(bool &Fout);
  void OpslaanGrid();
  void OpslaanZonderControle();
  void EditWaardeChange(QLineEdit *Edit);
  void Edit2Exit();
  void Edit7Exit();
  void SpinButton1(int Stap);
  void SpinButton2(int Stap);
  void CheckBox1Click();
  void RadioButton1Click();
  void CheckBoxVariabelClick();
  void StringGrid1SetEditText(int ACol, int ARow, const std::string &Value);
  void BitBtn1Click() override;

  QLabel *LabelEffect1, *LabelEffect8, *LabelEffect9, *LabelEffect7, *Label2;
  QWidget *Panel1, *Panel2, *Panel3, *Panel4, *Panel5;
  QLabel *Label1, *Label6, *Label5, *Label7, *Label3, *Label4, *Label8, *Label9;
  QLineEdit *Edit1, *Edit4, *Edit5, *Edit6, *Edit2, *Edit3, *Edit7, *Edit8;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  QRadioButton *RadioButton1, *RadioButton2;
  QToolButton *SpinButton1Up, *SpinButton1Down, *SpinButton2Up, *SpinButton2Down;
  TStringGrid *StringGrid1;
  QPushButton *UndoButton1, *RedoButton1;
  QLabel *Label12, *Label10, *Label11;
  QLineEdit *Edit9, *Edit10;
  QPushButton *Button1;

 protected:
  void OpslaanGetoondeFase() override;
  void TonenGekozenFase() override;
  void KopierenNaarBouwfase() override;
  // The shown phase afresh, a chime, then the target's tab.
  void TonenNaKopieren() override;
  void Terugzetten() override;
  void FormActivate() override;

 private:
  struct Momentopname;
  bool PuntenOngewijzigd() const;
  int AantalUitEdit7(int Min) const;
  // Stores Aantal bend points of the shown phase from the grid; a point the
  // grid does not show yet becomes 0, or keeps what it holds where Bewaren.
  void OpslaanPunten(int Aantal, bool Bewaren);
  void VullenAantallen(int Aantal, int Stappen);

  QPointer<TVelstoBovenbelasting1> hoofd_;
  std::unique_ptr<Momentopname> momentopname_;
  QString gevuldAantal_, gevuldStappen_;
  int getoondAantal_ = 0;
  bool privateFout_ = false;
  bool versmald_ = false;
};

// Opens the detail window for the side and kind chosen in the vertical
// loads window Hoofd, closing one that is open.
TVelstoInvoerBovenbelasting1 *OpenenInvoerBovenbelasting(TVelstoBovenbelasting1 *Hoofd);

}  // namespace ormitra
