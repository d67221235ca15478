// The project commands: new problem, open with its preview, save, save as,
// delete and the calculate command, checking files, captions and state.
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSvgGenerator>
#include <filesystem>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/shell/BitmapOpenFile.h"
#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/Navigatiepaneel.h"
#include "ormitra/shell/VelstoKeuzeVoorbeeld.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {
namespace {

QString Basis() { return QString::fromStdString("Ormitra  Version: " + ProgrammaVersie + " (64 bits)"); }

// The wall length that a project file holds, read into a fresh data model.
double LengteInBestand(const QString& naam) {
  bool fout = true;
  InlezenProjectBestand(naam.toStdString(), fout);
  EXPECT_FALSE(fout);
  return Wand.LengteWand;
}

void SchrijvenPlaatje(const QString& naam) {
  QSvgGenerator svg;
  svg.setFileName(naam);
  svg.setSize(QSize(100, 100));
  QPainter p(&svg);
  p.fillRect(QRect(10, 10, 80, 80), Qt::blue);
}

class ProjectTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    project = SchrijvenVoorbeeld("Kade.ormjob");
    Starten();
  }
  // Opens the project through the menu's open command.
  void Openen(const QString& naam) {
    openen->antwoorden.push_back(naam);
    Opdracht("InlezenGeg")->trigger();
  }
  // The lines of the project's file, split at LF (each keeps its CR).
  QList<QByteArray> Projectregels() const {
    QFile bron(project);
    EXPECT_TRUE(bron.open(QIODevice::ReadOnly));
    return bron.readAll().split('\n');
  }
  // The lines joined by LF as the file naam.
  static void SchrijvenRegels(const QString& naam, const QList<QByteArray>& regels) {
    QFile uit(naam);
    ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
    uit.write(regels.join('\n'));
  }
  // ormitra-calc on the file naam and ormitra-file copying it to kopie: each
  // ends with the status and says melding on standard error.
  static void ControlerenGereedschap(const QString& naam, const QString& kopie, int status, const std::string& melding) {
    for (const auto& [programma, argumenten] :
         {std::pair{QStringLiteral(ORMITRA_CALC), QStringList{naam}},
          std::pair{QStringLiteral(ORMITRA_FILE), QStringList{QStringLiteral("copy"), naam, kopie}}}) {
      SCOPED_TRACE(programma.toStdString());
      QProcess gereedschap;
      gereedschap.start(programma, argumenten);
      ASSERT_TRUE(ProgrammaKlaar(gereedschap));
      EXPECT_EQ(gereedschap.exitCode(), status);
      EXPECT_TRUE(QString::fromLocal8Bit(gereedschap.readAllStandardError()).contains(QString::fromStdString(melding)));
    }
  }
  QString project;
};

TEST_F(ProjectTest, OpeningMakesTheProjectCurrent) {
  Openen(project);
  EXPECT_EQ(MainForm.Databestand, project.toStdString());
  EXPECT_EQ(StandaardDirectory, map_.path().toStdString() + "/");
  EXPECT_EQ(Titel(), Basis() + "  " + project);
  EXPECT_EQ(venster->FilenameBestandExclExtensie, "Kade");
  // The file read holds the project: Save writes back without a dialog.
  EXPECT_TRUE(venster->Weggeschreven);
  EXPECT_FALSE(venster->Voorbeeld);
  EXPECT_GT(Wand.LengteWand, 0.0);
  EXPECT_TRUE(Opdracht("Grondeigenschappen1")->isChecked());
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
  ASSERT_EQ(openen->vragen.size(), 1u);
  EXPECT_EQ(openen->vragen[0].Titel, "Input job data (*.ormjob)");
  EXPECT_EQ(openen->vragen[0].Filter, "Input {*.ormjob}|*.ormjob");
  EXPECT_EQ(openen->vragen[0].Map, map_.path());
  EXPECT_FALSE(BezigMetInlezen);
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(ProjectTest, PreviewPictureWhileBrowsing) {
  SchrijvenPlaatje(Pad("Kade.svg"));
  const QString zonder = SchrijvenVoorbeeld("Zonder.ormjob");
  Starten();
  auto* voorbeeld = static_cast<TFormBitmapOPenFile*>(nullptr);
  // Browse both files, then cancel: the current project keeps its name.
  openen->bijVraag = [&](const TBestandsVraag&) {
    voorbeeld = venster->findChild<TFormBitmapOPenFile*>("FormBitmapOPenFile");
    ASSERT_NE(voorbeeld, nullptr);
    EXPECT_TRUE(voorbeeld->isVisible());
    venster->Opendialog1SelectionChange(project);
    EXPECT_TRUE(voorbeeld->Image1->isVisible());
    EXPECT_FALSE(voorbeeld->Image1->pixmap().isNull());
    EXPECT_EQ(voorbeeld->Panel1->text(), "Geometry sheet pile wall");
    venster->Opendialog1SelectionChange(zonder);
    EXPECT_FALSE(voorbeeld->Image1->isVisible());
    EXPECT_EQ(voorbeeld->Label1->text(), "No preview available; load and save the file again");
    EXPECT_TRUE(MainForm.Databestand.empty());
  };
  openen->antwoorden.push_back(std::nullopt);
  Opdracht("InlezenGeg")->trigger();
  EXPECT_TRUE(MainForm.Databestand.empty());
  EXPECT_EQ(Titel(), Basis() + "  ");
  EXPECT_FALSE(voorbeeld->isVisible());
  EXPECT_EQ(VoorbeeldPlaatje("/a/b/Kade.ormjob"), "/a/b/Kade.svg");
}

// A refused file leaves the project that was open, its unsaved edit
// included, and keeps no safety store: the data partly read (the first
// sections of the bad file over a new problem) are no one's work, and a copy
// of them would come back at the next start as a project that never existed.
// Refused before anything is read (a phase count beyond the table) or
// halfway, at a number with letters after it.
TEST_F(ProjectTest, ARefusedProjectDoesNotBecomeCurrentAndKeepsNothing) {
  // The project with letters after the number on the middle one of its
  // lines that begin with a decimal number.
  const QString halfweg = Pad("Halfweg.ormjob");
  {
    QFile in(project);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QStringList regels = QString::fromLatin1(in.readAll()).split(QStringLiteral("\r\n"));
    const QRegularExpression getal(QStringLiteral("^\\s*-?\\d+\\.\\d+"));
    std::vector<int> metGetal;
    for (int i = 0; i < regels.size(); ++i)
      if (getal.match(regels[i]).hasMatch()) metGetal.push_back(i);
    ASSERT_GT(metGetal.size(), 10u);
    QString& regel = regels[metGetal[metGetal.size() / 2]];
    regel.insert(getal.match(regel).capturedEnd(), QStringLiteral("abc"));
    QFile uit(halfweg);
    ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
    uit.write(regels.join(QStringLiteral("\r\n")).toLatin1());
  }
  struct Diensten : TRunDiensten {
    std::vector<std::string> codes;
    void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
  } diensten;
  platform::HaakBlok dienstenBlok(diensten);
  for (const QString& kapot : {SchrijvenKapotProject("Kapot.ormjob"), halfweg}) {
    SCOPED_TRACE(kapot.toStdString());
    Openen(project);
    const double lengte = Wand.LengteWand;
    Wand.LengteWand = lengte + 1.5;  // an edit not yet saved
    const std::string voor = ProjectbestandTekst();
    haak.meldingen.clear();
    haak.antwoorden = {platform::Resultaat::Nee};  // not saved before the open
    Openen(kapot);
    ASSERT_EQ(haak.meldingen.size(), 2u);  // the save question, the reader's own message
    EXPECT_NE(haak.meldingen[1].tekst.find(kapot.toStdString()), std::string::npos) << haak.meldingen[1].tekst;
    EXPECT_EQ(MainForm.Databestand, project.toStdString());
    EXPECT_EQ(Titel(), Basis() + "  " + project);
    EXPECT_EQ(ProjectbestandTekst(), voor);
    EXPECT_TRUE(Opdracht("Grondeigenschappen1")->isChecked());
    EXPECT_TRUE(diensten.codes.empty());
    // The edit still counts as unsaved.
    EXPECT_TRUE(venster->ProbleemGewijzigd());
    Wand.LengteWand = lengte;
  }
}

// The project without its first line, or without its "&SetUps" line, was
// read without a word as a one-phase project. Now the window refuses it
// naming the line and keeps the open project; the tools refuse it with exit
// status 2 and the same sentence, and write nothing.
TEST_F(ProjectTest, AFileMissingAFrameLineIsRefusedByTheWindowAndTheTools) {
  Openen(project);
  ASSERT_EQ(AantalBouwfasen, 4);
  const QList<QByteArray> regels = Projectregels();
  ASSERT_EQ(regels[1], "&SetUps\r");
  struct Geval {
    int weg;  // the index of the line left out
    std::string reden;
  };
  const Geval gevallen[] = {
      {0, "line 1 holds \"&SetUps\" where the first line of the file belongs: the first line is missing"},
      {1, "line 2 stands outside every section: the line that begins its section is missing"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.weg);
    QList<QByteArray> kapot = regels;
    kapot.removeAt(g.weg);
    const QString naam = Pad(QStringLiteral("Kapot%1.ormjob").arg(g.weg));
    SchrijvenRegels(naam, kapot);
    const std::string melding = "The file " + naam.toStdString() + " cannot be read: " + g.reden + ".";

    haak.meldingen.clear();
    Openen(naam);
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].tekst, melding);
    EXPECT_EQ(MainForm.Databestand, project.toStdString());
    EXPECT_EQ(AantalBouwfasen, 4);

    const QString kopie = Pad(QStringLiteral("Kopie%1.ormjob").arg(g.weg));
    ControlerenGereedschap(naam, kopie, 2, melding);
    EXPECT_FALSE(QFileInfo::exists(kopie));
    EXPECT_FALSE(QFileInfo::exists(Pad(QStringLiteral("Kapot%1.ormrep").arg(g.weg))));
  }
}

// Two files the window and the tools read alike. ExampleSimple with
// CurvedPassiveSlipPlanes 2 was calculated with straight slip planes and
// saved with 0: now refused, naming the line, by the window (which keeps
// the open project) and by both tools. Without its "&VerticalLoads" it was
// calculated without its surcharge and no word: now it is read as before,
// and the window's message and the tools' standard error name the missing
// section.
TEST_F(ProjectTest, AnOnOffValueOutsideItsSetIsRefusedAndAMissingSectionIsNamedByTheWindowAndTheTools) {
  Openen(project);
  ASSERT_EQ(AantalBouwfasen, 4);
  const QList<QByteArray> regels = Projectregels();
  const auto index = [&](const char* regel) {
    for (qsizetype i = 0; i < regels.size(); ++i)
      if (regels[i].trimmed() == regel) return i;
    ADD_FAILURE() << regel;
    return qsizetype(0);
  };
  QList<QByteArray> gekromd = regels;
  const qsizetype waarde = index("CurvedPassiveSlipPlanes") + 1;
  gekromd[waarde] = "   2\r";
  QList<QByteArray> zonderLasten = regels;
  zonderLasten.remove(index("&VerticalLoads"), index("&HorizontalConditions") - index("&VerticalLoads"));
  struct Geval {
    QString naam;
    QList<QByteArray> regels;
    bool geweigerd;
    std::string melding;
  };
  const QString gekromdNaam = Pad(QStringLiteral("Gekromd.ormjob")), zonderNaam = Pad(QStringLiteral("ZonderLasten.ormjob"));
  const Geval gevallen[] = {
      {gekromdNaam, gekromd, true,
       "The file " + gekromdNaam.toStdString() + " cannot be read: The value 2 of \"CurvedPassiveSlipPlanes\" (line " +
           std::to_string(waarde + 1) + ") is none of 0..1."},
      {zonderNaam, zonderLasten, false,
       TekstMet(6379, {zonderNaam.toStdString(), "&VerticalLoads", "&SurfaceLevelProperties", "&HorizontalConditions"})},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam.toStdString());
    SchrijvenRegels(g.naam, g.regels);

    haak.meldingen.clear();
    Openen(g.naam);
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].tekst, g.melding);
    EXPECT_EQ(haak.meldingen[0].soort, g.geweigerd ? platform::MeldingSoort::Fout : platform::MeldingSoort::Waarschuwing);
    EXPECT_EQ(MainForm.Databestand, (g.geweigerd ? project : g.naam).toStdString());

    const QString kopie = Pad(QStringLiteral("Kopie.ormjob"));
    QFile::remove(kopie);
    ControlerenGereedschap(g.naam, kopie, g.geweigerd ? 2 : 0, g.melding);
    // The copy of the file read holds every section again.
    EXPECT_EQ(QFileInfo::exists(kopie), !g.geweigerd);
  }
}

// New, open and closing the program with a changed problem ask whether to
// save it: Cancel keeps everything, No goes on without, Yes saves first.
TEST_F(ProjectTest, AChangedProblemAsksToBeSavedFirst) {
  Openen(project);
  const double lengte = Wand.LengteWand;
  const std::string vraag = ResourceLocalizer::GetString(6250);
  Wand.LengteWand = lengte + 1;
  // New: its own question OK, then Cancel at the save question.
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Annuleren};
  Opdracht("Nieuwprobleem1")->trigger();
  ASSERT_EQ(haak.meldingen.size(), 2u);
  EXPECT_EQ(haak.meldingen[1].tekst, vraag);
  EXPECT_EQ(haak.meldingen[1].knoppen, platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
  EXPECT_DOUBLE_EQ(Wand.LengteWand, lengte + 1);
  EXPECT_EQ(MainForm.Databestand, project.toStdString());
  // Open: Cancel keeps the problem, the dialog is not even shown.
  haak.antwoorden = {platform::Resultaat::Annuleren};
  const auto gevraagd = openen->vragen.size();
  Openen(project);
  EXPECT_EQ(openen->vragen.size(), gevraagd);
  EXPECT_DOUBLE_EQ(Wand.LengteWand, lengte + 1);
  // Closing the program: its own question OK, then Cancel: it stays.
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Annuleren};
  EXPECT_FALSE(venster->FormClose());
  EXPECT_DOUBLE_EQ(Wand.LengteWand, lengte + 1);
  // Yes saves under the project's name, then the file is read again.
  haak.antwoorden = {platform::Resultaat::Ja};
  Openen(project);
  EXPECT_DOUBLE_EQ(LengteInBestand(project), lengte + 1);
  EXPECT_DOUBLE_EQ(Wand.LengteWand, lengte + 1);
  // No goes on without saving.
  Wand.LengteWand = lengte + 2;
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::Nee};
  Openen(project);
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_DOUBLE_EQ(LengteInBestand(project), lengte + 1);
  EXPECT_DOUBLE_EQ(Wand.LengteWand, lengte + 1);
  // Unchanged: no question.
  haak.meldingen.clear();
  Openen(project);
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(ProjectTest, AnotherExtensionIsNotRead) {
  QFile::copy(project, Pad("Kade.txt"));
  Wand.LengteWand = 0;
  venster->VastleggenOpgeslagen();
  Openen(Pad("Kade.txt"));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "You have to use the right extension:  'ORMJOB' ");
  EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_TRUE(MainForm.Databestand.empty());
  EXPECT_DOUBLE_EQ(Wand.LengteWand, 0.0);
}

TEST_F(ProjectTest, NewProblemForgetsTheName) {
  Openen(project);
  haak.antwoorden = {platform::Resultaat::Annuleren};
  Opdracht("Nieuwprobleem1")->trigger();
  EXPECT_EQ(haak.meldingen.back().tekst, "The computer will be initialized. Take care, old data will be destroyed !!");
  EXPECT_EQ(MainForm.Databestand, project.toStdString());
  EXPECT_GT(Wand.LengteWand, 0.0);

  Opdracht("SpeedButton16")->trigger();  // answered OK
  EXPECT_EQ(AantalBouwfasen, 1);
  EXPECT_TRUE(MainForm.Databestand.empty());
  EXPECT_EQ(Titel(), Basis() + "  ");
  EXPECT_FALSE(Opdracht("Grondeigenschappen1")->isChecked());
  // Save now asks for a name ("NoName") and leaves the old project alone.
  const auto voor = QFileInfo(project).lastModified();
  opslaan->antwoorden.push_back(std::nullopt);
  Opdracht("SchrijvenGeg")->trigger();
  ASSERT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(opslaan->vragen[0].Bestandsnaam, "NoName");
  EXPECT_EQ(QFileInfo(project).lastModified(), voor);
  EXPECT_GT(LengteInBestand(project), 0.0);
}

TEST_F(ProjectTest, SaveAsThenSaveWithoutADialog) {
  Openen(project);
  const double lengte = Wand.LengteWand;
  const QString nieuw = Pad("Kade2.ormjob");
  opslaan->antwoorden.push_back(nieuw);
  Opdracht("SchrijvenGegAls")->trigger();
  ASSERT_TRUE(QFile::exists(nieuw));
  EXPECT_EQ(MainForm.Databestand, nieuw.toStdString());
  EXPECT_EQ(Titel(), Basis() + "  " + nieuw);
  EXPECT_TRUE(venster->Weggeschreven);
  EXPECT_EQ(venster->FilenameBestandExclExtensie, "Kade2");
  EXPECT_EQ(opslaan->vragen[0].Filter, "Input sheet pile wall {*.ormjob}|*.ormjob");
  EXPECT_EQ(opslaan->vragen[0].Bestandsnaam, project);

  // Save writes under the same name without a dialog.
  QFile::remove(nieuw);
  Wand.LengteWand = lengte + 1;
  Opdracht("SpeedButton4")->trigger();
  EXPECT_EQ(opslaan->vragen.size(), 1u);
  ASSERT_TRUE(QFile::exists(nieuw));
  EXPECT_DOUBLE_EQ(LengteInBestand(nieuw), lengte + 1);
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(ProjectTest, SaveAsCancelledOrNotOverwrittenKeepsTheProject) {
  Openen(project);
  const QString ander = SchrijvenVoorbeeld("Ander.ormjob");
  venster->VastleggenOpgeslagen();
  Openen(project);
  // Cancel.
  opslaan->antwoorden.push_back(std::nullopt);
  Opdracht("SchrijvenGegAls")->trigger();
  EXPECT_EQ(MainForm.Databestand, project.toStdString());
  // An existing file, the question answered No.
  haak.antwoorden = {platform::Resultaat::Nee};
  opslaan->antwoorden.push_back(ander);
  const auto voor = QFileInfo(ander).lastModified();
  Opdracht("SchrijvenGegAls")->trigger();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "The file " + ander.toStdString() + " already exist. Should it be written over?");
  EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
  EXPECT_EQ(MainForm.Databestand, project.toStdString());
  EXPECT_EQ(Titel(), Basis() + "  " + project);
  EXPECT_EQ(QFileInfo(ander).lastModified(), voor);
  // Yes writes it and makes it current.
  haak.antwoorden = {platform::Resultaat::Ja};
  opslaan->antwoorden.push_back(ander);
  Opdracht("SchrijvenGegAls")->trigger();
  EXPECT_EQ(MainForm.Databestand, ander.toStdString());
  EXPECT_TRUE(venster->Weggeschreven);
}

// Two programs on one project: this window opened it, another saved its own
// edits since (its save renames its file over the project, as every save
// does). Save asks before it replaces them: Cancel writes nothing, No saves
// under another name and leaves the other's file, Yes replaces it. Before,
// the file silently held only the last save's edits. A save with no other
// save in between asks nothing.
TEST_F(ProjectTest, ASaveOverAnotherProgramsSaveAsksFirst) {
  const QString anderPad = Pad("Kade-A.ormjob");
  struct Geval {
    int antwoord;
    double inProject;  // the wall length the project file holds afterwards
    std::string huidig;
  } gevallen[] = {{platform::Resultaat::Annuleren, 25, project.toStdString()},
                  {platform::Resultaat::Nee, 25, anderPad.toStdString()},
                  {platform::Resultaat::Ja, 30, project.toStdString()}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.antwoord);
    venster->VastleggenOpgeslagen();  // the reads of the checks below are no edits
    Openen(project);
    {  // the other program's save
      Wand.LengteWand = 25;
      bool fout = true;
      WegschrijvenProjectBestand(Pad("ander.tmp").toStdString(), fout);
      ASSERT_FALSE(fout);
      std::filesystem::rename(Pad("ander.tmp").toStdString(), project.toStdString());
    }
    Wand.LengteWand = 30;  // this window's edit
    haak.meldingen.clear();
    haak.antwoorden = {g.antwoord};
    opslaan->antwoorden.push_back(anderPad);
    Opdracht("SchrijvenGeg")->trigger();
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].tekst,
              "The file " + project.toStdString() +
                  " has been changed on disk since this program read or last saved it, perhaps by another window on "
                  "the same project. Yes replaces it with the data here, No saves them under another name, Cancel "
                  "saves nothing.");
    EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
    EXPECT_EQ(MainForm.Databestand, g.huidig);
    if (g.antwoord == platform::Resultaat::Nee) {
      EXPECT_DOUBLE_EQ(LengteInBestand(anderPad), 30);
    }
    EXPECT_DOUBLE_EQ(LengteInBestand(project), g.inProject);
    opslaan->antwoorden.clear();
  }
  // Saved here last: the next save asks nothing.
  haak.meldingen.clear();
  Wand.LengteWand = 31;
  Opdracht("SchrijvenGeg")->trigger();
  EXPECT_TRUE(haak.meldingen.empty());
  EXPECT_DOUBLE_EQ(LengteInBestand(project), 31);
}

TEST_F(ProjectTest, DeleteFile) {
  auto verwijder = std::make_shared<DialoogAntwoorden>();
  venster->VerwijderDialoogHaak = [verwijder](const TBestandsVraag& v) { return (*verwijder)(v); };
  std::vector<std::string> uitLijst;
  venster->RecenteBestandenVerwijderenHaak = [&](const std::string& n) { uitLijst.push_back(n); };
  // Cancel at the question keeps the file.
  verwijder->antwoorden = {project, project, Pad("Ontbreekt.ormjob")};
  haak.antwoorden = {platform::Resultaat::Annuleren};
  Opdracht("Verwijderenbestand1")->trigger();
  EXPECT_TRUE(QFile::exists(project));
  EXPECT_EQ(verwijder->vragen[0].Titel, "Delete file");
  // The question names the file.
  EXPECT_EQ(haak.meldingen.back().tekst, "Are you sure to remove the file.\n" + project.toStdString());
  // OK removes it and takes it off the recent lists.
  Opdracht("Verwijderenbestand1")->trigger();
  EXPECT_FALSE(QFile::exists(project));
  EXPECT_EQ(uitLijst, std::vector<std::string>{project.toStdString()});
  // A missing file: text 167.
  Opdracht("Verwijderenbestand1")->trigger();
  EXPECT_EQ(haak.meldingen.back().tekst, "The file could not be removed");
  EXPECT_EQ(uitLijst.size(), 1u);
}

TEST_F(ProjectTest, CalculateWithoutInput) {
  Wand.LengteWand = 0;  // no wall entered yet
  int runs = 0;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs > 0; };
  Opdracht("BerekeningStarten")->trigger();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "Enter input data first, otherwise the calculation can not be started of course");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(haak.cursor.size() >= 2 && !haak.cursor.back());
}

TEST_F(ProjectTest, CalculateSavesFirstAndGoesToOutputMode) {
  Openen(project);
  int runs = 0;
  std::string gerekend;
  BerekeningUitvoerenHaak = [&](const TStartOpties& o) {
    gerekend = o.Projectbestand;
    return ++runs > 0;
  };
  // Opened and unchanged: the run writes it back under its own name, with
  // no question, and goes on.
  const double lengte = Wand.LengteWand;
  Wand.LengteWand = lengte + 1;
  Opdracht("SpeedButton6")->trigger();
  EXPECT_TRUE(opslaan->vragen.empty());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(venster->Weggeschreven);
  EXPECT_EQ(gerekend, project.toStdString());
  EXPECT_TRUE(MainForm.BerekeningUitgevoerd);
  // The desktop tells of the finished run (the user may be at other work).
  ASSERT_EQ(notificaties.size(), 1u);
  EXPECT_EQ(notificaties[0].first, "Ormitra");
  EXPECT_EQ(notificaties[0].second, ResourceLocalizer::GetString(6470) + QFileInfo(project).fileName().toStdString());
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
  EXPECT_TRUE(Opdracht("GrafischeUitvoer1")->isEnabled());
  EXPECT_DOUBLE_EQ(LengteInBestand(project), lengte + 1);
}

TEST_F(ProjectTest, CalculateAsksForANameOnceWithSavesFilter) {
  // A new problem has no file: the run asks, with Save's own filter.
  haak.antwoorden = {platform::Resultaat::OK};
  Opdracht("Nieuwprobleem1")->trigger();
  haak.meldingen.clear();
  VoorbeeldEenvoudig();
  int runs = 0;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs > 0; };
  opslaan->antwoorden.push_back(std::nullopt);
  Opdracht("BerekeningStarten")->trigger();
  ASSERT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(opslaan->vragen[0].Bestandsnaam, "NoName.ormjob");
  EXPECT_EQ(opslaan->vragen[0].Filter, "Input sheet pile wall {*.ormjob}|*.ormjob");
  EXPECT_EQ(haak.meldingen.back().tekst,
            "The input data have to be written firstly to the disc before the start of the calculation");
  EXPECT_EQ(runs, 0);
  const QString nieuw = Pad("Nieuw.ormjob");
  opslaan->antwoorden.push_back(nieuw);
  Opdracht("BerekeningStarten")->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(QFile::exists(nieuw));
  // Named now: Save and the next run write without asking.
  Opdracht("SchrijvenGeg")->trigger();
  Opdracht("BerekeningStarten")->trigger();
  EXPECT_EQ(opslaan->vragen.size(), 2u);
  EXPECT_EQ(runs, 2);
}

TEST_F(ProjectTest, AnErrorWhileOpeningIsReportedAndKept) {
  struct Diensten : TRunDiensten {
    std::vector<std::string> codes;
    void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
  } diensten;
  venster->OpenDialoogHaak = [](const TBestandsVraag&) -> std::optional<QString> {
    throw std::runtime_error("schijf weg");
  };
  {
    platform::HaakBlok dienstenBlok(diensten);
    Opdracht("InlezenGeg")->trigger();
  }
  const std::vector<std::string>& codes = diensten.codes;
  EXPECT_EQ(codes, std::vector<std::string>{"2"});
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "Exception  error raised, with message:  schijf weg(3)");
  EXPECT_EQ(haak.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Fout});
  // The preview picture must be written again after the next save.
  EXPECT_FALSE(BezigMetInlezen);
  EXPECT_FALSE(venster->findChild<TFormBitmapOPenFile*>("FormBitmapOPenFile")->isVisible());
}

TEST_F(ProjectTest, MenusAndToolbarAreOffDuringTheCalculation) {
  Openen(project);
  opslaan->antwoorden.push_back(project);
  bool menusAan = true, werkbalkAan = true;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) {
    menusAan = venster->menuBar()->isEnabled();
    werkbalkAan = venster->Panel6->isEnabled();
    return false;  // stopped: the window stays in input mode
  };
  Opdracht("BerekeningStarten")->trigger();
  EXPECT_FALSE(menusAan);
  EXPECT_FALSE(werkbalkAan);
  EXPECT_TRUE(venster->menuBar()->isEnabled());
  EXPECT_TRUE(venster->Panel6->isEnabled());
  EXPECT_FALSE(MainForm.BerekeningUitgevoerd);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
}

TEST_F(ProjectTest, TheInputCheckShowsItsListAndDoesNotCalculate) {
  int runs = 0;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs > 0; };
  venster->VoorbeeldOpenen(VoorbeeldEenvoudig, Pad("Voorbeelden").toStdString());
  // Levels against the datum with a surface above the wall top: one line.
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = -100;
  Opdracht("BerekeningStarten")->trigger();
  Rekenopties.NiveausTovNAP = false;
  EXPECT_EQ(runs, 0);
  ASSERT_FALSE(Form116.isNull());
  EXPECT_EQ(Form116->windowTitle(), "Something has been entered wrongly !!!");
  const QStringList regels = Form116->Memo1->toPlainText().split('\n');
  ASSERT_FALSE(regels.isEmpty());
  EXPECT_TRUE(regels[0].startsWith("1: ")) << regels[0].toStdString();
  EXPECT_EQ(Form116->BitBtn1->text(), "Close");
  // Start again with the list open: the same list takes the check's lines
  // below the old ones and numbers on.
  const QPointer<TForm116> lijst = Form116;
  Rekenopties.NiveausTovNAP = true;
  Opdracht("BerekeningStarten")->trigger();
  Rekenopties.NiveausTovNAP = false;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(runs, 0);
  ASSERT_FALSE(lijst.isNull());
  EXPECT_EQ(Form116.data(), lijst.data());
  EXPECT_TRUE(lijst->parentWidget()->isVisibleTo(venster.get()));
  const QStringList beide = lijst->Memo1->toPlainText().split('\n');
  const qsizetype n = regels.size();
  ASSERT_EQ(beide.size(), 2 * n);
  for (qsizetype i = 0; i < n; ++i) {
    EXPECT_EQ(beide[i], regels[i]);
    const QString tekst = regels[i].section(QStringLiteral(": "), 1);
    EXPECT_EQ(beide[n + i], QString::number(n + i + 1) + ": " + tekst);
  }
  // Its Close closes every child window; the next list starts at 1 again.
  Form116->BitBtn1->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Form116.isNull());
  EXPECT_FALSE(LopendeRun().Foutlijst.Open);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
}

TEST_F(ProjectTest, CalculatingAnExample) {
  int runs = 0;
  std::string gerekend;
  BerekeningUitvoerenHaak = [&](const TStartOpties& o) {
    gerekend = o.Projectbestand;
    return ++runs > 0;
  };
  // A project of the user's under the example's name in the default folder.
  const QString eigen = SchrijvenVoorbeeld("ExampleSimple.ormjob");
  QFile f(eigen);
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("; the user's own\r\n");
  f.close();
  const QByteArray eigenInhoud = [&] {
    QFile g(eigen);
    g.open(QIODevice::ReadOnly);
    return g.readAll();
  }();
  StandaardDirectory = map_.path().toStdString();

  venster->VoorbeeldOpenen(VoorbeeldEenvoudig, Pad("Voorbeelden").toStdString());
  const QString voorbeeld = Pad("Voorbeelden/ExampleSimple.ormjob");
  EXPECT_TRUE(QFile::exists(voorbeeld));
  EXPECT_TRUE(venster->Voorbeeld);
  EXPECT_TRUE(Opdracht("Instellingen")->isChecked());
  Opdracht("BerekeningStarten")->trigger();
  // An example needs no save dialog; it is written where it was made, and
  // the user's file of the same name stays as it was.
  EXPECT_TRUE(opslaan->vragen.empty());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(gerekend, voorbeeld.toStdString());
  QFile na(eigen);
  ASSERT_TRUE(na.open(QIODevice::ReadOnly));
  EXPECT_EQ(na.readAll(), eigenInhoud);
}

TEST_F(ProjectTest, TheExampleCalculationWritesItsReport) {
  InstallerenBerekening();
  StandaardDirectory = map_.path().toStdString();
  venster->VoorbeeldOpenen(VoorbeeldEenvoudig, Pad("Voorbeelden").toStdString());
  Opdracht("BerekeningStarten")->trigger();
  // The report lies beside the example, finished; it names itself as the
  // file it was saved as, and the caption names the example beside it.
  const QString naam = Pad("Voorbeelden/ExampleSimple.ormrep");
  QFile rapport(naam);
  ASSERT_TRUE(rapport.open(QIODevice::ReadOnly));
  const QByteArray tekst = rapport.readAll();
  EXPECT_TRUE(tekst.contains("End of the calculation"));
  EXPECT_TRUE(tekst.contains(("Saved as: " + naam).toUtf8())) << tekst.left(2000).toStdString();
  EXPECT_TRUE(Titel().endsWith("  " + Pad("Voorbeelden/ExampleSimple.ormjob"))) << Titel().toStdString();
  // Nothing in the default folder, which is also the current one at start.
  EXPECT_FALSE(QFile::exists(Pad("ExampleSimple.ormjob")));
  EXPECT_FALSE(QFile::exists(Pad("ExampleSimple.ormrep")));
  EXPECT_TRUE(MainForm.BerekeningUitgevoerd);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
  EXPECT_TRUE(venster->menuBar()->isEnabled());
}

// The window as a run leaves it, the results of ExampleSimple shown; then
// another project replaces it in each way a project comes into the window.
// Each puts the window in input mode with the input's tree, and nothing of
// the run before opens: no result command of the menu or the toolbar, no
// node of the side panel. The side panel stayed headed "OUTPUT data" and
// opened the simple example's force plot under the next project's name.
TEST_F(ProjectTest, AProjectThatReplacesTheOneCalculatedShowsNoneOfItsResults) {
  InstallerenBerekening();
  StandaardDirectory = map_.path().toStdString();
  const std::string voorbeelden = Pad("Voorbeelden").toStdString();
  auto* paneel = venster->findChild<TNavigatiePaneel*>("SplitView1");
  ASSERT_NE(paneel, nullptr);
  const char* resultaten[] = {"KrachtverdelingDamwand11", "Drukverdelingtegendamwand11", "Glijvlakkenankerschot11",
                              "GlijvlakkenCulmann1", "StijfheidEIdiepwand1", "SpeedButton8",
                              "SpeedButton9", "SpeedButton10"};
  auto plots = [&] {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QMdiSubWindow* sub : venster->MdiArea->subWindowList())
      if (sub->widget() && sub->widget()->objectName().startsWith("VelstoPlot")) ++n;
    return n;
  };
  const struct {
    const char* naam;
    std::function<void()> laden;
  } gevallen[] = {
      {"open", [&] { Openen(project); }},
      {"recent file", [&] { venster->MRUGOpenChild(0); }},
      {"new job answered OK",
       [&] {
         haak.antwoorden = {platform::Resultaat::OK};
         Opdracht("Nieuwprobleem1")->trigger();
       }},
      {"new job from the toolbar",
       [&] {
         haak.antwoorden = {platform::Resultaat::OK};
         Opdracht("SpeedButton16")->trigger();
       }},
      {"example", [&] { venster->VoorbeeldOpenen(VoorbeeldDiepwand, voorbeelden); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    venster->VoorbeeldOpenen(VoorbeeldEenvoudig, voorbeelden);
    Opdracht("BerekeningStarten")->trigger();
    ASSERT_TRUE(MainForm.BerekeningUitgevoerd);
    ASSERT_TRUE(paneel->ToontUitvoer());
    ASSERT_TRUE(Opdracht("KrachtverdelingDamwand11")->isEnabled());
    // The recent list holds the project for its case.
    if (RecenteProjectbestanden().Lijst()[0] != project.toStdString()) RecenteProjectbestanden().MRUUpdate(project.toStdString());
    ASSERT_TRUE(venster->SluitenAlleKindvensters());
    haak.meldingen.clear();
    g.laden();
    EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
    EXPECT_FALSE(MainForm.BerekeningUitgevoerd);
    EXPECT_FALSE(paneel->ToontUitvoer());
    EXPECT_NE(paneel->LabelEffect1->text(), "OUTPUT data");
    for (QTreeWidgetItemIterator it(paneel->TreeView1); *it; ++it)
      for (const char* r : resultaten) EXPECT_NE((*it)->data(0, Qt::UserRole).toString(), r);
    for (const char* r : resultaten) {
      EXPECT_FALSE(Opdracht(r)->isEnabled()) << r;
      Opdracht(r)->trigger();
    }
    EXPECT_EQ(plots(), 0);
  }
}

// A project read over another is the project a fresh program reads from
// that file, whatever was open before: what the file leaves out (a section,
// every section) does not keep the value of the project before. The file the
// window saves is compared with the one the file tool writes from the same
// file in a process of its own. Where that tool refuses the file, the window
// refuses it too and keeps the project open before.
TEST_F(ProjectTest, AProjectReadOverAnotherIsTheOneAFreshProgramReads) {
  const std::string voorbeelden = Pad("Voorbeelden").toStdString();
  // ExampleSimple with its slip circles on, and the same project without the
  // section that holds that switch.
  QString metCirkels, zonderSectie, nieuw, diepwand;
  {
    Openen(project);
    BepalingGlijvlakken = true;
    bool fout = true;
    metCirkels = Pad("MetCirkels.ormjob");
    WegschrijvenProjectBestand(metCirkels.toStdString(), fout);
    ASSERT_FALSE(fout);
    QList<QByteArray> regels;
    bool binnen = false;
    for (const QByteArray& r : Projectregels()) {
      if (r.trimmed() == "&DeepCircularSlipPlanes") binnen = true;
      if (!binnen) regels << r;
      if (binnen && r.trimmed() == "&End") binnen = false;
    }
    zonderSectie = Pad("ZonderSectie.ormjob");
    SchrijvenRegels(zonderSectie, regels);
  }
  {
    QProcess gereedschap;
    nieuw = Pad("Nieuw.ormjob");
    gereedschap.start(QStringLiteral(ORMITRA_FILE), {QStringLiteral("new"), nieuw});
    ASSERT_TRUE(gereedschap.waitForFinished(60000));
    ASSERT_EQ(gereedschap.exitCode(), 0);
    QDir().mkpath(Pad("Diepwand"));
    gereedschap.start(QStringLiteral(ORMITRA_FILE), {QStringLiteral("examples"), Pad("Diepwand")});
    ASSERT_TRUE(gereedschap.waitForFinished(60000));
    ASSERT_EQ(gereedschap.exitCode(), 0);
    diepwand = Pad("Diepwand/ExampleDiaphragmWall.ormjob");
  }
  const QString alleenBanner = Pad("AlleenBanner.ormjob");
  {
    QFile f(alleenBanner);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(ProjectBanner.data(), static_cast<qsizetype>(ProjectBanner.size())) + "\r\n");
  }
  const struct {
    const char* naam;
    std::function<void()> eerst;
    QString daarna;
  } gevallen[] = {
      {"slip circles on, then the section missing", [&] { Openen(metCirkels); }, zonderSectie},
      {"a diaphragm wall, then a sheet-pile wall", [&] { Openen(diepwand); }, project},
      {"an example, then a new problem's file",
       [&] { venster->VoorbeeldOpenen(VoorbeeldDiepwand, voorbeelden); }, nieuw},
      {"an example, then a file of only its banner",
       [&] { venster->VoorbeeldOpenen(VoorbeeldEenvoudig, voorbeelden); }, alleenBanner},
  };
  venster->VastleggenOpgeslagen();
  int n = 0;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const QString vers = Pad(QStringLiteral("Vers%1.ormjob").arg(++n));
    QProcess gereedschap;
    gereedschap.start(QStringLiteral(ORMITRA_FILE), {QStringLiteral("copy"), g.daarna, vers});
    ASSERT_TRUE(gereedschap.waitForFinished(60000));
    g.eerst();
    const std::string voor = ProjectbestandTekst();
    Openen(g.daarna);
    if (gereedschap.exitCode() != 0) {
      EXPECT_EQ(ProjectbestandTekst(), voor);
      continue;
    }
    ASSERT_EQ(MainForm.Databestand, g.daarna.toStdString());
    const QString opgeslagen = Pad(QStringLiteral("Opgeslagen%1.ormjob").arg(n));
    opslaan->antwoorden.push_back(opgeslagen);
    Opdracht("SchrijvenGegAls")->trigger();
    QFile a(opgeslagen), b(vers);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
  }
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

// New job erases all the data of the project before: what it then saves is
// the new problem the file tool writes in a process of its own, byte for
// byte, whichever example of the chooser was open and whether it was
// calculated. The reset to a new problem alone kept the example's layer
// names, wall length and section data.
TEST_F(ProjectTest, NewJobAfterAnyExampleSavesTheNewProblemOfAFreshStart) {
  InstallerenBerekening();
  const QScopedValueRollback voorbeelden(StandaardDataMap, map_.path().toStdString());
  const QString nieuw = Pad("Nieuw.ormjob");
  {
    QProcess gereedschap;
    gereedschap.start(QStringLiteral(ORMITRA_FILE), {QStringLiteral("new"), nieuw});
    ASSERT_TRUE(ProgrammaKlaar(gereedschap));
    ASSERT_EQ(gereedschap.exitCode(), 0);
  }
  QFile vers(nieuw);
  ASSERT_TRUE(vers.open(QIODevice::ReadOnly));
  const QByteArray verwacht = vers.readAll();
  const struct {
    std::size_t voorbeeld;
    bool rekenen;
    const char* opdracht;
  } gevallen[] = {{0, false, "Nieuwprobleem1"}, {1, false, "SpeedButton16"}, {2, false, "Nieuwprobleem1"}, {3, false, "SpeedButton16"}, {4, false, "Nieuwprobleem1"}, {5, false, "SpeedButton16"}, {6, false, "Nieuwprobleem1"}, {0, true, "SpeedButton16"}, {4, true, "Nieuwprobleem1"}};
  int n = 0;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(Voorbeelden[g.voorbeeld].Bestandsnaam) + (g.rekenen ? ", calculated, " : ", ") +
                 g.opdracht);
    Opdracht("Voorbeeldinitialiseren2")->trigger();
    auto* kiezer = Venster<TVelstoKeuzeVoorbeeld1>(Vensternaam::VelstoKeuzeVoorbeeld1);
    ASSERT_NE(kiezer, nullptr);
    kiezer->RadioGroup1Items[g.voorbeeld]->setChecked(true);
    kiezer->BitBtn1->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(venster->Voorbeeld);
    if (g.rekenen) {
      Opdracht("BerekeningStarten")->trigger();
      ASSERT_TRUE(MainForm.BerekeningUitgevoerd);
    }
    haak.antwoorden = {platform::Resultaat::OK};
    Opdracht(g.opdracht)->trigger();
    ASSERT_TRUE(MainForm.Databestand.empty());
    const QString opgeslagen = Pad(QStringLiteral("Opgeslagen%1.ormjob").arg(++n));
    opslaan->antwoorden.push_back(opgeslagen);
    Opdracht("SchrijvenGegAls")->trigger();
    QFile f(opgeslagen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), verwacht);
  }
}

// The look of the window with an open project, rendered beside the test
// program for a person to look at (not kept in the repository).
TEST_F(ProjectTest, ScreenshotWithAnOpenProject) {
  Openen(project);
  venster->resize(1280, 800);
  venster->show();
  QApplication::processEvents();
  EXPECT_TRUE(testbeeld::Getekend(venster));
}

}  // namespace
}  // namespace ormitra::test
