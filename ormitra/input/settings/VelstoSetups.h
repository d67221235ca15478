#pragma once
// The calculation settings window: deterministic or probabilistic, the
// number of phases, how soil, springs and earth-pressure coefficients are
// treated, the level reference, the surface shape, the wall options and the
// safety factors (classic coefficients, or EN 1997-1 partial factors with a
// design approach, national annex and per-phase deviations). Option controls
// write their global at once; numbers, grids and deviations are taken over
// by OK. Beside it: the probabilistic settings window and the small
// reliability-class window of the Dutch annex.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ormitra/model/Projectinvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// A group of radio items as one control: the item shown and the items.
struct TRadioGroep {
  QGroupBox* Box = nullptr;
  QButtonGroup* Groep = nullptr;
  std::vector<QRadioButton*> Items;
  int ItemIndex() const;
  void ItemIndex(int i);
};

// A number field that gives back the value it was filled with while its
// text is the text it was filled with, so showing a value never rounds it.
void VullenVeld(QLineEdit* Veld, double Waarde, const std::string& Tekst);
double LezenVeld(const QLineEdit* Veld);

class TVelstoSetups : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoSetups;
  static constexpr QSize Maat{900, 820};
  explicit TVelstoSetups(QWidget* ouder = nullptr);
  ~TVelstoSetups() override;

  void Toekennen();
  void BitBtn1Click();
  void BitBtn2Click();
  void Button1Click();
  void Button4Click();
  // The timer handler of the blinking arrows.
  void Timer1Timer();
  // The design approach whose unused cells show "n.a.".
  void MarkerenNietVanToepassing();
  void KiezenEurocodePagina();

  TRadioGroep RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5, RadioGroup6, RadioGroup7;
  QLineEdit *Edit1, *Edit2, *Edit3;
  QToolButton *SpinButton1Up, *SpinButton1Down, *SpeedButton1;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *LabelEffect9;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
      *CheckBox9, *CheckBox10, *CheckBox11;
  QTabWidget *PageControl1, *PageControl2, *PageControl3, *PageControl4;
  QWidget* Panel3;
  TStringGrid *StringGrid1, *StringGrid2, *StringGrid3, *StringGrid4, *StringGrid5, *StringGrid6, *StringGrid7;
  QPlainTextEdit* Memo1;
  QPushButton *Button1, *Button2, *Button3, *Button4, *BitBtn1, *BitBtn2, *BitBtn3;
  QPushButton* BitBtn4;  // the slip-plane grid window
  std::unique_ptr<TKnipperPijlen> Timer1;

 protected:
  void FormActivate() override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct TFactorCel {
    TStringGrid* Grid;
    int Col, Row, k;
  };
  // The construction, one step per panel, in the order the constructor
  // calls them (the order of creation is the focus chain). The options
  // give back the column of their phase spin buttons, for the layout.
  QVBoxLayout* BouwenPaneelOpties();
  void BouwenPaneelFactoren();
  void BouwenPaginaKlassiek(QWidget* klassiek);
  void BouwenPaginaEurocode(QWidget* eurocode);
  void BouwenPaneelBijlagen(QWidget* eurocode);
  void BouwenPaginaActies(QWidget* acties);
  void BouwenPaginaWeerstand(QWidget* weerstand);
  void BouwenPaginaBenadering(QWidget* benadering);
  void BouwenPaginaAfwijkingen(QWidget* afwijkingen);
  void BouwenKnoppen();
  void OpmakenVenster(QVBoxLayout* spinKolom);
  void InstellenFactorCellen();
  void KoppelenOpties();
  void KoppelenBediening();
  void InstellenBeschikbaarheid();
  void Vernieuwen();
  // Sets an item or a box from code: its handler runs when the state
  // changes, unless the window is filling its controls.
  void Zetten(TRadioGroep& g, int i);
  void Zetten(QCheckBox* b, bool aan);
  void Verbinden(TRadioGroep& g, std::function<void(int)> handler);
  void Verbinden(QCheckBox* b, std::function<void(bool)> handler);
  void VullenFactoren();
  void TonenOntwerpBenadering();
  bool OpslaanEurocode();
  bool OpslaanKlassiek();
  void Edit1Change();
  void FasenGewijzigd(int n, bool Schrijven);
  void PageControl1Change();
  void CheckBox1Click(bool aan);
  void CheckBox2Click(bool aan);
  void CheckBox3Click(bool aan);
  // The boxes of the partial factors' source, Dutch annex (1), UK annex (2)
  // and default values (3), exclude each other: those other than Aan go off,
  // their handlers running.
  void UitzettenAndereBijlagen(QCheckBox* Aan);
  // Annex Nr switched off: the standard partial factors come back.
  void UitzettenBijlage(int Nr);
  void OpenenKlasseVenster();

  std::vector<TFactorCel> cellen_;
  // True while the window fills its controls from the data: no handler runs.
  bool vullen_ = false;
  bool inBeschikbaarheid_ = false;
  int vorigePagina_ = 0;

  // What Cancel puts back: everything the window writes, and what the
  // windows it opens (the slip circles, the copying of phases) wrote and
  // confirmed there.
  struct Momentopname {
    std::shared_ptr<const TInvoerRecords> Invoer;
    static Momentopname Nemen();
    void Terugzetten() const;
  } momentopname_{};
  // Stores what the controls show; false when the factors of the page
  // chosen (the Eurocode page when Eurocode) are refused.
  bool Opslaan(bool Eurocode);
};

class TProbabilistischeData : public TInvoerVenster {
 public:
  explicit TProbabilistischeData(QWidget* ouder = nullptr);
  void TonenKeuzes();
  void TonenAfbreekfouten();
  void RadioGroup1Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void Button1Click();

  TRadioGroep RadioGroup1, RadioGroup2;
  QCheckBox* CheckBox1;
  QLabel* Labels[7];
  QLineEdit* Edits[7];  // by row: soil %, soil beta, moment %, moment beta, anchors %, anchors beta, alfa
  QPushButton *Button1, *BitBtn1, *BitBtn2;

 private:
  // What Cancel puts back.
  TKansinstellingen momentopname_{};
  // Stores what the controls show, checking each value as it goes; false
  // (with the message shown) at the first one refused.
  bool Opslaan();
};

class TVelstoVeiligheidsKLasse : public QWidget {
 public:
  explicit TVelstoVeiligheidsKLasse(QWidget* ouder);
  ~TVelstoVeiligheidsKLasse() override;
  void BitBtn1Click();

  TRadioGroep RadioGroup1;
  QLabel* Label1;
  QCheckBox* CheckBox1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace ormitra
