// The version check, the new-version dialog and its download against a
// server on the loopback address that the test runs in this process, the
// archive checks, the information windows, the external-programs choice,
// the built-in browser and the launch commands.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "tests/ormitra/Schermbeeld.h"
#include "../LusServer.h"
#include "ShellTestHulp.h"
#include "common/Download.h"
#include "common/Internet.h"
#include "common/Programmas.h"
#include "ormitra/model/Registerinstellingen.h"
#include "platform/Haak.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Systeemvensters.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "ormitra/shell/VelstoNieuweVersie.h"
#include "ormitra/shell/VelstoStarten.h"
#include "ormitra/shell/Versiecontrole.h"
#include "common/ZipArchief.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {
namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

class UpdateCheck : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Made once the application exists: its socket needs the event loop.
    server = std::make_unique<LusServer>();
    downloads = Pad("downloads").toStdString();
    omgeving.downloadMap = [this] { return downloads; };
    DownloadMap = downloads + "/";
    UpdateAdres = server->Adres().toStdString();
    // The address as the settings hold it, for the tests that start the
    // main window.
    reg.SchrijvenTekst(KelvadraSubsleutel("AutomaticVersionCheck"), "UpdateAddress", UpdateAdres);
    AutomatischeVersieControle = true;
    programmas_ = std::make_unique<platform::HaakBlok>(programmas);
    server->paginas["/"] = {200, "<html>home</html>"};
  }
  void TearDown() override {
    if (Form94) delete Form94.data();
    for (QPointer<QWidget>* w : {&VelstoAbout1, &Form68, &VelstoWijzigen, &Form96, &BrenikWebBrowser,
                                 &SysteemInformatieVenster, &KlembordVenster})
      if (*w) delete w->data();
    WindowTest::TearDown();
  }
  void Versie(const QByteArray& inhoud, int status = 200) {
    server->paginas["/VelstoVersie.txt"] = {status, inhoud};
    server->paginas["//VelstoVersie.txt"] = {status, inhoud};
  }
  // Runs the event loop until the dialog's download has ended.
  ::testing::AssertionResult WachtenOpDownload(TForm94* d) {
    return ormitra::test::WachtenOpHaak(d->DownloadKlaar, "the end of the download");
  }
  std::vector<std::string> Teksten() const { return Meldingen(); }

  std::unique_ptr<LusServer> server;
  std::string downloads;
  // The desktop: addresses opened and programs started are only noted.
  ProgrammaOpname programmas;
  QList<QUrl>& geopend = programmas.geopend;
  QStringList& gestart = programmas.gestart;
  std::unique_ptr<platform::HaakBlok> programmas_;
};

TEST(VersionFile, FirstTokenAndNewsLines) {
  const auto a = LezenVersieBestand("1.50 |\nFirst entry|\nSecond entry|\n");
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->Versie, 1.50);
  EXPECT_EQ(a->Regels, (std::vector<std::string>{"", " |", "First entry|", "Second entry|"}));
  for (const char* geen : {"", "<html><body>1.44</body></html>", "1.44<br>", "version 1.44"})
    EXPECT_FALSE(LezenVersieBestand(geen)) << geen;
  EXPECT_DOUBLE_EQ(LezenVersieBestand("  1.5\r\n")->Versie, 1.5);
}

TEST(VersionFile, NewsSplitsAtBars) {
  // Two entries on the first line, one with a leading blank on the second;
  // text after the last bar is dropped.
  EXPECT_EQ(NieuwsRegels({"", "one|two|rest", " three|"}), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(NieuwsRegels({"", " a", "b"}), (std::vector<std::string>{" a", "b"}));
}

TEST(VersionFile, ReachableStatusCodes) {
  for (auto [status, bereikbaar] : {std::pair{200, true}, {401, true}, {404, false}, {500, false}, {0, false}})
    EXPECT_EQ(StatusBereikbaar(status), bereikbaar) << status;
}

TEST_F(UpdateCheck, StartUpOffersOnlyANewerVersion) {
  struct Geval {
    QByteArray inhoud;
    bool dialoog;
  };
  for (const Geval& g : {Geval{"1.44 Better anchors|\n", true}, Geval{"1.43\n", false},
                         Geval{"<!DOCTYPE html><html>moved</html>", false}}) {
    SCOPED_TRACE(g.inhoud.toStdString());
    Versie(g.inhoud);
    haak.meldingen.clear();
    VersieControleBijStart();
    EXPECT_EQ(bool(Form94), g.dialoog);
    EXPECT_TRUE(haak.meldingen.empty());  // a web page is silent at start-up
    if (Form94) {
      EXPECT_TRUE(NieuweVersieBeschikbaar);
      EXPECT_TRUE(Form94->LabelEffect1->text().endsWith(" 1.44."));
      EXPECT_EQ(Form94->RichEdit1->toPlainText(), QStringLiteral("Better anchors"));
      delete Form94.data();
    }
  }
  EXPECT_TRUE(server->gevraagd.contains("/VelstoVersie.txt"));
}

TEST_F(UpdateCheck, NoRequestWithTheOptionOffOrWithoutAddress) {
  Versie("1.44\n");
  AutomatischeVersieControle = false;
  VersieControleBijStart();
  AutomatischeVersieControle = true;
  UpdateAdres.clear();
  VersieControleBijStart();
  QApplication::processEvents();
  EXPECT_TRUE(server->gevraagd.isEmpty());
  EXPECT_FALSE(Form94);
  // The menu command says that no address is set (not that the Internet
  // is missing) and where to set one.
  Checkfornewerversion1Click();
  EXPECT_EQ(Teksten(), std::vector<std::string>{T(6450)});
  EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Informatie);
}

TEST_F(UpdateCheck, TheBusyNoteStandsWhileTheAutomaticCheckWaits) {
  const auto noot = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("ZoekenUpdate") && w->isVisible()) return w;
    return static_cast<QWidget*>(nullptr);
  };
  QString tijdens;
  omgeving.internetOphalen = [&](const QUrl& adres) {
    if (QWidget* w = noot(); w && adres.path() != "/") tijdens = w->windowTitle();
    return TInternetAntwoord{true, 200, QByteArray("1.43\n")};
  };
  NieuweVersieAanwezig(false);
  EXPECT_EQ(tijdens.toStdString(), T(1691));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(noot());
  // The menu command blocks with the busy cursor only, as before.
  tijdens.clear();
  Checkfornewerversion1Click();
  EXPECT_TRUE(tijdens.isEmpty());
}

TEST_F(UpdateCheck, TheAddressIsSetInTheExternalProgramsWindow) {
  struct Geval {
    const char* getypt;
    bool geldig;
  };
  for (const Geval& g : {Geval{"", true}, Geval{"  https://updates.example.org/ormitra  ", true},
                         Geval{"http://127.0.0.1:8080", true}, Geval{"updates.example.org", false},
                         Geval{"ftp://updates.example.org", false}, Geval{"https://", false},
                         Geval{"https://exa mple.org", false}})
    EXPECT_EQ(GeldigUpdateAdres(g.getypt), g.geldig) << g.getypt;

  Starten();
  Opdracht("StartWord1")->trigger();
  ASSERT_TRUE(Form96);
  auto* veld = Form96->findChild<QLineEdit*>("Edit1");
  ASSERT_TRUE(veld);
  EXPECT_EQ(veld->text().toStdString(), UpdateAdres);
  // A mistyped address is refused; the window stays with the field to mend.
  haak.meldingen.clear();
  veld->setText(QStringLiteral("updates.example.org"));
  Form96->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(Teksten(), std::vector<std::string>{T(6452)});
  EXPECT_TRUE(Form96);
  EXPECT_EQ(UpdateAdres, server->Adres().toStdString());
  veld->setText(QStringLiteral(" https://updates.example.org/ormitra "));
  Form96->findChild<QPushButton*>("BitBtn1")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form96);
  EXPECT_EQ(UpdateAdres, "https://updates.example.org/ormitra");
  // Kept in the settings: a new start reads it back; emptied, no check.
  UpdateAdres.clear();
  venster.reset();
  Starten();
  EXPECT_EQ(UpdateAdres, "https://updates.example.org/ormitra");
  Opdracht("StartWord1")->trigger();
  Form96->findChild<QLineEdit*>("Edit1")->clear();
  Form96->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(UpdateAdres, "");
  EXPECT_EQ(reg.LezenTekst(KelvadraSubsleutel("AutomaticVersionCheck"), "UpdateAddress", "x"), "");
}

TEST_F(UpdateCheck, UnreachableHomePageGivesOneMessage) {
  Versie("1.44\n");
  for (int status : {404, 500}) {
    server->paginas["/"] = {status, "no"};
    haak.meldingen.clear();
    VersieControleBijStart();
    ASSERT_EQ(haak.meldingen.size(), 1u) << status;
    EXPECT_EQ(haak.meldingen[0].tekst, T(2330) + ". " + T(2360) + UpdateAdres + "/" + T(2361));
    EXPECT_FALSE(Form94);
  }
  server->paginas["/"] = {401, "login"};
  VersieControleBijStart();
  EXPECT_TRUE(Form94);
}

TEST_F(UpdateCheck, MenuCommandReportsAndAlwaysOpensTheDialog) {
  Versie("<html>maintenance</html>");
  Checkfornewerversion1Click();
  EXPECT_EQ(Teksten(), std::vector<std::string>{T(195) + UpdateAdres + "/" + T(196) + UpdateAdres + "/"});
  // The menu's own address ("//" before the name) reaches the same file.
  EXPECT_EQ(server->gevraagd, QStringList{"/VelstoVersie.txt"});
  Versie("1.43\n");
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  EXPECT_FALSE(NieuweVersieBeschikbaar);
  EXPECT_EQ(Form94->LabelEffect1->text().toStdString(), T(1651));
  EXPECT_TRUE(Form94->BitBtn2->isHidden());
  EXPECT_TRUE(Form94->Panel2->isHidden());
}

TEST_F(UpdateCheck, ToggleStoresAndChecksOnlyWhenSwitchedOn) {
  Starten();
  haak.meldingen.clear();
  Versie("1.44\n");
  const int voor = server->gevraagd.size();
  Automatischeversiecontrole1Click();  // on -> off
  EXPECT_FALSE(AutomatischeVersieControle);
  EXPECT_EQ(server->gevraagd.size(), voor);
  EXPECT_EQ(reg.LezenLogisch(KelvadraSubsleutel("AutomaticVersionCheck"), "VersionCheck", true), false);
  Automatischeversiecontrole1Click();  // off -> on: checks with the dialog
  EXPECT_TRUE(Form94);
  EXPECT_EQ(Teksten(), (std::vector<std::string>{T(205), T(204)}));
}

TEST_F(UpdateCheck, ASlowSiteAsksOncePerRunWhetherToSwitchOff) {
  Starten();
  haak.meldingen.clear();
  // The network answers at once; only the time it reports differs.
  qint64 duur = 0;
  omgeving.internetOphalen = [&](const QUrl& adres) {
    TInternetAntwoord a{true, 200, adres.path() == "/" ? QByteArray("<html>home</html>") : QByteArray("1.43\n")};
    a.Duur = adres.path() == "/" ? duur : 0;
    return a;
  };
  const std::string vraag = T(2590) + UpdateAdres + "/" + T(2591);
  duur = TraagContactGrens;  // not more than the bound: no question
  VersieControleBijStart();
  EXPECT_TRUE(Teksten().empty());
  duur = TraagContactGrens + 1;
  haak.antwoorden = {platform::Resultaat::Nee};
  VersieControleBijStart();
  EXPECT_EQ(Teksten(), std::vector<std::string>{vraag});
  EXPECT_TRUE(AutomatischeVersieControle);
  VersieControleBijStart();  // asked once per run
  EXPECT_EQ(Teksten().size(), 1u);
  // In a new run, Yes switches the check off, stores and reports it.
  TraagContactGemeld = false;
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::Ja};
  VersieControleBijStart();
  EXPECT_EQ(Teksten(), (std::vector<std::string>{vraag, T(205)}));
  EXPECT_FALSE(AutomatischeVersieControle);
  EXPECT_FALSE(Opdracht("Automatischeversiecontrole1")->isChecked());
  EXPECT_EQ(reg.LezenLogisch(KelvadraSubsleutel("AutomaticVersionCheck"), "VersionCheck", true), false);
}

TEST_F(UpdateCheck, TheNoticeBlinksForTenSeconds) {
  Starten();
  TonenNieuweVersiePaneel(true);
  auto* paneel = venster->Panel6->findChild<QLabel*>("Panel12");
  ASSERT_TRUE(paneel);
  auto* timer = paneel->findChild<QTimer*>("Timer6");
  ASSERT_TRUE(timer);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 500);
  EXPECT_TRUE(paneel->styleSheet().contains("yellow"));
  EXPECT_FALSE(paneel->isHidden());
  EXPECT_EQ(paneel->text().toStdString(), T(2481));
  venster->Panel6->resize(1400, venster->Panel6->sizeHint().height());
  EXPECT_TRUE(testbeeld::Getekend(venster->Panel6));
  // Twenty blinks of 500 ms make 10000 ms: fuchsia, yellow, ...; the next
  // one passes the ten seconds and stops on yellow.
  for (int i = 1; i <= 20; ++i) {
    Timer6Timer();
    EXPECT_TRUE(paneel->styleSheet().contains(i % 2 ? "fuchsia" : "yellow")) << i;
    EXPECT_TRUE(timer->isActive()) << i;
  }
  Timer6Timer();
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(paneel->styleSheet().contains("yellow"));
  // Shown again: ten seconds more; hidden: still.
  TonenNieuweVersiePaneel(true);
  EXPECT_TRUE(timer->isActive());
  Timer6Timer();
  EXPECT_TRUE(paneel->styleSheet().contains("fuchsia"));
  TonenNieuweVersiePaneel(false);
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(paneel->isHidden());
  EXPECT_TRUE(paneel->styleSheet().contains("yellow"));
}

TEST_F(UpdateCheck, DownloadUnpacksIntoItsOwnFolderAndRunsNothing) {
  Versie("1.44 news|\n");
  server->paginas["/Brenlo64.zip"] = {200, MaakZip({{"Brenlo64.exe", "installer"}, {"docs/readme.txt", "hello"}})};
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  haak.antwoorden = {platform::Resultaat::Ja};
  Form94->BitBtn2->click();
  ASSERT_TRUE(WachtenOpDownload(Form94));
  const QString map = QString::fromStdString(downloads) + "/Brenlo64/";
  QFile exe(map + "Brenlo64.exe"), leesmij(map + "docs/readme.txt");
  ASSERT_TRUE(exe.open(QIODevice::ReadOnly));
  EXPECT_EQ(exe.readAll(), "installer");
  ASSERT_TRUE(leesmij.open(QIODevice::ReadOnly));
  EXPECT_EQ(leesmij.readAll(), "hello");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(downloads) + "/Brenlo64.zip"));
  EXPECT_EQ(Teksten(), std::vector<std::string>{T(5900) + map.chopped(1).toStdString() + T(5901)});
  // Yes opens the folder; nothing is started and the program goes on.
  ASSERT_EQ(geopend.size(), 1);
  EXPECT_EQ(geopend[0], QUrl::fromLocalFile(map.chopped(1)));
  EXPECT_TRUE(gestart.isEmpty());
  EXPECT_FALSE(DownloadNieuweVersieGestart);
  EXPECT_TRUE(Form94);
}

TEST_F(UpdateCheck, HostileArchiveIsNotUnpacked) {
  Versie("1.44\n");
  server->paginas["/Brenlo64.zip"] = {200, MaakZip({{"ok.txt", "x"}, {"../escape.txt", "evil"}})};
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  Form94->BitBtn2->click();
  ASSERT_TRUE(WachtenOpDownload(Form94));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(downloads) + "/escape.txt"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(downloads) + "/Brenlo64/ok.txt"));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst.rfind(T(5902), 0), 0u);
}

TEST_F(UpdateCheck, EscapeStopsTheTransferAndRemovesThePart) {
  Versie("1.44\n");
  server->paginas["/Brenlo64.zip"] = {200, QByteArray(4096, 'z'), true};
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  TForm94* d = Form94;
  // Esc while the archive is on its way.
  server->naAntwoord = [d](const QString& pad) {
    if (pad != "/Brenlo64.zip") return;
    EXPECT_TRUE(d->DownLoadGestart);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &esc);
  };
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Nee};
  d->BitBtn2->click();
  ASSERT_TRUE(WachtenOpDownload(d));
  EXPECT_EQ(Teksten(), (std::vector<std::string>{T(2364), T(2358)}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(downloads) + "/Brenlo64.zip"));
  EXPECT_TRUE(geopend.isEmpty());
  EXPECT_TRUE(Form94);
}

// A server that answers with far more than a version file or an update
// ever is: the announced length is refused before the body comes, a body
// without a length while it comes, and what the program keeps stays small.
TEST_F(UpdateCheck, AnswersLargerThanTheirBoundAreStoppedWithASentence) {
  const QString agent = QStringLiteral("test");
  server->paginas["/groot"] = {200, "1.44\n", false, 300ll << 20};
  server->paginas["/stroom"] = {200, {}, false, -1, 64ll << 20};
  server->paginas["/klein"] = {200, QByteArray(1000, 'k')};
  const common::TInternetAntwoord groot = common::InternetOphalen(QUrl(server->Adres() + "/groot"), agent);
  EXPECT_TRUE(groot.Geopend);
  EXPECT_TRUE(groot.TeGroot);
  EXPECT_TRUE(groot.Inhoud.isEmpty());
  const common::TInternetAntwoord stroom = common::InternetOphalen(QUrl(server->Adres() + "/stroom"), agent);
  EXPECT_TRUE(stroom.TeGroot);
  EXPECT_TRUE(stroom.Inhoud.isEmpty());
  // Stopped near the bound, not at the end of the 64 MiB (what the sockets
  // hold in between is a few MiB at most).
  EXPECT_LT(server->gestroomd, 16ll << 20);
  const common::TInternetAntwoord klein = common::InternetOphalen(QUrl(server->Adres() + "/klein"), agent);
  EXPECT_FALSE(klein.TeGroot);
  EXPECT_EQ(klein.Inhoud, QByteArray(1000, 'k'));

  // The version check says why it read nothing, and only that: the site
  // was reached, so "no connection possible" would be false.
  server->paginas["/VelstoVersie.txt"] = server->paginas["//VelstoVersie.txt"] = server->paginas["/groot"];
  Checkfornewerversion1Click();
  const std::vector<std::string> t = Teksten();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], common::GroterDanGrens(T(7800), WebsiteAdres("//VelstoVersie.txt"), common::VersieBestandGrens));
  EXPECT_NE(t[0].find("16384"), std::string::npos) << t[0];
  EXPECT_FALSE(Form94);
}

TEST_F(UpdateCheck, AnUpdateLargerThanItMayUnpackToIsNotWritten) {
  // A stream with no announced length stops at the bound while it comes:
  // the file never holds more than the bound.
  server->paginas["/stroom.zip"] = {200, {}, false, -1, 64ll << 20};
  const QString deel = Pad("deel.zip");
  common::TDownload download(nullptr);
  BegrensdeLus lus;
  bool gelukt = true;
  qint64 grootste = 0;
  download.Voortgang = [&](qint64, qint64) { grootste = std::max(grootste, QFileInfo(deel).size()); };
  download.Klaar = [&](bool g) {
    gelukt = g;
    lus.Klaar();
  };
  ASSERT_TRUE(download.Starten(QUrl(server->Adres() + "/stroom.zip"), deel, "test", 1 << 20));
  ASSERT_TRUE(lus.Wachten("the end of the stream"));
  EXPECT_FALSE(gelukt);
  EXPECT_TRUE(download.TeGroot());
  EXPECT_LE(QFileInfo(deel).size(), 1 << 20);
  EXPECT_LE(grootste, 1 << 20);
  EXPECT_LT(server->gestroomd, 16ll << 20);

  // The dialog refuses an announced length beyond what an update may unpack
  // to before a byte is written, says why and keeps nothing.
  Versie("1.44\n");
  server->paginas["/Brenlo64.zip"] = {200, MaakZip({{"a.txt", "a"}}), false,
                                      static_cast<qint64>(common::TZipGrenzen{}.Geheel) + 1};
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  haak.meldingen.clear();
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Nee};
  Form94->BitBtn2->click();
  ASSERT_TRUE(WachtenOpDownload(Form94));
  EXPECT_EQ(Teksten(), (std::vector<std::string>{common::GroterDanGrens(T(7801), WebsiteAdres("/") + "Brenlo64.zip",
                                                                        common::TZipGrenzen{}.Geheel),
                                                 T(2358)}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(downloads) + "/Brenlo64.zip"));
  EXPECT_FALSE(QDir(QString::fromStdString(downloads) + "/Brenlo64").exists());
}

TEST_F(UpdateCheck, UnwritableFolderStopsBeforeTheDownload) {
  Versie("1.44\n");
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  // A file where the folder should be: the folder test fails.
  ASSERT_TRUE(QDir(QString::fromStdString(downloads)).removeRecursively());
  QFile blok(QString::fromStdString(downloads));
  ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
  blok.close();
  Form94->BitBtn2->click();
  QApplication::processEvents();
  EXPECT_FALSE(server->gevraagd.contains("/Brenlo64.zip"));
  EXPECT_FALSE(Form94->DownLoadGestart);
  EXPECT_EQ(Teksten().size(), 1u);
}

TEST(ZipArchive, EntryNamesOutsideTheFolderAreRefused) {
  for (auto [naam, veilig] : {std::pair{"a.txt", true}, {"sub/b.txt", true}, {"x..y.txt", true}, {"../a.txt", false}, {"sub/../../a", false}, {"/etc/passwd", false}, {"\\windows\\a", false}, {"C:/a.txt", false}, {"sub\\..\\..\\a", false}, {"..", false}, {"", false}})
    EXPECT_EQ(common::ZipNaamVeilig(naam), veilig) << naam;
}

TEST(ZipArchive, LinksAndAbsoluteNamesRefuseTheWholeArchive) {
  QTemporaryDir map;
  const std::vector<std::vector<ZipItem>> gevallen = {
      {{"goed.txt", "1"}, {"link", "/etc/passwd", true}},
      {{"goed.txt", "1"}, {"/tmp/abs.txt", "2"}},
      {{"goed.txt", "1"}, {"a/../../b.txt", "3"}},
  };
  for (const auto& items : gevallen) {
    QFile f(map.filePath("a.zip"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(MaakZip(items));
    f.close();
    const auto r = common::UitpakkenZip(f.fileName().toStdString(), map.filePath("uit").toStdString());
    EXPECT_FALSE(r.Gelukt);
    EXPECT_TRUE(r.Bestanden.empty());
    EXPECT_FALSE(QFile::exists(map.filePath("uit/goed.txt")));
  }
  // A damaged body is found by its checksum.
  QByteArray zip = MaakZip({{"c.txt", "content"}});
  zip[30 + 5] = 'X';
  QFile f(map.filePath("b.zip"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(zip);
  f.close();
  EXPECT_FALSE(common::UitpakkenZip(f.fileName().toStdString(), map.filePath("uit2").toStdString()).Gelukt);
}

TEST_F(UpdateCheck, CapabilitiesListTheLimits) {
  const auto r = CapaciteitRegels();
  ASSERT_EQ(r.size(), 5u + 16u + 3u);
  EXPECT_EQ(r[0], T(327));
  const int grenzen[] = {25, 25, 10, 10, 10, 10, 10, 25, 10, 20, 30, 80, 50, 20, 1000, 200};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(r[5 + i].substr(0, T(330 + i).size()), T(330 + i));
    EXPECT_EQ(r[5 + i].substr(r[5 + i].rfind("|  ")), "|  " + std::to_string(grenzen[i]));
    EXPECT_EQ(r[5 + i].find('|'), r[5].find('|'));  // one column
  }
  EXPECT_EQ(r[22].rfind(T(346), 0), 0u);
}

TEST_F(UpdateCheck, ScreenSizeChangeErasesWindowPlacesOnce) {
  const std::string plaats = KelvadraSubsleutel("Form116");
  reg.SchrijvenGeheel(plaats, "Left", 5);
  reg.SchrijvenGeheel(plaats, "Top", 6);
  reg.SchrijvenGeheel(plaats, "Kolom", 7);
  EXPECT_FALSE(ControlerenSchermformaat(1920, 1080));  // nothing stored yet
  EXPECT_TRUE(reg.WaardeBestaat(plaats, "Left"));
  EXPECT_FALSE(ControlerenSchermformaat(1920, 1080));
  EXPECT_TRUE(ControlerenSchermformaat(1280, 800));
  EXPECT_FALSE(reg.WaardeBestaat(plaats, "Left"));
  EXPECT_FALSE(reg.WaardeBestaat(plaats, "Top"));
  EXPECT_EQ(reg.LezenGeheel(plaats, "Kolom", 0), 7);
  EXPECT_EQ(reg.LezenTekst(KelvadraSubsleutel("Schermformaat"), "Schermformaat", ""), "(1280*800)");
  reg.SchrijvenGeheel(plaats, "Left", 5);
  EXPECT_FALSE(ControlerenSchermformaat(1280, 800));
  EXPECT_TRUE(reg.WaardeBestaat(plaats, "Left"));
}

TEST_F(UpdateCheck, AboutWindowOwnsTheCapabilities) {
  QWidget* over = OpenenAbout();
  EXPECT_TRUE(over->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  over->findChild<QPushButton*>("BitBtn2")->click();
  ASSERT_TRUE(Form68);
  // The about window steps back so the list it opened is not half hidden
  // behind it; it stays open.
  EXPECT_FALSE(over->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(over->isVisible());
  EXPECT_TRUE(Form68->isVisible());
  // Asked for again, the same window comes forward; no second one opens.
  EXPECT_EQ(OpenenAbout(), over);
  EXPECT_EQ(over->findChild<QPushButton*>("Label3D2")->text().toStdString(), T(300) + ProgrammaVersie);
  delete over;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form68);
}

TEST_F(UpdateCheck, AboutWindowClosesOnEscape) {
  // The key reaches the window from the button that has the focus, as a
  // user pressing Escape on the start window sends it; Escape with a
  // modifier is no closing key.
  QPointer<QWidget> over = OpenenAbout();
  over->show();
  QPushButton* sluit = over->findChild<QPushButton*>("OKButton");
  QKeyEvent metShift(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
  QApplication::sendEvent(sluit, &metShift);
  EXPECT_TRUE(over->isVisible());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(sluit, &escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(over);
  EXPECT_FALSE(VelstoAbout1);
}

TEST_F(UpdateCheck, ChangesFollowTheLanguage) {
  TaalNummer = 1;
  EXPECT_EQ(WijzigingRegels().front(), "Versie 1.0");
  TaalNummer = 2;
  const auto en = WijzigingRegels();
  EXPECT_EQ(en.front(), "Version 1.0");
  EXPECT_EQ(en[2], "1. Beta version");
}

TEST_F(UpdateCheck, ExternalProgramsChoiceSurvivesARestart) {
  Starten();
  Opdracht("StartWord1")->trigger();
  ASSERT_TRUE(Form96);
  Form96->findChild<QRadioButton*>("RadioGroup2_1")->setChecked(true);
  Form96->findChild<QRadioButton*>("RadioGroup1_2")->setChecked(true);
  Form96->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
  EXPECT_FALSE(SpreadsheetBovenop);  // at once, without OK
  Form96->findChild<QPushButton*>("BitBtn1")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form96);
  const std::string editor = KelvadraSubsleutel("ExterneEditor");
  EXPECT_EQ(reg.LezenGeheel(editor + "/ExterneSpreadSheet", "ExterneSpreadSheet", -1), 1);
  EXPECT_EQ(reg.LezenGeheel(editor, "ExterneEditor", -1), 2);
  CodeExterneSpreadSheet = 0;
  ExterneEditorKeuze = 0;
  venster.reset();
  Starten();
  EXPECT_EQ(CodeExterneSpreadSheet, 1);
  EXPECT_EQ(ExterneEditorKeuze, 2);
}

TEST_F(UpdateCheck, LaunchFailuresSayWhy) {
  // The first calculator found on the search path is started.
  Windowscalculator1Click();
  EXPECT_EQ(gestart, QStringList{"/usr/bin/gnome-calculator"});
  EXPECT_TRUE(haak.meldingen.empty());
  gestart.clear();
  programmas.vinden = false;
  Windowscalculator1Click();
  programmas.openenLukt = false;
  VerbindingmetInterner1Click();
  Homepage1Click();
  EXPECT_EQ(Teksten(), (std::vector<std::string>{T(206), T(182), T(2360) + UpdateAdres + "/" + T(2361)}));
  ASSERT_EQ(geopend.size(), 2);
  EXPECT_EQ(geopend[0].scheme(), "mailto");
  EXPECT_TRUE(geopend[0].query().contains(QString::fromStdString(T(181) + ProgrammaVersie + ")")));
  EXPECT_TRUE(gestart.isEmpty());
  // The end-of-session question: Cancel refuses.
  haak.antwoorden = {platform::Resultaat::Annuleren, platform::Resultaat::OK};
  EXPECT_FALSE(EindeSessieToegestaan());
  EXPECT_TRUE(EindeSessieToegestaan());
}

TEST_F(UpdateCheck, SystemInformationClipboardAndKeyboardOfOurOwn) {
  Starten();
  // System information: every line has a value; the Qt version is this one.
  Opdracht("Systeeminfo1")->trigger();
  ASSERT_TRUE(SysteemInformatieVenster);
  auto* tabel = SysteemInformatieVenster->findChild<QTableWidget*>("StringGrid1");
  ASSERT_TRUE(tabel);
  const auto regels = SysteemInformatie();
  ASSERT_EQ(tabel->rowCount(), static_cast<int>(regels.size()));
  for (int r = 0; r < tabel->rowCount(); ++r) {
    EXPECT_FALSE(tabel->item(r, 1)->text().isEmpty()) << tabel->item(r, 0)->text().toStdString();
    if (tabel->item(r, 0)->text().toStdString() == T(6460)) {
      EXPECT_TRUE(tabel->item(r, 1)->text().startsWith(QString::fromLatin1(qVersion())));
    }
  }
  EXPECT_TRUE(Teksten().empty());

  // The clipboard viewer follows the clipboard: text, a picture, nothing.
  QGuiApplication::clipboard()->setText(QStringLiteral("Anchor force 312.5 kN"));
  Opdracht("Klembord1")->trigger();
  ASSERT_TRUE(KlembordVenster);
  auto* formaten = KlembordVenster->findChild<QListWidget*>("ListBox1");
  auto* tekst = KlembordVenster->findChild<QPlainTextEdit*>("Memo1");
  auto* plaatje = KlembordVenster->findChild<QLabel*>("Image1");
  ASSERT_TRUE(formaten && tekst && plaatje);
  EXPECT_FALSE(formaten->findItems(QStringLiteral("text/plain"), Qt::MatchExactly).isEmpty());
  EXPECT_EQ(tekst->toPlainText(), QStringLiteral("Anchor force 312.5 kN"));
  QImage beeld(12, 7, QImage::Format_RGB32);
  beeld.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(beeld);
  QApplication::processEvents();
  EXPECT_FALSE(formaten->findItems(QStringLiteral("application/x-qt-image"), Qt::MatchExactly).isEmpty());
  EXPECT_EQ(plaatje->pixmap().size(), QSize(12, 7));
  QGuiApplication::clipboard()->clear();
  QApplication::processEvents();
  EXPECT_EQ(tekst->toPlainText().toStdString(), T(6466));
  EXPECT_TRUE(Teksten().empty());
  for (QWidget* w : {SysteemInformatieVenster.data(), KlembordVenster.data()}) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w), QStringList{}) << w->objectName().toStdString();
    QWidget* kader = w->parentWidget() ? w->parentWidget() : w;
    kader->show();
    EXPECT_TRUE(testbeeld::Getekend(kader));
  }

  // The status line's keyboard button starts the desktop's keyboard, or says
  // that there is none.
  auto* knop = venster->statusBar()->findChild<QToolButton*>("SpeedButton2", Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(knop);
  EXPECT_EQ(knop->accessibleName().toStdString(), T(2340));
  knop->click();
  EXPECT_EQ(gestart, QStringList{"/usr/bin/onboard"});
  EXPECT_TRUE(Teksten().empty());
  gestart.clear();
  programmas.vinden = false;
  knop->click();
  EXPECT_EQ(Teksten(), std::vector<std::string>{"Function not available"});
  EXPECT_TRUE(gestart.isEmpty());
}

TEST_F(UpdateCheck, NotificationsComeFromTheMainWindowOnly) {
  using Notificaties = std::vector<std::pair<std::string, std::string>>;
  TonenWindowsNotificatie("Ormitra", "no window yet", true);
  EXPECT_TRUE(notificaties.empty());
  Starten();
  TonenWindowsNotificatie("Ormitra", "body left out", false);
  TonenWindowsNotificatie("Ormitra", "with its body", true);
  EXPECT_EQ(notificaties, (Notificaties{{"Ormitra", ""}, {"Ormitra", "with its body"}}));
}

TEST_F(UpdateCheck, BrowserGoesBackAndForward) {
  QFile a(Pad("a.html")), b(Pad("b.html"));
  ASSERT_TRUE(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
  a.write("<html><body><p>Page A</p><a href=\"b.html\">to b</a></body></html>");
  b.write("<html><body><p>Page B</p></body></html>");
  a.close();
  b.close();
  QWidget* w = OpenenWebBrowser(Pad("a.html"));
  auto* browser = w->findChild<QTextBrowser*>("WebBrowser1");
  EXPECT_TRUE(browser->toPlainText().contains("Page A"));
  // Its caption and hints read the same in every language.
  const int taalEerst = TaalKeuzeIndex;
  for (const int taal : {0, 1}) {
    TaalKeuzeIndex = taal;
    QWidget* v = OpenenWebBrowser(Pad("a.html"));
    EXPECT_EQ(v->windowTitle(), "Built in WebBrowser");
    EXPECT_EQ(v->findChild<QToolButton*>("SpeedButton1")->toolTip(), "Backwards");
    EXPECT_EQ(v->findChild<QToolButton*>("SpeedButton2")->toolTip(), "Forwards");
    EXPECT_EQ(v->findChild<QToolButton*>("SpeedButton3")->toolTip(), "Refresh");
    w = v;
  }
  TaalKeuzeIndex = taalEerst;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  browser = w->findChild<QTextBrowser*>("WebBrowser1");
  browser->setSource(QUrl::fromLocalFile(Pad("b.html")));
  EXPECT_TRUE(browser->toPlainText().contains("Page B"));
  w->findChild<QToolButton*>("SpeedButton1")->click();
  EXPECT_TRUE(browser->toPlainText().contains("Page A"));
  w->findChild<QToolButton*>("SpeedButton2")->click();
  EXPECT_TRUE(browser->toPlainText().contains("Page B"));
  w->findChild<QToolButton*>("SpeedButton3")->click();
  EXPECT_TRUE(browser->toPlainText().contains("Page B"));
}

TEST_F(UpdateCheck, HomePageInTheChosenBrowser) {
  Starten();
  server->paginas["/"] = {200, "<html><body><p>Welcome to the home page</p></body></html>"};
  venster->findChild<QToolBar*>("Panel4")->findChild<QRadioButton*>("RadioButton1")->setChecked(true);
  EXPECT_TRUE(InterneBrowser);
  Opdracht("Homepage1")->trigger();
  ASSERT_TRUE(BrenikWebBrowser);
  EXPECT_TRUE(BrenikWebBrowser->findChild<QTextBrowser*>("WebBrowser1")->toPlainText().contains("Welcome"));
  EXPECT_TRUE(geopend.isEmpty());
  // The desktop's browser: the built-in one closes.
  venster->findChild<QToolBar*>("Panel4")->findChild<QRadioButton*>("RadioButton2")->setChecked(true);
  Opdracht("Homepage1")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(BrenikWebBrowser);
  ASSERT_EQ(geopend.size(), 1);
  EXPECT_EQ(geopend[0].toString().toStdString(), UpdateAdres + "/");
  // No web site set: the built-in browser does not open empty, and both
  // choices say, as the version check does, where the address is set (not
  // that a page with no name cannot be reached).
  UpdateAdres.clear();
  for (const char* keuze : {"RadioButton1", "RadioButton2"}) {
    venster->findChild<QToolBar*>("Panel4")->findChild<QRadioButton*>(keuze)->setChecked(true);
    haak.meldingen.clear();
    Opdracht("Homepage1")->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(BrenikWebBrowser) << keuze;
    EXPECT_EQ(Teksten(), std::vector<std::string>{T(6450)}) << keuze;
    EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Informatie) << keuze;
    haak.meldingen.clear();
    Opdracht("Checkfornewerversion1")->trigger();
    EXPECT_EQ(Teksten(), std::vector<std::string>{T(6450)}) << keuze;
  }
  EXPECT_EQ(geopend.size(), 1);
  EXPECT_NE(T(6450).find("Options, External programs"), std::string::npos);
}

// The browser choice was lost at a restart, and the tool bar's
// internal/external stayed on external whatever the side panel said.
TEST_F(UpdateCheck, TheBrowserChoiceIsOneSettingKeptForTheNextStart) {
  Starten();
  QWidget* zij = venster->findChild<QToolBar*>("Panel4");
  QWidget* balk = venster->Panel6->findChild<QWidget*>("Panel4");
  ASSERT_TRUE(zij && balk);
  const auto gekozen = [](QWidget* paneel) {
    return paneel->findChild<QRadioButton*>("RadioButton1", Qt::FindDirectChildrenOnly)->isChecked() ? "internal"
                                                                                                     : "external";
  };
  EXPECT_STREQ(gekozen(zij), "external");
  EXPECT_STREQ(gekozen(balk), "external");
  zij->findChild<QRadioButton*>("RadioButton1")->click();
  EXPECT_TRUE(InterneBrowser);
  EXPECT_STREQ(gekozen(balk), "internal");
  // The tool bar's choice moves the side panel's as well.
  balk->findChild<QRadioButton*>("RadioButton2", Qt::FindDirectChildrenOnly)->click();
  EXPECT_FALSE(InterneBrowser);
  EXPECT_STREQ(gekozen(zij), "external");
  balk->findChild<QRadioButton*>("RadioButton1", Qt::FindDirectChildrenOnly)->click();
  EXPECT_TRUE(InterneBrowser);
  EXPECT_STREQ(gekozen(zij), "internal");

  // A restart reads it back.
  venster.reset();
  InterneBrowser = false;
  Starten();
  EXPECT_TRUE(InterneBrowser);
  EXPECT_STREQ(gekozen(venster->findChild<QToolBar*>("Panel4")), "internal");
  EXPECT_STREQ(gekozen(venster->Panel6->findChild<QWidget*>("Panel4")), "internal");
  InterneBrowser = false;
}

TEST_F(UpdateCheck, WindowsAreNamedAndRendered) {
  Starten();
  Versie("1.44 Better anchors|Faster phases|\n");
  Checkfornewerversion1Click();
  ASSERT_TRUE(Form94);
  QFile a(Pad("a.html"));
  ASSERT_TRUE(a.open(QIODevice::WriteOnly));
  a.write("<html><body><h1>Ormitra</h1><p>Home page</p></body></html>");
  a.close();
  const std::pair<QWidget*, const char*> vensters[] = {
      {Form94, "nieuwe-versie"},
      {OpenenAbout(), "over"},
      {OpenenCapaciteiten(), "capaciteiten"},
      {OpenenWijzigingen(), "wijzigingen"},
      {OpenenExterneProgrammas(), "externe-programmas"},
      {OpenenWebBrowser(Pad("a.html")), "webbrowser"},
  };
  for (const auto& [w, naam] : vensters) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w), QStringList{}) << naam;
    QWidget* beeld = w->parentWidget() ? w->parentWidget() : w;
    beeld->show();
    EXPECT_TRUE(testbeeld::Getekend(beeld));
  }
  // Every command of these windows is enabled in the menu.
  for (const char* n : {"Info1", "Windowscalculator1", "Systeeminfo1", "VerbindingmetInterner1", "Homepage1",
                        "Checkfornewerversion1", "Automatischeversiecontrole1", "Veranderingen1", "StartWord1"})
    EXPECT_TRUE(Opdracht(n)->isEnabled()) << n;
}

}  // namespace
}  // namespace ormitra::test
