// The hub of the horizontal conditions and the two text reviews of the
// loads: the reviews against texts written by hand from their rules, the
// hub driven offscreen by object name.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "InvoerTest.h"
#include "ormitra/input/loads/Overzichten.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/input/loads/VelstoHorizontaleCondities.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/input/loads/VelstoReview.h"
#include "ormitra/input/loads/VelstoSteunpunten.h"
#include "ormitra/input/loads/VelstoWandlasten.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/Voorbeelden.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/support/Golden.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

std::string Samen(const std::vector<std::string>& regels) {
  std::string s;
  for (const auto& r : regels) s += r + "\n";
  return s;
}

class LoadReviews : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    // Fixed numbers, right-aligned.
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
    UitlijnTeken = "";
    FormaatDecimaalTeken = '.';
    KlassiekeCoefficienten = false;
  }
  void TearDown() override { InitialiserenInvoer(); }
};

TEST_F(LoadReviews, HorizontalConditions) {
  AantalBouwfasen = 5;
  // Phase 2: one left anchor with its anchor wall, two right anchors.
  Verankering.AantalAnkersLinks[2] = 1;
  Verankering.AnkerschotAanwezigLinks = true;
  Verankering.AnkerschotBovenkantLinks = -1;
  Verankering.AnkerschotOnderkantLinks = -3.5;
  Verankering.AnkerschotAfstandLinks = 12;
  Verankering.AnkerTypeNrLinks[2][1] = 2;
  Verankering.AnkerDiepteLinks[2][1] = 1;
  Verankering.AnkerLengteLinks[2][1] = 15;
  Verankering.AnkerHoekLinks[2][1] = 30;
  Verankering.AantalAnkersRechts[2] = 2;
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerTypeNrRechts[2][1] = 1;
  Verankering.AnkerDiepteRechts[2][1] = 1.5;
  Verankering.AnkerLengteRechts[2][1] = 10;
  Verankering.AnkerTypeNrRechts[2][2] = 3;
  Verankering.AnkerDiepteRechts[2][2] = 4;
  Verankering.AnkerLengteRechts[2][2] = 8.5;
  Verankering.AnkerHoekRechts[2][2] = -12.5;
  AantalVerendeSteunpunten[2] = 1;
  VerendSteunpuntDiepte[2][1] = 6;
  VerendSteunpuntStijfheid[2][1] = 2500;
  VerendSteunpuntRotatieStijfheid[2][1] = 77;  // not listed: no rotation stiffness
  OnderwaterbetonZijde[2] = 2;
  OnderwaterbetonBovenkant[2] = 5;
  OnderwaterbetonOnderkant[2] = 6;
  // Phase 3: forces 1.5/10 and 4/-5, permanent; a variable moment.
  HorizontaleKrachten.Aantal[3] = 2;
  HorizontaleKrachten.Plaats[3][1] = 1.5;
  HorizontaleKrachten.Grootte[3][1] = 10;
  HorizontaleKrachten.Plaats[3][2] = 4;
  HorizontaleKrachten.Grootte[3][2] = -5;
  Momenten.Aantal[3] = 1;
  Momenten.Plaats[3][1] = 2;
  Momenten.Grootte[3][1] = 25;
  Momenten.Variabel[3] = true;
  // Phase 4: a load that starts at 0 is listed; a rigid support, a fixity.
  WillekeurigeBelastingWand.Aantal[4] = 3;
  WillekeurigeBelastingWand.Coordinaat[4][2] = 2;
  WillekeurigeBelastingWand.Coordinaat[4][3] = 5;
  WillekeurigeBelastingWand.Grootte[4][3] = 6;
  WillekeurigeBelastingWand.Variabel[4] = true;
  AantalVasteSteunpunten[4] = 1;
  VastSteunpuntDiepte[4][1] = 3;
  AantalInklemmingen[4] = 1;
  InklemmingDiepte[4][1] = 8;
  // Phase 5: a two-point zero load and a floor with side 0: nothing.
  WillekeurigeBelastingWand.Aantal[5] = 2;
  WillekeurigeBelastingWand.Coordinaat[5][2] = 3;
  OnderwaterbetonBovenkant[5] = 1;
  OnderwaterbetonOnderkant[5] = 2;
  golden::Vergelijken("overzicht-horizontaal.txt", Samen(OverzichtHorizontaleCondities()));

  // Classic coefficients: no variable or permanent line anywhere.
  KlassiekeCoefficienten = true;
  for (const std::string& r : OverzichtHorizontaleCondities()) {
    EXPECT_NE(r, Tekst(1729));
    EXPECT_NE(r, Tekst(1730));
  }
  // Rotation stiffness values follow their switch: nine blanks, then the
  // value in twelve places.
  RotatieStijfheidVerendeSteunpunten = true;
  const auto regels = OverzichtHorizontaleCondities();
  EXPECT_NE(std::find(regels.begin(), regels.end(), "   1      6.000       2500.000" + std::string(9 + 6, ' ') + "77.000"),
            regels.end());
}

TEST_F(LoadReviews, InDutch) {
  TaalNummer = 1;
  TaalKeuze();
  AantalBouwfasen = 1;
  const std::vector<std::string> leeg = {"*** Bouwfase nr.:  1", "Geen data ingevoerd", " "};
  EXPECT_EQ(OverzichtHorizontaleCondities(), leeg);
  EXPECT_EQ(OverzichtVerticaleBelastingen(), leeg);
  HorizontaleKrachten.Aantal[1] = 1;
  EXPECT_EQ(OverzichtHorizontaleCondities().at(1), "-- HORIZONTALE KRACHTEN");
}

TEST_F(LoadReviews, VerticalLoadsOnAFlatSurface) {
  AantalBouwfasen = 3;
  ProbabilistischeBerekening = true;
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
  g.GrootteLinks[1] = 10;
  g.SigmaLinks[1] = 1.5;
  g.SpreidingLinks[1] = true;
  g.BreedteLinks[1] = 3;
  g.Spreiding45GradenLinks[1] = false;
  g.VariabelLinks[1] = true;
  VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[1] = true;
  t.GrootteQ1Links[1] = 5;
  t.GrootteQ2Links[1] = 15;
  t.AfstandQ1Links[1] = 1;
  t.AfstandQ2Links[1] = 4;
  t.SpreidingLinks[1] = true;
  t.BreedteLinks[1] = 2;
  t.Spreiding45GradenLinks[1] = true;
  VlakkeBelastingen.LijnlastAanwezigLinks[1] = true;
  VlakkeBelastingen.Lijnlast.GrootteLinks[1] = 20;
  VlakkeBelastingen.Lijnlast.AfstandLinks[1] = 2.5;
  VlakkeBelastingen.PuntlastAanwezigLinks[1] = true;
  VlakkeBelastingen.Puntlast.GrootteLinks[1] = 30;
  VlakkeBelastingen.Puntlast.AfstandLinks[1] = 3.5;
  VlakkeBelastingen.Puntlast.VariabelLinks[1] = true;
  w.AantalLinks[1] = 2;
  w.AfstandLinks[1][1] = 0;
  w.GrootteLinks[1][1] = 5;
  w.AfstandLinks[1][2] = 4;
  w.GrootteLinks[1][2] = 7;
  VlakkeBelastingen.AantalPuntStappenLinks[1] = 10;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = true;
  g.GrootteRechts[1] = 12;
  g.BreedteRechts[1] = 99;  // not local: not listed
  VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1] = true;
  t.GrootteQ1Rechts[1] = 1;
  t.GrootteQ2Rechts[1] = 2;
  t.AfstandQ1Rechts[1] = 0.5;
  t.AfstandQ2Rechts[1] = 6;
  VlakkeBelastingen.LijnlastAanwezigRechts[1] = true;
  VlakkeBelastingen.Lijnlast.GrootteRechts[1] = 8;
  VlakkeBelastingen.Lijnlast.AfstandRechts[1] = 1;
  VlakkeBelastingen.PuntlastAanwezigRechts[1] = true;
  VlakkeBelastingen.Puntlast.GrootteRechts[1] = 9;
  VlakkeBelastingen.Puntlast.AfstandRechts[1] = 2;
  w.AantalRechts[1] = 20;
  for (int i = 1; i <= 20; ++i) {
    w.AfstandRechts[1][i] = 0.5 * i;
    w.GrootteRechts[1][i] = i;
  }
  VlakkeBelastingen.AantalPuntStappenRechts[1] = 5;
  w.VariabelRechts[1] = true;
  NormaalkrachtWand.Kracht[2] = 150;
  // Loads of the bent surface are not listed on a flat one.
  GekniktMaaiveldLasten.AantalLijnlastenLinks[3] = 2;
  golden::Vergelijken("overzicht-verticaal-vlak.txt", Samen(OverzichtVerticaleBelastingen()));
}

TEST_F(LoadReviews, VerticalLoadsOnAKinkedSurface) {
  AantalBouwfasen = 2;
  GekniktMaaiveld = true;
  auto& k = GekniktMaaiveldLasten;
  GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 2;
  k.LijnAfstandLinks[1][1] = 1;
  k.LijnGrootteLinks[1][1] = 10;
  k.LijnAfstandLinks[1][2] = 2;
  k.LijnGrootteLinks[1][2] = 20;
  k.LijnVariabelLinks[1] = true;
  GekniktMaaiveldLasten.AantalBloklastenLinks[1] = 1;
  k.BlokBeginLinks[1][1] = 1;
  k.BlokEindLinks[1][1] = 3;
  k.BlokGrootteLinks[1][1] = 5;
  GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1;
  k.LijnAfstandRechts[1][1] = 4;
  k.LijnGrootteRechts[1][1] = 7;
  GekniktMaaiveldLasten.AantalBloklastenRechts[1] = 3;
  for (int j = 1; j <= 3; ++j) {
    k.BlokBeginRechts[1][j] = 2.0 * (j - 1);
    k.BlokEindRechts[1][j] = 2.0 * j;
    k.BlokGrootteRechts[1][j] = j;
  }
  // Loads of the flat surface are not listed on a bent one.
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[2] = true;
  golden::Vergelijken("overzicht-verticaal-geknikt.txt", Samen(OverzichtVerticaleBelastingen()));
}

class Hub : public LoadReviews {
 protected:
  void SetUp() override {
    LoadReviews::SetUp();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    AantalBouwfasen = 3;
    RegistrerenSteunpuntVensters();
    RegistrerenWandlastVensters();
    RegistrerenOnderwaterbetonVenster();
    RegistrerenReviewVensters();
    RegistrerenHorizontaleCondities();
  }
  void TearDown() override {
    delete Formvariabele("VelstoHorizontaleCondities1").data();
    LoadReviews::TearDown();
  }
  static TVelstoHorizontaleCondities1* HubVenster() {
    return Venster<TVelstoHorizontaleCondities1>("VelstoHorizontaleCondities1");
  }
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST_F(Hub, EachChoiceOpensAFreshWindow) {
  // The menu item of the spring supports, then the full fixity, then moments.
  OpenenVenster("VelstoHorizontaleCondities1", 2);
  TVelstoHorizontaleCondities1* hub = HubVenster();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->ItemIndex(), 1);
  ASSERT_NE(Formvariabele("VelstoSteunpunten1"), nullptr);
  hub->Items[3]->click();
  hub->BitBtn4->click();
  QWidget* inklemming = Formvariabele("VolledigeInklemming1");
  ASSERT_NE(inklemming, nullptr);
  hub->Items[5]->click();
  hub->BitBtn4->click();
  EXPECT_TRUE(Formvariabele("VelstoSteunpunten1").isNull());
  EXPECT_EQ(Formvariabele("VolledigeInklemming1"), inklemming);
  QPointer<QWidget> momenten1 = Formvariabele("VelstoMomenten1");
  ASSERT_FALSE(momenten1.isNull());

  // Moments again: a fresh window, whose Cancel gives back the second opening.
  Momenten.Aantal[1] = 1;
  Momenten.Grootte[1][1] = 4;
  hub->BitBtn4->click();
  auto* momenten2 = Venster<TWandlastVenster>("VelstoMomenten1");
  ASSERT_NE(momenten2, nullptr);
  EXPECT_NE(momenten2, momenten1.data());
  Momenten.Grootte[1][1] = 8;
  rec.antwoorden = {platform::Resultaat::Ja};
  momenten2->BitBtn2->click();
  EXPECT_EQ(Momenten.Aantal[1], 1);
  EXPECT_DOUBLE_EQ(Momenten.Grootte[1][1], 4);

  // The review opens beside them; closing the hub frees every one.
  hub->Button2->click();
  EXPECT_NE(Formvariabele("VelstoReviewHorizontaal1"), nullptr);
  hub->Items[4]->click();
  hub->BitBtn4->click();
  hub->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const char* naam : ConditieVensters) EXPECT_TRUE(Formvariabele(naam).isNull()) << naam;
  EXPECT_TRUE(Formvariabele("VelstoReviewHorizontaal1").isNull());
  EXPECT_TRUE(Formvariabele("VelstoHorizontaleCondities1").isNull());
  EXPECT_FALSE(static_cast<bool>(AangevenAanwezigeConditiesHaak));
}

// Each condition window reached as the user reaches it, through the hub's
// menu item, on the simple example: OK without an edit, then the hub's own
// close, leave the project byte for byte as it was (the arbitrary load once
// stored two bend points of zeros in phase 1 here).
TEST_F(Hub, OpenedThroughTheHubAndConfirmedLeavesTheExampleUnchanged) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  QDir::setCurrent(vorige);
  const std::string bestand = ProjectbestandTekst();
  RegistrerenAnkerVensters();
  for (int item = 1; item <= 8; ++item) {
    const char* naam = ConditieVensters[static_cast<std::size_t>(item - 1)];
    SCOPED_TRACE(naam);
    OpenenVenster("VelstoHorizontaleCondities1", item);
    QWidget* w = Formvariabele(naam);
    ASSERT_NE(w, nullptr);
    if (auto* ok = w->findChild<QPushButton*>("BitBtn1")) ok->click();
    EXPECT_TRUE(rec.meldingen.empty()) << (rec.meldingen.empty() ? "" : rec.meldingen[0].tekst);
    rec.meldingen.clear();
    // The hub's own OK confirms whatever is still open.
    HubVenster()->BitBtn2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Formvariabele("VelstoHorizontaleCondities1").isNull());
    EXPECT_EQ(ProjectbestandTekst(), bestand);
  }
}

TEST_F(Hub, PresenceIsMarked) {
  HorizontaleKrachten.Aantal[3] = 1;
  Verankering.AantalAnkersRechts[1] = 1;
  // Two points without load in phase 2 lose their points when the hub is
  // made; in phase 3 ordinates 0 and 5 stay a load.
  WillekeurigeBelastingWand.Aantal[2] = 2;
  auto* hub = new TVelstoHorizontaleCondities1();
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal[2], 0);
  EXPECT_FALSE(hub->Gemarkeerd(7));
  EXPECT_TRUE(hub->Gemarkeerd(4));
  EXPECT_TRUE(hub->Gemarkeerd(0));
  EXPECT_FALSE(hub->Gemarkeerd(1));
  // Forces turn green only; anchors also bold.
  EXPECT_EQ(hub->Items[4]->styleSheet(), "color: #008000;");
  EXPECT_EQ(hub->Items[0]->styleSheet(), "color: #008000; font-weight: bold;");
  EXPECT_EQ(hub->Items[1]->styleSheet(), "");

  WillekeurigeBelastingWand.Aantal[3] = 2;
  WillekeurigeBelastingWand.Grootte[3][2] = 5;
  AantalVerendeSteunpunten[2] = 1;
  AangevenAanwezigeCondities();
  EXPECT_TRUE(hub->Gemarkeerd(7));
  EXPECT_TRUE(hub->Gemarkeerd(1));
  // A mark stays after its condition is gone.
  AantalVerendeSteunpunten[2] = 0;
  AangevenAanwezigeCondities();
  EXPECT_TRUE(hub->Gemarkeerd(1));
  delete hub;
}

// The marks as they are drawn, for a condition present at opening and for
// one filled in while the hub is shown: green, and bold except the forces.
TEST_F(Hub, MarksAreDrawnGreenAndBold) {
  // A hub an earlier test closed is deleted first: its going frees the
  // marking hook, which would otherwise take this hub's with it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Verankering.AantalAnkersRechts[1] = 1;
  auto* hub = new TVelstoHorizontaleCondities1();
  // Marks reach the hub through its form variable, as when the program opens it.
  Formvariabele("VelstoHorizontaleCondities1") = hub;
  hub->show();
  QCoreApplication::processEvents();
  AantalVerendeSteunpunten[1] = 1;
  HorizontaleKrachten.Aantal[1] = 1;
  AangevenAanwezigeCondities();
  QCoreApplication::processEvents();
  const struct {
    int item;
    bool vet;
  } gevallen[] = {{0, true}, {1, true}, {4, false}};
  for (const auto& g : gevallen) {
    QRadioButton* b = hub->Items[static_cast<std::size_t>(g.item)];
    b->ensurePolished();
    EXPECT_EQ(b->font().bold(), g.vet) << g.item;
    EXPECT_EQ(b->palette().color(QPalette::WindowText), QColor(0, 0x80, 0)) << g.item;
  }
  EXPECT_FALSE(hub->Items[2]->font().bold());
  delete hub;
}

TEST_F(Hub, OnlyNavigationSetsTheMenuState) {
  OpenenVenster("VelstoHorizontaleCondities1", 5);
  ASSERT_NE(Formvariabele("VelstoHorKracht1"), nullptr);
  MainForm.MenucodesChecked[6] = false;
  // The close button leaves the menu state alone.
  HubVenster()->BitBtn2->click();
  EXPECT_FALSE(MainForm.MenucodesChecked[6]);
  EXPECT_TRUE(Formvariabele("VelstoHorKracht1").isNull());
  // Leaving the item through the navigation sets it.
  OpenenVenster("VelstoHorizontaleCondities1", 6);
  EXPECT_TRUE(NavigatieKetenOK());
  EXPECT_TRUE(MainForm.MenucodesChecked[6]);
  EXPECT_TRUE(Formvariabele("VelstoHorizontaleCondities1").isNull());
  EXPECT_TRUE(Formvariabele("VelstoMomenten1").isNull());
}

TEST_F(Hub, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  HorizontaleKrachten.Aantal[1] = 2;
  HorizontaleKrachten.Plaats[1][1] = 1.5;
  HorizontaleKrachten.Grootte[1][1] = 10;
  HorizontaleKrachten.Plaats[1][2] = 4;
  HorizontaleKrachten.Grootte[1][2] = -5;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  auto* hub = new TVelstoHorizontaleCondities1();
  hub->Button2Click();
  auto* review = OpenenReviewVerticaal();
  QWidget* vensters[] = {hub, Formvariabele("VelstoReviewHorizontaal1"), review};
  const char* bestanden[] = {"venster-horizontale-condities.png", "venster-overzicht-horizontaal.png",
                             "venster-overzicht-verticaal.png"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(vensters[i], nullptr);
    EXPECT_EQ(platform::qt::NamelozeBedieningen(vensters[i]), QStringList{}) << bestanden[i];
    vensters[i]->resize(i == 0 ? 380 : 640, 460);
    EXPECT_TRUE(vensters[i]->grab().save(QCoreApplication::applicationDirPath() + "/" + bestanden[i]));
  }
  EXPECT_EQ(hub->windowTitle().toStdString(), Tekst(1466));
  EXPECT_TRUE(review->Memo1->toPlainText().startsWith(QString::fromStdString(Tekst(488))));
  delete review;
  delete hub;
}

}  // namespace
}  // namespace ormitra::test
