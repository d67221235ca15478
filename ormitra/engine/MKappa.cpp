#include "ormitra/engine/MKappa.h"

#include <cmath>

#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Rekenfout.h"

namespace ormitra {

TMKappaKader MKappaKaderRun(const TInvoerRecords& Invoer) { return {Invoer.Rekenopties, Invoer.Wand}; }

TMateriaalMKappa MateriaalWaardenMKappa(const TMKappaKader& K, double fck, double fcm, double fs, double Ec,
                                        bool Ontwerp, bool Kruip, double KruipCoefficient) {
  TMateriaalMKappa w;
  double gammaC = 1, gammaCt = 1, gammaS = 1;
  if (Ontwerp) {
    // Strain limits of EN 1992-1-1 table 3.1 (eps_c3, eps_cu3); classic
    // coefficients keep those of the strengths up to 50 N/mm2.
    const bool klassiek = K.Rekenopties.KlassiekeCoefficienten;
    w.EpsCu = (klassiek || fck < 50) ? 0.0035 : (2.6 + 35 * std::pow((90 - fck) / 100, 4)) / 1000;
    w.EpsC = (!klassiek && fck > 50) ? (1.75 + 0.55 * (fck - 50) / 40) / 1000 : 0.00175;
    gammaC = K.Wand.DiepwandEig.GammaMBetonDruk;
    gammaCt = K.Wand.DiepwandEig.GammaMBetonTrek;
    gammaS = K.Wand.DiepwandEig.GammaMWapening;
  } else {
    w.EpsCu = 0.0035;
    w.EpsC = Kruip ? std::fmin((1 + KruipCoefficient) * fck / Ec, 0.0035) : fck / Ec;
  }
  const double ft = Kruip ? fcm * K.Wand.DiepwandEig.LangeduurTreksterkte : fcm;
  w.fcd = platform::Delen(fck, gammaC);
  w.fyd = platform::Delen(fs, gammaS);
  w.fctd = platform::Delen(ft, gammaCt);
  w.Ecd = w.fcd / w.EpsC;
  w.n = EsWapening / w.Ecd;
  return w;
}

namespace {

bool Eindig(double x) { return std::isfinite(x); }

// The force balance of one cracked state as a quadratic in the height x of
// the compression zone. Each state is pinned either by the tension layer at
// its yield strain (the elastic point) or by the compression face at a given
// strain (plastic, ultimate); the balance is multiplied by d - x or by x so
// that it becomes a polynomial, whose height follows from the root rule.
// Where a yielding compression layer (or, without that layer, the block of
// the elastic point) leaves the balance linear, it is solved directly.
// Every step that finds no height sets code 6 and ends the points; the
// final checks always follow.
enum class Beton { Driehoek,
                   Blok };  // linear triangle, or with a constant part
enum class Gat { Geen,
                 Lineair,
                 Constant };  // concrete stress at the compression layer

struct Staat {
  bool staalSpil = false;  // pinned by the tension layer, else by the face
  double epsRand = 0;      // face strain of a face-pinned state
  Beton beton = Beton::Blok;
  bool trekVloeit = true;  // tension layer at fyd, else elastic
  int drukVloei = 0;       // compression layer: 0 elastic, +1 / -1 yielding in compression / tension
  Gat gat = Gat::Geen;
};

class Doorsnede {
 public:
  Doorsnede(const TWandInvoer& Wand, bool trekLinks, double Dikte, double DekkingLinks, double AsWapLinks,
            double DekkingRechts, double AsWapRechts, const TMateriaalMKappa& w, double N)
      : links_(trekLinks), w_(w) {
    h_ = Dikte * 1000;
    cL_ = DekkingLinks * 1000;
    cR_ = DekkingRechts * 1000;
    AsL_ = AsWapLinks;
    AsR_ = AsWapRechts;
    AsT_ = links_ ? AsL_ : AsR_;
    cT_ = links_ ? cL_ : cR_;
    AsC_ = links_ ? AsR_ : AsL_;
    cC_ = links_ ? cR_ : cL_;
    d_ = h_ - cT_;
    N_ = N * 1000;
    m_ = Wand.MetInvloedDrukwapening ? 1 : 0;
    // The deduction of the displaced concrete acts with the compression
    // layer; the wall form only offers it with that layer counted, and a
    // project file that clears the layer gets the plain equations.
    gaten_ = Wand.GatenWapeningDrukzone && Wand.MetInvloedDrukwapening;
    ey_ = w_.fyd / EsWapening;
    rho_ = w_.fcd * EsWapening / (w_.Ecd * w_.fyd);
  }

  // The points in their order, with the section's status; false when a
  // step failed.
  bool Berekenen(TMKappaPunten& P, bool Stil) {
    const bool gelukt = Punten(P, Stil);
    P.Foutcode = code_;
    return gelukt;
  }

 private:
  bool Punten(TMKappaPunten& P, bool Stil) {
    if (!(h_ > 0 && w_.fcd > 0 && w_.fyd > 0 && w_.Ecd > 0 && w_.EpsCu > 0) || !Eindig(w_.Ecd) ||
        !Eindig(w_.fctd) || !Eindig(h_ + cL_ + cR_ + AsL_ + AsR_ + N_))
      return Mislukt();
    if (!Scheurpunt(P, Stil)) return false;
    // Elastic point: concrete linear.
    Staat s{.staalSpil = true, .beton = Beton::Driehoek, .gat = gaten_ ? Gat::Lineair : Gat::Geen};
    if (!Punt(s, P.Me, P.Ke)) return false;
    // Plastic point: the face at the end of the linear branch, tension
    // layer yielded.
    s = {.epsRand = w_.EpsC, .gat = gaten_ ? Gat::Lineair : Gat::Geen};
    if (!Punt(s, P.Mpl, P.Kpl)) return false;
    if (P.Me > P.Mpl) {
      // The face passes the linear branch before the tension layer yields:
      // the plastic point with the tension layer elastic, the elastic point
      // with a block that has a constant part.
      s = {.epsRand = w_.EpsC, .trekVloeit = false, .gat = gaten_ ? Gat::Lineair : Gat::Geen};
      if (!Punt(s, P.Mpl, P.Kpl)) return false;
      s = {.staalSpil = true, .beton = Beton::Blok, .gat = gaten_ ? Gat::Constant : Gat::Geen};
      if (!Punt(s, P.Me, P.Ke)) return false;
    }
    // Ultimate point: the face at the ultimate strain, tension layer taken
    // as yielded.
    s = {.epsRand = w_.EpsCu, .gat = gaten_ ? Gat::Constant : Gat::Geen};
    return Punt(s, P.Mu, P.Ku);
  }

  bool Mislukt() {
    code_ = 6;
    return false;
  }

  // The root rule of the compression-zone height: the first root unless the
  // second lies inside the section.
  bool Hoogte(double A2, double A1, double A0, double& x) {
    const double D = A1 * A1 - 4 * A2 * A0;
    if (D < 0 || A2 == 0 || !Eindig(D)) return Mislukt();
    const double x1 = (-A1 - std::sqrt(D)) / (2 * A2);
    const double x2 = (-A1 + std::sqrt(D)) / (2 * A2);
    x = x1;
    if (0 < x2 && x2 < h_) x = x2;
    if (!(x > 0) || !Eindig(x)) return Mislukt();
    return true;
  }

  double Kromming(const Staat& s, double x) const { return s.staalSpil ? ey_ / (d_ - x) : s.epsRand / x; }
  // Lengths of the linear part of the concrete block and of its constant part.
  void Blokdelen(const Staat& s, double x, double& xel, double& xpl) const {
    xel = s.staalSpil ? rho_ * (d_ - x) : x * w_.EpsC / s.epsRand;
    xpl = x - xel;
  }

  // Solves the balance of state s for x; false with code 6 when there is no
  // height.
  bool Oplossen(const Staat& s, double& x) {
    const double b = BreedteStrook, Es = EsWapening, Ecd = w_.Ecd, fcd = w_.fcd, fyd = w_.fyd;
    const double AsC = AsC_, AsT = AsT_, cC = cC_, d = d_, N = N_;
    double A2 = 0, A1 = 0, A0 = 0;  // the multiplied balance
    double alfa = 0, beta = 0;      // the balance itself when linear: alfa x + beta
    bool rationeel = false;
    if (s.staalSpil) {
      // Multiplied by d - x; the tension layer at fyd.
      if (s.beton == Beton::Driehoek) {
        A2 += b * fyd * Ecd / (2 * Es);
        rationeel = true;
      } else {
        A2 -= b * fcd * (1 + rho_ / 2);
        A1 += b * fcd * d * (1 + rho_);
        A0 -= b * fcd * rho_ * d * d / 2;
        alfa += b * fcd * (1 + rho_ / 2);
        beta -= b * fcd * rho_ * d / 2;
      }
      A1 += AsT * fyd - N;
      A0 += -AsT * fyd * d + N * d;
      beta += -AsT * fyd + N;
      if (m_ == 1) {
        if (s.drukVloei == 0) {
          A1 += AsC * fyd;
          A0 -= AsC * fyd * cC;
          rationeel = true;
        } else {
          A1 -= s.drukVloei * AsC * fyd;
          A0 += s.drukVloei * AsC * fyd * d;
          beta += s.drukVloei * AsC * fyd;
        }
      }
      if (s.gat == Gat::Lineair) {
        A1 -= AsC * fyd * Ecd / Es;
        A0 += AsC * fyd * Ecd / Es * cC;
        rationeel = true;
      } else if (s.gat == Gat::Constant) {
        A1 += AsC * fcd;
        A0 -= AsC * fcd * d;
        beta -= AsC * fcd;
      }
    } else {
      // Multiplied by x; the face at its strain.
      const double ef = s.epsRand;
      const double blok = b * fcd * (1 - w_.EpsC / (2 * ef));
      A2 += blok;
      alfa += blok;
      A1 += N;
      beta += N;
      if (s.trekVloeit) {
        A1 -= AsT * fyd;
        beta -= AsT * fyd;
      } else {
        A1 += AsT * Es * ef;
        A0 -= AsT * Es * ef * d;
        rationeel = true;
      }
      if (m_ == 1) {
        if (s.drukVloei == 0) {
          A1 += AsC * Es * ef;
          A0 -= AsC * Es * ef * cC;
          rationeel = true;
        } else {
          A1 += s.drukVloei * AsC * fyd;
          beta += s.drukVloei * AsC * fyd;
        }
      }
      if (s.gat == Gat::Lineair) {
        A1 -= AsC * Ecd * ef;
        A0 += AsC * Ecd * ef * cC;
        rationeel = true;
      } else if (s.gat == Gat::Constant) {
        A1 -= AsC * fcd;
        beta -= AsC * fcd;
      }
    }
    if (rationeel || (s.drukVloei == 0 && !(s.staalSpil && m_ == 0))) {
      if (!Hoogte(A2, A1, A0, x)) return false;
    } else {
      x = -beta / alfa;
      if (!(x > 0) || !Eindig(x)) return Mislukt();
    }
    if (s.staalSpil && d - x == 0) return Mislukt();
    return true;
  }

  // One point: solves the state, then moves the compression layer to the
  // concrete it really lies in and lets it yield when its stress passes
  // fyd, solving again after each change; then the moment about the
  // mid-plane and the curvature of the final state.
  bool Punt(Staat s, double& M, double& K) {
    double x = 0;
    if (!Oplossen(s, x)) return false;
    if (s.gat != Gat::Geen) {
      double xel, xpl;
      Blokdelen(s, x, xel, xpl);
      if (s.gat == Gat::Constant && s.beton == Beton::Blok && cC_ > xpl) {
        s.gat = Gat::Lineair;
        if (!Oplossen(s, x)) return false;
      }
      // A layer below the neutral axis sits in cracked concrete: nothing
      // is displaced there.
      if (x <= cC_) {
        s.gat = Gat::Geen;
        if (!Oplossen(s, x)) return false;
      }
    }
    if (m_ == 1) {
      const double sc = EsWapening * Kromming(s, x) * (x - cC_);
      if (std::fabs(sc) > w_.fyd) {
        // Yielding in the direction of its stress: a layer below the
        // neutral axis yields in tension.
        s.drukVloei = sc > 0 ? 1 : -1;
        if (!Oplossen(s, x)) return false;
      }
    }
    const double k = Kromming(s, x);
    const double b = BreedteStrook, fcd = w_.fcd;
    double blok;
    if (s.beton == Beton::Driehoek) {
      const double rand = w_.Ecd * k * x;  // stress at the face
      blok = b * rand * x / 2 * (h_ / 2 - x / 3);
    } else {
      double xel, xpl;
      Blokdelen(s, x, xel, xpl);
      blok = b * fcd * xpl * (h_ / 2 - xpl / 2) + b * fcd * xel / 2 * (h_ / 2 - xpl - xel / 3);
    }
    const double staal = m_ == 0 ? 0 : s.drukVloei != 0 ? s.drukVloei * w_.fyd
                                                        : EsWapening * k * (x - cC_);
    const double gat = s.gat == Gat::Lineair ? w_.Ecd * k * (x - cC_) : s.gat == Gat::Constant ? fcd
                                                                                               : 0;
    const double trek = s.trekVloeit ? w_.fyd : EsWapening * k * (d_ - x);
    M = blok + AsC_ * (staal - gat) * (h_ / 2 - cC_) + AsT_ * trek * (h_ / 2 - cT_);
    K = k;
    if (!Eindig(M) || !Eindig(K)) return Mislukt();
    return true;
  }

  bool Scheurpunt(TMKappaPunten& P, bool Stil) {
    const double b = BreedteStrook, Es = EsWapening, Ecd = w_.Ecd;
    const double zL = -(h_ / 2 - cL_), zR = h_ / 2 - cR_;
    double EA = Ecd * b * h_, S = 0, EI = Ecd * b * h_ * h_ * h_ / 12;
    auto laag = [&](double E, double As, double z) {
      EA += E * As;
      S += E * As * z;
      EI += E * As * z * z;
    };
    if (gaten_) {
      laag(Es - Ecd, AsL_, zL);
      laag(Es - Ecd, AsR_, zR);
    } else if (m_ == 1) {
      laag(Es, AsL_, zL);
      laag(Es, AsR_, zR);
    } else {
      laag(Es, AsT_, links_ ? zL : zR);
    }
    const double det = EA * EI - S * S;
    if (det == 0) return Mislukt();
    const double f11 = EI / det, f12 = -S / det, f22 = EA / det;
    const double er = w_.fctd / Ecd;
    const double noemer = links_ ? f12 - f22 * h_ / 2 : f22 * h_ / 2 + f12;
    if (noemer == 0) return Mislukt();
    // The moment (signed, positive stretches the right face) that brings the
    // tension face to the cracking strain.
    const double M = links_ ? (er + (f12 * h_ / 2 - f11) * N_) / noemer : (er - (f12 * h_ / 2 + f11) * N_) / noemer;
    P.Mr = links_ ? std::fabs(M) : M;
    // The state of the section under that moment. The face stresses come
    // from the signed moment: for tension at the left face the cracking
    // moment is negative, and with an eccentric stiffness centre its mirror
    // would be another state.
    const double kappa = f12 * N_ + f22 * M;
    const double e0 = f11 * N_ + f12 * M;
    P.Kr = std::fabs(kappa);
    const double eR = e0 + kappa * h_ / 2, eL = e0 - kappa * h_ / 2;
    const double sR = Ecd * eR, sL = Ecd * eL;
    if (sR > 0 && sL > 0 && sR >= w_.fctd && sL >= w_.fctd) {
      code_ = 4;
      if (!Stil)
        TonenMelding(ResourceLocalizer::GetString(2221), platform::MeldingSoort::Fout, platform::Knop::OK);
      return false;
    }
    if ((sR < 0 && eR < -w_.EpsCu) || (sL < 0 && eL < -w_.EpsCu)) {
      code_ = 5;
      if (!Stil)
        TonenMelding(ResourceLocalizer::GetString(2222), platform::MeldingSoort::Fout, platform::Knop::OK);
      return false;
    }
    return true;
  }

  bool links_;
  TMateriaalMKappa w_;
  double h_ = 0, cL_ = 0, cR_ = 0, AsL_ = 0, AsR_ = 0;
  double AsT_ = 0, cT_ = 0, AsC_ = 0, cC_ = 0, d_ = 0, N_ = 0;
  double ey_ = 0, rho_ = 0;
  int m_ = 1;
  bool gaten_ = false;
  int code_ = 0;  // the status of the section, 0 while every step succeeds
};
// The judgement of the diagram, run after every computation.
void Eindcontrole(TMKappaPunten& P) {
  if ((P.Mr > P.Me || P.Mr > P.Mpl) && P.Foutcode == 0) P.Foutcode = 7;
  if (P.Ke > P.Ku)
    P.Foutcode = 8;
  else if (P.Kpl > P.Ku && P.Foutcode == 0)
    P.Foutcode = 8;
}

}  // namespace

TMKappaPunten MKappaDoorsnede(const TMKappaKader& K, bool TrekLinks, bool Stil, double Dikte, double DekkingLinks, double AsWapLinks,
                              double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs,
                              double Ec, double N, bool Ontwerp, bool Kruip, double KruipCoefficient) {
  TMKappaPunten P;
  TMateriaalMKappa w;
  try {
    w = MateriaalWaardenMKappa(K, fck, fcm, fs, Ec, Ontwerp, Kruip, KruipCoefficient);
  } catch (const platform::RekenFout&) {
    // A material factor of zero (from a file; the windows and the input
    // check refuse it) leaves no design strength: no compression zone can
    // be found, and the pictures that ask show no curve.
    P.Foutcode = 6;
    return P;
  }
  Doorsnede(K.Wand, TrekLinks, Dikte, DekkingLinks, AsWapLinks, DekkingRechts, AsWapRechts, w, N).Berekenen(P, Stil);
  Eindcontrole(P);
  return P;
}

int MKappaDoorsnede(const TMKappaKader& K, bool TrekLinks, bool Stil, double Dikte, double DekkingLinks, double AsWapLinks,
                    double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs, double Ec,
                    double N, double& Mr, double& Me, double& Mpl, double& Mu, double& Kr, double& Ke,
                    double& Kpl, double& Ku, bool Ontwerp, bool Kruip, double KruipCoefficient) {
  const TMKappaPunten P = MKappaDoorsnede(K, TrekLinks, Stil, Dikte, DekkingLinks, AsWapLinks, DekkingRechts,
                                          AsWapRechts, fck, fcm, fs, Ec, N, Ontwerp, Kruip, KruipCoefficient);
  Mr = P.Mr, Me = P.Me, Mpl = P.Mpl, Mu = P.Mu;
  Kr = P.Kr, Ke = P.Ke, Kpl = P.Kpl, Ku = P.Ku;
  return P.Foutcode;
}

}  // namespace ormitra
