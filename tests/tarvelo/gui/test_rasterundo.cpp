// Undo and redo in Tarvelo's grids, driven offscreen as a user works: a
// value typed into a cell's editor and confirmed with Enter, a block pasted
// with Ctrl+V, then Ctrl+Z and Ctrl+Y. The cells are compared with what they
// showed before each step, and the data the window stores on OK with the
// values the problem held: an undone paste gives back the full value a cell
// was filled with, not the digits it showed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/qt/Raster.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/gui/Belastingen.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tests/tarvelo/gui/VensterTest.h"

namespace tarvelo {
namespace {

class GridUndo : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    Beginstand();
  }
  // A new main window with its input windows over the problem below.
  void Beginstand() {
    venster.reset();
    venster = std::make_unique<TSDIAppForm>();
    InitialiserenProbleem();
    // Three piles whose values have more digits than the grids show.
    AantalPalen = 3;
    for (int k = 1; k <= 3; ++k) {
      PaalKoppen[k] = VectorType{0.1234567 * k, 1.2345678 * k, 2.3456789 * k};
      PaalHelling[k] = 4.1234567 * k;
      PaalRichtingHoek[k] = 10.1234567 * k;
      PaalEModulus[k] = 2.1234567e7 * k;
      PaalOppervlak[k] = 0.12345678 * k;
      PaalLengte[k] = 10.1234567 * k;
      PaalStijfheid[k] = 1.2345678e5 * k;
    }
    AantalBelastingGevallen = 2;
    for (int k = 1; k <= 2; ++k)
      for (int c = 1; c <= 6; ++c) Belastingen[k][c] = 100.123456 * k + c;
    ReferentiePunt = VectorType{0.1234567, 1.1234567, 2.1234567};
    AantalCombinaties = 2;
    CombinatieOmschrijving = {"", "eerste", "tweede"};
    CombinatieAantal = {2, 2};
    CombinatieGevallen = {{1, 2}, {1, 2}};
    CombinatieFactoren = {{1.2345678, 1.3456789}, {1.4567891, 1.5678912}};
    haak.meldingen.clear();
  }
  void TearDown() override {
    venster.reset();
    VensterTest::TearDown();
  }

  // Types into a cell's editor and confirms with Enter.
  static void Typen(QTableWidget* g, int r, int c, const QString& tekst) {
    g->setCurrentCell(r, c);
    g->editItem(g->item(r, c));
    auto* editor = g->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no editor opened on cell " << r << "," << c;
    editor->selectAll();
    QTest::keyClicks(editor, tekst);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid takes the text a moment later
    // The closed editor goes (outside an event loop only when asked).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Plakken(QTableWidget* g, int r, int c, const std::string& blok) {
    g->clearSelection();
    g->setCurrentCell(r, c);
    haak.klembord = blok;
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  }
  static std::vector<QString> Teksten(const QTableWidget* g) {
    std::vector<QString> t;
    for (int r = 0; r < g->rowCount(); ++r)
      for (int c = 0; c < g->columnCount(); ++c) t.push_back(g->item(r, c) ? g->item(r, c)->text() : QString());
    return t;
  }

  std::unique_ptr<TSDIAppForm> venster;
};

// One grid of the table: how its window opens, the cell typed and the value
// it stands for, where the block "3<tab>4 / 5<tab>6" is pasted, and the data
// of a cell as the window stores it on OK (or, for the generator, whose
// data are its grid, as it reads the cell).
struct Raster {
  const char* naam;
  std::function<QTableWidget*()> openen;
  int typRij, typKolom;
  double getypt;  // "2,5" read
  int plakRij, plakKolom;
  std::function<void()> opslaan;
  std::function<double(int rij, int kolom)> waarde;
};

double Kop(int r, int c) {
  const VectorType& v = PaalKoppen[r - 1];
  return c == 1 ? v.y : c == 2 ? v.z
                               : v.x;
}

std::vector<Raster> Rasters() {
  constexpr int component[8] = {0, 0, 2, 3, 1, 5, 6, 4};
  return {
      {"pile heads", [] { Form4->Tonen(); return Form4->StringGrid1; }, 2, 1, 2.5, 3, 2,
       [] { Form4->BitBtn1Click(); }, Kop},
      {"generator start", [] { QarnGeneratieCoordinaten->Tonen(); return QarnGeneratieCoordinaten->StringGrid1; },
       2, 3, 2.5, 2, 1, [] {}, [](int r, int c) { return CelLezen(QarnGeneratieCoordinaten->StringGrid1, r, c); }},
      {"stiffness",
       [] {
         StijfheidDirectIngevoerd = true;
         KeuzeEigenschappen = 0;
         Form5->Tonen();
         return Form5->StringGrid1;
       },
       4, 1, 2.5, 2, 1, [] { Form5->BitBtn1Click(); }, [](int r, int) { return PaalStijfheid[r - 1]; }},
      {"E, area, length",
       [] {
         StijfheidDirectIngevoerd = false;
         KeuzeEigenschappen = 0;
         Form5->Tonen();
         return Form5->StringGrid2;
       },
       4, 3, 2.5, 2, 1, [] { Form5->BitBtn1Click(); },
       [](int r, int c) { return c == 1 ? PaalEModulus[r - 1] : c == 2 ? PaalOppervlak[r - 1]
                                                                       : PaalLengte[r - 1]; }},
      {"rakes", [] { Form6->Tonen(); return Form6->StringGrid1; }, 4, 2, 2.5, 2, 1, [] { Form6->BitBtn1Click(); },
       [](int r, int c) { return c == 1 ? PaalHelling[r - 1] : PaalRichtingHoek[r - 1]; }},
      {"load cases", [] { Form7->Tonen(); return Form7->StringGrid1; }, 3, 7, 2.5, 2, 3, [] { Form7->BitBtn1Click(); },
       [component](int r, int c) { return Belastingen[r - 1][component[c]]; }},
      {"reference point", [] { Form7->Tonen(); return Form7->StringGrid2; }, 2, 2, 2.5, 2, 0,
       [] { Form7->BitBtn1Click(); },
       [](int, int c) { return c == 0 ? ReferentiePunt.y : c == 1 ? ReferentiePunt.z
                                                                  : ReferentiePunt.x; }},
      // Factors in the odd columns; the ticks between take no paste.
      {"combinations",
       [] { QarnBelastingCombinaties->Tonen(); return QarnBelastingCombinaties->StringGrid1; }, 3, 5, 2.5, 2, 3,
       [] { QarnBelastingCombinaties->BitBtn1Click(); },
       [](int r, int c) { return CombinatieFactoren[r - 2][(c - 1) / 2 - 1]; }},
  };
}

// Type, paste a 2×2 block, Ctrl+Z twice, Ctrl+Y: the cells show what they
// showed before each step, and OK stores the typed value while the cells
// of the undone paste keep their full values.
TEST_F(GridUndo, TypedAndPastedStepsAreUndoneAndRedoneInEveryGrid) {
  for (const Raster& raster : Rasters()) {
    Beginstand();
    SCOPED_TRACE(raster.naam);
    QTableWidget* g = raster.openen();
    std::map<std::pair<int, int>, double> voor;
    for (int r = raster.plakRij; r < raster.plakRij + 2 && r < g->rowCount(); ++r)
      for (int c = raster.plakKolom; c < raster.plakKolom + 2 && c < g->columnCount(); ++c)
        if (g->item(r, c) && (g->item(r, c)->flags() & Qt::ItemIsEditable)) voor[{r, c}] = raster.waarde(r, c);
    ASSERT_FALSE(voor.empty());
    const std::vector<QString> t0 = Teksten(g);

    Typen(g, raster.typRij, raster.typKolom, QStringLiteral("2,5"));
    const std::vector<QString> t1 = Teksten(g);
    EXPECT_NE(t1, t0);
    Plakken(g, raster.plakRij, raster.plakKolom, "3\t4\n5\t6\n");
    const std::vector<QString> t2 = Teksten(g);
    EXPECT_NE(t2, t1);
    EXPECT_TRUE(haak.meldingen.empty());

    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Teksten(g), t1);
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Teksten(g), t0);
    QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Teksten(g), t1);
    // Ctrl+Shift+Z redoes as Ctrl+Y does; Ctrl+Z goes back again.
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Teksten(g), t2);
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Teksten(g), t1);

    raster.opslaan();
    EXPECT_TRUE(haak.meldingen.empty());
    EXPECT_EQ(raster.waarde(raster.typRij, raster.typKolom), raster.getypt);
    for (const auto& [cel, w] : voor)
      if (cel != std::pair(raster.typRij, raster.typKolom)) {
        EXPECT_EQ(raster.waarde(cel.first, cel.second), w) << cel.first << "," << cel.second;
      }
  }
}

// A refused value is no step; a new edit after an undo drops the redo
// steps; a window writing over the cells empties the log.
TEST_F(GridUndo, RefusedValuesNewEditsAndRefillsKeepTheLogTrue) {
  Form4->Tonen();
  QTableWidget* g = Form4->StringGrid1;
  const std::vector<QString> t0 = Teksten(g);
  Typen(g, 2, 1, QStringLiteral("7"));
  const std::vector<QString> t1 = Teksten(g);
  Typen(g, 3, 1, QStringLiteral("abc"));
  ASSERT_EQ(haak.meldingen.size(), 1u);  // refused, by name
  EXPECT_EQ(Teksten(g), t1);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);  // undoes the 7
  EXPECT_EQ(Teksten(g), t0);

  Typen(g, 4, 2, QStringLiteral("8"));
  const std::vector<QString> t2 = Teksten(g);
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);  // the 7 is gone for good
  EXPECT_EQ(Teksten(g), t2);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t0);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t0);

  // The generator writing over heads without changing their count: the
  // cells no longer show what the step left, so it is not undone over them.
  Typen(g, 2, 1, QStringLiteral("9"));
  QarnGeneratieCoordinaten->Tonen();
  QarnGeneratieCoordinaten->EditAantalX->setText(QStringLiteral("2"));
  QarnGeneratieCoordinaten->EditAantalY->setText(QStringLiteral("2"));
  QarnGeneratieCoordinaten->Genereren();
  ASSERT_EQ(AantalPalen, 4);  // start pile 1: piles 1 to 4 generated
  const std::vector<QString> t4 = Teksten(g);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t4);
  QarnGeneratieCoordinaten->close();
  // Cancel puts the whole snapshot back, whatever was undone.
  Typen(g, 3, 1, QStringLiteral("11"));
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
  Form4->BitBtn2Click();
  EXPECT_EQ(AantalPalen, 3);
  EXPECT_EQ(PaalKoppen[2].y, 1.2345678 * 2);
}

// A message box has the keyboard while it is up. After a refused value the
// keys typed next go to the grid again, not to the window's first field:
// there a "7" had turned 3 piles into 37.
TEST_F(GridUndo, AfterARefusalTheKeyboardIsBackInTheGrid) {
  // Shows each message as a window of its own that takes the focus, as the
  // program's message box does, and records it.
  struct AlsBerichtvenster : platform::OpnameKoppeling {
    int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
      QDialog bericht;
      auto* knop = new QPushButton(QStringLiteral("OK"), &bericht);
      bericht.show();
      bericht.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&bericht));
      knop->setFocus();
      QCoreApplication::processEvents();
      return OpnameKoppeling::TonenMelding(tekst, soort, knoppen);
    }
  } berichten;
  platform::Koppeling* vorige = platform::InstallerenHaak(&berichten);
  Form4->Tonen();
  Form4->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form4));
  QTableWidget* g = Form4->StringGrid1;
  g->setFocus();
  Typen(g, 2, 1, QStringLiteral("abc"));
  platform::InstallerenHaak(vorige);
  ASSERT_EQ(berichten.meldingen.size(), 1u);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form4->focusWidget(), g);
}

// Adding and removing a pile are steps too: the steps typed before them
// are undone after them, on the rows they were typed on, and a removed
// pile comes back with all its data, not only what the grid shows.
TEST_F(GridUndo, AddingAndRemovingPilesAreSteps) {
  Form4->Tonen();
  QTableWidget* g = Form4->StringGrid1;
  const std::vector<QString> t0 = Teksten(g);
  Typen(g, 3, 1, QStringLiteral("9"));  // pile 2's X
  const std::vector<QString> t1 = Teksten(g);
  Form4->ToevoegenPaal(1);
  ASSERT_EQ(AantalPalen, 4);
  EXPECT_EQ(g->item(4, 1)->text(), QStringLiteral("   9.000"));  // pile 2 is pile 3 now
  const std::vector<QString> t2 = Teksten(g);
  Form4->VerwijderenPaal(3);  // the old pile 3, with its own E modulus
  ASSERT_EQ(AantalPalen, 3);
  const std::vector<QString> t3 = Teksten(g);

  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t2);
  EXPECT_EQ(AantalPalen, 4);
  EXPECT_EQ(PaalEModulus[4], 2.1234567e7 * 3);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t1);
  EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("3"));
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t0);
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t3);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  Form4->BitBtn1Click();
  ASSERT_EQ(AantalPalen, 4);
  EXPECT_EQ(PaalKoppen[3].y, 9);
  EXPECT_EQ(PaalKoppen[4].y, 1.2345678 * 3);
  EXPECT_EQ(PaalEModulus[3], 2.1234567e7 * 2);
  EXPECT_EQ(PaalEModulus[4], 2.1234567e7 * 3);
}

// Copying the first pile's value down a column is one step, and its undo
// gives every pile its own full value back.
TEST_F(GridUndo, EqualButtonIsOneStep) {
  StijfheidDirectIngevoerd = false;
  KeuzeEigenschappen = 0;
  Form5->Tonen();
  QTableWidget* g = Form5->StringGrid2;
  const std::vector<QString> t0 = Teksten(g);
  Form5->Button2->click();
  EXPECT_EQ(g->item(4, 1)->text(), g->item(2, 1)->text());
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Teksten(g), t0);
  Form5->BitBtn1Click();
  EXPECT_EQ(PaalEModulus[3], 2.1234567e7 * 3);
}

// The grid's log itself, on a bare grid of two by two cells.
class BareGrid : public ::testing::Test {
 protected:
  std::unique_ptr<platform::qt::TRaster> raster;
  void SetUp() override {
    ormitra::test::ZorgenVoorApplicatie();
    raster = std::make_unique<platform::qt::TRaster>(nullptr);
    auto& g = *raster;
    g.setColumnCount(2);
    g.setRowCount(2);
    for (int c = 0; c < 2; ++c)
      for (int r = 0; r < 2; ++r) g.Cells(c, r, "0");
  }
};

// A block whose owner throws while storing it still closes its step: the
// next block is a step of its own, and two undos take back both, newest
// first. Left open, the first step would swallow every later edit and
// nothing could be undone.
TEST_F(BareGrid, AStepThatEndsInAnExceptionIsClosed) {
  auto& g = *raster;
  g.NaPlakken = [](const std::vector<platform::TCelWijziging>&) { throw std::runtime_error("refused"); };
  EXPECT_THROW(g.SchrijvenBlok({{0, 0, "", "1"}}), std::runtime_error);
  g.NaPlakken = nullptr;
  g.SchrijvenBlok({{1, 1, "", "2"}});
  ASSERT_TRUE(g.Undo());
  EXPECT_EQ(g.Cells(1, 1), "0");
  EXPECT_EQ(g.Cells(0, 0), "1");
  ASSERT_TRUE(g.Undo());
  EXPECT_EQ(g.Cells(0, 0), "0");
  EXPECT_FALSE(g.Undo());
}

// A row command that cannot be done again makes its redo fail, and the
// steps after it, made on the rows it left, go with it.
TEST_F(BareGrid, ARedoThatCannotBeDoneSaysSoAndEndsTheLog) {
  auto& g = *raster;
  bool kan = true;
  g.AlsRijOpdracht(
      [&] {
        if (!kan) return false;
        g.setRowCount(3);
        g.Cells(0, 2, "0");
        return true;
      },
      [&] { g.setRowCount(2); });
  g.SchrijvenBlok({{0, 2, "", "5"}});
  ASSERT_TRUE(g.Undo());
  ASSERT_TRUE(g.Undo());
  ASSERT_EQ(g.rowCount(), 2);
  kan = false;
  EXPECT_FALSE(g.Redo());
  EXPECT_EQ(g.rowCount(), 2);
  EXPECT_FALSE(g.Redo()) << "the block on the third row is no step any more";
}

}  // namespace
}  // namespace tarvelo
