#include "ormitra/model/Projectbestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/ProjectbestandIntern.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Codering.h"
#include "platform/Codetabel.h"
#include "platform/Koppeling.h"

namespace fs = std::filesystem;

namespace ormitra {

namespace projectbestand {

int Lezer::Aantal(int laag, int hoog, std::string_view sleutel) {
  const int regelnr = t.Regelnummer();
  const int n = t.LezenGeheel();
  if (n < laag || n > hoog)
    throw ProjectbestandFout(201, "The count " + std::to_string(n) + " of \"" + std::string(Trimmen(sleutel)) +
                                      "\" (line " + std::to_string(regelnr) + ") lies outside " +
                                      std::to_string(laag) + ".." + std::to_string(hoog));
  return n;
}

std::string EenRegel(std::string_view s) {
  std::string uit(s);
  for (char& c : uit)
    if (c == '\r' || c == '\n') c = ' ';
  return uit;
}

}  // namespace projectbestand

namespace {

using namespace projectbestand;

// The safety store is reached through its hook, so that a tool or a fuzz run
// can do without it; the safety store module fills the hook.
[[maybe_unused]] const bool safetyStoreGekoppeld = [] {
  if (!SafetyStoreHaak) SafetyStoreHaak = OpslaanSafetyStore;
  return true;
}();

void RoepenSafetyStore(const char* code) {
  if (SafetyStoreHaak) SafetyStoreHaak(true, code);
}

// The error path of reader and writer: beep, safety store, error dialog.
void TonenFout(const std::exception& e, const char* code, const char* plaats) {
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  RoepenSafetyStore(code);
  const std::string klasse = dynamic_cast<const ProjectbestandFout*>(&e) ? ProjectbestandFout::Klasse()
                                                                          : UitzonderingKlasseNaam(e);
  TonenMelding(FoutmeldingTekst(klasse, e, plaats), platform::MeldingSoort::Fout, platform::Knop::OK);
}

class SchrijfFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Systeemfout(int nr) { return std::strerror(nr); }

// Writes inhoud to a new temporary file beside pad and renames it over pad.
// Returns false (nothing written) when the temporary file cannot be made;
// throws SchrijfFout when writing or renaming fails, after removing it.
bool SchrijvenVeilig(const std::string& pad, std::string_view inhoud) {
  static std::atomic<unsigned> volgnummer{0};
  // A short name of its own in the target's folder, so that a long target
  // name cannot make it too long.
  const fs::path doel(pad);
  const std::string tijdelijk =
      (doel.parent_path() / (".~ormitra-" + std::to_string(getpid()) + "-" + std::to_string(++volgnummer) + ".tmp"))
          .string();
  // The mode of an existing file is kept.
  mode_t modus = 0666;
  struct stat st {};
  const bool bestond = ::stat(pad.c_str(), &st) == 0;
  if (bestond) modus = st.st_mode & 07777;
  const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
  if (fd < 0) return false;
  if (bestond) (void)::fchmod(fd, modus);
  auto opruimen = [&](int nr, const std::string& wat) {
    ::unlink(tijdelijk.c_str());
    throw SchrijfFout(wat + " " + pad + ": " + Systeemfout(nr));
  };
  std::size_t geschreven = 0;
  while (geschreven < inhoud.size()) {
    std::size_t stuk = inhoud.size() - geschreven;
    if (ProjectbestandSchrijfLimiet >= 0) {
      const auto ruimte = static_cast<std::size_t>(ProjectbestandSchrijfLimiet);
      if (geschreven >= ruimte) {
        ::close(fd);
        opruimen(ENOSPC, "Cannot write");
      }
      stuk = std::min(stuk, ruimte - geschreven);
    }
    const ssize_t n = ::write(fd, inhoud.data() + geschreven, stuk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int nr = n < 0 ? errno : ENOSPC;
      ::close(fd);
      opruimen(nr, "Cannot write");
    }
    geschreven += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) opruimen(errno, "Cannot write");
  if (::rename(tijdelijk.c_str(), pad.c_str()) != 0) opruimen(errno, "Cannot replace");
  return true;
}

// Text without bytes above 127 is the same in Windows-1252 and UTF-8, and
// most project files are such text: the conversion is skipped for it.
bool IsAscii(std::string_view t) {
  for (char c : t)
    if (static_cast<unsigned char>(c) > 127) return false;
  return true;
}
std::string NaarUtf8(std::string bytes) {
  return IsAscii(bytes) ? bytes : platform::Windows1252NaarUtf8(bytes);
}
std::string NaarWindows1252(std::string tekst) {
  return IsAscii(tekst) ? tekst : platform::Utf8NaarWindows1252(tekst);
}

void LezenSecties(Lezer& l) {
  l.t.OverslaanRestRegel();  // the banner
  while (!l.t.Einde()) {
    const std::string_view regel = l.t.LezenRegelGetrimd();
    if (regel == "&SetUps")
      LezenSetUps(l);
    else if (regel == "&HeaderText")
      LezenHeaderText(l);
    else if (regel == "&VelstoProperties" && DamwandGekozen)
      LezenVelstoProperties(l);
    else if (regel == "&DiaphragmWallProperties" && !DamwandGekozen)
      LezenDiaphragmWallProperties(l);
    else if (regel == "&SurfaceLevelProperties")
      LezenSurfaceLevelProperties(l);
    else if (regel == "&VerticalLoads")
      LezenVerticalLoads(l);
    else if (regel == "&HorizontalConditions")
      LezenHorizontalConditions(l);
    else if (regel == "&SoilProperties")
      LezenSoilProperties(l);
    else if (regel == "&DeepCircularSlipPlanes")
      LezenDeepCircularSlipPlanes(l);
  }
}

void NaDeSecties() {
  if (LengteKeuze == 2) LengteWand = StartLengteWand;
  if (GrondConstantAlleBouwfasen) KopierenGrondNaarAlleBouwfasen();
  MainForm.MenucodesChecked.Vullen(true);
  MainForm.InstellenMenuCodes();
}

}  // namespace

bool ControlerenPadLengte(const std::string& Bestandsnaam) {
  if (platform::Utf8NaarCodepunten(Bestandsnaam).size() <= 255) return true;
  TonenMelding(ResourceLocalizer::GetString(624), platform::MeldingSoort::Fout, platform::Knop::OK);
  return false;
}

std::string ProjectbestandTekst() {
  Schrijver s;
  s.uit.reserve(1 << 15);
  s.Regel(ProjectBanner);
  SchrijvenSetUps(s);
  SchrijvenHeaderText(s);
  if (DamwandGekozen)
    SchrijvenVelstoProperties(s);
  else
    SchrijvenDiaphragmWallProperties(s);
  SchrijvenSurfaceLevelProperties(s);
  SchrijvenVerticalLoads(s);
  SchrijvenHorizontalConditions(s);
  SchrijvenSoilProperties(s);
  SchrijvenDeepCircularSlipPlanes(s);
  return std::move(s.uit);
}

void LezenProjectbestandTekst(std::string_view bytes) {
  const std::string tekst = NaarUtf8(std::string(bytes));
  Lezer l(tekst);
  LezenSecties(l);
  NaDeSecties();
}

void InlezenProjectBestand(const std::string& Bestandsnaam, bool& Fout) {
  if (Bestandsnaam.empty()) return;
  if (!(ProbabilistischeBerekening && GekniktMaaiveld)) InitialiserenInvoer();
  Fout = false;
  if (!ControlerenPadLengte(Bestandsnaam)) {
    Fout = true;
    return;
  }
  std::string bytes;
  {
    platform::BezigBlok bezig;
    std::error_code ec;
    if (!fs::exists(Bestandsnaam, ec)) {
      TonenMelding(ResourceLocalizer::GetString(625) + " (" + Bestandsnaam + ")", platform::MeldingSoort::Fout,
                   platform::Knop::OK);
      Fout = true;
      return;
    }
    // An existing file that cannot be read is a failure the user is told
    // of; it never counts as a read.
    // Only a regular file: a folder, a device or a pipe is no project file
    // (and a device such as /dev/zero would never end).
    std::string reden;
    if (fs::is_directory(Bestandsnaam, ec)) {
      reden = Systeemfout(EISDIR);
    } else if (!fs::is_regular_file(Bestandsnaam, ec)) {
      reden = "Not a regular file";
    } else {
      std::ifstream in(Bestandsnaam, std::ios::binary);
      if (!in) {
        reden = Systeemfout(errno ? errno : EACCES);
      } else {
        std::ostringstream buf;
        buf << in.rdbuf();
        if (in.bad()) reden = Systeemfout(EIO);
        bytes = std::move(buf).str();
      }
    }
    if (!reden.empty()) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      TonenMelding(std::string("EFOpenError ") + ResourceLocalizer::GetString(2339) + " Cannot open file \"" +
                       Bestandsnaam + "\". " + reden + "(40)",
                   platform::MeldingSoort::Fout, platform::Knop::OK);
      Fout = true;
      return;
    }
  }
  try {
    const std::string tekst = NaarUtf8(std::move(bytes));
    Lezer l(tekst);
    {
      platform::BezigBlok bezig;
      LezenSecties(l);
    }
    NaDeSecties();
  } catch (const std::exception& e) {
    Fout = true;
    TonenFout(e, "59", "(40)");
  }
}

void WegschrijvenProjectBestand(const std::string& Bestandsnaam, bool& Fout) {
  Fout = false;
  if (!ControlerenPadLengte(Bestandsnaam)) {
    Fout = true;
    return;
  }
  bool geschreven = false;
  try {
    {
      platform::BezigBlok bezig;
      if (!ControlerenSchrijfbareMap(Bestandsnaam)) {
        Fout = true;
        return;
      }
      if (BestandBezet(Bestandsnaam)) {
        TonenMelding(ResourceLocalizer::GetString(626), platform::MeldingSoort::Fout, platform::Knop::OK);
        Fout = true;
        return;
      }
      const std::string bytes = NaarWindows1252(ProjectbestandTekst());
      geschreven = SchrijvenVeilig(Bestandsnaam, bytes);
    }
    if (!geschreven) {
      TonenMelding(ResourceLocalizer::GetString(627), platform::MeldingSoort::Fout, platform::Knop::OK);
      Fout = true;
    }
  } catch (const std::exception& e) {
    Fout = true;
    TonenFout(e, "60", "(41)");
  }
}

}  // namespace ormitra
