#include "ormitra/shell/VelstoRekenProces.h"

#include <utility>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/OpslagBijFout.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/shell/VelstoAanpassenLabdasFictief.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/Vensternamen.h"
#include "platform/qt/Dialogen.h"

namespace ormitra {

namespace {

// Refuses to close the main window: the run still uses it.
class TSluitenWeigeren : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Close) return false;
    e->ignore();
    return true;
  }
};

// The main window while a run is going on: every command off (menus, tool
// buttons, shortcuts), every child window except the run's own progress
// windows and closing the program, and the progress lines also shown in the
// calculation messages. Everything comes back on every way out, an exception
// included.
class TRekenBlok {
 public:
  explicit TRekenBlok(TMainForm* hoofd) : doorgifte_(platform::Haak()) {
    RekenenBezig = true;
    vorige_ = platform::InstallerenHaak(&doorgifte_);
    if (!hoofd) return;
    hoofd_ = hoofd;
    hoofd->installEventFilter(&weigeren_);
    Uit(hoofd->menuBar());
    Uit(hoofd->Panel6);
    for (QAction* a : hoofd->findChildren<QAction*>())
      if (a->isEnabled()) {
        a->setEnabled(false);
        acties_.emplace_back(a);
      }
    for (QMdiSubWindow* sub : hoofd->MdiArea->subWindowList()) {
      QWidget* w = sub->widget();
      if (w != VelstoVoortgangRekenen1 && w != VelstoVoortgangAfda1) Uit(sub);
    }
  }
  ~TRekenBlok() {
    if (hoofd_) hoofd_->removeEventFilter(&weigeren_);
    for (auto& w : widgets_)
      if (w) w->setEnabled(true);
    for (auto& a : acties_)
      if (a) a->setEnabled(true);
    platform::InstallerenHaak(vorige_);
    RekenenBezig = false;
  }
  TRekenBlok(const TRekenBlok&) = delete;
  TRekenBlok& operator=(const TRekenBlok&) = delete;

 private:
  void Uit(QWidget* w) {
    if (!w || !w->isEnabled()) return;
    w->setEnabled(false);
    widgets_.emplace_back(w);
  }
  TVoortgangKoppeling doorgifte_;
  TSluitenWeigeren weigeren_;
  QPointer<TMainForm> hoofd_;
  platform::Koppeling* vorige_ = nullptr;
  std::vector<QPointer<QWidget>> widgets_;
  std::vector<QPointer<QAction>> acties_;
};

// The slip-plane plots the run made meaningful get their menu commands; the
// main window shows them when it next updates its commands.
void ToepassenGlijvlakFeiten(const TGlijvlakFeiten& G) {
  if (G.Culmann) MainForm.GlijvlakkenCulmann1.Zichtbaar = true;
  if (G.Ankerschot) MainForm.Glijvlakkenankerschot11.Zichtbaar = *G.Ankerschot;
}

}  // namespace

TVelstoRekenProces1::TVelstoRekenProces1(TMainForm* hoofd, std::string Projectbestand)
    : hoofd_(hoofd), project_(std::move(Projectbestand)) {
  setObjectName("VelstoRekenProces1");
  SchalenFormulier(this);
  auto* lay = new QVBoxLayout(this);
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", {});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  LabelEffect1->setWordWrap(true);
  CheckBox1 = MaakOnderdeel<QCheckBox>(this, "CheckBox1", {});
  CheckBox2 = MaakOnderdeel<QCheckBox>(this, "CheckBox2", {});
  RadioButton1 = MaakOnderdeel<QRadioButton>(this, "RadioButton1", {});
  RadioButton2 = MaakOnderdeel<QRadioButton>(this, "RadioButton2", {});
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", {});
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  Label2->setBuddy(ComboBox1);
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", {});
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn1->setDefault(true);
  // The help has no pages yet; its button shows only its hint.
  BitBtn3->setEnabled(false);
  lay->addWidget(LabelEffect1);
  lay->addWidget(CheckBox1);
  lay->addWidget(CheckBox2);
  lay->addWidget(RadioButton1);
  lay->addWidget(RadioButton2);
  auto* fase = new QHBoxLayout;
  fase->addWidget(Label2);
  fase->addWidget(ComboBox1);
  fase->addStretch();
  lay->addLayout(fase);
  lay->addWidget(Label1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  VullenStartDialoog();
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Click(); });
}

void TVelstoRekenProces1::VullenStartDialoog() {
  setWindowTitle(Tekst(825));
  LabelEffect1->setText(Tekst(826));
  Label1->setText(Tekst(827));
  BitBtn1->setText(Tekst(828));
  BitBtn2->setText(Tekst(829));
  CheckBox1->setText(AantalBouwfasen > 1 ? Tekst(830) : Tekst(831));
  CheckBox2->setText(Tekst(832));
  RadioButton1->setText(Tekst(833));
  RadioButton2->setText(Tekst(834));
  BitBtn3->setText(Tekst(4));
  BitBtn3->setToolTip(Tekst(83));
  // The phase question names the phase box also while both are hidden.
  Label2->setText(Tekst(835));
  Label2->hide();
  ComboBox1->hide();
  if (Rekenopties.ProbabilistischeBerekening) {
    if (AantalBouwfasen > 1) {
      Label2->show();
      ComboBox1->show();
      ComboBox1->clear();
      for (int p = 1; p <= AantalBouwfasen; ++p) ComboBox1->addItem(QString::number(p));
      ComboBox1->setCurrentIndex(0);
    }
    faseKeuze_ = 1;
  }
  // The choices of the last run come back, as far as this input offers them.
  const TStartOpties& vorige = VorigeStartOpties();
  if (Rekenopties.ProbabilistischeBerekening) {
    CheckBox1->hide();
  } else if (PhiCReductieAangeboden(Rekenopties)) {
    CheckBox1->setEnabled(true);
    CheckBox1->setChecked(vorige.PhiCReductie);
  } else {
    CheckBox1->setEnabled(false);
    CheckBox1->setChecked(false);
  }
  // The dialog comes before the run: it asks the run's rule of the input as
  // it stands now, and leaves the run's record alone.
  const bool ankerschot =
      AnkerschotAangeboden(Rekenopties, AantalBouwfasen, Verankering, VasteSteunpunten, VerendeSteunpunten);
  CheckBox2->setChecked(ankerschot);
  CheckBox2->setVisible(ankerschot);
  if (vorige.UitvoerOmvang == 1)
    RadioButton1->setChecked(true);
  else if (vorige.UitvoerOmvang == 2)
    RadioButton2->setChecked(true);
  // Under the EN 1997 factors the phi-c reduction is offered as well: the
  // run reduces the characteristic strengths after the pass without
  // factors, and a box hidden with a tick left in it would reduce them
  // unseen.
  if (!Rekenopties.KlassiekeCoefficienten) ComboBox1->hide();
}

void TVelstoRekenProces1::ComboBox1Click() {
  bool getal = false;
  int fase = ComboBox1->currentText().trimmed().toInt(&getal);
  if (!getal) fase = 0;
  faseKeuze_ = std::max(1, std::min(fase, AantalBouwfasen));
}

TStartOpties TVelstoRekenProces1::LezenStartDialoog() {
  TStartOpties opties{project_};
  if (Rekenopties.ProbabilistischeBerekening)
    opties.FaseProbabilistisch = faseKeuze_;
  else
    opties.PhiCReductie = PhiCReductieAangeboden(Rekenopties) && CheckBox1->isChecked();
  opties.UitvoerOmvang = RadioButton2->isChecked() ? 2 : RadioButton1->isChecked() ? 1
                                                                                   : VorigeStartOpties().UitvoerOmvang;
  if (!CheckBox2->isHidden()) opties.Ankerschot = CheckBox2->isChecked();
  opties.Culmann = VorigeCulmannOpties();
  return opties;
}

void TVelstoRekenProces1::BitBtn2Click() { SluitenKindvenster(this); }

void TVelstoRekenProces1::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(e);
    return;
  }
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      auto* knop = qobject_cast<QPushButton*>(focusWidget());
      if (knop != BitBtn2 && knop != BitBtn3) knop = BitBtn1;
      if (knop->isEnabled()) knop->click();
      break;
    }
    case Qt::Key_Escape: BitBtn2->click(); break;
    default: QWidget::keyPressEvent(e); return;
  }
  e->accept();
}

void TVelstoRekenProces1::BitBtn1Click() {
  if (RekenenBezig) return;
  // Windows closed while the run goes on (this dialog among them) are freed
  // only afterwards; these pointers tell what is left.
  QPointer<TVelstoRekenProces1> zelf(this);
  QPointer<TMainForm> hoofd = hoofd_;
  const std::string project = project_;
  const bool probabilistisch = Rekenopties.ProbabilistischeBerekening;
  const bool culmann = Rekenopties.GekniktMaaiveld;
  const TStartOpties opties = LezenStartDialoog();
  InstallerenRekenVensters();
  OpenenVoortgangRekenen(hoofd);
  if (probabilistisch) OpenenVoortgangAfda(hoofd);
  bool begonnen = false;
  {
    TRekenBlok blok(hoofd);
    if (BerekeningUitvoerenHaak) begonnen = BerekeningUitvoerenHaak(opties);
  }
  VoortgangBijwerken();
  // Stops after the last progress update count too.
  if (probabilistisch && VelstoVoortgangAfda1) VelstoVoortgangAfda1->WandTeKortTonen(EvaluatiesNietMogelijk());
  if (!begonnen) return;
  ToepassenGlijvlakFeiten(Runresultaat().GlijvlakFeiten);
  // The Culmann run shows its own hint once its report is finished.
  if (!probabilistisch && !culmann) TonenVluchtigeInformatie();
  MainForm.BerekeningUitgevoerd = true;
  // An engineer who turned to other work during a long run hears of its end
  // from the desktop.
  const std::string projectnaam = QFileInfo(QString::fromStdString(project)).fileName().toStdString();
  TonenWindowsNotificatie("Ormitra", ResourceLocalizer::GetString(6470) + projectnaam, true);
  // The report heads the recent text files.
  RecenteTekstbestanden().MRUUpdate(RapportnaamRun());
  RecenteTekstbestanden().Opslaan();
  if (EditorKoppeling.MRUDisplay) EditorKoppeling.MRUDisplay();
  if (hoofd) {
    hoofd->InstellenSplitView1(false);
    hoofd->ModeAanpassen(1);
  }
  if (zelf) SluitenKindvenster(zelf);
}

void OpenenStartDialoog(TMainForm* hoofd, const std::string& Projectbestand) {
  SluitenKindvenster(VelstoRekenProces1);
  VelstoRekenProces1 = new TVelstoRekenProces1(hoofd, Projectbestand);
  QWidget* frame = PlaatsenInFrame(VelstoRekenProces1, VelstoRekenProces1->sizeHint());
  frame->setFixedSize(frame->sizeHint());
  BewarenVensterStand(frame, "VelstoRekenProces1", false);
  VelstoRekenProces1->BitBtn1->setFocus();
  platform::Haak<platform::qt::TDialogen>().DialoogGeopend(*VelstoRekenProces1);
}

namespace {

// The program's windows as the core reaches them.
class TRekenVensters : public TGebruikersKoppeling {
 public:
  void TonenUitvoer(const std::string& Bestandsnaam) override { ormitra::TonenUitvoer(Bestandsnaam); }
  void TonenOpslagBijFout(const std::string& Code) override { ormitra::TonenOpslagBijFout(Code); }
  void FoutlijstMaken() override { MakenFoutlijst(Hoofdvenster()); }
  void FoutlijstRegel(const std::string& Regel) override { TonenFoutlijstRegel(Regel); }
  void AfdaVoortgang(const TAfdaVoortgang& Voortgang) override { TonenAfdaVoortgang(Voortgang); }
  void AfdaVoortgangSluiten() override { SluitenKindvenster(VelstoVoortgangAfda1); }
  void AfdaVoortgangTotaal(int Totaal) override {
    if (VelstoVoortgangAfda1) VelstoVoortgangAfda1->TotaalTonen(Totaal);
  }
  bool CulmannDialoog() override {
    OpenenCulmannDialoog();
    return true;
  }
  // The option "adjust the coefficients" of a classic Culmann run: the dialog
  // takes the run over.
  bool OpenenFictieveLabdas() override {
    ormitra::OpenenFictieveLabdas();
    return true;
  }
  void TonenVluchtigeInformatie() override { ormitra::TonenVluchtigeInformatie(); }
  // The end of a Culmann run: a fresh slip-plane plot through the menu
  // command's own handler, and the menu and the output tree showing the
  // commands the run has made meaningful.
  void TonenGlijvlakken(bool Ankerschot) override {
    ToepassenGlijvlakFeiten({.Culmann = true, .Ankerschot = Ankerschot});
    TMainForm* hoofd = Hoofdvenster();
    if (!hoofd) return;
    hoofd->OpdrachtenBijwerken();
    hoofd->InstellenSplitView1(false);
    hoofd->OpenenPlot(Vensternaam::VelstoPlotCulmannDrukken1, false);
  }
  // After the slip circles of the last phase: the geometry plot with the
  // grid shown, on the last phase (an open plot is kept).
  void GeometriePlotGlijcirkels() override {
    RasterGlijvlakkenZichtbaar = true;
    auto* v = Venster<TVelstoPlotGeometry1>(Vensternaam::VelstoPlotGeometry1);
    if (!v) v = OpenenGeometriePlot();
    v->CheckBox1->setVisible(true);
    v->CheckBox1->setChecked(true);
    if (v->TabSet1->Aantal() > 0) v->TabSet1->TabIndex(v->TabSet1->Aantal() - 1);
    v->FormPaint();
  }
};

}  // namespace

void InstallerenRekenVensters() {
  // Windows a test installed for a while stay.
  static TRekenVensters vensters;
  if (!platform::HaakGeinstalleerd<TGebruikersKoppeling>()) platform::InstallerenHaak<TGebruikersKoppeling>(&vensters);
}

}  // namespace ormitra
