#pragma once
// UTF-8 and code points. Inside the programs every text is UTF-8; a reader
// or writer that tests or codes single characters (a code list of character
// numbers, an RTF \u escape) works on code points. The code pages of the
// files are in Codetabel.h.

#include <string>
#include <string_view>

namespace platform {

// The code points of a UTF-8 text; a malformed byte gives U+FFFD.
std::u32string Utf8NaarCodepunten(std::string_view utf8);
std::string CodepuntenNaarUtf8(std::u32string_view codepunten);
void ToevoegenUtf8(std::string& uit, char32_t c);

}  // namespace platform
