// What a window computes from the input must not depend on what an earlier
// run left in the engine: the coefficients and the spring characteristic of
// a soil layer and the M-kappa diagram of a section give the same answer
// after the engine's state has been scribbled over.
#include <gtest/gtest.h>

#include <map>

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/plots/MKappaDiagram.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensterkern/Grondconstanten.h"
#include "tests/ormitra/vensterkern/GrondOpties.h"

namespace ormitra::plots {
namespace {

// Every number of x set to a value no calculation would leave there, every
// flag raised: arrays element by element, so a flag holds a valid value.
template <class T>
void Krabbelen(T& x) {
  if constexpr (std::is_same_v<T, bool>)
    x = true;
  else if constexpr (std::is_arithmetic_v<T>)
    x = static_cast<T>(7);
  else
    for (auto& e : x) Krabbelen(e);
}

// The engine's state as a run of another project, in another pass and with
// a reduced strength, could have left it.
void KrabbelenOverEngine() {
  TKnoopstaat& K = LopendeRun().Knoop;
  for (MOOT* m : {&K.Knopen.VerplaatsingMoot, &K.Knopen.ActieveSpanningLinks, &K.Knopen.PassieveSpanningLinks,
                  &K.Knopen.NeutraleSpanningLinks, &K.Knopen.BeddingsmodulusLinks, &K.Knopen.ActieveSpanningRechts,
                  &K.Knopen.PassieveSpanningRechts, &K.Knopen.NeutraleSpanningRechts, &K.Knopen.BeddingsmodulusRechts,
                  &K.MomentMoot, &K.DwarskrachtMoot, &K.KorreldrukLinksMoot, &K.KorreldrukRechtsMoot,
                  &K.WaterdrukLinksMoot, &K.WaterdrukRechtsMoot, &K.VeerNulspanningLinks, &K.VeerNulspanningRechts,
                  &K.StijfheidEIMoot, &K.WerkendeBreedteMoot})
    Krabbelen(*m);
  TFaseKrachten& krachten = LopendeRun().Krachten;
  for (MOOT* m : {&krachten.WandwrijvingActiefLinks, &krachten.WandwrijvingPassiefLinks,
                  &krachten.WandwrijvingActiefRechts, &krachten.WandwrijvingPassiefRechts,
                  &krachten.WapeningsspanningMoot})
    Krabbelen(*m);
  K.KnopenVorigeFase.Overnemen(K.Knopen, MaxKnoop);
  TPasstaat& pas = LopendeRun().Pass;
  Krabbelen(pas.Factoren.FactorPhiLinks);
  Krabbelen(pas.Factoren.FactorCohesieLinks);
  Krabbelen(pas.Factoren.FactorGewichtLinks);
  Krabbelen(pas.Factoren.FactorPhiRechts);
  Krabbelen(pas.Factoren.FactorCohesieRechts);
  Krabbelen(pas.Factoren.FactorGewichtRechts);
  pas.Factoren.FactorGronddrukweerstand = 7;
  pas.Toestand = {2, false, true, 3, 0};
  Krabbelen(LopendeRun().Grond().CohesieTermActiefLinks);
  Krabbelen(LopendeRun().Grond().CohesieTermPassiefLinks);
  Krabbelen(pas.Diepwand.MaxMomentLinks);
  Krabbelen(pas.Diepwand.MaxMomentRechts);
  Krabbelen(pas.Diepwand.GescheurdLinks);
  Krabbelen(pas.Diepwand.GescheurdRechts);
  Krabbelen(LopendeRun().Toestand.KnoopAfstand);
  Krabbelen(LopendeRun().Toestand.AantalKnopen);
  LopendeRun().Toestand.LengteVariant = 3;

  LopendeRun().Toestand.FoutcodeMKappa = 7;
  LopendeRun().Culmann.HuidigeLaagNr = 2;
  LopendeRun().Culmann.Actief = true;
  // The run's copy of the input, too: the windows compute with the input.
  Krabbelen(LopendeRun().Invoer.Grondlagen.PhiLinks);
  Krabbelen(LopendeRun().Invoer.Grondlagen.DeltaActiefLinks);
  Krabbelen(LopendeRun().Invoer.Grondlagen.LabdaPassiefLinks);
  Krabbelen(LopendeRun().Invoer.Wand.DiepwandEig.Dikte);
  Krabbelen(LopendeRun().Invoer.Wand.DiepwandEig.fck);
  LopendeRun().Invoer.Rekenopties.KlassiekeCoefficienten = !Rekenopties.KlassiekeCoefficienten;
  LopendeRun().Invoer.Rekenopties.PassieveLabdasBeperken = true;
  LopendeRun().Invoer.Rekenopties.GrensPassieveLabdas = 2;
}

// All a window shows of one soil layer and one wall section.
struct TVensterAntwoord {
  TLaagConstanten Constanten, Aardbeving;
  std::string Melding;
  TVeerUitkomst Veer;
  TMKappaPunten MKappa;
  int Foutcode = 0;
  double RekBijMu = 0;
};

TVensterAntwoord Berekenen() {
  TVensterAntwoord a;
  std::string m;
  EXPECT_TRUE(BerekenenConstanten(true, 1, 1, {30, 20, 20, 5}, false, a.Constanten, a.Melding)) << a.Melding;
  EXPECT_TRUE(BerekenenConstanten(false, 1, 1, {30, 20, 20, 5}, true, a.Aardbeving, m)) << m;
  TVeerVraag v;
  const std::map<int, double> kolommen{{5, 30}, {9, 10000}, {10, 20000}};
  v.Kolom = [kolommen](int c) {
    auto it = kolommen.find(c);
    return it == kolommen.end() ? 0.0 : it->second;
  };
  a.Veer = BerekenenVeerkarakteristiek(v);
  TMKappaVraag q;
  q.Sectie = 1;
  q.N = -500;
  q.Stil = true;
  const TMKappaSectiePunten P = BerekenenMKappa(q);
  a.MKappa = P;
  a.Foutcode = P.Foutcode;
  a.RekBijMu = RekWapeningBijMu(q, a.MKappa.Ku);
  return a;
}

void VerwachtGelijk(const TLaagConstanten& a, const TLaagConstanten& b) {
  EXPECT_EQ(a.Ka, b.Ka);
  EXPECT_EQ(a.K0, b.K0);
  EXPECT_EQ(a.Kp, b.Kp);
  EXPECT_EQ(a.CohesieActief, b.CohesieActief);
  EXPECT_EQ(a.CohesiePassief, b.CohesiePassief);
}

TEST(WindowComputations, DoNotDependOnWhatARunLeftInTheEngine) {
  InitialiserenInvoer();
  test::ZettenEenvoudigeGrondOpties();
  AardbevingsBelasting.Aanwezig = true;
  Wand.DamwandGekozen = false;
  const TVensterAntwoord schoon = Berekenen();
  ASSERT_TRUE(schoon.Veer.Getekend);
  ASSERT_GT(schoon.MKappa.Mu, 0);
  KrabbelenOverEngine();
  const TVensterAntwoord daarna = Berekenen();
  VerwachtGelijk(daarna.Constanten, schoon.Constanten);
  VerwachtGelijk(daarna.Aardbeving, schoon.Aardbeving);
  EXPECT_EQ(daarna.Melding, schoon.Melding);
  ASSERT_EQ(daarna.Veer.Karakteristiek.Punten.size(), schoon.Veer.Karakteristiek.Punten.size());
  for (std::size_t i = 0; i < schoon.Veer.Karakteristiek.Punten.size(); ++i) {
    EXPECT_EQ(daarna.Veer.Karakteristiek.Punten[i].x, schoon.Veer.Karakteristiek.Punten[i].x) << i;
    EXPECT_EQ(daarna.Veer.Karakteristiek.Punten[i].y, schoon.Veer.Karakteristiek.Punten[i].y) << i;
  }
  EXPECT_EQ(daarna.Veer.Karakteristiek.NeutraleSpanning, schoon.Veer.Karakteristiek.NeutraleSpanning);
  EXPECT_EQ(daarna.MKappa.Mr, schoon.MKappa.Mr);
  EXPECT_EQ(daarna.MKappa.Me, schoon.MKappa.Me);
  EXPECT_EQ(daarna.MKappa.Mpl, schoon.MKappa.Mpl);
  EXPECT_EQ(daarna.MKappa.Mu, schoon.MKappa.Mu);
  EXPECT_EQ(daarna.MKappa.Kr, schoon.MKappa.Kr);
  EXPECT_EQ(daarna.MKappa.Ku, schoon.MKappa.Ku);
  EXPECT_EQ(daarna.Foutcode, schoon.Foutcode);
  EXPECT_EQ(daarna.RekBijMu, schoon.RekBijMu);
}

}  // namespace
}  // namespace ormitra::plots
