/*
 * Shows the soil and water pressures on both faces of a wall for one construction phase, as a plot
 * with a memo of extremes. BerekenenDrukken fetches the stored curves, reverses the sign of the
 * left ones and gathers points, extremes and axis ranges in a plain record, without touching a
 * widget. The window turns that record into plot series, memo text and axes. Tab clicks, check
 * boxes, zooming and resizing meet in TabSet1Click, which redraws the phase of the chosen tab. The
 * flags klaar_ and Afsluiten keep that path shut while the window is being built or closed.
 */
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/plots/Gereedschap.h"
#include "ormitra/plots/DrukVerdeling.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ormitra/model/Getallen.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/PlotZoom.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::plots {

namespace {

using TOphalen = void (*)(int, TResultaatKrommen&, bool&, int, bool);

// A row's index here is also its index in heeft, zoals and Reeksen. Moving a row therefore means
// moving its colour, marker and legend number too, and the differential, which takes row 1 minus
// row 0.
struct TCurve {
  TOphalen Ophalen;
  bool Links;  // drawn to the left of the wall: sign reversed
  // Text numbers of the two memo lines. The extremes are taken after the sign reversal, so a left
  // curve stored as 5 to 40 reports -5 as its largest value and -40 as its smallest.
  int MaxTekst, MinTekst;
};
// Left total, right total, left water, right water: the order of the memo.
constexpr TCurve Curven[4] = {{OphalenDrukKrommeLinks, true, 1531, 1532},
                              {OphalenDrukKrommeRechts, false, 1533, 1534},
                              {OphalenWaterdrukKrommeLinks, true, 1535, 1536},
                              {OphalenWaterdrukKrommeRechts, false, 1537, 1538}};

// Indexed by series number 0 to 6. Series 5 stays empty but still needs its entry, because
// TekenenDrukkenPlot walks through seven series.
const QColor Kleuren[7] = {QColor(0x80, 0, 0), QColor(0x80, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0, 0xFF),
                           Qt::black, Qt::black, QColor(0xFF, 0, 0)};

// Pressures per square metre of wall when single piles carry sections of
// another width than 1 m; else per metre run of wall.
QString Eenheid() {
  return Rekenopties.EnkelePaal && BreedteNietEen() ? QString::fromUtf8(" [kN/m\u00B2]")
                                                    : QString::fromUtf8(" [kN/m\u00B2/m']");
}

QString G(double v, int Soort, int Breedte, int Decimalen) {
  return QString::fromStdString(FormaterenGetal(v, Soort, Breedte, Decimalen));
}

// Turns a depth below the wall top into the value on the vertical axis. With datum levels, a top
// at 2.5 and a depth of 4 give -1.5; without them the depth itself is used and TekenenDrukkenPlot
// reverses the axis, so that the toe is still at the bottom.
double Ordinaat(double Diepte) { return Runresultaat().NiveausTovNAP() ? Runresultaat().Wand().BovenkantWandNAP - Diepte : Diepte; }

}  // namespace

// A curve with results adds its points, two memo lines and its share of the ranges. When none of
// the four has results, the record keeps its default ranges of 0 to 1, one memo line gives the
// reason and only the wall line is left to draw.
TDrukkenFiguur BerekenenDrukken(int Fase, int Nummer, double Lengte, bool ZonderFactoren, bool AlleFasen) {
  TDrukkenFiguur f;
  // The node count of the mesh this phase and pass stored: a pass with
  // partial factors lays a mesh of its own.
  const int n = AantalKrommePunten(Fase, Nummer, ZonderFactoren);
  // The same table is handed to each fetch in turn, so the points of one curve are copied out
  // before the next curve is asked for.
  const auto tabel = std::make_unique<TResultaatKrommen>();
  TResultaatKrommen& krommen = *tabel;
  const QString eenheid = Eenheid() + QStringLiteral(": ");

  // The horizontal range over every phase: a phase without results counts
  // as a row of zeros, so it widens the range to 0 at most.
  double alleMin = 1e28, alleMax = -1e28;
  if (AlleFasen)
    for (int i = 1; i <= Runresultaat().AantalFasen(); ++i)
      for (const TCurve& c : Curven) {
        // Set to true before each fetch, so that a flag left over from the previous curve cannot
        // count as a result for this one.
        bool geen = true;
        c.Ophalen(i, krommen, geen, Nummer, ZonderFactoren);
        if (geen) {
          alleMin = std::min(alleMin, 0.0);
          alleMax = std::max(alleMax, 0.0);
          continue;
        }
        // The node count is asked for phase i itself. The count n above belongs to the phase
        // shown, and another phase may have a mesh of another size.
        for (int j = 0; j < AantalKrommePunten(i, Nummer, ZonderFactoren); ++j) {
          const double x = c.Links ? -krommen[i][j].X : krommen[i][j].X;
          alleMin = std::min(alleMin, x);
          alleMax = std::max(alleMax, x);
        }
      }

  // Start values far outside the expected pressures and levels, so that the first point replaces
  // both ends of each range.
  double lo = 1e50, hi = -1e50, ylo = 1e50, yhi = -1e50;
  // Remembers which curves were found. The differential needs entries 0 and 1 both set; each of
  // those curves then has exactly n points, so one index j serves both.
  std::array<bool, 4> heeft{};
  std::array<std::vector<QPointF>, 4> zoals;  // the pressures as stored, for the differential
  for (int k = 0; k < 4; ++k) {
    const TCurve& c = Curven[k];
    bool geen = true;
    c.Ophalen(Fase, krommen, geen, Nummer, ZonderFactoren);
    // A curve without results or nodes leaves its series empty and writes no memo lines; otherwise
    // the start values of 1e50 would be printed as extremes.
    if (geen || n <= 0) continue;
    heeft[k] = true;
    // Two pairs of extremes: mx and mn are for the memo, the bereik pair is for the axis. With
    // values 12, 3 and 5 at nodes 0 to 2 the memo reports a largest value of 5, while the axis
    // still makes room for the 12.
    double mx = -1e50, mn = 1e50, bereikMax = -1e50, bereikMin = 1e50;
    for (int j = 0; j < n; ++j) {
      const double x = c.Links ? -krommen[Fase][j].X : krommen[Fase][j].X, y = Ordinaat(krommen[Fase][j].Y);
      f.Reeksen[k].emplace_back(x, y);
      zoals[k].emplace_back(krommen[Fase][j].X, y);
      // The memo's extremes are those of the report's node rows 1..n, the toe
      // node included; node 0 is drawn but has no row there.
      if (j >= 1 || n == 1) {
        // With a single node, node 0 is counted after all, since mx and mn would otherwise keep
        // their start values.
        mx = std::max(mx, x);
        mn = std::min(mn, x);
      }
      bereikMax = std::max(bereikMax, x);
      bereikMin = std::min(bereikMin, x);
      ylo = std::min(ylo, y);
      yhi = std::max(yhi, y);
    }
    f.Memo << Tekst(c.MaxTekst) + eenheid + G(mx, 10, 10, 3);
    f.Memo << Tekst(c.MinTekst) + eenheid + G(mn, 10, 10, 3);
    // The extremes over the phases already cover the four curves, so taking them again for each
    // curve changes nothing. The vertical range stays that of the phase shown.
    lo = std::min(lo, AlleFasen ? alleMin : bereikMin);
    hi = std::max(hi, AlleFasen ? alleMax : bereikMax);
  }
  f.Resultaten = heeft[0] || heeft[1] || heeft[2] || heeft[3];
  // Only with at least one curve do the four range values hold real numbers; without one the start
  // values must not reach the axes.
  if (f.Resultaten) {
    f.XMin = AfrondenNaarBuiten(lo);
    f.XMax = AfrondenNaarBuiten(hi);
    f.YMin = AfrondenNaarBuiten(ylo);
    f.YMax = AfrondenNaarBuiten(yhi);
  } else {
    // Only the phase that stopped did not stand (or has no state found);
    // the others without results were not computed.
    f.Memo << Tekst(TekstZonderResultaten(Fase, Nummer, ZonderFactoren));
  }
  // The wall at the length shown: the model's own wall length may have been
  // set to another length of the series by a redraw elsewhere.
  f.Reeksen[4] = {QPointF(0, Ordinaat(Lengte)), QPointF(0, Ordinaat(0))};
  // Right minus left, both as the calculation gives them; it does not enter
  // the ranges.
  if (heeft[0] && heeft[1])
    for (int j = 0; j < n; ++j) f.Reeksen[6].emplace_back(zoals[1][j].x() - zoals[0][j].x(), zoals[0][j].y());
  return f;
}

// Builds the widgets from top to bottom, connects them, and only then fills in the texts and tabs
// and lets the first drawing through. Code added here that needs a redraw belongs after klaar_ is
// set.
TVelstoPlotDrukken1::TVelstoPlotDrukken1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 8000;
  setWindowTitle(Tekst(1524));
  setAccessibleName(windowTitle());
  auto* hoofd = new QVBoxLayout(this);
  auto* kop = new QHBoxLayout;
  const TPlotKop plotKop = MakenPlotKop(
      this, kop, 1526, {"LabelEffect1", "Label1", "SpeedButton5", "SpeedButton3", "SpeedButton1", "SpeedButton2"});
  LabelEffect1 = plotKop.Titel;
  Label1 = plotKop.ZoomLabel;
  SpeedButton5 = plotKop.Kopieren;
  SpeedButton3 = plotKop.Printen;
  SpeedButton1 = plotKop.Vergroten;
  SpeedButton2 = plotKop.Verkleinen;
  hoofd->addLayout(kop);

  const TPlotScroll plotScroll = MakenPlotScroll(this, "ScrollBox1", "sp_XYPlot1", Tekst(1526));
  ScrollBox1 = plotScroll.Scroll;
  sp_XYPlot1 = plotScroll.Plot;
  sp_XYPlot1->Links.Ticks = 11;
  // A crosshair to read pressures off the plot.
  sp_XYPlot1->setCursor(Qt::CrossCursor);
  sp_XYPlot1->Onder.Ticks = 6;
  sp_XYPlot1->Veldkleur = QColor(0xF5, 0xF6, 0xE4);
  // The plot area is the only item in this column with a stretch factor, so extra window height
  // goes to the plot, while the memo keeps its fixed 150 pixels.
  hoofd->addWidget(ScrollBox1, 1);
  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619));
  hoofd->addWidget(TabSet1);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setAccessibleName(Tekst(1530));
  QFont mono(QStringLiteral("Courier New"));
  mono.setStyleHint(QFont::Monospace);
  Memo1->setFont(mono);
  Memo1->setFixedHeight(150);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  hoofd->addWidget(Memo1);

  auto* strip = new QHBoxLayout;
  hoofd->addLayout(strip);
  const auto meldingen = MakenMeldingen(this, strip, {"Label2", "Label6", "Label3"});
  Label2 = meldingen[0];
  Label6 = meldingen[1];
  Label3 = meldingen[2];

  // The shared choice block works on this window's own length fields through their addresses.
  // TekenenDrukkenPlot reads the same fields, so a redraw through the callback shows whatever
  // length they hold at that moment.
  MakenKeuzeStrook(this, {FormNaam, &PlotLengteDrukken, &PlotLengteNummerDrukken, &AndereLengte, [this] { TabSet1Click(); }});
  for (QWidget* w : {Panel4, Panel5, static_cast<QWidget*>(RadioGroup1)}) strip->addWidget(w);

  auto* vakjes = new QVBoxLayout;
  CheckBox1 = new QCheckBox(Tekst(2559), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setToolTip(Tekst(2560));
  CheckBox2 = new QCheckBox(Tekst(2561), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setToolTip(Tekst(2562));
  // Matches the starting value of TonenLegenda. It is set before the toggled signals are
  // connected, so it causes no redraw; the other two boxes start unchecked, like their fields.
  CheckBox2->setChecked(true);
  CheckBox3 = new QCheckBox(Tekst(2572), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setToolTip(Tekst(2573));
  CheckBox3->setStyleSheet(QStringLiteral("color: blue"));
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) vakjes->addWidget(c);
  strip->addLayout(vakjes);
  strip->addStretch();

  const THulpSluiten hulpSluiten = MakenHulpSluiten(this, strip, 4);
  BitBtn2 = hulpSluiten.Hulp;
  BitBtn1 = hulpSluiten.Sluiten;
  setToolTip(Tekst(2302));

  // The caption box top left and the legend top right of the data field.
  sp_XYPlot1->NaTekenen = [this](QPainter& p, const QRect& veld) {
    const QFontMetrics fm(p.font());
    const int h = fm.height() + 2;
    QStringList regels{Tekst(641) + QString::number(BouwfaseNrPlot)};
    // Tab indexes count from 0, so the last of four tabs has index 3 and passes this test. Only
    // there, and only with an earthquake load, does the caption get a second line.
    if (AardbevingsBelasting.Aanwezig && TabSet1->TabIndex() + 1 == TabSet1->Aantal()) regels << Tekst(2480);
    int w = 0;
    for (const QString& r : regels) w = std::max(w, fm.horizontalAdvance(r));
    const QRect kader(QPoint(veld.left() + 2, veld.top() + 2),
                      QPoint(veld.left() + 2 + w + h / 2 + 8, veld.top() + 2 + h * int(regels.size()) + 2));
    // A field too low for the caption box gets none. The legend has its own test further on and is
    // still tried.
    if (kader.bottom() <= veld.bottom() - 2) {
      p.setBrush(Qt::white);
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(kader);
      p.setPen(QColor(0xFF, 0, 0));
      for (int i = 0; i < regels.size(); ++i)
        p.drawText(QRect(kader.left() + 3, kader.top() + 1 + i * h, w + 4, h), Qt::AlignLeft | Qt::AlignVCenter,
                   regels[i]);
    }
    if (!TonenLegenda) return;
    std::vector<const TPlotReeks*> met;
    // Legend texts stand only at series 0, 2 and 6, so the first three series are enough while the
    // differential is off. The minimum in the loop covers a paint before the first drawing, when
    // there may be no series yet.
    const std::size_t aantal = TotaleDrukken ? 7 : 3;
    for (std::size_t i = 0; i < std::min(aantal, sp_XYPlot1->Reeksen.size()); ++i)
      if (!sp_XYPlot1->Reeksen[i].Legenda.isEmpty()) met.push_back(&sp_XYPlot1->Reeksen[i]);
    if (met.empty()) return;
    int lw = 0;
    for (const TPlotReeks* r : met) lw = std::max(lw, fm.horizontalAdvance(r->Legenda));
    const QRect legenda(QPoint(veld.right() - 2 - (lw + h + h / 2 + 8), veld.top() + 2),
                        QPoint(veld.right() - 2, veld.top() + 2 + int(met.size()) * h + 2));
    // A legend that would stick out of the data field on the left or at the bottom is left out as
    // a whole.
    if (legenda.left() < veld.left() - 2 || legenda.bottom() > veld.bottom() - 2) return;
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(legenda);
    for (std::size_t i = 0; i < met.size(); ++i) {
      const QRect merk(legenda.left() + 1, legenda.top() + 1 + int(i) * h, h + h / 2 + 1, h - 2);
      p.setPen(QPen(met[i]->Kleur, 1));
      p.drawLine(merk.left() + 1, merk.center().y(), merk.right() - 1, merk.center().y());
      p.setPen(Qt::black);
      p.drawText(QRect(merk.right() + 2, merk.top(), lw + 4, h), Qt::AlignLeft | Qt::AlignVCenter, met[i]->Legenda);
    }
  };
  sp_XYPlot1->RechtsKlik = [this] { BewaaktOverig([&] { SpeedButton2Click(); }); };
  TabSet1->OnClick = [this] { Bewaakt("72", "(50)", [&] { TabSet1Click(); }); };

  QObject::connect(SpeedButton1, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { SpeedButton1Click(); }); });
  QObject::connect(SpeedButton2, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { SpeedButton2Click(); }); });
  QObject::connect(SpeedButton3, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { SpeedButton3Click(); }); });
  QObject::connect(SpeedButton5, &QToolButton::clicked, this, [this] { BewaaktOverig([&] { SpeedButton5Click(); }); });
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
    QObject::connect(c, &QCheckBox::toggled, this, [this] { BewaaktOverig([&] { CheckBoxClick(); }); });
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { Sluiten(); }); });
  QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { TonenHelp(8000); }); });

  // Creation: the texts, the tabs and the first drawing of phase 1 without
  // factors.
  Label2->setText(Rekenopties.KlassiekeCoefficienten ? Tekst(1243) : QString());
  Label2->setVisible(Rekenopties.ProbabilistischeBerekening);
  Label6->setText(Tekst(1245) + QString::number(Runresultaat().AantalBouwfasen()));
  sp_XYPlot1->Onder.Titel = Tekst(1525) + Eenheid();
  sp_XYPlot1->Links.Titel = Runresultaat().NiveausTovNAP() ? Tekst(1255) : Tekst(1237);
  VullenFaseTabs(TabSet1);
  // Must come before OpenenKeuzeStrook: TabSet1Click returns at once while this is false, so the
  // first drawing would be lost. Until here, a click set off by filling the tabs is ignored.
  klaar_ = true;
  TonenWaarschuwingGrondwig();
  OpenenKeuzeStrook();

  RegistrerenDiensten(this, FormNaam,
                      {nullptr,
                       [this](int i) { TabSet1->TabIndex(i); },
                       [this] { TabSet1Click(); },
                       {{TVerdelingOpdracht::Factoren, [this](int w) { FactorOpdracht(w); }}}});
}

// With this flag set, a tab click that still arrives during teardown returns before it reaches the
// plot or the memo.
TVelstoPlotDrukken1::~TVelstoPlotDrukken1() { Afsluiten = true; }

QStringList TVelstoPlotDrukken1::MemoRegels() const { return Memo1->toPlainText().split(QLatin1Char('\n')); }

// The common redraw path. A negative index from the tab set becomes 0, so phase 1 is drawn when no
// tab is chosen. Without tabs the plot is still drawn, but the other windows are not told of a
// phase.
void TVelstoPlotDrukken1::TabSet1Click() {
  if (Afsluiten || !klaar_) return;
  const int index = std::max(GekozenFaseTab(TabSet1), 0);
  TekenenDrukkenPlot(index + 1);
  if (TabSet1->Aantal() == 0) return;
  // The other result windows follow this window's phase.
  VolgenFaseKeuze(FormNaam, index);
}

void TVelstoPlotDrukken1::TekenenDrukkenPlot(int Fase) {
  // Set first because the caption box and the print source read the phase number from this field
  // and not from the tab.
  BouwfaseNrPlot = Fase;
  QStringList m{Tekst(1530)};
  m << FaseKopRegel(Fase);
  m << KeuzeRegels();
  const TDrukkenFiguur f =
      BerekenenDrukken(Fase, PlotLengteNummerDrukken, PlotLengteDrukken, ZonderFactoren(), SchalenOverAlleFasen);
  m << f.Memo;
  TXYPlot& plot = *sp_XYPlot1;
  plot.Reeksen.clear();
  // A zero means no legend text. The right curves have none because they share the colour of the
  // left ones, so one entry stands for each pair.
  const int legenda[7] = {1528, 0, 1529, 0, 0, 0, 2558};
  const TMerk merken[7] = {TMerk::Kruis, TMerk::Kruis, TMerk::Driehoek, TMerk::Driehoek,
                           TMerk::Vierkant, TMerk::Geen, TMerk::Kruis};
  for (int i = 0; i < 7; ++i) {
    TPlotReeks r;
    r.Kleur = Kleuren[i];
    r.Dikte = i == 4 ? 3 : 1;
    r.Merk = merken[i];
    if (legenda[i]) r.Legenda = Tekst(legenda[i]);
    // With the differential switched off, series 6 is still added but without points, so the
    // series numbers stay the same for the legend.
    if (i != 6 || TotaleDrukken) r.Punten.assign(f.Reeksen[i].begin(), f.Reeksen[i].end());
    plot.Reeksen.push_back(std::move(r));
  }
  // Without results the plot keeps the ranges and axis direction it had before.
  if (f.Resultaten) {
    plot.ZettenBereik(f.XMin, f.XMax, f.YMin, f.YMax);
    plot.Links.Omgekeerd = !Runresultaat().NiveausTovNAP();
  }
  Memo1->setPlainText(m.join(QLatin1Char('\n')));
  Memo1->verticalScrollBar()->setValue(0);
  plot.update();
}

// Whichever box was clicked, the three settings are read again together, so the fields cannot
// drift from what the boxes show.
void TVelstoPlotDrukken1::CheckBoxClick() {
  TotaleDrukken = CheckBox1->isChecked();
  TonenLegenda = CheckBox2->isChecked();
  SchalenOverAlleFasen = CheckBox3->isChecked();
  TabSet1Click();
}

// The last step of each zoom change; Zoomfactor must already have its new value. The redraw goes
// through TabSet1Click, so it also passes the phase on to the other result windows.
void TVelstoPlotDrukken1::ZoomToepassen() {
  ToepassenResultaatZoom(Zoomfactor, ScrollBox1, *sp_XYPlot1, *Label1, *SpeedButton2,
                         Tekst(1109) + G(Zoomfactor, 9, 9, 3).trimmed());
  TabSet1Click();
}

void TVelstoPlotDrukken1::SpeedButton1Click() {
  Zoomfactor *= 1.15;
  ZoomToepassen();
}

// Divides by the factor with which SpeedButton1Click multiplies, so the steps cancel: 1.3225 goes
// to 1.15 and then to 1. The lower limit of 1 keeps the plot from shrinking below its normal size.
void TVelstoPlotDrukken1::SpeedButton2Click() {
  Zoomfactor = std::max(1.0, Zoomfactor / 1.15);
  ZoomToepassen();
}

void TVelstoPlotDrukken1::SpeedButton5Click() {
  sp_XYPlot1->KopierenNaarKlembord();
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

void TVelstoPlotDrukken1::SpeedButton3Click() {
  // This is a QPointer, so it is null again once the print window has been deleted, and the test
  // also holds after the user closed it. At most one print window is left working for this plot.
  if (VelstoSturingPrintPlotDrukken1) VelstoSturingPrintPlotDrukken1->close();
  TPrintBron bron;
  bron.Titel = Tekst(1530);
  bron.AantalFasen = Runresultaat().AantalFasen();
  bron.HuidigeFase = BouwfaseNrPlot;
  // Phases count from 1 and tabs from 0. The plot and memo callbacks read the window when they are
  // called, so they deliver the phase selected at that moment.
  bron.ToonFase = [this](int Fase) { TabSet1->TabIndex(Fase - 1); };
  bron.Plot = [this]() -> const TXYPlot* { return sp_XYPlot1; };
  bron.Memo = [this] { return MemoRegels(); };
  bron.MemoRegels = 10;
  VelstoSturingPrintPlotDrukken1 = new TVelstoSturingPrintPlot1(this, std::move(bron));
  VelstoSturingPrintPlotDrukken1->show();
}

// Starts by hiding the notice, so a call after a new run can also clear it. One phase with the
// flag set is enough to show it; later phases only set the same text again.
void TVelstoPlotDrukken1::TonenWaarschuwingGrondwig() {
  Label3->hide();
  for (int i = 1; i <= Runresultaat().AantalFasen(); ++i)
    if (Runresultaat().NietVoldoendeGrond[i]) {
      Label3->setText(Rekenopties.KlassiekeCoefficienten ? Tekst(2519) : Tekst(2523));
      Label3->show();
    }
}

// A new window size drops the zoom back to 1 and fits the plot again. Events that arrive before
// the constructor is done are passed to the base class only.
void TVelstoPlotDrukken1::resizeEvent(QResizeEvent* e) {
  TInvoerVenster::resizeEvent(e);
  if (!klaar_) return;
  BewaaktOverig([&] {
    Zoomfactor = 1;
    sp_XYPlot1->Herstellen();
    ZoomToepassen();
  });
}

void TVelstoPlotDrukken1::closeEvent(QCloseEvent* e) {
  // Set before the other windows are closed, so that a tab change they may cause no longer redraws
  // this one. The print window's callbacks point into this window, so it is closed along with it.
  Afsluiten = true;
  if (VelstoSturingPrintPlotDrukken1) VelstoSturingPrintPlotDrukken1->close();
  if (TGeometriePlot* g = GeometriePlot()) g->Sluiten();
  TInvoerVenster::closeEvent(e);
}

// Closes a window that is already open and builds a new one, so the constructor reads the present
// results and options again and nothing of the old window's state is carried over.
TVelstoPlotDrukken1* OpenenDrukVerdeling() {
  if (auto* oud = Venster<TVelstoPlotDrukken1>(TVelstoPlotDrukken1::FormNaam)) oud->Sluiten();
  auto* v = new TVelstoPlotDrukken1;
  BewarenVensterStand(PlaatsenInFrame(v, QSize(900, 760)), "AfmetingenPlotDrukken", true);
  return v;
}

void RegistrerenDrukVerdeling() {
  RegistrerenOpener(TVelstoPlotDrukken1::FormNaam, [](int) -> QWidget* { return OpenenDrukVerdeling(); });
}

}  // namespace ormitra::plots
