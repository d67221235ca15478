// The force-distribution window on the simple example after a real run:
// the memo's extremes against the report, the axes (scale over all phases,
// inversion), tabs that keep every column and the geometry window in step,
// the factor and combination choice under design approach 1, the length
// steps, zoom, copy, printing all phases to a PDF read back as text, the
// print flag on every way out, accessible names and a rendered picture.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <regex>
#include <sstream>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Lengtereeks.h"
#include "tests/ormitra/steun/Runresultaataanpassen.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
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
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::plots {
namespace {

namespace fs = std::filesystem;
using TVenster = TVelstoPlotKrachtsVerdeling1;

class ForcePlotTest : public test::PlotMapTest {
 protected:
  ForcePlotTest() : PlotMapTest("ormitra-krachten") {}

  // The simple example as the start button runs it, plain-text report.
  void BerekenenEenvoudig() {
    TaalNummer = 2;
    TaalKeuze();
    ASSERT_NO_FATAL_FAILURE(test::BerekenenVoorbeeld(VoorbeeldEenvoudig, (map_ / "ExampleSimple.ormjob").string()));
  }

  std::unique_ptr<TVenster> Openen() {
    auto v = std::make_unique<TVenster>();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->resize(1200, 760);
    return v;
  }

  static QString Regel(const TVenster& v, int k, const QString& begin) {
    for (const QString& r : v.MemoRegels(k))
      if (r.startsWith(begin)) return r;
    return {};
  }
  static double Waarde(const QString& regel) { return regel.mid(regel.lastIndexOf(':') + 1).trimmed().toDouble(); }

  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  TGereedschapDiensten diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

// The report's "Largest negative moment" line of phase p: value and depth.
std::pair<double, double> RapportMinimumMoment(const std::string& rapport, int p) {
  std::ifstream in(rapport);
  std::string regel;
  int fase = 0;
  const std::regex patroon(R"(Largest negative moment:\s+(\S+) .*at X=\s*(\S+))");
  while (std::getline(in, regel)) {
    if (regel.rfind("CONSTRUCTION PHASE no:", 0) == 0) fase = std::stoi(regel.substr(22));
    std::smatch m;
    if (fase == p && std::regex_search(regel, m, patroon)) return {std::stod(m[1]), std::stod(m[2])};
  }
  return {NAN, NAN};
}

TEST_F(ForcePlotTest, MomentOfPhaseTwoMeetsTheReport) {
  BerekenenEenvoudig();
  const auto [moment, diepte] = RapportMinimumMoment(RapportnaamRun(), 2);
  ASSERT_FALSE(std::isnan(moment));
  auto v = Openen();
  // Classic coefficients: neither the factor nor the combination choice.
  EXPECT_TRUE(v->Panel5->isHidden());
  EXPECT_TRUE(v->RadioGroup1->isHidden());
  v->Kolom[0].Tabs->TabIndex(1);
  EXPECT_EQ(v->BouwfaseNrPlot, (std::array<int, 3>{2, 2, 2}));
  const QString min = Regel(*v, 0, QStringLiteral("Minimum moment"));
  ASSERT_FALSE(min.isEmpty());
  EXPECT_TRUE(min.startsWith(QStringLiteral("Minimum moment [kN.m/m']: "))) << min.toStdString();
  // The report prints three significant digits.
  EXPECT_NEAR(Waarde(min), moment, 0.005 * std::fabs(moment)) << min.toStdString();
  EXPECT_TRUE(Regel(*v, 0, QStringLiteral("Maximum moment  [kN.m/m']: ")).size() > 0);
  EXPECT_EQ(v->MemoRegels(0).at(1), QStringLiteral("** CONSTRUCTION PHASE no.: 2"));
  // The curve holds the extreme at the reported depth.
  const TPlotReeks& r = v->Kolom[0].Plot->Reeksen.at(0);
  bool gevonden = false;
  for (const QPointF& q : r.Punten)
    if (std::fabs(q.y() - diepte) < 0.006 && std::fabs(q.x() - moment) < 0.005 * std::fabs(moment)) gevonden = true;
  EXPECT_TRUE(gevonden);

  // Both axes run the other way in depth mode: values to the left, depth down.
  EXPECT_TRUE(v->Kolom[0].Plot->Onder.Omgekeerd);
  EXPECT_TRUE(v->Kolom[0].Plot->Links.Omgekeerd);
  // The range rounded outward around the extremes.
  EXPECT_EQ(v->Kolom[0].Plot->Onder.Min, std::floor(Waarde(min)));
  // The shear curve comes back to zero at the toe; the moment curve ends at
  // the toe node with its own value.
  const auto& dwars = v->Kolom[1].Plot->Reeksen.at(0).Punten;
  EXPECT_EQ(dwars.back().x(), 0);
  EXPECT_DOUBLE_EQ(dwars.back().y(), Wand.LengteWand);
  EXPECT_DOUBLE_EQ(r.Punten.back().y(), Wand.LengteWand);
  EXPECT_DOUBLE_EQ(r.Punten.back().x(),
                   Runresultaat().Knoopwaarden(TResultaatGrootheid::Moment, 1, 1, 1, 2)[LopendeRun().Toestand.AantalKnopen[1]]);

  // Every control named, and the window drawn.
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v.get()), QStringList{});
  v->show();
  EXPECT_TRUE(testbeeld::Getekend(v));
}

// The extremes the report gives for one phase block: displacement, moment
// and shear force, largest and smallest, and whether the block is the pass
// without partial factors.
struct RapportBlok {
  int fase = 0;
  bool zonderFactoren = false;
  std::map<std::string, double> waarden;
};
std::vector<RapportBlok> RapportBlokken(const std::string& rapport) {
  std::ifstream in(rapport, std::ios::binary);
  std::vector<RapportBlok> blokken;
  std::string regel;
  const std::regex extreem(R"(^Largest (positive|negative) (displacement|moment|shear force):\s+(\S+))");
  while (std::getline(in, regel)) {
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (regel.rfind("CONSTRUCTION PHASE no:", 0) == 0) {
      blokken.push_back({std::stoi(regel.substr(22)), false, {}});
      continue;
    }
    if (blokken.empty()) continue;
    if (regel.find("partial factors EC7 excluded") != std::string::npos) blokken.back().zonderFactoren = true;
    std::smatch m;
    if (std::regex_search(regel, m, extreem)) blokken.back().waarden[m[1].str() + " " + m[2].str()] = std::stod(m[3]);
  }
  return blokken;
}

// Every built-in example, every phase and pass: the force plot's memo gives
// the same largest and smallest displacement, moment and shear force as the
// report, the toe node included.
TEST_F(ForcePlotTest, MemoExtremesMeetTheReportInEveryPhaseOfEveryExample) {
  struct Memoregel {
    const char* rapport;
    int kolom;
    const char* memo;
  };
  const Memoregel regels[] = {{"positive displacement", 2, "Maximum displacement"},
                              {"negative displacement", 2, "Minimum displacement"},
                              {"positive moment", 0, "Maximum moment"},
                              {"negative moment", 0, "Minimum moment"},
                              {"positive shear force", 1, "Maximum shear force"},
                              {"negative shear force", 1, "Minimum shear force"}};
  for (const TVoorbeeld& voorbeeld : Voorbeelden) {
    TaalNummer = 2;
    TaalKeuze();
    bool aardbevingFout = false;
    voorbeeld.Maken(aardbevingFout);
    ASSERT_FALSE(aardbevingFout);
    const std::string project = MainForm.Databestand.empty() ? std::string(VoorbeeldAardbevingNaam)
                                                             : MainForm.Databestand;
    SCOPED_TRACE(project);
    bool fout = true;
    InlezenProjectBestand(project, fout);
    ASSERT_FALSE(fout);
    RTFUitvoer = false;
    MainForm.Databestand = project;
    InstallerenRekenHaken();
    ASSERT_EQ(StartenBerekening(InvoerRecords, {project}), TRekenUitkomst::Voltooid);
    const std::vector<RapportBlok> blokken = RapportBlokken(RapportnaamRun());
    auto v = Openen();
    std::set<std::pair<int, bool>> gezien;
    int vergeleken = 0;
    for (const RapportBlok& b : blokken) {
      // DA1 repeats a phase per combination: the first one is the one the
      // window shows by default.
      if (!gezien.insert({b.fase, b.zonderFactoren}).second) continue;
      if (!v->Panel5->isHidden()) (b.zonderFactoren ? v->RadioButton2 : v->RadioButton1)->click();
      v->Kolom[0].Tabs->TabIndex(b.fase - 1);
      for (const Memoregel& r : regels) {
        const auto w = b.waarden.find(r.rapport);
        if (w == b.waarden.end()) continue;
        const QString memo = Regel(*v, r.kolom, QString::fromLatin1(r.memo));
        ASSERT_FALSE(memo.isEmpty()) << r.memo << " phase " << b.fase;
        // The report prints three significant digits, the memo four.
        EXPECT_NEAR(Waarde(memo), w->second, 0.006 * std::fabs(w->second) + 1e-6)
            << r.rapport << ", phase " << b.fase << (b.zonderFactoren ? " without" : " with") << " factors: "
            << memo.toStdString();
        ++vergeleken;
      }
    }
    EXPECT_GT(vergeleken, 0);
  }
}

// The smallest stored moment of phase p over the points of its curve.
double KleinsteMoment(int p) {
  double m = 0;
  const MOOT& moment = Runresultaat().Knoopwaarden(TResultaatGrootheid::Moment, 1, 1, 1, p);
  for (int j = 0; j <= LopendeRun().Toestand.AantalKnopen[1]; ++j) m = std::min(m, moment[j]);
  return m;
}

TEST_F(ForcePlotTest, ScaleOverAllPhasesSkipsPhasesWithoutResults) {
  BerekenenEenvoudig();
  ASSERT_GE(AantalBouwfasen, 2);
  int diepste = 1;
  for (int p = 2; p <= AantalBouwfasen; ++p)
    if (KleinsteMoment(p) < KleinsteMoment(diepste)) diepste = p;
  const int andere = diepste == 1 ? 2 : 1;
  auto v = Openen();
  v->Kolom[0].Tabs->TabIndex(andere - 1);
  EXPECT_EQ(v->Kolom[0].Plot->Onder.Min, std::floor(KleinsteMoment(andere)));
  toegang::Wisselen(v->CheckBox3);  // as a screen reader ticks it: no click
  EXPECT_TRUE(v->SchalenOverAlleFasen);
  EXPECT_EQ(v->Kolom[0].Plot->Onder.Min, std::floor(KleinsteMoment(diepste)));
  // That phase without results (no displacement): its moments no longer count.
  for (int j = 0; j <= MaxKnoop; ++j) LopendeRun().Opslagen.ResultaatVerplaatsing[1][1][1][diepste][j] = 0;
  double verwacht = 0;
  for (int p = 1; p <= AantalBouwfasen; ++p)
    if (p != diepste) verwacht = std::min(verwacht, KleinsteMoment(p));
  v->RedrawAll();
  EXPECT_EQ(v->Kolom[0].Plot->Onder.Min, std::floor(verwacht));
  v->Kolom[0].Tabs->TabIndex(diepste - 1);
  EXPECT_EQ(Regel(*v, 0, QStringLiteral("No calculation results")), QStringLiteral("No calculation results"));
  // And why: no phase of the run stopped, so it was not computed.
  EXPECT_EQ(Regel(*v, 0, QStringLiteral("This construction phase has not been calculated")),
            QStringLiteral("This construction phase has not been calculated"));
  EXPECT_TRUE(v->Kolom[0].Plot->Reeksen.empty());
}

TEST_F(ForcePlotTest, DatumLevelsRunUpwards) {
  BerekenenEenvoudig();
  // As a run with datum levels keeps them with its results.
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.Rekenopties.NiveausTovNAP = true;
    i.Wand.BovenkantWandNAP = 3;
  });
  auto v = Openen();
  EXPECT_FALSE(v->Kolom[0].Plot->Links.Omgekeerd);
  const auto& p = v->Kolom[1].Plot->Reeksen.at(0).Punten;
  EXPECT_EQ(p.front().y(), 3);
  EXPECT_DOUBLE_EQ(p.back().y(), 3 - Wand.LengteWand);
  EXPECT_EQ(v->Kolom[0].Plot->Links.Titel, QString::fromStdString(ResourceLocalizer::GetString(1255)));
}

struct TNepGeometrie : TGeometriePlot {
  int tabs = 2, index = 0, keuzes = 0;
  int AantalTabs() const override { return tabs; }
  int TabIndex() const override { return index; }
  void KiezenTab(int i) override {
    if (i != index) ++keuzes;
    index = i;
  }
  void TabSet1Click() override {}
  void FormPaint() override {}
  void Sluiten() override {}
};

TEST_F(ForcePlotTest, ATabClickMovesEveryColumnAndTheGeometryWindow) {
  BerekenenEenvoudig();
  QWidget geometrieVenster;
  TNepGeometrie geometrie;
  RegistrerenGeometriePlot(&geometrieVenster, &geometrie);
  LopendeRun().Toestand.NietVoldoende.NietVoldoendeDamwand[2] = true;
  OvernemenRunresultaat();
  auto v = Openen();
  EXPECT_TRUE(v->Label8->isHidden());
  v->Kolom[1].Tabs->TabIndex(1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(v->Kolom[k].Tabs->TabIndex(), 1) << k;
  // The notice of the moment column follows the phase, also from here.
  EXPECT_FALSE(v->Label8->isHidden());
  EXPECT_EQ(v->Label8->text(),
            "For construction phase no. 2 the safety coefficient of the sheet pile wall does NOT suffice (< 1)");
  EXPECT_EQ(v->BouwfaseNrPlot, (std::array<int, 3>{2, 2, 2}));
  EXPECT_EQ(geometrie.index, 1);
  EXPECT_EQ(geometrie.keuzes, 1);
  // The geometry window's own tab brings this window along.
  VolgenFaseTab(0);
  EXPECT_EQ(v->Kolom[2].Tabs->TabIndex(), 0);
  RegistrerenGeometriePlot(nullptr, nullptr);
}

TEST_F(ForcePlotTest, CombinationChoiceUnderDesignApproachOne) {
  // A one-phase result store with partial factors, combination 2 larger.
  AantalBouwfasen = 1;
  Wand.LengteKeuze = 1;
  Wand.LengteWand = 4;
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 1;
  const auto Rekenrun = std::make_shared<TRekenrun>();
  TRunopslagen& O = Rekenrun->Opslagen;
  for (int f = 1; f <= 2; ++f)
    for (int c = 1; c <= 2; ++c) {
      O.ResultaatAantalKnopen[f][c][1][1] = 4;
      for (int j = 0; j <= 4; ++j) O.ResultaatKnoopDiepte[f][c][1][1][j] = j;
      O.ResultaatVerplaatsing[f][c][1][1][1] = 0.01;
      O.ResultaatMoment[f][c][1][1][2] = 10 * f + c;
    }
  OvernemenRunresultaat(Rekenrun);
  test::ResultatenVanInvoer();
  auto v = Openen();
  EXPECT_FALSE(v->Panel5->isHidden());
  EXPECT_FALSE(v->RadioGroup1->isHidden());
  EXPECT_EQ(Waarde(Regel(*v, 0, QStringLiteral("Maximum moment"))), 11);
  v->RadioButton1->click();
  EXPECT_EQ(Waarde(Regel(*v, 0, QStringLiteral("Maximum moment"))), 21);
  const int invoer = LopendeRun().Pass.Toestand.Combinatie;
  v->Combinatie2->click();
  EXPECT_EQ(GekozenCombinatie, 2);
  // The choice is the plots' own: the input keeps its combination.
  EXPECT_EQ(LopendeRun().Pass.Toestand.Combinatie, invoer);
  EXPECT_EQ(Waarde(Regel(*v, 0, QStringLiteral("Maximum moment"))), 22);
  EXPECT_EQ(v->MemoRegels(0).at(2), QStringLiteral("EC7  Design approach 1; combination 2"));
  EXPECT_EQ(v->MemoRegels(0).at(3), QStringLiteral("WITH Eurocode factors"));
  v->RadioButton2->click();
  EXPECT_EQ(GekozenCombinatie, 1);
  EXPECT_TRUE(v->Combinatie1->isChecked());
  // Without factors there is no combination to choose: the results of that
  // pass are stored as combination 1's.
  EXPECT_FALSE(v->Combinatie1->isEnabled());
  EXPECT_FALSE(v->Combinatie2->isEnabled());
  EXPECT_EQ(Waarde(Regel(*v, 0, QStringLiteral("Maximum moment"))), 11);
  // Approach 2: no combination choice.
  EurocodeInstellingen.OntwerpMethode = 2;
  auto w = Openen();
  EXPECT_TRUE(w->RadioGroup1->isHidden());
  // All-zero moments: the axis keeps a range.
  for (int f = 1; f <= 2; ++f)
    for (int c = 1; c <= 2; ++c) O.ResultaatMoment[f][c][1][1][2] = 0;
  w->RedrawAll();
  EXPECT_LT(w->Kolom[0].Plot->ToonXMin(), w->Kolom[0].Plot->ToonXMax());
}

TEST(ForcePlot, RangesRoundOutward) {
  const std::pair<double, double> gevallen[] = {{-12.3, -13}, {45.6, 46}, {0, 0}, {7, 7}, {-7, -7}, {0.001, 1}};
  for (const auto& [waarde, verwacht] : gevallen) EXPECT_EQ(AfrondenNaarBuiten(waarde), verwacht) << waarde;
}

TEST_F(ForcePlotTest, LengthSteps) {
  // The series of the last run.
  Wand.StartLengteWand = 10;
  Wand.DeltaLengteWand = 0.5;
  Wand.AantalLengten = 4;  // 10 .. 12
  test::ResultatenVanInvoer();
  struct Geval {
    bool omhoog;
    double van, naar;
    int nummer;
  } gevallen[] = {{false, 10, 10, 1}, {false, 11, 10.5, 2}, {true, 10, 10.5, 2}, {true, 11.5, 12, 5}, {true, 12, 12, 5}};
  for (const Geval& g : gevallen) {
    const TReeksStap l = StapInReeks(Runresultaat().Wand(), g.van, g.omhoog);
    EXPECT_DOUBLE_EQ(l.Lengte, g.naar) << g.van;
    EXPECT_EQ(l.Nummer, g.nummer) << g.van;
  }
  // In the window both steps change the shown length only: a view leaves
  // the input (and so the project) as it was, and announces nothing.
  AantalBouwfasen = 1;
  Wand.LengteKeuze = 2;
  Wand.LengteWand = 7;
  test::ResultatenVanInvoer();
  int gemeld = 0;
  QObject luisteraar;
  LuisterenNaarInvoer(&luisteraar, [&](TInvoerGroep) { ++gemeld; });
  auto v = Openen();
  EXPECT_FALSE(v->Panel4->isHidden());
  v->SpinButton1Up->click();
  EXPECT_EQ(v->PlotLengte, 10.5);
  EXPECT_EQ(v->PlotLengteNummer, 2);
  v->SpinButton1Down->click();
  EXPECT_EQ(v->PlotLengte, 10);
  EXPECT_EQ(v->PlotLengteNummer, 1);
  EXPECT_EQ(Wand.LengteWand, 7);
  EXPECT_EQ(gemeld, 0);
  EXPECT_EQ(v->Edit1->text().toStdString(), FormaterenGetal(10, 9, 9, 3).substr(FormaterenGetal(10, 9, 9, 3).find_first_not_of(' ')));
}

TEST_F(ForcePlotTest, ZoomCopyAndPrintFlags) {
  ormitra::test::DialogenOpname dialogen;
  BerekenenEenvoudig();
  auto v = Openen();
  v->show();
  v->Kolom[0].Vergroten->click();
  EXPECT_EQ(v->Kolom[0].ZoomLabel->text().toStdString(), "Zoom factor: " + FormaterenGetal(1.15, 9, 9, 3).substr(FormaterenGetal(1.15, 9, 9, 3).find_first_not_of(' ')));
  EXPECT_TRUE(v->Kolom[0].Verkleinen->isEnabled());
  v->Kolom[0].Plot->RechtsKlik();
  EXPECT_EQ(v->ZoomFactor[0], 1);
  EXPECT_FALSE(v->Kolom[0].Verkleinen->isEnabled());
  EXPECT_TRUE(v->Kolom[0].ZoomLabel->text().isEmpty());

  // Each plot shows a crosshair, the hand while a pan is dragged, and the
  // crosshair again when the pan ends.
  for (const auto& c : v->Kolom) EXPECT_EQ(c.Plot->cursor().shape(), Qt::CrossCursor);
  TXYPlot* plot = v->Kolom[1].Plot;
  const QPoint midden = plot->rect().center();
  auto muis = [&](QEvent::Type soort, QPoint waar) {
    QMouseEvent e(soort, QPointF(waar), QPointF(plot->mapToGlobal(waar)), Qt::LeftButton,
                  soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(plot, &e);
  };
  muis(QEvent::MouseButtonPress, midden);
  EXPECT_EQ(plot->cursor().shape(), Qt::ClosedHandCursor);
  muis(QEvent::MouseButtonRelease, midden + QPoint(10, 10));
  EXPECT_EQ(plot->cursor().shape(), Qt::CrossCursor);

  std::unique_ptr<QMimeData> klembord;
  dialogen.klembord = [&](QMimeData* m) { klembord.reset(m); };
  v->Kolom[2].Kopieren->click();
  ASSERT_TRUE(klembord);
  EXPECT_TRUE(klembord->hasFormat("image/svg+xml"));
  EXPECT_TRUE(klembord->hasFormat("image/png"));

  // The print flag goes on every way out: Cancel, and a cancelled dialog.
  const std::size_t meldingen = haak.meldingen.size();
  v->Kolom[1].Printen->click();
  EXPECT_TRUE(v->PrintenVelstoPlotKrachtsVerdeling1);
  EXPECT_EQ(v->PrintType, 2);
  ASSERT_TRUE(v->VelstoSturingPrintPlot1);
  v->VelstoSturingPrintPlot1->BitBtn2->click();
  EXPECT_FALSE(v->PrintenVelstoPlotKrachtsVerdeling1);
  dialogen.printDialoog = [](QPrinter&) { return false; };
  v->Kolom[0].Printen->click();
  v->VelstoSturingPrintPlot1->BitBtn1->click();
  EXPECT_FALSE(v->PrintenVelstoPlotKrachtsVerdeling1);
  EXPECT_EQ(haak.meldingen.size(), meldingen);
}

TEST_F(ForcePlotTest, PrintingAllPhasesGivesOnePagePerPhase) {
  ormitra::test::DialogenOpname dialogen;
  BerekenenEenvoudig();
  const std::string kop = TekstBovenUitvoer;
  auto v = Openen();
  v->show();
  const QString pdf = QString::fromStdString((map_ / "momenten.pdf").string());
  dialogen.printDialoog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  v->Kolom[0].Printen->click();
  ASSERT_TRUE(v->VelstoSturingPrintPlot1);
  auto* keuze = v->VelstoSturingPrintPlot1.data();
  EXPECT_EQ(keuze->LabelEffect1->text(), QStringLiteral("MOMENT distribution"));
  EXPECT_TRUE(keuze->RadioButton2->isEnabled());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(keuze), QStringList{});
  EXPECT_TRUE(testbeeld::Getekend(keuze));
  keuze->RadioButton2->click();
  keuze->BitBtn1->click();
  EXPECT_FALSE(v->PrintenVelstoPlotKrachtsVerdeling1);
  EXPECT_EQ(v->Kolom[0].Tabs->TabIndex(), 0);
  EXPECT_EQ(TekstBovenUitvoer, kop);

  // Kept beside the pictures of the windows, to look at.
  QFile::remove(QCoreApplication::applicationDirPath() + "/plot-momenten.pdf");
  QFile::copy(pdf, QCoreApplication::applicationDirPath() + "/plot-momenten.pdf");
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(info));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(AantalBouwfasen))));
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    QProcess tekst;
    tekst.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"), QString::number(p), pdf,
                 QStringLiteral("-")});
    ASSERT_TRUE(ormitra::test::ProgrammaKlaar(tekst));
    const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("** CONSTRUCTION PHASE no.: %1").arg(p))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Maximum moment"))) << t.toStdString();
  }
}

}  // namespace
}  // namespace ormitra::plots
