#include "economy/mark_sight_reported.h"

#include "economy/territory_file.h"
#include "records/realm.h"
#include "shell/session.h"

namespace vardun {

void MarkSightReported(Session& s) {
  s.con.Color(7, 0);
  s.con.Cls();
  for (RealmLetter realm : RealmRange(s.st)) {
    s.con.PrintLine("Reich " + realm.text());
    TerritoryFile file(s.dir, realm);
    const int last = file.lastRecord();
    for (int i = 2; i <= last; ++i) {
      auto entry = file.Read(i);
      if (!entry || entry->reportMark != kMarkNew) continue;
      entry->reportMark = kMarkReported;
      if (!file.Write(i, *entry)) ThrowRefusedWrite(file.name(), i);
    }
  }
}

}  // namespace vardun
