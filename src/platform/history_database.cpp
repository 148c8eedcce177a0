#include "platform/history_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/sqlite_seam_vfs.h"

namespace vardun {
namespace fs = std::filesystem;
namespace {

constexpr int kBusyMilliseconds = 10000;

// The tables of the history; each command's record is one transaction.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS history_format(
  version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS contents(
  sha256 TEXT PRIMARY KEY,
  size INTEGER NOT NULL,
  bytes BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS states(
  digest TEXT PRIMARY KEY,
  files INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS state_files(
  state TEXT NOT NULL,
  name TEXT NOT NULL,
  content TEXT NOT NULL,
  PRIMARY KEY(state, name)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS commands(
  number INTEGER PRIMARY KEY,
  turn INTEGER NOT NULL,
  label TEXT NOT NULL,
  started TEXT NOT NULL,
  ended TEXT,
  status TEXT NOT NULL CHECK(status IN ('running', 'finished', 'taken_back')),
  state_before TEXT,
  state_after TEXT,
  row_check TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS file_stamps(
  name TEXT PRIMARY KEY,
  size INTEGER NOT NULL,
  mtime_ns INTEGER NOT NULL,
  ctime_ns INTEGER NOT NULL,
  inode INTEGER NOT NULL,
  device INTEGER NOT NULL,
  content TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS replacement(
  part INTEGER PRIMARY KEY,
  phase TEXT NOT NULL CHECK(phase IN ('aside', 'forward', 'undo')),
  target TEXT NOT NULL,
  staging TEXT NOT NULL,
  aside TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS replacement_files(
  part INTEGER NOT NULL,
  name TEXT NOT NULL,
  PRIMARY KEY(part, name)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS contents_by_key ON contents(sha256, size);
)sql";

std::string Say(const std::string& utf8) {
  return Utf8ToCp437(utf8);
}

// Absent, or a plain file (a directory for the folder): a link or a FIFO
// planted in the history folder is neither followed nor opened.
void CheckEntry(const fs::path& path, bool folder) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return;
    throw GameError(Say(path.string() + ": nicht zu prüfen (" + std::strerror(errno) + ")"));
  }
  if (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) return;
  throw GameError(Say(path.string() + " ist keine gewöhnliche " + (folder ? "Ordner" : "Datei") +
                      " (ein Verweis, eine FIFO?); der Verlauf wird nicht geöffnet. "
                      "Bitte von Hand entfernen."));
}

}  // namespace

std::unique_ptr<HistoryDatabase> HistoryDatabase::Open(const fs::path& gameDir, bool create) {
  const fs::path folder = gameDir / kHistoryFolder;
  const fs::path path = folder / kHistoryDatabase;
  CheckEntry(folder, true);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    CheckEntry(path.string() + suffix, false);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (!create) return nullptr;
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      throw GameError(Say(folder.string() + ": nicht anzulegen (" + std::strerror(errno) + ")"));
  }
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX |
                    (create ? SQLITE_OPEN_CREATE : 0);
  // Through the program's file calls, so that their faults reach it too.
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, SeamVfsName());
  std::unique_ptr<HistoryDatabase> out(new HistoryDatabase(db, path));
  if (rc != SQLITE_OK) out->Fail("Öffnen");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  // FULL: every commit is one sync of the log (its header once more when the
  // log starts anew). NORMAL would sync only at the fold: a command's
  // "running" mark could then be lost in a power cut after its first write
  // to a game file, and the command could not be taken back.
  out->Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  // The log is folded into the database when the last connection closes
  // and the log has grown past kFoldLogAbove (and by SQLite's
  // auto-checkpoint), never per command; its file and the shared memory's
  // are then emptied, not removed: every program run and every command-line
  // verb opens the history, and making two files anew each time costs more
  // than keeping them. A log left unfolded is read whole at the next open
  // to rebuild its index, which is why a large one is folded.
  int keep = 1;
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  out->Exec("PRAGMA journal_size_limit=0");
  out->MakeTables();
  return out;
}

void HistoryDatabase::MakeTables() {
  // Reading the schema is cheap; writing it only when a table or the index
  // is missing (a history made before the index was).
  Statement count(
      *this,
      "SELECT count(*) FROM sqlite_schema WHERE (type='table' AND name IN ("
      "'history_format','contents','states','state_files','commands','file_stamps',"
      "'replacement','replacement_files')) OR (type='index' AND name='contents_by_key')");
  count.Step();
  if (count.Int(0) == 9) return;
  Transaction([](HistoryDatabase& db) {
    db.Exec(kSchema);
    Statement version(db, "SELECT count(*) FROM history_format");
    version.Step();
    if (version.Int(0) == 0) db.Exec("INSERT INTO history_format(version) VALUES (1)");
  });
}

HistoryDatabase::~HistoryDatabase() {
  sqlite3_finalize(dataVersion_);
  for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.stmt);
  // A small log is left as it is when the last connection closes: folding
  // it in costs three syncs (the log, the database, and the log's header
  // when the next program starts it anew), while reading it back into the
  // log's index at the next open costs about a third of a millisecond per
  // MiB. Past kFoldLogAbove the log is folded in and emptied, so that no
  // open reads more than that. Every commit of the log is synced either
  // way: what it holds is as safe as what the database holds.
  FileInfo log;
  if (ProgramFileSystem().StatLink(path_.string() + "-wal", log) == 0 && log.regular &&
      log.size < kFoldLogAbove) {
    int set = 0;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &set);
  }
  sqlite3_close_v2(db_);
}

int64_t HistoryDatabase::DataVersion() {
  if (!dataVersion_ && sqlite3_prepare_v3(db_, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT,
                                          &dataVersion_, nullptr) != SQLITE_OK)
    Fail("Lesen");
  const int rc = sqlite3_step(dataVersion_);
  const int64_t version = rc == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
  sqlite3_reset(dataVersion_);
  if (rc != SQLITE_ROW) Fail("Lesen");
  return version;
}

void HistoryDatabase::Fail(const std::string& doing) const {
  const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
  const std::string said = db_ ? sqlite3_errmsg(db_) : "kein Speicher";
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) Damaged(said);
  std::string what;
  if (primary == SQLITE_FULL)
    what = "die Platte ist voll";
  else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    what = "er wird gerade von einem anderen Programm geschrieben";
  else if (primary == SQLITE_IOERR)
    what = "Lese- oder Schreibfehler";
  else if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN)
    what = "er ist nicht zu öffnen oder nicht beschreibbar";
  else
    what = "Fehler";
  throw GameError(Say("Der Verlauf " + path_.string() + ": " + doing + " misslungen, " + what +
                      " (" + said + ")."));
}

void HistoryDatabase::Damaged(const std::string& what) const {
  throw GameError(Say("Der Verlauf " + path_.string() + " ist beschädigt (" + what +
                      "); aus ihm wird nichts wiederhergestellt, die Spieldateien bleiben, wie "
                      "sie sind. Um ohne den alten Verlauf weiterzuspielen, den Ordner .verlauf "
                      "beiseitelegen (mv .verlauf .verlauf-beschaedigt)."));
}

int HistoryDatabase::Changes() const {
  return sqlite3_changes(db_);
}

void HistoryDatabase::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    sqlite3_free(message);
    Fail("Schreiben");
  }
}

void HistoryDatabase::Begin() {
  Statement(*this, "BEGIN IMMEDIATE", kKeep).Run();
}

void HistoryDatabase::Commit() {
  int rc = SQLITE_OK;
  {
    Statement commit(*this, "COMMIT", kKeep);
    rc = sqlite3_step(commit.stmt_);
  }
  if (rc != SQLITE_DONE) {
    const HistoryDatabase& self = *this;
    try {
      self.Fail("Schreiben");
    } catch (...) {
      Rollback();
      throw;
    }
  }
}

void HistoryDatabase::Rollback() noexcept {
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

HistoryDatabase::Statement::Statement(HistoryDatabase& db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) db.Fail("Lesen");
}

HistoryDatabase::Statement::Statement(HistoryDatabase& db, const char* sql, KeepPrepared)
    : db_(db) {
  Kept& kept = db.kept_[sql];
  if (kept.inUse) {
    if (sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) db.Fail("Lesen");
    return;
  }
  if (!kept.stmt && sqlite3_prepare_v3(db.db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &kept.stmt,
                                       nullptr) != SQLITE_OK)
    db.Fail("Lesen");
  stmt_ = kept.stmt;
  kept.inUse = true;
  kept_ = &kept.inUse;
}

HistoryDatabase::Statement::~Statement() {
  if (kept_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    *kept_ = false;
    return;
  }
  sqlite3_finalize(stmt_);
}

HistoryDatabase::Statement& HistoryDatabase::Statement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.Fail("Schreiben");
  return *this;
}

HistoryDatabase::Statement& HistoryDatabase::Statement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    db_.Fail("Schreiben");
  return *this;
}

HistoryDatabase::Statement& HistoryDatabase::Statement::BindBlob(int index,
                                                                 std::string_view bytes) {
  if (sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_STATIC) != SQLITE_OK)
    db_.Fail("Schreiben");
  return *this;
}

HistoryDatabase::Statement& HistoryDatabase::Statement::BindNull(int index) {
  if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_.Fail("Schreiben");
  return *this;
}

bool HistoryDatabase::Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  db_.Fail(sqlite3_stmt_readonly(stmt_) ? "Lesen" : "Schreiben");
}

void HistoryDatabase::Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int64_t HistoryDatabase::Statement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

bool HistoryDatabase::Statement::IsNull(int column) const {
  return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::string HistoryDatabase::Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string();
}

std::string HistoryDatabase::Statement::Blob(int column) const {
  const void* bytes = sqlite3_column_blob(stmt_, column);
  const int n = sqlite3_column_bytes(stmt_, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(n))
               : std::string();
}

}  // namespace vardun
