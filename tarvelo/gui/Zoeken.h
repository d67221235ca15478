#pragma once
// The editor's text search: a plain scan over the text, down from the end of
// the selection or up from its start, with or without case and whole words.
// Word characters are 0-9, A-Z and a-z; everything else separates words.

#include <optional>
#include <string_view>

namespace tarvelo {

struct ZoekOpties {
  bool Omlaag = true;
  bool HoofdletterGevoelig = false;
  bool HeelWoord = false;
};

bool IsWoordTeken(char16_t c);

// Position of the first match after the selection (down) or the last one
// that ends at or before its start (up), or none. Matches at the very first
// and the very last position of the text count.
std::optional<int> ZoekenInBuffer(std::u16string_view buffer, int selStart, int selLengte,
                                  std::u16string_view tekst, const ZoekOpties& opties);

}  // namespace tarvelo
