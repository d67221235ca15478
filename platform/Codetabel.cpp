#include "platform/Codetabel.h"

#include <array>
#include <cstdint>

#include "platform/Codering.h"

namespace platform {
namespace {

// Code points of bytes 0x80..0xFF; 0 marks a byte without a character.
constexpr std::array<char16_t, 128> kWindows1252 = {
    0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0000, 0x017D, 0x0000,  // 88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

constexpr std::array<char16_t, 128> kWindows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

constexpr char kVervanging = '?';

// The reverse table of a code page: code point -> byte, built once.
struct OmgekeerdeTabel {
  std::array<std::pair<char16_t, unsigned char>, 128> paren{};
  int aantal = 0;
  explicit OmgekeerdeTabel(const std::array<char16_t, 128>& tabel) {
    for (int b = 0; b < 128; ++b)
      if (tabel[b] != 0) paren[aantal++] = {tabel[b], static_cast<unsigned char>(0x80 + b)};
  }
  int Zoeken(char32_t cp) const {
    for (int k = 0; k < aantal; ++k)
      if (paren[k].first == cp) return paren[k].second;
    return -1;
  }
};

std::string NaarCodetabel(std::string_view utf8, const OmgekeerdeTabel& omgekeerd) {
  std::string uit;
  uit.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = VolgendCodepunt(utf8, i);  // U+FFFD when malformed: no byte, so "?"
    if (cp < 0x80) {
      uit.push_back(static_cast<char>(cp));
    } else {
      const int b = omgekeerd.Zoeken(cp);
      uit.push_back(b < 0 ? kVervanging : static_cast<char>(b));
    }
  }
  return uit;
}

char32_t Teken(const std::array<char16_t, 128>& tabel, unsigned char b) {
  if (b < 0x80) return b;
  return tabel[b - 0x80] ? tabel[b - 0x80] : kVervanging;
}

std::string VanCodetabel(std::string_view tekst, const std::array<char16_t, 128>& tabel) {
  std::string uit;
  uit.reserve(tekst.size() + tekst.size() / 4);
  for (char c : tekst) ToevoegenUtf8(uit, Teken(tabel, static_cast<unsigned char>(c)));
  return uit;
}

const OmgekeerdeTabel& OmgekeerdWindows1252() {
  static const OmgekeerdeTabel omgekeerd(kWindows1252);
  return omgekeerd;
}

}  // namespace

char32_t Windows1252Teken(unsigned char byte) { return Teken(kWindows1252, byte); }
char32_t Windows1251Teken(unsigned char byte) { return Teken(kWindows1251, byte); }

unsigned char Windows1252Byte(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  const int b = OmgekeerdWindows1252().Zoeken(c);
  return b < 0 ? 0 : static_cast<unsigned char>(b);
}

std::string Utf8NaarWindows1252(std::string_view utf8) { return NaarCodetabel(utf8, OmgekeerdWindows1252()); }

std::string_view PlatteVorm(char32_t c) {
  // Greek small letters from alpha (U+03B1) to omega (U+03C9); U+03C2 is the
  // final sigma. The capitals (U+0391..U+03A9) take the same names with a
  // capital first letter.
  static constexpr std::string_view kleineGrieks[] = {
      "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota",
      "kappa", "lambda", "mu", "nu", "xi", "omicron", "pi", "rho", "sigma",
      "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega"};
  static constexpr std::string_view hoofdGrieks[] = {
      "Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota",
      "Kappa", "Lambda", "Mu", "Nu", "Xi", "Omicron", "Pi", "Rho", "",
      "Sigma", "Tau", "Upsilon", "Phi", "Chi", "Psi", "Omega"};
  static constexpr std::string_view cijfers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  if (c == 0x03BC) return "\xB5";  // μ as the code page's micro sign, as in µm
  if (c >= 0x03B1 && c <= 0x03C9) return kleineGrieks[c - 0x03B1];
  if (c >= 0x0391 && c <= 0x03A9) return hoofdGrieks[c - 0x0391];
  // Superscript 0 and 4..9 (1, 2 and 3 are in the code page), subscripts 0..9.
  if (c == 0x2070 || (c >= 0x2074 && c <= 0x2079)) return cijfers[c - 0x2070];
  if (c >= 0x2080 && c <= 0x2089) return cijfers[c - 0x2080];
  switch (c) {
    case 0x03D1: return "theta";  // ϑ
    case 0x03D5: return "phi";    // ϕ
    case 0x207A: return "+";      // ⁺
    case 0x207B: return "-";      // ⁻
    case 0x2032: return "'";      // ′
    case 0x2033: return "\"";     // ″
    case 0x2190: return "<-";     // ←
    case 0x2192: return "->";     // →
    case 0x2206: return "Delta";  // ∆
    case 0x2212: return "-";      // −
    case 0x221A: return "sqrt";   // √
    case 0x221E: return "inf";    // ∞
    case 0x2248: return "~";      // ≈
    case 0x2260: return "<>";     // ≠
    case 0x2264: return "<=";     // ≤
    case 0x2265: return ">=";     // ≥
    case 0x22C5: return "\xB7";   // ⋅ as the code page's middle dot
    default: return {};
  }
}

std::string Utf8NaarWindows1252Leesbaar(std::string_view utf8) {
  std::string uit;
  uit.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // A report is nearly all ASCII: runs of it are taken over as they are.
    std::size_t ascii = i;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    if (ascii > i) {
      uit.append(utf8.data() + i, ascii - i);
      i = ascii;
      continue;
    }
    const char32_t cp = VolgendCodepunt(utf8, i);
    if (const unsigned char b = Windows1252Byte(cp); b != 0 || cp == 0) {
      uit.push_back(static_cast<char>(b));
    } else if (const std::string_view vorm = PlatteVorm(cp); !vorm.empty()) {
      uit += vorm;
    } else {
      uit.push_back(kVervanging);
    }
  }
  return uit;
}

std::string Windows1252NaarUtf8(std::string_view tekst) { return VanCodetabel(tekst, kWindows1252); }

std::string Windows1252NaarUtf8Behoudend(std::string_view tekst) {
  std::string uit;
  uit.reserve(tekst.size() + tekst.size() / 4);
  for (char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    ToevoegenUtf8(uit, b >= 0x80 && kWindows1252[b - 0x80] == 0 ? char32_t{b} : Teken(kWindows1252, b));
  }
  return uit;
}

std::string Utf8NaarWindows1252Behoudend(std::string_view utf8) {
  std::string uit;
  uit.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = VolgendCodepunt(utf8, i);
    int b = cp < 0x80 ? static_cast<int>(cp) : OmgekeerdWindows1252().Zoeken(cp);
    if (cp >= 0x80 && cp < 0xA0 && kWindows1252[cp - 0x80] == 0) b = static_cast<int>(cp);
    uit.push_back(b < 0 ? kVervanging : static_cast<char>(b));
  }
  return uit;
}

std::string Utf8NaarWindows1251(std::string_view utf8) {
  static const OmgekeerdeTabel omgekeerd(kWindows1251);
  return NaarCodetabel(utf8, omgekeerd);
}

std::string Windows1251NaarUtf8(std::string_view tekst) { return VanCodetabel(tekst, kWindows1251); }

}  // namespace platform
