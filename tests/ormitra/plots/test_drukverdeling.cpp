// The pressure-distribution window on the simple example after a real run:
// the memo's extremes against the stored pressures, the sign of the left
// face, the differential as right minus left that never widens the axes,
// the wall line at the shown length, a phase without results, the
// passive-wedge notice, tab mirroring, accessible names, a rendered picture
// and a printed page read back as text.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <memory>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/steun/Runresultaataanpassen.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/DrukVerdeling.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::plots {
namespace {

namespace fs = std::filesystem;
using TVenster = TVelstoPlotDrukken1;

class PressurePlotTest : public test::PlotMapTest {
 protected:
  PressurePlotTest() : PlotMapTest("ormitra-drukken") {}
  void SetUp() override {
    PlotMapTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::BerekenenVoorbeeld(VoorbeeldEenvoudig, (map_ / "ExampleSimple.ormjob").string()));
  }

  std::unique_ptr<TVenster> Openen() { return test::TestVenster<TVenster>(900, 760); }
  static QString Regel(const TVenster& v, const QString& begin) {
    for (const QString& r : v.MemoRegels())
      if (r.startsWith(begin)) return r;
    return {};
  }

  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  TGereedschapDiensten diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

// A quantity straight from the result store, without factors, length 1.
using G = TResultaatGrootheid;
const MOOT& Opgeslagen(G g, int Fase) { return Runresultaat().Knoopwaarden(g, 1, 1, 1, Fase); }

// Extremes straight from the result store.
struct TOpgeslagen {
  double Min = 1e300, Max = -1e300;
};
// Over the report's node rows 1..n, the toe node n included.
TOpgeslagen Opgeslagen(int Fase, bool Links, bool AlleenWater) {
  TOpgeslagen o;
  for (int j = 1; j <= LopendeRun().Toestand.AantalKnopen[1]; ++j) {
    const double water = Opgeslagen(Links ? G::WaterdrukLinks : G::WaterdrukRechts, Fase)[j];
    const double korrel = Opgeslagen(Links ? G::KorreldrukLinks : G::KorreldrukRechts, Fase)[j];
    const double v = AlleenWater ? water : water + korrel;
    o.Min = std::min(o.Min, v);
    o.Max = std::max(o.Max, v);
  }
  return o;
}

TEST_F(PressurePlotTest, PhaseTwoMemoMatchesTheStoredPressures) {
  auto v = Openen();
  v->TabSet1->TabIndex(1);
  ASSERT_EQ(v->BouwfaseNrPlot, 2);
  EXPECT_EQ(v->MemoRegels().at(0), QStringLiteral("PRESSURE distribution"));
  EXPECT_EQ(v->MemoRegels().at(1), QStringLiteral("** CONSTRUCTION PHASE no.: 2"));
  // Left values are drawn sign-reversed: the left maximum is minus the
  // smallest stored pressure.
  struct Geval {
    const char *Max, *Min;
    bool Links, Water;
  };
  const Geval gevallen[] = {{"Maximum total pressure  LEFT", "Minimum total pressure  LEFT", true, false},
                            {"Maximum total pressure RIGHT", "Minimum total pressure RIGHT", false, false},
                            {"Maximum water pressure  LEFT", "Minimum water pressure  LEFT", true, true},
                            {"Maximum water pressure RIGHT", "Minimum water pressure RIGHT", false, true}};
  for (const Geval& g : gevallen) {
    const TOpgeslagen o = Opgeslagen(2, g.Links, g.Water);
    const QString max = Regel(*v, QString::fromLatin1(g.Max)), min = Regel(*v, QString::fromLatin1(g.Min));
    ASSERT_FALSE(max.isEmpty()) << g.Max;
    EXPECT_TRUE(max.contains(QString::fromUtf8(" [kN/m\u00B2/m']: "))) << max.toStdString();
    // The memo shows the number in the output format (significant digits).
    const auto getal = [](double x) { return QString::fromStdString(FormaterenGetal(x, 10, 10, 3)); };
    EXPECT_TRUE(max.endsWith(QStringLiteral(": ") + getal(g.Links ? -o.Min : o.Max))) << max.toStdString();
    EXPECT_TRUE(min.endsWith(QStringLiteral(": ") + getal(g.Links ? -o.Max : o.Min))) << min.toStdString();
  }
  const auto& reeksen = v->sp_XYPlot1->Reeksen;
  ASSERT_EQ(reeksen.size(), 7u);
  // Nothing of the total left pressure is drawn right of the wall.
  for (const QPointF& p : reeksen[0].Punten) EXPECT_LE(p.x(), 1e-12);
  // The wall line spans the wall; the differential is off by default.
  EXPECT_EQ(reeksen[4].Punten, (std::vector<QPointF>{{0, Wand.LengteWand}, {0, 0}}));
  EXPECT_TRUE(reeksen[6].Punten.empty());
  EXPECT_TRUE(v->sp_XYPlot1->Links.Omgekeerd);

  // The differential: right minus left as stored, point by point, and the
  // axes stay where they were. Ticked as a screen reader ticks it (no click).
  const double xmin = v->sp_XYPlot1->Onder.Min, xmax = v->sp_XYPlot1->Onder.Max;
  toegang::Wisselen(v->CheckBox1);
  EXPECT_TRUE(v->TotaleDrukken);
  const auto& verschil = v->sp_XYPlot1->Reeksen[6].Punten;
  ASSERT_EQ(verschil.size(), std::size_t(LopendeRun().Toestand.AantalKnopen[1] + 1));
  for (int j = 0; j <= LopendeRun().Toestand.AantalKnopen[1]; ++j) {
    const double links = Opgeslagen(G::KorreldrukLinks, 2)[j] + Opgeslagen(G::WaterdrukLinks, 2)[j];
    const double rechts = Opgeslagen(G::KorreldrukRechts, 2)[j] + Opgeslagen(G::WaterdrukRechts, 2)[j];
    EXPECT_NEAR(verschil[j].x(), rechts - links, 1e-9) << j;
  }
  EXPECT_EQ(v->sp_XYPlot1->Onder.Min, xmin);
  EXPECT_EQ(v->sp_XYPlot1->Onder.Max, xmax);

  EXPECT_EQ(platform::qt::NamelozeBedieningen(v.get()), QStringList{});
  v->show();
  EXPECT_TRUE(testbeeld::Getekend(v));
}

TEST_F(PressurePlotTest, PhaseWithoutResultsAndDatumLevels) {
  // A phase whose results are wiped, as the run notes the phase that
  // stopped it, reads as not stable (or, in a probabilistic run, as not
  // calculated).
  TRunopslagen& O = LopendeRun().Opslagen;
  for (int j = 0; j <= MaxKnoop; ++j)
    for (auto* t : {&O.ResultaatKorreldrukLinks, &O.ResultaatKorreldrukRechts, &O.ResultaatWaterdrukLinks,
                    &O.ResultaatWaterdrukRechts})
      (*t)[1][1][1][1][j] = 0;
  O.FaseGestopt[1][1][1] = 1;
  for (const bool prob : {false, true}) {
    Rekenopties.ProbabilistischeBerekening = prob;
    auto v = Openen();
    EXPECT_EQ(v->MemoRegels().back(), prob ? QStringLiteral("This construction phase has not been calculated")
                                           : QStringLiteral("Sheet pile wall is NOT stable"));
    EXPECT_TRUE(v->sp_XYPlot1->Reeksen[0].Punten.empty());
  }
  Rekenopties.ProbabilistischeBerekening = false;

  // Datum levels (of the run, which keeps them with its results): the axis
  // points up and every curve is drawn against levels, the wall from its
  // top down to the top minus its length.
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.Rekenopties.NiveausTovNAP = true;
    i.Wand.BovenkantWandNAP = 1.5;
  });
  auto v = Openen();
  v->TabSet1->TabIndex(1);
  EXPECT_FALSE(v->sp_XYPlot1->Links.Omgekeerd);
  EXPECT_EQ(v->sp_XYPlot1->Links.Titel, QStringLiteral("PLACE [m]  (related to national surveying system)"));
  EXPECT_EQ(v->sp_XYPlot1->Reeksen[4].Punten, (std::vector<QPointF>{{0, 1.5 - Wand.LengteWand}, {0, 1.5}}));
  EXPECT_DOUBLE_EQ(v->sp_XYPlot1->Reeksen[0].Punten.at(0).y(), 1.5);
}

// A phase whose state was not found may stand: its plot says that its
// state was not found, not that it is unstable. Only the phase that stopped
// its length is called not stable; every other phase without results was
// not computed (it follows the stop).
TEST_F(PressurePlotTest, APhaseWhoseStateWasNotFoundIsNotCalledUnstable) {
  TRunopslagen& O = LopendeRun().Opslagen;
  for (int p : {1, 2})
    for (int j = 0; j <= MaxKnoop; ++j)
      for (auto* t : {&O.ResultaatKorreldrukLinks, &O.ResultaatKorreldrukRechts, &O.ResultaatWaterdrukLinks,
                      &O.ResultaatWaterdrukRechts})
        (*t)[1][1][1][p][j] = 0;
  O.FaseZonderToestand[1][1][1] = O.FaseGestopt[1][1][1] = 1;
  O.FaseGestopt[1][1][2] = 1;
  EXPECT_EQ(Openen()->MemoRegels().back(), QStringLiteral("The state of this construction phase was not found."));
  EXPECT_EQ(BerekenenDrukken(2, 1, Wand.LengteWand, true, false).Memo.back(),
            QStringLiteral("This construction phase has not been calculated"));
  TaalNummer = 1;
  TaalKeuze();
  EXPECT_EQ(BerekenenDrukken(1, 1, Wand.LengteWand, true, false).Memo.back(),
            QStringLiteral("De toestand van deze bouwfase is niet gevonden."));
  TaalNummer = 2;
  TaalKeuze();
  // The second length stopped in its phase 1, which does not stand.
  EXPECT_EQ(BerekenenDrukken(1, 2, Wand.LengteWand, true, false).Memo.back(),
            QStringLiteral("Sheet pile wall is NOT stable"));
  EXPECT_EQ(BerekenenDrukken(2, 2, Wand.LengteWand, true, false).Memo.back(),
            QStringLiteral("This construction phase has not been calculated"));
}

// The plots show the last run: its results at its own levels and in its own
// phases. An input changed after it (a phase less, datum levels with a top
// of 4) moves nothing they draw, until the next run.
TEST_F(PressurePlotTest, TheRunsPhasesAndLevelsWhateverTheInputSaysAfterIt) {
  const int fasen = AantalBouwfasen;
  ASSERT_GE(fasen, 3);
  const double teen = TeenKromme(1);
  const auto tekenen = [] {
    auto d = test::TestVenster<TVenster>(900, 760);
    auto k = test::TestVenster<TVelstoPlotKrachtsVerdeling1>(1200, 760);
    d->TabSet1->TabIndex(1);
    k->Kolom[0].Tabs->TabIndex(1);
    struct {
      int tabs, krachtTabs;
      bool omgekeerd;
      std::vector<std::vector<QPointF>> drukken, momenten;
      QStringList memo;
    } beeld{d->TabSet1->Aantal(), k->Kolom[0].Tabs->Aantal(), d->sp_XYPlot1->Links.Omgekeerd, {}, {}, d->MemoRegels()};
    for (const TPlotReeks& r : d->sp_XYPlot1->Reeksen) beeld.drukken.push_back(r.Punten);
    for (const TPlotReeks& r : k->Kolom[0].Plot->Reeksen) beeld.momenten.push_back(r.Punten);
    return beeld;
  };
  const auto voor = tekenen();
  EXPECT_EQ(voor.tabs, fasen);
  EXPECT_EQ(voor.krachtTabs, fasen);
  EXPECT_TRUE(voor.omgekeerd);
  ASSERT_FALSE(voor.drukken.at(0).empty());

  AantalBouwfasen = fasen - 1;
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = 4;
  const auto na = tekenen();
  EXPECT_EQ(na.tabs, fasen);
  EXPECT_EQ(na.krachtTabs, fasen);
  EXPECT_TRUE(na.omgekeerd);
  EXPECT_EQ(na.drukken, voor.drukken);
  EXPECT_EQ(na.momenten, voor.momenten);
  EXPECT_EQ(na.memo, voor.memo);
  EXPECT_EQ(TeenKromme(1), teen);
}

TEST_F(PressurePlotTest, WallLineUsesTheShownLength) {
  // Another window may leave the model's wall length at another value of the
  // series; the window draws the wall it shows.
  auto v = Openen();
  const double getoond = v->PlotLengteDrukken;
  Wand.LengteWand = getoond + 3;
  v->TabSet1Click();
  EXPECT_EQ(v->sp_XYPlot1->Reeksen[4].Punten.front().y(), getoond);
}

TEST_F(PressurePlotTest, PassiveWedgeNoticeFollowsTheCoefficientKind) {
  struct Geval {
    bool Klassiek;
    const char* Tekst;
  };
  // A run of the input's phases and wall.
  const auto Run = std::make_shared<TRekenrun>();
  Run->Invoer.AantalBouwfasen = AantalBouwfasen;
  Run->Invoer.Wand = Wand;
  for (const Geval& g : {Geval{true, "The safety coefficient of the passive soil wedge"},
                         Geval{false, "The u.c. value of the passive soil wedge is NOT sufficient (> 1)"}}) {
    Rekenopties.KlassiekeCoefficienten = g.Klassiek;
    Run->Toestand.NietVoldoende.NietVoldoendeGrond[AantalBouwfasen] = true;
    OvernemenRunresultaat(Run);
    auto v = Openen();
    EXPECT_FALSE(v->Label3->isHidden());
    EXPECT_TRUE(v->Label3->text().startsWith(QString::fromLatin1(g.Tekst))) << v->Label3->text().toStdString();
  }
  Run->Toestand.NietVoldoende.NietVoldoendeGrond[AantalBouwfasen] = false;
  OvernemenRunresultaat(Run);
  auto v = Openen();
  EXPECT_TRUE(v->Label3->isHidden());
}

TEST_F(PressurePlotTest, ScaleOverAllPhasesCoversEveryPhase) {
  auto v = Openen();
  toegang::Wisselen(v->CheckBox3);  // as a screen reader ticks it: no click
  EXPECT_TRUE(v->SchalenOverAlleFasen);
  double lo = 0, hi = 0;  // phases without results count as zeros
  for (int p = 1; p <= AantalBouwfasen; ++p)
    for (const bool links : {true, false})
      for (const bool water : {true, false}) {
        const TOpgeslagen o = Opgeslagen(p, links, water);
        lo = std::min(lo, links ? -o.Max : o.Min);
        hi = std::max(hi, links ? -o.Min : o.Max);
      }
  for (int i = 0; i < AantalBouwfasen; ++i) {
    v->TabSet1->TabIndex(i);
    EXPECT_EQ(v->sp_XYPlot1->Onder.Min, AfrondenNaarBuiten(lo)) << i;
    EXPECT_EQ(v->sp_XYPlot1->Onder.Max, AfrondenNaarBuiten(hi)) << i;
  }
}

TEST_F(PressurePlotTest, PrintingPutsTenMemoLinesUnderThePlot) {
  ormitra::test::DialogenOpname dialogen;
  auto v = Openen();
  v->show();
  v->TabSet1->TabIndex(1);
  const QString pdf = QString::fromStdString((map_ / "drukken.pdf").string());
  dialogen.printDialoog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  v->SpeedButton3->click();
  ASSERT_TRUE(v->VelstoSturingPrintPlotDrukken1);
  v->VelstoSturingPrintPlotDrukken1->BitBtn1->click();
  dialogen.printDialoog = nullptr;
  QProcess tekst;
  tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(tekst));
  const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
  const QStringList memo = v->MemoRegels();
  ASSERT_GE(memo.size(), 11);
  // The tenth line is printed, the eleventh is not.
  EXPECT_TRUE(t.contains(memo[9].simplified().left(25))) << t.toStdString();
  EXPECT_FALSE(t.contains(memo[10].simplified().left(28))) << t.toStdString();
}

TEST_F(PressurePlotTest, TabMirrorsIntoTheForceWindowAndOpensFromTheDirectory) {
  RegistrerenDrukVerdeling();
  QWidget* w = OpenenVenster(TVenster::FormNaam);
  ASSERT_NE(w, nullptr);
  auto* v = Venster<TVenster>(TVenster::FormNaam);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(KiezenFaseVenster(TVenster::FormNaam, 1));
  EXPECT_EQ(v->BouwfaseNrPlot, 2);
  v->Sluiten();
}

TEST_F(PressurePlotTest, FactorChoiceFollowsOnlyWhenEveryPhaseHasFactors) {
  for (const bool alle : {false, true}) {
    SCOPED_TRACE(alle);
    EurocodeInstellingen.AlleFasenMetFactoren = alle;
    auto krachten = std::make_unique<TVelstoPlotKrachtsVerdeling1>();
    krachten->setAttribute(Qt::WA_DeleteOnClose, false);
    auto v = Openen();
    // Chosen as a screen reader chooses (no click): the other window
    // follows where every phase has factors.
    toegang::Wisselen(v->RadioButton1);
    EXPECT_EQ(krachten->RadioButton1->isChecked(), alle);
    // And back, from the other side.
    toegang::Wisselen(krachten->RadioButton2);
    EXPECT_EQ(v->RadioButton2->isChecked(), alle);
  }
  EurocodeInstellingen.AlleFasenMetFactoren = false;
}

}  // namespace
}  // namespace ormitra::plots
