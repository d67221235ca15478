// The RTF writer: a first pass collects the fonts and colours into the
// tables, a second writes every paragraph with its format and every run with
// all of its character format, as the report writer does, so each run reads
// back on its own.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <cmath>
#include <vector>

#include "platform/Codetabel.h"
#include "platform/qt/Rtf.h"

namespace platform::qt {

namespace {

constexpr double TwipsPerPixel = 15.0;

// Rounds to nearest, so a length survives a round trip: 100 twips are read as 6.666... pixels,
// which truncation might turn into 99.
long Twips(double pixels) { return std::lround(pixels * TwipsPerPixel); }

// Good for one document: the tables must be complete before the first run is written, since Opmaak
// looks up positions in them, and Schrijven moves the result out at the end.
class Schrijver {
 public:
  explicit Schrijver(const QTextDocument& doc) : doc_(doc) {}

  std::string Schrijven() {
    standaardFont_ = doc_.defaultFont().family();
    // A font set in pixels reports a point size of -1; 12 points then stands in.
    standaardGrootte_ = doc_.defaultFont().pointSizeF() > 0 ? doc_.defaultFont().pointSizeF() : 12.0;
    // The default font comes first and so gets number 0, the one "\deff0" names.
    fonts_.push_back(standaardFont_);
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
      // The format of the paragraph mark counts too, because Alinea writes it for an empty
      // paragraph.
      Verzamelen(b.charFormat());
      for (auto it = b.begin(); !it.atEnd(); ++it) Verzamelen(it.fragment().charFormat());
    }
    uit_.reserve(static_cast<std::size_t>(doc_.characterCount()) * 2 + 1024);
    uit_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab";
    uit_ += std::to_string(Twips(doc_.defaultTextOption().tabStopDistance()));
    uit_ += "{\\fonttbl";
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
      uit_ += "{\\f" + std::to_string(i) + "\\fnil ";
      Tekst(fonts_[i]);
      uit_ += ";}";
    }
    // The bare ";" is entry 0, the colourless one "\cf0" refers to, so the collected colours are
    // numbered from 1.
    uit_ += "}\r\n{\\colortbl ;";
    for (const QColor& k : kleuren_)
      uit_ += "\\red" + std::to_string(k.red()) + "\\green" + std::to_string(k.green()) + "\\blue" +
              std::to_string(k.blue()) + ";";
    uit_ += "}\r\n";
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
      Alinea(b);
      // Stands between paragraphs, not after the last, where it would read back as an extra empty
      // paragraph.
      if (b.next().isValid()) uit_ += "\\par\r\n";
    }
    uit_ += "}\r\n";
    return std::move(uit_);
  }

 private:
  QString Family(const QTextCharFormat& f) const {
    const QStringList namen = f.fontFamilies().toStringList();
    return namen.isEmpty() || namen.first().isEmpty() ? standaardFont_ : namen.first();
  }

  void Verzamelen(const QTextCharFormat& f) {
    const QString naam = Family(f);
    if (!fonts_.contains(naam)) fonts_.push_back(naam);
    if (f.hasProperty(QTextFormat::ForegroundBrush)) {
      // Opmaak must make the same toRgb conversion, or its search would miss the entry.
      const QColor k = f.foreground().color().toRgb();
      if (!kleuren_.contains(k)) kleuren_.push_back(k);
    }
  }

  void Opmaak(const QTextCharFormat& f) {
    // "\plain" clears the styles of the run before, so below only what is on needs a word.
    uit_ += "\\plain\\f" + std::to_string(fonts_.indexOf(Family(f)));
    const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : standaardGrootte_;
    // Half points, at least 2: 10.5 points becomes "\fs21".
    uit_ += "\\fs" + std::to_string(std::max(2L, std::lround(pt * 2)));
    if (f.hasProperty(QTextFormat::ForegroundBrush))
      uit_ += "\\cf" + std::to_string(kleuren_.indexOf(f.foreground().color().toRgb()) + 1);
    else
      uit_ += "\\cf0";
    // Weights above medium count as bold, so a semi-bold run reads back as bold.
    if (f.fontWeight() > QFont::Medium) uit_ += "\\b";
    if (f.fontItalic()) uit_ += "\\i";
    if (f.fontUnderline()) uit_ += "\\ul";
    // Ends the last control word. The reader takes exactly this blank, so a text that starts with
    // a blank keeps its own.
    uit_ += ' ';
  }

  void Alinea(const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    uit_ += "\\pard";
    // The vertical bits are masked off. Left alignment writes no word, since "\pard" already means
    // left.
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter)
      uit_ += "\\qc";
    else if (h & Qt::AlignRight)
      uit_ += "\\qr";
    else if (h & Qt::AlignJustify)
      uit_ += "\\qj";
    auto maat = [&](const char* w, double px) {
      const long t = Twips(px);
      // Zero is left out because "\pard" has just reset it.
      if (t != 0) uit_ += std::string("\\") + w + std::to_string(t);
    };
    maat("li", f.leftMargin());
    maat("ri", f.rightMargin());
    maat("fi", f.textIndent());
    maat("sb", f.topMargin());
    maat("sa", f.bottomMargin());
    for (const QTextOption::Tab& tab : f.tabPositions()) {
      // The type must stand before its "\tx"; a left tab needs no word.
      if (tab.type == QTextOption::RightTab)
        uit_ += "\\tqr";
      else if (tab.type == QTextOption::CenterTab)
        uit_ += "\\tqc";
      else if (tab.type == QTextOption::DelimiterTab)
        uit_ += "\\tqdec";
      uit_ += "\\tx" + std::to_string(Twips(tab.position));
    }
    uit_ += ' ';
    bool leeg = true;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const QTextCharFormat cf = frag.charFormat();
      if (cf.isImageFormat()) {
        // Neighbouring pictures with the same format form one fragment with one placeholder
        // character each, so the length is the number of pictures.
        for (int k = 0; k < frag.length(); ++k) Beeld(cf.toImageFormat());
        leeg = false;
        continue;
      }
      Opmaak(cf);
      Tekst(frag.text());
      leeg = false;
    }
    // An empty paragraph keeps the format of its mark, which sets its height.
    if (leeg) Opmaak(b.charFormat());
  }

  void Beeld(const QTextImageFormat& f) {
    const QVariant bron = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage beeld = bron.value<QImage>();
    if (beeld.isNull() && bron.canConvert<QPixmap>()) beeld = bron.value<QPixmap>().toImage();
    if (beeld.isNull()) return;
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    if (!beeld.save(&buf, "PNG")) return;
    // Without a size of its own the picture is shown at its pixel size. The goal carries the shown
    // size in twips: 96 pixels become "\picwgoal1440", whatever "\picw" says about the image
    // itself.
    const double b = f.width() > 0 ? f.width() : beeld.width();
    const double h = f.height() > 0 ? f.height() : beeld.height();
    uit_ += "{\\pict\\pngblip\\picw" + std::to_string(beeld.width()) + "\\pich" + std::to_string(beeld.height()) +
            "\\picwgoal" + std::to_string(Twips(b)) + "\\pichgoal" + std::to_string(Twips(h)) + "\r\n";
    static const char hex[] = "0123456789abcdef";
    for (qsizetype i = 0; i < png.size(); ++i) {
      const auto c = static_cast<unsigned char>(png[i]);
      uit_ += hex[c >> 4];
      uit_ += hex[c & 15];
      // A line break after every 64 bytes, 128 digits; the reader passes over it.
      if (i % 64 == 63) uit_ += "\r\n";
    }
    uit_ += "}";
  }

  void Tekst(const QString& s) {
    static const char hex[] = "0123456789abcdef";
    for (QChar qc : s) {
      const char16_t c = qc.unicode();
      if (c == '\\' || c == '{' || c == '}') {
        uit_ += '\\';
        uit_ += static_cast<char>(c);
      } else if (c == '\t') {
        // The blank belongs to the word and keeps a following letter from being read as part of
        // it.
        uit_ += "\\tab ";
      } else if (c == QChar::LineSeparator) {
        uit_ += "\\line ";
      } else if (c < 0x20 || c == QChar::ObjectReplacementCharacter) {
        // control characters have no place in the text
      } else if (c < 0x80) {
        uit_ += static_cast<char>(c);
      } else if (const unsigned char b = platform::Windows1252Byte(c)) {
        uit_ += "\\'";
        uit_ += hex[b >> 4];
        uit_ += hex[b & 15];
      } else {
        uit_ += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
      }
    }
  }

  const QTextDocument& doc_;
  std::string uit_;
  QString standaardFont_;
  double standaardGrootte_ = 12;
  QList<QString> fonts_;
  QList<QColor> kleuren_;
};

}  // namespace

std::string SchrijvenRtf(const QTextDocument& doc) { return Schrijver(doc).Schrijven(); }

}  // namespace platform::qt
