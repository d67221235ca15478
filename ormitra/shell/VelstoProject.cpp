// The project commands of the main window: new problem, open with its
// preview, save, save as, delete a file and start the calculation.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <filesystem>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/shell/BitmapOpenFile.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "platform/Bestand.h"
#include "platform/Codetabel.h"

namespace ormitra {

namespace {

std::string S(int n) { return ResourceLocalizer::GetString(n); }

int Melden(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) {
  return platform::Haak().TonenMelding(tekst, soort, knoppen);
}

// "Text {*.ext}|*.ext" as a desktop's name filter: "Text (*.ext)"; the
// pattern the text repeats in braces is shown once, in parentheses.
QString NaamFilter(const QString& filter) {
  const QStringList delen = filter.split('|');
  QStringList uit;
  for (int i = 0; i + 1 < delen.size(); i += 2) {
    QString tekst = delen[i];
    const auto open = tekst.indexOf('{');
    const auto dicht = tekst.indexOf('}', open);
    if (open >= 0 && dicht > open) tekst.remove(open, dicht - open + 1);
    uit << tekst.simplified() + " (" + delen[i + 1] + ")";
  }
  return uit.join(";;");
}

TFormBitmapOPenFile* Voorbeeldvenster(TMainForm* hoofd) {
  auto* v = hoofd->findChild<TFormBitmapOPenFile*>("FormBitmapOPenFile");
  return v ? v : new TFormBitmapOPenFile(hoofd);
}

std::optional<QString> StandaardDialoog(TMainForm* hoofd, const TBestandsVraag& vraag, bool opslaan,
                                        bool voorbeeld) {
  QFileDialog dialoog(hoofd, vraag.Titel, vraag.Map);
  dialoog.setOption(QFileDialog::DontUseNativeDialog);
  dialoog.setNameFilter(NaamFilter(vraag.Filter));
  if (opslaan) {
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    // The command asks its own overwrite question.
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    dialoog.setDefaultSuffix(QStringLiteral("ormjob"));
  } else {
    dialoog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!vraag.Bestandsnaam.isEmpty()) dialoog.selectFile(vraag.Bestandsnaam);
  if (voorbeeld)
    QObject::connect(&dialoog, &QFileDialog::currentChanged, hoofd,
                     [hoofd](const QString& naam) { hoofd->Opendialog1SelectionChange(naam); });
  if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) return std::nullopt;
  return dialoog.selectedFiles().first();
}

bool BestandBestaat(const std::string& naam) {
  QFile f(QString::fromStdString(naam));
  return f.open(QIODevice::ReadOnly);
}

bool OverschrijvenGevraagd(const std::string& naam) {
  return Melden(S(156) + naam + S(157), platform::MeldingSoort::Waarschuwing,
                platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja;
}

}  // namespace

void TMainForm::MapRegel() {
  std::error_code ec;
  if (!std::filesystem::is_directory(StandaardDirectory, ec)) StandaardDirectory = MainForm.StartDirectory;
  if (!StandaardDirectory.empty()) QDir::setCurrent(QString::fromStdString(StandaardDirectory));
}

void TMainForm::KorteNaamRegel() {
  const std::string naam = QFileInfo(QString::fromStdString(MainForm.Databestand)).fileName().toStdString();
  FilenameBestandExclExtensie = naam.substr(0, naam.find('.'));
}

void TMainForm::MeldenUitzondering(const std::exception& e, const char* code, const char* achtervoegsel, bool piep) {
  if (piep) platform::Haak().Piepen(platform::PiepSoort::Fout);
  RekenDiensten().SafetyStore(true, code);
  Melden(FoutmeldingTekst(e, achtervoegsel), platform::MeldingSoort::Fout, platform::Knop::OK);
}

bool TMainForm::InlezenMetBehoud(const std::string& naam) {
  // The reader starts from the data a program just started holds, so the
  // project read is the one a fresh program reads, whatever was open
  // before; when it rejects the file, the project that was open comes back
  // from its own text, so a rejected file never leaves half-read data
  // behind under the old name.
  const BewaardeInvoer vorige;
  InitialiserenAlsBijStart();
  bool fout = false;
  InlezenProjectBestand(naam, fout);
  if (!fout) return true;
  vorige.Terugzetten();
  InstellenMenuCodes();
  return false;
}

bool TMainForm::ProbleemGewijzigd() const { return ProjectbestandTekst() != opgeslagenTekst_; }

void TMainForm::VastleggenOpgeslagen() { opgeslagenTekst_ = ProjectbestandTekst(); }

bool TMainForm::VragenOpslaanGewijzigd() {
  if (!ProbleemGewijzigd()) return true;
  const int antwoord = Melden(S(6250), platform::MeldingSoort::Waarschuwing,
                              platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
  if (antwoord == platform::Resultaat::Nee) return true;
  if (antwoord != platform::Resultaat::Ja) return false;
  SchrijvenGegClick();
  // A save that was cancelled or failed keeps the problem and the command
  // does not go on.
  return !ProbleemGewijzigd();
}

void TMainForm::Nieuwprobleem1Click() {
  if (Melden(S(168), platform::MeldingSoort::Informatie, platform::Knop::OK | platform::Knop::Annuleren) !=
      platform::Resultaat::OK)
    return;
  // The input windows close before the new problem replaces their data, so
  // that none of them writes into it on its way out; one that stays open
  // (its Cancel question answered No) keeps the problem as it is.
  if (!SluitenAlleKindvensters() || !VragenOpslaanGewijzigd()) return;
  // The data as a fresh start has them: the reset to a new problem alone
  // keeps what it leaves to the project read or built next (the layer names,
  // the wall's length and section data, among others), and nothing is read
  // or built here to set them.
  BeginnenNieuwProbleem();
  VastleggenOpgeslagen();
  // A new problem has no file yet: Save must ask for a name instead of
  // writing the empty problem over the previous project.
  MainForm.Databestand.clear();
  FilenameBestandExclExtensie.clear();
  Weggeschreven = false;
  Voorbeeld = false;
  NaNieuwProject();
  UpdateMainform();
}

void TMainForm::SpeedButton16Click() { Nieuwprobleem1Click(); }

void TMainForm::InlezenGegClick() {
  if (!SluitenAlleKindvensters() || !VragenOpslaanGewijzigd()) return;
  BezigMetInlezen = true;
  ResultatenActueel = false;
  TBestandsVraag vraag;
  vraag.Filter = Tekst(152);
  vraag.Titel = Tekst(153);
  vraag.Map = QString::fromStdString(!StandaardDirectory.empty() ? StandaardDirectory : MainForm.StartDirectory);
  TFormBitmapOPenFile* voorbeeld = Voorbeeldvenster(this);
  const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  voorbeeld->move(10, static_cast<int>(std::nearbyint(2.5 * titel)) + (Panel6->isVisible() ? Panel6->height() : 0));
  voorbeeld->TonenVoorbeeld(QString());
  voorbeeld->show();
  try {
    const std::optional<QString> keuze =
        OpenDialoogHaak ? OpenDialoogHaak(vraag) : StandaardDialoog(this, vraag, false, true);
    if (keuze) {
      const std::string naam = keuze->toStdString();
      if (!keuze->endsWith(QStringLiteral(".ormjob"), Qt::CaseInsensitive)) {
        Melden(S(154), platform::MeldingSoort::Fout, platform::Knop::OK);
      } else if (InlezenMetBehoud(naam)) {
        MainForm.Databestand = naam;
        StandaardDirectory = QFileInfo(*keuze).absolutePath().toStdString() + "/";
        KorteNaamRegel();
        NaNieuwProject();
        UpdateMainform();
        for (const char* n : {"SpeedButton4", "SchrijvenGeg", "SchrijvenGegAls"}) Opdracht(n)->setEnabled(true);
        Voorbeeld = false;
        // The file just read holds this project: Save and the run write
        // back under its name without asking for one.
        Weggeschreven = true;
        VastleggenOpgeslagen();
        if (RecenteInvoerBijwerkenHaak) RecenteInvoerBijwerkenHaak(naam);
      }
      ModeAanpassen(0);
    }
  } catch (const std::exception& e) {
    MeldenUitzondering(e, "2", "(3)", true);
  }
  BezigMetInlezen = false;
  voorbeeld->hide();
}

void TMainForm::Opendialog1SelectionChange(const QString& Naam) {
  // The selection is only previewed: the project's own name changes when
  // the dialog is confirmed, not while the user browses.
  try {
    if (Naam.isEmpty()) return;
    Voorbeeldvenster(this)->TonenVoorbeeld(Naam);
  } catch (const std::exception& e) {
    RekenDiensten().SafetyStore(true, "1");
    Melden(FoutmeldingTekst(e, "(1)"), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

bool TMainForm::Opslaan(const std::string& naam, bool vragen) {
  if (!ControlerenSchrijfbareMap(naam)) return false;
  if (vragen && BestandBestaat(naam) && !OverschrijvenGevraagd(naam)) return false;
  // Another program (or a second window on the same project) saved the file
  // since this one read or saved it: replacing it unasked would lose those
  // edits without anybody knowing.
  if (!vragen && platform::BestandEldersGewijzigd(naam)) {
    const int antwoord = Melden(TekstMet(7704, {naam}), platform::MeldingSoort::Waarschuwing,
                                platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
    if (antwoord == platform::Resultaat::Nee) {
      SchrijvenGegAlsClick();
      return GeometrieEmfOpslaan;
    }
    if (antwoord != platform::Resultaat::Ja) return false;
  }
  bool fout = true;
  WegschrijvenProjectBestand(naam, fout);
  if (fout) return false;
  // Only a project that was written takes the new name.
  MainForm.Databestand = naam;
  KorteNaamRegel();
  Weggeschreven = true;
  VastleggenOpgeslagen();
  if (RecenteInvoerBijwerkenHaak) RecenteInvoerBijwerkenHaak(naam);
  return true;
}

void TMainForm::SchrijvenGegClick() {
  GeometrieEmfOpslaan = false;
  if (Weggeschreven) {
    MapRegel();
    GeometrieEmfOpslaan = Opslaan(MainForm.Databestand, false);
  } else {
    TBestandsVraag vraag;
    vraag.Filter = Tekst(155);
    vraag.Bestandsnaam = MainForm.Databestand.empty() ? Tekst(159) : QString::fromStdString(MainForm.Databestand);
    MapRegel();
    vraag.Map = QString::fromStdString(StandaardDirectory);
    const std::optional<QString> keuze =
        SaveDialoogHaak ? SaveDialoogHaak(vraag) : StandaardDialoog(this, vraag, true, false);
    if (keuze) {
      MapRegel();
      GeometrieEmfOpslaan = Opslaan(keuze->toStdString(), true);
    }
  }
  if (GeometrieEmfOpslaan) {
    UpdateMainform();
    if (GeometriePlotHaak) GeometriePlotHaak();
  }
}

void TMainForm::SchrijvenGegAlsClick() {
  GeometrieEmfOpslaan = false;
  try {
    TBestandsVraag vraag;
    vraag.Bestandsnaam = MainForm.Databestand.empty() ? Tekst(159) : QString::fromStdString(MainForm.Databestand);
    vraag.Filter = Tekst(155);
    MapRegel();
    vraag.Map = QString::fromStdString(StandaardDirectory);
    const std::optional<QString> keuze =
        SaveDialoogHaak ? SaveDialoogHaak(vraag) : StandaardDialoog(this, vraag, true, false);
    if (!keuze) {
      Weggeschreven = false;
      return;
    }
    const QFileInfo info(*keuze);
    std::string map = info.absolutePath().toStdString();
    ControlerenProgramFilesMap(map);
    if (map.empty()) return;
    if (map.back() != '/') map += '/';
    GeometrieEmfOpslaan = Opslaan(map + info.fileName().toStdString(), true);
    if (GeometrieEmfOpslaan && GeometriePlotHaak) GeometriePlotHaak();
    if (Weggeschreven) {
      Opdracht("SchrijvenGeg")->setEnabled(true);
      UpdateMainform();
    }
  } catch (const std::exception& e) {
    MeldenUitzondering(e, "3", "(4)", true);
  }
}

std::optional<std::string> TMainForm::VragenNaamSafetyStore(const std::string& Project) {
  TBestandsVraag vraag;
  vraag.Filter = Tekst(155);
  vraag.Bestandsnaam = Project.empty() ? Tekst(159) : QString::fromStdString(Project);
  const std::filesystem::path map = std::filesystem::path(Project).parent_path();
  std::error_code ec;
  vraag.Map = QString::fromStdString(!map.empty() && std::filesystem::is_directory(map, ec) ? map.string()
                                     : !StandaardDirectory.empty()                          ? StandaardDirectory
                                                                                            : MainForm.StartDirectory);
  const std::optional<QString> keuze =
      SaveDialoogHaak ? SaveDialoogHaak(vraag) : StandaardDialoog(this, vraag, true, false);
  if (!keuze) return std::nullopt;
  const std::string naam = QFileInfo(*keuze).absoluteFilePath().toStdString();
  if (!ControlerenSchrijfbareMap(naam)) return std::nullopt;
  if (BestandBestaat(naam) && !OverschrijvenGevraagd(naam)) return std::nullopt;
  return naam;
}

void TMainForm::Verwijderenbestand1Click() {
  TBestandsVraag vraag;
  vraag.Filter = Tekst(152);
  vraag.Titel = Tekst(165);
  MapRegel();
  vraag.Map = QString::fromStdString(StandaardDirectory);
  const std::optional<QString> keuze =
      VerwijderDialoogHaak ? VerwijderDialoogHaak(vraag) : StandaardDialoog(this, vraag, false, false);
  if (!keuze) return;
  // The question names the file it is about.
  if (Melden(S(166) + "\n" + QDir::toNativeSeparators(*keuze).toStdString(), platform::MeldingSoort::Waarschuwing,
             platform::Knop::OK | platform::Knop::Annuleren) != platform::Resultaat::OK)
    return;
  // To the trash where the system has one; the user has confirmed the
  // removal, so a system without a trash removes the file.
  const bool weg = QFile::exists(*keuze) && (QFile::moveToTrash(*keuze) || QFile::remove(*keuze));
  if (!weg) {
    Melden(S(167), platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  if (RecenteBestandenVerwijderenHaak) RecenteBestandenVerwijderenHaak(keuze->toStdString());
}

void TMainForm::BerekeningStartenClick() {
  // One run at a time.
  if (RekenenBezig) return;
  platform::BezigBlok bezig;
  QApplication::processEvents();
  ResultatenActueel = false;
  if (Wand.LengteWand == 0.0) {
    Melden(S(160), platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  // An open error list stays: the check adds its lines below the old ones,
  // numbered on.
  if (!SluitenAlleKindvensters(Form116 ? Form116->parentWidget() : nullptr)) return;
  MapRegel();
  if (!Voorbeeld || Rekenopties.ProbabilistischeBerekening) {
    if (Weggeschreven && !Rekenopties.ProbabilistischeBerekening) {
      // A project with its own file is written there, as Save does, so the
      // report beside it is the report of what the file holds.
      if (!Opslaan(MainForm.Databestand, false)) return;
      UpdateMainform();
    } else {
      if (FilenameBestandExclExtensie.empty()) FilenameBestandExclExtensie = S(159);
      TBestandsVraag vraag;
      // The same question as Save's.
      vraag.Filter = Tekst(155);
      // The question opens where the project is, when it has a folder.
      const QFileInfo project(QString::fromStdString(MainForm.Databestand));
      vraag.Map = !MainForm.Databestand.empty() && project.isAbsolute() ? project.absolutePath()
                                                                        : QString::fromStdString(StandaardDirectory);
      vraag.Bestandsnaam = QString::fromStdString(FilenameBestandExclExtensie) + ".ormjob";
      const std::optional<QString> keuze =
          SaveDialoogHaak ? SaveDialoogHaak(vraag) : StandaardDialoog(this, vraag, true, false);
      if (keuze) {
        // Another file than the project's own is only overwritten when the
        // user agrees; a failed write stops the calculation.
        const std::string naam = keuze->toStdString();
        if (!Opslaan(naam, naam != MainForm.Databestand)) return;
        UpdateMainform();
      } else {
        Weggeschreven = false;
      }
    }
  }
  if (!Weggeschreven && !Voorbeeld) {
    Melden(S(162), platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  BerekeningGestart = true;
  std::string project = MainForm.Databestand;  // the file the run reads from memory and reports beside
  if (Voorbeeld) {
    if (!MainForm.Databestand.empty()) {
      const bool metMap = MainForm.Databestand.find('/') != std::string::npos;
      std::string map = StandaardDirectory;
      if (!map.empty() && map.back() != '/') map += '/';
      project = metMap ? MainForm.Databestand : map + MainForm.Databestand;
      bool fout = true;
      WegschrijvenProjectBestand(project, fout);
      if (fout) return;
    } else {
      project = S(161);
    }
  }
  bool foutGevonden = false;
  // The check judges the input as it stands now, as the run will take it.
  ControlerenInvoer(InvoerRecords, foutGevonden);
  if (foutGevonden) return;
  OpenenStartDialoog(this, project);
}

void TMainForm::VoorbeeldOpenen(const std::function<void()>& Routine, const std::string& Map) {
  // As the example chooser does: the examples folder becomes current, the
  // example is built and written there, and every input group counts as
  // filled in.
  std::error_code ec;
  std::filesystem::create_directories(Map, ec);
  QDir::setCurrent(QString::fromStdString(Map));
  // The input windows close before the example replaces their data.
  if (!SluitenAlleKindvensters() || !VragenOpslaanGewijzigd()) return;
  InitialiserenAlsBijStart();
  Routine();
  VoorbeeldAfronden();
}

void TMainForm::VoorbeeldAfronden() {
  // The example keeps its full name: the run writes it and its report there,
  // in the examples folder, not in the default folder, where a project of
  // the user's with the same name could lie.
  if (!MainForm.Databestand.empty() && !QFileInfo(QString::fromStdString(MainForm.Databestand)).isAbsolute())
    MainForm.Databestand = QDir::current().absoluteFilePath(QString::fromStdString(MainForm.Databestand)).toStdString();
  for (int i = 1; i <= 7; ++i) MainForm.MenucodesChecked[i] = true;
  InstellenMenuCodes();
  VastleggenOpgeslagen();
  Voorbeeld = true;
  Weggeschreven = false;
  KorteNaamRegel();
  NaNieuwProject();
}

void TMainForm::BekijkenFileClick() {
  MapRegel();
  OpenenLeegEditor(MdiArea);
  Opdracht("SpeedButton6")->setEnabled(true);
}

}  // namespace ormitra
