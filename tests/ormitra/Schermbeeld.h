#pragma once

// Whether a window or a drawing shows something: a test that shows a window
// checks the picture it draws instead of leaving it as a file nobody reads.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace testbeeld {

// A picture that is there and not one colour all over: a window that drew
// nothing, or only its background, is one colour.
inline ::testing::AssertionResult Getekend(const QImage& beeld) {
  if (beeld.isNull()) return ::testing::AssertionFailure() << "the picture is empty";
  const QImage rgb = beeld.convertToFormat(QImage::Format_ARGB32);
  const QRgb eerste = rgb.pixel(0, 0);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* regel = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if (regel[x] != eerste) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the picture of " << rgb.width() << " x " << rgb.height()
                                       << " is one colour, #" << std::hex << eerste;
}

// The grab of a window: the window's size, drawn.
inline ::testing::AssertionResult Getekend(QWidget* w) {
  const QPixmap beeld = w->grab();
  const QSize grootte = (QSizeF(beeld.size()) / beeld.devicePixelRatio()).toSize();
  if (!beeld.isNull() && grootte != w->size())
    return ::testing::AssertionFailure() << w->objectName().toStdString() << " is " << w->width() << " x "
                                         << w->height() << ", its picture " << grootte.width() << " x "
                                         << grootte.height();
  return Getekend(beeld.toImage()) << " (" << w->objectName().toStdString() << ")";
}

template <class Venster>
::testing::AssertionResult Getekend(const std::unique_ptr<Venster>& w) {
  return Getekend(w.get());
}

}  // namespace testbeeld
