#pragma once
// Where a picture of Tekenen.h goes: a screen image, an SVG picture (a file,
// the clipboard, the picture beside a saved project) or the pages of a
// printer or PDF file. Each runs the drawing with the target prepared and
// puts the previous target back afterwards, also when the drawing fails.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;

namespace ormitra {

using TTekenen = std::function<void()>;

// The picture on a white image of Maat pixels.
QImage TekenenAfbeelding(QSize Maat, const TTekenen& Tekenen);
// The picture as an SVG document of Maat pixels.
QByteArray TekenenSvg(QSize Maat, const QString& Titel, const TTekenen& Tekenen);
// Writes that document to Bestand (beside it first, then renamed over it);
// false when it could not be written.
bool BewarenSvg(const QString& Bestand, QSize Maat, const QString& Titel, const TTekenen& Tekenen);
// One page per picture: Tekenen(i) draws page i = 0..Aantal-1 in the
// printer's plot area (PlotNaarPrinter is set meanwhile). False when the
// device could not be started.
bool AfdrukkenPaginas(QPagedPaintDevice& Doel, int Aantal, const std::function<void(int)>& Tekenen);

}  // namespace ormitra
