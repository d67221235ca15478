#include "ormitra/vensters/Vensterbasis.h"

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

// Closed while active, a child window hands the work back to the window it
// was opened from, as a dialog does, rather than to whichever window the
// work area made first. Whether it was active is taken when the close
// starts: the work area activates another one before the frame is gone.
class TTerugNaarOpener : public QObject {
 public:
  TTerugNaarOpener(QMdiSubWindow* Frame, QPointer<QMdiSubWindow> Opener) : QObject(Frame), opener_(Opener) {
    Frame->installEventFilter(this);
  }
  ~TTerugNaarOpener() override {
    if (actief_ && opener_ && opener_->isVisible() && Werkblad) {
      QPointer<QMdiSubWindow> opener = opener_;
      // After the work area has done with the closing frame.
      QTimer::singleShot(0, Werkblad, [opener] {
        if (opener && opener->isVisible() && Werkblad) Werkblad->setActiveSubWindow(opener);
      });
    }
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Close && Werkblad) actief_ = Werkblad->activeSubWindow() == o;
    return false;
  }

 private:
  QPointer<QMdiSubWindow> opener_;
  bool actief_ = false;
};

}  // namespace

QWidget* PlaatsenInFrame(QWidget* w, QSize maat) {
  w->setAttribute(Qt::WA_DeleteOnClose);
  if (!Werkblad) {
    w->resize(maat.expandedTo(w->sizeHint()));
    w->show();
    return w;
  }
  // The window active now is the one this window was opened from (a
  // library from the wall window, a plot from the tree beside it).
  const QPointer<QMdiSubWindow> opener = Werkblad->activeSubWindow();
  QMdiSubWindow* sub = Werkblad->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // Single border: no minimise and maximise buttons, the system menu stays.
  sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Never smaller than its controls need, so no caption is cut off.
  sub->resize(maat.expandedTo(sub->sizeHint()));
  // The toolkit tells a window inside the work area it became active only
  // when the whole program gains focus, not when its frame becomes the
  // active one; the windows set their controls from the data on activation,
  // so the frame passes its own activation on.
  QObject::connect(sub, &QMdiSubWindow::windowStateChanged, w,
                   [w](Qt::WindowStates oud, Qt::WindowStates nieuw) {
                     if (oud.testFlag(Qt::WindowActive) || !nieuw.testFlag(Qt::WindowActive)) return;
                     QEvent actief(QEvent::WindowActivate);
                     QCoreApplication::sendEvent(w, &actief);
                   });
  new TTerugNaarOpener(sub, opener);
  // A window freed on its own (not through its frame) takes its frame along
  // rather than leaving it empty in the work area; later, as the frame may
  // be the one freeing it.
  QObject::connect(w, &QObject::destroyed, sub, [sub] { QTimer::singleShot(0, sub, [sub] { sub->close(); }); });
  sub->show();
  // The work area places a new window beside the others, also where that
  // runs past its visible part.
  HoudenInWerkblad(sub);
  return sub;
}

void HoudenInWerkblad(QWidget* Frame) {
  auto* sub = qobject_cast<QMdiSubWindow*>(Frame);
  // A work area not on the screen has no visible part to keep to yet.
  if (!sub || !Werkblad || sub->mdiArea() != Werkblad || !Werkblad->isVisible()) return;
  const QSize ruimte = Werkblad->viewport()->size();
  if (ruimte.isEmpty()) return;
  const QSize maat = sub->size().boundedTo(ruimte).expandedTo(sub->minimumSize());
  if (maat != sub->size()) sub->resize(maat);
  const int x = std::clamp(sub->x(), 0, std::max(0, ruimte.width() - sub->width()));
  const int y = std::clamp(sub->y(), 0, std::max(0, ruimte.height() - sub->height()));
  if (x != sub->x() || y != sub->y()) sub->move(x, y);
}

namespace {

class TSchuifvlak : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  // The body's own size: the plain scroll area caps its wish at a few dozen
  // lines, which would open every such window smaller than its controls.
  QSize sizeHint() const override {
    const int rand = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(rand, rand) : QScrollArea::sizeHint();
  }
};

}  // namespace

QWidget* SchuifbareInhoud(QWidget* Venster, QLayout* Inhoud) {
  auto* vlak = new TSchuifvlak(Venster);
  vlak->setObjectName(QStringLiteral("Schuifvlak"));
  vlak->setFrameShape(QFrame::NoFrame);
  vlak->setWidgetResizable(true);
  auto* binnen = new QWidget(vlak);
  binnen->setObjectName(QStringLiteral("SchuifvlakInhoud"));
  // Setting the layout moves its widgets into the pane.
  binnen->setLayout(Inhoud);
  Inhoud->setContentsMargins(0, 0, 0, 0);
  vlak->setWidget(binnen);
  return vlak;
}

bool AnnulerenKindvenster(QWidget* w) {
  if (!w) return true;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub->close();
  if (auto* venster = dynamic_cast<TInvoerVenster*>(w)) venster->gebruikerSluit_ = true;
  return w->close();
}

bool SluitenKindvenster(QWidget* w) {
  auto* venster = dynamic_cast<TInvoerVenster*>(w);
  if (!venster) return AnnulerenKindvenster(w);
  // A window the program closes (to open it afresh, or beside another) has
  // nothing to put back: what it stored stays, as after its OK.
  QPointer<TInvoerVenster> zelf(venster);
  const bool eigen = venster->eigenSluiten_;
  venster->eigenSluiten_ = true;
  const bool dicht = AnnulerenKindvenster(venster);
  if (zelf) venster->eigenSluiten_ = eigen;
  return dicht;
}

std::string OnvoorzieneFoutTekst(const std::exception& e, std::string_view Getoond) {
  return UitzonderingKlasseNaam(e) + " " + ResourceLocalizer::GetString(2271) + " " + e.what() + std::string(Getoond);
}

bool Bewaakt(std::string_view Site, std::string_view Getoond, const std::function<void()>& Handler) {
  try {
    Handler();
    return true;
  } catch (const std::exception& e) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    try {
      RekenDiensten().SafetyStore(true, std::string(Site));
    } catch (const std::exception&) {
      // The error dialog below still tells the user; a second failure
      // must not escape the handler.
    }
    TonenMelding(OnvoorzieneFoutTekst(e, Getoond), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
  return false;
}

bool BewaaktOverig(const std::function<void()>& Handler) { return BewaaktRooster(Handler); }

bool AnnulerenBevestigd() {
  return TonenMelding(ResourceLocalizer::GetString(1721), platform::MeldingSoort::Waarschuwing,
                      platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja;
}

bool OKControleren(const std::function<void(bool& Fout)>& ControlerenEnOpslaan, const std::string& FoutTekst) {
  InvoerFout = false;
  ControlerenEnOpslaan(InvoerFout);
  if (!InvoerFout) return true;
  TonenMelding(FoutTekst, platform::MeldingSoort::Fout, platform::Knop::OK);
  return false;
}

bool ControlerenFaseKopie(int Van, int Naar) {
  bool goed = true;
  auto melden = [&goed](std::string tekst) {
    TonenMelding(tekst, platform::MeldingSoort::Fout, platform::Knop::OK);
    goed = false;
  };
  const std::string aantal = std::to_string(AantalBouwfasen);
  if (Van < 1) melden(ResourceLocalizer::GetString(1846));
  if (Van > AantalBouwfasen) melden(ResourceLocalizer::GetString(1848) + aantal);
  if (Naar < 1) melden(ResourceLocalizer::GetString(1847));
  if (Naar > AantalBouwfasen) melden(ResourceLocalizer::GetString(1849) + aantal);
  return goed;
}

int BegrenzenKopieFase(int Fase) { return Fase < 1 ? 1 : (Fase > AantalBouwfasen ? std::max(AantalBouwfasen, 1) : Fase); }

bool KopieKnopAan(bool Links, bool Rechts, int Van, int Naar) {
  return (Links || Rechts) && Van >= 1 && Naar >= 1 && Van != Naar;
}

TKnipperPijlen::TKnipperPijlen(QWidget* ouder, QLabel* Links, QLabel* Rechts, int Eerste, int Interval, int Totaal)
    : links_(Links), rechts_(Rechts), timer_(ouder), interval_(Interval), totaal_(Totaal) {
  for (QLabel* l : {Links, Rechts})
    if (l) l->setAutoFillBackground(true);
  Kleuren(false);
  timer_.setInterval(Eerste);
  QObject::connect(&timer_, &QTimer::timeout, ouder, [this] { BewaaktOverig([this] { Tik(); }); });
  timer_.start();
}

void TKnipperPijlen::Tik() {
  if (totaal_ > 0) {
    verstreken_ += timer_.interval();
    if (verstreken_ >= totaal_) {
      Kleuren(false);
      timer_.stop();
      return;
    }
  }
  timer_.setInterval(interval_);
  Kleuren(!geel_);
}

void TKnipperPijlen::Herstarten() {
  verstreken_ = 0;
  if (!timer_.isActive()) timer_.start();
}

void TKnipperPijlen::Kleuren(bool geel) {
  geel_ = geel;
  for (QLabel* l : {links_.data(), rechts_.data()}) {
    if (!l) continue;
    QPalette p = l->palette();
    p.setColor(QPalette::Window, geel ? QColor(Qt::yellow) : l->style()->standardPalette().color(QPalette::Button));
    l->setPalette(p);
  }
}

TInvoerVenster::TInvoerVenster(TVensterNaam FormNaam, QWidget* ouder)
    : common::TVensterbasis(ouder), formNaam_(FormNaam) {
  setObjectName(FormNaam.c_str());
  setAttribute(Qt::WA_DeleteOnClose);
  Formvariabele(formNaam_) = this;
}

TInvoerVenster::~TInvoerVenster() {
  QPointer<QWidget>& v = Formvariabele(formNaam_);
  if (v == this) v = nullptr;
  // QWidget's destructor, which runs after this one, closes the window and
  // takes the focus from a field or a grid's editor when the derived
  // window's own parts are gone already: a field left or a cell edited then
  // must reach none of the window's handlers.
  for (QLineEdit* veld : findChildren<QLineEdit*>()) disconnect(veld, nullptr, this, nullptr);
  for (TStringGrid* grid : findChildren<TStringGrid*>()) grid->LosmakenHaken();
}

void TInvoerVenster::Voorhalen() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->showNormal();
    sub->raise();
  }
}

QWidget* TInvoerVenster::Plaatsen(QSize maat) {
  QWidget* frame = PlaatsenInFrame(this, maat);
  BewarenVensterStand(frame, formNaam_, false);
  if (frame != this) frame->installEventFilter(this);
  VastleggenBeginstand();
  return frame;
}

bool TInvoerVenster::eventFilter(QObject* o, QEvent* e) {
  if (o == parentWidget() && e->type() == QEvent::Close) gebruikerSluit_ = true;
  return QWidget::eventFilter(o, e);
}

void TInvoerVenster::Sluiten() {
  if (inAnnuleren_) {
    sluitenGevraagd_ = true;
    return;
  }
  SluitenKindvenster(this);
}

void TInvoerVenster::AnnulerenEnSluiten(std::string_view Site, const std::function<void()>& Terugzetten) {
  Bewaakt(Site, "(53)", [&] {
    if (!AnnulerenToegestaan()) return;
    Opslaan([&] { Terugzetten(); });
    Sluiten();
  });
}

void TInvoerVenster::OKOpgeslagen(int Menucode) {
  if (Menucode > 0) MainForm.MenucodesChecked[Menucode] = true;
  GroepGewijzigd();
}

void TInvoerVenster::GroepGewijzigd(TInvoerWijziging Wijziging) const {
  if (groep_) InvoerGewijzigd(*groep_, Wijziging);
}

std::string TInvoerVenster::WatGetoond() const {
  // Every control that takes input, in the order of the object tree; a
  // separator keeps neighbouring texts apart.
  std::string s;
  auto toevoegen = [&s](const QString& t) {
    s += t.toStdString();
    s += '\x1f';
  };
  for (const QObject* o : findChildren<QObject*>()) {
    if (auto* l = qobject_cast<const QLineEdit*>(o)) {
      toevoegen(l->text());
    } else if (auto* k = qobject_cast<const QAbstractButton*>(o)) {
      if (k->isCheckable()) toevoegen(k->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (auto* c = qobject_cast<const QComboBox*>(o)) {
      toevoegen(QString::number(c->currentIndex()) + c->currentText());
    } else if (auto* t = qobject_cast<const QTextEdit*>(o)) {
      toevoegen(t->toPlainText());
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(o)) {
      toevoegen(p->toPlainText());
    } else if (auto* g = qobject_cast<const QTableWidget*>(o)) {
      for (int r = 0; r < g->rowCount(); ++r)
        for (int kolom = 0; kolom < g->columnCount(); ++kolom)
          if (const QTableWidgetItem* i = g->item(r, kolom)) toevoegen(i->text());
      toevoegen(QString::number(g->rowCount()));
    }
  }
  return s;
}

void TInvoerVenster::VastleggenBeginstand() {
  beginProject_ = ProjectbestandTekst();
  beginGetoond_ = WatGetoond();
  beginVastgelegd_ = true;
}

bool TInvoerVenster::Gewijzigd() const { return ProjectGewijzigd() || WatGetoond() != beginGetoond_; }

bool TInvoerVenster::ProjectGewijzigd() const { return !beginVastgelegd_ || ProjectbestandTekst() != beginProject_; }

void TInvoerVenster::closeEvent(QCloseEvent* e) {
  // Asked again while its question is open: the question answers first.
  if (VraagOpen()) {
    gebruikerSluit_ = false;
    e->ignore();
    return;
  }
  const bool gebruiker = gebruikerSluit_ || e->spontaneous();
  gebruikerSluit_ = false;
  if (SluitenAlsAnnuleren && gebruiker && !eigenSluiten_ && !inAnnuleren_ && Gewijzigd()) {
    // Any close but the window's own OK or Cancel is its Cancel: the
    // question, and on Yes the data back as they were when it opened. A
    // No keeps the window open with everything typed in it.
    inAnnuleren_ = true;
    sluitenGevraagd_ = false;
    QPointer<TInvoerVenster> zelf(this);
    const std::function<void()> annuleren = SluitenAlsAnnuleren;
    annuleren();
    if (!zelf) return;
    inAnnuleren_ = false;
    if (!sluitenGevraagd_) {
      e->ignore();
      return;
    }
  }
  common::TVensterbasis::closeEvent(e);
  if (!e->isAccepted()) return;
  QPointer<QWidget>& v = Formvariabele(formNaam_);
  if (v == this) v = nullptr;
}

bool TInvoerVenster::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    BewaaktOverig([this] {
      const bool eerste = !Geactiveerd;
      Geactiveerd = true;
      AanpassenKnoppenAanDPI(this);
      FormActivate();
      // The first activation fills the controls of some windows: what they
      // show then is what the window opened with.
      if (eerste) VastleggenBeginstand();
    });
  }
  return common::TVensterbasis::event(e);
}

bool DialoogToetsen(int Key, const std::function<void()>& OK, const std::function<void()>& Annuleren) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    BewaaktOverig(OK);
    return true;
  }
  if (Key == Qt::Key_Escape) {
    Annuleren();
    return true;
  }
  return false;
}

void TInvoerVenster::ToetsenAlsDialoog(std::function<void()> OK, std::function<void()> Annuleren) {
  dialoogOK_ = std::move(OK);
  dialoogAnnuleren_ = std::move(Annuleren);
}

void TInvoerVenster::VerbindenDialoogKnoppen(QPushButton* OK, QPushButton* Annuleren, QPushButton* Help,
                                             std::function<void()> BijOK, std::function<void()> BijAnnuleren) {
  connect(OK, &QPushButton::clicked, this, [BijOK] { BewaaktOverig(BijOK); });
  connect(Annuleren, &QPushButton::clicked, this, [BijAnnuleren] { BijAnnuleren(); });
  SluitenAlsAnnuleren = BijAnnuleren;
  connect(Help, &QPushButton::clicked, this, [this] { Bewaken([this] { HulpOpenen(HelpContext); }); });
}

void TInvoerVenster::keyPressEvent(QKeyEvent* e) {
  if (dialoogOK_ && DialoogToetsen(e->key(), dialoogOK_, dialoogAnnuleren_)) return;
  // Ctrl+F4 closes the window too, as the work area's frames do not take
  // it themselves while their system menu is not shown.
  common::TVensterbasis::keyPressEvent(e);
}

void TInvoerVenster::FoutTonen(const std::exception&) {
  TonenMelding(ResourceLocalizer::GetString(1067), platform::MeldingSoort::Fout, platform::Knop::OK);
}

void TInvoerVenster::HulpOpenen(int context) { TonenHelp(context); }

void TInvoerVenster::SluitenAlsGebruiker() { AnnulerenKindvenster(this); }

bool TInvoerVenster::SluitenGridEditors() {
  bool goed = true;
  for (TStringGrid* g : findChildren<TStringGrid*>()) goed = g->SluitenEditor() && goed;
  // A number field still holding a text that is no number (never left: OK
  // by its key, or the text set by assistive technology) is judged as
  // leaving it judges it: its earlier value comes back with the message, and
  // the OK goes no further, so that no check of the OK reads the refused
  // text as 0. A field the window has switched off is no input of this OK.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (goed && e->isEnabled() && !BeoordelenGetalEdit(e)) goed = false;
  return goed;
}

}  // namespace ormitra
