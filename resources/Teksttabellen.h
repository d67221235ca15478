#pragma once
// The string tables compiled into the programs, as tab-separated text:
// one line per message, "number<TAB>English<TAB>Dutch", escapes \t \n \\.
#include <string_view>

namespace bronnen {
std::string_view OrmitraTekstTabel();
std::string_view TarveloTekstTabel();
}  // namespace bronnen
