#pragma once
// Tarvelo's texts by message number: the Dutch text of message n is entry
// 10000 + n, the English one 20000 + n; entries 10000 and 20000 hold the
// language names. A missing entry gives an empty text.

#include <string>
#include <utility>
#include <vector>

namespace tarvelo {

class TResourceLocalizer {
 public:
  // The text of entry Offset + Position, at most 512 characters.
  static std::string GetString(int Offset, int Position);
  // (language name, entry) for 10000, 20000, ... up to the first missing one.
  static void GetLanguages(std::vector<std::pair<std::string, int>>& Strings);
  // The texts of Offset + each position, skipping missing entries.
  static void GetStrings(std::vector<std::string>& Strings, int Offset, const std::vector<int>& Positions);
};

// Message n in the current language (TaalOffset).
std::string Tekst(int n);

}  // namespace tarvelo
