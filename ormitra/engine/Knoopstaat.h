#pragma once
// The node state of the engine that outlives one phase calculation: the
// arrays of the phase being computed, the copies kept for the next phase,
// the memories of the iteration, the installation state of anchors and
// supports and the phase totals.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {


// The state of the nodes that a phase hands on to the next: the displacement
// and, per side, the reference stresses, the modulus, the tri-linear stresses,
// the state code and the presence of soil. Knopen holds the phase being
// computed, KnopenVorigeFase what the last phase computed to the end left;
// keeping a phase for the next is one call.
struct TKnoopToestand {
  MOOT VerplaatsingMoot;
  MOOT ActieveSpanningRechts, ActieveSpanningLinks;
  MOOT PassieveSpanningRechts, PassieveSpanningLinks;
  MOOT NeutraleSpanningRechts, NeutraleSpanningLinks;
  MOOT BeddingsmodulusRechts, BeddingsmodulusLinks;
  MOOT TriLineaireSpanningRechts, TriLineaireSpanningLinks;
  MOOT MaxTriLineaireSpanningRechts, MaxTriLineaireSpanningLinks;
  MootC GrondToestandRechts, GrondToestandLinks;
  MootB GrondAanwezigRechts, GrondAanwezigLinks;

  // Takes nodes 0..n of every array from k; the nodes beyond keep theirs.
  void Overnemen(const TKnoopToestand& k, int n) {
    const auto kopie = [n](auto& naar, const auto& van) {
      for (int i = 0; i <= n; ++i) naar[i] = van[i];
    };
    kopie(VerplaatsingMoot, k.VerplaatsingMoot);
    kopie(ActieveSpanningRechts, k.ActieveSpanningRechts);
    kopie(ActieveSpanningLinks, k.ActieveSpanningLinks);
    kopie(PassieveSpanningRechts, k.PassieveSpanningRechts);
    kopie(PassieveSpanningLinks, k.PassieveSpanningLinks);
    kopie(NeutraleSpanningRechts, k.NeutraleSpanningRechts);
    kopie(NeutraleSpanningLinks, k.NeutraleSpanningLinks);
    kopie(BeddingsmodulusRechts, k.BeddingsmodulusRechts);
    kopie(BeddingsmodulusLinks, k.BeddingsmodulusLinks);
    kopie(TriLineaireSpanningRechts, k.TriLineaireSpanningRechts);
    kopie(TriLineaireSpanningLinks, k.TriLineaireSpanningLinks);
    kopie(MaxTriLineaireSpanningRechts, k.MaxTriLineaireSpanningRechts);
    kopie(MaxTriLineaireSpanningLinks, k.MaxTriLineaireSpanningLinks);
    kopie(GrondToestandRechts, k.GrondToestandRechts);
    kopie(GrondToestandLinks, k.GrondToestandLinks);
    kopie(GrondAanwezigRechts, k.GrondAanwezigRechts);
    kopie(GrondAanwezigLinks, k.GrondAanwezigLinks);
  }
};
// The node state of one run (TRekenrun::Knoop). A new run starts with every
// array and total at zero.
struct TKnoopstaat {
  TKnoopToestand Knopen{}, KnopenVorigeFase{};

  MOOT MomentMoot{}, DwarskrachtMoot{};
  MOOT KorreldrukRechtsMoot{}, KorreldrukLinksMoot{};
  MOOT WaterdrukRechtsMoot{}, WaterdrukLinksMoot{};
  MOOT VeerNulspanningRechts{}, VeerNulspanningLinks{};
  MOOT VeerVerschuivingRechts{}, VeerVerschuivingLinks{};
  MOOT StijfheidEIMoot{}, WerkendeBreedteMoot{};
  Reeks<MOOT, 1, MaxBouwfasen> NormaalkrachtMoot{};
  Reeks<MOOT, 1, MaxBouwfasen> VerticaleKrachtRechtsMoot{}, VerticaleKrachtLinksMoot{};
  // The highest phase whose normal force or wall friction above may hold
  // anything but zeros; every phase above it holds zeros. The start of a
  // sequence clears the phases it computes, and most of those were never
  // reached by a run: this spares reading or writing their tables again.
  // Whatever writes into a phase's tables says so first.
  int HoogsteFaseMetKrachten = 0;
  void KrachtenVanFase(int p) {
    if (p > HoogsteFaseMetKrachten) HoogsteFaseMetKrachten = p;
  }

  MOOT VerplaatsingVorigeIteratie{}, VerplaatsingVorigeStap{}, StijfheidEIVorigeStap{};

  Reeks<double, 0, MaxAnkers> AnkerBeginVerplaatsingRechts{}, AnkerBeginVerplaatsingLinks{};
  Reeks<bool, 1, MaxAnkers> AnkerOngewijzigdRechts{}, AnkerOngewijzigdLinks{};
  Reeks<bool, 1, MaxAnkers> AnkerVastgezetRechts{}, AnkerVastgezetLinks{};
  Reeks<Reeks<double, 1, 3>, 1, MaxSteunpunten> VerendSteunpuntBeginVerplaatsing{};
  Reeks<double, 1, MaxSteunpunten> VastSteunpuntBeginVerplaatsing{};
  Reeks<Reeks<double, 1, 2>, 1, MaxSteunpunten> InklemmingBeginVerplaatsing{};
  double OnderwaterbetonVerplaatsingBoven = 0, OnderwaterbetonVerplaatsingOnder = 0;

  Reeks<int, 1, MaxAnkersFase> AnkerKnoop{};  // right anchors first, then left
  Reeks<int, 1, MaxSteunpunten> VerendSteunpuntKnoop{}, VastSteunpuntKnoop{}, InklemmingKnoop{};
  FaseAantal OnderwaterbetonKnoopBoven{}, OnderwaterbetonKnoopOnder{};

  bool FaseOngewijzigd = false;
  double VerhangRechts = 0, VerhangLinks = 0;
  Reeks<double, 0, MaxLaagRij> VolumegewichtVerhangRechts{}, VolumegewichtVerhangLinks{};
  double WaterkrachtVerhangRechts = 0, WaterkrachtVerhangLinks = 0;  // extra water force of the seepage

  // Phase totals summed by the soil springs.
  double GemobiliseerdeKrachtRechts = 0, GemobiliseerdeKrachtLinks = 0;
  double VerticaleKrachtRechts = 0, VerticaleKrachtLinks = 0;
  double MaxNeutraleKrachtRechts = 0, MaxNeutraleKrachtLinks = 0;
  double MaxActieveKrachtRechts = 0, MaxActieveKrachtLinks = 0;
  double MaxPassieveKrachtRechts = 0, MaxPassieveKrachtLinks = 0;
  double WaterkrachtRechts = 0, WaterkrachtLinks = 0;
};

}  // namespace ormitra
