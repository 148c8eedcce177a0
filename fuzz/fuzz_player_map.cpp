// A player's map on any file of its realm: the fuzzed bytes become reich.A,
// heere.A, bau.A or sichtung.A of a small generated game, and the map is read
// and drawn from them as `map-picture --player` and the letters do. Whatever
// the file holds, the picture is made; the file is put back for the next
// input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "devices/psf_font.h"
#include "map/player_map.h"
#include "worldgen/new_game.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"reich.A", "heere.A", "bau.A", "sichtung.A"};

struct Game {
  Game() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    root = base / ("vardun-fuzz-map-" + std::to_string(::getpid()));
    fs::remove_all(root);
    vardun::NewGameOptions options;
    options.size = vardun::GameSize::kSmall;
    options.seed = 5;
    vardun::GenerateGame(root / "spiel", options);
    std::string problem;
    if (const vardun::CellFont* f = vardun::SystemCellFont(problem)) font = *f;
  }
  ~Game() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
  vardun::CellFont font;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Game game;
  if (size == 0) return 0;
  const fs::path file = game.root / "spiel" / kFiles[data[0] % 4];
  std::string before;
  {
    std::ifstream in(file, std::ios::binary);
    before.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  {
    const vardun::GameDir dir(game.root / "spiel");
    const vardun::OpenMap map(dir, vardun::FileAccess::kReadOnly);
    const auto knows =
        vardun::ReadRealmKnowledge(dir, map, *vardun::RealmLetter::From('A'), 1, "Fuzz");
    const auto picture = vardun::DrawPlayerMap(knows, 1, game.font);
    if (picture.pixels().size() !=
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()))
      std::abort();
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << before;
  return 0;
}
