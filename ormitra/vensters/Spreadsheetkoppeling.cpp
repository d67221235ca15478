#include "ormitra/vensters/Spreadsheetkoppeling.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <memory>

#include "common/Programmas.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Koppeling.h"
#include "platform/qt/HojaCalc.h"

namespace ormitra {

namespace {

using platform::qt::THojaCalc;

// The one link: the workbook, the file it was written to (empty until the
// export shows it).
struct TLink {
  std::unique_ptr<THojaCalc> Document;
  QString Bestand;
};
TLink& Link() {
  static TLink link;
  return link;
}

const QString SpreadsheetMime = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

THojaCalc& Document() {
  if (!Link().Document) throw platform::qt::THojaCalcFout("No spreadsheet open");
  return *Link().Document;
}

// The office suite's spreadsheet program on the search path; empty: none.
QString ZoekenCalc() {
  auto& p = platform::Haak<common::TProgrammaKoppeling>();
  for (const char* naam : {"localc", "soffice", "libreoffice"}) {
    const QString pad = p.Zoeken(QString::fromLatin1(naam));
    if (!pad.isEmpty()) return pad;
  }
  return {};
}

bool DesktopSpreadsheet() { return platform::Haak<common::TProgrammaKoppeling>().LezerAanwezig(SpreadsheetMime); }

QString WerkmapBestand() {
  const QString map =
      !SpreadsheetMap.isEmpty()
          ? SpreadsheetMap
          : QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("Spreadsheet"));
  QDir().mkpath(map);
  // Named after the project, so that two projects open at once keep their
  // workbooks apart.
  const QString project = QFileInfo(QString::fromStdString(MainForm.Databestand)).completeBaseName();
  return QDir(map).filePath((project.isEmpty() ? QString() : project + QLatin1Char('-')) +
                            QStringLiteral("Grondlagen.fods"));
}

// The name of the sheet of phase Fase and one side.
QString BladNaam(int Fase, bool Links) {
  return T(619) + QString::number(Fase) + QLatin1Char(' ') + T(Links ? 527 : 528);
}

// The workbook was written but no program shows it: the user is told
// where it is, so that it can be opened, edited and read back by hand.
void MeldenNietGetoond(const QString& Oorzaak, const QString& Bestand) {
  TonenMelding((Oorzaak + T(5985).arg(QDir::toNativeSeparators(Bestand))).toStdString(),
               platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

}  // namespace

void AanmakenSpreadSheet(bool PerZijde, bool& Gelukt) {
  Gelukt = true;
  // Which program will show the workbook: the chosen one, else the other.
  const bool calc = !ZoekenCalc().isEmpty();
  const bool desktop = CodeExterneSpreadSheet == 0 && DesktopSpreadsheet();
  if (!calc && !desktop) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    TonenMelding(ResourceLocalizer::GetString(2134), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    Gelukt = false;
    CodeExterneSpreadSheet = 1;
    return;
  }
  if (!desktop) CodeExterneSpreadSheet = 1;
  Link() = TLink();
  auto document = std::make_unique<THojaCalc>(platform::qt::thcOpenOffice, true);
  document->DecimaalTeken = QLatin1Char(FormaatDecimaalTeken);
  SpreadSheetCursorBezig();
  document->ActivateSheetByIndex(1);
  if (PerZijde) {
    document->ActiveSheetName(T(527));
    document->AddNewSheet(T(528), 1);
  } else {
    document->ActiveSheetName(BladNaam(1, true));
    document->AddNewSheet(BladNaam(1, false), 1);
    for (int i = 2; i <= AantalBouwfasen; ++i) {
      document->AddNewSheet(BladNaam(i, true), 2 * i - 2);
      document->AddNewSheet(BladNaam(i, false), 2 * i - 1);
    }
  }
  document->ActivateSheetByIndex(1);
  Link().Document = std::move(document);
}

void AfsluitenSpreadSheet() {
  if (SpreadSheetGeopend()) platform::Haak().BezigCursor(false);
  Link() = TLink();
}

bool VragenAfsluitenSpreadSheet() {
  if (!SpreadSheetGeopend()) return true;
  return TonenMelding(ResourceLocalizer::GetString(2136), platform::MeldingSoort::Waarschuwing,
                      platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja;
}

bool SpreadSheetGeopend() {
  const TLink& l = Link();
  if (!l.Document) return false;
  if (l.Bestand.isEmpty()) return true;
  // The office suite keeps a lock file beside a document while it has it
  // open; the desktop gives no other way to know about another program.
  const QFileInfo f(l.Bestand);
  return QFileInfo::exists(f.dir().filePath(QStringLiteral(".~lock.") + f.fileName() + QLatin1Char('#')));
}

QString SpreadSheetBestand() { return Link().Document ? Link().Bestand : QString(); }

void SpreadSheetCursorBezig() { platform::Haak().BezigCursor(true); }
void SpreadSheetCursorNormaal() { platform::Haak().BezigCursor(false); }

void ActiverenWerkblad(int Index) {
  if (SpreadSheetGeopend()) Document().ActivateSheetByIndex(Index);
}

void SchrijvenCel(int Rij, int Kolom, const QVariant& Waarde) { Document().SetCellValue(Rij, Kolom, Waarde); }

QVariant LezenCel(int Rij, int Kolom) {
  const QString t = Document().GetCellText(Rij, Kolom);
  if (t.isEmpty()) return {};
  bool ok = false;
  const double x = QLocale::c().toDouble(t, &ok);
  if (!ok) return t;
  if (!t.contains(QLatin1Char('.'))) {
    const int geheel = t.toInt(&ok);
    if (ok) return geheel;
  }
  return x;
}

void BepalenAantalRijen(const QString& Kolom, int EersteRij, int& Aantal) {
  Aantal = Document().getUsedRange(Kolom) + 1 - EersteRij;
}

void InstellenGetalFormaat(const QString& BereikBegin, const QString& BereikEinde, QString Formaat) {
  THojaCalc& d = Document();
  // The decimal separator of the numbers the program writes: 1.2 in its own
  // form in B2, read back as shown. B2 gets back what it held (a blank
  // left there would count as a layer row on import).
  const QString bewaard = d.GetCellText(2, 2);
  d.SetCellText(2, 2, QStringLiteral("1") + QLatin1Char(FormaatDecimaalTeken) + QStringLiteral("2"));
  const bool punt = d.CellString(2, 2).contains(QLatin1Char('.'));
  d.SetCellText(2, 2, bewaard);
  if (!punt) Formaat.replace(QLatin1Char('.'), QLatin1Char(','));
  d.SetNumberFormat(BereikBegin, BereikEinde, Formaat + QStringLiteral(" ;-") + Formaat);
}

void BevriezenRijen(const QString& Cel) { Document().FreezeRows(THojaCalc::CelPositie(Cel).first - 1); }

void InstellenAchtergrondKleur(const QString& BereikBegin, const QString& BereikEinde, int Rood, int Groen,
                               int Blauw) {
  Document().BackgroundColorByName(BereikBegin, BereikEinde, Rood, Groen, Blauw);
}

void BlokkerenCellen(const QString& BereikBegin, const QString& BereikEinde, bool Blokken) {
  Document().BlokkenCellen(BereikBegin, BereikEinde, Blokken);
}

void InstellenKolomBreedte(const QString& BereikBegin, const QString& BereikEinde, int Breedte) {
  Document().ColumnWidthByRange(BereikBegin, BereikEinde, Breedte);
}

void TekenenCelRand(int, int, const std::string&) {}
void AfrondenOpmaak() {}

bool TonenSpreadSheet() {
  THojaCalc& d = Document();
  const QString bestand = WerkmapBestand();
  d.SaveDocAs(bestand, false);
  Link().Bestand = bestand;
  auto& p = platform::Haak<common::TProgrammaKoppeling>();
  // The program may end at once with an error of its own (a broken
  // profile, no display); then the user is told all the same.
  const auto mislukt = [bestand](const QString& fout) {
    MeldenNietGetoond(T(5986).arg(fout) + QStringLiteral("\n\n"), bestand);
  };
  bool getoond = false;
  if (CodeExterneSpreadSheet == 0) getoond = p.Openen(bestand, mislukt);
  if (!getoond) {
    const QString calc = ZoekenCalc();
    getoond = !calc.isEmpty() && p.Starten(calc, {QStringLiteral("--calc"), bestand}, mislukt);
    if (getoond) CodeExterneSpreadSheet = 1;
  }
  if (!getoond) MeldenNietGetoond({}, bestand);
  return getoond;
}

void InlezenSpreadSheet() {
  const QString bestand = SpreadSheetBestand();
  if (bestand.isEmpty()) throw platform::qt::THojaCalcFout("No spreadsheet open");
  auto document = std::make_unique<THojaCalc>(bestand, true);
  document->DecimaalTeken = QLatin1Char(FormaatDecimaalTeken);
  Link().Document = std::move(document);
}

THojaCalc* SpreadSheetDocument() { return Link().Document.get(); }

}  // namespace ormitra
