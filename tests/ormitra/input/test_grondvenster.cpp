// The soil layer window, driven offscreen by object name with the user
// replaced by the recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "ormitra/vensterkern/Grondtabel.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/soil/VelstoSchelpfactor.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/Vensterhaken.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;
using Venster = TVelstoInvoerScherm1_1;

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

// The &SoilProperties section of the project file.
std::string GrondSectie(const std::string& bestand) {
  // The section runs from its heading to just before the line break that precedes the next "&"
  // heading. For "&SoilProperties\na\n&Next" that is "&SoilProperties\na". If no heading follows,
  // it runs to the end of the text, and a text without the section gives an empty string, so
  // callers must check for empty before they compare two results.
  const auto begin = bestand.find("&SoilProperties");
  if (begin == std::string::npos) return {};
  const auto eind = bestand.find("\n&", begin + 1);
  return bestand.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
}

// Fixture for the tests below. Setup resets the input and makes the file chooser answer with
// importNaam, which the lambda reads at the moment of the call, so a test can change the name
// between two imports. Teardown first deletes a window the test left open (deleting a null pointer
// does nothing) and then resets the input, so that the window is gone before the data it edits is
// reset.
class SoilWindow : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    dialogen.bestandKiezen = [this](const QString&, const QString&, const QString&) { return importNaam; };
  }
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoInvoerScherm1_1).data();
    InitialiserenInvoer();
  }
  Venster* Openen() {
    Venster* v = OpenenVenster<TVelstoInvoerScherm1_1>(0);
    // Clears the just-opened flag, so that tests about other things do not start in the state of a
    // first activation. The single pile test needs that state and therefore opens the window
    // without this helper.
    v->NetGeopend = false;
    return v;
  }
  static void Sluiten(Venster* v) {
    v->close();
    // No event loop runs between the steps of a test, so a deletion that closing has posted would
    // stay pending. Sending the deferred deletes here lets the caller check the state after the
    // window is really gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Types Tekst into the editor of cell (c, r), key by key.
  static void Typen(TStringGrid* g, int c, int r, const QString& tekst) {
    // The grid's own calls take column before row, while the Qt call item() takes row before
    // column; hence (c, r) here and (r, c) on the next line.
    g->ZettenHuidigeCel(c, r);
    g->editItem(g->item(r, c));
    QLineEdit* e = g->Editor();
    ASSERT_NE(e, nullptr) << c << "," << r;
    // With the old text selected the first key replaces it. An empty text sends no key at all and
    // would leave the cell as it was.
    e->selectAll();
    // The line edit inserts the text that comes with the key event, so characters other than
    // digits can share one key code. No Enter follows: the editor is still open on return, and the
    // test's next step has to take over the typed text.
    for (QChar ch : tekst) Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  // A soil table file in the temporary folder.
  QString Bestand(const QString& naam, const std::string& inhoud) {
    const QString pad = map.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is opened without text mode, so "\n" and "\r\n" reach the disk as the test wrote
    // them. The QFile closes as the function returns, before the path is used.
    f.write(inhoud.data(), static_cast<qint64>(inhoud.size()));
    return pad;
  }

  // Removed with its contents when the fixture is destroyed. Several tests make it the current
  // directory, which keeps files with relative names out of the source tree.
  QTemporaryDir map;
  // Without a value until a test sets it; the chooser then returns no name.
  std::optional<QString> importNaam;
  DialogenOpname dialogen;
};

TEST_F(SoilWindow, TypedLayersGiveTheSoilOfTheExample) {
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  const std::string verwacht = GrondSectie(ProjectbestandTekst());
  ASSERT_FALSE(verwacht.empty());
  // The same project without its layers: one empty layer a side.
  for (bool links : {true, false}) {
    const TGrondZijde& z = GrondZijde(links);
    // Phases are numbered from 1 and layers from 0. At rest a count is the index of the last
    // layer, so 0 stands for one layer and 1 for two.
    for (int p = 1; p <= MaxBouwfasen; ++p) {
      (*z.Aantal)[p] = 0;
      for (int l = 0; l <= MaxLaagRij; ++l) {
        (*z.Naam)[p][l].clear();
        // These tables are the ones behind columns 2 to 10, which are typed again below; the names
        // of column 1 are cleared just before. A table left out here would keep the example's
        // values and hide a column that is not stored.
        for (LAAG* t : {z.Diepte, z.Droog, z.Nat, z.Phi, z.DeltaActief, z.DeltaPassief, z.Cohesie, z.VeerBoven,
                        z.VeerOnder})
          (*t)[p][l] = 0;
      }
    }
  }
  // Proves that clearing changed the section. Otherwise the final comparison would pass even if no
  // typed text were stored.
  ASSERT_NE(GrondSectie(ProjectbestandTekst()), verwacht);

  Venster* v = Openen();
  // Entry c - 1 belongs to grid column c: name, top side, dry weight, saturated weight, phi, delta
  // active, delta passive, cohesion, and the stiffness at top and bottom. The empty seventh entry
  // is the column that is skipped.
  const char* lagen[2][10] = {{"Clay", "0", "16", "18", "20", "10", "", "8", "5000", "5000"},
                              {"Sand", "7", "18", "20", "30", "20", "", "0", "25000", "25000"}};
  for (bool links : {true, false}) {
    TGrondPagina& p = v->Pagina(links);
    v->TabbedNotebook1->setCurrentIndex(links ? 0 : 1);
    p.Op->click();
    // Two heading rows and two layers, so layer k is in row k + 2.
    ASSERT_EQ(p.Grid->RowCount(), 4);
    for (int k = 0; k < 2; ++k)
      for (int c = 1; c <= 10; ++c)
        // Column 7 follows column 6 (equal wall friction) and takes no input.
        if (c != 7) Typen(p.Grid, c, k + 2, QString::fromUtf8(lagen[k][c - 1]));
    // Sand got 20 as active wall friction in column 6, and column 7 has to show it without having
    // been typed.
    EXPECT_EQ(p.Grid->Cells(7, 3), "20");
  }
  v->BitBtn1->click();
  // The streamed part is evaluated only when the assertion fails, so taking element 0 does not
  // touch an empty list when there are no messages.
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  const std::string na = GrondSectie(ProjectbestandTekst());
  EXPECT_EQ(na, verwacht) << Verschil(verwacht, na);
}

TEST_F(SoilWindow, OpenAndCloseLeaveTheProjectUnchanged) {
  QDir::setCurrent(map.path());
  VoorAlleVoorbeelden([this] {
    // Values that no shown format holds exactly.
    Grondlagen.LaagDiepteLinks[1][1] += 0.000123456;
    Grondlagen.GewichtDroogRechts[1][0] = 15.98765;
    Grondlagen.VeerstijfheidBovenLinks[1][0] = 12345.678;
    // Reading the project back from its own text first leaves the values at the precision of the
    // file. Differences found later then come from the window and not from writing the odd values
    // above for the first time.
    LezenProjectbestandTekst(ProjectbestandTekst());
    const std::string bestand = ProjectbestandTekst();
    // Copies, because the window changes the counts while it is open; they are compared again
    // after it has closed.
    const auto aantalLinks = Grondlagen.AantalLagenLinks, aantalRechts = Grondlagen.AantalLagenRechts;
    // The number format decides how far a shown text is rounded. A window that stored the text of
    // an untouched cell would change the project differently per format.
    for (int formaat : {0, 1, 2}) {
      NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
      // OK after showing every phase of both sides; a save while the window
      // is open writes the counts at rest.
      Venster* v = Openen();
      EXPECT_EQ(ProjectbestandTekst(), bestand) << "open, format " << formaat;
      for (TGrondPagina* p : {&v->Rechts, &v->Links}) {
        v->TabbedNotebook1->setCurrentIndex(p->Links ? 0 : 1);
        // Changing tabs passes every phase through the table, the place where a rounded text could
        // replace the full number.
        for (int t = 0; t < p->Tabs->Aantal(); ++t) p->Tabs->TabIndex(t);
      }
      v->BitBtn1->click();
      ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
      const std::string na = ProjectbestandTekst();
      EXPECT_EQ(na, bestand) << "OK, format " << formaat << ": " << Verschil(bestand, na);
      // Cancel and the title bar.
      v = Openen();
      // Answer kept ready in case Cancel asks its question; the window has to be gone either way.
      rec.antwoorden = {Resultaat::Ja};
      v->BitBtn2->click();
      EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
      Sluiten(Openen());
      EXPECT_EQ(Grondlagen.AantalLagenLinks, aantalLinks);
      EXPECT_EQ(Grondlagen.AantalLagenRechts, aantalRechts);
      EXPECT_EQ(ProjectbestandTekst(), bestand) << "cancel/close, format " << formaat;
      // Drops whatever Cancel recorded, because the next round asserts an empty list after OK.
      rec.meldingen.clear();
    }
  });
}

// A dry weight above the saturated one typed and OK pressed: refused, and
// the refused value never reaches
// the problem. Closing the window by its frame (title-bar button, Ctrl+F4)
// or by Escape is then Cancel: question 1721; No keeps the window with what
// it shows, Yes puts the problem back as it was. An unchanged window closes
// without a question.
TEST_F(SoilWindow, RefusedOkStoresNothingAndClosingIsCancel) {
  QMdiArea werkblad;
  // With a work area set, the window opens inside a QMdiSubWindow, which the frame case needs to
  // close it from outside. The area is a local object, so the global pointer is put back to null
  // at the end of the test.
  Werkblad = &werkblad;
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  const std::string bestand = ProjectbestandTekst();
  const std::string fout = Tekst(1721);
  struct Geval {
    const char* hoe;
    std::function<void(Venster*)> sluiten;
  };
  // The three ways enter at different places: the frame around the window, the window itself, and
  // the left grid, from where Ctrl+F4 has to take effect although a table receives the key.
  const Geval gevallen[] = {
      {"frame", [](Venster* v) { static_cast<QMdiSubWindow*>(v->parentWidget())->close(); }},
      {"Escape", [](Venster* v) { Toets(v, Qt::Key_Escape, Qt::NoModifier, QString()); }},
      {"Ctrl+F4", [](Venster* v) { Toets(v->Links.Grid, Qt::Key_F4, Qt::ControlModifier, QString()); }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    Venster* v = Openen();
    // The frame case casts the parent without checking it, so the type is established here.
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(v->parentWidget()), nullptr);
    // Column 3 is the dry weight. The example's first layer on the left has a saturated weight of
    // 18, so 99 breaks the rule that dry may not exceed saturated.
    Typen(v->Links.Grid, 3, 2, "99");
    v->BitBtn1->click();
    ASSERT_EQ(rec.meldingen.size(), 1u) << "dry above saturated is refused";
    EXPECT_EQ(ProjectbestandTekst(), bestand) << "the refused value stays out of the problem";
    // Removes the refusal, so that the comparison after closing sees the question and nothing
    // else.
    rec.meldingen.clear();
    rec.antwoorden = {Resultaat::Nee};
    g.sluiten(v);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{fout});
    ASSERT_FALSE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull()) << "No keeps the window";
    EXPECT_EQ(v->Links.Grid->Cells(3, 2), "99") << "with what it shows";
    rec.meldingen.clear();
    rec.antwoorden = {Resultaat::Ja};
    g.sluiten(v);
    // The frame and the window may be deleted through posted events, which must run before the
    // form variable is expected to be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{fout});
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
    EXPECT_EQ(ProjectbestandTekst(), bestand);
    rec.meldingen.clear();
  }
  // Nothing changed: the frame closes it without a question.
  Venster* v = Openen();
  static_cast<QMdiSubWindow*>(v->parentWidget())->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  Werkblad = nullptr;
}

// Phi = 0 typed: refused at once with the one range of the friction angle,
// the same range the check before a run names, in the user's language.
TEST_F(SoilWindow, ZeroFrictionIsRefusedWithTheRangeOfPhi) {
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  const std::string bestand = ProjectbestandTekst();
  for (int taal : {2, 1}) {
    TaalNummer = taal;
    // Setting the number alone is not enough for the test: this call follows each change of
    // TaalNummer, before the window is opened and its messages are compared. Language 2 gives the
    // English text below and 1 the Dutch.
    TaalKeuze();
    Venster* v = Openen();
    Typen(v->Links.Grid, 5, 2, "0");
    v->BitBtn1->click();
    ASSERT_EQ(rec.meldingen.size(), 1u);
    // The range is open at 0 and closed at 60, which is why a typed 0 is refused.
    const std::string bereik = taal == 2 ? "0 < value <= 60" : "0 < waarde <= 60";
    EXPECT_NE(rec.meldingen[0].tekst.find(bereik), std::string::npos) << rec.meldingen[0].tekst;
    EXPECT_EQ(ProjectbestandTekst(), bestand);
    rec.meldingen.clear();
    Sluiten(v);
    // Closing a window with a changed cell can ask the cancel question; it must not be counted
    // with the single refusal expected in the next language.
    rec.meldingen.clear();
  }
  // The language is global and other tests compare English texts, so it goes back to 2.
  TaalNummer = 2;
  TaalKeuze();
}

TEST_F(SoilWindow, LoadingWhileTheWindowIsOpenKeepsTheCounts) {
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  const std::string eenvoudig = ProjectbestandTekst();
  VoorbeeldCulmann();
  const std::string culmann = ProjectbestandTekst();
  const auto culmannLinks = Grondlagen.AantalLagenLinks;
  // A new problem, an example and an opened file while the window is open:
  // what is loaded keeps its counts when the window closes afterwards.
  const std::function<void()> laden[] = {
      [] { InitialiserenInvoer(); }, [] { VoorbeeldCulmann(); }, [&] { LezenProjectbestandTekst(culmann); }};
  for (const auto& l : laden) {
    // Each round starts from the simple example, so that the loader under test really replaces
    // something.
    LezenProjectbestandTekst(eenvoudig);
    Venster* v = Openen();
    l();
    // Taken after loading while the window is still open. These counts were not raised by the
    // window, so lowering them on closing would lose a layer: a loaded count of 1, two layers,
    // would become 0.
    const auto aantalLinks = Grondlagen.AantalLagenLinks, aantalRechts = Grondlagen.AantalLagenRechts;
    const std::string bestand = ProjectbestandTekst();
    Sluiten(v);
    EXPECT_EQ(Grondlagen.AantalLagenLinks, aantalLinks);
    EXPECT_EQ(Grondlagen.AantalLagenRechts, aantalRechts);
    EXPECT_EQ(ProjectbestandTekst(), bestand);
  }
  // The last loader read the Culmann text, so its counts at rest must be back, untouched by three
  // windows that were opened on other data.
  for (int p = 1; p <= AantalBouwfasen; ++p) EXPECT_EQ(Grondlagen.AantalLagenLinks[p], culmannLinks[p]) << p;
}

TEST_F(SoilWindow, PhaseCountLowersOnlyWhatWasRaised) {
  AantalBouwfasen = 3;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  // Every phase gets two layers, also phase 4, which is not in use yet.
  for (int p = 1; p <= MaxBouwfasen; ++p) Grondlagen.AantalLagenLinks[p] = 1;
  Venster* v = Openen();
  // While the window is open the count is the number of layers, one more than the index kept at
  // rest: 1 becomes 2.
  EXPECT_EQ(Grondlagen.AantalLagenLinks[3], 2);
  // The settings add a phase while the window is open: it was never raised.
  AantalBouwfasen = 4;
  // Phases 1 to 3 go from 2 back to 1 and phase 4 must stay at 1. Lowering by the phase count of
  // this moment would take phase 4 to 0.
  Sluiten(v);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(Grondlagen.AantalLagenLinks[p], 1) << p;
}

TEST_F(SoilWindow, ColumnsPerStiffnessAndCoefficients) {
  struct Geval {
    bool constant, niet, labdas;
    std::vector<std::string> koppen;  // row 0 from column 5 on
  };
  // Two choices of coefficients against three forms of stiffness. From column 5 on there are four
  // soil columns, followed by one column for the linear stretch, two for a constant spring or six
  // for k1 to k3, which gives 10, 11 or 15 columns in total.
  const Geval gevallen[] = {
      {false, false, true, {"Phi", "Delta active", "Delta passive", "Cohesion", "Linear stretch"}},
      {true, false, true, {"Phi", "Delta active", "Delta passive", "Cohesion", "Stiff.TOP", "Stiff.BOTTOM"}},
      {true, true, true, {"Phi", "Delta active", "Delta passive", "Cohesion", "k1 TOP", "k1 BOTTOM", "k2 TOP", "k2 BOTTOM", "k3 TOP", "k3 BOTTOM"}},
      {false, false, false, {"Labda active", "Labda neutral", "Labda passive", "Cohesion", "Linear stretch"}},
      {true, false, false, {"Labda active", "Labda neutral", "Labda passive", "Cohesion", "Stiff.TOP", "Stiff.BOTTOM"}},
      {true, true, false, {"Labda active", "Labda neutral", "Labda passive", "Cohesion", "k1 TOP", "k1 BOTTOM", "k2 TOP", "k2 BOTTOM", "k3 TOP", "k3 BOTTOM"}},
  };
  for (const Geval& g : gevallen) {
    // Starts each case from fresh input, so that options and values of the previous case do not
    // carry over.
    InitialiserenInvoer();
    Rekenopties.ConstanteBeddingstijfheid = g.constant;
    Rekenopties.NietLineaireBeddingstijfheid = g.niet;
    Rekenopties.LabdasDoorProgramma = g.labdas;
    // With equal wall friction the passive column would follow the active one and hide the value
    // set for it below.
    Rekenopties.WandwrijvingActiefGelijkPassief = false;
    Grondlagen.LabdaActiefRechts[1][0] = 0.33333;
    Grondlagen.LabdaActiefLinks[1][0] = 0.33333;
    Grondlagen.DeltaPassiefRechts[1][0] = -12.5;
    Venster* v = Openen();
    for (TGrondPagina* p : {&v->Links, &v->Rechts}) {
      std::vector<std::string> koppen;
      for (int c = 5; c < p->Grid->ColCount(); ++c) koppen.push_back(p->Grid->Cells(c, 0));
      EXPECT_EQ(koppen, g.koppen);
    }
    if (!g.labdas) {
      // The same 0.33333 is formatted with a last argument of 4 on the right and 3 on the left.
      // One shared format for both pages would fail here.
      EXPECT_EQ(v->Rechts.Grid->Cells(5, 2), FormaterenGetal(0.33333, 9, 9, 4));
      EXPECT_EQ(v->Links.Grid->Cells(5, 2), FormaterenGetal(0.33333, 9, 9, 3));
    } else {
      // The passive wall friction is stored as -12.5 but shown without its sign.
      EXPECT_EQ(v->Rechts.Grid->Cells(7, 2), FormaterenGetal(12.5, 9, 9, 3));
    }
    Sluiten(v);
  }
}

TEST_F(SoilWindow, TriLinearWritesATypedK1IntoTheConstantSpringToo) {
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = true;
  // The constant spring starts at 5000 and k1 at 6000, so that the result shows which of the two a
  // cell was filled from and which were written.
  Grondlagen.VeerstijfheidBovenLinks[1][0] = 5000;
  Grondlagen.VeerstijfheidOnderLinks[1][0] = 5000;
  Grondlagen.K1BovenLinks[1][0] = 6000;
  Grondlagen.K1OnderLinks[1][0] = 6000;
  Venster* v = Openen();
  // With the k columns shown, column 9 is k1 at the top of the layer.
  Typen(v->Links.Grid, 9, 2, "7000");
  bool fout = false;
  // Stores the table without pressing OK, so the window stays open.
  v->ControlerenEnOpslaan(fout, false);
  EXPECT_EQ(Grondlagen.K1BovenLinks[1][0], 7000);
  EXPECT_EQ(Grondlagen.VeerstijfheidBovenLinks[1][0], 7000);
  // Shown only: the constant value stays its own.
  EXPECT_EQ(Grondlagen.K1OnderLinks[1][0], 6000);
  // The bottom cell shows 6000 but was not typed in, so the 6000 may not be copied over the 5000.
  EXPECT_EQ(Grondlagen.VeerstijfheidOnderLinks[1][0], 5000);
}

TEST_F(SoilWindow, CountBetweenOneAndTwentySixRowsAndNewRowEmpty) {
  Grondlagen.AantalLagenLinks[1] = 0;
  Grondinvoer.LaagNaamLinks[1][0] = "Clay";
  Grondlagen.GewichtDroogLinks[1][1] = 99;          // beyond the table: overwritten by 0
  Grondlagen.VeerstijfheidBovenLinks[1][1] = 4321;  // kept
  Venster* v = Openen();
  TGrondPagina& p = v->Links;
  ASSERT_EQ(p.Grid->RowCount(), 3);
  // One layer is the minimum: the click down leaves the count at 1 and the grid at three rows.
  p.Neer->click();
  EXPECT_EQ(Grondlagen.AantalLagenLinks[1], 1);
  EXPECT_EQ(p.Grid->RowCount(), 3);
  p.Op->click();
  EXPECT_EQ(Grondlagen.AantalLagenLinks[1], 2);
  EXPECT_EQ(p.Grid->Cells(1, 3), "");
  // The new row shows 0 where 99 lay beyond the table, while the leftover stiffness 4321 in the
  // same row survives.
  EXPECT_EQ(p.Grid->Cells(3, 3), FormaterenGetal(0, 9, 9, 3));
  EXPECT_EQ(p.Grid->Cells(9, 3), FormaterenGetal(4321, 10, 10, 1));
  // From two layers, 24 clicks reach the limit of 26; the remaining six must have no effect.
  for (int i = 0; i < 30; ++i) p.Op->click();
  EXPECT_EQ(Grondlagen.AantalLagenLinks[1], MaxGrondRijen);
  EXPECT_EQ(p.Grid->RowCount(), MaxGrondRijen + 2);
  // Insert at the limit is refused with a beep.
  p.Grid->ZettenHuidigeCel(1, 3);
  // Earlier steps may have beeped, so the recorder is emptied to tie the beep to the refused
  // insert.
  rec.piepen.clear();
  Toets(p.Grid, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[1], MaxGrondRijen);
  EXPECT_FALSE(rec.piepen.empty());
  Sluiten(v);
  // At rest the file holds all 26 layers.
  EXPECT_EQ(Grondlagen.AantalLagenLinks[1], MaxLaagRij);
}

TEST_F(SoilWindow, PhasesAndPagesStoreOnlyTheirOwnPhase) {
  AantalBouwfasen = 3;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  for (int p = 1; p <= 3; ++p) {
    Grondlagen.AantalLagenLinks[p] = 0;
    Grondlagen.AantalLagenRechts[p] = 0;
    // The values differ per phase and side, 1 to 3 on the left and 10 to 30 on the right, so a
    // value stored in the wrong place can be recognised.
    Grondlagen.CohesieLinks[p][0] = p;
    Grondlagen.CohesieRechts[p][0] = 10 * p;
  }
  Venster* v = Openen();
  // Left on phase 2, right on phase 3.
  v->Links.Tabs->TabIndex(1);
  Typen(v->Links.Grid, 8, 2, "22");
  v->TabbedNotebook1->setCurrentIndex(1);
  // Switching pages stores the left table, in phase 2, the tab it was showing.
  EXPECT_EQ(Grondlagen.CohesieLinks[2][0], 22);
  v->Rechts.Tabs->TabIndex(2);
  Typen(v->Rechts.Grid, 8, 2, "33");
  // The hidden left row moves (as the geometry plot moves both): nothing
  // of the left table is written into phase 3.
  v->Links.Tabs->TabIndex(2);
  // Leaving phase 3 on the right stores the typed 33 there. The left side's phase 3 still holds
  // its own 3, and phase 1 on the right its 10.
  v->Rechts.Tabs->TabIndex(0);
  EXPECT_EQ(Grondlagen.CohesieRechts[3][0], 33);
  EXPECT_EQ(Grondlagen.CohesieLinks[3][0], 3);
  EXPECT_EQ(Grondlagen.CohesieRechts[1][0], 10);
  // Undo of the right grid works on the right grid's own phase.
  v->Rechts.Tabs->TabIndex(2);
  EXPECT_TRUE(v->Rechts.Undo->isEnabled());
  // One step per click: first the weight typed last, then the cohesion.
  Typen(v->Rechts.Grid, 3, 2, "5");
  v->Rechts.Undo->click();
  // The first undo takes back the weight 5 and leaves the cohesion at 33; the second returns the
  // cohesion to the 30 it had before typing. The left side's 22 is not part of this history.
  EXPECT_EQ(Grondlagen.CohesieRechts[3][0], 33);
  v->Rechts.Undo->click();
  EXPECT_EQ(Grondlagen.CohesieRechts[3][0], 30);
  EXPECT_EQ(Grondlagen.CohesieLinks[2][0], 22);
}

TEST_F(SoilWindow, OKReportsTheFirstErrorAndKeepsCurvedSlipPlanes) {
  AantalBouwfasen = 2;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  Rekenopties.LabdasDoorProgramma = true;
  Grondinvoer.GekromdePassieveGlijvlakken = true;
  // Gives both phases on both sides one valid layer, dry 16 below saturated 18 and phi 30 within
  // its range, so that the depth set next is the error that gets reported.
  for (int p = 1; p <= 2; ++p)
    for (bool l : {true, false}) {
      const TGrondZijde& z = GrondZijde(l);
      (*z.Aantal)[p] = 0;
      (*z.Droog)[p][0] = 16;
      (*z.Nat)[p][0] = 18;
      (*z.Phi)[p][0] = 30;
      (*z.VeerBoven)[p][0] = 1000;
      (*z.VeerOnder)[p][0] = 1000;
    }
  // The faulty layer is on the right in phase 2, while the window opens elsewhere. OK therefore
  // has to check more than the table in view.
  Grondlagen.LaagDiepteRechts[2][0] = -1;
  Venster* v = Openen();
  v->CheckBox3->setChecked(false);
  v->BitBtn1->click();
  // The box was already cleared, but a refused OK may not pass that on to the input.
  EXPECT_TRUE(Grondinvoer.GekromdePassieveGlijvlakken);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{"The depth of layer no. 1 is for construction phase no. 2 at the RIGHT "
                                                  "side situated above the top side of the sheet pile wall. This is not "
                                                  "allowed"});
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  rec.meldingen.clear();
  // Goes to the reported side and phase to correct the depth in column 2; the second OK then also
  // stores the cleared box.
  v->Rechts.Tabs->TabIndex(1);
  v->TabbedNotebook1->setCurrentIndex(1);
  Typen(v->Rechts.Grid, 2, 2, "0");
  v->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_FALSE(Grondinvoer.GekromdePassieveGlijvlakken);
  EXPECT_TRUE(MainForm.MenucodesChecked[7]);
}

TEST_F(SoilWindow, CancelRestoresEverythingEvenWhatTheImportWrote) {
  Grondlagen.AantalLagenLinks[1] = 1;
  Grondinvoer.LaagNaamLinks[1][0] = "Clay";
  Grondlagen.K1BovenLinks[1][0] = 3;
  // A copy of the whole record, kept on the heap. It is compared byte by byte later, so a change
  // in any phase, side or table is noticed, not just in the cells used here.
  const auto grond = std::make_unique<TGrondlagen>(Grondlagen);
  // The layer names are kept in another record and need their own copy.
  const auto namen = Grondinvoer.LaagNaamLinks;
  Venster* v = Openen();
  Typen(v->Links.Grid, 1, 2, "Peat");
  importNaam = Bestand("a.csv", "t\n1;x;0;1;1;1;1;1;1;1;1\n2;y;1;1;1;1;1;1;1;1;1\n3;z;2;1;1;1;1;1;1;1;1\n");
  // Confirms the question before the import. The same answer is set again further on for the
  // question of Cancel.
  rec.antwoorden = {Resultaat::Ja};
  v->Links.Import->click();
  ASSERT_EQ(Grondlagen.AantalLagenLinks[1], 3);
  // Adds a fourth layer on top of the three imported ones, so Cancel has to undo typing, an import
  // and a changed count together.
  v->Links.Op->click();
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  EXPECT_EQ(std::memcmp(&Grondlagen, grond.get(), sizeof(TGrondlagen)), 0);
  EXPECT_EQ(Grondinvoer.LaagNaamLinks, namen);
}

TEST_F(SoilWindow, ImportFromFiles) {
  // With both options on, the table has columns 0 to 14, enough for the 15 fields of a full line.
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = true;
  AantalBouwfasen = 2;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  for (int p = 1; p <= 2; ++p) Grondlagen.AantalLagenRechts[p] = 0;
  Venster* v = Openen();
  v->TabbedNotebook1->setCurrentIndex(1);
  v->Rechts.Tabs->TabIndex(1);
  TGrondPagina& p = v->Rechts;
  const auto links = Grondlagen.AantalLagenLinks;
  struct Geval {
    const char* wat;
    QString naam;
    std::string inhoud;
    std::vector<std::string> meldingen;  // shown, in order
    int aantal;                          // right count of phase 2 afterwards (window count)
  };
  // A title line and two layers with CRLF ends. The second line has a surplus field, 77, after its
  // 15.
  const std::string goed =
      "Layer;Name;Top\r\n1;Clay;0;16;18;20;10;10;8;5000;5000;3000;3000;1000;1000\r\n"
      "2;Sand;7;18;20;30;20;20;0;25000;25000;9000;9000;2000;2000;77\r\n";
  // The refused files come first, so the count must still be 1 after them. The wrong file name is
  // reported without the question that precedes the other messages, and the extension is accepted
  // in any mix of capitals. The last file gives a message about its extra field and is imported
  // all the same.
  const Geval gevallen[] = {
      {"not a CSV or PRN name", "soil.txt", goed, {Tekst(271)}, 1},
      {"a layer number out of range", "bad.csv", "t\n1;a;0;1;1;1;1;1;1;1;1\n5;b;1;1;1;1;1;1;1;1;1\n", {Tekst(2460), Tekst(5301)}, 1},
      {"a required field empty", "bad.CSV", "t\n1;a;0;1;1;1;1;1;1;1;1\n2;b;;1;1;1;1;1;1;1;1\n", {Tekst(2460), Tekst(2462)}, 1},
      {"title only", "empty.csv", "t\n", {Tekst(2460), Tekst(5303)}, 1},
      {"two layers, the second with a 16th field", "soil.Csv", goed, {Tekst(2460), Tekst(2466)}, 2},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    // Set again for every file, because a name refused before the question leaves the answer
    // unused.
    rec.antwoorden = {Resultaat::Ja};
    importNaam = Bestand(g.naam, g.inhoud);
    p.Import->click();
    EXPECT_EQ(Meldingen(), g.meldingen) << g.wat;
    EXPECT_EQ(Grondlagen.AantalLagenRechts[2], g.aantal) << g.wat;
    EXPECT_EQ(p.Grid->RowCount(), g.aantal + 2) << g.wat;
    EXPECT_FALSE(v->SpeedButton1Aangeklikt);
  }
  // The import may touch only the phase and side in view: the left counts and phase 1 on the right
  // stay as they were.
  EXPECT_EQ(Grondlagen.AantalLagenLinks, links);
  EXPECT_EQ(Grondlagen.AantalLagenRechts[1], 1);
  EXPECT_EQ(p.Grid->Cells(1, 3), "Sand");
  // Column 14 is the last one, k3 at the bottom; the surplus 77 must not end up in it.
  EXPECT_EQ(p.Grid->Cells(14, 3), "2000");
  // The texts reach the soil record when the table is stored.
  bool fout = false;
  v->ControlerenEnOpslaan(fout, false);
  EXPECT_EQ(Grondlagen.K3OnderRechts[2][1], 2000);
  EXPECT_EQ(Grondlagen.LaagDiepteRechts[2][1], 7);
  EXPECT_EQ(Grondinvoer.LaagNaamRechts[2][0], "Clay");

  // "No" to the question changes nothing; a read-only file imports.
  rec.meldingen.clear();
  rec.antwoorden = {Resultaat::Nee};
  // A PRN file separates its fields by spaces and may start a line with one; this line holds the
  // same 15 fields as a full CSV line.
  importNaam = Bestand("one.prn", "title\n 1 Peat 0 10 11 15 5 5 2 800 800 700 700 600 600\n");
  p.Import->click();
  EXPECT_EQ(Grondlagen.AantalLagenRechts[2], 2);
  // Importing must open the file for reading only, otherwise this permission would make it fail.
  QFile::setPermissions(*importNaam, QFile::ReadOwner);
  rec.antwoorden = {Resultaat::Ja};
  p.Import->click();
  EXPECT_EQ(Grondlagen.AantalLagenRechts[2], 1);
  EXPECT_EQ(p.Grid->Cells(1, 2), "Peat");
}

TEST_F(SoilWindow, TableToClipboardAndColumnCopy) {
  Rekenopties.ConstanteBeddingstijfheid = true;
  Grondlagen.AantalLagenLinks[1] = 1;
  Grondlagen.VeerstijfheidBovenLinks[1][0] = 100;
  Grondlagen.VeerstijfheidOnderLinks[1][0] = 200;
  Grondlagen.VeerstijfheidBovenLinks[1][1] = 300;
  Grondlagen.VeerstijfheidOnderLinks[1][1] = 400;
  Venster* v = Openen();
  TGrondPagina& p = v->Links;
  // Stored values then show 200 replaced by 100 and 400 by 300, so the copy covers both layers and
  // not just the current row.
  p.KolomKopie[0][1]->click();  // column 9 into column 10
  bool fout = false;
  v->ControlerenEnOpslaan(fout, false);
  EXPECT_EQ(Grondlagen.VeerstijfheidOnderLinks[1][0], 100);
  EXPECT_EQ(Grondlagen.VeerstijfheidOnderLinks[1][1], 300);
  p.NaarKlembord->click();
  const std::string& klembord = rec.klembord;
  EXPECT_EQ(klembord.substr(0, klembord.find("\r\n")),
            "Layer no.\tDescription\tTop side\tVol.weight.DRY\tVol.weight.SAT"
            "\tPhi\tDelta active\tDelta passive\tCohesion\tStiff.TOP\tStiff.BOTTOM");
  // Four line breaks: two heading rows and two layers, each row closed by its own.
  EXPECT_EQ(std::count(klembord.begin(), klembord.end(), '\n'), 4);
}

TEST_F(SoilWindow, SinglePileSpeaksUpOnTheFirstActivationOnly) {
  Rekenopties.EnkelePaal = true;
  // Opened directly, so that the window keeps its just-opened state for the first activation
  // below.
  Venster* v = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  // The shell factor button may be used only if an opener is registered for that form.
  EXPECT_TRUE(v->Links.Schelp->isEnabled() == OpenerBekend(TShellFactor::FormNaam));
  // Two activations are sent and one message is expected, so the second must find the first one
  // already dealt with.
  for (int i = 0; i < 2; ++i) {
    QEvent actief(QEvent::WindowActivate);
    QApplication::sendEvent(v, &actief);
  }
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(2501)});
  // The shell-factor buttons blink between black and red.
  v->Timer1Timer();
  const QString eerst = v->Links.Schelp->styleSheet();
  v->Timer1Timer();
  EXPECT_NE(v->Links.Schelp->styleSheet(), eerst);
}

TEST_F(SoilWindow, WizardOnlyByRightClickOnlyOnAStiffness) {
  Grondlagen.AantalLagenRechts[1] = 1;
  Venster* v = Openen();
  TStringGrid* g = v->Rechts.Grid;
  v->TabbedNotebook1->setCurrentIndex(1);
  // The clicks are aimed at cell rectangles, so the window needs a real layout, wide enough for
  // the stiffness columns.
  v->resize(1400, 500);
  v->show();
  struct Geval {
    int kolom;
    Qt::MouseButtons knoppen;
    Qt::KeyboardModifiers toetsen;
    bool gekozen;
  };
  // The pressed button is the right one in every case; the cases vary the buttons held down with
  // it, the modifier keys and the column. Column 8 is the cohesion, 9 and 10 are the stiffnesses.
  const Geval gevallen[] = {{9, Qt::RightButton, Qt::NoModifier, true},
                            {10, Qt::RightButton | Qt::LeftButton, Qt::NoModifier, false},
                            {10, Qt::RightButton, Qt::ShiftModifier, false},
                            {8, Qt::RightButton, Qt::NoModifier, false},
                            {10, Qt::RightButton, Qt::NoModifier, true}};
  for (const Geval& c : gevallen) {
    // A value no column has, so that a click without effect can be told from one that chose a
    // column.
    Schermweergave.KeuzeKolom = -1;
    const QRect cel = g->visualRect(g->model()->index(3, c.kolom));
    // The position is given relative to the viewport and on the screen; the event is sent to the
    // viewport because that is where an item view receives its mouse events.
    QMouseEvent druk(QEvent::MouseButtonPress, cel.center(), g->viewport()->mapToGlobal(cel.center()), Qt::RightButton,
                     c.knoppen, c.toetsen);
    QApplication::sendEvent(g->viewport(), &druk);
    EXPECT_EQ(Schermweergave.KeuzeKolom, c.gekozen ? c.kolom : -1) << c.kolom;
    if (c.gekozen) {
      EXPECT_EQ(Schermweergave.KeuzeRij, 3);
      EXPECT_EQ(Schermweergave.Zijde, 1);
    }
  }
}

TEST_F(SoilWindow, AccessibleAndRendered) {
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudigTriLineair();
  Rekenopties.GrondConstantAlleBouwfasen = false;
  // A desktop theme whose arrows are grey symbols, as many themes draw them.
  const QString thema = QIcon::themeName();
  const QStringList themaPaden = QIcon::themeSearchPaths();
  QDir(map.path()).mkpath("grijs/24x24/actions");
  {
    // The extra block closes the index file, so that its text is on disk before the theme is used.
    QFile index(map.filePath("grijs/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=grijs\nDirectories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
  }
  for (const char* naam : {"go-up", "go-down"}) {
    QImage grijs(24, 24, QImage::Format_ARGB32);
    grijs.fill(QColor(128, 128, 128));
    ASSERT_TRUE(grijs.save(map.filePath(QStringLiteral("grijs/24x24/actions/%1.png").arg(naam))));
  }
  QIcon::setThemeSearchPaths({map.path()});
  QIcon::setThemeName("grijs");
  Venster* v = Openen();
  // The theme settings hold for the whole process. They are put back as soon as the window has
  // been built with the grey theme, before any check can end the test early.
  QIcon::setThemeSearchPaths(themaPaden);
  QIcon::setThemeName(thema);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  EXPECT_EQ(v->windowTitle(), "Input soil properties");
  v->resize(1180, 560);
  // The spreadsheet arrows keep their colour whatever the desktop's icon
  // theme (whose grey arrows looked disabled): an enabled one shows
  // strongly coloured pixels, and only a disabled one is drawn grey.
  auto gekleurd = [](const QToolButton* k) {
    // The icon is asked for in the state in which the button would draw it.
    const QIcon::Mode modus = k->isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QImage beeld = k->icon().pixmap(QSize(24, 24), modus).toImage();
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
      for (int x = 0; x < beeld.width(); ++x) {
        const QColor c = beeld.pixelColor(x, y);
        // Counts nearly opaque pixels with a saturation above 120 out of 255. The theme's grey,
        // 128 in all three channels, has saturation 0 and adds nothing, and the threshold of 20
        // pixels leaves out stray coloured edges.
        if (c.alpha() > 200 && c.hsvSaturation() > 120) ++n;
      }
    return n > 20;
  };
  for (TGrondPagina* p : {&v->Links, &v->Rechts}) {
    ASSERT_TRUE(p->NaarExcel->isEnabled());
    EXPECT_TRUE(gekleurd(p->NaarExcel)) << p->NaarExcel->objectName().toStdString();
    ASSERT_FALSE(p->VanExcel->isEnabled());
    EXPECT_FALSE(gekleurd(p->VanExcel));
    // Enabled just for the check, so that both states of the same button are tested; it is
    // disabled again before the second rendering.
    p->VanExcel->setEnabled(true);
    EXPECT_TRUE(gekleurd(p->VanExcel)) << p->VanExcel->objectName().toStdString();
  }
  EXPECT_TRUE(testbeeld::Getekend(v));
  for (TGrondPagina* p : {&v->Links, &v->Rechts}) p->VanExcel->setEnabled(false);
  EXPECT_TRUE(testbeeld::Getekend(v));
}

// What an engineer types into the cohesion cell, with a point and with a
// comma chosen: the number stored, or a refusal with a beep and a message
// naming the cell while the cell and the data keep the earlier value.
TEST_F(SoilWindow, TypedCohesionIsStoredOrRefusedWithTheCellNamed) {
  std::vector<TGetypteTekst> gevallen = GeenGetallen();
  // Adds to the shared list of texts that are not numbers. Point and comma both give 2.5 whichever
  // sign is chosen, and 1e308 is a number a double can hold but lies far above the limit.
  gevallen.insert(gevallen.end(), {{"2,5", 2.5, ""},
                                   {"2.5", 2.5, ""},
                                   {"-0", 0.0, ""},
                                   {"-3", std::nullopt, "-3 lies outside the valid range 0 <= value <= 100000"},
                                   {"1e308", std::nullopt, "1e308 lies outside the valid range 0 <= value <= 100000"}});
  QDir::setCurrent(map.path());
  for (char teken : {'.', ','}) {
    for (const TGetypteTekst& g : gevallen) {
      // Reloading the example returns the cohesion to 8 for every text; the decimal sign is set
      // after that, so that loading cannot replace it.
      VoorbeeldEenvoudig();
      FormaatDecimaalTeken = teken;
      ASSERT_EQ(Grondlagen.CohesieLinks[1][0], 8);
      rec.meldingen.clear();
      rec.piepen.clear();
      Venster* v = Openen();
      TStringGrid* grid = v->Links.Grid;
      // The shown text is kept instead of a literal, since it depends on the number format and the
      // decimal sign.
      const std::string voor = grid->Cells(8, 2);
      // The old text selected and deleted, the new one typed key by key.
      grid->ZettenHuidigeCel(8, 2);
      grid->editItem(grid->item(2, 8));
      QLineEdit* e = grid->Editor();
      ASSERT_NE(e, nullptr);
      e->selectAll();
      Toets(e, Qt::Key_Delete);
      for (QChar ch : QString::fromUtf8(g.tekst)) Toets(e, Qt::Key_A, Qt::NoModifier, QString(ch));
      // Enter closes the editor from the event loop.
      Toets(e, Qt::Key_Return);
      // Without this the editor would still be open and the refusal not yet recorded when the
      // messages are checked.
      QCoreApplication::processEvents();
      const std::string wat = std::string("\"") + g.tekst + "\" with '" + teken + "'";
      if (g.waarde) {
        EXPECT_TRUE(Meldingen().empty()) << wat << ": " << Meldingen()[0];
      } else {
        ASSERT_EQ(Meldingen().size(), 1u) << wat;
        EXPECT_EQ(Meldingen()[0].rfind("Cohesion [kN/m²], row 1, column 8: ", 0), 0u) << Meldingen()[0];
        EXPECT_NE(Meldingen()[0].find(g.reden), std::string::npos) << Meldingen()[0];
        EXPECT_NE(Meldingen()[0].find("The earlier value is kept."), std::string::npos) << Meldingen()[0];
        EXPECT_FALSE(rec.piepen.empty()) << wat;
        EXPECT_EQ(grid->Cells(8, 2), voor) << wat;
      }
      // Empties the list so that the check after OK concerns OK alone. A refused text has left a
      // valid earlier value behind, so OK must accept the table.
      rec.meldingen.clear();
      v->BitBtn1->click();
      ASSERT_TRUE(Meldingen().empty()) << wat << ": " << Meldingen()[0];
      EXPECT_EQ(Grondlagen.CohesieLinks[1][0], g.waarde.value_or(8)) << wat;
      // Needed beside the comparison above, because -0.0 equals 0.0: a typed "-0" has to be stored
      // without its sign.
      EXPECT_FALSE(std::signbit(Grondlagen.CohesieLinks[1][0])) << wat;
    }
  }
}

// A double click opens a cell with its whole text selected: typing replaces
// the number instead of changing a part of "0.00E+00".
TEST_F(SoilWindow, DoubleClickSelectsTheWholeCellSoTypingReplacesIt) {
  QDir::setCurrent(map.path());
  VoorbeeldEenvoudig();
  Venster* v = Openen();
  v->show();
  TStringGrid* grid = v->Links.Grid;
  const QRect cel = grid->visualRect(grid->model()->index(2, 8));
  grid->ZettenHuidigeCel(8, 2);
  // Near the end of the text, where a click would select the exponent.
  const QPoint plek(cel.right() - 4, cel.center().y());
  QMouseEvent druk(QEvent::MouseButtonPress, plek, grid->viewport()->mapToGlobal(plek), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &druk);
  // A release carries no held buttons. Press, release and double click are sent in the order in
  // which Qt delivers them for a real double click, so the first click can have its own effect
  // before the second.
  QMouseEvent los(QEvent::MouseButtonRelease, plek, grid->viewport()->mapToGlobal(plek), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &los);
  QMouseEvent dubbel(QEvent::MouseButtonDblClick, plek, grid->viewport()->mapToGlobal(plek), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &dubbel);
  QLineEdit* e = grid->Editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->selectedText(), e->text());
  Toets(e, Qt::Key_3, Qt::NoModifier, "3");
  // The cell already shows the typed text while the editor is open; a partial selection would have
  // left digits of the old number around the 3.
  EXPECT_EQ(grid->Cells(8, 2), "3");
  Toets(e, Qt::Key_Return);
  v->BitBtn1->click();
  EXPECT_EQ(Grondlagen.CohesieLinks[1][0], 3);
}

}  // namespace
}  // namespace ormitra::test
