// Runs the fuzz target of the project-file reader over seed files: the
// example projects, written first into a folder of their own, and every file
// of the folders (or the files) named on the command line; then over line
// mutations of every seed the reader takes: each line deleted, repeated and
// moved. A mutant that damages the frame (the first line, a section line,
// an "&End") must be refused, never half read. Over the examples, every line
// repeated, every heading line copied to other places and every run of
// lines from a keyword up to the same keyword further on in its section
// deleted must be refused, read as the same data or read with a warning
// that names what is missing: the count of mutants read with other data
// without a word is reported and must be 0. For the normal build, where
// libFuzzer is not linked.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ProjectbestandTekens.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"
#include "tests/fuzz/Regelmutaties.h"
#include "tests/support/TijdelijkeMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using ormitra::fuzz::Regelmutatie;

void Proberen(const std::string& tekst) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(tekst.data()), tekst.size());
}

bool Leesbaar(const std::string& tekst) {
  try {
    ormitra::LezenProjectbestandTekst(tekst);
  } catch (const ormitra::ProjectbestandFout&) {
    return false;
  }
  return true;
}

// The data a text reads as, in the writer's form, starting from a new
// problem; none when the text is refused or read with a warning.
std::optional<std::string> GelezenGegevens(const std::string& tekst) {
  ormitra::Rekenopties.ProbabilistischeBerekening = ormitra::Rekenopties.GekniktMaaiveld = false;
  ormitra::InitialiserenInvoer();
  try {
    if (!ormitra::LezenProjectbestandTekst(tekst).empty()) return std::nullopt;
  } catch (const ormitra::ProjectbestandFout&) {
    return std::nullopt;
  }
  return ormitra::ProjectbestandTekst();
}

// A line inside a section that holds no values and no frame: a keyword, a
// table's heading (or a name of a row, which is text).
bool IsKop(std::string_view regel) {
  const std::string_view t = ormitra::Trimmen(regel);
  if (t.empty() || t.starts_with('&')) return false;
  const std::string_view token = t.substr(0, t.find_first_of(" \t"));
  double x = 0;
  return !ormitra::ConverterenReeel(token, x);
}

// Every line of an example repeated (but the free lines of its header
// text), every heading line of a section copied before other lines of it (a
// random one, the next heading's, the one after that), and the lines after
// each keyword up to the same keyword further on in its section deleted:
// counts the mutants read as other data than the example's without a word.
int AndereGegevens(const std::filesystem::path& naam, const std::string& inhoud) {
  const std::optional<std::string> eigen = GelezenGegevens(inhoud);
  if (!eigen) {
    std::fprintf(stderr, "%s: the example is refused\n", naam.string().c_str());
    return 1;
  }
  const std::vector<std::string_view> r = ormitra::fuzz::Regels(inhoud);
  const std::size_t n = r.size();
  int anders = 0;
  const auto een = [&](Regelmutatie soort, std::size_t i, std::size_t j) {
    const std::optional<std::string> m = GelezenGegevens(ormitra::fuzz::Muteren(r, soort, i, j));
    if (!m || *m == *eigen) return;
    if (++anders <= 10)
      std::fprintf(stderr, "%s: line %zu (\"%s\") %s%s was read with other data\n", naam.string().c_str(), i + 1,
                   std::string(ormitra::Trimmen(r[i])).c_str(),
                   soort == Regelmutatie::Herhaald ? "repeated" : "copied before line ",
                   soort == Regelmutatie::Ingevoegd ? std::to_string(j + 1).c_str() : "");
  };
  // The lines after line i up to line j, the same keyword, deleted.
  const auto tot = [&](std::size_t i, std::size_t j) {
    std::string m;
    for (std::size_t k = 0; k < n; ++k)
      if (k <= i || k > j) m.append(r[k]);
    const std::optional<std::string> g = GelezenGegevens(m);
    if (!g || *g == *eigen) return;
    if (++anders <= 10)
      std::fprintf(stderr, "%s: lines %zu to %zu (after \"%s\") deleted were read with other data\n",
                   naam.string().c_str(), i + 2, j + 1, std::string(ormitra::Trimmen(r[i])).c_str());
  };
  std::uint32_t toeval = 118;
  std::size_t sectieBegin = 0, sectieEind = 0;
  bool koptekst = false;
  for (std::size_t i = 1; i < n; ++i) {
    const std::string_view t = ormitra::Trimmen(r[i]);
    // A header line repeated is a header text of one more line, which the
    // file may hold.
    if (t == "&HeaderText" || t == "Text_At_Each_Construction_Phase") koptekst = t == "&HeaderText";
    if (!koptekst || t == "&HeaderText") een(Regelmutatie::Herhaald, i, 0);
    if (t.starts_with('&') && t != "&End") {
      sectieBegin = i;
      for (sectieEind = i + 1; sectieEind < n && ormitra::Trimmen(r[sectieEind]) != "&End"; ++sectieEind) {
      }
    }
    if (t == "&HeaderText" || sectieBegin == 0 || ormitra::Trimmen(r[sectieBegin]) == "&HeaderText" ||
        !IsKop(r[i]))
      continue;
    for (std::size_t j = i + 1; j < sectieEind; ++j)
      if (ormitra::Trimmen(r[j]) == t) tot(i, j);
    std::vector<std::size_t> doelen = {sectieBegin + 1 + (toeval = toeval * 1664525u + 1013904223u) % (sectieEind - sectieBegin)};
    std::size_t volgende = i + 1;
    while (volgende < sectieEind && !IsKop(r[volgende])) ++volgende;
    doelen.insert(doelen.end(), {volgende, volgende + 1});
    for (std::size_t j : doelen)
      if (j <= sectieEind && j != i && j != i + 1) een(Regelmutatie::Ingevoegd, i, j);
  }
  return anders;
}

// The non-empty lines, trimmed: two texts that agree in them hold the same
// frame (empty lines may stand between sections).
std::vector<std::string_view> Inhoud(const std::vector<std::string_view>& r) {
  std::vector<std::string_view> uit;
  for (std::string_view x : r)
    if (!ormitra::Trimmen(x).empty()) uit.push_back(ormitra::Trimmen(x));
  return uit;
}

// A line of the file's frame: the first, or a line that begins or ends a
// section. A text that begins with "&" (a layer "&Clay") is none.
bool IsKader(const std::vector<std::string_view>& r, std::size_t i) {
  static const std::set<std::string_view> kader = {
      "&End", "&SetUps", "&HeaderText", "&VelstoProperties", "&DiaphragmWallProperties", "&SurfaceLevelProperties",
      "&VerticalLoads", "&HorizontalConditions", "&SoilProperties", "&DeepCircularSlipPlanes"};
  return i == 0 || kader.contains(ormitra::Trimmen(r[i]));
}

// Runs every line mutation of a seed the reader takes through the fuzz
// target; counts the mutants of a frame line that were read all the same.
int MuterenRegels(const std::filesystem::path& naam, const std::string& inhoud) {
  if (!Leesbaar(inhoud)) return 0;
  const std::vector<std::string_view> r = ormitra::fuzz::Regels(inhoud);
  const std::size_t n = r.size();
  std::vector<std::size_t> kader;
  for (std::size_t i = 0; i < n; ++i)
    if (IsKader(r, i)) kader.push_back(i);
  int gelezen = 0;
  const auto een = [&](Regelmutatie soort, std::size_t i, std::size_t j) {
    const std::string m = ormitra::fuzz::Muteren(r, soort, i, j);
    Proberen(m);
    if (IsKader(r, i) && Inhoud(ormitra::fuzz::Regels(m)) != Inhoud(r) && Leesbaar(m)) {
      if (++gelezen <= 10)
        std::fprintf(stderr, "%s: line %zu %s%s was read\n", naam.string().c_str(), i + 1,
                     soort == Regelmutatie::Verwijderd ? "deleted"
                     : soort == Regelmutatie::Herhaald ? "repeated"
                                                       : "moved before line ",
                     soort == Regelmutatie::Verplaatst ? std::to_string(j + 1).c_str() : "");
    }
  };
  // Every line deleted, repeated and moved to a place picked at random; a
  // frame line also moved one line up and one down, and to every other frame
  // line and beside it.
  std::uint32_t toeval = 52;
  for (std::size_t i = 0; i < n; ++i) {
    een(Regelmutatie::Verwijderd, i, 0);
    een(Regelmutatie::Herhaald, i, 0);
    std::vector<std::size_t> doelen = {(toeval = toeval * 1664525u + 1013904223u) % (n + 1)};
    if (IsKader(r, i)) {
      doelen.insert(doelen.end(), {i == 0 ? n : i - 1, i + 2});
      for (std::size_t j : kader) doelen.insert(doelen.end(), {j, j + 1});
    }
    for (std::size_t j : doelen)
      if (j <= n && j != i && j != i + 1) een(Regelmutatie::Verplaatst, i, j);
  }
  return gelezen;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> bestanden;
  const ormitra::test::TijdelijkeMap voorbeelden("fuzz-zaad");
  bool fout = false;
  {
    const ormitra::test::WerkmapBlok werkmap(voorbeelden);
    ormitra::MakenAlleVoorbeelden(fout);
  }
  for (const auto& e : fs::directory_iterator(voorbeelden)) bestanden.push_back(e.path());
  const std::size_t aantalVoorbeelden = bestanden.size();
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) bestanden.push_back(e.path());
    } else {
      bestanden.push_back(p);
    }
  }
  if (fout || bestanden.size() < 7) {
    std::fprintf(stderr, "the examples were not all written\n");
    return 1;
  }
  int halfGelezen = 0, anders = 0;
  for (std::size_t k = 0; k < bestanden.size(); ++k) {
    const fs::path& b = bestanden[k];
    const std::string inhoud = platform::LezenBestandGeheel(b.string());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), inhoud.size());
    // Every prefix of a seed as well: a file cut off anywhere.
    for (std::size_t n = 0; n < inhoud.size(); n += 1 + inhoud.size() / 64)
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), n);
    halfGelezen += MuterenRegels(b, inhoud);
    if (k < aantalVoorbeelden) anders += AndereGegevens(b, inhoud);
  }
  std::printf("%zu seed files read\n", bestanden.size());
  std::printf("%d mutants of the examples read with other data\n", anders);
  if (halfGelezen > 0) {
    std::fprintf(stderr, "%d mutants with a damaged frame were read\n", halfGelezen);
    return 1;
  }
  return anders > 0 ? 1 : 0;
}
