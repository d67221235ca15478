// Every result plot against the report's node table after a run in which
// the pass with partial factors lays a node mesh of its own: the force
// window's three curves, the pressure figure's four, the stiffness and
// reinforcement-stress pages and the three-dimensional view, each pass,
// combination and phase point by point, depth and value.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/DrukVerdeling.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/StijfheidDiepwand.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/TabSet.h"
#include "platform/Koppeling.h"
#include "platform/qt/Chart3D.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"
#include "tests/ormitra/run/KnoopTabellen.h"
#include "tests/support/Golden.h"

namespace ormitra::plots {
namespace {

using test::TKnoopRij;

// Within the report's three digits, as the result table is compared.
void Gelijk(double plot, double rapport, const std::string& wat) {
  EXPECT_NEAR(plot, rapport, 0.005 * std::fabs(rapport) + 1e-12) << wat;
}

// Points Eerste.. of a curve against the report's rows, one a node: the
// height (depth or level, as the report shows it) and, when Waarde is given,
// the plotted value.
void NaastRapport(const std::vector<QPointF>& Punten, std::size_t Eerste, const std::vector<TKnoopRij>& Rijen,
                  double (*Waarde)(const TKnoopRij&), const std::string& Curve) {
  ASSERT_GE(Punten.size(), Eerste + Rijen.size()) << Curve;
  for (std::size_t n = 0; n < Rijen.size(); ++n) {
    const QPointF& q = Punten[Eerste + n];
    Gelijk(q.y(), Rijen[n][0], Curve + ", depth of node " + std::to_string(n + 1));
    if (Waarde) Gelijk(q.x(), Waarde(Rijen[n]), Curve + ", value at node " + std::to_string(n + 1));
  }
}

class ResultPlotNodes : public test::PlotMapTest {
 protected:
  ResultPlotNodes() : PlotMapTest("ormitra-plotknopen") {}

  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  TGereedschapDiensten diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

TEST_F(ResultPlotNodes, EveryCurvePointIsTheNodeTheReportShows) {
  // The diaphragm-wall example under design approaches 3 and 1: the pass
  // with partial factors runs last on a mesh of its own (its water levels
  // differ), so curves of the pass without factors that took the run's last
  // mesh stood up to 0.16 m from the nodes whose values they carry, with a
  // point too many or too few where the counts differ.
  for (int benadering : {3, 1}) {
    SCOPED_TRACE("design approach " + std::to_string(benadering));
    ASSERT_NO_FATAL_FAILURE(test::BerekenenVoorbeeld(VoorbeeldDiepwand, (map_ / "ExampleDiaphragmWall.ormjob").string(),
                                                     [&] { EurocodeInstellingen.OntwerpMethode = benadering; }));
    ASSERT_FALSE(Wand.DamwandGekozen);
    const test::TKnoopTabellen rapport =
        test::KnoopTabellenRapport(golden::Regels(golden::LezenRapport(RapportnaamRun(), map_)));
    ASSERT_EQ(rapport.size(), static_cast<std::size_t>(AantalBouwfasen * (benadering == 1 ? 3 : 2)));

    auto v = std::make_unique<TVelstoPlotKrachtsVerdeling1>();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    platform::qt::TChart3D chart;
    bool verschillend = false;  // whether the passes' meshes differ at all
    for (const auto& [sleutel, rijen] : rapport) {
      const auto [f, c, p] = sleutel;
      SCOPED_TRACE("pass " + std::to_string(f) + " combination " + std::to_string(c) + " phase " + std::to_string(p));
      const bool zonder = f == 1;
      // The window's choice of pass and combination, which the other
      // figures follow through the run settings.
      (zonder ? v->RadioButton2 : v->RadioButton1)->click();
      if (!zonder && benadering == 1) (c == 1 ? v->Combinatie1 : v->Combinatie2)->setChecked(true);
      ASSERT_EQ(v->ZonderFactoren(), zonder);
      v->Kolom[0].Tabs->TabIndex(p - 1);
      ASSERT_EQ(v->BouwfaseNrPlot, (std::array<int, 3>{p, p, p}));
      const TRunResultaat& uitkomst = Runresultaat();
      if (zonder && uitkomst.AantalKnopen(1, 1, 1, p) != LopendeRun().Toestand.AantalKnopen[1]) verschillend = true;
      for (int n = 1; zonder && n <= LopendeRun().Toestand.AantalKnopen[1]; ++n)
        if (uitkomst.Knoopwaarden(TResultaatGrootheid::KnoopDiepte, 1, 1, 1, p)[n] != LopendeRun().Toestand.KnoopAfstand[1][n])
          verschillend = true;

      // Point 0 of the moment and the shear force is the wall top, which the
      // report has no row for; the shear force closes at the toe, the moment
      // ends at the toe node. The displacement is the computed one at every
      // node, the first node to the toe node, and nothing else.
      const struct {
        const char* naam;
        double (*waarde)(const TKnoopRij&);
        std::size_t toppunt, sluitpunt;
      } krachten[] = {{"moment", [](const TKnoopRij& r) { return r[2]; }, 1, 0},
                      {"shear force", [](const TKnoopRij& r) { return r[3]; }, 1, 1},
                      {"displacement", [](const TKnoopRij& r) { return r[1]; }, 0, 0}};
      for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(v->Kolom[k].Plot->Reeksen.size(), 1u) << krachten[k].naam;
        const auto& punten = v->Kolom[k].Plot->Reeksen[0].Punten;
        EXPECT_EQ(punten.size(), krachten[k].toppunt + rijen.size() + krachten[k].sluitpunt) << krachten[k].naam;
        NaastRapport(punten, krachten[k].toppunt, rijen, krachten[k].waarde, krachten[k].naam);
      }

      // The pressures as stored, drawn to the left of the wall for the
      // left side: soil plus water, and water alone.
      const TDrukkenFiguur d = BerekenenDrukken(p, 1, Wand.LengteWand, zonder, false);
      const struct {
        const char* naam;
        double (*waarde)(const TKnoopRij&);
        double teken;
      } drukken[] = {{"total left", [](const TKnoopRij& r) { return -(r[4] + r[5]); }, -1},
                     {"total right", [](const TKnoopRij& r) { return r[6] + r[7]; }, 1},
                     {"water left", [](const TKnoopRij& r) { return -r[5]; }, -1},
                     {"water right", [](const TKnoopRij& r) { return r[7]; }, 1}};
      for (int k = 0; k < 4; ++k) {
        if (d.Reeksen[k].empty()) {
          // Absent only where the side carries no pressure at all.
          for (const TKnoopRij& r : rijen) EXPECT_LE(drukken[k].teken * drukken[k].waarde(r), 0) << drukken[k].naam;
          continue;
        }
        EXPECT_EQ(d.Reeksen[k].size(), 1 + rijen.size()) << drukken[k].naam;
        NaastRapport(d.Reeksen[k], 1, rijen, drukken[k].waarde, drukken[k].naam);
      }
      EXPECT_FALSE(d.Reeksen[0].empty());
      EXPECT_FALSE(d.Reeksen[1].empty());

      // The stiffness and reinforcement-stress pages: both curves through
      // every node, from the top to a closing point.
      for (bool spanning : {false, true}) {
        const TStijfheidFiguur s = BerekenenStijfheid(p, 1, Wand.LengteWand, zonder, spanning);
        for (const auto& reeks : s.Reeksen) {
          if (reeks.empty()) continue;
          EXPECT_EQ(reeks.size(), 2 + rijen.size());
          NaastRapport(reeks, 1, rijen, nullptr, spanning ? "stress" : "stiffness");
        }
      }

      // The three-dimensional view: the wall, a segment to each node at its
      // height (depths downwards), moment along the first axis.
      Tekenen3D(chart, p, 1, Wand.LengteWand, zonder, T3DKeuze::MomentKromming);
      const auto& segmenten = chart.Segmenten();
      ASSERT_EQ(segmenten.size(), 2 + rijen.size());
      for (std::size_t n = 0; n < rijen.size(); ++n) {
        const auto& naar = segmenten[n + 1].Naar;
        Gelijk(Rekenopties.NiveausTovNAP ? naar.Z : -naar.Z, rijen[n][0], "3-D height of node " + std::to_string(n + 1));
        Gelijk(naar.X, rijen[n][2], "3-D moment at node " + std::to_string(n + 1));
      }
    }
    // The case is only a test while the meshes of the two passes differ.
    EXPECT_TRUE(verschillend);
  }
}

}  // namespace
}  // namespace ormitra::plots
