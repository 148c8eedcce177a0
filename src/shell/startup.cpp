#include "shell/startup.h"

#include <fstream>
#include <sstream>

#include "platform/numbers.h"

namespace vardun {

int TurnNumberOf(std::string_view text) {
  std::size_t end = text.find_first_of(",\r\n");
  std::string_view item = text.substr(0, end);
  return ToInt16(WordValue(item));
}

std::optional<int> ReadTurnNumber(const GameDir& dir) {
  if (!dir.Exists("spielzug.dat")) return std::nullopt;
  auto path = dir.PathFor("spielzug.dat");
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return TurnNumberOf(buf.str());
}

}  // namespace vardun
