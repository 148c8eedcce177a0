#include "platform/history.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string_view>

#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history_stamps.h"
#include "platform/history_store.h"
#include "platform/local_time.h"

namespace vardun {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDataFolder = "daten";
constexpr const char* kJournal = "journal";
constexpr const char* kStampFile = "stempel";
constexpr const char* kClockFile = "uhr";
constexpr std::uintmax_t kLargestGameFile = 64u << 20;

[[noreturn]] void Fail(const fs::path& path, const char* what) {
  throw GameError(path.string() + ": " + what + " (" + std::strerror(errno) + ")");
}

// Reads the whole of the open file fd into a string sized by fstat (more if
// it grew). False when it is not a regular file or reading fails. `stamp` is
// what fstat said before the read.
bool ReadOpen(int fd, std::string& bytes, FileStamp& stamp) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = StampOf(st);
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  bytes.resize(got);
  if (got < static_cast<std::size_t>(st.st_size)) return true;  // shrunk meanwhile
  // A file that grew since fstat: the rest too.
  char more[4096];
  for (;;) {
    const ssize_t r = ::read(fd, more, sizeof more);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) return true;
    bytes.append(more, static_cast<std::size_t>(r));
  }
}

std::string ReadAll(const fs::path& path, bool& ok) {
  std::string bytes;
  FileStamp stamp;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ok = fd >= 0 && ReadOpen(fd, bytes, stamp);
  if (fd >= 0) ::close(fd);
  return bytes;
}

// The tab-separated fields of a line (a tab at its end opens no field).
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    const auto tab = line.find('\t');
    out.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return out;
}

int Number(std::string_view field) {
  return std::atoi(std::string(field).c_str());
}

// The fields of every line of a text (views into it).
std::vector<std::vector<std::string_view>> LinesOf(std::string_view text) {
  std::vector<std::vector<std::string_view>> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    lines.push_back(Fields(rest.substr(0, end)));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return lines;
}

}  // namespace

History::History(fs::path gameDir)
    : dir_(std::move(gameDir)), store_(dir_ / kHistoryFolder / kDataFolder) {}

fs::path History::Folder() const {
  return dir_ / kHistoryFolder;
}

FileState History::Current() const {
  FileState state;
  std::error_code ec;
  fs::create_directories(Folder() / kDataFolder, ec);
  if (ec) throw GameError((Folder() / kDataFolder).string() + ": nicht anzulegen");
  // A file with the stamp the cache has, settled before this moment, still
  // has the content the cache names: a change since would have given it a
  // later time. Every other file is read.
  const std::optional<FsMoment> moment = TakeFsMoment(Folder() / kClockFile);
  const StampCache known = moment ? ReadStampCache(Folder() / kStampFile) : StampCache{};
  StampCache settled;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(dir_.c_str()), ::closedir);
  if (!dir) return state;
  const int dirFd = ::dirfd(dir.get());
  while (const dirent* e = ::readdir(dir.get())) {
    const std::string name = e->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    // Far larger than any game file: not the game's (a picture, a copy).
    if (static_cast<std::uintmax_t>(st.st_size) > kLargestGameFile) continue;
    FileStamp stamp = StampOf(st);
    std::string content;
    bool whole = true;  // the content has the stamp's size
    const auto k = known.find(name);
    if (moment && SettledAt(stamp, *moment) && k != known.end() && k->second.stamp == stamp &&
        store_.Has(k->second.content)) {
      content = k->second.content;
    } else {
      const OpenFd file(
          ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
      std::string bytes;
      if (file.fd < 0 || !ReadOpen(file.fd, bytes, stamp)) continue;
      content = ContentName(bytes);
      store_.Add(content, bytes);
      whole = bytes.size() == stamp.size;
    }
    // Only a stamp settled before the file was read vouches for the content
    // next time: a file changed in this clock tick may change again in it
    // and keep its stamp.
    if (moment && SettledAt(stamp, *moment) && whole) settled[name] = {stamp, content};
    state[name] = std::move(content);
  }
  // The new contents in one pack, durable before any state names them.
  store_.Flush();
  if (moment && settled != known) WriteStampCache(Folder() / kStampFile, settled);
  return state;
}

void History::StoreState(const std::string& name, const FileState& state) {
  std::string text;
  for (const auto& [file, hash] : state) text += hash + "\t" + file + "\n";
  WriteDurably(Folder() / name, text);
  // The state's name must be on the disk before a journal line names it.
  SyncFolder(Folder());
}

std::optional<FileState> History::ReadState(const std::string& name) const {
  bool ok = false;
  const std::string text = ReadAll(Folder() / name, ok);
  if (!ok) return std::nullopt;
  FileState state;
  for (const auto& f : LinesOf(text))
    if (f.size() == 2) state[std::string(f[1])] = std::string(f[0]);
  return state;
}

FileState History::LoadState(const std::string& name) const {
  return ReadState(name).value_or(FileState{});
}

void History::AppendJournal(const std::string& line) {
  const fs::path path = Folder() / kJournal;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path, "nicht zu öffnen");
  const std::string text = line + "\n";
  struct stat st {};
  const bool created = ::fstat(fd, &st) == 0 && st.st_size == 0;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                  ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) Fail(path, "Schreibfehler");
  // A new journal's name reaches the disk too.
  if (created) SyncFolder(Folder());
}

int History::Begin(const std::string& label, int turn) {
  // The next number after those in the journal.
  int entry = 1;
  bool ok = false;
  const std::string journal = ReadAll(Folder() / kJournal, ok);
  for (const auto& f : LinesOf(journal))
    if (!f.empty()) entry = std::max(entry, Number(f[0]) + 1);
  FileState before = Current();
  StoreState("vor-" + std::to_string(entry), before);
  AppendJournal(std::to_string(entry) + "\tlaeuft\t" + LocalTimeText() + "\t" +
                std::to_string(turn) + "\t" + label);
  begun_ = {entry, std::move(before)};
  return entry;
}

FileState History::StateBefore(int entry) const {
  if (begun_ && begun_->first == entry) return begun_->second;
  const std::string name = "vor-" + std::to_string(entry);
  // A missing state is no empty game: restoring "nothing" would remove
  // every file of the game.
  std::optional<FileState> state = ReadState(name);
  if (!state)
    throw GameError((Folder() / name).string() + ": der Stand vor dem Befehl fehlt im Verlauf");
  return *std::move(state);
}

void History::End(int entry) {
  const FileState before = begun_ && begun_->first == entry
                               ? std::move(begun_->second)
                               : LoadState("vor-" + std::to_string(entry));
  begun_.reset();
  const FileState after = Current();
  if (after == before) {
    AppendJournal(std::to_string(entry) + "\tleer");
    std::error_code ec;
    fs::remove(Folder() / ("vor-" + std::to_string(entry)), ec);
    return;
  }
  StoreState("nach-" + std::to_string(entry), after);
  AppendJournal(std::to_string(entry) + "\tfertig");
}

void History::Restore(const FileState& state) {
  const FileState now = Current();
  for (const auto& [name, hash] : state) {
    auto it = now.find(name);
    if (it != now.end() && it->second == hash) continue;
    const std::optional<std::string> bytes = store_.Read(hash);
    if (!bytes) throw GameError(name + ": der Stand vor dem Befehl fehlt im Verlauf");
    WriteDurably(dir_ / name, *bytes);
  }
  for (const auto& [name, hash] : now) {
    if (state.count(name)) continue;
    std::error_code ec;
    fs::remove(dir_ / name, ec);
  }
  SyncFolder(dir_);
}

void History::Abandon(int entry) {
  Restore(StateBefore(entry));
  AppendJournal(std::to_string(entry) + "\tabgebrochen");
}

std::optional<std::string> History::Recover() {
  bool ok = false;
  const std::string journal = ReadAll(Folder() / kJournal, ok);
  if (!ok) return std::nullopt;
  std::map<int, std::string> status, label;
  for (const auto& f : LinesOf(journal)) {
    if (f.size() < 2) continue;
    const int n = Number(f[0]);
    status[n] = f[1];
    if (f.size() >= 5) label[n] = f[4];
  }
  for (const auto& [n, s] : status) {
    if (s != "laeuft") continue;
    // Restoring is done again in full if a kill cuts it short: the entry
    // stays marked running until the files are back.
    Restore(StateBefore(n));
    AppendJournal(std::to_string(n) + "\tabgebrochen");
    return label[n];
  }
  return std::nullopt;
}

// The commands of the journal with their last status, newest first; the
// states are not loaded.
std::vector<std::pair<History::Entry, std::string>> History::Journal() const {
  std::map<int, Entry> entries;
  std::map<int, std::string> status;
  bool ok = false;
  const std::string journal = ReadAll(Folder() / kJournal, ok);
  for (const auto& f : LinesOf(journal)) {
    if (f.size() < 2) continue;
    const int n = Number(f[0]);
    status[n] = f[1];
    if (f.size() >= 5) {
      Entry& e = entries[n];
      e.number = n;
      e.time = f[2];
      e.turn = Number(f[3]);
      e.label = f[4];
    }
  }
  std::vector<std::pair<Entry, std::string>> out;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    out.emplace_back(std::move(it->second), std::move(status[it->first]));
  return out;
}

std::vector<History::Entry> History::Finished() const {
  std::vector<Entry> out;
  for (auto& [e, how] : Journal()) {
    if (how != "fertig") continue;
    e.before = LoadState("vor-" + std::to_string(e.number));
    e.after = LoadState("nach-" + std::to_string(e.number));
    if (!e.after.empty()) out.push_back(std::move(e));
  }
  return out;
}

std::vector<History::Entry> History::Ran() const {
  std::vector<Entry> out;
  for (auto& [e, how] : Journal())
    if (how == "fertig" || how == "leer") out.push_back(std::move(e));
  return out;
}

void History::Prune(int currentTurn, int keepTurns) {
  const fs::path journal = Folder() / kJournal;
  bool ok = false;
  const std::string text = ReadAll(journal, ok);
  if (!ok) return;
  std::vector<std::vector<std::string_view>> lines;
  std::map<int, int> turnOf;
  std::map<int, std::string> status;
  for (auto& f : LinesOf(text)) {
    if (f.size() < 2) continue;
    const int n = Number(f[0]);
    status[n] = f[1];
    if (f.size() >= 5) turnOf[n] = Number(f[3]);
    lines.push_back(std::move(f));
  }
  const int oldest = currentTurn - keepTurns + 1;
  std::set<int> dropped;
  for (const auto& [n, turn] : turnOf)
    if (turn < oldest && status[n] != "laeuft") dropped.insert(n);
  if (dropped.empty()) return;
  std::string kept;
  for (const auto& f : lines) {
    if (dropped.count(Number(f[0]))) continue;
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (i) kept += '\t';
      kept += f[i];
    }
    kept += '\n';
  }
  WriteDurably(journal, kept);
  std::error_code ec;
  for (int n : dropped) {
    fs::remove(Folder() / ("vor-" + std::to_string(n)), ec);
    fs::remove(Folder() / ("nach-" + std::to_string(n)), ec);
  }
  // The contents that no state left names.
  std::set<std::string> used;
  for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("vor-", 0) != 0 && name.rfind("nach-", 0) != 0) continue;
    for (const auto& [file, hash] : LoadState(name)) used.insert(hash);
  }
  store_.KeepOnly(used);
}

bool History::Undo(int n) {
  const auto finished = Finished();
  if (n < 1 || n > static_cast<int>(finished.size())) return false;
  const FileState target = StateBefore(finished[static_cast<std::size_t>(n - 1)].number);
  const int entry = Begin("vardun undo " + std::to_string(n), finished.front().turn);
  Restore(target);
  End(entry);
  return true;
}

}  // namespace vardun
