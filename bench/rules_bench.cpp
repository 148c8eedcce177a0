// How fast the rules layer enters what an army sees into its realm's
// territory list: RegisterSight over the 19 fields of a step on a list of
// 2,000 entries (200 of them appended after the last sort), against a plain
// C++ loop over the same bytes (land.dat and reich.A held in memory, an index
// by map record). The ratio is printed as the counter "x_plain_loop".
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gamefiles/map_store.h"
#include "rules/hex_steps.h"
#include "rules/register_sight.h"
#include "rules/territory_list.h"

namespace vardun {
namespace {

constexpr int kFirst = 3001, kEntries = 2000, kAppended = 200;
constexpr int kCentreFrom = 3300, kCentreTo = 4700;

class BenchGame {
 public:
  BenchGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    const GameDir dir(root_);
    {
      LandFile land(dir);
      for (int r = 1; r <= kMapRecords; ++r) {
        MapRecord m;
        m.fieldNumber = FieldNumber(r);
        m.terrain = kTerrainLowland;
        if (r % 3 == 0) m.owner = 'A';
        if (r % 7 == 0) m.owner = 'C';
        if (!land.Write(MapRecordNo(r), m)) std::abort();
      }
    }
    TerritoryFile file(dir, *RealmLetter::From('A'));
    int i = 2;
    auto add = [&](int r) {
      const char owner = r % 7 == 0 ? 'C' : r % 3 == 0 ? 'A' : '1';
      file.WriteOrThrow(i++, TerritoryRecord{MapRecordNo(r), owner, '1'});
    };
    for (int r = kFirst; r < kFirst + kEntries - kAppended; ++r) add(r);
    for (int r = kFirst + kEntries - 1; r >= kFirst + kEntries - kAppended; --r) add(r);
    file.SetLastRecord(i - 1);
  }
  ~BenchGame() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  GameDir dir() const { return GameDir(root_); }
  std::vector<uint8_t> Bytes(const char* name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path root_;
};

double g_plainNsPerStep = 0;

// The same work by hand: per field, the owner and field number from the
// land.dat bytes, the entry by an index, its owner and mark compared.
void BM_RegisterSightPlainLoop(benchmark::State& state) {
  BenchGame game;
  const std::vector<uint8_t> land = game.Bytes("land.dat");
  std::vector<uint8_t> list = game.Bytes("reich.A");
  std::vector<int> index(kMapRecords + 1, 0);
  const int last = list[0] | list[1] << 8;
  for (int i = 2; i <= last; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1) * 4;
    index[static_cast<std::size_t>(list[at] | list[at + 1] << 8)] = i;
  }
  long steps = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int centre = kCentreFrom; centre <= kCentreTo; ++centre, ++steps) {
      for (int r : SightPattern(centre)) {
        if (r <= 0) continue;
        const std::size_t f = static_cast<std::size_t>(r - 1) * 36;
        const int fieldNumber = land[f] | land[f + 1] << 8;
        const uint8_t owner = land[f + 2];
        benchmark::DoNotOptimize(fieldNumber);
        const int i = index[static_cast<std::size_t>(r)];
        const std::size_t e = static_cast<std::size_t>(i - 1) * 4;
        if (i == 0 || owner < 'A') continue;
        if (list[e + 2] != owner) list[e + 2] = owner, list[e + 3] = '0';
        if (list[e + 3] == '2') list[e + 3] = '0';
      }
    }
    benchmark::ClobberMemory();
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  g_plainNsPerStep = ns / static_cast<double>(steps);
  state.SetItemsProcessed(steps);
}
BENCHMARK(BM_RegisterSightPlainLoop);

// RegisterSight for the 19 fields of a step, on the files of the game.
void BM_RegisterSight(benchmark::State& state) {
  BenchGame game;
  const GameDir dir = game.dir();
  LandFile land(dir);
  TerritoryList list(dir, *RealmLetter::From('A'));
  long steps = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int centre = kCentreFrom; centre <= kCentreTo; ++centre, ++steps)
      for (int r : SightPattern(centre)) benchmark::DoNotOptimize(RegisterSight(list, land, r));
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  if (list.lastRecord() != kEntries + 1) state.SkipWithError("a field was entered twice");
  state.SetItemsProcessed(steps);
  if (g_plainNsPerStep > 0)
    state.counters["x_plain_loop"] = ns / static_cast<double>(steps) / g_plainNsPerStep;
}
BENCHMARK(BM_RegisterSight);

}  // namespace
}  // namespace vardun
