#pragma once
// The input of a run: a copy of every input record, taken when the run
// starts. The run converts it (levels into depths below the wall top, loads
// into the loads of a pass, strengths into reduced ones, the wall length into
// each length of a series, a design point of the reliability analysis) and
// writes the coefficients it computes into it; the input records themselves
// stay as the user typed them, so a window, a saved project or a safety copy
// made while a run is going sees the user's input.
//
// What the windows show of a run after it (computed coefficients, the
// fictitious Culmann coefficients) they read here; it stays as the last run
// left it until the next run fills it again.

#include <string>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekeninvoer {
  int AantalBouwfasen = 0;
  TRekenopties Rekenopties{};
  bool BepalingGlijvlakken = false;
  std::string TekstBovenUitvoer;
  FaseTekst TekstBouwfase;
  TWandInvoer Wand{};
  TEurocodeInstellingen EurocodeInstellingen{};
  TKansinstellingen Kansinstellingen{};
  double GlijvlakRasterX1 = 0, GlijvlakRasterY1 = 0, GlijvlakRasterX2 = 0, GlijvlakRasterY2 = 0;
  int GlijvlakAantalX = 0, GlijvlakAantalY = 0;
  double GlijvlakAfstand1 = 0, GlijvlakAfstand2 = 0;
  int GlijvlakAantalStralen = 0;
  TPeilen Peilen{};
  TGekniktMaaiveldLasten GekniktMaaiveldLasten{};
  TVlakkeBelastingen VlakkeBelastingen{};
  TNormaalkrachtWand NormaalkrachtWand{};
  THorizontaleKrachten HorizontaleKrachten{};
  TMomenten Momenten{};
  TWillekeurigeBelastingWand WillekeurigeBelastingWand{};
  TVerendeSteunpunten VerendeSteunpunten{};
  TVasteSteunpunten VasteSteunpunten{};
  TInklemmingen Inklemmingen{};
  FaseAantal OnderwaterbetonZijde;
  FaseGetal OnderwaterbetonBovenkant, OnderwaterbetonOnderkant;
  TVerankering Verankering{};
  TAardbevingsBelasting AardbevingsBelasting{};
  TGrondlagen Grondlagen{};
  TGrondinvoer Grondinvoer{};
};

// The one run input of the program.
inline TRekeninvoer Rekeninvoer{};

// The input records the calculation reads as the user typed them, read-only:
// the loads a pass starts from before it applies its factors, the anchors and
// supports the start dialog asks about before a run fills its input, the wall
// and options of an M-kappa diagram computed outside a run (a window, the
// input check). The core sees the records through this alone, so it cannot
// change them.
struct TGetypteInvoer {
  const TRekenopties& Rekenopties;
  const TWandInvoer& Wand;
  const TVlakkeBelastingen& VlakkeBelastingen;
  const TGekniktMaaiveldLasten& GekniktMaaiveldLasten;
  const TNormaalkrachtWand& NormaalkrachtWand;
  const THorizontaleKrachten& HorizontaleKrachten;
  const TMomenten& Momenten;
  const TWillekeurigeBelastingWand& WillekeurigeBelastingWand;
  const TVerendeSteunpunten& VerendeSteunpunten;
  const TVasteSteunpunten& VasteSteunpunten;
  const TVerankering& Verankering;
};
const TGetypteInvoer& GetypteInvoer();

// Fills the run input from the input records, every record whole.
void VulRekeninvoer();

// Fills the loads, the supports and the anchors of the run input from the
// input records, and nothing else: for a caller that has set the rest of the
// run input itself and computes with it directly, without a run's start.
void VulRekeninvoerBelastingen();

}  // namespace ormitra
