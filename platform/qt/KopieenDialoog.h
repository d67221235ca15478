#pragma once
// The dialog a start shows when safety copies of unsaved input wait: one row
// per copy with the project it belongs to, when it was stored and why, and
// the choices to take one back into the program, to save one as a project
// file, to discard one, or to close and leave the rest for the next start.
// Both programs show it; each gives its texts and what its own file format
// needs (reading a copy back, writing it as a project, its Save As dialog).

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/WachtendeKopieen.h"

class QPushButton;
class QTreeWidget;

namespace platform::qt {

// The texts of the dialog in the user's language.
struct KopieenTeksten {
  QString Titel, Uitleg;
  QString KolomProject, KolomTitel, KolomMap, KolomTijd, KolomReden;
  // Two copies of one project stored at one second are told apart by the
  // program that stored them and their size.
  QString KolomGestart, KolomGrootte;
  QString NieuwProject;  // in the project column of a copy of a project never saved
  QString Onleesbaar;    // "%1": the reader's message about a copy that fails
  QString Terugnemen, OpslaanAls, Weggooien, Sluiten;
  QString VraagWeggooien;     // "%1" the project, "%2" when it was stored
  QString EldersAfgehandeld;  // another program took the copy since it was listed
};

// Both programs keep those texts under the same numbers in their own
// tables, 7720 to 7733 in the order of the fields, the title column's 7736
// and the program's start and size columns' 7738 and 7739; Tekst looks one
// up.
KopieenTeksten KopieenTekstenUitTabel(const std::function<QString(int)>& Tekst);

// What a program does with a waiting copy.
class TKopieHandelingen {
 public:
  virtual ~TKopieHandelingen() = default;
  // The settings key under which the program records its copies.
  virtual std::string Sleutel() const = 0;
  // Why the copy was made, as a sentence for its row.
  virtual QString Reden(const WachtendeKopie& Kopie) const = 0;
  // Reads the copy back into the program and ends its record: true. False
  // when another program took it (leesfout empty) or when it fails to read
  // (leesfout says why, its record waits, the program keeps what it held).
  virtual bool Terugnemen(WachtendeKopie& Kopie) = 0;
  // The program's Save As dialog, starting at the copy's project; the name
  // chosen, nullopt when cancelled.
  virtual std::optional<std::string> VragenNaam(const WachtendeKopie& Kopie) = 0;
  // Writes the copy's data as a project file under Doel, leaving the
  // program's own data as they are. False when not written (the user has
  // been told why).
  virtual bool Schrijven(const WachtendeKopie& Kopie, const std::string& Doel) = 0;
};

class TKopieenDialoog : public QDialog {
 public:
  TKopieenDialoog(QWidget* Ouder, const KopieenTeksten& Teksten, std::vector<WachtendeKopie> Kopieen,
                  std::unique_ptr<TKopieHandelingen> Handelingen);

  // The copies still listed, in their rows' order.
  const std::vector<WachtendeKopie>& Kopieen() const { return kopieen_; }
  QTreeWidget* Lijst() const { return lijst_; }

  void TerugnemenClick();
  void OpslaanAlsClick();
  void WeggooienClick();

  // Shows the dialog over Ouder without waiting for it: the program
  // finishes its start behind it, and Ouder takes no input meanwhile. An
  // Ouder not yet on screen is waited for: the dialog comes once Ouder
  // stands, above it and active, so that a window manager that stacks a
  // later window on top never hides it behind the window it blocks.
  void Tonen();

 protected:
  bool eventFilter(QObject* Object, QEvent* Gebeurtenis) override;

 private:
  int Gekozen() const;
  void Vullen();
  void Bijwerken();
  void Verwijderen(int rij);
  void MeldenElders(int rij);
  void VoorOuderTonen();

  KopieenTeksten teksten_;
  std::vector<WachtendeKopie> kopieen_;
  std::unique_ptr<TKopieHandelingen> handelingen_;
  QTreeWidget* lijst_ = nullptr;
  QPushButton *terugnemen_ = nullptr, *opslaanAls_ = nullptr, *weggooien_ = nullptr, *sluiten_ = nullptr;
};

}  // namespace platform::qt
