/*
 * Reads a teleport file into a list of orders, in file order.
 */
#include "gamefiles/teleport_file.h"

#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

std::optional<std::vector<TeleportOrder>> ReadTeleportFile(const GameDir& dir,
                                                           std::string_view name) {
  auto reader = TextReader::Open(dir, name);
  if (!reader) return std::nullopt;
  std::string heading;
  // Both items go into the same string and are dropped; they are read to move past them.
  reader->ReadItem(heading);
  reader->ReadItem(heading);
  std::vector<TeleportOrder> orders;
  std::string line;
  while (reader->ReadLine(line)) {
    if (line.empty()) break;
    const Words words = SplitLine(line);
    // No word is checked here: a line with an unfit realm word still becomes an order.
    orders.push_back({line, words[1], WordValue(words[2]), WordValue(words[3])});
  }
  return orders;
}

}  // namespace vardun
