/*
 * Edits the armies of one realm from a selection list: a chosen line leads through seven prompts,
 * and the result is written back or appended; another entry drops the last army. ArmyEditor
 * rebuilds the list from the army file on every pass, so a saved change shows at once. The texts
 * lie in the session's ListItems, and SelectionList leaves the choice in listSelection. An army's
 * list position is its record number, which the later read and write rely on.
 */
#include "records/army_editor.h"

#include <algorithm>
#include <string>

#include "console/line_editor.h"
#include "console/selection_list.h"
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

constexpr int kListWidth = 31;
// The selection list holds 200 entries: the heading, the armies and the two
// action lines. Records 2 to 198 (197 armies) are listed.
constexpr int kLastListedRecord = 198;

// The leading figure is the army's own number, which the user can edit, not its record number;
// only the list position tells the record.
std::string ArmyLine(const OpenMap& map, const ArmyRecord& a) {
  return Trim(NumText(a.number)) + " " + FieldNo4OfRecord(map, a.mapRecord) +
         RightAligned(a.count, 6) + " " + a.kind + RightAligned(a.leaders, 3) +
         RightAligned(a.movePoints, 4) + RightAligned(a.bonus, 4);
}

// The prompts for army record `a`; false (a unchanged) when Esc cancels.
bool EditArmy(Console& con, const OpenMap& map, ArmyRecord& a) {
  // Answers gather in a copy that replaces `a` after the last prompt, so Esc at any prompt drops
  // the earlier answers too.
  ArmyRecord edited = a;
  std::string text = Trim(NumText(a.number));
  if (!AskLine(con, "         Nummer? ", text, 3, FieldKind::kNumber)) return false;
  edited.number = WordInt16(text);

  // Map record 0 is not looked up; the prompt then starts from "0".
  text = a.mapRecord.value() != 0 ? FieldNo4OfRecord(map, a.mapRecord) : "0";
  if (!AskLine(con, "         Gemark? ", text, 4, FieldKind::kNumber)) return false;
  // A field number the index does not know keeps the army where it was.
  if (auto r = RecordOfTypedField(map, text)) edited.mapRecord = *r;

  text = Trim(NumText(a.count));
  if (!AskLine(con, "         Anzahl? ", text, 6, FieldKind::kNumber)) return false;
  edited.count = WordInt32(text);

  text = a.kind;
  if (!AskLine(con, "            Art? ", text, 3)) return false;
  edited.kind = text;

  text = Trim(NumText(a.leaders));
  if (!AskLine(con, "     Heerführer? "_cp, text, 2, FieldKind::kNumber)) return false;
  edited.leaders = WordInt16(text);

  text = Trim(NumText(a.movePoints));
  if (!AskLine(con, "Bewegungspunkte? ", text, 3, FieldKind::kNumber)) return false;
  edited.movePoints = WordInt16(text);

  text = Trim(NumText(a.bonus));
  if (!AskLine(con, "          Bonus? ", text, 3, FieldKind::kNumber)) return false;
  edited.bonus = WordInt16(text);

  a = edited;
  return true;
}

// Waits for a key because the caller goes straight back to showing the list.
void Notice(Console& con, const std::string& text) {
  con.Locate(5, 5);
  con.PrintLine(text);
  con.PrintLine();
  WaitKey(con);
}

}  // namespace

void ArmyEditor(Session& s) {
  Console& con = s.con;
  auto realm = BeginRealmCommand(s.con, s.st.realmRange);
  if (!realm) return;
  RealmHeading(con, "        Reich " + realm->text());

  OpenMap map(s.dir, FileAccess::kReadOnly);
  ArmyFile armies(s.dir, *realm);
  auto& items = s.st.ListItems;
  // Entry 1 is both the way back and the column heading; armies start at record 2, so it displaces
  // none.
  items[1] = "zurück.    Anz     Hf  Bp Bon"_cp;

  for (;;) {
    const int n = armies.lastRecord();
    const int listed = std::min(n, kLastListedRecord);
    for (int i = 2; i <= listed; ++i) {
      auto a = armies.Read(i);
      // A record that cannot be read keeps an empty line, so the entries after it still match
      // their record numbers.
      items[static_cast<std::size_t>(i)] = a ? ArmyLine(map, *a) : std::string();
    }
    const bool roomForNew = n < kLastListedRecord;
    const int newEntry = listed + 1;
    const int deleteEntry = listed + 2;
    items[static_cast<std::size_t>(newEntry)] =
        roomForNew ? "neues Heer" : "Liste voll: " + Trim(NumText(n - 1)) + " Heere";
    items[static_cast<std::size_t>(deleteEntry)] = "letztes Heer löschen"_cp;
    SelectionList(con, s.st, deleteEntry, kListWidth);
    const int sel = s.st.listSelection;
    con.Color(colour::kText);
    if (sel == 1) break;

    if (sel == deleteEntry) {
      // With no army left there is nothing to delete (lastRecord stays 1).
      if (!armies.DropLast()) con.Beep();
      continue;
    }
    if (sel == newEntry && !roomForNew) {
      Notice(con, "Die Liste faßt "_cp + Trim(NumText(kLastListedRecord - 1)) +
                      " Heere: erst sortieren oder löschen!"_cp);
      continue;
    }

    con.Locate(5, 5);
    con.PrintLine(items[static_cast<std::size_t>(sel)]);
    for (int k = 0; k < 4; ++k) con.PrintLine();
    // A new army starts from a cleared record, never from a deleted one.
    ArmyRecord a;
    if (sel != newEntry) {
      auto read = armies.Read(sel);
      if (!read) continue;
      a = *read;
    }
    if (!EditArmy(con, map, a)) continue;
    if (sel == newEntry) {
      armies.Append(a);
    } else {
      // A refused write becomes an exception, so a lost edit cannot pass for a saved one.
      if (!armies.Write(sel, a)) ThrowRefusedWrite(armies.name(), sel);
    }
  }
  con.ResetTextWindow();
}

}  // namespace vardun
