#pragma once
// Seepage along the wall: from the difference of the groundwater levels of
// the two sides, a vertical gradient per side by the approximate rule with
// the factor 0.7, the wet unit weights corrected for it, and the extra water
// force it gives on each side.

namespace ormitra {

struct TRekenrun;

// The seepage correction of phase p: VerhangRechts, VerhangLinks, the
// corrected unit weights of rows 0..count of both sides and the extra water
// forces. Equal groundwater levels give no correction at all.
void VerhangCorrectie(TRekenrun& Run, int p);

// No correction: gradients and water forces 0, the corrected unit weights
// equal to the wet unit weights of phase p.
void VerhangWeglaten(TRekenrun& Run, int p);

// What a phase does first: the correction when InvloedVerhang is on and the
// phase has no underwater concrete floor, else none.
void VerhangFaseVoorbereiden(TRekenrun& Run, int p);

}  // namespace ormitra
