// The update archive's reader against what a hostile or damaged archive
// claims: sizes beyond any update, a compression no update reaches, an entry
// that unpacks to more than its header says; and a good archive of entries
// larger than the pieces it is read in, unpacked byte for byte on a thread
// of its own while the event loop runs. The path tricks are tested with the
// update dialogs.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QThread>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../ormitra/QtTestApplicatie.h"
#include "common/Download.h"
#include "common/ZipArchief.h"
#include "platform/Bestand.h"
#include "tests/ormitra/Wachten.h"
#include "tests/support/TijdelijkeMap.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// An entry as the archive states it: the content stored or deflated, and
// the unpacked size the header claims (the true size unless given).
struct Item {
  std::string naam;
  std::string inhoud;
  bool inpakken = false;
  std::int64_t beweerd = -1;
};

std::string Deflate(const std::string& s) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string uit(deflateBound(&z, s.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(s.data()));
  z.avail_in = static_cast<uInt>(s.size());
  z.next_out = reinterpret_cast<Bytef*>(uit.data());
  z.avail_out = static_cast<uInt>(uit.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  uit.resize(z.total_out);
  deflateEnd(&z);
  return uit;
}

std::string Zip(const std::vector<Item>& items) {
  std::string uit, map;
  auto l16 = [](std::string& b, uint32_t v) { b += char(v & 0xff), b += char((v >> 8) & 0xff); };
  auto l32 = [&](std::string& b, uint32_t v) { l16(b, v & 0xffff), l16(b, v >> 16); };
  for (const Item& it : items) {
    const std::string data = it.inpakken ? Deflate(it.inhoud) : it.inhoud;
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(it.inhoud.data()), static_cast<uInt>(it.inhoud.size()));
    const uint32_t plaats = static_cast<uint32_t>(uit.size());
    const auto gedeeld = [&](std::string& b) {
      l16(b, 20);
      l16(b, 0);
      l16(b, it.inpakken ? 8 : 0);
      l32(b, 0);
      l32(b, crc);
      l32(b, static_cast<uint32_t>(data.size()));
      l32(b, static_cast<uint32_t>(it.beweerd >= 0 ? it.beweerd : static_cast<std::int64_t>(it.inhoud.size())));
      l16(b, static_cast<uint32_t>(it.naam.size()));
      l16(b, 0);
    };
    l32(uit, 0x04034b50);
    gedeeld(uit);
    uit += it.naam + data;
    l32(map, 0x02014b50);
    l16(map, 3 << 8 | 20);
    gedeeld(map);
    l16(map, 0), l16(map, 0), l16(map, 0);
    l32(map, 0100644u << 16);
    l32(map, plaats);
    map += it.naam;
  }
  const uint32_t begin = static_cast<uint32_t>(uit.size());
  uit += map;
  l32(uit, 0x06054b50);
  l16(uit, 0), l16(uit, 0);
  l16(uit, static_cast<uint32_t>(items.size())), l16(uit, static_cast<uint32_t>(items.size()));
  l32(uit, static_cast<uint32_t>(map.size()));
  l32(uit, begin);
  l16(uit, 0);
  return uit;
}

// Text that packs about three to one, unlike a run of one byte.
std::string Tekst(std::size_t n) {
  std::string s;
  uint32_t x = 52;
  while (s.size() < n) {
    x = x * 1664525u + 1013904223u;
    s += "pile " + std::to_string(x % 1000) + (x % 7 == 0 ? "\n" : " ");
  }
  s.resize(n);
  return s;
}

class ZipArchief : public ::testing::Test {
 protected:
  ormitra::test::TijdelijkeMap map{"zip-test"};
  std::string Archief(const std::vector<Item>& items) {
    const std::string a = (map / "a.zip").string();
    std::ofstream(a, std::ios::binary | std::ios::trunc) << Zip(items);
    return a;
  }
  std::string Uit() const { return (map / "uit").string(); }
  bool Leeg() const { return !fs::exists(Uit()) || fs::is_empty(Uit()); }
};

// What an archive claims is weighed before a byte is written: a tiny
// archive claiming a 4 GiB entry (126 bytes, as a hostile server may send)
// is refused at once instead of unpacked into 4 GiB of memory.
TEST_F(ZipArchief, ClaimsBeyondTheBoundsAreRefusedBeforeAnythingIsWritten) {
  const std::string nullen(2 << 20, '\0');
  TZipGrenzen klein;
  klein.Geheel = 1 << 20;
  klein.Items = 2;
  struct Geval {
    const char* naam;
    std::vector<Item> items;
    TZipGrenzen grenzen;
    TZipFout soort;
    const char* onderwerp;
  } gevallen[] = {
      {"4 GiB claimed", {{"groot.bin", "x", false, 0xFFFFFFFFll}}, {}, TZipFout::ItemTeGroot, "groot.bin"},
      // 2 MiB of zeros pack to about 2 KB: a thousand to one.
      {"zeros", {{"goed.txt", "ok"}, {"nul.bin", nullen, true}}, {}, TZipFout::Verhouding, "nul.bin"},
      {"all together", {{"a", Tekst(400 << 10)}, {"b", Tekst(400 << 10)}}, klein, TZipFout::Geen, ""},
      {"three parts", {{"a", Tekst(400 << 10)}, {"b", Tekst(400 << 10)}, {"c", Tekst(400 << 10)}}, klein, TZipFout::TeVeelItems, ""},
      {"over the whole", {{"a", Tekst(600 << 10)}, {"b", Tekst(600 << 10)}}, klein, TZipFout::GeheelTeGroot, ""},
  };
  for (const Geval& g : gevallen) {
    fs::remove_all(Uit());
    const TZipUitpakResultaat r = UitpakkenZip(Archief(g.items), Uit(), {}, g.grenzen);
    EXPECT_EQ(r.Soort, g.soort) << g.naam;
    EXPECT_EQ(r.Gelukt, g.soort == TZipFout::Geen) << g.naam;
    EXPECT_EQ(r.Onderwerp, g.onderwerp) << g.naam;
    if (!r.Gelukt) {
      EXPECT_TRUE(Leeg()) << g.naam;
    }
  }
}

// An entry that unpacks to more than its header claims is stopped where the
// claim ends, not where the data end: 64 MiB of zeros that claim 1000 bytes
// (64 KB packed, within every bound) leave no file, and an entry that
// unpacks to less than it claims is as damaged.
TEST_F(ZipArchief, AnEntryThatUnpacksToOtherThanItClaimsIsRefused) {
  const std::string nullen(64 << 20, '\0');
  for (const Item& it : {Item{"bom.bin", nullen, true, 1000}, Item{"kort.txt", Tekst(5000), true, 6000}}) {
    fs::remove_all(Uit());
    const TZipUitpakResultaat r = UitpakkenZip(Archief({{"eerst.txt", "first"}, it}), Uit());
    EXPECT_EQ(r.Soort, TZipFout::Beschadigd) << it.naam;
    EXPECT_EQ(r.Onderwerp, it.naam);
    EXPECT_FALSE(fs::exists(fs::path(Uit()) / it.naam)) << it.naam;
    EXPECT_EQ(r.Bestanden, std::vector<std::string>{"eerst.txt"});
  }
}

// Entries larger than the pieces the archive is read and unpacked in come out
// byte for byte, packed or stored; the unpacking runs on a thread of its own
// and says it is done on the caller's thread, through its event loop.
TEST_F(ZipArchief, UnpacksInPiecesOnAThreadOfItsOwn) {
  ormitra::test::ZorgenVoorApplicatie();
  const std::string groot = Tekst(700 << 10), opgeslagen = Tekst(200 << 10) + "end";
  const std::string a = Archief({{"map/groot.txt", groot, true}, {"opgeslagen.txt", opgeslagen}, {"leeg.txt", ""}});
  QObject ontvanger;
  std::optional<TZipUitpakResultaat> r;
  QThread* draad = nullptr;
  std::vector<int> procenten;
  ormitra::test::BegrensdeLus lus;
  UitpakkenZipInDraad(
      a, Uit(), &ontvanger,
      [&](const std::string& naam, int procent) {
        if (naam == "map/groot.txt") procenten.push_back(procent);
      },
      [&](const TZipUitpakResultaat& uitkomst) {
        r = uitkomst;
        draad = QThread::currentThread();
        lus.Klaar();
      });
  EXPECT_FALSE(r);  // nothing waited for the archive
  ASSERT_TRUE(lus.Wachten("the end of the unpacking"));
  ASSERT_TRUE(r);
  EXPECT_EQ(draad, ontvanger.thread());
  EXPECT_TRUE(r->Gelukt) << static_cast<int>(r->Soort);
  EXPECT_EQ(r->Bestanden, (std::vector<std::string>{"map/groot.txt", "opgeslagen.txt", "leeg.txt"}));
  EXPECT_EQ(platform::LezenBestandGeheel(Uit() + "/map/groot.txt"), groot);
  EXPECT_EQ(platform::LezenBestandGeheel(Uit() + "/opgeslagen.txt"), opgeslagen);
  EXPECT_EQ(fs::file_size(Uit() + "/leeg.txt"), 0u);
  // Several steps for the entry of many pieces, ending at 100 %.
  ASSERT_GT(procenten.size(), 2u);
  EXPECT_EQ(procenten.back(), 100);
}

}  // namespace
}  // namespace common
