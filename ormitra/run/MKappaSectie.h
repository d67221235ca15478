#pragma once
// The M-kappa diagram of one diaphragm-wall section as the windows ask for
// it: the section of the wall they hand over, computed with the options they
// hand over, so that a window shows the input as typed whatever a run left
// behind. The points (TMKappaPunten) come with this header.

#include "ormitra/model/MKappaPunten.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// One section computation: section Sectie (1-based) of DiepwandEig, tension
// at the left face or the right one.
struct TMKappaVraag {
  bool TrekLinks = true;
  bool Stil = false;  // no dialogs of the computation itself
  int Sectie = 1;
  double N = 0;  // kN, tension positive
  bool Ontwerp = false;
  bool Kruip = false;
  double KruipCoefficient = 0;
};

// The points of a section, with the section routine's status in Foutcode.
using TMKappaSectiePunten = TMKappaPunten;

// The points of the section and its status.
TMKappaSectiePunten MKappaSectie(const TMKappaVraag& Vraag, const TRekenopties& Opties, const TWandInvoer& Wand);

// The reinforcement strain at the ultimate moment (a fraction, tension
// positive): the compressed face at the ultimate concrete strain of the
// material values and the curvature Ku give the strain at the tension
// layer's depth.
double RekWapeningSectieBijMu(const TMKappaVraag& Vraag, const TRekenopties& Opties, const TWandInvoer& Wand,
                              double Ku);

}  // namespace ormitra
