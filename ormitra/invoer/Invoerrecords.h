#pragma once
// The input records: the project as the user typed it, one process-wide
// instance (TInvoerRecords, ormitra/model/Projectinvoer.h), which the input
// windows edit, the project file reads and writes, and a run copies into
// its own input (Rekeninvoer.h) when it starts.
//
// They, and every routine that touches them, live in the library of this
// folder, which the calculation core (model, engine, analyses, run) does
// not link: the core works on the run's copy and cannot reach the records at
// all. The records are defined in Invoerrecords.cpp alone, so a core object
// that named one would show InvoerRecords as a reference, which the build's test
// refuses (invoerrecords_buiten_rekenkern). The core libraries are compiled
// with ORMITRA_REKENKERN, and there this header refuses to compile too.
#ifdef ORMITRA_REKENKERN
#error "The calculation core works on the run's input (Rekeninvoer), never on the input records: include ormitra/model/Rekeninvoer.h instead"
#endif

#include <string>

#include "ormitra/model/Projectinvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The input records, one value (their members are listed in
// ormitra/model/Projectinvoer.h).
extern TInvoerRecords InvoerRecords;

// Each record under its own name, as the windows and the project file use
// it: a name for the member of the one instance, not a copy.
inline int& AantalBouwfasen = InvoerRecords.AantalBouwfasen;
// AantalBouwfasen as a loop bound.
inline int AantalFasen() { return Begrensd(AantalBouwfasen, MaxBouwfasen); }
inline TRekenopties& Rekenopties = InvoerRecords.Rekenopties;
inline bool& BepalingGlijvlakken = InvoerRecords.BepalingGlijvlakken;
inline std::string& TekstBovenUitvoer = InvoerRecords.TekstBovenUitvoer;
inline FaseTekst& TekstBouwfase = InvoerRecords.TekstBouwfase;
inline TWandInvoer& Wand = InvoerRecords.Wand;
inline TEurocodeInstellingen& EurocodeInstellingen = InvoerRecords.EurocodeInstellingen;
inline TKansinstellingen& Kansinstellingen = InvoerRecords.Kansinstellingen;
inline double& GlijvlakRasterX1 = InvoerRecords.GlijvlakRasterX1;
inline double& GlijvlakRasterY1 = InvoerRecords.GlijvlakRasterY1;
inline double& GlijvlakRasterX2 = InvoerRecords.GlijvlakRasterX2;
inline double& GlijvlakRasterY2 = InvoerRecords.GlijvlakRasterY2;
inline int& GlijvlakAantalX = InvoerRecords.GlijvlakAantalX;
inline int& GlijvlakAantalY = InvoerRecords.GlijvlakAantalY;
inline double& GlijvlakAfstand1 = InvoerRecords.GlijvlakAfstand1;
inline double& GlijvlakAfstand2 = InvoerRecords.GlijvlakAfstand2;
inline int& GlijvlakAantalStralen = InvoerRecords.GlijvlakAantalStralen;
inline TPeilen& Peilen = InvoerRecords.Peilen;
inline TGekniktMaaiveldLasten& GekniktMaaiveldLasten = InvoerRecords.GekniktMaaiveldLasten;
inline TVlakkeBelastingen& VlakkeBelastingen = InvoerRecords.VlakkeBelastingen;
inline TNormaalkrachtWand& NormaalkrachtWand = InvoerRecords.NormaalkrachtWand;
inline THorizontaleKrachten& HorizontaleKrachten = InvoerRecords.HorizontaleKrachten;
inline TMomenten& Momenten = InvoerRecords.Momenten;
inline TWillekeurigeBelastingWand& WillekeurigeBelastingWand = InvoerRecords.WillekeurigeBelastingWand;
inline TVerendeSteunpunten& VerendeSteunpunten = InvoerRecords.VerendeSteunpunten;
inline TVasteSteunpunten& VasteSteunpunten = InvoerRecords.VasteSteunpunten;
inline TInklemmingen& Inklemmingen = InvoerRecords.Inklemmingen;
inline FaseAantal& OnderwaterbetonZijde = InvoerRecords.OnderwaterbetonZijde;
inline FaseGetal& OnderwaterbetonBovenkant = InvoerRecords.OnderwaterbetonBovenkant;
inline FaseGetal& OnderwaterbetonOnderkant = InvoerRecords.OnderwaterbetonOnderkant;
inline TVerankering& Verankering = InvoerRecords.Verankering;
inline TAardbevingsBelasting& AardbevingsBelasting = InvoerRecords.AardbevingsBelasting;
inline TGrondlagen& Grondlagen = InvoerRecords.Grondlagen;
inline TGrondinvoer& Grondinvoer = InvoerRecords.Grondinvoer;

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

}  // namespace ormitra
