#include "common/TekstOpmaak.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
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

void TonenOpmaak(const TOpmaakBalk& b, const QTextEdit& tekst) {
  const QTextCursor c = tekst.textCursor();
  const Markeringen m = MarkeringenVan(LezenInspringingen(c.blockFormat()), b.Ruler->width());
  b.FirstInd->move(m.Eerste, b.FirstInd->y());
  b.LeftInd->move(m.Links, b.LeftInd->y());
  b.RightInd->move(m.Rechts, b.RightInd->y());
  const QTextCharFormat f = c.hasSelection() ? c.charFormat() : tekst.currentCharFormat();
  const QFont standaard = tekst.document()->defaultFont();
  b.Bold->setChecked(f.fontWeight() > QFont::Medium);
  b.Italic->setChecked(f.fontItalic());
  b.Underline->setChecked(f.fontUnderline());
  const double pt = f.fontPointSize() > 0 ? f.fontPointSize() : standaard.pointSizeF();
  {
    const QSignalBlocker stil(b.FontSize);
    b.FontSize->setText(QString::number(static_cast<int>(std::nearbyint(pt))));
  }
  const QStringList namen = f.fontFamilies().toStringList();
  b.FontName->setCurrentText(namen.isEmpty() ? standaard.family() : namen.first());
  const Qt::Alignment a = c.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  (a & Qt::AlignRight ? b.Right : a & Qt::AlignHCenter ? b.Center
                                                       : b.Left)
      ->setChecked(true);
}

QTextCharFormat OpmaakVan(const QFont& k) {
  QTextCharFormat f;
  f.setFontFamilies({k.family()});
  f.setFontWeight(k.bold() ? QFont::Bold : QFont::Normal);
  f.setFontItalic(k.italic());
  f.setFontUnderline(k.underline());
  f.setFontPointSize(k.pointSizeF() > 0 ? k.pointSizeF() : 10);
  return f;
}

}  // namespace common
