#pragma once
// The window of the distribution parameters of one side's water level per
// construction phase: the standard deviation (and truncation limit) of the
// normal kinds, or the constants a, b (and c) of the others. The side is
// LinkerZijdeKansverdeling, set by the level window before it opens this one.
//
// The grid is laid out for the code of its side; every store reads the
// cells by the layout shown, and a code changed in the level window while
// this window is open first stores the grid under the old layout and then
// lays it out again, so no value ever lands in the array of another column.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

class TVelstoKansVerdelingsFuncties1 : public TInvoerVenster {
 public:
  explicit TVelstoKansVerdelingsFuncties1(QWidget* ouder = nullptr);
  ~TVelstoKansVerdelingsFuncties1() override;

  // The code whose layout the grid shows (0: none of 1..9).
  int Code() const { return code_; }

  void VullenVerdelingsGrid();
  void OpslaanVerdelingsParameters(bool& Fout, bool Controle);
  void OpslaanZonderControle();
  // The code of the shown side changed in the level window.
  void CodeGewijzigd();

  void BitBtn1Click();
  void BitBtn2Click();
  // Runs after Cancel put both codes back (the level window shows them).
  std::function<void()> VerdelingsCodesHersteld;

  QLabel *LabelEffect1, *LabelEffect7, *Label1, *Label2, *Label34;
  TStringGrid* StringGrid1;
  QPushButton *UndoButton1, *RedoButton1, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;

 protected:
 private:
  // The arrays of the shown side behind grid column ACol for code_.
  FaseGetal* Kolom(int ACol) const;
  bool Controleren(int p);

  int code_ = 0;
  // The distribution as it was when the window opened, for Cancel.
  TWaterstandVerdeling momentopname_{};
};

// The checks of the constants of a distribution of code Code in phase p on
// one side: the text of the first that fails, empty when all hold. A
// standard deviation below 0 fails; 0 means "not stochastic" and passes.
std::string ControlerenVerdelingsParameter(int Code, bool Links, int p, double Sigma, double A, double B, double C);

}  // namespace ormitra
