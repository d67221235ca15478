#pragma once
// The project as the user typed it, as one value: every input record. The
// input library holds the one instance the windows edit and the project file
// reads and writes (ormitra/invoer/Invoerrecords.h); a run holds a copy of
// it by value (TRekeninvoer, Rekeninvoer.h). A record added here reaches
// both, and every copy between them, without a list to extend.

#include <string>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TInvoerRecords {
  // Run options, wall and settings.
  int AantalBouwfasen = 0;
  TRekenopties Rekenopties{};
  bool BepalingGlijvlakken = false;
  // Texts of the project. Each line of the header text ends in a carriage return.
  std::string TekstBovenUitvoer;
  FaseTekst TekstBouwfase;
  TWandInvoer Wand{};
  TEurocodeInstellingen EurocodeInstellingen{};
  TKansinstellingen Kansinstellingen{};
  // Grid of the deep slip circles.
  double GlijvlakRasterX1 = 0, GlijvlakRasterY1 = 0, GlijvlakRasterX2 = 0, GlijvlakRasterY2 = 0;
  int GlijvlakAantalX = 0, GlijvlakAantalY = 0;
  double GlijvlakAfstand1 = 0, GlijvlakAfstand2 = 0;
  int GlijvlakAantalStralen = 0;

  // Levels, loads, supports and anchors ([phase] = 1..25).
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
  // Underwater concrete: side 0 none, 1 right, 2 left.
  FaseAantal OnderwaterbetonZijde{};
  FaseGetal OnderwaterbetonBovenkant{}, OnderwaterbetonOnderkant{};
  TVerankering Verankering{};
  TAardbevingsBelasting AardbevingsBelasting{};

  // Soil layers.
  TGrondlagen Grondlagen{};
  // Default-initialised rather than braced: clang 14 crashes when it tries the
  // braced form as a constant initialiser of these 1,300 strings (the fuzz
  // build uses clang); both forms give the same values.
  TGrondinvoer Grondinvoer;
};

}  // namespace ormitra
