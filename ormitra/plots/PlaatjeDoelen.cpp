#include "ormitra/plots/PlaatjeDoelen.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgGenerator>

#include "ormitra/plots/Tekenen.h"
#include "platform/Bestand.h"

namespace ormitra {

namespace {

// The target and printer flag of the drawing, put back when it ends.
class TDoelWissel {
 public:
  TDoelWissel(TCanvas& c, int b, int h, bool printer, bool liggend, bool metafile)
      : doel_(TekenDoel), printer_(PlotNaarPrinter), metafile_(MetafileTekenen) {
    TekenDoel = {&c, b, h, liggend};
    PlotNaarPrinter = printer;
    MetafileTekenen = metafile;
  }
  ~TDoelWissel() {
    TekenDoel = doel_;
    PlotNaarPrinter = printer_;
    MetafileTekenen = metafile_;
  }

 private:
  TTekenDoel doel_;
  bool printer_, metafile_;
};

}  // namespace

QImage TekenenAfbeelding(QSize maat, const TTekenen& tekenen) {
  QImage beeld(maat.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  TPainterCanvas c(p);
  TDoelWissel w(c, maat.width(), maat.height(), false, true, false);
  tekenen();
  return beeld;
}

QByteArray TekenenSvg(QSize maat, const QString& titel, const TTekenen& tekenen) {
  QByteArray data;
  QBuffer buffer(&data);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(maat);
  svg.setViewBox(QRect(QPoint(0, 0), maat));
  svg.setTitle(titel);
  {
    QPainter p(&svg);
    p.fillRect(QRect(QPoint(0, 0), maat), Qt::white);
    TPainterCanvas c(p);
    TDoelWissel w(c, maat.width(), maat.height(), false, true, true);
    tekenen();
  }
  return data;
}

bool BewarenSvg(const QString& bestand, QSize maat, const QString& titel, const TTekenen& tekenen) {
  const QByteArray data = TekenenSvg(maat, titel, tekenen);
  try {
    platform::OpslaanVeilig(bestand.toStdString(), std::string_view(data.constData(), data.size()));
    return true;
  } catch (const platform::BestandFout&) {
    return false;
  }
}

bool AfdrukkenPaginas(QPagedPaintDevice& doel, int aantal, const std::function<void(int)>& tekenen) {
  QPainter p;
  if (!p.begin(&doel)) return false;
  TPainterCanvas c(p);
  const int b = doel.width(), h = doel.height();
  TDoelWissel w(c, b, h, true, b > h, false);
  for (int i = 0; i < aantal; ++i) {
    if (i > 0) doel.newPage();
    tekenen(i);
  }
  return p.end();
}

}  // namespace ormitra
