// Speed of the players' maps: the sixteen realms' maps of a new large game,
// each read from its realm's files, drawn and encoded as PNG, as the letters
// make them. Goal: well under a second for all sixteen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "devices/psf_font.h"
#include "map/player_map.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

void BM_SixteenPlayerMapsOfTheLargeGame(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
  const std::filesystem::path root = ::mkdtemp(pattern.data());
  NewGameOptions options;
  options.size = GameSize::kLarge;
  GenerateGame(root / "spiel", options);
  const GameDir dir(root / "spiel");
  std::string problem;
  if (!SystemCellFont(problem)) state.SkipWithError("console fonts not installed");
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (char c = 'A'; c <= 'P'; ++c) {
      auto png = PlayerMapPng(dir, *RealmLetter::From(c), 1, kPlayerMapDefaultScale, problem);
      if (!png) state.SkipWithError(problem.c_str());
      bytes = png ? png->size() : 0;
      benchmark::DoNotOptimize(bytes);
    }
  }
  state.counters["png_bytes_last"] = static_cast<double>(bytes);
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_SixteenPlayerMapsOfTheLargeGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardun
