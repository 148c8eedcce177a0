#include "platform/history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history_import.h"
#include "platform/history_rows.h"
#include "platform/history_stamps.h"
#include "platform/local_time.h"
#include "platform/sha256.h"

namespace vardun {
namespace fs = std::filesystem;
namespace {

constexpr const char* kClockFile = "uhr";
constexpr std::uintmax_t kLargestGameFile = 64u << 20;

[[noreturn]] void FailFile(const fs::path& path, const std::string& what, int error) {
  throw GameError(Utf8ToCp437(path.string() + ": " + what + " (" + std::strerror(error) + ")"));
}

// A name the directory scan gives and a restore may write: a plain name in
// the game directory, not hidden.
bool IsGameName(std::string_view name) {
  if (name.empty() || name[0] == '.') return false;
  for (char c : name)
    if (c == '/' || c == '\0') return false;
  return true;
}

// The identity of a state.
std::string DigestOf(const FileState& state) {
  std::vector<StateFile> files;
  files.reserve(state.size());
  for (const auto& [name, key] : state) files.push_back({name, key.sha256, key.size});
  return StateDigest(files);
}

// Asks SQLite to check every page and index of the database: before the
// history is trusted to write game files back.
void CheckWhole(HistoryDatabase& db) {
  HistoryDatabase::Statement q(db, "PRAGMA integrity_check");
  if (!q.Step() || q.Text(0) != "ok") db.Damaged(q.Text(0));
}

// The row of command `number` among `rows`.
CommandRow CommandOf(HistoryDatabase& db, const std::vector<CommandRow>& rows, int number) {
  for (const CommandRow& r : rows)
    if (r.number == number) return r;
  db.Damaged("Befehl " + std::to_string(number) + " fehlt");
}

// A finished command that changed files: one an undo counts back over.
bool ChangedFiles(const CommandRow& r) {
  return r.status == "finished" && r.before && r.after && *r.before != *r.after;
}

// Reads the whole of an open file with the given file calls; false when a
// read fails.
bool ReadAll(FileSystem& files, int fd, std::size_t expected, std::string& bytes) {
  bytes.resize(expected);
  std::size_t got = 0;
  for (;;) {
    const bool inPlace = got < bytes.size();
    char more[4096];
    // Once the expected size is read, what a file grown since gives is
    // added: a read that finds the end moves nothing already read.
    const long r = inPlace ? files.Read(fd, bytes.data() + got, bytes.size() - got)
                           : files.Read(fd, more, sizeof more);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    if (!inPlace) bytes.append(more, static_cast<std::size_t>(r));
    got += static_cast<std::size_t>(r);
  }
  bytes.resize(got);
  return true;
}

}  // namespace

// A stamp that vouches for a content.
struct History::Stamped {
  FileStamp stamp;
  ContentKey content;
  bool operator==(const Stamped&) const = default;
};

// The game files as one scan found them.
struct History::Scan {
  FileState state;
  std::map<std::string, std::string> fresh;  // contents not stored yet: key -> bytes
  std::shared_ptr<const Stamps> known;       // the stamps before
  Stamps settled;                            // and after
  bool stamped = false;  // known are the history's stamps (the moment was taken)
  // The only names whose stamps may differ between known and settled, when
  // the scan looked at only these.
  std::optional<std::vector<std::string>> touched;
  // No name touched: the stamps after are `known` as they are (`settled`
  // stays empty).
  bool settledAsKnown = false;
};

History::History(fs::path gameDir, FileSystem* files)
    : dir_(std::move(gameDir)), files_(files ? files : &ProgramFileSystem()) {}

History::~History() {
  if (clockFd_ >= 0) ::close(clockFd_);
}

HistoryDatabase* History::Existing() const {
  if (db_) return db_.get();
  const fs::path folder = dir_ / kHistoryFolder;
  struct stat st {};
  if (::lstat((folder / kHistoryDatabase).c_str(), &st) != 0 && !HasFormerHistory(folder))
    return nullptr;
  return &Database();
}

HistoryDatabase& History::Database() const {
  if (!db_) {
    auto db = HistoryDatabase::Open(dir_, true);
    ImportFormerHistory(*db, dir_ / kHistoryFolder);
    db_ = std::move(db);
  }
  return *db_;
}

void History::Follow(HistoryDatabase& db) const {
  const int64_t version = db.DataVersion();
  if (version == seenVersion_) return;
  seenVersion_ = version;
  rows_.reset();
  stamps_.reset();
  stored_.reset();
}

const std::vector<CommandRow>& History::Rows(HistoryDatabase& db) const {
  Follow(db);
  if (!rows_) rows_ = ReadCommands(db);
  return *rows_;
}

std::shared_ptr<const History::Stamps> History::KnownStamps(HistoryDatabase& db) const {
  if (stamps_) return stamps_;
  auto known = std::make_shared<Stamps>();
  // With the size of the content as stored: a stamp whose content is gone
  // (or stored with another size) vouches for nothing.
  HistoryDatabase::Statement q(db,
                               "SELECT s.name, s.size, s.mtime_ns, s.ctime_ns, s.inode, "
                               "s.device, s.content FROM file_stamps s JOIN contents c ON "
                               "c.sha256 = s.content AND c.size = s.size");
  while (q.Step()) {
    Stamped s;
    s.stamp.size = static_cast<uint64_t>(q.Int(1));
    s.stamp.mtime = FileTime::FromNanoseconds(q.Int(2));
    s.stamp.ctime = FileTime::FromNanoseconds(q.Int(3));
    s.stamp.inode = static_cast<uint64_t>(q.Int(4));
    s.stamp.device = static_cast<uint64_t>(q.Int(5));
    s.content = {q.Text(6), s.stamp.size};
    (*known)[q.Text(0)] = std::move(s);
  }
  stamps_ = std::move(known);
  return stamps_;
}

void History::Kept(Scan& scan, const std::string& digest) const {
  // Without the moment no stamp was compared: the table keeps its rows, the
  // memory reads them again.
  if (!scan.stamped)
    stamps_.reset();
  else if (scan.settledAsKnown)
    stamps_ = scan.known;
  else
    stamps_ = std::make_shared<const Stamps>(std::move(scan.settled));
  // The same digest is the same state: no copy of it again.
  if (!stored_ || stored_->second != digest) stored_ = {scan.state, digest};
}

void History::KeepRow(const CommandRow& row) const {
  if (!rows_) return;
  for (CommandRow& r : *rows_)
    if (r.number == row.number) {
      r = row;
      return;
    }
  // A new command has the highest number: the newest, first.
  rows_->insert(rows_->begin(), row);
}

// The stored contents: their sizes looked up and new ones put, each with one
// statement. With `storeNow`, a scan stores a new content at once (it runs
// inside a transaction) and reads the files into one buffer in turn.
struct History::StoredSizes {
  StoredSizes(HistoryDatabase* db, bool storeNow) : db(db), storeNow(storeNow && db) {}
  // The size a stored content has; nullopt when it is not stored.
  std::optional<uint64_t> Of(const std::string& sha) {
    if (!db) return std::nullopt;
    if (!query) query.emplace(*db, "SELECT size FROM contents WHERE sha256 = ?");
    query->Reset();
    query->Bind(1, sha);
    if (!query->Step()) return std::nullopt;
    return static_cast<uint64_t>(query->Int(0));
  }
  void Put(const std::string& sha, std::string_view bytes) {
    if (!put)
      put.emplace(*db, "INSERT OR IGNORE INTO contents(sha256, size, bytes) VALUES (?, ?, ?)");
    put->Reset();
    put->Bind(1, sha).Bind(2, static_cast<int64_t>(bytes.size())).BindBlob(3, bytes);
    put->Run();
  }
  HistoryDatabase* db;
  bool storeNow;
  std::string buffer;  // the file read last, with storeNow
  std::optional<HistoryDatabase::Statement> query, put;
};

namespace {

// The game directory opened once, so that each name is looked up in it and
// not along the whole path again: the stat of every game file is most of a
// scan that finds nothing changed. -1 when it cannot be opened (each name is
// then stat'ed by its path).
struct OpenFolder {
  explicit OpenFolder(const fs::path& dir)
      : fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (fd >= 0) ::close(fd);
  }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  int fd;
};

}  // namespace

void History::ScanName(Scan& scan, const std::string& name, int dirFd,
                       const std::optional<FsMoment>& moment, StoredSizes& stored) const {
  struct stat st {};
  const int statted = dirFd >= 0 ? ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW)
                                 : ::lstat((dir_ / name).c_str(), &st);
  if (statted != 0) {
    if (errno == ENOENT) return;  // gone (since the listing)
    FailFile(dir_ / name, "nicht zu lesen", errno);
  }
  if (!S_ISREG(st.st_mode)) return;
  // Far larger than any game file: not the game's (a picture, a copy).
  if (static_cast<std::uintmax_t>(st.st_size) > kLargestGameFile) return;
  FileStamp stamp = StampOf(st);
  const auto k = scan.known->find(name);
  if (moment && SettledAt(stamp, *moment) && k != scan.known->end() && k->second.stamp == stamp) {
    scan.state.emplace_hint(scan.state.end(), name, k->second.content);
    scan.settled.emplace_hint(scan.settled.end(), name, k->second);
    return;
  }
  const fs::path path = dir_ / name;
  const int fd = files_->Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0);
  if (fd < 0) {
    // Gone or replaced by a link since it was listed: no game file now.
    if (errno == ENOENT || errno == ELOOP) return;
    // Any other failure: a file the state would miss, and a restore would
    // then remove.
    FailFile(path, "nicht zu lesen", errno);
  }
  std::string own;
  std::string& bytes = stored.storeNow ? stored.buffer : own;
  struct stat opened {};
  const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  const bool read =
      regular && ReadAll(*files_, fd, static_cast<std::size_t>(opened.st_size), bytes);
  const int error = errno;
  files_->Close(fd);
  if (!regular) return;
  if (!read) FailFile(path, "nicht zu lesen", error);
  stamp = StampOf(opened);
  const ContentKey key{Sha256Hex(bytes), bytes.size()};
  const std::optional<uint64_t> size = stored.Of(key.sha256);
  if (size && *size != key.size) stored.db->Damaged("Inhalt " + key.sha256 + " mit falscher Länge");
  // Only a stamp settled before the file was read vouches for the content
  // next time: a file changed in this clock tick may change again in it
  // and keep its stamp.
  if (moment && SettledAt(stamp, *moment) && bytes.size() == stamp.size)
    scan.settled.emplace(name, Stamped{stamp, key});
  if (!size && stored.storeNow)
    stored.Put(key.sha256, bytes);
  else if (!size)
    scan.fresh.emplace(key.sha256, std::move(bytes));
  scan.state.emplace(name, key);
}

History::Scan History::ScanFiles(bool storeNow) const {
  Scan scan;
  HistoryDatabase* db = Existing();
  std::optional<FsMoment> moment;
  if (db) {
    Follow(*db);
    moment = TakeFsMoment(dir_ / kHistoryFolder / kClockFile, clockFd_);
    if (moment) {
      scan.known = KnownStamps(*db);
      scan.stamped = true;
    }
  }
  if (!scan.known) scan.known = std::make_shared<const Stamps>();
  StoredSizes stored(db, storeNow);
  std::vector<std::string> names;
  if (files_->List(dir_, names) != 0) FailFile(dir_, "nicht zu lesen", errno);
  const OpenFolder folder(dir_);
  for (const std::string& name : names)
    if (IsGameName(name)) ScanName(scan, name, folder.fd, moment, stored);
  return scan;
}

std::optional<History::Scan> History::ScanWritten(Begun& begun, bool storeNow) const {
  if (!begun.mark) return std::nullopt;
  std::vector<std::string> names;
  if (!files_->WrittenSince(*begun.mark, dir_, names)) return std::nullopt;
  HistoryDatabase* db = Existing();
  if (!db) return std::nullopt;
  // The stamps Begin's scan left are the ones to compare with, unless
  // another connection committed since (or nothing was stamped then).
  Follow(*db);
  if (!begun.stamps || stamps_ != begun.stamps) return std::nullopt;
  const std::optional<FsMoment> moment = TakeFsMoment(dir_ / kHistoryFolder / kClockFile, clockFd_);
  if (!moment) return std::nullopt;
  Scan scan;
  scan.known = begun.stamps;
  scan.stamped = true;
  scan.state = std::move(begun.before);
  scan.touched.emplace();
  for (std::string& name : names)
    if (IsGameName(name)) scan.touched->push_back(std::move(name));
  if (scan.touched->empty()) {
    scan.settledAsKnown = true;
    return scan;
  }
  scan.settled = *begun.stamps;
  StoredSizes stored(db, storeNow);
  const OpenFolder folder(dir_);
  for (const std::string& name : *scan.touched) {
    // As if never seen: what the name is now decides.
    scan.state.erase(name);
    scan.settled.erase(name);
    ScanName(scan, name, folder.fd, moment, stored);
  }
  return scan;
}

void History::StoreScan(HistoryDatabase& db, const Scan& scan) const {
  if (!scan.fresh.empty()) {
    StoredSizes contents(&db, true);
    for (const auto& [sha, bytes] : scan.fresh) contents.Put(sha, bytes);
  }
  const Stamps& known = *scan.known;
  std::optional<HistoryDatabase::Statement> drop, put;
  auto dropStamp = [&](const std::string& name) {
    if (!drop) drop.emplace(db, "DELETE FROM file_stamps WHERE name = ?");
    drop->Reset();
    drop->Bind(1, name).Run();
  };
  auto putStamp = [&](const std::string& name, const Stamped& s) {
    if (!put)
      put.emplace(db,
                  "INSERT OR REPLACE INTO file_stamps(name, size, mtime_ns, ctime_ns, inode, "
                  "device, content) VALUES (?, ?, ?, ?, ?, ?, ?)");
    put->Reset();
    put->Bind(1, name)
        .Bind(2, static_cast<int64_t>(s.stamp.size))
        .Bind(3, s.stamp.mtime.Nanoseconds())
        .Bind(4, s.stamp.ctime.Nanoseconds())
        .Bind(5, static_cast<int64_t>(s.stamp.inode))
        .Bind(6, static_cast<int64_t>(s.stamp.device))
        .Bind(7, s.content.sha256);
    put->Run();
  };
  if (scan.touched) {
    for (const std::string& name : *scan.touched) {
      const auto k = known.find(name);
      const auto s = scan.settled.find(name);
      if (s == scan.settled.end()) {
        if (k != known.end()) dropStamp(name);
      } else if (k == known.end() || !(k->second == s->second)) {
        putStamp(name, s->second);
      }
    }
    return;
  }
  if (scan.settled == known) return;
  for (const auto& [name, s] : known)
    if (!scan.settled.count(name)) dropStamp(name);
  for (const auto& [name, s] : scan.settled) {
    const auto k = known.find(name);
    if (k == known.end() || !(k->second == s)) putStamp(name, s);
  }
}

std::string History::StoreState(HistoryDatabase& db, const FileState& state) const {
  // The state stored last (a command that changed nothing) is there already.
  if (stored_ && stored_->first == state) return stored_->second;
  const std::string digest = DigestOf(state);
  HistoryDatabase::Statement known(db, "SELECT 1 FROM states WHERE digest = ?");
  known.Bind(1, digest);
  if (known.Step()) return digest;
  HistoryDatabase::Statement head(db, "INSERT INTO states(digest, files) VALUES (?, ?)");
  head.Bind(1, digest).Bind(2, static_cast<int64_t>(state.size())).Run();
  HistoryDatabase::Statement put(db,
                                 "INSERT INTO state_files(state, name, content) VALUES (?, ?, ?)");
  for (const auto& [name, key] : state) {
    put.Reset();
    put.Bind(1, digest).Bind(2, name).Bind(3, key.sha256).Run();
  }
  return digest;
}

FileState History::LoadState(const std::string& digest) const {
  HistoryDatabase& db = Database();
  HistoryDatabase::Statement head(db, "SELECT files FROM states WHERE digest = ?");
  head.Bind(1, digest);
  if (!head.Step()) db.Damaged("Stand " + digest + " fehlt");
  const int64_t files = head.Int(0);
  HistoryDatabase::Statement q(db,
                               "SELECT f.name, f.content, c.size FROM state_files f "
                               "LEFT JOIN contents c ON c.sha256 = f.content WHERE f.state = ?");
  q.Bind(1, digest);
  FileState state;
  while (q.Step()) {
    const std::string name = q.Text(0);
    if (!IsGameName(name)) db.Damaged("Stand " + digest + " nennt keinen Dateinamen");
    if (q.IsNull(2)) db.Damaged("Inhalt " + q.Text(1) + " von " + name + " fehlt");
    state[name] = {q.Text(1), static_cast<uint64_t>(q.Int(2))};
  }
  // A state cut short, or one whose rows changed, is not the one recorded.
  if (static_cast<int64_t>(state.size()) != files || DigestOf(state) != digest)
    db.Damaged("Stand " + digest + " ist nicht mehr der aufgezeichnete");
  return state;
}

std::string History::ReadContent(const ContentKey& key) const {
  HistoryDatabase& db = Database();
  HistoryDatabase::Statement q(db, "SELECT size, bytes FROM contents WHERE sha256 = ?");
  q.Bind(1, key.sha256);
  if (!q.Step()) db.Damaged("Inhalt " + key.sha256 + " fehlt");
  std::string bytes = q.Blob(1);
  if (static_cast<uint64_t>(q.Int(0)) != key.size || bytes.size() != key.size ||
      Sha256Hex(bytes) != key.sha256)
    db.Damaged("Inhalt " + key.sha256 + " stimmt nicht mit seinem Schlüssel überein");
  return bytes;
}

FileState History::Current() const {
  HistoryDatabase& db = Database();
  Scan scan = ScanFiles();
  if (!scan.fresh.empty() || scan.settled != *scan.known) {
    db.Transaction([&](HistoryDatabase& d) { StoreScan(d, scan); });
    if (scan.stamped)
      stamps_ = std::make_shared<const Stamps>(std::move(scan.settled));
    else
      stamps_.reset();
  }
  return std::move(scan.state);
}

int History::Begin(const std::string& label, int turn) {
  HistoryDatabase& db = Database();
  // Taken before the scan: whatever the program writes after it is seen by
  // End, even a file written while this scan reads it.
  std::optional<WriteMark> mark = files_->MarkWrites();
  Scan scan = ScanFiles();
  CommandRow row;
  db.Transaction([&](HistoryDatabase& d) {
    // Inside the write lock: a command another connection recorded since
    // the rows were read is seen, and its number is not taken again.
    const std::vector<CommandRow>& rows = Rows(d);
    row.number = rows.empty() ? 1 : rows.front().number + 1;
    StoreScan(d, scan);
    row.before = StoreState(d, scan.state);
    row.turn = turn;
    row.label = label;
    row.started = LocalTimeText();
    row.status = "running";
    WriteCommand(d, row);
  });
  KeepRow(row);
  Kept(scan, *row.before);
  begun_ = Begun{row.number, std::move(scan.state), mark, stamps_};
  return row.number;
}

FileState History::StateBefore(int entry) const {
  if (begun_ && begun_->number == entry) return begun_->before;
  HistoryDatabase& db = Database();
  const CommandRow row = CommandOf(db, Rows(db), entry);
  if (!row.before) db.Damaged("der Stand vor Befehl " + std::to_string(entry) + " fehlt");
  return LoadState(*row.before);
}

void History::End(int entry) {
  std::optional<Begun> begun = std::move(begun_);
  begun_.reset();
  HistoryDatabase& db = Database();
  Scan scan;
  std::string after;
  std::optional<CommandRow> ended;
  db.Transaction([&](HistoryDatabase& d) {
    // The files are read inside the record: each new content goes into the
    // database as soon as it is read and hashed, so that a command that
    // changed megabytes does not hold them all at once.
    std::optional<Scan> written;
    if (begun && begun->number == entry) written = ScanWritten(*begun, true);
    scan = written ? std::move(*written) : ScanFiles(true);
    CommandRow row = CommandOf(d, Rows(d), entry);
    StoreScan(d, scan);
    after = StoreState(d, scan.state);
    if (row.status != "running") return;
    row.status = "finished";
    row.ended = LocalTimeText();
    row.after = after;
    WriteCommand(d, row);
    ended = std::move(row);
  });
  if (ended) KeepRow(*ended);
  Kept(scan, after);
}

void History::Restore(const FileState& target) {
  const FileState now = ScanFiles().state;
  // Everything that is to be written is read and checked first: a history
  // that cannot give the whole state leaves the files alone.
  std::map<std::string, std::string> writes;
  for (const auto& [name, key] : target) {
    const auto it = now.find(name);
    if (it != now.end() && it->second == key) continue;
    writes[name] = ReadContent(key);
  }
  // Each through the storage layer's durable write (a temporary file
  // made exclusively, synced, renamed over the name: a link planted
  // under a game file's name is replaced, never followed).
  for (const auto& [name, bytes] : writes) {
    DurableFile file(*files_, dir_ / name);
    file.Write(bytes);
    file.Commit();
  }
  for (const auto& [name, key] : now) {
    if (target.count(name)) continue;
    if (files_->Remove(dir_ / name) != 0 && errno != ENOENT)
      FailFile(dir_ / name, "nicht zu entfernen", errno);
  }
  SyncFolder(*files_, dir_);
}

void History::Abandon(int entry) {
  Restore(StateBefore(entry));
  begun_.reset();
  CommandRow row;
  Database().Transaction([&](HistoryDatabase& d) {
    row = CommandOf(d, Rows(d), entry);
    row.status = "taken_back";
    row.ended = LocalTimeText();
    WriteCommand(d, row);
  });
  KeepRow(row);
}

std::optional<std::string> History::Interrupted() const {
  HistoryDatabase* db = Existing();
  if (!db) return std::nullopt;
  std::optional<std::string> label;
  for (const CommandRow& r : Rows(*db))
    if (r.status == "running") label = r.label;  // the oldest, as the rows are newest first
  return label;
}

std::optional<std::string> History::Recover() {
  HistoryDatabase* db = Existing();
  if (!db) return std::nullopt;
  // The rows are copied only when a command is to be taken back: the
  // restore's scan may read them anew.
  bool running = false;
  for (const CommandRow& r : Rows(*db)) running = running || r.status == "running";
  if (!running) return std::nullopt;
  const std::vector<CommandRow> rows = Rows(*db);
  const CommandRow* oldest = nullptr;
  for (const CommandRow& r : rows)
    if (r.status == "running") oldest = &r;
  // Restoring is done again in full if a kill cuts it short: the command
  // stays marked running until the files are back.
  if (!oldest->before)
    db->Damaged("der Stand vor Befehl " + std::to_string(oldest->number) + " fehlt");
  CheckWhole(*db);
  Restore(LoadState(*oldest->before));
  std::vector<CommandRow> marked;
  db->Transaction([&](HistoryDatabase& d) {
    for (CommandRow r : rows) {
      if (r.status != "running") continue;
      r.status = "taken_back";
      r.ended = LocalTimeText();
      WriteCommand(d, r);
      marked.push_back(std::move(r));
    }
  });
  for (const CommandRow& r : marked) KeepRow(r);
  return oldest->label;
}

std::vector<History::Entry> History::Finished() const {
  std::vector<Entry> out;
  HistoryDatabase* db = Existing();
  if (!db) return out;
  for (const CommandRow& r : Rows(*db)) {
    if (!ChangedFiles(r)) continue;
    Entry e;
    e.number = r.number;
    e.time = r.started;
    e.label = r.label;
    e.turn = r.turn;
    e.before = LoadState(*r.before);
    e.after = LoadState(*r.after);
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<History::Entry> History::Ran() const {
  std::vector<Entry> out;
  HistoryDatabase* db = Existing();
  if (!db) return out;
  for (const CommandRow& r : Rows(*db)) {
    if (r.status != "finished") continue;
    Entry e;
    e.number = r.number;
    e.time = r.started;
    e.label = r.label;
    e.turn = r.turn;
    out.push_back(std::move(e));
  }
  return out;
}

void History::Prune(int currentTurn, int keepTurns) {
  HistoryDatabase* db = Existing();
  if (!db) return;
  const std::vector<CommandRow>& rows = Rows(*db);  // newest first
  if (rows.empty()) return;
  // The turns to keep are those the history itself has last seen, not a
  // window reckoned back from the turn number: a mistyped turn number
  // (30 for 3) must not make every command old.
  std::set<int> turns = {currentTurn};
  std::set<int> seen;
  for (const CommandRow& r : rows) {
    if (static_cast<int>(seen.size()) >= std::max(keepTurns, 2)) break;
    seen.insert(r.turn);
  }
  turns.insert(seen.begin(), seen.end());
  std::vector<int> dropped;
  for (const CommandRow& r : rows)
    if (r.number != rows.front().number && r.status != "running" && !turns.count(r.turn))
      dropped.push_back(r.number);
  if (dropped.empty()) return;
  db->Transaction([&](HistoryDatabase& d) {
    HistoryDatabase::Statement drop(d, "DELETE FROM commands WHERE number = ?");
    for (int n : dropped) {
      drop.Reset();
      drop.Bind(1, n).Run();
    }
    // The states no command names, the contents no state and no stamp names.
    d.Exec(
        "DELETE FROM states WHERE digest NOT IN (SELECT state_before FROM commands WHERE "
        "state_before IS NOT NULL UNION SELECT state_after FROM commands WHERE state_after IS "
        "NOT NULL);"
        "DELETE FROM state_files WHERE state NOT IN (SELECT digest FROM states);"
        "DELETE FROM file_stamps WHERE content NOT IN (SELECT content FROM state_files);"
        "DELETE FROM contents WHERE sha256 NOT IN (SELECT content FROM state_files);");
  });
  // Read again when next needed: the rows, stamps and states that went.
  rows_.reset();
  stamps_.reset();
  stored_.reset();
}

std::set<int> History::Changing() const {
  std::set<int> out;
  HistoryDatabase* db = Existing();
  if (!db) return out;
  for (const CommandRow& r : Rows(*db))
    if (ChangedFiles(r)) out.insert(r.number);
  return out;
}

bool History::Undo(int n) {
  if (const auto label = Interrupted())
    throw GameError("Der Befehl \"" + *label +
                    "\" wurde unterbrochen und ist noch nicht zur\x81"
                    "ckgenommen; erst wenn das Spiel wieder wie vor ihm steht, kann ein "
                    "Befehl zur\x81"
                    "ckgenommen werden.");
  if (HistoryDatabase* db = Existing()) CheckWhole(*db);
  const auto finished = Finished();
  if (n < 1 || n > static_cast<int>(finished.size())) return false;
  const FileState target = finished[static_cast<std::size_t>(n - 1)].before;
  const int entry = Begin("vardun undo " + std::to_string(n), finished.front().turn);
  try {
    Restore(target);
  } catch (const GameError&) {
    try {
      Abandon(entry);
    } catch (const GameError&) {
      // Still marked running: the next start puts the files back.
    }
    throw;
  }
  End(entry);
  return true;
}

}  // namespace vardun
