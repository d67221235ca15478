#include "ormitra/vensters/VensterStand.h"

#include "ormitra/vensters/Vensterbasis.h"

#include <QWidget>

#include "common/Vensterbasis.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/vensters/Schaling.h"

namespace ormitra {

void BewarenVensterStand(QWidget* Frame, std::string_view Naam, bool MetMaat) {
  if (!Frame) return;
  // The place is kept by the shared window base; a stored place is held to
  // the screen as this program's windows are.
  common::HerstellenEnBewarenPlaats(Frame, {KelvadraSubsleutel(std::string(Naam)), MetMaat, [](QPoint p) {
                                              int top = p.y(), links = p.x();
                                              BegrenzenSchermPositie(top, links);
                                              return QPoint(links, top);
                                            }});
  // A place kept from a larger screen or work area is brought into this one.
  HoudenInWerkblad(Frame);
}

}  // namespace ormitra
