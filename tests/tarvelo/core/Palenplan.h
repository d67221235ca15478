#pragma once
// The large pile group of the Tarvelo benchmarks and window tests: piles on a
// grid, every one raked, under base load cases in all six components and ten
// combinations.
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <string>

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

// The peak resident memory of the whole run with its report under naam in
// OutputDirectory for MakenPalenplan(palen, gevallen), made in a child
// process so that its peak (ru_maxrss, which only ever grows) counts this run
// alone: the child's peak before and after the run, in KiB. Gelukt is false
// when the calculation failed or the child gave no answer within
// maxSeconden (it is then killed).
struct RapportGeheugen {
  long voorKiB = 0, naKiB = 0;
  bool gelukt = false;
};
inline RapportGeheugen MetenRapportGeheugen(int palen, int gevallen, bool rtf, const std::string& naam,
                                            int maxSeconden) {
  using namespace tarvelo;
  RapportGeheugen uit;
  int pijp[2];
  if (::pipe(pijp) != 0) return uit;
  const pid_t kind = ::fork();
  if (kind < 0) return uit;
  if (kind == 0) {
    ::close(pijp[0]);
    MakenPalenplan(palen, gevallen);
    RTFWeergave = rtf;
    rusage voor{}, na{};
    ::getrusage(RUSAGE_SELF, &voor);
    RekenenPalenplan(naam);
    ::getrusage(RUSAGE_SELF, &na);
    const long meting[3] = {voor.ru_maxrss, na.ru_maxrss, BerekeningGereed ? 1L : 0L};
    const bool geschreven = ::write(pijp[1], meting, sizeof meting) == static_cast<ssize_t>(sizeof meting);
    ::_exit(geschreven ? 0 : 1);
  }
  ::close(pijp[1]);
  long meting[3] = {0, 0, 0};
  pollfd p{pijp[0], POLLIN, 0};
  const bool gelezen = ::poll(&p, 1, maxSeconden * 1000) == 1 &&
                       ::read(pijp[0], meting, sizeof meting) == static_cast<ssize_t>(sizeof meting);
  if (!gelezen) ::kill(kind, SIGKILL);
  int status = 0;
  ::waitpid(kind, &status, 0);
  ::close(pijp[0]);
  uit.voorKiB = meting[0];
  uit.naKiB = meting[1];
  uit.gelukt = gelezen && meting[2] == 1;
  return uit;
}
