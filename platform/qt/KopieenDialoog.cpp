#include "platform/qt/KopieenDialoog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/Koppeling.h"
#include "platform/Register.h"

namespace platform::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The file time the list was made with: the file is not looked at again at
// every refill of the list.
QString Tijd(const WachtendeKopie& k) {
  if (!k.tijd) return {};
  const auto t = std::chrono::file_clock::to_sys(*k.tijd);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

KopieenTeksten KopieenTekstenUitTabel(const std::function<QString(int)>& Tekst) {
  KopieenTeksten t;
  int n = 7720;
  for (QString* veld : {&t.Titel, &t.Uitleg, &t.KolomProject, &t.KolomMap, &t.KolomTijd, &t.KolomReden,
                        &t.NieuwProject, &t.Onleesbaar, &t.Terugnemen, &t.OpslaanAls, &t.Weggooien, &t.Sluiten,
                        &t.VraagWeggooien, &t.EldersAfgehandeld})
    *veld = Tekst(n++);
  t.KolomTitel = Tekst(7736);
  t.KolomGestart = Tekst(7738);
  t.KolomGrootte = Tekst(7739);
  return t;
}

TKopieenDialoog::TKopieenDialoog(QWidget* Ouder, const KopieenTeksten& Teksten, std::vector<WachtendeKopie> Kopieen,
                                 std::unique_ptr<TKopieHandelingen> Handelingen)
    : QDialog(Ouder), teksten_(Teksten), kopieen_(std::move(Kopieen)), handelingen_(std::move(Handelingen)) {
  setObjectName(QStringLiteral("WachtendeKopieen"));
  setWindowTitle(teksten_.Titel);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* uitleg = new QLabel(teksten_.Uitleg, this);
  uitleg->setObjectName(QStringLiteral("Uitleg"));
  uitleg->setWordWrap(true);
  lijst_ = new QTreeWidget(this);
  lijst_->setObjectName(QStringLiteral("Kopieen"));
  lijst_->setRootIsDecorated(false);
  lijst_->setSelectionMode(QAbstractItemView::SingleSelection);
  lijst_->setHeaderLabels({teksten_.KolomProject, teksten_.KolomTitel, teksten_.KolomMap, teksten_.KolomTijd,
                           teksten_.KolomReden, teksten_.KolomGestart, teksten_.KolomGrootte});
  lijst_->header()->setStretchLastSection(true);

  auto* knoppen = new QDialogButtonBox(this);
  auto knop = [&](const char* naam, const QString& tekst, QDialogButtonBox::ButtonRole rol) {
    QPushButton* b = knoppen->addButton(tekst, rol);
    b->setObjectName(QString::fromLatin1(naam));
    b->setAutoDefault(false);
    return b;
  };
  terugnemen_ = knop("Terugnemen", teksten_.Terugnemen, QDialogButtonBox::ActionRole);
  opslaanAls_ = knop("OpslaanAls", teksten_.OpslaanAls, QDialogButtonBox::ActionRole);
  weggooien_ = knop("Weggooien", teksten_.Weggooien, QDialogButtonBox::DestructiveRole);
  sluiten_ = knop("Sluiten", teksten_.Sluiten, QDialogButtonBox::RejectRole);
  terugnemen_->setDefault(true);
  connect(terugnemen_, &QPushButton::clicked, this, [this] { TerugnemenClick(); });
  connect(opslaanAls_, &QPushButton::clicked, this, [this] { OpslaanAlsClick(); });
  connect(weggooien_, &QPushButton::clicked, this, [this] { WeggooienClick(); });
  connect(sluiten_, &QPushButton::clicked, this, [this] { reject(); });
  connect(lijst_, &QTreeWidget::itemSelectionChanged, this, [this] { Bijwerken(); });
  connect(lijst_, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (terugnemen_->isEnabled()) TerugnemenClick();
  });

  auto* vak = new QVBoxLayout(this);
  vak->addWidget(uitleg);
  vak->addWidget(lijst_, 1);
  vak->addWidget(knoppen);
  Vullen();
  // Wide enough to show every column whole, the reason included, as far as
  // a common screen allows.
  int breedte = 0;
  for (int c = 0; c < lijst_->columnCount(); ++c) {
    lijst_->resizeColumnToContents(c);
    breedte += lijst_->columnWidth(c);
  }
  resize(std::clamp(breedte + 60, 760, 1200), 320);
}

void TKopieenDialoog::Vullen() {
  const int vorige = Gekozen();
  lijst_->clear();
  for (const WachtendeKopie& k : kopieen_) {
    const std::filesystem::path project(k.project);
    QString reden = handelingen_->Reden(k);
    if (!k.leesfout.empty()) reden += "; " + teksten_.Onleesbaar.arg(Q(k.leesfout));
    const QString grootte = k.grootte ? QLocale().toString(static_cast<qulonglong>(*k.grootte)) : QString();
    auto* rij = new QTreeWidgetItem(lijst_, {k.project.empty() ? teksten_.NieuwProject : Q(project.filename().string()),
                                             Q(k.titel), Q(project.parent_path().string()), Tijd(k), reden,
                                             Q(k.gestart), grootte});
    rij->setTextAlignment(6, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < lijst_->columnCount(); ++c) rij->setToolTip(c, Q(k.bestand));
  }
  if (!kopieen_.empty())
    lijst_->setCurrentItem(lijst_->topLevelItem(std::clamp(vorige, 0, static_cast<int>(kopieen_.size()) - 1)));
  Bijwerken();
}

int TKopieenDialoog::Gekozen() const {
  QTreeWidgetItem* rij = lijst_->currentItem();
  return rij ? lijst_->indexOfTopLevelItem(rij) : -1;
}

void TKopieenDialoog::Bijwerken() {
  const int i = Gekozen();
  const bool gekozen = i >= 0 && i < static_cast<int>(kopieen_.size());
  // A copy that fails to read cannot come back nor become a project; it
  // stays listed with its reason until it is discarded, and its file is
  // there to be looked at.
  const bool leesbaar = gekozen && kopieen_[static_cast<std::size_t>(i)].leesfout.empty();
  terugnemen_->setEnabled(leesbaar);
  opslaanAls_->setEnabled(leesbaar);
  weggooien_->setEnabled(gekozen);
}

void TKopieenDialoog::Verwijderen(int rij) {
  kopieen_.erase(kopieen_.begin() + rij);
  if (kopieen_.empty()) {
    accept();
    return;
  }
  Vullen();
}

void TKopieenDialoog::MeldenElders(int rij) {
  Haak().TonenMelding(teksten_.EldersAfgehandeld.toStdString(), MeldingSoort::Informatie, Knop::OK);
  Verwijderen(rij);
}

void TKopieenDialoog::TerugnemenClick() {
  const int i = Gekozen();
  if (i < 0 || !terugnemen_->isEnabled()) return;
  WachtendeKopie& k = kopieen_[static_cast<std::size_t>(i)];
  if (handelingen_->Terugnemen(k)) {
    // The program holds one project: the others wait for the next start.
    accept();
    return;
  }
  if (k.leesfout.empty())
    MeldenElders(i);
  else
    Vullen();
}

void TKopieenDialoog::OpslaanAlsClick() {
  const int i = Gekozen();
  if (i < 0 || !opslaanAls_->isEnabled()) return;
  const WachtendeKopie k = kopieen_[static_cast<std::size_t>(i)];
  const std::optional<std::string> doel = handelingen_->VragenNaam(k);
  if (!doel || !handelingen_->Schrijven(k, *doel)) return;
  BewaardAlsProject(Instellingen(), handelingen_->Sleutel(), k, *doel);
  Verwijderen(i);
}

void TKopieenDialoog::WeggooienClick() {
  const int i = Gekozen();
  if (i < 0) return;
  const WachtendeKopie k = kopieen_[static_cast<std::size_t>(i)];
  QTreeWidgetItem* rij = lijst_->topLevelItem(i);
  const QString vraag = teksten_.VraagWeggooien.arg(rij->text(0), rij->text(3));
  if (Haak().TonenMelding(vraag.toStdString(), MeldingSoort::Bevestiging, Knop::Ja | Knop::Nee) != Resultaat::Ja)
    return;
  WeggooienKopie(Instellingen(), handelingen_->Sleutel(), k);
  Verwijderen(i);
}

void TKopieenDialoog::Tonen() {
  QWidget* ouder = parentWidget();
  setWindowModality(ouder ? Qt::WindowModal : Qt::ApplicationModal);
  if (ouder && !ouder->isVisible()) {
    ouder->installEventFilter(this);
    return;
  }
  VoorOuderTonen();
}

bool TKopieenDialoog::eventFilter(QObject* Object, QEvent* Gebeurtenis) {
  QWidget* ouder = parentWidget();
  QWindow* venster = ouder ? ouder->windowHandle() : nullptr;
  // Shown is not yet on screen: the dialog waits until the window system has
  // put the main window there (its first expose), and then comes after it,
  // from the event loop.
  const bool getoond = Object == ouder && Gebeurtenis->type() == QEvent::Show;
  const bool blootgesteld =
      venster && Object == venster && Gebeurtenis->type() == QEvent::Expose && venster->isExposed();
  if (getoond || blootgesteld) {
    Object->removeEventFilter(this);
    if (getoond && venster && !venster->isExposed())
      venster->installEventFilter(this);
    else
      QTimer::singleShot(0, this, [this] { VoorOuderTonen(); });
  }
  return QDialog::eventFilter(Object, Gebeurtenis);
}

void TKopieenDialoog::VoorOuderTonen() {
  show();
  raise();
  activateWindow();
}

}  // namespace platform::qt
