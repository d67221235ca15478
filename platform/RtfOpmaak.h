#pragma once
// The control words that start a run of a rich-text report, as both
// programs' report writers put them before each piece of text.

#include <string>

namespace platform {

// A paragraph end (unless zelfdeAlinea), a reset of the character format,
// font number font of the header's font table (none when font < 0), the size
// in points, colour number kleur of the colour table and the style, closed by
// a blank.
std::string RtfOpmaakBegin(int font, int grootte, int kleur, bool cursief, bool vet, bool onderstreept,
                           bool zelfdeAlinea);

}  // namespace platform
