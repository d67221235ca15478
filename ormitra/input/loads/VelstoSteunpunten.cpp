#include "ormitra/input/loads/VelstoSteunpunten.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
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

const TSteunpuntSoort VerendeSteunpuntenSoort = {
    Vensternaam::VelstoSteunpunten1, 1394, 1396, 1397, 0, 1398, 1402, 1399,
    &VerendeSteunpunten.AantalVerendeSteunpunten, &VerendeSteunpunten.VerendSteunpuntDiepte, &VerendeSteunpunten.VerendSteunpuntStijfheid, &VerendeSteunpunten.VerendSteunpuntRotatieStijfheid,
    KopieVan<VerendeSteunpunten>,
    /*RijVerwijderdBijStart*/ false, /*HintsUitTekstTabel*/ true, /*TabAltijdNaarPlot*/ true, /*VolgtPlot*/ true,
    /*InNavigatieKeten*/ true, /*OpslaanVoorKopie*/ true, "79", "(53)", "80", "(56)", "81", "(57)"};

const TSteunpuntSoort VasteSteunpuntenSoort = {
    Vensternaam::VelstoStarSteunPt1, 1403, 1404, 1405, 0, 1406, 1408, 1407,
    &VasteSteunpunten.AantalVasteSteunpunten, &VasteSteunpunten.VastSteunpuntDiepte, nullptr, nullptr, KopieVan<VasteSteunpunten>,
    true, false, false, true, false, false, "34", "(53)", "35", "(23)", "36", "(24)"};

const TSteunpuntSoort InklemmingenSoort = {
    Vensternaam::VolledigeInklemming1, 2348, 2348, 2348, 2349, 2350, 1408, 1407,
    &Inklemmingen.AantalInklemmingen, &Inklemmingen.InklemmingDiepte, nullptr, nullptr, KopieVan<Inklemmingen>,
    false, false, false, false, true, false, "86", "", "88", "", "87", ""};

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

}  // namespace

TSteunpuntVenster::TSteunpuntVenster(const TSteunpuntSoort& soort, QWidget* ouder)
    : TFaseGridVenster(soort.FormNaam, soort.Sites, soort.Vastlegger, ouder), Soort(soort) {
  HelpContext = 6000;
  SchalenFormulier(this);

  Label1 = MakenKop("Label1");
  MakenRooster();
  Label12 = Panel5->Label12;
  Label10 = Panel5->Label10;
  Label11 = Panel5->Label11;
  Edit9 = Panel5->Edit9;
  Edit10 = Panel5->Edit10;
  Button4 = Panel5->Button4;
  MakenIndeling(Label1, {});

  // Creation, in the order the handlers rely on: the grid's columns, the
  // tabs, the first phase, the snapshot, the copy panel, the undo sets and
  // their hints.
  InrichtenFasen([this](int c) { return Undoable(c); });
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  BouwfaseNr = 1;
  TonenBouwfase();

  momentopname_ = Vastleggen();

  Panel5->InstellenTeksten();
  ChangeTabSet1 = false;
  ZettenUndoHints(UndoButton1, RedoButton1, Soort.HintsUitTekstTabel);
  // A window that starts as if a row had been deleted inserts empty cells.
  rijBuffer_->RijVerwijderd = Soort.RijVerwijderdBijStart;
  if (Soort.RijVerwijderdBijStart) rijBuffer_->Inhoud.assign(static_cast<std::size_t>(AantalKolommen()), {});
  Verbinden(Label1, Soort.GridHint, Soort.Stijfheid ? 2 : 1, Soort.Titel);

  TVensterDiensten diensten;
  if (Soort.InNavigatieKeten) diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  if (Soort.VolgtPlot) diensten.KiezenFase = [this](int i) { TabSet1->TabIndex(i); };
  RegistrerenDiensten(this, Soort.FormNaam, std::move(diensten));
}

TSteunpuntVenster::~TSteunpuntVenster() = default;

int TSteunpuntVenster::AantalKolommen() const {
  if (!Soort.Stijfheid) return 1;
  return RotatieStijfheidVerendeSteunpunten ? 3 : 2;
}

bool TSteunpuntVenster::Undoable(int ACol) const { return ACol == 1 || (ACol == 2 && Soort.Stijfheid); }

double& TSteunpuntVenster::Waarde(int ACol, int p, int k) const {
  SteunpuntTabel* t = ACol == 1 ? Soort.Diepte : (ACol == 2 ? Soort.Stijfheid : Soort.Rotatie);
  return (*t)[p][k];
}

int TSteunpuntVenster::ToonbaarAantal(int p) const { return std::clamp((*Soort.Aantal)[p], 0, Limiet()); }

std::string TSteunpuntVenster::Tekst(int ACol, double x) const {
  return ACol == 1 ? F(x) : FormatFloat(FormaatExponent5, x);
}

void TSteunpuntVenster::TonenBouwfase() {
  BouwfaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  const int p = BouwfaseNr;
  const int n = ToonbaarAantal(p);
  SchrijvenAantal(n, false);

  TStringGrid& g = *StringGrid1;
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  g.Cells(0, 0, ResourceLocalizer::GetString(Soort.TitelKolom0));
  g.Cells(0, 1, "");
  const int koppen[] = {1358, 1395, 2086}, eenheden[] = {2316, 2315, 2314};
  for (int c = 1; c <= AantalKolommen(); ++c) {
    g.Cells(c, 0, ResourceLocalizer::GetString(koppen[c - 1]));
    g.Cells(c, 1, n > 0 ? ResourceLocalizer::GetString(eenheden[c - 1]) : std::string());
  }
  for (int k = 1; k <= n; ++k) {
    g.Cells(0, k + 1, RijNummerTekst(k));
    for (int c = 1; c <= AantalKolommen(); ++c) {
      const double x = Waarde(c, p, k);
      g.VullenGetal(c, k + 1, x, Tekst(c, x));
    }
  }

  QString titel = T(Soort.Titel);
  if (Soort.TitelVervolg) titel += T(Soort.TitelVervolg);
  setWindowTitle(T(Soort.Bijschrift));
  LabelEffect1->setText(titel);
  Label8->setText(T(Soort.AantalLabel));
  Label5->setText(T(Rekenopties.NiveausTovNAP ? 1342 : 1343));
  TonenVasteTeksten();
}

bool TSteunpuntVenster::Controleren(int ACol, int k, double x) {
  const std::string nr = std::to_string(k);
  if (ACol == 1) {
    if (Rekenopties.NiveausTovNAP && x > Wand.BovenkantWandNAP) {
      FoutTekst = ResourceLocalizer::GetString(Soort.ItemTekst) + nr + ResourceLocalizer::GetString(1400) + ":  >" +
                  F(Wand.BovenkantWandNAP);
      return false;
    }
    if (!Rekenopties.NiveausTovNAP && x < 0) {
      FoutTekst = ResourceLocalizer::GetString(Soort.ItemTekst) + nr + ResourceLocalizer::GetString(1400);
      return false;
    }
    return true;
  }
  if (x < 0) {
    FoutTekst = ResourceLocalizer::GetString(1401) + nr + ResourceLocalizer::GetString(599);
    return false;
  }
  return true;
}

int TSteunpuntVenster::AantalUitEdit1() const { return std::clamp(GetalUitEdit1(), 0, Limiet()); }

bool TSteunpuntVenster::OpslaanFase(bool& Fout, bool Controle) {
  const int p = BouwfaseNr;
  const int n = AantalUitEdit1();
  (*Soort.Aantal)[p] = n;
  for (int k = 1; k <= n; ++k) {
    for (int c = 1; c <= AantalKolommen(); ++c) {
      const double x = LezenCel(c, k);
      Waarde(c, p, k) = x;
      if (Controle && !Controleren(c, k, x)) {
        Fout = true;
        return false;
      }
    }
  }
  return true;
}

void TSteunpuntVenster::KopierenNaarBouwfase() {
  const int van = BouwFaseCopieVan, naar = BouwFaseCopieNaar;
  const int n = std::clamp((*Soort.Aantal)[van], 0, Limiet());
  (*Soort.Aantal)[naar] = n;
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= AantalKolommen(); ++c) Waarde(c, naar, k) = Waarde(c, van, k);
}

bool TSteunpuntVenster::RijInvoegen(int Nr) {
  if (!ormitra::InvoegenRij(*StringGrid1, Nr, Grenzen(0, Limiet()), *rijBuffer_)) return false;
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::min(n + 1, Limiet());
  SchrijvenAantal(n, false);
  return true;
}

bool TSteunpuntVenster::RijVerwijderen(int Nr) {
  if (!ormitra::VerwijderenRij(*StringGrid1, Nr, Grenzen(0, Limiet()), *rijBuffer_)) return false;
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::max(n - 1, 0);
  SchrijvenAantal(n, false);
  // Without items the grid keeps its titles only, with an open row 1.
  if (n == 0) TonenBouwfase();
  return true;
}

void TSteunpuntVenster::Edit1Exit() {
  const int n = AantalUitEdit1();
  (*Soort.Aantal)[BouwfaseNr] = n;
  OpslaanRijen(n);
  TonenBouwfase();
}

void TSteunpuntVenster::SpinButton1UpClick() {
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::min(n + 1, Limiet());
  SchrijvenAantal(n, true);
  Edit1Exit();
}

void TSteunpuntVenster::SpinButton1DownClick() {
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::max(n - 1, 0);
  SchrijvenAantal(n, true);
  Edit1Exit();
}

void TSteunpuntVenster::Button4Click() {
  if (!Panel5->Vragen(BouwFaseCopieVan, BouwFaseCopieNaar)) return;
  if (Soort.OpslaanVoorKopie) ControlerenEnOpslaan(privateFout_, true);
  KopierenNaarBouwfase();
  TonenNaKopie(*TabSet1, BouwFaseCopieNaar, [this] { TonenBouwfase(); });
}

ORMITRA_INVOERVENSTER(TVelstoSteunpunten1);
ORMITRA_INVOERVENSTER(TVelstoStarSteunPt1);
ORMITRA_INVOERVENSTER(TVolledigeInklemming);

}  // namespace ormitra
