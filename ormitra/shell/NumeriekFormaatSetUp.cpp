/*
 * Shows the dialog in which the user picks the decimal separator, the output number format and the
 * alignment, with live examples of each format. The choices live in globals
 * (NumeriekeInstellingen, UitlijnTeken) that the window edits in place. A format or alignment
 * click writes its global at once, while the separator reaches the settings only through OK. The
 * examples are made by free functions that take the separator as an argument, so a choice not yet
 * confirmed can be shown. A timer swaps the number in the automatic example, and closing the
 * window saves the settings as they then stand.
 */
#include "ormitra/shell/NumeriekFormaatSetUp.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <string>

#include "ormitra/input/loads/RadioGroep.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

// A thousand times pi: with four digits before the separator, the three formats give clearly
// different texts for the same number.
constexpr double Pi1000 = 3141.592653589793;

// Takes the item index of RadioGroup1. Index 0 and also -1 (nothing chosen) fall to the default
// and give the Windows separator.
char Scheidingsteken(int keuze) {
  switch (keuze) {
    case 1: return '.';
    case 2: return ',';
    default: return NumeriekeInstellingen.WindowsDecimaalScheidingsTeken;
  }
}

// Formats with a separator and output format of its own, and puts the
// program's back afterwards whatever happens.
class TTijdelijkFormaat {
 public:
  // The old values are taken in the initialiser list, before the body overwrites the globals. The
  // object must therefore live as long as the formatting it serves, and nested ones restore in
  // reverse order.
  TTijdelijkFormaat(char teken, int formaat)
      : teken_(FormaatDecimaalTeken), formaat_(NumeriekeInstellingen.UitvoerNumeriekFormaat) {
    FormaatDecimaalTeken = teken;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
  }
  ~TTijdelijkFormaat() {
    FormaatDecimaalTeken = teken_;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat_;
  }
  // A copy would put the old values back a second time, perhaps over a later change.
  TTijdelijkFormaat(const TTijdelijkFormaat&) = delete;
  TTijdelijkFormaat& operator=(const TTijdelijkFormaat&) = delete;

 private:
  char teken_;
  int formaat_;
};

// The text is built before t is destroyed, so the formatting still sees the temporary separator
// and format 1, whatever the user's own format is.
QString Vast(char teken, double x) {
  TTijdelijkFormaat t(teken, 1);
  return QString::fromStdString(FormaterenGetal(x, 9, 8, 3));
}

// The automatic example is written as the general format with three
// significant digits in eight places, so that the user sees a large number
// get an exponent ("3.14e+03") and a small one none ("3.14"); the alignment
// choice sets the side of the padding.
QString Automatisch(char teken, double x) {
  // With "-" the pattern is "%-8.3g" and 3.14159 becomes "3.14" followed by four blanks; with an
  // empty sign it is "%8.3g" and the blanks come first. 3141.59 has exponent 3, which is not below
  // the precision of 3, so it turns into "3.14e+03" and fills all eight places.
  const std::string patroon = "%" + UitlijnTeken + "8.3g";
  char tekst[64];
  std::snprintf(tekst, sizeof tekst, patroon.c_str(), x);
  QString s = QString::fromLatin1(tekst);
  // The separator is swapped in the finished text, so this example leaves the global separator
  // alone, also at each timer tick.
  s.replace(QLatin1Char('.'), QLatin1Char(teken));
  return s;
}

QString Wetenschappelijk(char teken, double x) {
  TTijdelijkFormaat t(teken, 0);
  return QString::fromStdString(FormatFloat(FormaatExponent6, x));
}

// The separators of the world on a small picture: point and comma beside
// the same number.
QPixmap ScheidingstekensPlaatje() {
  QPixmap p(150, 70);
  p.fill(QColor(235, 242, 250));
  QPainter s(&p);
  s.setRenderHint(QPainter::Antialiasing);
  s.setPen(QColor(40, 90, 160));
  s.setBrush(QColor(190, 215, 240));
  // The globe has its centre at (35, 35) and radius 28, so it runs from 7 to 63, just as the line
  // through it does. The numbers start at 70 and stay clear of it.
  s.drawEllipse(QPointF(35, 35), 28, 28);
  s.drawLine(QPointF(7, 35), QPointF(63, 35));
  s.drawEllipse(QPointF(35, 35), 12, 28);
  QFont f = s.font();
  f.setPixelSize(18);
  f.setBold(true);
  s.setFont(f);
  s.setPen(Qt::black);
  s.drawText(QRectF(70, 5, 80, 30), Qt::AlignCenter, QStringLiteral("1.5"));
  s.setPen(Qt::red);
  s.drawText(QRectF(70, 35, 80, 30), Qt::AlignCenter, QStringLiteral("1,5"));
  return p;
}

}  // namespace

// Only the automatic example uses G; the other two always show Pi1000, so a changing G leaves them
// as they are.
TFormaatVoorbeelden MakenFormaatVoorbeelden(int Scheiding, double G) {
  const char teken = Scheidingsteken(Scheiding);
  return {Vast(teken, Pi1000), Wetenschappelijk(teken, Pi1000), Automatisch(teken, G)};
}

// Builds the controls, then their texts, then the handlers, and fills in the stored settings last.
// The handlers are thus already connected when the choices are set.
TNumeriekFormaatSetUp::TNumeriekFormaatSetUp(QWidget* ouder) : TInvoerVenster(Vensternaam::NumeriekFormaatSetUp, ouder) {
  HelpContext = 4210;
  auto* hoofd = new QVBoxLayout(this);
  auto* boven = new QHBoxLayout;
  hoofd->addLayout(boven);
  auto* links = new QVBoxLayout;
  boven->addLayout(links);
  RadioGroup1 = new TRadioGroup(this, "RadioGroup1");
  links->addWidget(RadioGroup1);
  RadioGroup2 = new TRadioGroup(this, "RadioGroup2");
  links->addWidget(RadioGroup2);
  auto* rechts = new QVBoxLayout;
  boven->addLayout(rechts);
  auto* labelEffect1 = new QLabel(this);
  labelEffect1->setObjectName("LabelEffect1");
  QFont vet = labelEffect1->font();
  vet.setBold(true);
  labelEffect1->setFont(vet);
  rechts->addWidget(labelEffect1);
  auto* label5 = new QLabel(this);
  label5->setObjectName("Label5");
  rechts->addWidget(label5);
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto* p2 = new QVBoxLayout(Panel2);
  RadioButton1 = new QRadioButton(Panel2);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Panel2);
  RadioButton2->setObjectName("RadioButton2");
  p2->addWidget(RadioButton1);
  p2->addWidget(RadioButton2);
  rechts->addWidget(Panel2);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(ScheidingstekensPlaatje());
  Image1->setCursor(Qt::PointingHandCursor);
  Image1->installEventFilter(this);
  rechts->addWidget(Image1);
  rechts->addStretch();

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QGridLayout(Panel1);
  auto* label3 = new QLabel(Panel1);
  label3->setObjectName("Label3");
  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(Panel1);
  Label2->setObjectName("Label2");
  Label4 = new QLabel(Panel1);
  Label4->setObjectName("Label4");
  QFont vast(QStringLiteral("Courier New"));
  vast.setStyleHint(QFont::Monospace);
  vast.setPointSize(11);
  for (QLabel* l : {Label1, Label2, Label4}) {
    l->setFont(vast);
    // The examples keep their blanks: alignment is what they show.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("QLabel { white-space: pre; }"));
  }
  p1->addWidget(label3, 0, 0, 1, 3);
  // The columns follow the items of RadioGroup2: scientific, automatic, fixed. The label numbers
  // do not run in that order.
  p1->addWidget(Label2, 1, 0);
  p1->addWidget(Label4, 1, 1);
  p1->addWidget(Label1, 1, 2);
  hoofd->addWidget(Panel1);

  auto* knoppen = new QHBoxLayout;
  auto* bitBtn1 = new QPushButton(this);
  bitBtn1->setObjectName("BitBtn1");
  bitBtn1->setDefault(true);
  auto* bitBtn3 = new QPushButton(this);
  bitBtn3->setObjectName("BitBtn3");
  knoppen->addStretch();
  knoppen->addWidget(bitBtn1);
  knoppen->addWidget(bitBtn3);
  hoofd->addLayout(knoppen);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);

  // Texts first, so that the first drawing of the examples has its labels.
  setWindowTitle(Tekst(2388));
  RadioGroup1->setTitle(Tekst(2389));
  RadioGroup1->Items({Tekst(2390), QStringLiteral("'.'") + Tekst(2391), QStringLiteral("','") + Tekst(2391)});
  RadioGroup2->setTitle(Tekst(2393));
  RadioGroup2->Items({Tekst(2394), Tekst(2397), Tekst(2395)});
  labelEffect1->setText(Tekst(2404));
  label5->setText(Tekst(2402));
  RadioButton1->setText(Tekst(2399));
  RadioButton2->setText(Tekst(2400));
  Panel2->setAccessibleName(Tekst(2399) + QStringLiteral(" / ") + Tekst(2400));
  label3->setText(Tekst(2396));
  Label1->setAccessibleDescription(Tekst(2395));
  Label2->setAccessibleDescription(Tekst(2394));
  Label4->setAccessibleDescription(Tekst(2397));
  Image1->setToolTip(Tekst(2403));
  Image1->setAccessibleName(Tekst(2403));
  bitBtn1->setText(Tekst(2407));
  bitBtn1->setToolTip(Tekst(2578));
  bitBtn3->setText(Tekst(4));
  bitBtn3->setToolTip(Tekst(83));

  RadioGroup1->OnClick = [this] { BewaaktOverig([this] { RadioGroup1Click(); }); };
  RadioGroup2->OnClick = [this] {
    // Errors of the format click are of no consequence to the user.
    try {
      RadioGroup2Click();
    } catch (...) {
    }
  };
  // A switch between the two buttons makes both emit toggled; the test on aan lets only the newly
  // checked one act.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool aan) {
    if (aan) BewaaktOverig([this] { RadioButton1Click(); });
  });
  connect(RadioButton2, &QRadioButton::toggled, this, [this](bool aan) {
    if (aan) BewaaktOverig([this] { RadioButton2Click(); });
  });
  connect(Timer1, &QTimer::timeout, this, [this] { BewaaktOverig([this] { Timer1Timer(); }); });
  connect(bitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(bitBtn3, &QPushButton::clicked, this, [this] { TonenHelp(4024); });

  // Opening: the stored settings, shown on the status line too.
  SchalenFormulier(this);
  // Must come before the lines below, which copy the settings into the controls.
  LezenEnTonenNumeriekFormaat();
  // A stored value outside 0..2 shows as the nearest item, for example 5 as the comma.
  RadioGroup1->ItemIndex(std::clamp(NumeriekeInstellingen.DecimaalScheidingsTeken, 0, 2));
  const int code = NumeriekeInstellingen.UitvoerNumeriekFormaat;
  // Turns the format code into an item index, the reverse of RadioGroup2Click: code 1 (fixed) is
  // item 2 and code 2 (automatic) is item 1. An unknown code selects nothing.
  RadioGroup2->ItemIndex(code == 0 ? 0 : code == 1 ? 2
                                     : code == 2   ? 1
                                                   : -1);
  TestVariableG = 3.141592653589793;
  TestVariableGBool = false;
  // Checking a button runs its handler, which writes back the alignment just read. Any sign other
  // than "-" counts as right-aligned.
  RadioButton1->setChecked(UitlijnTeken == "-");
  RadioButton2->setChecked(UitlijnTeken != "-");
  TekenenVoorbeelden();
  Timer1->start();
}

QString TNumeriekFormaatSetUp::AutomatischVoorbeeld() const {
  return Automatisch(Scheidingsteken(RadioGroup1->ItemIndex()), TestVariableG);
}

// Redraws all three examples from the current choices and marks the chosen format in red. With no
// format chosen (-1) all three stay black.
void TNumeriekFormaatSetUp::TekenenVoorbeelden() {
  const TFormaatVoorbeelden v = MakenFormaatVoorbeelden(RadioGroup1->ItemIndex(), TestVariableG);
  const int huidig = RadioGroup2->ItemIndex();
  auto kleur = [](QLabel* l, bool rood) { l->setStyleSheet(rood ? "color: red;" : "color: black;"); };
  kleur(Label2, huidig == 0);
  kleur(Label4, huidig == 1);
  kleur(Label1, huidig == 2);
  Label1->setText(v.Vast);
  Label2->setText(v.Wetenschappelijk);
  Label4->setText(v.Automatisch);
  MainForm.TonenDecimaalScheidingsTeken();
}

void TNumeriekFormaatSetUp::RadioGroup1Click() { TekenenVoorbeelden(); }

// Applies and saves a format as soon as it is clicked, without waiting for OK. With no item chosen
// the stored format stays.
void TNumeriekFormaatSetUp::RadioGroup2Click() {
  const int item = RadioGroup2->ItemIndex();
  if (item < 0) return;
  // Items 1 and 2 stand for codes 2 and 1. BitBtn1Click uses the same mapping and the constructor
  // its reverse, so the three must change together.
  NumeriekeInstellingen.UitvoerNumeriekFormaat = item == 0 ? 0 : item == 1 ? 2
                                                                           : 1;
  // The alignment choice disappears for the scientific format.
  Panel2->setVisible(item != 0);
  TekenenVoorbeelden();
  OpslaanNumeriekFormaat();
  MainForm.TonenDecimaalScheidingsTeken();
}

// Sets only the global sign; the automatic example shows the new alignment at the next timer tick,
// at most a second later.
void TNumeriekFormaatSetUp::RadioButton1Click() { UitlijnTeken = std::string(RadioButton1->isChecked() ? "-" : ""); }

void TNumeriekFormaatSetUp::RadioButton2Click() { UitlijnTeken = std::string(RadioButton2->isChecked() ? "" : "-"); }

void TNumeriekFormaatSetUp::Timer1Timer() {
  // The chosen separator shows in the example only: the program keeps its
  // own until OK, so closing without OK changes nothing.
  TestVariableGBool = !TestVariableGBool;
  // The first tick after opening shows 3141.59, the next 3.14159, and so on, so the user sees the
  // exponent come and go.
  TestVariableG = TestVariableGBool ? Pi1000 : 3.141592653589793;
  Label4->setText(AutomatischVoorbeeld());
}

void TNumeriekFormaatSetUp::BitBtn1Click() {
  // Here the chosen separator enters the settings. No choice (-1) is stored as 0, the Windows
  // separator.
  NumeriekeInstellingen.DecimaalScheidingsTeken = std::max(RadioGroup1->ItemIndex(), 0);
  const int item = RadioGroup2->ItemIndex();
  // With no item chosen the format code is kept, so a code this window does not know survives OK.
  if (item >= 0) NumeriekeInstellingen.UitvoerNumeriekFormaat = item == 0 ? 0 : item == 1 ? 2
                                                                                          : 1;
  OpslaanEnTonenNumeriekFormaat();
  Sluiten();
}

void TNumeriekFormaatSetUp::closeEvent(QCloseEvent* e) {
  // The flag makes the stop and the save happen once, even if a second close event arrives. After
  // a close without OK the save still holds the old separator, but a format that was clicked is
  // already in the settings.
  if (!gesloten_) {
    gesloten_ = true;
    Timer1->stop();
    BewaaktOverig([] { OpslaanEnTonenNumeriekFormaat(); });
  }
  TInvoerVenster::closeEvent(e);
}

bool TNumeriekFormaatSetUp::eventFilter(QObject* o, QEvent* e) {
  // Holding a button on the picture uncovers all of it.
  if (o == Image1 && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
    // Qt sends the release to the widget that got the press, so the panels come back even if the
    // mouse has left the picture. The second press of a double click has its own event type and
    // hides nothing.
    const bool ingedrukt = e->type() == QEvent::MouseButtonPress;
    RadioGroup1->setVisible(!ingedrukt);
    Panel1->setVisible(!ingedrukt);
  }
  return TInvoerVenster::eventFilter(o, e);
}

// Keeps to one window: if it is already open it is brought to the front and returned, so two
// copies never edit the same globals.
TNumeriekFormaatSetUp* OpenenNumeriekFormaatSetUp() {
  if (NumeriekFormaatSetUp) {
    NumeriekFormaatSetUp->activateWindow();
    return NumeriekFormaatSetUp;
  }
  auto* v = new TNumeriekFormaatSetUp;
  NumeriekFormaatSetUp = v;
  v->Plaatsen(QSize(640, 420));
  return v;
}

}  // namespace ormitra
