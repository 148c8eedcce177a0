// The armament rules every command shares: the rate per unit of each army
// class, the cost of an armament order, the capacity of each building kind,
// the armament already booked at a building and the month slot of a turn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/format.h"

namespace vardun {

// Gold per unit armed: class 1 workers 5, 2 warriors 10, 3 riders 20,
// 4 transport ships 500, 5 warships 2000, 6 wizards 25000; 0 for any other
// class.
int ArmamentRate(int armyClass);
// Gold per army leader armed.
inline constexpr int kLeaderArmamentRate = 500;

// The class of an armament order: its army number (word 1) rounded, divided
// by 100.
int OrderArmyClass(const Words& words);

// The cost of an armament order: count (word 3) x rate of the class + leaders
// (word 5) x 500, counted in 64 bits so that no order can wrap to a small or
// negative cost.
int64_t ArmamentCost(const Words& words);

// True when the kind code (word 4, trimmed; case counts) is the one the
// class expects: "A", "K", "R", "TS", "KS", or a code beginning with "Z" for
// wizards. Classes other than 1 to 6 expect nothing and always match.
bool KindMatchesClass(int armyClass, std::string_view kind);

// The armament capacity of a building kind ("H" 200000, "F" 100000,
// "S" 40000, "B" 20000); 0 for any other kind.
int32_t BuildingCapacity(char kind);

// The armament booked at a building: its twelve month slots added one by one
// to a running integer total, rounded after each addition. A slot that is no
// finite number makes the building full (the result is above any capacity).
double BookedArmament(const std::array<float, 12>& slots);

// The calendar month whose slot a turn books into: (turn - 1) mod 12 + 1,
// taken positively, so every turn number (0 and negative ones too) names one
// of the slots 1 to 12.
int ArmamentMonth(long long turn);

// The number of edges in a 3-bit edge mask of roads or bridges (1, 2, 4: one;
// 3, 5, 6: two; 7: three); 0 for 0 and for any value outside 0..7.
int EdgeCount(int mask);

// a + b held inside the 32-bit range: the running totals of the economy
// stop at the ends of the range instead of wrapping round.
int32_t SaturatedAdd(int32_t a, int64_t b);
int32_t Saturated32(int64_t v);

}  // namespace vardun
