#include "ormitra/plots/VelstoAfbeeldingKansFuncties.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/Gereedschap.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/PlotZoom.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::plots {

namespace {

constexpr TVensterNaam ParameterNaam = Vensternaam::VelstoKansVerdelingsFuncties1;
constexpr TVensterNaam PeilNaam = Vensternaam::VelstoMaaiveld1;

const QColor Navy(0, 0, 128);


int Code() { return LinkerZijdeKansverdeling ? Peilen.CodeVerdelingGrondwaterLinks : Peilen.CodeVerdelingGrondwaterRechts; }

bool NormaalSoort(int c) { return c == 1 || c == 2 || c == 3 || c == 9; }

// The number in cell (c, r) of grid Naam of window Venster; nullopt when
// the window or the cell is not there.
std::optional<double> Cel(TVensterNaam Venster, const char* Naam, int c, int r) {
  QWidget* w = Formvariabele(Venster);
  if (!w) return std::nullopt;
  const auto* g = w->findChild<TStringGrid*>(QString::fromLatin1(Naam));
  if (!g || c >= g->ColCount() || r >= g->RowCount()) return std::nullopt;
  return g->LezenGetal(c, r);
}

// The level and parameters of phase f: from the grids of the open windows
// (what is typed counts), else from the project.
void LezenWaarden(int f, double& Peil, double P[3]) {
  const bool links = LinkerZijdeKansverdeling;
  const int p = std::clamp(f, 1, MaxBouwfasen);
  Peil = Cel(PeilNaam, "StringGrid2", links ? 1 : 2, f + 1).value_or(Peilen.Grondwaterstand[links ? 1 : 2][p]);
  const bool normaal = NormaalSoort(Code());
  const double opslag[3] = {
      normaal ? (links ? Peilen.GrondwaterstandLinksSigma : Peilen.GrondwaterstandRechtsSigma)[p]
              : (links ? Peilen.GrondwaterstandLinksA : Peilen.GrondwaterstandRechtsA)[p],
      normaal ? (links ? Peilen.GrondwaterstandLinksAfknotting : Peilen.GrondwaterstandRechtsAfknotting)[p]
              : (links ? Peilen.GrondwaterstandLinksB : Peilen.GrondwaterstandRechtsB)[p],
      (links ? Peilen.GrondwaterstandLinksAfknotting : Peilen.GrondwaterstandRechtsAfknotting)[p]};
  const bool venster = !Formvariabele(ParameterNaam).isNull();
  for (int k = 0; k < 3; ++k) P[k] = venster ? Cel(ParameterNaam, "StringGrid1", k + 1, f + 1).value_or(0) : opslag[k];
}

QString LabelTekst(const char* naam) {
  if (QWidget* w = Formvariabele(ParameterNaam))
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(naam))) return l->text();
  return {};
}

}  // namespace

TVelstoAfbeeldingKansFuncties1::TVelstoAfbeeldingKansFuncties1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 10000;
  setWindowTitle(Tekst(1273));
  setAccessibleName(windowTitle());
  auto* hoofd = new QVBoxLayout(this);
  auto* rij = new QHBoxLayout;
  hoofd->addLayout(rij, 1);
  struct TNamen {
    const char *Paneel, *Titel, *Zoom, *Kopie, *Print, *Groot, *Klein, *Scroll, *Plot;
    int TitelTekst;
    const char* AsTitel;
  };
  const TNamen namen[2] = {{"Panel1", "LabelEffect3", "Label1", "SpeedButton5", "SpeedButton3", "SpeedButton1",
                            "SpeedButton2", "ScrollBox1", "sp_XYPlot1", 1271, "f (x)"},
                           {"Panel2", "LabelEffect4", "Label2", "SpeedButton4", "SpeedButton6", "SpeedButton7",
                            "SpeedButton8", "ScrollBox2", "sp_XYPlot2", 1272, "F (x)"}};
  for (int b = 0; b < 2; ++b) {
    const TNamen& nm = namen[b];
    TPaneel& pn = Panelen[b];
    pn.Paneel = new QWidget(this);
    pn.Paneel->setObjectName(QString::fromLatin1(nm.Paneel));
    auto* l = new QVBoxLayout(pn.Paneel);
    auto* kop = new QHBoxLayout;
    const TPlotKop plotKop = MakenPlotKop(pn.Paneel, kop, nm.TitelTekst,
                                          {nm.Titel, nm.Zoom, nm.Kopie, nm.Print, nm.Groot, nm.Klein}, 12);
    pn.Titel = plotKop.Titel;
    pn.ZoomLabel = plotKop.ZoomLabel;
    pn.Kopieren = plotKop.Kopieren;
    pn.Printen = plotKop.Printen;
    pn.Vergroten = plotKop.Vergroten;
    pn.Verkleinen = plotKop.Verkleinen;
    l->addLayout(kop);
    pn.Scroll = new QScrollArea(pn.Paneel);
    pn.Scroll->setObjectName(QString::fromLatin1(nm.Scroll));
    pn.Scroll->setAccessibleName(Tekst(nm.TitelTekst));
    pn.Plot = new TXYPlot(nullptr, nm.Plot);
    TXYPlot& plot = *pn.Plot;
    plot.Links.Titel = QString::fromLatin1(nm.AsTitel);
    plot.Onder.Titel = QStringLiteral("X [m]");
    plot.Links.Ticks = plot.Onder.Ticks = 11;
    plot.Veldkleur = QColor(0xF5, 0xF5, 0xE4);
    plot.setToolTip(Tekst(1244));
    plot.setAccessibleName(Tekst(nm.TitelTekst));
    plot.setMinimumSize(200, 200);
    QFont f = plot.font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(11);
    plot.setFont(f);
    // The curve, then the marker line.
    TPlotReeks kromme;
    kromme.Kleur = Qt::red;
    kromme.Dikte = 2;
    TPlotReeks lijn;
    lijn.Kleur = Qt::black;
    lijn.Dikte = 2;
    plot.Reeksen = {kromme, lijn};
    pn.Scroll->setWidget(pn.Plot);
    pn.Scroll->setWidgetResizable(true);
    pn.Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pn.Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addWidget(pn.Scroll, 1);
    rij->addWidget(pn.Paneel, 1);

    plot.NaTekenen = [this, b](QPainter& p, const QRect& veld) {
      // In pixels, as the plot's own font: a size in points would grow
      // with a printer's resolution on top of the page's enlargement of the
      // plot, and the legend would run far out of its box.
      QFont klein = p.font();
      klein.setPixelSize(9);
      p.setFont(klein);
      QStringList regels;
      for (const QString& r : Legenda(b))
        if (!r.isEmpty()) regels << r;
      if (regels.isEmpty()) return;
      const QFontMetrics fm(klein);
      const int h = fm.height() + 2;
      int w = 0;
      for (const QString& r : regels) w = std::max(w, fm.horizontalAdvance(r));
      const QRect kader(QPoint(veld.left() + 6, veld.top() + 6),
                        QPoint(veld.left() + 6 + w + h / 2 + 8, veld.top() + 6 + h * int(regels.size()) + 2));
      if (kader.left() < veld.left() - 2 || kader.bottom() > veld.bottom() - 2) return;
      p.setBrush(Qt::white);
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(kader);
      p.setPen(Navy);
      for (int k = 0; k < regels.size(); ++k)
        p.drawText(QRect(kader.left() + 3, kader.top() + 1 + h * k, w + 4, h), Qt::AlignLeft | Qt::AlignVCenter,
                   regels[k]);
    };
    plot.RechtsKlik = [this, b] {
      BewaaktOverig([&] {
        Panelen[b].Zoomfactor = 1;
        Verkleinen(b);
      });
    };
    // A left press takes the panel back to its whole view too: the zoom
    // factor starts again from 1, and the label and scroll box say so
    // rather than showing a factor that no longer holds.
    plot.LinksKlik = [this, b] {
      BewaaktOverig([&] {
        if (Panelen[b].Zoomfactor == 1) return;
        Panelen[b].Zoomfactor = 1;
        ZoomToepassen(b);
      });
    };
    connect(pn.Kopieren, &QToolButton::clicked, this,
            [this, b] { BewaaktOverig([&] { Panelen[b].Plot->KopierenNaarKlembord(); }); });
    connect(pn.Printen, &QToolButton::clicked, this, [this, b] { BewaaktOverig([&] { Printen(b + 1); }); });
    connect(pn.Vergroten, &QToolButton::clicked, this, [this, b] { BewaaktOverig([&] { Vergroten(b); }); });
    connect(pn.Verkleinen, &QToolButton::clicked, this, [this, b] { BewaaktOverig([&] { Verkleinen(b); }); });
  }
  TabSet1 = new TTabSet(Panelen[0].Paneel, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619));
  Panelen[0].Paneel->layout()->addWidget(TabSet1);

  Label6 = new QLabel(Panelen[0].Paneel);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4 = new QLabel(this);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label5 = new QLabel(this);
  Label5->setObjectName(QStringLiteral("Label5"));
  BitBtn2 = new QPushButton(Tekst(4), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setToolTip(Tekst(83));
  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setToolTip(Tekst(311));
  auto* onder = new QHBoxLayout;
  auto* teksten = new QVBoxLayout;
  teksten->addWidget(Label6);
  teksten->addWidget(Label3);
  teksten->addWidget(Label4);
  teksten->addWidget(Label5);
  onder->addLayout(teksten);
  onder->addStretch();
  onder->addWidget(BitBtn2);
  onder->addWidget(BitBtn1);
  hoofd->addLayout(onder);

  for (int f = 1; f <= AantalFasen(); ++f) TabSet1->Toevoegen(Tekst(619) + QString::number(f));
  TabSet1->setMinimumHeight(TabSet1->sizeHint().height());
  Label6->setText(Tekst(1245) + QString::number(AantalBouwfasen));
  Label6->setVisible(AantalBouwfasen >= 2);
  TonenTypeVerdeling();

  TabSet1->OnClick = [this] { BewaaktOverig([this] { TabSet1Click(); }); };
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Sluiten(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  TVensterDiensten diensten;
  diensten.Verversen = [this] { TabSet1Click(); };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
  klaar_ = true;
  TabSet1->TabIndex(0);
  if (TabSet1->Aantal() == 0) TabSet1Click();
}

TVelstoAfbeeldingKansFuncties1::~TVelstoAfbeeldingKansFuncties1() {
  klaar_ = false;
  delete VelstoSturingPlotKansverdelingen1.data();
}

void TVelstoAfbeeldingKansFuncties1::TonenTypeVerdeling() {
  Label3->setText(Tekst(LinkerZijdeKansverdeling ? 1260 : 1269));
  Label4->setText(LabelTekst("Label1"));
  Label5->setText(LabelTekst("Label2"));
}

void TVelstoAfbeeldingKansFuncties1::FormActivate() {
  // What the parameter window shows may have changed meanwhile.
  TonenTypeVerdeling();
}

QStringList TVelstoAfbeeldingKansFuncties1::Legenda(int Paneel) const {
  const QString kromme = Panelen[static_cast<std::size_t>(Paneel)].Plot->Reeksen[0].Legenda;
  return {kromme, Tekst(549) + QString::number(std::max(TabSet1->TabIndex(), 0) + 1)};
}

void TVelstoAfbeeldingKansFuncties1::TabSet1Click() {
  if (!klaar_) return;
  BouwfaseNr = std::max(TabSet1->TabIndex(), 0) + 1;
  double peil = 0, p[3] = {0, 0, 0};
  LezenWaarden(BouwfaseNr, peil, p);
  Figuur = BerekenenKansFiguur(Code(), peil, p[0], p[1], p[2]);
  NietTePlotten = Figuur.NietTePlotten;
  if (!Figuur.Geldig) return;
  const QString legenda = Tekst(Figuur.NietTePlotten ? 1259 : Figuur.Legenda);
  for (int b = 0; b < 2; ++b) {
    TXYPlot& plot = *Panelen[static_cast<std::size_t>(b)].Plot;
    const auto& punten = b == 0 ? Figuur.Dichtheid : Figuur.Cumulatief;
    TPlotReeks& kromme = plot.Reeksen[0];
    kromme.Legenda = legenda;
    kromme.Punten.clear();
    for (const TPunt& q : punten) kromme.Punten.emplace_back(q.x, q.y);
    // Without a plot the axes and the marker line keep what they showed.
    if (!Figuur.NietTePlotten) {
      const double top = b == 0 ? Figuur.YMax : 1;
      plot.Reeksen[1].Punten = {QPointF(Figuur.Markeer, 0), QPointF(Figuur.Markeer, top)};
      if (b == 0)
        plot.ZettenBereik(Figuur.XMin, Figuur.XMax, 0, Figuur.YAs);
      else
        plot.ZettenBereik(Figuur.XMinCumulatief, Figuur.XMaxCumulatief, 0, 1);
    }
    plot.update();
  }
}

void TVelstoAfbeeldingKansFuncties1::ZoomToepassen(int Paneel) {
  TPaneel& pn = Panelen[static_cast<std::size_t>(Paneel)];
  ToepassenZoom(pn.Zoomfactor, *pn.Scroll, *pn.Plot, *pn.ZoomLabel, *pn.Verkleinen);
  TabSet1Click();
}

void TVelstoAfbeeldingKansFuncties1::Vergroten(int Paneel) {
  Panelen[static_cast<std::size_t>(Paneel)].Zoomfactor *= 1.15;
  ZoomToepassen(Paneel);
}

void TVelstoAfbeeldingKansFuncties1::Verkleinen(int Paneel) {
  Panelen[static_cast<std::size_t>(Paneel)].Zoomfactor /= 1.15;
  ZoomToepassen(Paneel);
}

void TVelstoAfbeeldingKansFuncties1::Printen(int Type) {
  PrintType = Type;
  delete VelstoSturingPlotKansverdelingen1.data();
  VelstoSturingPlotKansverdelingen1 = new TVelstoSturingPlotKansverdelingen1(this);
  VelstoSturingPlotKansverdelingen1->show();
}

bool TVelstoAfbeeldingKansFuncties1::Afdrukken(int Paneel, QPagedPaintDevice& Doel) const {
  const TXYPlot& plot = *Panelen[static_cast<std::size_t>(Paneel)].Plot;
  QPainter p;
  if (!p.begin(&Doel)) return false;
  // The plot at its own proportions, as large as the page allows.
  const QSize eigen = plot.size().expandedTo(QSize(400, 300));
  const double schaal = std::min(double(Doel.width()) / eigen.width(), double(Doel.height()) / eigen.height());
  p.scale(schaal, schaal);
  plot.Tekenen(p, eigen);
  return p.end();
}

void TVelstoAfbeeldingKansFuncties1::resizeEvent(QResizeEvent* e) {
  TInvoerVenster::resizeEvent(e);
  for (int b = 0; b < 2; ++b) {
    Panelen[static_cast<std::size_t>(b)].Zoomfactor = 1;
    ZoomToepassen(b);
  }
}

void TVelstoAfbeeldingKansFuncties1::closeEvent(QCloseEvent* e) {
  delete VelstoSturingPlotKansverdelingen1.data();
  TInvoerVenster::closeEvent(e);
}

TVelstoSturingPlotKansverdelingen1::TVelstoSturingPlotKansverdelingen1(TVelstoAfbeeldingKansFuncties1* Plot)
    : QWidget(Plot, Qt::Dialog), plot_(Plot) {
  setObjectName(QStringLiteral("VelstoSturingPlotKansverdelingen1"));
  const TPrintKeuzeOnderdelen k = MakenPrintKeuze(this, Tekst(Plot->PrintType == 2 ? 1258 : 1257), AantalBouwfasen);
  LabelEffect1 = k.LabelEffect1;
  Label1 = k.Label1;
  RadioButton1 = k.RadioButton1;
  RadioButton2 = k.RadioButton2;
  BitBtn1 = k.BitBtn1;
  BitBtn2 = k.BitBtn2;
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void TVelstoSturingPlotKansverdelingen1::BitBtn1Click() {
  if (!plot_) return;
  std::unique_ptr<TAfdrukker> a = platform::Haak<platform::qt::TDialogen>().AfdrukDialoog(this);
  if (!a) return;
  TVelstoAfbeeldingKansFuncties1* p = plot_;
  const int paneel = p->PrintType == 2 ? 1 : 0;
  const auto taak = [&] {
    QPagedPaintDevice* doel = a->Taak(true, Tekst(6));
    if (!doel) throw std::runtime_error(Tekst(5750).toStdString());
    p->Afdrukken(paneel, *doel);
  };
  if (RadioButton2->isChecked()) {
    // Each phase a job of its own; the first phase is shown afterwards.
    for (int i = 1; i <= AantalFasen() && plot_; ++i) {
      p->TabSet1->TabIndex(i - 1);
      taak();
    }
    if (plot_) p->TabSet1->TabIndex(0);
  } else {
    taak();
  }
  close();
}

TVelstoAfbeeldingKansFuncties1* OpenenKansFuncties() {
  if (QWidget* oud = Formvariabele(TVelstoAfbeeldingKansFuncties1::FormNaam)) {
    SluitenKindvenster(oud);
    delete oud;
  }
  auto* v = new TVelstoAfbeeldingKansFuncties1;
  BewarenVensterStand(PlaatsenInFrame(v, QSize(837, 425)), "AfbeeldingKansFuncties", true);
  return v;
}

void RegistrerenKansFuncties() {
  RegistrerenOpener(TVelstoAfbeeldingKansFuncties1::FormNaam, [](int) -> QWidget* { return OpenenKansFuncties(); });
}

}  // namespace ormitra::plots
