// The games and the runs of the whole-turn benchmarks: the four games (the
// three generated sizes and the large game with about 4,800 armies), the
// steps of the scripted turn 1, one step run in this process or as its own
// `vardun` program, and the plainest work on the same bytes (cp -r and cat).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "worldgen/game_size.h"

namespace vardun::bench {

struct TurnGame {
  std::string name;    // "small", "standard", "large", "armies"
  GameSize size;       // the generated size it starts from
  std::string prefix;  // of the scripts: script/PREFIXturn1 of the whole-turn test
  bool manyArmies = false;
};

// small, standard, large and the large game grown to about 4,800 armies.
const std::vector<TurnGame>& TurnGames();

// The armies the grown game holds, all realms and the monsters together.
inline constexpr int kManyArmiesTarget = 4800;

// A fresh directory below the system's temporary one, removed when the
// benchmark program ends. Nothing of it is removed earlier: on a file system
// without a journal (ext4 so made) every new file's inode is looked for past
// the inodes freed in the last seconds, so removing the last round's copies
// would make the next round's every new file slower than the game makes it.
class ScratchRoot {
 public:
  explicit ScratchRoot(const std::string& label);
  ~ScratchRoot();
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;
  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Writes the game into dir/game with its archive in dir/alt (seed 18, the
// whole-turn test's). The grown game is the large one with armies added to
// every realm's file through the army codec: copies of armies that hold
// their field, placed with them on fields where no army of another realm
// stands at the end of any week of the large turn (found by playing that
// turn once on a copy), numbered from the top of each class with numbers no
// order names. So every step of the large turn's scripts asks what it asks
// on the large game, and the added armies are read, sighted, taxed, sorted,
// printed and written by every step.
void MakeTurnGame(const TurnGame& game, const std::filesystem::path& dir);

// The events files of turn 1 of the game's scripts, in file-name order.
std::vector<std::filesystem::path> TurnSteps(const TurnGame& game);

// Every army of the game's army files, the monsters' included.
int ArmiesOf(const std::filesystem::path& gameDir);

// The bytes of every regular file of the game.
long long GameBytes(const std::filesystem::path& gameDir);

// One step as the program runs it, in this process; its exit status.
int RunStepHere(const std::filesystem::path& gameDir, const std::filesystem::path& events);

// One step as its own program (`vardun --game-dir G --events E --seed 18`,
// output to /dev/null), as tests/turn/whole_turn/run_turn.sh starts it
// (without its screen dump); its exit status, or -1 when it could not be
// started.
int RunStepProgram(const std::filesystem::path& vardun, const std::filesystem::path& gameDir,
                   const std::filesystem::path& events);

// A program started with these arguments (the first its path), its output
// to /dev/null: its exit status, or -1 when it could not be started or did
// not exit.
int RunQuietly(std::vector<std::string> args);

// A program built beside the running benchmark ("vardun").
std::filesystem::path BesideThisProgram(const std::string& name);

// Copies `from` with `cp -r` to `copy` (not there yet) and reads every file
// of the copy with `cat`: the seconds it took (0 when a command failed).
double CopyAndCatSeconds(const std::filesystem::path& from, const std::filesystem::path& copy);

// Copies a game and its archive (dir/game and dir/alt) to another directory
// (not there yet).
void CopyGame(const std::filesystem::path& from, const std::filesystem::path& to);

// The contents of /proc/loadavg's first three fields ("3.10 2.05 1.50").
std::string LoadAverage();

double Median(std::vector<double> values);

}  // namespace vardun::bench
