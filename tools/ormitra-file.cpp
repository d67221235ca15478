// Developer tool for Ormitra project files, through the program's own reader
// and writer:
//   ormitra-file new OUT         a new problem as the new-problem command leaves it
//   ormitra-file examples DIR    the example projects, as the example chooser writes them
//   ormitra-file copy IN OUT     IN read and written again as OUT
// Exit status 0, or 2 with the message a dialog would show on standard error
// (1 for a wrong command line).
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>

#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"

namespace {

// Dialogs go to standard error; an error dialog marks the run as failed.
class FoutKoppeling : public platform::StilleKoppeling {
 public:
  bool mislukt = false;
  int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
    std::cerr << tekst << "\n";
    if (soort == platform::MeldingSoort::Fout) mislukt = true;
    return platform::StilleKoppeling::TonenMelding(tekst, soort, knoppen);
  }
};

int Gebruik() {
  std::cerr << "usage: ormitra-file new OUT | examples DIR | copy IN OUT\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ormitra;
  FoutKoppeling koppeling;
  platform::InstallerenHaak(&koppeling);
  // A tool keeps no safety file of its own.
  TGereedschapDiensten diensten;
  platform::InstallerenHaak<TRekenDiensten>(&diensten);
  TaalNummer = 2;
  TaalKeuze();
  if (argc < 3) return Gebruik();
  const std::string opdracht = argv[1];
  bool fout = false;
  if (opdracht == "new" && argc == 3) {
    InitialiserenAlsBijStart();
    WegschrijvenProjectBestand(argv[2], fout);
  } else if (opdracht == "copy" && argc == 4) {
    InlezenProjectBestand(argv[2], fout);
    if (!fout) WegschrijvenProjectBestand(argv[3], fout);
  } else if (opdracht == "examples" && argc == 3) {
    // The first failure is the one whose reason the user needs; a folder
    // that takes no files is refused before any example is tried.
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    if (!ec) std::filesystem::current_path(argv[2], ec);
    if (!ec && ::access(".", W_OK) != 0) ec.assign(errno, std::generic_category());
    if (ec) {
      std::cerr << "Cannot use the folder " << argv[2] << ": " << ec.message() << "\n";
      return 2;
    }
    MakenAlleVoorbeelden(fout);
  } else {
    return Gebruik();
  }
  return fout || koppeling.mislukt ? 2 : 0;
}
