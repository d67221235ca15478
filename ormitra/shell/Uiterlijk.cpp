#include "ormitra/shell/Uiterlijk.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/shell/NumeriekFormaatSetUp.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Vergrootglas.h"
#include "ormitra/shell/Vormgeving.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "ormitra/vensters/Vensternamen.h"

namespace ormitra {

int UnitsTekst(bool ISO_units, int EenheidNr) {
  if (ISO_units) return EenheidNr >= 1 && EenheidNr <= 4 ? 184 + EenheidNr : 0;
  return EenheidNr >= 1 && EenheidNr <= 6 ? 188 + EenheidNr : 0;
}

void AanpassenUnits(TMainForm* Hoofd) {
  if (!Hoofd) return;
  const int n = UnitsTekst(EenhedenKeuze.ISO_units, EenhedenKeuze.EenheidNr);
  if (QAction* a = Hoofd->Opdracht("UnitskNandmeters1"); a && n) a->setText(Tekst(n));
}

std::optional<TMenuFont> BepalenMenuFont(bool HDPI_Aware, bool Automatisch, int SchermHoogte, int Referentie,
                                         int Start) {
  if (HDPI_Aware || Start <= 0) return std::nullopt;
  const double r = (Automatisch ? SchermHoogte : Referentie) / static_cast<double>(Start);
  return TMenuFont{r > 1 ? QStringLiteral("Times New Roman") : QStringLiteral("Segoe UI"), AfrondenEven(9 * r)};
}

void AanpassenFontMenu(TMainForm* Hoofd) {
  if (!Hoofd) return;
  QScreen* scherm = QGuiApplication::primaryScreen();
  const int hoogte = scherm ? scherm->geometry().height() : SchermHoogteStart;
  const auto font = BepalenMenuFont(Schermweergave.HDPI_Aware, AutomatischeSchermHoogte, hoogte,
                                    ReferentieSchermHoogte, SchermHoogteStart);
  if (!font) return;
  QFont f = Hoofd->menuBar()->font();
  f.setFamily(font->Naam);
  f.setPointSize(std::max(font->Grootte, 1));
  Hoofd->menuBar()->setFont(f);
  for (QMenu* m : Hoofd->menuBar()->findChildren<QMenu*>()) m->setFont(f);
  // The File menu's caption is its text alone: bars drawn by the desktop
  // show any marker around it literally.
  if (auto* m = Hoofd->findChild<QMenu*>("Bestanden")) m->setTitle(Tekst(10));
}

void MonitorDpiGewijzigd(TMainForm* Hoofd, int NewDPI) {
  Schermweergave.CurrentScaleFactor = NewDPI;
  Schermweergave.DPIGewijzigd = true;
  if (Hoofd) AanpassenKnoppenAanDPI(Hoofd);
}

int LeidendGetal(const QString& Tekst) {
  int i = 0;
  while (i < Tekst.size() && Tekst[i] == QLatin1Char(' ')) ++i;
  bool negatief = false;
  if (i < Tekst.size() && (Tekst[i] == QLatin1Char('+') || Tekst[i] == QLatin1Char('-'))) {
    negatief = Tekst[i] == QLatin1Char('-');
    ++i;
  }
  long long v = 0;
  bool cijfer = false;
  for (; i < Tekst.size() && Tekst[i].isDigit() && Tekst[i].unicode() < 128; ++i) {
    cijfer = true;
    v = std::min(v * 10 + (Tekst[i].unicode() - '0'), 1000000000LL);
  }
  if (!cijfer) return 0;
  return static_cast<int>(negatief ? -v : v);
}

int AfrondenEven(double x) { return static_cast<int>(std::nearbyint(x)); }

TAanpassenFormaatSchermen::TAanpassenFormaatSchermen(QWidget* ouder)
    : TInvoerVenster(Vensternaam::AanpassenFormaatSchermen, ouder) {
  HelpContext = 4444;
  auto* hoofd = new QVBoxLayout(this);
  auto* kop = new QLabel(this);
  kop->setObjectName("LabelEffect1");
  QFont vet = kop->font();
  vet.setBold(true);
  vet.setPointSize(vet.pointSize() + 2);
  kop->setFont(vet);
  hoofd->addWidget(kop);
  auto* panel1 = new QWidget(this);
  panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(panel1);
  CheckBox1 = new QCheckBox(panel1);
  CheckBox1->setObjectName("CheckBox1");
  p1->addWidget(CheckBox1);
  Panel2 = new QWidget(panel1);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QHBoxLayout(Panel2);
  Label1 = new QLabel(Panel2);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(Panel2);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(60);
  Label1->setBuddy(Edit1);
  auto* procent = new QLabel(QStringLiteral("%"), Panel2);
  procent->setObjectName("Label2");
  CheckBox2 = new QCheckBox(Panel2);
  CheckBox2->setObjectName("CheckBox2");
  p2->addWidget(Label1);
  p2->addWidget(Edit1);
  p2->addWidget(procent);
  p2->addWidget(CheckBox2);
  p1->addWidget(Panel2);
  hoofd->addWidget(panel1);
  auto* knoppen = new QHBoxLayout;
  auto* ok = new QPushButton(this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  auto* annuleren = new QPushButton(this);
  annuleren->setObjectName("BitBtn8");
  auto* help = new QPushButton(this);
  help->setObjectName("BitBtn2");
  knoppen->addStretch();
  knoppen->addWidget(ok);
  knoppen->addWidget(annuleren);
  knoppen->addWidget(help);
  hoofd->addLayout(knoppen);

  setWindowTitle(Tekst(2292));
  kop->setText(Tekst(2292));
  CheckBox1->setText(Tekst(2300));
  CheckBox1->setToolTip(Tekst(2295));
  Label1->setText(Tekst(2293) + QStringLiteral(" ( >= 80 <= 150)"));
  Label1->setToolTip(Tekst(2295));
  Edit1->setToolTip(Tekst(2295));
  Edit1->setAccessibleName(Tekst(2293));
  CheckBox2->setText(Tekst(2296));
  for (QWidget* w : {static_cast<QWidget*>(this), panel1, Panel2}) w->setToolTip(Tekst(2294));
  Panel2->setAccessibleName(Tekst(2293));
  ok->setText(Tekst(2407));
  ok->setToolTip(Tekst(2578));
  annuleren->setText(Tekst(3));
  annuleren->setToolTip(Tekst(2577));
  help->setText(Tekst(4));
  help->setToolTip(Tekst(83));

  SchalenFormulier(this);
  const platform::Register& reg = platform::Instellingen();
  AutomatischeSchermHoogte =
      reg.LezenLogisch(KelvadraSubsleutel("AutomatischeSchermVerhouding"), "AutomatischeSchermVerhouding", true);
  ReferentieSchermHoogte = static_cast<int>(
      reg.LezenGeheel(KelvadraSubsleutel("SchermHoogteVerhouding"), "SchermHoogteVerhouding", SchermHoogteStart));
  CheckBox1->setChecked(AutomatischeSchermHoogte);
  Panel2->setVisible(!AutomatischeSchermHoogte);
  const double p = Schermweergave.HDPI_Aware ? 100.0 * Schermweergave.CurrentScaleFactor / 96
                                             : 100.0 * ReferentieSchermHoogte / std::max(SchermHoogteStart, 1);
  Percentage = AfrondenEven(p);
  Edit1->setText(QString::number(Percentage));
  if (p >= 99.9 && p <= 100.1) {
    CheckBox2->setChecked(true);
    Edit1->setEnabled(false);
    Label1->setEnabled(false);
  }

  connect(CheckBox1, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox1Click(); }); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox2Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(annuleren, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn8Click(); }); });
  connect(help, &QPushButton::clicked, this, [] { TonenHelp(4444); });
}

void TAanpassenFormaatSchermen::CheckBox1Click() {
  Panel2->setVisible(!CheckBox1->isChecked());
  AutomatischeSchermHoogte = CheckBox1->isChecked();
}

void TAanpassenFormaatSchermen::CheckBox2Click() {
  if (CheckBox2->isChecked()) Edit1->setText(QStringLiteral("100"));
  Edit1->setEnabled(!CheckBox2->isChecked());
  Label1->setEnabled(!CheckBox2->isChecked());
}

void TAanpassenFormaatSchermen::BitBtn1Click() {
  Percentage = LeidendGetal(Edit1->text());
  bool sluiten = false;
  if (Percentage < 80) {
    Edit1->setText(QStringLiteral("80"));
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    TonenMelding(ResourceLocalizer::GetString(2297) + " 80 % " + ResourceLocalizer::GetString(2298),
                 platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  } else if (Percentage > 150) {
    Edit1->setText(QStringLiteral("150"));
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    TonenMelding(ResourceLocalizer::GetString(2299) + " 150 % " + ResourceLocalizer::GetString(2298),
                 platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  } else {
    if (AutomatischeSchermHoogte) Percentage = 100;
    ReferentieSchermHoogte = AfrondenEven(Percentage * static_cast<double>(SchermHoogteStart) / 100.0);
    platform::Register& reg = platform::Instellingen();
    reg.SchrijvenLogisch(KelvadraSubsleutel("AutomatischeSchermVerhouding"), "AutomatischeSchermVerhouding",
                         AutomatischeSchermHoogte);
    reg.SchrijvenGeheel(KelvadraSubsleutel("SchermHoogteVerhouding"), "SchermHoogteVerhouding",
                        ReferentieSchermHoogte);
    sluiten = true;
  }
  if (TMainForm* h = Hoofdvenster()) {
    SchalenFormulier(h);
    AanpassenFontMenu(h);
    h->UpdateMainform();
  }
  if (sluiten) Sluiten();
}

void TAanpassenFormaatSchermen::BitBtn8Click() { Sluiten(); }

TAanpassenFormaatSchermen* OpenenAanpassenFormaatSchermen() {
  if (AanpassenFormaatSchermen) {
    AanpassenFormaatSchermen->activateWindow();
    return AanpassenFormaatSchermen;
  }
  auto* v = new TAanpassenFormaatSchermen;
  AanpassenFormaatSchermen = v;
  v->Plaatsen(QSize(460, 200));
  return v;
}

namespace {

class TStatusKlik : public QObject {
 public:
  explicit TStatusKlik(QObject* ouder) : QObject(ouder) { setObjectName("StatusregelKlik"); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      if (o->objectName() == QLatin1String("Panel7"))
        BewaaktOverig([] { OpenenAanpassenFormaatSchermen(); });
      else
        BewaaktOverig([] { OpenenNumeriekFormaatSetUp(); });
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace

void InstallerenUiterlijkOpdrachten(TMainForm* Hoofd) {
  auto koppel = [Hoofd](const char* naam, std::function<void()> actie) {
    QAction* a = Hoofd->Opdracht(naam);
    if (!a) return;
    a->setEnabled(true);
    VerbindenOpdracht(a, Hoofd, [actie] { BewaaktOverig(actie); });
  };
  koppel("Uitvoerwetenschappelijkformaat1", [] { OpenenNumeriekFormaatSetUp(); });
  koppel("Aanpassenformaatschermen1", [] { OpenenAanpassenFormaatSchermen(); });
  koppel("SpeedButton1", [] { MakenSchermafdruk(); });
  koppel("Skinning1", [] { OpenenForm12(); });
  // The magnifier's button stays down while the magnifier is open.
  if (QAction* glas = Hoofd->Opdracht("SpeedButton25")) {
    glas->setEnabled(true);
    glas->setCheckable(true);
    QObject::connect(glas, &QAction::toggled, Hoofd,
                     [](bool aan) { BewaaktOverig([aan] { InstellenVergrootglas(aan); }); });
  }
  // The menus and glyphs follow the monitor's density.
  if (QScreen* scherm = QGuiApplication::primaryScreen())
    QObject::connect(scherm, &QScreen::logicalDotsPerInchChanged, Hoofd, [Hoofd](qreal dpi) {
      BewaaktOverig([Hoofd, dpi] { MonitorDpiGewijzigd(Hoofd, static_cast<int>(std::nearbyint(dpi))); });
    });
  // The status line's panels open their dialogs too.
  auto* klik = new TStatusKlik(Hoofd);
  for (const char* n : {"Panel7", "Panel9", "Label2", "Label3", "Label4"})
    if (auto* w = Hoofd->findChild<QWidget*>(n)) w->installEventFilter(klik);
}

}  // namespace ormitra
