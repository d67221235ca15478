// The program Tarvelo: the main window on the user's settings, with the hooks
// to the user as Qt windows.
#include <QApplication>
#include <QTimer>
#include <clocale>
#include <exception>

#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/QtKoppeling.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVersie.h"

namespace {

// An error no command caught is told to the user; the program goes on.
class TarveloApplicatie : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* o, QEvent* e) override {
    try {
      return QApplication::notify(o, e);
    } catch (const std::exception& fout) {
      platform::Haak().TonenMelding(fout.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
    } catch (...) {
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  TarveloApplicatie app(argc, argv);
  // The core converts numbers with the C library: the decimal point stays '.'.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName(QStringLiteral("Tarvelo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tarvelo"));
  platform::qt::InstellenIcoonThema();
  platform::qt::InstellenProgrammaIcoon(QStringLiteral("tarvelo"));
  platform::qt::InstallerenToegankelijkeNamen();

  platform::BestandRegister instellingen(platform::qt::InstellingenBestand("Tarvelo"));
  platform::InstallerenInstellingen(&instellingen);
  platform::qt::QtKoppeling koppeling;
  platform::HaakBlok haak(koppeling);
  tarvelo::TTarveloMeldingen meldingen;
  platform::HaakBlok meldingenHaak(meldingen);

  tarvelo::TSDIAppForm venster;
  tarvelo::InstallerenAfsluitSignalen();
  venster.show();
  // The automatic version check once the window is up.
  QTimer::singleShot(0, &venster, [] { tarvelo::Bewaakt([] { tarvelo::VersieControleBijStart(); }); });
  if (app.arguments().contains(QStringLiteral("--voorbeeld"))) {
    tarvelo::InitialiserenVoorbeeld();
    venster.VastleggenStand();
  }
  venster.OpenenVanOpdrachtregel(app.arguments());
  return app.exec();
}
