#include "ormitra/engine/FaseToestand.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "ormitra/engine/Ankers.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

namespace {

template <class A, class T>
void Vullen(A& a, int van, int tot, T w) {
  for (int i = van; i <= tot; ++i) a[i] = w;
}

// The nodes 1..n of one side with soil that are not held at a limit but
// ended within the iteration's tolerance of one get that limit's code; node
// 0, which the springs never visit, follows node 1 as it does in a pass.
void GrensBinnenTolerantie(MootC& Toestand, const MootB& Aanwezig, const MOOT& Spanning, const MOOT& Actief,
                           const MOOT& Passief, const MOOT& Modulus, int n) {
  for (int i = 1; i <= n; ++i) {
    if (!Aanwezig[i] || Toestand[i] == u'A' || Toestand[i] == u'P') continue;
    const double tolerantie = std::fabs(Modulus[i]) * EindcriteriumFase;
    if (std::fabs(Spanning[i] - Actief[i]) < tolerantie)
      Toestand[i] = u'A';
    else if (std::fabs(Passief[i] - Spanning[i]) < tolerantie)
      Toestand[i] = u'P';
    else
      continue;
    if (i == 1) Toestand[0] = Toestand[1];
  }
}

}  // namespace

void FaseBeginToestand(FaseRekenToestand& T) {
  T.KnoopVeer.Vullen(0);
  T.ElementLengteMoot.Vullen(0);
  T.KnoopBelasting.Vullen(0);
  // Node 0 is never visited by the spring routine and keeps this code.
  Knopen.GrondToestandRechts[0] = u'-';
  Knopen.GrondToestandLinks[0] = u'-';
  KnopenVorigeFase.GrondToestandRechts.Vullen(u'-');
  KnopenVorigeFase.GrondToestandLinks.Vullen(u'-');
  T.EffectieveVeerRechts.Vullen(0);
  T.EffectieveVeerLinks.Vullen(0);
  AnkerOngewijzigdRechts.Vullen(false);
  AnkerOngewijzigdLinks.Vullen(false);
  T.TotaleSpanningRechtsVorige = 0;
  T.TotaleSpanningLinksVorige = 0;
  T.IteratieFoutVorige = 1e8;
  AnkerBeginVerplaatsingRechts.Vullen(0);
  AnkerBeginVerplaatsingLinks.Vullen(0);

  constexpr int laatste = MaxKnoop - 1;  // nodes 0..200
  Vullen(KnopenVorigeFase.GrondAanwezigRechts, 0, laatste, false);
  Vullen(KnopenVorigeFase.GrondAanwezigLinks, 0, laatste, false);
  TKnoopToestand& k = Knopen;
  TKnoopToestand& v = KnopenVorigeFase;
  for (MOOT* m : {&v.VerplaatsingMoot, &v.BeddingsmodulusRechts, &v.BeddingsmodulusLinks,
                  &k.NeutraleSpanningRechts, &k.NeutraleSpanningLinks, &k.PassieveSpanningRechts,
                  &k.PassieveSpanningLinks, &k.ActieveSpanningRechts, &k.ActieveSpanningLinks,
                  &k.TriLineaireSpanningRechts, &k.TriLineaireSpanningLinks, &k.MaxTriLineaireSpanningRechts,
                  &k.MaxTriLineaireSpanningLinks, &v.MaxTriLineaireSpanningRechts,
                  &v.MaxTriLineaireSpanningLinks, &VeerVerschuivingRechts, &VeerVerschuivingLinks,
                  &WerkendeBreedteMoot, &MomentMoot, &DwarskrachtMoot, &KorreldrukRechtsMoot,
                  &KorreldrukLinksMoot, &WaterdrukRechtsMoot, &WaterdrukLinksMoot, &VerplaatsingVorigeIteratie})
    Vullen(*m, 0, laatste, 0.0);
  if (MootIndelingOpnieuw) Vullen(KnoopAfstand[LengteVariant], 0, laatste, 0.0);
  // The probabilistic run starts each evaluation from the displacements of
  // the one before.
  if (!Rekeninvoer.Rekenopties.ProbabilistischeBerekening) Vullen(Knopen.VerplaatsingMoot, 0, laatste, 0.0);
  if (!Rekeninvoer.Wand.DamwandGekozen) {
    Vullen(DiepwandResultaten.GescheurdLinks, 0, laatste, false);
    Vullen(DiepwandResultaten.GescheurdRechts, 0, laatste, false);
    // The compression zone the stress of an uncracked node is measured
    // from: the one an earlier run or pass left would give the same input
    // another reinforcement stress.
    Vullen(DiepwandResultaten.Xu, 0, laatste, 0.0);
  }

  AnkerVastgezetRechts.Vullen(false);
  AnkerVastgezetLinks.Vullen(false);
  Nullen(VastSteunpuntBeginVerplaatsing);
  Nullen(VerendSteunpuntBeginVerplaatsing);
  Nullen(InklemmingBeginVerplaatsing);
  OnderwaterbetonVerplaatsingBoven = 0;
  OnderwaterbetonVerplaatsingOnder = 0;

  MaxMomentAbsoluut = 0;
  MaxVerplaatsingAbsoluut = 0;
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
  for (int p = eerste; p <= std::clamp(HoogsteFaseMetKrachten, eerste, MaxBouwfasen); ++p) {
    NormaalkrachtMoot[p].Vullen(0);
    VerticaleKrachtRechtsMoot[p].Vullen(0);
    VerticaleKrachtLinksMoot[p].Vullen(0);
  }
  HoogsteFaseMetKrachten = eerste - 1;
}

void FaseToestandBewaren() {
  const int n = std::min(AantalKnopen[LengteVariant], MaxKnoop);
  if (n < 0) return;
  KnopenVorigeFase.Overnemen(Knopen, n);
  TKnoopToestand& v = KnopenVorigeFase;
  GrensBinnenTolerantie(v.GrondToestandRechts, v.GrondAanwezigRechts, KorreldrukRechtsMoot, v.ActieveSpanningRechts,
                        v.PassieveSpanningRechts, v.BeddingsmodulusRechts, n);
  GrensBinnenTolerantie(v.GrondToestandLinks, v.GrondAanwezigLinks, KorreldrukLinksMoot, v.ActieveSpanningLinks,
                        v.PassieveSpanningLinks, v.BeddingsmodulusLinks, n);
}

namespace {

// The engine's state a phase calculation starts from or leaves, each item as
// a reference to the live object; the phase's own rows of the per-phase
// tables are taken apart.
auto LevendeToestand() {
  return std::tie(Knopen, KnopenVorigeFase, MomentMoot, DwarskrachtMoot, KorreldrukRechtsMoot, KorreldrukLinksMoot,
                  WaterdrukRechtsMoot, WaterdrukLinksMoot, VeerNulspanningRechts, VeerNulspanningLinks,
                  VeerVerschuivingRechts, VeerVerschuivingLinks, StijfheidEIMoot, WerkendeBreedteMoot,
                  HoogsteFaseMetKrachten, VerplaatsingVorigeIteratie, VerplaatsingVorigeStap, StijfheidEIVorigeStap,
                  AnkerBeginVerplaatsingRechts, AnkerBeginVerplaatsingLinks, AnkerOngewijzigdRechts,
                  AnkerOngewijzigdLinks, AnkerVastgezetRechts, AnkerVastgezetLinks, VerendSteunpuntBeginVerplaatsing,
                  VastSteunpuntBeginVerplaatsing, InklemmingBeginVerplaatsing, OnderwaterbetonVerplaatsingBoven,
                  OnderwaterbetonVerplaatsingOnder, DiepwandResultaten, MaxMomentAbsoluut, MaxVerplaatsingAbsoluut,
                  WeerstandsmomentMoot, PlastischWeerstandsmomentMoot, VloeispanningMoot, WapeningsspanningMoot,
                  GemobiliseerdeKrachtRechts, GemobiliseerdeKrachtLinks, VerticaleKrachtRechts, VerticaleKrachtLinks,
                  MaxNeutraleKrachtRechts, MaxNeutraleKrachtLinks, MaxActieveKrachtRechts, MaxActieveKrachtLinks,
                  MaxPassieveKrachtRechts, MaxPassieveKrachtLinks, WaterkrachtRechts, WaterkrachtLinks,
                  AnkerKrachtRechts, AnkerKrachtLinks, VerendSteunpuntKracht, VastSteunpuntKracht, InklemmingKracht,
                  EindcriteriumFase, MoeizameConvergentie, TweedePadNodig, FoutcodeMKappa);
}
auto FaseRijen(int p) {
  return std::tie(NormaalkrachtMoot[p], VerticaleKrachtRechtsMoot[p], VerticaleKrachtLinksMoot[p],
                  OnderwaterbetonKrachtBoven[p], OnderwaterbetonKrachtOnder[p]);
}

}  // namespace

struct TFaseEindToestand::TInhoud {
  std::remove_cvref_t<decltype(std::apply([](auto&... x) { return std::make_tuple(x...); }, LevendeToestand()))> Algemeen;
  std::remove_cvref_t<decltype(std::apply([](auto&... x) { return std::make_tuple(x...); }, FaseRijen(1)))> Fase;
};

TFaseEindToestand::TFaseEindToestand() : inhoud_(std::make_unique<TInhoud>()) {}
TFaseEindToestand::~TFaseEindToestand() = default;

void TFaseEindToestand::Bewaren(int FaseNr) {
  fase_ = std::clamp(FaseNr, 1, MaxBouwfasen);
  inhoud_->Algemeen = LevendeToestand();
  inhoud_->Fase = FaseRijen(fase_);
}

void TFaseEindToestand::Terugzetten() const {
  LevendeToestand() = inhoud_->Algemeen;
  FaseRijen(fase_) = inhoud_->Fase;
}

}  // namespace ormitra
