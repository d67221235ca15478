#pragma once
// The input of a run: a copy of every input record, taken when the run
// starts (VulRekeninvoer, ormitra/invoer/Invoerrecords.h, called by the
// layer that starts the run: the core cannot read the records). The run
// converts it (levels into depths below the wall top, loads into the loads
// of a pass, strengths into reduced ones, the wall length into each length
// of a series, a design point of the reliability analysis) and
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

// The loads as the run took them from the input, which its passes factor:
// each pass sets the loads of the run's input from these, factored or not.
struct TGetypteBelastingen {
  TVlakkeBelastingen VlakkeBelastingen{};
  TGekniktMaaiveldLasten GekniktMaaiveldLasten{};
  TNormaalkrachtWand NormaalkrachtWand{};
  THorizontaleKrachten HorizontaleKrachten{};
  TMomenten Momenten{};
  TWillekeurigeBelastingWand WillekeurigeBelastingWand{};
};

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
  TGetypteBelastingen GetypteBelastingen{};
};

// The one run input of the program.
inline TRekeninvoer Rekeninvoer{};

}  // namespace ormitra
