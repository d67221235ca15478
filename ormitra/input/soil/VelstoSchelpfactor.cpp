#include "ormitra/input/soil/VelstoSchelpfactor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ormitra/input/soil/Grondsubvensters.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = TShellFactor::FormNaam;
std::string S(int n) { return ResourceLocalizer::GetString(n); }

// The values of a grid column: the field and its decimals.
struct TKolom {
  LAAG* Veld;
  int Decimalen;
};

// The shell-factor part of the soil layers, which the window edits.
TSchelpfactoren& Schelpfactoren() { return Grondlagen; }

// Factor c (1-based: strength, stiffness top and bottom) entered by hand.
LAAG& HandFactor(TSchelpfactoren& s, bool Links, int c) {
  LAAG* velden[] = {Links ? &s.Schelpfactor1Links : &s.Schelpfactor1Rechts,
                    Links ? &s.Schelpfactor2Links : &s.Schelpfactor2Rechts,
                    Links ? &s.Schelpfactor3Links : &s.Schelpfactor3Rechts};
  return *velden[c - 1];
}

// Column c (1-based) of the manual grid (strength, stiffness top and
// bottom) or of the pressuremeter grid (Em and alfa at the top, then at
// the bottom).
TKolom Kolom(bool Links, bool Handmatig, int c) {
  if (Handmatig) return {&HandFactor(Schelpfactoren(), Links, c), 3};
  const int zijde = Links ? 1 : 2, plaats = c <= 2 ? 1 : 2, grootheid = c % 2 == 1 ? 1 : 2;
  return {&Grondlagen.MenardParameters[plaats][zijde][grootheid], grootheid == 1 ? 0 : 4};
}

// Puts back a copy of the shell factors, all but those entered by hand on
// the other side: the window edits its own side (and the pressuremeter
// data and choices of both), so what the other side holds now stays.
void SchelpfactorenTerugzetten(const TSchelpfactoren& Kopie, bool Links) {
  TSchelpfactoren terug = Kopie;
  for (int c = 1; c <= 3; ++c) HandFactor(terug, !Links, c) = HandFactor(Schelpfactoren(), !Links, c);
  Schelpfactoren() = terug;
}

bool& Handmatig(bool Links) { return Links ? Grondlagen.HandmatigeSchelpfactorLinks : Grondlagen.HandmatigeSchelpfactorRechts; }

}  // namespace

TShellFactor::TShellFactor(bool links, QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder), Links(links) {
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  momentopname_ = Schelpfactoren();
  HelpContext = 3042;
  setWindowTitle(Tekst(2089));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", Tekst(Links ? 2065 : 2066));
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", Tekst(325));
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  Label8 = ToetsenHelpLabel(this, "Label8");
  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619));
  CheckBox3 = MaakOnderdeel<QCheckBox>(this, "CheckBox3", Tekst(2104));

  Panel3 = new QWidget(this);
  Panel3->setObjectName("Panel3");
  auto* label4 = MaakOnderdeel<QLabel>(Panel3, "Label4", Tekst(2104));
  StringGrid1 = new TStringGrid(Panel3, "StringGrid1");
  StringGrid1->Benoemen(Tekst(2104));
  auto* l3 = new QVBoxLayout(Panel3);
  l3->addWidget(label4);
  l3->addWidget(StringGrid1, 1);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* label1 = MaakOnderdeel<QLabel>(Panel1, "Label1", Tekst(2103));
  auto* label2 = MaakOnderdeel<QLabel>(Panel1, "Label2", Tekst(2107));
  auto* label3 = MaakOnderdeel<QLabel>(Panel1, "Label3", Tekst(2108));
  StringGrid2 = new TStringGrid(Panel1, "StringGrid2");
  StringGrid2->Benoemen(Tekst(2103));
  auto* l1 = new QVBoxLayout(Panel1);
  l1->addWidget(label1);
  auto* pijlen = new QHBoxLayout;
  pijlen->addSpacing(60);
  pijlen->addWidget(label2, 1);
  pijlen->addWidget(label3, 1);
  l1->addLayout(pijlen);
  l1->addWidget(StringGrid2, 1);

  auto* Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto* l2 = new QVBoxLayout(Panel2);
  l2->addWidget(MaakOnderdeel<QLabel>(Panel2, "Label5", Tekst(2105)));
  l2->addWidget(MaakOnderdeel<QLabel>(Panel2, "Label6", Tekst(2106)));

  const TDialoogKnoppen knoppen = MaakDialoogKnoppen(this);
  BitBtn1 = knoppen.OK;
  BitBtn2 = knoppen.Annuleren;
  BitBtn3 = knoppen.Help;

  auto* lay = new QVBoxLayout(this);
  lay->addLayout(KopRij({LabelEffect1}, {LabelEffect7}));
  auto* midden = new QHBoxLayout;
  midden->addWidget(CheckBox3);
  midden->addStretch();
  midden->addWidget(Label7);
  lay->addLayout(midden);
  lay->addWidget(TabSet1);
  lay->addWidget(Panel3, 1);
  lay->addWidget(Panel1, 1);
  lay->addWidget(Panel2);
  auto* onder = KnoppenRij({BitBtn1, BitBtn2, BitBtn3});
  onder->insertWidget(0, Label8);
  lay->addLayout(onder);

  // Titles, units and widths of both grids.
  StringGrid1->ColCount(4);
  StringGrid2->ColCount(5);
  for (TStringGrid* g : {StringGrid1, StringGrid2}) {
    g->FixedCols(1);
    g->DefaultColWidth(128);
    g->ColWidths(0, 80);
    g->SetEditText = [g](int c, int r, const std::string& v) {
      BewaaktRooster([&] {
        std::string schoon;
        if (VerwijderenOngeldigeTekens(v, schoon)) g->Cells(c, r, schoon);
      });
    };
    g->KeyDown = [this, g](int& k, Qt::KeyboardModifiers m) {
      BewaaktOverig([&] {
        bool fout = false;
        if (UitvoerenKlembordOpdracht(*g, BepalenCtrlOpdracht(k, m))) ControlerenEnOpslaan(fase_, fout);
      });
    };
  }

  // The manual choice shows its grid; it follows the box at once.
  {
    const QSignalBlocker stil(CheckBox3);
    CheckBox3->setChecked(Handmatig(Links));
  }
  Panel3->setVisible(CheckBox3->isChecked());
  Panel1->setVisible(!CheckBox3->isChecked());
  connect(CheckBox3, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox3Click(); }); });

  const bool tabs = MetFaseTabs();
  TabSet1->setVisible(tabs);
  Label7->setVisible(tabs);
  auto* grond = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1);
  if (tabs) {
    ToevoegenFaseTabs(*TabSet1);
    const int index = grond ? std::max(grond->Pagina(Links).Tabs->TabIndex(), 0) : 0;
    fase_ = std::min(index, TabSet1->Aantal() - 1) + 1;
    TabSet1->TabIndex(fase_ - 1);
  }
  ZettenFase(fase_);

  // Every phase change stores the grid into the phase it showed.
  TabSet1->OnChange = [this](int, bool&) {
    BewaaktOverig([this] {
      bool fout = false;
      ControlerenEnOpslaan(fase_, fout);
      if (fout) TonenMelding(S(2102), platform::MeldingSoort::Fout, platform::Knop::OK);
    });
  };
  TabSet1->OnClick = [this] {
    BewaaktOverig([this] {
      ZettenFase(std::max(TabSet1->TabIndex(), 0) + 1);
      if (auto* g = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1)) {
        TTabSet* t = g->Pagina(Links).Tabs;
        if (TabSet1->TabIndex() < t->Aantal()) t->TabIndex(TabSet1->TabIndex());
      }
    });
  };
  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
}

TShellFactor::~TShellFactor() = default;

bool TShellFactor::MetFaseTabs() { return !Rekenopties.GrondConstantAlleBouwfasen && AantalFasen() > 1; }

void TShellFactor::ZettenFase(int p) {
  fase_ = p;
  Label7->setText(Tekst(549) + QString::number(fase_));
  VullenGridsBouwfase(fase_);
}

void TShellFactor::OpslaanGetoondeFasen() {
  bool fout = false;
  ControlerenEnOpslaan(fase_, fout);
}

void TShellFactor::FasenGewijzigd() {
  const bool tabs = MetFaseTabs();
  Label7->setVisible(tabs);
  // The phase shown went: the grids show the last one there is.
  const int fase = VernieuwenFaseTabs(*TabSet1, tabs, TabSet1->TabIndex()) + 1;
  if (fase != fase_) ZettenFase(fase);
}

void TShellFactor::VullenGridsBouwfase(int p) {
  const int n = LagenInFase(Links, p);
  const int koppen1[] = {565, 2100, 1500, 1501}, eenheden1[] = {0, 2090, 2096, 2096};
  for (bool hand : {true, false}) {
    TStringGrid& g = hand ? *StringGrid1 : *StringGrid2;
    g.RowCount(n + 2);
    g.FixedRows(2);
    for (int c = 0; c < g.ColCount(); ++c) {
      if (hand) {
        g.Cells(c, 0, S(koppen1[c]));
        g.Cells(c, 1, c ? S(eenheden1[c]) : std::string());
      } else {
        g.Cells(c, 0, c == 0 ? S(565) : c % 2 ? S(2101)
                                              : std::string("Alfa"));
        g.Cells(c, 1, c == 0 ? std::string() : c % 2 ? std::string("[kN/m2]")
                                                     : std::string("[-]"));
      }
    }
    for (int i = 1; i <= n; ++i) {
      g.Cells(0, i + 1, QString::number(i).rightJustified(3).toStdString());
      for (int c = 1; c < g.ColCount(); ++c) {
        const TKolom k = Kolom(Links, hand, c);
        const double x = (*k.Veld)[p][i - 1];
        g.VullenGetal(c, i + 1, x, FormaterenGetal(x, 9, 9, k.Decimalen));
      }
    }
  }
}

void TShellFactor::ControlerenEnOpslaan(int p, bool& Fout) {
  const bool hand = CheckBox3->isChecked();
  Handmatig(Links) = hand;
  TStringGrid& g = hand ? *StringGrid1 : *StringGrid2;
  const int n = std::min(LagenInFase(Links, p), g.RowCount() - 2);
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c < g.ColCount(); ++c) {
      const double x = g.LezenGetal(c, i + 1);
      (*Kolom(Links, hand, c).Veld)[p][i - 1] = x;
      if (x <= 0) Fout = true;
    }
}

void TShellFactor::CheckBox3Click() {
  const bool hand = CheckBox3->isChecked();
  Panel3->setVisible(hand);
  Panel1->setVisible(!hand);
  Handmatig(Links) = hand;
  if (hand) return;
  // Brinch-Hansen needs equal surface levels; said once per opening.
  if (!oppervlakteGemeld_ && Peilen.MaaiveldLinks[fase_] != Peilen.MaaiveldRechts[fase_]) {
    oppervlakteGemeld_ = true;
    TonenMelding(S(2109), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  }
}

void TShellFactor::FormActivate() {
  // Activation keeps what was typed in the grids; the surface-level
  // warning of the pressuremeter mode comes at the first one only.
  if (!CheckBox3->isChecked()) CheckBox3Click();
}

void TShellFactor::BitBtn1Click() {
  // The grid is stored before it is checked: a refused OK puts the factors
  // back as they were before it, the grid keeps what was typed.
  const bool goed = OKOfTerugzetten([] { return Schelpfactoren(); },
                                    [this](const TSchelpfactoren& m) { SchelpfactorenTerugzetten(m, Links); },
                                    [this] {
                                      bool fout = false;
                                      ControlerenEnOpslaan(fase_, fout);
                                      if (fout) TonenMelding(S(2097), platform::MeldingSoort::Fout, platform::Knop::OK);
                                      return !fout;
                                    });
  if (goed) Sluiten();
}

void TShellFactor::BitBtn2Click() {
  Bewaakt("82", "(53)", [this] {
    SchelpfactorenTerugzetten(momentopname_, Links);
    Sluiten();
  });
}

TShellFactor* TShellFactor::Maken() { return new TShellFactor(GevraagdeZijde(&TVelstoInvoerScherm1_1::LinkerZijdeSchelpfactor)); }

ORMITRA_INVOERVENSTER(TShellFactor);

}  // namespace ormitra
