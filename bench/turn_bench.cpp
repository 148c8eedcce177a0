// The whole turn: the twenty steps of turn 1, scripted as in the whole-turn
// test (tests/turn/whole_turn/script), run headless in-process on each of the
// four games (small, standard, large and the large game grown to about 4,800
// armies, bench/turn_games.h). Reports the time of the turn and of every step, and each
// against its I/O floor: reading every file of the game and writing the
// files the step changed, with plain read, write and fsync calls. The
// processor time of each step is shown too: on a busy machine the waits for
// the disk make the wall clock noisy. The file calls of each step go through
// a counting FileSystem: the files it changed and its syncs (the files', the
// directories' and the history's), renames and opens through the storage
// seam (of the syncs, the history's in brackets), against the goal of at
// most the changed files plus two syncs of the game's own. The whole turn is
// also held against copying the game with `cp -r` and reading every file of
// the copy with `cat`, with the goal of at most fifteen times that, and the
// armament check ((3), which changes nothing) with the time it takes beyond
// its floor (goal: 1 ms). TurnGoals
// (turn_goals_bench.cpp) holds the four games side by side with a program
// per step.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "shell/program.h"
#include "turn_games.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string Slurp(const fs::path& p) {
  std::string bytes;
  const int fd = ::open(p.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  char buf[65536];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<size_t>(n));
  ::close(fd);
  return bytes;
}

std::map<std::string, std::string> Contents(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = Slurp(e.path());
  return files;
}

double Seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// The plain-call floor of a step: read every file the game had before it,
// write every file it changed (to a scratch directory, then renamed).
double IoFloor(const fs::path& game, const std::vector<std::string>& written,
               const std::map<std::string, std::string>& after, const fs::path& scratch) {
  const auto start = Clock::now();
  for (const auto& e : fs::directory_iterator(game))
    if (e.is_regular_file()) benchmark::DoNotOptimize(Slurp(e.path()));
  for (const auto& name : written) {
    const std::string& bytes = after.at(name);
    const fs::path tmp = scratch / (name + ".tmp");
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) continue;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);  // as durable as the program's own writes
    ::close(fd);
    std::rename(tmp.c_str(), (scratch / name).c_str());
  }
  return Seconds(start, Clock::now());
}

struct StepTime {
  std::string name;
  double run = 0, floor = 0, cpu = 0;
  long changed = 0, syncs = 0, renames = 0, opens = 0;  // of the last round
  long historySyncs = 0;  // of them the history's (.verlauf and its database)
};

double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void WholeTurn(benchmark::State& state, const char* name) {
  const auto& games = bench::TurnGames();
  const auto which = std::find_if(games.begin(), games.end(),
                                  [&](const bench::TurnGame& g) { return g.name == name; });
  bench::ScratchRoot scratchRoot("turn-bench");
  const fs::path& root = scratchRoot.path();
  bench::MakeTurnGame(*which, root / "original");
  fs::create_directories(root / "scratch");
  const std::vector<fs::path> steps = bench::TurnSteps(*which);

  std::vector<StepTime> times(steps.size());
  int rounds = 0;
  double copyFloor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new copy every round: nothing is removed while the turns run.
    const fs::path work = root / ("work" + std::to_string(rounds));
    bench::CopyGame(root / "original", work);
    const fs::path game = work / "game";
    state.ResumeTiming();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      state.PauseTiming();
      const auto before = Contents(game);
      ProgramOptions po;
      po.gameDir = game;
      po.eventsFile = steps[i];
      po.seed = 18;  // the whole-turn test's, as bench::RunStepHere
      state.ResumeTiming();
      FaultyFileSystem counter;  // fails nothing: counts
      if (!std::getenv("VARDUN_BENCH_NO_COUNTS")) UseProgramFileSystem(&counter);
      const auto start = Clock::now();
      const double cpuStart = CpuSeconds();
      const int status = RunProgram(po);
      const double run = Seconds(start, Clock::now());
      const double cpu = CpuSeconds() - cpuStart;
      UseProgramFileSystem(nullptr);
      state.PauseTiming();
      if (status != kExitOk) {
        state.SkipWithError(
            ("step " + steps[i].stem().string() + " ended with status " + std::to_string(status))
                .c_str());
        return;
      }
      const auto after = Contents(game);
      std::vector<std::string> written;
      for (const auto& [name, bytes] : after) {
        auto it = before.find(name);
        if (it == before.end() || it->second != bytes) written.push_back(name);
      }
      times[i].name = steps[i].stem().string();
      times[i].run += run;
      times[i].cpu += cpu;
      times[i].floor += IoFloor(game, written, after, root / "scratch");
      times[i].changed = static_cast<long>(written.size());
      times[i].syncs = counter.Calls(FaultyFileSystem::Call::kSync);
      times[i].renames = counter.Calls(FaultyFileSystem::Call::kRename);
      times[i].opens = counter.Calls(FaultyFileSystem::Call::kOpen);
      times[i].historySyncs = 0;
      for (const auto& [name, n] : counter.SyncsByName())
        if (name == ".verlauf" || name.rfind("verlauf.db", 0) == 0) times[i].historySyncs += n;
      state.ResumeTiming();
    }
    state.PauseTiming();
    copyFloor += bench::CopyAndCatSeconds(root / "original" / "game",
                                          root / ("copy" + std::to_string(rounds)));
    state.ResumeTiming();
    ++rounds;
  }

  double run = 0, floor = 0, cpu = 0;
  long changed = 0, syncs = 0, renames = 0, opens = 0, over = 0, historySyncs = 0;
  std::printf(
      "\n%s game (%d armies), %d rounds: step, ms, floor ms, ratio to the floor, cpu ms, files "
      "changed, syncs (the history's), renames, opens\n",
      name, bench::ArmiesOf(root / "original" / "game"), rounds);
  for (const auto& t : times) {
    run += t.run;
    floor += t.floor;
    cpu += t.cpu;
    changed += t.changed;
    syncs += t.syncs;
    renames += t.renames;
    opens += t.opens;
    historySyncs += t.historySyncs;
    // The goal: the game's syncs at most the changed files plus two.
    const long gameSyncs = t.syncs - t.historySyncs;
    over += std::max(0L, gameSyncs - (t.changed + 2));
    std::printf("  %-20s %8.2f %8.2f %6.1fx %8.2f %5ld %5ld (%3ld) %5ld %5ld%s\n", t.name.c_str(),
                1e3 * t.run / rounds, 1e3 * t.floor / rounds, t.floor > 0 ? t.run / t.floor : 0.0,
                1e3 * t.cpu / rounds, t.changed, t.syncs, t.historySyncs, t.renames, t.opens,
                gameSyncs > t.changed + 2 ? "  (more game syncs than changed files + 2)" : "");
  }
  std::printf("  %-20s %8.2f %8.2f %6.1fx %8.2f %5ld %5ld (%3ld) %5ld %5ld\n", "whole turn",
              1e3 * run / rounds, 1e3 * floor / rounds, floor > 0 ? run / floor : 0.0,
              1e3 * cpu / rounds, changed, syncs, historySyncs, renames, opens);
  const double copyRatio = copyFloor > 0 ? run / copyFloor : 0.0;
  std::printf("  whole turn against cp -r and cat of the game (%.2f ms): %.1fx (goal: 15x) %s\n",
              1e3 * copyFloor / rounds, copyRatio, copyRatio <= 15 ? "met" : "NOT met");
  // The steps with goals of their own.
  for (const auto& t : times) {
    const double ratio = t.floor > 0 ? t.run / t.floor : 0.0;
    // The goal's own measure holds the command alone: BM_MoveTurn/2 and
    // BM_AssembleLetters/2; here the step has the program around it.
    if (t.name.rfind("10_", 0) == 0 || t.name.rfind("19_", 0) == 0)
      std::printf("  %s against its floor: %.1fx (the command alone against its goal of 3x: %s)\n",
                  t.name.c_str(), ratio,
                  t.name[0] == '1' && t.name[1] == '0' ? "BM_MoveTurn/2" : "BM_AssembleLetters/2");
    if (t.name.rfind("03_", 0) == 0) {
      const double beyond = 1e3 * (t.run - t.floor) / rounds;
      std::printf(
          "  %s changes %ld files: %.2f ms, %.2f ms beyond its floor (goal: 1 ms beyond its own "
          "work) %s\n",
          t.name.c_str(), t.changed, 1e3 * t.run / rounds, beyond, beyond <= 1 ? "met" : "NOT met");
    }
  }
  state.counters["copy_floor_ms"] = 1e3 * copyFloor / rounds;
  state.counters["x_copy_floor"] = copyRatio;
  state.counters["history_syncs"] = static_cast<double>(historySyncs);
  state.counters["syncs"] = static_cast<double>(syncs);
  state.counters["renames"] = static_cast<double>(renames);
  state.counters["opens"] = static_cast<double>(opens);
  state.counters["syncs_over_goal"] = static_cast<double>(over);
  state.counters["turn_ms"] = 1e3 * run / rounds;
  state.counters["floor_ms"] = 1e3 * floor / rounds;
  state.counters["ratio"] = floor > 0 ? run / floor : 0.0;
  state.counters["cpu_ms"] = 1e3 * cpu / rounds;
}

BENCHMARK_CAPTURE(WholeTurn, small, "small")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WholeTurn, standard, "standard")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WholeTurn, large, "large")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(WholeTurn, armies, "armies")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vardun
