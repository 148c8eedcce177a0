// The battles of a week and of the turn: kampf.dat (a group of four lines per
// battle: first realm and field, its army's order line, second realm and
// field, the other order line) and the lines of kampf.log; the strength and
// the factor text the log shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_dir.h"
#include "platform/game_names.h"

namespace vardun {

struct BattleGroup {
  std::string firstLine;    // realm letter and FieldNo4 of the battle field
  std::string firstOrder;   // the first army's order line
  std::string secondLine;   // the other realm's letter and the same field
  std::string secondOrder;  // the other army's order line
};

// The groups of kampf.dat; a missing file has none, and an incomplete last
// group is no battle.
std::vector<BattleGroup> ReadBattleGroups(const GameDir& dir);

// Appends one battle to kampf.dat.
void AppendBattleGroup(const GameDir& dir, const BattleGroup& group);

// The whole part of count x factor + 0.5, computed wide and held to 32 bits.
int32_t BattleStrength(int64_t count, float factor);

// A single-precision value as the log shows it: up to 7 significant digits,
// no zero before the decimal point, a leading blank when it is not negative
// (" 1.2", " .5", " 1", "-2.5").
std::string SingleText(float value);

// An army line of kampf.log up to its strength and the blank after it:
// week, realm, field, army number, count, kind, factor and strength.
std::string BattleLogHead(int week, char realm, int fieldNumber, int armyNumber, int64_t count,
                          const std::string& kind, float factor, int32_t strength);

// The survivors element that ends the line.
std::string BattleLogSurvivors(int64_t survivors);

}  // namespace vardun
