#pragma once
// The small explanatory sketches of the input windows, drawn in the user's
// language: the axes of the plan (X to the right, Y downwards), the rake n:1
// of a pile, the direction of the rake in plan, and how the generator
// numbers the piles of its grid.

#include <QWidget>

namespace tarvelo {

class TSchets : public QWidget {
 public:
  enum class Soort { Assen,
                     Helling,
                     Richting,
                     Nummering };
  TSchets(QWidget* ouder, const char* naam, Soort soort);
  QSize sizeHint() const override { return {150, 120}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Soort soort_;
};

}  // namespace tarvelo
