#include "ormitra/model/Invoerbewaring.h"

#include <string>
#include <utility>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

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

// The run's results inside the input records go into the copy before it is
// put back, so that they survive the restore.
void ResultatenBehouden(TInvoerKopie& k) {
  const TDiepwandEig& d = ormitra::Wand.DiepwandEig;
  TDiepwandEig& b = k.Wand.DiepwandEig;
  for (auto veld : {&TDiepwandEig::MrLinks, &TDiepwandEig::MeLinks, &TDiepwandEig::MplLinks, &TDiepwandEig::MuLinks,
                    &TDiepwandEig::KrLinks, &TDiepwandEig::KeLinks, &TDiepwandEig::KplLinks, &TDiepwandEig::KuLinks,
                    &TDiepwandEig::MrRechts, &TDiepwandEig::MeRechts, &TDiepwandEig::MplRechts,
                    &TDiepwandEig::MuRechts, &TDiepwandEig::KrRechts, &TDiepwandEig::KeRechts,
                    &TDiepwandEig::KplRechts, &TDiepwandEig::KuRechts, &TDiepwandEig::MaxMomentLinks,
                    &TDiepwandEig::MaxMomentRechts, &TDiepwandEig::Xu, &TDiepwandEig::EpsSU})
    b.*veld = d.*veld;
  b.KappaLijnLinks = d.KappaLijnLinks;
  b.KappaLijnRechts = d.KappaLijnRechts;
  b.GescheurdLinks = d.GescheurdLinks;
  b.GescheurdRechts = d.GescheurdRechts;

  const TEurocodeInstellingen& e = ormitra::EurocodeInstellingen;
  k.EurocodeInstellingen.Combinatie = e.Combinatie;
  k.EurocodeInstellingen.PassZonderFactoren = e.PassZonderFactoren;
  k.EurocodeInstellingen.LaatsteCombinatie = e.LaatsteCombinatie;
  k.EurocodeInstellingen.AantalCombinaties = e.AantalCombinaties;

  // The anchors' copies of their types' properties, which every run makes.
  const TVerankering& a = ormitra::Verankering;
  for (auto veld : {&TVerankering::AnkerEModulusLinks, &TVerankering::AnkerOppervlakLinks,
                    &TVerankering::AnkerVloeikrachtLinks, &TVerankering::AnkerVloeikrachtSigmaLinks,
                    &TVerankering::AnkerVoorspanningLinks, &TVerankering::AnkerEModulusRechts,
                    &TVerankering::AnkerOppervlakRechts, &TVerankering::AnkerVloeikrachtRechts,
                    &TVerankering::AnkerVloeikrachtSigmaRechts, &TVerankering::AnkerVoorspanningRechts})
    k.Verankering.*veld = a.*veld;

  k.AardbevingsBelasting.VerticaleVersnelling = ormitra::AardbevingsBelasting.VerticaleVersnelling;

  const TGrondlagen& g = ormitra::Grondlagen;
  TGrondlagen& h = k.Grondlagen;
  // Coefficients the user entered are input; those the program computes
  // are not (the project file leaves them out).
  if (k.Rekenopties.LabdasDoorProgramma)
    for (auto veld : {&TGrondlagen::LabdaActiefLinks, &TGrondlagen::LabdaPassiefLinks,
                      &TGrondlagen::LabdaNeutraalLinks, &TGrondlagen::LabdaActiefRechts,
                      &TGrondlagen::LabdaPassiefRechts, &TGrondlagen::LabdaNeutraalRechts})
      h.*veld = g.*veld;
  for (auto veld : {&TGrondlagen::CohesieTermActiefLinks, &TGrondlagen::CohesieTermPassiefLinks,
                    &TGrondlagen::CohesieTermActiefRechts, &TGrondlagen::CohesieTermPassiefRechts})
    h.*veld = g.*veld;
  for (auto veld : {&TGrondlagen::FactorPhiLinks, &TGrondlagen::FactorCohesieLinks, &TGrondlagen::FactorGewichtLinks,
                    &TGrondlagen::FactorPhiRechts, &TGrondlagen::FactorCohesieRechts,
                    &TGrondlagen::FactorGewichtRechts})
    h.*veld = g.*veld;
  h.FactorAnkerTijdelijk = g.FactorAnkerTijdelijk;
  h.FactorAnkerPermanent = g.FactorAnkerPermanent;
  h.FactorDraagvermogen = g.FactorDraagvermogen;
  h.FactorGlijden = g.FactorGlijden;
  h.FactorGronddrukweerstand = g.FactorGronddrukweerstand;
  for (auto veld : {&TGrondlagen::SchelpfactorSterkteLinks, &TGrondlagen::SchelpfactorSterkteRechts,
                    &TGrondlagen::SchelpfactorCohesieLinks, &TGrondlagen::SchelpfactorCohesieRechts,
                    &TGrondlagen::SchelpfactorStijfheidLinks, &TGrondlagen::SchelpfactorStijfheidRechts})
    h.*veld = g.*veld;
}

}  // namespace

TInvoerBewaker::TInvoerBewaker() : kopie_(std::make_unique<TInvoerKopie>()) {
  ElkRecord(*kopie_, [](const auto& invoer, auto& kopie) { kopie = invoer; });
}

TInvoerBewaker::~TInvoerBewaker() {
  ResultatenBehouden(*kopie_);
  ElkRecord(*kopie_, [](auto& invoer, auto& kopie) { invoer = std::move(kopie); });
}

}  // namespace ormitra
