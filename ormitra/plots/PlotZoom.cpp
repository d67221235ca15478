#include "ormitra/plots/PlotZoom.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Getallen.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Venstertekst.h"

namespace ormitra::plots {

void ToepassenZoom(double& Factor, QScrollArea& Scroll, TXYPlot& Plot, QLabel& Label, QToolButton& Verkleinen) {
  Factor = std::clamp(Factor, 1.0, MaxZoomfactor);
  const bool groter = Factor > 1;
  Verkleinen.setEnabled(groter);
  const auto balk = groter ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  Scroll.setHorizontalScrollBarPolicy(balk);
  Scroll.setVerticalScrollBarPolicy(balk);
  Scroll.setWidgetResizable(!groter);
  if (groter) {
    Label.setText(Tekst(1109) + QString::fromStdString(FormaterenGetal(Factor, 9, 9, 3)));
    Label.show();
    Plot.resize(int(std::lround(Factor * Scroll.viewport()->width())),
                int(std::lround(Factor * Scroll.viewport()->height())));
  } else {
    Label.clear();
  }
  Plot.update();
}

void ScrollenVoorZoom(QScrollArea& Scroll, QWidget& Plot, double Factor) {
  if (Factor > 1) {
    const QSize maat(std::min(16384, int(std::lround(Factor * Scroll.viewport()->width()))),
                     std::min(16384, int(std::lround(Factor * Scroll.viewport()->height()))));
    Scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Scroll.setWidgetResizable(false);
    Plot.resize(maat);
  } else {
    Scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scroll.setWidgetResizable(true);
  }
}

void ToepassenResultaatZoom(double& Factor, QScrollArea* Scroll, QWidget& Plot, QLabel& Label,
                            QToolButton& Verkleinen, const QString& ZoomTekst) {
  if (Factor > 1 && Scroll) {
    Label.setText(ZoomTekst);
    Verkleinen.setEnabled(true);
  } else {
    Factor = 1;
    Label.clear();
    Verkleinen.setEnabled(false);
  }
  if (Scroll) ScrollenVoorZoom(*Scroll, Plot, Factor);
}

}  // namespace ormitra::plots
