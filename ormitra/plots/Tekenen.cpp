/*
 * Turns the pictures' drawing calls into calls on the one current canvas, reached through Waar.
 * BepalenTekenDoel has to run before a picture draws: it fills the shared plot size and origin
 * from TekenDoel and sets the viewport. Arrowheads and the logo take their size from that state,
 * so with old values they come out at the wrong scale. PlotNaarPrinter also switches pen widths,
 * logo placement and font size between page and screen.
 */
#include "ormitra/plots/Tekenen.h"

#include <QFileInfo>
#include <cmath>
#include <stdexcept>

#include "ormitra/model/Melding.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"

namespace ormitra {

int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }

// Throws when no canvas is set, so a picture drawn without a prepared target stops here instead of
// following a null pointer.
TCanvas& Waar() {
  if (!TekenDoel.Canvas) throw std::logic_error("no drawing target");
  return *TekenDoel.Canvas;
}

// A portrait page of 5000 x 7000 gives a plot of 4000 x 2800 at (500, 700).
void BepalenPrinterGebied() {
  const int w = TekenDoel.Breedte, h = TekenDoel.Hoogte;
  PlotBreedte = Rond(w * (TekenDoel.Liggend ? 0.85 : 0.8));
  PlotHoogte = Rond(h * (TekenDoel.Liggend ? 0.8 : 0.4));
  PlotOrigineX = Rond(w * 0.1);
  PlotOrigineY = Rond(h * 0.1);
}

void BepalenTekenDoel() {
  if (PlotNaarPrinter) {
    BepalenPrinterGebied();
  } else {
    PlotOrigineX = 0;
    PlotOrigineY = 0;
    PlotBreedte = TekenDoel.Breedte;
    PlotHoogte = TekenDoel.Hoogte;
  }
  // The viewport takes two corners, not a size, hence the origin added to width and height.
  InstellenViewport(PlotOrigineX, PlotOrigineY, PlotBreedte + PlotOrigineX, PlotHoogte + PlotOrigineY);
}

void TekenLijn(int x1, int y1, int x2, int y2) { Waar().Lijn(x1, y1, x2, y2); }

void TekenTekst(int x, int y, const QString& t) { Waar().Tekst(x, y, t); }

QSize TekstMaat(const QString& t) { return Waar().TekstMaat(t); }

void TekenCirkel(int x, int y, int d, TVulStijl v, TKleur k) {
  Waar().Vulling(v, k);
  const int r = Rond(d * 0.5);
  // The far edge is counted from the near one, so the box stays exactly d wide when d is odd: d =
  // 5 gives r = 2 and a box from x - 2 to x + 3.
  Waar().Ellips(x - r, y - r, x - r + d, y - r + d);
}

void TekenRechthoek(int x1, int y1, int x2, int y2, TVulStijl v, TKleur k) {
  Waar().Vulling(v, k);
  Waar().Rechthoek(x1, y1, x2, y2);
}

void TekenBoog(int x, int y, int d, double h1, double h2) {
  const int r = Rond(d * 0.5);
  const double R = 0.5 * d;
  const double a1 = h1 * M_PI / 180, a2 = h2 * M_PI / 180;
  // Since y grows downwards, 90 degrees lies below the centre.
  Waar().Boog(x - r, y - r, x - r + d, y - r + d, x + Rond(std::cos(a1) * R), y + Rond(std::sin(a1) * R),
              x + Rond(std::cos(a2) * R), y + Rond(std::sin(a2) * R));
}

void InstellenFont(int grootte, TKleur k, bool vet) { Waar().Font(FontNaamMain, grootte, k, vet); }

int PenBreedteOpDoel(int b) {
  if (!PlotNaarPrinter) return b;
  // With a 1920 x 1080 screen and a 6000 x 9000 page, 15000 / 3000 makes a pen of 1 five wide.
  const int scherm = std::max(SchermBreedte + SchermHoogte, 1);
  return std::max(Rond(double(TekenDoel.Breedte + TekenDoel.Hoogte) / scherm * b), 1);
}

void InstellenPen(TKleur k, TPenStijl s, int b) { Waar().Pen(k, s, PenBreedteOpDoel(b)); }

void InstellenViewport(int x1, int y1, int x2, int y2) { Waar().Viewport(x1, y1, x2, y2); }

namespace {
// The reach of a leg in both x and y: a 1200 x 800 plot gives 10.
int Poot() { return Rond((PlotBreedte + PlotHoogte) / 200.0); }
}  // namespace

void PijlOmlaag(int x, int y) {
  const int c = Poot();
  TekenLijn(x, y, x + c, y - c);
  TekenLijn(x, y, x - c, y - c);
}
void PijlOmhoog(int x, int y) {
  const int c = Poot();
  TekenLijn(x, y, x + c, y + c);
  TekenLijn(x, y, x - c, y + c);
}
void PijlLinks(int x, int y) {
  const int c = Poot();
  TekenLijn(x, y, x + c, y + c);
  TekenLijn(x, y, x + c, y - c);
}
void PijlRechts(int x, int y) {
  const int c = Poot();
  TekenLijn(x, y, x - c, y + c);
  TekenLijn(x, y, x - c, y - c);
}

void TekenLogo() {
  if (LogoMap.empty()) return;
  const QString bestand = QString::fromStdString(LogoMap) + "/Ormitra.bmp";
  // A missing or unreadable logo is no error: the picture has none.
  if (!QFileInfo(bestand).isReadable()) return;
  try {
    QImage beeld;
    if (!beeld.load(bestand)) return;
    const int s = static_cast<int>(PlotBreedte * 0.045);
    if (PlotNaarPrinter) {
      const int p = Waar().PenBreedte();
      Waar().Afbeelding(2 * p, 2 * p, s + 2 * p, s + 2 * p, beeld);
    } else {
      Waar().Afbeelding(2, 2, s, s, beeld);
    }
  } catch (const std::exception& e) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    // A failure while storing is swallowed so that the message below still appears.
    try {
      RekenDiensten().SafetyStore(true, "61");
    } catch (const std::exception&) {
    }
    TonenMelding(UitzonderingKlasseNaam(e) + " " + ResourceLocalizer::GetString(2339) + " " + e.what(),
                 platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

int BepalenBasisFontGrootte(int b, int h) {
  if (PlotNaarPrinter) return 10;
  // An 800 x 600 box on a screen 1920 wide gives 6.56, so 7.
  return std::max(Rond(9.0 * (b + h) / std::max(SchermBreedte, 1)), 2);
}

}  // namespace ormitra
