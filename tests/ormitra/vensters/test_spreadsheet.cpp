// The spreadsheet workbook and the link the soil window exchanges its tables
// through: sheet names, cells, colours, widths, formats, locks and frozen
// rows, kept in a Flat ODS file that is read back by our reader, by an
// independent one (Python's standard XML parser) and converted by the
// office suite where it is installed (a ctest of its own).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "../QtTestApplicatie.h"
#include "common/Programmas.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"
#include "platform/Koppeling.h"
#include "platform/qt/HojaCalc.h"
#include "tests/ormitra/ProgrammaLijst.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra {
namespace {

using platform::qt::THojaCalc;
using platform::qt::THojaCalcFout;

QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// ------------------------------------------------------------- the workbook

TEST(Werkmap, SheetNamesAreCleanedAsTheProgramsNeedThem) {
  struct Geval {
    QString naam;
    int bladen;
    QString verwacht;
  } gevallen[] = {
      {"a/b:c", 1, "a_b_c"},
      {"x\\y?z*[1]\"q\"", 1, "x_y_z__1__q_"},
      {"   ", 2, "Plan2"},  // blank: "Plan" and the sheet count
      {"", 3, "Plan3"},
      {" keep blanks ", 1, " keep blanks "},  // trimming only tests
      {QString(40, 'k'), 1, QString(31, 'k')},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(THojaCalc::CleanSheetName(g.naam, g.bladen), g.verwacht) << g.naam.toStdString();
}

TEST(Werkmap, FileUrls) {
  EXPECT_EQ(THojaCalc::PathToFileUrl("C:\\Data\\grond.fods"), "file:///C:/Data/grond.fods");
  EXPECT_EQ(THojaCalc::PathToFileUrl("/home/u/grond.fods"), "file:////home/u/grond.fods");
  EXPECT_EQ(THojaCalc::PathToFileUrl("file:///tmp/x.fods"), "file:///tmp/x.fods");
  EXPECT_EQ(THojaCalc::PathToFileUrl("FILE:///tmp/x.fods"), "FILE:///tmp/x.fods");
}

TEST(Werkmap, OnlyTheOfficeKindMakesADocument) {
  try {
    THojaCalc h(platform::qt::thcExcel, true);
    FAIL() << "no document for the other kind";
  } catch (const THojaCalcFout& e) {
    EXPECT_STREQ(e.what(), "THojaCalc.create failed, may be no Office is installed?");
  }
  THojaCalc h(platform::qt::thcNone, false);
  EXPECT_TRUE(h.IsOpenOffice());
  EXPECT_TRUE(h.DocLoaded());
  EXPECT_EQ(h.CountSheets(), 1);
}

TEST(Werkmap, ActivatingSheetsAddsThemUpToABound) {
  THojaCalc h(platform::qt::thcOpenOffice, true);
  try {
    h.ActivateSheetByIndex(0);
    FAIL();
  } catch (const THojaCalcFout& e) {
    EXPECT_STREQ(e.what(), "Can not activate sheet #0");
  }
  EXPECT_TRUE(h.ActivateSheetByIndex(2));  // one sheet "New sheet" after the first
  EXPECT_EQ(h.CountSheets(), 2);
  EXPECT_EQ(h.ActiveSheetName(), "New sheet");
  EXPECT_TRUE(h.ActivateSheetByIndex(4));  // each added sheet has a name of its own
  EXPECT_EQ(h.CountSheets(), 4);
  EXPECT_EQ(h.ActiveSheetName(), "New sheet 3");
  // Far beyond the last sheet: refused, nothing added.
  EXPECT_THROW(h.ActivateSheetByIndex(4 + THojaCalc::MaxToegevoegd + 1), THojaCalcFout);
  EXPECT_EQ(h.CountSheets(), 4);
  EXPECT_TRUE(h.ActivateSheetByName("new SHEET", false));
  EXPECT_EQ(h.ActiveSheetIndex(), 1);
  EXPECT_FALSE(h.ActivateSheetByName("nothing", false));
  EXPECT_EQ(h.ActiveSheetIndex(), 1);
  EXPECT_THROW(h.ActivateSheetByName("new SHEET", true), THojaCalcFout);
  EXPECT_THROW(h.AddNewSheet("Sheet1", 0), THojaCalcFout);  // a name taken
}

TEST(Werkmap, CellsHoldNumbersAndTexts) {
  THojaCalc h(platform::qt::thcOpenOffice, true);
  h.SetCellText(1, 1, "12");
  h.SetCellText(1, 2, "12.50");
  h.SetCellText(1, 3, "abc");
  h.SetCellText(1, 4, "1,5");  // not a number with "."
  h.SetCellValue(2, 1, 0.1 + 0.2);
  h.SetCellValue(2, 2, QString("7"));
  EXPECT_EQ(h.GetCellText(1, 1), "12");
  EXPECT_EQ(h.GetCellValue(1, 1).typeId(), QMetaType::Double);
  EXPECT_EQ(h.GetCellText(1, 2), "12.5");
  EXPECT_EQ(h.GetCellValue(1, 3), QVariant("abc"));
  EXPECT_EQ(h.GetCellValue(1, 4), QVariant("1,5"));
  EXPECT_EQ(h.GetCellValue(2, 1).toDouble(), 0.1 + 0.2);  // shortest text, exact value
  EXPECT_EQ(h.GetCellValue(2, 2).typeId(), QMetaType::Double);
  h.SetCellText(1, 3, "");
  EXPECT_FALSE(h.GetCellValue(1, 3).isValid());
  EXPECT_EQ(h.getUsedRange(), 1);  // rows 1 and 2 used: last index 1
  // By name, also on another sheet, which stays inactive afterwards.
  h.AddNewSheet("Second", 1);
  h.SetCellTextByName("C3", "x");
  h.ActivateSheetByIndex(1);
  EXPECT_EQ(h.GetCellTextByName("second!C3:D4"), "x");
  EXPECT_EQ(h.ActiveSheetIndex(), 0);
  try {
    h.GetCellTextByName("Third!A1");
    FAIL();
  } catch (const THojaCalcFout& e) {
    EXPECT_STREQ(e.what(), "Sheet \"Third\" not present in the document.");
  }
  EXPECT_THROW(h.SetCellTextByName("1A", "x"), THojaCalcFout);
}

TEST(Werkmap, RangesGetColoursWidthsFormatsAndLocks) {
  THojaCalc h(platform::qt::thcOpenOffice, true);
  h.BackgroundColorByName("A1", "J1", 255, 150, 150);
  EXPECT_EQ(h.CellBackColor(1, 1), 0xFF9696);
  EXPECT_EQ(h.CellBackColor(1, 10), 0xFF9696);
  EXPECT_EQ(h.CellBackColor(1, 11), -1);
  EXPECT_EQ(h.CellBackColor(2, 1), -1);
  h.BackgroundColorByName("B2", "B2", 256 + 1, 2, 3);  // each part its low byte
  EXPECT_EQ(h.CellBackColor(2, 2), 0x010203);
  h.BackgroundColor(3, 3, 0x0000FF);  // a Windows colour value: red in the low byte
  EXPECT_EQ(h.CellBackColor(3, 3), 0xFF0000);

  h.ColumnWidthByRange("B1", "D1", 15);
  for (int c : {2, 3, 4}) EXPECT_EQ(h.ColumnWidthOf(c), 3000) << c;
  EXPECT_EQ(h.ColumnWidthOf(1), 0);
  EXPECT_EQ(h.ColumnWidthOf(5), 0);
  h.ColumnWidth(2, 15);
  EXPECT_EQ(h.ColumnWidthOf(2), 15);

  EXPECT_TRUE(h.CellLocked(5, 5));  // cells are locked until unlocked
  EXPECT_FALSE(h.IsActiveSheetProtected());
  h.BlokkenCellen("B2", "K65535", false);
  EXPECT_TRUE(h.IsActiveSheetProtected());
  EXPECT_FALSE(h.CellLocked(65535, 11));
  EXPECT_TRUE(h.CellLocked(1, 2));
  h.BlokkenCellen("C3", "C3", true);
  EXPECT_TRUE(h.CellLocked(3, 3));

  // The number format keeps B1 as it was; a comma program turns the points.
  h.SetCellText(1, 2, "name");
  h.SetNumberFormat("B2", "I65535", "###0.000 ;-###0.000");
  EXPECT_EQ(h.CellNumberFormat(100, 9), "###0.000 ;-###0.000");
  EXPECT_EQ(h.GetCellText(1, 2), "name");
  h.DecimaalTeken = ',';
  h.SetNumberFormat("J2", "J65535", "###0.000 ;-###0.000");
  EXPECT_EQ(h.CellNumberFormat(2, 10), "###0,000 ;-###0,000");
  EXPECT_EQ(h.GetCellText(1, 2), "name");
}

// A workbook with something of everything, as the soil tables use it.
void VullenVoorbeeld(THojaCalc& h) {
  h.ActiveSheetName("Phase no. 1 LEFT side");
  h.AddNewSheet("Phase no. 1 RIGHT side", 1);
  h.ActivateSheetByIndex(1);
  h.FreezeRows(1);
  h.SetNumberFormat("B2", "I65535", "###0.000 ;-###0.000");
  h.SetCellText(1, 1, "Layer no.");
  h.SetCellText(1, 2, "Description");
  h.SetCellText(1, 3, "Top side");
  for (int r = 2; r <= 4; ++r) {
    h.SetCellValue(r, 1, r - 1);
    h.SetCellValue(r, 2, QString("Clay <%1> & \"sand\"").arg(r));
    h.SetCellValue(r, 3, -1.25 * r);
  }
  h.BackgroundColorByName("A2", "A65535", 255, 210, 210);
  h.BackgroundColorByName("A1", "C1", 255, 150, 150);
  h.BackgroundColorByName("B2", "C65535", 210, 255, 210);
  h.BlokkenCellen("A1", "A65535", true);
  h.BlokkenCellen("B2", "C65535", false);
  h.ColumnWidthByRange("B1", "B1", 30);
  h.ColumnWidthByRange("C1", "C1", 15);
  h.ActivateSheetByIndex(2);
  h.SetCellValue(7, 4, 3.5);
}

TEST(Werkmap, WrittenFileReadsBackTheSame) {
  test::TijdelijkeMap map("werkmap");
  const QString pad = Q(map / "grond.fods");
  {
    THojaCalc h(platform::qt::thcOpenOffice, true);
    VullenVoorbeeld(h);
    ASSERT_TRUE(h.SaveDocAs(pad, false));
    EXPECT_EQ(h.FileName, pad);
  }
  THojaCalc h(pad, true);
  ASSERT_EQ(h.CountSheets(), 2);
  EXPECT_EQ(h.ActiveSheetName(), "Phase no. 1 LEFT side");
  EXPECT_EQ(h.FrozenRows(), 1);
  EXPECT_TRUE(h.IsActiveSheetProtected());
  EXPECT_EQ(h.GetCellText(1, 2), "Description");
  EXPECT_EQ(h.GetCellText(3, 2), "Clay <3> & \"sand\"");
  EXPECT_EQ(h.GetCellValue(4, 3).toDouble(), -5.0);
  EXPECT_EQ(h.GetCellText(2, 1), "1");
  EXPECT_EQ(h.getUsedRange(), 3);
  EXPECT_EQ(h.CellBackColor(1, 3), 0xFF9696);
  EXPECT_EQ(h.CellBackColor(60000, 1), 0xFFD2D2);
  EXPECT_EQ(h.CellBackColor(65535, 3), 0xD2FFD2);
  EXPECT_EQ(h.CellBackColor(65536, 3), -1);
  EXPECT_EQ(h.CellBackColor(2, 4), -1);
  EXPECT_TRUE(h.CellLocked(3, 1));
  EXPECT_FALSE(h.CellLocked(3, 2));
  EXPECT_TRUE(h.CellLocked(1, 2));
  EXPECT_EQ(h.CellNumberFormat(5, 2), "###0.000 ;-###0.000");
  EXPECT_EQ(h.ColumnWidthOf(2), 6000);
  EXPECT_EQ(h.ColumnWidthOf(3), 3000);
  EXPECT_EQ(h.ColumnWidthOf(1), 0);
  h.ActivateSheetByIndex(2);
  EXPECT_EQ(h.ActiveSheetName(), "Phase no. 1 RIGHT side");
  EXPECT_EQ(h.GetCellText(7, 4), "3.5");
  EXPECT_EQ(h.getUsedRange(), 6);
  EXPECT_FALSE(h.IsActiveSheetProtected());
  EXPECT_EQ(h.FrozenRows(), 0);
}

TEST(Werkmap, AnIndependentParserReadsWhatWasWritten) {
  const QString python = QStandardPaths::findExecutable("python3");
  if (python.isEmpty()) GTEST_SKIP() << "python3 missing";
  test::TijdelijkeMap map("werkmap");
  const QString pad = Q(map / "grond.fods");
  THojaCalc h(platform::qt::thcOpenOffice, true);
  VullenVoorbeeld(h);
  h.SaveDocAs(pad);
  // The file for the office suite's conversion test, when it asks for one.
  if (const QByteArray uit = qgetenv("ORMITRA_FODS_UIT"); !uit.isEmpty()) h.SaveDocAs(QString::fromLocal8Bit(uit));
  QProcess p;
  p.start(python, {QStringLiteral(ORMITRA_TESTMAP "/fods_samenvatting.py"), pad});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(p));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QJsonArray bladen = QJsonDocument::fromJson(p.readAllStandardOutput()).object()["bladen"].toArray();
  ASSERT_EQ(bladen.size(), 2);
  const QJsonObject b1 = bladen[0].toObject();
  EXPECT_EQ(b1["naam"].toString(), "Phase no. 1 LEFT side");
  EXPECT_EQ(bladen[1].toObject()["naam"].toString(), "Phase no. 1 RIGHT side");
  EXPECT_TRUE(b1["beveiligd"].toBool());
  EXPECT_EQ(b1["bevroren"].toInt(), 1);
  const QJsonArray breedtes = b1["breedtes"].toArray();
  ASSERT_GE(breedtes.size(), 3);
  EXPECT_TRUE(breedtes[0].isNull());
  EXPECT_EQ(breedtes[1].toString(), "60mm");  // 30 × 200 / 100 mm
  EXPECT_EQ(breedtes[2].toString(), "30mm");
  const QJsonObject cellen = b1["cellen"].toObject();
  auto cel = [&](int r, int c) { return cellen[QString("%1,%2").arg(r).arg(c)].toObject(); };
  EXPECT_EQ(cel(1, 2)["waarde"].toString(), "Description");
  EXPECT_EQ(cel(1, 2)["kleur"].toString(), "#ff9696");
  EXPECT_EQ(cel(1, 2)["slot"].toString(), "protected");
  EXPECT_EQ(cel(2, 1)["waarde"].toDouble(), 1.0);
  EXPECT_EQ(cel(2, 1)["kleur"].toString(), "#ffd2d2");
  EXPECT_EQ(cel(3, 2)["waarde"].toString(), "Clay <3> & \"sand\"");
  EXPECT_EQ(cel(4, 3)["waarde"].toDouble(), -5.0);
  EXPECT_EQ(cel(4, 3)["kleur"].toString(), "#d2ffd2");
  EXPECT_EQ(cel(4, 3)["slot"].toString(), "none");
  // "###0.000" holds one compulsory integer digit and three decimals.
  EXPECT_EQ(cel(4, 3)["formaat"].toString(), "0.000 ;-0.000");
  EXPECT_EQ(cel(20, 2)["kleur"].toString(), "#d2ffd2");  // an empty row of the range
  EXPECT_TRUE(cel(20, 2)["waarde"].isNull());
}

// The workbook of VullenVoorbeeld as the office suite saved it again (its
// own styles, default cell styles of columns, repeated rows, text laid out
// over lines). Converted without a window, it kept no view: no frozen rows.
TEST(Werkmap, ReadsTheFileAsTheOfficeSuiteSavedIt) {
  THojaCalc h(QStringLiteral(ORMITRA_TESTMAP "/werkmap_door_calc_bewaard.fods"), true);
  ASSERT_EQ(h.CountSheets(), 2);
  EXPECT_EQ(h.ActiveSheetName(), "Phase no. 1 LEFT side");
  EXPECT_EQ(h.FrozenRows(), 0);
  EXPECT_TRUE(h.IsActiveSheetProtected());
  EXPECT_EQ(h.getUsedRange(), 3);
  EXPECT_EQ(h.GetCellText(1, 3), "Top side");
  EXPECT_EQ(h.GetCellText(4, 2), "Clay <4> & \"sand\"");
  EXPECT_EQ(h.GetCellValue(3, 3).toDouble(), -3.75);
  EXPECT_EQ(h.GetCellText(2, 1), "1");
  EXPECT_EQ(h.CellBackColor(1, 2), 0xFF9696);
  EXPECT_EQ(h.CellBackColor(65535, 1), 0xFFD2D2);
  EXPECT_EQ(h.CellBackColor(30, 3), 0xD2FFD2);
  EXPECT_EQ(h.CellBackColor(30, 4), -1);
  EXPECT_FALSE(h.CellLocked(30, 3));
  EXPECT_TRUE(h.CellLocked(30, 1));
  EXPECT_TRUE(h.CellLocked(30, 4));
  EXPECT_EQ(h.CellNumberFormat(3, 3), "0.000 ;-0.000");
  // Kept in inches with four decimals: within 1/100 mm.
  EXPECT_NEAR(h.ColumnWidthOf(2), 6000, 1);
  EXPECT_NEAR(h.ColumnWidthOf(3), 3000, 1);
  h.ActivateSheetByIndex(2);
  EXPECT_EQ(h.GetCellText(7, 4), "3.5");
  EXPECT_EQ(h.getUsedRange(), 6);
}

TEST(Werkmap, AFileThatIsNoSpreadsheetIsRefused) {
  test::TijdelijkeMap map("werkmap");
  const QString pad = Q(map / "kapot.fods");
  QFile f(pad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"><unclosed>");
  f.close();
  EXPECT_THROW(THojaCalc(pad, true), THojaCalcFout);
  EXPECT_THROW(THojaCalc(Q(map / "missing.fods"), true), THojaCalcFout);
}

// ---------------------------------------------------------------- the link

using Programmas = test::ProgrammaLijst;

class Koppeling : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    SpreadsheetMap = Q(map.pad());
    programmas.gevonden = {"soffice"};
  }
  test::TijdelijkeMap map{"spreadsheet"};
  Programmas programmas;
  platform::HaakBlok programmaBlok{programmas};
  platform::OpnameKoppeling opname;
  platform::HaakBlok opnameBlok{opname};
};

TEST_F(Koppeling, SheetsPerPhaseAndSide) {
  AantalBouwfasen = 3;
  CodeExterneSpreadSheet = 1;
  bool gelukt = false;
  AanmakenSpreadSheet(false, gelukt);
  ASSERT_TRUE(gelukt);
  THojaCalc* d = SpreadSheetDocument();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->CountSheets(), 6);
  EXPECT_EQ(d->ActiveSheetIndex(), 0);
  const char* namen[] = {"Phase no. 1 LEFT side", "Phase no. 1 RIGHT side", "Phase no. 2 LEFT side",
                         "Phase no. 2 RIGHT side", "Phase no. 3 LEFT side", "Phase no. 3 RIGHT side"};
  for (int i = 0; i < 6; ++i) {
    d->ActivateSheetByIndex(i + 1);
    EXPECT_EQ(d->ActiveSheetName(), namen[i]);
  }
  ActiverenWerkblad(2 * (2 - 1) + 1 + 1);  // phase 2, right side
  EXPECT_EQ(d->ActiveSheetName(), "Phase no. 2 RIGHT side");

  AanmakenSpreadSheet(true, gelukt);
  ASSERT_TRUE(gelukt);
  d = SpreadSheetDocument();
  ASSERT_EQ(d->CountSheets(), 2);
  EXPECT_EQ(d->ActiveSheetName(), "LEFT side");
  d->ActivateSheetByIndex(2);
  EXPECT_EQ(d->ActiveSheetName(), "RIGHT side");
  EXPECT_TRUE(opname.meldingen.empty());
}

TEST_F(Koppeling, WithoutAnyProgramNothingOpens) {
  programmas.gevonden.clear();
  CodeExterneSpreadSheet = 0;
  bool gelukt = true;
  AanmakenSpreadSheet(false, gelukt);
  EXPECT_FALSE(gelukt);
  EXPECT_FALSE(SpreadSheetDocument());
  EXPECT_EQ(CodeExterneSpreadSheet, 1);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst.rfind("Both the spreadsheet", 0), 0u);
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
}

TEST_F(Koppeling, FormatsFrozenRowsAndCells) {
  bool gelukt = false;
  AanmakenSpreadSheet(true, gelukt);
  ASSERT_TRUE(gelukt);
  THojaCalc& d = *SpreadSheetDocument();
  InstellenGetalFormaat("B2", "I65535", "###0.000");
  EXPECT_EQ(d.CellNumberFormat(2, 2), "###0.000 ;-###0.000");
  // B2 is the test cell: it is left as it was (empty), so that it does not
  // count as a layer row.
  EXPECT_FALSE(d.GetCellValue(2, 2).isValid());
  int n = -1;
  BepalenAantalRijen("C65535", 1, n);
  EXPECT_EQ(n, 0);
  FormaatDecimaalTeken = ',';
  InstellenGetalFormaat("J2", "J65535", "###0.000");
  EXPECT_EQ(d.CellNumberFormat(2, 10), "###0,000 ;-###0,000");
  FormaatDecimaalTeken = '.';

  BevriezenRijen("B2");
  EXPECT_EQ(d.FrozenRows(), 1);
  InstellenKolomBreedte("C1", "K1", 15);
  EXPECT_EQ(d.ColumnWidthOf(11), 3000);
  InstellenAchtergrondKleur("A1", "K1", 255, 150, 150);
  EXPECT_EQ(d.CellBackColor(1, 11), 0xFF9696);
  BlokkerenCellen("B2", "K65535", false);
  EXPECT_TRUE(d.IsActiveSheetProtected());
  EXPECT_FALSE(d.CellLocked(2, 2));

  struct Geval {
    QVariant in, uit;
    QMetaType::Type soort;
  } gevallen[] = {
      {QString("12"), 12, QMetaType::Int},
      {12, 12, QMetaType::Int},
      {QString("12.5"), 12.5, QMetaType::Double},
      {-0.25, -0.25, QMetaType::Double},
      {QString("abc"), QString("abc"), QMetaType::QString},
  };
  int rij = 2;
  for (const Geval& g : gevallen) {
    SchrijvenCel(rij, 3, g.in);
    const QVariant v = LezenCel(rij, 3);
    EXPECT_EQ(v.typeId(), g.soort) << rij;
    EXPECT_EQ(v, g.uit) << rij;
    ++rij;
  }
  EXPECT_FALSE(LezenCel(2, 4).isValid());
  for (int r = 2; r <= 11; ++r) SchrijvenCel(r, 3, r);
  BepalenAantalRijen("C65535", 1, n);
  EXPECT_EQ(n, 10);  // data in rows 2 to 11
}

TEST_F(Koppeling, ShownWithTheChosenProgramAndAskedAboutWhileOpen) {
  EXPECT_TRUE(VragenAfsluitenSpreadSheet());  // no link: no question
  EXPECT_TRUE(opname.meldingen.empty());
  bool gelukt = false;
  CodeExterneSpreadSheet = 1;
  AanmakenSpreadSheet(true, gelukt);
  ASSERT_TRUE(gelukt);
  EXPECT_TRUE(SpreadSheetGeopend());  // being built
  ASSERT_TRUE(TonenSpreadSheet());
  const QString bestand = SpreadSheetBestand();
  EXPECT_TRUE(QFile::exists(bestand));
  EXPECT_EQ(QFileInfo(bestand).dir(), QDir(Q(map.pad())));
  EXPECT_EQ(QFileInfo(bestand).fileName(), "Grondlagen.fods");  // no project name yet
  ASSERT_EQ(programmas.gestart.size(), 1u);
  EXPECT_EQ(programmas.gestart[0], (QStringList{"/usr/bin/soffice", "--calc", bestand}));
  EXPECT_TRUE(programmas.geopend.empty());

  // Open while the office suite holds its lock beside the file.
  EXPECT_FALSE(SpreadSheetGeopend());
  const QString slot = Q(map / (".~lock." + QFileInfo(bestand).fileName().toStdString() + "#"));
  QFile(slot).open(QIODevice::WriteOnly);
  EXPECT_TRUE(SpreadSheetGeopend());
  opname.antwoorden = {platform::Resultaat::Nee};
  EXPECT_FALSE(VragenAfsluitenSpreadSheet());
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst.rfind("At the conclusion of this window", 0), 0u);
  opname.antwoorden = {platform::Resultaat::Ja};
  EXPECT_TRUE(VragenAfsluitenSpreadSheet());
  AfsluitenSpreadSheet();
  EXPECT_FALSE(SpreadSheetGeopend());
  EXPECT_TRUE(SpreadSheetBestand().isEmpty());
  EXPECT_TRUE(QFile::exists(bestand));  // what the user saved stays

  // The desktop's program when chosen and present; else the office suite.
  // A named project names the workbook.
  MainForm.Databestand = "/data/Quay wall.ormjob";
  programmas.gestart.clear();
  CodeExterneSpreadSheet = 0;
  programmas.lezer = true;
  AanmakenSpreadSheet(true, gelukt);
  ASSERT_TRUE(TonenSpreadSheet());
  EXPECT_EQ(programmas.geopend, QStringList{SpreadSheetBestand()});
  EXPECT_EQ(QFileInfo(SpreadSheetBestand()).fileName(), "Quay wall-Grondlagen.fods");
  EXPECT_TRUE(programmas.gestart.empty());
  EXPECT_EQ(CodeExterneSpreadSheet, 0);
  programmas.lezer = false;
  AanmakenSpreadSheet(true, gelukt);
  EXPECT_EQ(CodeExterneSpreadSheet, 1);
}

// The workbook is written before any program is asked to show it; when none
// can, or the office suite ends at once with an error, the user learns where
// the file is, and the link keeps it for reading back.
TEST_F(Koppeling, AWorkbookNoProgramShowsIsNamedAndKept) {
  struct Geval {
    const char* naam;
    bool calcGevonden;  // the office suite is on the path when shown
    bool desktop;       // the desktop's program for spreadsheets is chosen and there
    const char* fout;   // what the started program says as it ends; null: it did not start
  } gevallen[] = {
      {"no program any more", false, false, nullptr},
      {"office suite ends at once", true, false, "Unspecified Application Error"},
      {"desktop's program ends at once", false, true, "exit code 4"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    opname.meldingen.clear();
    programmas.gestart.clear();
    programmas.bewaakt.clear();
    programmas.gevonden = {"soffice"};
    CodeExterneSpreadSheet = g.desktop ? 0 : 1;
    programmas.lezer = g.desktop;
    programmas.geopend.clear();
    bool gelukt = false;
    AanmakenSpreadSheet(true, gelukt);
    ASSERT_TRUE(gelukt);
    SchrijvenCel(2, 2, QStringLiteral("kept"));
    if (!g.calcGevonden) programmas.gevonden.clear();
    const bool getoond = TonenSpreadSheet();
    const QString bestand = SpreadSheetBestand();
    ASSERT_FALSE(bestand.isEmpty());
    if (g.fout) {
      EXPECT_TRUE(getoond);
      EXPECT_TRUE(opname.meldingen.empty());  // nothing known yet
      EXPECT_EQ(programmas.geopend.size() + programmas.gestart.size(), 1u);
      ASSERT_EQ(programmas.bewaakt.size(), 1u);
      ASSERT_TRUE(programmas.bewaakt[0]);
      programmas.bewaakt[0](QString::fromLatin1(g.fout));
    } else {
      EXPECT_FALSE(getoond);
      EXPECT_TRUE(programmas.gestart.empty());
    }
    ASSERT_EQ(opname.meldingen.size(), 1u);
    const std::string& tekst = opname.meldingen[0].tekst;
    EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
    EXPECT_NE(tekst.find(QDir::toNativeSeparators(bestand).toStdString()), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Both the spreadsheet"), std::string::npos) << tekst;
    if (g.fout) {
      EXPECT_NE(tekst.find(g.fout), std::string::npos) << tekst;
    }
    // The file is there and the link still reads it back.
    EXPECT_EQ(SpreadSheetBestand(), bestand);
    ASSERT_TRUE(QFile::exists(bestand));
    InlezenSpreadSheet();
    EXPECT_EQ(SpreadSheetDocument()->GetCellText(2, 2), "kept");
    AfsluitenSpreadSheet();
  }
  programmas.lezer = false;
}

}  // namespace
}  // namespace ormitra
