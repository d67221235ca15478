#include "ormitra/engine/Knikpad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <cstdint>
#include <utility>
#include <vector>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Buigwet.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Knikwetten.h"
#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandStappen.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"

namespace ormitra {

using namespace stelsel;

namespace {

// A value of the phase's shared work state set for as long as this lives,
// and put back as it was however the scope is left.
template <class W>
class TTijdelijk {
 public:
  TTijdelijk(W& Plek, W Waarde) : plek(Plek), oud(std::exchange(Plek, Waarde)) {}
  ~TTijdelijk() { plek = oud; }
  TTijdelijk(const TTijdelijk&) = delete;
  const W& Oud() const { return oud; }
  TTijdelijk& operator=(const TTijdelijk&) = delete;

 private:
  W& plek;
  W oud;
};

// Whether a law's change of piece makes it stiffer: a soil spring that
// leaves its active or passive pressure, an anchor that takes force again
// or leaves its yield force, the floor that presses on the wall. On a
// system whose rows were symmetric no such change could turn the path: the
// stiffness only grows. The soil's springs load each element with the mean
// of its two nodes' stresses, so that a node's balance takes up its
// neighbours' springs and not its own; where many springs are at their
// limits, a spring taking load again can turn the path there, one-sidedly,
// while the wall itself gives way nowhere.
bool Verstijft(const TWissel& w) {
  switch (WisselAard(w)) {
    case TWisselAard::VerlaatActief:
    case TWisselAard::VerlaatPassief:
    case TWisselAard::AnkerWeerKracht:
    case TWisselAard::AnkerVerlaatVloei:
    case TWisselAard::VloerDrukt: return true;
    default: return false;
  }
}

// The state x + a d into the node arrays, in place: each node's new value
// from its own old one alone. Returns the largest displacement.
double Zetten(TKnoopstaat& K, int n, const MOOT& du, const MOOT& dm, double a) {
  MOOT& uK = K.Knopen.VerplaatsingMoot;
  MOOT& mK = K.MomentMoot;
  const auto zetten = [&](int i) {
    const double u = uK[i] + a * du[i];
    uK[i] = u;
    mK[i] = mK[i] + a * dm[i];
    return std::fabs(u);
  };
  // The largest in four lanes that do not wait for each other, each in a
  // register of its own: the largest of a set does not depend on the order
  // it is taken in.
  double g0 = 0, g1 = 0, g2 = 0, g3 = 0;
  int i = 0;
  for (; i + 3 <= n; i += 4) {
    g0 = std::max(g0, zetten(i));
    g1 = std::max(g1, zetten(i + 1));
    g2 = std::max(g2, zetten(i + 2));
    g3 = std::max(g3, zetten(i + 3));
  }
  for (; i <= n; ++i) g0 = std::max(g0, zetten(i));
  return std::max({g0, g1, g2, g3});
}

// What the solved system left in its right-hand sides, as a step from the
// state in the node arrays (or, with Verschil false, as a correction on its
// own). Returns whether the step moves no node by more than the share Klein
// of the largest displacement (or of a metre).
bool StapUitOplossing(FaseRekenToestand& T, int n, bool Verschil, MOOT& du, MOOT& dm, double Klein = 1e-6) {
  const TKnoopstaat& K = T.Run.Knoop;
  double grootste = 0, stap = 0;
  for (int i = 0; i <= n; ++i) {
    const double u = K.Knopen.VerplaatsingMoot[i];
    du[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Verplaatsing)) - (Verschil ? u : 0.0);
    dm[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Moment)) - (Verschil ? K.MomentMoot[i] : 0.0);
    grootste = std::max(grootste, std::fabs(u));
    stap = std::max(stap, std::fabs(du[i]));
  }
  return stap <= Klein * std::max(grootste, 1.0);
}

bool VloerInFase(const FaseRekenToestand& T) {
  const int zijde = T.Run.Invoer.OnderwaterbetonZijde[T.FaseNr];
  return zijde == 1 || zijde == 2;
}

// The floor's end e (0 top, 1 bottom): its node and where it was placed.
std::pair<int, double> VloerEinde(const FaseRekenToestand& T, int e) {
  const TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  return e == 0 ? std::pair{K.OnderwaterbetonKnoopBoven[p], K.OnderwaterbetonVerplaatsingBoven}
                : std::pair{K.OnderwaterbetonKnoopOnder[p], K.OnderwaterbetonVerplaatsingOnder};
}

// The pieces as the anchors' terms and the system read them at the state
// in the node arrays, with the points of change of their laws.
void SteunStukkenBijStand(const FaseRekenToestand& T, TSteunStukken& S) {
  const MOOT& u = T.Run.Knoop.Knopen.VerplaatsingMoot;
  const int nA = AantalAnkersFase(T);
  S.Wetten.assign(static_cast<std::size_t>(nA), {});
  S.Anker.assign(static_cast<std::size_t>(nA), -1);
  S.Knikken = 0;
  for (int a = 1; a <= nA; ++a) {
    const TAnkerWet w = AnkerWet(T, a);
    S.Wetten[static_cast<std::size_t>(a - 1)] = w;
    if (w.Vast) continue;
    S.Anker[static_cast<std::size_t>(a - 1)] = AnkerStukBijRek(T, a, w.Teken * (u[w.Knoop] - w.U0));
    S.Knikken += std::isfinite(w.Vloei) ? 2 : 1;
  }
  S.Vloer = VloerInFase(T);
  if (!S.Vloer) return;
  const bool rechts = T.Run.Invoer.OnderwaterbetonZijde[T.FaseNr] == 1;
  for (int e : {0, 1}) {
    const auto [c, u0] = VloerEinde(T, e);
    S.Contact[e] = rechts ? u0 >= u[c] : u[c] >= u0;
    ++S.Knikken;
  }
}

// The first point along the step du at which an anchor goes slack, takes
// load again, yields or leaves its yield force, or an end of the floor starts
// or stops pressing; a change of piece listed in Gehouden is not taken.
TKnikOpStap EersteKnikVanSteunen(const FaseRekenToestand& T, const TSteunStukken& S, const MOOT& du, const std::vector<TWissel>* Gehouden) {
  const MOOT& u = T.Run.Knoop.Knopen.VerplaatsingMoot;
  TKnikOpStap eerste;
  eerste.Gehouden = Gehouden;
  for (std::size_t i = 0; i < S.Wetten.size(); ++i) {
    const TAnkerWet& w = S.Wetten[i];
    const int stuk = S.Anker[i];
    if (stuk < 0) continue;
    const int c = w.Knoop, a = static_cast<int>(i) + 1;
    const TLezing wat{c, c, w.Teken};
    const double rek = w.Teken * (u[c] - w.U0), helling = wat.Snelheid(du);
    const auto naar = [&](int nieuw) { return TWissel{TWissel::Anker, a, false, nieuw}; };
    if (stuk == 0 && helling > 0) eerste.Nemen(rek, helling, w.Slap, wat, naar(1));
    if (stuk == 1 && helling < 0) eerste.Nemen(rek, helling, w.Slap, wat, naar(0));
    if (stuk == 1 && helling > 0 && std::isfinite(w.Vloei)) eerste.Nemen(rek, helling, w.Vloei, wat, naar(2));
    if (stuk == 2 && helling < 0) eerste.Nemen(rek, helling, w.Vloei, wat, naar(1));
  }
  if (S.Vloer) {
    // The floor presses while the wall moves into it: to the left of where
    // it was placed for a floor on the right, to the right for one on the
    // left.
    const double naarVloer = T.Run.Invoer.OnderwaterbetonZijde[T.FaseNr] == 1 ? -1.0 : 1.0;
    for (int e : {0, 1}) {
      const auto [c, u0] = VloerEinde(T, e);
      const TLezing wat{c, c, naarVloer};
      const double helling = wat.Snelheid(du), waarde = naarVloer * (u[c] - u0);
      if (S.Contact[e] ? helling < 0 : helling > 0) eerste.Nemen(waarde, helling, 0, wat, {TWissel::Vloer, e, false, S.Contact[e] ? 0 : 1});
    }
  }
  return eerste;
}

}  // namespace

bool StabiliteitTelt(const FaseRekenToestand& T) { return T.NormaalkrachtAandeel > 0 && DamwandNormaalkracht(T.Run.Invoer, T.FaseNr); }

FaseRekenToestand::TRaaklijnBeleid KnikpadBeleid() {
  // No damping and no node held at a limit: each spring a law of its own
  // node's displacement alone, linearised on the piece the state is on, the
  // first element on the piece of its own reading; an anchor yields from the
  // first step, and the normal force's moment is in the system's
  // coefficients.
  FaseRekenToestand::TRaaklijnBeleid b;
  b.Demping = false;
  b.RestRaaklijn = false;
  b.EersteElementOpMidden = true;
  b.HoudenNaPas = std::numeric_limits<int>::max();
  b.AnkerVloeitMeteen = true;
  b.TweedeOrdeInStelsel = true;
  b.WrijvingInStelsel = true;
  return b;
}

TFaseReden TKnikpadUitkomst::Reden() const {
  switch (Einde) {
    case TKnikpadEinde::Staat:
      return TFaseReden::Evenwicht;
    case TKnikpadEinde::Vouw:
    case TKnikpadEinde::Instabiel:
      return TFaseReden::Vouw;
    case TKnikpadEinde::VoorbijLengte:
      return TFaseReden::VoorbijLengte;
    case TKnikpadEinde::Verloren:
      return TFaseReden::Verloren;
    case TKnikpadEinde::Verstijving:
      return TFaseReden::Verstijving;
    case TKnikpadEinde::StappenOp:
      return TFaseReden::PassenOp;
    case TKnikpadEinde::Stelsel:
      return TFaseReden::Stelsel;
    case TKnikpadEinde::Onderbroken:
      return TFaseReden::Onderbroken;
    case TKnikpadEinde::Capaciteit:
      return TFaseReden::DoorsnedeNaLus;
  }
  return TFaseReden::GeenToestand;
}

TKnikpad::TKnikpad(FaseRekenToestand& Toestand, int Knopen, int NormaalKnoop, const TKnikpadOpties& Opties)
    : T(Toestand),
      n(Knopen),
      normaalKnoop(NormaalKnoop),
      opties(Opties),
      wegGelopen(Toestand.Run.Invoer.Wand.LengteWand),
      // Where the wall carries its normal force on its displaced axis, a fold
      // of the path is the limit of what the wall carries, and a state whose
      // stiffness has a way to lower its energy lies beyond one.
      stabiliteit(StabiliteitTelt(Toestand)),
      bronnen(std::make_unique<TWetBronnen>()),
      geheugen(std::make_unique<TEliminatieGeheugen>()) {}

TKnikpad::~TKnikpad() = default;

TKnikpadUitkomst TKnikpad::Einde(TKnikpadEinde e) {
  stand.uitkomst.Einde = e;
  return stand.uitkomst;
}

TKnikpadUitkomst TKnikpad::VoorbijLengte(double u) {
  stand.uitkomst.Verplaatsing = u;
  return Einde(TKnikpadEinde::VoorbijLengte);
}

double TKnikpad::Oordeel() { return TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop).Maat(); }

// The laws as the spring routine gives them at this state, with the points
// where they change, and the pieces the state is on.
bool TKnikpad::WettenNemen() {
  {
    const TTijdelijk<TWetBronnen*> bron(T.WetBronnen, bronnen.get());
    KrachtenPerIteratie(T, true);
  }
  if (T.Gestopt) return false;
  KnikWettenMaken(T, *bronnen, n, wetten);
  GrondStukkenBijStand(T, wetten, n, grond);
  SteunStukkenBijStand(T, steunen);
  // The bending laws the test of the state just took again at this state's
  // normal force, where they are these laws' already.
  capaciteitGang = {};
  if (opties.Buiging && !vast.Leeg()) {
    // The sections' capacities at the normal force the phase starts with,
    // from which the path's own move to those of the laws it is on.
    TBuigwetten begin;
    BuigwettenMaken(T, n, begin);
    buiging = std::move(vast);
    vast = {};
    if (begin.Knoop.size() == buiging.Knoop.size())
      for (std::size_t i = 0; i < begin.Knoop.size(); ++i)
        capaciteitGang.push_back({begin.Knoop[i].MuMin, begin.Knoop[i].MuMax, buiging.Knoop[i].MuMin, buiging.Knoop[i].MuMax});
  } else if (opties.Buiging && !genomen.Leeg() && BuigwettenGelden(T, genomen))
    buiging = std::move(genomen);
  else if (opties.Buiging)
    BuigwettenMaken(T, n, buiging);
  genomen = {};
  BuigStukkenBijStand(T, buiging, n, buigStukken);
  stand.uitkomst.Knikken = wetten.Knikken + steunen.Knikken + buiging.Knikken;
  return true;
}

// The system of the pieces the path is on: the anchors and the floor on
// theirs, not as the state's rounding reads them.
void TKnikpad::StelselOpbouwen() {
  KnikTermen(T, wetten, n, grond);
  {
    const TTijdelijk<const int*> ankers(T.AnkerStukken, steunen.Anker.data());
    AnkerTermen(T);
  }
  const TTijdelijk<bool> gegeven(T.VloerContactGegeven, true);
  T.VloerContactBoven = steunen.Contact[0];
  T.VloerContactOnder = steunen.Contact[1];
  ormitra::StelselOpbouwen(T, n, normaalKnoop);
  BuigTermen(T, buiging, n, buigStukken);
}

// The state accepted: within the wall's length, and where the wall carries
// its normal force, stable on the pieces it is on; which floor end presses
// is decided on its own displacements, as its forces are.
TKnikpadUitkomst TKnikpad::Aanvaard() {
  const TKnoopstaat& K = T.Run.Knoop;
  if (const double u = GrootsteVerplaatsing(K, n); !(u <= wegGelopen)) return VoorbijLengte(u);
  if (stabiliteit) {
    GrondStukkenBijStand(T, wetten, n, grond);
    SteunStukkenBijStand(T, steunen);
    StelselOpbouwen();
    if (!NegatieveStijfheden(T, n, normaalKnoop).Stabiel()) return Einde(TKnikpadEinde::Instabiel);
  }
  ormitra::StelselOpbouwen(T, n, normaalKnoop);
  return Einde(TKnikpadEinde::Staat);
}

// Whether a turn of the path at the change of piece w is only the spring
// routine's coupling, never the wall turning over: where the path judges
// the wall's stability at every state it reaches (a state it cannot stand
// in has ended the path before it turns), and where a law took a stiffer
// piece. Elsewhere a law that softens turns the wall over.
bool TKnikpad::AlleenMethode(const TWissel& w) const { return stabiliteit || Verstijft(w); }

// A law's change of piece; returns the piece it had.
int TKnikpad::Wisselen(const TWissel& w) {
  int voor = 0;
  if (w.Soort == TWissel::Anker) {
    voor = std::exchange(steunen.Anker[static_cast<std::size_t>(w.Index - 1)], w.Naar);
  } else if (w.Soort == TWissel::Vloer) {
    voor = std::exchange(steunen.Contact[w.Index], w.Naar != 0) ? 1 : 0;
  } else if (w.Soort == TWissel::Buiging) {
    voor = std::exchange(buigStukken[static_cast<std::size_t>(w.Index)], w.Naar);
  } else {
    voor = GrondWisselen(grond, w);
  }
  return voor;
}

// The solution of the pieces' system refined: its residual at the state
// solved for a correction, with row exchanges.
bool TKnikpad::Verfijnen() {
  StelselOpbouwen();
  TKnoopstaat& K = T.Run.Knoop;
  const MOOT& u = K.Knopen.VerplaatsingMoot;
  const MOOT& m = K.MomentMoot;
  for (int i = 0; i <= n; ++i) {
    TStelselRij& r = T.Stelsel.Rij[i];
    const bool rand = i == 0 || i == n;
    const int buur = i == 0 ? 1 : i - 1;
    for (const int e : {Evenwicht, Kromming}) {
      double rest = r.Rechterlid(e) - r.Eigen(e, Moment) * m[i] - r.Eigen(e, Verplaatsing) * u[i] - r.Buur(e, Moment) * m[buur] -
                    r.Buur(e, Verplaatsing) * u[buur];
      if (!rand) rest -= r.Onder(e, Moment) * m[i + 1] + r.Onder(e, Verplaatsing) * u[i + 1];
      r.Rechterlid(e) = rest;
    }
  }
  if (!StelselOplossenMetRijwissel(T.Stelsel, n)) return false;
  MOOT du, dm;
  StapUitOplossing(T, n, false, du, dm);
  return Zetten(K, n, du, dm, 1) <= wegGelopen;
}

// Whether the state in the node arrays is the wall's: it passes the
// convergence test on the laws, and its curvatures are its sections'.
bool TKnikpad::Houdt() { return Oordeel() <= 1 && !BuigingVerschoven(); }

// Whether the wall's bending laws, taken again at the state's normal force
// (which the wall friction sets, and which moves with the state), put the
// state's curvatures elsewhere than the laws the path is on: a state the
// soil balances is the wall's only where its curvatures are its sections'
// too.
bool TKnikpad::BuigingVerschoven() {
  if (buiging.Leeg()) return false;
  if (BuigwettenGelden(T, buiging)) return BuigAfwijking(T, buiging, buigStukken, buiging, n) > opties.BuigingGelijk;
  // The sections asked at the state's moments first; only where they put a
  // curvature elsewhere are the laws taken again, which bridge the jumps
  // of the secants as the path's do.
  if (BuigAfwijkingBijStand(T, buiging, buigStukken, n) <= opties.BuigingGelijk) return false;
  BuigwettenMaken(T, n, genomen, &buiging);
  return BuigAfwijking(T, buiging, buigStukken, genomen, n) > opties.BuigingGelijk;
}

// The end of a stretch of the path on the laws just taken, found without
// walking it: the system solved on the pieces of the state, then on those
// of that solution, and so on. A solution on the pieces it was solved on is
// a state of the laws, and the laws do not fall, so it is the one their
// system has: the state the stretch's steps end at. Where the solves come to
// one within opties.Sprongen, within the wall's length and with every
// moment clear of its section's capacity, the path is there with the whole
// change carried, and ends as a stretch walked to it ends; else nothing has
// moved.
bool TKnikpad::Springen() {
  if (opties.Sprongen <= 0 || buiging.Leeg() || herbegonnen || !gehouden.empty()) return false;
  TKnoopstaat& K = T.Run.Knoop;
  const MOOT& h = T.ElementLengteMoot;
  const MOOT u0 = K.Knopen.VerplaatsingMoot, m0 = K.MomentMoot;
  const TGrondStukken grond0 = grond;
  const TSteunStukken steunen0 = steunen;
  const std::vector<int> buig0 = buigStukken;
  // Whether every moment the capacity is judged on keeps clear of it at
  // the stretch's start and end: the path stops where one reaches it, and a
  // moment near it may pass it on the way and come back.
  const auto binnen = [&] {
    const double f = opties.SprongCapaciteit;
    for (int i = 1; i < n; ++i) {
      const TBuigwet& w = buiging.Knoop[static_cast<std::size_t>(i)];
      for (const double M : {MiddenMoment(h, m0, i), MiddenMoment(h, K.MomentMoot, i), m0[i], K.MomentMoot[i]})
        if (!(M <= f * w.MuMax && M >= f * w.MuMin)) return false;
    }
    return true;
  };
  MOOT du, dm;
  TGrondStukken g;
  TSteunStukken st;
  std::vector<int> b;
  for (int k = 0; k < opties.Sprongen; ++k) {
    ++T.KnikpadStappen;
    StelselOpbouwen();
    if (T.Gestopt || !StelselOplossenGetoetst(T.Stelsel, n, geheugen.get())) break;
    StapUitOplossing(T, n, true, du, dm, opties.KleineStap);
    Zetten(K, n, du, dm, 1);
    GrondStukkenBijStand(T, wetten, n, g);
    SteunStukkenBijStand(T, st);
    BuigStukkenBijStand(T, buiging, n, b);
    const bool zelfde = g == grond && st.Anker == steunen.Anker && st.Contact[0] == steunen.Contact[0] &&
                        st.Contact[1] == steunen.Contact[1] && b == buigStukken;
    if (zelfde) {
      if (!(GrootsteVerplaatsing(K, n) <= wegGelopen) || !binnen()) break;
      stand.overig = 0;
      return true;
    }
    grond = g;
    steunen.Anker = st.Anker;
    steunen.Contact[0] = st.Contact[0];
    steunen.Contact[1] = st.Contact[1];
    buigStukken = b;
  }
  K.Knopen.VerplaatsingMoot = u0;
  K.MomentMoot = m0;
  grond = grond0;
  steunen = steunen0;
  buigStukken = buig0;
  return false;
}

// The law at the point takes its next piece. Where several leave theirs
// where the step starts, the first of them in the fixed order the ratio
// test finds them in (the least index first); the next step's own point
// takes the next, so that a point where many laws change is crossed law by
// law.
void TKnikpad::Kruisen(const TKnikOpStap& Knik) {
  stand.overKnik = true;
  TWissel w = Knik.Wissel;
  w.Van = Wisselen(w);
  stand.gekruist = Knik.Lezing;
  stand.richting = Knik.Richting;
  stand.gewisseld = w;
}

// The node a law acts at.
int TKnikpad::KnoopVan(const TWissel& w) const {
  switch (w.Soort) {
    case TWissel::Geen: return -1;
    case TWissel::Anker:
      return w.Index >= 1 && w.Index <= static_cast<int>(steunen.Wetten.size()) ? steunen.Wetten[static_cast<std::size_t>(w.Index - 1)].Knoop : -1;
    case TWissel::Vloer: return VloerEinde(T, w.Index).first;
    default: return w.Index;
  }
}

struct TKnikpad::TEindBeeld {
  MOOT u, m;
  TKnikWetten wetten;
  TGrondStukken grond;
  TSteunStukken steunen;
  TBuigwetten buiging;
  std::vector<int> buigStukken;
  std::vector<std::array<double, 4>> capaciteitGang;
  TStand stand;
};

TKnikpad::TEindBeeld TKnikpad::Bewaren() const {
  const TKnoopstaat& K = T.Run.Knoop;
  return {K.Knopen.VerplaatsingMoot, K.MomentMoot, wetten, grond, steunen, buiging, buigStukken, capaciteitGang, stand};
}

void TKnikpad::Terugzetten(TEindBeeld&& Beeld) {
  TKnoopstaat& K = T.Run.Knoop;
  K.Knopen.VerplaatsingMoot = Beeld.u;
  K.MomentMoot = Beeld.m;
  wetten = std::move(Beeld.wetten);
  grond = std::move(Beeld.grond);
  steunen = std::move(Beeld.steunen);
  buiging = std::move(Beeld.buiging);
  buigStukken = std::move(Beeld.buigStukken);
  capaciteitGang = std::move(Beeld.capaciteitGang);
  stand = std::move(Beeld.stand);
}

TKnikpadUitkomst TKnikpad::Volgen() {
  const int stappenVoor = T.KnikpadStappen;
  TKnoopstaat& K = T.Run.Knoop;
  const MOOT beginU = K.Knopen.VerplaatsingMoot, beginM = K.MomentMoot;
  TKnikpadUitkomst u = Lopen();
  // A path that turned back where a law took a stiffer piece (a soil spring
  // leaving its active or passive pressure, an anchor taking force again)
  // met no limit of the wall's: the element loads each take the mean of two
  // nodes' springs, and near a section's capacity, where the wall's bending
  // holds hardly any moment, that one-sided coupling alone can turn the
  // path. The path is taken again from where it started with that law held
  // on the piece it was on, up to where the whole change is carried; there
  // the laws are taken again, every one free, and the path goes on to the
  // balance under them. Where that ends in a state or at a section's
  // capacity, the phase has its end; else the turn stands as the end, and
  // the phase is another method's.
  if (u.Einde == TKnikpadEinde::Verstijving) {
    const TKnikpadUitkomst gekeerd = u;
    TEindBeeld beeld = Bewaren();
    TBuigwetten naGeheelGekeerd = std::move(naGeheel);
    // A change of piece held already, or none, would only take the same
    // path again.
    const auto nieuw = [&](const TWissel& w) {
      TKnikOpStap h;
      h.Gehouden = &gehouden;
      return w.Soort != TWissel::Geen && !h.IsGehouden(w);
    };
    while (u.Einde == TKnikpadEinde::Verstijving && gehouden.size() < static_cast<std::size_t>(opties.MaxGehouden) && nieuw(u.Omslag)) {
      gehouden.push_back(u.Omslag);
      K.Knopen.VerplaatsingMoot = beginU;
      K.MomentMoot = beginM;
      naGeheel = {};
      Opnieuw();
      u = Lopen();
    }
    if (u.Einde != TKnikpadEinde::Staat && u.Einde != TKnikpadEinde::Capaciteit && u.Einde != TKnikpadEinde::Onderbroken) {
      Terugzetten(std::move(beeld));
      u = gekeerd;
      naGeheel = std::move(naGeheelGekeerd);
      gehouden.clear();
    }
  }
  // The path carried the whole change on the bending laws of the normal
  // force the phase started with, and went on from there on those of the
  // normal force the wall friction then gave, with no share of the change
  // left to load it: whatever it met on the way it met under a load of the
  // laws' difference alone, not the phase's. Where it met a point of change
  // there that it did not come through, the path is taken once more from the
  // phase's start, on the laws of that normal force from the first step, so
  // that the phase's change carries the wall through its cracking.
  if (u.Einde != TKnikpadEinde::Staat && u.Einde != TKnikpadEinde::Onderbroken && !naGeheel.Leeg()) {
    vast = std::move(naGeheel);
    naGeheel = {};
    K.Knopen.VerplaatsingMoot = beginU;
    K.MomentMoot = beginM;
    Herbeginnen();
    u = Lopen();
  }
  u.Stappen = T.KnikpadStappen - stappenVoor;
  return u;
}

// On a path taken again from the start on the laws of the normal force a
// path before it ended under, the normal force the wall friction sets moves
// from the start's to that one as the change is carried, and each section's
// capacity with it: at the share carried, it lies that far between the two.
void TKnikpad::CapaciteitBijAandeel() {
  const double c = std::clamp(1 - stand.overig, 0.0, 1.0);
  for (std::size_t i = 0; i < capaciteitGang.size(); ++i) {
    const auto& g = capaciteitGang[i];
    TBuigwet& w = buiging.Knoop[i];
    w.MuMin = g[0] + c * (g[2] - g[0]);
    w.MuMax = g[1] + c * (g[3] - g[1]);
  }
}

void TKnikpad::Herbeginnen() {
  herbegonnen = true;
  Opnieuw();
}

void TKnikpad::Opnieuw() { stand = {}; }

// The pieces' system, assembled, solved for the step: the quick elimination
// where its pivots keep their digits, else the same system again with row
// exchanges; where the pieces hold the wall too little, with every spring
// at a limit keeping a vanishing tangent about its limit force for this
// step alone.
TKnikpad::TOplossing TKnikpad::Oplossen() {
  if (StelselOplossenGetoetst(T.Stelsel, n, geheugen.get())) return TOplossing::Opgelost;
  StelselOpbouwen();
  if (StelselOplossenMetRijwissel(T.Stelsel, n)) return TOplossing::Opgelost;
  {
    const TTijdelijk<bool> rest(T.Raaklijn.RestRaaklijn, true);
    StelselOpbouwen();
  }
  if (T.Gestopt) return TOplossing::Onderbroken;
  return StelselOplossenMetRijwissel(T.Stelsel, n) ? TOplossing::Verdwijnend : TOplossing::Singulier;
}

// The largest share of the wall's normal force under which the system as
// assembled (its laws on their pieces) is stable: the geometric stiffness
// grows with the share and nothing else does, so the count changes once
// along it, and is found by halving. -1 where even no normal force stands.
double TKnikpad::GrootsteStabieleAandeel() {
  const TTijdelijk<double> aandeel(T.NormaalkrachtAandeel, 0.0);
  const double tot = aandeel.Oud();
  if (!NegatieveStijfheden(T, n, normaalKnoop).Stabiel()) return -1;
  double staat = 0, valt = tot;
  for (int i = 0; i < 40 && valt - staat > 1e-9 * tot; ++i) {
    T.NormaalkrachtAandeel = (staat + valt) / 2;
    (NegatieveStijfheden(T, n, normaalKnoop).Stabiel() ? staat : valt) = T.NormaalkrachtAandeel;
  }
  return staat;
}

TKnikpadUitkomst TKnikpad::Lopen() {
  // The phase's initial pass is done, so the spring update that gives the
  // laws is a pass of the path.
  if (T.IteratieNummer == 0) T.IteratieNummer = 1;
  if (!WettenNemen()) return Einde(TKnikpadEinde::Onderbroken);
  // From a state the passes reached: it may balance already.
  if (!opties.VanBegin && Houdt()) return Aanvaard();
  if (T.Gestopt) return Einde(TKnikpadEinde::Onderbroken);
  // Far more steps than a path through the laws' pieces takes: it passes
  // each point of change a few times at most.
  const auto grens = [&] { return opties.MaxStappen > 0 ? opties.MaxStappen : 20 * stand.uitkomst.Knikken + 200; };
  springen = true;
  for (int stap = 1;; ++stap) {
    if (stap > grens()) return Einde(TKnikpadEinde::StappenOp);
    if (std::exchange(springen, false)) Springen();
    ++T.KnikpadStappen;
    StelselOpbouwen();
    if (T.Gestopt) return Einde(TKnikpadEinde::Onderbroken);
    if (auto e = Onstabiel()) return *e;
    TStap s;
    if (auto e = StapNemen(s)) return *e;
    if (auto e = KleineStapAanvaard(s)) return *e;
    Richten(s);
    const TKnikOpStap knik = EersteKnik(s);
    if (auto e = CapaciteitEinde(s, knik)) return *e;
    if (auto e = Doorlopen(s, knik)) return *e;
  }
}

// The state the path is at, on the pieces it goes on with, has a way to
// lower its energy: along the loading the wall carries no more of the
// change than it has carried, and beyond a turn of the path it has left
// the states the wall reaches. None where the state is stable, or the path
// does not judge the wall's stability.
std::optional<TKnikpadUitkomst> TKnikpad::Onstabiel() {
  if (!stabiliteit || NegatieveStijfheden(T, n, normaalKnoop).Stabiel()) return std::nullopt;
  if (stand.zin < 0 || 1 - stand.overig < stand.gedragen) return Einde(TKnikpadEinde::Verstijving);
  stand.uitkomst.Aandeel = 1 - stand.overig;
  if (stand.uitkomst.Aandeel == 0) stand.uitkomst.StabielAandeel = GrootsteStabieleAandeel();
  // What made it so: the change of piece the path last crossed.
  stand.uitkomst.Omslag = stand.gewisseld;
  stand.uitkomst.OmslagKnoop = KnoopVan(stand.gewisseld);
  return Einde(TKnikpadEinde::Vouw);
}

// The step of the system the pieces assembled (with its fallbacks), and
// the sections' capacities at the share the path has carried. The end
// where no step was found.
std::optional<TKnikpadUitkomst> TKnikpad::StapNemen(TStap& s) {
  const TOplossing oplossing = Oplossen();
  if (oplossing == TOplossing::Onderbroken) return Einde(TKnikpadEinde::Onderbroken);
  if (oplossing == TOplossing::Singulier) return Einde(TKnikpadEinde::Stelsel);
  s.opgelost = oplossing == TOplossing::Opgelost;
  ++T.IteratieNummer;
  s.klein = StapUitOplossing(T, n, true, s.du, s.dm, opties.KleineStap);
  CapaciteitBijAandeel();
  return std::nullopt;
}

// Where many laws change at nearly one point (stiff springs and a pressing
// floor under a soft wall), the path crosses them a hair's breadth apart
// and the state it is at differs from the pieces' own by far less than the
// test allows: the whole step is judged by the laws themselves, and taken
// back where it does not balance. A step that takes a node's moment past
// the end of its bending law's piece is no such step: the wall's curvature
// changes its law there. The end where the step's state is accepted.
std::optional<TKnikpadUitkomst> TKnikpad::KleineStapAanvaard(const TStap& s) {
  if (!s.opgelost || !s.klein || EersteKnikVanBuiging(T, buiging, n, buigStukken, s.dm).Fractie < 1 ||
      EersteCapaciteit(T, buiging, n, s.dm).Fractie < 1)
    return std::nullopt;
  TKnoopstaat& K = T.Run.Knoop;
  Zetten(K, n, s.du, s.dm, 1);
  KrachtenPerIteratie(T, true);
  if (T.Gestopt) return Einde(TKnikpadEinde::Onderbroken);
  if (Houdt()) return Aanvaard();
  Zetten(K, n, s.du, s.dm, -1);
  return std::nullopt;
}

// Past a point of change the path goes on the way the law crossed: where
// this piece's step would take it back, the path turns. The step is then
// the way the path goes.
void TKnikpad::Richten(TStap& s) {
  if (stand.overKnik && stand.gekruist.Snelheid(s.du, s.dm) * stand.zin * stand.richting < 0) {
    // Turning back from the largest share carried yet: what turned it.
    if (stand.zin > 0 && 1 - stand.overig >= stand.gedragen && stand.gewisseld.Soort != TWissel::Geen) {
      stand.uitkomst.Omslag = stand.gewisseld;
      stand.uitkomst.OmslagKnoop = KnoopVan(stand.gewisseld);
    }
    stand.zin = -stand.zin;
  }
  if (stand.zin < 0)
    for (int i = 0; i <= n; ++i) {
      s.du[i] = -s.du[i];
      s.dm[i] = -s.dm[i];
    }
}

// Along the step every law keeps its piece up to the first point at which
// a spring, an anchor or the floor changes its law, or a node's bending its
// piece: there the out-of-balance forces are those of the start times what
// is left of the step (or more, beyond a fold), and the law takes its next
// piece.
TKnikOpStap TKnikpad::EersteKnik(const TStap& s) const {
  TKnikOpStap knik = EersteKnikVanWetten(T, wetten, n, grond, s.du, &gehouden);
  knik.Nemen(EersteKnikVanSteunen(T, steunen, s.du, &gehouden));
  knik.Nemen(EersteKnikVanBuiging(T, buiging, n, buigStukken, s.dm));
  return knik;
}

// A section that reaches its ultimate moment on the way ends the phase
// there: the wall does not carry the rest of the change, and what the law
// beyond that moment would give is no state of the wall. None where no
// section reaches it before the step's first point of change.
std::optional<TKnikpadUitkomst> TKnikpad::CapaciteitEinde(const TStap& s, const TKnikOpStap& knik) {
  const TCapaciteitOpStap c = EersteCapaciteit(T, buiging, n, s.dm);
  if (!(c.Fractie <= std::min(knik.Fractie, stand.zin > 0 ? 1.0 : HUGE_VAL))) return std::nullopt;
  stand.overig = std::max(0.0, stand.overig * (1 - stand.zin * c.Fractie));
  if (const double u = Zetten(T.Run.Knoop, n, s.du, s.dm, c.Fractie); !(u <= wegGelopen)) return VoorbijLengte(u);
  // Where the path turned back before, the wall carried the largest share
  // it reached and turned over from there; unless a law taking a stiffer
  // piece turned it, which turns no wall over, nor leads it to what the
  // path meets on its way back.
  stand.uitkomst.NaVouw = 1 - stand.overig < stand.gedragen;
  if (stand.uitkomst.NaVouw && AlleenMethode(stand.uitkomst.Omslag)) return Einde(TKnikpadEinde::Verstijving);
  stand.uitkomst.Aandeel = std::max(stand.gedragen, 1 - stand.overig);
  stand.uitkomst.CapaciteitKnoop = c.Knoop;
  stand.uitkomst.Mu = c.Mu;
  return Einde(TKnikpadEinde::Capaciteit);
}

// Along the step to its first point of change, where the law crosses, or
// over the whole of it where the step carries what is left of the change
// (GeheelGedragen). The path's end where it ends on the way: beyond a fold
// with no point of change ahead, beyond a fold that gave back more than a
// snap does, or beyond the wall's length.
std::optional<TKnikpadUitkomst> TKnikpad::Doorlopen(const TStap& s, const TKnikOpStap& knik) {
  // Beyond a fold with no point of change ahead the path runs off.
  if (stand.zin < 0 && !std::isfinite(knik.Fractie)) return Einde(TKnikpadEinde::Verloren);
  const bool heel = stand.zin > 0 && !(knik.Fractie < 1);
  const double overigVoor = stand.overig;
  stand.overig = heel ? 0 : std::max(0.0, stand.overig * (1 - stand.zin * knik.Fractie));
  if (!heel) stand.gedragen = std::max(stand.gedragen, 1 - stand.overig);
  // Beyond a fold the wall has given back more of the change than a snap
  // does: it turns over there, and the phase does not stand; unless what
  // turned the path was a law taking a stiffer piece, which turns no wall
  // over: the path ends, and the phase is another method's.
  if (stand.zin < 0 && stand.gedragen - (1 - stand.overig) > opties.TerugMarge) {
    stand.uitkomst.Aandeel = stand.gedragen;
    return Einde(AlleenMethode(stand.uitkomst.Omslag) ? TKnikpadEinde::Verstijving : TKnikpadEinde::Vouw);
  }
  if (const double u = Zetten(T.Run.Knoop, n, s.du, s.dm, heel ? 1 : knik.Fractie); !(u <= wegGelopen)) return VoorbijLengte(u);
  if (!heel) {
    Kruisen(knik);
    return std::nullopt;
  }
  return GeheelGedragen(s, knik, overigVoor);
}

// The state of the last piece, where the step carried what was left of the
// change: judged by the laws themselves. On stiff springs the solve leaves
// a residual of its own rounding: the pieces' system once more for the
// correction of what it leaves. The end where the state is accepted; none
// where the path goes on (Overig: what was left of the change before the
// step).
std::optional<TKnikpadUitkomst> TKnikpad::GeheelGedragen(const TStap& s, const TKnikOpStap& knik, double Overig) {
  KrachtenPerIteratie(T, true);
  if (T.Gestopt) return Einde(TKnikpadEinde::Onderbroken);
  for (int verfijning = 0; verfijning < 3 && Oordeel() > 1; ++verfijning) {
    if (!Verfijnen()) break;
    KrachtenPerIteratie(T, true);
    if (T.Gestopt) return Einde(TKnikpadEinde::Onderbroken);
  }
  const bool balans = Oordeel() <= 1;
  if (balans && !BuigingVerschoven()) return Aanvaard();
  // Pieces that left the wall without support have no state of their own:
  // the vanishing tangents gave one, which does not balance, and the path
  // goes on along the step to where a law changes its piece.
  if (!balans && !s.opgelost && std::isfinite(knik.Fractie)) {
    stand.overig = std::max(0.0, Overig * (1 - knik.Fractie));
    stand.gedragen = std::max(stand.gedragen, 1 - stand.overig);
    if (const double u = Zetten(T.Run.Knoop, n, s.du, s.dm, knik.Fractie - 1); !(u <= wegGelopen)) return VoorbijLengte(u);
    Kruisen(knik);
    return std::nullopt;
  }
  // The laws moved with the state (the share of the normal force, which the
  // wall friction sets, and with it the sections' bending): the path goes on
  // from here on the laws as they are now, and the pieces met under the laws
  // before are not pieces of these.
  const bool buigingVerschoof = !buiging.Leeg() && !BuigwettenGelden(T, buiging);
  if (!WettenNemen()) return Einde(TKnikpadEinde::Onderbroken);
  if (buigingVerschoof && !herbegonnen && naGeheel.Leeg()) naGeheel = buiging;
  springen = true;
  gehouden.clear();
  stand.gewisseld = {};
  stand.zin = 1;
  stand.overKnik = false;
  return std::nullopt;
}

namespace {

// What a path ended with, written into T; the phase's reason.
TFaseReden UitkomstSchrijven(FaseRekenToestand& T, const TKnikpadUitkomst& u) {
  T.KnikpadKnikken = u.Knikken;
  if (u.Einde == TKnikpadEinde::VoorbijLengte) T.VerplaatsingVoorbijLengte = u.Verplaatsing;
  // What turned the path back, said once for either stop that names it.
  std::string omslag = u.Einde == TKnikpadEinde::Vouw || u.NaVouw ? OmslagTekst(T.Run, u.Omslag, u.OmslagKnoop) : std::string();
  if (u.Einde == TKnikpadEinde::Vouw || u.Einde == TKnikpadEinde::Instabiel) {
    T.VouwAandeel = u.Aandeel;
    T.VouwOmslag = std::move(omslag);
    T.StabielAandeel = u.StabielAandeel;
  }
  if (u.Einde == TKnikpadEinde::Capaciteit) T.Run.Toestand.Capaciteit = {u.Aandeel, u.CapaciteitKnoop, u.Mu, u.NaVouw, std::move(omslag)};
  return u.Reden();
}

}  // namespace

TFaseReden KnikpadVolgen(FaseRekenToestand& T, int n, int normaalKnoop, const TKnikpadOpties& Opties) {
  TKnikpad pad(T, n, normaalKnoop, Opties);
  return UitkomstSchrijven(T, pad.Volgen());
}

TFaseReden KnikpadRekenen(FaseRekenToestand& T) {
  T.Einde = TFaseReden::Evenwicht;
  T.Gestopt = false;
  T.Raaklijn = KnikpadBeleid();
  // The soil totals of the last spring update are summed however the phase
  // ends, as the iteration's.
  struct TTotalenBijEinde {
    FaseRekenToestand& T;
    ~TTotalenBijEinde() { OpenTotalenSommeren(T); }
  } totalenBijEinde{T};
  int normaalKnoop = 0;
  const int n = FaseBegin(T, normaalKnoop);
  if (n < 1 || T.Gestopt) return T.Einde == TFaseReden::Evenwicht ? TFaseReden::Onderbroken : T.Einde;
  T.Run.Krachten.EindcriteriumFase = 0;
  // A diaphragm wall on its sections' own diagrams: the path follows its
  // bending as a law, and its state is the wall's, cracked as its moments
  // say. The section is judged on it as at the end of the stiffness steps,
  // which have nothing left to do; a phase that changes nothing the wall
  // carries keeps its state, as in the passes.
  if (BuigingAlsWet(T.Run.Invoer, T.Instellingen.Stijfheidswet)) {
    if (T.FaseNr > 1 && !T.Instellingen.Alleenstaand && VorigeToestandHoudt(T, n, normaalKnoop)) return DiepwandStaatAfsluiten(T);
    TKnikpad pad(T, n, normaalKnoop, {.Buiging = true, .Sprongen = 12});
    const TFaseReden uit = UitkomstSchrijven(T, pad.Volgen());
    if (!pad.Buiging().Leeg()) {
      if (uit == TFaseReden::DoorsnedeNaLus) {
        // The section at its ultimate moment, judged where the path
        // reached it: a fault of the section itself stops the phase as in
        // the passes, else the moment beyond the capacity.
        if (DiepwandStaatAfsluiten(T) == TFaseReden::DoorsnedeInLus) return T.Einde;
        if (T.Run.Toestand.FoutcodeMKappa == 0) T.Run.Toestand.FoutcodeMKappa = 3;
        return T.Einde = TFaseReden::DoorsnedeNaLus;
      }
      if (uit != TFaseReden::Evenwicht) return T.Einde = uit;
      return DiepwandStaatAfsluiten(T);
    }
  }
  // The state the path reaches passes the convergence test as it is.
  const auto pad = [&] {
    const TFaseReden uit = KnikpadVolgen(T, n, normaalKnoop, {});
    if (uit == TFaseReden::Evenwicht) return true;
    T.Einde = uit;
    return false;
  };
  return StijfheidsLus(T, n, pad, [] { return true; });
}

}  // namespace ormitra
