// The safety copy: when the system ends the program (a shutdown's SIGTERM, a
// logout's SIGHUP) the problem not yet saved goes to an input file of its
// own, and the settings record it with the file it belongs to, so that the
// next start offers it again, beside those of other programs ended with it,
// instead of losing the work.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bestand.h"
#include "platform/Register.h"
#include "platform/WachtendeKopieen.h"
#include "tarvelo/core/QarnReken.h"

namespace tarvelo {

namespace {

namespace fs = std::filesystem;

const std::string Sleutel = "Tarvelo.Instel/SafetyStore";

}  // namespace

std::string VeiligheidsKopieNaam() {
  // The user's output folder, made when it is missing; where that cannot be
  // written, the system's temporary folder: a copy anywhere beats none.
  std::error_code fout;
  fs::path map = OutputDirectory.empty() ? fs::path(".") : fs::path(OutputDirectory);
  fs::create_directories(map, fout);
  if (!platform::MapSchrijfbaar(map.string())) map = fs::temp_directory_path(fout);
  // A name of this program's own: two programs working in one folder do not
  // write over each other's copy.
  return (map / ("SafetyStore-" + platform::EigenKopieTeken() + ".TarveloIN")).string();
}

bool OpslaanVeiligheidsKopie(const std::string& reden) {
  try {
    const std::string naam = VeiligheidsKopieNaam();
    platform::OpslaanVeilig(naam, InvoerBestandTekst(Probleem));
    // Each program its own record, written into the settings as the others
    // left them: two programs ended together keep both.
    platform::VastleggenKopie(platform::Instellingen(), Sleutel, naam, NaamInvoerBestand, reden, true);
    return true;
  } catch (...) {
    // The program is ending: there is no one to tell.
    return false;
  }
}

const std::string& VeiligheidsKopieSleutel() { return Sleutel; }

std::vector<platform::WachtendeKopie> WachtendeVeiligheidsKopieen() {
  std::vector<platform::WachtendeKopie> kopieen;
  try {
    kopieen = platform::WachtendeKopieen(platform::Instellingen(), Sleutel, "");
  } catch (const platform::RegisterFout&) {
    // Settings edited by hand into another type: nothing can be offered.
    return {};
  }
  // Each read on trial, so that one that fails says why before the user
  // chooses it; the problem in memory stays as it is.
  const TypeProbleem bewaard = Probleem;
  const std::string bewaardeNaam = NaamInvoerBestand;
  for (platform::WachtendeKopie& k : kopieen) {
    try {
      InlezenInvoerBestand(k.bestand);
      k.titel = Titel1;
    } catch (const InvoerBestandFout& fout) {
      k.leesfout = fout.what();
    }
  }
  Probleem = bewaard;
  NaamInvoerBestand = bewaardeNaam;
  return kopieen;
}

bool TerugnemenVeiligheidsKopie(platform::WachtendeKopie& Kopie) {
  platform::Register& reg = platform::Instellingen();
  // Claimed before the read: a second program started with this one takes
  // every copy once at most.
  if (!platform::OpeisenKopie(reg, Sleutel, Kopie)) return false;
  try {
    InlezenInvoerBestand(Kopie.bestand);
  } catch (const InvoerBestandFout& fout) {
    // The problem in memory is as it was; the copy waits as it did.
    Kopie.leesfout = fout.what();
    platform::TerugzettenKopie(reg, Kopie);
    return false;
  }
  // The problem is that file's, not yet saved: Save writes it back there.
  // Nothing points at the copy's file any more.
  platform::OpruimenKopieBestand(Kopie);
  NaamInvoerBestand = Kopie.project;
  return true;
}

void BewarenVeiligheidsKopieAls(const platform::WachtendeKopie& Kopie, const std::string& Doel) {
  const TypeProbleem bewaard = Probleem;
  const std::string bewaardeNaam = NaamInvoerBestand;
  // Put back on every path: the problem in memory is the user's.
  struct Terug {
    const TypeProbleem& p;
    const std::string& n;
    ~Terug() {
      Probleem = p;
      NaamInvoerBestand = n;
    }
  } terug{bewaard, bewaardeNaam};
  InlezenInvoerBestand(Kopie.bestand);
  WegschrijvenInvoerBestand(Doel);
}

}  // namespace tarvelo
