// Work typed into Tarvelo's windows is never thrown away: sub-windows keep
// what their parent shows typed, every close but OK puts back what the
// window opened with (also after a refused OK), the pile-properties choices
// act however they are made, a combination case toggles from anywhere in
// its cell, a double click selects a cell's whole number, and the main
// window offers a changed problem for saving before it is closed, replaced
// or read over. Driven offscreen with real mouse and key events where the
// fault lay in how the grid took them.

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <QWindow>
#include <functional>
#include <stdexcept>

#include "common/Omgeving.h"
#include "platform/Haak.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/Belastingen.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tests/tarvelo/gui/VensterTest.h"

namespace tarvelo {
namespace {

class WorkKept : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    InitialiserenProbleem();
    KeuzeEigenschappen = 0;
    venster = std::make_unique<TSDIAppForm>();
    haak.meldingen.clear();
  }
  void TearDown() override {
    venster.reset();
    KeuzeEigenschappen = 0;
    VensterTest::TearDown();
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> s;
    for (const auto& m : haak.meldingen) s.push_back(m.tekst);
    return s;
  }
  std::string Pad(const std::string& naam) const { return map_.path().toStdString() + "/" + naam; }
  static std::string Lezen(const std::string& pad) {
    QFile f(QString::fromStdString(pad));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
  }
  // The problem as a file holds it.
  std::string Opgeslagen() {
    WegschrijvenInvoerBestand(Pad("na.TarveloIN"));
    return Lezen(Pad("na.TarveloIN"));
  }
  static void Typen(QTableWidget* g, int r, int c, const QString& t) { g->item(r, c)->setText(t); }
  static void TweePalen() {
    AantalPalen = 2;
    PaalKoppen[2] = VectorType{0, 3, 0};
  }
  static QPoint Midden(QTableWidget* g, int r, int c) { return g->visualItemRect(g->item(r, c)).center(); }

  std::unique_ptr<TSDIAppForm> venster;
};

TEST_F(WorkKept, TypedLoadsSurviveTheCombinationsWindowAndOkStoresThem) {
  AantalBelastingGevallen = 2;
  Form7->Tonen();
  Typen(Form7->StringGrid1, 2, 2, QStringLiteral("350"));
  Typen(Form7->StringGrid1, 3, 4, QStringLiteral("1,5"));
  // Opening the combinations, coming back, opening and cancelling them.
  Form7->BitBtn4->click();
  ASSERT_TRUE(QarnBelastingCombinaties->isVisible());
  Form7->FormActivate();
  QarnBelastingCombinaties->BitBtn2->click();
  Form7->FormActivate();
  // Shown in the window's format once accepted, as reopening shows it.
  EXPECT_EQ(Form7->StringGrid1->item(2, 2)->text(), QStringLiteral("   350.000"));
  EXPECT_EQ(Form7->StringGrid1->item(3, 4)->text(), QStringLiteral("     1.500"));
  Form7->BitBtn1->click();
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_EQ(Belastingen[1][2], 350);  // Fx
  EXPECT_EQ(Belastingen[2][1], 1.5);  // Fz
  EXPECT_TRUE(Meldingen().empty());
}

TEST_F(WorkKept, GeneratingPilesKeepsTheHeadsTypedBeside) {
  TweePalen();
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("9,5"));  // the cell is not left
  Form4->BitBtn4->click();
  auto* gen = QarnGeneratieCoordinaten.data();
  ASSERT_TRUE(gen->isVisible());
  Typen(gen->StringGrid1, 2, 0, QStringLiteral("3"));
  for (QLineEdit* e : {gen->EditAantalX, gen->EditAantalY}) e->setText(QStringLiteral("1"));
  gen->Genereren();
  EXPECT_EQ(AantalPalen, 3);
  EXPECT_EQ(PaalKoppen[1].y, 9.5);
  EXPECT_EQ(Form4->StringGrid1->item(2, 1)->text(), QStringLiteral("   9.500"));
  gen->close();
  Form4->BitBtn1->click();
  EXPECT_EQ(PaalKoppen[1].y, 9.5);
}

TEST_F(WorkKept, EveryCloseButOkPutsBackWhatTheWindowOpenedWith) {
  TweePalen();
  StijfheidDirectIngevoerd = true;
  for (int k = 1; k <= 2; ++k) PaalStijfheid[k] = 1e5;
  WegschrijvenInvoerBestand(Pad("voor.TarveloIN"));
  const std::string voor = Lezen(Pad("voor.TarveloIN"));
  // Separate properties, all piles: pile 1 typed, pile 2 left at zero.
  Form5->Tonen();
  Form5->keuze_->button(1)->setChecked(true);
  ASSERT_EQ(StijfheidsInvoer, 1);
  Typen(Form5->StringGrid2, 2, 1, QStringLiteral("-5"));  // refused as typed
  EXPECT_EQ(Meldingen(), std::vector<std::string>{
                             "Row 1, column E-modulus: the value -5 lies outside the allowed range (greater than 0, at most 1E+10). The earlier value is kept."});
  haak.meldingen.clear();
  Typen(Form5->StringGrid2, 2, 1, QStringLiteral("2,5e7"));
  Typen(Form5->StringGrid2, 2, 2, QStringLiteral("0,1"));
  Typen(Form5->StringGrid2, 2, 3, QStringLiteral("10"));
  Form5->BitBtn1->click();
  // Pile 2 still has the area of a new problem.
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(117) + "2" + Tekst(120)});
  EXPECT_TRUE(Form5->isVisible());
  // The refused OK left nothing of its own in the data.
  EXPECT_EQ(PaalEModulus[1], 3.0e7);  // as a new problem holds it
  EXPECT_EQ(PaalOppervlak[1], 0);
  // Cancel, the title bar and Esc each put back the way of input too, and
  // nothing refused is saved or calculated.
  Form5->BitBtn2->click();
  EXPECT_FALSE(Form5->isVisible());
  EXPECT_TRUE(StijfheidDirectIngevoerd);
  EXPECT_EQ(StijfheidsInvoer, 0);
  EXPECT_EQ(Opgeslagen(), voor);
  for (auto sluiten : {+[] { Form5->close(); }, +[] { QTest::keyClick(Form5, Qt::Key_Escape); },
                       +[] { QTest::keyClick(Form5, Qt::Key_F4, Qt::ControlModifier); }}) {
    Form5->Tonen();
    Form5->keuze_->button(1)->setChecked(true);
    Typen(Form5->StringGrid2, 2, 1, QStringLiteral("2e7"));
    sluiten();
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_TRUE(StijfheidDirectIngevoerd);
    EXPECT_EQ(Opgeslagen(), voor);
  }
  // Coordinates stored live for the plan go back as well, added piles too.
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("4,5"));
  Form4->StringGrid1->setCurrentCell(3, 1);
  EXPECT_EQ(PaalKoppen[1].y, 4.5);
  Form4->ToevoegenPaal(1);
  EXPECT_EQ(AantalPalen, 3);
  Form4->close();
  EXPECT_EQ(AantalPalen, 2);
  EXPECT_EQ(PaalKoppen[1].y, 0);
  EXPECT_EQ(Opgeslagen(), voor);
}

// The pile geometry on the shared window base: a coordinate typed and
// stored live for the plan (7,25 read as 7.25) goes back with every way of
// leaving the window but OK, also when the rakes window that opened it
// closes it; OK keeps it.
TEST_F(WorkKept, EachWayOfClosingThePileGeometryPutsBackAllButOk) {
  TweePalen();
  const std::string voor = Opgeslagen();
  struct Geval {
    const char* hoe;
    std::function<void()> sluiten;
    bool bewaard;
  };
  const Geval gevallen[] = {
      {"Cancel", [] { Form4->BitBtn2->click(); }, false},
      {"title bar", [] { Form4->windowHandle()->close(); }, false},
      {"Escape", [] { QTest::keyClick(Form4->StringGrid1, Qt::Key_Escape); }, false},
      {"Ctrl+F4", [] { QTest::keyClick(Form4, Qt::Key_F4, Qt::ControlModifier); }, false},
      {"the rakes window", [] { Form6->close(); }, false},
      {"OK", [] { Form4->BitBtn1->click(); }, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    Form6->Tonen();
    Form6->BitBtn4->click();  // opens the coordinates
    ASSERT_TRUE(Form4->isVisible());
    Form4->StringGrid1->setCurrentCell(2, 1);
    Typen(Form4->StringGrid1, 2, 1, QStringLiteral("7,25"));
    Form4->StringGrid1->setCurrentCell(3, 1);  // the cell is left
    ASSERT_EQ(PaalKoppen[1].y, 7.25) << "stored live for the plan";
    g.sluiten();
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_EQ(PaalKoppen[1].y, g.bewaard ? 7.25 : 0.0);
    if (!g.bewaard) {
      EXPECT_EQ(Opgeslagen(), voor);
    }
    Form6->close();
  }
  EXPECT_TRUE(Meldingen().empty());
}

// A handler that fails shows the program's error message, never crosses
// the event loop: here the help F1 opens.
TEST_F(WorkKept, AFailingHelpOnF1IsShownNotThrown) {
  struct KapotteHulp : common::TOmgeving {
    std::vector<int> gevraagd;
    bool HulpGevraagd(int context) override {
      gevraagd.push_back(context);
      throw std::runtime_error("help store gone");
    }
  } hulp;
  platform::HaakBlok blok(hulp);
  Form4->Tonen();
  EXPECT_NO_THROW(QTest::keyClick(Form4, Qt::Key_F1));
  EXPECT_EQ(hulp.gevraagd, std::vector<int>{1030});
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find("help store gone"), std::string::npos);
  EXPECT_TRUE(Form4->isVisible());
  Form4->close();
}

TEST_F(WorkKept, OkOfTheRakesKeepsItsValuesWhenItClosesTheCoordinatesWindow) {
  TweePalen();
  StijfheidDirectIngevoerd = false;
  for (int k = 1; k <= 2; ++k) PaalHelling[k] = 3;
  Form6->Tonen();
  Form6->BitBtn4->click();  // "Coordinates pile feet" opens the coordinates
  ASSERT_TRUE(Form4->isVisible());
  Typen(Form6->StringGrid1, 2, 1, QStringLiteral("4"));
  Typen(Form6->StringGrid1, 3, 2, QStringLiteral("-90"));
  Form6->BitBtn1->click();
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(PaalHelling[1], 4);
  EXPECT_EQ(PaalRichtingHoek[2], -90);
}

TEST_F(WorkKept, ThePropertyChoicesReLayTheGridHoweverTheyAreMade) {
  TweePalen();
  Form5->Tonen();
  ASSERT_TRUE(Form5->StringGrid1->isVisibleTo(Form5));
  // The keyboard: the arrow key moves the choice without a click.
  QRadioButton* direct = static_cast<QRadioButton*>(Form5->keuze_->button(0));
  Form5->activateWindow();
  QApplication::setActiveWindow(Form5);
  direct->setFocus();
  QTest::keyClick(direct, Qt::Key_Down);
  ASSERT_TRUE(Form5->keuze_->button(1)->isChecked());
  EXPECT_TRUE(Form5->StringGrid2->isVisibleTo(Form5));
  EXPECT_FALSE(Form5->StringGrid1->isVisibleTo(Form5));
  EXPECT_EQ(StijfheidsInvoer, 1);
  // Assistive technology sets the state without any mouse or key event.
  Form5->keuze_->button(0)->setChecked(true);
  EXPECT_TRUE(Form5->StringGrid1->isVisibleTo(Form5));
  EXPECT_EQ(StijfheidsInvoer, 0);
  Form5->CheckBox1->setChecked(true);
  EXPECT_EQ(KeuzeEigenschappen, 1);
  EXPECT_EQ(Form5->StringGrid1->rowCount(), 3);
  QTest::keyClick(Form5->CheckBox1, Qt::Key_Space);
  EXPECT_EQ(KeuzeEigenschappen, 0);
  EXPECT_EQ(Form5->StringGrid1->rowCount(), 4);
  Form5->close();
}

TEST_F(WorkKept, AClickAnywhereInACombinationCellTogglesItsCase) {
  AantalBelastingGevallen = 2;
  AantalCombinaties = 1;
  auto* d = QarnBelastingCombinaties.data();
  d->Tonen();
  d->resize(900, 400);
  QTableWidget* g = d->StringGrid1;
  g->setColumnWidth(2, 120);
  QCoreApplication::processEvents();
  QWidget* vp = g->viewport();
  // In the cell, away from the check glyph at its left.
  const QRect cel = g->visualItemRect(g->item(2, 2));
  QTest::mouseClick(vp, Qt::LeftButton, {}, cel.center() + QPoint(30, -4));
  EXPECT_EQ(g->item(2, 2)->checkState(), Qt::Checked);
  EXPECT_TRUE(g->item(2, 3)->flags() & Qt::ItemIsEditable);
  QTest::mouseClick(vp, Qt::LeftButton, {}, cel.center() + QPoint(30, 4));
  EXPECT_EQ(g->item(2, 2)->checkState(), Qt::Unchecked);
  // On the glyph itself: once, not twice.
  QStyleOptionViewItem optie;
  optie.rect = cel;
  optie.features = QStyleOptionViewItem::HasCheckIndicator;
  const QRect glyph = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &optie, g);
  QTest::mouseClick(vp, Qt::LeftButton, {}, glyph.center());
  EXPECT_EQ(g->item(2, 2)->checkState(), Qt::Checked);
  // The factor of the unticked case 2 can be neither clicked nor reached.
  g->setCurrentCell(2, 4);
  QTest::mouseClick(vp, Qt::LeftButton, {}, Midden(g, 2, 5));
  EXPECT_NE(g->currentItem(), g->item(2, 5));
  EXPECT_FALSE(g->item(2, 5)->isSelected());
  g->setCurrentCell(2, 5);
  EXPECT_NE(g->currentItem(), g->item(2, 5));
  // A ticked factor cell that is unticked stops being the current one.
  g->setCurrentCell(2, 3);
  ASSERT_EQ(g->currentItem(), g->item(2, 3));
  g->item(2, 2)->setCheckState(Qt::Unchecked);
  EXPECT_NE(g->currentItem(), g->item(2, 3));
  d->close();
}

TEST_F(WorkKept, ADoubleClickSelectsTheWholeNumberOfACell) {
  TweePalen();
  Form5->Tonen();
  QTableWidget* g = Form5->StringGrid1;
  QCoreApplication::processEvents();
  const QString tekst = g->item(2, 1)->text();
  ASSERT_EQ(tekst, QStringLiteral(" 0.00000E+00"));
  // Inside "E+00", where a double click selects a word.
  const QRect cel = g->visualItemRect(g->item(2, 1));
  // The events a double click gives, as the window system sends them.
  const QPoint p(cel.right() - 6, cel.center().y());
  for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent e(soort, p, g->viewport()->mapToGlobal(p), Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  }
  auto* editor = g->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->selectedText(), tekst);
  // When the cell was already the current one, its editor opens at the first
  // click and the double click lands in the editor itself.
  const QPoint q = editor->mapFrom(g->viewport(), p);
  for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent e(soort, q, editor->mapToGlobal(q), Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &e);
  }
  EXPECT_EQ(editor->selectedText(), tekst);
  QTest::keyClicks(editor, QStringLiteral("3"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid takes the text a moment later
  EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral(" 3.00000E+00"));
  Form5->close();
}

TEST_F(WorkKept, AChangedProblemIsOfferedForSavingBeforeItIsLost) {
  const std::string vraag = Tekst(6280);
  std::vector<QString> gevraagd;
  venster->OpenDialoogHaak = [&](const QString&) -> std::optional<QString> {
    gevraagd.push_back(QStringLiteral("open"));
    return std::nullopt;
  };
  venster->SaveDialoogHaak = [&](const QString&) -> std::optional<QString> {
    gevraagd.push_back(QStringLiteral("save"));
    return QString::fromStdString(Pad("bewaard.TarveloIN"));
  };
  // Unchanged: nothing is asked.
  venster->Opdracht(THoofdOpdracht::NieuwProbleem).trigger();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(35)});
  haak.meldingen.clear();
  // A pile typed into the coordinates window, still open: every command
  // confirms the window first, then asks; Cancel keeps everything.
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("2,5"));
  struct Opdracht {
    const char* naam;
    std::function<void()> doen;
  } opdrachten[] = {
      {"New job", [&] { venster->Opdracht(THoofdOpdracht::NieuwProbleem).trigger(); }},
      {"Load", [&] { venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger(); }},
      {"Example", [&] { venster->Opdracht(THoofdOpdracht::VoorbeeldInitialiseren).trigger(); }},
      {"Close", [&] { venster->close(); }},
  };
  for (const auto& o : opdrachten) {
    haak.meldingen.clear();
    haak.antwoorden = {platform::Resultaat::Annuleren};
    o.doen();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{vraag}) << o.naam;
    EXPECT_EQ(PaalKoppen[1].y, 2.5) << o.naam;
    EXPECT_TRUE(gevraagd.empty()) << o.naam;
  }
  EXPECT_FALSE(Form4->isVisible());  // confirmed by the first command
  EXPECT_TRUE(InvoerGereed.Plaats);
  // No: the change is given up.
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::Nee};
  venster->Opdracht(THoofdOpdracht::NieuwProbleem).trigger();
  EXPECT_EQ(PaalKoppen[1].y, 0);
  // Yes: saved first (Save As for a new problem), then the command goes on.
  PaalKoppen[1].y = 1.25;
  haak.antwoorden = {platform::Resultaat::Ja};
  venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
  EXPECT_EQ(gevraagd, (std::vector<QString>{QStringLiteral("save"), QStringLiteral("open")}));
  EXPECT_NE(Lezen(Pad("bewaard.TarveloIN")).find(" 1.25000000000000E+0000"), std::string::npos);
  // Saved now: closing asks nothing.
  haak.meldingen.clear();
  EXPECT_TRUE(venster->close());
  EXPECT_TRUE(Meldingen().empty());
}

// A file holding a pile with E = -5 is refused by pile and field, whether
// opened by the file menu or from the recent files, and nothing of it is
// taken over.
TEST_F(WorkKept, AFileWithAValueNoWindowTakesIsRefusedByName) {
  TweePalen();
  StijfheidDirectIngevoerd = true;
  for (int k = 1; k <= 2; ++k) PaalStijfheid[k] = 1e5;
  PaalEModulus[1] = -5;  // what another program might have written
  const std::string pad = Pad("e-5.TarveloIN");
  {
    QFile f(QString::fromStdString(pad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    PaalEModulus[1] = 4e7;
    std::string tekst = InvoerBestandTekst(Probleem);
    tekst.replace(tekst.find(" 4.00000000000000E+0007"), 23, "-5");
    f.write(tekst.c_str());
  }
  InitialiserenProbleem();
  venster->VastleggenStand();
  const std::string melding = "For pile no. 1 the value -5 of E (Young's modulus) lies outside the allowed range";
  venster->OpenDialoogHaak = [&](const QString&) -> std::optional<QString> { return QString::fromStdString(pad); };
  venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_NE(Meldingen()[0].find(melding), std::string::npos) << Meldingen()[0];
  EXPECT_TRUE(NaamInvoerBestand.empty());
  EXPECT_EQ(PaalEModulus[1], 3.0e7);  // as the new problem holds it
  haak.meldingen.clear();
  venster->MRUGLijst = {pad};
  venster->MRUGOpenChild(1);
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_NE(Meldingen()[0].find(melding), std::string::npos) << Meldingen()[0];
  EXPECT_TRUE(NaamInvoerBestand.empty());
}

}  // namespace
}  // namespace tarvelo
