#include "ormitra/vensters/FaseVenster.h"

#include <QPushButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"

namespace ormitra {

QString FaseVanFasen(int p) { return Tekst(549) + QString::number(p) + Tekst(550) + QString::number(AantalBouwfasen); }

void VullenFaseTabs(TTabSet& Tabs, int TabTekst) {
  Tabs.Wissen();
  for (int p = 1; p <= AantalBouwfasen; ++p) Tabs.Toevoegen(Tekst(TabTekst) + QString::number(p));
  Tabs.setAccessibleName(Tekst(TabTekst));
}

TFaseVenster::TFaseVenster(TVensterNaam FormNaam, const TFaseSites& Sites, TInvoerGroep Groep, QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder), sites_(Sites) {
  InvoerGroep(Groep);
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
}

TFaseVenster::~TFaseVenster() = default;

void TFaseVenster::MakenTabs() { TabSet1 = new TTabSet(this, "TabSet1"); }

void TFaseVenster::MakenKnoppen() {
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  TonenKnopTeksten();
  BitBtn1->setDefault(true);
  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
}

void TFaseVenster::TonenKnopTeksten() { TonenDialoogKnopTeksten(BitBtn1, BitBtn2, BitBtn3); }

void TFaseVenster::InrichtenTabs(int TabTekst) {
  VullenFaseTabs(*TabSet1, TabTekst);
  TabSet1->OnChange = [this](int, bool& toestaan) {
    Bewaakt(sites_.Wissel, sites_.GetoondWissel, [&] { TabSet1Change(toestaan); });
  };
  TabSet1->OnClick = [this] { Bewaakt(sites_.Klik, sites_.GetoondKlik, [this] { TabSet1Click(); }); };
}

void TFaseVenster::TabSet1Change(bool&) { OpslaanGetoondeFase(); }

void TFaseVenster::TabSet1Click() {
  ChangeTabSet1 = true;
  if (TabSet1->TabIndex() < 0 && TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  // The plot follows where it has the phase; one with fewer tabs stays.
  if (TGeometriePlot* plot = GeometriePlot(); plot && TabNaarPlot()) {
    if (TabAltijdNaarPlot())
      plot->KiezenTab(TabSet1->TabIndex());
    else if (TabSet1->Aantal() > 0 && plot->AantalTabs() > 0 && TabSet1->TabIndex() < plot->AantalTabs())
      plot->KiezenTab(TabSet1->TabIndex());
  }
  TonenGekozenFase();
  ChangeTabSet1 = false;
}

void TFaseVenster::TonenFase(int Fase) {
  if (TabSet1 && Fase >= 1 && Fase <= TabSet1->Aantal()) TabSet1->TabIndex(Fase - 1);
}

void TFaseVenster::KopierenFase(const QLineEdit* Van, const QLineEdit* Naar) {
  if (!VragenFaseKopie(Van, Naar, BouwFaseCopieVan, BouwFaseCopieNaar)) return;
  Opslaan([&] { KopierenNaarBouwfase(); });
  TonenNaKopieren();
}

void TFaseVenster::VerbindenKopie(QPushButton* Knop, const QLineEdit* Van, const QLineEdit* Naar) {
  connect(Knop, &QPushButton::clicked, this, [this, Van, Naar] { BewaaktOverig([&] { KopierenFase(Van, Naar); }); });
}

void TFaseVenster::TonenNaKopieren() {
  TonenNaKopie(*TabSet1, BouwFaseCopieNaar, [this] { TonenGekozenFase(); });
}

void TFaseVenster::BitBtn2Click() {
  Bewaakt(sites_.Annuleren, sites_.GetoondAnnuleren, [this] {
    if (!AnnulerenToegestaan()) return;
    Opslaan([&] { Terugzetten(); });
    Sluiten();
  });
}

TVensterDiensten TFaseVenster::FaseDiensten(bool MetOK) {
  TVensterDiensten diensten;
  if (MetOK) diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  diensten.KiezenFase = [this](int i) { TabSet1->TabIndex(i); };
  return diensten;
}

}  // namespace ormitra
