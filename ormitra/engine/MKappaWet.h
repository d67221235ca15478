#pragma once
// The form of a diaphragm wall's moment-curvature stiffness law, which a run
// may be given in place of the section's own.

#include <cstdint>

namespace ormitra {

struct TRekeninvoer;

// A moment-curvature stiffness of a diaphragm-wall section, as the engine's
// own (BepalenMKappaStijfheid, MKappa.h) or a closed form a test gives the
// run it computes (TRekenrun::Stijfheidswet). It returns the section's
// status (0, the section's code, or 3 beyond the ultimate moment), gives the
// effective EI in N mm2 through EI and writes the node's slots.
// Arguments: moment (kNm), normal force, thickness, cover and reinforcement
// of the left face, of the right face, fck, fcm, fs, Ec; the cracking,
// elastic, plastic and ultimate moments and curvatures of the side; the steel
// strain, EI, the steel stress, the neutral-axis depth; the side's
// curvature-line and maximum-moment slots; Eind; the side's cracked flag;
// with partial factors; creep and its coefficient.
using TMKappaStijfheid = int (*)(const TRekeninvoer& Invoer, double M, double N, double Dikte, double DekkingLinks, double AsWapLinks,
                                 double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs,
                                 double Ec, double& Mr, double& Me, double& Mpl, double& Mu, double& Kr,
                                 double& Ke, double& Kpl, double& Ku, double& EpsSU, double& EI,
                                 double& Wapeningsspanning, double& Xu, std::uint8_t& KappaLijn,
                                 double& MaxMoment, bool Eind, bool& Gescheurd, bool MetFactoren, bool Kruip,
                                 double KruipCoefficient);

}  // namespace ormitra
