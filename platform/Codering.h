#pragma once
// UTF-8 and code points. Inside the programs every text is UTF-8; a reader
// or writer that tests or codes single characters (a code list of character
// numbers, an RTF \u escape) works on code points. The code pages of the
// files are in Codetabel.h.

#include <string>
#include <string_view>

namespace platform {

// Decodes the code point at utf8[i] and moves i past it. A malformed or
// overlong sequence, a surrogate or a value beyond U+10FFFF gives U+FFFD and
// moves one byte on.
char32_t VolgendCodepunt(std::string_view utf8, std::size_t& i);
// The code points of a UTF-8 text; a malformed byte gives U+FFFD.
std::u32string Utf8NaarCodepunten(std::string_view utf8);
std::string CodepuntenNaarUtf8(std::u32string_view codepunten);
void ToevoegenUtf8(std::string& uit, char32_t c);

}  // namespace platform
