// The start of the program: `vardun show`, `vardun check` and `vardun
// history` on the small game (whose files take them little work), each
// started anew, against the floor of a start, a main() of the project's own
// file layer that reads and prints the turn file (vardun_start_floor, built
// beside the benchmark). The runs are interleaved; the table gives the
// medians and the ratios beside the goal of at most twice the floor, with the
// load average before and after.
//
//   build/default/vardun_bench --benchmark_filter=StartUp
//   VARDUN_BENCH_STARTS=N starts of each (default 40)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "turn_games.h"

namespace vardun::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoal = 2;

void StartUp(benchmark::State& state) {
  const char* startsText = std::getenv("VARDUN_BENCH_STARTS");
  const int starts = startsText ? std::max(1, std::atoi(startsText)) : 40;
  const fs::path vardun = BesideThisProgram("vardun");
  const fs::path floorProgram = BesideThisProgram("vardun_start_floor");
  for (const fs::path& p : {vardun, floorProgram})
    if (!fs::exists(p)) return state.SkipWithError(("no program " + p.string()).c_str());
  ScratchRoot root("start-bench");
  MakeTurnGame(TurnGames().front(), root.path());
  const std::string game = (root.path() / "game").string();

  struct Run {
    std::string label;
    std::vector<std::string> args;
    std::vector<double> seconds;
  };
  std::vector<Run> runs = {
      {"main() of the file layer", {floorProgram.string(), game}, {}},
      {"vardun show heere.A", {vardun.string(), "--game-dir", game, "show", "heere.A"}, {}},
      {"vardun check", {vardun.string(), "--game-dir", game, "check"}, {}},
      {"vardun history", {vardun.string(), "--game-dir", game, "history"}, {}},
  };
  const std::string loadBefore = LoadAverage();
  for (auto _ : state) {
    for (int i = 0; i < starts; ++i) {
      for (Run& run : runs) {
        const auto start = Clock::now();
        // check ends with 1 when it has findings; only a failed start counts.
        if (RunQuietly(run.args) < 0)
          return state.SkipWithError((run.label + " did not start").c_str());
        run.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      }
    }
  }
  const double floor = Median(runs.front().seconds);
  std::printf(
      "\nThe program's start on the small game, medians of %d interleaved starts; load average "
      "%s before, %s after\n",
      starts, loadBefore.c_str(), LoadAverage().c_str());
  for (const Run& run : runs) {
    const double m = Median(run.seconds);
    const double ratio = floor > 0 ? m / floor : 0;
    if (&run == &runs.front()) {
      std::printf("  %-26s %6.2f ms\n", run.label.c_str(), 1e3 * m);
      continue;
    }
    std::printf("  %-26s %6.2f ms  %4.1fx the floor (goal: %.0fx) %s\n", run.label.c_str(), 1e3 * m,
                ratio, kGoal, ratio <= kGoal ? "met" : "NOT met");
    state.counters["x_floor_" + run.args[3]] = ratio;
  }
  state.counters["floor_ms"] = 1e3 * floor;
}

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vardun::bench
