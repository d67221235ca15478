// Tarvelo's settings at activation, the report-format switch, the language
// dialog, the appearance dialog and the removal of recent files.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "tests/ormitra/Hulpmiddel.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/Instellingslezer.h"
#include "tarvelo/gui/RecenteBestanden.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tests/tarvelo/gui/VensterTest.h"

namespace tarvelo {
namespace {

// Checks that stored settings reach the main window and the globals TaalOffset, RTFWeergave and
// AutomatischeVersieControle, and that the menu and its dialogs store the user's choices. A test
// that needs stored values writes them to reg first and only then builds a TSDIAppForm, since the
// settings are expected to be in force once the window is constructed. It then triggers menu
// actions or clicks dialog buttons, and reads the outcome from the globals, the captions, reg and
// the messages recorded in haak.
class Settings : public test::VensterTest {
 protected:
  void TearDown() override {
    // The window goes before the base fixture tears down; as a plain member it would be destroyed
    // only after TearDown, when what the base set up may be gone.
    venster.reset();
    VensterTest::TearDown();
  }
  // Gives the raw action text, so a mnemonic's ampersand is part of it, as in "&Load data".
  QString Caption(THoofdOpdracht o) { return venster->Opdracht(o).text(); }

  // Stays empty until a test fills it, which leaves room to write settings before the constructor
  // runs.
  std::unique_ptr<TSDIAppForm> venster;
};

TEST_F(Settings, NoSettingsGiveEnglishRichTextAndTheAutomaticCheck) {
  venster = std::make_unique<TSDIAppForm>();
  EXPECT_EQ(TaalOffset, 20000);
  EXPECT_TRUE(RTFWeergave);
  EXPECT_TRUE(AutomatischeVersieControle);
  EXPECT_TRUE(venster->Opdracht(THoofdOpdracht::Automatischeversiecontrole1).isChecked());
  EXPECT_EQ(Caption(THoofdOpdracht::InlezenGegevens), QStringLiteral("&Load data"));
  EXPECT_EQ(Caption(THoofdOpdracht::RTFformaatnumeriekeweergave1), QStringLiteral("RTF format numerical output data"));
  EXPECT_EQ(venster->Knop(TWerkknop::ToolButton4).toolTip(), QStringLiteral("Start calculation"));
  EXPECT_EQ(venster->CaptionBasis(), QStringLiteral("Tarvelo    Version number  1.2"));
}

// One reader for every whole number of the settings, the main window's and
// the report editor's alike: a number stored as one, a switch, or text that
// starts with a number; anything else, or nothing, gives the default.
TEST_F(Settings, WholeNumbersAreReadAsStoredOrTakeTheDefault) {
  const std::string sleutel = "Tarvelo.Instel/Proef";
  reg.SchrijvenGeheel(sleutel, "Geheel", 12);
  reg.SchrijvenLogisch(sleutel, "Logisch", true);
  reg.SchrijvenTekst(sleutel, "Tekst", "7");
  reg.SchrijvenTekst(sleutel, "TekstMetRest", "3 mm");
  reg.SchrijvenTekst(sleutel, "Letters", "x");
  // A stored real is not cut to a whole number: 2.5 gives the default, not 2.
  reg.SchrijvenReeel(sleutel, "Reeel", 2.5);
  struct Geval {
    // Points into the std::string above, which must outlive the cases and stay unchanged.
    const char* sleutel;
    const char* naam;
    long long waarde;
  };
  // The default -5 equals none of the stored values, so a fallback can't pass for a value read.
  // The last two cases differ: a missing name under an existing key, and a missing key.
  for (const Geval& g : {Geval{sleutel.c_str(), "Geheel", 12}, Geval{sleutel.c_str(), "Logisch", 1},
                         Geval{sleutel.c_str(), "Tekst", 7}, Geval{sleutel.c_str(), "TekstMetRest", 3},
                         Geval{sleutel.c_str(), "Letters", -5}, Geval{sleutel.c_str(), "Reeel", -5},
                         Geval{sleutel.c_str(), "Ontbreekt", -5}, Geval{"Tarvelo.Instel/Nergens", "Geheel", -5}})
    EXPECT_EQ(LezenGeheelInstelling(g.sleutel, g.naam, -5), g.waarde) << g.naam;
}

TEST_F(Settings, StoredLanguageNumberPicksTheTexts) {
  struct Geval {
    const char* opgeslagen;
    int offset;
  };
  // Of these only "1" selects the texts at 10000; an unknown number or a text that is no number
  // ends at 20000, as "2" does.
  for (const Geval& g : {Geval{"1", 10000}, Geval{"7", 20000}, Geval{"x", 20000}, Geval{"2", 20000}}) {
    reg.SchrijvenTekst("Tarvelo.Instel/TaalUitvoer", "TaalkeuzeNr", g.opgeslagen);
    venster = std::make_unique<TSDIAppForm>();
    EXPECT_EQ(TaalOffset, g.offset) << g.opgeslagen;
    EXPECT_EQ(Caption(THoofdOpdracht::InlezenGegevens).toStdString(), TResourceLocalizer::GetString(g.offset, 13)) << g.opgeslagen;
    // Without this the next make_unique would construct the new window while the old one still
    // exists, and destroy the old one after the new one had applied its language.
    venster.reset();
  }
}

TEST_F(Settings, ReportFormatSwitchTellsAndStores) {
  venster = std::make_unique<TSDIAppForm>();
  const QString eerst = Caption(THoofdOpdracht::RTFformaatnumeriekeweergave1);
  venster->Opdracht(THoofdOpdracht::RTFformaatnumeriekeweergave1).trigger();
  EXPECT_FALSE(RTFWeergave);
  EXPECT_EQ(haak.meldingen.back().tekst, Tekst(176));
  // The empty default keeps a missing entry from passing as a stored "0".
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/RTF_weergave", "RTF", ""), "0");
  EXPECT_EQ(Caption(THoofdOpdracht::RTFformaatnumeriekeweergave1).toStdString(), Tekst(174));
  venster->Opdracht(THoofdOpdracht::RTFformaatnumeriekeweergave1).trigger();
  EXPECT_TRUE(RTFWeergave);
  EXPECT_EQ(haak.meldingen.back().tekst, Tekst(175));
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/RTF_weergave", "RTF", ""), "1");
  EXPECT_EQ(Caption(THoofdOpdracht::RTFformaatnumeriekeweergave1), eerst);
  // The stored choice holds at the next activation.
  venster->Opdracht(THoofdOpdracht::RTFformaatnumeriekeweergave1).trigger();
  // Three triggers leave the format off, while absent settings give on, so an activation that fell
  // back to the default would show here.
  venster->Activeren();
  EXPECT_FALSE(RTFWeergave);
}

// Closing the switch's message activates the main window, which reads the
// settings again: the choice must already be stored then, or the next
// report comes out in the old format.
TEST_F(Settings, ReportFormatChoiceHoldsWhenTheMessageActivatesTheWindow) {
  venster = std::make_unique<TSDIAppForm>();
  struct Activerend : platform::OpnameKoppeling {
    TSDIAppForm* v = nullptr;
    int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
      // Runs inside the trigger, before the message returns. Were the choice stored only after the
      // message, this would read the old format back.
      v->Activeren();
      return OpnameKoppeling::TonenMelding(tekst, soort, knoppen);
    }
  } activerend;
  activerend.v = venster.get();
  // Messages go to activerend while this block lives. It is declared after activerend and so is
  // destroyed before it.
  platform::HaakBlok blok(activerend);
  // The window starts with the format on, so the first trigger must give false and the second
  // true.
  for (const bool rtf : {false, true}) {
    venster->Opdracht(THoofdOpdracht::RTFformaatnumeriekeweergave1).trigger();
    EXPECT_EQ(RTFWeergave, rtf);
    EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/RTF_weergave", "RTF", ""), rtf ? "1" : "0");
  }
}

TEST_F(Settings, LanguageOkChangesTheCaptionsAtOnce) {
  venster = std::make_unique<TSDIAppForm>();
  venster->Opdracht(THoofdOpdracht::Taalkeuze1).trigger();
  TForm9* d = venster->Form9;
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(d->Taal(0)->text(), QStringLiteral("Nederlands"));
  // Chosen as a screen reader chooses it (no click).
  toegang::Wisselen(d->Taal(0));
  // The title changes on selection alone; the stored number and the main window's captions are
  // checked after OK.
  EXPECT_EQ(d->windowTitle().toStdString(), TResourceLocalizer::GetString(10000, 3)) << "the chosen language at once";
  d->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  // The stored number is one above the button's index: Taal(0) is stored as "1".
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/TaalUitvoer", "TaalkeuzeNr", ""), "1");
  EXPECT_EQ(TaalOffset, 10000);
  EXPECT_EQ(Caption(THoofdOpdracht::InlezenGegevens).toStdString(), TResourceLocalizer::GetString(10000, 13));
  EXPECT_EQ(venster->Knop(TWerkknop::ToolButton1).toolTip().toStdString(), TResourceLocalizer::GetString(10000, 134));
  EXPECT_EQ(haak.meldingen.back().tekst, TResourceLocalizer::GetString(10000, 6));
  EXPECT_FALSE(d->isVisible());
}

TEST_F(Settings, SkinListAndApplyStoresTheIndex) {
  venster = std::make_unique<TSDIAppForm>();
  venster->Opdracht(THoofdOpdracht::Uiterlijk1).trigger();
  TForm12* d = venster->Form12;
  EXPECT_EQ(d->Lijst()->count(), 14) << "the default look and thirteen schemes";
  d->Lijst()->setCurrentRow(3);
  d->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
  // Here the row is stored as it is, row 3 as "3", unlike the language number.
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Settings/SkinNumber", "ChoiceSkinNumber", ""), "3");
  EXPECT_FALSE(d->SkinBijActiveren);
  d->close();
  EXPECT_TRUE(d->SkinBijActiveren);
  // The palette belongs to the whole application, so an applied scheme would otherwise carry over
  // into later tests.
  QApplication::setPalette(QApplication::style()->standardPalette());
}

TEST_F(Settings, RemovalDialogEmptiesExactlyTheCheckedEntries) {
  const std::string sleutel = MRUGSleutel(map_.path().toStdString());
  // Written before the window is built, so that its list starts with f0 to f3.
  for (int i = 0; i < 4; ++i) reg.SchrijvenTekst(sleutel, std::to_string(i), "/nergens/f" + std::to_string(i));
  venster = std::make_unique<TSDIAppForm>();
  venster->Opdracht(THoofdOpdracht::Wissenlijst1).trigger();
  auto* d = venster->Verwijderen;
  ASSERT_EQ(d->Lijst()->count(), 4);
  auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKBtn"));
  // With nothing checked, OK only gives a message and the dialog stays open.
  ok->click();
  EXPECT_EQ(haak.meldingen.back().tekst, Tekst(350));
  EXPECT_TRUE(d->isVisible());
  d->Lijst()->item(1)->setCheckState(Qt::Checked);
  d->Lijst()->item(3)->setCheckState(Qt::Checked);
  // The answer must be ready before the click, because the confirmation is asked and answered
  // within it.
  haak.antwoorden = {platform::Resultaat::Ja};
  ok->click();
  EXPECT_EQ(venster->MRUGLijst[0], "/nergens/f0");
  // Removed entries are emptied in place and the others don't move up: f2 keeps index 2.
  EXPECT_EQ(venster->MRUGLijst[1], "");
  EXPECT_EQ(venster->MRUGLijst[2], "/nergens/f2");
  EXPECT_EQ(venster->MRUGLijst[3], "");
  EXPECT_EQ(venster->RecentBestand(3).text().toStdString(), "&2 /nergens/f2");
  EXPECT_FALSE(d->isVisible());
}

TEST_F(Settings, EveryControlHasAnAccessibleNameAndTheWindowsRender) {
  venster = std::make_unique<TSDIAppForm>();
  venster->resize(900, 600);
  for (QWidget* w : std::initializer_list<QWidget*>{venster.get(), venster->Form9, venster->Form12,
                                                    venster->AboutBox, venster->Verwijderen, venster->EditForm}) {
    // The dialogs are not shown here, so their activation is called by hand; a cast that doesn't
    // match gives null and is skipped.
    if (auto* a = dynamic_cast<TForm9*>(w)) a->FormActivate();
    if (auto* a = dynamic_cast<TForm12*>(w)) a->FormActivate();
    if (auto* a = dynamic_cast<TTarveloAboutBox*>(w)) a->FormActivate();
    if (auto* a = dynamic_cast<TTarveloVerwijderenBestandenVanLijst*>(w)) a->FormActivate();
    EXPECT_TRUE(platform::qt::NamelozeBedieningen(w).isEmpty())
        << w->objectName().toStdString() << ": " << platform::qt::NamelozeBedieningen(w).join(QStringLiteral(", ")).toStdString();
    w->adjustSize();
  }
}

}  // namespace
}  // namespace tarvelo
