#pragma once
// The input records: the project as the user typed it, one process-wide
// instance of each, which the input windows edit, the project file reads
// and writes, and a run copies into its own input (Rekeninvoer.h) when it
// starts. Their types are in VelstoDeclaraties.h.
//
// The calculation core (engine, analyses, run) works on that copy and can
// never change the records: where it needs the input as typed it has the
// read-only view GetypteInvoer() of Rekeninvoer.h. Its libraries are
// compiled with ORMITRA_REKENKERN, and there this header refuses to compile,
// however it is reached.
#ifdef ORMITRA_REKENKERN
#error "The calculation core works on the run's input (Rekeninvoer), never on the input records: include ormitra/model/Rekeninvoer.h instead"
#endif

#include <string>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// ---------------------------------------------------------------------------
// Run options, wall and settings.

inline int AantalBouwfasen = 0;
// AantalBouwfasen as a loop bound.
inline int AantalFasen() { return Begrensd(AantalBouwfasen, MaxBouwfasen); }
inline TRekenopties Rekenopties{};
inline bool BepalingGlijvlakken = false;

// Texts of the project. Each line of the header text ends in a carriage return.
inline std::string TekstBovenUitvoer;
inline FaseTekst TekstBouwfase;

inline TWandInvoer Wand{};
inline TEurocodeInstellingen EurocodeInstellingen{};
inline TKansinstellingen Kansinstellingen{};

// Grid of the deep slip circles.
inline double GlijvlakRasterX1 = 0, GlijvlakRasterY1 = 0, GlijvlakRasterX2 = 0, GlijvlakRasterY2 = 0;
inline int GlijvlakAantalX = 0, GlijvlakAantalY = 0;
inline double GlijvlakAfstand1 = 0, GlijvlakAfstand2 = 0;
inline int GlijvlakAantalStralen = 0;

// ---------------------------------------------------------------------------
// Levels, loads, supports and anchors ([phase] = 1..25).

inline TPeilen Peilen{};
inline TGekniktMaaiveldLasten GekniktMaaiveldLasten{};
inline TVlakkeBelastingen VlakkeBelastingen{};
inline TNormaalkrachtWand NormaalkrachtWand{};
inline THorizontaleKrachten HorizontaleKrachten{};
inline TMomenten Momenten{};
inline TWillekeurigeBelastingWand WillekeurigeBelastingWand{};
inline TVerendeSteunpunten VerendeSteunpunten{};
inline TVasteSteunpunten VasteSteunpunten{};
inline TInklemmingen Inklemmingen{};

// Underwater concrete: side 0 none, 1 right, 2 left.
inline FaseAantal OnderwaterbetonZijde{};
inline FaseGetal OnderwaterbetonBovenkant{}, OnderwaterbetonOnderkant{};

inline TVerankering Verankering{};
inline TAardbevingsBelasting AardbevingsBelasting{};

// ---------------------------------------------------------------------------
// Soil layers.

inline TGrondlagen Grondlagen{};

// Puts every raised count back at rest and forgets the notes: a project
// read over the window's data keeps what it reads and has rest counts
// everywhere else.
inline void LaagAantallenInRust() {
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    if (VerhoogdeLaagAantallen.Links[p]) --Grondlagen.AantalLagenLinks[p];
    if (VerhoogdeLaagAantallen.Rechts[p]) --Grondlagen.AantalLagenRechts[p];
  }
  VerhoogdeLaagAantallen = {};
}
// The count of phase p of one side at rest (rows 0..n in use).
inline int RustAantalLagen(bool Links, int p) {
  const FaseAantal& a = Links ? Grondlagen.AantalLagenLinks : Grondlagen.AantalLagenRechts;
  const FaseVlag& v = Links ? VerhoogdeLaagAantallen.Links : VerhoogdeLaagAantallen.Rechts;
  return a[p] - (v[p] ? 1 : 0);
}

// Default-initialised rather than braced: clang 14 crashes when it tries the
// braced form as a constant initialiser of these 1,300 strings (the fuzz
// build uses clang); both forms give the same values.
inline TGrondinvoer Grondinvoer;

// ---------------------------------------------------------------------------

// Every input record beside its place in a record of the run's input
// (TRekeninvoer, or a copy of the input of that shape), in one list for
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

}  // namespace ormitra
