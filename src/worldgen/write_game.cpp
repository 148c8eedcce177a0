/*
 * Copies a World record by record into the game's file layer. WriteWorld sends the map and the
 * deposits to their writers, then hands each realm to the army, building and territory writers,
 * and ends with the monsters and the texts. A refused record write goes to ThrowRefusedWrite with
 * the file's name and the record number. Map, index and deposit records count from 1, those of the
 * realm files from 2.
 */
#include "worldgen/write_game.h"

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/territory_file.h"
#include "platform/text_file.h"

namespace vardun::worldgen {
namespace {

void WriteMap(const World& world, const GameDir& dir) {
  LandFile land(dir);
  for (int r = 1; r <= kMapRecords; ++r) {
    const WorldField& f = world.at(r);
    MapRecord m;
    m.fieldNumber = FieldNumber(f.fieldNumber);
    m.owner = f.owner;
    m.terrain = f.terrain;
    m.rivers = f.rivers;
    m.mine = f.mine;
    m.roads = f.roads;
    m.bridges = f.bridges;
    m.building = f.building;
    m.armies = f.armies;
    if (!land.Write(MapRecordNo(r), m)) ThrowRefusedWrite(land.name(), r);
  }
  // The index is filled from RecordOfFieldNumber, not from the fields written above, so
  // WorldField::fieldNumber has to agree with that function or a lookup by number lands on another
  // record.
  MapIndex index(dir);
  for (int n = 1; n <= kIndexRecords; ++n)
    if (!index.Write(FieldNumber(n), MapRecordNo(RecordOfFieldNumber(n))))
      ThrowRefusedWrite(index.name(), n);
}

void WriteDeposits(const World& world, const GameDir& dir) {
  MineFile mines(dir);
  for (std::size_t i = 0; i < world.deposits.size(); ++i) {
    const Deposit& d = world.deposits[i];
    MineRecord m;
    m.mapRecord = MapRecordNo(d.mapRecord);
    m.finder = d.finder;
    m.kind = d.kind;
    m.yield = d.yield;
    // WorldField::mine refers to deposits by 1-based position, so index 0 must become record 1 and
    // the order must stay.
    const int n = static_cast<int>(i) + 1;
    if (!mines.Write(n, m)) ThrowRefusedWrite(mines.name(), n);
  }
}

void WriteArmies(const WorldRealm& realm, ArmyFile file) {
  ArmyFileHeader header;
  // Armies start at record 2, so three of them end at record 4 and an empty list gives 1.
  header.lastRecord = static_cast<int16_t>(realm.armies.size() + 1);
  header.treasury = realm.treasury;
  file.WriteHeader(header);
  int i = 2;
  for (const WorldArmy& a : realm.armies) {
    ArmyRecord rec;
    rec.number = a.number;
    rec.mapRecord = MapRecordNo(a.mapRecord);
    rec.count = a.count;
    rec.kind = a.kind;
    rec.leaders = a.leaders;
    rec.movePoints = a.movePoints;
    rec.stepCounter = a.stepCounter;
    rec.bonus = a.bonus;
    if (!file.Write(i, rec)) ThrowRefusedWrite(file.name(), i);
    ++i;
  }
}

void WriteBuildings(const WorldRealm& realm, BuildingFile file) {
  BuildingFileHeader header;
  header.lastRecord = static_cast<int16_t>(realm.buildings.size() + 1);
  file.WriteHeader(header);
  int i = 2;
  for (const WorldBuilding& b : realm.buildings) {
    BuildingRecord rec;
    rec.mapRecord = MapRecordNo(b.mapRecord);
    rec.kind = b.kind;
    rec.name = b.name;
    // The months count only for a building site; those of a finished building are ignored.
    rec.buildMonths = b.finished ? BuildMonths::Finished() : BuildMonths::Months(b.months);
    rec.armamentByMonth = b.armament;
    if (!file.Write(i, rec)) ThrowRefusedWrite(file.name(), i);
    ++i;
  }
}

void WriteTerritory(const WorldRealm& realm, TerritoryFile file) {
  int i = 2;
  for (const TerritoryEntry& e : realm.territory) {
    TerritoryRecord rec;
    rec.mapRecord = MapRecordNo(e.mapRecord);
    rec.seenOwner = e.seenOwner;
    rec.reportMark = e.reportMark;
    if (!file.Write(i, rec)) ThrowRefusedWrite(file.name(), i);
    ++i;
  }
  // By now i is one past the last entry: after three entries it is 5 and 4 is stored, after none 1
  // is stored.
  file.SetLastRecord(i - 1);
}

}  // namespace

void WriteWorld(const World& world, const GameDir& dir, const GameDir& archive) {
  WriteMap(world, dir);
  WriteDeposits(world, dir);
  for (const WorldRealm& realm : world.realms) {
    const RealmLetter letter = *RealmLetter::From(realm.letter);
    WriteArmies(realm, ArmyFile(dir, letter));
    WriteArmies(realm, ArmyFile(archive, letter));
    WriteBuildings(realm, BuildingFile(dir, letter));
    WriteTerritory(realm, TerritoryFile(dir, letter));
  }
  // Of the monsters only the armies are written; buildings or territory put into world.monsters
  // would reach no file.
  WriteArmies(world.monsters, ArmyFile(dir, kMonsterArmyFile));
  WriteArmies(world.monsters, ArmyFile(archive, kMonsterArmyFile));
  for (const TextFileData& t : world.texts) WriteTextFile(dir, t.name, t.lines);
}

}  // namespace vardun::worldgen
