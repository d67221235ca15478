// The M-kappa diagram as the user reaches it: from the wall properties
// window of a diaphragm wall, its three-dimensional view from there, and
// both gone with the wall window.
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/MKappaDiagram.h"
#include "ormitra/plots/MNKappa3D.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::test {
namespace {

class MKappaFromTheWallWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Starten();
    VoorbeeldDiepwand();
  }
};

TEST_F(MKappaFromTheWallWindowTest, TheWallWindowOpensTheDiagramAndTakesItAlongWhenItCloses) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  QWidget* wand = OpenenVenster(Vensternaam::VelstoDamwandEigenschappen1);
  ASSERT_NE(wand, nullptr);
  auto* knop = wand->findChild<QPushButton*>("BitBtn9");
  ASSERT_NE(knop, nullptr);
  ASSERT_TRUE(knop->isEnabled());
  knop->click();
  auto* m = Venster<plots::TPlotten_M_Kappadiagram>(Vensternaam::Plotten_M_Kappadiagram);
  ASSERT_NE(m, nullptr);
  // The example's section 1, left side, service state, no normal force,
  // computed on the input as it stands, as the diagram computes it.
  const auto& d = Wand.DiepwandEig;
  Rekeninvoer.Vullen(InvoerRecords);
  const TMKappaPunten P = MKappaDoorsnede({Rekenopties, Wand}, true, true, d.Dikte[1], d.DekkingLinks[1], d.AsWapLinks[1],
                                          d.DekkingRechts[1], d.AsWapRechts[1], d.fck[1], d.fcm[1], d.fs[1], d.Ec[1],
                                          0, false, false, 0);
  const auto& kromme = m->sp_XYPlot1->Reeksen[0].Punten;
  ASSERT_EQ(kromme.size(), 5u);
  EXPECT_DOUBLE_EQ(kromme[4].y(), P.Mu / 1e6);
  EXPECT_TRUE(testbeeld::Getekend(m));
  // The holes option of the wall window computes the diagram again.
  // (Activating the wall window sets its boxes from the options.)
  QEvent actief(QEvent::WindowActivate);
  QCoreApplication::sendEvent(wand, &actief);
  auto* gaten = wand->findChild<QCheckBox*>("CheckBox2");
  ASSERT_NE(gaten, nullptr);
  ASSERT_TRUE(gaten->isChecked());
  EXPECT_EQ(m->TekstBlokken().back().Regels.value(1), QStringLiteral("Calculated WITH compression reinforcement (incl. holes)"));
  gaten->click();
  ASSERT_FALSE(Wand.GatenWapeningDrukzone);
  EXPECT_EQ(m->TekstBlokken().back().Regels.value(1), QStringLiteral("Calculated WITH stiffness compression reinforcement"));
  Rekeninvoer.Vullen(InvoerRecords);
  const TMKappaPunten zonder = MKappaDoorsnede({Rekenopties, Wand}, true, true, d.Dikte[1], d.DekkingLinks[1], d.AsWapLinks[1],
                                               d.DekkingRechts[1], d.AsWapRechts[1], d.fck[1], d.fcm[1], d.fs[1],
                                               d.Ec[1], 0, false, false, 0);
  EXPECT_DOUBLE_EQ(kromme[4].y(), zonder.Mu / 1e6);
  EXPECT_DOUBLE_EQ(kromme[1].y(), zonder.Mr / 1e6);
  // Pressing it again brings no second diagram.
  knop->click();
  EXPECT_EQ(Venster<plots::TPlotten_M_Kappadiagram>(Vensternaam::Plotten_M_Kappadiagram), m);
  m->BitBtn3->click();
  QPointer<QWidget> drieD = Venster<plots::TPlot_M_N_Kappa_Digram_3D>(Vensternaam::Plot_M_N_Kappa_Digram_3D);
  ASSERT_FALSE(drieD.isNull());
  QPointer<QWidget> diagram(m);
  EXPECT_TRUE(Meldingen().empty());
  dynamic_cast<TInvoerVenster*>(wand)->Sluiten();
  // The windows go first, then the frames they leave.
  for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(diagram.isNull());
  EXPECT_TRUE(drieD.isNull());
  // No empty frame stays behind in the work area.
  ASSERT_TRUE(Werkblad);
  for (QMdiSubWindow* frame : Werkblad->subWindowList()) EXPECT_NE(frame->widget(), nullptr);
}

}  // namespace
}  // namespace ormitra::test
