// The windows on the phase base, side by side: opening on a phase and the
// switch between phases, which stores what the window shows into the phase
// it showed before it shows the new one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "InvoerTest.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/input/loads/VelstoBovenbelasting.h"
#include "ormitra/input/loads/VelstoInvoerBovenbelasting.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensterkern/Bovenbelastingcontrole.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/FaseVenster.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

class PhaseWindows : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    Beginnen();
  }
  void TearDown() override {
    Sluiten();
    InitialiserenInvoer();
  }
  // A three-phase project with no window open.
  static void Beginnen() {
    VoorbeeldEenvoudig();
    AantalBouwfasen = 3;
  }
  static void Sluiten() {
    SluitenVensters({Vensternaam::VelstoInvoerBovenbelasting1, Vensternaam::VelstoBovenbelasting1,
                     Vensternaam::VelstoAnkers1, Vensternaam::VelstoOnderwaterbeton1});
  }
};

// A field's text that has not reached the problem yet: set without the
// field's change signal, as a typed text before the field is left.
void ZettenStil(QLineEdit* e, const QString& tekst) {
  const QSignalBlocker stil(e);
  e->setText(tekst);
}

// A text typed into a field, as the user types it (textEdited as well).
void TypenVeld(QLineEdit* e, const QString& tekst) {
  e->setText(tekst);
  emit e->textEdited(tekst);
}

TEST_F(PhaseWindows, SwitchStoresTheShownPhaseThenShowsTheNewOne) {
  // Each window: its opener on phase 2 (activated), one value of phase p in
  // the problem, the same value as the window shows it, and a text put in
  // that value's control.
  struct Geval {
    const char* naam;
    std::function<TFaseVenster*()> openen;
    std::function<double&(int p)> waarde;
    std::function<double(TFaseVenster*)> getoond;
    std::function<void(TFaseVenster*, const QString&)> zetten;
  };
  const Geval gevallen[] = {
      {"underwater concrete", [] { return OpenenVenster<TVelstoOnderwaterbeton1>(2); },
       [](int p) -> double& { return OnderwaterbetonBovenkant[p]; },
       [](TFaseVenster* v) { return TekstNaarGetal(static_cast<TVelstoOnderwaterbeton1*>(v)->Edit1->text().toStdString()); },
       [](TFaseVenster* v, const QString& t) { ZettenStil(static_cast<TVelstoOnderwaterbeton1*>(v)->Edit1, t); }},
      {"anchors",
       [] {
         Verankering.AantalAnkerTypes = 1;
         for (int p = 1; p <= 3; ++p) {
           Verankering.AantalAnkersLinks[p] = 1;
           Verankering.AnkerTypeNrLinks[p][1] = 1;
           Verankering.AnkerLengteLinks[p][1] = 10;
         }
         return OpenenVenster<TVelstoAnkers1>(2);
       },
       [](int p) -> double& { return Verankering.AnkerDiepteLinks[p][1]; },
       [](TFaseVenster* v) { return static_cast<TVelstoAnkers1*>(v)->Pagina(true).Grid->LezenGetal(2, 2); },
       [](TFaseVenster* v, const QString& t) {
         static_cast<TVelstoAnkers1*>(v)->Pagina(true).Grid->Cells(2, 2, t.toStdString());
       }},
      {"vertical loads", [] { return OpenenVenster<TVelstoBovenbelasting1>(2); },
       [](int p) -> double& { return NormaalkrachtWand.Kracht[p]; },
       [](TFaseVenster* v) { return TekstNaarGetal(static_cast<TVelstoBovenbelasting1*>(v)->Edit1->text().toStdString()); },
       [](TFaseVenster* v, const QString& t) { ZettenStil(static_cast<TVelstoBovenbelasting1*>(v)->Edit1, t); }},
      {"surface load detail",
       [] {
         auto* hoofd = OpenenVenster<TVelstoBovenbelasting1>(1);
         hoofd->Geactiveerd = true;
         hoofd->KiezenSoort(true, SoortGelijkmatig);
         hoofd->Button1->click();
         auto* d = Venster<TVelstoInvoerBovenbelasting1>(Vensternaam::VelstoInvoerBovenbelasting1);
         if (d) d->TonenFase(2);
         return static_cast<TFaseVenster*>(d);
       },
       [](int p) -> double& { return (*OppervlakteVelden(true, SoortGelijkmatig).Grootte1)[p]; },
       [](TFaseVenster* v) {
         return TekstNaarGetal(static_cast<TVelstoInvoerBovenbelasting1*>(v)->Edit1->text().toStdString());
       },
       [](TFaseVenster* v, const QString& t) { ZettenStil(static_cast<TVelstoInvoerBovenbelasting1*>(v)->Edit1, t); }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (int p = 1; p <= 3; ++p) g.waarde(p) = 1.25 * p;
    TFaseVenster* v = g.openen();
    ASSERT_NE(v, nullptr);
    v->Geactiveerd = true;
    EXPECT_EQ(v->TabSet1->TabIndex(), 1);
    EXPECT_DOUBLE_EQ(g.getoond(v), 2.5);

    g.zetten(v, "7.75");
    EXPECT_DOUBLE_EQ(g.waarde(2), 2.5);
    v->TabSet1->TabIndex(0);
    // Phase 2 took the text it showed; phase 1 is shown as it was stored.
    EXPECT_DOUBLE_EQ(g.waarde(2), 7.75);
    EXPECT_DOUBLE_EQ(g.waarde(1), 1.25);
    EXPECT_DOUBLE_EQ(g.getoond(v), 1.25);
    // Back on phase 2 the stored value is shown; phase 3 was never touched.
    v->TabSet1->TabIndex(1);
    EXPECT_DOUBLE_EQ(g.getoond(v), 7.75);
    EXPECT_DOUBLE_EQ(g.waarde(3), 3.75);
    // A phase without a tab leaves the shown one.
    v->TonenFase(4);
    EXPECT_EQ(v->TabSet1->TabIndex(), 1);
    EXPECT_TRUE(rec.meldingen.empty()) << rec.meldingen.front().tekst;
    EXPECT_TRUE(diensten.codes.empty());
    Sluiten();
    Beginnen();
  }
}

// A window deleted while a field has the focus: QWidget's destructor takes
// the focus away when the window's own parts are gone, and the field's
// "left" handler must not run then (it would store the typed text, or worse
// reach freed parts of the window).
TEST_F(PhaseWindows, DeletedWhileAFieldHasTheFocusStoresNothing) {
  Verankering.AantalAnkerTypes = 1;
  const auto voor = ProjectbestandTekst();
  auto* v = OpenenVenster<TVelstoAnkers1>(1);
  ASSERT_NE(v, nullptr);
  v->Geactiveerd = true;
  v->show();
  QApplication::setActiveWindow(v);
  v->Edit1->setFocus();
  ASSERT_TRUE(v->Edit1->hasFocus());
  ZettenStil(v->Edit1, "3");
  delete v;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Verankering.AantalAnkerTypes, 1);
  EXPECT_EQ(ProjectbestandTekst(), voor);
  EXPECT_TRUE(rec.meldingen.empty()) << rec.meldingen.front().tekst;
}

// Whatever shows a group (the plots, the condition hub) hears it from the
// window base's shared paths, which no window calls itself: "Copy now" and
// the Cancel that puts the data back each announce the window's own group,
// so that a plot never goes on drawing a copy it missed or an edit that
// Cancel dropped.
TEST_F(PhaseWindows, CopyAndCancelAreToldAsTheWindowsGroup) {
  struct Geval {
    const char* naam;
    std::function<TFaseVenster*()> openen;
    std::function<void(TFaseVenster*)> kopieren;  // phase 1 onto phase 3
    std::function<void(TFaseVenster*)> typen;     // a change that Cancel drops
    std::function<double()> waarde;               // of phase 3 / the change
    TInvoerGroep groep;
  };
  const auto kopie = [](QLineEdit* Van, QLineEdit* Naar, QPushButton* Knop) {
    Van->setText("1");
    Naar->setText("3");
    Knop->click();
  };
  const Geval gevallen[] = {
      {"underwater concrete", [] { return OpenenVenster<TVelstoOnderwaterbeton1>(1); },
       [&](TFaseVenster* v) {
         auto* p = static_cast<TVelstoOnderwaterbeton1*>(v)->Panel5;
         kopie(p->Edit9, p->Edit10, p->Button4);
       },
       [](TFaseVenster* v) { TypenVeld(static_cast<TVelstoOnderwaterbeton1*>(v)->Edit1, "6.5"); },
       [] { return OnderwaterbetonBovenkant[3]; }, TInvoerGroep::Condities},
      {"vertical loads", [] { return OpenenVenster<TVelstoBovenbelasting1>(1); },
       [&](TFaseVenster* v) {
         auto* w = static_cast<TVelstoBovenbelasting1*>(v);
         kopie(w->Edit9, w->Edit10, w->Button4);
       },
       [](TFaseVenster* v) { TypenVeld(static_cast<TVelstoBovenbelasting1*>(v)->Edit1, "6.5"); },
       [] { return NormaalkrachtWand.Kracht[3]; }, TInvoerGroep::Bovenbelasting},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OnderwaterbetonBovenkant[1] = NormaalkrachtWand.Kracht[1] = 2;
    OnderwaterbetonOnderkant[1] = 4;
    OnderwaterbetonZijde[1] = 2;
    QObject luisteraar;
    std::vector<TInvoerGroep> gehoord;
    LuisterenNaarInvoer(&luisteraar, [&](TInvoerGroep groep) { gehoord.push_back(groep); });
    TFaseVenster* v = g.openen();
    ASSERT_NE(v, nullptr);
    v->Geactiveerd = true;
    rec.antwoorden = {platform::Resultaat::Ja};
    g.kopieren(v);
    EXPECT_DOUBLE_EQ(g.waarde(), 2) << "the copy reached phase 3";
    ASSERT_FALSE(gehoord.empty()) << "the copy was not announced";
    EXPECT_EQ(gehoord.back(), g.groep);
    // An edit in place on phase 3 (the copy shows it), then Cancel: the
    // data go back as they were when the window opened, and that is told.
    g.typen(v);
    EXPECT_DOUBLE_EQ(g.waarde(), 6.5);
    gehoord.clear();
    rec.antwoorden = {platform::Resultaat::Ja};
    v->BitBtn2->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_DOUBLE_EQ(g.waarde(), 0) << "Cancel put phase 3 back";
    EXPECT_EQ(gehoord, std::vector<TInvoerGroep>{g.groep});
    Sluiten();
    Beginnen();
  }
}

}  // namespace
}  // namespace ormitra::test
