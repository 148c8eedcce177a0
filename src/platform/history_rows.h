// The rows of the history database as the history writes and checks them:
// a command's row carries a check (SHA-256 over its fields) so that a row
// changed on the disk is found, and a state's digest is the SHA-256 over its
// names, contents and sizes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vardun {

class HistoryDatabase;

// One command's row (label in code page 437; the database holds UTF-8).
struct CommandRow {
  int number = 0, turn = 0;
  std::string label, started, ended, status;  // status: running, finished, taken_back
  std::optional<std::string> before, after;   // state digests
};

// Every command, newest first; throws GameError (damaged) when a row's check
// or mark is not what the history wrote.
std::vector<CommandRow> ReadCommands(HistoryDatabase& db);
// Writes (inserts or replaces) a command's row with its check.
void WriteCommand(HistoryDatabase& db, const CommandRow& row);

// One file of a state: its name, content key and size.
struct StateFile {
  std::string name, sha256;
  uint64_t size = 0;
};
// The digest of a state whose files are sorted by name.
std::string StateDigest(const std::vector<StateFile>& files);

}  // namespace vardun
