#pragma once
// Rich-text runs of the report. The report writers build their lines from
// these pieces; with rich-text output off the control words are empty, so the
// same writer code produces a plain-text report.
//
// The font and colour indexes refer to the tables that the report's header
// declares: fonts 0 Microsoft Sans Serif, 1 Verdana, 2 Calibri, 3 Courier
// New, 4 Times New Roman, 5 Arial; colours 0 black, 1 red, 2 green, 3 blue.

#include <cstdint>
#include <string>
#include <string_view>

namespace ormitra {

// The report is written as rich text.
inline bool RTFUitvoer = true;

// Colour numbers of the platform, red in the low byte.
inline constexpr std::uint32_t KleurZwart = 0x000000;
inline constexpr std::uint32_t KleurRood = 0x0000FF;
inline constexpr std::uint32_t KleurGroen = 0x008000;
inline constexpr std::uint32_t KleurBlauw = 0xFF0000;

// The control words that start a new run: a paragraph end (unless
// ZonderAlinea), a reset of the character format, font, size in points,
// colour and style.
std::string RTFOpmaak(std::string_view FontNaam, int Grootte, std::uint32_t Kleur, bool Cursief, bool Vet,
                      bool Onderstreept, bool ZonderAlinea);
// "\par " in rich text, else empty.
std::string RTFNieuweAlinea();
// Under the third language every character escaped as a Unicode escape of
// its Cyrillic code-page form; otherwise Tekst unchanged.
std::string RTFUnicodeTekst(std::string_view Tekst);

}  // namespace ormitra
