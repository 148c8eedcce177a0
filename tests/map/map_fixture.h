// Small games for the map tests, built through the data layer: a full map of
// 10,000 lowland fields whose field numbers run backwards (field n is record
// 10001 - n, so every lookup goes through index.dat), and helpers to put
// armies, buildings and deposits into it.
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/realm.h"
#include "platform/game_dir.h"

namespace vardun::test {

// The mapping is its own inverse: record 4951 holds field 5050, and field 4951 sits in record
// 5050. Tests therefore use the same formula in both directions.
inline int FixtureFieldNumber(int r) {
  return 10001 - r;
}

// Writes land.dat and index.dat; `shape` may change each field.
inline void WriteFixtureMap(const GameDir& dir,
                            const std::function<void(int, MapRecord&)>& shape = {}) {
  std::string land;
  for (int r = 1; r <= kMapRecords; ++r) {
    MapRecord m;
    m.fieldNumber = FieldNumber(FixtureFieldNumber(r));
    m.terrain = kTerrainLowland;
    // The callback runs last and may override the number and terrain set above. A changed field
    // number would no longer agree with index.dat, which is written below from the formula alone.
    if (shape) shape(r, m);
    const std::vector<uint8_t> b = m.ToBytes().bytes();
    land.append(b.begin(), b.end());
  }
  // The temporary stream closes at the end of this statement, so the data is written out before a
  // test opens the file.
  std::ofstream(dir.root() / "land.dat", std::ios::binary) << land;
  std::string index;
  for (int n = 1; n <= kMapRecords; ++n) {
    ByteRecord rec(MapIndex::kLength);
    // Index record n holds the map record of field n, so record 1 holds 10000, the largest value,
    // which still fits an int16_t.
    rec.SetInt16(0, static_cast<int16_t>(10001 - n));
    const std::vector<uint8_t> b = rec.bytes();
    index.append(b.begin(), b.end());
  }
  std::ofstream(dir.root() / "index.dat", std::ios::binary) << index;
}

inline MapRecord ReadField(const GameDir& dir, int r) {
  // Opens the file afresh on each call, so the result is what the file holds now. The record must
  // exist, as the result is dereferenced unchecked.
  return *LandFile(dir, FileAccess::kReadOnly).Read(MapRecordNo(r));
}

inline void ChangeField(const GameDir& dir, int r, const std::function<void(MapRecord&)>& change) {
  LandFile land(dir);
  MapRecord m = *land.Read(MapRecordNo(r));
  change(m);
  EXPECT_TRUE(land.Write(MapRecordNo(r), m));
}

inline ArmyRecord Army(int number, int mapRecord, int count, const std::string& kind,
                       int leaders = 1, int movePoints = 0) {
  // Number, leaders and move points are narrowed to int16_t, so callers must stay within that
  // range.
  ArmyRecord a;
  a.number = static_cast<int16_t>(number);
  a.mapRecord = MapRecordNo(mapRecord);
  a.count = count;
  a.kind = kind;
  a.leaders = static_cast<int16_t>(leaders);
  a.movePoints = static_cast<int16_t>(movePoints);
  return a;
}

inline void AddArmies(const GameDir& dir, char realm, const std::vector<ArmyRecord>& armies) {
  ArmyFile file(dir, *RealmLetter::From(realm));
  for (const ArmyRecord& a : armies) file.Append(a);
}

inline BuildingRecord Building(int mapRecord, char kind, const std::string& name,
                               BuildMonths months) {
  BuildingRecord b;
  b.mapRecord = MapRecordNo(mapRecord);
  b.kind = kind;
  b.name = name;
  b.buildMonths = months;
  return b;
}

inline void AddBuilding(const GameDir& dir, char realm, const BuildingRecord& b) {
  BuildingFile(dir, *RealmLetter::From(realm)).Append(b);
}

inline std::string FileBytes(const GameDir& dir, const std::string& name) {
  std::ifstream in(dir.root() / name, std::ios::binary);
  // Binary mode keeps the bytes unchanged for comparisons; a file that cannot be opened gives an
  // empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vardun::test
