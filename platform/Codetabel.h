#pragma once
// Conversion between the program's internal UTF-8 and the single-byte code
// pages of the files: Windows-1252 (project files, reports, section files)
// and Windows-1251 (the Cyrillic round trip of third-language report text).
//
// Our own tables, so the conversion never depends on the locale or a toolkit.
// A byte the code page leaves undefined, a character the code page cannot
// hold and a malformed UTF-8 sequence all become "?", as the platform's own
// converter did with its default replacement character.

#include <string>
#include <string_view>

namespace platform {

std::string Utf8NaarWindows1252(std::string_view utf8);
std::string Windows1252NaarUtf8(std::string_view tekst);
// As the two above, but a byte the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) becomes the control character of that number and back,
// as the platform's own converter does: a project file's bytes survive a
// read and a write unchanged, where "?" would replace them in a layer's name.
std::string Windows1252NaarUtf8Behoudend(std::string_view tekst);
std::string Utf8NaarWindows1252Behoudend(std::string_view utf8);
std::string Utf8NaarWindows1251(std::string_view utf8);
std::string Windows1251NaarUtf8(std::string_view tekst);

// For plain-text reports: as Utf8NaarWindows1252, but a character the code
// page lacks is written in its readable plain form where it has one (m⁴ as
// "m4", σ as "sigma", ≤ as "<="), so that no unit or symbol turns into "?".
std::string Utf8NaarWindows1252Leesbaar(std::string_view utf8);
// The plain form, in the code page's bytes, of a character Windows-1252
// lacks; empty when it has none (or when the code page holds the character).
std::string_view PlatteVorm(char32_t c);

// The character of one byte of the code page; "?" for an undefined byte.
char32_t Windows1252Teken(unsigned char byte);
char32_t Windows1251Teken(unsigned char byte);
// The byte of the code page that holds character c (c itself below 0x80); 0
// when the code page has no such character.
unsigned char Windows1252Byte(char32_t c);

}  // namespace platform
