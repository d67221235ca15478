/*
 * Two windows that supply steel sections to the wall properties window: a read-only library listed
 * per maker, and an editor for the user's own list, which is read from and written to a file. In
 * both grids rows 0 and 1 are headings, and the arrow in column 0 marks GekozenRij, the row that
 * Apply takes. Apply copies that row into the row chosen in the wall window, which keeps a
 * GekozenRij of its own; the library prefers the combi-wall window when that is open. Both windows
 * work from one stored sections folder, so it is read again before a dialog opens. The functions
 * at the end open the windows and register their openers by form name.
 */
#include "ormitra/input/wall/VelstoProfielkeuze.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "ormitra/input/Codetabelfilter.h"
#include "ormitra/input/wall/VelstoCombiWand.h"
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensterkern/GridKlembord.h"
#include "platform/Register.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "platform/qt/GeleverdeGegevens.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace fs = std::filesystem;

namespace {

constexpr TVensterNaam KeuzeNaam = Vensternaam::VelstoKeuzeProfielen1;
constexpr TVensterNaam EigenNaam = Vensternaam::VelstoEigenProfielen;
constexpr const char* Pijl = " ---->";

std::string S(int n) { return Tekst(n).toStdString(); }
// Gives only the text to show. Where the number itself matters, it goes into the cell beside this
// text through VullenGetal.
std::string F12(double x) { return FormaterenGetal(x, 12, 12, 3); }

// Looked up at each use and not kept, because the wall window can close while a section window
// stays open. The result can be null, so callers test it before use.
TVelstoDamwandEigenschappen1* Wandvenster() {
  return Venster<TVelstoDamwandEigenschappen1>(Vensternaam::VelstoDamwandEigenschappen1);
}

// The marker column: the arrow in row Rij only.
void ZettenPijl(TStringGrid* g, int Rij) {
  // Starts at 2 to leave the two heading rows alone. Every other row is emptied, so at most one
  // arrow stands; a row number outside the grid leaves none.
  for (int r = 2; r < g->RowCount(); ++r) g->Cells(0, r, r == Rij ? Pijl : "");
}

// A filter "Text {*.UserSect}|*.UserSect" as the file dialogs here take it,
// matching the extension in any letter case.
QString Filter(QString tekst) {
  // Cuts the text at the brace and puts the pattern behind it: "Text {*.UserSect}|*.UserSect"
  // keeps "Text". A text without a brace gives index -1, for which left returns the whole string.
  tekst = tekst.left(tekst.indexOf(QLatin1Char('{'))).trimmed();
  return tekst + QStringLiteral(" (*.[Uu][Ss][Ee][Rr][Ss][Ee][Cc][Tt])");
}

// The shortest text that reads back as exactly X, with the program's
// decimal separator.
std::string VolledigeTekst(double X) {
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  // to_chars writes no closing zero, which is why the string ends at r.ptr. With a comma as
  // separator 0.0005551 becomes "0,0005551".
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, X);
  std::string s(buf, r.ptr);
  std::replace(s.begin(), s.end(), '.', FormaatDecimaalTeken);
  return s;
}

void Melden(int Nummer, platform::MeldingSoort Soort) { TonenMelding(S(Nummer), Soort, platform::Knop::OK); }

}  // namespace

std::string GeleverdeSectiesMap(const fs::path& Programma) {
#ifdef ORMITRA_SECTIESMAP
  // A folder fixed at build time, handed on as one more place for the library; without the macro
  // it stays empty and only the folder of the program is given.
  const QString bron = QStringLiteral(ORMITRA_SECTIESMAP);
#else
  const QString bron;
#endif
  const QString programmaMap = Programma.empty() ? QString() : QString::fromStdString(Programma.parent_path().string());
  return platform::qt::GeleverdeMap(programmaMap, QStringLiteral("secties"), QString::fromUtf8(BibliotheekBestand), bron)
             .toStdString() +
         "/";
}

std::string GeleverdeSectiesMap() {
  std::error_code ec;
  // On Linux this link points to the running program. If it cannot be read, an empty path goes on,
  // and the search then has no program folder.
  const fs::path programma = fs::read_symlink("/proc/self/exe", ec);
  return GeleverdeSectiesMap(ec ? fs::path() : programma);
}

// Settles the library folder in two steps: first the folder BepalenSectiesMap gives, then the
// shipped one if the library file is not there and the user has stored no folder.
std::string BibliotheekMap() {
  std::string map;
  BepalenSectiesMap(MainForm.StartDirectory, map);
  std::error_code ec;
  // A folder the user chose stays his choice, also when the library is not
  // in it (he is told so); otherwise the library the program ships is used.
  const bool gekozen = platform::Instellingen().SleutelBestaat(KelvadraSubsleutel("SectionsDir"));
  // The form with ec does not throw; a folder that cannot be examined counts as one without the
  // library.
  if (!gekozen && !fs::exists(fs::path(map) / BibliotheekBestand, ec)) map = GeleverdeSectiesMap();
  return map;
}

// ---- The section library ----

TVelstoKeuzeProfielen1::TVelstoKeuzeProfielen1(QWidget* ouder) : TInvoerVenster(KeuzeNaam, ouder) {
  // Builds the window in a fixed order: controls, layout, handlers, and last Initialiseren, which
  // writes into the grids and boxes and so needs them all to exist.
  HelpContext = 3100;
  SchalenFormulier(this);
  MaakLabels(this, {{LabelEffect1, "LabelEffect1"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label5, "Label5"}});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold;"));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  // Editable, so a grade outside the list can be typed; Apply passes on whatever text stands in
  // the box.
  ComboBox2->setEditable(true);
  Label1->setBuddy(ComboBox1);
  Label5->setBuddy(ComboBox2);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  // Made without a parent, because addTab below hands both grids to the notebook, which then owns
  // them.
  StringGrid1 = new TStringGrid(nullptr, "StringGrid1");
  StringGrid2 = new TStringGrid(nullptr, "StringGrid2");
  StringGrid1->ColCount(6);
  StringGrid1->FixedCols(1);
  StringGrid2->ColCount(7);
  // Two heading rows and one data row are the smallest grid used here; LezenBibliotheek keeps to
  // the same minimum. Editing is off, as the library is only read.
  for (TStringGrid* g : {StringGrid1, StringGrid2}) {
    g->RowCount(3);
    g->FixedRows(2);
    g->Bewerken(false);
  }
  TabbedNotebook1->addTab(StringGrid1, {});
  TabbedNotebook1->addTab(StringGrid2, QStringLiteral("Eurocode 7"));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn4 = MaakOnderdeel<QPushButton>(this, "BitBtn4", QStringLiteral("...."));
  BitBtn5 = MaakOnderdeel<QPushButton>(this, "BitBtn5", QStringLiteral("www"));

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  auto* kop = new QGridLayout;
  kop->addWidget(Label1, 0, 0);
  kop->addWidget(ComboBox1, 0, 1);
  kop->addWidget(BitBtn5, 0, 2);
  kop->addWidget(Label5, 1, 0);
  kop->addWidget(ComboBox2, 1, 1);
  kop->addWidget(Label2, 2, 0, 1, 2);
  kop->addWidget(BitBtn4, 2, 2);
  lay->addLayout(kop);
  lay->addWidget(TabbedNotebook1, 1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  StringGrid1->SelectCell = [this](int c, int r) {
    // With the classic coefficients column 4 refuses the selection. The return comes before
    // KiezenRij, so a click there does not move the arrow either.
    if (c == 4 && Rekenopties.KlassiekeCoefficienten) return false;
    BewaaktOverig([&] { KiezenRij(r); });
    return true;
  };
  StringGrid1->Hint = [](int c, int r) -> std::string {
    if (c == 0 && r >= 2) return S(1167);
    if (c == 5) return S(1168);
    return S(131);
  };
  StringGrid1->DrawCell = [this](int c, int r, TCelStijl& stijl) {
    if (c == 5 && r >= 2) stijl.Achtergrond = QColor(0, 0xFF, 0xFF);
    if (c == 4 && r >= 2 && StringGrid1->Objects(c, r) == 1) stijl.Voorgrond = QColor(0xC0, 0xC0, 0xC0);
  };
  StringGrid1->MouseDown = [this](int c, int r) {
    BewaaktOverig([&] {
      TVelstoDamwandEigenschappen1* wand = Wandvenster();
      // Only the arrow column starts a drag, and only from a data row while the wall window is
      // open; a press elsewhere just selects.
      if (c != 0 || r < 2 || r >= StringGrid1->RowCount() || !wand) return;
      // The wall window must hold the texts and cells before the drag begins, since the drop takes
      // them from there. The order is description with maker, I, Wel.
      wand->CelRijTekst = {Leverancier + " " + StringGrid1->Cells(1, r), StringGrid1->Cells(2, r),
                           StringGrid1->Cells(3, r)};
      wand->BibliotheekCellen = {StringGrid1->LezenCel(2, r), StringGrid1->LezenCel(3, r)};
      StringGrid1->BeginnenSlepen();
    });
  };
  // Lets the wall window recognise a row dragged from this grid and ask for the grade at the drop.
  // The combo box is held in a QPointer, so a call after the library has closed gives an empty
  // text and does not touch a deleted box.
  if (TVelstoDamwandEigenschappen1* wand = Wandvenster()) {
    wand->BibliotheekGrid = StringGrid1;
    wand->BibliotheekKwaliteit = [combo = QPointer<QComboBox>(ComboBox2)] {
      return combo ? combo->currentText().toStdString() : std::string();
    };
  }
  // The activated signal comes only from a choice by the user, not from filling the box in code.
  // Choosing the same maker again also sends it, and so reads the library again.
  connect(ComboBox1, &QComboBox::activated, this, [this] { BewaaktOverig([this] { ComboBox1Click(); }); });
  // Setting the cleaned text raises this signal once more; the repeat ends as soon as nothing is
  // left to remove.
  connect(ComboBox2, &QComboBox::editTextChanged, this, [this](const QString& t) {
    BewaaktOverig([&] {
      std::string schoon;
      if (VerwijderenOngeldigeTekens(t.toStdString(), schoon)) ComboBox2->setEditText(QString::fromStdString(schoon));
    });
  });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this](int p) { BewaaktOverig([&] { TabbedNotebook1Click(p); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn4Click(); }); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] {
    BewaaktOverig([this] {
      // Indexed by the position in the maker box, so the order here has to follow the order of
      // BibliotheekLeveranciers.
      static const char* adressen[] = {"https://sheetpiling.arcelormittal.com/",
                                       "https://www.spundwand.de/", "https://www.spundwand.de/",
                                       "https://www.skylinesteel.com/", "https://www.jfe-steel.co.jp/en/"};
      // An empty box has index -1, which becomes 0; a maker beyond the fifth gets the last entry.
      const int i = std::clamp(ComboBox1->currentIndex(), 0, 4);
      // When no browser can be started, the message shows the address so that the user can still
      // go there.
      if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(adressen[i]))))
        TonenMelding(S(2360) + adressen[i] + S(2361), platform::MeldingSoort::Fout, platform::Knop::OK);
    });
  });
  // Gives an empty text when the dialog is cancelled; BitBtn4Click then keeps the folder it had.
  KiezenMap = [this](const std::string& begin) {
    return QFileDialog::getExistingDirectory(this, Tekst(1165), QString::fromStdString(begin)).toStdString();
  };
  Initialiseren();
}

// Sets the texts, fills the boxes and reads the library. It runs at construction and again after
// the folder button, and each time the window goes back to the first maker, the first grade and
// the first row.
void TVelstoKeuzeProfielen1::Initialiseren() {
  setWindowTitle(Tekst(1157));
  LabelEffect1->setText(Tekst(1158));
  Label1->setText(Tekst(1159));
  Label5->setText(Tekst(1164) + " " + Tekst(2311));
  BitBtn1->setText(Tekst(1145));
  BitBtn1->setToolTip(Tekst(1160));
  BenoemenSluitenEnHelp(BitBtn2, BitBtn3);
  HintAlsNaam(BitBtn4, Tekst(1165));
  HintAlsNaam(BitBtn5, Tekst(1166));
  TabbedNotebook1->setTabText(0, Tekst(1809));
  StringGrid1->Benoemen(Tekst(1809));
  StringGrid2->Benoemen(QStringLiteral("Eurocode 7"));
  // Entry 0 belongs to column 1, because column 0 holds the arrow. Columns 3 and 4 share one
  // heading; the second heading row tells Wel from Wpl.
  const int kop1[] = {1161, 1141, 1162, 1162, 1163};
  for (int c = 1; c <= 5; ++c) StringGrid1->Cells(c, 0, S(kop1[c - 1]));
  StringGrid1->Cells(2, 1, "[m\u2074/m']");
  StringGrid1->Cells(3, 1, S(1798) + " [m\u00b3/m']");
  StringGrid1->Cells(4, 1, S(1799) + " [m\u00b3/m']");
  StringGrid1->Cells(5, 1, S(2316));
  // This grid has no arrow column: the profile name stands in column 0, so here the index equals
  // the column.
  const int kop2[] = {1161, 1807, 1804, 1805, 1806, 1821, 1818};
  for (int c = 0; c <= 6; ++c) StringGrid2->Cells(c, 0, S(kop2[c]));
  StringGrid2->Cells(1, 1, S(2320));
  for (int c = 2; c <= 5; ++c) StringGrid2->Cells(c, 1, S(2316));
  {
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->clear();
    for (const std::string& m : BibliotheekLeveranciers()) ComboBox1->addItem(QString::fromStdString(m));
    ComboBox1->setCurrentIndex(0);
  }
  ComboBox1->setAccessibleName(Label1->text());
  // Reading goes by this name and not by the box, so it has to be the same maker as the first
  // entry, which was selected just above.
  Leverancier = "Arcelor";
  LezenBibliotheek(Leverancier);
  {
    // Clearing and filling an editable box changes its text, which would run the character filter
    // at every step.
    const QSignalBlocker stil(ComboBox2);
    ComboBox2->clear();
    for (const char* k : {"240", "270", "320", "355", "390", "430"}) ComboBox2->addItem(QString::fromLatin1(k));
    ComboBox2->setCurrentIndex(0);
  }
  ComboBox2->setAccessibleName(Label5->text());
  for (int r = 2; r < StringGrid1->RowCount(); ++r) StringGrid1->Objects(4, r, Rekenopties.KlassiekeCoefficienten ? 1 : 0);
  KiezenRij(2);
}

// The row and its arrow change together here, so that the arrow shows the row that Apply will
// take.
void TVelstoKeuzeProfielen1::KiezenRij(int Rij) {
  GekozenRij = Rij;
  ZettenPijl(StringGrid1, Rij);
}

// Reads the profiles of maker M and fills both grids row for row: row r of one grid and row r of
// the other are the same profile, which Apply and the class data rely on.
void TVelstoKeuzeProfielen1::LezenBibliotheek(const std::string& M) {
  ProfielenMap = BibliotheekMap();
  Label2->setText(Tekst(1155) + QString::fromStdString(ProfielenMap));
  std::vector<TBibliotheekProfiel> profielen;
  // The namespace is written out because this method has the same name and would hide the free
  // function that reads the file.
  if (!ormitra::LezenBibliotheek((fs::path(ProfielenMap) / BibliotheekBestand).string(), M, profielen)) {
    Melden(1156, platform::MeldingSoort::Waarschuwing);
    return;
  }
  // A maker without profiles shows none, rather than the rows of the maker
  // chosen before under the new maker's name.
  const int n = static_cast<int>(profielen.size());
  // Two heading rows plus at least one data row: 25 profiles give 27 rows, none gives 3.
  StringGrid1->RowCount(std::max(n, 1) + 2);
  StringGrid2->RowCount(std::max(n, 1) + 2);
  // Empties the first data row in case there are no profiles to overwrite it. The empty name in
  // column 1 is what tells Apply that there is nothing to take.
  for (int c = 1; c < 6; ++c) StringGrid1->Cells(c, 2, "");
  for (int c = 0; c < 7; ++c) StringGrid2->Cells(c, 2, "");
  for (int i = 0; i < n; ++i) {
    const TBibliotheekProfiel& p = profielen[static_cast<std::size_t>(i)];
    const int r = i + 2;
    // Each cell keeps the number read, so a profile applied in a fixed
    // format with three decimals does not arrive rounded to 0.001.
    StringGrid1->Cells(1, r, p.Naam);
    StringGrid1->VullenGetal(2, r, p.I, F12(p.I));
    StringGrid1->VullenGetal(3, r, p.Wel, F12(p.Wel));
    StringGrid1->VullenGetal(4, r, p.Wpl, F12(p.Wpl));
    StringGrid1->VullenGetal(5, r, p.Breedte, FormaterenGetal(p.Breedte, 9, 9, 3));
    StringGrid2->Cells(0, r, p.Naam);
    // In the order of the headings, from column 1 on. Columns 2 to 5 (web thickness, flange
    // thickness, flange width, height) are the ones Apply checks to decide whether the class data
    // are complete.
    const double waarden[] = {p.Oppervlak, p.DikteLijf, p.DikteFlens, p.BreedteFlens, p.Hoogte};
    for (int k = 0; k < 5; ++k) StringGrid2->VullenGetal(1 + k, r, waarden[k], F12(waarden[k]));
    StringGrid2->Cells(6, r, p.Vorm());
  }
  // A row chosen in a longer list could lie beyond the end of this one, so the choice starts again
  // at the first profile.
  KiezenRij(2);
}

void TVelstoKeuzeProfielen1::ComboBox1Click() {
  Leverancier = ComboBox1->currentText().toStdString();
  LezenBibliotheek(Leverancier);
}

// The Eurocode 7 page is not open to the classic coefficients: a message, then back to the first
// page. That switch calls this handler again with page 0, which passes the test and ends it.
void TVelstoKeuzeProfielen1::TabbedNotebook1Click(int Pagina) {
  if (Rekenopties.KlassiekeCoefficienten && Pagina == 1) {
    Melden(1808, platform::MeldingSoort::Waarschuwing);
    TabbedNotebook1->setCurrentIndex(0);
  }
}

// Copies the chosen profile to another window. An open combi-wall window goes first and takes only
// name, moment of inertia and width; the wall window gets the profile only when there is no
// combi-wall window.
void TVelstoKeuzeProfielen1::BitBtn1Click() {
  const int r = GekozenRij;
  // An empty list (a maker without profiles) has nothing to apply.
  if (r < 2 || r >= StringGrid1->RowCount() || StringGrid1->Cells(1, r).empty()) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    return;
  }
  if (auto* combi = Venster<TVelstoCombiWall1>(Vensternaam::VelstoCombiWall1)) {
    combi->Edit5->setText(QString::fromStdString(StringGrid1->Cells(1, r)));
    // The edits take the values read, not the texts shown: with three fixed
    // decimals a moment of inertia of 5.551e-4 would arrive as 0.001.
    combi->Edit6->setText(QString::fromStdString(VolledigeTekst(StringGrid1->LezenGetal(2, r))));
    combi->Edit7->setText(QString::fromStdString(VolledigeTekst(StringGrid1->LezenGetal(5, r))));
  } else if (TVelstoDamwandEigenschappen1* wand = Wandvenster()) {
    // Two rows are in play: r is the row read in the library, g the row written in the wall
    // window.
    const int g = wand->GekozenRij;
    TStringGrid* w1 = wand->StringGrid1;
    TStringGrid* w3 = wand->StringGrid3;
    // The wall may have fewer sections than when its row was chosen; then nothing is copied and
    // the closing sound stays out.
    if (g < 2 || g >= w1->RowCount()) return;
    w1->Cells(1, g, Leverancier + " " + StringGrid1->Cells(1, r));
    // The whole cell is copied and not its text, so the wall window gets the number as read and
    // not the three decimals shown.
    w1->SchrijvenCel(2, g, StringGrid1->LezenCel(2, r));
    w1->SchrijvenCel(3, g, StringGrid1->LezenCel(3, r));
    // The classic coefficients do not use the plastic modulus of the library, so a fixed text
    // takes the place of the number.
    if (Rekenopties.KlassiekeCoefficienten)
      w1->Cells(4, g, S(1803));
    else
      w1->SchrijvenCel(4, g, StringGrid1->LezenCel(4, r));
    w1->Cells(5, g, ComboBox2->currentText().toStdString());
    // The class grid of the wall has the section number and description in columns 0 and 1, so the
    // values move up by one: the area goes from column 1 to 2, the shape from 6 to 7. The
    // description there is not written here.
    if (g < w3->RowCount())
      for (int k = 1; k <= 6; ++k) w3->SchrijvenCel(1 + k, g, StringGrid2->LezenCel(k, r));
    // The class data count as given only when the profile has them.
    auto& d = Wand.DamwandEig;
    // Section data count from 1 and the grid has two heading rows, so row 2 is section 1 and row 3
    // is section 2.
    const int i = g - 1;
    // A zero in any of the four dimensions counts as missing and sets the mark to false, also when
    // the section had complete data before. Area and shape play no part.
    if (i >= 1 && i <= MaxSecties)
      d.KlasseGegevensCompleet[i] = StringGrid2->LezenGetal(2, r) != 0 && StringGrid2->LezenGetal(3, r) != 0 &&
                                    StringGrid2->LezenGetal(4, r) != 0 && StringGrid2->LezenGetal(5, r) != 0;
  }
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

void TVelstoKeuzeProfielen1::BitBtn4Click() {
  BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
  const std::string gekozen = KiezenMap ? KiezenMap(ProfielenMap) : std::string();
  if (!gekozen.empty()) ProfielenMap = gekozen;
  OpslaanSectiesMap(ProfielenMap);
  // LezenBibliotheek sets ProfielenMap again from BibliotheekMap, so the value held here is lost.
  // The folder therefore has to be stored before this call.
  Initialiseren();
}

// ---- The user's own sections ----

TVelstoEigenProfielen::TVelstoEigenProfielen(QWidget* ouder) : TInvoerVenster(EigenNaam, ouder) {
  // Builds the editor and sets its texts in one go. The first count and row are set before the
  // handlers are attached, so the start values do not run them.
  HelpContext = 3102;
  SchalenFormulier(this);
  MaakLabels(this, {{LabelEffect1, "LabelEffect1"}, {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label8, "Label8"}});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold;"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Label3->setBuddy(Edit1);
  auto spin = MaakSpinKnoppen(this);
  UpDown1Up = spin.Op;
  UpDown1Down = spin.Neer;
  UpDown1Up->setObjectName(QStringLiteral("UpDown1Up"));
  UpDown1Down->setObjectName(QStringLiteral("UpDown1Down"));
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->ColCount(5);
  StringGrid1->RowCount(3);
  StringGrid1->FixedCols(1);
  StringGrid1->FixedRows(2);
  StringGrid1->ColWidths(1, 200);
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn4 = MaakOnderdeel<QPushButton>(this, "BitBtn4", QStringLiteral("...."));
  BitBtn5 = MaakOnderdeel<QPushButton>(this, "BitBtn5", QStringLiteral("&Open"));
  BitBtn6 = MaakOnderdeel<QPushButton>(this, "BitBtn6", {});

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  auto* kop = new QGridLayout;
  kop->addWidget(Label1, 0, 0);
  kop->addWidget(BitBtn4, 0, 1);
  kop->addWidget(Label2, 1, 0, 1, 3);
  kop->addWidget(Label3, 2, 0);
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Edit1);
  aantal->addLayout(spin.Kolom);
  aantal->addStretch();
  kop->addLayout(aantal, 2, 1);
  lay->addLayout(kop);
  lay->addWidget(StringGrid1, 1);
  lay->addWidget(Label8);
  lay->addLayout(KnoppenRij({BitBtn5, BitBtn6, BitBtn1, BitBtn2, BitBtn3}));

  setWindowTitle(Tekst(1177));
  LabelEffect1->setText(Tekst(1158));
  Label1->setText(Tekst(1178));
  Label3->setText(Tekst(1179));
  BitBtn1->setText(Tekst(1145));
  BitBtn1->setToolTip(Tekst(1160));
  BenoemenSluitenEnHelp(BitBtn2, BitBtn3);
  BitBtn6->setText(Tekst(1180));
  HintAlsNaam(BitBtn4, Tekst(1165));
  // "Click for help": the label is a link to the help page of the keys.
  Label8->setText(QStringLiteral("<a href=\"4022\">%1</a>").arg(Tekst(2366).toHtmlEscaped()));
  // Rich text makes the link clickable; it is also why the label text is escaped above, as a < or
  // & in it would otherwise be read as markup.
  Label8->setTextFormat(Qt::RichText);
  Label8->setAccessibleName(Tekst(2366));
  Label8->setToolTip(Tekst(2367));
  // The page is fixed here; the target written in the link itself is not used.
  connect(Label8, &QLabel::linkActivated, this, [] { BewaaktOverig([] { TonenHelp(4022); }); });
  StringGrid1->Benoemen(Tekst(1177));
  const int kop1[] = {1181, 1141, 1162, 1162};
  for (int c = 1; c <= 4; ++c) StringGrid1->Cells(c, 0, S(kop1[c - 1]));
  StringGrid1->Cells(2, 1, "[m\u2074/m']");
  StringGrid1->Cells(3, 1, S(1798) + " [m\u00b3/m']");
  StringGrid1->Cells(4, 1, S(1799) + " [m\u00b3/m']");
  BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
  Label2->setText(Tekst(1182) + QString::fromStdString(ProfielenMap));
  // Starts with one empty row; the edit is still empty and gets "1" from this call.
  ZettenAantal(1);
  KiezenRij(2);

  // Every cell can be selected here, so going to a cell to type in it also makes its row the one
  // that Apply takes.
  StringGrid1->SelectCell = [this](int, int r) {
    BewaaktOverig([&] { KiezenRij(r); });
    return true;
  };
  StringGrid1->Hint = [](int, int) { return S(1183); };
  // Cleans the text while it is typed. The cell is written back only when a character was really
  // removed, so ordinary typing is left alone.
  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] {
      std::string t = v;
      // Values: only what belongs in a number. Descriptions: only what the
      // section file can hold.
      if ((c == 2 || c == 3 || c == 4) && VerwijderenOngeldigeTekens(v, t)) StringGrid1->Cells(c, r, t);
      if (c == 1 && FilterenCodetabel(t)) StringGrid1->Cells(c, r, t);
    });
  };
  // Copy, paste and undo of a paste are handled here, and Key = 0 marks the key as used. Any other
  // key leaves through the return with Key unchanged, so that the grid can still act on it.
  StringGrid1->KeyDown = [this](int& Key, Qt::KeyboardModifiers m) {
    BewaaktRooster([&] {
      switch (BepalenCtrlOpdracht(Key, m)) {
        case CtrlOpdracht::Kopieren: KopierenGridNaarKlembord(*StringGrid1); break;
        case CtrlOpdracht::Plakken: PlakkenMetUndo(*StringGrid1); break;
        case CtrlOpdracht::Terugzetten: TerugzettenPlakken(*StringGrid1); break;
        default: return;
      }
      Key = 0;
    });
  };
  // The textEdited signal comes only from typing, so the text that ZettenAantal writes does not
  // come back here. A text that is no number counts as 0.
  connect(Edit1, &QLineEdit::textEdited, this,
          [this] { BewaaktOverig([this] { ZettenAantal(Edit1->text().trimmed().toInt()); }); });
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { ZettenAantal(AantalProfielen + 1); }); });
  // The arrow stops at 1, although 0 can be typed. From an empty list it therefore goes up: max(1,
  // 0 - 1) is 1.
  connect(UpDown1Down, &QToolButton::clicked, this,
          [this] { BewaaktOverig([this] { ZettenAantal(std::max(1, AantalProfielen - 1)); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    BewaaktOverig([this] {
      // Read again at each click, because the library window stores its choice in the same
      // setting.
      BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
      const QString m = QFileDialog::getExistingDirectory(this, Tekst(1165), QString::fromStdString(ProfielenMap));
      if (!m.isEmpty()) ProfielenMap = m.toStdString();
      OpslaanSectiesMap(ProfielenMap);
      Label2->setText(QString::fromStdString(ProfielenMap));
    });
  });
  connect(BitBtn5, &QPushButton::clicked, this, [this] {
    Bewaakt("73", "(51)", [this] {
      // The first row is chosen before the dialog opens, so a row chosen in a longer list does not
      // point past a shorter one read from the file. It stays chosen when the dialog is cancelled.
      ZettenPijl(StringGrid1, 2);
      GekozenRij = 2;
      BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
      std::error_code ec;
      // A stored folder that is gone or is no folder gives way to the start folder for this
      // dialog; the setting itself is not changed.
      if (!fs::is_directory(ProfielenMap, ec)) ProfielenMap = MainForm.StartDirectory;
      Label2->setText(Tekst(1155) + QString::fromStdString(ProfielenMap));
      const std::string pad = KiezenOpenen ? KiezenOpenen(ProfielenMap) : std::string();
      if (!pad.empty()) Openen(pad);
    });
  });
  connect(BitBtn6, &QPushButton::clicked, this, [this] {
    Bewaakt("73", "(52)", [this] {
      BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
      std::error_code ec;
      if (!fs::is_directory(ProfielenMap, ec)) ProfielenMap = MainForm.StartDirectory;
      // After Openen this holds the full path, after Opslaan the bare name. KiezenOpslaan joins it
      // to the folder with the path operator, where an absolute path replaces the folder, so the
      // dialog then starts at the opened file.
      const std::string naam = GebruikersProfielenBestand.empty() ? S(159) : GebruikersProfielenBestand;
      const std::string pad = KiezenOpslaan ? KiezenOpslaan(ProfielenMap, naam) : std::string();
      if (!pad.empty()) Opslaan(pad);
    });
  });
  KiezenOpenen = [this](const std::string& map) {
    return QFileDialog::getOpenFileName(this, Tekst(1174), QString::fromStdString(map), Filter(Tekst(1173)))
        .toStdString();
  };
  // The program asks itself whether an existing file is replaced (the name
  // chosen may still get its extension), so the file dialog does not ask too.
  KiezenOpslaan = [this](const std::string& map, const std::string& naam) {
    return QFileDialog::getSaveFileName(this, Tekst(1180),
                                        QString::fromStdString((fs::path(map) / naam).string()),
                                        Filter(Tekst(1176) + " {*.UserSect}|*.UserSect"), nullptr,
                                        QFileDialog::DontConfirmOverwrite)
        .toStdString();
  };
}

// Keeps the count, the edit and the grid in step, with the count between 0 and
// MaxGebruikersProfielen. GekozenRij is not moved: if its row disappears, Apply finds it outside
// the grid and does nothing.
void TVelstoEigenProfielen::ZettenAantal(int Aantal) {
  // A count typed far beyond any list would only make the grid huge.
  if (Aantal > MaxGebruikersProfielen) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Aantal = MaxGebruikersProfielen;
  }
  // Negative counts become 0. Typing "-3" gives 0, which differs from the text, so the edit then
  // shows 0; typing "abc" also reads as 0, equals the count, and stays as typed.
  AantalProfielen = std::max(Aantal, 0);
  // A typed text that is no number stands as typed (the list then has no
  // rows); a count from the arrows or a capped count is shown.
  if (Edit1->text().trimmed().toInt() != AantalProfielen) {
    const QSignalBlocker stil(Edit1);
    Edit1->setText(QString::number(AantalProfielen));
  }
  // The two heading rows come on top of the count, so a count of 0 leaves the headings alone.
  StringGrid1->RowCount(AantalProfielen + 2);
}

void TVelstoEigenProfielen::KiezenRij(int Rij) {
  GekozenRij = Rij;
  ZettenPijl(StringGrid1, Rij);
}

// Collects the rows as typed, as texts and with empty rows included. Grid row 2 becomes entry 0,
// which Opslaan relies on when it names a faulty row.
std::vector<TGebruikersProfiel> TVelstoEigenProfielen::Profielen() const {
  std::vector<TGebruikersProfiel> p;
  for (int r = 2; r < AantalProfielen + 2 && r < StringGrid1->RowCount(); ++r)
    p.push_back({StringGrid1->Cells(1, r), StringGrid1->Cells(2, r), StringGrid1->Cells(3, r), StringGrid1->Cells(4, r)});
  return p;
}

void TVelstoEigenProfielen::BitBtn1Click() {
  TVelstoDamwandEigenschappen1* wand = Wandvenster();
  const int r = GekozenRij;
  // Without a wall window, or with a chosen row that a lower count has removed, nothing happens.
  if (!wand || r < 2 || r >= StringGrid1->RowCount()) return;
  const int g = wand->GekozenRij;
  if (g < 2 || g >= wand->StringGrid1->RowCount()) return;
  // Columns 1 to 4 mean the same in both grids: description, I, Wel and Wpl. The grade in column 5
  // of the wall stays as it was.
  for (int c = 1; c <= 4; ++c) wand->StringGrid1->Cells(c, g, StringGrid1->Cells(c, r));
  if (g < wand->StringGrid3->RowCount()) {
    // The user's own list holds no class data, so those of the profile that stood in this row
    // before are wiped; they would otherwise be taken for the new section.
    for (int c = 2; c <= 6; ++c) wand->StringGrid3->Cells(c, g, "0.000");
    wand->StringGrid3->Cells(7, g, "");
  }
  // Goes with the zeros above: without dimensions the section must not count as having complete
  // class data.
  if (g - 1 >= 1 && g - 1 <= MaxSecties) Wand.DamwandEig.KlasseGegevensCompleet[g - 1] = false;
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

void TVelstoEigenProfielen::Openen(const std::string& Pad) {
  GebruikersProfielenBestand = Pad;
  StandaardDirectory = fs::path(Pad).parent_path().string() + "/";
  if (!GebruikersExtensie(Pad)) {
    Melden(1175, platform::MeldingSoort::Fout);
    return;
  }
  std::vector<TGebruikersProfiel> profielen;
  TProfielLeesFout fout;
  if (!LezenGebruikersProfielen(Pad, profielen, &fout)) {
    // A line number above 0 means that the file was read but a value in it was not accepted; the
    // message then names line, file and value. Other failures get the general message. In both
    // cases the grid keeps its rows.
    if (fout.Regel > 0) {
      // Path and value go in with one arg call, which fills both places at once; a "%3" inside the
      // path is then not mistaken for the place of the value.
      TonenMelding(QString::fromStdString(S(7802))
                       .arg(fout.Regel)
                       .arg(QString::fromStdString(Pad), QString::fromStdString(fout.Waarde))
                       .toStdString(),
                   platform::MeldingSoort::Fout, platform::Knop::OK);
      return;
    }
    Melden(1156, platform::MeldingSoort::Waarschuwing);
    return;
  }
  const int n = static_cast<int>(profielen.size());
  // The rows have to exist before they are filled; the count and the edit follow in ZettenAantal
  // below.
  StringGrid1->RowCount(n + 2);
  for (int i = 0; i < n; ++i) {
    const TGebruikersProfiel& p = profielen[static_cast<std::size_t>(i)];
    StringGrid1->Cells(1, i + 2, p.Omschrijving);
    StringGrid1->Cells(2, i + 2, p.I);
    StringGrid1->Cells(3, i + 2, p.Wel);
    StringGrid1->Cells(4, i + 2, p.Wpl);
  }
  ZettenAantal(n);
  Label2->setText(Tekst(1155) + QString::fromStdString(fs::path(Pad).parent_path().string()));
}

// Checks everything before the file is touched: the folder, the descriptions, and the question
// whether an existing file may be replaced. Each of them can end the method with nothing written.
void TVelstoEigenProfielen::Opslaan(const std::string& Gekozen) {
  // The final name can differ from the one chosen, as the extension may be added. The checks, the
  // question and the writing all use this name, so the question is about the file that is really
  // replaced.
  const std::string pad = GebruikersBestandsnaam(Gekozen);
  GebruikersProfielenBestand = fs::path(pad).filename().string();
  if (!ControlerenSchrijfbareMap(pad)) return;
  const std::vector<TGebruikersProfiel> profielen = Profielen();
  // An apostrophe would end the description early when the file is read.
  if (const int fout = OnschrijfbareOmschrijving(profielen); fout >= 0) {
    // The index counts from 0 and the message from 1: the first profile, index 0, is reported as
    // 1.
    TonenMelding(S(5802) + std::to_string(fout + 1) + S(5803), platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  std::error_code ec;
  // Anything but an explicit yes keeps the existing file.
  if (fs::exists(pad, ec) &&
      TonenMelding(S(156) + pad + S(157), platform::MeldingSoort::Waarschuwing, platform::Knop::Ja | platform::Knop::Nee) !=
          platform::Resultaat::Ja)
    return;
  if (!SchrijvenGebruikersProfielen(pad, profielen)) {
    Melden(627, platform::MeldingSoort::Fout);
    InvoerFout = true;
  }
}

TVelstoKeuzeProfielen1* OpenenKeuzeProfielen(QWidget* Eigenaar) {
  // An open library is closed and built again, so that it reads the folder afresh and belongs to
  // the new owner. Its variable is emptied first, so a lookup by name does not find the window
  // that is closing.
  if (QWidget* oud = Formvariabele(KeuzeNaam).data()) {
    Formvariabele(KeuzeNaam) = nullptr;
    SluitenKindvenster(oud);
  }
  // Has no parent, so Qt does not delete it along with the owner; the connection below closes it
  // instead. Without an owner it stays until it is closed itself.
  auto* v = new TVelstoKeuzeProfielen1();
  // The library goes with the window that opened it.
  if (Eigenaar)
    QObject::connect(Eigenaar, &QObject::destroyed, v, [v = QPointer<TVelstoKeuzeProfielen1>(v)] {
      // If the library was closed earlier, the pointer is null and there is nothing left to close.
      if (v) SluitenKindvenster(v);
    });
  v->Plaatsen(QSize(760, 520));
  return v;
}

// Opened again, the own-sections editor is brought forward (one editor of
// the file at a time).
TVelstoEigenProfielen* OpenenEigenProfielen() {
  if (auto* open = Venster<TVelstoEigenProfielen>(EigenNaam)) {
    // The existing window is kept and not rebuilt, so rows typed but not yet saved stay in it.
    open->Voorhalen();
    return open;
  }
  auto* v = new TVelstoEigenProfielen();
  v->Plaatsen(QSize(640, 480));
  return v;
}

// The section windows open afresh with the window that owns them.
ORMITRA_VENSTEROPENER(KeuzeProfielen, KeuzeNaam, [](int) -> QWidget* { return OpenenKeuzeProfielen(Wandvenster()); });
// Unlike the library, this editor is opened without an owner, so it does not close with the wall
// window.
ORMITRA_VENSTEROPENER(EigenProfielen, EigenNaam, [](int) -> QWidget* { return OpenenEigenProfielen(); });
ORMITRA_VENSTEROPENER(CombiWand, Vensternaam::VelstoCombiWall1, [](int) -> QWidget* { return OpenenCombiWand(); });
ORMITRA_VENSTEROPENER(BuizenOverzicht, Vensternaam::OverzichtCombiWandBuizen, [](int) -> QWidget* { return OpenenBuizenOverzicht(); });

}  // namespace ormitra
