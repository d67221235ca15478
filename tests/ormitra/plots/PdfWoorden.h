#pragma once
// A drawing put on a PDF page of its own size and its words read back with
// their boxes (pdftotext -bbox): whether every text of a picture came out
// whole, inside the page and clear of the others.

#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "tests/ormitra/Wachten.h"

namespace ormitra::test {

struct TPdfWoord {
  QRectF vak;  // points, one a pixel of the drawing
  QString tekst;
};

// The words of the first page of a PDF file with their boxes (points).
inline std::vector<TPdfWoord> PdfWoorden(const QString& Pdf) {
  static const QRegularExpression woord(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<TPdfWoord> r;
  for (auto it = woord.globalMatch(ProgrammaUitvoer("pdftotext", {"-bbox", "-l", "1", Pdf, "-"})); it.hasNext();) {
    const auto m = it.next();
    r.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                 m.captured(5)});
  }
  return r;
}

// The words of the drawing Tekenen makes on a page of Maat points, one
// point a pixel.
inline std::vector<TPdfWoord> WoordenVanTekening(QSize Maat, const std::function<void(QPainter&)>& Tekenen) {
  QTemporaryDir map;
  const QString pdf = map.filePath("tekening.pdf");
  {
    QPdfWriter w(pdf);
    w.setResolution(72);
    w.setPageSize(QPageSize(QSizeF(Maat), QPageSize::Point));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&w);
    Tekenen(p);
  }
  return PdfWoorden(pdf);
}

// No two words' boxes overlapping.
inline void VerwachtLos(const std::vector<TPdfWoord>& Woorden) {
  for (std::size_t i = 0; i < Woorden.size(); ++i)
    for (std::size_t j = i + 1; j < Woorden.size(); ++j)
      EXPECT_FALSE(Woorden[i].vak.intersects(Woorden[j].vak))
          << Woorden[i].tekst.toStdString() << " runs into " << Woorden[j].tekst.toStdString();
}

// Every word one of Bekend (a text cut or run together with another is
// none), inside the page of Maat, and no two words' boxes overlapping.
inline void VerwachtHeelEnLos(const std::vector<TPdfWoord>& Woorden, const QStringList& Bekend, QSize Maat) {
  const QRectF pagina(QPointF(0, 0), QSizeF(Maat));
  for (const TPdfWoord& w : Woorden) {
    EXPECT_TRUE(Bekend.contains(w.tekst)) << w.tekst.toStdString() << " is no whole label";
    EXPECT_TRUE(pagina.contains(w.vak)) << w.tekst.toStdString() << " leaves the page";
  }
  VerwachtLos(Woorden);
}

}  // namespace ormitra::test
