// The whole turn against the plainest work on the same bytes, on the four
// games (small, standard, large and the large game grown to about 4,800
// armies), in one run so that the ratios come from the same moments: each
// round copies every game with `cp -r` and reads the copy with `cat` (the
// floor, three times a round), plays the scripted turn 1 in this process
// (the steps one after the other, as the menu runs them), and plays it once
// more with the program `vardun` started anew for every step, as
// tests/turn/whole_turn/run_turn.sh does. The games and the runs are
// interleaved round by round, the two turns taking turns at going first.
// The table gives the medians, their spread (+- half the interquartile
// range, in percent of the median) and the load average
// before and after, so a reader sees how noisy the run was. Goals: the large
// game in one process within 15x of its floor, a program per step within
// 25x.
//
//   build/default/vardun_bench --benchmark_filter=TurnGoals
//   VARDUN_BENCH_ROUNDS=9 (default 5); VARDUN_BENCH_GAMES=DIR keeps the four
//   games there (DIR/NAME/game and DIR/NAME/alt) for profiling; the games
//   are played below TMPDIR (default /tmp).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "shell/program.h"
#include "turn_games.h"

namespace vardun::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kInProcessGoal = 15;
constexpr double kHeadlessGoal = 25;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double CpuSeconds(int who) {
  rusage u{};
  ::getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

struct Samples {
  std::vector<double> floor, here, hereCpu, program, programCpu;
  // Per step: its seconds in one process and as its own program, a sample a
  // round each.
  std::map<std::string, std::vector<double>> hereStep, programStep;
  // A run that opens the menu and ends (an empty events file) on the game
  // as the turn left it: the fixed cost of every step, without its command.
  std::vector<double> idleHere, idleProgram;
};

// The interquartile range against the median: one stray sample of a busy
// disk moves it little.
double Spread(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const double m = Median(v);
  const double q1 = v[(v.size() - 1) / 4], q3 = v[(3 * (v.size() - 1) + 3) / 4];
  return m > 0 ? (q3 - q1) / m : 0;
}

std::string Verdict(double ratio, double goal) {
  return ratio <= goal ? "met" : "NOT met";
}

void TurnGoals(benchmark::State& state) {
  const char* roundsText = std::getenv("VARDUN_BENCH_ROUNDS");
  const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 5;
  const fs::path vardun = BesideThisProgram("vardun");
  if (!fs::exists(vardun)) {
    state.SkipWithError(("no program " + vardun.string()).c_str());
    return;
  }
  ScratchRoot root("turn-goals");
  const auto& games = TurnGames();
  std::map<std::string, int> armies;
  std::map<std::string, long long> bytes;
  for (const TurnGame& g : games) {
    MakeTurnGame(g, root.path() / g.name / "original");
    armies[g.name] = ArmiesOf(root.path() / g.name / "original" / "game");
    bytes[g.name] = GameBytes(root.path() / g.name / "original" / "game");
    if (const char* keep = std::getenv("VARDUN_BENCH_GAMES"))
      CopyGame(root.path() / g.name / "original", fs::path(keep) / g.name);
  }

  const fs::path idle = root.path() / "menu-only.events";
  std::ofstream(idle) << "# the main menu, nothing chosen\n";
  const std::string loadBefore = LoadAverage();
  std::map<std::string, Samples> samples;
  for (auto _ : state) {
    for (int r = 0; r < rounds; ++r) {
      for (const TurnGame& g : games) {
        const fs::path dir = root.path() / g.name;
        // New copies every round: nothing is removed while the turns run.
        const std::string round = std::to_string(r);
        const auto steps = TurnSteps(g);
        Samples& s = samples[g.name];
        // The floor is short and the disk's noise large: three samples a
        // round, before, between and after the two turns.
        const auto floorSample = [&](const char* when) {
          s.floor.push_back(
              CopyAndCatSeconds(dir / "original" / "game", dir / ("copy" + round + when)));
        };
        floorSample("a");

        // One turn on a new copy of the game, in this process or a program
        // per step; false (the benchmark skipped) when a step failed.
        const auto play = [&](bool here) {
          const fs::path work = dir / ((here ? "here" : "program") + round);
          CopyGame(dir / "original", work);
          const int who = here ? RUSAGE_SELF : RUSAGE_CHILDREN;
          const double cpu = CpuSeconds(who);
          const auto start = Clock::now();
          for (const fs::path& step : steps) {
            const auto stepStart = Clock::now();
            const int status = here ? RunStepHere(work / "game", step)
                                    : RunStepProgram(vardun, work / "game", step);
            (here ? s.hereStep : s.programStep)[step.stem().string()].push_back(Since(stepStart));
            if (status != kExitOk) {
              state.SkipWithError((g.name + ", step " + step.stem().string() +
                                   (here ? " in this process" : " as its own program") +
                                   ": status " + std::to_string(status))
                                      .c_str());
              return false;
            }
          }
          (here ? s.here : s.program).push_back(Since(start));
          (here ? s.hereCpu : s.programCpu).push_back(CpuSeconds(who) - cpu);
          return true;
        };
        // The two ways take turns at going first.
        const bool hereFirst = r % 2 == 0;
        if (!play(hereFirst)) return;
        floorSample("b");
        if (!play(!hereFirst)) return;
        floorSample("c");
        for (int k = 0; k < 3; ++k) {
          const fs::path played = dir / ("here" + round) / "game";
          auto t = Clock::now();
          if (RunStepHere(played, idle) != kExitOk) return state.SkipWithError("the menu alone");
          s.idleHere.push_back(Since(t));
          t = Clock::now();
          if (RunStepProgram(vardun, played, idle) != kExitOk)
            return state.SkipWithError("the menu alone as a program");
          s.idleProgram.push_back(Since(t));
        }
      }
    }
  }

  std::printf(
      "\nThe whole turn (turn 1, every step scripted), medians of %d interleaved rounds; load "
      "average %s before, %s after, %u cores\n",
      rounds, loadBefore.c_str(), LoadAverage().c_str(), std::thread::hardware_concurrency());
  std::printf("  %-9s %6s %6s  %-14s  %-26s  %-26s\n", "", "", "", "cp -r + cat", "in one process",
              "a program per step");
  std::printf("  %-9s %6s %6s  %-14s  %-17s %8s  %-17s %8s\n", "game", "armies", "KiB", "ms",
              "ms (cpu) spread", "x floor", "ms (cpu) spread", "x floor");
  for (const TurnGame& g : games) {
    const Samples& s = samples[g.name];
    const double floor = Median(s.floor);
    const double here = Median(s.here), program = Median(s.program);
    char floorText[32], hereText[48], programText[48];
    std::snprintf(floorText, sizeof floorText, "%.1f +-%.0f%%", 1e3 * floor, 50 * Spread(s.floor));
    std::snprintf(hereText, sizeof hereText, "%.0f (%.0f) +-%.0f%%", 1e3 * here,
                  1e3 * Median(s.hereCpu), 50 * Spread(s.here));
    std::snprintf(programText, sizeof programText, "%.0f (%.0f) +-%.0f%%", 1e3 * program,
                  1e3 * Median(s.programCpu), 50 * Spread(s.program));
    std::printf("  %-9s %6d %6lld  %-14s  %-17s %7.1fx  %-17s %7.1fx\n", g.name.c_str(),
                armies[g.name], bytes[g.name] / 1024, floorText, hereText,
                floor > 0 ? here / floor : 0.0, programText, floor > 0 ? program / floor : 0.0);
    const std::string prefix = "x_floor_" + g.name;
    state.counters[prefix + "_here"] = floor > 0 ? here / floor : 0.0;
    state.counters[prefix + "_program"] = floor > 0 ? program / floor : 0.0;
  }

  // The grown game must fight the large game's battles, no more: its added
  // armies stand where no army of another realm comes.
  for (const char* log : {"kampf.log", "erob.log"}) {
    const auto text = [&](const char* game) {
      std::ifstream in(root.path() / game / "here0" / "game" / log, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    if (text("large") != text("armies"))
      std::printf("  the grown game's %s differs from the large game's: its armies took part\n",
                  log);
  }
  // The large game step by step: what starting a program per step adds.
  {
    const Samples& s = samples["large"];
    std::printf("  the large game's steps (ms), in one process / as a program:");
    int column = 0;
    for (const auto& [step, here] : s.hereStep) {
      if (column++ % 3 == 0) std::printf("\n   ");
      std::printf(" %-18s %5.1f /%6.1f", step.c_str(), 1e3 * Median(here),
                  1e3 * Median(s.programStep.at(step)));
    }
    std::printf("\n    a run that only opens the menu: %.1f / %.1f\n", 1e3 * Median(s.idleHere),
                1e3 * Median(s.idleProgram));
  }
  const Samples& large = samples["large"];
  const double floor = Median(large.floor);
  const double hereRatio = floor > 0 ? Median(large.here) / floor : 0;
  const double programRatio = floor > 0 ? Median(large.program) / floor : 0;
  std::printf("  the large game in one process: %.1fx its floor (goal: %.0fx) %s\n", hereRatio,
              kInProcessGoal, Verdict(hereRatio, kInProcessGoal).c_str());
  std::printf("  the large game, a program per step: %.1fx its floor (goal: %.0fx) %s\n",
              programRatio, kHeadlessGoal, Verdict(programRatio, kHeadlessGoal).c_str());
  std::string growth[3];
  for (const TurnGame& g : games) {
    const Samples& s = samples[g.name];
    const char* sep = &g == &games.front() ? "" : " -> ";
    char part[32];
    std::snprintf(part, sizeof part, "%s%.1f", sep, 1e3 * Median(s.floor));
    growth[0] += part;
    std::snprintf(part, sizeof part, "%s%.0f", sep, 1e3 * Median(s.here));
    growth[1] += part;
    std::snprintf(part, sizeof part, "%s%.0f", sep, 1e3 * Median(s.program));
    growth[2] += part;
  }
  std::printf(
      "  growth, small -> standard -> large -> %d armies (ms): cp+cat %s; one process %s; "
      "a program per step %s\n",
      armies["armies"], growth[0].c_str(), growth[1].c_str(), growth[2].c_str());
  state.counters["x_floor_large_here_goal"] = kInProcessGoal;
  state.counters["x_floor_large_program_goal"] = kHeadlessGoal;
}

BENCHMARK(TurnGoals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vardun::bench
