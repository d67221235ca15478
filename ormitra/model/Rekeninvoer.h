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

// Every input record beside its place in a TRekeninvoer, in one list for
// every direction a copy goes: F is called as f(input record, member of K).
template <class K, class F>
void ElkInvoerRecord(K& k, F&& f) {
  f(ormitra::AantalBouwfasen, k.AantalBouwfasen);
  f(ormitra::Rekenopties, k.Rekenopties);
  f(ormitra::BepalingGlijvlakken, k.BepalingGlijvlakken);
  f(ormitra::TekstBovenUitvoer, k.TekstBovenUitvoer);
  f(ormitra::TekstBouwfase, k.TekstBouwfase);
  f(ormitra::Wand, k.Wand);
  f(ormitra::EurocodeInstellingen, k.EurocodeInstellingen);
  f(ormitra::Kansinstellingen, k.Kansinstellingen);
  f(ormitra::GlijvlakRasterX1, k.GlijvlakRasterX1);
  f(ormitra::GlijvlakRasterY1, k.GlijvlakRasterY1);
  f(ormitra::GlijvlakRasterX2, k.GlijvlakRasterX2);
  f(ormitra::GlijvlakRasterY2, k.GlijvlakRasterY2);
  f(ormitra::GlijvlakAantalX, k.GlijvlakAantalX);
  f(ormitra::GlijvlakAantalY, k.GlijvlakAantalY);
  f(ormitra::GlijvlakAfstand1, k.GlijvlakAfstand1);
  f(ormitra::GlijvlakAfstand2, k.GlijvlakAfstand2);
  f(ormitra::GlijvlakAantalStralen, k.GlijvlakAantalStralen);
  f(ormitra::Peilen, k.Peilen);
  f(ormitra::GekniktMaaiveldLasten, k.GekniktMaaiveldLasten);
  f(ormitra::VlakkeBelastingen, k.VlakkeBelastingen);
  f(ormitra::NormaalkrachtWand, k.NormaalkrachtWand);
  f(ormitra::HorizontaleKrachten, k.HorizontaleKrachten);
  f(ormitra::Momenten, k.Momenten);
  f(ormitra::WillekeurigeBelastingWand, k.WillekeurigeBelastingWand);
  f(ormitra::VerendeSteunpunten, k.VerendeSteunpunten);
  f(ormitra::VasteSteunpunten, k.VasteSteunpunten);
  f(ormitra::Inklemmingen, k.Inklemmingen);
  f(ormitra::OnderwaterbetonZijde, k.OnderwaterbetonZijde);
  f(ormitra::OnderwaterbetonBovenkant, k.OnderwaterbetonBovenkant);
  f(ormitra::OnderwaterbetonOnderkant, k.OnderwaterbetonOnderkant);
  f(ormitra::Verankering, k.Verankering);
  f(ormitra::AardbevingsBelasting, k.AardbevingsBelasting);
  f(ormitra::Grondlagen, k.Grondlagen);
  f(ormitra::Grondinvoer, k.Grondinvoer);
}

// Fills the run input from the input records, every record whole.
void VulRekeninvoer();

// Fills the loads, the supports and the anchors of the run input from the
// input records, and nothing else: for a caller that has set the rest of the
// run input itself and computes with it directly, without a run's start.
void VulRekeninvoerBelastingen();

}  // namespace ormitra
