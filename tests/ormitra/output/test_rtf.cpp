// The RTF reader and writer: the reports the program writes read into a
// document and write back to the same document; the escapes, the tables and
// the pictures; and input that is broken or hostile.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "TestHulp.h"
#include "ormitra/output/Tekstbestand.h"
#include "platform/Bestand.h"
#include "platform/Codetabel.h"
#include "platform/qt/Rtf.h"

namespace ormitra::test {
namespace {

using platform::qt::LezenRtf;
using platform::qt::SchrijvenRtf;

class Rtf : public ::testing::Test {
 protected:
  void SetUp() override { ZorgenVoorApplicatie(); }
};

// The golden reports of the run and analyses tests, rich and plain.
std::vector<std::filesystem::path> GoudenRapporten(const char* extensie) {
  std::vector<std::filesystem::path> r;
  for (const char* map : {"tests/ormitra/run/golden", "tests/ormitra/analyses/golden"})
    for (const auto& e : std::filesystem::directory_iterator(std::string(ORMITRA_BRONMAP) + "/" + map))
      if (e.path().extension() == extensie) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

TEST_F(Rtf, EveryReportReadsBackAsTheSameDocument) {
  const auto rapporten = GoudenRapporten(".rtf");
  ASSERT_GE(rapporten.size(), 20u);
  for (const auto& pad : rapporten) {
    SCOPED_TRACE(pad.filename().string());
    QTextDocument eerste;
    // The analyses' golden files are report blocks without the header: read too.
    LezenRtf(platform::LezenBestandGeheel(pad.string()), eerste);
    ASSERT_GT(eerste.blockCount(), 10);
    QTextDocument tweede;
    const std::string geschreven = SchrijvenRtf(eerste);
    ASSERT_TRUE(LezenRtf(geschreven, tweede));
    EXPECT_EQ(Beschrijving(eerste), Beschrijving(tweede));
    // Written again, the text is the same to the byte: nothing drifts.
    EXPECT_EQ(SchrijvenRtf(tweede), geschreven);
  }
}

// The text without its line breaks, each character as the plain report's
// code page can hold it (a plain form such as "m4" for what it lacks).
std::string ZonderRegeleinden(QString tekst) {
  tekst.remove(QChar('\n'));
  return platform::Windows1252NaarUtf8(platform::Utf8NaarWindows1252Leesbaar(tekst.toStdString()));
}

// The plain-text report of the same run holds the same characters: the text
// the reader takes out of the rich report is the report's text. (The two
// forms differ only in where lines break: the rich writer breaks a few lines
// with "\par" where the plain one goes on, and the other way round.)
TEST_F(Rtf, ReportTextIsThePlainOutputsText) {
  int vergeleken = 0;
  for (const auto& pad : GoudenRapporten(".rtf")) {
    auto plat = pad;
    plat.replace_extension(".txt");
    const std::string rtf = platform::LezenBestandGeheel(pad.string());
    if (!platform::qt::IsRtf(rtf) || !std::filesystem::exists(plat)) continue;  // a report block alone
    SCOPED_TRACE(pad.filename().string());
    QTextDocument rijk, tekst;
    LezenRtf(rtf, rijk);
    LezenPlatteTekst(platform::LezenBestandGeheel(plat.string()), tekst);
    EXPECT_EQ(ZonderRegeleinden(rijk.toPlainText()), ZonderRegeleinden(tekst.toPlainText()));
    ++vergeleken;
  }
  EXPECT_GE(vergeleken, 20);
}

TEST_F(Rtf, HeadingsAndTablesKeepTheirFormatting) {
  QTextDocument doc;
  LezenRtf(LezenBronbestand("tests/ormitra/run/golden/aardbeving.rtf"), doc);
  // "\plain\f4\fs28\cf1\b\ul Sheet Pile Wall program (Ormitra)": font 4 of
  // the table, 28 half points, colour 1 = 255,0,0.
  const QTextBlock kop = doc.findBlock(doc.find("Sheet Pile Wall program").position());
  const QTextCharFormat k = kop.begin().fragment().charFormat();
  EXPECT_EQ(kop.text(), "Sheet Pile Wall program (Ormitra)");
  EXPECT_EQ(k.fontFamilies().toStringList().value(0), "Times New Roman");
  EXPECT_DOUBLE_EQ(k.fontPointSize(), 14.0);
  EXPECT_EQ(k.foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(k.fontWeight() > QFont::Medium && k.fontUnderline() && !k.fontItalic());
  // "\plain\f4\fs20\cf3\b AZ 18-700": blue.
  const QTextCharFormat blauw = doc.find("AZ 18-700").charFormat();
  EXPECT_EQ(blauw.foreground().color(), QColor(0, 0, 255));
  // "\plain\f3\fs18\cf0 Bending sheet pile wall": Courier New 9 black.
  const QTextCharFormat tabel = doc.find("Bending sheet pile wall").charFormat();
  EXPECT_EQ(tabel.fontFamilies().toStringList().value(0), "Courier New");
  EXPECT_DOUBLE_EQ(tabel.fontPointSize(), 9.0);
  EXPECT_EQ(tabel.foreground().color(), QColor(0, 0, 0));
  EXPECT_LT(tabel.fontWeight(), QFont::DemiBold);
  // "[kN/m\'b2]" and "[m\uc1\u8308?/m']": the code page's superscript two
  // and U+2074 superscript four, the "?" after it skipped.
  EXPECT_FALSE(doc.find(QString::fromUtf8("[kN/m²]")).isNull());
  EXPECT_FALSE(doc.find(QString::fromUtf8("[m⁴/m']")).isNull());
  // "Excavation \{North\}" and "C:\\Data\\Pit": escaped braces and backslashes.
  EXPECT_FALSE(doc.find("Excavation {North}").isNull());
  EXPECT_FALSE(doc.find("File C:\\Data\\Pit").isNull());
}

TEST_F(Rtf, EscapesAndSkipCounts) {
  struct Geval {
    const char* rtf;
    const char* tekst;  // UTF-8
  } gevallen[] = {
      {R"({\rtf1 a\'e9b})", "aéb"},
      {R"({\rtf1 \'80\'9f})", "€Ÿ"},                         // 0x80 euro, 0x9F Y diaeresis
      {R"({\rtf1 x\u8364?y})", "x€y"},                       // default skip count 1
      {R"({\rtf1\uc2 x\u8364??y})", "x€y"},                  // two stand-ins skipped
      {R"({\rtf1\uc1 x\u8364\'80y})", "x€y"},                // the stand-in is an escape
      {R"({\rtf1\uc0 x\u8364 y})", "x€y"},                   // no stand-in; blank is the delimiter
      {R"({\rtf1 \u-4064?})", "\xEF\x80\xA0"},               // negative: 65536 - 4064 = U+F020
      {R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},  // surrogate pair D83D DE00
      {R"({\rtf1 {\uc3 a\u233???}b\u233?c})", "aébéc"},      // uc belongs to its group
      {R"({\rtf1 a\tab b\line c})",
       "a\tb\xE2\x80\xA8"
       "c"},
      {R"({\rtf1 \{\}\\})", "{}\\"},
      {R"({\rtf1 a\~b\-c\_d})",
       "a\xC2\xA0"
       "bc-d"},
      {R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})", "—–•‘’“”"},
      {"{\\rtf1 a\r\nb\nc}", "abc"},              // line ends are no text
      {R"({\rtf1\ansi\ansicpg1251 \'c0})", "А"},  // Cyrillic code page
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.rtf);
    QTextDocument doc;
    LezenRtf(g.rtf, doc);
    EXPECT_EQ(doc.toRawText().toStdString(), g.tekst);
  }
}

TEST_F(Rtf, UnknownAndIgnorableDestinationsGiveNoText) {
  QTextDocument doc;
  LezenRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}{\*\generator Iets 1.0;}{\stylesheet{\s0 Normal;}})"
           R"({\info{\title Titel}}{\header kop}{\*\onbekend {geneste} tekst}\foo12 \bar a)"
           R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt b}}c{\*\shppict{\pict\pngblip 00}}{\nonshppict nee}d})",
           doc);
  EXPECT_EQ(doc.toPlainText(), "abcd");
}

TEST_F(Rtf, ParagraphFormattingAndTabs) {
  QTextDocument doc;
  LezenRtf(R"({\rtf1\deftab720 \pard\qc\li300\ri150\fi-200\sb60\sa120\tx1440\tqr\tx2880 a\par b\pard\qr c\par\pard d})",
           doc);
  ASSERT_EQ(doc.blockCount(), 3);
  const QTextBlockFormat a = doc.begin().blockFormat();
  EXPECT_EQ(a.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(a.leftMargin(), 20.0);  // 300 twips / 15
  EXPECT_DOUBLE_EQ(a.rightMargin(), 10.0);
  EXPECT_DOUBLE_EQ(a.textIndent(), -200 / 15.0);
  EXPECT_DOUBLE_EQ(a.topMargin(), 4.0);
  EXPECT_DOUBLE_EQ(a.bottomMargin(), 8.0);
  ASSERT_EQ(a.tabPositions().size(), 2);
  EXPECT_DOUBLE_EQ(a.tabPositions()[0].position, 96.0);  // one inch
  EXPECT_EQ(a.tabPositions()[1].type, QTextOption::RightTab);
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 48.0);
  // "b\pard\qr c\par": the format at the paragraph's end holds for all of it.
  EXPECT_EQ(doc.begin().next().text(), "bc");
  EXPECT_EQ(doc.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(Rtf, GroupsRestoreTheCharacterFormatting) {
  QTextDocument doc;
  LezenRtf(R"({\rtf1{\fonttbl{\f0\fnil Arial;}{\f1\fnil Courier New;}}{\colortbl;\red0\green0\blue255;})"
           R"(\f1\fs20 a{\b\i\ul\cf1\f0\fs30 b}c\b d\b0 e\ul f\ulnone g})",
           doc);
  const std::string verwacht =
      "{1 0 0 0}[Courier New 10 auto]a[Arial 15 #0000ff b i u]b[Courier New 10 auto]c[Courier New 10 auto b]d"
      "[Courier New 10 auto]e[Courier New 10 auto u]f[Courier New 10 auto]g\n";
  EXPECT_EQ(Beschrijving(doc), verwacht);
}

QImage Proefbeeld() {
  QImage beeld(12, 8, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  p.fillRect(0, 0, 6, 4, Qt::red);
  p.fillRect(6, 4, 6, 4, Qt::blue);
  return beeld;
}

TEST_F(Rtf, AHandMadeDocumentWithEverythingReadsBack) {
  QTextDocument doc;
  doc.setDefaultFont(QFont("Courier New", 10));
  QTextCursor c(&doc);
  QTextBlockFormat midden;
  midden.setAlignment(Qt::AlignHCenter);
  midden.setLeftMargin(20);
  midden.setTextIndent(10 * 4 / 3.0);
  c.setBlockFormat(midden);
  QTextCharFormat rood;
  rood.setFontFamilies({"Times New Roman"});
  rood.setFontPointSize(14);
  rood.setForeground(QColor(255, 0, 0));
  rood.setFontWeight(QFont::Bold);
  rood.setFontUnderline(true);
  c.insertText("Kop {met} \\haken\\", rood);
  QTextBlockFormat rechts;
  rechts.setAlignment(Qt::AlignRight);
  rechts.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab), QTextOption::Tab(192, QTextOption::RightTab)});
  c.insertBlock(rechts);
  c.insertText(QString::fromUtf8("getypt zonder opmaak: é € Ω 😀 a\tb"), QTextCharFormat());
  c.insertText(QString(QChar::LineSeparator) + "regel", QTextCharFormat());
  c.insertBlock(QTextBlockFormat());
  doc.addResource(QTextDocument::ImageResource, QUrl("proef"), Proefbeeld());
  QTextImageFormat beeld;
  beeld.setName("proef");
  beeld.setWidth(24);
  beeld.setHeight(16);
  c.insertImage(beeld);
  c.insertBlock();
  QTextCharFormat cursief;
  cursief.setFontItalic(true);
  cursief.setForeground(QColor(50, 200, 50));
  c.setBlockCharFormat(cursief);  // an empty last paragraph keeps its mark's look

  QTextDocument terug;
  terug.setDefaultFont(QFont("Courier New", 10));
  const std::string rtf = SchrijvenRtf(doc);
  LezenRtf(rtf, terug);
  EXPECT_EQ(Beschrijving(terug), Beschrijving(doc));
  EXPECT_NE(rtf.find("\\u937?"), std::string::npos);  // Omega is no code-page character
  EXPECT_NE(rtf.find("\\'80"), std::string::npos);    // the euro is 0x80 there
  // The picture comes back with its pixels.
  const QTextCharFormat f = terug.begin().next().next().begin().fragment().charFormat();
  ASSERT_TRUE(f.isImageFormat());
  const QImage b = terug.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).value<QImage>();
  ASSERT_EQ(b.size(), QSize(12, 8));
  EXPECT_EQ(QColor(b.pixel(1, 1)), QColor(Qt::red));
  EXPECT_EQ(QColor(b.pixel(10, 6)), QColor(Qt::blue));
}

// Input that is broken, truncated or built to hurt: it reads without a
// crash, without reading past its end, and the letters that are text remain.
TEST_F(Rtf, HostileInput) {
  struct Geval {
    std::string rtf;
    const char* tekst;
  };
  std::vector<Geval> gevallen = {
      {"", ""},
      {"{", ""},
      {"}}}}{\\rtf1 a}}}}b", "ab"},
      {"{\\rtf1 a", "a"},              // never closed
      {"{\\rtf1 a\\", "a"},            // ends in a backslash
      {"{\\rtf1 a\\'", "a"},           // ends in an escape
      {"{\\rtf1 a\\'4", "a4"},         // an escape cut short shows nothing
      {"{\\rtf1 a\\'zz b}", "azz b"},  // no hex digits
      {"{\\rtf1 a\\u", "a"},
      {"{\\rtf1 a\\u-", "a-"},
      {"{\\rtf1 a\\u99999999999999999999?b}",
       "a\xEF\xBF\xBF"
       "b"},                                                            // clamped to a 16-bit unit
      {"{\\rtf1\\uc99999999 a\\u233 bcdefghijklmnopqrstu}", "aérstu"},  // skip count capped at 16
      {"{\\rtf1\\fs-5\\fs0\\fs99999999999 x}", "x"},
      {"{\\rtf1{\\colortbl\\red999\\green-4\\blue;;}\\cf99999\\cf-3 x}", "x"},
      {"{\\rtf1{\\fonttbl{\\f-1 Min;}{\\f99999999999 Groot}\\f2 Zonder puntkomma}\\f99999 x}", "x"},
      {"{\\rtf1\\li99999999999\\fi-99999999999\\tx-5\\tx99999999999 x}", "x"},
      {"{\\rtf1 a\\bin99999999999 bc}", "a"},  // \bin longer than the rest
      {"{\\rtf1 a\\bin-5 b}", "ab"},
      {"{\\rtf1 a{\\pict\\pngblip\\picwgoal99999999999 0123456789abcdefg}b}", "ab"},  // no PNG
      {"{\\rtf1 a{\\pict\\pngblip\\bin999999 }b}", "a"},
      {"{\\rtf1 a{\\pict{\\pict\\pngblip 00}\\jpegblip ff}b}", "ab"},
      {"{\\rtf1 \\" + std::string(5000, 'a') + " b}", "b"},  // a control word with no end
      {"{\\rtf1 a\\*b}", "ab"},
      {"{\\rtf1 a" + std::string(1, '\0') + "b\x01"
                                            "c}",
       "abc"},
      {"{\\rtf1 \x80\xff}", "€ÿ"},  // raw high bytes
  };
  // Nested far past the depth limit, and back.
  gevallen.push_back({"{\\rtf1 " + std::string(100000, '{') + "a" + std::string(100000, '}') + "b}", "ab"});
  // A run of groups that each open a destination and never close.
  gevallen.push_back({"{\\rtf1 a" + std::string(2000, '{') + "\\*\\x", "a"});
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.rtf.substr(0, 80));
    QTextDocument doc;
    LezenRtf(g.rtf, doc);
    EXPECT_EQ(doc.toRawText().toStdString(), g.tekst);
  }
}

// A report cut off anywhere, or with bytes changed at random (a fixed seed):
// every version reads, and writing what was read gives RTF that reads back
// to the same document.
TEST_F(Rtf, DamagedReports) {
  const std::string rapport = LezenBronbestand("tests/ormitra/run/golden/aardbeving.rtf");
  std::vector<std::string> versies;
  for (std::size_t lengte = 0; lengte < rapport.size(); lengte += 97) versies.push_back(rapport.substr(0, lengte));
  std::uint32_t toestand = 12345;
  auto volgende = [&toestand] { return toestand = toestand * 1664525u + 1013904223u; };
  const char tekens[] = "{}\\'*-0123456789abcdefuxbin ;\r\n\x80\xff";
  for (int v = 0; v < 300; ++v) {
    std::string r = rapport;
    for (int k = 0; k < 1 + v % 12; ++k)
      r[volgende() % r.size()] = tekens[volgende() % (sizeof(tekens) - 1)];
    versies.push_back(std::move(r));
  }
  for (const std::string& r : versies) {
    QTextDocument doc;
    LezenRtf(r, doc);
    QTextDocument terug;
    LezenRtf(SchrijvenRtf(doc), terug);
    ASSERT_EQ(Beschrijving(terug), Beschrijving(doc)) << r.size();
  }
}

TEST_F(Rtf, RtfOnlyWhenItStartsAsRtf) {
  EXPECT_TRUE(platform::qt::IsRtf("{\\rtf1\\ansi}"));
  EXPECT_TRUE(platform::qt::IsRtf("\r\n {\\rtf1}"));
  EXPECT_FALSE(platform::qt::IsRtf("{\\rt"));
  EXPECT_FALSE(platform::qt::IsRtf("text {\\rtf1}"));
  EXPECT_FALSE(platform::qt::IsRtf(""));
}

}  // namespace
}  // namespace ormitra::test
