// The vertical loads window, its surface-load detail window and the line
// and block loads of a bent surface, driven offscreen by object name with
// the user replaced by the recorder (the store and check rules on plain
// values are tested with the windows' logic, ormitra/vensterkern).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "ormitra/vensterkern/Bovenbelastingcontrole.h"
#include "ormitra/input/loads/RadioGroep.h"
#include "ormitra/input/loads/VelstoBovenbelasting.h"
#include "ormitra/input/loads/VelstoInvoerBovenbelasting.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/ormitra/steun/StilleHaken.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

class Surcharge : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    AantalBouwfasen = 5;
    Rekenopties.NiveausTovNAP = false;
    Rekenopties.GekniktMaaiveld = false;
    Rekenopties.KlassiekeCoefficienten = false;
    Rekenopties.ProbabilistischeBerekening = false;
  }
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoBovenbelasting1).data();
    RegistrerenOpener(Vensternaam::VelstoReview1, nullptr);
    InitialiserenInvoer();
  }
  // The window as the menu opens it, activated once (so changes store).
  TVelstoBovenbelasting1* Openen() {
    auto* v = OpenenVenster<TVelstoBovenbelasting1>(0);
    v->Geactiveerd = true;
    return v;
  }
  // The detail window of a side and kind, activated.
  TVelstoInvoerBovenbelasting1* Detail(TVelstoBovenbelasting1* v, bool links, int soort) {
    v->KiezenSoort(links, soort);
    (links ? v->Button1 : v->Button2)->click();
    auto* d = Venster<TVelstoInvoerBovenbelasting1>(Vensternaam::VelstoInvoerBovenbelasting1);
    if (d) d->Geactiveerd = true;
    return d;
  }
  // Types Tekst into the editor of cell (c, r) of a grid, replacing it.
  static void Typen(TStringGrid* g, int c, int r, const QString& tekst) {
    g->ZettenHuidigeCel(c, r);
    g->editItem(g->item(r, c));
    QLineEdit* e = g->Editor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    for (QChar ch : tekst)
      Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_Period, Qt::NoModifier, QString(ch));
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
};

// ---------------------------------------------------------------------------
// The vertical loads window.

TEST_F(Surcharge, OpeningAndShowingPhasesWritesNothing) {
  NormaalkrachtWand.Kracht[1] = 12.34567;
  NormaalkrachtWand.Plaats[1] = 1.23456789;
  NormaalkrachtWand.Kracht[2] = 7.0000001;
  auto* v = Openen();
  EXPECT_EQ(v->Edit1->text().toStdString(), F(12.34567));
  for (int t : {1, 2, 0}) v->TabSet1->TabIndex(t);
  v->BitBtn1->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
  EXPECT_EQ(NormaalkrachtWand.Kracht[1], 12.34567);
  EXPECT_EQ(NormaalkrachtWand.Plaats[1], 1.23456789);
  EXPECT_EQ(NormaalkrachtWand.Kracht[2], 7.0000001);
  EXPECT_TRUE(MainForm.MenucodesChecked[5]);
}

TEST_F(Surcharge, NormalForceTypedAndChecked) {
  int reviews = 0;
  RegistrerenOpener(Vensternaam::VelstoReview1, [&](int) -> QWidget* {
    ++reviews;
    return nullptr;
  });
  struct Geval {
    bool nap;
    int getoond;  // tab index
    std::string fout;
    double bovenkant = 0;  // the top of the wall as a datum level
  };
  // The place -0.5 is above the top in depth mode, and as a datum level
  // above a top at -1 (the rule the check before a run holds it to).
  const Geval gevallen[] = {
      {false, 1, Tekst(1324) + "2" + Tekst(1856)},
      {true, 1, ""},
      {true, 1, Tekst(1324) + "2" + Tekst(1856), -1},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    reviews = 0;
    MainForm.MenucodesChecked[5] = false;
    Rekenopties.NiveausTovNAP = g.nap;
    Wand.BovenkantWandNAP = g.bovenkant;
    // Another phase's negative place is not what OK looks at.
    NormaalkrachtWand.Plaats[4] = -3;
    auto* v = Openen();
    v->TabSet1->TabIndex(g.getoond);
    v->Edit1->setText("25.5");
    v->Edit2->setText("-0.5");
    EXPECT_DOUBLE_EQ(NormaalkrachtWand.Kracht[2], 25.5);
    EXPECT_DOUBLE_EQ(NormaalkrachtWand.Plaats[2], -0.5);
    v->BitBtn1->click();
    if (g.fout.empty()) {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_TRUE(MainForm.MenucodesChecked[5]);
      EXPECT_TRUE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.fout});
      EXPECT_EQ(reviews, 1);
      EXPECT_FALSE(MainForm.MenucodesChecked[5]);
      EXPECT_FALSE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
      delete v;
    }
  }
}

TEST_F(Surcharge, PhaseCopyOfTheNormalForce) {
  AantalBouwfasen = 25;
  NormaalkrachtWand.Kracht[1] = 10;
  NormaalkrachtWand.Plaats[1] = 2;
  NormaalkrachtWand.Variabel[1] = true;
  NormaalkrachtWand.Kracht[3] = 4;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 9;
  auto* v = Openen();
  rec.antwoorden = {Resultaat::Ja};
  v->Edit9->setText("0");
  v->Edit10->setText("30");
  v->Button4->click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(1850), Tekst(1846), Tekst(1849) + "25"}));

  // One phase: force, place and mark, nothing else; the target is shown.
  rec.antwoorden = {Resultaat::Ja};
  v->Edit9->setText("1");
  v->Edit10->setText("2");
  v->Button4->click();
  EXPECT_EQ(v->TabSet1->TabIndex(), 1);
  EXPECT_EQ(NormaalkrachtWand.Kracht[2], 10);
  EXPECT_TRUE(NormaalkrachtWand.Variabel[2]);
  EXPECT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[2], 0);
  EXPECT_TRUE(v->CheckBox1->isChecked());

  // Phase 1 to all: force and place only; the shown phase shows its copy,
  // so the next store keeps it.
  v->TabSet1->TabIndex(2);
  rec.antwoorden = {Resultaat::Ja};
  v->Button5->click();
  EXPECT_EQ(NormaalkrachtWand.Kracht[25], 10);
  EXPECT_EQ(NormaalkrachtWand.Plaats[25], 2);
  EXPECT_FALSE(NormaalkrachtWand.Variabel[25]);
  v->TabSet1->TabIndex(0);
  EXPECT_EQ(NormaalkrachtWand.Kracht[3], 10);
}

TEST_F(Surcharge, CancelRestores) {
  NormaalkrachtWand.Kracht[1] = 3;
  auto* v = Openen();
  v->Edit1->setText("8");
  v->CheckBox1->setChecked(true);
  EXPECT_TRUE(NormaalkrachtWand.Variabel[1]);
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn2->click();
  EXPECT_EQ(NormaalkrachtWand.Kracht[1], 8);
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(1721), Tekst(1721)}));
  EXPECT_EQ(NormaalkrachtWand.Kracht[1], 3);
  EXPECT_FALSE(NormaalkrachtWand.Variabel[1]);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
}

// A detail window's OK stores its side's load; Cancel in the vertical loads
// window, answered Yes, takes that back too, as its question promises: the
// project is the one from before, byte for byte, and the detail window
// opened again shows the value from before. The uniform load's 77 and an
// arbitrary surcharge's point were kept and saved.
TEST_F(Surcharge, CancelTakesBackWhatItsDetailWindowsStored) {
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 5;
  const std::string voor = ProjectbestandTekst();
  for (const int soort : {SoortGelijkmatig, SoortWillekeurig}) {
    SCOPED_TRACE(soort);
    auto* v = Openen();
    auto* d = Detail(v, true, soort);
    ASSERT_NE(d, nullptr);
    if (soort == SoortGelijkmatig) {
      d->Edit1->setText("77");
    } else {
      Typen(d->StringGrid1, 1, 3, "77");
      Typen(d->StringGrid1, 2, 3, "4");
    }
    rec.meldingen.clear();
    d->BitBtn1->click();
    ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
    ASSERT_NE(ProjectbestandTekst(), voor);
    rec.antwoorden = {Resultaat::Ja};
    v->BitBtn2->click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
    EXPECT_EQ(ProjectbestandTekst(), voor);
  }
  auto* d = Detail(Openen(), true, SoortGelijkmatig);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Edit1->text().toStdString(), F(5));
}

TEST_F(Surcharge, PresentKindsStayGreenUntilTheWindowCloses) {
  VlakkeBelastingen.LijnlastAanwezigRechts[4] = true;
  VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[2] = 3;
  VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteLinks[2][3] = 6;  // loaded at point 3 only
  auto* v = Openen();
  for (bool links : {true, false})
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ(v->SoortGemarkeerd(links, s), (!links && s == SoortLijnlast) || (links && s == SoortWillekeurig));
  EXPECT_EQ(v->RadioGroup2->ItemKleur(SoortLijnlast), QColor(0, 0x80, 0));

  // A load typed in the detail window marks its kind; removing it later
  // leaves the mark.
  auto* d = Detail(v, true, SoortPuntlast);
  ASSERT_NE(d, nullptr);
  d->Edit4->setText("2");
  d->Edit1->setText("15");
  d->BitBtn1->click();
  EXPECT_TRUE(VlakkeBelastingen.PuntlastAanwezigLinks[1]);
  EXPECT_TRUE(v->SoortGemarkeerd(true, SoortPuntlast));
  d = Detail(v, true, SoortPuntlast);
  d->Edit1->setText("0");
  d->BitBtn1->click();
  EXPECT_FALSE(VlakkeBelastingen.PuntlastAanwezigLinks[1]);
  EXPECT_TRUE(v->SoortGemarkeerd(true, SoortPuntlast));
}

// A geometry plot that records what the windows ask of it.
class OpnamePlot : public TGeometriePlot {
 public:
  std::vector<int> tabs;
  int gesloten = 0;
  int AantalTabs() const override { return 5; }
  int TabIndex() const override { return 0; }
  void KiezenTab(int i) override { tabs.push_back(i); }
  void TabSet1Click() override {}
  void FormPaint() override {}
  void Sluiten() override { ++gesloten; }
};

TEST_F(Surcharge, PlotFollowsThePhaseAndClosesWithTheWindow) {
  QWidget plotVenster;
  OpnamePlot plot;
  RegistrerenGeometriePlot(&plotVenster, &plot);
  // With classic coefficients the disabled mark box stores nothing over a
  // mark the project holds.
  Rekenopties.KlassiekeCoefficienten = true;
  NormaalkrachtWand.Variabel[1] = true;
  auto* v = Openen();
  EXPECT_FALSE(v->CheckBox1->isEnabled());
  v->TabSet1->TabIndex(3);
  EXPECT_EQ(plot.tabs, std::vector<int>{3});
  EXPECT_TRUE(NormaalkrachtWand.Variabel[1]);
  // The navigation tree finishes the window through its OK.
  EXPECT_TRUE(NavigatieKetenOK());
  EXPECT_EQ(plot.gesloten, 1);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
  RegistrerenGeometriePlot(nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// The detail window.

TEST_F(Surcharge, DetailWindowShowsTheKindAndStoresWhatIsTyped) {
  auto* v = Openen();
  VlakkeBelastingen.TrapeziumBelasting.AfstandQ2Rechts[1] = 3;
  auto* d = Detail(v, false, SoortTrapezium);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->LabelEffect1->text().toStdString(), Tekst(594));
  EXPECT_FALSE(d->Panel4->isVisibleTo(d));
  EXPECT_TRUE(d->Edit6->isVisibleTo(d));
  // The window keeps its side and kind when the choice changes behind it.
  v->KiezenSoort(false, SoortGelijkmatig);
  d->Edit1->setText("4");
  d->Edit5->setText("6");
  EXPECT_EQ(VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Rechts[1], 4);
  EXPECT_EQ(VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Rechts[1], 6);
  EXPECT_TRUE(VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1]);
  EXPECT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1], 0);
  // Q2 at 3 beyond Q1 at 0: OK passes and closes.
  d->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerBovenbelasting1).isNull());

  // A probabilistic uniform load shows its spread; other kinds do not.
  Rekenopties.ProbabilistischeBerekening = true;
  d = Detail(v, true, SoortGelijkmatig);
  EXPECT_TRUE(d->Panel2->isVisibleTo(d));
  EXPECT_FALSE(d->Edit4->isVisibleTo(d));
  d = Detail(v, true, SoortLijnlast);
  EXPECT_FALSE(d->Panel2->isVisibleTo(d));
  EXPECT_FALSE(d->Panel3->isVisibleTo(d));
}

TEST_F(Surcharge, ArbitraryLoadInTheDetailWindow) {
  auto* v = Openen();
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  VlakkeBelastingen.AantalPuntStappenLinks[1] = 3;
  auto* d = Detail(v, true, SoortWillekeurig);
  // A phase without a load shows two empty points and stores nothing.
  EXPECT_EQ(d->Edit7->text(), "2");
  EXPECT_EQ(d->Edit8->text(), "5");
  EXPECT_EQ(d->StringGrid1->RowCount(), 4);
  EXPECT_EQ(w.AantalLinks[1], 0);
  EXPECT_EQ(VlakkeBelastingen.AantalPuntStappenLinks[1], 3);
  d->TabSet1->TabIndex(1);
  d->TabSet1->TabIndex(0);
  EXPECT_EQ(w.AantalLinks[1], 0);
  EXPECT_EQ(VlakkeBelastingen.AantalPuntStappenLinks[1], 3);

  // Typing a point stores the points at once.
  Typen(d->StringGrid1, 1, 3, "5");
  Typen(d->StringGrid1, 2, 3, "4");
  EXPECT_EQ(w.AantalLinks[1], 2);
  EXPECT_EQ(w.GrootteLinks[1][2], 5);
  EXPECT_EQ(w.AfstandLinks[1][2], 4);
  d->SpinButton1Up->click();
  EXPECT_EQ(w.AantalLinks[1], 3);
  EXPECT_EQ(d->StringGrid1->RowCount(), 5);
  // Point 3 at 4 is not beyond point 2: OK shows 609 and stays open.
  d->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(609) + "1"});
  d->SpinButton1Down->click();
  for (int i = 0; i < 30; ++i) d->SpinButton2Down->click();
  EXPECT_EQ(VlakkeBelastingen.AantalPuntStappenLinks[1], 5);
  rec.meldingen.clear();
  d->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_EQ(w.AantalLinks[1], 2);

  // Copying a two-point load copies both points, also onto an empty phase.
  d = Detail(v, true, SoortWillekeurig);
  rec.antwoorden = {Resultaat::Ja};
  d->Edit9->setText("1");
  d->Edit10->setText("3");
  d->Button1->click();
  EXPECT_EQ(w.AantalLinks[3], 2);
  EXPECT_EQ(w.AfstandLinks[3][2], 4);
  EXPECT_EQ(d->TabSet1->TabIndex(), 2);
}

TEST_F(Surcharge, DetailCancelRestoresTheVariableMarkToo) {
  auto* v = Openen();
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 2;
  auto* d = Detail(v, true, SoortGelijkmatig);
  d->Edit1->setText("7");
  d->CheckBox2->click();
  EXPECT_TRUE(VlakkeBelastingen.GelijkmatigeBelasting.VariabelLinks[1]);
  d->CheckBox1->click();
  EXPECT_TRUE(VlakkeBelastingen.GelijkmatigeBelasting.SpreidingLinks[1]);
  rec.antwoorden = {Resultaat::Ja};
  d->BitBtn2->click();
  EXPECT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1], 2);
  EXPECT_FALSE(VlakkeBelastingen.GelijkmatigeBelasting.VariabelLinks[1]);
  EXPECT_FALSE(VlakkeBelastingen.GelijkmatigeBelasting.SpreidingLinks[1]);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerBovenbelasting1).isNull());
  // Closing the vertical loads window takes an open detail window along.
  Detail(v, false, SoortPuntlast);
  v->BitBtn1->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerBovenbelasting1).isNull());
}

// Every choice of the detail window stores its state however the state is
// set: a screen reader's toggle (no click) stores as a click does, both
// ways, and choosing the other spreading item stores the 45-degree choice
// off (only the 45-degree item once answered).
TEST_F(Surcharge, DetailChoicesStoreWhatAScreenReaderSets) {
  auto* v = Openen();
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  g.GrootteLinks[1] = 2;
  auto* d = Detail(v, true, SoortGelijkmatig);
  toegang::Wisselen(d->CheckBox2);
  EXPECT_TRUE(g.VariabelLinks[1]);
  toegang::Wisselen(d->CheckBox2);
  EXPECT_FALSE(g.VariabelLinks[1]);
  ASSERT_FALSE(d->CheckBox1->isChecked());
  toegang::Wisselen(d->CheckBox1);
  EXPECT_TRUE(g.SpreidingLinks[1]);
  ASSERT_TRUE(d->RadioButton1->isEnabled());
  for (const bool vijfenveertig : {!d->RadioButton1->isChecked(), d->RadioButton1->isChecked()}) {
    toegang::Wisselen(vijfenveertig ? d->RadioButton1 : d->RadioButton2);
    EXPECT_EQ(g.Spreiding45GradenLinks[1], vijfenveertig);
  }
  auto* w = Detail(v, true, SoortWillekeurig);
  toegang::Wisselen(w->CheckBox3);
  EXPECT_TRUE(VlakkeBelastingen.WillekeurigeBovenbelasting.VariabelLinks[1]);
}

// Values typed into the windows give the project file the same data as the
// same values put into a new project.
TEST_F(Surcharge, TypingGivesTheSameFileAsANewProject) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  InitialiserenInvoer();
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  const auto basis = ProjectbestandTekst();
  LezenProjectbestandTekst(basis);
  ASSERT_FALSE(Rekenopties.KlassiekeCoefficienten);
  // Directly.
  NormaalkrachtWand.Kracht[1] = 12.5;
  NormaalkrachtWand.Plaats[1] = 0.75;
  VlakkeBelastingen.Puntlast.GrootteRechts[1] = 30;
  VlakkeBelastingen.Puntlast.AfstandRechts[1] = 2.25;
  VlakkeBelastingen.Puntlast.VariabelRechts[1] = true;
  VlakkeBelastingen.PuntlastAanwezigRechts[1] = true;
  const std::string direct = ProjectbestandTekst();
  // Typed, into the project read afresh.
  InitialiserenInvoer();
  LezenProjectbestandTekst(basis);
  auto* v = Openen();
  v->Edit1->setText("12.5");
  v->Edit2->setText("0.75");
  auto* d = Detail(v, false, SoortPuntlast);
  d->Edit1->setText("30");
  d->Edit4->setText("2.25");
  d->CheckBox2->click();
  d->BitBtn1->click();
  v->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  const std::string getypt = ProjectbestandTekst();
  EXPECT_TRUE(getypt == direct) << Verschil(direct, getypt);
  QDir::setCurrent(vorige);
}

// On every built-in example, in each number format: opening both windows,
// showing every phase of every kind and page and pressing OK leaves the
// project file byte for byte as it was.
TEST_F(Surcharge, OpeningWithoutEditingLeavesTheProjectUnchanged) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  VoorAlleVoorbeelden([this] {
    // Values that no shown format holds exactly.
    NormaalkrachtWand.Kracht[1] = 12.34567;
    NormaalkrachtWand.Plaats[1] = Rekenopties.NiveausTovNAP ? Wand.BovenkantWandNAP - 0.123456 : 0.123456;
    VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 1.23456789;
    VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
    VlakkeBelastingen.WillekeurigeBovenbelasting.AantalRechts[1] = 3;
    for (int i = 1; i <= 3; ++i) {
      VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteRechts[1][i] = 1.0 / 3 * i;
      VlakkeBelastingen.WillekeurigeBovenbelasting.AfstandRechts[1][i] = 0.7777777 * i;
    }
    VlakkeBelastingen.AantalPuntStappenRechts[1] = 7;  // within 5..100, as a file holds them
    if (Rekenopties.GekniktMaaiveld) {
      GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 1;
      GekniktMaaiveldLasten.LijnAfstandLinks[1][1] = 2.0 / 3;
      GekniktMaaiveldLasten.LijnGrootteLinks[1][1] = 5.55555;
      GekniktMaaiveldLasten.AantalBloklastenRechts[AantalBouwfasen] = 1;
      GekniktMaaiveldLasten.BlokBeginRechts[AantalBouwfasen][1] = 1.0 / 7;
      GekniktMaaiveldLasten.BlokEindRechts[AantalBouwfasen][1] = 3.14159265;
      GekniktMaaiveldLasten.BlokGrootteRechts[AantalBouwfasen][1] = 9.87654321;
    }
    LezenProjectbestandTekst(ProjectbestandTekst());
    const std::string bestand = ProjectbestandTekst();
    for (int formaat : {0, 1, 2}) {
      NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
      auto* v = Openen();
      for (int t = 0; t < v->TabSet1->Aantal(); ++t) v->TabSet1->TabIndex(t);
      if (Rekenopties.GekniktMaaiveld) {
        for (int pagina : {0, 1, 0}) {
          v->TabbedNotebook1->setCurrentIndex(pagina);
          for (int soort : {1, 0})
            for (int t = 0; t < v->Pagina(pagina).TabSet->Aantal(); ++t) {
              v->Pagina(pagina).Soort->ItemIndex(soort);
              v->Pagina(pagina).TabSet->TabIndex(t);
            }
        }
      } else {
        for (bool links : {true, false})
          for (int soort = 0; soort < 5; ++soort) {
            auto* d = Detail(v, links, soort);
            ASSERT_NE(d, nullptr);
            for (int t = d->TabSet1->Aantal() - 1; t >= 0; --t) d->TabSet1->TabIndex(t);
            rec.meldingen.clear();
            d->BitBtn1->click();
            // An untouched trapezium cannot pass its distance check; the
            // window then stays open and has written nothing either.
            for (const std::string& m : Meldingen()) EXPECT_EQ(m.substr(0, 40), Tekst(links ? 603 : 613).substr(0, 40));
          }
      }
      rec.meldingen.clear();
      v->BitBtn1->click();
      ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
      const std::string na = ProjectbestandTekst();
      EXPECT_TRUE(na == bestand) << "format " << formaat << " changed at: " << Verschil(bestand, na);
    }
  });
  QDir::setCurrent(vorige);
}

// ---------------------------------------------------------------------------
// The bent surface pages.

class KinkedSurfacePages : public Surcharge {
 protected:
  void SetUp() override {
    Surcharge::SetUp();
    Rekenopties.GekniktMaaiveld = true;
  }
};

TEST_F(KinkedSurfacePages, CountBetweenZeroAndTwenty) {
  auto* v = Openen();
  ASSERT_TRUE(v->Panel6->isVisibleTo(v));
  ASSERT_FALSE(v->Panel1->isVisibleTo(v));
  auto& pg = v->Pagina(0);
  pg.SpinDown->click();
  EXPECT_EQ(GekniktMaaiveldLasten.AantalLijnlastenLinks[1], 0);
  EXPECT_EQ(pg.Grid->RowCount(), 2);
  for (int i = 0; i < 22; ++i) pg.SpinUp->click();
  EXPECT_EQ(GekniktMaaiveldLasten.AantalLijnlastenLinks[1], 20);
  EXPECT_EQ(pg.Grid->RowCount(), 22);
  // A typed count above the tables' 20 is held there with a beep.
  rec.piepen.clear();
  pg.Edit->setText("25");
  EXPECT_EQ(GekniktMaaiveldLasten.AantalLijnlastenLinks[1], 20);
  EXPECT_EQ(pg.Edit->text(), "20");
  EXPECT_EQ(rec.piepen.size(), 1u);
  pg.Edit->setText("3");
  EXPECT_EQ(GekniktMaaiveldLasten.AantalLijnlastenLinks[1], 3);
  // Ctrl+Insert at 20 loads is refused.
  pg.Edit->setText("20");
  pg.Grid->ZettenHuidigeCel(1, 3);
  Toets(pg.Grid, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(GekniktMaaiveldLasten.AantalLijnlastenLinks[1], 20);
}

TEST_F(KinkedSurfacePages, KindAndPageChangesCarryKindAndPhase) {
  auto& g = GekniktMaaiveldLasten;
  GekniktMaaiveldLasten.AantalLijnlastenLinks[4] = 1;
  g.LijnAfstandLinks[4][1] = 3;
  GekniktMaaiveldLasten.AantalBloklastenRechts[4] = 1;
  g.BlokEindRechts[4][1] = 6;
  auto* v = Openen();
  auto& links = v->Pagina(0);
  links.TabSet->TabIndex(3);
  Typen(links.Grid, 2, 2, "8");
  EXPECT_EQ(g.LijnGrootteLinks[4][1], 8);
  links.Soort->ItemIndex(1);
  EXPECT_EQ(links.Grid->ColCount(), 4);
  EXPECT_EQ(g.LijnAfstandLinks[4][1], 3);
  EXPECT_EQ(v->Label2->text().toStdString(), Tekst(549) + "4" + Tekst(564));
  v->TabbedNotebook1->setCurrentIndex(1);
  auto& rechts = v->Pagina(1);
  EXPECT_EQ(rechts.TabSet->TabIndex(), 3);
  EXPECT_EQ(rechts.Soort->ItemIndex(), 1);
  EXPECT_EQ(rechts.Grid->Cells(2, 2), F(6));
  EXPECT_EQ(rechts.Grid->Cells(0, 0), Tekst(565));
}

TEST_F(KinkedSurfacePages, DeletedRowIsSharedAndRowsDragWithinAGrid) {
  auto& g = GekniktMaaiveldLasten;
  GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 2;
  g.LijnAfstandLinks[1][1] = 1;
  g.LijnGrootteLinks[1][1] = 11;
  g.LijnAfstandLinks[1][2] = 2;
  g.LijnGrootteLinks[1][2] = 22;
  GekniktMaaiveldLasten.AantalBloklastenRechts[1] = 1;
  g.BlokBeginRechts[1][1] = 4;
  g.BlokEindRechts[1][1] = 5;
  g.BlokGrootteRechts[1][1] = 44;
  auto* v = Openen();
  auto& links = v->Pagina(0);
  links.Grid->ZettenHuidigeCel(1, 2);
  rec.antwoorden = {Resultaat::Ja};
  Toets(links.Grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(GekniktMaaiveldLasten.AantalLijnlastenLinks[1], 1);
  EXPECT_EQ(g.LijnAfstandLinks[1][1], 2);
  EXPECT_TRUE(v->RijVerwijderd());

  // The right page's block grid takes the deleted line row: distance and
  // size into the first two value columns, the third empty.
  v->TabbedNotebook1->setCurrentIndex(1);
  auto& rechts = v->Pagina(1);
  rechts.Soort->ItemIndex(1);
  rechts.Grid->ZettenHuidigeCel(1, 2);
  Toets(rechts.Grid, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(GekniktMaaiveldLasten.AantalBloklastenRechts[1], 2);
  EXPECT_EQ(g.BlokBeginRechts[1][1], 1);
  EXPECT_EQ(g.BlokEindRechts[1][1], 11);
  EXPECT_EQ(rechts.Grid->Cells(3, 2), "");
  EXPECT_EQ(g.BlokBeginRechts[1][2], 4);
  EXPECT_FALSE(v->RijVerwijderd());

  // A row dragged from the left grid is refused by the right one, with a
  // beep; within the right grid it moves.
  rec.piepen.clear();
  links.Grid->MouseDown(0, 2);
  rechts.Grid->LoslatenBoven(links.Grid, 0, 3);
  EXPECT_EQ(rechts.Grid->Cells(1, 3), F(4));
  EXPECT_EQ(rec.piepen.size(), 1u);
  rechts.Grid->MouseDown(0, 3);
  rechts.Grid->LoslatenBoven(rechts.Grid, 0, 2);
  EXPECT_EQ(rechts.Grid->Cells(1, 2), F(4));
}

TEST_F(KinkedSurfacePages, OKChecksEveryPhaseAndUndoIsPerPage) {
  auto& g = GekniktMaaiveldLasten;
  GekniktMaaiveldLasten.AantalBloklastenLinks[3] = 1;
  g.BlokBeginLinks[3][1] = 2;
  g.BlokEindLinks[3][1] = 2;
  auto* v = Openen();
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(558) + "1" + Tekst(554) + "3" + Tekst(559)});
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());

  // Mend it on the left page and take the step back and forth.
  auto& links = v->Pagina(0);
  links.TabSet->TabIndex(2);
  links.Soort->ItemIndex(1);
  Typen(links.Grid, 2, 2, "5");
  EXPECT_EQ(g.BlokEindLinks[3][1], 5);
  EXPECT_TRUE(links.Undo->isEnabled());
  links.Undo->click();
  EXPECT_EQ(g.BlokEindLinks[3][1], 2);
  links.Redo->click();
  EXPECT_EQ(g.BlokEindLinks[3][1], 5);
  // The right page has its own steps.
  v->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_FALSE(v->Pagina(1).Undo->isEnabled());
  rec.meldingen.clear();
  v->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoBovenbelasting1).isNull());
}

// ---------------------------------------------------------------------------

TEST_F(Surcharge, ReachableAccessibleAndRendered) {
  // The geometry plot reaches the window's choices through the directory.
  auto* v = Openen();
  EXPECT_TRUE(UitvoerenOpdracht(Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::RadioGroup2, SoortPuntlast));
  EXPECT_TRUE(UitvoerenOpdracht(Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::Button2Click));
  auto* d = Venster<TVelstoInvoerBovenbelasting1>(Vensternaam::VelstoInvoerBovenbelasting1);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->Links);
  EXPECT_EQ(d->Soort, SoortPuntlast);
  EXPECT_FALSE(UitvoerenOpdracht(Vensternaam::VelstoBovenbelasting1, TMaaiveldOpdracht::TabSet2));
  delete v;

  VoorbeeldEenvoudig();
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
  v = Openen();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(700, 560);
  EXPECT_TRUE(testbeeld::Getekend(v));
  for (int soort : {SoortTrapezium, SoortWillekeurig}) {
    d = Detail(v, true, soort);
    EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{}) << soort;
    d->resize(640, 480);
    EXPECT_TRUE(testbeeld::Getekend(d)) << soort;
  }
  delete v;

  VoorbeeldCulmann();
  GekniktMaaiveldLasten.AantalBloklastenLinks[1] = 2;
  v = Openen();
  v->Pagina(0).Soort->ItemIndex(1);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(700, 720);
  EXPECT_TRUE(testbeeld::Getekend(v));
}

}  // namespace
}  // namespace ormitra::test
