#pragma once
// What a calculation run does around the phase driver, reduced to what the
// engine tests and benchmarks need: the preparation before the first phase
// and, per phase, the wet weights without seepage correction. Also the
// global balance of a computed phase.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "Rekeninstellingen.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra::proef {

// Surcharge q on both sides of phase 1.
inline void Bovenbelasting(double q) {
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = true;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1] = q;
}

// One phase of a 10 m sheet pile wall (one section, E and I per metre) in
// inert soil: no weight and no water, and the same stress of 10 kPa on both
// sides (a surcharge with K0 = 1) between limits of 5 and 20 kPa, so the
// sides cancel and the springs stay on their elastic line. Without entered
// moduli the springs take the floor stiffness of 1e-10 kN/m3, which leaves
// the beam alone but keeps the toe's own block regular for the eliminator.
inline void ZettenBalkproject(TRekeninvoer& Invoer, double E, double I) {
  GewoneRekeninstellingen(Invoer);
  Invoer.AantalBouwfasen = 1;
  Invoer.Wand.LengteKeuze = 1;
  Invoer.Wand.LengteWand = 10;
  Invoer.Wand.AantalSecties = 1;
  Invoer.Wand.DamwandGekozen = true;
  Invoer.Rekenopties.KlassiekeCoefficienten = true;
  Invoer.Rekenopties.LabdasDoorProgramma = false;
  Invoer.Rekenopties.GrondConstantAlleBouwfasen = false;
  Invoer.Wand.EModulusWand = E;
  Invoer.Wand.DamwandEig.LengteSectie[1] = 10;
  Invoer.Wand.DamwandEig.Traagheidsmoment[1] = I;
  Invoer.Wand.DamwandEig.BreedteSectie[1] = 1;
  Invoer.Wand.DamwandEig.Slotfactor[1] = 1;
  Invoer.Peilen.MaaiveldLinks[1] = 0;
  Invoer.Peilen.MaaiveldRechts[1] = 0;
  Invoer.Peilen.Grondwaterstand[1][1] = 100;  // far below the toe: no water
  Invoer.Peilen.Grondwaterstand[2][1] = 100;
  // A new run derives no cohesion terms of its own: the zeros below go to
  // a table nobody reads.
  auto geenCohesie = std::make_unique<TGrondResultaten>();
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z =
        ZijdeGegevens(zijde, Invoer.Grondlagen, Invoer.Peilen, Invoer.AardbevingsBelasting, *geenCohesie);
    Z.AantalLagen[1] = 0;
    Z.LaagDiepte[1][0] = 0;
    Z.GewichtDroog[1][0] = Z.GewichtNat[1][0] = 0;
    Z.LabdaActief[1][0] = 0.5;
    Z.LabdaNeutraal[1][0] = 1;
    Z.LabdaPassief[1][0] = 2;
    Z.CohesieTermActief[1][0] = Z.CohesieTermPassief[1][0] = 0;
    Z.VeerstijfheidBoven[1][0] = Z.VeerstijfheidOnder[1][0] = 0;
  }
  Bovenbelasting(10);
}

// One phase: dry sand (phi 30, delta 0: Ka 1/3, K0 0.5, Kp 3, gamma 18)
// retained on the right from the top, dug to 6 m on the left, subgrade
// modulus k, an AZ 26 section (E 2.1e8 kPa, I 5.551e-4 m4/m) of the given
// length, and, where asked, a stiff horizontal anchor on the right (at 3 m
// unless given; E A / L 21,000 kN/m per m) that never yields.
struct TLeerboekWand {
  double Lengte = 7.15, Modulus = 25000, IFactor = 1;
  bool Anker = true;
  double AnkerDiepte = 3;
};
inline void ZettenLeerboekWand(TRekenrun& Run, const TLeerboekWand& w) {
  TRekeninvoer& Invoer = Run.Invoer;
  ZettenBalkproject(Invoer, 2.1e8, 5.551e-4 * w.IFactor);
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = false;
  Invoer.Wand.LengteWand = w.Lengte;
  Invoer.Wand.DamwandEig.LengteSectie[1] = w.Lengte;
  Invoer.Peilen.MaaiveldLinks[1] = 6;
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
    Z.LaagDiepte[1][0] = zijde == Zijde::Links ? 6 : 0;
    Z.GewichtDroog[1][0] = Z.GewichtNat[1][0] = 18;
    Z.LabdaActief[1][0] = 1.0 / 3;
    Z.LabdaNeutraal[1][0] = 0.5;
    Z.LabdaPassief[1][0] = 3;
    Z.VeerstijfheidBoven[1][0] = Z.VeerstijfheidOnder[1][0] = w.Modulus;
  }
  Verankering.AantalAnkersRechts[1] = w.Anker ? 1 : 0;
  Verankering.AnkerTypeNrRechts[1][1] = 1;
  Verankering.AnkerDiepteRechts[1][1] = w.AnkerDiepte;
  Verankering.AnkerHoekRechts[1][1] = 0;
  Verankering.AnkerLengteRechts[1][1] = 10;
  Verankering.AnkerTypeEModulus[1] = 2.1e8;
  Verankering.AnkerTypeOppervlak[1] = 0.001;
  Verankering.AnkerTypeVloeikracht[1] = 1e6;
  Verankering.AnkerTypeVoorspanning[1] = 0;
}

// The tests set the loads, supports and anchors in the input records and the
// rest of the run input in the run input itself: these records go into the
// run input as a run takes them when it starts.
inline void BelastingenNaarRekeninvoer(TRekeninvoer& Invoer) {
  auto& r = Invoer;
  r.GekniktMaaiveldLasten = GekniktMaaiveldLasten;
  r.VlakkeBelastingen = VlakkeBelastingen;
  r.NormaalkrachtWand = NormaalkrachtWand;
  r.HorizontaleKrachten = HorizontaleKrachten;
  r.Momenten = Momenten;
  r.WillekeurigeBelastingWand = WillekeurigeBelastingWand;
  r.VerendeSteunpunten = VerendeSteunpunten;
  r.VasteSteunpunten = VasteSteunpunten;
  r.Inklemmingen = Inklemmingen;
  r.OnderwaterbetonZijde = OnderwaterbetonZijde;
  r.OnderwaterbetonBovenkant = OnderwaterbetonBovenkant;
  r.OnderwaterbetonOnderkant = OnderwaterbetonOnderkant;
  r.Verankering = Verankering;
  r.AardbevingsBelasting = AardbevingsBelasting;
  // The loads as the passes take them back before they factor them.
  r.BelastingenOnthouden();
}

// Before the first phase: the loads, supports and anchors into the run input
// as a run fills it, the soil of phase 1 everywhere when asked, the anchor
// types into the run's anchor tables, the coefficients, the floor phase.
inline void VoorbereidenRun(TRekenrun& Run) {
  BelastingenNaarRekeninvoer(Run.Invoer);
  if (Run.Invoer.Rekenopties.GrondConstantAlleBouwfasen) KopierenGrondNaarAlleBouwfasen(Run.Invoer.Grondlagen, Run.Invoer.Grondinvoer, Run.Invoer.AantalBouwfasen);
  AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
  if (Run.Invoer.Rekenopties.LabdasDoorProgramma) {
    bool fout = false;
    LabdasAlleFasen(Run, fout);
  }
  for (int p = 1; p <= Run.Invoer.AantalBouwfasen; ++p)
    if (Run.Invoer.OnderwaterbetonZijde[p] == 1 || Run.Invoer.OnderwaterbetonZijde[p] == 2) {
      Run.Toestand.BouwfaseOnderwaterbeton = p;
      break;
    }
}

// Copies phase Van into phase Naar as the phase window does, every group of
// both sides; the levels a test sets are the run's, so they are copied there.
inline void KopierenFase(TRekeninvoer& Invoer, int Van, int Naar) {
  const auto invoer = std::make_unique<TPeilen>(Peilen);
  Peilen = Invoer.Peilen;
  KopierenBouwfase(Van, Naar, true, true, true, true, true, true);
  Invoer.Peilen = Peilen;
  Peilen = *invoer;
}

// Runs phases 1..AantalBouwfasen in Run until one stops; Na is called after
// each computed phase. The phase driver takes the test's steps, or none (no
// report, no anchor-bulkhead check).
inline void DoorrekenenFasen(TRekenrun& Run, const std::function<void(int)>& Na = {}, TFaseStappen* Stappen = nullptr) {
  TFaseStappen geen;
  VoorbereidenRun(Run);
  for (int p = 1; p <= Run.Invoer.AantalBouwfasen; ++p) {
    StartenFase(Run, p);
    BouwfaseBerekenen(Run, p, Stappen != nullptr ? *Stappen : geen);
    if (Run.FaseEinde.Gestopt()) return;
    if (Na) Na(p);
  }
}

// Resultant of all horizontal forces on the wall (positive to the left) and
// their moment about the toe, and the largest single force taking part.
//
// Soil and water are summed from the node stresses of the report, linear
// over each element: the system carries on each element the mean of its two
// nodes' stresses, each node's spring at its own displacement, nothing else.
// A diaphragm wall whose stiffness takes the normal force also carries the
// moments of its vertical forces: the normal force N(i) over the offset
// u(i) - u(i+1) of each element and the wall friction of both faces, half a
// thickness t from the axis. The system enters each as a pair of equal and
// opposite nodal forces, so they add to the moment only:
//   - sum over i = 1..n-2 of (u(i) - u(i+1)) N(i) + ((VR(i) - VR(i+1)) - (VL(i) - VL(i+1))) t/2.
struct TEvenwicht {
  double Kracht = 0, Moment = 0, Grootste = 0;
};

inline TEvenwicht EvenwichtFase(TRekenrun& Run, int p) {
  const TKnoopstaat& K = Run.Knoop;
  TEvenwicht e;
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  const auto& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  const double L = z[n];
  const auto puntkracht = [&](double F, double diepte) {
    e.Kracht += F;
    e.Moment += F * (L - diepte);
    e.Grootste = std::max(e.Grootste, std::fabs(F));
  };
  // Soil and water, linear over each element.
  double rechts = 0, links = 0;
  for (int i = 1; i <= n; ++i) {
    const double h = z[i] - z[i - 1];
    const double p0 = K.WaterdrukRechtsMoot[i - 1] + K.KorreldrukRechtsMoot[i - 1] - K.WaterdrukLinksMoot[i - 1] -
                      K.KorreldrukLinksMoot[i - 1];
    const double p1 = K.WaterdrukRechtsMoot[i] + K.KorreldrukRechtsMoot[i] - K.WaterdrukLinksMoot[i] - K.KorreldrukLinksMoot[i];
    e.Kracht += (p0 + p1) / 2 * h;
    e.Moment += h / 6 * (p0 * (2 * (L - z[i - 1]) + (L - z[i])) + p1 * ((L - z[i - 1]) + 2 * (L - z[i])));
    rechts += (K.WaterdrukRechtsMoot[i - 1] + K.KorreldrukRechtsMoot[i - 1] + K.WaterdrukRechtsMoot[i] + K.KorreldrukRechtsMoot[i]) / 2 * h;
    links += (K.WaterdrukLinksMoot[i - 1] + K.KorreldrukLinksMoot[i - 1] + K.WaterdrukLinksMoot[i] + K.KorreldrukLinksMoot[i]) / 2 * h;
  }
  e.Grootste = std::max({e.Grootste, rechts, links});
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  if (!Run.Invoer.Wand.DamwandGekozen && Run.Invoer.Wand.NormaalkrachtInStijfheid && Run.Invoer.Wand.ExcentriteitSchuifkrachtenGrond) {
    const auto& VR = K.VerticaleKrachtRechtsMoot[p];
    const auto& VL = K.VerticaleKrachtLinksMoot[p];
    // The section of a node: walking down the section lengths, a node lies
    // in the next section once it is deeper than the lengths so far.
    int s = 1;
    double grens = Run.Invoer.Wand.DamwandEig.LengteSectie[1];
    for (int i = 1; i <= n - 2; ++i) {
      if (z[i] > grens * 1.000000001 && Run.Invoer.Wand.AantalSecties > 1 && s < Run.Invoer.Wand.AantalSecties) grens += Run.Invoer.Wand.DamwandEig.LengteSectie[++s];
      e.Moment -= (u[i] - u[i + 1]) * K.NormaalkrachtMoot[p][i] +
                  ((VR[i] - VR[i + 1]) - (VL[i] - VL[i + 1])) * 0.5 * Run.Invoer.Wand.DiepwandEig.Dikte[s];
    }
  }
  // The elements hold the forces of the wall on them.
  const int nR = Run.Invoer.Verankering.AantalAnkersRechts[p];
  for (int a = 1; a <= nR + Run.Invoer.Verankering.AantalAnkersLinks[p]; ++a)
    puntkracht(-(a > nR ? Run.Krachten.AnkerKrachtLinks[a - nR] : Run.Krachten.AnkerKrachtRechts[a]), z[K.AnkerKnoop[a]]);
  for (int j = 1; j <= Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p]; ++j)
    puntkracht(-Run.Krachten.VerendSteunpuntKracht[j], z[K.VerendSteunpuntKnoop[j]]);
  for (int j = 1; j <= Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p]; ++j) puntkracht(-Run.Krachten.VastSteunpuntKracht[j], z[K.VastSteunpuntKnoop[j]]);
  for (int j = 1; j <= Run.Invoer.Inklemmingen.AantalInklemmingen[p]; ++j) {
    const int m = K.InklemmingKnoop[j];
    puntkracht(-Run.Krachten.InklemmingKracht[j][1], z[m]);
    puntkracht(-Run.Krachten.InklemmingKracht[j][2], z[std::min(m + 1, n)]);
  }
  if (Run.Invoer.OnderwaterbetonZijde[p] == 1 || Run.Invoer.OnderwaterbetonZijde[p] == 2) {
    puntkracht(-Run.Krachten.OnderwaterbetonKrachtBoven[p], z[K.OnderwaterbetonKnoopBoven[p]]);
    puntkracht(-Run.Krachten.OnderwaterbetonKrachtOnder[p], z[K.OnderwaterbetonKnoopOnder[p]]);
  }
  for (int j = 1; j <= Run.Invoer.HorizontaleKrachten.Aantal[p]; ++j)
    puntkracht(Run.Invoer.HorizontaleKrachten.Grootte[p][j], Run.Invoer.HorizontaleKrachten.Plaats[p][j]);
  return e;
}

}  // namespace ormitra::proef
