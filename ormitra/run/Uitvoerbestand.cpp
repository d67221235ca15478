#include "ormitra/run/Uitvoerbestand.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "ormitra/model/RTF.h"
#include "platform/Codering.h"
#include "platform/Codetabel.h"

namespace ormitra {
namespace {

// The file that UitvoerBestand points to while the run owns one.
std::unique_ptr<TBestandUitvoer>& EigenUitvoer() {
  static std::unique_ptr<TBestandUitvoer> uitvoer;
  return uitvoer;
}

}  // namespace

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

TBestandUitvoer::~TBestandUitvoer() {
  if (bestand_ != nullptr) std::fclose(bestand_);
}

void TBestandUitvoer::Openen(const std::string& naam, bool toevoegen) {
  if (bestand_ != nullptr) std::fclose(bestand_);
  bestand_ = std::fopen(naam.c_str(), toevoegen ? "ab" : "wb");
  if (bestand_ == nullptr) {
    const int e = errno;
    // The platform's codes: 2 file not found, 3 path not found, 5 access
    // denied; anything else counts as a write error.
    const int code = e == ENOENT || e == ENOTDIR                               ? 3
                     : e == EACCES || e == EPERM || e == EROFS || e == EISDIR ? 5
                                                                              : 101;
    throw TUitvoerFout(code, naam + ": " + std::strerror(e));
  }
}

void TBestandUitvoer::SchrijvenRegel(std::string_view regel) {
  if (bestand_ == nullptr) throw TUitvoerFout(103, "File not open");
  std::string bytes = CoderenUitvoerRegel(regel);
  bytes += "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), bestand_) != bytes.size() || std::ferror(bestand_))
    throw TUitvoerFout(101, "Disk write error");
}

void TBestandUitvoer::Sluiten() {
  if (bestand_ == nullptr) return;
  const bool goed = std::fclose(bestand_) == 0;
  bestand_ = nullptr;
  if (!goed) throw TUitvoerFout(101, "Disk write error");
}

void OpenenUitvoerBestand(const std::string& Bestandsnaam, bool Toevoegen) {
  auto& eigen = EigenUitvoer();
  if (UitvoerBestand == eigen.get()) UitvoerBestand = nullptr;
  eigen = std::make_unique<TBestandUitvoer>();
  eigen->Openen(Bestandsnaam, Toevoegen);
  UitvoerBestand = eigen.get();
}

}  // namespace ormitra
