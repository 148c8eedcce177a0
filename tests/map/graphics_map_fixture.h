// A small game of known contents for the graphics map tests: a full map of
// 10,000 fields whose terrain, owners, rivers, roads, bridges, buildings,
// armies and deposits follow simple rules, the deposits, and realm B's
// territory and army files. Written through the game's own file classes.
#pragma once

#include <string>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/territory_file.h"
#include "platform/game_dir.h"

namespace vardun::test {

inline MapRecord FixtureField(int t) {
  MapRecord f;
  f.fieldNumber = FieldNumber((t * 37) % 9999 + 1);
  f.owner = t % 13 == 0 ? 'B' : t % 17 == 0 ? 'C' : t == 777 ? '@' : ' ';
  f.reserved = static_cast<uint8_t>(t % 251);
  f.terrain = static_cast<int16_t>((t * 7 + t / 100) % 8);
  f.rivers = t % 11 == 0 ? static_cast<int16_t>(t % 7 + 1) : 0;
  f.roads = t % 19 == 0 ? 2 : 0;
  f.bridges = t % 23 == 0 ? 4 : 0;
  f.building = t % 29 == 0 ? 1 : 0;
  f.mine = t % 41 == 0 ? static_cast<int16_t>(t / 41) : 0;
  std::string armies = t % 31 == 0 ? "BC" : t % 37 == 0 ? "Q" : "";
  armies.resize(MapRecord::kArmiesWidth, ' ');
  f.armies = armies;
  return f;
}

inline char FixtureMineKind(int m) {
  return "EZKSGD"[m % 6];
}

// Realm B's territory: some of its own fields (one with a building), a field
// of C on water, an unowned field on land, and two entries naming no field.
struct FixtureSight {
  int mapRecord;
  char seenOwner;
};
inline constexpr FixtureSight kFixtureSightB[] = {
    {13, 'B'}, {26, 'B'}, {377, 'B'}, {0, 'B'}, {34, '1'}, {12000, 'C'}, {15, 'C'},
};
// 377 = 13 x 29 holds a building.
inline constexpr int kFixtureArmiesB[] = {5150, 42, 0};

inline void WriteFixtureGame(const GameDir& dir) {
  {
    LandFile land(dir);
    for (int t = 1; t <= 10000; ++t) EXPECT_TRUE(land.Write(MapRecordNo(t), FixtureField(t)));
  }
  {
    MineFile mines(dir);
    for (int m = 1; m <= 10000 / 41; ++m) {
      MineRecord r;
      r.mapRecord = MapRecordNo(m * 41);
      r.kind = FixtureMineKind(m);
      r.yield = 10;
      EXPECT_TRUE(mines.Write(m, r));
    }
  }
  const RealmLetter b = *RealmLetter::From('B');
  {
    TerritoryFile reich(dir, b);
    int i = 1;
    for (const FixtureSight& e : kFixtureSightB) {
      TerritoryRecord r;
      r.mapRecord = MapRecordNo(e.mapRecord);
      r.seenOwner = e.seenOwner;
      r.reportMark = '1';
      EXPECT_TRUE(reich.Write(++i, r));
    }
    reich.SetLastRecord(i);
  }
  {
    ArmyFile heere(dir, b);
    heere.WriteHeader(ArmyFileHeader{});
    heere.SetLastRecord(1);
    int number = 201;
    for (int at : kFixtureArmiesB) {
      ArmyRecord a;
      a.number = static_cast<int16_t>(number++);
      a.mapRecord = MapRecordNo(at);
      a.count = 100;
      a.kind = "K  ";
      heere.Append(a);
    }
  }
}

}  // namespace vardun::test
