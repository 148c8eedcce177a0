/*
 * Writes and reads the rows of the commands table and makes the digests of states. WriteCommand
 * stores a hash over the fields beside them, and ReadCommands computes it again from what it read
 * and reports damage when the two differ. A change to the fields, their order or their separators
 * in CheckOf would make rows already stored count as damaged.
 */
#include "platform/history_rows.h"

#include "platform/cp437.h"
#include "platform/history_database.h"
#include "platform/sha256.h"

namespace vardun {
namespace {

// The zero bytes keep neighbouring fields apart: without them number 1 with turn 23 and number 12
// with turn 3 would both begin "123". A missing state counts as "-".
std::string CheckOf(const CommandRow& r, const std::string& labelUtf8) {
  std::string text = std::to_string(r.number) + '\0' + std::to_string(r.turn) + '\0' + labelUtf8 +
                     '\0' + r.started + '\0' + r.ended + '\0' + r.status + '\0' +
                     r.before.value_or("-") + '\0' + r.after.value_or("-");
  return Sha256Hex(text);
}

}  // namespace

std::vector<CommandRow> ReadCommands(HistoryDatabase& db) {
  std::vector<CommandRow> rows;
  HistoryDatabase::Statement q(db,
                               "SELECT number, turn, label, started, ended, status, state_before, "
                               "state_after, row_check FROM commands ORDER BY number DESC");
  while (q.Step()) {
    CommandRow r;
    r.number = static_cast<int>(q.Int(0));
    r.turn = static_cast<int>(q.Int(1));
    // The check is made over the label as stored, so it does not depend on the conversion to code
    // page 437 and back.
    const std::string label = q.Text(2);
    r.label = Utf8ToCp437(label);
    r.started = q.Text(3);
    r.ended = q.Text(4);
    r.status = q.Text(5);
    if (!q.IsNull(6)) r.before = q.Text(6);
    if (!q.IsNull(7)) r.after = q.Text(7);
    if (q.Text(8) != CheckOf(r, label) ||
        (r.status != "running" && r.status != "finished" && r.status != "taken_back"))
      db.Damaged("die Zeile des Befehls " + std::to_string(r.number) +
                 " ist nicht mehr die geschriebene");
    rows.push_back(std::move(r));
  }
  return rows;
}

void WriteCommand(HistoryDatabase& db, const CommandRow& r) {
  const std::string label = Cp437ToUtf8(r.label);
  HistoryDatabase::Statement put(
      db,
      "INSERT OR REPLACE INTO commands(number, turn, label, started, ended, status, "
      "state_before, state_after, row_check) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      HistoryDatabase::kKeep);
  put.Bind(1, r.number).Bind(2, r.turn).Bind(3, label).Bind(4, r.started);
  if (r.ended.empty())
    put.BindNull(5);
  else
    put.Bind(5, r.ended);
  put.Bind(6, r.status);
  if (r.before)
    put.Bind(7, *r.before);
  else
    put.BindNull(7);
  if (r.after)
    put.Bind(8, *r.after);
  else
    put.BindNull(8);
  put.Bind(9, CheckOf(r, label)).Run();
}

// The order of the files counts and is not established here: the same files in another order give
// another digest.
std::string StateDigest(const std::vector<StateFile>& files) {
  std::string text;
  for (const StateFile& f : files) {
    text += f.name;
    text += '\0';
    text += f.sha256;
    text += '\0';
    text += std::to_string(f.size);
    text += '\n';
  }
  return Sha256Hex(text);
}

}  // namespace vardun
