/*
 * Both functions copy one section's dimensions and material values from the wall input handed over
 * and keep no state, so the diagram and the strain belong together only when called with the same
 * question, options and wall.
 */
#include "ormitra/run/MKappaSectie.h"

#include "ormitra/engine/MKappa.h"

namespace ormitra {

// Sectie is used as the array index as it stands; the caller must pass an existing section.
TMKappaSectiePunten MKappaSectie(const TMKappaVraag& v, const TRekenopties& Opties, const TWandInvoer& Wand) {
  const int i = v.Sectie;
  const auto& d = Wand.DiepwandEig;
  return MKappaDoorsnede({Opties, Wand}, v.TrekLinks, v.Stil, d.Dikte[i], d.DekkingLinks[i], d.AsWapLinks[i],
                         d.DekkingRechts[i], d.AsWapRechts[i], d.fck[i], d.fcm[i], d.fs[i], d.Ec[i], v.N, v.Ontwerp, v.Kruip,
                         v.KruipCoefficient);
}

double RekWapeningSectieBijMu(const TMKappaVraag& v, const TRekenopties& Opties, const TWandInvoer& Wand, double Ku) {
  const int i = v.Sectie;
  const auto& d = Wand.DiepwandEig;
  const TMateriaalMKappa w =
      MateriaalWaardenMKappa({Opties, Wand}, d.fck[i], d.fcm[i], d.fs[i], d.Ec[i], v.Ontwerp, v.Kruip, v.KruipCoefficient);
  // Depth of the tension layer below the compressed face, mm.
  const double diepte = (d.Dikte[i] - (v.TrekLinks ? d.DekkingLinks[i] : d.DekkingRechts[i])) * 1000;
  // Ku is per mm: with Ku 0.000005, depth 900 and EpsCu 0.0035 the strain is 0.0045 - 0.0035 =
  // 0.001, tension.
  return Ku * diepte - w.EpsCu;
}

}  // namespace ormitra
