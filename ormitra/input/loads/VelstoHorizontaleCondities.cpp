#include "ormitra/input/loads/VelstoHorizontaleCondities.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ormitra/input/loads/VelstoReview.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoHorizontaleCondities1;
constexpr int ItemTeksten[8] = {1469, 1396, 1404, 2348, 1410, 1470, 1471, 1435};

// Frees a window at once, without its close handler: nothing more is
// stored or checked.
void Vrijgeven(TVensterNaam Naam) {
  QWidget* w = Formvariabele(Naam);
  if (!w) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    delete sub;
  else
    delete w;
  Formvariabele(Naam) = nullptr;
}

}  // namespace

bool ConditieAanwezig(int Item, int p) {
  switch (Item) {
    case 0: return Verankering.AantalAnkersLinks[p] > 0 || Verankering.AantalAnkersRechts[p] > 0;
    case 1: return VerendeSteunpunten.AantalVerendeSteunpunten[p] > 0;
    case 2: return VasteSteunpunten.AantalVasteSteunpunten[p] > 0;
    case 3: return Inklemmingen.AantalInklemmingen[p] > 0;
    case 4: return HorizontaleKrachten.Aantal[p] > 0;
    case 5: return Momenten.Aantal[p] > 0;
    case 6: return OnderwaterbetonZijde[p] == 1 || OnderwaterbetonZijde[p] == 2;
    case 7: {
      // Two bend points without load are no load; the hub only looks, the
      // points stay as they are.
      const auto& w = WillekeurigeBelastingWand;
      return w.Aantal[p] > 0 && !(w.Aantal[p] == 2 && w.Grootte[p][1] == 0 && w.Grootte[p][2] == 0);
    }
    default: return false;
  }
}

TVelstoHorizontaleCondities1::TVelstoHorizontaleCondities1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  InvoerGroep(TInvoerGroep::Condities);
  HelpContext = 6000;
  SchalenFormulier(this);
  setWindowTitle(Tekst(1466));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", Tekst(1467));
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", Tekst(325));
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  LabelEffect7->setToolTip(Tekst(2580));
  RadioGroup1 = new QGroupBox(Tekst(1468), this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* keuze = new QVBoxLayout(RadioGroup1);
  for (int i = 0; i < 8; ++i) {
    auto* r = MaakOnderdeel<QRadioButton>(RadioGroup1, ("RadioGroup1Item" + std::to_string(i)).c_str(),
                                          Tekst(ItemTeksten[i]));
    Items[static_cast<std::size_t>(i)] = r;
    keuze->addWidget(r);
  }
  BitBtn4 = MaakOnderdeel<QPushButton>(this, "BitBtn4", Tekst(536));
  Button2 = MaakOnderdeel<QPushButton>(this, "Button2", Tekst(541));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BenoemenSluitenEnHelp(BitBtn2, BitBtn3);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(LabelEffect7);
  lay->addWidget(RadioGroup1);
  lay->addWidget(BitBtn4);
  lay->addWidget(Button2);
  lay->addStretch();
  lay->addLayout(KnoppenRij({BitBtn2, BitBtn3}));

  ItemIndex(0);
  AangevenAanwezigeVertBelasting();
  // A condition window that stored its phase tells the directory; the marks
  // follow from here while the hub lives.
  LuisterenNaarInvoer(this, [this](TInvoerGroep groep) {
    if (groep == TInvoerGroep::Condities) AangevenAanwezigeVertBelasting();
  });

  connect(BitBtn4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn4Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button2Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  // A close-kind button: it closes the hub without the navigation's menu state.
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });

  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn2Click(); }); };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
}

TVelstoHorizontaleCondities1::~TVelstoHorizontaleCondities1() {
  if (!vrijgegeven_) VrijgevenVensters();
}

int TVelstoHorizontaleCondities1::ItemIndex() const {
  for (int i = 0; i < 8; ++i)
    if (Items[static_cast<std::size_t>(i)]->isChecked()) return i;
  return -1;
}

void TVelstoHorizontaleCondities1::ItemIndex(int Index) {
  if (Index >= 0 && Index < 8) Items[static_cast<std::size_t>(Index)]->setChecked(true);
}

void TVelstoHorizontaleCondities1::AangevenAanwezigeVertBelasting() {
  for (int p = 1; p <= AantalBouwfasen; ++p)
    for (int i = 0; i < 8; ++i)
      if (ConditieAanwezig(i, p)) gemarkeerd_[static_cast<std::size_t>(i)] = true;
  for (int i = 0; i < 8; ++i) {
    if (!gemarkeerd_[static_cast<std::size_t>(i)]) continue;
    // Horizontal forces turn green only; the others are bold as well.
    Items[static_cast<std::size_t>(i)]->setStyleSheet(i == 4 ? QStringLiteral("color: #008000;")
                                                             : QStringLiteral("color: #008000; font-weight: bold;"));
  }
}

void TVelstoHorizontaleCondities1::BitBtn4Click() {
  // At most one condition window of the hub is open beside a full fixity.
  // One that stays open (its question showing) keeps the others as they are.
  for (TVensterNaam naam : ConditieVensters)
    if (naam != Vensternaam::VolledigeInklemming1 && !SluitenKindvenster(Formvariabele(naam))) return;
  const int i = ItemIndex();
  if (i < 0 || i >= 8) return;
  TVensterNaam naam = ConditieVensters[static_cast<std::size_t>(i)];
  // A fresh window, with a fresh snapshot.
  if (!SluitenKindvenster(Formvariabele(naam))) return;
  Formvariabele(naam) = nullptr;
  OpenenVenster(naam);
}

void TVelstoHorizontaleCondities1::BitBtn2Click() {
  // Confirming the hub confirms its open condition windows first: one that
  // refuses its OK keeps itself and the hub open.
  for (TVensterNaam naam : ConditieVensters)
    if (!BevestigenVenster(naam)) return;
  OKOpgeslagen(6);
  Sluiten();
}

void TVelstoHorizontaleCondities1::Button2Click() { OpenenVenster(Vensternaam::VelstoReviewHorizontaal1); }

void TVelstoHorizontaleCondities1::VrijgevenVensters() {
  for (TVensterNaam naam : {Vensternaam::VelstoAnkerschot1, Vensternaam::VelstoAnkers1, Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoStarSteunPt1,
                            Vensternaam::VolledigeInklemming1, Vensternaam::VelstoHorKracht1, Vensternaam::VelstoMomenten1, Vensternaam::VelstoOnderwaterbeton1,
                            Vensternaam::VelstoWilkBelasting1, Vensternaam::VelstoReviewHorizontaal1, Vensternaam::VelstoPlotGeometry1})
    Vrijgeven(naam);
}

void TVelstoHorizontaleCondities1::closeEvent(QCloseEvent* e) {
  // The condition windows close first, each as its own title-bar button
  // would (its Cancel); one that stays open keeps the hub open.
  for (TVensterNaam naam : ConditieVensters)
    if (!AnnulerenKindvenster(Formvariabele(naam))) {
      e->ignore();
      return;
    }
  TInvoerVenster::closeEvent(e);
  if (!e->isAccepted()) return;
  VrijgevenVensters();
  vrijgegeven_ = true;
}

void TVelstoHorizontaleCondities1::Geopend(int Item) {
  ItemIndex(Item - 1);
  BitBtn4Click();
}

ORMITRA_INVOERVENSTER(TVelstoHorizontaleCondities1);

}  // namespace ormitra
