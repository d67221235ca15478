// The desktop's services shared by both programs: the reachability probe
// against sockets on the loopback address, reading aloud through a recorder
// (and once through the real engine where one is installed), the
// notification service on a private session bus, and the on-screen
// keyboard's start.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTextToSpeech>

#include "../ormitra/ProgrammaLijst.h"
#include "../ormitra/QtTestApplicatie.h"
#include "common/Bureaublad.h"
#include "platform/Haak.h"
#include "tests/ormitra/Wachten.h"

namespace common {
namespace {

// A port on the loopback address that refuses: listened on, then closed.
quint16 GeslotenPoort() {
  QTcpServer s;
  EXPECT_TRUE(s.listen(QHostAddress::LocalHost));
  const quint16 poort = s.serverPort();
  s.close();
  return poort;
}

TEST(Reachability, ATcpConnectionToTheHostDecides) {
  ormitra::test::ZorgenVoorApplicatie();
  // The kernel completes the handshake of a listening socket by itself, so
  // no event loop is needed for the open case.
  QTcpServer open;
  ASSERT_TRUE(open.listen(QHostAddress::LocalHost));
  EXPECT_TRUE(TcpBereikbaar("127.0.0.1", open.serverPort(), 2000));
  EXPECT_TRUE(TcpBereikbaar("localhost", open.serverPort(), 2000));
  EXPECT_FALSE(TcpBereikbaar("127.0.0.1", GeslotenPoort(), 2000));
  for (int poort : {0, -1, 70000}) EXPECT_FALSE(TcpBereikbaar("127.0.0.1", poort, 2000)) << poort;
  EXPECT_FALSE(TcpBereikbaar("", 80, 2000));
  EXPECT_FALSE(TcpBereikbaar("no-such-host.invalid", 80, 2000));

  // The probe on its own thread gives the same answers through its future.
  const QString wortel = QStringLiteral("http://127.0.0.1:%1/tarvelo/");
  EXPECT_TRUE(StartenBereikbaarheid(QUrl(wortel.arg(open.serverPort()))).get());
  EXPECT_FALSE(StartenBereikbaarheid(QUrl(wortel.arg(GeslotenPoort()))).get());
  EXPECT_FALSE(StartenBereikbaarheid(QUrl(QStringLiteral("no address"))).get());
}

TEST(Reachability, HostAndPortOfAnAddress) {
  struct Geval {
    const char* adres;
    const char* host;
    int poort;
  };
  for (const Geval& g : {Geval{"https://updates.example.org/tarvelo/", "updates.example.org", 443},
                         Geval{"http://updates.example.org", "updates.example.org", 80},
                         Geval{"HTTP://updates.example.org", "updates.example.org", 80},
                         Geval{"https://127.0.0.1:8443/x", "127.0.0.1", 8443}, Geval{"no address", "", 443}}) {
    const THostPoort h = HostPoortVan(QUrl(QString::fromLatin1(g.adres)));
    EXPECT_EQ(h.Host, g.host) << g.adres;
    if (!h.Host.empty()) {
      EXPECT_EQ(h.Poort, g.poort) << g.adres;
    }
  }
}

// Speech as the tests see it: what was said, and whether the engine is
// "there".
struct SpraakOpname : TSpraakKoppeling {
  bool aanwezig = true;
  QStringList gezegd;
  int gestopt = 0;
  std::function<void()> mislukt;
  bool Spreken(const QString& tekst, std::function<void()> m) override {
    if (!aanwezig) return false;
    gezegd << tekst;
    mislukt = std::move(m);
    return true;
  }
  void Stoppen() override { ++gestopt; }
};

TEST(Speech, TheUserIsToldOnceWhenNothingCanSpeak) {
  SpraakOpname spraak;
  platform::HaakBlok blok(spraak);
  VergetenSpraakMelding();
  int gemeld = 0;
  const auto melden = [&] { ++gemeld; };
  EXPECT_TRUE(Voorlezen(QStringLiteral("Quay wall north"), melden));
  EXPECT_EQ(spraak.gezegd, QStringList{QStringLiteral("Quay wall north")});
  StoppenVoorlezen();
  EXPECT_EQ(spraak.gestopt, 1);
  EXPECT_EQ(gemeld, 0);
  // An engine that fails once started (no audio device) tells it once, as
  // does an engine that is not there at all, however often it is tried.
  spraak.mislukt();
  EXPECT_EQ(gemeld, 1);
  spraak.aanwezig = false;
  EXPECT_FALSE(Voorlezen(QStringLiteral("again"), melden));
  EXPECT_FALSE(Voorlezen(QStringLiteral("and again"), melden));
  EXPECT_EQ(gemeld, 1);
  VergetenSpraakMelding();
  EXPECT_FALSE(Voorlezen(QStringLiteral("a new run"), melden));
  EXPECT_EQ(gemeld, 2);
  VergetenSpraakMelding();
}

TEST(Speech, TheRealEngineStartsOrSaysWhyNot) {
  ormitra::test::ZorgenVoorApplicatie();
  if (QTextToSpeech::availableEngines().isEmpty()) GTEST_SKIP() << "no speech engine installed";
  VergetenSpraakMelding();
  int gemeld = 0;
  // Either the engine takes the text, or (no audio device) it says so
  // through the message, never both silent and failed.
  const bool gestart = Voorlezen(QStringLiteral("Test"), [&] { ++gemeld; });
  EXPECT_EQ(gestart, gemeld == 0);
  StoppenVoorlezen();
  VergetenSpraakMelding();
}

// The notification service of the desktop, as a fake on a private bus.
class NotificatieDienst : public QDBusVirtualObject {
 public:
  QStringList ontvangen;
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
    if (m.member() != QLatin1String("Notify")) return false;
    const QVariantList a = m.arguments();
    ontvangen << a.value(0).toString() + QLatin1Char('|') + a.value(3).toString() + QLatin1Char('|') +
                     a.value(4).toString();
    bus.send(m.createReply(QVariant::fromValue(1u)));
    return true;
  }
  QString introspect(const QString&) const override { return {}; }
};

TEST(Notification, SentToTheServiceOrNothingWithoutOne) {
  ormitra::test::ZorgenVoorApplicatie();
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty()) GTEST_SKIP() << "no dbus-daemon";
  QProcess bus;
  bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  ASSERT_TRUE(bus.waitForStarted(ormitra::test::ProgrammaGrens)) << "dbus-daemon could not be started";
  ASSERT_TRUE(bus.waitForReadyRead(ormitra::test::ProgrammaGrens)) << "dbus-daemon did not print its address";
  const QString adres = QString::fromUtf8(bus.readLine()).trimmed();
  QDBusConnection programma = QDBusConnection::connectToBus(adres, QStringLiteral("programma"));
  ASSERT_TRUE(programma.isConnected());
  // No service on the bus: nothing is sent, and nothing waits.
  EXPECT_FALSE(TonenNotificatie(programma, QStringLiteral("Ormitra"), QStringLiteral("Done"), QString()));

  QDBusConnection bureaublad = QDBusConnection::connectToBus(adres, QStringLiteral("bureaublad"));
  NotificatieDienst dienst;
  ASSERT_TRUE(bureaublad.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &dienst));
  ASSERT_TRUE(bureaublad.registerService(QStringLiteral("org.freedesktop.Notifications")));
  EXPECT_TRUE(TonenNotificatie(programma, QStringLiteral("Ormitra"), QStringLiteral("Calculation ready"),
                               QStringLiteral("Quay wall: 4 phases")));
  // The service gets it from the event loop; the call itself never waited.
  ASSERT_TRUE(ormitra::test::LusTot([&] { return !dienst.ontvangen.isEmpty(); }, "the notification"));
  EXPECT_EQ(dienst.ontvangen, QStringList{QStringLiteral("Ormitra|Calculation ready|Quay wall: 4 phases")});

  bureaublad.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
  QDBusConnection::disconnectFromBus(QStringLiteral("bureaublad"));
  QDBusConnection::disconnectFromBus(QStringLiteral("programma"));
  bus.terminate();
  EXPECT_TRUE(ormitra::test::ProgrammaKlaar(bus));
}

TEST(OnScreenKeyboard, TheFirstInstalledKeyboardStarts) {
  struct Geval {
    QStringList gevonden;
    QStringList gestart;  // empty: none started, the caller reports it
  };
  for (const Geval& g :
       {Geval{{"onboard", "florence"}, {"/usr/bin/onboard"}}, Geval{{"florence"}, {"/usr/bin/florence"}},
        Geval{{}, {}}}) {
    ormitra::test::ProgrammaLijst programmas;
    programmas.gevonden = g.gevonden;
    platform::HaakBlok blok(programmas);
    EXPECT_EQ(StartenSchermtoetsenbord(), !g.gestart.isEmpty()) << g.gevonden.join(',').toStdString();
    if (g.gestart.isEmpty())
      EXPECT_TRUE(programmas.gestart.empty());
    else
      EXPECT_EQ(programmas.gestart, std::vector<QStringList>{g.gestart});
  }
}

}  // namespace
}  // namespace common
