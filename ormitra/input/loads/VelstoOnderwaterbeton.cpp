/*
 * Lets the user enter, per construction phase, on which side underwater concrete lies and at what
 * levels its top and bottom are. The three project arrays for side, top and bottom are the shared
 * state, indexed by phase from 1; side 1 is checked against the right ground surface, side 2
 * against the left, and 0 stands for equal levels, so no thickness. Typing and choosing a side
 * write to the arrays at once, a tab change stores without checks, and OK stores with checks and
 * rolls back on refusal. Copies made at construction serve Cancel.
 */
#include "ormitra/input/loads/VelstoOnderwaterbeton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

std::string S(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }
constexpr TVensterNaam FormNaam = Vensternaam::VelstoOnderwaterbeton1;
constexpr TFaseSites Sites{"43", "(53)", "45", "(30)", "44", "(29)"};

}  // namespace

TVelstoOnderwaterbeton1::TVelstoOnderwaterbeton1(QWidget* ouder)
    : TFaseVenster(FormNaam, Sites, TInvoerGroep::Condities, ouder) {
  HelpContext = 6000;
  SchalenFormulier(this);
  const TTitelMerk kop = MaakTitelMerk(this);
  LabelEffect1 = kop.Titel;
  LabelEffect7 = kop.Merk;
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", {});
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", {});
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", {});
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", {});
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit2 = MaakOnderdeel<QLineEdit>(this, "Edit2", {});
  Edit1->setMaximumWidth(100);
  Edit2->setMaximumWidth(100);
  Label1->setBuddy(Edit1);
  Label3->setBuddy(Edit2);
  RadioButton1 = MaakOnderdeel<QRadioButton>(this, "RadioButton1", Tekst(1301));
  RadioButton2 = MaakOnderdeel<QRadioButton>(this, "RadioButton2", Tekst(1302));
  MakenTabs();
  Panel5 = new TFaseKopiePaneel(this);
  MakenKnoppen();

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addLayout(KopRij({Label7}, {Label5, LabelEffect7}));
  lay->addWidget(TabSet1);
  auto* zijden = new QHBoxLayout;
  zijden->addWidget(RadioButton1);
  zijden->addWidget(RadioButton2);
  zijden->addStretch();
  lay->addLayout(zijden);
  lay->addWidget(Label2);
  auto* niveaus = new QGridLayout;
  niveaus->addWidget(Label1, 0, 0);
  niveaus->addWidget(Edit1, 0, 1);
  niveaus->addWidget(Label3, 1, 0);
  niveaus->addWidget(Edit2, 1, 1);
  niveaus->setColumnStretch(2, 1);
  lay->addLayout(niveaus);
  lay->addStretch();
  lay->addWidget(Panel5);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  // While this is false OpslaanGetoondeFase returns at once, so setting up and selecting the tabs
  // cannot store fields that are still empty.
  Geactiveerd = false;
  InrichtenTabs(619);
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  BouwfaseNr = 1;
  TonenBouwfase();
  // Copied before the signals are connected, so these hold the state from before any edit in this
  // window; Terugzetten puts them back.
  zijde_ = OnderwaterbetonZijde;
  boven_ = OnderwaterbetonBovenkant;
  onder_ = OnderwaterbetonOnderkant;
  Panel5->InstellenTeksten();

  // The side follows the state, however it was set; of the pair only the
  // button that becomes checked answers.
  for (QRadioButton* r : {RadioButton1, RadioButton2})
    connect(r, &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) BewaaktOverig([this] { RadioButton1Click(); });
    });
  // Levels of the concrete's top and bottom.
  for (QLineEdit* e : {Edit1, Edit2}) BewakenGetalEdit(e, TGrootheid::Peil);
  // textEdited comes only from typing, not from setText, so showing another phase does not store
  // its levels as if they were entered.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  connect(Edit2, &QLineEdit::textEdited, this, [this] { BewaaktOverig([this] { Edit2Change(); }); });
  VerbindenKopie(Panel5->Button4, Panel5->Edit9, Panel5->Edit10);
  RegistrerenDiensten(this, FormNaam, FaseDiensten(true));
}

// Gives 2 for the first button and 1 for the second, never 0: that value is set only where the two
// levels are equal.
int TVelstoOnderwaterbeton1::GekozenZijde() const { return RadioButton1->isChecked() ? 2 : 1; }

void TVelstoOnderwaterbeton1::TonenZijde() { Label2->setText(Tekst(RadioButton1->isChecked() ? 1431 : 1432)); }

// Fills the window from the project for the phase of the selected tab, with phase 1 as the lowest.
void TVelstoOnderwaterbeton1::TonenBouwfase() {
  BouwfaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  const int p = BouwfaseNr;
  Label7->setText(FaseVanFasen(p));
  {
    // Showing a phase stores nothing.
    const QSignalBlocker stil1(RadioButton1), stil2(RadioButton2);
    (OnderwaterbetonZijde[p] == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
  }
  // The buttons were set with their signals blocked, so the side text has to be renewed by hand,
  // and only after they are set. A phase with side 0 shows the first button.
  TonenZijde();
  {
    const QSignalBlocker stil1(Edit1), stil2(Edit2);
    Edit1->setText(QString::fromStdString(F(OnderwaterbetonBovenkant[p])));
    Edit2->setText(QString::fromStdString(F(OnderwaterbetonOnderkant[p])));
  }
  setWindowTitle(Tekst(1422));
  LabelEffect1->setText(Tekst(1423));
  Label1->setText(Tekst(1433) + " " + Tekst(2316));
  Label3->setText(Tekst(1434) + " " + Tekst(2316));
  Label5->setText(Tekst(Rekenopties.NiveausTovNAP ? 1342 : 1343));
  LabelEffect7->setText(Tekst(325));
  LabelEffect7->setToolTip(Tekst(2580));
  TonenKnopTeksten();
}

// A level is read only when its text was edited: a shown level stays the
// exact number it was, whatever the format showed of it.
namespace {
// Waarde has to be the number the field was filled from. If the format shows 2.71828 as 2.718, the
// untouched field still returns 2.71828, while a typed 2.72 is converted.
double Lezen(QLineEdit* Edit, double Waarde) {
  const std::string tekst = Edit->text().toStdString();
  return tekst == F(Waarde) ? Waarde : TekstNaarGetal(tekst);
}
}  // namespace

void TVelstoOnderwaterbeton1::ControlerenEnOpslaan(bool& Fout, bool Controle, int Fase) {
  Opslaan([&] { return OpslaanNiveaus(Fout, Controle, Fase); });
}

// Writes the levels first and judges them afterwards, so on refusal the arrays already hold the
// refused values and the caller has to put them back. It returns false only together with Fout and
// a text in FoutTekst. Without Controle the levels are just stored.
bool TVelstoOnderwaterbeton1::OpslaanNiveaus(bool& Fout, bool Controle, int Fase) {
  const double boven = Lezen(Edit1, OnderwaterbetonBovenkant[Fase]);
  const double onder = Lezen(Edit2, OnderwaterbetonOnderkant[Fase]);
  OnderwaterbetonBovenkant[Fase] = boven;
  OnderwaterbetonOnderkant[Fase] = onder;
  // Equal levels mean no concrete. The phase gets side 0 and returns before any check, so such a
  // phase is not refused whatever its level.
  if (boven == onder) {
    OnderwaterbetonZijde[Fase] = 0;
    return true;
  }
  if (!Controle) return true;
  // The bottom is compared with the ground surface on the chosen side. A difference only brings a
  // warning; the checks below still decide on acceptance.
  const int zijde = OnderwaterbetonZijde[Fase];
  // Both sides compare within 1e-9: a level typed as shown is the surface.
  if (zijde == 1 && std::fabs(onder - Peilen.MaaiveldRechts[Fase]) > 1e-9)
    TonenMelding(S(1424) + " (" + F(Peilen.MaaiveldRechts[Fase]) + ") " + S(1425), platform::MeldingSoort::Waarschuwing,
                 platform::Knop::OK);
  if (zijde == 2 && std::fabs(onder - Peilen.MaaiveldLinks[Fase]) > 1e-9)
    TonenMelding(S(1426) + " (" + F(Peilen.MaaiveldLinks[Fase]) + ") " + S(1425), platform::MeldingSoort::Waarschuwing,
                 platform::Knop::OK);
  // Returns false itself, so that each check below can record its message and leave in one
  // statement.
  auto fout = [&](std::string tekst) {
    FoutTekst = std::move(tekst);
    Fout = true;
    return false;
  };
  // Relative to NAP, levels grow upward: neither may exceed the top of the wall, and the
  // concrete's top must lie above its bottom. With the wall at 1.0, a top of -4 and a bottom of -5
  // pass.
  if (Rekenopties.NiveausTovNAP) {
    if (boven > Wand.BovenkantWandNAP) return fout(S(1427) + "; > " + F(Wand.BovenkantWandNAP));
    if (onder > Wand.BovenkantWandNAP) return fout(S(1429) + "; > " + F(Wand.BovenkantWandNAP));
    if (boven <= onder) return fout(S(1430));
  } else {
    // Otherwise levels are depths that grow downward, so a top of 4 goes with a bottom of 5. The
    // bottom needs no test against 0, as it has to be greater than a top that is at least 0.
    if (boven < 0) return fout(S(1427));
    if (boven >= onder) return fout(S(1428));
  }
  return true;
}

void TVelstoOnderwaterbeton1::RadioButton1Click() {
  OnderwaterbetonZijde[TabSet1->TabIndex() + 1] = GekozenZijde();
  TonenZijde();
}

// Serves both level fields; Niveau refers to the project array itself, so the assignment below
// changes the project directly.
void TVelstoOnderwaterbeton1::NiveauGewijzigd(QLineEdit* Edit, FaseGetal& Niveau) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Edit->text().toStdString(), schoon)) {
    const QSignalBlocker stil(Edit);
    Edit->setText(QString::fromStdString(schoon));
  }
  const int p = TabSet1->TabIndex() + 1;
  Opslaan(
      [&] {
        Niveau[p] = TekstNaarGetal(Edit->text().toStdString());
        // The side is stored again with every level edit, because equal levels may have set it to
        // 0. As soon as a level is typed, the side shown by the buttons applies again.
        OnderwaterbetonZijde[p] = GekozenZijde();
      },
      TInvoerWijziging::Bewerkt);
}

void TVelstoOnderwaterbeton1::Edit1Change() { NiveauGewijzigd(Edit1, OnderwaterbetonBovenkant); }
void TVelstoOnderwaterbeton1::Edit2Change() { NiveauGewijzigd(Edit2, OnderwaterbetonOnderkant); }

// Stores without checks, so a half-entered phase can be left and finished later; fout therefore
// stays false here.
void TVelstoOnderwaterbeton1::OpslaanGetoondeFase() {
  if (!Geactiveerd) return;
  BouwfaseNr = TabSet1->TabIndex() + 1;
  bool fout = false;
  ControlerenEnOpslaan(fout, false, BouwfaseNr);
}

void TVelstoOnderwaterbeton1::KopierenNaarBouwfase() {
  OnderwaterbetonZijde[BouwFaseCopieNaar] = OnderwaterbetonZijde[BouwFaseCopieVan];
  OnderwaterbetonBovenkant[BouwFaseCopieNaar] = OnderwaterbetonBovenkant[BouwFaseCopieVan];
  OnderwaterbetonOnderkant[BouwFaseCopieNaar] = OnderwaterbetonOnderkant[BouwFaseCopieVan];
}

// Needed over all phases, because typing a level or choosing a side writes a nonzero side even
// where top and bottom are equal.
void TVelstoOnderwaterbeton1::ZijdeNulBijGelijkeNiveaus() {
  for (int p = 1; p <= AantalBouwfasen; ++p)
    if (OnderwaterbetonBovenkant[p] == OnderwaterbetonOnderkant[p]) OnderwaterbetonZijde[p] = 0;
}

// Stand holds the arrays as they are when OK is pressed, unlike the copies from construction. A
// refusal therefore loses only what this attempt stored.
void TVelstoOnderwaterbeton1::BitBtn1Click() {
  // The levels are stored before they are checked: a refused OK puts them
  // back as they were before it.
  struct Stand {
    FaseAantal Zijde;
    FaseGetal Boven, Onder;
  };
  const bool goed = OKControlerenOfTerugzetten(
      [] { return Stand{OnderwaterbetonZijde, OnderwaterbetonBovenkant, OnderwaterbetonOnderkant}; },
      [](const Stand& s) {
        OnderwaterbetonZijde = s.Zijde;
        OnderwaterbetonBovenkant = s.Boven;
        OnderwaterbetonOnderkant = s.Onder;
      },
      [this](bool& Fout) { ControlerenEnOpslaan(Fout, true, TabSet1->TabIndex() + 1); });
  // Comes after a possible rollback, since the arrays put back may again hold a side for equal
  // levels, and before closing, so the project is left consistent either way.
  ZijdeNulBijGelijkeNiveaus();
  if (goed) Sluiten();
}

void TVelstoOnderwaterbeton1::Terugzetten() {
  OnderwaterbetonZijde = zijde_;
  OnderwaterbetonBovenkant = boven_;
  OnderwaterbetonOnderkant = onder_;
}

ORMITRA_INVOERVENSTER(TVelstoOnderwaterbeton1);

}  // namespace ormitra
