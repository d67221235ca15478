// The text files of the editor: plain text to the byte, rich or plain told
// apart by content, and saving that never destroys the earlier file.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "TestHulp.h"
#include "ormitra/output/Tekstbestand.h"
#include "platform/Bestand.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::test {
namespace {

class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
  }
  ormitra::test::TijdelijkeMap map_{"ormitra-tekstbestand"};
};

// Every plain-text golden report reads and writes back to the same bytes;
// one written with LF alone comes back with CR LF, the files' line end.
TEST_F(TextFile, PlainTextRoundTripsExactly) {
  int gelezen = 0;
  for (const char* map : {"tests/ormitra/run/golden", "tests/ormitra/analyses/golden"})
    for (const auto& e : std::filesystem::directory_iterator(std::string(ORMITRA_BRONMAP) + "/" + map)) {
      if (e.path().extension() != ".txt") continue;
      SCOPED_TRACE(e.path().filename().string());
      const std::string bytes = platform::LezenBestandGeheel(e.path().string());
      std::string verwacht = bytes;
      if (bytes.find("\r\n") == std::string::npos) {
        verwacht.clear();
        for (char c : bytes) verwacht += c == '\n' ? std::string("\r\n") : std::string(1, c);
      }
      QTextDocument doc;
      EXPECT_FALSE(LezenTekstInhoud(bytes, doc));
      EXPECT_EQ(SchrijvenPlatteTekst(doc), verwacht);
      ++gelezen;
    }
  EXPECT_GE(gelezen, 20);
}

TEST_F(TextFile, CodePageAndLineEnds) {
  QTextDocument doc;
  // 0x80 euro, 0xE9 e acute, 0x81 undefined in the code page; LF, CR LF and
  // a lone CR all end a line.
  LezenPlatteTekst("a\x80\xE9\x81\r\nb\nc\rd", doc);
  EXPECT_EQ(doc.blockCount(), 4);
  EXPECT_EQ(doc.begin().text(), QString::fromUtf8("a€é?"));
  // Characters the code page lacks become "?" on writing.
  doc.setPlainText(QString::fromUtf8("Ω€\nx"));
  EXPECT_EQ(SchrijvenPlatteTekst(doc), "?\x80\r\nx");
}

TEST_F(TextFile, RichOrPlainByContentNotByName) {
  const auto rtf = (map_ / "rapport.txt").string();
  const auto tekst = (map_ / "rapport.rtf").string();
  QTextDocument doc;
  doc.setPlainText("{regel}\n\\twee");
  OpslaanTekstbestand(rtf, doc, false);
  OpslaanTekstbestand(tekst, doc, true);
  EXPECT_EQ(platform::LezenBestandGeheel(tekst), "{regel}\r\n\\twee");
  QTextDocument a, b;
  EXPECT_TRUE(LezenTekstbestand(rtf, a));
  EXPECT_FALSE(LezenTekstbestand(tekst, b));
  EXPECT_EQ(a.toPlainText(), doc.toPlainText());
  EXPECT_EQ(b.toPlainText(), doc.toPlainText());
}

TEST_F(TextFile, FailedSaveLeavesTheOldFileIntact) {
  const auto pad = map_ / "bezet";
  // A folder where the file should go: the rename over it fails.
  std::filesystem::create_directories(pad / "inhoud");
  QTextDocument doc;
  doc.setPlainText("nieuw");
  EXPECT_THROW(OpslaanTekstbestand(pad.string(), doc, true), platform::BestandFout);
  EXPECT_TRUE(std::filesystem::is_directory(pad / "inhoud"));
  EXPECT_THROW(OpslaanTekstbestand((map_ / "geen" / "map.txt").string(), doc, true), platform::BestandFout);
}

}  // namespace
}  // namespace ormitra::test
