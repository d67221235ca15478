// The message dialog, the safety store's notice window and the scaling rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "../QtTestApplicatie.h"
#include "ShellTestHulp.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/OpslagBijFout.h"
#include "ormitra/vensters/Schaling.h"
#include "platform/qt/MeldingDialoog.h"
#include "platform/WachtendeKopieen.h"
#include "platform/qt/QtKoppeling.h"
#include "ormitra/shell/TaalKeuzeVelsto.h"
#include "ormitra/shell/VelstoMain.h"
#include "tests/ormitra/Meldingtalen.h"
#include "tests/ormitra/Vensterhaken.h"

namespace ormitra::test {
namespace {

using platform::Knop;
using platform::MeldingSoort;
using platform::qt::BepalenMeldingOpmaak;
using platform::qt::Kleur;
using platform::qt::MeldingOpmaak;
using platform::qt::MeldingTeksten;

TEST(MessageDialog, TitleColourAndFontPerKind) {
  const MeldingTeksten en;
  struct Geval {
    MeldingSoort soort;
    platform::Knoppen knoppen;
    const char* titel;
    Kleur tekst;
    bool vet;
    MeldingOpmaak::Achtergrond achtergrond;
  };
  using A = MeldingOpmaak::Achtergrond;
  const Geval gevallen[] = {
      {MeldingSoort::Fout, Knop::OK, "Error", {255, 0, 0}, true, A::Eigen},
      {MeldingSoort::Waarschuwing, Knop::Ja | Knop::Nee, "Warning", {0, 0, 0}, true, A::Venster},
      {MeldingSoort::Informatie, Knop::Ja | Knop::Nee, "Confirmation", {128, 0, 0}, false, A::Tooltip},
      {MeldingSoort::Informatie, Knop::OK | Knop::Annuleren, "Information", {128, 0, 0}, false, A::Tooltip},
      {MeldingSoort::Informatie, Knop::Annuleren, "", {128, 0, 0}, false, A::Tooltip},
      {MeldingSoort::Bevestiging, Knop::Ja | Knop::Nee, "Confirmation", {0, 0, 0}, false, A::Knopvlak},
      {MeldingSoort::Eigen, Knop::OK, "", {0, 0, 0}, false, A::Knopvlak},
  };
  for (const Geval& g : gevallen) {
    const MeldingOpmaak o = BepalenMeldingOpmaak(g.soort, g.knoppen, en, 1.0);
    EXPECT_EQ(o.Titel, g.titel);
    EXPECT_EQ(o.Tekst, g.tekst);
    EXPECT_EQ(o.Vet, g.vet);
    EXPECT_EQ(o.AchtergrondSoort, g.achtergrond);
  }
  EXPECT_EQ(BepalenMeldingOpmaak(MeldingSoort::Fout, Knop::OK, en, 1).AchtergrondKleur, (Kleur{250, 234, 222}));
  // 11 x factor, halves to even: 16.5 -> 16, 13.75 -> 14, 8.8 -> 9.
  EXPECT_EQ(BepalenMeldingOpmaak(MeldingSoort::Fout, Knop::OK, en, 1.5).PuntGrootte, 16);
  EXPECT_EQ(BepalenMeldingOpmaak(MeldingSoort::Fout, Knop::OK, en, 1.25).PuntGrootte, 14);
  EXPECT_EQ(BepalenMeldingOpmaak(MeldingSoort::Fout, Knop::OK, en, 0.8).PuntGrootte, 9);
}

// Every kind of message box and every button in both languages, from the
// string table; once the main window speaks Dutch, Qt's own texts (file
// dialogs, its standard buttons) do too.
TEST_F(WindowTest, MessageBoxesAndQtsOwnTextsSpeakTheChosenLanguage) {
  Starten();
  for (int taal : {1, 2}) {
    SCOPED_TRACE(taal);
    TaalNummer = taal;
    TaalKeuze();
    venster->TaalKeuze();
    NagaanMeldingTalen(MeldingTekstenInTaal(), taal == 1, {});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), taal == 1 ? "&Ja" : "&Yes");
  }
}

TEST(MessageDialog, ButtonsAreNamedAfterTheirKind) {
  ZorgenVoorApplicatie();
  MeldingTeksten nl;
  nl.Ja = "Ja";
  nl.Nee = "Nee";
  nl.OK = "Oké";
  nl.Annuleren = "Annuleer";
  nl.Fout = "Fout";
  DialogenOpname dialogen;
  dialogen.tekstenMeldingen = [nl] { return nl; };
  std::unique_ptr<QMessageBox> fout(platform::qt::MakenMeldingDialoog("Mis", MeldingSoort::Fout, Knop::OK));
  EXPECT_EQ(fout->windowTitle(), "Fout");
  EXPECT_EQ(fout->text(), "Mis");
  EXPECT_EQ(fout->findChild<QPushButton*>("OK")->text(), QString::fromUtf8("Oké"));
  EXPECT_EQ(fout->font().family(), "Times New Roman");
  EXPECT_TRUE(fout->font().bold());
  // A title and a close button, nothing to minimise or maximise.
  EXPECT_FALSE(fout->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(fout->windowFlags() & Qt::CustomizeWindowHint);
  EXPECT_TRUE(fout->windowFlags() & Qt::WindowCloseButtonHint);
  // A lone Cancel under information reads Cancel (not OK) and returns 2.
  std::unique_ptr<QMessageBox> info(
      platform::qt::MakenMeldingDialoog("?", MeldingSoort::Informatie, Knop::OK | Knop::Annuleren));
  EXPECT_EQ(info->findChild<QPushButton*>("Annuleren")->text(), "Annuleer");
  std::unique_ptr<QMessageBox> alleen(platform::qt::MakenMeldingDialoog("?", MeldingSoort::Informatie, Knop::Annuleren));
  EXPECT_EQ(alleen->findChild<QPushButton*>("Annuleren")->text(), "Annuleer");
  EXPECT_EQ(alleen->findChild<QPushButton*>("OK"), nullptr);
}

// A warning reads in the desktop's colours, in a light theme and in a dark
// one: its text and background are the palette's window colours, whose
// contrast the theme sees to (at least 4.5:1 in the luminance ratio of
// WCAG 2, where the grey-teal on pale cyan it once had gave 3.9).
TEST(MessageDialog, AWarningReadsInTheDesktopsColoursLightAndDark) {
  ZorgenVoorApplicatie();
  const auto luminantie = [](const QColor& c) {
    const auto lineair = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineair(c.redF()) + 0.7152 * lineair(c.greenF()) + 0.0722 * lineair(c.blueF());
  };
  const auto contrast = [&](const QColor& a, const QColor& b) {
    const double la = luminantie(a), lb = luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  EXPECT_LT(contrast(QColor(84, 127, 133), QColor(225, 247, 246)), 4.5);
  const QPalette voorheen = QApplication::palette();
  QPalette donker = voorheen;
  donker.setColor(QPalette::Window, QColor(35, 38, 41));
  donker.setColor(QPalette::WindowText, QColor(239, 240, 241));
  donker.setColor(QPalette::Button, QColor(49, 54, 59));
  donker.setColor(QPalette::ButtonText, QColor(252, 252, 252));
  for (const QPalette& palet : {voorheen, donker}) {
    QApplication::setPalette(palet);
    std::unique_ptr<QMessageBox> vraag(
        platform::qt::MakenMeldingDialoog("?", MeldingSoort::Waarschuwing, Knop::Ja | Knop::Nee));
    const QColor achter = palet.color(QPalette::Window), voor = palet.color(QPalette::WindowText),
                 knop = palet.color(QPalette::ButtonText);
    const auto rgb = [](const QColor& c) { return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); };
    EXPECT_TRUE(vraag->styleSheet().contains("background-color: " + rgb(achter))) << vraag->styleSheet().toStdString();
    EXPECT_TRUE(vraag->styleSheet().contains("QLabel { color: " + rgb(voor) + "; }")) << vraag->styleSheet().toStdString();
    // The buttons in the text colour of buttons, on their own faces.
    EXPECT_TRUE(vraag->styleSheet().contains("QPushButton { color: " + rgb(knop) + "; }"))
        << vraag->styleSheet().toStdString();
    EXPECT_GE(contrast(palet.color(QPalette::Button), knop), 4.5);
    EXPECT_GE(contrast(achter, voor), 4.5) << rgb(achter).toStdString() << " " << rgb(voor).toStdString();
    EXPECT_EQ(vraag->icon(), QMessageBox::Warning);
  }
  QApplication::setPalette(voorheen);
}

TEST(MessageDialog, ReturnsTheResultOfThePressedButton) {
  ZorgenVoorApplicatie();
  struct Geval {
    platform::Knoppen knoppen;
    const char* druk;
    int resultaat;
  };
  const Geval gevallen[] = {
      {Knop::Ja | Knop::Nee, "Ja", 6},
      {Knop::Ja | Knop::Nee, "Nee", 7},
      {Knop::OK | Knop::Annuleren, "OK", 1},
      {Knop::Annuleren, "Annuleren", 2},
  };
  platform::qt::QtKoppeling qt;
  DialogenOpname dialogen;
  for (const Geval& g : gevallen) {
    dialogen.BijOpenen<QMessageBox>([&](QMessageBox* box) {
      QPushButton* knop = box->findChild<QPushButton*>(g.druk);
      ASSERT_NE(knop, nullptr);
      QTimer::singleShot(0, knop, [knop] { knop->click(); });
    });
    EXPECT_EQ(qt.TonenMelding("Vraag", MeldingSoort::Waarschuwing, g.knoppen), g.resultaat) << g.druk;
  }
  // Closed without a button: 0, which no caller takes as consent.
  dialogen.BijOpenen<QMessageBox>([](QMessageBox* box) { QTimer::singleShot(0, box, [box] { box->done(0); }); });
  EXPECT_EQ(qt.TonenMelding("Vraag", MeldingSoort::Informatie, Knop::OK), 0);
}

// The program's own message boxes speak the chosen language, also while a
// test's answers sit on top of the program's: what the test leaves empty
// reaches the program.
TEST_F(WindowTest, MessageBoxesOfTheProgramInItsLanguage) {
  Starten();
  TaalNummer = 1;
  TaalKeuze();
  std::unique_ptr<QMessageBox> vraag(
      platform::qt::MakenMeldingDialoog("?", MeldingSoort::Waarschuwing, Knop::Ja | Knop::Nee));
  EXPECT_EQ(vraag->windowTitle(), "Waarschuwing");
  EXPECT_EQ(vraag->findChild<QPushButton*>("Ja")->text(), "Ja");
  EXPECT_EQ(vraag->findChild<QPushButton*>("Nee")->text(), "Nee");
  std::unique_ptr<QMessageBox> fout(platform::qt::MakenMeldingDialoog("?", MeldingSoort::Fout, Knop::OK));
  EXPECT_EQ(fout->windowTitle(), "Fout");
  // A test's own captions win over the program's.
  MeldingTeksten eigen;
  eigen.Fout = "Eigen";
  dialogen.tekstenMeldingen = [eigen] { return eigen; };
  std::unique_ptr<QMessageBox> eigenFout(platform::qt::MakenMeldingDialoog("?", MeldingSoort::Fout, Knop::OK));
  EXPECT_EQ(eigenFout->windowTitle(), "Eigen");
}

TEST(QtLink, BusyCursorAndClipboard) {
  ZorgenVoorApplicatie();
  platform::qt::QtKoppeling qt;
  qt.BezigCursor(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  qt.BezigCursor(false);
  qt.BezigCursor(false);  // one too many takes nothing back
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  qt.KlembordSchrijven("a\tb\r\n");
  EXPECT_EQ(qt.KlembordLezen(), "a\tb\r\n");
}

TEST(SafetyStoreWindow, OneMessageWithTheFirstCode) {
  ZorgenVoorApplicatie();
  TaalNummer = 2;
  TaalKeuze();
  TonenOpslagBijFout("12");
  ASSERT_FALSE(OpslagBijFout.isNull());
  TOpslagBijFout* venster = OpslagBijFout;
  TonenOpslagBijFout("13");
  EXPECT_EQ(OpslagBijFout.data(), venster);
  EXPECT_EQ(venster->Label1->text(), "An unforeseen error occurred (Error 12)");
  EXPECT_EQ(venster->Label2->text(), QString("The data has been saved to the hard drive for security (SafetyStore-%1.ormjob)")
                                         .arg(QString::fromStdString(platform::EigenKopieTeken())));
  EXPECT_EQ(venster->Label3->text(), "The data is automatically read again when the program is STARTED again");
  EXPECT_EQ(venster->windowTitle(), "General error message; data is being saved");
  EXPECT_EQ(venster->size(), QSize(642, 84));
  EXPECT_TRUE(venster->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(venster->Timer1->isActive());
  EXPECT_EQ(venster->Timer1->interval(), 10000);
  // Placed at 0.35 of the screen's width and 0.1 of its height.
  const QRect s = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(venster->pos(), QPoint(static_cast<int>(std::nearbyint(0.35 * s.width())),
                                   static_cast<int>(std::nearbyint(0.1 * s.height()))));
  // A click closes it; the next store shows a new one.
  QMouseEvent klik(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(venster, &klik);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(OpslagBijFout.isNull());
  TonenOpslagBijFout("14");
  ASSERT_FALSE(OpslagBijFout.isNull());
  EXPECT_EQ(OpslagBijFout->Label1->text(), "An unforeseen error occurred (Error 14)");
  OpslagBijFout->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Scaling, FactorPositionAndSizes) {
  // Density mode: dpi / 96. Otherwise target height / start height.
  EXPECT_DOUBLE_EQ(SchaalFactor(true, 144, true, 1080, 1080, 1080), 1.5);
  EXPECT_DOUBLE_EQ(SchaalFactor(false, 144, true, 1080, 1080, 1080), 1.0);
  EXPECT_DOUBLE_EQ(SchaalFactor(false, 96, false, 1080, 864, 1080), 0.8);
  EXPECT_DOUBLE_EQ(SchaalFactor(false, 96, true, 1440, 864, 1080), 1440.0 / 1080);
  // Glyph cells 16 x dpi / 96 (half away from zero), tab font 9 x dpi / 96
  // (halves to even: 13.5 -> 14).
  EXPECT_EQ(GlyphCel(144), 24);
  EXPECT_EQ(GlyphCel(120), 20);
  EXPECT_EQ(TabFontGrootte(144), 14);
  struct Geval {
    int top, left, verwachtTop, verwachtLeft;
  };
  // On 1920 x 1080: 2000 -> 0.25 x 1080 = 270; 2000 -> 0.35 x 1920 = 672.
  const Geval gevallen[] = {{2000, 10, 270, 10}, {10, 2000, 10, 672}, {-5, 10, 0, 10}, {10, -40, 10, 0}};
  for (const Geval& g : gevallen) {
    int top = g.top, left = g.left;
    BegrenzenSchermPositie(top, left, 1920, 1080);
    EXPECT_EQ(top, g.verwachtTop);
    EXPECT_EQ(left, g.verwachtLeft);
  }
  StringGridTekenStijl = 5;
  EXPECT_EQ(BepalenGridTekenStijl(), TGridTekenStijl::Klassiek);
  StringGridTekenStijl = 2;
  EXPECT_EQ(BepalenGridTekenStijl(), TGridTekenStijl::Thema);
  StringGridTekenStijl = 0;
}

}  // namespace
}  // namespace ormitra::test
