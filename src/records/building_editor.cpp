/*
 * Lets the user pick buildings from a list and edit them one at a time. List entry and record
 * share the same number, so the selection leads straight to the record; entry 1, the heading,
 * stands where the file has its header, and choosing it ends the editor. The list is rebuilt from
 * the file on each pass, which makes a change visible at once. A record is written only after all
 * its prompts have been answered.
 */
#include "records/building_editor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "console/line_editor.h"
#include "console/selection_list.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/ascii.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "records/record_prompt.h"
#include "rules/field_text.h"

namespace vardun {
namespace {

constexpr int kListWidth = 30;
// The selection list holds 200 entries: the heading and records 2 to 200.
constexpr int kListEntries = 200;

std::string MonthsShown(const BuildMonths& m) {
  if (m.finished) return "Fe";
  const std::string text = NumText(m.months);
  // Takes the last two characters, so NumText must return at least two even for a single digit;
  // otherwise size() - 2 would wrap around.
  return text.substr(text.size() - 2);
}

std::string BuildingLine(const OpenMap& map, const BuildingRecord& b) {
  // With a four-digit field number the line has at most 4 + 2 + 1 + 2 + 16 + 1 + 2 = 28
  // characters, inside the list width of 30. The name is cut for display only.
  return FieldNo4OfRecord(map, b.mapRecord) + "  " + std::string(1, b.kind) + "  " +
         b.name.substr(0, 16) + " " + MonthsShown(b.buildMonths);
}

// An armament value as the editor offers it: up to seven significant digits.
std::string SlotText(float v) {
  char buf[32];
  // Seven digits hide the float's binary remainder: 0.1 is offered as 0.1, not as 0.1000000015.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

// The prompts for building `b`; false (b unchanged) when Esc cancels.
bool EditBuilding(Console& con, const OpenMap& map, BuildingRecord& b) {
  BuildingRecord edited = b;
  std::string text = FieldNo4OfRecord(map, b.mapRecord);
  if (!AskLine(con, "     Gemark? ", text, 4, FieldKind::kNumber)) return false;
  // A field number the index does not know keeps the building where it was.
  if (auto r = RecordOfTypedField(map, text)) edited.mapRecord = *r;
  con.PrintLine("     Gemark: " + FieldNo4OfRecord(map, edited.mapRecord));

  text = std::string(1, b.kind);
  if (!AskLine(con, "        Art? ", text, 1)) return false;
  text = UpperAscii(text);
  // An emptied answer is stored as a blank, so the kind is one character in every case.
  edited.kind = text.empty() ? ' ' : text[0];

  text = TrimBlank(b.name);
  if (!AskLine(con, "       Name? ", text, BuildingRecord::kNameWidth)) return false;
  edited.name = text;

  text = b.buildMonths.finished ? "Fe" : Trim(NumText(b.buildMonths.months));
  if (!AskLine(con, "   Baumonat? ", text, 2)) return false;
  // Only the exact text Fe marks the building as finished; other answers are read as a number of
  // months.
  edited.buildMonths =
      text == "Fe" ? BuildMonths::Finished() : BuildMonths::Months(WordInt16(text));

  for (int m = 1; m <= 12; ++m) {
    text = SlotText(*b.Slot(m));
    if (!AskLine(con, RightAligned(m, 2) + ". Rüstung? "_cp, text, 8, FieldKind::kNumber))
      return false;
    *edited.Slot(m) = Single(WordValue(text));
  }
  b = edited;
  return true;
}

}  // namespace

void BuildingEditor(Session& s) {
  Console& con = s.con;
  auto realm = BeginRealmCommand(s.con, s.st.realmRange);
  if (!realm) return;
  RealmHeading(con, " Reich " + realm->text() + " Spielzug" + NumText(s.st.turnNumber));

  OpenMap map(s.dir, FileAccess::kReadOnly);
  BuildingFile buildings(s.dir, *realm);
  auto& items = s.st.ListItems;
  items[1] = "zur.  A  Name            Mon";
  for (;;) {
    const int n = buildings.lastRecord();
    // More buildings than the list holds: the last entry says so instead.
    const bool full = n > kListEntries;
    // With lastRecord 250, entries 2 to 199 show buildings and entry 200 tells of 249; with
    // lastRecord 200, entry 200 is still a building.
    const int listed = full ? kListEntries - 1 : n;
    for (int i = 2; i <= listed; ++i) {
      auto b = buildings.Read(i);
      // A record that cannot be read leaves an empty line, since closing the gap would shift later
      // entries off their record numbers.
      items[static_cast<std::size_t>(i)] = b ? BuildingLine(map, *b) : std::string();
    }
    const int count = full ? kListEntries : listed;
    if (full) items[kListEntries] = "Liste voll: " + Trim(NumText(n - 1)) + " Bauten";
    SelectionList(con, s.st, count, kListWidth);
    const int sel = s.st.listSelection;
    con.Color(colour::kText);
    if (sel == 1) break;
    con.Locate(5, 5);
    // In a full list entry 200 is the notice, not record 200, so it must be caught before the read
    // below.
    if (full && sel == kListEntries) {
      con.PrintLine("Die Liste faßt "_cp + Trim(NumText(kListEntries - 1)) + " Bauten.");
      WaitKey(con);
      continue;
    }
    con.PrintLine(items[static_cast<std::size_t>(sel)]);
    con.PrintLine();
    con.PrintLine();
    auto b = buildings.Read(sel);
    if (!b) continue;
    if (EditBuilding(con, map, *b)) buildings.WriteOrThrow(sel, *b);
  }
  con.ResetTextWindow();
}

}  // namespace vardun
