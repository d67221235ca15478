// Where Tarvelo's windows open again, and the about box that greets the user
// at start.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>

#include "platform/Koppeling.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/VensterPlaats.h"
#include "tests/tarvelo/gui/VensterTest.h"

namespace tarvelo {
namespace {

// An error a window's handler raised is shown by the name the programs'
// other error boxes use, never the compiler's internal name of its type
// ("St12out_of_range"), and goes no further.
TEST(WindowGuard, AnErrorShowsItsReadableName) {
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok(haak);
  Bewaakt([] { throw std::out_of_range("row 7 of 6"); });
  Bewaakt([] { throw std::runtime_error("no such pile"); });
  ASSERT_EQ(haak.meldingen.size(), 2u);
  EXPECT_EQ(haak.meldingen[0].tekst, "ERangeError error raised, with message: row 7 of 6");
  EXPECT_EQ(haak.meldingen[1].tekst, "Exception error raised, with message: no such pile");
}

TEST(WindowPlace, RestoredPlacesComeBackOntoTheScreen) {
  struct Geval {
    QPoint plaats;
    QSize scherm;
    QPoint verwacht;
  };
  for (const Geval& g : {
           Geval{{10, 20}, {1000, 800}, {10, 20}},        // on the screen: kept
           Geval{{1000, 800}, {1000, 800}, {1000, 800}},  // at the very edge: kept
           Geval{{10, 900}, {1000, 800}, {10, 400}},      // below: half the height
           Geval{{1200, 10}, {1000, 800}, {500, 10}},     // beyond the right: half the width
           Geval{{10, -5}, {1000, 800}, {10, 0}},         // above: at the top
           Geval{{-30, 5}, {1000, 800}, {-30, 5}},        // a left edge before the screen is kept
           Geval{{1200, 900}, {1001, 803}, {500, 402}},   // 500.5 and 401.5: halves to even
       }) {
    EXPECT_EQ(GecorrigeerdePlaats(g.plaats, g.scherm), g.verwacht) << g.plaats.x() << "," << g.plaats.y();
  }
}

class Windows : public test::VensterTest {};

TEST_F(Windows, DialogsAndTheEditorOpenWhereTheyWereLeft) {
  // The place is kept with the window's frame; the platform may count a
  // frame of a few pixels differently before the window shows.
  const auto bij = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; };
  {
    TSDIAppForm venster;
    venster.Form9->move(123, 45);
    venster.Form9->show();
    venster.Form9->hide();
    venster.EditForm->move(60, 70);
    venster.EditForm->show();
    venster.EditForm->close();
  }
  EXPECT_TRUE(reg.WaardeBestaat("Tarvelo/Form9", "Geometry"));
  EXPECT_TRUE(reg.WaardeBestaat("Tarvelo/EditForm", "Geometry"));
  EXPECT_FALSE(reg.WaardeBestaat("Tarvelo/Form12", "Geometry")) << "never shown";
  {
    TSDIAppForm venster;
    EXPECT_PRED2(bij, venster.Form9->pos(), QPoint(123, 45));
    EXPECT_PRED2(bij, venster.EditForm->pos(), QPoint(60, 70));
    // Left beyond the right edge of the screen: brought back onto it.
    venster.Form9->move(5000, 45);
    venster.Form9->show();
    venster.Form9->hide();
  }
  TSDIAppForm venster;
  const QSize scherm = QGuiApplication::primaryScreen()->size();
  EXPECT_LT(venster.Form9->pos().x(), scherm.width());
  EXPECT_PRED2(bij, QPoint(0, venster.Form9->pos().y()), QPoint(0, 45));
}

TEST_F(Windows, TheAboutBoxGreetsAtStartAndMovesItsPicture) {
  TSDIAppForm venster;
  TTarveloAboutBox* box = venster.AboutBox;
  EXPECT_FALSE(box->isVisible());
  venster.show();
  EXPECT_TRUE(box->isVisible());
  box->hide();
  venster.hide();
  venster.show();
  EXPECT_FALSE(box->isVisible()) << "only at the first show";

  // Every half second the picture goes to the other side of the text: red
  // text with the picture on the left, blue with it on the right.
  EXPECT_EQ(box->Timer1->interval(), 500);
  QPushButton* knop = box->VoorbeeldKnop();
  struct Stand {
    bool rechts;
    Qt::LayoutDirection richting;
    QColor kleur;
  };
  const Stand standen[] = {{false, Qt::LeftToRight, Qt::red},
                           {true, Qt::RightToLeft, Qt::blue},
                           {false, Qt::LeftToRight, Qt::red}};
  for (int tik = 0; tik < 3; ++tik) {
    EXPECT_EQ(box->GlyphRechts(), standen[tik].rechts) << tik;
    EXPECT_EQ(knop->layoutDirection(), standen[tik].richting) << tik;
    EXPECT_EQ(knop->palette().color(QPalette::ButtonText), standen[tik].kleur) << tik;
    box->Timer1Timer();
  }
  EXPECT_FALSE(knop->icon().isNull());

  // The example button loads the example and closes the box.
  box->Tonen();
  knop->click();
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(venster.Opdracht(THoofdOpdracht::Berekening1).isEnabled());
}

}  // namespace
}  // namespace tarvelo
