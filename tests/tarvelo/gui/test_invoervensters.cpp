// Tarvelo's plan view and its input windows, driven offscreen: the plan's
// scales against their closed form, the rake squares and displaced heads by
// the colour of the pixels drawn, the printed plan read back with pdftotext
// and pdfinfo, the windows' messages, and files saved after opening a window
// compared byte for byte with the file saved before.

#include <gtest/gtest.h>

#include <QTextBrowser>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStyleOptionViewItem>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QGroupBox>
#include <QTabBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

#include "tests/ormitra/Schermbeeld.h"
#include "../../ormitra/QtTestApplicatie.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Raster.h"
#include "tarvelo/core/Bereiken.h"
#include "tarvelo/core/Palen3D.h"
#include "tests/tarvelo/gui/TekstOpname.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/Belastingen.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tarvelo/gui/Tekenen3D.h"
#include "tests/ormitra/ProgrammaLijst.h"
#include "tests/tarvelo/core/Palenplan.h"
#include "tests/tarvelo/gui/VensterTest.h"
#include "tests/ormitra/Wachten.h"

namespace tarvelo {
namespace {

class InputWindows : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    venster = std::make_unique<TSDIAppForm>();
    InitialiserenProbleem();
    EersteTekeningOverslaan = false;
    PlotModus = {true, false, false};
    PlotCombinatie = false;
    GekozenBelastingGeval = 1;
    VervormingenBasis.clear();
    VervormingenCombinatie.clear();
    haak.meldingen.clear();
  }
  void TearDown() override {
    venster.reset();
    VensterTest::TearDown();
  }
  std::string Pad(const std::string& naam) const { return map_.path().toStdString() + "/" + naam; }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> s;
    for (const auto& m : haak.meldingen) s.push_back(m.tekst);
    return s;
  }
  static void Palen(std::initializer_list<std::pair<double, double>> koppen) {
    AantalPalen = static_cast<std::uint16_t>(koppen.size());
    int k = 1;
    for (auto [x, y] : koppen) {
      PaalKoppen[k] = VectorType{0, x, y};
      PaalHelling[k] = VerticaleHelling;
      PaalRichtingHoek[k] = 0;
      ++k;
    }
  }
  static QImage Tekenen(int W = 800, int H = 600) {
    QImage beeld(W, H, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    bool mislukt = false;
    TekenPalenplan2D(p, W, H, false, PlotModus.PlotGeometrie, GekozenBelastingGeval, mislukt, 1.0);
    return beeld;
  }
  static void Typen(QTableWidget* g, int r, int c, const QString& t) { g->item(r, c)->setText(t); }
  std::string Bestand(const std::string& naam) {
    WegschrijvenInvoerBestand(Pad(naam));
    QFile f(QString::fromStdString(Pad(naam)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
  }

  std::unique_ptr<TSDIAppForm> venster;
};

// ---- plan view ------------------------------------------------------------------

TEST_F(InputWindows, PlanScalesFollowTheExtentsOfThePiles) {
  Palen({{0, 0}, {10, 5}});
  const TSchaal2D s = BepalenSchaal2D(800, 600, true, 1);
  ASSERT_FALSE(s.Mislukt);
  // m = Round(800/32) = 25; sx = 775 * 0.875 / 10, sy = 575 * 0.775 / 5.
  EXPECT_EQ(s.m, 25);
  EXPECT_DOUBLE_EQ(s.sx, 67.8125);
  EXPECT_DOUBLE_EQ(s.sy, 89.125);
  EXPECT_DOUBLE_EQ(s.dX, 1.0);
  EXPECT_DOUBLE_EQ(s.dY, 0.5);
  // x0 = Round(60) = 60, y0 = Round(99) = 99: pile 2 at 60 + 25 + Round(678.125).
  EXPECT_EQ(s.Px(10), 60 + 25 + 678);
  EXPECT_EQ(s.Py(5), 99 + 25 + Rond(445.625));
  // A plan without extent in one direction cannot be drawn.
  Palen({{0, 2}, {3, 2}, {7, 2}});
  EXPECT_TRUE(BepalenSchaal2D(800, 600, true, 1).Mislukt);
  Palen({{4, 4}});
  EXPECT_TRUE(BepalenSchaal2D(800, 600, true, 1).Mislukt);
  AantalPalen = 0;
  EXPECT_TRUE(BepalenSchaal2D(800, 600, true, 1).Mislukt);
}


TEST_F(InputWindows, PlanLeavesOutPileNumbersThatWouldOverlap) {
  // The pile numbers the plan writes on an 800 x 600 view, in pile order.
  const auto nummers = [] {
    OpnameVlak vlak(800, 600);
    {
      QPainter p(&vlak);
      bool mislukt = false;
      TekenPalenplan2D(p, 800, 600, false, true, 1, mislukt, 1.0);
    }
    std::vector<TekstOpname::Geschreven> r;
    for (const auto& t : vlak.motor.teksten) {
      bool getal = false;
      t.tekst.toInt(&getal);
      if (getal) r.push_back(t);
    }
    return r;
  };
  // Four piles metres apart: every number, as ever.
  Palen({{0, 0}, {10, 0}, {0, 5}, {10, 5}});
  const auto ruim = nummers();
  ASSERT_EQ(ruim.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ruim[k].tekst, QString::number(k + 1));
  // 2,000 piles on a 40 x 50 grid at 0.25 m: the numbers would run into
  // each other; those written stand apart, and the first pile keeps its own.
  AantalPalen = 2000;
  for (int k = 1; k <= 2000; ++k) {
    PaalKoppen[k] = VectorType{0, 0.25 * ((k - 1) % 40), 0.25 * ((k - 1) / 40)};
    PaalHelling[k] = VerticaleHelling;
  }
  const auto dicht = nummers();
  // The plan is drawn.
  EXPECT_TRUE(testbeeld::Getekend(Tekenen()));
  ASSERT_FALSE(dicht.empty());
  EXPECT_LT(dicht.size(), 2000u);
  EXPECT_EQ(dicht[0].tekst, "1");
  for (std::size_t i = 0; i < dicht.size(); ++i)
    for (std::size_t j = i + 1; j < dicht.size(); ++j)
      ASSERT_FALSE(dicht[i].vlak.intersects(dicht[j].vlak)) << dicht[i].tekst.toStdString() << " meets "
                                                            << dicht[j].tekst.toStdString();
}

// The example's plan at the window's first size on a 1280 x 800 screen
// (picture 796 x 520) and at 800 x 600: every scale number inside the
// picture and clear of the others (the right end's "4.800" ran past the
// edge as "4.80").
TEST_F(InputWindows, PlanScaleNumbersStayInsideThePicture) {
  InitialiserenVoorbeeld();
  for (const QSize maat : {QSize(796, 520), QSize(800, 600)}) {
    SCOPED_TRACE(maat.width());
    OpnameVlak vlak(maat.width(), maat.height());
    {
      QPainter p(&vlak);
      bool mislukt = false;
      TekenPalenplan2D(p, maat.width(), maat.height(), false, true, 1, mislukt, 1.0);
      ASSERT_FALSE(mislukt);
    }
    std::vector<TekstOpname::Geschreven> getallen;
    for (const auto& t : vlak.motor.teksten) {
      bool getal = false;
      t.tekst.toDouble(&getal);
      if (getal && t.tekst.contains('.')) getallen.push_back(t);
    }
    EXPECT_GE(getallen.size(), 22u);
    for (std::size_t i = 0; i < getallen.size(); ++i) {
      EXPECT_TRUE(QRect(QPoint(0, 0), maat).contains(getallen[i].vlak)) << getallen[i].tekst.toStdString();
      for (std::size_t j = i + 1; j < getallen.size(); ++j)
        EXPECT_FALSE(getallen[i].vlak.intersects(getallen[j].vlak))
            << getallen[i].tekst.toStdString() << " meets " << getallen[j].tekst.toStdString();
    }
  }
}

TEST_F(InputWindows, RakeDirectionFillsTheSquaresThePileLeansTowards) {
  struct Geval {
    double n, hoek;
    std::array<bool, 4> groen;  // upper right, lower right, lower left, upper left
  };
  const Geval gevallen[] = {{3, 90, {false, true, true, false}}, {3, 45, {false, true, false, false}}, {3, 400, {false, false, false, false}}, {VerticaleHelling, 90, {false, false, false, false}}, {0, 90, {false, false, false, false}}, {-3, 90, {false, false, false, false}}, {1.05e-35, 90, {false, true, true, false}}, {3, 0, {true, true, false, false}}, {3, -90, {true, false, false, true}}, {3, 200, {false, false, false, true}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "n " << g.n << ", angle " << g.hoek);
    Palen({{0, 0}, {10, 5}});
    PaalHelling[1] = g.n;
    PaalRichtingHoek[1] = g.hoek;
    const QImage beeld = Tekenen();
    const TSchaal2D s = BepalenSchaal2D(800, 600, true, 1);
    const int px = s.Px(0), py = s.Py(0);
    // Squares of side Round(1400/250) = 6; their centres 3 px off the head.
    const QPoint midden[4] = {{px + 3, py - 3}, {px + 3, py + 3}, {px - 3, py + 3}, {px - 3, py - 3}};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(beeld.pixelColor(midden[i]) == QColor(0, 255, 0), g.groen[i]) << i;
    if (g.n > 1) {
      EXPECT_EQ(HellingVlakken(g.hoek), g.groen);
    }
  }
}

TEST_F(InputWindows, DisplacedHeadsLieMagnifiedBesideTheHeads) {
  Palen({{0, 0}, {10, 5}});
  AantalCombinaties = 2;
  VervormingenCombinatie.assign(3, Componenten{});
  VervormingenCombinatie[2][2] = 0.001;  // cap translation along X
  CombinatieGeldig.assign(3, true);
  VergrotingsFactor = 50;
  PlotModus = {false, false, true};
  PlotCombinatie = true;
  GekozenBelastingGeval = 2;
  const TSchaal2D s = BepalenSchaal2D(800, 600, false, 2);
  // 0.001 m magnified 50 times: 0.05 m to the right of each head.
  EXPECT_DOUBLE_EQ(s.Xmax, 10.05);
  const QImage beeld = Tekenen();
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 5.0}}) {
    EXPECT_EQ(beeld.pixelColor(s.Px(x + 0.05), s.Py(y)), QColor(10, 10, 255)) << x;
    EXPECT_NE(beeld.pixelColor(s.Px(x + 0.05) + 7, s.Py(y)), QColor(10, 10, 255)) << x;
  }
}

TEST_F(InputWindows, FirstPaintAfterStartIsEmpty) {
  Palen({{0, 0}, {10, 5}});
  EersteTekeningOverslaan = true;
  Form8->resize(800, 600);
  Form8->FormPaint();
  const QImage leeg = Form8->Image1->Beeld;
  EXPECT_TRUE(std::all_of(reinterpret_cast<const QRgb*>(leeg.constBits()),
                          reinterpret_cast<const QRgb*>(leeg.constBits()) + leeg.width() * leeg.height(),
                          [](QRgb c) { return c == qRgb(255, 255, 255); }));
  EXPECT_FALSE(EersteTekeningOverslaan);
  Form8->FormPaint();
  EXPECT_EQ(Form8->Image1->Beeld.pixelColor(0, 0), QColor(Qt::black));  // the frame
}

TEST_F(InputWindows, ZoomStepsAndTheLabel) {
  Palen({{0, 0}, {10, 5}});
  Form8->Tonen();
  EXPECT_EQ(ZoomFactor, 1.0);
  Form8->ZoomIn();
  EXPECT_DOUBLE_EQ(ZoomFactor, 1.25);
  EXPECT_EQ(Form8->LabelZoom->text(), QStringLiteral("Zoomfactor=  1.250"));
  EXPECT_TRUE(Form8->ZoomUitKnop->isEnabled());
  EXPECT_TRUE(Form8->ZoemenWindow);
  // A picture beyond memory keeps the factor of the step before.
  Form8->MaxBeeldPixels = 1;
  Form8->ZoomIn();
  EXPECT_DOUBLE_EQ(ZoomFactor, 1.25);
  // A copy holds the picture and the plan as a drawing.
  Form8->Kopieren();
  const QMimeData* klembord = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(klembord);
  EXPECT_EQ(qvariant_cast<QImage>(klembord->imageData()).size(), Form8->Image1->Beeld.size());
  EXPECT_TRUE(klembord->data(QStringLiteral("image/svg+xml")).contains(Tekst(144).c_str()));
  Form8->ZoomUit();
  EXPECT_DOUBLE_EQ(ZoomFactor, 1.0);
  EXPECT_TRUE(Form8->LabelZoom->text().isEmpty());
  EXPECT_FALSE(Form8->ZoomUitKnop->isEnabled());
  Form8->close();
}

TEST_F(InputWindows, PickFindsTheLowerNumberedPileWithinThreePixels) {
  // Pile 3 lies 0.01 m beside pile 1: Round(0.678) = 1 pixel.
  Palen({{0, 0}, {10, 5}, {0.01, 0}});
  Form8->resize(800, 600);
  Form8->Tonen();
  const QPoint p1(SchermPosities2D.X[1], SchermPosities2D.Y[1]);
  ASSERT_EQ(SchermPosities2D.X[3], p1.x() + 1);
  EXPECT_EQ(Form8->ZoekenPaal(QPoint(SchermPosities2D.X[3], p1.y())), 1);
  EXPECT_EQ(Form8->Image1->toolTip().toStdString(),
            Tekst(46) + " (X=   0.000, Y=    0.000, Z=    0.000) [m]");
  // Round(hypot(3, 1.5)) = 3 still counts; a distance of 4 does not.
  EXPECT_EQ(Form8->ZoekenPaal(QPoint(p1.x() - 3, p1.y() + 1)), 1);
  EXPECT_EQ(Form8->ZoekenPaal(QPoint(p1.x() - 4, p1.y())), 0);
  EXPECT_EQ(Form8->Image1->toolTip().toStdString(), Tekst(203));
  Form8->close();
}

TEST_F(InputWindows, PrintedPlanIsALandscapePageWithItsTitleAndScale) {
  Palen({{0, 0}, {10, 5}});
  NaamInvoerBestand = "/a/b/PLAN.TarveloIN";
  const QString pdf = QString::fromStdString(Pad("plan.pdf"));
  Form8->PrintDialoogHaak = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  Form8->Tonen();
  Form8->Afdrukken();
  EXPECT_FALSE(PlotNaarPrinter);
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(info));
  const QString i = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(i.contains(QStringLiteral("Top view of the pile plan"))) << i.toStdString();
  const QRegularExpression maat(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
  const auto m = maat.match(i);
  ASSERT_TRUE(m.hasMatch()) << i.toStdString();
  EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());  // landscape
  QProcess tekst;
  tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(tekst));
  const QString t = QString::fromUtf8(tekst.readAllStandardOutput());
  EXPECT_TRUE(t.contains(QString::fromStdString(Tekst(144)))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("PLAN.TarveloIN")));
  for (int n = 0; n <= 10; ++n)
    EXPECT_TRUE(t.contains(QStringLiteral("%1.000").arg(n))) << n;
  EXPECT_TRUE(t.contains(QStringLiteral("2.500")));  // Y labels in steps of 0.5
  // Every word on paper is at least 8 pt high (its box about the font's
  // size): the scale labels were once about 4 pt.
  QProcess woorden;
  woorden.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(woorden));
  const QString html = QString::fromUtf8(woorden.readAllStandardOutput());
  const QRegularExpression woord(QStringLiteral(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<)re"));
  int aantal = 0;
  for (auto it = woord.globalMatch(html); it.hasNext(); ++aantal) {
    const auto w = it.next();
    EXPECT_GE(w.captured(2).toDouble() - w.captured(1).toDouble(), 8.0) << w.captured(3).toStdString();
  }
  EXPECT_GT(aantal, 10);
  Form8->close();
}

TEST_F(InputWindows, MagnificationSpinnerDoublesTheBaseAndTheFieldRounds) {
  Palen({{0, 0}, {10, 5}});
  VervormingenBasis.assign(2, Componenten{});
  PlotModus = {false, false, true};
  VergrotingsFactor = 50;
  VorigeSpinnerPositie = 1;
  Form8->Tonen();
  EXPECT_EQ(Form8->MaskEdit1->text(), QStringLiteral(" 50.00"));
  // Position 15 before the step, above the previous 1: the base 50 doubles;
  // (1 - (14 - 15) / 15) * 100 = 106.667, shown and kept as 106.67.
  Form8->UpDown1->stepUp();
  EXPECT_EQ(Form8->MaskEdit1->text(), QStringLiteral("106.67"));
  EXPECT_DOUBLE_EQ(VergrotingsFactor, 106.67);
  // The field's value is the new base: (1 + 2/15) * 213.34 = 241.785.
  Form8->UpDown1->stepUp();
  EXPECT_EQ(Form8->MaskEdit1->text(), QStringLiteral("241.79"));
  // A factor typed into the field is taken at once.
  Form8->MaskEdit1->setText(QStringLiteral("12.5"));
  Form8->MaskEdit1Change();
  EXPECT_EQ(VergrotingsFactor, 12.5);
  EXPECT_EQ(VergrotingsBasis, 12.5);
  Form8->close();
}

// ---- pile geometry --------------------------------------------------------------

TEST_F(InputWindows, PileCountIsKeptWithinOneToTenThousand) {
  Palen({{0, 0}, {10, 5}});
  Form4->Tonen();
  Form4->Edit1->setText(QStringLiteral("0"));
  Form4->Edit1Change();
  Form4->BitBtn1Click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(43), Tekst(43)}));
  EXPECT_TRUE(Form4->isVisible());
  haak.meldingen.clear();
  // A typed count above the tables is refused and never stored.
  Form4->Edit1->setText(QStringLiteral("10001"));
  Form4->Edit1Change();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(44) + "10000"});
  EXPECT_EQ(AantalPalen, 0);
  haak.meldingen.clear();
  AantalPalen = MaxPalen;
  Form4->Omhoog();
  Form4->ToevoegenPaal(1);
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(166) + "10000" + Tekst(167), Tekst(115) + "10000" + Tekst(116)}));
  EXPECT_EQ(haak.meldingen[1].soort, platform::MeldingSoort::Fout);
  EXPECT_EQ(AantalPalen, MaxPalen);
  AantalPalen = 1;
  haak.meldingen.clear();
  Form4->Vernieuwen();
  Form4->Omlaag();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(165)});
  Form4->close();
}

TEST_F(InputWindows, AddingAndRemovingPilesMovesWholePiles) {
  Palen({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  for (int k = 1; k <= 5; ++k) PaalLengte[k] = 10 + k;
  Form4->Tonen();
  Form4->ComboBox1->setCurrentIndex(2);
  Form4->ToevoegenPaal(3);
  ASSERT_EQ(AantalPalen, 6);
  const double X[] = {1, 2, 0, 3, 4, 5};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(PaalKoppen[k].y, X[k - 1]) << k;
  EXPECT_EQ(PaalKoppen[3], VectorType{});
  EXPECT_EQ(PaalLengte[4], 13);  // pile 3's length went with it
  EXPECT_EQ(Form4->StringGrid1->rowCount(), 8);
  EXPECT_EQ(Form4->ComboBox2->count(), 6);
  Form4->VerwijderenPaal(3);
  ASSERT_EQ(AantalPalen, 5);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(PaalKoppen[k].y, k) << k;
  Palen({{1, 1}});
  Form4->Vernieuwen();
  Form4->VerwijderenPaal(1);
  EXPECT_EQ(AantalPalen, 0);
  EXPECT_EQ(Meldingen().back(), Tekst(43));
  Form4->close();
}

// What people type into a grid cell (pile 1's X) and into an edit field
// (the plan's magnification): either separator is the decimal one; what is
// no number, beyond a double or beyond the range is refused with a beep and
// a message naming the field, and the earlier value stays.
TEST_F(InputWindows, TypedNumbersAreReadWithEitherSeparatorOrRefusedByName) {
  Palen({{7, 0}, {10, 5}});
  Form4->Tonen();
  Form8->Tonen();
  const QString cel = QStringLiteral("Row 1, column X-coordinate");
  const QString veld = Form8->MaskEdit1->accessibleName();
  enum Soort { Goed,
               GeenGetal,
               Leeg,
               TeGroot,
               Bereik };
  struct Geval {
    const char* tekst;
    Soort cel;
    double celWaarde;  // stored when taken
    Soort veld;
    double veldWaarde;
  } gevallen[] = {
      {"1,5", Goed, 1.5, Goed, 1.5},
      {"1.5", Goed, 1.5, Goed, 1.5},
      {" 2,5E1 ", Goed, 25, Goed, 25},
      {"abc", GeenGetal, 0, GeenGetal, 0},
      {"1e400", TeGroot, 0, TeGroot, 0},
      {"", Leeg, 0, Leeg, 0},
      {"-0", Goed, 0, Bereik, 0},  // no magnification; a coordinate of 0
      {"1,2,3", GeenGetal, 0, GeenGetal, 0},
      {"1e300", Bereik, 0, Bereik, 0},  // the plan's axes would be garbage
      {"-1000000", Goed, -1e6, Bereik, 0},
      {"1000000.5", Bereik, 0, Bereik, 0},
  };
  const auto melding = [](Soort soort, const QString& naam, const char* tekst, const char* bereik) {
    switch (soort) {
      case GeenGetal: return naam + QStringLiteral(": \"%1\" is not a number. The earlier value is kept.").arg(QString::fromLatin1(tekst).trimmed());
      case Leeg: return naam + QStringLiteral(": nothing has been entered, a number is needed. The earlier value is kept.");
      case TeGroot: return naam + QStringLiteral(": \"%1\" is too large to be held as a number. The earlier value is kept.").arg(QString::fromLatin1(tekst).trimmed());
      case Bereik: return naam + QStringLiteral(": the value %1 lies outside the allowed range (%2). The earlier value is kept.").arg(QString::fromLatin1(tekst), QString::fromLatin1(bereik));
      case Goed: break;
    }
    return QString();
  };
  for (const auto& g : gevallen) {
    // The grid cell.
    PaalKoppen[1].y = 7;
    Form4->Vernieuwen();
    haak.meldingen.clear();
    haak.piepen.clear();
    Typen(Form4->StringGrid1, 2, 1, QString::fromLatin1(g.tekst));
    bool mag = true;
    Form4->Toekennen(mag);
    if (g.cel == Goed) {
      EXPECT_TRUE(Meldingen().empty()) << g.tekst;
      EXPECT_EQ(PaalKoppen[1].y, g.celWaarde) << g.tekst;
      EXPECT_FALSE(g.celWaarde == 0 && std::signbit(PaalKoppen[1].y)) << g.tekst;
    } else {
      ASSERT_EQ(Meldingen().size(), 1u) << g.tekst;
      if (g.cel != Bereik) {
        EXPECT_EQ(QString::fromStdString(Meldingen()[0]), melding(g.cel, cel, g.tekst, "")) << g.tekst;
      }
      EXPECT_EQ(haak.piepen.size(), 1u) << g.tekst;
      EXPECT_EQ(PaalKoppen[1].y, 7) << g.tekst;
      EXPECT_EQ(Form4->StringGrid1->item(2, 1)->text(), QStringLiteral("   7.000")) << g.tekst;
    }
    // The edit field, left after typing.
    VergrotingsFactor = 50;
    Form8->MaskEdit1->setText(QStringLiteral(" 50.00"));
    haak.meldingen.clear();
    Form8->MaskEdit1->setText(QString::fromLatin1(g.tekst));
    Form8->MaskEdit1Change();
    Form8->MaskEdit1Exit();
    if (g.veld == Goed) {
      EXPECT_TRUE(Meldingen().empty()) << g.tekst;
      EXPECT_EQ(VergrotingsFactor, g.veldWaarde) << g.tekst;
    } else {
      ASSERT_EQ(Meldingen().size(), 1u) << g.tekst;
      if (g.veld != Bereik) {
        EXPECT_EQ(QString::fromStdString(Meldingen()[0]), melding(g.veld, veld, g.tekst, "")) << g.tekst;
      }
      EXPECT_EQ(VergrotingsFactor, 50) << g.tekst;
      EXPECT_EQ(Form8->MaskEdit1->text(), QStringLiteral(" 50.00")) << g.tekst;
    }
  }
  // The range messages in full, for a cell and for the field.
  haak.meldingen.clear();
  Typen(Form4->StringGrid1, 3, 2, QStringLiteral("1e300"));
  Form8->MaskEdit1->setText(QStringLiteral("-0"));
  Form8->MaskEdit1Exit();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{
                             "Row 2, column Y-coordinate: the value 1e300 lies outside the allowed range (from -1E+06 to 1E+06). The earlier value is kept.",
                             (veld + QStringLiteral(": the value -0 lies outside the allowed range (greater than 0, at most 1E+06). The earlier value is kept.")).toStdString()}));
  Form4->close();
  Form8->close();
}

// A count is a whole number: "1,5" is neither 1 nor 15 piles, cases or
// combinations, but refused by the field's name, and the count stays.
TEST_F(InputWindows, CountsAreWholeNumbersOrRefused) {
  Palen({{0, 0}, {10, 5}});
  AantalBelastingGevallen = 2;
  AantalCombinaties = 1;
  CombinatieOmschrijving = {"", ""};
  CombinatieAantal = {1};
  CombinatieGevallen = {{1}};
  CombinatieFactoren = {{1.0}};
  Form4->Tonen();
  Form7->Tonen();
  QarnBelastingCombinaties->Tonen();
  for (const char* tekst : {"1,5", "2e1", "abc"}) {
    haak.meldingen.clear();
    Form4->Edit1->setText(QString::fromLatin1(tekst));
    Form4->Edit1Change();
    Form7->Edit1->setText(QString::fromLatin1(tekst));
    Form7->Edit1Change();
    QarnBelastingCombinaties->Edit1->setText(QString::fromLatin1(tekst));
    QarnBelastingCombinaties->Edit1Exit();
    const std::string t = std::string("\"") + tekst + "\" is not a whole number. The earlier value is kept.";
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Number of piles: " + t, "Number of BASE load cases: " + t,
                                                     "Load COMBINATIONS Number: " + t}));
    EXPECT_EQ(AantalPalen, 2);
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(AantalBelastingGevallen, 2);
    EXPECT_EQ(AantalCombinaties, 1);
  }
  haak.meldingen.clear();
  Form4->Edit1->setText(QStringLiteral(" 3 "));
  Form4->Edit1Change();
  EXPECT_EQ(AantalPalen, 3);
  EXPECT_TRUE(Meldingen().empty());
  QarnBelastingCombinaties->close();
  Form7->close();
  Form4->close();
}

// Tarvelo's grids copy and paste as every grid does: Ctrl+C gives the
// selected block tab-separated, Ctrl+V puts a block copied from a
// spreadsheet (LF line ends, either decimal separator) at the current cell,
// and a block with a cell that is no number is refused whole, the cell named
// as typing there names it.
TEST_F(InputWindows, GridsCopyAndPasteBlocks) {
  Palen({{0, 0}, {10, 5}, {20, 5}});
  Form4->Tonen();
  QTableWidget* g = Form4->StringGrid1;
  g->setCurrentCell(3, 1);
  g->setRangeSelected(QTableWidgetSelectionRange(3, 1, 4, 2), true);
  QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
  const auto tekst = [g](int r, int c) { return g->item(r, c)->text().toStdString(); };
  EXPECT_EQ(haak.klembord, tekst(3, 1) + "\t" + tekst(3, 2) + "\r\n" + tekst(4, 1) + "\t" + tekst(4, 2) + "\r\n");

  g->clearSelection();
  g->setCurrentCell(3, 1);
  haak.klembord = "1,5\t2\n3\t4\n";
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(Meldingen().empty());
  bool mag = true;
  Form4->Toekennen(mag);
  EXPECT_TRUE(mag);
  EXPECT_EQ(PaalKoppen[2].y, 1.5);
  EXPECT_EQ(PaalKoppen[2].z, 2);
  EXPECT_EQ(PaalKoppen[3].y, 3);
  EXPECT_EQ(PaalKoppen[3].z, 4);

  g->setCurrentCell(2, 1);
  haak.klembord = "7\tabc\n";
  QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{
                             "Row 1, column Y-coordinate: \"abc\" is not a number. The earlier value is kept."});
  Form4->Toekennen(mag);
  EXPECT_EQ(PaalKoppen[1].y, 0);  // nothing of the refused block was written
  Form4->close();
}

// With more piles than the window shows, the two heading rows stay in view
// over the data as the grid scrolls, a pile scrolled to lands below them,
// and the keyboard does not walk into them.
TEST_F(InputWindows, GridHeadingsStayInViewWhenTheDataScroll) {
  AantalPalen = 60;
  for (int k = 1; k <= 60; ++k) {
    PaalKoppen[k] = VectorType{0, double(k), 0};
    PaalHelling[k] = VerticaleHelling;
  }
  Form4->Tonen();
  QTableWidget* g = Form4->StringGrid1;
  g->resize(g->width(), 300);
  QCoreApplication::processEvents();
  auto* raster = dynamic_cast<platform::qt::TRaster*>(g);
  ASSERT_NE(raster, nullptr);
  QTableView* kop = raster->KopWeergave();
  ASSERT_NE(kop, nullptr);
  g->setCurrentCell(50, 1);
  QCoreApplication::processEvents();
  ASSERT_GT(g->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(kop->isVisible());
  EXPECT_EQ(kop->geometry().top(), g->viewport()->geometry().top());
  EXPECT_EQ(kop->height(), g->rowHeight(0) + g->rowHeight(1));
  EXPECT_EQ(kop->rowViewportPosition(0), 0);
  EXPECT_TRUE(kop->isRowHidden(2));
  EXPECT_EQ(kop->model()->index(0, 1).data().toString(), g->item(0, 1)->text());
  // The current row lies below the headings, not behind them.
  g->setCurrentCell(20, 1);
  g->scrollToItem(g->item(20, 1));
  EXPECT_GE(g->rowViewportPosition(20), kop->height());
  // The keyboard never walks into the headings.
  g->setCurrentCell(2, 1);
  QTest::keyClick(g, Qt::Key_Up);
  EXPECT_EQ(g->currentRow(), 2);
  QTest::keyClick(g, Qt::Key_Backtab);
  QTest::keyClick(g, Qt::Key_Backtab);
  EXPECT_GE(g->currentRow(), 2);
  // Sideways the headings follow the data.
  g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
  EXPECT_EQ(kop->horizontalScrollBar()->value(), g->horizontalScrollBar()->value());
  Form4->close();
}

// A typed value stayed as typed ("0,2025") until the window was opened
// again; once accepted it shows in the window's own format at once, while
// the value kept is the one typed, not the rounded one shown.
TEST_F(InputWindows, AnAcceptedValueShowsInTheWindowsFormat) {
  Palen({{0, 0}, {10, 5}});
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("0,2025"));
  EXPECT_EQ(Form4->StringGrid1->item(2, 1)->text(), QStringLiteral("   0.203"));
  Typen(Form4->StringGrid1, 3, 3, QStringLiteral("-1e-3"));
  EXPECT_EQ(Form4->StringGrid1->item(3, 3)->text(), QStringLiteral("  -0.001"));
  // Far below the shown precision: zero, never "-0.000".
  Typen(Form4->StringGrid1, 3, 2, QStringLiteral("-1e-9"));
  EXPECT_EQ(Form4->StringGrid1->item(3, 2)->text(), QStringLiteral("   0.000"));
  Form4->StringGrid1->setCurrentCell(3, 1);  // leaving the cell stores it
  Form4->BitBtn1Click();
  EXPECT_EQ(PaalKoppen[1].y, 0.2025);
  EXPECT_EQ(PaalKoppen[2].x, -1e-3);
  EXPECT_EQ(PaalKoppen[2].z, -1e-9);
  // A refused text gives way to the shown value.
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("abc"));
  EXPECT_EQ(Form4->StringGrid1->item(2, 1)->text(), QStringLiteral("   0.203"));
  Form4->close();
}

// A second click on the current cell opens its editor once the time of a
// double click has passed; a user who types at once, before that, typed into
// a grid whose editor then opened over the typing: the value was lost or
// merged into the old text (30 typed over 28.000 stored as 28.030), and Qt
// warned that data came from an editor not of its view. Each value typed
// within that time is stored as typed, with no such warning.
TEST_F(InputWindows, TypingRightAfterAClickOnTheCurrentCellStoresWhatIsTyped) {
  Palen({{28, -2}, {10, 5}});
  Form4->Tonen();
  Form4->show();
  Form4->activateWindow();
  QTableWidget* g = Form4->StringGrid1;
  static QStringList waarschuwingen;
  waarschuwingen.clear();
  const QtMessageHandler vorige = qInstallMessageHandler([](QtMsgType soort, const QMessageLogContext&, const QString& tekst) {
    if (soort == QtWarningMsg) waarschuwingen << tekst;
  });
  const struct {
    int rij, kolom;
    const char* getypt;
    double VectorType::*as;
    int paal;
    double waarde;
  } gevallen[] = {{2, 1, "30", &VectorType::y, 1, 30}, {2, 2, "41", &VectorType::z, 1, 41}, {3, 3, "-7.5", &VectorType::x, 2, -7.5}};
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.getypt);
    const QPoint plek = g->visualRect(g->model()->index(geval.rij, geval.kolom)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, plek);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_EQ(g->currentRow(), geval.rij);
    ASSERT_EQ(g->currentColumn(), geval.kolom);
    // The second click, then the keys within the time of a double click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, plek);
    // Each key to whatever has the focus then, as the keyboard sends it.
    for (const char* c = geval.getypt; *c; ++c) QTest::keyClick(QApplication::focusWidget(), *c);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  }
  Form4->BitBtn1Click();
  qInstallMessageHandler(vorige);
  for (const auto& geval : gevallen) EXPECT_EQ(PaalKoppen[geval.paal].*geval.as, geval.waarde) << geval.getypt;
  EXPECT_TRUE(waarschuwingen.filter(QStringLiteral("commitData")).isEmpty()) << waarschuwingen.join('\n').toStdString();
  Form4->close();
}

// The keys as the keyboard sends them, each to whatever has the focus then;
// a tab is Tab and a line feed Return.
void Toetsen(const QString& toetsen) {
  for (const QChar c : toetsen) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    if (c == u'\t') {
      QTest::keyClick(w, Qt::Key_Tab);
    } else if (c == u'\n') {
      QTest::keyClick(w, Qt::Key_Return);
      // The editor commits what Return confirms in an event of its own.
      QCoreApplication::sendPostedEvents();
    } else {
      QTest::keyClick(w, c.toLatin1());
    }
  }
}

// Clicks where the mouse is, on the editor open over the cell or else on
// the grid: at the cell's centre, or at its right end.
void Klikken(QTableWidget* g, int rij, int kolom, int aantal = 1, bool rechts = false) {
  const QRect cel = g->visualRect(g->model()->index(rij, kolom));
  const QPoint plek(rechts ? cel.right() - 2 : cel.center().x(), cel.center().y());
  QWidget* onder = g->viewport()->childAt(plek);
  if (!onder) onder = g->viewport();
  const QPoint daar = onder->mapFrom(g->viewport(), plek);
  QTest::mouseClick(onder, Qt::LeftButton, {}, daar);
  if (aantal < 2) return;
  // The second press of a double click comes with the double click.
  QTest::mousePress(onder, Qt::LeftButton, {}, daar);
  QTest::mouseDClick(onder, Qt::LeftButton, {}, daar);
  QTest::mouseRelease(onder, Qt::LeftButton, {}, daar);
}

// A cell holds what was typed into it, whichever way its editor opened. A
// Tab out of the last column opens the editor on the next pile's X with the
// old value selected; a click on that open editor put the cursor into the
// old value and the typing went there: 21 typed over -1.500 was stored as
// -1.521 (a click mid-cell) or as -1.50021, shown as -1.500 as if lost (a
// click at the cell's right end). The first click on an editor whose whole
// value is selected keeps it selected, as the editor a click on the current
// cell opens shows it, and the typing replaces it; a second click places
// the cursor.
TEST_F(InputWindows, ACellHoldsWhatWasTypedWhicheverWayItsEditorOpened) {
  const auto tabNaarPaal3 = [](QTableWidget* g) {
    Klikken(g, 3, 1, 2);
    Toetsen(QStringLiteral("11\t12\t13\t"));
  };
  const auto rechts = [](QTableWidget* g) { Klikken(g, 4, 1, 1, true); };
  const struct {
    const char* hoe;
    std::function<void(QTableWidget*)> openen;
    double waarde;  // of 21 typed
  } gevallen[] = {
      {"Tab", tabNaarPaal3, 21},
      {"Tab, then a click on its editor",
       [&](QTableWidget* g) {
         tabNaarPaal3(g);
         Klikken(g, 4, 1);
       },
       21},
      {"Tab, then a click at the editor's right end",
       [&](QTableWidget* g) {
         tabNaarPaal3(g);
         rechts(g);
       },
       21},
      {"Tab, then two clicks at the editor's right end",
       [&](QTableWidget* g) {
         tabNaarPaal3(g);
         rechts(g);
         rechts(g);
       },
       -1.50021},
      {"a double click, then a click on its editor",
       [](QTableWidget* g) {
         Klikken(g, 4, 1, 2);
         Klikken(g, 4, 1);
       },
       21},
      {"Return in the cell above, then a click on the cell",
       [](QTableWidget* g) {
         Klikken(g, 3, 1, 2);
         Toetsen(QStringLiteral("11\n"));
         Klikken(g, 4, 1);
       },
       21},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.hoe);
    Palen({{0, 0}, {5, 5}, {-1.5, 2}, {4, 4}});
    haak.meldingen.clear();
    Form4->Tonen();
    Form4->show();
    QApplication::setActiveWindow(Form4);
    QTableWidget* g = Form4->StringGrid1;
    geval.openen(g);
    ASSERT_EQ(g->currentRow(), 4);
    ASSERT_EQ(g->currentColumn(), 1);
    Toetsen(QStringLiteral("21\n"));
    Form4->BitBtn1Click();
    EXPECT_EQ(PaalKoppen[3].y, geval.waarde);
    EXPECT_EQ(PaalKoppen[3].z, 2);
    EXPECT_TRUE(haak.meldingen.empty()) << Meldingen().front();
    Form4->close();
  }
}

TEST_F(InputWindows, CancelRestoresTheCellEditsSinceActivation) {
  Palen({{0, 0}, {10, 5}});
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("3"));
  Form4->StringGrid1->setCurrentCell(3, 1);  // leaving the cell stores it
  EXPECT_EQ(PaalKoppen[1].y, 3);
  Form4->BitBtn2Click();
  EXPECT_EQ(PaalKoppen[1].y, 0);
}

TEST_F(InputWindows, GeneratorLaysOutTheGridRowByRow) {
  struct Geval {
    double hoek;
    std::vector<std::pair<double, double>> koppen;
  };
  // Start (10, 5), 2 x 2 piles, dX = 1, dY = 2; at 135 degrees the second
  // row shifts by s = -2 cos 135 / sin 135 = 2.
  const Geval gevallen[] = {{90, {{10, 5}, {9, 5}, {10, 3}, {9, 3}}}, {135, {{10, 5}, {9, 5}, {12, 3}, {11, 3}}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.hoek);
    Palen({{0, 0}, {1, 1}, {2, 2}});
    haak.meldingen.clear();
    auto* d = QarnGeneratieCoordinaten.data();
    d->Tonen();
    QApplication::processEvents();
    // The start pile's grid shows its Z column whole (it was cut off).
    const QTableWidget* start = d->StringGrid1;
    EXPECT_GE(start->viewport()->width(), start->columnViewportPosition(3) + start->columnWidth(3));
    Typen(d->StringGrid1, 2, 0, QStringLiteral("1"));
    Typen(d->StringGrid1, 2, 1, QStringLiteral("10"));
    Typen(d->StringGrid1, 2, 2, QStringLiteral("5"));
    d->EditAantalX->setText(QStringLiteral("2"));
    d->EditAantalY->setText(QStringLiteral("2"));
    d->EditAfstandX->setText(QStringLiteral("1"));
    d->EditAfstandY->setText(QStringLiteral("2"));
    d->EditHoek->setText(QString::number(g.hoek));
    d->Genereren();
    ASSERT_EQ(AantalPalen, 4);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_NEAR(PaalKoppen[k].y, g.koppen[k - 1].first, 1e-12) << k;
      EXPECT_NEAR(PaalKoppen[k].z, g.koppen[k - 1].second, 1e-12) << k;
      EXPECT_EQ(PaalKoppen[k].x, 0);
    }
    // Four generated, though the total grew by one only (it said "1").
    EXPECT_EQ(d->Gegenereerd->text(), QStringLiteral("4"));
    EXPECT_EQ(d->Totaal->text(), QStringLiteral("4"));
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(129)});
    EXPECT_EQ(GeneratieInstellingen, (TypeGeneratieInstellingen{2, 2, 1, 2, g.hoek}));
    d->close();
  }
}

TEST_F(InputWindows, GeneratorRefusesZeroCountsAndDistancesAndTooManyPiles) {
  struct Geval {
    const char *nX, *nY, *dX, *dY, *hoek;
    std::string melding;
  };
  const Geval gevallen[] = {
      {"0", "0", "0", "1", "90", Tekst(123) + Tekst(6061) + Tekst(125)},
      {"2", "0", "0", "1", "90", Tekst(123) + Tekst(6062) + Tekst(125)},
      {"2", "2", "0", "0", "90", Tekst(127) + Tekst(6061) + Tekst(128)},
      {"2", "2", "1", "0", "90", Tekst(127) + Tekst(6062) + Tekst(128)},
      {"2", "2", "1", "1", "0", Tekst(6063)},
      {"101", "100", "1", "1", "90", Tekst(115) + "10000" + Tekst(116)},
      // Typed numbers: refused by their field's name, before anything else.
      {"2", "2", "1,5", "abc", "90",
       "Heart to heart distances Y-direction: \"abc\" is not a number. The earlier value is kept."},
      {"2", "2", "1", "1", "1e400",
       Tekst(58) + ": \"1e400\" is too large to be held as a number. The earlier value is kept."},
      {"2", "2", "1000000.5", "1", "90",
       "Heart to heart distances X-direction: the value 1000000.5 lies outside the allowed range (from -1E+06 to 1E+06). The earlier value is kept."},
      // Each distance in range, the piles they give not.
      {"3", "2", "6e5", "1", "90",
       "The generated pile heads would lie outside the allowed range of the coordinates (from -1E+06 to 1E+06); nothing has been generated."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.melding);
    Palen({{0, 0}, {1, 1}});
    haak.meldingen.clear();
    auto* d = QarnGeneratieCoordinaten.data();
    const TypeGeneratieInstellingen voor = GeneratieInstellingen;
    d->EditAantalX->setText(QString::fromLatin1(g.nX));
    d->EditAantalY->setText(QString::fromLatin1(g.nY));
    d->EditAfstandX->setText(QString::fromLatin1(g.dX));
    d->EditAfstandY->setText(QString::fromLatin1(g.dY));
    d->EditHoek->setText(QString::fromLatin1(g.hoek));
    d->Genereren();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{g.melding});
    EXPECT_EQ(AantalPalen, 2);
    EXPECT_EQ(PaalKoppen[2], (VectorType{0, 1, 1}));
    // A refused generation leaves the saved generator values as they were:
    // the input file never holds counts the generator refuses.
    EXPECT_EQ(GeneratieInstellingen, voor);
  }
  // The messages name the user's axes.
  EXPECT_NE(Tekst(6061).find('X'), std::string::npos);
}

TEST_F(InputWindows, ToesFollowFromRakeDirectionAndLength) {
  Palen({{0, 0}, {0, 0}, {2, 3}});
  PaalHelling[1] = 1;
  PaalLengte[1] = 10;
  PaalLengte[2] = 10;  // vertical
  PaalHelling[3] = 3;
  PaalRichtingHoek[3] = 90;
  PaalLengte[3] = std::sqrt(10.0);  // 1 across, 3 down
  PaalKoppen[3].x = -1;
  const VectorType a = PaalVoet(1), b = PaalVoet(2), c = PaalVoet(3);
  EXPECT_NEAR(a.y, 7.0710678, 1e-6);
  EXPECT_NEAR(a.z, 0, 1e-12);
  EXPECT_NEAR(a.x, 7.0710678, 1e-6);
  EXPECT_EQ(b, (VectorType{10, 0, 0}));
  EXPECT_NEAR(c.y, 2, 1e-12);
  EXPECT_NEAR(c.z, 4, 1e-12);
  EXPECT_NEAR(c.x, 2, 1e-12);
  Form3->Tonen();
  EXPECT_EQ(Form3->StringGrid1->item(2, 1)->text(), QStringLiteral("   7.071"));
  EXPECT_EQ(Form3->StringGrid1->item(2, 3)->text(), QStringLiteral("   7.071"));
  // While the toes are shown the heads cannot be edited.
  Form4->Tonen();
  Form3->Tonen();
  EXPECT_EQ(Form4->StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_TRUE(Form4->LabelAlleenLezen->isVisibleTo(Form4));
  Form3->close();
  EXPECT_NE(Form4->StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
  Form4->close();
}

// ---- pile properties and rakes --------------------------------------------------

TEST_F(InputWindows, NewProblemRefusesZeroStiffness) {
  Palen({{0, 0}, {10, 5}});
  Form5->Tonen();
  ASSERT_TRUE(StijfheidDirectIngevoerd);
  EXPECT_TRUE(Form5->StringGrid1->isVisibleTo(Form5));
  EXPECT_EQ(Form5->StringGrid1->rowCount(), 4);
  EXPECT_EQ(Form5->StringGrid1->item(2, 1)->text(), QStringLiteral(" 0.00000E+00"));
  Form5->BitBtn1Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(117) + "1" + Tekst(118)});
  EXPECT_TRUE(Form5->isVisible());
  // E, A and L for all piles at once.
  Form5->RadioGroup1Click(1);
  Form5->CheckBox1Click(true);
  EXPECT_EQ(StijfheidsInvoer, 1);
  EXPECT_EQ(Form5->StringGrid2->rowCount(), 3);
  Typen(Form5->StringGrid2, 2, 1, QStringLiteral("3.0e7"));
  Typen(Form5->StringGrid2, 2, 2, QStringLiteral("0.1"));
  Typen(Form5->StringGrid2, 2, 3, QStringLiteral("10"));
  Form5->BitBtn1Click();
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(PaalEModulus[k], 3.0e7);
    EXPECT_EQ(PaalOppervlak[k], 0.1);
    EXPECT_EQ(PaalLengte[k], 10);
  }
  EXPECT_TRUE(InvoerGereed.Eigenschappen);
  EXPECT_FALSE(Form5->isVisible());
  KeuzeEigenschappen = 0;
}

// The window's OK and the check before a calculation hold E to one range,
// that of the core: each refuses a value not above zero.
TEST_F(InputWindows, PileModulusRangeIsTheCoresInTheWindowAndTheCalculation) {
  for (const double e : {0.0, -3.0e7}) {
    SCOPED_TRACE(e);
    Palen({{0, 0}, {10, 5}});
    StijfheidDirectIngevoerd = false;
    KeuzeEigenschappen = 0;
    for (int k = 1; k <= 2; ++k) {
      PaalEModulus[k] = k == 2 ? e : 3.0e7;
      PaalOppervlak[k] = 0.1;
      PaalLengte[k] = 10;
    }
    StijfheidsInvoer = 1;
    EXPECT_FALSE(BinnenBereik(Grootheid::EModulus, e));
    EXPECT_NE(FoutVoorBerekening(Probleem).find(Tekst(6260)), std::string::npos) << FoutVoorBerekening(Probleem);
    Form5->Tonen();
    Form5->BitBtn1Click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(117) + "2" + Tekst(119)});
    EXPECT_TRUE(Form5->isVisible());
    Form5->hide();
    haak.meldingen.clear();
  }
}

TEST_F(InputWindows, EqualCopiesThePileOneCellDownItsColumn) {
  Palen({{0, 0}, {10, 5}, {3, 3}});
  StijfheidDirectIngevoerd = false;
  for (int k = 1; k <= 3; ++k) {
    PaalEModulus[k] = 1e7 * k;
    PaalOppervlak[k] = 0.1 * k;
    PaalLengte[k] = 1.0 / 3 + k;
  }
  Form5->Tonen();
  Form5->GelijkKlik(4);
  EXPECT_EQ(Form5->StringGrid2->item(4, 3)->text(), QStringLiteral("  1.333"));
  EXPECT_EQ(PaalLengte[3], 1.0 / 3 + 3);  // the data change on OK
  Form5->BitBtn1Click();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(PaalLengte[k], 1.0 / 3 + 1) << k;  // the full value, not the shown one
    EXPECT_EQ(PaalEModulus[k], 1e7 * k);
  }
}

// The pile-properties window speaks the chosen language in its title, and
// its Equal buttons carry the plain word, named for the column they fill.
TEST_F(InputWindows, PilePropertiesTitleAndEqualButtonsInBothLanguages) {
  const int eerder = TaalOffset;
  struct Geval {
    int offset;
    const char* titel;
    const char* gelijk;
  } gevallen[] = {{20000, "Input pile properties", "Equal"}, {10000, "Invoer eigenschappen palen", "Gelijk"}};
  for (const Geval& g : gevallen) {
    TaalOffset = g.offset;
    Form5->Tonen();
    EXPECT_EQ(Form5->windowTitle(), QString::fromUtf8(g.titel));
    for (QPushButton* b : {Form5->Button1, Form5->Button2, Form5->Button3, Form5->Button4}) {
      EXPECT_EQ(b->text(), QString::fromUtf8(g.gelijk));
      EXPECT_TRUE(b->accessibleName().startsWith(QString::fromUtf8(g.gelijk) + QStringLiteral(" "))) << b->accessibleName().toStdString();
    }
    Form5->close();
  }
  TaalOffset = eerder;
}

TEST_F(InputWindows, RakesVerticalZeroAndAllVertical) {
  Palen({{0, 0}, {10, 5}, {3, 3}, {4, 4}, {5, 5}});
  for (int k = 1; k <= 5; ++k) PaalHelling[k] = 3;
  Form6->Tonen();
  Typen(Form6->StringGrid1, 2, 1, QStringLiteral("v"));
  Typen(Form6->StringGrid1, 3, 1, QStringLiteral(" V "));
  Typen(Form6->StringGrid1, 4, 1, QStringLiteral("V"));
  Form6->BitBtn1Click();
  EXPECT_TRUE(Meldingen().empty());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(PaalHelling[k], VerticaleHelling);
  EXPECT_TRUE(InvoerGereed.Hellingen);
  Form6->Tonen();
  EXPECT_EQ(Form6->StringGrid1->item(2, 1)->text(), QStringLiteral("   V"));
  EXPECT_EQ(Form6->StringGrid1->item(5, 1)->text(), QStringLiteral("  3.000"));
  // A rake of zero or below has no direction: refused as it is typed, by
  // row and column, and the cell keeps its value.
  Typen(Form6->StringGrid1, 3, 1, QStringLiteral("0"));
  Typen(Form6->StringGrid1, 6, 1, QStringLiteral("-3"));
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{
                             "Row 2, column SLOPE [1:n]: the value 0 lies outside the allowed range (greater than 0, at most 1E+06). The earlier value is kept.",
                             "Row 5, column SLOPE [1:n]: the value -3 lies outside the allowed range (greater than 0, at most 1E+06). The earlier value is kept."}));
  EXPECT_EQ(Form6->StringGrid1->item(3, 1)->text(), QStringLiteral("   V"));
  EXPECT_EQ(Form6->StringGrid1->item(6, 1)->text(), QStringLiteral("  3.000"));
  haak.meldingen.clear();
  for (int r = 2; r <= 6; ++r) Typen(Form6->StringGrid1, r, 1, QStringLiteral("V"));
  Form6->BitBtn1Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(186)});
  EXPECT_TRUE(Form6->isVisible());
  Form6->close();
}

// ---- loads and combinations -----------------------------------------------------

TEST_F(InputWindows, LoadCasesCountAndComponents) {
  AantalBelastingGevallen = 0;
  Form7->Tonen();
  EXPECT_EQ(AantalBelastingGevallen, 1);
  Form7->Edit1->setText(QStringLiteral("0"));
  Form7->Edit1Change();
  EXPECT_EQ(AantalBelastingGevallen, 1);
  EXPECT_TRUE(Meldingen().empty());
  Form7->Omlaag();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(168)});
  haak.meldingen.clear();
  Form7->Edit1->setText(QStringLiteral("101"));
  Form7->Edit1Change();
  AantalBelastingGevallen = 100;
  Form7->Omhoog();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(166) + "100" + Tekst(169), Tekst(166) + "100" + Tekst(169)}));
  EXPECT_EQ(AantalBelastingGevallen, 100);
  AantalBelastingGevallen = 2;
  Form7->FormShow();
  // Columns Fx, Fy, Fz, Mx, My, Mz.
  Typen(Form7->StringGrid1, 3, 1, QStringLiteral("wind"));
  Typen(Form7->StringGrid1, 3, 2, QStringLiteral("350"));
  Typen(Form7->StringGrid1, 3, 4, QStringLiteral("200"));
  Typen(Form7->StringGrid1, 3, 6, QStringLiteral("-2550"));
  Typen(Form7->StringGrid2, 2, 0, QStringLiteral("1.5"));
  Form7->BitBtn1Click();
  const double verwacht[] = {200, 350, 0, 0, 0, -2550};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(Belastingen[2][c], verwacht[c - 1]) << c;
  EXPECT_EQ(BelastingOmschrijving[2], "wind");
  EXPECT_EQ(ReferentiePunt, (VectorType{0, 1.5, 0}));
  EXPECT_TRUE(InvoerGereed.Belasting);
  EXPECT_TRUE(venster->Opdracht(THoofdOpdracht::BelastingPalenplan).isChecked());
}

TEST_F(InputWindows, LoweringTheCaseCountDropsTermsOfRemovedCases) {
  AantalBelastingGevallen = 3;
  AantalCombinaties = 2;
  CombinatieOmschrijving = {"", "a", "b"};
  CombinatieAantal = {2, 1};
  CombinatieGevallen = {{1, 3}, {2}};
  CombinatieFactoren = {{1.5, 2.0}, {1.0}};
  // Cancelled, the lower count is not kept and the terms stay.
  Form7->Tonen();
  Form7->Edit1->setText(QStringLiteral("2"));
  Form7->Edit1Change();
  Form7->close();
  EXPECT_EQ(AantalBelastingGevallen, 3);
  EXPECT_EQ(CombinatieGevallen[0], (std::vector<int>{1, 3}));
  EXPECT_TRUE(Meldingen().empty());
  Form7->Tonen();
  Form7->Edit1->setText(QStringLiteral("2"));
  Form7->Edit1Change();
  Form7->BitBtn1Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(6065) + "1."});
  EXPECT_EQ(CombinatieGevallen[0], std::vector<int>{1});
  EXPECT_EQ(CombinatieFactoren[0], std::vector<double>{1.5});
  EXPECT_EQ(CombinatieAantal[0], 1);
  EXPECT_EQ(CombinatieGevallen[1], std::vector<int>{2});
  // The file written now reads back.
  WegschrijvenInvoerBestand(Pad("kort.TarveloIN"));
  EXPECT_NO_THROW(InlezenInvoerBestand(Pad("kort.TarveloIN")));
}

TEST_F(InputWindows, CombinationsMarksFactorsAndEmptyCombinations) {
  AantalBelastingGevallen = 2;
  AantalCombinaties = 0;
  auto* d = QarnBelastingCombinaties.data();
  d->Tonen();
  d->Omlaag();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(161)});
  haak.meldingen.clear();
  d->Omhoog();
  ASSERT_EQ(AantalCombinaties, 1);
  ASSERT_EQ(d->StringGrid1->rowCount(), 3);
  ASSERT_EQ(d->StringGrid1->columnCount(), 6);
  // Unmarked factors are grey and cannot be chosen; every factor shows 1.000.
  EXPECT_EQ(d->StringGrid1->item(2, 5)->text(), QStringLiteral("  1.000"));
  EXPECT_EQ(d->StringGrid1->item(2, 5)->flags(), Qt::NoItemFlags);
  d->BitBtn1Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(246) + "   1" + Tekst(247)});
  EXPECT_TRUE(d->Fout);
  d->StringGrid1->item(2, 4)->setCheckState(Qt::Checked);
  EXPECT_TRUE(d->StringGrid1->item(2, 5)->flags() & Qt::ItemIsEditable);
  d->BitBtn1Click();
  EXPECT_FALSE(d->Fout);
  EXPECT_EQ(CombinatieGevallen, std::vector<std::vector<int>>{{2}});
  EXPECT_EQ(CombinatieFactoren, std::vector<std::vector<double>>{{1.0}});
  d->Tonen();
  EXPECT_EQ(d->StringGrid1->item(2, 5)->text(), QStringLiteral("  1.000"));
  Typen(d->StringGrid1, 2, 5, QStringLiteral("1.5"));
  d->StringGrid1->item(2, 2)->setCheckState(Qt::Checked);
  Typen(d->StringGrid1, 2, 3, QString());  // an empty factor returns as 1
  EXPECT_EQ(d->StringGrid1->item(2, 3)->text(), QStringLiteral("  1.000"));
  d->BitBtn1Click();
  EXPECT_EQ(CombinatieGevallen, (std::vector<std::vector<int>>{{1, 2}}));
  EXPECT_EQ(CombinatieFactoren, (std::vector<std::vector<double>>{{1.0, 1.5}}));
  // Cancel after marking: the next showing shows the stored marks.
  d->Tonen();
  d->StringGrid1->item(2, 2)->setCheckState(Qt::Unchecked);
  d->close();
  d->Tonen();
  EXPECT_EQ(d->StringGrid1->item(2, 2)->checkState(), Qt::Checked);
  d->close();
}

// ---- every window ---------------------------------------------------------------

TEST_F(InputWindows, OkWithoutEditsSavesTheSameFile) {
  InitialiserenVoorbeeld();
  AantalCombinaties = 1;
  CombinatieOmschrijving = {"", " wind and weight "};
  CombinatieAantal = {2};
  CombinatieGevallen = {{1, 3}};
  CombinatieFactoren = {{1.0 / 3, 1.35}};
  BelastingOmschrijving.resize(4);
  BelastingOmschrijving[2] = "  leading blanks";
  ReferentiePunt = VectorType{0.1234567, 1.0 / 7, -2.0 / 3};
  const std::string voor = Bestand("voor.TarveloIN");
  Form4->Tonen();
  Form4->BitBtn1Click();
  Form5->Tonen();
  Form5->BitBtn1Click();
  Form6->Tonen();
  Form6->BitBtn1Click();
  Form7->Tonen();
  Form7->BitBtn1Click();
  QarnBelastingCombinaties->Tonen();
  QarnBelastingCombinaties->BitBtn1Click();
  EXPECT_TRUE(Meldingen().empty() || Meldingen() == std::vector<std::string>{Tekst(36)});
  EXPECT_EQ(Bestand("na.TarveloIN"), voor);
  // A typed value saves as the same value set in the data.
  Form4->Tonen();
  Typen(Form4->StringGrid1, 2, 1, QStringLiteral("4.85"));
  Form4->BitBtn1Click();
  const std::string getypt = Bestand("getypt.TarveloIN");
  PaalKoppen[1].y = 4.85;
  EXPECT_EQ(Bestand("gezet.TarveloIN"), getypt);
}

TEST_F(InputWindows, TheExampleTypedIntoANewProblemSavesAsTheExample) {
  InitialiserenVoorbeeld();
  const TypeProbleem vb = Probleem;
  const std::string verwacht = Bestand("voorbeeld.TarveloIN");
  InitialiserenProbleem();
  auto getal = [](double v) { return QString::number(v); };  // "4.8", "4e+07": as typed
  Form4->Tonen();
  Form4->Edit1->setText(QStringLiteral("20"));
  Form4->Edit1Change();
  for (int k = 1; k <= 20; ++k) {
    Typen(Form4->StringGrid1, k + 1, 1, getal(vb.PaalKoppen[k].y));
    Typen(Form4->StringGrid1, k + 1, 2, getal(vb.PaalKoppen[k].z));
  }
  Form4->BitBtn1Click();
  Form5->Tonen();
  Form5->RadioGroup1Click(1);
  for (int k = 1; k <= 20; ++k) {
    Typen(Form5->StringGrid2, k + 1, 1, getal(vb.PaalEModulus[k]));
    Typen(Form5->StringGrid2, k + 1, 2, getal(vb.PaalOppervlak[k]));
    Typen(Form5->StringGrid2, k + 1, 3, getal(vb.PaalLengte[k]));
  }
  Form5->BitBtn1Click();
  Form6->Tonen();
  for (int k = 1; k <= 20; ++k) {
    Typen(Form6->StringGrid1, k + 1, 1, vb.PaalHelling[k] < VerticaalGrens ? QStringLiteral("V") : getal(vb.PaalHelling[k]));
    Typen(Form6->StringGrid1, k + 1, 2, getal(vb.PaalRichtingHoek[k]));
  }
  Form6->BitBtn1Click();
  Form7->Tonen();
  Form7->Edit1->setText(QStringLiteral("3"));
  Form7->Edit1Change();
  const int kolom[7] = {0, 4, 2, 3, 7, 5, 6};  // grid column of stored component 1..6
  for (int g = 1; g <= 3; ++g)
    for (int c = 1; c <= 6; ++c)
      if (vb.Belastingen[g][c] != 0) Typen(Form7->StringGrid1, g + 1, kolom[c], getal(vb.Belastingen[g][c]));
  Form7->BitBtn1Click();
  EXPECT_TRUE(Meldingen().empty() || Meldingen().back() == Tekst(36)) << Meldingen().back();
  // What these windows do not edit: the titles (their own window) and EA/L,
  // which the calculation forms from E, A and L in this way of input.
  Titel1 = vb.Titel1;
  Titel2 = vb.Titel2;
  PaalStijfheid = vb.PaalStijfheid;
  EXPECT_EQ(Bestand("getypt.TarveloIN"), verwacht);
}

TEST_F(InputWindows, MenuOpensEachWindowWithThePlan) {
  InitialiserenVoorbeeld();
  struct Geval {
    THoofdOpdracht opdracht;
    QWidget* venster;
  };
  for (const Geval& g : {Geval{THoofdOpdracht::PlaatsVanDePalen, Form4}, Geval{THoofdOpdracht::EigenschappenPalen, Form5},
                         Geval{THoofdOpdracht::HellingenPalen, Form6}, Geval{THoofdOpdracht::BelastingPalenplan, Form7}}) {
    venster->Opdracht(g.opdracht).trigger();
    EXPECT_TRUE(g.venster->isVisible()) << Naam(g.opdracht);
    EXPECT_TRUE(Form8->isVisible()) << Naam(g.opdracht);
    g.venster->close();
    EXPECT_FALSE(Form8->isVisible()) << Naam(g.opdracht);
  }
  venster->Opdracht(THoofdOpdracht::PlottenGeometriePalenplan).trigger();
  EXPECT_TRUE(Form8->isVisible());
  EXPECT_EQ(Form8->windowTitle().toStdString(), Tekst(84));
  EXPECT_TRUE(Form8->TabSet1->isHidden());
  Form8->close();
  // After the calculation the tool button shows the displaced heads, one
  // tab per base case; the second tab draws case 2.
  venster->Knop(TWerkknop::ToolButton4).click();
  ASSERT_TRUE(venster->Knop(TWerkknop::ToolButton10).isEnabled());
  venster->Knop(TWerkknop::ToolButton10).click();
  EXPECT_TRUE(Form8->isVisible());
  EXPECT_EQ(Form8->windowTitle().toStdString(), Tekst(242));
  ASSERT_EQ(Form8->TabSet1->count(), 3);
  EXPECT_EQ(Form8->TabSet1->tabText(1).toStdString(), Tekst(86) + "2");
  EXPECT_TRUE(Form8->RadioGroup1->isHidden());  // no combinations
  Form8->TabSet1Click(1);
  EXPECT_EQ(GekozenBelastingGeval, 2);
  const TSchaal2D s = BepalenSchaal2D(Form8->Image1->Beeld.width(), Form8->Image1->Beeld.height(), false, 2);
  double X, Y, Z;
  VerplaatstePositiePaal(1, 2, false, VergrotingsFactor, X, Y, Z);
  EXPECT_EQ(Form8->Image1->Beeld.pixelColor(s.Px(X), s.Py(Y)), QColor(10, 10, 255));
  Form8->close();
}

// The plan view open on the geometry follows the displacement plot command
// given from the menu: its load-case tabs and the choice of the kind of load
// show, and the picture is of the case the selected tab names, however the
// tab was chosen (assistive technology selects it without a click).
TEST_F(InputWindows, PlanOpenOnTheGeometryTakesTheDisplacementCommandWithItsTabs) {
  InitialiserenVoorbeeld();
  AantalCombinaties = 1;
  CombinatieOmschrijving = {"", ""};
  CombinatieAantal = {1, 0};
  CombinatieGevallen = {{2}, {}};
  CombinatieFactoren = {{1.0}, {}};
  venster->Knop(TWerkknop::ToolButton4).click();
  ASSERT_TRUE(BerekeningGereed);
  venster->Opdracht(THoofdOpdracht::PlottenGeometriePalenplan).trigger();
  ASSERT_TRUE(Form8->isVisible());
  ASSERT_TRUE(Form8->TabSet1->isHidden());
  GekozenBelastingGeval = 7;  // left by another view
  venster->Opdracht(THoofdOpdracht::PlottenVervormingenPalenplan).trigger();
  EXPECT_EQ(Form8->windowTitle().toStdString(), Tekst(242));
  EXPECT_FALSE(Form8->TabSet1->isHidden());
  EXPECT_FALSE(Form8->RadioGroup1->isHidden());
  ASSERT_EQ(Form8->TabSet1->count(), 3);
  EXPECT_EQ(GekozenBelastingGeval, Form8->TabSet1->currentIndex() + 1);
  // Case 3 chosen as a screen reader chooses a tab: its press action.
  QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Form8->TabSet1);
  ASSERT_NE(tabs, nullptr);
  QAccessibleInterface* tab3 = tabs->child(2);
  ASSERT_NE(tab3, nullptr);
  ASSERT_NE(tab3->actionInterface(), nullptr);
  tab3->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Form8->TabSet1->currentIndex(), 2);
  EXPECT_EQ(GekozenBelastingGeval, 3);
  const QImage& beeld = Form8->Image1->Beeld;
  const TSchaal2D s = BepalenSchaal2D(beeld.width(), beeld.height(), false, 3);
  for (int p : {1, 20}) {
    double X, Y, Z;
    VerplaatstePositiePaal(p, 3, false, VergrotingsFactor, X, Y, Z);
    EXPECT_EQ(beeld.pixelColor(s.Px(X), s.Py(Y)), QColor(10, 10, 255)) << "pile " << p;
  }
  // The hint a pile under the mouse gave belongs to this problem only.
  Form8->ZoekenPaal(QPoint(SchermPosities2D.X[1], SchermPosities2D.Y[1]));
  ASSERT_FALSE(Form8->StatusRegel->text().isEmpty());
  haak.antwoorden = {platform::Resultaat::Nee, platform::Resultaat::OK};
  venster->Opdracht(THoofdOpdracht::NieuwProbleem).trigger();
  ASSERT_FALSE(Form8->isVisible());
  InitialiserenVoorbeeld();
  venster->Opdracht(THoofdOpdracht::PlottenGeometriePalenplan).trigger();
  EXPECT_TRUE(Form8->StatusRegel->text().isEmpty()) << Form8->StatusRegel->text().toStdString();
  EXPECT_TRUE(Form8->Image1->toolTip().isEmpty());
  Form8->close();
}

// A case the report calls not stable has no displacements: the plan draws
// no displaced heads for it and says so, as the 3-D view does, instead of
// showing a cap that did not move.
TEST_F(InputWindows, AnUnstableCaseIsToldInThePicturesNotDrawnAsACapThatStood) {
  InitialiserenVoorbeeld();
  Belastingen[2][2] = 9e8;  // moves the cap far beyond 100 m
  venster->Knop(TWerkknop::ToolButton4).click();
  ASSERT_TRUE(BerekeningGereed) << (haak.meldingen.empty() ? std::string() : haak.meldingen.front().tekst);
  ASSERT_TRUE(BasisGeldig[1]);
  ASSERT_FALSE(BasisGeldig[2]);
  venster->Knop(TWerkknop::ToolButton10).click();
  ASSERT_TRUE(Form8->isVisible());
  // How many piles have a displaced head drawn (a blue square at the
  // displaced position) in the window's picture of case g.
  const auto verplaatst = [](int g) {
    const QImage& b = Form8->Image1->Beeld;
    const TSchaal2D s = BepalenSchaal2D(b.width(), b.height(), false, g);
    int n = 0;
    for (int p = 1; p <= AantalPalen; ++p) {
      double X, Y, Z;
      VerplaatstePositiePaal(p, g, false, VergrotingsFactor, X, Y, Z);
      n += b.pixelColor(s.Px(X), s.Py(Y)) == QColor(10, 10, 255);
    }
    return n;
  };
  // The texts each picture writes for case g.
  const auto teksten = [](int g) {
    std::vector<std::string> r;
    GekozenBelastingGeval = g;
    OpnameVlak plan(800, 600), drieD(800, 600);
    {
      QPainter p(&plan);
      bool mislukt = false;
      TekenPalenplan2D(p, 800, 600, false, false, g, mislukt, 1.0);
    }
    {
      QPainter p(&drieD);
      TTekenKader3D k;
      k.TabIndex = g - 1;
      TekenAlles3D(p, 800, 600, k);
    }
    for (const OpnameVlak* v : {&plan, &drieD})
      for (const auto& t : v->motor.teksten) r.push_back(t.tekst.toStdString());
    return r;
  };
  const std::string geenResultaat = Tekst(6661);
  // The hint of the pile under the mouse, in the status line and the
  // picture's tooltip alike.
  const auto hint = [] {
    Form8->ZoekenPaal(QPoint(SchermPosities2D.X[1], SchermPosities2D.Y[1]));
    EXPECT_EQ(Form8->Image1->toolTip(), Form8->StatusRegel->text());
    return Form8->StatusRegel->text().toStdString();
  };
  Form8->TabSet1->setCurrentIndex(0);
  EXPECT_EQ(verplaatst(1), AantalPalen);
  EXPECT_EQ(hint(), Tekst(71) + " 1" + Tekst(243) + Getal(PaalKrachtenBasis[1][1], 3, 11).toStdString() + " [kN]");
  const std::vector<std::string> een = teksten(1);
  EXPECT_EQ(std::count(een.begin(), een.end(), geenResultaat), 0);
  Form8->TabSet1->setCurrentIndex(1);
  EXPECT_EQ(GekozenBelastingGeval, 2);
  EXPECT_EQ(verplaatst(2), 0);
  // No force: the table's zeros for this case are no result.
  EXPECT_EQ(hint(), Tekst(71) + " 1");
  const std::vector<std::string> twee = teksten(2);
  EXPECT_EQ(std::count(twee.begin(), twee.end(), geenResultaat), 2) << "the plan and the 3-D view";
  Form8->close();
}

// A grid filled anew, or a value copied down its column, tells its views,
// and assistive technology whose bridge passes every change on to a screen
// reader, of one change of the grid, not of one per cell: 2,000 piles were
// 8,000 cells and some 40,000 notices. What is typed afterwards is checked
// as ever.
TEST_F(InputWindows, AGridFilledAnewIsOneChangeNotOnePerCell) {
  MakenPalenplan(2000, 2);
  StijfheidDirectIngevoerd = false;
  KeuzeEigenschappen = 0;
  PaalEModulus[2000] = 2.1e8;  // steel, the others concrete
  int wijzigingen = 0;
  QObject::connect(Form5->StringGrid2->model(), &QAbstractItemModel::dataChanged, [&] { ++wijzigingen; });
  venster->Opdracht(THoofdOpdracht::EigenschappenPalen).trigger();
  ASSERT_EQ(Form5->StringGrid2->rowCount(), 2002);
  EXPECT_EQ(CelLezen(Form5->StringGrid2, 2001, 3), PaalLengte[2000]);
  EXPECT_LE(wijzigingen, 2);
  wijzigingen = 0;
  Form5->CheckBox1->click();  // all piles equal: one row
  EXPECT_EQ(Form5->StringGrid2->rowCount(), 3);
  EXPECT_LE(wijzigingen, 2);
  wijzigingen = 0;
  Form5->CheckBox1->click();
  EXPECT_EQ(Form5->StringGrid2->rowCount(), 2002);
  EXPECT_LE(wijzigingen, 2);
  // Pile 1's E-modulus copied down the column is one change too, and one
  // step to undo.
  const double eerste = PaalEModulus[1], laatste = PaalEModulus[2000];
  ASSERT_NE(eerste, laatste);
  wijzigingen = 0;
  Form5->Button2->click();
  EXPECT_LE(wijzigingen, 2);
  EXPECT_EQ(CelLezen(Form5->StringGrid2, 2001, 1), eerste);
  auto* raster = dynamic_cast<platform::qt::TRaster*>(Form5->StringGrid2);
  ASSERT_NE(raster, nullptr);
  ASSERT_EQ(raster->UndoStappen(), 1);
  ASSERT_TRUE(raster->Undo());
  EXPECT_EQ(CelLezen(Form5->StringGrid2, 2001, 1), laatste);
  EXPECT_EQ(CelLezen(Form5->StringGrid2, 2, 1), eerste);
  haak.meldingen.clear();
  Typen(Form5->StringGrid2, 5, 3, QStringLiteral("abc"));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find("abc"), std::string::npos) << haak.meldingen[0].tekst;
  EXPECT_EQ(CelLezen(Form5->StringGrid2, 5, 3), PaalLengte[4]);
  Form5->close();
}

// A rake typed as "VVVV..." is refused as not a number, once. The click on
// OK that took the focus from the cell goes on while that message is up (a
// modal message runs the event loop): it must find no refused text to read,
// and store nothing, so that no message of a rake of zero comes before or
// after the right one.
TEST_F(InputWindows, ARefusedCellIsToldOnceAndAnOkUnderItsMessageDoesNothing) {
  struct KlikOnderMelding : platform::OpnameKoppeling {
    std::function<void()> klik;
    int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
      const int antwoord = OpnameKoppeling::TonenMelding(tekst, soort, knoppen);
      if (klik) std::exchange(klik, {})();
      return antwoord;
    }
  } gebruiker;
  platform::HaakBlok blok(gebruiker);
  InitialiserenVoorbeeld();
  venster->Opdracht(THoofdOpdracht::HellingenPalen).trigger();
  ASSERT_TRUE(Form6->isVisible());
  const double voor = PaalHelling[2];
  gebruiker.meldingen.clear();
  gebruiker.klik = [] { Form6->BitBtn1->click(); };
  Typen(Form6->StringGrid1, 3, 1, QString(40, QLatin1Char('V')));
  ASSERT_EQ(gebruiker.meldingen.size(), 1u);
  EXPECT_NE(gebruiker.meldingen[0].tekst.find("is not a number"), std::string::npos) << gebruiker.meldingen[0].tekst;
  EXPECT_TRUE(Form6->isVisible());
  EXPECT_EQ(CelLezen(Form6->StringGrid1, 3, 1), voor);
  // OK afterwards takes the earlier value, and says nothing.
  Form6->BitBtn1->click();
  EXPECT_FALSE(Form6->isVisible());
  EXPECT_EQ(PaalHelling[2], voor);
  EXPECT_EQ(gebruiker.meldingen.size(), 1u);
}

TEST_F(InputWindows, HelpButtonsOpenTheirPageInTheChosenLanguageOrNameAMissingTopic) {
  ormitra::test::ProgrammaLijst programmas;
  programmas.lezer = true;
  const platform::HaakBlok blok(programmas);
  Form4->BitBtn3->click();
  TaalKeuzeNr = 1;
  Form5->BitBtn3->click();
  ASSERT_EQ(programmas.geopend.size(), 2);
  EXPECT_TRUE(programmas.geopend[0].endsWith("/en/tarvelo/1030.html")) << programmas.geopend[0].toStdString();
  EXPECT_TRUE(programmas.geopend[1].endsWith("/nl/tarvelo/1040.html")) << programmas.geopend[1].toStdString();
  EXPECT_TRUE(Meldingen().empty());
  // A topic without a page says so and names it.
  HulpTonen(99999);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(6060) + "99999)."});
  EXPECT_EQ(programmas.geopend.size(), 2);
}

// A page that exists while the desktop has no browser: the user hears that
// no browser was found (not that the page is missing) and is offered the
// program's help window, for a window's Help and for the index alike. An
// opener that starts and then fails offers it too.
TEST_F(InputWindows, WithoutABrowserTheHelpWindowIsOfferedForAPageThatExists) {
  ormitra::test::ProgrammaLijst programmas;
  const platform::HaakBlok blok(programmas);
  auto hulpVenster = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("HulpVenster") && w->isVisible()) return w;
    return static_cast<QWidget*>(nullptr);
  };
  for (int taal : {2, 1}) {
    TaalKeuzeNr = taal;
    TaalOffset = taal == 1 ? 10000 : 20000;
    const struct {
      std::function<void()> vragen;
      const char* pagina;
    } gevallen[] = {{[] { Form4->BitBtn3->click(); }, "/tarvelo/1030.html"}, {[] { HulpIndexTonen(); }, "/tarvelo/index.html"}};
    for (const auto& g : gevallen) {
      SCOPED_TRACE(std::string(g.pagina) + (taal == 1 ? " nl" : " en"));
      haak.meldingen.clear();
      haak.antwoorden = {platform::Resultaat::Nee};
      g.vragen();
      ASSERT_EQ(haak.meldingen.size(), 1u);
      const std::string& vraag = haak.meldingen[0].tekst;
      EXPECT_EQ(vraag.rfind(taal == 1 ? "Er is geen webbrowser gevonden om de hulppagina /" : "No web browser was found to show the help page /", 0), 0u) << vraag;
      EXPECT_NE(vraag.find(std::string(taal == 1 ? "/nl" : "/en") + g.pagina), std::string::npos) << vraag;
      EXPECT_EQ(hulpVenster(), nullptr);
      haak.meldingen.clear();
      haak.antwoorden = {platform::Resultaat::Ja};
      g.vragen();
      ASSERT_EQ(haak.meldingen.size(), 1u);
      QWidget* w = hulpVenster();
      ASSERT_NE(w, nullptr);
      const QUrl bron = w->findChild<QTextBrowser*>(QStringLiteral("HulpBrowser"))->source();
      EXPECT_TRUE(bron.toLocalFile().endsWith(QString::fromLatin1(g.pagina))) << bron.toString().toStdString();
      w->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  EXPECT_TRUE(programmas.geopend.isEmpty()) << "nothing was handed to a browser that is not there";
  TaalKeuzeNr = 2;
  TaalOffset = 20000;

  // The desktop claims a browser, but its opener fails after starting.
  programmas.lezer = true;
  haak.meldingen.clear();
  HulpTonen(1040);
  EXPECT_TRUE(haak.meldingen.empty());
  ASSERT_EQ(programmas.bewaakt.size(), 1u);
  ASSERT_TRUE(programmas.bewaakt[0]) << "the opening is watched";
  haak.antwoorden = {platform::Resultaat::Nee};
  programmas.bewaakt[0](QStringLiteral("xdg-open: no method available for opening"));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find("No web browser was found"), std::string::npos);
}

TEST_F(InputWindows, WindowPlacesAreKeptAndPulledBackOntoTheScreen) {
  Form4->Tonen();
  Form4->move(40, 50);
  Form4->resize(500, 400);
  Form4->close();
  EXPECT_EQ(reg.LezenGeheel("Tarvelo/Form4", "Left", 0), Form4->x());
  EXPECT_EQ(reg.LezenGeheel("Tarvelo/Form4", "Width", 0), 500);
  // Stored beyond the screen: back to half its width, the top to 0.
  const QRect scherm = Form5->screen()->geometry();
  reg.SchrijvenGeheel("Tarvelo/Form5", "Left", scherm.width() + 100);
  reg.SchrijvenGeheel("Tarvelo/Form5", "Top", -30);
  reg.SchrijvenGeheel("Tarvelo/Form5", "Width", 700);
  reg.SchrijvenGeheel("Tarvelo/Form5", "Height", 600);
  Form5->Tonen();
  EXPECT_EQ(Form5->pos(), QPoint(scherm.width() / 2, 0));
  EXPECT_EQ(Form5->size(), QSize(700, 600));
  Form5->close();
}

// Every column of every grid is as wide as its texts need: none is cut off.
// The grids get a font wider than the offscreen one, as a desktop may give
// them, so a column of fixed width shows; the delegate's size hint holds
// the cell margins.
TEST_F(InputWindows, GridColumnsAreWideEnoughForTheirTexts) {
  InitialiserenVoorbeeld();
  AantalCombinaties = 1;
  CombinatieOmschrijving = {"", "all"};
  CombinatieAantal = {1};
  CombinatieGevallen = {{2}};
  CombinatieFactoren = {{1.5}};
  const std::initializer_list<TTarveloVenster*> vensters{
      Form4, Form5, Form6, Form7, QarnBelastingCombinaties, QarnGeneratieCoordinaten, Form3};
  for (TTarveloVenster* w : vensters) {
    for (QTableWidget* g : w->findChildren<QTableWidget*>()) g->setFont(QFont(g->font().family(), 13));
    w->Tonen();
    for (QTableWidget* g : w->findChildren<QTableWidget*>()) {
      QStyleOptionViewItem optie;
      optie.initFrom(g);
      optie.font = g->font();
      optie.fontMetrics = QFontMetrics(g->font());
      for (int r = 0; r < std::min(g->rowCount(), 40); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
          const QTableWidgetItem* cel = g->item(r, c);
          if (!cel || cel->text().isEmpty()) continue;
          EXPECT_GE(g->columnWidth(c), g->itemDelegate()->sizeHint(optie, g->model()->index(r, c)).width())
              << w->objectName().toStdString() << "." << g->objectName().toStdString() << " row " << r
              << ": " << cel->text().toStdString();
        }
    }
  }
  for (TTarveloVenster* w : vensters) w->close();
}

TEST_F(InputWindows, EveryControlHasAnAccessibleNameAndTheWindowsRender) {
  InitialiserenVoorbeeld();
  AantalCombinaties = 1;
  CombinatieOmschrijving = {"", "all"};
  CombinatieAantal = {1};
  CombinatieGevallen = {{2}};
  CombinatieFactoren = {{1.5}};
  Form4->Tonen();
  Form5->Tonen();
  Form6->Tonen();
  Form7->Tonen();
  QarnBelastingCombinaties->Tonen();
  QarnGeneratieCoordinaten->Tonen();
  Form3->Tonen();
  Form8->resize(900, 650);
  Form8->Tonen();
  QApplication::processEvents();  // the layout settles and the plan follows it
  QDir().mkpath(QStringLiteral(ORMITRA_BRONMAP "/build/tests"));
  for (QWidget* w : std::initializer_list<QWidget*>{Form3, Form4, Form5, Form6, Form7, Form8,
                                                    QarnGeneratieCoordinaten, QarnBelastingCombinaties}) {
    EXPECT_TRUE(platform::qt::NamelozeBedieningen(w).isEmpty())
        << w->objectName().toStdString() << ": "
        << platform::qt::NamelozeBedieningen(w).join(QStringLiteral(", ")).toStdString();
    w->close();
  }
}

}  // namespace
}  // namespace tarvelo
