// A new game in one call: a complete, consistent game directory generated
// from a seed (the map with its index and deposits, sixteen realms with
// buildings, armies, territories and treasuries, the monsters, the inputs of
// the first turn and the archive copies of the army files).
//
// Tests and tools of other commands build a game in-process:
//
//   vardun::test::TempDir tmp;                 // or any empty directory
//   vardun::NewGameOptions opt;                // seed 1, standard, turn 1
//   opt.size = vardun::GameSize::kSmall;       // few armies: quick
//   vardun::GenerateGame(tmp / "spiel", opt);  // the game in tmp/spiel,
//                                              // the archive in tmp/alt
//
// Give the game a directory of its own below the temporary one: the archive
// goes, as the program expects it, to the directory "alt" beside the game
// directory unless `archiveDir` names another. The same options always give
// byte-identical files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/game_names.h"  // IsGameFileName
#include "worldgen/game_size.h"

namespace vardun {

struct NewGameOptions {
  uint64_t seed = 1;
  GameSize size = GameSize::kStandard;
  int turn = 1;  // 1 to 999
  // Replace the game files of a directory that holds a game already.
  bool force = false;
  // Where the copies of the army files go; empty: "alt" beside the game
  // directory.
  std::filesystem::path archiveDir;
};

// The reason why no game was written, as the game master reads it.
struct NewGameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes the game into `dir` (created with its parents when missing). Throws
// NewGameError, writing nothing, when `dir` or the archive already holds game
// files and `force` is not set, or when the turn is out of range; file errors
// of the game's file layer come through as they are. With `force`, every game
// file of the directories is replaced; other files (vardun.toml, notes) stay.
// A game that cannot be written completely leaves the old one as it was; the
// exchange of the old files for the new ones goes through a journal, so that
// a kill at any step leaves, once the next run has looked at the journal
// (RecoverReplacement, also at the program's start), the old game or the new
// one and no staging directory.
void GenerateGame(const std::filesystem::path& dir, const NewGameOptions& options);

// The command behind "vardun new-game": GenerateGame with the messages for
// the game master; 0 when the game was written, 1 otherwise.
int NewGameCommand(const std::filesystem::path& dir, const NewGameOptions& options,
                   std::ostream& out, std::ostream& err);

}  // namespace vardun
