#pragma once
// How the programs start outside programs (a word processor on a report) and
// open files with the desktop's program for them. Installed through the hook
// pattern (platform/Haak.h); tests install a recorder, so no program is ever
// started by a test.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace common {

class TProgrammaKoppeling {
 public:
  using Haakinterface = TProgrammaKoppeling;
  virtual ~TProgrammaKoppeling() = default;
  // The full path of a program found on the search path; empty: none.
  virtual QString Zoeken(const QString& Naam);
  // Starts the program on its own (not waited for); false when it did not.
  virtual bool Starten(const QString& Programma, const QStringList& Argumenten);
  // True when the desktop has a program that opens files of this type.
  virtual bool LezerAanwezig(const QString& MimeType);
  // Opens a file with the desktop's program for it; false when none did.
  virtual bool Openen(const QString& Bestand);
  // Opens an address (web page, mail) with the desktop's program for it.
  virtual bool OpenenAdres(const QUrl& Adres);
  static TProgrammaKoppeling& Standaard();
};

}  // namespace common
