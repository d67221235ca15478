// Start-up, the settings the main window keeps, the first activation and the
// shutdown of the main window, and the hooks it fills.
#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <csignal>
#include <filesystem>

#include "common/Omgeving.h"
#include "platform/qt/Dialogen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/input/soil/VelstoLaagWaarden.h"
#include "ormitra/input/wall/VelstoCombiWand.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/Glijvlakken.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotCulmann.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/invoer/Veiligheidsfactoren.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/shell/Navigatiepaneel.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/OpslagBijFout.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/plots/DrukVerdeling.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/MKappaDiagram.h"
#include "ormitra/plots/RapportFiguren.h"
#include "ormitra/plots/StijfheidDiepwand.h"
#include "ormitra/plots/VelstoAfbeeldingKansFuncties.h"
#include "ormitra/plots/VelstoBerekendeLabdas.h"
#include "ormitra/plots/VelstoGrondVeerkarakteristiek.h"
#include "ormitra/shell/TaalKeuzeVelsto.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoStarten.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/shell/Werkblad.h"
#include "ormitra/shell/Versiecontrole.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/MeldingDialoog.h"
#include "platform/qt/AfsluitSignalen.h"
#include "platform/qt/KopieenDialoog.h"

namespace ormitra {

namespace {

std::string Sub(const char* s) { return KelvadraSubsleutel(s); }

// A whole number as the registry keeps it: a number, or a text holding one.
// A text that is no number, or a value of another type, gives the default.
long long LezenGetal(const std::string& sleutel, const char* naam, long long standaard) {
  auto w = platform::Instellingen().Lezen(sleutel, naam);
  if (!w) return standaard;
  if (auto* i = std::get_if<long long>(&*w)) return *i;
  if (auto* b = std::get_if<bool>(&*w)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&*w)) {
    bool ok = false;
    const long long v = QString::fromStdString(*s).trimmed().toLongLong(&ok);
    return ok ? v : standaard;
  }
  return standaard;
}

bool LezenVlag(const std::string& sleutel, const char* naam, bool standaard) {
  return LezenGetal(sleutel, naam, standaard ? 1 : 0) != 0;
}

// Reads a setting only when its subkey exists (readers never make one).
bool LezenVlagSub(const char* sub, const char* naam, bool standaard) {
  const std::string s = Sub(sub);
  return platform::Instellingen().SleutelBestaat(s) ? LezenVlag(s, naam, standaard) : standaard;
}

}  // namespace

bool LezenInstellingVlag(const char* Sub, const char* Naam, bool Standaard) {
  return LezenVlagSub(Sub, Naam, Standaard);
}

namespace {

long long LezenGetalSub(const char* sub, const char* naam, long long standaard) {
  const std::string s = Sub(sub);
  return platform::Instellingen().SleutelBestaat(s) ? LezenGetal(s, naam, standaard) : standaard;
}

}  // namespace

void TMainForm::LezenToetsenbordAfmetingen() {
  ZoomFactorKeyBoard = 1.0;
  TouchKeyBoardVisible = false;
  const std::string s = Sub("KeyboardAfmetingen");
  const platform::Register& reg = platform::Instellingen();
  if (!reg.SleutelBestaat(s)) return;
  // A value missing or of another type would stop the start: the defaults
  // hold instead.
  try {
    ZoomFactorKeyBoard = reg.LezenReeel(s, "ZoomFactorKeyBoard", 1.0);
  } catch (const platform::RegisterFout&) {
    ZoomFactorKeyBoard = 1.0;
  }
  TouchKeyBoardVisible = LezenVlag(s, "TouchKeyBoardVisible", false);
}

void TMainForm::OpslaanToetsenbordAfmetingen() {
  platform::Register& reg = platform::Instellingen();
  reg.SchrijvenReeel(Sub("KeyboardAfmetingen"), "ZoomFactorKeyBoard", ZoomFactorKeyBoard);
  reg.SchrijvenTekst(Sub("KeyboardAfmetingen"), "TouchKeyBoardVisible", TouchKeyBoardVisible ? "1" : "0");
}

void TMainForm::VectorformaatcopierenKLEMbordLezen(bool& MtFileKlembord) {
  const std::string s = Sub("VectorFormatToClipboard");
  MtFileKlembord = platform::Instellingen().SleutelBestaat(s) ? LezenVlag(s, "VectorFormatToClipboard", false) : true;
}

void TMainForm::VectorformaatcopierenKLEMbordSchrijven(bool Aangevinkt) {
  VectorFormaatKlembord = Aangevinkt;
  platform::Instellingen().SchrijvenTekst(Sub("VectorFormatToClipboard"), "VectorFormatToClipboard",
                                          Aangevinkt ? "1" : "0");
}

void TMainForm::MetafileformaatcopierenKLEMbord1Click() {
  VectorformaatcopierenKLEMbordSchrijven(!VectorFormaatKlembord);
  Opdracht("MetafileformaatcopierenKLEMbord1")->setChecked(VectorFormaatKlembord);
}

void TMainForm::NumeriekGrafisch1Click() {
  NumeriekPlusGrafisch = !NumeriekPlusGrafisch;
  Opdracht("NumeriekGrafisch1")->setChecked(NumeriekPlusGrafisch);
  platform::Instellingen().SchrijvenTekst(Sub("Schermweergave"), "NumeriekPlusGrafisch",
                                          NumeriekPlusGrafisch ? "1" : "0");
}

void TMainForm::RTFformaatnumeriekeweergave1Click() {
  RTFUitvoer = !RTFUitvoer;
  Opdracht("RTFformaatnumeriekeweergave1")->setText(RTFUitvoer ? Tekst(78) : Tekst(79));
  platform::Haak().TonenMelding(ResourceLocalizer::GetString(RTFUitvoer ? 178 : 179),
                                platform::MeldingSoort::Informatie, platform::Knop::OK);
  platform::Instellingen().SchrijvenTekst(Sub("RTF_weergave"), "RTF", RTFUitvoer ? "1" : "0");
}

void TMainForm::InstellenHelpBestand() {
  const QString naam = TaalNummer == 1 ? QStringLiteral("VelstoNed") : QStringLiteral("VelstoEng");
  const QString map = QString::fromStdString(MainForm.StartDirectory) + "/HELP/";
  HelpBestand = QFileInfo::exists(map + naam + ".chm") ? (map + naam + ".chm").toStdString()
                                                       : ("./Help/" + naam + ".chm").toStdString();
  BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
}

namespace {

// What Ormitra does with a safety store the start lists.
class SafetyStoreHandelingen : public platform::qt::TKopieHandelingen {
 public:
  explicit SafetyStoreHandelingen(TMainForm* Hoofd) : hoofd_(Hoofd) {}
  std::string Sleutel() const override { return SafetyStoreSleutel(); }
  QString Reden(const platform::WachtendeKopie& Kopie) const override {
    return QString::fromStdString(RedenSafetyStore(Kopie));
  }
  bool Terugnemen(platform::WachtendeKopie& Kopie) override {
    if (!TerugnemenSafetyStore(Kopie)) return false;
    hoofd_->NaTerugnameSafetyStore();
    return true;
  }
  std::optional<std::string> VragenNaam(const platform::WachtendeKopie& Kopie) override {
    return hoofd_->VragenNaamSafetyStore(Kopie.project);
  }
  bool Schrijven(const platform::WachtendeKopie& Kopie, const std::string& Doel) override {
    if (!BewarenSafetyStoreAls(Kopie, Doel)) return false;
    if (hoofd_->RecenteInvoerBijwerkenHaak) hoofd_->RecenteInvoerBijwerkenHaak(Doel);
    return true;
  }

 private:
  TMainForm* hoofd_;
};

}  // namespace

void TMainForm::AanbiedenSafetyStores(std::vector<platform::WachtendeKopie> Kopieen) {
  const platform::qt::KopieenTeksten t = platform::qt::KopieenTekstenUitTabel([](int n) { return Tekst(n); });
  auto* dialoog = new platform::qt::TKopieenDialoog(this, t, std::move(Kopieen),
                                                    std::make_unique<SafetyStoreHandelingen>(this));
  dialoog->Tonen();
}

void TMainForm::NaTerugnameSafetyStore() {
  // The data read back are that project's, not saved: it gets its name back
  // and Save asks where, starting at it in its folder. Nothing records them
  // as saved, so closing asks to save them. A copy of a project never saved
  // drops the name of the project open before, which Save would otherwise
  // write over.
  MainForm.Databestand = OpslagBijFoutProject;
  KorteNaamRegel();
  Weggeschreven = false;
  Voorbeeld = false;
  NaNieuwProject();
  std::error_code ec;
  const std::filesystem::path map = std::filesystem::path(OpslagBijFoutProject).parent_path();
  if (!map.empty() && std::filesystem::is_directory(map, ec)) StandaardDirectory = map.string() + "/";
  for (const char* n : {"SpeedButton4", "SchrijvenGeg", "SchrijvenGegAls"}) Opdracht(n)->setEnabled(true);
  InstellenMenuCodes();
  UpdateMainform();
}

void TMainForm::VerwerkenOpdrachtregel(const QStringList& Argumenten) {
  // The project is the last argument, taken as the system passed it (its
  // case and quoting intact); the extension compares without regard to case.
  MainForm.Databestand.clear();
  if (Argumenten.isEmpty()) {
    AboutBoxCreate = true;
    return;
  }
  const QString naam = QFileInfo(Argumenten.last()).absoluteFilePath();
  if (!naam.endsWith(QString::fromLatin1(ProjectExtensie.data(), ProjectExtensie.size()), Qt::CaseInsensitive))
    return;
  QFile f(naam);
  if (!f.open(QIODevice::ReadOnly)) {
    AboutBoxCreate = true;
    return;
  }
  f.close();
  if (!InlezenMetBehoud(naam.toStdString())) return;
  MainForm.Databestand = naam.toStdString();
  KorteNaamRegel();
  InvoerDataSplitView = true;
  InstellenSplitView1(true);
  InlezenInvoerFile = true;
  AboutBoxCreate = false;
  for (const char* n : {"SpeedButton4", "SchrijvenGeg", "SchrijvenGegAls"}) Opdracht(n)->setEnabled(true);
  MainForm.BerekeningUitgevoerd = false;
  Voorbeeld = false;
  // The file just read holds this project: Save and the run write back
  // under its name without asking for one.
  Weggeschreven = true;
  VastleggenOpgeslagen();
  if (RecenteInvoerBijwerkenHaak) RecenteInvoerBijwerkenHaak(MainForm.Databestand);
  UpdateMainform();
}

void TMainForm::FileLocaleCoefficienten(const std::string& Bestandsnaam) {
  if (LezenLokaleFactoren(Bestandsnaam) == TLokaleFactorenUitkomst::Onleesbaar)
    TonenMelding(ResourceLocalizer::GetString(5247) + Bestandsnaam, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

void TMainForm::BeginnenNieuwProbleem() {
  InitialiserenAlsBijStart();
  FileLocaleCoefficienten(LokaleFactorenBestand());
}

void TMainForm::FormCreate(const QStringList& Argumenten) {
  Opdracht("Skinning1")->setVisible(SkinningBijStart);
  // Qt follows the monitor's pixel density on every system.
  Schermweergave.HDPI_Aware = true;
  MainForm.StartDirectory = QDir::currentPath().toStdString();
  Schermweergave.CurrentScaleFactor = 96;
  ZoomFactorKeyBoard = 1.0;
  WidthKeyBoard = 550;
  HeightKeyBoard = 180;
  LezenToetsenbordAfmetingen();
  InvoerDataSplitView = true;
  ScheidingsLijn = std::string(55, '-');
  // The navigation panel's reference width, known before its first build
  // (and before a project named on the command line rebuilds it).
  SplitView1WidthDefault = static_cast<int>(std::nearbyint(SchermGrootte().width() / 1920.0 * 251));
  SplitView1->Starten();
  InstellenSplitView1(InvoerDataSplitView);
  Panel16->setToolTip(Tekst(2506));
  AfsluitenProgramma = false;
  MainForm.FontNaamMain = "Arial";
  PlotType = 0;
  PlotVoorTekstEditor = false;

  // Language: a number outside a byte is refused as the registry refused it,
  // and the default holds.
  long long taal = LezenGetalSub("TaalUitvoer", "TaalkeuzeNr", 2);
  if (taal < 0 || taal > 255) taal = 2;
  TaalNummer = static_cast<int>(taal);
  TaalKeuzeIndex = TaalNummer == 1 ? 0 : TaalNummer == 3 ? 2
                                                         : 1;
  TaalKeuze();
  ModeAanpassen(0);

  RTFUitvoer = LezenVlagSub("RTF_weergave", "RTF", true);
  Opdracht("RTFformaatnumeriekeweergave1")->setText(RTFUitvoer ? Tekst(149) : Tekst(150));

  {
    const std::string s = Sub("DefaultDir");
    const platform::Register& reg = platform::Instellingen();
    StandaardDirectory = reg.SleutelBestaat(s) ? reg.LezenTekst(s, "DefaultDirectory", "") : "";
  }
  NumeriekPlusGrafisch = LezenVlagSub("Schermweergave", "NumeriekPlusGrafisch", true);
  Opdracht("NumeriekGrafisch1")->setChecked(NumeriekPlusGrafisch);
  EenhedenKeuze.ISO_units = LezenVlagSub("ISO_units", "ISO_units", true);
  long long eenheid = LezenGetalSub("ISO_units", "EenheidNr", 1);
  EenhedenKeuze.EenheidNr = eenheid < 0 || eenheid > 255 ? 1 : static_cast<int>(eenheid);
  {
    // The spreadsheet choice lies below the editor's subkey when that exists.
    const std::string editor = Sub("ExterneEditor");
    const platform::Register& reg = platform::Instellingen();
    ExterneEditorKeuze = static_cast<int>(LezenGetalSub("ExterneEditor", "ExterneEditor", 0));
    const std::string spreadsheet =
        (reg.SleutelBestaat(editor) ? editor : std::string(KelvadraSleutel)) + "/ExterneSpreadSheet";
    CodeExterneSpreadSheet = reg.SleutelBestaat(spreadsheet)
                                 ? static_cast<int>(LezenGetal(spreadsheet, "ExterneSpreadSheet", 0))
                                 : 0;
  }

  InlezenInvoerFile = false;
  MainForm.BerekeningUitgevoerd = false;
  Weggeschreven = false;
  Voorbeeld = false;
  ToolbarAanwezig = true;
  BeginnenNieuwProbleem();
  RecenteTekstbestanden().Laden();
  MRUDisplay();
  RecenteProjectbestanden().Laden();
  MRUGDisplay();
  // The user's own factors belong to the new problem the program starts
  // with: recorded as saved only with them, so that closing an untouched
  // start asks nothing and an end signal keeps nothing.
  VastleggenOpgeslagen();
  // Listed before a project named on the command line is read: each copy
  // is read on trial, from a new problem.
  std::vector<platform::WachtendeKopie> kopieen = WachtendeSafetyStores();
  VerwerkenOpdrachtregel(Argumenten);
  // The copies take the about window's place: the user chooses among them
  // first, in a dialog over the main window.
  if (!kopieen.empty()) {
    AboutBoxCreate = false;
    AanbiedenSafetyStores(std::move(kopieen));
  }
  InstellenMenuCodes();

  if (!platform::Instellingen().SleutelBestaat(Sub("Marges"))) {
    platform::Register& reg = platform::Instellingen();
    const std::string m = Sub("Marges");
    reg.SchrijvenReeel(m, "MarginLeft", 25);
    reg.SchrijvenReeel(m, "MarginTop", 25);
    reg.SchrijvenReeel(m, "MarginBottom", 25);
    reg.SchrijvenReeel(m, "MarginRight", 15);
    // Whole numbers: the report viewer's printing reads the orientation as
    // one, and a text value there stops print preview with an error.
    reg.SchrijvenGeheel(m, "CodeMeasurement", 1);
    reg.SchrijvenGeheel(m, "CodeDirection", 1);
  }
  DownloadNieuweVersieGestart = false;
  QScreen* scherm = QGuiApplication::primaryScreen();
  const QSize schermMaat = scherm ? scherm->geometry().size() : QSize(1920, 1080);
  BeginSchermBreedte = schermMaat.width();
  BeginSchermHoogte = schermMaat.height();
  // A PDF file always counts as a printer here, so the printer check passes.

  AutomatischeVersieControle = LezenVlagSub("AutomaticVersionCheck", "VersionCheck", true);
  Opdracht("Automatischeversiecontrole1")->setChecked(AutomatischeVersieControle);
  LezenUpdateAdres();
  LezenBrowserKeuze(this);
  Geactiveerd = false;
  StijlIndex = 0;
  try {
    if (SkinningBijStart) LezenSkinNummer();
  } catch (const platform::RegisterFout&) {
    StijlIndex = 0;  // a style number edited by hand into text: the first style
  }
  VectorformaatcopierenKLEMbordLezen(VectorFormaatKlembord);
  Opdracht("MetafileformaatcopierenKLEMbord1")->setChecked(VectorFormaatKlembord);
  InstellenHelpBestand();
  if (!Schermweergave.HDPI_Aware) {
    SchermHoogteStart = schermMaat.height();
    ReferentieSchermHoogte = SchermHoogteStart;
    AutomatischeSchermHoogte = LezenVlagSub("AutomatischeSchermVerhouding", "AutomatischeSchermVerhouding", true);
    ReferentieSchermHoogte = static_cast<int>(
        LezenGetalSub("SchermHoogteVerhouding", "SchermHoogteVerhouding", ReferentieSchermHoogte));
  }
  const QString punt = QLocale().decimalPoint();
  NumeriekeInstellingen.WindowsDecimaalScheidingsTeken = punt.isEmpty() ? '.' : punt.at(0).toLatin1();
  LezenEnTonenNumeriekFormaat();
  TonenDecimaalScheidingsTeken();
  SchalenFormulier(this);
  StringGridTekenStijl = static_cast<int>(LezenGetalSub("StringGridDrawingStyle", "gdsDrawingStyle", 0));
  ButtonFlatStyle = LezenVlagSub("ButtonsFlatStyle", "ButtonFlatStyle", true);
  for (const char* n : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                        "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton16", "SpeedButton17",
                        "SpeedButton18", "SpeedButton1", "SpeedButton25"})
    if (auto* knop = findChild<QToolButton*>(n)) knop->setAutoRaise(ButtonFlatStyle);
  ToolbarAanwezig = LezenVlagSub("ToolbarPresent", "ToolbarPresent", true);
  Panel6->setVisible(ToolbarAanwezig);
  Opdracht("HorizontaleToolbar1")->setChecked(ToolbarAanwezig);
  Schermweergave.DPIGewijzigd = false;
  if (scherm) {
    Schermweergave.CurrentScaleFactor = static_cast<int>(std::nearbyint(scherm->logicalDotsPerInch()));
    Schermweergave.DPIGewijzigd = Schermweergave.CurrentScaleFactor > 96;
  }
  AanpassenKnoppenAanDPI(this);
  InlezenWerkbladAchtergrond(MdiArea, AfsluitenProgramma);
  VersieControleBijStart();
}

void TMainForm::FormActivate() {
  try {
    // A screen smaller than the windows are made for is pointed out once a
    // run, at the first activation. The display mode is the system's
    // business here: a Yes is answered with where to change it.
    const QScreen* scherm = screen();
    if (!KleinSchermGemeld && scherm &&
        (scherm->geometry().width() < MinimaleSchermBreedte || scherm->geometry().height() < MinimaleSchermHoogte)) {
      KleinSchermGemeld = true;
      const std::string vraag = ResourceLocalizer::GetString(169) + std::to_string(MinimaleSchermBreedte) + "*" +
                                std::to_string(MinimaleSchermHoogte) + ResourceLocalizer::GetString(170);
      if (platform::Haak().TonenMelding(vraag, platform::MeldingSoort::Waarschuwing,
                                        platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja)
        platform::Haak().TonenMelding(ResourceLocalizer::GetString(6851), platform::MeldingSoort::Informatie,
                                      platform::Knop::OK);
    }
    if (InlezenInvoerFile) {
      InlezenInvoerFile = false;
      platform::Haak().TonenMelding(ResourceLocalizer::GetString(175) + MainForm.Databestand,
                                    platform::MeldingSoort::Informatie, platform::Knop::OK);
      InstellenMenuCodes();
    }
    if (SkinningBijStart) SkinningBijStart = false;
  } catch (const std::exception& e) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    RekenDiensten().SafetyStore(true, "8");
    platform::Haak().TonenMelding(UitzonderingKlasseNaam(e) + " " + ResourceLocalizer::GetString(2271) + " " +
                                      e.what() + "(7)",
                                  platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

bool TMainForm::FormClose() {
  if (!DownloadNieuweVersieGestart) {
    const int antwoord = platform::Haak().TonenMelding(ResourceLocalizer::GetString(164),
                                                       platform::MeldingSoort::Waarschuwing,
                                                       platform::Knop::OK | platform::Knop::Annuleren);
    if (antwoord != platform::Resultaat::OK) return false;
  }
  // A child window that stays open (its own save question cancelled) keeps
  // the program open with it.
  AfsluitenProgramma = true;
  if (!SluitenAlleKindvensters() || !VragenOpslaanGewijzigd()) {
    AfsluitenProgramma = false;
    return false;
  }
  try {
    platform::Instellingen().SchrijvenTekst(Sub("DefaultDir"), "DefaultDirectory", StandaardDirectory);
    OpslaanToetsenbordAfmetingen();
  } catch (...) {
    // Closing goes on whatever the settings store says.
  }
  return true;
}

void TMainForm::FormDestroy() {
  RecenteTekstbestanden().Opslaan();
  RecenteProjectbestanden().Opslaan();
}

namespace {

// The main window whose problem an end signal keeps.
QPointer<TMainForm> signaalVenster;

// Saves the input and ends, at once in every state: also while a run goes
// and waits on one of its boxes, which nobody may be there to answer. A run
// works on its own copy of the input, so what is checked and kept is the
// input as the user has it.
void AfsluitenNaSignaal(int signaal, const std::function<void(int)>& Einde) {
  // Only what was not saved is kept: an untouched problem, or one just
  // saved, leaves nothing for the next start to announce.
  if (!signaalVenster || signaalVenster->ProbleemGewijzigd()) {
    // Nobody may be there to answer: every message of the save (a folder
    // that cannot be written, a full disk) goes unshown, so the program
    // always ends.
    platform::StilleKoppeling stil;
    platform::HaakBlok blok(stil);
    OpslaanSafetyStore(true, platform::qt::SignaalNaam(signaal));
  }
  Einde(signaal);
}

}  // namespace

void InstallerenAfsluitSignalen(std::function<void(int)> Einde) {
  if (!Einde) Einde = platform::qt::BeeindigenNaSignaal;
  platform::qt::InstallerenAfsluitSignalen(
      [Einde = std::move(Einde)](int signaal) { AfsluitenNaSignaal(signaal, Einde); });
}

void InstallerenBerekening() {
  // The input check before a run judges sections through the analyses.
  InstallerenRekenHaken();
  // A run whose report could not be written counts as not done: the start
  // dialog stays and no report name goes to the recent files.
  BerekeningUitvoerenHaak = [](const TStartOpties& Opties) {
    // The run computes on its own copy of the input, taken as it starts.
    const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, Opties);
    return uitkomst == TRekenUitkomst::Voltooid || uitkomst == TRekenUitkomst::Gestopt ||
           uitkomst == TRekenUitkomst::Rekenfout;
  };
}

namespace {

// The main window's methods as the core calls them; nothing once the window
// is gone.
class TVensterMethoden : public THoofdvensterKoppeling {
 public:
  QPointer<TMainForm> v;

  void InstellenMenuCodes() override {
    if (v) v->InstellenMenuCodes();
  }
  void ModeAanpassen(int Code) override {
    if (v) v->ModeAanpassen(Code);
  }
  void TonenDecimaalScheidingsTeken() override {
    if (v) v->TonenDecimaalScheidingsTeken();
  }
  void TaalKeuze() override {
    if (v) v->TaalKeuze();
  }
  void SluitenKindvensters() override {
    if (v) v->AlleSchermensluiten1Click();
  }
  void OpdrachtenBijwerken() override {
    if (v) v->OpdrachtenBijwerken();
  }
  void TitelZetten(const std::string& Titel) override {
    if (v) v->setWindowTitle(QString::fromStdString(Titel));
  }
  int SchermBreedte() override { return SchermGrootte().width(); }
};

// The program's dialogs: the message boxes in the user's language and at the
// screen's scale, and the platform's print dialog for the plots (a PDF file
// is one of its printers).
class TProgrammaDialogen : public platform::qt::TDialogen {
 public:
  std::unique_ptr<platform::qt::TAfdrukker> AfdrukDialoog(QWidget* Ouder) override {
    return KiezenPrinter(Ouder ? Ouder : Hoofdvenster());
  }
  platform::qt::MeldingTeksten TekstenMeldingen() override { return MeldingTekstenInTaal(); }
  double SchaalFactor() override {
    double f = 1;
    BepalenSchaalFactor(f);
    return f;
  }
};

// Finished reports open in the program's own viewer, a child of the main
// window, or in the word processor the user chose instead (TonenUitvoer).
// Help pages open in the browser the user chose for web pages.
class TProgrammaOmgeving : public common::TOmgeving {
 public:
  std::function<void(const std::string&)> viewer;
  void TonenInViewer(const std::string& Bestandsnaam) override {
    if (viewer) viewer(Bestandsnaam);
  }
  std::optional<bool> HulpPaginaOpenen(const std::string& Pad) override { return HelpPaginaOpenen(Pad); }
  std::optional<bool> HulpPaginaIngebouwd(const std::string& Pad) override {
    return OpenenWebBrowser(QUrl::fromLocalFile(QString::fromStdString(Pad)).toString()) != nullptr;
  }
};

}  // namespace

void InstallerenVensterHaken(TMainForm* venster) {
  signaalVenster = venster;
  static TVensterMethoden methoden;
  methoden.v = venster;
  platform::InstallerenHaak<THoofdvensterKoppeling>(&methoden);
  InstallerenRekenVensters();
  // The input windows that the menus, the tree and the plots open by name.
  RegistrerenAangemeldeVensters();
  plots::RegistrerenMKappaDiagram();
  plots::RegistrerenKrachtVerdeling();
  plots::RegistrerenDrukVerdeling();
  plots::RegistrerenStijfheidDiepwand();
  plots::RegistrerenVeerkarakteristiek();
  plots::RegistrerenBerekendeLabdas();
  plots::RegistrerenKansFuncties();
  plots::RegistrerenRapportFiguren();
  RegistrerenGeometriePlotVenster();
  RegistrerenGlijvlakkenVenster();
  RegistrerenCulmannVenster();
  SchermBreedte = SchermGrootte().width();
  SchermHoogte = SchermGrootte().height();
  LogoMap = MainForm.StartDirectory;
  static TProgrammaDialogen dialogen;
  platform::InstallerenHaak<platform::qt::TDialogen>(&dialogen);
  static TProgrammaOmgeving omgeving;
  omgeving.viewer = InstallerenRapportViewer(venster->MdiArea);
  platform::InstallerenHaak<common::TOmgeving>(&omgeving);
  EditorKoppeling.BerekeningGestart = [] { return BerekeningGestart; };
  // The editor's changes to the recent text files show in the File menu.
  EditorKoppeling.MRUDisplay = [v = QPointer<TMainForm>(venster)] {
    if (v) v->MRUDisplay();
  };
  EditorKoppeling.ButtonFlatStyle = [] { return ButtonFlatStyle; };
  // While figures go into a report: the passing hint with the wait text.
  EditorKoppeling.TonenWachtVenster = [](const QString& Tekst) {
    TonenVluchtigeInformatie();
    VluchtigeInformatie->Label1->setText(Tekst);
  };
}

}  // namespace ormitra
