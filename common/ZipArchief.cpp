#include "common/ZipArchief.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace common {

namespace fs = std::filesystem;

namespace {

struct TZipItem {
  std::string naam;
  uint16_t methode = 0;
  uint32_t crc = 0;
  uint32_t gecomprimeerd = 0;
  uint32_t grootte = 0;
  uint32_t kopPlaats = 0;
  bool link = false;
  bool map = false;
};

// The pieces an entry is read and unpacked in.
constexpr std::size_t Stuk = 64 * 1024;
// The central directory of an archive of Items entries with names of a few
// hundred characters stays far below this.
constexpr std::uint64_t MaxInhoudsopgave = 16ull << 20;

uint16_t L16(const std::string& b, size_t p) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[p]) | static_cast<unsigned char>(b[p + 1]) << 8);
}
uint32_t L32(const std::string& b, size_t p) { return L16(b, p) | static_cast<uint32_t>(L16(b, p + 2)) << 16; }

TZipUitpakResultaat Fout(TZipFout soort, std::string onderwerp = {}) {
  TZipUitpakResultaat r;
  r.Soort = soort;
  r.Onderwerp = std::move(onderwerp);
  return r;
}

// The archive on disk, read where it is needed: the whole file is never
// held in memory.
class TArchief {
 public:
  explicit TArchief(const std::string& naam) : in_(naam, std::ios::binary) {
    if (in_) {
      in_.seekg(0, std::ios::end);
      grootte_ = static_cast<std::uint64_t>(std::max<std::streamoff>(0, in_.tellg()));
    }
  }
  bool Open() const { return static_cast<bool>(in_); }
  std::uint64_t Grootte() const { return grootte_; }

  // n bytes from plaats; false when the file holds fewer.
  bool Lezen(std::uint64_t plaats, std::size_t n, std::string& uit) {
    if (plaats > grootte_ || n > grootte_ - plaats) return false;
    uit.resize(n);
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(plaats));
    in_.read(uit.data(), static_cast<std::streamsize>(n));
    return in_.gcount() == static_cast<std::streamsize>(n);
  }

 private:
  std::ifstream in_;
  std::uint64_t grootte_ = 0;
};

// The central directory: the archive's own list of entries, found through
// its end record at the back of the file.
TZipFout LezenInhoud(TArchief& a, const TZipGrenzen& grenzen, std::vector<TZipItem>& items, std::string& onderwerp) {
  if (a.Grootte() < 22) return TZipFout::GeenArchief;
  const std::uint64_t staart = std::min<std::uint64_t>(a.Grootte(), 22 + 65535);
  std::string b;
  if (!a.Lezen(a.Grootte() - staart, staart, b)) return TZipFout::GeenArchief;
  size_t eind = std::string::npos;
  for (size_t p = b.size() - 22 + 1; p-- > 0;)
    if (L32(b, p) == 0x06054b50) {
      eind = p;
      break;
    }
  if (eind == std::string::npos) return TZipFout::GeenArchief;
  const uint16_t aantal = L16(b, eind + 10);
  if (aantal > grenzen.Items) return TZipFout::TeVeelItems;
  const std::uint64_t omvang = L32(b, eind + 12), begin = L32(b, eind + 16);
  if (omvang > MaxInhoudsopgave || !a.Lezen(begin, omvang, b)) return TZipFout::Beschadigd;
  size_t p = 0;
  for (uint16_t i = 0; i < aantal; ++i) {
    if (p + 46 > b.size() || L32(b, p) != 0x02014b50) return TZipFout::Beschadigd;
    TZipItem it;
    const uint16_t gemaaktOp = L16(b, p + 4) >> 8;
    it.methode = L16(b, p + 10);
    it.crc = L32(b, p + 16);
    it.gecomprimeerd = L32(b, p + 20);
    it.grootte = L32(b, p + 24);
    const uint16_t naamLengte = L16(b, p + 28), extraLengte = L16(b, p + 30), commentaarLengte = L16(b, p + 32);
    const uint32_t extern_ = L32(b, p + 38);
    it.kopPlaats = L32(b, p + 42);
    if (p + 46 + naamLengte > b.size()) return TZipFout::Beschadigd;
    it.naam = b.substr(p + 46, naamLengte);
    // Unix archives keep the file mode in the upper half of the external
    // attributes; 0120000 is a symbolic link.
    if (gemaaktOp == 3 && ((extern_ >> 16) & 0170000) == 0120000) it.link = true;
    it.map = !it.naam.empty() && (it.naam.back() == '/' || it.naam.back() == '\\');
    onderwerp = it.naam;
    items.push_back(std::move(it));
    p += 46 + naamLengte + extraLengte + commentaarLengte;
  }
  return TZipFout::Geen;
}

// Everything that refuses the archive before a byte is written: links,
// names outside the folder, and sizes beyond the bounds as the archive
// claims them (an entry that unpacks to more than it claims is stopped when
// it gets there).
TZipFout Keuren(const std::vector<TZipItem>& items, const TZipGrenzen& grenzen, std::string& onderwerp) {
  std::uint64_t samen = 0;
  for (const TZipItem& it : items) {
    onderwerp = it.naam;
    if (it.link) return TZipFout::Link;
    if (!ZipNaamVeilig(it.naam)) return TZipFout::BuitenMap;
    if (it.grootte > grenzen.Item) return TZipFout::ItemTeGroot;
    if (it.grootte > grenzen.VerhoudingVanaf &&
        it.grootte > static_cast<std::uint64_t>(it.gecomprimeerd) * grenzen.Verhouding)
      return TZipFout::Verhouding;
    samen += it.grootte;
  }
  onderwerp.clear();
  return samen > grenzen.Geheel ? TZipFout::GeheelTeGroot : TZipFout::Geen;
}

// Unpacks one entry into the file doel in pieces, never writing more than
// the entry claims; checks its size and checksum at the end.
TZipFout Uitpakken(TArchief& a, const TZipItem& it, const fs::path& doel,
                   const std::function<void(int)>& voortgang) {
  std::string kop;
  if (!a.Lezen(it.kopPlaats, 30, kop) || L32(kop, 0) != 0x04034b50) return TZipFout::Beschadigd;
  std::uint64_t plaats = std::uint64_t{it.kopPlaats} + 30 + L16(kop, 26) + L16(kop, 28);
  if (plaats > a.Grootte() || it.gecomprimeerd > a.Grootte() - plaats) return TZipFout::Beschadigd;
  if (it.methode != 0 && it.methode != 8) return TZipFout::Methode;
  if (it.methode == 0 && it.gecomprimeerd != it.grootte) return TZipFout::Beschadigd;
  std::ofstream uit(doel, std::ios::binary | std::ios::trunc);
  if (!uit) return TZipFout::Schrijven;
  z_stream z{};
  if (it.methode == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK) return TZipFout::Beschadigd;
  // Ends the inflation whichever way the entry ends.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> einde(it.methode == 8 ? &z : nullptr, inflateEnd);
  std::string in;
  std::array<char, Stuk> blok{};
  std::uint64_t over = it.gecomprimeerd, geschreven = 0;
  uLong crc = crc32(0, nullptr, 0);
  const auto schrijven = [&](const char* data, std::size_t n) {
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(n));
    geschreven += n;
    uit.write(data, static_cast<std::streamsize>(n));
    if (voortgang && it.grootte > 0) voortgang(static_cast<int>(geschreven * 100 / it.grootte));
    return static_cast<bool>(uit);
  };
  bool klaar = it.methode == 0;
  while (over > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(over, Stuk));
    if (!a.Lezen(plaats, n, in)) return TZipFout::Beschadigd;
    plaats += n;
    over -= n;
    if (it.methode == 0) {
      if (!schrijven(in.data(), n)) return TZipFout::Schrijven;
      continue;
    }
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(n);
    while (z.avail_in > 0 && !klaar) {
      z.next_out = reinterpret_cast<Bytef*>(blok.data());
      z.avail_out = static_cast<uInt>(blok.size());
      const int r = inflate(&z, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END) return TZipFout::Beschadigd;
      const std::size_t gemaakt = blok.size() - z.avail_out;
      // Not a byte more than the archive claims for it: the claim is what
      // the bounds were checked against.
      if (gemaakt > it.grootte - geschreven) return TZipFout::Beschadigd;
      if (!schrijven(blok.data(), gemaakt)) return TZipFout::Schrijven;
      klaar = r == Z_STREAM_END;
    }
    // What a finished stream leaves of its packed bytes is no part of it.
    if (klaar) break;
  }
  // The last pieces a finished input may still hold.
  while (it.methode == 8 && !klaar) {
    z.next_out = reinterpret_cast<Bytef*>(blok.data());
    z.avail_out = static_cast<uInt>(blok.size());
    const int r = inflate(&z, Z_FINISH);
    const std::size_t gemaakt = blok.size() - z.avail_out;
    if ((r != Z_STREAM_END && (r != Z_BUF_ERROR || gemaakt == 0)) || gemaakt > it.grootte - geschreven)
      return TZipFout::Beschadigd;
    if (!schrijven(blok.data(), gemaakt)) return TZipFout::Schrijven;
    klaar = r == Z_STREAM_END;
  }
  if (geschreven != it.grootte) return TZipFout::Beschadigd;
  if (crc != it.crc) return TZipFout::Controlesom;
  uit.close();
  return uit ? TZipFout::Geen : TZipFout::Schrijven;
}

std::string Vervangen(std::string t, const std::string& plek, const std::string& door) {
  const std::size_t p = t.find(plek);
  if (p != std::string::npos) t.replace(p, plek.size(), door);
  return t;
}

// A size in whole MB for a message.
std::string Megabytes(std::uint64_t n) { return std::to_string(n >> 20) + " MB"; }

}  // namespace

bool ZipNaamVeilig(const std::string& Naam) {
  if (Naam.empty()) return false;
  if (Naam.front() == '/' || Naam.front() == '\\') return false;
  if (Naam.size() >= 2 && Naam[1] == ':') return false;
  // Both separators count: archives made on Windows may use either.
  size_t begin = 0;
  while (begin <= Naam.size()) {
    size_t eind = Naam.find_first_of("/\\", begin);
    if (eind == std::string::npos) eind = Naam.size();
    if (Naam.compare(begin, eind - begin, "..") == 0 && eind - begin == 2) return false;
    begin = eind + 1;
  }
  return true;
}

TZipUitpakResultaat UitpakkenZip(const std::string& Archief, const std::string& Doelmap,
                                 const std::function<void(const std::string&, int)>& Voortgang,
                                 const TZipGrenzen& Grenzen) {
  TArchief a(Archief);
  if (!a.Open()) return Fout(TZipFout::NietTeOpenen, Archief);
  std::vector<TZipItem> items;
  std::string onderwerp;
  if (const TZipFout f = LezenInhoud(a, Grenzen, items, onderwerp); f != TZipFout::Geen)
    return Fout(f, f == TZipFout::Beschadigd ? onderwerp : std::string());
  if (const TZipFout f = Keuren(items, Grenzen, onderwerp); f != TZipFout::Geen) return Fout(f, onderwerp);
  TZipUitpakResultaat r;
  std::error_code ec;
  fs::create_directories(Doelmap, ec);
  const fs::path wortel = fs::weakly_canonical(fs::path(Doelmap));
  for (const TZipItem& it : items) {
    std::string rel = it.naam;
    for (char& c : rel)
      if (c == '\\') c = '/';
    const fs::path doel = (wortel / rel).lexically_normal();
    // The name check above already keeps every entry inside; this guards
    // against a folder of the destination that is itself a link.
    const fs::path echt = fs::weakly_canonical(doel.parent_path());
    const auto [w, _] = std::mismatch(wortel.begin(), wortel.end(), echt.begin(), echt.end());
    if (w != wortel.end()) {
      r.Soort = TZipFout::BuitenMap;
      r.Onderwerp = it.naam;
      return r;
    }
    if (it.map) {
      fs::create_directories(doel, ec);
      continue;
    }
    fs::create_directories(doel.parent_path(), ec);
    const TZipFout f = Uitpakken(a, it, doel, [&](int procent) {
      if (Voortgang) Voortgang(rel, procent);
    });
    if (f != TZipFout::Geen) {
      // Half an entry is no file of the update.
      fs::remove(doel, ec);
      r.Soort = f;
      r.Onderwerp = f == TZipFout::Schrijven ? doel.string() : it.naam;
      return r;
    }
    r.Bestanden.push_back(rel);
    if (Voortgang) Voortgang(rel, 100);
  }
  r.Gelukt = true;
  return r;
}

std::string ZipFoutTekst(const TZipUitpakResultaat& r, const std::function<std::string(int)>& Tekst, int Eerste,
                         const TZipGrenzen& Grenzen) {
  std::string grens;
  switch (r.Soort) {
    case TZipFout::ItemTeGroot: grens = Megabytes(Grenzen.Item); break;
    case TZipFout::GeheelTeGroot: grens = Megabytes(Grenzen.Geheel); break;
    case TZipFout::Verhouding: grens = std::to_string(Grenzen.Verhouding); break;
    case TZipFout::TeVeelItems: grens = std::to_string(Grenzen.Items); break;
    default: break;
  }
  return Vervangen(Vervangen(Tekst(Eerste + static_cast<int>(r.Soort)), "%1", r.Onderwerp), "%2", grens);
}

}  // namespace common
