/*
 * Draws the complete three-dimensional picture on a QPainter: frame and title, axes, piles, cap,
 * displacements and loads. TekenAlles3D makes a Tekenaar for one drawing, whose constructor sets
 * up the view and whose Alles draws the frame and then the figure. A scene line passes through
 * LijnStuk, which projects and clips it, to GeklipteLijn, which draws it by its kind. Texts of the
 * scene wait in a list until the lines are done. Drawing also updates shared state, among it the
 * camera, the bounds and the screen positions of piles and loads.
 */
#include "tarvelo/gui/Tekenen3D.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tarvelo/core/Camera3D.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/RTFFormatting.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

const QColor Zwart(0x00, 0x00, 0x00), Rood(0xFF, 0x00, 0x00), Blauw(0x00, 0x00, 0xFF), Groen(0x00, 0x80, 0x00),
    Kastanje(0x80, 0x00, 0x00), Paars(0x80, 0x00, 0x80), Grijs(0x80, 0x80, 0x80), Fuchsia(0xFF, 0x00, 0xFF);

QString Q(const std::string& s) { return QString::fromStdString(s); }
int R(double x) { return Afronden3D(x); }

// The kind of a scene line, with what its label carries.
enum class Soort { Paal,
                   Rand,
                   Oorsprong,
                   Verplaatst,
                   Last,
                   AsX,
                   AsY,
                   AsZ };

// kop and voet are the places in SchermPosities3D for a pile's two ends: pile i uses 2i - 1 and
// 2i, so pile 3 has 5 and 6. The other kinds leave them 0.
struct Lijn {
  Soort soort;
  char last = 0;  // load arrows: X, Y, Z forces, x, y, z moments
  int kop = 0, voet = 0;
};

// Lives for one drawing and keeps references to the painter and the caller's frame, so both must
// outlast it.
class Tekenaar {
 public:
  Tekenaar(QPainter& p, int breedte, int hoogte, const TTekenKader3D& k) : p_(p), k_(k) {
    // Comes first because all later drawing takes its sizes from Beeldvlak3D through V().
    Beeldvlak3D = InstellenViewport3D(breedte, hoogte);
    StandaardDraaiingsvector3D(Camera3D, Teken3DOpties[3]);
    weergave_ = HuidigeWeergave3D();
    // Kept within 0 to MaxPalen once, since loops, list entries and screen positions are all
    // counted from it.
    n_ = std::clamp<int>(AantalPalen, 0, MaxPalen);
  }

  void Alles() {
    KaderEnTitel();
    Figuur();
    // Runs after Figuur, which has then settled the look-at and eye points that are saved and
    // shown here.
    if (!Camera3D.WaardenGetoond) {
      if (Camera3D.StartBeeldBewaren) {
        Camera3D.StartKijkpunt = Camera3D.Kijkpunt;
        Camera3D.StartOogpunt = Camera3D.Oogpunt;
        Camera3D.StartBeeldBewaren = false;
      }
      // Set before the call, so that a drawing set off by ToonCameraWaarden does not call it
      // again.
      Camera3D.WaardenGetoond = true;
      if (k_.ToonCameraWaarden) k_.ToonCameraWaarden();
    }
  }

 private:
  const TBeeldvlak3D& V() const { return Beeldvlak3D; }

  void Pen(const QColor& c, int breedte) {
    QPen pen(c, breedte, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p_.setPen(pen);
  }
  void Lettertype(const char* naam, int k, bool vet, const QColor& c) {
    QFont f(QString::fromLatin1(naam));
    f.setStyleHint(naam[0] == 'T' ? QFont::Serif : QFont::TypeWriter);
    // Rounded twice, after the zoom and after the frame's own scale: k = 10 with zoom 1.5 gives
    // 15, and with Schrift 1.2 then 18. The lower bound of 1 is there because Qt refuses a pixel
    // size of zero.
    f.setPixelSize(std::max(1, R(R(k * ZoomFactor) * k_.Schrift)));
    f.setBold(vet);
    p_.setFont(f);
    // The colour is only remembered; the pen stays as it is, so lines drawn next keep theirs.
    kleurTekst_ = c;
  }
  // Text with its top-left corner at (x, y), as the canvas writes it; in
  // the scene it waits until the lines are drawn (Schrijven).
  void Tekst(int x, int y, const QString& s) {
    if (uitstellen_) {
      // Font, colour and scale flag are stored with the text because they will have changed by the
      // time Schrijven runs.
      later_.push_back({x, y, s, p_.font(), kleurTekst_, schaal_});
      return;
    }
    const QPen pen = p_.pen();
    p_.setPen(kleurTekst_);
    // drawText wants the baseline, so the ascent is added: a top at 100 with an ascent of 12 is
    // written at 112.
    p_.drawText(QPoint(x, y + QFontMetrics(p_.font()).ascent()), s);
    p_.setPen(pen);
  }
  // The scene's texts, over its lines so that no pile runs through a
  // number: the names and numbers of piles, axes and loads first, then the
  // axes' scale numbers. A name or pile number that would run into one
  // written before it moves a line down or up or its width aside, to the
  // first free place (it stays where it was when none is free); a scale
  // number is left out instead, so that those written stay readable where
  // the axes meet and the piles stand close.
  void Schrijven() {
    const QPen pen = p_.pen();
    const QFont font = p_.font();
    std::vector<QRect> bezet;
    for (bool schaal : {false, true})
      for (const Uitgesteld& t : later_) {
        if (t.schaal != schaal) continue;
        const QFontMetrics maat(t.font, p_.device());
        const QString kern = t.s.trimmed();
        // The width of the leading blanks. The box covers only the visible characters, so padding
        // in front of a number neither claims room nor counts as a collision.
        const int voor = kern.isEmpty() ? 0 : maat.horizontalAdvance(t.s.left(t.s.indexOf(kern)));
        const QRect vak(t.x + voor, t.y, maat.horizontalAdvance(kern), maat.height());
        const auto vrij = [&](const QRect& r) {
          return std::none_of(bezet.begin(), bezet.end(), [&](const QRect& b) { return b.intersects(r); });
        };
        QPoint schuif;
        if (!vrij(vak)) {
          if (schaal) continue;
          // Tried in this order: down, up, right, left. A box of 40 by 12 at (100, 50) goes to y =
          // 62 first, where it just no longer overlaps its old place; sideways it moves 42, which
          // leaves a gap of 2.
          for (const QPoint d : {QPoint(0, vak.height()), QPoint(0, -vak.height()), QPoint(vak.width() + 2, 0),
                                 QPoint(-vak.width() - 2, 0)})
            if (vrij(vak.translated(d))) {
              schuif = d;
              break;
            }
        }
        // Entered even when no free place was found, so later texts still keep clear of it.
        bezet.push_back(vak.translated(schuif));
        p_.setFont(t.font);
        p_.setPen(t.kleur);
        p_.drawText(QPoint(t.x, t.y + maat.ascent()) + schuif, t.s);
      }
    later_.clear();
    p_.setFont(font);
    p_.setPen(pen);
  }
  // d is the diameter; halving it as a double keeps odd sizes exact, such as a radius of 2.5 for
  // 5.
  void Cirkel(int x, int y, int d) {
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QPointF(x, y), d / 2.0, d / 2.0);
  }
  void Lijnstuk(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

  void KaderEnTitel() {
    const TBeeldvlak3D& v = V();
    // The upright line between the title and the file name. With Links and X0 at 5 and Rechts at
    // 805 it stands at 565.
    const int xd = R(0.7 * (v.Rechts - v.X0)) + v.Links;
    Pen(Rood, 1);
    p_.setBrush(Qt::white);
    // The canvas's rectangle leaves out its right and bottom ends: edges at
    // Breedte - 5 and Hoogte - 5.
    p_.drawRect(QRect(v.Links, v.Boven, v.Breedte - 5 - v.Links, v.Hoogte - 5 - v.Boven));
    Lijnstuk(v.Links, v.TitelOnder - 1, v.Breedte, v.TitelOnder - 1);
    Lijnstuk(xd, v.Boven, xd, v.TitelOnder - 1);
    std::string titel;
    const int g = GekozenBelastingGeval;
    switch (weergave_) {
      // The namespace is needed here: inside the class, Tekst is the member that draws.
      case Weergave3D::Geometrie: titel = tarvelo::Tekst(205); break;
      // TabIndex counts from 0, the title from 1.
      case Weergave3D::Lasten: titel = tarvelo::Tekst(245) + std::to_string(k_.TabIndex + 1); break;
      case Weergave3D::Vervormingen:
        // Without combinations the load case title is used whatever LastSoort says. With them, a
        // value other than 0 or 1 leaves the title empty.
        if (AantalCombinaties == 0 || k_.LastSoort == 0)
          titel = tarvelo::Tekst(237) + std::to_string(g);
        else if (k_.LastSoort == 1)
          titel = tarvelo::Tekst(238) + std::to_string(g);
        break;
    }
    const int band = v.TitelOnder - v.Boven;
    Lettertype("Times New Roman", 10, true, Rood);
    Tekst(v.X0 + 45, v.Boven + R(0.1 * band), Q(titel));
    if (weergave_ == Weergave3D::Vervormingen && !ResultaatAanwezig(g, PlotCombinatie)) {
      // The cap of an unstable case stands where it was: say that it has
      // no result instead of a magnification of nothing.
      Lettertype("Courier New", 7, true, Rood);
      Tekst(v.X0 + 45, v.Boven + R(0.6 * band), Q(tarvelo::Tekst(6661)));
    } else if (weergave_ == Weergave3D::Vervormingen) {
      Lettertype("Courier New", 7, true, Blauw);
      Tekst(v.X0 + 45, v.Boven + R(0.6 * band), Q(tarvelo::Tekst(185) + Vast(VergrotingsFactor, 8, 3)));
    }
    Lettertype("Courier New", 7, true, Groen);
    Tekst(xd + 5, v.Boven + R(0.4 * band), QFileInfo(Q(NaamInvoerBestand)).fileName());
    // The logo, unscaled at (2, 2); a missing or unreadable file draws none.
    QImage logo;
    if (!k_.Logo.isEmpty() && logo.load(k_.Logo)) p_.drawImage(QPoint(2, 2), logo);
  }

  // The order is fixed: the point list gives the bounds, the bounds give the look-at and eye
  // points, and the camera is set from those before a line is projected. The axes come first, so
  // the piles are drawn over them.
  void Figuur() {
    lijst_ = OpbouwenPuntenLijst3D();
    Grenzen3D = BepalenGrenzen3D(lijst_.Punten3D, lijst_.AantalPunten3D);
    BepalenKijkpunt3D(Camera3D, Grenzen3D);
    BepalenOogpunt3D(Camera3D, Grenzen3D);
    InstellenCamera3D(Camera3D);
    // Only the figure's texts wait; those of the frame have been written directly.
    uitstellen_ = true;
    Assen();
    Palen();
    uitstellen_ = false;
    Schrijven();
  }

  // An entry's sign is dropped, so a negative number names the same point as the positive one.
  const Punt3D& P(int nummer) const { return lijst_.Punten3D[static_cast<std::size_t>(std::abs(nummer))]; }
  // The line of Lijnen3D whose start is entry e.
  void LijnUitLijst(int e, const Lijn& l, const QColor& kleur, int nr, bool tekst, bool dik) {
    LijnStuk(P(lijst_.Lijnen3D[static_cast<std::size_t>(e)]), P(lijst_.Lijnen3D[static_cast<std::size_t>(e) + 1]), nr,
             kleur, l, tekst, dik);
  }

  // Projects, pans, clips (not the axes) and draws one scene line.
  void LijnStuk(const Punt3D& a, const Punt3D& b, int nr, const QColor& kleur, const Lijn& l, bool tekst, bool dik) {
    // Axes stay unclipped because AsEinde divides the projected length into its scale; a cut end
    // would put the numbers in the wrong places.
    const bool as = l.soort == Soort::AsX || l.soort == Soort::AsY || l.soort == Soort::AsZ;
    Pixel3D s1, s2;
    if (!LijnNaarScherm3D(Camera3D, V(), Verschuiving3D, a, b, !as, s1, s2)) return;  // wholly outside
    GeklipteLijn(s1.x, s1.y, s2.x, s2.y, nr, kleur, l, tekst, dik);
  }

  void Registreren(const Lijn& l, int nr, int x1, int y1, int x2, int y2) {
    // Numbers outside 1 to n_ are no piles and get no screen position.
    if (nr < 1 || nr > n_) return;
    auto& s = SchermPosities3D;
    const std::size_t hoogste = static_cast<std::size_t>(std::max(l.kop, l.voet));
    if (s.X.size() <= hoogste) s.X.resize(hoogste + 1);
    if (s.Y.size() <= hoogste) s.Y.resize(hoogste + 1);
    // These are the ends after clipping, so a pile that is partly outside is recorded by its
    // visible part.
    s.X[static_cast<std::size_t>(l.kop)] = x1;
    s.Y[static_cast<std::size_t>(l.kop)] = y1;
    s.X[static_cast<std::size_t>(l.voet)] = x2;
    s.Y[static_cast<std::size_t>(l.voet)] = y2;
  }

  bool Gemarkeerd(int nr) const { return MarkeerStaafInRood && nr == GemarkeerdeStaaf; }

  void GeklipteLijn(int x1, int y1, int x2, int y2, int nr, const QColor& kleur, const Lijn& l, bool tekst, bool dik) {
    const int W = V().Breedte, H = V().Hoogte;
    const bool geometrie = weergave_ == Weergave3D::Geometrie;
    switch (l.soort) {
      case Soort::Paal:
        // In the deformation view the undeformed pile is a thin grey line and is not recorded: the
        // displaced pile uses the same two places, so the recorded positions are those of the
        // displaced one.
        if (weergave_ != Weergave3D::Vervormingen) {
          Registreren(l, nr, x1, y1, x2, y2);
          if (Gemarkeerd(nr))
            Pen(Rood, 3);
          else
            Pen(kleur, geometrie ? 3 : 1);
        } else {
          Pen(Grijs, 1);
        }
        Lijnstuk(x1, y1, x2, y2);
        if (weergave_ != Weergave3D::Vervormingen) {
          Pen(Blauw, 1);
          Cirkel(x1, y1, R(0.005 * W));
          Cirkel(x2, y2, R(0.005 * W));
        }
        if (nr > 0) {
          Lettertype("Courier New", 7, false, Fuchsia);
          // The number stands halfway along the visible part: ends at x = 100 and 300 put it at
          // 200.
          Tekst(R((x1 + x2) / 2.0), R((y1 + y2) / 2.0), QStringLiteral("(%1)").arg(nr));
        }
        break;
      case Soort::Rand:
        // The displaced cap is drawn with 3 and the undeformed one beside it with 1; the geometry
        // view uses 2 and the loads view 1.
        Pen(kleur, weergave_ == Weergave3D::Vervormingen ? (dik ? 3 : 1) : geometrie ? 2
                                                                                     : 1);
        Lijnstuk(x1, y1, x2, y2);
        break;
      case Soort::Oorsprong:
        Pen(Groen, 2);
        Cirkel(x1, y1, R(0.01 * W));
        if (SchermPosities3D.X.empty()) SchermPosities3D.X.resize(1);
        if (SchermPosities3D.Y.empty()) SchermPosities3D.Y.resize(1);
        // Place 0 is free for the reference point because the pile ends start at 1. Its line has
        // equal ends, so the first is enough.
        SchermPosities3D.X[0] = x1;
        SchermPosities3D.Y[0] = y1;
        break;
      case Soort::Verplaatst:
        Registreren(l, nr, x1, y1, x2, y2);
        Pen(Gemarkeerd(nr) ? Rood : kleur, 3);
        Lijnstuk(x1, y1, x2, y2);
        Pen(Kastanje, 1);
        Cirkel(x1, y1, R(0.005 * W));
        Cirkel(x2, y2, R(0.005 * W));
        break;
      case Soort::Last: {
        QString naam;
        // Capitals are forces and small letters moments; a moment gets a double head and its own
        // colour.
        const bool kracht = l.last >= 'X' && l.last <= 'Z';
        // A shaft lying exactly along a screen axis gets neither head nor
        // text, and keeps the pen the previous line left.
        if (x1 != x2 && y1 != y2) {
          Pen(kracht ? Rood : Paars, 2);
          PijlPunt(x1, y1, x2, y2, !kracht);
          static const char* namen[] = {"Fx", "FY", "Fz", "Mx", "My", "Mz"};
          // Forces take names 0 to 2 and moments 3 to 5: 'Z' gives 2, "Fz", and 'y' gives 3 + 1 =
          // 4, "My".
          const int i = (kracht ? 0 : 3) + (std::toupper(l.last) - 'X');
          naam = QString::fromLatin1(namen[i]);
        }
        auto& s = SchermPosities3D;
        // For a load, nr is the place in SchermPosities3D itself and not a pile number. Only the
        // end with the head is recorded.
        if (nr >= 0) {
          if (s.X.size() <= static_cast<std::size_t>(nr)) s.X.resize(static_cast<std::size_t>(nr) + 1);
          if (s.Y.size() <= static_cast<std::size_t>(nr)) s.Y.resize(static_cast<std::size_t>(nr) + 1);
          s.X[static_cast<std::size_t>(nr)] = x2;
          s.Y[static_cast<std::size_t>(nr)] = y2;
        }
        Lijnstuk(x1, y1, x2, y2);
        if (!naam.isEmpty() && tekst) {
          Lettertype("Courier New", 9, true, kracht ? Rood : Paars);
          Tekst(x2 + R(0.0075 * W), y2 + R(0.0075 * H), naam);
        }
        break;
      }
      case Soort::AsX:
      case Soort::AsY:
      case Soort::AsZ: AsEinde(x1, y1, x2, y2, l.soort); break;
    }
  }

  // Draws two strokes back from (x2, y2), each at 45 degrees to the shaft and 1% of the width
  // long. With a width of 1000, a shaft from (100, 100) to (200, 100) gets strokes to (193, 93)
  // and (193, 107).
  void PijlPunt(int x1, int y1, int x2, int y2, bool dubbel) {
    const double s = 0.01 * V().Breedte;
    double e = std::sqrt(double(x2 - x1) * (x2 - x1) + double(y2 - y1) * (y2 - y1));
    if (e == 0) e = 0.001;
    const double pi = std::numbers::pi;
    double t;
    if (x2 != x1)
      t = std::atan(((y2 - y1) / e) / ((x2 - x1) / e));
    else
      t = y2 > y1 ? pi / 2 : -pi / 2;
    auto r = [s](double v) { return R(v * s); };
    auto streken = [&](int px, int py) {
      // atan gives only angles from -90 to 90 degrees, so a shaft running to the left needs the
      // signs turned round, or its head would point backwards.
      if (x2 - x1 >= 0) {
        Lijnstuk(px, py, px + r(std::sin(t - pi / 4)), py - r(std::sin(t + pi / 4)));
        Lijnstuk(px, py, px - r(std::sin(t + pi / 4)), py - r(std::sin(t - pi / 4)));
      } else {
        Lijnstuk(px, py, px - r(std::sin(t - pi / 4)), py + r(std::sin(t + pi / 4)));
        Lijnstuk(px, py, px + r(std::sin(t + pi / 4)), py + r(std::sin(t - pi / 4)));
      }
    };
    streken(x2, y2);
    // The second head stands at nine tenths of the shaft, at x = 190 for one from 100 to 200.
    if (dubbel) streken(R((x2 - x1) * 0.9 + x1), R((y2 - y1) * 0.9 + y1));
  }

  void Assen() {
    const TGrenzen3D& g = Grenzen3D;
    const TModelGrenzen3D& m = ModelGrenzen3D;
    // An axis starts at its own lower bound, and its other two coordinates are 0 or the lower
    // bound where that lies above 0: a bound of -3 gives 0, one of 2 gives 2.
    auto pos = [](double v) { return v > 0 ? v : 0.0; };
    const Punt3D x{g.minX, pos(g.minY), pos(g.minZ)}, y{pos(g.minX), g.minY, pos(g.minZ)},
        z{pos(g.minX), pos(g.minY), g.minZ};
    // The start comes from Grenzen3D but the length from ModelGrenzen3D, the same range that
    // AsEinde writes along the axis.
    LijnStuk(x, {x.X + std::fabs(m.maxX - m.minX), x.Y, x.Z}, 1, Rood, {Soort::AsX}, true, false);
    LijnStuk(y, {y.X, y.Y + std::fabs(m.maxY - m.minY), y.Z}, 1, Rood, {Soort::AsY}, true, false);
    LijnStuk(z, {z.X, z.Y, z.Z + std::fabs(m.maxZ - m.minZ)}, 1, Rood, {Soort::AsZ}, true, false);
  }

  void AsEinde(int x1, int y1, int x2, int y2, Soort as) {
    const int W = V().Breedte, H = V().Hoogte;
    const QColor kleur = weergave_ == Weergave3D::Lasten ? Grijs : Rood;
    Pen(kleur, 1);
    // The line and its head run a tenth past the axis end: from 100 to 250 it reaches 265. The
    // scale ends at the axis end itself.
    const int tx = x2 + R(0.1 * (x2 - x1)), ty = y2 + R(0.1 * (y2 - y1));
    Lijnstuk(x1, y1, tx, ty);
    PijlPunt(x1, y1, tx, ty, false);
    const int naam = as == Soort::AsX ? 146 : as == Soort::AsY ? 147
                                                               : 234;
    Lettertype("Courier New", 7, false, kleur);
    Tekst(tx + R(0.0075 * W), ty + R(0.0075 * H) - 5, Q(tarvelo::Tekst(naam)));
    const TModelGrenzen3D& m = ModelGrenzen3D;
    double v = as == Soort::AsX ? m.minX : as == Soort::AsY ? m.minY
                                                            : m.minZ;
    // Fifteen equal steps from minimum to maximum: a range of 0 to 30 gives 2, 4 and so on up to
    // 30. The start itself gets no mark.
    const double dv = ((as == Soort::AsX ? m.maxX : as == Soort::AsY ? m.maxY
                                                                     : m.maxZ) -
                       v) /
                      15;
    // Kept as doubles and rounded only for drawing, so rounding errors do not add up along the
    // axis.
    double qx = x1, qy = y1;
    const double sx = (x2 - x1) / 15.0, sy = (y2 - y1) / 15.0;
    Pen(Kastanje, 1);
    Lettertype("Courier New", 5, false, kleur);
    // Marks the texts that follow as scale numbers, which Schrijven places last and leaves out
    // when they collide.
    schaal_ = true;
    for (int i = 0; i < 15; ++i) {
      qx += sx;
      qy += sy;
      // A circle filled up to its maroon border.
      p_.setBrush(kleur);
      p_.drawEllipse(QPointF(R(qx), R(qy)), 2.0, 2.0);
      v += dv;
      Tekst(R(qx), R(qy) - 4, Q(Vast(v, 8, 3)));
    }
    schaal_ = false;
    p_.setBrush(Qt::NoBrush);
  }

  // Walks Lijnen3D in the order it was built, two entries a line. With 4 piles the piles take 1 to
  // 8 and the cap's 8 edges 9 to 24; in the deformation view the displaced piles follow at 25 to
  // 32 and the displaced cap at 33 to 48. The loads come next. A change in that order has to be
  // made here too.
  void Palen() {
    auto& s = SchermPosities3D;
    // Room for place 0 and both ends of each pile; the resize also drops the load places of an
    // earlier drawing.
    s.X.resize(static_cast<std::size_t>(2 * n_ + 2));
    s.Y.resize(static_cast<std::size_t>(2 * n_ + 2));
    const bool verv = weergave_ == Weergave3D::Vervormingen;
    for (int i = 1; i <= n_; ++i) {
      QColor kleur = verv ? Grijs : Blauw;
      // The size is tested because TekenenStaven may hold fewer entries than there are piles. Red
      // has no effect in the deformation view, where GeklipteLijn draws these lines grey.
      if (static_cast<std::size_t>(i) < TekenenStaven.size() && TekenenStaven[static_cast<std::size_t>(i)].Kleur == RoodTColor)
        kleur = Rood;
      LijnUitLijst(2 * i - 1, {Soort::Paal, 0, 2 * i - 1, 2 * i}, kleur, i, true, false);
    }
    const int rand = 2 * n_ + 1;
    for (int k = 0; k < 8; ++k) LijnUitLijst(rand + 2 * k, {Soort::Rand}, Zwart, 0, false, false);
    const Punt3D r = Tekencoordinaten(ReferentiePunt);
    // A line of no length, so the reference point takes the same path of projecting and clipping
    // as the rest.
    LijnStuk(r, r, 0, Zwart, {Soort::Oorsprong}, false, false);
    int e = rand + 16;  // the next entry of Lijnen3D
    if (verv) {
      for (int i = 1; i <= n_; ++i, e += 2) LijnUitLijst(e, {Soort::Verplaatst, 0, 2 * i - 1, 2 * i}, Groen, i, true, false);
      for (int k = 0; k < 8; ++k, e += 2) LijnUitLijst(e, {Soort::Rand}, Kastanje, 0, false, true);
    }
    if (lijst_.EersteBelastingPunt > 0) {
      // The loads' entry number also serves as their first screen place: with 4 piles and no
      // displacements q is 25, so the six loads use 25 to 30 and the lists need 31 places.
      const int q = e;
      s.X.resize(static_cast<std::size_t>(q + 6));
      s.Y.resize(static_cast<std::size_t>(q + 6));
      const char lasten[] = {'X', 'Y', 'Z', 'x', 'y', 'z'};
      for (int k = 0; k < 6; ++k) LijnUitLijst(e + 2 * k, {Soort::Last, lasten[k]}, Zwart, q + k, true, true);
    }
    // One panning step is a fifth of the diagonal of the drawn bounds, 10 for a diagonal of 50, so
    // it keeps pace with the size of the model.
    const double stap = 0.2 * Grenzen3D.Diagonaal();
    VerschuivingStap3D = {stap, stap};
  }

  QPainter& p_;
  const TTekenKader3D& k_;
  Weergave3D weergave_;
  int n_ = 0;
  QColor kleurTekst_;
  TPuntenLijst3D lijst_;
  struct Uitgesteld {
    int x, y;
    QString s;
    QFont font;
    QColor kleur;
    bool schaal;  // a number of an axis's scale
  };
  std::vector<Uitgesteld> later_;
  bool uitstellen_ = false, schaal_ = false;
};

}  // namespace

void TekenAlles3D(QPainter& p, int breedte, int hoogte, const TTekenKader3D& kader) {
  // Pens, fonts and brushes set while drawing do not reach the caller's painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  Tekenaar(p, breedte, hoogte, kader).Alles();
  p.restore();
}

}  // namespace tarvelo
