// The game's history database .verlauf/verlauf.db (SQLite: write-ahead log,
// every commit synced, a busy timeout): opened safely (no link followed, no
// FIFO opened), with the tables of the history made when missing, and a
// transaction that either commits whole or leaves the database as it was.
// Other parts of the program may keep tables of their own in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vardun {

inline constexpr const char* kHistoryDatabase = "verlauf.db";
// The size of the log (verlauf.db-wal) from which on the last connection
// folds it into the database when it closes; a smaller one is left for the
// next open to read.
inline constexpr uint64_t kFoldLogAbove = 256u << 10;

class HistoryDatabase {
 public:
  // Opens the database of the game in `gameDir`. With `create` the folder
  // and the database are made when missing; without it nullptr is returned
  // when there is no database. Throws GameError when the database, its log
  // or the folder is something other than a plain file (a link, a FIFO), or
  // the database cannot be opened or is no database.
  static std::unique_ptr<HistoryDatabase> Open(const std::filesystem::path& gameDir, bool create);
  ~HistoryDatabase();
  HistoryDatabase(const HistoryDatabase&) = delete;
  HistoryDatabase& operator=(const HistoryDatabase&) = delete;

  // A prepared statement, finalized with the scope. Step() is true while it
  // gives a row; every failure throws GameError.
  // Marks a statement the connection keeps prepared (KeepPrepared): one the
  // history runs for every command. Its SQL must be a string literal.
  struct KeepPrepared {};
  static constexpr KeepPrepared kKeep{};

  class Statement {
   public:
    Statement(HistoryDatabase& db, const char* sql);
    // The connection's kept statement of `sql` (prepared at the first use,
    // reset when this scope ends); a fresh one while it is in use already.
    Statement(HistoryDatabase& db, const char* sql, KeepPrepared);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& BindNull(int index);
    bool Step();
    void Run() { Step(); }  // a statement that gives no rows
    void Reset();
    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;
    std::string Blob(int column) const;

   private:
    friend class HistoryDatabase;
    HistoryDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool* kept_ = nullptr;  // the in-use mark of a kept statement
  };

  // Runs statements without results (several, separated by semicolons).
  void Exec(const char* sql);
  // Runs fn(*this) in one write transaction: committed (and synced) when
  // fn returns, rolled back when it throws.
  template <typename Fn>
  void Transaction(Fn&& fn) {
    Begin();
    try {
      fn(*this);
    } catch (...) {
      Rollback();
      throw;
    }
    Commit();
  }

  const std::filesystem::path& path() const { return path_; }
  // A number that changes whenever another connection (of this process or
  // another) has committed to the database since the last call; this
  // connection's own commits leave it alone. Lets a reader keep rows in
  // memory and read them again only when someone else wrote.
  int64_t DataVersion();
  // The rows the last statement changed.
  int Changes() const;
  // Throws GameError naming the database and what SQLite says went wrong.
  [[noreturn]] void Fail(const std::string& doing) const;
  // The same for damage found by the history's own checks.
  [[noreturn]] void Damaged(const std::string& what) const;

 private:
  HistoryDatabase(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
  void Begin();
  void Commit();
  void Rollback() noexcept;
  void MakeTables();

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  sqlite3_stmt* dataVersion_ = nullptr;  // prepared once, finalized before the close
  struct Kept {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
  };
  std::map<std::string_view, Kept> kept_;  // by their SQL, a literal
};

}  // namespace vardun
