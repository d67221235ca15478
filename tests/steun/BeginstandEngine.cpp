// The working state and hooks of the phase calculation.
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Glijvlakfeiten.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/WandStijfheden.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding engineDeel([](Beginstand& b) {
  b.Onthouden(WeerstandsmomentMoot, PlastischWeerstandsmomentMoot, VloeispanningMoot,
              WapeningsspanningMoot, WandwrijvingActiefRechts, WandwrijvingPassiefRechts,
              WandwrijvingActiefLinks, WandwrijvingPassiefLinks, ReductieFactorPhiC, PhiCCycli,
              MKappaStijfheid, CulmannGeslaagd, HuidigeLaagNr, CulmannActief, CulmannWigAantal,
              CulmannKrachten, AnkerKrachtRechts, AnkerKrachtLinks,
              VerendSteunpuntKracht, VastSteunpuntKracht, InklemmingKracht,
              OnderwaterbetonKrachtBoven, OnderwaterbetonKrachtOnder, UitvoerBestand,
              UitvoerBestandsnaam, AantalEvaluatiesNietMogelijk, EindcriteriumFase, FaseEinde, AantalFoutmeldingen, FoutlijstOpen,
              Foutmeldingen, GlijvlakFeiten);
  // The run's state.
  b.Onthouden(FaseGestoptInRun, BouwfaseGeslaagd, EvenwichtGevonden, MoeizameConvergentie, MetPartieleFactoren, FaseRapporteren, MootIndelingOpnieuw, CulmannGeometrieBewaren, KranzMislukt, PhiCReductieBezig, UitvoerAfgesloten, VloeiSpanningOverschreden, NietVoldoende, LengteVariant, FaseCulmann, BouwfaseOnderwaterbeton, FoutcodeMKappa, MaxUCWand, MaxUCAnkers, MaxMomentAbsoluut, MaxVerplaatsingAbsoluut, AantalKnopen, KnoopAfstand, FictieveLabdaActiefLinks, FictieveLabdaPassiefLinks, FictieveLabdaNeutraalLinks, FictieveLabdaActiefRechts, FictieveLabdaPassiefRechts, FictieveLabdaNeutraalRechts, KritiekeGlijcirkel, DwarskrachtNulpunt, PhiAnkerschot);
  // The result and Culmann stores start without blocks, and so read zero.
  b.Onthouden(ResultaatAantalKnopen);
  b.Daarna([] { VrijgevenRunOpslagen(); });
});

}  // namespace
}  // namespace ormitra::teststeun
