#include "common/ZipArchief.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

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

uint16_t L16(const std::string& b, size_t p) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[p]) | static_cast<unsigned char>(b[p + 1]) << 8);
}
uint32_t L32(const std::string& b, size_t p) { return L16(b, p) | static_cast<uint32_t>(L16(b, p + 2)) << 16; }

// The central directory: the archive's own list of entries, found through
// its end record at the back of the file.
bool LezenInhoud(const std::string& b, std::vector<TZipItem>& items, std::string& fout) {
  if (b.size() < 22) {
    fout = "no zip archive";
    return false;
  }
  size_t eind = std::string::npos;
  const size_t ondergrens = b.size() > 22 + 65535 ? b.size() - 22 - 65535 : 0;
  for (size_t p = b.size() - 22 + 1; p-- > ondergrens;)
    if (L32(b, p) == 0x06054b50) {
      eind = p;
      break;
    }
  if (eind == std::string::npos) {
    fout = "no zip archive";
    return false;
  }
  const uint16_t aantal = L16(b, eind + 10);
  size_t p = L32(b, eind + 16);
  for (uint16_t i = 0; i < aantal; ++i) {
    if (p + 46 > b.size() || L32(b, p) != 0x02014b50) {
      fout = "damaged zip directory";
      return false;
    }
    TZipItem it;
    const uint16_t gemaaktOp = L16(b, p + 4) >> 8;
    it.methode = L16(b, p + 10);
    it.crc = L32(b, p + 16);
    it.gecomprimeerd = L32(b, p + 20);
    it.grootte = L32(b, p + 24);
    const uint16_t naamLengte = L16(b, p + 28), extraLengte = L16(b, p + 30), commentaarLengte = L16(b, p + 32);
    const uint32_t extern_ = L32(b, p + 38);
    it.kopPlaats = L32(b, p + 42);
    if (p + 46 + naamLengte > b.size()) {
      fout = "damaged zip directory";
      return false;
    }
    it.naam = b.substr(p + 46, naamLengte);
    // Unix archives keep the file mode in the upper half of the external
    // attributes; 0120000 is a symbolic link.
    if (gemaaktOp == 3 && ((extern_ >> 16) & 0170000) == 0120000) it.link = true;
    it.map = !it.naam.empty() && (it.naam.back() == '/' || it.naam.back() == '\\');
    items.push_back(std::move(it));
    p += 46 + naamLengte + extraLengte + commentaarLengte;
  }
  return true;
}

bool Inpakken(const std::string& b, const TZipItem& it, std::string& uit, std::string& fout) {
  const size_t p = it.kopPlaats;
  if (p + 30 > b.size() || L32(b, p) != 0x04034b50) {
    fout = "damaged entry " + it.naam;
    return false;
  }
  const size_t begin = p + 30 + L16(b, p + 26) + L16(b, p + 28);
  if (begin + it.gecomprimeerd > b.size()) {
    fout = "damaged entry " + it.naam;
    return false;
  }
  if (it.methode == 0) {
    uit = b.substr(begin, it.gecomprimeerd);
  } else if (it.methode == 8) {
    uit.assign(it.grootte, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
      fout = "zlib";
      return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data() + begin));
    z.avail_in = it.gecomprimeerd;
    z.next_out = reinterpret_cast<Bytef*>(uit.data());
    z.avail_out = it.grootte;
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (r != Z_STREAM_END || z.total_out != it.grootte) {
      fout = "damaged entry " + it.naam;
      return false;
    }
  } else {
    fout = "unsupported compression in " + it.naam;
    return false;
  }
  if (crc32(0, reinterpret_cast<const Bytef*>(uit.data()), static_cast<uInt>(uit.size())) != it.crc) {
    fout = "checksum error in " + it.naam;
    return false;
  }
  return true;
}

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
                                 const std::function<void(const std::string&, int)>& Voortgang) {
  TZipUitpakResultaat r;
  std::ifstream in(Archief, std::ios::binary);
  if (!in) {
    r.Fout = "cannot open " + Archief;
    return r;
  }
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<TZipItem> items;
  if (!LezenInhoud(b, items, r.Fout)) return r;
  for (const TZipItem& it : items) {
    if (it.link) {
      r.Fout = "link entry refused: " + it.naam;
      return r;
    }
    if (!ZipNaamVeilig(it.naam)) {
      r.Fout = "entry outside its folder refused: " + it.naam;
      return r;
    }
  }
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
    const auto [a, _] = std::mismatch(wortel.begin(), wortel.end(), echt.begin(), echt.end());
    if (a != wortel.end()) {
      r.Fout = "entry outside its folder refused: " + it.naam;
      return r;
    }
    if (it.map) {
      fs::create_directories(doel, ec);
      continue;
    }
    std::string inhoud;
    if (!Inpakken(b, it, inhoud, r.Fout)) return r;
    fs::create_directories(doel.parent_path(), ec);
    std::ofstream uit(doel, std::ios::binary | std::ios::trunc);
    uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
    if (!uit) {
      r.Fout = "cannot write " + doel.string();
      return r;
    }
    r.Bestanden.push_back(rel);
    if (Voortgang) Voortgang(rel, 100);
  }
  r.Gelukt = true;
  return r;
}

}  // namespace common
