#include "ormitra/shell/Uitvoertonen.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

constexpr const char* WoordAchtervoegsel = " - Microsoft Word";

bool StandaardWoordverwerker(int, const std::string& Pad) {
  const std::string programma = ZoekenWoordverwerker();
  if (programma.empty()) return false;
  return QProcess::startDetached(QString::fromStdString(programma),
                                 {QStringLiteral("--writer"), QString::fromStdString(Pad)});
}

}  // namespace

std::string ZoekenWoordverwerker() {
  for (const char* naam : {"libreoffice", "soffice", "lowriter"}) {
    const QString pad = QStandardPaths::findExecutable(QString::fromLatin1(naam));
    if (!pad.isEmpty()) return pad.toStdString();
  }
  return {};
}

void SluitenWordVenster(const std::string& Bestandsnaam) {
  if (!WoordvensterSluitenHaak || Bestandsnaam.empty()) return;
  if (WoordvensterSluitenHaak(Bestandsnaam + WoordAchtervoegsel)) return;
  const auto punt = Bestandsnaam.rfind('.');
  const std::string kort = punt == std::string::npos ? Bestandsnaam : Bestandsnaam.substr(0, punt);
  WoordvensterSluitenHaak(kort + WoordAchtervoegsel);
}

void TonenUitvoer(const std::string& Bestandsnaam) {
  const QFileInfo info(QString::fromStdString(Bestandsnaam));
  if (ExterneEditorKeuze == 1 || ExterneEditorKeuze == 2) {
    SluitenWordVenster(ExternDocumentNaam);
    ExternDocumentNaam = info.fileName().toStdString();
    // The word processor gets the full path: its own current folder is not
    // the report's.
    const std::string pad = info.absoluteFilePath().toStdString();
    const bool gestart = WoordverwerkerStartenHaak ? WoordverwerkerStartenHaak(ExterneEditorKeuze, pad)
                                                   : StandaardWoordverwerker(ExterneEditorKeuze, pad);
    if (!gestart) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      TonenMelding(ResourceLocalizer::GetString(ExterneEditorKeuze == 1 ? 779 : 2331),
                   platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    }
    return;
  }
  platform::BezigBlok bezig;
  if (TMainForm* hoofd = Hoofdvenster())
    if (QAction* knop = hoofd->Opdracht(QStringLiteral("SpeedButton6"))) knop->setEnabled(true);
  // The run is over once its report is on view.
  if (VelstoVoortgangRekenen1) VelstoVoortgangRekenen1->StoppenActiviteit();
  if (EigenViewerHaak) EigenViewerHaak(Bestandsnaam);
}

}  // namespace ormitra
