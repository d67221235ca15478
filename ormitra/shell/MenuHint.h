#pragma once
// Hints of menu items: the hint of the item under the mouse shows in a small
// hint window one hint pause after the selection settles and goes one hide
// pause later, in the main menu and in every popup menu of the program. A
// line break or a "|" in a hint starts a new line.

#include <QAction>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <functional>

class QLabel;
class QMenu;

namespace ormitra {

// The lines of a hint: CR LF, CR and LF become "|", "||" collapses to "|"
// until none is left, then the text splits at every "|" (blanks do not
// split).
QStringList MenuHintRegels(const QString& Hint);

// Where the hint shows: from the mouse 20 pixels down, as wide as the widest
// line plus 8, as high as the lines plus 2 (screen coordinates).
QRect MenuHintRechthoek(QPoint Muis, int Breedte, int RegelHoogte, int Regels);

class TMenuItemHint : public QObject {
 public:
  explicit TMenuItemHint(QObject* AOwner);
  ~TMenuItemHint() override;

  // The item now under the mouse, nullptr when none (the menu closed).
  void DoActivateHint(QAction* menuItem);
  // The timers' handlers; public so that tests call them directly.
  void ShowTimerTick();
  void HideTimerTick();

  // Follows a menu: its selection changes and its closing.
  void Volgen(QMenu* menu);

  QAction* ActiveMenuItem() const { return activeMenuItem; }
  QTimer* ShowTimer() { return &showTimer; }
  QTimer* HideTimer() { return &hideTimer; }
  // The hint window while a hint is shown, else nullptr.
  QLabel* HintVenster() const;
  // The mouse position in screen coordinates (tests put a fixed one here).
  std::function<QPoint()> MuisPositie;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QAction> activeMenuItem;
  QTimer showTimer;
  QTimer hideTimer;
  QPointer<QLabel> venster_;
};

// Makes the main window's hint object (named "miHint") and follows every
// menu of the program, popup menus made later included.
TMenuItemHint* MenuHintOnCreate(QObject* Hoofdvenster);
// The main window's hint object, nullptr when none exists.
TMenuItemHint* MenuHint(QObject* Hoofdvenster);

}  // namespace ormitra
