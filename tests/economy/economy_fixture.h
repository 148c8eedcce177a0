// Small games for the economy tests: the fixture map of the map tests (field
// number n on record 10001 - n) with a few fields given to realms and entered
// into their territory lists.
#pragma once

#include <string>
#include <vector>

#include "gamefiles/territory_file.h"
#include "map/map_fixture.h"
#include "rules/territory_list.h"

namespace vardun::test {

// Appends entries for the map records to the realm's reich.x.
inline void AddTerritory(const GameDir& dir, char realm, const std::vector<int>& records,
                         char seenOwner = '1') {
  TerritoryList list(dir, *RealmLetter::From(realm));
  for (int r : records) list.Append(TerritoryRecord{MapRecordNo(r), seenOwner, kMarkReported});
}

// The lines joined, each ended by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace vardun::test
