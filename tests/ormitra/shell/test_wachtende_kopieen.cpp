// The start's offer of the safety stores that wait: several programs ended
// together each left one, and one start lists them all in a dialog from
// which the user takes one back, saves one as a project, discards one or
// leaves them for the next start.

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "ShellTestHulp.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/qt/KopieenDialoog.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {
namespace {

const std::string K = "KELVADRA.Instel/SafetyStore";

// Notes, in order, every window of the application that is shown.
class VolgenTonen : public QObject {
 public:
  explicit VolgenTonen(std::vector<QObject*>& Getoond) : getoond_(Getoond) { qApp->installEventFilter(this); }
  ~VolgenTonen() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) getoond_.push_back(o);
    return false;
  }

 private:
  std::vector<QObject*>& getoond_;
};

class WaitingCopies : public WindowTest {
 protected:
  // A copy of the simple example with the wall length Lengte, recorded under
  // Record as left by a program ended for Code, for Project, stored at
  // Tijd.
  void Kopie(const std::string& Record, const QString& Naam, double Lengte, const std::string& Project,
             const std::string& Code, const QDateTime& Tijd) {
    const std::string naam = SchrijvenVoorbeeld(Naam).toStdString();
    bool fout = false;
    InlezenProjectBestand(naam, fout);
    ASSERT_FALSE(fout);
    Wand.LengteWand = Lengte;
    // Its title on the first of the lines above the report.
    TekstBovenUitvoer = "Wall " + std::to_string(static_cast<int>(Lengte)) + " m\rPhase plan B";
    WegschrijvenProjectBestand(naam, fout);
    ASSERT_FALSE(fout);
    teksten_[Lengte] = ProjectbestandTekst();
    InitialiserenInvoer();
    Wand.LengteWand = 0;  // the reset keeps it
    QFile f(QString::fromStdString(naam));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(Tijd, QFileDevice::FileModificationTime));
    reg.SchrijvenTekst(Record, "Filename", naam);
    reg.SchrijvenTekst(Record, "Project", Project);
    reg.SchrijvenTekst(Record, "Code", Code);
    reg.SchrijvenTekst(Record, "SafetyStoreHappened", "1");
  }
  // Three programs ended: two by the system, one by an error, the copy of
  // a project never saved the newest.
  void DrieKopieen() {
    Kopie(K + "/101", "SafetyStore-101.ormjob", 11.5, Pad("kade/noord.ormjob").toStdString(), "SIGTERM",
          QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    Kopie(K + "/102", "SafetyStore-102.ormjob", 12.5, "", "SIGHUP", QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0)));
    Kopie(K + "/103", "SafetyStore-103.ormjob", 13.5, Pad("zuid.ormjob").toStdString(), "85",
          QDateTime(QDate(2026, 3, 3), QTime(23, 59, 0)));
  }
  platform::qt::TKopieenDialoog* Dialoog() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return venster->findChild<platform::qt::TKopieenDialoog*>("WachtendeKopieen");
  }
  std::vector<std::string> Rijen() const {
    std::vector<std::string> r;
    QTreeWidget* lijst = Dialoog()->findChild<QTreeWidget*>("Kopieen");
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* rij = lijst->topLevelItem(i);
      r.push_back(
          QStringList{rij->text(0), rij->text(1), rij->text(2), rij->text(3), rij->text(4)}.join(" | ").toStdString());
    }
    return r;
  }
  void Kiezen(int Rij, const char* Knop) {
    auto* d = Dialoog();
    QTreeWidget* lijst = d->findChild<QTreeWidget*>("Kopieen");
    lijst->setCurrentItem(lijst->topLevelItem(Rij));
    d->findChild<QPushButton*>(Knop)->click();
  }
  std::vector<std::string> Wachtend() const {
    std::vector<std::string> w;
    for (const std::string& sub : reg.Subsleutels(K))
      if (reg.LezenTekst(K + "/" + sub, "SafetyStoreHappened", "") == "1") w.push_back(sub);
    return w;
  }

  std::map<double, std::string> teksten_;  // the input of each copy, by its wall length
};

// All three listed, newest first, with the project (or a new project), its
// title, its folder, when it was stored and why. Taking back the second reads its
// input into the program as data of no project yet, and the other two wait
// for the next start.
TEST_F(WaitingCopies, AllAreListedAndTakingBackTheSecondLeavesTheOthersWaiting) {
  DrieKopieen();
  Starten();
  ASSERT_NE(Dialoog(), nullptr);
  // Made over the main window while that is not yet on screen, the dialog
  // waits for it: shown first, a window manager would stack the main
  // window over the modal dialog, and the program would seem frozen.
  EXPECT_FALSE(Dialoog()->isVisible());
  EXPECT_EQ(Dialoog()->parentWidget(), venster.get());
  std::vector<QObject*> getoond;
  VolgenTonen volgen(getoond);
  venster->show();
  venster->activateWindow();
  ASSERT_TRUE(LusTot([&] { return Dialoog()->isVisible(); }, "the dialog of the copies", 5000));
  const auto hoofd = std::find(getoond.begin(), getoond.end(), venster.get());
  const auto dialoog = std::find(getoond.begin(), getoond.end(), Dialoog());
  ASSERT_NE(dialoog, getoond.end());
  EXPECT_LT(hoofd, dialoog) << "the dialog was shown before the main window";
  EXPECT_TRUE(Dialoog()->isModal());
  ASSERT_TRUE(LusTot([&] { return QApplication::activeWindow() == Dialoog(); }, "the dialog active", 5000))
      << "another window is active";
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  EXPECT_FALSE(venster->AboutBoxCreate) << "the about window stays away";
  EXPECT_EQ(Rijen(), (std::vector<std::string>{
                         "(new project) | Wall 12 m |  | 2026-03-04 09:00:00 | The program was ended (SIGHUP)",
                         "noord.ormjob | Wall 11 m | " + Pad("kade").toStdString() +
                             " | 2026-03-04 05:06:07 | The program was ended (SIGTERM)",
                         "zuid.ormjob | Wall 13 m | " + map_.path().toStdString() +
                             " | 2026-03-03 23:59:00 | An unexpected error in the program (85)",
                     }));
  EXPECT_EQ(Wand.LengteWand, 0.0) << "nothing is read back before the user chooses";

  // Each row says when the program that stored it was started (none for
  // these records, written as earlier versions wrote them) and the copy's
  // size, read from the disk.
  QTreeWidget* lijst = Dialoog()->Lijst();
  for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
    const QString naam = QStringList{"SafetyStore-102.ormjob", "SafetyStore-101.ormjob", "SafetyStore-103.ormjob"}[i];
    EXPECT_EQ(lijst->topLevelItem(i)->text(5), QString());
    EXPECT_EQ(lijst->topLevelItem(i)->text(6), QLocale().toString(QFileInfo(Pad(naam)).size())) << i;
  }

  Kiezen(1, "Terugnemen");
  EXPECT_EQ(Dialoog(), nullptr);
  EXPECT_EQ(ProjectbestandTekst(), teksten_[11.5]);
  EXPECT_EQ(MainForm.Databestand, Pad("kade/noord.ormjob").toStdString());
  EXPECT_EQ(Wachtend(), (std::vector<std::string>{"102", "103"}));
  EXPECT_TRUE(std::filesystem::exists(Pad("SafetyStore-102.ormjob").toStdString()));
  // The copy taken back has no record left: its file is gone too.
  EXPECT_FALSE(std::filesystem::exists(Pad("SafetyStore-101.ormjob").toStdString()));
  // Not saved: Save asks where, starting at the project it belongs to.
  Opdracht("SchrijvenGeg")->trigger();
  ASSERT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(opslaan->vragen[0].Bestandsnaam, Pad("kade/noord.ormjob"));
  venster.reset();

  // The next start offers the two left.
  Starten();
  ASSERT_NE(Dialoog(), nullptr);
  EXPECT_EQ(Rijen().size(), 2u);
}

// Save As writes the copy's input as a project file, which reads back equal
// to the input the copy kept; the copy is then forgotten, file and record.
// Discard asks once: No keeps it, Yes removes file and record. The last
// row gone, the dialog closes; the program's own data never changed.
TEST_F(WaitingCopies, SaveAsWritesTheProjectAndDiscardRemovesFileAndRecord) {
  DrieKopieen();
  Starten();
  const std::string project = Pad("gered.ormjob").toStdString();
  opslaan->antwoorden = {QString::fromStdString(project)};
  Kiezen(2, "OpslaanAls");
  ASSERT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(opslaan->vragen[0].Bestandsnaam, Pad("zuid.ormjob"));
  EXPECT_FALSE(std::filesystem::exists(Pad("SafetyStore-103.ormjob").toStdString()));
  EXPECT_EQ(Wachtend(), (std::vector<std::string>{"101", "102"}));
  EXPECT_EQ(Rijen().size(), 2u);
  EXPECT_EQ(Wand.LengteWand, 0.0);
  {
    const BewaardeInvoer programma;
    bool fout = true;
    InlezenProjectBestand(project, fout);
    ASSERT_FALSE(fout);
    EXPECT_EQ(ProjectbestandTekst(), teksten_[13.5]);
    programma.Terugzetten();
  }

  haak.antwoorden = {platform::Resultaat::Nee};
  Kiezen(0, "Weggooien");
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst,
            "Discard the unsaved input data of (new project), stored 2026-03-04 09:00:00? They cannot be brought back.");
  EXPECT_EQ(Rijen().size(), 2u);
  haak.antwoorden = {platform::Resultaat::Ja};
  Kiezen(0, "Weggooien");
  EXPECT_FALSE(std::filesystem::exists(Pad("SafetyStore-102.ormjob").toStdString()));
  EXPECT_EQ(Wachtend(), std::vector<std::string>{"101"});
  haak.antwoorden = {platform::Resultaat::Ja};
  Kiezen(0, "Weggooien");
  EXPECT_EQ(Dialoog(), nullptr);
  EXPECT_TRUE(Wachtend().empty());
  EXPECT_EQ(Wand.LengteWand, 0.0);
  EXPECT_TRUE(MainForm.Databestand.empty());
}

// A copy whose file is gone is forgotten without a word; one that fails to
// read stays listed with the reader's reason, can be neither taken back nor
// saved, and Close leaves every copy waiting.
TEST_F(WaitingCopies, AnUnreadableCopyIsListedWithItsReasonAndCloseLeavesAllWaiting) {
  Kopie(K + "/101", "SafetyStore-101.ormjob", 11.5, "", "SIGTERM", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
  const QString kapot = SchrijvenKapotProject("SafetyStore-102.ormjob");
  QFile f(kapot);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 4), QTime(6, 0, 0)), QFileDevice::FileModificationTime));
  reg.SchrijvenTekst(K + "/102", "Filename", kapot.toStdString());
  reg.SchrijvenTekst(K + "/102", "Code", "SIGTERM");
  reg.SchrijvenTekst(K + "/102", "SafetyStoreHappened", "1");
  reg.SchrijvenTekst(K + "/103", "Filename", Pad("weg.ormjob").toStdString());
  reg.SchrijvenTekst(K + "/103", "SafetyStoreHappened", "1");
  Starten();
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  EXPECT_FALSE(reg.SleutelBestaat(K + "/103"));
  const std::vector<std::string> rijen = Rijen();
  ASSERT_EQ(rijen.size(), 2u);
  EXPECT_EQ(rijen[0].rfind("(new project) |  |  | 2026-03-04 06:00:00 | The program was ended (SIGTERM); cannot be read: "
                           "The file " +
                               kapot.toStdString(),
                           0),
            0u)
      << rijen[0];
  Kiezen(0, "Sluiten");  // selects the row, then closes
  EXPECT_EQ(Dialoog(), nullptr);
  EXPECT_EQ(Wachtend(), (std::vector<std::string>{"101", "102"}));
  venster.reset();
  Starten();
  auto* d = Dialoog();
  ASSERT_NE(d, nullptr);
  d->Lijst()->setCurrentItem(d->Lijst()->topLevelItem(0));
  EXPECT_FALSE(d->findChild<QPushButton*>("Terugnemen")->isEnabled());
  EXPECT_FALSE(d->findChild<QPushButton*>("OpslaanAls")->isEnabled());
  EXPECT_TRUE(d->findChild<QPushButton*>("Weggooien")->isEnabled());
  d->Lijst()->setCurrentItem(d->Lijst()->topLevelItem(1));
  EXPECT_TRUE(d->findChild<QPushButton*>("Terugnemen")->isEnabled());
}

// A project named on the command line opens as usual behind the dialog.
// Taking back the copy of a project never saved drops that name, so that
// Save never writes the copy's data over the named project.
TEST_F(WaitingCopies, TakingBackACopyOfANewProjectDropsTheNameOfTheProjectOpened) {
  Kopie(K + "/101", "SafetyStore-101.ormjob", 11.5, "", "SIGTERM", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
  const QString genoemd = SchrijvenVoorbeeld("kade.ormjob");
  Starten({genoemd});
  EXPECT_EQ(MainForm.Databestand, genoemd.toStdString());
  ASSERT_NE(Dialoog(), nullptr);
  Kiezen(0, "Terugnemen");
  EXPECT_EQ(ProjectbestandTekst(), teksten_[11.5]);
  EXPECT_TRUE(MainForm.Databestand.empty());
  Opdracht("SchrijvenGeg")->trigger();
  EXPECT_EQ(opslaan->vragen.size(), 1u) << "Save asks for a name";
}

}  // namespace
}  // namespace ormitra::test
