// The window base: guards, the Cancel question, the OK pattern, the phase-copy
// checks, the blinking arrows, the help service and the window directory; and
// the parts windows are built from: the dialog buttons, the typing filter of a
// number field and a grid typed into through its undo alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "../QtTestApplicatie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/model/Melding.h"
#include "platform/Koppeling.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Hulp.h"
#include "platform/Register.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Rekenfout.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {
namespace {

using platform::MeldingSoort;
using platform::PiepSoort;

class WindowBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
  }
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
  // The safety store records its site codes instead of writing a file.
  struct Diensten : TRunDiensten {
    std::vector<std::string> codes;
    void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
  } diensten;
  platform::HaakBlok dienstenBlok{diensten};
  std::vector<std::string>& opgeslagen = diensten.codes;
};

TEST_F(WindowBase, GuardedHandlerReportsClassText2271AndTheShownCode) {
  const bool klaar = Bewaakt("48", "(53)", [] { throw std::out_of_range("index 27"); });
  EXPECT_FALSE(klaar);
  // Beep first, then the safety store, then one error message.
  ASSERT_EQ(rec.piepen.size(), 1u);
  EXPECT_EQ(rec.piepen[0], PiepSoort::Fout);
  EXPECT_EQ(opgeslagen, std::vector<std::string>{"48"});
  ASSERT_EQ(rec.meldingen.size(), 1u);
  EXPECT_EQ(rec.meldingen[0].tekst, "ERangeError " + ResourceLocalizer::GetString(2271) + " index 27(53)");
  EXPECT_EQ(rec.meldingen[0].soort, MeldingSoort::Fout);

  // A window without a shown code ends with the message itself.
  rec.meldingen.clear();
  Bewaakt("86", "", [] { throw std::runtime_error("x"); });
  EXPECT_EQ(rec.meldingen.at(0).tekst, "Exception " + ResourceLocalizer::GetString(2271) + " x");
}

TEST_F(WindowBase, GridHandlerShowsOnly1067) {
  EXPECT_TRUE(BewaaktRooster([] {}));
  EXPECT_FALSE(BewaaktRooster([] { throw std::runtime_error("kapot"); }));
  ASSERT_EQ(rec.meldingen.size(), 1u);
  EXPECT_EQ(rec.meldingen[0].tekst, "There has been something wrong.");
  EXPECT_TRUE(opgeslagen.empty());
  EXPECT_TRUE(rec.piepen.empty());
}

TEST_F(WindowBase, CancelAsks1721WithYesAndNo) {
  rec.antwoorden = {platform::Resultaat::Nee, platform::Resultaat::Ja};
  EXPECT_FALSE(AnnulerenBevestigd());
  EXPECT_TRUE(AnnulerenBevestigd());
  ASSERT_EQ(rec.meldingen.size(), 2u);
  EXPECT_EQ(rec.meldingen[0].tekst, "Changes been made will NOT be saved; is this allright?");
  EXPECT_EQ(rec.meldingen[0].soort, MeldingSoort::Waarschuwing);
  EXPECT_EQ(rec.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
}

TEST_F(WindowBase, OKShowsTheErrorTextAndKeepsTheInputError) {
  InvoerFout = true;
  EXPECT_TRUE(OKControleren([](bool&) {}, "ongebruikt"));
  EXPECT_FALSE(InvoerFout);
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_FALSE(OKControleren([](bool& f) { f = true; }, "De diepte klopt niet"));
  EXPECT_TRUE(InvoerFout);
  ASSERT_EQ(rec.meldingen.size(), 1u);
  EXPECT_EQ(rec.meldingen[0].tekst, "De diepte klopt niet");
  EXPECT_EQ(rec.meldingen[0].soort, MeldingSoort::Fout);
}

TEST_F(WindowBase, PhaseCopyChecksShowEveryError) {
  AantalBouwfasen = 5;
  struct Geval {
    int van, naar;
    std::vector<std::string> teksten;
  };
  const std::string van0 = ResourceLocalizer::GetString(1846), naar0 = ResourceLocalizer::GetString(1847);
  const std::string vanMax = ResourceLocalizer::GetString(1848) + "5", naarMax = ResourceLocalizer::GetString(1849) + "5";
  const Geval gevallen[] = {
      {1, 3, {}},
      {0, 9, {van0, naarMax}},
      {6, 0, {vanMax, naar0}},
      {5, 5, {}},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    EXPECT_EQ(ControlerenFaseKopie(g.van, g.naar), g.teksten.empty()) << g.van << "->" << g.naar;
    std::vector<std::string> getoond;
    for (auto& m : rec.meldingen) getoond.push_back(m.tekst);
    EXPECT_EQ(getoond, g.teksten);
  }
  EXPECT_EQ(BegrenzenKopieFase(0), 1);
  EXPECT_EQ(BegrenzenKopieFase(9), 5);
  EXPECT_EQ(BegrenzenKopieFase(3), 3);
  EXPECT_FALSE(KopieKnopAan(true, true, 2, 2));
  EXPECT_FALSE(KopieKnopAan(false, false, 1, 2));
  EXPECT_TRUE(KopieKnopAan(false, true, 1, 2));
}

TEST_F(WindowBase, BlinkingArrowsFirstAfterASecondThenFaster) {
  QWidget w;
  auto* l = new QLabel("---->", &w);
  auto* r = new QLabel("<----", &w);
  TKnipperPijlen pijlen(&w, l, r, 1000, 350);
  EXPECT_EQ(pijlen.Timer()->interval(), 1000);
  EXPECT_FALSE(pijlen.Geel());
  pijlen.Tik();
  EXPECT_TRUE(pijlen.Geel());
  EXPECT_EQ(pijlen.Timer()->interval(), 350);
  EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(r->palette().color(QPalette::Window), QColor(Qt::yellow));
  pijlen.Tik();
  EXPECT_FALSE(pijlen.Geel());

  // With a limit: 250 ms steps stop in the button face after 4500 ms.
  TKnipperPijlen beperkt(&w, l, r, 250, 250, 4500);
  int tikken = 0;
  while (beperkt.Timer()->isActive() && tikken < 100) {
    beperkt.Tik();
    ++tikken;
  }
  EXPECT_EQ(tikken, 18);
  EXPECT_FALSE(beperkt.Geel());
  beperkt.Herstarten();
  EXPECT_TRUE(beperkt.Timer()->isActive());
}

TEST_F(WindowBase, HelpOpensTheLanguagesPageOrSaysThereIsNone) {
  QTemporaryDir map;
  ASSERT_TRUE(QDir(map.path()).mkpath("nl"));
  QFile pagina(map.filePath("nl/6000.html"));
  ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
  pagina.write("<html></html>");
  pagina.close();
  HelpMap = map.path().toStdString();
  std::vector<std::string> geopend;
  OmgevingOpname omgeving;
  omgeving.hulpPaginaOpenen = [&](const std::string& p) {
    geopend.push_back(p);
    return true;
  };

  TaalNummer = 1;
  TaalKeuze();
  EXPECT_TRUE(TonenHelp(6000));
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(QString::fromStdString(geopend[0]), QFileInfo(pagina).absoluteFilePath());
  EXPECT_TRUE(rec.meldingen.empty());

  // The English pages are missing: one information message names the context.
  TaalNummer = 2;
  TaalKeuze();
  EXPECT_FALSE(TonenHelp(6000));
  EXPECT_EQ(geopend.size(), 1u);
  ASSERT_EQ(rec.meldingen.size(), 1u);
  EXPECT_EQ(rec.meldingen[0].tekst, "There is no help page for this subject yet. Help context: 6000");
  EXPECT_EQ(rec.meldingen[0].soort, MeldingSoort::Informatie);
  HelpMap.clear();
}

TEST_F(WindowBase, FormVariableIsNullOnceTheWindowIsGone) {
  auto* v = new TInvoerVenster(TVensterNaam::Vrij("TestVenster1"));
  EXPECT_EQ(Formvariabele(TVensterNaam::Vrij("TestVenster1")).data(), v);
  EXPECT_EQ(Venster<TInvoerVenster>(TVensterNaam::Vrij("TestVenster1")), v);
  EXPECT_EQ(Venster<QLabel>(TVensterNaam::Vrij("TestVenster1")), nullptr);
  delete v;
  EXPECT_TRUE(Formvariabele(TVensterNaam::Vrij("TestVenster1")).isNull());
}

// A window in the work area sets its controls from the data when it becomes
// active: on opening and each time its frame is chosen again, not only when
// the whole program gains focus.
TEST_F(WindowBase, ChoosingAFrameInTheWorkAreaActivatesItsWindow) {
  struct Teller : TInvoerVenster {
    using TInvoerVenster::TInvoerVenster;
    int keren = 0;
    void FormActivate() override { ++keren; }
  };
  QMdiArea werkblad;
  werkblad.resize(800, 600);
  werkblad.show();
  Werkblad = &werkblad;
  auto* a = new Teller(TVensterNaam::Vrij("TestVensterA"));
  a->Plaatsen(QSize(300, 200));
  auto* b = new Teller(TVensterNaam::Vrij("TestVensterB"));
  b->Plaatsen(QSize(300, 200));
  werkblad.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  werkblad.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
  werkblad.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  // Each turns active on opening; a is chosen twice more, b once more.
  EXPECT_EQ(a->keren, 3);
  EXPECT_EQ(b->keren, 2);
  // Choosing the frame that is already active is no new activation.
  werkblad.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
  EXPECT_EQ(a->keren, 3);
  Werkblad = nullptr;
  werkblad.closeAllSubWindows();
}

// A window closed while active hands the work back to the window it was
// opened from (the wall window after its section library), not to the one
// the work area made first; one closed in the background changes nothing.
TEST_F(WindowBase, ClosingAWindowReturnsToTheWindowItWasOpenedFrom) {
  QMdiArea werkblad;
  werkblad.resize(800, 600);
  werkblad.show();
  Werkblad = &werkblad;
  const auto frame = [](QWidget* v) { return qobject_cast<QMdiSubWindow*>(v->parentWidget()); };
  auto* plot = new TInvoerVenster(TVensterNaam::Vrij("TestPlot"));
  plot->Plaatsen(QSize(300, 200));
  auto* wand = new TInvoerVenster(TVensterNaam::Vrij("TestWand"));
  wand->Plaatsen(QSize(300, 200));
  auto* bibliotheek = new TInvoerVenster(TVensterNaam::Vrij("TestBibliotheek"));
  bibliotheek->Plaatsen(QSize(300, 200));
  ASSERT_EQ(werkblad.activeSubWindow(), frame(bibliotheek));
  QPointer<QWidget> weg = bibliotheek;
  frame(bibliotheek)->close();
  ASSERT_TRUE(test::LusTot([&] { return weg.isNull(); }, "the library's frame to go"));
  EXPECT_TRUE(test::LusTot([&] { return werkblad.activeSubWindow() == frame(wand); }, "the wall window to be active"));

  auto* ander = new TInvoerVenster(TVensterNaam::Vrij("TestAnder"));
  ander->Plaatsen(QSize(300, 200));
  werkblad.setActiveSubWindow(frame(plot));
  weg = ander;
  frame(ander)->close();
  ASSERT_TRUE(test::LusTot([&] { return weg.isNull(); }, "the other frame to go"));
  EXPECT_EQ(werkblad.activeSubWindow(), frame(plot)) << "a window closed in the background takes nothing along";
  Werkblad = nullptr;
  werkblad.closeAllSubWindows();
}

// Windows opened one beside the other, and one larger than the work area,
// all end up wholly inside its visible part; the first keeps its place.
TEST_F(WindowBase, WindowsStayInsideTheVisibleWorkArea) {
  QMdiArea werkblad;
  werkblad.resize(700, 450);
  werkblad.show();
  Werkblad = &werkblad;
  const QRect zicht(QPoint(0, 0), werkblad.viewport()->size());
  auto* hub = new TInvoerVenster(TVensterNaam::Vrij("TestVensterA"));
  QWidget* a = hub->Plaatsen(QSize(380, 420));
  const QPoint eerst = a->pos();
  QWidget* b = (new TInvoerVenster(TVensterNaam::Vrij("TestVensterB")))->Plaatsen(QSize(560, 300));
  QWidget* c = PlaatsenInFrame(new QWidget, QSize(1100, 720));
  for (QWidget* f : {a, b, c}) EXPECT_TRUE(zicht.contains(f->geometry())) << f->geometry().x() << "," << f->geometry().y() << " " << f->width() << "x" << f->height();
  EXPECT_EQ(a->pos(), eerst);
  EXPECT_EQ(c->size(), zicht.size());
  Werkblad = nullptr;
  werkblad.closeAllSubWindows();
}

// A window opened while the work area is full comes up inside its visible
// part: its caption, its close button and its buttons can be reached without
// scrolling the work area first.
TEST_F(WindowBase, AWindowOpensInsideTheVisibleWorkArea) {
  QMdiArea werkblad;
  werkblad.resize(1070, 880);
  werkblad.show();
  Werkblad = &werkblad;
  struct Vak {
    QPoint plaats;
    QSize maat;
  };
  struct Geval {
    std::vector<Vak> open;
    QSize nieuw;
  };
  // A plot beside a table window wider and taller than the area (as the soil
  // window with its graphical check), a full area, and a small window only.
  for (const Geval& g : {Geval{{{{0, 0}, {566, 395}}, {{0, 395}, {1100, 1000}}}, {639, 282}},
                         Geval{{{{0, 0}, {566, 395}}, {{0, 395}, {1100, 1000}}}, {477, 614}},
                         Geval{{{{0, 0}, {1200, 1000}}}, {639, 282}}, Geval{{{{20, 20}, {300, 200}}}, {639, 282}}}) {
    SCOPED_TRACE(testing::Message() << g.open.size() << " open, new " << g.nieuw.width());
    for (const Vak& v : g.open) {
      auto* w = new QWidget;
      w->setMinimumSize(v.maat);
      PlaatsenInFrame(w, v.maat)->move(v.plaats);
    }
    auto* w = new QWidget;
    QWidget* frame = PlaatsenInFrame(w, g.nieuw);
    const QRect zicht = werkblad.viewport()->rect();
    EXPECT_TRUE(zicht.contains(frame->geometry())) << frame->geometry().x() << "," << frame->geometry().y() << " "
                                                   << frame->width() << "x" << frame->height() << " in "
                                                   << zicht.width() << "x" << zicht.height();
    werkblad.closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Werkblad = nullptr;
}

TEST_F(WindowBase, NavigationChainCallsOnlyTheFirstOpenWindow) {
  std::vector<std::string> ok;
  auto* veren = new TInvoerVenster(Vensternaam::VelstoSteunpunten1);
  RegistrerenDiensten(veren, Vensternaam::VelstoSteunpunten1, {[&] { ok.push_back("veren"); }, nullptr, nullptr});
  auto* grond = new TInvoerVenster(Vensternaam::VelstoInvoerScherm1_1);
  RegistrerenDiensten(grond, Vensternaam::VelstoInvoerScherm1_1, {[&] { ok.push_back("grond"); }, nullptr, nullptr});
  EXPECT_TRUE(NavigatieKetenOK());
  EXPECT_EQ(ok, std::vector<std::string>{"veren"});
  delete veren;
  EXPECT_TRUE(NavigatieKetenOK());
  EXPECT_EQ(ok, (std::vector<std::string>{"veren", "grond"}));
  delete grond;
  EXPECT_FALSE(NavigatieKetenOK());
}

TEST_F(WindowBase, ShellOpenerOpensOnAPhase) {
  EXPECT_EQ(OpenenVenster(TVensterNaam::Vrij("OnbekendVenster9"), 2), nullptr);
  int fase = -1;
  RegistrerenOpener(TVensterNaam::Vrij("OnbekendVenster9"), [&](int f) {
    fase = f;
    return static_cast<QWidget*>(nullptr);
  });
  EXPECT_TRUE(OpenerBekend(TVensterNaam::Vrij("OnbekendVenster9")));
  OpenenVenster(TVensterNaam::Vrij("OnbekendVenster9"), 3);
  EXPECT_EQ(fase, 3);
}

// A command is found by its window's kind of command and its value: a
// command of another window that happens to have the same value is not one
// this window offers, and a closed window runs nothing.
TEST_F(WindowBase, CommandsAreKeptApartByTheirWindowsKind) {
  auto* w = new QWidget;
  std::vector<int> gedaan;
  TVensterDiensten d;
  d.Opdrachten[TMaaiveldOpdracht::TabSet3] = [&](int i) { gedaan.push_back(i); };
  RegistrerenDiensten(w, Vensternaam::VelstoMaaiveld1, d);
  // TabSet3 and RadioGroup2 are both the second of their kind.
  static_assert(static_cast<int>(TMaaiveldOpdracht::TabSet3) == static_cast<int>(TBovenbelastingOpdracht::RadioGroup2));
  EXPECT_TRUE(UitvoerenOpdracht(Vensternaam::VelstoMaaiveld1, TMaaiveldOpdracht::TabSet3, 4));
  EXPECT_FALSE(UitvoerenOpdracht(Vensternaam::VelstoMaaiveld1, TBovenbelastingOpdracht::RadioGroup2, 5));
  EXPECT_FALSE(UitvoerenOpdracht(Vensternaam::VelstoMaaiveld1, TMaaiveldOpdracht::TabSet2, 6));
  EXPECT_FALSE(UitvoerenOpdracht(Vensternaam::VelstoBovenbelasting1, TMaaiveldOpdracht::TabSet3, 7));
  delete w;
  EXPECT_FALSE(UitvoerenOpdracht(Vensternaam::VelstoMaaiveld1, TMaaiveldOpdracht::TabSet3, 8));
  EXPECT_EQ(gedaan, std::vector<int>{4});
}

// A name is taken from a literal only when it is one of the window names,
// and then it is that name.
static_assert(TVensterNaam("VelstoMaaiveld1") == Vensternaam::VelstoMaaiveld1);
static_assert(Vensternaam::VelstoInvoerScherm1_1.Tekst() == "VelstoInvoerScherm1_1");

// A window that works as a dialog takes Return and Enter as OK, inside the
// guard (an error in OK is shown, never thrown past the event loop), and
// Escape as Cancel; every other key goes on as for any window.
TEST_F(WindowBase, DialogKeysRunOKAndCancel) {
  struct Dialoog : TInvoerVenster {
    std::vector<std::string> gedaan;
    bool fout = false;
    Dialoog() : TInvoerVenster(TVensterNaam::Vrij("TestVenster1")) {
      ToetsenAlsDialoog(
          [this] {
            gedaan.push_back("OK");
            if (fout) throw std::runtime_error("kapot");
          },
          [this] { gedaan.push_back("Cancel"); });
    }
    void Toets(int k) {
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
      keyPressEvent(&e);
    }
  };
  Dialoog d;
  const struct {
    int toets;
    std::vector<std::string> gedaan;
  } gevallen[] = {{Qt::Key_Return, {"OK"}}, {Qt::Key_Enter, {"OK"}}, {Qt::Key_Escape, {"Cancel"}}, {Qt::Key_A, {}}};
  for (const auto& g : gevallen) {
    d.gedaan.clear();
    d.Toets(g.toets);
    EXPECT_EQ(d.gedaan, g.gedaan) << g.toets;
  }
  d.fout = true;
  d.gedaan.clear();
  d.Toets(Qt::Key_Return);
  EXPECT_EQ(d.gedaan, std::vector<std::string>{"OK"});
  EXPECT_EQ(rec.meldingen.size(), 1u);
}

// The names of the widgets w's focus chain visits after w, in order, among
// those named in Namen.
std::vector<std::string> FocusVolgorde(QWidget* w, const std::vector<std::string>& Namen) {
  std::vector<std::string> gezien;
  for (QWidget* x = w->nextInFocusChain(); x && x != w; x = x->nextInFocusChain())
    if (std::find(Namen.begin(), Namen.end(), x->objectName().toStdString()) != Namen.end())
      gezien.push_back(x->objectName().toStdString());
  return gezien;
}

// The order the buttons are made in is the order Tab visits them; either
// way they carry the same names, texts and hints, and OK is the default.
TEST_F(WindowBase, DialogButtonsTabInTheOrderAsked) {
  const struct {
    TKnopVolgorde volgorde;
    std::vector<std::string> tab;
  } gevallen[] = {{TKnopVolgorde::OKEerst, {"BitBtn1", "BitBtn2", "BitBtn3"}},
                  {TKnopVolgorde::HelpEerst, {"BitBtn3", "BitBtn2", "BitBtn1"}}};
  for (const auto& g : gevallen) {
    QWidget venster;
    QPushButton *ok = nullptr, *annuleren = nullptr, *help = nullptr;
    MaakDialoogKnoppen(&venster, ok, annuleren, help, g.volgorde);
    EXPECT_EQ(FocusVolgorde(&venster, {"BitBtn1", "BitBtn2", "BitBtn3"}), g.tab);
    const struct {
      QPushButton* knop;
      const char* naam;
      int tekst, hint;
    } knoppen[] = {{ok, "BitBtn1", 2407, 2578}, {annuleren, "BitBtn2", 3, 2577}, {help, "BitBtn3", 4, 83}};
    for (const auto& k : knoppen) {
      ASSERT_NE(k.knop, nullptr);
      EXPECT_EQ(k.knop->objectName(), k.naam);
      EXPECT_EQ(k.knop->text().toStdString(), ResourceLocalizer::GetString(k.tekst));
      EXPECT_EQ(k.knop->toolTip().toStdString(), ResourceLocalizer::GetString(k.hint));
      EXPECT_EQ(k.knop->isDefault(), k.knop == ok);
    }
  }
}

// A character no number holds is dropped as it is typed or pasted, with a
// beep, and the field's own change handlers see the cleaned text only once
// it is clean (the cleaning itself runs no handlers).
TEST_F(WindowBase, NumberFieldDropsWhatANumberCannotHold) {
  QLineEdit veld;
  SchonenBijTypen(&veld);
  std::vector<std::string> gezien;
  QObject::connect(&veld, &QLineEdit::textChanged, [&](const QString& t) { gezien.push_back(t.toStdString()); });
  QTest::keyClicks(&veld, "1x2");
  EXPECT_EQ(veld.text(), "12");
  EXPECT_EQ(rec.piepen.size(), 1u);
  veld.setText("3,5");
  EXPECT_EQ(veld.text(), "3,5");
  EXPECT_EQ(rec.piepen.size(), 1u);
}

// A grid typed into with its undo log and no cell rules of the window's: the
// typed text is cleaned into the cell, and the step is the cleaned text, so
// the Undo button takes it back.
TEST_F(WindowBase, GridTypingGoesThroughItsUndo) {
  ZorgenVoorApplicatie();
  QWidget venster;
  auto* grid = new TStringGrid(&venster, "StringGrid1");
  (new QVBoxLayout(&venster))->addWidget(grid);
  grid->ColCount(2);
  grid->RowCount(4);
  grid->FixedRows(2);
  grid->FixedCols(1);
  grid->VullenGetal(1, 2, 1.5, "1.5");
  auto* undoKnop = new QPushButton("U", &venster);
  auto* redoKnop = new QPushButton("R", &venster);
  KoppelenUndo(*grid, undoKnop, redoKnop, {}, [](int c) { return c >= 1; });
  KoppelenSchoonTypen(*grid);
  grid->EditorAltijdTonen(true);
  venster.resize(300, 300);
  venster.show();

  grid->ZettenHuidigeCel(1, 2);
  ASSERT_NE(grid->Editor(), nullptr);
  grid->Editor()->selectAll();
  QTest::keyClicks(grid->Editor(), "2q5");
  grid->ZettenHuidigeCel(1, 3);
  EXPECT_EQ(grid->Cells(1, 2), "25");
  EXPECT_TRUE(undoKnop->isEnabled());
  undoKnop->click();
  EXPECT_EQ(grid->Cells(1, 2), "1.5");
  EXPECT_FALSE(undoKnop->isEnabled());
  redoKnop->click();
  EXPECT_EQ(grid->Cells(1, 2), "25");
}

// The usual Cancel: No leaves the data and the window; Yes puts the data
// back and closes; a fault while putting back is reported at the site and
// leaves the window open.
TEST_F(WindowBase, CancelAsksThenPutsBackAndCloses) {
  struct Venster : TInvoerVenster {
    Venster() : TInvoerVenster(TVensterNaam::Vrij("TestVenster2")) {}
    using TInvoerVenster::AnnulerenEnSluiten;
  };
  const struct {
    int antwoord;  // platform::Resultaat
    bool fout;
    int terug;  // what the data hold afterwards
    bool open;
    std::vector<std::string> sites;
  } gevallen[] = {{platform::Resultaat::Nee, false, 7, true, {}},
                  {platform::Resultaat::Ja, false, 1, false, {}},
                  {platform::Resultaat::Ja, true, 7, true, {"61"}}};
  for (const auto& g : gevallen) {
    Venster v;
    v.show();
    int data = 7;
    rec.antwoorden = {g.antwoord};
    opgeslagen.clear();
    v.AnnulerenEnSluiten("61", [&] {
      if (g.fout) throw std::runtime_error("kapot");
      data = 1;
    });
    EXPECT_EQ(data, g.terug);
    EXPECT_EQ(v.isVisible(), g.open);
    EXPECT_EQ(opgeslagen, g.sites);
  }
}

class NepPlot : public TGeometriePlot {
 public:
  int tab = 7, klikken = 0, verven = 0;
  int AantalTabs() const override { return 3; }
  int TabIndex() const override { return tab; }
  void KiezenTab(int i) override { tab = i; }
  void TabSet1Click() override { ++klikken; }
  void FormPaint() override { ++verven; }
  void Sluiten() override {}
};

// A store repaints the plot; an edit in place runs its tab click, which also
// brings the phase windows to its phase. Either way the plot first goes back
// to a phase it can show, and only while it is open.
TEST_F(WindowBase, GeometryPlotAnswersEachKindOfNoticeOnlyWhileItIsOpen) {
  AantalBouwfasen = 3;
  const struct {
    TInvoerWijziging wijziging;
    int klikken, verven;
  } gevallen[] = {{TInvoerWijziging::Opgeslagen, 0, 1}, {TInvoerWijziging::Bewerkt, 1, 0}};
  for (const auto& g : gevallen) {
    NepPlot plot;
    InvoerGewijzigd(TInvoerGroep::Wandgegevens, g.wijziging);  // nothing open: nothing happens
    {
      QWidget venster;
      RegistrerenGeometriePlot(&venster, &plot);
      ASSERT_EQ(GeometriePlot(), &plot);
      InvoerGewijzigd(TInvoerGroep::Wandgegevens, g.wijziging);
      // An index outside 0..AantalBouwfasen goes back to 0 first.
      EXPECT_EQ(plot.tab, 0);
      EXPECT_EQ(plot.klikken, g.klikken);
      EXPECT_EQ(plot.verven, g.verven);
    }
    EXPECT_EQ(GeometriePlot(), nullptr);
    InvoerGewijzigd(TInvoerGroep::Wandgegevens, g.wijziging);
    EXPECT_EQ(plot.klikken + plot.verven, 1);
  }
}

TEST_F(WindowBase, InputNoticeReachesThePlotAndEveryLivingListenerOnce) {
  AantalBouwfasen = 3;
  NepPlot plot;
  QWidget plotVenster;
  RegistrerenGeometriePlot(&plotVenster, &plot);
  std::vector<std::string> gehoord;
  auto eigenaarA = std::make_unique<QObject>();
  auto eigenaarB = std::make_unique<QObject>();
  auto eigenaarC = std::make_unique<QObject>();
  QObject laat;
  // A hears and closes B's window in the same round; C has gone before.
  LuisterenNaarInvoer(eigenaarA.get(), [&](TInvoerGroep g) {
    gehoord.push_back("A" + std::to_string(static_cast<int>(g)));
    eigenaarB.reset();
    LuisterenNaarInvoer(&laat, [&](TInvoerGroep) { gehoord.push_back("laat"); });
  });
  LuisterenNaarInvoer(eigenaarB.get(), [&](TInvoerGroep) { gehoord.push_back("B"); });
  LuisterenNaarInvoer(eigenaarC.get(), [&](TInvoerGroep) { gehoord.push_back("C"); });
  eigenaarC.reset();
  InvoerGewijzigd(TInvoerGroep::Grond);
  // The plot repainted on the phase it can show (7 is beyond phase 3).
  EXPECT_EQ(plot.verven, 1);
  EXPECT_EQ(plot.tab, 0);
  EXPECT_EQ(plot.klikken, 0);
  EXPECT_EQ(gehoord, (std::vector<std::string>{"A" + std::to_string(static_cast<int>(TInvoerGroep::Grond))}));
  // A listener that came during the round hears the next notice.
  eigenaarA.reset();
  gehoord.clear();
  InvoerGewijzigd(TInvoerGroep::Peilgegevens);
  EXPECT_EQ(gehoord, std::vector<std::string>{"laat"});
  EXPECT_EQ(plot.verven, 2);
}


// On the shared base: F1 opens the window's help page through the program's
// hook, and a help that fails shows text 1067 instead of leaving the key
// handler; Escape closes only a window that has a Cancel, Ctrl+F4 any.
TEST_F(WindowBase, KeysOfTheSharedBaseReachTheProgramsHooks) {
  struct Venster : TInvoerVenster {
    Venster() : TInvoerVenster(TVensterNaam::Vrij("TestVenster3")) { HelpContext = 77; }
    std::vector<int> hulp;
    bool fout = false;
    void HulpOpenen(int context) override {
      hulp.push_back(context);
      if (fout) throw std::runtime_error("no browser");
    }
  };
  {
    Venster v;
    v.show();
    Toets(&v, Qt::Key_F1);
    EXPECT_EQ(v.hulp, std::vector<int>{77});
    v.fout = true;
    EXPECT_NO_THROW(Toets(&v, Qt::Key_F1));
    ASSERT_EQ(rec.meldingen.size(), 1u);
    EXPECT_EQ(rec.meldingen[0].tekst, ResourceLocalizer::GetString(1067));
    Toets(&v, Qt::Key_Escape);
    EXPECT_TRUE(v.isVisible()) << "no Cancel: Escape leaves the window open";
  }
  QPointer<Venster> v = new Venster;
  v->show();
  Toets(v, Qt::Key_F4, Qt::ControlModifier);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull()) << "Ctrl+F4 closes a window without a Cancel too";
}

// The place of a window, kept by the shared base under the program's key:
// a place stored beyond the screen comes back onto it by this program's
// rule, and closing keeps where the window was.
TEST_F(WindowBase, AWindowsPlaceIsKeptUnderItsNameAndHeldToTheScreen) {
  platform::GeheugenRegister reg;
  platform::Register* vorig = platform::InstallerenInstellingen(&reg);
  const std::string sleutel = KelvadraSubsleutel("TestVenster4");
  reg.SchrijvenGeheel(sleutel, "Left", 100000);
  reg.SchrijvenGeheel(sleutel, "Top", -40);
  {
    QPointer<TInvoerVenster> v = new TInvoerVenster(TVensterNaam::Vrij("TestVenster4"));
    v->Plaatsen(QSize(200, 100));
    int top = -40, links = 100000;
    BegrenzenSchermPositie(top, links);
    EXPECT_EQ(v->pos(), QPoint(links, top));
    EXPECT_GT(links, 0);
    v->move(30, 40);
    v->close();
  }
  EXPECT_EQ(reg.LezenGeheel(sleutel, "Left", 0), 30);
  EXPECT_EQ(reg.LezenGeheel(sleutel, "Top", 0), 40);
  EXPECT_FALSE(reg.WaardeBestaat(sleutel, "Width")) << "this window keeps no size";
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::InstallerenInstellingen(vorig);
}

// The picture check of the window tests: a window of only its background
// fails it, the same window with a line of text on it passes, and so does
// no empty picture.
TEST(Schermbeeld, OnlyAWindowWithSomethingOnItIsDrawn) {
  ZorgenVoorApplicatie();
  QWidget venster;
  venster.resize(120, 80);
  EXPECT_FALSE(testbeeld::Getekend(&venster));
  auto* label = new QLabel(QStringLiteral("Kade Noord"), &venster);
  label->move(10, 10);
  EXPECT_TRUE(testbeeld::Getekend(&venster));
  EXPECT_FALSE(testbeeld::Getekend(QImage()));
}

}  // namespace
}  // namespace ormitra::test
