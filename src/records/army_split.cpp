/*
 * Splits parts off one chosen army until 0 or Esc is typed for the next part's number. What the
 * army still has is held in count and leaders, which also limit the next part. A confirmed part is
 * appended as a new record and the source record is then reduced, so a completed split leaves the
 * total of men and leaders unchanged.
 */
#include "records/army_split.h"

#include <cstdint>
#include <string>

#include "console/line_editor.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "records/record_prompt.h"
#include "rules/field_text.h"

namespace vardun {
namespace {

// Field, number, count with thousands separators, kind, leaders, " Hf ".
std::string SplitLine(const std::string& field, int number, int32_t count, const std::string& kind,
                      int leaders) {
  return field + " " + NumScreen(number) + " " + FormatThousands(count) + " " + kind +
         NumScreen(leaders) + " Hf ";
}

}  // namespace

void SplitArmy(Session& s) {
  Console& con = s.con;
  auto realm = BeginRealmCommand(s.con, s.st.realmRange);
  if (!realm) return;
  RealmHeading(con, "Heere aufteilen        Reich " + realm->text());
  ArmyFile armies(s.dir, *realm);
  OpenMap map(s.dir, FileAccess::kReadOnly);

  int p = 0;
  while (p == 0) {
    con.Cls();
    std::string answer = "0";
    if (!AskLine(con, "Welches Heer wird aufgeteilt? ", answer, 3, FieldKind::kNumber)) break;
    const int number = WordInt16(answer);
    if (number == 0) break;
    p = armies.FindLast(number);
  }
  if (p == 0) {
    con.ResetTextWindow();
    return;
  }

  // This copy stays as first read and is the pattern for every part; only count and leaders
  // shrink.
  const ArmyRecord o = *armies.Read(p);
  const std::string field = FieldNo4OfRecord(map, o.mapRecord);
  int32_t count = o.count;
  int16_t leaders = o.leaders;
  con.SetTextWindow(4, kScreenRows);
  for (;;) {
    con.Cls();
    con.PrintLine(SplitLine(field, o.number, count, o.kind, leaders));
    con.PrintLine();
    std::string answer = "0";
    if (!AskLine(con, "welches Heer soll abgeteilt werden? ", answer, 3, FieldKind::kNumber)) break;
    const int number = WordInt16(answer);
    if (number == 0) break;

    // A part stands on the source's field with the same movement points and step counter, so
    // splitting wins no extra movement. Only the bonus starts again at 0.
    ArmyRecord n;
    n.number = static_cast<int16_t>(number);
    n.mapRecord = o.mapRecord;
    n.kind = o.kind;
    n.movePoints = o.movePoints;
    n.bonus = 0;
    n.stepCounter = o.stepCounter;
    std::string text = "0";
    // Esc at either amount goes back to the question for the part's number, with nothing written
    // for this part.
    if (!AskLine(con, "                            Anzahl? ", text, 8, FieldKind::kNumber))
      continue;
    n.count = WordInt32(text);
    text = "0";
    if (!AskLine(con, "                         Anzahl Hf? ", text, 2, FieldKind::kNumber))
      continue;
    n.leaders = WordInt16(text);
    con.PrintLine();
    con.PrintLine(SplitLine(field, n.number, n.count, n.kind, n.leaders));
    con.PrintLine();
    // A part larger than the army (or below zero) cannot be confirmed.
    if (n.count < 0 || n.count > count || n.leaders < 0 || n.leaders > leaders) {
      con.Print("Das Heer hat nicht so viele!");
      con.PrintLine();
      WaitKey(con);
      continue;
    }
    std::string correction = "N";
    if (!AskLine(con, "Korrektur? ", correction, 1) || correction != "N") {
      con.Beep();
      continue;
    }
    // The new army is written only once confirmed.
    armies.Append(n);
    // Of 5000 men and 10 leaders, a part of 2000 and 3 leaves 3000 and 7. The check above keeps
    // both remainders from falling below zero; a part may take everything and leave 0.
    count -= n.count;
    leaders = static_cast<int16_t>(leaders - n.leaders);
    if (auto source = armies.Read(p)) {
      source->count = count;
      source->leaders = leaders;
      armies.WriteOrThrow(p, *source);
    }
  }
  // Reached even when nothing was split off; the source then gets its own values back.
  if (auto source = armies.Read(p)) {
    source->count = count;
    source->leaders = leaders;
    armies.WriteOrThrow(p, *source);
  }
  con.ResetTextWindow();
}

}  // namespace vardun
