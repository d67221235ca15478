#pragma once
// What the writers of one phase block share: the line writer on the report
// sink, the position of a node as printed, the state of the call (width
// switch, extremes) and the sections in their order.

#include <cstdint>
#include <string>

#include "ormitra/run/EchoRegels.h"

namespace ormitra {
struct TRekenrun;
}  // namespace ormitra

namespace ormitra::resultaten {

using echo::CN;
using echo::Cursief;
using echo::G;
using echo::Gewoon;
using echo::I;
using echo::M;
using echo::Onderstreept;
using echo::Par;
using echo::Run;
using echo::Sp;
using echo::Stijl;
using echo::Streep;
using echo::TNR;
using echo::Vet;

// A run prefix that continues the current paragraph.
std::string RunZelfde(std::string_view font, int grootte, std::uint32_t kleur, Stijl stijl);

// The run's report sink, or one that drops every line when none is open.
TUitvoerBestand& Uitvoer(TRekenrun& Run);

// State of one call of SchrijvenResultatenFase.
struct TFaseBlok {
  TRekenrun& Run_;  // the run whose phase the block reports
  int FaseNr = 1;
  int N = 0;             // last node of the current length
  bool Breedte = false;  // some acting width differs from 1 (units per acting width)
  double MaxUCWandFase = -1e30;
  double MaxUCAnkerFase = -1e30;
  double MaxUCGrondLinks = -1e30;
  double MaxUCGrondRechts = -1e30;
  // An inclined anchor of the phase is yielded: it fails, whatever u.c.
  // its factor gives.
  bool AnkerGevloeid = false;
  // Bending stress per node of the phase (N/mm²), for a sheet pile.
  MOOT Buigspanning{};
};

// The run is neither classic nor probabilistic, and the pass applies the
// partial factors.
bool FactorPass(TRekenrun& Run);
// The run uses the EN 1997 factors (not classic); probabilistic or not.
bool EN1997(const TRekeninvoer& Invoer);
// The node's position as printed: depth below the wall top, or the datum
// level when the levels are entered so.
double Positie(TRekenrun& Run, int n);
double PositieVanDiepte(const TRekeninvoer& Invoer, double diepte);
// "at X= " value: N(9, 9, 3) of the position.
std::string X(TRekenrun& Run, int n);
// A unity check value: red bold (and true) above 1 or where Faalt says it
// fails, else green bold, in the current paragraph. A failing value whose
// digits would read 1 or less reads as more than 1 (">1.00E+00").
bool UCWaarde(echo::TRegels& r, double uc, bool Faalt = false);

// The sections of the block, in the report's order.
void SchrijvenKnoopTabel(echo::TRegels& r, TFaseBlok& b);
void SchrijvenSchelpfactoren(echo::TRegels& r, TFaseBlok& b);
void SchrijvenExtremen(echo::TRegels& r, TFaseBlok& b);
void SchrijvenAnkers(echo::TRegels& r, TFaseBlok& b);
void SchrijvenOnderwaterbeton(echo::TRegels& r, TFaseBlok& b);
void SchrijvenGrondstabiliteit(echo::TRegels& r, TFaseBlok& b);
void SchrijvenVerticaalEvenwicht(echo::TRegels& r, TFaseBlok& b);
void SchrijvenSamenvatting(echo::TRegels& r, TFaseBlok& b);

}  // namespace ormitra::resultaten
