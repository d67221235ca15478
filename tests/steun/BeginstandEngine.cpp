// The working state and hooks of the phase calculation.
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/WandStijfheden.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding engineDeel([](Beginstand& b) {
  b.Onthouden(WeerstandsmomentMoot, PlastischWeerstandsmomentMoot, VloeispanningMoot,
              WapeningsspanningMoot, WandwrijvingActiefRechts, WandwrijvingPassiefRechts,
              WandwrijvingActiefLinks, WandwrijvingPassiefLinks,
              MKappaStijfheid, CulmannGeslaagd, HuidigeLaagNr, CulmannActief, CulmannWigAantal,
              CulmannKrachten, AnkerKrachtRechts, AnkerKrachtLinks,
              VerendSteunpuntKracht, VastSteunpuntKracht, InklemmingKracht,
              OnderwaterbetonKrachtBoven, OnderwaterbetonKrachtOnder, UitvoerBestand,
              UitvoerBestandsnaam, AantalEvaluatiesNietMogelijk, EindcriteriumFase);
  // The run's state and the node state the phases hand on.
  b.Onthouden(UitvoerAfgesloten, LengteVariant, FoutcodeMKappa, AantalKnopen, KnoopAfstand, Knopen, KnopenVorigeFase, MomentMoot, DwarskrachtMoot, KorreldrukRechtsMoot, KorreldrukLinksMoot, WaterdrukRechtsMoot, WaterdrukLinksMoot, VeerNulspanningRechts, VeerNulspanningLinks, VeerVerschuivingRechts, VeerVerschuivingLinks, StijfheidEIMoot, WerkendeBreedteMoot, NormaalkrachtMoot, VerticaleKrachtRechtsMoot, VerticaleKrachtLinksMoot, VerplaatsingVorigeIteratie, VerplaatsingVorigeStap, StijfheidEIVorigeStap, AnkerBeginVerplaatsingRechts, AnkerBeginVerplaatsingLinks, AnkerOngewijzigdRechts, AnkerOngewijzigdLinks, AnkerVastgezetRechts, AnkerVastgezetLinks, VerendSteunpuntBeginVerplaatsing, VastSteunpuntBeginVerplaatsing, InklemmingBeginVerplaatsing, OnderwaterbetonVerplaatsingBoven, OnderwaterbetonVerplaatsingOnder, AnkerKnoop, VerendSteunpuntKnoop, VastSteunpuntKnoop, InklemmingKnoop, OnderwaterbetonKnoopBoven, OnderwaterbetonKnoopOnder, FaseOngewijzigd, VerhangRechts, VerhangLinks, VolumegewichtVerhangRechts, VolumegewichtVerhangLinks, WaterkrachtVerhangRechts, WaterkrachtVerhangLinks, GemobiliseerdeKrachtRechts, GemobiliseerdeKrachtLinks, VerticaleKrachtRechts, VerticaleKrachtLinks, MaxNeutraleKrachtRechts, MaxNeutraleKrachtLinks, MaxActieveKrachtRechts, MaxActieveKrachtLinks, MaxPassieveKrachtRechts, MaxPassieveKrachtLinks, WaterkrachtRechts, WaterkrachtLinks);
});

}  // namespace
}  // namespace ormitra::teststeun
