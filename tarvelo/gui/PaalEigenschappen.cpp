/*
 * Two input windows for the piles' properties, both working on shared problem tables that count
 * piles from 1. Each shows its tables in a grid with two heading rows, and cells are read back
 * only on OK: BitBtn1Click hands Opslaan to OKOfTerugzetten and reports the part as entered once
 * that succeeds. The choices of entry mode in TForm5, by contrast, are stored the moment they are
 * made. They reach into TForm6 too, whose two view buttons show only when E, A and L are entered.
 * Closing either window first runs TerugzettenBijSluiten and then closes the windows that depend
 * on it.
 */
#include "tarvelo/gui/PaalEigenschappen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/Raster.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/Schetsen.h"
#include "tarvelo/gui/TarveloVensters.h"

namespace tarvelo {

namespace {
// Tekst() yields std::string while the widgets take QString; the conversion reads the bytes as
// UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// How the grids show each value, filled or once typed.
QString StijfheidTekst(double v) { return Wetenschappelijk(v, FormaatUitvoer); }
QString EModulusTekst(double v) { return Wetenschappelijk(v, FormaatEcho); }
QString OppervlakTekst(double v) { return Getal(v, 6, 9); }
QString LengteTekst(double v) { return Getal(v, 3, 7); }
// A pile that PaalSchuin does not call raked shows a padded V instead of its number.
// TForm6::Opslaan trims the cell and looks for that same letter, so the two must change together.
QString HellingTekst(double h) { return PaalSchuin(h) ? Getal(h, 3, 7) : QStringLiteral("   V"); }
QString HoekTekst(double v) { return Getal(v, 3, 8); }
}  // namespace

// ---- TForm5 ---------------------------------------------------------------------

TForm5::TForm5(QWidget* ouder) : TTarveloVenster(ouder, "Form5") {
  auto* lay = new QVBoxLayout(this);
  Label1 = MaakLabel(this, "Label1");
  lay->addWidget(Label1);
  auto* boven = new QHBoxLayout;
  RadioGroup1 = MaakKeuze(this, keuze_, Qt::Vertical);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  boven->addWidget(RadioGroup1);
  boven->addWidget(CheckBox1);
  lay->addLayout(boven);
  Label2 = MaakLabel(this, "Label2");
  lay->addWidget(Label2);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  StringGrid2 = MaakGrid(this, "StringGrid2", QString());
  lay->addWidget(StringGrid1, 1);
  lay->addWidget(StringGrid2, 1);
  auto* gelijk = new QHBoxLayout;
  Button1 = MaakKnop(this, "Button1");
  Button2 = MaakKnop(this, "Button2");
  Button3 = MaakKnop(this, "Button3");
  Button4 = MaakKnop(this, "Button4");
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) gelijk->addWidget(b);
  gelijk->addStretch();
  lay->addLayout(gelijk);
  Label3 = MaakLabel(this, "Label3");
  // MaakOkRij fills in BitBtn1 to BitBtn3, so the connections to them further down have to come
  // after it.
  lay->addLayout(MaakOkRij(this, BitBtn1, BitBtn2, BitBtn3, Label3));
  // The choices act however they are made: a click, the keyboard (arrow
  // keys move the choice without a click) or assistive technology.
  connect(keuze_, &QButtonGroup::idToggled, this, [this](int i, bool aan) {
    // The signal comes for the button that goes off as well as for the one that goes on. Without
    // the test the choice just left would be stored too.
    if (aan) Bewaakt([&] { RadioGroup1Click(i); });
  });
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) { Bewaakt([&] { CheckBox1Click(aan); }); });
  GetalCellen(StringGrid1, [](int, int kolom) -> std::optional<GetalCel> {
    if (kolom != 1) return std::nullopt;
    return GetalCel{Grootheid::Stijfheid, false, StijfheidTekst};
  });
  GetalCellen(StringGrid2, [](int, int kolom) -> std::optional<GetalCel> {
    // Columns 1 to 3 use entries 0 to 2 of both arrays: column 2 takes Oppervlak with
    // OppervlakTekst. Column 0 holds the pile number and gets no number rule, hence the range test
    // before the lookup.
    constexpr Grootheid soort[] = {Grootheid::EModulus, Grootheid::Oppervlak, Grootheid::Lengte};
    constexpr QString (*opmaak[])(double) = {EModulusTekst, OppervlakTekst, LengteTekst};
    if (kolom < 1 || kolom > 3) return std::nullopt;
    return GetalCel{soort[kolom - 1], false, opmaak[kolom - 1]};
  });
  // Everything this window writes has to be named here, the two choices included, since they are
  // stored before OK. KeuzeEigenschappen is restored on its own because it is kept outside
  // Probleem.
  TerugzetbaarStand([](const TInvoerStand& bij) {
    common::TerugzettenDelen(Probleem, bij.Probleem, &TypeProbleem::PaalStijfheid, &TypeProbleem::PaalEModulus,
                             &TypeProbleem::PaalOppervlak, &TypeProbleem::PaalLengte, &TypeProbleem::StijfheidsInvoer,
                             &TypeProbleem::StijfheidDirectIngevoerd);
    KeuzeEigenschappen = bij.KeuzeEigenschappen;
  });
  connect(Button1, &QPushButton::clicked, this, [this] { Bewaakt([&] { GelijkKlik(1); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { Bewaakt([&] { GelijkKlik(2); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { Bewaakt([&] { GelijkKlik(3); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { Bewaakt([&] { GelijkKlik(4); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([&] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1040;
  HulpKnop(BitBtn3);
  resize(560, 520);
  Teksten();
}

void TForm5::Teksten() {
  setWindowTitle(Q(Tekst(6300)));
  setAccessibleName(windowTitle());
  Bijschriften({{Label1, 63}, {Label2, 68}, {Label3, 149}, {CheckBox1, 67}, {BitBtn2, 4}, {BitBtn3, 5}});
  RadioGroup1->setTitle(Q(Tekst(64)));
  RadioGroup1->setAccessibleName(Q(Tekst(64)));
  keuze_->button(0)->setText(Q(Tekst(65)));
  keuze_->button(1)->setText(Q(Tekst(66)));
  const QString gelijk = Q(Tekst(179));
  const char* kolommen[] = {"E.A/L", "E-modulus", "Area", "Length"};
  // A zero means there is no text number and the fixed caption from kolommen is used. Button3, at
  // i = 2, is named with Tekst(69), while Button1 takes "E.A/L".
  const int teksten[] = {0, 0, 69, 70};
  QPushButton* knoppen[] = {Button1, Button2, Button3, Button4};
  for (int i = 0; i < 4; ++i) {
    // All four buttons show the same words, so the accessible name adds the quantity to tell them
    // apart.
    knoppen[i]->setText(gelijk);
    knoppen[i]->setAccessibleName(gelijk + QStringLiteral(" ") +
                                  (teksten[i] ? Q(Tekst(teksten[i])) : QString::fromLatin1(kolommen[i])));
  }
  StringGrid1->setAccessibleName(Q(Tekst(63)));
  StringGrid2->setAccessibleName(Q(Tekst(68)));
}

// The grids are filled on showing and not on activating, so coming back from another window leaves
// typed cells as they are.
void TForm5::FormShow() { VullenGrids(); }

void TForm5::FormActivate() {
  // Showing the stored choices changes nothing in the data.
  {
    // With the signals let through, setting a button or the box would run the click handlers, and
    // their VullenGrids would replace typed cells with the stored values.
    const QSignalBlocker a(keuze_), b(CheckBox1);
    keuze_->button(StijfheidDirectIngevoerd ? 0 : 1)->setChecked(true);
    CheckBox1->setChecked(KeuzeEigenschappen == 1);
  }
  Teksten();
}

void TForm5::RadioGroup1Click(int index) {
  // Two fields record the same choice and must stay in step: index 0 gives true and 0, index 1
  // gives false and 1.
  StijfheidDirectIngevoerd = index == 0;
  StijfheidsInvoer = index == 0 ? 0 : 1;
  VullenGrids();
}

void TForm5::CheckBox1Click(bool aan) {
  // With 1 a single row stands for all piles. The refill takes its values from the tables, not
  // from what the cells showed before the switch.
  KeuzeEigenschappen = aan ? 1 : 0;
  VullenGrids();
}

void TForm5::VullenGrids() {
  const bool direct = StijfheidDirectIngevoerd, gelijk = KeuzeEigenschappen == 1;
  const int n = std::min<int>(AantalPalen, MaxPalen);
  // With one set for all piles there is a single row, filled from pile 1; otherwise there is a row
  // per pile.
  const int rijen = gelijk ? 1 : n;
  StringGrid1->setVisible(direct);
  StringGrid2->setVisible(!direct);
  Label2->setVisible(!direct);
  Button1->setVisible(direct);
  for (QPushButton* b : {Button2, Button3, Button4}) b->setVisible(!direct);
  // Copying down a column has no use when the grid has only one row of values.
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->setEnabled(!gelijk);
  const QString nummerKop = gelijk ? QString() : Q(Tekst(71)), nummerEenheid = gelijk ? QString() : QStringLiteral("[-]");
  // Row 0 holds the captions and row 1 the units, so pile r sits on row r + 1. Three piles give 5
  // rows, with pile 3 on row 4. Opslaan and GelijkKlik count on this layout.
  const GridVulling vulling1(StringGrid1, rijen + 2, 2);
  CelTekst(StringGrid1, 0, 0, nummerKop);
  CelTekst(StringGrid1, 1, 0, nummerEenheid);
  CelTekst(StringGrid1, 0, 1, QStringLiteral("E.A/L"));
  CelTekst(StringGrid1, 1, 1, QStringLiteral("[kN/m]"));
  const GridVulling vulling2(StringGrid2, rijen + 2, 4);
  CelTekst(StringGrid2, 0, 0, nummerKop);
  CelTekst(StringGrid2, 1, 0, nummerEenheid);
  CelTekst(StringGrid2, 0, 1, QStringLiteral("E-modulus"));
  CelTekst(StringGrid2, 1, 1, QStringLiteral("[kN/m2]"));
  CelTekst(StringGrid2, 0, 2, Q(Tekst(69)));
  CelTekst(StringGrid2, 1, 2, QStringLiteral("[m2]"));
  CelTekst(StringGrid2, 0, 3, Q(Tekst(70)));
  CelTekst(StringGrid2, 1, 3, QStringLiteral("[m]"));
  for (int r = 1; r <= rijen; ++r) {
    const QString nummer = gelijk ? QString() : Geheel(r, 4);
    for (QTableWidget* g : {StringGrid1, StringGrid2}) {
      CelTekst(g, r + 1, 0, nummer);
      // Enabled alone leaves out the editable and selectable flags, so the pile number cannot be
      // typed over.
      g->item(r + 1, 0)->setFlags(Qt::ItemIsEnabled);
    }
    // The cell receives the full value beside its rounded text, so that showing a number need not
    // cost it its decimals. Both grids are filled, also the hidden one.
    CelVullen(StringGrid1, r + 1, 1, StijfheidTekst(PaalStijfheid[r]), PaalStijfheid[r]);
    CelVullen(StringGrid2, r + 1, 1, EModulusTekst(PaalEModulus[r]), PaalEModulus[r]);
    CelVullen(StringGrid2, r + 1, 2, OppervlakTekst(PaalOppervlak[r]), PaalOppervlak[r]);
    CelVullen(StringGrid2, r + 1, 3, LengteTekst(PaalLengte[r]), PaalLengte[r]);
  }
  for (QTableWidget* g : {StringGrid1, StringGrid2}) g->resizeColumnsToContents();
}

void TForm5::GelijkKlik(int knop) {
  QTableWidget* g = knop == 1 ? StringGrid1 : StringGrid2;
  // Button 1 serves the only value column of StringGrid1. Buttons 2 to 4 serve columns 1 to 3 of
  // StringGrid2, so button 4 copies the length in column 3.
  const int kolom = knop == 1 ? 1 : knop - 1;
  const int rijen = g->rowCount();
  // Row 2 is the first pile and row 3 the second: with fewer than 4 rows there is nothing to copy
  // to. An absent source cell would make the clone below fail.
  if (rijen < 4 || !g->item(2, kolom)) return;
  // The cell goes with the value it stands for, so an unedited copy keeps
  // the first pile's full value. The copy is one step for Ctrl+Z, and one
  // change of the grid for the views and a screen reader.
  const auto kopieren = [&] {
    const GridInEenKeer eenKeer(g);
    // The table takes ownership of an item given to it, so each row needs a clone of its own.
    for (int r = 3; r < rijen; ++r) g->setItem(r, kolom, g->item(2, kolom)->clone());
  };
  if (auto* raster = dynamic_cast<platform::qt::TRaster*>(g))
    raster->AlsEenStap(kopieren);
  else
    kopieren();
}

void TForm5::BitBtn1Click() {
  if (CelWeigeringOpen()) return;
  // A refused OK leaves the data as they were: the values are written as
  // they are read, so the window's part is put back then.
  if (OKOfTerugzetten([this] { return Opslaan(); }))
    InvoerBevestigd(&TypeInvoerGereed::Eigenschappen, THoofdOpdracht::EigenschappenPalen);
}

// Reads either one row for all piles or a row per pile, straight into the tables. A false result
// can therefore leave them partly overwritten, and the caller must be the one that restores them.
bool TForm5::Opslaan() {
  const bool direct = StijfheidDirectIngevoerd, gelijk = KeuzeEigenschappen == 1;
  const int n = std::min<int>(AantalPalen, MaxPalen);
  // Builds the message as common text, pile number, and the text for the quantity. It returns
  // false so that a check can report and stop in one statement.
  auto fout = [](int paal, int melding) {
    FoutMelden(Tekst(117) + std::to_string(paal) + Tekst(melding));
    return false;
  };
  // Reads row r into pile k; false after reporting the first value not above zero.
  auto lezen = [&](int r, int k) {
    if (direct) {
      PaalStijfheid[k] = CelLezen(StringGrid1, r + 1, 1);
      // Written as a negation so that a NaN is refused as well: a comparison with NaN is false.
      if (!(PaalStijfheid[k] > 0)) return fout(k, 118);
      return true;
    }
    PaalEModulus[k] = CelLezen(StringGrid2, r + 1, 1);
    PaalOppervlak[k] = CelLezen(StringGrid2, r + 1, 2);
    PaalLengte[k] = CelLezen(StringGrid2, r + 1, 3);
    // All three values are already stored when the checks start. They run in the order E, A, L, so
    // a row with a bad area and a bad length reports only the area.
    if (!BinnenBereik(Grootheid::EModulus, PaalEModulus[k])) return fout(k, 119);
    if (!(PaalOppervlak[k] > 0)) return fout(k, 120);
    if (!(PaalLengte[k] > 0)) return fout(k, 121);
    return true;
  };
  // Only row 1 is read, into pile 1, and the other piles copy it. With 3 piles, k = 1 reads and k
  // = 2 and 3 copy. The copying goes on after a failed read, which is harmless only because a
  // false result has the tables put back. Without piles nothing is read and the result is true.
  if (gelijk) {
    bool goed = true;
    for (int k = 1; k <= n; ++k) {
      if (k == 1) {
        goed = lezen(1, 1);
      } else if (direct) {
        PaalStijfheid[k] = PaalStijfheid[1];
      } else {
        PaalEModulus[k] = PaalEModulus[1];
        PaalOppervlak[k] = PaalOppervlak[1];
        PaalLengte[k] = PaalLengte[1];
      }
    }
    return goed;
  }
  // The row test keeps reading inside the grid when the number of piles has grown since it was
  // filled. A grid of 5 rows serves piles 1 to 3; later piles keep their stored values.
  for (int k = 1; k <= n && k + 1 < (direct ? StringGrid1 : StringGrid2)->rowCount(); ++k)
    if (!lezen(k, k)) return false;
  return true;
}

// The Cancel button comes through here too, since it calls close(). The restore runs before the
// plan window and this one close.
void TForm5::closeEvent(QCloseEvent* e) {
  TerugzettenBijSluiten();
  if (Form8) Form8->close();
  TTarveloVenster::closeEvent(e);
}

// ---- TForm6 ---------------------------------------------------------------------

TForm6::TForm6(QWidget* ouder) : TTarveloVenster(ouder, "Form6") {
  auto* lay = new QVBoxLayout(this);
  Label1 = MaakLabel(this, "Label1");
  Label2 = MaakLabel(this, "Label2");
  Label2->setWordWrap(true);
  lay->addWidget(Label1);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  auto* rij = new QHBoxLayout;
  rij->addWidget(StringGrid1, 1);
  auto* schetsen = new QVBoxLayout;
  schetsen->addWidget(new TSchets(this, "Image1", TSchets::Soort::Helling));
  schetsen->addWidget(new TSchets(this, "Image2", TSchets::Soort::Richting));
  schetsen->addStretch();
  rij->addLayout(schetsen);
  lay->addLayout(rij, 1);
  lay->addWidget(Label2);
  auto* midden = new QHBoxLayout;
  BitBtn4 = MaakKnop(this, "BitBtn4");
  BitBtn5 = MaakKnop(this, "BitBtn5");
  midden->addWidget(BitBtn4);
  midden->addWidget(BitBtn5);
  midden->addStretch();
  lay->addLayout(midden);
  Label3 = MaakLabel(this, "Label3");
  lay->addLayout(MaakOkRij(this, BitBtn1, BitBtn2, BitBtn3, Label3));
  GetalCellen(StringGrid1, [](int, int kolom) -> std::optional<GetalCel> {
    if (kolom == 1) return GetalCel{Grootheid::Helling, true, HellingTekst};
    if (kolom == 2) return GetalCel{Grootheid::Hoek, false, HoekTekst};
    return std::nullopt;
  });
  // These are the two tables Opslaan writes. A table added there has to be added here, or a
  // refused OK would leave it changed.
  TerugzetbaarDelen(&TypeProbleem::PaalHelling, &TypeProbleem::PaalRichtingHoek);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([&] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1050;
  HulpKnop(BitBtn3);
  connect(BitBtn4, &QPushButton::clicked, this, [] {
    Bewaakt([] {
      // The heads window is shown before the toes window, whose activation locks the grid of the
      // first.
      if (Form4) Form4->Tonen();
      if (Form3) Form3->Tonen();
    });
  });
  connect(BitBtn5, &QPushButton::clicked, this, [] {
    Bewaakt([] {
      // The 3-D view is reached through a callback that may be unset, so it is tested before the
      // call.
      if (DrieD.Verschijnen) DrieD.Verschijnen();
    });
  });
  resize(520, 520);
  FormActivate();
}

void TForm6::FormShow() {
  const int n = std::min<int>(AantalPalen, MaxPalen);
  const GridVulling vulling(StringGrid1, n + 2, 3);
  CelTekst(StringGrid1, 0, 0, Q(Tekst(71)));
  CelTekst(StringGrid1, 1, 0, QStringLiteral("[-]"));
  CelTekst(StringGrid1, 0, 1, Q(Tekst(75)) + QStringLiteral(" [1:n]"));
  CelTekst(StringGrid1, 1, 1, QStringLiteral("  n"));
  CelTekst(StringGrid1, 0, 2, Q(Tekst(76)));
  CelTekst(StringGrid1, 1, 2, QStringLiteral("  ") + Q(Tekst(77)));
  for (int k = 1; k <= n; ++k) {
    CelTekst(StringGrid1, k + 1, 0, Geheel(k, 4));
    StringGrid1->item(k + 1, 0)->setFlags(Qt::ItemIsEnabled);
    // A vertical pile shows V, but its cell still carries the stored number.
    const double h = PaalHelling[k];
    CelVullen(StringGrid1, k + 1, 1, HellingTekst(h), h);
    CelVullen(StringGrid1, k + 1, 2, HoekTekst(PaalRichtingHoek[k]), PaalRichtingHoek[k]);
  }
  StringGrid1->resizeColumnsToContents();
}

void TForm6::FormActivate() {
  setWindowTitle(Q(Tekst(72)));
  setAccessibleName(windowTitle());
  Bijschriften({{Label1, 73}, {Label2, 74}, {Label3, 149}, {BitBtn2, 4}, {BitBtn3, 5}, {BitBtn4, 187}, {BitBtn5, 231}});
  StringGrid1->setAccessibleName(Q(Tekst(73)));
  // The toes and the 3-D view are offered only in the entry mode in which TForm5 stores a pile
  // length.
  BitBtn4->setVisible(!StijfheidDirectIngevoerd);
  BitBtn5->setVisible(!StijfheidDirectIngevoerd);
}

void TForm6::BitBtn1Click() {
  if (CelWeigeringOpen()) return;
  // Nothing of a refused OK stays in the data.
  if (OKOfTerugzetten([this] { return Opslaan(); }))
    InvoerBevestigd(&TypeInvoerGereed::Hellingen, THoofdOpdracht::HellingenPalen);
}

bool TForm6::Opslaan() {
  // Limited by the rows present as well, less the two headings, so piles added after the grid was
  // filled are not read from it.
  const int n = std::min({static_cast<int>(AantalPalen), MaxPalen, StringGrid1->rowCount() - 2});
  bool nietAllesVerticaal = false, nul = false;
  for (int k = 1; k <= n; ++k) {
    // The text decides before any number is read. Trimming is needed because the grid itself shows
    // the V with spaces in front.
    const QString t = CelInhoud(StringGrid1, k + 1, 1).trimmed();
    if (t == QStringLiteral("V") || t == QStringLiteral("v")) {
      PaalHelling[k] = VerticaleHelling;
    } else {
      PaalHelling[k] = CelLezen(StringGrid1, k + 1, 1);
      nietAllesVerticaal = true;
    }
    // Only the first zero is reported, though the loop goes on reading: with zeros at piles 2 and
    // 5 the message names pile 2.
    if (PaalHelling[k] == 0 && !nul) {
      nul = true;
      FoutMelden(Tekst(117) + std::to_string(k) + Tekst(122));
    }
    PaalRichtingHoek[k] = CelLezen(StringGrid1, k + 1, 2);
  }
  // At least one pile must have a typed rake. Without piles the loop never runs, so the OK is
  // refused with this same message.
  if (!nietAllesVerticaal) FoutMelden(Tekst(186));
  return !nul && nietAllesVerticaal;
}

// Takes along the windows opened from here: the 3-D view, the heads, the toes and the plan.
// Closing the toes window also makes the grid of heads editable again.
void TForm6::closeEvent(QCloseEvent* e) {
  TerugzettenBijSluiten();
  if (DrieDZichtbaar() && DrieD.Sluiten) DrieD.Sluiten();
  if (Form4) Form4->close();
  if (Form3) Form3->close();
  if (Form8) Form8->close();
  TTarveloVenster::closeEvent(e);
}

}  // namespace tarvelo
