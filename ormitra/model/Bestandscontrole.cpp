#include "ormitra/model/Bestandscontrole.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/Schrijfbescherming.h"

namespace fs = std::filesystem;

namespace ormitra {
namespace {

bool IsBlanco(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](unsigned char c) { return c <= ' '; });
}

std::string MetSeparator(std::string map) {
  if (map.empty() || map.back() != '/') map += '/';
  return map;
}

std::string KleineLetters(std::string t) {
  for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

// The documents folder of the desktop's user-dirs file, when it names one.
std::string XdgDocumentenMap(const std::string& thuis) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const fs::path bestand = fs::path(config && *config ? config : thuis + "/.config") / "user-dirs.dirs";
  std::ifstream in(bestand);
  std::string regel;
  while (std::getline(in, regel)) {
    const std::string sleutel = "XDG_DOCUMENTS_DIR=";
    const auto p = regel.find(sleutel);
    if (p == std::string::npos || regel.find_first_not_of(" \t") != p) continue;
    std::string waarde = regel.substr(p + sleutel.size());
    if (waarde.size() >= 2 && waarde.front() == '"' && waarde.back() == '"') waarde = waarde.substr(1, waarde.size() - 2);
    if (waarde.rfind("$HOME", 0) == 0) waarde = thuis + waarde.substr(5);
    // A documents folder equal to home means "no documents folder".
    if (!waarde.empty() && waarde[0] == '/' && fs::path(waarde) != fs::path(thuis)) return waarde;
  }
  return "";
}

fs::path BepalenInstallatiePrefix() {
  if (!InstallatieMap.empty()) return fs::path(InstallatieMap);
  std::error_code fout;
  const fs::path programma = fs::read_symlink("/proc/self/exe", fout);
  if (fout) return {};
  const fs::path map = programma.parent_path();
  return map.filename() == "bin" ? map.parent_path() : map;
}

// p lies in or below map (both made absolute and normal).
bool LigtOnder(const fs::path& p, const fs::path& map) {
  if (map.empty()) return false;
  const fs::path a = fs::absolute(p).lexically_normal();
  const fs::path b = fs::absolute(map).lexically_normal();
  auto ia = a.begin();
  for (auto ib = b.begin(); ib != b.end(); ++ib, ++ia) {
    if (ib->empty()) continue;  // trailing separator
    if (ia == a.end() || *ia != *ib) return false;
  }
  return true;
}

// The user cannot make files in map: its nearest existing folder refuses
// writing, or the nearest existing entry is not a folder.
bool NietSchrijfbaar(const fs::path& map) {
  std::error_code fout;
  fs::path p = fs::absolute(map, fout).lexically_normal();
  while (!p.empty() && !fs::exists(p, fout)) {
    if (p == p.parent_path()) break;
    p = p.parent_path();
  }
  if (!fs::is_directory(p, fout)) return true;
  return access(p.c_str(), W_OK) != 0;
}

}  // namespace

std::string BepalenStandaardDataMap() {
  const char* home = std::getenv("HOME");
  const std::string thuis = home && *home ? home : "/tmp";
  std::string documenten = XdgDocumentenMap(thuis);
  if (documenten.empty()) documenten = thuis + "/Documents";
  return documenten + "/Ormitra";
}

bool ControlerenSchrijfbareMap(const std::string& Bestandsnaam) {
  std::string map = fs::path(Bestandsnaam).parent_path().string();
  if (IsBlanco(map)) {
    std::error_code fout;
    map = fs::current_path(fout).string();
  }
  if (IsBlanco(map)) return true;
  map = MetSeparator(map);
  // Tried without leaving a file of any name behind in the user's folder.
  int reden = 0;
  const bool schrijfbaar = platform::MapSchrijfbaar(map, &reden);
  if (!schrijfbaar) {
    // A folder that is gone (deleted while the project was open, a removed
    // drive) needs another folder, not other rights.
    // Looked at without its separator, so that a file of that name counts
    // as present.
    std::error_code fout;
    if (!fs::exists(fs::path(map).parent_path(), fout))
      TonenMelding(TekstMet(6309, {map}), platform::MeldingSoort::Fout, platform::Knop::OK);
    else
      TonenMelding(TekstMet(6740, {map, MapNietSchrijfbaarReden(reden)}), platform::MeldingSoort::Fout,
                   platform::Knop::OK);
  }
  return schrijfbaar;
}

std::string MapNietSchrijfbaarReden(int Foutcode) {
  // The causes a user can act on get a sentence of their own in the user's
  // language; any other keeps the system's words.
  switch (Foutcode) {
    case EROFS: return ResourceLocalizer::GetString(6741);
    case EACCES:
    case EPERM: return ResourceLocalizer::GetString(6742);
    case ENOTDIR: return ResourceLocalizer::GetString(6743);
    case ENOSPC: return ResourceLocalizer::GetString(6744);
    case EDQUOT: return ResourceLocalizer::GetString(6745);
    default: break;
  }
  return Foutcode == 0 ? ResourceLocalizer::GetString(6746) : std::string(std::strerror(Foutcode));
}

bool ControlerenGeenMap(const std::string& Bestandsnaam) {
  std::error_code fout;
  if (!fs::is_directory(Bestandsnaam, fout)) return true;
  TonenMelding(TekstMet(6747, {Bestandsnaam}), platform::MeldingSoort::Fout, platform::Knop::OK);
  return false;
}

std::string NietWijzigbaarReden(const std::string& Bestandsnaam) {
  switch (platform::SchrijfbeschermingVan(Bestandsnaam)) {
    case platform::Schrijfbescherming::AlleenLezen: return ResourceLocalizer::GetString(7701);
    case platform::Schrijfbescherming::Onveranderlijk: return ResourceLocalizer::GetString(7702);
    case platform::Schrijfbescherming::AlleenLezenBestandssysteem: return ResourceLocalizer::GetString(7703);
    case platform::Schrijfbescherming::Geen: break;
  }
  return {};
}

bool BestandBezet(const std::string& Bestandsnaam) {
  std::error_code fout;
  if (!fs::exists(Bestandsnaam, fout)) return false;
  const int fd = open(Bestandsnaam.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  bool bezet = false;
  // A lock of another process (read or write) on any part of the file.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  if (fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK) bezet = true;
  // A whole-file lock taken with flock, by any other open of the file.
  if (!bezet) {
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
      bezet = true;
    else
      flock(fd, LOCK_UN);
  }
  close(fd);
  return bezet;
}

void ControlerenProgramFilesMap(std::string& Map) {
  const bool beschermd = KleineLetters(Map).find("program files") != std::string::npos ||
                         (!IsBlanco(Map) && (NietSchrijfbaar(Map) || LigtOnder(Map, BepalenInstallatiePrefix())));
  if (!beschermd) return;
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  TonenMelding(ResourceLocalizer::GetString(2345) + Map + ResourceLocalizer::GetString(2346) + StandaardDataMap,
               platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  std::error_code fout;
  fs::create_directories(StandaardDataMap, fout);
  if (fout || !fs::is_directory(StandaardDataMap)) {
    Map.clear();
    throw std::runtime_error("Cannot create " + StandaardDataMap);
  }
  StandaardDirectory = StandaardDataMap;
  Map = StandaardDirectory;
  OpslaanStandaardDirectory();
}

std::string IOFoutTekst(int Code) {
  static constexpr const char* teksten[] = {"Disk read error", "Disk write error",
                                            "File not assigned", "File not open",
                                            "File not open for input", "File not open for output",
                                            "Invalid numeric format"};
  std::string t = Code >= 100 && Code <= 106 ? teksten[Code - 100] : "";
  return t + "; " + ResourceLocalizer::GetString(2566);
}

void OpslaanStandaardDirectory() {
  platform::Instellingen().SchrijvenTekst(KelvadraSubsleutel("DefaultDir"), "DefaultDirectory", StandaardDirectory);
}

}  // namespace ormitra
