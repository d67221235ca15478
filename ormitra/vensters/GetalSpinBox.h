#pragma once
// A spin box for a number as people type it. A point and a comma are both
// read as the decimal separator ("2,5" is 2.5), and a text that is no
// number, or a number beyond a double (1e400), is refused when the user
// leaves the field or presses Enter: a beep, a message naming the field (by
// its accessible name or its label), and the field shows the value it had.
// A typed character is never dropped or taken for a digit of another
// number, as a character filter would do ("2,5" becoming 25). Any finite
// number is taken; the window judges what it can draw.

#include <QDoubleSpinBox>

namespace ormitra {

class TGetalSpinBox : public QDoubleSpinBox {
 public:
  explicit TGetalSpinBox(QWidget* Ouder = nullptr);

  QValidator::State validate(QString& Tekst, int& Positie) const override;
  double valueFromText(const QString& Tekst) const override;
  QString textFromValue(double Waarde) const override;
  void fixup(QString& Tekst) const override;

 private:
  void Beoordelen();
  // The last text read that was no number; it is refused when the field is
  // left with it.
  mutable QString geweigerd_;
};

}  // namespace ormitra
