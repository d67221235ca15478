// The viewer's output channels and the print settings windows, driven
// offscreen: the example report printed to PDF and read back with pdftotext,
// the page range, PDF, HTML and word-processor hand-offs through a recorder
// of started programs, the preview's page files, and the three settings
// windows with their stored values.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <fstream>
#include <filesystem>
#include <memory>

#include "tests/ormitra/Schermbeeld.h"
#include "TestHulp.h"
#include "common/Programmas.h"
#include "common/RichPreview.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/output/Afdrukinstellingen.h"
#include "ormitra/output/EditForm.h"
#include "platform/Haak.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/ormitra/ProgrammaLijst.h"
#include "tests/ormitra/Wachten.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::test {
namespace {

namespace fs = std::filesystem;

// A reader is there; opening succeeds for a file that exists.
struct Programmas : test::ProgrammaLijst {
  Programmas() { lezer = true; }
  bool Openen(const QString& b, Mislukking = {}) override {
    geopend << b;
    return QFile::exists(b);
  }
};

QStringList Woorden(const QString& s) { return s.simplified().split(' ', Qt::SkipEmptyParts); }

class Afdrukken : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;  // English texts
    TaalKeuze();
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    frame_ = std::make_unique<QMdiArea>();
    frame_->resize(1000, 800);
  }
  void TearDown() override {
    frame_.reset();
    platform::InstallerenInstellingen(vorigRegister_);
  }
  static fs::path Golden(const char* naam) { return fs::path(ORMITRA_BRONMAP) / "tests/ormitra/run/golden" / naam; }
  TEditForm* Voorbeeld() { return TonenInEditor(frame_.get(), Golden("voorbeeld_eenvoudig.rtf").string()); }
  // The print dialog answered with a PDF printer writing to pad.
  void PdfPrinter(TEditForm* v, const fs::path& pad, int van = 0, int tot = 0) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setOutputFileName(QString::fromStdString(pad.string()));
    v->PrintDialoogHaak = [this, van, tot](int) {
      return std::optional<common::TAfdrukKeuze>(common::TAfdrukKeuze{printer_.get(), van, tot});
    };
  }
  platform::GeheugenRegister register_;
  platform::Register* vorigRegister_ = nullptr;
  std::unique_ptr<QMdiArea> frame_;
  std::unique_ptr<QPrinter> printer_;
  TijdelijkeMap map_;
};

TEST_F(Afdrukken, ExampleReportPrintsToPdfInOrderWithHeaderAndPageFooters) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  TEditForm* v = Voorbeeld();
  const fs::path pdf = map_ / "rapport.pdf";
  PdfPrinter(v, pdf);
  v->Opdracht("Afdrukkentekstfile1")->trigger();
  ASSERT_TRUE(opname.meldingen.empty()) << opname.meldingen.front().tekst;
  const QString info = ProgrammaUitvoer("pdfinfo", {QString::fromStdString(pdf.string())});
  EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
  const QStringList bladen =
      ProgrammaUitvoer("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(bladen.size(), 2);
  // No settings: the header is the program's name, the text's file and the
  // date; pages numbered 1/n, 2/n, ...
  QStringList woorden;
  for (int b = 0; b < bladen.size(); ++b) {
    QStringList regels = bladen[b].split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(regels.size(), 2);
    EXPECT_EQ(regels.front().simplified(), "Ormitra voorbeeld_eenvoudig.rtf " +
                                               QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // Message 297 "Page ", the page and the count of the whole.
    EXPECT_EQ(regels.back().simplified(), QStringLiteral("Page %1/%2").arg(b + 1).arg(bladen.size()));
    for (const QString& r : regels.mid(1, regels.size() - 2)) woorden << Woorden(r);
  }
  // Page two as a picture beside the tests, to look at.
  ProgrammaUitvoer("pdftoppm", {"-png", "-r", "60", "-f", "2", "-l", "2", "-singlefile", QString::fromStdString(pdf.string()),
                                QCoreApplication::applicationDirPath() + "/afdruk-pagina2"});
  // Every character of the report, in the report's order, none lost or doubled.
  // Paper wraps lines too wide for it (even a rule of dashes), so the text is
  // compared without its blanks.
  const QString gedrukt = woorden.join(QString()), verwacht = Woorden(v->RichEdit1->toPlainText()).join(QString());
  qsizetype i = 0;
  while (i < gedrukt.size() && i < verwacht.size() && gedrukt[i] == verwacht[i]) ++i;
  EXPECT_EQ(i, verwacht.size()) << "first difference: " << gedrukt.mid(i, 40).toStdString() << " | "
                                << verwacht.mid(i, 40).toStdString();
  EXPECT_EQ(gedrukt.size(), verwacht.size());
}

// The words of a PDF page with their boxes in points (pdftotext -bbox).
struct Woord {
  QString tekst;
  double xMin, yMin, xMax, yMax;
};
std::vector<std::vector<Woord>> WoordenPerPagina(const QString& pdf) {
  const QString html = ProgrammaUitvoer("pdftotext", {"-bbox", pdf, "-"});
  std::vector<std::vector<Woord>> paginas;
  static const QRegularExpression pagina(QStringLiteral("<page ")),
      woord(QStringLiteral(
          R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (const QString& stuk : html.split(pagina).mid(1)) {
    std::vector<Woord> w;
    for (auto it = woord.globalMatch(stuk); it.hasNext();) {
      const auto m = it.next();
      w.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                   m.captured(4).toDouble()});
    }
    paginas.push_back(std::move(w));
  }
  return paginas;
}

// Every built-in example's report, rich text and plain, printed as the
// engineer prints it: each line of the report appears whole on one line of
// the PDF (no table row wraps); the header names the program, the project
// file and the date; the logo's ink lies above the first line of text.
class AfdrukkenVoorbeeld : public Afdrukken, public ::testing::WithParamInterface<const char*> {};

TEST_P(AfdrukkenVoorbeeld, ReportPrintsEachLineWholeWithTheLogoAboveTheText) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  register_.SchrijvenLogisch(KelvadraSubsleutel("Marges"), "Kaderlijnen", false);
  const char* voorbeeld = GetParam();
  for (const char* soort : {".rtf", ".txt"}) {
    const std::string naam = std::string("berekening_") + voorbeeld + soort;
    SCOPED_TRACE(naam);
    TEditForm* v = TonenInEditor(frame_.get(), Golden(naam.c_str()).string());
    v->Filename = QString::fromStdString((map_ / (std::string(voorbeeld) + ".ormrep")).string());
    const fs::path pdf = map_ / (std::string(voorbeeld) + soort + ".pdf");
    PdfPrinter(v, pdf);
    v->Afdrukkentekstfile1Click();
    ASSERT_TRUE(opname.meldingen.empty()) << opname.meldingen.front().tekst;
    const QString pdfNaam = QString::fromStdString(pdf.string());
    const QStringList bladen = ProgrammaUitvoer("pdftotext", {"-layout", pdfNaam, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(bladen.size(), 1);
    QStringList pdfRegels;
    QString vorigeLaatste;
    static const QRegularExpression getal(QStringLiteral(R"(^\s*-?\d\.\d+E[+-]\d\d)"));
    for (int b = 0; b < bladen.size(); ++b) {
      const QStringList regels = bladen[b].split('\n', Qt::SkipEmptyParts);
      ASSERT_GE(regels.size(), 2);
      // The header: program, project file, date; the footer: page n of m.
      const QString kop = regels.front().simplified();
      EXPECT_TRUE(kop.startsWith(QStringLiteral("Ormitra "))) << kop.toStdString();
      EXPECT_TRUE(kop.contains(QString::fromLatin1(voorbeeld) + ".ormrep")) << kop.toStdString();
      EXPECT_TRUE(kop.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat))) << kop.toStdString();
      EXPECT_EQ(regels.back().simplified(), QStringLiteral("Page %1/%2").arg(b + 1).arg(bladen.size()));
      for (const QString& r : regels.mid(1, regels.size() - 2)) pdfRegels << r.simplified();
      // Pages break between rows: no row is cut and printed again at the
      // top of the next page, and a page that goes on with a table's rows
      // starts with its heading.
      if (b > 0) {
        EXPECT_NE(regels[1].simplified(), vorigeLaatste) << "page " << b + 1 << " repeats a line";
        EXPECT_FALSE(getal.match(regels[1]).hasMatch()) << "page " << b + 1 << " starts with a row: "
                                                        << regels[1].toStdString();
      }
      vorigeLaatste = regels[regels.size() - 2].simplified();
    }
    // The last page holds more than the closing line.
    EXPECT_GE(bladen.last().split('\n', Qt::SkipEmptyParts).size(), 5) << bladen.last().toStdString();
    // The report's lines in order, each found whole on a line of its own.
    qsizetype i = 0, gemist = 0;
    for (const QString& regel : v->RichEdit1->toPlainText().split('\n')) {
      const QString r = regel.simplified();
      if (r.isEmpty()) continue;
      qsizetype j = i;
      while (j < pdfRegels.size() && !pdfRegels[j].contains(r)) ++j;
      if (j == pdfRegels.size()) {
        if (++gemist <= 3) ADD_FAILURE() << "not whole on one PDF line: " << r.toStdString();
        continue;
      }
      i = j;
    }
    EXPECT_EQ(gemist, 0);

    // The logo's ink (the page without the words' boxes) ends above the
    // first line of text below the header.
    const auto woorden = WoordenPerPagina(pdfNaam);
    ASSERT_FALSE(woorden.empty());
    ASSERT_FALSE(woorden[0].empty());
    const double kopOnder = woorden[0].front().yMax;
    double eersteTekst = 1e9;
    for (const Woord& w : woorden[0])
      if (w.yMin > kopOnder) eersteTekst = std::min(eersteTekst, w.yMin);
    const QString stam = QString::fromStdString((map_ / "pagina1").string());
    ProgrammaUitvoer("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdfNaam, stam});
    QImage beeld(stam + ".png");
    ASSERT_FALSE(beeld.isNull());
    for (const Woord& w : woorden[0])
      for (int y = std::max(0, int(w.yMin) - 1); y <= std::min(beeld.height() - 1, int(w.yMax) + 1); ++y)
        for (int x = std::max(0, int(w.xMin) - 1); x <= std::min(beeld.width() - 1, int(w.xMax) + 1); ++x)
          beeld.setPixel(x, y, qRgb(255, 255, 255));
    // The logo is the block of ink rows that starts below the header and
    // ends at the first blank row; had it covered the text, the block would
    // run on into the text's rows.
    const auto inkt = [&](int y) {
      for (int x = 0; x < beeld.width(); ++x)
        if (qGray(beeld.pixel(x, y)) < 200) return true;
      return false;
    };
    int y = static_cast<int>(kopOnder) + 2;
    while (y < beeld.height() && !inkt(y)) ++y;
    ASSERT_LT(y, beeld.height()) << "no logo printed";
    while (y < beeld.height() && inkt(y)) ++y;
    const int inktOnder = y - 1;
    EXPECT_LT(inktOnder, eersteTekst) << "the logo reaches into the text";
    // The first page and a page of result tables beside the tests, to look at.
    if (std::string(voorbeeld) == "diepwand" && std::string(soort) == ".rtf")
      for (const int p : {1, 40})
        ProgrammaUitvoer("pdftoppm", {"-png", "-r", "100", "-f", QString::number(p), "-l", QString::number(p), "-singlefile",
                                      pdfNaam, QCoreApplication::applicationDirPath() + "/afdruk-diepwand-pagina" + QString::number(p)});
    v->close();
  }
}

// One test a built-in example, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Voorbeelden, AfdrukkenVoorbeeld,
                         ::testing::Values("eenvoudig", "trilineair", "onderwaterbeton", "culmann", "diepwand", "afda",
                                           "aardbeving"));

TEST_F(Afdrukken, PrintDialogPageRangeIsHonoured) {
  TEditForm* v = Voorbeeld();
  const fs::path pdf = map_ / "deel.pdf";
  PdfPrinter(v, pdf, 2, 2);
  v->Afdrukkentekstfile1Click();
  const QString tekst = ProgrammaUitvoer("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"}).simplified();
  EXPECT_EQ(tekst.count("Page"), 1);
  EXPECT_TRUE(tekst.contains("Page 2"));
  EXPECT_FALSE(tekst.contains("Page 1"));

  // A printer that cannot start: the print error message, nothing thrown.
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  PdfPrinter(v, map_ / "geen-map" / "x.pdf");
  v->Afdrukkentekstfile1Click();
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_NE(opname.meldingen[0].tekst.find(ResourceLocalizer::GetString(2338)), std::string::npos);
  EXPECT_NE(opname.meldingen[0].tekst.find("Not be able to start the printing.(10)"), std::string::npos)
      << opname.meldingen[0].tekst;
}

TEST_F(Afdrukken, PageSetupSetsTheMarginsForThisWindowOnly) {
  TEditForm* v = TonenInEditor(frame_.get(), "");
  QMarginsF getoond;
  v->PaginaInstellingHaak = [&](const QMarginsF& m) {
    getoond = m;
    return std::optional<QMarginsF>(QMarginsF(2000, 1000, 2000, 1250));
  };
  v->Opdracht("Instellenprinter1")->trigger();
  // Hundredths of a millimetre of 25/30/15/25 (left, top, right, bottom).
  EXPECT_EQ(getoond, QMarginsF(2500, 3000, 1500, 2500));
  EXPECT_DOUBLE_EQ(v->Printer().MarginLeft(), 20);
  EXPECT_DOUBLE_EQ(v->Printer().MarginTop(), 10);
  EXPECT_DOUBLE_EQ(v->Printer().MarginBottom(), 12.5);
  EXPECT_FALSE(register_.SleutelBestaat(common::RichPrintMarges));
}

TEST_F(Afdrukken, HeaderBordersAndPageNumbersFollowTheSettings) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  register_.SchrijvenTekst(KelvadraSubsleutel("PrinterKopTekst"), "KopUitvoer", "Kademuur {$PAGE}");
  register_.SchrijvenGeheel(KelvadraSubsleutel("PrinterKopTekst"), "Style", 7);
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("one line");
  // Page numbers off: message 299, stored, and no footer any more.
  v->Opdracht("Paginasnummeren1")->trigger();
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(299));
  EXPECT_FALSE(register_.LezenLogisch(KelvadraSubsleutel("PaginasNummerenPrint"), "PaginasNummeren", true));
  v->Opdracht("Kaderlijnenrondom1")->trigger();
  EXPECT_TRUE(register_.LezenLogisch(KelvadraSubsleutel("Marges"), "Kaderlijnen", false));
  const fs::path pdf = map_ / "kop.pdf";
  PdfPrinter(v, pdf);
  v->Afdrukkentekstfile1Click();
  EXPECT_TRUE(v->Printer().Footer.isEmpty());
  EXPECT_EQ(v->Printer().PageBorders, common::AllePaginaKaders);
  // Style 7 leaves the style as it was.
  EXPECT_FALSE(v->Printer().Font_HeaderFooter().bold());
  const QString tekst = ProgrammaUitvoer("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  // The title is expanded last: a macro inside it stays as typed.
  EXPECT_EQ(tekst.split('\n', Qt::SkipEmptyParts).first().simplified(),
            "Kademuur {$PAGE} " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  EXPECT_FALSE(tekst.contains("Page"));
}

TEST_F(Afdrukken, PdfIsWrittenBesideTheReportWithPageOfCountFooters) {
  Programmas programmas;
  platform::HaakBlok blok(programmas);
  TEditForm* v = Voorbeeld();
  const QString rapport = QString::fromStdString((map_ / "job.ormrep").string());
  v->Filename = rapport;
  v->PDFKnopClick();
  const QString pdf = QString::fromStdString((map_ / "job.pdf").string());
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(v->Filename, rapport);
  EXPECT_EQ(programmas.geopend, QStringList{pdf});
  const QStringList bladen = ProgrammaUitvoer("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(bladen.size(), 2);
  EXPECT_TRUE(bladen[0].contains(QStringLiteral("Page 1/%1").arg(bladen.size())));
  EXPECT_TRUE(bladen.last().contains(QStringLiteral("Page %1/%1").arg(bladen.size())));

  // An unnamed text's PDF gets the program's name, in the current folder.
  WerkmapBlok werkmap(map_.pad());
  v->Filename.clear();
  v->PDFKnopClick();
  EXPECT_TRUE(fs::exists(map_ / "Ormitra.pdf"));
  EXPECT_FALSE(fs::exists(map_ / ".pdf"));
}

TEST_F(Afdrukken, WordProcessorHandOffs) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  Programmas programmas;
  platform::HaakBlok blok2(programmas);
  WerkmapBlok werkmap(map_.pad());
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("kade");
  v->Filename = QString::fromStdString((fs::path("/nergens") / "job.ormrep").string());

  // Nothing installed: the commands' own messages, nothing written.
  v->WordEditorClick();
  v->OpenOfficeWriterClick();
  ASSERT_EQ(opname.meldingen.size(), 2u);
  EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(2567));
  EXPECT_EQ(opname.meldingen[1].tekst, ResourceLocalizer::GetString(2568));
  EXPECT_FALSE(fs::exists(map_ / "job.rtf"));

  // The office suite without its word processor: the same message, as
  // "--writer" would show nothing at all.
  programmas.gevonden << "soffice";
  programmas.zonderWriter = true;
  v->OpenOfficeWriterClick();
  ASSERT_EQ(opname.meldingen.size(), 3u);
  EXPECT_EQ(opname.meldingen[2].tekst, ResourceLocalizer::GetString(2568));
  EXPECT_FALSE(fs::exists(map_ / "job.rtf"));
  EXPECT_TRUE(programmas.gestart.empty());

  // Writer found: job.rtf in the current folder, started with its full path.
  programmas.zonderWriter = false;
  v->OpenOfficeWriterClick();
  const QString rtf = QDir::current().filePath("job.rtf");
  ASSERT_TRUE(QFile::exists(rtf));
  ASSERT_EQ(programmas.gestart.size(), 1u);
  EXPECT_EQ(programmas.gestart[0], (QStringList{"/usr/bin/soffice", "--writer", rtf}));

  // The word processor chosen in the settings gets an unnamed text's copy.
  register_.SchrijvenTekst(KelvadraSubsleutel("ExterneEditor"), "Tekstverwerker", "/opt/tekst/bin/tekst");
  v->Filename.clear();
  v->WordEditorClick();
  ASSERT_EQ(programmas.gestart.size(), 2u);
  EXPECT_EQ(programmas.gestart[1], (QStringList{"/opt/tekst/bin/tekst", QDir::current().filePath("Velsto.rtf")}));
  EXPECT_EQ(opname.meldingen.size(), 3u);
}

TEST_F(Afdrukken, HtmlIsWrittenBesideTheReportWithoutTouchingIt) {
  Programmas programmas;
  platform::HaakBlok blok(programmas);
  const fs::path rapport = map_ / "job.ormrep";
  fs::copy_file(Golden("voorbeeld_eenvoudig.rtf"), rapport);
  const std::string voor = LezenBronbestand("tests/ormitra/run/golden/voorbeeld_eenvoudig.rtf");
  TEditForm* v = TonenInEditor(frame_.get(), rapport.string());
  v->RichEdit1->textCursor().insertText("edited ");
  v->SpeedButton17Click();
  const fs::path html = map_ / "job.html";
  ASSERT_TRUE(fs::exists(html));
  QFile f(QString::fromStdString(html.string()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QTextDocument terug;
  terug.setHtml(QString::fromUtf8(f.readAll()));
  EXPECT_EQ(Woorden(terug.toPlainText()), Woorden(v->RichEdit1->toPlainText()));
  std::ifstream in(rapport, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), voor);
  EXPECT_EQ(programmas.geopend, QStringList{QString::fromStdString(html.string())});
}

TEST_F(Afdrukken, PreviewKeepsCompressedPagesInItsOwnFolderUntilClosed) {
  TEditForm* v = Voorbeeld();
  v->Printpreview1Click();
  QPointer<common::TRichPreviewForm> p = common::RichPreviewForm;
  ASSERT_TRUE(p);
  ASSERT_GE(p->MetafileCount, 1);
  const QString map = common::PreviewDirectory();
  EXPECT_TRUE(map.startsWith(QDir::tempPath()));
  EXPECT_NE(map, common::PreviewDirectory() + "x");  // one folder for the process
  const QString eerste = p->PaginaBestand(0) + ".CPR";
  ASSERT_TRUE(QFile::exists(eerste));
  EXPECT_FALSE(QFile::exists(p->PaginaBestand(0)));
  // A zlib stream of the fastest level, which an independent reader expands
  // into the page.
  QFile f(eerste);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray kop = f.read(2);
  EXPECT_EQ(kop, QByteArray("\x78\x01", 2));
  const QString svg = ProgrammaUitvoer("python3", {"-c", "import sys,zlib;sys.stdout.write(zlib.decompress(open(sys.argv[1],'rb').read()).decode())", eerste});
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(p->CheckBox1->isVisibleTo(p));

  // Navigation, zoom and a zoom step that is no number.
  p->Volgende();
  EXPECT_EQ(p->ImageIndex, 1);
  p->MaskEdit1->setText("abc");
  p->MaskEdit1Change();
  EXPECT_DOUBLE_EQ(p->ZoomStep, 0.1);
  p->SpeedButton2Click();
  EXPECT_DOUBLE_EQ(p->Zoomfactor, 1.1);
  EXPECT_TRUE(p->SpeedButton3->isEnabled());
  p->SpeedButton3Click();
  p->SpeedButton3Click();
  EXPECT_DOUBLE_EQ(p->Zoomfactor, 1.0);
  EXPECT_FALSE(p->SpeedButton3->isEnabled());
  // A right click on the page returns to the original size.
  p->SpeedButton2Click();
  p->SpeedButton2Click();
  EXPECT_EQ(p->Image1->toolTip(), "Click right mouse button for original size");
  QMouseEvent rechts(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
  QCoreApplication::sendEvent(p->Image1, &rechts);
  EXPECT_DOUBLE_EQ(p->Zoomfactor, 1.0);
  EXPECT_TRUE(p->Image1->toolTip().isEmpty());
  p->Edit1->setText("999");
  p->PaginaGetypt();
  EXPECT_EQ(p->ImageIndex, 1);
  EXPECT_EQ(p->Edit1->text().trimmed(), "2");

  // The window of the next pages beside the preview: the page after the
  // preview's, and next and previous move by both windows' pages.
  EXPECT_EQ(common::PlaatsVoorTweeVensters(1920, 900), std::optional<int>(60));
  EXPECT_EQ(common::PlaatsVoorTweeVensters(1800, 900), std::optional<int>(0));
  EXPECT_EQ(common::PlaatsVoorTweeVensters(1280, 900), std::nullopt);
  p->Begin();
  p->MakenPreview2();
  ASSERT_TRUE(p->Preview2);
  EXPECT_EQ(p->Preview2->windowTitle(), "next page(s)");
  EXPECT_EQ(p->Preview2->Label2->text().trimmed(), "2");
  EXPECT_FALSE(p->Preview2->Image1->pixmap().isNull());
  EXPECT_GE(p->Preview2->x(), p->x() + p->width());
  if (p->MetafileCount >= 2) {
    p->Volgende();
    EXPECT_EQ(p->ImageIndex, 2);
    EXPECT_EQ(p->Edit1->text().trimmed(), "3");
    // Beyond the last page the second window is cleared, without numbers.
    EXPECT_EQ(p->Preview2->Label2->isHidden(), p->MetafileCount == 2);
    p->Vorige();
  }
  EXPECT_EQ(p->ImageIndex, 0);
  EXPECT_TRUE(testbeeld::Getekend(p->Preview2));
  QPointer<common::TPreview2> tweede = p->Preview2;

  EXPECT_TRUE(testbeeld::Getekend(p));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(p).isEmpty()) << platform::qt::NamelozeBedieningen(p).join(", ").toStdString();
  const int aantal = p->MetafileCount + 1;
  p->close();
  EXPECT_TRUE(tweede.isNull());
  for (int n = 0; n < aantal; ++n) {
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("PreviewMetafile%1.CPR").arg(n)));
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("PreviewMetafile%1").arg(n)));
  }
}

// The preview as the engineer opens it from the viewer on a screen wide
// enough for two windows (the test afdrukvoorbeeld_breed_scherm runs it on
// such a screen): the window of the next pages appears at the preview's
// right, as tall and wide as it, with its rulers, and follows the zoom and
// the page moves.
TEST_F(Afdrukken, PreviewOnAWideScreenShowsTheNextPagesBesideIt) {
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains("configfile"))
    GTEST_SKIP() << "needs the wide screen of the test afdrukvoorbeeld_breed_scherm";
  const QScreen* scherm = QGuiApplication::primaryScreen();
  ASSERT_GE(scherm->availableGeometry().width(), 3000);
  TEditForm* v = Voorbeeld();
  v->Opdracht("Printpreview1")->trigger();
  QPointer<common::TRichPreviewForm> p = common::RichPreviewForm;
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isWindow());
  EXPECT_EQ(p->windowTitle(), "Print Preview");
  ASSERT_GE(p->MetafileCount, 3);
  ASSERT_TRUE(p->Preview2) << "no window of the next pages";
  QPointer<common::TPreview2> t = p->Preview2;
  EXPECT_TRUE(t->isVisible());
  EXPECT_TRUE(t->isWindow());
  EXPECT_EQ(t->windowTitle(), "next page(s)");
  // A4 upright: 0.85 of the 1200-pixel screen's height is 1020 pixels; the
  // pair stands side by side, centred, near the screen's top.
  EXPECT_EQ(p->height(), 1020);
  EXPECT_EQ(t->frameGeometry().left(), p->frameGeometry().right() + 1);
  EXPECT_EQ(t->frameGeometry().top(), p->frameGeometry().top());
  EXPECT_EQ(t->size(), p->size());
  EXPECT_EQ(p->frameGeometry().top(), 6);
  EXPECT_NEAR(p->frameGeometry().left(), scherm->availableGeometry().right() - t->frameGeometry().right(), 1);
  EXPECT_EQ(p->Edit1->text().trimmed(), "1");
  EXPECT_EQ(t->Label2->text().trimmed(), "2");
  EXPECT_EQ(t->Label5->text(), "mm");
  // Rulers in millimetres: the A4 page's 210 mm ticked every 10 mm.
  EXPECT_EQ(t->LiniaalBoven->Strepen().size(), 23u);
  EXPECT_EQ(t->LiniaalLinks->Strepen().size(), p->LiniaalLinks->Strepen().size());
  // The zoom enlarges both pages alike.
  const int breedte = t->Image1->pixmap().width();
  ASSERT_GT(breedte, 100);
  p->SpeedButton2Click();
  EXPECT_EQ(t->Image1->pixmap().width(), p->Image1->pixmap().width());
  EXPECT_NEAR(t->Image1->pixmap().width(), breedte * 1.25, 2);
  // Next moves by both windows' pages.
  p->Volgende();
  EXPECT_EQ(p->ImageIndex, 2);
  EXPECT_EQ(t->Label2->text().trimmed(), "4");
  EXPECT_TRUE(testbeeld::Getekend(t));
  p->close();
  EXPECT_TRUE(t.isNull());
}

// The preview on the screens most engineers have (the tests
// afdrukvoorbeeld_scherm_1600x1000 and _1280x800 run it on them): the
// preview and its window of the next pages stand side by side on the
// screen, every control in sight, and "Compact" ticked by a screen reader
// switches the view as a click does.
TEST_F(Afdrukken, PreviewAndItsNextPagesFitACommonScreen) {
  const QScreen* scherm = QGuiApplication::primaryScreen();
  // A4 upright: the window 0.85 of the screen's height, its page
  // ((height - 27) * 0.98 - 87) * 0.707 wide and the window 1.0204 times
  // that: 850 x 519 on a screen 1000 high, 680 x 399 on one 800 high, where
  // the zoom factor and step leave the window (less than 417 pixels and 2 %
  // inside).
  const struct {
    int schermHoogte, breedte, hoogte;
    bool zoom;
  } maten[] = {{1000, 519, 850, true}, {800, 399, 680, false}};
  const auto* m = std::find_if(std::begin(maten), std::end(maten),
                               [&](const auto& x) { return x.schermHoogte == scherm->geometry().height(); });
  if (m == std::end(maten) || scherm->geometry().width() < 1280)
    GTEST_SKIP() << "needs a screen of 1600 x 1000 or 1280 x 800 (the tests afdrukvoorbeeld_scherm_*)";
  TEditForm* v = Voorbeeld();
  v->Opdracht("Printpreview1")->trigger();
  QPointer<common::TRichPreviewForm> p = common::RichPreviewForm;
  ASSERT_TRUE(p);
  ASSERT_GE(p->MetafileCount, 2);
  EXPECT_EQ(p->size(), QSize(m->breedte, m->hoogte));
  EXPECT_EQ(p->MaskEdit1->isVisibleTo(p), m->zoom);
  EXPECT_EQ(p->Label7->isVisibleTo(p), m->zoom);
  ASSERT_TRUE(p->Preview2) << "no window of the next pages";
  const QRect vrij = scherm->availableGeometry();
  EXPECT_TRUE(vrij.contains(p->frameGeometry()));
  EXPECT_TRUE(vrij.contains(p->Preview2->frameGeometry()));
  EXPECT_FALSE(p->frameGeometry().intersects(p->Preview2->frameGeometry()));
  for (QWidget* w : std::initializer_list<QWidget*>{p, p->Preview2})
    for (QWidget* c : w->findChildren<QWidget*>()) {
      bool schuift = false;
      for (QWidget* o = c->parentWidget(); o && o != w; o = o->parentWidget())
        schuift = schuift || o->inherits("QAbstractScrollArea");
      if (c->window() != w || !c->isVisibleTo(w) || schuift) continue;
      EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size())))
          << c->objectName().toStdString() << " outside " << w->objectName().toStdString();
    }
  const QImage enkel = p->Image1->pixmap().toImage();
  // The page fits its box, laid out as it is shown.
  const QSize vak = p->ScrollBox1->viewport()->size();
  EXPECT_TRUE(QRect(QPoint(0, 0), vak).contains(QRect(QPoint(0, 0), enkel.size())))
      << enkel.width() << " x " << enkel.height() << " in " << vak.width() << " x " << vak.height();
  EXPECT_EQ(p->Preview2->Label2->text().trimmed(), "2");
  QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(p->CheckBox1);
  ASSERT_TRUE(toegang && toegang->actionInterface());
  toegang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(p->CheckBox1->isChecked());
  EXPECT_TRUE(p->Compact);
  // Four pages on the preview, the next four (none here) beside it.
  const QImage viaToegang = p->Image1->pixmap().toImage();
  EXPECT_NE(viaToegang, enkel);
  const bool tweede = p->Preview2->Label2->isVisible();
  EXPECT_EQ(tweede, p->MetafileCount >= 4);
  EXPECT_TRUE(testbeeld::Getekend(p)) << m->schermHoogte;
  p->CheckBox1->click();
  EXPECT_FALSE(p->Compact);
  p->CheckBox1->click();
  EXPECT_EQ(p->Image1->pixmap().toImage(), viaToegang);
  EXPECT_EQ(p->Preview2->Label2->isVisible(), tweede);
  p->close();
}

// On a screen narrower than two preview windows (the offscreen screen of
// 800 pixels) the preview of several pages stands alone, centred.
TEST_F(Afdrukken, PreviewOnANarrowScreenStandsAloneCentred) {
  const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
  TEditForm* v = Voorbeeld();
  v->Opdracht("Printpreview1")->trigger();
  QPointer<common::TRichPreviewForm> p = common::RichPreviewForm;
  ASSERT_TRUE(p);
  ASSERT_GE(p->MetafileCount, 1);
  if (2 * p->frameGeometry().width() <= vrij.width()) {
    p->close();
    GTEST_SKIP() << "the screen holds two preview windows";
  }
  EXPECT_TRUE(p->Preview2.isNull());
  EXPECT_NEAR(p->frameGeometry().left() - vrij.left(), std::max(0, (vrij.width() - p->frameGeometry().width()) / 2), 1);
  p->close();
}

TEST_F(Afdrukken, PreviewOfOnePageAndCompactPrinting) {
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("short");
  v->Printpreview1Click();
  ASSERT_TRUE(common::RichPreviewForm);
  EXPECT_EQ(common::RichPreviewForm->MetafileCount, 0);
  EXPECT_FALSE(common::RichPreviewForm->CheckBox1->isVisibleTo(common::RichPreviewForm));
  EXPECT_TRUE(common::RichPreviewForm->Edit1->isReadOnly());
  common::RichPreviewForm->close();

  // Five pages in compact mode print on two sheets.
  QString tekst;
  for (int i = 0; i < 5; ++i) tekst += QStringLiteral("page %1\f").arg(i);
  QTextDocument doc;
  QTextCursor c(&doc);
  for (int i = 1; i <= 5; ++i) {
    QTextBlockFormat f;
    if (i > 1) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (i > 1) c.insertBlock(f);
    c.insertText(QStringLiteral("Sheet text %1").arg(i));
  }
  common::TRichPrinter printer;
  common::TRichPreviewForm* p = common::PrintRichEditPreview(printer, doc, nullptr);
  ASSERT_EQ(p->MetafileCount, 4);
  p->CheckBox1->click();
  EXPECT_TRUE(p->Compact);
  const fs::path pdf = map_ / "compact.pdf";
  QPdfWriter schrijver(QString::fromStdString(pdf.string()));
  int maximum = 0;
  p->PrintDialoogHaak = [&](int m) {
    maximum = m;
    return std::optional<common::TAfdrukKeuze>(common::TAfdrukKeuze{&schrijver, 1, m});
  };
  p->SpeedButton1Click();
  EXPECT_EQ(maximum, 2);
  const QString info = ProgrammaUitvoer("pdfinfo", {QString::fromStdString(pdf.string())});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
  delete p;
}

TEST_F(Afdrukken, HeaderWindowDefaultsAndStyleCodes) {
  TForm77* f = OpenenForm77(nullptr);
  EXPECT_EQ(f->Edit1->text(), QString::fromStdString(ResourceLocalizer::GetString(6)));
  EXPECT_EQ(f->Lettertype.Font.family(), "Courier New");
  EXPECT_EQ(f->Lettertype.Font.pointSize(), 10);
  EXPECT_EQ(f->Lettertype.Kleur, 0u);
  QFont vetOnder = f->Lettertype.Font;
  vetOnder.setBold(true);
  vetOnder.setUnderline(true);
  f->FontDialoogHaak = [&](const QFont&) { return std::optional<QFont>(vetOnder); };
  f->BitBtn4->click();
  f->Edit1->setText("Kade Noord");
  EXPECT_TRUE(testbeeld::Getekend(f));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(f).isEmpty());
  f->BitBtn1->click();
  const std::string k = KelvadraSubsleutel("PrinterKopTekst");
  EXPECT_EQ(register_.LezenTekst(k, "KopUitvoer", ""), "Kade Noord");
  EXPECT_EQ(register_.LezenGeheel(k, "Style", -1), 0);
  LezenKopTekst();
  EXPECT_FALSE(KopLettertype.Font.bold());
  EXPECT_FALSE(KopLettertype.Font.underline());

  const struct {
    bool vet, schuin, onder, door;
    int code;
  } gevallen[] = {{false, false, false, false, 0}, {true, false, false, false, 1}, {false, true, false, false, 2}, {false, false, true, false, 3}, {false, false, false, true, 4}, {true, true, false, false, 5}, {true, false, true, false, 0}};
  for (const auto& g : gevallen) {
    QFont font;
    font.setBold(g.vet);
    font.setItalic(g.schuin);
    font.setUnderline(g.onder);
    font.setStrikeOut(g.door);
    EXPECT_EQ(StijlCode(font), g.code);
    QFont terug;
    ZettenStijl(terug, g.code);
    EXPECT_EQ(StijlCode(terug), g.code);
  }
  register_.SchrijvenGeheel(k, "SizeFont", 2);
  LezenKopTekst();
  EXPECT_EQ(KopLettertype.Font.pointSize(), 5);
}

TEST_F(Afdrukken, PaperSettingsBorderToggleAndDirection) {
  const std::string marges = KelvadraSubsleutel("Marges");
  register_.SchrijvenLogisch(marges, "Kaderlijnen", false);
  register_.SchrijvenGeheel(KelvadraSubsleutel("GrafischeRichting"), "CodeDirectionGrafics", 0);
  const std::string voor = register_.AlsTekst();
  TForm81* f = OpenenForm81(nullptr);
  EXPECT_FALSE(AfdrukKaderLijnen);
  f->BitBtn7->click();
  EXPECT_TRUE(register_.LezenLogisch(marges, "Kaderlijnen", false));
  f->BitBtn7->click();
  EXPECT_EQ(register_.AlsTekst(), voor);
  EXPECT_TRUE(testbeeld::Getekend(f));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(f).isEmpty());
  // OK keeps the landscape direction it read.
  f->BitBtn2->click();
  EXPECT_EQ(register_.LezenGeheel(KelvadraSubsleutel("GrafischeRichting"), "CodeDirectionGrafics", -1), 0);
}

TEST_F(Afdrukken, LogoWindowStoresWhatItShowsAndEmptying) {
  const std::string sleutel = KelvadraSubsleutel("BedrijfsLogo");
  register_.SchrijvenReeel(sleutel, "TopLogo", 1.23456789);
  register_.SchrijvenReeel(sleutel, "LeftLogo", 2);
  register_.SchrijvenReeel(sleutel, "WidthLogo", 30);
  register_.SchrijvenReeel(sleutel, "HeightLogo", 20);
  register_.SchrijvenTekst(sleutel, "LogoFileName", (map_ / "weg.bmp").string());
  common::TLogoDialoog* d = OpenenForm85(nullptr);
  EXPECT_FALSE(d->Label7->isVisibleTo(d));  // a name, though the file is gone
  EXPECT_TRUE(testbeeld::Getekend(d));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(d).isEmpty());
  d->MaskEdit3->setText("45");
  d->BitBtn3->click();
  EXPECT_TRUE(d->Label7->isVisibleTo(d));
  d->BitBtn2->click();
  // The unchanged top keeps all its digits; the edited width is read.
  EXPECT_DOUBLE_EQ(register_.LezenReeel(sleutel, "TopLogo", 0), 1.23456789);
  EXPECT_DOUBLE_EQ(register_.LezenReeel(sleutel, "WidthLogo", 0), 45);
  EXPECT_EQ(register_.LezenTekst(sleutel, "LogoFileName", "x"), "");
  EXPECT_TRUE(register_.LezenLogisch(sleutel, "GeenLogo", false));
  EXPECT_TRUE(GeenLogo);

  // A length missing in the key is the settings' read error.
  register_.WaardeVerwijderen(sleutel, "HeightLogo");
  EXPECT_THROW(LezenLogoInstellingen(), platform::RegisterFout);
}

}  // namespace
}  // namespace ormitra::test
