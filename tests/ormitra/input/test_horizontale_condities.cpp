// The hub of the horizontal conditions and the review window, driven
// offscreen by object name (the reviews' texts are tested with the windows'
// logic, ormitra/vensterkern).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "InvoerTest.h"
#include "ormitra/vensterkern/Overzichten.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/input/loads/VelstoHorizontaleCondities.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/input/loads/VelstoReview.h"
#include "ormitra/input/loads/VelstoSteunpunten.h"
#include "ormitra/input/loads/VelstoWandlasten.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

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
    Rekenopties.KlassiekeCoefficienten = false;
  }
  void TearDown() override { InitialiserenInvoer(); }
};


class Hub : public LoadReviews {
 protected:
  void SetUp() override {
    LoadReviews::SetUp();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    AantalBouwfasen = 3;
    RegistrerenAangemeldeVensters();
  }
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoHorizontaleCondities1).data();
    LoadReviews::TearDown();
  }
  static TVelstoHorizontaleCondities1* HubVenster() {
    return Venster<TVelstoHorizontaleCondities1>(Vensternaam::VelstoHorizontaleCondities1);
  }
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST_F(Hub, EachChoiceOpensAFreshWindow) {
  // The menu item of the spring supports, then the full fixity, then moments.
  OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, 2);
  TVelstoHorizontaleCondities1* hub = HubVenster();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->ItemIndex(), 1);
  ASSERT_NE(Formvariabele(Vensternaam::VelstoSteunpunten1), nullptr);
  hub->Items[3]->click();
  hub->BitBtn4->click();
  QWidget* inklemming = Formvariabele(Vensternaam::VolledigeInklemming1);
  ASSERT_NE(inklemming, nullptr);
  hub->Items[5]->click();
  hub->BitBtn4->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoSteunpunten1).isNull());
  EXPECT_EQ(Formvariabele(Vensternaam::VolledigeInklemming1), inklemming);
  QPointer<QWidget> momenten1 = Formvariabele(Vensternaam::VelstoMomenten1);
  ASSERT_FALSE(momenten1.isNull());

  // Moments again: a fresh window, whose Cancel gives back the second opening.
  Momenten.Aantal[1] = 1;
  Momenten.Grootte[1][1] = 4;
  hub->BitBtn4->click();
  auto* momenten2 = Venster<TWandlastVenster>(Vensternaam::VelstoMomenten1);
  ASSERT_NE(momenten2, nullptr);
  EXPECT_NE(momenten2, momenten1.data());
  Momenten.Grootte[1][1] = 8;
  rec.antwoorden = {platform::Resultaat::Ja};
  momenten2->BitBtn2->click();
  EXPECT_EQ(Momenten.Aantal[1], 1);
  EXPECT_DOUBLE_EQ(Momenten.Grootte[1][1], 4);

  // The review opens beside them; closing the hub frees every one.
  hub->Button2->click();
  EXPECT_NE(Formvariabele(Vensternaam::VelstoReviewHorizontaal1), nullptr);
  hub->Items[4]->click();
  hub->BitBtn4->click();
  hub->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (TVensterNaam naam : ConditieVensters) EXPECT_TRUE(Formvariabele(naam).isNull()) << naam;
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoReviewHorizontaal1).isNull());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorizontaleCondities1).isNull());
  // A notice after the hub went reaches nothing of it.
  InvoerGewijzigd(TInvoerGroep::Condities);
}

// Each condition window reached as the user reaches it, through the hub's
// menu item, on the simple example: OK without an edit, then the hub's own
// close, leave the project byte for byte as it was (the arbitrary load once
// stored two bend points of zeros in phase 1 here). An arbitrary load of two
// points without load, in the shown phase and in another, keeps its points:
// the hub and the window only show it.
TEST_F(Hub, OpenedThroughTheHubAndConfirmedLeavesTheExampleUnchanged) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  QDir::setCurrent(vorige);
  ASSERT_GE(AantalBouwfasen, 2);
  for (int p : {1, 2}) {
    auto& w = WillekeurigeBelastingWand;
    w.Aantal[p] = 2;
    w.Coordinaat[p][1] = 1;
    w.Coordinaat[p][2] = 4;
    w.Grootte[p][1] = w.Grootte[p][2] = 0;
  }
  const std::string bestand = ProjectbestandTekst();
  ASSERT_NE(bestand.find("NumberOfBendPoints"), std::string::npos);
  for (int item = 1; item <= 8; ++item) {
    TVensterNaam naam = ConditieVensters[static_cast<std::size_t>(item - 1)];
    SCOPED_TRACE(naam);
    OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, item);
    QWidget* w = Formvariabele(naam);
    ASSERT_NE(w, nullptr);
    if (auto* ok = w->findChild<QPushButton*>("BitBtn1")) ok->click();
    EXPECT_TRUE(rec.meldingen.empty()) << (rec.meldingen.empty() ? "" : rec.meldingen[0].tekst);
    rec.meldingen.clear();
    // The hub's own OK confirms whatever is still open.
    HubVenster()->BitBtn2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorizontaleCondities1).isNull());
    EXPECT_EQ(ProjectbestandTekst(), bestand);
  }
}

// The arbitrary load shows two bend points in a phase that holds none (or
// one): looking at them, leaving the count field as the user's Tab does, and
// OK leave the phase without points, whatever the record holds beyond its
// count, and the file byte for byte as it was. Typing a count stores it.
TEST_F(Hub, AnArbitraryLoadThePhaseDoesNotHoldIsNotStoredByLooking) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  struct Geval {
    const char* naam;
    int aantal;
    double grootte;  // in the record's first two slots, beyond the count
  };
  for (const Geval& g : {Geval{"none, zeros beyond", 0, 0}, Geval{"none, values beyond", 0, 7.5},
                         Geval{"one point", 1, 3}}) {
    SCOPED_TRACE(g.naam);
    QDir::setCurrent(map.path());
    VoorbeeldEenvoudig();
    QDir::setCurrent(vorige);
    auto& w = WillekeurigeBelastingWand;
    w.Aantal[1] = g.aantal;
    w.Coordinaat[1][1] = 1;
    w.Coordinaat[1][2] = 4;
    w.Grootte[1][1] = w.Grootte[1][2] = g.grootte;
    const std::string bestand = ProjectbestandTekst();
    OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, 8);
    auto* v = Venster<TWandlastVenster>(Vensternaam::VelstoWilkBelasting1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Edit1->text().trimmed(), QStringLiteral("2"));
    emit v->Edit1->editingFinished();
    EXPECT_EQ(w.Aantal[1], g.aantal);
    v->BitBtn1->click();
    EXPECT_TRUE(rec.meldingen.empty()) << (rec.meldingen.empty() ? "" : rec.meldingen[0].tekst);
    rec.meldingen.clear();
    HubVenster()->BitBtn2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Aantal[1], g.aantal);
    EXPECT_EQ(ProjectbestandTekst(), bestand);
  }
  // A count typed is stored: three points.
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  QDir::setCurrent(vorige);
  OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, 8);
  auto* v = Venster<TWandlastVenster>(Vensternaam::VelstoWilkBelasting1);
  ASSERT_NE(v, nullptr);
  v->Edit1->setText(QStringLiteral("3"));
  emit v->Edit1->editingFinished();
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal[1], 3);
}

// The choices of the condition windows store what a screen reader sets,
// without a click: the side of the underwater concrete, both ways, and the
// variable mark of the forces and the moments.
TEST_F(Hub, ConditionChoicesStoreWhatAScreenReaderSets) {
  auto* beton = OpenenVenster<TVelstoOnderwaterbeton1>(1);
  ASSERT_NE(beton, nullptr);
  for (int keer = 0; keer < 2; ++keer) {
    // RadioButton1 is side 2, RadioButton2 side 1.
    const bool naarEen = beton->RadioButton1->isChecked();
    toegang::Wisselen(naarEen ? beton->RadioButton2 : beton->RadioButton1);
    EXPECT_EQ(OnderwaterbetonZijde[1], naarEen ? 1 : 2) << keer;
  }
  struct Geval {
    TWandlastVenster* venster;
    FaseVlag& variabel;
  };
  const Geval gevallen[] = {{OpenenVenster<TVelstoHorKracht1>(1), HorizontaleKrachten.Variabel},
                            {OpenenVenster<TVelstoMomenten1>(1), Momenten.Variabel}};
  for (const Geval& g : gevallen) {
    ASSERT_NE(g.venster, nullptr);
    ASSERT_TRUE(g.venster->CheckBox2->isEnabled());
    const bool voor = g.variabel[1];
    toegang::Wisselen(g.venster->CheckBox2);
    EXPECT_EQ(g.variabel[1], !voor);
    toegang::Wisselen(g.venster->CheckBox2);
    EXPECT_EQ(g.variabel[1], voor);
  }
  for (TVensterNaam naam : {Vensternaam::VelstoOnderwaterbeton1, Vensternaam::VelstoHorKracht1, Vensternaam::VelstoMomenten1})
    delete Formvariabele(naam).data();
}

TEST_F(Hub, PresenceIsMarked) {
  HorizontaleKrachten.Aantal[3] = 1;
  Verankering.AantalAnkersRechts[1] = 1;
  // Two points without load in phase 2 are no load, but the hub only looks:
  // they keep their points. In phase 3 ordinates 0 and 5 are a load.
  WillekeurigeBelastingWand.Aantal[2] = 2;
  auto* hub = new TVelstoHorizontaleCondities1();
  EXPECT_EQ(WillekeurigeBelastingWand.Aantal[2], 2);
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
  VerendeSteunpunten.AantalVerendeSteunpunten[2] = 1;
  InvoerGewijzigd(TInvoerGroep::Condities);
  EXPECT_TRUE(hub->Gemarkeerd(7));
  EXPECT_TRUE(hub->Gemarkeerd(1));
  // A mark stays after its condition is gone.
  VerendeSteunpunten.AantalVerendeSteunpunten[2] = 0;
  InvoerGewijzigd(TInvoerGroep::Condities);
  EXPECT_TRUE(hub->Gemarkeerd(1));
  delete hub;
}

// The marks as they are drawn, for a condition present at opening and for
// one filled in while the hub is shown: green, and bold except the forces.
TEST_F(Hub, MarksAreDrawnGreenAndBold) {
  // A hub an earlier test closed is deleted first, so only this one hears the
  // notices.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Verankering.AantalAnkersRechts[1] = 1;
  auto* hub = new TVelstoHorizontaleCondities1();
  // Marks reach the hub through its form variable, as when the program opens it.
  Formvariabele(Vensternaam::VelstoHorizontaleCondities1) = hub;
  hub->show();
  QCoreApplication::processEvents();
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  HorizontaleKrachten.Aantal[1] = 1;
  InvoerGewijzigd(TInvoerGroep::Condities);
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
  OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, 5);
  ASSERT_NE(Formvariabele(Vensternaam::VelstoHorKracht1), nullptr);
  MainForm.MenucodesChecked[6] = false;
  // The close button leaves the menu state alone.
  HubVenster()->BitBtn2->click();
  EXPECT_FALSE(MainForm.MenucodesChecked[6]);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorKracht1).isNull());
  // Leaving the item through the navigation sets it.
  OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, 6);
  EXPECT_TRUE(NavigatieKetenOK());
  EXPECT_TRUE(MainForm.MenucodesChecked[6]);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorizontaleCondities1).isNull());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoMomenten1).isNull());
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
  auto* review = OpenenVenster<TVelstoReview1>();
  QWidget* vensters[] = {hub, Formvariabele(Vensternaam::VelstoReviewHorizontaal1), review};
  const char* bestanden[] = {"venster-horizontale-condities.png", "venster-overzicht-horizontaal.png",
                             "venster-overzicht-verticaal.png"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(vensters[i], nullptr);
    EXPECT_EQ(platform::qt::NamelozeBedieningen(vensters[i]), QStringList{}) << bestanden[i];
    vensters[i]->resize(i == 0 ? 380 : 640, 460);
    EXPECT_TRUE(testbeeld::Getekend(vensters[i])) << bestanden[i];
  }
  EXPECT_EQ(hub->windowTitle().toStdString(), Tekst(1466));
  EXPECT_TRUE(review->Memo1->toPlainText().startsWith(QString::fromStdString(Tekst(488))));
  delete review;
  delete hub;
}

}  // namespace
}  // namespace ormitra::test
