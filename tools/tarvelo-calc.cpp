// Developer tool: calculates a pile group input file without windows and
// writes the report beside it.
//
//   tarvelo-calc [--plain] INPUT.TarveloIN   report INPUT.TarveloOUT (RTF, or
//                                            UTF-8 text with --plain)
//   tarvelo-calc --example FILE.TarveloIN    writes the built-in example
//
// Exit status: 0 done, 1 the calculation or the report failed or a load case
// or combination has no result (the report then says why), 2 the input file
// could not be read (the message on standard error).

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "tarvelo/core/QarnReken.h"

namespace {
int Gebruik() {
  std::cerr << "usage: tarvelo-calc [--plain] INPUT.TarveloIN\n"
               "       tarvelo-calc --example FILE.TarveloIN\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  platform::StilleKoppeling stil;
  stil.meldingenTonen = true;
  platform::HaakBlok haak(stil);

  bool plat = false, voorbeeld = false;
  std::string naam;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--plain")
      plat = true;
    else if (a == "--example")
      voorbeeld = true;
    else if (naam.empty() && !a.empty() && a[0] != '-')
      naam = a;
    else
      return Gebruik();
  }
  if (naam.empty()) return Gebruik();

  tarvelo::ReserverenPaalGeheugen();
  if (voorbeeld) {
    stil.meldingenTonen = false;
    tarvelo::InitialiserenVoorbeeld();
    try {
      tarvelo::WegschrijvenInvoerBestand(naam);
    } catch (const std::exception& fout) {
      std::cerr << fout.what() << "\n";
      return 1;
    }
    return 0;
  }

  try {
    tarvelo::InlezenInvoerBestand(naam);
  } catch (const tarvelo::InvoerBestandFout& fout) {
    std::cerr << fout.what() << "\n";
    return 2;
  }
  tarvelo::NaamInvoerBestand = naam;
  tarvelo::RTFWeergave = !plat;
  std::filesystem::path map = std::filesystem::absolute(naam).parent_path();
  tarvelo::OutputDirectory = map.string() + "/";
  const std::string rapport = tarvelo::RapportNaam(naam);
  try {
    tarvelo::RekenenPalenplan(rapport);
  } catch (const platform::BestandFout& fout) {
    std::cerr << fout.what() << "\n";
    return 1;
  }
  if (!tarvelo::BerekeningGereed) return 1;
  std::cout << tarvelo::OutputDirectory + rapport << "\n";
  // A report whose cases or combinations are not all calculated is no
  // success for a script that reads the exit status.
  const auto geldig = [](const std::vector<bool>& v) {
    return std::all_of(v.begin() + (v.empty() ? 0 : 1), v.end(), [](bool b) { return b; });
  };
  if (!geldig(tarvelo::BasisGeldig) || !geldig(tarvelo::CombinatieGeldig)) {
    std::cerr << "not every load case and combination has a result; the report says why\n";
    return 1;
  }
  return 0;
}
