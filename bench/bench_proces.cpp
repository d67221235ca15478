// The whole ormitra-calc process on a one-phase wall, as a user starts it
// from the command line: loading, start-up, reading, the new-problem reset,
// the check, the run and the plain report. The project is the simple
// example cut to its first phase; it is written once into the benchmark's
// own folder, and its path (or that it could not be written) is printed.
//
// A second project, the simple example stretched to 25 phases, measures the
// report's share: its number formatting used to dominate the process. Its
// instruction count comes from callgrind, which counts exactly whatever the
// machine's load, and is reported as the benchmark's counter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "Voorbeeldmap.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string& EenfaseProject() {
  static const std::string pad = [] {
    const fs::path& m = VoorbeeldenMap();
    bool fout = false;
    const std::string p = (m / "EenFase.ormjob").string();
    ormitra::InlezenProjectBestand((m / "ExampleSimple.ormjob").string(), fout);
    ormitra::AantalBouwfasen = 1;
    if (!fout) ormitra::WegschrijvenProjectBestand(p, fout);
    std::fprintf(stderr, "one-phase project: %s\n", fout ? "(not written)" : p.c_str());
    return fout ? std::string() : p;
  }();
  return pad;
}

// The simple example with phases 5 to 25 repeating phase 4 while the
// excavation deepens in steps from 3.5 m to 11 m, the water kept 2 m below it
// and never above 4 m.
const std::string& VijfentwintigFasenProject() {
  static const std::string pad = [] {
    const fs::path& m = VoorbeeldenMap();
    bool fout = false;
    const std::string p = (m / "VijfentwintigFasen.ormjob").string();
    ormitra::InlezenProjectBestand((m / "ExampleSimple.ormjob").string(), fout);
    if (fout) return std::string();
    ormitra::AantalBouwfasen = 25;
    for (int f = 5; f <= 25; ++f) ormitra::KopierenBouwfase(4, f, true, true, true, true, true, true);
    for (int f = 4; f <= 25; ++f) {
      const double ontgraving = 3.5 + 7.5 * (f - 4) / 21.0;
      ormitra::Peilen.MaaiveldLinks[f] = ontgraving;
      ormitra::Peilen.Grondwaterstand[1][f] = std::max(4.0, ontgraving - 2);
    }
    ormitra::WegschrijvenProjectBestand(p, fout);
    std::fprintf(stderr, "25-phase project: %s\n", fout ? "(not written)" : p.c_str());
    return fout ? std::string() : p;
  }();
  return pad;
}

// Starts argv with its standard output and errors sent to /dev/null, or to
// `fouten` when given; true when it ran and exited with 0.
// The minor page faults of the last process Uitvoeren waited for.
long laatstePaginafouten = 0;

bool Uitvoeren(const char* const* argv, const char* fouten = "/dev/null") {
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acties, 2, fouten, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, argv[0], &acties, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&acties);
  if (r != 0) return false;
  int status = 0;
  rusage gebruik{};
  wait4(pid, &status, 0, &gebruik);
  laatstePaginafouten = gebruik.ru_minflt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One start of the tool; its report and its messages are not looked at.
bool Starten(const std::string& project) {
  const std::string gereedschap = ORMITRA_CALC;
  const char* argv[] = {gereedschap.c_str(), "--plain", project.c_str(), nullptr};
  return Uitvoeren(argv);
}

// The instructions one start of the tool executes, counted by callgrind; -1
// when valgrind is missing or the run failed. With PhiC the run goes on with
// the phi-c reduction.
double Instructies(const std::string& project, bool PhiC = false) {
  const fs::path uit = bench::Werkmap() / "callgrind.out";
  const fs::path log = bench::Werkmap() / "callgrind.log";
  const std::string uitOptie = "--callgrind-out-file=" + uit.string();
  const std::string gereedschap = ORMITRA_CALC;
  std::vector<const char*> argv = {"valgrind", "--tool=callgrind", uitOptie.c_str(), gereedschap.c_str(), "--plain"};
  if (PhiC) argv.push_back("--phi-c");
  argv.push_back(project.c_str());
  argv.push_back(nullptr);
  if (!Uitvoeren(argv.data(), log.c_str())) return -1;
  std::ifstream in(uit);
  for (std::string regel; std::getline(in, regel);)
    if (regel.rfind("summary: ", 0) == 0) return std::stod(regel.substr(9));
  return -1;
}

// Starts the tool on project once per iteration; false (and the benchmark
// skipped) when the project is missing or a run did not complete.
bool HerhaaldStarten(benchmark::State& state, const std::string& project, const char* ontbreekt) {
  if (project.empty()) {
    state.SkipWithError(ontbreekt);
    return false;
  }
  double paginafouten = 0;
  for (auto _ : state) {
    if (!Starten(project)) {
      state.SkipWithError("ormitra-calc did not complete the run");
      return false;
    }
    paginafouten += static_cast<double>(laatstePaginafouten);
  }
  // What a start claims of memory, page by page: the process's minor faults.
  // About 525 for the one-phase wall and 565 for the simple example: the
  // new-problem reset writes the input records whole and the run copies
  // them to put them back at its end. The Culmann coefficient tables (six of
  // 20 lengths by 26 phases by 81 steps, some 500 pages) take memory only
  // for the lengths a Culmann run fills, so a wall without one costs none.
  state.counters["page_faults"] = benchmark::Counter(paginafouten, benchmark::Counter::kAvgIterations);
  return true;
}

void BM_ProcesEenFase(benchmark::State& state) {
  HerhaaldStarten(state, EenfaseProject(), "the one-phase project could not be written");
}
BENCHMARK(BM_ProcesEenFase)->Unit(benchmark::kMillisecond)->UseRealTime();

// The simple example as written, four phases.
void BM_ProcesVoorbeeldEenvoudig(benchmark::State& state) {
  const fs::path project = VoorbeeldenMap() / "ExampleSimple.ormjob";
  HerhaaldStarten(state, fs::exists(project) ? project.string() : std::string(),
                  "the simple example could not be written");
}
BENCHMARK(BM_ProcesVoorbeeldEenvoudig)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 25-phase wall: time per start, and the instructions of one start.
void BM_ProcesVijfentwintigFasen(benchmark::State& state) {
  const std::string& project = VijfentwintigFasenProject();
  if (!HerhaaldStarten(state, project, "the 25-phase project could not be written")) return;
  // A count that could not be made is an error of the benchmark, which
  // fails make bench, not a figure of -1 beside the others.
  const double instructies = Instructies(project);
  if (instructies < 0) {
    state.SkipWithError("callgrind gave no instruction count (valgrind missing, or the run under it failed)");
    return;
  }
  state.counters["instructions"] = instructies;
}
BENCHMARK(BM_ProcesVijfentwintigFasen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The diaphragm-wall example, whose phases follow each section's own
// moment-curvature diagram along the loading path: the instructions of one
// start, and of one with the phi-c reduction after its last phase. Each
// count is one run under callgrind (some 300 and 900 million instructions);
// the example is not timed. A count that could not be made fails make bench.
void BM_ProcesVoorbeeldDiepwand(benchmark::State& state) {
  const fs::path project = VoorbeeldenMap() / "ExampleDiaphragmWall.ormjob";
  if (!fs::exists(project)) {
    state.SkipWithError("the diaphragm-wall example could not be written");
    return;
  }
  double instructies = 0, metPhiC = 0;
  for (auto _ : state) {
    instructies = Instructies(project.string());
    metPhiC = Instructies(project.string(), true);
  }
  if (instructies < 0 || metPhiC < 0) {
    state.SkipWithError("callgrind gave no instruction count (valgrind missing, or the run under it failed)");
    return;
  }
  state.counters["instructions"] = instructies;
  state.counters["instructions_phi_c"] = metPhiC;
}
BENCHMARK(BM_ProcesVoorbeeldDiepwand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A project that is not there: the process only starts and refuses it.
void BM_ProcesOntbrekendProject(benchmark::State& state) {
  const std::string project = (bench::Werkmap() / "ontbreekt.ormjob").string();
  for (auto _ : state) benchmark::DoNotOptimize(Starten(project));
}
BENCHMARK(BM_ProcesOntbrekendProject)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
