// The diaphragm-wall stiffness window on the diaphragm-wall example after a
// real run: stiffness curves split by the sign of the node's moment, the
// reinforcement stress per face, the height axis over the whole wall, the
// notices for a phase without results and for a wall that never cracks,
// both pages in step, accessible names and rendered pictures.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <filesystem>
#include <memory>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/Voorbeelden.h"
#include "ormitra/plots/StijfheidDiepwand.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::plots {
namespace {

namespace fs = std::filesystem;

class StiffnessPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ZorgenVoorApplicatie();
    vorige_ = fs::current_path();
    fs::current_path(map_);
    TaalNummer = 2;
    TaalKeuze();
    VoorbeeldDiepwand();
    bool fout = true;
    const std::string project = (map_ / "ExampleDiaphragmWall.ormjob").string();
    InlezenProjectBestand(project, fout);
    ASSERT_FALSE(fout);
    RTFUitvoer = false;
    MainForm.Databestand = project;
    InstallerenRekenHaken();
    ASSERT_EQ(StartenBerekening(project), TRekenUitkomst::Voltooid);
  }
  void TearDown() override { fs::current_path(vorige_); }

  std::unique_ptr<TEIEffDiepwand> Openen() {
    auto v = std::make_unique<TEIEffDiepwand>();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->resize(900, 760);
    return v;
  }

  test::TijdelijkeMap map_{"ormitra-stijfheid"};
  fs::path vorige_;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  TGereedschapDiensten diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

TEST_F(StiffnessPlotTest, CurvesFollowTheSignOfTheMoment) {
  ASSERT_FALSE(DamwandGekozen);
  auto v = Openen();
  const int fase = AantalBouwfasen;
  v->Pagina[0].Tabs->TabIndex(fase - 1);
  EXPECT_EQ(v->Pagina[1].Tabs->TabIndex(), fase - 1);  // both pages in step
  const int f = v->ZonderFactoren() ? 1 : 2, n = AantalKnopen[1];
  const auto& plot = *v->Pagina[0].Plot;
  ASSERT_EQ(plot.Reeksen.size(), 2u);
  EXPECT_EQ(plot.Reeksen[0].Kleur, QColor(Qt::red));
  EXPECT_EQ(plot.Reeksen[1].Kleur, QColor(Qt::blue));
  int positief = 0, negatief = 0;
  for (int k = 1; k <= n; ++k) {
    const double m = ResultaatMoment[f][1][1][fase][k], ei = ResultaatStijfheidEI[f][1][1][fase][k];
    // A node's own stiffness stands on the curve of its moment's sign.
    const auto& eigen = plot.Reeksen[m >= 0 ? 0 : 1].Punten;
    ASSERT_EQ(eigen.size(), std::size_t(n + 2));
    EXPECT_DOUBLE_EQ(eigen[k].x(), ei) << k;
    EXPECT_DOUBLE_EQ(eigen[k].y(), KnoopAfstand[1][k]) << k;
    (m >= 0 ? positief : negatief)++;
  }
  EXPECT_GT(positief, 0);
  EXPECT_GT(negatief, 0);
  // Closing points on the axis at the top and at the toe; the height axis
  // holds the whole wall.
  EXPECT_EQ(plot.Reeksen[0].Punten.front(), QPointF(0, 0));
  EXPECT_EQ(plot.Reeksen[0].Punten.back(), QPointF(0, LengteWand));
  EXPECT_LE(plot.Onder.Min, 0);
  EXPECT_GE(plot.Links.Max, LengteWand);
  EXPECT_EQ(plot.Links.Min, 0);
  EXPECT_TRUE(plot.Links.Omgekeerd);

  EXPECT_EQ(platform::qt::NamelozeBedieningen(v.get()), QStringList{});
  v->show();
  EXPECT_TRUE(v->grab().save(QCoreApplication::applicationDirPath() + "/venster-stijfheid.png"));

  // The stress page: left face red from the positive stresses.
  v->TabbedNotebook1->setCurrentIndex(1);
  const auto& spanning = v->Pagina[1].Plot->Reeksen;
  ASSERT_EQ(spanning[0].Punten.size(), std::size_t(n + 2));
  for (int k = 1; k <= n; ++k) {
    EXPECT_DOUBLE_EQ(spanning[0].Punten[k].x(), ResultaatWapeningsspanningPositief[f][1][1][fase][k]);
    EXPECT_DOUBLE_EQ(spanning[1].Punten[k].x(), ResultaatWapeningsspanningNegatief[f][1][1][fase][k]);
  }
  EXPECT_EQ(v->Bijschrift(1).mid(v->Bijschrift(1).size() - 2),
            (QStringList{QStringLiteral("Red = LEFT side"), QStringLiteral("Blue = RIGHT side")}));

  EXPECT_TRUE(v->grab().save(QCoreApplication::applicationDirPath() + "/venster-stijfheid-spanning.png"));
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
      ResultaatStijfheidEI[f][1][1][fase][k] = g.Stijfheid;
      ResultaatWapeningsspanningPositief[f][1][1][fase][k] = 0;
      ResultaatWapeningsspanningNegatief[f][1][1][fase][k] = 0;
    }
    const TStijfheidFiguur s = BerekenenStijfheid(fase, 1, LengteWand, true, false);
    EXPECT_EQ(s.Boodschap, g.Verwacht) << g.Naam;
    const TStijfheidFiguur w = BerekenenStijfheid(fase, 1, LengteWand, true, true);
    EXPECT_EQ(w.Boodschap, QStringLiteral("For construction phase no. 1 a calculation could not be performed"));
  }
  // A cracked phase gives no notice.
  EXPECT_TRUE(BerekenenStijfheid(AantalBouwfasen, 1, LengteWand, true, false).Boodschap.isEmpty());
}

TEST_F(StiffnessPlotTest, HeightAxisCoversTheWallInBothModes) {
  // Datum levels: a wall top of 0.5 and 12.6 m wall reach from -12.1 up.
  NiveausTovNAP = true;
  BovenkantWandNAP = 0.5;
  const TStijfheidFiguur a = BerekenenStijfheid(1, 1, 12.6, true, false);
  EXPECT_LE(a.YMin, 0.5 - 12.6);
  EXPECT_GE(a.YMax, 0.5);
  NiveausTovNAP = false;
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

}  // namespace
}  // namespace ormitra::plots
