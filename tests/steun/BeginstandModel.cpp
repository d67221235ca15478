// The problem data, run state, settings and hooks of the model.
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding modelDeel([](Beginstand& b) {
  // Every global of the problem data but the large stores below.
  b.Onthouden(
      AantalBouwfasen, Wand.DamwandGekozen, Rekenopties.ProbabilistischeBerekening, Rekenopties.KlassiekeCoefficienten,
      Rekenopties.NationaleBijlage, Rekenopties.LabdasDoorProgramma, Grondinvoer.GekromdePassieveGlijvlakken, Rekenopties.PassieveLabdasBeperken,
      Rekenopties.GrensPassieveLabdas, Rekenopties.NietLineaireBeddingstijfheid, Rekenopties.ConstanteBeddingstijfheid,
      Grondinvoer.TriLineairKnikpuntA, Grondinvoer.TriLineairKnikpuntB, Rekenopties.ExtraGrondspanningen, Rekenopties.ExtraWaterspanningen,
      Rekenopties.InvloedVerhang, Rekenopties.GekniktMaaiveld, Rekenopties.HellendeWandMaaiveld, Rekenopties.WandwrijvingActiefGelijkPassief,
      Rekenopties.GrondConstantAlleBouwfasen, Rekenopties.NiveausTovNAP, Rekenopties.EnkelePaal, Grondlagen.HandmatigeSchelpfactorLinks,
      Grondlagen.HandmatigeSchelpfactorRechts, BepalingGlijvlakken,
      RotatieStijfheidVerendeSteunpunten, TekstBovenUitvoer, TekstBouwfase,
      Wand.AantalSecties, Wand.SectieOmschrijving, Wand.LengteKeuze, Wand.LengteWand, Wand.StartLengteWand, Wand.DeltaLengteWand,
      Wand.AantalLengten, Wand.EModulusWand, Wand.HellingWand, Wand.BovenkantWandNAP, Wand.DamwandEig, Wand.DiepwandEig,
      Wand.MetInvloedDrukwapening, Wand.GatenWapeningDrukzone, Wand.NormaalkrachtInStijfheid,
      Wand.ExcentriteitSchuifkrachtenGrond, Wand.EigenGewichtDiepwand, Wand.SoortelijkGewichtDiepwand,
      Rekenopties.CentraleVeiligheidDamwand, Rekenopties.CentraleVeiligheidAnker, Rekenopties.CentraleVeiligheidGrond,
      EurocodeInstellingen, Kansinstellingen.BezwijkMechanisme, Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie, Kansinstellingen.AfbreekfoutBeta,
      Kansinstellingen.DifferentieGrootteAlfa, Kansinstellingen.LogNormaleGrondeigenschappen, Kansinstellingen.GrondLinksRechtsGecorreleerd,
      GlijvlakRasterX1, GlijvlakRasterY1, GlijvlakRasterX2, GlijvlakRasterY2, GlijvlakAantalX,
      GlijvlakAantalY, GlijvlakAfstand1, GlijvlakAfstand2, GlijvlakAantalStralen, GekniktMaaiveldLasten, LinkerZijdeKansverdeling, NormaalkrachtWand, HorizontaleKrachten, Momenten,
      WillekeurigeBelastingWand, VasteSteunpunten, VerendeSteunpunten, Inklemmingen, OnderwaterbetonZijde,
      OnderwaterbetonBovenkant, OnderwaterbetonOnderkant, AardbevingsBelasting, Peilen, Verankering, VlakkeBelastingen, Grondlagen, VerhoogdeLaagAantallen, Grondinvoer.LaagNaamLinks, Grondinvoer.LaagNaamRechts,
      Grondlagen.MenardParameters, ResultatenActueel, InvoerFout,
      PlotVoorTekstEditor);
  b.Onthouden(OpslagBijFoutGebeurd, OpslagBijFoutCode);
  b.Onthouden(NumeriekeInstellingen, FormaatDecimaalTeken, UitlijnTeken, ToegestaneTekensGetal,
              ToegestaneTekensGetalZonderSpatie);
  b.Onthouden(Schermweergave, StijlIndex);
  b.Onthouden(VoorbeeldNietGeschreven);
  b.Onthouden(StandaardDirectory, StandaardDataMap, ProfielenMap, InstallatieMap);
  b.Onthouden(BezigMetInlezen, platform::VeiligSchrijvenLimiet, RTFUitvoer, MainForm);
  // The core's interfaces to the layers above.
  b.Haak(&platform::InstallerenHaak<TRekenDiensten>);
  b.Haak(&platform::InstallerenHaak<TGebruikersKoppeling>);
  b.Haak(&platform::InstallerenHaak<THoofdvensterKoppeling>);
  b.Onthouden(TaalBasis, TaalNummer);
  // A test may have read the texts from a table of its own.
  b.Daarna([] { ResourceLocalizer::GebruikenTabel({}); });
});

}  // namespace
}  // namespace ormitra::teststeun
