#pragma once
// The window that takes checked files off one of the recent-file lists. The
// places of the removed files become empty; the others keep their place.

#include <functional>
#include <string>
#include <vector>

#include "ormitra/vensters/Vensterbasis.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace ormitra {

class TVerwijderenBestandenLijst : public TInvoerVenster {
 public:
  // Lijst: the places of the list (empty places are not offered);
  // Verwijderen empties every place holding that name; Tonen redraws the
  // list's menu items.
  TVerwijderenBestandenLijst(std::vector<std::string> Lijst, std::function<void(const std::string&)> Verwijderen,
                             std::function<void()> Tonen);

  int Aantal = 0;
  bool CheckAll = false;

  QLabel* StaticText1 = nullptr;
  QListWidget* CheckListBox1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn4 = nullptr;  // check or uncheck all

  void BitBtn1Click();
  void BitBtn4Click();

 private:
  std::function<void(const std::string&)> verwijderen_;
  std::function<void()> tonen_;
};

// Opens a new window for the project list (Projecten) or the text list;
// Tonen redraws that list's menu items after a removal.
TVerwijderenBestandenLijst* OpenenVerwijderenBestandenLijst(bool Projecten, std::function<void()> Tonen);

}  // namespace ormitra
