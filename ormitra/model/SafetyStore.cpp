#include "ormitra/model/SafetyStore.h"

#include <filesystem>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/ProjectbestandTekens.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"

namespace ormitra {

namespace {

// Set while a safety store runs (or the safety file is read back): the
// writer's own error path calls the safety store again, and that call must
// return at once instead of writing again without end.
bool bezig = false;

class BezigVlag {
 public:
  BezigVlag() { bezig = true; }
  ~BezigVlag() { bezig = false; }
  BezigVlag(const BezigVlag&) = delete;
  BezigVlag& operator=(const BezigVlag&) = delete;
};

std::string Sleutel() { return KelvadraSubsleutel("SafetyStore"); }

void SchrijvenRegister(bool gebeurd, const std::string& naam) {
  platform::Register& reg = platform::Instellingen();
  reg.SchrijvenTekst(Sleutel(), "SafetyStoreHappened", gebeurd ? "1" : "0");
  reg.SchrijvenTekst(Sleutel(), "Filename", naam);
}

bool IsEindSignaal(std::string_view code) { return code == "SIGTERM" || code == "SIGHUP"; }

}  // namespace

std::string SafetyStoreBestandsnaam() {
  std::string map = !StandaardDirectory.empty() ? StandaardDirectory : MainForm.StartDirectory;
  // A working folder that cannot be written (read-only, gone) would lose the
  // input: the user's data folder takes it.
  if (!platform::MapSchrijfbaar(map)) {
    std::error_code fout;
    std::filesystem::create_directories(StandaardDataMap, fout);
    map = StandaardDataMap;
  }
  if (!map.empty() && map.back() != '/') map += '/';
  return map + std::string(SafetyStoreNaam);
}

void OpslaanSafetyStore(bool Piep, const std::string& Code) {
  if (bezig) return;
  BezigVlag vlag;
  try {
    OpslagBijFoutCode = Code;
    if (Piep) platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    const std::string naam = SafetyStoreBestandsnaam();
    bool fout = true;
    WegschrijvenProjectBestand(naam, fout);
    // Only a safety file that was written completely is recorded and
    // announced: a record without its file would fail at every start.
    if (fout) return;
    OpslagBijFoutGebeurd = Piep;
    platform::Register& reg = platform::Instellingen();
    reg.SchrijvenTekst(Sleutel(), "Project", MainForm.Databestand);
    reg.SchrijvenTekst(Sleutel(), "Code", Code);
    SchrijvenRegister(Piep, naam);
    if (Piep) Gebruiker().TonenOpslagBijFout(Code);
  } catch (...) {
    // The caller reports its own error next; nothing more can be done here.
  }
}

bool HerstellenSafetyStore() {
  try {
    platform::Register& reg = platform::Instellingen();
    if (!reg.SleutelBestaat(Sleutel())) return false;
    const bool gebeurd = Trimmen(reg.LezenTekst(Sleutel(), "SafetyStoreHappened", "0")) == "1";
    const std::string naam(Trimmen(reg.LezenTekst(Sleutel(), "Filename", std::string(SafetyStoreNaam))));
    if (!gebeurd) return false;
    const std::string project(Trimmen(reg.LezenTekst(Sleutel(), "Project", "")));
    const std::string code(Trimmen(reg.LezenTekst(Sleutel(), "Code", "")));
    std::error_code ec;
    const bool bestaat = std::filesystem::exists(naam, ec);
    bool fout = false;
    {
      // A failed read must not overwrite the very file it reads with the
      // partly read data.
      BezigVlag vlag;
      InlezenProjectBestand(naam, fout);
    }
    if (fout) {
      // A missing file can never be read back: the reader has said so once;
      // asking again at every start would not help. An existing file that
      // fails is tried again at the next start.
      if (!bestaat) {
        OpslagBijFoutGebeurd = false;
        SchrijvenRegister(false, naam);
      }
      return false;
    }
    OpslagBijFoutGebeurd = false;
    OpslagBijFoutProject = project;
    // A shutdown is no error of the program; either way the user learns
    // which project the data are of, since they come back unsaved.
    std::string melding = (IsEindSignaal(code) ? TekstMet(6336, {code}) : ResourceLocalizer::GetString(2589)) + " (" +
                          naam + ")";
    if (!project.empty()) {
      const std::filesystem::path p(project);
      melding += ". " + TekstMet(6337, {p.filename().string(), p.parent_path().string()});
    }
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    SchrijvenRegister(false, naam);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace ormitra
