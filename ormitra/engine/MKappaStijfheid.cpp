// Effective bending stiffness of a diaphragm-wall node: the secant of the
// four-point M-kappa diagram at the acting moment, with the node's history
// (cracked once, the branch reached, unloading below the stored moment).

#include <algorithm>
#include <cmath>

#include "ormitra/engine/MKappa.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {
namespace {

// The curvature at moment Ma on the line through two points of the diagram.
// A vertical line gives its own curvature; a horizontal one (two points with
// one moment) the curvature at its far end, the softer choice.
double KrommingOpLijn(double K1, double M1, double K2, double M2, double Ma) {
  if (K2 == K1) return K2;
  const double helling = (M2 - M1) / (K2 - K1);
  if (helling == 0) return K2;
  return (Ma - (M1 - helling * K1)) / helling;
}

// Linear in the moment between two (value, moment) pairs.
double Interpoleren(double v1, double M1, double v2, double M2, double Ma) {
  if (v1 == v2 || M1 == M2) return v1;
  return v1 + (v2 - v1) * (Ma - M1) / (M2 - M1);
}

enum class Toestand { Geen,
                      Ongescheurd,
                      OnderMrGescheurd,
                      Tak2,
                      Tak3,
                      Tak4,
                      Ontlasten };

class Stijfheid {
 public:
  Stijfheid(double Moment, double Normaalkracht, double Dikte, double DekkingLinks, double AsWapLinks,
            double DekkingRechts, double AsWapRechts, const TMKappaPunten& P, const TMateriaalMKappa& w,
            const TMateriaalMKappa& karakteristiek, const TWandInvoer& Wand)
      : P_(P), w_(w), wk_(karakteristiek), wand_(Wand) {
    M_ = Moment * 1e6;
    Ma_ = std::fabs(M_);
    N_ = Normaalkracht * 1000;
    h_ = Dikte * 1000;
    cL_ = DekkingLinks * 1000;
    cR_ = DekkingRechts * 1000;
    AsL_ = AsWapLinks;
    AsR_ = AsWapRechts;
    const bool links = Moment >= 0;
    AsT_ = links ? AsL_ : AsR_;
    cT_ = links ? cL_ : cR_;
    AsC_ = links ? AsR_ : AsL_;
    cC_ = links ? cR_ : cL_;
    d_ = h_ - cT_;
    EI0_ = OngescheurdeStijfheid();
  }

  double Berekenen(double& sigma, double& Xu, std::uint8_t& KappaLijn, double& MaxMoment, bool Eind,
                   bool& Gescheurd, bool Kruip, bool AlleenStijfheid = false) {
    const double EI0 = EI0_;
    double EI = EI0;
    const double Mr = P_.Mr, Me = P_.Me, Mpl = P_.Mpl, Mu = P_.Mu;
    const double Kr = P_.Kr, Ke = P_.Ke, Kpl = P_.Kpl, Ku = P_.Ku;
    const int tak = KappaLijn;
    Toestand toestand = Toestand::Geen;
    double kappa = 0;
    const double Ms = std::fabs(MaxMoment);

    if (Ma_ < std::fabs(0.975 * MaxMoment) && tak > 1 && M_ != 0) {
      // Unloading: the state stays as it is.
      toestand = Toestand::Ontlasten;
      if (tak == 2) {
        const bool viaPlastisch = Mpl < Me;
        const double kmax = KrommingOpLijn(Kr, Mr, viaPlastisch ? Kpl : Ke, viaPlastisch ? Mpl : Me, Ms);
        if (Kruip && Mr > Ms)
          EI = Secans(Mr, Kr, EI0);
        else
          EI = Secans(Ms + Mr, kmax + Kr, EI0);
      } else {
        const bool eerstElastisch = Me <= Mpl;
        EI = Secans(Mr + (eerstElastisch ? Me : Mpl), Kr + (eerstElastisch ? Ke : Kpl), EI0);
      }
      EI = std::min(EI, EI0);
    } else if (Ma_ <= Mr && !Gescheurd) {
      toestand = Toestand::Ongescheurd;
      if (Eind) {
        KappaLijn = 1;
        MaxMoment = M_;
      }
    } else {
      if (Eind) Gescheurd = true;
      int nieuweTak = 0;
      auto opLijn = [&](double K1, double M1, double K2, double M2, int lijn) {
        kappa = KrommingOpLijn(K1, M1, K2, M2, Ma_);
        EI = kappa == 0 ? EI0 : std::min(std::fabs(M_ / kappa), EI0);
        nieuweTak = lijn;
      };
      if (Ma_ < Mr) {
        toestand = Toestand::OnderMrGescheurd;
        EI = Secans(Mr, Kr, EI0);
      } else if (Me <= Mpl && Ma_ <= Me) {
        opLijn(Kr, Mr, Ke, Me, 2);
      } else if (Me <= Mpl && Ma_ <= Mpl) {
        opLijn(Ke, Me, Kpl, Mpl, 3);
      } else if (Me > Mpl && Mpl < Ma_ && Ma_ <= Me) {
        opLijn(Kpl, Mpl, Ke, Me, 3);
      } else if (Me > Mpl && Ma_ <= Mpl) {
        opLijn(Kr, Mr, Kpl, Mpl, 2);
      } else if (Ma_ <= Mu && Ma_ > Me && Ma_ > Mpl) {
        if (Me <= Mpl)
          opLijn(Kpl, Mpl, Ku, Mu, 4);
        else
          opLijn(Ke, Me, Ku, Mu, 4);
      } else if (Ma_ > Mu) {
        // A section whose ultimate point was never reached keeps the code
        // that names the reason (fully cracked, compression too large, no
        // compression zone); with the ultimate point known the moment is
        // beyond capacity.
        if (Ku != 0 || P_.Foutcode == 0) P_.Foutcode = 3;
      }
      if (nieuweTak != 0) {
        toestand = nieuweTak == 2 ? Toestand::Tak2 : nieuweTak == 3 ? Toestand::Tak3
                                                                    : Toestand::Tak4;
        if (Eind) {
          KappaLijn = static_cast<std::uint8_t>(nieuweTak);
          MaxMoment = M_;
        }
      }
    }
    if (Ku != 0 && EI < Mu / Ku) EI = Mu / Ku;

    if (!AlleenStijfheid) SpanningEnDrukzone(toestand, tak, kappa, EI, Eind, sigma, Xu);
    return EI;
  }

  // The section's status, or 3 once a moment went beyond the ultimate one.
  int Foutcode() const { return P_.Foutcode; }

  // Another moment on the same side, and the section's status as the
  // points gave it: one section asked at many moments.
  void Opnieuw(double Moment, int Foutcode) {
    M_ = Moment * 1e6;
    Ma_ = std::fabs(M_);
    P_.Foutcode = Foutcode;
  }

 private:
  double OngescheurdeStijfheid() const {
    const double b = BreedteStrook, Es = EsWapening, Ecd = w_.Ecd;
    const double zL = h_ / 2 - cL_, zR = h_ / 2 - cR_;
    const double beton = Ecd * b * h_ * h_ * h_ / 12;
    // As in the section's points: the displaced concrete counts only with
    // the compression layer.
    if (wand_.GatenWapeningDrukzone && wand_.MetInvloedDrukwapening) return beton + (Es - Ecd) * (AsL_ * zL * zL + AsR_ * zR * zR);
    if (wand_.MetInvloedDrukwapening) return beton + Es * (AsL_ * zL * zL + AsR_ * zR * zR);
    return beton + Es * AsT_ * (h_ / 2 - cT_) * (h_ / 2 - cT_);
  }

  // A secant M/K of the diagram; a zero curvature (a degenerate diagram)
  // gives the uncracked stiffness.
  static double Secans(double M, double K, double EI0) { return K == 0 ? EI0 : M / K; }

  // Height of the cracked elastic compression zone.
  double HoogteGescheurdElastisch() const {
    const double A2 = BreedteStrook / 2, A1 = w_.n * AsT_, A0 = -w_.n * AsT_ * d_;
    const double D = A1 * A1 - 4 * A2 * A0;
    if (D < 0 || A2 == 0) return h_ / 2;
    const double x1 = (-A1 - std::sqrt(D)) / (2 * A2), x2 = (-A1 + std::sqrt(D)) / (2 * A2);
    return (0 < x2 && x2 < h_) ? x2 : x1;
  }

  double SpanningGescheurdElastisch(double xce) const {
    const double arm = AsT_ * (d_ - xce / 3);
    return arm == 0 ? 0 : Ma_ / arm;
  }

  // Compression-zone height of the state with curvature kappa between the
  // plastic and the elastic point when the concrete face passes the end of
  // its linear branch first: face strain beyond eps_c, tension layer
  // elastic. Force equilibrium of that state with the diagram's own
  // material values; it rises monotonically with the height, so bisection
  // finds it. Kept between the heights of the two points.
  double HoogteTak3(double kappa) const {
    const TMateriaalMKappa& w = wk_;
    const double b = BreedteStrook, Es = EsWapening;
    const bool gaten = wand_.GatenWapeningDrukzone && wand_.MetInvloedDrukwapening;
    const double m = wand_.MetInvloedDrukwapening ? 1 : 0;
    auto betonSpanning = [&](double eps) { return eps <= 0 ? 0 : eps >= w.EpsC ? w.fcd
                                                                               : w.Ecd * eps; };
    auto kracht = [&](double x) {
      const double face = kappa * x;
      const double blok =
          face <= w.EpsC ? b * w.Ecd * kappa * x * x / 2 : b * w.fcd * (x - w.EpsC / (2 * kappa));
      const double epsC = kappa * (x - cC_);
      const double staal = std::clamp(Es * epsC, -w.fyd, w.fyd);
      const double trek = std::clamp(Es * kappa * (d_ - x), -w.fyd, w.fyd);
      return blok + m * AsC_ * staal - (gaten ? AsC_ * betonSpanning(epsC) : 0) - AsT_ * trek + N_;
    };
    double xPl = P_.Kpl > 0 ? w.EpsC / P_.Kpl : 0;
    double xE = P_.Ke > 0 ? d_ - w.fyd / Es / P_.Ke : h_;
    if (xPl > xE) std::swap(xPl, xE);
    if (!(kappa > 0)) return xPl;
    double onder = 0, boven = h_;
    for (int i = 0; i < 200 && boven - onder > 1e-12 * h_; ++i) {
      const double x = (onder + boven) / 2;
      (kracht(x) < 0 ? onder : boven) = x;
    }
    return std::clamp((onder + boven) / 2, xPl, xE);
  }

  void SpanningEnDrukzone(Toestand toestand, int tak, double kappa, double EI, bool Eind, double& sigma,
                          double& Xu) const {
    const double b = BreedteStrook, Es = EsWapening, fyd = w_.fyd, fcd = w_.fcd;
    const double Me = P_.Me, Mpl = P_.Mpl, Mu = P_.Mu;
    const double xce = HoogteGescheurdElastisch();
    const double sce = SpanningGescheurdElastisch(xce);
    const double ey = fyd / Es;
    const double xy = (w_.EpsC * b * d_ * fcd + 2 * ey * AsT_ * fyd) / (b * fcd * (w_.EpsC + 2 * ey));
    const double xp = 2 * AsT_ * fyd / (b * fcd);
    const double xu = AsT_ * fyd / (b * fcd * (1 - w_.EpsC / (2 * w_.EpsCu)));
    const double se = xce == 0 ? fyd : std::min(Es * w_.EpsC * (d_ - xce) / xce, fyd);
    const double yieldArm = AsT_ * fyd;
    const double xVloei = yieldArm == 0 ? xce : 3 * (d_ - Ma_ / yieldArm);

    // Xu and the stress of the state; Altijd marks values written also
    // outside record mode.
    bool schrijven = false, altijd = false;
    double x = Xu, s = 0;
    switch (toestand) {
      case Toestand::Geen:
        return;
      case Toestand::Ongescheurd:
        schrijven = true;
        s = Ma_ / EI * (h_ - Xu - cT_) * Es;
        break;
      case Toestand::OnderMrGescheurd:
        Xu = xce;
        x = xce, s = sce, schrijven = true;
        break;
      case Toestand::Tak2:
        if (Me > Mpl) Xu = xce;
        x = xce, s = sce, schrijven = true;
        break;
      case Toestand::Tak3:
        if (Me <= Mpl) {
          x = xVloei, s = fyd, schrijven = true;
        } else {
          Xu = HoogteTak3(kappa);
          x = Xu, s = std::fabs(kappa * (h_ - Xu - cT_) * Es), schrijven = true;
        }
        break;
      case Toestand::Tak4: {
        const double W = w_.EpsC / 2 + kappa * AsT_ * fyd / (b * fcd);
        x = AsT_ * fyd / (b * fcd * (1 - w_.EpsC / (2 * W)));
        s = fyd, schrijven = true;
        break;
      }
      case Toestand::Ontlasten:
        schrijven = true;
        if (tak == 2 || (Ma_ <= Me && Ma_ <= Mpl)) {
          x = xce, s = sce;
        } else if (tak == 3 && Me <= Mpl && Me < Ma_ && Ma_ <= Mpl) {
          x = xVloei, s = fyd;
        } else if (tak == 3 && Me > Mpl && Mpl < Ma_ && Ma_ < Me) {
          x = Interpoleren(xy, Me, xce, Mpl, Ma_), s = Interpoleren(fyd, Me, se, Mpl, Ma_);
        } else if (tak == 4 && Me <= Mpl && Me < Ma_ && Ma_ <= Mpl) {
          x = xp, s = fyd;
        } else if (tak == 4 && Me <= Mpl && Mpl < Ma_ && Ma_ <= Mu) {
          x = Interpoleren(xp, Me, xu, Mu, Ma_), s = fyd, altijd = true;
        } else if (tak == 4 && Me > Mpl && Mpl < Ma_ && Ma_ <= Me) {
          x = Interpoleren(xy, Me, xce, Mpl, Ma_), s = Interpoleren(fyd, Me, se, Mpl, Ma_);
        } else if (tak == 4 && Me > Mpl && Me < Ma_ && Ma_ <= Mu) {
          x = Interpoleren(xy, Me, xu, Mu, Ma_), s = fyd, altijd = true;
        } else {
          schrijven = false;
        }
        break;
    }
    if (!schrijven || !(Eind || altijd)) return;
    Xu = x;
    sigma = std::min(s, fyd);
  }

  TMKappaPunten P_;
  TMateriaalMKappa w_, wk_;
  const TWandInvoer& wand_;
  double M_ = 0, Ma_ = 0, N_ = 0, h_ = 0, cL_ = 0, cR_ = 0, AsL_ = 0, AsR_ = 0;
  double AsT_ = 0, cT_ = 0, AsC_ = 0, cC_ = 0, d_ = 0;
  // The uncracked stiffness, of the side and the material alone.
  double EI0_ = 0;
};

// The material values a section's stiffness is worked with (with the
// partial factors where asked) and the characteristic ones of its diagram;
// without meaning (the section already failed, code 6) where not Geldig.
struct TWerkMateriaal {
  TMateriaalMKappa Karakteristiek, Werk;
  bool Geldig;
};

TWerkMateriaal WerkMateriaal(const TMKappaKader& K, double fck, double fcm, double fs, double Ec, double Dikte, bool MetFactoren, bool Kruip,
                             double KruipCoefficient) {
  const TMateriaalMKappa karakteristiek = MateriaalWaardenMKappa(K, fck, fcm, fs, Ec, false, Kruip, KruipCoefficient);
  const TMateriaalMKappa w =
      MetFactoren ? MateriaalWaardenMKappa(K, fck, fcm, fs, Ec, true, Kruip, KruipCoefficient) : karakteristiek;
  return {karakteristiek, w, w.Ecd > 0 && std::isfinite(w.Ecd) && w.fcd > 0 && w.fyd > 0 && Dikte > 0};
}

}  // namespace

int BepalenMKappaStijfheid(const TRekeninvoer& Invoer, double M, double N, double Dikte, double DekkingLinks, double AsWapLinks,
                           double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs,
                           double Ec, double& Mr, double& Me, double& Mpl, double& Mu, double& Kr, double& Ke,
                           double& Kpl, double& Ku, double& EpsSU, double& EI, double& Wapeningsspanning,
                           double& Xu, std::uint8_t& KappaLijn, double& MaxMoment, bool Eind, bool& Gescheurd,
                           bool MetFactoren, bool Kruip, double KruipCoefficient) {
  (void)EpsSU;
  Wapeningsspanning = 0;
  // The diagram is always the characteristic one; the pass's partial
  // factors act on the working values of the stiffness. The section is
  // asked quietly: a section that fails (cracked through, crushed) goes
  // back as its code, which stops the phase, and the stop is told once by
  // the run, not by a box in the middle of every step that meets it.
  const TMKappaKader K = MKappaKaderRun(Invoer);
  const TMKappaPunten P = MKappaDoorsnede(K, M >= 0, true, Dikte, DekkingLinks, AsWapLinks, DekkingRechts,
                                          AsWapRechts, fck, fcm, fs, Ec, N, false, Kruip, KruipCoefficient);
  Mr = P.Mr, Me = P.Me, Mpl = P.Mpl, Mu = P.Mu;
  Kr = P.Kr, Ke = P.Ke, Kpl = P.Kpl, Ku = P.Ku;
  const TWerkMateriaal m = WerkMateriaal(K, fck, fcm, fs, Ec, Dikte, MetFactoren, Kruip, KruipCoefficient);
  if (!m.Geldig) {
    EI = 0;
    return P.Foutcode;
  }
  Stijfheid stijfheid(M, N, Dikte, DekkingLinks, AsWapLinks, DekkingRechts, AsWapRechts, P, m.Werk, m.Karakteristiek, K.Wand);
  EI = stijfheid.Berekenen(Wapeningsspanning, Xu, KappaLijn, MaxMoment, Eind, Gescheurd, Kruip);
  return stijfheid.Foutcode();
}

struct TMKappaSecans::TRekening {
  bool geldig;
  mutable Stijfheid stijfheid;
  std::uint8_t lijn;
  double grootste;
  bool gescheurd, kruip;
};

TMKappaSecans::TMKappaSecans(const TRekeninvoer& Invoer, const TMKappaPunten& P, bool Links, double N, double Dikte, double DekkingLinks,
                             double AsWapLinks, double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs, double Ec,
                             std::uint8_t KappaLijn, double MaxMoment, bool Gescheurd, bool MetFactoren, bool Kruip,
                             double KruipCoefficient)
    : punten_(P) {
  const TMKappaKader K = MKappaKaderRun(Invoer);
  const TWerkMateriaal m = WerkMateriaal(K, fck, fcm, fs, Ec, Dikte, MetFactoren, Kruip, KruipCoefficient);
  rekening_.reset(new TRekening{m.Geldig,
                                Stijfheid(Links ? 0.0 : -1.0, N, Dikte, DekkingLinks, AsWapLinks, DekkingRechts, AsWapRechts, P, m.Werk,
                                          m.Karakteristiek, K.Wand),
                                KappaLijn, MaxMoment, Gescheurd, Kruip});
}

TMKappaSecans::~TMKappaSecans() = default;
TMKappaSecans::TMKappaSecans(TMKappaSecans&&) noexcept = default;

int TMKappaSecans::StijfheidBij(double M, double& EI) const {
  const TRekening& r = *rekening_;
  if (!r.geldig) {
    EI = 0;
    return punten_.Foutcode;
  }
  r.stijfheid.Opnieuw(M, punten_.Foutcode);
  double sigma = 0, Xu = 0, grootste = r.grootste;
  std::uint8_t lijn = r.lijn;
  bool gescheurd = r.gescheurd;
  EI = r.stijfheid.Berekenen(sigma, Xu, lijn, grootste, false, gescheurd, r.kruip, true);
  return r.stijfheid.Foutcode();
}

}  // namespace ormitra
