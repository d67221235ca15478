#include "ormitra/plots/AfbeeldingAfdrukken.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotCulmann.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Register.h"
#include "platform/qt/Dialogen.h"

namespace ormitra {

namespace {

constexpr TVensterNaam InformatieNaam = Vensternaam::VelstoPrintInformatie1;
constexpr TVensterNaam KeuzeNaam = Vensternaam::VelstoKeuzePrinten1;
constexpr TVensterNaam CulmannKeuzeNaam = Vensternaam::VelstoPrintCulmann1;
constexpr const char* RichtingWaarde = "CodeDirectionGrafics";

std::string RichtingSleutel() { return KelvadraSubsleutel("GrafischeRichting"); }

class TPrinterAfdrukker : public TAfdrukker {
 public:
  explicit TPrinterAfdrukker(std::unique_ptr<QPrinter> p) : printer_(std::move(p)) {}
  QPagedPaintDevice* Taak(bool liggend, const QString& titel) override {
    printer_->setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setDocName(titel);
    return printer_.get();
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

QRadioButton* Keuze(QWidget* ouder, const char* naam, int tekst) {
  auto* r = new QRadioButton(Tekst(tekst), ouder);
  r->setObjectName(naam);
  return r;
}

QGroupBox* Groep(QWidget* ouder, const char* naam, int tekst, std::initializer_list<QRadioButton*> knoppen,
                 bool naastElkaar = false) {
  auto* g = new QGroupBox(Tekst(tekst), ouder);
  g->setObjectName(naam);
  QBoxLayout* l = naastElkaar ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
  for (QRadioButton* k : knoppen) {
    k->setParent(g);
    l->addWidget(k);
  }
  return g;
}

QPushButton* Knop(QWidget* ouder, const char* naam, int tekst, int hint = 0) {
  auto* k = new QPushButton(Tekst(tekst), ouder);
  k->setObjectName(naam);
  if (hint) k->setToolTip(Tekst(hint));
  return k;
}

// The orientation choice and the phase choice as both dialogs start them.
void Beginstand(QRadioButton* open, QRadioButton* alle, QRadioButton* staand, QRadioButton* liggend) {
  (GrafischLiggend() ? liggend : staand)->setChecked(true);
  open->setChecked(true);
  if (AantalFasen() <= 1) alle->setEnabled(false);
}

// One print job: the product name as its title only (the header text of
// the report stays the user's), the picture drawn by Tekenen.
bool Taak(TAfdrukker& a, bool liggend, const std::function<bool(QPagedPaintDevice&)>& tekenen) {
  QPagedPaintDevice* doel = a.Taak(liggend, Tekst(6));
  if (!doel) return false;
  doel->setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
  return tekenen(*doel);
}

}  // namespace

std::unique_ptr<TAfdrukker> KiezenPrinter(QWidget* ouder) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // One system print dialog for every plot of the program.
  if (const std::optional<bool> antwoord = platform::Haak<platform::qt::TDialogen>().PrintDialoog(*printer)) {
    if (!*antwoord) return nullptr;
    return std::make_unique<TPrinterAfdrukker>(std::move(printer));
  }
  QPrintDialog dialoog(printer.get(), ouder);
  if (dialoog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<TPrinterAfdrukker>(std::move(printer));
}

bool GrafischLiggend() {
  try {
    const auto& reg = platform::Instellingen();
    const std::string sleutel = RichtingSleutel();
    return reg.SleutelBestaat(sleutel) && reg.WaardeBestaat(sleutel, RichtingWaarde) &&
           reg.LezenGeheel(sleutel, RichtingWaarde, 1) != 1;
  } catch (const platform::RegisterFout&) {
    return false;
  }
}

void BewarenGrafischeRichting(bool liggend) {
  try {
    platform::Instellingen().SchrijvenGeheel(RichtingSleutel(), RichtingWaarde, liggend ? 0 : 1);
  } catch (const platform::RegisterFout&) {
    // A settings store that cannot be written: the choice holds for this job.
  }
}

// --- the notice ---

TVelstoPrintInformatie1::TVelstoPrintInformatie1()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(InformatieNaam.c_str());
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Tekst(359));
  setAccessibleName(Tekst(359));
  Label2 = new QLabel(Tekst(360), this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(7, 8, 559, 54);
  Label1 = new QLabel(Tekst(361), this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(7, 8, 559, 54);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, Qt::yellow);
  p.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(p);
  QFont f = Label1->font();
  f.setBold(true);
  Label1->setFont(f);
  setFixedSize(574, 70);
  Formvariabele(InformatieNaam) = this;
}

TVelstoPrintInformatie1::~TVelstoPrintInformatie1() = default;

TVelstoPrintInformatie1* TonenPrintInformatie(const QString& tekst) {
  SluitenPrintInformatie();
  auto* v = new TVelstoPrintInformatie1;
  v->Label1->setText(tekst);
  v->show();
  v->repaint();
  return v;
}

void SluitenPrintInformatie() {
  if (QWidget* v = Formvariabele(InformatieNaam)) {
    v->close();
    // Gone at once: the next notice must not meet this one.
    delete v;
  }
}

// --- geometry print choice ---

TVelstoKeuzePrinten1::TVelstoKeuzePrinten1(TGeometrieBron bron, QWidget* ouder)
    : TInvoerVenster(KeuzeNaam, ouder), bron_(std::move(bron)) {
  setWindowTitle(Tekst(462));
  setAccessibleName(Tekst(462));
  RadioButton1 = Keuze(this, "RadioButton1", 464);
  RadioButton2 = Keuze(this, "RadioButton2", 465);
  RadioButton3 = Keuze(this, "RadioButton3", 367);
  RadioButton4 = Keuze(this, "RadioButton4", 368);
  auto* GroupBox1 = Groep(this, "GroupBox1", 463, {RadioButton1, RadioButton2});
  auto* GroupBox2 = Groep(this, "GroupBox2", 466, {RadioButton3, RadioButton4});
  BitBtn1 = Knop(this, "BitBtn1", 2407);
  BitBtn1->setDefault(true);
  BitBtn3 = Knop(this, "BitBtn3", 3);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn3);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  lay->addWidget(GroupBox2);
  lay->addLayout(knoppen);
  Beginstand(RadioButton1, RadioButton2, RadioButton3, RadioButton4);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { Sluiten(); });
}

void TVelstoKeuzePrinten1::BitBtn1Click() {
  std::unique_ptr<TAfdrukker> a = platform::Haak<platform::qt::TDialogen>().AfdrukDialoog(this);
  if (!a) {
    Sluiten();
    return;
  }
  const bool liggend = RadioButton4->isChecked();
  BewarenGrafischeRichting(liggend);
  TonenPrintInformatie(Tekst(461));
  struct Einde {
    ~Einde() { SluitenPrintInformatie(); }
  } einde;
  if (RadioButton2->isChecked()) {
    const int n = AantalFasen();
    Taak(*a, liggend, [this, n](QPagedPaintDevice& d) { return bron_.Afdrukken(d, 1, n); });
    if (bron_.KiezenFase) bron_.KiezenFase(1);
  } else {
    const int f = bron_.Fase();
    Taak(*a, liggend, [this, f](QPagedPaintDevice& d) { return bron_.Afdrukken(d, f, f); });
  }
  if (bron_.Hertekenen) bron_.Hertekenen();
  Sluiten();
}

TVelstoKeuzePrinten1* OpenenKeuzePrinten(TGeometrieBron bron) {
  if (QWidget* oud = Formvariabele(KeuzeNaam)) {
    SluitenKindvenster(oud);
    delete oud;
  }
  auto* v = new TVelstoKeuzePrinten1(std::move(bron));
  v->Plaatsen(QSize(320, 260));
  return v;
}

// --- Culmann print choice ---

TVelstoPrintCulmann1::TVelstoPrintCulmann1(TVelstoPlotCulmannDrukken1* culmann)
    : TInvoerVenster(CulmannKeuzeNaam, nullptr), culmann_(culmann) {
  HelpContext = 7525;
  setWindowTitle(Tekst(1089));
  setAccessibleName(Tekst(1089));
  RadioButton1 = Keuze(this, "RadioButton1", 1091);
  RadioButton2 = Keuze(this, "RadioButton2", 1092);
  RadioButton5 = Keuze(this, "RadioButton5", 527);
  RadioButton6 = Keuze(this, "RadioButton6", 528);
  RadioButton7 = Keuze(this, "RadioButton7", 1094);
  RadioButton9 = Keuze(this, "RadioButton9", 1096);
  RadioButton8 = Keuze(this, "RadioButton8", 1097);
  RadioButton10 = Keuze(this, "RadioButton10", 1098);
  RadioButton3 = Keuze(this, "RadioButton3", 367);
  RadioButton4 = Keuze(this, "RadioButton4", 368);
  auto* GroupBox1 = Groep(this, "GroupBox1", 1090, {RadioButton1, RadioButton2});
  auto* GroupBox3 = Groep(this, "GroupBox3", 1093, {RadioButton5, RadioButton6, RadioButton7});
  auto* GroupBox4 = Groep(this, "GroupBox4", 1095, {RadioButton9, RadioButton8, RadioButton10});
  auto* GroupBox2 = Groep(this, "GroupBox2", 466, {RadioButton3, RadioButton4});
  auto* Label1 = new QLabel(Tekst(1099), this);
  Label1->setObjectName("Label1");
  Button1 = Knop(this, "Button1", 1100);
  Button2 = Knop(this, "Button2", 1101);
  BitBtn1 = Knop(this, "BitBtn1", 2407, 2578);
  BitBtn1->setDefault(true);
  BitBtn3 = Knop(this, "BitBtn3", 3, 2577);
  BitBtn2 = Knop(this, "BitBtn2", 4, 83);
  auto* snel = new QHBoxLayout;
  snel->addWidget(Label1);
  snel->addWidget(Button1);
  snel->addWidget(Button2);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  for (QPushButton* k : {BitBtn1, BitBtn3, BitBtn2}) knoppen->addWidget(k);
  auto* raster = new QGridLayout;
  raster->addWidget(GroupBox1, 0, 0);
  raster->addWidget(GroupBox2, 0, 1);
  raster->addWidget(GroupBox3, 1, 0);
  raster->addWidget(GroupBox4, 1, 1);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(raster);
  lay->addLayout(snel);
  lay->addLayout(knoppen);

  NetOpGestart = true;
  Beginstand(RadioButton1, RadioButton2, RadioButton3, RadioButton4);
  RadioButton5->setChecked(true);
  RadioButton9->setChecked(true);
  for (QRadioButton* r : {RadioButton5, RadioButton6})
    connect(r, &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) BewaaktOverig([this] { ZijdeGekozen(); });
    });
  for (QRadioButton* r : {RadioButton9, RadioButton8})
    connect(r, &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) BewaaktOverig([this] { SoortGekozen(); });
    });
  connect(Button1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button2Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

void TVelstoPrintCulmann1::FormActivate() {
  Button2Click();
  NetOpGestart = false;
}

void TVelstoPrintCulmann1::ZijdeGekozen() {
  if (NetOpGestart || !culmann_) return;
  culmann_->KiezenPagina(RadioButton6->isChecked() ? 1 : 0);
}

void TVelstoPrintCulmann1::SoortGekozen() {
  if (NetOpGestart || !culmann_) return;
  const int item = RadioButton8->isChecked() ? 1 : 0;
  if (RadioButton5->isChecked()) culmann_->KiezenSoort(0, item);
  if (RadioButton6->isChecked()) culmann_->KiezenSoort(1, item);
}

void TVelstoPrintCulmann1::Button1Click() {
  RadioButton2->setChecked(RadioButton2->isEnabled());
  if (!RadioButton2->isEnabled()) RadioButton1->setChecked(true);
  RadioButton7->setChecked(true);
  RadioButton10->setChecked(true);
}

void TVelstoPrintCulmann1::Button2Click() {
  RadioButton1->setChecked(true);
  if (!culmann_) return;
  const int pagina = culmann_->Pagina();
  (pagina == 1 ? RadioButton6 : RadioButton5)->setChecked(true);
  (culmann_->SoortIndex(pagina) == 1 ? RadioButton8 : RadioButton9)->setChecked(true);
}

void TVelstoPrintCulmann1::PrintenCulmannFiguur() {
  if (!culmann_ || !bezig_) return;
  figuren_.push_back(culmann_->Getoond());
}

void TVelstoPrintCulmann1::PrintenSelectie() {
  if (!culmann_) return;
  const auto zijde = [this](int pagina) {
    culmann_->KiezenPagina(pagina);
    if (RadioButton10->isChecked()) {
      for (int item : {0, 1}) {
        culmann_->KiezenSoort(pagina, item);
        PrintenCulmannFiguur();
      }
    } else {
      culmann_->KiezenSoort(pagina, RadioButton8->isChecked() ? 1 : 0);
      PrintenCulmannFiguur();
    }
  };
  if (RadioButton7->isChecked()) {
    zijde(0);
    zijde(1);
  } else {
    zijde(RadioButton6->isChecked() ? 1 : 0);
  }
}

void TVelstoPrintCulmann1::BitBtn1Click() {
  std::unique_ptr<TAfdrukker> a = platform::Haak<platform::qt::TDialogen>().AfdrukDialoog(this);
  if (!a || !culmann_) {
    Sluiten();
    return;
  }
  const bool liggend = RadioButton4->isChecked();
  BewarenGrafischeRichting(liggend);
  TonenPrintInformatie(Tekst(461));
  figuren_.clear();
  bezig_ = true;
  struct Einde {
    bool& bezig;
    ~Einde() {
      bezig = false;
      SluitenPrintInformatie();
    }
  } einde{bezig_};
  // The side and kind buttons follow the Culmann window while the pictures
  // are chosen; a printer to a file would keep only the last of several
  // jobs, so they all go to one.
  NetOpGestart = true;
  if (RadioButton2->isChecked()) {
    for (int i = 1; i <= AantalFasen() && culmann_; ++i) {
      culmann_->TabSet1->TabIndex(i - 1);
      PrintenSelectie();
    }
  } else {
    PrintenSelectie();
  }
  if (TVelstoPlotCulmannDrukken1* c = culmann_) {
    Taak(*a, liggend, [&](QPagedPaintDevice& d) { return c->Afdrukken(d, figuren_); });
    c->FormPaint();
  }
  Sluiten();
}

TVelstoPrintCulmann1* OpenenPrintCulmann(TVelstoPlotCulmannDrukken1* culmann) {
  if (QWidget* oud = Formvariabele(CulmannKeuzeNaam)) {
    SluitenKindvenster(oud);
    delete oud;
  }
  auto* v = new TVelstoPrintCulmann1(culmann);
  v->Plaatsen(QSize(460, 330));
  return v;
}

}  // namespace ormitra
