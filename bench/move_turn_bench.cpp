// How fast " (10) Bewegen " runs a whole turn with "alle" on generated games
// of the three sizes (all four weeks, every question answered by script), as
// the menu runs it (in one command's files, its changes made durable when it
// returns), against the I/O floor: reading the same game files once and
// writing each back with a plain write and a sync (as durable as the
// command's own writes). The counters give the armies of the game, the time
// per army and the ratios to the floor, of the wall clock ("x_io_floor") and
// of processor time ("x_io_floor_cpu", steadier on a busy machine). Goal:
// within 3x of the floor's wall clock on the large game, printed with its
// verdict.
// A fixed number of rounds per size: each benchmark runs once, and the
// large game's line with the goal is printed once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "console/console.h"
#include "console/session.h"
#include "devices/event_script.h"
#include "devices/headless_backend.h"
#include "gamefiles/army_file.h"
#include "movement/move_turn.h"
#include "platform/command_files.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

class BenchRoot {
 public:
  BenchRoot() {
    std::string pattern = (fs::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
  }
  ~BenchRoot() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& path() const { return root_; }

 private:
  fs::path root_;
};

// One generated game per size, made once.
const fs::path& Master(GameSize size) {
  static BenchRoot root;
  static std::map<GameSize, fs::path> made;
  auto it = made.find(size);
  if (it == made.end()) {
    NewGameOptions opt;
    opt.size = size;
    const fs::path dir = root.path() / std::string(GameSizeName(size));
    GenerateGame(dir / "spiel", opt);
    it = made.emplace(size, dir / "spiel").first;
  }
  return it->second;
}

int ArmiesOf(const fs::path& dir) {
  int n = 0;
  for (char c = 'A'; c <= 'P'; ++c)
    n += ArmyFile(GameDir(dir), *RealmLetter::From(c), FileAccess::kReadOnly).lastRecord() - 1;
  return n;
}

fs::path FreshCopy(const fs::path& master, int n) {
  const fs::path dir = master.parent_path() / ("run" + std::to_string(n));
  fs::remove_all(dir);
  fs::copy(master, dir);
  return dir;
}

std::string Script() {
  std::string s = "key Right\nkey Enter\n";
  // "n" for the yes/no keys, Enter for the defaults of the battle prompts.
  for (int i = 0; i < 20000; ++i) s += "key n\nkey Enter\n";
  return s;
}

double CpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Floor {
  double seconds = 0, cpu = 0;
};
std::map<int, Floor> g_floor;

// Every game file read whole and written back once, synced.
void BM_MoveTurnIoFloor(benchmark::State& state) {
  const fs::path& master = Master(static_cast<GameSize>(state.range(0)));
  int n = 0;
  double seconds = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = FreshCopy(master, n++);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::string bytes;
      {
        std::ifstream in(entry.path(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
      }
      const int fd = ::open(entry.path().c_str(), O_WRONLY | O_TRUNC);
      if (fd < 0) continue;
      benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
      ::fsync(fd);
      ::close(fd);
    }
    cpu += CpuSeconds() - cpuStart;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  g_floor[static_cast<int>(state.range(0))] = {seconds / n, cpu / n};
}
BENCHMARK(BM_MoveTurnIoFloor)
    ->Arg(static_cast<int>(GameSize::kSmall))
    ->Arg(static_cast<int>(GameSize::kStandard))
    ->Arg(static_cast<int>(GameSize::kLarge))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_MoveTurn(benchmark::State& state) {
  const fs::path& master = Master(static_cast<GameSize>(state.range(0)));
  const int armies = ArmiesOf(master);
  int n = 0;
  double seconds = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = FreshCopy(master, n++);
    const GameDir gameDir(dir);
    HeadlessBackend backend(ParseEventScript(Script()));
    Console con(backend);
    SharedState st;
    Settings settings;
    Random rng;
    rng.SetFixedSeed(1);
    Session session{con, st, settings, gameDir, rng};
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    {
      CommandFiles files(gameDir);
      MoveTurn(session);
      files.Commit();
    }
    cpu += CpuSeconds() - cpuStart;
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perRun = seconds / static_cast<double>(n);
  state.counters["armies"] = armies;
  state.counters["us_per_army"] = perRun * 1e6 / armies;
  state.counters["cpu_ms"] = 1e3 * cpu / n;
  const auto floor = g_floor.find(static_cast<int>(state.range(0)));
  if (floor != g_floor.end() && floor->second.seconds > 0 && floor->second.cpu > 0) {
    const double ratio = perRun / floor->second.seconds;
    state.counters["x_io_floor"] = ratio;
    state.counters["x_io_floor_cpu"] = cpu / n / floor->second.cpu;
    if (static_cast<GameSize>(state.range(0)) == GameSize::kLarge)
      std::printf(
          "\nthe movement of the large game: %.1f ms, %.1fx its floor (%.1f ms; goal: 3x) %s; "
          "processor time %.1f ms, %.1fx the floor's\n",
          1e3 * perRun, ratio, 1e3 * floor->second.seconds, ratio <= 3 ? "met" : "NOT met",
          1e3 * cpu / n, cpu / n / floor->second.cpu);
  }
}
BENCHMARK(BM_MoveTurn)
    ->Arg(static_cast<int>(GameSize::kSmall))
    ->Arg(static_cast<int>(GameSize::kStandard))
    ->Arg(static_cast<int>(GameSize::kLarge))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace vardun
