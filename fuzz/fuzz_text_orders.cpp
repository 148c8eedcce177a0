// The text readers and the order formats that the game master types: order
// lines (zug.x), building orders (bau.dat) and the word splitter, on any
// bytes, with every field the commands read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gamefiles/building_orders.h"
#include "gamefiles/order_file.h"
#include "platform/format.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vardun::TextReader reader(text);
  std::string item;
  reader.ReadItem(item);
  reader.ReadItem(item);
  std::vector<std::string> lines{item};
  std::string line;
  while (reader.ReadLine(line)) {
    lines.push_back(line);
    if (!vardun::IsOrderLine(line)) continue;
    const vardun::OrderLine order = vardun::ParseOrderLine(line);
    volatile double sink =
        order.armyNumber() + order.startField() + order.count() + order.leaders() + order.carrier();
    (void)sink;
    (void)order.actions();
  }
  const vardun::BuildingOrderFile orders = vardun::ParseBuildingOrders(lines);
  for (const auto& o : orders.orders) (void)vardun::DefaultBuildingName(o.words);
  return 0;
}
