// The calculation settings window, the probabilistic settings and the
// reliability-class window, driven offscreen by object name with the user
// replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"
#include "ormitra/input/settings/VelstoSetups.h"
#include "ormitra/input/settings/VelstoTekstBovenUitvoer.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Veiligheidsfactoren.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }
double& K(int k) { return EurocodeInstellingen.PartieleFactoren[k]; }

class SettingsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    InstellenStandaardPartieleFactoren();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    AantalBouwfasen = 3;
    Rekenopties.LabdasDoorProgramma = true;
    Rekenopties.KlassiekeCoefficienten = true;
    Wand.DiepwandEig.GammaBuigingKlassiek = 1.7;
    const char* oud = std::getenv("XDG_CONFIG_HOME");
    vorigeConfig_ = oud ? oud : "";
    setenv("XDG_CONFIG_HOME", config_.path().toUtf8().constData(), 1);
  }
  void TearDown() override {
    for (TVensterNaam n : {Vensternaam::VelstoVeiligheidsKLasse, Vensternaam::ProbabilistischeData, Vensternaam::VelstoSetups})
      delete Formvariabele(n).data();
    if (vorigeConfig_.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", vorigeConfig_.c_str(), 1);
    InitialiserenInvoer();
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  bool Open() const { return !Formvariabele(Vensternaam::VelstoSetups).isNull(); }
  static void Klik(QAbstractButton* b) { b->click(); }

  QTemporaryDir config_;
  std::string vorigeConfig_;
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST_F(SettingsWindow, OpenAndOKWithoutChangeLeaveTheProjectUnchanged) {
  bool aardbeving = false;
  auto aanpassen = [&aardbeving] {
    // Values no shown format holds exactly (1.175 is the RC2 M2 factor).
    K(pf::PhiM2) = 1.175;
    Rekenopties.GrensPassieveLabdas = 3.14159265;
    EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[1] = 0.000555;
    aardbeving = AardbevingsBelasting.Aanwezig;
    Kansinstellingen.DifferentieGrootteAlfa = 0.0123456789;
    Kansinstellingen.AfbreekfoutBeta[2] = 0.0234567;
  };
  auto instellingen = [&] {
    TVelstoSetups* v = OpenenVenster<TVelstoSetups>();
    EXPECT_EQ(AardbevingsBelasting.Aanwezig, aardbeving) << "opening leaves the earthquake loading";
    v->BitBtn1->click();
    ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
    ASSERT_FALSE(Open());
    EXPECT_EQ(K(pf::PhiM2), 1.175);
  };
  auto probabilistisch = [&] {
    auto* p = new TProbabilistischeData();
    p->BitBtn1->click();
    ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  NalopenVoorbeelden(aanpassen, {instellingen, probabilistisch});
}

TEST_F(SettingsWindow, ChoosingTypedCoefficientsUnderTheFactorsSaysWhyAtOnce) {
  // On the Eurocode page the choice of typed coefficients is told at once
  // why it cannot be calculated and what to do; OK still refuses it. On the
  // classic page the choice is a sound one and says nothing.
  Rekenopties.KlassiekeCoefficienten = false;
  auto* v = OpenenVenster<TVelstoSetups>();
  ASSERT_EQ(v->PageControl1->currentIndex(), 1);
  ASSERT_TRUE(rec.meldingen.empty());
  v->RadioGroup4.Items[1]->click();
  ASSERT_EQ(Meldingen(), std::vector<std::string>{Tekst(6891)});
  EXPECT_EQ(rec.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
  EXPECT_NE(Tekst(6891).find("phi"), std::string::npos);
  rec.meldingen.clear();
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1761)});
  EXPECT_TRUE(Open());
  // Back to computed coefficients, then the classic page: typed is fine.
  v->RadioGroup4.Items[0]->click();
  v->PageControl1->setCurrentIndex(0);
  rec.meldingen.clear();
  v->RadioGroup4.Items[1]->click();
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_FALSE(Rekenopties.LabdasDoorProgramma);
}

TEST_F(SettingsWindow, EurocodeWithEnteredLambdasIsRefused) {
  Rekenopties.LabdasDoorProgramma = false;
  auto* v = OpenenVenster<TVelstoSetups>();
  // The page cannot be chosen by hand ...
  v->PageControl1->setCurrentIndex(1);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1761)});
  EXPECT_EQ(v->PageControl1->currentIndex(), 0);
  // ... and OK while it is shown stores nothing.
  v->KiezenEurocodePagina();
  rec.meldingen.clear();
  v->Edit1->setText("7");
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1761)});
  EXPECT_TRUE(Open());
  EXPECT_EQ(AantalBouwfasen, 3);
}

TEST_F(SettingsWindow, PhaseCountBoundedAndEarthquakeOnlyOnChange) {
  struct Geval {
    const char* tekst;
    int fasen;
  };
  for (const Geval& g : {Geval{"30", 25}, Geval{"", 1}, Geval{"0", 1}, Geval{"4", 4}}) {
    AantalBouwfasen = 3;
    AardbevingsBelasting.Aanwezig = true;
    auto* v = OpenenVenster<TVelstoSetups>();
    EXPECT_TRUE(AardbevingsBelasting.Aanwezig);
    v->Edit1->setText(g.tekst);
    v->BitBtn1->click();
    EXPECT_FALSE(Open()) << g.tekst;
    EXPECT_EQ(AantalBouwfasen, g.fasen) << g.tekst;
  }
  // A phase count the user types ends the earthquake loading; one phase
  // disables the soil-constant box.
  AantalBouwfasen = 3;
  AardbevingsBelasting.Aanwezig = true;
  auto* v = OpenenVenster<TVelstoSetups>();
  EXPECT_TRUE(v->CheckBox4->isEnabled());
  v->Edit1->setText("");
  v->Edit1->insert("1");
  EXPECT_EQ(AantalBouwfasen, 1);
  EXPECT_FALSE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AardbevingsBelasting.AantalBouwfasenZonderAardbeving, 1);
  EXPECT_FALSE(v->CheckBox4->isEnabled());
  EXPECT_FALSE(v->Button3->isEnabled());
}

// The button beside the phase count opens the window that copies all input
// of one phase to another, as the main menu's command does (it once asked
// the directory for the menu command's name and so opened nothing).
TEST_F(SettingsWindow, CopyPhasesButtonOpensTheCopyWindow) {
  RegistrerenAangemeldeVensters();
  auto* v = OpenenVenster<TVelstoSetups>();
  ASSERT_TRUE(v->Button3->isEnabled());
  v->Button3->click();
  QWidget* kopie = Formvariabele(Vensternaam::VelstoKopierenBouwfasen1);
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(kopie->objectName(), "VelstoKopierenBouwfasen1");
  delete kopie;
  RegistrerenOpener(Vensternaam::VelstoKopierenBouwfasen1, nullptr);
}

TEST_F(SettingsWindow, AvailabilityPerCombination) {
  struct Geval {
    const char* naam;
    bool prob, krey, culmann, paal, labdas, nietLineair, passief;
    // Expected: Culmann item, user-labda item, wall friction box, single
    // pile box, passive box, its limit field, stiffness type shown, factor
    // pages shown, probabilistic settings button.
    bool culmannItem, gebruikerItem, wandwrijving, enkelePaal, passiefVak, grens, stijfheidSoort, paginas, knop2;
  };
  const Geval gevallen[] = {
      {"plain", false, false, false, false, true, false, false, true, true, true, true, true, false, true, true, false},
      {"limit", false, false, false, false, true, false, true, true, true, true, true, true, true, true, true, false},
      {"user labdas", false, false, false, false, false, false, false, true, true, true, true, false, false, true, true,
       false},
      {"Culmann", false, false, true, false, true, false, false, true, false, false, false, false, false, true, true,
       false},
      {"Krey", false, true, false, false, true, false, false, false, false, true, false, false, false, true, true, false},
      {"single pile", false, false, false, true, true, false, false, false, true, true, true, true, false, true, true,
       false},
      {"non-linear", false, false, false, false, true, true, false, true, true, true, true, true, false, false, true,
       false},
      {"probabilistic", true, false, false, false, true, false, false, true, false, false, false, false, false, true,
       false, true},
  };
  for (const Geval& g : gevallen) {
    Rekenopties.ProbabilistischeBerekening = g.prob;
    Rekenopties.HellendeWandMaaiveld = g.krey;
    Rekenopties.GekniktMaaiveld = g.culmann;
    Rekenopties.EnkelePaal = g.paal;
    Rekenopties.LabdasDoorProgramma = g.labdas;
    Rekenopties.NietLineaireBeddingstijfheid = g.nietLineair;
    Rekenopties.PassieveLabdasBeperken = g.passief;
    Rekenopties.WandwrijvingActiefGelijkPassief = true;
    auto* v = OpenenVenster<TVelstoSetups>();
    EXPECT_EQ(v->RadioGroup6.Items[1]->isEnabled(), g.culmannItem) << g.naam;
    EXPECT_EQ(v->RadioGroup4.Items[1]->isEnabled(), g.gebruikerItem) << g.naam;
    EXPECT_EQ(v->CheckBox7->isEnabled(), g.wandwrijving) << g.naam;
    EXPECT_EQ(v->CheckBox7->isChecked(), g.wandwrijving) << g.naam;
    EXPECT_EQ(v->CheckBox8->isEnabled(), g.enkelePaal) << g.naam;
    EXPECT_EQ(v->CheckBox9->isEnabled(), g.passiefVak) << g.naam;
    EXPECT_EQ(v->Edit2->isEnabled(), g.grens) << g.naam;
    EXPECT_EQ(v->RadioGroup3.Box->isVisibleTo(v), g.stijfheidSoort) << g.naam;
    EXPECT_EQ(v->PageControl1->isVisibleTo(v), g.paginas) << g.naam;
    EXPECT_EQ(v->Button2->isEnabled(), g.knop2) << g.naam;
    EXPECT_TRUE(v->CheckBox6->isChecked() && !v->CheckBox6->isVisibleTo(v)) << g.naam;
    EXPECT_TRUE(Rekenopties.WandwrijvingActiefGelijkPassief) << g.naam << ": showing the box off keeps the flag";
    if (g.paal) {
      for (QWidget* w : {static_cast<QWidget*>(v->RadioGroup1.Items[1]), static_cast<QWidget*>(v->RadioGroup3.Items[1]),
                         static_cast<QWidget*>(v->CheckBox5)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    delete v;
  }
}

TEST_F(SettingsWindow, OKStoresTheWallFrictionBoxAsItShowsIt) {
  // Under a Culmann surface the box shows unticked and out of reach: OK
  // stores it so, and switching Culmann off later shows it unticked still.
  Rekenopties.GekniktMaaiveld = true;
  Rekenopties.WandwrijvingActiefGelijkPassief = true;
  auto* v = OpenenVenster<TVelstoSetups>();
  EXPECT_FALSE(v->CheckBox7->isChecked());
  v->BitBtn1->click();
  ASSERT_FALSE(Open());
  EXPECT_FALSE(Rekenopties.WandwrijvingActiefGelijkPassief);
  v = OpenenVenster<TVelstoSetups>();
  v->RadioGroup6.Items[0]->click();
  EXPECT_FALSE(Rekenopties.GekniktMaaiveld);
  EXPECT_TRUE(v->CheckBox7->isEnabled());
  EXPECT_FALSE(v->CheckBox7->isChecked());
  v->CheckBox7->click();
  v->BitBtn1->click();
  ASSERT_FALSE(Open());
  EXPECT_TRUE(Rekenopties.WandwrijvingActiefGelijkPassief);
}

TEST_F(SettingsWindow, AvailabilityFollowsTheChoices) {
  const bool constant = Rekenopties.GrondConstantAlleBouwfasen;
  auto* v = OpenenVenster<TVelstoSetups>();
  // Krey: plane surface, coefficients by the program.
  Rekenopties.LabdasDoorProgramma = false;
  v->Toekennen();
  Klik(v->CheckBox5);
  EXPECT_TRUE(Rekenopties.HellendeWandMaaiveld);
  EXPECT_FALSE(v->RadioGroup6.Items[1]->isEnabled());
  EXPECT_EQ(v->RadioGroup6.ItemIndex(), 0);
  EXPECT_TRUE(Rekenopties.LabdasDoorProgramma);
  EXPECT_FALSE(v->RadioGroup4.Items[1]->isEnabled());
  Klik(v->CheckBox5);
  EXPECT_TRUE(v->RadioGroup6.Items[1]->isEnabled());

  // A single pile: no Culmann, no probabilistic, no stress-dependent
  // stiffness, no Krey.
  Klik(v->CheckBox8);
  EXPECT_TRUE(Rekenopties.EnkelePaal);
  for (QWidget* w : {static_cast<QWidget*>(v->RadioGroup6.Items[1]), static_cast<QWidget*>(v->RadioGroup1.Items[1]),
                     static_cast<QWidget*>(v->RadioGroup3.Items[1]), static_cast<QWidget*>(v->CheckBox5)})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  Klik(v->CheckBox8);

  // Soil constant and extra stresses exclude each other.
  Klik(v->CheckBox10);
  EXPECT_TRUE(Rekenopties.ExtraGrondspanningen && Rekenopties.ExtraWaterspanningen);
  EXPECT_FALSE(Rekenopties.GrondConstantAlleBouwfasen);
  Klik(v->CheckBox4);
  EXPECT_TRUE(Rekenopties.GrondConstantAlleBouwfasen);
  EXPECT_FALSE(Rekenopties.ExtraGrondspanningen || Rekenopties.ExtraWaterspanningen);

  // Probabilistic: message 457, factor pages hidden, its own settings open.
  Klik(v->RadioGroup1.Items[1]);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(457)});
  EXPECT_TRUE(Rekenopties.KlassiekeCoefficienten);
  EXPECT_FALSE(v->PageControl1->isVisibleTo(v));
  EXPECT_TRUE(v->Button2->isEnabled());
  EXPECT_FALSE(v->CheckBox7->isEnabled());
  v->Button2->click();
  EXPECT_FALSE(Formvariabele(Vensternaam::ProbabilistischeData).isNull());
  Klik(v->RadioGroup1.Items[0]);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Formvariabele(Vensternaam::ProbabilistischeData).isNull());

  // Cancel puts back what the handlers wrote.
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Rekenopties.ProbabilistischeBerekening);
  EXPECT_FALSE(Rekenopties.EnkelePaal);
  EXPECT_EQ(Rekenopties.GrondConstantAlleBouwfasen, constant);
  EXPECT_FALSE(Rekenopties.ExtraGrondspanningen || Rekenopties.ExtraWaterspanningen);
}

TEST_F(SettingsWindow, ChecksOnTheFactorPages) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 2;
  auto* v = OpenenVenster<TVelstoSetups>();
  ASSERT_EQ(v->PageControl1->currentIndex(), 1);
  // R2 bearing (row 1, column 2 of the soil grid) below one.
  const double r2 = K(11);
  v->StringGrid2->Cells(2, 1, "0.9");
  // A2 under DA2 shows "n.a." and takes no input.
  EXPECT_EQ(v->StringGrid4->Cells(2, 1), "n.a.");
  EXPECT_FALSE(v->StringGrid4->Bewerkbaar(2, 1));
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{"Soil.Bearing capacity.R2 has to be larger or equal to one"});
  EXPECT_TRUE(Open());
  EXPECT_EQ(v->PageControl2->currentIndex(), 1);
  EXPECT_EQ(v->PageControl3->currentIndex(), 0);
  EXPECT_EQ(K(11), r2) << "a refused OK leaves the factor as it was";
  EXPECT_EQ(v->StringGrid2->Cells(2, 1), "0.9");
  EXPECT_EQ(K(1), 1.0) << "an n.a. cell is never read";

  // Design approach 3 leaves M1 unused: the stored values survive OK.
  rec.meldingen.clear();
  v->RadioGroup7.Items[2]->click();
  EXPECT_EQ(EurocodeInstellingen.OntwerpMethode, 3);
  EXPECT_EQ(v->StringGrid5->Cells(1, 1), "n.a.");
  K(4) = 1.05;
  v->BitBtn1->click();
  EXPECT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
  EXPECT_FALSE(Open());
  EXPECT_EQ(K(4), 1.05);
  EXPECT_EQ(K(11), r2) << "not used by DA3, kept";

  // The written file: the bytes of the confirmed factors, in the user's
  // configuration folder.
  std::ifstream in(LokaleFactorenBestand(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, LokaleFactorenTekst());
  EXPECT_EQ(LokaleFactorenBestand().rfind(config_.path().toStdString(), 0), 0u);
}

TEST_F(SettingsWindow, ClassicCoefficientAndUnwritableFolder) {
  auto* v = OpenenVenster<TVelstoSetups>();
  v->StringGrid1->Cells(1, 3, "0.99");
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(),
            std::vector<std::string>{"Central classic safety coefficient.Collapse soil passive has be larger or equal to one"});
  EXPECT_TRUE(Open());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(LokaleFactorenBestand())));

  // A configuration folder that cannot be made is told, and OK still closes.
  rec.meldingen.clear();
  QFile bezet(config_.path() + "/Ormitra");
  ASSERT_TRUE(bezet.open(QIODevice::WriteOnly));
  bezet.close();
  v->StringGrid1->Cells(1, 3, "1.3");
  v->BitBtn1->click();
  ASSERT_EQ(rec.meldingen.size(), 1u);
  EXPECT_EQ(rec.meldingen[0].tekst.rfind(Tekst(5248), 0), 0u);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Rekenopties.CentraleVeiligheidGrond, 1.3);
}

TEST_F(SettingsWindow, AnnexesAndReliabilityClass) {
  Rekenopties.KlassiekeCoefficienten = false;
  auto* v = OpenenVenster<TVelstoSetups>();
  v->CheckBox2->click();  // UK
  EXPECT_EQ(EurocodeInstellingen.OntwerpMethode, 1);
  EXPECT_TRUE(Rekenopties.NationaleBijlage[2]);
  EXPECT_EQ(v->StringGrid7->Cells(1, 3), FormaterenGetal(0.5, 9, 9, 3));
  // Beside the deviations the window says that the phase-by-phase mode does
  // not apply them.
  const auto* nietToegepast = v->findChild<QLabel*>("Label11");
  ASSERT_NE(nietToegepast, nullptr);
  EXPECT_EQ(nietToegepast->text().toStdString(), Tekst(7852));
  EXPECT_EQ(nietToegepast->parentWidget(), v->StringGrid7->parentWidget());

  // Dutch: design approach 3 and the class window; RC1 without the
  // counter-check.
  Rekenopties.KlassiekeCoefficienten = true;
  v->CheckBox1->click();
  EXPECT_EQ(EurocodeInstellingen.OntwerpMethode, 3);
  EXPECT_FALSE(Rekenopties.NationaleBijlage[2]);
  auto* k = Venster<TVelstoVeiligheidsKLasse>(Vensternaam::VelstoVeiligheidsKLasse);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->windowFlags() & Qt::WindowStaysOnTopHint);
  k->RadioGroup1.Items[0]->click();
  k->BitBtn1->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoVeiligheidsKLasse).isNull());
  EXPECT_EQ(K(0), 1.2);
  EXPECT_EQ(K(21), 1.35);
  EXPECT_FALSE(Rekenopties.KlassiekeCoefficienten);
  EXPECT_EQ(v->PageControl1->currentIndex(), 1);
  EXPECT_EQ(v->StringGrid4->Cells(1, 1), FormaterenGetal(1.2, 9, 9, 3));

  // With coefficients entered by the user the class sets the factors but
  // the project keeps its classic coefficients.
  v->CheckBox1->click();
  v->CheckBox1->click();
  Rekenopties.LabdasDoorProgramma = false;
  Rekenopties.KlassiekeCoefficienten = true;
  k = Venster<TVelstoVeiligheidsKLasse>(Vensternaam::VelstoVeiligheidsKLasse);
  ASSERT_NE(k, nullptr);
  rec.meldingen.clear();
  k->RadioGroup1.Items[2]->click();
  k->CheckBox1->click();
  k->BitBtn1->click();
  EXPECT_EQ(K(0), 1.5);
  EXPECT_EQ(K(25), 1.25);
  EXPECT_TRUE(Rekenopties.KlassiekeCoefficienten);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1761)});
}

TEST_F(SettingsWindow, ProbabilisticChecks) {
  Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[1] = 2;
  Kansinstellingen.AfbreekfoutBeta.Vullen(0.02);
  Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[2] = Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[3] = 1;
  Kansinstellingen.DifferentieGrootteAlfa = 0.05;
  Kansinstellingen.BezwijkMechanisme = 4;
  const auto afbreek = Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie;
  struct Geval {
    int mechanisme;  // item 0..3
    int veld;        // row of the field typed into
    const char* tekst;
    std::string melding;  // empty: OK closes
  };
  // Break-off errors below what the analysis can resolve (a millionth of Z,
  // a millionth of a standard deviation in Beta) are refused naming the
  // value and the smallest one taken; the smallest itself passes.
  const std::string langer = ", so a smaller error cannot be met and only makes the analysis take longer.";
  const Geval gevallen[] = {
      {1, 0, "", ""},  // bending only: the empty soil field is not checked
      {3, 0, "100", ""},
      {3, 0, "100.5", Tekst(403)},
      {3, 0, "0", Tekst(403)},
      {3, 6, "0.005", Tekst(409)},
      {3, 6, "0.0051", ""},
      {2, 5, "0", Tekst(408)},
      {3, 0, "0.0001", ""},
      {0, 0, "0.00009",
       "The break-off error of the reliability function for SOIL is 9E-5 %; it has to be at least 1E-4 %: the "
       "calculation gives the reliability function no finer than that" +
           langer},
      {3, 3, "0.000001", ""},
      {1, 3, "1e-20",
       "The break-off error in 'BETA' for SHEET PILE WALL is 1E-20; it has to be at least 1E-6: the search for the "
       "nearest failure cannot tell points closer together apart" +
           langer},
      {2, 5, "0.00000099",
       "The break-off error in 'BETA' for ANCHOR(S) is 9.9E-7; it has to be at least 1E-6: the search for the "
       "nearest failure cannot tell points closer together apart" +
           langer},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    auto* p = new TProbabilistischeData();
    p->show();
    p->RadioGroup1.Items[static_cast<std::size_t>(g.mechanisme)]->click();
    p->Edits[g.veld]->setText(g.tekst);
    p->BitBtn1->click();
    if (g.melding.empty()) {
      EXPECT_TRUE(rec.meldingen.empty()) << g.tekst;
      EXPECT_TRUE(Formvariabele(Vensternaam::ProbabilistischeData).isNull()) << g.tekst;
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.melding}) << g.tekst;
      // Cancel after a failed OK restores the values of the opening.
      p->BitBtn2->click();
      EXPECT_EQ(Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie, afbreek);
      EXPECT_EQ(Kansinstellingen.DifferentieGrootteAlfa, 0.05);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie = afbreek;
    Kansinstellingen.DifferentieGrootteAlfa = 0.05;
    Kansinstellingen.BezwijkMechanisme = 4;
  }
}


TEST_F(SettingsWindow, StopCriteriaOfTheMechanismsNotChosenComeBackAfterAReopen) {
  // The user types a pair for each mechanism, chooses bending alone and
  // saves; after the reopen, choosing all mechanisms shows the soil and
  // anchor pairs as typed, not a new problem's.
  VoorbeeldAFDA();
  const double getypt[6] = {3.5, 0.031, 4.5, 0.032, 5.5, 0.033};
  auto* p = new TProbabilistischeData();
  p->show();
  for (int i = 0; i < 6; ++i) p->Edits[i]->setText(QString::number(getypt[i]));
  p->BitBtn1->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  p = new TProbabilistischeData();
  p->show();
  p->RadioGroup1.Items[1]->click();
  p->BitBtn1->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Kansinstellingen.BezwijkMechanisme, 2);
  const std::string bestand = ProjectbestandTekst();
  InitialiserenInvoer();
  LezenProjectbestandTekst(bestand);
  p = new TProbabilistischeData();
  p->show();
  p->RadioGroup1.Items[3]->click();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p->Edits[i]->text().toDouble(), getypt[i]) << "field " << i;
  p->BitBtn1->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Kansinstellingen.BezwijkMechanisme, 4);
  EXPECT_EQ(Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie, (Reeks<double, 1, 3>{3.5, 4.5, 5.5}));
  EXPECT_EQ(Kansinstellingen.AfbreekfoutBeta, (Reeks<double, 1, 3>{0.031, 0.032, 0.033}));
}

// The soil given for all phases at once. The file read keeps nothing for
// the other phases, so an edit of the soil saves no block of copies of the
// soil read, and turning the option off gives every phase the soil typed for
// all (layer 2's phi raised by 2, where the copies made at reading held the
// old phi and the run computed with it without a word). A phase given soil
// of its own before the option went on keeps it through a save, a read and
// the option off again.
TEST_F(SettingsWindow, TheSoilTypedForAllPhasesIsEveryPhasesWhenTheOptionGoesOff) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  QDir::setCurrent(vorige);
  ASSERT_TRUE(Rekenopties.GrondConstantAlleBouwfasen);
  ASSERT_GE(AantalBouwfasen, 3);
  const std::string bestand = ProjectbestandTekst();
  InitialiserenInvoer();
  LezenProjectbestandTekst(bestand);
  const double phi = Grondlagen.PhiLinks[1][1];
  ASSERT_GT(phi, 0);
  Grondlagen.PhiLinks[1][1] = phi + 2;
  const std::string bewerkt = ProjectbestandTekst();
  EXPECT_EQ(std::count(bewerkt.begin(), bewerkt.end(), '\n'), std::count(bestand.begin(), bestand.end(), '\n'));
  EXPECT_EQ(bewerkt.find("KeptSoilPropertiesPerPhase"), std::string::npos);
  auto zoalsFase1 = [](int p) {
    for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
      const TGrondZijde& t = GrondTabellen(z);
      if ((Grondlagen.*t.AantalLagen)[p] != (Grondlagen.*t.AantalLagen)[1]) return false;
      for (auto tabel : t.Tabellen)
        for (int r = 0; r <= (Grondlagen.*t.AantalLagen)[1]; ++r)
          if ((Grondlagen.*tabel)[p][r] != (Grondlagen.*tabel)[1][r]) return false;
      for (int r = 0; r <= (Grondlagen.*t.AantalLagen)[1]; ++r)
        if ((z == Zijde::Links ? Grondinvoer.LaagNaamLinks : Grondinvoer.LaagNaamRechts)[p][r] !=
            (z == Zijde::Links ? Grondinvoer.LaagNaamLinks : Grondinvoer.LaagNaamRechts)[1][r])
          return false;
    }
    return true;
  };
  auto omzetten = [this] {
    TVelstoSetups* v = OpenenVenster<TVelstoSetups>();
    Klik(v->CheckBox4);
    v->BitBtn1->click();
    ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
  };
  omzetten();
  ASSERT_FALSE(Rekenopties.GrondConstantAlleBouwfasen);
  for (int p = 2; p <= AantalBouwfasen; ++p) {
    EXPECT_EQ(Grondlagen.PhiLinks[p][1], phi + 2) << "phase " << p;
    EXPECT_TRUE(zoalsFase1(p)) << "phase " << p;
  }
  // Phase 3 given soil of its own, then the option on: saved and read back,
  // the option off again brings it back.
  Grondlagen.PhiLinks[3][1] = phi - 5;
  omzetten();
  ASSERT_TRUE(Rekenopties.GrondConstantAlleBouwfasen);
  const std::string eigen = ProjectbestandTekst();
  EXPECT_NE(eigen.find("KeptSoilPropertiesPerPhase"), std::string::npos);
  InitialiserenInvoer();
  LezenProjectbestandTekst(eigen);
  omzetten();
  EXPECT_EQ(Grondlagen.PhiLinks[3][1], phi - 5);
  EXPECT_EQ(Grondlagen.PhiLinks[2][1], phi + 2);
}

TEST_F(SettingsWindow, DefaultSettingKeepsTheFactorChoice) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 2;
  EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[2] = 0.4;
  K(27) = 1.05;
  K(0) = 2;
  Rekenopties.GrensPassieveLabdas = 6;
  Rekenopties.NationaleBijlage[2] = true;
  AantalBouwfasen = 5;
  Rekenopties.ProbabilistischeBerekening = true;
  Rekenopties.CentraleVeiligheidGrond = 3;
  auto* v = OpenenVenster<TVelstoSetups>();
  rec.meldingen.clear();
  v->Button1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(410)});
  EXPECT_EQ(AantalBouwfasen, 2);
  EXPECT_FALSE(Rekenopties.ProbabilistischeBerekening);
  EXPECT_EQ(Rekenopties.CentraleVeiligheidGrond, 1.2);
  EXPECT_EQ(K(0), 1.35);
  EXPECT_FALSE(Rekenopties.NationaleBijlage[2]);
  // What the default leaves as it was.
  EXPECT_FALSE(Rekenopties.KlassiekeCoefficienten);
  EXPECT_EQ(EurocodeInstellingen.OntwerpMethode, 2);
  EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[2], 0.4);
  EXPECT_EQ(K(27), 1.05);
  EXPECT_EQ(Rekenopties.GrensPassieveLabdas, 6);
  EXPECT_EQ(v->Edit1->text().trimmed(), "2");

  // The arrows beside the phase count blink by their timer.
  EXPECT_FALSE(v->Timer1->Geel());
  v->Timer1Timer();
  EXPECT_TRUE(v->Timer1->Geel());
}

// A geometry plot that counts its closings.
class TelPlot : public TGeometriePlot {
 public:
  int gesloten = 0;
  int AantalTabs() const override { return 1; }
  int TabIndex() const override { return 0; }
  void KiezenTab(int) override {}
  void TabSet1Click() override {}
  void FormPaint() override {}
  void Sluiten() override { ++gesloten; }
};

TEST_F(SettingsWindow, CloseClosesTheGeometryPlotAndRestoresNothing) {
  QWidget plotVenster;
  TelPlot plot;
  RegistrerenGeometriePlot(&plotVenster, &plot);
  auto* v = OpenenVenster<TVelstoSetups>();
  Klik(v->CheckBox11);
  EXPECT_TRUE(Rekenopties.InvloedVerhang);
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Open());
  EXPECT_EQ(plot.gesloten, 1);
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_TRUE(Rekenopties.InvloedVerhang) << "the close box restores nothing";
  RegistrerenGeometriePlot(nullptr, nullptr);
}

TEST_F(SettingsWindow, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  Rekenopties.LabdasDoorProgramma = true;
  auto* v = OpenenVenster<TVelstoSetups>();
  v->SpeedButton1->click();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(900, 820);
  EXPECT_TRUE(testbeeld::Getekend(v));
  auto* p = new TProbabilistischeData();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(p), QStringList{});
  p->resize(620, 520);
  EXPECT_TRUE(testbeeld::Getekend(p));
  v->CheckBox1->click();
  auto* k = Venster<TVelstoVeiligheidsKLasse>(Vensternaam::VelstoVeiligheidsKLasse);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(k), QStringList{});
  EXPECT_TRUE(testbeeld::Getekend(k));
  EXPECT_EQ(k->windowTitle(), "Reliability classes");
}

}  // namespace
}  // namespace ormitra::test
