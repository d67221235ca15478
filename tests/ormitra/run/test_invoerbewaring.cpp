// A run changes no input: whether it completes, stops in any of its passes
// or ends on an error, the project text afterwards is byte for byte the text
// before it. Every built-in example, a one-phase project and the simple
// example with levels relative to the datum, each classic and in every
// design approach (all phases with factors and phase by phase).

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Projecten.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Rekentijd.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

// The pass a phase calculation belongs to: without factors or with them,
// the combination, and whether its results are reported.
using TPass = std::tuple<bool, bool, int, bool>;
TPass HuidigePass(const TRekenrun& Run) {
  return {Run.Pass.Toestand.PassZonderFactoren, Run.Toestand.MetPartieleFactoren, Run.Pass.Toestand.Combinatie,
          Run.Toestand.FaseRapporteren};
}

// The bytes of the input records of the loads, the supports and the anchors:
// a run works on its own copy of them and never writes these.
std::string LastenInvoer() {
  std::string s;
  const auto bij = [&s](const auto& r) { s.append(reinterpret_cast<const char*>(&r), sizeof r); };
  bij(VlakkeBelastingen), bij(GekniktMaaiveldLasten), bij(NormaalkrachtWand), bij(HorizontaleKrachten);
  bij(Momenten), bij(WillekeurigeBelastingWand), bij(AardbevingsBelasting), bij(VerendeSteunpunten);
  bij(VasteSteunpunten), bij(Inklemmingen), bij(Verankering), bij(OnderwaterbetonZijde);
  bij(OnderwaterbetonBovenkant), bij(OnderwaterbetonOnderkant);
  return s;
}

// The soil input as it was read, to hold the input records against while a
// run is under way: the layer tables byte for byte (a plain memory copy,
// taken the same way), the rest field by field.
struct TGrondZoalsGelezen {
  std::unique_ptr<TGrondlagen> Lagen = std::make_unique<TGrondlagen>();
  TGrondinvoer Invoer;
  void Nemen() {
    std::memcpy(static_cast<void*>(Lagen.get()), static_cast<const void*>(&Grondlagen), sizeof(TGrondlagen));
    Invoer = Grondinvoer;
  }
  bool Ongewijzigd() const {
    const TGrondinvoer& g = Grondinvoer;
    return std::memcmp(static_cast<const void*>(Lagen.get()), static_cast<const void*>(&Grondlagen),
                       sizeof(TGrondlagen)) == 0 &&
           g.LaagNaamLinks == Invoer.LaagNaamLinks && g.LaagNaamRechts == Invoer.LaagNaamRechts &&
           g.GekromdePassieveGlijvlakken == Invoer.GekromdePassieveGlijvlakken &&
           g.TriLineairKnikpuntA == Invoer.TriLineairKnikpuntA && g.TriLineairKnikpuntB == Invoer.TriLineairKnikpuntB;
  }
};

// The phase routine of these tests: it counts the phase calculations and
// notes the last call of each pass, and the calls that found the soil input
// or the input loads, supports or anchors other than they were read; at call
// StopBij it ends the phase as the engine
// does when it finds no solution, or throws.
struct TOnderbreking {
  int Aanroepen = 0;
  int StopBij = 0;
  bool Gooien = false;
  std::map<TPass, int> LaatsteVanPass;
  TGrondZoalsGelezen Grond;
  std::vector<int> GrondGewijzigdBij;
  // The levels as the user typed them; the calls that found the input's
  // levels otherwise, and those that found the run's own levels other than
  // the typed ones as the engine computes with them (depths below the wall
  // top under datum levels), out of the calls that could compare them.
  std::unique_ptr<TPeilen> Getypt;
  int InvoerAnders = 0, RunAnders = 0, RunVergeleken = 0;
  std::string GetyptLasten;
  std::vector<int> LastenGewijzigd;
  // Called before each phase calculation, to look at the run from inside.
  std::function<void()> Waarnemer;
};
TOnderbreking Onderbreking;

// In the middle of a run: the input's levels are as typed, the run's own are
// the typed ones converted. The run moves its own surface and water levels
// in a factored pass (the geometric deviations), onto the bend points of a
// kinked surface and onto each design point, so those are not compared.
void PeilenVergelijken(const TRekenrun& Run) {
  TOnderbreking& o = Onderbreking;
  const TPeilen& g = *o.Getypt;
  const auto rijen = [](const TPeilen& P) {
    return std::array{&P.MaaiveldLinks, &P.MaaiveldRechts, &P.Grondwaterstand[1], &P.Grondwaterstand[2]};
  };
  const auto invoer = rijen(Peilen), getypt = rijen(g), run = rijen(Run.Invoer.Peilen);
  bool anders = false;
  for (std::size_t r = 0; r < invoer.size(); ++r) anders = anders || *invoer[r] != *getypt[r];
  o.InvoerAnders += anders;
  if (Run.Toestand.MetPartieleFactoren || Rekenopties.GekniktMaaiveld || Rekenopties.ProbabilistischeBerekening) return;
  ++o.RunVergeleken;
  const double T = Wand.BovenkantWandNAP;
  anders = false;
  for (std::size_t r = 0; r < run.size(); ++r)
    for (int q = 1; q <= AantalBouwfasen; ++q)
      anders = anders || (*run[r])[q] != (Rekenopties.NiveausTovNAP ? T - (*getypt[r])[q] : (*getypt[r])[q]);
  o.RunAnders += anders;
}

void OnderbrekenOfBerekenen(TRekenrun& Run, int p) {
  TOnderbreking& o = Onderbreking;
  if (o.Waarnemer) o.Waarnemer();
  ++o.Aanroepen;
  o.LaatsteVanPass[HuidigePass(Run)] = o.Aanroepen;
  if (!o.Grond.Ongewijzigd()) o.GrondGewijzigdBij.push_back(o.Aanroepen);
  PeilenVergelijken(Run);
  if (LastenInvoer() != o.GetyptLasten) o.LastenGewijzigd.push_back(o.Aanroepen);
  if (o.Aanroepen != o.StopBij) return BouwfaseBerekenen(Run, p);
  if (o.Gooien) throw std::runtime_error("phase interrupted by the test");
  Run.FaseEinde = {TFaseReden::DoorsnedeVooraf};
  Run.Toestand.FaseGestoptInRun = true;
  BouwfaseMislukt(Run, p, Run.FaseEinde.Reden);
}

struct TWijze {
  const char* naam;
  bool klassiek;
  int benadering;
  bool alleFasen;
};
constexpr TWijze Wijzen[] = {
    {"classic", true, 1, true},
    {"approach 1, all phases", false, 1, true},
    {"approach 1, phase by phase", false, 1, false},
    {"approach 2, all phases", false, 2, true},
    {"approach 2, phase by phase", false, 2, false},
    {"approach 3, all phases", false, 3, true},
};

class RunKeepsInput : public ::testing::Test {
 protected:
  void SetUp() override {
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    bool fout = true;
    MakenAlleVoorbeelden(fout);
    ASSERT_FALSE(fout);
    // A one-phase project: the base project's installation phase alone.
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    AantalBouwfasen = 1;
    WegschrijvenProjectBestand((map_ / "OnePhase.ormjob").string(), fout);
    ASSERT_FALSE(fout);
    // The simple example with levels relative to the datum, the top of the
    // wall at the datum: every depth d becomes the level -d.
    InlezenProjectBestand((map_ / "ExampleSimple.ormjob").string(), fout);
    ASSERT_FALSE(fout);
    Wand.BovenkantWandNAP = 0;
    SpiegelenPeilen(InvoerRecords);
    Rekenopties.NiveausTovNAP = true;
    WegschrijvenProjectBestand((map_ / "DatumLevels.ormjob").string(), fout);
    ASSERT_FALSE(fout);
  }
  void TearDown() override {
    testprojecten::ProefDiensten().Klok = nullptr;
    BouwfaseBerekenenRoutine = &BouwfaseBerekenen;
    Onderbreking.Waarnemer = nullptr;
    testprojecten::VastleggenInstellingen();
  }

  // Reads the project in the given way and returns its text; the run then
  // starts from exactly that input.
  std::string Lezen(const fs::path& bestand, const TWijze& w) {
    bool fout = true;
    InlezenProjectBestand(bestand.string(), fout);
    EXPECT_FALSE(fout);
    if (!Rekenopties.ProbabilistischeBerekening) {
      Rekenopties.KlassiekeCoefficienten = w.klassiek;
      EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(w.benadering);
      EurocodeInstellingen.AlleFasenMetFactoren = w.alleFasen;
    }
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    MainForm.Databestand = bestand.string();
    return ProjectbestandTekst();
  }

  // One run, interrupted at call StopBij (0: not at all); the project text
  // afterwards must be the text before.
  void Rekenen(const fs::path& bestand, const TWijze& w, int StopBij, bool Gooien) {
    SCOPED_TRACE(StopBij == 0 ? std::string("uninterrupted")
                              : (Gooien ? "error at call " : "stop at call ") + std::to_string(StopBij));
    const std::string voor = Lezen(bestand, w);
    Onderbreking.Aanroepen = 0;
    Onderbreking.StopBij = StopBij;
    Onderbreking.Gooien = Gooien;
    Onderbreking.LaatsteVanPass.clear();
    Onderbreking.Grond.Nemen();
    Onderbreking.GrondGewijzigdBij.clear();
    Onderbreking.Getypt = std::make_unique<TPeilen>(Peilen);
    Onderbreking.InvoerAnders = Onderbreking.RunAnders = Onderbreking.RunVergeleken = 0;
    Onderbreking.GetyptLasten = LastenInvoer();
    Onderbreking.LastenGewijzigd.clear();
    BouwfaseBerekenenRoutine = &OnderbrekenOfBerekenen;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    StartenBerekening(InvoerRecords, {MainForm.Databestand});
    EXPECT_GT(Onderbreking.Aanroepen, 0);
    // The run works on its own copy of the soil: while it is under way the
    // input is as it was read, in every pass.
    EXPECT_EQ(Onderbreking.GrondGewijzigdBij, std::vector<int>{}) << "phase calls that found the soil input changed";
    EXPECT_EQ(Onderbreking.InvoerAnders, 0) << "the input's levels changed during the run";
    EXPECT_EQ(Onderbreking.RunAnders, 0) << "the run did not compute with the typed levels, converted";
    if (w.klassiek && !Rekenopties.GekniktMaaiveld && !Rekenopties.ProbabilistischeBerekening) {
      EXPECT_GT(Onderbreking.RunVergeleken, 0);
    }
    EXPECT_EQ(Onderbreking.LastenGewijzigd, std::vector<int>{}) << "phase calls that saw the input loads changed";
    EXPECT_EQ(ProjectbestandTekst(), voor) << "the run changed the input";
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-invoerbewaring"};
  ormitra::test::WerkmapBlok werkmap_{map_};
};

// One project a test, so the projects run side by side.
class RunKeepsInputOf : public RunKeepsInput, public ::testing::WithParamInterface<const char*> {};

TEST_P(RunKeepsInputOf, ARunThatCompletesStopsOrFailsInAnyPassLeavesTheProjectTextAsItWas) {
  const fs::path project = map_ / (std::string(GetParam()) + ".ormjob");
  ASSERT_TRUE(fs::exists(project));
  for (const TWijze& w : Wijzen) {
    SCOPED_TRACE(project.filename().string() + ", " + w.naam);
    Rekenen(project, w, 0, false);
    // Stopped at the last phase of each pass the uninterrupted run made,
    // when its input is furthest from what was read; an error once, in
    // the last pass.
    const auto passen = Onderbreking.LaatsteVanPass;
    for (const auto& [pass, aanroep] : passen) Rekenen(project, w, aanroep, false);
    Rekenen(project, w, Onderbreking.Aanroepen, true);
    if (Rekenopties.ProbabilistischeBerekening) break;  // one way of running only
  }
}

// The seven examples and the two projects the fixture writes.
INSTANTIATE_TEST_SUITE_P(Projecten, RunKeepsInputOf,
                         ::testing::Values("ExampleSimple", "ExampleSimpleTriLinear", "ExampleUnderWaterConcrete",
                                           "ExampleCullmann", "ExampleDiaphragmWall", "ExampleAFDA",
                                           "ExampleEarthquake", "OnePhase", "DatumLevels"),
                         [](const auto& geval) { return std::string(geval.param); });

TEST_F(RunKeepsInput, TheFixtureWritesEveryExampleAndTheTwoProjects) {
  std::size_t projecten = 0;
  for (const auto& e : fs::directory_iterator(map_.pad()))
    projecten += e.path().extension() == ".ormjob" && !e.path().filename().string().starts_with("SafetyStore");
  EXPECT_EQ(projecten, 9u);  // seven examples and the two projects above
}

TEST_F(RunKeepsInput, ACantileverWithDatumLevelsStoppedInTheFactoredPassKeepsItsLevels) {
  // The simple example with levels relative to the datum under design
  // approach 1, its wall shortened to 19 m: its last phase cannot be
  // computed with the factors, and the engine's own stop ends the run. The
  // surface and water levels keep their sign, and a second run reports what
  // the first did.
  const TWijze benadering1{"approach 1", false, 1, true};
  const fs::path project = map_ / "DatumLevels.ormjob";
  Lezen(project, benadering1);
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 19;
  const std::string voor = ProjectbestandTekst();
  const double maaiveld = Peilen.MaaiveldLinks[4], water = Peilen.Grondwaterstand[1][4];
  ASSERT_LT(maaiveld, 0);
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  EXPECT_EQ(StartenBerekening(InvoerRecords, {MainForm.Databestand}), TRekenUitkomst::Gestopt);
  EXPECT_EQ(Peilen.MaaiveldLinks[4], maaiveld);
  EXPECT_EQ(Peilen.Grondwaterstand[1][4], water);
  EXPECT_EQ(ProjectbestandTekst(), voor);
  const std::string rapport = RapportnaamRun();
  std::string eerste;
  {
    std::ifstream in(rapport, std::ios::binary);
    eerste.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(StartenBerekening(InvoerRecords, {MainForm.Databestand}), TRekenUitkomst::Gestopt);
  std::ifstream in(rapport, std::ios::binary);
  const std::string tweede(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(tweede, eerste) << "the second run computed other input";
}

// The project text of the run's input: the records as the run holds them,
// written as the project file writes the input records.
std::string RekeninvoerTekst(TRekeninvoer& Invoer) {
  const auto invoer = std::make_unique<TInvoerRecords>(InvoerRecords);
  InvoerRecords = Invoer;
  const std::string tekst = ProjectbestandTekst();
  InvoerRecords = *invoer;
  return tekst;
}

// Every input record reaches the run's input through the fill, and only
// through it: with every example and project of the fixture read in turn,
// the run's input holds the project of the last fill, whatever was read
// since, and the next fill takes all of its records, the loads as typed
// among them. The project text shows every record the file holds, and the
// projects differ in most of them.
TEST_F(RunKeepsInput, TheRunsInputTakesEveryRecordAtTheFillAndOnlyThere) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  std::vector<fs::path> projecten;
  for (const auto& e : fs::directory_iterator(map_))
    if (e.path().extension() == ".ormjob") projecten.push_back(e.path());
  std::sort(projecten.begin(), projecten.end());
  ASSERT_GE(projecten.size(), 3u);
  const auto gelijk = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  std::string gevuld;
  for (const fs::path& project : projecten) {
    SCOPED_TRACE(project.filename().string());
    bool fout = true;
    InlezenProjectBestand(project.string(), fout);
    ASSERT_FALSE(fout);
    const std::string tekst = ProjectbestandTekst();
    if (!gevuld.empty()) {
      EXPECT_NE(tekst, gevuld);
      EXPECT_EQ(RekeninvoerTekst(Rekeninvoer), gevuld) << "a record reached the run's input without a fill";
    }
    Rekeninvoer.Vullen(InvoerRecords);
    EXPECT_EQ(RekeninvoerTekst(Rekeninvoer), tekst) << "the fill left a record out";
    const TGetypteBelastingen& g = Rekeninvoer.GetypteBelastingen;
    EXPECT_TRUE(gelijk(g.VlakkeBelastingen, VlakkeBelastingen) && gelijk(g.GekniktMaaiveldLasten, GekniktMaaiveldLasten) &&
                gelijk(g.NormaalkrachtWand, NormaalkrachtWand) && gelijk(g.HorizontaleKrachten, HorizontaleKrachten) &&
                gelijk(g.Momenten, Momenten) && gelijk(g.WillekeurigeBelastingWand, WillekeurigeBelastingWand));
    gevuld = tekst;
  }
}

// Every member of the input records, and of the records in them that hold
// texts, as one tuple of references, by structured binding: a member added
// to one of them stops this file from compiling until it is named here too,
// so the test below cannot leave a record out the way a fill could.
template <class R>
requires std::same_as<std::remove_const_t<R>, TInvoerRecords>
auto Leden(R& r) {
  auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24,
         a25, a26, a27, a28, a29, a30, a31, a32, a33, a34] = r;
  return std::tie(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23,
                  a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}
template <class R>
requires std::same_as<std::remove_const_t<R>, TWandInvoer>
auto Leden(R& r) {
  auto& [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19] = r;
  return std::tie(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19);
}
template <class R>
requires std::same_as<std::remove_const_t<R>, TGrondinvoer>
auto Leden(R& r) {
  auto& [a1, a2, a3, a4, a5] = r;
  return std::tie(a1, a2, a3, a4, a5);
}

template <class T>
constexpr bool IsReeks = false;
template <class T, int L, int H>
constexpr bool IsReeks<Reeks<T, L, H>> = true;

// Changes every byte of a plain record (each flipped in its lowest bit, so a
// flag stays a flag), every text and every element of a row of texts.
template <class T>
void Krassen(T& x) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    // Changed in a copy and assigned back, so that the bytes between the
    // members stay as an assignment leaves them: the comparison below reads
    // them too.
    const auto kopie = std::make_unique<T>(x);
    auto* b = reinterpret_cast<unsigned char*>(kopie.get());
    for (std::size_t i = 0; i < sizeof(T); ++i) b[i] ^= 1;
    x = *kopie;
  } else if constexpr (std::is_same_v<T, std::string>) {
    x += '#';
  } else if constexpr (IsReeks<T>) {
    for (auto& e : x) Krassen(e);
  } else {
    std::apply([](auto&... l) { (Krassen(l), ...); }, Leden(x));
  }
}

template <class T>
bool Gelijk(const T& a, const T& b) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) == 0;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return a == b;
  } else if constexpr (IsReeks<T>) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return Gelijk(x, y); });
  } else {
    const auto la = Leden(a), lb = Leden(b);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return (Gelijk(std::get<I>(la), std::get<I>(lb)) && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(la)>>{});
  }
}

// For member I of the input records: Doe(I, records' member, run's member).
template <class F>
void ElkLid(TInvoerRecords& Records, TInvoerRecords& Run, F&& Doe) {
  auto lr = Leden(Records), lu = Leden(Run);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (Doe(I, std::get<I>(lr), std::get<I>(lu)), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<decltype(lr)>>{});
}

// Every member of the input records, each changed in every byte and text
// after a fill, keeps its value in the run's input until the next fill, and
// the next fill brings it over exactly; the project text of the test above
// cannot see what the project file does not hold, this sees every byte.
TEST(RunInputFill, EveryMemberOfTheRecordsReachesTheRunsInputAtTheNextFillAndNotBefore) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  testprojecten::Basisproject();
  const auto bewaard = std::make_unique<TInvoerRecords>(InvoerRecords);
  Rekeninvoer.Vullen(InvoerRecords);
  TInvoerRecords& run = Rekeninvoer;
  const auto gevuld = std::make_unique<TInvoerRecords>(run);
  ElkLid(InvoerRecords, *gevuld, [](std::size_t, auto& r, auto&) { Krassen(r); });
  ElkLid(InvoerRecords, run, [&](std::size_t i, auto& r, auto& u) {
    EXPECT_FALSE(Gelijk(r, u)) << "member " << i << " of the records did not change";
  });
  ElkLid(*gevuld, run, [](std::size_t i, auto& g, auto& u) {
    EXPECT_TRUE(Gelijk(g, u)) << "member " << i << " reached the run's input without a fill";
  });
  Rekeninvoer.Vullen(InvoerRecords);
  ElkLid(InvoerRecords, run, [](std::size_t i, auto& r, auto& u) {
    EXPECT_TRUE(Gelijk(r, u)) << "the fill left member " << i << " out";
  });
  InvoerRecords = *bewaard;
  Rekeninvoer.Vullen(InvoerRecords);
}

// What a phase calculation of phase 3 or 4 saw of the uniform load on the
// right and the first horizontal force of its phase, in the input records
// and in the run input.
// The run computes from the input it was handed alone: handed a copy of the
// records with every input record emptied, a run reports exactly what the
// same run did with the records in place. The simple example with datum
// levels under design approach 1 goes through the factored passes, which
// take their loads back as the run took them.
TEST_F(RunKeepsInput, ARunComputesFromTheInputItWasHandedWhateverTheRecordsHoldAfter) {
  const TWijze benadering1{"approach 1", false, 1, true};
  Lezen(map_ / "DatumLevels.ormjob", benadering1);
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  const auto rapport = [] {
    std::ifstream in(RapportnaamRun(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, {MainForm.Databestand});
  const std::string eerste = rapport();
  const auto gegeven = std::make_unique<TInvoerRecords>(InvoerRecords);
  const auto leeg = std::make_unique<TInvoerRecords>();
  InvoerRecords = *leeg;
  ASSERT_EQ(AantalBouwfasen, 0);
  EXPECT_EQ(StartenBerekening(*gegeven, {MainForm.Databestand}), uitkomst);
  EXPECT_EQ(rapport(), eerste) << "the run read the input records";
}

struct TGezien {
  int fase;
  bool gefactord;
  // The factor sets of the pass: 2 in combination 2 of approach 1, and for
  // the surcharge (a geotechnical action, factored with A2) under approach 3.
  int setQ, setH;
  double invoerQ, runQ, invoerH, runH;
};
std::vector<TGezien> Gezien;
void FaseZien(TRekenrun& Run, int p) {
  if (p == 3 || p == 4) {
    const bool gefactord = Run.Toestand.MetPartieleFactoren && !Run.Pass.Toestand.PassZonderFactoren;
    const int methode = EurocodeInstellingen.OntwerpMethode;
    const int setH = methode == 1 && Run.Pass.Toestand.Combinatie >= 2 ? 2 : 1;
    const int setQ = methode == 3 ? 2 : setH;
    Gezien.push_back({p, gefactord, setQ, setH, VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p],
                      LopendeRun().Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p], HorizontaleKrachten.Grootte[p][1],
                      LopendeRun().Invoer.HorizontaleKrachten.Grootte[p][1]});
  }
  BouwfaseBerekenen(Run, p);
}

TEST_F(RunKeepsInput, TheFactoredPassesWorkOnTheRunInputWhileTheInputKeepsTheTypedLoads) {
  // The simple example carries 15 kN/m2 on the right in phases 3 and 4; here
  // the one of phase 3 is variable and phase 3 gets a permanent horizontal
  // force of 10 kN. With the usual partial factors (A1: 1.35 permanent, 1.5
  // variable; A2: 1.0 and 1.3) a factored pass of set 1 sees 15 x 1.5 = 22.5
  // (phase 3), 15 x 1.35 = 20.25 (phase 4) and 10 x 1.35 = 13.5; one of set 2
  // sees 15 x 1.3 = 19.5, 15 and 10. Approach 3 factors the surcharge as a
  // geotechnical action with set 2 and the force on the wall as a structural
  // one with set 1: 19.5, 15 and 13.5. Every other pass sees the loads as
  // typed, and so does the input throughout.
  std::set<int> sets;  // the factor sets of the factored passes seen
  for (const TWijze& w : {Wijzen[1], Wijzen[2], Wijzen[3], Wijzen[4], Wijzen[5]}) {
    SCOPED_TRACE(w.naam);
    Lezen(map_ / "ExampleSimple.ormjob", w);
    auto& f = EurocodeInstellingen.PartieleFactoren;
    f[pf::PermanentA1] = 1.35, f[pf::VariabelA1] = 1.5, f[pf::PermanentA2] = 1.0, f[pf::VariabelA2] = 1.3;
    ASSERT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[3], 15);
    ASSERT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[4], 15);
    VlakkeBelastingen.GelijkmatigeBelasting.VariabelRechts[3] = true;
    HorizontaleKrachten.Aantal[3] = 1;
    HorizontaleKrachten.Plaats[3][1] = 2;
    HorizontaleKrachten.Grootte[3][1] = 10;
    const std::string voor = ProjectbestandTekst();
    Gezien.clear();
    BouwfaseBerekenenRoutine = &FaseZien;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    StartenBerekening(InvoerRecords, {MainForm.Databestand});
    const double verwachtQ[2][2][5] = {{{0, 0, 0, 22.5, 20.25}, {0, 0, 0, 19.5, 15}},  // variable in 3
                                       {{0, 0, 0, 15, 15}, {0, 0, 0, 15, 15}}};        // unfactored
    const double verwachtH[2][2][5] = {{{0, 0, 0, 13.5, 0}, {0, 0, 0, 10, 0}}, {{0, 0, 0, 10, 0}, {0, 0, 0, 10, 0}}};
    ASSERT_FALSE(Gezien.empty());
    for (const TGezien& z : Gezien) {
      SCOPED_TRACE("phase " + std::to_string(z.fase) +
                   (z.gefactord ? ", factored sets " + std::to_string(z.setQ) + std::to_string(z.setH) : ", unfactored"));
      EXPECT_EQ(z.invoerQ, 15);
      EXPECT_EQ(z.invoerH, z.fase == 3 ? 10 : 0);
      const int u = z.gefactord ? 0 : 1;
      EXPECT_DOUBLE_EQ(z.runQ, verwachtQ[u][z.setQ - 1][z.fase]);
      EXPECT_DOUBLE_EQ(z.runH, verwachtH[u][z.setH - 1][z.fase]);
      if (z.gefactord) sets.insert(z.setQ);
    }
    EXPECT_EQ(ProjectbestandTekst(), voor);
  }
  EXPECT_EQ(sets, (std::set<int>{1, 2})) << "the factored passes the runs made";
}

TEST_F(RunKeepsInput, EachLengthOfASeriesIsTheRunsOwnWhileTheWallKeepsItsTypedLength) {
  // Three lengths, half a metre apart from the example's own: the phases of
  // the second length compute on that length, while the wall as typed (what
  // a window or a safety copy sees during the run) keeps its length, also
  // when the run stops in the second length. With a bent surface the wedge
  // analysis walks the series as well.
  const struct {
    const char* project;
    TWijze wijze;
  } gevallen[] = {
      {"ExampleSimple", Wijzen[0]},
      {"ExampleSimple", Wijzen[1]},
      {"ExampleCullmann", Wijzen[0]},
      {"ExampleCullmann", Wijzen[1]},
  };
  const fs::path serie = map_ / "Series.ormjob";
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.project) + ", " + g.wijze.naam);
    Lezen(map_ / (std::string(g.project) + ".ormjob"), g.wijze);
    const double start = Wand.LengteWand;
    Wand.LengteKeuze = 2;
    Wand.StartLengteWand = start;
    Wand.DeltaLengteWand = 0.5;
    Wand.AantalLengten = 2;
    bool fout = true;
    WegschrijvenProjectBestand(serie.string(), fout);
    ASSERT_FALSE(fout);

    struct TLengteGezien {
      int variant;
      double invoer, run;
    };
    std::vector<TLengteGezien> gezien;
    Onderbreking.Waarnemer = [&] { gezien.push_back({LopendeRun().Toestand.LengteVariant, Wand.LengteWand, LopendeRun().Invoer.Wand.LengteWand}); };
    Rekenen(serie, g.wijze, 0, false);
    int eersteVanTweede = 0;
    for (std::size_t i = 0; i < gezien.size(); ++i) {
      EXPECT_EQ(gezien[i].invoer, start) << "call " << i + 1;
      if (gezien[i].variant != 2) continue;
      EXPECT_DOUBLE_EQ(gezien[i].run, start + 0.5) << "call " << i + 1;
      if (eersteVanTweede == 0) eersteVanTweede = static_cast<int>(i) + 1;
    }
    ASSERT_GT(eersteVanTweede, 0) << "the series never reached its second length";
    EXPECT_EQ(gezien.back().variant, 3);
    EXPECT_DOUBLE_EQ(gezien.back().run, start + 1);

    gezien.clear();
    Rekenen(serie, g.wijze, eersteVanTweede, false);
    for (const TLengteGezien& z : gezien) EXPECT_EQ(z.invoer, start);
    EXPECT_EQ(Wand.LengteWand, start);
  }
}

// A phase routine that computes phase 1 and fails in phase 2, the way the
// test sets.
std::function<void()> FoutInFase2;
void FaseMetFout(TRekenrun& Run, int p) {
  if (p == 2) FoutInFase2();
  BouwfaseBerekenen(Run, p);
}

TEST_F(RunKeepsInput, ARunEndingOnAnErrorStoresTheUsersInputNotTheRunsWorkingState) {
  // Levels relative to the datum under design approach 1: the run turns
  // every level into a depth (surface -3.5 becomes 3.5) and applies the
  // factors before phase 2 fails. The safety store made for the error must
  // hold the project as the user had it, byte for byte, whether the error
  // is the program's own or an arithmetic one; afterwards the input is
  // the user's again too.
  struct Diensten : testprojecten::TProefDiensten {
    std::vector<std::string> codes, teksten;
    void SafetyStore(bool, const std::string& code) override {
      codes.push_back(code);
      teksten.push_back(ProjectbestandTekst());
    }
  } diensten;
  diensten.Klok = testprojecten::ProefDiensten().Klok;
  const struct {
    const char* naam;
    std::function<void()> fout;
    const char* code;
    TRekenUitkomst uitkomst;
    const char* reden;  // as the next start's list gives it
  } gevallen[] = {
      {"program error", [] { throw std::logic_error("phase 2 broke"); }, "RUN", TRekenUitkomst::Gestopt,
       "An unexpected error in the program (RUN)"},
      {"division by zero", [] { platform::DelingDoorNul(); }, "EZeroDivide", TRekenUitkomst::Rekenfout,
       "The calculation stopped on an arithmetic error (EZeroDivide)"},
  };
  const TWijze benadering1{"approach 1", false, 1, true};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string voor = Lezen(map_ / "DatumLevels.ormjob", benadering1);
    ASSERT_TRUE(Rekenopties.NiveausTovNAP);
    ASSERT_LT(Peilen.MaaiveldLinks[4], 0);
    diensten.codes.clear();
    diensten.teksten.clear();
    FoutInFase2 = g.fout;
    BouwfaseBerekenenRoutine = &FaseMetFout;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    platform::HaakBlok dienstenBlok(diensten);
    EXPECT_EQ(StartenBerekening(InvoerRecords, {MainForm.Databestand}), g.uitkomst);
    ASSERT_EQ(diensten.codes, std::vector<std::string>{g.code});
    EXPECT_EQ(diensten.teksten[0], voor) << "the safety store holds the run's working state";
    platform::WachtendeKopie kopie;
    kopie.code = diensten.codes[0];
    EXPECT_EQ(RedenSafetyStore(kopie), g.reden);
    EXPECT_EQ(ProjectbestandTekst(), voor);
    // One message tells the error.
    ASSERT_EQ(opname.meldingen.size(), 1u);
    EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Fout);
  }
}

TEST_F(RunKeepsInput, TypedCoefficientsSurviveARunThatComputesTheirOwnAndASave) {
  // Coefficients typed by hand, then the program asked to compute them: the
  // run works its own out in the same tables, yet afterwards and in the file
  // the typed ones remain, and switching back after a reopen brings them.
  const fs::path project = map_ / "ExampleSimple.ormjob";
  Lezen(project, Wijzen[0]);
  ASSERT_TRUE(Rekenopties.LabdasDoorProgramma);
  auto& g = Grondlagen;
  g.LabdaActiefLinks[1][1] = 0.45;
  g.LabdaNeutraalLinks[1][1] = 0.6;
  g.LabdaPassiefRechts[1][0] = 3.75;
  // Seen from the phase calculation: the input keeps the typed values while
  // the run's input holds the coefficients the run computed, and the phase
  // computes with those.
  static std::vector<std::pair<double, double>> actiefBijFase1;
  actiefBijFase1.clear();
  BouwfaseBerekenenRoutine = [](TRekenrun& Run, int p) {
    if (p == 1) actiefBijFase1.emplace_back(Grondlagen.LabdaActiefLinks[1][1], LopendeRun().Invoer.Grondlagen.LabdaActiefLinks[1][1]);
    BouwfaseBerekenen(Run, p);
  };
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  EXPECT_EQ(StartenBerekening(InvoerRecords, {MainForm.Databestand}), TRekenUitkomst::Voltooid);
  ASSERT_FALSE(actiefBijFase1.empty());
  for (const auto& [invoer, run] : actiefBijFase1) {
    EXPECT_EQ(invoer, 0.45);
    EXPECT_NE(run, 0.45);
    EXPECT_GT(run, 0);
    EXPECT_LT(run, 1);
  }
  EXPECT_EQ(g.LabdaActiefLinks[1][1], 0.45);
  bool fout = true;
  WegschrijvenProjectBestand((map_ / "Typed.ormjob").string(), fout);
  ASSERT_FALSE(fout);
  InitialiserenInvoer();
  InlezenProjectBestand((map_ / "Typed.ormjob").string(), fout);
  ASSERT_FALSE(fout);
  EXPECT_TRUE(Rekenopties.LabdasDoorProgramma);
  Rekenopties.LabdasDoorProgramma = false;
  EXPECT_EQ(g.LabdaActiefLinks[1][1], 0.45);
  EXPECT_EQ(g.LabdaNeutraalLinks[1][1], 0.6);
  EXPECT_EQ(g.LabdaPassiefRechts[1][0], 3.75);
}

TEST_F(RunKeepsInput, TheSoilFactorsReachEveryLayerTheRunGivesAPhase) {
  // With the soil the same in every phase the run gives each phase the
  // layers of the first, whatever the input's later phases still hold (the
  // soil window edits the first phase only): in a factored pass each of
  // those layers has its soil factor, none is left unfactored.
  Lezen(map_ / "ExampleSimple.ormjob", Wijzen[5]);  // approach 3: tan phi / 1.25 (set M2)
  ASSERT_TRUE(Rekenopties.GrondConstantAlleBouwfasen);
  ASSERT_GE(AantalBouwfasen, 2);
  const int lagen = Grondlagen.AantalLagenLinks[1];
  ASSERT_GE(lagen, 1);
  Grondlagen.AantalLagenLinks[2] = 0;
  static std::vector<std::pair<int, double>> factoren;  // row, factor on phi
  factoren.clear();
  BouwfaseBerekenenRoutine = [](TRekenrun& Run, int p) {
    if (p == 2 && Run.Toestand.MetPartieleFactoren)  // approach 3 has one combination
      for (int r = 0; r <= LopendeRun().Invoer.Grondlagen.AantalLagenLinks[2]; ++r)
        factoren.emplace_back(r, Run.Pass.Factoren.FactorPhiLinks[2][r][1]);
    BouwfaseBerekenen(Run, p);
  };
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  EXPECT_EQ(StartenBerekening(InvoerRecords, {MainForm.Databestand}), TRekenUitkomst::Voltooid);
  ASSERT_FALSE(factoren.empty());
  EXPECT_EQ(factoren.back().first, lagen);
  for (const auto& [rij, factor] : factoren) EXPECT_EQ(factor, 1.25) << "row " << rij;
}

}  // namespace
}  // namespace ormitra
