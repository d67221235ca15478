#pragma once
// The input records: the project as the user typed it, one process-wide
// instance of each, which the input windows edit, the project file reads
// and writes, and a run copies into its own input (Rekeninvoer.h) when it
// starts. Their types are in VelstoDeclaraties.h.
//
// They, and every routine that touches them, live in the library of this
// folder, which the calculation core (model, engine, analyses, run) does
// not link: the core works on the run's copy and cannot reach the records at
// all. The records are defined in Invoerrecords.cpp alone, so a core object
// that named one would show it as a reference, which the build's test
// refuses (invoerrecords_buiten_rekenkern). The core libraries are compiled
// with ORMITRA_REKENKERN, and there this header refuses to compile too.
#ifdef ORMITRA_REKENKERN
#error "The calculation core works on the run's input (Rekeninvoer), never on the input records: include ormitra/model/Rekeninvoer.h instead"
#endif

#include <string>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// ---------------------------------------------------------------------------
// Run options, wall and settings.

extern int AantalBouwfasen;
// AantalBouwfasen as a loop bound.
inline int AantalFasen() { return Begrensd(AantalBouwfasen, MaxBouwfasen); }
extern TRekenopties Rekenopties;
extern bool BepalingGlijvlakken;

// Texts of the project. Each line of the header text ends in a carriage return.
extern std::string TekstBovenUitvoer;
extern FaseTekst TekstBouwfase;

extern TWandInvoer Wand;
extern TEurocodeInstellingen EurocodeInstellingen;
extern TKansinstellingen Kansinstellingen;

// Grid of the deep slip circles.
extern double GlijvlakRasterX1, GlijvlakRasterY1, GlijvlakRasterX2, GlijvlakRasterY2;
extern int GlijvlakAantalX, GlijvlakAantalY;
extern double GlijvlakAfstand1, GlijvlakAfstand2;
extern int GlijvlakAantalStralen;

// ---------------------------------------------------------------------------
// Levels, loads, supports and anchors ([phase] = 1..25).

extern TPeilen Peilen;
extern TGekniktMaaiveldLasten GekniktMaaiveldLasten;
extern TVlakkeBelastingen VlakkeBelastingen;
extern TNormaalkrachtWand NormaalkrachtWand;
extern THorizontaleKrachten HorizontaleKrachten;
extern TMomenten Momenten;
extern TWillekeurigeBelastingWand WillekeurigeBelastingWand;
extern TVerendeSteunpunten VerendeSteunpunten;
extern TVasteSteunpunten VasteSteunpunten;
extern TInklemmingen Inklemmingen;

// Underwater concrete: side 0 none, 1 right, 2 left.
extern FaseAantal OnderwaterbetonZijde;
extern FaseGetal OnderwaterbetonBovenkant, OnderwaterbetonOnderkant;

extern TVerankering Verankering;
extern TAardbevingsBelasting AardbevingsBelasting;

// ---------------------------------------------------------------------------
// Soil layers.

extern TGrondlagen Grondlagen;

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
// The count of phase p of one side at rest (rows 0..n in use), of the
// typed soil or of a copy of it.
inline int RustAantalLagen(bool Links, int p, const TGrondlagen& G = Grondlagen) {
  const FaseAantal& a = Links ? G.AantalLagenLinks : G.AantalLagenRechts;
  const FaseVlag& v = Links ? VerhoogdeLaagAantallen.Links : VerhoogdeLaagAantallen.Rechts;
  return a[p] - (v[p] ? 1 : 0);
}

extern TGrondinvoer Grondinvoer;

// ---------------------------------------------------------------------------

// Fills the run's input from the input records, every record whole, and its
// copy of the loads as typed (TRekeninvoer::GetypteBelastingen). The layer
// that starts a run, the input check or the echo fills it first: the core
// that does them cannot read the records.
void VulRekeninvoer();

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
