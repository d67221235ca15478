#include "ormitra/vensters/Figuren.h"

#include <map>

namespace ormitra {

namespace {
std::map<TFiguurSoort, TFiguurMakerOpener>& Makers() {
  static std::map<TFiguurSoort, TFiguurMakerOpener> m;
  return m;
}
}  // namespace

void RegistrerenFiguurMaker(TFiguurSoort Soort, TFiguurMakerOpener Opener) { Makers()[Soort] = std::move(Opener); }

std::unique_ptr<TFiguurMaker> OpenenFiguurMaker(TFiguurSoort Soort, QSize Maat) {
  const auto i = Makers().find(Soort);
  if (i == Makers().end() || !i->second) return nullptr;
  return i->second(Maat);
}

}  // namespace ormitra
