#include "ormitra/engine/Evenwichtstoets.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/engine/WandStijfheden.h"  // WerkendeBreedte
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

using namespace stelsel;

double TEvenwichtsToets::TOordeel::Maat() const { return std::max({Knoop, Kracht, Moment}); }

TEvenwichtsToets::TOordeel TEvenwichtsToets::Beoordelen(FaseRekenToestand& T, int n, int normaalKnoop,
                                                        MOOT* Onbalans) const {
  TKnoopstaat& K = T.Run.Knoop;
  // The system rebuilt with the springs of the last update; which floor end
  // pressed in the system that was solved stays as it was.
  // The second-order terms as loads of the state's displacements, however
  // the solver that reached it held them: the same terms, and the same scale.
  const bool boven = T.VloerContactBoven, onder = T.VloerContactOnder;
  const bool tweedeOrde = T.Raaklijn.TweedeOrdeInStelsel;
  T.Raaklijn.TweedeOrdeInStelsel = false;
  StelselOpbouwen(T, n, normaalKnoop);
  T.Raaklijn.TweedeOrdeInStelsel = tweedeOrde;
  T.VloerContactBoven = boven;
  T.VloerContactOnder = onder;
  const MOOT& h = T.ElementLengteMoot;
  // The system took each element's soil as the passes linearised it (a node
  // held at a limit late in a phase, damped where the passes swing); the
  // state is judged by the springs' own force at its displacements. Each
  // element's difference goes half to either node, as the system shares the
  // element's force.
  MOOT verschil;
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  // A node's load is also what the soil of either side puts on it, however
  // much the other side's takes away: the soil's forces are the scale of
  // what their springs leave out of balance.
  verschil[0] = 0;
  MOOT grond, zijde;
  ElementGrondkrachten(T, n, grond, zijde);
  double zijden = 0;
  for (int c = 1; c <= n; ++c) {
    // The system's element force: its load less its springs, the lower
    // node's kv / 2 + ks and the upper node's kv / 2 - ks.
    const double lineair =
        T.KnoopBelasting[c] - T.KnoopVeer[c] * (u[c - 1] + u[c]) / 2 - T.KnoopVeerScheef[c] * (u[c] - u[c - 1]);
    verschil[c] = grond[c] - lineair;
    zijden = std::max(zijden, zijde[c]);
  }
  double belasting = zijden, grootste = 0, kracht = 0, moment = 0, z = 0;
  for (int i = 0; i <= n; ++i) {
    // The force balance of an inner node is its first equation, with the
    // springs' force on the other side; at the ends it is the second, taken
    // twice.
    const bool rand = i == 0 || i == n;
    const int e = rand ? Kromming : Evenwicht;
    const double schaal = rand ? 0.5 : -1.0;
    TStelselRij& r = T.Stelsel.Rij[i];
    const int buur = i == 0 ? 1 : i - 1;
    // The beam's part (the moments) and the node's load: its springs at the
    // state and its loads. A spring's line is not its force: far along a
    // stiff line its intercept is far from the stress it gives.
    double balk = 0, last = -r.Rechterlid(e);
    const auto term = [&](double a, int knoop, int o) {
      if (o == Moment)
        balk += a * K.MomentMoot[knoop];
      else
        last += a * K.Knopen.VerplaatsingMoot[knoop];
    };
    for (int o : {Moment, Verplaatsing}) {
      term(r.Eigen(e, o), i, o);
      term(r.Buur(e, o), buur, o);
      if (!rand) term(r.Onder(e, o), i + 1, o);
    }
    const double eigen = (verschil[i] + (i < n ? verschil[i + 1] : 0)) / 2;
    const double f = (balk + last) * schaal - eigen;
    if (Onbalans) (*Onbalans)[i] = f;
    belasting = std::max(belasting, std::fabs(last * schaal - eigen));
    grootste = std::max(grootste, std::fabs(f));
    // The beam's shear forces cancel between neighbouring nodes, so the sums
    // of the nodes' out-of-balance forces are the wall's own.
    if (i > 0) z += h[i];
    kracht += f;
    moment += f * z;
  }
  TOordeel o;
  o.Schaal = std::max({belasting, GrootsteSteunKracht(T, n), KleinsteSchaal});
  o.Knoop = grootste / (KnoopAandeel * o.Schaal);
  o.Kracht = std::fabs(kracht) / (BalansAandeel * o.Schaal);
  const double arm = std::max(z, T.Run.Invoer.Wand.LengteWand);
  o.Moment = std::fabs(moment) / (BalansAandeel * o.Schaal * std::max(arm, 1.0));
  // A state with a displacement or moment that is not a number balances
  // nothing.
  if (!std::isfinite(o.Maat())) o.Knoop = HUGE_VAL;
  return o;
}

}  // namespace ormitra
