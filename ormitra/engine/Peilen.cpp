#include "ormitra/engine/Peilen.h"

#include <algorithm>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/Rekeninvoer.h"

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
    reeks(Rekeninvoer.Verankering.AnkerDiepteRechts[p], 1, Rekeninvoer.Verankering.AantalAnkersRechts[p], MaxAnkers);
    reeks(Rekeninvoer.Verankering.AnkerDiepteLinks[p], 1, Rekeninvoer.Verankering.AantalAnkersLinks[p], MaxAnkers);
    reeks(Rekeninvoer.HorizontaleKrachten.Plaats[p], 1, Rekeninvoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten);
    reeks(Rekeninvoer.Momenten.Plaats[p], 1, Rekeninvoer.Momenten.Aantal[p], MaxMomenten);
    reeks(Rekeninvoer.VerendeSteunpunten.VerendSteunpuntDiepte[p], 1, Rekeninvoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten);
    reeks(Rekeninvoer.VasteSteunpunten.VastSteunpuntDiepte[p], 1, Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten);
    reeks(Rekeninvoer.Inklemmingen.InklemmingDiepte[p], 1, Rekeninvoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten);
    om(Rekeninvoer.OnderwaterbetonBovenkant[p]);
    om(Rekeninvoer.OnderwaterbetonOnderkant[p]);
    om(Rekeninvoer.NormaalkrachtWand.Plaats[p]);
    reeks(Peilen.GekniktMaaiveldYRechts[p], 1, Peilen.AantalKnikpuntenRechts[p], MaxKnikpunten);
    reeks(Peilen.GekniktMaaiveldYLinks[p], 1, Peilen.AantalKnikpuntenLinks[p], MaxKnikpunten);
    reeks(Grondlagen.LaagDiepteRechts[p], 0, Grondlagen.AantalLagenRechts[p], MaxLaagRij);
    reeks(Grondlagen.LaagDiepteLinks[p], 0, Grondlagen.AantalLagenLinks[p], MaxLaagRij);
    reeks(Rekeninvoer.WillekeurigeBelastingWand.Coordinaat[p], 1, Rekeninvoer.WillekeurigeBelastingWand.Aantal[p], MaxWandlastPunten);
  }
  om(Rekeninvoer.Verankering.AnkerschotBovenkantRechts);
  om(Rekeninvoer.Verankering.AnkerschotOnderkantRechts);
  om(Rekeninvoer.Verankering.AnkerschotBovenkantLinks);
  om(Rekeninvoer.Verankering.AnkerschotOnderkantLinks);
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
