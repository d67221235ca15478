// Fuzz target of Tarvelo's input-file reader. Any input must end in a
// complete read or in the reader's own refusal (InvoerBestandFout): never in
// a crash, a hang, a write beside a table (the bounded tables throw
// std::out_of_range in this build) or any other error. What was read must
// write a file that reads back to the same bytes, and its calculation must
// end in a report without a number that is no number, or in a message.
// Under libFuzzer half of the mutations delete, repeat or move a whole line,
// or cut the file off.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Koppeling.h"
#include "tarvelo/core/QarnReken.h"

namespace {

[[noreturn]] void Fout(const char* wat, const std::exception* e) {
  std::fprintf(stderr, "fuzz_tarvelo: %s%s%s\n", wat, e ? ": " : "", e ? e->what() : "");
  std::abort();
}

void Voorbereiden() {
  static platform::StilleKoppeling koppeling;
  platform::InstallerenHaak(&koppeling);
  tarvelo::TaalOffset = 20000;
  tarvelo::TaalKeuzeNr = 2;
}

// Every stored result of the report is a number.
bool ResultatenEindig() {
  using namespace tarvelo;
  for (const auto* tabel : {&VervormingenBasis, &VervormingenCombinatie})
    for (const Componenten& v : *tabel)
      for (double x : v)
        if (!std::isfinite(x)) return false;
  for (const auto* tabel : {&PaalKrachtenBasis, &PaalKrachtenCombinatie})
    for (const auto& rij : *tabel)
      for (double x : rij)
        if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool klaar = (Voorbereiden(), true);
  (void)klaar;
  using namespace tarvelo;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Read straight into the problem of the program; the second record, for
  // the read-back, is made once (a problem holds the tables of 10000 piles).
  static const auto terug = std::make_unique<TypeProbleem>();
  InitialiserenProbleemGegevens(Probleem);
  try {
    InvoerBestandLezen(bytes, Probleem);
  } catch (const InvoerBestandFout&) {
    return 0;  // refused on the reader's failure path
  } catch (const std::exception& e) {
    Fout("an error the reader must not raise", &e);
  }
  try {
    const std::string eerste = InvoerBestandTekst(Probleem);
    InitialiserenProbleemGegevens(*terug);
    InvoerBestandLezen(eerste, *terug);
    if (InvoerBestandTekst(*terug) != eerste) Fout("a written file does not read back to itself", nullptr);
  } catch (const std::exception& e) {
    Fout("a written file does not read back", &e);
  }
  // The free texts play no part in the numbers; without them a "nan" or
  // "inf" in the report can only be a number that is none.
  Titel1.clear();
  Titel2.clear();
  for (auto& t : BelastingOmschrijving) t.clear();
  for (auto& t : CombinatieOmschrijving) t.clear();
  RTFWeergave = size % 2 == 0;
  try {
    std::string rapport;
    if (VoorbereidenBerekening()) {
      OpstellenUitvoerRapport(rapport);
      if (!ResultatenEindig()) Fout("a stored result is no number", nullptr);
    }
    if (rapport.find("nan") != std::string::npos || rapport.find("inf") != std::string::npos)
      Fout("the report holds a number that is no number", nullptr);
  } catch (const std::exception& e) {
    Fout("the calculation raised an error", &e);
  }
  return 0;
}
