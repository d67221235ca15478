#include "common/TekstOpmaak.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace common {

namespace {
constexpr double RulerFactor = 4.0 / 3.0;
constexpr int GutterWid = 6;
int Trunc(double x) { return static_cast<int>(std::trunc(x)); }
}  // namespace

Inspringingen LezenInspringingen(const QTextBlockFormat& f) {
  return {(f.leftMargin() + f.textIndent()) / RulerFactor, -f.textIndent() / RulerFactor,
          f.rightMargin() / RulerFactor};
}

void ZettenInspringingen(QTextBlockFormat& f, const Inspringingen& i) {
  f.setLeftMargin((i.Eerste + i.Links) * RulerFactor);
  f.setTextIndent(-i.Links * RulerFactor);
  f.setRightMargin(i.Rechts * RulerFactor);
}

void AlineasWijzigen(const QTextCursor& c, const std::function<void(QTextBlockFormat&)>& wijziging) {
  const int begin = c.selectionStart(), eind = c.selectionEnd();
  QTextCursor w(c.document());
  w.beginEditBlock();
  for (QTextBlock b = c.document()->findBlock(begin); b.isValid() && b.position() <= eind; b = b.next()) {
    w.setPosition(b.position());
    QTextBlockFormat f = b.blockFormat();
    wijziging(f);
    w.setBlockFormat(f);
  }
  w.endEditBlock();
}

Markeringen MarkeringenVan(const Inspringingen& i, int b) {
  return {Trunc(i.Eerste * RulerFactor) + 2, Trunc((i.Links + i.Eerste) * RulerFactor) + 2,
          b - Trunc((i.Rechts + GutterWid) * RulerFactor) - GutterWid};
}

Inspringingen NaSlepen(Inspringingen i, int Marker, int Links, int LeftIndLinks, int DragOfs, int b) {
  if (Marker == 0) {
    i.Eerste = Trunc((Links + DragOfs - GutterWid) / RulerFactor);
    Links = LeftIndLinks;
    Marker = 1;
  }
  if (Marker == 1) i.Links = Trunc((Links + DragOfs - GutterWid) / RulerFactor) - i.Eerste;
  if (Marker == 2) i.Rechts = Trunc((b + DragOfs - Links - 2) / RulerFactor) - 12;
  return i;
}

void VullenLettertypen(QComboBox& box, const QStringList& extra) {
  QStringList namen;
  for (const QString& n : QFontDatabase::families())
    if (n.size() <= 32) namen << n;
  namen << extra;
  namen.sort();
  namen.removeDuplicates();
  const QString huidig = box.currentText();
  box.clear();
  box.addItems(namen);
  box.setCurrentText(huidig);
}

}  // namespace common
