/*
 * Filters search orders out of order lines and turns head count and effort into the number a draw
 * is held against.
 */
#include "rules/mine_search.h"

#include <algorithm>
#include <string>

#include "platform/numbers.h"

namespace vardun {

std::optional<MineSearchOrder> MineSearchOf(const OrderLine& order) {
  const double number = order.armyNumber();
  if (number == 0 || number > 199) return std::nullopt;
  if (WordValue(order.route()) > 6) return std::nullopt;
  const std::string actions = order.actions();
  if (actions.rfind("MS", 0) != 0) return std::nullopt;
  return MineSearchOrder{number, order.count(), WordValue(actions.substr(2))};
}

std::optional<double> SearchNeed(double count, double effort) {
  // The negated test also turns away a NaN count.
  if (!(count > 0)) return std::nullopt;
  // 500 men with effort 2 give G = 2 and N = 100, which beats every draw up to 99.
  const double g = std::max(1000.0 / count, 0.1);
  return RoundHalfEven(effort * 100.0 / g);
}

bool SearchSucceeds(std::optional<double> need, int draw) {
  return need && *need >= draw;
}

}  // namespace vardun
