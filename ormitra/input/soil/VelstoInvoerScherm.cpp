#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoBeddingConstante.h"
#include "ormitra/input/soil/VelstoOverconsolidatie.h"
#include "ormitra/input/soil/VelstoSchelpfactor.h"
#include "ormitra/input/soil/VelstoTriLineair.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/Grondtabel.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/Wandwrijving.h"
#include "ormitra/vensterkern/GridKlembord.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/HojaCalc.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/Dialogen.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoInvoerScherm1_1;

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }

// The sub-windows this window owns, by their form variables.
constexpr TVensterNaam subvensters[] = {Vensternaam::VelstoLabdaProb1, Vensternaam::VelstoExtraGrWat1, Vensternaam::BerekendeLabdas,
                                        TVelstoTriLineair::FormNaam, Vensternaam::VelstoGrondVeerkarakteristiek1,
                                        TOverconsolidatieRatio::FormNaam, TAardBevingsBelastingEurocode8::FormNaam,
                                        TShellFactor::FormNaam, TBeddingConstante::FormNaam};

QToolButton* Knop(QWidget* ouder, const char* naam, const QString& tekst, const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setText(tekst);
  k->setToolTip(hint);
  k->setAccessibleName(hint.isEmpty() ? tekst : hint);
  return k;
}

QToolButton* Pijl(QWidget* ouder, const QString& naam, Qt::ArrowType pijl, const QString& stap) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setArrowType(pijl);
  k->setAccessibleName(stap);
  return k;
}

QComboBox* Keuze(QWidget* ouder, const char* naam) {
  auto* c = new QComboBox(ouder);
  c->setObjectName(naam);
  return c;
}

// The soil tables keep 1 to 26 rows; a new row shows zeros.
TRijGrenzen RijGrenzen() {
  TRijGrenzen grenzen;
  grenzen.EersteKolom = 1;
  grenzen.MinAantal = 1;
  grenzen.MaxAantal = MaxGrondRijen;
  grenzen.NieuweTekst = FormaterenGetal(0, 9, 9, 3);
  return grenzen;
}

// A cell still holds the text it was filled with.
bool Ongewijzigd(const TStringGrid& g, int c, int r) {
  const TStringGrid::TCel cel = g.LezenCel(c, r);
  return cel.Gevuld && cel.Tekst == cel.GevuldeTekst;
}

}  // namespace

// Everything the window and its import can write, as it was before the
// window raised the counts: Cancel puts it all back.
struct TVelstoInvoerScherm1_1::Momentopname {
  TGrondlagen Grond;
  TGrondinvoer Invoer;
  bool Labdas, GrondConstant;  // the two run options the window sets
  TAardbevingsBelasting Aardbeving;
  int Fasen;
  TVerhoogdeLaagAantallen Verhoogd;
};

TVelstoInvoerScherm1_1::TVelstoInvoerScherm1_1(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  InvoerGroep(TInvoerGroep::Grond);
  HelpContext = 7000;
  SchalenFormulier(this);
  momentopname_.reset(new Momentopname{Grondlagen, Grondinvoer, Rekenopties.LabdasDoorProgramma,
                                       Rekenopties.GrondConstantAlleBouwfasen, AardbevingsBelasting,
                                       AantalBouwfasen, VerhoogdeLaagAantallen});
  rijBuffer_ = std::make_unique<TRijBuffer>();

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  MakenPagina(Links, true);
  MakenPagina(Rechts, false);
  Label9 = Links.AantalLabel;
  Label3 = Rechts.AantalLabel;
  TabbedNotebook1->addTab(Links.Pagina, T(527));
  TabbedNotebook1->addTab(Rechts.Pagina, T(528));
  TabbedNotebook1->setAccessibleName(T(1572));

  LabelEffect3 = MaakOnderdeel<QLabel>(this, "LabelEffect3", {});
  LabelEffect3->setStyleSheet(QStringLiteral("font-weight: bold;"));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", {});
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  Label4 = MaakOnderdeel<QLabel>(this, "Label4", {});
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", {});

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Label6 = MaakOnderdeel<QLabel>(Panel1, "Label6", {});
  ComboBox1 = Keuze(Panel1, "ComboBox1");
  ComboBox2 = Keuze(Panel1, "ComboBox2");
  CheckBox1 = MaakOnderdeel<QCheckBox>(Panel1, "CheckBox1", T(527));
  CheckBox2 = MaakOnderdeel<QCheckBox>(Panel1, "CheckBox2", T(528));
  BitBtn4 = MaakOnderdeel<QPushButton>(Panel1, "BitBtn4", T(1481));
  CheckBox3 = MaakOnderdeel<QCheckBox>(this, "CheckBox3", T(1576));
  BitBtn7 = MaakOnderdeel<QPushButton>(this, "BitBtn7", T(1860));
  Button1 = MaakOnderdeel<QPushButton>(this, "Button1", T(1573));
  Button2 = MaakOnderdeel<QPushButton>(this, "Button2", T(1580));
  Button5 = MaakOnderdeel<QPushButton>(this, "Button5", T(1574));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", T(4));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", T(3));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", T(2407));
  BitBtn1->setDefault(true);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(500);

  // The body scrolls inside the window; the OK row stays below it.
  auto* lay = new QVBoxLayout;
  lay->addLayout(KopRij({Label4}, {LabelEffect7}));
  auto* kop2 = new QHBoxLayout;
  kop2->addWidget(LabelEffect3);
  kop2->addStretch();
  kop2->addWidget(Label5);
  lay->addLayout(kop2);
  lay->addWidget(TabbedNotebook1, 1);
  auto* kopie = new QHBoxLayout(Panel1);
  kopie->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, ComboBox1, ComboBox2, CheckBox1, CheckBox2, BitBtn4})
    kopie->addWidget(w);
  kopie->addStretch();
  lay->addWidget(Panel1);
  auto* opties = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, BitBtn7, Button1, Button2, Button5}) opties->addWidget(w);
  opties->addStretch();
  lay->addLayout(opties);
  auto* venster = new QVBoxLayout(this);
  venster->addWidget(SchuifbareInhoud(this, lay), 1);
  venster->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  // Creation, in the order the handlers rely on.
  NetGeopend = true;
  BouwfaseNr = 1;
  if (AantalBouwfasen < 1) AantalBouwfasen = 1;
  tabsZichtbaar_ = !(Rekenopties.GrondConstantAlleBouwfasen || AantalBouwfasen == 1);
  if (Rekenopties.ProbabilistischeBerekening) Rekenopties.LabdasDoorProgramma = true;
  VullenGrids();
  KoppelenPagina(Links);
  KoppelenPagina(Rechts);
  if (Rekenopties.ProbabilistischeBerekening && Kansinstellingen.GrondLinksRechtsGecorreleerd) TabbedNotebook1->setTabText(1, T(1556));
  VullenGrid(Links, 1);
  VullenGrid(Rechts, 1);

  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this](int i) { Bewaakt("53", "(37)", [&] { PaginaGewisseld(i); }); });
  // The curved-planes box reaches the project when the table is stored and
  // checked (ControlerenEnOpslaan), so a refused OK leaves it as it was.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { BijwerkenKopieKnop(); });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { BijwerkenKopieKnop(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { BijwerkenKopieKnop(); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { BijwerkenKopieKnop(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn4Click(); }); });
  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  connect(BitBtn7, &QPushButton::clicked, this,
          [this] { BewaaktOverig([this] { OpenenSubvenster(TAardBevingsBelastingEurocode8::FormNaam, false); }); });
  connect(Button1, &QPushButton::clicked, this,
          [this] { BewaaktOverig([this] { OpenenSubvenster(Vensternaam::VelstoLabdaProb1, true); }); });
  connect(Button2, &QPushButton::clicked, this,
          [this] { BewaaktOverig([this] { OpenenSubvenster(Vensternaam::VelstoExtraGrWat1, true); }); });
  connect(Button5, &QPushButton::clicked, this,
          [this] { BewaaktOverig([this] { OpenenSubvenster(TVelstoTriLineair::FormNaam, true); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { BewaaktOverig([this] { Timer1Timer(); }); });
  if (Rekenopties.EnkelePaal) Timer1->start();

  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  diensten.KiezenFase = [this](int i) {
    for (TGrondPagina* p : {&Links, &Rechts})
      if (tabsZichtbaar_ && i >= 0 && i < p->Tabs->Aantal()) p->Tabs->TabIndex(i);
  };
  // The geometry plot's click on a soil region: its side's page and tab.
  diensten.Opdrachten[TGrondeigenschappenOpdracht::TabbedNotebook1] = [this](int p) { TabbedNotebook1->setCurrentIndex(p); };
  diensten.Opdrachten[TGrondeigenschappenOpdracht::TabSet2] = [this](int i) { Links.Tabs->TabIndex(i); };
  diensten.Opdrachten[TGrondeigenschappenOpdracht::TabSet1] = [this](int i) { Rechts.Tabs->TabIndex(i); };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
  RegistrerenGrondTabelBron(this, this);
  gebouwd_ = true;
}

TVelstoInvoerScherm1_1::~TVelstoInvoerScherm1_1() { Afsluiten(); }

void TVelstoInvoerScherm1_1::MakenPagina(TGrondPagina& p, bool links) {
  p.Links = links;
  p.Pagina = new QWidget(TabbedNotebook1);
  p.Pagina->setObjectName(links ? "TabPage1" : "TabPage2");
  QWidget* w = p.Pagina;
  p.Titel = MaakOnderdeel<QLabel>(w, links ? "LabelEffect1" : "LabelEffect2", {});
  p.Titel->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  p.FaseLabel = MaakOnderdeel<QLabel>(w, links ? "Label2" : "Label1", {});
  p.AantalLabel = MaakOnderdeel<QLabel>(w, links ? "Label9" : "Label3", T(1575));
  QLabel* aantalLabel = p.AantalLabel;
  p.Aantal = MaakOnderdeel<QLineEdit>(w, links ? "Edit8" : "Edit1", {});
  p.Aantal->setMaximumWidth(50);
  aantalLabel->setBuddy(p.Aantal);
  const QString spin = links ? QStringLiteral("SpinButton2") : QStringLiteral("SpinButton1");
  p.Op = Pijl(w, spin + "Up", Qt::UpArrow, QStringLiteral("+1"));
  p.Neer = Pijl(w, spin + "Down", Qt::DownArrow, QString::fromUtf8("\u22121"));
  p.PijlLinks = MaakOnderdeel<QLabel>(w, links ? "Label16" : "Label14", QStringLiteral("<----"));
  p.PijlRechts = MaakOnderdeel<QLabel>(w, links ? "Label17" : "Label15", QStringLiteral("---->"));
  for (QLabel* l : {p.PijlLinks, p.PijlRechts}) l->setAutoFillBackground(true);
  p.Undo = MaakOnderdeel<QPushButton>(w, links ? "UndoButton1" : "UndoButton2", T(1859));
  p.Redo = MaakOnderdeel<QPushButton>(w, links ? "RedoButton1" : "RedoButton2", T(1858));
  p.Undo->setEnabled(false);
  p.Redo->setEnabled(false);
  p.OCR = MaakOnderdeel<QCheckBox>(w, links ? "CheckBox5" : "CheckBox6", T(2067));
  p.Schelp = MaakOnderdeel<QPushButton>(w, links ? "BitBtn5" : "BitBtn6", T(2088));
  p.Labdas = MaakOnderdeel<QPushButton>(w, links ? "BitBtn8" : "BitBtn9", T(1578));
  p.Veer = MaakOnderdeel<QPushButton>(w, links ? "BitBtn11" : "BitBtn10", T(1581));
  for (QPushButton* b : {p.Labdas, p.Veer}) b->setToolTip(T(2467));
  p.Tabs = new TTabSet(w, links ? "TabSet2" : "TabSet1");
  p.Tabs->setAccessibleName(T(619));
  p.Grid = new TStringGrid(w, links ? "StringGrid1" : "StringGrid2");
  p.Grid->EditorAltijdTonen(true);
  p.Grid->Benoemen(T(1572) + " - " + T(links ? 527 : 528));
  p.VerwijderLabel = MaakOnderdeel<QLabel>(w, links ? "Label12" : "Label11", T(2434));
  p.InvoegLabel = MaakOnderdeel<QLabel>(w, links ? "Label13" : "Label10", T(2435));
  p.AltLabel = MaakOnderdeel<QLabel>(w, links ? "Label18" : "Label19", T(2436));
  p.AltLabel->setToolTip(T(2440));
  p.Verwijderen = Keuze(w, links ? "ComboBox5" : "ComboBox4");
  p.Invoegen = Keuze(w, links ? "ComboBox6" : "ComboBox3");
  p.VerwijderLabel->setBuddy(p.Verwijderen);
  p.InvoegLabel->setBuddy(p.Invoegen);
  p.Import = Knop(w, links ? "CSV_Bestand" : "SpeedButton1", QStringLiteral("CSV/PRN"), T(2453));
  p.NaarKlembord = Knop(w, links ? "SpeedButton2" : "SpeedButton3", {}, T(2454));
  p.NaarKlembord->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  p.NaarExcel = Knop(w, links ? "NaarExcelLinks" : "NaarExcelRechts", {}, T(2131));
  // Icons of our own in full colour: the desktop theme's arrows are grey
  // symbols that look disabled beside the coloured buttons.
  p.NaarExcel->setIcon(platform::qt::EigenIcoon(QStringLiteral("ormitra-naar-spreadsheet")));
  p.VanExcel = Knop(w, links ? "VanExcelLinks" : "VanExcelRechts", {}, T(2132));
  p.VanExcel->setIcon(platform::qt::EigenIcoon(QStringLiteral("ormitra-van-spreadsheet")));
  p.VanExcel->setEnabled(false);
  p.Toetsen = MaakOnderdeel<QLabel>(w, links ? "Label8" : "Label7", T(2366));
  p.Toetsen->setToolTip(T(2367));
  // Column-copy arrows: left page UpDown1, 4, 6; right page UpDown2, 3, 5.
  const char* namen[2][3] = {{"UpDown1", "UpDown4", "UpDown6"}, {"UpDown2", "UpDown3", "UpDown5"}};
  for (int i = 0; i < 3; ++i) {
    const int kolom = 9 + 2 * i;
    auto* paar = new QWidget(w);
    paar->setObjectName(namen[links ? 0 : 1][i]);
    paar->setToolTip(T(2413));
    auto* h = new QHBoxLayout(paar);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    const QString basis = QString::fromLatin1(namen[links ? 0 : 1][i]);
    p.KolomKopie[i][0] = Pijl(paar, basis + "Links", Qt::LeftArrow,
                              T(2413) + QStringLiteral(" %1 \u2192 %2").arg(kolom + 1).arg(kolom));
    p.KolomKopie[i][1] = Pijl(paar, basis + "Rechts", Qt::RightArrow,
                              T(2413) + QStringLiteral(" %1 \u2192 %2").arg(kolom).arg(kolom + 1));
    for (QToolButton* k : p.KolomKopie[i]) {
      k->setToolTip(T(2413));
      h->addWidget(k);
    }
    p.UpDown[i] = paar;
  }

  auto* lay = new QVBoxLayout(w);
  auto* r1 = new QHBoxLayout;
  r1->addWidget(p.Titel);
  r1->addWidget(p.FaseLabel);
  r1->addStretch();
  lay->addLayout(r1);
  // The page's options on a row of their own, from the left: on a narrow
  // work area they stay in sight where the wide rows below scroll.
  auto* opties = new QHBoxLayout;
  opties->addWidget(p.OCR);
  opties->addWidget(p.Schelp);
  opties->addWidget(p.Labdas);
  opties->addWidget(p.Veer);
  opties->addStretch();
  lay->addLayout(opties);
  auto* r2 = new QHBoxLayout;
  r2->addWidget(aantalLabel);
  r2->addWidget(p.PijlRechts);
  r2->addWidget(p.Aantal);
  auto* spinLay = new QVBoxLayout;
  spinLay->setSpacing(0);
  spinLay->addWidget(p.Op);
  spinLay->addWidget(p.Neer);
  r2->addLayout(spinLay);
  r2->addWidget(p.PijlLinks);
  r2->addStretch();
  for (QWidget* u : p.UpDown) r2->addWidget(u);
  r2->addWidget(p.Import);
  r2->addWidget(p.NaarKlembord);
  r2->addWidget(p.NaarExcel);
  r2->addWidget(p.VanExcel);
  r2->addWidget(p.Undo);
  r2->addWidget(p.Redo);
  lay->addLayout(r2);
  lay->addWidget(p.Tabs);
  lay->addWidget(p.Grid, 1);
  auto* r3 = new QHBoxLayout;
  r3->addWidget(p.VerwijderLabel);
  r3->addWidget(p.Verwijderen);
  r3->addWidget(p.InvoegLabel);
  r3->addWidget(p.Invoegen);
  r3->addWidget(p.AltLabel);
  r3->addStretch();
  lay->addLayout(r3);
  // The keys on a line of their own: beside the row they made the page
  // wider than the window on a screen of 1280 pixels.
  lay->addWidget(p.Toetsen);
}

void TVelstoInvoerScherm1_1::VerhogenAantallen() {
  // Every phase's counts are raised by one; the phases raised are noted so
  // that exactly these are lowered again.
  for (int f = 1; f <= std::max(AantalFasen(), 1); ++f) {
    for (bool links : {true, false}) {
      FaseAantal& a = *GrondZijde(links).Aantal;
      FaseVlag& v = links ? VerhoogdeLaagAantallen.Links : VerhoogdeLaagAantallen.Rechts;
      if (v[f]) continue;
      a[f] = Begrensd(a[f], MaxLaagRij) + 1;
      v[f] = true;
    }
  }
}

void TVelstoInvoerScherm1_1::VullenGrids() {
  VerhogenAantallen();
  const int kolommen = GrondKolommen();
  const TStijfheidsModus modus = Stijfheidsmodus();
  for (TGrondPagina* p : {&Links, &Rechts}) {
    TStringGrid& g = *p->Grid;
    g.ColCount(kolommen);
    g.FixedCols(1);
    g.RowCount(2);
    g.Cells(0, 0, S(565));
    g.Cells(1, 0, S(1181));
    g.Cells(2, 0, S(1557));
    g.Cells(3, 0, S(1475));
    g.Cells(4, 0, S(1476));
    g.Cells(5, 0, S(Rekenopties.LabdasDoorProgramma ? 1477 : 1560));
    g.Cells(6, 0, S(Rekenopties.LabdasDoorProgramma ? 1558 : 1561));
    g.Cells(7, 0, S(Rekenopties.LabdasDoorProgramma ? 1559 : 1562));
    g.Cells(8, 0, S(1479));
    if (modus == TStijfheidsModus::Spanningsafhankelijk) {
      g.Cells(9, 0, S(1565));
    } else if (modus == TStijfheidsModus::Constant) {
      g.Cells(9, 0, S(1563));
      g.Cells(10, 0, S(1564));
    } else {
      for (int i = 0; i < 6; ++i) g.Cells(9 + i, 0, std::string("k") + std::to_string(1 + i / 2) + " " + S(i % 2 ? 1567 : 1566));
    }
    p->Tabs->Wissen();
    p->Tabs->setVisible(tabsZichtbaar_);
    if (tabsZichtbaar_) {
      for (int f = 1; f <= AantalFasen(); ++f)
        p->Tabs->Toevoegen(T(619) + QString::number(f).rightJustified(3, QLatin1Char(' ')));
      p->Tabs->TabIndex(0);
      // Tabs added while the window is not shown yet: the layout must know
      // the row's height.
      p->Tabs->setMinimumHeight(p->Tabs->sizeHint().height());
    } else {
      p->FaseLabel->setText(T(1474));
    }
    KoppelenUndo(
        *p->Grid, p->Undo, p->Redo, [this] { OpslaanEnHertekenen(); },
        [](int c) { return c >= 1 && c <= 14; });
    ZettenUndoHints(p->Undo, p->Redo);
    // Each side's grid follows its own phase tabs.
    p->Grid->UndoSet = [this, p] { return tabsZichtbaar_ ? std::max(p->Tabs->TabIndex(), 0) : 0; };
    p->Grid->UndoOnderdrukt = [this] { return ChangeTabSet1; };
    p->Grid->WissenUndo();
    p->Grid->AantalUndoSets(AantalFasen());
    const bool tri = modus == TStijfheidsModus::TriLineair;
    p->UpDown[0]->setVisible(modus != TStijfheidsModus::Spanningsafhankelijk);
    p->UpDown[1]->setVisible(tri);
    p->UpDown[2]->setVisible(tri);
    p->OCR->setChecked(p->Links ? Grondlagen.OCRAanwezigLinks : Grondlagen.OCRAanwezigRechts);
    p->OCR->setVisible(Rekenopties.LabdasDoorProgramma);
    p->Schelp->setEnabled(Rekenopties.EnkelePaal && OpenerBekend(TShellFactor::FormNaam));
    p->Labdas->setVisible(Rekenopties.LabdasDoorProgramma && !Rekenopties.GekniktMaaiveld);
    p->Labdas->setEnabled(OpenerBekend(Vensternaam::BerekendeLabdas));
    p->Veer->setEnabled(OpenerBekend(Vensternaam::VelstoGrondVeerkarakteristiek1));
  }
  Label4->setText(T(Rekenopties.NiveausTovNAP ? 1568 : 1569));
  Label5->setText(Rekenopties.LabdasDoorProgramma ? T(Rekenopties.WandwrijvingActiefGelijkPassief ? 1570 : 1571) : QString());
  setWindowTitle(T(1572));
  LabelEffect7->setText(T(451));
  LabelEffect7->setToolTip(T(2581));
  BitBtn3->setToolTip(T(83));
  BitBtn1->setToolTip(T(2578));
  BitBtn2->setToolTip(T(2577));
  LabelEffect3->setText(T(Rekenopties.LabdasDoorProgramma ? 1577 : 1579));
  CheckBox3->setEnabled(Rekenopties.LabdasDoorProgramma);
  CheckBox3->setChecked(Grondinvoer.GekromdePassieveGlijvlakken);
  BitBtn7->setText(QString::fromUtf8(AardbevingsBelasting.Aanwezig ? "\u2714 " : "\u2716 ") + T(1860));
  BitBtn7->setEnabled(!Rekenopties.KlassiekeCoefficienten && OpenerBekend(TAardBevingsBelastingEurocode8::FormNaam));
  Button1->setVisible(Rekenopties.ProbabilistischeBerekening);
  Button1->setEnabled(OpenerBekend(Vensternaam::VelstoLabdaProb1));
  Button2->setEnabled((Rekenopties.ExtraGrondspanningen || Rekenopties.ExtraWaterspanningen) && OpenerBekend(Vensternaam::VelstoExtraGrWat1));
  Button5->setVisible(Rekenopties.ConstanteBeddingstijfheid && Rekenopties.NietLineaireBeddingstijfheid);
  Button5->setEnabled(OpenerBekend(TVelstoTriLineair::FormNaam));
  VullenKopiePaneel();
}

void TVelstoInvoerScherm1_1::VullenKopiePaneel() {
  // The copy panel: left to right for phase 1, or between two phases.
  const bool enkel = !tabsZichtbaar_;
  Label6->setText(T(enkel ? 1472 : 1473));
  ComboBox1->clear();
  ComboBox2->clear();
  for (int f = 1; f <= AantalFasen(); ++f) {
    const QString nr = QString::number(f).rightJustified(3, QLatin1Char(' '));
    ComboBox1->addItem(nr);
    ComboBox2->addItem(nr);
  }
  ComboBox1->setVisible(!enkel);
  ComboBox2->setVisible(!enkel);
  CheckBox1->setVisible(!enkel);
  CheckBox2->setVisible(!enkel);
  ComboBox1->setAccessibleName(T(1473));
  ComboBox2->setAccessibleName(T(1473));
  BitBtn4->setEnabled(enkel);
}

void TVelstoInvoerScherm1_1::OpslaanGetoondeFasen() {
  OpslaanGrid(Links, FaseVan(Links));
  OpslaanGrid(Rechts, FaseVan(Rechts));
}

void TVelstoInvoerScherm1_1::FasenGewijzigd() {
  Opslaan([&] {
    // A phase that came is raised like the others; one that went keeps its
    // raised mark, so it is lowered with the rest when the window closes.
    VerhogenAantallen();
    tabsZichtbaar_ = !(Rekenopties.GrondConstantAlleBouwfasen || AantalFasen() <= 1);
    for (TGrondPagina* p : {&Links, &Rechts}) {
      const int was = std::max(p->Tabs->TabIndex(), 0);
      // Emptied, the row selects nothing, so choosing the tab below stores no
      // table: what it showed is stored already.
      p->Tabs->Wissen();
      p->Tabs->setVisible(tabsZichtbaar_);
      if (tabsZichtbaar_) {
        for (int f = 1; f <= AantalFasen(); ++f)
          p->Tabs->Toevoegen(T(619) + QString::number(f).rightJustified(3, QLatin1Char(' ')));
        p->Tabs->setMinimumHeight(p->Tabs->sizeHint().height());
        p->Tabs->TabIndex(std::min(was, AantalFasen() - 1));
      } else {
        p->FaseLabel->setText(T(1474));
        VullenGrid(*p, 1);
        p->Grid->AantalUndoSets(AantalFasen());
      }
    }
    BouwfaseNr = FaseVan(Getoond());
    VullenKopiePaneel();
    BitBtn7->setText(QString::fromUtf8(AardbevingsBelasting.Aanwezig ? "\u2714 " : "\u2716 ") + T(1860));
  });
}

void TVelstoInvoerScherm1_1::KoppelenPagina(TGrondPagina& p) {
  TGrondPagina* pp = &p;
  p.Tabs->OnChange = [this, pp](int, bool&) { Bewaakt("52", "(36)", [&] { TabChange(*pp); }); };
  p.Tabs->OnClick = [this, pp] { Bewaakt("50", "(34)", [&] { TabClick(*pp); }); };
  TStringGrid* g = p.Grid;
  g->SetEditText = [this, pp](int c, int r, const std::string& v) {
    BewaaktRooster([&] { CelGewijzigd(*pp, c, r, v); });
  };
  g->KeyDown = [this, pp](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { ToetsInGrid(*pp, k, m); }); };
  // The passive wall friction that follows the active one takes no input:
  // the keyboard walks past it and typing there is refused.
  g->SelectCell = [](int c, int) {
    return !(c == 7 && Rekenopties.WandwrijvingActiefGelijkPassief && Rekenopties.LabdasDoorProgramma);
  };
  g->GetalCel = [](int c, int r, TGrootheid& G) { return r >= TStringGrid::EersteDataRij && GrondKolomGrootheid(c, G); };
  g->Hint = [pp](int c, int r) -> std::string {
    if (r > 1 && c == 0) return S(570);
    if (r > 1 && c >= 9 && c <= 14 && Rekenopties.ConstanteBeddingstijfheid)
      return S(2418) + (pp->Links && Rekenopties.NietLineaireBeddingstijfheid ? S(2433) : std::string());
    return S(1639);
  };
  g->DrawCell = [](int c, int r, TCelStijl& stijl) {
    // The passive wall friction that follows the active one is grey.
    if (c == 7 && r > 1 && Rekenopties.WandwrijvingActiefGelijkPassief && Rekenopties.LabdasDoorProgramma)
      stijl.Voorgrond = QColor(0xC0, 0xC0, 0xC0);
  };
  g->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 12);
  g->viewport()->installEventFilter(this);
  connect(p.Aantal, &QLineEdit::textChanged, this, [pp] {
    BewaaktOverig([pp] {
      std::string t = pp->Aantal->text().toStdString();
      VerwijderenNietCijfers(t);
      if (QString::fromStdString(t) != pp->Aantal->text()) {
        const QSignalBlocker stil(pp->Aantal);
        pp->Aantal->setText(QString::fromStdString(t));
      }
    });
  });
  connect(p.Aantal, &QLineEdit::editingFinished, this, [this, pp] { BewaaktOverig([&] { AantalExit(*pp); }); });
  connect(p.Op, &QToolButton::clicked, this, [this, pp] { BewaaktOverig([&] { SpinClick(*pp, 1); }); });
  connect(p.Neer, &QToolButton::clicked, this, [this, pp] { BewaaktOverig([&] { SpinClick(*pp, -1); }); });
  // The undo and redo buttons are the grid's own (KoppelenUndo).
  connect(p.Verwijderen, &QComboBox::activated, this,
          [this, pp](int i) { BewaaktOverig([&] { VerwijderenRij(*pp, i + 1); }); });
  connect(p.Invoegen, &QComboBox::activated, this, [this, pp](int i) { BewaaktOverig([&] { InvoegenRij(*pp, i + 1); }); });
  connect(p.Import, &QToolButton::clicked, this, [this, pp] { BewaaktOverig([&] { InlezenTekstBestand(*pp); }); });
  connect(p.NaarKlembord, &QToolButton::clicked, this,
          [this, pp] { BewaaktOverig([&] { KopierenTabelNaarKlembord(*pp); }); });
  connect(p.NaarExcel, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { NaarExcelLinksClick(); }); });
  connect(p.VanExcel, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { VanExcelLinksClick(); }); });
  for (int i = 0; i < 3; ++i) {
    const int kolom = 9 + 2 * i;
    connect(p.KolomKopie[i][0], &QToolButton::clicked, this,
            [this, pp, kolom] { BewaaktOverig([&] { KopierenKolom(*pp, kolom + 1, kolom); }); });
    connect(p.KolomKopie[i][1], &QToolButton::clicked, this,
            [this, pp, kolom] { BewaaktOverig([&] { KopierenKolom(*pp, kolom, kolom + 1); }); });
  }
  connect(p.OCR, &QCheckBox::toggled, this, [this, pp](bool aan) {
    BewaaktOverig([&] {
      if (NetGeopend) return;
      (pp->Links ? Grondlagen.OCRAanwezigLinks : Grondlagen.OCRAanwezigRechts) = aan;
      if (aan && Formvariabele(TOverconsolidatieRatio::FormNaam).isNull()) {
        LinkerZijdeConsolidatie = pp->Links;
        OpenenSubvenster(TOverconsolidatieRatio::FormNaam, false);
      }
    });
  });
  connect(p.Schelp, &QPushButton::clicked, this, [this, pp] {
    BewaaktOverig([&] {
      if (NetGeopend || !Formvariabele(TShellFactor::FormNaam).isNull()) return;
      LinkerZijdeSchelpfactor = pp->Links;
      OpenenSubvenster(TShellFactor::FormNaam, false);
    });
  });
  connect(p.Labdas, &QPushButton::clicked, this, [this, pp] {
    BewaaktOverig([&] {
      ZijdeGrondDrukConstanten = pp->Links ? "LINKS" : "RECHTS";
      OpenenSubvenster(Vensternaam::BerekendeLabdas, true);
    });
  });
  connect(p.Veer, &QPushButton::clicked, this, [this, pp] {
    BewaaktOverig([&] {
      ZijdeAfbeeldingVeerKarakteristiek = pp->Links ? "LINKS" : "RECHTS";
      OpenenSubvenster(Vensternaam::VelstoGrondVeerkarakteristiek1, true);
    });
  });
  // Timer3 blinks the left page's arrows, Timer2 the right page's.
  p.Knipper = std::make_unique<TKnipperPijlen>(this, p.PijlLinks, p.PijlRechts, 250, 250, 4500);
  p.Knipper->Timer()->setObjectName(p.Links ? "Timer3" : "Timer2");
}

TStringGrid* TVelstoInvoerScherm1_1::Tabel(bool links) const { return links ? Links.Grid : Rechts.Grid; }
TTabSet* TVelstoInvoerScherm1_1::FaseTabs(bool links) const { return links ? Links.Tabs : Rechts.Tabs; }
int TVelstoInvoerScherm1_1::Fase(bool links) const { return FaseVan(links ? Links : Rechts); }
int TVelstoInvoerScherm1_1::AantalLagen(bool links, int f) const {
  if (f < 1 || f > MaxBouwfasen) return 0;
  return std::clamp((*GrondZijde(links).Aantal)[f], 0, MaxGrondRijen);
}

TGrondPagina& TVelstoInvoerScherm1_1::Getoond() { return getoondePagina_ == 0 ? Links : Rechts; }

int TVelstoInvoerScherm1_1::FaseVan(const TGrondPagina& p) const {
  return tabsZichtbaar_ ? std::clamp(p.Tabs->TabIndex() + 1, 1, std::max(AantalFasen(), 1)) : 1;
}

void TVelstoInvoerScherm1_1::VullenGrid(TGrondPagina& p, int f) {
  const TGrondZijde& z = GrondZijde(p.Links);
  TStringGrid& g = *p.Grid;
  const int n = std::clamp((*z.Aantal)[f], 0, MaxGrondRijen);
  const int kolommen = g.ColCount();
  p.Titel->setText(T(p.Links ? 527 : 528));
  if (tabsZichtbaar_) p.FaseLabel->setText(T(641) + QString::number(f));
  {
    const QSignalBlocker stil(p.Aantal);
    p.Aantal->setText(QString::number(n));
  }
  g.RowCount(n + 2);
  g.FixedRows(n > 0 ? 2 : 1);
  const bool grijs = Rekenopties.WandwrijvingActiefGelijkPassief && Rekenopties.LabdasDoorProgramma;
  if (n == 0) {
    for (int c = 1; c < kolommen; ++c) g.Cells(c, 1, "");
  } else {
    const std::string graden = "[" + S(643) + "]";
    g.Cells(1, 1, S(1187));
    g.Cells(2, 1, S(2316));
    g.Cells(3, 1, S(2308));
    g.Cells(4, 1, S(2308));
    for (int c = 5; c <= 7; ++c) g.Cells(c, 1, Rekenopties.LabdasDoorProgramma ? graden : "[-]");
    g.Cells(8, 1, S(2307));
    for (int c = 9; c < kolommen; ++c)
      g.Cells(c, 1, S(Stijfheidsmodus() == TStijfheidsModus::Spanningsafhankelijk ? 2316 : 2308));
  }
  for (int r = 0; r < 2; ++r) g.Objects(7, r, grijs ? 1 : 0);
  for (int k = 1; k <= n; ++k) {
    const int r = k + 1, l = k - 1;
    g.Cells(0, r, RijNummerTekst(k));
    g.Cells(1, r, (*z.Naam)[f][l]);
    for (int c = 2; c < kolommen; ++c) {
      const double x = (*GrondKolomVeld(z, c))[f][l];
      g.VullenGetal(c, r, x, GrondKolomTekst(p.Links, c, x));
    }
    g.Objects(7, r, grijs ? 1 : 0);
  }
  VullenLaagKeuzes(p);
}

void TVelstoInvoerScherm1_1::VullenLaagKeuzes(TGrondPagina& p) {
  const int n = AantalDataRijen(*p.Grid);
  for (QComboBox* c : {p.Verwijderen, p.Invoegen}) {
    const QSignalBlocker stil(c);
    c->clear();
    for (int k = 1; k <= n; ++k) c->addItem(QString::number(k));
    c->setCurrentIndex(-1);
  }
}

void TVelstoInvoerScherm1_1::OpslaanGrid(TGrondPagina& p, int f, int TotKolom) {
  const TGrondZijde& z = GrondZijde(p.Links);
  const TStringGrid& g = *p.Grid;
  const int n = std::clamp((*z.Aantal)[f], 0, MaxGrondRijen);
  const int laatste = std::min(TotKolom, g.ColCount() - 1);
  const bool tri = Stijfheidsmodus() == TStijfheidsModus::TriLineair;
  for (int k = 1; k <= n; ++k) {
    const int r = k + 1, l = k - 1;
    // A row the table does not show yet reads as empty: no name, 0.
    const bool getoond = r < g.RowCount();
    (*z.Naam)[f][l] = getoond ? g.Cells(1, r) : std::string();
    for (int c = 2; c <= laatste; ++c) {
      double x = getoond ? g.LezenGetal(c, r) : 0.0;
      if (c == 7 && Rekenopties.LabdasDoorProgramma) {
        // The passive wall friction is negative; equal to the active one
        // when the setting says so, whatever the column holds.
        if (Rekenopties.WandwrijvingActiefGelijkPassief) x = (*z.DeltaActief)[f][l];
        x = PassieveWandwrijving(x);
      }
      (*GrondKolomVeld(z, c))[f][l] = x;
      // The tri-linear k1 is the constant stiffness too; a k1 only shown is
      // left alone so that a hidden constant value is not overwritten.
      if (tri && (c == 9 || c == 10) && getoond && !Ongewijzigd(g, c, r))
        (*(c == 9 ? z.VeerBoven : z.VeerOnder))[f][l] = x;
    }
  }
}

void TVelstoInvoerScherm1_1::ControlerenEnOpslaan(bool& Fout, bool Controleren) {
  if (AantalBouwfasen == 1) Rekenopties.GrondConstantAlleBouwfasen = true;
  Grondlagen.OCRAanwezigLinks = Links.OCR->isChecked();
  Grondlagen.OCRAanwezigRechts = Rechts.OCR->isChecked();
  // Each table goes into the phase it shows.
  OpslaanGrid(Links, FaseVan(Links));
  OpslaanGrid(Rechts, FaseVan(Rechts));
  if (Controleren && !ControlerenGrondlagen(FoutTekst)) {
    Fout = true;
    return;
  }
  if (Rekenopties.LabdasDoorProgramma) Grondinvoer.GekromdePassieveGlijvlakken = CheckBox3->isChecked();
}

void TVelstoInvoerScherm1_1::OpslaanEnHertekenen() {
  bool fout = false;
  Opslaan([&] { ControlerenEnOpslaan(fout, false); });
}

void TVelstoInvoerScherm1_1::TabChange(TGrondPagina& p) {
  // Before the tab changes: the table on the shown page goes into the phase
  // it showed; a tab row of the hidden page stores nothing.
  if (!gebouwd_ || p.Tabs->TabIndex() < 0) return;
  if (&p == &Getoond()) OpslaanGrid(p, FaseVan(p));
}

void TVelstoInvoerScherm1_1::TabClick(TGrondPagina& p) {
  ChangeTabSet1 = true;
  if (p.Tabs->TabIndex() < 0 && p.Tabs->Aantal() > 0) p.Tabs->TabIndex(0);
  const int index = std::max(p.Tabs->TabIndex(), 0);
  if (TGeometriePlot* plot = GeometriePlot())
    if (index < plot->AantalTabs() && &p == &Getoond()) plot->KiezenTab(index);
  if (&p == &Getoond()) BouwfaseNr = index + 1;
  VullenGrid(p, FaseVan(p));
  p.Grid->AantalUndoSets(AantalFasen());
  for (TVensterNaam naam : {TOverconsolidatieRatio::FormNaam, TShellFactor::FormNaam})
    if (QWidget* w = Formvariabele(naam))
      if (auto* tabs = w->findChild<TTabSet*>("TabSet1"))
        if (index < tabs->Aantal()) tabs->TabIndex(index);
  // The spring picture of this side reads this table: it shows its phase.
  if (p.Links == VeerZijdeLinks()) KiezenFaseVenster(Vensternaam::VelstoGrondVeerkarakteristiek1, index);
  ChangeTabSet1 = false;
  if (&p == &Getoond()) VolgenWerkblad();
}

void TVelstoInvoerScherm1_1::PaginaGewisseld(int Index) {
  // The table of the page left goes into the phase it showed first.
  TGrondPagina& oud = Getoond();
  OpslaanGrid(oud, FaseVan(oud));
  getoondePagina_ = Index == 1 ? 1 : 0;
  TGrondPagina& p = Getoond();
  BouwfaseNr = FaseVan(p);
  VullenGrid(p, BouwfaseNr);
  p.Grid->BijwerkenUndoKnoppen();
  p.Knipper->Herstarten();
  if (QWidget* w = Formvariabele(TAardBevingsBelastingEurocode8::FormNaam))
    if (auto* boek = w->findChild<QTabWidget*>()) boek->setCurrentIndex(getoondePagina_);
  VolgenWerkblad();
}

void TVelstoInvoerScherm1_1::SpinClick(TGrondPagina& p, int Stap) {
  const int f = FaseVan(p);
  OpslaanGrid(p, f);
  int& n = (*GrondZijde(p.Links).Aantal)[f];
  n = std::clamp(n + Stap, 1, MaxGrondRijen);
  {
    const QSignalBlocker stil(p.Aantal);
    p.Aantal->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
  }
  AantalExit(p);
}

void TVelstoInvoerScherm1_1::AantalExit(TGrondPagina& p) {
  Opslaan([&] {
    // The count comes from the data, not from the edit: typing changes nothing.
    const int f = FaseVan(p);
    OpslaanGrid(p, f, 8);
    VullenGrid(p, f);
  });
}

void TVelstoInvoerScherm1_1::InvoegenRij(TGrondPagina& p, int Nr) {
  const TRijGrenzen grenzen = RijGrenzen();
  const bool uitBuffer = rijBuffer_->RijVerwijderd;
  if (!ormitra::InvoegenRij(*p.Grid, Nr, grenzen, *rijBuffer_)) return;
  // A new row has no description yet.
  if (!uitBuffer) p.Grid->Cells(1, Nr + 1, "");
  Opslaan([&] {
    const int f = FaseVan(p);
    int& n = (*GrondZijde(p.Links).Aantal)[f];
    n = std::min(n + 1, MaxGrondRijen);
    OpslaanGrid(p, f);
    VullenGrid(p, f);
  });
}

void TVelstoInvoerScherm1_1::VerwijderenRij(TGrondPagina& p, int Nr) {
  if (!ormitra::VerwijderenRij(*p.Grid, Nr, RijGrenzen(), *rijBuffer_)) return;
  Opslaan([&] {
    const int f = FaseVan(p);
    int& n = (*GrondZijde(p.Links).Aantal)[f];
    n = std::max(n - 1, 1);
    OpslaanGrid(p, f);
    VullenGrid(p, f);
  });
}

void TVelstoInvoerScherm1_1::KopierenKolom(TGrondPagina& p, int Van, int Naar) {
  TStringGrid& g = *p.Grid;
  if (std::max(Van, Naar) >= g.ColCount()) return;
  const int n = std::clamp((*GrondZijde(p.Links).Aantal)[FaseVan(p)], 0, MaxGrondRijen);
  for (int r = 2; r <= n + 1 && r < g.RowCount(); ++r) g.SchrijvenCel(Naar, r, g.LezenCel(Van, r));
}

void TVelstoInvoerScherm1_1::KopierenTabelNaarKlembord(TGrondPagina& p) {
  const TStringGrid& g = *p.Grid;
  std::string tekst;
  for (int r = 0; r < g.RowCount(); ++r) {
    for (int c = 0; c < g.ColCount(); ++c) {
      if (c > 0) tekst += '\t';
      tekst += g.Cells(c, r);
    }
    tekst += "\r\n";
  }
  platform::Haak().KlembordSchrijven(tekst);
  platform::Haak().Piepen(platform::PiepSoort::Standaard);
}

void TVelstoInvoerScherm1_1::CelGewijzigd(TGrondPagina& p, int c, int r, const std::string& Value) {
  TStringGrid& g = *p.Grid;
  if (c == 6 && r > 1 && Rekenopties.WandwrijvingActiefGelijkPassief && 7 < g.ColCount()) g.Cells(7, r, Value);
  if (c >= 2 && c <= 9) {
    std::string schoon;
    if (VerwijderenOngeldigeTekens(Value, schoon)) g.Cells(c, r, schoon);
  }
  if (c == 2) {
    Opslaan([&] { ControlerenEnOpslaan(privateFout_, true); }, TInvoerWijziging::Bewerkt);
  }
}

void TVelstoInvoerScherm1_1::ToetsInGrid(TGrondPagina& p, int& Key, Qt::KeyboardModifiers Modifiers) {
  TStringGrid& g = *p.Grid;
  // Copy, paste, undo and redo are the grid's own (KoppelenUndo).
  switch (BepalenCtrlOpdracht(Key, Modifiers)) {
    case CtrlOpdracht::Invoegen:
      if (g.Row() > 1) InvoegenRij(p, g.Row() - 1);
      break;
    case CtrlOpdracht::Verwijderen:
      if (g.Row() > 1) VerwijderenRij(p, g.Row() - 1);
      break;
    default:
      break;
  }
}

void TVelstoInvoerScherm1_1::InlezenTekstBestand(TGrondPagina& p) {
  bool& knop = p.Links ? CSV_BestandAangeklikt : SpeedButton1Aangeklikt;
  knop = true;
  struct Terugzetten {
    bool& vlag;
    ~Terugzetten() { vlag = false; }
  } terug{knop};

  const QString filter = T(2455) + QStringLiteral(" (*.csv *.CSV);;") + T(2456) + QStringLiteral(" (*.prn *.PRN)");
  const QString titel = T(2455) + T(2457) + QStringLiteral(" (*.csv)") + T(2465) + QStringLiteral("(*.prn)");
  const QString map = QString::fromStdString(!StandaardDirectory.empty() ? StandaardDirectory : MainForm.StartDirectory);
  std::optional<QString> keuze;
  if (auto antwoord = platform::Haak<platform::qt::TDialogen>().BestandKiezen(titel, filter, map)) {
    keuze = *antwoord;
  } else {
    const QString naam = QFileDialog::getOpenFileName(this, titel, map, filter);
    if (!naam.isEmpty()) keuze = naam;
  }
  if (!keuze) return;
  const QString soort = QFileInfo(*keuze).suffix().toUpper();
  if (soort != QLatin1String("CSV") && soort != QLatin1String("PRN")) {
    TonenMelding(S(271), platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  if (TonenMelding(S(2460), platform::MeldingSoort::Bevestiging, platform::Knop::Ja | platform::Knop::Nee) !=
      platform::Resultaat::Ja)
    return;
  // Read only: a file that is read-only or open elsewhere still imports.
  QByteArray inhoud;
  {
    platform::BezigBlok bezig;
    QFile f(*keuze);
    if (!f.open(QIODevice::ReadOnly)) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      TonenMelding(S(2458), platform::MeldingSoort::Fout, platform::Knop::OK);
      return;
    }
    inhoud = f.readAll();
  }
  const TGrondImport lezing = LezenGrondtabel(std::string_view(inhoud.constData(), static_cast<std::size_t>(inhoud.size())),
                                              soort == QLatin1String("PRN"),
                                              Stijfheidsmodus() == TStijfheidsModus::TriLineair);
  if (lezing.TeVeelGegevens) TonenMelding(S(2466), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  for (int i = 0; i < lezing.OnleesbareNummers; ++i)
    TonenMelding("Unkown error", platform::MeldingSoort::Eigen, platform::Knop::OK);
  if (lezing.Melding) {
    const bool uitroep = lezing.Melding == 2461 || lezing.Melding == 2462;
    platform::Haak().Piepen(uitroep ? platform::PiepSoort::Uitroep : platform::PiepSoort::Fout);
    TonenMelding(S(lezing.Melding), uitroep ? platform::MeldingSoort::Waarschuwing : platform::MeldingSoort::Fout,
                 platform::Knop::OK);
    return;
  }
  // Everything was read and checked: now the table changes, in one go.
  const int f = FaseVan(p);
  const int n = static_cast<int>(lezing.Regels.size());
  (*GrondZijde(p.Links).Aantal)[f] = n;
  TStringGrid& g = *p.Grid;
  g.RowCount(n + 2);
  g.FixedRows(2);
  const int kolommen = g.ColCount();
  for (const TGrondImport::Regel& regel : lezing.Regels) {
    const int r = regel.Nummer + 1;
    g.Cells(0, r, RijNummerTekst(regel.Nummer));
    for (int c = 1; c < kolommen && c < 15; ++c) g.Cells(c, r, regel.Velden[static_cast<std::size_t>(c)]);
  }
  {
    const QSignalBlocker stil(p.Aantal);
    p.Aantal->setText(QString::number(n));
  }
  VullenLaagKeuzes(p);
}

void TVelstoInvoerScherm1_1::BijwerkenKopieKnop() {
  if (!tabsZichtbaar_) return;
  BitBtn4->setEnabled(KopieKnopAan(CheckBox1->isChecked(), CheckBox2->isChecked(), ComboBox1->currentIndex() + 1,
                                   ComboBox2->currentIndex() + 1));
}

namespace {

// Copies the fields the soil table and its companions keep of one layer
// from phase van of one side to phase naar of another side (or the same).
void KopierenLaag(bool vanLinks, int van, bool naarLinks, int naar, int l, bool ocr) {
  const TGrondZijde& a = GrondZijde(vanLinks);
  const TGrondZijde& b = GrondZijde(naarLinks);
  (*b.Naam)[naar][l] = (*a.Naam)[van][l];
  auto kopie = [&](LAAG* x, LAAG* y) { (*y)[naar][l] = (*x)[van][l]; };
  kopie(a.Diepte, b.Diepte);
  kopie(a.Droog, b.Droog);
  kopie(a.Nat, b.Nat);
  kopie(a.Cohesie, b.Cohesie);
  if (Rekenopties.LabdasDoorProgramma) {
    kopie(a.Phi, b.Phi);
    kopie(a.DeltaActief, b.DeltaActief);
    kopie(a.DeltaPassief, b.DeltaPassief);
  } else {
    kopie(a.LabdaActief, b.LabdaActief);
    kopie(a.LabdaNeutraal, b.LabdaNeutraal);
    kopie(a.LabdaPassief, b.LabdaPassief);
  }
  if (Rekenopties.ConstanteBeddingstijfheid) {
    kopie(a.VeerBoven, b.VeerBoven);
    kopie(a.VeerOnder, b.VeerOnder);
  }
  if (!Rekenopties.ConstanteBeddingstijfheid && !Rekenopties.NietLineaireBeddingstijfheid) kopie(a.Rek, b.Rek);
  if (Rekenopties.NietLineaireBeddingstijfheid)
    for (std::size_t i = 0; i < 6; ++i) kopie(a.K[i], b.K[i]);
  auto& g = Grondlagen;
  if (Rekenopties.EnkelePaal) {
    kopie(vanLinks ? &g.Schelpfactor1Links : &g.Schelpfactor1Rechts, naarLinks ? &g.Schelpfactor1Links : &g.Schelpfactor1Rechts);
    kopie(vanLinks ? &g.Schelpfactor2Links : &g.Schelpfactor2Rechts, naarLinks ? &g.Schelpfactor2Links : &g.Schelpfactor2Rechts);
    kopie(vanLinks ? &g.Schelpfactor3Links : &g.Schelpfactor3Rechts, naarLinks ? &g.Schelpfactor3Links : &g.Schelpfactor3Rechts);
  }
  if (ocr) {
    kopie(vanLinks ? &g.OCRLinks : &g.OCRRechts, naarLinks ? &g.OCRLinks : &g.OCRRechts);
    kopie(vanLinks ? &g.MachtXLinks : &g.MachtXRechts, naarLinks ? &g.MachtXLinks : &g.MachtXRechts);
  }
}

void KopierenZijde(bool vanLinks, int van, bool naarLinks, int naar, bool ocr) {
  const int n = std::clamp((*GrondZijde(vanLinks).Aantal)[van], 0, MaxGrondRijen);
  (*GrondZijde(naarLinks).Aantal)[naar] = n;
  for (int l = 0; l < n; ++l) KopierenLaag(vanLinks, van, naarLinks, naar, l, ocr);
}

}  // namespace

void TVelstoInvoerScherm1_1::BitBtn4Click() {
  // Nothing copied (no phase chosen) is not told, nor confirmed.
  const bool gekopieerd = Opslaan([&] {
    OpslaanGrid(Getoond(), FaseVan(Getoond()));
    if (!tabsZichtbaar_) {
      KopierenZijde(true, 1, false, 1, Links.OCR->isChecked());
      VullenGrid(Rechts, FaseVan(Rechts));
    } else {
      const int van = ComboBox1->currentIndex() + 1, naar = ComboBox2->currentIndex() + 1;
      if (van < 1 || naar < 1) return false;
      if (CheckBox1->isChecked()) {
        KopierenZijde(true, van, true, naar, Links.OCR->isChecked());
        VullenGrid(Links, FaseVan(Links));
      }
      if (CheckBox2->isChecked()) {
        KopierenZijde(false, van, false, naar, Rechts.OCR->isChecked());
        VullenGrid(Rechts, FaseVan(Rechts));
      }
    }
    return true;
  });
  if (!gekopieerd) return;
  TonenMelding(S(1498), platform::MeldingSoort::Informatie, platform::Knop::OK);
}

void TVelstoInvoerScherm1_1::BitBtn1Click() {
  // What the store of a refused OK wrote goes back out of the problem: the
  // refused value stays only in the table, where the user mends it.
  struct Stand {
    TGrondlagen Grond;
    TGrondinvoer Invoer;
    bool Constant;
  };
  if (!OKControlerenOfTerugzetten(
          [] { return Stand{Grondlagen, Grondinvoer, Rekenopties.GrondConstantAlleBouwfasen}; },
          [](const Stand& s) {
            Grondlagen = s.Grond;
            Grondinvoer = s.Invoer;
            Rekenopties.GrondConstantAlleBouwfasen = s.Constant;
          },
          [this](bool& Fout) { ControlerenEnOpslaan(Fout, true); }))
    return;
  OKOpgeslagen(7);
  if (!VragenAfsluitenSpreadSheet()) return;
  Sluiten();
}

void TVelstoInvoerScherm1_1::BitBtn2Click() {
  Bewaakt("48", "(53)", [this] {
    if (!AnnulerenToegestaan()) return;
    const Momentopname& m = *momentopname_;
    Grondlagen = m.Grond;
    Grondinvoer = m.Invoer;
    Rekenopties.LabdasDoorProgramma = m.Labdas;
    Rekenopties.GrondConstantAlleBouwfasen = m.GrondConstant;
    AardbevingsBelasting = m.Aardbeving;
    AantalBouwfasen = m.Fasen;
    // The counts are back at rest: nothing is left to lower.
    VerhoogdeLaagAantallen = m.Verhoogd;
    Sluiten();
  });
}

namespace {

// A failure of the exchange: cursor back, beep, safety store, and the
// class, text Tekst and the failure's own words, followed by Getoond.
void MeldenSpreadsheetFout(const std::exception& e, const char* Site, int Tekst, const char* Getoond) {
  SpreadSheetCursorNormaal();
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  try {
    RekenDiensten().SafetyStore(true, Site);
  } catch (const std::exception&) {
  }
  TonenMelding(UitzonderingKlasseNaam(e) + " " + S(Tekst) + " " + e.what() + Getoond, platform::MeldingSoort::Fout,
               platform::Knop::OK);
}

// The sheet column of grid column c (0-based) as its letter.
QString KolomLetter(int c) { return QString(QChar(QLatin1Char('A').unicode() + c)); }

// A value cell as a number: empty is 0, a text only when it reads as a
// number (with a point or a comma).
double CelGetal(const QVariant& v, int Rij, int Kolom, const QString& Blad) {
  if (!v.isValid()) return 0;
  if (v.typeId() != QMetaType::QString) return v.toDouble();
  QString t = v.toString().trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double x = QLocale::c().toDouble(t, &ok);
  if (ok && std::isfinite(x)) return x;
  throw platform::qt::THojaCalcFout(QStringLiteral("Cell %1%2 of sheet \"%3\" is not a number: \"%4\"")
                                        .arg(KolomLetter(Kolom - 1))
                                        .arg(Rij)
                                        .arg(Blad, v.toString())
                                        .toStdString());
}

}  // namespace

void TVelstoInvoerScherm1_1::NaarExcelLinksClick() {
  if (SpreadSheetGeopend()) {
    TonenMelding(S(2148), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    return;
  }
  // The export reads the data: what the tables show goes there first.
  OpslaanGrid(Links, FaseVan(Links));
  OpslaanGrid(Rechts, FaseVan(Rechts));
  try {
    bool gelukt = false;
    AanmakenSpreadSheet(Rekenopties.GrondConstantAlleBouwfasen, gelukt);
    if (!gelukt) return;
    const int fasen = Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::max(AantalFasen(), 1);
    const TStijfheidsModus modus = Stijfheidsmodus();
    // Sheet column c + 1 holds what grid column c shows.
    const int kolommen = GrondKolommen();
    const QString laatste = KolomLetter(kolommen - 1);
    int blad = 0;
    for (int f = 1; f <= fasen; ++f) {
      for (bool links : {true, false}) {
        ActiverenWerkblad(++blad);
        BevriezenRijen(QStringLiteral("B2"));
        InstellenGetalFormaat(QStringLiteral("B2"), QStringLiteral("I65535"), QStringLiteral("###0.000"));
        if (modus == TStijfheidsModus::Spanningsafhankelijk)
          InstellenGetalFormaat(QStringLiteral("J2"), QStringLiteral("J65535"), QStringLiteral("###0.000"));
        const TGrondZijde& z = GrondZijde(links);
        const int n = std::clamp((*z.Aantal)[f], 0, MaxGrondRijen);
        for (int k = 1; k <= n; ++k) {
          SchrijvenCel(k + 1, 1, k);
          SchrijvenCel(k + 1, 2, QString::fromStdString((*z.Naam)[f][k - 1]));
          for (int c = 2; c < kolommen; ++c) SchrijvenCel(k + 1, c + 1, (*GrondKolomVeld(z, c))[f][k - 1]);
        }
        for (int c = 0; c < kolommen; ++c) SchrijvenCel(1, c + 1, QString::fromStdString(Links.Grid->Cells(c, 0)));
        InstellenAchtergrondKleur(QStringLiteral("A2"), QStringLiteral("A65535"), 255, 210, 210);
        InstellenAchtergrondKleur(QStringLiteral("A1"), laatste + QStringLiteral("1"), 255, 150, 150);
        InstellenAchtergrondKleur(QStringLiteral("B2"), laatste + QStringLiteral("65535"), 210, 255, 210);
        BlokkerenCellen(QStringLiteral("A1"), QStringLiteral("A65535"), true);
        BlokkerenCellen(QStringLiteral("B1"), laatste + QStringLiteral("1"), true);
        BlokkerenCellen(QStringLiteral("B2"), laatste + QStringLiteral("65535"), false);
        InstellenKolomBreedte(QStringLiteral("B1"), QStringLiteral("B1"), 30);
        InstellenKolomBreedte(QStringLiteral("C1"), laatste + QStringLiteral("1"), 15);
        if (modus == TStijfheidsModus::TriLineair) InstellenKolomBreedte(QStringLiteral("J1"), QStringLiteral("O1"), 12);
        for (int c = 1; c <= kolommen; ++c) {
          TekenenCelRand(1, c, "Thin");
          for (int r = 2; r <= n + 1; ++r) TekenenCelRand(r, c, "Hairline");
        }
        AfrondenOpmaak();
      }
    }
    for (TGrondPagina* p : {&Links, &Rechts}) p->VanExcel->setEnabled(true);
    ActiverenWerkblad(1);
    SpreadSheetCursorNormaal();
    TonenSpreadSheet();
  } catch (const std::exception& e) {
    MeldenSpreadsheetFout(e, "54", 2133, "(38)");
    AfsluitenSpreadSheet();
  }
}

void TVelstoInvoerScherm1_1::VanExcelLinksClick() {
  const QString bestand = SpreadSheetBestand();
  if (bestand.isEmpty() || !QFileInfo::exists(bestand)) {
    TonenMelding(S(2137) + S(2138), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    SpreadSheetCursorNormaal();
    return;
  }
  // Every sheet is read and checked before anything changes: a sheet that
  // cannot be taken leaves the data as they were.
  struct TZijde {
    bool Links;
    int Fase;
    std::vector<std::string> Namen;
    std::vector<std::array<double, 15>> Waarden;  // by grid column
  };
  std::vector<TZijde> gelezen;
  const int fasen = Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::max(AantalFasen(), 1);
  const int kolommen = GrondKolommen();
  try {
    SpreadSheetCursorBezig();
    InlezenSpreadSheet();
    platform::qt::THojaCalc& d = *SpreadSheetDocument();
    int blad = 0;
    for (int f = 1; f <= fasen; ++f) {
      for (bool links : {true, false}) {
        if (++blad > d.CountSheets()) {
          SpreadSheetCursorNormaal();
          TonenMelding(T(5941).arg(blad).toStdString(), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
          return;
        }
        d.ActivateSheetByIndex(blad);
        int n = 0;
        BepalenAantalRijen(QStringLiteral("C65535"), 1, n);
        if (n < 1 || n > MaxGrondRijen) {
          SpreadSheetCursorNormaal();
          TonenMelding(T(5940).arg(d.ActiveSheetName()).arg(n).arg(MaxGrondRijen).toStdString(),
                       platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
          return;
        }
        TZijde z{links, f, {}, {}};
        for (int r = 2; r <= n + 1; ++r) {
          const QVariant naam = LezenCel(r, 2);
          z.Namen.push_back(naam.isValid() ? naam.toString().toStdString() : std::string());
          std::array<double, 15> w{};
          for (int c = 2; c < kolommen; ++c)
            w[static_cast<std::size_t>(c)] = CelGetal(LezenCel(r, c + 1), r, c + 1, d.ActiveSheetName());
          z.Waarden.push_back(w);
        }
        gelezen.push_back(std::move(z));
      }
    }
  } catch (const std::exception& e) {
    MeldenSpreadsheetFout(e, "55", 2135, "(39)");
    return;
  }
  Opslaan([&] {
    // The tables show phase 1 of the left page while the data change (the
    // tab changes store what they showed first).
    if (!Rekenopties.GrondConstantAlleBouwfasen) {
      TabbedNotebook1->setCurrentIndex(0);
      for (TGrondPagina* p : {&Links, &Rechts})
        if (p->Tabs->Aantal() > 0) p->Tabs->TabIndex(0);
    }
    OpslaanGrid(Links, FaseVan(Links));
    OpslaanGrid(Rechts, FaseVan(Rechts));
    const bool tri = Stijfheidsmodus() == TStijfheidsModus::TriLineair;
    for (const TZijde& g : gelezen) {
      const TGrondZijde& z = GrondZijde(g.Links);
      (*z.Aantal)[g.Fase] = static_cast<int>(g.Namen.size());
      for (std::size_t l = 0; l < g.Namen.size(); ++l) {
        const int laag = static_cast<int>(l);
        (*z.Naam)[g.Fase][laag] = g.Namen[l];
        for (int c = 2; c < kolommen; ++c) {
          double x = g.Waarden[l][static_cast<std::size_t>(c)];
          // The passive wall friction is kept negative, as the table stores it.
          if (c == 7 && Rekenopties.LabdasDoorProgramma) x = PassieveWandwrijving(x);
          (*GrondKolomVeld(z, c))[g.Fase][laag] = x;
          if (tri && Rekenopties.ConstanteBeddingstijfheid && (c == 9 || c == 10))
            (*(c == 9 ? z.VeerBoven : z.VeerOnder))[g.Fase][laag] = x;
        }
      }
    }
    // Both tables show what was read, so that OK stores it back unchanged.
    VullenGrid(Links, FaseVan(Links));
    VullenGrid(Rechts, FaseVan(Rechts));
  });
  ActiverenWerkblad(TabbedNotebook1->currentIndex() + 1);
  SpreadSheetCursorNormaal();
}

void TVelstoInvoerScherm1_1::VolgenWerkblad() {
  if (!SpreadSheetGeopend()) return;
  const int zijde = getoondePagina_;
  const int blad = Rekenopties.GrondConstantAlleBouwfasen ? zijde + 1 : 2 * (FaseVan(Getoond()) - 1) + zijde + 1;
  try {
    ActiverenWerkblad(blad);
  } catch (const std::exception& e) {
    MeldenSpreadsheetFout(e, "49", 2135, "(33)");
  }
}

void TVelstoInvoerScherm1_1::Timer1Timer() {
  if (!Rekenopties.EnkelePaal) return;
  Kleurwijzing = !Kleurwijzing;
  for (QPushButton* b : {Links.Schelp, Rechts.Schelp})
    b->setStyleSheet(Kleurwijzing ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
}

void TVelstoInvoerScherm1_1::FormActivate() {
  if (Rekenopties.EnkelePaal && NetGeopend) TonenMelding(S(2501), platform::MeldingSoort::Informatie, platform::Knop::OK);
  NetGeopend = false;
}

void TVelstoInvoerScherm1_1::OpenenSubvenster(TVensterNaam Naam, bool EerstSluiten) {
  if (EerstSluiten)
    delete Formvariabele(Naam).data();
  else if (!Formvariabele(Naam).isNull())
    return;
  OpenenVenster(Naam, BouwfaseNr);
}

void TVelstoInvoerScherm1_1::Afsluiten() {
  if (afgesloten_) return;
  afgesloten_ = true;
  RegistrerenGrondTabelBron(nullptr, nullptr);
  for (int f = 1; f <= MaxBouwfasen; ++f) {
    for (bool links : {true, false}) {
      FaseVlag& v = links ? VerhoogdeLaagAantallen.Links : VerhoogdeLaagAantallen.Rechts;
      if (!v[f]) continue;
      (*GrondZijde(links).Aantal)[f] -= 1;
      v[f] = false;
    }
  }
  for (TVensterNaam naam : subvensters) delete Formvariabele(naam).data();
  if (TGeometriePlot* plot = GeometriePlot()) plot->Sluiten();
  AfsluitenSpreadSheet();
}

void TVelstoInvoerScherm1_1::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  if (e->isAccepted()) Afsluiten();
}

void TVelstoInvoerScherm1_1::WizardAanvraag(TGrondPagina& p, int ACol, int ARow) {
  if (ACol < 9 || ACol > 14 || ARow < 0 || !Rekenopties.ConstanteBeddingstijfheid) return;
  Schermweergave.KeuzeRij = ARow;
  Schermweergave.KeuzeKolom = ACol;
  Schermweergave.Zijde = p.Links ? 0 : 1;
  delete Formvariabele(TBeddingConstante::FormNaam).data();
  OpenenVenster(TBeddingConstante::FormNaam, BouwfaseNr);
  p.Grid->viewport()->update();
}

bool TVelstoInvoerScherm1_1::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // Exactly the right button: no other button, no Shift, Ctrl or Alt.
    if (m->button() == Qt::RightButton && m->buttons() == Qt::RightButton && m->modifiers() == Qt::NoModifier)
      for (TGrondPagina* p : {&Links, &Rechts})
        if (o == p->Grid->viewport()) {
          const QPoint punt = m->position().toPoint();
          const int c = p->Grid->columnAt(punt.x()), r = p->Grid->rowAt(punt.y());
          BewaaktOverig([&] { WizardAanvraag(*p, c, r); });
          return true;
        }
  }
  return TInvoerVenster::eventFilter(o, e);
}

void TVelstoInvoerScherm1_1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  TInvoerVenster::keyPressEvent(e);
}

void TVelstoInvoerScherm1_1::Geopend(int Fase) {
  for (TGrondPagina* p : {&Links, &Rechts}) KiezenFaseTab(*p->Tabs, Fase);
}

bool GevraagdeZijde(bool TVelstoInvoerScherm1_1::*Zijde) {
  auto* grond = Venster<TVelstoInvoerScherm1_1>(TVelstoInvoerScherm1_1::FormNaam);
  return grond ? grond->*Zijde : true;
}

ORMITRA_INVOERVENSTER(TVelstoInvoerScherm1_1);

}  // namespace ormitra
