// The whole ormitra-calc process on a one-phase wall, as a user starts it
// from the command line: loading, start-up, reading, the new-problem reset,
// the check, the run and the plain report. The project is the simple
// example cut to its first phase; it is written once into a folder of its
// own, and its path is printed so that the same file can be measured with
// `/usr/bin/time -v`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "Voorbeeldmap.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string& EenfaseProject() {
  static const std::string pad = [] {
    const fs::path& m = VoorbeeldenMap("proces");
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

// One start of the tool; its report and its messages are not looked at.
bool Starten(const std::string& project) {
  const std::string gereedschap = ORMITRA_CALC;
  const char* argv[] = {gereedschap.c_str(), "--plain", project.c_str(), nullptr};
  posix_spawn_file_actions_t acties;
  posix_spawn_file_actions_init(&acties);
  posix_spawn_file_actions_addopen(&acties, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, argv[0], &acties, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&acties);
  if (r != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcesEenFase(benchmark::State& state) {
  const std::string& project = EenfaseProject();
  if (project.empty()) {
    state.SkipWithError("the one-phase project could not be written");
    return;
  }
  for (auto _ : state) {
    if (!Starten(project)) {
      state.SkipWithError("ormitra-calc did not complete the run");
      break;
    }
  }
}
BENCHMARK(BM_ProcesEenFase)->Unit(benchmark::kMillisecond)->UseRealTime();

// A project that is not there: the process only starts and refuses it.
void BM_ProcesOntbrekendProject(benchmark::State& state) {
  const std::string project = (fs::temp_directory_path() / "bench-proces-ontbreekt.ormjob").string();
  for (auto _ : state) benchmark::DoNotOptimize(Starten(project));
}
BENCHMARK(BM_ProcesOntbrekendProject)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
