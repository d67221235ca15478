#pragma once
// The node state of the engine that outlives one phase calculation: the
// arrays of the phase being computed, the copies kept for the next phase,
// the memories of the iteration, the installation state of anchors and
// supports and the phase totals.

#include "ormitra/model/Runtoestandwissen.h"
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
inline TKnoopToestand Knopen{}, KnopenVorigeFase{};

inline MOOT MomentMoot{}, DwarskrachtMoot{};
inline MOOT KorreldrukRechtsMoot{}, KorreldrukLinksMoot{};
inline MOOT WaterdrukRechtsMoot{}, WaterdrukLinksMoot{};
inline MOOT VeerNulspanningRechts{}, VeerNulspanningLinks{};
inline MOOT VeerVerschuivingRechts{}, VeerVerschuivingLinks{};
inline MOOT StijfheidEIMoot{}, WerkendeBreedteMoot{};
inline Reeks<MOOT, 1, MaxBouwfasen> NormaalkrachtMoot{};
inline Reeks<MOOT, 1, MaxBouwfasen> VerticaleKrachtRechtsMoot{}, VerticaleKrachtLinksMoot{};
// The highest phase whose normal force or wall friction above may hold
// anything but zeros; every phase above it holds zeros. The start of a
// sequence clears the phases it computes, and most of those were never
// reached by a run: this spares reading or writing their tables again.
// Whatever writes into a phase's tables says so first.
inline int HoogsteFaseMetKrachten = 0;
inline void KrachtenVanFase(int p) {
  if (p > HoogsteFaseMetKrachten) HoogsteFaseMetKrachten = p;
}

inline MOOT VerplaatsingVorigeIteratie{}, VerplaatsingVorigeStap{}, StijfheidEIVorigeStap{};

inline Reeks<double, 0, MaxAnkers> AnkerBeginVerplaatsingRechts{}, AnkerBeginVerplaatsingLinks{};
inline Reeks<bool, 1, MaxAnkers> AnkerOngewijzigdRechts{}, AnkerOngewijzigdLinks{};
inline Reeks<bool, 1, MaxAnkers> AnkerVastgezetRechts{}, AnkerVastgezetLinks{};
inline Reeks<Reeks<double, 1, 3>, 1, MaxSteunpunten> VerendSteunpuntBeginVerplaatsing{};
inline Reeks<double, 1, MaxSteunpunten> VastSteunpuntBeginVerplaatsing{};
inline Reeks<Reeks<double, 1, 2>, 1, MaxSteunpunten> InklemmingBeginVerplaatsing{};
inline double OnderwaterbetonVerplaatsingBoven = 0, OnderwaterbetonVerplaatsingOnder = 0;

inline Reeks<int, 1, MaxAnkersFase> AnkerKnoop{};  // right anchors first, then left
inline Reeks<int, 1, MaxSteunpunten> VerendSteunpuntKnoop{}, VastSteunpuntKnoop{}, InklemmingKnoop{};
inline FaseAantal OnderwaterbetonKnoopBoven{}, OnderwaterbetonKnoopOnder{};

inline bool FaseOngewijzigd = false;
inline double VerhangRechts = 0, VerhangLinks = 0;
inline Reeks<double, 0, MaxLaagRij> VolumegewichtVerhangRechts{}, VolumegewichtVerhangLinks{};
inline double WaterkrachtVerhangRechts = 0, WaterkrachtVerhangLinks = 0;  // extra water force of the seepage

// Phase totals summed by the soil springs.
inline double GemobiliseerdeKrachtRechts = 0, GemobiliseerdeKrachtLinks = 0;
inline double VerticaleKrachtRechts = 0, VerticaleKrachtLinks = 0;
inline double MaxNeutraleKrachtRechts = 0, MaxNeutraleKrachtLinks = 0;
inline double MaxActieveKrachtRechts = 0, MaxActieveKrachtLinks = 0;
inline double MaxPassieveKrachtRechts = 0, MaxPassieveKrachtLinks = 0;
inline double WaterkrachtRechts = 0, WaterkrachtLinks = 0;

// The arrays a phase hands on to the next, and the underwater concrete's
// displacements, start a new problem at zero.
inline void WissenKnoopstaatNieuwProbleem() {
  NullenSamen(VeerNulspanningRechts, VeerNulspanningLinks, KorreldrukRechtsMoot, KorreldrukLinksMoot,
              WaterdrukRechtsMoot, WaterdrukLinksMoot, Knopen.VerplaatsingMoot);
  OnderwaterbetonVerplaatsingBoven = 0;
  OnderwaterbetonVerplaatsingOnder = 0;
}
inline const bool KnoopstaatAangemeld = AanmeldenRuntoestandWisser(&WissenKnoopstaatNieuwProbleem);

}  // namespace ormitra
