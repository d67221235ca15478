// Every window on every built-in example, calculated: a row of phase tabs
// that is shown has the height to be seen and clicked, on every page of the
// window. A row laid out while its page was hidden and filled afterwards
// kept the height of an empty row, and the phases behind it could not be
// reached.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "ShellTestHulp.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::test {
namespace {

class PhaseTabsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (VluchtigeInformatie) VluchtigeInformatie->close();
    Starten();
    // Pages are laid out only in a shown window.
    venster->show();
    InstallerenBerekening();
    omgeving.tonenInViewer = [](const std::string&) {};
    dialogen.BijOpenen<TVelstoBesturingBovendam1>([](TVelstoBesturingBovendam1* d) { d->BitBtn1->click(); });
  }
  void TearDown() override {
    venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (VluchtigeInformatie) VluchtigeInformatie->close();
    WindowTest::TearDown();
  }

  // The shown tab rows of w without height, each page of every notebook
  // brought forward in turn.
  static QStringList RijenZonderHoogte(QWidget* w) {
    QStringList plat;
    auto nalopen = [&] {
      QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (TTabSet* t : w->findChildren<TTabSet*>())
        if (t->isVisibleTo(w) && t->height() < t->minimumSizeHint().height())
          plat << w->objectName() + "/" + t->objectName() + QStringLiteral(" (%1 tabs, %2 px)").arg(t->count()).arg(t->height());
    };
    nalopen();
    for (QTabWidget* boek : w->findChildren<QTabWidget*>())
      for (int i = 0; i < boek->count(); ++i) {
        boek->setCurrentIndex(i);
        nalopen();
      }
    for (TTabSet* boek : w->findChildren<TTabSet*>())
      if (boek->objectName().startsWith("TabbedNotebook"))
        for (int i = 0; i < boek->count(); ++i) {
          boek->TabIndex(i);
          nalopen();
        }
    plat.removeDuplicates();
    return plat;
  }
};

TEST_F(PhaseTabsTest, EveryShownTabRowHasItsHeight) {
  const std::pair<const char*, void (*)()> voorbeelden[] = {
      {"simple", VoorbeeldEenvoudig},
      {"Culmann", VoorbeeldCulmann},
      {"diaphragm wall", VoorbeeldDiepwand},
      {"underwater concrete", VoorbeeldOnderwaterbeton},
  };
  for (const auto& [naam, voorbeeld] : voorbeelden) {
    SCOPED_TRACE(naam);
    venster->VoorbeeldOpenen(voorbeeld, Pad("Voorbeelden").toStdString());
    Opdracht("BerekeningStarten")->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int geopend = 0;
    for (const TVensterNaam vensternaam : BekendeOpeners()) {
      SCOPED_TRACE(vensternaam);
      QWidget* w = OpenenVenster(vensternaam, 1);
      if (!w) continue;
      ++geopend;
      QWidget* frame = w->window() == w ? w : w->parentWidget();
      if (frame) frame->show();
      w->show();
      const QStringList plat = RijenZonderHoogte(w);
      EXPECT_TRUE(plat.isEmpty()) << plat.join(", ").toStdString();
      venster->SluitenAlleKindvensters();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(geopend, 20);
  }
}

}  // namespace
}  // namespace ormitra::test
