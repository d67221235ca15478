#pragma once
// The plot state and the drawing primitives that the geometry and Culmann
// pictures use. A picture draws on one current canvas (Waar) in a plot area
// whose size and origin are globals; every position in a picture is a
// fraction of that area, so the same routine serves the screen image, an SVG
// file and a printer page. The caller prepares the target (TTekenDoel) and
// the base font size; the picture then calls BepalenTekenDoel first.

#include <QString>
#include <string>

#include "ormitra/plots/Tekenlaag.h"

namespace ormitra {

// Rounding of the pictures: to the nearest whole pixel, halves to even.
int Rond(double x);

// The target a plot window prepared: its canvas and the size of its image,
// or the page of a printer (device pixels) with its orientation.
struct TTekenDoel {
  TCanvas* Canvas = nullptr;
  int Breedte = 0;
  int Hoogte = 0;
  bool Liggend = true;  // printer pages only
};
inline TTekenDoel TekenDoel;

// The plot state, reset by BepalenTekenDoel before each picture.
inline int PlotBreedte = 0;
inline int PlotHoogte = 0;
inline int PlotOrigineX = 0;
inline int PlotOrigineY = 0;
// The picture goes to a printer page (set by a print job around its pages).
inline bool PlotNaarPrinter = false;
// The picture goes into a vector picture (clipboard copy, the picture
// beside a saved project, figures in the report).
inline bool MetafileTekenen = false;
// Base font size in points of every picture text.
inline int BasisFontGrootte = 10;
// Scales of the last geometry picture, pixels per metre.
inline double TekenSchaalX = 1;
inline double TekenSchaalY = 1;
// The screen size in pixels, for the printer's pen widths; the program
// sets it from its screen.
inline int SchermBreedte = 1920;
inline int SchermHoogte = 1080;
// The current font name; the pictures set it before each font.
inline QString FontNaamMain = QStringLiteral("Arial");
// The folder of the company logo "Ormitra.bmp"; empty: no logo.
inline std::string LogoMap;

// The current canvas.
TCanvas& Waar();

// Chooses the plot area: the printer's (BepalenPrinterGebied) when
// PlotNaarPrinter, else the whole target from (0, 0); then the viewport.
void BepalenTekenDoel();
// Landscape: 0.85 x 0.8 of the page; portrait 0.8 x 0.4; origin at 0.1 of
// the page from the left and top edges.
void BepalenPrinterGebied();

void TekenLijn(int X1, int Y1, int X2, int Y2);
void TekenTekst(int X, int Y, const QString& Tekst);
// The width and height of a text in the current font, device pixels.
QSize TekstMaat(const QString& Tekst);
void TekenCirkel(int X, int Y, int Diameter, TVulStijl Vulstijl, TKleur Kleur);
void TekenRechthoek(int X1, int Y1, int X2, int Y2, TVulStijl Vulstijl, TKleur Kleur);
// Arc of the circle around (X, Y) from Hoek1 to Hoek2 degrees.
void TekenBoog(int X, int Y, int Diameter, double Hoek1, double Hoek2);
void InstellenFont(int Grootte, TKleur Kleur, bool Vet);
// On a printer the width grows with the page over the screen, never below 1.
void InstellenPen(TKleur Kleur, TPenStijl Stijl, int Breedte);
// The pen width InstellenPen gives for Breedte.
int PenBreedteOpDoel(int Breedte);
void InstellenViewport(int X1, int Y1, int X2, int Y2);
// Arrowheads with the tip at (X, Y), legs Round((W + H) / 200) long.
void PijlOmlaag(int X, int Y);
void PijlOmhoog(int X, int Y);
void PijlLinks(int X, int Y);
void PijlRechts(int X, int Y);
// The logo in the top left corner, when the file can be read; a picture
// that cannot be drawn is reported and the picture goes on.
void TekenLogo();

// The base font size of a window whose picture box is Breedte x Hoogte:
// 10 on the printer, else Round(9 (Breedte + Hoogte) / screen width), at
// least 2.
int BepalenBasisFontGrootte(int Breedte, int Hoogte);

}  // namespace ormitra
