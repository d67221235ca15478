#pragma once
// The Culmann analyses over the phases of a run: each phase prepared (seepage,
// surface level at the wall) and analysed on the right side, then the left,
// with the straight or the kinked slip planes as the run's options choose;
// for one phase of an EN 1997 pass also the soil strengths with or without
// the material factors of the pass.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;

// The surface level at the wall of every phase and side from its bend
// points. The node model takes the surface levels of all phases: a pass that
// analyses its phases one by one sets them first, or its first phase would
// be divided at levels no surface has (a level the kinked surface leaves
// unused, turned from a datum level into a depth).
void MaaiveldenBijWand(TRekenrun& Run);

// Phase p: seepage, then the right side and, when that succeeded, the left.
// Stop is set when a side could not be analysed.
void CulmannFaseAnalyseren(TRekenrun& Run, int p, bool& Stop);

// Every phase 1..AantalBouwfasen for the current LengteVariant. Stop is set
// at the first side that cannot be analysed; the phases before it keep
// their results. The quick sand found is kept in Run.Culmann.Drijfzand (that
// of an analysis before is dropped), for the caller to tell
// (SchrijvenDrijfzand) or count; the same for one phase below.
void CulmannLabdasAlleFasen(TRekenrun& Run, bool& Stop);

// Phase p of an EN 1997 pass: the soil rows of phase p on both sides from the
// saved record Bewaard, with the material factors of the pass (design
// strengths) or without (characteristic strengths), then the analyses.
void CulmannLabdasFase(TRekenrun& Run, int p, bool MetFactoren, bool& Stop, const TGrondlagen& Bewaard);

}  // namespace ormitra
