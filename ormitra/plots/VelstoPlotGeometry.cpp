/*
 * Draws the input geometry of a construction phase, on screen in a window with one tab per phase
 * and also for the clipboard, the printer and image files. All these routes end in TekenFase. On
 * screen, the handlers for tab, zoom, levels, grid and resize first set their state and then call
 * FormPaint, which keeps the image and the scales it was drawn with. The mouse handlers look up
 * elements with those kept scales, so a picture must be drawn before pointing means anything. Font
 * base, level choice and grid choice are shared variables outside the window, so the code sets or
 * restores them around its own use.
 */
#include "ormitra/plots/VelstoPlotGeometry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/Gereedschap.h"
#include "ormitra/plots/PlaatjeDoelen.h"
#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "ormitra/vensters/Vensternamen.h"

namespace ormitra {

namespace {

// The same name serves the window, the search for an open one and the registration of the opener.
// They must agree, or an open window is not found and replaced.
constexpr TVensterNaam FormNaam = Vensternaam::VelstoPlotGeometry1;
// The size of the picture beside a saved project.
const QSize VoorbeeldMaat(800, 600);
// The largest picture the zoom makes; beyond it the zoom steps back, as
// when the screen runs out of graphic resources.
constexpr double MaxBeeldPixels = 16e6;

// Screen, SVG copy, print and project picture all draw through this call with the same fixed
// arguments, so a change here reaches every one of them.
void TekenFase(int fase) { TekenGeometrie(fase, 1, 'B', ' '); }

// The WITH/WITHOUT choice is offered only with partial factors and some
// non-zero (or unreadable) geometric deviation in a phase.
bool AfwijkingenAanwezig() {
  // Classic coefficients rule the choice out before any deviation is looked at.
  if (Rekenopties.KlassiekeCoefficienten) return false;
  // The three deviation arrays are indexed by the phase number itself, from 1 up to and including
  // AantalFasen(). One value in one phase is enough to offer the choice.
  const TAfwijkingenGeometrie& a = EurocodeInstellingen.AfwijkingenGeometrie;
  for (int p = 1; p <= AantalFasen(); ++p)
    for (double x : {a.ExtraKerendeHoogte[p], a.AfwijkingLaagWater[p], a.AfwijkingHoogWater[p]})
      if (x != 0 || std::isnan(x)) return true;
  return false;
}


}  // namespace

// The order matters: widgets first, then tabs and starting states, then the signal connections.
// Setting a button or check box before its connection keeps its handler from drawing into a
// half-built window.
TVelstoPlotGeometry1::TVelstoPlotGeometry1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 7500;
  setWindowTitle(Tekst(1102));
  setToolTip(Tekst(2302));
  setAccessibleName(Tekst(1102));
  // Agrees with RadioButton2 (WITHOUT), which is checked below before its signal is connected and
  // so cannot set this itself.
  MetEurocodeVariatiesPeilen = false;

  auto* DocPanel3 = new QWidget(this);
  DocPanel3->setObjectName("DocPanel3");
  SpeedButton1 = GereedschapKnop(DocPanel3, "SpeedButton1", "zoom-in", QStringLiteral("+"), Tekst(1105));
  SpeedButton2 = GereedschapKnop(DocPanel3, "SpeedButton2", "zoom-out", QStringLiteral("-"), Tekst(1106));
  SpeedButton5 = GereedschapKnop(DocPanel3, "SpeedButton5", "edit-copy", Tekst(1103), Tekst(1103));
  SpeedButton3 = GereedschapKnop(DocPanel3, "SpeedButton3", "document-print", Tekst(1104), Tekst(1104));
  auto* gereedschap = new QHBoxLayout(DocPanel3);
  gereedschap->setContentsMargins(0, 0, 0, 0);
  for (QToolButton* k : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton3}) gereedschap->addWidget(k);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Panel5 = new QWidget(this);
  Panel5->setObjectName("Panel5");
  RadioButton1 = new QRadioButton(Tekst(1996), Panel5);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Tekst(1995), Panel5);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setChecked(true);
  auto* keuze = new QHBoxLayout(Panel5);
  keuze->setContentsMargins(0, 0, 0, 0);
  keuze->addWidget(RadioButton2);
  keuze->addWidget(RadioButton1);
  CheckBox1 = new QCheckBox(Tekst(2201), this);
  CheckBox1->setObjectName("CheckBox1");
  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Tekst(311));
  BitBtn2 = new QPushButton(Tekst(4), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(Tekst(83));

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setAccessibleName(Tekst(1102));
  // The label keeps the size that the zoom gives it. With a resizable widget the scroll area would
  // impose its own size and an enlarged picture could not scroll.
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1 = new QLabel;
  Image1->setObjectName("Image1");
  Image1->setToolTip(Tekst(2087));
  Image1->setAccessibleName(Tekst(2087));
  Image1->setScaledContents(true);
  // A plain QLabel has no click signal, so its mouse events are caught in eventFilter.
  Image1->installEventFilter(this);
  // Without tracking, Qt sends move events only while a button is held, and the hint and cross
  // cursor would not follow a free mouse.
  Image1->setMouseTracking(true);
  ScrollBox1->setWidget(Image1);

  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619).trimmed());
  Image5 = new QLabel(this);
  Image5->setObjectName("Image5");
  Image5->setFixedSize(16, 16);
  Image5->setPixmap(style()->standardIcon(QStyle::SP_TitleBarNormalButton).pixmap(16, 16));
  Image5->setToolTip(Tekst(2326));
  Image5->setAccessibleName(Tekst(2326));

  auto* boven = new QHBoxLayout;
  boven->addWidget(DocPanel3);
  boven->addWidget(Label1);
  boven->addStretch(1);
  boven->addWidget(Panel5);
  boven->addWidget(CheckBox1);
  auto* knoppen = new QVBoxLayout;
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  boven->addLayout(knoppen);
  auto* onder = new QHBoxLayout;
  onder->addWidget(TabSet1, 1);
  onder->addWidget(Image5, 0, Qt::AlignRight | Qt::AlignBottom);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(4, 4, 4, 2);
  lay->addLayout(boven);
  lay->addWidget(ScrollBox1, 1);
  lay->addLayout(onder);

  // Tabs: "Phase no. i"; with an earthquake the last is the copy of the
  // phase before it.
  for (int i = 1; i <= AantalFasen(); ++i) {
    QString t = Tekst(619) + QString::number(i);
    // With four phases and an earthquake, the fourth tab gets the prefix with 4, an equals sign,
    // and the prefix with 3.
    if (AardbevingsBelasting.Aanwezig && i == AantalFasen()) t += "=" + Tekst(619) + QString::number(i - 1);
    TabSet1->Toevoegen(t);
  }
  SpeedButton2->setEnabled(false);
  Label1->clear();

  // Decided once, at construction. Deviations typed while the window is open do not make the panel
  // appear until it is opened again.
  EurocodeKeuzeZichtbaar = AfwijkingenAanwezig();
  Panel5->setVisible(EurocodeKeuzeZichtbaar);
  CheckBox1->setVisible(BepalingGlijvlakken);
  CheckBox1->setChecked(RasterGlijvlakkenZichtbaar);

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton1Click(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton2Click(); }); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton5Click(); }); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton3Click(); }); });
  // Switching the pair toggles both buttons, one off and one on. Acting only on the one turned on
  // gives a single redraw per switch.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool aan) {
    if (aan) BewaaktOverig([this] { RadioButton1Click(); });
  });
  connect(RadioButton2, &QRadioButton::toggled, this, [this](bool aan) {
    if (aan) BewaaktOverig([this] { RadioButton2Click(); });
  });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox1Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  TabSet1->OnClick = [this] { Bewaakt("64", "(42)", [this] { TabSet1Click(); }); };

  // Comes last, because a registered plot can be asked for its tabs or told to repaint, and that
  // needs the widgets to exist.
  RegistrerenGeometriePlot(this, this);
}

TVelstoPlotGeometry1::~TVelstoPlotGeometry1() {
  // Its print choice goes with it.
  if (QWidget* keuze = Formvariabele(Vensternaam::VelstoKeuzePrinten1)) {
    SluitenKindvenster(keuze);
    delete keuze;
  }
  // Clears only its own registration, so a different plot registered in the meantime stays known.
  if (GeometriePlot() == this) RegistrerenGeometriePlot(nullptr, nullptr);
  EurocodeKeuzeZichtbaar = false;
  MetEurocodeVariatiesPeilen = false;
  GlijvlakkenAnkerschotTonen = false;
}

int TVelstoPlotGeometry1::AantalTabs() const { return TabSet1->Aantal(); }
int TVelstoPlotGeometry1::TabIndex() const { return TabSet1->TabIndex(); }
void TVelstoPlotGeometry1::KiezenTab(int i) { TabSet1->TabIndex(i); }

// At least 1 by 1, so a box that has no size yet still gives a drawable picture.
QSize TVelstoPlotGeometry1::Kader() const { return ScrollBox1->viewport()->size().expandedTo(QSize(1, 1)); }

void TVelstoPlotGeometry1::FormPaint() {
  platform::Haak().BezigCursor(true);
  // The destructor takes the busy cursor away on every way out, also when the drawing throws.
  struct Cursor {
    ~Cursor() { platform::Haak().BezigCursor(false); }
  } cursor;
  // At zoom 1 the picture follows the box. When enlarged it keeps the size ZoomTonen gave it.
  if (ZoomFactor <= 1) Image1->resize(Kader());
  const QSize maat = Image1->size().expandedTo(QSize(1, 1));
  // Measured on the scroll box and not on the picture, so zooming leaves the font base as it is.
  BasisFontGrootte = BepalenBasisFontGrootte(ScrollBox1->width(), ScrollBox1->height());
  const int fase = TabSet1->TabIndex() + 1;
  beeld_ = TekenenAfbeelding(maat, [fase] { TekenFase(fase); });
  // Kept apart: a Culmann picture or a print job drawn later changes the
  // shared scales, while the mouse still points into this picture.
  schalen_ = LaatsteSchalen();
  Image1->setPixmap(QPixmap::fromImage(beeld_));
}

void TVelstoPlotGeometry1::TabSet1Click() {
  FormPaint();
  if (TabSet1->Aantal() > 0 && TabSet1->TabIndex() < 0) TabSet1->TabIndex(0);
  VolgenFaseTab(TabSet1->TabIndex());
}

// Brings the zoom text, the reduce button and the label size in line with ZoomFactor, and lifts a
// factor below 1 to 1. It does not draw, so callers follow it with FormPaint.
void TVelstoPlotGeometry1::ZoomTonen() {
  if (ZoomFactor > 1) {
    Label1->setText(Tekst(1109) + QString::fromStdString(FormaterenGetal(ZoomFactor, 9, 9, 3)));
    SpeedButton2->setEnabled(true);
    const QSize k = Kader();
    // A box of 600 by 400 at zoom 1.15 gives a picture of 690 by 460.
    Image1->resize(Rond(ZoomFactor * k.width()), Rond(ZoomFactor * k.height()));
  } else {
    ZoomFactor = 1;
    Label1->clear();
    SpeedButton2->setEnabled(false);
    Image1->resize(Kader());
  }
}

void TVelstoPlotGeometry1::SpeedButton1Click() {
  ZoomFactor *= 1.15;
  // In a box of 1000 by 800 the tenth step gives zoom 4.05 and 13.1 million pixels. The eleventh
  // would give 4.65 and 17.3 million, over the limit, and drops to about 3.52, just under the
  // ninth step.
  const QSize k = Kader();
  // A picture too large to hold: one step back, a little smaller than the
  // zoom before.
  if (ZoomFactor * k.width() * ZoomFactor * k.height() > MaxBeeldPixels) ZoomFactor /= 1.32251;
  ZoomTonen();
  FormPaint();
}

void TVelstoPlotGeometry1::SpeedButton2Click() {
  ZoomFactor = std::max(1.0, ZoomFactor / 1.15);
  ZoomTonen();
  FormPaint();
}

void TVelstoPlotGeometry1::Image1MouseDown(Qt::MouseButton knop) {
  if (knop != Qt::RightButton) return;
  // From 1 the reduce step would reach 0.87 but is held at 1, so the call below only resets the
  // zoom text, button and size and redraws.
  ZoomFactor = 1;
  SpeedButton2Click();
}

void TVelstoPlotGeometry1::Image1MouseMove(int X, int Y) {
  // Kept because a click carries no position of its own: Image1Click uses the point of the last
  // move.
  XPunt = X;
  YPunt = Y;
  BepalenElementOnderMuis(true);
}

void TVelstoPlotGeometry1::Image1Click() { BepalenElementOnderMuis(false); }

void TVelstoPlotGeometry1::BepalenElementOnderMuis(bool AlleenTonen) {
  Bewaakt("67", "(45)", [&] {
    // Arrow and general hint are put back first, so they return as soon as the mouse leaves an
    // element.
    Image1->setCursor(Qt::ArrowCursor);
    Image1->setToolTip(Tekst(2087));
    const int fase = std::max(TabSet1->TabIndex() + 1, 1);
    // The namespace is needed: without it the name means this method, which hides the free
    // function. The scales are those of this window's last picture, not the shared ones.
    const std::vector<TElementTreffer> treffers = ormitra::BepalenElementOnderMuis(XPunt, YPunt, fase, schalen_);
    if (treffers.empty()) return;
    if (AlleenTonen) {
      Image1->setCursor(Qt::CrossCursor);
      // Where several elements lie under the mouse, the hint names the last one, while a click
      // hands over the whole list.
      Image1->setToolTip(Tekst(treffers.back().Hint));
    } else {
      UitvoerenTreffers(treffers, fase);
    }
  });
}

void TVelstoPlotGeometry1::SpeedButton5Click() {
  const int fase = TabSet1->TabIndex() + 1;
  auto* mime = new QMimeData;
  // The clipboard gets two forms: an SVG drawn anew at the present picture size, and the bitmap
  // last shown. The receiving program takes the one it can use.
  mime->setData(QStringLiteral("image/svg+xml"),
                TekenenSvg(Image1->size(), Tekst(1102), [fase] { TekenFase(fase); }));
  mime->setImageData(beeld_);
  // The clipboard takes ownership of the mime object, so it must not be deleted here.
  QApplication::clipboard()->setMimeData(mime);
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

void TVelstoPlotGeometry1::SpeedButton3Click() {
  // The print choice holds these callbacks beyond this call. The guarded pointer turns them into
  // no-ops, or phase 1, once the window is gone.
  QPointer<TVelstoPlotGeometry1> zelf(this);
  TGeometrieBron bron;
  bron.Fase = [zelf] { return zelf ? zelf->TabSet1->TabIndex() + 1 : 1; };
  bron.KiezenFase = [zelf](int f) {
    if (zelf) zelf->KiezenTab(f - 1);
  };
  bron.Afdrukken = [](QPagedPaintDevice& d, int van, int tot) { return GeometrieAfdrukken(d, van, tot); };
  bron.Hertekenen = [zelf] {
    if (zelf) zelf->FormPaint();
  };
  OpenenKeuzePrinten(std::move(bron));
}

// The choice only tells the picture which levels to draw: it deviates its
// own copy, and the input (what a save writes) keeps the levels as typed.
void TVelstoPlotGeometry1::RadioButton1Click() {
  MetEurocodeVariatiesPeilen = RadioButton1->isChecked();
  FormPaint();
}

void TVelstoPlotGeometry1::RadioButton2Click() {
  MetEurocodeVariatiesPeilen = !RadioButton2->isChecked();
  FormPaint();
}

void TVelstoPlotGeometry1::CheckBox1Click() {
  // Not reset on closing, unlike the level choice: the next window reads it back into its check
  // box.
  RasterGlijvlakkenZichtbaar = CheckBox1->isChecked();
  FormPaint();
}

void TVelstoPlotGeometry1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  BewaaktOverig([this] {
    // A new box size drops the enlargement and fits the picture again. Nothing is drawn while no
    // tab is selected.
    ZoomFactor = 1;
    ZoomTonen();
    if (TabSet1->TabIndex() >= 0) FormPaint();
  });
}

void TVelstoPlotGeometry1::closeEvent(QCloseEvent* e) {
  // The base class may refuse the close. Then the choices and the registration must stay, as the
  // window remains in use.
  TInvoerVenster::closeEvent(e);
  if (!e->isAccepted()) return;
  MetEurocodeVariatiesPeilen = false;
  GlijvlakkenAnkerschotTonen = false;
  EurocodeKeuzeZichtbaar = false;
  if (GeometriePlot() == this) RegistrerenGeometriePlot(nullptr, nullptr);
}

void TVelstoPlotGeometry1::keyReleaseEvent(QKeyEvent* e) {
  // Tests the Ctrl bit alone, so Ctrl with Shift and P also opens the print choice.
  if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier))
    BewaaktOverig([this] { SpeedButton3Click(); });
  TInvoerVenster::keyReleaseEvent(e);
}

bool TVelstoPlotGeometry1::eventFilter(QObject* o, QEvent* e) {
  if (o == Image1 && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // True only when the right button is the sole one held, so a right press during a left drag
    // does not reset the zoom.
    if (m->buttons() == Qt::RightButton)
      Bewaakt("65", "(43)", [this] { Image1MouseDown(Qt::RightButton); });
  } else if (o == Image1 && e->type() == QEvent::MouseMove) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint q = m->position().toPoint();
    Bewaakt("66", "(44)", [this, q] { Image1MouseMove(q.x(), q.y()); });
  } else if (o == Image1 && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    // On release the button is no longer among buttons(), so button() must be asked here.
    if (m->button() == Qt::LeftButton) Bewaakt("68", "(46)", [this] { Image1Click(); });
  }
  // Handled mouse events are passed on as well; the base class decides whether they stop here.
  return TInvoerVenster::eventFilter(o, e);
}

TVelstoPlotGeometry1* OpenenGeometriePlot(int Fase) {
  if (auto* oud = Venster<TVelstoPlotGeometry1>(FormNaam)) {
    // Replaced, not closed by the user: the slide-plane choice of the
    // command that opens the new one stays.
    const bool schot = GlijvlakkenAnkerschotTonen;
    // Closing and the destructor both clear the slide-plane flag, which is why it is saved before
    // and put back only after the delete.
    oud->Sluiten();
    delete oud;
    GlijvlakkenAnkerschotTonen = schot;
  }
  auto* v = new TVelstoPlotGeometry1;
  if (PlotVoorTekstEditor) {
    // For the report's figures: made and drawn, never shown.
    v->setAttribute(Qt::WA_DontShowOnScreen);
    v->resize(599, 501);
    // With the attribute set, show() still lays out the widgets and sends the resize, so the
    // scroll box has its real size, but nothing appears on screen.
    v->show();
  } else {
    QWidget* frame = PlaatsenInFrame(v, QSize(599, 501));
    BewarenVensterStand(frame, "AfmetingenPlotGeometrie", true);
  }
  if (v->TabSet1->Aantal() > 0) {
    // With four tabs, phase 3 selects tab index 2; 0 or 7 falls back to the first tab.
    const int tab = Fase >= 1 && Fase <= v->TabSet1->Aantal() ? Fase - 1 : 0;
    v->TabSet1->TabIndex(tab);
  }
  return v;
}

QImage GeometrieAfbeelding(int Fase, QSize Maat) {
  // Stays set after the call, unlike in the print and project picture routes. FormPaint sets its
  // own before each drawing.
  BasisFontGrootte = BepalenBasisFontGrootte(Maat.width(), Maat.height());
  return TekenenAfbeelding(Maat, [Fase] { TekenFase(Fase); });
}

bool GeometrieAfdrukken(QPagedPaintDevice& Doel, int Van, int Tot) {
  const int basis = BasisFontGrootte;
  // Both ends count: 2 to 4 gives three pages, for phases 2, 3 and 4. A Tot below Van gives zero
  // pages, not a negative number.
  const bool gelukt = AfdrukkenPaginas(Doel, std::max(Tot - Van + 1, 0), [Van](int i) {
    BasisFontGrootte = BepalenBasisFontGrootte(0, 0);
    TekenFase(Van + i);
  });
  // Puts back the base that the pages replaced, so later drawing does not inherit the print size.
  BasisFontGrootte = basis;
  return gelukt;
}

bool BewarenGeometrieVoorbeeld(const QString& Projectbestand) {
  if (BezigMetInlezen) return false;
  const QFileInfo f(Projectbestand);
  // The complete base name runs to the last dot, so dam.v2.abc is saved as dam.v2.svg. A name such
  // as .abc has an empty base and writes nothing.
  if (f.completeBaseName().isEmpty()) return false;
  const QString plaatje = f.path() + "/" + f.completeBaseName() + ".svg";
  const int fase = std::max(AantalFasen(), 1);
  const int basis = BasisFontGrootte;
  BasisFontGrootte = BepalenBasisFontGrootte(VoorbeeldMaat.width(), VoorbeeldMaat.height());
  const bool gelukt = BewarenSvg(plaatje, VoorbeeldMaat, Tekst(1102), [fase] { TekenFase(fase); });
  BasisFontGrootte = basis;
  return gelukt;
}

void RegistrerenGeometriePlotVenster() {
  // The directory's number is passed on as the phase, with the same fallback to the first tab.
  RegistrerenOpener(FormNaam, [](int f) -> QWidget* { return OpenenGeometriePlot(f); });
}

}  // namespace ormitra
