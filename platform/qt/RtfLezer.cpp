// The RTF reader: one pass over the bytes with a stack of group states. Text
// is gathered into runs of one character format and inserted run by run, so
// a long report goes in with a few thousand cursor calls.
#include <QColor>
#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>
#include <QUrl>
#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <vector>

#include "platform/Codetabel.h"
#include "platform/qt/Rtf.h"

namespace platform::qt {

namespace {

// A double, so that the divisions below keep fractions: 100 twips become 6.67 pixels instead of 6.
constexpr double TwipsPerPixel = 15.0;
// Deeper groups than this are read as if they were not there (their
// braces still balance), so a hostile nesting cannot exhaust memory.
constexpr std::size_t MaxDiepte = 512;
// Lengths beyond 22 inches (in twips) are no layout anyone means.
constexpr long long MaxTwips = 31680;

// The defaults are what "\plain" restores. Font and colour stay numbers here and are looked up in
// the tables when a run is written out; the comparison decides whether the next character still
// belongs to the current run.
struct Tekenopmaak {
  int font = -1;     // number in the font table; -1 the default font
  int grootte = 24;  // half points
  int kleur = 0;     // number in the colour table
  bool vet = false;
  bool cursief = false;
  bool onderstreept = false;
  bool operator==(const Tekenopmaak&) const = default;
};

// Collected while a paragraph is read and put on the block when that paragraph ends. The defaults
// are what "\pard" restores, tab stops included.
struct Alineaopmaak {
  Qt::Alignment uitlijning = Qt::AlignLeft;
  int links = 0, rechts = 0, eerste = 0, voor = 0, na = 0;  // twips
  std::vector<QTextOption::Tab> tabs;
  QTextOption::TabType volgendeTab = QTextOption::LeftTab;
};

// Decides what the bytes and words of a group mean. A nested group inherits it, so everything
// inside a skipped group is skipped too.
enum class Bestemming { Tekst,
                        Overslaan,
                        Fonttabel,
                        Kleurtabel,
                        Plaatje };

// The state that braces save and restore: "{" pushes a copy, "}" drops it, so a change inside a
// group ends with that group.
struct Groep {
  Tekenopmaak teken;
  Alineaopmaak alinea;
  int uc = 1;
  Bestemming bestemming = Bestemming::Tekst;
};

// Kept outside the group stack, because groups nested in the picture work on the same data.
struct Plaatje {
  bool bezig = false;
  std::size_t diepte = 0;  // stack depth of the group that holds \pict
  // Format name for the image loader; while it is null the data has no known format and PlaatjeAf
  // drops the picture.
  const char* soort = nullptr;
  long long breedte = 0, hoogte = 0, doelBreedte = 0, doelHoogte = 0;
  long long schaalX = 100, schaalY = 100;
  QByteArray data;
  // First hex digit of a byte whose second has not come yet, -1 if none. It survives line breaks
  // between the two digits.
  int halfByte = -1;
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

long long Begrensd(long long v, long long laag, long long hoog) { return std::clamp(v, laag, hoog); }

// The destinations whose content is no body text.
bool IsOverslaanBestemming(std::string_view w) {
  static constexpr std::array<std::string_view, 34> namen = {
      "stylesheet", "info", "header", "headerl", "headerr", "headerf",
      "footer", "footerl", "footerr", "footerf", "footnote", "fldinst",
      "nonshppict", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
      "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl", "revtbl",
      "pgdsctbl", "template", "annotation", "atnid", "xe", "tc",
      "objdata", "bkmkstart", "bkmkend", "pnseclvl"};
  return std::find(namen.begin(), namen.end(), w) != namen.end();
}

class Lezer {
 public:
  Lezer(std::string_view rtf, QTextDocument& doc) : rtf_(rtf), doc_(doc), cursor_(&doc) {}

  void Lezen() {
    stapel_.reserve(64);
    // The bottom group stands for the text outside all braces. GroepDicht does not pop it, so G()
    // has an element to return from here on.
    stapel_.push_back(Groep{});
    const std::size_t n = rtf_.size();
    while (i_ < n) {
      const char c = rtf_[i_];
      if (c == '{') {
        ++i_;
        GroepOpen();
      } else if (c == '}') {
        ++i_;
        GroepDicht();
      } else if (c == '\\') {
        ++i_;
        Besturing();
      } else if (c == '\r' || c == '\n') {
        // A bare line end in the source is layout of the file, not text; paragraphs come from
        // "\par" and its kin.
        ++i_;
      } else {
        ++i_;
        Byte(static_cast<unsigned char>(c));
      }
    }
    // Input cut off inside a picture: what was read of it is still tried, while its place in the
    // text is still the current one.
    if (plaatje_.bezig) PlaatjeAf();
    Doorschrijven();
    // Needed when the outer group was not closed, or when text or a paragraph followed its closing
    // brace; otherwise GroepDicht has already set the last format.
    if (!eindOpmaakGezet_) AlineaOpmaakZetten();
  }

 private:
  Groep& G() { return stapel_.back(); }

  void GroepOpen() {
    overslaanTekens_ = 0;
    if (stapel_.size() >= MaxDiepte) {
      // Only counted, not pushed; GroepDicht takes these off first. Words in such a group
      // therefore work on the deepest real group.
      ++teDiep_;
      return;
    }
    stapel_.push_back(stapel_.back());
    sterretje_ = false;
  }

  void GroepDicht() {
    overslaanTekens_ = 0;
    if (teDiep_ > 0) {
      --teDiep_;
      return;
    }
    if (stapel_.size() <= 1) return;  // a stray brace closes nothing
    // Saves a name that lacks its closing ";". After "{\f0 Arial;}" the name is already stored and
    // emptied, and this call changes nothing.
    if (G().bestemming == Bestemming::Fonttabel) FontnaamAf();
    if (stapel_.size() == 2) {
      // The document's own group ends: its last paragraph takes the format
      // in force here, not that of whatever may stand after the brace.
      Doorschrijven();
      AlineaOpmaakZetten();
      eindOpmaakGezet_ = true;
    }
    stapel_.pop_back();
    // In "{\rtf1{\pict ...}}" the picture group has depth 3; its brace leaves 2 and finishes the
    // picture, while a group nested in it goes from 4 to 3 and does not. It comes after the pop so
    // that G() is the surrounding group, whose character format the picture takes.
    if (plaatje_.bezig && stapel_.size() < plaatje_.diepte) PlaatjeAf();
  }

  // A control word or symbol; i_ stands behind the backslash.
  void Besturing() {
    const std::size_t n = rtf_.size();
    if (i_ >= n) return;
    const char c = rtf_[i_];
    if (IsLetter(c)) {
      const std::size_t begin = i_;
      while (i_ < n && IsLetter(rtf_[i_])) ++i_;
      // Only the compared view is cut to 32 letters; i_ has passed the whole word, so the rest of
      // a long one does not turn up as text.
      const std::string_view woord = rtf_.substr(begin, std::min<std::size_t>(i_ - begin, 32));
      bool heeftParameter = false;
      bool negatief = false;
      long long parameter = 0;
      // A minus belongs to the word only with a digit behind it: "\b-x" is bold followed by the
      // text "-x".
      if (i_ < n && rtf_[i_] == '-' && i_ + 1 < n && rtf_[i_ + 1] >= '0' && rtf_[i_ + 1] <= '9') {
        negatief = true;
        ++i_;
      }
      while (i_ < n && rtf_[i_] >= '0' && rtf_[i_] <= '9') {
        heeftParameter = true;
        // Further digits are consumed but no longer counted, which keeps the value below 10^12 and
        // free of overflow; the clamp after the loop brings it into the range of int.
        if (parameter < 100000000000LL) parameter = parameter * 10 + (rtf_[i_] - '0');
        ++i_;
      }
      parameter = Begrensd(negatief ? -parameter : parameter, INT_MIN, INT_MAX);
      // One blank is the delimiter and part of the word; a second one is text. For "\bin" this
      // also puts i_ on the first data byte.
      if (i_ < n && rtf_[i_] == ' ') ++i_;
      Woord(woord, heeftParameter, static_cast<int>(parameter));
      return;
    }
    ++i_;
    switch (c) {
      case '\'': {
        // Without two hex digits only the "\'" disappears and what follows is read as ordinary
        // input.
        if (i_ + 1 < n && Hex(rtf_[i_]) >= 0 && Hex(rtf_[i_ + 1]) >= 0) {
          const unsigned char b = static_cast<unsigned char>(Hex(rtf_[i_]) * 16 + Hex(rtf_[i_ + 1]));
          i_ += 2;
          Byte(b, true);
        }
        break;
      }
      case '\\':
      case '{':
      case '}':
        Letterlijk(c);
        break;
      case '~':
        Teken(QChar(0x00A0));
        break;
      case '_':
        Teken(QChar('-'));
        break;
      case '\r':
      case '\n':
        // A backslash before a line end counts as "\par". With "\r\n" the "\r" makes the paragraph
        // and Lezen passes over the "\n", so there is one paragraph, not two.
        if (G().bestemming == Bestemming::Tekst) Alinea();
        break;
      case '*':
        sterretje_ = true;
        // Leaves before the reset below, so that the mark lasts until Woord sees the next word.
        return;  // the next word decides
      default:
        break;  // \- optional hyphen, \| \: and the rest show nothing
    }
    sterretje_ = false;
  }

  void Letterlijk(char c) {
    if (G().bestemming == Bestemming::Fonttabel) {
      fontnaam_ += QChar(c);
      return;
    }
    Teken(QChar(c));
  }

  void Woord(std::string_view w, bool p, int v) {
    // The order of the checks matters: first the groups that are skipped or hold picture data,
    // then the words that switch destination, then the two tables. Each returns early, so "\f" or
    // "\b" reaches the text format only in body text. Without a parameter p is false and v is 0.
    Groep& g = G();
    if (sterretje_) {
      sterretje_ = false;
      // "{\*\word": a destination the reader may ignore, unless it is one we read.
      if (w != "shppict" && w != "pict") {
        g.bestemming = Bestemming::Overslaan;
        return;
      }
    }
    if (w != "u") overslaanTekens_ = 0;
    // Even in a skipped group "\bin" must be obeyed: its raw bytes may contain braces or
    // backslashes that would upset the group count.
    if (g.bestemming == Bestemming::Overslaan) {
      if (w == "bin" && p) OverslaanBinair(v);
      return;
    }
    if (g.bestemming == Bestemming::Plaatje) {
      PlaatjeWoord(w, p, v);
      return;
    }
    if (w == "fonttbl") {
      g.bestemming = Bestemming::Fonttabel;
      return;
    }
    if (w == "colortbl") {
      g.bestemming = Bestemming::Kleurtabel;
      kleurBegonnen_ = false;
      kleur_ = QColor(0, 0, 0);
      return;
    }
    if (IsOverslaanBestemming(w)) {
      g.bestemming = Bestemming::Overslaan;
      return;
    }
    if (g.bestemming == Bestemming::Fonttabel) {
      // Picks the number under which the next finished font name is stored.
      if (w == "f" && p) fontNummer_ = v;
      return;
    }
    if (g.bestemming == Bestemming::Kleurtabel) {
      // A colour word marks the entry as filled, even with value 0: "\red0\green0\blue0;" is real
      // black, whereas a bare ";" leaves the entry without a colour.
      const int comp = static_cast<int>(Begrensd(v, 0, 255));
      if (w == "red")
        kleur_.setRed(comp), kleurBegonnen_ = true;
      else if (w == "green")
        kleur_.setGreen(comp), kleurBegonnen_ = true;
      else if (w == "blue")
        kleur_.setBlue(comp), kleurBegonnen_ = true;
      return;
    }
    if (w == "pict") {
      if (plaatje_.bezig) {
        g.bestemming = Bestemming::Overslaan;  // a picture in a picture
        return;
      }
      Doorschrijven();
      plaatje_ = Plaatje{};
      plaatje_.bezig = true;
      plaatje_.diepte = stapel_.size();
      g.bestemming = Bestemming::Plaatje;
      return;
    }
    // Body text.
    Tekenopmaak& t = g.teken;
    Alineaopmaak& a = g.alinea;
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool aan = !p || v != 0;
    if (w == "par")
      Alinea();
    else if (w == "plain") {
      t = Tekenopmaak{};
    } else if (w == "f") {
      t.font = p ? v : -1;
    } else if (w == "fs") {
      // Counted in half points: "\fs21" is 10.5 points. A missing, zero or negative size leaves
      // the current one in force.
      if (p && v > 0) t.grootte = static_cast<int>(Begrensd(v, 2, 3276));
    } else if (w == "cf") {
      t.kleur = p ? v : 0;
    } else if (w == "b") {
      t.vet = aan;
    } else if (w == "i") {
      t.cursief = aan;
    } else if (w == "ulnone") {
      t.onderstreept = false;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
               w == "ulwave") {
      t.onderstreept = aan;
    } else if (w == "pard") {
      a = Alineaopmaak{};
    } else if (w == "ql") {
      a.uitlijning = Qt::AlignLeft;
    } else if (w == "qc") {
      a.uitlijning = Qt::AlignHCenter;
    } else if (w == "qr") {
      a.uitlijning = Qt::AlignRight;
    } else if (w == "qj") {
      a.uitlijning = Qt::AlignJustify;
    } else if (w == "li") {
      // Indents may be negative, as in a hanging first line; the spacing words below are held at
      // zero or more.
      a.links = static_cast<int>(Begrensd(v, -MaxTwips, MaxTwips));
    } else if (w == "ri") {
      a.rechts = static_cast<int>(Begrensd(v, -MaxTwips, MaxTwips));
    } else if (w == "fi") {
      a.eerste = static_cast<int>(Begrensd(v, -MaxTwips, MaxTwips));
    } else if (w == "sb") {
      a.voor = static_cast<int>(Begrensd(v, 0, MaxTwips));
    } else if (w == "sa") {
      a.na = static_cast<int>(Begrensd(v, 0, MaxTwips));
    } else if (w == "tqr") {
      a.volgendeTab = QTextOption::RightTab;
    } else if (w == "tqc") {
      a.volgendeTab = QTextOption::CenterTab;
    } else if (w == "tqdec") {
      a.volgendeTab = QTextOption::DelimiterTab;
    } else if (w == "tx" && p) {
      // Stops beyond the 64th are dropped, which bounds what each pushed group has to copy.
      // "\tqr\tx1440" gives a right tab at 1440 / 15 = 96 pixels.
      if (a.tabs.size() < 64) {
        QTextOption::Tab tab(Begrensd(v, 0, MaxTwips) / TwipsPerPixel, a.volgendeTab);
        if (a.volgendeTab == QTextOption::DelimiterTab) tab.delimiter = QChar('.');
        a.tabs.push_back(tab);
      }
      // The type words hold for one stop only, and are used up even if that stop was dropped.
      a.volgendeTab = QTextOption::LeftTab;
    } else if (w == "tab" || w == "cell") {
      // Tables are flattened: a cell ends in a tab and "\row" ends the paragraph.
      Teken(QChar('\t'));
    } else if (w == "line") {
      Teken(QChar::LineSeparator);
    } else if (w == "row" || w == "page" || w == "sect") {
      Alinea();
    } else if (w == "emdash") {
      Teken(QChar(0x2014));
    } else if (w == "endash") {
      Teken(QChar(0x2013));
    } else if (w == "bullet") {
      Teken(QChar(0x2022));
    } else if (w == "lquote") {
      Teken(QChar(0x2018));
    } else if (w == "rquote") {
      Teken(QChar(0x2019));
    } else if (w == "ldblquote") {
      Teken(QChar(0x201C));
    } else if (w == "rdblquote") {
      Teken(QChar(0x201D));
    } else if (w == "u" && p) {
      // A signed 16-bit unit; the next uc characters are its stand-in.
      Teken(QChar(static_cast<char16_t>(v < 0 ? v + 65536 : v)));
      overslaanTekens_ = g.uc;
    } else if (w == "uc" && p) {
      g.uc = static_cast<int>(Begrensd(v, 0, 16));
    } else if (w == "deff" && p) {
      // Just the number is kept; Opmaak looks it up later, so "\deff" may come before the font
      // table, as it usually does.
      deff_ = v;
    } else if (w == "deftab" && p && v > 0) {
      QTextOption o = doc_.defaultTextOption();
      o.setTabStopDistance(Begrensd(v, 1, MaxTwips) / TwipsPerPixel);
      doc_.setDefaultTextOption(o);
    } else if (w == "ansicpg" && p) {
      cyrillisch_ = v == 1251;
    } else if (w == "bin" && p) {
      OverslaanBinair(v);
    }
  }

  void OverslaanBinair(long long lengte) {
    const std::size_t rest = rtf_.size() - i_;
    // Clamped to what is left of the input, so a negative or too large length cannot move i_
    // backwards or past the end.
    i_ += static_cast<std::size_t>(Begrensd(lengte, 0, static_cast<long long>(rest)));
  }

  // One byte of text (or of a "\'hh").
  void Byte(unsigned char b, bool escape = false) {
    Groep& g = G();
    switch (g.bestemming) {
      case Bestemming::Overslaan:
        return;
      case Bestemming::Plaatje: {
        // Two hex digits make one byte: "8" and then "9" append 0x89. Blanks and other characters
        // are passed over without disturbing a waiting first digit.
        const int h = Hex(static_cast<char>(b));
        if (escape || h < 0) return;
        if (plaatje_.halfByte < 0) {
          plaatje_.halfByte = h;
        } else {
          plaatje_.data.append(static_cast<char>(plaatje_.halfByte * 16 + h));
          plaatje_.halfByte = -1;
        }
        return;
      }
      case Bestemming::Kleurtabel:
        if (b == ';') {
          // The position in the list is the number "\cf" uses: in "{\colortbl ;\red255;}" entry 0
          // has no colour and entry 1 is red. Colour parts left out count as 0, hence the reset to
          // black.
          kleuren_.push_back(kleurBegonnen_ ? std::optional<QColor>(kleur_) : std::nullopt);
          kleur_ = QColor(0, 0, 0);
          kleurBegonnen_ = false;
        }
        return;
      case Bestemming::Fonttabel:
        if (b == ';')
          FontnaamAf();
        else if (b >= 0x20)
          fontnaam_ += CodeTeken(b);
        return;
      case Bestemming::Tekst:
        break;
    }
    if (b == '\t') {
      Teken(QChar('\t'));
      return;
    }
    Teken(CodeTeken(b));
  }

  QString CodeTeken(unsigned char b) const {
    // Below 0x80 both code pages equal ASCII; the choice between them matters only for the upper
    // half.
    if (b < 0x80) return QString(QChar(b));
    const char32_t c = cyrillisch_ ? platform::Windows1251Teken(b) : platform::Windows1252Teken(b);
    return QString::fromUcs4(&c, 1);
  }

  void Teken(const QString& s) {
    for (QChar c : s) Teken(c);
  }

  void Teken(QChar c) {
    // Control characters and the picture stand-in are no text.
    if ((c.unicode() < 0x20 && c != QChar('\t')) || c == QChar::ObjectReplacementCharacter) {
      if (G().bestemming == Bestemming::Tekst && overslaanTekens_ > 0) --overslaanTekens_;
      return;
    }
    Groep& g = G();
    if (g.bestemming == Bestemming::Fonttabel) {
      fontnaam_ += c;
      return;
    }
    if (g.bestemming != Bestemming::Tekst) return;
    if (overslaanTekens_ > 0) {
      --overslaanTekens_;
      return;
    }
    // The format is compared when a character arrives, not when a word changes it, so "\b\b0"
    // without text in between does not split the run.
    if (!run_.isEmpty() && !(runOpmaak_ == g.teken)) Doorschrijven();
    if (run_.isEmpty()) runOpmaak_ = g.teken;
    run_ += c;
    eindOpmaakGezet_ = false;
  }

  void FontnaamAf() {
    const QString naam = fontnaam_.trimmed();
    // A name without a number before it is dropped, as is an empty one. The limit bounds the table
    // for input with endless fonts.
    if (!naam.isEmpty() && fontNummer_ >= 0 && fonts_.size() < 4096) fonts_[fontNummer_] = naam;
    fontnaam_.clear();
  }

  QTextCharFormat Opmaak(const Tekenopmaak& t) const {
    QTextCharFormat f;
    auto font = fonts_.find(t.font >= 0 ? t.font : deff_);
    // An unknown font number falls back to the "\deff" font; if that is missing too, no family is
    // set and the document's default applies.
    if (font == fonts_.end() && t.font >= 0) font = fonts_.find(deff_);
    if (font != fonts_.end()) f.setFontFamilies({font->second});
    f.setFontPointSize(t.grootte / 2.0);
    f.setFontWeight(t.vet ? QFont::Bold : QFont::Normal);
    f.setFontItalic(t.cursief);
    f.setFontUnderline(t.onderstreept);
    // A number outside the table, or an entry without a colour, sets no foreground, so the text
    // keeps the default colour.
    if (t.kleur >= 0 && static_cast<std::size_t>(t.kleur) < kleuren_.size() && kleuren_[t.kleur])
      f.setForeground(*kleuren_[t.kleur]);
    return f;
  }

  void Doorschrijven() {
    if (run_.isEmpty()) return;
    // Consecutive runs often share a format, so the last one built is kept. The flag is needed for
    // the first run: with default values it equals the untouched opmaakVan_ and would get the
    // empty cached format.
    if (!(opmaakVan_ == runOpmaak_) || !opmaakGeldig_) {
      opmaakCache_ = Opmaak(runOpmaak_);
      opmaakVan_ = runOpmaak_;
      opmaakGeldig_ = true;
    }
    cursor_.insertText(run_, opmaakCache_);
    run_.clear();
  }

  void AlineaOpmaakZetten() {
    const Alineaopmaak& a = G().alinea;
    // Built from scratch and set whole, so nothing remains of what insertBlock carried over from
    // the paragraph before.
    QTextBlockFormat f;
    f.setAlignment(a.uitlijning);
    f.setLeftMargin(a.links / TwipsPerPixel);
    f.setRightMargin(a.rechts / TwipsPerPixel);
    f.setTextIndent(a.eerste / TwipsPerPixel);
    f.setTopMargin(a.voor / TwipsPerPixel);
    f.setBottomMargin(a.na / TwipsPerPixel);
    if (!a.tabs.empty()) f.setTabPositions(QList<QTextOption::Tab>(a.tabs.begin(), a.tabs.end()));
    cursor_.setBlockFormat(f);
    // The format of the paragraph mark; it gives an empty paragraph its height.
    cursor_.setBlockCharFormat(Opmaak(G().teken));
  }

  void Alinea() {
    eindOpmaakGezet_ = false;
    // The order is fixed: the waiting text belongs to the current block, the format applies to the
    // block the cursor is in, and only then may a new block begin.
    Doorschrijven();
    AlineaOpmaakZetten();
    cursor_.insertBlock();
  }

  void PlaatjeWoord(std::string_view w, bool p, int v) {
    if (w == "pngblip")
      plaatje_.soort = "PNG";
    else if (w == "jpegblip")
      plaatje_.soort = "JPG";
    else if (w == "picw")
      plaatje_.breedte = v;
    else if (w == "pich")
      plaatje_.hoogte = v;
    else if (w == "picwgoal")
      plaatje_.doelBreedte = Begrensd(v, 0, MaxTwips);
    else if (w == "pichgoal")
      plaatje_.doelHoogte = Begrensd(v, 0, MaxTwips);
    else if (w == "picscalex" && p)
      plaatje_.schaalX = Begrensd(v, 1, 1000);
    else if (w == "picscaley" && p)
      plaatje_.schaalY = Begrensd(v, 1, 1000);
    else if (w == "bin" && p) {
      const std::size_t rest = rtf_.size() - i_;
      const std::size_t lengte = static_cast<std::size_t>(Begrensd(v, 0, static_cast<long long>(rest)));
      // Raw bytes instead of hex digits. i_ must pass them here, or Lezen would read braces in the
      // image data as groups.
      plaatje_.data.append(rtf_.data() + i_, static_cast<qsizetype>(lengte));
      i_ += lengte;
    }
  }

  void PlaatjeAf() {
    // Taken out and reset first, so that each early return below also leaves no picture pending.
    Plaatje p = std::move(plaatje_);
    plaatje_ = Plaatje{};
    if (!p.soort || p.data.isEmpty()) return;
    QImage beeld;
    if (!beeld.loadFromData(p.data, p.soort) || beeld.isNull()) return;
    // The counter gives each picture its own resource name; a repeated name would replace an
    // earlier image.
    const QString naam = QStringLiteral("rtfbeeld%1").arg(++beelden_);
    doc_.addResource(QTextDocument::ImageResource, QUrl(naam), beeld);
    QTextImageFormat f;
    f.setName(naam);
    // The goal size wins over the pixel size, then the scale applies: "\picwgoal1440\picscalex50"
    // gives 96 * 50 / 100 = 48 pixels.
    const double b = p.doelBreedte > 0 ? p.doelBreedte / TwipsPerPixel : beeld.width();
    const double h = p.doelHoogte > 0 ? p.doelHoogte / TwipsPerPixel : beeld.height();
    f.setWidth(b * p.schaalX / 100.0);
    f.setHeight(h * p.schaalY / 100.0);
    Doorschrijven();
    // The picture takes the character format of the run around it.
    const QTextCharFormat rond = Opmaak(G().teken);
    f.setFontFamilies(rond.fontFamilies().toStringList());
    f.setFontPointSize(rond.fontPointSize());
    cursor_.insertImage(f);
  }

  // A view on the caller's bytes, which must outlive the reader.
  std::string_view rtf_;
  QTextDocument& doc_;
  QTextCursor cursor_;
  std::size_t i_ = 0;
  std::vector<Groep> stapel_;
  std::size_t teDiep_ = 0;
  bool sterretje_ = false;
  int overslaanTekens_ = 0;
  bool cyrillisch_ = false;
  int deff_ = 0;

  std::map<int, QString> fonts_;
  int fontNummer_ = -1;
  QString fontnaam_;
  std::vector<std::optional<QColor>> kleuren_;
  QColor kleur_;
  bool kleurBegonnen_ = false;

  QString run_;
  Tekenopmaak runOpmaak_;
  Tekenopmaak opmaakVan_;
  bool opmaakGeldig_ = false;
  QTextCharFormat opmaakCache_;

  Plaatje plaatje_;
  int beelden_ = 0;
  // True while the last block already has its final format; new text or a new paragraph clears it.
  bool eindOpmaakGezet_ = false;
};

}  // namespace

bool IsRtf(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
  // i is at most the size, so substr cannot throw; a shorter remainder simply compares unequal.
  return bytes.substr(i, 5) == "{\\rtf";
}

bool LezenRtf(std::string_view rtf, QTextDocument& doc) {
  const bool undo = doc.isUndoRedoEnabled();
  // Loading records no undo steps. Switching undo off also clears the existing history, so the old
  // content cannot be brought back by undo.
  doc.setUndoRedoEnabled(false);
  doc.clear();
  Lezer(rtf, doc).Lezen();
  doc.setUndoRedoEnabled(undo);
  return IsRtf(rtf);
}

}  // namespace platform::qt
