#include "ormitra/invoer/Invoerrecords.h"

#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

// Every record starts as zero, false or empty, and needs no code to get
// there: the program's start sets nothing in an order of its own.
int AantalBouwfasen = 0;
TRekenopties Rekenopties{};
bool BepalingGlijvlakken = false;
std::string TekstBovenUitvoer;
FaseTekst TekstBouwfase;
TWandInvoer Wand{};
TEurocodeInstellingen EurocodeInstellingen{};
TKansinstellingen Kansinstellingen{};
double GlijvlakRasterX1 = 0, GlijvlakRasterY1 = 0, GlijvlakRasterX2 = 0, GlijvlakRasterY2 = 0;
int GlijvlakAantalX = 0, GlijvlakAantalY = 0;
double GlijvlakAfstand1 = 0, GlijvlakAfstand2 = 0;
int GlijvlakAantalStralen = 0;
TPeilen Peilen{};
TGekniktMaaiveldLasten GekniktMaaiveldLasten{};
TVlakkeBelastingen VlakkeBelastingen{};
TNormaalkrachtWand NormaalkrachtWand{};
THorizontaleKrachten HorizontaleKrachten{};
TMomenten Momenten{};
TWillekeurigeBelastingWand WillekeurigeBelastingWand{};
TVerendeSteunpunten VerendeSteunpunten{};
TVasteSteunpunten VasteSteunpunten{};
TInklemmingen Inklemmingen{};
FaseAantal OnderwaterbetonZijde{};
FaseGetal OnderwaterbetonBovenkant{}, OnderwaterbetonOnderkant{};
TVerankering Verankering{};
TAardbevingsBelasting AardbevingsBelasting{};
TGrondlagen Grondlagen{};
// Default-initialised rather than braced: clang 14 crashes when it tries the
// braced form as a constant initialiser of these 1,300 strings (the fuzz
// build uses clang); both forms give the same values.
TGrondinvoer Grondinvoer;

namespace {
// The safety store saves these records: wherever they are, the writer is set.
const bool safetyStoreAangemeld = (SafetyStoreSchrijver = &OpslaanSafetyStore, true);
}  // namespace

void VulRekeninvoer() {
  ElkInvoerRecord(Rekeninvoer, [](const auto& invoer, auto& run) { run = invoer; });
  auto& getypt = Rekeninvoer.GetypteBelastingen;
  getypt.VlakkeBelastingen = VlakkeBelastingen;
  getypt.GekniktMaaiveldLasten = GekniktMaaiveldLasten;
  getypt.NormaalkrachtWand = NormaalkrachtWand;
  getypt.HorizontaleKrachten = HorizontaleKrachten;
  getypt.Momenten = Momenten;
  getypt.WillekeurigeBelastingWand = WillekeurigeBelastingWand;
}

}  // namespace ormitra
