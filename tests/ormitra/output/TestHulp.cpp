/*
 * Turns a rich-text document into plain text that tests can compare, and reads files from the
 * source tree. Beschrijving walks through the paragraphs and their fragments and lets Uiterlijk
 * describe the look of each. Nothing is kept between calls.
 */
#include "TestHulp.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cmath>
#include <sstream>

#include "platform/Bestand.h"

namespace ormitra::test {

namespace {

// A size of 0 means that none was set, so the document's default is shown. Any weight above medium
// counts as bold, and an image adds its rounded size.
std::string Uiterlijk(const QTextDocument& doc, const QTextCharFormat& f) {
  std::ostringstream s;
  const QStringList namen = f.fontFamilies().toStringList();
  s << '[' << (namen.isEmpty() ? doc.defaultFont().family() : namen.first()).toStdString() << ' '
    << (f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF()) << ' '
    << (f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name().toStdString() : "auto")
    << (f.fontWeight() > QFont::Medium ? " b" : "") << (f.fontItalic() ? " i" : "")
    << (f.fontUnderline() ? " u" : "");
  if (f.isImageFormat()) {
    const QTextImageFormat b = f.toImageFormat();
    s << " beeld " << std::lround(b.width()) << 'x' << std::lround(b.height());
  }
  s << ']';
  return s.str();
}

}  // namespace

std::string Beschrijving(const QTextDocument& doc) {
  std::ostringstream s;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat a = b.blockFormat();
    // Lengths are multiplied by 15 and rounded, so a margin of 48 shows as 720 and tiny fractions
    // make no difference.
    s << "{" << static_cast<int>(a.alignment() & Qt::AlignHorizontal_Mask) << ' ' << std::lround(a.leftMargin() * 15)
      << ' ' << std::lround(a.rightMargin() * 15) << ' ' << std::lround(a.textIndent() * 15);
    for (const auto& t : a.tabPositions()) s << " t" << std::lround(t.position * 15);
    s << "}";
    std::string vorige;
    bool leeg = true;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const std::string u = Uiterlijk(doc, f.charFormat());
      // Neighbouring fragments with the same description join into one run, even where the
      // document stores them apart.
      if (u != vorige) s << u;
      vorige = u;
      s << f.text().toStdString();
      leeg = false;
    }
    if (leeg) s << Uiterlijk(doc, b.charFormat());
    s << '\n';
  }
  return s.str();
}

std::string LezenBronbestand(const std::string& relatief) {
  return platform::LezenBestandGeheel(std::string(ORMITRA_BRONMAP) + "/" + relatief);
}

}  // namespace ormitra::test
