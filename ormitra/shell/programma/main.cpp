// The program Ormitra: the main window on the user's settings, with the
// hooks to the user as Qt windows.
#include <QApplication>
#include <QMessageBox>
#include <clocale>
#include <exception>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoStarten.h"
#include "platform/Register.h"
#include "platform/Versie.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/QtKoppeling.h"
#include "platform/qt/Toegankelijkheid.h"

namespace {

// An error that no handler of the program caught: the input is saved first,
// then the user is told, and the program goes on where it can.
class OrmitraApplicatie : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* o, QEvent* e) override {
    try {
      return QApplication::notify(o, e);
    } catch (const std::exception& fout) {
      ormitra::OpslaanSafetyStore(true, "?????");
      ormitra::TonenMelding(ormitra::FoutmeldingTekst(fout), platform::MeldingSoort::Fout, platform::Knop::OK);
    } catch (...) {
      ormitra::OpslaanSafetyStore(true, "?????");
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  OrmitraApplicatie app(argc, argv);
  // The core converts numbers with the C library; Qt set the user's locale,
  // whose decimal comma would end up in the settings and the files.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Ormitra"));
  // The desktop file names the program, so desktops match its windows to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("ormitra"));
  platform::qt::InstellenIcoonThema();
  platform::qt::InstellenProgrammaIcoon(QStringLiteral("ormitra"));
  platform::qt::InstallerenToegankelijkeNamen();
  QApplication::setApplicationVersion(QString::fromLatin1(platform::ProgrammaVersieNummer));
  std::set_terminate([] {
    ormitra::OpslaanSafetyStore(true, "?????");
    std::abort();
  });

  platform::BestandRegister instellingen(platform::qt::InstellingenBestand("Ormitra"));
  platform::InstallerenInstellingen(&instellingen);
  platform::qt::QtKoppeling haak;
  platform::InstallerenHaak(&haak);

  // "--voorbeeld" opens the first built-in example, built in the examples
  // folder (Documents/Ormitra/Examples); "--voorbeeld=MAP" builds it in MAP.
  QStringList argumenten = QApplication::arguments().mid(1);
  QString voorbeeldMap;
  for (int i = argumenten.size(); i-- > 0;) {
    const QString& a = argumenten[i];
    if (a == QStringLiteral("--voorbeeld") || a.startsWith(QStringLiteral("--voorbeeld="))) {
      voorbeeldMap = a.size() > 12 ? a.mid(12) : QString::fromStdString(ormitra::StandaardDataMap + "/Examples");
      argumenten.removeAt(i);
    }
  }

  ormitra::TMainForm venster;
  ormitra::InstallerenVensterHaken(&venster);
  ormitra::InstallerenBerekening();
  ormitra::InstallerenAfsluitSignalen();
  venster.FormCreate(argumenten);
  if (!voorbeeldMap.isEmpty()) venster.VoorbeeldOpenen(ormitra::VoorbeeldEenvoudig, voorbeeldMap.toStdString());
  venster.showMaximized();
  // Desktops give a freshly started program the keyboard through their window
  // manager; where none runs (a bare X server, a kiosk) the program asks for it.
  venster.activateWindow();
  const int code = QApplication::exec();
  platform::InstallerenHaak(nullptr);
  platform::InstallerenInstellingen(nullptr);
  return code;
}
