#include "ormitra/plots/PlotAfdrukken.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Venstertekst.h"

namespace ormitra::plots {

namespace {
// The preview area of the dialog at its design size.
constexpr int PaginaBreedte = 370, PaginaHoogte = 369;
}  // namespace

int AfrondenEven(double x) { return static_cast<int>(std::nearbyint(x)); }

void EnsureMinimumSize(int& W, int& H) {
  if (W >= 100 && H >= 75) return;
  const double f = std::max(75.0 / std::max(H, 1), 100.0 / std::max(W, 1));
  W = static_cast<int>(std::trunc(W * f)) + 1;
  H = static_cast<int>(std::trunc(H * f)) + 1;
}

QRect FitRect(int W, int H, double Aspect) {
  const int c = AfrondenEven(W / Aspect);
  if (H < c) {
    const int d = AfrondenEven(H * Aspect);
    return QRect(QPoint((W - d) / 2, 0), QPoint(d + (W - d) / 2 - 1, H - 1));
  }
  return QRect(QPoint(0, (H - c) / 2), QPoint(W - 1, c + (H - c) / 2 - 1));
}

void AdjustToAspect(int& W, int& H, double Aspect) {
  if (H < W)
    H = AfrondenEven(W / Aspect);
  else
    W = AfrondenEven(H * Aspect);
}

TPlotAfdruk::TPlotAfdruk(QPrinter& Printer) : printer_(Printer) {}

TPlotAfdruk::~TPlotAfdruk() { Afsluiten(); }

void TPlotAfdruk::LayoutPage() {
  const double A = static_cast<double>(printer_.width()) / std::max(printer_.height(), 1);
  PageShape = FitRect(PaginaBreedte - 8, PaginaHoogte - 8, A).translated(4, 4);
  const int mx = std::max(1, AfrondenEven(0.1 * PageShape.width()));
  const int my = std::max(1, AfrondenEven(0.1 * PageShape.height()));
  DAR = PageShape.adjusted(mx, my, -mx, -my);
}

void TPlotAfdruk::PlaceImage() {
  if (FitToPage)
    PlotImage = DAR;
  else
    PlotImage = FitRect(DAR.width(), DAR.height(), static_cast<double>(pltw) / plth).translated(DAR.topLeft());
}

QString FaseKopRegel(int Fase) {
  QString fase = QString::number(Fase);
  if (AardbevingsBelasting.Aanwezig && Fase == AantalBouwfasen)
    fase += QStringLiteral(" (") + Tekst(1883) + QStringLiteral(")");
  return Tekst(1246) + fase;
}

TTekening TekeningVan(const TXYPlot& Plot) {
  return {Plot.size(), [&Plot](QPainter& p, QSize Maat) { Plot.Tekenen(p, Maat); }, Plot.font()};
}

void TPlotAfdruk::PrintPlot(const TXYPlot& Plot, double ReductieFactorHoogte, int AantalTekstRegels,
                            const QStringList& Memo) {
  PrintTekening(TekeningVan(Plot), ReductieFactorHoogte, AantalTekstRegels, Memo);
}

void TPlotAfdruk::PrintTekening(const TTekening& Tekening, double ReductieFactorHoogte, int AantalTekstRegels,
                                const QStringList& Memo) {
  if (!printer_.isValid()) throw std::runtime_error(Tekst(5750).toStdString());
  const int W0 = pltw, H0 = plth;
  pltw = Tekening.Maat.width();
  plth = Tekening.Maat.height();
  EnsureMinimumSize(pltw, plth);
  if (JustCreated)
    printer_.setPageOrientation(pltw > plth ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (JustCreated || (!FitToPage && std::fabs(static_cast<double>(pltw) * H0 / plth / W0 - 1) > 0.02)) {
    LayoutPage();
    PlaceImage();
    JustCreated = false;
  }
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
      painter_.reset();
      throw std::runtime_error(Tekst(5750).toStdString());
    }
  } else {
    printer_.newPage();
  }
  int w = pltw, h = plth;
  if (FitToPage) AdjustToAspect(w, h, static_cast<double>(DAR.width()) / DAR.height());

  const double PW = printer_.width(), PH = printer_.height();
  const QRect& P = PageShape;
  const QRect& I = PlotImage;
  QRect R(0, 0, AfrondenEven(static_cast<double>(I.width()) / P.width() * PW),
          AfrondenEven(ReductieFactorHoogte * I.height() / P.height() * PH));
  R.translate(AfrondenEven(static_cast<double>(I.left() - P.left()) / P.width() * PW),
              AfrondenEven(static_cast<double>(I.top() - P.top()) / P.height() * PH));
  Afgedrukt = R;

  QPainter& p = *painter_;
  p.save();
  p.translate(R.topLeft());
  p.scale(static_cast<double>(R.width()) / w, static_cast<double>(R.height()) / h);
  Tekening.Tekenen(p, QSize(w, h));
  p.restore();

  QFont f = Tekening.Font;
  f.setBold(true);
  f.setPointSize(11);
  p.setFont(f);
  p.setPen(Qt::black);
  const int t = Memo.isEmpty() ? 10 : p.fontMetrics().height();
  for (int i = 1; i <= AantalTekstRegels && i <= Memo.size(); ++i)
    p.drawText(QPoint(R.left(), R.bottom() + i * t), Memo[i - 1]);
}

bool TPlotAfdruk::Afsluiten() {
  if (!painter_) return false;
  const bool goed = painter_->end();
  painter_.reset();
  return goed;
}

}  // namespace ormitra::plots
