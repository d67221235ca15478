// The diaphragm-wall stiffness window on the diaphragm-wall example after a
// real run: stiffness curves split by the sign of the node's moment, the
// reinforcement stress per face, the height axis over the whole wall, the
// notices for a phase without results and for a wall that never cracks,
// both pages in step, accessible names and rendered pictures; the
// three-dimensional page: its lines against the stored results, colours per
// segment, magnification steps, a picture of the chart itself (nothing
// covering it) and its print.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QToolButton>
#include <QRadioButton>
#include <QMimeData>
#include <QRegularExpression>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <memory>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/steun/Runresultaataanpassen.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/StijfheidDiepwand.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Chart3D.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::plots {
namespace {

namespace fs = std::filesystem;

class StiffnessPlotTest : public test::PlotMapTest {
 protected:
  StiffnessPlotTest() : PlotMapTest("ormitra-stijfheid") {}
  void SetUp() override {
    PlotMapTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::BerekenenVoorbeeld(VoorbeeldDiepwand, (map_ / "ExampleDiaphragmWall.ormjob").string()));
  }

  std::unique_ptr<TEIEffDiepwand> Openen() { return test::TestVenster<TEIEffDiepwand>(900, 760); }
  // The stores of the example's run, which the window reads through the
  // run's result.
  static TRunopslagen& O() { return LopendeRun().Opslagen; }

  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  TGereedschapDiensten diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

TEST_F(StiffnessPlotTest, CurvesFollowTheSignOfTheMoment) {
  ASSERT_FALSE(Wand.DamwandGekozen);
  auto v = Openen();
  const int fase = AantalBouwfasen;
  v->Pagina[0].Tabs->TabIndex(fase - 1);
  EXPECT_EQ(v->Pagina[1].Tabs->TabIndex(), fase - 1);  // both pages in step
  // The nodes of the mesh the shown pass stored with its results.
  const int f = v->ZonderFactoren() ? 1 : 2, n = O().ResultaatAantalKnopen[f][1][1][fase];
  const auto& plot = *v->Pagina[0].Plot;
  ASSERT_EQ(plot.Reeksen.size(), 2u);
  EXPECT_EQ(plot.Reeksen[0].Kleur, QColor(Qt::red));
  EXPECT_EQ(plot.Reeksen[1].Kleur, QColor(Qt::blue));
  int positief = 0, negatief = 0;
  for (int k = 1; k <= n; ++k) {
    const double m = O().ResultaatMoment[f][1][1][fase][k], ei = O().ResultaatStijfheidEI[f][1][1][fase][k];
    // A node's own stiffness stands on the curve of its moment's sign.
    const auto& eigen = plot.Reeksen[m >= 0 ? 0 : 1].Punten;
    ASSERT_EQ(eigen.size(), std::size_t(n + 2));
    EXPECT_DOUBLE_EQ(eigen[k].x(), ei) << k;
    EXPECT_DOUBLE_EQ(eigen[k].y(), O().ResultaatKnoopDiepte[f][1][1][fase][k]) << k;
    (m >= 0 ? positief : negatief)++;
  }
  EXPECT_GT(positief, 0);
  EXPECT_GT(negatief, 0);
  // Closing points on the axis at the top and at the toe; the height axis
  // holds the whole wall.
  EXPECT_EQ(plot.Reeksen[0].Punten.front(), QPointF(0, 0));
  EXPECT_EQ(plot.Reeksen[0].Punten.back(), QPointF(0, Wand.LengteWand));
  EXPECT_LE(plot.Onder.Min, 0);
  EXPECT_GE(plot.Links.Max, Wand.LengteWand);
  EXPECT_EQ(plot.Links.Min, 0);
  EXPECT_TRUE(plot.Links.Omgekeerd);

  EXPECT_EQ(platform::qt::NamelozeBedieningen(v.get()), QStringList{});
  v->show();
  EXPECT_TRUE(testbeeld::Getekend(v));

  // The stress page: left face red from the positive stresses.
  v->TabbedNotebook1->setCurrentIndex(1);
  const auto& spanning = v->Pagina[1].Plot->Reeksen;
  ASSERT_EQ(spanning[0].Punten.size(), std::size_t(n + 2));
  for (int k = 1; k <= n; ++k) {
    EXPECT_DOUBLE_EQ(spanning[0].Punten[k].x(), O().ResultaatWapeningsspanningPositief[f][1][1][fase][k]);
    EXPECT_DOUBLE_EQ(spanning[1].Punten[k].x(), O().ResultaatWapeningsspanningNegatief[f][1][1][fase][k]);
  }
  EXPECT_EQ(v->Bijschrift(1).mid(v->Bijschrift(1).size() - 2),
            (QStringList{QStringLiteral("Red = LEFT side"), QStringLiteral("Blue = RIGHT side")}));

  EXPECT_TRUE(testbeeld::Getekend(v));
}

TEST_F(StiffnessPlotTest, NoticesForMissingResultsAndAnUncrackedWall) {
  const int f = 1, fase = 1;
  struct Geval {
    const char* Naam;
    double Stijfheid;  // every node; 0 = no results
    QString Verwacht;
  };
  const Geval gevallen[] = {
      {"no results", 0.0, QStringLiteral("For construction phase no. 1 a calculation could not be performed")},
      {"never cracked", 2.5e6, QStringLiteral("Nowhere the cracking moment has been exceeded")}};
  for (const Geval& g : gevallen) {
    for (int k = 0; k <= MaxKnoop; ++k) {
      O().ResultaatStijfheidEI[f][1][1][fase][k] = g.Stijfheid;
      O().ResultaatWapeningsspanningPositief[f][1][1][fase][k] = 0;
      O().ResultaatWapeningsspanningNegatief[f][1][1][fase][k] = 0;
    }
    const TStijfheidFiguur s = BerekenenStijfheid(fase, 1, Wand.LengteWand, true, false);
    EXPECT_EQ(s.Boodschap, g.Verwacht) << g.Naam;
    const TStijfheidFiguur w = BerekenenStijfheid(fase, 1, Wand.LengteWand, true, true);
    EXPECT_EQ(w.Boodschap, QStringLiteral("For construction phase no. 1 a calculation could not be performed"));
  }
  // A cracked phase gives no notice.
  EXPECT_TRUE(BerekenenStijfheid(AantalBouwfasen, 1, Wand.LengteWand, true, false).Boodschap.isEmpty());
}

TEST_F(StiffnessPlotTest, HeightAxisCoversTheWallInBothModes) {
  // Datum levels of the run: a wall top of 0.5 and 12.6 m wall reach from
  // -12.1 up.
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.Rekenopties.NiveausTovNAP = true;
    i.Wand.BovenkantWandNAP = 0.5;
  });
  const TStijfheidFiguur a = BerekenenStijfheid(1, 1, 12.6, true, false);
  EXPECT_LE(a.YMin, 0.5 - 12.6);
  EXPECT_GE(a.YMax, 0.5);
  RunresultaatAanpassen([](TRekeninvoer& i) { i.Rekenopties.NiveausTovNAP = false; });
  const TStijfheidFiguur b = BerekenenStijfheid(1, 1, 12.6, true, false);
  EXPECT_EQ(b.YMin, 0);
  EXPECT_GE(b.YMax, 12.6);
}

TEST_F(StiffnessPlotTest, OpensOnceFromTheDirectory) {
  RegistrerenStijfheidDiepwand();
  QWidget* eerste = OpenenVenster(TEIEffDiepwand::FormNaam);
  ASSERT_NE(eerste, nullptr);
  EXPECT_EQ(OpenenVenster(TEIEffDiepwand::FormNaam), eerste);
  EXPECT_TRUE(KiezenFaseVenster(TEIEffDiepwand::FormNaam, 1));
  EXPECT_EQ(Venster<TEIEffDiepwand>(TEIEffDiepwand::FormNaam)->Pagina[1].Tabs->TabIndex(), 1);
  Venster<TEIEffDiepwand>(TEIEffDiepwand::FormNaam)->Sluiten();
}

TEST_F(StiffnessPlotTest, ThreeDimensionalLinesFollowTheResults) {
  auto v = Openen();
  const int fase = AantalBouwfasen, n = O().ResultaatAantalKnopen[1][1][1][fase];
  ASSERT_GT(n, 3);
  const auto& diepte = O().ResultaatKnoopDiepte[1][1][1][fase];
  v->TabSet2->TabIndex(fase - 1);
  const auto& moment = O().ResultaatMoment[1][1][1][fase];
  const auto& ei = O().ResultaatStijfheidEI[1][1][1][fase];
  const auto& pos = O().ResultaatWapeningsspanningPositief[1][1][1][fase];
  const auto& neg = O().ResultaatWapeningsspanningNegatief[1][1][1][fase];
  const QColor bruin(0x80, 0, 0), rood(Qt::red), blauw(Qt::blue);
  struct Geval {
    int keuze;
    const char* x;
    const char* y;
  };
  const Geval gevallen[] = {{0, "Moment", "Curvature"},
                            {1, "Moment", "Stiffness EI"},
                            {2, "Curvature", "Stiffness EI"},
                            {3, "Moment", "Reinforc. stress"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.keuze);
    v->RadioGroup2Items[g.keuze]->setChecked(true);
    const platform::qt::TChart3D& c = *v->Rot3D1;
    EXPECT_EQ(c.AsNamen[0], g.x);
    EXPECT_EQ(c.AsNamen[1], g.y);
    EXPECT_EQ(c.AsNamen[2], "Height");
    // The wall, one segment per node, and back to the wall at the toe.
    const auto& s = c.Segmenten();
    ASSERT_EQ(s.size(), std::size_t(n + 2));
    EXPECT_EQ(s[0].Kleur, bruin);
    EXPECT_DOUBLE_EQ(s[0].Naar.Z, -v->PlotLengteEI);
    for (int k = 1; k <= n; ++k) {
      const struct {
        double x, y, z;
      } e{s[k].Naar.X, s[k].Naar.Y, s[k].Naar.Z};
      const double kromming = ei[k] == 0 ? 0 : moment[k] / ei[k];
      EXPECT_DOUBLE_EQ(e.z, -diepte[k]) << k;
      switch (g.keuze) {
        case 0:
          EXPECT_DOUBLE_EQ(e.x, moment[k]);
          EXPECT_DOUBLE_EQ(e.y, kromming);
          EXPECT_EQ(s[k].Kleur, blauw);
          break;
        case 1:
          EXPECT_DOUBLE_EQ(e.y, ei[k]);
          break;
        case 2:
          EXPECT_DOUBLE_EQ(e.x, kromming);
          EXPECT_DOUBLE_EQ(e.y, ei[k]);
          break;
        case 3: {
          // Red where the left face carries the larger stress.
          const bool links = std::fabs(pos[k]) > std::fabs(neg[k]);
          EXPECT_EQ(s[k].Kleur, links ? rood : blauw) << k;
          EXPECT_DOUBLE_EQ(e.y, links ? pos[k] : neg[k]) << k;
          break;
        }
      }
    }
    EXPECT_DOUBLE_EQ(s[n + 1].Naar.X, 0);
    EXPECT_DOUBLE_EQ(s[n + 1].Naar.Z, -diepte[n]);
  }
  // Both faces occur in this example, so the colours really differ.
  bool beide[2] = {false, false};
  for (int k = 1; k <= n; ++k) beide[std::fabs(pos[k]) > std::fabs(neg[k]) ? 0 : 1] = true;
  EXPECT_TRUE(beide[0] && beide[1]);
}

// The three-dimensional view shows the combination the choices below show,
// as the pages do: choosing combination 2 on that page draws it anew from
// that combination's results (here the moments of phase 1 doubled for
// combination 1 and trebled for combination 2).
TEST_F(StiffnessPlotTest, ThreeDimensionalViewFollowsTheCombination) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 1;
  for (int c = 1; c <= 2; ++c) {
    O().ResultaatAantalKnopen[2][c][1][1] = O().ResultaatAantalKnopen[1][1][1][1];
    O().ResultaatKnoopDiepte[2][c][1][1] = O().ResultaatKnoopDiepte[1][1][1][1];
    O().ResultaatStijfheidEI[2][c][1][1] = O().ResultaatStijfheidEI[1][1][1][1];
    O().ResultaatMoment[2][c][1][1] = O().ResultaatMoment[1][1][1][1];
    for (double& m : O().ResultaatMoment[2][c][1][1]) m *= c + 1;
  }
  const auto& moment = O().ResultaatMoment[1][1][1][1];
  int k = 1;
  for (int j = 1; j < O().ResultaatAantalKnopen[1][1][1][1]; ++j)
    if (std::fabs(moment[j]) > std::fabs(moment[k])) k = j;
  ASSERT_GT(std::fabs(moment[k]), 1);
  auto v = Openen();
  v->TabbedNotebook1->setCurrentIndex(2);
  v->RadioButton1->click();
  const auto& s = v->Rot3D1->Segmenten();
  ASSERT_GT(s.size(), std::size_t(k));
  EXPECT_DOUBLE_EQ(s[k].Naar.X, 2 * moment[k]);
  v->Combinatie2->click();
  EXPECT_DOUBLE_EQ(v->Rot3D1->Segmenten()[k].Naar.X, 3 * moment[k]);
  for (int c = 1; c <= 2; ++c) O().ResultaatAantalKnopen[2][c][1][1] = 0;
}

// With datum levels the wall stands at the same heights as the nodes: from
// the top level down by the wall's length.
TEST_F(StiffnessPlotTest, ThreeDimensionalWallFollowsDatumLevels) {
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.Rekenopties.NiveausTovNAP = true;
    i.Wand.BovenkantWandNAP = 2.5;
  });
  auto v = Openen();
  v->TabSet2->TabIndex(1);
  const auto& s = v->Rot3D1->Segmenten();
  const int n = O().ResultaatAantalKnopen[1][1][1][2];
  ASSERT_EQ(s.size(), std::size_t(n + 2));
  EXPECT_DOUBLE_EQ(s[0].Van.Z, 2.5);
  EXPECT_DOUBLE_EQ(s[0].Naar.Z, 2.5 - v->PlotLengteEI);
  EXPECT_DOUBLE_EQ(s[1].Van.Z, 2.5);
  for (int k = 1; k <= n; ++k) EXPECT_DOUBLE_EQ(s[k].Naar.Z, 2.5 - O().ResultaatKnoopDiepte[1][1][1][2][k]) << k;
  // The toe of the line lies within the wall.
  EXPECT_GE(s[n + 1].Naar.Z, s[0].Naar.Z - 1e-9);
}

TEST_F(StiffnessPlotTest, MagnificationOpensAt1Point2AndStepsWithinLimits) {
  auto v = Openen();
  v->show();
  v->TabbedNotebook1->setCurrentIndex(2);
  EXPECT_DOUBLE_EQ(v->Rot3D1->Vergroting(), 1.2);
  auto zoom = [](double f) { return Tekst(1109) + QString::fromStdString(FormaterenGetal(f, 9, 9, 3)).trimmed(); };
  EXPECT_EQ(v->Label4->text(), zoom(1.2));
  // The first step enlarges from what is shown: 1.2 * 1.1 = 1.32.
  v->SpeedButton7->click();
  EXPECT_NEAR(v->Rot3D1->Vergroting(), 1.32, 1e-12);
  EXPECT_EQ(v->Label4->text(), zoom(1.32));
  // 1.2 * 1.1^18 = 6.67 > 5: held at 5, and the button gives up.
  for (int i = 0; i < 20 && v->SpeedButton7->isEnabled(); ++i) v->SpeedButton7->click();
  EXPECT_DOUBLE_EQ(v->Rot3D1->Vergroting(), 5);
  EXPECT_FALSE(v->SpeedButton7->isEnabled());
  for (int i = 0; i < 60 && v->SpeedButton8->isEnabled(); ++i) v->SpeedButton8->click();
  EXPECT_DOUBLE_EQ(v->Rot3D1->Vergroting(), 0.1);
  EXPECT_FALSE(v->SpeedButton8->isEnabled());
  EXPECT_TRUE(v->SpeedButton7->isEnabled());
  EXPECT_DOUBLE_EQ(Vergroten3D(4.9), 5);
  EXPECT_NEAR(Verkleinen3D(1.1), 1, 1e-12);
  // Back on a 2-D page the zoom starts anew.
  v->TabbedNotebook1->setCurrentIndex(0);
  EXPECT_DOUBLE_EQ(v->ZoomFactorEI, 1);
}

TEST_F(StiffnessPlotTest, ShotIsTheChartNotWhatCoversIt) {
  ormitra::test::DialogenOpname dialogen;
  auto v = Openen();
  v->show();
  v->TabbedNotebook1->setCurrentIndex(2);
  // A window part lying over the chart: a screen capture would show it.
  QWidget deksel(v->Rot3D1->parentWidget());
  deksel.setAutoFillBackground(true);
  QPalette pal;
  pal.setColor(QPalette::Window, QColor(0, 255, 0));
  deksel.setPalette(pal);
  deksel.setGeometry(v->Rot3D1->geometry());
  deksel.show();
  deksel.raise();
  EXPECT_EQ(v->grab().toImage().pixelColor(v->Rot3D1->mapTo(v.get(), QPoint(30, 30))), QColor(0, 255, 0));
  std::vector<QMimeData*> klembord;
  dialogen.klembord = [&](QMimeData* m) { klembord.push_back(m); };
  v->SpeedButton4->click();
  dialogen.klembord = nullptr;
  ASSERT_EQ(klembord.size(), 1u);
  const QImage beeld = qvariant_cast<QImage>(klembord[0]->imageData());
  delete klembord[0];
  EXPECT_EQ(beeld.size(), v->Rot3D1->size());
  EXPECT_EQ(v->Image1.size(), v->Rot3D1->size());
  int groen = 0;
  for (int y = 0; y < beeld.height(); y += 7)
    for (int x = 0; x < beeld.width(); x += 7) groen += beeld.pixelColor(x, y) == QColor(0, 255, 0);
  EXPECT_EQ(groen, 0);
  // What the chart draws is in the picture: the wall's maroon somewhere.
  const QPointF a = v->Rot3D1->Projecteren(v->Rot3D1->Segmenten()[0].Van, beeld.size());
  const QPointF b = v->Rot3D1->Projecteren(v->Rot3D1->Segmenten()[0].Naar, beeld.size());
  EXPECT_NE(beeld.pixelColor(((a + b) / 2).toPoint()), v->Rot3D1->palette().color(QPalette::ToolTipBase));
  deksel.hide();
  EXPECT_TRUE(testbeeld::Getekend(v));
}

TEST_F(StiffnessPlotTest, PrintOfTheThreeDimensionalPage) {
  ormitra::test::DialogenOpname dialogen;
  auto v = Openen();
  v->show();
  v->TabbedNotebook1->setCurrentIndex(2);
  const QString pdf = QString::fromStdString((map_ / "stijfheid3d.pdf").string());
  dialogen.printDialoog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  v->SpeedButton6->click();
  ASSERT_TRUE(v->VelstoSturingPrintPlot1);
  v->VelstoSturingPrintPlot1->RadioButton2->setChecked(true);  // every phase
  // The notice "printing now" shows while the pages are made, and is gone
  // afterwards.
  struct NotitieTeller : QObject {
    QStringList getoond;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show)
        if (auto* n = dynamic_cast<TVelstoPrintInformatie1*>(o)) getoond << n->Label1->text();
      return false;
    }
  } teller;
  qApp->installEventFilter(&teller);
  v->VelstoSturingPrintPlot1->BitBtn1->click();
  qApp->removeEventFilter(&teller);
  dialogen.printDialoog = nullptr;
  EXPECT_EQ(teller.getoond, QStringList{"The plot will be printed NOW"});
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPrintInformatie1).data(), nullptr);
  EXPECT_FALSE(v->PrintenEIEffDiepwand);
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(info));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(AantalBouwfasen))));
  QProcess tekst;
  tekst.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(tekst));
  const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
  // The chart draws its axis names as text onto every page.
  EXPECT_EQ(t.count(QStringLiteral("Height")), AantalBouwfasen) << t.toStdString();
}

}  // namespace
}  // namespace ormitra::plots
