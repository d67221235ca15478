// Typed input that a window refuses never reaches the problem. A refused OK
// leaves nothing refused in it, in every input window with an OK of its own:
// each window is opened on a built-in example, a value its OK refuses is
// typed as the user types it, and OK is pressed. The project then reads byte
// for byte as it did before OK, the window stays open and still shows what
// was typed; Cancel (answered Yes) puts back what the window opened with.
// And the number fields that are not filled at opening are guarded as the
// others are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "ormitra/input/levels/VelstoKansVerdeling.h"
#include "ormitra/input/levels/VelstoMaaiveld.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/input/loads/VelstoAnkerschot.h"
#include "ormitra/input/loads/VelstoBovenbelasting.h"
#include "ormitra/input/loads/VelstoInvoerBovenbelasting.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/input/settings/VelstoSetups.h"
#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoLaagWaarden.h"
#include "ormitra/input/soil/VelstoOverconsolidatie.h"
#include "ormitra/input/soil/VelstoSchelpfactor.h"
#include "ormitra/input/soil/VelstoTriLineair.h"
#include "ormitra/input/wall/VelstoCombiWand.h"
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;

// Where the refused value is typed: an edit field, or a cell of a grid.
struct TPlek {
  QLineEdit* Edit = nullptr;
  TStringGrid* Grid = nullptr;
  int Kolom = 0, Rij = 0;
  QString Getoond() const { return Edit ? Edit->text() : QString::fromStdString(Grid->Cells(Kolom, Rij)); }
};

TPlek InEdit(QLineEdit* e) { return {e}; }
TPlek InCel(TStringGrid* g, int c, int r) { return {nullptr, g, c, r}; }

// Types Tekst key by key over what the place holds, as the user does; a
// field is then left (its guard judges it), a cell keeps its editor open.
void Typen(const TPlek& p, const QString& tekst) {
  QLineEdit* e = p.Edit;
  if (!e) {
    p.Grid->ZettenHuidigeCel(p.Kolom, p.Rij);
    p.Grid->editItem(p.Grid->item(p.Rij, p.Kolom));
    e = p.Grid->Editor();
    ASSERT_NE(e, nullptr) << p.Kolom << "," << p.Rij;
  }
  e->selectAll();
  for (QChar ch : tekst) Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
  if (p.Edit) emit e->editingFinished();
}

// Deletes every window left, one that went with another first skipped. A
// top-level widget with a parent (a combo box's list) goes with its owner:
// deleted first, it would leave the owner closing a list that is gone.
void AllesSluiten() {
  QList<QPointer<QWidget>> vensters;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) vensters.append(w);
  for (const QPointer<QWidget>& w : vensters) delete w.data();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Aardbeving() {
  bool fout = false;
  VoorbeeldAardbeving(fout);
  ASSERT_FALSE(fout);
}

class RefusedInput : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    QDir::setCurrent(map.path());
  }
  void TearDown() override {
    AllesSluiten();
    QDir::setCurrent(vorige);
    InitialiserenInvoer();
  }

  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
  TVeiligheidsOpname diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

struct Geval {
  const char* venster;
  void (*voorbeeld)();
  // Opens the window as the user reaches it and gives it with the place
  // where the value goes.
  std::function<std::pair<QWidget*, TPlek>()> openen;
  const char* tekst;  // a value the window's OK refuses
};

template <class T>
std::pair<QWidget*, TPlek> Geactiveerd(T* v, TPlek p) {
  v->Geactiveerd = true;
  return {v, p};
}

// The windows with an OK of their own, each with a value its OK refuses.
std::vector<Geval> Gevallen() {
  return {
      {"tri-linear break points", VoorbeeldEenvoudigTriLineair,
       [] {
         auto* v = OpenenVenster<TVelstoTriLineair>();
         return Geactiveerd(v, InEdit(v->Edit1));
       },
       "0"},
      {"earthquake", Aardbeving,
       [] {
         auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
         return Geactiveerd(v, InEdit(v->Edit1));
       },
       "0"},
      {"over-consolidation", VoorbeeldEenvoudig,
       [] {
         auto* v = OpenenVenster<TOverconsolidatieRatio>();
         return Geactiveerd(v, InCel(v->StringGrid1, 1, 1));
       },
       "0"},
      {"shell factor", VoorbeeldEenvoudig,
       [] {
         auto* v = OpenenVenster<TShellFactor>();
         v->CheckBox3->setChecked(true);
         return Geactiveerd(v, InCel(v->StringGrid1, 1, 2));
       },
       "0"},
      {"standard deviations", VoorbeeldAFDA,
       [] {
         auto* v = OpenenStandaardAfwijkingen();
         return Geactiveerd(v, InCel(v->Links.Grid, 1, 2));
       },
       "-1"},
      {"underwater concrete", VoorbeeldOnderwaterbeton,
       [] {
         auto* v = OpenenVenster<TVelstoOnderwaterbeton1>();
         return Geactiveerd(v, InEdit(v->Edit1));
       },
       "-5"},
      // A place is checked where there is a force to place.
      {"vertical loads",
       [] {
         VoorbeeldEenvoudig();
         NormaalkrachtWand.Kracht[1] = 10;
       },
       [] {
         auto* v = OpenenVenster<TVelstoBovenbelasting1>();
         return Geactiveerd(v, InEdit(v->Edit2));
       },
       "-1"},
      {"surface load detail", VoorbeeldAFDA,
       [] {
         auto* hoofd = OpenenVenster<TVelstoBovenbelasting1>();
         hoofd->Geactiveerd = true;
         hoofd->Button2->click();
         auto* v = Venster<TVelstoInvoerBovenbelasting1>("VelstoInvoerBovenbelasting1");
         return Geactiveerd(v, InEdit(v->Edit3));
       },
       "-1"},
      {"anchors", VoorbeeldEenvoudig,
       [] {
         auto* v = OpenenVenster<TVelstoAnkers1>();
         return Geactiveerd(v, InCel(v->StringGrid1, 2, 2));
       },
       "0"},
      {"anchor wall", VoorbeeldEenvoudig,
       [] {
         auto* ankers = OpenenVenster<TVelstoAnkers1>();
         ankers->Geactiveerd = true;
         // The example's single anchor: the right side in phase 3.
         auto* v = OpenenAnkerschot(ankers, false, 3);
         return Geactiveerd(v, InEdit(v->Edit1));
       },
       "0"},
      {"wall", VoorbeeldEenvoudig,
       [] {
         auto* v = OpenenVenster<TVelstoDamwandEigenschappen1>();
         return Geactiveerd(v, InCel(v->StringGrid1, 2, 2));
       },
       "0"},
      {"settings", VoorbeeldEenvoudig,
       [] {
         auto* v = OpenenVenster<TVelstoSetups>();
         return Geactiveerd(v, InCel(v->StringGrid1, 1, 1));
       },
       "0"},
      {"probabilistic data", VoorbeeldAFDA,
       [] {
         auto* v = OpenenVenster<TVelstoSetups>();
         v->Geactiveerd = true;
         v->Button2->click();
         auto* p = Venster<TProbabilistischeData>("ProbabilistischeData");
         return Geactiveerd(p, InEdit(p->Edits[0]));
       },
       "0"},
      {"distribution functions", VoorbeeldAFDA,
       [] {
         LinkerZijdeKansverdeling = true;
         auto* v = new TVelstoKansVerdelingsFuncties1();
         v->Plaatsen(QSize(513, 317));
         return Geactiveerd(v, InCel(v->StringGrid1, 1, 2));
       },
       "-1"},
  };
}

TEST_F(RefusedInput, ARefusedOkLeavesTheProblemAsItWasAndTheTypedValueShown) {
  for (const Geval& g : Gevallen()) {
    SCOPED_TRACE(g.venster);
    InitialiserenInvoer();
    g.voorbeeld();
    const std::string bijOpenen = ProjectbestandTekst();
    const auto [venster, plek] = g.openen();
    ASSERT_NE(venster, nullptr);
    const QPointer<QWidget> open(venster);
    rec.meldingen.clear();
    Typen(plek, QString::fromLatin1(g.tekst));
    ASSERT_TRUE(rec.meldingen.empty()) << "typing takes the value: " << rec.meldingen.front().tekst;
    const std::string voorOK = ProjectbestandTekst();
    venster->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_FALSE(rec.meldingen.empty()) << "OK refuses " << g.tekst;
    ASSERT_FALSE(open.isNull()) << "a refused OK keeps the window";
    EXPECT_EQ(ProjectbestandTekst(), voorOK) << Verschil(voorOK, ProjectbestandTekst());
    EXPECT_EQ(plek.Getoond(), QString::fromLatin1(g.tekst)) << "the window shows what was typed";
    rec.meldingen.clear();
    rec.antwoorden = {Resultaat::Ja};
    venster->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull()) << "Cancel closes";
    EXPECT_EQ(ProjectbestandTekst(), bijOpenen) << Verschil(bijOpenen, ProjectbestandTekst());
    AllesSluiten();
  }
}

// A number cell of each of those windows' grids typed with a text that is no
// number, then left (Return) or still open when OK is clicked: a beep, one
// message naming the cell, the earlier text back in the cell, the problem as
// it was before the typing and, after OK, the window still open. A click on
// OK used to read the open cell's text as it stood: 1e400 and an empty cell
// became 0.
TEST_F(RefusedInput, ACellTextThatIsNoNumberIsRefusedWhenLeftAndAtOK) {
  std::vector<Geval> gevallen = Gevallen();
  gevallen.push_back({"levels", VoorbeeldEenvoudig,
                      [] {
                        auto* v = OpenenVenster<TVelstoMaaiveld1>();
                        return Geactiveerd(v, InCel(v->Grid(1), 1, 2));
                      },
                      ""});
  for (const Geval& g : gevallen) {
    for (const TGetypteTekst& t : GeenGetallen()) {
      for (bool metOK : {false, true}) {
        const std::string wat = std::string(g.venster) + ", \"" + t.tekst + "\"" + (metOK ? ", OK" : ", left");
        InitialiserenInvoer();
        g.voorbeeld();
        const auto [venster, plek] = g.openen();
        ASSERT_NE(venster, nullptr) << wat;
        if (!plek.Grid) {
          AllesSluiten();
          break;
        }
        const QPointer<QWidget> open(venster);
        const QString voor = plek.Getoond();
        const std::string bijOpenen = ProjectbestandTekst();
        plek.Grid->ZettenHuidigeCel(plek.Kolom, plek.Rij);
        plek.Grid->editItem(plek.Grid->item(plek.Rij, plek.Kolom));
        QLineEdit* e = plek.Grid->Editor();
        ASSERT_NE(e, nullptr) << wat;
        e->selectAll();
        Toets(e, Qt::Key_Delete);
        for (QChar ch : QString::fromUtf8(t.tekst)) Toets(e, Qt::Key_A, Qt::NoModifier, QString(ch));
        rec.meldingen.clear();
        rec.piepen.clear();
        if (metOK) {
          venster->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        } else {
          Toets(e, Qt::Key_Return);
          QCoreApplication::processEvents();
        }
        ASSERT_EQ(rec.meldingen.size(), 1u) << wat;
        const std::string& melding = rec.meldingen.front().tekst;
        const std::string cel = ", row " + std::to_string(plek.Rij - plek.Grid->FixedRows() + 1) + ", column " +
                                std::to_string(plek.Kolom - plek.Grid->FixedCols() + 1) + ": ";
        EXPECT_NE(melding.find(cel), std::string::npos) << wat << ": " << melding;
        EXPECT_NE(melding.find("The earlier value is kept."), std::string::npos) << wat << ": " << melding;
        EXPECT_FALSE(rec.piepen.empty()) << wat;
        EXPECT_EQ(plek.Getoond(), voor) << wat;
        EXPECT_EQ(ProjectbestandTekst(), bijOpenen) << wat << Verschil(bijOpenen, ProjectbestandTekst());
        EXPECT_FALSE(open.isNull()) << wat;
        AllesSluiten();
      }
    }
  }
}

// A number field holding a text it refuses when OK is clicked, never left
// and so never judged (the text set by assistive technology, or OK pressed by
// its key): the field's own refusal, once, naming it; its earlier value back
// and the problem as it was; the window stays, and no check of its OK tests
// the refused text (an empty Young's modulus was then "to be larger than
// zero", an underwater floor of "abc" was judged as 0 against the surface).
TEST_F(RefusedInput, AFieldNeverLeftIsJudgedBeforeTheChecksOfOK) {
  using Open = std::pair<QWidget*, QLineEdit*>;
  const struct {
    const char* veld;
    void (*voorbeeld)();
    std::function<Open()> openen;
  } gevallen[] = {
      {"Young's modulus", VoorbeeldEenvoudig,
       [] {
         auto* v = OpenenVenster<TVelstoDamwandEigenschappen1>();
         v->Geactiveerd = true;
         return Open{v, v->Edit1};
       }},
      {"underwater concrete", VoorbeeldOnderwaterbeton,
       [] {
         auto* v = OpenenVenster<TVelstoOnderwaterbeton1>();
         v->Geactiveerd = true;
         return Open{v, v->Edit1};
       }},
      {"break-off error in beta", VoorbeeldAFDA,
       [] {
         auto* v = OpenenVenster<TVelstoSetups>();
         v->Geactiveerd = true;
         v->Button2->click();
         auto* p = Venster<TProbabilistischeData>("ProbabilistischeData");
         p->Geactiveerd = true;
         return Open{p, p->Edits[1]};
       }},
  };
  for (const auto& g : gevallen) {
    for (const char* tekst : {"", "abc"}) {
      SCOPED_TRACE(std::string(g.veld) + ", \"" + tekst + "\"");
      InitialiserenInvoer();
      g.voorbeeld();
      const auto [venster, e] = g.openen();
      ASSERT_NE(venster, nullptr);
      const QPointer<QWidget> open(venster);
      const QString voor = e->text();
      const std::string bijOpenen = ProjectbestandTekst();
      e->setText(QString::fromLatin1(tekst));
      rec.meldingen.clear();
      venster->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
      std::string alle;
      for (const auto& m : rec.meldingen) alle += m.tekst + "\n";
      ASSERT_EQ(rec.meldingen.size(), 1u) << alle;
      EXPECT_NE(alle.find("The earlier value is kept."), std::string::npos) << alle;
      EXPECT_EQ(e->text(), voor);
      EXPECT_FALSE(open.isNull());
      EXPECT_EQ(ProjectbestandTekst(), bijOpenen) << Verschil(bijOpenen, ProjectbestandTekst());
      AllesSluiten();
    }
  }
}

// Fields a window leaves unfilled when it opens (the spreading width of a
// load without spreading) or never fills (the yield stress typed into its
// list) refuse what is no number as they are left, with a
// beep and a message naming the field; the earlier text comes back.
TEST_F(RefusedInput, FieldsNotFilledAtOpeningAreGuarded) {
  const struct {
    const char* veld;
    void (*voorbeeld)();
    std::function<QLineEdit*()> openen;
  } gevallen[] = {
      {"spreading width", VoorbeeldAFDA,
       [] {
         auto* hoofd = OpenenVenster<TVelstoBovenbelasting1>();
         hoofd->Geactiveerd = true;
         hoofd->Button2->click();
         auto* v = Venster<TVelstoInvoerBovenbelasting1>("VelstoInvoerBovenbelasting1");
         v->Geactiveerd = true;
         v->CheckBox1->click();
         return v->Edit2;
       }},
      {"combi-wall yield stress", VoorbeeldEenvoudig,
       [] {
         OpenenVenster<TVelstoDamwandEigenschappen1>();
         return OpenenCombiWand()->ComboBox1->lineEdit();
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.veld);
    InitialiserenInvoer();
    g.voorbeeld();
    QLineEdit* e = g.openen();
    ASSERT_NE(e, nullptr);
    for (const char* tekst : {"1,2,3", "1e400"}) {
      const QString voor = e->text();
      QFocusEvent binnen(QEvent::FocusIn);
      QApplication::sendEvent(e, &binnen);
      rec.meldingen.clear();
      rec.piepen.clear();
      Typen(InEdit(e), QString::fromLatin1(tekst));
      ASSERT_EQ(rec.meldingen.size(), 1u) << tekst;
      EXPECT_NE(rec.meldingen[0].tekst.find(tekst), std::string::npos) << rec.meldingen[0].tekst;
      EXPECT_EQ(rec.piepen.size(), 1u);
      EXPECT_EQ(e->text(), voor) << "the earlier text comes back";
    }
    AllesSluiten();
  }
}

}  // namespace
}  // namespace ormitra::test
