// The section windows of the wall: the shipped library, the user's own
// section files, the combi-wall and the tube chart, driven offscreen by
// object name with the user replaced by the recorder.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "ormitra/vensterkern/Profielgegevens.h"
#include "ormitra/input/wall/VelstoCombiWand.h"
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/input/wall/VelstoProfielkeuze.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

void Schrijven(const std::string& pad, const std::string& inhoud) {
  std::ofstream uit(pad, std::ios::binary);
  uit << inhoud;
}

std::string Lezen(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ---- The data routines ----

TEST(SectionData, ShippedLibraryHoldsTheSectionsOfTheExamples) {
  std::vector<TBibliotheekProfiel> p;
  ASSERT_TRUE(LezenBibliotheek(GeleverdeSectiesMap() + BibliotheekBestand, "Arcelor", p));
  auto zoek = [&](const std::string& naam) {
    for (const auto& x : p)
      if ("Arcelor " + x.Naam == naam) return &x;
    return static_cast<const TBibliotheekProfiel*>(nullptr);
  };
  // The examples' sections, as the examples set them (the examples write
  // their files into a folder of the test's own).
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  for (bool az48 : {false, true}) {
    InitialiserenInvoer();
    az48 ? VoorbeeldAFDA() : VoorbeeldEenvoudig();
    const TBibliotheekProfiel* x = zoek(Wand.SectieOmschrijving[1]);
    ASSERT_NE(x, nullptr) << Wand.SectieOmschrijving[1];
    EXPECT_NEAR(x->I, Wand.DamwandEig.Traagheidsmoment[1], 1e-12);
    EXPECT_NEAR(x->Wel, Wand.DamwandEig.WeerstandsmomentElastisch[1], 1e-12);
    EXPECT_NEAR(x->Wpl, Wand.DamwandEig.WeerstandsmomentPlastisch[1], 1e-12);
  }
  QDir::setCurrent(vorige);
}

// Every profile the program ships, checked against what the shapes allow,
// so that a value typed wrongly from a maker's table shows up.
//
// Section modulus and height: a Z pile is point-symmetric about the wall's
// axis with its interlocks at the outer fibres, and a wall of U piles is
// symmetric about that axis with the interlocks on it; in both the neutral
// axis lies at mid-height and the outermost fibre at h/2, so W = I / (h/2).
// The tables round I to four or five figures (0.1 %), W to 5 cm³/m (0.4 %
// at 1200) and h to 1 mm (0.3 % at 360 mm): together at most 0.8 %, so 1 %.
// Mass per m² of wall = A × 7850 kg/m³ (A in cm²/m: × 0.785), the tables
// rounding A to 1 cm²/m and the mass to 1 kg/m²: within 1 %.
// The American tables give a nominal depth (PZ 22: 9.0 in, while its I and
// W put the outer fibre at 4.66 in, 3.6 % further out): for their maker the
// height check allows 4 %, still far below what a wrong digit makes.
// The plastic modulus of a sheet pile exceeds the elastic one by less than
// half (shape factors of 1.1 to 1.25), which catches a swapped column.
// A table that gives no plastic modulus, web thickness or flange width has
// 0 there: the wall window then asks the engineer for it.
TEST(SectionData, EveryShippedProfileIsConsistent) {
  std::ifstream in(GeleverdeSectiesMap() + BibliotheekBestand, std::ios::binary);
  ASSERT_TRUE(in);
  std::string regel;
  ASSERT_TRUE(std::getline(in, regel));
  EXPECT_NE(regel.find("mass [kg/m2]"), std::string::npos) << "the header names the optional field";
  const auto& makers = BibliotheekLeveranciers();
  std::map<std::string, std::set<std::string>> namen;
  std::string bron;
  int regelNr = 1, profielen = 0;
  while (std::getline(in, regel)) {
    ++regelNr;
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    const std::string waar = "line " + std::to_string(regelNr) + ": " + regel;
    if (regel.rfind("'Source','", 0) == 0) {
      bron = regel;
      continue;
    }
    TBibliotheekProfiel p;
    ASSERT_TRUE(LezenBibliotheekRegel(regel, p)) << waar;
    ASSERT_NE(std::find(makers.begin(), makers.end(), p.Leverancier), makers.end()) << waar;
    EXPECT_FALSE(bron.empty()) << "no source named before " << waar;
    EXPECT_TRUE(namen[p.Leverancier].insert(p.Naam).second) << "name twice: " << waar;
    ++profielen;
    // The fields after the two texts: ten values, and the mass or nothing.
    std::vector<std::string> velden;
    std::stringstream rest(regel.substr(regel.find("',", regel.find("','") + 3) + 2));
    for (std::string veld; std::getline(rest, veld, ',');) velden.push_back(veld);
    ASSERT_TRUE(velden.size() == 10 || velden.size() == 11) << waar;
    EXPECT_TRUE(velden[9] == "1" || velden[9] == "2") << "shape: " << waar;
    for (double w : {p.I, p.Wel, p.Breedte, p.Oppervlak, p.DikteFlens, p.Hoogte}) EXPECT_GT(w, 0) << waar;
    for (double w : {p.Wpl, p.DikteLijf, p.BreedteFlens}) EXPECT_GE(w, 0) << waar;
    EXPECT_LT(p.BreedteFlens, p.Breedte) << waar;
    const double tolerantie = p.Leverancier == "Chaparral" ? 0.04 : 0.01;
    EXPECT_NEAR(p.Wel * p.Hoogte / (2 * p.I), 1, tolerantie) << "W against I/(h/2): " << waar;
    if (p.Wpl > 0) {
      EXPECT_GT(p.Wpl / p.Wel, 1) << waar;
      EXPECT_LT(p.Wpl / p.Wel, 1.5) << waar;
    }
    EXPECT_LT(p.DikteLijf, p.Hoogte / 10) << waar;
    EXPECT_LT(p.DikteFlens, p.Hoogte / 10) << waar;
    if (velden.size() == 11) {
      const double massa = std::stod(velden[10]);
      EXPECT_NEAR(massa / (p.Oppervlak * 7850), 1, 0.01) << "mass against area: " << waar;
    }
  }
  EXPECT_GT(profielen, 0);
}

// The program looks for its library in share/ormitra/secties below its
// installation prefix, and falls back on the sources when it is not there.
TEST(SectionData, LibraryFoundBesideTheProgram) {
  QTemporaryDir prefix;
  const std::filesystem::path p = prefix.path().toStdString();
  const std::filesystem::path programma = p / "bin" / "ormitra";
  const std::string bronmap = GeleverdeSectiesMap(programma);
  EXPECT_NE(bronmap.rfind(prefix.path().toStdString(), 0), 0u) << "nothing installed yet";
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(bronmap) / BibliotheekBestand)) << bronmap;
  std::filesystem::create_directories(p / GeinstalleerdeSectiesMap);
  Schrijven((p / GeinstalleerdeSectiesMap / BibliotheekBestand).string(), "h\n");
  EXPECT_EQ(GeleverdeSectiesMap(programma), (p / GeinstalleerdeSectiesMap).string() + "/");
}

// Run by the install check: this program copied into the bin folder of a
// prefix that `cmake --install` filled finds the library installed there.
TEST(SectionData, InstalledProgramFindsItsLibrary) {
  if (!qEnvironmentVariableIsSet("ORMITRA_INSTALLATIECONTROLE")) GTEST_SKIP() << "only in the install check";
  const std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path verwacht = programma.parent_path().parent_path() / GeinstalleerdeSectiesMap;
  EXPECT_EQ(GeleverdeSectiesMap(), verwacht.string() + "/");
  std::vector<TBibliotheekProfiel> p;
  ASSERT_TRUE(LezenBibliotheek(GeleverdeSectiesMap() + BibliotheekBestand, "Arcelor", p));
  EXPECT_FALSE(p.empty());
}

// ---- The windows ----

class SectionWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    platform::InstallerenInstellingen(&register_);
    vorigeMap = QDir::currentPath();
    QDir::setCurrent(map.path());
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    MainForm.StartDirectory = map.path().toStdString();
    RegistrerenAangemeldeVensters();
  }
  void TearDown() override {
    for (TVensterNaam n : {Vensternaam::VelstoKeuzeProfielen1, Vensternaam::VelstoEigenProfielen, Vensternaam::OverzichtCombiWandBuizen,
                           Vensternaam::VelstoCombiWall1, Vensternaam::VelstoDamwandEigenschappen1})
      delete Formvariabele(n).data();
    QDir::setCurrent(vorigeMap);
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  TVelstoDamwandEigenschappen1* WandVenster() {
    auto* w = OpenenVenster<TVelstoDamwandEigenschappen1>();
    w->FormActivate();
    return w;
  }
  // The wall window's library button, then a maker chosen in the list.
  TVelstoKeuzeProfielen1* BibliotheekVan(TVelstoDamwandEigenschappen1* wand, const char* maker) {
    wand->BitBtn4->click();
    auto* lib = Venster<TVelstoKeuzeProfielen1>("VelstoKeuzeProfielen1");
    if (lib) {
      lib->ComboBox1->setCurrentText(maker);
      lib->ComboBox1Click();
    }
    return lib;
  }
  // A library folder of the test's own, chosen as the user would.
  std::string EigenBibliotheek(const std::string& inhoud) {
    const std::string m = (map.path() + "/lib").toStdString();
    QDir().mkpath(QString::fromStdString(m));
    Schrijven(m + "/Velsto.ormsec", inhoud);
    OpslaanSectiesMap(m + "/");
    return m;
  }

  platform::GeheugenRegister register_;
  QTemporaryDir map;
  QString vorigeMap;
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

// The library's Close left an empty frame in the work area; only its
// title bar's cross took that away.
TEST_F(SectionWindows, TheLibrarysCloseTakesItsFrameAlong) {
  VoorbeeldEenvoudig();
  QMdiArea werkblad;
  werkblad.resize(1280, 760);
  werkblad.show();
  Werkblad = &werkblad;
  TVelstoDamwandEigenschappen1* wand = WandVenster();
  wand->BitBtn4->click();
  QApplication::processEvents();
  auto* lib = Venster<TVelstoKeuzeProfielen1>("VelstoKeuzeProfielen1");
  ASSERT_NE(lib, nullptr);
  ASSERT_EQ(werkblad.subWindowList().size(), 2);
  lib->BitBtn2->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoKeuzeProfielen1).data(), nullptr);
  EXPECT_EQ(werkblad.subWindowList().size(), 1);
  for (QMdiSubWindow* sub : werkblad.subWindowList()) EXPECT_NE(sub->widget(), nullptr) << "an empty frame";
  delete Formvariabele(Vensternaam::VelstoDamwandEigenschappen1).data();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Werkblad = nullptr;
}

TEST_F(SectionWindows, LibraryFillsTheChosenWallRowWithTheValuesRead) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  EigenBibliotheek(
      "h\n'Arcelor','AZ 26',55510,2600,3059,630,198,12.2,13.0,347,427,2\n"
      "'Arcelor','AZ 48',115670,4800,5553,580,307,15.0,19.0,387,482,2\n");
  // Fixed notation with three decimals shows 5.551e-4 as 0.001; the value
  // applied must stay the one read.
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  auto* wand = WandVenster();
  wand->BitBtn4->click();
  auto* lib = Venster<TVelstoKeuzeProfielen1>(Vensternaam::VelstoKeuzeProfielen1);
  ASSERT_NE(lib, nullptr);
  ASSERT_EQ(lib->StringGrid1->RowCount(), 4);
  EXPECT_EQ(lib->StringGrid1->Cells(1, 3), "AZ 48");
  EXPECT_EQ(lib->StringGrid1->Cells(0, 2), " ---->");
  lib->KiezenRij(3);
  EXPECT_EQ(lib->StringGrid1->Cells(0, 2), "");
  lib->ComboBox2->setCurrentText("355");
  lib->BitBtn1->click();
  EXPECT_EQ(rec.piepen.back(), platform::PiepSoort::Sterretje);
  EXPECT_EQ(wand->StringGrid1->Cells(1, 2), "Arcelor AZ 48");
  EXPECT_EQ(wand->StringGrid1->Cells(5, 2), "355");
  EXPECT_EQ(wand->StringGrid3->Cells(7, 2), "Z");
  wand->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(Wand.SectieOmschrijving[1], "Arcelor AZ 48");
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[1], 115670e-8);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.WeerstandsmomentPlastisch[1], 5553e-6);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.DikteLijf[1], 0.015);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Vloeispanning[1], 355);
  EXPECT_TRUE(Wand.DamwandEig.KlasseGegevensCompleet[1]);
  // A row dragged by its marker cell brings the values read as well, not
  // the three-decimal texts it shows (OK closed both windows).
  wand = WandVenster();
  wand->BitBtn4->click();
  lib = Venster<TVelstoKeuzeProfielen1>(Vensternaam::VelstoKeuzeProfielen1);
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(TekstNaarGetal(lib->StringGrid1->Cells(2, 2)), 0.001) << "shown rounded";
  lib->StringGrid1->MouseDown(0, 2);
  wand->StringGrid1->LoslatenBoven(lib->StringGrid1, 0, 2);
  EXPECT_EQ(wand->StringGrid1->Cells(1, 2), "Arcelor AZ 26");
  wand->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[1], 55510e-8);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.WeerstandsmomentElastisch[1], 2600e-6);
}

// A shipped section whose table gives no plastic modulus, web thickness or
// flange width (0): with Eurocode partial factors OK asks for the plastic
// modulus instead of calculating with 0; with classic coefficients the
// plastic modulus is not used and the section is taken as it is.
TEST_F(SectionWindows, ShippedSectionWithoutPlasticModulus) {
  for (bool klassiek : {false, true}) {
    VoorbeeldEenvoudig();
    Rekenopties.KlassiekeCoefficienten = klassiek;
    rec.meldingen.clear();
    auto* wand = WandVenster();
    auto* lib = BibliotheekVan(wand, "Japan");
    ASSERT_NE(lib, nullptr);
    ASSERT_EQ(lib->StringGrid1->Cells(1, 2), "SP-III");
    lib->BitBtn1->click();
    EXPECT_EQ(wand->StringGrid1->Cells(1, 2), "Japan SP-III");
    wand->BitBtn1->click();
    if (!klassiek) {
      ASSERT_EQ(Meldingen().size(), 1u);
      EXPECT_NE(Meldingen()[0].find(Tekst(1800)), std::string::npos) << Meldingen()[0];
      ASSERT_NE(Venster<TVelstoDamwandEigenschappen1>("VelstoDamwandEigenschappen1"), nullptr) << "stays open";
      delete Formvariabele("VelstoDamwandEigenschappen1").data();
    } else {
      ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
      EXPECT_EQ(Wand.SectieOmschrijving[1], "Japan SP-III");
      EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[1], 16800e-8);
      EXPECT_DOUBLE_EQ(Wand.DamwandEig.WeerstandsmomentElastisch[1], 1340e-6);
    }
  }
}

// A shipped section whose table gives every value (LX 16: I 31184 cm⁴/m,
// Wel 1641 and Wpl 1899 cm³/m, A 157 cm²/m, web 9.0, flange 10.5, flat of
// pan 365 and height 380 mm) reaches the wall as read, although the grid
// shows three decimals, and is complete for Eurocode partial factors.
TEST_F(SectionWindows, ShippedSectionWithAllValuesAppliedAsRead) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  auto* wand = WandVenster();
  auto* lib = BibliotheekVan(wand, "Larssen");
  ASSERT_NE(lib, nullptr);
  int rij = 0;
  for (int r = 2; r < lib->StringGrid1->RowCount(); ++r)
    if (lib->StringGrid1->Cells(1, r) == "LX 16") rij = r;
  ASSERT_GT(rij, 0);
  lib->KiezenRij(rij);
  lib->ComboBox2->setCurrentText("355");
  lib->TabbedNotebook1->setCurrentIndex(1);
  lib->resize(760, 640);
  EXPECT_TRUE(testbeeld::Getekend(lib));
  lib->BitBtn1->click();
  EXPECT_EQ(wand->StringGrid1->Cells(1, 2), "Larssen LX 16");
  wand->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(Wand.SectieOmschrijving[1], "Larssen LX 16");
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[1], 31184e-8);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.WeerstandsmomentElastisch[1], 1641e-6);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.WeerstandsmomentPlastisch[1], 1899e-6);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Oppervlak[1], 157e-4);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.DikteLijf[1], 0.009);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.DikteFlens[1], 0.0105);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.BreedteFlens[1], 0.365);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Hoogte[1], 0.38);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Vloeispanning[1], 355);
  EXPECT_TRUE(Wand.DamwandEig.KlasseGegevensCompleet[1]);
}

// Without a section folder of the user's the window reads the library the
// program ships, and lists each maker's range in file order.
TEST_F(SectionWindows, ShippedRangeOfEachMakerListed) {
  Rekenopties.KlassiekeCoefficienten = false;
  auto* lib = OpenenKeuzeProfielen();
  for (int i = 0; i < lib->ComboBox1->count(); ++i) {
    lib->ComboBox1->setCurrentIndex(i);
    lib->ComboBox1Click();
    std::vector<TBibliotheekProfiel> p;
    ASSERT_TRUE(LezenBibliotheek(GeleverdeSectiesMap() + BibliotheekBestand, lib->Leverancier, p));
    EXPECT_EQ(lib->StringGrid1->RowCount(), std::max<int>(static_cast<int>(p.size()), 1) + 2) << lib->Leverancier;
    for (std::size_t k = 0; k < p.size(); ++k) {
      const int r = static_cast<int>(k) + 2;
      EXPECT_EQ(lib->StringGrid1->Cells(1, r), p[k].Naam);
      EXPECT_DOUBLE_EQ(lib->StringGrid1->LezenGetal(2, r), p[k].I) << p[k].Naam;
      EXPECT_EQ(lib->StringGrid2->Cells(6, r), p[k].Vorm()) << p[k].Naam;
    }
    lib->resize(760, 640);
    EXPECT_TRUE(testbeeld::Getekend(lib)) << lib->Leverancier;
  }
  EXPECT_TRUE(Meldingen().empty());
  lib->ComboBox1->setCurrentIndex(0);
  lib->ComboBox1Click();
  lib->resize(760, 640);
  EXPECT_TRUE(testbeeld::Getekend(lib));
  lib->TabbedNotebook1->setCurrentIndex(1);
  ASSERT_EQ(lib->TabbedNotebook1->currentIndex(), 1);
  EXPECT_TRUE(testbeeld::Getekend(lib));
}

TEST_F(SectionWindows, LibraryUnderClassicCoefficientsAndWithoutAFile) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = true;
  EigenBibliotheek(
      "h\n'Arcelor','AZ 26',55510,2600,3059,630,198,12.2,13.0,347,427,2\n"
      "'Hoesch','H 1',1,1,1,1,1,1,1,1,1,1\n");
  auto* wand = WandVenster();
  auto* lib = OpenenKeuzeProfielen(wand);
  lib->BitBtn1Click();
  EXPECT_EQ(wand->StringGrid1->Cells(4, 2), Tekst(1803));
  // The Eurocode page is refused under classic coefficients.
  lib->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(lib->TabbedNotebook1->currentIndex(), 0);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1808)});
  rec.meldingen.clear();
  // Another maker: its rows, the marker on the first.
  lib->ComboBox1->setCurrentIndex(2);
  lib->ComboBox1Click();
  EXPECT_EQ(lib->StringGrid1->Cells(1, 2), "H 1");
  EXPECT_EQ(lib->GekozenRij, 2);
  // A row dragged by its marker cell onto a section row of the wall window.
  lib->StringGrid1->MouseDown(0, 2);
  wand->StringGrid1->LoslatenBoven(lib->StringGrid1, 0, 2);
  EXPECT_EQ(wand->StringGrid1->Cells(1, 2), "Hoesch H 1");
  EXPECT_EQ(wand->StringGrid1->Cells(5, 2), lib->ComboBox2->currentText().toStdString());
  // A folder without the library: message 1156, the grids as they were.
  const std::string leeg = (map.path() + "/leeg").toStdString();
  QDir().mkpath(QString::fromStdString(leeg));
  lib->KiezenMap = [&](const std::string&) { return leeg; };
  lib->BitBtn4Click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1156)});
  EXPECT_EQ(lib->StringGrid1->Cells(1, 2), "H 1");
  // The folder is kept even when the choice is cancelled.
  lib->KiezenMap = [](const std::string&) { return std::string(); };
  lib->BitBtn4Click();
  std::string opgeslagen;
  BepalenSectiesMap(MainForm.StartDirectory, opgeslagen);
  EXPECT_EQ(opgeslagen, leeg);
}

TEST_F(SectionWindows, LibraryFillsTheOpenCombiWallWindow) {
  EigenBibliotheek("h\n'Arcelor','AZ 26',55510,2600,3059,630,198,12.2,13.0,347,427,2\n");
  // Fixed notation with three decimals shows 5.551e-4 as 0.001; the edits
  // get the value read, with either decimal separator.
  for (auto [formaat, teken] : {std::pair{0, '.'}, {1, ','}}) {
    NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
    FormaatDecimaalTeken = teken;
    auto* wand = WandVenster();
    wand->BitBtn5->click();
    auto* combi = Venster<TVelstoCombiWall1>(Vensternaam::VelstoCombiWall1);
    ASSERT_NE(combi, nullptr);
    // Opened from the wall window, the library still serves the combi-wall.
    auto* lib = OpenenKeuzeProfielen(wand);
    lib->BitBtn1Click();
    EXPECT_EQ(combi->Edit5->text(), "AZ 26");
    EXPECT_DOUBLE_EQ(TekstNaarGetal(combi->Edit6->text().toStdString()), 5.551e-4) << combi->Edit6->text().toStdString();
    EXPECT_DOUBLE_EQ(TekstNaarGetal(combi->Edit7->text().toStdString()), 0.63);
    EXPECT_EQ(combi->Edit6->text().contains(QLatin1Char(teken == '.' ? ',' : '.')), false);
  }
  FormaatDecimaalTeken = '.';
}

TEST_F(SectionWindows, OwnSectionsRoundTrip) {
  auto* v = OpenenEigenProfielen();
  const std::vector<TGebruikersProfiel> drie = {
      {"AZ 18 own", "3.42E-4", "1.8E-3", "2.1E-3"}, {"second", "1.5E-4", "9E-4", "1E-3"}, {"third", "1", "2", "3"}};
  v->ZettenAantal(3);
  for (int i = 0; i < 3; ++i) {
    const auto& p = drie[static_cast<std::size_t>(i)];
    v->StringGrid1->Cells(1, i + 2, p.Omschrijving);
    v->StringGrid1->Cells(2, i + 2, p.I);
    v->StringGrid1->Cells(3, i + 2, p.Wel);
    v->StringGrid1->Cells(4, i + 2, p.Wpl);
  }
  const std::string gekozen = (map.path() + "/my.walls.UserSect").toStdString();
  v->Opslaan(gekozen);
  const std::string pad = (map.path() + "/my.UserSect").toStdString();
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pad)));
  EXPECT_EQ(Lezen(pad), std::string(GebruikersKopregel) +
                            "\r\n'AZ 18 own',3.42E-4,1.8E-3,2.1E-3\r\n"
                            "'second',1.5E-4,9E-4,1E-3\r\n'third',1,2,3\r\n");
  // A new window reads the same cells.
  delete v;
  v = OpenenEigenProfielen();
  v->Openen(pad);
  ASSERT_EQ(v->Profielen().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v->Profielen()[static_cast<std::size_t>(i)].Omschrijving, drie[static_cast<std::size_t>(i)].Omschrijving);
    EXPECT_EQ(v->Profielen()[static_cast<std::size_t>(i)].Wpl, drie[static_cast<std::size_t>(i)].Wpl);
  }
  EXPECT_EQ(v->Edit1->text(), "3");
  EXPECT_EQ(StandaardDirectory, map.path().toStdString() + "/");
  // The count lowered to 2 writes two lines; overwriting asks first.
  v->ZettenAantal(2);
  rec.antwoorden = {platform::Resultaat::Nee};
  v->Opslaan(pad);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(156) + pad + Tekst(157)});
  EXPECT_EQ(v->Profielen().size(), 2u);
  rec.antwoorden = {platform::Resultaat::Ja};
  v->Opslaan(pad);
  std::vector<TGebruikersProfiel> terug;
  ASSERT_TRUE(LezenGebruikersProfielen(pad, terug));
  EXPECT_EQ(terug.size(), 2u);
}

TEST_F(SectionWindows, OwnSectionsRefuseWhatCannotBeReadBack) {
  auto* v = OpenenEigenProfielen();
  // An apostrophe in a description: nothing written.
  v->StringGrid1->Cells(1, 2, "Larssen 'special'");
  v->StringGrid1->Cells(2, 2, "1E-4");
  const std::string pad = (map.path() + "/a.UserSect").toStdString();
  v->Opslaan(pad);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(5802) + "1" + Tekst(5803)});
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pad)));
  rec.meldingen.clear();
  // Comma decimals are written with points and read back whole.
  FormaatDecimaalTeken = ',';
  v->StringGrid1->Cells(1, 2, "comma");
  v->StringGrid1->Cells(2, 2, "1,5E-4");
  v->StringGrid1->Cells(3, 2, "2,5");
  v->StringGrid1->Cells(4, 2, "3");
  v->Opslaan(pad);
  std::vector<TGebruikersProfiel> terug;
  ASSERT_TRUE(LezenGebruikersProfielen(pad, terug));
  ASSERT_EQ(terug.size(), 1u);
  EXPECT_EQ(terug[0].I, "1.5E-4");
  EXPECT_EQ(terug[0].Wel, "2.5");
  // The extension in any case; a .txt file refused.
  const std::string klein = (map.path() + "/b.usersect").toStdString();
  Schrijven(klein, "h\r\n'x',1,2,3\r\n\r\n'short'\r\n");
  v->Openen(klein);
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_EQ(v->Profielen().size(), 1u);
  Schrijven((map.path() + "/c.txt").toStdString(), "h\r\n'y',1,2,3\r\n");
  v->Openen((map.path() + "/c.txt").toStdString());
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1175)});
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "x");
  // A count typed far beyond any list is capped, with a beep.
  rec.piepen.clear();
  v->Edit1->setText("999999999");
  emit v->Edit1->textEdited(v->Edit1->text());
  EXPECT_EQ(v->AantalProfielen, MaxGebruikersProfielen);
  EXPECT_EQ(v->StringGrid1->RowCount(), MaxGebruikersProfielen + 2);
  EXPECT_EQ(rec.piepen.size(), 1u);
}

// A number no double holds would reach the wall grid and only be refused
// there as a modulus not above zero: the file is refused when read, naming
// the line and the value, and the list keeps what it showed.
TEST_F(SectionWindows, OwnSectionFileWithANumberBeyondRangeIsRefusedNamingTheLine) {
  auto* v = OpenenEigenProfielen();
  v->StringGrid1->Cells(1, 2, "kept");
  const std::string pad = (map.path() + "/groot.UserSect").toStdString();
  Schrijven(pad, "h\r\n'a',1E-4,2E-3,2.4E-3\r\n'b',1E-4,1e400,2.4E-3\r\n");
  v->Openen(pad);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{QString::fromStdString(Tekst(7802))
                                                      .arg(3)
                                                      .arg(QString::fromStdString(pad), QStringLiteral("1e400"))
                                                      .toStdString()});
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "kept");
  TProfielLeesFout fout;
  std::vector<TGebruikersProfiel> terug;
  EXPECT_FALSE(LezenGebruikersProfielen(pad, terug, &fout));
  EXPECT_EQ(fout.Regel, 3);
  // Tiny values read as zero and a comma decimal are numbers a double holds.
  Schrijven(pad, "h\r\n'a',1e-400,2,5E-3,2.4E-3\r\n");
  EXPECT_TRUE(LezenGebruikersProfielen(pad, terug, &fout));
}

// The save goes beside the old file and replaces it only when whole: a disk
// that fills up halfway leaves the two profiles that stood there, and the
// program says the data were not saved.
TEST_F(SectionWindows, OwnSectionsSaveOnAFullDiskKeepsTheOldFile) {
  auto* v = OpenenEigenProfielen();
  const std::string pad = (map.path() + "/twee.UserSect").toStdString();
  const std::string oud = "h\r\n'a',1E-4,2E-3,2.4E-3\r\n'b',2E-4,3E-3,3.4E-3\r\n";
  Schrijven(pad, oud);
  v->ZettenAantal(300);
  for (int r = 2; r < 302; ++r) {
    v->StringGrid1->Cells(1, r, "profile with a long description " + std::to_string(r));
    v->StringGrid1->Cells(2, r, "1E-4");
    v->StringGrid1->Cells(3, r, "2E-3");
    v->StringGrid1->Cells(4, r, "2.4E-3");
  }
  platform::VeiligSchrijvenLimiet = 4096;
  rec.antwoorden = {platform::Resultaat::Ja};
  v->Opslaan(pad);
  platform::VeiligSchrijvenLimiet = -1;
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(156) + pad + Tekst(157), Tekst(627)}));
  EXPECT_EQ(platform::LezenBestandGeheel(pad), oud);
  EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(SectionWindows, ApplyingAnOwnSectionClearsTheClassData) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  auto* wand = WandVenster();
  auto* v = OpenenEigenProfielen();
  v->StringGrid1->Cells(1, 2, "own");
  v->StringGrid1->Cells(2, 2, "4E-4");
  v->StringGrid1->Cells(3, 2, "2E-3");
  v->StringGrid1->Cells(4, 2, "2.4E-3");
  v->BitBtn1Click();
  EXPECT_EQ(wand->StringGrid3->Cells(3, 2), "0.000");
  EXPECT_EQ(wand->StringGrid3->Cells(7, 2), "");
  wand->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(Wand.SectieOmschrijving[1], "own");
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[1], 4e-4);
  EXPECT_FALSE(Wand.DamwandEig.KlasseGegevensCompleet[1]);
}

TEST_F(SectionWindows, CombiWallWritesTwoSectionsIntoTheWallWindow) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  auto* wand = WandVenster();
  wand->BitBtn5->click();
  auto* c = Venster<TVelstoCombiWall1>(Vensternaam::VelstoCombiWall1);
  ASSERT_NE(c, nullptr);
  c->Edit2->setText("1.22");
  c->Edit3->setText("0.016");
  c->Edit4->setText("20");
  // Leaving the tube fields with the sheet piles still empty tells at once.
  emit c->Edit4->editingFinished();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1149)});
  rec.meldingen.clear();
  c->Edit6->setText("5.551E-4");
  c->Edit7->setText("0.63");
  c->Edit8->setText("14");
  c->Edit5->setText("AZ 26");
  c->ComboBox1->setCurrentText("355");
  c->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(c->Label11->text(), QString::fromStdString(Tekst(1820)) + "4");
  EXPECT_EQ(c->Label10->text(), QString::fromStdString(Tekst(1852)));
  EXPECT_EQ(wand->Edit2->text(), " 2");
  EXPECT_EQ(wand->StringGrid1->Cells(1, 2),
            Tekst(1153) + " (" + FormaterenGetal(1.22, 9, 9, 3) + "," + FormaterenGetal(0.016, 9, 9, 3) + ")+2*AZ 26");
  EXPECT_EQ(wand->StringGrid1->Cells(2, 2), " 4.87033E-03");
  EXPECT_EQ(wand->StringGrid1->Cells(4, 2), " 7.25028E-03");
  EXPECT_EQ(wand->StringGrid1->Cells(6, 3), FormaterenGetal(6, 9, 9, 3));
  EXPECT_EQ(Wand.LengteWand, 20);
  // Switching to a series of lengths and back shows the data again: the
  // two applied sections stay, with their values.
  const TCombiResultaat r = BerekenenCombi(c->Invoer());
  for (QRadioButton* modus : {wand->RadioGroup1Item1, wand->RadioGroup1Item0}) {
    modus->click();
    EXPECT_EQ(wand->Edit2->text().trimmed(), "2");
    ASSERT_EQ(wand->StringGrid1->RowCount(), 4);
    EXPECT_EQ(wand->StringGrid1->Cells(1, 3), Tekst(1153) + " (" + FormaterenGetal(1.22, 9, 9, 3) + "," +
                                                  FormaterenGetal(0.016, 9, 9, 3) + ")");
    EXPECT_DOUBLE_EQ(wand->StringGrid1->LezenGetal(2, 2), r.I);
    EXPECT_DOUBLE_EQ(wand->StringGrid1->LezenGetal(2, 3), r.It / r.B);
    EXPECT_DOUBLE_EQ(wand->StringGrid1->LezenGetal(6, 3), 6);
  }
  wand->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  EXPECT_EQ(Wand.AantalSecties, 2);
  // The numbers arrive whole, not rounded to the five decimals shown.
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[1], r.I);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.WeerstandsmomentPlastisch[1], r.Wel);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.Traagheidsmoment[2], r.It / r.B);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.LengteSectie[1], 14);
  EXPECT_DOUBLE_EQ(Wand.DamwandEig.LengteSectie[2], 6);
  EXPECT_EQ(Wand.DamwandEig.Doorsnedeklasse[1], 4);
  // Nothing of the AZ 26 the combi-wall replaced stays behind as class data
  // of its sections: its area and thicknesses would be taken as the tube's.
  for (int s = 1; s <= 2; ++s) {
    EXPECT_FALSE(Wand.DamwandEig.KlasseGegevensCompleet[s]) << s;
    EXPECT_EQ(Wand.DamwandEig.Oppervlak[s], 0) << s;
    EXPECT_EQ(Wand.DamwandEig.DikteFlens[s], 0) << s;
  }
}

// In classic mode the class data and the plastic modulus are neither shown
// nor read, so the combi-wall clears those of the section it replaces: a
// later switch to the design approaches cannot take AZ 26's plastic modulus
// (3.059E-03, below the combi-wall's elastic one) and area for the tube's,
// and asks for them instead.
TEST_F(SectionWindows, CombiWallInClassicModeLeavesNothingOfTheReplacedSection) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = true;
  auto* wand = WandVenster();
  auto* c = OpenenCombiWand();
  for (auto [e, t] : {std::pair{c->Edit2, "1.22"}, {c->Edit3, "0.016"}, {c->Edit4, "20"}, {c->Edit6, "5.551E-4"}, {c->Edit7, "0.63"}, {c->Edit8, "14"}})
    e->setText(QString::fromLatin1(t));
  c->Edit5->setText("AZ 26");
  c->ComboBox1->setCurrentText("355");
  c->BitBtn1->click();
  // The class-data page shows at once what the wall holds now: the
  // combi-wall's two sections, neither with class data nor with a shape;
  // no row of the AZ 26 they replaced.
  ASSERT_EQ(wand->StringGrid3->RowCount(), 4);
  for (int r = 2; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(QString::fromStdString(wand->StringGrid3->Cells(0, r)).trimmed().toInt(), r - 1);
    EXPECT_EQ(wand->StringGrid3->Cells(1, r), wand->StringGrid1->Cells(1, r));
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(wand->StringGrid3->Cells(k, r), "") << k;
  }
  wand->BitBtn1->click();
  ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
  const auto& d = Wand.DamwandEig;
  EXPECT_DOUBLE_EQ(d.WeerstandsmomentElastisch[1], BerekenenCombi(c->Invoer()).Wel);
  for (int s = 1; s <= 2; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(d.WeerstandsmomentPlastisch[s], 0);
    for (double x : {d.Oppervlak[s], d.DikteLijf[s], d.DikteFlens[s], d.BreedteFlens[s], d.Hoogte[s]}) EXPECT_EQ(x, 0);
    EXPECT_FALSE(d.KlasseGegevensCompleet[s]);
  }
  // Switched to the design approaches, the window asks for the plastic
  // modulus rather than taking the old one.
  Rekenopties.KlassiekeCoefficienten = false;
  wand->TonenWaarden();
  wand->BitBtn1->click();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_NE(Meldingen()[0].find(Tekst(1800) + "1" + Tekst(1211)), std::string::npos) << Meldingen()[0];
}

// The shape code of a section is 1 (U), 2 (Z) or 0, which a combi-wall and
// a file leave when the section has none. The class-data page shows each as
// it is, 0 as no letter, and OK without an edit keeps the code: a "Z" shown
// for 0 became a Z-section where the class data are complete.
TEST_F(SectionWindows, TheShapeShowsWhatTheWallHolds) {
  const struct {
    bool klassiek;
    std::uint8_t vorm;
    const char* getoond;
  } gevallen[] = {{false, 0, ""}, {false, 1, "U"}, {false, 2, "Z"}, {true, 0, ""}, {true, 2, "Z"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.klassiek) + " " + std::to_string(g.vorm));
    InitialiserenInvoer();
    VoorbeeldEenvoudig();
    ASSERT_TRUE(Wand.DamwandEig.KlasseGegevensCompleet[1]);
    Rekenopties.KlassiekeCoefficienten = g.klassiek;
    Wand.DamwandEig.ProfielVorm[1] = g.vorm;
    const std::string voor = ProjectbestandTekst();
    auto* wand = WandVenster();
    EXPECT_EQ(wand->StringGrid3->Cells(7, 2), g.getoond);
    wand->BitBtn1->click();
    ASSERT_TRUE(Meldingen().empty()) << Meldingen()[0];
    EXPECT_EQ(Wand.DamwandEig.ProfielVorm[1], g.vorm);
    EXPECT_EQ(ProjectbestandTekst(), voor);
    delete Formvariabele(Vensternaam::VelstoDamwandEigenschappen1).data();
  }
}

TEST_F(SectionWindows, CombiWallOneSectionAndRefusedInput) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = true;
  auto* wand = WandVenster();
  auto* c = OpenenCombiWand();
  EXPECT_FALSE(c->CheckBox1->isEnabled());
  for (auto [e, t] : {std::pair{c->Edit2, "1"}, {c->Edit3, "0.02"}, {c->Edit4, "10"}, {c->Edit6, "1E-4"}, {c->Edit7, "0.6"}, {c->Edit8, "12"}})
    e->setText(QString::fromLatin1(t));
  const std::string wpl = wand->StringGrid1->Cells(4, 2);
  c->BitBtn1Click();
  EXPECT_EQ(wand->Edit2->text(), " 1");
  EXPECT_EQ(wand->StringGrid1->RowCount(), 3);
  EXPECT_EQ(wand->StringGrid1->Cells(4, 2), wpl);
  EXPECT_FALSE(c->Label11->isVisible());
  EXPECT_EQ(Wand.LengteWand, 10);
  // The arrows keep n within 1..3; a typed 4 or a wall of half the diameter
  // is refused and writes nothing.
  for (int i = 0; i < 4; ++i) c->SpinButton4Up->click();
  EXPECT_EQ(c->Edit9->text(), "  3");
  c->Edit9->setText("4");
  c->Edit2->setText("9");
  EXPECT_FALSE(c->Berekenen(true));
  c->Edit9->setText("2");
  c->Edit3->setText("4.5");
  EXPECT_FALSE(c->Berekenen(true));
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{Tekst(5801), Tekst(5800)}));
  EXPECT_EQ(Wand.LengteWand, 10);
}

TEST_F(SectionWindows, TubeOverviewFillsTheCombiWallWindow) {
  auto* c = OpenenCombiWand();
  c->Button2->click();
  auto* b = Venster<TOverzichtCombiWandBuizen>(Vensternaam::OverzichtCombiWandBuizen);
  ASSERT_NE(b, nullptr);
  // Before any click, and on a header or a tube not on offer: only a beep.
  for (auto [col, rij] : {std::pair{-1, -1}, {0, 7}, {1, 16}}) {
    if (col >= 0) b->Aanklikken(col, rij);
    rec.piepen.clear();
    b->BitBtn1->click();
    EXPECT_EQ(rec.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Uitroep}) << col << "," << rij;
    EXPECT_TRUE(c->Edit2->text().isEmpty());
  }
  EXPECT_EQ(b->StringGrid1->Cells(0, 7), "1219");
  EXPECT_EQ(b->StringGrid1->Cells(5, 0), " 16");
  for (char teken : {'.', ','}) {
    FormaatDecimaalTeken = teken;
    b->Aanklikken(5, 7);
    b->BitBtn1->click();
    const QString s = QString(QChar::fromLatin1(teken));
    EXPECT_EQ(c->Edit2->text(), " 1" + s + "219");
    EXPECT_EQ(c->Edit3->text(), "0" + s + "0160");
    EXPECT_EQ(c->ComboBox1->currentText(), "485");
  }
  EXPECT_TRUE(b->LabeledEdit1->text().contains("1219"));
  // The chosen tube's own values beside it: A = pi t (D - t) = pi 0.016 1.203.
  FormaatDecimaalTeken = '.';
  b->Aanklikken(5, 7);
  EXPECT_TRUE(b->LabeledEdit1->toolTip().contains("6.04694E-02")) << b->LabeledEdit1->toolTip().toStdString();
  b->Aanklikken(1, 16);
  EXPECT_TRUE(b->LabeledEdit1->toolTip().isEmpty());
}

TEST_F(SectionWindows, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  Rekenopties.KlassiekeCoefficienten = false;
  EigenBibliotheek(
      "h\n'Arcelor','AZ 26',55510,2600,3059,630,198,12.2,13.0,347,427,2\n"
      "'Arcelor','AZ 48',115670,4800,5553,580,307,15.0,19.0,387,482,2\n");
  WandVenster();
  auto* c = OpenenCombiWand();
  c->Edit2->setText("1.22");
  c->Edit3->setText("0.016");
  c->Edit4->setText("20");
  c->Edit6->setText("5.551E-4");
  c->Edit7->setText("0.63");
  c->Edit8->setText("14");
  c->ComboBox1->setCurrentText("355");
  c->Berekenen(false);
  auto* b = OpenenBuizenOverzicht();
  b->Aanklikken(5, 7);
  auto* e = OpenenEigenProfielen();
  e->StringGrid1->Cells(1, 2, "own");
  auto* lib = OpenenKeuzeProfielen();
  const struct {
    QWidget* v;
    const char* bestand;
    QSize maat;
  } vensters[] = {{c, "venster-combiwand.png", {520, 520}},
                  {b, "venster-buizen.png", {760, 640}},
                  {e, "venster-eigen-profielen.png", {640, 420}},
                  {lib, "venster-profielbibliotheek.png", {760, 420}}};
  for (const auto& w : vensters) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w.v), QStringList{}) << w.bestand;
    w.v->resize(w.maat);
    EXPECT_TRUE(testbeeld::Getekend(w.v));
  }
}

}  // namespace
}  // namespace ormitra::test
