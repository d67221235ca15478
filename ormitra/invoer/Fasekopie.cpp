#include "ormitra/invoer/Fasekopie.h"

#include <algorithm>

#include "ormitra/invoer/Invoerrecords.h"

namespace ormitra {

namespace {

bool GeldigeFase(int p) { return p >= 1 && p <= MaxBouwfasen; }

// The count of phase v and its items 1..count into phase n.
template <class Aantal, class... Tabellen>
void KopierenTelling(Aantal& aantal, int v, int n, int max, Tabellen&... tabellen) {
  aantal[n] = aantal[v];
  const int tot = Begrensd(aantal[v], max);
  (KopierenItems(tabellen, v, n, 1, tot), ...);
}

// Per-phase arrays of one phase into another.
template <class... Reeksen>
void KopierenFase(int v, int n, Reeksen&... reeksen) {
  ((reeksen[n] = reeksen[v]), ...);
}

// --- Levels -----------------------------------------------------------------

struct ZijdePeilen {
  FaseGetal& Maaiveld;
  FaseGetal& MaaiveldSigma;
  FaseGetal& Helling;
  FaseGetal& HellingSigma;
  FaseAantal& Knikpunten;
  KnikpuntTabel& KnikX;
  KnikpuntTabel& KnikY;
  int RijWater;  // row of Grondwaterstand
  int RijDelta;  // row of its variable part
  FaseGetal& WaterSigma;
  FaseGetal& WaterAfknotting;
  FaseGetal& WaterA;
  FaseGetal& WaterB;
};

void KopierenPeilen(const ZijdePeilen& z, int v, int n) {
  KopierenFase(v, n, z.Maaiveld, z.MaaiveldSigma);
  if (Rekenopties.HellendeWandMaaiveld) KopierenFase(v, n, z.Helling, z.HellingSigma);
  if (Rekenopties.GekniktMaaiveld) KopierenTelling(z.Knikpunten, v, n, MaxKnikpunten, z.KnikX, z.KnikY);
  KopierenFase(v, n, Peilen.Grondwaterstand[z.RijWater], Peilen.Grondwaterstand[z.RijDelta], z.WaterSigma);
  // The distribution constants travel with the level they describe.
  KopierenFase(v, n, z.WaterAfknotting, z.WaterA, z.WaterB);
}

// --- Horizontal conditions --------------------------------------------------

struct ZijdeAnkers {
  FaseAantal& Aantal;
  AnkerTabel& Diepte;
  FaseTabel<MaxAnkers, int>& TypeNr;
  AnkerTabel& Lengte;
  AnkerTabel& Hoek;
};

void KopierenAnkers(const ZijdeAnkers& z, int v, int n) {
  KopierenTelling(z.Aantal, v, n, MaxAnkers, z.Diepte, z.TypeNr, z.Lengte, z.Hoek);
}

template <class Wandlast>
void KopierenWandlast(Wandlast& w, int v, int n, int max) {
  KopierenFase(v, n, w.Variabel);
  if constexpr (requires { w.Coordinaat; })
    KopierenTelling(w.Aantal, v, n, max, w.Coordinaat, w.Grootte);
  else
    KopierenTelling(w.Aantal, v, n, max, w.Plaats, w.Grootte);
}

void KopierenWandCondities(int v, int n) {
  KopierenTelling(VerendeSteunpunten.AantalVerendeSteunpunten, v, n, MaxSteunpunten, VerendeSteunpunten.VerendSteunpuntDiepte, VerendeSteunpunten.VerendSteunpuntStijfheid);
  if (RotatieStijfheidVerendeSteunpunten)
    KopierenItems(VerendeSteunpunten.VerendSteunpuntRotatieStijfheid, v, n, 1, Begrensd(VerendeSteunpunten.AantalVerendeSteunpunten[v], MaxSteunpunten));
  KopierenTelling(VasteSteunpunten.AantalVasteSteunpunten, v, n, MaxSteunpunten, VasteSteunpunten.VastSteunpuntDiepte);
  // Full fixities are horizontal conditions of the wall as well.
  KopierenTelling(Inklemmingen.AantalInklemmingen, v, n, MaxSteunpunten, Inklemmingen.InklemmingDiepte);
  KopierenWandlast(HorizontaleKrachten, v, n, MaxHorizontaleKrachten);
  KopierenWandlast(WillekeurigeBelastingWand, v, n, MaxWandlastPunten);
  KopierenWandlast(Momenten, v, n, MaxMomenten);
  KopierenFase(v, n, OnderwaterbetonZijde, OnderwaterbetonBovenkant, OnderwaterbetonOnderkant);
}

// --- Vertical loads ---------------------------------------------------------

struct ZijdeBelastingen {
  FaseVlag& GelijkmatigAanwezig;
  FaseVlag& TrapeziumAanwezig;
  FaseVlag& LijnlastAanwezig;
  FaseVlag& PuntlastAanwezig;
  // Equally distributed load.
  FaseGetal& GGrootte;
  FaseGetal& GSigma;
  FaseVlag& GSpreiding;
  FaseVlag& GSpreiding45;
  FaseGetal& GBreedte;
  FaseVlag& GVariabel;
  // Trapezium load.
  FaseGetal& TGrootteQ1;
  FaseGetal& TGrootteQ2;
  FaseGetal& TAfstandQ1;
  FaseGetal& TAfstandQ2;
  FaseVlag& TSpreiding;
  FaseVlag& TSpreiding45;
  FaseGetal& TBreedte;
  FaseVlag& TVariabel;
  // Line and point load.
  FaseGetal& LGrootte;
  FaseGetal& LAfstand;
  FaseVlag& LVariabel;
  FaseGetal& PGrootte;
  FaseGetal& PAfstand;
  FaseVlag& PVariabel;
  // Arbitrary load.
  NWILLEKEURIG& WAantal;
  QWILLEKEURIG& WAfstand;
  QWILLEKEURIG& WGrootte;
  FaseVlag& WVariabel;
  Reeks<int, 1, MaxPuntStappen>& PuntStappen;
  // Loads on a bent surface.
  FaseAantal& AantalBlok;
  FaseVlag& BlokVariabel;
  StrooklastTabel& BlokBegin;
  StrooklastTabel& BlokEind;
  StrooklastTabel& BlokGrootte;
  FaseAantal& AantalLijn;
  FaseVlag& LijnVariabel;
  StrooklastTabel& LijnAfstand;
  StrooklastTabel& LijnGrootte;
};

void KopierenBelastingen(const ZijdeBelastingen& z, int v, int n) {
  KopierenFase(v, n, z.GelijkmatigAanwezig, z.TrapeziumAanwezig, z.LijnlastAanwezig, z.PuntlastAanwezig);
  // The size sigma and the trapezium's 45-degree flag belong to the load too.
  KopierenFase(v, n, z.GGrootte, z.GSigma, z.GSpreiding, z.GSpreiding45, z.GBreedte, z.GVariabel);
  KopierenFase(v, n, z.TGrootteQ1, z.TGrootteQ2, z.TAfstandQ1, z.TAfstandQ2, z.TSpreiding, z.TSpreiding45,
               z.TBreedte, z.TVariabel);
  KopierenFase(v, n, z.LGrootte, z.LAfstand, z.LVariabel, z.PGrootte, z.PAfstand, z.PVariabel);
  KopierenFase(v, n, z.WVariabel);
  KopierenTelling(z.WAantal, v, n, MaxWillekeurigePunten, z.WAfstand, z.WGrootte);
  z.PuntStappen[n] = z.PuntStappen[v];
  if (Rekenopties.GekniktMaaiveld) {
    // Whole rows (slots 0..20) when the source has a load of that kind.
    KopierenFase(v, n, z.AantalBlok, z.BlokVariabel);
    if (z.AantalBlok[v] >= 1) KopierenFase(v, n, z.BlokBegin, z.BlokEind, z.BlokGrootte);
    KopierenFase(v, n, z.AantalLijn, z.LijnVariabel);
    if (z.AantalLijn[v] >= 1) KopierenFase(v, n, z.LijnAfstand, z.LijnGrootte);
  }
}

// --- The two sides ----------------------------------------------------------

ZijdePeilen PeilenVan(Zijde zijde) {
  if (zijde == Zijde::Links)
    return {Peilen.MaaiveldLinks, Peilen.MaaiveldLinksSigma, Peilen.MaaiveldHellingLinks, Peilen.MaaiveldHellingLinksSigma,
            Peilen.AantalKnikpuntenLinks, Peilen.GekniktMaaiveldXLinks, Peilen.GekniktMaaiveldYLinks, 1, 5,
            Peilen.GrondwaterstandLinksSigma, Peilen.GrondwaterstandLinksAfknotting, Peilen.GrondwaterstandLinksA,
            Peilen.GrondwaterstandLinksB};
  return {Peilen.MaaiveldRechts, Peilen.MaaiveldRechtsSigma, Peilen.MaaiveldHellingRechts, Peilen.MaaiveldHellingRechtsSigma,
          Peilen.AantalKnikpuntenRechts, Peilen.GekniktMaaiveldXRechts, Peilen.GekniktMaaiveldYRechts, 2, 6,
          Peilen.GrondwaterstandRechtsSigma, Peilen.GrondwaterstandRechtsAfknotting, Peilen.GrondwaterstandRechtsA,
          Peilen.GrondwaterstandRechtsB};
}

ZijdeAnkers AnkersVan(Zijde zijde) {
  if (zijde == Zijde::Links)
    return {Verankering.AantalAnkersLinks, Verankering.AnkerDiepteLinks, Verankering.AnkerTypeNrLinks, Verankering.AnkerLengteLinks, Verankering.AnkerHoekLinks};
  return {Verankering.AantalAnkersRechts, Verankering.AnkerDiepteRechts, Verankering.AnkerTypeNrRechts, Verankering.AnkerLengteRechts, Verankering.AnkerHoekRechts};
}

// Both sides name their load tables alike, with the side at the end.
#define ORMITRA_BELASTINGEN(S)                                                                                                                                 \
  ZijdeBelastingen {                                                                                                                                           \
    .GelijkmatigAanwezig = VlakkeBelastingen.GelijkmatigeBelastingAanwezig##S, .TrapeziumAanwezig = VlakkeBelastingen.TrapeziumBelastingAanwezig##S,           \
    .LijnlastAanwezig = VlakkeBelastingen.LijnlastAanwezig##S, .PuntlastAanwezig = VlakkeBelastingen.PuntlastAanwezig##S,                                      \
    .GGrootte = g.Grootte##S, .GSigma = g.Sigma##S, .GSpreiding = g.Spreiding##S,                                                                              \
    .GSpreiding45 = g.Spreiding45Graden##S, .GBreedte = g.Breedte##S, .GVariabel = g.Variabel##S,                                                              \
    .TGrootteQ1 = t.GrootteQ1##S, .TGrootteQ2 = t.GrootteQ2##S, .TAfstandQ1 = t.AfstandQ1##S,                                                                  \
    .TAfstandQ2 = t.AfstandQ2##S, .TSpreiding = t.Spreiding##S, .TSpreiding45 = t.Spreiding45Graden##S,                                                        \
    .TBreedte = t.Breedte##S, .TVariabel = t.Variabel##S, .LGrootte = VlakkeBelastingen.Lijnlast.Grootte##S,                                                   \
    .LAfstand = VlakkeBelastingen.Lijnlast.Afstand##S, .LVariabel = VlakkeBelastingen.Lijnlast.Variabel##S, .PGrootte = VlakkeBelastingen.Puntlast.Grootte##S, \
    .PAfstand = VlakkeBelastingen.Puntlast.Afstand##S, .PVariabel = VlakkeBelastingen.Puntlast.Variabel##S, .WAantal = w.Aantal##S,                            \
    .WAfstand = w.Afstand##S, .WGrootte = w.Grootte##S, .WVariabel = w.Variabel##S,                                                                            \
    .PuntStappen = VlakkeBelastingen.AantalPuntStappen##S, .AantalBlok = k.AantalBloklasten##S,                                                                \
    .BlokVariabel = k.BlokVariabel##S, .BlokBegin = k.BlokBegin##S, .BlokEind = k.BlokEind##S,                                                                 \
    .BlokGrootte = k.BlokGrootte##S, .AantalLijn = k.AantalLijnlasten##S, .LijnVariabel = k.LijnVariabel##S,                                                   \
    .LijnAfstand = k.LijnAfstand##S, .LijnGrootte = k.LijnGrootte##S                                                                                           \
  }

ZijdeBelastingen BelastingenVan(Zijde zijde) {
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  auto& k = GekniktMaaiveldLasten;
  if (zijde == Zijde::Links) return ORMITRA_BELASTINGEN(Links);
  return ORMITRA_BELASTINGEN(Rechts);
}

#undef ORMITRA_BELASTINGEN

}  // namespace

void KopierenBouwfase(int VanBouwFaseCopie, int NaarBouwFaseCopie, bool MetPeilen, bool VerticaleBelastingen,
                      bool HorizontaleCondities, bool Grondeigenschappen, bool Links, bool Rechts) {
  const int v = VanBouwFaseCopie, n = NaarBouwFaseCopie;
  if (!GeldigeFase(v) || !GeldigeFase(n) || v == n) return;
  auto zijden = [&](auto&& doen) {
    if (Rechts) doen(Zijde::Rechts);
    if (Links) doen(Zijde::Links);
  };
  if (MetPeilen) zijden([&](Zijde z) { KopierenPeilen(PeilenVan(z), v, n); });
  if (HorizontaleCondities) {
    zijden([&](Zijde z) { KopierenAnkers(AnkersVan(z), v, n); });
    KopierenWandCondities(v, n);
  }
  if (VerticaleBelastingen) {
    zijden([&](Zijde z) { KopierenBelastingen(BelastingenVan(z), v, n); });
    KopierenFase(v, n, NormaalkrachtWand.Plaats, NormaalkrachtWand.Kracht, NormaalkrachtWand.Variabel);
  }
  if (Grondeigenschappen) zijden([&](Zijde z) { KopierenGrond(Grondlagen, z, v, n); });
}

void KopierenGrondVorigeBouwfase(int a, Zijde zijde) {
  if (a < 2 || a > MaxBouwfasen) return;
  KopierenGrond(Grondlagen, zijde, a - 1, a);
}

void KopierenGrondNaarAlleBouwfasen(Zijde zijde) {
  KopierenGrondNaarAlleBouwfasen(zijde, Grondlagen, Grondinvoer, AantalBouwfasen);
}

bool FaseZonderGrond(Zijde zijde, int p) {
  const TGrondZijde& t = GrondTabellen(zijde);
  // The dry and wet weights and the cohesion among the side's tables.
  for (std::size_t k : {1U, 2U, 6U})
    for (int r = 0; r <= Begrensd(RustAantalLagen(zijde == Zijde::Links, p), MaxLaagRij); ++r)
      if ((Grondlagen.*t.Tabellen[k])[p][r] != 0) return false;
  return true;
}

void KopierenGrondNaarFasenZonderGrond() {
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    bool& gekopieerd = z == Zijde::Links ? Grondlagen.FasenGekopieerdLinks : Grondlagen.FasenGekopieerdRechts;
    for (int p = 2; p <= AantalFasen(); ++p)
      if (gekopieerd || FaseZonderGrond(z, p)) KopierenGrondFase(z, Grondlagen, Grondinvoer, 1, p);
    // What the phases hold now is the user's soil per phase.
    gekopieerd = false;
  }
}

void KopierenGrondNaarAlleBouwfasen() { KopierenGrondNaarAlleBouwfasen(Grondlagen, Grondinvoer, AantalBouwfasen); }

}  // namespace ormitra
