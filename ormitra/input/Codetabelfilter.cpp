/*
 * Tests a text one UTF-16 unit at a time against ASCII, the upper Latin-1 range and a list of
 * further signs, and rewrites the caller's string only when a unit was dropped.
 */
#include "ormitra/input/Codetabelfilter.h"

#include <QString>

#include "platform/Koppeling.h"

namespace ormitra {

bool FilterenCodetabel(std::string& tekst) {
  const QString q = QString::fromStdString(tekst);
  QString schoon;
  for (QChar ch : q) {
    const char16_t c = ch.unicode();
    const bool past = c < 0x80 || (c >= 0xA0 && c <= 0xFF) || QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ").contains(ch);
    if (past) schoon += ch;
  }
  if (schoon == q) return false;
  tekst = schoon.toStdString();
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  return true;
}

}  // namespace ormitra
