#include "ormitra/shell/Werkblad.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Iconen.h"
#include "common/Omgeving.h"

namespace ormitra {

namespace {

const QColor LeegWerkblad(112, 146, 160);
// The page about the painter of the two built-in paintings.
const QUrl SchilderPagina(QStringLiteral("https://commons.wikimedia.org/wiki/Category:Meadows_in_art"));

std::string Sub() { return KelvadraSubsleutel("WeergaveWerkblad"); }

// A meadow under the sky: the painting a built-in name stands for when its
// file is not beside the program (morning light for 1, evening for 2).
QImage GeschilderdeWei(int Keuze) {
  QImage beeld(800, 500, QImage::Format_RGB32);
  QPainter p(&beeld);
  QLinearGradient lucht(0, 0, 0, 300);
  lucht.setColorAt(0, Keuze == 1 ? QColor(120, 170, 225) : QColor(70, 80, 140));
  lucht.setColorAt(1, Keuze == 1 ? QColor(225, 235, 245) : QColor(240, 170, 110));
  p.fillRect(0, 0, 800, 300, lucht);
  QLinearGradient wei(0, 300, 0, 500);
  wei.setColorAt(0, Keuze == 1 ? QColor(110, 160, 70) : QColor(80, 110, 50));
  wei.setColorAt(1, Keuze == 1 ? QColor(60, 110, 40) : QColor(40, 70, 30));
  p.fillRect(0, 300, 800, 200, wei);
  // A ditch towards the horizon and a row of willows along it.
  p.setPen(Qt::NoPen);
  p.setBrush(Keuze == 1 ? QColor(150, 190, 220) : QColor(200, 150, 120));
  p.drawPolygon(QPolygonF({QPointF(380, 300), QPointF(420, 300), QPointF(620, 500), QPointF(480, 500)}));
  p.setBrush(Keuze == 1 ? QColor(70, 100, 50) : QColor(40, 55, 30));
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(80 + i * 45, 285 - i * 2), 22 - i * 2, 28 - i * 2);
  return beeld;
}

// Keeps the picture stretched over the area and answers its right-click.
class TWerkbladVolger : public QObject {
 public:
  explicit TWerkbladVolger(QMdiArea* a) : QObject(a), area_(a) {
    setObjectName(QStringLiteral("WerkbladAchtergrondVolger"));
    a->viewport()->installEventFilter(this);
  }
  void Tonen() {
    if (!area_) return;
    if (Werkbladstand.Beeld.isNull()) {
      area_->setBackground(LeegWerkblad);
      return;
    }
    const QSize maat = area_->viewport()->size().expandedTo(QSize(1, 1));
    area_->setBackground(QBrush(Werkbladstand.Beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) Tonen();
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
      WerkbladRechtsKlik();
    return QObject::eventFilter(o, e);
  }

 private:
  QPointer<QMdiArea> area_;
};

void MeldenFout(const std::exception& e, const char* code, const char* getoond) {
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  RekenDiensten().SafetyStore(true, code);
  TonenMelding(UitzonderingKlasseNaam(e) + " " + ResourceLocalizer::GetString(2271) + " " + e.what() + getoond,
               platform::MeldingSoort::Fout, platform::Knop::OK);
}

// The wallpaper the GNOME desktop names, when its settings tool is there.
QString GnomeAchtergrond() {
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return {};
  QProcess p;
  p.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                      QStringLiteral("picture-uri")});
  if (!p.waitForFinished(3000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  QString uri = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  if (uri.size() >= 2 && uri.startsWith(QLatin1Char('\'')) && uri.endsWith(QLatin1Char('\'')))
    uri = uri.mid(1, uri.size() - 2);
  const QUrl url(uri);
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

int HuidigUur() { return platform::Haak<common::TOmgeving>().Klok().value_or(QTime::currentTime()).hour(); }

QString BepalenStandaardSchilderij(int Uur, int& Keuze) {
  const QString map = WerkbladProgrammaMap.isEmpty() ? QCoreApplication::applicationDirPath() : WerkbladProgrammaMap;
  Keuze = Uur % 2 == 1 ? 1 : 2;
  return QDir(map).filePath(Keuze == 1 ? QStringLiteral("Weidebeeld.BMP") : QStringLiteral("Weidebeeld2.BMP"));
}

QImage ProgrammaAfbeelding() {
  return platform::qt::ProgrammaIcoon(QStringLiteral("ormitra")).pixmap(QSize(512, 512)).toImage();
}

QImage LadenAfbeelding(const QString& Naam) {
  // Opened for reading only: a picture the user may not write still shows,
  // and the program never holds the file open for writing.
  QFile f(Naam);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QImageReader lezer(&f);
  return lezer.read();
}

void TonenWerkbladAchtergrond(QMdiArea* Werkblad) {
  if (!Werkblad) return;
  auto* volger = Werkblad->findChild<TWerkbladVolger*>(QStringLiteral("WerkbladAchtergrondVolger"),
                                                       Qt::FindDirectChildrenOnly);
  if (!volger) volger = new TWerkbladVolger(Werkblad);
  volger->Tonen();
}

void InlezenWerkbladAchtergrond(QMdiArea* Werkblad, bool AfsluitenProgramma) {
  if (AfsluitenProgramma) return;
  TWerkbladToestand& s = Werkbladstand;
  try {
    const platform::Register& reg = platform::Instellingen();
    long long type = 2;
    if (reg.SleutelBestaat(Sub())) {
      type = reg.LezenGeheel(Sub(), "Type_Afbeelding", 2);
      s.DirectoryWerkblad = reg.LezenTekst(Sub(), "WerkbladDirectory", s.DirectoryWerkblad);
      s.NaamWerkbladAchtergrond = reg.LezenTekst(Sub(), "NaamWerkbladBitmap", s.NaamWerkbladAchtergrond);
    } else {
      s.NaamWerkbladAchtergrond = DefaultAchtergrond;
    }
    if (type == 4) {
      LadenWindowsAchtergrond(Werkblad);
    } else if (type == 0) {
      s.NaamWerkbladAchtergrond.clear();
      s.Beeld = QImage();
    } else {
      if (s.NaamWerkbladAchtergrond.empty()) s.NaamWerkbladAchtergrond = DefaultAchtergrond;
      if (type == 1) {
        s.Beeld = ProgrammaAfbeelding();
      } else {
        s.KeuzePlaatjeAchtergrond = 3;
        bool standaard = s.NaamWerkbladAchtergrond == DefaultAchtergrond;
        if (standaard)
          s.NaamWerkbladAchtergrond = BepalenStandaardSchilderij(HuidigUur(), s.KeuzePlaatjeAchtergrond).toStdString();
        const QString naam = QString::fromStdString(s.NaamWerkbladAchtergrond);
        // A file that cannot be read leaves the work area as it was.
        if (type > 0 && QFileInfo::exists(naam)) {
          QImage beeld = LadenAfbeelding(naam);
          if (!beeld.isNull()) s.Beeld = beeld;
        } else if (standaard) {
          s.Beeld = GeschilderdeWei(s.KeuzePlaatjeAchtergrond);
        }
      }
    }
    TonenWerkbladAchtergrond(Werkblad);
    // The start-up information window, when due, comes on the picture.
    if (TMainForm* h = Hoofdvenster(); h && h->AboutBoxCreate) {
      h->AboutBoxCreate = false;
      OpenenAbout();
    }
  } catch (const std::exception& e) {
    MeldenFout(e, "10", "(9)");
  }
}

void WerkbladRechtsKlik() {
  try {
    if (Werkbladstand.KeuzePlaatjeAchtergrond != 1 && Werkbladstand.KeuzePlaatjeAchtergrond != 2) return;
    const std::optional<bool> antwoord = platform::Haak<common::TOmgeving>().OpenenWebpagina(SchilderPagina);
    const bool gelukt = antwoord ? *antwoord : QDesktopServices::openUrl(SchilderPagina);
    if (!gelukt)
      platform::Haak().TonenMelding(ResourceLocalizer::GetString(199), platform::MeldingSoort::Fout,
                                    platform::Knop::OK);
  } catch (const std::exception& e) {
    MeldenFout(e, "9", "(8)");
  }
}

QString BepalenKopieMap() {
  for (auto plaats : {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation,
                      QStandardPaths::AppLocalDataLocation}) {
    const QString map = QStandardPaths::writableLocation(plaats);
    if (!map.isEmpty() && QFileInfo(map).isDir()) return map;
  }
  return QDir::tempPath();
}

void LadenWindowsAchtergrond(QMdiArea* Werkblad) {
  try {
    const std::optional<QString> antwoord = platform::Haak<common::TOmgeving>().BureaubladAchtergrond();
    const QString bron = antwoord ? *antwoord : GnomeAchtergrond();
    if (bron.isEmpty() || !QFileInfo(bron).isFile()) {
      platform::Haak().Piepen(platform::PiepSoort::Uitroep);
      platform::Haak().TonenMelding(ResourceLocalizer::GetString(2565), platform::MeldingSoort::Waarschuwing,
                                    platform::Knop::OK);
      return;
    }
    const QString kopie = QDir(BepalenKopieMap()).filePath(QFileInfo(bron).fileName() + ".jpg");
    Schermweergave.NewName = kopie.toStdString();
    QFile::remove(kopie);
    if (!QFile::copy(bron, kopie))
      platform::Haak().TonenMelding(ResourceLocalizer::GetString(2563), platform::MeldingSoort::Informatie,
                                    platform::Knop::OK);
    if (QFileInfo::exists(kopie)) {
      Werkbladstand.Beeld = LadenAfbeelding(kopie);
      QFile::remove(kopie);
    } else {
      platform::Haak().TonenMelding(ResourceLocalizer::GetString(2564), platform::MeldingSoort::Informatie,
                                    platform::Knop::OK);
    }
    TonenWerkbladAchtergrond(Werkblad);
  } catch (...) {
    // A failing wallpaper leaves the work area as it was.
  }
}

}  // namespace ormitra
