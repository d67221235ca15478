#include "common/RichPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Register.h"

namespace common {

namespace {

int Rond(double x) { return static_cast<int>(std::lround(x)); }

// A length of millimetres in the unit, and back.
double MmNaar(double mm, TMeasureUnit u) { return u == TMeasureUnit::muInches ? mm / 25.4 : mm; }

// The size a fragment's text is drawn at.
double Puntgrootte(const QTextCharFormat& f, const QTextDocument& doc) {
  if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) return f.fontPointSize();
  const double d = doc.defaultFont().pointSizeF();
  return d > 0 ? d : 10;
}

// The width of the widest line of the document when no line is wrapped.
double BreedsteRegel(QTextDocument& doc) {
  QTextOption optie = doc.defaultTextOption();
  optie.setWrapMode(QTextOption::NoWrap);
  doc.setDefaultTextOption(optie);
  doc.setTextWidth(-1);
  return doc.idealWidth();
}

// The smallest size any visible text of the document is drawn at.
double KleinsteGrootte(const QTextDocument& doc) {
  double kleinste = 1e9;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid() && !it.fragment().text().trimmed().isEmpty())
        kleinste = std::min(kleinste, Puntgrootte(it.fragment().charFormat(), doc));
  return kleinste > 1e8 ? Puntgrootte(QTextCharFormat(), doc) : kleinste;
}

// Every font size and tab stop of the document times Factor.
void Schalen(QTextDocument& doc, double Factor) {
  struct Stuk {
    int begin, lengte;
    double grootte;
  };
  std::vector<Stuk> stukken;
  std::vector<std::pair<int, double>> markeringen;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    markeringen.emplace_back(b.position(), Puntgrootte(b.charFormat(), doc));
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid())
        stukken.push_back({it.fragment().position(), it.fragment().length(),
                           Puntgrootte(it.fragment().charFormat(), doc)});
  }
  // One edit: the layout follows the changes once, not once per fragment.
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (const Stuk& s : stukken) {
    c.setPosition(s.begin);
    c.setPosition(s.begin + s.lengte, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontPointSize(s.grootte * Factor);
    c.mergeCharFormat(f);
  }
  for (const auto& [positie, grootte] : markeringen) {
    c.setPosition(positie);
    QTextCharFormat f = c.blockCharFormat();
    f.setFontPointSize(grootte * Factor);
    c.setBlockCharFormat(f);
    QTextBlockFormat bf = c.blockFormat();
    QList<QTextOption::Tab> tabs = bf.tabPositions();
    if (!tabs.isEmpty()) {
      for (QTextOption::Tab& t : tabs) t.position *= Factor;
      bf.setTabPositions(tabs);
      c.setBlockFormat(bf);
    }
  }
  c.endEditBlock();
  QFont standaard = doc.defaultFont();
  if (standaard.pointSizeF() > 0) standaard.setPointSizeF(standaard.pointSizeF() * Factor);
  doc.setDefaultFont(standaard);
}

// A strip of the laid-out text, from y van to tot in device pixels, and the
// block it starts in.
struct Strook {
  double van = 0, tot = 0;
  QTextBlock eerste;
};

// One page: the text strip, below the table heading repeated from the page
// before when the page goes on with that table's rows.
struct Blad {
  std::optional<Strook> kop;
  Strook tekst;
};

// The rule under a table's column heading: dashes (with a plus at each
// column) from the line's start.
bool IsTabelLijn(const QString& t) {
  const QString r = t.trimmed();
  if (r.size() < 20 || t.front() != u'-') return false;
  return std::all_of(r.begin(), r.end(), [](QChar c) { return c == u'-' || c == u'+'; });
}

// The pages of a document laid out without pages (lines of height at most
// H each): a page breaks between lines; a table's heading (its title
// lines and rule) stays with the table's first rows and is repeated on the
// pages its rows go on to; a page break of the text's own is kept; the
// last page holds more than the final line or two; blank lines at the end
// make no page. One pass over the lines: the time grows with the text.
std::vector<Blad> Bladen(const QTextDocument& doc, double H) {
  struct Regel {
    double boven, onder;
    QTextBlock blok;
    bool inhoud;     // not blank
    bool breekVoor;  // a page of its own starts here
    int tabel = -1;  // the table whose heading or rows hold the line
  };
  struct Tabel {
    int kopBegin, kopEind, rijenEind, houdenTot;
  };
  std::vector<Regel> regels;
  std::vector<Tabel> tabellen;
  struct Alinea {
    int eerste, aantal;
    bool leeg, lijn;
  };
  std::vector<Alinea> alineas;
  bool naBreuk = false;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* tl = b.layout();
    if (!tl || tl->lineCount() == 0) continue;
    const QString tekst = b.text();
    const bool leeg = tekst.trimmed().isEmpty();
    const auto beleid = b.blockFormat().pageBreakPolicy();
    const int eerste = static_cast<int>(regels.size());
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine l = tl->lineAt(i);
      const double y = tl->position().y() + l.y();
      regels.push_back({y, y + l.height(), b, !leeg, i == 0 && (naBreuk || (beleid & QTextFormat::PageBreak_AlwaysBefore))});
    }
    naBreuk = (beleid & QTextFormat::PageBreak_AlwaysAfter) != 0;
    alineas.push_back({eerste, tl->lineCount(), leeg, IsTabelLijn(tekst)});
  }
  // Tables: the rule, at most two title lines right above it, the rows
  // below it up to the next blank line.
  for (std::size_t i = 1; i + 1 < alineas.size(); ++i) {
    if (!alineas[i].lijn || alineas[i + 1].leeg || alineas[i - 1].leeg) continue;
    std::size_t kop = i - 1;
    if (kop > 0 && !alineas[kop - 1].leeg && !alineas[kop - 1].lijn) --kop;
    std::size_t eind = i + 1;
    while (eind < alineas.size() && !alineas[eind].leeg && !alineas[eind].lijn) ++eind;
    const int kopBegin = alineas[kop].eerste, kopEind = alineas[i].eerste + alineas[i].aantal;
    const int rijenEind = alineas[eind - 1].eerste + alineas[eind - 1].aantal;
    // Two rows at least go with the heading.
    const int houdenTot = i + 3 < eind ? alineas[i + 3].eerste : rijenEind;
    if (std::any_of(regels.begin() + kopBegin, regels.begin() + rijenEind, [](const Regel& r) { return r.tabel >= 0; }))
      continue;
    for (int j = kopBegin; j < rijenEind; ++j) regels[static_cast<std::size_t>(j)].tabel = static_cast<int>(tabellen.size());
    tabellen.push_back({kopBegin, kopEind, rijenEind, houdenTot});
    i = eind - 1;
  }
  int laatste = static_cast<int>(regels.size()) - 1;
  while (laatste >= 0 && !regels[static_cast<std::size_t>(laatste)].inhoud) --laatste;
  const auto R = [&](int j) -> const Regel& { return regels[static_cast<std::size_t>(j)]; };
  // The heading repeated on a page that starts at line s, when it goes on
  // with a table's rows (and the heading takes less than half the page).
  const auto KopVoor = [&](int s) -> std::optional<Strook> {
    const int t = R(s).tabel;
    if (t < 0) return std::nullopt;
    const Tabel& tb = tabellen[static_cast<std::size_t>(t)];
    if (s < tb.kopEind) return std::nullopt;
    const Strook k{R(tb.kopBegin).boven, R(tb.kopEind - 1).onder, R(tb.kopBegin).blok};
    if (k.tot - k.van > H / 2) return std::nullopt;
    return k;
  };
  // The first line of the page after the one starting at s.
  const auto Einde = [&](int s, const std::optional<Strook>& kop) {
    const double ruimte = H - (kop ? kop->tot - kop->van : 0.0);
    int j = s + 1;
    while (j <= laatste && !R(j).breekVoor && R(j).onder - R(s).boven <= ruimte) ++j;
    if (j <= laatste && !R(j).breekVoor && R(j).tabel >= 0) {
      const Tabel& tb = tabellen[static_cast<std::size_t>(R(j).tabel)];
      if (tb.kopBegin < j && j < tb.houdenTot && tb.kopBegin > s) j = tb.kopBegin;
    }
    return j;
  };
  std::vector<int> begin;
  for (int s = 0; s <= laatste; s = Einde(s, KopVoor(s))) begin.push_back(s);
  // The closing lines do not stand alone on the last page: the page before
  // breaks earlier when the lines it gives fit there.
  constexpr int MinsteRegels = 3;
  if (begin.size() >= 2) {
    const int vorige = begin[begin.size() - 2];
    int s = begin.back(), inhoud = 0;
    for (int j = s; j <= laatste; ++j) inhoud += R(j).inhoud ? 1 : 0;
    while (inhoud < MinsteRegels && s - 1 > vorige && !R(s).breekVoor) {
      --s;
      inhoud += R(s).inhoud ? 1 : 0;
    }
    if (s != begin.back()) {
      const std::optional<Strook> kop = KopVoor(s);
      const bool losseKop = R(s).tabel >= 0 && s > tabellen[static_cast<std::size_t>(R(s).tabel)].kopBegin &&
                            s < tabellen[static_cast<std::size_t>(R(s).tabel)].houdenTot;
      if (!losseKop && Einde(s, kop) > laatste) begin.back() = s;
    }
  }
  std::vector<Blad> bladen;
  if (begin.empty()) {
    bladen.push_back({std::nullopt, Strook{0, 0, doc.begin()}});
    return bladen;
  }
  for (std::size_t p = 0; p < begin.size(); ++p) {
    const int s = begin[p];
    const double tot = p + 1 < begin.size() ? R(begin[p + 1]).boven : R(laatste).onder;
    bladen.push_back({KopVoor(s), Strook{R(s).boven, tot, R(s).blok}});
  }
  return bladen;
}

// Draws the strip of the laid-out text with its top at y below the top of
// the printable rectangle (L, T, width W); only the blocks of the strip are
// visited.
void TekenStrook(QPainter& p, int L, int T, int W, const Strook& s, double y) {
  if (s.tot <= s.van) return;
  p.save();
  p.translate(L, T + y - s.van);
  const QRectF vak(0, s.van, W, s.tot - s.van);
  p.setClipRect(vak, Qt::IntersectClip);
  p.setPen(QAbstractTextDocumentLayout::PaintContext().palette.color(QPalette::Text));
  for (QTextBlock b = s.eerste; b.isValid(); b = b.next()) {
    const QTextLayout* tl = b.layout();
    if (!tl) continue;
    if (tl->position().y() >= s.tot) break;
    tl->draw(&p, QPointF(0, 0), {}, vak);
  }
  p.restore();
}

}  // namespace

QColor KleurVanWaarde(unsigned w) { return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF); }
unsigned WaardeVanKleur(const QColor& c) {
  return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
         (static_cast<unsigned>(c.blue()) << 16);
}

double LezenVerplichtReeel(const std::string& Sleutel, const char* Naam) {
  const platform::Register& r = platform::Instellingen();
  if (!r.WaardeBestaat(Sleutel, Naam))
    throw platform::RegisterFout(std::string("Invalid data type for '") + Naam + "'");
  return r.LezenReeel(Sleutel, Naam, 0.0);
}

QString ReplaceMacro(const QString& Tekst, const QString& Macro, const QString& Waarde) {
  if (Waarde.contains(Macro)) return Tekst;
  QString t = Tekst;
  t.replace(Macro, Waarde, Qt::CaseSensitive);
  return t;
}

QStringList SplitAtBars(const QString& Formaat) { return Formaat.split(QLatin1Char('|')); }

TKolom ParseColumnFormat(const QString& Spec, double DefaultColWidth) {
  TKolom k;
  QString s = Spec;
  if (s.isEmpty()) return {'<', DefaultColWidth};
  const QChar c = s.front();
  if (c == u'<' || c == u'>' || c == u'^') {
    k.Uitlijning = static_cast<char>(c.toLatin1());
    s.remove(0, 1);
  }
  bool ok = false;
  const double b = s.trimmed().toDouble(&ok);
  k.Breedte = ok ? b : DefaultColWidth;
  return k;
}

QString OmrekenenFormaat(const QString& Formaat, double Factor) {
  bool ok = false;
  const double w = Formaat.mid(1).trimmed().toDouble(&ok);
  return QStringLiteral(">") + QString::asprintf("%8.3f", (ok ? w : 0.0) * Factor);
}

int FitToWidth(const QString& Tekst, double w, const std::function<double(const QString&)>& Breedte) {
  if (Breedte(Tekst) <= w) return static_cast<int>(Tekst.size());
  int laag = 1, hoog = static_cast<int>(Tekst.size()), mid = -1;
  for (;;) {
    const int nieuw = (laag + hoog) / 2;
    if (nieuw == mid || laag >= hoog) break;
    mid = nieuw;
    const double b = Breedte(Tekst.left(mid));
    if (b > w)
      hoog = mid;
    else if (b == w)
      laag = hoog;
    else
      laag = mid;
  }
  return mid < 0 ? laag : mid;
}

QStringList WriteWrapped(QString Tekst, double w, const std::function<double(const QString&)>& Breedte) {
  QStringList delen;
  while (!Tekst.isEmpty()) {
    int n = std::max(1, FitToWidth(Tekst, w, Breedte));
    QString deel = Tekst.left(n);
    int verbruikt = n;
    if (n < Tekst.size()) {
      if (Tekst[n].unicode() <= 32) {
        verbruikt = n + 1;
      } else {
        // Cut after the last blank of the part, when it has one.
        for (int i = n - 1; i >= 0; --i)
          if (deel[i].unicode() <= 32) {
            deel = deel.left(i + 1);
            verbruikt = i + 1;
            break;
          }
      }
    }
    delen << deel;
    Tekst.remove(0, verbruikt);
  }
  return delen;
}

// What one document is printed with: the device's resolution, the printable
// rectangle (L, T, W, H with the right and bottom offsets R, B), the line
// spacing of the header font and that font at the device.
struct TRichPrinter::Apparaat {
  QPaintDevice* apparaat = nullptr;
  double dpiX = 600, dpiY = 600;
  int L = 0, T = 0, R = 0, B = 0, W = 0, H = 0;
  int regel = 10, stijging = 8;
  // The band above the text: the header line's top and the logo's place.
  int kopY = 0;
  QRect logo;
  // Turns the paper to landscape when the text does not fit upright at a
  // legible size; empty once turned.
  std::function<void()> draaien;
  QFont font;
  int PxX(double inch) const { return Rond(inch * dpiX); }
  int PxY(double inch) const { return Rond(inch * dpiY); }
};

TRichPrinter::~TRichPrinter() = default;

TRichPrinter::DocumentBlok::DocumentBlok(TRichPrinter& p, const char* status) : r(p) {
  if (r.OnBeginDoc) r.OnBeginDoc();
  r.ShowStatus(QString::fromLatin1(status));
}

TRichPrinter::DocumentBlok::~DocumentBlok() {
  r.ShowStatus({});
  if (r.OnEndDoc) r.OnEndDoc();
}

void TRichPrinter::ShowStatus(const QString& Tekst) {
  if (!ShowProgress || Tekst.isEmpty()) {
    fPrntProgDlg.reset();
    return;
  }
  if (!fPrntProgDlg) {
    auto* d = new QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setObjectName("RichPrntProgDlg");
    d->setWindowTitle("Print Progress");
    auto* rooster = new QGridLayout(d);
    const auto label = [&](const char* naam, const QString& tekst, int rij, int kolom) {
      auto* l = new QLabel(tekst, d);
      l->setObjectName(naam);
      rooster->addWidget(l, rij, kolom);
    };
    label("lblStatus", QString(), 0, 0);
    label("lblTitle", QString(), 1, 0);
    label("lblPageNumDesc", "Page Number:", 2, 0);
    label("lblPageNumber", QString(), 2, 1);
    d->resize(284, 85);
    fPrntProgDlg.reset(d);
  }
  fPrntProgDlg->findChild<QLabel*>("lblStatus")->setText(Tekst);
  fPrntProgDlg->findChild<QLabel*>("lblTitle")->setText(Title);
  fPrntProgDlg->findChild<QLabel*>("lblPageNumber")->setText(QString::number(fPageNumber));
  if (!fPrntProgDlg->isVisible()) fPrntProgDlg->show();
  fPrntProgDlg->repaint();
}

TRichPrinter::TRichPrinter() {
  fFont = QFont(QStringLiteral("Courier New"));
  fFont.setPointSizeF(10);
}

double TRichPrinter::NaarInch(double x) const {
  return fMeasureUnit == TMeasureUnit::muMillimeters ? x / 25.4 : x;
}
double TRichPrinter::VanMm(double mm) const { return MmNaar(mm, fMeasureUnit); }

void TRichPrinter::ZettenPapier(const QPageLayout& layout) {
  const QRectF vol = layout.fullRect(QPageLayout::Millimeter);
  const QRectF verf = layout.paintRect(QPageLayout::Millimeter);
  papierB_ = vol.width();
  papierH_ = vol.height();
  gutL_ = verf.left() - vol.left();
  gutT_ = verf.top() - vol.top();
  gutR_ = vol.right() - verf.right();
  gutB_ = vol.bottom() - verf.bottom();
  Orientation = layout.orientation();
}

double TRichPrinter::PhysicalPageWidth() const { return VanMm(papierB_); }
double TRichPrinter::PhysicalPageHeight() const { return VanMm(papierH_); }
double TRichPrinter::GutterTop() const { return VanMm(gutT_); }
double TRichPrinter::GutterBottom() const { return VanMm(gutB_); }
double TRichPrinter::GutterLeft() const { return VanMm(gutL_); }
double TRichPrinter::GutterRight() const { return VanMm(gutR_); }

void TRichPrinter::SetMarginTop(double v) {
  fMarginTop = std::clamp(v, GutterTop(), std::max(GutterTop(), PhysicalPageHeight() - GutterBottom()));
}
void TRichPrinter::SetMarginBottom(double v) {
  fMarginBottom = std::clamp(v, GutterBottom(), std::max(GutterBottom(), PhysicalPageHeight() - GutterTop()));
}
void TRichPrinter::SetMarginLeft(double v) {
  fMarginLeft = std::clamp(v, GutterLeft(), std::max(GutterLeft(), PhysicalPageWidth() - GutterRight()));
}
void TRichPrinter::SetMarginRight(double v) {
  fMarginRight = std::clamp(v, GutterRight(), std::max(GutterRight(), PhysicalPageWidth() - GutterLeft()));
}

void TRichPrinter::Refresh() {
  SetMarginTop(fMarginTop);
  SetMarginBottom(fMarginBottom);
  SetMarginLeft(fMarginLeft);
  SetMarginRight(fMarginRight);
}

void TRichPrinter::SetMeasureUnit(TMeasureUnit u) {
  if (u == fMeasureUnit) return;
  const double f = u == TMeasureUnit::muInches ? 1 / 25.4 : 25.4;
  const double top = fMarginTop * f, onder = fMarginBottom * f, links = fMarginLeft * f, rechts = fMarginRight * f;
  fMeasureUnit = u;
  SetMarginTop(top);
  SetMarginBottom(onder);
  SetMarginLeft(links);
  SetMarginRight(rechts);
  BorderOffset *= f;
  DefaultColWidth *= f;
  LogoTop *= f;
  LogoLeft *= f;
  LogoWidth *= f;
  LogoHeight *= f;
  FooterFormat = OmrekenenFormaat(FooterFormat, f);
  HeaderFormat = OmrekenenFormaat(HeaderFormat, f);
  Refresh();
}

void TRichPrinter::SetFont_HeaderFooter(const QFont& f, unsigned kleur) {
  fFont = f;
  fFontKleur = (kleur & 0xFFFFFF) == 0xFFFFFF ? 0 : kleur;
}

void TRichPrinter::ReadIniFile() {
  platform::Register& r = platform::Instellingen();
  if (!r.SleutelBestaat(RichPrintMarges)) {
    Refresh();
    return;
  }
  SetMeasureUnit(r.LezenGeheel(RichPrintMarges, "CodeMeasurement", 1) == 1 ? TMeasureUnit::muMillimeters
                                                                           : TMeasureUnit::muInches);
  const auto marge = [](const char* naam) { return LezenVerplichtReeel(RichPrintMarges, naam); };
  SetMarginLeft(marge("MarginLeft"));
  SetMarginTop(marge("MarginTop"));
  SetMarginBottom(marge("MarginBottom"));
  SetMarginRight(marge("MarginRight"));
  Orientation = r.LezenGeheel(RichPrintMarges, "CodeDirection", 1) == 1 ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape;
}

void TRichPrinter::WriteIniFile() {
  platform::Register& r = platform::Instellingen();
  r.SchrijvenReeel(RichPrintMarges, "MarginLeft", fMarginLeft);
  r.SchrijvenReeel(RichPrintMarges, "MarginTop", fMarginTop);
  r.SchrijvenReeel(RichPrintMarges, "MarginBottom", fMarginBottom);
  r.SchrijvenReeel(RichPrintMarges, "MarginRight", fMarginRight);
  r.SchrijvenGeheel(RichPrintMarges, "CodeMeasurement", fMeasureUnit == TMeasureUnit::muMillimeters ? 1 : 0);
  r.SchrijvenGeheel(RichPrintMarges, "CodeDirection", Orientation == QPageLayout::Portrait ? 1 : 0);
}

void TRichPrinter::WriteCompressSetting() {
  platform::Instellingen().SchrijvenLogisch(std::string(RichPrintSleutel) + "/Compress", "CompressPreview",
                                            CompressPreview);
}

QString TRichPrinter::ExpandMacros(QString cel) const {
  if (!cel.contains(QStringLiteral("{$"))) return cel;
  cel = ReplaceMacro(cel, QStringLiteral("{$LINE}"), QString::number(fLineNumber));
  cel = ReplaceMacro(cel, QStringLiteral("{$PAGES}"), QString::number(fPaginasTotaal));
  cel = ReplaceMacro(cel, QStringLiteral("{$PAGE}"), QString::number(fPageNumber));
  const QDateTime nu = QDateTime::currentDateTime();
  cel = ReplaceMacro(cel, QStringLiteral("{$DATE}"), QLocale().toString(nu.date(), QLocale::ShortFormat));
  cel = ReplaceMacro(cel, QStringLiteral("{$TIME}"), QLocale().toString(nu.time(), QLocale::LongFormat));
  return ReplaceMacro(cel, QStringLiteral("{$TITLE}"), Title);
}

void TRichPrinter::WriteTableLine(QPainter& p, const Apparaat& a, const QString& Formaat, const QString& Regel,
                                  int y) {
  const QFontMetricsF fm(a.font, a.apparaat);
  const auto breedte = [&](const QString& s) { return fm.horizontalAdvance(s); };
  const QStringList specs = SplitAtBars(Formaat);
  const QStringList cellen = Regel.split(QLatin1Char('|'));
  const int inzet = (static_cast<int>(a.dpiX) / 600) * 6;
  int x = a.L;
  for (int i = 0; i < specs.size(); ++i) {
    const TKolom k = ParseColumnFormat(specs[i], DefaultColWidth);
    const int w = a.PxX(NaarInch(k.Breedte));
    QString cel = ExpandMacros(i < cellen.size() ? cellen[i] : QString());
    cel = cel.left(FitToWidth(cel, w, breedte));
    const double tb = breedte(cel);
    double verschuiving = k.Uitlijning == '>' ? w - tb : k.Uitlijning == '^' ? std::floor((w - tb) / 2)
                                                                             : 0;
    if (tb < w - inzet) {
      if (k.Uitlijning == '>')
        verschuiving -= inzet;
      else if (k.Uitlijning == '<')
        verschuiving += inzet;
    }
    p.drawText(QPointF(x + verschuiving, y + a.stijging), cel);
    x += w;
  }
}

void TRichPrinter::DrawPageFrame(QPainter& p, const Apparaat& a) {
  p.save();
  p.setFont(a.font);
  p.setPen(KleurVanWaarde(fFontKleur));
  if (!Header.isEmpty()) {
    WriteTableLine(p, a, HeaderFormat, Header, a.kopY);
    // The project file and the date at the right of the header line; a long
    // file name gives way to the header text, in its middle.
    const QString datum = ExpandMacros(QStringLiteral("{$DATE}"));
    const QString bestand = QFileInfo(Bestand).fileName();
    const QFontMetricsF fm(a.font, a.apparaat);
    // The header's own cells take the width of their columns; a single
    // left-aligned cell only that of its text.
    const QStringList specs = SplitAtBars(HeaderFormat);
    double kolommen = 0;
    for (const QString& spec : specs)
      kolommen += a.PxX(NaarInch(ParseColumnFormat(spec, DefaultColWidth).Breedte));
    if (specs.size() == 1 && ParseColumnFormat(specs[0], DefaultColWidth).Uitlijning == '<')
      kolommen = std::min(kolommen, fm.horizontalAdvance(ExpandMacros(Header)));
    const double ruimte =
        a.W - kolommen - fm.horizontalAdvance(QStringLiteral("    ") + datum) - fm.horizontalAdvance(QStringLiteral("    "));
    QString rechts = datum;
    if (!bestand.isEmpty() && ruimte > 0)
      rechts = fm.elidedText(bestand, Qt::ElideMiddle, ruimte) + QStringLiteral("    ") + datum;
    p.drawText(QPointF(a.L + a.W - fm.horizontalAdvance(rechts), a.kopY + a.stijging), rechts);
    if (!a.logo.isNull()) {
      p.drawImage(a.logo, BitmapLogo);
      p.setPen(QPen(Qt::black, 0, Qt::DotLine));
      p.drawRect(a.logo);
      p.setPen(KleurVanWaarde(fFontKleur));
    }
  }
  if (!Footer.isEmpty()) WriteTableLine(p, a, FooterFormat, Footer, a.T + a.H + (a.B - a.regel) / 2);
  fLineNumber = 0;
  const int penY = (static_cast<int>(a.dpiY) / 600) * 2, penX = (static_cast<int>(a.dpiX) / 600) * 2;
  const int L = a.L, T = a.T, W = a.W, H = a.H;
  int o = a.PxY(NaarInch(BorderOffset));
  p.setPen(QPen(Qt::black, penY));
  if (PageBorders & pbTop) p.drawLine(L - o, T - o, L + W + o, T - o);
  if (PageBorders & pbBottom) p.drawLine(L - o, T + H + 2 * o, L + W + o, T + H + 2 * o);
  o = a.PxX(NaarInch(BorderOffset));
  p.setPen(QPen(Qt::black, penX));
  if (PageBorders & pbLeft) p.drawLine(L - o, T - o, L - o, T + H + 2 * o);
  if (PageBorders & pbRight) p.drawLine(L + W + o, T - o, L + W + o, T + H + 2 * o);
  p.restore();
}

void TRichPrinter::Meten(Apparaat& a) const {
  a.dpiX = a.apparaat->logicalDpiX();
  a.dpiY = a.apparaat->logicalDpiY();
  a.font = fFont;
  const QFontMetricsF fm(a.font, a.apparaat);
  a.regel = Rond(fm.lineSpacing());
  a.stijging = Rond(fm.ascent());
  a.L = a.PxX(NaarInch(fMarginLeft - GutterLeft()));
  a.T = a.PxY(NaarInch(fMarginTop - GutterTop()));
  a.R = a.PxX(NaarInch(fMarginRight - GutterRight()));
  a.B = std::max(a.PxY(NaarInch(fMarginBottom - GutterBottom())), a.regel);
  a.W = std::max(0, a.PxX(NaarInch(AvailablePageWidth())) - a.L - a.R);
  // The header and the logo below it have a band of their own above the
  // text: a logo taller than the top margin pushes the text down rather than
  // covering its first line. The band is centred in the top margin of the
  // paper, not of the part a printer can reach, so a preview, a PDF and every
  // printer place the header, the logo and so the page breaks alike (a
  // printer's unprintable edge had moved them by half its width).
  const int papierT = a.PxY(NaarInch(fMarginTop)), randT = papierT - a.T;
  a.kopY = std::max(0, Rond((papierT - a.regel) / 2.0) - randT);
  a.logo = QRect();
  if (!Header.isEmpty() && !BitmapLogo.isNull()) {
    const int hoogte = std::max(0, a.PxY(NaarInch(AvailablePageHeight())) - a.T - a.B);
    const int y0 = a.kopY + a.regel;
    const int boven = y0 + Rond(LogoTop / PhysicalPageHeight() * hoogte);
    const int links = a.L + Rond(LogoLeft / PhysicalPageWidth() * a.W);
    const int rechts = links + Rond(LogoWidth / PhysicalPageWidth() * a.W);
    const int onder = boven + Rond(LogoHeight / PhysicalPageHeight() * hoogte);
    a.logo = QRect(QPoint(links, boven), QPoint(rechts, onder));
    a.T = std::max(a.T, onder + a.PxY(2 / 25.4));
  }
  a.H = std::max(0, a.PxY(NaarInch(AvailablePageHeight())) - a.T - a.B);
}

// Scales the document's fonts so that its widest line fits the printable
// width (a report line is never broken on paper). False when that would take
// the text below the legible size; the document is then left as it was.
bool TRichPrinter::PassendMaken(QTextDocument& doc, const Apparaat& a, bool Verplicht) const {
  double breedste = BreedsteRegel(doc);
  if (breedste <= a.W || a.W <= 0) return true;
  double factor = a.W / breedste;
  const double kleinste = KleinsteGrootte(doc);
  if (kleinste * factor < KleinsteLetter) {
    if (!Verplicht) return false;
    factor = KleinsteLetter / kleinste;
  }
  Schalen(doc, factor);
  // Hinting makes widths grow a little less than linearly: shrink the last
  // bit until the widest line fits.
  for (int i = 0; i < 4 && (breedste = BreedsteRegel(doc)) > a.W; ++i) {
    const double verder = a.W / breedste * 0.998;
    if (KleinsteGrootte(doc) * verder < KleinsteLetter * 0.999) break;
    Schalen(doc, verder);
  }
  return true;
}

void TRichPrinter::Pagineren(const QTextDocument& Doc, Apparaat& a, const std::function<bool(int)>& Afdrukken,
                             const std::function<void(int, const std::function<void(QPainter&)>&)>& Pagina) {
  Meten(a);

  // The text laid out at the device's resolution on pages of the printable
  // rectangle, its fonts scaled so that every line keeps whole; upright
  // paper too narrow for a legible size is turned.
  std::unique_ptr<QTextDocument> doc;
  for (;;) {
    doc.reset(Doc.clone());
    doc->documentLayout()->setPaintDevice(a.apparaat);
    doc->setDocumentMargin(0);
    const bool draaibaar = a.draaien && Orientation == QPageLayout::Portrait;
    if (PassendMaken(*doc, a, !draaibaar)) break;
    a.draaien();
    a.draaien = nullptr;
    Meten(a);
  }
  // A line wider than the paper even at the smallest size still wraps
  // rather than running off the page.
  QTextOption optie = doc->defaultTextOption();
  optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  doc->setDefaultTextOption(optie);
  doc->setTextWidth(std::max(1, a.W));
  doc->documentLayout()->documentSize();  // laid out whole, not lazily
  // The text is laid out once as one long strip; the pages are cut from it
  // between lines, so that a row is never split or drawn twice.
  const std::vector<Blad> bladen = Bladen(*doc, a.H);
  const int paginas = static_cast<int>(bladen.size());
  fPaginasTotaal = fPageNumber + paginas;
  for (int i = 0; i < paginas; ++i) {
    fPageNumber++;
    if (!Afdrukken(i)) continue;
    Pagina(i, [&, i](QPainter& p) {
      DrawPageFrame(p, a);
      const Blad& b = bladen[static_cast<std::size_t>(i)];
      double y = 0;
      if (b.kop) {
        TekenStrook(p, a.L, a.T, a.W, *b.kop, y);
        y += b.kop->tot - b.kop->van;
      }
      TekenStrook(p, a.L, a.T, a.W, b.tekst, y);
    });
  }
  fPagesLaatste = paginas;
}

void TRichPrinter::Liggend(QPagedPaintDevice& dev) {
  dev.setPageOrientation(QPageLayout::Landscape);
  ZettenPapier(dev.pageLayout());
  Refresh();
}

int TRichPrinter::PrintRichEdit(const QTextDocument& Doc, int StartPage, QPagedPaintDevice& dev, int Van, int Tot) {
  // A print to a PDF file names the document in its properties: the
  // report's title where nobody gave the printer a name of its own.
  if (auto* printer = dynamic_cast<QPrinter*>(&dev); printer && printer->docName().isEmpty())
    printer->setDocName(Title);
  dev.setPageOrientation(Orientation);
  const QPageLayout::Orientation richting = Orientation;
  ZettenPapier(dev.pageLayout());
  Orientation = richting;
  Refresh();
  Apparaat a;
  a.apparaat = &dev;
  const Terugdraaien terug{*this, richting};
  a.draaien = [&] { Liggend(dev); };
  fPageNumber = StartPage - 1;
  fLineNumber = 0;
  QPainter p;
  bool eerste = true;
  const DocumentBlok document(*this, "Preparing to Print");
  const auto binnen = [&](int i) { return (Van <= 0 || i + 1 >= Van) && (Tot <= 0 || i + 1 <= Tot); };
  Pagineren(Doc, a, binnen, [&](int, const std::function<void(QPainter&)>& tekenen) {
    if (eerste) {
      if (!p.begin(&dev)) throw ELinePrinter("Not be able to start the printing.");
      eerste = false;
    } else if (!dev.newPage()) {
      throw ELinePrinter("Not be able to print a new page.");
    }
    ShowStatus("Currently Printing");
    if (OnNewPage) OnNewPage();
    tekenen(p);
  });
  ShowStatus("Finished Printing");
  if (eerste) {
    // Nothing of the range exists: an empty job is not started.
  } else if (!p.end()) {
    throw ELinePrinter("Not be able to end the printing.");
  }
  return fPagesLaatste;
}

int TRichPrinter::PrintRichEditPreview(const QTextDocument& Doc, int Dpi,
                                       const std::function<void(int, const std::function<void(QPainter&)>&)>& Pagina) {
  PapierRichten();
  QImage maat(1, 1, QImage::Format_RGB32);
  maat.setDotsPerMeterX(Rond(Dpi / 0.0254));
  maat.setDotsPerMeterY(Rond(Dpi / 0.0254));
  Apparaat a;
  a.apparaat = &maat;
  const Terugdraaien terug{*this, Orientation};
  a.draaien = [&] {
    Orientation = QPageLayout::Landscape;
    PapierRichten();
  };
  fPageNumber = 0;
  fLineNumber = 0;
  const DocumentBlok document(*this, "Preparing to Print Preview");
  Pagineren(
      Doc, a, [](int) { return true; }, [&](int i, const std::function<void(QPainter&)>& tekenen) {
    ShowStatus("Currently Printing");
    if (OnNewPage) OnNewPage();
    Pagina(i, [&](QPainter& p) {
      // The gutters of the paper as finally turned.
      const int gl = Rond(NaarInch(GutterLeft()) * Dpi), gt = Rond(NaarInch(GutterTop()) * Dpi);
      p.save();
      p.translate(gl, gt);
      tekenen(p);
      p.restore();
    }); });
  ShowStatus("Finished Preparing Preview");
  return fPagesLaatste;
}

}  // namespace common

namespace common {

struct TRichPrinter::Regeldocument {
  QPagedPaintDevice* apparaat = nullptr;
  Apparaat a;
  QPainter p;
  int y = 0;  // pen position below the printable area's top, pixels
  std::unique_ptr<DocumentBlok> blok;
};

void TRichPrinter::BeginDoc(QPagedPaintDevice& dev, int StartPage) {
  if (SaveMargins) ReadIniFile();
  auto d = std::make_unique<Regeldocument>();
  d->apparaat = &dev;
  d->blok = std::make_unique<DocumentBlok>(*this, "Preparing to Print");
  dev.setPageOrientation(Orientation);
  const QPageLayout::Orientation richting = Orientation;
  ZettenPapier(dev.pageLayout());
  Orientation = richting;
  Refresh();
  d->a.apparaat = &dev;
  Meten(d->a);
  if (!d->p.begin(&dev)) throw ELinePrinter("Not be able to start the printing.");
  fLineNumber = 0;
  fPageNumber = StartPage;
  DrawPageFrame(d->p, d->a);
  regels_ = std::move(d);
}

void TRichPrinter::EndDoc() {
  if (!regels_) return;
  ShowStatus("Finished Printing");
  const std::unique_ptr<Regeldocument> d = std::move(regels_);
  if (!d->p.end()) throw ELinePrinter("Not be able to end the printing.");
}

void TRichPrinter::AbortDoc() {
  if (!regels_) return;
  ShowStatus("Aborting Printing");
  const std::unique_ptr<Regeldocument> d = std::move(regels_);
  d->p.end();
  if (OnAbortDoc) OnAbortDoc();
}

int TRichPrinter::NewPage() {
  if (!regels_) throw ELinePrinter("Not be able to print a new page.");
  if (!regels_->apparaat->newPage()) throw ELinePrinter("Not be able to print a new page.");
  fPageNumber++;
  ShowStatus("Currently Printing");
  DrawPageFrame(regels_->p, regels_->a);
  regels_->y = 0;
  if (OnNewPage) OnNewPage();
  return fPageNumber;
}

int TRichPrinter::NewLine() {
  if (!regels_) return fLineNumber;
  regels_->y += regels_->a.regel;
  fLineNumber++;
  if (regels_->y + regels_->a.regel >= regels_->a.H) NewPage();
  return fLineNumber;
}

void TRichPrinter::WriteLine(const QString& Line) {
  if (!regels_) throw ELinePrinter("Not be able to start the printing.");
  Regeldocument& d = *regels_;
  const QFontMetricsF fm(d.a.font, d.a.apparaat);
  const auto breedte = [&](const QString& t) { return fm.horizontalAdvance(t); };
  if (breedte(Line) > d.a.W) {
    for (const QString& deel : common::WriteWrapped(Line, d.a.W, breedte)) WriteLine(deel);
    return;
  }
  if (d.y + d.a.regel >= d.a.H) NewPage();
  d.p.save();
  d.p.setFont(d.a.font);
  d.p.setPen(KleurVanWaarde(fFontKleur));
  d.p.drawText(QPointF(d.a.L, d.a.T + d.y + d.a.stijging), Line);
  d.p.restore();
  NewLine();
}

void TRichPrinter::WriteTableLine(const QString& Line) {
  if (!regels_) throw ELinePrinter("Not be able to start the printing.");
  Regeldocument& d = *regels_;
  d.p.save();
  d.p.setFont(d.a.font);
  d.p.setPen(KleurVanWaarde(fFontKleur));
  WriteTableLine(d.p, d.a, TableFormat, Line, d.a.T + d.y);
  d.p.restore();
  if (d.y >= 0 && d.y < d.a.H) NewLine();
}

int TRichPrinter::AantalPaginas(const QTextDocument& Doc, QPagedPaintDevice& dev) {
  dev.setPageOrientation(Orientation);
  const QPageLayout::Orientation richting = Orientation;
  ZettenPapier(dev.pageLayout());
  Orientation = richting;
  Refresh();
  Apparaat a;
  a.apparaat = &dev;
  const Terugdraaien terug{*this, richting};
  a.draaien = [&] { Liggend(dev); };
  const int eerder = fPageNumber;
  Pagineren(Doc, a, [](int) { return false; }, {});
  fPageNumber = eerder;
  return fPagesLaatste;
}

QSize TRichPrinter::PapierPixels(int Dpi) const {
  return {Rond(papierB_ / 25.4 * Dpi), Rond(papierH_ / 25.4 * Dpi)};
}

void TRichPrinter::PapierRichten() {
  const bool liggend = papierB_ > papierH_;
  if (liggend != (Orientation == QPageLayout::Landscape)) {
    std::swap(papierB_, papierH_);
    const double l = gutL_, t = gutT_, r = gutR_, b = gutB_;
    gutL_ = t;
    gutT_ = r;
    gutR_ = b;
    gutB_ = l;
  }
}

}  // namespace common
