// Speed of a new game: the world in memory alone, and the whole command that
// also writes every file, for each size. The largest game must be written in
// well under a second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "worldgen/generate_world.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

GameSize SizeOf(const benchmark::State& state) {
  return static_cast<GameSize>(state.range(0));
}

void BM_GenerateWorld(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state) {
    worldgen::World w = worldgen::GenerateWorld(seed++, SizeOf(state), 1);
    benchmark::DoNotOptimize(w.fields.data());
  }
  state.SetLabel(std::string(GameSizeName(SizeOf(state))));
}
BENCHMARK(BM_GenerateWorld)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The new-game command into a directory of its own: generation, writing and
// the replacement of the previous iteration's game.
void BM_NewGame(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
  const std::filesystem::path root = ::mkdtemp(pattern.data());
  NewGameOptions opt;
  opt.size = SizeOf(state);
  opt.force = true;
  for (auto _ : state) {
    GenerateGame(root / "spiel", opt);
    ++opt.seed;
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  state.SetLabel(std::string(GameSizeName(SizeOf(state))));
}
BENCHMARK(BM_NewGame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardun
