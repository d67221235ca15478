#pragma once
// The notice that the input was saved after an unexpected error: a small red
// window without border, on top of the others, that closes on a click or by
// itself after ten seconds. At most one exists.

#include <QPointer>
#include <QWidget>
#include <string>

class QLabel;
class QTimer;

namespace ormitra {

class TOpslagBijFout : public QWidget {
 public:
  explicit TOpslagBijFout(const std::string& Code);
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QTimer* Timer1;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;
};

// The notice while it is shown; empty once it has closed.
inline QPointer<TOpslagBijFout> OpslagBijFout;

// Shows the notice with the site code, unless one is shown already.
void TonenOpslagBijFout(const std::string& Code);

}  // namespace ormitra
