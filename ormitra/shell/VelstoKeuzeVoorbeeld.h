#pragma once
// The chooser of the built-in example projects: the chosen example is built
// (or, for the earthquake example, read) in the examples folder and becomes
// the project being edited.

#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Vensterbasis.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ormitra {

// The examples folder: the settings' "ExampleDirectory" when set, else
// Examples in the default data folder.
std::string VoorbeeldenMapKeuze();

class TVelstoKeuzeVoorbeeld1 : public TInvoerVenster {
 public:
  explicit TVelstoKeuzeVoorbeeld1(TMainForm* Hoofd, QWidget* ouder = nullptr);
  ~TVelstoKeuzeVoorbeeld1() override;

  // Loads the example chosen in the list.
  void BitBtn1Click();

  QLabel* LabelEffect1;
  QGroupBox* RadioGroup1;
  std::array<QRadioButton*, Voorbeelden.size()> RadioGroup1Items{};
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QPointer<TMainForm> hoofd_;
};

TVelstoKeuzeVoorbeeld1* OpenenKeuzeVoorbeeld(TMainForm* Hoofd);

}  // namespace ormitra
