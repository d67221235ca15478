// The wall properties window, driven offscreen by object name with the user
// replaced by the recorder.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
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
using Venster = TVelstoDamwandEigenschappen1;

// Looks the text up in the language chosen by SetUp, so expected messages have to be built inside
// a test body, after TaalKeuze has run.
std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

// Both events go through sendEvent, which returns only after the widget has handled them. A test
// can therefore check the data on the next line without running an event loop, and the widget
// needs no keyboard focus.
void Toets(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {}) {
  QKeyEvent in(QEvent::KeyPress, key, mod, tekst);
  QApplication::sendEvent(w, &in);
  QKeyEvent uit(QEvent::KeyRelease, key, mod, tekst);
  QApplication::sendEvent(w, &uit);
}

// Only digits get their own key code; every other character is sent as Key_A with the real
// character in the event's text. "2.5" becomes Key_2 "2", Key_A "." and Key_5 "5", so a receiver
// has to go by the text and not by the key code.
void TypenIn(QWidget* w, const QString& tekst) {
  for (QChar ch : tekst) Toets(w, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
}

// Types Tekst into the editor of cell (c, r) of g, key by key.
void Typen(TStringGrid* g, int c, int r, const QString& tekst) {
  // Cells are addressed as column, row, while item() takes row, column. In StringGrid1,
  // StringGrid3 and StringGrid4 section 1 stands in row 2 and section 2 in row 3. No Return is
  // sent, so the editor is still open when this returns and whatever the test does next has to
  // cope with that. A failed ASSERT leaves only this helper; the calling test goes on.
  g->ZettenHuidigeCel(c, r);
  g->editItem(g->item(r, c));
  QLineEdit* e = g->Editor();
  ASSERT_NE(e, nullptr) << c << "," << r;
  e->selectAll();
  Toets(e, Qt::Key_Delete);
  TypenIn(e, tekst);
}

// The lines of one section of a project file, "&Name" to "&End".
std::string Sectie(const std::string& bestand, const std::string& naam) {
  // The name has to be followed directly by CR LF, so a longer name that merely starts the same is
  // not taken. The result begins with the heading and stops before "&End"; a heading that is not
  // found gives an empty string, which callers must rule out before comparing two results.
  const auto begin = bestand.find(naam + "\r\n");
  if (begin == std::string::npos) return {};
  return bestand.substr(begin, bestand.find("&End", begin) - begin);
}

// Fixture for tests that work on global records such as Wand and Rekenopties. The window under
// test is reached through Formvariabele, and its questions and messages end up in rec, where a
// test reads them or puts its answers ready beforehand.
class SheetPileWindow : public ::testing::Test {
 protected:
  // The order matters: the application has to exist before any widget, and TaalNummer has to be
  // set before TaalKeuze uses it. The working directory moves to a temporary one, so relative file
  // names stay out of the source tree. Number format and decimal sign are fixed because the tests
  // compare literal texts such as "0.001".
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    vorigeMap = QDir::currentPath();
    QDir::setCurrent(map.path());
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    Schermweergave.HDPI_Aware = true;
    Schermweergave.CurrentScaleFactor = 96;
  }
  // Runs after a failed ASSERT too, when a window may still be open; deleting a null pointer does
  // nothing, so a closed window needs no test. The opener is taken out because a test may have
  // registered a lambda that refers to its own local variables. Leaving the temporary directory
  // comes before its removal, which follows when the member map is destroyed.
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoDamwandEigenschappen1).data();
    delete Formvariabele(Vensternaam::VelstoSetups).data();
    RegistrerenOpener(Vensternaam::VelstoSetups, nullptr);
    QDir::setCurrent(vorigeMap);
  }
  // FormActivate is called directly, so the fields are filled without waiting for the window
  // system to activate an offscreen window.
  Venster* Openen() {
    Venster* v = OpenenVenster<TVelstoDamwandEigenschappen1>();
    v->FormActivate();
    return v;
  }
  // Gives the texts alone, in order of appearance. Comparing the whole vector with an expected one
  // also checks that no second message came up.
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  // True as long as the global form variable still refers to a window; the tests use it to see
  // whether OK or Cancel closed it.
  bool Open() const { return !Formvariabele(Vensternaam::VelstoDamwandEigenschappen1).isNull(); }
  // The simple example with sections of 5, 1 and 0 m.
  Venster* OpenenMetDrieSecties() {
    // The example comes first because it fills Wand; the section arrays are used from index 1. The
    // lengths add up to 6 m, the total the tests below start from.
    VoorbeeldEenvoudig();
    Wand.AantalSecties = 3;
    Wand.DamwandEig.LengteSectie[1] = 5;
    Wand.DamwandEig.LengteSectie[2] = 1;
    Wand.DamwandEig.LengteSectie[3] = 0;
    return Openen();
  }

  QTemporaryDir map;
  QString vorigeMap;
  // Declared before blok, which holds a reference to it: members are destroyed in reverse order,
  // so the recorder outlives the block that uses it.
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

// Filling the fields and reading them back on OK must be a round trip without loss, also for
// values that the display rounds. NagaanIdentiteit gets the open-and-OK step as a callback.
TEST_F(SheetPileWindow, OpenAndOKLeaveEveryExampleUnchangedInEveryFormat) {
  struct Geval {
    std::string naam;
    std::function<void()> vullen;
  };
  // Every built-in example, then projects made for what no example holds.
  std::vector<Geval> gevallen;
  for (const TVoorbeeld& v : Voorbeelden)
    gevallen.push_back({std::string(v.Bestandsnaam), [&v] {
                          // An ASSERT inside this lambda ends only the lambda; the failure is
                          // recorded, but the loop below carries on with the case.
                          bool fout = false;
                          v.Maken(fout);
                          ASSERT_FALSE(fout);
                        }});
  const Geval eigen[] = {
      // A series with no extra length, a section the Eurocode page shows
      // and values that no shown format holds.
      {"series, eurocode",
       [] {
         VoorbeeldEenvoudig();
         Rekenopties.KlassiekeCoefficienten = false;
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = 10.123456;
         Wand.DeltaLengteWand = 0.3333333;
         Wand.AantalLengten = 0;
         Wand.AantalSecties = 2;
         Wand.SectieOmschrijving[2] = "tube";
         Wand.DamwandEig.Traagheidsmoment[2] = 1.23456789e-4;
         Wand.DamwandEig.WeerstandsmomentElastisch[2] = 9.87654e-4;
         Wand.DamwandEig.WeerstandsmomentPlastisch[2] = 1.0000001e-3;
         Wand.DamwandEig.Vloeispanning[2] = 355.5555;
         Wand.DamwandEig.LengteSectie[2] = 3.33333;
         Wand.DamwandEig.BreedteSectie[2] = 0.777777;
         Wand.DamwandEig.Slotfactor[2] = 0.123456;
         Wand.DamwandEig.ProfielVorm[2] = 0;
       }},
      {"diaphragm series",
       [] {
         VoorbeeldDiepwand();
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = 21.7;
         Wand.DeltaLengteWand = 0.25;
         Wand.AantalLengten = 0;
         Wand.DiepwandEig.fcm[1] = 2.5648;
         Wand.DiepwandEig.KruipCoefficient[1] = 1.2345;
         Wand.DiepwandEig.LangeduurTreksterkte = 0.66666;
         Wand.GatenWapeningDrukzone = false;
       }},
  };
  gevallen.insert(gevallen.end(), std::begin(eigen), std::end(eigen));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The cases share the global records, so each starts again from InitialiserenInvoer. Without
    // it the series and coefficient choice set by one case would carry over into the next.
    InitialiserenInvoer();
    g.vullen();
    NagaanIdentiteit({[this] {
      Venster* v = Openen();
      v->BitBtn1->click();
      // The streamed part is evaluated only when the assertion fails, so meldingen[0] is never
      // read from an empty list. The same pattern returns in later tests.
      ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
      EXPECT_FALSE(Open());
    }});
  }
}

// The stored 5.551e-4 shows as 0.001 in fixed notation. Reading that text back on OK would nearly
// double the moment of inertia, so an untouched cell has to leave the stored number alone; the
// exact comparison proves it.
TEST_F(SheetPileWindow, FixedNotationShowsRoundedAndStoresUnchanged) {
  VoorbeeldEenvoudig();
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  Venster* v = Openen();
  EXPECT_EQ(QString::fromStdString(v->StringGrid1->Cells(2, 2)).trimmed(), "0.001");
  v->BitBtn1->click();
  EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[1], 5.551e-4);
}

TEST_F(SheetPileWindow, TypedWallGivesTheSameSectionAsTheExample) {
  VoorbeeldEenvoudig();
  // Taken before the wall is cleared. The check for empty guards the comparison at the end: had
  // the heading not been found, two empty strings would count as equal.
  const std::string verwacht = Sectie(ProjectbestandTekst(), "&VelstoProperties");
  ASSERT_FALSE(verwacht.empty());
  // The example's settings with the wall's data gone, as a new problem has it;
  // the Eurocode page is on while typing so that Wpl and the class data can
  // be entered.
  const TDamwandEig voorbeeld = Wand.DamwandEig;
  Wand.DamwandEig = TDamwandEig{};
  Wand.DamwandEig.Slotfactor.Vullen(1);
  Wand.SectieOmschrijving[1].clear();
  Wand.LengteWand = 0;
  Wand.EModulusWand = 0;
  Rekenopties.KlassiekeCoefficienten = false;

  Venster* v = Openen();
  v->Edit1->setText("210000000");
  const struct {
    TStringGrid* g;
    int c;
    const char* tekst;
  } cellen[] = {{v->StringGrid1, 1, "Arcelor AZ 26"}, {v->StringGrid1, 2, "5.551E-4"}, {v->StringGrid1, 3, "2.6e-3"}, {v->StringGrid1, 4, "3.059e-3"}, {v->StringGrid1, 5, "355"}, {v->StringGrid1, 6, "22"}, {v->StringGrid1, 7, "1"}, {v->StringGrid3, 2, "0.0198"}, {v->StringGrid3, 3, "12.2"}, {v->StringGrid3, 4, "13"}, {v->StringGrid3, 5, "0.347"}, {v->StringGrid3, 6, "0.427"}};
  // Each text goes into row 2, that of section 1. The exponents are typed with both "E" and "e",
  // so both notations have to be read as numbers.
  for (const auto& c : cellen) Typen(c.g, c.c, 2, c.tekst);
  v->BitBtn1->click();
  ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
  EXPECT_EQ(Wand.DamwandEig.ProfielVorm[1], voorbeeld.ProfielVorm[1]);
  // The Eurocode setting served only for typing. It goes back before the project text is made
  // again, so that a difference in the section can come only from the typed wall data.
  Rekenopties.KlassiekeCoefficienten = true;
  EXPECT_EQ(Sectie(ProjectbestandTekst(), "&VelstoProperties"), verwacht);
  EXPECT_TRUE(Wand.DamwandEig.KlasseGegevensCompleet[1]);
}

// Each case starts from a valid wall of two sections, spoils one thing and presses OK. Expected
// are exactly one message, a window that stays open, and the page that holds the refused cell in
// front.
TEST_F(SheetPileWindow, OKReportsTheFirstErrorOnItsPage) {
  struct Geval {
    const char* naam;
    std::function<void(Venster*)> wijzigen;
    std::string tekst;
    int pagina;  // -1: the message turns no page
  };
  // The section numbers as they appear in the messages: a change in row 2 is reported for section
  // 1, one in row 3 for section 2.
  const std::string n1 = "1", n2 = "2";
  // A case is refused for its value alone or for its relation to another. The plastic modulus 1e-3
  // is a valid number in itself, but lies below the elastic modulus of 2.6e-3 in the example.
  const Geval gevallen[] = {
      {"E", [](Venster* v) { v->Edit1->setText("0"); }, Tekst(1209), -1},
      {"I of 2", [](Venster* v) { Typen(v->StringGrid1, 2, 3, "0"); }, Tekst(1210) + n2 + Tekst(1211), 0},
      // A description the project file would read back as another: the
      // frame's "&End", the heading of the rows after the table.
      {"description &End", [](Venster* v) { Typen(v->StringGrid1, 1, 3, " &End"); },
       TekstMet(6397, {"description of section 2", "&End"}), 0},
      {"description heading", [](Venster* v) { Typen(v->StringGrid1, 1, 2, "OtherWallProperties"); },
       TekstMet(6398, {"description of section 1", "OtherWallProperties"}), 0},
      {"Wel", [](Venster* v) { Typen(v->StringGrid1, 3, 2, "-1"); }, Tekst(1212) + n1 + Tekst(1211), 0},
      {"Wpl < Wel", [](Venster* v) { Typen(v->StringGrid1, 4, 2, "1e-3"); }, Tekst(1801) + n1, 0},
      {"fy", [](Venster* v) { Typen(v->StringGrid1, 5, 2, "0"); }, Tekst(1213) + n1 + Tekst(1211), 0},
      {"L", [](Venster* v) { Typen(v->StringGrid1, 6, 2, "0"); }, Tekst(1214) + n1 + Tekst(1211), 0},
      {"B > 1", [](Venster* v) { Typen(v->StringGrid1, 7, 2, "1.5"); }, Tekst(1215) + n1 + Tekst(1216), 0},
      {"k = 0", [](Venster* v) { Typen(v->StringGrid1, 8, 2, "0"); }, Tekst(1794) + n1 + Tekst(1796), 0},
      {"k > 1", [](Venster* v) { Typen(v->StringGrid1, 8, 2, "1.1"); }, Tekst(1794) + n1 + Tekst(1795), 0},
      {"tw", [](Venster* v) { Typen(v->StringGrid3, 3, 2, "0"); }, Tekst(1811) + n1 + Tekst(1796), 1},
      {"type", [](Venster* v) { Typen(v->StringGrid3, 7, 2, "X"); }, Tekst(1819) + n1, 1},
      {"series start",
       [](Venster* v) {
         // The series has to be chosen for its start to be checked; with a single length the 0 in
         // this field would not be the value that OK judges.
         v->RadioGroup1Item1->setChecked(true);
         v->Edit14->setText("0");
       },
       Tekst(1219), -1},
      {"series step",
       [](Venster* v) {
         v->RadioGroup1Item1->setChecked(true);
         // A valid start is filled in as well, so the step of 0 is the only thing left to refuse.
         v->Edit14->setText("10");
         v->Edit6->setText("0");
       },
       Tekst(1221), -1},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    VoorbeeldEenvoudig();
    Rekenopties.KlassiekeCoefficienten = false;
    Wand.AantalSecties = 2;
    Wand.SectieOmschrijving[2] = "AZ 18";
    auto& d = Wand.DamwandEig;
    // Section 2 becomes a copy of section 1 in every numeric property, so that it passes the
    // checks itself and the one message comes from the cell a case changes. Only its length
    // differs, 4 m, which tells the two sections apart afterwards.
    for (auto* a : {&d.Traagheidsmoment, &d.WeerstandsmomentElastisch, &d.WeerstandsmomentPlastisch, &d.Vloeispanning,
                    &d.LengteSectie, &d.BreedteSectie, &d.Slotfactor, &d.Oppervlak, &d.DikteLijf, &d.DikteFlens,
                    &d.BreedteFlens, &d.Hoogte})
      (*a)[2] = (*a)[1];
    d.KlasseGegevensCompleet[2] = true;
    d.ProfielVorm[2] = 2;
    Wand.DamwandEig.LengteSectie[2] = 4;
    Venster* v = Openen();
    // Another page than the one the message turns to.
    v->TabbedNotebook1->setCurrentIndex(g.pagina == 1 ? 0 : 1);
    // A valid change made next to the invalid one. It shows that a refused OK stores nothing at
    // all, not just nothing from the offending cell. The case that types " &End" overwrites this
    // same cell.
    Typen(v->StringGrid1, 1, 3, "changed");
    g.wijzigen(v);
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{g.tekst}) << g.naam;
    ASSERT_TRUE(Open()) << g.naam;
    EXPECT_EQ(v->TabbedNotebook1->currentIndex(), g.pagina >= 0 ? g.pagina : 1) << g.naam;
    if (std::string(g.naam) == "I of 2") {
      // A refused OK leaves the wall as it was before it; the window keeps
      // what was typed.
      EXPECT_EQ(Wand.SectieOmschrijving[2], "AZ 18");
      EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[2], Wand.DamwandEig.Traagheidsmoment[1]);
      EXPECT_EQ(Wand.DamwandEig.LengteSectie[2], 4);
      EXPECT_EQ(v->StringGrid1->Cells(1, 3), "changed");
    }
    // The refused window is still open; it is deleted so the next case gets a new one, filled from
    // its own data.
    delete v;
  }
}

TEST_F(SheetPileWindow, DiaphragmWallChecks) {
  struct Geval {
    const char* naam;
    std::function<void(Venster*)> wijzigen;
    std::string tekst;
  };
  // An empty tekst means that OK accepts the value. Zero is allowed in column 2, while columns 3
  // and 10 refuse it and column 4 refuses a negative amount.
  const Geval gevallen[] = {
      {"no reinforcement", [](Venster* v) { Typen(v->StringGrid4, 2, 2, "0"); }, ""},
      {"cover", [](Venster* v) { Typen(v->StringGrid4, 3, 2, "0"); }, Tekst(1903) + "1" + Tekst(1901)},
      {"reinforcement < 0", [](Venster* v) { Typen(v->StringGrid4, 4, 2, "-1"); }, Tekst(1904) + "1" + Tekst(1905)},
      {"length", [](Venster* v) { Typen(v->StringGrid4, 10, 2, "0"); }, Tekst(1214) + "1" + Tekst(1901)},
      {"gamma", [](Venster* v) { v->Edit15->setText("0.9"); }, Tekst(1910)},
      {"gamma steel", [](Venster* v) { v->Edit12->setText("0.9"); }, Tekst(1911)},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    VoorbeeldDiepwand();
    Venster* v = Openen();
    g.wijzigen(v);
    v->BitBtn1->click();
    // An accepted OK has closed the window already, so this branch must skip the delete at the end
    // of the loop.
    if (g.tekst.empty()) {
      EXPECT_TRUE(Meldingen().empty()) << g.naam;
      EXPECT_FALSE(Open());
      continue;
    }
    EXPECT_EQ(Meldingen(), std::vector<std::string>{g.tekst}) << g.naam;
    delete v;
  }
}

TEST_F(SheetPileWindow, SectionCountSeriesAndWallKind) {
  VoorbeeldEenvoudig();
  Venster* v = Openen();
  // The design heights are the least: a page whose labels wrap at the
  // window's width gets the height it asks, and shows whole.
  const auto heel = [](Venster* w) {
    // Pending layout work has to be done first, or the scroll bar would still have its old range.
    // A maximum of 0 means the contents fit the scroll area without scrolling.
    QApplication::processEvents();
    return w->findChild<QScrollArea*>("Schuifvlak")->verticalScrollBar()->maximum() == 0;
  };
  EXPECT_GE(v->height(), 525);
  EXPECT_TRUE(heel(v));
  // Typing "12": the count is 10, the edit shows it, the grid has 10 rows.
  v->Edit2->clear();
  TypenIn(v->Edit2, "12");
  EXPECT_EQ(Wand.AantalSecties, 10);
  EXPECT_EQ(v->Edit2->text(), "10");
  EXPECT_EQ(v->StringGrid1->RowCount(), 12);
  v->SpinButton1Up->click();
  EXPECT_EQ(Wand.AantalSecties, 10);

  // A plastic modulus typed before a count change is kept.
  Rekenopties.KlassiekeCoefficienten = false;
  // The window was opened with the classical coefficients; a new one is made so that it is built
  // with the changed option.
  delete v;
  Wand.AantalSecties = 1;
  v = Openen();
  // The editor is still open when the count changes, so the modulus must reach Wand before the
  // grid is set up for two sections.
  Typen(v->StringGrid1, 4, 2, "0.005");
  v->SpinButton1Up->click();
  EXPECT_EQ(Wand.AantalSecties, 2);
  EXPECT_EQ(Wand.DamwandEig.WeerstandsmomentPlastisch[1], 0.005);
  v->SpinButton1Down->click();
  EXPECT_EQ(Wand.AantalSecties, 1);

  // Series: start 10, step 0.5.
  v->RadioGroup1Item1->setChecked(true);
  EXPECT_GE(v->height(), 625);
  EXPECT_TRUE(heel(v));
  // The total shown is start + number * step: 10 + 4 * 0.5 = 12. A number of 0 still shows one
  // step, 10.5, though 0 is what gets stored. A number of 25 counts as 20, giving 10 + 20 * 0.5 =
  // 20, and 20 is stored while the edit goes on showing the typed 25.
  const struct {
    const char* aantal;
    double totaal;
    int opgeslagen;
  } reeksen[] = {{"4", 12, 4}, {"0", 10.5, 0}, {"25", 20, 20}};
  for (const auto& r : reeksen) {
    v->Edit14->clear();
    TypenIn(v->Edit14, "10");
    v->Edit6->clear();
    TypenIn(v->Edit6, "0.5");
    v->Edit13->clear();
    TypenIn(v->Edit13, r.aantal);
    EXPECT_EQ(v->Label18->text().toStdString(), Tekst(1154) + FormaterenGetal(r.totaal, 9, 9, 3) + " " + Tekst(2316))
        << r.aantal;
    EXPECT_EQ(v->Edit13->text(), r.aantal);
    bool fout = false;
    std::string tekst;
    // Reads the fields into Wand without closing the window, so one window serves all three
    // series. LengteWand takes the start of the series, 10, and not its longest length.
    v->ToekennenWaarden(fout, tekst, true);
    EXPECT_FALSE(fout) << tekst;
    EXPECT_EQ(Wand.AantalLengten, r.opgeslagen);
    EXPECT_EQ(Wand.LengteWand, 10);
  }

  // A diaphragm wall's series, start 20, step 1, 2 steps: the line under the
  // section grid follows what is typed, as the series line does (22 m).
  v->CheckBox1->setChecked(true);
  v->Edit11->clear();
  TypenIn(v->Edit11, "20");
  v->Edit9->clear();
  TypenIn(v->Edit9, "1");
  v->Edit10->clear();
  TypenIn(v->Edit10, "2");
  EXPECT_EQ(v->Label20->text().toStdString(), Tekst(1931) + FormaterenGetal(22, 9, 9, 3) + " " + Tekst(2316));
  EXPECT_EQ(v->Label7->text().toStdString(), Tekst(1916) + FormaterenGetal(22, 9, 9, 3) + " " + Tekst(2316));
  v->CheckBox1->setChecked(false);

  // To a diaphragm wall and back: the description of section 1 returns.
  Wand.SectieOmschrijving[1] = "Arcelor AZ 26";
  v->CheckBox1->setChecked(true);
  EXPECT_FALSE(Wand.DamwandGekozen);
  EXPECT_EQ(Wand.SectieOmschrijving[1], Tekst(1971));
  EXPECT_GE(v->height(), 685);
  EXPECT_TRUE(heel(v));
  EXPECT_EQ(v->RadioGroup1->title().toStdString(), Tekst(1932));
  v->CheckBox1->setChecked(false);
  EXPECT_TRUE(Wand.DamwandGekozen);
  EXPECT_EQ(Wand.SectieOmschrijving[1], "Arcelor AZ 26");
  // The series is still chosen after switching back, so the lower bound is again the 625 of the
  // series layout and not the first 525.
  EXPECT_GE(v->height(), 625);
  EXPECT_TRUE(heel(v));
}

// A section length is written to Wand while it is being typed, with the editor still open and
// without OK. Other cells wait for OK, and closing the window shows the difference between the
// two.
TEST_F(SheetPileWindow, SectionLengthUpdatesTotalsAtOnce) {
  Venster* v = OpenenMetDrieSecties();
  Typen(v->StringGrid1, 6, 3, "4");
  const std::string verwacht = Tekst(1154) + FormaterenGetal(9, 9, 9, 3) + " " + Tekst(2316);
  EXPECT_EQ(v->Label5->text().toStdString(), verwacht);
  EXPECT_EQ(v->Label14->text().toStdString(), verwacht);
  EXPECT_EQ(Wand.LengteWand, 9);
  // Closed by its close box: the length typed stays, nothing else is read.
  Typen(v->StringGrid1, 2, 2, "1");
  v->close();
  // Closing only schedules the deletion of the window. No event loop runs here, so the scheduled
  // deletion is carried out by hand before the data are checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Wand.DamwandEig.LengteSectie[2], 4);
  EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[1], 5.551e-4);
}

// The total length follows every change of a section length: typing, then
// Ctrl+Z and the Undo button, Ctrl+Y, and a paste (5 + 1 + 0 = 6 m before,
// 5 + 4 + 0 = 9 m after typing 4, 5 + 4 + 2.5 = 11.5 m after the paste).
TEST_F(SheetPileWindow, TotalLengthFollowsUndoRedoAndPaste) {
  Venster* v = OpenenMetDrieSecties();
  auto totaal = [](double m) { return Tekst(1154) + FormaterenGetal(m, 9, 9, 3) + " " + Tekst(2316); };
  Typen(v->StringGrid1, 6, 3, "4");
  EXPECT_EQ(v->Label14->text().toStdString(), totaal(9));
  // This Ctrl+Z goes to the open cell editor, the later shortcuts to the grid itself. Both ways
  // must undo the cell in the grid's own history and update labels and data together.
  QTest::keyClick(v->StringGrid1->Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v->Label14->text().toStdString(), totaal(6));
  EXPECT_EQ(v->Label5->text().toStdString(), totaal(6));
  EXPECT_EQ(Wand.LengteWand, 6);
  EXPECT_EQ(Wand.DamwandEig.LengteSectie[2], 1);
  QTest::keyClick(v->StringGrid1, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(v->Label14->text().toStdString(), totaal(9));
  v->UndoButton1->click();
  EXPECT_EQ(v->Label14->text().toStdString(), totaal(6));
  v->RedoButton1->click();
  // Redo has put the 4 back, then the paste goes to row 4, section 3, whose length was 0. The
  // clipboard is the recorder's, not that of the system, and the newline at the end must not stop
  // the text from being read as 2.5.
  v->StringGrid1->ZettenHuidigeCel(6, 4);
  rec.klembord = "2.5\n";
  QTest::keyClick(v->StringGrid1, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(v->Label14->text().toStdString(), totaal(11.5));
  EXPECT_EQ(Wand.DamwandEig.LengteSectie[3], 2.5);
  QTest::keyClick(v->StringGrid1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v->Label14->text().toStdString(), totaal(9));
  EXPECT_EQ(Wand.DamwandEig.LengteSectie[3], 0);
}

TEST_F(SheetPileWindow, ConcreteValuesFromTheCompressiveStrength) {
  // The tensile strength carries a factor for the thickness t, 1.6 - t but at least 1. For fck 25
  // a thickness of 0.4 gives 1.2 and one of 0.8 gives 1, hence 2.7048 = 1.2 * 2.254. The same
  // factor appears in the fck 30 row, while 1.2 and 1.0 m both fall under the minimum.
  const struct {
    bool klassiek;
    double fck, t, treksterkte, emodulus;
  } gevallen[] = {
      {true, 25, 0.4, 2.7048, 28500},
      {true, 25, 0.8, 2.254, 28500},
      {false, 30, 0.4, 3.4758, 32836.6},
      {false, 60, 1.2, 4.3547, 39099.87},
      {true, 35, 1.0, 0.7 * 2.8 * 1.4 * 1.0, 31000},
  };
  for (const auto& g : gevallen) {
    // The tolerances follow the table, whose expected values are rounded: 1e-4 for the strength
    // and 0.1 for the much larger modulus.
    EXPECT_NEAR(TreksterkteBeton(g.klassiek, g.fck, g.t), g.treksterkte, 1e-4) << g.fck;
    EXPECT_NEAR(EModulusBeton(g.klassiek, g.fck), g.emodulus, 0.1) << g.fck;
  }
  EXPECT_EQ(MateriaalFactorenBeton(true).BetonTrek, 1.4);
  EXPECT_EQ(MateriaalFactorenBeton(false).BetonDruk, 1.5);

  // In the window: EC2 at fck 30 shows 32837 in the fixed format and keeps
  // the exact value.
  VoorbeeldDiepwand();
  Rekenopties.KlassiekeCoefficienten = false;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  Wand.DiepwandEig.fck[1] = 30;
  Wand.DiepwandEig.Dikte[1] = 0.4;
  Venster* v = Openen();
  // Together the three buttons fill in the modulus, the tensile strength and the material factors
  // that are checked below.
  v->Button1->click();
  v->Button2->click();
  v->Button3->click();
  EXPECT_EQ(QString::fromStdString(v->StringGrid4->Cells(9, 2)).trimmed(), "32837");
  v->BitBtn1->click();
  // 3.8 is (30 + 8) / 10, and the result is about 32836.6. Had OK read the displayed 32837 back,
  // the difference of 0.4 would far exceed the tolerance.
  EXPECT_NEAR(Wand.DiepwandEig.Ec[1], 22000 * std::pow(3.8, 0.3), 1e-9);
  // The field fcm receives the tensile strength: the factor 1.2 comes from the thickness, 1.6 -
  // 0.4, and the result is about 3.476.
  EXPECT_NEAR(Wand.DiepwandEig.fcm[1], 1.2 * 0.3 * std::pow(30, 2.0 / 3.0), 1e-12);
  EXPECT_EQ(Wand.DiepwandEig.GammaMBetonDruk, 1.5);
}

TEST_F(SheetPileWindow, CreepLongTermAndOptionDependencies) {
  VoorbeeldDiepwand();
  Venster* v = Openen();
  // A value outside 0 to 1 is replaced by 1 on either side, in the data and in the field. So -0.2
  // becomes 1 and not the nearer bound 0.
  for (const char* t : {"1.5", "-0.2"}) {
    v->Edit16->setText(t);
    EXPECT_EQ(Wand.DiepwandEig.LangeduurTreksterkte, 1) << t;
    EXPECT_EQ(v->Edit16->text().toStdString(), FormaterenGetal(1, 9, 9, 3));
  }
  // The minus sign is dropped, so -2 is stored as 2. In this grid row 1 already belongs to index
  // 1, unlike the section grids with their two heading rows.
  Typen(v->StringGrid5, 1, 1, "-2");
  EXPECT_EQ(Wand.DiepwandEig.KruipCoefficient[1], 2);
  const bool actief = Wand.DiepwandEig.KruipAktief[1];
  // A click in column 2 switches the row on or off. The earlier state is remembered, so the test
  // does not depend on how the example sets it.
  v->StringGrid5->MouseDown(2, 1);
  EXPECT_NE(Wand.DiepwandEig.KruipAktief[1], actief);

  // Holes lock the compression reinforcement on; clearing unlocks it.
  v->CheckBox2->setChecked(true);
  EXPECT_TRUE(v->CheckBox3->isChecked());
  EXPECT_FALSE(v->CheckBox3->isEnabled());
  v->CheckBox2->setChecked(false);
  EXPECT_TRUE(v->CheckBox3->isEnabled());
  // Unticking the holes frees the other box but leaves it ticked, so the influence of the
  // compression reinforcement stays on.
  EXPECT_TRUE(Wand.MetInvloedDrukwapening);
  EXPECT_FALSE(Wand.GatenWapeningDrukzone);
  // The next activation shows them as they are.
  v->FormActivate();
  EXPECT_FALSE(Wand.GatenWapeningDrukzone);

  // Normal force needs computed coefficients: warning, boxes cleared, the
  // settings window opened once.
  int geopend = 0;
  // Stands in for the real settings window. Storing the widget in the form variable marks that
  // window as open, so the second refusal finds it there and does not call the opener again;
  // without that line the count would reach 2. TearDown deletes the widget.
  RegistrerenOpener(Vensternaam::VelstoSetups, [&geopend](int) -> QWidget* {
    ++geopend;
    auto* w = new QWidget;
    Formvariabele(Vensternaam::VelstoSetups) = w;
    return w;
  });
  Rekenopties.LabdasDoorProgramma = false;
  // Clearing the parent box also clears the two options that depend on it, in the data and not
  // just on the screen.
  v->CheckBox5->setChecked(false);
  EXPECT_FALSE(Wand.EigenGewichtDiepwand);
  EXPECT_FALSE(Wand.ExcentriteitSchuifkrachtenGrond);
  // The second round shows that a refusal leaves the box in a state from which it can be ticked
  // again, with the same warning and the same outcome.
  for (int keer = 0; keer < 2; ++keer) {
    rec.meldingen.clear();
    v->CheckBox5->setChecked(true);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(2247)});
    EXPECT_FALSE(v->CheckBox5->isChecked());
    EXPECT_FALSE(Wand.NormaalkrachtInStijfheid);
    EXPECT_FALSE(v->CheckBox4->isEnabled());
  }
  EXPECT_EQ(geopend, 1);
}

// Ticking "Concrete diaphragm wall" for the first time showed the options
// under "normal force in the stiffness" enabled while that box was clear.
TEST_F(SheetPileWindow, NormalForceOptionsFollowTheirParentWhenTheDiaphragmWallIsFirstTicked) {
  VoorbeeldEenvoudig();
  ASSERT_TRUE(Wand.DamwandGekozen);
  Wand.NormaalkrachtInStijfheid = false;
  Wand.EigenGewichtDiepwand = false;
  Venster* v = Openen();
  v->CheckBox1->setChecked(true);
  EXPECT_FALSE(v->CheckBox5->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{v->CheckBox4, v->CheckBox6, v->Label27, v->Edit17})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // Ticking the parent enables them (coefficients by the program).
  Rekenopties.LabdasDoorProgramma = true;
  v->CheckBox5->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{v->CheckBox4, v->CheckBox6, v->Label27, v->Edit17})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(v->Edit17->isReadOnly());  // until own weight is ticked
  v->CheckBox4->setChecked(true);
  EXPECT_FALSE(v->Edit17->isReadOnly());
}

TEST_F(SheetPileWindow, CancelRestoresEverything) {
  VoorbeeldEenvoudig();
  // The complete project text is the reference, so a change left behind in any field that is saved
  // makes the comparison at the end fail.
  const std::string bestand = ProjectbestandTekst();
  Venster* v = Openen();
  Typen(v->StringGrid1, 6, 2, "30");
  Typen(v->StringGrid1, 1, 2, "other");
  v->RadioGroup1Item1->setChecked(true);
  v->Edit13->clear();
  TypenIn(v->Edit13, "3");
  v->CheckBox1->setChecked(true);
  v->CheckBox2->setChecked(false);
  v->Edit17->setText("25");
  // Answers the next question with No: the window must stay open with everything typed so far. The
  // second Cancel is answered with Yes and only then restores the data.
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
  ASSERT_TRUE(Open());
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_FALSE(Open());
  EXPECT_EQ(ProjectbestandTekst(), bestand);
  // Looked up in the records themselves as well: the sheet pile example had this set and a weight
  // of 24 before the window changed them to false and 25.
  EXPECT_TRUE(Wand.GatenWapeningDrukzone);
  EXPECT_EQ(Wand.SoortelijkGewichtDiepwand, 24);
}

// Cancel asks its question only when the window would throw something away:
// every example opened and cancelled closes at once and unchanged; a typed
// weight, or a box switched, is worth the question.
TEST_F(SheetPileWindow, CancelAsksOnlyAfterAChange) {
  VoorAlleVoorbeelden([this] {
    const std::string bestand = ProjectbestandTekst();
    rec.meldingen.clear();
    Openen()->BitBtn2->click();
    EXPECT_TRUE(Meldingen().empty()) << Wand.LengteWand;
    EXPECT_FALSE(Open());
    EXPECT_EQ(ProjectbestandTekst(), bestand);
  });
  VoorbeeldDiepwand();
  Venster* v = Openen();
  v->Edit17->setText("25");
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
  ASSERT_TRUE(Open());
  // Typed back to what it showed: nothing to lose any more.
  rec.meldingen.clear();
  // The edit keeps the text it was filled with in this property. Putting exactly that text back
  // makes the field count as unchanged, so Cancel closes without a question even though the field
  // was edited in between.
  v->Edit17->setText(v->Edit17->property("ormitraGevuldeTekst").toString());
  v->BitBtn2->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_FALSE(Open());
  v = Openen();
  // click() acts like the user's mouse and also emits clicked, which setChecked() does not.
  v->CheckBox2->click();
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
  EXPECT_FALSE(Open());
}

TEST_F(SheetPileWindow, UndoRedoWritesThroughToTheData) {
  VoorbeeldAFDA();
  Venster* v = Openen();
  Typen(v->StringGrid1, 2, 2, "0.002");
  // Undo writes to Wand straight away, without OK. Delete and the five keys of "0.002" together
  // form one step: a single undo brings back 1.1567e-3 and leaves nothing more to undo.
  v->UndoButton1->click();
  EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[1], 1.1567e-3);
  EXPECT_FALSE(v->UndoButton1->isEnabled());
  v->RedoButton1->click();
  EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[1], 0.002);
  // The deviation of the yield stress: typed in N/mm², stored in kN/m².
  Typen(v->StringGrid2, 2, 2, "0.25");
  v->UndoButton3->click();
  EXPECT_EQ(Wand.DamwandEig.VloeispanningSigma[1], 12000);
  v->RedoButton3->click();
  EXPECT_EQ(Wand.DamwandEig.VloeispanningSigma[1], 250);
  EXPECT_EQ(v->UndoButton3->toolTip().toStdString(), Tekst(1859) + " (cltr-Z)");
  EXPECT_EQ(v->UndoButton4->toolTip(), "Undo (ctrl-Z)");
}

TEST_F(SheetPileWindow, RowDragFromTheLibraryAndWithinTheGrid) {
  VoorbeeldEenvoudig();
  Wand.AantalSecties = 2;
  Venster* v = Openen();
  // A bare grid takes the place of the library window's grid. The window only keeps a pointer to
  // it, so it has to live until the last drop.
  TStringGrid bibliotheek(nullptr, "StringGrid1");
  v->BibliotheekGrid = &bibliotheek;
  v->BibliotheekKwaliteit = [] { return std::string("430"); };
  // The three texts land in columns 1 to 3 of the row dropped on; the quality comes from the
  // callback and goes to column 5.
  v->CelRijTekst = {"Arcelor AZ 48", "1.1567E-03", "4.8E-03"};
  bibliotheek.BeginnenSlepen();
  v->StringGrid1->LoslatenBoven(&bibliotheek, 0, 3);
  EXPECT_EQ(v->StringGrid1->Cells(1, 3), "Arcelor AZ 48");
  EXPECT_EQ(v->StringGrid1->Cells(3, 3), "4.8E-03");
  EXPECT_EQ(v->StringGrid1->Cells(5, 3), "430");
  // After a drop both grids must be back in the manual state. One left in the automatic state
  // would start another drag at the next mouse press.
  EXPECT_EQ(bibliotheek.SleepStand(), TSleepStand::Handmatig);
  EXPECT_EQ(v->StringGrid1->SleepStand(), TSleepStand::Handmatig);
  ASSERT_FALSE(rec.piepen.empty());

  // Within the grid: row 1 onto row 2; a drop elsewhere leaves no grid armed.
  v->StringGrid1->MouseDown(0, 2);
  EXPECT_EQ(v->StringGrid1->SleepStand(), TSleepStand::Automatisch);
  v->StringGrid3->LoslatenBoven(v->StringGrid1, 0, 2);
  EXPECT_EQ(v->StringGrid1->SleepStand(), TSleepStand::Handmatig);
  v->StringGrid1->MouseDown(0, 2);
  v->StringGrid1->LoslatenBoven(v->StringGrid1, 0, 3);
  EXPECT_EQ(v->StringGrid1->Cells(1, 3), "Arcelor AZ 26");
  v->BitBtn1->click();
  // OK reads the copied row as if it had been typed: section 2 now has the moment of inertia of
  // section 1.
  EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[2], 5.551e-4);
}

TEST_F(SheetPileWindow, AccessibleAndRendered) {
  const struct {
    void (*voorbeeld)();
    const char* bestand;
  } gevallen[] = {{VoorbeeldEenvoudig, "venster-damwand.png"},
                  {VoorbeeldDiepwand, "venster-diepwand.png"},
                  {VoorbeeldAFDA, "venster-damwand-probabilistisch.png"}};
  for (const auto& g : gevallen) {
    InitialiserenInvoer();
    g.voorbeeld();
    Venster* v = Openen();
    // Compared with an empty list rather than tested for emptiness, so a failure prints which
    // controls have no name.
    EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{}) << g.bestand;
    EXPECT_TRUE(testbeeld::Getekend(v));
    // The self-weight shows every character of its padded text: the room
    // inside the frame, less the line edit's two-pixel margins, holds it.
    if (!Wand.DamwandGekozen) {
      QLineEdit* e = v->Edit17;
      QStyleOptionFrame opt;
      // initFrom fills only what all style options share; the frame width has to be set
      // separately, or the style would compute the inner rectangle for an edit without a frame.
      opt.initFrom(e);
      opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
      const QRect binnen = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
      EXPECT_GE(binnen.width() - 4, e->fontMetrics().horizontalAdvance(e->text())) << e->text().toStdString();
    }
    delete v;
  }
}

// What an engineer types into the modulus of elasticity, with a point and
// with a comma chosen: the number stored, or a refusal with a beep and a
// message naming the field while the field and the data keep the earlier
// value.
TEST_F(SheetPileWindow, TypedModulusIsStoredOrRefusedWithTheFieldNamed) {
  // The list of texts that are no numbers is extended with this field's own cases. A case without
  // a value must be refused for the given reason. Comma and point are both read as the decimal
  // sign whichever is chosen, so "2,1E8" and "2.1E8" both give 2.1e8. "-0" is refused because 0
  // itself lies outside the range, and the message repeats it as typed.
  std::vector<TGetypteTekst> gevallen = GeenGetallen();
  gevallen.insert(gevallen.end(), {{"2,1E8", 2.1e8, ""},
                                   {"2.1E8", 2.1e8, ""},
                                   {"2,5", 2.5, ""},
                                   {"-0", std::nullopt, "-0 lies outside the valid range 0 < value <= 10000000000"},
                                   {"-5", std::nullopt, "-5 lies outside the valid range 0 < value <= 10000000000"}});
  for (char teken : {'.', ','}) {
    for (const TGetypteTekst& g : gevallen) {
      VoorbeeldEenvoudig();
      // Set before the window opens, so the field is filled with the chosen sign and the text kept
      // in voor has it too.
      FormaatDecimaalTeken = teken;
      const double voorWaarde = Wand.EModulusWand;
      rec.meldingen.clear();
      rec.piepen.clear();
      Venster* v = Openen();
      const QString voor = v->Edit1->text();
      v->Edit1->setFocus();
      v->Edit1->selectAll();
      Toets(v->Edit1, Qt::Key_Delete);
      TypenIn(v->Edit1, QString::fromUtf8(g.tekst));
      // Return ends the entry, and with it the text is judged; a refusal must come here and not
      // first at OK.
      Toets(v->Edit1, Qt::Key_Return);
      const std::string wat = std::string("\"") + g.tekst + "\" with '" + teken + "'";
      if (g.waarde) {
        EXPECT_TRUE(rec.meldingen.empty()) << wat << ": " << rec.meldingen[0].tekst;
      } else {
        // ASSERT and not EXPECT, because the next line reads the first message.
        ASSERT_EQ(rec.meldingen.size(), 1u) << wat;
        const std::string& m = rec.meldingen[0].tekst;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the field's name.
        EXPECT_EQ(m.rfind("Youngs-modulus [kN/m²]: ", 0), 0u) << m;
        EXPECT_NE(m.find(g.reden), std::string::npos) << m;
        EXPECT_FALSE(rec.piepen.empty()) << wat;
        EXPECT_EQ(v->Edit1->text(), voor) << wat;
      }
      // OK must now pass without a message in both outcomes: after a refusal the field holds its
      // earlier valid text again. value_or then expects the earlier modulus for a refused text and
      // the typed number otherwise.
      rec.meldingen.clear();
      v->BitBtn1->click();
      ASSERT_TRUE(rec.meldingen.empty()) << wat << ": " << rec.meldingen[0].tekst;
      EXPECT_EQ(Wand.EModulusWand, g.waarde.value_or(voorWaarde)) << wat;
    }
  }
}

}  // namespace
}  // namespace ormitra::test
