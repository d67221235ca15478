#include "ormitra/plots/StijfheidDiepwand.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/plots/DrukVerdeling.h"
#include "ormitra/plots/Gereedschap.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/PlotZoom.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensterkern/ResultaatKrommen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/qt/Chart3D.h"
#include "platform/qt/Dialogen.h"

namespace ormitra::plots {

double AfrondenNaarNul(double Waarde) { return std::trunc(Waarde); }

namespace {

// The run's node values of quantity g for phase Fase, wall length number
// Nummer and the factor choice.
const MOOT& Rij(TResultaatGrootheid g, int Fase, int Nummer, bool ZonderFactoren) {
  return Runresultaat().Knoopwaarden(g, ZonderFactoren ? 1 : 2, GetoondeCombinatie(), Nummer, Fase);
}

// The results per node that both pages and the 3-D view read: phase Fase,
// wall length number Nummer, with or without factors, on the node mesh that
// pass stored with them (a pass with partial factors lays its own).
struct TKnoopResultaten {
  TKnoopResultaten(int Fase, int Nummer, bool ZonderFactoren)
      : n(std::max(AantalKrommePunten(Fase, Nummer, ZonderFactoren) - 1, 0)),
        Diepte(Rij(TResultaatGrootheid::KnoopDiepte, Fase, Nummer, ZonderFactoren)),
        Moment(Rij(TResultaatGrootheid::Moment, Fase, Nummer, ZonderFactoren)),
        EI(Rij(TResultaatGrootheid::StijfheidEI, Fase, Nummer, ZonderFactoren)),
        Positief(Rij(TResultaatGrootheid::WapeningsspanningPositief, Fase, Nummer, ZonderFactoren)),
        Negatief(Rij(TResultaatGrootheid::WapeningsspanningNegatief, Fase, Nummer, ZonderFactoren)) {}
  int n;
  const MOOT &Diepte, &Moment, &EI, &Positief, &Negatief;
};

double Ordinaat(double Diepte) { return Runresultaat().NiveausTovNAP() ? Runresultaat().Wand().BovenkantWandNAP - Diepte : Diepte; }

// The upper end of a value axis: a little room above the largest value,
// never below it.
double AsEinde(double Grootste, double Ruimte) {
  return std::max(std::round(AfrondenNaarNul(Grootste) * Ruimte), std::ceil(Grootste));
}

QString G(double v) { return QString::fromStdString(FormaterenGetal(v, 9, 9, 3)).trimmed(); }

}  // namespace

TStijfheidFiguur BerekenenStijfheid(int Fase, int Nummer, double Lengte, bool ZonderFactoren, bool Spanning) {
  TStijfheidFiguur f;
  if (Fase < 1 || Fase > MaxBouwfasen || Nummer < 1 || Nummer > MaxLengten) return f;
  const TKnoopResultaten r(Fase, Nummer, ZonderFactoren);
  const int n = r.n;
  const auto &moment = r.Moment, &ei = r.EI, &pos = r.Positief, &neg = r.Negatief;
  const double top = Ordinaat(0);
  // The wall as a whole on the height axis, whatever the rounding.
  const double laag = Ordinaat(Runresultaat().NiveausTovNAP() ? Lengte : 0), hoog = Ordinaat(Runresultaat().NiveausTovNAP() ? 0 : Lengte);
  f.YMin = std::floor(laag);
  f.YMax = std::max(std::ceil(hoog), std::round(AfrondenNaarNul(hoog) * 1.025));

  bool geenBerekening = true, nietGescheurd = true;
  for (int s = 0; s < 2; ++s) {
    std::vector<QPointF> punten{{0, top}};
    bool aanwezig = false;
    for (int k = 1; k <= n; ++k) {
      double x;
      if (Spanning) {
        x = s == 0 ? pos[k] : neg[k];
        aanwezig = true;
      } else {
        const bool hoort = s == 0 ? moment[k] >= 0 : moment[k] < 0;
        aanwezig = aanwezig || hoort;
        x = hoort ? ei[k] : ei[1];
      }
      punten.emplace_back(x, Ordinaat(r.Diepte[k]));
      if (x > 0) geenBerekening = false;
      if (!Spanning && k >= 2 && k <= n - 2 && x != punten[k - 1].x()) nietGescheurd = false;
    }
    // The stress curve closes at the last node, the stiffness at the toe.
    punten.emplace_back(0, Spanning ? Ordinaat(r.Diepte[std::max(n, 1)]) : Ordinaat(Lengte));
    if (n > 0 && aanwezig) f.Reeksen[s] = std::move(punten);
  }
  double grootste = 0;
  for (int s = 0; s < (Spanning ? 2 : 1); ++s)
    for (std::size_t k = 1; k + 1 < f.Reeksen[s].size(); ++k) grootste = std::max(grootste, f.Reeksen[s][k].x());
  if (!Spanning)  // the range follows the positive-moment curve, or all nodes when it is absent
    for (int k = 1; k <= n && f.Reeksen[0].empty(); ++k) grootste = std::max(grootste, ei[k]);
  f.XMin = 0;
  f.XMax = grootste > 0 ? AsEinde(grootste, Spanning ? 1.075 : 1.025) : 1;
  if (geenBerekening)
    f.Boodschap = Tekst(1324) + QString::number(Fase) + Tekst(1947);
  else if (!Spanning && nietGescheurd)
    f.Boodschap = Tekst(1948);
  return f;
}

void Tekenen3D(platform::qt::TChart3D& Chart, int Fase, int Nummer, double Lengte, bool ZonderFactoren,
               T3DKeuze Keuze) {
  Chart.Wissen();
  if (Fase < 1 || Fase > MaxBouwfasen || Nummer < 1 || Nummer > MaxLengten) return;
  const TKnoopResultaten r(Fase, Nummer, ZonderFactoren);
  const int n = r.n;
  const auto &moment = r.Moment, &ei = r.EI, &pos = r.Positief, &neg = r.Negatief;
  // Height up: levels as they are, depths negated. The wall stands in the
  // same measure as the nodes, also with levels.
  auto hoogte = [](double diepte) { return Runresultaat().NiveausTovNAP() ? Runresultaat().Wand().BovenkantWandNAP - diepte : -diepte; };
  const QColor rood(0xFF, 0, 0), blauw(0, 0, 0xFF);
  Chart.ZettenKleur(QColor(0x80, 0, 0));
  Chart.NaarPunt(0, 0, hoogte(0));
  Chart.LijnNaar(0, 0, hoogte(Lengte));
  Chart.ZettenKleur(blauw);
  Chart.NaarPunt(0, 0, hoogte(0));
  for (int k = 1; k <= n; ++k) {
    const double m = moment[k], s = ei[k];
    const double kromming = s == 0 ? 0 : m / s;
    double x = m, y = 0;
    switch (Keuze) {
      case T3DKeuze::MomentKromming:
        y = kromming;
        break;
      case T3DKeuze::MomentStijfheid:
        y = s;
        break;
      case T3DKeuze::KrommingStijfheid:
        x = kromming;
        y = s;
        break;
      case T3DKeuze::MomentSpanning:
        if (std::fabs(pos[k]) > std::fabs(neg[k])) {
          Chart.ZettenKleur(rood);
          y = pos[k];
        } else {
          Chart.ZettenKleur(blauw);
          y = neg[k];
        }
        break;
    }
    Chart.LijnNaar(x, y, hoogte(r.Diepte[k]));
  }
  if (n > 0) Chart.LijnNaar(0, 0, hoogte(r.Diepte[n]));
}

double Vergroten3D(double Factor) { return std::min(5.0, Factor * 1.1); }
double Verkleinen3D(double Factor) { return std::max(0.1, Factor / 1.1); }

TEIEffDiepwand::TEIEffDiepwand(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 8000;
  setWindowTitle(Tekst(1945));
  setAccessibleName(windowTitle());
  auto* hoofd = new QVBoxLayout(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  TabbedNotebook1->setAccessibleName(Tekst(1945));
  hoofd->addWidget(TabbedNotebook1, 1);
  struct TNamen {
    const char *Paneel, *Titel, *Zoom, *Kopie, *Print, *Groot, *Klein, *Scroll, *Plot, *Tabs;
    int TitelTekst, PaginaTekst, AsTekst;
  };
  const TNamen namen[2] = {{"Panel1", "LabelEffect1", "Label1", "SpeedButton5", "SpeedButton3", "SpeedButton1",
                            "SpeedButton2", "ScrollBox1", "sp_XYPlot1", "TabSet1", 1946, 1395, 0},
                           {"Panel3", "LabelEffect3", "Label3", "SpeedButton9", "SpeedButton10", "SpeedButton11",
                            "SpeedButton12", "ScrollBox3", "sp_XYPlot3", "TabSet3", 2001, 1998, 1}};
  for (int b = 0; b < 2; ++b) {
    const TNamen& nm = namen[b];
    TPagina& pg = Pagina[b];
    auto* paneel = new QWidget(TabbedNotebook1);
    paneel->setObjectName(QString::fromLatin1(nm.Paneel));
    auto* l = new QVBoxLayout(paneel);
    auto* kop = new QHBoxLayout;
    const TPlotKop plotKop = MakenPlotKop(paneel, kop, nm.TitelTekst, {nm.Titel, nm.Zoom, nm.Kopie, nm.Print, nm.Groot, nm.Klein});
    pg.Titel = plotKop.Titel;
    pg.ZoomLabel = plotKop.ZoomLabel;
    pg.Kopieren = plotKop.Kopieren;
    pg.Printen = plotKop.Printen;
    pg.Vergroten = plotKop.Vergroten;
    pg.Verkleinen = plotKop.Verkleinen;
    l->addLayout(kop);
    const TPlotScroll plotScroll = MakenPlotScroll(paneel, nm.Scroll, nm.Plot, Tekst(nm.TitelTekst));
    pg.Plot = plotScroll.Plot;
    pg.Plot->Links.Ticks = 11;
    pg.Plot->Onder.Ticks = 6;
    pg.Plot->Onder.Patroon = "####0";
    pg.Plot->Veldkleur = QColor(0xF5, 0xF6, 0xE4);
    pg.Plot->Onder.Titel = b == 0 ? Tekst(1395) + QStringLiteral("  EI    ") + Tekst(2321)
                                  : Tekst(2000) + QStringLiteral("   ") + Tekst(2311);
    pg.Plot->Links.Titel = Tekst(1949) + QStringLiteral("   ") + Tekst(2316);
    l->addWidget(plotScroll.Scroll, 1);
    pg.Tabs = new TTabSet(paneel, nm.Tabs);
    pg.Tabs->setAccessibleName(Tekst(619));
    l->addWidget(pg.Tabs);
    TabbedNotebook1->addTab(paneel, Tekst(nm.PaginaTekst));

    pg.Plot->NaTekenen = [this, b](QPainter& p, const QRect& veld) {
      const QFontMetrics fm(p.font());
      const int h = fm.height() + 2;
      auto kader = [&](const QStringList& regels, QPoint hoek, bool rechts) {
        int w = 0;
        for (const QString& r : regels) w = std::max(w, fm.horizontalAdvance(r));
        if (w == 0) return;
        const int breedte = w + h / 2 + 8;
        QRect k(hoek, QSize(breedte, h * int(regels.size()) + 2));
        if (rechts) k.moveRight(hoek.x());
        if (k.left() < veld.left() - 2 || k.bottom() > veld.bottom() - 2) return;
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(k);
        p.setPen(QColor(0xFF, 0, 0));
        for (int i = 0; i < regels.size(); ++i)
          p.drawText(QRect(k.left() + 3, k.top() + 1 + i * h, w + 4, h), Qt::AlignLeft | Qt::AlignVCenter, regels[i]);
      };
      if (!Boodschap.isEmpty()) kader({Boodschap}, veld.topLeft() + QPoint(20, 20), false);
      const QStringList regels = Bijschrift(b);
      const int onder = veld.bottom() - 4 - h * int(regels.size());
      if (b == 0)
        kader(regels, QPoint(veld.left() + 8, onder), false);
      else
        kader(regels, QPoint(veld.right() - 15, onder), true);
    };
    pg.Plot->RechtsKlik = [this, b] {
      BewaaktOverig([&] {
        ZoomFactorEI = 1;
        Verkleinen(b);
      });
    };
    pg.Tabs->OnClick = [this, b] { Bewaakt("75", "(53)", [&] { TabClick(b); }); };
    QObject::connect(pg.Kopieren, &QToolButton::clicked, this,
                     [this, b] { BewaaktOverig([&] { Pagina[b].Plot->KopierenNaarKlembord(); }); });
    QObject::connect(pg.Printen, &QToolButton::clicked, this, [this, b] { BewaaktOverig([&] { Printen(b); }); });
    QObject::connect(pg.Vergroten, &QToolButton::clicked, this, [this, b] { BewaaktOverig([&] { Vergroten(b); }); });
    QObject::connect(pg.Verkleinen, &QToolButton::clicked, this,
                     [this, b] { BewaaktOverig([&] { Verkleinen(b); }); });
  }

  MakenDriedimensionaal();

  auto* strip = new QHBoxLayout;
  hoofd->addLayout(strip);
  // Every choice draws both pages and the three-dimensional view.
  MakenKeuzeStrook(this, {FormNaam, &PlotLengteEI, &PlotLengteNummerEI, &AndereLengte, [this] { TekenenLengte(); }});
  Panel5->setObjectName(QStringLiteral("Panel2"));
  RadioButton1->setText(Tekst(2011));
  RadioButton2->setText(Tekst(2010));
  for (QWidget* w : {Panel4, Panel5, static_cast<QWidget*>(RadioGroup1)}) strip->addWidget(w);
  strip->addStretch();
  const THulpSluiten hulpSluiten = MakenHulpSluiten(this, strip, 82);
  BitBtn2 = hulpSluiten.Hulp;
  BitBtn1 = hulpSluiten.Sluiten;

  QObject::connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
                   [this](int blad) { BewaaktOverig([&] { TabbedNotebook1Click(blad); }); });
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { Sluiten(); }); });
  QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { TonenHelp(8000); }); });

  for (TTabSet* t : {Pagina[0].Tabs, Pagina[1].Tabs, TabSet2}) VullenFaseTabs(t);
  klaar_ = true;
  RadioGroup2Items[0]->setChecked(true);
  OpenenKeuzeStrook();
  RegistrerenDiensten(this, FormNaam,
                      {nullptr,
                       [this](int i) {
                         Pagina[0].Tabs->TabIndex(i);
                         TabSet2->TabIndex(i);
                       },
                       [this] { TabClick(0); },
                       {{TVerdelingOpdracht::Factoren, [this](int w) { FactorOpdracht(w); }}}});
}

TEIEffDiepwand::~TEIEffDiepwand() { Afsluiten = true; }

void TEIEffDiepwand::MakenDriedimensionaal() {
  auto* paneel = new QWidget(TabbedNotebook1);
  paneel->setObjectName(QStringLiteral("Panel5"));
  auto* l = new QVBoxLayout(paneel);
  auto* kop = new QHBoxLayout;
  const TPlotKop plotKop = MakenPlotKop(
      paneel, kop, 2083, {"LabelEffect4", "Label4", "SpeedButton4", "SpeedButton6", "SpeedButton7", "SpeedButton8"});
  LabelEffect4 = plotKop.Titel;
  Label4 = plotKop.ZoomLabel;
  SpeedButton4 = plotKop.Kopieren;
  SpeedButton6 = plotKop.Printen;
  SpeedButton7 = plotKop.Vergroten;
  SpeedButton8 = plotKop.Verkleinen;
  l->addLayout(kop);
  auto* midden = new QHBoxLayout;
  Rot3D1 = new platform::qt::TChart3D(paneel, "Rot3D1");
  Rot3D1->setToolTip(Tekst(2262));
  Rot3D1->setAccessibleName(Tekst(2076));
  Rot3D1->AsNamen[2] = Tekst(1821);
  Rot3D1->ZettenHoeken(110, 150, 210);
  Rot3D1->ZettenVergroting(1.2);
  midden->addWidget(Rot3D1, 1);
  RadioGroup2 = new QGroupBox(Tekst(2081), paneel);
  RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
  auto* keuzes = new QVBoxLayout(RadioGroup2);
  const int teksten[4] = {2078, 2079, 2080, 2085};
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(Tekst(teksten[i]), RadioGroup2);
    r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
    keuzes->addWidget(r);
    RadioGroup2Items[i] = r;
    QObject::connect(r, &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) Bewaakt("77", "(55)", [&] { RadioGroup2Click(); });
    });
  }
  keuzes->addStretch();
  midden->addWidget(RadioGroup2, 0, Qt::AlignTop);
  l->addLayout(midden, 1);
  TabSet2 = new TTabSet(paneel, "TabSet2");
  TabSet2->setAccessibleName(Tekst(619));
  l->addWidget(TabSet2);
  TabbedNotebook1->addTab(paneel, Tekst(2076));

  TabSet2->OnClick = [this] { Bewaakt("77", "(55)", [&] { TabSet2Click(); }); };
  QObject::connect(SpeedButton4, &QToolButton::clicked, this, [this] {
    BewaaktOverig([&] {
      TakeShot();
      auto* m = new QMimeData;
      m->setImageData(Image1);
      if (!platform::Haak<platform::qt::TDialogen>().Klembord(m)) QGuiApplication::clipboard()->setMimeData(m);
    });
  });
  QObject::connect(SpeedButton6, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { Printen(2); }); });
  QObject::connect(SpeedButton7, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { SpeedButton7Click(); }); });
  QObject::connect(SpeedButton8, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { SpeedButton8Click(); }); });
}

int TEIEffDiepwand::Keuze3D() const {
  for (int i = 0; i < 4; ++i)
    if (RadioGroup2Items[i]->isChecked()) return i;
  return 0;
}

void TEIEffDiepwand::RadioGroup2Click() {
  // Moment, curvature, stiffness, stress: the two axes each choice shows.
  static constexpr int namen[4][2] = {{2075, 2074}, {2075, 2077}, {2074, 2077}, {2075, 2084}};
  const int i = Keuze3D();
  Rot3D1->AsNamen[0] = Tekst(namen[i][0]);
  Rot3D1->AsNamen[1] = Tekst(namen[i][1]);
  TabSet2Click();
}

void TEIEffDiepwand::TabSet2Click() {
  if (Afsluiten || !klaar_) return;
  const int index = std::max(GekozenFaseTab(TabSet2), 0);
  Tekenen3D(*Rot3D1, index + 1, PlotLengteNummerEI, PlotLengteEI, ZonderFactoren(), static_cast<T3DKeuze>(Keuze3D()));
  if (TabSet2->Aantal() > 0) VolgenFaseKeuze(FormNaam, index);
}

void TEIEffDiepwand::ZettenVergroting3D(double Factor) {
  ZoomFactorEI = Factor;
  Rot3D1->ZettenVergroting(Factor);
  Label4->setText(Tekst(1109) + G(Factor));
  SpeedButton8->setEnabled(Factor > 0.1 + 1e-9);
  SpeedButton7->setEnabled(Factor < 5 - 1e-9);
}

void TEIEffDiepwand::SpeedButton7Click() { ZettenVergroting3D(Vergroten3D(ZoomFactorEI)); }
void TEIEffDiepwand::SpeedButton8Click() { ZettenVergroting3D(Verkleinen3D(ZoomFactorEI)); }

void TEIEffDiepwand::TabbedNotebook1Click(int Blad) {
  ZoomFactorEI = 1;
  if (Blad == 0 || Blad == 1) {
    TabClick(Blad);
    return;
  }
  // The chart opens a little magnified; the factor the buttons step from is
  // the one shown, so the first magnify step enlarges.
  ZettenVergroting3D(1.2);
  TabSet2Click();
}

void TEIEffDiepwand::TakeShot() { Image1 = Rot3D1->NaarAfbeelding(); }

QStringList TEIEffDiepwand::Bijschrift(int Blad) const {
  QStringList r{Tekst(641) + QString::number(std::max(Pagina[Blad].Tabs->TabIndex(), 0) + 1)};
  if (!Rekenopties.KlassiekeCoefficienten) {
    if (EurocodeInstellingen.OntwerpMethode == 1 && RadioButton1->isChecked())
      r << QStringLiteral("EC 7 ") + Tekst(1754) + QStringLiteral(" 1; ") + Tekst(1756) + QStringLiteral(" ") +
               QString::number(GekozenCombinatie);
    if (Blad == 0)
      r << (RadioButton2->isChecked() ? Tekst(2010) : Tekst(2011));
    else
      r << (RadioButton2->isChecked() ? Tekst(1995) : Tekst(1996));
  }
  if (Blad == 1) r << Tekst(2014) << Tekst(2015);
  return r;
}

void TEIEffDiepwand::TabClick(int Blad) {
  if (Afsluiten || !klaar_) return;
  TTabSet* t = Pagina[Blad].Tabs;
  const int index = std::max(GekozenFaseTab(t), 0);
  // The two pages show the same phase; the other result windows follow.
  TTabSet* ander = Pagina[1 - Blad].Tabs;
  if (ander->TabIndex() >= 0 && ander->TabIndex() != index) ander->TabIndex(index);
  if (t->Aantal() > 0) VolgenFaseKeuze(FormNaam, index);
  Tekenen(Blad);
}

void TEIEffDiepwand::Tekenen(int Blad) {
  TPagina& pg = Pagina[Blad];
  const int fase = std::max(pg.Tabs->TabIndex(), 0) + 1;
  const TStijfheidFiguur f = BerekenenStijfheid(fase, PlotLengteNummerEI, PlotLengteEI, ZonderFactoren(), Blad == 1);
  Boodschap = f.Boodschap;
  TXYPlot& plot = *pg.Plot;
  plot.Reeksen.clear();
  const QColor kleuren[2] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF)};
  for (int s = 0; s < 2; ++s) {
    TPlotReeks r;
    r.Kleur = kleuren[s];
    r.Dikte = 2;
    r.Merk = TMerk::Kruis;
    r.Punten = f.Reeksen[s];
    plot.Reeksen.push_back(std::move(r));
  }
  plot.ZettenBereik(f.XMin, f.XMax, f.YMin, f.YMax);
  plot.Links.Omgekeerd = !Runresultaat().NiveausTovNAP();
  plot.update();
}

void TEIEffDiepwand::TekenenLengte() {
  TabClick(0);
  TabClick(1);
  TabSet2Click();
}

void TEIEffDiepwand::ZoomToepassen(int Blad) {
  TPagina& pg = Pagina[Blad];
  auto* scroll = qobject_cast<QScrollArea*>(pg.Plot->parentWidget()->parentWidget());
  ToepassenResultaatZoom(ZoomFactorEI, scroll, *pg.Plot, *pg.ZoomLabel, *pg.Verkleinen, Tekst(1109) + G(ZoomFactorEI));
  TabClick(Blad);
}

void TEIEffDiepwand::Vergroten(int Blad) {
  ZoomFactorEI *= 1.15;
  ZoomToepassen(Blad);
}

void TEIEffDiepwand::Verkleinen(int Blad) {
  ZoomFactorEI = std::max(1.0, ZoomFactorEI / 1.15);
  ZoomToepassen(Blad);
}

void TEIEffDiepwand::Printen(int Blad) {
  PrintenEIEffDiepwand = true;
  if (VelstoSturingPrintPlot1) VelstoSturingPrintPlot1->close();
  TPrintBron bron;
  bron.AantalFasen = Runresultaat().AantalFasen();
  if (Blad == 2) {
    // The chart draws itself onto the page, as it stands in its widget.
    bron.Titel = LabelEffect4->text();
    bron.PrintInformatie = true;
    bron.ToonFase = [this](int Fase) { TabSet2->TabIndex(Fase - 1); };
    bron.Plot = [] { return nullptr; };
    bron.Tekening = [this] {
      const platform::qt::TChart3D* c = Rot3D1;
      return TTekening{c->size(), [c](QPainter& p, QSize Maat) { c->Tekenen(p, Maat); }, c->font()};
    };
  } else {
    bron.Titel = Pagina[Blad].Titel->text();
    bron.ToonFase = [this, Blad](int Fase) { Pagina[Blad].Tabs->TabIndex(Fase - 1); };
    bron.Plot = [this, Blad]() -> const TXYPlot* { return Pagina[Blad].Plot; };
  }
  bron.Memo = [] { return QStringList(); };
  QPointer<TEIEffDiepwand> zelf(this);
  bron.VlagWissen = [zelf] {
    if (zelf) zelf->PrintenEIEffDiepwand = false;
  };
  VelstoSturingPrintPlot1 = new TVelstoSturingPrintPlot1(this, std::move(bron));
  VelstoSturingPrintPlot1->show();
}

void TEIEffDiepwand::closeEvent(QCloseEvent* e) {
  Afsluiten = true;
  if (VelstoSturingPrintPlot1) VelstoSturingPrintPlot1->close();
  TInvoerVenster::closeEvent(e);
}

TEIEffDiepwand* OpenenStijfheidDiepwand() {
  // One window at a time: the command brings nothing new while it is open.
  if (auto* open = Venster<TEIEffDiepwand>(TEIEffDiepwand::FormNaam)) return open;
  auto* v = new TEIEffDiepwand;
  BewarenVensterStand(PlaatsenInFrame(v, QSize(900, 760)), "AfmetingenPlotEIDiepwand", true);
  return v;
}

void RegistrerenStijfheidDiepwand() {
  RegistrerenOpener(TEIEffDiepwand::FormNaam, [](int) -> QWidget* { return OpenenStijfheidDiepwand(); });
}

}  // namespace ormitra::plots
