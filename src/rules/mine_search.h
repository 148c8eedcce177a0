// The mine search of worker armies: which order lines are searches ("MS"
// with the effort in the action word), and the chance a search has by the
// army's size and the effort.
#pragma once

#include <optional>

#include "gamefiles/order_file.h"

namespace vardun {

struct MineSearchOrder {
  double armyNumber = 0;
  double count = 0;   // word 4, the head count the player wrote
  double effort = 0;  // the value after "MS"; 0 for "MS" alone
};

// The search an order line asks for: a worker army (number not 0, at most
// 199) that stays or takes one step (route value at most 6) and whose action
// word begins with "MS". nullopt for every other line.
std::optional<MineSearchOrder> MineSearchOf(const OrderLine& order);

// What the search needs: N = effort x 100 / G, with G = 1000 / count held at
// 0.1 at least, to the nearest integer (for counts up to 10000 that is
// effort x count / 10). The search succeeds when N is not below a draw of 0
// to 99. An army of no men (count 0 or less) has no chance: nullopt.
std::optional<double> SearchNeed(double count, double effort);

// Success of a search with the need and the draw.
bool SearchSucceeds(std::optional<double> need, int draw);

}  // namespace vardun
