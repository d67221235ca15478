#include "platform/qt/HojaCalc.h"

#include "platform/Bestand.h"

#include <QFile>
#include <QLocale>
#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace platform::qt {

namespace {

const QString NsOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString NsStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString NsText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString NsTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString NsFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString NsNumber = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
const QString NsConfig = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:config:1.0");
// Our own attribute keeps a number format's code as it was given; programs
// that save the file drop it, and the reader then rebuilds the code.
const QString NsWerkmap = QStringLiteral("urn:x-ormitra:werkmap");

// The largest sheet a file may describe: the rows and columns of the
// common spreadsheet programs, and a bound on the cells read.
constexpr int MaxRij = 1048576, MaxKolom = 16384;
constexpr long long MaxCellen = 2000000;

struct TCel {
  bool Getal = false;
  double Waarde = 0;
  QString Tekst;
};

enum class TSoort { Kleur,
                    Formaat,
                    Slot };

// A setting given to a rectangle of cells; later settings win.
struct TOpmaak {
  int R1, C1, R2, C2;
  TSoort Soort;
  int Kleur = -1;
  QString Formaat;
  bool Slot = true;
  bool Bevat(int r, int c) const { return r >= R1 && r <= R2 && c >= C1 && c <= C2; }
};

TOpmaak Opmaak(int r1, int c1, int r2, int c2, TSoort soort) {
  TOpmaak o;
  o.R1 = r1;
  o.C1 = c1;
  o.R2 = r2;
  o.C2 = c2;
  o.Soort = soort;
  return o;
}

// What a cell looks like: colour, number format, lock.
using TStijl = std::tuple<int, QString, bool>;

QString GetalTekst(double x) { return QString::number(x, 'g', QLocale::FloatingPointShortest); }

bool LeesGetal(const QString& t, double& x) {
  bool ok = false;
  x = QLocale::c().toDouble(t, &ok);
  return ok && std::isfinite(x);
}

}  // namespace

struct THojaCalc::TBlad {
  QString Naam;
  std::map<std::pair<int, int>, TCel> Cellen;  // (row, col)
  std::vector<TOpmaak> Opmaak;
  std::map<int, int> Breedtes;  // column → 1/100 mm
  bool Beveiligd = false;
  int Bevroren = 0;

  TStijl Stijl(int r, int c) const {
    int kleur = -1;
    QString formaat;
    bool slot = true;
    for (const TOpmaak& o : Opmaak) {
      if (!o.Bevat(r, c)) continue;
      if (o.Soort == TSoort::Kleur) kleur = o.Kleur;
      if (o.Soort == TSoort::Formaat) formaat = o.Formaat;
      if (o.Soort == TSoort::Slot) slot = o.Slot;
    }
    return {kleur, formaat, slot};
  }
};

// ---------------------------------------------------------------- helpers

QString THojaCalc::CleanSheetName(QString Name, int CountSheets) {
  for (QChar c : {QLatin1Char(':'), QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char('?'), QLatin1Char('*'),
                  QLatin1Char('['), QLatin1Char(']'), QLatin1Char('"')})
    Name.replace(c, QLatin1Char('_'));
  if (Name.trimmed().isEmpty()) Name = QStringLiteral("Plan") + QString::number(CountSheets);
  return Name.left(31);
}

QString THojaCalc::PathToFileUrl(const QString& Name) {
  QString pad = Name;
  pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (Name.left(8).toLower() == QLatin1String("file:///")) return pad;
  return QStringLiteral("file:///") + pad;
}

std::pair<int, int> THojaCalc::CelPositie(const QString& Naam) {
  const QString t = Naam.trimmed().toUpper();
  int i = 0, kolom = 0;
  while (i < t.size() && t[i] >= QLatin1Char('A') && t[i] <= QLatin1Char('Z')) {
    kolom = kolom * 26 + (t[i].unicode() - 'A' + 1);
    if (kolom > MaxKolom) break;
    ++i;
  }
  bool ok = false;
  const int rij = t.mid(i).toInt(&ok);
  if (i == 0 || kolom > MaxKolom || !ok || rij < 1 || rij > MaxRij || !t[i].isDigit())
    throw THojaCalcFout("Not a cell name: \"" + Naam.toStdString() + "\"");
  return {rij, kolom};
}

namespace {

// The rectangle of two cell names, in order.
TOpmaak Rechthoek(const QString& Begin, const QString& Einde, TSoort Soort) {
  const auto [r1, c1] = THojaCalc::CelPositie(Begin);
  const auto [r2, c2] = THojaCalc::CelPositie(Einde);
  return Opmaak(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2), Soort);
}

}  // namespace

// ------------------------------------------------------------ the document

THojaCalc::THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible) {
  if (MyTipo != thcOpenOffice && MyTipo != thcNone) {
    Tipo = thcError;
    throw THojaCalcFout("THojaCalc.create failed, may be no Office is installed?");
  }
  Tipo = thcOpenOffice;
  fVisible_ = MakeVisible;
  auto blad = std::make_unique<TBlad>();
  blad->Naam = QStringLiteral("Sheet1");
  bladen_.push_back(std::move(blad));
  geladen_ = true;
  ActivateSheetByIndex(1);
}

THojaCalc::THojaCalc(const QString& Name, bool MakeVisible) {
  Tipo = thcOpenOffice;
  FileName = Name;
  fVisible_ = MakeVisible;
  Lezen(Name);
  geladen_ = true;
  if (bladen_.empty()) throw THojaCalcFout("No sheet in \"" + Name.toStdString() + "\"");
  ActivateSheetByIndex(1);
}

THojaCalc::~THojaCalc() = default;

bool THojaCalc::SaveDoc() {
  if (!geladen_ || FileName.isEmpty()) return false;
  Schrijven(FileName);
  return true;
}

bool THojaCalc::SaveDocAs(const QString& Name, bool) {
  if (!geladen_ || Name.isEmpty()) return false;
  Schrijven(Name);
  FileName = Name;
  return true;
}

void THojaCalc::DisposeDocument() {
  bladen_.clear();
  actief_ = 0;
  geladen_ = false;
}

THojaCalc::TBlad& THojaCalc::Actief() {
  if (!geladen_ || bladen_.empty()) throw THojaCalcFout("No document loaded");
  return *bladen_[static_cast<std::size_t>(actief_)];
}

const THojaCalc::TBlad& THojaCalc::Actief() const { return const_cast<THojaCalc*>(this)->Actief(); }

int THojaCalc::CountSheets() const { return geladen_ ? static_cast<int>(bladen_.size()) : 0; }

bool THojaCalc::ActivateSheetByIndex(int nIndex) {
  if (!geladen_) return false;
  if (nIndex <= 0 || nIndex > CountSheets() + MaxToegevoegd)
    throw THojaCalcFout("Can not activate sheet #" + std::to_string(nIndex));
  // Every added sheet needs a name of its own: "New sheet", then numbered.
  while (CountSheets() < nIndex) {
    QString naam = QStringLiteral("New sheet");
    for (int k = 2; std::any_of(bladen_.begin(), bladen_.end(), [&](const auto& b) { return b->Naam == naam; }); ++k)
      naam = QStringLiteral("New sheet %1").arg(k);
    AddNewSheet(naam, CountSheets());
  }
  actief_ = nIndex - 1;
  return true;
}

bool THojaCalc::ActivateSheetByName(const QString& SheetName, bool CaseSensitive) {
  if (!geladen_) return false;
  for (int i = 0; i < CountSheets(); ++i) {
    const QString& naam = bladen_[static_cast<std::size_t>(i)]->Naam;
    if (CaseSensitive ? naam == SheetName : naam.toUpper() == SheetName.toUpper()) {
      actief_ = i;
      return true;
    }
  }
  if (CaseSensitive) throw THojaCalcFout("No sheet \"" + SheetName.toStdString() + "\"");
  return false;
}

QString THojaCalc::ActiveSheetName() const { return Actief().Naam; }

void THojaCalc::ActiveSheetName(const QString& Naam) {
  const QString schoon = CleanSheetName(Naam);
  for (int i = 0; i < CountSheets(); ++i)
    if (i != actief_ && bladen_[static_cast<std::size_t>(i)]->Naam == schoon)
      throw THojaCalcFout("Sheet name taken: \"" + schoon.toStdString() + "\"");
  Actief().Naam = schoon;
}

bool THojaCalc::IsActiveSheetProtected() const { return Actief().Beveiligd; }

void THojaCalc::AddNewSheet(const QString& NewName, int VanAfSheetNummer) {
  const QString naam = CleanSheetName(NewName);
  if (!geladen_) return;
  for (const auto& b : bladen_)
    if (b->Naam == naam) throw THojaCalcFout("Sheet name taken: \"" + naam.toStdString() + "\"");
  const int plek = std::clamp(VanAfSheetNummer, 0, CountSheets());
  auto blad = std::make_unique<TBlad>();
  blad->Naam = naam;
  bladen_.insert(bladen_.begin() + plek, std::move(blad));
  actief_ = plek;
}

void THojaCalc::FreezeRows(int AantalRijen) { Actief().Bevroren = std::clamp(AantalRijen, 0, MaxRij - 1); }

int THojaCalc::FrozenRows() const { return Actief().Bevroren; }

int THojaCalc::getUsedRange(const QString&) const {
  int laatste = 0;
  for (const auto& [plek, cel] : Actief().Cellen) laatste = std::max(laatste, plek.first);
  return std::max(laatste - 1, 0);
}

// ------------------------------------------------------------------ cells

QString THojaCalc::GetCellText(int row, int col) const {
  const auto& cellen = Actief().Cellen;
  const auto it = cellen.find({row, col});
  if (it == cellen.end()) return {};
  return it->second.Getal ? GetalTekst(it->second.Waarde) : it->second.Tekst;
}

void THojaCalc::SetCellText(int row, int col, const QString& Txt) {
  if (row < 1 || col < 1 || row > MaxRij || col > MaxKolom)
    throw THojaCalcFout("No cell at row " + std::to_string(row) + ", column " + std::to_string(col));
  auto& cellen = Actief().Cellen;
  if (Txt.isEmpty()) {
    cellen.erase({row, col});
    return;
  }
  TCel cel;
  cel.Getal = LeesGetal(Txt, cel.Waarde);
  if (!cel.Getal) cel.Tekst = Txt;
  cellen[{row, col}] = cel;
}

QVariant THojaCalc::GetCellValue(int row, int col) const {
  const auto& cellen = Actief().Cellen;
  const auto it = cellen.find({row, col});
  if (it == cellen.end()) return {};
  return it->second.Getal ? QVariant(it->second.Waarde) : QVariant(it->second.Tekst);
}

void THojaCalc::SetCellValue(int row, int col, const QVariant& Waarde) {
  const auto soort = Waarde.typeId();
  if (soort == QMetaType::Double || soort == QMetaType::Float || soort == QMetaType::Int ||
      soort == QMetaType::LongLong || soort == QMetaType::UInt || soort == QMetaType::ULongLong) {
    const double x = Waarde.toDouble();
    if (std::isfinite(x)) {
      SetCellText(row, col, GetalTekst(x));
      return;
    }
  }
  SetCellText(row, col, Waarde.toString());
}

std::pair<int, int> THojaCalc::CelVanNaam(const QString& Range) {
  QString bereik = Range;
  if (const qsizetype uitroep = Range.indexOf(QLatin1Char('!')); uitroep >= 0) {
    const QString blad = Range.left(uitroep);
    if (!ActivateSheetByName(blad, false))
      throw THojaCalcFout("Sheet \"" + blad.toStdString() + "\" not present in the document.");
    bereik = Range.mid(uitroep + 1, 999);
  }
  return CelPositie(bereik.section(QLatin1Char(':'), 0, 0));
}

namespace {

// Puts the active sheet back on every path.
struct TActiefTerug {
  int& actief;
  int bewaard;
  ~TActiefTerug() { actief = bewaard; }
};

}  // namespace

QString THojaCalc::GetCellTextByName(const QString& Range) {
  const TActiefTerug terug{actief_, actief_};
  const auto [r, c] = CelVanNaam(Range);
  return GetCellText(r, c);
}

void THojaCalc::SetCellTextByName(const QString& Range, const QString& Txt) {
  const TActiefTerug terug{actief_, actief_};
  const auto [r, c] = CelVanNaam(Range);
  SetCellText(r, c, Txt);
}

// ----------------------------------------------------------------- ranges

void THojaCalc::BackgroundColor(int row, int col, int Kleur) {
  // A Windows colour value keeps red in its low byte; the document keeps
  // red in the high byte.
  const int rgb = ((Kleur & 0xFF) << 16) | (Kleur & 0xFF00) | ((Kleur >> 16) & 0xFF);
  TOpmaak o = Opmaak(row, col, row, col, TSoort::Kleur);
  o.Kleur = rgb;
  Actief().Opmaak.push_back(o);
}

void THojaCalc::ColumnWidth(int col, int width) {
  if (col < 1 || col > MaxKolom) throw THojaCalcFout("No column " + std::to_string(col));
  Actief().Breedtes[col] = std::max(width, 0);
}

void THojaCalc::BackgroundColorByName(const QString& BereikBegin, const QString& BereikEinde, int R, int G, int B) {
  TOpmaak o = Rechthoek(BereikBegin, BereikEinde, TSoort::Kleur);
  o.Kleur = (R & 0xFF) * 65536 + (G & 0xFF) * 256 + (B & 0xFF);
  Actief().Opmaak.push_back(o);
}

void THojaCalc::ColumnWidthByRange(const QString& BereikBegin, const QString& BereikEinde, int width) {
  const TOpmaak o = Rechthoek(BereikBegin, BereikEinde, TSoort::Kleur);
  for (int c = o.C1; c <= o.C2; ++c) ColumnWidth(c, width * 200);
}

void THojaCalc::SetNumberFormat(const QString& BereikBegin, const QString& BereikEinde, QString NumberFormat) {
  // The decimal separator the program writes: 1.2 in its own form in B1,
  // read back, and B1 put back as it was.
  const QString bewaard = GetCellText(1, 2);
  SetCellText(1, 2, QStringLiteral("1") + DecimaalTeken + QStringLiteral("2"));
  const bool komma = GetCellText(1, 2).contains(QLatin1Char(','));
  SetCellText(1, 2, bewaard);
  if (komma) NumberFormat.replace(QLatin1Char('.'), QLatin1Char(','));
  TOpmaak o = Rechthoek(BereikBegin, BereikEinde, TSoort::Formaat);
  o.Formaat = NumberFormat;
  Actief().Opmaak.push_back(o);
}

void THojaCalc::BlokkenCellen(const QString& BereikBegin, const QString& BereikEinde, bool Blokken) {
  TOpmaak o = Rechthoek(BereikBegin, BereikEinde, TSoort::Slot);
  o.Slot = Blokken;
  TBlad& blad = Actief();
  blad.Opmaak.push_back(o);
  blad.Beveiligd = true;
}

int THojaCalc::CellBackColor(int row, int col) const { return std::get<0>(Actief().Stijl(row, col)); }
QString THojaCalc::CellNumberFormat(int row, int col) const { return std::get<1>(Actief().Stijl(row, col)); }
bool THojaCalc::CellLocked(int row, int col) const { return std::get<2>(Actief().Stijl(row, col)); }

int THojaCalc::ColumnWidthOf(int col) const {
  const auto& b = Actief().Breedtes;
  const auto it = b.find(col);
  return it == b.end() ? 0 : it->second;
}

// ---------------------------------------------------------- number styles

namespace {

// One section of a number format code: literal text before and after one
// number with its decimals, least integer digits and grouping.
struct TSectie {
  QString Voor, Na;
  int Decimalen = 0, MinCijfers = 1;
  bool Groepering = false;
  bool HeeftGetal = false;
};

TSectie LezenSectie(const QString& s) {
  TSectie sectie;
  // The decimal separator is "." when the code has one, else ",".
  const QChar scheiding = s.contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(',');
  int i = 0;
  auto cijferTeken = [&](QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('?') || c == QLatin1Char(',') ||
           c == QLatin1Char('.');
  };
  auto letterlijk = [&](QString& doel) {
    while (i < s.size() && s[i] != QLatin1Char('#') && s[i] != QLatin1Char('0') && s[i] != QLatin1Char('?')) {
      if (s[i] == QLatin1Char('"')) {
        for (++i; i < s.size() && s[i] != QLatin1Char('"'); ++i) doel += s[i];
        ++i;
      } else if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
        doel += s[i + 1];
        i += 2;
      } else {
        doel += s[i++];
      }
    }
  };
  letterlijk(sectie.Voor);
  int minCijfers = 0;
  bool naScheiding = false;
  while (i < s.size() && cijferTeken(s[i])) {
    sectie.HeeftGetal = true;
    const QChar c = s[i++];
    if (c == scheiding && !naScheiding) {
      naScheiding = true;
    } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
      if (!naScheiding) sectie.Groepering = true;
    } else if (naScheiding) {
      ++sectie.Decimalen;
    } else if (c == QLatin1Char('0')) {
      ++minCijfers;
    }
  }
  sectie.MinCijfers = minCijfers;
  while (i < s.size()) {
    if (s[i] == QLatin1Char('"')) {
      for (++i; i < s.size() && s[i] != QLatin1Char('"'); ++i) sectie.Na += s[i];
      ++i;
    } else {
      sectie.Na += s[i++];
    }
  }
  return sectie;
}

void SchrijvenSectie(QXmlStreamWriter& x, const QString& naam, const TSectie& s, bool vluchtig,
                     const QString& positief) {
  x.writeStartElement(NsNumber, QStringLiteral("number-style"));
  x.writeAttribute(NsStyle, QStringLiteral("name"), naam);
  if (vluchtig) x.writeAttribute(NsStyle, QStringLiteral("volatile"), QStringLiteral("true"));
  if (!s.Voor.isEmpty()) x.writeTextElement(NsNumber, QStringLiteral("text"), s.Voor);
  if (s.HeeftGetal) {
    x.writeEmptyElement(NsNumber, QStringLiteral("number"));
    x.writeAttribute(NsNumber, QStringLiteral("decimal-places"), QString::number(s.Decimalen));
    x.writeAttribute(NsNumber, QStringLiteral("min-decimal-places"), QString::number(s.Decimalen));
    x.writeAttribute(NsNumber, QStringLiteral("min-integer-digits"), QString::number(s.MinCijfers));
    if (s.Groepering) x.writeAttribute(NsNumber, QStringLiteral("grouping"), QStringLiteral("true"));
  }
  if (!s.Na.isEmpty()) x.writeTextElement(NsNumber, QStringLiteral("text"), s.Na);
  if (!positief.isEmpty()) {
    x.writeEmptyElement(NsStyle, QStringLiteral("map"));
    x.writeAttribute(NsStyle, QStringLiteral("condition"), QStringLiteral("value()>=0"));
    x.writeAttribute(NsStyle, QStringLiteral("apply-style-name"), positief);
  }
  x.writeEndElement();
}

}  // namespace

// ---------------------------------------------------------------- writing

void THojaCalc::Schrijven(const QString& Pad) const {
  // Every look in use gets a cell style, every format code a number style.
  std::map<QString, QString> getalStijlen;
  std::map<TStijl, QString> celStijlen;
  std::map<int, QString> kolomStijlen;
  const TStijl standaard{-1, QString(), true};
  auto celStijl = [&](const TStijl& s) -> QString {
    if (s == standaard) return {};
    auto it = celStijlen.find(s);
    if (it != celStijlen.end()) return it->second;
    const QString& f = std::get<1>(s);
    if (!f.isEmpty() && !getalStijlen.count(f)) getalStijlen[f] = QStringLiteral("N%1").arg(getalStijlen.size() + 100);
    return celStijlen[s] = QStringLiteral("ce%1").arg(celStijlen.size() + 1);
  };
  // The rows of a sheet fall apart at the edges of its settings and at each
  // row that holds cells; the rows of one piece look alike.
  struct TStuk {
    int Van, Tot;  // rows Van..Tot-1
    bool Data;
  };
  struct TBladPlan {
    int Kolommen = 0;
    std::vector<TStuk> Stukken;
  };
  std::vector<TBladPlan> plannen;
  for (const auto& b : bladen_) {
    TBladPlan plan;
    std::set<int> randen{1};
    std::set<int> dataRijen;
    int laatsteRij = 0;
    for (const TOpmaak& o : b->Opmaak) {
      randen.insert(o.R1);
      randen.insert(o.R2 + 1);
      laatsteRij = std::max(laatsteRij, o.R2);
      plan.Kolommen = std::max(plan.Kolommen, o.C2);
    }
    for (const auto& [plek, cel] : b->Cellen) {
      randen.insert(plek.first);
      randen.insert(plek.first + 1);
      dataRijen.insert(plek.first);
      laatsteRij = std::max(laatsteRij, plek.first);
      plan.Kolommen = std::max(plan.Kolommen, plek.second);
    }
    if (!b->Breedtes.empty()) plan.Kolommen = std::max(plan.Kolommen, b->Breedtes.rbegin()->first);
    plan.Kolommen = std::max(plan.Kolommen, 1);
    for (auto it = randen.begin(); it != randen.end() && *it <= laatsteRij; ++it) {
      const auto volgende = std::next(it);
      const int tot = volgende == randen.end() ? laatsteRij + 1 : std::min(*volgende, laatsteRij + 1);
      plan.Stukken.push_back({*it, tot, dataRijen.count(*it) > 0});
    }
    for (const TStuk& s : plan.Stukken)
      for (int c = 1; c <= plan.Kolommen; ++c) celStijl(b->Stijl(s.Van, c));
    for (const auto& [kolom, breedte] : b->Breedtes)
      if (!kolomStijlen.count(breedte)) kolomStijlen[breedte] = QStringLiteral("co%1").arg(kolomStijlen.size() + 1);
    plannen.push_back(std::move(plan));
  }

  // Built in memory and saved as every file of the programs is: beside the
  // old one, put in its place when whole, and never over a protected file.
  QByteArray inhoud;
  QBuffer f(&inhoud);
  f.open(QIODevice::WriteOnly);
  QXmlStreamWriter x(&f);
  x.setAutoFormatting(true);
  x.setAutoFormattingIndent(1);
  x.writeStartDocument();
  for (const auto& [ns, voorvoegsel] :
       std::initializer_list<std::pair<QString, QString>>{{NsOffice, QStringLiteral("office")},
                                                          {NsStyle, QStringLiteral("style")},
                                                          {NsText, QStringLiteral("text")},
                                                          {NsTable, QStringLiteral("table")},
                                                          {NsFo, QStringLiteral("fo")},
                                                          {NsNumber, QStringLiteral("number")},
                                                          {NsConfig, QStringLiteral("config")},
                                                          {NsWerkmap, QStringLiteral("werkmap")}})
    x.writeNamespace(ns, voorvoegsel);
  x.writeStartElement(NsOffice, QStringLiteral("document"));
  x.writeAttribute(NsOffice, QStringLiteral("version"), QStringLiteral("1.3"));
  x.writeAttribute(NsOffice, QStringLiteral("mimetype"), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));

  // The view: the active sheet and the frozen rows of each sheet.
  x.writeStartElement(NsOffice, QStringLiteral("settings"));
  x.writeStartElement(NsConfig, QStringLiteral("config-item-set"));
  x.writeAttribute(NsConfig, QStringLiteral("name"), QStringLiteral("ooo:view-settings"));
  x.writeStartElement(NsConfig, QStringLiteral("config-item-map-indexed"));
  x.writeAttribute(NsConfig, QStringLiteral("name"), QStringLiteral("Views"));
  x.writeStartElement(NsConfig, QStringLiteral("config-item-map-entry"));
  auto item = [&](const QString& naam, const QString& soort, const QString& waarde) {
    x.writeStartElement(NsConfig, QStringLiteral("config-item"));
    x.writeAttribute(NsConfig, QStringLiteral("name"), naam);
    x.writeAttribute(NsConfig, QStringLiteral("type"), soort);
    x.writeCharacters(waarde);
    x.writeEndElement();
  };
  item(QStringLiteral("ViewId"), QStringLiteral("string"), QStringLiteral("view1"));
  x.writeStartElement(NsConfig, QStringLiteral("config-item-map-named"));
  x.writeAttribute(NsConfig, QStringLiteral("name"), QStringLiteral("Tables"));
  for (const auto& b : bladen_) {
    x.writeStartElement(NsConfig, QStringLiteral("config-item-map-entry"));
    x.writeAttribute(NsConfig, QStringLiteral("name"), b->Naam);
    const QString n = QString::number(b->Bevroren);
    item(QStringLiteral("HorizontalSplitMode"), QStringLiteral("short"), QStringLiteral("0"));
    item(QStringLiteral("VerticalSplitMode"), QStringLiteral("short"), b->Bevroren > 0 ? QStringLiteral("2") : QStringLiteral("0"));
    item(QStringLiteral("HorizontalSplitPosition"), QStringLiteral("int"), QStringLiteral("0"));
    item(QStringLiteral("VerticalSplitPosition"), QStringLiteral("int"), b->Bevroren > 0 ? n : QStringLiteral("0"));
    item(QStringLiteral("ActiveSplitRange"), QStringLiteral("short"), b->Bevroren > 0 ? QStringLiteral("2") : QStringLiteral("0"));
    item(QStringLiteral("PositionLeft"), QStringLiteral("int"), QStringLiteral("0"));
    item(QStringLiteral("PositionRight"), QStringLiteral("int"), QStringLiteral("0"));
    item(QStringLiteral("PositionTop"), QStringLiteral("int"), QStringLiteral("0"));
    item(QStringLiteral("PositionBottom"), QStringLiteral("int"), b->Bevroren > 0 ? n : QStringLiteral("0"));
    x.writeEndElement();
  }
  x.writeEndElement();
  item(QStringLiteral("ActiveTable"), QStringLiteral("string"), bladen_.empty() ? QString() : Actief().Naam);
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();

  x.writeStartElement(NsOffice, QStringLiteral("automatic-styles"));
  for (const auto& [code, naam] : getalStijlen) {
    const QStringList secties = code.split(QLatin1Char(';'));
    if (secties.size() >= 2) {
      SchrijvenSectie(x, naam + QStringLiteral("P0"), LezenSectie(secties[0]), true, {});
      SchrijvenSectie(x, naam, LezenSectie(secties[1]), false, naam + QStringLiteral("P0"));
    } else {
      SchrijvenSectie(x, naam, LezenSectie(code), false, {});
    }
  }
  for (const auto& [breedte, naam] : kolomStijlen) {
    x.writeStartElement(NsStyle, QStringLiteral("style"));
    x.writeAttribute(NsStyle, QStringLiteral("name"), naam);
    x.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("table-column"));
    x.writeEmptyElement(NsStyle, QStringLiteral("table-column-properties"));
    x.writeAttribute(NsStyle, QStringLiteral("column-width"), GetalTekst(breedte / 100.0) + QStringLiteral("mm"));
    x.writeEndElement();
  }
  for (const auto& [stijl, naam] : celStijlen) {
    const auto& [kleur, formaat, slot] = stijl;
    x.writeStartElement(NsStyle, QStringLiteral("style"));
    x.writeAttribute(NsStyle, QStringLiteral("name"), naam);
    x.writeAttribute(NsStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
    x.writeAttribute(NsStyle, QStringLiteral("parent-style-name"), QStringLiteral("Default"));
    if (!formaat.isEmpty()) {
      x.writeAttribute(NsStyle, QStringLiteral("data-style-name"), getalStijlen.at(formaat));
      x.writeAttribute(NsWerkmap, QStringLiteral("format-code"), formaat);
    }
    x.writeEmptyElement(NsStyle, QStringLiteral("table-cell-properties"));
    if (kleur >= 0)
      x.writeAttribute(NsFo, QStringLiteral("background-color"),
                       QStringLiteral("#%1").arg(kleur, 6, 16, QLatin1Char('0')));
    x.writeAttribute(NsStyle, QStringLiteral("cell-protect"), slot ? QStringLiteral("protected") : QStringLiteral("none"));
    x.writeEndElement();
  }
  x.writeEndElement();

  x.writeStartElement(NsOffice, QStringLiteral("body"));
  x.writeStartElement(NsOffice, QStringLiteral("spreadsheet"));
  for (std::size_t i = 0; i < bladen_.size(); ++i) {
    const TBlad& b = *bladen_[i];
    const TBladPlan& plan = plannen[i];
    x.writeStartElement(NsTable, QStringLiteral("table"));
    x.writeAttribute(NsTable, QStringLiteral("name"), b.Naam);
    if (b.Beveiligd) x.writeAttribute(NsTable, QStringLiteral("protected"), QStringLiteral("true"));
    for (int c = 1; c <= plan.Kolommen; ++c) {
      x.writeEmptyElement(NsTable, QStringLiteral("table-column"));
      const auto it = b.Breedtes.find(c);
      if (it != b.Breedtes.end()) x.writeAttribute(NsTable, QStringLiteral("style-name"), kolomStijlen.at(it->second));
    }
    for (const TStuk& s : plan.Stukken) {
      x.writeStartElement(NsTable, QStringLiteral("table-row"));
      if (s.Tot - s.Van > 1)
        x.writeAttribute(NsTable, QStringLiteral("number-rows-repeated"), QString::number(s.Tot - s.Van));
      for (int c = 1; c <= plan.Kolommen;) {
        const QString stijl = celStijl(b.Stijl(s.Van, c));
        const auto cel = s.Data ? b.Cellen.find({s.Van, c}) : b.Cellen.end();
        int herhaald = 1;
        if (cel == b.Cellen.end())
          while (c + herhaald <= plan.Kolommen && celStijl(b.Stijl(s.Van, c + herhaald)) == stijl &&
                 (!s.Data || !b.Cellen.count({s.Van, c + herhaald})))
            ++herhaald;
        x.writeStartElement(NsTable, QStringLiteral("table-cell"));
        if (herhaald > 1) x.writeAttribute(NsTable, QStringLiteral("number-columns-repeated"), QString::number(herhaald));
        if (!stijl.isEmpty()) x.writeAttribute(NsTable, QStringLiteral("style-name"), stijl);
        if (cel != b.Cellen.end()) {
          const TCel& waarde = cel->second;
          if (waarde.Getal) {
            x.writeAttribute(NsOffice, QStringLiteral("value-type"), QStringLiteral("float"));
            x.writeAttribute(NsOffice, QStringLiteral("value"), GetalTekst(waarde.Waarde));
            x.writeTextElement(NsText, QStringLiteral("p"), GetalTekst(waarde.Waarde));
          } else {
            x.writeAttribute(NsOffice, QStringLiteral("value-type"), QStringLiteral("string"));
            x.writeAttribute(NsOffice, QStringLiteral("string-value"), waarde.Tekst);
            x.writeTextElement(NsText, QStringLiteral("p"), waarde.Tekst);
          }
        }
        x.writeEndElement();
        c += herhaald;
      }
      x.writeEndElement();
    }
    x.writeEndElement();
  }
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndDocument();
  if (x.hasError()) throw THojaCalcFout("Cannot write \"" + Pad.toStdString() + "\"");
  try {
    OpslaanVeilig(Pad.toStdString(), std::string_view(inhoud.constData(), inhoud.size()));
  } catch (const BestandFout& fout) {
    throw THojaCalcFout("Cannot write \"" + Pad.toStdString() + "\": " + fout.Reden());
  }
}

// ---------------------------------------------------------------- reading

namespace {

// A length of the file ("30mm", "3cm", "1.18in", "85pt") in 1/100 mm.
int Lengte(const QString& t) {
  static const std::pair<const char*, double> eenheden[] = {{"mm", 100.0}, {"cm", 1000.0}, {"in", 2540.0}, {"pt", 2540.0 / 72}, {"pc", 2540.0 / 6}};
  for (const auto& [eenheid, factor] : eenheden)
    if (t.endsWith(QLatin1String(eenheid))) {
      double x = 0;
      if (LeesGetal(t.left(t.size() - 2), x)) return static_cast<int>(std::lround(x * factor));
    }
  return 0;
}

struct TGelezenStijl {
  QString Ouder;
  int Kleur = -2;  // -2: not given here
  QString Formaat;
  int Slot = -1;  // -1: not given here
};

// The code of a number style as the file describes it.
struct TGelezenGetalStijl {
  QString Code;
  QString Positief;  // the style a "value()>=0" map applies
};

QString Code(const TSectie& s, QChar scheiding) {
  QString getal;
  if (s.HeeftGetal) {
    getal = s.Groepering ? QStringLiteral("#,##") : QString();
    getal += s.MinCijfers > 0 ? QString(s.MinCijfers, QLatin1Char('0')) : QStringLiteral("#");
    if (s.Decimalen > 0) getal += scheiding + QString(s.Decimalen, QLatin1Char('0'));
  }
  return s.Voor + getal + s.Na;
}

}  // namespace

void THojaCalc::Lezen(const QString& Pad) {
  QFile f(Pad);
  if (!f.open(QIODevice::ReadOnly)) throw THojaCalcFout("Cannot read \"" + Pad.toStdString() + "\"");
  QXmlStreamReader x(&f);
  std::map<QString, TGelezenStijl> stijlen;
  std::map<QString, TGelezenGetalStijl> getalStijlen;
  std::map<QString, int> kolomBreedtes;
  std::map<QString, int> bevroren;
  // Cells are read first and their looks resolved when all styles are known:
  // a file may hold its styles after its tables.
  struct TRun {
    int R1, C1, R2, C2;
    QString Stijl;
  };
  std::vector<std::vector<TRun>> runs;
  std::vector<int> volgendeKolom;  // per sheet: the next column a column element describes
  // Per sheet the default cell style of runs of columns, for the cells that
  // name no style of their own; and that of the row being read.
  std::vector<std::vector<TRun>> kolomStandaard;
  QString rijStandaard;
  long long cellen = 0;
  bladen_.clear();

  QString stijlNaam, getalNaam, configBlad;
  TSectie sectie;
  bool inGetal = false, inTabel = false;
  QString configNaam;
  int rij = 0, kolom = 0, rijHerhaald = 1;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isEndElement()) {
      const auto n = x.name();
      if (n == QLatin1String("number-style") && inGetal) {
        TGelezenGetalStijl& g = getalStijlen[getalNaam];
        g.Code = Code(sectie, QLatin1Char('.'));
        inGetal = false;
      } else if (n == QLatin1String("table") && x.namespaceUri() == NsTable) {
        inTabel = false;
      } else if (n == QLatin1String("table-row") && inTabel) {
        rij += rijHerhaald;
      } else if (n == QLatin1String("config-item-map-entry")) {
        configBlad.clear();
      }
      continue;
    }
    if (!x.isStartElement()) continue;
    const auto n = x.name();
    const auto a = x.attributes();
    const QString ns = x.namespaceUri().toString();
    if (ns == NsNumber && n == QLatin1String("number-style")) {
      getalNaam = a.value(NsStyle, QStringLiteral("name")).toString();
      sectie = TSectie();
      sectie.MinCijfers = 0;
      inGetal = true;
    } else if (inGetal && ns == NsNumber && n == QLatin1String("number")) {
      sectie.HeeftGetal = true;
      sectie.Decimalen = a.value(NsNumber, QStringLiteral("decimal-places")).toInt();
      sectie.MinCijfers = a.value(NsNumber, QStringLiteral("min-integer-digits")).toInt();
      sectie.Groepering = a.value(NsNumber, QStringLiteral("grouping")) == QLatin1String("true");
    } else if (inGetal && ns == NsNumber && n == QLatin1String("text")) {
      (sectie.HeeftGetal ? sectie.Na : sectie.Voor) += x.readElementText();
    } else if (inGetal && ns == NsStyle && n == QLatin1String("map")) {
      if (a.value(NsStyle, QStringLiteral("condition")) == QLatin1String("value()>=0"))
        getalStijlen[getalNaam].Positief = a.value(NsStyle, QStringLiteral("apply-style-name")).toString();
    } else if (ns == NsStyle && n == QLatin1String("style")) {
      stijlNaam = a.value(NsStyle, QStringLiteral("name")).toString();
      TGelezenStijl& s = stijlen[stijlNaam];
      s.Ouder = a.value(NsStyle, QStringLiteral("parent-style-name")).toString();
      if (a.hasAttribute(NsWerkmap, QStringLiteral("format-code")))
        s.Formaat = QStringLiteral("=") + a.value(NsWerkmap, QStringLiteral("format-code")).toString();
      else if (a.hasAttribute(NsStyle, QStringLiteral("data-style-name")))
        s.Formaat = a.value(NsStyle, QStringLiteral("data-style-name")).toString();
    } else if (ns == NsStyle && n == QLatin1String("table-cell-properties")) {
      TGelezenStijl& s = stijlen[stijlNaam];
      const QString achter = a.value(NsFo, QStringLiteral("background-color")).toString();
      if (achter == QLatin1String("transparent"))
        s.Kleur = -1;
      else if (achter.startsWith(QLatin1Char('#')))
        s.Kleur = achter.mid(1).toInt(nullptr, 16);
      const QString slot = a.value(NsStyle, QStringLiteral("cell-protect")).toString();
      if (!slot.isEmpty()) s.Slot = slot.contains(QLatin1String("protected")) ? 1 : 0;
    } else if (ns == NsStyle && n == QLatin1String("table-column-properties")) {
      kolomBreedtes[stijlNaam] = Lengte(a.value(NsStyle, QStringLiteral("column-width")).toString());
    } else if (ns == NsConfig && n == QLatin1String("config-item-map-entry")) {
      configBlad = a.value(NsConfig, QStringLiteral("name")).toString();
    } else if (ns == NsConfig && n == QLatin1String("config-item")) {
      configNaam = a.value(NsConfig, QStringLiteral("name")).toString();
      const QString waarde = x.readElementText();
      if (!configBlad.isEmpty() && configNaam == QLatin1String("VerticalSplitMode") && waarde != QLatin1String("2"))
        bevroren[configBlad] = -1;
      if (!configBlad.isEmpty() && configNaam == QLatin1String("VerticalSplitPosition") && bevroren[configBlad] >= 0)
        bevroren[configBlad] = waarde.toInt();
    } else if (ns == NsTable && n == QLatin1String("table")) {
      auto blad = std::make_unique<TBlad>();
      blad->Naam = a.value(NsTable, QStringLiteral("name")).toString();
      blad->Beveiligd = a.value(NsTable, QStringLiteral("protected")) == QLatin1String("true");
      bladen_.push_back(std::move(blad));
      runs.emplace_back();
      volgendeKolom.push_back(1);
      kolomStandaard.emplace_back();
      inTabel = true;
      rij = 1;
      kolom = 1;
    } else if (inTabel && ns == NsTable && n == QLatin1String("table-column")) {
      const int herhaald = std::max(1, a.value(NsTable, QStringLiteral("number-columns-repeated")).toInt());
      const QString stijl = a.value(NsTable, QStringLiteral("style-name")).toString();
      int& eerste = volgendeKolom.back();
      const int laatste = std::min(eerste + herhaald - 1, MaxKolom);
      runs.back().push_back({0, eerste, 0, laatste, stijl});
      const QString standaard = a.value(NsTable, QStringLiteral("default-cell-style-name")).toString();
      if (!standaard.isEmpty()) kolomStandaard.back().push_back({0, eerste, 0, laatste, standaard});
      eerste = std::min(eerste + herhaald, MaxKolom + 1);
    } else if (inTabel && ns == NsTable && n == QLatin1String("table-row")) {
      rijHerhaald = std::max(1, a.value(NsTable, QStringLiteral("number-rows-repeated")).toInt());
      rijStandaard = a.value(NsTable, QStringLiteral("default-cell-style-name")).toString();
      kolom = 1;
    } else if (inTabel && ns == NsTable &&
               (n == QLatin1String("table-cell") || n == QLatin1String("covered-table-cell"))) {
      const int herhaald = std::max(1, a.value(NsTable, QStringLiteral("number-columns-repeated")).toInt());
      const QString stijl = a.value(NsTable, QStringLiteral("style-name")).toString();
      const QString soort = a.value(NsOffice, QStringLiteral("value-type")).toString();
      TCel cel;
      bool inhoud = !soort.isEmpty();
      if (soort == QLatin1String("float") || soort == QLatin1String("percentage") || soort == QLatin1String("currency")) {
        cel.Getal = LeesGetal(a.value(NsOffice, QStringLiteral("value")).toString(), cel.Waarde);
      } else if (soort == QLatin1String("boolean")) {
        cel.Getal = true;
        cel.Waarde = a.value(NsOffice, QStringLiteral("boolean-value")) == QLatin1String("true") ? 1 : 0;
      } else if (soort == QLatin1String("date")) {
        cel.Tekst = a.value(NsOffice, QStringLiteral("date-value")).toString();
      } else if (soort == QLatin1String("time")) {
        cel.Tekst = a.value(NsOffice, QStringLiteral("time-value")).toString();
      } else if (a.hasAttribute(NsOffice, QStringLiteral("string-value"))) {
        cel.Tekst = a.value(NsOffice, QStringLiteral("string-value")).toString();
      }
      // The text of the cell's paragraphs: a string without its own value,
      // and the text of a value the reader could not take.
      QString tekst;
      int alineas = 0, inAlinea = 0;
      for (int diepte = 1; diepte > 0 && !x.atEnd();) {
        x.readNext();
        if (x.isStartElement()) {
          ++diepte;
          if (x.name() == QLatin1String("p") || x.name() == QLatin1String("h")) {
            if (alineas++ > 0) tekst += QLatin1Char('\n');
            if (inAlinea == 0) inAlinea = diepte;
          }
          if (x.name() == QLatin1String("s"))
            tekst += QString(std::max(1, x.attributes().value(NsText, QStringLiteral("c")).toInt()), QLatin1Char(' '));
          if (x.name() == QLatin1String("tab")) tekst += QLatin1Char('\t');
          if (x.name() == QLatin1String("line-break")) tekst += QLatin1Char('\n');
          if (x.name() == QLatin1String("annotation")) {
            x.skipCurrentElement();
            --diepte;
          }
        } else if (x.isEndElement()) {
          if (diepte == inAlinea) inAlinea = 0;
          --diepte;
        } else if (x.isCharacters() && inAlinea > 0) {
          // Only the paragraphs' text: the blanks that lay out the file
          // between the elements are not the cell's.
          tekst += x.text();
        }
      }
      if (soort == QLatin1String("string") && !a.hasAttribute(NsOffice, QStringLiteral("string-value")))
        cel.Tekst = tekst;
      if (!cel.Getal && cel.Tekst.isEmpty() && soort != QLatin1String("string")) inhoud = false;
      if (inhoud && soort == QLatin1String("string") && cel.Tekst.isEmpty()) inhoud = false;
      const int r2 = std::min(rij + rijHerhaald - 1, MaxRij), c2 = std::min(kolom + herhaald - 1, MaxKolom);
      if (inhoud && rij <= MaxRij && kolom <= MaxKolom) {
        cellen += static_cast<long long>(r2 - rij + 1) * (c2 - kolom + 1);
        if (cellen > MaxCellen) throw THojaCalcFout("Too many cells in \"" + Pad.toStdString() + "\"");
        for (int r = rij; r <= r2; ++r)
          for (int c = kolom; c <= c2; ++c) bladen_.back()->Cellen[{r, c}] = cel;
      }
      if (rij <= MaxRij && kolom <= MaxKolom) {
        if (!stijl.isEmpty() || !rijStandaard.isEmpty()) {
          runs.back().push_back({rij, kolom, r2, c2, stijl.isEmpty() ? rijStandaard : stijl});
        } else {
          // The default styles of the columns the cells lie in.
          for (const TRun& k : kolomStandaard.back())
            if (k.C2 >= kolom && k.C1 <= c2)
              runs.back().push_back({rij, std::max(k.C1, kolom), r2, std::min(k.C2, c2), k.Stijl});
        }
      }
      kolom += herhaald;
    }
  }
  if (x.hasError())
    throw THojaCalcFout("\"" + Pad.toStdString() + "\" is not a spreadsheet file: " + x.errorString().toStdString());

  // Resolves a cell style, its parents included, to colour, format, lock.
  auto oplossen = [&](const QString& naam) {
    int kleur = -2, slot = -1;
    QString formaat;
    QString huidig = naam;
    for (int diepte = 0; diepte < 16 && !huidig.isEmpty(); ++diepte) {
      const auto it = stijlen.find(huidig);
      if (it == stijlen.end()) break;
      if (kleur == -2) kleur = it->second.Kleur;
      if (slot == -1) slot = it->second.Slot;
      if (formaat.isEmpty()) formaat = it->second.Formaat;
      huidig = it->second.Ouder;
    }
    if (formaat.startsWith(QLatin1Char('='))) {
      formaat = formaat.mid(1);
    } else if (!formaat.isEmpty()) {
      const auto g = getalStijlen.find(formaat);
      formaat.clear();
      if (g != getalStijlen.end()) {
        formaat = g->second.Code;
        const auto p = getalStijlen.find(g->second.Positief);
        if (p != getalStijlen.end()) formaat = p->second.Code + QLatin1Char(';') + formaat;
      }
    }
    return TStijl{kleur == -2 ? -1 : kleur, formaat, slot != 0};
  };
  for (std::size_t i = 0; i < bladen_.size(); ++i) {
    TBlad& b = *bladen_[i];
    if (const auto it = bevroren.find(b.Naam); it != bevroren.end()) b.Bevroren = std::max(it->second, 0);
    for (const TRun& run : runs[i]) {
      if (run.R1 == 0) {
        // A column: its width.
        const auto w = kolomBreedtes.find(run.Stijl);
        if (w != kolomBreedtes.end() && w->second > 0)
          for (int c = run.C1; c <= run.C2 && c - run.C1 < 1024; ++c) b.Breedtes[c] = w->second;
        continue;
      }
      const auto [kleur, formaat, slot] = oplossen(run.Stijl);
      if (kleur >= 0) {
        TOpmaak o = Opmaak(run.R1, run.C1, run.R2, run.C2, TSoort::Kleur);
        o.Kleur = kleur;
        b.Opmaak.push_back(o);
      }
      if (!formaat.isEmpty()) {
        TOpmaak o = Opmaak(run.R1, run.C1, run.R2, run.C2, TSoort::Formaat);
        o.Formaat = formaat;
        b.Opmaak.push_back(o);
      }
      if (!slot) {
        TOpmaak o = Opmaak(run.R1, run.C1, run.R2, run.C2, TSoort::Slot);
        o.Slot = false;
        b.Opmaak.push_back(o);
      }
    }
  }
}

}  // namespace platform::qt
