#pragma once
// How the programs start outside programs (a word processor on a report) and
// open files with the desktop's program for them. Installed through the hook
// pattern (platform/Haak.h); tests install a recorder, so no program is ever
// started by a test.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace common {

class TProgrammaKoppeling {
 public:
  using Haakinterface = TProgrammaKoppeling;
  virtual ~TProgrammaKoppeling() = default;
  // The full path of a program found on the search path; empty: none.
  virtual QString Zoeken(const QString& Naam);
  // What a started program said when it failed soon after it started (its
  // error output, or how it ended).
  using Mislukking = std::function<void(const QString& Fout)>;
  // Starts the program on its own (not waited for); false when it did not.
  // With Mislukt, the program is watched for its first seconds: when it ends
  // with an error in that time (an office suite that cannot come up ends at
  // once), Mislukt is called later from the event loop.
  virtual bool Starten(const QString& Programma, const QStringList& Argumenten, Mislukking Mislukt = {});
  // The office suite's program (soffice) when its word processor is
  // installed with it; empty otherwise. A suite installed without it starts
  // on "--writer", shows nothing and ends without an error.
  virtual QString ZoekenWriter();
  // True when the desktop has a program that opens files of this type.
  virtual bool LezerAanwezig(const QString& MimeType);
  // Opens a file with the desktop's program for it; false when none did.
  // With Mislukt, the opening is watched as a start with Mislukt is (where
  // the desktop's opener can be run as a program).
  virtual bool Openen(const QString& Bestand, Mislukking Mislukt = {});
  // Opens an address (web page, mail) with the desktop's program for it.
  virtual bool OpenenAdres(const QUrl& Adres);
  static TProgrammaKoppeling& Standaard();
};

// True when the office program at Programma (followed through its links to
// the suite's program folder) has the word processor beside it: its library
// in the program folder or its part of the suite's settings.
bool WriterBijProgramma(const QString& Programma);

}  // namespace common
