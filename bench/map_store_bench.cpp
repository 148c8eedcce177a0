// How fast a command can go over the whole map: the loops of "Heere auf Karte
// aktualisieren", the army markers and the graphics map read (and write) all
// 10000 map records, several times per command.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "gamefiles/map_store.h"

namespace vardun {
namespace {

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    LandFile land{GameDir(root_)};
    MapRecord m;
    for (int r = 1; r <= kMapRecords; ++r) {
      m.fieldNumber = FieldNumber(r);
      if (!land.Write(MapRecordNo(r), m)) std::abort();
    }
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  GameDir dir() const { return GameDir(root_); }

 private:
  std::filesystem::path root_;
};

void BM_ReadWholeMap(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir = bench.dir();
  OpenMap map(dir);
  for (auto _ : state) {
    long sum = 0;
    for (MapRecordNo r = kFirstMapRecord; r <= kLastMapRecord; ++r)
      sum += map.Read(r)->fieldNumber.value();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kMapRecords);
}
BENCHMARK(BM_ReadWholeMap);

void BM_ClearArmiesOfWholeMap(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir = bench.dir();
  OpenMap map(dir);
  for (auto _ : state) {
    for (MapRecordNo r = kFirstMapRecord; r <= kLastMapRecord; ++r) {
      auto m = map.Read(r);
      m->armies = "";
      if (!map.Write(r, *m)) std::abort();
    }
  }
  state.SetItemsProcessed(state.iterations() * kMapRecords);
}
BENCHMARK(BM_ClearArmiesOfWholeMap);

void BM_OpenMap(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir = bench.dir();
  for (auto _ : state) {
    OpenMap map(dir);
    benchmark::DoNotOptimize(map.land().recordCount());
  }
}
BENCHMARK(BM_OpenMap);

}  // namespace
}  // namespace vardun
