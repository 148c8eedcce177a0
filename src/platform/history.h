// The history of a game's files in .verlauf/verlauf.db: before a command
// runs, the state of every game file is recorded (each content stored once,
// keyed by its SHA-256; a state names a content per file), and the command
// is marked running; after it, its state after and the mark finished. Each
// of these records is one transaction. A command that fails, or a program
// killed during one, is taken back to the state before it: the next start
// finds the command marked running and restores its files (a restore cut
// short is done again). Every content is checked against its hash and size,
// every state against its digest, before a file is written from it.
// A History keeps one connection and, between its records, the command rows,
// the file stamps and the last state it wrote in memory; it reads them again
// only when another connection has committed since. The program makes one
// per run and hands it to the menu and every command.
// Begin lists the folder and stats every game file; End starts from the
// state Begin recorded and looks again only at the names the storage layer's
// write log says the program changed since (platform/write_log.h), unless
// the log cannot tell (an outside program ran, or the file calls keep no
// log): then it scans the folder as Begin does. What another process (an
// editor in another terminal) writes during a command without the program's
// file calls is thus seen by the next Begin's scan and recorded as a change
// between commands instead of one of this command; a restore (undo,
// recovery) compares the target with a fresh scan, so nothing is lost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/history_database.h"
#include "platform/history_rows.h"
#include "platform/history_stamps.h"
#include "platform/write_log.h"

namespace vardun {

class FileSystem;

// A stored content: the SHA-256 of its bytes (hex) and their count.
struct ContentKey {
  std::string sha256;
  uint64_t size = 0;
  bool operator==(const ContentKey&) const = default;
};

// Name -> content of the game files at one moment.
using FileState = std::map<std::string, ContentKey>;

class History {
 public:
  // `files` is the file calls used for the game files (the program's when
  // null).
  explicit History(std::filesystem::path gameDir, FileSystem* files = nullptr);
  ~History();
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Records the state before a command (menu label, turn) and marks it as
  // running; returns its number. Throws GameError when the history cannot be
  // written or a game file cannot be read (the command then does not run).
  int Begin(const std::string& label, int turn);
  // The command ended normally: marked finished with the state after it.
  void End(int entry);
  // The command failed: its files go back to the state before it.
  void Abandon(int entry);

  // At the start of a program: the label of a command the last run left
  // marked running, after its files were restored; nullopt when none.
  // Throws GameError, before any file is written, when the state to restore
  // is not whole in the history.
  std::optional<std::string> Recover();
  // The label of a command marked running, touching nothing.
  std::optional<std::string> Interrupted() const;

  // The game files now (regular files of the directory, not hidden ones),
  // their new contents stored. A file whose stamp (size, times, inode,
  // device) is the one the history last saw, settled before the scan began,
  // is not read again; every other file is read and hashed. Throws GameError
  // when a game file cannot be read.
  FileState Current() const;

  // A command that ran, as the history has it.
  struct Entry {
    int number = 0;
    std::string time, label;
    int turn = 0;
    FileState before, after;
  };
  // The finished commands that changed files, newest first, with their
  // states before and after.
  std::vector<Entry> Finished() const;
  // Every command that ran to its end, newest first, also those that changed
  // nothing: what the turn's checklist counts, since a step such as the
  // start control may rightly leave every file alone. The states are left
  // empty.
  std::vector<Entry> Ran() const;
  // The numbers of the finished commands that changed files (those of
  // Finished), without loading their states.
  std::set<int> Changing() const;
  // Puts the files back to their state before the n-th last finished
  // command (1 = the last). The state it replaces is recorded as a command
  // of its own ("vardun undo"), so an undo can be undone. False when there
  // is no such command; throws GameError when a command is still marked
  // running (Recover first) or the state is not whole in the history.
  bool Undo(int n);

  // Forgets the commands of older turns: kept are those of the `keepTurns`
  // (at least two) newest turns the history has, of `currentTurn`, the
  // newest command and any command still marked running; then the stored
  // contents no state needs any more.
  void Prune(int currentTurn, int keepTurns);

  // The database, opened (made) at the first use.
  HistoryDatabase& Database() const;
  // The database when it exists (or a former history was imported), opened
  // at the first use; null when the game has no history yet. Other records
  // of the game kept in the database (the replacement journal) are read on
  // this connection too.
  HistoryDatabase* Existing() const;

 private:
  struct Scan;
  struct Stamped;
  using Stamps = std::map<std::string, Stamped>;
  struct Begun;
  struct StoredSizes;
  // The game files now. `storeNow` (inside a transaction of the history):
  // each new content is stored as soon as it is read and hashed, so that
  // the scan holds one file's bytes at a time, not every changed file's;
  // otherwise the new contents are kept in the scan for StoreScan.
  Scan ScanFiles(bool storeNow = false) const;
  // The state after a command from the state before it and the names the
  // write log has changed since Begin; nullopt when the log cannot tell
  // (or what Begin kept in memory is gone): the caller scans instead.
  std::optional<Scan> ScanWritten(Begun& begun, bool storeNow) const;
  // Stats the game file `name` in the folder opened as `dirFd` and puts its
  // content (read and hashed unless its settled stamp vouches for it) into
  // `scan` (in whose state and stamps it is not yet); a name that is no game
  // file now stays out.
  void ScanName(Scan& scan, const std::string& name, int dirFd,
                const std::optional<FsMoment>& moment, StoredSizes& stored) const;
  void StoreScan(HistoryDatabase& db, const Scan& scan) const;
  std::string StoreState(HistoryDatabase& db, const FileState& state) const;
  FileState LoadState(const std::string& digest) const;
  std::string ReadContent(const ContentKey& key) const;
  // Every content of `target` that differs from the files now, read and
  // checked; then the files are written and the others removed.
  void Restore(const FileState& target);
  FileState StateBefore(int entry) const;

  // What the history keeps in memory between its records, so that a record
  // costs no reading back of what this connection wrote itself. Dropped
  // whenever another connection has committed since (Follow).
  void Follow(HistoryDatabase& db) const;
  // The command rows, newest first, read and checked once.
  const std::vector<CommandRow>& Rows(HistoryDatabase& db) const;
  // The stamps that vouch for contents (the file_stamps rows whose content
  // is stored with their size).
  std::shared_ptr<const Stamps> KnownStamps(HistoryDatabase& db) const;
  // After a record committed: the rows, stamps and state it wrote become
  // the ones in memory.
  void Kept(Scan& scan, const std::string& digest) const;
  void KeepRow(const CommandRow& row) const;

  std::filesystem::path dir_;
  FileSystem* files_;
  mutable std::unique_ptr<HistoryDatabase> db_;
  // The command Begin recorded last: its state before, the write log's mark
  // taken before the scan, and the stamps the scan left in memory.
  struct Begun {
    int number = 0;
    FileState before;
    std::optional<WriteMark> mark;
    std::shared_ptr<const Stamps> stamps;
  };
  std::optional<Begun> begun_;
  mutable int64_t seenVersion_ = -1;
  mutable std::optional<std::vector<CommandRow>> rows_;
  mutable std::shared_ptr<const Stamps> stamps_;
  // The state stored last with its digest: a command that changed nothing
  // stores no state again.
  mutable std::optional<std::pair<FileState, std::string>> stored_;
  // .verlauf/uhr, open for the file system's clock (-1 until the first scan).
  mutable int clockFd_ = -1;
};

}  // namespace vardun
