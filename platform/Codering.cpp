/*
 * Converts between UTF-8 bytes and code points, one character at a time, with whole-string loops
 * built on the single steps. Bad input never fails in either direction: it becomes U+FFFD.
 */
#include "platform/Codering.h"

namespace platform {

void ToevoegenUtf8(std::string& uit, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    uit += static_cast<char>(c);
  } else if (c < 0x800) {
    uit += static_cast<char>(0xC0 | (c >> 6));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
    uit += static_cast<char>(0xE0 | (c >> 12));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    uit += static_cast<char>(0xF0 | (c >> 18));
    uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Needs i < t.size(). Each malformed sequence moves i by one byte only, so the bytes after it are
// decoded afresh and a caller's loop always ends.
char32_t VolgendCodepunt(std::string_view t, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(t[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra;
  char32_t cp;
  char32_t minimum;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return U'\uFFFD';
  }
  if (i + static_cast<std::size_t>(extra) >= t.size()) {  // cut short at the end
    ++i;
    return U'\uFFFD';
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(t[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // An overlong form is refused by the minimum: C0 80 gives 0, below 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return U'\uFFFD';
  }
  i += extra + 1;
  return cp;
}

std::u32string Utf8NaarCodepunten(std::string_view s) {
  std::u32string uit;
  // Enough for any input, since each code point takes at least one byte.
  uit.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) uit += VolgendCodepunt(s, i);
  return uit;
}

std::string CodepuntenNaarUtf8(std::u32string_view codepunten) {
  std::string uit;
  uit.reserve(codepunten.size());
  for (char32_t c : codepunten) ToevoegenUtf8(uit, c);
  return uit;
}

}  // namespace platform
