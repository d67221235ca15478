#pragma once
// The large pile group of the Tarvelo benchmarks and window tests: piles on a
// grid, every one raked, under base load cases in all six components and ten
// combinations.
#include <cmath>

#include "tarvelo/core/QarnReken.h"

// A grid of 40 piles a row at 1.2 m, every pile raked 4:1 in one of eight
// directions, EA/L from E, A and L; loads in all six components.
inline void MakenPalenplan(int palen, int gevallen) {
  using namespace tarvelo;
  static bool gereserveerd = false;
  if (!gereserveerd) ReserverenPaalGeheugen(), gereserveerd = true;
  InitialiserenProbleem();
  AantalPalen = static_cast<std::uint16_t>(palen);
  AantalBelastingGevallen = static_cast<std::uint16_t>(gevallen);
  StijfheidsInvoer = 1;
  for (int p = 1; p <= palen; ++p) {
    const int i = (p - 1) % 40, j = (p - 1) / 40;
    PaalKoppen[p] = VectorType{0.0, 1.2 * i - 24, 1.2 * j - 15};
    PaalHelling[p] = p % 5 == 0 ? VerticaleHelling : 4.0;
    PaalRichtingHoek[p] = 45.0 * (p % 8);
    PaalEModulus[p] = 3.5e7;
    PaalOppervlak[p] = 0.16;
    PaalLengte[p] = 12 + 0.01 * (p % 100);
  }
  for (int c = 1; c <= gevallen; ++c) {
    Belastingen[c][1] = 50000 + 100 * c;
    Belastingen[c][2] = 2000 * std::sin(c);
    Belastingen[c][3] = 1500 * std::cos(c);
    Belastingen[c][4] = 300 * c;
    Belastingen[c][5] = 8000 - 50 * c;
    Belastingen[c][6] = -6000 + 40 * c;
  }
  AantalCombinaties = 10;
  CombinatieOmschrijving.assign(11, "");
  CombinatieAantal.assign(11, 3);
  CombinatieGevallen.assign(11, {});
  CombinatieFactoren.assign(11, {});
  for (int k = 0; k < 10; ++k) {
    CombinatieGevallen[k] = {k + 1, k + 11, k + 21};
    CombinatieFactoren[k] = {1.35, 1.5, 0.9};
  }
}
