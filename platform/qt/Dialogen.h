#pragma once
// The dialogs the windows of both programs open, and their printing, as a
// hook in the pattern of platform/Haak.h: a test installs one implementation
// that answers in the user's place, and nothing waits on a real dialog.
// Most methods' default gives no answer, and the window then does what it
// does for the user: shows the platform's dialog, puts the data on the
// clipboard. A program installs its own for the look of its message boxes
// and the printer its plots go to.


#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "platform/Haak.h"

class QMimeData;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace platform::qt {

// The texts of the titles and buttons of a message box in the user's
// language; English unless the program gives its own.
struct MeldingTeksten {
  std::string Ja = "Yes", Nee = "No", OK = "OK", Annuleren = "Cancel";
  std::string Afbreken = "Abort", Opnieuw = "Retry", Negeren = "Ignore", Alles = "All", NeeAlles = "No to All",
              JaAlles = "Yes to All", Help = "Help", Sluiten = "Close";
  std::string Waarschuwing = "Warning", Fout = "Error", Bevestiging = "Confirmation", Informatie = "Information";
};

// Where a program's string table holds each of those texts, field by field.
struct MeldingTekstNummers {
  int Ja, Nee, OK, Annuleren, Afbreken, Opnieuw, Negeren, Alles, NeeAlles, JaAlles, Help, Sluiten;
  int Waarschuwing, Fout, Bevestiging, Informatie;
};
// The texts of those numbers, each looked up with Tekst.
MeldingTeksten MeldingTekstenUitTabel(const MeldingTekstNummers& Nummers, std::string (*Tekst)(int));

// The printer chosen in the print dialog, for one or more jobs.
class TAfdrukker {
 public:
  virtual ~TAfdrukker() = default;
  // The device of the next job, in the orientation given and titled
  // Titel; null when no job can start.
  virtual QPagedPaintDevice* Taak(bool Liggend, const QString& Titel) = 0;
};

// A file the user chose; nullopt: the dialog was cancelled.
using Bestandskeuze = std::optional<QString>;

class TDialogen {
 public:
  using Haakinterface = TDialogen;
  static TDialogen& Standaard() {
    static TDialogen standaard;
    return standaard;
  }
  virtual ~TDialogen() = default;

  // The print dialog over Printer: true to print, false cancelled.
  virtual std::optional<bool> PrintDialoog(QPrinter& /*Printer*/) { return std::nullopt; }
  // A file to open, asked with a title, a name filter and the folder to
  // start in.
  virtual std::optional<Bestandskeuze> BestandKiezen(const QString& /*Titel*/, const QString& /*Filter*/,
                                                     const QString& /*Map*/) {
    return std::nullopt;
  }
  // The data a copy command puts on the clipboard. True: taken (the
  // implementation owns Inhoud and the clipboard is left alone).
  virtual bool Klembord(QMimeData* /*Inhoud*/) { return false; }
  // A modal dialog or message box just before it waits for the user; an
  // answer from here (a queued click) closes it.
  virtual void DialoogGeopend(QWidget& /*Dialoog*/) {}
  // The print dialog of a plot over a printer of its own: the printer
  // chosen, or null when cancelled or when nothing can print.
  virtual std::unique_ptr<TAfdrukker> AfdrukDialoog(QWidget* /*Ouder*/) { return nullptr; }
  // The titles and button captions of the message boxes.
  virtual MeldingTeksten TekstenMeldingen() { return {}; }
  // The scale factor of the fonts of dialogs.
  virtual double SchaalFactor() { return 1.0; }
};

// True when something answers the dialogs (a test): a window then arranges
// for DialoogGeopend to reach it once it is shown.
inline bool DialogenBeantwoord() { return HaakGeinstalleerd<TDialogen>(); }

}  // namespace platform::qt
