// The M-kappa diagram window and its three-dimensional view, over a section
// of chosen points (the computation replaced) and over the diaphragm-wall
// example's own section: the curve and its axes, the curvature, stiffness
// and unloading line for an entered moment, the status texts, the messages,
// printing one or all sections, and the curves over the normal force.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "ormitra/engine/MKappa.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/MKappaDiagram.h"
#include "ormitra/plots/MNKappa3D.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"
#include "tests/ormitra/plots/PdfAfdrukker.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::plots {
namespace {

// A section of round numbers (N.mm and 1/mm): cracking 50 kN.m at 2E-6,
// elastic limit 200 at 10E-6, plastic 250 at 20E-6, ultimate 300 at 40E-6.
TMKappaPunten Gewoon() { return {50e6, 200e6, 250e6, 300e6, 2e-6, 10e-6, 20e-6, 40e-6}; }
// The plastic moment below the elastic-limit moment: 220 at 12E-6 before
// 260 at 15E-6.
TMKappaPunten Omgekeerd() { return {50e6, 260e6, 220e6, 300e6, 2e-6, 15e-6, 12e-6, 40e-6}; }

TEST(MKappaCurve, FivePointsInRisingMomentOrderAndTheAxes) {
  struct Geval {
    const char* naam;
    TMKappaPunten P;
    std::vector<QPointF> punten;
    double xmax, ymax;
  };
  // Axes by hand: Round(Trunc(40) * 1.1) = 44, Round(Trunc(300) * 1.025) =
  // Round(307.5) = 308 (halves to even); a small section with Ku = 3.9E-6
  // and Mu = 8.5 kN.m would get Round(3 * 1.1) = 3 and Round(8 * 1.025) =
  // 8, both short of the last point, so the axes reach 4 and 9.
  const Geval gevallen[] = {
      {"rising", Gewoon(), {{0, 0}, {2, 50}, {10, 200}, {20, 250}, {40, 300}}, 44, 308},
      {"plastic below elastic", Omgekeerd(), {{0, 0}, {2, 50}, {12, 220}, {15, 260}, {40, 300}}, 44, 308},
      {"small", {1e6, 5e6, 6e6, 8.5e6, 0.5e-6, 1e-6, 2e-6, 3.9e-6}, {{0, 0}, {0.5, 1}, {1, 5}, {2, 6}, {3.9, 8.5}}, 4, 9},
  };
  for (const Geval& g : gevallen) {
    const TMKappaKromme k = MKappaKromme(g.P);
    ASSERT_EQ(k.Punten.size(), 5u) << g.naam;
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(k.Punten[i].x(), g.punten[i].x(), 1e-9) << g.naam << i;
      EXPECT_NEAR(k.Punten[i].y(), g.punten[i].y(), 1e-9) << g.naam << i;
    }
    EXPECT_EQ(k.XMax, g.xmax) << g.naam;
    EXPECT_EQ(k.YMax, g.ymax) << g.naam;
  }
}

TEST(MKappaCurve, CurvatureStiffnessAndUnloadingAtAMoment) {
  // The reference is the curve inverted as a table, independent of the
  // branch logic (Python):
  //   np.interp(m, [50, 200, 250, 300], [2, 10, 20, 40])       rising points
  //   np.interp(m, [50, 220, 260, 300], [2, 12, 15, 40])       plastic first
  // gives 4.6667 at 100, 15 at 225, 32 at 280; 11.4118 at 210 and 13.5 at
  // 240 for the second section. Uncracked: EI = 50E6 / 2E-6 * 1E-9 =
  // 25000 kN.m2, kappa = M / 25000 / 1000 (1/mm).
  struct Geval {
    const char* naam;
    TMKappaPunten P;
    double M, kappa;  // kappa x 1E6
  };
  const Geval gevallen[] = {
      {"at the cracking moment", Gewoon(), 50, 2},
      {"uncracked negative", Gewoon(), -30, -1.2},
      {"first cracked branch", Gewoon(), 100, 4.666666667},
      {"negative cracked", Gewoon(), -100, 4.666666667},
      {"middle branch", Gewoon(), 225, 15},
      {"upper branch", Gewoon(), 280, 32},
      {"first branch to the plastic point", Omgekeerd(), 210, 11.411764706},
      {"middle branch to the elastic point", Omgekeerd(), 240, 13.5},
  };
  for (const Geval& g : gevallen) {
    const TKrommingBijMoment k = BepalenKrommingBijMoment(g.P, g.M);
    EXPECT_NEAR(k.KappaBer * 1e6, g.kappa, 1e-6) << g.naam;
    EXPECT_NEAR(k.EI, std::fabs(g.M) / std::fabs(g.kappa) * 1000, 1e-3) << g.naam;
    EXPECT_EQ(k.AM, 0) << g.naam;
    if (std::fabs(g.M) <= g.P.Mr * 1e-6) {
      EXPECT_NEAR(k.EI, 25000, 1e-6) << g.naam;
      EXPECT_EQ(k.AK, 0) << g.naam;
      continue;
    }
    // The unloading line from (kappa, |M|) through (AK, 0), extended, meets
    // the mirrored cracking point (-Kr, -Mr) when it starts on the first
    // cracked branch; beyond, it runs parallel to the line from there to
    // the upper breakpoint of that branch.
    const double m = std::fabs(g.M), kb = k.KappaBer * 1e6, ak = k.AK * 1e6;
    const double helling = m / (kb - ak);
    if (m <= std::min(g.P.Me, g.P.Mpl) / 1e6) {
      EXPECT_NEAR(m + helling * (-2 - kb), -50, 1e-6) << g.naam;
    } else {
      const double k2 = (g.P.Mpl >= g.P.Me ? g.P.Ke : g.P.Kpl) * 1e6;
      const double m2 = std::min(g.P.Me, g.P.Mpl) / 1e6;
      EXPECT_NEAR(helling, (m2 + 50) / (k2 + 2), 1e-6) << g.naam;
    }
  }
  // Hand check of one unloading point: at 100 kN.m the slope is 150 / 6.6667
  // kN.m per 1E-6, so AK = 4.6667 - 100 * 6.6667 / 150 = 0.2222E-6.
  EXPECT_NEAR(BepalenKrommingBijMoment(Gewoon(), 100).AK * 1e6, 0.222222222, 1e-6);
  // A section with a point not reached gives nothing.
  TMKappaPunten leeg = Gewoon();
  leeg.Mpl = 0;
  EXPECT_EQ(BepalenKrommingBijMoment(leeg, 100).KappaBer, 0);
  EXPECT_EQ(BepalenKrommingBijMoment(leeg, 100).EI, 0);
}

class MKappaWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    VoorbeeldDiepwand();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;  // fixed notation
    // The diagram computes only while the wall properties window is open.
    wand_ = std::make_unique<QWidget>();
    Formvariabele(Vensternaam::VelstoDamwandEigenschappen1) = wand_.get();
  }
  void TearDown() override { Formvariabele(Vensternaam::VelstoDamwandEigenschappen1) = nullptr; }

  void NepSectie(TMKappaPunten P, int code = 0) {
    nep_ = P;
    code_ = code;
    MKappaBerekeningHaak = [this](const TMKappaVraag& v) {
      vragen_.push_back(v);
      TMKappaSectiePunten punten = nep_;
      punten.Foutcode = code_;
      return punten;
    };
  }

  std::unique_ptr<TPlotten_M_Kappadiagram> Openen() { return test::TestVenster<TPlotten_M_Kappadiagram>(1000, 700); }

  static void Typen(QLineEdit* e, const QString& t) {
    e->setText(t);
    emit e->textEdited(t);
  }

  std::unique_ptr<QWidget> wand_;
  TMKappaPunten nep_;
  int code_ = 0;
  std::vector<TMKappaVraag> vragen_;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
};

TEST_F(MKappaWindowTest, OpensOnTheLeftSideWithTheCurveAndTheResults) {
  ormitra::test::DialogenOpname dialogen;
  NepSectie(Gewoon());
  const double rek = Wand.DiepwandEig.BreukrekS;
  auto v = Openen();
  ASSERT_FALSE(vragen_.empty());
  const TMKappaVraag& q = vragen_.back();
  EXPECT_TRUE(q.TrekLinks);
  EXPECT_EQ(q.Sectie, 1);
  EXPECT_FALSE(q.Ontwerp);
  EXPECT_EQ(q.N, 0);
  EXPECT_TRUE(v->SpeedButton4->isChecked());
  EXPECT_TRUE(v->RadioButton2->isChecked());
  const auto& kromme = v->sp_XYPlot1->Reeksen[0];
  ASSERT_EQ(kromme.Punten.size(), 5u);
  EXPECT_EQ(kromme.Punten[4], QPointF(40, 300));
  EXPECT_EQ(kromme.Kleur, QColor(0xFF, 0, 0));
  EXPECT_EQ(v->sp_XYPlot1->Onder.Max, 44);
  EXPECT_EQ(v->sp_XYPlot1->Links.Max, 308);
  EXPECT_EQ(v->sp_XYPlot1->Onder.Ticks, 11);
  // Opening wrote nothing into the project, and said nothing.
  EXPECT_EQ(Wand.DiepwandEig.BreukrekS, rek);
  EXPECT_TRUE(haak.meldingen.empty());
  // The results block, black, below the red title.
  const auto blokken = v->TekstBlokken();
  ASSERT_GE(blokken.size(), 2u);
  EXPECT_EQ(blokken[0].Regels, QStringList{QStringLiteral("Section no.: 1  LEFT side")});
  const auto& res = blokken.back();
  EXPECT_FALSE(res.Rood);
  ASSERT_EQ(res.Regels.size(), 7);
  EXPECT_EQ(res.Regels[0], QStringLiteral("-- Service limit state"));
  EXPECT_EQ(res.Regels[2], QStringLiteral("Mr= 50.000   Kr= 2.000*1E-6"));
  EXPECT_EQ(res.Regels[4], QStringLiteral("Mpl=250.000   Kpl=20.000*1E-6"));
  EXPECT_EQ(res.Regels[6], QStringLiteral("Normal force= 0.000"));

  EXPECT_EQ(platform::qt::NamelozeBedieningen(v.get()), QStringList{});
  v->show();
  Typen(v->Edit1, QStringLiteral("100"));
  // The copy holds the plot with its text blocks, drawn as vectors.
  std::unique_ptr<QMimeData> gekopieerd;
  dialogen.klembord = [&](QMimeData* d) { gekopieerd.reset(d); };
  v->SpeedButton5->click();
  ASSERT_TRUE(gekopieerd);
  EXPECT_TRUE(gekopieerd->hasImage());
  const QString svg = QString::fromUtf8(gekopieerd->data(QStringLiteral("image/svg+xml")));
  EXPECT_TRUE(svg.contains(QStringLiteral("Section no.: 1  LEFT side"))) << svg.left(300).toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("Mu= 300.000   Ku= 40.000*1E-6")));
  EXPECT_TRUE(testbeeld::Getekend(v));
}

TEST_F(MKappaWindowTest, EnteredMomentGivesCurvatureStiffnessAndBothLines) {
  NepSectie(Gewoon());
  auto v = Openen();
  // 100 kN.m on the first cracked branch (hand values in the curve test).
  Typen(v->Edit1, QStringLiteral("100"));
  EXPECT_EQ(v->Edit2->text(), QStringLiteral("4.667"));
  EXPECT_EQ(v->Edit3->text(), QStringLiteral("21428.571"));
  const auto& blauw = v->sp_XYPlot1->Reeksen[1].Punten;
  const auto& groen = v->sp_XYPlot1->Reeksen[2].Punten;
  ASSERT_EQ(blauw.size(), 2u);
  EXPECT_EQ(blauw[0], QPointF(0, 0));
  EXPECT_NEAR(blauw[1].x(), 4.6666667, 1e-6);
  EXPECT_EQ(blauw[1].y(), 100);
  ASSERT_EQ(groen.size(), 2u);
  EXPECT_NEAR(groen[0].x(), 0.2222222, 1e-6);
  EXPECT_EQ(groen[0].y(), 0);
  // A negative uncracked moment: the blue line into the third quadrant.
  Typen(v->Edit1, QStringLiteral("-30"));
  EXPECT_EQ(v->Edit2->text(), QStringLiteral("-1.200"));
  EXPECT_EQ(blauw[1], QPointF(-1.2, -30));
  // A text that is no number is never read as another one: while it stands
  // the last good moment stays drawn, and leaving the field refuses it with
  // a beep and a message naming the field, and puts that moment back.
  Typen(v->Edit1, QStringLiteral("100"));
  emit v->Edit1->editingFinished();
  ASSERT_TRUE(haak.meldingen.empty());
  for (const char* tekst : {"abc", "1x00", "1e400", ""}) {
    SCOPED_TRACE(tekst);
    const std::size_t piepen = haak.piepen.size();
    haak.meldingen.clear();
    Typen(v->Edit1, QString::fromLatin1(tekst));
    EXPECT_EQ(v->Edit1->text(), QString::fromLatin1(tekst));
    EXPECT_EQ(v->Edit2->text(), QStringLiteral("4.667"));
    ASSERT_EQ(blauw.size(), 2u);
    EXPECT_EQ(blauw[1].y(), 100);
    emit v->Edit1->editingFinished();
    EXPECT_GT(haak.piepen.size(), piepen);
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Fout);
    EXPECT_NE(haak.meldingen[0].tekst.find(v->Edit1->accessibleName().toStdString()), std::string::npos)
        << haak.meldingen[0].tekst;
    EXPECT_EQ(v->Edit1->text(), QStringLiteral("100"));
    EXPECT_EQ(v->Edit2->text(), QStringLiteral("4.667"));
    EXPECT_EQ(v->MomentBer, 100);
  }
  // A comma is the decimal separator too: 2,5 is 2.5, never 25.
  Typen(v->Edit1, QStringLiteral("2,5"));
  EXPECT_EQ(v->MomentBer, 2.5);
  haak.meldingen.clear();
  // Above the ultimate moment: the warning with the limit, no lines.
  Typen(v->Edit1, QStringLiteral("300.5"));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst,
            "Entered moment is larger than ultimate moment capacity; <= " + FormaterenGetal(300, 10, 10, 3));
  EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
  EXPECT_TRUE(blauw.empty());
  EXPECT_TRUE(groen.empty());
  EXPECT_TRUE(v->Edit2->text().isEmpty());
}

TEST_F(MKappaWindowTest, StatusTextsOfARefusedComputation) {
  struct Geval {
    int code;
    QStringList regels;
    double links;
  };
  const QString bros = QStringLiteral("The diaphragm wall succumbs brittle");
  const Geval gevallen[] = {
      {1,
       {QStringLiteral("Fracture strain concrete reaches maximal value before reinforcement yields"),
        QStringLiteral("The maximum amount of reinforcement has been surpassed")},
       0.02},
      {2,
       {QStringLiteral("Fracture strain concrete reaches maximal value before reinforcement yields"),
        QStringLiteral("The maximum amount of reinforcement has been surpassed")},
       0.02},
      {4, {QStringLiteral("The external tension force is too big; the whole concrete section will be cracked")}, 0.02},
      {5, {QStringLiteral("Compression force is too big. Decrease the size of the external compression force")}, 0.02},
      {6, {QStringLiteral("The height of the compression zone could not be determined")}, 0.02},
      {7,
       {QStringLiteral("the amount of reinforcement is not enough; the cracking moment is > reinforcement moment")},
       0.05},
      {8, {bros, QStringLiteral("Too large amount of reinforcement and/or external normal compression force")}, 0.05},
  };
  NepSectie(Gewoon());
  auto v = Openen();
  for (const Geval& g : gevallen) {
    code_ = g.code;
    v->TabSet1Click();
    EXPECT_TRUE(v->sp_XYPlot1->Reeksen[0].Punten.empty()) << g.code;
    const auto blokken = v->TekstBlokken();
    ASSERT_EQ(blokken.size(), 2u) << g.code;
    EXPECT_TRUE(blokken[1].Rood);
    EXPECT_EQ(blokken[1].Regels, g.regels) << g.code;
    EXPECT_EQ(blokken[1].Boven, 0.1);
    EXPECT_EQ(blokken[1].Links, g.links) << g.code;
  }
  // Code 3 is no refusal of the section: the black block, two lines only.
  code_ = 3;
  v->TabSet1Click();
  const auto blokken = v->TekstBlokken();
  EXPECT_FALSE(blokken.back().Rood);
  EXPECT_EQ(blokken.back().Regels.size(), 2);
}

TEST_F(MKappaWindowTest, NoReinforcementOnTheSideInTension) {
  NepSectie(Gewoon());
  Wand.DiepwandEig.AsWapRechts[1] = 0;
  auto v = Openen();
  EXPECT_TRUE(haak.meldingen.empty());
  const std::size_t vragen = vragen_.size();
  v->SpeedButton6->click();
  EXPECT_TRUE(v->SpeedButton6->isChecked());
  EXPECT_FALSE(v->SpeedButton4->isChecked());
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, ResourceLocalizer::GetString(1956));
  EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_TRUE(v->Foutief);
  EXPECT_EQ(vragen_.size(), vragen);  // the section is not computed
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(v->sp_XYPlot1->Reeksen[s].Punten.empty()) << s;
  // Only the title stays on the plot.
  EXPECT_EQ(v->TekstBlokken().size(), 1u);
  Wand.DiepwandEig.AsWapLinks[1] = 0;
  v->SpeedButton4->click();
  EXPECT_EQ(haak.meldingen.back().tekst, ResourceLocalizer::GetString(1955));
}

TEST_F(MKappaWindowTest, ChoicesReachTheComputation) {
  NepSectie(Gewoon());
  Wand.DiepwandEig.KruipAktief[1] = true;
  Wand.DiepwandEig.KruipCoefficient[1] = 1.5;
  auto v = Openen();
  EXPECT_FALSE(v->CheckBox1->isHidden());  // creep in a section, service state
  // The normal force acts only once the window was activated.
  Typen(v->Edit4, QStringLiteral("-250"));
  EXPECT_EQ(NormaalkrachtMKappa, 0);
  v->FormActivate();
  // No number: the text stands (the guard judges it on leaving), nothing is
  // computed for a part of it.
  Typen(v->Edit4, QStringLiteral("-2a50"));
  EXPECT_EQ(v->Edit4->text(), QStringLiteral("-2a50"));
  EXPECT_EQ(NormaalkrachtMKappa, 0);
  Typen(v->Edit4, QStringLiteral("-250"));
  EXPECT_EQ(NormaalkrachtMKappa, -250);
  EXPECT_EQ(vragen_.back().N, -250);
  // Right side, ultimate state (creep box hidden), back to service with creep,
  // each chosen as a screen reader chooses it (no click).
  toegang::Wisselen(v->SpeedButton6);
  EXPECT_FALSE(vragen_.back().TrekLinks);
  toegang::Wisselen(v->RadioButton1);
  EXPECT_TRUE(vragen_.back().Ontwerp);
  EXPECT_TRUE(v->CheckBox1->isHidden());
  toegang::Wisselen(v->RadioButton2);
  EXPECT_FALSE(vragen_.back().Ontwerp);
  EXPECT_FALSE(v->CheckBox1->isHidden());
  toegang::Wisselen(v->CheckBox1);
  EXPECT_TRUE(vragen_.back().Kruip);
  EXPECT_EQ(vragen_.back().KruipCoefficient, 1.5);
  EXPECT_TRUE(v->Panel3->isHidden());
  EXPECT_EQ(v->Edit1->text(), QStringLiteral("0.000"));
  // Leaving the service state ends the creep choice with it.
  toegang::Wisselen(v->RadioButton1);
  EXPECT_FALSE(v->CheckBox1->isChecked());
  EXPECT_FALSE(v->Panel3->isHidden());
  EXPECT_FALSE(vragen_.back().Kruip);
  // The strain capacity typed here is the project's.
  Typen(v->Edit16, QStringLiteral("2.5"));
  EXPECT_EQ(Wand.DiepwandEig.BreukrekS, 2.5);
  // Without creep anywhere the box never shows. A new diagram shows the
  // force of the run, which it computes with.
  Wand.DiepwandEig.KruipAktief[1] = false;
  v.reset();
  auto w = std::make_unique<TPlotten_M_Kappadiagram>();
  EXPECT_TRUE(w->CheckBox1->isHidden());
  EXPECT_EQ(w->Edit4->text(), QStringLiteral("-250.000"));
  EXPECT_EQ(vragen_.back().N, -250);
}

TEST_F(MKappaWindowTest, StrainWarningAgainstTheStrainCapacity) {
  NepSectie(Gewoon());
  auto v = Openen();
  // EpsSU = Ku * d - EpsCu: with d = 1000 - cover mm and Ku = 40E-6 it is
  // about 0.03 to 0.04; a capacity of 1 % (0.01) is exceeded, 10 % is not.
  const double d = (Wand.DiepwandEig.Dikte[1] - Wand.DiepwandEig.DekkingLinks[1]) * 1000;
  EXPECT_NEAR(v->EpsSU, 40e-6 * d - MateriaalWaardenMKappa({Rekenopties, Wand}, Wand.DiepwandEig.fck[1], Wand.DiepwandEig.fcm[1], Wand.DiepwandEig.fs[1], Wand.DiepwandEig.Ec[1], false, false, 0).EpsCu,
              1e-12);
  for (double capaciteit : {1.0, 10.0}) {
    Wand.DiepwandEig.BreukrekS = capaciteit;
    const auto blokken = v->TekstBlokken();
    const bool waarschuwing = blokken.size() == 3 && blokken[1].Regels.value(0) == QStringLiteral("*** WARNING  ***");
    EXPECT_EQ(waarschuwing, std::fabs(v->EpsSU) > capaciteit * 0.01) << capaciteit;
  }
  Wand.DiepwandEig.BreukrekS = 1.0;
  EXPECT_EQ(v->TekstBlokken()[1].Regels.value(1),
            QStringLiteral("Strain reinforcement at ultimate moment Mu larger than strain capacity: 1.000 [%]"));
}

TEST_F(MKappaWindowTest, ZoomInAndBackToFit) {
  NepSectie(Gewoon());
  auto v = Openen();
  v->show();
  v->SpeedButton1->click();
  EXPECT_DOUBLE_EQ(v->ZoomFactorMKappa, 1.15);
  EXPECT_EQ(v->Label1->text(), QStringLiteral("Zoom factor: 1.150"));
  EXPECT_TRUE(v->SpeedButton2->isEnabled());
  EXPECT_GT(v->sp_XYPlot1->width(), v->ScrollBox1->viewport()->width());
  v->sp_XYPlot1->RechtsKlik();
  EXPECT_EQ(v->ZoomFactorMKappa, 1);
  EXPECT_TRUE(v->Label1->text().isEmpty());
  EXPECT_FALSE(v->SpeedButton2->isEnabled());
}

TEST_F(MKappaWindowTest, PrintingAllSectionsGivesOnePageEachAndReturnsToTheFirst) {
  ormitra::test::DialogenOpname dialogen;
  NepSectie(Gewoon());
  Wand.AantalSecties = 2;
  auto& d = Wand.DiepwandEig;
  for (auto* veld : {&d.Dikte, &d.AsWapLinks, &d.DekkingLinks, &d.AsWapRechts, &d.DekkingRechts, &d.fck, &d.fcm,
                     &d.fs, &d.Ec})
    (*veld)[2] = (*veld)[1];
  auto v = Openen();
  v->show();
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(vragen_.back().Sectie, 2);
  test::TijdelijkeMap map("ormitra-mkappa");
  const QString pdf = QString::fromStdString((map / "mkappa.pdf").string());
  dialogen.printDialoog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  v->SpeedButton3->click();
  ASSERT_TRUE(v->PrMKappaDiagram);
  auto* keuze = v->PrMKappaDiagram.data();
  EXPECT_EQ(keuze->windowTitle(), QStringLiteral("M-Kappa diagram"));
  EXPECT_EQ(keuze->LabelEffect1->text(), QStringLiteral("Printing M-N-Kappa diagram"));
  EXPECT_EQ(keuze->RadioButton1->text(), QStringLiteral("Chosen Section no."));
  EXPECT_TRUE(keuze->RadioButton1->isChecked());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(keuze), QStringList{});
  keuze->RadioButton2->click();
  keuze->BitBtn1->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(v->PrMKappaDiagram);
  EXPECT_EQ(v->TabSet1->TabIndex(), 0);
  EXPECT_EQ(vragen_.back().Sectie, 1);
  EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
  for (int p = 1; p <= 2; ++p) {
    QProcess tekst;
    tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                              QString::number(p), pdf, QStringLiteral("-")});
    ASSERT_TRUE(ormitra::test::ProgrammaKlaar(tekst));
    const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("Section no.: %1 LEFT side").arg(p)) ||
                t.contains(QStringLiteral("Section no.: %1  LEFT side").arg(p)))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Mu= 300.000"))) << t.toStdString();
  }
}

// The diagram shows the section as typed, whatever the last run left in the
// run's input (here the compression reinforcement counted the other way),
// and leaves that record as the run left it.
TEST_F(MKappaWindowTest, TheExampleSectionThroughTheRealComputation) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  const auto& d = Wand.DiepwandEig;
  // The points under the run's record.
  const auto punten = [&d, &Rekeninvoer] {
    return MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), true, true, d.Dikte[1], d.DekkingLinks[1], d.AsWapLinks[1], d.DekkingRechts[1],
                           d.AsWapRechts[1], d.fck[1], d.fcm[1], d.fs[1], d.Ec[1], 0, false, false, 0);
  };
  Rekeninvoer.Vullen(InvoerRecords);
  const TMKappaPunten P = punten();
  ASSERT_EQ(P.Foutcode, 0);
  Rekeninvoer.Wand.MetInvloedDrukwapening = !Wand.MetInvloedDrukwapening;
  Rekeninvoer.Wand.GatenWapeningDrukzone = !Wand.GatenWapeningDrukzone;
  ASSERT_NE(punten().Ke, P.Ke);
  auto v = Openen();
  EXPECT_EQ(Rekeninvoer.Wand.MetInvloedDrukwapening, !Wand.MetInvloedDrukwapening);
  EXPECT_EQ(Rekeninvoer.Wand.GatenWapeningDrukzone, !Wand.GatenWapeningDrukzone);
  const auto& kromme = v->sp_XYPlot1->Reeksen[0].Punten;
  ASSERT_EQ(kromme.size(), 5u);
  EXPECT_DOUBLE_EQ(kromme[1].x(), P.Kr * 1e6);
  EXPECT_DOUBLE_EQ(kromme[1].y(), P.Mr / 1e6);
  EXPECT_DOUBLE_EQ(kromme[4].y(), P.Mu / 1e6);
  for (int i = 1; i < 5; ++i) EXPECT_GE(kromme[i].y(), kromme[i - 1].y()) << i;
  EXPECT_GE(v->sp_XYPlot1->Onder.Max, kromme[4].x());
  EXPECT_GE(v->sp_XYPlot1->Links.Max, kromme[4].y());
  // At the cracking moment: uncracked, the stiffness of the first line.
  // Just below the cracking moment, so that rounding keeps it uncracked.
  Typen(v->Edit1, QString::number(P.Mr * 1e-6 - 0.0005, 'f', 6));
  const double ei = P.Mr / P.Kr * 1e-9;
  EXPECT_NEAR(TekstNaarGetal(v->Edit3->text().toStdString()), ei, 0.002 + ei * 1e-6);
  EXPECT_TRUE(haak.meldingen.empty());
}

// On a screen of 1280 x 800 the work area beside the navigation and help
// panels is 972 px wide: the window's controls fit 950 px, and at that
// width every caption, choice and number shows whole, in scientific
// notation (the limit-state choices, the captions of the moment,
// curvature and stiffness and the numbers in their fields were cut).
TEST_F(MKappaWindowTest, EveryCaptionAndNumberWholeInTheWorkAreaOf1280By800) {
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
  auto v = Openen();
  EXPECT_LE(v->minimumSizeHint().width(), 950);
  v->resize(950, 690);
  v->show();
  QApplication::processEvents();
  int getallen = 0;
  for (QWidget* w : v->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(v.get())) continue;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      getallen += e->text().isEmpty() ? 0 : 1;
      EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 8, e->width()) << e->text().toStdString();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_GE(l->width(), l->minimumSizeHint().width()) << l->text().toStdString();
    } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_GE(k->width(), k->minimumSizeHint().width()) << k->text().toStdString();
    }
  }
  EXPECT_GE(getallen, 4);
}

TEST_F(MKappaWindowTest, OpensOnceFromTheDirectoryAndFollowsTheWallWindow) {
  NepSectie(Gewoon());
  RegistrerenMKappaDiagram();
  QWidget* eerste = OpenenVenster(TPlotten_M_Kappadiagram::FormNaam);
  ASSERT_NE(eerste, nullptr);
  EXPECT_EQ(OpenenVenster(TPlotten_M_Kappadiagram::FormNaam), eerste);
  auto* v = Venster<TPlotten_M_Kappadiagram>(TPlotten_M_Kappadiagram::FormNaam);
  v->SpeedButton6->click();
  // A change in the wall window computes the chosen side again.
  nep_.Mu = 400e6;
  EXPECT_TRUE(VerversenVenster(TPlotten_M_Kappadiagram::FormNaam));
  EXPECT_FALSE(vragen_.back().TrekLinks);
  EXPECT_EQ(v->sp_XYPlot1->Reeksen[0].Punten[4].y(), 400);
  v->Sluiten();
}

// --- the three-dimensional view ---

class MNKappaTest : public MKappaWindowTest {
 protected:
  // Valid between -Druk and Trek (kN); the points grow with the force so
  // that each curve is told apart.
  void Bereik(double Trek, double Druk) {
    MKappaBerekeningHaak = [=, this](const TMKappaVraag& v) {
      vragen_.push_back(v);
      TMKappaSectiePunten P = Gewoon();
      P.Foutcode = v.N <= Trek + 1e-9 && v.N >= -Druk - 1e-9 ? 0 : 4;
      P.Mu += v.N * 1e3;
      return P;
    };
  }
  // The example's section 1: 1.0 m thick, fcm 2.56 and fck 25 N/mm2.
  const double dt = 1.0 * 1000 * 2.56 / 20, dc = 1.0 * 1000 * 25 / 200;  // 128 and 125 kN
};

TEST_F(MNKappaTest, RangesStepsAndCurves) {
  struct Geval {
    const char* naam;
    double trek, druk;  // valid range
    double Nt, Nc;
  };
  // All 51 tension steps valid: the loop ends at 51 dt, Nt = 50.5 dt. Valid
  // up to 10 dt: the step to 11 dt fails, Nt = 10.5 dt. Compression valid
  // to 300 dc (all 301): Nc = -302 dc; to 20 dc: Nc = -21 dc - dc.
  const Geval gevallen[] = {
      {"all valid", 1e9, 1e9, 50.5 * dt, -302 * dc},
      {"limited", 10 * dt, 20 * dc, 10.5 * dt, -22 * dc},
  };
  for (const Geval& g : gevallen) {
    Bereik(g.trek, g.druk);
    const TMNKappaDiagram d = BerekenenMNKappa({});
    EXPECT_DOUBLE_EQ(d.StapTrek, dt);
    EXPECT_DOUBLE_EQ(d.StapDruk, dc);
    EXPECT_NEAR(d.Nt, g.Nt, 1e-6) << g.naam;
    EXPECT_NEAR(d.Nc, g.Nc, 1e-6) << g.naam;
    ASSERT_FALSE(d.Krommen.empty());
    EXPECT_LE(d.Krommen.size(), 49u) << g.naam;
    EXPECT_NEAR(d.Krommen[0].N, 0.8 * g.Nt, 1e-6) << g.naam;
    for (std::size_t i = 0; i < d.Krommen.size(); ++i) {
      const TMNKappaKromme& k = d.Krommen[i];
      EXPECT_EQ(k.Kleur, k.N > 0 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF)) << g.naam << i;
      EXPECT_GE(k.N, 0.95 * g.Nc) << g.naam << i;
      if (i > 0) {
        const double stap = d.Krommen[i - 1].N > 0 ? g.Nt / 13 : std::fabs(g.Nc / 40);
        EXPECT_NEAR(d.Krommen[i - 1].N - k.N, stap, 1e-6) << g.naam << i;
      }
      // X moment kN.m, Y curvature x 1E6, Z the force.
      EXPECT_EQ(k.Punten[1].X, 50);
      EXPECT_NEAR(k.Punten[1].Y, 2, 1e-12);
      EXPECT_NEAR(k.Punten[4].X, 300 + k.N / 1e3, 1e-9);
      EXPECT_EQ(k.Punten[4].Z, k.N);
    }
    // Every question without dialogs.
    for (const TMKappaVraag& q : vragen_) EXPECT_TRUE(q.Stil);
  }
  // Everything valid: from 0.8 Nt = 5171.2 down by Nt / 13 = 497.23 gives 11
  // tension curves (the 11th at 5171.2 - 10 * 6464 / 13 = 198.89), then
  // from -298.34 down by
  // 302 dc / 40 = 943.75 to no lower than 0.95 Nc = -35862.5 gives 38
  // compression curves: 49, the most there may be.
  Bereik(1e9, 1e9);
  const TMNKappaDiagram vol = BerekenenMNKappa({});
  ASSERT_EQ(vol.Krommen.size(), 49u);
  EXPECT_NEAR(vol.Krommen[10].N, 5171.2 - 10 * 6464.0 / 13, 1e-6);
  EXPECT_NEAR(vol.Krommen[11].N, 5171.2 - 11 * 6464.0 / 13, 1e-6);
  // Failing already at zero force: Nt = -dt / 2 and Nc = -dc; the drawing
  // starts at 0.8 Nt = -51.2 and shows compression curves only, each
  // |Nc / 40| = 3.125 lower, down to 0.95 Nc = -118.75: 22 curves.
  Bereik(-1, 1e9);
  const TMNKappaDiagram druk = BerekenenMNKappa({});
  EXPECT_DOUBLE_EQ(druk.Nt, -dt / 2);
  EXPECT_DOUBLE_EQ(druk.Nc, -dc);
  ASSERT_EQ(druk.Krommen.size(), 22u);
  EXPECT_DOUBLE_EQ(druk.Krommen[0].N, -51.2);
  for (const TMNKappaKromme& k : druk.Krommen) EXPECT_EQ(k.Kleur, QColor(0, 0, 0xFF));
  // Refused everywhere: nothing.
  Bereik(-1e9, -1e9);
  EXPECT_TRUE(BerekenenMNKappa({}).Krommen.empty());
}

TEST(MNKappaPage, ChartRectangleOnThePage) {
  // A 1000 x 2000 portrait page: 100..800 across, 200..1000 down (the
  // upper half); landscape 2000 x 1000: 200..1700, 100..800.
  EXPECT_EQ(DoelRechthoek3D(QSize(1000, 2000), false), QRect(QPoint(100, 200), QPoint(799, 999)));
  EXPECT_EQ(DoelRechthoek3D(QSize(2000, 1000), true), QRect(QPoint(200, 100), QPoint(1699, 799)));
}

TEST_F(MNKappaTest, WindowZoomCopyAndPrint) {
  ormitra::test::DialogenOpname dialogen;
  Bereik(10 * dt, 20 * dc);
  auto m = Openen();
  m->BitBtn3->click();
  ASSERT_TRUE(m->Plot_M_N_Kappa_Digram_3D);
  auto* v = m->Plot_M_N_Kappa_Digram_3D.data();
  v->setAttribute(Qt::WA_DeleteOnClose, false);
  // Opening again gives the same view.
  m->BitBtn3->click();
  EXPECT_EQ(m->Plot_M_N_Kappa_Digram_3D.data(), v);
  EXPECT_EQ(v->LabelEffect1->text(), QStringLiteral("Left side:"));
  EXPECT_EQ(v->Label3->text(), QStringLiteral("Service limit state  (WITHOUT Eurocode factors)"));
  EXPECT_EQ(v->Rot3D1->Segmenten().size(), 4 * v->Diagram.Krommen.size());
  EXPECT_EQ(v->Rot3D1->AsNamen[2], QStringLiteral("Normal force"));
  // The view follows the side and the limit state of the diagram window.
  m->SpeedButton6->click();
  EXPECT_EQ(v->LabelEffect1->text(), QStringLiteral("Right side:"));
  EXPECT_FALSE(vragen_.back().TrekLinks);
  m->RadioButton1->click();
  EXPECT_EQ(v->Label3->text(), QStringLiteral("Ultimate limit state  (WITH Eurocode factors)"));
  EXPECT_TRUE(vragen_.back().Ontwerp);

  v->resize(502, 595);
  v->show();
  QCoreApplication::processEvents();
  // Five zoom-outs from 1: 1 / 1.1^5 = 0.6209; zooming in stops at 5.
  for (int i = 0; i < 5; ++i) v->SpeedButton2Click();
  EXPECT_NEAR(v->ZoomFactorMNKappa3D, 0.6209213, 1e-6);
  EXPECT_EQ(v->Label4->text(), QStringLiteral("Zoom factor: 0.621"));
  EXPECT_NEAR(v->Rot3D1->Vergroting(), 0.6209213, 1e-6);
  for (int i = 0; i < 40; ++i) v->SpeedButton1Click();
  EXPECT_EQ(v->ZoomFactorMNKappa3D, 5);
  EXPECT_TRUE(v->SpeedButton2->isEnabled());
  v->Rot3D1->ZettenVergroting(1);

  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  EXPECT_TRUE(testbeeld::Getekend(v));

  // The copy is the chart at its own size, drawn, not taken from the screen.
  std::unique_ptr<QMimeData> gekopieerd;
  dialogen.klembord = [&](QMimeData* d) { gekopieerd.reset(d); };
  v->SpeedButton5->click();
  ASSERT_TRUE(gekopieerd);
  const QImage beeld = qvariant_cast<QImage>(gekopieerd->imageData());
  EXPECT_EQ(beeld.size(), v->Rot3D1->size());
  EXPECT_EQ(beeld, v->Rot3D1->NaarAfbeelding());
  EXPECT_EQ(haak.piepen.back(), platform::PiepSoort::Uitroep);

  // Printed in portrait: the product name titles the job, the header text
  // stays, and the chart fills the upper half of the page only.
  const std::string kop = TekstBovenUitvoer;
  BewarenGrafischeRichting(false);
  test::PdfTaken taken;
  v->SpeedButton3->click();
  ASSERT_EQ(taken.taken.size(), 1u);
  EXPECT_FALSE(taken.taken[0].liggend);
  EXPECT_EQ(test::PdfInfo(taken.taken[0].bestand, QStringLiteral("Title")), QStringLiteral("Ormitra"));
  EXPECT_EQ(TekstBovenUitvoer, kop);
  const QString png = taken.map.path() + "/pagina";
  QProcess ppm;
  ppm.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             taken.taken[0].bestand, png});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(ppm));
  const QImage pagina(png + ".png");
  ASSERT_FALSE(pagina.isNull());
  int boven = 0, onder = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x)
      if (qGray(pagina.pixel(x, y)) < 200) {
        if (y < pagina.height() / 2) ++boven;
        if (y > pagina.height() / 2 + 2) ++onder;
      }
  EXPECT_GT(boven, 100);
  EXPECT_EQ(onder, 0);
  QFile::remove(QCoreApplication::applicationDirPath() + "/mnkappa3d-pagina.png");
  QFile::copy(png + ".png", QCoreApplication::applicationDirPath() + "/mnkappa3d-pagina.png");

  // The view goes with the diagram window.
  QPointer<QWidget> drieD(v);
  v->setAttribute(Qt::WA_DeleteOnClose, true);
  m->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(drieD.isNull());
}

TEST_F(MNKappaTest, NoReinforcementDrawsNothing) {
  Bereik(10 * dt, 20 * dc);
  auto m = Openen();
  Wand.DiepwandEig.AsWapLinks[1] = 0;
  m->BitBtn3->click();
  auto* v = m->Plot_M_N_Kappa_Digram_3D.data();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->Rot3D1->Segmenten().empty());
  ASSERT_FALSE(haak.meldingen.empty());
  EXPECT_EQ(haak.meldingen.back().tekst, ResourceLocalizer::GetString(1955));
  v->Sluiten();
}

}  // namespace
}  // namespace ormitra::plots
