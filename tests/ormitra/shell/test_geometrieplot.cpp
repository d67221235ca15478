// The geometry plot as the main window reaches it: its menu command, the
// picture beside a saved project, and the phase tabs it shares with the
// input windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "ShellTestHulp.h"
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"
#include "ormitra/input/loads/VelstoSteunpunten.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::test {
namespace {

class MainWindowGeometryPlotTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    project = SchrijvenVoorbeeld("ExampleSimple.ormjob");
    Starten();
    openen->antwoorden.push_back(project);
    Opdracht("InlezenGeg")->trigger();
  }
  QString project;
};

TEST_F(MainWindowGeometryPlotTest, SavingWritesThePictureOfTheLastPhase) {
  const QString plaatje = Pad("ExampleSimple.svg");
  // Reading the project wrote none.
  ASSERT_EQ(MainForm.Databestand, project.toStdString());
  EXPECT_FALSE(QFile::exists(plaatje));
  // The project read is written back under its own name, without a dialog.
  Opdracht("SchrijvenGeg")->trigger();
  EXPECT_TRUE(opslaan->vragen.empty());
  ASSERT_TRUE(QFile::exists(plaatje));
  // The next picture goes to the screen again.
  EXPECT_FALSE(MetafileTekenen);
  QFile f(plaatje);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(f.readAll());
  const QString titel = QString::fromStdString(ResourceLocalizer::GetString(1110)) + QString::number(AantalBouwfasen);
  EXPECT_TRUE(svg.contains(titel.toHtmlEscaped())) << titel.toStdString();
  // Reading it again leaves the picture alone.
  const auto gemaakt = QFileInfo(plaatje).lastModified();
  openen->antwoorden.push_back(project);
  Opdracht("InlezenGeg")->trigger();
  EXPECT_EQ(QFileInfo(plaatje).lastModified(), gemaakt);
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(MainWindowGeometryPlotTest, TabsFollowEachOtherBothWays) {
  ASSERT_TRUE(Opdracht("Controleplots1")->isEnabled());
  Opdracht("Horizontaleverendesteunpunten1")->trigger();
  Opdracht("Controleplots1")->trigger();
  auto* plot = Venster<TVelstoPlotGeometry1>(Vensternaam::VelstoPlotGeometry1);
  auto* veren = Venster<TSteunpuntVenster>(Vensternaam::VelstoSteunpunten1);
  ASSERT_NE(plot, nullptr);
  ASSERT_NE(veren, nullptr);
  ASSERT_GE(AantalBouwfasen, 3);
  plot->TabSet1->TabIndex(2);
  EXPECT_EQ(veren->TabSet1->TabIndex(), 2);
  veren->TabSet1->TabIndex(1);
  EXPECT_EQ(plot->TabSet1->TabIndex(), 1);
  EXPECT_TRUE(haak.meldingen.empty());
}

// A value typed in a phase window is drawn at once, on the phase the window
// and the plot both show: the picture after the keystroke is the one the
// plot draws afresh from the stored data, and neither window left the phase.
// A grid cell whose store repaints the plot anyway, and a field whose store
// tells nobody else.
TEST_F(MainWindowGeometryPlotTest, AValueTypedInAPhaseWindowIsDrawnOnTheSharedPhase) {
  ASSERT_GE(AantalBouwfasen, 3);
  ASSERT_FALSE(Rekenopties.NiveausTovNAP);
  const struct Geval {
    const char* opdracht;
    TVensterNaam venster;
    std::function<void()> zetten;
    std::function<QLineEdit*(QWidget*)> editor;  // the editor of the value, made ready to type over
    std::function<double()> opgeslagen;
  } gevallen[] = {
      {"Horizontaleverendesteunpunten1", Vensternaam::VelstoSteunpunten1,
       [] {
         VerendeSteunpunten.AantalVerendeSteunpunten[3] = 1;
         VerendeSteunpunten.VerendSteunpuntDiepte[3][1] = 2;
       },
       [](QWidget* w) {
         TStringGrid* g = static_cast<TSteunpuntVenster*>(w)->StringGrid1;
         g->ZettenHuidigeCel(1, 2);
         g->editItem(g->item(2, 1));
         return g->Editor();
       },
       [] { return VerendeSteunpunten.VerendSteunpuntDiepte[3][1]; }},
      {"Onderwaterbeton1", Vensternaam::VelstoOnderwaterbeton1,
       [] {
         OnderwaterbetonZijde[3] = 1;
         OnderwaterbetonBovenkant[3] = 2;  // depths: the example's levels are not NAP
         OnderwaterbetonOnderkant[3] = 3;
       },
       [](QWidget* w) { return static_cast<TVelstoOnderwaterbeton1*>(w)->Edit2; },
       [] { return OnderwaterbetonOnderkant[3]; }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.opdracht);
    g.zetten();
    Opdracht(g.opdracht)->trigger();
    Opdracht("Controleplots1")->trigger();
    auto* plot = Venster<TVelstoPlotGeometry1>(Vensternaam::VelstoPlotGeometry1);
    QWidget* invoer = Formvariabele(g.venster);
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(invoer, nullptr);
    TTabSet* tabs = invoer->findChild<TTabSet*>("TabSet1");
    ASSERT_NE(tabs, nullptr);
    // Large enough that a step of a metre shows.
    venster->show();
    plot->parentWidget()->resize(900, 700);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    plot->TabSet1->TabIndex(2);
    ASSERT_EQ(tabs->TabIndex(), 2);
    plot->FormPaint();
    const QImage voor = plot->Beeld();

    // A deeper value typed over the old one, key by key, as a user does.
    QLineEdit* editor = g.editor(invoer);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Toets(editor, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(g.opgeslagen(), 4);

    const QImage getypt = plot->Beeld();
    EXPECT_NE(getypt, voor);
    EXPECT_EQ(plot->TabSet1->TabIndex(), 2);
    EXPECT_EQ(tabs->TabIndex(), 2);
    plot->FormPaint();
    EXPECT_EQ(plot->Beeld(), getypt);
    EXPECT_TRUE(haak.meldingen.empty());
    delete invoer;
    plot->Sluiten();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(MainWindowGeometryPlotTest, ToolbarButtonAndAnchorWallSlipPlanesOpenThePlot) {
  Opdracht("SpeedButton7")->trigger();
  ASSERT_NE(Venster<TVelstoPlotGeometry1>(Vensternaam::VelstoPlotGeometry1), nullptr);
  EXPECT_FALSE(GlijvlakkenAnkerschotTonen);
  // The slide planes, a result of the run, in output mode: the plot is
  // opened anew with them shown, until it closes.
  EXPECT_FALSE(Opdracht("Glijvlakkenankerschot11")->isEnabled());
  venster->ModeAanpassen(1);
  Opdracht("Glijvlakkenankerschot11")->trigger();
  auto* plot = Venster<TVelstoPlotGeometry1>(Vensternaam::VelstoPlotGeometry1);
  ASSERT_NE(plot, nullptr);
  EXPECT_TRUE(GlijvlakkenAnkerschotTonen);
  plot->BitBtn1->click();
  EXPECT_FALSE(GlijvlakkenAnkerschotTonen);
  EXPECT_TRUE(haak.meldingen.empty());
}

}  // namespace
}  // namespace ormitra::test
