/*
 * Draws a cross-section of the wall for one construction phase, with its soil layers, water
 * levels, supports and loads, on the current drawing target. TekenInvoer makes a private copy of
 * the input and calls the methods of TTekening in a fixed order, in which later parts paint over
 * earlier ones. TitelEnLegenda sets the wall length; SchaalEnAssen then narrows the drawing to the
 * band between title and legend and fixes the scales, so the methods that convert metres to pixels
 * must come after it. Texts that have to stay readable are collected on the way and written last
 * by Bovenaan.
 */
#include "ormitra/plots/GeometriePlaatje.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/run/Rekenstart.h"

namespace ormitra {

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }
QString Getal(double x) { return QString::fromStdString(FormaterenGetal(x, 9, 9, 3)); }

using namespace kleur;
constexpr auto Vol = TPenStijl::Vol;

void Pen(TKleur k, int b, TPenStijl s = Vol) { InstellenPen(k, s, b); }
void Font(int offset, TKleur k, bool vet) { InstellenFont(BasisFontGrootte + offset, k, vet); }

// The font offset points from the base size, made smaller where one of
// the texts is wider than Ruimte or taller than Hoogte (device pixels), so
// that a title stays whole inside its strip on any paper. Gives the size.
int PassendFont(const std::vector<QString>& Teksten, int offset, TKleur k, bool vet, int Ruimte, int Hoogte) {
  // TekstMaat has no font argument and measures in the font now set, so the font is set before
  // each test. The search steps down one size at a time and stops at 4, even if the text still
  // does not fit. The font found stays set for the caller's next text.
  int grootte = BasisFontGrootte + offset;
  const auto past = [&] {
    return std::all_of(Teksten.begin(), Teksten.end(), [&](const QString& t) {
      const QSize m = TekstMaat(t);
      return m.width() <= Ruimte && m.height() <= Hoogte;
    });
  };
  InstellenFont(grootte, k, vet);
  while (grootte > 4 && !past()) InstellenFont(--grootte, k, vet);
  return grootte;
}

// The numbers of a scale, each at its tick; a number that would run into
// one already written on that line (of this scale or another: Bezet holds
// their spans) is left out, so those written stay readable.
void SchaalGetallen(const std::vector<std::pair<int, QString>>& Getallen, int y,
                    std::vector<std::pair<int, int>>& Bezet) {
  const int marge = TekstMaat(QStringLiteral(" ")).width();
  for (const auto& [x, tekst] : Getallen) {
    const int b = TekstMaat(tekst).width();
    // Two spans clash when they overlap or come closer than one blank. With 100 to 130 taken and a
    // blank of 4 pixels, a number at 132 is refused and one at 134 is written.
    const bool vrij = std::none_of(Bezet.begin(), Bezet.end(), [&](const std::pair<int, int>& v) {
      return x < v.second + marge && v.first < x + b + marge;
    });
    // Numbers earlier in the list win their place, so the order in which a caller adds them
    // decides which ones disappear on a crowded scale.
    if (!vrij) continue;
    TekenTekst(x, y, tekst);
    Bezet.emplace_back(x, x + b);
  }
}

// The input records as a picture draws them: a copy of the input's, with the geometric deviations when the plot shows them and in
// depths below the wall top under datum levels. The input records stay as
// the user typed them, bit for bit, whatever the picture shows.
struct TGetekendeInvoer : TInvoerRecords {
  // Copies the whole input and then replaces the levels by those the plot shows. The conversion
  // from datum levels to depths is not done here: TekenInvoer does that later with
  // SpiegelenPeilen.
  TGetekendeInvoer() : TInvoerRecords(InvoerRecords) { Peilen = GetoondePeilen(); }
};

// The state of one drawing. L, H, TeenY and the two scales get their values along the way, so a
// method here gives meaningful pixels only after TitelEnLegenda and SchaalEnAssen have run. Depths
// are in metres below the wall top and grow downward, like the pixel rows.
struct TTekening {
  // Not owned: it points to the copy that TekenInvoer holds until the last method has returned.
  TGetekendeInvoer* Kopie = nullptr;
  int F;
  int LengteNr;
  // 'L' or 'R' draws one side of the wall and 'B' draws both; Rechts and Links below translate
  // this for the other methods.
  char Zijde;
  // 'A' and 'P' choose the title line and the columns of the Culmann diagram. A blank makes
  // Wandlengte take the last length of a series.
  char Soort;
  int W = 0, H = 0;  // H is the band's height after the scale step
  // The spans taken by numbers on the scale line under the picture.
  std::vector<std::pair<int, int>> schaalBezet;
  // The pixel row of the wall's toe, from which y measures upward. With the slip-circle grid on it
  // lies higher, to leave room below the toe.
  int TeenY = 0;
  double L = 0;  // the wall length drawn
  double MaatgevendeBreedte = 0;
  double NiveauStap = 0;  // metres between the level scale's ticks
  // The band's viewport, device pixels.
  int BandX1 = 0, BandY1 = 0, BandX2 = 0, BandY2 = 0;
  // Texts written last, with the level scale's numbers (Bovenaan): the
  // layers' numbers and the wall sections' descriptions.
  struct TBovenop {
    int x, y;
    QString tekst;
    int font;  // offset from the base size
    TKleur kleur;
    bool vet;
  };
  // The order of adding matters: when two texts want the same place, Bovenaan lets the earlier one
  // keep it.
  std::vector<TBovenop> Bovenop;

  bool Rechts() const { return Zijde == 'R' || Zijde == 'B'; }
  bool Links() const { return Zijde == 'L' || Zijde == 'B'; }
  int X(double f) const { return Rond(f * W); }
  // A fraction of H, so the same argument means another row once SchaalEnAssen has reduced H. With
  // H at 600, Y(0.8) is row 480; with H at 420 it is row 336 of the band.
  int Y(double f) const { return Rond(f * H); }
  int xW() const { return Rond(W / 2.0); }
  int XNiveauas() const { return X(0.035); }
  // Turns a depth into a pixel row. With L = 10, 20 pixels per metre and the toe at row 400, depth
  // 0 gives row 200 and depth 10 gives row 400; a negative depth, above the wall top, gives a row
  // higher still.
  int y(double z) const { return TeenY - Rond((L - z) * TekenSchaalY); }
  // Distances run from the wall axis at half the width, here to the right and in xL to the left,
  // so a caller passes positive distances for either side.
  int xR(double d) const { return Rond(W / 2.0 + d * TekenSchaalX); }
  int xL(double d) const { return Rond(W / 2.0 - d * TekenSchaalX); }
  bool Raster() const { return BepalingGlijvlakken && RasterGlijvlakkenZichtbaar; }
  // The count of phase p of one side at rest: the soil window keeps an extra
  // row counted while it is open.
  int RustLagen(bool links, int p) const { return RustAantalLagen(links, p, Kopie->Grondlagen); }

  void TitelEnLegenda();
  bool SchaalEnAssen();  // false: nothing to draw
  void Bovenaan();
  void Damwand();
  void Glijcirkels();
  void Lagen();
  void Lagen(bool links);
  void MaaiveldEnWaterpeilen();
  void SteunpuntenEnKrachten();
  void Ankers(bool links);
  void GlijvlakAnkerschot();
  void Bovenbelastingen();
  void Bovenbelastingen(bool links);
  void CulmannDiagram();
};

// Works in fractions of the whole picture, so it must run while H is still the full height. It
// also sets L, on which the scales and the later methods rest.
void TTekening::TitelEnLegenda() {
  // The length drawn is the picture's own; the project's wall length stays
  // as the input holds it.
  L = Wandlengte(LengteNr, Soort);
  // A symbol size that grows with the picture: 800 by 600 pixels gives 7. The supports in the
  // drawing itself use a divisor of 150 and come out a little larger than in the legend.
  const int a = Rond((W + H) / 200.0);
  // Frame, title strip and legend box.
  Pen(Zwart, 4);
  TekenRechthoek(0, 0, W, H, TVulStijl::Leeg, Wit);
  Pen(Zwart, 2);
  TekenRechthoek(0, Y(0.8), W, H, TVulStijl::Vol, Bleek);
  TekenRechthoek(0, 0, W, Y(0.08), TVulStijl::Vol, Bleek);
  Pen(Zwart, 1);
  TekenLijn(X(0.25), 0, X(0.25), Y(0.08));
  TekenLijn(0, Y(0.85), X(0.15), Y(0.85));
  TekenLijn(X(0.15), Y(0.85), X(0.15), Y(0.8));

  FontNaamMain = QStringLiteral("Franklin Gothic Medium");
  // The title within the strip right of the program's name.
  if (Zijde == 'B') {
    // With both sides drawn the title is one line with the phase number. The branch for a single
    // side adds a second line with the length L.
    const QString titel = T(1110) + QString::number(F);
    PassendFont({titel}, 2, Rood, true, W - X(0.6) - a, Y(0.05));
    TekenTekst(X(0.6), Y(0.025), titel);
  } else {
    const int regel = Soort == 'A' ? (Zijde == 'L' ? 1112 : 1113) : (Zijde == 'L' ? 1114 : 1115);
    const std::vector<QString> titel = {T(1111) + QString::number(F), T(regel) + Getal(L)};
    PassendFont(titel, 1, Rood, true, W - X(0.3) - a, Y(0.031));
    TekenTekst(X(0.3), Y(0.004), titel[0]);
    TekenTekst(X(0.3), Y(0.035), titel[1]);
  }
  // The earthquake text appears only with the last construction phase.
  if (AardbevingsBelasting.Aanwezig && F == AantalBouwfasen) {
    Font(1, Blauw, true);
    TekenTekst(X(0.26), Y(0.03), T(1882));
  }
  FontNaamMain = QStringLiteral("Comic Sans MS");
  Font(2, Rood, true);
  TekenTekst(X(0.046), Y(0.02), T(6));
  Font(1, Rood, true);
  TekenTekst(X(0.01), Y(0.8025), T(1116));
  FontNaamMain = QStringLiteral("Arial");

  // Legend: wall, soil layer, surface, water.
  Pen(Grijs, 3);
  TekenLijn(X(0.03), Y(0.86), X(0.03), Y(0.9));
  Font(-1, Grijs, false);
  TekenTekst(X(0.05), Y(0.865), T(1117));
  Pen(Fuchsia, 1);
  TekenRechthoek(X(0.02), Y(0.91), X(0.1), Y(0.98), TVulStijl::Achterwaarts, Fuchsia);
  Font(0, Rood, true);
  TekenTekst(X(0.055), Rond(Y(0.94) * 0.985), QStringLiteral("n"));
  Font(0, Fuchsia, false);
  TekenTekst(X(0.12), Y(0.925), T(1118));
  Pen(Groen, 2);
  TekenLijn(X(0.175), Y(0.85), X(0.225), Y(0.85));
  Font(0, Groen, false);
  TekenTekst(X(0.235), Y(0.83), T(1119));
  Pen(Navy, 2);
  TekenLijn(X(0.17), Y(0.9), X(0.225), Y(0.9));
  Pen(Navy, 1);
  TekenLijn(X(0.185), Y(0.9) + Rond(0.75 * a), X(0.21), Y(0.9) + Rond(0.75 * a));
  Font(0, Navy, false);
  TekenTekst(X(0.235), Y(0.88), T(1120));
  // Anchor or strut.
  Pen(Blauw, 1);
  TekenLijn(X(0.375), Y(0.835), X(0.45), Y(0.835));
  PijlRechts(X(0.45), Y(0.835));
  TekenCirkel(X(0.375), Y(0.835), a, TVulStijl::Vol, Blauw);
  TekenLijn(X(0.375), Y(0.815), X(0.45), Y(0.815));
  PijlLinks(X(0.375), Y(0.815));
  TekenCirkel(X(0.45), Y(0.815), a, TVulStijl::Vol, Blauw);
  Font(0, Blauw, false);
  TekenTekst(X(0.47), Y(0.82), T(1121));
  // Looks at both sides of the input, so this entry is also shown when the anchor wall stands on
  // the side that is not being drawn.
  if (Kopie->Verankering.AnkerschotAanwezigRechts || Kopie->Verankering.AnkerschotAanwezigLinks) {
    Pen(Blauw, 2);
    TekenLijn(X(0.88), Y(0.83), X(0.975), Y(0.86));
    TekenLijn(X(0.975), Y(0.83), X(0.975), Y(0.89));
    Font(0, Blauw, false);
    TekenTekst(X(0.87), Y(0.9), T(1122));
  }
  // Spring support.
  Pen(Blauw, 1, TPenStijl::Punt);
  TekenLijn(X(0.375), Y(0.87), X(0.45), Y(0.87));
  Pen(Blauw, 1);
  TekenCirkel(X(0.375), Y(0.87), a, TVulStijl::Vol, Blauw);
  TekenCirkel(X(0.45), Y(0.87), a, TVulStijl::Vol, Blauw);
  Font(0, Blauw, false);
  TekenTekst(X(0.47), Y(0.86), T(1123));
  // Rigid support.
  {
    // The proportions 1.375 and 1.5 are those of the fixed supports in SteunpuntenEnKrachten.
    // Change them in both places, or the legend no longer shows the symbol that is drawn.
    const int x0 = X(0.4), y0 = Y(0.91);
    Pen(Blauw, 1);
    TekenLijn(x0, y0, x0 + a, y0 + a);
    TekenLijn(x0, y0, x0 + a, y0 - a);
    TekenLijn(x0 + a, y0 + Rond(1.375 * a), x0 + a, y0 - Rond(1.375 * a));
    TekenLijn(x0 + Rond(1.5 * a), y0 + Rond(1.375 * a), x0 + Rond(1.5 * a), y0 - Rond(1.375 * a));
    Font(0, Blauw, false);
    TekenTekst(X(0.47), Y(0.9), T(1124));
  }
  // Full fixity.
  {
    const int x0 = X(0.4), y0 = Y(0.95);
    Pen(Rood, 1);
    TekenRechthoek(x0 - 2 * a, y0 - Rond(0.35 * a), x0 + 2 * a, y0 + Rond(0.35 * a), TVulStijl::Vol, Blauw);
    Font(0, Blauw, false);
    TekenTekst(X(0.47), Y(0.94), T(2348));
  }
  // Underwater concrete.
  Pen(Grijs, 1);
  TekenCirkel(X(0.65), Y(0.815), a, TVulStijl::Vol, Grijs);
  TekenCirkel(X(0.65), Y(0.84), a, TVulStijl::Vol, Grijs);
  TekenRechthoek(X(0.65), Y(0.815), X(0.71), Y(0.84), TVulStijl::Kruis, Grijs);
  Font(0, Grijs, false);
  TekenTekst(X(0.72), Y(0.81), T(1125));
  // Horizontal force.
  {
    const int x0 = X(0.65);
    Pen(Rood, 1);
    TekenLijn(x0, Y(0.86), x0 + X(0.06), Y(0.86));
    PijlRechts(x0 + X(0.06), Y(0.86));
    Font(0, Rood, false);
    // The signs follow the arrow rule in SteunpuntenEnKrachten: a positive force points left and
    // the others point right.
    TekenTekst(x0 - X(0.025), Rond(Y(0.86) * 0.98), QStringLiteral("-"));
    TekenLijn(x0, Y(0.88), x0 + X(0.06), Y(0.88));
    PijlLinks(x0, Y(0.88));
    TekenTekst(x0 - X(0.025), Rond(Y(0.88) * 0.985), QStringLiteral("+"));
    TekenTekst(x0 + X(0.07), Y(0.85), T(1126));
  }
  // Moment.
  {
    // The same quarter arc and downward arrow that SteunpuntenEnKrachten draws for a moment
    // greater than zero, hence the plus sign.
    const int x0 = X(0.675), y0 = Y(0.915);
    Pen(Rood, 1);
    TekenBoog(x0, y0, 3 * a, 0, 90);
    TekenCirkel(x0, y0, Rond(0.6 * a), TVulStijl::Vol, Rood);
    PijlOmlaag(x0 + static_cast<int>(1.5 * a), y0);
    Font(0, Rood, false);
    TekenTekst(x0 + 10, y0, QStringLiteral("+"));
    TekenTekst(x0 + X(0.045), Y(0.9), QStringLiteral("Moment"));
  }
  // Vertical load.
  {
    const int x0 = X(0.625), y2 = Y(0.98);
    Pen(Kastanje, 1);
    TekenLijn(x0, Y(0.95), x0 + X(0.086), Y(0.95));
    TekenLijn(x0, y2, x0 + X(0.086), y2);
    for (int k = 0; k <= 4; ++k) {
      const int x = x0 + k * Rond(0.084 * W / 4);
      TekenLijn(x, y2, x, Y(0.95));
      PijlOmlaag(x, Rond(y2 * 0.997));
    }
    Font(0, Kastanje, false);
    TekenTekst(x0 + X(0.1), Y(0.95), T(1127));
  }
  if (Raster()) {
    const int x0 = X(0.825), y0 = Y(0.9), e = Y(0.02), w = X(0.055);
    Pen(Zilver, 1);
    for (int i = 0; i <= 3; ++i) TekenLijn(x0, y0 - i * e, x0 + w, y0 - i * e);
    for (int x : {x0, x0 + Rond(0.055 * W / 4), x0 + Rond(0.055 * W / 2), x0 + Rond(0.165 * W / 4), x0 + w})
      TekenLijn(x, y0, x, y0 - 3 * e);
    Font(0, Grijs, false);
    TekenTekst(x0 + X(0.06), Y(0.85), T(2199));
    const int x1 = X(0.85), y1 = Y(0.98);
    TekenLijn(x1, y1, x1, y1 - Y(0.07));
    for (double f : {0.0, 0.02, 0.04, 0.06}) TekenCirkel(x1, y1 - Y(f), 4, TVulStijl::Vol, Zilver);
    TekenTekst(x1 + X(0.02), y1 - Y(0.05), T(2200));
  }
}

// Sets the viewport, the toe row and both scales, and draws the axes with their ticks. The steps
// depend on each other: the band needs the full H, the scales need the reduced one. On false no
// scale has been set, so the caller must stop.
bool TTekening::SchaalEnAssen() {
  // The band is worked out while H is still the full height. For a picture of 800 by 600 at origin
  // 0 it runs from row 49 to row 479, one pixel inside the title strip and the legend box.
  BandX1 = PlotOrigineX;
  BandY1 = Y(0.08) + PlotOrigineY + 1;
  BandX2 = W + PlotOrigineX;
  BandY2 = Y(0.8) + PlotOrigineY - 1;
  InstellenViewport(BandX1, BandY1, BandX2, BandY2);
  // From here on Y gives fractions of the reduced height: 600 becomes 420. PlotHoogte gets the
  // same value, so the full height can afterwards only be found by dividing by 0.7, as
  // CulmannDiagram does.
  H = Rond(0.7 * H);
  PlotHoogte = H;
  TeenY = Y(0.925);
  // The greatest height of a broken surface above the wall top, where depths are negative. A point
  // at -1.5 gives t = 1.5, and u becomes L + 1.5, so that the point still fits in the band. Both
  // sides count, whichever is drawn.
  double t = 0;
  if (Rekenopties.GekniktMaaiveld) {
    const auto boven = [&t, this](const KnikpuntTabel& yk, const FaseAantal& n) {
      for (int k = 1; k <= Begrensd(n[F], MaxKnikpunten); ++k)
        if (yk[F][k] < 0) t = std::max(t, std::fabs(yk[F][k]));
    };
    boven(Kopie->Peilen.GekniktMaaiveldYRechts, Kopie->Peilen.AantalKnikpuntenRechts);
    boven(Kopie->Peilen.GekniktMaaiveldYLinks, Kopie->Peilen.AantalKnikpuntenLinks);
  }
  double u;
  if (Rekenopties.HellendeWandMaaiveld) {
    // The height needed for a surface that rises away from the wall. With L = 10, a surface at
    // depth 1 and a slope of 45 degrees it is 10 - 1 + 10 = 19. A level or falling surface needs
    // no more than the wall itself.
    const auto zijde = [this](double maaiveld, double helling) {
      return helling > 0 ? std::max(L, L - maaiveld + L * std::tan(helling * GraadNaarRad)) : L;
    };
    u = std::max(zijde(Kopie->Peilen.MaaiveldRechts[F], Kopie->Peilen.MaaiveldHellingRechts[F]), zijde(Kopie->Peilen.MaaiveldLinks[F], Kopie->Peilen.MaaiveldHellingLinks[F]));
  } else {
    u = L + t;
  }
  // The grid needs room for its highest row above the wall top and for the points below the toe,
  // so either may take over as the governing height.
  if (Raster()) u = std::max({u, L + std::fabs(GlijvlakRasterY2), L + GlijvlakAfstand2});
  // Without any height there is nothing to scale by. The message replaces the drawing, and the
  // division by u below is never reached.
  if (u == 0) {
    Font(4, Rood, true);
    TekenTekst(X(0.1), Y(0.5), T(1128));
    return false;
  }
  // With the toe at 0.925 H, this factor puts the highest point at 0.1 H. With H = 420 and u = 10
  // a metre is 34.65 pixels, and the top ends near row 42.
  TekenSchaalY = 0.825 * H / u;
  const int a = Rond((W + H) / 200.0);
  if (Raster()) {
    // Both directions get the same scale with the grid on, since slip circles would otherwise need
    // to be drawn as ellipses. The toe moves up by the distance that has to be shown below it.
    TekenSchaalX = TekenSchaalY;
    TeenY = Rond(0.925 * H - GlijvlakAfstand2 * TekenSchaalY);
    Pen(Zilver, 1);
    TekenLijn(xW(), TeenY, xW(), TeenY + Rond(TekenSchaalY * GlijvlakAfstand2));
    // Limits the number of points drawn. At 0 the loop does not run, so the division by n is not
    // reached either.
    const int n = std::clamp(GlijvlakAantalStralen, 0, 1000);
    for (int i = 1; i <= n; ++i)
      TekenCirkel(xW(), TeenY + Rond(double(i) / n * TekenSchaalY * GlijvlakAfstand2), 4, TVulStijl::Vol, Zilver);
  }
  // Distance axis.
  Pen(Zwart, 1);
  if (Rechts()) {
    TekenLijn(xW(), Y(0.95), X(0.875), Y(0.95));
    PijlRechts(X(0.875), Y(0.95));
  }
  if (Links()) {
    TekenLijn(xW(), Y(0.95), X(0.125), Y(0.95));
    PijlLinks(X(0.125), Y(0.95));
  }
  TekenCirkel(xW(), Y(0.95), a, TVulStijl::Vol, Zwart);
  // Level axis.
  const int xn = XNiveauas();
  if (Rekenopties.NiveausTovNAP)
    TekenLijn(xn, Y(0.05), xn, Y(0.95));
  else
    TekenLijn(xn, Y(0.075), xn, Y(0.975));
  // The distance in metres that must fit on one side of the wall: at least the wall length, and
  // more when the anchor wall stands further away.
  MaatgevendeBreedte = L;
  if (Kopie->Verankering.AnkerschotAanwezigRechts)
    MaatgevendeBreedte = std::max(MaatgevendeBreedte, Kopie->Verankering.AnkerschotAfstandRechts);
  else
    MaatgevendeBreedte = std::max(MaatgevendeBreedte, Kopie->Verankering.AnkerschotAfstandLinks);
  // This distance takes 35 percent of the picture's width: 10 m at 800 pixels wide gives 28 pixels
  // per metre. With the grid on, the scale set above must stay as it is.
  if (!Raster()) TekenSchaalX = 0.35 * W / MaatgevendeBreedte;
  // Distance scale.
  double s = Rond(MaatgevendeBreedte) / 5.0;
  // A width of 12 m gives steps of 2.4 m. One that rounds to 0 would put the six ticks on top of
  // each other at the wall, so it gets steps of 0.2 m.
  if (s < 1e-9) s = 0.2;
  const int K = Y(0.95);
  Font(-1, Zwart, false);
  std::vector<std::pair<int, QString>> getallen;
  for (int i = 1; i <= 6; ++i) {
    const QString label = Getal((i - 1) * s);
    // With both sides drawn, i = 1 yields the number 0 twice at the same place; SchaalGetallen
    // writes the first and leaves out the second.
    for (int teken : {1, -1}) {
      if ((teken > 0 && !Rechts()) || (teken < 0 && !Links())) continue;
      const int x = Rond(W / 2.0 + teken * (i - 1) * s * TekenSchaalX);
      TekenLijn(x, K + 3, x, K - 3);
      getallen.emplace_back(x, label);
    }
  }
  SchaalGetallen(getallen, K + 5, schaalBezet);
  // Level scale.
  NiveauStap = Rond(L) / 10.0;
  // The scale's heading, a line under the other above the wall's top
  // (where the scale's first number stands), in a font small enough for
  // that room: in an enlarged window the lines ran into each other and the
  // last into the first number. Written last, over the left side's layers.
  const auto kop = [&](const std::vector<QString>& regels) {
    const int n = static_cast<int>(regels.size());
    // Divides the room above the wall top evenly over the lines: 42 pixels and three lines give 14
    // each. The minimum of 1 keeps the height positive when the top lies at the band's edge.
    const int hoogte = std::max(1, y(0) / n);
    const int grootte = PassendFont(regels, -1, Rood, false, X(0.45) - X(0.05), hoogte);
    // PassendFont returns a full size, while Bovenop stores an offset from the base size because
    // Font adds the base again. The heading goes in before the other texts and so has an earlier
    // claim on its place.
    for (int k = 0; k < n; ++k)
      Bovenop.push_back({X(0.05), k * hoogte, regels[k], grootte - BasisFontGrootte, Rood, false});
  };
  if (Rekenopties.NiveausTovNAP) {
    PijlOmhoog(xn, Y(0.05));
    kop({T(1129), T(1130)});
    Font(-1, Zwart, false);
    // Marks datum level 0 when the toe lies below it. The depth of that level equals the level of
    // the wall top: a top at 3 with a length of 10 puts the dot at depth 3.
    if (Wand.BovenkantWandNAP - L < 0) TekenCirkel(xn, y(Wand.BovenkantWandNAP), a, TVulStijl::Vol, Zwart);
  } else {
    PijlOmlaag(xn, Y(0.975));
    kop({T(1129), T(1131), T(1117)});
    Font(-1, Zwart, false);
  }
  for (int i = 1; i <= 11; ++i) {
    // Eleven ticks at steps of a tenth of the rounded length: 12 m gives 1.2 m, so they run from
    // depth 0 to 12. Bovenaan writes the numbers with the same step, so the two loops must stay
    // alike.
    const int yi = y((i - 1) * NiveauStap);
    TekenLijn(xn - 3, yi, xn + 3, yi);
  }
  return true;
}

// The numbers of the level scale and of the layers and the sections'
// descriptions, written after everything else of the band: the left side's
// layers start close right of the level axis, and their hatching would
// cover the end of each level number; the surface and water lines would
// strike through a layer's number, and the Culmann diagram's bars cover the
// description beside the wall. Written last on their white box, they stay
// whole at every size.
void TTekening::Bovenaan() {
  // The Culmann diagram leaves its wedges' viewport.
  InstellenViewport(BandX1, BandY1, BandX2, BandY2);
  Waar().Vulling(TVulStijl::Vol, Wit);
  // The level numbers go in first and therefore keep their place at the axis. After them come the
  // collected texts in the order in which they were added.
  std::vector<TBovenop> teksten;
  for (int i = 1; i <= 11; ++i) {
    const double z = (i - 1) * NiveauStap;
    teksten.push_back(
        {XNiveauas() + 10, y(z), Getal(Rekenopties.NiveausTovNAP ? Wand.BovenkantWandNAP - z : z), -1, Zwart, false});
  }
  teksten.insert(teksten.end(), Bovenop.begin(), Bovenop.end());
  // A text that would run into one written before it here (the numbers of
  // thin layers, closer than a text's height) moves sideways by its own
  // width, right first; one with no free place of those is left out, as
  // two numbers run together would read as another number.
  std::vector<QRect> bezet;
  for (const TBovenop& t : teksten) {
    Font(t.font, t.kleur, t.vet);
    const QSize m = TekstMaat(t.tekst);
    const int stap = m.width() + TekstMaat(QStringLiteral(" ")).width();
    // With a text 20 pixels wide, a blank of 4 and a wanted position of 100, the positions tried
    // are 100, 124, 76, 148 and 52. Only the horizontal place changes, so a number stays at its
    // own depth.
    for (int k : {0, 1, -1, 2, -2}) {
      const QRect vak(QPoint(t.x + k * stap, t.y), m);
      if (std::any_of(bezet.begin(), bezet.end(), [&](const QRect& b) { return b.intersects(vak); })) continue;
      TekenTekst(vak.x(), t.y, t.tekst);
      bezet.push_back(vak);
      break;
    }
  }
}

void TTekening::Damwand() {
  const int top = TeenY - Rond(L * TekenSchaalY);
  Pen(Grijs, 3);
  TekenLijn(xW(), TeenY, xW(), top);
  if (Rekenopties.HellendeWandMaaiveld) {
    // The toe stays on the axis and the top moves sideways. With L = 10 and a slope of 5 degrees
    // the shift is about 0.87 m, converted with the horizontal scale.
    const int xt = xW() + Rond(L * std::tan(Wand.HellingWand * GraadNaarRad) * TekenSchaalX);
    TekenLijn(xW(), TeenY, xt, top);
    // A thin white line inside the grey one sets the sloping wall apart from the vertical axis
    // line. The grey pen is put back for the section marks that follow.
    if (Wand.HellingWand != 0) {
      Pen(Wit, 1);
      TekenLijn(xW(), TeenY, xt, top);
      Pen(Grijs, 3);
    }
  }
  // The length of the sections already passed, counted from the wall top. Sections of 4 m and 6 m
  // give one mark at depth 4, since the end of the last is the toe, and descriptions at depths 2
  // and 7.
  double S = 0;
  const int n = Begrensd(Wand.AantalSecties, MaxSecties);
  for (int i = 1; i <= n; ++i) {
    const double li = Wand.DamwandEig.LengteSectie[i];
    const int yi = top + Rond((S + li) * TekenSchaalY);
    if (i < n) TekenLijn(Rond(W / 2.0 - 5), yi, Rond(W / 2.0 + 5), yi);
    if (!Wand.SectieOmschrijving[i].empty()) {
      Bovenop.push_back({X(0.5) + 3, TeenY + Rond((S + 0.5 * li) * TekenSchaalY) - Rond(L * TekenSchaalY),
                         QString::fromStdString(Wand.SectieOmschrijving[i]), -1, Grijs, false});
    }
    S += li;
  }
  if (Wand.LengteKeuze == 2) {
    // A series holds one length more than the limited count, so the loop runs one further; the
    // limit keeps e within MaxLengten. Each dot shows where the toe would be for that length,
    // measured from the top of the wall drawn.
    for (int e = 1; e <= std::clamp(Wand.AantalLengten, 0, MaxLengten - 1) + 1; ++e) {
      const int ye = TeenY + Rond(ReeksLengte(Wand, e) * TekenSchaalY) - Rond(L * TekenSchaalY);
      Pen(Wit, 1, TPenStijl::Punt);
      TekenLijn(xW(), TeenY, xW(), ye);
      Pen(Grijs, 1);
      TekenCirkel(xW(), ye, 6, TVulStijl::Vol, Grijs);
    }
  }
}

// Draws the grid of circle centres and, when the results allow it, the critical circle of this
// phase with the radius to its lowest point.
void TTekening::Glijcirkels() {
  // The circle is drawn towards the side with the lower surface. Levels are depths, so the left
  // surface at 0 and the right one at 4 gives right. At equal surfaces the water levels decide in
  // the same way, and if these are equal too it is the right.
  bool rechts;
  if (Kopie->Peilen.MaaiveldLinks[F] != Kopie->Peilen.MaaiveldRechts[F])
    rechts = Kopie->Peilen.MaaiveldLinks[F] <= Kopie->Peilen.MaaiveldRechts[F];
  else
    rechts = Kopie->Peilen.Grondwaterstand[1][F] <= Kopie->Peilen.Grondwaterstand[2][F];
  const auto x = [this, rechts](double d) { return rechts ? xR(d) : xL(d); };
  // Unlike y, this takes a height above the wall top, positive upward, which is how the grid and
  // the circle's centre are given.
  const auto hoogte = [this](double Yh) { return TeenY - Rond((L + Yh) * TekenSchaalY); };
  // A grid from a project file with a count below 2 has no spacing, and a
  // huge one would draw without end: such a grid is not drawn.
  const std::int64_t nX = GlijvlakAantalX, nY = GlijvlakAantalY;
  if (nX >= 2 && nY >= 2 && nX * nY <= 300) {
    // The spacing is the extent divided by the number of gaps, not of lines: 5 lines over 8 m
    // stand 2 m apart.
    const double dX = std::fabs(GlijvlakRasterX2 - GlijvlakRasterX1) / double(nX - 1);
    const double dY = std::fabs(GlijvlakRasterY2 - GlijvlakRasterY1) / double(nY - 1);
    Pen(Zilver, 1);
    for (int i = 0; i < nX; ++i) {
      const int xi = x(GlijvlakRasterX1 + i * dX);
      TekenLijn(xi, hoogte(GlijvlakRasterY1), xi, hoogte(GlijvlakRasterY2));
    }
    for (int i = 0; i < nY; ++i) {
      const int yi = hoogte(GlijvlakRasterY2 - i * dY);
      TekenLijn(x(GlijvlakRasterX1), yi, x(GlijvlakRasterX2), yi);
    }
  }
  // The grid is drawn from the input alone. The circle needs results that belong to this input,
  // and it is left out for a broken or sloping surface and for a sloping wall.
  if (!ResultatenActueel || Rekenopties.GekniktMaaiveld || Rekenopties.HellendeWandMaaiveld) return;
  const TKritiekeCirkel& cirkel = Runresultaat().KritiekeGlijcirkel[F];
  const double Xc = cirkel.X, Yc = cirkel.Y;
  const double R = cirkel.Straal;
  const int links = x(Xc - R), rechtsX = x(Xc + R), B = x(Xc);
  const int cy = TeenY - Rond((L + Yc) * TekenSchaalY);
  const int P = Rond(R * TekenSchaalY);
  // Chords of at least one pixel: a small circle is drawn too, clipped by
  // the surface as a large one.
  const int N = std::max(1, Rond(std::abs(links - rechtsX) / 199.0));
  Pen(Rood, 1, TPenStijl::Punt);
  TekenCirkel(B, cy, X(0.007), TVulStijl::Vol, Rood);
  // The row of the circle's lowest point, one radius below the centre. The radius line runs from
  // the centre to the wall axis at that row.
  const int yl = TeenY + Rond(P - (L + Yc) * TekenSchaalY);
  TekenLijn(B, cy, xW(), yl);
  PijlLinks(xW(), yl);
  PijlRechts(xW(), yl);
  Pen(Rood, 1);
  const int maaiveldL = y(Kopie->Peilen.MaaiveldLinks[F]), maaiveldR = y(Kopie->Peilen.MaaiveldRechts[F]);
  // Squared as a double, because the square of a radius above 46340 pixels no longer fits in a
  // 32-bit int.
  const double P2 = double(P) * P;
  for (int i = -200; i <= 200; ++i) {
    const double u = double(i) * N, v = u + N;
    // The 401 chords reach beyond the circle on both sides. With a radius of 300 pixels N is 3 and
    // u runs from -600 to 600; only chords with both ends inside are kept, which also keeps the
    // numbers under the roots positive.
    if (!(std::fabs(u) < P && u * u < P2 && v * v < P2)) continue;
    const int yu = cy + Rond(std::sqrt(P2 - u * u)), yv = cy + Rond(std::sqrt(P2 - v * v));
    bool onder = true;
    // Rows grow downward, so greater means below the surface. The left surface is used for chords
    // left of the circle's centre and the right one for those to its right.
    if (i < 0) onder = yv > maaiveldL;
    if (i > 0) onder = yv > maaiveldR;
    if (!onder) continue;
    TekenLijn(B + Rond(u), yu, B + Rond(v), yv);
    // The same chord mirrored to the upper half of the circle, drawn only where it too lies below
    // the surface.
    const int bu = cy - Rond(std::sqrt(P2 - u * u)), bv = cy - Rond(std::sqrt(P2 - v * v));
    if ((i < 0 && bu > maaiveldL) || (i >= 0 && bv > maaiveldR)) TekenLijn(B + Rond(u), bu, B + Rond(v), bv);
  }
}

// Draws one side's column of layers from the toe upward. Entry 0 of r is the surface and entry k
// the underside of layer k, so layer k lies between entries k - 1 and k; what remains down to the
// toe is drawn as layer n + 1.
void TTekening::Lagen(bool links) {
  const int x1 = links ? X(0.1) : X(0.8), x2 = links ? X(0.2) : X(0.9), xn = links ? X(0.15) : X(0.85);
  // The soil window keeps an extra row counted while it is open; the
  // picture shows the layers at rest.
  const int n = std::clamp(RustLagen(links, F), 0, MaxLaagRij);
  const LAAG& r = links ? Kopie->Grondlagen.LaagDiepteLinks : Kopie->Grondlagen.LaagDiepteRechts;
  const auto kleur = [&](int k) {
    // The extra pressures of layer k are in row k - 1. One value other than zero, at the top or
    // the bottom, is enough to change the colour, and extra water pressure goes before extra soil
    // stress when a layer has both.
    const int rij = std::min(k - 1, MaxLaagRij);
    const auto niet0 = [&](const LAAG& a) { return a[F][rij] != 0; };
    if (Rekenopties.ExtraWaterspanningen &&
        (links ? niet0(Kopie->Grondlagen.ExtraWaterspanningBovenLinks) || niet0(Kopie->Grondlagen.ExtraWaterspanningOnderLinks)
               : niet0(Kopie->Grondlagen.ExtraWaterspanningBovenRechts) || niet0(Kopie->Grondlagen.ExtraWaterspanningOnderRechts)))
      return Blauw;
    if (Rekenopties.ExtraGrondspanningen &&
        (links ? niet0(Kopie->Grondlagen.ExtraGrondspanningBovenLinks) || niet0(Kopie->Grondlagen.ExtraGrondspanningOnderLinks)
               : niet0(Kopie->Grondlagen.ExtraGrondspanningBovenRechts) || niet0(Kopie->Grondlagen.ExtraGrondspanningOnderRechts)))
      return Kastanje;
    return Fuchsia;
  };
  // Alternates the direction of the hatching, so that neighbouring layers can be told apart.
  const auto arcering = [](int k) { return k % 2 == 1 ? TVulStijl::Voorwaarts : TVulStijl::Achterwaarts; };
  const auto nummer = [&](int k, double midden) {
    // The height of the layer's middle above the toe, in pixels. A middle below the toe gives a
    // negative height; its number is then put 10 pixels above the toe.
    int e = Rond((L - midden) * TekenSchaalY);
    if (e < 0) e = 10;
    Bovenop.push_back({xn, Rond((TeenY - e) * 0.98), QStringLiteral("%1").arg(k, 2), 0, Rood, true});
  };
  Pen(Fuchsia, 1);
  // The rest of the wall below the last boundary: with L = 10 and that boundary at 8, the extra
  // layer runs from 8 to 10 and its number stands at 9. It is missing when the layers already
  // reach the toe.
  if (L > r[F][n]) {
    TekenRechthoek(x1, TeenY, x2, y(r[F][n]), arcering(n + 1), kleur(n + 1));
    nummer(n + 1, L - (L - r[F][n]) / 2);
  }
  // Wipes out the lower edge of the hatched box, so the soil does not look as if it ends at the
  // toe.
  Pen(Wit, 2);
  TekenLijn(x1, TeenY, x2, TeenY);
  Pen(Fuchsia, 1);
  for (int k = 1; k <= n; ++k) {
    // A layer that starts below the toe gets no box. One that starts above it and ends below is
    // drawn to its full depth, and its lower edge is then wiped out as at the toe.
    if (L >= r[F][k - 1]) TekenRechthoek(x1, y(r[F][k]), x2, y(r[F][k - 1]), arcering(k), kleur(k));
    if (r[F][k] > L) {
      Pen(Wit, 2);
      TekenLijn(x1, y(r[F][k]), x2, y(r[F][k]));
      Pen(Fuchsia, 1);
    }
  }
  Pen(Wit, 2);
  TekenLijn(x1, y(r[F][0]), x2, y(r[F][0]));
  for (int k = 1; k <= n; ++k) nummer(k, (r[F][k] + r[F][k - 1]) / 2);
}

void TTekening::Lagen() {
  // With soil constant over all phases, phase 1's layers hold in every
  // phase; the calculation reads them so too, and the picture draws them so
  // from its own copy.
  if (Rekenopties.GrondConstantAlleBouwfasen) {
    for (int p = 2; p <= AantalFasen(); ++p) {
      for (bool links : {true, false}) {
        FaseAantal& a = links ? Kopie->Grondlagen.AantalLagenLinks : Kopie->Grondlagen.AantalLagenRechts;
        const FaseVlag& hoger = links ? VerhoogdeLaagAantallen.Links : VerhoogdeLaagAantallen.Rechts;
        // Where phase p has its extra row counted, the copy counts it too, so that RustLagen,
        // which gives the count at rest, comes out at the count of phase 1.
        a[p] = RustLagen(links, 1) + (hoger[p] ? 1 : 0);
        LAAG& r = links ? Kopie->Grondlagen.LaagDiepteLinks : Kopie->Grondlagen.LaagDiepteRechts;
        // Copies one value more than there are layers, because entry 0 is the surface.
        for (int k = 0; k <= std::clamp(RustLagen(links, 1), 0, MaxLaagRij); ++k) r[p][k] = r[1][k];
      }
    }
  }
  if (Rechts()) Lagen(false);
  if (Links()) Lagen(true);
}

void TTekening::MaaiveldEnWaterpeilen() {
  Pen(Groen, 2);
  if (Rekenopties.GekniktMaaiveld) {
    for (bool links : {false, true}) {
      if ((links && !Links()) || (!links && !Rechts())) continue;
      const KnikpuntTabel& Xk = links ? Kopie->Peilen.GekniktMaaiveldXLinks : Kopie->Peilen.GekniktMaaiveldXRechts;
      const KnikpuntTabel& Yk = links ? Kopie->Peilen.GekniktMaaiveldYLinks : Kopie->Peilen.GekniktMaaiveldYRechts;
      const int n = Begrensd((links ? Kopie->Peilen.AantalKnikpuntenLinks : Kopie->Peilen.AantalKnikpuntenRechts)[F], MaxKnikpunten);
      const int rand = links ? X(0.15) : X(0.85);
      // The distance in metres from the wall to the edge of the drawing, which lies at 0.35 of the
      // width. At 800 pixels wide and 28 pixels per metre it is 10 m.
      const double grens = 0.35 * W / TekenSchaalX;
      const auto x = [&](double d) { return links ? xL(d) : xR(d); };
      // Pixel columns grow to the right, so beyond the edge means smaller on the left side and
      // greater on the right.
      const auto voorbij = [&](int xp) { return links ? xp < rand : xp > rand; };
      for (int k = 2; k <= n; ++k) {
        const int xa = x(Xk[F][k - 1]), xb = x(Xk[F][k]);
        if (!voorbij(xb)) {
          TekenLijn(xa, y(Yk[F][k - 1]), xb, y(Yk[F][k]));
        } else if (!voorbij(xa) && xa != rand) {
          const double dx = Xk[F][k] - Xk[F][k - 1];
          // A segment that crosses the edge is cut there by interpolation. From distance 6 at
          // depth 1 to distance 14 at depth 3, with the edge at 10, the slope is 0.25 and the line
          // ends at depth 2. Segments that start at or beyond the edge are not drawn.
          const double helling = dx == 0 ? 0 : (Yk[F][k] - Yk[F][k - 1]) / dx;
          TekenLijn(xa, y(Yk[F][k - 1]), rand, y(Yk[F][k - 1] + helling * (grens - Xk[F][k - 1])));
        }
      }
    }
  } else if (Rekenopties.HellendeWandMaaiveld) {
    for (bool links : {false, true}) {
      if ((links && !Links()) || (!links && !Rechts())) continue;
      const double m = links ? Kopie->Peilen.MaaiveldLinks[F] : Kopie->Peilen.MaaiveldRechts[F];
      // A positive slope rises away from the wall, so its tangent is subtracted from the depth;
      // angles below 1e-9 degrees are drawn level.
      const double h = links ? Kopie->Peilen.MaaiveldHellingLinks[F] : Kopie->Peilen.MaaiveldHellingRechts[F];
      const int xe = Rond(W / 2.0 + (links ? -1 : 1) * MaatgevendeBreedte * TekenSchaalX);
      if (std::fabs(h) > 1e-9)
        TekenLijn(xW(), y(m), xe, y(m - std::tan(h * GraadNaarRad) * L));
      else
        TekenLijn(xW(), y(m), xe, y(m));
    }
  } else {
    if (Rechts()) TekenLijn(xW(), y(Kopie->Peilen.MaaiveldRechts[F]), X(0.85), y(Kopie->Peilen.MaaiveldRechts[F]));
    if (Links()) TekenLijn(xW(), y(Kopie->Peilen.MaaiveldLinks[F]), X(0.15), y(Kopie->Peilen.MaaiveldLinks[F]));
  }
  const int a = Rond((W + H) / 200.0);
  for (bool links : {false, true}) {
    if ((links && !Links()) || (!links && !Rechts())) continue;
    const double w = Kopie->Peilen.Grondwaterstand[links ? 1 : 2][F];
    const int rand = links ? X(0.15) : X(0.85);
    Pen(Navy, 2);
    TekenLijn(xW(), y(w), rand, y(w));
    Pen(Navy, 1);
    TekenLijn(links ? X(0.4) : X(0.6), y(w) + a, links ? X(0.25) : X(0.75), y(w) + a);
    if (!Rekenopties.KlassiekeCoefficienten) {
      // Rows 5 and 6 hold a distance above the water levels of rows 1 and 2, left and right. A
      // water level at depth 3 with 0.5 here gives a dashed line at depth 2.5. With the classic
      // coefficients it is not drawn.
      const double d = Kopie->Peilen.Grondwaterstand[links ? 5 : 6][F];
      Pen(Blauw, 1, TPenStijl::Streep);
      TekenLijn(xW(), y(w - d), rand, y(w - d));
    }
  }
}

void TTekening::Ankers(bool links) {
  const int c = Rond((W + H) / 150.0);
  const int n = Begrensd((links ? Kopie->Verankering.AantalAnkersLinks : Kopie->Verankering.AantalAnkersRechts)[F], MaxAnkers);
  const bool schot = links ? Kopie->Verankering.AnkerschotAanwezigLinks : Kopie->Verankering.AnkerschotAanwezigRechts;
  const double afstand = links ? Kopie->Verankering.AnkerschotAfstandLinks : Kopie->Verankering.AnkerschotAfstandRechts;
  const double boven = links ? Kopie->Verankering.AnkerschotBovenkantLinks : Kopie->Verankering.AnkerschotBovenkantRechts;
  const double onder = links ? Kopie->Verankering.AnkerschotOnderkantLinks : Kopie->Verankering.AnkerschotOnderkantRechts;
  const int teken = links ? -1 : 1;
  for (int j = 1; j <= n; ++j) {
    const double z = (links ? Kopie->Verankering.AnkerDiepteLinks : Kopie->Verankering.AnkerDiepteRechts)[F][j];
    const double hoek = (links ? Kopie->Verankering.AnkerHoekLinks : Kopie->Verankering.AnkerHoekRechts)[F][j] * GraadNaarRad;
    const double lengte = (links ? Kopie->Verankering.AnkerLengteLinks : Kopie->Verankering.AnkerLengteRechts)[F][j];
    Pen(Blauw, 2);
    // A single anchor with an anchor wall is drawn to the middle of that wall, and its own length
    // and angle are not used. In the other cases each anchor is drawn by length and angle, without
    // the anchor wall.
    if (n == 1 && schot) {
      const int xs = links ? xL(afstand) : xR(afstand);
      TekenLijn(xW(), y(z), xs, y(0.5 * (boven + onder)));
      TekenLijn(xs, y(boven), xs, y(onder));
    } else {
      // The far end at whole metres, as the anchor is set out.
      const double dx = std::nearbyint(std::cos(hoek) * lengte);
      // The angle is positive downward. An anchor at depth 1 of 10 m at 30 degrees ends at
      // distance 9, rounded from 8.66, and at depth 6.
      const double ez = std::nearbyint(z + std::sin(hoek) * lengte);
      const int xe = xW() + teken * Rond(dx * TekenSchaalX);
      TekenLijn(xW(), y(z), xe, y(ez));
      if (links)
        PijlLinks(xe, y(ez));
      else
        PijlRechts(xe, y(ez));
      TekenCirkel(xW(), y(z), c, TVulStijl::Vol, Blauw);
    }
  }
}

void TTekening::SteunpuntenEnKrachten() {
  const int c = Rond((W + H) / 150.0);
  if (Rechts()) Ankers(false);
  if (Links()) Ankers(true);
  for (int j = 1; j <= Begrensd(Kopie->VerendeSteunpunten.AantalVerendeSteunpunten[F], MaxSteunpunten); ++j) {
    const int yz = y(Kopie->VerendeSteunpunten.VerendSteunpuntDiepte[F][j]);
    Pen(Blauw, 1, TPenStijl::Punt);
    TekenLijn(xW(), yz, xW() + X(0.075), yz);
    Pen(Blauw, 1);
    TekenCirkel(xW(), yz, c, TVulStijl::Vol, Blauw);
    TekenCirkel(xW() + X(0.075), yz, c, TVulStijl::Vol, Blauw);
  }
  for (int j = 1; j <= Begrensd(Kopie->VasteSteunpunten.AantalVasteSteunpunten[F], MaxSteunpunten); ++j) {
    const int yz = y(Kopie->VasteSteunpunten.VastSteunpuntDiepte[F][j]);
    Pen(Blauw, 2);
    TekenLijn(xW(), yz, xW() + c, yz + c);
    TekenLijn(xW(), yz, xW() + c, yz - c);
    TekenLijn(xW() + c, yz + Rond(1.375 * c), xW() + c, yz - Rond(1.375 * c));
    TekenLijn(xW() + Rond(1.5 * c), yz + Rond(1.375 * c), xW() + Rond(1.5 * c), yz - Rond(1.375 * c));
  }
  // Only 1, right, and 2, left, stand for concrete. The two dots on the wall are drawn for either
  // value, the hatched slab only when its side is in the picture.
  const int zijde = OnderwaterbetonZijde[F];
  if (zijde == 1 || zijde == 2) {
    const int yb = y(Kopie->OnderwaterbetonBovenkant[F]), yo = y(Kopie->OnderwaterbetonOnderkant[F]);
    Pen(Grijs, 2);
    TekenCirkel(xW(), yb, c, TVulStijl::Vol, Grijs);
    TekenCirkel(xW(), yo, c, TVulStijl::Vol, Grijs);
    if (zijde == 2 && Links()) TekenRechthoek(X(0.15), yb, X(0.5), yo, TVulStijl::Kruis, Grijs);
    if (zijde == 1 && Rechts()) TekenRechthoek(X(0.5), yb, X(0.85), yo, TVulStijl::Kruis, Grijs);
  }
  // A force arrow from the wall: positive to the left, else to the right,
  // the largest 0.1 W long. Gives its end, or nothing when not drawn.
  const auto pijl = [this](double z, double s, double m, int& xe) {
    // With the largest force at zero there is nothing to scale by. Otherwise a force of 50 beside
    // a largest one of 200 gives an arrow of 20 pixels in a picture 800 wide. The end xe is filled
    // in only when the result is true.
    if (m == 0) return false;
    const int lengte = Rond(std::fabs(s) / m * 0.1 * W);
    if (s > 0 && Links()) {
      xe = xW() - lengte;
      TekenLijn(xW(), y(z), xe, y(z));
      PijlLinks(xe, y(z));
      return true;
    }
    if (s <= 0 && Rechts()) {
      xe = xW() + lengte;
      TekenLijn(xW(), y(z), xe, y(z));
      PijlRechts(xe, y(z));
      return true;
    }
    return false;
  };
  {
    const int n = Begrensd(Kopie->HorizontaleKrachten.Aantal[F], MaxHorizontaleKrachten);
    double m = 0;
    for (int i = 1; i <= n; ++i) m = std::max(m, std::fabs(Kopie->HorizontaleKrachten.Grootte[F][i]));
    for (int i = 1; i <= n; ++i) {
      Pen(Rood, 2);
      int xe;
      pijl(Kopie->HorizontaleKrachten.Plaats[F][i], Kopie->HorizontaleKrachten.Grootte[F][i], m, xe);
    }
  }
  {
    const int n = Begrensd(Kopie->WillekeurigeBelastingWand.Aantal[F], MaxWandlastPunten);
    double m = 0;
    for (int i = 1; i <= n; ++i) m = std::max(m, std::fabs(Kopie->WillekeurigeBelastingWand.Grootte[F][i]));
    if (m > 0) {
      bool eerder = false;
      int xv = 0, yv = 0;
      for (int i = 1; i <= n; ++i) {
        const double z = Kopie->WillekeurigeBelastingWand.Coordinaat[F][i];
        Pen(Rood, 2);
        int xe;
        // A point whose arrow falls on a side not drawn is skipped, and the dotted line then joins
        // the drawn points before and after it.
        if (!pijl(z, Kopie->WillekeurigeBelastingWand.Grootte[F][i], m, xe)) continue;
        if (eerder) {
          Pen(Rood, 1, TPenStijl::Punt);
          TekenLijn(xv, yv, xe, y(z));
        }
        eerder = true;
        xv = xe;
        yv = y(z);
      }
    }
  }
  for (int i = 1; i <= Begrensd(Kopie->Momenten.Aantal[F], MaxMomenten); ++i) {
    const int yz = y(Kopie->Momenten.Plaats[F][i]);
    // A moment of exactly zero takes the same form as a negative one: the arc of three quarters
    // with an upward arrow.
    const bool positief = Kopie->Momenten.Grootte[F][i] > 0;
    Pen(Rood, 2);
    if (positief)
      TekenBoog(xW(), yz, 3 * c, 0, 90);
    else
      TekenBoog(xW(), yz, 3 * c, -90, -360);
    Pen(Rood, 1);
    TekenCirkel(xW(), yz, Rond(0.6 * c), TVulStijl::Leeg, Rood);
    Pen(Rood, 2);
    if (positief)
      PijlOmlaag(xW() + Rond(1.5 * c), yz);
    else
      PijlOmhoog(xW() + Rond(1.5 * c), yz);
  }
  for (int i = 1; i <= Begrensd(Kopie->Inklemmingen.AantalInklemmingen[F], MaxSteunpunten); ++i) {
    const int yz = y(Kopie->Inklemmingen.InklemmingDiepte[F][i]);
    Pen(Rood, 1);
    TekenRechthoek(xW() - 2 * c, yz - Rond(0.35 * c), xW() + 2 * c, yz + Rond(0.35 * c), TVulStijl::Vol, Blauw);
  }
  // Zero means no normal force. Positive points down and negative up, with a fixed length of 0.1
  // H, so the arrow shows direction and place but not size. The 4 pixels keep it beside the wall
  // line.
  const double f = Kopie->NormaalkrachtWand.Kracht[F];
  if (f != 0) {
    const int x = xW() + 4, yz = y(Kopie->NormaalkrachtWand.Plaats[F]);
    const int ye = f > 0 ? yz + Y(0.1) : yz - Y(0.1);
    Pen(Rood, 2);
    TekenLijn(x, yz, x, ye);
    Pen(Rood, 1);
    TekenCirkel(x, yz, Rond(0.6 * c), TVulStijl::Vol, Rood);
    if (f > 0)
      PijlOmlaag(x, ye);
    else
      PijlOmhoog(x, ye);
  }
}

// Draws the slip planes that belong to an anchor wall: from the point of zero shear force at the
// wall to the lower edge of the anchor wall, and from there two planes up to the level of the wall
// top. The right side is taken first when it has both an anchor wall and anchors.
void TTekening::GlijvlakAnkerschot() {
  bool links;
  if (Kopie->Verankering.AnkerschotAanwezigRechts && Kopie->Verankering.AantalAnkersRechts[F] > 0)
    links = false;
  else if (Kopie->Verankering.AantalAnkersLinks[F] > 0)
    links = true;
  else
    return;
  const double a = links ? Kopie->Verankering.AnkerschotAfstandLinks : Kopie->Verankering.AnkerschotAfstandRechts;
  const double b = links ? Kopie->Verankering.AnkerschotOnderkantLinks : Kopie->Verankering.AnkerschotOnderkantRechts;
  const double boven = links ? Kopie->Verankering.AnkerschotBovenkantLinks : Kopie->Verankering.AnkerschotBovenkantRechts;
  const auto x = [&](double d) { return links ? xL(d) : xR(d); };
  const int xa = x(a);
  Pen(Fuchsia, 1, TPenStijl::Punt);
  const TRunResultaat& r = Runresultaat();
  TekenLijn(xW(), y(r.DwarskrachtNulpunt), xa, y(b));
  // PhiAnkerschot is in radians. For 30 degrees t is 0.577 and tp, used for the plane on the far
  // side, is 1.732. With a = 10 and b = 3 the two planes reach the top at distances of about 4.8
  // and 11.7.
  const double t = std::tan(M_PI / 4 - r.PhiAnkerschot / 2);
  // When the plane would pass the wall before reaching the top, it is cut off at the wall. With a
  // = 4, b = 3 and t = 0.577 it ends there at a depth of about 0.69.
  if (t > 0 && a >= b / t)
    TekenLijn(x(a - b / t), y(0), xa, y(b));
  else
    TekenLijn(xW(), y(b - t * a), xa, y(b));
  const double tp = std::tan(M_PI / 4 + r.PhiAnkerschot / 2);
  if (tp > 0) TekenLijn(x(a + b / tp), y(0), xa, y(b));
  TekenLijn(xa, y(0), xa, y(boven));
  Font(-1, Fuchsia, true);
  // Half of the width plus the scaled distance is the point midway between the wall and the anchor
  // wall.
  const int xt = Rond((W + (links ? -1 : 1) * a * TekenSchaalX) * 0.5);
  TekenTekst(xt, y(0.5 * (r.DwarskrachtNulpunt + b)), T(1132));
  TekenTekst(xt, y(0.35 * b), T(1133));
}

// Draws one side's surface loads on a fixed base line at 0.1 H, whatever the level of the surface.
// There are two separate sets of loads: those for a level surface, after which the method returns,
// and those for a broken one.
void TTekening::Bovenbelastingen(bool links) {
  const int yb = Y(0.1);
  const int teken = links ? -1 : 1;
  const auto x = [&](double d) { return links ? xL(d) : xR(d); };
  // The height of a load on the picture, with the sign of the load: 10 of a largest 20 gives half
  // of 0.05 H, and -10 gives the same below the base line. The callers make sure that qmax is not
  // zero.
  const auto hoog = [this](double q, double qmax) { return Rond(q / qmax * 0.05 * H); };
  const auto pijlen = [](int xp, int yp, double q) {
    if (q > 0)
      PijlOmlaag(xp, yp);
    else
      PijlOmhoog(xp, yp);
  };
  if (!Rekenopties.GekniktMaaiveld) {
    if ((links ? VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks : VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts)[F]) {
      const double q = (links ? VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks : VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts)[F];
      Pen(Kastanje, 2);
      TekenLijn(xW(), Y(0.05), xW() + teken * X(0.35), Y(0.05));
      TekenLijn(xW(), yb, xW() + teken * X(0.35), yb);
      Pen(Kastanje, links ? 2 : 1);
      for (int i = 1; i <= 10; ++i) {
        const int xi = xW() + teken * (i - 1) * Rond(0.35 * W / 10);
        TekenLijn(xi, yb, xi, Y(0.05));
        pijlen(xi, yb, q);
      }
    }
    {
      const TTrapeziumBelasting& t = VlakkeBelastingen.TrapeziumBelasting;
      const double d1 = links ? t.AfstandQ1Links[F] : t.AfstandQ1Rechts[F];
      const double d2 = links ? t.AfstandQ2Links[F] : t.AfstandQ2Rechts[F];
      const double q1 = links ? t.GrootteQ1Links[F] : t.GrootteQ1Rechts[F];
      const double q2 = links ? t.GrootteQ2Links[F] : t.GrootteQ2Rechts[F];
      const double qmax = std::max(std::fabs(q1), std::fabs(q2));
      // Here the sizes decide whether there is a load at all. The test also keeps hoog from
      // dividing by zero.
      if (qmax > 1e-9) {
        Pen(Kastanje, 2);
        const int x1 = x(d1), x2 = x1 + teken * Rond((d2 - d1) * TekenSchaalX);
        const int h1 = hoog(q1, qmax), h2 = hoog(q2, qmax);
        TekenLijn(x1, yb - h1, x2, yb - h2);
        TekenLijn(x1, yb, x2, yb);
        TekenLijn(x1, yb - h1, x1, yb);
        TekenLijn(x2, yb - h2, x2, yb);
        pijlen(x1, yb, q1);
        pijlen(x2, yb, q2);
      }
    }
    // Serves the line load and the point load alike. The arrow has a fixed length and shows only
    // the place and direction of the load; its head moves to the upper end when the load is not
    // positive.
    const auto puntOfLijn = [&](const TPuntOfLijnlast& last, const FaseVlag& aanwezig) {
      if (!aanwezig[F]) return;
      const double q = links ? last.GrootteLinks[F] : last.GrootteRechts[F];
      const int xp = x(links ? last.AfstandLinks[F] : last.AfstandRechts[F]);
      Pen(Kastanje, 2);
      TekenLijn(xp, Y(0.05), xp, Y(0.05) + Y(0.05));
      if (q > 0)
        PijlOmlaag(xp, Y(0.05) + Y(0.05));
      else
        PijlOmhoog(xp, Y(0.05));
    };
    puntOfLijn(VlakkeBelastingen.Lijnlast, links ? VlakkeBelastingen.LijnlastAanwezigLinks : VlakkeBelastingen.LijnlastAanwezigRechts);
    puntOfLijn(VlakkeBelastingen.Puntlast, links ? VlakkeBelastingen.PuntlastAanwezigLinks : VlakkeBelastingen.PuntlastAanwezigRechts);
    {
      const TWillekeurigeBovenbelasting& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
      const int n = Begrensd((links ? w.AantalLinks : w.AantalRechts)[F], MaxWillekeurigePunten);
      const auto& d = links ? w.AfstandLinks[F] : w.AfstandRechts[F];
      const auto& q = links ? w.GrootteLinks[F] : w.GrootteRechts[F];
      double qmax = 0;
      for (int i = 1; i <= n; ++i) qmax = std::max(qmax, std::fabs(q[i]));
      // Points whose loads are all zero are not drawn, which also avoids a division by zero.
      // Heights are relative to the largest load of this kind, so they cannot be compared with
      // those of another kind.
      if (n > 0 && qmax != 0) {
        int xv = 0, hv = 0;
        for (int i = 1; i <= n; ++i) {
          const int xi = x(d[i]), h = hoog(q[i], qmax);
          Pen(Kastanje, 2);
          TekenLijn(xi, yb - h, xi, yb);
          if (i > 1) TekenLijn(xv, yb, xi, yb);
          pijlen(xi, yb, q[i]);
          if (i > 1) {
            Pen(Kastanje, 1, TPenStijl::Punt);
            TekenLijn(xv, yb - hv, xi, yb - h);
          }
          xv = xi;
          hv = h;
        }
      }
    }
    return;
  }
  // The loads on a broken surface come from their own tables. Line loads and block loads are each
  // scaled to their own largest value.
  const TGekniktMaaiveldLasten& g = GekniktMaaiveldLasten;
  {
    const int n = std::clamp((links ? GekniktMaaiveldLasten.AantalLijnlastenLinks : GekniktMaaiveldLasten.AantalLijnlastenRechts)[F], 0, MaxStrooklasten);
    const auto& d = links ? g.LijnAfstandLinks[F] : g.LijnAfstandRechts[F];
    const auto& q = links ? g.LijnGrootteLinks[F] : g.LijnGrootteRechts[F];
    double qmax = 0;
    for (int i = 1; i <= n; ++i) qmax = std::max(qmax, std::fabs(q[i]));
    if (qmax != 0) {
      Pen(Kastanje, 2);
      for (int i = 1; i <= n; ++i) {
        const int xi = x(d[i]);
        TekenLijn(xi, yb - hoog(q[i], qmax), xi, yb);
        pijlen(xi, yb, q[i]);
      }
    }
  }
  {
    const int n = std::clamp((links ? GekniktMaaiveldLasten.AantalBloklastenLinks : GekniktMaaiveldLasten.AantalBloklastenRechts)[F], 0, MaxStrooklasten);
    const auto& b = links ? g.BlokBeginLinks[F] : g.BlokBeginRechts[F];
    const auto& e = links ? g.BlokEindLinks[F] : g.BlokEindRechts[F];
    const auto& q = links ? g.BlokGrootteLinks[F] : g.BlokGrootteRechts[F];
    double qmax = 0;
    for (int i = 1; i <= n; ++i) qmax = std::max(qmax, std::fabs(q[i]));
    if (qmax != 0) {
      for (int i = 1; i <= n; ++i) {
        const int x1 = x(b[i]), x2 = x(e[i]), h = hoog(q[i], qmax);
        Pen(Kastanje, 2);
        TekenLijn(x1, yb - h, x1, yb);
        TekenLijn(x2, yb - h, x2, yb);
        pijlen(x1, yb, q[i]);
        pijlen(x2, yb, q[i]);
        Pen(Kastanje, 1, TPenStijl::Punt);
        TekenLijn(x1, yb, x2, yb);
        TekenLijn(x1, yb - h, x2, yb - h);
      }
    }
  }
}

void TTekening::Bovenbelastingen() {
  if (Rechts()) Bovenbelastingen(false);
  if (Links()) Bovenbelastingen(true);
}

// Draws the soil pressures of one side as bars over the depth, with a scale of their own, and then
// the wedges. The bars go on the opposite side of the wall, where no soil is drawn in this case.
// It leaves the viewport narrowed; Bovenaan sets it back.
void TTekening::CulmannDiagram() {
  if (!((Zijde == 'L' || Zijde == 'R') && (Soort == 'A' || Soort == 'P'))) return;
  // The Culmann tables hold 20 lengths and 80 depth steps: beyond them
  // there is nothing to show.
  const TRunResultaat& run = Runresultaat();
  const int N = run.AantalGlijvlakkenCulmann;
  if (LengteNr < 1 || LengteNr > MaxLengtenCulmann || N < 1 || N > MaxCulmannStappen) return;
  const bool links = Zijde == 'L';
  // The pressure columns are left 'A', left 'P', right 'A' and right 'P', numbered 0 to 3. kAnder
  // is the other kind on the same side: for right 'P' k is 3 and kAnder is 2.
  const int k = (links ? 0 : 2) + (Soort == 'A' ? 0 : 1);
  const int kAnder = (links ? 0 : 2) + (Soort == 'A' ? 1 : 0);
  const TCulmannStapDrukken& druk = run.CulmannDrukken(LengteNr, F);
  Pen(Rood, 1);
  Font(-1, Rood, false);
  double maxSoort = -1e50, maxZijde = -1e50;
  for (int s = 1; s <= N; ++s) {
    maxSoort = std::max(maxSoort, druk[s][k]);
    // The scale follows the largest pressure of both kinds, so the 'A' and 'P' pictures of one
    // side can be compared. The label uses maxSoort, the largest of the kind drawn.
    maxZijde = std::max({maxZijde, druk[s][k], druk[s][kAnder]});
  }
  // Without any pressure the scale is 1, which avoids dividing by zero; the bars then have no
  // width.
  const double DrukSchaal = maxZijde == 0 ? 1 : 0.35 * W / maxZijde;
  double s = Rond(maxZijde) / 5.0;
  if (s < 1e-9) s = 0.2;
  const int K = Y(0.95);
  const QString label = T(1134) + QStringLiteral(" [kN/m²/m']: ") + Getal(maxSoort);
  if (!links) {
    TekenLijn(X(0.5), K, X(0.125), K);
    PijlLinks(X(0.125), K);
    TekenTekst(X(0.15), Y(0.1), label);
  } else {
    TekenLijn(X(0.5), K, X(0.875), K);
    PijlRechts(X(0.875), K);
    TekenTekst(X(0.65), Y(0.1), label);
  }
  const int teken = links ? 1 : -1;
  std::vector<std::pair<int, QString>> getallen;
  // Starts at 2 because the distance scale has already dealt with the 0 at the wall. schaalBezet
  // is shared with that scale, so the numbers of both keep clear of each other on the same line.
  for (int i = 2; i <= 6; ++i) {
    const int x = Rond(W / 2.0 + teken * (i - 1) * s * DrukSchaal);
    TekenLijn(x, K + 3, x, K - 3);
    getallen.emplace_back(x, Getal((i - 1) * s));
  }
  SchaalGetallen(getallen, K + 5, schaalBezet);
  const TCulmannGrenzen& D = run.CulmannDiepte(links, LengteNr, F);
  // The entry after the last step holds the total depth, over which the N steps are spread evenly.
  const double Lc = D[N + 1];
  const double knik = links ? Kopie->Peilen.GekniktMaaiveldYLinks[F][1] : Kopie->Peilen.GekniktMaaiveldYRechts[F][1];
  const auto pijl = [links](int x, int y) {
    if (links)
      PijlLinks(x, y);
    else
      PijlRechts(x, y);
  };
  for (int j = 1; j <= N; ++j) {
    // Steps that end at or above the first surface point are skipped. With Lc = 10, N = 20 and a
    // surface at depth 1, the steps ending at 0.5 and 1 are left out and drawing starts with the
    // third.
    if (!(knik < j * Lc / N)) continue;
    TekenRechthoek(X(0.5), y(D[j]), Rond(W / 2.0 + teken * druk[j][k] * DrukSchaal), y(j * Lc / N), TVulStijl::Vol,
                   Roze);
    pijl(X(0.5), y(D[j]));
  }
  pijl(X(0.5), y(Lc));
  // The wedges, clipped to the middle of the band.
  Pen(Rood, 1);
  // Uses the same rows as the band; dividing by 0.7 gives back the full height that SchaalEnAssen
  // reduced. The columns are limited to 0.2 to 0.8 of the width, so long wedge lines are cut off
  // there.
  InstellenViewport(X(0.2) + PlotOrigineX, Rond(0.08 * H / 0.7) + PlotOrigineY + 1, X(0.8) + PlotOrigineX,
                    Rond(0.8 * H / 0.7) + PlotOrigineY - 1);
  // Each wedge holds two end points of four numbers per kind: 'A' from index 0 and 'P' from index
  // 4.
  const int basis = (Soort == 'A' ? 0 : 4);
  for (int e = 1; e <= MaxCulmannWiggen - 1; ++e) {
    const TCulmannWigZijde& w = run.CulmannWig(links, LengteNr, F, e);
    // A first number of 1e20 or more ends the list. Written as a negated test, it also stops at a
    // value that is not a number.
    if (!(w[basis] < 1e20)) break;
    // The narrowed viewport starts at X(0.2), so that much is taken off to keep the wedges in line
    // with the wall.
    const auto x = [&](double d) { return (links ? xL(d) : xR(d)) - X(0.2); };
    TekenLijn(x(w[basis]), y(w[basis + 1]), x(w[basis + 2]), y(w[basis + 3]));
  }
}

}  // namespace

// Works on a copy and returns it, so the input levels keep their values. Without the switch for
// the deviations it gives the levels just as they are in the input.
TPeilen GetoondePeilen() {
  TPeilen P = Peilen;
  if (MetEurocodeVariatiesPeilen) {
    BewarenPeilen(P, AantalBouwfasen);
    ToepassenAfwijkingGeometrie(P, AantalBouwfasen, EurocodeInstellingen, Wand.BovenkantWandNAP, Rekenopties.NiveausTovNAP);
  }
  return P;
}

// Gives the length to draw for the three ways of entering it. Choice 1 adds up the sections, so 4
// and 6 give 10; choice 2 takes the series' length LengteNr, or the last one when Soort is blank;
// any other choice gives the single length.
double Wandlengte(int LengteNr, char Soort) {
  if (Wand.LengteKeuze == 1) {
    double som = 0;
    for (int i = 1; i <= Begrensd(Wand.AantalSecties, MaxSecties); ++i) som += Wand.DamwandEig.LengteSectie[i];
    return som;
  }
  if (Wand.LengteKeuze == 2)
    return Soort == ' ' ? LaatsteReeksLengte(Wand) : ReeksLengte(Wand, LengteNr);
  return Wand.LengteWand;
}

namespace {

void TekenInvoer(int Fase, int LengteNr, char Zijde, char Soort) {
  TTekening t{};
  // The other methods use F as an index into the phase tables without a check of their own, so it
  // is brought within range here.
  t.F = std::clamp(Fase, 1, MaxBouwfasen);
  t.LengteNr = LengteNr;
  t.Zijde = Zijde;
  t.Soort = Soort;
  BepalenTekenDoel();
  // The size is read after BepalenTekenDoel and before SchaalEnAssen, which overwrites PlotHoogte
  // with the height of the band.
  t.W = PlotBreedte;
  t.H = PlotHoogte;
  // The drawing works on its own copy of the levels: it deviates them when
  // the plot shows the deviations and turns datum levels into depths below
  // the wall top, and the input keeps what the user typed.
  const auto kopie = std::make_unique<TGetekendeInvoer>();
  t.Kopie = kopie.get();
  t.TitelEnLegenda();
  TekenLogo();
  if (EurocodeKeuzeZichtbaar) {
    Font(-1, kleur::Blauw, true);
    TekenTekst(t.X(0.6), t.Y(0.05), T(MetEurocodeVariatiesPeilen ? 2341 : 2342));
  }
  // Must come before SchaalEnAssen, because that method and the ones after it read the levels of
  // the copy as depths below the wall top.
  if (Rekenopties.NiveausTovNAP) SpiegelenPeilen(*kopie);
  // Without a wall length the picture ends here, with the title, the legend and the message.
  if (!t.SchaalEnAssen()) return;
  t.Damwand();
  if (t.Raster()) t.Glijcirkels();
  t.Lagen();
  t.MaaiveldEnWaterpeilen();
  t.SteunpuntenEnKrachten();
  if (GlijvlakkenAnkerschotTonen) t.GlijvlakAnkerschot();
  t.Bovenbelastingen();
  // The diagram belongs to a single side and a broken surface. It comes after the other layers
  // because it changes the viewport; only Bovenaan, which restores the band, may follow it.
  if (Rekenopties.GekniktMaaiveld && Zijde != 'B') t.CulmannDiagram();
  t.Bovenaan();
}

}  // namespace

void TekenGeometrie(int Fase, int LengteNr, char Zijde, char Soort) {
  // Without a canvas there is nothing to draw on, so the call ends before anything is copied or
  // any drawing state is changed.
  if (!TekenDoel.Canvas) return;
  // The plot shows the input; a run going meanwhile works on its own copy.
  TekenInvoer(Fase, LengteNr, Zijde, Soort);
}

}  // namespace ormitra
