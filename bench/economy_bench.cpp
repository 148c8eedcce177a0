// Speed of the economy's commands with every realm ("alle") on generated
// games of each size, against the I/O floor: reading the same files through
// the data layer without doing anything with them. Each iteration starts
// from a fresh copy of the game, so the runs book and charge the same.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/session.h"
#include "devices/event_script.h"
#include "devices/headless_backend.h"
#include "economy/armament.h"
#include "economy/tax_and_upkeep.h"
#include "economy/treasury_calculation.h"
#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/territory_file.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text_file.h"
#include "rules/realm_range.h"
#include "turn/capacity_report.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

// A generated game kept as the original, and a working copy of it.
class EconomyGame {
 public:
  explicit EconomyGame(GameSize size) {
    std::string pattern = (fs::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    NewGameOptions opt;
    opt.size = size;
    opt.turn = 5;
    GenerateGame(root_ / "original", opt);
    Reset();
  }
  ~EconomyGame() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The working copy made equal to the original again.
  void Reset() {
    std::error_code ec;
    fs::remove_all(root_ / "spiel", ec);
    fs::copy(root_ / "original", root_ / "spiel", fs::copy_options::recursive);
  }
  GameDir dir() const { return GameDir(root_ / "spiel"); }
  fs::path archive() const { return root_ / "alt"; }

 private:
  fs::path root_;
};

// Every prompt of the commands is answered: the pauses after rejected
// armament orders and the workers' questions.
std::string ManyKeys() {
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "key n\n";
  return script;
}

void RunCommand(benchmark::State& state, const std::function<void(Session&)>& command) {
  EconomyGame game(static_cast<GameSize>(state.range(0)));
  const std::string keys = ManyKeys();
  for (auto _ : state) {
    state.PauseTiming();
    game.Reset();
    const GameDir dir = game.dir();
    HeadlessBackend backend(ParseEventScript(keys));
    Console con(backend);
    SharedState st;
    st.realmRange.Set('A', 'P');
    st.turnNumber = 5;
    Settings settings;
    settings.archiveDirectory = game.archive();
    Random rng;
    Session session{con, st, settings, dir, rng};
    state.ResumeTiming();
    command(session);
  }
  state.SetLabel(std::string(GameSizeName(static_cast<GameSize>(state.range(0)))));
}

void BM_ArmamentCheck(benchmark::State& state) {
  RunCommand(state, [](Session& s) { Armament(s, false); });
}
void BM_ArmamentAutomatic(benchmark::State& state) {
  RunCommand(state, [](Session& s) { Armament(s, true); });
}
void BM_TaxAndUpkeep(benchmark::State& state) {
  RunCommand(state, [](Session& s) { TaxAndUpkeep(s); });
}
void BM_TreasuryCalculation(benchmark::State& state) {
  // steuer.x of every realm is there, as after step 12a.
  RunCommand(state, [](Session& s) {
    TaxAndUpkeep(s);
    TreasuryCalculation(s);
  });
}
void BM_CapacityReport(benchmark::State& state) {
  RunCommand(state, [](Session& s) { CapacityReport(s); });
}

// The floor: the files the commands read, read once through the data layer.
void BM_EconomyIoFloor(benchmark::State& state) {
  RunCommand(state, [](Session& s) {
    OpenMap map(s.dir);
    for (int r = 1; r <= kMapRecords; ++r) benchmark::DoNotOptimize(map.Read(MapRecordNo(r)));
    MineFile mines(s.dir);
    for (int m = 1; m <= mines.recordCount(); ++m) benchmark::DoNotOptimize(mines.Read(m));
    for (RealmLetter realm : RealmRange(s.st)) {
      ArmyFile armies(s.dir, realm);
      for (int i = 2; i <= armies.lastRecord(); ++i) benchmark::DoNotOptimize(armies.Read(i));
      BuildingFile buildings(s.dir, realm);
      for (int i = 2; i <= buildings.lastRecord(); ++i) benchmark::DoNotOptimize(buildings.Read(i));
      TerritoryFile territory(s.dir, realm);
      for (int i = 2; i <= territory.lastRecord(); ++i) benchmark::DoNotOptimize(territory.Read(i));
      benchmark::DoNotOptimize(ReadTextLines(s.dir, RealmFileName("ruest", realm)));
    }
  });
}

BENCHMARK(BM_EconomyIoFloor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmamentCheck)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmamentAutomatic)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxAndUpkeep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreasuryCalculation)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapacityReport)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardun
