// The recent-file lists of the File menu: the ten recent projects and the
// five recent text files, their menu items, opening a place and the window
// that removes places.
#include <QAction>
#include <QFileInfo>
#include <QMdiArea>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoVerwijderenBestandenVanLijst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

// Shows the places of a list in its menu items: only the filled ones, with
// their rank, the hint saying whether the file is still there; the remove
// command only while a place is filled.
template <class L>
void TonenLijst(TMainForm* hoofd, const L& lijst, const char* voorvoegsel, const char* wissen, const char* site) {
  try {
    hoofd->Opdracht(wissen)->setVisible(!lijst.Leeg());
    for (int k = 0; k <= L::MaxIndex; ++k) {
      QAction* a = hoofd->Opdracht(QString::fromLatin1(voorvoegsel) + QString::number(k + 1));
      const std::string& naam = lijst.Lijst()[k];
      a->setVisible(!naam.empty());
      if (naam.empty()) {
        // Hidden, but named for the accessibility interface all the same.
        a->setText(Tekst(2535));
        continue;
      }
      a->setText(QString::fromStdString(lijst.Opschrift(k)));
      const QString hint = QFileInfo::exists(QString::fromStdString(naam)) ? Tekst(2535) : Tekst(2536);
      a->setStatusTip(hint);
      a->setToolTip(hint);
    }
  } catch (const std::exception& e) {
    RekenDiensten().SafetyStore(true, site);
    platform::Haak().TonenMelding(FoutmeldingTekst(e), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

void SluitenInformatieVenster() { delete Formvariabele(Vensternaam::VelstoAbout1).data(); }

}  // namespace

void TMainForm::MRUGUpdate(const std::string& AddFileName) {
  RecenteProjectbestanden().MRUUpdate(AddFileName);
  RecenteProjectbestanden().Opslaan();
}

void TMainForm::MRUGDisplay() { TonenLijst(this, RecenteProjectbestanden(), "MRUG", "Wissenlijst1", "5"); }

void TMainForm::MRUDisplay() { TonenLijst(this, RecenteTekstbestanden(), "MRU", "Wissenlijst2", "4"); }

void TMainForm::MRUOpenChild(int k) {
  try {
    ormitra::MRUOpenChild(MdiArea, k);
  } catch (const std::exception& e) {
    MeldenUitzondering(e, "6", "(5)", true);
  }
}

void TMainForm::MRUGOpenChild(int k) {
  try {
    if (k < 0 || k > TRecenteProjectbestanden::MaxIndex) return;
    const std::string naam = RecenteProjectbestanden().Lijst()[k];
    if (naam.empty()) {
      SluitenInformatieVenster();
      return;
    }
    const QString pad = QString::fromStdString(naam);
    if (!QFileInfo(pad).isFile()) {
      if (AanbiedenSchrappen(RecenteProjectbestanden(), naam)) MRUGDisplay();
      return;
    }
    AboutBoxCreate = false;
    // Only a project file is read; another file is refused, as the open
    // command refuses it, instead of being reported as read.
    if (!pad.endsWith(QStringLiteral(".ormjob"), Qt::CaseInsensitive)) {
      platform::Haak().TonenMelding(ResourceLocalizer::GetString(154), platform::MeldingSoort::Fout,
                                    platform::Knop::OK);
      SluitenInformatieVenster();
      return;
    }
    // The input windows close before the file replaces their data; one that
    // stays open (its question cancelled) keeps the project as it is.
    if (!SluitenAlleKindvensters() || !VragenOpslaanGewijzigd()) return;
    // A file the reader rejects leaves the previous project, its name and
    // its state as they were; the reader has said why.
    if (!InlezenMetBehoud(naam)) {
      SluitenInformatieVenster();
      return;
    }
    MainForm.Databestand = naam;
    KorteNaamRegel();
    for (const char* n : {"SpeedButton4", "SchrijvenGeg", "SchrijvenGegAls"}) Opdracht(n)->setEnabled(true);
    Voorbeeld = false;
    // The file just read holds this project: Save and the run write back
    // under its name without asking for one.
    Weggeschreven = true;
    VastleggenOpgeslagen();
    MRUGDisplay();
    platform::Haak().TonenMelding(ResourceLocalizer::GetString(172) + MainForm.Databestand,
                                  platform::MeldingSoort::Informatie, platform::Knop::OK);
    UpdateMainform();
    InstellenMenuCodes();
    NaNieuwProject();
    SluitenInformatieVenster();
  } catch (const std::exception& e) {
    MeldenUitzondering(e, "7", "(6)", true);
    SluitenInformatieVenster();
  }
}

void TMainForm::Wissenlijst1Click() {
  KeuzelijstJobs = true;
  OpenenVerwijderenBestandenLijst(true, [this] { MRUGDisplay(); });
}

void TMainForm::Wissenlijst2Click() {
  KeuzelijstJobs = false;
  OpenenVerwijderenBestandenLijst(false, [this] { MRUDisplay(); });
}

}  // namespace ormitra
