// Text lookup and number formatting are called for every line of a report.
#include <benchmark/benchmark.h>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/ResourceLocalizer.h"

static void BM_GetString(benchmark::State& state) {
  ormitra::TaalBasis = 20000;
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ormitra::ResourceLocalizer::GetString(n));
    n = (n + 97) % 2600;
  }
}
BENCHMARK(BM_GetString);

static void BM_FormaterenGetal(benchmark::State& state) {
  ormitra::NumeriekeInstellingen.UitvoerNumeriekFormaat = static_cast<int>(state.range(0));
  double x = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ormitra::FormaterenGetal(x, 9, 10, 3));
    x = -x * 0.999;
  }
}
BENCHMARK(BM_FormaterenGetal)->Arg(0)->Arg(1)->Arg(2);

static void BM_TekstNaarGetal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ormitra::TekstNaarGetal(" 12,5 "));
}
BENCHMARK(BM_TekstNaarGetal);

BENCHMARK_MAIN();
