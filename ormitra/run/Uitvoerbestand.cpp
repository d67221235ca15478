#include "ormitra/run/Uitvoerbestand.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Codering.h"
#include "platform/Codetabel.h"

namespace ormitra {

TRapportBestand& ProgrammaRapportBestand() {
  static TRapportBestand bestand;
  return bestand;
}

std::string CoderenUitvoerRegel(std::string_view utf8) {
  // Plain text: a character the code page lacks in its plain form (m4, not m?).
  if (!RTFUitvoer) return platform::Utf8NaarWindows1252Leesbaar(utf8);
  // Rich text: ASCII as it is; a Windows-1252 character as \'hh; anything
  // else as \uN with one "?" for readers without Unicode (\uc1 first, since a
  // third-language text may have set the skip count to 0).
  std::string uit;
  uit.reserve(utf8.size());
  for (char32_t c : platform::Utf8NaarCodepunten(utf8)) {
    if (c < 0x80) {
      uit += static_cast<char>(c);
      continue;
    }
    static constexpr char hex[] = "0123456789abcdef";
    if (unsigned char b = platform::Windows1252Byte(c)) {
      uit += "\\'";
      uit += hex[b >> 4];
      uit += hex[b & 15];
    } else {
      const int n = c > 0xFFFF ? '?' : static_cast<std::int16_t>(static_cast<std::uint16_t>(c));
      uit += "\\uc1\\u" + std::to_string(n) + "?";
    }
  }
  return uit;
}

namespace {

// The platform's codes: 2 file not found, 3 path not found, 5 access denied;
// anything else counts as a write error.
int IOCode(int foutnummer) {
  switch (foutnummer) {
    case ENOENT:
    case ENOTDIR:
      return 3;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return 5;
    default:
      return 101;
  }
}

[[noreturn]] void FalenOpenen(const std::string& naam, int foutnummer) {
  throw TUitvoerFout(IOCode(foutnummer), naam + ": " + std::strerror(foutnummer), std::strerror(foutnummer));
}

// Lines are gathered and written in blocks of this size.
constexpr std::size_t BufferGrootte = 1 << 16;

}  // namespace

std::optional<std::string> NietEindigeGrootheid(std::string_view regel) {
  // The line without rich-text markup: control words, escapes and groups.
  std::string tekst;
  for (std::size_t i = 0; i < regel.size(); ++i) {
    const char c = regel[i];
    if (c == '{' || c == '}') continue;
    if (c != '\\') {
      tekst += c;
      continue;
    }
    if (i + 1 < regel.size() && !std::isalpha(static_cast<unsigned char>(regel[i + 1]))) {
      i += regel[i + 1] == '\'' ? 3 : 1;  // \'hh or an escaped character
      continue;
    }
    ++i;
    while (i < regel.size() && std::isalpha(static_cast<unsigned char>(regel[i]))) ++i;
    if (i < regel.size() && regel[i] == '-') ++i;
    while (i < regel.size() && std::isdigit(static_cast<unsigned char>(regel[i]))) ++i;
    if (i < regel.size() && regel[i] != ' ') --i;
  }
  const auto woord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; };
  for (std::string_view token : {"INF", "NAN"}) {
    for (std::size_t p = tekst.find(token); p != std::string::npos; p = tekst.find(token, p + 1)) {
      const std::size_t eind = p + token.size();
      if ((p > 0 && woord(tekst[p - 1])) || (eind < tekst.size() && woord(tekst[eind]))) continue;
      std::size_t begin = p;
      if (begin > 0 && (tekst[begin - 1] == '-' || tekst[begin - 1] == '+')) --begin;
      const auto bijsnijden = [](std::string t) {
        const auto a = t.find_first_not_of(" \t");
        if (a == std::string::npos) return std::string();
        t = t.substr(a, t.find_last_not_of(" \t") + 1 - a);
        return t;
      };
      std::string naam = bijsnijden(tekst.substr(0, begin));
      while (!naam.empty() && (naam.back() == ':' || naam.back() == '=' || naam.back() == ' ')) naam.pop_back();
      const bool heeftLetters =
          std::any_of(naam.begin(), naam.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
      return heeftLetters ? naam : bijsnijden(tekst);
    }
  }
  return std::nullopt;
}

TBestandUitvoer::~TBestandUitvoer() = default;

void TBestandUitvoer::Openen(const std::string& naam, bool toevoegen) {
  bestand_.reset();
  buffer_.clear();
  open_ = openHouden_ = mislukt_ = vastgelegd_ = false;
  naam_ = naam;
  nietEindigGezien_ = NietEindigeGetallen;
  // The file takes the target's place only at the end: a target that could
  // never be replaced is refused now, before anything is written.
  struct stat st {};
  const bool bestaat = ::stat(naam.c_str(), &st) == 0;
  if (bestaat && S_ISDIR(st.st_mode)) FalenOpenen(naam, EISDIR);
  if (bestaat && ::access(naam.c_str(), W_OK) != 0) FalenOpenen(naam, errno);
  try {
    bestand_ = std::make_unique<platform::TijdelijkBestand>(naam);
    if (toevoegen && bestaat) buffer_ = platform::LezenBestandGeheel(naam);
  } catch (const platform::GeenGewoonBestandFout&) {
    // A device, a pipe or a loop of links is never replaced by a report.
    const std::string reden = ResourceLocalizer::GetString(6338);
    throw TUitvoerFout(101, naam + ": " + reden, reden);
  } catch (const platform::BestandFout& e) {
    bestand_.reset();
    FalenOpenen(naam, e.Foutnummer != 0 ? e.Foutnummer : EIO);
  }
  open_ = true;
}

bool TBestandUitvoer::Hervatten(const std::string& naam) {
  if (open_ || mislukt_ || bestand_ == nullptr || bestand_->Doel() != naam) return false;
  open_ = true;
  openHouden_ = false;
  return true;
}

void TBestandUitvoer::Falen(const platform::BestandFout& e) {
  bestand_.reset();
  buffer_.clear();
  open_ = false;
  mislukt_ = true;
  fout_ = "Disk write error: " + (e.Foutnummer != 0 ? naam_ + ": " + std::strerror(e.Foutnummer) : e.what());
  reden_ = !e.Reden().empty() ? e.Reden() : std::string(e.what());
  throw TUitvoerFout(101, fout_, reden_);
}

void TBestandUitvoer::Legen() {
  if (buffer_.empty()) return;
  try {
    bestand_->Schrijven(buffer_);
  } catch (const platform::BestandFout& e) {
    Falen(e);
  }
  buffer_.clear();
}

void TBestandUitvoer::SchrijvenRegel(std::string_view regel) {
  if (mislukt_) throw TUitvoerFout(101, fout_, reden_);
  if (!open_) throw TUitvoerFout(103, "File not open");
  // Only a line made after such a number was formatted can hold one: a
  // user's own text that happens to read "NAN" never stops a run.
  if (NietEindigeGetallen != nietEindigGezien_) {
    nietEindigGezien_ = NietEindigeGetallen;
    if (auto grootheid = NietEindigeGrootheid(regel)) throw TNietEindigeUitkomst(fase_ != nullptr ? *fase_ : 0, std::move(*grootheid));
  }
  buffer_ += CoderenUitvoerRegel(regel);
  buffer_ += "\r\n";
  if (buffer_.size() >= BufferGrootte) Legen();
}

void TBestandUitvoer::Afgerond(TRekenrun& Run) { RekenDiensten().EindTijdNoteren(Run); }

void TBestandUitvoer::Sluiten() {
  if (!open_) return;
  Legen();
  open_ = false;
  if (openHouden_) return;
  try {
    bestand_->Vastleggen();
  } catch (const platform::BestandFout& e) {
    Falen(e);
  }
  bestand_.reset();
  vastgelegd_ = true;
}

void TBestandUitvoer::Verwerpen() {
  bestand_.reset();
  buffer_.clear();
  open_ = openHouden_ = false;
}

TBestandUitvoer& OpenenUitvoerBestand(const std::string& Bestandsnaam, bool Toevoegen, bool RunVolgt) {
  return OpenenUitvoerBestand(ProgrammaRapportBestand(), Bestandsnaam, Toevoegen, RunVolgt);
}

TBestandUitvoer& OpenenUitvoerBestand(TRapportBestand& eigen, const std::string& Bestandsnaam, bool Toevoegen, bool RunVolgt) {
  // The run goes on with the file its echo kept.
  if (!(Toevoegen && eigen != nullptr && eigen->Hervatten(Bestandsnaam))) {
    eigen = std::make_unique<TBestandUitvoer>();
    eigen->Openen(Bestandsnaam, Toevoegen);
  }
  if (RunVolgt) eigen->OpenHoudenNaSluiten();
  eigen->FaseVolgen(nullptr);
  return *eigen;
}

bool BeeindigenUitvoerBestand() { return BeeindigenUitvoerBestand(ProgrammaRapportBestand()); }

bool BeeindigenUitvoerBestand(TRapportBestand& eigen) {
  if (eigen == nullptr) return false;
  // A file still open at the end holds what the run wrote, as a report a
  // stop leaves does; one kept by an echo whose run never went on is none.
  if (eigen->IsOpen()) eigen->Sluiten();
  eigen->Verwerpen();
  eigen->FaseVolgen(nullptr);
  return eigen->Vastgelegd();
}

}  // namespace ormitra
