#pragma once
// The drawing layer under the program's pictures (the input geometry, the
// Culmann picture, printed pictures and report figures). A picture draws on
// one canvas through a handful of operations in whole device pixels; the
// canvas decides where the ink goes: a QPainter on a screen image, a printer
// or PDF page, an SVG file, or a recording kept for tests. Positions are
// relative to the viewport origin; the viewport also clips.
//
// Colours are given as the pictures write them: 0xBBGGRR (blue in the high
// byte, red in the low byte).

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace ormitra {

using TKleur = std::uint32_t;

namespace kleur {
inline constexpr TKleur Zwart = 0x000000, Wit = 0xFFFFFF, Rood = 0x0000FF, Blauw = 0xFF0000;
inline constexpr TKleur Groen = 0x008000, Navy = 0x800000, Kastanje = 0x000080, Grijs = 0x808080;
inline constexpr TKleur Zilver = 0xC0C0C0, Fuchsia = 0xFF00FF, Bleek = 0xFFFFF8, Roze = 0xFFF1FF;
}  // namespace kleur

// Pen styles: 0 solid, 1 dash, 2 dot.
enum class TPenStijl : int { Vol = 0,
                             Streep = 1,
                             Punt = 2 };
// Fill styles: 0 solid, 1 none, 4 forward diagonal (lines falling to the right),
// 5 backward diagonal, 7 diagonal cross.
enum class TVulStijl : int { Vol = 0,
                             Leeg = 1,
                             Voorwaarts = 4,
                             Achterwaarts = 5,
                             Kruis = 7 };

// One canvas. The state (pen, font, fill) stays until it is set again.
class TCanvas {
 public:
  virtual ~TCanvas() = default;
  virtual void Pen(TKleur Kleur, TPenStijl Stijl, int Breedte) = 0;
  virtual void Font(const QString& Naam, int Punten, TKleur Kleur, bool Vet) = 0;
  virtual void Vulling(TVulStijl Stijl, TKleur Kleur) = 0;
  virtual void Lijn(int X1, int Y1, int X2, int Y2) = 0;
  // Text with its top left corner at (X, Y), on a white background unless
  // the fill is none.
  virtual void Tekst(int X, int Y, const QString& Tekst) = 0;
  // Ellipse and rectangle in the box (X1, Y1)-(X2, Y2), filled with the
  // current fill, outlined with the current pen.
  virtual void Ellips(int X1, int Y1, int X2, int Y2) = 0;
  virtual void Rechthoek(int X1, int Y1, int X2, int Y2) = 0;
  // Arc of the ellipse in the box, counter-clockwise as seen from the start
  // point's direction to the end point's.
  virtual void Boog(int X1, int Y1, int X2, int Y2, int XStart, int YStart, int XEind, int YEind) = 0;
  // A picture stretched into the box.
  virtual void Afbeelding(int X1, int Y1, int X2, int Y2, const QImage& Beeld) = 0;
  // Moves the origin to (X1, Y1) in device pixels and clips to the
  // rectangle (X1, Y1)-(X2, Y2).
  virtual void Viewport(int X1, int Y1, int X2, int Y2) = 0;
  // The current pen width (the logo keeps clear of a printed frame).
  virtual int PenBreedte() const = 0;
  // The width and height, device pixels, of a text in the current font.
  virtual QSize TekstMaat(const QString& Tekst) const = 0;
};

// A canvas over a QPainter that is already begun on its device (QImage,
// QPrinter, QPdfWriter, QSvgGenerator, QPicture).
class TPainterCanvas : public TCanvas {
 public:
  explicit TPainterCanvas(QPainter& p);
  void Pen(TKleur Kleur, TPenStijl Stijl, int Breedte) override;
  void Font(const QString& Naam, int Punten, TKleur Kleur, bool Vet) override;
  void Vulling(TVulStijl Stijl, TKleur Kleur) override;
  void Lijn(int X1, int Y1, int X2, int Y2) override;
  void Tekst(int X, int Y, const QString& Tekst) override;
  void Ellips(int X1, int Y1, int X2, int Y2) override;
  void Rechthoek(int X1, int Y1, int X2, int Y2) override;
  void Boog(int X1, int Y1, int X2, int Y2, int XStart, int YStart, int XEind, int YEind) override;
  void Afbeelding(int X1, int Y1, int X2, int Y2, const QImage& Beeld) override;
  void Viewport(int X1, int Y1, int X2, int Y2) override;
  int PenBreedte() const override { return penBreedte_; }
  QSize TekstMaat(const QString& Tekst) const override;

 private:
  QPainter& p_;
  int penBreedte_ = 1;
  TKleur fontKleur_ = 0;
  TVulStijl vulStijl_ = TVulStijl::Vol;
};

// What a recording canvas keeps of each drawing operation: its kind, its
// numbers as given (after the viewport origin, which is kept apart), the
// text, and the pen, fill and font in force.
struct TTekenOpdracht {
  enum Soort { Lijn,
               Tekst,
               Ellips,
               Rechthoek,
               Boog,
               Afbeelding,
               Viewport } soort = Lijn;
  std::vector<int> getallen;
  QString tekst;
  TKleur penKleur = 0;
  TPenStijl penStijl = TPenStijl::Vol;
  int penBreedte = 1;
  TVulStijl vulStijl = TVulStijl::Vol;
  TKleur vulKleur = 0;
  TKleur fontKleur = 0;
  int fontPunten = 0;
  bool fontVet = false;
};

// The canvas of the tests: it draws nothing and keeps every operation.
class TOpnameCanvas : public TCanvas {
 public:
  void Pen(TKleur Kleur, TPenStijl Stijl, int Breedte) override;
  void Font(const QString& Naam, int Punten, TKleur Kleur, bool Vet) override;
  void Vulling(TVulStijl Stijl, TKleur Kleur) override;
  void Lijn(int X1, int Y1, int X2, int Y2) override;
  void Tekst(int X, int Y, const QString& Tekst) override;
  void Ellips(int X1, int Y1, int X2, int Y2) override;
  void Rechthoek(int X1, int Y1, int X2, int Y2) override;
  void Boog(int X1, int Y1, int X2, int Y2, int XStart, int YStart, int XEind, int YEind) override;
  void Afbeelding(int X1, int Y1, int X2, int Y2, const QImage& Beeld) override;
  void Viewport(int X1, int Y1, int X2, int Y2) override;
  int PenBreedte() const override { return huidig_.penBreedte; }
  // A recording measures no text: what is drawn keeps its place.
  QSize TekstMaat(const QString&) const override { return {}; }

  std::vector<TTekenOpdracht> opdrachten;
  // The texts drawn, in order.
  std::vector<QString> Teksten() const;
  // The operations of one kind.
  std::vector<TTekenOpdracht> Van(TTekenOpdracht::Soort s) const;

 private:
  void Opnemen(TTekenOpdracht::Soort s, std::vector<int> g, const QString& t = {});
  TTekenOpdracht huidig_;
};

}  // namespace ormitra
