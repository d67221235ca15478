#pragma once
// The input of a run: a copy of every input record, taken when the run
// starts. The run converts it (levels into depths below the wall top, loads
// into the loads of a pass, strengths into reduced ones, the wall length into
// each length of a series, a design point of the reliability analysis) and
// writes the coefficients it computes into it; the input records themselves
// stay as the user typed them, so a window, a saved project or a safety copy
// made while a run is going sees the user's input.
//
// It is the calculation's record, not the windows': a window computes with
// the input as typed and shows a run from what the run stored as its
// results, never from here.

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

}  // namespace ormitra
