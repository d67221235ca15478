#include "ormitra/plots/VelstoGrondVeerkarakteristiek.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSizeGrip>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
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
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/GetalSpinBox.h"
#include "ormitra/vensters/Grondtabelbron.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::plots {

namespace {

constexpr TVensterNaam LabdasNaam = Vensternaam::BerekendeLabdas;

QString G(double v) { return QString::fromStdString(FormaterenGetal(v, 9, 9, 3)); }

QString Nr(int n, int breedte = 3) { return QString::number(n).rightJustified(breedte, QLatin1Char(' ')); }

// "Earthquake Eurocode 8 (Phase no.   n)", the caption of both earthquake boxes.
QString AardbevingTekst() {
  return Tekst(1882) + QStringLiteral(" (") + Tekst(1887) + Nr(AantalBouwfasen) + QStringLiteral(")");
}

// The number a layer box shows: its leading digits, 0 without any.
int LeidendGetal(const std::string& t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  int n = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9' && n < 100000) n = 10 * n + (t[i++] - '0');
  return n;
}

}  // namespace

TVelstoGrondVeerkarakteristiek1::TVelstoGrondVeerkarakteristiek1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 7100;
  if (TGrondTabelBron* b = GrondTabelBron()) Links = b->VeerZijdeLinks();
  setWindowTitle(Tekst(1541));
  setAccessibleName(windowTitle());

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  LabelEffect1 = new QLabel(Tekst(Links ? 1542 : 1543), Panel1);
  LabelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->hide();
  DocPanel1 = new QWidget(Panel1);
  DocPanel1->setObjectName(QStringLiteral("DocPanel1"));
  SpeedButton5 = PlotKnop(DocPanel1, "SpeedButton5", "edit-copy", 1239);
  SpeedButton3 = PlotKnop(DocPanel1, "SpeedButton3", "document-print", 1240);
  SpeedButton1 = PlotKnop(DocPanel1, "SpeedButton1", "zoom-in", 1241);
  SpeedButton2 = PlotKnop(DocPanel1, "SpeedButton2", "zoom-out", 1242);
  SpeedButton2->setEnabled(false);
  auto* balk = new QHBoxLayout(DocPanel1);
  balk->setContentsMargins(0, 0, 0, 0);
  balk->addWidget(SpeedButton5);
  balk->addWidget(SpeedButton3);
  balk->addSpacing(12);
  balk->addWidget(SpeedButton1);
  balk->addWidget(SpeedButton2);

  const TPlotScroll plotScroll = MakenPlotScroll(Panel1, "ScrollBox1", "sp_XYPlot1", Tekst(1541));
  ScrollBox1 = plotScroll.Scroll;
  sp_XYPlot1 = plotScroll.Plot;
  TXYPlot& plot = *sp_XYPlot1;
  plot.Onder.Titel = Tekst(1544) + QStringLiteral(" ") + Tekst(2317);
  plot.Links.Titel = Tekst(1545) + QStringLiteral(" ") + Tekst(2307);
  plot.Onder.Ticks = plot.Links.Ticks = 11;
  plot.Veldkleur = QColor(0xF5, 0xF6, 0xE4);
  plot.setAccessibleName(Tekst(1551));
  TabSet1 = new TTabSet(Panel1, "TabSet1");
  TabSet1->setAccessibleName(Tekst(619));
  auto* l1 = new QVBoxLayout(Panel1);
  auto* kop = new QHBoxLayout;
  kop->addWidget(LabelEffect1);
  kop->addStretch();
  kop->addWidget(Label1);
  kop->addWidget(DocPanel1);
  l1->addLayout(kop);
  l1->addWidget(ScrollBox1, 1);
  l1->addWidget(TabSet1);

  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Label3 = new QLabel(Tekst(1546), Panel2);
  Label3->setObjectName(QStringLiteral("Label3"));
  ComboBox1 = new QComboBox(Panel2);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setAccessibleName(Tekst(1546));
  ComboBox1->lineEdit()->setAccessibleName(Tekst(1546));
  Label3->setBuddy(ComboBox1);
  RadioGroup1 = new QGroupBox(Tekst(2306), Panel2);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioButtonBoven = new QRadioButton(Tekst(1547), RadioGroup1);
  RadioButtonBoven->setObjectName(QStringLiteral("RadioGroup1Item0"));
  RadioButtonOnder = new QRadioButton(Tekst(1548), RadioGroup1);
  RadioButtonOnder->setObjectName(QStringLiteral("RadioGroup1Item1"));
  auto* rg = new QVBoxLayout(RadioGroup1);
  rg->addWidget(RadioButtonBoven);
  rg->addWidget(RadioButtonOnder);
  Label4 = new QLabel(Tekst(1549) + QStringLiteral(" ") + Tekst(2307), Panel2);
  Label4->setObjectName(QStringLiteral("Label4"));
  // The stress level is typed as any number is ("2,5" is 2.5); the arrows
  // step by 10.
  SpinEdit1 = new TGetalSpinBox(Panel2);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setSingleStep(10);
  SpinEdit1->setAccessibleName(Label4->text());
  Label4->setBuddy(SpinEdit1);
  CheckBox1 = new QCheckBox(Tekst(1550), Panel2);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->hide();
  CheckBox2 = new QCheckBox(AardbevingTekst(), Panel2);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox3 = new QCheckBox(Tekst(2469), Panel2);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setToolTip(Tekst(2473));
  Label2 = new QLabel(Tekst(2070), Panel2);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(QStringLiteral("color: red;"));
  Label2->hide();
  auto* l2 = new QHBoxLayout(Panel2);
  auto* laag = new QVBoxLayout;
  laag->addWidget(Label3);
  laag->addWidget(ComboBox1);
  laag->addWidget(Label4);
  laag->addWidget(SpinEdit1);
  l2->addLayout(laag);
  l2->addWidget(RadioGroup1);
  auto* keuzes = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                     static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(Label2)})
    keuzes->addWidget(w);
  l2->addLayout(keuzes);
  l2->addStretch();

  BitBtn3 = new QPushButton(Tekst(4), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn3->setToolTip(Tekst(83));
  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setToolTip(Tekst(311));
  auto* hoofd = new QVBoxLayout(this);
  hoofd->addWidget(Panel1, 1);
  hoofd->addWidget(Panel2);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn3);
  knoppen->addWidget(BitBtn1);
  Image5 = new QSizeGrip(this);
  Image5->setObjectName(QStringLiteral("Image5"));
  Image5->setToolTip(Tekst(2326));
  Image5->setAccessibleName(Tekst(2326));
  knoppen->addWidget(Image5, 0, Qt::AlignRight | Qt::AlignBottom);
  hoofd->addLayout(knoppen);

  // The information box in the lower right corner of the field, and the
  // cursor line at displacement 0.
  plot.NaTekenen = [this](QPainter& p, const QRect& veld) {
    const double x0 = sp_XYPlot1->ToonXMin(), x1 = sp_XYPlot1->ToonXMax();
    if (x1 > x0 && x0 <= 0 && x1 >= 0) {
      const double x = veld.left() + (0 - x0) / (x1 - x0) * veld.width();
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(QPointF(x, veld.top()), QPointF(x, veld.bottom()));
    }
    QStringList regels;
    for (const QString& r : Informatie())
      if (!r.isEmpty()) regels << r;
    if (regels.isEmpty()) return;
    const QFontMetrics fm(p.font());
    int w = 0;
    for (const QString& r : regels) w = std::max(w, fm.horizontalAdvance(r));
    const int h = fm.height() + 2, m = static_cast<int>(regels.size());
    const QRect kader(QPoint(veld.right() - 6 - (w + h / 2 + 8), veld.bottom() - 6 - h * m),
                      QPoint(veld.right() - 6, veld.bottom() - 6));
    if (kader.left() < veld.left() - 2) return;
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(kader);
    p.setPen(Qt::red);
    for (int k = 0; k < m; ++k)
      p.drawText(QRect(kader.left() + 3, kader.top() + 1 + h * k, w + 4, h), Qt::AlignLeft | Qt::AlignVCenter, regels[k]);
  };
  plot.RechtsKlik = [this] { BewaaktOverig([this] { SpeedButton2Click(); }); };

  // The choices as they start.
  RadioGroup1->setVisible(Rekenopties.ConstanteBeddingstijfheid);
  RadioButtonBoven->setChecked(true);
  SpinEdit1->setValue(100);
  CheckBox2->setVisible(AardbevingsBelasting.Aanwezig);
  if (TabsZichtbaar()) {
    for (int f = 1; f <= AantalFasen(); ++f) TabSet1->Toevoegen(Tekst(619) + Nr(f));
    // The phase the soil table shows: the picture reads that table.
    const TGrondTabelBron* b = GrondTabelBron();
    BouwfaseNr = std::clamp(b ? b->Fase(Links) : 1, 1, AantalFasen());
    TabSet1->TabIndex(BouwfaseNr - 1);
    TabSet1->setMinimumHeight(TabSet1->sizeHint().height());
  } else {
    TabSet1->hide();
  }
  // An open coefficient table brings its earthquake choice along, so both
  // boxes agree from the start.
  if (QWidget* labdas = Formvariabele(LabdasNaam))
    if (auto* box = labdas->findChild<QCheckBox*>(QStringLiteral("CheckBox1")))
      CheckBox2->setChecked(box->isChecked() && AardbevingsBelasting.Aanwezig);
  VullenLaagLijst();

  TabSet1->OnClick = [this] { BewaaktOverig([this] { TabSet1Click(); }); };
  connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { BewaaktOverig([this] { ComboBox1Change(); }); });
  connect(RadioButtonBoven, &QRadioButton::toggled, this, [this] {
    BewaaktOverig([this] {
      BovenzijdeLaag = RadioButtonBoven->isChecked();
      BerekenenVeerkarakteristiek();
    });
  });
  connect(SpinEdit1, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    BewaaktOverig([&] {
      VerticaleSpanning = v;
      BerekenenVeerkarakteristiek();
    });
  });
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) { HorizontaleAsNietSchalen = aan; });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox2Click(); }); });
  connect(CheckBox3, &QCheckBox::toggled, this, [this](bool aan) {
    BewaaktOverig([&] {
      InclCohesieTerm = aan;
      BerekenenVeerkarakteristiek();
    });
  });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton1Click(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton2Click(); }); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton3Click(); }); });
  connect(SpeedButton5, &QToolButton::clicked, this,
          [this] { BewaaktOverig([this] { sp_XYPlot1->KopierenNaarKlembord(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Sluiten(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });

  TVensterDiensten diensten;
  // The geometry plot's phase tabs bring this window along.
  diensten.KiezenFase = [this](int i) {
    if (TabsZichtbaar() && i >= 0 && i < TabSet1->Aantal()) TabSet1->TabIndex(i);
  };
  diensten.Opdrachten[TGrondVeerOpdracht::CheckBox2] = [this](int aan) {
    if (CheckBox2->isVisible() || AardbevingsBelasting.Aanwezig) CheckBox2->setChecked(aan != 0);
  };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
  klaar_ = true;
  BerekenenVeerkarakteristiek();
}

TVelstoGrondVeerkarakteristiek1::~TVelstoGrondVeerkarakteristiek1() { klaar_ = false; }

bool TVelstoGrondVeerkarakteristiek1::TabsZichtbaar() const {
  return !(Rekenopties.GrondConstantAlleBouwfasen || AantalBouwfasen == 1);
}

int TVelstoGrondVeerkarakteristiek1::AantalLagen() const {
  const TGrondTabelBron* b = GrondTabelBron();
  return b ? b->AantalLagen(Links, BouwfaseNr) : 0;
}

void TVelstoGrondVeerkarakteristiek1::VullenLaagLijst() {
  const int n = AantalLagen();
  LaagNr = std::clamp(LaagNr, 1, std::max(n, 1));
  const QSignalBlocker stil(ComboBox1);
  ComboBox1->clear();
  for (int i = 1; i <= n; ++i) ComboBox1->addItem(QString::number(i));
  ComboBox1->setCurrentIndex(n > 0 ? LaagNr - 1 : -1);
  ComboBox1->setEditText(QString::number(LaagNr));
}

void TVelstoGrondVeerkarakteristiek1::BerekenenVeerkarakteristiek() {
  if (!klaar_ || VerticaleSpanning <= 0) return;
  const TGrondTabelBron* b = GrondTabelBron();
  if (!b) return;
  const TStringGrid* g = b->Tabel(Links);
  TVeerVraag v;
  v.Links = Links;
  v.Fase = BouwfaseNr;
  v.Laag = LaagNr;
  v.SigmaV = VerticaleSpanning;
  v.Boven = BovenzijdeLaag;
  v.CohesieTerm = InclCohesieTerm;
  v.Aardbeving = AardbevingsBelasting.Aanwezig && CheckBox2->isChecked();
  // The earthquake is the last phase when every phase has the same soil.
  v.FaseAardbeving = b->FaseTabsZichtbaar() ? b->Fase(Links) : AantalFasen();
  v.Kolom = [g, r = LaagNr + 1](int c) {
    return g && r < g->RowCount() && c < g->ColCount() ? g->LezenGetal(c, r) : 0.0;
  };
  Uitkomst = ormitra::plots::BerekenenVeerkarakteristiek(v);
  for (const TMeldingRegel& m : Uitkomst.Meldingen) TonenMelding(m.Tekst, m.Soort, platform::Knop::OK);
  if (!Uitkomst.Getekend) return;
  Label2->setVisible(Uitkomst.OCRLabel);
  const TVeerkarakteristiek& k = Uitkomst.Karakteristiek;
  TPlotReeks r;
  r.Kleur = Qt::black;
  r.Dikte = 2;
  r.Merk = TMerk::Kruis;
  r.Legenda = Tekst(1551);
  for (const TPunt& q : k.Punten) r.Punten.emplace_back(q.x, q.y);
  TXYPlot& plot = *sp_XYPlot1;
  plot.Reeksen = {std::move(r)};
  const double x0 = HorizontaleAsNietSchalen ? plot.Onder.Min : k.XMin;
  const double x1 = HorizontaleAsNietSchalen ? plot.Onder.Max : k.XMax;
  plot.ZettenBereik(x0, x1, k.YMin, k.YMax);
  // What the information box says, for a screen reader too.
  QStringList regels = Informatie();
  regels.removeAll(QString());
  plot.setAccessibleDescription(regels.join(QStringLiteral("; ")));
}

QStringList TVelstoGrondVeerkarakteristiek1::Informatie() const {
  QStringList r;
  r << (TabsZichtbaar() ? Tekst(641) + QString::number(BouwfaseNr) : QString());
  r << Tekst(1554) + QString::number(LaagNr) + Tekst(Links ? 1552 : 1553);
  r << (RadioButtonBoven->isChecked() ? Tekst(1547) : RadioButtonOnder->isChecked() ? Tekst(1548)
                                                                                    : QString());
  r << Tekst(1555) + QStringLiteral(" ") + Tekst(2307) + QStringLiteral(": ") + G(VerticaleSpanning);
  return r;
}

void TVelstoGrondVeerkarakteristiek1::TabSet1Click() {
  if (!klaar_) return;
  BouwfaseNr = std::max(TabSet1->TabIndex(), 0) + 1;
  // The soil table shows the same phase, so that the picture reads it.
  if (TGrondTabelBron* b = GrondTabelBron())
    if (TTabSet* t = b->FaseTabs(Links); t && b->FaseTabsZichtbaar() && BouwfaseNr - 1 < t->Aantal())
      t->TabIndex(BouwfaseNr - 1);
  VullenLaagLijst();
  BerekenenVeerkarakteristiek();
}

void TVelstoGrondVeerkarakteristiek1::ComboBox1Change() {
  std::string t = ComboBox1->currentText().toStdString();
  VerwijderenNietCijfers(t);
  if (QString::fromStdString(t) != ComboBox1->currentText()) {
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->setEditText(QString::fromStdString(t));
  }
  // Only layers the phase has: an empty box or a number beyond them picks
  // nothing new.
  const int n = LeidendGetal(t);
  if (n < 1 || n > AantalLagen()) return;
  LaagNr = n;
  BerekenenVeerkarakteristiek();
}

void TVelstoGrondVeerkarakteristiek1::CheckBox2Click() {
  BerekenenVeerkarakteristiek();
  UitvoerenOpdracht(LabdasNaam, TBerekendeLabdasOpdracht::CheckBox1, CheckBox2->isChecked() ? 1 : 0);
}

void TVelstoGrondVeerkarakteristiek1::ZoomToepassen() {
  ToepassenZoom(Zoomfactor, *ScrollBox1, *sp_XYPlot1, *Label1, *SpeedButton2);
}

void TVelstoGrondVeerkarakteristiek1::SpeedButton1Click() {
  Zoomfactor *= 1.15;
  ZoomToepassen();
}

void TVelstoGrondVeerkarakteristiek1::SpeedButton2Click() {
  Zoomfactor /= 1.15;
  ZoomToepassen();
}

void TVelstoGrondVeerkarakteristiek1::SpeedButton3Click() {
  // This plot goes on paper (not the input geometry): the phase shown or
  // every phase, one page each.
  if (VelstoKeuzePrinten1) VelstoKeuzePrinten1->close();
  TPrintBron bron;
  bron.Titel = LabelEffect1->text();
  bron.AantalFasen = TabsZichtbaar() ? AantalFasen() : 1;
  bron.HuidigeFase = BouwfaseNr;
  bron.ToonFase = [this](int f) {
    if (TabsZichtbaar()) TabSet1->TabIndex(f - 1);
  };
  bron.Plot = [this]() -> const TXYPlot* { return sp_XYPlot1; };
  // The page carries the heading of the other printed plots: what it shows
  // and the phase (the information box is part of the plot itself). With
  // the soil the same in every phase no phase is named.
  bron.Memo = [this] {
    QStringList kop{LabelEffect1->text()};
    if (TabsZichtbaar() || AantalFasen() <= 1) kop << FaseKopRegel(BouwfaseNr);
    return kop;
  };
  bron.MemoRegels = 2;
  VelstoKeuzePrinten1 = new TVelstoSturingPrintPlot1(this, std::move(bron));
  VelstoKeuzePrinten1->show();
}

void TVelstoGrondVeerkarakteristiek1::resizeEvent(QResizeEvent* e) {
  TInvoerVenster::resizeEvent(e);
  Zoomfactor = 1;
  ZoomToepassen();
}

void TVelstoGrondVeerkarakteristiek1::closeEvent(QCloseEvent* e) {
  if (VelstoKeuzePrinten1) VelstoKeuzePrinten1->close();
  TInvoerVenster::closeEvent(e);
}

TVelstoGrondVeerkarakteristiek1* OpenenVeerkarakteristiek() {
  // A new window for the side asked for: the open one goes first.
  if (QWidget* oud = Formvariabele(TVelstoGrondVeerkarakteristiek1::FormNaam)) {
    SluitenKindvenster(oud);
    delete oud;
  }
  auto* v = new TVelstoGrondVeerkarakteristiek1;
  BewarenVensterStand(PlaatsenInFrame(v, QSize(477, 614)), "AfmetingenPlotGrondVeerKarakteristiek", true);
  return v;
}

void RegistrerenVeerkarakteristiek() {
  RegistrerenOpener(TVelstoGrondVeerkarakteristiek1::FormNaam,
                    [](int) -> QWidget* { return OpenenVeerkarakteristiek(); });
}

}  // namespace ormitra::plots
