// The anchor-wall check: its warnings under exactly their conditions, the
// zero-shear depth on hand-made shear lines, the inclination test, the
// friction angle at the anchor-wall bottom, the end of the report on the last
// phase, and the report lines against golden files.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "ormitra/analyses/Kranz.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/model/Rekeninvoer.h"
#include "test_glijcirkel_proef.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {
namespace {

// Nodes 1..K at depths 0.25, 0.75, ... (node 0 at the wall top), so a
// shear zero at a whole metre lies midway between two nodes. The moment is
// the integral of the shear force from the top, summed in fine steps.
void ZettenLijnen(TRekenrun& Run, const std::function<double(double)>& V, int K = 30) {
  TKnoopstaat& Knoop = Run.Knoop;
  Run.Toestand.AantalKnopen[1] = K;
  Run.Toestand.KnoopAfstand[1][0] = 0;
  Knoop.MomentMoot[0] = Knoop.DwarskrachtMoot[0] = 0;
  double M = 0, z = 0;
  for (int n = 1; n <= K; ++n) {
    const double doel = 0.25 + 0.5 * (n - 1);
    const int stappen = 1000;
    const double h = (doel - z) / stappen;
    for (int s = 0; s < stappen; ++s) M += V(z + (s + 0.5) * h) * h;
    z = doel;
    Run.Toestand.KnoopAfstand[1][n] = z;
    Knoop.MomentMoot[n] = M;
    Knoop.DwarskrachtMoot[n] = V(z);
  }
}

// An anchored wall under a uniform 10 kN/m per m: cantilever above the
// anchor at 2 m (reaction 60 kN), the field moment where the shear passes
// zero at 6 m (M = 60 kNm: -20 + 160 - 80), then the soil below 8 m turns the
// shear back through zero at 9 m (M = 30 kNm, half the field moment) and
// brings it to rest at 11 m (M = 50 kNm).
double Verankerd(double z) {
  if (z < 2) return -10 * z;
  if (z < 8) return 40 - 10 * (z - 2);
  if (z < 10) return -20 + 20 * (z - 8);
  if (z < 11) return 20 - 20 * (z - 10);
  return 0;
}

// The same wall with one more turn below: the shear passes zero at 11 m
// (M = 50 kNm) and comes to rest at 13 m (M = 30 kNm).
double TweeKeer(double z) {
  if (z < 10) return Verankerd(z);
  if (z < 12) return 20 - 20 * (z - 10);
  if (z < 13) return -20 + 20 * (z - 12);
  return 0;
}

// A series of lengths from 8 m in steps of 1 m, now at 10 m.
void Lengtereeks(TRekeninvoer& Invoer, int extra) {
  Invoer.Wand.LengteKeuze = 2;
  Invoer.Wand.StartLengteWand = 8;
  Invoer.Wand.DeltaLengteWand = 1;
  Invoer.Wand.AantalLengten = extra;
  Invoer.Wand.LengteWand = 10;
}

class Kranz : public proef::AnalyseProef {
 protected:
  void SetUp() override {
    AnalyseProef::SetUp();
    // The cases of a table start over with the same run: its report anew.
    Run.Rapport = {};
    MetRapport(Run);
    // Run options that the cases change.
    Rekenrun->Opties.PhiCReductie = false;
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
    Rekenrun->Pass.Toestand.Combinatie = 0;
    Rekenrun->Pass.Toestand.AantalCombinaties = 0;
    Rekeninvoer.AantalBouwfasen = 2;
    Rekeninvoer.Verankering.AantalAnkersRechts[1] = 1;
    Rekeninvoer.Verankering.AnkerDiepteRechts[1][1] = 2;
    Rekeninvoer.Verankering.AnkerschotAanwezigRechts = true;
    Rekeninvoer.Verankering.AnkerschotBovenkantRechts = 1;
    Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 3;
    Rekeninvoer.Verankering.AnkerschotAfstandRechts = 12;
    Rekeninvoer.Peilen.MaaiveldRechts[1] = Rekeninvoer.Peilen.MaaiveldRechts[2] = 0;
    Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 1;
    Rekeninvoer.Grondlagen.LaagDiepteRechts[1][0] = 0.5;
    Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1] = 2.5;
    Rekeninvoer.Grondlagen.PhiRechts[1][0] = 25;
    Rekeninvoer.Grondlagen.PhiRechts[1][1] = 32;
    ZettenLijnen(Run, Verankerd);
    Rekenrun->Glijvlakken = {};
  }
  // The run the check is made in, outside any pass.
  TRekenrun& Run = *Rekenrun;
};

TEST_F(Kranz, ZeroShearDepthOnHandMadeShearLines) {
  struct Geval {
    const char* wat;
    std::function<void()> instellen;
    double verwacht;
  };
  const Geval gevallen[] = {
      // The anchor's jump does not count, the field zero counts once, the
      // zero at 9 m is the one below the field with a smaller moment.
      {"anchored wall", [] {}, 9},
      // A rigid support at 9 m makes that change a jump too; the next change
      // (at 11 m, 50 kNm, below 95 % of 60) is it.
      {"support at 9 m",
       [this] {
         Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
         Rekeninvoer.VasteSteunpunten.VastSteunpuntDiepte[1][1] = 9;
         ZettenLijnen(Run, TweeKeer);
       },
       11},
      // Without the anchor listed its jump counts: the field zero at 6 m has
      // the count above 1 but its moment is the largest, so 9 m still holds.
      {"anchor not listed", [this] { Rekeninvoer.Verankering.AantalAnkersRechts[1] = 0; }, 9},
      // Underwater concrete edges and horizontal point forces are jumps too.
      {"floor edge at 9 m",
       [this] {
         Rekeninvoer.OnderwaterbetonZijde[1] = 1;
         Rekeninvoer.OnderwaterbetonBovenkant[1] = 9;
         Rekeninvoer.OnderwaterbetonOnderkant[1] = 11.6;
         ZettenLijnen(Run, TweeKeer);
       },
       11},
      {"point force at 9 m",
       [this] {
         Rekeninvoer.HorizontaleKrachten.Aantal[1] = 1;
         Rekeninvoer.HorizontaleKrachten.Plaats[1][1] = 9;
         ZettenLijnen(Run, TweeKeer);
       },
       11},
      // A zero whose moment is not below 95 % of the largest is passed over:
      // the shear falls to -120 at 10 m and comes back through zero at 12 m
      // at the largest moment (-300 kNm), then turns again at 13 m and passes
      // zero at 14 m with -240 kNm, below 285.
      {"large fixing moment",
       [this] {
         ZettenLijnen(Run, [](double z) {
           if (z < 6) return Verankerd(z);
           if (z < 10) return -30 * (z - 6);
           if (z < 13) return -120 + 60 * (z - 10);
           return 60 - 60 * (z - 13);  // through zero at 14 m, on to -45 at the last node
         });
       },
       14},
  };
  for (const auto& g : gevallen) {
    SetUp();
    g.instellen();
    Rekenrun->Toestand.DwarskrachtNulpunt = -1;
    DwarskrachtNulpuntBepalen(Run, 1);
    EXPECT_DOUBLE_EQ(Rekenrun->Toestand.DwarskrachtNulpunt, g.verwacht) << g.wat;
  }

  // No sign change at all keeps the value of an earlier phase.
  SetUp();
  ZettenLijnen(Run, [this](double z) { return 1 + z; });
  Rekenrun->Toestand.DwarskrachtNulpunt = 4.5;
  DwarskrachtNulpuntBepalen(Run, 1);
  EXPECT_EQ(Rekenrun->Toestand.DwarskrachtNulpunt, 4.5);
}

TEST_F(Kranz, WarningsAppearExactlyUnderTheirConditions) {
  struct Geval {
    const char* wat;
    std::function<void()> instellen;
    bool andere, diep, gelijkmatig;
  };
  const Geval gevallen[] = {
      {"nothing", [] {}, false, false, false},
      // Top 2.5 m below the surface, 2 m high: deep. Top 2 m below: not.
      {"deep",
       [this] {
         Rekeninvoer.Verankering.AnkerschotBovenkantRechts = 2.5;
         Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 4.5;
       },
       false, true, false},
      {"not deep",
       [this] {
         Rekeninvoer.Verankering.AnkerschotBovenkantRechts = 2;
         Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 4;
       },
       false, false, false},
      // The uniform load's size counts, not its present flag.
      {"uniform size, flag off", [this] { Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1] = 5; }, false, false, true},
      {"uniform flag, size 0", [this] { Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = true; }, false, false, false},
      {"uniform on the other side", [this] { Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 5; }, false, false, false},
      {"trapezium", [this] { Rekeninvoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1] = true; }, true, false, false},
      {"line load", [this] { Rekeninvoer.VlakkeBelastingen.LijnlastAanwezigRechts[1] = true; }, true, false, false},
      {"point load", [this] { Rekeninvoer.VlakkeBelastingen.PuntlastAanwezigRechts[1] = true; }, true, false, false},
      {"point load on the other side", [this] { Rekeninvoer.VlakkeBelastingen.PuntlastAanwezigLinks[1] = true; }, false, false, false},
  };
  for (const auto& g : gevallen) {
    SetUp();
    g.instellen();
    bool fout = true;
    AnkerschotKranz(Run, 1, fout);
    EXPECT_FALSE(fout) << g.wat;
    EXPECT_EQ(Bevat(1051), g.andere) << g.wat;
    EXPECT_EQ(Bevat(1044), g.diep) << g.wat;
    EXPECT_EQ(Bevat(1059), g.gelijkmatig) << g.wat;
    EXPECT_EQ(Bevat(1792), g.andere || g.gelijkmatig) << g.wat;  // "For the RIGHT side"
  }

  // The left side when the anchor wall stands there.
  SetUp();
  Rekeninvoer.Verankering.AnkerschotAanwezigRechts = false;
  Rekeninvoer.Verankering.AnkerschotAanwezigLinks = true;
  Rekeninvoer.Verankering.AnkerschotOnderkantLinks = 3;
  Rekeninvoer.Verankering.AnkerschotAfstandLinks = 12;
  Rekeninvoer.VlakkeBelastingen.LijnlastAanwezigLinks[1] = true;
  bool fout;
  AnkerschotKranz(Run, 1, fout);
  EXPECT_TRUE(Bevat(1791));
  EXPECT_FALSE(Bevat(1792));

  // A finished report takes nothing.
  rapport.regels.clear();
  Run.Rapport.Afgesloten = true;
  AnkerschotKranz(Run, 1, fout);
  EXPECT_TRUE(rapport.regels.empty());
}

TEST_F(Kranz, InclinationTestAndFrictionAngle) {
  bool fout = false;
  // Zero point at 9 m, 6 m below the bottom at 3 m: the plane descends. The
  // bottom lies in row 1 (top 2.5 m): 32 degrees.
  AnkerschotKranz(Run, 1, fout);
  EXPECT_FALSE(fout);
  EXPECT_FALSE(Rekenrun->Toestand.KranzMislukt);
  EXPECT_DOUBLE_EQ(Rekenrun->Toestand.PhiAnkerschot, 32 * GraadNaarRad);
  EXPECT_FALSE(Bevat(915));

  // A bottom above the first row's top (0.5 m) takes the top row.
  Rekeninvoer.Verankering.AnkerschotBovenkantRechts = 0;
  Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 0.2;
  AnkerschotKranz(Run, 1, fout);
  EXPECT_DOUBLE_EQ(Rekenrun->Toestand.PhiAnkerschot, 25 * GraadNaarRad);
  EXPECT_EQ(LaagOpDiepte(Rekeninvoer, 1, true, 0.2), 0);
  EXPECT_EQ(LaagOpDiepte(Rekeninvoer, 1, true, 2.5), 1);
  EXPECT_EQ(LaagOpDiepte(Rekeninvoer, 1, true, 50), 1);

  // Zero point exactly at the bottom: tan theta = 0 fails; the angle stays.
  for (double onderkant : {9.0, 10.0}) {
    rapport.regels.clear();
    Rekeninvoer.Verankering.AnkerschotOnderkantRechts = onderkant;
    AnkerschotKranz(Run, 1, fout);
    EXPECT_TRUE(fout) << onderkant;
    EXPECT_TRUE(Rekenrun->Toestand.KranzMislukt);
    EXPECT_DOUBLE_EQ(Rekenrun->Toestand.PhiAnkerschot, 25 * GraadNaarRad);
    EXPECT_TRUE(Bevat(915) && Bevat(1009) && Bevat(1012) && Bevat(1013));
  }

  // No distance to the wall: no plane to check.
  Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 3;
  Rekeninvoer.Verankering.AnkerschotAfstandRechts = 0;
  AnkerschotKranz(Run, 1, fout);
  EXPECT_TRUE(fout);
}

TEST_F(Kranz, LastPhaseEndsTheReportWhenNoPhiCReductionFollows) {
  struct Geval {
    const char* wat;
    std::function<void()> instellen;
    bool einde, menu;
  };
  const Geval gevallen[] = {
      {"classic, last phase", [] {}, true, true},
      {"not the last phase", [this] { Rekeninvoer.AantalBouwfasen = 3; }, false, false},
      {"phi-c reduction follows", [this] { Rekenrun->Opties.PhiCReductie = true; }, false, true},
      // Lengths 8, 9, 10 (and 11): only the last one ends the report.
      {"series, not the last length", [this] { Lengtereeks(Rekeninvoer, 3); }, false, true},
      {"series, last length", [this] { Lengtereeks(Rekeninvoer, 2); }, true, true},
      {"design approach 1, first combination",
       [this] {
         Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
         Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
         Rekenrun->Pass.Toestand.Combinatie = 1;
         Rekenrun->Pass.Toestand.AantalCombinaties = 2;
       },
       false, false},
      {"design approach 1, last combination",
       [this] {
         Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
         Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
         Rekenrun->Pass.Toestand.Combinatie = 2;
         Rekenrun->Pass.Toestand.AantalCombinaties = 2;
       },
       true, true},
      {"design approach 2",
       [this] {
         Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
         Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 2;
       },
       true, true},
      {"failed check on the last phase", [this] { Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 10; }, true, true},
  };
  for (const auto& g : gevallen) {
    SetUp();
    g.instellen();
    // The phase of the anchor and the soil is phase 1; copy it to phase 2.
    Rekeninvoer.Verankering.AantalAnkersRechts[2] = 1;
    Rekeninvoer.Verankering.AnkerDiepteRechts[2][1] = 2;
    bool fout;
    AnkerschotKranz(Run, 2, fout);
    EXPECT_EQ(Run.Rapport.Afgesloten, g.einde) << g.wat;
    EXPECT_EQ(rapport.gesloten, g.einde) << g.wat;
    EXPECT_EQ(getoond.size(), g.einde ? 1u : 0u) << g.wat;
    EXPECT_EQ(Bevat(823), g.einde) << g.wat;
    if (g.einde) {
      EXPECT_EQ(rapport.regels.back(), "\\par }") << g.wat;
    }
    // The last phase's check offers its slip planes; an earlier one leaves
    // the command as it was.
    EXPECT_EQ(Rekenrun->Glijvlakken.Ankerschot, g.menu ? std::optional<bool>(true) : std::nullopt) << g.wat;
  }
}

TEST_F(Kranz, ReportLinesMatchTheirGoldenFiles) {
  for (bool rtf : {true, false}) {
    SetUp();
    RTFUitvoer = rtf;
    // Every warning, the failure notice and the end of the report.
    Rekeninvoer.VlakkeBelastingen.PuntlastAanwezigRechts[2] = true;
    Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[2] = 5;
    Rekeninvoer.Verankering.AnkerschotBovenkantRechts = 6;
    Rekeninvoer.Verankering.AnkerschotOnderkantRechts = 10;
    Rekeninvoer.Verankering.AantalAnkersRechts[2] = 1;
    Rekeninvoer.Verankering.AnkerDiepteRechts[2][1] = 2;
    bool fout;
    AnkerschotKranz(Run, 2, fout);
    proef::VergelijkenMetGolden(rapport.regels, rtf ? "kranz.rtf" : "kranz.txt");
  }
}

}  // namespace
}  // namespace ormitra
