#pragma once
// A string table compiled into a program (resources/Teksttabellen.h), parsed:
// one line per message, "number<TAB>English<TAB>Dutch", escapes \t \n \\,
// lines starting with '#' are comments. An empty field is a missing text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Calls regel(n, English, Dutch) for every message line of a table, with its
// texts unescaped; comment lines and lines without a valid number are skipped.
void LezenTekstRegels(std::string_view tsv,
                      const std::function<void(int n, std::string engels, std::string nederlands)>& regel);

class TekstTabel {
 public:
  enum Taal { Engels = 0, Nederlands = 1 };
  explicit TekstTabel(std::string_view tsv);
  // The text of message n in a language; nothing when it is missing.
  std::optional<std::string_view> Tekst(int n, Taal taal) const;

 private:
  std::unordered_map<int, std::string> teksten_[2];
};

}  // namespace platform
