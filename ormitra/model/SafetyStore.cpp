#include "ormitra/model/SafetyStore.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

// Each running program keeps its own record, under its process number: two
// programs ended together (a logout ends them all) keep both.
std::string EigenSleutel() { return Sleutel() + "/" + std::to_string(::getpid()); }

void SchrijvenRegister(const std::string& k, bool gebeurd, const std::string& naam) {
  platform::Register& reg = platform::Instellingen();
  reg.SchrijvenTekst(k, "SafetyStoreHappened", gebeurd ? "1" : "0");
  reg.SchrijvenTekst(k, "Filename", naam);
}

// A record read back (or whose file is gone) is offered no more: a
// program's own record goes, the record of earlier versions is switched off.
void VergetenRecord(const std::string& k, const std::string& naam) {
  platform::Register& reg = platform::Instellingen();
  if (k == Sleutel())
    SchrijvenRegister(k, false, naam);
  else
    reg.SleutelVerwijderen(k);
}

bool IsEindSignaal(std::string_view code) { return code == "SIGTERM" || code == "SIGHUP" || code == "SIGINT"; }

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
  return map + SafetyStoreEigenNaam();
}

std::string SafetyStoreEigenNaam() { return "SafetyStore-" + std::to_string(::getpid()) + ".ormjob"; }

void OpslaanSafetyStore(bool Piep, const std::string& Code) {
  if (bezig) return;
  BezigVlag vlag;
  try {
    OpslagBijFoutCode = Code;
    // A program being ended is no error: no beep and no error notice.
    const bool melden = Piep && !IsEindSignaal(Code);
    if (melden) platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    const std::string naam = SafetyStoreBestandsnaam();
    bool fout = true;
    WegschrijvenProjectBestand(naam, fout);
    // Only a safety file that was written completely is recorded and
    // announced: a record without its file would fail at every start.
    if (fout) return;
    OpslagBijFoutGebeurd = Piep;
    platform::Register& reg = platform::Instellingen();
    reg.Bijwerken([&] {
      const std::string k = EigenSleutel();
      reg.SchrijvenTekst(k, "Project", MainForm.Databestand);
      reg.SchrijvenTekst(k, "Code", Code);
      SchrijvenRegister(k, Piep, naam);
    });
    if (melden) Gebruiker().TonenOpslagBijFout(Code);
  } catch (...) {
    // The caller reports its own error next; nothing more can be done here.
  }
}

bool HerstellenSafetyStore() {
  try {
    platform::Register& reg = platform::Instellingen();
    if (!reg.SleutelBestaat(Sleutel())) return false;
    // Every program's record, then the one record of earlier versions kept
    // on the key itself; each waiting copy is read back by a start of its
    // own, the first that reads.
    std::vector<std::string> wachtend;
    for (const std::string& sub : reg.Subsleutels(Sleutel())) wachtend.push_back(Sleutel() + "/" + sub);
    wachtend.push_back(Sleutel());
    std::erase_if(wachtend, [&reg](const std::string& k) {
      return Trimmen(reg.LezenTekst(k, "SafetyStoreHappened", "0")) != "1";
    });
    for (std::size_t i = 0; i < wachtend.size(); ++i) {
      const std::string& k = wachtend[i];
      const std::string naam(Trimmen(reg.LezenTekst(k, "Filename", std::string(SafetyStoreNaam))));
      const std::string project(Trimmen(reg.LezenTekst(k, "Project", "")));
      const std::string code(Trimmen(reg.LezenTekst(k, "Code", "")));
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
        // A missing file can never be read back: the reader has said so
        // once; asking again at every start would not help. An existing
        // file that fails is tried again at the next start.
        if (!bestaat) reg.Bijwerken([&] { VergetenRecord(k, naam); });
        continue;
      }
      OpslagBijFoutGebeurd = false;
      OpslagBijFoutProject = project;
      // A shutdown is no error; either way the user learns which project
      // the data are of, since they come back unsaved.
      std::string melding = (IsEindSignaal(code) ? TekstMet(6336, {code}) : ResourceLocalizer::GetString(2589)) +
                            " (" + naam + ")";
      if (!project.empty()) {
        const std::filesystem::path p(project);
        melding += ". " + TekstMet(6337, {p.filename().string(), p.parent_path().string()});
      }
      if (const std::size_t meer = wachtend.size() - i - 1; meer > 0)
        melding += (melding.back() == '.' ? " " : ". ") + TekstMet(7705, {std::to_string(meer)}) + ".";
      // Forgotten before the message: the input now lives in this program,
      // and a program ended while the message shows keeps it in a copy of
      // its own; the old record would offer it a second time.
      reg.Bijwerken([&] { VergetenRecord(k, naam); });
      platform::Haak().Piepen(platform::PiepSoort::Uitroep);
      TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
      return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace ormitra
