// One session from start to close, as a user goes through it: open a
// project, save it under a new name, calculate, start a new problem and close
// (first cancelled, then confirmed), with the files, the settings and the
// caption checked after each step.
#include <QFile>

#include "ShellTestHulp.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ShellGlobalen.h"

namespace ormitra::test {
namespace {

TEST_F(WindowTest, ASessionFromStartToClose) {
  const QString basis = QString::fromStdString("Ormitra  Version: " + ProgrammaVersie + " (64 bits)");
  const QString project = SchrijvenVoorbeeld("Kade.ormjob");
  const QString kopie = Pad("Kade-kopie.ormjob");
  int runs = 0;
  std::string gerekend;
  BerekeningUitvoerenHaak = [&](const TStartOpties& o) {
    gerekend = o.Projectbestand;
    return ++runs > 0;
  };

  Starten();
  EXPECT_EQ(Titel(), basis + "  ");

  openen->antwoorden.push_back(project);
  Opdracht("SpeedButton3")->trigger();
  EXPECT_EQ(Titel(), basis + "  " + project);
  EXPECT_FALSE(reg.SleutelBestaat("KELVADRA.Instel/DefaultDir"));  // written at close only

  opslaan->antwoorden.push_back(kopie);
  Opdracht("SchrijvenGegAls")->trigger();
  EXPECT_TRUE(QFile::exists(kopie));
  EXPECT_EQ(Titel(), basis + "  " + kopie);

  // Written in this session: no dialog before the run.
  Opdracht("BerekeningStarten")->trigger();
  EXPECT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(gerekend, kopie.toStdString());
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));

  Opdracht("SpeedButton16")->trigger();  // the question answered OK
  EXPECT_EQ(Titel(), basis + "  ");
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
  EXPECT_TRUE(QFile::exists(kopie));

  venster->show();
  haak.antwoorden = {platform::Resultaat::Annuleren};
  EXPECT_FALSE(venster->close());
  EXPECT_FALSE(reg.SleutelBestaat("KELVADRA.Instel/DefaultDir"));
  haak.antwoorden = {platform::Resultaat::OK};
  EXPECT_TRUE(venster->close());
  // The folder of the last project opened is the next start's folder.
  EXPECT_EQ(reg.LezenTekst("KELVADRA.Instel/DefaultDir", "DefaultDirectory", ""), map_.path().toStdString() + "/");
  EXPECT_EQ(haak.meldingen.size(), 3u);  // new problem, close twice
}

}  // namespace
}  // namespace ormitra::test
