// Small games for the army and building commands: the backwards-numbered
// fixture map (field n is record 10001 - n) with hand-set army files whose
// header holds a treasury and marked reserved bytes, so that a test sees any
// byte of record 1 besides the count change.
#pragma once

#include <string>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/realm.h"
#include "map/map_fixture.h"

namespace vardun::test {

inline constexpr double kFixtureTreasury = 12345.5;

inline RealmLetter Realm(char c) {
  return *RealmLetter::From(c);
}

// heere.x with the given armies; record 1 holds the treasury and the
// reserved bytes 0xC1 0xC2 and 0xD1..0xD8.
inline void WriteArmyFile(const GameDir& dir, char realm, const std::vector<ArmyRecord>& armies) {
  ArmyFile file(dir, Realm(realm));
  ArmyFileHeader h;
  h.lastRecord = 1;
  h.reserved1 = {0xC1, 0xC2};
  h.treasury = kFixtureTreasury;
  h.reserved2 = {0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8};
  file.WriteHeader(h);
  for (const ArmyRecord& a : armies) file.Append(a);
}

// Bytes 2-19 of record 1 of an army file: what no count change may touch.
inline std::string ArmyHeaderTail(const GameDir& dir, char realm) {
  return FileBytes(dir, ArmyFileName(Realm(realm))).substr(2, 18);
}

inline std::vector<ArmyRecord> ReadArmies(const GameDir& dir, char realm) {
  ArmyFile file(dir, Realm(realm), FileAccess::kReadOnly);
  std::vector<ArmyRecord> out;
  for (int i = 2; i <= file.lastRecord(); ++i) out.push_back(*file.Read(i));
  return out;
}

// The record number of field number n in the fixture map.
inline int16_t RecordOfFixtureField(int n) {
  return static_cast<int16_t>(10001 - n);
}

}  // namespace vardun::test

#include "gamefiles/building_file.h"
#include "gamefiles/territory_file.h"

namespace vardun::test {

// reich.x with the entries in the order given.
inline void WriteTerritory(const GameDir& dir, char realm,
                           const std::vector<TerritoryRecord>& entries) {
  TerritoryFile file(dir, Realm(realm));
  file.SetLastRecord(1);
  int i = 2;
  for (const TerritoryRecord& e : entries) file.WriteOrThrow(i++, e);
  file.SetLastRecord(i - 1);
}

inline std::vector<TerritoryRecord> ReadTerritory(const GameDir& dir, char realm) {
  TerritoryFile file(dir, Realm(realm), FileAccess::kReadOnly);
  std::vector<TerritoryRecord> out;
  for (int i = 2; i <= file.lastRecord(); ++i) out.push_back(*file.Read(i));
  return out;
}

inline TerritoryRecord Entry(int mapRecord, char owner, char mark) {
  return TerritoryRecord{MapRecordNo(mapRecord), owner, mark};
}

// bau.x with the buildings; bytes 2-79 of record 1 hold 0xB0 + i.
inline void WriteBuildingFile(const GameDir& dir, char realm,
                              const std::vector<BuildingRecord>& buildings) {
  BuildingFile file(dir, Realm(realm));
  BuildingFileHeader h;
  h.lastRecord = 1;
  for (std::size_t i = 0; i < h.rest.size(); ++i) h.rest[i] = static_cast<uint8_t>(0xB0 + i);
  file.WriteHeader(h);
  for (const BuildingRecord& b : buildings) file.Append(b);
}

inline std::vector<BuildingRecord> ReadBuildings(const GameDir& dir, char realm) {
  BuildingFile file(dir, Realm(realm), FileAccess::kReadOnly);
  std::vector<BuildingRecord> out;
  for (int i = 2; i <= file.lastRecord(); ++i) out.push_back(*file.Read(i));
  return out;
}

}  // namespace vardun::test
