#include "ormitra/vensters/VensterStand.h"

#include "ormitra/vensters/Vensterbasis.h"

#include <QEvent>
#include <QWidget>

#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/vensters/Schaling.h"
#include "platform/Register.h"

namespace ormitra {

namespace {

// Writes the frame's place when it closes or hides (a dialog that ends only
// hides); lives as long as the frame.
class TStandBewaarder : public QObject {
 public:
  TStandBewaarder(QWidget* frame, std::string sleutel, bool metMaat)
      : QObject(frame), frame_(frame), sleutel_(std::move(sleutel)), metMaat_(metMaat) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == frame_ && (e->type() == QEvent::Close || e->type() == QEvent::Hide)) {
      try {
        auto& reg = platform::Instellingen();
        reg.SchrijvenGeheel(sleutel_, "Left", frame_->x());
        reg.SchrijvenGeheel(sleutel_, "Top", frame_->y());
        if (metMaat_) {
          reg.SchrijvenGeheel(sleutel_, "Width", frame_->width());
          reg.SchrijvenGeheel(sleutel_, "Height", frame_->height());
        }
      } catch (const platform::RegisterFout&) {
        // A settings store that cannot be written keeps the old place.
      }
    }
    return false;
  }

 private:
  QWidget* frame_;
  std::string sleutel_;
  bool metMaat_;
};

}  // namespace

void BewarenVensterStand(QWidget* Frame, std::string_view Naam, bool MetMaat) {
  if (!Frame) return;
  const std::string sleutel = KelvadraSubsleutel(std::string(Naam));
  try {
    const auto& reg = platform::Instellingen();
    if (reg.SleutelBestaat(sleutel) && reg.WaardeBestaat(sleutel, "Left") && reg.WaardeBestaat(sleutel, "Top")) {
      int top = static_cast<int>(reg.LezenGeheel(sleutel, "Top", 0));
      int links = static_cast<int>(reg.LezenGeheel(sleutel, "Left", 0));
      BegrenzenSchermPositie(top, links);
      Frame->move(links, top);
      if (MetMaat) {
        const int breed = static_cast<int>(reg.LezenGeheel(sleutel, "Width", Frame->width()));
        const int hoog = static_cast<int>(reg.LezenGeheel(sleutel, "Height", Frame->height()));
        if (breed > 0 && hoog > 0) Frame->resize(breed, hoog);
      }
    }
  } catch (const platform::RegisterFout&) {
    // A stored place that cannot be read: the window stays where it is.
  }
  // A place kept from a larger screen or work area is brought into this one.
  HoudenInWerkblad(Frame);
  Frame->installEventFilter(new TStandBewaarder(Frame, sleutel, MetMaat));
}

}  // namespace ormitra
