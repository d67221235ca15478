#pragma once
// The small dialogs of Tarvelo's main window: the language, the appearance
// (skins), the about box and the removal of recent files. Each stays on top
// and is shown without blocking the main window.

#include <QDialog>

#include "platform/qt/Dialogen.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QTimer;

namespace tarvelo {

class TSDIAppForm;

// The language dialog: Dutch or English; OK stores it and applies it at once.
class TForm9 : public QDialog {
 public:
  explicit TForm9(TSDIAppForm* hoofd);
  void Tonen();
  void FormActivate();
  void LanguageClick(int index);
  void BitBtn1Click();  // OK
  QRadioButton* Taal(int index) const;

 private:
  void Bijschriften();
  TSDIAppForm* hoofd_;
  QGroupBox* groep_;
  QButtonGroup* knoppen_;
  QPushButton *ok_, *annuleren_;
  std::vector<int> offsets_;
};

// The appearance dialog: the platform's default look and thirteen colour schemes.
class TForm12 : public QDialog {
 public:
  explicit TForm12(TSDIAppForm* hoofd);
  void Tonen();
  void FormActivate();
  void BitBtn1Click();  // Apply
  void SetStyleByIndex(int index);
  QListWidget* Lijst() const { return lijst_; }
  bool SkinBijActiveren = true;
  bool StijlWordtToegepast = false;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QListWidget* lijst_;
  QLabel* effect_;
  QPushButton *toepassen_, *sluiten_;
};

// The about box, with a button that loads the example. It shows itself
// when the main window is first shown; its timer moves the button's picture
// from one side of the text to the other, the text red with the picture on
// the left and blue with it on the right.
class TTarveloAboutBox : public QDialog {
 public:
  explicit TTarveloAboutBox(TSDIAppForm* hoofd);
  void Tonen();
  // The start has something else to show first (the copies that wait): the
  // box does not greet when the main window is first shown.
  void NietBegroeten() { begroet_ = true; }
  void FormActivate();
  void Timer1Timer();
  bool GlyphRechts() const { return glyphRechts_; }
  QPushButton* VoorbeeldKnop() const { return voorbeeld_; }
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void ZettenGlyph(bool Rechts);
  QLabel *versie_, *titel_;
  QPushButton *voorbeeld_, *ok_;
  bool glyphRechts_ = false;
  bool begroet_ = false;
};

// Removes checked entries from the recent-files list.
class TTarveloVerwijderenBestandenVanLijst : public QDialog {
 public:
  explicit TTarveloVerwijderenBestandenVanLijst(TSDIAppForm* hoofd);
  void Tonen();
  void FormActivate();
  void CheckAllClick();
  void OKClick();
  QListWidget* Lijst() const { return lijst_; }
  int Aantal = 0;
  bool CheckAll = false;

 private:
  TSDIAppForm* hoofd_;
  QLabel* tekst_;
  QListWidget* lijst_;
  QPushButton *ok_, *annuleren_, *alles_;
};

// The titles and button captions of the message boxes in the chosen
// language, every one from Tarvelo's string table.
platform::qt::MeldingTeksten MeldingTekstenInTaal();

// The program's dialogs: the message boxes speak the user's language.
class TTarveloMeldingen : public platform::qt::TDialogen {
 public:
  platform::qt::MeldingTeksten TekstenMeldingen() override { return MeldingTekstenInTaal(); }
};

}  // namespace tarvelo
