#pragma once
// The hub of the horizontal conditions: the user chooses one of eight
// conditions and the hub opens its window (through the window directory);
// the hub marks the conditions present in any phase and opens the review.
// Closing the hub frees every condition window it may have opened.

#include <QWidget>
#include <array>

#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

// The form variables of the eight condition windows, by item of the choice.
inline constexpr std::array<TVensterNaam, 8> ConditieVensters = {
    Vensternaam::VelstoAnkers1, Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoStarSteunPt1, Vensternaam::VolledigeInklemming1,
    Vensternaam::VelstoHorKracht1, Vensternaam::VelstoMomenten1, Vensternaam::VelstoOnderwaterbeton1, Vensternaam::VelstoWilkBelasting1};

// Whether condition Item holds in phase p (the arbitrary horizontal load
// after the two-point zero rule, which it applies to the record).
bool ConditieAanwezig(int Item, int p);

class TVelstoHorizontaleCondities1 : public TInvoerVenster {
 public:
  static constexpr TVensterNaam FormNaam = Vensternaam::VelstoHorizontaleCondities1;
  static constexpr QSize Maat{380, 420};
  // Chooses item Item - 1 and opens that condition's window, as the eight
  // menu items do (0 and below: none chosen).
  void Geopend(int Item);
  explicit TVelstoHorizontaleCondities1(QWidget* ouder = nullptr);
  ~TVelstoHorizontaleCondities1() override;

  int ItemIndex() const;
  void ItemIndex(int Index);
  // Re-marks the conditions present in any phase; a mark stays until the
  // hub closes.
  void AangevenAanwezigeVertBelasting();
  // Opens the chosen condition's window afresh.
  void BitBtn4Click();
  // The navigation leaves the item: the menu state, then the hub closes.
  void BitBtn2Click();
  // Opens a new review of the horizontal conditions.
  void Button2Click();
  bool Gemarkeerd(int Item) const { return gemarkeerd_[static_cast<std::size_t>(Item)]; }

  QLabel *LabelEffect1, *LabelEffect7;
  QGroupBox* RadioGroup1;
  std::array<QRadioButton*, 8> Items{};
  QPushButton *BitBtn4, *Button2, *BitBtn3, *BitBtn2;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void VrijgevenVensters();
  std::array<bool, 8> gemarkeerd_{};
  // The condition windows were freed when the hub closed; by the time the
  // hub itself is freed, windows of those names may belong to a new hub.
  bool vrijgegeven_ = false;
};

}  // namespace ormitra
