#include "ormitra/input/soil/VelstoOverconsolidatie.h"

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
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = TOverconsolidatieRatio::FormNaam;
std::string S(int n) { return ResourceLocalizer::GetString(n); }

// The ratios' part of the soil layers, which the window edits.
TOverconsolidatie& Ratios() { return Grondlagen; }

LAAG& OCR(bool Links) { return Links ? Grondlagen.OCRLinks : Grondlagen.OCRRechts; }
LAAG& MachtX(bool Links) { return Links ? Grondlagen.MachtXLinks : Grondlagen.MachtXRechts; }

// A cell whose text is still the text it was filled with was not entered.
bool Ingevoerd(const TStringGrid& g, int c, int r) {
  const TStringGrid::TCel cel = g.LezenCel(c, r);
  return !cel.Gevuld || cel.Tekst != cel.GevuldeTekst;
}

}  // namespace

TOverconsolidatieRatio::TOverconsolidatieRatio(bool links, QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder),
      Links(links),
      momentopname_(Ratios()) {
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 3040;
  setWindowTitle(Tekst(2064));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", Tekst(Links ? 2065 : 2066));
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", Tekst(325));
  Label8 = ToetsenHelpLabel(this, "Label8");
  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619));
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->Benoemen(Tekst(2064) + " - " + LabelEffect1->text());
  StringGrid1->ColCount(3);
  StringGrid1->FixedCols(1);
  const TDialoogKnoppen knoppen = MaakDialoogKnoppen(this);
  BitBtn1 = knoppen.OK;
  BitBtn2 = knoppen.Annuleren;
  BitBtn3 = knoppen.Help;

  auto* lay = new QVBoxLayout(this);
  lay->addLayout(KopRij({LabelEffect1}, {LabelEffect7}));
  lay->addWidget(TabSet1);
  lay->addWidget(StringGrid1, 1);
  auto* onder = KnoppenRij({BitBtn1, BitBtn2, BitBtn3});
  onder->insertWidget(0, Label8);
  lay->addLayout(onder);

  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] {
      std::string schoon;
      if (VerwijderenOngeldigeTekens(v, schoon)) StringGrid1->Cells(c, r, schoon);
    });
  };
  StringGrid1->KeyDown = [this](int& k, Qt::KeyboardModifiers m) {
    BewaaktOverig([&] {
      if (UitvoerenKlembordOpdracht(*StringGrid1, BepalenCtrlOpdracht(k, m))) OpslaanGridBouwfase();
    });
  };
  TabSet1->OnChange = [this](int, bool&) { BewaaktOverig([this] { OpslaanGridBouwfase(); }); };
  TabSet1->OnClick = [this] {
    BewaaktOverig([this] {
      getoondeFase_ = Fase();
      VullenGrid();
      // The soil window's tab row of this side follows.
      if (auto* grond = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1)) {
        TTabSet* tabs = grond->Pagina(Links).Tabs;
        if (TabSet1->TabIndex() < tabs->Aantal()) tabs->TabIndex(TabSet1->TabIndex());
      }
    });
  };
  const bool tabs = MetFaseTabs();
  TabSet1->setVisible(tabs);
  VullenGrid();
  if (tabs) {
    ToevoegenFaseTabs(*TabSet1);
    TabSet1->TabIndex(0);
  }

  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
}

TOverconsolidatieRatio::~TOverconsolidatieRatio() = default;

bool TOverconsolidatieRatio::MetFaseTabs() { return !Rekenopties.GrondConstantAlleBouwfasen && AantalFasen() > 1; }

void TOverconsolidatieRatio::FasenGewijzigd() {
  const int fase = VernieuwenFaseTabs(*TabSet1, MetFaseTabs(), TabSet1->TabIndex()) + 1;
  if (fase == getoondeFase_) return;
  // The phase shown went: the grid shows the last one there is.
  getoondeFase_ = fase;
  VullenGrid();
}

int TOverconsolidatieRatio::Fase() const {
  return TabSet1->isHidden() ? 1 : std::max(TabSet1->TabIndex(), 0) + 1;
}

void TOverconsolidatieRatio::VullenGrid() {
  const int p = getoondeFase_, n = LagenInFase(Links, p);
  TStringGrid& g = *StringGrid1;
  g.RowCount(n + 1);
  g.FixedRows(1);
  g.Cells(0, 0, S(565));
  g.Cells(1, 0, "OCR");
  g.Cells(2, 0, S(2063));
  for (int r = 1; r <= n; ++r) {
    g.Cells(0, r, QString::number(r).rightJustified(3).toStdString());
    g.VullenGetal(1, r, OCR(Links)[p][r - 1], FormaterenGetal(OCR(Links)[p][r - 1], 9, 9, 3));
    g.VullenGetal(2, r, MachtX(Links)[p][r - 1], FormaterenGetal(MachtX(Links)[p][r - 1], 9, 9, 3));
  }
}

void TOverconsolidatieRatio::OpslaanGridBouwfase() {
  const int p = getoondeFase_;
  const int n = std::min(LagenInFase(Links, p), StringGrid1->RowCount() - 1);
  for (int r = 1; r <= n; ++r) {
    OCR(Links)
    [p][r - 1] = StringGrid1->LezenGetal(1, r);
    MachtX(Links)[p][r - 1] = StringGrid1->LezenGetal(2, r);
  }
}

void TOverconsolidatieRatio::BitBtn1Click() {
  // The grid is stored into every phase before it is checked: a refused OK
  // puts the ratios back as they were before it, the grid keeps what was typed.
  if (OKOfTerugzetten([] { return Ratios(); }, [](const TOverconsolidatie& m) { Ratios() = m; },
                      [this] { return Opslaan(); }))
    Sluiten();
}

bool TOverconsolidatieRatio::Opslaan() {
  OpslaanGridBouwfase();
  const int p = getoondeFase_;
  const int rijen = StringGrid1->RowCount() - 1;
  const bool alleFasen = !Rekenopties.GrondConstantAlleBouwfasen;
  const int laatste = alleFasen ? std::max(AantalFasen(), 1) : 1;
  // What was entered on the tab shown goes into the same layer of every
  // phase that has it.
  if (alleFasen)
    for (int q = 1; q <= laatste; ++q) {
      if (q == p) continue;
      for (int r = 1; r <= std::min(LagenInFase(Links, q), rijen); ++r) {
        if (Ingevoerd(*StringGrid1, 1, r)) OCR(Links)
        [q][r - 1] = StringGrid1->LezenGetal(1, r);
        if (Ingevoerd(*StringGrid1, 2, r)) MachtX(Links)[q][r - 1] = StringGrid1->LezenGetal(2, r);
      }
    }
  bool ocrFout = false, xFout = false, waarschuwing = false;
  for (int q = alleFasen ? 1 : p; q <= (alleFasen ? laatste : p); ++q)
    for (int r = 0; r < LagenInFase(Links, q); ++r) {
      const double ocr = OCR(Links)[q][r], x = MachtX(Links)[q][r];
      ocrFout = ocrFout || ocr <= 0;
      waarschuwing = waarschuwing || ocr < 1;
      xFout = xFout || x < 0 || x > 1;
    }
  if (ocrFout) TonenMelding(S(2068), platform::MeldingSoort::Fout, platform::Knop::OK);
  if (xFout) TonenMelding(S(2069), platform::MeldingSoort::Fout, platform::Knop::OK);
  if (waarschuwing)
    TonenMelding(S(2470) + " (" + S(Links ? 527 : 528) + " OCR < 1)", platform::MeldingSoort::Waarschuwing,
                 platform::Knop::OK);
  return !ocrFout && !xFout;
}

void TOverconsolidatieRatio::BitBtn2Click() {
  Bewaakt("78", "(53)", [this] {
    Ratios() = momentopname_;
    Sluiten();
  });
}

TOverconsolidatieRatio* TOverconsolidatieRatio::Maken() {
  return new TOverconsolidatieRatio(GevraagdeZijde(&TVelstoInvoerScherm1_1::LinkerZijdeConsolidatie));
}

ORMITRA_INVOERVENSTER(TOverconsolidatieRatio);

}  // namespace ormitra
