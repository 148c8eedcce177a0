/*
 * Walks the realms of the range and, for each one with a territory file, asks for field numbers
 * until 0 is entered. A number is turned into a map record, the record is looked up in the realm's
 * list, and the two answers go first into the list entry and then, for the owner, into the map
 * field. Esc at any prompt ends the whole command, not just the current realm.
 */
#include "records/realm_manipulation.h"

#include <string>

#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/ascii.h"
#include "platform/numbers.h"
#include "records/record_prompt.h"
#include "rules/field_text.h"
#include "rules/realm_range.h"
#include "rules/territory_list.h"

namespace vardun {
namespace {

// An emptied answer counts as a blank, so text[0] is read only when there is one; "b" gives 'B'.
char Answer(const std::string& text) {
  return text.empty() ? ' ' : UpperAscii(text[0]);
}

// One field of the realm's list; false when Esc ends the command.
bool EditField(Console& con, OpenMap& map, TerritoryList& list, MapRecordNo r) {
  const int i = list.Find(r.value());
  if (i == 0) {
    con.PrintLine("Nicht gefunden!");
    return true;
  }
  auto field = map.Read(r);
  if (!field) return true;
  // A working copy: Esc at the second prompt drops the first answer too, because list and map are
  // touched only after both.
  TerritoryRecord entry = list.At(i);
  con.PrintLine("Gemark" + NumScreen(field->fieldNumber.value()) + "    Reich " +
                std::string(1, entry.seenOwner) + "     Marke " + std::string(1, entry.reportMark));
  std::string owner(1, entry.seenOwner);
  if (!AskLine(con, "Reich? ", owner, 1)) return false;
  std::string mark(1, entry.reportMark);
  if (!AskLine(con, "Marke? ", mark, 1)) return false;
  entry.seenOwner = Answer(owner);
  entry.reportMark = Answer(mark);
  list.Set(i, entry);
  field->owner = entry.seenOwner;
  if (!map.Write(r, *field)) ThrowRefusedWrite(map.land().name(), r.value());
  return true;
}

}  // namespace

void RealmManipulation(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  OpenMap map(s.dir);
  for (RealmLetter realm : RealmRange(s.st)) {
    con.PrintLine();
    con.PrintLine();
    con.PrintLine("Reich " + realm.text());
    con.PrintLine();
    con.PrintLine();
    // A realm without a territory file has no field to change; none is made.
    if (!s.dir.Exists(TerritoryFileName(realm))) continue;
    TerritoryList list(s.dir, realm);
    for (;;) {
      std::string answer = "0";
      if (!AskLine(con, "Welche Gemarknummer? ", answer, 5, FieldKind::kNumber)) return;
      // The default is "0", so Enter alone moves on to the next realm.
      if (WordInt32(answer) == 0) break;
      // A number the index does not know names no field of the list.
      auto r = RecordOfTypedField(map, answer);
      if (!r) {
        con.PrintLine("Nicht gefunden!");
      } else if (!EditField(con, map, list, *r)) {
        return;
      }
      con.PrintLine();
    }
  }
}

}  // namespace vardun
