// The generated world in memory, before anything is written: the map fields,
// the deposits, the sixteen realms with their buildings, armies and
// territory lists, the monsters, and the texts of the first turn's inputs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "worldgen/game_size.h"
#include "worldgen/grid.h"

namespace vardun::worldgen {

// Terrain codes as the map stores them.
inline constexpr int16_t kDesert = 0;
inline constexpr int16_t kWater = 1;
inline constexpr int16_t kHighland = 2;
inline constexpr int16_t kLowland = 3;
inline constexpr int16_t kVolcano = 4;
inline constexpr int16_t kSwamp = 5;
inline constexpr int16_t kHills = 6;
inline constexpr int16_t kMountains = 7;

struct WorldField {
  int16_t fieldNumber = 0;
  char owner = ' ';
  int16_t terrain = kWater;
  int16_t rivers = 0;
  int16_t roads = 0;
  int16_t bridges = 0;
  int16_t mine = 0;      // deposit number (1-based index into World::deposits), 0 = none
  int16_t building = 0;  // 1 = the owner has a building or building site here
  std::string armies;    // realm letters of the armies on the field, in letter order
};

struct Deposit {
  int mapRecord = 0;
  char finder = ' ';  // lower case: found; upper case: worked; blank: not found
  char kind = 'E';    // E, Z, K, S, G, D
  int16_t yield = 0;  // gold pieces per month
};

struct WorldBuilding {
  int mapRecord = 0;
  char kind = 'B';  // H, F, S, B
  std::string name;
  bool finished = true;
  int16_t months = 0;                // months of work done, for a building site
  std::array<float, 12> armament{};  // slot m-1: booked in calendar month m
};

struct WorldArmy {
  int16_t number = 0;
  int mapRecord = 0;
  int32_t count = 0;
  std::string kind;
  int16_t leaders = 0;
  int16_t movePoints = 0;
  int16_t stepCounter = 1;
  int16_t bonus = 0;
};

struct TerritoryEntry {
  int mapRecord = 0;
  char seenOwner = '1';   // owner letter, "1" for a field without owner
  char reportMark = '1';  // "1" known, "0" still to be reported
};

struct WorldRealm {
  char letter = 'A';
  int capital = 0;  // map record of the capital
  bool coastal = false;
  double treasury = 0;
  std::vector<WorldBuilding> buildings;
  std::vector<WorldArmy> armies;
  std::vector<TerritoryEntry> territory;  // ascending map records
};

// A line of the wizard list: the wizard's realm, army number, name and the
// game year and month in which it was created.
struct WizardEntry {
  char realm = 'A';
  int16_t number = 601;
  std::string name;
  int year = 1;
  int month = 1;
};

// A text file of the game directory, lines without their line ends.
struct TextFileData {
  std::string name;
  std::vector<std::string> lines;
};

struct World {
  GameSize size = GameSize::kStandard;
  uint64_t seed = 0;
  int turn = 1;
  // Index = map record (0 unused).
  std::vector<WorldField> fields = std::vector<WorldField>(kMapRecords + 1);
  // The smooth height the terrain was cut from (rivers run down it).
  std::vector<int> elevation = std::vector<int>(kMapRecords + 1, 0);
  std::vector<Deposit> deposits;   // mine.dat in record order
  std::vector<WorldRealm> realms;  // A to P
  WorldRealm monsters;             // Q
  std::vector<WizardEntry> wizards;
  std::vector<TextFileData> texts;  // the inputs of the first turn

  WorldField& at(int r) { return fields[static_cast<std::size_t>(r)]; }
  const WorldField& at(int r) const { return fields[static_cast<std::size_t>(r)]; }
  WorldRealm& realm(char letter) { return realms[static_cast<std::size_t>(letter - 'A')]; }
  const WorldRealm& realm(char letter) const {
    return realms[static_cast<std::size_t>(letter - 'A')];
  }
};

inline constexpr int kRealmCount = 16;  // A to P
inline constexpr char kMonsterLetter = 'Q';

}  // namespace vardun::worldgen
