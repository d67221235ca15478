#include "tarvelo/gui/Zoeken.h"

namespace tarvelo {

bool IsWoordTeken(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

namespace {
char16_t Hoofdletter(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c; }

bool PastOp(std::u16string_view buffer, int p, std::u16string_view tekst, const ZoekOpties& o) {
  for (std::size_t k = 0; k < tekst.size(); ++k) {
    const char16_t a = buffer[p + k], b = tekst[k];
    if (o.HoofdletterGevoelig ? a != b : Hoofdletter(a) != Hoofdletter(b)) return false;
  }
  if (!o.HeelWoord) return true;
  const int na = p + static_cast<int>(tekst.size());
  if (p > 0 && IsWoordTeken(buffer[p - 1])) return false;
  if (na < static_cast<int>(buffer.size()) && IsWoordTeken(buffer[na])) return false;
  return true;
}
}  // namespace

std::optional<int> ZoekenInBuffer(std::u16string_view buffer, int selStart, int selLengte,
                                  std::u16string_view tekst, const ZoekOpties& opties) {
  const int lengte = static_cast<int>(buffer.size());
  const int n = static_cast<int>(tekst.size());
  if (lengte <= 0 || n == 0 || n > lengte) return std::nullopt;
  if (selStart < 0 || selLengte < 0 || selStart > lengte) return std::nullopt;
  if (opties.Omlaag) {
    for (int p = selStart + selLengte; p <= lengte - n; ++p)
      if (PastOp(buffer, p, tekst, opties)) return p;
  } else {
    for (int p = selStart - n; p >= 0; --p)
      if (PastOp(buffer, p, tekst, opties)) return p;
  }
  return std::nullopt;
}

}  // namespace tarvelo
