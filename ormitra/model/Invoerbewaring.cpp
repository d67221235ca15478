#include "ormitra/model/Invoerbewaring.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Geheugen.h"

namespace ormitra {

namespace {

// A record kept as a plain copy, or, when it is a large block of plain
// numbers and flags, as its pieces that hold something: most of such a
// record (25 phases, 25 layers, both sides) is zeros in a real problem, and a
// copy of the zeros would claim that memory at every run's start.
template <class T, bool Schaars = std::is_trivially_copyable_v<T> && (sizeof(T) > 8192)>
struct TBewaard {
  T waarde;
  void Nemen(const T& t) { waarde = t; }
  // The field Veld keeps the value t has now when the record is put back.
  template <class Lid>
  void Behouden(const T& t, Lid Veld) {
    waarde.*Veld = t.*Veld;
  }
  void Terugzetten(T& t) { t = std::move(waarde); }
};
template <class T>
struct TBewaard<T, true> {
  platform::TSchaarseKopie kopie;
  std::vector<platform::TSchaarseKopie::TDeel> behouden;
  void Nemen(const T& t) { kopie.Nemen(&t, sizeof t); }
  template <class Lid>
  void Behouden(const T& t, Lid Veld) {
    const auto* veld = reinterpret_cast<const unsigned char*>(&(t.*Veld));
    behouden.push_back({static_cast<std::size_t>(veld - reinterpret_cast<const unsigned char*>(&t)), sizeof(t.*Veld)});
  }
  void Terugzetten(T& t) { kopie.Terugzetten(&t, behouden); }
};

}  // namespace

struct TInvoerKopie {
  TBewaard<int> AantalBouwfasen;
  TBewaard<TRekenopties> Rekenopties;
  TBewaard<bool> BepalingGlijvlakken;
  TBewaard<std::string> TekstBovenUitvoer;
  TBewaard<FaseTekst> TekstBouwfase;
  TBewaard<TWandInvoer> Wand;
  TBewaard<TEurocodeInstellingen> EurocodeInstellingen;
  TBewaard<TKansinstellingen> Kansinstellingen;
  TBewaard<double> GlijvlakRasterX1, GlijvlakRasterY1, GlijvlakRasterX2, GlijvlakRasterY2;
  TBewaard<int> GlijvlakAantalX, GlijvlakAantalY;
  TBewaard<double> GlijvlakAfstand1, GlijvlakAfstand2;
  TBewaard<int> GlijvlakAantalStralen;
  TBewaard<TPeilen> Peilen;
  TBewaard<bool> PeilenOmgerekend;
  TBewaard<TGekniktMaaiveldLasten> GekniktMaaiveldLasten;
  TBewaard<TVlakkeBelastingen> VlakkeBelastingen;
  TBewaard<TNormaalkrachtWand> NormaalkrachtWand;
  TBewaard<THorizontaleKrachten> HorizontaleKrachten;
  TBewaard<TMomenten> Momenten;
  TBewaard<TWillekeurigeBelastingWand> WillekeurigeBelastingWand;
  TBewaard<TVerendeSteunpunten> VerendeSteunpunten;
  TBewaard<TVasteSteunpunten> VasteSteunpunten;
  TBewaard<TInklemmingen> Inklemmingen;
  TBewaard<FaseAantal> OnderwaterbetonZijde;
  TBewaard<FaseGetal> OnderwaterbetonBovenkant, OnderwaterbetonOnderkant;
  TBewaard<TVerankering> Verankering;
  TBewaard<TAardbevingsBelasting> AardbevingsBelasting;
  TBewaard<TGrondlagen> Grondlagen;
  TBewaard<TGrondinvoer> Grondinvoer;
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
  TDiepwandEig& b = k.Wand.waarde.DiepwandEig;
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
  k.EurocodeInstellingen.Behouden(e, &TEurocodeInstellingen::Combinatie);
  k.EurocodeInstellingen.Behouden(e, &TEurocodeInstellingen::PassZonderFactoren);
  k.EurocodeInstellingen.Behouden(e, &TEurocodeInstellingen::LaatsteCombinatie);
  k.EurocodeInstellingen.Behouden(e, &TEurocodeInstellingen::AantalCombinaties);

  // The anchors' copies of their types' properties, which every run makes.
  const TVerankering& a = ormitra::Verankering;
  for (auto veld : {&TVerankering::AnkerEModulusLinks, &TVerankering::AnkerOppervlakLinks,
                    &TVerankering::AnkerVloeikrachtLinks, &TVerankering::AnkerVloeikrachtSigmaLinks,
                    &TVerankering::AnkerVoorspanningLinks, &TVerankering::AnkerEModulusRechts,
                    &TVerankering::AnkerOppervlakRechts, &TVerankering::AnkerVloeikrachtRechts,
                    &TVerankering::AnkerVloeikrachtSigmaRechts, &TVerankering::AnkerVoorspanningRechts})
    k.Verankering.Behouden(a, veld);

  k.AardbevingsBelasting.Behouden(ormitra::AardbevingsBelasting, &TAardbevingsBelasting::VerticaleVersnelling);

  const TGrondlagen& g = ormitra::Grondlagen;
  auto& h = k.Grondlagen;
  // Coefficients the user entered are input; those the program computes
  // are not (the project file leaves them out).
  if (k.Rekenopties.waarde.LabdasDoorProgramma)
    for (auto veld : {&TGrondlagen::LabdaActiefLinks, &TGrondlagen::LabdaPassiefLinks,
                      &TGrondlagen::LabdaNeutraalLinks, &TGrondlagen::LabdaActiefRechts,
                      &TGrondlagen::LabdaPassiefRechts, &TGrondlagen::LabdaNeutraalRechts})
      h.Behouden(g, veld);
  for (auto veld : {&TGrondlagen::CohesieTermActiefLinks, &TGrondlagen::CohesieTermPassiefLinks,
                    &TGrondlagen::CohesieTermActiefRechts, &TGrondlagen::CohesieTermPassiefRechts})
    h.Behouden(g, veld);
  for (auto veld : {&TGrondlagen::FactorPhiLinks, &TGrondlagen::FactorCohesieLinks, &TGrondlagen::FactorGewichtLinks,
                    &TGrondlagen::FactorPhiRechts, &TGrondlagen::FactorCohesieRechts,
                    &TGrondlagen::FactorGewichtRechts})
    h.Behouden(g, veld);
  h.Behouden(g, &TGrondlagen::FactorAnkerTijdelijk);
  h.Behouden(g, &TGrondlagen::FactorAnkerPermanent);
  h.Behouden(g, &TGrondlagen::FactorDraagvermogen);
  h.Behouden(g, &TGrondlagen::FactorGlijden);
  h.Behouden(g, &TGrondlagen::FactorGronddrukweerstand);
  for (auto veld : {&TGrondlagen::SchelpfactorSterkteLinks, &TGrondlagen::SchelpfactorSterkteRechts,
                    &TGrondlagen::SchelpfactorCohesieLinks, &TGrondlagen::SchelpfactorCohesieRechts,
                    &TGrondlagen::SchelpfactorStijfheidLinks, &TGrondlagen::SchelpfactorStijfheidRechts})
    h.Behouden(g, veld);
}

}  // namespace

TInvoerBewaker::TInvoerBewaker() : kopie_(std::make_unique<TInvoerKopie>()) {
  ElkRecord(*kopie_, [](const auto& invoer, auto& kopie) { kopie.Nemen(invoer); });
}

TInvoerBewaker::~TInvoerBewaker() {
  ResultatenBehouden(*kopie_);
  ElkRecord(*kopie_, [](auto& invoer, auto& kopie) { kopie.Terugzetten(invoer); });
}

}  // namespace ormitra
