#pragma once
// The language dialog: the languages of the string table, previewed in the
// dialog's own captions on a click; OK stores the choice and re-captions the
// program, Cancel and closing put the language back as it was.

#include <QPointer>

#include "ormitra/vensters/Vensterbasis.h"
#include "platform/qt/Dialogen.h"

namespace ormitra {

class TMainForm;
class TRadioGroup;

class TTaalKeuzeVelsto : public TInvoerVenster {
 public:
  explicit TTaalKeuzeVelsto(QWidget* ouder = nullptr);
  ~TTaalKeuzeVelsto() override;

  void LanguagesRadioGroupClick();
  // A flag picture: item 0, 1 or 2 (beyond the list, its last item).
  void VlagKlik(int Item);
  void BitBtn1Click();
  void BitBtn2Click();
  // Ctrl+Space shows the place of a third language.
  void DerdeTaalTonen();

  TRadioGroup* LanguagesRadioGroup = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Bijschriften();
  int basisBijOpenen_ = 0;
  int indexBijOpenen_ = 0;
  bool bevestigd_ = false;
};

inline QPointer<TTaalKeuzeVelsto> TaalKeuzeVelsto;

TTaalKeuzeVelsto* OpenenTaalKeuzeVelsto();
// Enables the main window's language command and connects it to the dialog.
void InstallerenTaalOpdracht(TMainForm* Hoofd);

// The titles and button captions of the message boxes in the chosen
// language, every one from the string table.
platform::qt::MeldingTeksten MeldingTekstenInTaal();

}  // namespace ormitra
