#include "common/Vensterbasis.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QScopedValueRollback>

#include "platform/Register.h"

namespace common {

namespace {

// Writes the window's place whenever it is hidden or closed; lives as long
// as the window.
class TPlaatsBewaarder : public QObject {
 public:
  TPlaatsBewaarder(QWidget* w, std::string sleutel, bool metMaat)
      : QObject(w), w_(w), sleutel_(std::move(sleutel)), metMaat_(metMaat) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != w_ || (e->type() != QEvent::Hide && e->type() != QEvent::Close)) return false;
    try {
      platform::Register& r = platform::Instellingen();
      r.SchrijvenGeheel(sleutel_, "Left", w_->x());
      r.SchrijvenGeheel(sleutel_, "Top", w_->y());
      if (metMaat_) {
        r.SchrijvenGeheel(sleutel_, "Width", w_->width());
        r.SchrijvenGeheel(sleutel_, "Height", w_->height());
      }
    } catch (const std::exception&) {
      // A settings store that cannot be written keeps the old place.
    }
    return false;
  }

 private:
  QWidget* w_;
  std::string sleutel_;
  bool metMaat_;
};

}  // namespace

void HerstellenEnBewarenPlaats(QWidget* w, const TPlaatsBewaring& b) {
  try {
    const platform::Register& r = platform::Instellingen();
    if (r.SleutelBestaat(b.Sleutel) && r.WaardeBestaat(b.Sleutel, "Left") && r.WaardeBestaat(b.Sleutel, "Top")) {
      QPoint plaats(static_cast<int>(r.LezenGeheel(b.Sleutel, "Left", 0)),
                    static_cast<int>(r.LezenGeheel(b.Sleutel, "Top", 0)));
      if (b.Corrigeren) plaats = b.Corrigeren(plaats);
      w->move(plaats);
      if (b.MetMaat) {
        const int breedte = static_cast<int>(r.LezenGeheel(b.Sleutel, "Width", w->width()));
        const int hoogte = static_cast<int>(r.LezenGeheel(b.Sleutel, "Height", w->height()));
        if (breedte > 0 && hoogte > 0) w->resize(breedte, hoogte);
      }
    }
  } catch (const std::exception&) {
    // A stored place that cannot be read: the window stays where it is.
  }
  w->installEventFilter(new TPlaatsBewaarder(w, b.Sleutel, b.MetMaat));
}

TVensterbasis::TVensterbasis(QWidget* ouder, Qt::WindowFlags vlaggen) : QWidget(ouder, vlaggen) {}

TVensterbasis::~TVensterbasis() = default;

void TVensterbasis::Opnemen() {
  bevestigd_ = false;
  opname_ = opnemen_ ? std::make_unique<TOpname>(opnemen_()) : nullptr;
}

void TVensterbasis::TerugzettenBijSluiten() {
  if (!opname_) return;
  const std::unique_ptr<TOpname> bij = std::move(opname_);
  if (!bevestigd_) bij->Terugzetten();
}

bool TVensterbasis::Gewijzigd() const { return !opname_ || opname_->Gewijzigd(); }

bool TVensterbasis::AnnulerenToegestaan() {
  if (!Gewijzigd()) return true;
  // No close can free the window while the question runs (closeEvent
  // refuses), so the count is always taken back on a living window.
  const QScopedValueRollback<int> open(vragen_, vragen_ + 1);
  return AnnulerenBevraagd();
}

bool TVensterbasis::Bewaken(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& fout) {
    try {
      FoutTonen(fout);
    } catch (const std::exception&) {
      // Showing the error failed as well: nothing more may leave the
      // handler.
    }
  }
  return false;
}

void TVensterbasis::closeEvent(QCloseEvent* e) {
  if (VraagOpen()) {
    e->ignore();
    return;
  }
  if (opname_ && !bevestigd_) {
    bool mag = true;
    // The question may run an event loop that closes or deletes the window.
    QPointer<TVensterbasis> zelf(this);
    Bewaken([&] { mag = AnnulerenToegestaan(); });
    if (!zelf) return;
    if (!mag) {
      e->ignore();
      return;
    }
  }
  Bewaken([this] { TerugzettenBijSluiten(); });
  QWidget::closeEvent(e);
}

void TVensterbasis::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1 && HelpContext > 0) {
    Bewaken([this] { HulpOpenen(HelpContext); });
    return;
  }
  const bool escape = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
  // Ctrl+F4 whatever the desktop's own close key is.
  const bool sluitToets = (e->key() == Qt::Key_F4 && e->modifiers() == Qt::ControlModifier) ||
                          e->matches(QKeySequence::Close);
  if ((escape && EscapeSluit()) || (sluitToets && SluitToetsSluit())) {
    Bewaken([this] { SluitenAlsGebruiker(); });
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace common
