// The window base both programs' input windows stand on: which closes put
// the window's part of the data back and which keep it, the Cancel question
// asked only of a changed window, a refused OK that leaves nothing behind,
// handlers whose exceptions are shown instead of thrown, and the place kept
// in the settings.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Vensterbasis.h"
#include "platform/Register.h"
#include "tests/common/MetInstellingen.h"
#include "tests/ormitra/QtTestApplicatie.h"

namespace common {
namespace {

// The data a window edits: `a` and `b` are the window's part, `c` belongs
// to another window and stays as written whatever this one does.
struct Gegevens {
  int a = 1;
  std::string b = "een";
  int c = 10;
  bool operator==(const Gegevens&) const = default;
};

class Venster : public TVensterbasis {
 public:
  explicit Venster(Gegevens& g) : g_(g) {
    setObjectName(QStringLiteral("TestVenster"));
    Terugzetbaar([this] { return g_; },
                 [this](const Gegevens& bij) { TerugzettenDelen(g_, bij, &Gegevens::a, &Gegevens::b); });
    HelpContext = 1234;
  }
  void Openen() {
    Opnemen();
    show();
  }
  void Toets(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) { ormitra::test::Toets(this, key, mod); }

  std::vector<std::string> vragen, fouten;
  std::vector<int> hulp;
  bool antwoord = true;
  std::function<void()> bijHulp;

 protected:
  bool AnnulerenBevraagd() override {
    vragen.push_back("Cancel?");
    return antwoord;
  }
  void FoutTonen(const std::exception& fout) override { fouten.push_back(fout.what()); }
  void HulpOpenen(int context) override {
    hulp.push_back(context);
    if (bijHulp) bijHulp();
  }

 private:
  Gegevens& g_;
};

class SharedWindowBase : public test::MetInstellingen {};

TEST_F(SharedWindowBase, EveryCloseButOneAfterOKPutsTheWindowsPartBack) {
  // A second window that closes this one as it closes itself, as a main
  // input window closes the windows it opened.
  struct Geval {
    const char* hoe;
    std::function<void(Venster&)> sluiten;
    bool bewaard;
  };
  const Geval gevallen[] = {
      {"Cancel button", [](Venster& v) { v.close(); }, false},
      {"title bar", [](Venster& v) { v.windowHandle()->close(); }, false},
      {"Escape", [](Venster& v) { v.Toets(Qt::Key_Escape); }, false},
      {"Ctrl+F4", [](Venster& v) { v.Toets(Qt::Key_F4, Qt::ControlModifier); }, false},
      {"another window", [](Venster& v) {
         QWidget ander;
         QObject::connect(&ander, &QObject::destroyed, &v, [&v] { v.close(); });
       },
       false},
      {"OK", [](Venster& v) {
         v.Bevestigd();
         v.close();
       },
       true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.hoe);
    Gegevens data;
    Venster v(data);
    v.Openen();
    data = {2, "twee", 20};
    EXPECT_TRUE(v.InvoerOpen());
    g.sluiten(v);
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.InvoerOpen());
    const Gegevens verwacht = g.bewaard ? Gegevens{2, "twee", 20} : Gegevens{1, "een", 20};
    EXPECT_EQ(data, verwacht) << "the other window's part stays as written";
    EXPECT_EQ(v.vragen.size(), g.bewaard ? 0u : 1u) << "a changed window asks before it lets go";
  }
}

TEST_F(SharedWindowBase, AnUnchangedWindowClosesWithoutAQuestionAndNoKeepsAChangedOneOpen) {
  Gegevens data;
  Venster v(data);
  v.Openen();
  data.a = 5;
  data.a = 1;  // typed and typed back: unchanged
  v.Toets(Qt::Key_Escape);
  EXPECT_TRUE(v.vragen.empty());
  EXPECT_FALSE(v.isVisible());

  v.Openen();
  data.b = "anders";
  v.antwoord = false;
  v.close();
  EXPECT_EQ(v.vragen.size(), 1u);
  EXPECT_TRUE(v.isVisible()) << "No keeps the window open";
  EXPECT_EQ(data.b, "anders") << "with what was typed";
  v.antwoord = true;
  v.close();
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(data, Gegevens{});
  // A second close has nothing more to put back.
  data.a = 9;
  v.close();
  EXPECT_EQ(data.a, 9);
}

TEST_F(SharedWindowBase, ARefusedOKPutsBackWhatItStoredAndKeepsTheWindowOpen) {
  Gegevens data;
  Venster v(data);
  v.Openen();
  data.a = 3;  // typed earlier, before the OK
  const bool goed = v.OKOfTerugzetten([&] {
    data.a = 4;
    data.b = "half";
    return false;
  });
  EXPECT_FALSE(goed);
  EXPECT_EQ(data.a, 3) << "back to what it was when OK began, not when the window opened";
  EXPECT_EQ(data.b, "een");
  EXPECT_TRUE(v.InvoerOpen());
  EXPECT_TRUE(v.OKOfTerugzetten([&] {
    data.a = 4;
    return true;
  }));
  EXPECT_EQ(data.a, 4);
}

TEST_F(SharedWindowBase, AnExceptionInAHandlerIsShownNotThrown) {
  Gegevens data;
  Venster v(data);
  v.Openen();
  v.bijHulp = [] { throw std::runtime_error("no help page"); };
  EXPECT_NO_THROW(v.Toets(Qt::Key_F1));
  EXPECT_EQ(v.hulp, std::vector<int>{1234});
  EXPECT_EQ(v.fouten, std::vector<std::string>{"no help page"});
  EXPECT_FALSE(v.Bewaken([] { throw std::logic_error("kapot"); }));
  EXPECT_EQ(v.fouten.back(), "kapot");
  EXPECT_TRUE(v.Bewaken([] {}));
  EXPECT_TRUE(v.isVisible());
}

TEST_F(SharedWindowBase, APlaceIsKeptAndAStoredOneCorrected) {
  const std::string sleutel = "TestVensterbasis/Plaats";
  platform::Register& r = register_;
  r.SchrijvenGeheel(sleutel, "Left", 5000);
  r.SchrijvenGeheel(sleutel, "Top", -20);
  r.SchrijvenGeheel(sleutel, "Width", 300);
  r.SchrijvenGeheel(sleutel, "Height", 200);
  Gegevens data;
  Venster v(data);
  HerstellenEnBewarenPlaats(&v, {sleutel, true, [](QPoint p) { return QPoint(std::min(p.x(), 100), std::max(p.y(), 0)); }});
  EXPECT_EQ(v.pos(), QPoint(100, 0));
  EXPECT_EQ(v.size(), QSize(300, 200));
  v.show();
  v.move(40, 50);
  v.resize(320, 240);
  v.hide();
  EXPECT_EQ(r.LezenGeheel(sleutel, "Left", 0), v.x());
  EXPECT_EQ(r.LezenGeheel(sleutel, "Top", 0), v.y());
  EXPECT_EQ(r.LezenGeheel(sleutel, "Width", 0), 320);
  EXPECT_EQ(r.LezenGeheel(sleutel, "Height", 0), 240);
}

}  // namespace
}  // namespace common
