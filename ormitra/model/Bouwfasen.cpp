#include "ormitra/model/Bouwfasen.h"

#include <array>
#include <algorithm>

#include "ormitra/model/Invoerrecords.h"

namespace ormitra {

const TGrondZijde& GrondTabellen(Zijde zijde) {
  using G = TGrondlagen;
  static const TGrondZijde links{
      &G::AantalLagenLinks,
      {&G::LaagDiepteLinks, &G::GewichtDroogLinks, &G::GewichtNatLinks, &G::PhiLinks, &G::DeltaActiefLinks,
       &G::DeltaPassiefLinks, &G::CohesieLinks, &G::LabdaActiefLinks, &G::LabdaNeutraalLinks,
       &G::LabdaPassiefLinks,
       &G::VeerstijfheidBovenLinks, &G::VeerstijfheidOnderLinks, &G::LineaireRekLinks, &G::K1BovenLinks,
       &G::K1OnderLinks, &G::K2BovenLinks, &G::K2OnderLinks, &G::K3BovenLinks, &G::K3OnderLinks,
       &G::ExtraGrondspanningBovenLinks, &G::ExtraGrondspanningOnderLinks, &G::ExtraWaterspanningBovenLinks,
       &G::ExtraWaterspanningOnderLinks, &G::GewichtDroogSigmaLinks, &G::GewichtNatSigmaLinks,
       &G::PhiSigmaLinks, &G::DeltaSigmaLinks, &G::CohesieSigmaLinks}};
  static const TGrondZijde rechts{
      &G::AantalLagenRechts,
      {&G::LaagDiepteRechts, &G::GewichtDroogRechts, &G::GewichtNatRechts, &G::PhiRechts, &G::DeltaActiefRechts,
       &G::DeltaPassiefRechts, &G::CohesieRechts, &G::LabdaActiefRechts, &G::LabdaNeutraalRechts,
       &G::LabdaPassiefRechts,
       &G::VeerstijfheidBovenRechts, &G::VeerstijfheidOnderRechts, &G::LineaireRekRechts, &G::K1BovenRechts,
       &G::K1OnderRechts, &G::K2BovenRechts, &G::K2OnderRechts, &G::K3BovenRechts, &G::K3OnderRechts,
       &G::ExtraGrondspanningBovenRechts, &G::ExtraGrondspanningOnderRechts,
       &G::ExtraWaterspanningBovenRechts, &G::ExtraWaterspanningOnderRechts, &G::GewichtDroogSigmaRechts,
       &G::GewichtNatSigmaRechts, &G::PhiSigmaRechts, &G::DeltaSigmaRechts, &G::CohesieSigmaRechts}};
  return zijde == Zijde::Links ? links : rechts;
}

std::array<LAAG TGrondResultaten::*, 2> CohesieTermen(Zijde zijde) {
  using R = TGrondResultaten;
  if (zijde == Zijde::Links) return {&R::CohesieTermActiefLinks, &R::CohesieTermPassiefLinks};
  return {&R::CohesieTermActiefRechts, &R::CohesieTermPassiefRechts};
}

namespace {

bool GeldigeFase(int p) { return p >= 1 && p <= MaxBouwfasen; }

// Items laag..hoog of a [phase, item] table from phase v to phase n.
template <class Tabel>
void KopierenItems(Tabel& t, int v, int n, int laag, int hoog) {
  for (int i = laag; i <= hoog; ++i) t[n][i] = t[v][i];
}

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

// Count and rows 0..count of the side's soil tables from phase v to phase n.
void KopierenGrond(TGrondlagen& Grond, Zijde zijde, int v, int n) {
  const TGrondZijde& z = GrondTabellen(zijde);
  auto& aantal = Grond.*z.AantalLagen;
  aantal[n] = aantal[v];
  if (aantal[v] < 0) return;
  const int tot = Begrensd(aantal[v], MaxLaagRij);
  for (auto tabel : z.Tabellen) KopierenItems(Grond.*tabel, v, n, 0, tot);
  // The cohesion terms travel with their layers too: a run that copies the
  // first phase's soil to every phase finds them with the coefficients.
  for (auto tabel : CohesieTermen(zijde)) KopierenItems(GrondResultaten.*tabel, v, n, 0, tot);
}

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

void BewarenPeilen(TPeilen& P) {
  for (int p = 1; p <= AantalFasen(); ++p) {
    P.MaaiveldLinksOrigineel[p] = P.MaaiveldLinks[p];
    P.MaaiveldRechtsOrigineel[p] = P.MaaiveldRechts[p];
    P.Grondwaterstand[3][p] = P.Grondwaterstand[1][p];
    P.Grondwaterstand[4][p] = P.Grondwaterstand[2][p];
  }
}

void HerstellenPeilen(TPeilen& P) {
  for (int p = 1; p <= AantalFasen(); ++p) {
    P.MaaiveldLinks[p] = P.MaaiveldLinksOrigineel[p];
    P.MaaiveldRechts[p] = P.MaaiveldRechtsOrigineel[p];
    P.Grondwaterstand[1][p] = P.Grondwaterstand[3][p];
    P.Grondwaterstand[2][p] = P.Grondwaterstand[4][p];
  }
}

void ToepassenAfwijkingGeometrie(TPeilen& P, bool LevelToNationalSurveyingSystem) {
  const auto& afwijking = EurocodeInstellingen.AfwijkingenGeometrie;
  auto& wL = P.Grondwaterstand[1];
  auto& wR = P.Grondwaterstand[2];
  for (int p = 1; p <= AantalFasen(); ++p) {
    const double SL = P.MaaiveldLinksOrigineel[p], SR = P.MaaiveldRechtsOrigineel[p];
    const double WL = P.Grondwaterstand[3][p], WR = P.Grondwaterstand[4][p];
    const double dH = afwijking.ExtraKerendeHoogte[p];
    const double dLaag = afwijking.AfwijkingLaagWater[p];
    const double dHoog = afwijking.AfwijkingHoogWater[p];
    if (LevelToNationalSurveyingSystem) {
      // Levels upwards: the lower surface is the excavation side; a high
      // water never rises above the top of the wall.
      if (SR > SL) P.MaaiveldLinks[p] = SL - dH;
      if (SL > SR) P.MaaiveldRechts[p] = SR - dH;
      if (WR > WL) {
        wL[p] = WL - dLaag;
        wR[p] = std::min(WR + dHoog, Wand.BovenkantWandNAP);
      }
      if (WL > WR) {
        wR[p] = WR - dLaag;
        wL[p] = std::min(WL + dHoog, Wand.BovenkantWandNAP);
      }
    } else {
      // Depths downwards: the deeper surface is the excavation side; a high
      // water never rises above the top of the wall (depth 0).
      if (SL > SR) P.MaaiveldLinks[p] = SL + dH;
      if (SR > SL) P.MaaiveldRechts[p] = SR + dH;
      if (WL > WR) {
        wL[p] = WL + dLaag;
        wR[p] = std::max(WR - dHoog, 0.0);
      }
      if (WR > WL) {
        wR[p] = WR + dLaag;
        wL[p] = std::max(WL - dHoog, 0.0);
      }
    }
  }
}

void SpiegelenPeilen(const TPeilRecords& R) {
  const double T = R.Wand.BovenkantWandNAP;
  const auto om = [T](double& x) { x = T - x; };
  const auto reeks = [&](auto& rij, int van, int aantal, int max) {
    for (int i = van, tot = std::min(aantal, max); i <= tot; ++i) om(rij[i]);
  };
  const int fasen = std::min(R.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    om(R.Peilen.MaaiveldRechts[p]);
    om(R.Peilen.MaaiveldLinks[p]);
    om(R.Peilen.Grondwaterstand[2][p]);
    om(R.Peilen.Grondwaterstand[1][p]);
    reeks(R.Verankering.AnkerDiepteRechts[p], 1, R.Verankering.AantalAnkersRechts[p], MaxAnkers);
    reeks(R.Verankering.AnkerDiepteLinks[p], 1, R.Verankering.AantalAnkersLinks[p], MaxAnkers);
    reeks(R.HorizontaleKrachten.Plaats[p], 1, R.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten);
    reeks(R.Momenten.Plaats[p], 1, R.Momenten.Aantal[p], MaxMomenten);
    reeks(R.VerendeSteunpunten.VerendSteunpuntDiepte[p], 1, R.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten);
    reeks(R.VasteSteunpunten.VastSteunpuntDiepte[p], 1, R.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten);
    reeks(R.Inklemmingen.InklemmingDiepte[p], 1, R.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten);
    om(R.OnderwaterbetonBovenkant[p]);
    om(R.OnderwaterbetonOnderkant[p]);
    om(R.NormaalkrachtWand.Plaats[p]);
    reeks(R.Peilen.GekniktMaaiveldYRechts[p], 1, R.Peilen.AantalKnikpuntenRechts[p], MaxKnikpunten);
    reeks(R.Peilen.GekniktMaaiveldYLinks[p], 1, R.Peilen.AantalKnikpuntenLinks[p], MaxKnikpunten);
    reeks(R.Grondlagen.LaagDiepteRechts[p], 0, R.Grondlagen.AantalLagenRechts[p], MaxLaagRij);
    reeks(R.Grondlagen.LaagDiepteLinks[p], 0, R.Grondlagen.AantalLagenLinks[p], MaxLaagRij);
    reeks(R.WillekeurigeBelastingWand.Coordinaat[p], 1, R.WillekeurigeBelastingWand.Aantal[p], MaxWandlastPunten);
  }
  om(R.Verankering.AnkerschotBovenkantRechts);
  om(R.Verankering.AnkerschotOnderkantRechts);
  om(R.Verankering.AnkerschotBovenkantLinks);
  om(R.Verankering.AnkerschotOnderkantLinks);
}

TPeilRecords InvoerPeilRecords() {
  return {Wand, AantalBouwfasen, Peilen, Verankering, HorizontaleKrachten, Momenten,
          VerendeSteunpunten, VasteSteunpunten, Inklemmingen, OnderwaterbetonBovenkant,
          OnderwaterbetonOnderkant, NormaalkrachtWand, Grondlagen, WillekeurigeBelastingWand};
}

void KopierenGrondVorigeBouwfase(int a, Zijde zijde) {
  if (a < 2 || a > MaxBouwfasen) return;
  KopierenGrond(Grondlagen, zijde, a - 1, a);
}

void KopierenGrondNaarAlleBouwfasen(Zijde zijde, TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen) {
  const int nf = Begrensd(Fasen, MaxBouwfasen);
  const bool links = zijde == Zijde::Links;
  // In increasing order, so each phase receives phase 1 through the one before.
  // The names, over-consolidation, shell factors and pressuremeter values go
  // with the values here: the soil is one soil in every phase, and a phase
  // that got the values without them showed nameless layers, computed with
  // an OCR or shell factor of 1 the user never typed once the soil was given
  // per phase, and was saved as a phase of its own.
  using G = TGrondlagen;
  const std::array<LAAG G::*, 5> eigen =
      links ? std::array<LAAG G::*, 5>{&G::OCRLinks, &G::MachtXLinks, &G::Schelpfactor1Links, &G::Schelpfactor2Links,
                                       &G::Schelpfactor3Links}
            : std::array<LAAG G::*, 5>{&G::OCRRechts, &G::MachtXRechts, &G::Schelpfactor1Rechts,
                                       &G::Schelpfactor2Rechts, &G::Schelpfactor3Rechts};
  const int z = links ? 1 : 2;
  for (int a = 2; a <= nf; ++a) {
    KopierenGrond(Grond, zijde, a - 1, a);
    const int tot = Begrensd((links ? Grond.AantalLagenLinks : Grond.AantalLagenRechts)[a], MaxLaagRij);
    KopierenItems(links ? Invoer.LaagNaamLinks : Invoer.LaagNaamRechts, a - 1, a, 0, tot);
    for (auto tabel : eigen) KopierenItems(Grond.*tabel, a - 1, a, 0, tot);
    for (int rand = 1; rand <= 2; ++rand)
      for (int soort = 1; soort <= 2; ++soort) KopierenItems(Grond.MenardParameters[rand][z][soort], a - 1, a, 0, tot);
  }
}

void KopierenGrondNaarAlleBouwfasen(Zijde zijde) {
  KopierenGrondNaarAlleBouwfasen(zijde, Grondlagen, Grondinvoer, AantalBouwfasen);
}

void KopierenGrondNaarAlleBouwfasen(TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen) {
  KopierenGrondNaarAlleBouwfasen(Zijde::Links, Grond, Invoer, Fasen);
  KopierenGrondNaarAlleBouwfasen(Zijde::Rechts, Grond, Invoer, Fasen);
}

void KopierenGrondNaarAlleBouwfasen() { KopierenGrondNaarAlleBouwfasen(Grondlagen, Grondinvoer, AantalBouwfasen); }

bool PeilBovenWand(double Peil) { return Rekenopties.NiveausTovNAP ? Peil > Wand.BovenkantWandNAP : Peil < 0; }

}  // namespace ormitra
