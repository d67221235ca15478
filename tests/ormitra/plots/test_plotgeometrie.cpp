// The geometry plot window driven offscreen by object name, the user
// replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "PdfAfdrukker.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

// Texts come back as std::string and are compared with Qt labels, hence the conversion; the number
// is the key into the text table.
QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

// Members are destroyed in reverse order, so each HaakBlok goes before the recorder or service
// object it was given. Keep every block declared after its object.
class GeometryPlotWindow : public ::testing::Test {
 protected:
  // The input and settings are globals that tests overwrite freely, so each test first goes back
  // to the initial input and then loads the example on top of it. Tests compare literal English
  // texts such as "Phase no. 4", so the language is set here too.
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    VoorbeeldEenvoudig();
  }
  // Deletes through the form variable instead of a kept pointer: a test that closed its own window
  // leaves null there, and deleting null does nothing.
  void TearDown() override { delete Formvariabele(Vensternaam::VelstoPlotGeometry1).data(); }
  // The phase counts from 1 while tabs count from 0: Openen(2) shows tab 1, and the default 0
  // shows tab 0. The fixed size gives the zoom tests a known window to start from.
  TVelstoPlotGeometry1* Openen(int fase = 0) {
    auto* v = OpenenGeometriePlot(fase);
    v->resize(640, 520);
    return v;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
  struct Diensten : TRunDiensten {
    std::vector<std::string> codes;
    // Keeps the code and drops the flag, so a test can compare the codes in order of arrival.
    void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
  } diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

TEST_F(GeometryPlotWindow, TabsPerPhaseAndTheEarthquakeCopy) {
  const struct {
    int fasen;
    bool aardbeving;
    QString laatste;
  } gevallen[] = {{4, false, "Phase no. 4"}, {4, true, "Phase no. 4=Phase no. 3"}, {1, true, "Phase no. 1=Phase no. 0"}};
  for (const auto& g : gevallen) {
    AantalBouwfasen = g.fasen;
    AardbevingsBelasting.Aanwezig = g.aardbeving;
    auto* v = Openen();
    ASSERT_EQ(v->TabSet1->Aantal(), g.fasen);
    // With one phase the first tab is also the last, so it carries the earthquake text: "Phase no.
    // 1=Phase no. 0".
    EXPECT_EQ(v->TabSet1->tabText(0), g.fasen == 1 ? g.laatste : "Phase no. 1");
    EXPECT_EQ(v->TabSet1->tabText(g.fasen - 1), g.laatste);
    EXPECT_EQ(v->TabSet1->TabIndex(), 0);
    EXPECT_EQ(v->windowTitle(), T(1102));
    // The next case changes the number of phases, so its tabs are checked on a newly opened
    // window.
    delete v;
  }
}

TEST_F(GeometryPlotWindow, ZoomStepsLabelAndBackByRightClick) {
  auto* v = Openen();
  // Measured at zoom 1, before any step: the expected picture sizes below are this size times 1.15
  // * 1.15 = 1.3225, rounded per side.
  const QSize kader = v->ScrollBox1->viewport()->size();
  EXPECT_FALSE(v->SpeedButton2->isEnabled());
  v->SpeedButton1->click();
  v->SpeedButton1->click();
  EXPECT_DOUBLE_EQ(v->ZoomFactor, 1.15 * 1.15);
  EXPECT_EQ(v->Label1->text(), T(1109) + QString::fromStdString(FormaterenGetal(1.3225, 9, 9, 3)));
  EXPECT_TRUE(v->SpeedButton2->isEnabled());
  EXPECT_EQ(v->Image1->size(), QSize(std::lround(1.3225 * kader.width()), std::lround(1.3225 * kader.height())));
  EXPECT_EQ(v->Beeld().size(), v->Image1->size());
  v->SpeedButton2->click();
  EXPECT_DOUBLE_EQ(v->ZoomFactor, 1.15);
  v->SpeedButton2->click();
  // A disabled button ignores click(), so it is enabled by hand to let the third click reach the
  // handler at zoom 1.
  v->SpeedButton2->setEnabled(true);
  v->SpeedButton2->click();  // at 1 it stays 1
  EXPECT_DOUBLE_EQ(v->ZoomFactor, 1.0);
  EXPECT_FALSE(v->SpeedButton2->isEnabled());
  EXPECT_TRUE(v->Label1->text().isEmpty());
  // Enlarged twice, then the right mouse button: the fitting picture again.
  v->SpeedButton1->click();
  v->SpeedButton1->click();
  QMouseEvent rechts(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
  QApplication::sendEvent(v->Image1, &rechts);
  EXPECT_DOUBLE_EQ(v->ZoomFactor, 1.0);
  EXPECT_EQ(v->Image1->size(), v->ScrollBox1->viewport()->size());
}

// Enlarging without end stops short of a picture too large to hold: the
// step that would pass the limit falls back below the zoom before it.
TEST_F(GeometryPlotWindow, EnlargingStaysWithinTheLimit) {
  auto* v = Openen();
  const QSize kader = v->ScrollBox1->viewport()->size();
  const double vlak = double(kader.width()) * kader.height();
  double vorige = 1;
  // Ends at the first click that lowers the zoom; vorige then still holds the zoom before that
  // click. The count of 80 only keeps a zoom that never falls from looping forever.
  for (int i = 0; i < 80 && v->ZoomFactor >= vorige; ++i) {
    vorige = v->ZoomFactor;
    v->SpeedButton1->click();
    const QSize beeld = v->Image1->size();
    // Both sides are whole pixels, so the area can land slightly beside the limit; the bound
    // therefore lies at 16.16 million.
    ASSERT_LE(double(beeld.width()) * beeld.height(), 16e6 * 1.01);
  }
  // The step back came where one more step would pass 16 million pixels,
  // and lands just below the zoom before it (1.15 / 1.32251).
  ASSERT_LT(v->ZoomFactor, vorige);
  // The area grows with the square of the zoom, so the zoom and the step both count twice.
  EXPECT_GT(vorige * 1.15 * vorige * 1.15 * vlak, 16e6);
  EXPECT_NEAR(v->ZoomFactor, vorige * 1.15 / 1.32251, 1e-9);
  EXPECT_EQ(v->Beeld().size(), v->Image1->size());
}

TEST_F(GeometryPlotWindow, TabChoiceIsFollowedInOpenWindows) {
  AantalBouwfasen = 3;
  QWidget invoer;
  std::vector<int> gekozen;
  // The follower receives the tab index from 0. Opening at phase 2 already reports 1, and choosing
  // the third tab adds 2.
  RegistrerenDiensten(&invoer, Vensternaam::VelstoSteunpunten1, {nullptr, [&gekozen](int t) { gekozen.push_back(t); }, nullptr});
  auto* v = Openen(2);
  EXPECT_EQ(v->TabSet1->TabIndex(), 1);
  v->TabSet1->TabIndex(2);
  EXPECT_EQ(gekozen, (std::vector<int>{1, 2}));
  // The picture follows the tab: its title names the phase.
  TOpnameCanvas c;
  TekenDoel = {&c, 800, 600, true};
  v->FormPaint();  // draws on its own image, not on this canvas
  EXPECT_TRUE(c.opdrachten.empty());
  // The global target holds the address of the local canvas, so it must be emptied before the
  // canvas goes out of scope.
  TekenDoel = {};
}

TEST_F(GeometryPlotWindow, ErrorInTheTabClickIsCaught) {
  AantalBouwfasen = 3;
  QWidget invoer;
  RegistrerenDiensten(&invoer, Vensternaam::VelstoSteunpunten1, {nullptr, [](int) { throw std::runtime_error("volgen"); }, nullptr});
  auto* v = Openen();
  // Drops whatever was recorded while opening, so both lists hold only what the tab choice below
  // causes.
  rec.meldingen.clear();
  diensten.codes.clear();
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(diensten.codes, std::vector<std::string>{"64"});
  EXPECT_EQ(Meldingen(), std::vector<std::string>{"Exception " + ResourceLocalizer::GetString(2271) + " volgen(42)"});
  // The chosen tab stays chosen although the follower threw.
  EXPECT_EQ(v->TabSet1->TabIndex(), 1);
}

TEST_F(GeometryPlotWindow, WithAndWithoutEurocodeDeviations) {
  const double water = Peilen.Grondwaterstand[2][1];
  // Classic coefficients, or no deviation: no choice.
  Rekenopties.KlassiekeCoefficienten = true;
  // A deviation is present here, so the classic coefficients alone must hide the panel; the second
  // case swaps the two conditions.
  EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[1] = 0.5;
  auto* v = Openen();
  EXPECT_FALSE(v->Panel5->isVisibleTo(v));
  delete v;
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[1] = 0;
  v = Openen();
  EXPECT_FALSE(v->Panel5->isVisibleTo(v));
  delete v;

  EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[1] = 0.5;
  // Taken before the window opens, as the reference for each later check that the input stayed as
  // typed.
  const std::string getypt = ProjectbestandTekst();
  v = Openen();
  ASSERT_TRUE(v->Panel5->isVisibleTo(v));
  EXPECT_TRUE(v->RadioButton2->isChecked());
  const QImage zonder = v->Image1->pixmap().toImage();
  // Chosen as a screen reader chooses (no click): the picture shows the high
  // water on the right 0.5 m higher (the left water stands deeper), and the
  // input keeps the level as typed.
  toegang::Wisselen(v->RadioButton1);
  EXPECT_TRUE(MetEurocodeVariatiesPeilen);
  ASSERT_GT(Peilen.Grondwaterstand[1][1], water);
  // Levels count downwards, so higher water is a smaller number, stopping at 0: 2.0 would show as
  // 1.5, and 0.3 as 0.
  EXPECT_DOUBLE_EQ(GetoondePeilen().Grondwaterstand[2][1], std::max(water - 0.5, 0.0));
  EXPECT_NE(v->Image1->pixmap().toImage(), zonder);
  EXPECT_EQ(Peilen.Grondwaterstand[2][1], water);
  EXPECT_EQ(ProjectbestandTekst(), getypt);
  // Saved while WITH is shown: the file holds the typed levels.
  QTemporaryDir map;
  const std::string bestand = (map.path() + "/met.ormjob").toStdString();
  // Starts as true, so the check passes only if the save itself reports success.
  bool fout = true;
  WegschrijvenProjectBestand(bestand, fout);
  ASSERT_FALSE(fout);
  // Overwritten with another value, so the typed level can only return from the file.
  Peilen.Grondwaterstand[2][1] = -1;
  InlezenProjectBestand(bestand, fout);
  ASSERT_FALSE(fout);
  EXPECT_EQ(Peilen.Grondwaterstand[2][1], water);
  EXPECT_EQ(ProjectbestandTekst(), getypt);
  toegang::Wisselen(v->RadioButton2);
  EXPECT_FALSE(MetEurocodeVariatiesPeilen);
  EXPECT_EQ(v->Image1->pixmap().toImage(), zonder);
  // Closed while WITH is chosen: the choice goes with the window.
  v->RadioButton1->click();
  v->BitBtn1->click();
  // No event loop runs in the test, so a deletion posted by closing is delivered by hand before
  // the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPlotGeometry1).data(), nullptr);
  EXPECT_EQ(ProjectbestandTekst(), getypt);
  EXPECT_FALSE(MetEurocodeVariatiesPeilen);
}

TEST_F(GeometryPlotWindow, PrintAndCopyToTheClipboard) {
  PdfTaken pdf;
  auto* v = Openen();
  v->SpeedButton3->click();
  auto* keuze = Venster<TVelstoKeuzePrinten1>(Vensternaam::VelstoKeuzePrinten1);
  ASSERT_NE(keuze, nullptr);
  keuze->BitBtn1->click();
  ASSERT_EQ(pdf.taken.size(), 1u);
  EXPECT_GT(QFileInfo(pdf.taken[0].bestand).size(), 1000);
  v->SpeedButton5->click();
  // The clipboard keeps ownership of this data; it must not be deleted here.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->data("image/svg+xml").contains(T(1110).toUtf8()));
  EXPECT_TRUE(data->hasImage());
  // Exactly one beep over both the print and the copy.
  EXPECT_EQ(rec.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Uitroep});
}

TEST_F(GeometryPlotWindow, AccessibleAndRendered) {
  BepalingGlijvlakken = true;
  Rekenopties.KlassiekeCoefficienten = false;
  // Together with the non-classic coefficients this brings up the Eurocode panel, so its radio
  // buttons come under the name check as well.
  EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[1] = 0.5;
  auto* v = Openen(2);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  EXPECT_TRUE(testbeeld::Getekend(v));
}

}  // namespace
}  // namespace ormitra::test
