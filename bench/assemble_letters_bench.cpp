// How fast " (19) zusammenfügen " puts the letters of every realm together,
// on the game of each size as the scripted turn 1 of the whole-turn test
// leaves it after its step 18 (so every input the letters take is there),
// against the I/O floor: with plain calls, the same input files read whole
// per realm and each letter's new text appended in one write and synced (as
// durable as the program's own writes).
// The command runs in one command's files, its changes made durable when it
// returns, as the menu runs it. Counters: the ratio to the floor
// ("x_io_floor"); the goal is 3x on the large game, printed with its verdict.
// A fixed number of rounds per size: each benchmark runs once, and the
// large game's line with the goal is printed once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/session.h"
#include "devices/event_script.h"
#include "devices/headless_backend.h"
#include "economy/assemble_letters.h"
#include "gamefiles/realm.h"
#include "platform/command_files.h"
#include "platform/game_names.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "rules/realm_range.h"
#include "shell/program.h"
#include "turn_games.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A game played through step 18 of turn 1, made once per size, and a
// working copy of it per run.
class LettersGame {
 public:
  explicit LettersGame(GameSize size) {
    std::string pattern = (fs::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    // The whole-turn benchmarks' game of this size, played as they play it.
    const auto& games = bench::TurnGames();
    const auto game = std::find_if(games.begin(), games.end(), [&](const bench::TurnGame& g) {
      return g.size == size && !g.manyArmies;
    });
    bench::MakeTurnGame(*game, root_ / "original");
    for (const fs::path& step : bench::TurnSteps(*game)) {
      if (step.stem().string() >= "19") break;
      if (bench::RunStepHere(root_ / "original" / "game", step) != kExitOk)
        failed_ = step.stem().string();
    }
  }
  ~LettersGame() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The step that did not end well, if any.
  const std::string& failed() const { return failed_; }
  GameDir Fresh() {
    std::error_code ec;
    fs::remove_all(root_ / "spiel", ec);
    fs::copy(root_ / "original", root_ / "spiel", fs::copy_options::recursive);
    return GameDir(root_ / "spiel" / "game");
  }

 private:
  fs::path root_;
  std::string failed_;
};

LettersGame& Game(GameSize size) {
  static std::map<GameSize, std::unique_ptr<LettersGame>> games;
  auto& game = games[size];
  if (!game) game = std::make_unique<LettersGame>(size);
  return *game;
}

std::map<int, double> g_floorSeconds;

void AppendFile(const fs::path& p, std::string& out) {
  const int fd = ::open(p.c_str(), O_RDONLY);
  if (fd < 0) return;
  char buf[65536];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(fd);
}

// The files a realm's letter is made of, read once, and the letter's new
// text appended to brief.x in one write.
void BM_AssembleLettersIoFloor(benchmark::State& state) {
  LettersGame& game = Game(static_cast<GameSize>(state.range(0)));
  if (!game.failed().empty()) return state.SkipWithError(("step " + game.failed()).c_str());
  int n = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const GameDir dir = game.Fresh();
    state.ResumeTiming();
    const auto start = Clock::now();
    for (char c = 'A'; c <= 'P'; ++c) {
      const RealmLetter realm = *RealmLetter::From(c);
      std::string text;
      for (const std::string& name :
           {RealmFileName(kArmyListFileBase, realm), RealmFileName(kSightingFileBase, realm),
            ReportFileName(realm), std::string(kBattleLogFile), RealmFileName(kTaxFileBase, realm),
            RealmFileName(kSightReportFileBase, realm)})
        AppendFile(dir.root() / name, text);
      const fs::path letter = dir.root() / RealmFileName(kLetterFileBase, realm);
      const int fd = ::open(letter.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
      if (fd < 0) continue;
      benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
      ::fsync(fd);
      ::close(fd);
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++n;
  }
  g_floorSeconds[static_cast<int>(state.range(0))] = seconds / n;
}

void BM_AssembleLetters(benchmark::State& state) {
  LettersGame& game = Game(static_cast<GameSize>(state.range(0)));
  if (!game.failed().empty()) return state.SkipWithError(("step " + game.failed()).c_str());
  std::string keys;
  for (int i = 0; i < 100; ++i) keys += "key Enter\n";
  int n = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const GameDir dir = game.Fresh();
    HeadlessBackend backend(ParseEventScript(keys));
    Console con(backend);
    SharedState st;
    st.realmRange.Set('A', 'P');
    Settings settings;
    Random rng;
    Session session{con, st, settings, dir, rng};
    state.ResumeTiming();
    const auto start = Clock::now();
    {
      CommandFiles files(dir);  // as the menu runs it: durable when it returns
      AssembleLetters(session);
      files.Commit();
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++n;
  }
  const auto floor = g_floorSeconds.find(static_cast<int>(state.range(0)));
  if (floor != g_floorSeconds.end() && floor->second > 0) {
    const double ratio = seconds / n / floor->second;
    state.counters["x_io_floor"] = ratio;
    if (static_cast<GameSize>(state.range(0)) == GameSize::kLarge)
      std::printf(
          "\nthe letters of the large game: %.1f ms, %.1fx their floor (%.1f ms; goal: 3x) %s\n",
          1e3 * seconds / n, ratio, 1e3 * floor->second, ratio <= 3 ? "met" : "NOT met");
  }
}

BENCHMARK(BM_AssembleLettersIoFloor)
    ->Arg(static_cast<int>(GameSize::kSmall))
    ->Arg(static_cast<int>(GameSize::kStandard))
    ->Arg(static_cast<int>(GameSize::kLarge))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK(BM_AssembleLetters)
    ->Arg(static_cast<int>(GameSize::kSmall))
    ->Arg(static_cast<int>(GameSize::kStandard))
    ->Arg(static_cast<int>(GameSize::kLarge))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
}  // namespace vardun
