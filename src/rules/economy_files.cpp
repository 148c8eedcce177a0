/*
 * Cuts off the last 12 characters first, then drops dots, so earlier text stays out of the
 * balance.
 */
#include "rules/economy_files.h"

#include "platform/numbers.h"

namespace vardun {

int32_t BalanceOfTaxLine(std::string_view line) {
  const std::string_view field = line.size() > 12 ? line.substr(line.size() - 12) : line;
  std::string digits;
  for (char c : field)
    if (c != '.') digits += c;
  return ToInt32(WordValue(digits));
}

}  // namespace vardun
