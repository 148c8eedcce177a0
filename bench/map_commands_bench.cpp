// Speed of the map commands on a full map of 10,000 fields: the rebuild of
// the army letters, the drawing of the text map window and a bearing report.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/session.h"
#include "devices/headless_backend.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "map/bearing_report.h"
#include "map/text_map_draw.h"
#include "map/update_armies.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace vardun {
namespace {

// A game directory with a full map and sixteen realms of 60 armies each.
class BenchGame {
 public:
  BenchGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    dir_ = GameDir(root_);
    std::string land;
    for (int r = 1; r <= kMapRecords; ++r) {
      MapRecord m;
      m.fieldNumber = FieldNumber(r);
      m.terrain = static_cast<int16_t>(r % 8);
      m.rivers = static_cast<int16_t>(r % 5);
      m.armies = r % 3 == 0 ? "ABC" : "";
      const std::vector<uint8_t> b = m.ToBytes().bytes();
      land.append(b.begin(), b.end());
    }
    std::ofstream(root_ / "land.dat", std::ios::binary) << land;
    for (char c = 'A'; c <= 'P'; ++c) {
      ArmyFile file(dir_, *RealmLetter::From(c));
      for (int i = 0; i < 60; ++i) {
        ArmyRecord a;
        a.number = static_cast<int16_t>(201 + i);
        a.mapRecord = MapRecordNo(4000 + (c - 'A') * 13 + i * 7);
        a.count = 1000 + i;
        a.kind = i == 0 ? "HS" : "K";
        file.Append(a);
      }
    }
  }
  ~BenchGame() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const GameDir& dir() const { return dir_; }

 private:
  std::filesystem::path root_;
  GameDir dir_;
};

struct BenchSession {
  explicit BenchSession(const GameDir& dir)
      : backend({}), con(backend), session{con, st, settings, dir, rng} {}
  HeadlessBackend backend;
  Console con;
  SharedState st;
  Settings settings;
  Random rng;
  Session session;
};

void BM_UpdateArmiesOnMap(benchmark::State& state) {
  BenchGame game;
  BenchSession s(game.dir());
  for (auto _ : state) UpdateArmiesOnMap(s.session);
}
BENCHMARK(BM_UpdateArmiesOnMap)->Unit(benchmark::kMillisecond);

void BM_DrawTextMap(benchmark::State& state) {
  BenchGame game;
  BenchSession s(game.dir());
  LandFile land(game.dir());
  for (auto _ : state) DrawTextMap(s.con, s.st, BuiltInTables(), land, 5050);
}
BENCHMARK(BM_DrawTextMap)->Unit(benchmark::kMicrosecond);

void BM_BearingReport(benchmark::State& state) {
  BenchGame game;
  BenchSession s(game.dir());
  UpdateArmiesOnMap(s.session);
  OpenMap map(game.dir());
  // Rulers of A, B and C stand on record 4000 + 0, 13 and 26.
  for (auto _ : state) BearingReport(s.session, map, 4013);
}
BENCHMARK(BM_BearingReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vardun
