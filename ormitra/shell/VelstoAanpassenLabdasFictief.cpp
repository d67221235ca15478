#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/shell/VelstoAanpassenLabdasFictief.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/run/CulmannRun.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/Rekentijd.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/VensterStand.h"
#include "platform/qt/Dialogen.h"

namespace ormitra {

namespace {

std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }
QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

int AantalLagen() { return std::clamp(VorigeCulmannOpties().AantalGlijvlakken, 0, MaxCulmannStappen); }

// The run's phases with the coefficients as they stand and the end of the
// report, as the run without this dialog does them.
void RekenenEnAfronden() {
  StartTijdNoteren();
  CulmannFasenRekenen();
  AfrondenCulmannUitvoer();
  TonenCulmannGlijvlakken();
}

}  // namespace

TVelstoAanpassenLabdasFictief1::TVelstoAanpassenLabdasFictief1(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint),
      Invoer(BerekendeFictieveLabdas()) {
  setObjectName("VelstoAanpassenLabdasFictief1");
  SchalenFormulier(this);

  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", T(814));
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", T(325));
  LabelEffect7->setToolTip(T(2580));
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", T(815));
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", T(527));
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", {});
  Panel4 = new QWidget(this);
  Panel4->setObjectName("Panel4");
  Label5 = MaakOnderdeel<QLabel>(Panel4, "Label5", T(821));
  Edit1 = MaakOnderdeel<QLineEdit>(Panel4, "Edit1", {});
  Edit1->setReadOnly(true);
  Label5->setBuddy(Edit1);
  const TSpinKnoppen spin = MaakSpinKnoppen(Panel4);
  SpinButton1Up = spin.Op;
  SpinButton1Down = spin.Neer;

  TabbedNotebook1 = new TTabSet(this, "TabbedNotebook1");
  TabbedNotebook1->Toevoegen(T(527));
  TabbedNotebook1->Toevoegen(T(528));
  TabbedNotebook1->setAccessibleName(T(527) + QStringLiteral(" / ") + T(528));
  Pagina = new QStackedWidget(this);
  Pagina->setObjectName("Pagina");
  TStringGrid* grids[2];
  QPushButton* knoppen[2][2];
  for (int z = 0; z < 2; ++z) {
    auto* pagina = new QWidget(Pagina);
    auto* lay = new QVBoxLayout(pagina);
    lay->setContentsMargins(0, 0, 0, 0);
    grids[z] = new TStringGrid(pagina, z == 0 ? "StringGrid1" : "StringGrid2");
    auto* paneel = new QWidget(pagina);
    paneel->setObjectName(z == 0 ? "Panel1" : "Panel7");
    auto* rij = new QHBoxLayout(paneel);
    rij->setContentsMargins(0, 0, 0, 0);
    knoppen[z][0] = MaakOnderdeel<QPushButton>(paneel, z == 0 ? "UndoButton1" : "UndoButton2", T(1859));
    knoppen[z][1] = MaakOnderdeel<QPushButton>(paneel, z == 0 ? "RedoButton1" : "RedoButton2", T(1858));
    rij->addWidget(knoppen[z][0]);
    rij->addWidget(knoppen[z][1]);
    rij->addStretch();
    lay->addWidget(paneel);
    lay->addWidget(grids[z], 1);
    Pagina->addWidget(pagina);
  }
  StringGrid1 = grids[0];
  StringGrid2 = grids[1];
  UndoButton1 = knoppen[0][0];
  RedoButton1 = knoppen[0][1];
  UndoButton2 = knoppen[1][0];
  RedoButton2 = knoppen[1][1];
  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(T(546));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", T(2407));
  BitBtn1->setToolTip(T(2578));
  BitBtn1->setDefault(true);
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", T(3));
  BitBtn2->setToolTip(T(2577));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", T(4));
  BitBtn3->setToolTip(T(83));
  setWindowTitle(T(813));

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  auto* kader = new QHBoxLayout;
  kader->addWidget(Label1);
  kader->addWidget(Label2);
  kader->addWidget(Label3);
  kader->addStretch();
  kader->addWidget(LabelEffect7);
  lay->addLayout(kader);
  auto* lengte = new QHBoxLayout(Panel4);
  lengte->setContentsMargins(0, 0, 0, 0);
  lengte->addWidget(Label5);
  lengte->addWidget(Edit1);
  lengte->addLayout(spin.Kolom);
  lengte->addStretch();
  lay->addWidget(Panel4);
  lay->addWidget(TabbedNotebook1);
  lay->addWidget(Pagina, 1);
  lay->addWidget(TabSet1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  const int n = AantalLagen();
  const int breedtes[] = {93, 98, 100, 107, 103};
  for (int z = 0; z < 2; ++z) {
    TStringGrid& g = *grids[z];
    g.ColCount(5);
    g.RowCount(n + 2);
    g.FixedCols(2);
    g.FixedRows(2);
    for (int c = 0; c < 5; ++c) g.ColWidths(c, c == 4 && z == 1 ? 102 : breedtes[c]);
    const int koppen[] = {816, 817, 818, 819, 820};
    for (int c = 0; c < 5; ++c) {
      g.Cells(c, 0, ResourceLocalizer::GetString(koppen[c]));
      g.Cells(c, 1, c == 1 ? ResourceLocalizer::GetString(2316) : "[-]");
    }
    g.Benoemen(T(z == 0 ? 527 : 528));
  }
  L = 1;
  TonenLengte = Wand.LengteKeuze == 2 ? Wand.StartLengteWand : Wand.LengteWand;
  Panel4->setVisible(Wand.LengteKeuze == 2);
  TabSet1->Wissen();
  for (int p = 1; p <= AantalBouwfasen; ++p) TabSet1->Toevoegen(T(546) + QString::number(p));
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  TabbedNotebook1->TabIndex(0);
  TonenLengteKeuze(L, TonenLengte);
  VullenRoostersLengte();

  for (int z = 0; z < 2; ++z) {
    TStringGrid* g = grids[z];
    KoppelenUndo(
        *g, knoppen[z][0], knoppen[z][1], [this, z] { OpslaanRooster(z); },
        [](int c) { return c >= 2 && c <= 4; });
    ZettenUndoHints(knoppen[z][0], knoppen[z][1]);
    g->UndoSet = [this] { return TabSet1->TabIndex(); };
    g->UndoOnderdrukt = [this] { return ChangeTabSet1; };
    g->AantalUndoSets(AantalBouwfasen);
    KoppelenSchoonTypen(*g);
    g->Hint = [](int c, int r) { return ResourceLocalizer::GetString(c <= 1 && r > 1 ? 570 : 824); };
    g->InstellenRijSlepen(TStringGrid::EersteDataRij, 2, 4);
  }
  ChangeTabSet1 = false;

  TabbedNotebook1->OnChange = [this](int, bool&) { BewaaktOverig([this] { OpslaanRooster(Zijde()); }); };
  TabbedNotebook1->OnClick = [this] {
    BewaaktOverig([this] {
      Pagina->setCurrentIndex(Zijde());
      TonenRooster(Zijde());
      Label2->setText(T(Zijde() == 0 ? 527 : 528));
      (Zijde() == 0 ? StringGrid1 : StringGrid2)->BijwerkenUndoKnoppen();
    });
  };
  TabSet1->OnChange = [this](int, bool&) { BewaaktOverig([this] { OpslaanRooster(Zijde()); }); };
  TabSet1->OnClick = [this] {
    BewaaktOverig([this] {
      ChangeTabSet1 = true;
      if (TabSet1->TabIndex() >= 0) {
        TonenRooster(Zijde());
        Label1->setText(T(641) + QString::number(TabSet1->TabIndex() + 1));
      }
      if (TabSet1->Aantal() > 0 && TabSet1->TabIndex() < 0) TabSet1->TabIndex(0);
      (Zijde() == 0 ? StringGrid1 : StringGrid2)->BijwerkenUndoKnoppen();
      ChangeTabSet1 = false;
    });
  };
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1UpClick(); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1DownClick(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { BewaaktOverig([] { TonenHelp(4112); }); });
}

// The grids go with the dialog's base, after this part: an editor closing
// then must reach none of the hooks into it.
TVelstoAanpassenLabdasFictief1::~TVelstoAanpassenLabdasFictief1() {
  for (TStringGrid* g : {StringGrid1, StringGrid2}) g->LosmakenHaken();
}

int TVelstoAanpassenLabdasFictief1::Zijde() const { return std::clamp(TabbedNotebook1->TabIndex(), 0, 1); }

int TVelstoAanpassenLabdasFictief1::Fase() const { return std::clamp(TabSet1->TabIndex() + 1, 1, MaxBouwfasen); }

int TVelstoAanpassenLabdasFictief1::AantalLengteReeks() const {
  return Wand.LengteKeuze == 2 ? std::clamp(Wand.AantalLengten + 1, 1, MaxLengtenCulmann) : 1;
}

void TVelstoAanpassenLabdasFictief1::TonenLengteKeuze(int Lengte, double Wandlengte) {
  L = std::clamp(Lengte, 1, MaxLengtenCulmann);
  TonenLengte = Wandlengte;
  Edit1->setText(QString::fromStdString(F(TonenLengte)));
  Label3->setText(T(822) + QString::fromStdString(F(TonenLengte)) + QStringLiteral(" ") + T(2316));
}

void TVelstoAanpassenLabdasFictief1::VullenRoostersLengte() {
  const int n = AantalLagen();
  for (int z = 0; z < 2; ++z) {
    TStringGrid& g = z == 0 ? *StringGrid1 : *StringGrid2;
    const auto& d = BerekendeCulmannDiepte(z == 0, L, 1);
    for (int i = 1; i <= n; ++i) {
      g.Cells(0, i + 1, QString::number(i).rightJustified(8).toStdString());
      double midden = (d[i] + d[i + 1]) / 2;
      if (Rekenopties.NiveausTovNAP) midden = Wand.BovenkantWandNAP - midden;
      g.Cells(1, i + 1, F(midden));
      for (int c = 2; c <= 4; ++c) {
        const double x = Tabel(z, c)[L][1][i];
        g.VullenGetal(c, i + 1, x, F(x));
      }
    }
  }
}

void TVelstoAanpassenLabdasFictief1::TonenRooster(int z) {
  TStringGrid& g = z == 0 ? *StringGrid1 : *StringGrid2;
  const int p = Fase();
  for (int i = 1; i <= AantalLagen(); ++i) {
    const double a = Tabel(z, 2)[L][p][i], b = Tabel(z, 3)[L][p][i], c = Tabel(z, 4)[L][p][i];
    const bool iets = a > 0 || b > 0 || c > 0;
    // A layer without a positive value shows zeros, but keeps what is
    // stored: a shown value is never written back changed.
    g.VullenGetal(2, i + 1, a, F(iets ? a : 0));
    g.VullenGetal(3, i + 1, b, F(iets ? b : 0));
    g.VullenGetal(4, i + 1, c, F(iets ? c : 0));
  }
}

void TVelstoAanpassenLabdasFictief1::OpslaanRooster(int z) {
  TStringGrid& g = z == 0 ? *StringGrid1 : *StringGrid2;
  const int p = Fase();
  for (int i = 1; i <= AantalLagen() && i + 1 < g.RowCount(); ++i)
    for (int c = 2; c <= 4; ++c) Tabel(z, c)[L][p][i] = g.LezenGetal(c, i + 1);
}

bool TVelstoAanpassenLabdasFictief1::ControlerenLengte(int Lengte) {
  const int n = AantalLagen();
  for (int p = 1; p <= std::min(AantalBouwfasen, MaxBouwfasen); ++p)
    for (int i = 1; i <= n; ++i)
      for (int z = 0; z < 2; ++z) {
        const double a = Tabel(z, 2)[Lengte][p][i], b = Tabel(z, 3)[Lengte][p][i], c = Tabel(z, 4)[Lengte][p][i];
        const int tekst = a > b ? 810 : (a > c ? 811 : (b > c ? 812 : 0));
        if (tekst == 0) continue;
        // Show where it is: that length, phase and side.
        if (Lengte != L) {
          OpslaanRooster(Zijde());
          TonenLengteKeuze(Lengte, ReeksLengte(Wand, Lengte));
          VullenRoostersLengte();
          TonenRooster(0);
          TonenRooster(1);
        }
        TabSet1->TabIndex(p - 1);
        TabbedNotebook1->TabIndex(z);
        TonenMelding(ResourceLocalizer::GetString(tekst) + std::to_string(i), platform::MeldingSoort::Fout,
                     platform::Knop::OK);
        return false;
      }
  return true;
}

bool TVelstoAanpassenLabdasFictief1::ControlerenFictieveLabdas() {
  // Every length of the series runs with these tables: each is checked.
  if (!ControlerenLengte(L)) return false;
  for (int l = 1; l <= AantalLengteReeks(); ++l)
    if (l != L && !ControlerenLengte(l)) return false;
  return true;
}

void TVelstoAanpassenLabdasFictief1::LengteGewijzigd() {
  // Both grids show the selected phase of the new length.
  TonenLengteKeuze(L, TonenLengte);
  VullenRoostersLengte();
  TonenRooster(0);
  TonenRooster(1);
}

void TVelstoAanpassenLabdasFictief1::StapLengte(bool Omhoog) {
  OpslaanRooster(Zijde());
  const TReeksStap s = StapInReeks(Wand, TonenLengte, Omhoog);
  TonenLengte = s.Lengte;
  L = std::clamp(s.Nummer, 1, MaxLengtenCulmann);
  LengteGewijzigd();
}

void TVelstoAanpassenLabdasFictief1::SpinButton1UpClick() { StapLengte(true); }

void TVelstoAanpassenLabdasFictief1::SpinButton1DownClick() { StapLengte(false); }

void TVelstoAanpassenLabdasFictief1::BitBtn1Click() {
  bool goed = false;
  BewaaktOverig([&] {
    // The hidden page was stored when it was left; the shown one now.
    OpslaanRooster(Zijde());
    goed = ControlerenFictieveLabdas();
  });
  if (!goed) return;
  OvernemenFictieveLabdas(Invoer, AantalLengteReeks(), AantalBouwfasen, AantalLagen());
  try {
    RekenenEnAfronden();
  } catch (...) {
    // The run's own handler reports it once the dialog is gone.
    RekenFout = std::current_exception();
  }
  if (VelstoBesturingBovendam1) VelstoBesturingBovendam1->reject();
  Afloop = Einde::OK;
  accept();
}

void TVelstoAanpassenLabdasFictief1::BitBtn2Click() {
  Afloop = Einde::Annuleren;
  QDialog::reject();
}

void TVelstoAanpassenLabdasFictief1::reject() {
  // Closing the window abandons the run.
  if (Afloop == Einde::Open) Afloop = Einde::Gesloten;
  QDialog::reject();
}

void TVelstoAanpassenLabdasFictief1::keyPressEvent(QKeyEvent* e) {
  // Escape is the Cancel button.
  if (e->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void OpenenFictieveLabdas() {
  if (VelstoAanpassenLabdasFictief1) VelstoAanpassenLabdasFictief1->reject();
  TVelstoAanpassenLabdasFictief1 dialoog(Hoofdvenster());
  VelstoAanpassenLabdasFictief1 = &dialoog;
  BewarenVensterStand(&dialoog, "VelstoAanpassenLabdasFictief1", false);
  if (platform::qt::DialogenBeantwoord()) {
    QPointer<TVelstoAanpassenLabdasFictief1> d(&dialoog);
    QTimer::singleShot(0, &dialoog, [d] {
      if (d) platform::Haak<platform::qt::TDialogen>().DialoogGeopend(*d);
    });
  }
  dialoog.exec();
  VelstoAanpassenLabdasFictief1 = nullptr;
  if (dialoog.RekenFout) std::rethrow_exception(dialoog.RekenFout);
  if (dialoog.Afloop != TVelstoAanpassenLabdasFictief1::Einde::Annuleren) return;
  // Cancel runs the phases with the computed coefficients and finishes the
  // report as OK does.
  Bewaakt("63", "(53)", [] { RekenenEnAfronden(); });
}

}  // namespace ormitra
