#include "ormitra/input/soil/VelstoAardbeving.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/input/soil/Grondsubvensters.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = TAardBevingsBelastingEurocode8::FormNaam;
QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }


LaagVlag& Vlaggen(bool Links) {
  return Links ? AardbevingsBelasting.DynamischDoorlatendLinks : AardbevingsBelasting.DynamischDoorlatendRechts;
}

}  // namespace

// What Cancel puts back: the record, the phase count and, when the switch
// copied a phase, that phase's layer counts and their raised marks.
struct TAardBevingsBelastingEurocode8::Momentopname {
  TAardbevingsBelasting Aardbeving;
  int Fasen;
  TVerhoogdeLaagAantallen Verhoogd;
  FaseAantal Links, Rechts;
};

TAardBevingsBelastingEurocode8::TAardBevingsBelastingEurocode8(QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder),
      momentopname_(new Momentopname{AardbevingsBelasting, AantalBouwfasen, VerhoogdeLaagAantallen,
                                     Grondlagen.AantalLagenLinks, Grondlagen.AantalLagenRechts}) {
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 400;
  setWindowTitle(T(1879));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", T(1878));
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", T(325));
  LabelEffect7->setToolTip(T(2580));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", T(1867));
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", T(1868));
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", T(1869));
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", T(1870));
  Label11 = MaakOnderdeel<QLabel>(this, "Label11", T(1881));
  Label10 = MaakOnderdeel<QLabel>(this, "Label10", T(1880));
  Label12 = MaakOnderdeel<QLabel>(this, "Label12", QStringLiteral("(EN 1998-5; art. 7.3.2.3(8))"));
  Label9 = MaakOnderdeel<QLabel>(this, "Label9", T(1888));
  Label9->setToolTip(T(2471));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit2 = MaakOnderdeel<QLineEdit>(this, "Edit2", {});
  Edit3 = MaakOnderdeel<QLineEdit>(this, "Edit3", {});
  Edit4 = MaakOnderdeel<QLineEdit>(this, "Edit4", {});
  const std::pair<QLabel*, QLineEdit*> paren[] = {{Label1, Edit1}, {Label5, Edit3}, {Label7, Edit2}, {Label3, Edit4}};
  for (auto [l, e] : paren) {
    l->setBuddy(e);
    e->setAccessibleName(l->text());
    e->setToolTip(T(2579));
    e->setMaximumWidth(90);
    connect(e, &QLineEdit::textChanged, this, [e] { BewaaktOverig([e] { SchonenEdit(e); }); });
  }
  CheckBox4 = MaakOnderdeel<QCheckBox>(this, "CheckBox4", T(1860) + T(2475));
  CheckBox4->setToolTip(T(2474));
  const TDialoogKnoppen knoppen = MaakDialoogKnoppen(this);
  BitBtn1 = knoppen.OK;
  BitBtn2 = knoppen.Annuleren;
  BitBtn3 = knoppen.Help;

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setAccessibleName(T(1872));
  for (bool links : {true, false}) {
    auto* pagina = new QWidget;
    pagina->setAccessibleName(T(links ? 527 : 528));
    auto* g = new TStringGrid(pagina, links ? "StringGrid1" : "StringGrid2");
    g->Benoemen(T(1872) + QStringLiteral(" (") + T(links ? 527 : 528) + QStringLiteral(")"));
    g->setToolTip(T(2579));
    g->Bewerken(false);
    g->ColCount(2);
    g->FixedCols(1);
    g->FixedRows(1);
    g->ColWidths(0, 90);
    g->ColWidths(1, 150);
    g->DrawCell = [g](int c, int r, TCelStijl& s) {
      if (c == 1 && r >= g->FixedRows()) {
        s.Achtergrond = QColor(0xE0, 0xE0, 0xE0);
        s.Uitlijning = Qt::AlignCenter;
      }
    };
    g->MouseDown = [this, links](int c, int r) { BewaaktRooster([&] { GridMouseDown(links, c, r); }); };
    auto* lay = new QVBoxLayout(pagina);
    lay->addWidget(g);
    if (links) {
      lay->addWidget(Label12);
      StringGrid1 = g;
    } else {
      StringGrid2 = g;
    }
    TabbedNotebook1->addTab(pagina, T(links ? 527 : 528));
  }

  auto* lay = new QVBoxLayout(this);
  lay->addLayout(KopRij({LabelEffect1}, {LabelEffect7}));
  auto* velden = new QGridLayout;
  const auto eenheid = [this](const char* naam, const QString& t) { return MaakOnderdeel<QLabel>(this, naam, t); };
  velden->addWidget(Label1, 0, 0);
  velden->addWidget(Edit1, 0, 1);
  velden->addWidget(eenheid("Label2", QString::fromUtf8("[m/s\u00b2]")), 0, 2);
  velden->addWidget(Label11, 1, 0);
  velden->addWidget(Label5, 2, 0);
  velden->addWidget(Edit3, 2, 1);
  velden->addWidget(eenheid("Label6", QStringLiteral("[-]")), 2, 2);
  velden->addWidget(Label10, 3, 0);
  velden->addWidget(Label7, 4, 0);
  velden->addWidget(Edit2, 4, 1);
  velden->addWidget(eenheid("Label8", QStringLiteral("[-]")), 4, 2);
  velden->addWidget(Label3, 5, 0);
  velden->addWidget(Edit4, 5, 1);
  velden->addWidget(eenheid("Label4", QStringLiteral("[-]")), 5, 2);
  lay->addLayout(velden);
  lay->addWidget(TabbedNotebook1, 1);
  lay->addWidget(Label9);
  lay->addWidget(CheckBox4);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  const TAardbevingsBelasting& a = AardbevingsBelasting;
  VulEdit(Edit1, a.ReferentiePiekversnelling, F(a.ReferentiePiekversnelling));
  VulEdit(Edit3, a.VersnellingsVerhouding, F(a.VersnellingsVerhouding));
  VulEdit(Edit2, a.Grondfactor, F(a.Grondfactor));
  VulEdit(Edit4, a.Invloedsfactor, F(a.Invloedsfactor));
  VullenGrid(true);
  VullenGrid(false);
  // The switch shows the option as it is; the phase copy belongs to a real
  // switch from off to on only, so the handler does not run here.
  CheckBox4->setEnabled(!Rekenopties.KlassiekeCoefficienten);
  {
    const QSignalBlocker stil(CheckBox4);
    CheckBox4->setChecked(a.Aanwezig && !Rekenopties.KlassiekeCoefficienten);
  }
  connect(CheckBox4, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox4Click(); }); });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this] { BewaaktOverig([this] { TabbedNotebook1Click(); }); });
  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { BewaaktOverig([this] { Timer1Timer(); }); });
  Timer1->start();
}

TAardBevingsBelastingEurocode8::~TAardBevingsBelastingEurocode8() = default;

void TAardBevingsBelastingEurocode8::VullenGrid(bool Links) {
  TStringGrid* g = Links ? StringGrid1 : StringGrid2;
  const int n = LagenInFase(Links, AantalFasen() < 1 ? 1 : AantalFasen());
  g->RowCount(std::max(n + 1, 2));
  g->Cells(0, 0, S(565));
  g->Cells(1, 0, S(1872));
  for (int k = 1; k < g->RowCount(); ++k) {
    g->Cells(0, k, k <= n ? QString::number(k).rightJustified(3).toStdString() : std::string());
    g->Cells(1, k, Vlaggen(Links)[k - 1] ? "\u2611" : "\u2610");
  }
}

void TAardBevingsBelastingEurocode8::GridMouseDown(bool Links, int ACol, int ARow) {
  if (ACol != 1 || ARow < 1 || ARow > MaxLaagRij + 1) return;
  bool& vlag = Vlaggen(Links)[ARow - 1];
  vlag = !vlag;
  (Links ? StringGrid1 : StringGrid2)->Cells(1, ARow, vlag ? "\u2611" : "\u2610");
}

void TAardBevingsBelastingEurocode8::CheckBox4Click() {
  TAardbevingsBelasting& a = AardbevingsBelasting;
  const bool aan = CheckBox4->isChecked();
  // The copy of the last regular phase takes what the open soil windows'
  // tables show.
  OpslaanGetoondeFasenGrondvensters();
  if (aan && !a.Aanwezig) {
    // From off to on: the regular phases are all the phases there are.
    const int regulier = std::max(AantalBouwfasen, 1);
    if (regulier >= MaxBouwfasen) {
      // No 26th phase: the model holds 25.
      {
        const QSignalBlocker stil(CheckBox4);
        CheckBox4->setChecked(false);
      }
      TonenMelding(S(5850), platform::MeldingSoort::Fout, platform::Knop::OK);
      return;
    }
    a.Aanwezig = true;
    a.AantalBouwfasenZonderAardbeving = regulier;
    AantalBouwfasen = regulier + 1;
    KopierenBouwfase(regulier, regulier + 1, true, true, true, true, true, true);
    // The copied counts are raised exactly when the source's were, so the
    // soil window lowers them together when it closes.
    VerhoogdeLaagAantallen.Links[regulier + 1] = VerhoogdeLaagAantallen.Links[regulier];
    VerhoogdeLaagAantallen.Rechts[regulier + 1] = VerhoogdeLaagAantallen.Rechts[regulier];
  } else if (!aan && a.Aanwezig) {
    a.Aanwezig = false;
    if (a.AantalBouwfasenZonderAardbeving >= 1) AantalBouwfasen = a.AantalBouwfasenZonderAardbeving;
  }
  BijwerkenGrondKnop();
}

void TAardBevingsBelastingEurocode8::BijwerkenGrondKnop() {
  FasenGewijzigdGrondvensters();
}

void TAardBevingsBelastingEurocode8::TabbedNotebook1Click() {
  if (QWidget* grond = Formvariabele(Vensternaam::VelstoInvoerScherm1_1))
    if (auto* boek = grond->findChild<QTabWidget*>("TabbedNotebook1"))
      if (boek->currentIndex() != TabbedNotebook1->currentIndex()) boek->setCurrentIndex(TabbedNotebook1->currentIndex());
}

void TAardBevingsBelastingEurocode8::Timer1Timer() {
  KleurWisseling = !KleurWisseling;
  QPalette p = CheckBox4->palette();
  p.setColor(QPalette::WindowText, KleurWisseling ? QColor(0, 0, 255) : QColor(0, 0, 0));
  CheckBox4->setPalette(p);
}

void TAardBevingsBelastingEurocode8::BitBtn1Click() {
  TAardbevingsBelasting& a = AardbevingsBelasting;
  // The four values are stored before they are checked: a refused OK puts
  // the record back as it was before it, the refused value stays shown.
  const bool goed = OKOfTerugzetten([] { return AardbevingsBelasting; },
                                    [](const TAardbevingsBelasting& m) { AardbevingsBelasting = m; },
                                    [this, &a] {
                                      a.ReferentiePiekversnelling = LeesEdit(Edit1);
                                      a.VersnellingsVerhouding = LeesEdit(Edit3);
                                      a.Grondfactor = LeesEdit(Edit2);
                                      a.Invloedsfactor = LeesEdit(Edit4);
                                      int fout = 0;
                                      if (a.ReferentiePiekversnelling <= 0)
                                        fout = 1874;
                                      else if (a.Grondfactor <= 0)
                                        fout = 1875;
                                      else if (a.Invloedsfactor <= 0)
                                        fout = 1876;
                                      if (fout) TonenMelding(S(fout), platform::MeldingSoort::Fout, platform::Knop::OK);
                                      return fout == 0;
                                    });
  if (!goed) return;
  if (a.Aanwezig) {
    // The cohesion of every layer of every phase, read from the data (the
    // soil window's grid shows one phase only); after a phase that gave a
    // warning the scan stops.
    for (int p = 1; p <= AantalFasen(); ++p) {
      bool gewaarschuwd = false;
      for (bool links : {true, false}) {
        const LAAG& c = links ? Grondlagen.CohesieLinks : Grondlagen.CohesieRechts;
        const int n = LagenInFase(links, p);
        for (int r = 0; r < n; ++r)
          if (c[p][r] > 0) {
            TonenMelding(S(2472) + " (" + S(links ? 527 : 528) + ")", platform::MeldingSoort::Waarschuwing,
                         platform::Knop::OK);
            gewaarschuwd = true;
            break;
          }
      }
      if (gewaarschuwd) break;
    }
  }
  Sluiten();
}

void TAardBevingsBelastingEurocode8::BitBtn2Click() {
  Bewaakt("74", "(53)", [this] {
    const Momentopname& m = *momentopname_;
    OpslaanGetoondeFasenGrondvensters();
    AardbevingsBelasting = m.Aardbeving;
    // A phase the switch added or removed comes back with the counts it had.
    for (int p = std::min(m.Fasen, AantalBouwfasen) + 1; p <= std::max(m.Fasen, AantalBouwfasen); ++p)
      if (p >= 1 && p <= MaxBouwfasen) {
        Grondlagen.AantalLagenLinks[p] = m.Links[p];
        Grondlagen.AantalLagenRechts[p] = m.Rechts[p];
        VerhoogdeLaagAantallen.Links[p] = m.Verhoogd.Links[p];
        VerhoogdeLaagAantallen.Rechts[p] = m.Verhoogd.Rechts[p];
      }
    AantalBouwfasen = m.Fasen;
    BijwerkenGrondKnop();
    Sluiten();
  });
}

ORMITRA_INVOERVENSTER(TAardBevingsBelastingEurocode8);

}  // namespace ormitra
