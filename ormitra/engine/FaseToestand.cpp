#include "ormitra/engine/FaseToestand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

namespace {

template <class A, class T>
void Vullen(A& a, int van, int tot, T w) {
  for (int i = van; i <= tot; ++i) a[i] = w;
}

// The start of a sequence of phases clears these arrays at nodes
// 0..LaatsteGewisteKnoop before anything reads them: what they held before
// does not reach the phase. A model of 200 elements ends at node 201, so
// that node is cleared too; left from an earlier run, its displacement and
// stresses would be the toe's start.
constexpr int LaatsteGewisteKnoop = MaxKnoop;
std::array<MOOT*, 25> GewistBijBegin(TKnoopstaat& K) {
  TKnoopToestand& k = K.Knopen;
  TKnoopToestand& v = K.KnopenVorigeFase;
  return {&v.VerplaatsingMoot, &v.BeddingsmodulusRechts, &v.BeddingsmodulusLinks, &k.NeutraleSpanningRechts,
          &k.NeutraleSpanningLinks, &k.PassieveSpanningRechts, &k.PassieveSpanningLinks, &k.ActieveSpanningRechts,
          &k.ActieveSpanningLinks, &k.TriLineaireSpanningRechts, &k.TriLineaireSpanningLinks,
          &k.MaxTriLineaireSpanningRechts, &k.MaxTriLineaireSpanningLinks, &v.MaxTriLineaireSpanningRechts,
          &v.MaxTriLineaireSpanningLinks, &K.VeerVerschuivingRechts, &K.VeerVerschuivingLinks, &K.WerkendeBreedteMoot,
          &K.MomentMoot, &K.DwarskrachtMoot, &K.KorreldrukRechtsMoot, &K.KorreldrukLinksMoot, &K.WaterdrukRechtsMoot,
          &K.WaterdrukLinksMoot, &K.VerplaatsingVorigeIteratie};
}

// The nodes 1..n of one side with soil that are not held at a limit but
// ended within the iteration's tolerance of one (their modulus times the
// break-off criterion Criterium) get that limit's code; node
// 0, which the springs never visit, follows node 1 as it does in a pass.
// The stress such a node carries into the next phase as the one it reached
// at that limit is the stress it ended with, not the limit itself: the next
// phase's law starts through the state the node carried, so that a phase
// that changes nothing keeps it (where the passes settle slowly, near the
// wall's limit, their criterion is loosened and the tolerance grew to some
// kilopascals).
void GrensBinnenTolerantie(MootC& Toestand, const MootB& Aanwezig, const MOOT& Spanning, MOOT& Actief, MOOT& Passief,
                           const MOOT& Modulus, int n, double Criterium) {
  for (int i = 1; i <= n; ++i) {
    if (!Aanwezig[i] || Toestand[i] == u'A' || Toestand[i] == u'P') continue;
    const double tolerantie = std::fabs(Modulus[i]) * Criterium;
    if (std::fabs(Spanning[i] - Actief[i]) < tolerantie) {
      Toestand[i] = u'A';
      Actief[i] = Spanning[i];
    } else if (std::fabs(Passief[i] - Spanning[i]) < tolerantie) {
      Toestand[i] = u'P';
      Passief[i] = Spanning[i];
    } else {
      continue;
    }
    if (i == 1) Toestand[0] = Toestand[1];
  }
}

}  // namespace

void FaseBeginToestand(FaseRekenToestand& T) {
  TKnoopstaat& K = T.Run.Knoop;
  T.KnoopVeer.Vullen(0);
  T.KnoopVeerScheef.Vullen(0);
  T.ElementLengteMoot.Vullen(0);
  T.KnoopBelasting.Vullen(0);
  // Node 0 is never visited by the spring routine and keeps this code.
  K.Knopen.GrondToestandRechts[0] = u'-';
  K.Knopen.GrondToestandLinks[0] = u'-';
  K.KnopenVorigeFase.GrondToestandRechts.Vullen(u'-');
  K.KnopenVorigeFase.GrondToestandLinks.Vullen(u'-');
  T.EffectieveVeerRechts.Vullen(0);
  T.EffectieveVeerLinks.Vullen(0);
  K.AnkerOngewijzigdRechts.Vullen(false);
  K.AnkerOngewijzigdLinks.Vullen(false);
  T.TotaleSpanningRechtsVorige = 0;
  T.TotaleSpanningLinksVorige = 0;
  T.Convergentie.IteratieFoutVorige = 1e8;
  K.AnkerBeginVerplaatsingRechts.Vullen(0);
  K.AnkerBeginVerplaatsingLinks.Vullen(0);

  constexpr int laatste = LaatsteGewisteKnoop;
  Vullen(K.KnopenVorigeFase.GrondAanwezigRechts, 0, laatste, false);
  Vullen(K.KnopenVorigeFase.GrondAanwezigLinks, 0, laatste, false);
  for (MOOT* m : GewistBijBegin(K)) Vullen(*m, 0, laatste, 0.0);
  if (T.Instellingen.KnoopmodelOpnieuw) Vullen(T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant], 0, laatste, 0.0);
  // A phase computed on its own starts each evaluation from the
  // displacements of the one before.
  if (!T.Instellingen.Alleenstaand) Vullen(K.Knopen.VerplaatsingMoot, 0, laatste, 0.0);
  if (!T.Run.Invoer.Wand.DamwandGekozen) {
    // The whole cracking history, the largest moment each node carried and
    // the branch of its diagram included: a sequence starts from the
    // unloaded, uncracked wall, and a length of a series after another must
    // not unload from the moments of the one before.
    InitialiserenGescheurd(T.Run.Pass.Diepwand);
    // The compression zone the stress of an uncracked node is measured
    // from: the one an earlier run or pass left would give the same input
    // another reinforcement stress.
    Vullen(T.Run.Pass.Diepwand.Xu, 0, laatste, 0.0);
  }

  K.AnkerVastgezetRechts.Vullen(false);
  K.AnkerVastgezetLinks.Vullen(false);
  Nullen(K.VastSteunpuntBeginVerplaatsing);
  Nullen(K.VerendSteunpuntBeginVerplaatsing);
  Nullen(K.InklemmingBeginVerplaatsing);
  K.OnderwaterbetonVerplaatsingBoven = 0;
  K.OnderwaterbetonVerplaatsingOnder = 0;

  T.Run.Toestand.MaxMomentAbsoluut = 0;
  T.Run.Toestand.MaxVerplaatsingAbsoluut = 0;
  // The seepage gradients are left as the phase's preparation set them: the
  // first phase gets the same correction as every other one.

  // The normal force and wall friction of the phases the sequence computes.
  // The passes before the first counting one read the wall friction as it
  // stands; left from an earlier run it would make the diaphragm wall's
  // stiffness history, and so the results, depend on what ran before. The
  // phases before the first one of the sequence keep theirs: an unchanged
  // phase takes them over.
  // The phases above the highest one written hold zeros already.
  const int eerste = std::clamp(T.FaseNr, 1, MaxBouwfasen);
  for (int p = eerste; p <= std::clamp(K.HoogsteFaseMetKrachten, eerste, MaxBouwfasen); ++p) {
    K.NormaalkrachtMoot[p].Vullen(0);
    K.VerticaleKrachtRechtsMoot[p].Vullen(0);
    K.VerticaleKrachtLinksMoot[p].Vullen(0);
  }
  K.HoogsteFaseMetKrachten = eerste - 1;
}

void FaseToestandBewaren(TRekenrun& Run) {
  TKnoopstaat& K = Run.Knoop;
  const double criterium = Run.Krachten.EindcriteriumFase;
  const int n = std::min(Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], MaxKnoop);
  if (n < 0) return;
  K.KnopenVorigeFase.Overnemen(K.Knopen, n);
  TKnoopToestand& v = K.KnopenVorigeFase;
  GrensBinnenTolerantie(v.GrondToestandRechts, v.GrondAanwezigRechts, K.KorreldrukRechtsMoot, v.ActieveSpanningRechts,
                        v.PassieveSpanningRechts, v.BeddingsmodulusRechts, n, criterium);
  GrensBinnenTolerantie(v.GrondToestandLinks, v.GrondAanwezigLinks, K.KorreldrukLinksMoot, v.ActieveSpanningLinks,
                        v.PassieveSpanningLinks, v.BeddingsmodulusLinks, n, criterium);
}

namespace {

// A node array of the engine's state: its first element and the size of one.
struct TKnoopReeks {
  std::byte* begin;
  std::size_t grootte;
};
template <class T>
TKnoopReeks Knoopreeks(Reeks<T, 0, MaxKnoop>& r) {
  return {reinterpret_cast<std::byte*>(&r.w[0]), sizeof(T)};
}

// The engine's node arrays a phase calculation starts from or leaves, in
// groups by what a new calculation of the phase does with them.
struct TKnoopGroepen {
  std::vector<TKnoopReeks> gewist;    // cleared by the start of a sequence
  std::vector<TKnoopReeks> diepwand;  // written for a diaphragm wall only
  std::vector<TKnoopReeks> kladblok;  // written before read in a stiffness step
  std::vector<TKnoopReeks> overige;
};
// The groups of the node arrays of run Run.
TKnoopGroepen KnoopGroepen(TRekenrun& Run) {
  TKnoopstaat& K = Run.Knoop;
  TFaseKrachten& Kr = Run.Krachten;
  TKnoopGroepen g;
  const std::array<MOOT*, 25> gewistBijBegin = GewistBijBegin(K);
  for (MOOT* m : gewistBijBegin) g.gewist.push_back(Knoopreeks(*m));
  TDiepwandResultaten& d = Run.Pass.Diepwand;
  for (MOOT* m : {&d.MrLinks, &d.MeLinks, &d.MplLinks, &d.MuLinks, &d.KrLinks, &d.KeLinks, &d.KplLinks, &d.KuLinks,
                  &d.MrRechts, &d.MeRechts, &d.MplRechts, &d.MuRechts, &d.KrRechts, &d.KeRechts, &d.KplRechts,
                  &d.KuRechts, &d.MaxMomentLinks, &d.MaxMomentRechts, &d.Xu, &d.EpsSU, &Kr.WapeningsspanningMoot})
    g.diepwand.push_back(Knoopreeks(*m));
  for (MootI* m : {&d.KappaLijnLinks, &d.KappaLijnRechts}) g.diepwand.push_back(Knoopreeks(*m));
  for (MootB* m : {&d.GescheurdLinks, &d.GescheurdRechts}) g.diepwand.push_back(Knoopreeks(*m));
  g.kladblok.push_back(Knoopreeks(K.StijfheidEIVorigeStap));
  const auto gewist = [&gewistBijBegin](const MOOT* m) {
    return std::find(gewistBijBegin.begin(), gewistBijBegin.end(), m) != gewistBijBegin.end();
  };
  for (TKnoopToestand* k : {&K.Knopen, &K.KnopenVorigeFase}) {
    for (MOOT* m : {&k->VerplaatsingMoot, &k->ActieveSpanningRechts, &k->ActieveSpanningLinks,
                    &k->PassieveSpanningRechts, &k->PassieveSpanningLinks, &k->NeutraleSpanningRechts,
                    &k->NeutraleSpanningLinks, &k->BeddingsmodulusRechts, &k->BeddingsmodulusLinks,
                    &k->TriLineaireSpanningRechts, &k->TriLineaireSpanningLinks, &k->MaxTriLineaireSpanningRechts,
                    &k->MaxTriLineaireSpanningLinks})
      if (!gewist(m)) g.overige.push_back(Knoopreeks(*m));
    for (MootC* m : {&k->GrondToestandRechts, &k->GrondToestandLinks}) g.overige.push_back(Knoopreeks(*m));
    for (MootB* m : {&k->GrondAanwezigRechts, &k->GrondAanwezigLinks}) g.overige.push_back(Knoopreeks(*m));
  }
  for (MOOT* m : {&K.MomentMoot, &K.DwarskrachtMoot, &K.KorreldrukRechtsMoot, &K.KorreldrukLinksMoot,
                  &K.WaterdrukRechtsMoot, &K.WaterdrukLinksMoot, &K.VeerNulspanningRechts, &K.VeerNulspanningLinks,
                  &K.VeerVerschuivingRechts, &K.VeerVerschuivingLinks, &K.StijfheidEIMoot, &K.WerkendeBreedteMoot,
                  &K.VerplaatsingVorigeIteratie, &K.VerplaatsingVorigeStap, &Kr.WeerstandsmomentMoot,
                  &Kr.PlastischWeerstandsmomentMoot, &Kr.VloeispanningMoot})
    if (!gewist(m)) g.overige.push_back(Knoopreeks(*m));
  return g;
}

// The phase's own node arrays of the per-phase tables.
std::array<TKnoopReeks, 3> FaseReeksen(TKnoopstaat& K, int p) {
  return {Knoopreeks(K.NormaalkrachtMoot[p]), Knoopreeks(K.VerticaleKrachtRechtsMoot[p]),
          Knoopreeks(K.VerticaleKrachtLinksMoot[p])};
}

// The rest of the engine's state, each item as a reference to the live
// object; the phase's own entries of the per-phase tables are taken apart.
// Whether the phase equals the one before is among them: a diaphragm wall's
// first pass takes the wall friction over on the flag as the phase before
// left it, before the pass decides it for this phase.
auto OverigeToestand(TRekenrun& Run) {
  TKnoopstaat& K = Run.Knoop;
  return std::tie(K.HoogsteFaseMetKrachten, K.AnkerBeginVerplaatsingRechts, K.AnkerBeginVerplaatsingLinks,
                  K.AnkerOngewijzigdRechts, K.AnkerOngewijzigdLinks, K.AnkerVastgezetRechts, K.AnkerVastgezetLinks,
                  K.VerendSteunpuntBeginVerplaatsing, K.VastSteunpuntBeginVerplaatsing, K.InklemmingBeginVerplaatsing,
                  K.OnderwaterbetonVerplaatsingBoven, K.OnderwaterbetonVerplaatsingOnder, Run.Toestand.MaxMomentAbsoluut,
                  Run.Toestand.MaxVerplaatsingAbsoluut, K.GemobiliseerdeKrachtRechts, K.GemobiliseerdeKrachtLinks,
                  K.VerticaleKrachtRechts, K.VerticaleKrachtLinks, K.MaxNeutraleKrachtRechts, K.MaxNeutraleKrachtLinks,
                  K.MaxActieveKrachtRechts, K.MaxActieveKrachtLinks, K.MaxPassieveKrachtRechts, K.MaxPassieveKrachtLinks,
                  K.WaterkrachtRechts, K.WaterkrachtLinks, Run.Krachten.AnkerKrachtRechts, Run.Krachten.AnkerKrachtLinks,
                  Run.Krachten.VerendSteunpuntKracht, Run.Krachten.VastSteunpuntKracht, Run.Krachten.InklemmingKracht,
                  Run.Krachten.EindcriteriumFase, Run.Toestand.MoeizameConvergentie,
                  Run.Toestand.FoutcodeMKappa, K.FaseOngewijzigd);
}
auto FaseGetallen(TRekenrun& Run, int p) {
  return std::tie(Run.Krachten.OnderwaterbetonKrachtBoven[p], Run.Krachten.OnderwaterbetonKrachtOnder[p]);
}

// Room for every node array at every node.
std::size_t KnoopRuimte(TRekenrun& Run, const TKnoopGroepen& g) {
  std::size_t r = 0;
  for (const auto* groep : {&g.gewist, &g.diepwand, &g.kladblok, &g.overige})
    for (const TKnoopReeks& k : *groep) r += k.grootte * (MaxKnoop + 1);
  for (const TKnoopReeks& k : FaseReeksen(Run.Knoop, 1)) r += k.grootte * (MaxKnoop + 1);
  return r;
}

}  // namespace

struct TFaseEindToestand::TInhoud {
  std::remove_cvref_t<decltype(std::apply([](auto&... x) { return std::make_tuple(x...); },
                                          OverigeToestand(std::declval<TRekenrun&>())))>
      Overige;
  std::remove_cvref_t<decltype(std::apply([](auto&... x) { return std::make_tuple(x...); }, FaseGetallen(std::declval<TRekenrun&>(), 1)))> Fase;
  std::vector<std::byte> Knopen;
  // The node arrays of the run the copy was last taken of or put back into,
  // found once per run.
  const TRekenrun* groepenVan = nullptr;
  TKnoopGroepen groepen;
  const TKnoopGroepen& Groepen(TRekenrun& Run) {
    if (groepenVan != &Run) {
      groepen = KnoopGroepen(Run);
      groepenVan = &Run;
      if (Knopen.empty()) Knopen.resize(KnoopRuimte(Run, groepen));
    }
    return groepen;
  }
};

TFaseEindToestand::TFaseEindToestand() : inhoud_(std::make_unique<TInhoud>()) {}
TFaseEindToestand::~TFaseEindToestand() = default;
TFaseEindToestand::TFaseEindToestand(TFaseEindToestand&&) noexcept = default;
TFaseEindToestand& TFaseEindToestand::operator=(TFaseEindToestand&&) noexcept = default;

template <class F>
void TFaseEindToestand::ElkeKnoopreeks(TRekenrun& Run, F f) const {
  const TKnoopGroepen& g = inhoud_->Groepen(Run);
  const auto groep = [&](const std::vector<TKnoopReeks>& reeksen, int van, int tot) {
    for (const TKnoopReeks& k : reeksen) f(k, van, tot);
  };
  // An empty range is written as tot = -1.
  groep(g.overige, 0, knopen_);
  groep(g.gewist, 0, sequentie_ ? -1 : knopen_);
  groep(g.diepwand, 0, diepwand_ ? knopen_ : -1);
  groep(g.kladblok, 0, alles_ ? knopen_ : -1);
  for (const TKnoopReeks& k : FaseReeksen(Run.Knoop, fase_)) f(k, 0, knopen_);
}

void TFaseEindToestand::Bewaren(TRekenrun& Run, int FaseNr) { Nemen(Run, FaseNr, MaxKnoop, false, true, true); }

void TFaseEindToestand::BewarenVoorHerberekening(TRekenrun& Run, int FaseNr, bool BeginReeks) {
  // The start of a sequence, and in a series every phase, builds the node
  // model again, perhaps with more nodes than it has now.
  const bool nieuwModel = BeginReeks || Run.Invoer.Wand.LengteKeuze == 2;
  const int n = nieuwModel ? MaxKnoop : std::clamp(Run.Toestand.AantalKnopen[std::clamp(Run.Toestand.LengteVariant, 1, MaxLengten)], 0, MaxKnoop);
  Nemen(Run, FaseNr, n, BeginReeks, !Run.Invoer.Wand.DamwandGekozen, false);
}

void TFaseEindToestand::Nemen(TRekenrun& Run, int FaseNr, int AantalKnopenFase, bool Sequentie, bool Diepwand,
                              bool Alles) {
  fase_ = std::clamp(FaseNr, 1, MaxBouwfasen);
  knopen_ = AantalKnopenFase;
  sequentie_ = Sequentie;
  diepwand_ = Diepwand;
  alles_ = Alles;
  inhoud_->Overige = OverigeToestand(Run);
  inhoud_->Fase = FaseGetallen(Run, fase_);
  Knoopreeksen(Run, true);
}

void TFaseEindToestand::Terugzetten(TRekenrun& Run) const {
  OverigeToestand(Run) = inhoud_->Overige;
  FaseGetallen(Run, fase_) = inhoud_->Fase;
  Knoopreeksen(Run, false);
}

void TFaseEindToestand::Knoopreeksen(TRekenrun& Run, bool NaarKopie) const {
  // The room of the copy is made as the run's arrays are first found.
  inhoud_->Groepen(Run);
  std::byte* kopie = inhoud_->Knopen.data();
  ElkeKnoopreeks(Run, [&](const TKnoopReeks& k, int van, int tot) {
    if (tot < van) return;
    const std::size_t grootte = static_cast<std::size_t>(tot - van + 1) * k.grootte;
    std::byte* levend = k.begin + static_cast<std::size_t>(van) * k.grootte;
    std::memcpy(NaarKopie ? kopie : levend, NaarKopie ? levend : kopie, grootte);
    kopie += grootte;
  });
}


}  // namespace ormitra
