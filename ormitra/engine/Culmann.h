#pragma once
// Earth pressures of a bent ground surface with line and block loads by
// Culmann's trial wedges, for one side and one phase: the slope check, the
// active and the passive pass, the pressures per depth step and the
// fictitious earth-pressure coefficients that the soil springs then use.
//
// Two analyses share every step but the wedge search: CulmannRecht tries one
// straight slip plane per depth step through all layers; CulmannGeknikt lets
// the plane kink at every layer boundary, each segment chosen on its own, and
// keeps the straight plane of the step where that is the more critical.
// Both read the problem data of the side for phase p and LengteVariant and
// write the run's CulmannDiepte..., CulmannGronddruk(Plot), FictieveLabda...
// and the wedge records CulmannWiggen (Runopslagen.h).

#include <string>

#include "ormitra/engine/CulmannToestand.h"
#include "ormitra/model/Bouwfasen.h"  // Zijde
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;


// A surface the wedge analysis refuses: a line of the run's error list.
void CulmannFoutmelding(TRekenrun& Run, const std::string& Melding);

// The straight and the kinked analysis of side zijde in phase p. Geslaagd is
// set true, and false when the side cannot be analysed (a bend point below
// the surface layer, or a phase or length beyond the Culmann store); the
// reason then goes to the error list and nothing of the side is written.
void CulmannRecht(TRekenrun& Run, int p, Zijde zijde, bool& Geslaagd);
void CulmannGeknikt(TRekenrun& Run, int p, Zijde zijde, bool& Geslaagd);

// The text of the slope check's refusal for layer number Laag on a side.
std::string TaludMelding(int Laag, Zijde zijde);
// The refusal of a Culmann run beyond the wall lengths the store keeps.
std::string CulmannLengteMelding();

}  // namespace ormitra
