/*
 * Merges armies by running totals: the user picks the army that keeps its number, then names
 * others whose men and leaders are added until 0 or Esc. Each absorbed army is renumbered in the
 * file at once, while the kept army's record gets the totals only after the loop, so every way out
 * of that loop must still reach the final write.
 */
#include "records/army_merge.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "records/record_prompt.h"
#include "rules/field_text.h"

namespace vardun {
namespace {

// Number, field, count with thousands separators, kind, leaders, " Hf ".
std::string MergeLine(int number, const std::string& field, int32_t count, const std::string& kind,
                      int leaders) {
  return NumScreen(number) + " " + field + " " + FormatThousands(count) + " " + kind +
         NumScreen(leaders) + " Hf ";
}

}  // namespace

void MergeArmies(Session& s) {
  Console& con = s.con;
  auto realm = BeginRealmCommand(s.con, s.st.realmRange);
  if (!realm) return;
  RealmHeading(con, "Heere zusammenfügen    Reich "_cp + realm->text());
  ArmyFile armies(s.dir, *realm);
  OpenMap map(s.dir, FileAccess::kReadOnly);

  // A record number, with 0 for no army chosen yet. An unknown number leaves it 0 and the question
  // comes again; typing 0 or pressing Esc breaks out with it still 0.
  int kept = 0;
  while (kept == 0) {
    con.Cls();
    std::string answer = "0";
    if (!AskLine(con, "Welches Heer behält die Nummer? "_cp, answer, 3, FieldKind::kNumber)) break;
    const int number = WordInt16(answer);
    if (number == 0) break;
    kept = armies.FindFirst(number);
  }
  if (kept == 0) {
    con.ResetTextWindow();
    return;
  }

  const ArmyRecord k = *armies.Read(kept);
  const std::string field = FieldNo4OfRecord(map, k.mapRecord);
  // The sums run in 64 bits, so adding many 32-bit counts cannot overflow on the way; they are
  // narrowed only for display and for the final write.
  int64_t sumCount = k.count;
  int64_t sumLeaders = k.leaders;
  int16_t movePoints = k.movePoints;
  con.SetTextWindow(4, kScreenRows);
  for (;;) {
    con.Cls();
    con.PrintLine(MergeLine(k.number, field, ToInt32(static_cast<double>(sumCount)), k.kind,
                            ToInt16(static_cast<double>(sumLeaders))));
    con.PrintLine();
    std::string answer = "0";
    // Esc ends the merge as 0 does: the armies already absorbed are numbered
    // 987, so their men must reach the kept army.
    const bool typed =
        AskLine(con, "welches Heer soll hinzu kommen? ", answer, 3, FieldKind::kNumber);
    const int number = typed ? WordInt16(answer) : 0;
    if (number == 0) break;
    const int found = armies.FindFirst(number);
    // An army is never merged into itself, nor is an absorbed one merged twice.
    if (found == 0 || found == kept || number == kMergedArmy) {
      con.Beep();
      continue;
    }
    ArmyRecord a = *armies.Read(found);
    con.PrintLine();
    con.PrintLine(
        MergeLine(a.number, FieldNo4OfRecord(map, a.mapRecord), a.count, a.kind, a.leaders));
    con.PrintLine();
    std::string correction = "N";
    if (!AskLine(con, "Korrektur? ", correction, 1) || correction != "N") continue;
    a.number = kMergedArmy;
    armies.WriteOrThrow(found, a);
    sumCount += a.count;
    sumLeaders += a.leaders;
    // The merged army is as slow as its slowest part: 9 and 5 movement points leave 5.
    movePoints = std::min(movePoints, a.movePoints);
    con.PrintLine();
    con.PrintLine();
    con.Print("Sortieren und löschen!"_cp);
    con.Sleep(1);
  }
  // Read afresh so that only these three members change and the others stay as stored.
  if (auto now = armies.Read(kept)) {
    now->count = ToInt32(static_cast<double>(sumCount));
    now->leaders = ToInt16(static_cast<double>(sumLeaders));
    now->movePoints = movePoints;
    armies.WriteOrThrow(kept, *now);
  }
  con.ResetTextWindow();
}

}  // namespace vardun
