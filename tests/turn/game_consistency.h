// What every game must hold together after a turn: each army stands on a
// field in play and the field's army letters name exactly the realms with
// armies there, no territory list names a field twice, every treasury is a
// number. Used by the whole-turn tests on the files a turn leaves.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/territory_file.h"
#include "platform/game_dir.h"

namespace vardun::test {

inline void ExpectConsistentGame(const std::filesystem::path& gameDir) {
  const GameDir dir(gameDir);
  const OpenMap map(dir, FileAccess::kReadOnly);

  // Realm letters (upper case) with armies on each map record, from the army files.
  std::map<int, std::set<char>> armiesOn;
  for (char c = 'A'; c <= 'Q'; ++c) {
    const std::string name = "heere." + std::string(1, c == 'Q' ? 'q' : c);
    if (!dir.Exists(name)) continue;
    const ArmyFile armies(dir, name, FileAccess::kReadOnly);
    EXPECT_TRUE(std::isfinite(armies.treasury())) << name << ": treasury is not a number";
    for (int i = 2; i <= armies.lastRecord(); ++i) {
      const auto a = armies.Read(i);
      ASSERT_TRUE(a) << name << " record " << i << " unreadable";
      if (a->number == kMergedArmy || a->number == kDroppedArmy) continue;
      // Every army stands on a field in play: a record of land.dat with a
      // field number (the border ring, field number 0, is sea outside play).
      const auto field = a->mapRecord.onMap() ? map.FieldOfRecord(a->mapRecord) : std::nullopt;
      EXPECT_TRUE(field) << name << " army " << a->number << " stands on map record "
                         << a->mapRecord.value() << ", not a record of land.dat";
      EXPECT_TRUE(!field || field->value() > 0)
          << name << " army " << a->number << " stands on map record " << a->mapRecord.value()
          << ", outside the fields in play (field number 0)";
      armiesOn[a->mapRecord.value()].insert(c);
    }
  }
  for (MapRecordNo r = kFirstMapRecord; r <= kLastMapRecord; ++r) {
    const auto rec = map.Read(r);
    ASSERT_TRUE(rec) << "land.dat record " << r.value() << " unreadable";
    std::set<char> letters;
    for (char ch : rec->armies)
      if (ch != ' ' && ch != '\0') letters.insert(static_cast<char>(std::toupper(ch)));
    const auto it = armiesOn.find(r.value());
    const std::set<char> want = it == armiesOn.end() ? std::set<char>{} : it->second;
    EXPECT_EQ(letters, want) << "land.dat record " << r.value() << ": army letters \""
                             << rec->armies << "\" do not match the army files";
  }

  for (char c = 'A'; c <= 'Q'; ++c) {
    const std::string name = "reich." + std::string(1, c);
    if (!dir.Exists(name)) continue;
    const TerritoryFile territory(dir, name, FileAccess::kReadOnly);
    std::set<int> seen;
    for (int i = 2; i <= territory.lastRecord(); ++i) {
      const auto t = territory.Read(i);
      ASSERT_TRUE(t) << name << " record " << i << " unreadable";
      EXPECT_TRUE(seen.insert(t->mapRecord.value()).second)
          << name << ": map record " << t->mapRecord.value() << " listed twice";
    }
  }
}

}  // namespace vardun::test
