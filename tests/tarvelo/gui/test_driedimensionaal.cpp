// Tarvelo's three-dimensional view, driven offscreen: the drawing and the
// positions it records, the window's zoom, camera edits, sliders, pan,
// Default, pile marking, hover hints and printing; and the view together with
// the plan view and the input windows, which follow each other's tab, load
// kind and magnification and redraw it after an edit. Drawings are also written
// as SVG and read back for their texts, and printed to PDF and read back with
// pdftotext and pdftoppm.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QTableWidget>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../../ormitra/QtTestApplicatie.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tests/tarvelo/gui/TekstOpname.h"
#include "tarvelo/core/Camera3D.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/Belastingen.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/PlotGeometrie3D.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tarvelo/gui/Tekenen3D.h"
#include "tests/tarvelo/gui/VensterTest.h"
#include "tests/ormitra/Wachten.h"

namespace tarvelo {
namespace {

QString Uitvoer(const QString& programma, const QStringList& args) {
  return ormitra::test::ProgrammaUitvoer(programma, args);
}

class View3D : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    hoofd = std::make_unique<TSDIAppForm>();
    hoofd->Opdracht(THoofdOpdracht::VoorbeeldInitialiseren).trigger();
  }
  void TearDown() override {
    hoofd.reset();
    VensterTest::TearDown();
  }
  // The view opened in the loads view, as the main window's command does.
  TPlotGeometrie3D* Openen() {
    hoofd->Opdracht(THoofdOpdracht::Plottenbelastingen1).trigger();
    TPlotGeometrie3D* v = PlotGeometrie3D();
    v->resize(801, 560);
    v->FormResize();
    return v;
  }
  // One drawing on a fresh image.
  static QImage Tekening(int b = 614, int h = 436) {
    QImage beeld(b, h, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    TTekenKader3D k;
    k.Schrift = 4.0 / 3;
    TekenAlles3D(p, b, h, k);
    return beeld;
  }
  // The texts of one drawing, written as SVG; lastSoort: the window's
  // load-kind choice (-1 none).
  static QString Teksten(int lastSoort = -1) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(614, 436));
    QPainter p(&svg);
    TTekenKader3D k;
    k.LastSoort = lastSoort;
    TekenAlles3D(p, 614, 436, k);
    p.end();
    return QString::fromUtf8(buffer.data());
  }
  // The colour at a fraction t along the recorded line of pile i.
  static QRgb KleurLangs(const QImage& beeld, int paal, double t) {
    const auto& s = SchermPosities3D;
    const std::size_t a = static_cast<std::size_t>(2 * paal - 1), b = a + 1;
    const int x = static_cast<int>(std::lround(s.X[a] + t * (s.X[b] - s.X[a])));
    const int y = static_cast<int>(std::lround(s.Y[a] + t * (s.Y[b] - s.Y[a])));
    return beeld.pixel(x, y) & 0xFFFFFF;
  }
  // Types text into an edit as the user does.
  static void Typen(QLineEdit* e, const QString& tekst) {
    e->setText(tekst);
    emit e->textEdited(tekst);
  }

  std::unique_ptr<TSDIAppForm> hoofd;
};

TEST_F(View3D, TheMenuCommandOpensTheLoadsViewOfTheFirstCase) {
  TPlotGeometrie3D* v = Openen();
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(PlotModus.PlotGeometrie && PlotModus.PlotBelastingen && !PlotModus.PlotVervormingen);
  EXPECT_EQ(v->windowTitle().toStdString(), Tekst(205));
  ASSERT_EQ(v->TabSet1->count(), AantalBelastingGevallen);
  EXPECT_EQ(v->TabSet1->tabText(0).toStdString(), Tekst(86) + "1");
  EXPECT_EQ(GekozenBelastingGeval, 1);
  EXPECT_EQ(v->HelpContext, 1062);
  EXPECT_FALSE(v->Panel1->isVisible()) << "magnification only in the displacement view";
  // The drawing after the activation shows the automatic camera.
  EXPECT_EQ(v->Edit(4)->text().trimmed(), QString::number(Camera3D.Oogpunt.X, 'f', 3));
  EXPECT_EQ(v->Edit(10)->text(), QString::number(Camera3D.Ooghoek * 180 / std::numbers::pi, 'f', 3).rightJustified(7));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(v).isEmpty())
      << platform::qt::NamelozeBedieningen(v).join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(testbeeld::Getekend(v));
  // Another case chosen on the tabs.
  v->TabSet1->setCurrentIndex(1);
  EXPECT_EQ(GekozenBelastingGeval, 2);
  // The tool button runs the same command: the view opens again on case 1.
  hoofd->Knop(TWerkknop::ToolButton12).click();
  EXPECT_EQ(GekozenBelastingGeval, 1);
  EXPECT_EQ(v->TabSet1->currentIndex(), 0);
}

TEST_F(View3D, PileFiftyOneOfSixtyRecordsItsEndsAndTurnsRedWhenMarked) {
  AantalPalen = 60;
  for (int i = 1; i <= 60; ++i) {
    PaalKoppen[i] = VectorType{0, 2.0 * ((i - 1) % 10), 3.0 * ((i - 1) / 10)};
    PaalHelling[i] = i % 2 ? VerticaleHelling : 4;
    PaalRichtingHoek[i] = 90;
    PaalLengte[i] = 12;
  }
  PlotModus = {true, false, false};
  Camera3D = {};
  QImage beeld = Tekening();
  ASSERT_EQ(SchermPosities3D.X.size(), 122u);
  // Recomputed from the camera the drawing left: head and toe of pile 51.
  Pixel3D kop, voet;
  ASSERT_TRUE(LijnNaarScherm3D(Camera3D, Beeldvlak3D, Verschuiving3D, PaalKop3D(51), PaalVoet3D(51), true, kop, voet));
  EXPECT_EQ(SchermPosities3D.X[101], kop.x);
  EXPECT_EQ(SchermPosities3D.Y[101], kop.y);
  EXPECT_EQ(SchermPosities3D.X[102], voet.x);
  EXPECT_EQ(SchermPosities3D.Y[102], voet.y);
  EXPECT_EQ(KleurLangs(beeld, 51, 0.6), 0x0000FFu) << "blue";
  MarkeerStaafInRood = true;
  GemarkeerdeStaaf = 51;
  beeld = Tekening();
  MarkeerStaafInRood = false;
  EXPECT_EQ(KleurLangs(beeld, 51, 0.6), 0xFF0000u) << "red";
  EXPECT_EQ(KleurLangs(beeld, 53, 0.6), 0x0000FFu) << "the others stay blue";
  EXPECT_TRUE(Teksten().contains(QStringLiteral("(51)")));
}

TEST_F(View3D, TheFirstLoadsViewAfterTheStartHasZeroLengthArrows) {
  PlotModus = {true, true, false};
  GekozenBelastingGeval = 1;
  ModelGrenzen3D = {};
  Camera3D = {};
  const int n = AantalPalen;
  QString svg = Teksten();
  ASSERT_EQ(SchermPosities3D.X.size(), static_cast<std::size_t>(2 * n + 23));
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(SchermPosities3D.X[static_cast<std::size_t>(2 * n + 16 + j)], SchermPosities3D.X[0]) << j;
    EXPECT_EQ(SchermPosities3D.Y[static_cast<std::size_t>(2 * n + 16 + j)], SchermPosities3D.Y[0]) << j;
  }
  const char* namen[] = {">Fx<", ">FY<", ">Fz<", ">Mx<", ">My<", ">Mz<"};
  for (const char* t : namen) EXPECT_FALSE(svg.contains(QLatin1String(t))) << t;
  // From the next drawing on they have their lengths and names.
  svg = Teksten();
  const std::size_t fz = static_cast<std::size_t>(2 * n + 19);  // the example's first case: Fz only
  EXPECT_NE(SchermPosities3D.Y[fz], SchermPosities3D.Y[0]);
  EXPECT_TRUE(svg.contains(QLatin1String(">Fz<")));
  EXPECT_FALSE(svg.contains(QLatin1String(">Fx<"))) << "a zero force collapses: no head, no name";
  // Every component given: six arrows, each with its name.
  Belastingen[1] = Componenten{{100, 50, -30, 10, 20, -40}};
  svg = Teksten();
  for (const char* t : namen) EXPECT_TRUE(svg.contains(QLatin1String(t))) << t;
  EXPECT_TRUE(svg.contains(QString::fromStdString(Tekst(245) + "1")));
  EXPECT_TRUE(svg.contains(QString::fromStdString(Tekst(146))));
}

TEST_F(View3D, TheExampleInTheThreeViews) {
  hoofd->Knop(TWerkknop::ToolButton4).click();  // the calculation: displacements for the third view
  ASSERT_TRUE(BerekeningGereed);
  TPlotGeometrie3D* v = Openen();
  const struct {
    TypePlotModus modus;
    const char* naam;
    int titel;
  } weergaven[] = {{{true, false, false}, "geometrie", 205},
                   {{true, true, false}, "belastingen", 245},
                   {{false, false, true}, "verplaatsingen", 237}};
  for (const auto& w : weergaven) {
    PlotModus = w.modus;
    v->Tonen();
    const QImage& beeld = v->Beeld();
    ASSERT_FALSE(beeld.isNull());
    // Something besides the frame was drawn: blue pile circles or grey piles.
    int gekleurd = 0;
    for (int y = 40; y < beeld.height(); y += 2)
      for (int x = 0; x < beeld.width(); x += 2) {
        const QRgb c = beeld.pixel(x, y) & 0xFFFFFF;
        if (c == 0x0000FF || c == 0x808080 || c == 0x008000) ++gekleurd;
      }
    EXPECT_GT(gekleurd, 50) << w.naam;
    EXPECT_TRUE(Teksten().contains(QString::fromStdString(Tekst(w.titel)))) << w.naam;
  }
  EXPECT_EQ(v->windowTitle().toStdString(), Tekst(239));
  EXPECT_TRUE(v->Panel1->isVisible());
  EXPECT_EQ(v->Edit(12)->text(), QStringLiteral(" 50.00"));
  EXPECT_EQ(v->HelpContext, 1085);
  EXPECT_TRUE(testbeeld::Getekend(v));
}

// The example's geometry seen as the view starts, at the window's first
// size on a 1280 x 800 screen (picture 535 x 508) and at 614 x 436: the
// numbers of the piles and of the axes' scales stand clear of each other
// (where the three axes meet near the cap their numbers ran together).
TEST_F(View3D, PileAndScaleNumbersStandApart) {
  PlotModus = {true, false, false};
  for (const QSize maat : {QSize(535, 508), QSize(614, 436)}) {
    SCOPED_TRACE(maat.width());
    OpnameVlak vlak(maat.width(), maat.height());
    {
      QPainter p(&vlak);
      TTekenKader3D k;
      k.Schrift = 4.0 / 3;
      TekenAlles3D(p, maat.width(), maat.height(), k);
    }
    static const QRegularExpression nummer(QStringLiteral(R"(^(\(\d+\)|-?\d+\.\d+)$)"));
    std::vector<TekstOpname::Geschreven> getallen;
    for (const auto& t : vlak.motor.teksten)
      if (nummer.match(t.tekst).hasMatch()) getallen.push_back(t);
    EXPECT_GE(getallen.size(), 20u);
    for (std::size_t i = 0; i < getallen.size(); ++i)
      for (std::size_t j = i + 1; j < getallen.size(); ++j)
        EXPECT_FALSE(getallen[i].vlak.intersects(getallen[j].vlak))
            << getallen[i].tekst.toStdString() << " meets " << getallen[j].tekst.toStdString();
  }
}

TEST_F(View3D, ZoomStepsByAQuarterAndReturnsExactlyToOne) {
  TPlotGeometrie3D* v = Openen();
  const QSize basis = v->Image1->size();
  EXPECT_FALSE(v->Opdracht(TPlotOpdracht::UITzoemen1).isEnabled());
  for (int k = 0; k < 3; ++k) v->SpeedButton8->click();
  EXPECT_EQ(ZoomFactor, 1.953125);
  EXPECT_EQ(v->Label9->text(), QStringLiteral("Zoom:  1.953"));
  EXPECT_TRUE(v->SpeedButton9->isEnabled());
  EXPECT_EQ(v->Image1->width(), Afronden3D(basis.width() * 1.953125));
  EXPECT_EQ(v->Beeld().size(), v->Image1->size());
  for (int k = 0; k < 3; ++k) v->Opdracht(TPlotOpdracht::UITzoemen1).trigger();
  EXPECT_EQ(ZoomFactor, 1.0);
  EXPECT_FALSE(v->Opdracht(TPlotOpdracht::UITzoemen1).isEnabled());
  EXPECT_TRUE(v->Label9->text().isEmpty());
  EXPECT_EQ(v->Image1->size(), basis);
}

// A screen reader knows a control by its accessible name only: the zoom
// label's name follows the factor it shows, and the typing field of the
// marking list has a name of its own.
TEST_F(View3D, TheZoomLabelAndTheMarkingFieldAreNamedForScreenReaders) {
  TPlotGeometrie3D* v = Openen();
  auto naam = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
  const QString leeg = QString::fromStdString(Tekst(235));
  EXPECT_EQ(naam(v->Label9), leeg);
  for (int k = 0; k < 3; ++k) v->SpeedButton8->click();
  EXPECT_EQ(naam(v->Label9), QStringLiteral("Zoom:  1.953"));
  v->SpeedButton9->click();
  EXPECT_EQ(naam(v->Label9), QStringLiteral("Zoom:  1.562"));
  for (auto terug : {+[](TPlotGeometrie3D* w) { w->Standaard(); }, +[](TPlotGeometrie3D* w) { w->FormActivate(); },
                     +[](TPlotGeometrie3D* w) {
                       while (ZoomFactor > 1) w->ZoomUit();
                     }}) {
    v->ZoomIn();
    ASSERT_TRUE(naam(v->Label9).startsWith(QStringLiteral("Zoom:  1."))) << naam(v->Label9).toStdString();
    terug(v);
    EXPECT_EQ(naam(v->Label9), leeg) << "back at zoom 1";
  }
  EXPECT_EQ(naam(v->ComboBox1->lineEdit()), QString::fromStdString(Tekst(230)));
}

TEST_F(View3D, CameraEditsAreLimitedAndAZeroRotationVectorIsRepaired) {
  TPlotGeometrie3D* v = Openen();
  const struct {
    const char* getypt;
    const char* daarna;
  } gevallen[] = {{"2", " 1.000"}, {"-3", "-1.000"}, {"0.25", " 0.250"}, {"abc", "abc"}};
  for (const auto& g : gevallen) {
    Typen(v->Edit(7), QString::fromLatin1(g.getypt));
    v->RotatieVerlaten(7);
    EXPECT_EQ(v->Edit(7)->text(), QString::fromLatin1(g.daarna)) << g.getypt;
  }
  for (int e = 7; e <= 9; ++e) Typen(v->Edit(e), QStringLiteral("0"));
  v->Image1Click();
  EXPECT_EQ(v->Edit(9)->text().trimmed(), QStringLiteral("0.001"));
  EXPECT_DOUBLE_EQ(Camera3D.Draaiingsvector.Z, 0.001);
  // A typed eye point is used and kept as the automatic one.
  Typen(v->Edit(4), QStringLiteral("123"));
  v->Image1Click();
  EXPECT_EQ(Camera3D.Oogpunt.X, 123);
  EXPECT_EQ(Camera3D.AutoOogpunt.X, 123);
  EXPECT_FALSE(Camera3D.InvoerGewijzigd);
  EXPECT_EQ(v->Edit(4)->text(), QStringLiteral(" 123.000"));
}

// A text typed into a camera field or the magnification and then left (or
// applied by a click on the picture while still in the field): a number is
// taken as typed, with either separator; anything else is refused with a
// beep and a message naming the field, and the earlier value comes back and
// is the one applied.
TEST_F(View3D, ATypedCameraFieldThatIsNoNumberIsRefusedAndTheEarlierValueKept) {
  TPlotGeometrie3D* v = Openen();
  const struct {
    int edit;
    const char* getypt;
    bool genomen;
    const char* reden;  // a part of the refusal
  } gevallen[] = {
      {4, "123,5", true, ""},
      {4, "123.5", true, ""},
      {4, "abc", false, "is not a number"},
      {4, "1,2,3", false, "is not a number"},
      {4, "", false, "nothing has been entered"},
      {4, "1e400", false, "too large"},
      {10, "x", false, "is not a number"},
      {12, "0", false, "outside the allowed range"},
      {12, "2,5", true, ""},
  };
  for (const auto& g : gevallen) {
    for (bool klik : {false, true}) {
      SCOPED_TRACE(std::string(g.getypt) + (klik ? " applied by a click" : " left"));
      QLineEdit* e = v->Edit(g.edit);
      const QString voor = e->text();
      const double oogX = Camera3D.Oogpunt.X;
      haak.meldingen.clear();
      haak.piepen.clear();
      Typen(e, QString::fromLatin1(g.getypt));
      if (klik)
        v->Image1Click();
      else
        emit e->editingFinished();
      if (g.genomen) {
        EXPECT_TRUE(haak.meldingen.empty());
        if (g.edit == 4 && klik) {
          EXPECT_DOUBLE_EQ(Camera3D.Oogpunt.X, 123.5);
        }
        continue;
      }
      ASSERT_EQ(haak.meldingen.size(), 1u);
      EXPECT_EQ(haak.piepen.size(), 1u);
      const QString melding = QString::fromStdString(haak.meldingen[0].tekst);
      EXPECT_TRUE(melding.contains(QString::fromLatin1(g.reden))) << melding.toStdString();
      // The field is named before the colon.
      const QString naam = melding.section(QLatin1Char(':'), 0, 0).trimmed();
      EXPECT_FALSE(naam.isEmpty()) << melding.toStdString();
      if (g.edit != 12) {
        EXPECT_EQ(naam, e->accessibleName().trimmed());
      }
      EXPECT_EQ(e->text(), voor) << "the earlier value comes back";
      if (g.edit == 4) {
        EXPECT_EQ(Camera3D.Oogpunt.X, oogX);
      }
    }
  }
}

TEST_F(View3D, TheEyeAngleSliderScalesTheAutomaticAngleBySixteenths) {
  TPlotGeometrie3D* v = Openen();
  const double A = Camera3D.AutoOoghoek;
  ASSERT_GT(A, 0);
  const double graad = std::numbers::pi / 180;
  // The edit holds the angle in degrees with 3 decimals; the angle applied
  // is read back from it.
  v->TrackBar(12)->setValue(0);
  EXPECT_NEAR(Camera3D.Ooghoek, A / 16, 0.0005 * graad);
  v->TrackBar(12)->setValue(30);
  EXPECT_NEAR(Camera3D.Ooghoek, 31 * A / 16, 0.0005 * graad);
  EXPECT_EQ(Camera3D.AutoOoghoek, A) << "the slider's base stays";
  EXPECT_TRUE(Camera3D.Vastgelegd[9]);
  v->TrackBar(12)->setValue(15);
  EXPECT_NEAR(Camera3D.Ooghoek, A, 0.0005 * graad);
  // Rotation sliders: (p - 5) / 5.
  v->TrackBar(3)->setValue(9);
  EXPECT_EQ(v->Edit(7)->text(), QStringLiteral("   0.800")) << "written in 5.3, shown again in 8.3 by the redraw";
  EXPECT_DOUBLE_EQ(Camera3D.Draaiingsvector.X, 0.8);
  // Position sliders scale the start view.
  const Punt3D start = Camera3D.StartOogpunt;
  v->TrackBar(9)->setValue(1);
  EXPECT_DOUBLE_EQ(Camera3D.Oogpunt.X, std::round(2 * start.X * 1000) / 1000);
}

TEST_F(View3D, MarkingAPileTakesTheNumberTheTextBeginsWithWithinTheRange) {
  TPlotGeometrie3D* v = Openen();
  ASSERT_EQ(AantalPalen, 20);
  ASSERT_EQ(v->ComboBox1->count(), 20);
  const struct {
    const char* tekst;
    int paal;
  } gevallen[] = {{"999", 20}, {"0", 1}, {"", 1}, {"7x", 7}, {"-4", 1}, {"12", 12}};
  for (const auto& g : gevallen) {
    GemarkeerdeStaaf = -1;
    v->ComboBox1->setEditText(QString::fromLatin1(g.tekst));
    v->ComboBox1Change();
    EXPECT_EQ(GemarkeerdeStaaf, g.paal) << g.tekst;
    EXPECT_FALSE(MarkeerStaafInRood) << "red for one drawing only";
  }
  // The marked drawing shows pile 20 red; the next one draws it normally.
  PlotModus = {true, false, false};
  v->Tonen();
  v->MarkeerAparteStaafInRood3D(20);
  EXPECT_EQ(KleurLangs(v->Beeld(), 20, 0.5), 0xFF0000u);
  v->FormPaint();
  EXPECT_NE(KleurLangs(v->Beeld(), 20, 0.5), 0xFF0000u);
}

TEST_F(View3D, PanClicksAccelerateAndDefaultResetsTheView) {
  TPlotGeometrie3D* v = Openen();
  const double stap = VerschuivingStap3D.Y;
  ASSERT_GT(stap, 0);
  EXPECT_DOUBLE_EQ(stap, 0.2 * Grenzen3D.Diagonaal());
  for (int k = 0; k < 3; ++k) v->Pijlen[2]->click();  // up: 1 + 2 + 3 steps
  EXPECT_DOUBLE_EQ(Verschuiving3D.Y, -6 * stap);
  v->Pijlen[0]->click();  // left restarts the others
  EXPECT_DOUBLE_EQ(Verschuiving3D.X, -stap);
  EXPECT_EQ(v->TellerKlikUp, 1);
  v->Pijlen[2]->click();
  EXPECT_DOUBLE_EQ(Verschuiving3D.Y, -7 * stap);
  // Held: every timer tick steps, accelerating.
  v->KnopIndrukken(1, true);
  v->Timer1Timer();
  v->Timer1Timer();
  EXPECT_DOUBLE_EQ(Verschuiving3D.X, -stap + 3 * stap);
  v->KnopIndrukken(1, false);
  v->Timer1Timer();
  EXPECT_DOUBLE_EQ(Verschuiving3D.X, 2 * stap);
  EXPECT_TRUE(Camera3D.Vastgelegd[9]);

  // Default: automatic camera, no pan, zoom 1, sliders back.
  const Punt3D automatisch = Camera3D.AutoOogpunt;
  Typen(v->Edit(4), QStringLiteral("77"));
  v->Image1Click();
  v->SpeedButton8->click();
  v->TrackBar(12)->setValue(3);
  v->BitBtn3->click();
  EXPECT_EQ(Verschuiving3D.X, 0);
  EXPECT_EQ(Verschuiving3D.Y, 0);
  EXPECT_EQ(ZoomFactor, 1.0);
  EXPECT_TRUE(v->Label9->text().isEmpty());
  EXPECT_EQ(v->TrackBar(12)->value(), 15);
  EXPECT_EQ(Camera3D.Oogpunt.X, automatisch.X);
  EXPECT_EQ(v->Edit(4)->text().trimmed(), QString::number(automatisch.X, 'f', 3));
}

TEST_F(View3D, HoveringNamesPileEndsLinesAndLoads) {
  TPlotGeometrie3D* v = Openen();
  PlotModus = {true, false, false};
  v->Tonen();
  const auto& s = SchermPosities3D;
  v->Image1MouseMove(s.X[1], s.Y[1]);
  EXPECT_TRUE(v->Image1->toolTip().startsWith(QString::fromStdString(Tekst(46) + " (X=")));
  EXPECT_EQ(v->Image1->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(Camera3D.GevondenPaal, 1);
  v->Image1MouseMove(2, v->Image1->height() - 3);
  EXPECT_EQ(v->Image1->toolTip().toStdString(), Tekst(6130));
  EXPECT_EQ(v->Image1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(View3D, PrintingDrawsTheSceneOnThePage) {
  TPlotGeometrie3D* v = Openen();
  const QString pdf = map_.filePath(QStringLiteral("drie-d.pdf"));
  int orientatie = -1;
  v->PrintDialoogHaak = [&](QPrinter& p) {
    orientatie = p.pageLayout().orientation();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  const std::string titel = PrintTitel;
  v->SpeedButton12->click();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(orientatie, QPageLayout::Portrait) << "no setting: portrait";
  EXPECT_EQ(PrintTitel, titel) << "the report's header text stays";
  const QString tekst = Uitvoer(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(tekst.contains(QString::fromStdString(Tekst(245) + "1"))) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("Fz"))) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("(20)"))) << tekst.toStdString();
  // Ink on the page: the page as a small grey picture, its dark pixels counted.
  const QString ppm = map_.filePath(QStringLiteral("pagina"));
  Uitvoer(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, ppm});
  QImage pagina(ppm + QStringLiteral(".pgm"));
  ASSERT_FALSE(pagina.isNull());
  EXPECT_LT(pagina.width(), pagina.height()) << "portrait";
  int inkt = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 0; x < pagina.width(); ++x) inkt += qGray(pagina.pixel(x, y)) < 200;
  EXPECT_GT(inkt, 200);
  // The mouse still works on the screen picture's positions.
  v->Image1MouseMove(SchermPosities3D.X[1], SchermPosities3D.Y[1]);
  EXPECT_EQ(Camera3D.GevondenPaal, 1);

  // Landscape when the setting says so; a cancelled dialog prints nothing.
  reg.SchrijvenGeheel("Tarvelo.Instel/GrafischeRichting", "CodeDirectionGrafics", 0);
  v->FormActivate();
  EXPECT_FALSE(v->Staand);
  QFile::remove(pdf);
  v->PrintDialoogHaak = [&](QPrinter& p) {
    orientatie = p.pageLayout().orientation();
    return false;
  };
  v->Opdracht(TPlotOpdracht::NaarPrinter1).trigger();
  EXPECT_EQ(orientatie, QPageLayout::Landscape);
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(View3D, TheMagnificationSpinnerDoublesTheBaseOnItsFirstClick) {
  PlotModus = {false, false, true};
  hoofd->Knop(TWerkknop::ToolButton4).click();
  PlotModus = {false, false, true};
  TPlotGeometrie3D* v = PlotGeometrie3D();
  v->Tonen();
  ASSERT_EQ(VergrotingsBasis3D, 50);
  v->UpDown3->stepUp();  // position 15 before the change: (15 + 1) / 15 of twice the base
  EXPECT_EQ(v->Edit(12)->text(), QStringLiteral("106.67"));
  EXPECT_DOUBLE_EQ(VergrotingsFactor, 106.67);
  EXPECT_DOUBLE_EQ(VergrotingsBasis3D, 106.67);
  Typen(v->Edit(12), QStringLiteral("5"));
  EXPECT_EQ(VergrotingsFactor, 5);
}


TEST_F(View3D, ReturningToTheWindowResetsZoomPanAndTypedCamera) {
  TPlotGeometrie3D* v = Openen();
  v->SpeedButton8->click();
  v->Pijlen[3]->click();
  Typen(v->Edit(5), QStringLiteral("33"));
  v->Image1Click();
  ASSERT_TRUE(Camera3D.Vastgelegd[4]);
  v->FormActivate();
  EXPECT_EQ(ZoomFactor, 1.0);
  EXPECT_EQ(Verschuiving3D.Y, 0);
  EXPECT_EQ(v->TellerKlikDown, 1);
  EXPECT_FALSE(v->SpeedButton9->isEnabled());
  for (bool vast : Camera3D.Vastgelegd) EXPECT_FALSE(vast);
  EXPECT_TRUE(Camera3D.StartBeeldBewaren);
  v->FormPaint();
  EXPECT_DOUBLE_EQ(Camera3D.Oogpunt.Y, 0.8 * Camera3D.Oogpunt.X) << "the automatic eye point again";
  EXPECT_FALSE(Camera3D.StartBeeldBewaren);
  EXPECT_EQ(Camera3D.StartOogpunt, Camera3D.Oogpunt);
}

// Dutch chosen while the view is open: returning to it shows every caption,
// the case tabs and the tool bar's hints included, in Dutch.
TEST_F(View3D, ReturningAfterAChangeOfLanguageRelabelsTheCaseTabs) {
  TPlotGeometrie3D* v = Openen();
  const int vorige = TaalKeuzeNr;
  QStringList eersteTab;
  for (int taal : {1, 2}) {
    TaalKeuzeNr = taal;
    hoofd->TaalKeuze();
    v->FormActivate();
    SCOPED_TRACE(taal);
    EXPECT_EQ(v->windowTitle().toStdString(), Tekst(205));
    ASSERT_EQ(v->TabSet1->count(), AantalBelastingGevallen);
    for (int i = 0; i < v->TabSet1->count(); ++i)
      EXPECT_EQ(v->TabSet1->tabText(i).toStdString(), Tekst(86) + std::to_string(i + 1));
    eersteTab << v->TabSet1->tabText(0);
    // The tool bar's settings button, which has no command, is named in the
    // language chosen and is not offered for clicking.
    auto* instellingen = v->findChild<QToolButton*>(QStringLiteral("SpeedButton11"));
    ASSERT_TRUE(instellingen);
    EXPECT_EQ(instellingen->toolTip().toStdString(), Tekst(6110));
    EXPECT_FALSE(instellingen->isEnabled());
  }
  EXPECT_NE(eersteTab[0], eersteTab[1]) << "the two languages name the case differently";
  TaalKeuzeNr = vorige;
  hoofd->TaalKeuze();
}

TEST_F(View3D, AZoomBeyondTheLargestImageStepsBack) {
  TPlotGeometrie3D* v = Openen();
  const QSize basis = v->Image1->size();
  const long long vorige = MaxBeeldPixels3D;
  // Room for two steps (area 1.25^4 = 2.44 times the first), not three (3.81).
  MaxBeeldPixels3D = 3LL * basis.width() * basis.height();
  for (int k = 0; k < 8; ++k) v->ZoomIn();
  MaxBeeldPixels3D = vorige;
  EXPECT_EQ(ZoomFactor, 1.25 * 1.25);
  EXPECT_EQ(v->Label9->text(), QStringLiteral("Zoom:  1.562")) << "halves to even in the label too";
  EXPECT_EQ(v->Beeld().size(), v->Image1->size());
}

TEST_F(View3D, HelpCopyLogoAndWindowPosition) {
  // A logo in the start folder is drawn unscaled at (2, 2).
  QImage logo(8, 6, QImage::Format_RGB32);
  logo.fill(QColor(0x12, 0x34, 0x56));
  ASSERT_TRUE(logo.save(map_.filePath(QStringLiteral("Tarvelo.bmp")), "BMP"));
  reg.SchrijvenGeheel("Tarvelo/PlotGeometrie3D", "Left", 100000);
  reg.SchrijvenGeheel("Tarvelo/PlotGeometrie3D", "Top", -40);
  TPlotGeometrie3D* v = Openen();
  EXPECT_EQ(v->Beeld().pixel(2, 2) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(v->Beeld().pixel(9, 7) & 0xFFFFFF, 0x123456u);
  EXPECT_NE(v->Beeld().pixel(10, 8) & 0xFFFFFF, 0x123456u);
  const QRect scherm = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(v->pos(), QPoint(static_cast<int>(std::nearbyint(0.5 * scherm.width())), 0));
  v->move(30, 40);
  v->close();
  EXPECT_EQ(reg.LezenGeheel("Tarvelo/PlotGeometrie3D", "Left", 0), 30);
  EXPECT_EQ(reg.LezenGeheel("Tarvelo/PlotGeometrie3D", "Top", 0), 40);
  EXPECT_FALSE(Camera3D.WaardenGetoond);

  v = Openen();
  v->SpeedButton10->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image(), v->Beeld().convertToFormat(QImage::Format_RGB32));
  // No help pages exist: the help button says so, naming the topic.
  v->BitBtn2->click();
  ASSERT_FALSE(haak.meldingen.empty());
  EXPECT_NE(haak.meldingen.back().tekst.find("1062"), std::string::npos) << haak.meldingen.back().tekst;
  int onderwerp = 0;
  v->HulpHaak = [&](int c) { onderwerp = c; };
  v->findChild<QToolButton*>(QStringLiteral("Image2"))->click();
  EXPECT_EQ(onderwerp, 3040);
}


// The example moved out to national-grid coordinates: "Default" gives the
// view the example has at the origin (the eye as far off in the same
// direction, the same eye angle), the view and eye point fields show their
// six-digit coordinates whole, and a projection still looks straight down.
TEST_F(View3D, AGroupInNationalGridCoordinatesGetsTheViewItHasAtTheOrigin) {
  TPlotGeometrie3D* v = Openen();
  v->show();
  const Punt3D oog = Camera3D.Oogpunt, kijk = Camera3D.Kijkpunt;
  const double hoek = Camera3D.Ooghoek;
  for (int p = 1; p <= AantalPalen; ++p) PaalKoppen[p].y += 150000, PaalKoppen[p].z += 450000;
  ReferentiePunt.y += 150000;
  ReferentiePunt.z += 450000;
  v->BitBtn3->click();
  EXPECT_NEAR(Camera3D.Kijkpunt.X - kijk.X, 150000, 1e-6);
  EXPECT_NEAR(Camera3D.Kijkpunt.Y - kijk.Y, 450000, 1e-6);
  EXPECT_NEAR(Camera3D.Oogpunt.X - Camera3D.Kijkpunt.X, oog.X - kijk.X, 1e-6);
  EXPECT_NEAR(Camera3D.Oogpunt.Y - Camera3D.Kijkpunt.Y, oog.Y - kijk.Y, 1e-6);
  EXPECT_NEAR(Camera3D.Oogpunt.Z - Camera3D.Kijkpunt.Z, oog.Z - kijk.Z, 1e-9);
  EXPECT_NEAR(Camera3D.Ooghoek, hoek, 1e-12);
  for (int e = 1; e <= 6; ++e) {
    QLineEdit* veld = v->Edit(e);
    EXPECT_LE(veld->fontMetrics().horizontalAdvance(veld->text()) + 6, veld->width())
        << e << " " << veld->text().toStdString();
  }
  EXPECT_TRUE(v->Edit(1)->text().contains(QStringLiteral("150")));
  // The X-Y projection: eye and view point one hundred-thousandth apart in
  // the plan beside the middle, the eye at the height shown, as at the
  // origin.
  v->findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();
  EXPECT_NEAR(Camera3D.Oogpunt.X - Camera3D.Kijkpunt.X, 0.00001, 1e-9);
  EXPECT_NEAR(Camera3D.Oogpunt.Y - Camera3D.Kijkpunt.Y, 0.00001, 1e-9);
  EXPECT_NEAR(Camera3D.Oogpunt.Z, oog.Z, 1e-9) << "the eye's height as shown";
}

TEST_F(View3D, ProjectionButtonsLookAlongAnAxisAndFixTheCamera) {
  TPlotGeometrie3D* v = Openen();
  v->findChild<QPushButton*>(QStringLiteral("BitBtn4"))->click();  // X-Y plane
  const Punt3D B = Camera3D.BoxMidden;
  EXPECT_EQ(Camera3D.Oogpunt.X, 0.00001);
  EXPECT_EQ(Camera3D.Oogpunt.Y, 0.00001);
  EXPECT_EQ(Camera3D.Kijkpunt.Z, 0.001);
  EXPECT_NEAR(Camera3D.Kijkpunt.X, B.X, 0.0005);
  EXPECT_EQ(Camera3D.Draaiingsvector.Y, -1);
  for (bool vast : Camera3D.Vastgelegd) EXPECT_TRUE(vast);
  // Looking down Z the vertical force points at the eye: a shaft without
  // head or name.
  EXPECT_FALSE(Teksten().contains(QStringLiteral(">Fz<")));
  v->findChild<QPushButton*>(QStringLiteral("BitBtn6"))->click();  // Y-Z plane
  EXPECT_EQ(Camera3D.Kijkpunt.X, 0.00001);
  EXPECT_EQ(Camera3D.Oogpunt.Z, 0.00001);
  EXPECT_EQ(Camera3D.Draaiingsvector.Y, 1) << "Default put the other components back";
}

TEST_F(View3D, TheLoadKindChoiceSwitchesBetweenCasesAndCombinations) {
  AantalCombinaties = 2;
  CombinatieOmschrijving = {"", "dead", "dead and live"};
  CombinatieAantal = {1, 2};
  CombinatieGevallen = {{1}, {1, 2}};
  CombinatieFactoren = {{1.35}, {1.2, 1.5}};
  hoofd->Knop(TWerkknop::ToolButton4).click();
  ASSERT_TRUE(BerekeningGereed);
  PlotModus = {false, false, true};
  PlotCombinatie = false;
  TPlotGeometrie3D* v = PlotGeometrie3D();
  v->Tonen();
  EXPECT_FALSE(v->RadioGroup1->isHidden());
  EXPECT_TRUE(v->RadioKeuze[0]->isChecked());
  EXPECT_EQ(v->TabSet1->count(), 3);
  std::vector<std::string> plan;
  v->PlanLastSoort = [&](int k) { plan.push_back("soort " + std::to_string(k)); };
  v->PlanTab = [&](int t) { plan.push_back("tab " + std::to_string(t)); };
  v->PlanVergroting = [&](const QString& t) { plan.push_back("vergroting " + t.toStdString()); };
  toegang::Wisselen(v->RadioKeuze[1]);  // as a screen reader chooses it: no click
  EXPECT_TRUE(PlotCombinatie);
  ASSERT_EQ(v->TabSet1->count(), 2);
  EXPECT_EQ(v->TabSet1->tabText(1).toStdString(), Tekst(180) + "2");
  v->TabSet1->setCurrentIndex(1);
  EXPECT_EQ(GekozenBelastingGeval, 2);
  Typen(v->Edit(12), QStringLiteral("20"));
  // The plan view follows the choice, the first tab shown, the tab chosen
  // and the factor.
  EXPECT_EQ(plan, (std::vector<std::string>{"soort 1", "tab 0", "tab 1", "vergroting 20"}));
  EXPECT_TRUE(Teksten(1).contains(QString::fromStdString(Tekst(238) + "2")));
  EXPECT_TRUE(Teksten(0).contains(QString::fromStdString(Tekst(237) + "2")));
  EXPECT_FALSE(Teksten(-1).contains(QString::fromStdString(Tekst(237)))) << "no choice: no title";
  // The line of pile 1 names its force in combination 2.
  const auto& s = SchermPosities3D;
  v->Image1MouseMove((s.X[1] + s.X[2]) / 2, (s.Y[1] + s.Y[2]) / 2);
  const QString hint = v->Image1->toolTip();
  EXPECT_TRUE(hint.endsWith(QStringLiteral(" [kN]"))) << hint.toStdString();
  EXPECT_TRUE(hint.contains(QString::number(PaalKrachtenCombinatie[2][1], 'f', 3))) << hint.toStdString();
}


TEST_F(View3D, AGroupWithoutPilesOrWithAHugeHeadStillDraws) {
  // No piles: the cap outline spans the start values of its extents.
  AantalPalen = 0;
  PlotModus = {true, true, false};
  QImage beeld = Tekening();
  EXPECT_EQ(SchermPosities3D.X.size(), 23u);
  // A head far beyond the others: lines run off towards the vanishing point.
  AantalPalen = 2;
  PaalKoppen[2] = VectorType{0, 1e8, -1e8};
  beeld = Tekening();
  EXPECT_FALSE(beeld.isNull());
  for (int k = 1; k <= 4; ++k) EXPECT_LE(std::abs(SchermPosities3D.X[static_cast<std::size_t>(k)]), 10000000) << k;
}

// ---- together with the plan view and the input windows ----------------------------

// The example with one combination, calculated, its displacements shown in
// the plan view and from there in the 3-D view.
class ViewsTogether : public View3D {
 protected:
  void SetUp() override {
    View3D::SetUp();
    EersteTekeningOverslaan = false;
  }
  TPlotGeometrie3D* BeideVervormingen() {
    AantalCombinaties = 1;
    CombinatieOmschrijving = {"", "all"};
    CombinatieAantal = {1};
    CombinatieGevallen = {{2}};
    CombinatieFactoren = {{1.5}};
    hoofd->Knop(TWerkknop::ToolButton4).click();
    EXPECT_TRUE(hoofd->Knop(TWerkknop::ToolButton10).isEnabled());
    hoofd->Knop(TWerkknop::ToolButton10).click();
    EXPECT_TRUE(Form8->isVisible());
    Form8->BitBtn4->click();
    TPlotGeometrie3D* v = PlotGeometrie3D();
    EXPECT_TRUE(v->isVisible());
    return v;
  }
};

TEST_F(ViewsTogether, TabsFollowEachOtherBothWays) {
  TPlotGeometrie3D* v = BeideVervormingen();
  ASSERT_EQ(Form8->TabSet1->count(), 3);
  ASSERT_EQ(v->TabSet1->count(), 3);
  // The plan's tab as the user clicks it.
  QTest::mouseClick(Form8->TabSet1, Qt::LeftButton, {}, Form8->TabSet1->tabRect(2).center());
  EXPECT_EQ(Form8->TabSet1->currentIndex(), 2);
  EXPECT_EQ(v->TabSet1->currentIndex(), 2);
  EXPECT_EQ(GekozenBelastingGeval, 3);
  // The 3-D view's tab.
  v->TabSet1->setCurrentIndex(1);
  EXPECT_EQ(Form8->TabSet1->currentIndex(), 1);
  EXPECT_EQ(GekozenBelastingGeval, 2);
  // The plan draws case 2 again: the title names it.
  EXPECT_EQ(Form8->TabSet1->tabText(Form8->TabSet1->currentIndex()).toStdString(), Tekst(86) + "2");
}

TEST_F(ViewsTogether, LoadKindFollowsEachOtherAndRebuildsTheTabs) {
  TPlotGeometrie3D* v = BeideVervormingen();
  // The plan chooses the combinations (as a screen reader chooses, without a
  // click): its tabs and the 3-D view's become the combinations.
  toegang::Wisselen(Form8->keuze_->button(1));
  EXPECT_TRUE(PlotCombinatie);
  EXPECT_TRUE(v->RadioKeuze[1]->isChecked());
  ASSERT_EQ(v->TabSet1->count(), 1);
  EXPECT_EQ(v->TabSet1->tabText(0).toStdString(), Tekst(180) + "1");
  EXPECT_EQ(Form8->TabSet1->count(), 1);
  EXPECT_EQ(Form8->TabSet1->tabText(0).toStdString(), Tekst(180) + "1");
  EXPECT_EQ(GekozenBelastingGeval, 1);
  // And back from the 3-D view.
  toegang::Wisselen(v->RadioKeuze[0]);
  EXPECT_FALSE(PlotCombinatie);
  EXPECT_TRUE(Form8->keuze_->button(0)->isChecked());
  EXPECT_EQ(Form8->TabSet1->count(), 3);
  EXPECT_EQ(v->TabSet1->count(), 3);
  EXPECT_EQ(Form8->TabSet1->currentIndex(), v->TabSet1->currentIndex());
}

TEST_F(ViewsTogether, MagnificationFollowsEachOther) {
  TPlotGeometrie3D* v = BeideVervormingen();
  Typen(Form8->MaskEdit1, QStringLiteral(" 25.00"));
  EXPECT_EQ(v->Edit(12)->text(), QStringLiteral(" 25.00"));
  EXPECT_DOUBLE_EQ(VergrotingsFactor, 25.0);
  Typen(v->Edit(12), QStringLiteral("7.5"));
  EXPECT_EQ(Form8->MaskEdit1->text(), QStringLiteral("7.5"));
  EXPECT_DOUBLE_EQ(VergrotingsFactor, 7.5);
  // The plan's spinner writes its rounded factor into both fields.
  Form8->UpDown1->setValue(Form8->UpDown1->value() + 1);
  EXPECT_EQ(v->Edit(12)->text(), Form8->MaskEdit1->text());
  EXPECT_EQ(v->Edit(12)->text().trimmed().toDouble(), VergrotingsFactor);
}

TEST_F(ViewsTogether, AHiddenViewIsLeftAlone) {
  TPlotGeometrie3D* v = BeideVervormingen();
  v->close();
  Form8->TabSet1->setCurrentIndex(2);
  EXPECT_EQ(v->TabSet1->currentIndex(), 0);
  Typen(Form8->MaskEdit1, QStringLiteral("3.00"));
  EXPECT_NE(v->Edit(12)->text(), QStringLiteral("3.00"));
  // The plan hidden: the 3-D view's choices stay its own.
  v->Tonen();
  Form8->hide();
  const int tab = Form8->TabSet1->currentIndex();
  const QString factor = Form8->MaskEdit1->text();
  v->TabSet1->setCurrentIndex(tab == 1 ? 2 : 1);
  EXPECT_EQ(Form8->TabSet1->currentIndex(), tab);
  Typen(v->Edit(12), QStringLiteral("4.00"));
  EXPECT_EQ(Form8->MaskEdit1->text(), factor);
}

TEST_F(ViewsTogether, EditsInTheInputWindowsRedrawTheView) {
  // Loads: the loads window's 3-D button shows the loads view; choosing
  // another cell stores the typed load and redraws, a row picks its case.
  hoofd->Opdracht(THoofdOpdracht::BelastingPalenplan).trigger();
  Form7->BitBtn5->click();
  TPlotGeometrie3D* v = PlotGeometrie3D();
  ASSERT_TRUE(v->isVisible());
  EXPECT_TRUE(PlotModus.PlotBelastingen);
  const QImage voor = v->Beeld().copy();
  QTableWidget* g = Form7->StringGrid1;
  g->setCurrentCell(2, 2);
  g->item(2, 2)->setText(QStringLiteral("-5000"));
  g->setCurrentCell(2, 3);
  EXPECT_NE(v->Beeld(), voor);
  g->setCurrentCell(3, 3);
  EXPECT_EQ(v->TabSet1->currentIndex(), 1);
  EXPECT_EQ(GekozenBelastingGeval, 2);
  Form7->close();
  EXPECT_FALSE(v->isVisible());

  // Pile heads: leaving a changed cell moves the pile in the 3-D view.
  hoofd->Opdracht(THoofdOpdracht::PlaatsVanDePalen).trigger();
  Form8->BitBtn4->click();
  ASSERT_TRUE(v->isVisible());
  const int x = SchermPosities3D.X[1], y = SchermPosities3D.Y[1];
  Form4->StringGrid1->setCurrentCell(2, 1);
  Form4->StringGrid1->item(2, 1)->setText(QString::number(PaalKoppen[1].y + 3, 'f', 3));
  Form4->StringGrid1->setCurrentCell(2, 2);
  EXPECT_NE(std::make_pair(SchermPosities3D.X[1], SchermPosities3D.Y[1]), std::make_pair(x, y));
  Form4->close();
}

TEST_F(ViewsTogether, RakesWindowShowsTheViewAndLeavesAnOpenOneAsItIs) {
  hoofd->Opdracht(THoofdOpdracht::HellingenPalen).trigger();
  Form6->BitBtn5->click();
  TPlotGeometrie3D* v = PlotGeometrie3D();
  ASSERT_TRUE(v->isVisible());
  v->ZoomIn();
  ASSERT_GT(ZoomFactor, 1.0);
  // Shown again from the rakes window, the zoomed view stays; from the
  // plan view it is closed and shown afresh at zoom 1.
  Form6->BitBtn5->click();
  EXPECT_GT(ZoomFactor, 1.0);
  Form8->BitBtn4->click();
  EXPECT_DOUBLE_EQ(ZoomFactor, 1.0);
  EXPECT_TRUE(v->isVisible());
  Form6->close();
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(Form8->isVisible());
}

TEST_F(ViewsTogether, ClosingThePlanClosesTheViewExceptTheLoadsView) {
  struct Geval {
    bool belastingen;
    bool blijftOpen;
  };
  for (const Geval g : {Geval{false, false}, Geval{true, true}}) {
    hoofd->Opdracht(THoofdOpdracht::PlottenGeometriePalenplan).trigger();
    PlotModus.PlotBelastingen = g.belastingen;
    Form8->BitBtn4->click();
    ASSERT_TRUE(PlotGeometrie3D()->isVisible());
    Form8->close();
    EXPECT_EQ(PlotGeometrie3D()->isVisible(), g.blijftOpen) << g.belastingen;
    PlotGeometrie3D()->close();
  }
}

TEST_F(ViewsTogether, ClosingTheMainWindowClosesEveryWindow) {
  hoofd->show();
  hoofd->Opdracht(THoofdOpdracht::PlaatsVanDePalen).trigger();
  Form8->BitBtn4->click();
  Form4->BitBtn4->click();  // the generator
  std::vector<QWidget*> open{Form4, Form8, QarnGeneratieCoordinaten, PlotGeometrie3D()};
  for (QWidget* w : open) ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  hoofd->close();
  for (QWidget* w : open) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

}  // namespace
}  // namespace tarvelo
