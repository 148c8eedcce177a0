// What a step of an army costs by the terrain table: the cost column of an
// army's class, the half costs and the markers of impossible moves with their
// reasons, and the height-step rule (one level up costs three times, two or
// more levels cannot be taken). Used by the movement and the world generator.
#pragma once

#include <string>

namespace vardun {

// The terrain table: per terrain code 0..7 the height level (column 0) and
// the doubled costs of leaving or entering a field of that terrain (columns
// 1..6, one per cost column).
using TerrainCosts = int[8][7];

// A half cost above this is no cost but the marker of an impossible move.
inline constexpr int kMaxHalfCost = 299;
// The cost of a step over more than one height level.
inline constexpr int kHeightJumpCost = 999;

// The cost column of an army number's class (armyClass = number / 100): 2 for
// warriors (1 on a conquering march), 4 for riders (3 conquering), 5 for
// transport ships, 6 for warships, 4 for wizards, 2 for every other class.
int CostColumn(int armyNumber, bool conquering);

// The cost column for pricing one field: an army of a class other than 4 or
// 5 that travels aboard a ship (`aboard`, its carrier word above 0) counts as
// a transport ship on a water field.
int CostColumnOnField(int armyNumber, bool conquering, bool aboard, int terrain);

// Column 0 of the terrain table; 0 for a terrain code outside 0..7.
int HeightLevel(const TerrainCosts& table, int terrain);

// The table's value for the terrain and column, halved: the cost of leaving
// or of entering such a field. A terrain code outside 0..7, or a column
// outside 1..6, cannot be entered: kHeightJumpCost.
int HalfCost(const TerrainCosts& table, int terrain, int column);

// True when a half cost is the marker of an impossible move.
inline bool IsImpossibleHalfCost(int halfCost) {
  return halfCost > kMaxHalfCost;
}

// The reason shown for the markers 460 "Reiter ins Gebirge", 470 "Vulkan",
// 480 "Wasser" and 490 "Land" (code page 437); empty for any other value.
std::string ImpossibleReason(int halfCost);

// The height-step rule between the levels of the field left and the field
// entered.
enum class HeightStep {
  kPassable,  // the same level or one level down
  kClimb,     // one level up: the enter cost counts three times
  kTooHigh,   // the levels differ by more than one: impossible, "2 Hoehenstufen"
};
HeightStep HeightStepBetween(int fromLevel, int toLevel);

// The factor of the enter cost for one level up.
inline constexpr int kClimbFactor = 3;
// The reason text of a step over more than one height level.
inline constexpr const char* kTooHighReason = "2 Hoehenstufen";

}  // namespace vardun
