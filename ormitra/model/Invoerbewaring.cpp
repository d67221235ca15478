#include "ormitra/model/Invoerbewaring.h"

#include <string>
#include <utility>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// Every input record as a plain copy of the whole record.
struct TInvoerKopie : TRekeninvoer {};

TInvoerBewaker::TInvoerBewaker() : kopie_(std::make_unique<TInvoerKopie>()) {
  ElkInvoerRecord(*kopie_, [](const auto& invoer, auto& kopie) { kopie = invoer; });
}

void TInvoerBewaker::Terugzetten() const {
  ElkInvoerRecord(*kopie_, [](auto& invoer, const auto& kopie) { invoer = kopie; });
}

TInvoerBewaker::~TInvoerBewaker() {
  ElkInvoerRecord(*kopie_, [](auto& invoer, auto& kopie) { invoer = std::move(kopie); });
}

}  // namespace ormitra
