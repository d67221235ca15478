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

std::u32string Utf8NaarCodepunten(std::string_view s) {
  std::u32string uit;
  uit.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    int volg = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      volg = 1, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      volg = 2, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      volg = 3, c = b & 0x07, minimum = 0x10000;
    } else {
      uit += U'\uFFFD';
      ++i;
      continue;
    }
    bool goed = true;
    for (int k = 1; goed && k <= volg; ++k) {
      if (i + k >= s.size()) {
        goed = false;
        break;
      }
      const unsigned char v = static_cast<unsigned char>(s[i + k]);
      if ((v & 0xC0) != 0x80) goed = false;
      else c = (c << 6) | (v & 0x3F);
    }
    if (!goed || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      uit += U'\uFFFD';
      ++i;
      continue;
    }
    uit += c;
    i += volg + 1;
  }
  return uit;
}

std::string CodepuntenNaarUtf8(std::u32string_view codepunten) {
  std::string uit;
  uit.reserve(codepunten.size());
  for (char32_t c : codepunten) ToevoegenUtf8(uit, c);
  return uit;
}

}  // namespace platform
