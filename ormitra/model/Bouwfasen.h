#pragma once
// Operations on whole phases: the phase copy, the soil copy over all phases,
// the level backup around an EN 1997 run and the geometric deviations.

#include <array>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

enum class Zijde { Links,
                   Rechts };

// The soil of one side as the phase copies see it: the layer counts and the
// 28 layer tables that travel with a layer (depth, weights, strength and its
// deviations, coefficients, springs, extra stresses). Layer names, shell
// factors, over-consolidation data and Menard parameters stay with the phase.
struct TGrondZijde {
  FaseAantal TGrondlagen::*AantalLagen;
  std::array<LAAG TGrondlagen::*, 28> Tabellen;
};
const TGrondZijde& GrondTabellen(Zijde zijde);
// The cohesion terms of one side's coefficients, which the run derives and a
// phase copy carries with the layer tables.
std::array<LAAG TGrondResultaten::*, 2> CohesieTermen(Zijde zijde);

// Copies the chosen groups of phase VanBouwFaseCopie into NaarBouwFaseCopie;
// Links and Rechts choose the sides of the side-dependent data. Counts and
// the items 1..count (rows 0..count for layers) are copied; items of the
// target beyond the source's count keep their values. Phase numbers outside
// 1..25 copy nothing.
void KopierenBouwfase(int VanBouwFaseCopie, int NaarBouwFaseCopie, bool MetPeilen, bool VerticaleBelastingen,
                      bool HorizontaleCondities, bool Grondeigenschappen, bool Links, bool Rechts);

// Saves the surface and groundwater levels of phases 1..AantalBouwfasen of P
// (into its ...Origineel arrays and rows 3 and 4 of its Grondwaterstand): a
// run its own levels, the geometry plot the input's.
void BewarenPeilen(TPeilen& P);
// Puts the saved levels of P back.
void HerstellenPeilen(TPeilen& P);
// Applies the EN 1997 geometric deviations of every phase to the saved levels of P:
// datum levels when LevelToNationalSurveyingSystem, else depths below the top
// of the wall. Reads only the saved copies, so it follows BewarenPeilen and
// applying it twice equals applying it once.
void ToepassenAfwijkingGeometrie(TPeilen& P, bool LevelToNationalSurveyingSystem);

// Copies phase a - 1 of one side into phase a (count and rows 0..count).
void KopierenGrondVorigeBouwfase(int a, Zijde zijde);
// Copies the soil of phase 1 to phases 2..AantalBouwfasen, left then right.
void KopierenGrondNaarAlleBouwfasen();
// The same for one side.
void KopierenGrondNaarAlleBouwfasen(Zijde zijde);
// The same within the given soil record and its layer names, both sides, to
// phases 2..Fasen: a run copies within its own input and leaves the input
// records as typed.
void KopierenGrondNaarAlleBouwfasen(TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen);

// The records that hold levels, each by reference, so that one walk serves
// the run's own copy of the input and a drawing of the input alike.
struct TPeilRecords {
  const TWandInvoer& Wand;
  const int& AantalBouwfasen;
  TPeilen& Peilen;
  TVerankering& Verankering;
  THorizontaleKrachten& HorizontaleKrachten;
  TMomenten& Momenten;
  TVerendeSteunpunten& VerendeSteunpunten;
  TVasteSteunpunten& VasteSteunpunten;
  TInklemmingen& Inklemmingen;
  FaseGetal& OnderwaterbetonBovenkant;
  FaseGetal& OnderwaterbetonOnderkant;
  TNormaalkrachtWand& NormaalkrachtWand;
  TGrondlagen& Grondlagen;
  TWillekeurigeBelastingWand& WillekeurigeBelastingWand;
};

// x := T - x for every level in use; the same walk serves both directions.
void SpiegelenPeilen(const TPeilRecords& R);
// The input's own records that hold levels.
TPeilRecords InvoerPeilRecords();

// Whether a surface or water level as entered stands above the top of the
// wall: a negative depth, or under Rekenopties.NiveausTovNAP a datum level
// above Wand.BovenkantWandNAP. The levels window and the check before every
// run refuse such a level alike.
bool PeilBovenWand(double Peil);

}  // namespace ormitra
