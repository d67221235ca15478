#include "ormitra/input/loads/VelstoAnkerschot.h"

#include <array>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/AnkerControle.h"
#include "ormitra/input/loads/VelstoAnkers.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoAnkerschot1;

struct Schot {
  double& Boven;
  double& Onder;
  double& Afstand;
};
Schot SchotVan(bool links) {
  if (links) return {Verankering.AnkerschotBovenkantLinks, Verankering.AnkerschotOnderkantLinks, Verankering.AnkerschotAfstandLinks};
  return {Verankering.AnkerschotBovenkantRechts, Verankering.AnkerschotOnderkantRechts, Verankering.AnkerschotAfstandRechts};
}

// Everything the window writes: both walls' levels and distances.
using SchotStand = std::array<double, 6>;
SchotStand VastleggenSchot() {
  return {Verankering.AnkerschotBovenkantLinks, Verankering.AnkerschotOnderkantLinks, Verankering.AnkerschotAfstandLinks,
          Verankering.AnkerschotBovenkantRechts, Verankering.AnkerschotOnderkantRechts, Verankering.AnkerschotAfstandRechts};
}
void TerugzettenSchot(const SchotStand& s) {
  Verankering.AnkerschotBovenkantLinks = s[0];
  Verankering.AnkerschotOnderkantLinks = s[1];
  Verankering.AnkerschotAfstandLinks = s[2];
  Verankering.AnkerschotBovenkantRechts = s[3];
  Verankering.AnkerschotOnderkantRechts = s[4];
  Verankering.AnkerschotAfstandRechts = s[5];
}

}  // namespace

void TVelstoAnkerschot1::Veld::Vullen(double x) {
  Waarde = x;
  Tekst = QString::fromStdString(FormaterenGetal(x, 9, 9, 3));
  const QSignalBlocker stil(Edit);
  Edit->setText(Tekst);
}

double TVelstoAnkerschot1::Veld::Lezen() const {
  return Gewijzigd() ? TekstNaarGetal(Edit->text().toStdString()) : Waarde;
}

bool TVelstoAnkerschot1::Veld::Gewijzigd() const { return Edit->text() != Tekst; }

TVelstoAnkerschot1::TVelstoAnkerschot1(TVelstoAnkers1* Ankers, bool Links, int Fase, QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder), ankers_(Ankers), links_(Ankers ? Links : true), fase_(Ankers ? Fase : 1) {
  HelpContext = 6000;
  SchalenFormulier(this);
  const TTitelMerk kop = MaakTitelMerk(this);
  LabelEffect1 = kop.Titel;
  LabelEffect7 = kop.Merk;
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", {});
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", {});
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", {});
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", {});
  Label4 = MaakOnderdeel<QLabel>(this, "Label4", {});
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit2 = MaakOnderdeel<QLineEdit>(this, "Edit2", {});
  Edit3 = MaakOnderdeel<QLineEdit>(this, "Edit3", {});
  Label1->setBuddy(Edit2);
  Label2->setBuddy(Edit3);
  Label4->setBuddy(Edit1);
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  boven_.Edit = Edit2;
  onder_.Edit = Edit3;
  afstand_.Edit = Edit1;

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(Label3);
  lay->addLayout(KopRij({Label5}, {LabelEffect7}));
  auto* velden = new QGridLayout;
  velden->addWidget(Label1, 0, 0);
  velden->addWidget(Edit2, 0, 1);
  velden->addWidget(Label2, 1, 0);
  velden->addWidget(Edit3, 1, 1);
  velden->addWidget(Label4, 2, 0);
  velden->addWidget(Edit1, 2, 1);
  lay->addLayout(velden);
  lay->addStretch();
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  BitBtn1->setDefault(true);

  Vullen();
  snapshot_ = VastleggenSchot();

  for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
    connect(e, &QLineEdit::textChanged, this, [this, e] { BewaaktOverig([this, e] { Filteren(e); }); });
    BewakenGetalEdit(e, TGrootheid::Getal);
  }
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

void TVelstoAnkerschot1::Vullen() {
  const Schot s = SchotVan(links_);
  Label3->setText(Tekst(links_ ? 1340 : 1341));
  boven_.Vullen(s.Boven);
  onder_.Vullen(s.Onder);
  afstand_.Vullen(s.Afstand);
  diepteBijVullen_ = AnkerZijde(links_).Diepte[fase_][1];
  setWindowTitle(Tekst(1122));
  LabelEffect1->setText(Tekst(1344));
  Label5->setText(Tekst(Rekenopties.NiveausTovNAP ? 1342 : 1343));
  Label1->setText(Tekst(1345) + "  " + Tekst(2316));
  Label2->setText(Tekst(1346) + "  " + Tekst(2316));
  Label4->setText(Tekst(1347) + "  " + Tekst(2316));
  LabelEffect7->setText(Tekst(325));
  LabelEffect7->setToolTip(Tekst(2580));
  TonenDialoogKnopTeksten(BitBtn1, BitBtn2, BitBtn3);
}

void TVelstoAnkerschot1::Filteren(QLineEdit* e) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(e->text().toStdString(), schoon)) {
    const QSignalBlocker stil(e);
    e->setText(QString::fromStdString(schoon));
  }
}

void TVelstoAnkerschot1::Opslaan(bool& Fout) {
  if (!ankers_) return;
  // Only the single anchor of a phase where an anchor wall is possible is
  // ever tied to it; in any other phase the window writes nothing.
  if (!AnkerschotMogelijk(links_, fase_)) return;
  const Schot s = SchotVan(links_);
  const bool bewerkt = boven_.Gewijzigd() || onder_.Gewijzigd() || afstand_.Gewijzigd();
  const double boven = boven_.Lezen(), onder = onder_.Lezen();
  s.Boven = boven;
  s.Onder = onder;
  if (Rekenopties.NiveausTovNAP ? onder >= boven : boven >= onder) {
    FoutTekst = ResourceLocalizer::GetString(links_ ? 1348 : 1350);
    Fout = true;
    return;
  }
  const double afstand = afstand_.Lezen();
  s.Afstand = afstand;
  if (afstand <= 0) {
    FoutTekst = ResourceLocalizer::GetString(links_ ? 1349 : 1351);
    Fout = true;
    return;
  }
  const TAnkerZijde z = AnkerZijde(links_);
  // A box unticked a moment ago closed this window: its fields are kept,
  // but the side has no anchor wall and its anchor stays as it is.
  if (!ankers_->Pagina(links_).CheckBox->isChecked()) return;
  // The anchor follows the wall when something it depends on changed; a
  // window only opened and closed leaves the anchor as it was stored.
  const bool opnieuw = bewerkt || !z.SchotAanwezig || z.Diepte[fase_][1] != diepteBijVullen_;
  z.SchotAanwezig = true;
  if (opnieuw) {
    const TAnkerRichting r = AnkerNaarSchot(boven, onder, afstand, z.Diepte[fase_][1], Rekenopties.NiveausTovNAP);
    z.Hoek[fase_][1] = r.Hoek;
    z.Lengte[fase_][1] = r.Lengte;
  }
  if (ankers_->LinksGetoond() == links_ && ankers_->BouwFaseNr == fase_) ankers_->InvullenWaarden();
}

void TVelstoAnkerschot1::BitBtn1Click() {
  // The levels are stored before they are checked: a refused OK puts them
  // back, and the refused values stay only in the fields.
  if (!OKControlerenOfTerugzetten(VastleggenSchot, TerugzettenSchot, [this](bool& Fout) { Opslaan(Fout); })) return;
  opslaanBijSluiten_ = false;
  Sluiten();
}

void TVelstoAnkerschot1::BitBtn2Click() {
  Bewaakt("33", "(53)", [this] {
    TerugzettenSchot(snapshot_);
    opslaanBijSluiten_ = false;
    Sluiten();
  });
}

void TVelstoAnkerschot1::Vernietigen() {
  opslaanBijSluiten_ = false;
  Sluiten();
}

void TVelstoAnkerschot1::closeEvent(QCloseEvent* e) {
  if (opslaanBijSluiten_) {
    opslaanBijSluiten_ = false;
    BewaaktOverig([this] {
      bool fout = false;
      Opslaan(fout);
    });
  }
  TInvoerVenster::closeEvent(e);
}

void TVelstoAnkerschot1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    BewaaktOverig([this] { BitBtn1Click(); });
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  TInvoerVenster::keyPressEvent(e);
}

TVelstoAnkerschot1* OpenenAnkerschot(TVelstoAnkers1* Ankers, bool Links, int Fase) {
  if (auto* oud = Venster<TVelstoAnkerschot1>(FormNaam)) oud->Sluiten();
  auto* v = new TVelstoAnkerschot1(Ankers, Links, Fase);
  v->Plaatsen(QSize(460, 260));
  return v;
}

}  // namespace ormitra
