#include "ormitra/engine/PartieleFactoren.h"

#include <algorithm>
#include <array>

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
  bool (*Aanwezig)(const TRekeninvoer& Invoer, int p);
};

bool Altijd(const TRekeninvoer&, int) { return true; }

// Every load with a factor table. A line or point load counts as present when
// its size or its distance is not 0: a load standing right at the wall
// (distance 0) is factored like any other. The table refers to the input
// Invoer, so each input has a table of its own.
std::array<Last, 18> Lasten(TRekeninvoer& Invoer) {
  auto& g = Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = Invoer.VlakkeBelastingen.TrapeziumBelasting;
  auto& w = Invoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  auto& k = Invoer.GekniktMaaiveldLasten;
  return {{
      {Invoer.NormaalkrachtWand.Factor, Invoer.NormaalkrachtWand.Variabel, [](const TRekeninvoer& r, int p) { return r.NormaalkrachtWand.Kracht[p] != 0; }},
      {g.FactorLinks, g.VariabelLinks, [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p] != 0; }},
      {g.FactorRechts, g.VariabelRechts, [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] != 0; }},
      {t.FactorLinks, t.VariabelLinks,
       [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Links[p] != 0 || r.VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Links[p] != 0; }},
      {t.FactorRechts, t.VariabelRechts,
       [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Rechts[p] != 0 || r.VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Rechts[p] != 0; }},
      {Invoer.VlakkeBelastingen.Lijnlast.FactorLinks, Invoer.VlakkeBelastingen.Lijnlast.VariabelLinks,
       [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.Lijnlast.AfstandLinks[p] != 0 || r.VlakkeBelastingen.Lijnlast.GrootteLinks[p] != 0; }},
      {Invoer.VlakkeBelastingen.Lijnlast.FactorRechts, Invoer.VlakkeBelastingen.Lijnlast.VariabelRechts,
       [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.Lijnlast.AfstandRechts[p] != 0 || r.VlakkeBelastingen.Lijnlast.GrootteRechts[p] != 0; }},
      {Invoer.VlakkeBelastingen.Puntlast.FactorLinks, Invoer.VlakkeBelastingen.Puntlast.VariabelLinks,
       [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.Puntlast.AfstandLinks[p] != 0 || r.VlakkeBelastingen.Puntlast.GrootteLinks[p] != 0; }},
      {Invoer.VlakkeBelastingen.Puntlast.FactorRechts, Invoer.VlakkeBelastingen.Puntlast.VariabelRechts,
       [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.Puntlast.AfstandRechts[p] != 0 || r.VlakkeBelastingen.Puntlast.GrootteRechts[p] != 0; }},
      {w.FactorLinks, w.VariabelLinks, [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[p] > 0; }},
      {w.FactorRechts, w.VariabelRechts, [](const TRekeninvoer& r, int p) { return r.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalRechts[p] > 0; }},
      {k.FactorLijnlastLinks, k.LijnVariabelLinks, Altijd},
      {k.FactorLijnlastRechts, k.LijnVariabelRechts, Altijd},
      {k.FactorBloklastLinks, k.BlokVariabelLinks, Altijd},
      {k.FactorBloklastRechts, k.BlokVariabelRechts, Altijd},
      {Invoer.HorizontaleKrachten.Factor, Invoer.HorizontaleKrachten.Variabel,
       [](const TRekeninvoer& r, int p) { return r.HorizontaleKrachten.Aantal[p] > 0; }},
      {Invoer.Momenten.Factor, Invoer.Momenten.Variabel, [](const TRekeninvoer& r, int p) { return r.Momenten.Aantal[p] > 0; }},
      {Invoer.WillekeurigeBelastingWand.Factor, Invoer.WillekeurigeBelastingWand.Variabel,
       [](const TRekeninvoer& r, int p) { return r.WillekeurigeBelastingWand.Aantal[p] > 0; }},
  }};
}

double Factor(const TRekeninvoer& Invoer, int index) { return Invoer.EurocodeInstellingen.PartieleFactoren[index]; }

// The factor of a load for combination j: Q(j) when variable, else G(j).
void ZettenLasten(TRekeninvoer& Invoer, int p, int j) {
  const int permanent = j == 1 ? pf::PermanentA1 : pf::PermanentA2;
  const int variabel = j == 1 ? pf::VariabelA1 : pf::VariabelA2;
  for (const Last& l : Lasten(Invoer))
    if (l.Aanwezig(Invoer, p)) l.Factor[p][j] = Factor(Invoer, l.Variabel[p] ? variabel : permanent);
}

// Soil factors of combination j on rows 0..count of both sides from the set
// that starts at index eerste (phi, c', gamma). The counts are the run's: with
// the soil constant over the phases, the run gives every phase the layers of
// the first, whatever the input's other phases hold.
void ZettenGrond(TRekeninvoer& Invoer, TPassFactoren& F, int p, int j, int eerste) {
  const auto& g = Invoer.Grondlagen;
  auto zetten = [&](int aantalLagen, GRONDFACTOR& phi, GRONDFACTOR& c, GRONDFACTOR& gewicht) {
    const int tot = std::clamp(aantalLagen, -1, MaxLaagRij);
    for (int l = 0; l <= tot; ++l) {
      phi[p][l][j] = Factor(Invoer, eerste);
      c[p][l][j] = Factor(Invoer, eerste + 1);
      gewicht[p][l][j] = Factor(Invoer, eerste + 2);
    }
  };
  zetten(g.AantalLagenLinks[p], F.FactorPhiLinks, F.FactorCohesieLinks, F.FactorGewichtLinks);
  zetten(g.AantalLagenRechts[p], F.FactorPhiRechts, F.FactorCohesieRechts, F.FactorGewichtRechts);
}

void OpEen(TRekeninvoer& Invoer, TPassFactoren& f, int fasen) {
  const auto lasten = Lasten(Invoer);
  for (int p = 1; p <= fasen; ++p) {
    for (const Last& l : lasten) l.Factor[p].Vullen(1);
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
  Invoer.Peilen.Grondwaterstand.FactorPermanent1 = Invoer.Peilen.Grondwaterstand.FactorPermanent2 = 1;
  Invoer.Peilen.Grondwaterstand.FactorVariabel1 = Invoer.Peilen.Grondwaterstand.FactorVariabel2 = 1;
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

void InstellenPartieleFactorenPerFase(TRekeninvoer& Invoer, TPassFactoren& Factoren) {
  const int fasen = std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen);
  OpEen(Invoer, Factoren, fasen);
  if (Invoer.Rekenopties.KlassiekeCoefficienten) return;
  const int methode = Invoer.EurocodeInstellingen.OntwerpMethode;
  if (methode < 1 || methode > 3) return;
  const Benadering& b = benaderingen[methode - 1];
  for (int p = 1; p <= fasen; ++p) {
    for (int j = 1; j <= b.Combinaties; ++j) {
      ZettenLasten(Invoer, p, j);
      ZettenGrond(Invoer, Factoren, p, j, b.Grond[j - 1]);
    }
    // Approach 3 factors the structural actions with A1 and the geotechnical
    // ones with A2. The surcharge loads on the soil are geotechnical: a pass
    // takes their second factor, which must then hold the A2 factor (1.3 on
    // a variable surcharge by default), not the 1 a one-combination approach
    // leaves there. The loads on the wall keep their first, A1 factor.
    if (methode == 3) ZettenLasten(Invoer, p, 2);
  }
  auto& f = Factoren;
  f.FactorDraagvermogen = Factor(Invoer, b.Draagvermogen);
  f.FactorGlijden = Factor(Invoer, b.Glijden);
  f.FactorGronddrukweerstand = Factor(Invoer, b.Gronddrukweerstand);
  for (int j = 1; j <= b.Combinaties; ++j) {
    f.FactorAnkerTijdelijk[j] = Factor(Invoer, b.AnkerTijdelijk[j - 1]);
    f.FactorAnkerPermanent[j] = Factor(Invoer, b.AnkerPermanent[j - 1]);
  }
  auto& w = Invoer.Peilen.Grondwaterstand;
  w.FactorPermanent1 = Factor(Invoer, b.ActiePermanent[0]);
  w.FactorVariabel1 = Factor(Invoer, b.ActieVariabel[0]);
  if (b.Combinaties == 2) {
    w.FactorPermanent2 = Factor(Invoer, b.ActiePermanent[1]);
    w.FactorVariabel2 = Factor(Invoer, b.ActieVariabel[1]);
  }
}

}  // namespace ormitra
