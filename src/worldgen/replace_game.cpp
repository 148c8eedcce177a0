/*
 * Exchanges the files of a game for new ones so that an interrupted run can be finished or undone.
 * ReplaceGame moves the old files into aside directories, then the staged files into place, and
 * records each phase in a journal before acting on it. RecoverReplacement reads a journal left
 * behind, completes or reverses the exchange by its phase, and then sweeps directories of dead
 * runs. The moves work from what still lies in each directory, so repeating them after a stop
 * carries on where they ended.
 */
#include "worldgen/replace_game.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/game_dir.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = ".vardun-ersatz";
constexpr const char* kStagingPrefix = ".vardun-neu-";
constexpr const char* kAsidePrefix = ".vardun-alt-";

// The exchange as the journal holds it.
enum class Phase { kAside, kForward, kUndo };

// One exchange over several directories. The list of fresh names is what later tells new files in
// a target from others.
struct Journal {
  Phase phase = Phase::kAside;
  struct Part {
    fs::path target, staging, aside;
    std::vector<std::string> fresh;  // the new game's file names
  };
  std::vector<Part> parts;
};

// Flushes the directory entries, so that renames survive a crash. This is best effort: a directory
// that cannot be opened is passed over silently.
void SyncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

const char* PhaseWord(Phase p) {
  switch (p) {
    case Phase::kAside:
      return "beiseite";
    case Phase::kForward:
      return "vor";
    case Phase::kUndo:
      return "zurueck";
  }
  return "";
}

// Written to a temporary name, flushed and renamed: the journal is always
// one whole version.
void WriteJournal(const fs::path& gameDir, const Journal& j) {
  std::string text = std::string("phase ") + PhaseWord(j.phase) + "\n";
  for (const auto& p : j.parts) {
    text +=
        "dir\n" + p.target.string() + "\n" + p.staging.string() + "\n" + p.aside.string() + "\n";
    for (const auto& f : p.fresh) text += "neu " + f + "\n";
  }
  const fs::path tmp = gameDir / (std::string(kJournal) + ".tmp");
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) Fail("Das Journal " + tmp.string() + " kann nicht geschrieben werden.");
  // A short write counts as a failure, so a cut-off text is never renamed into place.
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ::fsync(fd) == 0 && ok;
  ::close(fd);
  // The rename replaces the old journal in one step; a reader finds either the old version or the
  // new one.
  if (!ok || std::rename(tmp.c_str(), (gameDir / kJournal).c_str()) != 0)
    Fail("Das Journal in " + gameDir.string() + " kann nicht geschrieben werden.");
  SyncDir(gameDir);
}

// Returns false when there is no journal or it is empty, which means there is nothing to recover.
// An unknown phase or a cut-off "dir" block throws instead, before any file is moved.
bool ReadJournal(const fs::path& gameDir, Journal& j) {
  std::ifstream in(gameDir / kJournal, std::ios::binary);
  if (!in) return false;
  std::string line;
  if (!std::getline(in, line)) return false;
  if (line == "phase beiseite") {
    j.phase = Phase::kAside;
  } else if (line == "phase vor") {
    j.phase = Phase::kForward;
  } else if (line == "phase zurueck") {
    j.phase = Phase::kUndo;
  } else {
    Fail("Das Journal " + (gameDir / kJournal).string() + " ist unlesbar.");
  }
  while (std::getline(in, line)) {
    if (line == "dir") {
      Journal::Part p;
      std::string t, s, a;
      if (!std::getline(in, t) || !std::getline(in, s) || !std::getline(in, a))
        Fail("Das Journal " + (gameDir / kJournal).string() + " ist unvollständig.");
      p.target = t;
      p.staging = s;
      p.aside = a;
      j.parts.push_back(std::move(p));
    } else if (line.rfind("neu ", 0) == 0 && !j.parts.empty()) {
      j.parts.back().fresh.push_back(line.substr(4));
    }
  }
  return true;
}

bool IsRegular(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A rename works only within one file system, so staging and aside have to lie on the same one as
// their target.
void Move(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0)
    Fail(from.string() + " kann nicht nach " + to.string() +
         " gebracht werden: " + std::strerror(errno));
}

// Every regular file of `from` into `to`.
void MoveAll(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // A missing source counts as nothing left to move, which lets recovery repeat a step that had
  // already finished.
  if (!fs::is_directory(from, ec)) return;
  for (const std::string& name : GameDir(from).List()) Move(from / name, to / name);
  SyncDir(to);
}

// Before the turning point: the old files that went aside come back.
void Undo(const Journal& j) {
  for (const auto& p : j.parts) MoveAll(p.aside, p.target);
}

// After a failure past the turning point: the new files that reached the
// target go back into the staging (all old files are aside, so a regular
// file of a new name in the target is a new one), then the old ones return.
void UndoForward(const Journal& j) {
  // The staging test matters on a repeated run. An old file may already be back under a name the
  // new game uses too; its new namesake is then in the staging, so the old file stays where it is.
  for (const auto& p : j.parts)
    for (const auto& f : p.fresh)
      if (IsRegular(p.target / f) && !fs::exists(p.staging / f)) Move(p.target / f, p.staging / f);
  Undo(j);
}

void Forward(const Journal& j) {
  for (const auto& p : j.parts) MoveAll(p.staging, p.target);
}

void RemoveDirs(const Journal& j) {
  std::error_code ec;
  for (const auto& p : j.parts) {
    fs::remove_all(p.staging, ec);
    fs::remove_all(p.aside, ec);
  }
}

void Finish(const fs::path& gameDir, const Journal& j) {
  ::unlink((gameDir / kJournal).c_str());
  // The journal goes before the directories. A stop in between leaves directories that no journal
  // names, and SweepStrays clears those later.
  SyncDir(gameDir);
  RemoveDirs(j);
}

// The process id in a staging or aside name ("PREFIX<pid>-XXXXXX"), or -1.
long PidOf(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::size_t dash = name.find('-', prefix.size());
  if (dash == std::string::npos || dash == prefix.size()) return -1;
  long pid = 0;
  for (std::size_t i = prefix.size(); i < dash; ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 100000000) return -1;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

bool Alive(long pid) {
  // Signal 0 only asks whether the process exists, and EPERM means that it does but belongs to
  // someone else. The test for pid > 0 comes first because kill with 0 would address the caller's
  // own process group.
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// Staging and aside directories of dead runs, with no journal naming them.
void SweepStrays(const fs::path& dir) {
  std::error_code ec;
  // The names are collected first and deleted afterwards, so that the directory does not change
  // under the iterator.
  std::vector<fs::path> strays;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    long pid = PidOf(name, kStagingPrefix);
    if (pid < 0) pid = PidOf(name, kAsidePrefix);
    if (pid < 0 && name.compare(0, std::strlen(kStagingPrefix), kStagingPrefix) == 0 &&
        name.size() == std::strlen(kStagingPrefix) + 6)
      pid = 0;  // a staging of a program before the process id was in the name
    if (pid < 0 || Alive(pid)) continue;
    struct stat st {};
    // lstat does not follow links, so a symbolic link with a matching name is left alone.
    if (::lstat(it->path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)) strays.push_back(it->path());
  }
  for (const auto& s : strays) fs::remove_all(s, ec);
}

std::string MakeDir(const std::string& pattern) {
  // mkdtemp writes the final name over the X's, so it needs a copy it can change.
  std::string p = pattern;
  if (::mkdtemp(p.data()) == nullptr) Fail("In " + pattern + " kann nichts angelegt werden.");
  return p;
}

}  // namespace

// The process id in the name keeps SweepStrays away from the staging for as long as this process
// lives.
std::string StagingPattern(const fs::path& parent) {
  return (parent / (kStagingPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
}

void ReplaceGame(const fs::path& gameDir, const std::vector<ReplacedDir>& dirs) {
  Journal j;
  j.phase = Phase::kAside;
  for (const auto& d : dirs) {
    Journal::Part p;
    p.target = d.target;
    p.staging = d.staging;
    // The aside directory lies inside the target itself, which keeps the renames on one file
    // system.
    p.aside =
        MakeDir((d.target / (kAsidePrefix + std::to_string(::getpid()) + "-XXXXXX")).string());
    // Listed now because the staging loses its files as soon as Forward runs.
    p.fresh = GameDir(d.staging).List();
    j.parts.push_back(std::move(p));
  }
  for (const auto& p : j.parts)
    for (const auto& s : {p.target.string(), p.staging.string(), p.aside.string()})
      if (s.find('\n') != std::string::npos) {
        // The journal holds one path to a line, so a path with a line break could not be read
        // back. Nothing has been moved yet, and removing the directories is enough.
        RemoveDirs(j);
        Fail("Ein Verzeichnisname mit Zeilenende kann nicht verwendet werden.");
      }
  try {
    // The journal has to exist before the first move. Without it, a stop would leave old files in
    // an aside directory that the next sweep deletes.
    WriteJournal(gameDir, j);
    // The old files aside.
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      for (const auto& name : dirs[i].old) Move(dirs[i].target / name, j.parts[i].aside / name);
      SyncDir(j.parts[i].target);
    }
  } catch (...) {
    // Undo brings back whatever had reached the aside directories, even if only some files were
    // moved.
    Undo(j);
    Finish(gameDir, j);
    throw;
  }
  // The turning point: from here on an interrupted exchange is finished.
  j.phase = Phase::kForward;
  WriteJournal(gameDir, j);
  try {
    Forward(j);
  } catch (...) {
    j.phase = Phase::kUndo;
    // Recorded before anything moves back, so that a stop during the return is continued as a
    // return and not as another attempt forward.
    WriteJournal(gameDir, j);
    UndoForward(j);
    Finish(gameDir, j);
    throw;
  }
  Finish(gameDir, j);
}

// To be run before the game is used after a possible interruption. The journal must be dealt with
// before the sweeps, because until then an aside directory of a dead run may hold the only copy of
// the old files.
void RecoverReplacement(const fs::path& gameDir, const std::vector<fs::path>& alsoSweep) {
  Journal j;
  if (ReadJournal(gameDir, j)) {
    switch (j.phase) {
      case Phase::kAside:
        Undo(j);
        break;
      case Phase::kForward:
        try {
          // Moves only what is still in the staging; files that arrived before the stop are
          // already in place.
          Forward(j);
        } catch (const std::exception&) {
          // The new game cannot be completed: the old one comes back.
          j.phase = Phase::kUndo;
          WriteJournal(gameDir, j);
          UndoForward(j);
        }
        break;
      case Phase::kUndo:
        UndoForward(j);
        break;
    }
    Finish(gameDir, j);
  }
  ::unlink((gameDir / (std::string(kJournal) + ".tmp")).c_str());
  SweepStrays(gameDir);
  for (const auto& d : alsoSweep) SweepStrays(d);
}

}  // namespace vardun
