#include "ormitra/shell/Uitvoertonen.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "platform/Register.h"
#include "platform/Koppeling.h"
#include "common/Programmas.h"
#include "common/Omgeving.h"

#include <csignal>
#include <sys/types.h>

namespace ormitra {

namespace {

constexpr const char* WoordAchtervoegsel = " - Microsoft Word";

TGestarteWoordverwerker gestart;

// The start tick of a process from /proc (0 when it is gone).
unsigned long long StartTik(long long Pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(Pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray stat = f.readAll();
  // The fields after the name (which may hold blanks) in brackets: the
  // start time is the 22nd field of the line, the 20th after the name.
  const int sluit = stat.lastIndexOf(')');
  if (sluit < 0) return 0;
  const QList<QByteArray> velden = stat.mid(sluit + 2).split(' ');
  return velden.size() > 19 ? velden[19].toULongLong() : 0;
}

bool StandaardWoordverwerker(int Keuze, const std::string& Pad) {
  const TWoordverwerkerOpdracht opdracht = WoordverwerkerOpdracht(Keuze, Pad);
  if (opdracht.Programma.isEmpty()) return false;
  qint64 pid = 0;
  if (!QProcess::startDetached(opdracht.Programma, opdracht.Argumenten, QString(), &pid)) return false;
  gestart = {pid, StartTik(pid), QFileInfo(QString::fromStdString(Pad)).fileName().toStdString()};
  return true;
}

// Our own process of the previous report, still the same process: asked to
// end, so that its file can be written again. Nothing else is ever ended.
void BeeindigenGestarteWoordverwerker(const std::string& Bestandsnaam) {
  if (gestart.Pid <= 0 || gestart.Document != Bestandsnaam) return;
  const TGestarteWoordverwerker oud = gestart;
  gestart = {};
  if (oud.StartTik == 0 || StartTik(oud.Pid) != oud.StartTik) return;
  // Asked to end (SIGTERM), not waited for.
  if (!platform::Haak<common::TOmgeving>().WoordverwerkerBeeindigen(oud.Pid)) ::kill(static_cast<pid_t>(oud.Pid), SIGTERM);
}

}  // namespace

TWoordverwerkerOpdracht WoordverwerkerOpdracht(int Keuze, const std::string& Pad) {
  const QString pad = QString::fromStdString(Pad);
  if (Keuze == 1) {
    const std::string programma =
        platform::Instellingen().LezenTekst(KelvadraSubsleutel("ExterneEditor"), "Tekstverwerker", "");
    if (programma.empty()) return {};
    return {QString::fromStdString(programma), {pad}};
  }
  const std::string writer = ZoekenWoordverwerker();
  if (writer.empty()) return {};
  return {QString::fromStdString(writer), {QStringLiteral("--writer"), pad}};
}

const TGestarteWoordverwerker& GestarteWoordverwerker() { return gestart; }

std::string ZoekenWoordverwerker() { return platform::Haak<common::TProgrammaKoppeling>().ZoekenWriter().toStdString(); }

void SluitenWordVenster(const std::string& Bestandsnaam) {
  if (Bestandsnaam.empty()) return;
  BeeindigenGestarteWoordverwerker(Bestandsnaam);
  // Without an answer no window is looked for: the desktop gives no portable
  // way to find another program's window.
  common::TOmgeving& omgeving = platform::Haak<common::TOmgeving>();
  const std::optional<bool> gesloten = omgeving.WoordvensterSluiten(Bestandsnaam + WoordAchtervoegsel);
  if (!gesloten || *gesloten) return;
  const auto punt = Bestandsnaam.rfind('.');
  const std::string kort = punt == std::string::npos ? Bestandsnaam : Bestandsnaam.substr(0, punt);
  omgeving.WoordvensterSluiten(kort + WoordAchtervoegsel);
}

void TonenUitvoer(const std::string& Bestandsnaam) {
  const QFileInfo info(QString::fromStdString(Bestandsnaam));
  if (ExterneEditorKeuze == 1 || ExterneEditorKeuze == 2) {
    SluitenWordVenster(ExternDocumentNaam);
    ExternDocumentNaam = info.fileName().toStdString();
    // The word processor gets the full path: its own current folder is not
    // the report's.
    const std::string pad = info.absoluteFilePath().toStdString();
    const std::optional<bool> antwoord =
        platform::Haak<common::TOmgeving>().WoordverwerkerStarten(ExterneEditorKeuze, pad);
    const bool gestart = antwoord ? *antwoord : StandaardWoordverwerker(ExterneEditorKeuze, pad);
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
  // The own viewer: the main window installs the program's
  // (InstallerenRapportViewer).
  platform::Haak<common::TOmgeving>().TonenInViewer(Bestandsnaam);
}

}  // namespace ormitra
