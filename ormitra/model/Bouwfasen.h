#pragma once
// Operations on whole phases of a given record: the soil copy over all
// phases, the level backup around an EN 1997 run, the geometric deviations
// and the turn between depths and datum levels. The copies within the input
// records themselves are in ormitra/invoer/Fasekopie.h.

#include <array>

#include "ormitra/model/Projectinvoer.h"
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

// Items laag..hoog of a [phase, item] table from phase v to phase n.
template <class Tabel>
void KopierenItems(Tabel& t, int v, int n, int laag, int hoog) {
  for (int i = laag; i <= hoog; ++i) t[n][i] = t[v][i];
}


// Count and rows 0..count of the side's soil tables of Grond, with their
// cohesion terms, from phase v to phase n.
void KopierenGrond(TGrondlagen& Grond, Zijde zijde, int v, int n, TGrondResultaten* Afgeleid = nullptr);

// Saves the surface and groundwater levels of phases 1..Fasen of P (into its
// ...Origineel arrays and rows 3 and 4 of its Grondwaterstand): a run its
// own levels with its own phase count, the geometry plot the input's.
void BewarenPeilen(TPeilen& P, int Fasen);
// Puts the saved levels of phases 1..Fasen of P back.
void HerstellenPeilen(TPeilen& P, int Fasen);
// Applies the EN 1997 geometric deviations of every phase 1..Fasen of
// Eurocode to the saved levels of P: datum levels when
// LevelToNationalSurveyingSystem, else depths below the top of the wall; a
// high water stays below the wall's top (BovenkantWandNAP, or depth 0).
// Reads only the saved copies, so it follows BewarenPeilen and applying it
// twice equals applying it once.
void ToepassenAfwijkingGeometrie(TPeilen& P, int Fasen, const TEurocodeInstellingen& Eurocode, double BovenkantWandNAP,
                                 bool LevelToNationalSurveyingSystem);

// Copies the soil of phase 1 of one side to phases 2..Fasen within the given
// soil record and its layer names.
void KopierenGrondNaarAlleBouwfasen(Zijde zijde, TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen,
                                    TGrondResultaten* Afgeleid = nullptr);
// The same for both sides, left then right: a run copies within its own
// input and leaves the input records as typed.
void KopierenGrondNaarAlleBouwfasen(TGrondlagen& Grond, TGrondinvoer& Invoer, int Fasen, TGrondResultaten* Afgeleid = nullptr);
// The whole soil of one side from phase v to phase n, as the copy over all
// phases takes it: the layer tables with their names, over-consolidation,
// shell factors and pressuremeter values.
void KopierenGrondFase(Zijde zijde, TGrondlagen& Grond, TGrondinvoer& Invoer, int v, int n,
                       TGrondResultaten* Afgeleid = nullptr);

// x := T - x for every level in use; the same walk serves both directions.
// Serves the run's own copy of the input and a drawing of the input alike.
void SpiegelenPeilen(TInvoerRecords& R);

// Whether a surface or water level as entered stands above the top of the
// wall: a negative depth, or under Opties.NiveausTovNAP a datum level above
// W.BovenkantWandNAP. The levels window (with the input) and the check
// before every run (with the run's input) refuse such a level alike.
bool PeilBovenWand(double Peil, const TRekenopties& Opties, const TWandInvoer& W);

}  // namespace ormitra
