#pragma once
// What the version-check tests of both programs share: a small HTTP server
// on the loopback address inside the test process, and zip archives made
// byte by byte (stored entries, optionally a link entry), and a desktop that
// only notes the addresses opened and the programs started.

#include <zlib.h>

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Programmas.h"

namespace ormitra::test {

// A small HTTP server on 127.0.0.1: each path answers with a status and a
// body; every request is counted. A body may be cut short (Afgekapt): the
// header promises more than is sent and the connection stays open. A page
// may announce another length than its body (Aangekondigd), or announce none
// and stream Stroom bytes as fast as the client takes them, in pieces; the
// server counts what it has sent of streams.
class LusServer : public QObject {
 public:
  struct Pagina {
    int status = 200;
    QByteArray inhoud;
    bool afgekapt = false;
    qint64 aangekondigd = -1;
    qint64 stroom = 0;
  };
  std::map<QString, Pagina> paginas;
  QStringList gevraagd;
  qint64 gestroomd = 0;
  // Runs after each answer has been sent (the user acting meanwhile).
  std::function<void(const QString&)> naAntwoord;

  LusServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
          *buffer += s->readAll();
          if (!buffer->contains("\r\n\r\n")) return;
          const QString pad = QString::fromLatin1(buffer->split(' ').value(1));
          buffer->clear();
          gevraagd << pad;
          const auto p = paginas.count(pad) ? paginas[pad] : Pagina{404, "<html>not found</html>"};
          if (p.stroom > 0) {
            Stromen(s, p.stroom);
            return;
          }
          const qsizetype lengte =
              p.aangekondigd >= 0 ? p.aangekondigd : p.afgekapt ? p.inhoud.size() * 100
                                                                : p.inhoud.size();
          s->write("HTTP/1.1 " + QByteArray::number(p.status) + " X\r\nContent-Length: " +
                   QByteArray::number(lengte) + "\r\nConnection: close\r\n\r\n" + p.inhoud);
          if (!p.afgekapt) s->disconnectFromHost();
          s->flush();
          if (naAntwoord) naAntwoord(pad);
        });
      }
    });
  }
  QString Adres() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

 private:
  // No length announced: the body ends when the connection closes. The next
  // piece goes once the last has left, so the server never runs ahead of a
  // client that stopped reading.
  void Stromen(QTcpSocket* s, qint64 totaal) {
    s->write("HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");
    auto rest = std::make_shared<qint64>(totaal);
    const auto volgende = [this, s, rest] {
      if (s->bytesToWrite() > 0) return;
      if (*rest <= 0 || s->state() != QAbstractSocket::ConnectedState) {
        s->disconnectFromHost();
        return;
      }
      const qint64 n = std::min<qint64>(*rest, 64 * 1024);
      *rest -= n;
      gestroomd += n;
      s->write(QByteArray(n, 's'));
    };
    connect(s, &QTcpSocket::bytesWritten, this, volgende);
    volgende();
  }

  QTcpServer server_;
};

// A zip archive of stored entries; a link entry carries the unix link mode.
struct ZipItem {
  std::string naam;
  std::string inhoud;
  bool link = false;
};
inline QByteArray MaakZip(const std::vector<ZipItem>& items) {
  QByteArray uit, map;
  auto l16 = [](QByteArray& b, uint16_t v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
  auto l32 = [&](QByteArray& b, uint32_t v) { l16(b, v & 0xffff); l16(b, v >> 16); };
  for (const ZipItem& it : items) {
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(it.inhoud.data()), it.inhoud.size());
    const uint32_t plaats = uit.size();
    // What the local header and the directory entry both hold: the version
    // needed, no flags, stored, no time or date, the checksum, both sizes,
    // the name's length and no extra field.
    auto gedeeld = [&](QByteArray& b) {
      l16(b, 20);
      for (int i = 0; i < 4; ++i) l16(b, 0);
      l32(b, crc);
      l32(b, it.inhoud.size());
      l32(b, it.inhoud.size());
      l16(b, it.naam.size());
      l16(b, 0);
    };
    l32(uit, 0x04034b50);
    gedeeld(uit);
    uit.append(it.naam.data(), it.naam.size()).append(it.inhoud.data(), it.inhoud.size());
    l32(map, 0x02014b50);
    l16(map, 3 << 8 | 20);
    gedeeld(map);
    l16(map, 0);
    l16(map, 0);
    l16(map, 0);
    l32(map, (it.link ? 0120777u : 0100644u) << 16);
    l32(map, plaats);
    map.append(it.naam.data(), it.naam.size());
  }
  const uint32_t begin = uit.size();
  uit += map;
  l32(uit, 0x06054b50);
  l16(uit, 0);
  l16(uit, 0);
  l16(uit, items.size());
  l16(uit, items.size());
  l32(uit, map.size());
  l32(uit, begin);
  l16(uit, 0);
  return uit;
}

struct ProgrammaOpname : common::TProgrammaKoppeling {
  using Haakinterface = common::TProgrammaKoppeling;
  QList<QUrl> geopend;
  QStringList gestart;
  bool openenLukt = true;
  bool vinden = true;
  // Whether the desktop has a program for web pages; what each watched
  // opening was given to call when its program fails after starting.
  bool lezer = true;
  std::vector<Mislukking> bewaakt;
  bool LezerAanwezig(const QString&) override { return lezer; }
  QString Zoeken(const QString& naam) override { return vinden ? "/usr/bin/" + naam : QString(); }
  QString ZoekenWriter() override { return vinden ? QStringLiteral("/usr/bin/soffice") : QString(); }
  bool Starten(const QString& p, const QStringList&, Mislukking = {}) override {
    gestart << p;
    return true;
  }
  bool Openen(const QString& f, Mislukking m = {}) override {
    bewaakt.push_back(std::move(m));
    return OpenenAdres(QUrl::fromLocalFile(f));
  }
  bool OpenenAdres(const QUrl& u) override {
    geopend << u;
    return openenLukt;
  }
};

}  // namespace ormitra::test
