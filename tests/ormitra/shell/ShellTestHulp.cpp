#include "ShellTestHulp.h"

#include <QFile>
#include <QPushButton>
#include <cstdlib>

#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "tests/ormitra/Vensterhaken.h"

namespace ormitra::test {

void WindowTest::SetUp() {
  ZorgenVoorApplicatie();
  ASSERT_TRUE(map_.isValid());
  vorigeMap_ = QDir::currentPath();
  QDir::setCurrent(map_.path());
  // The saved safety factors are read from the test folder, never from the
  // user's own configuration.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  vorigeConfig_ = config ? std::optional<std::string>(config) : std::nullopt;
  setenv("XDG_CONFIG_HOME", map_.path().toUtf8().constData(), 1);
  vorigRegister_ = platform::InstallerenInstellingen(&reg);
  vorigeHaak_ = platform::InstallerenHaak(&haak);
  StandaardDirectory.clear();
  SkinningBijStart = true;
  // The offscreen screen is smaller than the windows are made for; the
  // test of that question asks for it.
  KleinSchermGemeld = true;
  DownloadNieuweVersieGestart = false;
  BerekeningUitvoerenHaak = nullptr;
  // A help button answers as if its page had opened; no browser starts.
  omgeving.hulpPaginaOpenen = [](const std::string&) { return true; };
  omgeving.notificatie = [this](const std::string& titel, const std::string& tekst) {
    notificaties.emplace_back(titel, tekst);
  };
  // The start dialog of the calculate command is answered Yes at once.
  dialogen.BijOpenen<TVelstoRekenProces1>([](TVelstoRekenProces1* d) { d->BitBtn1->click(); });
  MainForm.Databestand.clear();
  MainForm.BerekeningUitgevoerd = false;
  TaalNummer = 2;
  TaalKeuze();
  ProgrammaVersie = "1.43";
}

void WindowTest::TearDown() {
  // Destroyed without its closing question (the tests close it themselves
  // where the question matters).
  venster.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::InstallerenHaak(vorigeHaak_);
  platform::InstallerenInstellingen(vorigRegister_);
  QDir::setCurrent(vorigeMap_);
  if (vorigeConfig_)
    setenv("XDG_CONFIG_HOME", vorigeConfig_->c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

void WindowTest::Starten(const QStringList& argumenten) {
  venster = std::make_unique<TMainForm>();
  InstallerenVensterHaken(venster.get());
  // The answers of the test go on top of the program's own again.
  dialogen.Installeren();
  omgeving.Installeren();
  auto o = openen;
  auto s = opslaan;
  venster->OpenDialoogHaak = [o](const TBestandsVraag& v) { return (*o)(v); };
  venster->SaveDialoogHaak = [s](const TBestandsVraag& v) { return (*s)(v); };
  venster->FormCreate(argumenten);
}

QString WindowTest::SchrijvenVoorbeeld(const QString& naam) {
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map_.path());
  VoorbeeldEenvoudig();
  QFile::rename(Pad("ExampleSimple.ormjob"), Pad(naam));
  QDir::setCurrent(vorige);
  MainForm.Databestand.clear();
  // As a program starts: the reset to a new problem alone keeps the
  // example's layer names and wall data, which a started window does not.
  InitialiserenAlsBijStart();
  return Pad(naam);
}

QString WindowTest::SchrijvenKapotProject(const QString& naam) {
  QFile f(Pad(naam));
  f.open(QIODevice::WriteOnly);
  f.write(
      "Ormitra project file: input data of a retaining wall calculation\r\n&SetUps\r\n"
      "  NumberOfConstructionPhases\r\n   99\r\n&End\r\n");
  return Pad(naam);
}

std::vector<std::string> WindowTest::Meldingen() const {
  std::vector<std::string> r;
  for (const auto& m : haak.meldingen) r.push_back(m.tekst);
  return r;
}

}  // namespace ormitra::test
