/*
 * Builds the small dialogs around the main window: the language choice, the colour schemes, the
 * about box and the removal of recent files. Each constructor makes the widgets once and connects
 * them; Tonen then lets FormActivate fetch captions and state anew before it shows and raises the
 * dialog. Language and appearance choices go to the settings store, while TaalOffset, TaalIndex
 * and TaalKeuzeNr carry the language to other code. The about box also watches the events of the
 * main window, and the removal dialog works directly on that window's MRUGLijst.
 */
#include "tarvelo/gui/TarveloDialogen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Iconen.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/VensterPlaats.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Knop(QWidget* ouder, const char* naam) {
  auto* k = new QPushButton(ouder);
  k->setObjectName(QString::fromLatin1(naam));
  return k;
}

// Common setup, called from the constructors before the dialog is shown, because setWindowFlag
// hides a widget that is already visible. The name serves both as object name and as the name
// handed to BewarenPlaats, so each dialog needs one of its own.
void BovenHouden(QDialog* d, const char* naam, bool Corrigeren = true) {
  d->setObjectName(QString::fromLatin1(naam));
  d->setWindowFlag(Qt::WindowStaysOnTopHint);
  d->setModal(false);
  BewarenPlaats(d, naam, Corrigeren);
}

// The thirteen colour schemes: window and highlight colours.
struct Schema {
  const char* naam;
  QRgb venster, accent;
};
// The order is part of the stored setting. Row 0 of the list is the default look and row n is
// schemas[n - 1], so a stored 4 means schemas[3], Cobalt XEMedia. A scheme inserted in between
// would shift the meaning of numbers already stored; a new one belongs at the end.
constexpr Schema schemas[] = {
    {"Amethyst Kamri", 0xe6dff0, 0x7b5ea7},
    {"Aqua Graphite", 0xd9dde2, 0x5a6b7d},
    {"Aqua Light Slate", 0xe4eaf0, 0x4f7fa8},
    {"Cobalt XEMedia", 0x2f3b52, 0x3d7bd9},
    {"Emerald Light Slate", 0xe2efe8, 0x2e8b57},
    {"Golden Graphite", 0x3a3630, 0xd4a017},
    {"Iceberg Classico", 0xeef4f8, 0x6aa5c8},
    {"Lavender Classico", 0xece6f5, 0x9678b6},
    {"Lilac", 0xf0e4f0, 0xb57edc},
    {"Orange Graphite", 0x3b3835, 0xe8772e},
    {"Pink", 0xf8e4ec, 0xe0709c},
    {"Ruby Graphite", 0x3a3334, 0xc0303c},
    {"Smokey Quartz Kamri", 0xd8d2cc, 0x8a7968},
};

}  // namespace

// ---- Language -----------------------------------------------------------------

TForm9::TForm9(TSDIAppForm* hoofd) : QDialog(hoofd), hoofd_(hoofd) {
  BovenHouden(this, "Form9");
  auto* vak = new QVBoxLayout(this);
  groep_ = new QGroupBox(this);
  groep_->setObjectName(QStringLiteral("LanguagesRadioGroup"));
  auto* groepVak = new QVBoxLayout(groep_);
  knoppen_ = new QButtonGroup(this);
  std::vector<std::pair<std::string, int>> talen;
  TResourceLocalizer::GetLanguages(talen);
  // The button id, the position in talen and the index into offsets_ are the same number.
  // BitBtn1Click relies on the order as well: it takes id 0 for Dutch.
  for (std::size_t i = 0; i < talen.size(); ++i) {
    auto* r = new QRadioButton(Q(talen[i].first), groep_);
    r->setObjectName(QStringLiteral("Taal%1").arg(i));
    groepVak->addWidget(r);
    knoppen_->addButton(r, static_cast<int>(i));
    offsets_.push_back(talen[i].second);
  }
  vak->addWidget(groep_);
  auto* rij = new QHBoxLayout;
  ok_ = Knop(this, "BitBtn1");
  ok_->setText(QStringLiteral("OK"));
  ok_->setDefault(true);
  annuleren_ = Knop(this, "BitBtn2");
  rij->addWidget(ok_);
  rij->addWidget(annuleren_);
  vak->addLayout(rij);
  // Only after groep_ and annuleren_ exist, for Bijschriften writes to both.
  Bijschriften();
  // A language chosen by the keyboard or by assistive technology (no click)
  // shows its captions too; only the item that becomes checked answers.
  connect(knoppen_, &QButtonGroup::idToggled, this, [this](int i, bool aan) {
    if (aan) LanguageClick(i);
  });
  connect(ok_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(annuleren_, &QPushButton::clicked, this, &QDialog::close);
}

// Null when no button has this id, since qobject_cast passes a null pointer on; FormActivate tests
// for it.
QRadioButton* TForm9::Taal(int index) const { return qobject_cast<QRadioButton*>(knoppen_->button(index)); }

void TForm9::Tonen() {
  FormActivate();
  show();
  raise();
}

// Callers set TaalOffset first. The texts are fetched again at each call, so the dialog itself
// already speaks the language picked before OK is pressed.
void TForm9::Bijschriften() {
  setWindowTitle(Q(Tekst(3)));
  groep_->setTitle(Q(Tekst(2)));
  annuleren_->setText(Q(Tekst(4)));
}

void TForm9::FormActivate() {
  if (auto* r = Taal(TaalKeuzeNr == 1 ? 0 : 1)) {
    // The group stays silent while the current choice is checked. Otherwise idToggled would run
    // LanguageClick, and merely showing the dialog would overwrite TaalIndex.
    const QSignalBlocker stil(knoppen_);
    r->setChecked(true);
  }
  if (TaalIndex >= 0 && TaalIndex < static_cast<int>(offsets_.size())) TaalOffset = offsets_[TaalIndex];
  Bijschriften();
}

void TForm9::LanguageClick(int index) {
  TaalIndex = index;
  if (index >= 0 && index < static_cast<int>(offsets_.size())) TaalOffset = offsets_[index];
  Bijschriften();
}

void TForm9::BitBtn1Click() {
  // checkedId is -1 when no button is checked, and that counts as English: only id 0 gives
  // TaalKeuzeNr 1 with TaalIndex 0, anything else gives 2 with 1.
  const bool nederlands = knoppen_->checkedId() == 0;
  TaalKeuzeNr = nederlands ? 1 : 2;
  TaalIndex = nederlands ? 0 : 1;
  platform::BezigBlok bezig;
  // Stored before TaalKeuze runs, so code called from there finds the new number in the settings
  // as well as in TaalKeuzeNr.
  platform::Instellingen().SchrijvenTekst("Tarvelo.Instel/TaalUitvoer", "TaalkeuzeNr", std::to_string(TaalKeuzeNr));
  hoofd_->TaalKeuze();
  platform::Haak().TonenMelding(Tekst(6), platform::MeldingSoort::Informatie, platform::Knop::OK);
  close();
}

// ---- Appearance ---------------------------------------------------------------

TForm12::TForm12(TSDIAppForm* hoofd) : QDialog(hoofd) {
  BovenHouden(this, "Form12");
  auto* vak = new QVBoxLayout(this);
  effect_ = new QLabel(this);
  effect_->setObjectName(QStringLiteral("EffectLabel"));
  vak->addWidget(effect_);
  lijst_ = new QListWidget(this);
  lijst_->setObjectName(QStringLiteral("ListBox1"));
  lijst_->setAccessibleName(QString::fromStdString(Tekst(323)));
  lijst_->addItem(QStringLiteral("Default"));
  for (const Schema& s : schemas) lijst_->addItem(QString::fromLatin1(s.naam));
  lijst_->setCurrentRow(0);
  vak->addWidget(lijst_);
  auto* rij = new QHBoxLayout;
  toepassen_ = Knop(this, "BitBtn1");
  sluiten_ = Knop(this, "BitBtn2");
  rij->addWidget(toepassen_);
  rij->addWidget(sluiten_);
  vak->addLayout(rij);
  toepassen_->setText(Q(Tekst(61)));
  sluiten_->setText(Q(Tekst(62)));
  connect(toepassen_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(sluiten_, &QPushButton::clicked, this, &QDialog::close);
}

void TForm12::Tonen() {
  FormActivate();
  show();
  raise();
}

void TForm12::FormActivate() {
  long long index = 0;
  try {
    // Text that is no number, or a number too large for long long, makes stoll throw and then
    // counts as 0, the default look.
    index = std::stoll(platform::Instellingen().LezenTekst("Tarvelo.Settings/SkinNumber", "ChoiceSkinNumber", "0"));
  } catch (const std::exception&) {
    index = 0;
  }
  // A number that names no row, such as 14 where the rows run from 0 to 13, becomes -1, which
  // leaves nothing selected.
  lijst_->setCurrentRow(index >= 0 && index < lijst_->count() ? static_cast<int>(index) : -1);
  toepassen_->setText(Q(Tekst(61)));
  sluiten_->setText(Q(Tekst(62)));
  setWindowTitle(Q(Tekst(321)));
  effect_->setText(Q(Tekst(322)));
}

// Changes the look of the whole application at once. A scheme starts from the standard palette of
// the style, so roles that are not set below come from there and nothing of an earlier scheme
// remains.
void TForm12::SetStyleByIndex(int index) {
  // An index that names no item leaves the look as it is.
  if (index < 0 || index >= lijst_->count()) return;
  // True only while the palette is being changed. A return added between here and the last line
  // would leave the flag up.
  StijlWordtToegepast = true;
  if (index == 0) {
    QApplication::setPalette(QApplication::style()->standardPalette());
  } else {
    const Schema& s = schemas[index - 1];
    // QColor ignores the alpha byte of a QRgb, so the six-digit values of the table come out
    // opaque.
    const QColor venster(s.venster), accent(s.accent);
    QPalette p = QApplication::style()->standardPalette();
    // Lightness is the mean of the largest and the smallest colour component. Cobalt XEMedia,
    // 2f3b52, has 82 and 47, about 64, so it counts as dark and gets white text; Amethyst Kamri
    // has 240 and 223, about 231, and gets black.
    const bool donker = venster.lightness() < 128;
    const QColor tekst = donker ? Qt::white : Qt::black;
    p.setColor(QPalette::Window, venster);
    p.setColor(QPalette::Button, venster.lighter(110));
    // Input fields and lists: on a dark scheme a lighter shade of the window colour, so that the
    // white text stays readable, otherwise plain white.
    p.setColor(QPalette::Base, donker ? venster.lighter(130) : Qt::white);
    p.setColor(QPalette::WindowText, tekst);
    p.setColor(QPalette::ButtonText, tekst);
    p.setColor(QPalette::Text, tekst);
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
  }
  StijlWordtToegepast = false;
}

// SkinBijActiveren goes down here and comes up again in closeEvent, so it stays false from the
// first Apply until the dialog closes.
void TForm12::BitBtn1Click() {
  SkinBijActiveren = false;
  // With no row selected this is -1: the look stays as it is, and the stored -1 makes FormActivate
  // select nothing again.
  const int rij = lijst_->currentRow();
  if (rij >= 0) SetStyleByIndex(rij);
  platform::Instellingen().SchrijvenTekst("Tarvelo.Settings/SkinNumber", "ChoiceSkinNumber", std::to_string(rij));
}

void TForm12::closeEvent(QCloseEvent* e) {
  SkinBijActiveren = true;
  QDialog::closeEvent(e);
}

// ---- About ----------------------------------------------------------------------

TTarveloAboutBox::TTarveloAboutBox(TSDIAppForm* hoofd) : QDialog(hoofd) {
  BovenHouden(this, "TarveloAboutBox");
  auto* vak = new QVBoxLayout(this);
  titel_ = new QLabel(this);
  titel_->setObjectName(QStringLiteral("EffectLabel"));
  QFont f = titel_->font();
  f.setPointSizeF(f.pointSizeF() * 1.6);
  f.setBold(true);
  titel_->setFont(f);
  versie_ = new QLabel(this);
  versie_->setObjectName(QStringLiteral("Version"));
  auto* notitie = new QLabel(QString::fromStdString(Tekst(6356)), this);
  notitie->setObjectName(QStringLiteral("Copyright"));
  vak->addWidget(titel_);
  vak->addWidget(versie_);
  vak->addWidget(notitie);
  auto* rij = new QHBoxLayout;
  voorbeeld_ = Knop(this, "VoorbeeldKnop");
  QFont vf = voorbeeld_->font();
  vf.setBold(true);
  voorbeeld_->setFont(vf);
  voorbeeld_->setIcon(platform::qt::ProgrammaIcoon(QStringLiteral("tarvelo")));
  ok_ = Knop(this, "OKButton");
  ok_->setText(QStringLiteral("OK"));
  rij->addWidget(voorbeeld_);
  rij->addWidget(ok_);
  vak->addLayout(rij);
  FormActivate();
  ZettenGlyph(false);
  // Swaps the button's picture twice a second, so a full turn from left to right and back takes
  // one second.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer1->start();
  // The box greets the user when the main window first shows, and takes
  // up the language at every size change of it.
  hoofd->installEventFilter(this);
  connect(voorbeeld_, &QPushButton::clicked, this, [this] {
    InitialiserenVoorbeeld();
    hide();
  });
  connect(ok_, &QPushButton::clicked, this, &QDialog::hide);
}

// A button draws its icon at the leading edge of the text, so turning the layout direction is what
// moves the picture across. The side is remembered for Timer1Timer, which asks for the opposite.
void TTarveloAboutBox::ZettenGlyph(bool Rechts) {
  glyphRechts_ = Rechts;
  voorbeeld_->setLayoutDirection(Rechts ? Qt::RightToLeft : Qt::LeftToRight);
  QPalette p = voorbeeld_->palette();
  p.setColor(QPalette::ButtonText, Rechts ? Qt::blue : Qt::red);
  voorbeeld_->setPalette(p);
}

void TTarveloAboutBox::Timer1Timer() { ZettenGlyph(!glyphRechts_); }

// Sees the events of the main window before that window handles them. begroet_ limits the greeting
// to the first Show; NietBegroeten sets the same flag and therefore has to be called before that
// event. The event is not consumed here: the answer is left to QDialog.
bool TTarveloAboutBox::eventFilter(QObject* o, QEvent* e) {
  if (o == parent()) {
    if (e->type() == QEvent::Show && !begroet_) {
      begroet_ = true;
      Tonen();
    } else if (e->type() == QEvent::Resize) {
      FormActivate();
    }
  }
  return QDialog::eventFilter(o, e);
}

void TTarveloAboutBox::Tonen() {
  FormActivate();
  show();
  raise();
}

void TTarveloAboutBox::FormActivate() {
  versie_->setText(Q(Tekst(130) + "  1.2"));
  voorbeeld_->setText(Q(Tekst(131)));
  titel_->setText(Q(Tekst(132)));
  setWindowTitle(Q(Tekst(133)));
}

// ---- Removal from the recent-files list -----------------------------------------

TTarveloVerwijderenBestandenVanLijst::TTarveloVerwijderenBestandenVanLijst(TSDIAppForm* hoofd)
    : QDialog(hoofd), hoofd_(hoofd) {
  // This one keeps the place it had, on the screen or not.
  BovenHouden(this, "TarveloVerwijderenBestandenVanLijst", false);
  auto* vak = new QVBoxLayout(this);
  tekst_ = new QLabel(this);
  tekst_->setObjectName(QStringLiteral("StaticText1"));
  lijst_ = new QListWidget(this);
  lijst_->setObjectName(QStringLiteral("CheckListBox1"));
  lijst_->setAccessibleName(QString::fromStdString(Tekst(347)));
  // Without mouse tracking itemEntered comes only while a mouse button is held down, and the
  // tooltip would not follow the pointer.
  lijst_->setMouseTracking(true);
  vak->addWidget(tekst_);
  vak->addWidget(lijst_);
  auto* rij = new QHBoxLayout;
  ok_ = Knop(this, "OKBtn");
  ok_->setText(QStringLiteral("OK"));
  ok_->setDefault(true);
  annuleren_ = Knop(this, "CancelBtn");
  alles_ = Knop(this, "CheckAllBtn");
  rij->addWidget(ok_);
  rij->addWidget(annuleren_);
  rij->addWidget(alles_);
  vak->addLayout(rij);
  annuleren_->setText(Q(Tekst(4)));
  alles_->setText(Q(Tekst(348)));
  connect(ok_, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(annuleren_, &QPushButton::clicked, this, &QDialog::close);
  connect(alles_, &QPushButton::clicked, this, [this] { CheckAllClick(); });
  connect(lijst_, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
    // With an error_code exists returns false instead of throwing, so a path that cannot be
    // examined gets the same tooltip as a missing file.
    std::error_code fout;
    lijst_->setToolTip(std::filesystem::exists(item->text().toStdString(), fout) ? QString() : Q(Tekst(344)));
  });
}

void TTarveloVerwijderenBestandenVanLijst::Tonen() {
  FormActivate();
  show();
  raise();
}

// Rebuilds the rows from MRUGLijst, so earlier check marks are gone and CheckAll starts at false
// along with them. Aantal counts rows, not entries: of "a", "" and "b" the empty one is skipped
// and Aantal becomes 2.
void TTarveloVerwijderenBestandenVanLijst::FormActivate() {
  setWindowTitle(Q(Tekst(347)));
  tekst_->setText(Q(Tekst(347)));
  annuleren_->setText(Q(Tekst(4)));
  alles_->setText(Q(Tekst(348)));
  lijst_->clear();
  CheckAll = false;
  Aantal = 0;
  for (const std::string& naam : hoofd_->MRUGLijst) {
    if (naam.empty()) continue;
    auto* item = new QListWidgetItem(Q(naam), lijst_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    std::error_code fout;
    if (!std::filesystem::exists(naam, fout)) item->setForeground(QColor(128, 128, 128));
    ++Aantal;
  }
}

// Follows CheckAll and not the state of the rows: the first press after showing checks everything,
// also when the user had ticked some rows by hand, and the second unchecks everything.
void TTarveloVerwijderenBestandenVanLijst::CheckAllClick() {
  CheckAll = !CheckAll;
  for (int i = 0; i < lijst_->count(); ++i) lijst_->item(i)->setCheckState(CheckAll ? Qt::Checked : Qt::Unchecked);
}

// MRUGLijst is not touched before the user has answered Ja; the returns before that leave the
// dialog open with its check marks.
void TTarveloVerwijderenBestandenVanLijst::OKClick() {
  if (Aantal == 0) return;
  std::vector<std::string> gekozen;
  for (int i = 0; i < lijst_->count(); ++i)
    if (lijst_->item(i)->checkState() == Qt::Checked) gekozen.push_back(lijst_->item(i)->text().toStdString());
  auto& haak = platform::Haak();
  if (gekozen.empty()) {
    haak.TonenMelding(Tekst(350), platform::MeldingSoort::Informatie, platform::Knop::OK);
    return;
  }
  if (haak.TonenMelding(Tekst(349), platform::MeldingSoort::Waarschuwing, platform::Knop::Ja | platform::Knop::Nee) !=
      platform::Resultaat::Ja)
    return;
  // Entries are matched by their text and blanked in place, not erased, so the list keeps its
  // length and FormActivate passes over the empty ones. A name that occurs twice goes in both
  // places, even if only one of its rows was checked.
  for (std::string& entry : hoofd_->MRUGLijst)
    for (const std::string& naam : gekozen)
      if (entry == naam) entry.clear();
  hoofd_->MRUGDisplay();
  haak.Piepen(platform::PiepSoort::Uitroep);
  close();
}

// Built anew at each call with Tekst as the lookup, so nothing here has to be told when the
// language changes.
platform::qt::MeldingTeksten MeldingTekstenInTaal() {
  return platform::qt::MeldingTekstenUitTabel(
      {6755, 6756, 6757, 4, 6749, 6750, 6751, 6752, 6753, 6754, 5, 17, 6758, 316, 6759, 6760}, &Tekst);
}

}  // namespace tarvelo
