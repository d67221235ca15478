#include "platform/qt/Iconen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSize>

namespace platform::qt {

void InstellenIcoonThema() {
  const QString thema = QIcon::themeName();
  if (!thema.isEmpty() && thema != QLatin1String("hicolor")) return;
  for (const QString& pad : QIcon::themeSearchPaths())
    if (QFile::exists(pad + QStringLiteral("/Adwaita/index.theme"))) {
      QIcon::setThemeName(QStringLiteral("Adwaita"));
      return;
    }
}

QIcon EigenIcoon(const QString& naam) {
  QIcon icoon;
  const QString svg = QStringLiteral(":/iconen/eigen/") + naam + QStringLiteral(".svg");
  if (QFile::exists(svg)) icoon.addFile(svg);
  for (int maat : {24, 48}) {
    const QString png = QStringLiteral(":/iconen/%1/%2.png").arg(maat).arg(naam);
    if (QFile::exists(png)) icoon.addFile(png, QSize(maat, maat));
  }
  return icoon;
}

QIcon ThemaIcoon(const QString& naam) {
  if (QIcon::hasThemeIcon(naam)) return QIcon::fromTheme(naam);
  return EigenIcoon(naam);
}

QIcon ProgrammaIcoon(const QString& programma) { return QIcon(QStringLiteral(":/") + programma + QStringLiteral(".svg")); }

void InstellenProgrammaIcoon(const QString& programma) { QApplication::setWindowIcon(ProgrammaIcoon(programma)); }

}  // namespace platform::qt
