// The turn's input files as the commands read them: the fuzzed bytes become
// one input file of a small generated game (ruest.A, zug.A, bau.dat,
// tele1.dat, zauber.lst or monster.q), and the command that reads it runs
// headless through the menu, with "n" and Enter for every question. Whatever
// the file holds, the command ends or stops with its message; afterwards the
// game is put back as it was for the next input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "console/backend.h"
#include "platform/game_error.h"
#include "shell/dispatch.h"
#include "support/headless_rig.h"
#include "worldgen/new_game.h"

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* file;
  int menuItem;
  const char* keys;  // answers before the endless "n"s
};

// Menu items: 6 ( 3) Rüstkontrolle, 36 ( 4) autom. rüsten, 27 (9)
// Startkontrolle, 38 (7) Bau checken, 32 (8) (11) Teleport, 11 (1) Spielzug,
// 28 (2) Monster.
const Target kTargets[] = {
    {"ruest.A", 6, ""},
    {"ruest.A", 36, ""},
    {"zug.A", 27, ""},
    {"bau.dat", 38, ""},
    {"tele1.dat", 32, "type 1\nkey Enter\n"},
    {"zauber.lst", 11, "key Enter\n"},
    {"monster.q", 28, ""},
};

struct Game {
  Game() {
    // A memory file system where there is one: every input rewrites files.
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    root = base / ("vardun-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root);
    vardun::NewGameOptions options;
    options.size = vardun::GameSize::kSmall;
    options.seed = 3;
    vardun::GenerateGame(root / "spiel", options);
    for (const auto& e : fs::directory_iterator(root / "spiel")) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  ~Game() { fs::remove_all(root); }
  // Puts back every file the last input changed, and removes new ones.
  void Restore() const {
    for (const auto& e : fs::directory_iterator(root / "spiel"))
      if (!files.count(e.path().filename().string())) fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) {
      std::ifstream in(root / "spiel" / name, std::ios::binary);
      if (std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) ==
          bytes)
        continue;
      std::ofstream(root / "spiel" / name, std::ios::binary | std::ios::trunc) << bytes;
    }
  }
  fs::path root;
  std::map<std::string, std::string> files;
};

std::string Answers(const Target& t) {
  std::string script = t.keys;
  for (int i = 0; i < 200; ++i) script += "key n\nkey Enter\n";
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const Game game;
  if (size == 0) return 0;
  const Target& t = kTargets[data[0] % (sizeof kTargets / sizeof kTargets[0])];
  game.Restore();
  std::ofstream(game.root / "spiel" / t.file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  vardun::test::HeadlessRig rig(Answers(t), game.root / "spiel");
  rig.state().realmRange.Set('A', 'P');
  try {
    vardun::RunMenuItem(rig.session(), t.menuItem);
  } catch (const vardun::InputExhausted&) {
  } catch (const vardun::GameError&) {
  }
  return 0;
}
