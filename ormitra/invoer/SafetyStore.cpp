#include "ormitra/invoer/SafetyStore.h"

#include <filesystem>
#include <string>
#include <vector>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ProjectbestandTekens.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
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

// Reads the named file into the problem data with the reader's messages
// taken instead of shown: the reason it fails, empty when it reads.
std::string Lezen(const std::string& naam) {
  platform::OpnameKoppeling opname;
  opname.vragen = false;
  platform::HaakBlok blok(opname);
  // A failed read must not overwrite the very file it reads with the partly
  // read data.
  BezigVlag vlag;
  bool fout = false;
  InlezenProjectBestand(naam, fout);
  if (!fout) return {};
  return opname.meldingen.empty() ? ResourceLocalizer::GetString(625) + " (" + naam + ")"
                                  : opname.meldingen.back().tekst;
}

// The first line of a text with lines ended by CR, LF or both, trimmed.
std::string EersteRegel(std::string_view tekst) {
  const std::string_view r = Trimmen(tekst);
  return std::string(Trimmen(r.substr(0, r.find_first_of("\r\n"))));
}

bool IsEindSignaal(std::string_view code) { return code == "SIGTERM" || code == "SIGHUP" || code == "SIGINT"; }

// A run that stopped on an arithmetic error stores under the error's class.
bool IsRekenfout(std::string_view code) {
  return code == "EZeroDivide" || code == "EInvalidOp" || code == "EOverflow";
}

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

std::string SafetyStoreEigenNaam() { return "SafetyStore-" + platform::EigenKopieTeken() + ".ormjob"; }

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
    WegschrijvenProjectBestand(naam, fout, true);
    // Only a safety file that was written completely is recorded and
    // announced: a record without its file would fail at every start.
    if (fout) return;
    OpslagBijFoutGebeurd = Piep;
    platform::VastleggenKopie(platform::Instellingen(), Sleutel(), naam, MainForm.Databestand, Code, Piep);
    if (melden) Gebruiker().TonenOpslagBijFout(Code);
  } catch (...) {
    // The caller reports its own error next; nothing more can be done here.
  }
}

std::string SafetyStoreSleutel() { return Sleutel(); }

std::vector<platform::WachtendeKopie> WachtendeSafetyStores() {
  std::vector<platform::WachtendeKopie> kopieen;
  try {
    kopieen = platform::WachtendeKopieen(platform::Instellingen(), Sleutel(), SafetyStoreNaam);
  } catch (const platform::RegisterFout&) {
    // Settings edited by hand into another type: nothing can be offered.
    return {};
  }
  if (kopieen.empty()) return kopieen;
  const BewaardeInvoer vorige;
  for (platform::WachtendeKopie& k : kopieen) {
    k.leesfout = Lezen(k.bestand);
    if (k.leesfout.empty()) k.titel = EersteRegel(TekstBovenUitvoer);
  }
  vorige.Terugzetten();
  return kopieen;
}

bool TerugnemenSafetyStore(platform::WachtendeKopie& Kopie) {
  platform::Register& reg = platform::Instellingen();
  // Claimed before the read: a second program started with this one takes
  // every copy once at most.
  if (!platform::OpeisenKopie(reg, Sleutel(), Kopie)) return false;
  const BewaardeInvoer vorige;
  Kopie.leesfout = Lezen(Kopie.bestand);
  if (!Kopie.leesfout.empty()) {
    // The program keeps what it held, and the copy waits as it did.
    platform::TerugzettenKopie(reg, Kopie);
    vorige.Terugzetten();
    return false;
  }
  // The data are the program's now; nothing points at the file any more.
  platform::OpruimenKopieBestand(Kopie);
  OpslagBijFoutGebeurd = false;
  OpslagBijFoutProject = Kopie.project;
  return true;
}

bool BewarenSafetyStoreAls(const platform::WachtendeKopie& Kopie, const std::string& Doel) {
  const BewaardeInvoer vorige;
  std::string fout = Lezen(Kopie.bestand);
  if (fout.empty()) {
    bool schrijffout = true;
    WegschrijvenProjectBestand(Doel, schrijffout);
    vorige.Terugzetten();
    return !schrijffout;
  }
  vorige.Terugzetten();
  TonenMelding(fout, platform::MeldingSoort::Fout, platform::Knop::OK);
  return false;
}

std::string RedenSafetyStore(const platform::WachtendeKopie& Kopie) {
  if (IsEindSignaal(Kopie.code)) return TekstMet(7734, {Kopie.code});
  if (IsRekenfout(Kopie.code)) return TekstMet(7737, {Kopie.code});
  return TekstMet(7735, {Kopie.code.empty() ? std::string_view("?") : Kopie.code});
}

}  // namespace ormitra
