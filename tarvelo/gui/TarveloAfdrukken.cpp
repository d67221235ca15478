#include "tarvelo/gui/TarveloAfdrukken.h"

#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <stdexcept>

#include "platform/Register.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/VensterPlaats.h"

namespace tarvelo {

namespace {

QString T(int n) { return QString::fromStdString(Tekst(n)); }

common::TLogoInstellingen LezenLogo() {
  common::TLogoInstellingen l;
  std::string naam;
  LeesInstellingenLogo(naam, l.TopLogo, l.LeftLogo, l.WidthLogo, l.HeightLogo, GeenLogoAfdrukken);
  l.LogoFileName = QString::fromStdString(naam);
  l.GeenLogo = GeenLogoAfdrukken;
  return l;
}

}  // namespace

common::TLogoDialoog* OpenenForm10(QWidget* ouder) {
  // The dialog closed last stays until the next one is made: desktop tools
  // that still hold it then find it hidden, not gone.
  if (Form10) {
    Form10->close();
    Form10->deleteLater();
  }
  const common::TLogoTeksten t{T(1580), T(248), T(249), T(250), T(251), T(252), T(253), T(17),
                               T(17), T(12), T(12), T(254), T(255), T(256), T(1570)};
  auto* d = new common::TLogoDialoog(
      ouder, t, LezenLogo(), [](double x) { return QString::asprintf("%6.3f", x); },
      // The point is the decimal separator; a text that is no number keeps
      // the length the field was filled with.
      [](const QString& s) {
        bool ok = false;
        const double x = s.trimmed().toDouble(&ok);
        return ok ? x : std::numeric_limits<double>::quiet_NaN();
      },
      [](const common::TLogoInstellingen& l) {
        GeenLogoAfdrukken = l.GeenLogo;
        common::OpslaanLogo("Tarvelo.Instel/Bedrijfslogo", l);
      });
  d->setObjectName(QStringLiteral("Form10"));
  d->setWindowFlag(Qt::Window);
  d->setWindowFlag(Qt::WindowStaysOnTopHint);
  // No help pages exist yet.
  d->BitBtn4->setEnabled(false);
  if (d->Logo.LogoFileName.isEmpty()) d->BitBtn3Click();
  BewarenPlaats(d, "Form10");
  Form10 = d;
  d->show();
  return d;
}

common::TPapierTeksten PapierTeksten() {
  return {T(324), T(325), T(326), T(327), T(328), T(329), T(330), QStringLiteral("OK"), T(4), T(2253), T(2254)};
}

void LogoOpPrinter(common::TRichPrinter& p) {
  const common::TLogoInstellingen l = LezenLogo();
  if (!l.LogoFileName.isEmpty()) {
    p.LogoTop = l.TopLogo;
    p.LogoLeft = l.LeftLogo;
    p.LogoWidth = l.WidthLogo;
    p.LogoHeight = l.HeightLogo;
    QImage beeld;
    if (!beeld.load(l.LogoFileName)) throw std::runtime_error(Tekst(6040) + l.LogoFileName.toStdString());
    p.BitmapLogo = beeld;
  } else if (GeenLogoAfdrukken) {
    p.BitmapLogo = QImage();
  }
}

}  // namespace tarvelo
