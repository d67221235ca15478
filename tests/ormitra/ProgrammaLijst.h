#pragma once
// Started programs and opened files, recorded; nothing is started. The
// programs named in gevonden are found (the office suite with its word
// processor unless zonderWriter); a reader is there when lezer says so, and
// opening a file succeeds as a reader would open it.

#include <QString>
#include <QStringList>
#include <vector>

#include "common/Programmas.h"

namespace ormitra::test {

struct ProgrammaLijst : common::TProgrammaKoppeling {
  using Haakinterface = common::TProgrammaKoppeling;
  QStringList gevonden;
  bool lezer = false;
  bool zonderWriter = false;
  std::vector<QStringList> gestart;
  // What each start or opening was given to call when the program fails soon after
  // it started (empty where nothing watches it); a test calls it as the
  // program would.
  std::vector<Mislukking> bewaakt;
  QStringList geopend;
  QString Zoeken(const QString& naam) override { return gevonden.contains(naam) ? "/usr/bin/" + naam : QString(); }
  QString ZoekenWriter() override {
    if (zonderWriter) return {};
    const QString soffice = Zoeken(QStringLiteral("soffice"));
    return soffice.isEmpty() ? Zoeken(QStringLiteral("libreoffice")) : soffice;
  }
  bool Starten(const QString& p, const QStringList& a, Mislukking m = {}) override {
    gestart.push_back(QStringList{p} + a);
    bewaakt.push_back(std::move(m));
    return true;
  }
  bool LezerAanwezig(const QString&) override { return lezer; }
  bool Openen(const QString& b, Mislukking m = {}) override {
    geopend << b;
    bewaakt.push_back(std::move(m));
    return lezer;
  }
};

}  // namespace ormitra::test
