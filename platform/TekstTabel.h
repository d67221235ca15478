#pragma once
// A string table compiled into a program (resources/Teksttabellen.h), parsed:
// one line per message, "number<TAB>English<TAB>Dutch", escapes \t \n \\,
// lines starting with '#' are comments. An empty field is a missing text.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Calls regel(n, English, Dutch) for every message line of a table, with its
// texts unescaped; comment lines and lines without a valid number are skipped.
void LezenTekstRegels(std::string_view tsv,
                      const std::function<void(int n, std::string engels, std::string nederlands)>& regel);

// The texts of messages 0..9999 (a line with another number is left out),
// each cut to MaxTekens characters once, when the table is built, as the
// programs' lookup buffer cut them.
class TekstTabel {
 public:
  enum Taal { Engels = 0, Nederlands = 1 };
  static constexpr int AantalBerichten = 10000;
  static constexpr std::size_t MaxTekens = 512;

  explicit TekstTabel(std::string_view tsv);
  // The text of message n in a language; nothing when it is missing.
  std::optional<std::string_view> Tekst(int n, Taal taal) const;
  // The text of resource entry nummer, numbered as the programs look their
  // texts up: 10000 + n the Dutch text of message n, 20000 + n the English
  // one; nothing for any other entry.
  std::optional<std::string_view> Ingang(long nummer) const;

 private:
  std::vector<std::string> teksten_[2];  // by message number; "" is missing
};

}  // namespace platform
