#include "ormitra/shell/VelstoKeuzeVoorbeeld.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Register.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoKeuzeVoorbeeld1;

}  // namespace

std::string VoorbeeldenMapKeuze() {
  const std::string sleutel = "VELSTO.Instel/ExampleDirectory";
  const std::string standaard = StandaardDataMap + "/Examples/";
  const platform::Register& reg = platform::Instellingen();
  if (!reg.SleutelBestaat(sleutel)) return standaard;
  return reg.LezenTekst(sleutel, "ExampleDirectory", standaard);
}

TVelstoKeuzeVoorbeeld1::TVelstoKeuzeVoorbeeld1(TMainForm* Hoofd, QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder), hoofd_(Hoofd) {
  HelpContext = 9100;
  SchalenFormulier(this);
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", Tekst(1663));
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold;"));
  RadioGroup1 = MaakOnderdeel<QGroupBox>(this, "RadioGroup1", Tekst(1664));
  auto* lijst = new QVBoxLayout(RadioGroup1);
  for (int i = 0; i < static_cast<int>(Voorbeelden.size()); ++i) {
    auto* k = new QRadioButton(Tekst(Voorbeelden[static_cast<std::size_t>(i)].Lijsttekst), RadioGroup1);
    k->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    lijst->addWidget(k);
    RadioGroup1Items[static_cast<std::size_t>(i)] = k;
  }
  RadioGroup1Items[0]->setChecked(true);
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", QStringLiteral("&Open"));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", Tekst(312));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", Tekst(4));
  BitBtn1->setToolTip(Tekst(2576));
  BitBtn2->setToolTip(Tekst(311));
  BitBtn3->setToolTip(Tekst(83));
  BitBtn1->setDefault(true);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(RadioGroup1, 1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  setWindowTitle(Tekst(1662));
  setToolTip(Tekst(2575));
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

TVelstoKeuzeVoorbeeld1::~TVelstoKeuzeVoorbeeld1() {
  // However the chooser closed, the navigation panel shows the input.
  if (hoofd_) {
    hoofd_->InvoerDataSplitView = true;
    hoofd_->InstellenSplitView1(true);
  }
}

void TVelstoKeuzeVoorbeeld1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    BewaaktOverig([this] { BitBtn1Click(); });
    return;
  }
  TInvoerVenster::keyPressEvent(e);
}

void TVelstoKeuzeVoorbeeld1::BitBtn1Click() {
  int keuze = 0;
  for (int i = 0; i < static_cast<int>(Voorbeelden.size()); ++i)
    if (RadioGroup1Items[static_cast<std::size_t>(i)]->isChecked()) keuze = i;
  // Loading an example replaces the problem as opening a project does: an
  // open input window is confirmed first (or keeps the example out when it
  // refuses), the other windows close before the example replaces the data
  // they show (closing afterwards would store their old grids over it), and
  // a changed problem is offered for saving; Cancel keeps everything.
  if (!InvoerVensterBevestigd()) return;
  if (hoofd_) {
    if (!hoofd_->SluitenAlleKindvensters(parentWidget()) || !hoofd_->VragenOpslaanGewijzigd()) return;
  } else if (Werkblad) {
    for (QMdiSubWindow* sub : Werkblad->subWindowList())
      if (sub->widget() != this) sub->close();
  }
  const std::string map = VoorbeeldenMapKeuze();
  if (!QDir::setCurrent(QString::fromStdString(map))) {
    std::error_code ec;
    std::filesystem::create_directories(StandaardDataMap + "/Examples/", ec);
    QDir::setCurrent(QString::fromStdString(map));
  }
  VoorbeeldNietGeschreven = false;
  const TVoorbeeld& voorbeeld = Voorbeelden[static_cast<std::size_t>(keuze)];
  bool fout = false;
  // Built over the data a program just started holds: nothing of the
  // project before stays in what the example leaves out.
  InitialiserenAlsBijStart();
  voorbeeld.Maken(fout);
  // A shipped example that could not be read: the reader has told why, and
  // the chooser stays for another choice.
  if (fout) return;
  // The example counts as saved before it is announced: an end signal
  // while the announcement is open keeps nothing of an example left as it
  // came.
  if (hoofd_) hoofd_->VoorbeeldAfronden();
  // A project file that could not be written was reported by the writer;
  // the example is loaded all the same, but not announced as a success.
  if (!VoorbeeldNietGeschreven)
    TonenMelding(ResourceLocalizer::GetString(voorbeeld.Melding), platform::MeldingSoort::Informatie, platform::Knop::OK);
  Sluiten();
}

TVelstoKeuzeVoorbeeld1* OpenenKeuzeVoorbeeld(TMainForm* Hoofd) {
  if (auto* v = Venster<TVelstoKeuzeVoorbeeld1>(FormNaam)) return v;
  auto* v = new TVelstoKeuzeVoorbeeld1(Hoofd);
  v->Plaatsen(QSize(480, 340));
  return v;
}

}  // namespace ormitra
