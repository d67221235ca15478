#include "ormitra/input/soil/Grondsubvensters.h"

#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoBeddingConstante.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/soil/VelstoLaagWaarden.h"
#include "ormitra/input/soil/VelstoOverconsolidatie.h"
#include "ormitra/input/soil/VelstoSchelpfactor.h"

#include <QLabel>
#include <algorithm>
#include <utility>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"

#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

int LagenInFase(bool Links, int p) { return std::clamp(RustAantalLagen(Links, p) + 1, 0, MaxLaagRij + 1); }

void ToevoegenFaseTabs(TTabSet& Tabs) {
  for (int f = 1; f <= AantalFasen(); ++f) Tabs.Toevoegen(Tekst(619) + QString::number(f).rightJustified(3));
  Tabs.setMinimumHeight(Tabs.sizeHint().height());
}

int VernieuwenFaseTabs(TTabSet& Tabs, bool Zichtbaar, int Index) {
  auto wissel = std::exchange(Tabs.OnChange, nullptr);
  auto klik = std::exchange(Tabs.OnClick, nullptr);
  Tabs.Wissen();
  Tabs.setVisible(Zichtbaar);
  int gekozen = 0;
  if (Zichtbaar) {
    ToevoegenFaseTabs(Tabs);
    gekozen = std::clamp(Index, 0, Tabs.Aantal() - 1);
    Tabs.TabIndex(gekozen);
  }
  Tabs.OnChange = std::move(wissel);
  Tabs.OnClick = std::move(klik);
  return gekozen;
}

namespace {

// Runs Actie on each open window of the soil window's family that shows
// phases.
template <class Actie>
void VoorOpenGrondvensters(Actie actie) {
  if (auto* v = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1)) actie(*v);
  for (const TLaagWaardenSoort* s : {&StandaardAfwijkingenSoort, &ExtraSpanningenSoort})
    if (auto* v = Venster<TLaagWaardenVenster>(s->FormNaam)) actie(*v);
  if (auto* v = Venster<TOverconsolidatieRatio>(TOverconsolidatieRatio::FormNaam)) actie(*v);
  if (auto* v = Venster<TShellFactor>(TShellFactor::FormNaam)) actie(*v);
}

}  // namespace

void OpslaanGetoondeFasenGrondvensters() {
  VoorOpenGrondvensters([](auto& v) { v.OpslaanGetoondeFasen(); });
}

void FasenGewijzigdGrondvensters() {
  VoorOpenGrondvensters([](auto& v) { v.FasenGewijzigd(); });
}

}  // namespace ormitra
