#pragma once
// The error list as a child window of the main window: the numbered lines of
// the input check (and of the Culmann analyses), made by the first line.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ormitra {

class TMainForm;

class TForm116 : public QWidget {
 public:
  explicit TForm116(TMainForm* hoofd);
  ~TForm116() override;
  QPlainTextEdit* Memo1;
  QLabel* Label1;
  QPushButton* BitBtn1;
  QLabel* Image1;
};

// The error list while it is open.
inline QPointer<TForm116> Form116;

// The error list of the run's lines as a child window of hoofd: created when
// the run's list opens (nothing without a main window or when one is open),
// then given every line.
void MakenFoutlijst(TMainForm* hoofd);
void TonenFoutlijstRegel(const std::string& regel);

}  // namespace ormitra
