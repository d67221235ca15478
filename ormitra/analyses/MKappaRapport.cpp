/*
 * Writes the stiffness block of a diaphragm wall line by line to the output file. A cross-section
 * failure with code 4 or 5 replaces the table by a warning and returns early. Otherwise each node
 * gets one row, its numbers written here and its closing text built by Niveau from the same node
 * index, so the moments in Run.Knoop and the section results in Run.Pass.Diepwand must belong to
 * the same calculation.
 */
#include "ormitra/analyses/MKappaRapport.h"

#include <cmath>
#include <string>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {
namespace {

constexpr const char* CN = "Courier New";

// The functions below have a parameter that is also called Run and hides this one, which is why
// calls to it are written ormitra::Run.
std::string Run(int grootte, std::uint32_t kleur, bool vet, bool onderstreept = false) {
  return RTFOpmaak(CN, grootte, kleur, false, vet, onderstreept, false);
}
std::string G(double x, int soort = 9, int breedte = 9, int decimalen = 3) {
  return FormaterenGetal(x, soort, breedte, decimalen);
}

// The text after the numbers of a node: the level of the diagram the moment
// stays under, the side in tension, and whether the node unloads from an
// earlier, larger moment.
std::string Niveau(const TRekenrun& Run, int FaseNr, int n) {
  const TDiepwandResultaten& d = Run.Pass.Diepwand;
  const double M = Run.Knoop.MomentMoot[n];
  // A moment of exactly 0 is treated as left.
  const bool links = M >= 0;
  // The section moments are divided by 1e6 to compare them with the node moment: 450e6 becomes
  // 450.
  const double Mr = (links ? d.MrLinks[n] : d.MrRechts[n]) / 1e6;
  const double Me = (links ? d.MeLinks[n] : d.MeRechts[n]) / 1e6;
  const double Mpl = (links ? d.MplLinks[n] : d.MplRechts[n]) / 1e6;
  const double Mu = (links ? d.MuLinks[n] : d.MuRechts[n]) / 1e6;
  const double MaxMoment = links ? d.MaxMomentLinks[n] : d.MaxMomentRechts[n];
  const int lijn = links ? d.KappaLijnLinks[n] : d.KappaLijnRechts[n];
  const bool gescheurd = links ? d.GescheurdLinks[n] : d.GescheurdRechts[n];
  const double Ma = std::fabs(M);

  std::string C, V;
  // The bounds are tried in a fixed order and the first that reaches the moment wins, equality
  // included. A moment of 300 with Mr 200 and Me 350 gets text 1940 and the value 350. Above all
  // four, no level is named and the value stays empty.
  if (std::fabs(Mr) >= Ma) {
    if (lijn == 1 || !gescheurd) {
      C = "    <= " + RapportTekst(1939);
      V = G(std::fabs(Mr));
    } else if (FaseNr > 1 && lijn > 1) {
      // V stays empty here: the node lies under Mr but follows a later line of a cracked section,
      // so no bound is printed.
      C = "    <= Mr; " + RapportTekst(2013) + "   ";
    }
  } else if (std::fabs(Me) >= Ma) {
    C = "    <= " + RapportTekst(1940);
    V = G(std::fabs(Me));
  } else if (std::fabs(Mpl) >= Ma) {
    C = "    <= " + RapportTekst(1941);
    V = G(std::fabs(Mpl));
  } else if (std::fabs(Mu) >= Ma) {
    C = "    <= " + RapportTekst(1942);
    V = G(std::fabs(Mu));
  }
  C.append("(").append(RapportTekst(links ? 1951 : 1952)).append(")= ").append(V);
  // The factor 1.001 keeps rounding from passing for unloading: with an earlier maximum of 400, a
  // moment of 399.8 does not count as unloaded, while 390 does.
  const bool hysterese = FaseNr > 1 && std::fabs(MaxMoment * 1e-6) > std::fabs(M * 1.001) && lijn > 1;
  C += "    " + RapportTekst(hysterese ? 828 : 829);
  return C;
}

}  // namespace

bool SchrijvenDiepwandStijfheid(const TRekenrun& Run, TUitvoerBestand& uit, int FaseNr) {
  const TKnoopstaat& K = Run.Knoop;
  const TDiepwandResultaten& Diepwand = Run.Pass.Diepwand;
  uit.SchrijvenRegel(RTFNieuweAlinea());
  // One point above the node table's type: 8 points with the normal-force
  // column, else 9.
  const int grootte = (Run.Invoer.Wand.NormaalkrachtInStijfheid ? 8 : 9) + 1;
  const double Nwand = Run.Invoer.NormaalkrachtWand.Kracht[FaseNr];
  const int foutcode = Run.Toestand.FoutcodeMKappa;
  if (foutcode == 4 || foutcode == 5) {
    uit.SchrijvenRegel(ormitra::Run(grootte, KleurRood, false, true) + RapportTekst(2241));
    // The sign of the normal force selects the text. A force of 0 falls under 2245 for code 4 and
    // under 2246 for code 5.
    const int melding = foutcode == 4 ? (Nwand < 0 ? 2242 : 2245) : (Nwand > 0 ? 2244 : 2246);
    uit.SchrijvenRegel(RTFNieuweAlinea() + RapportTekst(melding));
    uit.SchrijvenRegel(RTFNieuweAlinea() + RapportTekst(2243));
    return true;
  }

  uit.SchrijvenRegel(ormitra::Run(12, KleurBlauw, true) + RapportTekst(1937));
  uit.SchrijvenRegel(RTFNieuweAlinea() + ormitra::Run(9, KleurZwart, true) + RapportTekst(1938));
  const bool derdeTaal = TaalNummer == 3;
  uit.SchrijvenRegel(RTFNieuweAlinea() + "  " + RapportTekst(2316) + std::string(derdeTaal ? 8 : 7, ' ') +
                     RapportTekst(2310) + std::string(derdeTaal ? 7 : 5, ' ') + RapportTekst(2319) +
                     std::string(4, ' ') + RapportTekst(2316) + std::string(derdeTaal ? 38 : 34, ' ') +
                     RapportTekst(2310));
  // This also switches bold off; the node rows set no format of their own and continue in this
  // one.
  uit.SchrijvenRegel(ormitra::Run(9, KleurZwart, false) + std::string(90, '-'));

  const int N = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  const MOOT& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  for (int n = 1; n <= N; ++n) {
    // With the wall top at 2.5, a node 4 below it prints as -1.5 when levels are asked for, else
    // as 4.
    const double X = Run.Invoer.Rekenopties.NiveausTovNAP ? Run.Invoer.Wand.BovenkantWandNAP - z[n] : z[n];
    const double EI = K.StijfheidEIMoot[n];
    // A node without stiffness (never computed) prints a zero curvature
    // rather than an infinite one.
    const double kappa = EI == 0 ? 0 : K.MomentMoot[n] * 0.001 / EI;
    uit.SchrijvenRegel(RTFNieuweAlinea() + G(X) + G(EI, 12, 12, 0) + "  " + G(kappa) + " " +
                       G(Diepwand.Xu[n] / 1000) + Niveau(Run, FaseNr, n));
  }
  return false;
}

}  // namespace ormitra
