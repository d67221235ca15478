#include "ormitra/shell/MenuHint.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QStyle>

namespace ormitra {

namespace {

// The platform's hint pause and hint hide pause, which the program keeps.
constexpr int HintPauze = 500;
constexpr int HintVerbergPauze = 2500;
constexpr const char* GevolgdKenmerk = "ormitraMenuHintGevolgd";

}  // namespace

QStringList MenuHintRegels(const QString& Hint) {
  QString t = Hint;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
  t.replace(QLatin1Char('\r'), QLatin1Char('|'));
  t.replace(QLatin1Char('\n'), QLatin1Char('|'));
  while (t.contains(QStringLiteral("||"))) t.replace(t.indexOf(QStringLiteral("||")), 2, QStringLiteral("|"));
  return t.split(QLatin1Char('|'));
}

QRect MenuHintRechthoek(QPoint Muis, int Breedte, int RegelHoogte, int Regels) {
  const int links = Muis.x();
  const int boven = Muis.y() + 20;
  // Right and bottom as the edges after the last pixel.
  return QRect(QPoint(links, boven), QPoint(links + Breedte + 8 - 1, boven + RegelHoogte * Regels + 2 - 1));
}

TMenuItemHint::TMenuItemHint(QObject* AOwner) : QObject(AOwner) {
  setObjectName(QStringLiteral("miHint"));
  showTimer.setSingleShot(true);
  hideTimer.setSingleShot(true);
  showTimer.setInterval(HintPauze);
  hideTimer.setInterval(HintVerbergPauze);
  connect(&showTimer, &QTimer::timeout, this, &TMenuItemHint::ShowTimerTick);
  connect(&hideTimer, &QTimer::timeout, this, &TMenuItemHint::HideTimerTick);
  MuisPositie = [] { return QCursor::pos(); };
}

TMenuItemHint::~TMenuItemHint() {
  showTimer.stop();
  hideTimer.stop();
  delete venster_.data();
}

QLabel* TMenuItemHint::HintVenster() const { return venster_ && venster_->isVisible() ? venster_.data() : nullptr; }

void TMenuItemHint::DoActivateHint(QAction* menuItem) {
  HideTimerTick();
  // The hint is the text the status line shows; an action's tool tip falls
  // back to its caption, which is no hint.
  if (menuItem && !menuItem->statusTip().isEmpty()) {
    activeMenuItem = menuItem;
    showTimer.start();
    hideTimer.start();
  } else {
    activeMenuItem = nullptr;
    showTimer.stop();
  }
}

void TMenuItemHint::ShowTimerTick() {
  showTimer.stop();
  if (!activeMenuItem) return;
  const QStringList regels = MenuHintRegels(activeMenuItem->statusTip());
  if (!venster_) {
    venster_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    venster_->setObjectName(QStringLiteral("MenuItemHintVenster"));
    venster_->setAccessibleName(QStringLiteral("Hint"));
    venster_->setMargin(0);
    venster_->setIndent(4);
    venster_->setAutoFillBackground(true);
    venster_->setPalette(QApplication::palette("QToolTip"));
    venster_->setFont(QApplication::font("QToolTip"));
    venster_->setTextFormat(Qt::PlainText);
  }
  const QFontMetrics fm(venster_->font());
  int w = 0;
  for (const QString& r : regels) w = std::max(w, fm.horizontalAdvance(r));
  venster_->setText(regels.join(QStringLiteral("\r\n")));
  venster_->setGeometry(MenuHintRechthoek(MuisPositie(), w, fm.height(), static_cast<int>(regels.size())));
  venster_->show();
  venster_->raise();
}

void TMenuItemHint::HideTimerTick() {
  if (venster_) venster_->hide();
  hideTimer.stop();
}

void TMenuItemHint::Volgen(QMenu* menu) {
  if (!menu || menu->property(GevolgdKenmerk).toBool()) return;
  menu->setProperty(GevolgdKenmerk, true);
  connect(menu, &QMenu::hovered, this, [this](QAction* a) { DoActivateHint(a->isSeparator() ? nullptr : a); });
  // A closing menu hides its hint at once.
  connect(menu, &QMenu::aboutToHide, this, [this] { DoActivateHint(nullptr); });
}

bool TMenuItemHint::eventFilter(QObject* o, QEvent* e) {
  // Popup menus made anywhere in the program are followed when first shown.
  if (e->type() == QEvent::Show)
    if (auto* m = qobject_cast<QMenu*>(o)) Volgen(m);
  return QObject::eventFilter(o, e);
}

TMenuItemHint* MenuHintOnCreate(QObject* Hoofdvenster) {
  auto* hint = new TMenuItemHint(Hoofdvenster);
  for (QMenu* m : Hoofdvenster->findChildren<QMenu*>()) hint->Volgen(m);
  qApp->installEventFilter(hint);
  return hint;
}

TMenuItemHint* MenuHint(QObject* Hoofdvenster) {
  return Hoofdvenster ? Hoofdvenster->findChild<TMenuItemHint*>(QStringLiteral("miHint"), Qt::FindDirectChildrenOnly)
                      : nullptr;
}

}  // namespace ormitra
