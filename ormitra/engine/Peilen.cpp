#include "ormitra/engine/Peilen.h"

#include <algorithm>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

// x := T - x for every level in use; the same walk serves both directions.
void SpiegelenPeilen() {
  const double T = Wand.BovenkantWandNAP;
  const auto om = [T](double& x) { x = T - x; };
  const auto reeks = [&](auto& rij, int van, int aantal, int max) {
    for (int i = van, tot = std::min(aantal, max); i <= tot; ++i) om(rij[i]);
  };
  const int fasen = std::min(AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    om(Peilen.MaaiveldRechts[p]);
    om(Peilen.MaaiveldLinks[p]);
    om(Peilen.Grondwaterstand[2][p]);
    om(Peilen.Grondwaterstand[1][p]);
    reeks(Verankering.AnkerDiepteRechts[p], 1, Verankering.AantalAnkersRechts[p], MaxAnkers);
    reeks(Verankering.AnkerDiepteLinks[p], 1, Verankering.AantalAnkersLinks[p], MaxAnkers);
    reeks(HorizontaleKrachten.Plaats[p], 1, HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten);
    reeks(Momenten.Plaats[p], 1, Momenten.Aantal[p], MaxMomenten);
    reeks(VerendeSteunpunten.VerendSteunpuntDiepte[p], 1, VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten);
    reeks(VasteSteunpunten.VastSteunpuntDiepte[p], 1, VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten);
    reeks(Inklemmingen.InklemmingDiepte[p], 1, Inklemmingen.AantalInklemmingen[p], MaxSteunpunten);
    om(OnderwaterbetonBovenkant[p]);
    om(OnderwaterbetonOnderkant[p]);
    om(NormaalkrachtWand.Plaats[p]);
    reeks(Peilen.GekniktMaaiveldYRechts[p], 1, Peilen.AantalKnikpuntenRechts[p], MaxKnikpunten);
    reeks(Peilen.GekniktMaaiveldYLinks[p], 1, Peilen.AantalKnikpuntenLinks[p], MaxKnikpunten);
    reeks(Grondlagen.LaagDiepteRechts[p], 0, Grondlagen.AantalLagenRechts[p], MaxLaagRij);
    reeks(Grondlagen.LaagDiepteLinks[p], 0, Grondlagen.AantalLagenLinks[p], MaxLaagRij);
    reeks(WillekeurigeBelastingWand.Coordinaat[p], 1, WillekeurigeBelastingWand.Aantal[p], MaxWandlastPunten);
  }
  om(Verankering.AnkerschotBovenkantRechts);
  om(Verankering.AnkerschotOnderkantRechts);
  om(Verankering.AnkerschotBovenkantLinks);
  om(Verankering.AnkerschotOnderkantLinks);
}

}  // namespace

void PeilenNaarBovenzijdeWand() {
  PeilenOmgerekend = true;
  SpiegelenPeilen();
}

void PeilenNaarNAP() {
  PeilenOmgerekend = false;
  SpiegelenPeilen();
}

}  // namespace ormitra
