/*
 * Gives controls an accessible name taken from their tooltip, and lists those still nameless. An
 * event filter on the application passes tooltip changes of widgets to NaamUitTooltip, which
 * records on the widget itself, as a dynamic property, that the name is borrowed. The check walks
 * a window's widgets and menus and shares the filter's tests for what counts as a control, so both
 * skip the same inner parts of Qt.
 */
#include "platform/qt/Toegankelijkheid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

namespace platform::qt {

namespace {

// Marks a name that came from the tooltip, so a new tooltip replaces it but
// a name given on purpose stays.
const char* const uitTooltip = "ormitraNaamUitTooltip";

bool IsVeld(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool IsBedieningselement(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || IsVeld(w);
}

// Parts that Qt builds inside its own controls (the editor of a spin box or
// combo box, scroll bars, the buttons of a child window's title bar, the
// extension button of a toolbar): the control around them carries the name.
bool IsOnderdeelVanQt(const QWidget* w) {
  if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
  if (qobject_cast<const QScrollBar*>(w)) return true;
  // Starts at the parent, so a spin box or combo box is not taken for a part of itself, while the
  // list inside a combo box is.
  for (const QWidget* o = w->parentWidget(); o; o = o->parentWidget()) {
    if (qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o)) return true;
    if (o->objectName().startsWith(QLatin1String("qt_"))) return true;
  }
  return false;
}

// Searches everything below the parent, so a label nested in a sibling counts, but one outside the
// parent does not.
bool HeeftLabel(const QWidget* w) {
  const QWidget* ouder = w->parentWidget();
  if (!ouder) return false;
  for (const QLabel* l : ouder->findChildren<QLabel*>())
    if (l->buddy() == w) return true;
  return false;
}

// After a removal the next character moves to i and is stepped over, so a doubled ampersand keeps
// one: "A && &B" becomes "A & B".
QString ZonderAmpersand(QString t) {
  for (int i = 0; i < t.size(); ++i)
    if (t[i] == QLatin1Char('&')) t.remove(i, 1);
  return t;
}

void NaamUitTooltip(QWidget* w) {
  if (!IsBedieningselement(w) || IsOnderdeelVanQt(w)) return;
  const bool eerder = w->property(uitTooltip).toBool();
  if (!w->accessibleName().isEmpty() && !eerder) return;
  // Caption and label are weighed only for the first tooltip; a name already borrowed keeps
  // following the tooltip.
  if (!eerder) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) return;
    if (IsVeld(w) && HeeftLabel(w)) return;
  }
  w->setAccessibleName(ZonderAmpersand(w->toolTip()));
  // An emptied tooltip clears both name and mark, so the next one is judged afresh.
  w->setProperty(uitTooltip, !w->toolTip().isEmpty());
}

class NaamFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ToolTipChange && o->isWidgetType()) NaamUitTooltip(static_cast<QWidget*>(o));
    // False lets the event travel on to the widget.
    return false;
  }
};

QString Beschrijving(const QObject* o) {
  return (o->objectName().isEmpty() ? QStringLiteral("?") : o->objectName()) + QStringLiteral(" (") +
         QString::fromLatin1(o->metaObject()->className()) + QStringLiteral(")");
}

void MenuNalopen(const QWidget* menu, QStringList& naamloos) {
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const QString naam = ZonderAmpersand(a->text()).trimmed();
    if (naam.isEmpty() || naam == a->objectName()) naamloos << Beschrijving(a) + QStringLiteral(" in ") + Beschrijving(menu);
  }
}

}  // namespace

void InstallerenToegankelijkeNamen() {
  static NaamFilter* filter = nullptr;
  // Without an application the pointer stays null, so a later call can still install.
  if (filter || !QCoreApplication::instance()) return;
  filter = new NaamFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

QStringList NamelozeBedieningen(QWidget* venster) {
  QStringList naamloos;
  QList<QWidget*> widgets = venster->findChildren<QWidget*>();
  // findChildren leaves out the window itself.
  widgets.prepend(venster);
  for (QWidget* w : widgets) {
    if (auto* m = qobject_cast<QMenu*>(w)) MenuNalopen(m, naamloos);
    if (auto* m = qobject_cast<QMenuBar*>(w)) MenuNalopen(m, naamloos);
    if (!IsBedieningselement(w) || IsOnderdeelVanQt(w)) continue;
    // A component name is no name for a person.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    const QString naam = i ? i->text(QAccessible::Name).trimmed() : QString();
    if (naam.isEmpty() || naam == w->objectName()) naamloos << Beschrijving(w);
  }
  return naamloos;
}

}  // namespace platform::qt
