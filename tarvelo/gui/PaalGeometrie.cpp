/*
 * Edits where the piles stand: inserting and removing piles, the window for head coordinates
 * (TForm4), a generator for regular grids of heads, and a read-only list of pile toes (TForm3).
 * All of them work on the shared tables, counted from 1 up to AantalPalen. TForm4 writes its cells
 * to those tables whenever the current cell changes and before piles shift, so typed values stay
 * with their pile. The generator checks its whole input first, then has TForm4 store its cells,
 * overwrites the heads and has TForm4 refill its grid. TForm3 locks the grid of TForm4 while it is
 * open.
 */
#include "tarvelo/gui/PaalGeometrie.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/Raster.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/Schetsen.h"
#include "tarvelo/gui/TarveloVensters.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// How the coordinate grids show a coordinate, filled or once typed.
QString CoordinaatTekst(double v) { return Getal(v, 3, 8); }

// Fills the two heading rows: captions in row 0, units in row 1. Column 0 is for the pile number
// and columns 1 to 3 for the user's X, Y and Z, so the grid must already have four columns.
void Kopregels(QTableWidget* g, const QString& nummer, const QString& eenheid, const QString& as, const QString& eenheidAs) {
  CelTekst(g, 0, 0, nummer);
  CelTekst(g, 1, 0, eenheid);
  const char* assen[] = {"X-", "Y-", "Z-"};
  for (int k = 1; k <= 3; ++k) {
    CelTekst(g, 0, k, QString::fromLatin1(assen[k - 1]) + as);
    CelTekst(g, 1, k, eenheidAs);
  }
}

// One pile's data in every table, for moving piles about.
struct PaalGegevens {
  VectorType kop;
  // Paal() and PaalInvoegen fill this struct by position. As these six are all doubles, a changed
  // order would still compile and put values in the wrong table.
  double E, A, L, EAL, hoek, n;
  TypeCapaciteit cap;
};
// Returns a copy, so the result stays valid when the tables shift afterwards. The undo of a
// removal depends on that.
PaalGegevens Paal(int k) {
  return {PaalKoppen[k], PaalEModulus[k], PaalOppervlak[k], PaalLengte[k], PaalStijfheid[k],
          PaalRichtingHoek[k], PaalHelling[k], MaxCapaciteiten[k]};
}
// The counterpart of Paal(). A new table per pile must be added to both, and to the list TForm4
// restores, or its values would stay behind when piles move.
void ZetPaal(int k, const PaalGegevens& p) {
  PaalKoppen[k] = p.kop;
  PaalEModulus[k] = p.E;
  PaalOppervlak[k] = p.A;
  PaalLengte[k] = p.L;
  PaalStijfheid[k] = p.EAL;
  PaalRichtingHoek[k] = p.hoek;
  PaalHelling[k] = p.n;
  MaxCapaciteiten[k] = p.cap;
}

// A changed pile shows at once in the plan and in the 3-D view.
void HertekenenPlan() {
  if (Form8 && Form8->isVisible()) Form8->FormPaint();
  if (DrieDZichtbaar() && DrieD.Hertekenen) DrieD.Hertekenen();
}

}  // namespace

// Makes room at place p, which may be one past the last pile, and fills it with default values. A
// full table or a place out of range changes nothing and gives false.
bool PaalInvoegen(int p) {
  if (AantalPalen + 1 > MaxPalen || p < 1 || p > AantalPalen + 1) return false;
  // Runs from the last pile down, so no pile is overwritten before it has moved. With 3 piles and
  // p = 2, pile 3 goes to 4 and then 2 goes to 3, which leaves place 2 free.
  for (int k = AantalPalen; k >= p; --k) ZetPaal(k + 1, Paal(k));
  // A freshly initialised problem supplies the defaults, with its pile 1 as the pattern, so they
  // are not written out a second time here.
  TypeProbleem nieuw;
  InitialiserenProbleemGegevens(nieuw);
  PaalGegevens leeg{VectorType{}, nieuw.PaalEModulus[1], nieuw.PaalOppervlak[1], nieuw.PaalLengte[1],
                    nieuw.PaalStijfheid[1], nieuw.PaalRichtingHoek[1], nieuw.PaalHelling[1], TypeCapaciteit{}};
  ZetPaal(p, leeg);
  ++AantalPalen;
  return true;
}

// Closes the gap upwards from p + 1: with 4 piles and p = 2, pile 3 goes to 2 and then 4 goes to
// 3. The old last entry keeps its data but falls outside the count. A place out of range does
// nothing.
void PaalVerwijderen(int p) {
  if (p < 1 || p > AantalPalen) return;
  for (int k = p + 1; k <= AantalPalen; ++k) ZetPaal(k - 1, Paal(k));
  --AantalPalen;
}

// ---- TForm4 ---------------------------------------------------------------------

TForm4::TForm4(QWidget* ouder) : TTarveloVenster(ouder, "Form4") {
  auto* lay = new QVBoxLayout(this);
  Label2 = MaakLabel(this, "Label2");
  lay->addWidget(Label2);
  auto* rij = new QHBoxLayout;
  Label1 = MaakLabel(this, "Label1");
  MaakTelVeld(this, rij, Label1, Edit1, UpDownNeer, UpDownOp);
  rij->addStretch();
  LabelAlleenLezen = MaakLabel(this, "Label233");
  LabelAlleenLezen->setStyleSheet(QStringLiteral("color: red;"));
  LabelAlleenLezen->hide();
  rij->addWidget(LabelAlleenLezen);
  lay->addLayout(rij);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  auto* midden = new QHBoxLayout;
  midden->addWidget(StringGrid1, 1);
  auto* assen = new TSchets(this, "Image1", TSchets::Soort::Assen);
  midden->addWidget(assen, 0, Qt::AlignTop);
  lay->addLayout(midden, 1);
  auto* lijsten = new QHBoxLayout;
  Label3 = MaakLabel(this, "Label3");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  Label3->setBuddy(ComboBox1);
  Label4 = MaakLabel(this, "Label4");
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  Label4->setBuddy(ComboBox2);
  BitBtn4 = MaakKnop(this, "BitBtn4");
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Label4),
                     static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(BitBtn4)})
    lijsten->addWidget(w);
  lay->addLayout(lijsten);
  Label5 = MaakLabel(this, "Label5");
  auto* knoppen = new QHBoxLayout;
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn2 = MaakKnop(this, "BitBtn2");
  BitBtn3 = MaakKnop(this, "BitBtn3");
  BitBtn1->setText(QStringLiteral("OK"));
  knoppen->addWidget(Label5);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  lay->addLayout(knoppen);

  // This signal comes only from typing, not from setText. The count can therefore be written to
  // the field without starting Edit1Change again.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Bewaakt([this] { Edit1Change(); }); });
  connect(UpDownOp, &QToolButton::clicked, this, [this] { Bewaakt([this] { Omhoog(); }); });
  connect(UpDownNeer, &QToolButton::clicked, this, [this] { Bewaakt([this] { Omlaag(); }); });
  // The lists count from 0 and the piles from 1. The signal comes from a choice by the user, not
  // from refilling the list.
  connect(ComboBox1, &QComboBox::activated, this, [this](int i) { Bewaakt([&] { ToevoegenPaal(i + 1); }); });
  connect(ComboBox2, &QComboBox::activated, this, [this](int i) { Bewaakt([&] { VerwijderenPaal(i + 1); }); });
  GetalCellen(StringGrid1, [](int, int kolom) -> std::optional<GetalCel> {
    if (kolom < 1) return std::nullopt;
    return GetalCel{Grootheid::Coordinaat, false, CoordinaatTekst};
  });
  // The count, the heads and what the generator was given are put back;
  // the other tables of the piles only when piles were inserted or removed,
  // since the rakes window, which opens this one, writes its own on its OK.
  TerugzetbaarStand([this](const TInvoerStand& bij) {
    using T = TypeProbleem;
    common::TerugzettenDelen(Probleem, bij.Probleem, &T::AantalPalen, &T::PaalKoppen, &T::GeneratieInstellingen);
    if (!palenVerschoven_) return;
    // Once everything has been put back the mark goes, so a later restore touches only the three
    // parts above until piles shift again.
    palenVerschoven_ = false;
    common::TerugzettenDelen(Probleem, bij.Probleem, &T::PaalEModulus, &T::PaalOppervlak, &T::PaalLengte,
                             &T::PaalStijfheid, &T::PaalRichtingHoek, &T::PaalHelling, &T::MaxCapaciteiten);
  });
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
    // Refilling the grid can move the current cell. Toekennen would then read a half-filled grid
    // back into the data.
    if (vullen_) return;
    Bewaakt([this] {
      // The verdict is not used here: leaving a cell only stores what can be stored, and the OK
      // button judges it again.
      bool mag = true;
      Toekennen(mag);
      HertekenenPlan();
    });
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn2Click(); }); });
  HelpContext = 1030;
  HulpKnop(BitBtn3);
  connect(BitBtn4, &QPushButton::clicked, this, [] {
    if (QarnGeneratieCoordinaten) QarnGeneratieCoordinaten->Tonen();
  });
  resize(660, 560);
  Teksten();
}

void TForm4::Teksten() {
  setWindowTitle(Q(Tekst(47)));
  setAccessibleName(windowTitle());
  Bijschriften({{Label2, 48}, {Label3, 49}, {Label4, 50}, {BitBtn4, 51}, {BitBtn2, 4}, {BitBtn3, 5}, {Label5, 149}, {Label1, 41}, {LabelAlleenLezen, 233}});
  StringGrid1->setAccessibleName(Q(Tekst(48)));
  UpDownOp->setAccessibleName(Q(Tekst(41)) + QStringLiteral(" +1"));
  UpDownNeer->setAccessibleName(Q(Tekst(41)) + QStringLiteral(" -1"));
}

void TForm4::FormShow() {
  // Cleared before the first fill: shifts from an earlier showing must not widen what this one
  // restores.
  palenVerschoven_ = false;
  Vernieuwen();
}

// Coming back to the window (from the plan, the generator or the rakes)
// keeps what its grid shows typed: only the texts are set again.
void TForm4::FormActivate() { Teksten(); }

// Sets the texts, the grid, the lists and the count from the data. Typed cells that matter have to
// be stored beforehand, as RijOpdracht and the generator do.
void TForm4::Vernieuwen() {
  Teksten();
  Kopregels(StringGrid1, Q(Tekst(45)), QStringLiteral("[-]"), Q(Tekst(46)), QStringLiteral("[m]"));
  VullenGrid();
  Edit1->setText(QString::number(AantalPalen));
}

void TForm4::VullenGrid() {
  // Stays set until the end of the fill, so the cell-change handler ignores everything that
  // happens in between.
  vullen_ = true;
  const int n = std::min<int>(AantalPalen, MaxPalen);
  const GridVulling vulling(StringGrid1, n + 2, 4);
  Kopregels(StringGrid1, Q(Tekst(45)), QStringLiteral("[-]"), Q(Tekst(46)), QStringLiteral("[m]"));
  for (int k = 1; k <= n; ++k) {
    CelTekst(StringGrid1, k + 1, 0, Geheel(k, 4));
    StringGrid1->item(k + 1, 0)->setFlags(Qt::ItemIsEnabled);
    const VectorType& v = PaalKoppen[k];
    // The user's axes are not those of the data: X is stored as y, Y as z and Z as x. A head shown
    // as 1, 2, 3 is held as y = 1, z = 2, x = 3. KoppenOpslaan, the generator and TForm3 follow
    // the same order.
    CelVullen(StringGrid1, k + 1, 1, CoordinaatTekst(v.y), v.y);
    CelVullen(StringGrid1, k + 1, 2, CoordinaatTekst(v.z), v.z);
    CelVullen(StringGrid1, k + 1, 3, CoordinaatTekst(v.x), v.x);
  }
  StringGrid1->resizeColumnsToContents();
  for (QComboBox* c : {ComboBox1, ComboBox2}) {
    const QSignalBlocker stil(c);
    c->clear();
    for (int k = 1; k <= n; ++k) c->addItem(Geheel(k, 3));
    // No entry stays selected, because the lists serve as commands and not as a setting. They
    // offer 1 to n and are empty when there are no piles.
    c->setCurrentIndex(-1);
  }
  vullen_ = false;
}

void TForm4::KoppenOpslaan() {
  // The smallest of the three limits counts. With 8 piles but a grid filled for 5, rows 2 to 6 are
  // read and piles 6 to 8 keep their stored heads.
  const int n = std::min({static_cast<int>(AantalPalen), MaxPalen, StringGrid1->rowCount() - 2});
  for (int k = 1; k <= n; ++k) {
    PaalKoppen[k].y = CelLezen(StringGrid1, k + 1, 1);
    PaalKoppen[k].z = CelLezen(StringGrid1, k + 1, 2);
    PaalKoppen[k].x = CelLezen(StringGrid1, k + 1, 3);
  }
}

// Stores the heads and then the count from the edit field; mag tells whether that count is
// acceptable. The heads come first, so the rows are read by the count they were filled for. They
// remain stored when the count is refused.
void TForm4::Toekennen(bool& mag) {
  KoppenOpslaan();
  mag = true;
  const std::optional<long long> aantal = LezenAantal(Edit1->text(), Label1->text(), MaxPalen);
  if (!aantal) {
    mag = false;
    return;
  }
  const long long v = *aantal;
  if (v == 0) {
    // Zero is stored as well as refused, so the data then hold no piles while mag is false. An
    // unreadable or too large count leaves AantalPalen alone.
    AantalPalen = 0;
    Waarschuwen(Tekst(43));
    mag = false;
  } else if (v > MaxPalen) {
    // The tables hold 10000 piles: a larger count is never stored.
    Waarschuwen(Tekst(44) + "10000");
    mag = false;
  } else {
    AantalPalen = static_cast<std::uint16_t>(v);
  }
}

// Follows the typing key by key. Typing 12 first gives 1 pile and then 12, and the heads of piles
// 2 to 12 survive because only the count changes, not PaalKoppen. Text that gives no number is
// replaced by the stored count, while a count that is too large only brings a warning.
void TForm4::Edit1Change() {
  const std::optional<long long> aantal = LezenAantal(Edit1->text(), Label1->text(), MaxPalen);
  if (!aantal) return Edit1->setText(QString::number(AantalPalen));
  const long long v = *aantal;
  if (v == 0) {
    AantalPalen = 0;
    Waarschuwen(Tekst(43));
  } else if (v > MaxPalen) {
    Waarschuwen(Tekst(44) + "10000");
  } else {
    AantalPalen = static_cast<std::uint16_t>(v);
    VullenGrid();
  }
}

// Lowers the count but never below one. The last pile's data stay in the tables, so stepping from
// 5 to 4 and back to 5 shows the same pile 5 again.
void TForm4::Omlaag() {
  if (AantalPalen <= 1) {
    Waarschuwen(Tekst(165));
    return;
  }
  --AantalPalen;
  Edit1->setText(QString::number(AantalPalen));
  Edit1Change();
}

void TForm4::Omhoog() {
  if (AantalPalen >= MaxPalen) {
    Waarschuwen(Tekst(166) + "10000" + Tekst(167));
    return;
  }
  ++AantalPalen;
  Edit1->setText(QString::number(AantalPalen));
  // Called by hand because setText does not send the signal for typing; without it the grid would
  // keep its old number of rows.
  Edit1Change();
}

// Adding and removing a pile are steps of the grid's undo log: an undo
// removes the added pile, or puts the removed one back with all its data.
void TForm4::ToevoegenPaal(int p) {
  // Tested here as well as in PaalInvoegen, which refuses silently: the user gets a message, and
  // no step is offered to the undo log.
  if (AantalPalen + 1 > MaxPalen) {
    FoutMelden(Tekst(115) + Geheel(MaxPalen, 5).toStdString() + Tekst(116));
    return;
  }
  // The place is captured by value, since either function can run again long after this call has
  // returned.
  RijOpdracht([p] { return PaalInvoegen(p); }, [p] { PaalVerwijderen(p); });
}

void TForm4::VerwijderenPaal(int p) {
  const bool bestaat = p >= 1 && p <= AantalPalen;
  // The whole pile is copied before it is removed, because the tables no longer hold it when an
  // undo asks for it. A place that does not exist gives an empty record that is not used.
  const PaalGegevens weg = bestaat ? Paal(p) : PaalGegevens{};
  RijOpdracht(
      [p, bestaat] {
        PaalVerwijderen(p);
        return bestaat;
      },
      [p, weg] {
        // PaalInvoegen opens the place with default values, and ZetPaal then overwrites them with
        // the saved pile. When there is no room, nothing is written.
        if (PaalInvoegen(p)) ZetPaal(p, weg);
      });
  if (AantalPalen == 0) Waarschuwen(Tekst(43));
}

// Wraps a change and its reverse in the same steps: store the cells, change the tables, refill the
// grid, redraw. Both go to the grid's undo log, or the change simply runs once when the grid has
// no such log.
void TForm4::RijOpdracht(const std::function<bool()>& doen, const std::function<void()>& terug) {
  // Cell edits made so far move with their piles.
  const auto opnieuwTonen = [this](const auto& wijziging) {
    bool mag = true;
    // Must come before the change: the rows still match the old numbering, and read afterwards
    // they would land on the neighbouring piles.
    Toekennen(mag);
    const bool gedaan = wijziging();
    // From now on a restore has to put back all tables of the piles, since a shift moves entries
    // in each of them.
    palenVerschoven_ = true;
    // Also writes the new count to the edit field. With the old number left there, the next
    // Toekennen would undo the change of the count.
    Vernieuwen();
    HertekenenPlan();
    return gedaan;
  };
  // Captured by value, which copies the functions behind the reference parameters; the log keeps
  // them after this method has ended.
  const std::function<bool()> heen = [=] { return opnieuwTonen(doen); };
  const std::function<void()> terugTonen = [=] {
    opnieuwTonen([&] {
      terug();
      return true;
    });
  };
  if (auto* raster = dynamic_cast<platform::qt::TRaster*>(StringGrid1))
    raster->AlsRijOpdracht(heen, terugTonen);
  else
    heen();
}

void TForm4::BitBtn1Click() {
  if (CelWeigeringOpen()) return;
  bool mag = true;
  Toekennen(mag);
  // Passed on only for a count from 1 to the maximum. The typed heads are in the data by then,
  // whatever the verdict.
  if (mag) InvoerBevestigd(&TypeInvoerGereed::Plaats, THoofdOpdracht::PlaatsVanDePalen);
}

void TForm4::BitBtn2Click() { close(); }

// Called by TForm3: on when it is activated, off when it closes. The red label tells the user why
// the cells do not open.
void TForm4::AlleenLezen(bool aan) {
  StringGrid1->setEditTriggers(aan ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
  LabelAlleenLezen->setVisible(aan);
}

// The plan and the generator both work on the heads shown here, so they close along with this
// window.
void TForm4::closeEvent(QCloseEvent* e) {
  TerugzettenBijSluiten();
  if (Form8) Form8->close();
  if (QarnGeneratieCoordinaten) QarnGeneratieCoordinaten->close();
  TTarveloVenster::closeEvent(e);
}

// ---- the generator --------------------------------------------------------------

TQarnGeneratieCoordinaten::TQarnGeneratieCoordinaten(QWidget* ouder) : TTarveloVenster(ouder, "QarnGeneratieCoordinaten") {
  auto* lay = new QVBoxLayout(this);
  Label1 = MaakLabel(this, "Label1");
  Label2 = MaakLabel(this, "Label2");
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  // Two heading rows and one row for the start pile, which is therefore always row 2.
  GridMaat(StringGrid1, 3, 4);
  StringGrid1->setMaximumHeight(110);
  GetalCellen(StringGrid1, [](int, int kolom) -> std::optional<GetalCel> {
    if (kolom < 1) return std::nullopt;
    return GetalCel{Grootheid::Coordinaat, false, CoordinaatTekst};
  });
  auto* boven = new QHBoxLayout;
  boven->addWidget(StringGrid1, 1);
  boven->addWidget(new TSchets(this, "Image1", TSchets::Soort::Nummering));
  lay->addLayout(boven);
  auto* r = new QGridLayout;
  // Makes one input field with its starting text. The caller attaches a label to it and places it
  // in the layout.
  auto veld = [&](const char* naam, const char* tekst) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(naam));
    e->setText(QString::fromLatin1(tekst));
    e->setMaximumWidth(90);
    return e;
  };
  Label3 = MaakLabel(this, "Label3");
  LabelAantalX = MaakLabel(this, "Label5");
  LabelAantalY = MaakLabel(this, "Label6");
  Label4 = MaakLabel(this, "Label4");
  LabelAfstandX = MaakLabel(this, "Label7");
  LabelAfstandY = MaakLabel(this, "Label8");
  LabelHoek = MaakLabel(this, "Label9");
  EditAantalX = veld("Edit1", "10");
  EditAantalY = veld("Edit2", "10");
  EditAfstandX = veld("Edit3", "10");
  EditAfstandY = veld("Edit4", "10");
  EditHoek = veld("Edit5", "90");
  LabelAantalX->setBuddy(EditAantalX);
  LabelAantalY->setBuddy(EditAantalY);
  LabelAfstandX->setBuddy(EditAfstandX);
  LabelAfstandY->setBuddy(EditAfstandY);
  LabelHoek->setBuddy(EditHoek);
  r->addWidget(Label3, 0, 0, 1, 2);
  r->addWidget(LabelAantalX, 1, 0);
  r->addWidget(EditAantalX, 1, 1);
  r->addWidget(LabelAantalY, 2, 0);
  r->addWidget(EditAantalY, 2, 1);
  r->addWidget(Label4, 0, 2, 1, 2);
  r->addWidget(LabelAfstandX, 1, 2);
  r->addWidget(EditAfstandX, 1, 3);
  r->addWidget(LabelAfstandY, 2, 2);
  r->addWidget(EditAfstandY, 2, 3);
  r->addWidget(LabelHoek, 3, 0);
  r->addWidget(EditHoek, 3, 1);
  LabelGegenereerd = MaakLabel(this, "Label10");
  Gegenereerd = MaakLabel(this, "Label11");
  LabelTotaal = MaakLabel(this, "Label12");
  Totaal = MaakLabel(this, "Label13");
  r->addWidget(LabelGegenereerd, 4, 0);
  r->addWidget(Gegenereerd, 4, 1);
  r->addWidget(LabelTotaal, 5, 0);
  r->addWidget(Totaal, 5, 1);
  lay->addLayout(r);
  auto* knoppen = new QHBoxLayout;
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn2 = MaakKnop(this, "BitBtn2");
  BitBtn3 = MaakKnop(this, "BitBtn3");
  knoppen->addWidget(BitBtn1);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  lay->addLayout(knoppen);
  // The generation starts from pile 1 at the origin until something else is typed. FormActivate
  // rewrites only the headings, so this row keeps its contents.
  CelVullen(StringGrid1, 2, 0, QStringLiteral("   1"), 1);
  for (int k = 1; k <= 3; ++k) CelVullen(StringGrid1, 2, k, CoordinaatTekst(0), 0);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([this] { Genereren(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1030;
  HulpKnop(BitBtn3);
  FormActivate();
}

void TQarnGeneratieCoordinaten::FormActivate() {
  Label1->setText(Q(Tekst(52)));
  setWindowTitle(Q(Tekst(53)));
  setAccessibleName(windowTitle());
  Label2->setText(Q(Tekst(54)));
  Label3->setText(Q(Tekst(55)));
  LabelAantalX->setText(QStringLiteral("X-") + Q(Tekst(56)));
  LabelAantalY->setText(QStringLiteral("Y-") + Q(Tekst(56)));
  Label4->setText(Q(Tekst(57)) + QStringLiteral("  [m]"));
  LabelAfstandX->setText(QStringLiteral("X-") + Q(Tekst(56)));
  LabelAfstandY->setText(QStringLiteral("Y-") + Q(Tekst(56)));
  // Two fields share each caption: the names say which is which.
  EditAantalX->setAccessibleName(Q(Tekst(55)) + QStringLiteral(" X-") + Q(Tekst(56)));
  EditAantalY->setAccessibleName(Q(Tekst(55)) + QStringLiteral(" Y-") + Q(Tekst(56)));
  EditAfstandX->setAccessibleName(Q(Tekst(57)) + QStringLiteral(" X-") + Q(Tekst(56)));
  EditAfstandY->setAccessibleName(Q(Tekst(57)) + QStringLiteral(" Y-") + Q(Tekst(56)));
  LabelHoek->setText(Q(Tekst(58)));
  LabelGegenereerd->setText(Q(Tekst(59)));
  LabelTotaal->setText(Q(Tekst(60)));
  BitBtn1->setText(Q(Tekst(232)));
  BitBtn2->setText(Q(Tekst(62)));
  BitBtn3->setText(Q(Tekst(5)));
  StringGrid1->setAccessibleName(Q(Tekst(52)));
  Kopregels(StringGrid1, Q(Tekst(45)), QStringLiteral("[-]"), Q(Tekst(46)), QStringLiteral("[m]"));
  StringGrid1->resizeColumnsToContents();
  // The start pile's grid is as wide as its columns: none is cut off.
  GridBreedteVoorKolommen(StringGrid1);
  // Read anew at each activation, because piles may have been added or removed in the coordinates
  // window meanwhile.
  Totaal->setText(QString::number(AantalPalen));
}

// Replaces the heads from the start pile on by a regular grid of nX by nY. Every check comes
// before the first write, so a refused input leaves the data as they were.
void TQarnGeneratieCoordinaten::Genereren() {
  const std::optional<long long> startKop = LezenAantal(CelInhoud(StringGrid1, 2, 0), CelNaam(StringGrid1, 2, 0), 1000000);
  if (!startKop) return;
  const long long start = *startKop;
  const double X0 = CelLezen(StringGrid1, 2, 1), Y0 = CelLezen(StringGrid1, 2, 2), Z0 = CelLezen(StringGrid1, 2, 3);
  // The counts are kept in 16 bits, which hold at most 65535. The product is taken in long long,
  // since 65535 times 65535 does not fit in 32 bits.
  const std::optional<long long> aantalX = LezenAantal(EditAantalX->text(), EditAantalX->accessibleName(), 65535);
  if (!aantalX) return;
  const std::optional<long long> aantalY = LezenAantal(EditAantalY->text(), EditAantalY->accessibleName(), 65535);
  if (!aantalY) return;
  const long long nX = *aantalX, nY = *aantalY;
  const std::optional<double> hoek = LezenGetal(EditHoek->text(), Grootheid::Hoek, LabelHoek->text());
  if (!hoek) return;
  const std::optional<double> afstandX = LezenGetal(EditAfstandX->text(), Grootheid::Coordinaat, EditAfstandX->accessibleName());
  if (!afstandX) return;
  const std::optional<double> afstandY = LezenGetal(EditAfstandY->text(), Grootheid::Coordinaat, EditAfstandY->accessibleName());
  if (!afstandY) return;
  const double a = *hoek, dX = *afstandX, dY = *afstandY;
  // The directions are named by the user's axes, X and Y.
  if (nX == 0) return void(FoutMelden(Tekst(123) + Tekst(6061) + Tekst(125)));
  if (nY == 0) return void(FoutMelden(Tekst(123) + Tekst(6062) + Tekst(125)));
  if (dX == 0) return void(FoutMelden(Tekst(127) + Tekst(6061) + Tekst(128)));
  if (dY == 0) return void(FoutMelden(Tekst(127) + Tekst(6062) + Tekst(128)));
  const double sinA = std::sin(a * M_PI / 180);
  // The shift per row divides by the sine, so angles that make it practically zero, such as 0 and
  // 180, are refused.
  if (a != 90 && std::fabs(sinA) < 1e-9) return void(FoutMelden(Tekst(6063)));
  // The start may be at most one past the last pile, so no gap of unset heads can arise: with 20
  // piles, 1 to 21 are accepted.
  if (start < 1 || start > AantalPalen + 1)
    return void(FoutMelden(Tekst(6064) + std::to_string(AantalPalen + 1) + "."));
  // This sum is the number of the last generated pile: a start at 21 with 4 by 5 heads ends at 40.
  if (start + nX * nY - 1 > MaxPalen)
    return void(FoutMelden(Tekst(115) + Geheel(MaxPalen, 5).toStdString() + Tekst(116)));
  // The corners of the generated grid hold its extremes.
  const double s = a == 90 ? 0.0 : -dY * std::cos(a * M_PI / 180) / sinA;
  // Coordinates change evenly along rows and columns, so testing the first and last of each is
  // enough. With a single row or column the same corner is simply tested twice.
  for (long long j : {1LL, nY})
    for (long long i : {1LL, nX})
      if (!BinnenBereik(Grootheid::Coordinaat, X0 + static_cast<double>(j - 1) * s - static_cast<double>(i - 1) * dX) ||
          !BinnenBereik(Grootheid::Coordinaat, Y0 - static_cast<double>(j - 1) * dY))
        return void(FoutMelden(Q(Tekst(6274)).arg(Q(BereikTekst(Grootheid::Coordinaat))).toStdString()));
  // Only a generation that is carried out is kept in the input file: the
  // file never holds counts the generator refuses.
  GeneratieInstellingen = {static_cast<std::uint16_t>(nX), static_cast<std::uint16_t>(nY), dX, dY, a};
  // What the coordinates window shows typed is kept for the piles the
  // generation leaves alone: the grid is filled from the data after it.
  if (Form4 && Form4->isVisible()) Form4->KoppenOpslaan();
  StartKop = static_cast<int>(start);
  // Given in the order x, y, z of the data, which are the user's Z, X and Y.
  StartKopCoordinaten = VectorType{Z0, X0, Y0};
  int k = StartKop;
  // Numbering runs along X first. From start 1 with nX = 3 and nY = 2, piles 1 to 3 form the first
  // row and 4 to 6 the second.
  for (int j = 1; j <= nY; ++j)
    for (int i = 1; i <= nX; ++i) {
      // Positive distances run towards lower X and Y, and each row shifts by s along X. At 45
      // degrees with dX = dY = 10, s is -10, so the second head of the second row lies at X0 - 20
      // and Y0 - 10. At exactly 90 degrees s is set to 0, free of the rounding left in the cosine.
      PaalKoppen[k] = VectorType{Z0, X0 + (j - 1) * s - (i - 1) * dX, Y0 - (j - 1) * dY};
      ++k;
    }
  // The last generated pile becomes the last pile, also when there were more: 30 piles, a start at
  // 5 and 2 by 3 heads leave a count of 10.
  AantalPalen = static_cast<std::uint16_t>(StartKop + nX * nY - 1);
  // What was generated, not what the total grew by: heads generated over
  // existing ones count as well.
  Gegenereerd->setText(QString::number(nX * nY));
  Totaal->setText(QString::number(AantalPalen));
  // Comes after the heads and the count are stored, since the window refills itself from them. Its
  // own cells had to be saved before the loop, or they would have overwritten the generated heads.
  if (Form4) Form4->Vernieuwen();
  HertekenenPlan();
  Informeren(Tekst(129));
}

// ---- TForm3 ---------------------------------------------------------------------

TForm3::TForm3(QWidget* ouder) : TTarveloVenster(ouder, "Form3") {
  auto* lay = new QVBoxLayout(this);
  Label1 = MaakLabel(this, "Label1");
  Label2 = MaakLabel(this, "Label2");
  Label2->setStyleSheet(QStringLiteral("color: red;"));
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  StringGrid1 = MaakGrid(this, "StringGrid1", QString());
  // The toes are computed, so there is nothing here to type or to store.
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lay->addWidget(StringGrid1, 1);
  auto* knoppen = new QHBoxLayout;
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn2 = MaakKnop(this, "BitBtn2");
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1050;
  HulpKnop(BitBtn2);
  resize(480, 500);
  Teksten();
}

void TForm3::Teksten() {
  setWindowTitle(Q(Tekst(188)));
  setAccessibleName(windowTitle());
  Bijschriften({{Label1, 187}, {Label2, 233}, {BitBtn1, 62}, {BitBtn2, 5}});
  StringGrid1->setAccessibleName(Q(Tekst(187)));
}

// Recomputes the whole list at every activation, so changes made elsewhere show up on returning to
// this window.
void TForm3::FormActivate() {
  Teksten();
  // Keeps the heads from being edited beside a list of toes that would no longer match them.
  if (Form4) Form4->AlleenLezen(true);
  const int n = std::min<int>(AantalPalen, MaxPalen);
  const GridVulling vulling(StringGrid1, n + 2, 4);
  Kopregels(StringGrid1, Q(Tekst(71)), QStringLiteral("  [-]"), Q(Tekst(46)), QStringLiteral("  [m]"));
  // Replaces the axis captions Kopregels has just set by ones with a space after the dash.
  for (int k = 1; k <= 3; ++k)
    CelTekst(StringGrid1, 0, k, QString::fromLatin1(k == 1 ? "X- " : k == 2 ? "Y- "
                                                                            : "Z- ") +
                                    Q(Tekst(46)));
  for (int k = 1; k <= n; ++k) {
    // The toe is worked out for each pile and not kept in a table. Its parts are shown as y, z, x,
    // the user's X, Y and Z, just like the heads.
    const VectorType v = PaalVoet(k);
    CelTekst(StringGrid1, k + 1, 0, Geheel(k, 4));
    CelTekst(StringGrid1, k + 1, 1, Getal(v.y, 3, 8));
    CelTekst(StringGrid1, k + 1, 2, Getal(v.z, 3, 8));
    CelTekst(StringGrid1, k + 1, 3, Getal(v.x, 3, 8));
  }
  StringGrid1->resizeColumnsToContents();
}

void TForm3::closeEvent(QCloseEvent* e) {
  // Gives the grid of heads back to the user. Without this it would stay read-only after the toes
  // have gone. No data need restoring, since this window writes none.
  if (Form4) Form4->AlleenLezen(false);
  TTarveloVenster::closeEvent(e);
}

}  // namespace tarvelo
