// The header text editor, the copy between phases and the probability
// calculator, driven offscreen by object name with the user replaced by the
// recorder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "common/Bureaublad.h"
#include "platform/Haak.h"
#include "InvoerTest.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"
#include "ormitra/input/loads/VelstoSteunpunten.h"
#include "ormitra/input/settings/VelstoKansCalculator.h"
#include "ormitra/input/settings/VelstoTekstBovenUitvoer.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;
std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

TEST(HeaderText, LinesAndBackAgain) {
  const struct {
    std::string tekst;
    std::vector<std::string> regels;
  } gevallen[] = {{"", {}},
                  {"one\rtwo", {"one", "two"}},
                  {"one\rtwo\r", {"one", "two"}},
                  {"a\r\rb\r", {"a", "", "b"}}};
  for (const auto& g : gevallen) EXPECT_EQ(RegelsKoptekst(g.tekst), g.regels) << g.tekst;
  // Lines of blanks only are dropped, the lines after them kept (the file
  // would end the text at them); leading blanks of a line stay.
  const struct {
    std::vector<std::string> regels;
    std::string tekst;
  } terug[] = {{{}, "\r"},
               {{"one", "two"}, "one\rtwo\r"},
               {{"one", "", "three"}, "one\rthree\r"},
               {{"one", " ", "  x", "  "}, "one\r  x\r"},
               {{"  "}, "\r"}};
  for (const auto& g : terug) EXPECT_EQ(KoptekstUitRegels(g.regels), g.tekst);
}

class ProjectWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    vorigeMap = QDir::currentPath();
    QDir::setCurrent(map.path());
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
  }
  void TearDown() override {
    for (TVensterNaam n : {Vensternaam::VelstoTekstBovenUitvoer1, Vensternaam::VelstoKopierenBouwfasen1, Vensternaam::ProbabilityCalculator,
                           Vensternaam::VelstoSteunpunten1})
      delete Formvariabele(n).data();
    QDir::setCurrent(vorigeMap);
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }

  QTemporaryDir map;
  QString vorigeMap;
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST_F(ProjectWindows, HeaderTextOpenAndOKLeaveEveryExampleUnchanged) {
  NalopenVoorbeelden([] { TekstBouwfase[1] = "  phase one, leading blanks"; },
                     {[] { OpenenVenster<TTekstBovenUItvoer1>()->BitBtn1Click(); }});
}

TEST_F(ProjectWindows, HeaderTextShowsAndStores) {
  VoorbeeldEenvoudig();
  AantalBouwfasen = 3;
  TekstBovenUitvoer = "first line\rsecond line";
  TekstBouwfase[4] = "kept";
  auto* v = OpenenVenster<TTekstBovenUItvoer1>();
  EXPECT_EQ(v->Memo1->toPlainText(), "first line\nsecond line");
  ASSERT_EQ(v->StringGrid1->RowCount(), 4);
  EXPECT_EQ(v->StringGrid1->Cells(0, 3), "     3");
  // Cancel answered No keeps the edits; Yes stores nothing.
  v->Memo1->setPlainText("changed");
  v->StringGrid1->Cells(1, 2, "new phase text");
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoTekstBovenUitvoer1).isNull());
  EXPECT_EQ(v->Memo1->toPlainText(), "changed");
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoTekstBovenUitvoer1).isNull());
  EXPECT_EQ(TekstBovenUitvoer, "first line\rsecond line");
  EXPECT_NE(TekstBouwfase[2], "new phase text");
  // OK: blank lines dropped, the rest kept; phases beyond the count alone.
  v = OpenenVenster<TTekstBovenUItvoer1>();
  v->Memo1->setPlainText("a\n\n b\n ");
  v->StringGrid1->Cells(1, 2, " untrimmed ");
  v->BitBtn1->click();
  EXPECT_EQ(TekstBovenUitvoer, "a\r b\r");
  EXPECT_EQ(TekstBouwfase[2], " untrimmed ");
  EXPECT_EQ(TekstBouwfase[4], "kept");
  // An emptied memo stores one CR; the text reads back through the file.
  v = OpenenVenster<TTekstBovenUItvoer1>();
  v->Memo1->clear();
  v->BitBtn1Click();
  EXPECT_EQ(TekstBovenUitvoer, "\r");
  // A character the file cannot hold is refused as it is typed.
  v = OpenenVenster<TTekstBovenUItvoer1>();
  rec.piepen.clear();
  v->Memo1->setPlainText(QString::fromUtf8("x\u4e2dy"));
  EXPECT_EQ(v->Memo1->toPlainText(), "xy");
  EXPECT_EQ(rec.piepen.size(), 1u);
}

// A header line or phase text the project file would read back as another
// is refused at OK, naming it, with its page shown: the window stays open
// and takes nothing. A header line "&End" was saved, and the project could
// not be opened again.
TEST_F(ProjectWindows, HeaderTextRefusesATextThatWouldNotReadBack) {
  VoorbeeldEenvoudig();
  AantalBouwfasen = 3;
  TekstBovenUitvoer = "kept\r";
  struct Geval {
    const char* memo;
    const char* fase;
    int pagina;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"one\n&End", "", 0, TekstMet(6397, {"header text, line 2", "&End"})},
      {"  Text_At_Each_Construction_Phase ", "", 0,
       TekstMet(6398, {"header text, line 1", "Text_At_Each_Construction_Phase"})},
      {"one", " &SoilProperties", 1, TekstMet(6397, {"text of construction phase 2", "&SoilProperties"})},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.memo);
    auto* v = OpenenVenster<TTekstBovenUItvoer1>();
    v->Memo1->setPlainText(g.memo);
    v->StringGrid1->Cells(1, 2, g.fase);
    rec.meldingen.clear();
    rec.piepen.clear();
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{g.melding});
    EXPECT_EQ(rec.piepen.size(), 1u);
    ASSERT_FALSE(Formvariabele(Vensternaam::VelstoTekstBovenUitvoer1).isNull());
    EXPECT_EQ(v->TabbedNotebook1->currentIndex(), g.pagina);
    EXPECT_EQ(TekstBovenUitvoer, "kept\r");
    EXPECT_EQ(TekstBouwfase[2], "");
    delete v;
  }
}

// Speech as the tests hear it: what was read, whether it was stopped, and
// whether a voice is there at all.
struct SpraakOpname : common::TSpraakKoppeling {
  bool aanwezig = true;
  QStringList gezegd;
  int gestopt = 0;
  bool Spreken(const QString& tekst, std::function<void()>) override {
    if (!aanwezig) return false;
    gezegd << tekst;
    return true;
  }
  void Stoppen() override { ++gestopt; }
};

TEST_F(ProjectWindows, HeaderTextIsReadAloudInEnglish) {
  SpraakOpname spraak;
  platform::HaakBlok spraakBlok(spraak);
  common::VergetenSpraakMelding();
  VoorbeeldEenvoudig();
  AantalBouwfasen = 3;
  TekstBovenUitvoer = "Quay wall north\r";
  for (int r = 1; r <= 3; ++r) TekstBouwfase[r] = "";
  TekstBouwfase[2] = " excavation to -4 m ";
  auto* v = OpenenVenster<TTekstBovenUItvoer1>();
  ASSERT_FALSE(v->SpeedButton1->isHidden());
  EXPECT_EQ(v->SpeedButton1->accessibleName().toStdString(), Tekst(6454));
  EXPECT_TRUE(v->SpeedButton1->isEnabled());
  EXPECT_TRUE(v->SpeedButton2->isEnabled());
  // Down reads, up stops.
  v->SpeedButton1->click();
  v->SpeedButton2->click();
  EXPECT_EQ(spraak.gezegd, (QStringList{QStringLiteral("Quay wall north"),
                                        QStringLiteral("Construction phase number 2 excavation to -4 m")}));
  v->SpeedButton1->click();
  EXPECT_EQ(spraak.gestopt, 1);
  // Nothing to read: the buttons are off, and come on with the first letter.
  v->Memo1->setPlainText(QStringLiteral("   "));
  EXPECT_FALSE(v->SpeedButton1->isEnabled());
  v->Memo1->setPlainText(QStringLiteral("x"));
  EXPECT_TRUE(v->SpeedButton1->isEnabled());
  v->StringGrid1->Cells(1, 2, " ");
  v->StringGrid1->SetEditText(1, 2, " ");
  EXPECT_FALSE(v->SpeedButton2->isEnabled());
  // No voice: the button comes up and says so once in the run.
  spraak.aanwezig = false;
  rec.meldingen.clear();
  v->SpeedButton1->click();
  EXPECT_FALSE(v->SpeedButton1->isChecked());
  v->SpeedButton1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(6453)});
  v->BitBtn1Click();
  // In Dutch the buttons are not there.
  TaalNummer = 1;
  v = OpenenVenster<TTekstBovenUItvoer1>();
  EXPECT_TRUE(v->SpeedButton1->isHidden());
  EXPECT_TRUE(v->SpeedButton2->isHidden());
  v->BitBtn1Click();
  TaalNummer = 2;
  common::VergetenSpraakMelding();
}

// Fills the groups of phase f with values that tell the phase.
void VullenFase(int f) {
  Verankering.AantalAnkersLinks[f] = 1;
  Verankering.AnkerDiepteLinks[f][1] = 10 + f;
  Verankering.AantalAnkersRechts[f] = 1;
  Verankering.AnkerDiepteRechts[f][1] = 20 + f;
  VerendeSteunpunten.AantalVerendeSteunpunten[f] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[f][1] = 30 + f;
  Inklemmingen.AantalInklemmingen[f] = 1;
  Inklemmingen.InklemmingDiepte[f][1] = 40 + f;
}

TEST_F(ProjectWindows, PhaseCopyGuardsAndCopiesTheChosenGroups) {
  VoorbeeldEenvoudig();
  AantalBouwfasen = 3;
  for (int f = 1; f <= 3; ++f) VullenFase(f);
  auto* v = OpenenVenster<TVelstoAllesCopieren1>();
  EXPECT_EQ(v->MaskEdit1->text(), "  1");
  EXPECT_EQ(v->MaskEdit2->text(), "  2");
  // The arrows keep the phases within 1..AantalBouwfasen.
  for (int i = 0; i < 5; ++i) v->SpinButton2Up->click();
  EXPECT_EQ(v->NaarBouwFaseCopie, 3);
  for (int i = 0; i < 5; ++i) v->SpinButton1Down->click();
  EXPECT_EQ(v->VanBouwFaseCopie, 1);
  // The guards, each on its own.
  v->NaarBouwFaseCopie = 1;
  v->BitBtn1Click();
  v->NaarBouwFaseCopie = 3;
  for (QCheckBox* c : {v->CheckBox2, v->CheckBox3, v->CheckBox4, v->CheckBox5}) c->setChecked(false);
  v->BitBtn1Click();
  v->CheckBox4->setChecked(true);
  v->CheckBox6->setChecked(false);
  v->CheckBox7->setChecked(false);
  v->BitBtn1Click();
  // Refused confirmation: nothing copied.
  v->CheckBox7->setChecked(true);
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn1Click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(1677), Tekst(1678), Tekst(1679), Tekst(1680)}));
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[3][1], 33);
  rec.meldingen.clear();
  // Right side, horizontal conditions: left anchors stay, right anchors and
  // the supports of the wall follow phase 1, full fixities never change.
  rec.antwoorden = {Resultaat::OK};
  v->BitBtn1Click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(1680), Tekst(1681)}));
  EXPECT_EQ(Verankering.AnkerDiepteLinks[3][1], 13);
  EXPECT_EQ(Verankering.AnkerDiepteRechts[3][1], 21);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[3][1], 31);
  EXPECT_EQ(Inklemmingen.InklemmingDiepte[3][1], 43);
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoKopierenBouwfasen1).isNull());
}

TEST_F(ProjectWindows, PhaseCopyRefusedWhileAPhaseWindowIsOpen) {
  VoorbeeldEenvoudig();
  AantalBouwfasen = 2;
  for (int f = 1; f <= 2; ++f) VullenFase(f);
  OpenenVenster<TVelstoSteunpunten1>(0);
  auto* v = OpenenVenster<TVelstoAllesCopieren1>();
  v->BitBtn1Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(5804)});
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[2][1], 32);
  // Typed phase numbers keep digits and blanks only.
  v->MaskEdit1->setText("");
  for (QChar ch : QStringLiteral("1x2"))
    Toets(v->MaskEdit1, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_X, Qt::NoModifier, QString(ch));
  EXPECT_EQ(v->MaskEdit1->text(), "12");
  // Left, the typed phase is taken, held to the phases there are.
  emit v->MaskEdit1->editingFinished();
  EXPECT_EQ(v->VanBouwFaseCopie, 2);
  EXPECT_EQ(v->MaskEdit1->text(), "  2");
}

// Reference values: scipy.stats.norm.sf and norm.isf (the table that
// tests/ormitra/analyses/maken_verdelingen_tabel.py prints), and for 3.6
// and 1e-6 Python's 0.5·erfc(β/√2) and NormalDist().inv_cdf, the same
// functions to double precision.
TEST_F(ProjectWindows, ProbabilityCalculatorAgainstReferenceValues) {
  auto* v = OpenenVenster<TProbabilityCalculator>();
  EXPECT_EQ(v->Edit1->text(), "3.6");
  EXPECT_EQ(v->Edit4->text(), " 1.0000000E-06");
  EXPECT_EQ(v->Edit2->text().toStdString(), FormatFloat(FormaatWetenschappelijk7, FaalkansUitBeta(3.6)));
  const struct {
    double beta, kans;
  } staart[] = {{0.0, 0.5}, {0.5, 0.3085375387259869}, {1.5, 0.06680720126885807}, {3.0, 0.0013498980316300933}, {3.6, 0.000159108590157534}, {5.0, 2.866515718791933e-07}};
  for (const auto& s : staart) {
    v->Edit1->setText(QString::number(s.beta));
    v->BitBtn2->click();
    EXPECT_NEAR(v->Kans, s.kans, 1e-14 * s.kans) << s.beta;
  }
  EXPECT_NEAR(FaalkansUitBeta(3.6), 1.5910859015753364e-4, 1e-18);
  const struct {
    double kans, beta;
  } kwantiel[] = {{0.5, 0.0}, {0.3, 0.5244005127080409}, {0.1, 1.2815515655446004}, {0.0227, 2.0009293881015724}, {1e-4, 3.7190164854556804}, {1e-6, 4.753424308822899}, {1e-9, 5.9978070150076865}};
  for (const auto& k : kwantiel) {
    v->Edit4->setText(QString::number(k.kans));
    v->BitBtn4->click();
    EXPECT_NEAR(v->Beta, k.beta, 1e-12) << k.kans;
  }
  v->Edit4->setText("1E-6");
  v->BitBtn4->click();
  EXPECT_EQ(v->Edit3->text().toStdString(), FormaterenGetal(BetaUitFaalkans(1e-6), 9, 9, 4));
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  v->BitBtn4->click();
  EXPECT_EQ(v->Edit3->text().trimmed(), "4.7534");
  EXPECT_TRUE(Meldingen().empty());
  // Each refusal shows its message only and leaves the result shown.
  const struct {
    QLineEdit* edit;
    QPushButton* knop;
    const char* tekst;
    int melding;
  } fouten[] = {{v->Edit1, v->BitBtn2, "-1", 1688},
                {v->Edit4, v->BitBtn4, "0.6", 1689},
                {v->Edit4, v->BitBtn4, "0", 1690},
                {v->Edit4, v->BitBtn4, "", 1690}};
  for (const auto& f : fouten) {
    rec.meldingen.clear();
    const QString voor = v->Edit2->text() + v->Edit3->text();
    f.edit->setText(QString::fromLatin1(f.tekst));
    f.knop->click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(f.melding)}) << f.tekst;
    EXPECT_EQ(v->Edit2->text() + v->Edit3->text(), voor);
  }
  // A letter is refused as it is typed.
  rec.piepen.clear();
  v->Edit1->setText("2a");
  EXPECT_EQ(v->Edit1->text(), "2");
  EXPECT_EQ(rec.piepen.size(), 1u);
}

TEST_F(ProjectWindows, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  const struct {
    QWidget* v;
    const char* bestand;
    QSize maat;
  } vensters[] = {{OpenenVenster<TTekstBovenUItvoer1>(), "venster-koptekst.png", {680, 420}},
                  {OpenenVenster<TVelstoAllesCopieren1>(), "venster-kopie-fasen.png", {520, 330}},
                  {OpenenVenster<TProbabilityCalculator>(), "venster-kanscalculator.png", {560, 260}}};
  for (const auto& w : vensters) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w.v), QStringList{}) << w.bestand;
    w.v->resize(w.maat);
    EXPECT_TRUE(testbeeld::Getekend(w.v));
  }
}

}  // namespace
}  // namespace ormitra::test
