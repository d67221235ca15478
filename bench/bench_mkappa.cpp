// Moment-curvature of a diaphragm-wall section: one diagram (four points),
// the M-N-kappa family that the three-dimensional view draws (the normal
// force raised step by step until the section fails, both faces), and the
// stiffness of every node of a 200-node wall as the wall model asks for it
// in each step of its stiffness loop.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "ormitra/engine/MKappa.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

using namespace ormitra;

namespace {

// 0.8 m wall, 2000 mm2/m each face at 50 mm, C30, steel 500; the options
// and factors in the run's input, which the computation reads.
void ZettenOpties(TRekeninvoer& Invoer) {
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.MetInvloedDrukwapening = true;
  Wand.GatenWapeningDrukzone = true;
  Wand.DiepwandEig.GammaMBetonDruk = 1.5;
  Wand.DiepwandEig.GammaMBetonTrek = 1.5;
  Wand.DiepwandEig.GammaMWapening = 1.15;
  Wand.DiepwandEig.LangeduurTreksterkte = 1.0;
  Invoer.Vullen(InvoerRecords);  // as a run starts
}

void BM_MKappaDiagram(benchmark::State& state) {
  const auto Rekeninvoer = std::make_unique<TRekeninvoer>();
  ZettenOpties(*Rekeninvoer);
  double N = -400;
  for (auto _ : state) {
    const TMKappaPunten P = MKappaDoorsnede(MKappaKaderRun(*Rekeninvoer), true, true, 0.8, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000, N, false,
                                            false, 0);
    benchmark::DoNotOptimize(P);
    N = N == -400 ? -401 : -400;  // no constant folding across iterations
  }
}
BENCHMARK(BM_MKappaDiagram);

// Compression raised by 100 kN/m from 0 until a status code ends the
// admissible range, for tension at either face.
void BM_MNKappaDiagram(benchmark::State& state) {
  const auto Rekeninvoer = std::make_unique<TRekeninvoer>();
  ZettenOpties(*Rekeninvoer);
  std::int64_t diagrammen = 0;
  for (auto _ : state) {
    for (bool links : {true, false}) {
      for (double N = 0; N > -100000; N -= 100) {
        const TMKappaPunten P = MKappaDoorsnede(MKappaKaderRun(*Rekeninvoer), links, true, 0.8, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000, N,
                                                false, false, 0);
        benchmark::DoNotOptimize(P);
        ++diagrammen;
        if (P.Foutcode != 0) break;
      }
    }
  }
  state.counters["diagrams"] = benchmark::Counter(static_cast<double>(diagrammen), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MNKappaDiagram);

// 200 nodes with moments over the whole diagram, normal force along the
// wall; one iteration step (no record) of the stiffness loop.
void BM_StijfheidWand(benchmark::State& state) {
  const auto Rekeninvoer = std::make_unique<TRekeninvoer>();
  ZettenOpties(*Rekeninvoer);
  struct Knoop {
    double Mr, Me, Mpl, Mu, Kr, Ke, Kpl, Ku, EpsSU, EI, sigma, Xu, MaxMoment;
    std::uint8_t KappaLijn;
    bool Gescheurd;
  };
  static Knoop knopen[200];
  for (int i = 0; i < 200; ++i) knopen[i] = Knoop{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, false};
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      Knoop& k = knopen[i];
      const double M = 720.0 * ((i % 50) - 25) / 25;  // -720 .. 691 kNm/m
      BepalenMKappaStijfheid(*Rekeninvoer, M, -2.0 * i, 0.8, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000, k.Mr, k.Me, k.Mpl, k.Mu, k.Kr,
                             k.Ke, k.Kpl, k.Ku, k.EpsSU, k.EI, k.sigma, k.Xu, k.KappaLijn, k.MaxMoment, false, k.Gescheurd,
                             false, false, 0);
      benchmark::DoNotOptimize(k.EI);
    }
  }
}
BENCHMARK(BM_StijfheidWand);

}  // namespace

BENCHMARK_MAIN();
