#pragma once
// A main window on an empty settings store in a fresh folder, with the user
// replaced by a recorder and the file dialogs by queued answers.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../QtTestApplicatie.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/shell/VelstoMain.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tests/ormitra/Vensterhaken.h"

namespace ormitra::test {

// Answers of a file dialog, each question kept.
struct DialoogAntwoorden {
  std::deque<std::optional<QString>> antwoorden;
  std::vector<TBestandsVraag> vragen;
  std::function<void(const TBestandsVraag&)> bijVraag;  // e.g. browse in the open dialog
  std::optional<QString> operator()(const TBestandsVraag& v) {
    vragen.push_back(v);
    if (bijVraag) bijVraag(v);
    if (antwoorden.empty()) return std::nullopt;
    auto a = antwoorden.front();
    antwoorden.pop_front();
    return a;
  }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the main window and runs its start-up with these arguments.
  void Starten(const QStringList& argumenten = {});
  // Writes the simple example project as Naam into the test folder and gives
  // its full name; the problem data are left as a new problem.
  QString SchrijvenVoorbeeld(const QString& naam);
  // A project file that the reader rejects (a phase count beyond its table).
  QString SchrijvenKapotProject(const QString& naam);
  QString Pad(const QString& naam) const { return map_.path() + "/" + naam; }
  QString Titel() const { return venster->windowTitle(); }
  QAction* Opdracht(const char* naam) const { return venster->Opdracht(naam); }
  QString Tekst(const char* label) const { return venster->findChild<QLabel*>(label)->text(); }
  std::vector<std::string> Meldingen() const;

  QTemporaryDir map_;
  QString vorigeMap_;
  platform::GeheugenRegister reg;
  platform::OpnameKoppeling haak;
  std::unique_ptr<TMainForm> venster;
  std::shared_ptr<DialoogAntwoorden> openen = std::make_shared<DialoogAntwoorden>();
  std::shared_ptr<DialoogAntwoorden> opslaan = std::make_shared<DialoogAntwoorden>();
  // The desktop's notifications, as title and text; none reaches the desktop.
  std::vector<std::pair<std::string, std::string>> notificaties;
  // Answers in the user's and the machine's place, for the life of the test.
  DialogenOpname dialogen;
  OmgevingOpname omgeving;

 private:
  platform::Register* vorigRegister_ = nullptr;
  platform::Koppeling* vorigeHaak_ = nullptr;
  std::optional<std::string> vorigeConfig_;
};

}  // namespace ormitra::test
