// The help pages of both programs: every help context a window of either
// program asks for has its page in both languages, every link of every page
// leads to a page or picture that is there, every page is reachable from its
// program's index, and the help service finds the pages from the build
// folder and beside an installed program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <map>
#include <set>

#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/Navigatiepaneel.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "ormitra/shell/VelstoStarten.h"
#include "ormitra/vensters/Hulp.h"
#include "platform/Haak.h"
#include "platform/qt/HulpPaginas.h"
#include "ShellTestHulp.h"
#include "tests/ormitra/LusServer.h"
#include "tests/ormitra/QtTestApplicatie.h"

namespace ormitra::test {
namespace {

const QString Bron = QStringLiteral(ORMITRA_BRONMAP);
const QString Hulpmap = Bron + QStringLiteral("/resources/help");
const QStringList Talen = {QStringLiteral("en"), QStringLiteral("nl")};

QString Lezen(const QString& pad) {
  QFile f(pad);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The context numbers the sources below Map ask for: a window's
// HelpContext (also where a choice sets one of two), and the numbers passed
// straight to the help functions of either program.
std::set<int> GescandeContexten(const QString& Map) {
  static const QRegularExpression toekenning(QStringLiteral(R"(HelpContext\s*=\s*([^;{}]*);)"));
  static const QRegularExpression aanroep(QStringLiteral(R"(\b(?:TonenHelp|HulpTonen|Hulp)\((\d+)\))"));
  static const QRegularExpression getal(QStringLiteral(R"(\b(\d+)\b)"));
  std::set<int> contexten;
  QDirIterator it(Bron + QLatin1Char('/') + Map, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString tekst = Lezen(it.next());
    for (auto m = toekenning.globalMatch(tekst); m.hasNext();)
      for (auto g = getal.globalMatch(m.next().captured(1)); g.hasNext();) contexten.insert(g.next().captured(1).toInt());
    for (auto m = aanroep.globalMatch(tekst); m.hasNext();) contexten.insert(m.next().captured(1).toInt());
  }
  return contexten;
}

// Ormitra's contexts: the scan of its sources and the navigation tree's
// own table (its rows carry the context of the "Help only" mode).
std::set<int> OrmitraContexten() {
  std::set<int> c = GescandeContexten(QStringLiteral("ormitra"));
  for (const auto* knopen : {&InvoerKnopen(), &UitvoerKnopen()})
    for (const TNavigatieKnoop& k : *knopen)
      if (k.HelpContext) c.insert(k.HelpContext);
  return c;
}

TEST(HelpPages, EveryContextOfBothProgramsHasAPageInBothLanguages) {
  ZorgenVoorApplicatie();  // the service looks beside the program first
  const std::set<int> ormitra = OrmitraContexten();
  const std::set<int> tarvelo = GescandeContexten(QStringLiteral("tarvelo/gui"));
  // A scan that finds nothing would pass: the wall, soil and help index
  // contexts, the output tree's echo context and Tarvelo's loads window
  // must be among what it found.
  for (int c : {0, 160, 3000, 7000, 8200}) EXPECT_TRUE(ormitra.count(c)) << c;
  for (int c : {1030, 1060, 1065, 1080}) EXPECT_TRUE(tarvelo.count(c)) << c;

  const int taal = TaalNummer;
  for (const QString& t : Talen) {
    SCOPED_TRACE(t.toStdString());
    // Ormitra's pages through its own help service, as a program run from
    // the build folder finds them.
    TaalNummer = t == QStringLiteral("nl") ? 1 : 2;
    for (int c : ormitra) EXPECT_FALSE(HelpPagina(c).empty()) << "Ormitra context " << c;
    for (int c : tarvelo)
      EXPECT_FALSE(platform::qt::HulpPagina(platform::qt::HulpMap(), t, QStringLiteral("tarvelo"),
                                            QStringLiteral("%1.html").arg(c))
                       .isEmpty())
          << "Tarvelo context " << c;
  }
  TaalNummer = taal;
}

// Every page file of the help folder, by its path relative to that folder.
QStringList Paginas() {
  QStringList paginas;
  QDirIterator it(Hulpmap, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) paginas << QDir(Hulpmap).relativeFilePath(it.next());
  paginas.sort();
  return paginas;
}

// The local targets a page links to or shows (href and src), as paths
// relative to the help folder; outside addresses and in-page anchors are
// not followed.
QStringList Doelen(const QString& Pagina) {
  static const QRegularExpression verwijzing(QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
  QStringList doelen;
  const QString map = QFileInfo(Hulpmap + QLatin1Char('/') + Pagina).path();
  for (auto m = verwijzing.globalMatch(Lezen(Hulpmap + QLatin1Char('/') + Pagina)); m.hasNext();) {
    QString doel = m.next().captured(1);
    if (doel.contains(QStringLiteral("://")) || doel.startsWith(QStringLiteral("mailto:"))) continue;
    doel = doel.section(QLatin1Char('#'), 0, 0);
    if (doel.isEmpty()) continue;
    doelen << QDir(Hulpmap).relativeFilePath(QDir::cleanPath(map + QLatin1Char('/') + doel));
  }
  return doelen;
}

TEST(HelpPages, EveryLinkLeadsToAFileAndEveryPageIsReachableFromAnIndex) {
  const QStringList paginas = Paginas();
  ASSERT_FALSE(paginas.isEmpty()) << Hulpmap.toStdString();
  for (const QString& p : paginas)
    for (const QString& d : Doelen(p))
      EXPECT_TRUE(QFileInfo(Hulpmap + QLatin1Char('/') + d).isFile())
          << p.toStdString() << " links to " << d.toStdString() << ", which is not there";

  // From the two index pages of each language, following links.
  std::set<QString> bereikt;
  QStringList rij;
  for (const QString& t : Talen) rij << t + QStringLiteral("/index.html") << t + QStringLiteral("/tarvelo/index.html");
  while (!rij.isEmpty()) {
    const QString p = rij.takeFirst();
    if (!p.endsWith(QStringLiteral(".html")) || !bereikt.insert(p).second) continue;
    rij << Doelen(p);
  }
  for (const QString& p : paginas) EXPECT_TRUE(bereikt.count(p)) << p.toStdString() << " is reached from no index";
}

TEST(HelpPages, EachPageHasItsCounterpartInTheOtherLanguageAndATitle) {
  static const QRegularExpression titel(QStringLiteral(R"(<title>\s*\S[^<]*</title>)"));
  for (const QString& p : Paginas()) {
    SCOPED_TRACE(p.toStdString());
    const QString rest = p.section(QLatin1Char('/'), 1);
    for (const QString& t : Talen) EXPECT_TRUE(QFileInfo::exists(Hulpmap + '/' + t + '/' + rest));
    EXPECT_TRUE(titel.match(Lezen(Hulpmap + '/' + p)).hasMatch());
  }
}

TEST(HelpService, FindsThePagesBesideAnInstalledProgramElseInTheSources) {
  QTemporaryDir map;
  const QString bin = map.path() + QStringLiteral("/bin");
  QDir().mkpath(bin);
  // No pages installed: the sources' folder (a program in the build folder).
  EXPECT_EQ(QFileInfo(platform::qt::HulpMap(bin)).canonicalFilePath(), QFileInfo(Hulpmap).canonicalFilePath());
  const QString geinstalleerd = map.path() + QStringLiteral("/share/ormitra/help");
  QDir().mkpath(geinstalleerd + QStringLiteral("/en"));
  QFile index(geinstalleerd + QStringLiteral("/en/index.html"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.close();
  EXPECT_EQ(platform::qt::HulpMap(bin), geinstalleerd);
}

// Run by the install check (ctest hulp_installatie, tests/support/Installeren.cmake) from
// the bin folder of a fresh installation.
TEST(HelpService, InstalledProgramFindsItsPages) {
  if (!qEnvironmentVariableIsSet("ORMITRA_INSTALLATIECONTROLE")) GTEST_SKIP() << "only in the install check";
  ZorgenVoorApplicatie();
  const QString verwacht = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/ormitra/help");
  EXPECT_EQ(platform::qt::HulpMap(), verwacht);
  for (const char* pagina : {"en/index.html", "en/3000.html", "en/stijl.css", "en/wall-signs.svg", "nl/7000.html",
                             "nl/tarvelo/index.html", "en/tarvelo/1060.html", "nl/tarvelo/t-axes.svg"})
    EXPECT_TRUE(QFileInfo(verwacht + '/' + pagina).isFile()) << pagina;
}

TEST(HelpService, TheRecorderTakesThePageInPlaceOfTheBrowserInTheChosenLanguage) {
  ZorgenVoorApplicatie();
  QTemporaryDir map;
  const QString opname = map.path() + QStringLiteral("/geopend.txt");
  qputenv("ORMITRA_HULP_OPNAME", opname.toUtf8());
  platform::InstallerenHaak<common::TOmgeving>(nullptr);  // the desktop's opener
  const int taal = TaalNummer;
  TaalNummer = 1;
  EXPECT_TRUE(TonenHelp(3000));
  TaalNummer = 2;
  EXPECT_TRUE(TonenHelp(0));
  TaalNummer = taal;
  qunsetenv("ORMITRA_HULP_OPNAME");
  const QStringList regels = Lezen(opname).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(regels.size(), 2);
  EXPECT_TRUE(regels[0].endsWith(QStringLiteral("/nl/3000.html"))) << regels[0].toStdString();
  EXPECT_TRUE(regels[1].endsWith(QStringLiteral("/en/index.html"))) << regels[1].toStdString();
}

// The program's opener: the browser the user chose for web pages, the
// built-in one following the pages' links as a reader clicks them.
class HelpBrowser : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    blok_ = std::make_unique<platform::HaakBlok>(programmas);
  }
  void TearDown() override {
    blok_.reset();
    if (BrenikWebBrowser) delete BrenikWebBrowser.data();
    WindowTest::TearDown();
  }
  ProgrammaOpname programmas;

 private:
  std::unique_ptr<platform::HaakBlok> blok_;
};

TEST_F(HelpBrowser, PagesOpenInTheChosenBrowserAndTheirLinksLead) {
  const std::string pagina = HelpPagina(3000);
  ASSERT_FALSE(pagina.empty());
  InterneBrowser = true;
  EXPECT_TRUE(HelpPaginaOpenen(pagina));
  ASSERT_TRUE(BrenikWebBrowser);
  auto* browser = BrenikWebBrowser->findChild<QTextBrowser*>("WebBrowser1");
  EXPECT_TRUE(browser->toPlainText().contains("Wall properties"));
  // A relative link, as the page's own link to the soil window's page.
  browser->setSource(QUrl(QStringLiteral("7000.html")));
  EXPECT_TRUE(browser->toPlainText().contains("Soil properties"));
  EXPECT_TRUE(programmas.geopend.isEmpty());

  InterneBrowser = false;
  EXPECT_TRUE(HelpPaginaOpenen(pagina));
  ASSERT_EQ(programmas.geopend.size(), 1);
  EXPECT_EQ(programmas.geopend[0], QUrl::fromLocalFile(QString::fromStdString(pagina)));
}

// Once the main window stands, its help buttons reach the program's opener
// through the environment, with no opener set by hand.
TEST_F(HelpBrowser, TheProgramsEnvironmentOpensTheHelpPages) {
  Starten();
  omgeving.hulpPaginaOpenen = nullptr;
  InterneBrowser = false;
  TaalNummer = 2;
  EXPECT_TRUE(TonenHelp(3000));
  ASSERT_EQ(programmas.geopend.size(), 1);
  EXPECT_EQ(programmas.geopend[0], QUrl::fromLocalFile(QString::fromStdString(HelpPagina(3000))));
  InterneBrowser = true;
  EXPECT_TRUE(TonenHelp(7000));
  ASSERT_TRUE(BrenikWebBrowser);
  EXPECT_TRUE(BrenikWebBrowser->findChild<QTextBrowser*>("WebBrowser1")->toPlainText().contains("Soil properties"));
  EXPECT_EQ(programmas.geopend.size(), 1);
}

// A page that exists, with "External browser" chosen and no browser on the
// desktop: the user hears that no browser was found (not that there is no
// page) and is offered the built-in browser, for a window's Help and for
// the index alike. An opener that starts and then fails offers it too.
TEST_F(HelpBrowser, WithoutABrowserTheBuiltInOneIsOfferedForAPageThatExists) {
  Starten();
  omgeving.hulpPaginaOpenen = nullptr;
  InterneBrowser = false;
  programmas.lezer = false;
  for (int taal : {2, 1}) {
    TaalNummer = taal;
    TaalKeuze();
    for (int context : {3000, 0}) {
      SCOPED_TRACE(std::to_string(taal) + " " + std::to_string(context));
      const std::string pagina = HelpPagina(context);
      ASSERT_FALSE(pagina.empty());
      const std::string vraag = taal == 2 ? "No web browser was found to show the help page " + pagina +
                                                ". Show it in the program's built-in browser?"
                                          : "Er is geen webbrowser gevonden om de hulppagina " + pagina +
                                                " te tonen. Wilt u haar in de ingebouwde browser van het programma "
                                                "bekijken?";
      haak.meldingen.clear();
      haak.antwoorden = {platform::Resultaat::Nee};
      EXPECT_FALSE(TonenHelp(context));
      ASSERT_EQ(haak.meldingen.size(), 1u);
      EXPECT_EQ(haak.meldingen[0].tekst, vraag);
      EXPECT_FALSE(BrenikWebBrowser);
      haak.meldingen.clear();
      haak.antwoorden = {platform::Resultaat::Ja};
      EXPECT_TRUE(TonenHelp(context));
      ASSERT_EQ(haak.meldingen.size(), 1u);
      ASSERT_TRUE(BrenikWebBrowser);
      const QUrl getoond = BrenikWebBrowser->findChild<QTextBrowser*>("WebBrowser1")->source();
      EXPECT_EQ(getoond.toLocalFile().toStdString(), pagina);
      delete BrenikWebBrowser.data();
    }
  }
  EXPECT_TRUE(programmas.geopend.isEmpty()) << "nothing was handed to a browser that is not there";

  // The desktop claims a browser, but its opener fails after starting.
  TaalNummer = 2;
  TaalKeuze();
  programmas.lezer = true;
  programmas.bewaakt.clear();
  haak.meldingen.clear();
  EXPECT_TRUE(TonenHelp(7000));
  EXPECT_TRUE(haak.meldingen.empty());
  ASSERT_EQ(programmas.bewaakt.size(), 1u);
  ASSERT_TRUE(programmas.bewaakt[0]) << "the opening is watched";
  haak.antwoorden = {platform::Resultaat::Ja};
  programmas.bewaakt[0](QStringLiteral("xdg-open: no method available for opening"));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find("No web browser was found"), std::string::npos);
  ASSERT_TRUE(BrenikWebBrowser);
  EXPECT_TRUE(BrenikWebBrowser->findChild<QTextBrowser*>("WebBrowser1")->toPlainText().contains("Soil properties"));

  // A page that is not there is still told as such.
  haak.meldingen.clear();
  EXPECT_FALSE(TonenHelp(99999));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, ResourceLocalizer::GetString(5160) + "99999");
}

}  // namespace
}  // namespace ormitra::test
