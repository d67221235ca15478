// One language on screen: the main window with its menus, the report
// viewer, the progress windows and every window the directory can open, in
// English and in Dutch, show no text of the other language; switching back
// takes every open window along.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <memory>

#include "ShellTestHulp.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/ormitra/Taalcontrole.h"

namespace ormitra::test {
namespace {

class LanguageTest : public WindowTest {};

// Texts that stay as the program's description quotes them in either
// language.
const QSet<QString> Geciteerd = {};

TEST_F(LanguageTest, EveryWindowAndMenuShowsOnlyItsOwnLanguage) {
  Starten();
  VoorbeeldEenvoudig();
  const Taalcontrole controle(QStringLiteral(ORMITRA_BRONMAP) + "/resources/ormitra-teksten.tsv");
  for (const int taal : {1, 2}) {
    SCOPED_TRACE(taal == 1 ? "Dutch" : "English");
    TaalNummer = taal;
    venster->TaalKeuze();
    const bool nederlands = taal == 1;
    QStringList vreemd = controle.Vreemd(venster.get(), nederlands, Geciteerd);
    std::unique_ptr<TEditForm> viewer(OpenenLeegEditor(nullptr));
    vreemd << controle.Vreemd(viewer.get(), nederlands, Geciteerd);
    TVelstoVoortgangRekenen1 meldingen;
    vreemd << controle.Vreemd(&meldingen, nederlands, Geciteerd);
    // Each window made in this language, on its own: it goes again before
    // the next one, frame and all.
    for (const TVensterNaam naam : BekendeOpeners()) {
      QWidget* w = OpenenVenster(naam, 1);
      if (!w) continue;
      for (const QString& v : controle.Vreemd(w, nederlands, Geciteerd))
        vreemd << QString::fromUtf8(naam.c_str()) + " " + v;
      for (QMdiSubWindow* s : venster->findChildren<QMdiSubWindow*>()) s->deleteLater();
      if (w->isWindow()) w->deleteLater();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(vreemd.isEmpty()) << vreemd.join(QStringLiteral("\n")).toStdString();
  }
}

// A progress window left open from the last run follows the language back.
TEST_F(LanguageTest, TheProgressWindowFollowsASwitchBack) {
  Starten();
  VelstoVoortgangRekenen1 = new TVelstoVoortgangRekenen1();
  TaalNummer = 1;
  venster->TaalKeuze();
  EXPECT_EQ(VelstoVoortgangRekenen1->windowTitle().toStdString(), ResourceLocalizer::GetString(475));
  TaalNummer = 2;
  venster->TaalKeuze();
  EXPECT_EQ(VelstoVoortgangRekenen1->windowTitle(), QStringLiteral("Information about the calculation"));
  delete VelstoVoortgangRekenen1.data();
}

}  // namespace
}  // namespace ormitra::test
