/*
 * Builds and shows moment-curvature curves of one wall section over a range of normal forces, as a
 * three-dimensional chart. BerekenenMNKappa first searches for the forces the section computation
 * accepts, then computes a five-point curve at stepped forces through that range. The window reads
 * section, side, limit state and creep from the open two-dimensional diagram window, so without
 * that window nothing is drawn. The constructor draws once as its last step; zooming, copying and
 * printing then work on the chart already held, without computing again.
 */
#include "ormitra/plots/MNKappa3D.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Dialogen.h"

namespace ormitra::plots {

namespace {
const QColor Rood(0xFF, 0, 0), Blauw(0, 0, 0xFF);
}

// The question is taken by value because the search overwrites its force and silences messages:
// refused forces are expected here and only mark the ends of the range. One call runs at most 51 +
// 301 + 49 = 401 section computations, all before it returns.
TMNKappaDiagram BerekenenMNKappa(TMKappaVraag v) {
  TMNKappaDiagram d;
  v.Stil = true;
  const int i = v.Sectie;
  // Sets the force in the shared question, so each call replaces the previous force. P is filled
  // even when the computation is refused; its points hold only if the result is true.
  auto geldig = [&](double N, TMKappaPunten* P = nullptr) {
    v.N = N;
    const TMKappaSectiePunten r = BerekenenMKappa(v);
    if (P) *P = r;
    return r.Foutcode == 0;
  };
  // The valid tension range: up from zero in steps of a twentieth of the
  // section's mean tensile capacity, at most 51 computations.
  d.StapTrek = Wand.DiepwandEig.Dikte[i] * 1000 * Wand.DiepwandEig.fcm[i] / 20;
  double N = 0;
  for (int k = 0; k < 51 && geldig(N); ++k) N += d.StapTrek;
  // The loop leaves N at the first refused force, so half a step back lies midway between the last
  // accepted and first refused one. With 0, 1 and 2 steps accepted and 3 refused, this gives 2.5
  // steps.
  d.Nt = N - d.StapTrek / 2;
  // The compression range: down in steps of a two-hundredth of the
  // characteristic compressive capacity, at most 301.
  d.StapDruk = Wand.DiepwandEig.Dikte[i] * 1000 * Wand.DiepwandEig.fck[i] / 200;
  N = 0;
  for (int k = 0; k < 301 && geldig(N); ++k) N -= d.StapDruk;
  d.Nc = N - d.StapDruk;
  const double trek = d.Nt / 13, druk = std::fabs(d.Nc / 40);
  // Runs from tension down into compression, changing step size once N is no longer positive. With
  // Nt = 1300 and Nc = -4000 both steps are 100: 1040 down to 40 gives 11 curves, -60 down to
  // -3760 gives 38, and -3860 is past 0.95 Nc. That makes 49, the limit of the loop. A refused
  // force ends the series early and keeps the curves found so far.
  N = 0.8 * d.Nt;
  while (d.Krommen.size() < 49) {
    TMKappaPunten P;
    if (!geldig(N, &P)) break;
    TMNKappaKromme k;
    k.N = N;
    k.Kleur = N > 0 ? Rood : Blauw;
    // X is the moment and Y the curvature, the reverse of the two-dimensional curve; both are
    // scaled by 1E6 as there, and the force becomes the third axis unchanged.
    auto punt = [N](double M, double K) { return platform::qt::TPunt3D{M / 1e6, K * 1e6, N}; };
    k.Punten[0] = {0, 0, N};
    k.Punten[1] = punt(P.Mr, P.Kr);
    // The elastic-limit and plastic points may come in either order, so the one with the smaller
    // moment goes first and the line does not double back between them.
    const bool opvolgend = P.Mpl > P.Me;
    k.Punten[2] = opvolgend ? punt(P.Me, P.Ke) : punt(P.Mpl, P.Kpl);
    k.Punten[3] = opvolgend ? punt(P.Mpl, P.Kpl) : punt(P.Me, P.Ke);
    k.Punten[4] = punt(P.Mu, P.Ku);
    d.Krommen.push_back(k);
    N -= N > 0 ? trek : druk;
    if (N < 0.95 * d.Nc) break;
  }
  return d;
}

// Leaves a tenth of the page free at the left and top. A portrait page of 1000 x 1400 gives left
// 100, right 800, top 140 and bottom 700, so 700 x 560. The 1 is subtracted because QRect counts
// its bottom-right corner as inside.
QRect DoelRechthoek3D(QSize Pagina, bool Liggend) {
  const double w = Pagina.width(), h = Pagina.height();
  const int links = int(std::lround(0.1 * w)), boven = int(std::lround(0.1 * h));
  const int rechts = int(std::lround((Liggend ? 0.85 : 0.8) * w));
  const int onder = int(std::lround((Liggend ? 0.8 : 0.5) * h));
  return QRect(QPoint(links, boven), QPoint(rechts - 1, onder - 1));
}

TPlot_M_N_Kappa_Digram_3D::TPlot_M_N_Kappa_Digram_3D(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  setWindowTitle(Tekst(2259));
  setAccessibleName(windowTitle());
  setToolTip(Tekst(2302));
  auto* hoofd = new QVBoxLayout(this);
  auto* kop = new QHBoxLayout;
  LabelEffect1 = new QLabel(this);
  LabelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4 = new QLabel(this);
  Label4->setObjectName(QStringLiteral("Label4"));
  // Its place is kept while hidden, so that showing the factor never
  // resizes the window (which would set the factor back to 1).
  QSizePolicy vast = Label4->sizePolicy();
  vast.setRetainSizeWhenHidden(true);
  Label4->setSizePolicy(vast);
  Label4->setFixedWidth(Label4->fontMetrics().horizontalAdvance(Tekst(1109) + QStringLiteral("00.000   ")));
  Label4->hide();
  SpeedButton5 = PlotKnop(this, "SpeedButton5", "edit-copy", 1239);
  SpeedButton3 = PlotKnop(this, "SpeedButton3", "document-print", 1240);
  SpeedButton1 = PlotKnop(this, "SpeedButton1", "zoom-in", 1241);
  SpeedButton2 = PlotKnop(this, "SpeedButton2", "zoom-out", 1242);
  // Stays disabled until the first zoom in; ZoomTonen enables it.
  SpeedButton2->setEnabled(false);
  kop->addWidget(LabelEffect1);
  kop->addWidget(Label3);
  kop->addStretch();
  kop->addWidget(Label4);
  for (QToolButton* t : {SpeedButton5, SpeedButton3, SpeedButton1, SpeedButton2}) kop->addWidget(t);
  hoofd->addLayout(kop);
  Rot3D1 = new platform::qt::TChart3D(this, "Rot3D1");
  Rot3D1->AsNamen = {Tekst(2075), Tekst(2074), Tekst(2220)};
  Rot3D1->setToolTip(Tekst(2262));
  Rot3D1->setAccessibleName(Tekst(2259));
  Rot3D1->setMinimumSize(200, 200);
  hoofd->addWidget(Rot3D1, 1);
  auto* voet = new QHBoxLayout;
  Label1 = new QLabel(Tekst(2257), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setStyleSheet(QStringLiteral("color: red"));
  Label2 = new QLabel(Tekst(2258), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: blue"));
  auto* legenda = new QVBoxLayout;
  legenda->addWidget(Label1);
  legenda->addWidget(Label2);
  voet->addLayout(legenda);
  voet->addStretch();
  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setAccessibleName(Tekst(312));
  BitBtn1->setToolTip(Tekst(311));
  voet->addWidget(BitBtn1);
  hoofd->addLayout(voet);

  // The connected lambda copies the method pointer h, since the arguments of klik are gone by the
  // time a button is clicked.
  auto klik = [this](QAbstractButton* b, void (TPlot_M_N_Kappa_Digram_3D::*h)()) {
    QObject::connect(b, &QAbstractButton::clicked, this, [this, h] { BewaaktOverig([&] { (this->*h)(); }); });
  };
  klik(SpeedButton1, &TPlot_M_N_Kappa_Digram_3D::SpeedButton1Click);
  klik(SpeedButton2, &TPlot_M_N_Kappa_Digram_3D::SpeedButton2Click);
  klik(SpeedButton3, &TPlot_M_N_Kappa_Digram_3D::SpeedButton3Click);
  klik(SpeedButton5, &TPlot_M_N_Kappa_Digram_3D::SpeedButton5Click);
  QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([&] { Sluiten(); }); });
  // Must come last: drawing fills the chart and the labels created above.
  TekenM_N_KappaDiagram();
}

// The frame is this widget's parent, so it is freed later from the event loop and not from inside
// its child's destructor.
TPlot_M_N_Kappa_Digram_3D::~TPlot_M_N_Kappa_Digram_3D() {
  // Freed without being closed: its frame in the work area goes too.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->deleteLater();
}

void TPlot_M_N_Kappa_Digram_3D::TekenM_N_KappaDiagram() {
  Bewaakt("83", "(58)", [this] {
    auto* m = Venster<TPlotten_M_Kappadiagram>(TPlotten_M_Kappadiagram::FormNaam);
    if (!m) return;
    const int i = m->Sectie();
    const bool links = m->Links();
    // Tests isHidden, not isVisible: a check box that was not hidden itself still counts when its
    // window is not on screen.
    const bool kruip = !m->CheckBox1->isHidden() && m->CheckBox1->isChecked();
    TMKappaVraag v{.TrekLinks = links,
                   .Stil = true,
                   .Sectie = i,
                   .N = 0,
                   .Ontwerp = m->UltimateLimitState,
                   .Kruip = kruip,
                   .KruipCoefficient = kruip ? Wand.DiepwandEig.KruipCoefficient[i] : 0};
    // Without a positive value for the side in tension there is nothing to compute. Returning here
    // leaves the previous diagram and labels as they were.
    if ((links ? Wand.DiepwandEig.AsWapLinks[i] : Wand.DiepwandEig.AsWapRechts[i]) <= 0) {
      TonenMelding(ResourceLocalizer::GetString(links ? 1955 : 1956), platform::MeldingSoort::Fout,
                   platform::Knop::OK);
      return;
    }
    Diagram = BerekenenMNKappa(v);
    Rot3D1->Wissen();
    Rot3D1->NaarPunt(0, 0, 0);
    for (const TMNKappaKromme& k : Diagram.Krommen) {
      Rot3D1->ZettenKleur(k.Kleur);
      // Each curve starts afresh at its own zero point (0, 0, N), so it is not joined to the end
      // of the one before; four line segments follow.
      Rot3D1->NaarPunt(k.Punten[0].X, k.Punten[0].Y, k.Punten[0].Z);
      for (int j = 1; j < 5; ++j) Rot3D1->LijnNaar(k.Punten[j].X, k.Punten[j].Y, k.Punten[j].Z);
    }
    Rot3D1->update();
    LabelEffect1->setText(Tekst(links ? 1862 : 1863));
    const bool bruikbaar = m->RadioButton2->isChecked();
    QString staat = Tekst(bruikbaar ? 1968 : 1969);
    if (!Rekenopties.KlassiekeCoefficienten) staat += QStringLiteral("  (") + Tekst(bruikbaar ? 1995 : 1996) + ")";
    Label3->setText(staat);
  });
}

// Shared end of both zoom buttons, called after the factor has changed. The range tested here
// matches the limits the buttons apply.
void TPlot_M_N_Kappa_Digram_3D::ZoomTonen() {
  Label4->setText(Tekst(1109) + QString::fromStdString(FormaterenGetal(ZoomFactorMNKappa3D, 9, 9, 3)).trimmed());
  Label4->show();
  SpeedButton2->setEnabled(true);
  if (ZoomFactorMNKappa3D >= 0.1 && ZoomFactorMNKappa3D <= 5) Rot3D1->ZettenVergroting(ZoomFactorMNKappa3D);
}

// Each click multiplies by 1.1 up to 5: from 1, sixteen clicks give about 4.59 and the seventeenth
// is cut to 5. Because of that cut, seventeen clicks back end near 0.99, not at 1.
void TPlot_M_N_Kappa_Digram_3D::SpeedButton1Click() {
  ZoomFactorMNKappa3D = std::min(5.0, ZoomFactorMNKappa3D * 1.1);
  ZoomTonen();
}

void TPlot_M_N_Kappa_Digram_3D::SpeedButton2Click() {
  ZoomFactorMNKappa3D = std::max(0.1, ZoomFactorMNKappa3D / 1.1);
  ZoomTonen();
}

void TPlot_M_N_Kappa_Digram_3D::SpeedButton5Click() {
  // The chart as drawn, not the screen under it.
  auto* m = new QMimeData;
  m->setImageData(Rot3D1->NaarAfbeelding());
  // The dialog hook may take the data itself; only when it returns false does it go to the system
  // clipboard, which then owns m.
  if (!platform::Haak<platform::qt::TDialogen>().Klembord(m)) QApplication::clipboard()->setMimeData(m);
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

void TPlot_M_N_Kappa_Digram_3D::SpeedButton3Click() {
  // The product name titles the job; the user's header text stays his.
  std::unique_ptr<TAfdrukker> printer = platform::Haak<platform::qt::TDialogen>().AfdrukDialoog(this);
  if (!printer) return;
  const bool liggend = GrafischLiggend();
  QPagedPaintDevice* pagina = printer->Taak(liggend, Tekst(6));
  // Both early returns come before the print notice is shown, so no notice is left open when there
  // is no printer or page.
  if (!pagina) return;
  TonenPrintInformatie(Tekst(461));
  {
    QPainter p(pagina);
    const QRect doel = DoelRechthoek3D(QSize(pagina->width(), pagina->height()), liggend);
    // Drawn at the window's own size and scaled onto the page, so lines and
    // text keep the proportions of the screen.
    const QSize eigen = Rot3D1->size().isEmpty() ? QSize(480, 480) : Rot3D1->size();
    // The 480 x 480 fallback for an empty chart size keeps the divisions below from dividing by
    // zero. The block around the painter ends it before the notice closes and before the printer
    // is released.
    p.translate(doel.topLeft());
    p.scale(double(doel.width()) / eigen.width(), double(doel.height()) / eigen.height());
    Rot3D1->Tekenen(p, eigen);
  }
  SluitenPrintInformatie();
}

void TPlot_M_N_Kappa_Digram_3D::FormActivate() { AanpassenKnoppenAanDPI(this); }

// Every resize, including the one Qt sends when the window is first shown, sets the magnification
// back to 1.
void TPlot_M_N_Kappa_Digram_3D::resizeEvent(QResizeEvent* e) {
  TInvoerVenster::resizeEvent(e);
  ZoomFactorMNKappa3D = 1;
  Rot3D1->ZettenVergroting(1);
}

// Keeps to one window: if it is already open it is returned as it stands, without being redrawn. A
// new one draws itself in its constructor, so the two-dimensional diagram window has to be open
// beforehand.
TPlot_M_N_Kappa_Digram_3D* OpenenMNKappa3D() {
  if (auto* open = Venster<TPlot_M_N_Kappa_Digram_3D>(TPlot_M_N_Kappa_Digram_3D::FormNaam)) return open;
  auto* v = new TPlot_M_N_Kappa_Digram_3D;
  double f = 1;
  BepalenSchaalFactor(f);
  BewarenVensterStand(PlaatsenInFrame(v, QSize(int(std::lround(502 * f)), int(std::lround(595 * f)))),
                      "AfmetingenPlotM_N_KappaDiagram3D", true);
  return v;
}

}  // namespace ormitra::plots
