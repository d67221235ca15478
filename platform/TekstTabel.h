#pragma once
// A string table compiled into a program (resources/Teksttabellen.h), parsed:
// one line per message, "number<TAB>English<TAB>Dutch", escapes \t \n \\,
// lines starting with '#' are comments. An empty field is a missing text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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
// programs' lookup buffer cut them. Building it only notes where each line
// lies, four bytes a message: a lookup finds the text in its line, where it
// stands in the table, so a program starts without copying its texts. Only
// a text with escapes or beyond MaxTekens, or a number on more than one
// line, is kept apart, as it reads after building.
class TekstTabel {
 public:
  enum Taal { Engels = 0,
              Nederlands = 1 };
  static constexpr int AantalBerichten = 10000;
  static constexpr std::size_t MaxTekens = 512;

  // A table of its own: the text is copied.
  explicit TekstTabel(std::string_view tsv);
  // A table compiled into the program, which outlives every lookup: the
  // text is used where it stands.
  static TekstTabel Ingebouwd(std::string_view tsv);
  // The texts point into the table itself.
  TekstTabel(const TekstTabel&) = delete;
  TekstTabel& operator=(const TekstTabel&) = delete;

  // The text of message n in a language; nothing when it is missing.
  std::optional<std::string_view> Tekst(int n, Taal taal) const;
  // The text of resource entry nummer, numbered as the programs look their
  // texts up: 10000 + n the Dutch text of message n, 20000 + n the English
  // one; nothing for any other entry.
  std::optional<std::string_view> Ingang(long nummer) const;

 private:
  struct Vast {};
  TekstTabel(std::string_view tsv, Vast);
  void Opbouwen(std::string_view tsv);

  struct Vrijgeven {
    void operator()(std::uint32_t* p) const;
  };
  static constexpr std::uint32_t Apart = 0x80000000u;

  std::string kopie_;  // the table, when it is not compiled in
  std::string_view tsv_;
  // By message number: 0 missing; 1 + the offset in tsv_ of its line, whose
  // fields are the texts as they stand; or Apart | the index in apart_.
  // Fresh zero pages of their own, so that only the pages of the numbers
  // in use are ever written.
  std::unique_ptr<std::uint32_t[], Vrijgeven> plaats_;
  std::vector<std::array<std::string_view, 2>> apart_;  // [English, Dutch]
  std::deque<std::string> bewerkt_;                     // texts with escapes or cut
};

}  // namespace platform
