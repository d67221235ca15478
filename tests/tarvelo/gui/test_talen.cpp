// One language on screen in Tarvelo: the main window with its menus and
// every input and plot window, and the report editor, made in English and
// in Dutch, show no text of the other language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tests/ormitra/Meldingtalen.h"
#include "tests/ormitra/Taalcontrole.h"
#include "tests/tarvelo/gui/VensterTest.h"

namespace tarvelo {
namespace {

class Languages : public test::VensterTest {};

// Each language's name in itself, and the engineer's "E-modulus" of either.
const QSet<QString> Geciteerd = {QStringLiteral("Nederlands"), QStringLiteral("English"),
                                 QStringLiteral("E-modulus")};

TEST_F(Languages, EveryWindowAndMenuShowsOnlyItsOwnLanguage) {
  const ormitra::test::Taalcontrole controle(QStringLiteral(ORMITRA_BRONMAP) + "/resources/tarvelo-teksten.tsv");
  for (const bool nederlands : {true, false}) {
    SCOPED_TRACE(nederlands ? "Dutch" : "English");
    reg.SchrijvenTekst("Tarvelo.Instel/TaalUitvoer", "TaalkeuzeNr", nederlands ? "1" : "2");
    auto venster = std::make_unique<TSDIAppForm>();
    // The settings are read when the window is activated.
    venster->Activeren();
    ASSERT_EQ(TaalOffset, nederlands ? 10000 : 20000);
    InitialiserenVoorbeeld();
    for (void (*openen)() : {PlaatsVanDePalenClick, EigenschappenPalenClick, HellingenPalenClick,
                             BelastingPalenplanClick, PlottenGeometrieClick})
      openen();
    QStringList vreemd = controle.Vreemd(venster.get(), nederlands, Geciteerd, true);
    TEditForm editor;
    vreemd << controle.Vreemd(&editor, nederlands, Geciteerd);
    EXPECT_TRUE(vreemd.isEmpty()) << vreemd.join(QStringLiteral("\n")).toStdString();
    venster.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Every kind of message box and every button in the chosen language, from
// the string table, and Qt's own texts (file dialogs, its standard buttons)
// in that language too.
TEST_F(Languages, MessageBoxesAndQtsOwnTextsSpeakTheChosenLanguage) {
  for (const bool nederlands : {true, false}) {
    SCOPED_TRACE(nederlands ? "Dutch" : "English");
    reg.SchrijvenTekst("Tarvelo.Instel/TaalUitvoer", "TaalkeuzeNr", nederlands ? "1" : "2");
    auto venster = std::make_unique<TSDIAppForm>();
    venster->Activeren();
    ormitra::test::NagaanMeldingTalen(TTarveloMeldingen().TekstenMeldingen(), nederlands, {"OK", "Help"});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), nederlands ? "&Ja" : "&Yes");
    venster.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace tarvelo
