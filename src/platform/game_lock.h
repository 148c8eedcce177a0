// One program per game: a program that changes a game holds an advisory
// lock on a file in the game's history folder (.verlauf/sperre) with its
// process id and start time. A second program finds the lock taken and
// refuses; a lock left by a killed program is no lock, since the system
// releases it with the process. The lock file stays when the program ends,
// unlocked: the next program locks the same file, and no file is made and
// removed again for every run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vardun {

// The hidden folder of the game directory that holds the lock (and the
// history of the game's files).
inline constexpr const char* kHistoryFolder = ".verlauf";
inline constexpr const char* kLockFile = "sperre";

class GameLock {
 public:
  // Takes the lock on the game in `gameDir`. Returns nullopt and the reason
  // (German, naming the holder's process id and since when it holds the
  // game) in `refusal` when another program holds it, or when the lock
  // cannot be taken: a link, a pipe or anything but a regular file at
  // .verlauf/sperre, a .verlauf that is no directory. Only a game directory
  // the program cannot write to at all (read-only) is opened without a lock.
  static std::optional<GameLock> Take(const std::filesystem::path& gameDir, std::string& refusal);

  GameLock(GameLock&& other) noexcept;
  GameLock& operator=(GameLock&& other) noexcept;
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  // Releases the lock (the file stays, unless its history folder was made
  // for it alone).
  ~GameLock();

 private:
  GameLock(int fd, std::filesystem::path file, std::filesystem::path madeFolder)
      : fd_(fd), file_(std::move(file)), madeFolder_(std::move(madeFolder)) {}
  void Release();

  int fd_ = -1;
  std::filesystem::path file_;
  std::filesystem::path madeFolder_;  // the history folder, when made for the lock
};

}  // namespace vardun
