// The result views of a series of wall lengths: stepping the shown length
// changes what the view shows and nothing of the project. Each view is
// opened after a real run of a series, stepped up, and held against the
// project text as it would be saved and against the results of the
// stepped length computed apart.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/DrukVerdeling.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/Tekenlaag.h"
#include "ormitra/plots/StijfheidDiepwand.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/TabSet.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"

namespace ormitra::plots {
namespace {

// The diaphragm-wall example as a series of three lengths: its own length
// less one metre, and one and two metres further.
class LengthSeriesViews : public test::PlotMapTest {
 protected:
  LengthSeriesViews() : PlotMapTest("ormitra-lengtereeks") {}
  void SetUp() override {
    PlotMapTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::BerekenenVoorbeeld(VoorbeeldDiepwand, (map_ / "ExampleDiaphragmWall.ormjob").string(), [] {
      Wand.LengteKeuze = 2;
      Wand.StartLengteWand = Wand.LengteWand - 1;
      Wand.DeltaLengteWand = 1;
      Wand.AantalLengten = 2;
      Wand.LengteWand = Wand.StartLengteWand;
    }));
    project_ = ProjectbestandTekst();
  }
  template <class V>
  std::unique_ptr<V> Openen() {
    return test::TestVenster<V>(900, 760);
  }

  std::string project_;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  TGereedschapDiensten diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

TEST_F(LengthSeriesViews, PressurePlotStepsItsOwnLength) {
  auto v = Openen<TVelstoPlotDrukken1>();
  const double tweede = Wand.StartLengteWand + Wand.DeltaLengteWand;
  const TDrukkenFiguur eerste =
      BerekenenDrukken(v->BouwfaseNrPlot, 1, Wand.StartLengteWand, v->ZonderFactoren(), v->SchalenOverAlleFasen);
  v->SpinButton1UpClick();
  EXPECT_EQ(v->PlotLengteNummerDrukken, 2);
  EXPECT_DOUBLE_EQ(v->PlotLengteDrukken, tweede);
  EXPECT_EQ(ProjectbestandTekst(), project_);
  // The second length's own results, not the first's.
  const TDrukkenFiguur f = BerekenenDrukken(v->BouwfaseNrPlot, 2, tweede, v->ZonderFactoren(), v->SchalenOverAlleFasen);
  ASSERT_TRUE(f.Resultaten);
  EXPECT_NE(f.Memo, eerste.Memo);
  for (const QString& r : f.Memo) EXPECT_TRUE(v->MemoRegels().contains(r)) << r.toStdString();
  EXPECT_EQ(v->sp_XYPlot1->Reeksen[4].Punten.front().y(), tweede);
}

TEST_F(LengthSeriesViews, StiffnessPlotStepsItsOwnLength) {
  auto v = Openen<TEIEffDiepwand>();
  const double tweede = Wand.StartLengteWand + Wand.DeltaLengteWand;
  v->SpinButton1Up->click();
  EXPECT_EQ(v->PlotLengteNummerEI, 2);
  EXPECT_DOUBLE_EQ(v->PlotLengteEI, tweede);
  EXPECT_EQ(ProjectbestandTekst(), project_);
  const int fase = std::max(v->Pagina[0].Tabs->TabIndex(), 0) + 1;
  const TStijfheidFiguur f = BerekenenStijfheid(fase, 2, tweede, v->ZonderFactoren(), false);
  EXPECT_NE(f.Reeksen[0], BerekenenStijfheid(fase, 1, Wand.StartLengteWand, v->ZonderFactoren(), false).Reeksen[0]);
  ASSERT_FALSE(v->Pagina[0].Plot->Reeksen.empty());
  EXPECT_EQ(v->Pagina[0].Plot->Reeksen[0].Punten, f.Reeksen[0]);
}

TEST_F(LengthSeriesViews, EveryViewStepsToTheEndsOfTheSeriesAndShowsTheLength) {
  const double eerste = Wand.StartLengteWand, stap = Wand.DeltaLengteWand;
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> vensters[] = {
      {"forces", [this] { return std::unique_ptr<QWidget>(Openen<TVelstoPlotKrachtsVerdeling1>()); }},
      {"pressures", [this] { return std::unique_ptr<QWidget>(Openen<TVelstoPlotDrukken1>()); }},
      {"stiffness", [this] { return std::unique_ptr<QWidget>(Openen<TEIEffDiepwand>()); }},
  };
  // Past the last length and back past the first: each end holds.
  const std::pair<const char*, double> stappen[] = {
      {"SpinButton1Up", eerste + stap},
      {"SpinButton1Up", eerste + 2 * stap},
      {"SpinButton1Up", eerste + 2 * stap},
      {"SpinButton1Down", eerste + stap},
      {"SpinButton1Down", eerste},
      {"SpinButton1Down", eerste},
  };
  const auto getoond = [](double l) { return QString::fromStdString(FormaterenGetal(l, 9, 9, 3)).trimmed(); };
  for (const auto& [naam, openen] : vensters) {
    SCOPED_TRACE(naam);
    const auto v = openen();
    const auto* veld = v->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(veld, nullptr);
    EXPECT_FALSE(v->findChild<QWidget*>(QStringLiteral("Panel4"))->isHidden());
    EXPECT_EQ(veld->text(), getoond(eerste));
    for (const auto& [knop, lengte] : stappen) {
      v->findChild<QToolButton*>(QLatin1String(knop))->click();
      EXPECT_EQ(veld->text(), getoond(lengte)) << knop;
    }
    EXPECT_EQ(ProjectbestandTekst(), project_);
  }
}

TEST_F(LengthSeriesViews, PictureDrawsItsLengthWithoutStoringIt) {
  // The geometry plot draws the longest wall, a Culmann picture the length
  // it is given; neither is left in the wall.
  const double lengte = Wand.LengteWand;
  EXPECT_DOUBLE_EQ(Wandlengte(1, ' '), Wand.StartLengteWand + 2 * Wand.DeltaLengteWand);
  EXPECT_DOUBLE_EQ(Wandlengte(2, 'A'), Wand.StartLengteWand + Wand.DeltaLengteWand);
  for (const auto& [nr, soort] : {std::pair{1, ' '}, std::pair{2, 'A'}, std::pair{3, 'P'}}) {
    TOpnameCanvas c;
    TekenDoel = {&c, 800, 600, true};
    TekenGeometrie(1, nr, soort == ' ' ? 'B' : 'L', soort);
    TekenDoel = {};
    EXPECT_EQ(Wand.LengteWand, lengte) << nr;
  }
  EXPECT_EQ(ProjectbestandTekst(), project_);
}

}  // namespace
}  // namespace ormitra::plots
