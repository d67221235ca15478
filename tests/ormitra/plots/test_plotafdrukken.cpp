// The page model of plot printing: minimum size, the fitted rectangle (a
// property check over many boxes), stretching to an aspect, the page
// orientation taken from the first plot, a new layout only when the plot's
// proportions change by more than 2 %, and the printed page read back.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <random>

#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/plots/PlotAfdrukken.h"
#include "ormitra/plots/PlotPrintDialoog.h"
#include "ormitra/plots/PrintKeuze.h"
#include "platform/qt/Toegankelijkheid.h"
#include "ormitra/plots/XYPlot.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::plots {
namespace {

TEST(PlotPrinting, MinimumSize) {
  struct Geval {
    int w, h, W, H;
  } gevallen[] = {{80, 60, 101, 76}, {120, 90, 120, 90}, {100, 75, 100, 75}, {200, 30, 501, 76}};
  for (const Geval& g : gevallen) {
    int w = g.w, h = g.h;
    EnsureMinimumSize(w, h);
    EXPECT_EQ(w, g.W) << g.w << "x" << g.h;
    EXPECT_EQ(h, g.H) << g.w << "x" << g.h;
  }
}

TEST(PlotPrinting, FitRectLiesInsideCentredAtTheAspect) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> maat(20, 2000);
  std::uniform_real_distribution<double> aspect(0.2, 5);
  for (int i = 0; i < 2000; ++i) {
    const int W = maat(gen), H = maat(gen);
    const double A = aspect(gen);
    const QRect r = FitRect(W, H, A);
    ASSERT_GE(r.left(), 0);
    ASSERT_GE(r.top(), 0);
    ASSERT_LE(r.left() + r.width(), W);
    ASSERT_LE(r.top() + r.height(), H);
    // One side fills the box; the other is centred within a pixel.
    ASSERT_TRUE(r.width() == W || r.height() == H);
    ASSERT_LE(std::abs(r.left() - (W - r.left() - r.width())), 1);
    ASSERT_LE(std::abs(r.top() - (H - r.top() - r.height())), 1);
    // The aspect within the rounding of one side.
    ASSERT_NEAR(r.width(), r.height() * A, std::max(1.0, A));
  }
  // A 4:3 picture in a square box: full width, centred vertically.
  EXPECT_EQ(FitRect(400, 400, 4.0 / 3), QRect(0, 50, 400, 300));
}

TEST(PlotPrinting, AdjustToAspect) {
  int w = 300, h = 100;
  AdjustToAspect(w, h, 2);
  EXPECT_EQ(h, 150);
  w = 100, h = 300;
  AdjustToAspect(w, h, 0.5);
  EXPECT_EQ(w, 150);
}

TEST(PlotPrinting, OrientationFromTheFirstPlotAndLayoutBeyondTwoPercent) {
  test::ZorgenVoorApplicatie();
  test::TijdelijkeMap map("ormitra-plotdruk");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((map / "plot.pdf").string()));
  TXYPlot plot;
  plot.resize(400, 300);
  TPlotAfdruk afdruk(printer);
  afdruk.PrintPlot(plot, 0.85, 2, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  // The printed rectangle: full width of the picture, 85 % of its height.
  const QRect beeld = afdruk.PlotImage, pagina = afdruk.PageShape;
  EXPECT_NEAR(afdruk.Afgedrukt.width(), double(beeld.width()) / pagina.width() * printer.width(), 1);
  EXPECT_NEAR(afdruk.Afgedrukt.height(), 0.85 * beeld.height() / pagina.height() * printer.height(), 1);
  // The plot is centred in the page less 10 % margins.
  EXPECT_NEAR(beeld.center().x(), pagina.center().x(), 1);

  // 1 % narrower: the same layout; 5 %: a new one.
  plot.resize(396, 300);
  afdruk.PrintPlot(plot, 0.85, 0, {});
  EXPECT_EQ(afdruk.PlotImage, beeld);
  plot.resize(380, 300);
  afdruk.PrintPlot(plot, 0.85, 0, {});
  EXPECT_NE(afdruk.PlotImage, beeld);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_TRUE(afdruk.Afsluiten());
  EXPECT_TRUE(std::filesystem::exists(map / "plot.pdf"));

  // An upright first plot prints in portrait.
  QPrinter staand(QPrinter::HighResolution);
  staand.setOutputFormat(QPrinter::PdfFormat);
  staand.setOutputFileName(QString::fromStdString((map / "staand.pdf").string()));
  plot.resize(300, 300);
  TPlotAfdruk tweede(staand);
  tweede.PrintPlot(plot, 1, 0, {});
  EXPECT_EQ(staand.pageLayout().orientation(), QPageLayout::Portrait);
}

// The dialog as a form: its preview follows the page model (a wide plot on
// landscape paper, centred in the margins; "Fit to page" fills the drawing
// area), the printer set-up turns the preview with the paper, and Print
// puts the plot on one page of the chosen printer.
TEST(PlotPrinting, DialogShowsThePageAndPrintsWhatItShows) {
  ormitra::test::DialogenOpname dialogen;
  test::ZorgenVoorApplicatie();
  TaalNummer = 2;
  TaalKeuze();
  test::TijdelijkeMap map("ormitra-plotdialoog");
  TXYPlot plot;
  plot.resize(600, 300);
  plot.ZettenBereik(0, 10, -5, 5);
  TPlotReeks reeks;
  reeks.Kleur = Qt::red;
  for (int i = 0; i <= 10; ++i) reeks.Punten.push_back(QPointF(i, 4 * std::sin(i)));
  plot.Reeksen.push_back(reeks);
  TMFPrintDlg d(nullptr, plot);
  EXPECT_EQ(d.Label1->text(), "Set Size");
  EXPECT_EQ(d.btSetPrinter->text(), "Printer...");
  EXPECT_EQ(d.btPrint->text(), "Print");
  EXPECT_EQ(d.btClose->text(), "Close");
  ASSERT_EQ(d.cbAspectSize->count(), 2);
  EXPECT_EQ(d.cbAspectSize->itemText(0), "Original");
  EXPECT_EQ(d.cbAspectSize->itemText(1), "Fit to page");
  const TPlotAfdruk& a = d.Pagina();
  EXPECT_GT(a.PageShape.width(), a.PageShape.height());
  EXPECT_TRUE(a.PageShape.contains(a.DAR));
  EXPECT_NEAR(double(a.PlotImage.width()) / a.PlotImage.height(), 2.0, 0.05);
  EXPECT_NEAR(a.PlotImage.center().y(), a.DAR.center().y(), 1);
  d.cbAspectSize->setCurrentIndex(1);
  EXPECT_EQ(a.PlotImage, a.DAR);
  d.show();
  EXPECT_TRUE(testbeeld::Getekend(&d));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(&d).isEmpty());
  d.cbAspectSize->setCurrentIndex(0);

  // The set-up turns the paper: the preview follows.
  const QString pdf = QString::fromStdString((map / "dialoog.pdf").string());
  dialogen.printDialoog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    p.setPageOrientation(QPageLayout::Portrait);
    return true;
  };
  d.btSetPrinter->click();
  dialogen.printDialoog = nullptr;
  EXPECT_LT(a.PageShape.width(), a.PageShape.height());
  d.btPrint->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(info));
  const QString uit = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(uit.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << uit.toStdString();
}

}  // namespace
}  // namespace ormitra::plots
