#pragma once
// The combi-wall window: steel tubes with sheet piles in between turned into
// one or two wall sections of the wall properties window; and the chart of
// the spirally welded tubes on offer, from which a tube is applied to it.

#include <QPointer>
#include <QWidget>

#include "ormitra/vensterkern/Profielgegevens.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

class TVelstoCombiWall1 : public TInvoerVenster {
 public:
  explicit TVelstoCombiWall1(QWidget* ouder = nullptr);
  ~TVelstoCombiWall1() override;

  // The inputs as the fields hold them now.
  TCombiInvoer Invoer() const;
  // The computation: checks, the class of the tube, and with Toepassen the
  // sections written into the open wall properties window. False when a
  // check failed (its message shown, nothing written).
  bool Berekenen(bool Toepassen);
  void BitBtn1Click();  // Apply
  void SpinButton4Click(int Stap);
  void Button1Click();  // section library
  void Button2Click();  // tube chart

  // The number of sheet piles between two tubes, 2 whenever a window opens.
  int n = 2;

  QLabel *LabelEffect1, *LabelEffect2, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8,
      *Label9, *Label10, *Label11;
  QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
  QComboBox* ComboBox1;
  QCheckBox* CheckBox1;
  QToolButton *SpinButton4Up, *SpinButton4Down;
  QPushButton *Button1, *Button2, *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void closeEvent(QCloseEvent* e) override;
};

class TOverzichtCombiWandBuizen : public TInvoerVenster {
 public:
  explicit TOverzichtCombiWandBuizen(QWidget* ouder = nullptr);

  // The clicked cell (-1 before any click) and the grade of the cell.
  int RijAangeklikt = -1, KolomAangeklikt = -1;
  std::string Vloeigrens;
  // A press on cell (c, r), as the mouse or an arrow key makes it.
  void Aanklikken(int c, int r);
  void BitBtn1Click();  // Apply

  TStringGrid* StringGrid1;
  QLineEdit *LabeledEdit1, *LabeledEdit2;
  QLabel *LabelEffect1, *Label1, *RotLab1, *Label2, *Label3, *Label4, *Label5, *Label6;
  QWidget *Shape1, *Shape2;
  QPushButton *BitBtn1, *BitBtn2;

 private:
  void TonenKeuze();
};

// The openers, announced by name to the window directory.
TVelstoCombiWall1* OpenenCombiWand();
TOverzichtCombiWandBuizen* OpenenBuizenOverzicht();

}  // namespace ormitra
