#pragma once
// Line mutations of a text file: one line deleted, repeated or moved, the
// damage a file takes from a careless hand edit or a bad merge; and a text
// cut off. Lines keep
// their own ends (CR LF, LF or none at the end), so a mutant mixes nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ormitra::fuzz {

// The lines of tekst, each with its line end.
inline std::vector<std::string_view> Regels(std::string_view tekst) {
  std::vector<std::string_view> r;
  for (std::size_t b = 0; b < tekst.size();) {
    const std::size_t e = tekst.find('\n', b);
    const std::size_t eind = e == std::string_view::npos ? tekst.size() : e + 1;
    r.push_back(tekst.substr(b, eind - b));
    b = eind;
  }
  return r;
}

enum class Regelmutatie { Verwijderd,
                          Herhaald,
                          Verplaatst,
                          Ingevoegd };

// The lines with line i deleted, repeated (its copy right after it), moved
// to stand before line j of the original (j may be the number of lines: to
// the end) or copied to stand there as well. A last line without its end gets one when it no longer ends the
// text, so that it does not run into the next line.
inline std::string Muteren(const std::vector<std::string_view>& r, Regelmutatie soort, std::size_t i,
                           std::size_t j = 0) {
  std::string uit;
  const auto plus = [&](std::string_view regel) {
    if (!uit.empty() && uit.back() != '\n') uit += "\r\n";
    uit.append(regel);
  };
  for (std::size_t k = 0; k <= r.size(); ++k) {
    if ((soort == Regelmutatie::Verplaatst || soort == Regelmutatie::Ingevoegd) && k == j) plus(r[i]);
    if (k == r.size()) break;
    if (k == i && (soort == Regelmutatie::Verwijderd || soort == Regelmutatie::Verplaatst)) continue;
    plus(r[k]);
    if (k == i && soort == Regelmutatie::Herhaald) plus(r[k]);
  }
  return uit;
}

// The mutation of a custom mutator for a line-oriented file: half of the
// time libFuzzer's own byte mutation (Byte), else one line deleted, repeated,
// moved or copied elsewhere, or the text cut off at a random byte (what a full disk or a copy
// ended half way leaves), which byte mutations hardly ever do.
template <class ByteMutatie>
std::size_t MuterenTekst(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                         ByteMutatie Byte) {
  std::minstd_rand toeval(seed);
  const auto regels = Regels(std::string_view(reinterpret_cast<const char*>(data), size));
  if (regels.size() < 2 || toeval() % 2 == 0) return Byte(data, size, maxSize);
  const unsigned soort = toeval() % 5;
  if (soort == 4) return toeval() % size;
  const std::string uit = Muteren(regels, static_cast<Regelmutatie>(soort), toeval() % regels.size(),
                                  toeval() % (regels.size() + 1));
  if (uit.size() > maxSize) return Byte(data, size, maxSize);
  std::memcpy(data, uit.data(), uit.size());
  return uit.size();
}

}  // namespace ormitra::fuzz
