#pragma once
// Moment-curvature relation of a reinforced-concrete diaphragm-wall section:
// the four characteristic points (cracking, elastic, plastic, ultimate) for one
// normal force and one direction of bending, the material values they use,
// and the effective bending stiffness of a wall node with its loading history.
//
// Units inside: mm, N, N/mm2; moments in N mm per metre of wall (strip of
// 1000 mm), curvatures in 1/mm. Inputs as stored in the problem data: lengths
// in m, reinforcement in mm2 per metre, normal force in kN per metre with
// tension positive, moments of the stiffness in kNm per metre.

#include <cstdint>
#include <memory>

#include "ormitra/engine/MKappaWet.h"
#include "ormitra/engine/Rekenkader.h"
#include "ormitra/model/MKappaPunten.h"

namespace ormitra {

struct TRekeninvoer;

// Strip width and reinforcement modulus of the section model.
inline constexpr double BreedteStrook = 1000.0;  // mm
inline constexpr double EsWapening = 200000.0;   // N/mm2

// Material values of one evaluation.
struct TMateriaalMKappa {
  double EpsC = 0;   // end of the linear branch of concrete in compression
  double EpsCu = 0;  // ultimate concrete strain
  double fcd = 0, fyd = 0, fctd = 0;
  double Ecd = 0;  // fcd / EpsC
  double n = 0;    // Es / Ecd
};

// The material values: characteristic (Ontwerp false) or design values with
// the section record's partial factors; creep stretches the linear branch
// (characteristic only) and lowers the tensile strength by the long-term
// factor (both). Reads KlassiekeCoefficienten and the factors of DiepwandEig
// of K: the run hands its own record, a window or the input check the input
// as typed. A factor of zero throws platform::RekenFout (a division by zero).
TMateriaalMKappa MateriaalWaardenMKappa(const TMKappaKader& K, double fck, double fcm, double fs, double Ec,
                                        bool Ontwerp, bool Kruip, double KruipCoefficient);

// The points of a section for tension at the left face (TrekLinks) or at the
// right face, normal force N in kN per metre (tension positive), with the
// section's status in Foutcode. Points not reached stay 0. Unless Stil,
// codes 4 and 5 show their error dialog. Reads MetInvloedDrukwapening,
// GatenWapeningDrukzone, KlassiekeCoefficienten and the factors of
// DiepwandEig of K; never throws.
TMKappaPunten MKappaDoorsnede(const TMKappaKader& K, bool TrekLinks, bool Stil, double Dikte, double DekkingLinks, double AsWapLinks,
                              double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs,
                              double Ec, double N, bool Ontwerp, bool Kruip, double KruipCoefficient);

// The same with the eight results as out-arguments, in the order the callers
// of the section routine pass them; returns the section's status.
int MKappaDoorsnede(const TMKappaKader& K, bool TrekLinks, bool Stil, double Dikte, double DekkingLinks, double AsWapLinks,
                    double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs, double Ec,
                    double N, double& Mr, double& Me, double& Mpl, double& Mu, double& Kr, double& Ke,
                    double& Kpl, double& Ku, bool Ontwerp, bool Kruip, double KruipCoefficient);

// Effective bending stiffness of one wall node under the run's record: the points for the side in tension
// (characteristic values), the secant stiffness of the diagram at the moment
// with the node's history, in N mm2 per metre. In record mode (Eind) the
// node's branch, stored moment and cracked flag take the new state and the
// reinforcement stress and compression-zone height are reported. Returns 0,
// the section's status, or 3 for a moment beyond the ultimate moment. EpsSU
// is not written. It shows no message: the status is the whole answer.
int BepalenMKappaStijfheid(const TRekeninvoer& Invoer, double M, double N, double Dikte, double DekkingLinks, double AsWapLinks,
                           double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs,
                           double Ec, double& Mr, double& Me, double& Mpl, double& Mu, double& Kr, double& Ke,
                           double& Kpl, double& Ku, double& EpsSU, double& EI, double& Wapeningsspanning,
                           double& Xu, std::uint8_t& KappaLijn, double& MaxMoment, bool Eind, bool& Gescheurd,
                           bool MetFactoren, bool Kruip, double KruipCoefficient);

// One side of a node's section (tension at the left face for Links, as a
// moment >= 0 bends it, with its points P as MKappaDoorsnede gives them)
// asked for its secant stiffness at many moments with the node's history
// held as it is: the stiffness and code BepalenMKappaStijfheid gives (not
// Eind), with the material values and the side's geometry taken once where
// that takes them at every moment. For the bending laws of the kink path,
// which sample each node's secant some fifty times.
class TMKappaSecans {
 public:
  TMKappaSecans(const TRekeninvoer& Invoer, const TMKappaPunten& P, bool Links, double N, double Dikte, double DekkingLinks,
                double AsWapLinks, double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs, double Ec,
                std::uint8_t KappaLijn, double MaxMoment, bool Gescheurd, bool MetFactoren, bool Kruip, double KruipCoefficient);
  ~TMKappaSecans();
  TMKappaSecans(TMKappaSecans&&) noexcept;
  TMKappaSecans(const TMKappaSecans&) = delete;
  TMKappaSecans& operator=(const TMKappaSecans&) = delete;
  TMKappaSecans& operator=(TMKappaSecans&&) = delete;

  // The stiffness EI (N mm2 per metre) at the moment M (kNm per metre, on
  // this side) and the section's code for it, as the routine returns them.
  int StijfheidBij(double M, double& EI) const;
  const TMKappaPunten& Punten() const { return punten_; }

 private:
  struct TRekening;
  TMKappaPunten punten_;
  std::unique_ptr<TRekening> rekening_;
};

}  // namespace ormitra
