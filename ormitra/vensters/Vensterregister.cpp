#include "ormitra/vensters/Vensterregister.h"

#include <map>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Grondtabelbron.h"

namespace ormitra {

namespace {

struct TItem {
  QPointer<QWidget> venster;
  TVensterOpener opener;
  QPointer<QWidget> dienstVenster;
  TVensterDiensten diensten;
};

std::map<std::string, TItem, std::less<>>& Items() {
  static std::map<std::string, TItem, std::less<>> items;
  return items;
}

TItem& Item(std::string_view naam) {
  auto& items = Items();
  auto it = items.find(naam);
  if (it == items.end()) it = items.emplace(std::string(naam), TItem{}).first;
  return it->second;
}

// The services of an item only while the window that registered them lives.
const TVensterDiensten* Diensten(const TItem& item) {
  return item.dienstVenster && item.venster == item.dienstVenster ? &item.diensten : nullptr;
}

struct TLuisteraar {
  QPointer<QObject> eigenaar;
  TInvoerLuisteraar luisteraar;
};
std::vector<TLuisteraar>& Luisteraars() {
  static std::vector<TLuisteraar> lijst;
  return lijst;
}

QPointer<QWidget> geometrieVenster;
TGeometriePlot* geometriePlot = nullptr;
QPointer<QWidget> grondVenster;
TGrondTabelBron* grondBron = nullptr;

}  // namespace

QPointer<QWidget>& Formvariabele(TVensterNaam Naam) { return Item(Naam).venster; }

void RegistrerenOpener(TVensterNaam Naam, TVensterOpener Opener) { Item(Naam).opener = std::move(Opener); }

bool OpenerBekend(TVensterNaam Naam) {
  auto it = Items().find(Naam.Tekst());
  return it != Items().end() && it->second.opener;
}

std::vector<TVensterNaam> BekendeOpeners() {
  std::vector<TVensterNaam> namen;
  // The directory's keys live as long as the program: a name may point
  // into them.
  for (const auto& [naam, item] : Items())
    if (item.opener) namen.push_back(TVensterNaam::Vrij(naam));
  return namen;
}

QWidget* OpenenVenster(TVensterNaam Naam, int Fase) {
  TItem& item = Item(Naam);
  return item.opener ? item.opener(Fase) : nullptr;
}

void RegistrerenDiensten(QWidget* Venster, TVensterNaam Naam, TVensterDiensten Diensten) {
  TItem& item = Item(Naam);
  item.venster = Venster;
  item.dienstVenster = Venster;
  item.diensten = std::move(Diensten);
}

bool VerversenVenster(TVensterNaam Naam) {
  auto it = Items().find(Naam.Tekst());
  if (it == Items().end()) return false;
  const TVensterDiensten* d = Diensten(it->second);
  if (!d || !d->Verversen) return false;
  d->Verversen();
  return true;
}

bool KiezenFaseVenster(TVensterNaam Naam, int TabIndex) {
  auto it = Items().find(Naam.Tekst());
  if (it == Items().end()) return false;
  const TVensterDiensten* d = Diensten(it->second);
  if (!d || !d->KiezenFase) return false;
  d->KiezenFase(TabIndex);
  return true;
}

bool UitvoerenOpdracht(TVensterNaam Naam, TOpdracht Opdracht, int Waarde) {
  auto it = Items().find(Naam.Tekst());
  if (it == Items().end()) return false;
  const TVensterDiensten* d = Diensten(it->second);
  if (!d) return false;
  auto o = d->Opdrachten.find(Opdracht);
  if (o == d->Opdrachten.end() || !o->second) return false;
  // A copy: the command may close the window and so drop its services.
  const std::function<void(int)> opdracht = o->second;
  opdracht(Waarde);
  return true;
}

const std::vector<TVensterNaam>& NavigatieKetenVolgorde() {
  using namespace Vensternaam;
  static const std::vector<TVensterNaam> keten = {
      VelstoSetups, VelstoTekstBovenUitvoer1, VelstoDamwandEigenschappen1, VelstoMaaiveld1,
      VelstoBovenbelasting1, VelstoHorizontaleCondities1, VelstoAnkers1, VelstoSteunpunten1,
      VelstoStarSteunPt1, VolledigeInklemming1, VelstoHorKracht1, VelstoMomenten1,
      VelstoOnderwaterbeton1, VelstoWilkBelasting1, VelstoInvoerScherm1_1, VelstoKopierenBouwfasen1,
      VelstoPlotGeometry1};
  return keten;
}

namespace {

// A window asking its Cancel question is neither confirmed nor closed under
// it: it would be freed while the question still needs it.
bool VraagOpen(const QWidget* w) {
  const auto* b = dynamic_cast<const common::TVensterbasis*>(w);
  return b && b->VraagOpen();
}

}  // namespace

bool NavigatieKetenOK() {
  for (const TVensterNaam naam : NavigatieKetenVolgorde()) {
    auto it = Items().find(naam.Tekst());
    if (it == Items().end() || !it->second.venster) continue;
    // The hub stands in front of its condition windows: while it is open,
    // none after it is reached.
    if (VraagOpen(it->second.venster)) return true;
    if (const TVensterDiensten* d = Diensten(it->second); d && d->OK) d->OK();
    // The geometry plot at the end of the chain is closed, not confirmed.
    else if (naam == Vensternaam::VelstoPlotGeometry1 && GeometriePlot())
      GeometriePlot()->Sluiten();
    return true;
  }
  return false;
}

bool BevestigenVenster(TVensterNaam Naam) {
  auto it = Items().find(Naam.Tekst());
  if (it == Items().end() || !it->second.venster || it->second.venster->isHidden()) return true;
  // The command that asked waits until the question is answered.
  if (VraagOpen(it->second.venster)) return false;
  const TVensterDiensten* d = Diensten(it->second);
  // A window the chain does not confirm closes as by its title-bar button:
  // its Cancel question when it changed anything.
  if (!d || !d->OK) return AnnulerenKindvenster(it->second.venster);
  // A copy: the OK closes the window and so drops its services.
  const std::function<void()> ok = d->OK;
  ok();
  // A closed window is gone from the directory at once, also before it is
  // freed.
  it = Items().find(Naam.Tekst());
  return it == Items().end() || !it->second.venster || it->second.venster->isHidden();
}

bool InvoerVensterBevestigd() {
  for (const TVensterNaam naam : NavigatieKetenVolgorde()) {
    if (naam == Vensternaam::VelstoPlotGeometry1) continue;
    auto it = Items().find(naam.Tekst());
    if (it == Items().end() || !it->second.venster || it->second.venster->isHidden()) continue;
    return BevestigenVenster(naam);
  }
  return true;
}

void VolgenFaseTab(int TabIndex) {
  // A window's tab click may close or open windows: walk a copy of the list.
  std::vector<std::pair<QPointer<QWidget>, std::function<void(int)>>> volgers;
  for (auto& [naam, item] : Items())
    if (const TVensterDiensten* d = Diensten(item); d && d->KiezenFase) volgers.emplace_back(item.venster, d->KiezenFase);
  for (auto& [venster, kiezen] : volgers)
    if (venster) kiezen(TabIndex);
}

void RegistrerenGeometriePlot(QWidget* Venster, TGeometriePlot* Plot) {
  geometrieVenster = Venster;
  geometriePlot = Venster ? Plot : nullptr;
  Formvariabele(Vensternaam::VelstoPlotGeometry1) = Venster;
}

TGeometriePlot* GeometriePlot() { return geometrieVenster ? geometriePlot : nullptr; }

void RegistrerenGrondTabelBron(QWidget* Venster, TGrondTabelBron* Bron) {
  grondVenster = Venster;
  grondBron = Venster ? Bron : nullptr;
}

TGrondTabelBron* GrondTabelBron() { return grondVenster ? grondBron : nullptr; }

namespace {
TGeometriePlot* PlotMetGeldigeTab() {
  TGeometriePlot* plot = GeometriePlot();
  if (plot && (plot->TabIndex() < 0 || plot->TabIndex() > AantalBouwfasen)) plot->KiezenTab(0);
  return GeometriePlot();
}
}  // namespace

void LuisterenNaarInvoer(QObject* Eigenaar, TInvoerLuisteraar Luisteraar) {
  if (Eigenaar && Luisteraar) Luisteraars().push_back({Eigenaar, std::move(Luisteraar)});
}

void InvoerGewijzigd(TInvoerGroep Groep, TInvoerWijziging Wijziging) {
  // The geometry plot draws every group; it is reached through its own
  // registration, whatever stands in for it.
  if (TGeometriePlot* plot = PlotMetGeldigeTab()) {
    if (Wijziging == TInvoerWijziging::Bewerkt)
      plot->TabSet1Click();
    else
      plot->FormPaint();
  }
  auto& lijst = Luisteraars();
  std::erase_if(lijst, [](const TLuisteraar& l) { return !l.eigenaar; });
  // A listener may close a window or start listening itself: the round
  // works on a copy, and skips an owner that went during it.
  const std::vector<TLuisteraar> ronde = lijst;
  for (const TLuisteraar& l : ronde)
    if (l.eigenaar) l.luisteraar(Groep);
}

}  // namespace ormitra
