#include "ormitra/model/Invoerbewaring.h"

#include <string>
#include <utility>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// Every input record as a plain copy of the whole record.
struct TInvoerKopie {
  int AantalBouwfasen;
  TRekenopties Rekenopties;
  bool BepalingGlijvlakken;
  std::string TekstBovenUitvoer;
  FaseTekst TekstBouwfase;
  TWandInvoer Wand;
  TEurocodeInstellingen EurocodeInstellingen;
  TKansinstellingen Kansinstellingen;
  double GlijvlakRasterX1, GlijvlakRasterY1, GlijvlakRasterX2, GlijvlakRasterY2;
  int GlijvlakAantalX, GlijvlakAantalY;
  double GlijvlakAfstand1, GlijvlakAfstand2;
  int GlijvlakAantalStralen;
  TPeilen Peilen;
  bool PeilenOmgerekend;
  TGekniktMaaiveldLasten GekniktMaaiveldLasten;
  TVlakkeBelastingen VlakkeBelastingen;
  TNormaalkrachtWand NormaalkrachtWand;
  THorizontaleKrachten HorizontaleKrachten;
  TMomenten Momenten;
  TWillekeurigeBelastingWand WillekeurigeBelastingWand;
  TVerendeSteunpunten VerendeSteunpunten;
  TVasteSteunpunten VasteSteunpunten;
  TInklemmingen Inklemmingen;
  FaseAantal OnderwaterbetonZijde;
  FaseGetal OnderwaterbetonBovenkant, OnderwaterbetonOnderkant;
  TVerankering Verankering;
  TAardbevingsBelasting AardbevingsBelasting;
  TGrondlagen Grondlagen;
  TGrondinvoer Grondinvoer;
};

namespace {

// Every input record and its copy, in one list for both directions.
template <class K, class F>
void ElkRecord(K& k, F&& f) {
  f(ormitra::AantalBouwfasen, k.AantalBouwfasen);
  f(ormitra::Rekenopties, k.Rekenopties);
  f(ormitra::BepalingGlijvlakken, k.BepalingGlijvlakken);
  f(ormitra::TekstBovenUitvoer, k.TekstBovenUitvoer);
  f(ormitra::TekstBouwfase, k.TekstBouwfase);
  f(ormitra::Wand, k.Wand);
  f(ormitra::EurocodeInstellingen, k.EurocodeInstellingen);
  f(ormitra::Kansinstellingen, k.Kansinstellingen);
  f(ormitra::GlijvlakRasterX1, k.GlijvlakRasterX1);
  f(ormitra::GlijvlakRasterY1, k.GlijvlakRasterY1);
  f(ormitra::GlijvlakRasterX2, k.GlijvlakRasterX2);
  f(ormitra::GlijvlakRasterY2, k.GlijvlakRasterY2);
  f(ormitra::GlijvlakAantalX, k.GlijvlakAantalX);
  f(ormitra::GlijvlakAantalY, k.GlijvlakAantalY);
  f(ormitra::GlijvlakAfstand1, k.GlijvlakAfstand1);
  f(ormitra::GlijvlakAfstand2, k.GlijvlakAfstand2);
  f(ormitra::GlijvlakAantalStralen, k.GlijvlakAantalStralen);
  f(ormitra::Peilen, k.Peilen);
  f(ormitra::PeilenOmgerekend, k.PeilenOmgerekend);
  f(ormitra::GekniktMaaiveldLasten, k.GekniktMaaiveldLasten);
  f(ormitra::VlakkeBelastingen, k.VlakkeBelastingen);
  f(ormitra::NormaalkrachtWand, k.NormaalkrachtWand);
  f(ormitra::HorizontaleKrachten, k.HorizontaleKrachten);
  f(ormitra::Momenten, k.Momenten);
  f(ormitra::WillekeurigeBelastingWand, k.WillekeurigeBelastingWand);
  f(ormitra::VerendeSteunpunten, k.VerendeSteunpunten);
  f(ormitra::VasteSteunpunten, k.VasteSteunpunten);
  f(ormitra::Inklemmingen, k.Inklemmingen);
  f(ormitra::OnderwaterbetonZijde, k.OnderwaterbetonZijde);
  f(ormitra::OnderwaterbetonBovenkant, k.OnderwaterbetonBovenkant);
  f(ormitra::OnderwaterbetonOnderkant, k.OnderwaterbetonOnderkant);
  f(ormitra::Verankering, k.Verankering);
  f(ormitra::AardbevingsBelasting, k.AardbevingsBelasting);
  f(ormitra::Grondlagen, k.Grondlagen);
  f(ormitra::Grondinvoer, k.Grondinvoer);
}

}  // namespace

TInvoerBewaker::TInvoerBewaker() : kopie_(std::make_unique<TInvoerKopie>()) {
  ElkRecord(*kopie_, [](const auto& invoer, auto& kopie) { kopie = invoer; });
}

void TInvoerBewaker::Terugzetten() const {
  ElkRecord(*kopie_, [](auto& invoer, const auto& kopie) { invoer = kopie; });
}

TInvoerBewaker::~TInvoerBewaker() {
  ElkRecord(*kopie_, [](auto& invoer, auto& kopie) { invoer = std::move(kopie); });
}

}  // namespace ormitra
