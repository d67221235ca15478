/*
 * Builds the result window with moment, shear force and displacement side by side, and holds
 * helpers that other result plots reuse. The table Soorten drives it: an index k from 0 to 2 picks
 * a curve's fetch function, colour, texts and widget names, and the same k picks its column, phase
 * number and zoom factor. A chosen tab runs TabClick, which has TekenenPlot fetch, scale and draw
 * the curve and write the memo, and then moves the other columns and windows to that phase.
 * Redraws after a change of scale or zoom take the same path. Tabs count from 0, phases from 1.
 */
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/plots/Gereedschap.h"
#include "ormitra/plots/KrachtVerdeling.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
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
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Lengtereeks.h"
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

// Rounds away from zero, so 3.2 becomes 4, -3.2 becomes -4 and 0 stays 0. TekenenPlot uses it to
// give the axes whole numbers as ends.
double AfrondenNaarBuiten(double Waarde) { return Waarde > 0 ? std::ceil(Waarde) : std::floor(Waarde); }

// The stored X has the opposite sign of what is plotted, so it is negated here just as TekenenPlot
// does when it fills the curve. Stored values 0, -4 and -7 give 0, 4 and 7: Kleinste is then 0,
// but KleinsteKnoop is 4, because point 0 does not count for the node extremes. With n = 0 the
// start values of TExtremen come back unchanged.
TExtremen BepalenExtremen(const TResultaatKrommen& Krommen, int Fase, int n) {
  TExtremen e;
  for (int j = 0; j < n; ++j) {
    const double v = -Krommen[Fase][j].X, y = Krommen[Fase][j].Y;
    e.Grootste = std::max(e.Grootste, v);
    e.Kleinste = std::min(e.Kleinste, v);
    if (j >= 1) {
      e.GrootsteKnoop = std::max(e.GrootsteKnoop, v);
      e.KleinsteKnoop = std::min(e.KleinsteKnoop, v);
    }
    e.GrootsteY = std::max(e.GrootsteY, y);
    e.KleinsteY = std::min(e.KleinsteY, y);
  }
  return e;
}

bool BreedteNietEen() {
  // Sections count from 1. The clamp keeps the index within 1 to MaxSecties whatever count the run
  // holds, and a count of 0 or less gives false.
  for (int s = 1; s <= std::clamp(Runresultaat().Wand().AantalSecties, 0, MaxSecties); ++s)
    if (Runresultaat().Wand().DamwandEig.BreedteSectie[s] != 1.0) return true;
  return false;
}

namespace {

// One row per column of the window. The constructor, Eenheid and TekenenPlot find what differs
// between the three curves through this row or its index, so a new property of a curve belongs
// here rather than in the drawing code.
struct TSoort {
  void (*Ophalen)(int, TResultaatKrommen&, bool&, int, bool);
  QColor Kleur;
  // Numbers of texts that are looked up with Tekst: the heading, the name on the horizontal axis,
  // and the memo lines for the largest and smallest value.
  int Titel, AsNaam, MaxTekst, MinTekst;
  // Sluitpunt ends the curve with an extra point, number n, drawn at value 0. Breedte marks the
  // curves whose memo gets a note when a section is not 1 m wide.
  bool Sluitpunt, Breedte;
  // Whether the curve starts at the wall top's point 0, which carries no
  // computed value: a moment and a shear force of nought at a free top, but
  // a displacement there is the top node's, so that curve runs from the
  // first wall node to the toe.
  bool Toppunt;
  const char* Namen[12];  // title, zoom label, copy, print, enlarge, reduce, scroll, plot, tabs, memo, bar, panel
};

// The order is fixed: other code tests k == 0 for the moment and k == 2 for the displacement, and
// Kolom, BouwfaseNrPlot and ZoomFactor use the same index.
const TSoort Soorten[3] = {
    {OphalenMomentKromme, QColor(0xFF, 0, 0), 1232, 1236, 1247, 1248, false, true, true, {"LabelEffect3", "Label1", "SpeedButton5", "SpeedButton3", "SpeedButton1", "SpeedButton2", "ScrollBox1", "sp_XYPlot1", "TabSet1", "Memo1", "DocPanel1", "Panel1"}},
    {OphalenDwarskrachtKromme, QColor(0, 0, 0x80), 1233, 1238, 1251, 1252, true, true, true, {"LabelEffect4", "Label2", "SpeedButton4", "SpeedButton6", "SpeedButton7", "SpeedButton8", "ScrollBox2", "sp_XYPlot2", "TabSet2", "Memo2", "ToolBar1", "Panel2"}},
    {OphalenVerplaatsingKromme, QColor(0x80, 0, 0), 1234, 1234, 1253, 1254, false, false, false, {"LabelEffect6", "Label3", "SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12", "ScrollBox3", "sp_XYPlot3", "TabSet3", "Memo3", "ToolBar2", "Panel3"}},
};

// The displacement has one unit whatever the section width. For moment and shear force the unit
// text depends on BreedteNietEen, so the axis title and the memo switch together.
QString Eenheid(int k) {
  if (k == 2) return Tekst(2317);
  if (BreedteNietEen()) return Tekst(k == 0 ? 2310 : 2309);
  return Tekst(k == 0 ? 2318 : 2313);
}

// A number in the user's number format (kind and width as the memo and
// labels use them).
QString G(double v, int Soort, int Breedte, int Decimalen) {
  return QString::fromStdString(FormaterenGetal(v, Soort, Breedte, Decimalen));
}

}  // namespace

QToolButton* PlotKnop(QWidget* ouder, const char* naam, const char* icoon, int hint) {
  auto* b = new QToolButton(ouder);
  b->setObjectName(QString::fromLatin1(naam));
  b->setIcon(QIcon::fromTheme(QString::fromLatin1(icoon)));
  b->setToolTip(Tekst(hint));
  // The button carries an icon and no text, so the hint doubles as its name for assistive
  // technology.
  b->setAccessibleName(Tekst(hint));
  b->setAutoRaise(true);
  return b;
}

void VolgenFactorKeuze(std::string_view Zelf, bool MetFactoren) {
  if (!EurocodeInstellingen.AlleFasenMetFactoren) return;
  for (TVensterNaam naam : {Vensternaam::VelstoPlotKrachtsVerdeling1, Vensternaam::VelstoPlotDrukken1, Vensternaam::EIEffDiepwand})
    if (Zelf != naam) UitvoerenOpdracht(naam, TVerdelingOpdracht::Factoren, MetFactoren ? 1 : 0);
}

void VolgenFaseKeuze(std::string_view Zelf, int Index, bool AndereResultaten) {
  // The geometry plot may be closed, and Index can be -1 when no tab is chosen or lie past its
  // last tab. In those cases it keeps the phase it shows.
  if (TGeometriePlot* g = GeometriePlot(); g && Index >= 0 && Index < g->AantalTabs()) g->KiezenTab(Index);
  if (!AndereResultaten) return;
  for (TVensterNaam naam : {Vensternaam::VelstoPlotKrachtsVerdeling1, Vensternaam::VelstoPlotDrukken1, Vensternaam::EIEffDiepwand})
    if (Zelf != naam) KiezenFaseVenster(naam, Index);
}

void BeginnenLengte(double& Lengte, int& Nummer, QWidget* Paneel, QLineEdit* Veld) {
  // The number starts at 1 in both cases, since TekenenPlot looks results up by this number and
  // not by the length itself.
  Nummer = 1;
  if (Runresultaat().Wand().LengteKeuze == 2) {
    Lengte = Runresultaat().Wand().StartLengteWand;
    Paneel->show();
    Veld->setText(G(Lengte, 9, 9, 3).trimmed());
  } else {
    Lengte = Runresultaat().Wand().LengteWand;
    Paneel->hide();
  }
}

void StappenLengte(bool Omhoog, double& Lengte, int& Nummer, bool& Ander, QLineEdit* Veld) {
  // Length and number come from the same step and are stored together. If they drifted apart, the
  // field would show one length and the plots the results of another.
  const TReeksStap l = StapInReeks(Runresultaat().Wand(), Lengte, Omhoog);
  Lengte = l.Lengte;
  Nummer = l.Nummer;
  Veld->setText(G(Lengte, 9, 9, 3).trimmed());
  Ander = true;
}

bool ZettenFactorKeuze(QRadioButton* Met, QRadioButton* Zonder, bool MetFactoren) {
  // Met alone stands for the pair, so this relies on one of the two buttons being checked already.
  if (Met->isChecked() == MetFactoren) return false;
  // The caller runs its own handler once; the buttons' signals would run it a
  // second time and send the choice back to the window it came from.
  const QSignalBlocker stilMet(Met), stilZonder(Zonder);
  (MetFactoren ? Met : Zonder)->setChecked(true);
  return true;
}

// Order matters here. The columns and the bottom strip must exist before the texts, tabs and first
// drawings are made, because those write to the labels, plots and memos. Only after that is klaar_
// set and does the window offer its services to others.
TVelstoPlotKrachtsVerdeling1::TVelstoPlotKrachtsVerdeling1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 8000;
  setWindowTitle(Tekst(1235));
  setAccessibleName(windowTitle());
  auto* hoofd = new QVBoxLayout(this);
  auto* kolommen = new QHBoxLayout;
  hoofd->addLayout(kolommen, 1);
  for (int k = 0; k < 3; ++k) {
    const TSoort& s = Soorten[k];
    TKolom& c = Kolom[k];
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QString::fromLatin1(s.Namen[11]));
    auto* l = new QVBoxLayout(paneel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* kop = new QHBoxLayout;
    c.Titel = new QLabel(Tekst(s.Titel), paneel);
    c.Titel->setObjectName(QString::fromLatin1(s.Namen[0]));
    QFont vet = c.Titel->font();
    vet.setBold(true);
    c.Titel->setFont(vet);
    c.ZoomLabel = new QLabel(paneel);
    c.ZoomLabel->setObjectName(QString::fromLatin1(s.Namen[1]));
    auto* balk = new QWidget(paneel);
    balk->setObjectName(QString::fromLatin1(s.Namen[10]));
    auto* bl = new QHBoxLayout(balk);
    bl->setContentsMargins(0, 0, 0, 0);
    c.Kopieren = PlotKnop(balk, s.Namen[2], "edit-copy", 1239);
    c.Printen = PlotKnop(balk, s.Namen[3], "document-print", 1240);
    c.Vergroten = PlotKnop(balk, s.Namen[4], "zoom-in", 1241);
    c.Verkleinen = PlotKnop(balk, s.Namen[5], "zoom-out", 1242);
    // The zoom factor starts at 1, its lowest value, so there is nothing to reduce yet.
    c.Verkleinen->setEnabled(false);
    for (QToolButton* b : {c.Kopieren, c.Printen, c.Vergroten, c.Verkleinen}) bl->addWidget(b);
    kop->addWidget(c.Titel);
    kop->addStretch();
    kop->addWidget(c.ZoomLabel);
    kop->addWidget(balk);
    l->addLayout(kop);
    const TPlotScroll plotScroll = MakenPlotScroll(paneel, s.Namen[6], s.Namen[7], Tekst(s.Titel), QSize(150, 200));
    c.Scroll = plotScroll.Scroll;
    c.Plot = plotScroll.Plot;
    c.Plot->Links.Ticks = 11;
    c.Plot->Onder.Ticks = 6;
    // A crosshair to read positions along the wall off the plot.
    c.Plot->setCursor(Qt::CrossCursor);
    l->addWidget(c.Scroll, 1);
    c.Tabs = new TTabSet(paneel, s.Namen[8]);
    c.Tabs->setAccessibleName(Tekst(619));
    l->addWidget(c.Tabs);
    c.Memo = new QPlainTextEdit(paneel);
    c.Memo->setObjectName(QString::fromLatin1(s.Namen[9]));
    c.Memo->setReadOnly(true);
    c.Memo->setAccessibleName(Tekst(s.Titel));
    c.Memo->setStyleSheet(QStringLiteral("background: #FFFBF0"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    c.Memo->setFont(mono);
    c.Memo->setFixedHeight(110);
    c.Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(c.Memo);
    kolommen->addWidget(paneel, 1);

    // The caption box in the corner of the data field.
    c.Plot->NaTekenen = [this, k](QPainter& p, const QRect& veld) {
      QStringList regels{Tekst(641) + QString::number(BouwfaseNrPlot[k])};
      // With an earthquake load the last tab gets a second caption line. TabIndex counts from 0,
      // so with 5 tabs this holds at index 4.
      if (AardbevingsBelasting.Aanwezig && Kolom[k].Tabs->TabIndex() + 1 == Kolom[k].Tabs->Aantal())
        regels << Tekst(2480);
      const QFontMetrics fm(p.font());
      int w = 0;
      for (const QString& r : regels) w = std::max(w, fm.horizontalAdvance(r));
      if (w <= 0) return;
      const int h = fm.height() + 2;
      // The box is as wide as its longest line plus a margin that grows with the font, and as high
      // as its number of lines. With h = 16 and two lines the bottom edge lies 2 + 32 + 2 = 36
      // pixels below the top of the field.
      const QRect kader(QPoint(veld.left() + 2, veld.top() + 2),
                        QPoint(veld.left() + 2 + w + h / 2 + 8, veld.top() + 2 + h * int(regels.size()) + 2));
      // In a field too low for the box it is left out rather than drawn across the axis.
      if (kader.bottom() > veld.bottom() - 2) return;
      p.setBrush(Qt::white);
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(kader);
      p.setPen(Soorten[k].Kleur);
      for (int i = 0; i < regels.size(); ++i)
        p.drawText(QRect(kader.left() + 3, kader.top() + 1 + i * h, w + 4, h), Qt::AlignLeft | Qt::AlignVCenter,
                   regels[i]);
    };
    c.Plot->RechtsKlik = [this, k] {
      BewaaktOverig([&] {
        // Verkleinen divides by 1.15 and then lifts anything below 1 back to 1, so starting from 1
        // a right click ends at exactly 1, whatever the zoom was.
        ZoomFactor[k] = 1;
        Verkleinen(k);
      });
    };
    c.Tabs->OnClick = [this, k] {
      Bewaakt(k == 0 ? "69" : k == 1 ? "70"
                                     : "71",
              k == 0 ? "(47)" : k == 1 ? "(48)"
                                       : "(49)",
              [&] { TabClick(k); });
    };
    QObject::connect(c.Kopieren, &QToolButton::clicked, this, [this, k] { BewaaktOverig([&] { Kopieren(k); }); });
    QObject::connect(c.Printen, &QToolButton::clicked, this, [this, k] { BewaaktOverig([&] { Printen(k); }); });
    QObject::connect(c.Vergroten, &QToolButton::clicked, this, [this, k] { BewaaktOverig([&] { Vergroten(k); }); });
    QObject::connect(c.Verkleinen, &QToolButton::clicked, this,
                     [this, k] { BewaaktOverig([&] { Verkleinen(k); }); });
  }
  // The memos scroll together.
  for (int k = 0; k < 3; ++k)
    QObject::connect(Kolom[k].Memo->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, k](int w) {
      // The comparison ends the chain of signals: a memo that already stands at w is not set
      // again, so the three bars do not keep calling each other.
      for (int j = 0; j < 3; ++j)
        if (j != k && Kolom[j].Memo->verticalScrollBar()->value() != w) Kolom[j].Memo->verticalScrollBar()->setValue(w);
    });

  // The strip at the bottom.
  auto* strip = new QHBoxLayout;
  hoofd->addLayout(strip);
  const auto meldingen = MakenMeldingen(this, strip, {"Label4", "Label6", "Label8"});
  Label4 = meldingen[0];
  Label6 = meldingen[1];
  Label8 = meldingen[2];

  // The strip gets the addresses of this window's own length, number and flag. A step through the
  // series therefore changes what TekenenPlot looks up, and the callback then redraws the three
  // columns.
  MakenKeuzeStrook(this, {FormNaam, &PlotLengte, &PlotLengteNummer, &AndereLengte, [this] { RedrawAll(); }});
  for (QWidget* w : {Panel4, Panel5, static_cast<QWidget*>(RadioGroup1)}) strip->addWidget(w);
  Panel5->setToolTip(Tekst(2479));

  CheckBox3 = new QCheckBox(Tekst(2572), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setToolTip(Tekst(2573));
  CheckBox3->setStyleSheet(QStringLiteral("color: blue"));
  strip->addWidget(CheckBox3);
  strip->addStretch();

  const THulpSluiten hulpSluiten = MakenHulpSluiten(this, strip, 4);
  BitBtn2 = hulpSluiten.Hulp;
  BitBtn1 = hulpSluiten.Sluiten;
  setToolTip(Tekst(2302));

  QObject::connect(CheckBox3, &QCheckBox::toggled, this, [this] { BewaaktOverig([&] { CheckBox3Click(); }); });
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { Sluiten(); }); });
  QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { TonenHelp(8000); }); });

  // Creation: the texts, tabs and first drawings.
  InitialiserenPlots();
  OpenenKeuzeStrook();
  TonenWaarschuwingBouwfase(1);
  // From here on resizeEvent may touch the columns. Resize events that arrive earlier get the base
  // class handling only.
  klaar_ = true;

  // Other windows reach this one through these services. The phase service sets the tab of column
  // 0, which also carries the other columns along.
  RegistrerenDiensten(this, FormNaam,
                      {nullptr,
                       [this](int i) { Kolom[0].Tabs->TabIndex(i); },
                       [this] { RedrawAll(); },
                       {{TVerdelingOpdracht::Factoren, [this](int w) { FactorOpdracht(w); }}}});
}

// Keeps TabClick from drawing if a tab still reports a change while the widgets are being taken
// down.
TVelstoPlotKrachtsVerdeling1::~TVelstoPlotKrachtsVerdeling1() { Afsluiten = true; }

// The first choice of a tab must be made for each row here, because TabClick passes a phase on
// only to rows that already have a chosen tab. A row without tabs stays empty.
void TVelstoPlotKrachtsVerdeling1::InitialiserenPlots() {
  Label4->setText(Rekenopties.KlassiekeCoefficienten ? Tekst(1243) : QString());
  Label4->setVisible(Rekenopties.ProbabilistischeBerekening);
  Label6->setText(Tekst(1245) + QString::number(Runresultaat().AantalBouwfasen()));
  for (int k = 0; k < 3; ++k) {
    TKolom& c = Kolom[k];
    c.Plot->Onder.Titel = Tekst(Soorten[k].AsNaam) + QStringLiteral(" ") + Eenheid(k);
    c.Plot->Onder.Omgekeerd = true;
    c.Plot->Links.Titel = Runresultaat().NiveausTovNAP() ? Tekst(1255) : Tekst(1237);
    VullenFaseTabs(c.Tabs);
  }
  // Selecting the first tab of each row draws it; the rows follow each other.
  for (int k = 0; k < 3; ++k)
    if (Kolom[k].Tabs->Aantal() > 0 && Kolom[k].Tabs->TabIndex() < 0) Kolom[k].Tabs->TabIndex(0);
}

// Draws column k for the chosen tab and then sets the other rows to the same index, so index 2
// shows phase 3 in all three. Those rows draw themselves through their own OnClick.
void TVelstoPlotKrachtsVerdeling1::TabClick(int k) {
  if (Afsluiten) return;
  TTabSet* t = Kolom[k].Tabs;
  const int index = GekozenFaseTab(t);
  TekenenPlot(k, index + 1);
  for (int j = 0; j < 3; ++j)
    if (j != k && Kolom[j].Tabs->TabIndex() != -1) Kolom[j].Tabs->TabIndex(index);
  // The first column leads the other result windows.
  if (t->Aantal() > 0) VolgenFaseKeuze(FormNaam, index, k == 0);
  // The warning label is shared by the whole window and follows the first column, so the other two
  // leave it alone.
  if (k != 0) return;
  TonenWaarschuwingBouwfase(index + 1);
}

void TVelstoPlotKrachtsVerdeling1::RedrawAll() {
  for (int k = 0; k < 3; ++k) TabClick(k);
}

// Fetches the curve of one phase, sets the axes, fills the series and writes the memo. Without
// results the memo gives a reason and the plot has no curve, since the old series is cleared
// first.
void TVelstoPlotKrachtsVerdeling1::TekenenPlot(int k, int Fase) {
  const TSoort& s = Soorten[k];
  TKolom& c = Kolom[k];
  TXYPlot& plot = *c.Plot;
  plot.Reeksen.clear();
  const QString eenheid = Eenheid(k);
  QStringList m;
  // The caption box reads this number when the plot is painted, so it must be set even when the
  // phase has no results.
  BouwfaseNrPlot[k] = Fase;
  m << Tekst(s.Titel);
  m << FaseKopRegel(Fase);
  m << KeuzeRegels();
  const bool zonder = ZonderFactoren();
  // Every phase and pass with the node count of its own mesh.
  const int n = AantalKrommePunten(Fase, PlotLengteNummer, zonder);
  const auto tabel = std::make_unique<TResultaatKrommen>();
  TResultaatKrommen& krommen = *tabel;
  double alleMax = -1e28, alleMin = 1e28;
  // Finds one horizontal range for all phases, so that curves can be compared while stepping
  // through them. Phases of -20 to 35 and -50 to 10 both get -50 to 35. Phases without results are
  // skipped, and the vertical range remains that of the shown phase.
  if (SchalenOverAlleFasen) {
    for (int i = 1; i <= Runresultaat().AantalFasen(); ++i) {
      bool geen = true;
      s.Ophalen(i, krommen, geen, PlotLengteNummer, zonder);
      if (geen) continue;
      const TExtremen e = BepalenExtremen(krommen, i, AantalKrommePunten(i, PlotLengteNummer, zonder));
      alleMax = std::max(alleMax, e.Grootste);
      alleMin = std::min(alleMin, e.Kleinste);
    }
  }
  bool geen = true;
  // Fetched anew after the loop above, so the row holds depths as delivered when they are turned
  // into levels below.
  s.Ophalen(Fase, krommen, geen, PlotLengteNummer, zonder);
  if (geen) {
    // Why there are none: the phase that stopped, or one not computed.
    m << (Rekenopties.ProbabilistischeBerekening ? Tekst(1250) : Tekst(1249));
    if (!Rekenopties.ProbabilistischeBerekening) m << Tekst(TekstZonderResultaten(Fase, PlotLengteNummer, zonder));
  } else {
    if (Runresultaat().NiveausTovNAP())
      for (int j = 0; j < n; ++j) krommen[Fase][j].Y = Runresultaat().Wand().BovenkantWandNAP - krommen[Fase][j].Y;
    // Comes after the change to levels, because the vertical extremes must be in the same terms as
    // the points drawn.
    const TExtremen e = BepalenExtremen(krommen, Fase, n);
    const double lo = SchalenOverAlleFasen ? alleMin : e.Kleinste, hi = SchalenOverAlleFasen ? alleMax : e.Grootste;
    double ylo = e.KleinsteY, yhi = e.GrootsteY;
    // Point n lies past the n points that BepalenExtremen looks at, so its height is added to the
    // range separately; otherwise the end of the curve could fall outside the field.
    if (s.Sluitpunt) {
      ylo = std::min(ylo, krommen[Fase][n].Y);
      yhi = std::max(yhi, krommen[Fase][n].Y);
    }
    // Whole numbers as ends: a range of -12.3 to 48.1 becomes -13 to 49.
    plot.ZettenBereik(AfrondenNaarBuiten(lo), AfrondenNaarBuiten(hi), AfrondenNaarBuiten(ylo),
                      AfrondenNaarBuiten(yhi));
    // Depths grow downwards and need a reversed axis, while levels grow upwards and do not.
    plot.Links.Omgekeerd = !Runresultaat().NiveausTovNAP();
    plot.Onder.Omgekeerd = true;
    TPlotReeks r;
    r.Kleur = s.Kleur;
    r.Merk = TMerk::Kruis;
    r.Legenda = Tekst(549) + QString::number(Fase);
    for (int j = s.Toppunt ? 0 : 1; j < n; ++j) r.Punten.emplace_back(-krommen[Fase][j].X, krommen[Fase][j].Y);
    if (s.Sluitpunt) r.Punten.emplace_back(0.0, krommen[Fase][n].Y);
    plot.Reeksen.push_back(std::move(r));
    const QString na = k == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
    // The memo gives the extremes over the wall nodes of this phase, also when the axis spans all
    // phases.
    m << Tekst(s.MaxTekst) + na + eenheid + QStringLiteral(": ") + G(e.GrootsteKnoop, 10, 10, 3);
    m << Tekst(s.MinTekst) + QStringLiteral(" ") + eenheid + QStringLiteral(": ") + G(e.KleinsteKnoop, 10, 10, 3);
  }
  if (s.Breedte && BreedteNietEen())
    m << Tekst(2493) + (Rekenopties.EnkelePaal ? QStringLiteral(" ") + Tekst(2092) : QString());
  c.Memo->setPlainText(m.join(QLatin1Char('\n')));
  c.Memo->verticalScrollBar()->setValue(0);
  plot.update();
}

QStringList TVelstoPlotKrachtsVerdeling1::MemoRegels(int k) const {
  return Kolom[k].Memo->toPlainText().split(QLatin1Char('\n'));
}

void TVelstoPlotKrachtsVerdeling1::CheckBox3Click() {
  SchalenOverAlleFasen = CheckBox3->isChecked();
  RedrawAll();
}

// The zoom helper changes the scroll area, plot, label and reduce button; TabClick then draws the
// column again.
void TVelstoPlotKrachtsVerdeling1::ZoomToepassen(int k) {
  TKolom& c = Kolom[k];
  ToepassenResultaatZoom(ZoomFactor[k], c.Scroll, *c.Plot, *c.ZoomLabel, *c.Verkleinen,
                         Tekst(1109) + G(ZoomFactor[k], 9, 9, 3).trimmed());
  TabClick(k);
}

void TVelstoPlotKrachtsVerdeling1::Vergroten(int k) {
  ZoomFactor[k] *= 1.15;
  ZoomToepassen(k);
}

// Two enlargements give 1.15 and 1.3225, and two reductions bring that back to 1. The lower limit
// also catches a rounding remainder just below 1.
void TVelstoPlotKrachtsVerdeling1::Verkleinen(int k) {
  ZoomFactor[k] /= 1.15;
  if (ZoomFactor[k] < 1) ZoomFactor[k] = 1;
  ZoomToepassen(k);
}

void TVelstoPlotKrachtsVerdeling1::Kopieren(int k) {
  Kolom[k].Plot->KopierenNaarKlembord();
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

void TVelstoPlotKrachtsVerdeling1::Printen(int k) {
  PrintType = k + 1;
  PrintenVelstoPlotKrachtsVerdeling1 = true;
  if (VelstoSturingPrintPlot1) VelstoSturingPrintPlot1->close();
  TPrintBron bron;
  bron.Titel = Tekst(Soorten[k].Titel);
  bron.AantalFasen = Runresultaat().AantalFasen();
  bron.ToonFase = [this, k](int Fase) { Kolom[k].Tabs->TabIndex(Fase - 1); };
  bron.Plot = [this, k]() -> const TXYPlot* { return Kolom[k].Plot; };
  bron.Memo = [this, k] { return MemoRegels(k); };
  bron.MemoRegels = 4;
  QPointer<TVelstoPlotKrachtsVerdeling1> zelf(this);
  // The flag is cleared through a guarded pointer, so a call that comes after this window is gone
  // does nothing.
  bron.VlagWissen = [zelf] {
    if (zelf) zelf->PrintenVelstoPlotKrachtsVerdeling1 = false;
  };
  VelstoSturingPrintPlot1 = new TVelstoSturingPrintPlot1(this, std::move(bron));
  VelstoSturingPrintPlot1->show();
}

// Hides the old warning first, so a phase without a shortage shows none. The range test protects
// the arrays, which are read by phase number. When both shortages apply, the second test
// overwrites the first and its text is the one shown.
void TVelstoPlotKrachtsVerdeling1::TonenWaarschuwingBouwfase(int Fase) {
  Label8->hide();
  if (Fase < 1 || Fase > MaxBouwfasen) return;
  QString t;
  if (Rekenopties.KlassiekeCoefficienten) {
    if (Runresultaat().NietVoldoendeDamwand[Fase]) t = Tekst(2520);
    if (Runresultaat().NietVoldoendeDiepwand[Fase]) t = Tekst(2521);
  } else {
    if (Runresultaat().NietVoldoendeDamwand[Fase]) t = Tekst(2524);
    if (Runresultaat().NietVoldoendeDiepwand[Fase]) t = Tekst(2525);
  }
  if (t.isEmpty()) return;
  Label8->setText(Tekst(1324) + QString::number(Fase) + QStringLiteral(" ") + t);
  Label8->show();
}

// A new window size resets each column to zoom 1 and redraws it. Before klaar_ is set the column
// pointers may still be null.
void TVelstoPlotKrachtsVerdeling1::resizeEvent(QResizeEvent* e) {
  TInvoerVenster::resizeEvent(e);
  if (!klaar_) return;
  BewaaktOverig([&] {
    for (int k = 0; k < 3; ++k) {
      ZoomFactor[k] = 1;
      Kolom[k].Plot->Herstellen();
      ZoomToepassen(k);
    }
  });
}

void TVelstoPlotKrachtsVerdeling1::closeEvent(QCloseEvent* e) {
  // Set before the other windows are closed, so that a tab change this causes no longer draws.
  Afsluiten = true;
  if (VelstoSturingPrintPlot1) VelstoSturingPrintPlot1->close();
  if (TGeometriePlot* g = GeometriePlot()) g->Sluiten();
  TInvoerVenster::closeEvent(e);
}

// An open window is closed and a new one built, so the tabs and texts are made again from the
// present results.
TVelstoPlotKrachtsVerdeling1* OpenenKrachtVerdeling() {
  if (auto* oud = Venster<TVelstoPlotKrachtsVerdeling1>(TVelstoPlotKrachtsVerdeling1::FormNaam)) oud->Sluiten();
  auto* v = new TVelstoPlotKrachtsVerdeling1;
  // Place and size are kept between sessions.
  BewarenVensterStand(PlaatsenInFrame(v, QSize(1100, 720)), TVelstoPlotKrachtsVerdeling1::FormNaam, true);
  return v;
}

void RegistrerenKrachtVerdeling() {
  RegistrerenOpener(TVelstoPlotKrachtsVerdeling1::FormNaam, [](int) -> QWidget* { return OpenenKrachtVerdeling(); });
}

}  // namespace ormitra::plots
