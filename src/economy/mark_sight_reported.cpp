/*
 * Walks the territory list of each realm in the range and changes the mark of new entries to
 * reported.
 */
#include "economy/mark_sight_reported.h"

#include "console/session.h"
#include "gamefiles/realm.h"
#include "rules/realm_range.h"
#include "rules/territory_list.h"

namespace vardun {

void MarkSightReported(Session& s) {
  s.con.Color(colour::kText);
  s.con.Cls();
  for (RealmLetter realm : RealmRange(s.st)) {
    s.con.PrintLine("Reich " + realm.text());
    // No territory file, no entry to mark: none is made.
    if (!s.dir.Exists(TerritoryFileName(realm))) continue;
    TerritoryList list(s.dir, realm);
    for (int i = 2; i <= list.lastRecord(); ++i) {
      TerritoryRecord entry = list.At(i);
      // Entries with another mark, such as withheld ones, are left unwritten, so a second run
      // changes nothing.
      if (entry.reportMark != kMarkNew) continue;
      entry.reportMark = kMarkReported;
      list.Set(i, entry);
    }
  }
}

}  // namespace vardun
