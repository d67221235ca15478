#pragma once
// Shell factors of a single pile: per node and side, a strength factor on the
// friction part and one on the cohesion part of the soil resistance, and a
// stiffness factor on the subgrade modulus; each already holds the pile width.

#include "ormitra/engine/ZijdeGegevens.h"

namespace ormitra {

struct TRekenrun;

// Fills the six per-node stores of Grondlagen: all strength and stiffness
// factors 1, and with EnkelePaal on, the computed or hand-entered factors of
// every node at or below the side's surface.
void EnkelePaalBrinchHansen(TRekenrun& Run);

// Width of the pile section at the depth of node c (1.0 below all sections).
double PaalBreedteOpDiepte(const TRekeninvoer& Invoer, int c);

// The Brinch Hansen earth-resistance coefficients at relative depth D/B for
// friction angle phi (radians): Kq on the friction part, Kc on cohesion.
void BrinchHansenCoefficienten(double phi, double DB, double& Kq, double& Kc);

// Menard's subgrade modulus of a pile of radius R (reference radius R0) in
// soil with pressuremeter modulus Em and rheological factor alfa.
double MenardModulus(double Em, double Alfa, double R, double R0);

}  // namespace ormitra
