// The windows beside the soil and level input, driven offscreen over
// stand-ins of the soil layer window (its tables and phase tabs) and of the
// parameter and level windows (their grids): the spring characteristic
// with its choices and phase tabs, the computed coefficient table, the
// earthquake boxes that follow each other, the project left as it was, and
// the distribution plots with their print jobs read back from PDF.

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSizeGrip>
#include <QPrinter>
#include <QFontMetrics>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QDoubleSpinBox>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/VelstoAfbeeldingKansFuncties.h"
#include "ormitra/plots/VelstoBerekendeLabdas.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/VelstoGrondVeerkarakteristiek.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensterkern/Grondconstanten.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/vensters/Grondtabelbron.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"
#include "tests/ormitra/vensterkern/GrondOpties.h"
#include "tests/ormitra/plots/PdfAfdrukker.h"
#include "tests/ormitra/plots/PdfWoorden.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::plots {
namespace {

namespace fs = std::filesystem;

std::string T(int n) { return ResourceLocalizer::GetString(n); }

// The soil layer window as these windows see it: a table and a tab row per
// side; a tab click shows the layers of that phase.
class NepGrondvenster : public TGrondTabelBron {
 public:
  QWidget venster;
  TStringGrid *links, *rechts;
  TTabSet *tabsLinks, *tabsRechts;
  bool tabs = false, veer = true, labdas = true;
  std::map<int, int> aantal;  // layers per phase (left side)

  NepGrondvenster() {
    links = new TStringGrid(&venster, "StringGrid1");
    rechts = new TStringGrid(&venster, "StringGrid2");
    for (TStringGrid* g : {links, rechts}) {
      g->ColCount(15);
      g->RowCount(2);
      g->FixedRows(2);
    }
    tabsLinks = new TTabSet(&venster, "TabSet2");
    tabsRechts = new TTabSet(&venster, "TabSet1");
    tabsLinks->OnClick = [this] { links->RowCount(aantal[Fase(true)] + 2); };
    RegistrerenGrondTabelBron(&venster, this);
  }
  ~NepGrondvenster() override { RegistrerenGrondTabelBron(nullptr, nullptr); }

  void Fasen(int n) {
    tabs = n > 1;
    for (int f = 1; f <= n; ++f) tabsLinks->Toevoegen(QString::number(f));
    tabsLinks->TabIndex(0);
  }
  void Laag(bool l, int laag, const std::map<int, double>& k) {
    TStringGrid* g = l ? links : rechts;
    if (g->RowCount() < laag + 2) g->RowCount(laag + 2);
    for (auto [c, v] : k) g->VullenGetal(c, laag + 1, v, FormaterenGetal(v, 9, 9, 3));
    if (l) aantal[Fase(true)] = g->RowCount() - 2;
  }

  TStringGrid* Tabel(bool l) const override { return l ? links : rechts; }
  TTabSet* FaseTabs(bool l) const override { return l ? tabsLinks : tabsRechts; }
  bool FaseTabsZichtbaar() const override { return tabs; }
  int Fase(bool l) const override { return tabs ? std::max((l ? tabsLinks : tabsRechts)->TabIndex(), 0) + 1 : 1; }
  int AantalLagen(bool l, int f) const override {
    if (f == Fase(l)) return (l ? links : rechts)->RowCount() - 2;
    auto it = aantal.find(f);
    return l && it != aantal.end() ? it->second : 0;
  }
  bool VeerZijdeLinks() const override { return veer; }
  bool LabdasZijdeLinks() const override { return labdas; }
};

// The text of a PDF file, or of its page Pagina (1-based) only.
QString PdfTekst(const QString& bestand, int Pagina = 0) {
  QStringList args;
  if (Pagina > 0) args << "-f" << QString::number(Pagina) << "-l" << QString::number(Pagina);
  args << bestand << "-";
  return test::ProgrammaUitvoer("pdftotext", args);
}

class SoilDisplayWindows : public test::PlotMapTest {
 protected:
  SoilDisplayWindows() : PlotMapTest("ormitra-grondvensters") {}
  void SetUp() override {
    PlotMapTest::SetUp();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    test::ZettenEenvoudigeGrondOpties();
  }
  void TearDown() override {
    for (TVensterNaam naam : {TVelstoGrondVeerkarakteristiek1::FormNaam, TBerekendeLabdas::FormNaam,
                              TVelstoAfbeeldingKansFuncties1::FormNaam})
      delete Formvariabele(naam).data();
    InitialiserenInvoer();
    PlotMapTest::TearDown();
  }
  static std::unique_ptr<TVelstoGrondVeerkarakteristiek1> Veer() {
    return test::TestVenster<TVelstoGrondVeerkarakteristiek1>(477, 614);
  }
  static std::unique_ptr<TBerekendeLabdas> Labdas() { return test::TestVenster<TBerekendeLabdas>(639, 282); }
  static void Punten(const TXYPlot& p, const std::vector<QPointF>& verwacht) {
    ASSERT_EQ(p.Reeksen.size(), 1u);
    const auto& q = p.Reeksen[0].Punten;
    ASSERT_EQ(q.size(), verwacht.size());
    for (std::size_t i = 0; i < q.size(); ++i) {
      EXPECT_NEAR(q[i].x(), verwacht[i].x(), 1e-3) << "P" << i;
      EXPECT_NEAR(q[i].y(), verwacht[i].y(), 1e-3) << "P" << i;
    }
  }

  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
};

TEST_F(SoilDisplayWindows, SpringWindowDrawsTheChosenLayerFromTheTable) {
  NepGrondvenster grond;
  grond.Laag(true, 1, {{5, 30}, {9, 10000}, {10, 10000}});
  grond.Laag(true, 2, {{5, 30}, {9, 20000}, {10, 40000}});
  grond.Laag(true, 3, {{5, 0}, {9, 20000}, {10, 40000}});
  const std::string voor = ProjectbestandTekst();
  auto v = Veer();
  EXPECT_EQ(v->LabelEffect1->text(), QString::fromStdString(T(1542)));
  Punten(*v->sp_XYPlot1, {{-8.3333, 33.333}, {-1.6667, 33.333}, {25, 300}, {50, 300}});
  EXPECT_EQ(v->sp_XYPlot1->Onder.Min, -9);
  EXPECT_EQ(v->sp_XYPlot1->Onder.Max, 52);
  EXPECT_EQ(v->sp_XYPlot1->Links.Min, 0);
  EXPECT_EQ(v->sp_XYPlot1->Links.Max, 308);
  EXPECT_TRUE(v->TabSet1->isHidden());
  EXPECT_EQ(v->Informatie()[0], "");  // one phase: no phase line

  // The layer list holds the layers there are; "2a" is layer 2, 7 is none.
  ASSERT_EQ(v->ComboBox1->count(), 3);
  v->ComboBox1->setEditText("2a");
  EXPECT_EQ(v->ComboBox1->currentText(), "2");
  EXPECT_EQ(v->LaagNr, 2);
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[1].x(), -0.8333, 1e-3);
  v->ComboBox1->setEditText("7");
  EXPECT_EQ(v->LaagNr, 2);
  // The bottom of the layer, a higher stress level, and 0 that keeps the curve.
  v->RadioButtonOnder->setChecked(true);
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[1].x(), -0.41667, 1e-3);
  v->SpinEdit1->setValue(200);
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[2].y(), 600, 1e-9);
  v->SpinEdit1->setValue(0);
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[2].y(), 600, 1e-9);
  EXPECT_TRUE(haak.meldingen.empty());
  // A layer the checks refuse: its message, and the curve stays.
  v->SpinEdit1->setValue(100);
  v->ComboBox1->setEditText("3");
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, T(1701) + "3" + T(1514));
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[2].y(), 300, 1e-9);
  // Typing in the soil table shows at the next choice; the project never changes.
  grond.links->Cells(5, 4, "20");
  v->CheckBox3->setChecked(true);
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[1].y(), 100 * 0.490290, 1e-3);  // tan^2(35) with 20 degrees
  EXPECT_TRUE(ProjectbestandTekst() == voor);

  // Zoom: each step 1.15, never beyond the cap, back to 1 on a resize.
  for (int i = 0; i < 40; ++i) v->SpeedButton1->click();
  EXPECT_LE(v->Zoomfactor, MaxZoomfactor);
  EXPECT_TRUE(v->SpeedButton2->isEnabled());
  v->show();
  v->resize(500, 640);
  QApplication::processEvents();
  EXPECT_EQ(v->Zoomfactor, 1);
  EXPECT_FALSE(v->SpeedButton2->isEnabled());
}

// The stress level is typed as any number: "2,5" is 2.5 whatever the chosen
// separator, never 25; a text that is no number, or a number beyond a
// double, is refused on Enter with a beep and a message naming the field,
// and the curve stays drawn for the level it had.
TEST_F(SoilDisplayWindows, StressLevelIsReadAsTypedOrRefused) {
  NepGrondvenster grond;
  grond.Laag(true, 1, {{5, 30}, {9, 10000}, {10, 10000}});
  auto v = Veer();
  // This layer's passive plateau is 3 x the stress level (300 at 100).
  ASSERT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[2].y(), 300, 1e-9);
  auto typen = [&](const char* t) {
    v->SpinEdit1->selectAll();
    QTest::keyClick(v->SpinEdit1, Qt::Key_Delete);
    QTest::keyClicks(v->SpinEdit1, QString::fromLatin1(t));
    QTest::keyClick(v->SpinEdit1, Qt::Key_Return);
  };
  typen("2,5");
  EXPECT_EQ(v->VerticaleSpanning, 2.5);
  EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[2].y(), 7.5, 1e-9);
  EXPECT_TRUE(haak.meldingen.empty());
  for (const char* t : {"1e400", "abc", "2,5,1", ""}) {
    SCOPED_TRACE(t);
    haak.meldingen.clear();
    const std::size_t piepen = haak.piepen.size();
    typen(t);
    EXPECT_EQ(v->VerticaleSpanning, 2.5);
    EXPECT_NEAR(v->sp_XYPlot1->Reeksen[0].Punten[2].y(), 7.5, 1e-9);
    EXPECT_EQ(v->SpinEdit1->value(), 2.5);
    EXPECT_EQ(v->SpinEdit1->text(), QStringLiteral("2.5"));
    EXPECT_GT(haak.piepen.size(), piepen);
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Fout);
    EXPECT_NE(haak.meldingen[0].tekst.find(v->SpinEdit1->accessibleName().toStdString()), std::string::npos)
        << haak.meldingen[0].tekst;
  }
  // The arrows step by 10 from the typed level.
  haak.meldingen.clear();
  v->SpinEdit1->stepUp();
  EXPECT_EQ(v->VerticaleSpanning, 12.5);
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(SoilDisplayWindows, SpringPhaseTabsFollowTheSoilTableAndRefillTheLayers) {
  ormitra::test::DialogenOpname dialogen;
  AantalBouwfasen = 3;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  NepGrondvenster grond;
  grond.Fasen(3);
  grond.aantal = {{1, 3}, {2, 1}, {3, 2}};
  grond.links->RowCount(5);
  for (int l = 1; l <= 3; ++l) grond.Laag(true, l, {{5, 30}, {9, 10000}, {10, 10000}});
  grond.tabsLinks->TabIndex(2);  // the soil table shows phase 3
  auto v = Veer();
  EXPECT_EQ(v->BouwfaseNr, 3);
  EXPECT_EQ(v->TabSet1->TabIndex(), 2);
  EXPECT_EQ(v->ComboBox1->count(), 2);
  v->ComboBox1->setEditText("2");
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(grond.tabsLinks->TabIndex(), 1);  // the soil table follows
  EXPECT_EQ(v->ComboBox1->count(), 1);
  EXPECT_EQ(v->LaagNr, 1);
  EXPECT_EQ(v->Informatie()[0], QString::fromStdString(T(641)) + "2");
  // The geometry plot's tabs bring it along too.
  VolgenFaseTab(0);
  EXPECT_EQ(v->BouwfaseNr, 1);
  EXPECT_EQ(v->ComboBox1->count(), 3);

  // Print puts this plot on paper (not the input geometry): every phase a
  // page of its own, with its information box; phase 1 shown afterwards.
  v->show();
  QApplication::processEvents();
  const QString pdf = QString::fromStdString((map_ / "veer.pdf").string());
  dialogen.printDialoog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  AardbevingsBelasting.Aanwezig = true;  // phase 3 is the earthquake phase
  v->SpeedButton3->click();
  ASSERT_TRUE(v->VelstoKeuzePrinten1);
  v->VelstoKeuzePrinten1->RadioButton2->setChecked(true);
  v->VelstoKeuzePrinten1->BitBtn1->click();
  dialogen.printDialoog = nullptr;
  EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "3");
  // Each page carries the heading of the printed result plots: the title
  // and "** CONSTRUCTION PHASE no.: f" of its own phase only, the last one
  // naming the earthquake; and its information box.
  const QString kop = QString::fromStdString(T(1246)).trimmed() + " ";
  for (int f = 1; f <= 3; ++f) {
    const QString tekst = PdfTekst(pdf, f);
    EXPECT_TRUE(tekst.contains(QString::fromStdString(T(1542)))) << f;
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(tekst.contains(kop + QString::number(g)), f == g) << f << g;
    EXPECT_EQ(tekst.contains(kop + QString::number(f) + " (" + QString::fromStdString(T(1883)) + ")"), f == 3) << f;
    EXPECT_TRUE(tekst.contains(QString::fromStdString(T(641)).trimmed() + " " + QString::number(f))) << f;
  }
  EXPECT_EQ(v->BouwfaseNr, 1);
}

TEST_F(SoilDisplayWindows, CoefficientTableStopsAtTheFirstBadLayer) {
  NepGrondvenster grond;
  grond.Laag(true, 1, {{5, 30}});
  grond.Laag(true, 2, {{5, 30}, {8, 10}});
  grond.Laag(true, 3, {{5, 0}});
  grond.Laag(true, 4, {{5, 30}});
  const std::string voor = ProjectbestandTekst();
  auto v = Labdas();
  const TStringGrid& g = *v->StringGrid1;
  ASSERT_EQ(g.RowCount(), 6);
  const auto F = [](double x) { return FormaterenGetal(x, 9, 9, 3); };
  EXPECT_EQ(g.Cells(0, 2), "     1");
  EXPECT_EQ(g.Cells(1, 2), F(1.0 / 3));
  EXPECT_EQ(g.Cells(2, 2), F(0.5));
  EXPECT_EQ(g.Cells(3, 2), F(3));
  EXPECT_EQ(g.Cells(4, 2), F(0));
  EXPECT_EQ(g.Cells(2, 3), F(0.475));
  EXPECT_EQ(g.Cells(4, 3), F(11.547005));
  EXPECT_EQ(g.Cells(5, 3), F(34.641016));
  EXPECT_TRUE(v->Foutief);
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, T(1701) + "3" + T(1514));
  EXPECT_EQ(g.Cells(0, 4), "     3");
  EXPECT_EQ(g.Cells(1, 4), "");
  EXPECT_EQ(g.Cells(1, 5), "");
  EXPECT_EQ(v->Label1->text(), QString::fromStdString(T(527)));
  EXPECT_EQ(v->Label2->text(), QString::fromStdString(T(1512)));
  EXPECT_TRUE(v->CheckBox1->isHidden());
  EXPECT_TRUE(ProjectbestandTekst() == voor);
}

// "Coh. constant active" and "Coh. constant passive" cut to the same
// "Coh. constant ..." could not be told apart.
TEST_F(SoilDisplayWindows, CoefficientHeadingsFitTheirColumnsInBothLanguages) {
  NepGrondvenster grond;
  grond.Laag(true, 1, {{5, 30}});
  for (int taal : {1, 2}) {
    TaalNummer = taal;
    TaalKeuze();
    auto v = Labdas();
    const TStringGrid& g = *v->StringGrid1;
    const QFontMetrics maat(g.font());
    int breed = 0;
    for (int c = 0; c < g.ColCount(); ++c) {
      const QString kop = QString::fromStdString(g.Cells(c, 0));
      EXPECT_GE(g.columnWidth(c), maat.horizontalAdvance(kop) + 8) << taal << " " << kop.toStdString();
      breed += g.columnWidth(c);
    }
    // All columns in sight without scrolling the table sideways.
    EXPECT_GE(g.minimumWidth(), breed);
    EXPECT_GE(v->minimumSizeHint().width(), breed);
  }
}

TEST_F(SoilDisplayWindows, EqualWallFrictionTakesTheActiveOneOnBothSides) {
  Rekenopties.WandwrijvingActiefGelijkPassief = true;
  NepGrondvenster grond;
  grond.labdas = false;
  grond.Laag(false, 1, {{5, 30}, {6, 20}, {7, 0}});
  auto v = Labdas();
  EXPECT_EQ(v->Label1->text(), QString::fromStdString(T(528)));
  EXPECT_EQ(v->StringGrid1->Cells(3, 2), FormaterenGetal(5.737160, 9, 9, 3));
}

TEST_F(SoilDisplayWindows, EarthquakeBoxesFollowEachOtherAndTheProjectStaysAsItWas) {
  bool fout = false;
  VoorbeeldAardbeving(fout);
  ASSERT_FALSE(fout);
  ASSERT_TRUE(AardbevingsBelasting.Aanwezig);
  const std::string voor = ProjectbestandTekst();
  // The soil table shows the stored soil of the first phase, left side.
  NepGrondvenster grond;
  grond.tabs = !(Rekenopties.GrondConstantAlleBouwfasen || AantalBouwfasen == 1);
  if (grond.tabs) grond.Fasen(AantalBouwfasen);
  const auto& gl = Grondlagen;
  const int n = gl.AantalLagenLinks[1] + 1;
  for (int l = 1; l <= n; ++l)
    grond.Laag(true, l,
               {{2, gl.LaagDiepteLinks[1][l - 1]},
                {5, gl.PhiLinks[1][l - 1]},
                {6, gl.DeltaActiefLinks[1][l - 1]},
                {7, std::fabs(gl.DeltaPassiefLinks[1][l - 1])},
                {8, gl.CohesieLinks[1][l - 1]},
                {9, gl.VeerstijfheidBovenLinks[1][l - 1]},
                {10, gl.VeerstijfheidOnderLinks[1][l - 1]}});
  auto veer = Veer();
  auto labdas = Labdas();
  EXPECT_TRUE(veer->CheckBox2->isVisibleTo(veer.get()));
  EXPECT_TRUE(labdas->CheckBox1->isVisibleTo(labdas.get()));
  const std::string statisch = labdas->StringGrid1->Cells(1, 2);
  const QPointF p1 = veer->sp_XYPlot1->Reeksen[0].Punten[1];

  veer->CheckBox2->setChecked(true);
  EXPECT_TRUE(labdas->CheckBox1->isChecked());
  EXPECT_TRUE(labdas->Label4->isVisibleTo(labdas.get()));
  EXPECT_EQ(labdas->Label2->text(), QString::fromStdString(T(1886)));
  EXPECT_NE(labdas->StringGrid1->Cells(1, 2), statisch);  // the seismic active coefficient is larger
  EXPECT_EQ(labdas->StringGrid1->Cells(4, 2), FormaterenGetal(0, 9, 9, 3));
  EXPECT_NE(veer->sp_XYPlot1->Reeksen[0].Punten[1], p1);
  EXPECT_TRUE(ProjectbestandTekst() == voor);

  labdas->CheckBox1->setChecked(false);
  EXPECT_FALSE(veer->CheckBox2->isChecked());
  EXPECT_EQ(labdas->StringGrid1->Cells(1, 2), statisch);
  EXPECT_NEAR(veer->sp_XYPlot1->Reeksen[0].Punten[1].x(), p1.x(), 1e-12);
  // A window opened later takes the state of the open one.
  labdas->CheckBox1->setChecked(true);
  veer.reset();
  auto veer2 = Veer();
  EXPECT_TRUE(veer2->CheckBox2->isChecked());
  EXPECT_TRUE(haak.meldingen.empty());
  EXPECT_TRUE(ProjectbestandTekst() == voor);
}

// The parameter and level windows as the plots read them.
// The coefficients the soil windows show are the input's with
// characteristic factors and the typed unit weight of water, whatever a
// check or a run left in the run's record: the neutral coefficient under a
// sloping surface takes the water pressure of the layer's middle, which
// under design approach 2 a run factors by 1.35.
TEST_F(SoilDisplayWindows, NeutralCoefficientUnderASlopeIsTheSameBeforeAndAfterACheckAndARun) {
  const std::string project = "ExampleSimple.ormjob";
  VoorbeeldEenvoudig();
  bool fout = true;
  InlezenProjectBestand(project, fout);
  ASSERT_FALSE(fout);
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 2;
  Rekenopties.HellendeWandMaaiveld = true;
  for (int p = 1; p <= AantalFasen(); ++p) Peilen.MaaiveldHellingRechts[p] = 10;
  Peilen.VolumegewichtWater = 10;
  WegschrijvenProjectBestand(project, fout);
  ASSERT_FALSE(fout);
  const auto K0 = [] {
    const TLaagHoeken H{Grondlagen.PhiRechts[1][0], Grondlagen.DeltaActiefRechts[1][0],
                        std::fabs(Grondlagen.DeltaPassiefRechts[1][0]), Grondlagen.CohesieRechts[1][0]};
    TLaagConstanten c;
    std::string m;
    EXPECT_TRUE(BerekenenConstanten(false, 1, 1, H, false, c, m)) << m;
    return c.K0;
  };
  const double voor = K0();
  EXPECT_NEAR(voor, 1.204125, 1e-6);
  bool gevonden = false;
  ControlerenInvoer(InvoerRecords, gevonden);
  EXPECT_EQ(K0(), voor);
  ASSERT_NO_FATAL_FAILURE(test::BerekenenVoorbeeld([] {}, project));
  EXPECT_EQ(LopendeRun().Invoer.Peilen.VolumegewichtWater, 10);
  EXPECT_EQ(K0(), voor);
}

struct NepKansVensters {
  QWidget parameters, peilen;
  TStringGrid *p, *w;
  NepKansVensters(int fasen) {
    parameters.setObjectName(Vensternaam::VelstoKansVerdelingsFuncties1.c_str());
    peilen.setObjectName(Vensternaam::VelstoMaaiveld1.c_str());
    p = new TStringGrid(&parameters, "StringGrid1");
    w = new TStringGrid(&peilen, "StringGrid2");
    p->ColCount(4);
    w->ColCount(3);
    p->RowCount(fasen + 2);
    w->RowCount(fasen + 2);
    auto* l1 = new QLabel("Standard normal distribution", &parameters);
    l1->setObjectName("Label1");
    auto* l2 = new QLabel("f(x) = ...", &parameters);
    l2->setObjectName("Label2");
    Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1) = &parameters;
    Formvariabele(Vensternaam::VelstoMaaiveld1) = &peilen;
  }
  void Fase(int f, double peil, double p1, double p2 = 0, double p3 = 0) {
    w->Cells(1, f + 1, FormaterenGetal(peil, 9, 9, 3));
    p->Cells(1, f + 1, FormaterenGetal(p1, 9, 9, 3));
    p->Cells(2, f + 1, FormaterenGetal(p2, 9, 9, 3));
    p->Cells(3, f + 1, FormaterenGetal(p3, 9, 9, 3));
  }
};

TEST_F(SoilDisplayWindows, DistributionPlotsOfEachPhaseAndTheirPrintJobs) {
  AantalBouwfasen = 3;
  LinkerZijdeKansverdeling = true;
  Peilen.CodeVerdelingGrondwaterLinks = 1;
  NepKansVensters vensters(3);
  vensters.Fase(1, -2, 0.5);
  vensters.Fase(2, -1, 0);  // no standard deviation: nothing to plot
  vensters.Fase(3, -3, 0.25);
  auto v = test::TestVenster<TVelstoAfbeeldingKansFuncties1>(837, 425);
  const TXYPlot& dichtheid = *v->Panelen[0].Plot;
  const TXYPlot& cumulatief = *v->Panelen[1].Plot;
  ASSERT_EQ(dichtheid.Reeksen[0].Punten.size(), 100u);
  EXPECT_NEAR(dichtheid.Reeksen[0].Punten.front().x(), -3.8, 1e-9);
  EXPECT_EQ(dichtheid.Onder.Min, -4);
  EXPECT_EQ(dichtheid.Onder.Max, 0);
  EXPECT_EQ(dichtheid.Links.Max, 0.8);
  EXPECT_EQ(cumulatief.Links.Max, 1);
  EXPECT_EQ(dichtheid.Reeksen[1].Punten.front(), QPointF(-2, 0));
  EXPECT_EQ(v->Legenda(0), (QStringList{QString::fromStdString(T(1261)), QString::fromStdString(T(549)) + "1"}));
  EXPECT_EQ(v->Label4->text(), "Standard normal distribution");
  EXPECT_TRUE(v->Label6->isVisibleTo(v.get()));

  v->TabSet1->TabIndex(1);
  EXPECT_TRUE(v->NietTePlotten);
  EXPECT_TRUE(dichtheid.Reeksen[0].Punten.empty());
  EXPECT_EQ(dichtheid.Reeksen[0].Legenda, QString::fromStdString(T(1259)));
  EXPECT_EQ(dichtheid.Onder.Min, -4);  // the axes keep what they showed
  // A typed value counts at the next drawing.
  vensters.p->Cells(1, 3, "0.5");
  v->TabSet1->TabIndex(2);
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(dichtheid.Reeksen[0].Punten.size(), 100u);
  EXPECT_EQ(dichtheid.Onder.Min, -3);

  // Printing: the open phase is one job; all phases one job each, then phase 1.
  // At a printer's resolution.
  test::PdfTaken pdf;
  pdf.resolutie = 1200;
  v->Panelen[0].Printen->click();
  ASSERT_TRUE(v->VelstoSturingPlotKansverdelingen1);
  EXPECT_EQ(v->VelstoSturingPlotKansverdelingen1->LabelEffect1->text(), QString::fromStdString(T(1257)));
  v->VelstoSturingPlotKansverdelingen1->BitBtn1Click();
  ASSERT_EQ(pdf.taken.size(), 1u);
  v->Panelen[1].Printen->click();
  EXPECT_EQ(v->VelstoSturingPlotKansverdelingen1->LabelEffect1->text(), QString::fromStdString(T(1258)));
  v->VelstoSturingPlotKansverdelingen1->RadioButton2->setChecked(true);
  v->VelstoSturingPlotKansverdelingen1->BitBtn1Click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(pdf.taken.size(), 4u);
  EXPECT_EQ(v->TabSet1->TabIndex(), 0);
  for (std::size_t i = 0; i < pdf.taken.size(); ++i)
    EXPECT_EQ(test::PdfInfo(pdf.taken[i].bestand, "Pages"), "1") << i;
  EXPECT_TRUE(PdfTekst(pdf.taken[0].bestand).contains("f (x)"));
  {
    // The printed legend stays the size of the plot's other words and
    // clear of them (its font was set in points, so the page's
    // resolution times the plot's enlargement blew it up over the plot).
    const auto woorden = test::PdfWoorden(pdf.taken[0].bestand);
    test::VerwachtLos(woorden);
    double hoogste = 0, as = 0;
    for (const test::TPdfWoord& w : woorden) {
      hoogste = std::max(hoogste, w.vak.height());
      if (w.tekst == "X") as = w.vak.height();
    }
    ASSERT_GT(as, 0);
    EXPECT_LT(hoogste, 2 * as);
  }
  for (int f = 1; f <= 3; ++f) {
    const QString tekst = PdfTekst(pdf.taken[std::size_t(f)].bestand);
    EXPECT_TRUE(tekst.contains("F (x)")) << f;
    EXPECT_TRUE(tekst.contains(QString::fromStdString(T(549)).trimmed() + " " + QString::number(f))) << tekst.toStdString();
  }
  // A cancelled print dialog prints nothing and leaves the choice open.
  pdf.annuleren = true;
  v->Panelen[0].Printen->click();
  v->VelstoSturingPlotKansverdelingen1->BitBtn1Click();
  EXPECT_EQ(pdf.taken.size(), 4u);
  EXPECT_TRUE(v->VelstoSturingPlotKansverdelingen1);

  for (int i = 0; i < 40; ++i) v->Panelen[1].Vergroten->click();
  EXPECT_LE(v->Panelen[1].Zoomfactor, MaxZoomfactor);
  EXPECT_EQ(v->Panelen[0].Zoomfactor, 1);
  // A left click on the plot takes the panel back to its whole view, as
  // the right button does: factor 1, no zoom text, nothing left to reduce.
  EXPECT_FALSE(v->Panelen[1].ZoomLabel->text().trimmed().isEmpty());
  QMouseEvent druk(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(v->Panelen[1].Plot, &druk);
  EXPECT_EQ(v->Panelen[1].Zoomfactor, 1);
  EXPECT_TRUE(v->Panelen[1].ZoomLabel->text().trimmed().isEmpty());
  EXPECT_FALSE(v->Panelen[1].Verkleinen->isEnabled());
  Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1) = nullptr;
  Formvariabele(Vensternaam::VelstoMaaiveld1) = nullptr;
}

TEST_F(SoilDisplayWindows, UniformPlotUsesItsValidPointsOnlyAndOnePhaseCannotPrintAll) {
  LinkerZijdeKansverdeling = false;
  Peilen.CodeVerdelingGrondwaterRechts = 8;
  Peilen.GrondwaterstandRechtsA[1] = 1;
  Peilen.GrondwaterstandRechtsB[1] = 2;
  // Without the parameter and level windows the stored values are drawn.
  TVelstoAfbeeldingKansFuncties1 v;
  v.setAttribute(Qt::WA_DeleteOnClose, false);
  const TXYPlot& plot = *v.Panelen[0].Plot;
  ASSERT_EQ(plot.Reeksen[0].Punten.size(), 100u);
  EXPECT_EQ(plot.Onder.Min, 1);
  EXPECT_EQ(plot.Onder.Max, 2);
  EXPECT_EQ(v.Panelen[1].Plot->Reeksen[0].Punten.front(), QPointF(1, 0));
  EXPECT_TRUE(v.Label6->isHidden());
  EXPECT_EQ(v.Label3->text(), QString::fromStdString(T(1269)));
  v.Printen(1);
  EXPECT_FALSE(v.VelstoSturingPlotKansverdelingen1->RadioButton2->isEnabled());
}

TEST_F(SoilDisplayWindows, AccessibleAndRendered) {
  AantalBouwfasen = 2;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  AardbevingsBelasting.Aanwezig = true;
  Grondlagen.OCRAanwezigLinks = true;
  Grondlagen.OCRLinks[1][0] = 2;
  Grondlagen.MachtXLinks[1][0] = 0.5;
  NepGrondvenster grond;
  grond.Fasen(2);
  grond.Laag(true, 1, {{5, 32.5}, {6, 20}, {7, 15}, {8, 2}, {9, 12000}, {10, 15000}});
  grond.Laag(true, 2, {{5, 27.5}, {6, 15}, {7, 10}, {9, 8000}, {10, 9000}});
  auto veer = Veer();
  auto labdas = Labdas();
  LinkerZijdeKansverdeling = true;
  Peilen.CodeVerdelingGrondwaterLinks = 1;
  Peilen.GrondwaterstandLinksSigma[1] = 0.5;
  Peilen.Grondwaterstand[1][1] = -2;
  TVelstoAfbeeldingKansFuncties1 kans;
  kans.setAttribute(Qt::WA_DeleteOnClose, false);
  kans.resize(837, 425);
  kans.Printen(1);
  veer->SpeedButton3Click();
  const struct {
    QWidget* w;
    const char* bestand;
  } vensters[] = {{veer.get(), "venster-veerkarakteristiek.png"},
                  {labdas.get(), "venster-berekendelabdas.png"},
                  {&kans, "venster-kansfuncties.png"},
                  {kans.VelstoSturingPlotKansverdelingen1, "venster-printkansfuncties.png"}};
  for (const auto& v : vensters) {
    v.w->show();
    QApplication::processEvents();
    EXPECT_EQ(platform::qt::NamelozeBedieningen(v.w), QStringList{}) << v.bestand;
    EXPECT_TRUE(testbeeld::Getekend(v.w));
  }
  EXPECT_TRUE(veer->Label2->isVisibleTo(veer.get()));  // OCR 2 of layer 1
  EXPECT_TRUE(labdas->Label3->isVisibleTo(labdas.get()));
  ASSERT_TRUE(veer->VelstoKeuzePrinten1);
  EXPECT_EQ(veer->VelstoKeuzePrinten1->LabelEffect1->text(), veer->LabelEffect1->text());
  // The spring window's grip sits in its lower right corner and says what
  // it is for.
  const QRect grip(veer->Image5->mapTo(veer.get(), QPoint(0, 0)), veer->Image5->size());
  EXPECT_TRUE(veer->Image5->isVisibleTo(veer.get()));
  EXPECT_LE(veer->width() - grip.right(), 16);
  EXPECT_LE(veer->height() - grip.bottom(), 16);
  EXPECT_EQ(veer->Image5->toolTip(), "Resizing by dragging window");
}

}  // namespace
}  // namespace ormitra::plots
