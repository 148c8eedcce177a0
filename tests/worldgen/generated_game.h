// Games made by the generator for the tests, each made once per test run in
// a temporary directory of its own, and read back through the game's file
// layer into plain lists.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/mine_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/territory_file.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/armament_check.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun::test {

struct RealmFiles {
  char letter;
  ArmyFileHeader header;
  std::vector<ArmyRecord> armies;
  // The armies as the automatic armament leaves them: every order of
  // ruest.x that passes carried out, one after the other.
  std::vector<ArmyRecord> armed;
  std::vector<BuildingRecord> buildings;
  std::vector<TerritoryRecord> territory;
  // The count as stored in the file's header, kept beside the list so that tests can compare the
  // two.
  int territoryLastRecord = 0;
  std::vector<OrderLine> orders;
};

struct LoadedGame {
  std::filesystem::path dir, archive;
  std::vector<MapRecord> land;  // index = map record (0 unused)
  std::vector<int> index;       // index = field number (0 unused)
  std::vector<MineRecord> mines;
  std::vector<RealmFiles> realms;  // A to P
  RealmFiles monsters;             // heere.q

  const MapRecord& at(int r) const { return land[static_cast<std::size_t>(r)]; }
  const MapRecord& at(MapRecordNo r) const { return at(r.value()); }
};

inline std::vector<ArmyRecord> ArmedArmies(const GameDir& dir, RealmLetter realm,
                                           std::vector<ArmyRecord> armies) {
  const OpenMap map(dir, FileAccess::kReadOnly);
  const BuildingFile buildings(dir, realm, FileAccess::kReadOnly);
  auto lines = ReadTextLines(dir, "ruest." + realm.text());
  if (!lines) return armies;
  std::map<int, double> booked;
  for (std::size_t i = 2; i < lines->size(); ++i) {
    const Words w = SplitLine((*lines)[i]);
    if (WordValue(w[1]) <= 0) continue;
    // The place does not depend on the bookings; its capacity does.
    const ArmamentVerdict place = CheckArmamentOrder(map, armies, buildings, realm, w);
    const ArmamentVerdict v =
        CheckArmamentOrder(map, armies, buildings, realm, w, booked[place.building]);
    if (!v.rejection.empty()) continue;
    booked[v.building] += static_cast<double>(v.cost);
    if (v.army)
      armies[static_cast<std::size_t>(v.armyRecord - 2)] = ArmedArmy(v, w);
    else
      armies.push_back(ArmedArmy(v, w));
  }
  return armies;
}

inline LoadedGame LoadGame(const std::filesystem::path& dir, const std::filesystem::path& archive) {
  LoadedGame g;
  g.dir = dir;
  g.archive = archive;
  const GameDir gd(dir);
  LandFile land(gd, FileAccess::kReadOnly);
  g.land.resize(kMapRecords + 1);
  for (int r = 1; r <= land.recordCount(); ++r)
    g.land[static_cast<std::size_t>(r)] = *land.Read(MapRecordNo(r));
  MapIndex index(gd, FileAccess::kReadOnly);
  g.index.resize(static_cast<std::size_t>(index.recordCount()) + 1, 0);
  for (int n = 1; n <= index.recordCount(); ++n)
    g.index[static_cast<std::size_t>(n)] = index.RecordOf(FieldNumber(n))->value();
  MineFile mines(gd, FileAccess::kReadOnly);
  for (int m = 1; m <= mines.recordCount(); ++m) g.mines.push_back(*mines.Read(m));
  auto loadArmies = [&](RealmFiles& rf, const ArmyFile& f) {
    rf.header = f.ReadHeader();
    for (int i = 2; i <= f.lastRecord(); ++i) rf.armies.push_back(*f.Read(i));
  };
  for (char c = 'A'; c <= 'P'; ++c) {
    RealmFiles rf;
    rf.letter = c;
    const RealmLetter letter = *RealmLetter::From(c);
    loadArmies(rf, ArmyFile(gd, letter, FileAccess::kReadOnly));
    BuildingFile b(gd, letter, FileAccess::kReadOnly);
    for (int i = 2; i <= b.lastRecord(); ++i) rf.buildings.push_back(*b.Read(i));
    TerritoryFile t(gd, letter, FileAccess::kReadOnly);
    rf.territoryLastRecord = t.ReadHeader().lastRecord;
    for (int i = 2; i <= t.lastRecord(); ++i) rf.territory.push_back(*t.Read(i));
    if (auto orders = ReadOrderFile(gd, letter)) rf.orders = orders->OrderLines();
    rf.armed = ArmedArmies(gd, letter, rf.armies);
    g.realms.push_back(std::move(rf));
  }
  g.monsters.letter = 'Q';
  loadArmies(g.monsters, ArmyFile(gd, kMonsterArmyFile, FileAccess::kReadOnly));
  return g;
}

// A generated game, made on first use and kept for the rest of the run.
inline const LoadedGame& Generated(uint64_t seed, GameSize size) {
  struct Made {
    TempDir tmp;
    LoadedGame game;
  };
  // Being static in an inline function, the map is shared by all test sources of one program, so
  // each pair of seed and size is generated once. An entry is never removed; the returned
  // reference and its directory therefore last until the program ends. Tests must not change these
  // files, as later tests read the same ones.
  static std::map<std::pair<uint64_t, GameSize>, std::unique_ptr<Made>> made;
  auto& slot = made[{seed, size}];
  if (!slot) {
    slot = std::make_unique<Made>();
    NewGameOptions opt;
    opt.seed = seed;
    opt.size = size;
    GenerateGame(slot->tmp / "spiel", opt);
    // The generator puts last turn's archive beside the game directory, under the name alt.
    slot->game = LoadGame(slot->tmp / "spiel", slot->tmp / "alt");
  }
  return slot->game;
}

}  // namespace vardun::test
