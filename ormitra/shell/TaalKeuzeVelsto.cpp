#include "ormitra/shell/TaalKeuzeVelsto.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "ormitra/input/loads/RadioGroep.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uiterlijk.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "ormitra/vensters/Vensternamen.h"

namespace ormitra {

namespace {

// Gives the dialog a key before the control with the focus gets it: a
// focused button takes the space bar, Ctrl+Space included, and the dialog
// would never see it. The filter goes with the dialog.
class TToetsenEerst : public QObject {
 public:
  TToetsenEerst(QWidget* Venster, std::function<bool(const QKeyEvent&)> Doen)
      : QObject(Venster), venster_(Venster), doen_(std::move(Doen)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || (w != venster_ && !venster_->isAncestorOf(w))) return false;
    return doen_(static_cast<const QKeyEvent&>(*e));
  }

 private:
  QWidget* venster_;
  std::function<bool(const QKeyEvent&)> doen_;
};

// Three horizontal bands of a flag.
QIcon Vlag(QColor a, QColor b, QColor c) {
  QPixmap p(36, 24);
  QPainter s(&p);
  s.fillRect(0, 0, 36, 8, a);
  s.fillRect(0, 8, 36, 8, b);
  s.fillRect(0, 16, 36, 8, c);
  s.setPen(Qt::gray);
  s.drawRect(0, 0, 35, 23);
  return QIcon(p);
}

// The crosses on blue for English: without the diagonals it reads as
// another country's flag.
QIcon KruisVlag() {
  QPixmap p(36, 24);
  p.fill(QColor(1, 33, 105));
  QPainter s(&p);
  s.setRenderHint(QPainter::Antialiasing);
  s.setPen(QPen(Qt::white, 5));
  s.drawLine(0, 0, 36, 24);
  s.drawLine(0, 24, 36, 0);
  s.setPen(QPen(QColor(200, 16, 46), 2));
  s.drawLine(0, 0, 36, 24);
  s.drawLine(0, 24, 36, 0);
  s.setRenderHint(QPainter::Antialiasing, false);
  s.setPen(QPen(Qt::white, 6));
  s.drawLine(0, 12, 36, 12);
  s.drawLine(18, 0, 18, 24);
  s.setPen(QPen(QColor(200, 16, 46), 3));
  s.drawLine(0, 12, 36, 12);
  s.drawLine(18, 0, 18, 24);
  return QIcon(p);
}

}  // namespace

TTaalKeuzeVelsto::TTaalKeuzeVelsto(QWidget* ouder) : TInvoerVenster(Vensternaam::TaalKeuzeVelsto, ouder) {
  basisBijOpenen_ = TaalBasis;
  indexBijOpenen_ = TaalKeuzeIndex;
  new TToetsenEerst(this, [this](const QKeyEvent& e) {
    if (e.key() != Qt::Key_Space || !(e.modifiers() & Qt::ControlModifier)) return false;
    DerdeTaalTonen();
    return true;
  });
  auto* hoofd = new QHBoxLayout(this);
  auto* vlaggen = new QVBoxLayout;
  hoofd->addLayout(vlaggen);
  const QIcon iconen[3] = {Vlag(QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)), KruisVlag(),
                           Vlag(Qt::white, QColor(0, 57, 166), QColor(213, 43, 30))};
  const char* hints[3] = {"Welkom", "Welcome", "добро пожаловать"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    b->setIcon(iconen[i]);
    b->setIconSize(QSize(36, 24));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(QString::fromUtf8(hints[i]));
    b->setAccessibleName(QString::fromUtf8(hints[i]));
    b->setVisible(i < 2);
    vlaggen->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, i] { BewaaktOverig([this, i] { VlagKlik(i); }); });
  }
  vlaggen->addStretch();
  LanguagesRadioGroup = new TRadioGroup(this, "LanguagesRadioGroup");
  hoofd->addWidget(LanguagesRadioGroup, 1);
  auto* knoppen = new QVBoxLayout;
  auto* ok = new QPushButton(this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  auto* annuleren = new QPushButton(this);
  annuleren->setObjectName("BitBtn2");
  knoppen->addWidget(ok);
  knoppen->addWidget(annuleren);
  knoppen->addStretch();
  hoofd->addLayout(knoppen);

  SchalenFormulier(this);
  std::vector<TaalItem> talen;
  ResourceLocalizer::GetLanguages(talen);
  QStringList namen;
  for (const TaalItem& t : talen) namen << QString::fromStdString(t.naam);
  LanguagesRadioGroup->Items(namen);
  LanguagesRadioGroup->OnClick = [this] { BewaaktOverig([this] { LanguagesRadioGroupClick(); }); };
  connect(ok, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(annuleren, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });

  const int item = TaalNummer == 1 ? 0 : TaalNummer == 3 ? 2
                                                         : 1;
  LanguagesRadioGroup->ItemIndex(std::min(item, LanguagesRadioGroup->Aantal() - 1));
  Bijschriften();
}

TTaalKeuzeVelsto::~TTaalKeuzeVelsto() = default;

void TTaalKeuzeVelsto::Bijschriften() {
  setWindowTitle(Tekst(1));
  setAccessibleName(Tekst(1));
  LanguagesRadioGroup->setTitle(Tekst(2));
  findChild<QPushButton*>("BitBtn2")->setText(Tekst(3));
  findChild<QPushButton*>("BitBtn1")->setText(Tekst(2407));
  if (auto* sub = parentWidget()) sub->setWindowTitle(Tekst(1));
}

void TTaalKeuzeVelsto::LanguagesRadioGroupClick() {
  const int i = LanguagesRadioGroup->ItemIndex();
  if (i < 0) return;
  std::vector<TaalItem> talen;
  ResourceLocalizer::GetLanguages(talen);
  TaalKeuzeIndex = i;
  TaalBasis = talen.at(static_cast<std::size_t>(i)).basis;
  Bijschriften();
}

void TTaalKeuzeVelsto::VlagKlik(int Item) {
  const int i = std::min(Item, LanguagesRadioGroup->Aantal() - 1);
  if (i == LanguagesRadioGroup->ItemIndex()) {
    LanguagesRadioGroupClick();
    return;
  }
  LanguagesRadioGroup->ItemIndex(i);
}

void TTaalKeuzeVelsto::DerdeTaalTonen() {
  // Once: the dialog then stays enlarged. With no third language in the
  // table its place stays empty.
  auto* derde = findChild<QToolButton*>("Image3");
  if (!derde || !derde->isHidden()) return;
  derde->setVisible(true);
  // The group grows by one item's room, the dialog by as much: OK and
  // Cancel keep their place beside the list, at the dialog's width.
  const auto* lijst = qobject_cast<const QBoxLayout*>(LanguagesRadioGroup->layout());
  const int afstand = lijst ? std::max(lijst->spacing(), 0) : 0;
  const int rij = std::max(LanguagesRadioGroup->Item(0)->sizeHint().height() + afstand, derde->sizeHint().height());
  LanguagesRadioGroup->setMinimumHeight(LanguagesRadioGroup->height() + rij);
  QWidget* kader = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  kader->resize(kader->width(), kader->height() + rij);
}

void TTaalKeuzeVelsto::BitBtn1Click() {
  TaalKeuzeIndex = std::max(LanguagesRadioGroup->ItemIndex(), 0);
  TaalNummer = TaalKeuzeIndex + 1;
  platform::Haak().BezigCursor(true);
  platform::Register& reg = platform::Instellingen();
  reg.SchrijvenGeheel(KelvadraSubsleutel("TaalUitvoer"), "TaalkeuzeNr", TaalNummer);
  reg.SchrijvenTekst(KelvadraSubsleutel("PrinterKopTekst"), "KopUitvoer", ResourceLocalizer::GetString(6));
  bevestigd_ = true;
  if (TMainForm* h = Hoofdvenster()) {
    h->TaalKeuze();
    h->InstellenSplitView1(h->InvoerDataSplitView);
    AanpassenUnits(h);
  } else {
    ormitra::TaalKeuze();
  }
  TonenMelding(ResourceLocalizer::GetString(5), platform::MeldingSoort::Informatie, platform::Knop::OK);
  platform::Haak().BezigCursor(false);
  Sluiten();
}

void TTaalKeuzeVelsto::BitBtn2Click() { Sluiten(); }

void TTaalKeuzeVelsto::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  TInvoerVenster::keyPressEvent(e);
}

void TTaalKeuzeVelsto::closeEvent(QCloseEvent* e) {
  // Without OK the preview is undone: the program goes on in the language
  // it had when the dialog opened.
  if (!bevestigd_) {
    TaalBasis = basisBijOpenen_;
    TaalKeuzeIndex = indexBijOpenen_;
  }
  TInvoerVenster::closeEvent(e);
}

TTaalKeuzeVelsto* OpenenTaalKeuzeVelsto() {
  if (TaalKeuzeVelsto) {
    TaalKeuzeVelsto->activateWindow();
    return TaalKeuzeVelsto;
  }
  auto* v = new TTaalKeuzeVelsto;
  TaalKeuzeVelsto = v;
  v->Plaatsen(QSize(380, 200));
  return v;
}

void InstallerenTaalOpdracht(TMainForm* Hoofd) {
  QAction* a = Hoofd->Opdracht("UitvoerNEDERLANDS1");
  if (!a) return;
  a->setEnabled(true);
  VerbindenOpdracht(a, Hoofd, [] { BewaaktOverig([] { OpenenTaalKeuzeVelsto(); }); });
}

platform::qt::MeldingTeksten MeldingTekstenInTaal() {
  return platform::qt::MeldingTekstenUitTabel(
      {828, 829, 2407, 2409, 6749, 6750, 6751, 6752, 6753, 6754, 82, 312, 2408, 183, 2464, 359},
      &ResourceLocalizer::GetString);
}

}  // namespace ormitra
