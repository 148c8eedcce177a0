// The history of a game's files in its hidden folder .verlauf: before a
// command runs, the state of every game file is recorded (contents stored
// once by their hash in .verlauf/daten, those of one scan in one pack; a
// list of names and hashes per state), and the journal marks the command as running, then as done.
// A command that fails, or a program killed during one, is taken back to the state before it: the
// next start finds the command marked running and restores its files (crash-safe: a restore cut
// short is done again).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/history_store.h"

namespace vardun {

// Name -> content hash of the game files at one moment.
using FileState = std::map<std::string, std::string>;

class History {
 public:
  explicit History(std::filesystem::path gameDir);

  // Records the state before a command (menu label, turn) and marks it as
  // running; returns its number. Throws GameError when the history cannot be
  // written (the command then does not run).
  int Begin(const std::string& label, int turn);
  // The command ended normally: marked done with the state after it (a
  // command that changed nothing leaves no entry).
  void End(int entry);
  // The command failed: its files go back to the state before it.
  void Abandon(int entry);

  // At the start of a program: the label of a command the last run left
  // marked running, after its files were restored; nullopt when none.
  std::optional<std::string> Recover();

  // The game files now (regular files of the directory, not hidden ones).
  // A file whose stamp (size, times, inode, device) is the one the stamp
  // cache .verlauf/stempel has, and was settled before the scan began, is
  // not read again; every other file is read, hashed and its content stored
  // (all new contents of the scan in one pack, synced before it returns).
  FileState Current() const;

  // A command that ran and changed files, as the journal has it.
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
  // start control may rightly leave every file alone. Read from the journal
  // alone: the states are left empty.
  std::vector<Entry> Ran() const;
  // Puts the files back to their state before the n-th last finished
  // command (1 = the last). The state it replaces is recorded as a command
  // of its own ("vardun undo"), so an undo can be undone. False when there
  // is no such command.
  bool Undo(int n);

  // Forgets the commands of turns before the last `keepTurns` ones (up to
  // `currentTurn`), and the stored contents no state needs any more. A
  // command still marked running is kept.
  void Prune(int currentTurn, int keepTurns);

 private:
  std::filesystem::path Folder() const;
  void StoreState(const std::string& name, const FileState& state);
  std::optional<FileState> ReadState(const std::string& name) const;
  FileState LoadState(const std::string& name) const;  // empty when missing
  void Restore(const FileState& state);
  void AppendJournal(const std::string& line);
  std::vector<std::pair<Entry, std::string>> Journal() const;
  // The state to take command `entry` back to: kept from Begin, else read
  // from vor-N. Throws GameError when vor-N is missing.
  FileState StateBefore(int entry) const;

  std::filesystem::path dir_;
  // The command Begin recorded last, with its state before.
  std::optional<std::pair<int, FileState>> begun_;
  // The stored contents; its index is read at the first use.
  mutable ContentStore store_;
};

}  // namespace vardun
