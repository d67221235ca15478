// The safety copy: when the system ends the program (a shutdown's SIGTERM, a
// logout's SIGHUP) the problem not yet saved goes to an input file of its
// own, and the settings record it with the file it belongs to, so that the
// next start offers it again instead of losing the work.

#include <filesystem>

#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

namespace fs = std::filesystem;

const std::string Sleutel = "Tarvelo.Instel/SafetyStore";

std::string Vervangen(std::string t, const std::string& plek, const std::string& door) {
  if (const auto i = t.find(plek); i != std::string::npos) t.replace(i, plek.size(), door);
  return t;
}

}  // namespace

std::string VeiligheidsKopieNaam() {
  // The user's output folder, made when it is missing; where that cannot be
  // written, the system's temporary folder: a copy anywhere beats none.
  std::error_code fout;
  fs::path map = OutputDirectory.empty() ? fs::path(".") : fs::path(OutputDirectory);
  fs::create_directories(map, fout);
  if (!platform::MapSchrijfbaar(map.string())) map = fs::temp_directory_path(fout);
  return (map / VeiligheidsKopieBestand).string();
}

bool OpslaanVeiligheidsKopie(const std::string& reden) {
  try {
    const std::string naam = VeiligheidsKopieNaam();
    platform::OpslaanVeilig(naam, InvoerBestandTekst(Probleem));
    platform::Register& reg = platform::Instellingen();
    reg.SchrijvenTekst(Sleutel, "Filename", naam);
    reg.SchrijvenTekst(Sleutel, "Project", NaamInvoerBestand);
    reg.SchrijvenTekst(Sleutel, "Code", reden);
    // Recorded last: a record never points at a copy half written.
    reg.SchrijvenTekst(Sleutel, "SafetyStoreHappened", "1");
    return true;
  } catch (...) {
    // The program is ending: there is no one to tell.
    return false;
  }
}

bool HerstellenVeiligheidsKopie() {
  std::string naam, project, reden;
  try {
    platform::Register& reg = platform::Instellingen();
    if (!reg.SleutelBestaat(Sleutel) || reg.LezenTekst(Sleutel, "SafetyStoreHappened", "0") != "1") return false;
    naam = reg.LezenTekst(Sleutel, "Filename", "");
    project = reg.LezenTekst(Sleutel, "Project", "");
    reden = reg.LezenTekst(Sleutel, "Code", "");
    // Offered once: a copy that cannot be read would otherwise stop every
    // start with the same message.
    reg.SchrijvenTekst(Sleutel, "SafetyStoreHappened", "0");
  } catch (const std::exception&) {
    return false;
  }
  try {
    InlezenInvoerBestand(naam);
  } catch (const InvoerBestandFout& fout) {
    platform::Haak().TonenMelding(fout.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
    return false;
  }
  // The problem is that file's, not yet saved: Save writes it back there.
  NaamInvoerBestand = project;
  std::string melding = Vervangen(Tekst(6047), "%1", reden) + " (" + naam + ").\r\n";
  if (project.empty()) {
    melding += Tekst(6049);
  } else {
    const fs::path p(project);
    melding += Vervangen(Vervangen(Tekst(6048), "%1", p.filename().string()), "%2", p.parent_path().string());
  }
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  platform::Haak().TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  return true;
}

}  // namespace tarvelo
