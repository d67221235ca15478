#include "platform/qt/Kleuren.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform::qt {

namespace {

QPalette::ColorRole SysteemRol(int index) {
  switch (index) {
    case SysteemKleurIndex(clWindow): return QPalette::Base;
    case SysteemKleurIndex(clWindowText): return QPalette::Text;
    case SysteemKleurIndex(clHighlight): return QPalette::Highlight;
    case SysteemKleurIndex(clHighlightText): return QPalette::HighlightedText;
    case SysteemKleurIndex(clBtnFace): return QPalette::Button;
    case SysteemKleurIndex(clBtnText): return QPalette::ButtonText;
    case SysteemKleurIndex(clGrayText): return QPalette::PlaceholderText;
    case SysteemKleurIndex(clInfoText): return QPalette::ToolTipText;
    case SysteemKleurIndex(clInfoBk): return QPalette::ToolTipBase;
    default: return QPalette::Window;
  }
}

}  // namespace

QColor QtKleur(TColor k) {
  if (IsSysteemKleur(k)) return QGuiApplication::palette().color(SysteemRol(SysteemKleurIndex(k)));
  const Rgb c = NaarRgb(k);
  return QColor(c.Rood, c.Groen, c.Blauw);
}

QString CssKleur(TColor k) { return QtKleur(k).name(QColor::HexRgb); }

}  // namespace platform::qt
