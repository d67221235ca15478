/*
 * Computes the moment-curvature line of one wall section, draws it and reads curvature and
 * stiffness off it for a typed moment. Most handlers follow one route: they change an input such
 * as side, limit state, creep or normal force, call BerekenenMKappaLijn to renew the points, then
 * Edit1Change to read the moment off them, and where needed redraw the 3-D diagram. The points Mr
 * to Ku, kept in members, link these steps, so the line must be computed before it is read. Points
 * are in N.mm and 1/mm; the screen shows kN.m and 1E-6/mm.
 */
#include "ormitra/plots/MKappaDiagram.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/Gereedschap.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/MNKappa3D.h"
#include "ormitra/plots/PlotZoom.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::plots {

namespace {

// Three decimals, with the padding of the fixed width removed so that the text fits an edit field
// or a caption.
QString F(double x, int soort, int breedte) {
  return QString::fromStdString(FormaterenGetal(x, soort, breedte, 3)).trimmed();
}

// Round as the diagram's axes do: halves to the even neighbour.
double Afronden(double x) { return std::nearbyint(x); }

// The elastic-limit and plastic points in rising moment order.
std::pair<QPointF, QPointF> MiddenPunten(const TMKappaPunten& P) {
  // The plastic moment can be the lower of the two. With Me = 300 and Mpl = 280 the plastic point
  // comes first, so the branches follow each other in rising moment and a moment can be placed by
  // comparing it with their ends.
  const QPointF e(P.Ke, P.Me), pl(P.Kpl, P.Mpl);
  if (P.Mpl >= P.Me) return {e, pl};
  return {pl, e};
}

const QColor Rood(0xFF, 0, 0), Blauw(0, 0, 0xFF), Groen(0, 0x80, 0);


}  // namespace

TMKappaSectiePunten BerekenenMKappa(const TMKappaVraag& v) {
  // When this hook is set, its answer replaces the calculation for every caller of this function.
  // RekWapeningBijMu does not go through it.
  if (MKappaBerekeningHaak) return MKappaBerekeningHaak(v);
  // The diagram shows the section as typed, whatever the last run left.
  return MKappaSectie(v, Rekenopties, Wand);
}

double RekWapeningBijMu(const TMKappaVraag& v, double Ku) { return RekWapeningSectieBijMu(v, Rekenopties, Wand, Ku); }

// Joins the origin, the cracking point, the two middle points in order of moment and the ultimate
// point into the line that is drawn, and derives the axis ends from it.
TMKappaKromme MKappaKromme(const TMKappaPunten& P) {
  TMKappaKromme k;
  const auto [p2, p3] = MiddenPunten(P);
  const QPointF punten[5] = {{0, 0}, {P.Kr, P.Mr}, p2, p3, {P.Ku, P.Mu}};
  double xmax = -1e50, ymax = -1e50;
  for (int j = 0; j < 5; ++j) {
    // From 1/mm to units of 1E-6/mm and from N.mm to kN.m, so a point at 2.5e-6 and 300e6 is drawn
    // at 2.5 and 300.
    const QPointF q(punten[j].x() * 1e6, punten[j].y() / 1e6);
    k.Punten.push_back(q);
    if (j > 0) {
      xmax = std::max(xmax, q.x());
      ymax = std::max(ymax, q.y());
    }
  }
  // A little room beyond the whole part of the largest value; never short of
  // the value itself, which small curvatures would otherwise leave outside
  // the field (the whole part of 3.9 times 1.1 is 3).
  k.XMax = std::max(Afronden(std::trunc(xmax) * 1.1), std::ceil(xmax));
  // For a largest moment of 412.7 the whole part 412 times 1.025 is 422.3, rounded to 422, which
  // exceeds 413 and becomes the end of the axis.
  k.YMax = std::max(Afronden(std::trunc(ymax) * 1.025), std::ceil(ymax));
  return k;
}

// Finds the branch of the line on which the moment lies, interpolates the curvature there and
// takes the stiffness as moment over curvature. M is in kN.m while P is in N.mm. It sets no limit
// at Mu: a larger moment would be read off the last branch extended, so Edit1Change refuses it
// beforehand.
TKrommingBijMoment BepalenKrommingBijMoment(const TMKappaPunten& P, double M) {
  TKrommingBijMoment r;
  // Without four positive moments there is no usable line, and the result keeps its default
  // values.
  if (!(P.Mr > 0 && P.Me > 0 && P.Mpl > 0 && P.Mu > 0)) return r;
  const double m = std::fabs(M) * 1e6;
  // Up to cracking the stiffness is constant. The factor 1e-9 turns N.mm2 into kN.m2 and 0.001
  // turns 1/m into 1/mm. With Mr = 100e6 and Kr = 0.5e-6, EI is 200000; a moment of 50 then gives
  // 2.5e-7, half of Kr. The sign of M is kept on this branch.
  if (std::fabs(M) <= P.Mr * 1e-6) {
    r.EI = P.Mr / P.Kr * 1e-9;
    r.KappaBer = M / r.EI * 0.001;
    return r;
  }
  const auto [p2, p3] = MiddenPunten(P);
  const QPointF p1(P.Kr, P.Mr), p4(P.Ku, P.Mu);
  // The last branch is the starting choice and is replaced when the moment lies at or below the
  // second or third breakpoint.
  QPointF a = p3, b = p4;
  if (m <= p2.y()) {
    a = p1;
    b = p2;
  } else if (m <= p3.y()) {
    a = p2;
    b = p3;
  }
  const double s = (b.y() - a.y()) / (b.x() - a.x());
  // From (0.5e-6, 100e6) to (2.5e-6, 300e6) the slope is 1e14 and the line cuts the moment axis at
  // 50e6, so a moment of 200e6 gives (200e6 - 50e6) / 1e14 = 1.5e-6. On a flat or vertical branch
  // this division has no use, and the curvature at its start is taken.
  r.KappaBer = s != 0 && std::isfinite(s) ? (m - (a.y() - s * a.x())) / s : a.x();
  // The secant stiffness from the origin, not the slope of the branch: 200e6 / 1.5e-6 gives about
  // 133333 kN.m2.
  r.EI = m / r.KappaBer * 1e-9;
  // Unloading runs towards the mirrored cracking point (-Kr, -Mr): from the
  // point reached on the first cracked branch, from the upper breakpoint
  // beyond it.
  const double S = a == p1 ? (P.Mr + m) / (P.Kr + r.KappaBer) : (P.Mr + p2.y()) / (P.Kr + p2.x());
  // The curvature left when the moment has gone back to zero. In the same example S = (100e6 +
  // 200e6) / (0.5e-6 + 1.5e-6) = 1.5e14, so 1.33e-6 is recovered and about 0.17e-6 remains.
  r.AK = r.KappaBer - m / S;
  r.AM = 0;
  return r;
}

// An empty list means there is no status to show, which holds for 0 and for codes not named here.
// TekstBlokken uses that to choose between the status and the values.
QStringList MKappaStatusRegels(int Foutcode) {
  switch (Foutcode) {
    case 1:
    case 2: return {Tekst(1935), Tekst(1936)};
    case 4: return {Tekst(2223)};
    case 5: return {Tekst(2222)};
    case 6: return {Tekst(2263)};
    case 7: return {Tekst(1944)};
    case 8: return {Tekst(2260), Tekst(2261)};
    default: return {};
  }
}

// Builds the widgets, connects them, fills the fields from the project and then draws once. The
// handlers rely on the three series and the section tabs being there, so the first calculation
// comes after all of these.
TPlotten_M_Kappadiagram::TPlotten_M_Kappadiagram(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 3010;
  setWindowTitle(Tekst(1928));
  setAccessibleName(windowTitle());
  setToolTip(Tekst(2368));
  auto* hoofd = new QVBoxLayout(this);

  auto* kop = new QHBoxLayout;
  const TPlotKop plotKop = MakenPlotKop(
      this, kop, 1928, {"LabelEffect1", "Label1", "SpeedButton5", "SpeedButton3", "SpeedButton1", "SpeedButton2"});
  LabelEffect1 = plotKop.Titel;
  Label1 = plotKop.ZoomLabel;
  SpeedButton5 = plotKop.Kopieren;
  SpeedButton3 = plotKop.Printen;
  SpeedButton1 = plotKop.Vergroten;
  SpeedButton2 = plotKop.Verkleinen;
  hoofd->addLayout(kop);

  const TPlotScroll plotScroll = MakenPlotScroll(this, "ScrollBox1", "sp_XYPlot1", Tekst(1928));
  ScrollBox1 = plotScroll.Scroll;
  sp_XYPlot1 = plotScroll.Plot;
  sp_XYPlot1->Links.Ticks = 11;
  sp_XYPlot1->Onder.Ticks = 11;
  sp_XYPlot1->Links.Patroon = sp_XYPlot1->Onder.Patroon = "###0.##";
  sp_XYPlot1->Links.Titel = Tekst(2075) + QStringLiteral(" [kN.m]");
  sp_XYPlot1->Veldkleur = QColor(0xFF, 0xFB, 0xF0);
  hoofd->addWidget(ScrollBox1, 1);
  // The curve, the secant line and the unloading line.
  const QColor kleuren[3] = {Rood, Blauw, Groen};
  // The order is fixed, because handlers reach the series by number: 0 for the curve, 1 for the
  // secant and 2 for the unloading line. They replace the points and leave colour and mark alone.
  for (int s = 0; s < 3; ++s) {
    TPlotReeks r;
    r.Kleur = kleuren[s];
    r.Dikte = s == 0 ? 2 : 1;
    r.Merk = s == 0 ? TMerk::Vierkant : TMerk::Kruis;
    sp_XYPlot1->Reeksen.push_back(std::move(r));
  }

  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(Tekst(1186));
  hoofd->addWidget(TabSet1);

  auto* onder = new QGridLayout;
  hoofd->addLayout(onder);
  auto naam = [](QWidget* w, const char* n, const QString& a) {
    w->setObjectName(QString::fromLatin1(n));
    w->setAccessibleName(a);
  };
  auto zijdeKnop = [&](const char* n, int tekst) {
    auto* k = new QToolButton(this);
    k->setText(Tekst(tekst));
    k->setCheckable(true);
    k->setAutoExclusive(true);
    naam(k, n, Tekst(tekst));
    return k;
  };
  SpeedButton4 = zijdeKnop("SpeedButton4", 527);
  SpeedButton6 = zijdeKnop("SpeedButton6", 528);
  const QString haakjes1 = Rekenopties.KlassiekeCoefficienten ? QString() : QStringLiteral("  (") + Tekst(1995) + ")";
  const QString haakjes2 = Rekenopties.KlassiekeCoefficienten ? QString() : QStringLiteral("  (") + Tekst(1996) + ")";
  RadioButton2 = new QRadioButton(Tekst(1968) + haakjes1, this);
  naam(RadioButton2, "RadioButton2", RadioButton2->text());
  RadioButton1 = new QRadioButton(Tekst(1969) + haakjes2, this);
  naam(RadioButton1, "RadioButton1", RadioButton1->text());
  auto veld = [&](const char* n, const QString& label, bool alleenLezen) {
    auto* e = new QLineEdit(this);
    naam(e, n, label);
    e->setReadOnly(alleenLezen);
    e->setMinimumWidth(90);
    e->setMaximumWidth(120);
    return e;
  };
  Panel3 = new QWidget(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* p3 = new QGridLayout(Panel3);
  p3->setContentsMargins(0, 0, 0, 0);
  const QString momentLabel = Tekst(2075) + QStringLiteral(" [kN.m]");
  const QString krommingLabel = Tekst(2074) + QStringLiteral(" *1E-6 [1/mm]");
  const QString eiLabel = QStringLiteral("EI [kN.m²]");
  Edit1 = veld("Edit1", momentLabel, false);
  Edit1->setToolTip(Tekst(2269));
  Edit2 = veld("Edit2", krommingLabel, true);
  Edit3 = veld("Edit3", eiLabel, true);
  int kolom = 0;
  for (auto [e, l] : {std::pair{Edit1, momentLabel}, {Edit2, krommingLabel}, {Edit3, eiLabel}}) {
    auto* lab = new QLabel(l, Panel3);
    lab->setBuddy(e);
    p3->addWidget(lab, 0, kolom);
    p3->addWidget(e, 1, kolom++);
  }
  const QString rekLabel = Tekst(5930) + QStringLiteral(" [%]");
  const QString krachtLabel = Tekst(2220) + QStringLiteral(" ") + Tekst(2309);
  Edit16 = veld("Edit16", rekLabel, false);
  Edit4 = veld("Edit4", krachtLabel, false);
  Edit4->setToolTip(Tekst(2270));
  CheckBox1 = new QCheckBox(Tekst(5932), this);
  naam(CheckBox1, "CheckBox1", CheckBox1->text());
  BitBtn3 = new QPushButton(Tekst(5933), this);
  naam(BitBtn3, "BitBtn3", BitBtn3->text());
  BitBtn2 = new QPushButton(Tekst(82), this);
  naam(BitBtn2, "BitBtn2", BitBtn2->text());
  BitBtn2->setToolTip(Tekst(83));
  BitBtn1 = new QPushButton(Tekst(312), this);
  naam(BitBtn1, "BitBtn1", BitBtn1->text());
  BitBtn1->setToolTip(Tekst(311));

  // Each pair in a panel of its own: buttons that exclude each other do so
  // among the children of one parent only.
  auto paar = [&](const char* n, QWidget* a, QWidget* b, bool naastElkaar) {
    auto* paneel = new QWidget(this);
    paneel->setObjectName(QString::fromLatin1(n));
    QBoxLayout* l = naastElkaar ? static_cast<QBoxLayout*>(new QHBoxLayout(paneel)) : new QVBoxLayout(paneel);
    l->setContentsMargins(0, 0, 0, 0);
    a->setParent(paneel);
    b->setParent(paneel);
    l->addWidget(a);
    l->addWidget(b);
    return paneel;
  };
  // Two bands, so that on a 1280-pixel screen every caption and every
  // number stays whole: the side, the limit state and the 3-D button
  // above; the moment with its curvature and stiffness, the strain and the
  // normal force below.
  onder->addWidget(paar("Panel4", SpeedButton4, SpeedButton6, true), 0, 0);
  onder->addWidget(paar("Panel12", RadioButton2, RadioButton1, false), 0, 1, 2, 2);
  onder->addWidget(CheckBox1, 2, 1, 1, 2);
  onder->addWidget(BitBtn3, 0, 4);
  onder->addWidget(Panel3, 3, 0, 2, 2);
  auto* rek = new QLabel(rekLabel, this);
  rek->setBuddy(Edit16);
  onder->addWidget(rek, 3, 2);
  onder->addWidget(Edit16, 4, 2);
  auto* kracht = new QLabel(krachtLabel, this);
  kracht->setBuddy(Edit4);
  onder->addWidget(kracht, 3, 3);
  onder->addWidget(Edit4, 4, 3);
  onder->addWidget(new QLabel(Tekst(5931), this), 5, 3);
  auto* legenda1 = new QLabel(Tekst(2006), this);
  legenda1->setObjectName(QStringLiteral("Label5"));
  legenda1->setStyleSheet(QStringLiteral("color: blue"));
  auto* legenda2 = new QLabel(Tekst(2007), this);
  legenda2->setObjectName(QStringLiteral("Label6"));
  legenda2->setStyleSheet(QStringLiteral("color: green"));
  onder->addWidget(legenda1, 5, 0, 1, 2);
  onder->addWidget(legenda2, 6, 0, 1, 2);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn1);
  onder->addLayout(knoppen, 6, 2, 1, 3);
  onder->setColumnStretch(4, 1);

  // Every handler inside the guard.
  auto klik = [this](QAbstractButton* b, void (TPlotten_M_Kappadiagram::*h)()) {
    QObject::connect(b, &QAbstractButton::clicked, this, [this, h] { BewaaktOverig([&] { (this->*h)(); }); });
  };
  // Checkable buttons follow their state, so that a state set by the
  // keyboard or by assistive technology (which clicks nothing) redraws too;
  // of an exclusive pair only the button that becomes checked answers.
  auto gekozen = [this](QAbstractButton* b, void (TPlotten_M_Kappadiagram::*h)()) {
    QObject::connect(b, &QAbstractButton::toggled, this, [this, h](bool aan) {
      if (aan) BewaaktOverig([&] { (this->*h)(); });
    });
  };
  gekozen(SpeedButton4, &TPlotten_M_Kappadiagram::SpeedButton4Click);
  gekozen(SpeedButton6, &TPlotten_M_Kappadiagram::SpeedButton6Click);
  gekozen(RadioButton1, &TPlotten_M_Kappadiagram::RadioButton1Click);
  gekozen(RadioButton2, &TPlotten_M_Kappadiagram::RadioButton2Click);
  QObject::connect(CheckBox1, &QCheckBox::toggled, this, [this] { BewaaktOverig([&] { CheckBox1Click(); }); });
  klik(SpeedButton1, &TPlotten_M_Kappadiagram::SpeedButton1Click);
  klik(SpeedButton2, &TPlotten_M_Kappadiagram::SpeedButton2Click);
  klik(SpeedButton3, &TPlotten_M_Kappadiagram::SpeedButton3Click);
  klik(BitBtn3, &TPlotten_M_Kappadiagram::BitBtn3Click);
  QObject::connect(SpeedButton5, &QToolButton::clicked, this,
                   [this] { BewaaktOverig([&] { sp_XYPlot1->KopierenNaarKlembord(); }); });
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { Sluiten(); }); });
  QObject::connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { TonenHelp(3010); }); });
  auto bewerkt = [this](QLineEdit* e, void (TPlotten_M_Kappadiagram::*h)()) {
    QObject::connect(e, &QLineEdit::textEdited, this, [this, h] { BewaaktOverig([&] { (this->*h)(); }); });
  };
  bewerkt(Edit1, &TPlotten_M_Kappadiagram::Edit1Change);
  bewerkt(Edit4, &TPlotten_M_Kappadiagram::Edit4Change);
  bewerkt(Edit16, &TPlotten_M_Kappadiagram::Edit16Change);
  TabSet1->OnClick = [this] { BewaaktOverig([&] { TabSet1Click(); }); };
  sp_XYPlot1->RechtsKlik = [this] {
    BewaaktOverig([&] {
      ZoomFactorMKappa = 1;
      SpeedButton2Click();
    });
  };
  sp_XYPlot1->NaTekenen = [this](QPainter& p, const QRect& tekenveld) {
    const QFontMetrics fm(p.font());
    const int h = fm.height() + 2;
    const QSize plot = sp_XYPlot1->TekenMaat();
    for (const TTekstBlok& b : TekstBlokken()) {
      int breedste = 0, regels = 0;
      for (const QString& r : b.Regels) {
        // Empty lines take no room: they are left out here when the box is measured and again
        // below when the text is drawn. The two loops must agree, or the text would not fill the
        // box.
        if (r.isEmpty()) continue;
        ++regels;
        breedste = std::max(breedste, fm.horizontalAdvance(r));
      }
      // Links and Boven are fractions of the plot size, counted from the corner of the field. At a
      // plot width of 900 a value of 0.8 puts the box 720 pixels to the right, so the blocks keep
      // their relative place when zoomed.
      const QRect kader(tekenveld.left() + int(std::lround(b.Links * plot.width())),
                        tekenveld.top() + int(std::lround(b.Boven * plot.height())), breedste + h / 2 + 8, h * regels + 2);
      // A block that would stick out of the field by more than 2 pixels is not drawn at all.
      if (kader.right() > tekenveld.right() + 2 || kader.bottom() > tekenveld.bottom() + 2) continue;
      p.setBrush(Qt::white);
      p.setPen(QPen(Qt::black, 1));
      p.drawRect(kader);
      p.setPen(b.Rood ? Rood : QColor(Qt::black));
      int y = kader.top() + 1;
      for (const QString& r : b.Regels) {
        if (r.isEmpty()) continue;
        p.drawText(QRect(kader.left() + 2, y, breedste + h, h), Qt::AlignLeft | Qt::AlignVCenter, r);
        y += h;
      }
    }
  };

  // Opening: the moment at zero, the strain of the project, and the normal
  // force the diagram is computed with (kept from an earlier diagram of
  // this run), so that the edit never shows another force than the curve.
  NormKrBer = NormaalkrachtMKappa;
  VulEdit(Edit16, Wand.DiepwandEig.BreukrekS, F(Wand.DiepwandEig.BreukrekS, 9, 9).toStdString());
  VulEdit(Edit1, MomentBer, F(MomentBer, 10, 10).toStdString());
  VulEdit(Edit2, KappaBer, F(KappaBer, 9, 9).toStdString());
  VulEdit(Edit4, NormKrBer, F(NormKrBer, 10, 10).toStdString());
  // One tab per section in rising order, so that tab index plus 1 is the section number, as Sectie
  // assumes.
  for (int i = 1; i <= Wand.AantalSecties; ++i) TabSet1->Toevoegen(Tekst(1186) + QStringLiteral(" ") + QString::number(i));
  if (TabSet1->Aantal() > 0) {
    const QSignalBlocker stil(TabSet1);
    TabSet1->TabIndex(0);
  }
  {
    // The first drawing below computes the line once, for this state.
    const QSignalBlocker stil1(RadioButton1), stil2(RadioButton2);
    RadioButton2->setChecked(true);
  }
  // One section with active creep and a positive coefficient is enough to offer the creep choice
  // for the whole window.
  for (int i = 1; i <= Wand.AantalSecties; ++i)
    KruipAanwezig = KruipAanwezig || (Wand.DiepwandEig.KruipAktief[i] && Wand.DiepwandEig.KruipCoefficient[i] > 0);
  CheckBox1->setVisible(KruipAanwezig);
  // Must come before the first SpeedButton4Click, since BerekenenMKappaLijn computes nothing while
  // this is false.
  klaar_ = true;
  {
    // Without the blockers this check would already run the handler, and the line would be
    // computed twice.
    const QSignalBlocker stil4(SpeedButton4), stil6(SpeedButton6);
    SpeedButton4->setChecked(true);
  }
  SpeedButton4Click();
  RegistrerenDiensten(this, FormNaam, {nullptr, nullptr, [this] {
                                         // The section data changed in the wall window: the chosen
                                         // side is computed again (the user's side stays chosen).
                                         Links() ? SpeedButton4Click() : SpeedButton6Click();
                                       }});
}

TPlotten_M_Kappadiagram::~TPlotten_M_Kappadiagram() {
  PlotVoorTekstEditor = false;
  // Freed without being closed (the wall window takes it along): its frame
  // in the work area goes too.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->deleteLater();
}

// With no tab chosen the index is -1, and section 1 is used.
int TPlotten_M_Kappadiagram::Sectie() const { return std::max(TabSet1->TabIndex(), 0) + 1; }
// Read from the right-hand button alone, so the left side also applies as long as neither button
// is checked.
bool TPlotten_M_Kappadiagram::Links() const { return !SpeedButton6->isChecked(); }

// Gathers the window's present choices into one question for the calculation. The normal force is
// a parameter, so the other conditions stay the same when another force is asked for.
TMKappaVraag TPlotten_M_Kappadiagram::Vraag(double N) const {
  return {.TrekLinks = Links(),
          .Stil = false,
          .Sectie = Sectie(),
          .N = N,
          .Ontwerp = UltimateLimitState,
          .Kruip = InvloedKruipPlotten,
          .KruipCoefficient = phi_kruip};
}

// Renews the points and the curve for the present choices. Two kinds of failure are kept apart:
// Foutief means the chosen side has no reinforcement, and callers then skip the reading, while
// Foutcode comes from the calculation and is shown as text in the plot. Both are reset at the
// start, so an earlier failure does not linger.
void TPlotten_M_Kappadiagram::BerekenenMKappaLijn() {
  Foutcode = 0;
  Foutief = false;
  // A strain of an earlier section never warns about this one.
  EpsSU = 0;
  // Computes only once the window is built and while the wall properties window exists. Otherwise
  // it returns with the error states cleared and the old points in place.
  if (!klaar_ || Formvariabele(Vensternaam::VelstoDamwandEigenschappen1).isNull()) return;
  auto& curve = sp_XYPlot1->Reeksen[0].Punten;
  const int i = Sectie();
  const bool links = Links();
  // The side that is asked for must have reinforcement of its own. If not, a message appears and
  // all three lines are emptied, as the secant and unloading lines mean nothing without the curve.
  if ((links ? Wand.DiepwandEig.AsWapLinks[i] : Wand.DiepwandEig.AsWapRechts[i]) <= 0) {
    Foutief = true;
    TonenMelding(ResourceLocalizer::GetString(links ? 1955 : 1956), platform::MeldingSoort::Fout, platform::Knop::OK);
    curve.clear();
    sp_XYPlot1->Reeksen[1].Punten.clear();
    sp_XYPlot1->Reeksen[2].Punten.clear();
    sp_XYPlot1->update();
    return;
  }
  const TMKappaVraag v = Vraag(NormaalkrachtMKappa);
  const TMKappaSectiePunten P = BerekenenMKappa(v);
  Foutcode = P.Foutcode;
  // Kept in N.mm and 1/mm, as computed. Edit1Change reads the moment off these members and
  // TekstBlokken lists them, so both follow the latest calculation.
  Mr = P.Mr, Me = P.Me, Mpl = P.Mpl, Mu = P.Mu;
  Kr = P.Kr, Ke = P.Ke, Kpl = P.Kpl, Ku = P.Ku;
  // The strain depends on the ultimate curvature, so it is asked for only after a calculation that
  // succeeded. TekstBlokken compares it with the strain capacity.
  EpsSU = Foutcode == 0 ? RekWapeningBijMu(v, Ku) : 0;
  if (Foutcode != 0) {
    curve.clear();
    sp_XYPlot1->update();
    return;
  }
  const TMKappaKromme k = MKappaKromme(P);
  curve = k.Punten;
  sp_XYPlot1->ZettenBereik(0, k.XMax, 0, k.YMax);
  sp_XYPlot1->update();
}

void TPlotten_M_Kappadiagram::Edit1Change() {
  // A text that is no number leaves the moment last read: the letters stay
  // in view until the field's guard refuses them on leaving and puts the
  // last good moment back.
  const double M = GetypteEdit(Edit1).value_or(MomentBer);
  // The results are emptied before any test, so each early return below leaves blank fields
  // instead of values that belong to another moment.
  Edit2->clear();
  Edit3->clear();
  auto& blauw = sp_XYPlot1->Reeksen[1].Punten;
  auto& groen = sp_XYPlot1->Reeksen[2].Punten;
  blauw.clear();
  groen.clear();
  // This only requests a repaint, which normally comes after the handler has returned, so the
  // lines filled in at the end are still included.
  sp_XYPlot1->update();
  // Without a curve there is nothing to read a curvature from; the results
  // of an earlier section would draw lines that belong to none.
  if (Foutief) return;
  MomentBer = M;
  // The typed moment is in kN.m and Mu in N.mm. With Mu = 450e6 both 460 and -460 are refused, and
  // the message names 450 as the limit.
  if (std::fabs(M) * 1e6 > Mu) {
    TonenMelding(ResourceLocalizer::GetString(2265) + "; <= " + FormaterenGetal(Mu / 1e6, 10, 10, 3),
                 platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    return;
  }
  // The braces fill the points by position: first the four moments, then the four curvatures in
  // the same order.
  const TKrommingBijMoment k = BepalenKrommingBijMoment({Mr, Me, Mpl, Mu, Kr, Ke, Kpl, Ku}, M);
  KappaBer = k.KappaBer;
  AM = k.AM;
  AK = k.AK;
  Edit2->setText(F(KappaBer * 1e6, 9, 9));
  Edit3->setText(F(k.EI, 10, 10));
  // The secant runs from the origin to the point read off; the unloading line runs from the
  // remaining curvature at zero moment to that point.
  blauw = {{0, 0}, {KappaBer * 1e6, M}};
  groen = {{AK * 1e6, AM}, {KappaBer * 1e6, std::fabs(M)}};
}

void TPlotten_M_Kappadiagram::Edit4Change() {
  // Typing has effect only after FormActivate has marked the window as opened.
  if (!SchermGeopend) return;
  const std::optional<double> n = GetypteEdit(Edit4);
  if (!n) return;
  // The force is stored outside the window's own fields, which is why the constructor can show it
  // again when the diagram is opened later.
  NormaalkrachtMKappa = *n;
  BerekenenMKappaLijn();
  if (!Foutief) Edit1Change();
  DrieDHertekenen();
}

void TPlotten_M_Kappadiagram::Edit16Change() {
  // The strain capacity is the project's own input: only a number is stored.
  const std::optional<double> rek = GetypteEdit(Edit16);
  if (!rek) return;
  // Stored also before the window counts as opened; only the recalculation waits for that. The
  // value is a percentage, which TekstBlokken multiplies by 0.01.
  Wand.DiepwandEig.BreukrekS = *rek;
  if (SchermGeopend) BerekenenMKappaLijn();
}

void TPlotten_M_Kappadiagram::Zijde(bool links) {
  {
    // Both buttons are silenced, because checking one would call its click handler and so this
    // method again.
    const QSignalBlocker a(SpeedButton4), b(SpeedButton6);
    (links ? SpeedButton4 : SpeedButton6)->setChecked(true);
  }
  sp_XYPlot1->Onder.Titel = QStringLiteral("Kappa       [1/mm]*E-6 ");
  BerekenenMKappaLijn();
  // Called also when the side has no reinforcement: Edit1Change then empties the curvature and
  // stiffness fields and stops by itself.
  Edit1Change();
  DrieDHertekenen();
}

void TPlotten_M_Kappadiagram::SpeedButton4Click() { Zijde(true); }
void TPlotten_M_Kappadiagram::SpeedButton6Click() { Zijde(false); }

void TPlotten_M_Kappadiagram::TabSet1Click() {
  BerekenenMKappaLijn();
  if (!Foutief) Edit1Change();
}

// Switches between the ultimate and the other limit state. Creep is switched off before the
// calculation, so the new line never includes the creep choice made earlier.
void TPlotten_M_Kappadiagram::Limietstaat(bool uiterst) {
  InvloedKruipPlotten = false;
  UltimateLimitState = uiterst;
  // The creep choice ends with the limit state it belonged to.
  {
    // Silenced, since the handler of the box would otherwise compute the line an extra time
    // halfway through the switch.
    const QSignalBlocker stil(CheckBox1);
    CheckBox1->setChecked(false);
  }
  CheckBox1->hide();
  // The creep choice hides this panel, so ending that choice has to bring it back.
  Panel3->show();
  BerekenenMKappaLijn();
  if (!InvoerFout) DrieDHertekenen();
  if (!Foutief) Edit1Change();
  // The creep box returns only outside the ultimate limit state, and only when a section has
  // creep.
  if (!uiterst) CheckBox1->setVisible(KruipAanwezig);
}

// Each button passes its own state, so that button 1 being checked gives true and button 2 being
// checked gives false.
void TPlotten_M_Kappadiagram::RadioButton1Click() { Limietstaat(RadioButton1->isChecked()); }
void TPlotten_M_Kappadiagram::RadioButton2Click() { Limietstaat(!RadioButton2->isChecked()); }

void TPlotten_M_Kappadiagram::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    // The coefficient is taken from the section chosen at this moment and kept for the questions
    // that follow.
    phi_kruip = Wand.DiepwandEig.KruipCoefficient[Sectie()];
    InvloedKruipPlotten = true;
    Panel3->hide();
    // Setting the text from code sends no textEdited signal, so the reading for this zero moment
    // is done by the explicit Edit1Change below.
    Edit1->setText(QStringLiteral("0.000"));
  } else {
    InvloedKruipPlotten = false;
    Panel3->show();
  }
  BerekenenMKappaLijn();
  if (!Foutief) Edit1Change();
  DrieDHertekenen();
}

// After the zoom helper has adjusted the plot, TabSet1Click computes and draws the line again for
// the chosen section.
void TPlotten_M_Kappadiagram::ZoomToepassen() {
  ToepassenResultaatZoom(ZoomFactorMKappa, ScrollBox1, *sp_XYPlot1, *Label1, *SpeedButton2,
                         Tekst(1109) + F(ZoomFactorMKappa, 9, 9));
  TabSet1Click();
}

void TPlotten_M_Kappadiagram::SpeedButton1Click() {
  ZoomFactorMKappa *= 1.15;
  ZoomToepassen();
}

void TPlotten_M_Kappadiagram::SpeedButton2Click() {
  // Never below 1. The right click relies on this: it sets the factor to 1, and the division to
  // 0.87 is lifted back to 1.
  ZoomFactorMKappa = std::max(1.0, ZoomFactorMKappa / 1.15);
  ZoomToepassen();
}

// Reuses the print window made for construction phases, with sections in their place: the count,
// the current number and the tab choice refer to sections, and the captions are reworded to match.
void TPlotten_M_Kappadiagram::SpeedButton3Click() {
  if (PrMKappaDiagram) PrMKappaDiagram->close();
  TPrintBron bron;
  bron.Titel = Tekst(1925);
  bron.AantalFasen = Wand.AantalSecties;
  bron.HuidigeFase = Sectie();
  // Sections count from 1 and tabs from 0. The line is computed here also when the asked section
  // was already chosen.
  bron.ToonFase = [this](int i) {
    if (!TabSet1->TabIndex(i - 1) || TabSet1->TabIndex() == i - 1) TabSet1Click();
  };
  bron.Plot = [this]() -> const TXYPlot* { return sp_XYPlot1; };
  // There is no memo to print; the values stand in the text blocks inside the plot itself.
  bron.Memo = [] { return QStringList(); };
  PrMKappaDiagram = new TVelstoSturingPrintPlot1(this, std::move(bron));
  // The phase choice, worded for sections.
  PrMKappaDiagram->setObjectName(QStringLiteral("PrMKappaDiagram"));
  PrMKappaDiagram->setWindowTitle(Tekst(5934));
  PrMKappaDiagram->setAccessibleName(Tekst(5934));
  PrMKappaDiagram->RadioButton1->setText(Tekst(1926));
  PrMKappaDiagram->RadioButton2->setText(Tekst(1927));
  PrMKappaDiagram->show();
}

void TPlotten_M_Kappadiagram::BitBtn3Click() {
  // Opened only when there is none yet, so a second click leaves the open 3-D window as it is.
  if (!Plot_M_N_Kappa_Digram_3D) Plot_M_N_Kappa_Digram_3D = OpenenMNKappa3D();
}

void TPlotten_M_Kappadiagram::DrieDHertekenen() {
  if (Plot_M_N_Kappa_Digram_3D) Plot_M_N_Kappa_Digram_3D->TekenM_N_KappaDiagram();
}

void TPlotten_M_Kappadiagram::FormActivate() {
  SchermGeopend = true;
  AanpassenKnoppenAanDPI(this);
}

// Puts together the texts drawn over the plot: always the section and side, a strain warning where
// it applies, and then either the status of a failed calculation or the values of the points.
std::vector<TPlotten_M_Kappadiagram::TTekstBlok> TPlotten_M_Kappadiagram::TekstBlokken() const {
  std::vector<TTekstBlok> r;
  r.push_back({{Tekst(667) + QString::number(Sectie()) + QStringLiteral("  ") + Tekst(Links() ? 527 : 528)},
               true,
               0.8,
               0.35});
  // The capacity is in percent and EpsSU is a fraction. A capacity of 2.5 becomes 0.025, so a
  // strain of 0.03 of either sign gives the warning.
  if (std::fabs(EpsSU) > Wand.DiepwandEig.BreukrekS * 0.01)
    r.push_back({{Tekst(915), Tekst(2004) + F(Wand.DiepwandEig.BreukrekS, 9, 9) + QStringLiteral(" [%]")}, true, 0.025, 0.02});
  const QStringList status = MKappaStatusRegels(Foutcode);
  if (!status.isEmpty()) {
    r.push_back({status, true, 0.1, Foutcode >= 7 ? 0.05 : 0.02});
  } else if (!Foutief) {
    QStringList regels{QStringLiteral("-- ") + Tekst(UltimateLimitState ? 1969 : 1968),
                       Tekst(Wand.GatenWapeningDrukzone ? 2230 : Wand.MetInvloedDrukwapening ? 2231
                                                                                             : 2232)};
    // The point values are listed only after a calculation without an error code; otherwise the
    // heading lines stand alone.
    if (Foutcode == 0) {
      auto regel = [](const char* m, double M, const char* k, double K) {
        return QString::fromLatin1(m) + F(M / 1e6, 10, 10) + QString::fromLatin1(k) + F(K * 1e6, 10, 10) +
               QStringLiteral("*1E-6");
      };
      regels << regel("Mr= ", Mr, "   Kr= ", Kr) << regel("Me= ", Me, "   Ke= ", Ke)
             << regel("Mpl=", Mpl, "   Kpl=", Kpl) << regel("Mu= ", Mu, "   Ku= ", Ku)
             << Tekst(2220) + QStringLiteral("= ") + F(NormaalkrachtMKappa, 10, 10);
    }
    r.push_back({regels, false, 0.5, 0.35});
  }
  return r;
}

void TPlotten_M_Kappadiagram::closeEvent(QCloseEvent* e) {
  // The print window and the 3-D diagram draw on this window's data, so they are closed before it.
  if (PrMKappaDiagram) PrMKappaDiagram->close();
  if (Plot_M_N_Kappa_Digram_3D) Plot_M_N_Kappa_Digram_3D->Sluiten();
  TInvoerVenster::closeEvent(e);
}

TPlotten_M_Kappadiagram* OpenenMKappaDiagram() {
  // An open diagram is returned as it is, with the user's section, side and moment kept.
  if (auto* open = Venster<TPlotten_M_Kappadiagram>(TPlotten_M_Kappadiagram::FormNaam)) return open;
  auto* v = new TPlotten_M_Kappadiagram;
  BewarenVensterStand(PlaatsenInFrame(v, QSize(900, 700)), "AfmetingenPlotM_N_KappaDiagram", true);
  return v;
}

void RegistrerenMKappaDiagram() {
  RegistrerenOpener(TPlotten_M_Kappadiagram::FormNaam, [](int) -> QWidget* { return OpenenMKappaDiagram(); });
}

}  // namespace ormitra::plots
