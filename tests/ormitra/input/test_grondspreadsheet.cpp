// The soil layer window's exchange with a spreadsheet: the tables of every
// phase and side go into a workbook file, the user edits and saves it, and
// the window reads it back. The program that shows the file is replaced by
// a recorder; the file itself is read and written by the workbook class.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>

#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "common/Programmas.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/Grondtabel.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/HojaCalc.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;
using platform::qt::THojaCalc;
using Venster = TVelstoInvoerScherm1_1;

// Programs found, started and files opened, recorded; nothing is started.
struct Programmas : common::TProgrammaKoppeling {
  using Haakinterface = common::TProgrammaKoppeling;
  std::vector<QStringList> gestart;
  QString Zoeken(const QString& naam) override { return naam == "soffice" ? "/usr/bin/soffice" : QString(); }
  bool Starten(const QString& p, const QStringList& a, Mislukking = {}) override {
    gestart.push_back(QStringList{p} + a);
    return true;
  }
  bool LezerAanwezig(const QString&) override { return false; }
  bool Openen(const QString&, Mislukking = {}) override { return false; }
};

// Three phases of soil that pass the window's checks, each layer and column
// its own value; the counts at rest are 1, 2 and 3 (2, 3 and 4 layers).
void VullenDrieFasen() {
  AantalBouwfasen = 3;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  // The passive wall friction of its own (else the table makes it the
  // active one when it stores).
  Rekenopties.WandwrijvingActiefGelijkPassief = false;
  for (bool links : {true, false}) {
    const TGrondZijde& z = GrondZijde(links);
    for (int p = 1; p <= 3; ++p) {
      (*z.Aantal)[p] = p;
      for (int l = 0; l <= p; ++l) {
        (*z.Naam)[p][l] = (links ? "L" : "R") + std::to_string(p) + "-" + std::to_string(l) + " clay, \"soft\"";
        const double e = p / 100.0 + l / 1000.0 + (links ? 0 : 1e-4) + 1.0 / 3e5;
        (*z.Diepte)[p][l] = 2 * l + e;
        (*z.Droog)[p][l] = 16 + e;
        (*z.Nat)[p][l] = 18 + e;
        (*z.Phi)[p][l] = 30 + e;
        (*z.DeltaActief)[p][l] = 20 + e;
        (*z.DeltaPassief)[p][l] = -(15 + e);
        (*z.LabdaActief)[p][l] = 0.3 + e;
        (*z.LabdaNeutraal)[p][l] = 0.5 + e;
        (*z.LabdaPassief)[p][l] = 3 + e;
        (*z.Cohesie)[p][l] = 1 + e;
        (*z.Rek)[p][l] = 0.05 + e;
        for (std::size_t i = 0; i < 6; ++i) (*z.K[i])[p][l] = 1000.0 * static_cast<double>(i + 1) + e;
        // The tri-linear k1 is the constant stiffness too.
        (*z.VeerBoven)[p][l] = (*z.K[0])[p][l];
        (*z.VeerOnder)[p][l] = (*z.K[1])[p][l];
      }
    }
  }
}

class SoilSpreadsheet : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    SpreadsheetMap = map.path();
    CodeExterneSpreadSheet = 1;
    QDir::setCurrent(map.path());
  }
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoInvoerScherm1_1).data();
    InitialiserenInvoer();
  }
  Venster* Openen() {
    Venster* v = OpenenVenster<TVelstoInvoerScherm1_1>(0);
    v->NetGeopend = false;
    return v;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  // The workbook as the export left it, to be edited as the user would.
  std::unique_ptr<THojaCalc> Werkmap() {
    const QString bestand = SpreadSheetBestand();
    EXPECT_TRUE(QFile::exists(bestand));
    return std::make_unique<THojaCalc>(bestand, true);
  }
  // The office suite holds the file open while its lock is there.
  QString Slot() const {
    const QFileInfo f(SpreadSheetBestand());
    return f.dir().filePath(".~lock." + f.fileName() + "#");
  }

  QTemporaryDir map;
  Programmas programmas;
  platform::HaakBlok programmaBlok{programmas};
};

TEST_F(SoilSpreadsheet, RoundTripOfThreePhasesInEveryMode) {
  struct Modus {
    bool constant, niet, labdas;
    int kolommen;  // sheet columns A..
  } modi[] = {{false, false, true, 10}, {true, false, true, 11}, {true, true, false, 15}, {false, true, true, 15}};
  for (const Modus& m : modi) {
    SCOPED_TRACE(m.kolommen);
    InitialiserenInvoer();
    Rekenopties.ConstanteBeddingstijfheid = m.constant;
    Rekenopties.NietLineaireBeddingstijfheid = m.niet;
    Rekenopties.LabdasDoorProgramma = m.labdas;
    VullenDrieFasen();
    const std::string bestand = ProjectbestandTekst();
    Venster* v = Openen();
    ASSERT_FALSE(v->Links.VanExcel->isEnabled());
    ASSERT_FALSE(v->Rechts.VanExcel->isEnabled());
    v->Rechts.NaarExcel->click();  // the right page's button from the left page: the same
    ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
    EXPECT_TRUE(v->Links.VanExcel->isEnabled());
    EXPECT_TRUE(v->Rechts.VanExcel->isEnabled());
    ASSERT_FALSE(programmas.gestart.empty());
    EXPECT_EQ(programmas.gestart.back(), (QStringList{"/usr/bin/soffice", "--calc", SpreadSheetBestand()}));

    auto w = Werkmap();
    ASSERT_EQ(w->CountSheets(), 6);
    w->ActivateSheetByIndex(4);
    EXPECT_EQ(w->ActiveSheetName(), "Phase no. 2 RIGHT side");
    // Phase 2 right: 3 layers under the header, numbered, named, valued.
    EXPECT_EQ(w->getUsedRange(), 3);
    EXPECT_EQ(w->GetCellText(2, 1), "1");
    EXPECT_EQ(w->GetCellText(4, 2), "R2-2 clay, \"soft\"");
    EXPECT_EQ(w->GetCellValue(3, 3).toDouble(), Grondlagen.LaagDiepteRechts[2][1]);
    EXPECT_EQ(w->GetCellValue(2, 9).toDouble(), Grondlagen.CohesieRechts[2][0]);
    EXPECT_EQ(w->GetCellValue(4, 8).toDouble(),
              m.labdas ? Grondlagen.DeltaPassiefRechts[2][2] : Grondlagen.LabdaPassiefRechts[2][2]);
    if (m.niet) {
      EXPECT_EQ(w->GetCellValue(2, 15).toDouble(), Grondlagen.K3OnderRechts[2][0]);
    }
    EXPECT_FALSE(w->GetCellValue(2, m.kolommen + 1).isValid());
    // The header row names the columns as the grid does.
    for (int c = 1; c <= m.kolommen; ++c)
      EXPECT_EQ(w->GetCellText(1, c).toStdString(), v->Rechts.Grid->Cells(c - 1, 0)) << c;
    EXPECT_EQ(w->GetCellText(1, 3), "Top side");
    // Looks: frozen header, colours, locks, widths, formats.
    EXPECT_EQ(w->FrozenRows(), 1);
    EXPECT_EQ(w->CellBackColor(1, m.kolommen), 0xFF9696);
    EXPECT_EQ(w->CellBackColor(40, 1), 0xFFD2D2);
    EXPECT_EQ(w->CellBackColor(40, m.kolommen), 0xD2FFD2);
    EXPECT_EQ(w->CellBackColor(40, m.kolommen + 1), -1);
    EXPECT_TRUE(w->CellLocked(3, 1));
    EXPECT_TRUE(w->CellLocked(1, m.kolommen));
    EXPECT_FALSE(w->CellLocked(3, m.kolommen));
    EXPECT_EQ(w->ColumnWidthOf(2), 6000);
    EXPECT_EQ(w->ColumnWidthOf(3), 3000);
    EXPECT_EQ(w->ColumnWidthOf(m.kolommen), m.niet ? 2400 : 3000);
    EXPECT_EQ(w->CellNumberFormat(2, 9), "###0.000 ;-###0.000");
    EXPECT_EQ(w->CellNumberFormat(2, 10), m.kolommen == 10 ? "###0.000 ;-###0.000" : "");

    // The data change meanwhile; the import brings back what the file holds.
    for (int p = 1; p <= 3; ++p) {
      Grondlagen.AantalLagenRechts[p] = 1;
      Grondlagen.CohesieLinks[p][0] = -7;
      Grondinvoer.LaagNaamLinks[p][0] = "other";
    }
    v->Links.VanExcel->click();
    ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
    const std::string na = ProjectbestandTekst();
    EXPECT_TRUE(na == bestand) << Verschil(bestand, na);
    v->BitBtn2->click();  // Cancel (asks)
    rec.meldingen.clear();
    delete Formvariabele(Vensternaam::VelstoInvoerScherm1_1).data();
  }
}

TEST_F(SoilSpreadsheet, ShownEditsAreExportedAndImportsShowOnBothPages) {
  VullenDrieFasen();
  Venster* v = Openen();
  // An edit not yet stored anywhere: the export takes it.
  v->Links.Grid->Cells(3, 2, "17.5");
  v->Links.NaarExcel->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  auto w = Werkmap();
  EXPECT_EQ(w->GetCellText(2, 4), "17.5");

  // The user edits phase 1 of both sides and saves.
  w->SetCellText(3, 2, "Peat");
  w->SetCellText(3, 5, "11.25");
  w->ActivateSheetByIndex(2);
  w->SetCellText(2, 4, "13.5");
  w->SetCellText(4, 9, "");  // an empty value cell reads as 0
  // A fourth layer on phase 1 right, with its value cells empty.
  w->SetCellText(5, 2, "Sand");
  ASSERT_TRUE(w->SaveDoc());

  v->TabbedNotebook1->setCurrentIndex(1);
  v->Rechts.Tabs->TabIndex(2);
  v->Links.VanExcel->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  // The left page and the first phase are shown again; both grids show what
  // was read.
  EXPECT_EQ(v->TabbedNotebook1->currentIndex(), 0);
  EXPECT_EQ(v->Links.Grid->Cells(1, 3), "Peat");
  EXPECT_EQ(v->Links.Grid->Cells(4, 3), FormaterenGetal(11.25, 9, 9, 3));
  EXPECT_EQ(v->Rechts.Tabs->TabIndex(), 0);
  ASSERT_EQ(v->Rechts.Grid->RowCount(), 4 + 2);
  EXPECT_EQ(v->Rechts.Grid->Cells(3, 2), FormaterenGetal(13.5, 9, 9, 3));
  EXPECT_EQ(v->Rechts.Grid->Cells(8, 4), FormaterenGetal(0, 9, 9, 3));
  EXPECT_EQ(v->Rechts.Grid->Cells(1, 5), "Sand");
  EXPECT_EQ(v->Rechts.Aantal->text().trimmed(), "4");
  // OK's store of both grids keeps the imported data.
  bool fout = false;
  v->ControlerenEnOpslaan(fout, false);
  EXPECT_EQ(Grondlagen.GewichtDroogRechts[1][0], 13.5);
  EXPECT_EQ(Grondlagen.CohesieRechts[1][2], 0);
  EXPECT_EQ(Grondlagen.AantalLagenRechts[1], 4);  // the window's count: 4 layers
  EXPECT_EQ(Grondinvoer.LaagNaamRechts[1][3], "Sand");
  EXPECT_EQ(Grondlagen.GewichtNatLinks[1][1], 11.25);
  EXPECT_EQ(Grondinvoer.LaagNaamLinks[1][1], "Peat");
  EXPECT_EQ(Grondlagen.GewichtDroogLinks[1][0], 17.5);
}

TEST_F(SoilSpreadsheet, TheSameSoilInAllPhasesHasTwoSheets) {
  VullenDrieFasen();
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Venster* v = Openen();
  // What the table shows, typed with a positive passive friction, is
  // stored the way the table stores it before it is exported.
  v->Links.Grid->Cells(7, 2, "12.5");
  v->Rechts.NaarExcel->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  auto w = Werkmap();
  ASSERT_EQ(w->CountSheets(), 2);
  EXPECT_EQ(w->ActiveSheetName(), "LEFT side");
  EXPECT_EQ(w->GetCellValue(2, 8).toDouble(), -12.5);
  EXPECT_EQ(w->getUsedRange(), 2);  // phase 1: two layers
  w->ActivateSheetByIndex(2);
  EXPECT_EQ(w->ActiveSheetName(), "RIGHT side");
  // Edited and read back: phase 1 only; the other phases keep their data.
  w->SetCellText(3, 9, "4.75");
  w->SetCellText(4, 3, "9");  // a third layer
  w->SaveDoc();
  const double fase2 = Grondlagen.CohesieRechts[2][1];
  v->Links.VanExcel->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(Grondlagen.CohesieRechts[1][1], 4.75);
  EXPECT_EQ(Grondlagen.AantalLagenRechts[1], 3);
  EXPECT_EQ(Grondlagen.LaagDiepteRechts[1][2], 9);
  EXPECT_EQ(Grondlagen.CohesieRechts[2][1], fase2);
  EXPECT_EQ(v->Rechts.Grid->RowCount(), 3 + 2);
}

TEST_F(SoilSpreadsheet, SheetsThatCannotBeTakenChangeNothing) {
  VullenDrieFasen();
  Venster* v = Openen();
  v->Links.NaarExcel->click();
  const QString bestand = SpreadSheetBestand();
  ASSERT_TRUE(QFile::copy(bestand, bestand + ".export"));
  const auto grond = std::make_unique<TGrondlagen>(Grondlagen);
  const auto namen = Grondinvoer.LaagNaamLinks;
  struct Geval {
    std::function<void(THojaCalc&)> bewerken;
    std::string melding;
  } gevallen[] = {
      // More layer rows than a side holds (26).
      {[](THojaCalc& w) {
         w.ActivateSheetByIndex(3);
         w.SetCellText(28, 3, "1");
       },
       "Nothing was read from the spreadsheet: the sheet \"Phase no. 2 LEFT side\" holds 27 layer rows, and a side "
       "holds 1 to 26 layers."},
      // Only the header: a side keeps at least one layer.
      {[](THojaCalc& w) {
         w.ActivateSheetByIndex(6);
         for (int r = 2; r <= 5; ++r)
           for (int c = 1; c <= 15; ++c) w.SetCellText(r, c, "");
       },
       "Nothing was read from the spreadsheet: the sheet \"Phase no. 3 RIGHT side\" holds 0 layer rows, and a side "
       "holds 1 to 26 layers."},
      {[](THojaCalc& w) {
         w.ActivateSheetByIndex(5);
         w.SetCellText(3, 4, "heavy");
       },
       "Exception " + ResourceLocalizer::GetString(2135) +
           " Cell D3 of sheet \"Phase no. 3 LEFT side\" is not a number: \"heavy\"(39)"},
  };
  for (const Geval& g : gevallen) {
    // The user edits the exported workbook and saves it.
    QFile::remove(bestand);
    QFile::copy(bestand + ".export", bestand);
    {
      auto w = Werkmap();
      g.bewerken(*w);
      ASSERT_TRUE(w->SaveDoc());
    }
    rec.meldingen.clear();
    ASSERT_TRUE(v->Links.VanExcel->isEnabled());
    v->Links.VanExcel->click();
    ASSERT_EQ(Meldingen().size(), 1u) << g.melding;
    EXPECT_EQ(Meldingen()[0], g.melding);
    EXPECT_EQ(std::memcmp(&Grondlagen, grond.get(), sizeof(TGrondlagen)), 0);
    EXPECT_EQ(Grondinvoer.LaagNaamLinks, namen);
  }
  QFile::remove(bestand);
  EXPECT_EQ(diensten.codes, std::vector<std::string>{"55"});
  // A missing workbook: nothing to read.
  rec.meldingen.clear();
  v->Links.VanExcel->click();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_EQ(Meldingen()[0], ResourceLocalizer::GetString(2137) + ResourceLocalizer::GetString(2138));
}

TEST_F(SoilSpreadsheet, CancelRestoresWhatTheImportWrote) {
  VullenDrieFasen();
  const std::string bestand = ProjectbestandTekst();
  const auto grond = std::make_unique<TGrondlagen>(Grondlagen);
  Venster* v = Openen();
  v->Links.NaarExcel->click();
  {
    auto w = Werkmap();
    for (int blad = 1; blad <= 6; ++blad) {
      w->ActivateSheetByIndex(blad);
      w->SetCellText(2, 2, "renamed");
      for (int c = 3; c <= 10; ++c) w->SetCellText(2, c, "2.5");
      w->SetCellText(9, 3, "40");  // more layers
    }
    w->SaveDoc();
  }
  v->Links.VanExcel->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(Grondlagen.AantalLagenLinks[2], 8);
  EXPECT_EQ(Grondlagen.CohesieRechts[3][0], 2.5);
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  EXPECT_EQ(std::memcmp(&Grondlagen, grond.get(), sizeof(TGrondlagen)), 0);
  EXPECT_EQ(ProjectbestandTekst(), bestand);
}

TEST_F(SoilSpreadsheet, WhileOpenTheSheetFollowsTheTabsAndOKAsks) {
  VullenDrieFasen();
  Venster* v = Openen();
  // Import before any export: no workbook.
  v->Links.VanExcel->setEnabled(true);
  v->Links.VanExcel->click();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_EQ(Meldingen()[0], "Not be able to copy data, because worksheet of spreadsheet is not open");
  rec.meldingen.clear();

  v->Links.NaarExcel->click();
  QFile(Slot()).open(QIODevice::WriteOnly);  // the office suite has it open
  THojaCalc* d = SpreadSheetDocument();
  ASSERT_TRUE(d);
  v->TabbedNotebook1->setCurrentIndex(1);
  v->Rechts.Tabs->TabIndex(1);
  EXPECT_EQ(d->ActiveSheetName(), "Phase no. 2 RIGHT side");
  v->TabbedNotebook1->setCurrentIndex(0);
  v->Links.Tabs->TabIndex(2);
  EXPECT_EQ(d->ActiveSheetName(), "Phase no. 3 LEFT side");

  // A second export while it is open is refused.
  v->Links.NaarExcel->click();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_EQ(Meldingen()[0], ResourceLocalizer::GetString(2148));
  EXPECT_EQ(programmas.gestart.size(), 1u);

  // OK asks; No keeps the window open with everything stored.
  rec.meldingen.clear();
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn1->click();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_EQ(Meldingen()[0], ResourceLocalizer::GetString(2136));
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn1->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  EXPECT_FALSE(SpreadSheetDocument());  // the link ended with the window
}

}  // namespace
}  // namespace ormitra::test
