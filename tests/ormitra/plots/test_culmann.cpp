// The Culmann window and the printing of the pictures: the print dialog
// answered with PDF files, the settings in a register of the test's own.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/plots/BerekendVoorbeeld.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "PdfAfdrukker.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotCulmann.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {
namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

class PicturePrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    VoorbeeldCulmann();
    platform::InstallerenInstellingen(&reg);
  }
  void TearDown() override {
    for (TVensterNaam n : {Vensternaam::VelstoPrintCulmann1, Vensternaam::VelstoKeuzePrinten1, Vensternaam::VelstoPlotCulmannDrukken1,
                           Vensternaam::VelstoPlotGeometry1, Vensternaam::VelstoPrintInformatie1})
      delete Formvariabele(n).data();
  }
  // The window as a Culmann run of the input as it stands leaves it.
  TVelstoPlotCulmannDrukken1* Culmann() {
    test::ResultatenVanInvoer();
    auto* v = OpenenPlotCulmann();
    v->resize(640, 520);
    return v;
  }
  // The phases as copies of the first.
  static void Fasen(int n) {
    AantalBouwfasen = n;
    for (int p = 2; p <= n; ++p) KopierenBouwfase(1, p, true, true, true, true, true, true);
  }
  std::string Richting() const {
    const std::string s = KelvadraSubsleutel("GrafischeRichting");
    return reg.WaardeBestaat(s, "CodeDirectionGrafics") ? std::to_string(reg.LezenGeheel(s, "CodeDirectionGrafics", -1))
                                                        : "-";
  }
  platform::GeheugenRegister reg;
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

// The lengths of the series the last run computed.
TEST(WallLengthSeries, StepsUpAndDownStayWithinTheSeries) {
  const TRunResultaat eerder = Runresultaat();
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.Wand.StartLengteWand = 10;
    i.Wand.DeltaLengteWand = 2;
    i.Wand.AantalLengten = 3;
  });
  double l = 10;
  std::vector<std::pair<double, int>> op;
  for (int i = 0; i < 4; ++i) {
    const int n = StapLengte(l, true);
    op.emplace_back(l, n);
  }
  EXPECT_EQ(op, (std::vector<std::pair<double, int>>{{12, 2}, {14, 3}, {16, 4}, {16, 4}}));
  l = 12;
  EXPECT_EQ(StapLengte(l, false), 1);
  EXPECT_EQ(l, 10);
  EXPECT_EQ(StapLengte(l, false), 1);
  EXPECT_EQ(l, 10);
  // The longest series: the last length is number 21, the Culmann tables
  // hold 20.
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.Wand.StartLengteWand = 5;
    i.Wand.DeltaLengteWand = 1;
    i.Wand.AantalLengten = 20;
  });
  l = 24;
  EXPECT_EQ(StapLengte(l, true), 20);
  EXPECT_EQ(l, 25);
  HerstellenRunresultaat(eerder);
}

TEST_F(PicturePrinting, CulmannTabsLengthsAndZoom) {
  Fasen(4);
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  ASSERT_EQ(FormaterenGetal(1.520875, 9, 9, 3).find("1.521") != std::string::npos, true)
      << FormaterenGetal(1.520875, 9, 9, 3);
  Wand.LengteKeuze = 2;
  Wand.StartLengteWand = 10;
  Wand.DeltaLengteWand = 2;
  Wand.AantalLengten = 3;
  auto* v = Culmann();
  ASSERT_EQ(v->TabSet1->Aantal(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v->TabSet1->tabText(i), T(619) + QString::number(i + 1));
  EXPECT_FALSE(v->Panel4->isHidden());
  EXPECT_EQ(v->Edit1->text().toStdString(), FormaterenGetal(10, 9, 9, 3));
  // A step changes the shown length only: the project stays as it was.
  const std::string project = ProjectbestandTekst();
  v->SpinButton1Up->click();
  EXPECT_EQ(v->Edit1->text().toStdString(), FormaterenGetal(12, 9, 9, 3));
  EXPECT_EQ(v->LengteIndex, 2);
  v->SpinButton1Down->click();
  EXPECT_EQ(v->LengteIndex, 1);
  v->SpinButton1Up->click();
  EXPECT_EQ(ProjectbestandTekst(), project);
  // Zoom: three enlargements.
  for (int i = 0; i < 3; ++i) v->SpeedButton1->click();
  EXPECT_EQ(v->Label1->text(), T(1109) + QString::fromStdString(FormaterenGetal(1.520875, 9, 9, 3)));
  const QSize box = v->ScrollBox1->viewport()->size();
  EXPECT_EQ(v->Image1->width(), Rond(1.15 * 1.15 * 1.15 * box.width()));
  for (int i = 0; i < 3; ++i) v->SpeedButton2->click();
  EXPECT_FALSE(v->SpeedButton2->isEnabled());
  EXPECT_TRUE(v->Label1->text().isEmpty());
  // Without a series the panel is hidden.
  Wand.LengteKeuze = 1;
  v = Culmann();
  EXPECT_TRUE(v->Panel4->isHidden());
  EXPECT_TRUE(rec.meldingen.empty());
}

// The window as a Culmann run opens it in the main window's work area: once
// laid out, its first picture fills its box (not a small picture in the
// box's corner), and after a resize of the window it fills the box again.
TEST_F(PicturePrinting, CulmannFirstPictureFillsItsBoxAndFollowsResizes) {
  QMdiArea werkblad;
  werkblad.resize(1000, 800);
  werkblad.show();
  Werkblad = &werkblad;
  struct Terug {
    ~Terug() { Werkblad = nullptr; }
  } terug;
  ResultatenVanInvoer();
  TVelstoPlotCulmannDrukken1* v = OpenenPlotCulmann();
  // Waits until the picture is as large as its box.
  const auto gevuld = [v] {
    return LusTot([v] { return v->Beeld().size() == v->ScrollBox1->viewport()->size(); },
                  "the picture as large as its box");
  };
  EXPECT_TRUE(gevuld()) << "picture " << v->Beeld().width() << "x" << v->Beeld().height() << ", box "
                        << v->ScrollBox1->viewport()->width() << "x" << v->ScrollBox1->viewport()->height();
  const QSize eerst = v->ScrollBox1->viewport()->size();
  EXPECT_GT(eerst.width(), 400);
  EXPECT_GT(eerst.height(), 300);
  EXPECT_EQ(v->Image1->size(), eerst);
  QWidget* frame = v->parentWidget();
  ASSERT_NE(frame, nullptr);
  frame->resize(frame->width() + 120, frame->height() + 80);
  EXPECT_TRUE(gevuld());
  EXPECT_EQ(v->ScrollBox1->viewport()->size(), eerst + QSize(120, 80));
  EXPECT_EQ(v->Image1->size(), v->ScrollBox1->viewport()->size());
}

// The printed Culmann plot of the right side after a run whose active
// pressures rise by 191 kN/m²/m' a step to 1910: its pressure scale is
// numbered 3.82E+02, 7.64E+02, 1.15E+03, 1.53E+03, 1.91E+03 (a fifth of the
// maximum a tick). On upright and on landscape paper at the printer's
// resolution, read back from the PDF: both title lines whole, and no two
// scale numbers run together into one word.
TEST_F(PicturePrinting, PrintedCulmannPlotKeepsItsTitleWholeAndItsScaleNumbersApart) {
  constexpr int N = 10;
  const auto Rekenrun = std::make_shared<TRekenrun>();
  Rekenrun->Opties.Culmann.AantalGlijvlakken = N;
  for (int j = 1; j <= N; ++j) {
    Rekenrun->Opslagen.CulmannGronddrukPlot[1][1][j][2] = 191.0 * j;
    Rekenrun->Opslagen.CulmannDiepteRechts[1][1][j] = 2.0 * (j - 1);
  }
  Rekenrun->Opslagen.CulmannDiepteRechts[1][1][N + 1] = 2.0 * N;
  Rekenrun->Opslagen.CulmannWiggen[1][1][1].Rechts[0] = 1e30;  // no wedges
  OvernemenRunresultaat(Rekenrun);
  auto* v = Culmann();
  v->KiezenPagina(1);
  v->KiezenSoort(1, 0);
  ASSERT_EQ(v->Zijde(), 'R');
  ASSERT_EQ(v->Soort(), 'A');
  const QStringList schaal = {"3.82E+02", "7.64E+02", "1.15E+03", "1.53E+03", "1.91E+03"};
  for (const auto richting : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    SCOPED_TRACE(richting == QPageLayout::Portrait ? "upright" : "landscape");
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/culmann-afdruk-%1.pdf").arg(richting);
    {
      QPdfWriter w(pdf);
      w.setResolution(1200);
      w.setPageSize(QPageSize(QPageSize::A4));
      w.setPageOrientation(richting);
      ASSERT_TRUE(v->Afdrukken(w));
    }
    QProcess lezer;
    lezer.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(ProgrammaKlaar(lezer));
    const QString tekst = QString::fromUtf8(lezer.readAllStandardOutput()).simplified();
    EXPECT_TRUE(tekst.contains(T(1111) + "1")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains((T(1113) + QString::fromStdString(FormaterenGetal(Wand.LengteWand, 9, 9, 3))).simplified()))
        << tekst.toStdString();
    // The numbers under the picture, from the words' boxes: none overlaps
    // another on its line (the distance scale's black numbers share the
    // line with the pressure scale's red ones).
    lezer.start("pdftotext", {"-bbox", pdf, "-"});
    ASSERT_TRUE(ProgrammaKlaar(lezer));
    static const QRegularExpression woord(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">(-?\d\.\d\dE[+-]\d\d)</word>)re"));
    struct Vak {
      double x0, y, x1;
      QString tekst;
    };
    std::vector<Vak> getallen;
    for (auto it = woord.globalMatch(QString::fromUtf8(lezer.readAllStandardOutput())); it.hasNext();) {
      const auto m = it.next();
      getallen.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
    int gescheiden = 0;
    for (std::size_t i = 0; i < getallen.size(); ++i) {
      gescheiden += schaal.contains(getallen[i].tekst) ? 1 : 0;
      for (std::size_t j = i + 1; j < getallen.size(); ++j)
        if (std::abs(getallen[i].y - getallen[j].y) < 1) {
          EXPECT_TRUE(getallen[i].x1 <= getallen[j].x0 || getallen[j].x1 <= getallen[i].x0)
              << getallen[i].tekst.toStdString() << " runs into " << getallen[j].tekst.toStdString();
        }
    }
    // The scale's numbers (the maximum is written once more beside its
    // label), every other one at least.
    EXPECT_GE(gescheiden, 3);
  }
}

TEST_F(PicturePrinting, CulmannSidesAndKindsRedrawAndCopy) {
  auto* v = Culmann();
  const QImage links = v->Beeld();
  v->KiezenPagina(1);
  EXPECT_EQ(v->Zijde(), 'R');
  const QImage rechts = v->Beeld();
  EXPECT_NE(links, rechts);
  v->RadioGroup2Passief->click();
  EXPECT_EQ(v->Soort(), 'P');
  EXPECT_NE(v->Beeld(), rechts);
  v->SpeedButton5->click();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  EXPECT_FALSE(data->data("image/svg+xml").isEmpty());
}

// Print ALL to a PDF file chosen in the system's print dialog, as a user
// does: every picture reaches that one file, a page each, in the order
// phase, side, kind (a job per picture would leave the file holding only
// the last one). The pages' headings are read back from the file.
TEST_F(PicturePrinting, CulmannPrintAllPutsEveryPictureIntoOneDocument) {
  Fasen(3);
  // The header text of the report is the user's: printing a picture uses
  // the product name as the job's title only.
  TekstBovenUitvoer = "Quay wall, design B";
  const std::string project = ProjectbestandTekst();
  QTemporaryDir map;
  const QString bestand = map.path() + "/culmann.pdf";
  DialogenOpname dialogen;
  int gevraagd = 0;
  dialogen.afdrukDialoog = [](QWidget* ouder) { return KiezenPrinter(ouder); };
  dialogen.printDialoog = [&](QPrinter& p) {
    ++gevraagd;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(bestand);
    p.setResolution(150);
    return true;
  };
  auto* v = Culmann();
  v->SpeedButton3->click();
  auto* keuze = Venster<TVelstoPrintCulmann1>(Vensternaam::VelstoPrintCulmann1);
  ASSERT_NE(keuze, nullptr);
  keuze->Button1->click();
  EXPECT_TRUE(keuze->RadioButton2->isChecked());
  keuze->BitBtn1->click();
  EXPECT_EQ(gevraagd, 1);
  ASSERT_EQ(PdfInfo(bestand, "Pages"), "12");
  EXPECT_EQ(PdfInfo(bestand, "Title"), T(6));
  const QStringList paginas = ProgrammaUitvoer("pdftotext", {"-layout", bestand, "-"}).split('\f');
  ASSERT_GE(paginas.size(), 12);
  int p = 0;
  for (int fase = 1; fase <= 3; ++fase)
    for (int soortRegel : {1112, 1114, 1113, 1115}) {
      const QString tekst = paginas[p++].simplified();
      EXPECT_TRUE(tekst.contains(T(1111) + QString::number(fase))) << p << ": " << tekst.toStdString();
      EXPECT_TRUE(tekst.contains(T(soortRegel).simplified())) << p << ": " << tekst.toStdString();
    }
  EXPECT_EQ(TekstBovenUitvoer, "Quay wall, design B");
  EXPECT_EQ(ProjectbestandTekst(), project);
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPrintInformatie1).data(), nullptr);
  EXPECT_TRUE(rec.meldingen.empty());
}

TEST_F(PicturePrinting, CulmannVisiblePlotAndLiveSelection) {
  Fasen(2);
  PdfTaken pdf;
  auto* v = Culmann();
  v->KiezenPagina(1);
  v->KiezenSoort(1, 1);
  v->TabSet1->TabIndex(1);
  pdf.Beschrijven = [v] { return std::to_string(v->TabSet1->TabIndex() + 1) + v->Zijde() + v->Soort(); };
  auto* keuze = OpenenPrintCulmann(v);
  QApplication::sendEvent(keuze, new QEvent(QEvent::WindowActivate));
  // Activation chose what is visible.
  EXPECT_TRUE(keuze->RadioButton1->isChecked());
  EXPECT_TRUE(keuze->RadioButton6->isChecked());
  EXPECT_TRUE(keuze->RadioButton8->isChecked());
  EXPECT_FALSE(keuze->NetOpGestart);
  // Choosing left and active moves the Culmann window along.
  keuze->RadioButton5->click();
  EXPECT_EQ(v->Pagina(), 0);
  keuze->RadioButton9->click();
  EXPECT_EQ(v->Soort(), 'A');
  keuze->BitBtn1->click();
  ASSERT_EQ(pdf.taken.size(), 1u);
  EXPECT_EQ(pdf.taken[0].wat, "2LA");
}

TEST_F(PicturePrinting, GeometryAllPhasesIsOneJobOfOnePagePerPhase) {
  Fasen(3);
  PdfTaken pdf;
  auto* plot = OpenenGeometriePlot(2);
  plot->resize(600, 500);
  plot->SpeedButton3->click();
  auto* keuze = Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1);
  ASSERT_NE(keuze, nullptr);
  EXPECT_TRUE(keuze->RadioButton1->isChecked());
  EXPECT_TRUE(keuze->RadioButton3->isChecked());
  keuze->RadioButton2->click();
  keuze->BitBtn1->click();
  ASSERT_EQ(pdf.taken.size(), 1u);
  EXPECT_EQ(PdfInfo(pdf.taken[0].bestand, "Pages"), "3");
  EXPECT_EQ(PdfInfo(pdf.taken[0].bestand, "Title"), T(6));
  EXPECT_EQ(plot->TabIndex(), 0);
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoKeuzePrinten1).data(), nullptr);
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPrintInformatie1).data(), nullptr);
  // The open phase: one page.
  plot->SpeedButton3->click();
  Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1)->BitBtn1->click();
  ASSERT_EQ(pdf.taken.size(), 2u);
  EXPECT_EQ(PdfInfo(pdf.taken[1].bestand, "Pages"), "1");
}

TEST_F(PicturePrinting, OrientationIsKeptAndACancelledDialogWritesNothing) {
  PdfTaken pdf;
  auto* plot = OpenenGeometriePlot(1);
  plot->resize(600, 500);
  EXPECT_EQ(Richting(), "-");
  pdf.annuleren = true;
  plot->SpeedButton3->click();
  auto* keuze = Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1);
  keuze->RadioButton4->click();
  keuze->BitBtn1->click();
  EXPECT_TRUE(pdf.taken.empty());
  EXPECT_EQ(Richting(), "-");
  pdf.annuleren = false;
  plot->SpeedButton3->click();
  keuze = Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1);
  keuze->RadioButton4->click();
  keuze->BitBtn1->click();
  ASSERT_EQ(pdf.taken.size(), 1u);
  EXPECT_TRUE(pdf.taken[0].liggend);
  EXPECT_EQ(Richting(), "0");
  // The next dialog, of either kind, opens on landscape.
  plot->SpeedButton3->click();
  EXPECT_TRUE(Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1)->RadioButton4->isChecked());
  auto* c = OpenenPrintCulmann(Culmann());
  EXPECT_TRUE(c->RadioButton4->isChecked());
  // Only the key, no value: portrait.
  reg.WaardeVerwijderen(KelvadraSubsleutel("GrafischeRichting"), "CodeDirectionGrafics");
  EXPECT_FALSE(GrafischLiggend());
  // One phase: the open phase only.
  AantalBouwfasen = 1;
  c = OpenenPrintCulmann(Culmann());
  EXPECT_TRUE(c->RadioButton1->isChecked());
  EXPECT_FALSE(c->RadioButton2->isEnabled());
  plot = OpenenGeometriePlot(1);
  plot->SpeedButton3->click();
  EXPECT_FALSE(Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1)->RadioButton2->isEnabled());
}

TEST_F(PicturePrinting, PortraitInkStaysInTheUpperPlotArea) {
  PdfTaken pdf;
  auto* plot = OpenenGeometriePlot(1);
  plot->resize(600, 500);
  plot->SpeedButton3->click();
  Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1)->BitBtn1->click();
  ASSERT_EQ(pdf.taken.size(), 1u);
  EXPECT_FALSE(pdf.taken[0].liggend);
  const QString png = pdf.map.path() + "/pagina";
  QProcess p;
  p.start("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf.taken[0].bestand, png});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(p));
  QImage beeld(png + ".png");
  ASSERT_FALSE(beeld.isNull());
  ASSERT_LT(beeld.width(), beeld.height());
  // Every dark pixel lies inside x 10..90 %, y 10..50 % of the page (one
  // pixel of rendering slack).
  int inkt = 0;
  for (int yy = 0; yy < beeld.height(); ++yy)
    for (int x = 0; x < beeld.width(); ++x)
      if (qGray(beeld.pixel(x, yy)) < 200) {
        ++inkt;
        EXPECT_TRUE(x >= 0.1 * beeld.width() - 1 && x <= 0.9 * beeld.width() + 1 && yy >= 0.1 * beeld.height() - 1 &&
                    yy <= 0.5 * beeld.height() + 1)
            << x << "," << yy;
        if (::testing::Test::HasFailure()) return;
      }
  EXPECT_GT(inkt, 100);
}

TEST_F(PicturePrinting, AtMostOneNotice) {
  auto* a = TonenPrintInformatie(T(461));
  EXPECT_EQ(a->Label1->text(), T(461));
  EXPECT_EQ(a->windowTitle(), T(359));
  EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);
  QPointer<TVelstoPrintInformatie1> eerste(a);
  auto* b = TonenPrintInformatie(T(461));
  EXPECT_TRUE(eerste.isNull());
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPrintInformatie1).data(), b);
  EXPECT_TRUE(testbeeld::Getekend(b));
  SluitenPrintInformatie();
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPrintInformatie1).data(), nullptr);
}

TEST_F(PicturePrinting, AccessibleAndRendered) {
  Fasen(3);
  auto* v = Culmann();
  v->KiezenPagina(1);
  auto* plot = OpenenGeometriePlot(1);
  plot->SpeedButton3->click();
  auto* keuze = Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1);
  auto* culmannKeuze = OpenenPrintCulmann(v);
  const struct {
    QWidget* w;
    const char* bestand;
  } vensters[] = {{v, "venster-culmann.png"},
                  {keuze, "venster-keuzeprinten.png"},
                  {culmannKeuze, "venster-printculmann.png"}};
  for (const auto& w : vensters) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w.w), QStringList{}) << w.bestand;
    if (w.w != v) w.w->resize(w.w->sizeHint());
    EXPECT_TRUE(testbeeld::Getekend(w.w));
  }
  EXPECT_EQ(v->windowTitle(), T(1102));
  EXPECT_EQ(keuze->windowTitle(), T(462));
  EXPECT_EQ(culmannKeuze->windowTitle(), T(1089));
}

}  // namespace
}  // namespace ormitra::test
