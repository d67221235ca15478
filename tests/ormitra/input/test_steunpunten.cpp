// The windows of the spring supports, rigid supports and full fixities,
// driven offscreen by object name with the user replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QToolButton>
#include <stdexcept>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/model/Melding.h"
#include "platform/Koppeling.h"
#include "ormitra/input/loads/VelstoSteunpunten.h"
#include "ormitra/input/loads/VelstoWandlasten.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::test {
namespace {

// A window's opener as the tests hand it around, by the windows' shared class.
template <class T>
TSteunpuntVenster* Steunpunt(int Fase) {
  // The implicit upcast gives the three support windows one function pointer type, so the tests
  // can loop over their openers and compare them.
  return OpenenVenster<T>(Fase);
}

namespace Resultaat = platform::Resultaat;

// Expected messages are looked up by number, so a test checks which text was shown and does not
// repeat its wording.
std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

// Fixture for windows that work on global problem data. The user and the run services are replaced
// by recorders for the length of a test. Grid rows 0 and 1 hold the column heading, so item k of a
// phase stands in row k + 1, and tab index t shows phase t + 1.
class SupportWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    // Five phases give tab indexes 0 to 4; the copy test relies on 5 being the last valid phase.
    AantalBouwfasen = 5;
    Rekenopties.NiveausTovNAP = false;
    // The rotation stiffness adds a column to the spring grid, so the one test that needs it
    // switches it on itself.
    RotatieStijfheidVerendeSteunpunten = false;
  }
  void TearDown() override {
    // A window that closed during the test has left a null pointer here, and deleting null does
    // nothing. What is still open goes while the recorders exist, since they are members and
    // outlive TearDown.
    for (TVensterNaam n : {Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoStarSteunPt1, Vensternaam::VolledigeInklemming1})
      delete Formvariabele(n).data();
    // The supports are globals, so without this reset the counts and depths of one test would
    // reach the next.
    InitialiserenInvoer();
  }
  // A window as the menu opens it, activated once (so tab changes store).
  TSteunpuntVenster* Openen(TSteunpuntVenster* (*opener)(int)) {
    // Phase argument 0 is what the tests pass throughout; the window then shows phase 1, as the
    // values read back from index 1 confirm.
    TSteunpuntVenster* v = opener(0);
    v->Geactiveerd = true;
    return v;
  }
  // Types Tekst into the editor of cell (c, r), key by key.
  void Typen(TSteunpuntVenster* v, int c, int r, const QString& tekst, std::vector<double>* na = nullptr) {
    // The cell must be current and its editor open before Editor() can return the line edit.
    // ZettenHuidigeCel and Cells take column then row, while Qt's item() takes row then column.
    v->StringGrid1->ZettenHuidigeCel(c, r);
    v->StringGrid1->editItem(v->StringGrid1->item(r, c));
    QLineEdit* e = v->StringGrid1->Editor();
    // A fatal assertion in a helper returns from the helper only; the calling test goes on after
    // it.
    ASSERT_NE(e, nullptr);
    // With the old text selected the first key replaces it: "1" typed over a depth of 4 gives 1,
    // not 41.
    e->selectAll();
    for (QChar ch : tekst) {
      // A digit gets its own key code. Other characters, such as "." and "-", go out as Key_A, and
      // the text argument carries the real character.
      Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
      // Row r holds item r - 1. The value read is a spring support depth, so na has meaning only
      // for the depth column of that window.
      if (na) na->push_back(VerendeSteunpunten.VerendSteunpuntDiepte[v->BouwfaseNr][r - 1]);
    }
  }
  // The texts keep the order in which they were shown, so comparing the whole list also checks
  // their number and that nothing else came up.
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }

  platform::OpnameKoppeling rec;
  // Declared after rec because it refers to it; members are destroyed in reverse order, so the
  // hook is released before its recorder. The same holds for dienstenBlok and diensten.
  platform::HaakBlok blok{rec};
  // The safety store records its site codes instead of writing a file.
  struct Diensten : TRunDiensten {
    std::vector<std::string> codes;
    void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
  } diensten;
  platform::HaakBlok dienstenBlok{diensten};
  // An alias and not a copy, so clearing it in a test empties the recorder's own list.
  std::vector<std::string>& opgeslagen = diensten.codes;
};

TEST_F(SupportWindow, TypingStoresOnEveryKeyAndBeepsOnceForTheLetter) {
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  // The earlier depth 4 differs from the values expected below, so the first recorded 1 shows that
  // the key itself stored it.
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 4;
  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  std::vector<double> na;
  Typen(v, 1, 2, "1a.5", &na);
  // "1", "1a" (the letter removed again), "1.", "1.5".
  EXPECT_EQ(na, (std::vector<double>{1, 1, 1, 1.5}));
  // One beep for four keys: the letter is refused, while the decimal point passes silently.
  EXPECT_EQ(rec.piepen.size(), 1u);
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "1.5");
}

// Every window on the phase-grid base: a depth or position cell typed with a
// text that is no number, then left (Return) or still open when OK is
// clicked. Either way a beep and a message naming the cell, the earlier
// value back in the cell and in the problem, and a refused OK leaves the
// window open. Before the grid knew its number cells, "1e400" stayed in the
// cell and OK stored depth 0.
TEST_F(SupportWindow, TextThatIsNoNumberIsRefusedWhenLeftAndAtOK) {
  // One row per window, with plain function pointers. The lambdas spell out their return types
  // because a pointer to a derived window would not match the pointer type of openen, and cel
  // would otherwise return a copy of the value.
  struct TVenster {
    const char* naam;
    TFaseGridVenster* (*openen)(int);
    double& (*cel)();  // the problem's value behind cell (1, 2): phase 1, item 1
    void (*vullen)();  // two items at 4 and 6 in phase 1
  };
  const TVenster vensters[] = {
      {"spring supports", [](int f) -> TFaseGridVenster* { return OpenenVenster<TVelstoSteunpunten1>(f); },
       []() -> double& { return VerendeSteunpunten.VerendSteunpuntDiepte[1][1]; },
       [] {
         VerendeSteunpunten.AantalVerendeSteunpunten[1] = 2;
         VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 4;
         VerendeSteunpunten.VerendSteunpuntDiepte[1][2] = 6;
         VerendeSteunpunten.VerendSteunpuntStijfheid[1][1] = VerendeSteunpunten.VerendSteunpuntStijfheid[1][2] = 1000;
       }},
      {"fixed supports", [](int f) -> TFaseGridVenster* { return OpenenVenster<TVelstoStarSteunPt1>(f); },
       []() -> double& { return VasteSteunpunten.VastSteunpuntDiepte[1][1]; },
       [] {
         VasteSteunpunten.AantalVasteSteunpunten[1] = 2;
         VasteSteunpunten.VastSteunpuntDiepte[1][1] = 4;
         VasteSteunpunten.VastSteunpuntDiepte[1][2] = 6;
       }},
      {"clampings", [](int f) -> TFaseGridVenster* { return OpenenVenster<TVolledigeInklemming>(f); },
       []() -> double& { return Inklemmingen.InklemmingDiepte[1][1]; },
       [] {
         Inklemmingen.AantalInklemmingen[1] = 2;
         Inklemmingen.InklemmingDiepte[1][1] = 4;
         Inklemmingen.InklemmingDiepte[1][2] = 6;
       }},
      {"horizontal forces", [](int f) -> TFaseGridVenster* { return OpenenVenster<TVelstoHorKracht1>(f); },
       []() -> double& { return HorizontaleKrachten.Plaats[1][1]; },
       [] {
         HorizontaleKrachten.Aantal[1] = 2;
         HorizontaleKrachten.Plaats[1][1] = 4;
         HorizontaleKrachten.Plaats[1][2] = 6;
         HorizontaleKrachten.Grootte[1][1] = HorizontaleKrachten.Grootte[1][2] = 10;
       }},
      {"moments", [](int f) -> TFaseGridVenster* { return OpenenVenster<TVelstoMomenten1>(f); },
       []() -> double& { return Momenten.Plaats[1][1]; },
       [] {
         Momenten.Aantal[1] = 2;
         Momenten.Plaats[1][1] = 4;
         Momenten.Plaats[1][2] = 6;
         Momenten.Grootte[1][1] = Momenten.Grootte[1][2] = 10;
       }},
      {"arbitrary load", [](int f) -> TFaseGridVenster* { return OpenenVenster<TVelstoWilkBelasting1>(f); },
       []() -> double& { return WillekeurigeBelastingWand.Coordinaat[1][1]; },
       [] {
         WillekeurigeBelastingWand.Aantal[1] = 2;
         WillekeurigeBelastingWand.Coordinaat[1][1] = 4;
         WillekeurigeBelastingWand.Coordinaat[1][2] = 6;
         WillekeurigeBelastingWand.Grootte[1][1] = WillekeurigeBelastingWand.Grootte[1][2] = 10;
       }},
  };
  // Each window is tried with each text, once left with Return and once with OK clicked while the
  // editor is open.
  for (const TVenster& venster : vensters) {
    for (const TGetypteTekst& g : GeenGetallen()) {
      for (bool metOK : {false, true}) {
        const std::string wat = std::string(venster.naam) + ", \"" + g.tekst + "\"" + (metOK ? ", OK" : ", left");
        // The reset comes first because it clears the problem; the phase count and the two items
        // must be set again after it and before the window opens.
        InitialiserenInvoer();
        AantalBouwfasen = 5;
        venster.vullen();
        TFaseGridVenster* v = venster.openen(0);
        v->Geactiveerd = true;
        TStringGrid* grid = v->StringGrid1;
        // The shown form of 4 is read from the grid, so the comparison below does not depend on
        // the number format.
        const std::string voor = grid->Cells(1, 2);
        // The heading is spread over rows 0 and 1. Joining them and collapsing the blanks gives
        // the column name with which the message starts.
        const std::string kolom = QString::fromStdString(grid->Cells(1, 0) + " " + grid->Cells(1, 1)).simplified().toStdString();
        rec.meldingen.clear();
        rec.piepen.clear();
        // Typed as the user types: the old text selected and deleted, then
        // key by key (the letters of "abc" are dropped as they come).
        grid->ZettenHuidigeCel(1, 2);
        grid->editItem(grid->item(2, 1));
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr) << wat;
        e->selectAll();
        // The old text is deleted as a step of its own, so a text whose characters are all dropped
        // leaves an empty editor and not the old number.
        Toets(e, Qt::Key_Delete);
        for (QChar ch : QString::fromUtf8(g.tekst)) Toets(e, Qt::Key_A, Qt::NoModifier, QString(ch));
        // Letters dropped during typing have already beeped. Cleared here, a beep found below
        // belongs to the refusal itself.
        rec.piepen.clear();
        if (metOK) {
          v->BitBtn1->click();
        } else {
          Toets(e, Qt::Key_Return);
          // Leaving the cell may post events; they are delivered before the checks read the
          // messages and the cell.
          QCoreApplication::processEvents();
        }
        ASSERT_EQ(Meldingen().size(), 1u) << wat;
        // rfind from position 0 that yields 0 means "starts with". The message counts items and
        // not grid rows, so cell (1, 2) is called row 1, column 1.
        EXPECT_EQ(Meldingen()[0].rfind(kolom + ", row 1, column 1: ", 0), 0u) << wat << ": " << Meldingen()[0];
        EXPECT_NE(Meldingen()[0].find(g.reden), std::string::npos) << wat << ": " << Meldingen()[0];
        EXPECT_FALSE(rec.piepen.empty()) << wat;
        EXPECT_EQ(grid->Cells(1, 2), voor) << wat;
        EXPECT_EQ(venster.cel(), 4) << wat;
        // The next OK takes the earlier value.
        rec.meldingen.clear();
        // The window may be destroyed by an accepted OK. The QPointer then turns null and the
        // delete below does nothing; if the window is still there, that delete removes it before
        // the next round.
        const QPointer<QWidget> open(v);
        v->BitBtn1->click();
        // The streamed Meldingen()[0] is evaluated only when the expectation fails, which is when
        // the list has an element to index.
        EXPECT_TRUE(Meldingen().empty()) << wat << ": " << Meldingen()[0];
        EXPECT_EQ(venster.cel(), 4) << wat;
        delete open.data();
      }
    }
  }
}

// An inserted row of the fixed supports starts empty: OK refuses it, naming
// the cell, where it stored depth 0 before; a number typed there is taken.
TEST_F(SupportWindow, AnEmptyInsertedRowRefusesOK) {
  VasteSteunpunten.AantalVasteSteunpunten[1] = 2;
  VasteSteunpunten.VastSteunpuntDiepte[1][1] = 4;
  VasteSteunpunten.VastSteunpuntDiepte[1][2] = 6;
  auto* v = Openen(Steunpunt<TVelstoStarSteunPt1>);
  v->StringGrid1->ZettenHuidigeCel(1, 3);
  // Ctrl+Insert on row 3 puts the new row at item 2 and moves the support at 6 to item 3.
  Toets(v->StringGrid1, Qt::Key_Insert, Qt::ControlModifier);
  ASSERT_EQ(v->StringGrid1->Cells(1, 3), "");
  rec.meldingen.clear();
  rec.piepen.clear();
  v->BitBtn1->click();
  ASSERT_EQ(Meldingen().size(), 1u);
  // Grid row 3 is item 2, hence "row 2" in the message.
  EXPECT_NE(Meldingen()[0].find(", row 2, column 1: a number is expected"), std::string::npos) << Meldingen()[0];
  EXPECT_FALSE(rec.piepen.empty());
  // The current row is still that of the refused cell, so the user can type the number there at
  // once.
  EXPECT_EQ(v->StringGrid1->Row(), 3);
  EXPECT_NE(Formvariabele(Vensternaam::VelstoStarSteunPt1).data(), nullptr);
  rec.meldingen.clear();
  Typen(v, 1, 3, "5");
  v->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty()) << Meldingen()[0];
  // The refused OK has not lost the insertion: with 5 typed in the gap the depths run 4, 5, 6.
  EXPECT_EQ(VasteSteunpunten.AantalVasteSteunpunten[1], 3);
  EXPECT_EQ(VasteSteunpunten.VastSteunpuntDiepte[1][1], 4);
  EXPECT_EQ(VasteSteunpunten.VastSteunpuntDiepte[1][2], 5);
  EXPECT_EQ(VasteSteunpunten.VastSteunpuntDiepte[1][3], 6);
}

TEST_F(SupportWindow, OKShowsTheFirstErrorWithTheWindowsTexts) {
  // One round of OK on support 2. With nap set, diepte is a level relative to NAP and bovenkant
  // the top of the wall; without it, diepte is a depth.
  struct Geval {
    bool nap;
    double bovenkant, diepte, stijfheid;
    std::string fout;    // empty: OK closes
    double stijfheidNa;  // support 2's stiffness after OK
  };
  const std::string diepte2 = Tekst(1399) + "2" + Tekst(1400);
  // In the first case depth -0.5 and stiffness -10 are both wrong, and only the depth is reported.
  // In the second, level 2 lies above the wall top at 1.5, and that limit is added to the text.
  // The last two show the bounds that still pass: stiffness 0, and a level equal to the top.
  // stijfheidNa counts only for an accepted case; a refused one must keep 7.
  const Geval gevallen[] = {
      // The depth fails first; nothing refused stays in the problem.
      {false, 0, -0.5, -10, diepte2, 7},
      {true, 1.5, 2, 5, diepte2 + ":  >" + FormaterenGetal(1.5, 9, 9, 3), 7},
      {false, 0, 3, -1, Tekst(1401) + "2" + Tekst(599), -1},
      {false, 0, 3, 0, "", 0},
      {true, 1.5, 1.5, 0, "", 0},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    Rekenopties.NiveausTovNAP = g.nap;
    Wand.BovenkantWandNAP = g.bovenkant;
    VerendeSteunpunten.AantalVerendeSteunpunten[1] = 2;
    // Support 1 must pass in both modes, so that the message can only concern support 2. Under NAP
    // it lies at level 0, below the top at 1.5.
    VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = g.nap ? 0 : 1;
    VerendeSteunpunten.VerendSteunpuntDiepte[1][2] = 1;
    VerendeSteunpunten.VerendSteunpuntStijfheid[1][1] = 1000;
    VerendeSteunpunten.VerendSteunpuntStijfheid[1][2] = 7;
    auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
    // Row 3 is support 2. The cells are written directly, without the editor, so the checks of OK
    // are tested and not those of typing.
    v->StringGrid1->Cells(1, 3, FormaterenGetal(g.diepte, 9, 9, 3));
    v->StringGrid1->Cells(2, 3, std::to_string(g.stijfheid));
    v->BitBtn1->click();
    if (g.fout.empty()) {
      EXPECT_TRUE(Meldingen().empty()) << g.diepte;
      // An accepted OK has destroyed the window by the time click() returns, so v may not be used
      // after it.
      EXPECT_TRUE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.fout});
      ASSERT_FALSE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());
      // A refused window stays open and is removed here, so the next case opens a fresh one on its
      // own values.
      delete v;
    }
    // A refused OK leaves the problem as it was before it.
    EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][2], g.fout.empty() ? g.diepte : 1);
    EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntStijfheid[1][2], g.fout.empty() ? g.stijfheidNa : 7);
  }
}

TEST_F(SupportWindow, CancelWithYesRestoresEveryPhaseWithNoTheChangesStay) {
  // Switched on before the window opens, so the grid has four columns and column 3 can take the
  // rotation stiffness.
  RotatieStijfheidVerendeSteunpunten = true;
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 2;
  VerendeSteunpunten.VerendSteunpuntStijfheid[1][1] = 500;
  VerendeSteunpunten.VerendSteunpuntRotatieStijfheid[1][1] = 30;
  VerendeSteunpunten.AantalVerendeSteunpunten[3] = 0;
  // Copies of all phases, taken before the window opens, so the last checks also cover phases that
  // were not touched.
  const auto aantal = VerendeSteunpunten.AantalVerendeSteunpunten;
  const auto diepte = VerendeSteunpunten.VerendSteunpuntDiepte, stijf = VerendeSteunpunten.VerendSteunpuntStijfheid, rot = VerendeSteunpunten.VerendSteunpuntRotatieStijfheid;

  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  ASSERT_EQ(v->StringGrid1->ColCount(), 4);
  Typen(v, 3, 2, "99");
  Typen(v, 1, 2, "3");
  // Index 2 is phase 3, which starts without supports. The edits to phase 1 are then off the
  // screen, so the restore must reach further than the phase shown.
  v->TabSet1->TabIndex(2);
  v->SpinButton1Up->click();
  Typen(v, 2, 2, "12");
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[3], 1);
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntStijfheid[3][1], 12);

  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn2->click();
  EXPECT_EQ(rec.meldingen.at(0).tekst, Tekst(1721));
  // After No the typed depth 3 is still in the problem: typing stores at once, and Cancel takes
  // nothing back until it is confirmed.
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][1], 3);
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());

  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten, aantal);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte, diepte);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntStijfheid, stijf);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntRotatieStijfheid, rot);
}

// The three windows are open at once: a Cancel puts back only its own
// kind, even when it was opened before a sibling stored its edits.
TEST_F(SupportWindow, CancelLeavesWhatASiblingStoredMeanwhile) {
  VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[1][1] = 2;
  Inklemmingen.AantalInklemmingen[2] = 1;
  Inklemmingen.InklemmingDiepte[2][1] = 6;
  const auto vast = VasteSteunpunten;
  const auto inklemmingen = Inklemmingen;

  // All three windows open before the first edit, so what each one remembers for its Cancel
  // predates the edits of the others.
  auto* vastVenster = Openen(Steunpunt<TVelstoStarSteunPt1>);
  auto* inklemmingVenster = Openen(Steunpunt<TVolledigeInklemming>);
  auto* verend = Openen(Steunpunt<TVelstoSteunpunten1>);
  Typen(vastVenster, 1, 2, "5");
  inklemmingVenster->TabSet1->TabIndex(1);
  Typen(inklemmingVenster, 1, 2, "7");
  // Phase 1 has no spring supports at first; the arrow adds one, and the typed depth and stiffness
  // go into its row.
  verend->SpinButton1Up->click();
  Typen(verend, 1, 2, "3");
  Typen(verend, 2, 2, "100");
  verend->BitBtn1->click();
  ASSERT_TRUE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());
  // Taken after OK: this is the state that the two Cancels below must leave alone.
  const auto verendNaOK = VerendeSteunpunten;
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 1);
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntStijfheid[1][1], 100);

  for (TSteunpuntVenster* v : {vastVenster, inklemmingVenster}) {
    // Each Cancel asks its own question, so the answer is set again for each window.
    rec.antwoorden = {Resultaat::Ja};
    v->BitBtn2->click();
  }
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoStarSteunPt1).isNull());
  EXPECT_TRUE(Formvariabele(Vensternaam::VolledigeInklemming1).isNull());
  EXPECT_EQ(VasteSteunpunten.AantalVasteSteunpunten, vast.AantalVasteSteunpunten);
  EXPECT_EQ(VasteSteunpunten.VastSteunpuntDiepte, vast.VastSteunpuntDiepte);
  EXPECT_EQ(Inklemmingen.AantalInklemmingen, inklemmingen.AantalInklemmingen);
  EXPECT_EQ(Inklemmingen.InklemmingDiepte, inklemmingen.InklemmingDiepte);
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten, verendNaOK.AantalVerendeSteunpunten);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte, verendNaOK.VerendSteunpuntDiepte);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntStijfheid, verendNaOK.VerendSteunpuntStijfheid);
}

TEST_F(SupportWindow, CloseButtonChecksNothingAndRestoresNothing) {
  VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[1][1] = 2;
  auto* v = Openen(Steunpunt<TVelstoStarSteunPt1>);
  // The minus sign passes the editor and the negative depth is stored as typed. It is then still
  // there after closing, which shows that closing neither checks nor restores.
  Typen(v, 1, 2, "-4");
  v->close();
  // Qt carries out a deferred deletion through a posted event. No event loop runs in the test, so
  // the event is sent by hand before the window pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_DOUBLE_EQ(VasteSteunpunten.VastSteunpuntDiepte[1][1], -4);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoStarSteunPt1).isNull());
}

// Deleting a window that holds the focus takes the focus from its count
// field only once the window's own parts are gone: the count typed and not
// yet confirmed is not stored, and nothing runs on the parts destroyed.
TEST_F(SupportWindow, DeletedWhileTheCountFieldHasTheFocusStoresNothing) {
  for (TSteunpuntVenster* (*opener)(int) :
       {Steunpunt<TVelstoSteunpunten1>, Steunpunt<TVelstoStarSteunPt1>, Steunpunt<TVolledigeInklemming>}) {
    auto* v = Openen(opener);
    const int voor = (*v->Soort.Aantal)[1];
    // The address points into the problem and not into the window, so the count can still be read
    // after v is deleted.
    int* aantal = &(*v->Soort.Aantal)[1];
    v->show();
    // A widget can have the focus only in the active window, and the offscreen test has no user to
    // activate it.
    QApplication::setActiveWindow(v);
    v->Edit1->setFocus();
    ASSERT_TRUE(v->Edit1->hasFocus());
    {
      // With the signals blocked the 3 stands in the field without any handler having seen it,
      // which is a count typed but not confirmed.
      const QSignalBlocker stil(v->Edit1);
      v->Edit1->setText("3");
    }
    // The deletion itself takes the focus away, so a handler for leaving the field could run in
    // the middle of it.
    delete v;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(*aantal, voor);
    EXPECT_TRUE(rec.meldingen.empty());
  }
}

TEST_F(SupportWindow, CountStaysWithinZeroAndTen) {
  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  // Count 0: two rows, row 1 open and empty.
  EXPECT_EQ(v->StringGrid1->RowCount(), 2);
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "");
  // At 0 the down arrow has no effect; the count does not become negative.
  v->SpinButton1Down->click();
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 0);
  v->Edit1->setText("-1x2");  // no sign, no letter: "12"
  EXPECT_EQ(v->Edit1->text(), "12");
  // Leaving the field is what applies the count, and 12 is held to the maximum of 10.
  v->Edit1Exit();
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 10);
  // Ten items and the two heading rows make 12.
  EXPECT_EQ(v->StringGrid1->RowCount(), 12);
  v->SpinButton1Up->click();
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 10);
  // Ctrl+Insert at the limit is refused with a beep.
  v->StringGrid1->ZettenHuidigeCel(1, 3);
  // The characters refused in the count field may have beeped too, so the list is emptied before
  // the insertion is tried.
  rec.piepen.clear();
  Toets(v->StringGrid1, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 10);
  EXPECT_EQ(v->StringGrid1->RowCount(), 12);
  EXPECT_FALSE(rec.piepen.empty());
}

TEST_F(SupportWindow, DeleteAndInsertMoveTheRow) {
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 3;
  // Depth k and stiffness 100 * k identify each support, so a moved row can be recognised by its
  // values.
  for (int k = 1; k <= 3; ++k) {
    VerendeSteunpunten.VerendSteunpuntDiepte[1][k] = k;
    VerendeSteunpunten.VerendSteunpuntStijfheid[1][k] = 100 * k;
  }
  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  v->StringGrid1->ZettenHuidigeCel(1, 3);
  rec.antwoorden = {Resultaat::Ja};
  Toets(v->StringGrid1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(rec.meldingen.at(0).tekst, Tekst(1850));
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 2);
  v->StringGrid1->ZettenHuidigeCel(1, 2);
  Toets(v->StringGrid1, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 3);
  v->OpslaanZonderControle();
  // Support 2 (depth 2, stiffness 200) is now item 1, exactly.
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][1], 2);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntStijfheid[1][1], 200);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][2], 1);
  EXPECT_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][3], 3);
}

TEST_F(SupportWindow, NewRowEmptyForFixedSupportsZeroForClampings) {
  VasteSteunpunten.AantalVasteSteunpunten[1] = 2;
  Inklemmingen.AantalInklemmingen[1] = 2;
  for (auto opener : {Steunpunt<TVelstoStarSteunPt1>, Steunpunt<TVolledigeInklemming>}) {
    auto* v = Openen(opener);
    v->StringGrid1->ZettenHuidigeCel(1, 3);
    Toets(v->StringGrid1, Qt::Key_Insert, Qt::ControlModifier);
    // The opener pointers can be compared because Steunpunt gives them one type; here the pointer
    // tells which window is under test.
    EXPECT_EQ(v->StringGrid1->Cells(1, 3), opener == Steunpunt<TVelstoStarSteunPt1> ? "" : FormaterenGetal(0, 9, 9, 3));
    // The old item 2 has moved to row 4 and its row number has followed, right-aligned to three
    // places.
    EXPECT_EQ(v->StringGrid1->Cells(0, 4), "  3");
  }
  EXPECT_EQ(VasteSteunpunten.AantalVasteSteunpunten[1], 3);
  EXPECT_EQ(Inklemmingen.AantalInklemmingen[1], 3);
}

TEST_F(SupportWindow, UndoAndRedoPerPhaseTab) {
  Inklemmingen.AantalInklemmingen[1] = 1;
  Inklemmingen.InklemmingDiepte[1][1] = 2;
  Inklemmingen.AantalInklemmingen[2] = 1;
  Inklemmingen.InklemmingDiepte[2][1] = 6;
  auto* v = Openen(Steunpunt<TVolledigeInklemming>);
  // The old text is read from the cell because it is formatted, while a typed text stays as it was
  // typed, such as the "4" below.
  const std::string oud = v->StringGrid1->Cells(1, 2);
  Typen(v, 1, 2, "4");
  EXPECT_TRUE(v->UndoButton1->isEnabled());
  v->UndoButton1->click();
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), oud);
  // Undo must put back the stored value along with the text, or the grid and the problem would
  // differ.
  EXPECT_DOUBLE_EQ(Inklemmingen.InklemmingDiepte[1][1], 2);
  EXPECT_FALSE(v->UndoButton1->isEnabled());
  EXPECT_TRUE(v->RedoButton1->isEnabled());
  v->RedoButton1->click();
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "4");
  EXPECT_DOUBLE_EQ(Inklemmingen.InklemmingDiepte[1][1], 4);
  EXPECT_FALSE(v->RedoButton1->isEnabled());
  // The steps belong to the tab: phase 2 has none, phase 1 keeps its own.
  v->TabSet1->TabIndex(1);
  EXPECT_FALSE(v->UndoButton1->isEnabled());
  EXPECT_FALSE(v->RedoButton1->isEnabled());
  v->TabSet1->TabIndex(0);
  EXPECT_TRUE(v->UndoButton1->isEnabled());
  // The windows of this kind keep the fixed English hints.
  EXPECT_EQ(v->UndoButton1->toolTip(), "Undo (ctrl-Z)");
}

// The undo buttons take one step per click, and a redo writes the text the
// cell kept after its rules, never the characters they removed.
TEST_F(SupportWindow, AClickIsOneStepAndRedoWritesTheCleanedText) {
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 2;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][2] = 2;
  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  Typen(v, 1, 2, "5");
  // The letter is removed on entry, so the step has to remember "6". A redo that replayed the keys
  // would bring back "6a".
  Typen(v, 1, 3, "6a");
  EXPECT_EQ(v->StringGrid1->Cells(1, 3), "6");
  // One click takes back the edit of support 2 only: its cell returns to 2, while the 5 typed
  // earlier in the other cell stays.
  v->UndoButton1->click();
  EXPECT_EQ(v->StringGrid1->Cells(1, 3), FormaterenGetal(2, 9, 9, 3));
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "5");
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][1], 5);
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][2], 2);
  v->RedoButton1->click();
  EXPECT_EQ(v->StringGrid1->Cells(1, 3), "6");
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][2], 6);
}

TEST_F(SupportWindow, PhaseCopy) {
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 2.5;
  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  // Phases 0 and 9 both lie outside 1 to 5, and one click reports both. The second text ends with
  // the phase count, 5.
  v->Edit9->setText("0");
  v->Edit10->setText("9");
  v->Button4->click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(1850), Tekst(1846), Tekst(1849) + "5"}));
  // The copy is refused outright; target 9 is not pulled back to phase 5.
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[5], 0);

  // Onto the shown phase: the grid shows the copied data, so the next store
  // keeps it.
  VerendeSteunpunten.AantalVerendeSteunpunten[3] = 2;
  VerendeSteunpunten.VerendSteunpuntDiepte[3][2] = 8;
  // Phase 1 is both the phase shown and the target of the copy, so the grid on screen is out of
  // date the moment the data is copied.
  v->TabSet1->TabIndex(0);
  v->Edit9->setText("3");
  v->Edit10->setText("1");
  v->Button4->click();
  EXPECT_EQ(v->TabSet1->TabIndex(), 0);
  EXPECT_EQ(v->StringGrid1->RowCount(), 4);
  // OK stores the grid. Had it still shown the single support at 2.5, this would overwrite the two
  // supports just copied.
  v->BitBtn1->click();
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[1], 2);
  EXPECT_DOUBLE_EQ(VerendeSteunpunten.VerendSteunpuntDiepte[1][2], 8);
}

// A geometry plot whose operations fail, to reach the windows' guards.
class KapotPlot : public TGeometriePlot {
 public:
  // As many tabs as the fixture has phases, so phase 2 is a valid tab of the plot and the call
  // gets as far as KiezenTab.
  int AantalTabs() const override { return 5; }
  int TabIndex() const override { return 0; }
  // The two throwing methods carry different texts, so a message tells which of them was reached.
  void KiezenTab(int) override { throw std::runtime_error("tab"); }
  void TabSet1Click() override { throw std::runtime_error("klik"); }
  void FormPaint() override {}
  void Sluiten() override {}
};

TEST_F(SupportWindow, AnErrorInAHandlerIsCaught) {
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  auto* v = Openen(Steunpunt<TVelstoSteunpunten1>);
  QWidget plotVenster;
  KapotPlot plot;
  // Once the plot is registered, a tab change in the support window is passed on to it, and there
  // it throws.
  RegistrerenGeometriePlot(&plotVenster, &plot);
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(opgeslagen, std::vector<std::string>{"80"});
  // The text "tab" comes from KiezenTab, so the error left the plot there and was caught in the
  // window's handler; the exception does not reach the test.
  EXPECT_EQ(Meldingen(), std::vector<std::string>{"Exception " + Tekst(2271) + " tab(56)"});
  // The tab click stopped half-way: a switch is still going on.
  EXPECT_TRUE(v->ChangeTabSet1);

  rec.meldingen.clear();
  // The messages of going back are not under test, so they are cleared before the typing starts.
  v->TabSet1->TabIndex(0);
  rec.meldingen.clear();
  opgeslagen.clear();
  Typen(v, 1, 2, "3");
  // Typing now gives another message and no store code, unlike the failed tab click.
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1067)});
  EXPECT_TRUE(opgeslagen.empty());
  // The plot and its window are locals that end with this test body, while the support window
  // lives until TearDown. The registration must go first, or it would keep pointers to destroyed
  // objects.
  RegistrerenGeometriePlot(nullptr, nullptr);
}

TEST_F(SupportWindow, OpeningWithoutEditingLeavesTheProjectUnchanged) {
  // Each of the three windows in turn, every phase shown, then OK.
  std::vector<std::function<void()>> openenEnOK;
  // opener is captured by value because the lambdas run after this loop has ended.
  for (auto opener : {Steunpunt<TVelstoSteunpunten1>, Steunpunt<TVelstoStarSteunPt1>, Steunpunt<TVolledigeInklemming>})
    openenEnOK.push_back([this, opener] {
      auto* v = Openen(opener);
      // Every tab is shown because a change of tab stores the phase being left, so each phase
      // makes the trip through the grid and back.
      for (int t = 0; t < v->TabSet1->Aantal(); ++t) v->TabSet1->TabIndex(t);
      v->BitBtn1->click();
      ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
    });
  NalopenVoorbeelden(
      [] {
        // Values that no shown format holds exactly.
        VerendeSteunpunten.AantalVerendeSteunpunten[1] = 2;
        // Storing the shown, rounded text would change this value, so it reveals an OK that writes
        // back cells nobody edited.
        VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 1.23456789;
        VerendeSteunpunten.VerendSteunpuntStijfheid[1][1] = 12345.6789;
        VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
        VasteSteunpunten.VastSteunpuntDiepte[1][1] = 0.000555;
        Inklemmingen.AantalInklemmingen[1] = 1;
        Inklemmingen.InklemmingDiepte[1][1] = 7.77777;
        // Under NAP the same fields hold levels, so each depth is subtracted from the top of the
        // wall. With the top at 1.5, depth 1.23456789 becomes level 0.26543211, which keeps the
        // supports below the top as OK requires.
        if (Rekenopties.NiveausTovNAP) {
          VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = Wand.BovenkantWandNAP - 1.23456789;
          VasteSteunpunten.VastSteunpuntDiepte[1][1] = Wand.BovenkantWandNAP - 0.000555;
          Inklemmingen.InklemmingDiepte[1][1] = Wand.BovenkantWandNAP - 7.77777;
        }
      },
      openenEnOK);
}

TEST_F(SupportWindow, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  // Two filled supports, so the spring grid is drawn with data rows and not just its heading.
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 2;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 1.5;
  VerendeSteunpunten.VerendSteunpuntStijfheid[1][1] = 2500;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][2] = 4;
  VerendeSteunpunten.VerendSteunpuntStijfheid[1][2] = 10000;
  const struct {
    TSteunpuntVenster* (*opener)(int);
    const char* bestand;
  } vensters[] = {{Steunpunt<TVelstoSteunpunten1>, "venster-verende-steunpunten.png"},
                  {Steunpunt<TVelstoStarSteunPt1>, "venster-vaste-steunpunten.png"},
                  {Steunpunt<TVolledigeInklemming>, "venster-inklemmingen.png"}};
  for (const auto& w : vensters) {
    auto* v = Openen(w.opener);
    // The list holds the controls without an accessible name. Comparing it with an empty list, and
    // not just its size, prints the offenders on failure.
    EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{}) << w.bestand;
    v->resize(620, 480);
    EXPECT_TRUE(testbeeld::Getekend(v));
  }
  // The loop leaves its windows open, so they can still be found through their form variables
  // here; TearDown deletes them.
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoSteunpunten1)->windowTitle(), "Horizontal spring supports");
  EXPECT_EQ(Venster<TSteunpuntVenster>(Vensternaam::VolledigeInklemming1)->LabelEffect1->text(),
            "Fully clamped (displacement and rotation are prevented)");
}

}  // namespace
}  // namespace ormitra::test
