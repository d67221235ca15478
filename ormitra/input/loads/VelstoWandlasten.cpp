#include "ormitra/input/loads/VelstoWandlasten.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

const TWandlastSoort HorizontaleKrachtenSoort = {
    Vensternaam::VelstoHorKracht1,
    {&HorizontaleKrachten.Aantal, [](int p, int k) -> double& { return HorizontaleKrachten.Plaats[p][k]; },
     [](int p, int k) -> double& { return HorizontaleKrachten.Grootte[p][k]; }, &HorizontaleKrachten.Variabel,
     KopieVan<HorizontaleKrachten, TWandlastInvoer<MaxHorizontaleKrachten>>},
    MaxHorizontaleKrachten,
    false,
    1410,
    1411,
    1412,
    1409,
    2313,
    1415,
    1414,
    1413,
    "37",
    "(53)",
    "38",
    "(25)",
    "39",
    "(26)"};

const TWandlastSoort MomentenSoort = {
    Vensternaam::VelstoMomenten1,
    {&Momenten.Aantal, [](int p, int k) -> double& { return Momenten.Plaats[p][k]; },
     [](int p, int k) -> double& { return Momenten.Grootte[p][k]; }, &Momenten.Variabel,
     KopieVan<Momenten, TWandlastInvoer<MaxMomenten>>},
    MaxMomenten,
    false,
    1417,
    1418,
    1419,
    1416,
    2318,
    1421,
    1420,
    0,
    "40",
    "(53)",
    "41",
    "(27)",
    "42",
    "(28)"};

// Cancel of this window had no guard of its own; it gets the family's.
const TWandlastSoort WillekeurigeBelastingSoort = {
    Vensternaam::VelstoWilkBelasting1,
    {&WillekeurigeBelastingWand.Aantal,
     [](int p, int k) -> double& { return WillekeurigeBelastingWand.Coordinaat[p][k]; },
     [](int p, int k) -> double& { return WillekeurigeBelastingWand.Grootte[p][k]; },
     &WillekeurigeBelastingWand.Variabel, KopieVan<WillekeurigeBelastingWand, TWillekeurigeBelastingWandInvoer>},
    MaxWandlastPunten,
    true,
    1435,
    1436,
    588,
    590,
    2313,
    1439,
    1437,
    1413,
    "46",
    "(53)",
    "46",
    "(31)",
    "47",
    "(32)"};

namespace {

QString T(int n) { return Tekst(n); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

}  // namespace

TWandlastVenster::TWandlastVenster(const TWandlastSoort& soort, QWidget* ouder)
    : TFaseGridVenster(soort.FormNaam, soort.Sites, soort.Data.Vastlegger, ouder), Soort(soort) {
  HelpContext = 6000;
  SchalenFormulier(this);

  Label1 = MaakOnderdeel<QLabel>(this, "Label1", {});
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", {});
  Label3 = MakenKop("Label3");
  CheckBox2 = MaakOnderdeel<QCheckBox>(this, "CheckBox2", T(1730));
  MakenRooster();
  MakenIndeling(Label3, {Label1, Label2, CheckBox2});

  // The single-pile note of the forces and moments; the arbitrary load
  // shows its depth mode in that place instead.
  if (!Soort.Knikpunten) {
    Label1->setText(T(2095) + " " + T(Soort.Eenheid));
    Label1->setVisible(Rekenopties.EnkelePaal);
  }
  Label2->setVisible(Soort.Tekenregel != 0);
  Label5->setVisible(!Soort.Knikpunten);

  InrichtenFasen([](int c) { return c == 1 || c == 2; });
  // The snapshot holds the data as the window found it, so that Cancel
  // gives back every phase as it was.
  momentopname_ = Vastleggen();
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  BouwfaseNr = 1;
  TonenBouwfase();

  Panel5->InstellenTeksten();
  ChangeTabSet1 = false;
  ZettenUndoHints(UndoButton1, RedoButton1, false);
  Verbinden(Label3, Soort.GridHint, 2, Soort.Titel);
  // The arbitrary load's box has no handler: its mark is stored with the phase.
  if (!Soort.Knikpunten)
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox2Click(); }); });

  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  diensten.KiezenFase = [this](int i) { TabSet1->TabIndex(i); };
  RegistrerenDiensten(this, Soort.FormNaam, std::move(diensten));
}

TWandlastVenster::~TWandlastVenster() = default;

int TWandlastVenster::Begrensd(int n) const { return std::clamp(n, MinAantal(), Soort.Limiet); }

int TWandlastVenster::ToonbaarAantal(int p) const { return Begrensd((*Soort.Data.Aantal)[p]); }

double& TWandlastVenster::Waarde(int ACol, int p, int k) const {
  return ACol == 1 ? Soort.Data.Plaats(p, k) : Soort.Data.Grootte(p, k);
}

void TWandlastVenster::TonenBouwfase() {
  BouwfaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  const int p = BouwfaseNr;
  // The arbitrary load is shown with at least two points; the record keeps
  // its count until the phase is stored (a shown phase is not changed).
  const int n = ToonbaarAantal(p);
  SchrijvenAantal(n, Soort.Knikpunten);

  TStringGrid& g = *StringGrid1;
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  g.Cells(0, 0, S(Soort.TitelKolom0));
  g.Cells(0, 1, "");
  g.Cells(1, 0, S(1358));
  g.Cells(2, 0, S(567));
  g.Cells(1, 1, n > 0 ? S(2316) : std::string());
  g.Cells(2, 1, n > 0 ? S(Soort.Eenheid) : std::string());
  for (int k = 1; k <= n; ++k) {
    g.Cells(0, k + 1, RijNummerTekst(k));
    for (int c = 1; c <= 2; ++c) {
      const double x = Waarde(c, p, k);
      g.VullenGetal(c, k + 1, x, F(x));
    }
  }

  setWindowTitle(T(Soort.Bijschrift));
  LabelEffect1->setText(T(Soort.Titel));
  Label8->setText(T(Soort.AantalLabel));
  if (Soort.Knikpunten) {
    Label1->setText(T(Rekenopties.NiveausTovNAP ? 1366 : 1367));
  } else {
    Label5->setText(T(Rekenopties.NiveausTovNAP ? 1342 : 1343));
  }
  if (Soort.Tekenregel) Label2->setText(T(Soort.Tekenregel));
  TonenVasteTeksten();
  // With classic safety coefficients the mark means nothing: the box is off
  // and keeps whatever it showed.
  const QSignalBlocker stil(CheckBox2);
  CheckBox2->setEnabled(!Rekenopties.KlassiekeCoefficienten);
  if (!Rekenopties.KlassiekeCoefficienten) CheckBox2->setChecked((*Soort.Data.Variabel)[p]);
}

bool TWandlastVenster::ControlerenPlaats(int k, double x) {
  const std::string nr = Soort.Knikpunten ? RijNummerTekst(k) : std::to_string(k);
  const std::string item = S(Soort.ItemTekst) + nr;
  if (Rekenopties.NiveausTovNAP && x > Wand.BovenkantWandNAP) {
    FoutTekst = item + S(1400) +
                (Soort.Knikpunten ? "; >" + FormaterenGetal(Wand.BovenkantWandNAP, 8, 8, 3) : ":  >" + F(Wand.BovenkantWandNAP));
    return false;
  }
  if (!Rekenopties.NiveausTovNAP && x < 0) {
    FoutTekst = item + S(1400);
    return false;
  }
  // The bend points run down the wall; equal levels make a jump.
  if (Soort.Knikpunten && k > 1) {
    const double vorige = Soort.Data.Plaats(BouwfaseNr, k - 1);
    if (Rekenopties.NiveausTovNAP ? x > vorige : x < vorige) {
      FoutTekst = item + S(1438);
      return false;
    }
  }
  return true;
}

int TWandlastVenster::AantalUitEdit1() const { return Begrensd(GetalUitEdit1()); }

bool TWandlastVenster::OpslaanFase(bool& Fout, bool Controle) {
  const int p = BouwfaseNr;
  const int n = AantalUitEdit1();
  // Whether the phase differs from what was shown: a phase stored as it was
  // shown stays as it was, byte for byte, also an arbitrary load shown with
  // the two points it did not hold (its count stays 0 or 1).
  const int was = (*Soort.Data.Aantal)[p];
  bool gewijzigd = ToonbaarAantal(p) != n;
  (*Soort.Data.Aantal)[p] = n;
  for (int k = 1; k <= n; ++k) {
    for (int c = 1; c <= 2; ++c) {
      const double x = LezenCel(c, k);
      gewijzigd = gewijzigd || Waarde(c, p, k) != x;
      Waarde(c, p, k) = x;
      if (Controle && c == 1 && !ControlerenPlaats(k, x)) {
        Fout = true;
        return false;
      }
    }
  }
  if (!gewijzigd) (*Soort.Data.Aantal)[p] = was;
  if (!Rekenopties.KlassiekeCoefficienten) (*Soort.Data.Variabel)[p] = CheckBox2->isChecked();
  // Two bend points without load, typed so, are no load.
  if (gewijzigd && Soort.Knikpunten && n == 2 && Soort.Data.Grootte(p, 1) == 0 && Soort.Data.Grootte(p, 2) == 0)
    (*Soort.Data.Aantal)[p] = 0;
  // Told (by the base) once the phase is stored whole: a load cleared just
  // above is absent.
  return true;
}

void TWandlastVenster::KopierenNaarBouwfase() {
  const int van = BouwFaseCopieVan, naar = BouwFaseCopieNaar;
  const int n = Begrensd((*Soort.Data.Aantal)[van]);
  (*Soort.Data.Aantal)[naar] = n;
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= 2; ++c) Waarde(c, naar, k) = Waarde(c, van, k);
  if (!Rekenopties.KlassiekeCoefficienten) (*Soort.Data.Variabel)[naar] = (*Soort.Data.Variabel)[van];
}

bool TWandlastVenster::RijInvoegen(int Nr) {
  if (!ormitra::InvoegenRij(*StringGrid1, Nr, Grenzen(MinAantal(), Soort.Limiet), *rijBuffer_)) return false;
  const int n = AantalDataRijen(*StringGrid1);
  (*Soort.Data.Aantal)[BouwfaseNr] = n;
  SchrijvenAantal(n, Soort.Knikpunten);
  return true;
}

bool TWandlastVenster::RijVerwijderen(int Nr) {
  if (!ormitra::VerwijderenRij(*StringGrid1, Nr, Grenzen(std::max(MinAantal(), 0), Soort.Limiet), *rijBuffer_))
    return false;
  const int n = AantalDataRijen(*StringGrid1);
  (*Soort.Data.Aantal)[BouwfaseNr] = n;
  SchrijvenAantal(n, Soort.Knikpunten);
  // Without items the grid keeps its titles only, with an open row 1.
  if (n == 0) TonenBouwfase();
  return true;
}

void TWandlastVenster::Edit1Exit() {
  const int n = AantalUitEdit1();
  // Leaving the count as shown changes nothing: the arbitrary load shows two
  // points where it holds none, and they are not stored by looking. The
  // field shows the count within its bounds.
  if (n == ToonbaarAantal(BouwfaseNr) && n == AantalDataRijen(*StringGrid1)) return SchrijvenAantal(n, Soort.Knikpunten);
  (*Soort.Data.Aantal)[BouwfaseNr] = n;
  OpslaanRijen(n);
  TonenBouwfase();
}

void TWandlastVenster::SpinButton1UpClick() {
  SchrijvenAantal(Begrensd(AantalUitEdit1() + 1), true);
  Edit1Exit();
}

void TWandlastVenster::SpinButton1DownClick() {
  SchrijvenAantal(Begrensd(AantalUitEdit1() - 1), true);
  Edit1Exit();
}

void TWandlastVenster::CheckBox2Click() {
  if (!Rekenopties.KlassiekeCoefficienten) (*Soort.Data.Variabel)[TabSet1->TabIndex() + 1] = CheckBox2->isChecked();
}

void TWandlastVenster::Button4Click() {
  if (!Panel5->Vragen(BouwFaseCopieVan, BouwFaseCopieNaar)) return;
  const std::string bewaard = FoutTekst;
  ControlerenEnOpslaan(privateFout_, true);
  FoutTekst = bewaard;
  KopierenNaarBouwfase();
  TonenNaKopie(*TabSet1, BouwFaseCopieNaar, [this] { TonenBouwfase(); });
}

ORMITRA_INVOERVENSTER(TVelstoHorKracht1);
ORMITRA_INVOERVENSTER(TVelstoMomenten1);
ORMITRA_INVOERVENSTER(TVelstoWilkBelasting1);

}  // namespace ormitra
