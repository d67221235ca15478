// Tarvelo's version check and update download against an HTTP server on
// 127.0.0.1 inside the test process: the version file's number and news,
// the manual and automatic checks, and the download with its safe unpacking,
// its stop key and the removal of the archive.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "tests/ormitra/Schermbeeld.h"
#include "../../ormitra/LusServer.h"
#include "../../ormitra/QtTestApplicatie.h"
#include "common/Bureaublad.h"
#include "common/Programmas.h"
#include "platform/Haak.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/TarveloVersie.h"
#include "common/Internet.h"
#include "common/ZipArchief.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace tarvelo {
namespace {

using ormitra::test::LusServer;
using ormitra::test::MaakZip;

// Runs each check against a private temporary directory, an in-memory settings store, recorded
// message boxes and a loopback server, so nothing reaches the real settings or network. The tests
// serve a version file, call the program's own check, then read what was shown, kept on disk or
// opened. Form11 goes null when its dialog is deleted, so testing it tells whether a dialog is
// there. The code under test works on globals, which SetUp therefore sets again for each test.
class VersionCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ormitra::test::ZorgenVoorApplicatie();
    ASSERT_TRUE(map_.isValid());
    IniDirectory = map_.path().toStdString() + "/INI/";
    DownloadDirectory = map_.path().toStdString() + "/Download/";
    vorigRegister_ = platform::InstallerenInstellingen(&reg);
    vorigeHaak_ = platform::InstallerenHaak(&haak);
    // Installed after haak and taken away before it in TearDown, so the hooks come off in the
    // reverse of the order they went on.
    programmas_ = std::make_unique<platform::HaakBlok>(programmas);
    server = std::make_unique<LusServer>();
    UpdateAdres = server->Adres().toStdString();
    // With choice 2 the check asks for the English version file, the one Versie() serves; the
    // offset 20000 makes the messages English.
    TaalKeuzeNr = 2;
    TaalOffset = 20000;
    AutomatischeVersieControle = true;
    NieuwsRegels.clear();
  }
  void TearDown() override {
    // The dialog goes first, while the hooks and settings it was opened with are still installed.
    if (Form11) delete Form11.data();
    programmas_.reset();
    platform::InstallerenHaak(vorigeHaak_);
    platform::InstallerenInstellingen(vorigRegister_);
    // The server ends with the fixture, so its address must not stay behind in the global for a
    // later test.
    UpdateAdres.clear();
  }
  // Assigns by path, so a second call in one test replaces the file served before.
  void Versie(const QByteArray& inhoud) { server->paginas["/VersieEngTarvelo.txt"] = {200, inhoud}; }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> s;
    for (const auto& m : haak.meldingen) s.push_back(m.tekst);
    return s;
  }
  ::testing::AssertionResult WachtenOpDownload(TForm11* d) {
    // The click on the download button returns while the download is still running; results may be
    // read only after this wait.
    return ormitra::test::WachtenOpHaak(d->DownloadKlaar, "the end of the download");
  }
  // DownloadDirectory already ends in a slash, so pad is given without one in front.
  QString Download(const char* pad) const { return QString::fromStdString(DownloadDirectory) + pad; }

  QTemporaryDir map_;
  platform::GeheugenRegister reg;
  platform::OpnameKoppeling haak;
  std::unique_ptr<LusServer> server;
  ormitra::test::ProgrammaOpname programmas;

 private:
  std::unique_ptr<platform::HaakBlok> programmas_;
  platform::Register* vorigRegister_ = nullptr;
  platform::Koppeling* vorigeHaak_ = nullptr;
};

TEST(VersionFileTarvelo, NumberThenNewsLines) {
  NieuwsRegels = {"", "old"};
  ASSERT_TRUE(LezenVersieBestand("1.3\nA\nB\n"));
  EXPECT_EQ(VersieInternetNr, 1.3);
  // The old list is replaced. Index 0 stays empty, index 1 holds what follows the number on its
  // own line (here nothing), and the news lines come after it; the final line break adds no entry.
  EXPECT_EQ(NieuwsRegels, (std::vector<std::string>{"", "", "A", "B"}));
  EXPECT_TRUE(NieuweVersieBeschikbaar);
  // Compared as decimal fractions: 1.10 is older than 1.2.
  ASSERT_TRUE(LezenVersieBestand("1.10"));
  EXPECT_FALSE(NieuweVersieBeschikbaar);
  EXPECT_EQ(NieuwsRegels, (std::vector<std::string>{"", "", "A", "B"}));  // no news: kept
  // Blanks before the number are skipped. The rest of its line, " same", lands at index 1 with its
  // leading space kept and the carriage return dropped.
  ASSERT_TRUE(LezenVersieBestand("  1.2 same\r\n"));
  EXPECT_FALSE(NieuweVersieBeschikbaar);
  EXPECT_EQ(NieuwsRegels, (std::vector<std::string>{"", " same"}));
  // The number must open the text and end at a blank, a line end or the end of the text: "1.2
  // same" passes above, but "1.3abc" and the decimal comma of "1,3" do not.
  for (const char* geen : {"", "version 1.3", "<html>1.3</html>", "1,3", "1.3abc"}) EXPECT_FALSE(LezenVersieBestand(geen)) << geen;
}

TEST_F(VersionCheck, ManualCheckOffersANewerVersionWithItsNews) {
  Versie("1.3\nA\nB\n");
  Controlenieuweversie1Click();
  ASSERT_TRUE(Form11);
  EXPECT_TRUE(Meldingen().empty());
  // The offered version is written with two decimals, so 1.3 from the file reads 1.30.
  EXPECT_EQ(Form11->LabelEffect1->text().toStdString(), Tekst(307) + "1.2. " + Tekst(308) + " 1.30.");
  // The box starts at index 1 of the news, the empty rest of the number line, hence the blank line
  // before A.
  EXPECT_EQ(Form11->RichEdit1->toPlainText(), QStringLiteral("\nA\nB"));
  // isHidden tells whether the button itself was hidden, whatever the state of the window around
  // it.
  EXPECT_FALSE(Form11->BitBtn2->isHidden());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(IniDirectory) + "VersieCheckTarvelo.txt"));
}

// A version file far larger than a version file ever is is not read: the
// check says why and leaves no file behind; an update that announces more
// than an update may unpack to is stopped before a byte is written.
TEST_F(VersionCheck, AnswersLargerThanTheirBoundAreRefusedWithASentence) {
  // The body is only four bytes; the last field announces 300 * 2^20 = 314572800 bytes, so the
  // refusal rests on the announced length.
  server->paginas["/VersieEngTarvelo.txt"] = {200, "1.3\n", false, 300ll << 20};
  Controlenieuweversie1Click();
  // Only why: the site answered, so "no connection possible" would be false.
  const std::vector<std::string> m = Meldingen();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], common::GroterDanGrens(Tekst(7800), UpdateAdres + "/VersieEngTarvelo.txt", common::VersieBestandGrens));
  EXPECT_FALSE(Form11);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(IniDirectory) + "VersieCheckTarvelo.txt"));

  Versie("1.3\n");
  server->paginas[QStringLiteral("/") + QLatin1String(UpdateArchief)] = {
      200, MaakZip({{"a.txt", "a"}}), false, static_cast<qint64>(common::TZipGrenzen{}.Geheel) + 1};
  Controlenieuweversie1Click();
  ASSERT_TRUE(Form11);
  haak.meldingen.clear();
  // Answers are used in the order of the boxes: OK for the size message, then No to the question
  // of Tekst(336), where Yes would open the home page.
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Nee};
  Form11->BitBtn2->click();
  ASSERT_TRUE(WachtenOpDownload(Form11));
  const std::vector<std::string> d = Meldingen();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0], common::GroterDanGrens(Tekst(7801), UpdateAdres + "/" + UpdateArchief, common::TZipGrenzen{}.Geheel));
  EXPECT_EQ(d[1], Tekst(336));
  EXPECT_FALSE(QFile::exists(Download(UpdateArchief)));
}

// Each case is tried by hand and then automatically. By hand, an equal or older version opens the
// dialog without its download button, and a file that can't be used gives the failure message and
// no dialog.
TEST_F(VersionCheck, UpToDateAndUnreadableFiles) {
  struct Geval {
    QByteArray inhoud;
    int status;
    bool handDialoog;
    std::vector<std::string> handMeldingen;
  };
  const std::string mislukt = Tekst(303) + UpdateAdres + "/" + Tekst(304);
  const Geval gevallen[] = {{"1.2\n", 200, true, {}},
                            {"1.10\n", 200, true, {}},
                            {"news 1.3\n", 200, false, {mislukt}},
                            {"1.3\n", 404, false, {mislukt}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.inhoud.toStdString());
    server->paginas["/VersieEngTarvelo.txt"] = {g.status, g.inhoud};
    haak.meldingen.clear();
    Controlenieuweversie1Click();
    EXPECT_EQ(bool(Form11), g.handDialoog);
    EXPECT_EQ(Meldingen(), g.handMeldingen);
    if (Form11) {
      EXPECT_EQ(Form11->LabelEffect1->text().toStdString(), Tekst(306));
      EXPECT_TRUE(Form11->BitBtn2->isHidden());
      // Deleted here so that the test for no dialog further on judges the automatic check alone.
      delete Form11.data();
    }
    // The automatic check says nothing and shows nothing.
    haak.meldingen.clear();
    NieuweVersieAanwezig();
    EXPECT_FALSE(Form11);
    EXPECT_TRUE(haak.meldingen.empty());
  }
  // The counterpart of the silent cases: the same automatic check does open the dialog for a newer
  // version, so its silence above is not for want of running.
  Versie("1.3\n");
  NieuweVersieAanwezig();
  EXPECT_TRUE(Form11);
}

// Each condition is broken in turn: first an address with the check off, then the check on with an
// empty address. A newer version is served all the while, so any request that slipped through
// would show in gevraagd.
TEST_F(VersionCheck, NoAddressOrCheckOffMakesNoRequest) {
  Versie("1.3\n");
  AutomatischeVersieControle = false;
  reg.SchrijvenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", UpdateAdres);
  VersieControleBijStart();
  AutomatischeVersieControle = true;
  reg.SchrijvenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", "");
  VersieControleBijStart();
  EXPECT_TRUE(server->gevraagd.isEmpty());
  EXPECT_FALSE(Form11);
  // SetUp had put the server's address in UpdateAdres, yet the manual check finds none: the empty
  // address from the settings has taken its place.
  Controlenieuweversie1Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(6067)});
  EXPECT_TRUE(server->gevraagd.isEmpty());
}

TEST_F(VersionCheck, TheSiteIsProbedOverTcpOncePerRunWithTheCheckOn) {
  ormitra::test::OmgevingOpname omgeving;
  std::vector<QUrl> geprobeerd;
  // Notes the address and then starts the real probe, so the calls can be counted while the result
  // still comes from a true connection.
  omgeving.bereikbaarheid = [&](const QUrl& adres) {
    geprobeerd.push_back(adres);
    return common::StartenBereikbaarheid(adres, 2000);
  };
  // The flag that allows one probe per run. Set here because an earlier test in the same process
  // may have used it up.
  InternetTestStarten = true;
  reg.SchrijvenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", UpdateAdres);
  // With the check off, an activation probes nothing; the first activation
  // with it on probes the site, and no later one does.
  AutomatischeVersieControle = false;
  StartenBereikbaarheidsTest();
  EXPECT_TRUE(geprobeerd.empty());
  AutomatischeVersieControle = true;
  StartenBereikbaarheidsTest();
  StartenBereikbaarheidsTest();
  ASSERT_EQ(geprobeerd.size(), 1u);
  EXPECT_EQ(geprobeerd[0].toString().toStdString(), UpdateAdres);
  // The loopback server accepts the connection: the site is reachable. The
  // probe asks nothing of it over HTTP.
  EXPECT_TRUE(InternetBereikbaar.get());
  EXPECT_TRUE(server->gevraagd.isEmpty());
  // Without an address there is nothing to probe, and the run may still
  // probe once an address is set.
  InternetTestStarten = true;
  geprobeerd.clear();
  reg.SchrijvenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", "");
  StartenBereikbaarheidsTest();
  EXPECT_TRUE(geprobeerd.empty());
  EXPECT_TRUE(InternetTestStarten);
  // The hook holds a reference to geprobeerd, which is destroyed before omgeving because it was
  // declared later; cleared here, it can't outlive that list.
  omgeving.bereikbaarheid = nullptr;
}

TEST_F(VersionCheck, TheAddressIsSetInTheProgram) {
  reg.SchrijvenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", "https://old.example.org");
  QDialog* d = OpenenUpdateAdres(nullptr);
  auto* veld = d->findChild<QLineEdit*>("Edit1");
  ASSERT_TRUE(veld);
  EXPECT_EQ(veld->text(), QStringLiteral("https://old.example.org"));
  EXPECT_EQ(platform::qt::NamelozeBedieningen(d), QStringList{});
  // A mistyped address is refused and nothing is kept; the dialog stays.
  veld->setText(QStringLiteral("old.example.org/tarvelo"));
  d->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(6452)});
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", ""), "https://old.example.org");
  // The blanks around the address are there to be trimmed: both the global and the stored setting
  // must come out without them.
  veld->setText(QStringLiteral(" https://new.example.org/tarvelo "));
  QPointer<QDialog> weg(d);
  d->findChild<QPushButton*>("BitBtn1")->click();
  // The closed dialog is deleted through a posted event. No event loop runs here, so those
  // deletions are carried out by hand; d must not be used after this.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(weg);
  EXPECT_EQ(UpdateAdres, "https://new.example.org/tarvelo");
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", ""),
            "https://new.example.org/tarvelo");
  // Cancel keeps what was there.
  d = OpenenUpdateAdres(nullptr);
  // Emptied first, so that a Cancel which stored the field anyway would show as a lost address.
  d->findChild<QLineEdit*>("Edit1")->clear();
  d->findChild<QPushButton*>("BitBtn2")->click();
  EXPECT_EQ(reg.LezenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", ""),
            "https://new.example.org/tarvelo");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(VersionCheck, DownloadUnpacksPrivatelyRunsNothingAndRemovesTheArchive) {
  Versie("1.3\nA\n");
  server->paginas["/Brenlo.zip"] = {200, MaakZip({{"Brenlo.EXE", "installer"}, {"docs/lees.txt", "hallo"}})};
  Controlenieuweversie1Click();
  ASSERT_TRUE(Form11);
  haak.antwoorden = {platform::Resultaat::Ja};
  Form11->BitBtn2->click();
  // The click has only started the download, and the flag is up while it runs.
  EXPECT_TRUE(UpdateBezig);
  ASSERT_TRUE(WachtenOpDownload(Form11));
  QFile exe(Download("Brenlo/Brenlo.EXE"));
  ASSERT_TRUE(exe.open(QIODevice::ReadOnly));
  EXPECT_EQ(exe.readAll(), "installer");
  EXPECT_TRUE(QFile::exists(Download("Brenlo/docs/lees.txt")));
  EXPECT_FALSE(QFile::exists(Download("Brenlo.zip")));
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(6069) + UitpakMap() + Tekst(6070)});
  ASSERT_EQ(programmas.geopend.size(), 1);
  // The folder with the unpacked files is opened for the user; the installer in it is not started,
  // as the empty gestart shows.
  EXPECT_EQ(programmas.geopend[0], QUrl::fromLocalFile(QString::fromStdString(UitpakMap())));
  EXPECT_TRUE(programmas.gestart.isEmpty());
  EXPECT_TRUE(Form11);  // the program goes on
}

// The refusal is said in the user's language, the entry's name in it.
TEST_F(VersionCheck, ArchiveWithAnEntryOutsideItsFolderIsRefused) {
  const std::pair<int, std::string> talen[] = {
      {20000,
       "The downloaded update could not be unpacked and has been removed. The entry ../x would be written "
       "outside its folder and is refused."},
      {10000,
       "De gedownloade update kon niet worden uitgepakt en is verwijderd. Het item ../x zou buiten zijn map "
       "worden geschreven en wordt geweigerd."}};
  for (const auto& [taal, melding] : talen) {
    // Set back for the second round, whose check and dialog then run in English like the first;
    // only the download's message is in the language under test.
    TaalOffset = 20000;
    Versie("1.3\n");
    // The good entry comes first on purpose: ok.txt must not be left in place when a later entry
    // is refused. From the folder Brenlo, ../x would land as x directly in the download directory,
    // which is where the test looks for it.
    server->paginas["/Brenlo.zip"] = {200, MaakZip({{"ok.txt", "x"}, {"../x", "evil"}})};
    Controlenieuweversie1Click();
    ASSERT_TRUE(Form11);
    haak.meldingen.clear();
    TaalOffset = taal;
    Form11->BitBtn2->click();
    ASSERT_TRUE(WachtenOpDownload(Form11));
    EXPECT_FALSE(QFile::exists(Download("x")));
    EXPECT_FALSE(QFile::exists(Download("Brenlo/ok.txt")));
    EXPECT_FALSE(QFile::exists(Download("Brenlo.zip")));
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].tekst, melding);
    EXPECT_TRUE(programmas.geopend.isEmpty());
  }
}

TEST_F(VersionCheck, EscapeStopsTheDownloadAndOffersTheHomePage) {
  Versie("1.3\n");
  server->paginas["/Brenlo.zip"] = {200, QByteArray(4096, 'z'), true};
  Controlenieuweversie1Click();
  ASSERT_TRUE(Form11);
  TForm11* d = Form11;
  // Called from the server after an answer, while the test waits below. Pressing Escape at that
  // moment puts the key in the middle of the download; other paths are passed over.
  server->naAntwoord = [d](const QString& pad) {
    if (pad != "/Brenlo.zip") return;
    EXPECT_TRUE(d->DownLoadGestart);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &esc);
  };
  // OK for the notice that the download was stopped, then Yes to the question that leads to the
  // home page.
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Ja};
  d->BitBtn2->click();
  ASSERT_TRUE(WachtenOpDownload(d));
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(342), Tekst(336)}));
  EXPECT_TRUE(d->FCanceled);
  EXPECT_FALSE(QFile::exists(Download("Brenlo.zip")));
  EXPECT_FALSE(QDir(Download("Brenlo")).exists());
  ASSERT_EQ(programmas.geopend.size(), 1);  // Yes: the home page
  EXPECT_EQ(programmas.geopend[0], QUrl(QString::fromStdString(UpdateAdres + "/")));
}

TEST_F(VersionCheck, DialogControlsHaveNamesAndRender) {
  Versie("1.3\nFaster\nSmaller\n");
  Controlenieuweversie1Click();
  ASSERT_TRUE(Form11);
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(Form11).isEmpty())
      << platform::qt::NamelozeBedieningen(Form11).join(QStringLiteral(", ")).toStdString();
  // The glyph jumps from side to side.
  const auto richting = Form11->BitBtn2->layoutDirection();
  Form11->Timer1Timer();
  Form11->Timer1Timer();
  // Two ticks must leave the glyph on the other side than at opening. A plain swap at each tick
  // would have brought it back, so the first tick does not count as a move away from the opening
  // layout.
  EXPECT_NE(Form11->BitBtn2->layoutDirection(), richting);
  EXPECT_TRUE(testbeeld::Getekend(Form11));
}

TEST_F(VersionCheck, EachLanguageFetchesItsOwnVersionFileFromTheHomePage) {
  // Only the file of the chosen language is served: the other name, or a
  // name under a language folder, would give the failure message.
  const int taal = TaalKeuzeNr;
  for (const auto& [keuze, pad] : {std::pair{1, "/VersieNedTarvelo.txt"}, std::pair{2, "/VersieEngTarvelo.txt"}}) {
    SCOPED_TRACE(pad);
    TaalKeuzeNr = keuze;
    // Without this the Dutch file of the first round would still be served in the second, and
    // fetching the wrong name would go unnoticed.
    server->paginas.clear();
    server->paginas[pad] = {200, "1.3\nA\n"};
    haak.meldingen.clear();
    Controlenieuweversie1Click();
    EXPECT_TRUE(Meldingen().empty());
    ASSERT_TRUE(Form11);
    EXPECT_FALSE(Form11->BitBtn2->isHidden());
    // The next round must open a dialog of its own, not find this one still there.
    delete Form11.data();
  }
  TaalKeuzeNr = taal;
}

}  // namespace
}  // namespace tarvelo
