// The look of the program: menu hints, the work-area picture, the number
// format, language, appearance and window size dialogs, the magnifier and
// the screen capture, each driven by object name on a started main window.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QToolBar>
#include <QTest>
#include <QToolButton>

#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/input/loads/RadioGroep.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/MenuHint.h"
#include "ormitra/shell/NumeriekFormaatSetUp.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Systeemvensters.h"
#include "ormitra/shell/TaalKeuzeVelsto.h"
#include "ormitra/shell/Uiterlijk.h"
#include "ormitra/shell/Vergrootglas.h"
#include "ormitra/shell/Vormgeving.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/shell/Werkblad.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"
#include "tests/ormitra/Vensterhaken.h"

namespace ormitra::test {
namespace {

std::string Sub(const char* s) { return KelvadraSubsleutel(s); }

// A window at its own size draws itself whole.
void Renderen(QWidget* w, const QString& naam) {
  w->adjustSize();
  EXPECT_TRUE(testbeeld::Getekend(w)) << naam.toStdString();
}

class Appearance : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The paintings come from the test folder; none is there unless a test
    // puts one.
    WerkbladProgrammaMap = map_.path();
    omgeving.klok = [] { return QTime(13, 30); };
    omgeving.bureaubladAchtergrond = [] { return QString(); };
    omgeving.stijlToepassen = [this](const QString& s) { toegepasteStijlen << s; };
    Starten();
  }
  long long Geheel(const char* sub, const char* naam) { return reg.LezenGeheel(Sub(sub), naam, -99); }
  QStringList toegepasteStijlen;
};

// ---------------------------------------------------------------- hints

TEST(MenuHintText, LineBreaksAndBarsBecomeLines) {
  struct Geval {
    const char* hint;
    QStringList regels;
  };
  const Geval gevallen[] = {
      {"one line", {"one line"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "b"}},  // the empty line goes: "||" collapses
      {"a\rb\nc", {"a", "b", "c"}},
      {"a||||b|c", {"a", "b", "c"}},
      {"a |b", {"a ", "b"}},  // blanks do not split
      {"end|", {"end", ""}},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(MenuHintRegels(QString::fromLatin1(g.hint)), g.regels) << g.hint;
  // Left = x, Top = y + 20, Right = Left + w + 8, Bottom = Top + h * n + 2.
  const QRect r = MenuHintRechthoek(QPoint(100, 200), 50, 13, 2);
  EXPECT_EQ(r.left(), 100);
  EXPECT_EQ(r.top(), 220);
  EXPECT_EQ(r.left() + r.width(), 158);
  EXPECT_EQ(r.top() + r.height(), 248);
}

TEST_F(Appearance, MenuHintShowsAfterThePauseAndHidesAtOnce) {
  TMenuItemHint* hint = MenuHint(venster.get());
  ASSERT_NE(hint, nullptr);
  hint->MuisPositie = [] { return QPoint(300, 400); };
  QAction* eerste = Opdracht("Opties1");
  QAction* tweede = Opdracht("Aanpassenformaatschermen1");
  eerste->setStatusTip(QStringLiteral("first\r\n\r\nsecond"));
  ASSERT_FALSE(tweede->statusTip().isEmpty());

  hint->DoActivateHint(eerste);
  EXPECT_TRUE(hint->ShowTimer()->isActive());
  EXPECT_EQ(hint->ShowTimer()->interval(), 500);
  EXPECT_EQ(hint->HideTimer()->interval(), 2500);
  // The next item within the pause: only its hint shows.
  hint->DoActivateHint(tweede);
  hint->ShowTimerTick();
  ASSERT_NE(hint->HintVenster(), nullptr);
  EXPECT_EQ(hint->HintVenster()->text(), tweede->statusTip());
  EXPECT_EQ(hint->HintVenster()->geometry().topLeft(), QPoint(300, 420));
  EXPECT_FALSE(hint->ShowTimer()->isActive());

  hint->DoActivateHint(eerste);
  hint->ShowTimerTick();
  ASSERT_NE(hint->HintVenster(), nullptr);
  EXPECT_EQ(hint->HintVenster()->text(), QStringLiteral("first\r\nsecond"));
  const QFontMetrics fm(hint->HintVenster()->font());
  EXPECT_EQ(hint->HintVenster()->height(), fm.height() * 2 + 2);

  // An item without a hint hides the one on screen and shows nothing.
  QAction leeg(QStringLiteral("no hint"));
  hint->DoActivateHint(&leeg);
  EXPECT_EQ(hint->HintVenster(), nullptr);
  hint->ShowTimerTick();
  EXPECT_EQ(hint->HintVenster(), nullptr);

  // A closing menu hides the hint at once, without waiting for a timer.
  hint->DoActivateHint(eerste);
  hint->ShowTimerTick();
  ASSERT_NE(hint->HintVenster(), nullptr);
  QMenu* opties = venster->findChild<QMenu*>("Opties1");
  emit opties->aboutToHide();
  EXPECT_EQ(hint->HintVenster(), nullptr);
  EXPECT_EQ(hint->ActiveMenuItem(), nullptr);
  // The hide timer's own tick does the same.
  hint->DoActivateHint(eerste);
  hint->ShowTimerTick();
  hint->HideTimerTick();
  EXPECT_EQ(hint->HintVenster(), nullptr);
}

TEST_F(Appearance, PopupMenusMadeLaterAreFollowed) {
  TMenuItemHint* hint = MenuHint(venster.get());
  QMenu popup;
  QAction* a = popup.addAction(QStringLiteral("item"));
  a->setStatusTip(QStringLiteral("popup hint"));
  popup.show();
  emit popup.hovered(a);
  EXPECT_EQ(hint->ActiveMenuItem(), a);
  popup.hide();
  EXPECT_EQ(hint->ActiveMenuItem(), nullptr);
}

// ---------------------------------------------------------------- work area

TEST_F(Appearance, WorkAreaPictureByStoredType) {
  // A picture file of the user's, made read-only: it still shows.
  QImage blauw(40, 30, QImage::Format_RGB32);
  blauw.fill(Qt::blue);
  const QString eigen = Pad("eigen.png");
  ASSERT_TRUE(blauw.save(eigen));
  QFile::setPermissions(eigen, QFileDevice::ReadOwner);
  // The first built-in painting beside the program.
  QImage rood(20, 20, QImage::Format_RGB32);
  rood.fill(Qt::red);
  ASSERT_TRUE(rood.save(Pad("Weidebeeld.BMP"), "BMP"));

  struct Geval {
    int uur;
    std::optional<int> type;  // nothing: no subkey
    std::string naam;
    int keuze;
    QString bestand;  // the name the state ends with
    bool beeld;
  };
  const std::string programma = ProgrammaAfbeelding().isNull() ? "" : "x";
  const Geval gevallen[] = {
      {13, std::nullopt, "", 1, Pad("Weidebeeld.BMP"), true},
      {14, std::nullopt, "", 2, Pad("Weidebeeld2.BMP"), true},  // missing: painted instead
      {13, 0, "whatever.png", 0, QString(), false},
      {13, 3, Pad("missing.png").toStdString(), 3, Pad("missing.png"), false},
      {13, 3, eigen.toStdString(), 3, eigen, true},
      {13, 2, DefaultAchtergrond, 1, Pad("Weidebeeld.BMP"), true},
      {13, 1, DefaultAchtergrond, 0, QString::fromLatin1(DefaultAchtergrond), true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand.toStdString() + " hour " + std::to_string(g.uur));
    reg.SleutelVerwijderen(Sub("WeergaveWerkblad"));
    if (g.type) {
      reg.SchrijvenGeheel(Sub("WeergaveWerkblad"), "Type_Afbeelding", *g.type);
      reg.SchrijvenTekst(Sub("WeergaveWerkblad"), "NaamWerkbladBitmap", g.naam);
    }
    Werkbladstand = TWerkbladToestand{};
    omgeving.klok = [u = g.uur] { return QTime(u, 5); };
    InlezenWerkbladAchtergrond(venster->MdiArea, false);
    EXPECT_EQ(Werkbladstand.KeuzePlaatjeAchtergrond, g.keuze);
    EXPECT_EQ(QString::fromStdString(Werkbladstand.NaamWerkbladAchtergrond), g.bestand);
    EXPECT_EQ(!Werkbladstand.Beeld.isNull(), g.beeld);
  }
  // The user's own picture was read, not another one.
  reg.SchrijvenGeheel(Sub("WeergaveWerkblad"), "Type_Afbeelding", 3);
  reg.SchrijvenTekst(Sub("WeergaveWerkblad"), "NaamWerkbladBitmap", eigen.toStdString());
  InlezenWerkbladAchtergrond(venster->MdiArea, false);
  EXPECT_EQ(Werkbladstand.Beeld.pixelColor(5, 5), QColor(Qt::blue));
  // Nothing happens while the program closes.
  Werkbladstand = TWerkbladToestand{};
  InlezenWerkbladAchtergrond(venster->MdiArea, true);
  EXPECT_TRUE(Werkbladstand.Beeld.isNull());
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(Appearance, RightClickOpensThePainterPageOnlyForAPainting) {
  std::vector<QUrl> geopend;
  bool gelukt = true;
  omgeving.openenWebpagina = [&](const QUrl& u) {
    geopend.push_back(u);
    return gelukt;
  };
  for (int keuze : {0, 3}) {
    Werkbladstand.KeuzePlaatjeAchtergrond = keuze;
    WerkbladRechtsKlik();
  }
  EXPECT_TRUE(geopend.empty());
  Werkbladstand.KeuzePlaatjeAchtergrond = 2;
  WerkbladRechtsKlik();
  EXPECT_EQ(geopend.size(), 1u);
  gelukt = false;
  WerkbladRechtsKlik();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{ResourceLocalizer::GetString(199)});
}

TEST_F(Appearance, WallpaperWithoutSourceBeepsAndSaysSo) {
  Werkbladstand.Beeld = QImage(4, 4, QImage::Format_RGB32);
  LadenWindowsAchtergrond(venster->MdiArea);
  EXPECT_EQ(haak.piepen, std::vector{platform::PiepSoort::Uitroep});
  EXPECT_EQ(Meldingen(), std::vector<std::string>{ResourceLocalizer::GetString(2565)});
  EXPECT_EQ(Werkbladstand.Beeld.width(), 4);  // unchanged

  // A wallpaper is copied as "<name>.jpg", loaded, and the copy removed.
  haak.meldingen.clear();
  QImage groen(10, 10, QImage::Format_RGB32);
  groen.fill(Qt::green);
  ASSERT_TRUE(groen.save(Pad("img0.png")));
  omgeving.bureaubladAchtergrond = [this] { return Pad("img0.png"); };
  LadenWindowsAchtergrond(venster->MdiArea);
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_EQ(Werkbladstand.Beeld.pixelColor(2, 2), QColor(Qt::green));
  EXPECT_TRUE(QString::fromStdString(Schermweergave.NewName).endsWith("/img0.png.jpg"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Schermweergave.NewName)));
}

// ---------------------------------------------------------------- number format

TEST_F(Appearance, NumberFormatPreviewAndCloseWithoutOK) {
  ASSERT_TRUE(Opdracht("Uitvoerwetenschappelijkformaat1")->isEnabled());
  Opdracht("Uitvoerwetenschappelijkformaat1")->trigger();
  TNumeriekFormaatSetUp* d = NumeriekFormaatSetUp;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
  const char voor = FormaatDecimaalTeken;
  ASSERT_EQ(voor, '.');

  d->RadioGroup1->Item(2)->click();  // comma
  EXPECT_EQ(d->Label1->text(), QStringLiteral("3141,593"));
  EXPECT_EQ(d->Label2->text(), QStringLiteral(" 3,141593E+03"));
  // The automatic example is the general format with three significant
  // digits in eight places, left aligned: 3.14159 -> "3,14" and four blanks.
  EXPECT_EQ(d->Label4->text(), QStringLiteral("3,14    "));
  EXPECT_EQ(FormaatDecimaalTeken, '.');
  // The automatic example alternates each second between a large and a
  // small number; the separator never leaks into the program.
  // 3141.59 needs an exponent in three significant digits.
  d->Timer1Timer();
  EXPECT_EQ(d->Label4->text(), QStringLiteral("3,14e+03"));
  d->Timer1Timer();
  EXPECT_EQ(d->Label4->text(), QStringLiteral("3,14    "));
  EXPECT_EQ(FormaatDecimaalTeken, '.');
  EXPECT_EQ(venster->Label4->text(), QStringLiteral("."));  // the status line

  // Scientific hides the alignment, automatic and fixed show it.
  d->RadioGroup2->Item(0)->click();
  EXPECT_TRUE(d->Panel2->isHidden());
  EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, 0);
  d->RadioGroup2->Item(1)->click();
  EXPECT_FALSE(d->Panel2->isHidden());
  EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, 2);
  d->RadioGroup2->Item(2)->click();
  EXPECT_FALSE(d->Panel2->isHidden());
  EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, 1);
  EXPECT_EQ(Geheel("UitvoerNumeriekFormaat", "UitvoerNumeriekFormaat"), 1);
  Renderen(d, "getalnotatie");

  // Closing without OK keeps the separator the program had.
  d->Sluiten();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(NumeriekFormaatSetUp, nullptr);
  EXPECT_EQ(FormaatDecimaalTeken, '.');
  EXPECT_EQ(Geheel("DecimaalScheidingsTeken", "DecimaalScheidingsTeken"), 0);
}

TEST_F(Appearance, NumberFormatOpensOnStoredCodesAndOKStoresTheComma) {
  struct Geval {
    int code, item;
  };
  for (const Geval g : {Geval{0, 0}, Geval{1, 2}, Geval{2, 1}}) {
    reg.SchrijvenGeheel(Sub("UitvoerNumeriekFormaat"), "UitvoerNumeriekFormaat", g.code);
    TNumeriekFormaatSetUp* d = OpenenNumeriekFormaatSetUp();
    EXPECT_EQ(d->RadioGroup2->ItemIndex(), g.item) << g.code;
    EXPECT_EQ(d->Panel2->isHidden(), g.code == 0);
    d->Sluiten();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Right alignment shows in the next example of the timer.
  TNumeriekFormaatSetUp* d = OpenenNumeriekFormaatSetUp();
  // Set as assistive technology sets it: no click.
  d->RadioButton2->setChecked(true);
  EXPECT_EQ(UitlijnTeken, "");
  d->Timer1Timer();
  EXPECT_EQ(d->Label4->text(), QStringLiteral("3.14e+03"));
  d->Timer1Timer();
  EXPECT_EQ(d->Label4->text(), QStringLiteral("    3.14"));
  d->RadioGroup1->Item(2)->click();
  d->findChild<QPushButton*>("BitBtn1")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(NumeriekFormaatSetUp, nullptr);
  EXPECT_EQ(FormaatDecimaalTeken, ',');
  EXPECT_EQ(Geheel("DecimaalScheidingsTeken", "DecimaalScheidingsTeken"), 2);
  EXPECT_EQ(venster->Label4->text(), QStringLiteral(","));
  EXPECT_EQ(FormaterenGetal(1.5, 9, 8, 3), "     1,5");  // automatic, right aligned
}

// ---------------------------------------------------------------- language

// The English flag carries its diagonals: a plain cross on blue is another
// country's flag.
TEST_F(Appearance, TheEnglishFlagHasItsDiagonals) {
  Opdracht("UitvoerNEDERLANDS1")->trigger();
  TTaalKeuzeVelsto* d = TaalKeuzeVelsto;
  ASSERT_NE(d, nullptr);
  auto* knop = d->findChild<QToolButton*>(QStringLiteral("Image2"));
  ASSERT_TRUE(knop);
  const QImage vlag = knop->icon().pixmap(QSize(36, 24)).toImage();
  ASSERT_EQ(vlag.size(), QSize(36, 24));
  const QColor blauw(1, 33, 105);
  // On a diagonal, halfway between the centre and each corner: not the field.
  for (QPoint p : {QPoint(9, 6), QPoint(27, 6), QPoint(9, 18), QPoint(27, 18)})
    EXPECT_NE(vlag.pixelColor(p).rgb(), blauw.rgb()) << p.x() << "," << p.y();
  // Off every cross: the blue field.
  EXPECT_EQ(vlag.pixelColor(12, 2).rgb(), blauw.rgb());
  d->Sluiten();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The dialog sees Ctrl+Space before the focused control: a button or a
// radio button that has the focus would take the space bar for itself.
TEST_F(Appearance, CtrlSpaceShowsTheThirdLanguageWhateverHasTheFocus) {
  for (const char* focus : {"BitBtn1", "BitBtn2", "LanguagesRadioGroupItem1"}) {
    SCOPED_TRACE(focus);
    TTaalKeuzeVelsto* d = OpenenTaalKeuzeVelsto();
    auto* derde = d->findChild<QToolButton*>(QStringLiteral("Image3"));
    ASSERT_TRUE(derde);
    ASSERT_TRUE(derde->isHidden());
    auto* knop = d->findChild<QAbstractButton*>(QString::fromLatin1(focus));
    ASSERT_TRUE(knop);
    knop->setFocus();
    QTest::keyClick(knop, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(derde->isHidden());
    // The key did not press the button: the dialog is still open, English.
    EXPECT_EQ(TaalKeuzeVelsto, d);
    EXPECT_EQ(d->LanguagesRadioGroup->ItemIndex(), 1);
    d->Sluiten();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(TaalBasis, 20000);
}

// Ctrl+Space enlarges the dialog and its language group by the room of one
// more item, once: OK and Cancel stay where they were, the dialog keeps its
// width and the third flag shows whole beside the items.
TEST_F(Appearance, CtrlSpaceEnlargesTheDialogAndTheLanguageGroup) {
  venster->show();
  TTaalKeuzeVelsto* d = OpenenTaalKeuzeVelsto();
  QWidget* kader = d->parentWidget() ? d->parentWidget() : d;
  QApplication::processEvents();
  auto* groep = d->LanguagesRadioGroup;
  auto* ok = d->findChild<QPushButton*>("BitBtn1");
  auto* annuleren = d->findChild<QPushButton*>("BitBtn2");
  auto* derde = d->findChild<QToolButton*>("Image3");
  const QSize kaderVoor = kader->size(), groepVoor = groep->size();
  const QPoint okVoor = ok->mapTo(kader, QPoint()), annulerenVoor = annuleren->mapTo(kader, QPoint());
  const int item = groep->Item(0)->height();
  QTest::keyClick(ok, Qt::Key_Space, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(kader->width(), kaderVoor.width());
  EXPECT_GE(kader->height(), kaderVoor.height() + item);
  EXPECT_EQ(groep->width(), groepVoor.width());
  EXPECT_GE(groep->height(), groepVoor.height() + item);
  EXPECT_EQ(ok->mapTo(kader, QPoint()), okVoor);
  EXPECT_EQ(annuleren->mapTo(kader, QPoint()), annulerenVoor);
  EXPECT_FALSE(derde->isHidden());
  EXPECT_TRUE(d->rect().contains(derde->geometry()));
  EXPECT_TRUE(d->rect().contains(groep->geometry()));
  // Once: the dialog stays as it became.
  const QSize eenmaal = kader->size();
  QTest::keyClick(ok, Qt::Key_Space, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(kader->size(), eenmaal);
  d->Sluiten();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Appearance, LanguagePreviewCancelRestoresAndOKSwitches) {
  ASSERT_EQ(TaalBasis, 20000);
  struct Sluiter {
    const char* naam;
    std::function<void(TTaalKeuzeVelsto*)> sluiten;
  };
  const Sluiter sluiters[] = {
      {"Cancel", [](TTaalKeuzeVelsto* d) { d->findChild<QPushButton*>("BitBtn2")->click(); }},
      {"Esc",
       [](TTaalKeuzeVelsto* d) {
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(d, &esc);
       }},
      {"title bar", [](TTaalKeuzeVelsto* d) { d->Sluiten(); }},
  };
  for (const Sluiter& s : sluiters) {
    SCOPED_TRACE(s.naam);
    Opdracht("UitvoerNEDERLANDS1")->trigger();
    TTaalKeuzeVelsto* d = TaalKeuzeVelsto;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LanguagesRadioGroup->ItemIndex(), 1);  // opens on English
    d->LanguagesRadioGroup->Item(0)->click();
    EXPECT_EQ(TaalBasis, 10000);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Taalkeuze"));
    s.sluiten(d);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TaalKeuzeVelsto, nullptr);
    EXPECT_EQ(TaalBasis, 20000);
    EXPECT_EQ(TaalNummer, 2);
    EXPECT_EQ(TaalKeuzeIndex, 1);
  }
  EXPECT_FALSE(reg.SleutelBestaat(Sub("TaalUitvoer")));

  // The third flag with two languages selects the last one.
  TTaalKeuzeVelsto* d = OpenenTaalKeuzeVelsto();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
  Renderen(d, "taalkeuze");
  d->LanguagesRadioGroup->Item(0)->click();
  d->VlagKlik(2);
  EXPECT_EQ(d->LanguagesRadioGroup->ItemIndex(), 1);
  d->findChild<QToolButton*>("Image1")->click();
  EXPECT_EQ(d->LanguagesRadioGroup->ItemIndex(), 0);
  d->findChild<QPushButton*>("BitBtn1")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TaalNummer, 1);
  EXPECT_EQ(TaalBasis, 10000);
  EXPECT_EQ(Geheel("TaalUitvoer", "TaalkeuzeNr"), 1);
  EXPECT_EQ(reg.LezenTekst(Sub("PrinterKopTekst"), "KopUitvoer", ""), ResourceLocalizer::GetString(6));
  EXPECT_EQ(Meldingen(), std::vector<std::string>{ResourceLocalizer::GetString(5)});
  EXPECT_EQ(Meldingen().front().find("Nederlandse"), Meldingen().front().find("Nederlandse"));
  // The main window speaks Dutch now, the units item included.
  EXPECT_EQ(Opdracht("UitvoerNEDERLANDS1")->text(), QStringLiteral("Taalkeuze"));
  EXPECT_EQ(Opdracht("UnitskNandmeters1")->text(), QString::fromStdString(ResourceLocalizer::GetString(185)));
  // A new dialog opens on Dutch.
  d = OpenenTaalKeuzeVelsto();
  EXPECT_EQ(d->LanguagesRadioGroup->ItemIndex(), 0);
}

TEST(UnitsCaption, TextByChoice) {
  struct Geval {
    bool si;
    int nr, tekst;
  };
  for (const Geval g : {Geval{true, 1, 185}, Geval{true, 4, 188}, Geval{true, 5, 0}, Geval{false, 1, 189},
                        Geval{false, 6, 194}, Geval{false, 7, 0}, Geval{true, 0, 0}})
    EXPECT_EQ(UnitsTekst(g.si, g.nr), g.tekst) << g.si << " " << g.nr;
}

TEST(MenuFont, FollowsTheScreenHeightRatio) {
  struct Geval {
    bool hdpi, automatisch;
    int scherm, referentie, start;
    std::optional<TMenuFont> font;
  };
  const Geval gevallen[] = {
      {false, true, 1350, 0, 1080, TMenuFont{"Times New Roman", 11}},  // r 1.25: Round(11.25)
      {false, true, 1080, 0, 1080, TMenuFont{"Segoe UI", 9}},
      {false, false, 1080, 1200, 1000, TMenuFont{"Times New Roman", 11}},  // 10.8 -> 11
      {false, false, 1080, 800, 1000, TMenuFont{"Segoe UI", 7}},           // 7.2 -> 7
      {false, true, 2160, 0, 1080, TMenuFont{"Times New Roman", 18}},      // r 2
      {true, true, 1350, 0, 1080, std::nullopt},                           // the density mode changes nothing
  };
  for (const Geval& g : gevallen) {
    const auto f = BepalenMenuFont(g.hdpi, g.automatisch, g.scherm, g.referentie, g.start);
    ASSERT_EQ(f.has_value(), g.font.has_value()) << g.scherm;
    if (!f) continue;
    EXPECT_EQ(f->Naam, g.font->Naam) << g.scherm;
    EXPECT_EQ(f->Grootte, g.font->Grootte) << g.scherm;
  }
}

// The menu font is set with the File menu's caption: its text alone, as the
// desktop's menu bar shows it literally.
TEST_F(Appearance, MenuFontKeepsTheFileCaptionPlain) {
  Schermweergave.HDPI_Aware = false;
  AutomatischeSchermHoogte = true;
  SchermHoogteStart = 1080;
  AanpassenFontMenu(venster.get());
  EXPECT_EQ(venster->findChild<QMenu*>("Bestanden")->title(), "Files");
}

TEST_F(Appearance, DensityChangeIsKept) {
  MonitorDpiGewijzigd(venster.get(), 144);
  EXPECT_EQ(Schermweergave.CurrentScaleFactor, 144);
  EXPECT_TRUE(Schermweergave.DPIGewijzigd);
}

// ---------------------------------------------------------------- appearance

TEST(StyleList, WindowsFirstThenSorted) {
  EXPECT_EQ(StijlLijst({"Fusion", "Windows", "Fusion", "Abc"}), (QStringList{"Windows", "Fusion", "Abc"}));
  EXPECT_EQ(StijlLijst({"Fusion", "Breeze"}), (QStringList{"Breeze", "Fusion"}));
}

TEST_F(Appearance, AppearanceDialogStoresInProgramOrder) {
  omgeving.stijlNamen = [] { return QStringList{"Fusion", "Windows"}; };
  ASSERT_TRUE(Opdracht("Skinning1")->isEnabled());
  Opdracht("Skinning1")->trigger();
  auto* d = venster->findChild<TForm12*>("Form12");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
  EXPECT_EQ(d->ListBox1->item(0)->text(), QStringLiteral("Windows"));
  Renderen(d, "vormgeving");

  // Grid styles: 0 classic, 1 gradient, 2 themed, as the items stand.
  for (int i : {1, 2, 0}) {
    d->RadioGroup1->Item(i)->click();
    EXPECT_EQ(StringGridTekenStijl, i);
    EXPECT_EQ(Geheel("StringGridDrawingStyle", "gdsDrawingStyle"), i);
  }
  // Flat buttons under the subkey with an "s", the value without.
  d->CheckBox1->click();
  EXPECT_FALSE(ButtonFlatStyle);
  EXPECT_EQ(reg.LezenLogisch(Sub("ButtonsFlatStyle"), "ButtonFlatStyle", true), false);
  EXPECT_FALSE(venster->findChild<QToolButton*>("SpeedButton3")->autoRaise());
  // The toolbar goes and its setting with it.
  d->CheckBox2->click();
  EXPECT_TRUE(venster->Panel6->isHidden());
  EXPECT_EQ(reg.LezenLogisch(Sub("ToolbarPresent"), "ToolbarPresent", true), false);
  // A style click applies and stores it; "Standard Windows" goes back.
  d->ListBox1->setCurrentRow(1);
  d->ListBox1Click();
  EXPECT_EQ(toegepasteStijlen.last(), QStringLiteral("Fusion"));
  EXPECT_EQ(StijlIndex, 1);
  d->CheckBox3->click();
  EXPECT_EQ(toegepasteStijlen.last(), QStringLiteral("Windows"));
  EXPECT_EQ(StijlIndex, 0);
  EXPECT_FALSE(haak.piepen.empty());
  d->close();
}

// Opening the dialog and closing it changed the style (to the first in the
// list) and stored it: the boxes' handlers ran as the dialog showed them.
TEST_F(Appearance, OpeningAndClosingTheAppearanceDialogChangesNothing) {
  omgeving.stijlNamen = [] { return QStringList{"Fusion", "Windows"}; };
  OpslaanSkinNummer(1);  // Fusion
  ButtonFlatStyle = true;
  venster->ToolbarAanwezig = true;
  reg.WaardeVerwijderen(Sub("ButtonsFlatStyle"), "ButtonFlatStyle");
  reg.WaardeVerwijderen(Sub("ToolbarPresent"), "ToolbarPresent");
  const std::size_t piepjes = haak.piepen.size();
  Opdracht("Skinning1")->trigger();
  auto* d = venster->findChild<TForm12*>("Form12");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ListBox1->currentItem()->text(), QStringLiteral("Fusion"));
  d->findChild<QPushButton*>("BitBtn2")->click();  // Close
  EXPECT_TRUE(toegepasteStijlen.isEmpty()) << toegepasteStijlen.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(Geheel("SkinNumberVer2", "SkinNumberVer2"), 1);
  EXPECT_FALSE(reg.WaardeBestaat(Sub("ButtonsFlatStyle"), "ButtonFlatStyle"));
  EXPECT_FALSE(reg.WaardeBestaat(Sub("ToolbarPresent"), "ToolbarPresent"));
  EXPECT_EQ(haak.piepen.size(), piepjes);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // A box applies itself only; the style waits for Apply.
  Opdracht("Skinning1")->trigger();
  d = venster->findChild<TForm12*>("Form12");
  ASSERT_NE(d, nullptr);
  d->ListBox1->setCurrentRow(0);
  d->CheckBox1->click();
  EXPECT_FALSE(ButtonFlatStyle);
  EXPECT_TRUE(toegepasteStijlen.isEmpty());
  d->findChild<QPushButton*>("BitBtn1")->click();  // Apply
  EXPECT_EQ(toegepasteStijlen, QStringList{QStringLiteral("Windows")});
  EXPECT_EQ(Geheel("SkinNumberVer2", "SkinNumberVer2"), 0);
  d->close();
}

// The grid-drawing choices reacted to a mouse click only.
TEST_F(Appearance, GridDrawingStyleFollowsTheKeyboardAndAssistiveTechnology) {
  omgeving.stijlNamen = [] { return QStringList{"Fusion"}; };
  StringGridTekenStijl = 0;
  TForm12* d = OpenenForm12();
  QApplication::setActiveWindow(d);
  d->RadioGroup1->Item(0)->setFocus();
  // The arrow key moves the choice to the next item.
  QTest::keyClick(d->RadioGroup1->Item(0), Qt::Key_Down);
  EXPECT_TRUE(d->RadioGroup1->Item(1)->isChecked());
  EXPECT_EQ(StringGridTekenStijl, 1);
  EXPECT_EQ(Geheel("StringGridDrawingStyle", "gdsDrawingStyle"), 1);
  // A screen reader's toggle action on the third item.
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(d->RadioGroup1->Item(2));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->actionInterface(), nullptr);
  item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(d->RadioGroup1->Item(2)->isChecked());
  EXPECT_EQ(StringGridTekenStijl, 2);
  EXPECT_EQ(Geheel("StringGridDrawingStyle", "gdsDrawingStyle"), 2);
  d->close();
}

TEST_F(Appearance, BackgroundDialogAppliesTheStoredChoiceAndOKStoresIt) {
  auto* d = OpenenVelstoWerkblad1();
  ASSERT_NE(d, nullptr);
  // No stored choice: "load picture" with its button.
  d->FormActivate();
  EXPECT_EQ(d->RadioGroup1->ItemIndex(), 2);
  EXPECT_FALSE(d->BitBtn1->isHidden());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
  Renderen(d, "werkblad");

  QImage geel(8, 8, QImage::Format_RGB32);
  geel.fill(Qt::yellow);
  ASSERT_TRUE(geel.save(Pad("geel.png")));
  dialogen.bestandKiezen = [this](const QString&, const QString& filter, const QString&) {
    EXPECT_TRUE(filter.contains(QStringLiteral("*.png")));
    return std::optional<QString>(Pad("geel.png"));
  };
  d->BitBtn1->click();
  EXPECT_EQ(Werkbladstand.Beeld.pixelColor(1, 1), QColor(Qt::yellow));
  EXPECT_EQ(Werkbladstand.KeuzePlaatjeAchtergrond, 3);
  d->findChild<QPushButton*>("BitBtn2")->click();
  EXPECT_EQ(Geheel("WeergaveWerkblad", "Type_Afbeelding"), 2);
  EXPECT_EQ(reg.LezenTekst(Sub("WeergaveWerkblad"), "NaamWerkbladBitmap", ""), Pad("geel.png").toStdString());
  EXPECT_EQ(reg.LezenTekst(Sub("WeergaveWerkblad"), "WerkbladDirectory", ""), map_.path().toStdString());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The next start shows the same picture.
  Werkbladstand = TWerkbladToestand{};
  InlezenWerkbladAchtergrond(venster->MdiArea, false);
  EXPECT_EQ(Werkbladstand.Beeld.pixelColor(1, 1), QColor(Qt::yellow));

  // An unsaved choice is replaced by the stored one on activation.
  d = OpenenVelstoWerkblad1();
  d->FormActivate();
  d->RadioGroup1->Item(0)->click();
  EXPECT_TRUE(Werkbladstand.Beeld.isNull());
  d->FormActivate();
  EXPECT_EQ(d->RadioGroup1->ItemIndex(), 2);
  // The default choice stores the marker.
  d->RadioGroup1->Item(3)->click();
  d->findChild<QPushButton*>("BitBtn2")->click();
  EXPECT_EQ(reg.LezenTekst(Sub("WeergaveWerkblad"), "NaamWerkbladBitmap", ""), DefaultAchtergrond);
  EXPECT_EQ(Geheel("WeergaveWerkblad", "Type_Afbeelding"), 3);
}

TEST_F(Appearance, FormTwelveOpensTheBackgroundDialog) {
  omgeving.stijlNamen = [] { return QStringList{"Fusion"}; };
  TForm12* d = OpenenForm12();
  d->findChild<QPushButton*>("BitBtn5")->click();
  EXPECT_NE(VelstoWerkblad1, nullptr);
  d->close();
}

// ---------------------------------------------------------------- window size

TEST(LeadingNumber, DigitsAfterBlanksAndSign) {
  struct Geval {
    const char* tekst;
    int waarde;
  };
  for (const Geval g : {Geval{"120", 120}, Geval{"  95%", 95}, Geval{"+101", 101}, Geval{"-5", -5},
                        Geval{"abc", 0}, Geval{"", 0}, Geval{" 1 2", 1}})
    EXPECT_EQ(LeidendGetal(QString::fromLatin1(g.tekst)), g.waarde) << g.tekst;
}

TEST_F(Appearance, WindowSizePercentageIsHeldTo80To150) {
  SchermHoogteStart = 1000;
  struct Geval {
    const char* invoer;
    bool automatisch;
    const char* veld;  // the field afterwards
    int melding;       // 0 none: accepted and closed
    int referentie;
  };
  const Geval gevallen[] = {
      {"79", false, "80", 2297, -1},
      {"letters", false, "80", 2297, -1},
      {"151", false, "150", 2299, -1},
      {"150", false, "150", 0, 1500},
      {"80", false, "80", 0, 800},
      {"125", true, "125", 0, 1000},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.invoer);
    haak.meldingen.clear();
    reg.SleutelVerwijderen(Sub("SchermHoogteVerhouding"));
    ReferentieSchermHoogte = -1;
    Opdracht("Aanpassenformaatschermen1")->trigger();
    TAanpassenFormaatSchermen* d = AanpassenFormaatSchermen;
    ASSERT_NE(d, nullptr);
    d->CheckBox1->setChecked(g.automatisch);
    d->CheckBox2->setChecked(false);
    d->Edit1->setText(QString::fromLatin1(g.invoer));
    d->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_EQ(d->Edit1->text(), QString::fromLatin1(g.veld));
    if (g.melding) {
      ASSERT_EQ(Meldingen().size(), 1u);
      EXPECT_EQ(Meldingen()[0].rfind(ResourceLocalizer::GetString(g.melding), 0), 0u);
      EXPECT_FALSE(reg.SleutelBestaat(Sub("SchermHoogteVerhouding")));
      EXPECT_NE(AanpassenFormaatSchermen, nullptr);
      d->findChild<QPushButton*>("BitBtn8")->click();
    } else {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_EQ(ReferentieSchermHoogte, g.referentie);
      EXPECT_EQ(Geheel("SchermHoogteVerhouding", "SchermHoogteVerhouding"), g.referentie);
      EXPECT_EQ(reg.LezenLogisch(Sub("AutomatischeSchermVerhouding"), "AutomatischeSchermVerhouding", !g.automatisch),
                g.automatisch);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AanpassenFormaatSchermen, nullptr);
  }
  auto* d = OpenenAanpassenFormaatSchermen();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
  d->CheckBox1->setChecked(false);
  Renderen(d, "vensterformaat");
  // "To design size" puts 100 and locks the field.
  d->CheckBox2->setChecked(true);
  EXPECT_EQ(d->Edit1->text(), QStringLiteral("100"));
  EXPECT_FALSE(d->Edit1->isEnabled());
}

// ---------------------------------------------------------------- magnifier

TEST(MagnifierSource, RectangleStaysOnTheScreen) {
  const QRect scherm(0, 0, 1000, 800);
  struct Geval {
    QPoint muis;
    int z;
    QRect bron;
    QPoint kruis;
  };
  // Picture 200 x 160: half widths W/(4z), H/(4z) rounded (halves to even).
  const Geval gevallen[] = {
      {{500, 400}, 1, {450, 360, 100, 80}, {100, 80}},   // centred, 2x
      {{500, 400}, 2, {475, 380, 50, 40}, {100, 80}},    // 4x
      {{500, 400}, 3, {483, 387, 34, 26}, {102, 78}},    // 6x: 16.67 -> 17, 13.33 -> 13
      {{500, 400}, 4, {488, 390, 24, 20}, {96, 80}},     // 8x: 12.5 -> 12, 10
      {{5, 5}, 1, {0, 0, 100, 80}, {10, 10}},            // top left corner: shifted right and down
      {{995, 795}, 1, {900, 720, 100, 80}, {190, 150}},  // bottom right: shifted left and up
      {{0, 799}, 4, {0, 780, 24, 20}, {0, 152}},
  };
  for (const Geval& g : gevallen) {
    const QRect bron = VergrootglasBron(g.muis, QSize(200, 160), g.z, scherm);
    EXPECT_EQ(bron, g.bron) << g.muis.x() << "," << g.muis.y() << " z " << g.z;
    EXPECT_TRUE(scherm.contains(bron));
    EXPECT_EQ(VergrootglasKruis(g.muis, bron, g.z), g.kruis) << g.muis.x() << "," << g.muis.y() << " z " << g.z;
    // The picture is 2z times the source.
    EXPECT_NEAR(200.0 / bron.width(), 2.0 * g.z, 0.4 * g.z);
  }
}

TEST_F(Appearance, MagnifierCopiesTheFakeScreenEnlarged) {
  // A fake screen: left half black, right half white.
  QImage scherm(1000, 800, QImage::Format_RGB32);
  scherm.fill(Qt::white);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 500; ++x) scherm.setPixel(x, y, qRgb(0, 0, 0));
  std::vector<QRect> gevraagd;
  QPoint muis(500, 400);
  SchermBronHaak.Geometrie = [] { return QRect(0, 0, 1000, 800); };
  SchermBronHaak.Kopie = [&](const QRect& r) {
    gevraagd.push_back(r);
    return scherm.copy(r);
  };
  SchermBronHaak.Muis = [&] { return muis; };

  Opdracht("SpeedButton25")->trigger();
  TVergrootglas* v = Vergrootglas;
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Opdracht("SpeedButton25")->isChecked());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(200, 200);
  v->Slider->setValue(4);
  v->Timer1Timer();
  ASSERT_EQ(gevraagd.size(), 1u);
  // 8x: 200 / 16 = 12.5 -> 12 each way.
  EXPECT_EQ(gevraagd[0], QRect(488, 388, 24, 24));
  const QImage beeld = v->Image1->pixmap().toImage();
  ASSERT_EQ(beeld.size(), QSize(200, 200));
  EXPECT_EQ(QColor(beeld.pixel(10, 100)), QColor(Qt::black));
  EXPECT_EQ(QColor(beeld.pixel(190, 100)), QColor(Qt::white));
  EXPECT_EQ(v->Kruis, QPoint(96, 96));
  Renderen(v, "vergrootglas");
  // The mouse on the magnifier shows its settings instead.
  muis = v->frameGeometry().center();
  v->Timer1Timer();
  EXPECT_FALSE(v->Panel1->isHidden());
  EXPECT_TRUE(v->Image1->isHidden());
  EXPECT_EQ(gevraagd.size(), 1u);
  Renderen(v, "vergrootglas-instellingen");
  // The button up closes it.
  Opdracht("SpeedButton25")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Vergrootglas, nullptr);
}

TEST_F(Appearance, CapturePutsThePictureOnTheClipboard) {
  ASSERT_TRUE(Opdracht("SpeedButton1")->isEnabled());
  Opdracht("SpeedButton1")->trigger();
  TScreenCapture* c = ScreenCapture;
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->Afdruk.isNull());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(c), QStringList{});
  QGuiApplication::clipboard()->clear();
  c->findChild<QPushButton*>("BitBtn2")->click();
  const QImage klembord = QGuiApplication::clipboard()->image();
  EXPECT_EQ(klembord.size(), c->Afdruk.size());
  Renderen(c, "schermafdruk");
  // View clipboard opens the program's own viewer, showing the capture,
  // without a beep or a message; a second click brings the same one up.
  c->findChild<QPushButton*>("BitBtn3")->click();
  EXPECT_TRUE(haak.piepen.empty());
  EXPECT_TRUE(Meldingen().empty());
  ASSERT_TRUE(KlembordVenster);
  QWidget* viewer = KlembordVenster;
  auto* plaatje = viewer->findChild<QLabel*>("Image1");
  ASSERT_NE(plaatje, nullptr);
  EXPECT_EQ(plaatje->pixmap().size(), c->Afdruk.size());
  c->findChild<QPushButton*>("BitBtn3")->click();
  EXPECT_EQ(KlembordVenster, viewer);
  delete viewer;
}

TEST_F(Appearance, SettingsDialogsLeaveTheProjectAlone) {
  // Each dialog opened and confirmed without edits, on every built-in
  // example in every number format: the project text stays byte for byte.
  omgeving.stijlNamen = [] { return QStringList{"Fusion"}; };
  SchermHoogteStart = 1080;
  for (const TVoorbeeld& voorbeeld : Voorbeelden) {
    SCOPED_TRACE(std::string(voorbeeld.Bestandsnaam));
    venster->VoorbeeldOpenen(
        [&voorbeeld] {
          bool fout = false;
          voorbeeld.Maken(fout);
          ASSERT_FALSE(fout);
        },
        Pad("Voorbeelden").toStdString());
    int formaat = 0;
    NagaanIdentiteit(
        {[&] {
          OpenenNumeriekFormaatSetUp()->findChild<QPushButton*>("BitBtn1")->click();
          OpenenTaalKeuzeVelsto()->findChild<QPushButton*>("BitBtn1")->click();
          auto* formaten = OpenenAanpassenFormaatSchermen();
          formaten->CheckBox1->setChecked(true);
          formaten->findChild<QPushButton*>("BitBtn1")->click();
          OpenenForm12()->findChild<QPushButton*>("BitBtn1")->click();
          auto* werkblad = OpenenVelstoWerkblad1();
          werkblad->FormActivate();
          werkblad->findChild<QPushButton*>("BitBtn2")->click();
          QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, formaat);
        }},
        // The format as the settings dialog stores it, read back as at start.
        [&](int f) {
          formaat = f;
          reg.SchrijvenGeheel(Sub("UitvoerNumeriekFormaat"), "UitvoerNumeriekFormaat", f);
          LezenNumeriekFormaat();
        });
  }
  for (auto* f : venster->findChildren<TForm12*>()) f->close();
}

TEST_F(Appearance, MainWindowWithItsPainting) {
  // The start on 13:30 with no choice stored shows the first painting.
  EXPECT_EQ(Werkbladstand.KeuzePlaatjeAchtergrond, 1);
  EXPECT_FALSE(Werkbladstand.Beeld.isNull());
  EXPECT_EQ(venster->MdiArea->background().style(), Qt::TexturePattern);
  venster->resize(900, 600);
  EXPECT_TRUE(testbeeld::Getekend(venster));
}

}  // namespace
}  // namespace ormitra::test
