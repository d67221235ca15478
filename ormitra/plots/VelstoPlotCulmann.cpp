#include "ormitra/plots/VelstoPlotCulmann.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/run/Runuitkomst.h"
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
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoPlotCulmannDrukken1;
constexpr int MaxCulmannLengte = 20;
constexpr double MaxBeeldPixels = 16e6;


QString Lengte(double x) { return QString::fromStdString(FormaterenGetal(x, 9, 9, 3)); }

}  // namespace

int StapLengte(double& Gekozen, bool Omhoog) {
  const TReeksStap s = StapInReeks(Runresultaat().Wand(), Gekozen, Omhoog);
  Gekozen = s.Lengte;
  return std::clamp(s.Nummer, 1, MaxCulmannLengte);
}

TVelstoPlotCulmannDrukken1::TVelstoPlotCulmannDrukken1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 7520;
  setWindowTitle(Tekst(1102));
  setAccessibleName(Tekst(1102));
  setToolTip(Tekst(2302));

  auto* balk = new QWidget(this);
  balk->setObjectName("DocPanel3");
  SpeedButton5 = GereedschapKnop(balk, "SpeedButton5", "edit-copy", Tekst(1103), Tekst(1103));
  SpeedButton3 = GereedschapKnop(balk, "SpeedButton3", "document-print", Tekst(1104), Tekst(1104));
  SpeedButton1 = GereedschapKnop(balk, "SpeedButton1", "zoom-in", QStringLiteral("+"), Tekst(1105));
  SpeedButton2 = GereedschapKnop(balk, "SpeedButton2", "zoom-out", QStringLiteral("-"), Tekst(1106));
  auto* bl = new QHBoxLayout(balk);
  bl->setContentsMargins(0, 0, 0, 0);
  for (QToolButton* k : {SpeedButton5, SpeedButton3, SpeedButton1, SpeedButton2}) bl->addWidget(k);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");

  Panel4 = new QWidget(this);
  Panel4->setObjectName("Panel4");
  auto* Label5 = new QLabel(Tekst(821), Panel4);
  Label5->setObjectName("Label5");
  Edit1 = new QLineEdit(Panel4);
  Edit1->setObjectName("Edit1");
  Edit1->setReadOnly(true);
  Edit1->setMaximumWidth(90);
  Label5->setBuddy(Edit1);
  Edit1->setAccessibleName(Tekst(821));
  SpinButton1Up = GereedschapKnop(Panel4, "SpinButton1Up", "go-up", QStringLiteral("+"), Tekst(821) + " +");
  SpinButton1Down = GereedschapKnop(Panel4, "SpinButton1Down", "go-down", QStringLiteral("-"), Tekst(821) + " -");
  auto* pl = new QHBoxLayout(Panel4);
  pl->setContentsMargins(0, 0, 0, 0);
  pl->addWidget(Label5);
  pl->addWidget(Edit1);
  pl->addWidget(SpinButton1Up);
  pl->addWidget(SpinButton1Down);

  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Tekst(311));
  BitBtn2 = new QPushButton(Tekst(4), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(Tekst(83));

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setAccessibleName(Tekst(1102));
  const auto pagina = [this](const char* box, const char* beeld, const char* groep, QScrollArea*& s, QLabel*& i,
                             QRadioButton*& actief, QRadioButton*& passief) {
    auto* w = new QWidget;
    s = new QScrollArea(w);
    s->setObjectName(box);
    s->setAccessibleName(Tekst(1102));
    s->setWidgetResizable(false);
    s->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    i = new QLabel;
    i->setObjectName(beeld);
    i->setScaledContents(true);
    i->setAccessibleName(Tekst(1102));
    s->setWidget(i);
    auto* g = new QGroupBox(Tekst(1095), w);
    g->setObjectName(groep);
    actief = new QRadioButton(Tekst(1107), g);
    actief->setObjectName(QString::fromLatin1(groep) + "Item0");
    passief = new QRadioButton(Tekst(1108), g);
    passief->setObjectName(QString::fromLatin1(groep) + "Item1");
    actief->setChecked(true);
    auto* knoppen = new QButtonGroup(g);
    knoppen->addButton(actief, 0);
    knoppen->addButton(passief, 1);
    auto* gl = new QHBoxLayout(g);
    gl->addWidget(actief);
    gl->addWidget(passief);
    auto* l = new QVBoxLayout(w);
    l->addWidget(s, 1);
    l->addWidget(g, 0, Qt::AlignRight);
    return w;
  };
  TabbedNotebook1->addTab(pagina("ScrollBox1", "Image1", "RadioGroup1", ScrollBox1, Image1, RadioGroup1Actief,
                                 RadioGroup1Passief),
                          Tekst(527));
  TabbedNotebook1->addTab(pagina("ScrollBox2", "Image2", "RadioGroup2", ScrollBox2, Image2, RadioGroup2Actief,
                                 RadioGroup2Passief),
                          Tekst(528));

  TabSet1 = new TTabSet(this, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619).trimmed());
  Image5 = new QLabel(this);
  Image5->setObjectName("Image5");
  Image5->setFixedSize(16, 16);
  Image5->setPixmap(style()->standardIcon(QStyle::SP_TitleBarNormalButton).pixmap(16, 16));
  Image5->setToolTip(Tekst(2326));
  Image5->setAccessibleName(Tekst(2326));

  auto* boven = new QHBoxLayout;
  boven->addWidget(balk);
  boven->addWidget(Label1);
  boven->addStretch(1);
  boven->addWidget(Panel4);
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
  lay->addWidget(TabbedNotebook1, 1);
  lay->addLayout(onder);

  for (int i = 1; i <= Runresultaat().AantalFasen(); ++i) TabSet1->Toevoegen(Tekst(619) + QString::number(i));
  LengteIndex = 0;
  ZoomFactor = 1;
  SpeedButton2->setEnabled(false);
  Label1->clear();
  PlotNaarPrinter = false;
  Panel4->setVisible(Runresultaat().Wand().LengteKeuze == 2);
  if (Runresultaat().Wand().LengteKeuze == 2) {
    GekozenLengte = Runresultaat().Wand().StartLengteWand;
    Edit1->setText(Lengte(Runresultaat().Wand().StartLengteWand));
  }

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton1Click(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton2Click(); }); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton3Click(); }); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton5Click(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1UpClick(); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this,
          [this] { BewaaktOverig([this] { SpinButton1DownClick(); }); });
  for (QRadioButton* r : {RadioGroup1Actief, RadioGroup1Passief, RadioGroup2Actief, RadioGroup2Passief})
    connect(r, &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) BewaaktOverig([this] { FormPaint(); });
    });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this] { BewaaktOverig([this] { TabbedNotebook1Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  TabSet1->OnClick = [this] { BewaaktOverig([this] { TabSet1Click(); }); };
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  // The box's size is known only when the window is laid out on the
  // screen, after it is made: the picture follows the box's own size.
  ScrollBox1->viewport()->installEventFilter(this);
  ScrollBox2->viewport()->installEventFilter(this);
}

bool TVelstoPlotCulmannDrukken1::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Resize && o == Box(Pagina())->viewport()) {
    // The picture fills the box again (zoomed as it was) and is drawn at
    // that size; a picture of that size already is left as it is.
    const QSize maat = BeeldMaat(Pagina());
    if (Beeldvak(Pagina())->size() != maat || beeld_.size() != maat)
      BewaaktOverig([this] {
        ZoomTonen();
        FormPaint();
      });
  }
  return TInvoerVenster::eventFilter(o, e);
}

TVelstoPlotCulmannDrukken1::~TVelstoPlotCulmannDrukken1() {
  // Its print choice goes with it.
  if (QWidget* keuze = Formvariabele(Vensternaam::VelstoPrintCulmann1)) {
    SluitenKindvenster(keuze);
    delete keuze;
  }
}

QScrollArea* TVelstoPlotCulmannDrukken1::Box(int p) const { return p == 1 ? ScrollBox2 : ScrollBox1; }
QLabel* TVelstoPlotCulmannDrukken1::Beeldvak(int p) const { return p == 1 ? Image2 : Image1; }
int TVelstoPlotCulmannDrukken1::Pagina() const { return std::max(TabbedNotebook1->currentIndex(), 0); }
void TVelstoPlotCulmannDrukken1::KiezenPagina(int p) { TabbedNotebook1->setCurrentIndex(p); }
char TVelstoPlotCulmannDrukken1::Zijde() const { return Pagina() == 1 ? 'R' : 'L'; }
int TVelstoPlotCulmannDrukken1::SoortIndex(int p) const {
  return (p == 1 ? RadioGroup2Passief : RadioGroup1Passief)->isChecked() ? 1 : 0;
}
char TVelstoPlotCulmannDrukken1::Soort() const { return SoortIndex(Pagina()) == 1 ? 'P' : 'A'; }
void TVelstoPlotCulmannDrukken1::KiezenSoort(int p, int item) {
  QRadioButton* r = p == 1 ? (item == 1 ? RadioGroup2Passief : RadioGroup2Actief)
                           : (item == 1 ? RadioGroup1Passief : RadioGroup1Actief);
  // A radio group's click handler runs also when code changes it.
  if (r->isChecked())
    FormPaint();
  else
    r->setChecked(true);
}

void TVelstoPlotCulmannDrukken1::FormPaint() {
  platform::Haak().BezigCursor(true);
  struct Cursor {
    ~Cursor() { platform::Haak().BezigCursor(false); }
  } cursor;
  QScrollArea* box = Box(Pagina());
  QLabel* vak = Beeldvak(Pagina());
  if (ZoomFactor <= 1) vak->resize(box->viewport()->size().expandedTo(QSize(1, 1)));
  // Both pages use the size of the first box; the boxes are alike.
  BasisFontGrootte = BepalenBasisFontGrootte(ScrollBox1->width(), ScrollBox1->height());
  if (TabSet1->TabIndex() < 0) return;
  LengteIndex = std::max(LengteIndex, 1);
  const int fase = TabSet1->TabIndex() + 1, nr = LengteIndex;
  const char zijde = Zijde(), soort = Soort();
  beeld_ = TekenenAfbeelding(vak->size().expandedTo(QSize(1, 1)),
                             [=] { TekenGeometrie(fase, nr, zijde, soort); });
  vak->setPixmap(QPixmap::fromImage(beeld_));
}

TVelstoPlotCulmannDrukken1::TFiguur TVelstoPlotCulmannDrukken1::Getoond() const {
  return {TabSet1->TabIndex() + 1, std::max(LengteIndex, 1), Zijde(), Soort()};
}

bool TVelstoPlotCulmannDrukken1::Afdrukken(QPagedPaintDevice& Doel) {
  if (TabSet1->TabIndex() < 0) return false;
  LengteIndex = std::max(LengteIndex, 1);
  return Afdrukken(Doel, {Getoond()});
}

bool TVelstoPlotCulmannDrukken1::Afdrukken(QPagedPaintDevice& Doel, const std::vector<TFiguur>& Figuren) {
  if (Figuren.empty()) return false;
  const int basis = BasisFontGrootte;
  const bool gelukt = AfdrukkenPaginas(Doel, static_cast<int>(Figuren.size()), [&](int i) {
    const TFiguur& f = Figuren[static_cast<std::size_t>(i)];
    BasisFontGrootte = BepalenBasisFontGrootte(0, 0);
    TekenGeometrie(f.Fase, f.LengteNr, f.Zijde, f.Soort);
  });
  BasisFontGrootte = basis;
  return gelukt;
}

void TVelstoPlotCulmannDrukken1::ZoomTonen() {
  if (ZoomFactor > 1) {
    Label1->setText(Tekst(1109) + Lengte(ZoomFactor));
    SpeedButton2->setEnabled(true);
  } else {
    ZoomFactor = 1;
    Label1->clear();
    SpeedButton2->setEnabled(false);
  }
  for (int p : {0, 1}) Beeldvak(p)->resize(BeeldMaat(p));
}

QSize TVelstoPlotCulmannDrukken1::BeeldMaat(int p) const {
  const QSize k = Box(p)->viewport()->size().expandedTo(QSize(1, 1));
  return ZoomFactor > 1 ? QSize(Rond(ZoomFactor * k.width()), Rond(ZoomFactor * k.height())) : k;
}

void TVelstoPlotCulmannDrukken1::TabbedNotebook1Click() {
  ZoomTonen();
  FormPaint();
}

void TVelstoPlotCulmannDrukken1::SpeedButton1Click() {
  ZoomFactor *= 1.15;
  const QSize k = ScrollBox1->viewport()->size();
  // A picture too large to hold: one step back, as when the screen runs out
  // of graphic resources.
  if (ZoomFactor * k.width() * ZoomFactor * k.height() > MaxBeeldPixels) ZoomFactor /= 1.32251;
  ZoomTonen();
  FormPaint();
}

void TVelstoPlotCulmannDrukken1::SpeedButton2Click() {
  ZoomFactor = std::max(1.0, ZoomFactor / 1.15);
  ZoomTonen();
  FormPaint();
}

void TVelstoPlotCulmannDrukken1::SpinButton1UpClick() {
  LengteIndex = StapLengte(GekozenLengte, true);
  Edit1->setText(Lengte(GekozenLengte));
  TabSet1Click();
}

void TVelstoPlotCulmannDrukken1::SpinButton1DownClick() {
  LengteIndex = StapLengte(GekozenLengte, false);
  Edit1->setText(Lengte(GekozenLengte));
  TabSet1Click();
}

void TVelstoPlotCulmannDrukken1::SpeedButton5Click() {
  const int fase = TabSet1->TabIndex() + 1, nr = std::max(LengteIndex, 1);
  const char zijde = Zijde(), soort = Soort();
  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("image/svg+xml"), TekenenSvg(Beeldvak(Pagina())->size(), Tekst(1102), [=] {
                  TekenGeometrie(fase, nr, zijde, soort);
                }));
  mime->setImageData(beeld_);
  QApplication::clipboard()->setMimeData(mime);
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

void TVelstoPlotCulmannDrukken1::SpeedButton3Click() { OpenenPrintCulmann(this); }

void TVelstoPlotCulmannDrukken1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  BewaaktOverig([this] {
    ZoomFactor = 1;
    ZoomTonen();
    FormPaint();
  });
}

TVelstoPlotCulmannDrukken1* OpenenPlotCulmann() {
  if (auto* oud = Venster<TVelstoPlotCulmannDrukken1>(FormNaam)) {
    oud->Sluiten();
    delete oud;
  }
  auto* v = new TVelstoPlotCulmannDrukken1;
  QWidget* frame = PlaatsenInFrame(v, QSize(640, 560));
  BewarenVensterStand(frame, "AfmetingenPlotCulmannDrukken", true);
  return v;
}

void RegistrerenCulmannVenster() {
  RegistrerenOpener(FormNaam, [](int) -> QWidget* { return OpenenPlotCulmann(); });
}

}  // namespace ormitra
