// The history's cost per command in the large game, with one History for the
// whole run as the program keeps it: a command that changes nothing against
// the goal of at most 1 ms beyond its own work (it has none), and a command
// that rewrites one game file of K bytes against 1 ms plus hashing those K
// bytes and writing them (write, fsync, rename with plain calls, twice: the
// file and its content in the history). Each prints its time, its goal and
// the ratio, and the history's syncs per command. A program run's own cost
// (the database opened, the rows read for Recover and the menu, the log
// folded in at the close) is shown beside them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/command_files.h"
#include "platform/file_system.h"
#include "platform/game_dir.h"
#include "platform/history.h"
#include "platform/sha256.h"
#include "platform/text_file.h"
#include "turn_games.h"
#include "worldgen/new_game.h"

namespace {

using namespace vardun;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

struct LargeGame {
  LargeGame() {
    std::string pattern = (fs::temp_directory_path() / "vardun-history-bench-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    NewGameOptions opt;
    opt.seed = 18;
    opt.size = GameSize::kLarge;
    GenerateGame(root / "spiel", opt);
  }
  ~LargeGame() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path game() const { return root / "spiel"; }
  fs::path root;
};

// Hashing and writing `bytes` with plain calls: what a command that changes
// them cannot do without.
double KBytesFloor(const fs::path& scratch, const std::string& bytes) {
  const auto start = Clock::now();
  benchmark::DoNotOptimize(Sha256Hex(bytes));
  for (int copy = 0; copy < 2; ++copy) {
    const fs::path tmp = scratch / ("k" + std::to_string(copy) + ".tmp");
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) continue;
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    std::rename(tmp.c_str(), (scratch / ("k" + std::to_string(copy))).c_str());
  }
  return Ms(start, Clock::now());
}

void Report(benchmark::State& state, const char* what, double ms, double goal, long syncs) {
  const double n = static_cast<double>(state.iterations());
  if (goal > 0)
    std::printf(
        "  %-46s %7.3f ms, goal at most %6.3f ms: %5.2fx of the goal, %4.1f history syncs\n", what,
        ms, goal, ms / goal, static_cast<double>(syncs) / n);
  else
    std::printf("  %-46s %7.3f ms (no goal of its own), %4.1f history syncs\n", what, ms,
                static_cast<double>(syncs) / n);
  state.counters["ms"] = ms;
  state.counters["goal_ms"] = goal;
  state.counters["x_goal"] = goal > 0 ? ms / goal : 0.0;
  state.counters["history_syncs"] = static_cast<double>(syncs) / n;
}

long HistorySyncs(const FaultyFileSystem& counter) {
  long n = 0;
  for (const auto& [name, count] : counter.SyncsByName())
    if (name == ".verlauf" || name.rfind("verlauf.db", 0) == 0) n += count;
  return n;
}

// One command that changes nothing, recorded as RunMenuItem records a step:
// begun, its files committed, ended, the history pruned.
void RunIdleCommand(History& history, const GameDir& dir) {
  const int entry = history.Begin(" ( 3) R\x81stkontrolle ", 1);
  {
    CommandFiles files(dir);
    files.Commit();
  }
  history.End(entry);
  history.Prune(1, 2);
}

// Begin, End and Prune of a command that writes nothing.
void BM_HistoryIdleCommand(benchmark::State& state) {
  LargeGame large;
  FaultyFileSystem counter;  // fails nothing: counts
  UseProgramFileSystem(&counter);
  {
    History history(large.game());
    history.End(history.Begin("vorher", 1));  // the first state stores every content
    const GameDir dir(large.game());
    const long syncsBefore = HistorySyncs(counter);
    double ms = 0;
    for (auto _ : state) {
      const auto start = Clock::now();
      RunIdleCommand(history, dir);
      ms += Ms(start, Clock::now());
    }
    Report(state, "a command that changes nothing", ms / static_cast<double>(state.iterations()),
           1.0, HistorySyncs(counter) - syncsBefore);
  }
  UseProgramFileSystem(nullptr);
}
BENCHMARK(BM_HistoryIdleCommand)->Unit(benchmark::kMillisecond)->Iterations(200);

// What a program run costs the history besides its commands: the database
// opened, the rows read and checked for Recover and the menu's marks, the
// connection closed (the log folded into the database once it has grown
// past kFoldLogAbove), with one command
// that changes nothing in between, as a step of the turn run headless
// makes it; against the idle command alone.
void BM_HistoryOfAProgramRun(benchmark::State& state) {
  LargeGame large;
  {
    History first(large.game());
    for (int i = 0; i < 40; ++i) first.End(first.Begin(" ( 3) R\x81stkontrolle ", 1));
  }
  FaultyFileSystem counter;
  UseProgramFileSystem(&counter);
  const GameDir dir(large.game());
  const long syncsBefore = HistorySyncs(counter);
  double ms = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    {
      History history(large.game());
      benchmark::DoNotOptimize(history.Recover());
      benchmark::DoNotOptimize(history.Ran().size());
      RunIdleCommand(history, dir);
    }
    ms += Ms(start, Clock::now());
  }
  Report(state, "a program run with a command changing nothing",
         ms / static_cast<double>(state.iterations()), 0, HistorySyncs(counter) - syncsBefore);
  UseProgramFileSystem(nullptr);
}
BENCHMARK(BM_HistoryOfAProgramRun)->Unit(benchmark::kMillisecond)->Iterations(100);

// The whole program run of a step that changes nothing (the large turn's
// "( 3) Rüstkontrolle"), as the in-process turn runs it: settings, lock,
// history opened and Recover, the replacement journal's check, leftovers
// swept, the menu, the command with its record, the close. What is not the
// command's own work is the fixed cost every step of the turn pays.
void BM_IdleStepProgramRun(benchmark::State& state) {
  const auto& games = bench::TurnGames();
  const auto large = std::find_if(games.begin(), games.end(),
                                  [](const bench::TurnGame& g) { return g.name == "large"; });
  bench::ScratchRoot root("history-idle-step");
  bench::MakeTurnGame(*large, root.path());
  const std::vector<fs::path> steps = bench::TurnSteps(*large);
  const auto idle = std::find_if(steps.begin(), steps.end(), [](const fs::path& p) {
    return p.stem().string().rfind("03_", 0) == 0;
  });
  const fs::path game = root.path() / "game";
  for (int i = 0; i < 3; ++i) bench::RunStepHere(game, *idle);  // the history made and settled
  FaultyFileSystem counter;
  UseProgramFileSystem(&counter);
  const long syncsBefore = HistorySyncs(counter);
  const int allBefore = counter.Calls(FaultyFileSystem::Call::kSync);
  double ms = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (bench::RunStepHere(game, *idle) != 0) {
      state.SkipWithError("the step failed");
      break;
    }
    ms += Ms(start, Clock::now());
  }
  const double n = static_cast<double>(state.iterations());
  Report(state, "a program run of ( 3) changing nothing", ms / n, 0,
         HistorySyncs(counter) - syncsBefore);
  state.counters["syncs"] =
      static_cast<double>(counter.Calls(FaultyFileSystem::Call::kSync) - allBefore) / n;
  UseProgramFileSystem(nullptr);
}
BENCHMARK(BM_IdleStepProgramRun)->Unit(benchmark::kMillisecond)->Iterations(100);

// A command that rewrites one text file of K bytes (alternately two
// contents, so each is new to the state but stored once), with the history's
// record around it, against 1 ms plus hashing and writing the K bytes.
void BM_HistoryCommandWritingKBytes(benchmark::State& state) {
  LargeGame large;
  const auto k = static_cast<std::size_t>(state.range(0));
  std::string lines[2];
  for (int v = 0; v < 2; ++v)
    while (lines[v].size() < k)
      lines[v] += "Zeile " + std::to_string(v) + " " + std::string(70, 'x') + "\r\n";
  FaultyFileSystem counter;
  UseProgramFileSystem(&counter);
  {
    History history(large.game());
    history.End(history.Begin("vorher", 1));
    const GameDir dir(large.game());
    const long syncsBefore = HistorySyncs(counter);
    double ms = 0, floor = 0;
    int round = 0;
    for (auto _ : state) {
      const std::string& text = lines[round++ % 2];
      const auto start = Clock::now();
      const int entry = history.Begin(" (16) RRW ", 1);
      {
        CommandFiles files(dir);
        std::vector<std::string> asLines;
        std::size_t at = 0;
        for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
          asLines.push_back(text.substr(at, end - at));
        WriteTextFile(dir, "bench.txt", asLines);
        files.Commit();
      }
      history.End(entry);
      history.Prune(1, 2);
      ms += Ms(start, Clock::now());
      floor += KBytesFloor(large.root, text);
    }
    const double n = static_cast<double>(state.iterations());
    const std::string what = "a command that writes " + std::to_string(k / 1024) + " KiB";
    Report(state, what.c_str(), ms / n, 1.0 + floor / n, HistorySyncs(counter) - syncsBefore);
  }
  UseProgramFileSystem(nullptr);
}
BENCHMARK(BM_HistoryCommandWritingKBytes)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
