// The rich-text printer: its column formats, macros, units and settings, and
// whole documents printed to PDF and read back with pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "common/RichPreview.h"
#include "common/RichPrint.h"
#include "platform/Register.h"
#include "tests/common/MetInstellingen.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/Wachten.h"
#include "tests/support/TijdelijkeMap.h"

namespace common {
namespace {

class RichPrint : public test::MetInstellingen {};

// Every character one unit wide: the wrapping rules without fonts.
double Tekens(const QString& s) { return static_cast<double>(s.size()); }

TEST_F(RichPrint, SwitchingToInchesConvertsLengthsAndFormats) {
  TRichPrinter p;
  p.SetMeasureUnit(TMeasureUnit::muInches);
  // 30/25.4 = 1.1811, 25/25.4 = 0.98425, 15/25.4 = 0.59055, 100/25.4 = 3.937.
  EXPECT_NEAR(p.MarginTop(), 1.181, 5e-4);
  EXPECT_NEAR(p.MarginBottom(), 0.984, 5e-4);
  EXPECT_NEAR(p.MarginLeft(), 0.984, 5e-4);
  EXPECT_NEAR(p.MarginRight(), 0.591, 5e-4);
  EXPECT_EQ(p.HeaderFormat, ">   3.937");
  EXPECT_EQ(p.FooterFormat, ">   3.937");
  EXPECT_NEAR(p.BorderOffset, 2 / 25.4, 1e-12);
  p.SetMeasureUnit(TMeasureUnit::muMillimeters);
  EXPECT_NEAR(p.MarginTop(), 30, 1e-9);
  EXPECT_EQ(p.HeaderFormat, "> 100.000");
}

TEST_F(RichPrint, MacrosAndColumnFormats) {
  EXPECT_EQ(ReplaceMacro("{$PAGE} of {$PAGE}", "{$PAGE}", "3"), "3 of 3");
  // A title that holds the macro itself is left in place.
  EXPECT_EQ(ReplaceMacro("[{$TITLE}]", "{$TITLE}", "a {$TITLE} b"), "[{$TITLE}]");
  EXPECT_EQ(ReplaceMacro("{$page}", "{$PAGE}", "3"), "{$page}");

  const QStringList specs = SplitAtBars("|>30|^");
  ASSERT_EQ(specs.size(), 3);
  const struct {
    QString spec;
    char uitlijning;
    double breedte;
  } gevallen[] = {{"", '<', 0}, {">30", '>', 30}, {"^", '^', 0}, {"<12.5", '<', 12.5}, {"x7", '<', 0}};
  for (const auto& g : gevallen) {
    const TKolom k = ParseColumnFormat(g.spec, 0);
    EXPECT_EQ(k.Uitlijning, g.uitlijning) << g.spec.toStdString();
    EXPECT_DOUBLE_EQ(k.Breedte, g.breedte) << g.spec.toStdString();
  }
}

TEST_F(RichPrint, WrappingBreaksAtBlanksOrAtTheWidth) {
  const struct {
    QString tekst;
    double breedte;
    QStringList delen;
  } gevallen[] = {
      // No blanks: cut at the width.
      {"abcdefghij", 5, {"abcde", "fghij"}},
      // The text that fits ends just before a blank: the blank is dropped.
      {"abc def ghi", 7, {"abc def", "ghi"}},
      // Otherwise the break follows the last blank that fits, which stays.
      {"abcd efgh", 6, {"abcd ", "efgh"}},
      {"ab", 5, {"ab"}},
  };
  for (const auto& g : gevallen) EXPECT_EQ(WriteWrapped(g.tekst, g.breedte, Tekens), g.delen) << g.tekst.toStdString();
  EXPECT_EQ(FitToWidth("abcdefgh", 3, Tekens), 3);
  EXPECT_EQ(FitToWidth("abc", 3, Tekens), 3);
}

TEST_F(RichPrint, MarginsAreRaisedToTheGutterAndRoundTripThroughTheSettings) {
  TRichPrinter p;
  p.ZettenPapier(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6, 7, 8, 9),
                             QPageLayout::Millimeter));
  p.SetMarginLeft(2);
  p.SetMarginTop(1);
  EXPECT_NEAR(p.MarginLeft(), 6, 1e-9);
  EXPECT_NEAR(p.MarginTop(), 7, 1e-9);
  p.SetMarginRight(20);
  p.SetMarginBottom(22);
  p.Orientation = QPageLayout::Landscape;
  p.WriteIniFile();
  EXPECT_EQ(register_.LezenGeheel(RichPrintMarges, "CodeMeasurement", -1), 1);
  EXPECT_EQ(register_.LezenGeheel(RichPrintMarges, "CodeDirection", -1), 0);

  TRichPrinter q;
  q.ReadIniFile();
  EXPECT_DOUBLE_EQ(q.MarginLeft(), 6);
  EXPECT_DOUBLE_EQ(q.MarginTop(), 7);
  EXPECT_DOUBLE_EQ(q.MarginRight(), 20);
  EXPECT_DOUBLE_EQ(q.MarginBottom(), 22);
  EXPECT_EQ(q.Orientation, QPageLayout::Landscape);

  // Stored in inches: read in inches.
  register_.SchrijvenGeheel(RichPrintMarges, "CodeMeasurement", 0);
  register_.SchrijvenReeel(RichPrintMarges, "MarginLeft", 1.5);
  TRichPrinter r;
  r.ReadIniFile();
  EXPECT_EQ(r.MeasureUnit(), TMeasureUnit::muInches);
  EXPECT_DOUBLE_EQ(r.MarginLeft(), 1.5);

  register_.WaardeVerwijderen(RichPrintMarges, "MarginBottom");
  TRichPrinter s;
  EXPECT_THROW(s.ReadIniFile(), platform::RegisterFout);
}

QString Uitvoer(const QString& programma, const QStringList& argumenten) {
  QProcess p;
  p.start(programma, argumenten);
  if (const ::testing::AssertionResult klaar = ormitra::test::ProgrammaKlaar(p); !klaar) {
    ADD_FAILURE() << klaar.message();
    return {};
  }
  if (p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

std::unique_ptr<QTextDocument> RegelsDoc(int n, bool slotAlinea) {
  auto doc = std::make_unique<QTextDocument>();
  QTextCursor c(doc.get());
  for (int i = 1; i <= n; ++i) {
    if (i > 1) c.insertBlock();
    c.insertText(QStringLiteral("Report line %1").arg(i));
  }
  if (slotAlinea) c.insertBlock();
  return doc;
}

// The count of report lines that just fill page one: with one line more,
// page two starts. 0 when no count up to far more than an A4 page holds
// does, so that a broken page count fails the test instead of hanging it.
int RegelsOpEenPagina(TRichPrinter& p, QPagedPaintDevice& maat) {
  constexpr int Grens = 1000;
  for (int n = 1; n < Grens; ++n)
    if (p.AantalPaginas(*RegelsDoc(n + 1, false), maat) != 1) return n;
  return 0;
}

// A row of `tekens` characters of numbers, ending in END.
QString BredeRij(int tekens) {
  QString rij;
  for (int i = 0; rij.size() < tekens; ++i) rij += QStringLiteral("%1 ").arg(i, 8, 10, QLatin1Char('0'));
  return rij.left(tekens - 3) + QStringLiteral("END");
}

// Five rows "row i " + the row's rest in Courier New 10 pt, as a report's
// wide tables.
std::unique_ptr<QTextDocument> BredeRijenDoc(const QString& rij) {
  auto doc = std::make_unique<QTextDocument>();
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPointSizeF(10);
  doc->setDefaultFont(courier);
  QTextCursor c(doc.get());
  for (int i = 0; i < 5; ++i) {
    if (i > 0) c.insertBlock();
    c.insertText(QStringLiteral("row %1 ").arg(i) + rij.mid(6));
  }
  return doc;
}

int PdfPaginas(const QString& pdf) {
  const QString info = Uitvoer("pdfinfo", {pdf});
  const int i = info.indexOf("Pages:");
  return i < 0 ? -1 : info.mid(i + 6).section('\n', 0, 0).trimmed().toInt();
}

TEST_F(RichPrint, PrintsADocumentToPdfWithHeaderFootersInOrder) {
  ormitra::test::TijdelijkeMap map;
  const QString pdf = QString::fromStdString((map.pad() / "rapport.pdf").string());
  QTextDocument doc;
  QTextCursor c(&doc);
  for (int i = 1; i <= 150; ++i) {
    if (i > 1) c.insertBlock();
    c.insertText(QStringLiteral("Report line %1").arg(i));
  }
  TRichPrinter p;
  p.Title = "Quay wall Noord";
  p.Bestand = "/home/ir/projecten/Kade.ormjob";
  p.Footer = "Page {$PAGE}/{$PAGES}";
  p.PageBorders = AllePaginaKaders;
  // The progress window tells the title and each page while printing, and
  // is gone afterwards.
  QStringList voortgang;
  p.OnNewPage = [&] {
    ASSERT_NE(p.Voortgang(), nullptr);
    EXPECT_TRUE(p.Voortgang()->isVisible());
    const auto tekst = [&](const char* naam) { return p.Voortgang()->findChild<QLabel*>(naam)->text(); };
    voortgang << tekst("lblStatus") + "|" + tekst("lblTitle") + "|" + tekst("lblPageNumber");
  };
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const int paginas = p.PrintRichEdit(doc, 1, printer);
  ASSERT_GE(paginas, 3);
  EXPECT_EQ(p.Voortgang(), nullptr);
  ASSERT_EQ(voortgang.size(), paginas);
  EXPECT_EQ(voortgang[1], "Currently Printing|Quay wall Noord|2");
  p.OnNewPage = nullptr;
  EXPECT_EQ(PdfPaginas(pdf), paginas);
  const QString info = Uitvoer("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains("595.276 x 841.89 pts") || info.contains("595 x 842 pts")) << info.toStdString();
  // The PDF's properties carry the report's title (a print through the
  // dialog to a file had none).
  EXPECT_TRUE(QRegularExpression("Title: +Quay wall Noord\n").match(info).hasMatch()) << info.toStdString();

  const QString tekst = Uitvoer("pdftotext", {"-layout", pdf, "-"});
  const QStringList bladen = tekst.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(bladen.size(), paginas);
  int vorige = 0;
  for (int b = 0; b < paginas; ++b) {
    const QStringList regels = bladen[b].split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(regels.size(), 3);
    // The header: the title, then the file and the date at the right.
    EXPECT_EQ(regels.front().simplified(), QStringLiteral("Quay wall Noord Kade.ormjob %1")
                                               .arg(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << b;
    EXPECT_EQ(regels.back().trimmed(), QStringLiteral("Page %1/%2").arg(b + 1).arg(paginas));
    // The report's lines follow on, page after page, none lost.
    for (const QString& r : regels.mid(1, regels.size() - 2)) {
      const int n = r.trimmed().section(' ', 2).toInt();
      EXPECT_EQ(n, vorige + 1) << r.toStdString();
      vorige = n;
    }
  }
  EXPECT_EQ(vorige, 150);

  // A page range prints only those pages, numbered as in the whole.
  const QString deel = QString::fromStdString((map.pad() / "deel.pdf").string());
  printer.setOutputFileName(deel);
  p.PrintRichEdit(doc, 1, printer, 2, 3);
  EXPECT_EQ(PdfPaginas(deel), 2);
  const QString deelTekst = Uitvoer("pdftotext", {"-layout", deel, "-"});
  EXPECT_FALSE(deelTekst.contains("Page 1/"));
  EXPECT_TRUE(deelTekst.contains(QStringLiteral("Page 2/%1").arg(paginas)));
  EXPECT_TRUE(deelTekst.contains(QStringLiteral("Page 3/%1").arg(paginas)));
}

// A table row wider than the paper keeps whole: the font is scaled down
// until the widest row fits, upright while that stays legible (6 pt and
// up), else on landscape paper; text that fits is printed as it is.
// A printer that cannot reach the paper's edge (here 6 mm all round) places
// the header, the logo under it and so the first line and every page break
// where a device that reaches the edge does: a preview and a print of a
// report count the same pages and break them at the same lines.
TEST_F(RichPrint, AnUnprintableEdgeMovesNeitherTheHeaderNorThePageBreaks) {
  ormitra::test::TijdelijkeMap map;
  auto doc = RegelsDoc(260, false);
  const auto afdrukken = [&](QPagedPaintDevice& dev) {
    TRichPrinter p;
    p.Title = "Quay wall Noord";
    p.Header = "Quay wall Noord";
    p.BitmapLogo = QImage(200, 100, QImage::Format_RGB32);
    p.BitmapLogo.fill(Qt::darkBlue);
    return p.PrintRichEdit(*doc, 1, dev);
  };
  const QString zonder = QString::fromStdString((map.pad() / "zonder-rand.pdf").string());
  const QString met = QString::fromStdString((map.pad() / "met-rand.pdf").string());
  int paginasZonder = 0, paginasMet = 0;
  {
    QPdfWriter schrijver(zonder);
    schrijver.setPageSize(QPageSize(QPageSize::A4));
    schrijver.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    paginasZonder = afdrukken(schrijver);
  }
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(met);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
    paginasMet = afdrukken(printer);
  }
  EXPECT_EQ(paginasMet, paginasZonder);
  EXPECT_EQ(PdfPaginas(met), PdfPaginas(zonder));
  // The top of the header's first word and of the first and last report
  // line on the first page, in points from the paper's top.
  const auto hoogten = [](const QString& pdf) {
    const QString bbox = Uitvoer("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf, "-"});
    std::vector<double> y;
    const QRegularExpression woord(R"re(yMin="([0-9.]+)"[^>]*>(Quay|Report)<)re");
    for (auto m = woord.globalMatch(bbox); m.hasNext();) y.push_back(m.next().captured(1).toDouble());
    return y;
  };
  const std::vector<double> a = hoogten(zonder), b = hoogten(met);
  ASSERT_GE(a.size(), 3u);
  ASSERT_EQ(a.size(), b.size()) << "the first page holds another number of lines";
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, a.size() - 1}) EXPECT_NEAR(a[i], b[i], 0.5) << "word " << i;
}

TEST_F(RichPrint, WideRowsKeepWholeByScalingTheFontOrTurningThePaper) {
  ormitra::test::TijdelijkeMap map;
  struct Geval {
    int tekens;         // characters of the widest row
    bool liggend;       // landscape expected
    double grootteMax;  // the row's printed size at most, points
  } gevallen[] = {{60, false, 10.01}, {130, false, 7.5}, {180, true, 6.8}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekens);
    const QString rij = BredeRij(g.tekens);
    const std::unique_ptr<QTextDocument> doc = BredeRijenDoc(rij);
    TRichPrinter p;
    p.Title = "Wide";
    const QString pdf = QString::fromStdString((map.pad() / ("breed" + std::to_string(g.tekens) + ".pdf")).string());
    QPdfWriter schrijver(pdf);
    schrijver.setPageSize(QPageSize(QPageSize::A4));
    p.PrintRichEdit(*doc, 1, schrijver);
    // The chosen orientation is the printer's again for the next document.
    EXPECT_EQ(p.Orientation, QPageLayout::Portrait);
    const QString info = Uitvoer("pdfinfo", {pdf});
    EXPECT_EQ(info.contains("842 x 595") || info.contains("841.89 x 595.276"), g.liggend) << info.toStdString();
    const QString tekst = Uitvoer("pdftotext", {"-layout", pdf, "-"});
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(tekst.contains((QStringLiteral("row %1 ").arg(i) + rij.mid(6)).simplified()) ||
                  tekst.simplified().contains((QStringLiteral("row %1 ").arg(i) + rij.mid(6)).simplified()));
    QStringList regels;
    for (const QString& r : tekst.split('\n'))
      if (r.contains(QStringLiteral("END"))) regels << r.simplified();
    EXPECT_EQ(regels.size(), 5) << tekst.toStdString();
    // The size the rows came out at, from the words' boxes.
    const QString bbox = Uitvoer("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression woord(QStringLiteral(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">[^<]*END</word>)re"));
    const auto m = woord.match(bbox);
    ASSERT_TRUE(m.hasMatch());
    const double hoogte = m.captured(2).toDouble() - m.captured(1).toDouble();
    // A word's box is about the font's size high.
    EXPECT_LE(hoogte, g.grootteMax * 1.25);
    EXPECT_GE(hoogte, KleinsteLetter * 0.9);
  }
}

TEST_F(RichPrint, LinePrintingBreaksPagesAndWrapsLongLines) {
  ormitra::test::TijdelijkeMap map;
  const QString pdf = QString::fromStdString((map.pad() / "regels.pdf").string());
  TRichPrinter p;
  p.Title = "Lines";
  p.TableFormat = "<20|>30|^40";
  QPdfWriter schrijver(pdf);
  schrijver.setPageSize(QPageSize(QPageSize::A4));
  p.BeginDoc(schrijver);
  for (int i = 1; i <= 100; ++i) p.WriteLine(QStringLiteral("Plain line %1").arg(i));
  // A line twice the width: wrapped after its last blank that fits.
  QString lang;
  for (int i = 0; i < 40; ++i) lang += QStringLiteral("word%1 ").arg(i, 2, 10, QLatin1Char('0'));
  p.WriteLine(lang.trimmed());
  p.WriteTableLine("left|right|line {$LINE}");
  EXPECT_GE(p.PageNumber(), 2);
  p.EndDoc();
  EXPECT_EQ(p.Voortgang(), nullptr);

  const QString tekst = Uitvoer("pdftotext", {"-layout", pdf, "-"});
  const QStringList bladen = tekst.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(bladen.size(), p.PageNumber());
  QStringList woorden;
  for (int b = 0; b < bladen.size(); ++b) {
    const QStringList regels = bladen[b].split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(regels.front().simplified(),
              "Lines " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(regels.back().simplified(), QStringLiteral("Page %1").arg(b + 1));
    for (const QString& r : regels.mid(1, regels.size() - 2)) woorden << r.simplified().split(' ');
  }
  QStringList verwacht;
  for (int i = 1; i <= 100; ++i) verwacht << "Plain"
                                          << "line" << QString::number(i);
  verwacht << lang.simplified().split(' ');
  // The table cells; {$LINE} is the line number on its page.
  verwacht << "left"
           << "right"
           << "line";
  ASSERT_EQ(woorden.mid(0, verwacht.size()), verwacht);
  ASSERT_EQ(woorden.size(), verwacht.size() + 1);
  EXPECT_GT(woorden.last().toInt(), 0);
  // The long line took more than one printed line.
  const QString laatste = bladen.last();
  EXPECT_FALSE(laatste.contains(lang.trimmed()));
}

TEST_F(RichPrint, EmptyTextPrintsOnePageAndAFinalParagraphMarkAddsNone) {
  ormitra::test::TijdelijkeMap map;
  const QString pdf = QString::fromStdString((map.pad() / "leeg.pdf").string());
  TRichPrinter p;
  p.Title = "Leeg";
  QPdfWriter schrijver(pdf);
  schrijver.setPageSize(QPageSize(QPageSize::A4));
  QTextDocument leeg;
  EXPECT_EQ(p.PrintRichEdit(leeg, 1, schrijver), 1);
  const QString tekst = Uitvoer("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(tekst.contains("Leeg"));
  EXPECT_TRUE(tekst.contains("Page 1"));

  // The count of lines that just fill page one: with one line more, page two
  // starts. A final empty paragraph after them must not add that page.
  QPdfWriter maat(QString::fromStdString((map.pad() / "maat.pdf").string()));
  maat.setPageSize(QPageSize(QPageSize::A4));
  const int n = RegelsOpEenPagina(p, maat);
  ASSERT_GT(n, 1);
  ASSERT_EQ(p.AantalPaginas(*RegelsDoc(n, false), maat), 1);
  EXPECT_EQ(p.AantalPaginas(*RegelsDoc(n, true), maat), 1);
  EXPECT_EQ(p.AantalPaginas(*RegelsDoc(n + 1, true), maat), 2);
}

// The body lines of each printed page (header and footer left off), read
// back from the PDF.
std::vector<QStringList> GedruktePaginas(TRichPrinter& p, const QTextDocument& doc, const QString& pdf) {
  QPdfWriter schrijver(pdf);
  schrijver.setPageSize(QPageSize(QPageSize::A4));
  p.PrintRichEdit(doc, 1, schrijver);
  std::vector<QStringList> paginas;
  for (const QString& blad : Uitvoer("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts)) {
    QStringList regels;
    for (const QString& r : blad.split('\n', Qt::SkipEmptyParts))
      if (!r.simplified().isEmpty()) regels << r.simplified();
    if (regels.size() >= 2) regels = regels.mid(1, regels.size() - 2);
    paginas.push_back(regels);
  }
  return paginas;
}

// A table that crosses pages, placed so that its heading falls at the
// bottom of page one, and a report whose closing line alone would be left
// for the last page. Read back from the PDF: each row printed once, in
// order; every page with rows starts them under the heading (its title,
// units and rule); the heading never ends a page without two rows under
// it; the last page holds more than the closing line.
TEST_F(RichPrint, TableHeadingRepeatsOnEveryPageKeepsWithItsRowsAndNoLineStandsAlone) {
  ormitra::test::TijdelijkeMap map;
  const QString pdf = QString::fromStdString((map.pad() / "tabel.pdf").string());
  TRichPrinter p;
  p.Title = "Tabel";
  QPdfWriter maat(QString::fromStdString((map.pad() / "maat.pdf").string()));
  maat.setPageSize(QPageSize(QPageSize::A4));
  // The lines that fill a page.
  const int vol = RegelsOpEenPagina(p, maat);
  ASSERT_GT(vol, 6);
  const QString kop = "Node Depth Moment", eenheden = "[-] [m] [kN.m]", lijn = QString(40, '-');
  constexpr int Rijen = 120;
  // Filler lines before the table: the heading's three lines end at the
  // page's bottom, or the first one or two rows do.
  for (const int vooraf : {vol - 2, vol - 3, vol - 4, vol - 5, vol - 6}) {
    SCOPED_TRACE(vooraf);
    QTextDocument doc;
    QTextCursor c(&doc);
    for (int i = 1; i <= vooraf; ++i) c.insertText(QStringLiteral("Report line %1\n").arg(i));
    c.insertText("\nNode   Depth   Moment\n [-]    [m]    [kN.m]\n" + lijn);
    for (int r = 1; r <= Rijen; ++r) c.insertText(QStringLiteral("\nRow %1   %2   %3").arg(r, 3).arg(r * 0.5).arg(r * 7));
    c.insertText("\n\nEnd of the calculation");
    const std::vector<QStringList> paginas = GedruktePaginas(p, doc, pdf);
    ASSERT_GE(paginas.size(), 3u);
    int vorige = 0;
    for (std::size_t b = 0; b < paginas.size(); ++b) {
      const QStringList& regels = paginas[b];
      const auto eerste = std::find_if(regels.begin(), regels.end(), [](const QString& r) { return r.startsWith("Row"); });
      if (eerste == regels.end()) continue;
      const auto i = eerste - regels.begin();
      ASSERT_GE(i, 3) << "rows without their heading on page " << b + 1;
      EXPECT_EQ(regels[i - 3], kop) << b + 1;
      EXPECT_EQ(regels[i - 2], eenheden) << b + 1;
      EXPECT_EQ(regels[i - 1], lijn) << b + 1;
      for (auto r = eerste; r != regels.end() && r->startsWith("Row"); ++r) {
        EXPECT_EQ(r->section(' ', 1, 1).toInt(), vorige + 1) << r->toStdString();
        vorige = r->section(' ', 1, 1).toInt();
      }
      if (vorige <= 2) {
        EXPECT_EQ(vorige, 2) << "the heading went to page " << b + 1 << " with fewer than two rows";
      }
    }
    EXPECT_EQ(vorige, Rijen);
    // Every filler line printed once: no line of a page is repeated on the next.
    int regelsVooraf = 0;
    for (const QStringList& regels : paginas)
      for (const QString& r : regels) regelsVooraf += r.startsWith("Report line") ? 1 : 0;
    EXPECT_EQ(regelsVooraf, vooraf);
    EXPECT_GE(paginas.back().size(), 3) << paginas.back().join(" | ").toStdString();
  }
  // A page full of lines, a blank line and the closing line: that line does
  // not go alone onto page two; lines of page one go with it.
  QTextDocument doc;
  QTextCursor c(&doc);
  for (int i = 1; i <= vol; ++i) c.insertText(QStringLiteral("Report line %1\n").arg(i));
  c.insertText("\nEnd of the calculation");
  const std::vector<QStringList> paginas = GedruktePaginas(p, doc, pdf);
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[1].back(), "End of the calculation");
  EXPECT_GE(paginas[1].size(), 3) << paginas[1].join(" | ").toStdString();
  EXPECT_EQ(paginas[0].size() + paginas[1].size(), static_cast<qsizetype>(vol) + 1);
}

TEST_F(RichPrint, BorderLinesLieAroundThePrintableArea) {
  TRichPrinter p;
  p.PageBorders = AllePaginaKaders;
  p.Header.clear();
  p.Footer.clear();
  QImage pagina;
  p.PrintRichEditPreview(*RegelsDoc(3, false), 300, [&](int, const std::function<void(QPainter&)>& tekenen) {
    pagina = QImage(p.PapierPixels(300), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter schilder(&pagina);
    tekenen(schilder);
  });
  ASSERT_EQ(pagina.size(), QSize(2480, 3508));
  // At 300 dpi: T = Round(30/25.4*300) = 354, B = 295, H = 3508-354-295 = 2859,
  // offset o = Round(2/25.4*300) = 24. The top line lies at T-o = 330, the
  // bottom line twice the offset below the area: T+H+2o = 3261.
  const int x = 1200;
  const auto donker = [&](int y) { return qGray(pagina.pixel(x, y)) < 128; };
  EXPECT_TRUE(donker(330));
  EXPECT_TRUE(donker(3261));
  EXPECT_FALSE(donker(3237));
  // Left line at L-o: L = Round(25/25.4*300) = 295, o = 24.
  EXPECT_TRUE(qGray(pagina.pixel(271, 2000)) < 128);
}

TEST_F(RichPrint, PreviewClosesOnEscapeFromEitherWindow) {
  // Escape closes the preview as its Close button does, pressed in the
  // preview itself or in the second window beside it (which hands its keys
  // to the preview); with a modifier it is no closing key.
  TRichPrinter p;
  for (const bool tweede : {false, true}) {
    QPointer<TRichPreviewForm> v = PrintRichEditPreview(p, *RegelsDoc(3, false), nullptr);
    ASSERT_TRUE(v);
    QWidget* doel = v;
    if (tweede) {
      v->MakenPreview2();
      ASSERT_TRUE(v->Preview2);
      doel = v->Preview2;
    }
    QKeyEvent metCtrl(QEvent::KeyPress, Qt::Key_Escape, Qt::ControlModifier);
    QCoreApplication::sendEvent(doel, &metCtrl);
    EXPECT_TRUE(v->isVisible()) << tweede;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(doel, &escape);
    EXPECT_FALSE(v->isVisible()) << tweede;
    delete v.data();
  }
}

TEST_F(RichPrint, PreviewRulersMeasureTheTurnedPaper) {
  // Rows of 180 characters do not fit upright paper legibly, so the pages
  // are made on landscape A4 (see the test above); the rulers beside the
  // preview must then run to 297 mm across and 210 mm down, as the page
  // they frame, and not keep the upright sheet the window began with.
  const std::unique_ptr<QTextDocument> doc = BredeRijenDoc(BredeRij(180));
  TRichPrinter p;
  ASSERT_EQ(p.Orientation, QPageLayout::Portrait);
  QPointer<TRichPreviewForm> v = PrintRichEditPreview(p, *doc, nullptr);
  ASSERT_TRUE(v);
  EXPECT_GT(v->PreviewPaper.width(), v->PreviewPaper.height());
  const auto grootste = [](const TLiniaal* l) {
    int m = 0;
    for (const TLiniaal::Streep& s : l->Strepen()) m = std::max(m, s.getal);
    return m;
  };
  // Ticks every 10 mm, numbered every 20 mm, one step past the sheet's
  // edge: 300 across a 297 mm sheet, 220 down a 210 mm one (upright, the
  // two would be swapped).
  EXPECT_EQ(grootste(v->LiniaalBoven), 300);
  EXPECT_EQ(grootste(v->LiniaalLinks), 220);
  delete v.data();
}

}  // namespace
}  // namespace common
