#pragma once
// What the soil layer window shows beside its tables: the earth-pressure
// coefficients of a layer as the calculation will find them, and the spring
// characteristic of a layer (horizontal stress against wall displacement,
// from the active limit through the neutral state to the passive limit).
//
// The values come from the cells of the soil table as they stand, typed or
// stored. The coefficients are computed by the calculation's own routines on
// a copy of the soil record into which the layer's values are written, so
// the picture is the law the calculation uses; the project is never touched.
// No widgets here: the windows and the tests share it.

#include <functional>
#include <string>
#include <vector>

#include "platform/Koppeling.h"

namespace ormitra::plots {

// A message to show, in the order it arose.
struct TMeldingRegel {
  std::string Tekst;
  platform::MeldingSoort Soort = platform::MeldingSoort::Fout;
};

// The friction angles and cohesion of a layer as the table shows them
// (degrees, the passive wall friction without sign; kN/m2).
struct TLaagHoeken {
  double Phi = 0, DeltaActief = 0, DeltaPassief = 0, Cohesie = 0;
};

struct TLaagConstanten {
  double Ka = 0, K0 = 0, Kp = 0;
  double CohesieActief = 0, CohesiePassief = 0;  // 2c sqrt(Ka), 2c sqrt(Kp)
};

// " at the LEFT side" or " at the RIGHT side".
std::string ZijdeTekst(bool Links);

// Whether the passive coefficients come from straight slip planes, as the
// calculation takes them: always under a sloping surface or an inclined
// wall, else unless curved passive planes are chosen.
bool RechtePassieveGlijvlakken();

// The checks of a layer's angles, in order: PHI zero, |delta-active| above
// |PHI|, |delta-passive| above |PHI|, and a passive coefficient that the
// straight slip plane leaves undefined (PHI and delta-passive together so
// large that the plane's root reaches 1, as at 45 and 45 degrees). The text
// of the first that fails (layer number and side included), empty when all
// hold.
std::string ControlerenHoeken(const TLaagHoeken& H, int Laag, bool Links);

// The over-consolidation factor of layer Laag (1-based) of a side in phase
// Fase as the calculation takes it (OCR^X when the side uses it, else 1),
// and the ratio itself (1 when the side has none).
double OCRFactor(bool Links, int Fase, int Laag);
double OCRWaarde(bool Links, int Fase, int Laag);

// The coefficients of layer Laag (1-based) of a side in phase Fase with the
// values H, by the calculation's routine on a copy of the soil record; with
// Aardbeving the earthquake routine (Fase is then the earthquake's phase).
// False with the routine's message when it finds no value.
bool BerekenenConstanten(bool Links, int Fase, int Laag, const TLaagHoeken& H, bool Aardbeving, TLaagConstanten& Uit,
                         std::string& Melding);

// The bound of an axis for a value: above 0 the smallest whole number not
// below 1.025 times it, else the largest whole number not above it; held
// to +-1e9.
double AfrondenAsGrens(double Waarde);

enum class TVeerSoort { Spanningsafhankelijk,
                        Constant,
                        TriLineair };
// The kind the settings choose.
TVeerSoort VeerSoort();

struct TPunt {
  double x = 0, y = 0;
};

// The values that fix a spring characteristic.
struct TVeerInvoer {
  TVeerSoort Soort = TVeerSoort::Constant;
  double SigmaV = 100;            // vertical stress level, kN/m2
  double La = 0, Ln = 0, Lp = 0;  // coefficients (Ln with the over-consolidation in it)
  double K1 = 0, K2 = 0, K3 = 0;  // subgrade moduli, kN/m3
  double Rek = 0;                 // horizontal stretch of the stress-dependent kind, m
  double Cohesie = 0;             // kN/m2
  bool CohesieTerm = false;       // add -2c sqrt(La) and +2c sqrt(Lp)
  double A = 0.5, B = 0.8;        // tri-linear bend points
};

// Points (x displacement in mm, positive into the soil; y horizontal stress)
// and the axis ranges of the plot.
struct TVeerkarakteristiek {
  std::vector<TPunt> Punten;  // 4 linear, 6 tri-linear
  double K1 = 0;              // the modulus of the first branch (the stress-dependent kind computes it)
  double NeutraleSpanning = 0;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// The corner points of the characteristic. The tri-linear branches follow
// the calculation's law: from the active point the stress rises A, B and
// 1 times (passive - active) over 1000 times that difference divided by
// k1, k2 and k3. The input must pass the checks of BerekenenVeerkarakteristiek
// (moduli and coefficients above 0).
TVeerkarakteristiek BerekenenVeerPunten(const TVeerInvoer& In);

// What the spring window asks for one layer.
struct TVeerVraag {
  bool Links = true;
  int Fase = 1;  // the phase shown
  int Laag = 1;  // 1-based
  double SigmaV = 100;
  bool Boven = true;  // stiffness of the layer's top (else bottom)
  bool CohesieTerm = false;
  bool Aardbeving = false;  // earthquake coefficients
  int FaseAardbeving = 1;   // the phase the earthquake routine computes
  // The number in column Kolom of the layer's row of the side's table
  // (0 when the row or column is not there).
  std::function<double(int Kolom)> Kolom;
};

struct TVeerUitkomst {
  bool Getekend = false;  // false: the plot keeps what it showed
  TVeerkarakteristiek Karakteristiek;
  bool OCRLabel = false;  // over-consolidation included in the neutral coefficient
  std::vector<TMeldingRegel> Meldingen;
};

// Reads and checks the layer, finds its coefficients (computed or entered)
// and builds the characteristic. Every check that fails leaves a message;
// with an error nothing is drawn.
TVeerUitkomst BerekenenVeerkarakteristiek(const TVeerVraag& V);

}  // namespace ormitra::plots
