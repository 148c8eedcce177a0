// A realm's order file as the movement reads it every week: the file as
// read, and each order line cut into the words the movement uses (views into
// the kept lines, numbers read once). The movement keeps it for the run until
// a battle rewrites the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/order_file.h"
#include "platform/ascii.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace vardun {

// An order line's words as the movement reads them, views into the line.
struct RouteOrder {
  explicit RouteOrder(std::string_view line)
      : words(SplitLineViews(line)),
        actions(UpperAscii(std::string(words[7]))),
        armyNumber(WordValue(words[1])),
        count(WordValue(words[4])),
        carrier(WordValue(words[8])) {}

  std::string_view route() const { return words[3]; }
  std::string_view kind() const { return words[5]; }
  std::string_view targets() const { return words[9]; }
  // As OrderLine::RouteDigit and OrderLine::ActionAt.
  int RouteDigit(int s) const {
    const std::string_view r = route();
    if (s < 1 || static_cast<std::size_t>(s) > r.size()) return 0;
    const char c = r[static_cast<std::size_t>(s - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
  }
  char ActionAt(int s) const {
    if (actions.size() == 1) return actions[0];
    if (s < 1 || static_cast<std::size_t>(s) > actions.size()) return ' ';
    return actions[static_cast<std::size_t>(s - 1)];
  }

  WordViews words;
  std::string actions;  // word 7 in upper case
  double armyNumber;    // word 1
  double count;         // word 4
  double carrier;       // word 8
};

struct RealmOrders {
  explicit RealmOrders(OrderFile read) : file(std::move(read)) {
    orders.reserve(file.lines.size());
    for (const std::string& line : file.lines)
      orders.push_back(IsOrderLine(line) ? std::optional<RouteOrder>(RouteOrder(line))
                                         : std::nullopt);
  }
  // Its words point into `file`: kept where it is made.
  RealmOrders(const RealmOrders&) = delete;
  RealmOrders& operator=(const RealmOrders&) = delete;

  OrderFile file;
  // Per line of file.lines: its words when it is an order line.
  std::vector<std::optional<RouteOrder>> orders;
};

}  // namespace vardun
