// The example chooser, opened from the main window's menu and driven by
// object name.
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <csignal>
#include <filesystem>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "platform/WachtendeKopieen.h"
#include "tests/ormitra/AfsluitSignaal.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/input/loads/VelstoSteunpunten.h"
#include "ormitra/input/settings/VelstoTekstBovenUitvoer.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/shell/VelstoKeuzeVoorbeeld.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

class ExampleChoiceTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Starten();
    StandaardDataMap = map_.path().toStdString();
  }
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoKeuzeVoorbeeld1).data();
    InitialiserenInvoer();
    WindowTest::TearDown();
  }
  TVelstoKeuzeVoorbeeld1* Kiezer() {
    Opdracht("Voorbeeldinitialiseren2")->trigger();
    return Venster<TVelstoKeuzeVoorbeeld1>(Vensternaam::VelstoKeuzeVoorbeeld1);
  }
  static void Opruimen() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ExampleChoiceTest, EveryExampleLoadsWithTheChildWindowsClosedFirst) {
  // No examples folder yet: the chooser makes it.
  const std::string voorbeelden = StandaardDataMap + "/Examples/";
  ASSERT_FALSE(std::filesystem::exists(voorbeelden));
  const struct {
    const char* bestand;
    int melding;
  } gevallen[] = {{"ExampleSimple.ormjob", 1657}, {"ExampleSimpleTriLinear.ormjob", 1658}, {"ExampleUnderWaterConcrete.ormjob", 1659}, {"ExampleCullmann.ormjob", 1660}, {"ExampleDiaphragmWall.ormjob", 2017}, {"ExampleAFDA.ormjob", 1661}, {"ExampleEarthquake.ormjob", 2327}};
  for (int i = 0; i < 7; ++i) {
    haak.meldingen.clear();
    InitialiserenInvoer();
    // A child window open on the old project: it must close before the
    // example is built, so that it cannot store its old data over it.
    VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
    VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 99;
    venster->VastleggenOpgeslagen();  // saved as it is: no question
    OpenenVenster<TVelstoSteunpunten1>(0);
    auto* k = Kiezer();
    ASSERT_NE(k, nullptr);
    k->RadioGroup1Items[static_cast<std::size_t>(i)]->setChecked(true);
    k->BitBtn1->click();
    Opruimen();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{T(gevallen[i].melding)}) << i;
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoKeuzeVoorbeeld1).isNull());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(voorbeelden + gevallen[i].bestand))) << i;
    EXPECT_NE(VerendeSteunpunten.VerendSteunpuntDiepte[1][1], 99) << i;
    EXPECT_TRUE(venster->Voorbeeld);
    EXPECT_TRUE(venster->InvoerDataSplitView);
  }
}

// Loading an example replaces the problem as New and Open do: a changed
// problem is offered for saving first (Cancel keeps it and the chooser, No
// loads the example), and an input window open with unconfirmed typing is
// confirmed as by any command, so that what was typed is kept or saved,
// never closed away in silence.
TEST_F(ExampleChoiceTest, AChangedProblemIsOfferedForSavingFirst) {
  const std::string vraag = T(6250);
  InitialiserenInvoer();
  venster->VastleggenOpgeslagen();
  Wand.LengteWand = 17.25;
  auto* k = Kiezer();
  ASSERT_NE(k, nullptr);
  k->RadioGroup1Items[3]->setChecked(true);  // the Culmann example
  haak.antwoorden = {platform::Resultaat::Annuleren};
  k->BitBtn1->click();
  Opruimen();
  ASSERT_EQ(Meldingen(), std::vector<std::string>{vraag});
  EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
  EXPECT_DOUBLE_EQ(Wand.LengteWand, 17.25);
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoKeuzeVoorbeeld1).isNull());

  // The header text typed in its window and not confirmed: it reaches the
  // problem, which is then offered for saving.
  InitialiserenInvoer();
  venster->VastleggenOpgeslagen();
  Opdracht("TekstBovenUitvoer")->trigger();
  auto* tekst = Venster<TTekstBovenUItvoer1>(Vensternaam::VelstoTekstBovenUitvoer1);
  ASSERT_NE(tekst, nullptr);
  tekst->Memo1->setPlainText(QStringLiteral("Quay wall, north side"));
  k = Kiezer();
  ASSERT_NE(k, nullptr);
  k->RadioGroup1Items[3]->setChecked(true);
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::Annuleren};
  k->BitBtn1->click();
  Opruimen();
  ASSERT_EQ(Meldingen(), std::vector<std::string>{vraag});
  EXPECT_NE(TekstBovenUitvoer.find("Quay wall, north side"), std::string::npos);
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoKeuzeVoorbeeld1).isNull());

  // No: the example replaces the problem.
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::Nee};
  k->BitBtn1->click();
  Opruimen();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{vraag, T(1660)}));
  EXPECT_EQ(TekstBovenUitvoer.find("Quay wall, north side"), std::string::npos);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoKeuzeVoorbeeld1).isNull());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoTekstBovenUitvoer1).isNull());
}

TEST_F(ExampleChoiceTest, EarthquakeWithoutFileAndWriteError) {
  // No earthquake file to read: only the reader's message, the chooser
  // stays and the menus are not touched.
  auto* k = Kiezer();
  k->RadioGroup1Items[6]->setChecked(true);
  venster->Voorbeeld = false;
  const bool gevinkt = venster->Opdracht("Instellingen")->isChecked();
  // The shipped file cannot reach the examples folder: a folder stands
  // where it would be copied to.
  std::filesystem::create_directories(StandaardDataMap + "/Examples/" + std::string(VoorbeeldAardbevingNaam));
  k->BitBtn1->click();
  Opruimen();
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoKeuzeVoorbeeld1).isNull());
  EXPECT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(Meldingen()[0], T(2327));
  EXPECT_FALSE(venster->Voorbeeld);
  EXPECT_EQ(venster->Opdracht("Instellingen")->isChecked(), gevinkt);
  // A project file that cannot be written: the writer's message, no success.
  haak.meldingen.clear();
  const std::string eenvoudig = StandaardDataMap + "/Examples/ExampleSimple.ormjob";
  std::filesystem::create_directories(eenvoudig);
  k->RadioGroup1Items[0]->setChecked(true);
  k->BitBtn1->click();
  Opruimen();
  ASSERT_FALSE(Meldingen().empty());
  for (const std::string& m : Meldingen()) EXPECT_NE(m, T(1657));
  EXPECT_TRUE(venster->Voorbeeld);
}

// A shutdown, a logout or Ctrl+C while the example's announcement is open:
// the example is as it came, nothing was changed, so nothing is kept for the
// next start to offer as unsaved input.
TEST_F(ExampleChoiceTest, AnEndSignalWhileTheExampleIsAnnouncedKeepsNothing) {
  // The user's answer to the announcement is the signal.
  struct SignaalBijMelding : platform::OpnameKoppeling {
    int signaal = 0, geeindigd = 0;
    int TonenMelding(const std::string& t, platform::MeldingSoort s, platform::Knoppen k) override {
      OpnameKoppeling::TonenMelding(t, s, k);
      geeindigd = AfhandelenAfsluitSignaal(signaal, [](auto einde) { InstallerenAfsluitSignalen(einde); });
      return platform::Resultaat::OK;
    }
  } gebruiker;
  const platform::HaakBlok blok(gebruiker);
  StandaardDirectory = map_.path().toStdString() + "/";
  for (const int signaal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signaal);
    gebruiker.meldingen.clear();
    gebruiker.signaal = signaal;
    auto* k = Kiezer();
    ASSERT_NE(k, nullptr);
    k->RadioGroup1Items[0]->setChecked(true);
    k->BitBtn1->click();
    Opruimen();
    ASSERT_EQ(gebruiker.meldingen.size(), 1u);
    EXPECT_EQ(gebruiker.meldingen[0].tekst, T(1657));
    EXPECT_EQ(gebruiker.geeindigd, signaal);
    EXPECT_FALSE(std::filesystem::exists(SafetyStoreBestandsnaam()));
    EXPECT_FALSE(reg.SleutelBestaat("KELVADRA.Instel/SafetyStore/" + platform::EigenKopieTeken()));
  }
}

TEST_F(ExampleChoiceTest, CommandsAndScreenshot) {
  for (const char* n : {"Voorbeeldinitialiseren2", "TekstBovenUitvoer", "Probabilistischecaluculator1"})
    EXPECT_TRUE(Opdracht(n)->isEnabled()) << n;
  // The copy between phases needs two phases.
  AantalBouwfasen = 1;
  venster->InstellenMenuCodes();
  EXPECT_FALSE(Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1")->isEnabled());
  AantalBouwfasen = 3;
  venster->InstellenMenuCodes();
  ASSERT_TRUE(Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1")->isEnabled());
  Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1")->trigger();
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoKopierenBouwfasen1).isNull());
  Opdracht("Probabilistischecaluculator1")->trigger();
  EXPECT_FALSE(Formvariabele(Vensternaam::ProbabilityCalculator).isNull());
  // One header text window: its command is off while it is open.
  Opdracht("TekstBovenUitvoer")->trigger();
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoTekstBovenUitvoer1).isNull());
  EXPECT_FALSE(Opdracht("TekstBovenUitvoer")->isEnabled());
  delete Formvariabele(Vensternaam::VelstoTekstBovenUitvoer1).data();
  EXPECT_TRUE(Opdracht("TekstBovenUitvoer")->isEnabled());
  for (TVensterNaam n : {Vensternaam::VelstoKopierenBouwfasen1, Vensternaam::ProbabilityCalculator}) delete Formvariabele(n).data();

  auto* k = Kiezer();
  EXPECT_TRUE(k->RadioGroup1Items[0]->isChecked());
  EXPECT_TRUE(k->BitBtn1->isDefault());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(k), QStringList{});
  k->resize(480, 340);
  EXPECT_TRUE(testbeeld::Getekend(k));
  // Closed without loading: the navigation panel shows the input.
  venster->InvoerDataSplitView = false;
  delete k;
  EXPECT_TRUE(venster->InvoerDataSplitView);
}

}  // namespace
}  // namespace ormitra::test
