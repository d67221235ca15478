/*
 * Shows and stores the water-level distribution of one side per construction phase, in a grid
 * whose columns depend on the distribution code. VullenVerdelingsGrid takes that code into code_
 * and lays out the grid; Kolom then ties a column to its array in Peilen, for filling and storing
 * alike. Undo and clipboard actions store at once without checks, OK checks while it stores, and
 * Cancel puts back the copy taken when the window opened. The check itself is a free function on
 * plain numbers, so it needs no window.
 */
#include "ormitra/input/levels/VelstoKansVerdeling.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

std::string G(int n) { return ResourceLocalizer::GetString(n); }

// What the window shows for each code 1..9: the name, the formula line and
// the number of parameter columns.
struct TCodeOpmaak {
  int Naam;
  const char* Formule;
  int Kolommen;
};
// Indexed by the code itself, so entry 0 is a filler and a code must pass Geldig before it is used
// here. Kolommen has to agree with Kolom, because the grid code dereferences what Kolom returns
// for columns 1 up to this count.
constexpr TCodeOpmaak opmaak[10] = {
    {0, "", 0},
    {1261, "", 1},
    {1262, "", 2},
    {1263, "", 2},
    {1270, "F(x) = 1 - exp(-(x-a)/b) || x >= a", 2},
    {1264, "F(x) = exp(-exp(-(x-a)/b)) ||  b > 0", 2},
    {1265, "F(x) = 1 - exp(-exp((x-a)/b)) ||  b > 0", 2},
    {1266, "F(x) = 1 - exp(-(x-a)/b))^c)  ||  x > a ; b,c, >= 0", 3},
    {1267, "F(x) = 1 /(b-a)   ||  a <= x <= b", 2},
    {1268, "", 1},
};

// These codes keep their numbers in the sigma and truncation arrays; the other valid codes, 4 to
// 8, use the arrays of the constants.
bool Normaal(int Code) { return Code == 1 || Code == 2 || Code == 3 || Code == 9; }
bool Geldig(int Code) { return Code >= 1 && Code <= 9; }

}  // namespace

// Looks only at the arguments that belong to the kind of code, so a caller may pass 0 for the
// others. Code 7 with B = 2 and C = 0 passes the scale test and fails on the shape, which gives
// text 5353 or 5354, the phase number and text 5352. A code outside 1..9 meets no test and gives
// an empty text.
std::string ControlerenVerdelingsParameter(int Code, bool Links, int p, double Sigma, double A, double B, double C) {
  const std::string fase = std::to_string(p);
  if (Normaal(Code)) {
    if (Sigma < 0) return G(Links ? 1291 : 1293) + fase + G(1292);
    return {};
  }
  // The scale b of the exponential and extreme-value kinds and the shape c
  // of the Weibull kind divide; the uniform kind needs a < b.
  if (Code >= 4 && Code <= 7 && B <= 0) return G(Links ? 5350 : 5351) + fase + G(5352);
  if (Code == 7 && C <= 0) return G(Links ? 5353 : 5354) + fase + G(5352);
  if (Code == 8 && A >= B) return G(Links ? 5355 : 5356) + fase + G(5357);
  return {};
}

TVelstoKansVerdelingsFuncties1::TVelstoKansVerdelingsFuncties1(QWidget* ouder)
    : TInvoerVenster(Vensternaam::VelstoKansVerdelingsFuncties1, ouder) {
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 10000;
  SchalenFormulier(this);
  MaakLabels(this, {{LabelEffect1, "LabelEffect1"}, {Label1, "Label1"}, {Label2, "Label2"}});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold;"));
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->FixedCols(1);
  StringGrid1->DefaultColWidth(120);
  StringGrid1->ColWidths(0, 150);
  UndoButton1 = MaakOnderdeel<QPushButton>(this, "UndoButton1", Tekst(1859));
  RedoButton1 = MaakOnderdeel<QPushButton>(this, "RedoButton1", Tekst(1858));
  UndoButton1->setEnabled(false);
  RedoButton1->setEnabled(false);
  // The clipboard keys in the chosen language, as beside every other grid.
  Label34 = MaakOnderdeel<QLabel>(this, "Label34", Tekst(2366));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", Tekst(451));
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  BitBtn4 = MaakOnderdeel<QPushButton>(this, "BitBtn4", Tekst(1277));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", Tekst(4));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", Tekst(2407));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", Tekst(3));
  BitBtn1->setDefault(true);
  setWindowTitle(Tekst(1278));

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(Label34);
  knoppen->addStretch();
  knoppen->addWidget(UndoButton1);
  knoppen->addWidget(RedoButton1);
  lay->addLayout(knoppen);
  lay->addWidget(StringGrid1, 1);
  lay->addWidget(LabelEffect7);
  lay->addLayout(KnoppenRij({BitBtn4, BitBtn1, BitBtn2, BitBtn3}));

  VullenVerdelingsGrid();
  // Copies only the TWaterstandVerdeling part of Peilen, so Cancel here leaves the other levels
  // alone. It is taken before the handlers are connected, as those write to Peilen.
  momentopname_ = Peilen;

  KoppelenUndo(
      *StringGrid1, UndoButton1, RedoButton1, [this] { OpslaanZonderControle(); },
      [](int c) { return c >= 1 && c <= 3; });
  ZettenUndoHints(UndoButton1, RedoButton1);
  KoppelenSchoonTypen(*StringGrid1);
  StringGrid1->KeyDown = [this](int& k, Qt::KeyboardModifiers m) {
    BewaaktOverig([&] {
      if (UitvoerenKlembordOpdracht(*StringGrid1, BepalenCtrlOpdracht(k, m))) OpslaanZonderControle();
    });
  };
  StringGrid1->Hint = [](int c, int r) { return G(c == 0 && r > 1 ? 570 : 1294); };
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 3);
  StringGrid1->Benoemen(Tekst(1294));

  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  // The plots of the distribution are a window of their own, opened through
  // the directory; without it the button stays off.
  BitBtn4->setEnabled(OpenerBekend(Vensternaam::VelstoAfbeeldingKansFuncties1));
  connect(BitBtn4, &QPushButton::clicked, this,
          [] { BewaaktOverig([] { OpenenVenster(Vensternaam::VelstoAfbeeldingKansFuncties1); }); });
  Label34->setToolTip(Tekst(2367));
}

// The plots of the distribution belong to this window and go with it.
TVelstoKansVerdelingsFuncties1::~TVelstoKansVerdelingsFuncties1() {
  // Without a plot window the pointer is null and the delete does nothing.
  delete Formvariabele(Vensternaam::VelstoAfbeeldingKansFuncties1).data();
}

// The one place that links a grid column to its data. It goes by code_, the code the grid was laid
// out for, and not by the code now in Peilen, which may already be a newer one. Column 0 and
// columns beyond the layout give null.
FaseGetal* TVelstoKansVerdelingsFuncties1::Kolom(int ACol) const {
  const bool l = LinkerZijdeKansverdeling;
  if (Normaal(code_)) {
    if (ACol == 1) return l ? &Peilen.GrondwaterstandLinksSigma : &Peilen.GrondwaterstandRechtsSigma;
    if (ACol == 2 && opmaak[code_].Kolommen >= 2) return l ? &Peilen.GrondwaterstandLinksAfknotting : &Peilen.GrondwaterstandRechtsAfknotting;
    return nullptr;
  }
  if (!Geldig(code_) || ACol > opmaak[code_].Kolommen) return nullptr;
  switch (ACol) {
    case 1:
      return l ? &Peilen.GrondwaterstandLinksA : &Peilen.GrondwaterstandRechtsA;
    case 2:
      return l ? &Peilen.GrondwaterstandLinksB : &Peilen.GrondwaterstandRechtsB;
    // The third constant shares its array with the truncation limit of the normal kinds; which of
    // the two a number means depends on the code alone.
    case 3:
      return l ? &Peilen.GrondwaterstandLinksAfknotting : &Peilen.GrondwaterstandRechtsAfknotting;
    default:
      return nullptr;
  }
}

// Sets code_ and everything that follows from it, so it must run again whenever the code or the
// side changes. Two heading rows come first and phase p stands on row p + 1: code 7 with 3 phases
// gives 4 columns and 5 rows. Without any phase one row is still shown.
void TVelstoKansVerdelingsFuncties1::VullenVerdelingsGrid() {
  code_ = LinkerZijdeKansverdeling ? Peilen.CodeVerdelingGrondwaterLinks : Peilen.CodeVerdelingGrondwaterRechts;
  TStringGrid& g = *StringGrid1;
  const int n = std::max(AantalFasen(), 1);
  const int kolommen = Geldig(code_) ? opmaak[code_].Kolommen : 0;
  g.ColCount(kolommen + 1);
  g.RowCount(n + 2);
  g.FixedRows(2);
  g.Cells(0, 0, G(549));
  g.Cells(0, 1, "");
  for (int p = 1; p <= n; ++p) g.Cells(0, p + 1, RijNummerTekst(p));
  LabelEffect1->setText(Tekst(LinkerZijdeKansverdeling ? 1260 : 1269));
  // A code outside 1..9 leaves only the phase numbers, in a grid of one column. The return also
  // keeps the index into opmaak within its valid entries.
  if (!Geldig(code_)) return;
  Label1->setText(Tekst(opmaak[code_].Naam));
  const QString formule = QString::fromLatin1(opmaak[code_].Formule);
  Label2->setText(formule.isEmpty() ? QString() : QString(formule).replace(QStringLiteral("||"), Tekst(708)));
  const bool normaal = Normaal(code_);
  const char* namen[] = {" 'a' ", " 'b' ", " 'c' "};
  for (int c = 1; c <= kolommen; ++c) {
    if (normaal) {
      g.Cells(c, 0, G(c == 1 ? 1279 : 1289));
      g.Cells(c, 1, G(2316));
    } else {
      g.Cells(c, 0, G(1290) + namen[c - 1]);
      g.Cells(c, 1, "");
    }
    const FaseGetal& a = *Kolom(c);
    for (int p = 1; p <= n; ++p) {
      const double x = a[p];
      g.VullenGetal(c, p + 1, x, normaal ? FormaterenGetal(x, 9, 9, 3) : FormaterenGetal(x, 12, 12, 5));
    }
  }
}

// Writes each value to Peilen before testing it, so a failing check leaves the rows up to that
// point changed; the caller has to put them back. Fout is only ever set to true here, so it must
// come in as false. The text of the first failure is left in FoutTekst.
void TVelstoKansVerdelingsFuncties1::OpslaanVerdelingsParameters(bool& Fout, bool Controle) {
  if (!Geldig(code_)) return;
  const bool l = LinkerZijdeKansverdeling;
  // Only the rows the grid has: a phase added while the window is open keeps
  // its values.
  const int n = std::min(AantalFasen(), StringGrid1->RowCount() - 2);
  const int kolommen = opmaak[code_].Kolommen;
  for (int p = 1; p <= n; ++p) {
    double w[4] = {0, 0, 0, 0};
    for (int c = 1; c <= kolommen; ++c) {
      w[c] = StringGrid1->LezenGetal(c, p + 1);
      (*Kolom(c))[p] = w[c];
      // The standard deviation is checked before its truncation limit is
      // stored, so a failing row keeps its old limit.
      if (Controle && c == 1 && Normaal(code_)) {
        FoutTekst = ControlerenVerdelingsParameter(code_, l, p, w[1], 0, 0, 0);
        if (!FoutTekst.empty()) {
          Fout = true;
          return;
        }
      }
    }
    // These kinds are tested once the whole row is read, because the uniform kind compares a with
    // b. Constants the kind does not have stay 0 in w.
    if (Controle && !Normaal(code_)) {
      FoutTekst = ControlerenVerdelingsParameter(code_, l, p, 0, w[1], w[2], w[3]);
      if (!FoutTekst.empty()) {
        Fout = true;
        return;
      }
    }
  }
}

void TVelstoKansVerdelingsFuncties1::OpslaanZonderControle() {
  bool fout = false;
  OpslaanVerdelingsParameters(fout, false);
}

// The order matters: the store still reads the cells by the old code_, and the refill replaces it.
// The undo steps are cleared in between because they belong to the old columns.
void TVelstoKansVerdelingsFuncties1::CodeGewijzigd() {
  OpslaanZonderControle();
  StringGrid1->WissenUndo();
  VullenVerdelingsGrid();
}

void TVelstoKansVerdelingsFuncties1::BitBtn1Click() {
  // The rows are stored while they are checked: a refused OK puts the
  // parameters back as they were before it, the grid keeps what was typed.
  if (OKControlerenOfTerugzetten([] { return TWaterstandVerdeling(Peilen); },
                                 [](const TWaterstandVerdeling& m) { static_cast<TWaterstandVerdeling&>(Peilen) = m; },
                                 [this](bool& Fout) { OpslaanVerdelingsParameters(Fout, true); }))
    Sluiten();
}

void TVelstoKansVerdelingsFuncties1::BitBtn2Click() {
  Bewaakt("23", "(53)", [this] {
    // Assigns the distribution part only, so levels changed elsewhere while this window was open
    // survive its Cancel.
    static_cast<TWaterstandVerdeling&>(Peilen) = momentopname_;
    // The level window's radio groups show the codes put back.
    if (VerdelingsCodesHersteld) VerdelingsCodesHersteld();
    Sluiten();
  });
}

}  // namespace ormitra
