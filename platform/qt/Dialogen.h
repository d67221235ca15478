#pragma once
// The dialogs the windows of both programs open, and their printing, as a
// hook in the pattern of platform/Haak.h: a test installs one implementation
// that answers in the user's place, and nothing waits on a real dialog.
// Every method's default gives no answer, and the window then does what it
// does for the user: shows the platform's dialog, puts the data on the
// clipboard. The programs install nothing here.

#include <QString>
#include <optional>

#include "platform/Haak.h"

class QMimeData;
class QPrinter;
class QWidget;

namespace platform::qt {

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
};

// True when something answers the dialogs (a test): a window then arranges
// for DialoogGeopend to reach it once it is shown.
inline bool DialogenBeantwoord() { return HaakGeinstalleerd<TDialogen>(); }

}  // namespace platform::qt
