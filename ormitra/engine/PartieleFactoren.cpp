#include "ormitra/engine/PartieleFactoren.h"

#include <algorithm>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"

namespace ormitra {

namespace {

// One load with its factor table, its variable flag and the test that it is
// present in a phase.
struct Last {
  FaseFactor& Factor;
  const FaseVlag& Variabel;
  bool (*Aanwezig)(int p);
};

bool Altijd(int) { return true; }

// Every load with a factor table. A line or point load counts as present when
// its size or its distance is not 0: a load standing right at the wall
// (distance 0) is factored like any other.
const Last* Lasten(int& aantal) {
  auto& g = Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting;
  auto& w = Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  auto& k = Rekeninvoer.GekniktMaaiveldLasten;
  static const Last lasten[] = {
      {Rekeninvoer.NormaalkrachtWand.Factor, Rekeninvoer.NormaalkrachtWand.Variabel, [](int p) { return Rekeninvoer.NormaalkrachtWand.Kracht[p] != 0; }},
      {g.FactorLinks, g.VariabelLinks, [](int p) { return Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p] != 0; }},
      {g.FactorRechts, g.VariabelRechts, [](int p) { return Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] != 0; }},
      {t.FactorLinks, t.VariabelLinks,
       [](int p) { return Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Links[p] != 0 || Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Links[p] != 0; }},
      {t.FactorRechts, t.VariabelRechts,
       [](int p) { return Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Rechts[p] != 0 || Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Rechts[p] != 0; }},
      {Rekeninvoer.VlakkeBelastingen.Lijnlast.FactorLinks, Rekeninvoer.VlakkeBelastingen.Lijnlast.VariabelLinks,
       [](int p) { return Rekeninvoer.VlakkeBelastingen.Lijnlast.AfstandLinks[p] != 0 || Rekeninvoer.VlakkeBelastingen.Lijnlast.GrootteLinks[p] != 0; }},
      {Rekeninvoer.VlakkeBelastingen.Lijnlast.FactorRechts, Rekeninvoer.VlakkeBelastingen.Lijnlast.VariabelRechts,
       [](int p) { return Rekeninvoer.VlakkeBelastingen.Lijnlast.AfstandRechts[p] != 0 || Rekeninvoer.VlakkeBelastingen.Lijnlast.GrootteRechts[p] != 0; }},
      {Rekeninvoer.VlakkeBelastingen.Puntlast.FactorLinks, Rekeninvoer.VlakkeBelastingen.Puntlast.VariabelLinks,
       [](int p) { return Rekeninvoer.VlakkeBelastingen.Puntlast.AfstandLinks[p] != 0 || Rekeninvoer.VlakkeBelastingen.Puntlast.GrootteLinks[p] != 0; }},
      {Rekeninvoer.VlakkeBelastingen.Puntlast.FactorRechts, Rekeninvoer.VlakkeBelastingen.Puntlast.VariabelRechts,
       [](int p) { return Rekeninvoer.VlakkeBelastingen.Puntlast.AfstandRechts[p] != 0 || Rekeninvoer.VlakkeBelastingen.Puntlast.GrootteRechts[p] != 0; }},
      {w.FactorLinks, w.VariabelLinks, [](int p) { return Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[p] > 0; }},
      {w.FactorRechts, w.VariabelRechts, [](int p) { return Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalRechts[p] > 0; }},
      {k.FactorLijnlastLinks, k.LijnVariabelLinks, Altijd},
      {k.FactorLijnlastRechts, k.LijnVariabelRechts, Altijd},
      {k.FactorBloklastLinks, k.BlokVariabelLinks, Altijd},
      {k.FactorBloklastRechts, k.BlokVariabelRechts, Altijd},
      {Rekeninvoer.HorizontaleKrachten.Factor, Rekeninvoer.HorizontaleKrachten.Variabel,
       [](int p) { return Rekeninvoer.HorizontaleKrachten.Aantal[p] > 0; }},
      {Rekeninvoer.Momenten.Factor, Rekeninvoer.Momenten.Variabel, [](int p) { return Rekeninvoer.Momenten.Aantal[p] > 0; }},
      {Rekeninvoer.WillekeurigeBelastingWand.Factor, Rekeninvoer.WillekeurigeBelastingWand.Variabel,
       [](int p) { return Rekeninvoer.WillekeurigeBelastingWand.Aantal[p] > 0; }},
  };
  aantal = static_cast<int>(std::size(lasten));
  return lasten;
}

double Factor(int index) { return Rekeninvoer.EurocodeInstellingen.PartieleFactoren[index]; }

// The factor of a load for combination j: Q(j) when variable, else G(j).
void ZettenLasten(int p, int j) {
  const int permanent = j == 1 ? pf::PermanentA1 : pf::PermanentA2;
  const int variabel = j == 1 ? pf::VariabelA1 : pf::VariabelA2;
  int aantal = 0;
  const Last* lasten = Lasten(aantal);
  for (int i = 0; i < aantal; ++i)
    if (lasten[i].Aanwezig(p)) lasten[i].Factor[p][j] = Factor(lasten[i].Variabel[p] ? variabel : permanent);
}

// Soil factors of combination j on rows 0..count of both sides from the set
// that starts at index eerste (phi, c', gamma). The counts are the run's: with
// the soil constant over the phases, the run gives every phase the layers of
// the first, whatever the input's other phases hold.
void ZettenGrond(TPassFactoren& F, int p, int j, int eerste) {
  const auto& g = Rekeninvoer.Grondlagen;
  auto zetten = [&](int aantalLagen, GRONDFACTOR& phi, GRONDFACTOR& c, GRONDFACTOR& gewicht) {
    const int tot = std::clamp(aantalLagen, -1, MaxLaagRij);
    for (int l = 0; l <= tot; ++l) {
      phi[p][l][j] = Factor(eerste);
      c[p][l][j] = Factor(eerste + 1);
      gewicht[p][l][j] = Factor(eerste + 2);
    }
  };
  zetten(g.AantalLagenLinks[p], F.FactorPhiLinks, F.FactorCohesieLinks, F.FactorGewichtLinks);
  zetten(g.AantalLagenRechts[p], F.FactorPhiRechts, F.FactorCohesieRechts, F.FactorGewichtRechts);
}

void OpEen(TPassFactoren& f, int fasen) {
  int aantal = 0;
  const Last* lasten = Lasten(aantal);
  for (int p = 1; p <= fasen; ++p) {
    for (int i = 0; i < aantal; ++i) lasten[i].Factor[p].Vullen(1);
    for (GRONDFACTOR* t : {&f.FactorPhiLinks, &f.FactorCohesieLinks, &f.FactorGewichtLinks, &f.FactorPhiRechts,
                           &f.FactorCohesieRechts, &f.FactorGewichtRechts})
      for (auto& rij : (*t)[p]) rij.Vullen(1);
  }
  f.FactorAnkerTijdelijk.Vullen(1);
  f.FactorAnkerPermanent.Vullen(1);
  f.FactorDraagvermogen = 1;
  f.FactorGlijden = 1;
  f.FactorGronddrukweerstand = 1;
  // The action factors of the pass too, so no value of an earlier run with
  // another approach stays behind.
  Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent1 = Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent2 = 1;
  Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel1 = Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel2 = 1;
}

// What a design approach takes from PartieleFactoren, per combination j.
struct Benadering {
  int Combinaties;
  int Grond[2];  // first index of the soil set (phi, c', gamma)
  int Draagvermogen, Glijden, Gronddrukweerstand;
  int AnkerTijdelijk[2], AnkerPermanent[2];
  int ActiePermanent[2], ActieVariabel[2];  // action factors of the pass
};

constexpr Benadering benaderingen[3] = {
    // DA1: combination 1 with A1+M1+R1, combination 2 with A2+M2 (R4 for anchors).
    {2, {pf::PhiM1, pf::PhiM2}, pf::DraagvermogenR1, pf::GlijdenR1, pf::GronddrukweerstandR1, {pf::AnkerTijdelijkR1, pf::AnkerTijdelijkR4}, {pf::AnkerPermanentR1, pf::AnkerPermanentR4}, {pf::PermanentA1, pf::PermanentA2}, {pf::VariabelA1, pf::VariabelA2}},
    // DA2: A1+M1+R2.
    {1, {pf::PhiM1, 0}, pf::DraagvermogenR2, pf::GlijdenR2, pf::GronddrukweerstandR2, {pf::AnkerTijdelijkR2, 0}, {pf::AnkerPermanentR2, 0}, {pf::PermanentA1, 0}, {pf::VariabelA1, 0}},
    // DA3: structural loads A1, soil M2, R3; the geotechnical actions (water
    // pressures) with set A2.
    {1, {pf::PhiM2, 0}, pf::DraagvermogenR3, pf::GlijdenR3, pf::GronddrukweerstandR3, {pf::AnkerTijdelijkR3, 0}, {pf::AnkerPermanentR3, 0}, {pf::PermanentA2, 0}, {pf::VariabelA2, 0}},
};

}  // namespace

void InstellenPartieleFactorenPerFase(TPassFactoren& Factoren) {
  const int fasen = std::clamp(Rekeninvoer.AantalBouwfasen, 0, MaxBouwfasen);
  OpEen(Factoren, fasen);
  if (Rekeninvoer.Rekenopties.KlassiekeCoefficienten) return;
  const int methode = Rekeninvoer.EurocodeInstellingen.OntwerpMethode;
  if (methode < 1 || methode > 3) return;
  const Benadering& b = benaderingen[methode - 1];
  for (int p = 1; p <= fasen; ++p) {
    for (int j = 1; j <= b.Combinaties; ++j) {
      ZettenLasten(p, j);
      ZettenGrond(Factoren, p, j, b.Grond[j - 1]);
    }
    // Approach 3 factors the structural actions with A1 and the geotechnical
    // ones with A2. The surcharge loads on the soil are geotechnical: a pass
    // takes their second factor, which must then hold the A2 factor (1.3 on
    // a variable surcharge by default), not the 1 a one-combination approach
    // leaves there. The loads on the wall keep their first, A1 factor.
    if (methode == 3) ZettenLasten(p, 2);
  }
  auto& f = Factoren;
  f.FactorDraagvermogen = Factor(b.Draagvermogen);
  f.FactorGlijden = Factor(b.Glijden);
  f.FactorGronddrukweerstand = Factor(b.Gronddrukweerstand);
  for (int j = 1; j <= b.Combinaties; ++j) {
    f.FactorAnkerTijdelijk[j] = Factor(b.AnkerTijdelijk[j - 1]);
    f.FactorAnkerPermanent[j] = Factor(b.AnkerPermanent[j - 1]);
  }
  auto& w = Rekeninvoer.Peilen.Grondwaterstand;
  w.FactorPermanent1 = Factor(b.ActiePermanent[0]);
  w.FactorVariabel1 = Factor(b.ActieVariabel[0]);
  if (b.Combinaties == 2) {
    w.FactorPermanent2 = Factor(b.ActiePermanent[1]);
    w.FactorVariabel2 = Factor(b.ActieVariabel[1]);
  }
}

}  // namespace ormitra
