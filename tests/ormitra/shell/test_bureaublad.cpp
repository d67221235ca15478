// The program on the desktop: every control has a name for the
// accessibility interface, the toolbars show icons (from the theme or our
// own copies), the programs have their icon, and colour constants reach the
// windows the right way round.
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPalette>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/shell/BitmapOpenFile.h"
#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/OpslagBijFout.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/Kleuren.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

// Every window the program builds so far, each checked in the language of
// the moment.
void AlleVenstersNalopen(TMainForm* hoofd) {
  // These menu items of the main window still show their component names;
  // their captions come with the work on the menu captions. Take each off
  // this list when it has its caption.
  const QStringList nogZonderBijschrift = {"Defaultdirectory1", "UnitskNandmeters1"};
  // The Dutch caption of the File menu is its component's name, "Bestanden".
  const QString bestanden = QString::fromStdString(ResourceLocalizer::GetString(10));
  auto nalopen = [&](QWidget* w) {
    QStringList naamloos = platform::qt::NamelozeBedieningen(w);
    naamloos.removeIf([&](const QString& n) {
      const QString naam = n.section(' ', 0, 0);
      return nogZonderBijschrift.contains(naam) || (naam == QStringLiteral("Bestanden") && bestanden == naam);
    });
    EXPECT_TRUE(naamloos.isEmpty()) << w->objectName().toStdString() << ": "
                                    << naamloos.join(QStringLiteral(", ")).toStdString();
  };
  nalopen(hoofd);
  std::unique_ptr<TEditForm> viewer(OpenenLeegEditor(nullptr));
  nalopen(viewer.get());
  TVelstoRekenProces1 start(hoofd, "project.ormjob");
  nalopen(&start);
  TVelstoBesturingBovendam1 culmann;
  nalopen(&culmann);
  TVelstoVoortgangRekenen1 meldingen;
  nalopen(&meldingen);
  TVelstoVoortgangAfda1 afda;
  nalopen(&afda);
  TForm116 foutlijst(hoofd);
  nalopen(&foutlijst);
  TFormBitmapOPenFile voorbeeldplaatje;
  nalopen(&voorbeeldplaatje);
  TOpslagBijFout opslag("12");
  nalopen(&opslag);
}

// A suite of its own: the main-window tests of the other files keep their
// order when the whole program runs.
class DesktopTest : public WindowTest {};

TEST_F(DesktopTest, EveryControlHasANameInBothLanguages) {
  Starten();
  AlleVenstersNalopen(venster.get());
  // An icon-only button is named by its tooltip, and follows it into the
  // other language.
  QWidget* knop = venster->findChild<QToolBar*>("Panel6")->findChild<QToolButton*>("SpeedButton3");
  ASSERT_NE(knop, nullptr);
  EXPECT_EQ(knop->accessibleName(), "Load stored job");
  TaalNummer = 1;
  venster->TaalKeuze();
  EXPECT_EQ(knop->accessibleName(), "Opgeslagen project inlezen");
  AlleVenstersNalopen(venster.get());
  TaalNummer = 2;
  venster->TaalKeuze();
}

TEST(Accessibility, AControlWithoutANameIsFound) {
  // The check itself: a field without label or tooltip and an empty button
  // are reported; a label's buddy and a captioned button are not.
  ZorgenVoorApplicatie();
  QWidget w;
  auto* veld = new QLineEdit(&w);
  veld->setObjectName("Veld");
  auto* knop = new QToolButton(&w);
  knop->setObjectName("Knop");
  auto* benoemd = new QLineEdit(&w);
  auto* label = new QLabel(QStringLiteral("Name:"), &w);
  label->setBuddy(benoemd);
  auto* tekstknop = new QToolButton(&w);
  tekstknop->setText(QStringLiteral("&OK"));
  EXPECT_EQ(platform::qt::NamelozeBedieningen(&w),
            QStringList({QStringLiteral("Veld (QLineEdit)"), QStringLiteral("Knop (QToolButton)")}));
  // A tooltip names them from then on; a name given on purpose stays.
  veld->setToolTip(QStringLiteral("Depth"));
  knop->setToolTip(QStringLiteral("Save"));
  tekstknop->setAccessibleName(QStringLiteral("Confirm"));
  tekstknop->setToolTip(QStringLiteral("Close the window"));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(&w).isEmpty());
  EXPECT_EQ(knop->accessibleName(), "Save");
  EXPECT_EQ(tekstknop->accessibleName(), "Confirm");
}

// The toolbar buttons of the main window and the viewer, by object name.
QList<QToolButton*> Werkbalkknoppen(QWidget* w) {
  QList<QToolButton*> knoppen;
  for (QToolButton* k : w->findChildren<QToolButton*>()) {
    const QString n = k->objectName();
    if (n.startsWith("SpeedButton") || n.endsWith("Button") || n.endsWith("Align") || n == "PDFKnop" ||
        n == "WordEditor" || n == "OpenOfficeWriter")
      knoppen << k;
  }
  return knoppen;
}

TEST_F(DesktopTest, ToolbarsShowIconsEvenWithoutATheme) {
  // With a theme that does not exist every icon comes from the copies
  // compiled into the program: none may be missing.
  const QString thema = QIcon::themeName();
  QIcon::setThemeName(QStringLiteral("bestaat-niet"));
  Starten();
  std::unique_ptr<TEditForm> viewer(OpenenLeegEditor(nullptr));
  QIcon::setThemeName(thema);
  const QList<QToolButton*> hoofd = Werkbalkknoppen(venster->findChild<QToolBar*>("Panel6"));
  const QList<QToolButton*> editor = Werkbalkknoppen(viewer.get());
  EXPECT_EQ(hoofd.size(), 14);
  EXPECT_EQ(editor.size(), 23);
  for (QToolButton* k : hoofd + editor) {
    SCOPED_TRACE(k->objectName().toStdString());
    EXPECT_FALSE(k->icon().isNull());
    EXPECT_FALSE(k->icon().pixmap(24, 24).isNull());
    EXPECT_TRUE(k->text().isEmpty() || k->toolButtonStyle() == Qt::ToolButtonIconOnly);
  }
}

TEST(Icons, ThemeFirstThenTheOwnCopy) {
  ZorgenVoorApplicatie();
  platform::qt::InstellenIcoonThema();
  // Where the theme has the icon it is the theme's (by name); our own plot
  // pictures are ours; a name neither knows gives nothing.
  const QIcon openen = platform::qt::ThemaIcoon("document-open");
  EXPECT_FALSE(openen.isNull());
  if (QIcon::hasThemeIcon("document-open")) {
    EXPECT_EQ(openen.name(), "document-open");
  }
  EXPECT_FALSE(platform::qt::ThemaIcoon("ormitra-plot-krachten").isNull());
  EXPECT_TRUE(platform::qt::ThemaIcoon("bestaat-niet-als-icoon").isNull());
  // The programs' own icons, as the desktop files and the install name them.
  for (const char* programma : {"ormitra", "tarvelo"}) {
    SCOPED_TRACE(programma);
    const QPixmap icoon = platform::qt::ProgrammaIcoon(programma).pixmap(128, 128);
    ASSERT_FALSE(icoon.isNull());
    EXPECT_TRUE(testbeeld::Getekend(icoon.toImage()));
    const QString desktop = QStringLiteral(ORMITRA_BRONMAP "/resources/") + programma + ".desktop";
    QFile f(desktop);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << desktop.toStdString();
    const QString inhoud = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(inhoud.contains(QStringLiteral("\nIcon=") + programma + "\n"));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("\nExec=") + programma));
  }
}

TEST(Colours, ConstantsAndSystemColoursInQt) {
  ZorgenVoorApplicatie();
  // Cream $F0FBFF is red 255, green 251, blue 240 (not the light blue
  // #F0FBFF); the error list's light yellow $80FFFF is #FFFF80.
  EXPECT_EQ(platform::qt::CssKleur(platform::clCream), "#fffbf0");
  EXPECT_EQ(platform::qt::CssKleur(0x80FFFF), "#ffff80");
  EXPECT_EQ(platform::qt::QtKleur(platform::clBtnFace), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(platform::qt::QtKleur(platform::clInfoBk), QApplication::palette().color(QPalette::ToolTipBase));
  // The probabilistic progress boxes are cream.
  TVelstoVoortgangAfda1 afda;
  EXPECT_TRUE(afda.Edit1->styleSheet().contains("#fffbf0"));
}

}  // namespace
}  // namespace ormitra::test
