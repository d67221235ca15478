#pragma once
// Text typed into a field that goes to a project or section file: the files
// are written in Windows-1252, so a character outside it would come back as
// "?". It is refused as it is typed instead.

#include <string>

namespace ormitra {

// Keeps only the characters a Windows-1252 file can hold; a beep when
// something was dropped (then true, and tekst is the kept text).
bool FilterenCodetabel(std::string& tekst);

}  // namespace ormitra
