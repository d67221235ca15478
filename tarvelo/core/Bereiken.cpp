#include "tarvelo/core/Bereiken.h"

#include <cmath>
#include <charconv>

#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {
// The limits are far beyond any foundation, and small enough that no
// stiffness term, moment about the origin, displacement or plotted position
// can overflow or lose every digit.
constexpr Bereik tabel[] = {
    /* Coordinaat */ {-MaxCoordinaat, MaxCoordinaat},
    /* EModulus   */ {0, 1.0e10, true},
    /* Oppervlak  */ {0, 1.0e4, true},
    /* Lengte     */ {0, 1.0e4, true},
    /* Stijfheid  */ {0, MaxStijfheid, true},
    // A typed rake of zero or below has no direction: the calculation would
    // take such a pile as vertical without a word. A file's rake of zero or
    // below is read as the vertical pile it has always meant.
    /* Helling    */ {0, 1.0e6, true},
    /* Hoek       */ {-360, 360},
    /* Belasting  */ {-1.0e9, 1.0e9},
    // A zero factor would silently become 1 in the window; leaving the case
    // out says what is meant.
    /* Factor     */ {-MaxCombinatieFactor, MaxCombinatieFactor, false, true},
    /* Capaciteit */ {-1.0e9, 1.0e9},
    /* Vergroting */ {0, 1.0e6, true},
};

}  // namespace

std::string Vervangen(std::string t, const std::string& plek, const std::string& door) {
  if (const auto i = t.find(plek); i != std::string::npos) t.replace(i, plek.size(), door);
  return t;
}

const Bereik& BereikVan(Grootheid g) { return tabel[static_cast<int>(g)]; }

bool BinnenBereik(Grootheid g, double v) {
  const Bereik& b = BereikVan(g);
  if (!std::isfinite(v) || v < b.Min || v > b.Max) return false;
  if (b.GroterDanNul && !(v > 0)) return false;
  return !(b.NietNul && v == 0);
}

bool BinnenBereikOpgeslagen(Grootheid g, double v) { return v == 0 || BinnenBereik(g, v); }

std::string BereikGetal(double v) {
  // The shortest text that reads back as the same number, so a value just
  // beyond a bound never shows as the bound itself.
  char s[32];
  const auto r = std::to_chars(s, s + sizeof s, v);
  std::string t(s, r.ptr);
  for (char& c : t)
    if (c == 'e') c = 'E';
  return t;
}

std::string BereikTekst(Grootheid g) {
  const Bereik& b = BereikVan(g);
  if (b.GroterDanNul) return Vervangen(Tekst(6256), "%1", BereikGetal(b.Max));
  const std::string t = Vervangen(Tekst(b.NietNul ? 6257 : 6255), "%1", BereikGetal(b.Min));
  return Vervangen(t, "%2", BereikGetal(b.Max));
}

}  // namespace tarvelo
