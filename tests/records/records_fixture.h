// Small games for the army and building commands: the backwards-numbered
// fixture map (field n is record 10001 - n) with hand-set army files whose
// header holds a treasury and marked reserved bytes, so that a test sees any
// byte of record 1 besides the count change.
#pragma once

#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "records/army_file.h"
#include "records/realm.h"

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
