// The windows of the horizontal forces, moments, arbitrary horizontal load
// and underwater concrete, driven offscreen by object name with the user
// replaced by the recorder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "InvoerTest.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/input/loads/VelstoWandlasten.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/ormitra/steun/StilleHaken.h"

namespace ormitra::test {
namespace {

// A window's opener as the tests hand it around, by the windows' shared class.
template <class T>
TWandlastVenster* Wandlast(int Fase) {
  // The return type is the shared base on purpose: a pointer to a function returning a derived
  // window does not convert to one returning the base, so the case tables below could not hold
  // OpenenVenster<T> directly.
  return OpenenVenster<T>(Fase);
}

namespace Resultaat = platform::Resultaat;

// Expected messages are looked up by number, so they follow the language that SetUp chooses
// instead of repeating its wording.
std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

// TearDown and two of the tests walk this list. The rendering test counts to a literal 4, so a
// window added here needs that bound raised as well.
constexpr TVensterNaam Vensters[] = {Vensternaam::VelstoHorKracht1, Vensternaam::VelstoMomenten1, Vensternaam::VelstoWilkBelasting1,
                                     Vensternaam::VelstoOnderwaterbeton1};

// The project data and options are globals that the windows read and write directly. The fixture
// therefore resets them around each test, and a test that loops over cases must itself reset what
// one case could leave for the next.
class WallLoadWindows : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    // The application has to exist before the first widget is made.
    ZorgenVoorApplicatie();
    // TaalKeuze comes after the number it applies. The last test relies on this choice when it
    // expects English window titles.
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    // The tests type and format numbers with a point, as in "1.25", so the decimal sign is fixed
    // here.
    FormaatDecimaalTeken = '.';
    AantalBouwfasen = 4;
    // Tests start in depth mode, where levels count downward from the wall top at 0. A test that
    // wants datum levels sets this option itself.
    Rekenopties.NiveausTovNAP = false;
    Wand.BovenkantWandNAP = 0;
    Rekenopties.KlassiekeCoefficienten = false;
    RegistrerenAangemeldeVensters();
  }
  void TearDown() override {
    // Windows go before the data they show is reset. The form variable is null once its window has
    // closed, and deleting null does nothing, so tests may leave windows open or closed.
    for (TVensterNaam n : Vensters) delete Formvariabele(n).data();
    InitialiserenInvoer();
  }
  template <class V>
  V* Openen(V* (*opener)(int)) {
    // The opener and TabIndex count phases from 0, the records from 1: opener(0) shows what the
    // records hold at index 1, and TabIndex(1) what they hold at index 2.
    V* v = opener(0);
    v->Geactiveerd = true;
    return v;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    // The whole list is returned so that one comparison covers the number of messages, their order
    // and their text.
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  // Fills the grid of phase 1 with the levels and sizes as typed texts.
  static void Invullen(TWandlastVenster* v, const std::vector<double>& plaats, const std::vector<double>& grootte) {
    // The count goes first because leaving Edit1 sizes the grid. Setting the text from code is not
    // leaving the field, so the exit handler is called by hand.
    v->Edit1->setText(QString::number(plaats.size()));
    v->Edit1Exit();
    for (std::size_t i = 0; i < plaats.size(); ++i) {
      // Two rows stand above the points, so the first point is in row 2 and the third in row 4.
      // Column 1 takes the level, column 2 the size.
      const int r = static_cast<int>(i) + 2;
      v->StringGrid1->Cells(1, r, std::to_string(plaats[i]));
      v->StringGrid1->Cells(2, r, std::to_string(grootte[i]));
    }
  }
};

TEST_F(WallLoadWindows, LevelCheckOfForcesAndMoments) {
  struct Geval {
    TWandlastVenster* (*opener)(int);
    bool nap;
    double plaats2;
    std::string fout;  // empty: OK closes
  };
  // Wall top at level 1.5 in datum mode; depth 0 is the wall top otherwise.
  const std::string kracht2 = Tekst(1414) + "2" + Tekst(1400), moment2 = Tekst(1420) + "2" + Tekst(1400);
  // The limit itself is allowed: with the top at 1.5, a level of 1.5 passes and 1.501 is refused.
  // Only the datum message ends with the limit; in depth mode -0.2 is refused without one.
  const Geval gevallen[] = {
      {Wandlast<TVelstoHorKracht1>, true, 1.5, ""},
      {Wandlast<TVelstoHorKracht1>, true, 1.501, kracht2 + ":  >" + F(1.5)},
      {Wandlast<TVelstoHorKracht1>, false, 0, ""},
      {Wandlast<TVelstoHorKracht1>, false, -0.2, kracht2},
      {Wandlast<TVelstoMomenten1>, true, 1.501, moment2 + ":  >" + F(1.5)},
      {Wandlast<TVelstoMomenten1>, false, -0.2, moment2},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    // A full reset per case, since an accepted case leaves three points in the record and a later
    // refused case expects to find zeros there.
    InitialiserenInvoer();
    AantalBouwfasen = 4;
    Rekenopties.KlassiekeCoefficienten = false;
    Rekenopties.NiveausTovNAP = g.nap;
    Wand.BovenkantWandNAP = 1.5;
    auto* v = Openen(g.opener);
    // Both windows come back as the shared base class, so the form name decides which record the
    // checks read.
    const bool krachten = v->Soort.FormNaam == Vensternaam::VelstoHorKracht1;
    auto& data = krachten ? HorizontaleKrachten.Aantal : Momenten.Aantal;
    // Only the second point can break the rule; the others lie below the wall top. Forces and
    // moments need no order: 1.0, 1.5, -3.0 is accepted, where the arbitrary load would refuse the
    // rise.
    Invullen(v, {g.nap ? 1.0 : 2.0, g.plaats2, g.nap ? -3.0 : 5.0}, {10, -5, 7});
    v->CheckBox2->setChecked(true);
    // Read after the filling and just before OK, because leaving the count field may already have
    // changed the record.
    const int aantalVoor = data[1];
    v->BitBtn1->click();
    const double plaats3 = krachten ? HorizontaleKrachten.Plaats[1][3] : Momenten.Plaats[1][3];
    const double plaats2 = krachten ? HorizontaleKrachten.Plaats[1][2] : Momenten.Plaats[1][2];
    const bool variabel = krachten ? HorizontaleKrachten.Variabel[1] : Momenten.Variabel[1];
    // A refused OK leaves the problem as it was before it: nothing it
    // stored while checking stays behind.
    EXPECT_DOUBLE_EQ(plaats2, g.fout.empty() ? g.plaats2 : 0);
    EXPECT_EQ(data[1], g.fout.empty() ? 3 : aantalVoor);
    if (g.fout.empty()) {
      EXPECT_TRUE(Meldingen().empty()) << g.plaats2;
      EXPECT_TRUE(Formvariabele(v->Soort.FormNaam).isNull());
      EXPECT_TRUE(variabel);
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.fout});
      EXPECT_DOUBLE_EQ(plaats3, 0);
      // The mark was stored when it was ticked, before the OK, as a click
      // stores it; the refused OK takes back only what it stored itself.
      EXPECT_TRUE(variabel);
      // A refused window stays open, so it is removed before the next case opens its own.
      delete v;
    }
  }
}

TEST_F(WallLoadWindows, CountsAreBounded) {
  struct Geval {
    TWandlastVenster* (*opener)(int);
    const char* getypt;
    int getoond;
  };
  // Too high a count falls back to the limit of its kind: 30 forces become 25, 12 moments 10, 40
  // kink points 30. The arbitrary load also has a lower bound, so 1 becomes 2, while forces may go
  // down to 0.
  const Geval gevallen[] = {{Wandlast<TVelstoHorKracht1>, "30", 25}, {Wandlast<TVelstoMomenten1>, "12", 10}, {Wandlast<TVelstoWilkBelasting1>, "1", 2}, {Wandlast<TVelstoWilkBelasting1>, "40", 30}, {Wandlast<TVelstoHorKracht1>, "0", 0}};
  for (const Geval& g : gevallen) {
    auto* v = Openen(g.opener);
    v->Edit1->setText(g.getypt);
    v->Edit1Exit();
    EXPECT_EQ(v->Edit1->text().trimmed().toInt(), g.getoond) << g.getypt;
    // The two rows above the points remain when there are none: 25 points give 27 rows, 0 points
    // give 2.
    EXPECT_EQ(v->StringGrid1->RowCount(), g.getoond > 0 ? g.getoond + 2 : 2);
    // Soort ties the shared window class to its kind: it carries the limit and a pointer to the
    // counts in that kind's record.
    EXPECT_LE((*v->Soort.Data.Aantal)[1], v->Soort.Limiet);
    delete v;
  }
  // The arbitrary load never goes above 30 points: an insert there beeps.
  auto* v = Openen(Wandlast<TVelstoWilkBelasting1>);
  v->Edit1->setText("30");
  v->Edit1Exit();
  // Cleared so that the single beep counted below can only come from the insert.
  rec.piepen.clear();
  v->InvoegenRij(5);
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], 30);
  EXPECT_EQ(v->StringGrid1->RowCount(), 32);
  EXPECT_EQ(rec.piepen.size(), 1u);
  // Nor below 2: a delete at two points beeps before any question.
  v->Edit1->setText("2");
  v->Edit1Exit();
  rec.piepen.clear();
  v->VerwijderenRij(1);
  EXPECT_EQ(v->StringGrid1->RowCount(), 4);
  EXPECT_EQ(rec.piepen.size(), 1u);
  // Nothing in this test clears the messages, so this also shows that the counts above were
  // corrected without one.
  EXPECT_TRUE(rec.meldingen.empty());
  // What shows the loads hears of a row that went in, once, and nothing of
  // one refused.
  QObject luisteraar;
  std::vector<TInvoerGroep> gehoord;
  // Listening starts only now, after the edits above, so the list is still empty when the refused
  // delete is tried.
  LuisterenNaarInvoer(&luisteraar, [&](TInvoerGroep g) { gehoord.push_back(g); });
  v->VerwijderenRij(1);
  EXPECT_TRUE(gehoord.empty());
  v->InvoegenRij(1);
  // From 2 points the insert gives 3, and the one notification below belongs to it.
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], 3);
  EXPECT_EQ(gehoord, std::vector<TInvoerGroep>{TInvoerGroep::Condities});
}

TEST_F(WallLoadWindows, OrderAndLevelOfTheKinkPoints) {
  struct Geval {
    bool nap;
    std::vector<double> plaats;
    std::string fout;
  };
  const std::string punt = Tekst(1437);
  // Equal neighbours are allowed, which lets the load jump at one level. In depth mode levels may
  // not decrease, so 0, 3, 2 fails at point 3; in datum mode they may not increase, so 0, -2, -1
  // fails there. Point 1 may not lie above the wall top.
  const Geval gevallen[] = {
      {false, {0, 3, 3, 7}, ""},
      {false, {0, 3, 2}, punt + "  3" + Tekst(1438)},
      {false, {-0.1, 3}, punt + "  1" + Tekst(1400)},
      {true, {0, -2, -2, -5}, ""},
      {true, {0, -2, -1}, punt + "  3" + Tekst(1438)},
      {true, {0.5, -2}, punt + "  1" + Tekst(1400) + "; >" + FormaterenGetal(0, 8, 8, 3)},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    Rekenopties.NiveausTovNAP = g.nap;
    Wand.BovenkantWandNAP = 0;
    auto* v = Openen(Wandlast<TVelstoWilkBelasting1>);
    // The sizes are nonzero so that the rule for two points without load, tested below, plays no
    // part here.
    Invullen(v, g.plaats, std::vector<double>(g.plaats.size(), 4.0));
    v->BitBtn1->click();
    if (g.fout.empty()) {
      EXPECT_TRUE(Meldingen().empty()) << Meldingen().at(0);
      EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], static_cast<int>(g.plaats.size()));
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.fout});
      delete v;
    }
  }
}

TEST_F(WallLoadWindows, TwoKinkPointsWithoutLoadAreNoLoad) {
  struct Geval {
    double q1, q2;
    int aantal;
  };
  // One nonzero size is enough to keep both points; only 0 and 0 together bring the count back to
  // 0.
  for (const Geval& g : {Geval{0, 0, 0}, Geval{0, 5, 2}, Geval{3, 0, 2}}) {
    WillekeurigeBelastingWand.Aantal[1] = 0;
    auto* v = Openen(Wandlast<TVelstoWilkBelasting1>);
    // Showing a phase without the load changes nothing in the record.
    EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], 0);
    // The window shows its minimum of two points, 2 + 2 rows, although the record still counts
    // none.
    EXPECT_EQ(v->StringGrid1->RowCount(), 4);
    // The levels 1 and 4 are real input, yet they do not keep the points when both sizes are 0.
    Invullen(v, {1, 4}, {g.q1, g.q2});
    v->BitBtn1->click();
    EXPECT_TRUE(rec.meldingen.empty());
    EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], g.aantal) << g.q1 << " " << g.q2;
  }
}

TEST_F(WallLoadWindows, VariableMarkOnlyWithPartialFactors) {
  // Partial factors: the arbitrary load's box reaches the record at OK only,
  // and leaves the forces' mark of the phase alone.
  HorizontaleKrachten.Variabel[1] = true;
  // The marks of both kinds start out true, so clearing the wrong one would show.
  WillekeurigeBelastingWand.Variabel[1] = true;
  WillekeurigeBelastingWand.Aantal[1] = 2;
  // A size other than 0 makes this a real load, which OK does not reduce to no load.
  WillekeurigeBelastingWand.Grootte[1][1] = 5;
  auto* v = Openen(Wandlast<TVelstoWilkBelasting1>);
  EXPECT_TRUE(v->CheckBox2->isChecked());
  v->CheckBox2->click();
  // Still true after the click: this window waits for OK, whereas the forces window stores its
  // mark at the click itself, as the cancel test shows.
  EXPECT_TRUE(WillekeurigeBelastingWand.Variabel[1]);
  v->BitBtn1->click();
  EXPECT_FALSE(WillekeurigeBelastingWand.Variabel[1]);
  EXPECT_TRUE(HorizontaleKrachten.Variabel[1]);

  // Classic coefficients: the box is off; neither OK nor the copy changes a mark.
  Rekenopties.KlassiekeCoefficienten = true;
  Momenten.Variabel[1] = true;
  // Phase 3 starts unlike phase 1, so a mark carried along by the copy would be seen.
  Momenten.Variabel[3] = false;
  Momenten.Aantal[1] = 1;
  Momenten.Plaats[1][1] = 2;
  auto* m = Openen(Wandlast<TVelstoMomenten1>);
  EXPECT_FALSE(m->CheckBox2->isEnabled());
  m->Panel5->Edit9->setText("1");
  m->Panel5->Edit10->setText("3");
  // The answer is put ready before the click, because the recorder replies while the click is
  // still being handled.
  rec.antwoorden = {Resultaat::Ja};
  m->Panel5->Button4->click();
  // The point did reach phase 3, so the unchanged mark below is not the result of a copy that
  // never ran.
  EXPECT_EQ(Momenten.Aantal[3], 1);
  EXPECT_FALSE(Momenten.Variabel[3]);
  m->BitBtn1->click();
  EXPECT_TRUE(Momenten.Variabel[1]);
}

TEST_F(WallLoadWindows, CancelRestores) {
  HorizontaleKrachten.Aantal[2] = 1;
  HorizontaleKrachten.Plaats[2][1] = 1.25;
  HorizontaleKrachten.Grootte[2][1] = 10;
  WillekeurigeBelastingWand.Aantal[1] = 0;
  // These are copies of the whole records, so the comparisons after Cancel cover all phases and
  // not only the edited one.
  const auto krachten = HorizontaleKrachten;
  const auto wand = WillekeurigeBelastingWand;

  auto* v = Openen(Wandlast<TVelstoHorKracht1>);
  v->TabSet1->TabIndex(1);
  v->StringGrid1->Cells(2, 2, "99");
  // Setting the cell from code is followed by the handler that typing would trigger; that handler
  // stores the size at once, before any OK.
  v->StringGrid1SetEditText(2, 2, "99");
  v->CheckBox2->click();
  // Proof that the record really changed, without which the comparison after Cancel would prove
  // nothing.
  EXPECT_DOUBLE_EQ(HorizontaleKrachten.Grootte[2][1], 99);
  EXPECT_TRUE(HorizontaleKrachten.Variabel[2]);
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_EQ(rec.meldingen.at(0).tekst, Tekst(1721));
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorKracht1).isNull());
  // Everything the window wrote goes back, the variable mark included.
  EXPECT_EQ(HorizontaleKrachten.Aantal, krachten.Aantal);
  EXPECT_EQ(HorizontaleKrachten.Grootte, krachten.Grootte);
  EXPECT_EQ(HorizontaleKrachten.Variabel, krachten.Variabel);

  // The arbitrary load asks too and gives back the count it found (0).
  rec.meldingen.clear();
  auto* w = Openen(Wandlast<TVelstoWilkBelasting1>);
  Invullen(w, {1, 2}, {3, 4});
  w->TabSet1->TabIndex(1);
  // The two points are in the record by now, so Cancel has something to take back.
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], 2);
  rec.antwoorden = {Resultaat::Ja};
  w->BitBtn2->click();
  EXPECT_EQ(rec.meldingen.at(0).tekst, Tekst(1721));
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal, wand.Aantal);
  EXPECT_EQ(WillekeurigeBelastingWand.Grootte, wand.Grootte);
}

// Cancel puts back what its window writes and nothing else: not what the
// moments window stored while the forces window was open, nor the partial
// factors a run derived meanwhile.
TEST_F(WallLoadWindows, CancelLeavesTheOtherKindsAndTheRunsFactors) {
  HorizontaleKrachten.Aantal[1] = 1;
  HorizontaleKrachten.Plaats[1][1] = 2;
  HorizontaleKrachten.Grootte[1][1] = 10;
  const auto krachten = HorizontaleKrachten;

  auto* k = Openen(Wandlast<TVelstoHorKracht1>);
  k->StringGrid1->Cells(2, 2, "99");
  k->StringGrid1SetEditText(2, 2, "99");
  auto* m = Openen(Wandlast<TVelstoMomenten1>);
  Invullen(m, {3}, {40});
  // The moments are stored and their window is closed while the forces window is still open with
  // its own older state to restore.
  m->BitBtn1->click();
  ASSERT_TRUE(Formvariabele(Vensternaam::VelstoMomenten1).isNull());
  // Written straight into the record after the forces window opened, so restoring the record as a
  // whole would lose it.
  HorizontaleKrachten.Factor[1][1] = 1.35;

  rec.antwoorden = {Resultaat::Ja};
  k->BitBtn2->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorKracht1).isNull());
  EXPECT_EQ(HorizontaleKrachten.Aantal, krachten.Aantal);
  EXPECT_EQ(HorizontaleKrachten.Grootte, krachten.Grootte);
  EXPECT_DOUBLE_EQ(HorizontaleKrachten.Factor[1][1], 1.35);
  EXPECT_EQ(Momenten.Aantal[1], 1);
  EXPECT_DOUBLE_EQ(Momenten.Plaats[1][1], 3);
  EXPECT_DOUBLE_EQ(Momenten.Grootte[1][1], 40);
}

TEST_F(WallLoadWindows, SinglePileNote) {
  // Set before the windows open, since the note is read from them as they come up.
  Rekenopties.EnkelePaal = true;
  auto* k = Openen(Wandlast<TVelstoHorKracht1>);
  auto* m = Openen(Wandlast<TVelstoMomenten1>);
  // isHidden looks at the label's own flag; isVisible would also depend on whether its window is
  // shown.
  EXPECT_FALSE(k->Label1->isHidden());
  EXPECT_EQ(k->Label1->text().toStdString(), Tekst(2095) + " " + Tekst(2313));
  EXPECT_EQ(m->Label1->text().toStdString(), Tekst(2095) + " " + Tekst(2318));
  EXPECT_EQ(k->Label2->text().toStdString(), Tekst(1413));
  EXPECT_TRUE(m->Label2->isHidden());
  Rekenopties.EnkelePaal = false;
}

TEST_F(WallLoadWindows, UnderwaterFloorChecks) {
  struct Geval {
    bool nap;
    int zijde;  // 1 right, 2 left
    double boven, onder;
    std::vector<std::string> meldingen;
    bool dicht;
  };
  // Right surface at -1 (datum) or 1 (depth); left surface at the floor's
  // bottom so that no warning comes from it.
  const std::string rechtsWaarschuwing = Tekst(1424) + " (" + F(-1) + ") " + Tekst(1425);
  // Messages and closing are separate matters: the surface warning in the first case still lets OK
  // close, while wrong levels keep the window open. Top 3 with bottom 2 is wrong in depth mode,
  // top -1.5 with bottom -1 in datum mode.
  const Geval gevallen[] = {
      {true, 1, -1, -1.5, {rechtsWaarschuwing}, true},
      {false, 2, 3, 2, {Tekst(1428)}, false},
      {false, 2, 2, 3, {}, true},
      {true, 2, -1, -1.5, {}, true},
      {true, 2, -1.5, -1, {Tekst(1430)}, false},
      {true, 2, 0.5, -1, {Tekst(1427) + "; > " + F(0)}, false},
      {false, 2, -0.5, 1, {Tekst(1427)}, false},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    Rekenopties.NiveausTovNAP = g.nap;
    Wand.BovenkantWandNAP = 0;
    Peilen.MaaiveldRechts[1] = g.nap ? -1 : 1;
    // Equal to the floor's bottom in each case, so the left-hand cases report only what their
    // levels cause.
    Peilen.MaaiveldLinks[1] = g.onder;
    OnderwaterbetonZijde[1] = g.zijde;
    OnderwaterbetonBovenkant[1] = g.boven;
    OnderwaterbetonOnderkant[1] = g.onder;
    auto* v = Openen(OpenenVenster<TVelstoOnderwaterbeton1>);
    // Side 1 belongs to RadioButton2 and side 2 to RadioButton1, the reverse of their numbers.
    EXPECT_EQ(v->RadioButton2->isChecked(), g.zijde == 1);
    EXPECT_EQ(v->Label2->text().toStdString(), Tekst(g.zijde == 1 ? 1432 : 1431));
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), g.meldingen) << g.boven << " " << g.onder;
    EXPECT_EQ(Formvariabele(Vensternaam::VelstoOnderwaterbeton1).isNull(), g.dicht);
    EXPECT_EQ(OnderwaterbetonZijde[1], g.zijde);
    if (!g.dicht) delete v;
  }
}

TEST_F(WallLoadWindows, UnderwaterFloorClearedByEqualLevelsAndCancel) {
  // A typed level marks the floor; equal levels take the mark away at OK,
  // in every phase, also when the shown phase fails.
  OnderwaterbetonZijde[3] = 2;
  // Phase 3 is marked but has no thickness, and its tab is never shown in this window.
  OnderwaterbetonBovenkant[3] = OnderwaterbetonOnderkant[3] = 4;
  auto* v = Openen(OpenenVenster<TVelstoOnderwaterbeton1>);
  // Top 3 and bottom 2 are the wrong way round in depth mode, so OK must refuse the shown phase.
  v->Edit1->setText("3");
  v->Edit1Change();
  v->Edit2->setText("2");
  v->Edit2Change();
  EXPECT_EQ(OnderwaterbetonZijde[1], 2);
  v->BitBtn1->click();
  // The left surface (0) is not the floor's bottom: the warning comes first.
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(1426) + " (" + F(0) + ") " + Tekst(1425), Tekst(1428)}));
  // Phase 3 lost its mark although phase 1 kept the window open.
  EXPECT_EQ(OnderwaterbetonZijde[3], 0);
  v->Edit1->setText("0");
  v->Edit1Change();
  v->Edit2->setText("0");
  v->Edit2Change();
  v->BitBtn1->click();
  EXPECT_EQ(OnderwaterbetonZijde[1], 0);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoOnderwaterbeton1).isNull());

  // Cancel with Yes gives every phase back.
  OnderwaterbetonZijde[2] = 1;
  OnderwaterbetonBovenkant[2] = 2;
  OnderwaterbetonOnderkant[2] = 5;
  const auto zijde = OnderwaterbetonZijde;
  const auto boven = OnderwaterbetonBovenkant;
  auto* w = Openen(OpenenVenster<TVelstoOnderwaterbeton1>);
  w->TabSet1->TabIndex(1);
  w->RadioButton1->click();
  w->Edit1->setText("1");
  w->Edit1Change();
  // Side 1 became 2 before OK, so there is a change for Cancel to undo.
  EXPECT_EQ(OnderwaterbetonZijde[2], 2);
  rec.antwoorden = {Resultaat::Ja};
  w->BitBtn2->click();
  EXPECT_EQ(OnderwaterbetonZijde, zijde);
  EXPECT_EQ(OnderwaterbetonBovenkant, boven);
}

TEST_F(WallLoadWindows, OpeningWithoutEditingLeavesTheProjectUnchanged) {
  // Each window in turn, every phase shown, then OK.
  std::vector<std::function<void()>> openenEnOK;
  for (TVensterNaam naam : Vensters)
    openenEnOK.push_back([this, naam] {
      QWidget* w = OpenenVenster(naam);
      // The ASSERT macros return from the enclosing function, so here they end only this lambda,
      // which must return void.
      ASSERT_NE(w, nullptr) << naam;
      auto* tabs = w->findChild<TTabSet*>("TabSet1");
      static_cast<TInvoerVenster*>(w)->Geactiveerd = true;
      // Every phase is shown because a tab change can write the phase being left back to the
      // record; a value reread from its rounded text would then differ.
      for (int t = 0; t < tabs->Aantal(); ++t) tabs->TabIndex(t);
      tabs->TabIndex(0);
      w->findChild<QPushButton*>("BitBtn1")->click();
      ASSERT_TRUE(rec.meldingen.empty()) << naam << ": " << rec.meldingen[0].tekst;
      ASSERT_TRUE(Formvariabele(naam).isNull()) << naam;
    });
  NalopenVoorbeelden(
      [] {
        // Values that no shown format holds exactly, below the wall top.
        const double top = Rekenopties.NiveausTovNAP ? Wand.BovenkantWandNAP : 0, richting = Rekenopties.NiveausTovNAP ? -1 : 1;
        HorizontaleKrachten.Aantal[1] = 2;
        HorizontaleKrachten.Plaats[1][1] = top + richting * 1.23456789;
        HorizontaleKrachten.Grootte[1][1] = 12.345678;
        HorizontaleKrachten.Plaats[1][2] = top + richting * 2.0000001;
        // So small a size would be lost if the window read back a rounded text.
        HorizontaleKrachten.Grootte[1][2] = -0.0004;
        Momenten.Aantal[1] = 1;
        Momenten.Plaats[1][1] = top + richting * 0.000555;
        Momenten.Grootte[1][1] = 7.77777;
        WillekeurigeBelastingWand.Aantal[1] = 3;
        for (int i = 1; i <= 3; ++i) {
          // Multiples of i keep the three points in the order that OK demands in either mode.
          WillekeurigeBelastingWand.Coordinaat[1][i] = top + richting * (i * 1.11111);
          WillekeurigeBelastingWand.Grootte[1][i] = i * 3.33333;
        }
        OnderwaterbetonZijde[1] = 1;
        OnderwaterbetonBovenkant[1] = top + richting * 1.0000004;
        // The right surface is set to exactly the floor's bottom, because a difference would give
        // a warning and the window must close without one.
        OnderwaterbetonOnderkant[1] = Peilen.MaaiveldRechts[1] = top + richting * 2.2222222;
      },
      openenEnOK);
}

// Text typed into an editor key by key, as the user types it.
void Typen(QLineEdit* e, const QString& tekst) {
  // With the old text selected, the first key replaces it instead of adding to it.
  e->selectAll();
  // Anything but a digit or a minus is sent as the period key, so the text may hold only digits,
  // '-' and '.'. "-40" becomes the keys minus, 4 and 0.
  for (QChar ch : tekst)
    Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : (ch == '-' ? Qt::Key_Minus : Qt::Key_Period), Qt::NoModifier,
          QString(ch));
}

TEST_F(WallLoadWindows, TypingGivesTheSameFileAsTheData) {
  // In the window: a force and an arbitrary load typed into phase 2, a
  // floor typed into phase 1.
  AantalBouwfasen = 3;
  auto* k = Openen(Wandlast<TVelstoHorKracht1>);
  k->TabSet1->TabIndex(1);
  // One click takes the count from 0 to 1, which creates the row typed into below.
  k->SpinButton1Up->click();
  for (auto [c, tekst] : {std::pair{1, "1.25"}, std::pair{2, "-40"}}) {
    k->StringGrid1->ZettenHuidigeCel(c, 2);
    // The grid's own calls take the column first, Qt's item takes the row first.
    k->StringGrid1->editItem(k->StringGrid1->item(2, c));
    Typen(k->StringGrid1->Editor(), tekst);
  }
  k->BitBtn1->click();
  auto* w = Openen(Wandlast<TVelstoWilkBelasting1>);
  w->TabSet1->TabIndex(1);
  // No count is entered here, as the window already offers two points.
  const char* teksten[2][2] = {{"0", "5"}, {"6.5", "-2"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      w->StringGrid1->ZettenHuidigeCel(c, r + 2);
      w->StringGrid1->editItem(w->StringGrid1->item(r + 2, c));
      Typen(w->StringGrid1->Editor(), teksten[r][c - 1]);
    }
  w->BitBtn1->click();
  auto* o = Openen(OpenenVenster<TVelstoOnderwaterbeton1>);
  // The side is chosen before the levels, since a level typed on an unmarked floor marks it as
  // side 2.
  o->RadioButton2->click();
  Typen(o->Edit1, "2");
  Typen(o->Edit2, "3.5");
  // Matches the typed bottom of 3.5, so OK gives no surface warning.
  Peilen.MaaiveldRechts[1] = 3.5;
  o->BitBtn1->click();
  ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
  // The text must be taken before the reset below clears the typed data.
  const std::string getypt = ProjectbestandTekst();

  // The same data set straight into a new project.
  InitialiserenInvoer();
  // Everything SetUp or the typing half changed that matters to the file is set again, as the
  // reset has undone it.
  AantalBouwfasen = 3;
  Rekenopties.KlassiekeCoefficienten = false;
  Peilen.MaaiveldRechts[1] = 3.5;
  HorizontaleKrachten.Aantal[2] = 1;
  HorizontaleKrachten.Plaats[2][1] = 1.25;
  HorizontaleKrachten.Grootte[2][1] = -40;
  WillekeurigeBelastingWand.Aantal[2] = 2;
  // The first point's level is not set: it was typed as 0, which is what the new project must
  // already hold.
  WillekeurigeBelastingWand.Grootte[2][1] = 5;
  WillekeurigeBelastingWand.Coordinaat[2][2] = 6.5;
  WillekeurigeBelastingWand.Grootte[2][2] = -2;
  OnderwaterbetonZijde[1] = 1;
  OnderwaterbetonBovenkant[1] = 2;
  OnderwaterbetonOnderkant[1] = 3.5;
  const std::string gezet = ProjectbestandTekst();
  EXPECT_EQ(getypt, gezet) << Verschil(gezet, getypt);
}

TEST_F(WallLoadWindows, AccessibleAndRendered) {
  // The example comes first so that the values below are laid over it.
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  HorizontaleKrachten.Aantal[1] = 2;
  HorizontaleKrachten.Plaats[1][1] = 1.5;
  HorizontaleKrachten.Grootte[1][1] = 10;
  HorizontaleKrachten.Plaats[1][2] = 4;
  HorizontaleKrachten.Grootte[1][2] = -5;
  Momenten.Aantal[1] = 1;
  Momenten.Plaats[1][1] = 2;
  Momenten.Grootte[1][1] = 25;
  WillekeurigeBelastingWand.Aantal[1] = 3;
  WillekeurigeBelastingWand.Coordinaat[1][2] = 2;
  WillekeurigeBelastingWand.Coordinaat[1][3] = 6;
  WillekeurigeBelastingWand.Grootte[1][2] = 8;
  OnderwaterbetonZijde[1] = 1;
  OnderwaterbetonBovenkant[1] = 6;
  OnderwaterbetonOnderkant[1] = 7;
  // The windows stay open together, because the titles are read after the loop; TearDown deletes
  // them.
  for (int i = 0; i < 4; ++i) {
    QWidget* v = OpenenVenster(Vensters[i]);
    ASSERT_NE(v, nullptr);
    // Compared with an empty list rather than by count, so a failure prints the controls that have
    // no name.
    EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{}) << Vensters[i];
    v->resize(600, 520);
    EXPECT_TRUE(testbeeld::Getekend(v)) << Vensters[i];
  }
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoMomenten1)->windowTitle(), "Moment loads");
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoOnderwaterbeton1)->windowTitle(), "Under water concrete floor");
}

}  // namespace
}  // namespace ormitra::test
