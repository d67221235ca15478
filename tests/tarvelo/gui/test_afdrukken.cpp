// Tarvelo's print settings in its program: the logo dialog from the main
// window, the page settings from the report editor, the logo and the page
// numbers on the PDF pages (read back with pdftotext and pdftoppm).

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStatusBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include "common/Programmas.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/TarveloAfdrukken.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tests/tarvelo/gui/VensterTest.h"
#include "tests/ormitra/Wachten.h"

namespace tarvelo {
namespace {

// Opened files are recorded; nothing is started.
struct Programmas : common::TProgrammaKoppeling {
  using Haakinterface = common::TProgrammaKoppeling;
  QStringList geopend;
  bool lezer = true;
  bool Openen(const QString& b, Mislukking = {}) override {
    geopend << b;
    return true;
  }
  bool LezerAanwezig(const QString&) override { return lezer; }
};

QString Uitvoer(const QString& programma, const QStringList& argumenten) {
  return ormitra::test::ProgrammaUitvoer(programma, argumenten);
}

const std::string Logo = "Tarvelo.Instel/BedrijfsLogo";

class PrintSettings : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    KaderLijnen = false;
    GeenLogoAfdrukken = false;
    editor = std::make_unique<TEditForm>();
  }
  void TearDown() override {
    if (Form10) delete Form10.data();
    editor.reset();
    VensterTest::TearDown();
  }
  // A file of the output folder.
  QString Pad(const QString& naam) const { return QString::fromStdString(OutputDirectory) + naam; }
  // A report of n numbered lines, shown as the editor shows reports.
  void Rapport(int n) {
    QString tekst;
    for (int i = 1; i <= n; ++i) tekst += QStringLiteral("LOAD CASE no.: %1\n").arg(i, 3);
    QFile f(Pad(QStringLiteral("groep.TarveloOUT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst.toUtf8());
    f.close();
    editor->Tonen(QStringLiteral("groep.TarveloOUT"));
  }
  // A logo file in one solid colour, red: apart from the black text.
  QString LogoBestand() {
    QImage beeld(60, 40, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    const QString pad = Pad(QStringLiteral("logo.bmp"));
    EXPECT_TRUE(beeld.save(pad));
    return pad;
  }
  Programmas programmas;
  platform::HaakBlok programmaBlok{programmas};
  std::unique_ptr<TEditForm> editor;
};

TEST_F(PrintSettings, LogoDialogStartsFromTheDefaultsAndStoresAtEveryClose) {
  common::TLogoDialoog* d = OpenenForm10(nullptr);
  EXPECT_EQ(d->windowTitle(), QString::fromStdString(Tekst(1580)));
  // No settings: 0, 0, 15, 15 with 3 decimals in 6 characters, no picture.
  EXPECT_EQ(d->MaskEdit1->text(), " 0.000");
  EXPECT_EQ(d->MaskEdit2->text(), " 0.000");
  EXPECT_EQ(d->MaskEdit3->text(), "15.000");
  EXPECT_EQ(d->MaskEdit4->text(), "15.000");
  EXPECT_TRUE(d->Label7->isVisibleTo(d));
  EXPECT_EQ(d->Label7->text(), "no BITMAP");
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(d).isEmpty())
      << platform::qt::NamelozeBedieningen(d).join(", ").toStdString();
  d->close();
  EXPECT_EQ(reg.Lezen(Logo, "GeenLogo"), platform::RegisterWaarde(true));
  EXPECT_EQ(reg.Lezen(Logo, "TopLogo"), platform::RegisterWaarde(0.0));
  EXPECT_EQ(reg.Lezen(Logo, "WidthLogo"), platform::RegisterWaarde(15.0));
  EXPECT_EQ(reg.Lezen(Logo, "HeightLogo"), platform::RegisterWaarde(15.0));
  EXPECT_EQ(reg.Lezen(Logo, "LogoFileName"), platform::RegisterWaarde(std::string()));
  EXPECT_TRUE(GeenLogoAfdrukken);

  // Loading a bitmap: its name and "a logo" stored; a length that is no
  // number keeps its value, an edited one is read with the point.
  const QString bestand = LogoBestand();
  d = OpenenForm10(nullptr);
  QString titel;
  d->OpenDialoogHaak = [&](const QString& t, const QString&) {
    titel = t;
    return std::optional<QString>(bestand);
  };
  d->BitBtn1->click();
  EXPECT_EQ(titel, QString::fromStdString(Tekst(1570)));
  EXPECT_FALSE(d->Label7->isVisibleTo(d));
  d->MaskEdit1->setText("abc");
  d->MaskEdit3->setText(" 32.5");
  d->BitBtn2->click();
  EXPECT_EQ(reg.Lezen(Logo, "LogoFileName"), platform::RegisterWaarde(bestand.toStdString()));
  EXPECT_EQ(reg.Lezen(Logo, "GeenLogo"), platform::RegisterWaarde(false));
  EXPECT_EQ(reg.Lezen(Logo, "TopLogo"), platform::RegisterWaarde(0.0));
  EXPECT_EQ(reg.Lezen(Logo, "WidthLogo"), platform::RegisterWaarde(32.5));
  EXPECT_FALSE(GeenLogoAfdrukken);

  // Opened again: the stored values and the picture; "Empty BITMAP" and
  // closing store no name and no logo.
  d = OpenenForm10(nullptr);
  EXPECT_EQ(d->MaskEdit3->text(), "32.500");
  EXPECT_FALSE(d->Label7->isVisibleTo(d));
  d->BitBtn3->click();
  d->close();
  EXPECT_EQ(reg.Lezen(Logo, "LogoFileName"), platform::RegisterWaarde(std::string()));
  EXPECT_EQ(reg.Lezen(Logo, "GeenLogo"), platform::RegisterWaarde(true));
}

TEST_F(PrintSettings, PageSettingsOfTheEditorOnItsPrinter) {
  // First use without "Marges": borders on; the printer is set to portrait,
  // then the landscape button is checked (the direction code is still 0).
  editor->SpeedButton1Click();
  common::TSetupEdit* s = editor->SetupEdit;
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->windowTitle(), QString::fromStdString(Tekst(324)));
  EXPECT_TRUE(s->RadioButton2->isChecked());
  EXPECT_EQ(editor->Printer().Orientation, QPageLayout::Landscape);
  EXPECT_TRUE(KaderLijnen);
  EXPECT_EQ(s->BitBtn7->toolTip(), QString::fromStdString(Tekst(2253)));
  EXPECT_FALSE(reg.SleutelBestaat(common::RichPrintMarges));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(s).isEmpty());

  // The border button stores "0", then "1", its hint telling the state.
  s->BitBtn7->click();
  EXPECT_EQ(reg.Lezen(common::RichPrintMarges, "Kaderlijnen"), platform::RegisterWaarde(false));
  EXPECT_EQ(s->BitBtn7->toolTip(), QString::fromStdString(Tekst(2254)));
  s->BitBtn7->click();
  EXPECT_EQ(reg.Lezen(common::RichPrintMarges, "Kaderlijnen"), platform::RegisterWaarde(true));
  EXPECT_EQ(s->BitBtn7->toolTip(), QString::fromStdString(Tekst(2253)));

  // Margins of 20 mm (2000 hundredths) reach the editor's printer and are
  // stored; OK stores the direction checked.
  editor->PaginaInstellingHaak = [](const QMarginsF&) { return std::optional<QMarginsF>(QMarginsF(2000, 2000, 2000, 2000)); };
  editor->SpeedButton1Click();
  s->BitBtn5->click();
  EXPECT_DOUBLE_EQ(editor->Printer().MarginLeft(), 20);
  EXPECT_DOUBLE_EQ(reg.LezenReeel(common::RichPrintMarges, "MarginTop", 0), 20);
  s->RadioButton1->click();
  s->BitBtn2->click();
  EXPECT_EQ(reg.LezenGeheel(common::RichPrintMarges, "CodeDirection", -1), 1);
  EXPECT_FALSE(s->isVisible());

  // The logo button opens the logo dialog; closing the editor closes the
  // page settings.
  editor->SpeedButton1Click();
  s->BitBtn6->click();
  ASSERT_TRUE(Form10);
  EXPECT_TRUE(Form10->isVisible());
  editor->show();
  editor->close();
  EXPECT_FALSE(s->isVisible());

  // The border item of the editor switches the printer's borders and stores.
  editor->Opdracht(TEditorOpdracht::Kaderlijnenrondom1).trigger();
  EXPECT_FALSE(KaderLijnen);
  EXPECT_EQ(editor->Printer().PageBorders, 0u);
  EXPECT_EQ(reg.Lezen(common::RichPrintMarges, "Kaderlijnen"), platform::RegisterWaarde(false));
  editor->Opdracht(TEditorOpdracht::Kaderlijnenrondom1).trigger();
  EXPECT_EQ(editor->Printer().PageBorders, common::AllePaginaKaders);
}

TEST_F(PrintSettings, PdfPagesCarryTheLogoAndNumbersOfTheirCount) {
  // A logo 30 mm wide and 20 mm high, 10 mm in and 5 mm down. The printer
  // scales the logo's place and size by the text area to the page: A4 with
  // margins 25 (left), 15 (right), 30 (top), 25 (bottom) has a text area of
  // 170 x 242 mm, so the logo stands 25 + 10*170/210 = 33.1 mm from the
  // left edge, 30*170/210 = 24.3 mm wide and 20*242/297 = 16.3 mm high.
  reg.SchrijvenTekst(Logo, "LogoFileName", LogoBestand().toStdString());
  reg.SchrijvenReeel(Logo, "TopLogo", 5);
  reg.SchrijvenReeel(Logo, "LeftLogo", 10);
  reg.SchrijvenReeel(Logo, "WidthLogo", 30);
  reg.SchrijvenReeel(Logo, "HeightLogo", 20);
  reg.SchrijvenLogisch(Logo, "GeenLogo", false);
  Rapport(150);
  editor->Opdracht(TEditorOpdracht::PDFKnop).trigger();
  ASSERT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  const QString pdf = Pad(QStringLiteral("groep.pdf"));
  ASSERT_EQ(programmas.geopend, QStringList{pdf});
  EXPECT_EQ(editor->Filename, Pad(QStringLiteral("groep.TarveloOUT")));

  // Every page ends in "n/m": m the page count pdfinfo gives.
  const QString info = Uitvoer("pdfinfo", {pdf});
  const QRegularExpressionMatch aantal = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  ASSERT_TRUE(aantal.hasMatch()) << info.toStdString();
  const int m = aantal.captured(1).toInt();
  ASSERT_GE(m, 3);  // 150 lines of 10 points do not fit on two pages
  const QStringList bladen = Uitvoer("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(bladen.size(), m);
  QStringList regels;
  for (int b = 0; b < m; ++b) {
    const QStringList r = bladen[b].split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(r.back().simplified(), QStringLiteral("Page %1/%2").arg(b + 1).arg(m)) << b;
    for (const QString& x : r)
      if (x.contains("LOAD CASE")) regels << x.simplified();
  }
  ASSERT_EQ(regels.size(), 150);
  EXPECT_EQ(regels.front(), "LOAD CASE no.: 1");
  EXPECT_EQ(regels.back(), "LOAD CASE no.: 150");
  // The printer keeps its own footer for printing.
  EXPECT_EQ(editor->Printer().Footer, "Page {$PAGE}/{$PAGES}");
  // The editor says where the PDF went.
  EXPECT_TRUE(editor->statusBar()->currentMessage().contains(pdf)) << editor->statusBar()->currentMessage().toStdString();
  // Without a PDF viewer on the desktop the engineer is told, with the
  // file's place, and nothing is started.
  programmas.lezer = false;
  programmas.geopend.clear();
  editor->Opdracht(TEditorOpdracht::PDFKnop).trigger();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find(pdf.toStdString()), std::string::npos) << haak.meldingen[0].tekst;
  EXPECT_NE(haak.meldingen[0].tekst.find(Tekst(6354)), std::string::npos) << haak.meldingen[0].tekst;
  EXPECT_TRUE(programmas.geopend.isEmpty());
  haak.meldingen.clear();
  programmas.lezer = true;

  // The red ink of the last page at 72 dpi (2.835 pixels a millimetre):
  // its bounding box is the logo.
  const QString png = QCoreApplication::applicationDirPath() + "/tarvelo-logo-pagina";
  Uitvoer("pdftoppm", {"-png", "-r", "72", "-f", QString::number(m), "-l", QString::number(m), "-singlefile", pdf, png});
  const QImage beeld(png + ".png");
  ASSERT_FALSE(beeld.isNull());
  const double mm = 72 / 25.4;
  int links = beeld.width(), rechts = -1, boven = beeld.height(), onder = -1;
  const auto rood = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x)
      if (rood(beeld.pixel(x, y))) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        boven = std::min(boven, y);
        onder = std::max(onder, y);
      }
  ASSERT_GE(rechts, 0) << "no logo on the page";
  EXPECT_NEAR(links / mm, 33.1, 1.0);
  EXPECT_NEAR((rechts - links) / mm, 24.3, 1.0);
  EXPECT_NEAR((onder - boven) / mm, 16.3, 1.0);
  // Under the header line: the top at 5*242/297 = 4.1 mm below the line
  // that follows the header, which stands in the top margin of 30 mm.
  EXPECT_GT(boven / mm, 4.1 + 15);
  EXPECT_LT(boven / mm, 4.1 + 30);

  // "No logo" leaves that place white; a logo file that cannot be read is
  // reported by name and no PDF is made.
  reg.SchrijvenTekst(Logo, "LogoFileName", "");
  editor->PDFKnopClick();
  Uitvoer("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf, png + "-leeg"});
  const QImage leeg(png + "-leeg.png");
  EXPECT_FALSE(rood(leeg.pixel(static_cast<int>(45 * mm), static_cast<int>(30 * mm))));
  QFile::remove(pdf);
  reg.SchrijvenTekst(Logo, "LogoFileName", Pad("weg.bmp").toStdString());
  editor->Opdracht(TEditorOpdracht::PDFKnop).trigger();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, Tekst(6040) + Pad("weg.bmp").toStdString());
  EXPECT_FALSE(QFile::exists(pdf));
}

// The load table of a report placed so that its heading would end page
// one: printed to PDF from the editor, the heading goes to page two with
// its rows, and the rows that go on to page three come under the heading
// again.
TEST_F(PrintSettings, LoadTableHeadingStaysWithItsRowsOnEveryPage) {
  // The lines a page holds: those of page one of a plain report.
  Rapport(150);
  editor->Opdracht(TEditorOpdracht::PDFKnop).trigger();
  ASSERT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  const QString pdf = Pad(QStringLiteral("groep.pdf"));
  const auto bladen = [&] { return Uitvoer("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts); };
  const int vol = static_cast<int>(bladen().front().count("LOAD CASE"));
  ASSERT_GT(vol, 20);
  const QString kop = QString::fromStdString(Tekst(94)).simplified();
  QString tekst;
  for (int i = 1; i <= vol - 3; ++i) tekst += QStringLiteral("LOAD CASE no.: %1\n").arg(i, 3);
  tekst += "\n" + QString::fromStdString(Tekst(94)) + "\n                 [kN]       [kN]        [kN]\n" +
           QString(80, '-') + "\n";
  for (int c = 1; c <= 2 * vol; ++c) tekst += QStringLiteral("  %1         10.00      20.00      30.00\n").arg(c, 3);
  QFile f(Pad(QStringLiteral("groep.TarveloOUT")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tekst.toUtf8());
  f.close();
  editor->Tonen(QStringLiteral("groep.TarveloOUT"));
  editor->Opdracht(TEditorOpdracht::PDFKnop).trigger();
  ASSERT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  const QStringList b = bladen();
  ASSERT_GE(b.size(), 3);
  EXPECT_FALSE(b[0].simplified().contains(kop)) << "the heading ends page one";
  for (int p = 1; p < b.size(); ++p) {
    const QStringList regels = b[p].split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(regels.size(), 5);
    // Under the page's header line: the heading, its units, the rule.
    EXPECT_EQ(regels[1].simplified(), kop) << "page " << p + 1;
    EXPECT_EQ(regels[3].simplified(), QString(80, '-')) << "page " << p + 1;
  }
}

TEST_F(PrintSettings, TheMainWindowOpensTheLogoDialog) {
  {
    TSDIAppForm venster;
    QAction* a = &venster.Opdracht(THoofdOpdracht::Bedrijfslogo1);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(a->text(), QString::fromStdString(Tekst(257)));
    a->trigger();
    ASSERT_TRUE(Form10);
    EXPECT_TRUE(Form10->isVisible());
    EXPECT_EQ(Form10->parentWidget(), &venster);
  }
  EXPECT_FALSE(Form10);
}

}  // namespace
}  // namespace tarvelo
