#pragma once
// Colours as the program's windows and plots name them: one number $00BBGGRR,
// red in the low byte and blue in the third (the reverse of the #RRGGBB of
// style sheets). Every colour constant is turned into red, green and blue
// here and nowhere else, so that a constant cannot be read the wrong way
// round at one place (a cream field then shows light blue).
//
// A number with the high byte $FF names a system colour by its index (the
// button face, the window, the tooltip background...); the window layer
// takes those from the desktop's palette.

#include <cstdint>

namespace platform {

using TColor = std::uint32_t;

struct Rgb {
  int Rood = 0, Groen = 0, Blauw = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr bool IsSysteemKleur(TColor k) { return (k & 0xFF000000u) == 0xFF000000u; }
// The system colour's index (only for IsSysteemKleur).
constexpr int SysteemKleurIndex(TColor k) { return static_cast<int>(k & 0xFFu); }

constexpr Rgb NaarRgb(TColor k) {
  return {static_cast<int>(k & 0xFFu), static_cast<int>((k >> 8) & 0xFFu), static_cast<int>((k >> 16) & 0xFFu)};
}
constexpr TColor UitRgb(int Rood, int Groen, int Blauw) {
  return static_cast<TColor>(Rood & 0xFF) | static_cast<TColor>(Groen & 0xFF) << 8 |
         static_cast<TColor>(Blauw & 0xFF) << 16;
}

// The named colours.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

// System colours by their index.
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clHighlightText = 0xFF00000E;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clGrayText = 0xFF000011;
inline constexpr TColor clBtnText = 0xFF000012;
inline constexpr TColor clInfoText = 0xFF000017;
inline constexpr TColor clInfoBk = 0xFF000018;

}  // namespace platform
