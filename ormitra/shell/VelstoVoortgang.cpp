/*
 * Shows the progress of a run in two windows and, after a run, a hint that slides away. Writers
 * only store their line or state; VoortgangTonenAlsTijd decides by one clock, shared by both
 * windows, when the stored data goes to the screen and the event loop gets a turn.
 * VoortgangBijwerken does the same without waiting for the clock and without running events. The
 * windows are reached through global QPointers, which have to be tested again after each turn of
 * the event loop because a click may have closed a window.
 */
#include "ormitra/shell/VelstoVoortgang.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/VensterStand.h"
#include "platform/qt/Kleuren.h"

namespace ormitra {

namespace {

QLabel* Etiket(QWidget* ouder, const char* naam, const QString& tekst) {
  return MaakOnderdeel<QLabel>(ouder, naam, tekst);
}

// Read-only box for one value; the parent given here owns it.
QLineEdit* Vakje(QWidget* ouder, const char* naam) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(naam);
  e->setReadOnly(true);
  e->setStyleSheet("background-color: " + platform::qt::CssKleur(platform::clCream) + ";");
  // Room for a whole value in the scientific pattern, sign included.
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-0.0000000E+00")) + 16);
  return e;
}

QString StijlAchtergrond(platform::TColor k) { return "background-color: " + platform::qt::CssKleur(k) + ";"; }

// When the progress windows were last brought up to date; invalid until the
// first line of a run, which is shown at once.
QElapsedTimer& LaatsteWeergave() {
  // One clock for the whole program: an update caused by either window starts the interval anew
  // for both.
  static QElapsedTimer sinds;
  return sinds;
}

}  // namespace

// ---------------------------------------------------------------------------
// Calculation messages.

TVelstoVoortgangRekenen1::TVelstoVoortgangRekenen1() {
  setObjectName("VelstoVoortgangRekenen1");
  SchalenFormulier(this);
  auto* lay = new QGridLayout(this);
  auto* Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* bl = new QHBoxLayout(Bevel1);
  Label1 = Etiket(Bevel1, "Label1", Tekst(477));
  Label1->setStyleSheet(QStringLiteral("font-family: 'Times New Roman'; font-size: 15px;"));
  bl->addWidget(Label1);
  ActivityIndicator1 = new QProgressBar(this);
  ActivityIndicator1->setObjectName("ActivityIndicator1");
  ActivityIndicator1->setRange(0, 0);  // busy: animates until the run is over
  ActivityIndicator1->setTextVisible(false);
  ActivityIndicator1->setMaximumWidth(32);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setStyleSheet(StijlAchtergrond(platform::clAqua));
  // The progress lines are columns of numbers: they align only in a
  // fixed-pitch font.
  QFont vast(QStringLiteral("Courier New"));
  vast.setStyleHint(QFont::Monospace);
  vast.setFixedPitch(true);
  Memo1->setFont(vast);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  // Must come after the label, the memo and the button have been made, since it writes to all
  // three.
  TekstenZetten();
  lay->addWidget(Bevel1, 0, 0, Qt::AlignLeft);
  lay->addWidget(ActivityIndicator1, 0, 1, Qt::AlignRight);
  lay->addWidget(Memo1, 1, 0);
  lay->addWidget(BitBtn1, 1, 1, Qt::AlignBottom);
  // Its Close also ends the probabilistic progress window.
  connect(BitBtn1, &QPushButton::pressed, this, [this] {
    // The other window goes first, so nothing of this window is needed once its own close has been
    // asked for.
    SluitenKindvenster(VelstoVoortgangAfda1);
    SluitenKindvenster(this);
  });
  // Lines written when no run is going on (or the last of a run) are shown
  // by the event loop itself.
  naloop_ = new QTimer(this);
  // Fires once per start: RegelToevoegen starts it and RegelsTonen stops it as soon as nothing is
  // waiting.
  naloop_->setSingleShot(true);
  naloop_->setInterval(VoortgangInterval);
  connect(naloop_, &QTimer::timeout, this, [this] { RegelsTonen(); });
}

// Can be called again on an open window, because it only replaces texts. The heading is set before
// the memo, whose accessible name is read back from it.
void TVelstoVoortgangRekenen1::TekstenZetten() {
  setWindowTitle(Tekst(475));
  setToolTip(Tekst(476));
  Label1->setText(Tekst(477));
  // The heading sits in its frame, away from the memo: it names the memo.
  Memo1->setAccessibleName(Label1->text());
  BitBtn1->setText(Tekst(312));
}

// Stores the line before looking at the clock, so a line that comes too early is kept for the next
// update instead of being lost.
void TVelstoVoortgangRekenen1::RegelToevoegen(const std::string& regel) {
  wachtend_.append(QString::fromStdString(regel));
  // A timer that is already running is left alone. Starting it again for each line would put off
  // its timeout as long as lines kept coming within the interval.
  if (!naloop_->isActive()) naloop_->start();
  // The window may be closed while the events run; nothing of it is used
  // after this call.
  VoortgangTonenAlsTijd();
}

// Moves all waiting lines to the memo and empties the list, so no line appears twice. Without the
// test for an empty list, a call with nothing waiting would add a blank line.
void TVelstoVoortgangRekenen1::RegelsTonen() {
  if (wachtend_.isEmpty()) return;
  // One append for the lot: one layout and one scroll to the end.
  Memo1->appendPlainText(wachtend_.join(QLatin1Char('\n')));
  wachtend_.clear();
  // Nothing is left to show, so the pending timeout is not needed; the next line starts the timer
  // again.
  naloop_->stop();
}

// Shows the last lines first, then gives the bar a real range: 0 to 0 means busy to Qt, while 0 to
// 1 is an ordinary bar that stands still.
void TVelstoVoortgangRekenen1::StoppenActiviteit() {
  RegelsTonen();
  ActivityIndicator1->setRange(0, 1);
}

void OpenenVoortgangRekenen(TMainForm*) {
  SluitenKindvenster(VelstoVoortgangRekenen1);
  VelstoVoortgangRekenen1 = new TVelstoVoortgangRekenen1();
  // Forgets the time of an earlier run, so the first line of this one passes the interval test at
  // once.
  LaatsteWeergave().invalidate();
  PlaatsenInFrame(VelstoVoortgangRekenen1, QSize(660, 280));
  // Paints directly, without waiting for the event loop, which may not get a turn until the first
  // progress line arrives.
  VelstoVoortgangRekenen1->repaint();
}

// The replaced hook gets the line first. The pointer is tested only after that call, so a window
// that has gone in the meantime is skipped.
void TVoortgangKoppeling::VoortgangRegel(const std::string& regel) {
  binnen_.VoortgangRegel(regel);
  if (VelstoVoortgangRekenen1) VelstoVoortgangRekenen1->RegelToevoegen(regel);
}

// ---------------------------------------------------------------------------
// Probabilistic progress.

TVelstoVoortgangAfda1::TVelstoVoortgangAfda1() {
  setObjectName("VelstoVoortgangAfda1");
  SchalenFormulier(this);
  setWindowTitle(Tekst(413));
  auto* lay = new QGridLayout(this);
  LabelEffect1 = Etiket(this, "LabelEffect1", Tekst(468));
  LabelEffect1->setStyleSheet(QStringLiteral("color: grey; font-weight: bold; font-size: 21px;"));
  Label1 = Etiket(this, "Label1", Tekst(469));
  Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  // Stays empty until the first reported state brings the name of the method.
  Label11 = Etiket(this, "Label11", QString());
  Label11->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
  Label2 = Etiket(this, "Label2", Tekst(470));
  Label4 = Etiket(this, "Label4", Tekst(471));
  Label3 = Etiket(this, "Label3", Tekst(474));
  Label5 = Etiket(this, "Label5", Tekst(472));
  Label7 = Etiket(this, "Label7", Tekst(473));
  Edit1 = Vakje(this, "Edit1");
  Edit2 = Vakje(this, "Edit2");
  Edit3 = Vakje(this, "Edit3");
  Edit5 = Vakje(this, "Edit5");
  Edit6 = Vakje(this, "Edit6");
  Edit7 = Vakje(this, "Edit7");
  // The phase calculations that stopped on a too short wall; shown from
  // the first.
  LabelWandTeKort = Etiket(this, "LabelWandTeKort", QString());
  LabelWandTeKort->setStyleSheet("color: " + platform::qt::CssKleur(platform::clRed) + "; font-weight: bold;");
  LabelWandTeKort->setWordWrap(true);
  // Hidden explicitly: WandTeKortTonen uses this state to recognise the first count above zero.
  LabelWandTeKort->hide();
  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName("BitBtn1");
  auto* Label10 = Etiket(this, "Label10", QStringLiteral("Z"));
  // Each box is named by its label.
  Label2->setBuddy(Edit1);
  Label4->setBuddy(Edit2);
  Label3->setBuddy(Edit3);
  Label5->setBuddy(Edit5);
  Label7->setBuddy(Edit6);
  Label10->setBuddy(Edit7);
  // A grid of five columns in which the headings span the full width. Row 6 reads as a
  // subtraction, Edit5 - Edit6 = Edit7, with the captions in row 5 above it. The three values come
  // ready-made from the analysis; the window does not calculate the difference.
  lay->addWidget(LabelEffect1, 0, 0, 1, 5);
  lay->addWidget(Label1, 1, 0, 1, 5);
  lay->addWidget(Label11, 2, 0, 1, 5);
  lay->addWidget(Label2, 3, 0, 1, 2);
  lay->addWidget(Edit1, 3, 2, 1, 3);
  lay->addWidget(Label4, 4, 0, 1, 2);
  lay->addWidget(Edit2, 4, 2);
  lay->addWidget(Label3, 4, 3);
  lay->addWidget(Edit3, 4, 4);
  lay->addWidget(Label5, 5, 0);
  lay->addWidget(Label7, 5, 2);
  lay->addWidget(Label10, 5, 4);
  lay->addWidget(Edit5, 6, 0);
  lay->addWidget(Etiket(this, "Label8", QStringLiteral("-")), 6, 1);
  lay->addWidget(Edit6, 6, 2);
  lay->addWidget(Etiket(this, "Label9", QStringLiteral("=")), 6, 3);
  lay->addWidget(Edit7, 6, 4);
  lay->addWidget(LabelWandTeKort, 7, 0, 1, 5);
  lay->addWidget(BitBtn1, 8, 4);
  // Its Close also ends the calculation messages.
  connect(BitBtn1, &QPushButton::pressed, this, [this] {
    SluitenKindvenster(VelstoVoortgangRekenen1);
    SluitenKindvenster(this);
  });
}

// Shows the line for a count above zero and hides it again at zero. With the counts 0, 3 and 4 the
// window is enlarged at 3 only, since at 4 the line is already there.
void TVelstoVoortgangAfda1::WandTeKortTonen(int aantal) {
  // Has to be read before setVisible changes it. isHidden looks at the label's own state, whereas
  // isVisible would also be false while the window around it is not showing.
  const bool nieuw = aantal > 0 && LabelWandTeKort->isHidden();
  LabelWandTeKort->setVisible(aantal > 0);
  LabelWandTeKort->setText(Tekst(5021) + QString::number(aantal));
  // The window grows by the new line instead of squeezing the others.
  if (nieuw)
    if (QWidget* kader = parentWidget()) kader->resize(kader->size().expandedTo(kader->sizeHint()));
}

// An open window is closed before the pointer is given the new one, so there is one such window to
// write to.
void OpenenVoortgangAfda(TMainForm*) {
  SluitenKindvenster(VelstoVoortgangAfda1);
  VelstoVoortgangAfda1 = new TVelstoVoortgangAfda1();
  BewarenVensterStand(PlaatsenInFrame(VelstoVoortgangAfda1, QSize(400, 260)), "VelstoVoortgangAfda1", false);
}

// Keeps only the newest state. An older one that was not yet shown is overwritten, which loses
// nothing because each state replaces all the values on display.
void TVelstoVoortgangAfda1::Onthouden(const TAfdaVoortgang& v) { wachtend_ = v; }

// Fills the boxes from the stored state, if there is one.
void TVelstoVoortgangAfda1::StandTonen() {
  if (!wachtend_) return;
  const TAfdaVoortgang v = *wachtend_;
  // The state is taken out before it is shown, so each one is shown once. A later call finds
  // nothing and leaves a total set by TotaalTonen in place.
  wachtend_.reset();
  TVelstoVoortgangAfda1* w = this;
  w->Edit1->setText(QString::fromStdString(v.StochastNaam));
  w->Edit2->setText(QString::number(v.AantalEvaluaties));
  w->Edit5->setText(QString::fromStdString(v.Weerstand));
  w->Edit6->setText(QString::fromStdString(v.Belasting));
  w->Edit7->setText(QString::fromStdString(v.Z));
  w->Label1->setText(QString::fromStdString(v.Mechanisme));
  w->Label11->setText(QString::fromStdString(v.Methode));
  // The total counts the evaluations of the whole run, so it never falls
  // below the iteration number of the mechanism under way.
  w->TotaalAantalIteraties = v.TotaalEvaluaties;
  w->Edit3->setText(QString::number(w->TotaalAantalIteraties));
  w->WandTeKortTonen(v.EvaluatiesNietMogelijk);
}

// Sets the final total in both the field and its box. No state is waiting afterwards, so a
// following VoortgangBijwerken does not overwrite it.
void TVelstoVoortgangAfda1::TotaalTonen(int Totaal) {
  // An update still waiting would show an older total after this one.
  StandTonen();
  TotaalAantalIteraties = Totaal;
  Edit3->setText(QString::number(Totaal));
}

void TonenAfdaVoortgang(const TAfdaVoortgang& v) {
  if (!VelstoVoortgangAfda1) return;
  VelstoVoortgangAfda1->Onthouden(v);
  // The window may be gone after this call. A state held back by the interval has no timer of its
  // own here: it waits for a later update or for VoortgangBijwerken.
  VoortgangTonenAlsTijd();
}

// Each window is tested on its own, since the user may have closed one or both.
void VoortgangBijwerken() {
  if (VelstoVoortgangRekenen1) VelstoVoortgangRekenen1->RegelsTonen();
  if (VelstoVoortgangAfda1) VelstoVoortgangAfda1->StandTonen();
}

// With the last update at 0 ms, a call at 30 ms returns without doing anything and one at 50 ms
// updates the windows. An invalid clock counts as time passed.
void VoortgangTonenAlsTijd() {
  QElapsedTimer& sinds = LaatsteWeergave();
  if (sinds.isValid() && sinds.elapsed() < VoortgangInterval) return;
  VoortgangBijwerken();
  // Here the new text is painted and clicks are handled, among them those on the Close buttons.
  // Callers must not rely on a window pointer they tested earlier.
  QCoreApplication::processEvents();
  // Started after the events, so the time spent on painting does not count and the calculation
  // gets a full interval before the next update.
  sinds.start();
}

// ---------------------------------------------------------------------------
// The hint after a run.

int HintLinks(int schermBreedte) { return static_cast<int>(std::nearbyint(0.1 * schermBreedte)); }
// A screen 1080 pixels high gives 0.85 * 1080 = 918.
int HintBoven(int schermHoogte) { return static_cast<int>(std::nearbyint(0.85 * schermHoogte)); }
// A screen 1920 pixels wide gives 76.8, rounded to steps of 77 pixels.
int HintStap(int schermBreedte) { return static_cast<int>(std::nearbyint(schermBreedte / 25.0)); }

TVluchtigeInformatie::TVluchtigeInformatie()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
  setObjectName("VluchtigeInformatie");
  // Closing also deletes the hint, but only when the event loop gets to it. The handlers below can
  // therefore finish normally after close, and the global pointer becomes null by itself.
  setAttribute(Qt::WA_DeleteOnClose);
  SchalenFormulier(this);
  setStyleSheet(StijlAchtergrond(0x0098FF));  // orange
  auto* lay = new QHBoxLayout(this);
  Label1 = Etiket(this, "Label1", Tekst(2468));
  Label1->setStyleSheet(
      QStringLiteral("font-family: 'Times New Roman'; font-weight: bold; color: blue; font-size: 16px;"));
  lay->addWidget(Label1);
  resize(703, 54);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(4000);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  // Only the waiting time starts here; Timer2 is started by Timer1Timer.
  Timer1->start();
}

void TVluchtigeInformatie::Plaatsen() {
  const QSize s = SchermGrootte();
  move(HintLinks(s.width()), HintBoven(s.height()));
}

// Each showing puts the hint back at its starting place, using the screen size of that moment.
void TVluchtigeInformatie::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Plaatsen();
}

// Timer1 repeats, so a slide that is already going on must not be started again.
void TVluchtigeInformatie::Timer1Timer() {
  if (!Timer2->isActive()) Timer2->start();
}

// The counter goes up before the test, so steps 1 to 15 leave the hint open and step 16 closes it,
// about 1.6 seconds after the slide began. On a screen 1920 wide the left edge goes from 192 to
// 192 + 16 * 77 = 1424.
void TVluchtigeInformatie::Timer2Timer() {
  move(x() + HintStap(SchermGrootte().width()), y());
  ++TelAnimatie;
  if (TelAnimatie > 15) {
    // Both timers stop before the close, because the object lives on until its deferred delete and
    // could otherwise get another tick.
    Timer1->stop();
    Timer2->stop();
    close();
  }
}

// A click anywhere on the hint ends it early, whether or not the slide has begun.
void TVluchtigeInformatie::mousePressEvent(QMouseEvent*) { close(); }

// The pointer moves to the new hint right after the close, while the old one may still be waiting
// for its delete.
void TonenVluchtigeInformatie() {
  if (VluchtigeInformatie) VluchtigeInformatie->close();
  VluchtigeInformatie = new TVluchtigeInformatie();
  VluchtigeInformatie->show();
}

}  // namespace ormitra
