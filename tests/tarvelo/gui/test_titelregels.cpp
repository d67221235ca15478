// The two title lines above Tarvelo's report: the dialog edits them, only OK
// stores them (into the problem, so into the input file and the report), the
// help buttons reach the help service, and the dialog keeps its place.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/ormitra/Schermbeeld.h"
#include "common/Programmas.h"
#include "platform/Haak.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TitelRegels.h"
#include "tests/tarvelo/gui/VensterTest.h"
#include "tests/ormitra/Vensterhaken.h"

namespace tarvelo {
namespace {

class TitleLines : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    Titel1 = "oud 1";
    Titel2 = "oud 2";
    venster = std::make_unique<TSDIAppForm>();
    venster->AllesNietAfgevinkt();
  }
  void TearDown() override {
    venster.reset();
    Titel1.clear();
    Titel2.clear();
    VensterTest::TearDown();
  }
  TForm1* Openen() {
    venster->Opdracht(THoofdOpdracht::TekstBovenUitvoer).trigger();
    return venster->Form1;
  }
  std::unique_ptr<TSDIAppForm> venster;
};

TEST_F(TitleLines, TheCommandShowsTheStoredLinesWithTheirTexts) {
  QAction* a = &venster->Opdracht(THoofdOpdracht::TekstBovenUitvoer);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  TForm1* f = Openen();
  ASSERT_TRUE(f->isVisible());
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f->windowTitle().toStdString(), Tekst(39));
  EXPECT_EQ(f->Label1->text().toStdString(), Tekst(40));
  EXPECT_EQ(f->Label2->text().toStdString(), Tekst(148));
  EXPECT_EQ(f->BitBtn2->text().toStdString(), Tekst(4));
  EXPECT_EQ(f->BitBtn3->text().toStdString(), Tekst(5));
  EXPECT_EQ(f->Edit1->text(), QStringLiteral("oud 1"));
  EXPECT_EQ(f->Edit2->text(), QStringLiteral("oud 2"));
  EXPECT_EQ(platform::qt::NamelozeBedieningen(f), QStringList{});
  EXPECT_TRUE(testbeeld::Getekend(f));
}

TEST_F(TitleLines, OnlyOkStoresTheLinesAndChecksTheMenuItem) {
  // Cancel, Esc and the title bar's close all leave the lines as they were.
  const std::function<void(TForm1*)> weg[] = {
      [](TForm1* f) { f->BitBtn2->click(); },
      [](TForm1* f) { f->reject(); },
      [](TForm1* f) { f->close(); },
  };
  for (const auto& sluiten : weg) {
    TForm1* f = Openen();
    f->Edit1->setText(QStringLiteral("nieuw"));
    sluiten(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Titel1, "oud 1");
    EXPECT_FALSE(venster->Opdracht(THoofdOpdracht::TekstBovenUitvoer).isChecked());
  }
  // A line the previous opening typed but did not keep is gone again.
  TForm1* f = Openen();
  EXPECT_EQ(f->Edit1->text(), QStringLiteral("oud 1"));
  f->Edit1->setText(QString::fromUtf8("Kade Ω-12, Zuidoever"));
  f->Edit2->setText(QString());
  f->BitBtn1->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(Titel1, "Kade Ω-12, Zuidoever");
  EXPECT_EQ(Titel2, "");
  EXPECT_TRUE(venster->Opdracht(THoofdOpdracht::TekstBovenUitvoer).isChecked());
}

TEST_F(TitleLines, StoredLinesReachTheInputFileAndTheReport) {
  {
    platform::StilleKoppeling stil;
    platform::HaakBlok blok(stil);
    InitialiserenVoorbeeld();
  }
  TForm1* f = Openen();
  f->Edit1->setText(QString::fromUtf8("Project Kademuur Ω"));
  f->Edit2->setText(QStringLiteral("Job 2026-118"));
  f->BitBtn1->click();
  const std::string bestand = map_.path().toStdString() + "/titels.TarveloIN";
  WegschrijvenInvoerBestand(bestand);
  Titel1.clear();
  Titel2.clear();
  InlezenInvoerBestand(bestand);
  EXPECT_EQ(Titel1, "Project Kademuur Ω");
  EXPECT_EQ(Titel2, "Job 2026-118");
  // The plain report holds both lines as typed.
  RTFWeergave = false;
  SchrijvenUitvoerRapport("titels.TarveloOUT");
  QFile rapport(QString::fromStdString(OutputDirectory + "titels.TarveloOUT"));
  ASSERT_TRUE(rapport.open(QIODevice::ReadOnly));
  const QString tekst = QString::fromUtf8(rapport.readAll());
  EXPECT_TRUE(tekst.contains(QString::fromUtf8("\nProject Kademuur Ω\n")) ||
              tekst.contains(QString::fromUtf8("\nProject Kademuur Ω\r\n")))
      << tekst.left(400).toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("Job 2026-118")));
}

TEST_F(TitleLines, HelpReachesTheHelpServiceAndThePlaceIsKept) {
  std::vector<int> gevraagd;
  ormitra::test::OmgevingOpname omgeving;
  omgeving.hulpGevraagd = [&](int context) { gevraagd.push_back(context); };
  TForm1* f = Openen();
  f->BitBtn3->click();
  venster->Opdracht(THoofdOpdracht::HulpIndex).trigger();
  EXPECT_EQ(gevraagd, (std::vector<int>{1020, HulpIndexContext}));
  EXPECT_TRUE(venster->Opdracht(THoofdOpdracht::HulpIndex).isEnabled());
  f->move(323, 187);
  const QPoint plaats = f->pos();
  f->BitBtn2->click();
  venster.reset();
  venster = std::make_unique<TSDIAppForm>();
  // Restored as it was left, give or take the window frame.
  EXPECT_LE((venster->Form1->pos() - plaats).manhattanLength(), 8) << venster->Form1->pos().x();
}

TEST_F(TitleLines, TheHelpIndexOpensItsPage) {
  struct Opener : common::TProgrammaKoppeling {
    QStringList geopend;
    bool LezerAanwezig(const QString&) override { return true; }  // a browser is installed
    bool Openen(const QString& bestand, Mislukking) override {
      geopend << bestand;
      return true;
    }
  } opener;
  platform::HaakBlok blok(opener);
  // The pages ship with the program: the index of the language opens, with
  // no message. A topic without a page is told by the help buttons' test.
  venster->Opdracht(THoofdOpdracht::HulpIndex).trigger();
  ASSERT_EQ(opener.geopend.size(), 1);
  EXPECT_TRUE(opener.geopend[0].endsWith(QStringLiteral("/en/tarvelo/index.html"))) << opener.geopend[0].toStdString();
  EXPECT_TRUE(haak.meldingen.empty());
}

}  // namespace
}  // namespace tarvelo
