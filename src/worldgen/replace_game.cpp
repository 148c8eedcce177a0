#include "worldgen/replace_game.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/game_dir.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history_database.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

// The journal of an earlier version of the program: a file in the game
// directory with whole paths. Only read, to finish the exchange it tells of.
constexpr const char* kFormerJournal = ".vardun-ersatz";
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

// Makes the moves into `dir` durable; throws when the disk refuses (the
// journal then stays for the next run).
void SyncDir(const fs::path& dir) {
  if (ProgramFileSystem().SyncDirectory(dir) != 0)
    throw std::runtime_error("Das Verzeichnis " + dir.string() +
                             " lässt sich nicht sichern: " + std::strerror(errno));
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

const char* PhaseWord(Phase p) {
  switch (p) {
    case Phase::kAside:
      return "aside";
    case Phase::kForward:
      return "forward";
    case Phase::kUndo:
      return "undo";
  }
  return "";
}

// The directory as the journal compares it: whole, links resolved.
fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(fs::absolute(p), ec);
  if (ec) c = fs::absolute(p).lexically_normal();
  if (c.filename().empty()) c = c.parent_path();
  return c;
}

// A plain name inside one directory: no path, not "." or "..".
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The name of a staging or aside directory directly inside `target`.
bool IsExchangeDir(const fs::path& dir, const fs::path& target, const char* prefix) {
  const std::string name = dir.filename().string();
  return IsPlainName(name) && name.rfind(prefix, 0) == 0 &&
         Canonical(dir.parent_path()) == Canonical(target);
}

// Refuses a journal that names anything but the game directory, the
// directories it was given, and staging and aside directories right inside
// those: the exchange moves and removes only what is its own.
void CheckJournal(const fs::path& gameDir, const std::vector<fs::path>& allowed, const Journal& j) {
  std::vector<fs::path> dirs = {Canonical(gameDir)};
  for (const auto& a : allowed) dirs.push_back(Canonical(a));
  for (const auto& p : j.parts) {
    const fs::path t = Canonical(p.target);
    bool known = false;
    for (const auto& d : dirs) known = known || d == t;
    bool plain = true;
    for (const auto& f : p.fresh) plain = plain && IsPlainName(f);
    if (!known || !plain || !IsExchangeDir(p.staging, p.target, kStagingPrefix) ||
        !IsExchangeDir(p.aside, p.target, kAsidePrefix))
      Fail("Das Journal des Spielersatzes in " + gameDir.string() +
           " nennt Verzeichnisse außerhalb des Spiels (" + p.target.string() +
           "); es wird nicht ausgeführt. Bitte die Verzeichnisse von Hand prüfen.");
  }
}

// The target as the journal keeps it: relative to the game directory.
std::string RelativeTarget(const fs::path& gameDir, const fs::path& target) {
  const fs::path rel = Canonical(target).lexically_relative(Canonical(gameDir));
  return rel.empty() ? std::string(".") : rel.string();
}

// One transaction: the journal is always one whole version. Through `open`
// when the history database is open already, else through a connection of
// its own.
void WriteJournal(const fs::path& gameDir, const Journal& j, HistoryDatabase* open = nullptr) {
  try {
    std::unique_ptr<HistoryDatabase> own;
    if (!open) {
      own = HistoryDatabase::Open(gameDir, true);
      open = own.get();
    }
    open->Transaction([&](HistoryDatabase& d) {
      d.Exec("DELETE FROM replacement; DELETE FROM replacement_files;");
      HistoryDatabase::Statement dir(
          d, "INSERT INTO replacement(part, phase, target, staging, aside) VALUES (?, ?, ?, ?, ?)");
      HistoryDatabase::Statement file(d, "INSERT INTO replacement_files(part, name) VALUES (?, ?)");
      for (std::size_t i = 0; i < j.parts.size(); ++i) {
        const auto& p = j.parts[i];
        dir.Reset();
        dir.Bind(1, static_cast<int64_t>(i))
            .Bind(2, PhaseWord(j.phase))
            .Bind(3, RelativeTarget(gameDir, p.target))
            .Bind(4, p.staging.filename().string())
            .Bind(5, p.aside.filename().string())
            .Run();
        for (const auto& f : p.fresh) {
          file.Reset();
          file.Bind(1, static_cast<int64_t>(i)).Bind(2, f).Run();
        }
      }
    });
  } catch (const GameError& e) {
    Fail(Cp437ToUtf8(e.what()));
  }
}

// The journal in the history database `db` (null: there is none); false
// when there is none.
bool ReadJournal(const fs::path& gameDir, HistoryDatabase* db, Journal& j) {
  try {
    if (!db) return false;
    HistoryDatabase::Statement dirs(
        *db, "SELECT part, phase, target, staging, aside FROM replacement ORDER BY part");
    // Made only for a journal that holds something: every start reads it,
    // and it is almost always empty.
    std::optional<HistoryDatabase::Statement> files;
    while (dirs.Step()) {
      if (!files) files.emplace(*db, "SELECT name FROM replacement_files WHERE part = ?");
      const std::string phase = dirs.Text(1);
      if (phase == "aside")
        j.phase = Phase::kAside;
      else if (phase == "forward")
        j.phase = Phase::kForward;
      else if (phase == "undo")
        j.phase = Phase::kUndo;
      else
        Fail("Das Journal des Spielersatzes in " + gameDir.string() + " ist unlesbar.");
      Journal::Part p;
      p.target = (gameDir / dirs.Text(2)).lexically_normal();
      if (p.target.filename().empty()) p.target = p.target.parent_path();
      p.staging = p.target / dirs.Text(3);
      p.aside = p.target / dirs.Text(4);
      files->Reset();
      files->Bind(1, dirs.Int(0));
      while (files->Step()) p.fresh.push_back(files->Text(0));
      j.parts.push_back(std::move(p));
    }
  } catch (const GameError& e) {
    Fail(Cp437ToUtf8(e.what()));
  }
  return !j.parts.empty();
}

// The journal file of an earlier version (never a link followed or a FIFO
// waited on); false when there is none.
bool ReadFormerJournal(const fs::path& gameDir, Journal& j) {
  const fs::path path = gameDir / kFormerJournal;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    Fail("Das Journal " + path.string() + " ist nicht lesbar; bitte von Hand prüfen.");
  }
  struct stat st {};
  std::string text;
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20);
  if (regular) {
    text.resize(static_cast<std::size_t>(st.st_size));
    regular = ::pread(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
  }
  ::close(fd);
  if (!regular)
    Fail("Das Journal " + path.string() + " ist keine lesbare Datei; bitte von Hand prüfen.");
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  if (line == "phase beiseite") {
    j.phase = Phase::kAside;
  } else if (line == "phase vor") {
    j.phase = Phase::kForward;
  } else if (line == "phase zurueck") {
    j.phase = Phase::kUndo;
  } else {
    Fail("Das Journal " + path.string() + " ist unlesbar.");
  }
  while (std::getline(in, line)) {
    if (line == "dir") {
      Journal::Part p;
      std::string t, s, a;
      if (!std::getline(in, t) || !std::getline(in, s) || !std::getline(in, a))
        Fail("Das Journal " + path.string() + " ist unvollständig.");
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

void Move(const fs::path& from, const fs::path& to) {
  if (ProgramFileSystem().Rename(from, to) != 0)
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

void Finish(const fs::path& gameDir, const Journal& j, HistoryDatabase* open = nullptr) {
  Journal none;
  WriteJournal(gameDir, none, open);
  if (::unlink((gameDir / kFormerJournal).c_str()) == 0) SyncDir(gameDir);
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

// Whether `name` in `dir` is a staging or aside directory of a dead run.
bool IsStray(const fs::path& dir, std::string_view entry) {
  if (entry.rfind(".vardun-", 0) != 0) return false;
  const std::string name(entry);
  long pid = PidOf(name, kStagingPrefix);
  if (pid < 0) pid = PidOf(name, kAsidePrefix);
  if (pid < 0 && name.compare(0, std::strlen(kStagingPrefix), kStagingPrefix) == 0 &&
      name.size() == std::strlen(kStagingPrefix) + 6)
    pid = 0;  // a staging of a program before the process id was in the name
  if (pid < 0 || Alive(pid)) return false;
  struct stat st {};
  return ::lstat((dir / name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RemoveStrays(const std::vector<fs::path>& strays) {
  std::error_code ec;
  for (const auto& s : strays) fs::remove_all(s, ec);
}

// Staging and aside directories of dead runs, with no journal naming them.
// The names are read straight from the directory (every program start
// sweeps the game directory and the archive, hundreds of files), and only
// those with the exchange's prefix are looked at further.
void SweepStrays(const fs::path& dir) {
  std::vector<fs::path> strays;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (IsStray(dir, e->d_name)) strays.push_back(dir / e->d_name);
    ::closedir(d);
  }
  RemoveStrays(strays);
}

// The same among names of `dir` listed already.
void SweepStrays(const fs::path& dir, const std::vector<std::string>& names) {
  std::vector<fs::path> strays;
  for (const std::string& name : names)
    if (IsStray(dir, name)) strays.push_back(dir / name);
  RemoveStrays(strays);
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

// The history folder made for the journal alone goes once the exchange is
// over: a new game in a new directory has no history yet.
struct MadeHistory {
  explicit MadeHistory(const fs::path& gameDir) : folder(gameDir / kHistoryFolder) {
    struct stat st {};
    made = ::lstat(folder.c_str(), &st) != 0 && errno == ENOENT;
  }
  // Only when the journal is cleared: one left for the next try stays.
  ~MadeHistory() {
    if (!made || !done) return;
    for (const char* suffix : {"", "-wal", "-shm"})
      ::unlink((folder / (std::string(kHistoryDatabase) + suffix)).c_str());
    ::rmdir(folder.c_str());
  }
  fs::path folder;
  bool made = false;
  bool done = false;
};

void ReplaceGame(const fs::path& gameDir, const std::vector<ReplacedDir>& dirs) {
  MadeHistory history(gameDir);
  Journal j;
  j.phase = Phase::kAside;
  for (const auto& d : dirs) {
    Journal::Part p;
    p.target = d.target;
    p.staging = d.staging;
    p.aside =
        MakeDir((d.target / (kAsidePrefix + std::to_string(::getpid()) + "-XXXXXX")).string());
    p.fresh = GameDir(d.staging).List();
    j.parts.push_back(std::move(p));
  }
  try {
    std::vector<fs::path> targets;
    for (const auto& d : dirs) targets.push_back(d.target);
    CheckJournal(gameDir, targets, j);
    WriteJournal(gameDir, j);
    // The old files aside.
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      for (const auto& name : dirs[i].old) Move(dirs[i].target / name, j.parts[i].aside / name);
      SyncDir(j.parts[i].target);
    }
  } catch (...) {
    Undo(j);
    Finish(gameDir, j);
    history.done = true;
    throw;
  }
  // The turning point: from here on an interrupted exchange is finished.
  j.phase = Phase::kForward;
  WriteJournal(gameDir, j);
  try {
    Forward(j);
  } catch (...) {
    j.phase = Phase::kUndo;
    WriteJournal(gameDir, j);
    UndoForward(j);
    Finish(gameDir, j);
    history.done = true;
    throw;
  }
  Finish(gameDir, j);
  history.done = true;
}

void RecoverReplacement(const fs::path& gameDir, const std::vector<fs::path>& alsoSweep) {
  std::unique_ptr<HistoryDatabase> db;
  try {
    db = HistoryDatabase::Open(gameDir, false);
  } catch (const GameError& e) {
    Fail(Cp437ToUtf8(e.what()));
  }
  RecoverReplacement(gameDir, alsoSweep, db.get());
}

bool RecoverReplacement(const fs::path& gameDir, const std::vector<fs::path>& alsoSweep,
                        HistoryDatabase* history, const std::vector<std::string>* gameNames) {
  Journal j;
  const bool cutShort = ReadJournal(gameDir, history, j) || ReadFormerJournal(gameDir, j);
  if (cutShort) {
    CheckJournal(gameDir, alsoSweep, j);
    switch (j.phase) {
      case Phase::kAside:
        Undo(j);
        break;
      case Phase::kForward:
        try {
          Forward(j);
        } catch (const std::exception&) {
          // The new game cannot be completed: the old one comes back.
          j.phase = Phase::kUndo;
          WriteJournal(gameDir, j, history);
          UndoForward(j);
        }
        break;
      case Phase::kUndo:
        UndoForward(j);
        break;
    }
    Finish(gameDir, j, history);
  }
  ::unlink((gameDir / (std::string(kFormerJournal) + ".tmp")).c_str());
  // The names listed before an exchange was finished or undone are no
  // longer the directory's.
  if (gameNames != nullptr && !cutShort)
    SweepStrays(gameDir, *gameNames);
  else
    SweepStrays(gameDir);
  for (const auto& d : alsoSweep) SweepStrays(d);
  return cutShort;
}

}  // namespace vardun
