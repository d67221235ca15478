#include "ormitra/vensters/Hulp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra {

namespace {

QString StandaardHelpMap() {
  // The pages ship with the program in its data folder (share/ormitra/help).
  const QDir programma(QCoreApplication::applicationDirPath());
  return QDir::cleanPath(programma.filePath(QStringLiteral("../share/ormitra/help")));
}

}  // namespace

std::string HelpTaalMap() { return TaalNummer == 1 ? "nl" : "en"; }

std::string HelpPagina(int Context) {
  const QString map = HelpMap.empty() ? StandaardHelpMap() : QString::fromStdString(HelpMap);
  const QString pad = QDir(map).filePath(QString::fromStdString(HelpTaalMap()) + QLatin1Char('/') +
                                         QString::number(Context) + QStringLiteral(".html"));
  const QFileInfo info(pad);
  return info.isFile() && info.isReadable() ? info.absoluteFilePath().toStdString() : std::string();
}

bool TonenHelp(int Context) {
  const std::string pagina = HelpPagina(Context);
  if (!pagina.empty()) {
    const bool geopend = HelpOpenenHaak ? HelpOpenenHaak(pagina)
                                        : QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pagina)));
    if (geopend) return true;
  }
  TonenMelding(ResourceLocalizer::GetString(5160) + std::to_string(Context), platform::MeldingSoort::Informatie,
               platform::Knop::OK);
  return false;
}

}  // namespace ormitra
