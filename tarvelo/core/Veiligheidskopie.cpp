// The safety copy: when the system ends the program (a shutdown's SIGTERM, a
// logout's SIGHUP) the problem not yet saved goes to an input file of its
// own, and the settings record it with the file it belongs to, so that the
// next start offers it again instead of losing the work.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

namespace fs = std::filesystem;

const std::string Sleutel = "Tarvelo.Instel/SafetyStore";

std::string EigenSleutel() { return Sleutel + "/" + std::to_string(::getpid()); }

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
  // A name of this program's own: two programs working in one folder do not
  // write over each other's copy.
  return (map / ("SafetyStore-" + std::to_string(::getpid()) + ".TarveloIN")).string();
}

bool OpslaanVeiligheidsKopie(const std::string& reden) {
  try {
    const std::string naam = VeiligheidsKopieNaam();
    platform::OpslaanVeilig(naam, InvoerBestandTekst(Probleem));
    platform::Register& reg = platform::Instellingen();
    // Each program its own record, written into the settings as the others
    // left them: two programs ended together keep both.
    reg.Bijwerken([&] {
      const std::string k = EigenSleutel();
      reg.SchrijvenTekst(k, "Filename", naam);
      reg.SchrijvenTekst(k, "Project", NaamInvoerBestand);
      reg.SchrijvenTekst(k, "Code", reden);
      // Recorded last: a record never points at a copy half written.
      reg.SchrijvenTekst(k, "SafetyStoreHappened", "1");
    });
    return true;
  } catch (...) {
    // The program is ending: there is no one to tell.
    return false;
  }
}

bool HerstellenVeiligheidsKopie() {
  std::string naam, project, reden;
  std::size_t meer = 0;
  try {
    platform::Register& reg = platform::Instellingen();
    if (!reg.SleutelBestaat(Sleutel)) return false;
    // Every program's record, then the one record of earlier versions on the
    // key itself; a start reads back one, the next start the next.
    std::vector<std::string> wachtend;
    for (const std::string& sub : reg.Subsleutels(Sleutel)) wachtend.push_back(Sleutel + "/" + sub);
    wachtend.push_back(Sleutel);
    std::erase_if(wachtend, [&reg](const std::string& k) { return reg.LezenTekst(k, "SafetyStoreHappened", "0") != "1"; });
    if (wachtend.empty()) return false;
    const std::string k = wachtend.front();
    meer = wachtend.size() - 1;
    naam = reg.LezenTekst(k, "Filename", "");
    project = reg.LezenTekst(k, "Project", "");
    reden = reg.LezenTekst(k, "Code", "");
    // Offered once: a copy that cannot be read would otherwise stop every
    // start with the same message.
    reg.Bijwerken([&] {
      if (k == Sleutel)
        reg.SchrijvenTekst(k, "SafetyStoreHappened", "0");
      else
        reg.SleutelVerwijderen(k);
    });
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
  if (meer > 0) melding += "\r\n" + Vervangen(Tekst(7705), "%1", std::to_string(meer));
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  platform::Haak().TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  return true;
}

}  // namespace tarvelo
