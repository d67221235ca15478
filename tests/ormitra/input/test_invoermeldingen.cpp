// Whatever shows a group of the input (the geometry plot, the condition hub,
// the menu's marks) hears of every store from the window that made it, as
// that window's group: a typed value, a row put in or taken out, a count
// stepped, an OK. Each store below changes the project and is heard, and
// only as the window's own group.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "InvoerTest.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/input/loads/VelstoBovenbelasting.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

// Runs a table of stores, one per case, and checks that each alters the project text and notifies
// listeners with the expected group. For every case the loop rebuilds the example project, adds
// anchors, takes the text as a reference, attaches a listener and only then runs the store. Cases
// and loop share the global input records, so the order matters: whatever is set before the
// reference text counts as the starting state.
class InputNotices : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override { BeginnenInvoerTest(); }
  // Also cleans up after a case that the ASSERT in the loop cut short, which skips that case's own
  // Sluiten. The windows go before the records are reset, so none is open during the reset.
  void TearDown() override {
    Sluiten();
    InitialiserenInvoer();
  }
  // Names each window that a case opens; a case with another window needs its name added here.
  static void Sluiten() {
    SluitenVensters({Vensternaam::VelstoAnkers1, Vensternaam::VelstoBovenbelasting1, Vensternaam::VelstoOnderwaterbeton1,
                     Vensternaam::VelstoInvoerScherm1_1, Vensternaam::VelstoDamwandEigenschappen1});
  }
};

// QLineEdit emits textEdited only for edits by the user, not for setText, so the signal is emitted
// by hand after the text is in place.
void Typen(QLineEdit* e, const QString& tekst) {
  e->setText(tekst);
  emit e->textEdited(tekst);
}

TEST_F(InputNotices, EveryStoreOfAWindowIsHeardAsItsGroup) {
  struct Geval {
    const char* naam;
    TInvoerGroep groep;
    // Opens the window (activated) and makes one store.
    std::function<void()> opslaan;
  };
  const std::vector<Geval> gevallen = {
      {"anchor length typed", TInvoerGroep::Condities,
       [] {
         auto* v = OpenenVenster<TVelstoAnkers1>(1);
         v->Geactiveerd = true;
         // The cell gets its text before the edit handler is called directly. 7.5 differs from the
         // length of 10 set in the loop, so the project text can change.
         v->Pagina(true).Grid->Cells(4, 2, "7.5");
         v->StringGridSetEditText(true, 4, 2, "7.5");
       }},
      {"anchor row inserted", TInvoerGroep::Condities,
       [] {
         auto* v = OpenenVenster<TVelstoAnkers1>(1);
         v->Geactiveerd = true;
         v->InvoegenRij(true, 1);
       }},
      {"anchors OK", TInvoerGroep::Condities,
       [] {
         auto* v = OpenenVenster<TVelstoAnkers1>(1);
         v->Geactiveerd = true;
         v->Pagina(true).Grid->Cells(4, 2, "7.5");
         v->StringGridSetEditText(true, 4, 2, "7.5");
         v->BitBtn1Click();
       }},
      {"vertical load typed", TInvoerGroep::Bovenbelasting,
       [] {
         auto* v = OpenenVenster<TVelstoBovenbelasting1>(1);
         v->Geactiveerd = true;
         Typen(v->Edit1, "12.5");
       }},
      {"underwater concrete level typed", TInvoerGroep::Condities,
       [] {
         auto* v = OpenenVenster<TVelstoOnderwaterbeton1>(1);
         v->Geactiveerd = true;
         Typen(v->Edit1, "6.5");
       }},
      {"soil row inserted", TInvoerGroep::Grond,
       [] {
         auto* v = OpenenVenster<TVelstoInvoerScherm1_1>(1);
         v->Geactiveerd = true;
         v->InvoegenRij(v->Links, 1);
       }},
      {"length series stepped", TInvoerGroep::Wandgegevens,
       [] {
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = 10;
         Wand.DeltaLengteWand = 1;
         Wand.AantalLengten = 2;
         auto* v = OpenenVenster<TVelstoDamwandEigenschappen1>();
         v->Geactiveerd = true;
         v->SpinButtonSerieClick(false, 1);
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    VoorbeeldEenvoudig();
    Verankering.AantalAnkerTypes = 1;
    Verankering.AnkerTypeEModulus[1] = 2e8;
    Verankering.AnkerTypeOppervlak[1] = 0.002;
    Verankering.AnkerTypeVloeikracht[1] = 500;
    for (int p = 1; p <= AantalBouwfasen; ++p) {
      Verankering.AantalAnkersLinks[p] = 1;
      Verankering.AnkerTypeNrLinks[p][1] = 1;
      Verankering.AnkerDiepteLinks[p][1] = 1;
      Verankering.AnkerLengteLinks[p][1] = 10;
    }
    const std::string voor = ProjectbestandTekst();
    // Listener and list live for one case, so each case starts with nothing heard.
    QObject luisteraar;
    std::vector<TInvoerGroep> gehoord;
    LuisterenNaarInvoer(&luisteraar, [&](TInvoerGroep groep) { gehoord.push_back(groep); });
    g.opslaan();
    EXPECT_NE(ProjectbestandTekst(), voor) << "nothing was stored";
    // Must stop the test here: an empty list would equal the empty expected list below and pass.
    ASSERT_FALSE(gehoord.empty()) << "the store was not heard";
    // The number of notices is free, their group is not: two heard in an anchor case must equal
    // {Condities, Condities}.
    EXPECT_EQ(gehoord, std::vector<TInvoerGroep>(gehoord.size(), g.groep));
    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(rec.meldingen.empty()) << rec.meldingen.front().tekst;
    Sluiten();
  }
}

}  // namespace
}  // namespace ormitra::test
