#include "ormitra/input/soil/VelstoBeddingConstante.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = TBeddingConstante::FormNaam;
std::string S(int n) { return ResourceLocalizer::GetString(n); }

// Column 0 of the rows: a text number (0: none) and what follows it.
struct TRijKop {
  int Tekst;
  const char* Vervolg;
};

const std::array<TRijKop, 12> Koppen1 = {{{2419, ""},
                                          {2420, "       qc  [MPa]"},
                                          {2421, "  5-10"},
                                          {2422, "    5"},
                                          {2423, " 20"},
                                          {2424, "       \u03c1"},
                                          {0, "\u03c1 = 13 -15      [kN/^m3]"},
                                          {0, "\u03c1 = 15 -17"},
                                          {0, "\u03c1 > 17"},
                                          {2425, "       \u03c1  [kN/^m3]"},
                                          {0, "\u03c1 = 10 -11"},
                                          {0, "\u03c1 = 12"}}};
const char* const Waarden1[12][3] = {{"w \u2264 20 mm", "20 mm < w \u2264 100 mm", "w  > 100 mm"},
                                     {},
                                     {"10000", "7500", "5000"},
                                     {"8000", "6000", "4000"},
                                     {"45000", "30000", "15000"},
                                     {},
                                     {"4000", "3000", "2000"},
                                     {"5000", "3750", "2500"},
                                     {"6000", "4500", "3500"},
                                     {},
                                     {"3000", "2000", "1500"},
                                     {"4000", "3000", "2000"}};

const std::array<TRijKop, 12> Koppen2 = {{{2419, ""},
                                          {2420, "      qc  [MPa]"},
                                          {2429, "       5"},
                                          {2430, "      15"},
                                          {2431, "      25"},
                                          {2424, "      cu  [kPa]"},
                                          {2432, "      25"},
                                          {2430, "      50"},
                                          {2431, "      200"},
                                          {2425, "       \u03c1  [kN/^m3]"},
                                          {2432, "      10"},
                                          {2430, "      30"}}};
const char* const Waarden2[12][6] = {{},
                                     {},
                                     {"12000", "27000", "6000", "13500", "3000", "6750"},
                                     {"20000", "45000", "10000", "22500", "5000", "11250"},
                                     {"40000", "90000", "20000", "45000", "10000", "22500"},
                                     {},
                                     {"2000", "4500", "800", "1800", "500", "1125"},
                                     {"4000", "9000", "2000", "4500", "800", "1800"},
                                     {"6000", "13500", "4000", "9000", "2000", "4500"},
                                     {},
                                     {"1000", "2250", "500", "1125", "250", "560"},
                                     {"2000", "4500", "800", "1800", "500", "1125"}};

bool GroepRij(int r) { return r == 1 || r == 5 || r == 9; }

// The first column of the tri-linear pair that belongs to the soil column
// clicked (9/10: k1, 11/12: k2, 13/14: k3); 0 outside the stiffness columns.
int EerstePaarKolom() {
  const int k = Schermweergave.KeuzeKolom;
  return k >= 9 && k <= 14 ? 1 + 2 * ((k - 9) / 2) : 0;
}

void Vullen(TStringGrid* g, const std::array<TRijKop, 12>& koppen, int kolommen, const char* const* waarden) {
  g->ColCount(kolommen + 1);
  g->RowCount(12);
  g->FixedCols(1);
  g->FixedRows(1);
  g->Bewerken(false);
  for (int r = 0; r < 12; ++r) {
    g->Cells(0, r, (koppen[r].Tekst ? S(koppen[r].Tekst) : std::string()) + koppen[r].Vervolg);
    for (int c = 1; c <= kolommen; ++c) {
      const char* w = waarden[r * kolommen + c - 1];
      g->Cells(c, r, w ? w : "");
    }
  }
}

}  // namespace

TBeddingConstante::TBeddingConstante(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 4026;
  setWindowTitle(Tekst(2417));
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  Label1 = MaakOnderdeel<QLabel>(Panel1, "Label1", Tekst(2416) + QString::fromUtf8(" k  [kN/m\u00b3]"));
  Label2 = MaakOnderdeel<QLabel>(Panel2, "Label2",
                                 Tekst(2416) + QString::fromUtf8(" k1, k2, k3  [kN/m\u00b3]; ") + Tekst(2426));
  StringGrid1 = new TStringGrid(Panel1, "StringGrid1");
  StringGrid2 = new TStringGrid(Panel2, "StringGrid2");
  StringGrid1->Benoemen(Label1->text());
  StringGrid2->Benoemen(Label2->text());
  for (auto [paneel, label, grid] : {std::tuple{Panel1, Label1, StringGrid1}, std::tuple{Panel2, Label2, StringGrid2}}) {
    auto* l = new QVBoxLayout(paneel);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(label);
    l->addWidget(grid, 1);
  }
  LabeledEdit1 = MaakOnderdeel<QLineEdit>(this, "LabeledEdit1", {});
  LabeledEdit1->setReadOnly(true);
  auto* gekozen = MaakOnderdeel<QLabel>(this, "LabeledEdit1Label", Tekst(2415));
  gekozen->setBuddy(LabeledEdit1);
  LabeledEdit1->setAccessibleName(Tekst(2415));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", Tekst(1145));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BenoemenSluitenEnHelp(BitBtn2, BitBtn3);

  Vullen(StringGrid1, Koppen1, 3, &Waarden1[0][0]);
  Vullen(StringGrid2, Koppen2, 6, &Waarden2[0][0]);
  StringGrid2->Cells(0, 0, S(2419));
  for (int c = 1; c <= 6; ++c)
    StringGrid2->Cells(c, 0, std::string("k") + std::to_string((c + 1) / 2) + " " + S(c % 2 ? 2427 : 2428));
  StringGrid1->DefaultColWidth(130);
  StringGrid1->ColWidths(0, 200);
  StringGrid2->DefaultColWidth(70);
  StringGrid2->ColWidths(0, 180);

  const QColor zilver(192, 192, 192);
  const QColor achtergrond = palette().color(QPalette::Window);
  for (int tabel : {1, 2}) {
    TStringGrid* g = tabel == 1 ? StringGrid1 : StringGrid2;
    g->DrawCell = [tabel, zilver, achtergrond](int c, int r, TCelStijl& s) {
      if (c >= 1 && GroepRij(r)) s.Achtergrond = zilver;
      // Only the pair of the modulus clicked stays readable.
      const int paar = EerstePaarKolom();
      if (tabel == 2 && c >= 1 && c != paar && c != paar + 1) {
        s.Achtergrond = achtergrond;
        s.Voorgrond = achtergrond;
      }
    };
    g->Hint = [tabel](int c, int r) { return Kiesbaar(tabel, c, r) ? S(2414) : std::string(); };
    g->MouseDown = [this, tabel](int c, int r) { BewaaktOverig([&] { GridMouseDown(tabel, c, r); }); };
    g->setMouseTracking(true);
  }
  Panel1->setVisible(!Rekenopties.NietLineaireBeddingstijfheid);
  Panel2->setVisible(Rekenopties.NietLineaireBeddingstijfheid);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Panel1, 1);
  lay->addWidget(Panel2, 1);
  auto* keuze = new QHBoxLayout;
  keuze->addWidget(gekozen);
  keuze->addWidget(LabeledEdit1);
  keuze->addStretch();
  lay->addLayout(keuze);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Sluiten(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

bool TBeddingConstante::Kiesbaar(int Tabel, int ACol, int ARow) {
  if (ARow < 2 || ARow > 11 || GroepRij(ARow)) return false;
  if (Tabel == 1) return ACol >= 1 && ACol <= 3;
  const int paar = EerstePaarKolom();
  return paar > 0 && (ACol == paar || ACol == paar + 1);
}

void TBeddingConstante::GridMouseDown(int Tabel, int ACol, int ARow) {
  // A title, a soil-group row or another modulus is never a value to write.
  TStringGrid* g = Tabel == 1 ? StringGrid1 : StringGrid2;
  LabeledEdit1->setText(Kiesbaar(Tabel, ACol, ARow) ? QString::fromStdString(g->Cells(ACol, ARow)) : QString());
}

void TBeddingConstante::BitBtn1Click() {
  if (LabeledEdit1->text().isEmpty()) return;
  auto* grond = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1);
  if (!grond) return;
  TStringGrid* g = grond->Pagina(Schermweergave.Zijde == 0).Grid;
  const int c = Schermweergave.KeuzeKolom, r = Schermweergave.KeuzeRij;
  // Only the layer rows of a stiffness column take the value: the cell
  // clicked, or for a click on the column's heading the rows selected (a
  // selection over more than one row) or else every layer.
  if (c < 9 || c > 14 || c >= g->ColCount() || r >= g->RowCount()) return;
  int van = r, tot = r;
  if (r < TStringGrid::EersteDataRij) {
    const TGridSelectie sel = g->Selection();
    const bool rijen = sel.Bottom > sel.Top && sel.Top >= TStringGrid::EersteDataRij;
    van = rijen ? sel.Top : TStringGrid::EersteDataRij;
    tot = rijen ? sel.Bottom : g->RowCount() - 1;
  }
  std::vector<TCelWijziging> cellen;
  for (int rij = van; rij <= tot; ++rij) cellen.push_back({c, rij, {}, LabeledEdit1->text().toStdString()});
  // One step of the grid's undo log, stored by the soil window at once.
  g->SchrijvenBlok(cellen);
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

void TBeddingConstante::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  if (auto* grond = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1))
    grond->Pagina(Schermweergave.Zijde == 0).Grid->viewport()->update();
}

QSize TBeddingConstante::Maat() { return QSize(Rekenopties.NietLineaireBeddingstijfheid ? 700 : 620, 440); }

ORMITRA_INVOERVENSTER(TBeddingConstante);

}  // namespace ormitra
