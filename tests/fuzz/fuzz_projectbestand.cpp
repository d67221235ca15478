// Fuzz target of the project-file reader. Any input must end in a complete
// read or in the reader's own refusal (an invalid number, a count beyond its
// array): never in a crash, a hang, a write beside an array (the bounded
// arrays throw std::out_of_range in this build) or any other error. What was
// read must then be written without a text the writer refuses, into a file
// that reads back to the same text.
// Under libFuzzer half of the mutations delete, repeat or move a whole line,
// or cut the file off, which byte mutations hardly ever do.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ProjectbestandTekens.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Codetabel.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"

namespace {

[[noreturn]] void Fout(const char* wat, const std::exception* e) {
  std::fprintf(stderr, "fuzz_projectbestand: %s%s%s\n", wat, e ? ": " : "", e ? e->what() : "");
  std::abort();
}

void Voorbereiden() {
  static platform::StilleKoppeling koppeling;
  static platform::GeheugenRegister instellingen;
  platform::InstallerenHaak(&koppeling);
  platform::InstallerenInstellingen(&instellingen);
  // Nothing of a fuzz run goes to disk.
  static struct : ormitra::TRekenDiensten {
    void SafetyStore(bool, const std::string&) override {}
  } zonderSafetyStore;
  platform::InstallerenHaak<ormitra::TRekenDiensten>(&zonderSafetyStore);
  ormitra::TaalNummer = 2;
  ormitra::TaalKeuze();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool klaar = (Voorbereiden(), true);
  (void)klaar;
  using namespace ormitra;
  // Each input starts from a fresh program; the switch pair that keeps the
  // data in memory is tried too, chosen by the input's length.
  Rekenopties.ProbabilistischeBerekening = Rekenopties.GekniktMaaiveld = false;
  Rekenopties.KlassiekeCoefficienten = Wand.DamwandGekozen = true;
  InitialiserenInvoer();
  if (size % 7 == 3) Rekenopties.ProbabilistischeBerekening = Rekenopties.GekniktMaaiveld = true;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    LezenProjectbestandTekst(bytes);
  } catch (const ProjectbestandFout&) {
    return 0;  // refused on the reader's failure path
  } catch (const std::exception& e) {
    Fout("an error the reader must not raise", &e);
  }
  // What reads can be saved: no text of it is one the writer refuses, but a
  // text that begins with "&", which the reader takes as earlier versions
  // wrote it and the writer no longer writes.
  if (const std::string t = OnleesbareTekst(false); !t.empty())
    Fout(("a text read that the writer refuses: " + t).c_str(), nullptr);
  try {
    const std::string eerste = ProjectbestandTekst();
    LezenProjectbestandTekst(platform::Utf8NaarWindows1252(eerste));
    if (ProjectbestandTekst() != eerste) Fout("a written file does not read back to itself", nullptr);
  } catch (const std::exception& e) {
    Fout("a written file does not read back", &e);
  }
  return 0;
}
