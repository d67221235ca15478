#pragma once
// Small projects for the run's tests: a correct base project that every test
// starts from, and the variations that switch on each block of the input
// echo. The settings that decide the report's look (language, number format,
// date and time, version) are pinned.

#include <functional>
#include <string>
#include <vector>

#include "ormitra/run/Rekenstart.h"

namespace ormitra::testprojecten {

// The run services of the run's tests, installed for the whole test program
// before its first test: the run's own, with the title block's moment
// pinned, the run's clock the test's own while Klok is set, and the
// diaphragm-wall sections judged by the input check only when MKappa is set,
// and the stability of a phi-c reduction's cycle the test's own where
// PhiCToets says so (returns true).
struct TProefDiensten : TRunDiensten {
  TDatumTijd Datum;
  std::function<TTijdstip()> Klok;
  std::function<int(int Sectie, bool TrekLinks, bool Rekenwaarden)> MKappa;
  std::function<bool(int FaseNr, bool& Stabiel)> PhiCToets;

  TDatumTijd DatumTijd() override { return Datum; }
  TTijdstip RekenKlok() override { return Klok ? Klok() : TRunDiensten::RekenKlok(); }
  std::optional<int> MKappaDoorsnede(const TInvoerRecords&, int Sectie, bool TrekLinks, bool Rekenwaarden) override {
    if (!MKappa) return std::nullopt;
    return MKappa(Sectie, TrekLinks, Rekenwaarden);
  }
  bool PhiCStabiliteitsToets(TRekenrun&, int FaseNr, bool& Stabiel) override {
    return PhiCToets && PhiCToets(FaseNr, Stabiel);
  }
};
TProefDiensten& ProefDiensten();

// Pins language (English), number format (exponent, point), date and time,
// version and rich text; clears the error list and the sections' verdict.
void VastleggenInstellingen();

// A correct sheet pile wall with classic coefficients: two phases, two layer
// rows per side, levels as depths below the wall top, an excavation on the
// right in phase 2 and one anchor on the left.
void Basisproject();

// A textbook anchored wall, one phase: dry sand (phi 30, delta 0, gamma 18,
// Rankine Ka = 1/3, Kp = 3, K0 0.5) on both sides, the left side dug to
// 6 m, a horizontal anchor on the right at depth Anker that does not yield,
// subgrade modulus k and an AZ 26 (I = 5.551e-4 m4/m) with EI times fEI.
void LeerboekWand(double L, double Anker, double k = 25000, double fEI = 1);

struct TProject {
  std::string naam;
  std::function<void()> maken;  // starts from the pinned settings and Basisproject()
};
// The projects of the echo's golden files.
const std::vector<TProject>& EchoProjecten();

}  // namespace ormitra::testprojecten
