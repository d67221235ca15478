#include "tarvelo/gui/TarveloMain.h"

#include <QApplication>
#include <QDir>
#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <fstream>

#include "common/Programmas.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/AfsluitSignalen.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/KopieenDialoog.h"
#include "platform/qt/QtVertaling.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/AlleenLezen.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/Instellingslezer.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/RecenteBestanden.h"
#include "tarvelo/gui/TarveloAfdrukken.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/PlotGeometrie3D.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tarvelo/gui/TarveloVersie.h"
#include "tarvelo/gui/TitelRegels.h"

namespace tarvelo {

namespace {

TSDIAppForm* hoofdvenster = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Melding(const std::string& tekst, platform::MeldingSoort soort,
            platform::Knoppen knoppen = platform::Knop::OK) {
  return platform::Haak().TonenMelding(tekst, soort, knoppen);
}

// Caption message of each menu item; the report-format item is set apart.
struct MenuTekst {
  THoofdOpdracht opdracht;
  int nummer;
};
constexpr MenuTekst menuTeksten[] = {
    {THoofdOpdracht::File1, 8},
    {THoofdOpdracht::InlezenGegevens, 13},
    {THoofdOpdracht::Wissenlijst1, 345},
    {THoofdOpdracht::SchrijvenGegevensBestand, 14},
    {THoofdOpdracht::SchrijvenGegevensAls, 15},
    {THoofdOpdracht::Berekening1, 16},
    {THoofdOpdracht::Einde, 17},
    {THoofdOpdracht::InvoerControle, 9},
    {THoofdOpdracht::TekstBovenUitvoer, 18},
    {THoofdOpdracht::PlaatsVanDePalen, 20},
    {THoofdOpdracht::EigenschappenPalen, 21},
    {THoofdOpdracht::HellingenPalen, 22},
    {THoofdOpdracht::Draagkrachtpalen1, 259},
    {THoofdOpdracht::BelastingPalenplan, 23},
    {THoofdOpdracht::PlottenGeometriePalenplan, 24},
    {THoofdOpdracht::Plottenbelastingen1, 244},
    {THoofdOpdracht::PlottenVervormingenPalenplan, 25},
    {THoofdOpdracht::EchoInvoergegevens1, 171},
    {THoofdOpdracht::Initialisatie, 10},
    {THoofdOpdracht::NieuwProbleem, 26},
    {THoofdOpdracht::VoorbeeldInitialiseren, 27},
    {THoofdOpdracht::Opties, 11},
    {THoofdOpdracht::Taalkeuze1, 28},
    {THoofdOpdracht::Bedrijfslogo1, 257},
    {THoofdOpdracht::Uiterlijk1, 323},
    {THoofdOpdracht::VerwijderToolbar, 29},
    {THoofdOpdracht::Calculator1, 30},
    {THoofdOpdracht::Automatischeversiecontrole1, 317},
    {THoofdOpdracht::Versiecontroleadres1, 6450},
    {THoofdOpdracht::Hulp, 12},
    {THoofdOpdracht::HulpIndex, 31},
    {THoofdOpdracht::HelpAboutItem, 32},
    {THoofdOpdracht::Controlenieuweversie1, 318},
};
// Tool buttons: name, hint message, the menu command they run, the icon.
// The buttons show their icons and tell their texts as hints: nine texts
// side by side are wider than a common screen, and a button pushed into the
// tool bar's overflow is one the user never finds.
struct KnopTekst {
  TWerkknop knop;
  int hint;
  THoofdOpdracht opdracht;
  const char* icoon;
};
constexpr KnopTekst knopTeksten[] = {
    {TWerkknop::ToolButton1, 134, THoofdOpdracht::InlezenGegevens, "document-open"},
    {TWerkknop::ToolButton2, 135, THoofdOpdracht::SchrijvenGegevensBestand, "document-save"},
    {TWerkknop::ToolButton4, 136, THoofdOpdracht::Berekening1, "media-playback-start"},
    {TWerkknop::ToolButton9, 137, THoofdOpdracht::PlottenGeometriePalenplan, "tarvelo-plot-geometrie"},
    {TWerkknop::ToolButton12, 269, THoofdOpdracht::Plottenbelastingen1, "tarvelo-plot-belastingen"},
    {TWerkknop::ToolButton10, 138, THoofdOpdracht::PlottenVervormingenPalenplan, "tarvelo-plot-verplaatsingen"},
    {TWerkknop::ToolButton11, 141, THoofdOpdracht::NieuwProbleem, "document-new"},
    {TWerkknop::ToolButton5, 139, THoofdOpdracht::VoorbeeldInitialiseren, "x-office-document-template"},
    {TWerkknop::ToolButton7, 140, THoofdOpdracht::HulpIndex, "help-contents"},
};
constexpr THoofdOpdracht invoerItems[] = {THoofdOpdracht::TekstBovenUitvoer, THoofdOpdracht::PlaatsVanDePalen,
                                          THoofdOpdracht::EigenschappenPalen, THoofdOpdracht::HellingenPalen,
                                          THoofdOpdracht::BelastingPalenplan};

const std::string Instel = "Tarvelo.Instel";

}  // namespace

TSDIAppForm* SDIAppForm() { return hoofdvenster; }

TSDIAppForm::TSDIAppForm(QWidget* ouder) : QMainWindow(ouder) {
  setObjectName(QStringLiteral("SDIAppForm"));
  hoofdvenster = this;
  // The windows made below take their captions in the user's language: it
  // is known before them (the activation reads it again with the rest).
  TaalOffset = LezenGeheelInstelling(Instel + "/TaalUitvoer", "TaalkeuzeNr", 2) == 1 ? 10000 : 20000;
  ReserverenPaalGeheugen();
  StartDirectory = QDir::currentPath().toStdString();
  std::error_code fout;
  std::filesystem::create_directories(OutputDirectory, fout);
  std::filesystem::create_directories(IniDirectory, fout);

  auto* balk = menuBar();
  auto menu = [&](THoofdOpdracht o) {
    QMenu* m = balk->addMenu(QString());
    m->setObjectName(QString::fromLatin1(Naam(o)));
    acties_.Zetten(o, m->menuAction());
    return m;
  };
  QMenu* bestand = menu(THoofdOpdracht::File1);
  Actie(bestand, THoofdOpdracht::InlezenGegevens, Qt::Key_F2, [this] { InlezenGegevensClick(); });
  for (int k = 1; k <= MRUGMaxIndex + 1; ++k) {
    QAction* a = NieuweActie(bestand, {}, [this, k] { MRUGOpenChild(k); });
    a->setObjectName(QStringLiteral("MRUG%1").arg(k));
    a->setText(QStringLiteral("&%1").arg(k));
    a->setVisible(false);
    mrug_.push_back(a);
  }
  Actie(bestand, THoofdOpdracht::Wissenlijst1, {}, [this] { Verwijderen->Tonen(); })->setVisible(false);
  Actie(bestand, THoofdOpdracht::SchrijvenGegevensBestand, Qt::Key_F3, [this] { SchrijvenGegevensBestandClick(); });
  Actie(bestand, THoofdOpdracht::SchrijvenGegevensAls, {}, [this] { SchrijvenGegevensAlsClick(); });
  bestand->addSeparator();
  Actie(bestand, THoofdOpdracht::Berekening1, Qt::Key_F4, [this] { Berekening1Click(); });
  bestand->addSeparator();
  Actie(bestand, THoofdOpdracht::Einde, {}, [this] { close(); });

  // The input windows open with the plan view; the loads plot in three
  // dimensions sets what it is to show until its window comes.
  QMenu* invoer = menu(THoofdOpdracht::InvoerControle);
  Actie(invoer, THoofdOpdracht::TekstBovenUitvoer, QKeySequence(Qt::CTRL | Qt::Key_T), [this] { Form1->Tonen(); });
  Actie(invoer, THoofdOpdracht::PlaatsVanDePalen, QKeySequence(Qt::CTRL | Qt::Key_P), [] { PlaatsVanDePalenClick(); });
  Actie(invoer, THoofdOpdracht::EigenschappenPalen, QKeySequence(Qt::CTRL | Qt::Key_E), [] { EigenschappenPalenClick(); });
  Actie(invoer, THoofdOpdracht::HellingenPalen, QKeySequence(Qt::CTRL | Qt::Key_H), [] { HellingenPalenClick(); });
  Actie(invoer, THoofdOpdracht::Draagkrachtpalen1, QKeySequence(Qt::CTRL | Qt::Key_K), [] {})->setVisible(false);
  Actie(invoer, THoofdOpdracht::BelastingPalenplan, QKeySequence(Qt::CTRL | Qt::Key_B), [] { BelastingPalenplanClick(); });
  invoer->addSeparator();
  Actie(invoer, THoofdOpdracht::PlottenGeometriePalenplan, QKeySequence(Qt::CTRL | Qt::Key_G), [] { PlottenGeometrieClick(); });
  Actie(invoer, THoofdOpdracht::Plottenbelastingen1, QKeySequence(Qt::CTRL | Qt::Key_L), [] {
    PlotModus = {true, true, false};
    PlotGeometrie3D()->Tonen();
  });
  Actie(invoer, THoofdOpdracht::PlottenVervormingenPalenplan, QKeySequence(Qt::CTRL | Qt::Key_D), [] { PlottenVervormingenClick(); });
  invoer->addSeparator();
  Actie(invoer, THoofdOpdracht::EchoInvoergegevens1, {}, [this] { EchoInvoergegevens1Click(); });
  // A check mark says the part of the input is in: only a window's OK (or a
  // file read) sets it, so choosing the item leaves the mark as it was.
  for (THoofdOpdracht o : invoerItems) {
    QAction* a = &Opdracht(o);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [a](bool aan) { a->setChecked(!aan); });
  }

  QMenu* init = menu(THoofdOpdracht::Initialisatie);
  Actie(init, THoofdOpdracht::NieuwProbleem, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NieuwProbleemClick(); });
  Actie(init, THoofdOpdracht::VoorbeeldInitialiseren, QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
    if (!MagProbleemLaten()) return;
    SluitenAndereVensters();
    InitialiserenVoorbeeld();
    VastleggenStand();
  });

  // Shortcuts that stand twice go to the item first in menu order only.
  QMenu* opties = menu(THoofdOpdracht::Opties);
  Actie(opties, THoofdOpdracht::Taalkeuze1, {}, [this] { Form9->Tonen(); });
  opties->addSeparator();
  Actie(opties, THoofdOpdracht::RTFformaatnumeriekeweergave1, {}, [this] { RTFformaatClick(); });
  opties->addSeparator();
  Actie(opties, THoofdOpdracht::Bedrijfslogo1, {}, [this] { OpenenForm10(this); });
  Actie(opties, THoofdOpdracht::Uiterlijk1, {}, [this] { Form12->Tonen(); });
  Actie(opties, THoofdOpdracht::VerwijderToolbar, {}, [this] { toolbar_->setVisible(!Opdracht(THoofdOpdracht::VerwijderToolbar).isChecked()); })
      ->setCheckable(true);
  // Named apart from its caption, which reads the same: the accessibility
  // check takes a caption equal to the object name for a missing one.
  Actie(opties, THoofdOpdracht::Calculator1, {}, [this] { CalculatorClick(); });
  opties->addSeparator();
  Actie(opties, THoofdOpdracht::Automatischeversiecontrole1, {}, [this] { AutomatischeVersieControleClick(); })->setCheckable(true);
  Actie(opties, THoofdOpdracht::Versiecontroleadres1, {}, [this] { OpenenUpdateAdres(this); });

  QMenu* hulp = menu(THoofdOpdracht::Hulp);
  Actie(hulp, THoofdOpdracht::HulpIndex, QKeySequence(Qt::CTRL | Qt::Key_H), [] { HulpIndexTonen(); });
  Actie(hulp, THoofdOpdracht::HelpAboutItem, {}, [this] { AboutBox->Tonen(); });
  Actie(hulp, THoofdOpdracht::Controlenieuweversie1, {}, [] { Controlenieuweversie1Click(); });

  toolbar_ = addToolBar(QString());
  toolbar_->setObjectName(QStringLiteral("ToolBar1"));
  toolbar_->setMovable(false);
  for (const KnopTekst& k : knopTeksten) {
    if (k.knop == TWerkknop::ToolButton4 || k.knop == TWerkknop::ToolButton11 || k.knop == TWerkknop::ToolButton7)
      toolbar_->addSeparator();
    Werkknop(k.knop, k.opdracht)->setIcon(platform::qt::ThemaIcoon(QString::fromLatin1(k.icoon)));
  }
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);

  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  voortgangBalk_ = new QProgressBar(this);
  voortgangBalk_->setObjectName(QStringLiteral("BerekeningVoortgang"));
  voortgangBalk_->setAccessibleName(Q(Tekst(6650)));
  voortgangBalk_->setMaximumWidth(240);
  voortgangBalk_->hide();
  statusBar()->addPermanentWidget(voortgangBalk_);
  // The progress of a calculation on its thread is painted at this pace,
  // not per case.
  voortgangKlok_ = new QTimer(this);
  voortgangKlok_->setInterval(50);
  connect(voortgangKlok_, &QTimer::timeout, this, [this] { VoortgangTonen(); });
  auto* klok = new QTimer(this);
  klok->setObjectName(QStringLiteral("Timer1"));
  klok->setInterval(250);
  connect(klok, &QTimer::timeout, this, [this] { Timer1Timer(); });
  klok->start();

  EditForm = new TEditForm(this);
  Form1 = new TForm1(this);
  Form9 = new TForm9(this);
  Form12 = new TForm12(this);
  Verwijderen = new TTarveloVerwijderenBestandenVanLijst(this);
  AboutBox = new TTarveloAboutBox(this);
  MakenInvoerVensters(this);

  VullenWerkgebied();
  ProbleemNietIngevoerd();
  AllesNietAfgevinkt();
  MRUGLijst = MRUGLezen(StartDirectory);
  MRUGDisplay();
  InstallerenHoofdvenster(this);
  Activeren();
  VastleggenStand();
  // Saves of a run that was killed in the middle leave their temporary
  // files behind: those in the folders this program writes go now.
  platform::OpruimenAchtergelatenBestanden(OutputDirectory);
  for (const std::string& naam : MRUGLijst)
    if (!naam.empty()) platform::OpruimenAchtergelatenBestanden(std::filesystem::path(naam).parent_path().string());
  // Problems the system ended earlier runs on are offered back, each
  // unsaved.
  AanbiedenVeiligheidsKopieen();
}

TSDIAppForm::~TSDIAppForm() {
  StoppenBerekening();
  InstallerenHoofdvenster(nullptr);
  VrijgevenPaalGeheugen();
  try {
    MRUGSchrijven(StartDirectory, MRUGLijst);
  } catch (const std::exception&) {
    // A settings store that cannot be written loses the list, nothing else.
  }
  if (hoofdvenster == this) hoofdvenster = nullptr;
}

void TSDIAppForm::VullenWerkgebied() {
  // The program is the desk the user works at: it takes the whole work
  // area (the desktop's panels stay in view). Maximised, a window manager
  // fits the frame into it; the geometry serves where none runs.
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  setGeometry(s->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
}

QAction* TSDIAppForm::NieuweActie(QMenu* menu, const QKeySequence& toets, std::function<void()> doen) {
  QAction* a = menu->addAction(QString());
  if (!toets.isEmpty()) {
    // A key taken by an earlier item stays with that item.
    bool bezet = false;
    acties_.VoorElk([&](THoofdOpdracht, const QAction& b) { bezet = bezet || b.shortcut() == toets; });
    if (!bezet) a->setShortcut(toets);
  }
  connect(a, &QAction::triggered, this, [doen = std::move(doen)] {
    try {
      doen();
    } catch (const std::exception& fout) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      Melding(fout.what(), platform::MeldingSoort::Fout);
    }
  });
  return a;
}

QAction* TSDIAppForm::Actie(QMenu* menu, THoofdOpdracht o, const QKeySequence& toets, std::function<void()> doen) {
  return acties_.Zetten(o, NieuweActie(menu, toets, std::move(doen)));
}

QToolButton* TSDIAppForm::Werkknop(TWerkknop k, THoofdOpdracht o) {
  auto* knop = knoppen_.Zetten(k, new QToolButton(toolbar_));
  knop->setText(QString::fromLatin1(Naam(o)));
  toolbar_->addWidget(knop);
  QAction* a = &Opdracht(o);
  connect(knop, &QToolButton::clicked, a, &QAction::trigger);
  auto volgen = [knop, a] { knop->setEnabled(a->isEnabled()); };
  connect(a, &QAction::changed, knop, volgen);
  volgen();
  return knop;
}

QAction& TSDIAppForm::RecentBestand(int k) const {
  if (k < 1 || k > static_cast<int>(mrug_.size())) throw std::out_of_range("recent file " + std::to_string(k));
  return *mrug_[static_cast<std::size_t>(k - 1)];
}

void TSDIAppForm::Inschakelen(std::initializer_list<THoofdOpdracht> opdrachten, bool aan) {
  for (THoofdOpdracht o : opdrachten) Opdracht(o).setEnabled(aan);
}

void TSDIAppForm::ProbleemIngevoerd() {
  Inschakelen({THoofdOpdracht::Berekening1, THoofdOpdracht::PlottenGeometriePalenplan, THoofdOpdracht::Plottenbelastingen1}, true);
  Inschakelen({THoofdOpdracht::PlottenVervormingenPalenplan}, false);
}
void TSDIAppForm::ProbleemNietIngevoerd() {
  Inschakelen({THoofdOpdracht::Berekening1, THoofdOpdracht::PlottenGeometriePalenplan, THoofdOpdracht::Plottenbelastingen1, THoofdOpdracht::PlottenVervormingenPalenplan},
              false);
}
void TSDIAppForm::Afvinken(bool aan) {
  for (THoofdOpdracht o : invoerItems) Opdracht(o).setChecked(aan);
}
void TSDIAppForm::AllesAfgevinkt() { Afvinken(true); }
void TSDIAppForm::AllesNietAfgevinkt() { Afvinken(false); }
void TSDIAppForm::BerekeningInschakelen() { AllesIngevoerd(); }
void TSDIAppForm::VervormingenPlotInschakelen() { Inschakelen({THoofdOpdracht::PlottenVervormingenPalenplan}, true); }

void TSDIAppForm::AllesIngevoerd() {
  const bool vlaggen = InvoerGereed.Plaats && InvoerGereed.Eigenschappen && InvoerGereed.Hellingen &&
                       InvoerGereed.Belasting;
  bool vinken = true;
  for (THoofdOpdracht o : {THoofdOpdracht::PlaatsVanDePalen, THoofdOpdracht::EigenschappenPalen,
                           THoofdOpdracht::HellingenPalen, THoofdOpdracht::BelastingPalenplan})
    vinken = vinken && Opdracht(o).isChecked();
  if (vlaggen || vinken) ProbleemIngevoerd();
}

void TSDIAppForm::TonenUitvoerInEditor(const std::string& naam) {
  EditForm->Tonen(Q(naam));
}

void TSDIAppForm::TaalKeuze() {
  TaalOffset = TaalKeuzeNr == 1 ? 10000 : 20000;
  platform::qt::LadenQtVertaling(TaalKeuzeNr == 1);
  captionBasis_ = Q(Tekst(7) + "    " + Tekst(1) + "  1.2");
  for (const MenuTekst& m : menuTeksten) Opdracht(m.opdracht).setText(Q(Tekst(m.nummer)));
  Opdracht(THoofdOpdracht::Wissenlijst1).setStatusTip(Q(Tekst(346)));
  Opdracht(THoofdOpdracht::RTFformaatnumeriekeweergave1).setText(Q(Tekst(RTFWeergave ? 173 : 174)));
  for (const KnopTekst& k : knopTeksten) {
    QToolButton& knop = Knop(k.knop);
    knop.setToolTip(Q(Tekst(k.hint)));
    knop.setAccessibleName(Q(Tekst(k.hint)));
    knop.setText(Q(Tekst(k.hint)));
  }
  Opdracht(THoofdOpdracht::Hulp).setStatusTip(Q(Tekst(140)));
  if (windowTitle().isEmpty()) setWindowTitle(captionBasis_);
  MRUGDisplay();
}

void TSDIAppForm::Timer1Timer() {
  setWindowTitle(captionBasis_ + QString(11, QLatin1Char(' ')) + QTime::currentTime().toString(Qt::TextDate));
}

void TSDIAppForm::Activeren() {
  const auto geheel = [](const std::string& sleutel, const char* naam, long long standaard) {
    return LezenGeheelInstelling(sleutel, naam, standaard);
  };
  TaalKeuzeNr = static_cast<int>(geheel(Instel + "/TaalUitvoer", "TaalkeuzeNr", 2));
  TaalIndex = TaalKeuzeNr == 1 ? 0 : 1;
  RTFWeergave = geheel(Instel + "/RTF_weergave", "RTF", 1) != 0;
  TaalKeuze();
  AutomatischeVersieControle = geheel(Instel + "/AutomaticVersionCheck", "VersionCheck", 1) != 0;
  Opdracht(THoofdOpdracht::Automatischeversiecontrole1).setChecked(AutomatischeVersieControle);
  StartenBereikbaarheidsTest();
  if (Form12->SkinBijActiveren) {
    const long long index = geheel("Tarvelo.Settings/SkinNumber", "ChoiceSkinNumber", 0);
    Form12->SetStyleByIndex(static_cast<int>(index));
  }
}

void TSDIAppForm::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Activeren();
  QMainWindow::changeEvent(e);
}

// Closing ends the program: every other window closes with it, as its own
// close would (keeping its place, closing the windows that belong to it).
void TSDIAppForm::closeEvent(QCloseEvent* e) {
  // A calculation at work ends first: its report is not written.
  StoppenBerekening();
  if (!MagProbleemLaten()) {
    e->ignore();
    return;
  }
  QMainWindow::closeEvent(e);
  if (e->isAccepted()) SluitenAndereVensters();
}

namespace {
// The problem as its file holds it; nothing for data no file can hold.
std::optional<std::string> Stand() {
  try {
    return InvoerBestandTekst(Probleem);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
}  // namespace

void TSDIAppForm::VastleggenStand() { opgeslagen_ = Stand(); }

void TSDIAppForm::VastleggenGelezenOfOpgeslagen() {
  VastleggenStand();
  // The file as it is now is the one this program knows, which the next
  // save compares with.
  platform::VastleggenBestandStand(NaamInvoerBestand);
}

void TSDIAppForm::BewarenBijSignaal(int signaal) {
  platform::StilleKoppeling stil;
  platform::HaakBlok blok(stil);
  StoppenBerekening();
  if (ProbleemGewijzigd()) OpslaanVeiligheidsKopie(platform::qt::SignaalNaam(signaal));
}

void InstallerenAfsluitSignalen(std::function<void(int)> Einde) {
  if (!Einde) Einde = platform::qt::BeeindigenNaSignaal;
  platform::qt::InstallerenAfsluitSignalen([Einde = std::move(Einde)](int signaal) {
    if (TSDIAppForm* v = SDIAppForm()) v->BewarenBijSignaal(signaal);
    Einde(signaal);
  });
}

bool TSDIAppForm::ProbleemGewijzigd() const {
  // Data that no file can hold count as changed only when they could be
  // written before: there is nothing a save could keep.
  return Stand() != opgeslagen_;
}

bool TSDIAppForm::MagProbleemLaten() {
  if (!BevestigenInvoerVensters()) return false;
  if (!ProbleemGewijzigd()) return true;
  const int antwoord = Melding(Tekst(6280), platform::MeldingSoort::Bevestiging,
                               platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
  if (antwoord == platform::Resultaat::Nee) return true;
  if (antwoord != platform::Resultaat::Ja) return false;
  try {
    SchrijvenGegevensBestandClick();
  } catch (const std::exception& fout) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melding(fout.what(), platform::MeldingSoort::Fout);
    return false;
  }
  // Save As may have been cancelled.
  return !ProbleemGewijzigd();
}

void TSDIAppForm::MRUGDisplay() {
  const auto items = MRUGItems(MRUGLijst);
  Opdracht(THoofdOpdracht::Wissenlijst1).setVisible(!items.empty());
  for (auto* a : mrug_) a->setVisible(false);
  for (const MRUGItem& item : items) {
    QAction* a = mrug_[item.Entry];
    a->setVisible(true);
    a->setText(Q(item.Caption));
    a->setStatusTip(item.Aanwezig ? QString() : Q(Tekst(344)));
  }
}

bool TSDIAppForm::BestandInGebruik(const std::string& naam) {
  // A read-only file is read only when the user says so. Reading needs read
  // access only, so the answer Yes reads it, and No leaves it unread without
  // a further message (it is not in use by anyone).
  if (AlleenLezen(naam) && !LezenAlleenLezenToegestaan(naam)) return true;
  std::ifstream in(naam, std::ios::binary);
  if (in) return false;
  Melding(Tekst(5288), platform::MeldingSoort::Waarschuwing);
  return true;
}

void TSDIAppForm::MRUGOpenChild(int item) {
  if (item < 1 || item > static_cast<int>(MRUGLijst.size())) return;
  const std::string naam = MRUGLijst[item - 1];
  if (naam.empty()) return;
  AboutBox->hide();
  try {
    std::error_code fout;
    if (!std::filesystem::is_directory(std::filesystem::path(naam).parent_path(), fout)) {
      Melding(Tekst(344), platform::MeldingSoort::Waarschuwing);
      return;
    }
    if (std::filesystem::exists(naam, fout) && BestandInGebruik(naam)) return;
    if (!MagProbleemLaten()) return;
    SluitenAndereVensters();
    InlezenInvoerBestand(naam);
    MRUGDisplay();
    NaamInvoerBestand = naam;
    VastleggenGelezenOfOpgeslagen();
  } catch (const InvoerBestandFout& fout) {
    // The reader says what is wrong and where (a pile, a field): say it.
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melding(fout.what(), platform::MeldingSoort::Fout);
  } catch (const std::exception&) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melding(Tekst(4940), platform::MeldingSoort::Fout);
  }
}

void TSDIAppForm::SluitenAndereVensters() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
}

void TSDIAppForm::InlezenGegevensClick() {
  if (!MagProbleemLaten()) return;
  const QString voorstel = Q(NaamInvoerBestand);
  std::optional<QString> keuze;
  if (OpenDialoogHaak) {
    keuze = OpenDialoogHaak(voorstel);
  } else {
    const QString n = QFileDialog::getOpenFileName(this, QString(), voorstel,
                                                   Q(Tekst(34)) + QStringLiteral(" (*.TarveloIN)"));
    if (!n.isEmpty()) keuze = n;
  }
  if (keuze) OpenenBestand(keuze->toStdString());
}

bool TSDIAppForm::OpenenBestand(const std::string& naam) {
  // The views close first: nothing of the earlier problem stays shown.
  SluitenAndereVensters();
  try {
    InlezenInvoerBestand(naam);
  } catch (const std::exception& fout) {
    // The reader says what is wrong and where; the problem stays as it was.
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melding(fout.what(), platform::MeldingSoort::Fout);
    return false;
  }
  NaamInvoerBestand = naam;
  VastleggenGelezenOfOpgeslagen();
  MRUGUpdate(MRUGLijst, NaamInvoerBestand);
  MRUGDisplay();
  return true;
}

void TSDIAppForm::OpenenVanOpdrachtregel(const QStringList& argumenten) {
  // The first argument that is no option names the input file; a name
  // relative to the folder the program was started in is taken from there.
  for (const QString& a : argumenten.mid(1))
    if (!a.startsWith(QLatin1Char('-'))) {
      OpenenBestand(QFileInfo(a).absoluteFilePath().toStdString());
      return;
    }
}

void TSDIAppForm::SchrijvenGegevensBestandClick() {
  // What an open window shows typed goes into the file.
  if (!BevestigenInvoerVensters()) return;
  if (NaamInvoerBestand.empty()) {
    SchrijvenGegevensAlsClick();
    return;
  }
  // Another program (or a second Tarvelo on the same file) saved it since
  // this one read or saved it: replacing it unasked would lose those edits
  // without anybody knowing.
  if (platform::BestandEldersGewijzigd(NaamInvoerBestand)) {
    const int antwoord = Melding(Q(Tekst(7704)).arg(Q(NaamInvoerBestand)).toStdString(), platform::MeldingSoort::Waarschuwing,
                                 platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
    if (antwoord == platform::Resultaat::Nee) {
      SchrijvenGegevensAlsClick();
      return;
    }
    if (antwoord != platform::Resultaat::Ja) return;
  }
  WegschrijvenInvoerBestand(NaamInvoerBestand);
  VastleggenGelezenOfOpgeslagen();
}

std::optional<std::string> TSDIAppForm::VragenOpslagNaam(const QString& Voorstel) {
  if (SaveDialoogHaak) {
    const std::optional<QString> keuze = SaveDialoogHaak(Voorstel);
    if (!keuze) return std::nullopt;
    return keuze->toStdString();
  }
  QString n = QFileDialog::getSaveFileName(this, QString(), Voorstel, Q(Tekst(34)) + QStringLiteral(" (*.TarveloIN)"));
  if (n.isEmpty()) return std::nullopt;
  if (QFileInfo(n).suffix().isEmpty()) n += QStringLiteral(".TarveloIN");
  return n.toStdString();
}

void TSDIAppForm::SchrijvenGegevensAlsClick() {
  if (!BevestigenInvoerVensters()) return;
  const std::optional<std::string> keuze = VragenOpslagNaam(Q(NaamInvoerBestand));
  if (!keuze) return;
  WegschrijvenInvoerBestand(*keuze);
  NaamInvoerBestand = *keuze;
  VastleggenGelezenOfOpgeslagen();
}

namespace {

// What Tarvelo does with a safety copy the start lists.
class KopieHandelingen : public platform::qt::TKopieHandelingen {
 public:
  KopieHandelingen(TSDIAppForm* Hoofd, std::function<std::optional<std::string>(const QString&)> VragenNaam)
      : hoofd_(Hoofd), vragenNaam_(std::move(VragenNaam)) {}
  std::string Sleutel() const override { return VeiligheidsKopieSleutel(); }
  QString Reden(const platform::WachtendeKopie& Kopie) const override { return Q(Tekst(7734)).arg(Q(Kopie.code)); }
  bool Terugnemen(platform::WachtendeKopie& Kopie) override {
    if (!TerugnemenVeiligheidsKopie(Kopie)) return false;
    // Not recorded as read or saved: closing asks to save it, under the
    // name of the file it belongs to.
    hoofd_->MRUGDisplay();
    return true;
  }
  std::optional<std::string> VragenNaam(const platform::WachtendeKopie& Kopie) override {
    return vragenNaam_(Q(Kopie.project));
  }
  bool Schrijven(const platform::WachtendeKopie& Kopie, const std::string& Doel) override {
    try {
      BewarenVeiligheidsKopieAls(Kopie, Doel);
    } catch (const InvoerBestandFout& fout) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      Melding(fout.what(), platform::MeldingSoort::Fout);
      hoofd_->AllesIngevoerd();
      return false;
    }
    // The write enabled the calculation for the copy's problem, not for
    // the one in the window.
    hoofd_->AllesIngevoerd();
    MRUGUpdate(hoofd_->MRUGLijst, Doel);
    hoofd_->MRUGDisplay();
    return true;
  }

 private:
  TSDIAppForm* hoofd_;
  std::function<std::optional<std::string>(const QString&)> vragenNaam_;
};

}  // namespace

void TSDIAppForm::AanbiedenVeiligheidsKopieen() {
  std::vector<platform::WachtendeKopie> kopieen = WachtendeVeiligheidsKopieen();
  if (kopieen.empty()) return;
  AboutBox->NietBegroeten();
  const platform::qt::KopieenTeksten t = platform::qt::KopieenTekstenUitTabel([](int n) { return Q(Tekst(n)); });
  auto* dialoog = new platform::qt::TKopieenDialoog(
      this, t, std::move(kopieen),
      std::make_unique<KopieHandelingen>(this, [this](const QString& v) { return VragenOpslagNaam(v); }));
  dialoog->Tonen();
}

void TSDIAppForm::NieuwProbleemClick() {
  if (!MagProbleemLaten()) return;
  SluitenAndereVensters();
  InitialiserenProbleem();
  VastleggenStand();
  Melding(Tekst(35), platform::MeldingSoort::Informatie);
}

void TSDIAppForm::Berekening1Click() {
  if (BerekeningBezig() || !BevestigenInvoerVensters()) return;
  const std::string naam = RapportNaam(NaamInvoerBestand, Titel1);
  const long long resultaten =
      static_cast<long long>(AantalPalen) * (AantalBelastingGevallen + std::max<int>(AantalCombinaties, 0));
  // The calculation writes each pile's EA/L from its E, A and L into the
  // problem: a result of what was typed, not an edit. A problem unchanged
  // before it stays unchanged after it.
  ongewijzigdVoorBerekening_ = !ProbleemGewijzigd();
  if (resultaten < DraadVanaf) {
    RekenenPalenplan(naam);
    if (ongewijzigdVoorBerekening_) VastleggenStand();
    return;
  }
  // The checks, the assembly and the factorisation take milliseconds and
  // may ask the user: they stay here. The cases and the report go to the
  // thread.
  BerekeningGereed = false;
  if (!VoorbereidenBerekening()) {
    if (ongewijzigdVoorBerekening_) VastleggenStand();
    return;
  }
  StartenBerekeningInDraad(naam);
}

bool TSDIAppForm::BerekeningBezig() const { return voortgang_ != nullptr; }

void TSDIAppForm::StartenBerekeningInDraad(const std::string& naam) {
  // While the thread reads the problem and writes the results, nothing may
  // change the one or show the other: every command but help, the
  // calculator, the tool bar's switch and the end is held disabled, and so
  // is every other window; a plot of displacements shows the results being
  // replaced and closes.
  if (Form8 && Form8->isVisible() && PlotModus.PlotVervormingen) Form8->close();
  static const std::set<THoofdOpdracht> vrij = {THoofdOpdracht::HulpIndex, THoofdOpdracht::HelpAboutItem,
                                                THoofdOpdracht::Controlenieuweversie1, THoofdOpdracht::Calculator1,
                                                THoofdOpdracht::VerwijderToolbar, THoofdOpdracht::Einde};
  vastgehouden_.clear();
  // A hidden item (a recent file not in the list yet) reads as disabled
  // and cannot be chosen: held, it would be put back disabled for good and
  // stay grey once shown.
  const auto vasthouden = [this](QAction* a) {
    if (!a->isVisible()) return;
    vastgehouden_.emplace_back(a, a->isEnabled());
    a->setEnabled(false);
  };
  acties_.VoorElk([&](THoofdOpdracht o, QAction& a) {
    if (!a.menu<QMenu*>() && !vrij.count(o)) vasthouden(&a);
  });
  for (QAction* a : mrug_) vasthouden(a);
  vastgehoudenVensters_.clear();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && w->isEnabled() && !qobject_cast<QMenu*>(w)) {
      vastgehoudenVensters_.emplace_back(w);
      w->setEnabled(false);
    }

  voortgang_ = std::make_unique<RapportVoortgang>();
  voortgangBalk_->setRange(0, 0);
  voortgangBalk_->show();
  statusBar()->showMessage(Q(Tekst(6650)));
  voortgangKlok_->start();
  RapportVoortgang* v = voortgang_.get();
  rekenDraad_ = QThread::create([this, v, naam, begin = BijDraadBegin] {
    if (begin) begin();
    bool gelukt = false;
    std::string fout;
    try {
      gelukt = MakenUitvoerRapport(naam, v);
    } catch (const std::exception& e) {
      fout = e.what();
    }
    // The window waits for this thread before it goes, so it is still there
    // when the result arrives.
    QMetaObject::invokeMethod(
        this, [this, naam, gelukt, fout] { BerekeningAfronden(naam, gelukt, fout); }, Qt::QueuedConnection);
  });
  rekenDraad_->setObjectName(QStringLiteral("Tarvelo-berekening"));
  connect(rekenDraad_, &QThread::finished, rekenDraad_, &QObject::deleteLater);
  rekenDraad_->start();
}

void TSDIAppForm::VoortgangTonen() {
  if (!voortgang_) return;
  const int totaal = voortgang_->Totaal, gedaan = voortgang_->Gedaan;
  if (totaal <= 0) return;
  voortgangBalk_->setRange(0, totaal);
  voortgangBalk_->setValue(std::min(gedaan, totaal));
  statusBar()->showMessage(Q(Tekst(6650) + " " + std::to_string(std::min(gedaan, totaal)) + " / " +
                             std::to_string(totaal)));
}

void TSDIAppForm::BerekeningAfronden(const std::string& naam, bool gelukt, const std::string& fout) {
  // Once only: a stopped calculation has ended before its result arrives.
  if (!voortgang_) return;
  if (rekenDraad_) rekenDraad_->wait();
  const bool gestopt = voortgang_->Stoppen, nietOplosbaar = voortgang_->NietOplosbaar;
  voortgang_.reset();
  voortgangKlok_->stop();
  voortgangBalk_->hide();
  statusBar()->clearMessage();
  for (auto& [a, aan] : vastgehouden_)
    if (a) a->setEnabled(aan);
  vastgehouden_.clear();
  for (QPointer<QWidget>& w : vastgehoudenVensters_)
    if (w) w->setEnabled(true);
  vastgehoudenVensters_.clear();
  if (ongewijzigdVoorBerekening_) VastleggenStand();
  if (gestopt) return;
  if (nietOplosbaar)
    platform::Haak().TonenMelding(Tekst(87), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  if (!fout.empty()) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melding(fout, platform::MeldingSoort::Fout);
  } else {
    // As the calculation in the command ends: the report shown, and the
    // displacements plot open to a complete result.
    if (gelukt) {
      BerekeningGereed = true;
      VervormingenPlotInschakelen();
    }
    TonenUitvoerInEditor(naam);
  }
  if (NaBerekening) NaBerekening();
}

void TSDIAppForm::StoppenBerekening() {
  if (!voortgang_) return;
  voortgang_->Stoppen = true;
  if (rekenDraad_) rekenDraad_->wait();
  // The result the thread posted finds the calculation ended.
  BerekeningAfronden({}, false, {});
}

void TSDIAppForm::EchoInvoergegevens1Click() { SchrijvenInvoerEcho(); }

void TSDIAppForm::CalculatorClick() {
  bool gestart = false;
  if (CalculatorHaak) {
    gestart = CalculatorHaak();
  } else {
    auto& p = platform::Haak<common::TProgrammaKoppeling>();
    for (const char* naam : {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"}) {
      const QString pad = p.Zoeken(QString::fromLatin1(naam));
      if (!pad.isEmpty() && p.Starten(pad, {})) {
        gestart = true;
        break;
      }
    }
  }
  if (!gestart) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melding(Tekst(33), platform::MeldingSoort::Waarschuwing);
  }
}

void TSDIAppForm::RTFformaatClick() {
  RTFWeergave = !RTFWeergave;
  Opdracht(THoofdOpdracht::RTFformaatnumeriekeweergave1).setText(Q(Tekst(RTFWeergave ? 173 : 174)));
  // Stored before the message: closing the message activates the main
  // window again, which reads the settings; read before the store, the old
  // format would come back and be stored, and the next report ignore the
  // choice.
  platform::Instellingen().SchrijvenTekst(Instel + "/RTF_weergave", "RTF", RTFWeergave ? "1" : "0");
  Melding(Tekst(RTFWeergave ? 175 : 176), platform::MeldingSoort::Informatie);
}

void TSDIAppForm::AutomatischeVersieControleClick() {
  AutomatischeVersieControle = !AutomatischeVersieControle;
  Opdracht(THoofdOpdracht::Automatischeversiecontrole1).setChecked(AutomatischeVersieControle);
  StartenBereikbaarheidsTest();
  platform::Instellingen().SchrijvenTekst(Instel + "/AutomaticVersionCheck", "VersionCheck",
                                          AutomatischeVersieControle ? "1" : "0");
  Melding(Tekst(AutomatischeVersieControle ? 312 : 313), platform::MeldingSoort::Informatie);
}

}  // namespace tarvelo
