// The anchors window, its check over all phases and the anchor-wall window,
// driven offscreen by object name with the user replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <clocale>
#include <functional>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "ormitra/vensterkern/AnkerControle.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/input/loads/VelstoAnkerschot.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/ormitra/steun/StilleHaken.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;

std::string T(int n) { return ResourceLocalizer::GetString(n); }

void Toets(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {}) {
  QKeyEvent in(QEvent::KeyPress, key, mod, tekst);
  QApplication::sendEvent(w, &in);
  QKeyEvent uit(QEvent::KeyRelease, key, mod, tekst);
  QApplication::sendEvent(w, &uit);
}

void Activeren(QWidget* w) {
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(w, &e);
}

void ZetType(int t, double e, double a, double vloei, double voorspanning) {
  Verankering.AnkerTypeEModulus[t] = e;
  Verankering.AnkerTypeOppervlak[t] = a;
  Verankering.AnkerTypeVloeikracht[t] = vloei;
  Verankering.AnkerTypeVoorspanning[t] = voorspanning;
}

void ZetAnker(bool links, int p, int i, int type, double diepte, double hoek, double lengte) {
  const TAnkerZijde z = AnkerZijde(links);
  z.Aantal[p] = std::max(z.Aantal[p], i);
  z.Type[p][i] = type;
  z.Diepte[p][i] = diepte;
  z.Hoek[p][i] = hoek;
  z.Lengte[p][i] = lengte;
}

// A new project with the switches the tests start from.
void NieuwProject() {
  InitialiserenInvoer();
  AantalBouwfasen = 3;
  Rekenopties.NiveausTovNAP = false;
  Rekenopties.LabdasDoorProgramma = true;
  Rekenopties.HellendeWandMaaiveld = false;
  Rekenopties.GekniktMaaiveld = false;
  Rekenopties.ProbabilistischeBerekening = false;
  Rekenopties.KlassiekeCoefficienten = false;
}

class AnchorWindow : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    NieuwProject();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
  }
  void TearDown() override {
    for (TVensterNaam n : {Vensternaam::VelstoAnkerschot1, Vensternaam::VelstoAnkers1}) delete Formvariabele(n).data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InitialiserenInvoer();
  }
  TVelstoAnkers1* Openen() {
    TVelstoAnkers1* v = OpenenVenster<TVelstoAnkers1>(0);
    v->Geactiveerd = true;
    return v;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  TVelstoAnkerschot1* Schot() const { return Venster<TVelstoAnkerschot1>(Vensternaam::VelstoAnkerschot1); }
};

TEST_F(AnchorWindow, TypeChecksOnOK) {
  struct Geval {
    int kolom;
    int type;
    const char* tekst;
    bool probabilistisch;
    int grid;  // 1: type grid, 2: sigma grid
    std::string fout;
  };
  const Geval gevallen[] = {
      {1, 2, "0", false, 1, T(1370) + "2" + T(1371)},
      {2, 2, "-1", false, 1, T(1372) + "2" + T(1371)},
      {3, 1, "0", false, 1, T(1373) + "1" + T(1371)},
      {4, 1, "-5", false, 1, ""},
      {1, 3, "-1", true, 2, T(1374) + "3" + T(1375)},
      {1, 3, "0", true, 2, ""},
      // Deterministic: the sigma grid is neither read nor tested.
      {1, 3, "-1", false, 2, ""},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    Rekenopties.ProbabilistischeBerekening = g.probabilistisch;
    Verankering.AantalAnkerTypes = 3;
    for (int t = 1; t <= 3; ++t) ZetType(t, 2e8, 0.002, 500, 50);
    Verankering.AnkerTypeVloeikrachtSigma[3] = 7;
    auto* v = Openen();
    TStringGrid* grid = g.grid == 1 ? v->StringGrid1 : v->StringGrid2;
    grid->Cells(g.kolom, g.type + 1, g.tekst);
    // Type 3's modulus typed too: read only when the check passes type 2.
    v->StringGrid1->Cells(1, 4, "123");
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), g.fout.empty() ? std::vector<std::string>{} : std::vector<std::string>{g.fout})
        << g.tekst;
    // A refused OK leaves the types as they were before it.
    EXPECT_DOUBLE_EQ(Verankering.AnkerTypeEModulus[3], !g.fout.empty() ? 2e8 : 123) << g.kolom;
    if (g.grid == 2) {
      EXPECT_DOUBLE_EQ(Verankering.AnkerTypeVloeikrachtSigma[3],
                       g.probabilistisch && g.fout.empty() ? std::stod(g.tekst) : 7);
    }
    if (g.kolom == 1 && g.type == 2 && g.grid == 1) {
      EXPECT_DOUBLE_EQ(Verankering.AnkerTypeEModulus[2], 2e8);  // the refused value stays in the grid only
      EXPECT_EQ(v->StringGrid1->Cells(1, 3), "0");
    }
    if (g.kolom == 4) {
      EXPECT_DOUBLE_EQ(Verankering.AnkerTypeVoorspanning[1], -5);
    }
    EXPECT_EQ(Formvariabele(Vensternaam::VelstoAnkers1).isNull(), g.fout.empty());
    delete Formvariabele(Vensternaam::VelstoAnkers1).data();
  }
}

// The anchors window and the check before every run apply one set of anchor
// rules: each bad value is refused by the window's OK and listed by the run's
// check with the same text.
TEST_F(AnchorWindow, WindowAndRunRefuseTheSameAnchorForTheSameCause) {
  struct Geval {
    const char* naam;
    std::function<void()> maken;
    std::string fout;
  };
  const std::vector<Geval> gevallen = {
      {"length 0, left, phase 2", [] { ZetAnker(true, 2, 1, 1, 1, 0, 0); }, T(796) + "2" + T(797) + "1" + T(798)},
      {"length below 0, right", [] { ZetAnker(false, 1, 2, 1, 1, 0, -3); }, T(796) + "1" + T(804) + "2" + T(798)},
      {"type 0, right", [] { ZetAnker(false, 1, 1, 0, 1, 0, 5); }, T(1387) + "1" + T(1380)},
      {"type above the count", [] { ZetAnker(true, 1, 1, 3, 1, 0, 5); }, T(1381) + "1" + T(1382) + "2"},
      {"above the wall", [] { ZetAnker(true, 1, 1, 1, -0.5, 0, 5); }, T(1383) + "1" + T(1384)},
      {"modulus 0", [] { ZetType(2, 0, 0.002, 500, 0); }, T(1370) + "2" + T(1371)},
      {"cross-section 0", [] { ZetType(2, 2e8, 0, 500, 0); }, T(1372) + "2" + T(1371)},
      {"yield force below 0", [] { ZetType(2, 2e8, 0.002, -1, 0); }, T(1373) + "2" + T(1371)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    NieuwProject();
    Verankering.AantalAnkerTypes = 2;
    for (int t = 1; t <= 2; ++t) ZetType(t, 2e8, 0.002, 500, 0);
    ZetAnker(true, 1, 1, 1, 1, 0, 5);
    ZetAnker(false, 1, 1, 2, 1, 0, 5);
    g.maken();
    // The run: one of its lines is the fault.
    SluitenFoutlijst(LopendeRun().Foutlijst);
    LopendeRun().Foutlijst.Meldingen.clear();
    bool fout = false;
    ControlerenInvoer(InvoerRecords, fout);
    EXPECT_TRUE(fout);
    EXPECT_TRUE(std::any_of(LopendeRun().Foutlijst.Meldingen.begin(), LopendeRun().Foutlijst.Meldingen.end(),
                            [&](const std::string& r) { return r.ends_with(": " + g.fout); }))
        << testing::PrintToString(LopendeRun().Foutlijst.Meldingen);
    SluitenFoutlijst(LopendeRun().Foutlijst);
    // The window: its OK refuses with that text.
    rec.meldingen.clear();
    auto* v = Openen();
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{g.fout});
    delete Formvariabele(Vensternaam::VelstoAnkers1).data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(AnchorWindow, LastErrorOfTheThreeChecksIsShown) {
  Verankering.AantalAnkerTypes = 1;
  ZetType(1, 0, 0.002, 500, 0);
  ZetAnker(true, 1, 1, 1, 1, 0, 5);
  ZetAnker(true, 1, 2, 1, 2, 0, 5);
  auto* v = Openen();
  // Anchor 2 of the shown side gets length 0: the window's own check and
  // the type check fail, and the check over all phases reports it last.
  v->Pagina(true).Grid->Cells(4, 3, "0");
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{T(796) + "1" + T(797) + "2" + T(798)});
  // Only the type fails: its text.
  rec.meldingen.clear();
  v->Pagina(true).Grid->Cells(4, 3, "4");
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{T(1370) + "1" + T(1371)});
}

TEST_F(AnchorWindow, PermanentColumnClickClipboardAndColumns) {
  Verankering.AantalAnkerTypes = 2;
  ZetType(1, 2e8, 0.002, 500, 50);
  ZetType(2, 1e8, 0.001, 300, 0);
  EurocodeInstellingen.PermanentAnker[2] = false;
  auto* v = Openen();
  TStringGrid* g = v->StringGrid1;
  // The column takes no typing and is skipped by a paste.
  EXPECT_FALSE(g->Bewerkbaar(5, 2));
  EXPECT_TRUE(g->Bewerkbaar(4, 2));
  ASSERT_NE(g->MouseDown, nullptr);
  EurocodeInstellingen.PermanentAnker[1] = EurocodeInstellingen.PermanentAnker[2] = false;
  g->MouseDown(5, 3);
  EXPECT_TRUE(EurocodeInstellingen.PermanentAnker[2]);
  EXPECT_EQ(g->item(3, 5)->checkState(), Qt::Checked);
  EXPECT_FALSE(EurocodeInstellingen.PermanentAnker[1]);
  g->MouseDown(5, 3);
  EXPECT_FALSE(EurocodeInstellingen.PermanentAnker[2]);
  g->MouseDown(5, 3);

  // Ctrl+C: the selected block as tab and CR LF text.
  g->setCurrentCell(2, 1);
  g->setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 2), true);
  Toets(g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(rec.klembord, g->Cells(1, 2) + "\t" + g->Cells(2, 2) + "\r\n" + g->Cells(1, 3) + "\t" + g->Cells(2, 3) +
                              "\r\n");
  // Ctrl+V stores at once without checks (0 is no valid modulus).
  rec.klembord = "0\t5\r\n";
  g->clearSelection();
  g->setCurrentCell(3, 1);
  Toets(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Verankering.AnkerTypeEModulus[2], 0);
  EXPECT_DOUBLE_EQ(Verankering.AnkerTypeOppervlak[2], 5);
  // Ctrl+Z writes the overwritten texts back and stores them exactly.
  Toets(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Verankering.AnkerTypeEModulus[2], 1e8);
  EXPECT_DOUBLE_EQ(Verankering.AnkerTypeOppervlak[2], 0.001);

  // Cancel puts back everything, the Permanent mark included.
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_FALSE(EurocodeInstellingen.PermanentAnker[2]);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoAnkers1).isNull());
}

TEST_F(AnchorWindow, FirstActivationNarrowsAndClassicHasNoPermanent) {
  struct Geval {
    bool probabilistisch, klassiek;
    int smaller, kolommen;
  };
  ReferentieSchermHoogte = 1080;
  SchermHoogteStart = 720;  // f = 1.5: 390 pixels
  Schermweergave.HDPI_Aware = false;
  for (const Geval& g : {Geval{false, false, 390, 6}, Geval{false, true, 390, 5}, Geval{true, false, 0, 6}}) {
    Rekenopties.ProbabilistischeBerekening = g.probabilistisch;
    Rekenopties.KlassiekeCoefficienten = g.klassiek;
    auto* v = OpenenVenster<TVelstoAnkers1>(0);
    v->resize(1400, 700);
    const int breed = v->width();
    EXPECT_FALSE(v->Geactiveerd);
    Activeren(v);
    EXPECT_TRUE(v->Geactiveerd);
    EXPECT_EQ(breed - v->width(), g.smaller);
    EXPECT_EQ(v->Panel2->isHidden(), !g.probabilistisch);
    EXPECT_EQ(v->StringGrid1->ColCount(), g.kolommen);
    // Only the first activation narrows.
    Activeren(v);
    EXPECT_EQ(breed - v->width(), g.smaller);
    delete v;
  }
  SchermHoogteStart = 1080;
}

TEST_F(AnchorWindow, CountsStayWithinTheTables) {
  auto* v = Openen();
  v->Edit1->setText("99");
  v->Edit1Exit();
  EXPECT_EQ(Verankering.AantalAnkerTypes, 10);
  v->SpinButton1Up->click();
  EXPECT_EQ(Verankering.AantalAnkerTypes, 10);
  EXPECT_EQ(v->StringGrid1->RowCount(), 12);
  auto& pg = v->Pagina(true);
  pg.Edit->setText("1a2");
  EXPECT_EQ(Verankering.AantalAnkersLinks[1], 10);
  EXPECT_EQ(pg.Grid->RowCount(), 12);
  pg.SpinUp->click();
  EXPECT_EQ(Verankering.AantalAnkersLinks[1], 10);
  pg.Grid->ZettenHuidigeCel(2, 3);
  rec.piepen.clear();
  Toets(pg.Grid, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Verankering.AantalAnkersLinks[1], 10);
  EXPECT_FALSE(rec.piepen.empty());
  for (int i = 0; i < 12; ++i) pg.SpinDown->click();
  EXPECT_EQ(Verankering.AantalAnkersLinks[1], 0);
  EXPECT_EQ(pg.Grid->RowCount(), 2);
}

// ---- anchors ----

TEST_F(AnchorWindow, DeleteAndInsertRowsAndTypeNumberDigitsOnly) {
  Verankering.AantalAnkerTypes = 3;
  for (int t = 1; t <= 3; ++t) ZetType(t, 2e8, 0.002, 500, 50);
  for (int i = 1; i <= 3; ++i) ZetAnker(true, 1, i, i, i, 0, 10 * i);
  auto* v = Openen();
  TStringGrid* g = v->Pagina(true).Grid;
  g->ZettenHuidigeCel(2, 2);
  rec.antwoorden = {Resultaat::Ja};
  Toets(g, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(g->Cells(0, 3), "  2");
  v->BitBtn1->click();
  EXPECT_EQ(Verankering.AantalAnkersLinks[1], 2);
  EXPECT_EQ(Verankering.AnkerLengteLinks[1][1], 20);
  EXPECT_EQ(Verankering.AnkerTypeNrLinks[1][2], 3);

  v = Openen();
  g = v->Pagina(true).Grid;
  g->ZettenHuidigeCel(1, 2);
  g->editItem(g->item(2, 1));
  QLineEdit* e = g->Editor();
  ASSERT_NE(e, nullptr);
  e->selectAll();
  for (QChar ch : QString("1a2")) Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, {}, QString(ch));
  EXPECT_EQ(g->Cells(1, 2), "12");
}

TEST_F(AnchorWindow, PhaseCopyAndTabChangeStore) {
  Verankering.AantalAnkerTypes = 2;
  ZetAnker(true, 1, 1, 1, 2, 0, 8);
  ZetAnker(false, 1, 1, 2, 4, 0, 9);
  auto* v = Openen();
  v->TabSet1->TabIndex(1);
  v->Edit9->setText("1");
  v->Edit10->setText("3");
  rec.antwoorden = {Resultaat::Ja};
  v->Button4->click();
  EXPECT_EQ(v->TabSet1->TabIndex(), 2);
  EXPECT_EQ(Verankering.AantalAnkersLinks[3], 1);
  EXPECT_EQ(Verankering.AantalAnkersRechts[3], 0);  // the shown side only
  // Onto the shown phase: the grid shows the copy, so the next store keeps it.
  ZetAnker(true, 2, 1, 2, 5, 0, 6);
  v->Edit9->setText("2");
  v->Edit10->setText("3");
  rec.antwoorden = {Resultaat::Ja};
  v->Button4->click();
  v->TabSet1->TabIndex(0);
  EXPECT_EQ(Verankering.AnkerTypeNrLinks[3][1], 2);
  EXPECT_DOUBLE_EQ(Verankering.AnkerLengteLinks[3][1], 6);
  // A typed type number is stored by the page change.
  v->Pagina(true).Grid->Cells(1, 2, "2");
  v->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(Verankering.AnkerTypeNrLinks[1][1], 2);
}

// Each phase keeps its own steps in a side's grid: typed in phase 1, then in
// phase 2 (which has another row count), Undo back on phase 1 takes back
// phase 1's edit, though the refill shows the typed depth with other
// digits, and the stored data follow. A switch to the other side's page and
// back keeps the log.
TEST_F(AnchorWindow, UndoTakesBackTheEditOfThePhaseShown) {
  Verankering.AantalAnkerTypes = 1;
  ZetType(1, 2e8, 0.002, 500, 50);
  ZetAnker(true, 1, 1, 1, 2, 0, 8);
  ZetAnker(true, 2, 1, 1, 3, 0, 8);
  ZetAnker(true, 2, 2, 1, 4, 0, 8);
  auto* v = Openen();
  TVelstoAnkers1::TPagina& pg = v->Pagina(true);
  TStringGrid* g = pg.Grid;
  const auto diepteTypen = [g](const char* tekst) {
    g->SluitenEditor();
    g->setCurrentCell(2, 2);
    g->editItem(g->item(2, 2));
    ASSERT_NE(g->Editor(), nullptr);
    g->Editor()->selectAll();
    QTest::keyClicks(g->Editor(), tekst);
    EXPECT_TRUE(g->SluitenEditor());
  };
  EXPECT_FALSE(pg.Undo->isEnabled());
  diepteTypen("5");
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[1][1], 5);
  EXPECT_TRUE(pg.Undo->isEnabled());
  v->TabSet1->TabIndex(1);
  EXPECT_FALSE(pg.Undo->isEnabled());
  diepteTypen("7");
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[2][1], 7);
  v->TabSet1->TabIndex(0);
  ASSERT_NE(g->Cells(2, 2), "5");  // shown as the window formats a depth
  EXPECT_TRUE(pg.Undo->isEnabled());
  pg.Undo->click();
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[1][1], 2);
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[2][1], 7);
  EXPECT_FALSE(pg.Undo->isEnabled());
  EXPECT_TRUE(pg.Redo->isEnabled());

  v->TabbedNotebook1->setCurrentIndex(1);
  v->TabbedNotebook1->setCurrentIndex(0);
  EXPECT_TRUE(pg.Redo->isEnabled());
  pg.Redo->click();
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[1][1], 5);
  v->TabSet1->TabIndex(1);
  Toets(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[2][1], 3);
  EXPECT_DOUBLE_EQ(Verankering.AnkerDiepteLinks[1][1], 5);
}

// ---- the anchor wall ----

class AnchorWallWindow : public AnchorWindow {
 protected:
  void SetUp() override {
    AnchorWindow::SetUp();
    Verankering.AantalAnkerTypes = 1;
    ZetType(1, 2e8, 0.002, 500, 0);
    ZetAnker(true, 1, 1, 1, 1, 0, 10);
    ZetAnker(true, 2, 1, 1, 1, 0, 10);
    ZetAnker(true, 2, 2, 1, 4, 0, 10);
    ZetAnker(false, 1, 1, 1, 1, 0, 10);
  }
  TVelstoAnkerschot1* Aanvinken(TVelstoAnkers1* v, bool links) {
    if (!links) v->TabbedNotebook1->setCurrentIndex(1);
    v->Pagina(links).CheckBox->setChecked(true);
    return Schot();
  }
  void Invullen(TVelstoAnkerschot1* s, const char* boven, const char* onder, const char* afstand) {
    s->Edit2->setText(boven);
    s->Edit3->setText(onder);
    s->Edit1->setText(afstand);
  }
};

TEST_F(AnchorWallWindow, OKAimsTheAnchorAtTheMiddle) {
  for (bool nap : {false, true}) {
    Rekenopties.NiveausTovNAP = nap;
    Verankering.AnkerDiepteLinks[1][1] = nap ? -1 : 1;
    auto* v = Openen();
    TVelstoAnkerschot1* s = Aanvinken(v, true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Verankering.AnkerschotAanwezigLinks);
    Invullen(s, nap ? "-1" : "1", nap ? "-3" : "3", "10");
    s->BitBtn1->click();
    EXPECT_TRUE(rec.meldingen.empty());
    EXPECT_EQ(Schot(), nullptr);
    EXPECT_NEAR(Verankering.AnkerHoekLinks[1][1], 5.7106, 1e-4);
    EXPECT_NEAR(Verankering.AnkerLengteLinks[1][1], 10.0499, 1e-4);
    // The grid shows the new direction at once.
    EXPECT_EQ(v->Pagina(true).Grid->Cells(3, 2), FormaterenGetal(Verankering.AnkerHoekLinks[1][1], 9, 9, 3));
    // Other phases keep their anchors.
    EXPECT_DOUBLE_EQ(Verankering.AnkerHoekLinks[2][1], 0);
    delete v;
  }
}

TEST_F(AnchorWallWindow, ErrorsAndCancel) {
  auto* v = Openen();
  TVelstoAnkerschot1* s = Aanvinken(v, true);
  ASSERT_NE(s, nullptr);
  Verankering.AnkerschotAanwezigLinks = false;
  Invullen(s, "2", "2", "10");
  s->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{T(1348)});
  rec.meldingen.clear();
  Invullen(s, "1", "3", "0");
  s->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{T(1349)});
  // A refused OK leaves the levels as they were before it.
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotBovenkantLinks, 0);
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotOnderkantLinks, 0);
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotAfstandLinks, 0);
  EXPECT_FALSE(Verankering.AnkerschotAanwezigLinks);
  EXPECT_DOUBLE_EQ(Verankering.AnkerHoekLinks[1][1], 0);
  // Cancel: the levels are back, distance, flag and anchor as they are.
  Invullen(s, "5", "9", "12");
  s->BitBtn2->click();
  EXPECT_EQ(Schot(), nullptr);
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotBovenkantLinks, 0);
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotOnderkantLinks, 0);
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotAfstandLinks, 0);
  EXPECT_DOUBLE_EQ(Verankering.AnkerLengteLinks[1][1], 10);
}

TEST_F(AnchorWallWindow, OnlyWithASingleAnchorAndBoundToItsSide) {
  Verankering.AnkerschotAanwezigLinks = true;
  auto* v = Openen();
  // Phase 1 has one left anchor: the box is ticked and the window opens.
  EXPECT_TRUE(v->Pagina(true).CheckBox->isChecked());
  ASSERT_NE(Schot(), nullptr);
  // Phase 2 has two: the box is hidden, no window, nothing recomputed.
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(Schot(), nullptr);
  EXPECT_TRUE(v->Pagina(true).CheckBox->isHidden());
  v->BitBtn1->click();
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_TRUE(Verankering.AnkerschotAanwezigLinks);  // the hidden box does not clear it
  EXPECT_DOUBLE_EQ(Verankering.AnkerHoekLinks[2][1], 0);

  // Opened for the left side, stored after the right page was turned to.
  Verankering.AnkerschotAanwezigLinks = false;
  v = Openen();
  TVelstoAnkerschot1* s = Aanvinken(v, true);
  ASSERT_NE(s, nullptr);
  Invullen(s, "1", "3", "10");
  v->TabbedNotebook1->setCurrentIndex(1);
  ASSERT_EQ(Schot(), s);
  s->BitBtn1->click();
  EXPECT_NEAR(Verankering.AnkerHoekLinks[1][1], 5.7106, 1e-4);
  EXPECT_DOUBLE_EQ(Verankering.AnkerHoekRechts[1][1], 0);
  EXPECT_FALSE(Verankering.AnkerschotAanwezigRechts);
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotAfstandRechts, 0);
}

TEST_F(AnchorWallWindow, UncheckingClearsTheFlag) {
  auto* v = Openen();
  TVelstoAnkerschot1* s = Aanvinken(v, true);
  ASSERT_NE(s, nullptr);
  Invullen(s, "1", "3", "10");
  v->Pagina(true).CheckBox->setChecked(false);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Schot(), nullptr);
  // The fields are kept; the side has no anchor wall and the anchor stays.
  EXPECT_DOUBLE_EQ(Verankering.AnkerschotAfstandLinks, 10);
  EXPECT_FALSE(Verankering.AnkerschotAanwezigLinks);
  EXPECT_DOUBLE_EQ(Verankering.AnkerHoekLinks[1][1], 0);
}

// ---- the whole window against the project ----

TEST_F(AnchorWindow, OpeningWithoutEditingLeavesTheProjectUnchanged) {
  NalopenVoorbeelden(
      [this] {
        // Values that no shown format holds exactly, a second anchor on the
        // left and a type whose sigma the window must not touch.
        if (Verankering.AantalAnkerTypes == 0) Verankering.AantalAnkerTypes = 1;
        ZetType(1, 2.1e8 + 0.123456, 0.0031415926, 1234.56789, 12.3456789);
        Verankering.AnkerTypeVloeikrachtSigma[1] = 3.33333333;
        for (int p = 1; p <= AantalBouwfasen; ++p) {
          ZetAnker(true, p, 1, 1, Rekenopties.NiveausTovNAP ? Wand.BovenkantWandNAP - 1.23456789 : 1.23456789, 3.14159265, 15.7777777);
        }
      },
      {[this] {
        auto* v = Openen();
        for (int kant : {1, 0})
          for (int t = 0; t < v->TabSet1->Aantal(); ++t) {
            v->TabbedNotebook1->setCurrentIndex(kant);
            v->TabSet1->TabIndex(t);
          }
        v->BitBtn1->click();
        ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }});
}

TEST_F(AnchorWindow, TypingGivesTheSameDataAsANewProject) {
  // Typed into the window...
  auto* v = Openen();
  v->SpinButton1Up->click();
  v->StringGrid1->Cells(1, 2, "210000000");
  v->StringGrid1->Cells(2, 2, "0.0025");
  v->StringGrid1->Cells(3, 2, "800");
  v->StringGrid1->Cells(4, 2, "100");
  auto& pg = v->Pagina(true);
  pg.SpinUp->click();
  pg.Grid->Cells(1, 2, "1");
  pg.Grid->Cells(2, 2, "2.5");
  pg.Grid->Cells(3, 2, "30");
  pg.Grid->Cells(4, 2, "12");
  v->BitBtn1->click();
  ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
  const std::string getypt = ProjectbestandTekst();
  // ...and the same data set directly.
  NieuwProject();
  Verankering.AantalAnkerTypes = 1;
  ZetType(1, 210000000, 0.0025, 800, 100);
  ZetAnker(true, 1, 1, 1, 2.5, 30, 12);
  EXPECT_EQ(getypt, ProjectbestandTekst());
}

TEST_F(AnchorWallWindow, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  Rekenopties.ProbabilistischeBerekening = true;
  auto* v = OpenenVenster<TVelstoAnkers1>(3);
  v->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(960, 760);
  EXPECT_TRUE(testbeeld::Getekend(v));
  TVelstoAnkerschot1* s = Schot();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Links());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(s), QStringList{});
  s->resize(480, 260);
  EXPECT_TRUE(testbeeld::Getekend(s));
  EXPECT_EQ(v->windowTitle(), "Input anchors");
  EXPECT_EQ(s->windowTitle(), "Bulkhead anchor");
}

}  // namespace
}  // namespace ormitra::test
