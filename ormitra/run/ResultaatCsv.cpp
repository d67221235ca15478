#include "ormitra/run/ResultaatCsv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "ormitra/engine/Runopslagen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"

namespace ormitra {
namespace {

// A number with a point and enough digits to read it back exactly. A value
// that is not a finite number (left by a run that stopped on it) is an
// empty cell: no value, rather than a text a spreadsheet would take for one.
std::string Getal(double x) {
  if (!std::isfinite(x)) return "";
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%.17g", x);
  return tekst;
}

using G = TResultaatGrootheid;
// The result columns after the depth, in the header's order.
constexpr G Kolommen[] = {G::Verplaatsing, G::Moment, G::Dwarskracht,
                          G::KorreldrukLinks, G::WaterdrukLinks, G::KorreldrukRechts,
                          G::WaterdrukRechts, G::StijfheidEI, G::WapeningsspanningPositief,
                          G::WapeningsspanningNegatief};

// What pass f, combination c stands for, in words a spreadsheet keeps in one
// cell: the pass kind and, with partial factors, the design approach and
// the sets of factors as the report's heading of the block names them.
std::string CombinatieLabel(const TRekeninvoer& Invoer, int f, int c) {
  if (Invoer.Rekenopties.KlassiekeCoefficienten) return "classic";
  if (f == 1) return "without_factors";
  switch (Invoer.EurocodeInstellingen.OntwerpMethode) {
    case 1: return c == 1 ? "DA1_C1_A1+M1+R1" : c == 2 ? "DA1_C2_A2+M2+R1"
                                                       : "DA1_C3_A2+M1+R4_prestressed_anchors";
    case 2: return "DA2_A1+M1+R2";
    case 3: return "DA3_A1*/A2+M2+R3";
    default: return "with_factors";
  }
}

}  // namespace

void SchrijvenResultaatCsv(const TRunResultaat& Resultaat, std::ostream& uit) {
  uit << "pass,combination,length,phase,node,depth,displacement,moment,shear_force,effective_stress_left,"
         "water_pressure_left,effective_stress_right,water_pressure_right,stiffness_EI,"
         "reinforcement_stress_positive,reinforcement_stress_negative,combination_label\r\n";
  // A result no run left has no rows.
  if (!Resultaat.Invoer) return;
  const TRekeninvoer& Invoer = *Resultaat.Invoer;
  const bool en = !Invoer.Rekenopties.KlassiekeCoefficienten && !Invoer.Rekenopties.ProbabilistischeBerekening;
  const auto& e = Invoer.EurocodeInstellingen;
  const int lengten = Invoer.Wand.LengteKeuze == 2 ? std::clamp(Invoer.Wand.AantalLengten + 1, 1, MaxLengten) : 1;
  const int fasen = std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen);
  for (int f = 1; f <= (en ? 2 : 1); ++f) {
    // Every combination the report has a block of: one the run did not
    // compute stored no node, and the store is emptied as every run starts.
    const int combinaties = f == 2 && e.OntwerpMethode == 1 ? MaxCombinaties : 1;
    for (int c = 1; c <= combinaties; ++c)
      for (int L = 1; L <= lengten; ++L)
        for (int p = 1; p <= fasen; ++p)
          // Each pass and phase with the nodes and depths it stored: the
          // mesh of a pass with partial factors differs from that of the
          // pass without, and KnoopAfstand holds only the last one.
          for (int n = 1; n <= std::clamp(Resultaat.AantalKnopen(f, c, L, p), 0, MaxKnoop); ++n) {
            uit << (f == 1 ? "without_factors" : "with_factors") << ',' << c << ',' << L << ',' << p << ',' << n
                << ',' << Getal(Resultaat.Knoopwaarden(G::KnoopDiepte, f, c, L, p)[n]);
            for (const G g : Kolommen) uit << ',' << Getal(Resultaat.Knoopwaarden(g, f, c, L, p)[n]);
            uit << ',' << CombinatieLabel(Invoer, f, c) << "\r\n";
          }
  }
}

void OpslaanResultaatCsv(const TRunResultaat& Resultaat, const std::string& pad) {
  std::ostringstream uit;
  SchrijvenResultaatCsv(Resultaat, uit);
  platform::OpslaanVeilig(pad, uit.view());
}

}  // namespace ormitra
