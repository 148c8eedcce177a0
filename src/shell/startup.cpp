#include "shell/startup.h"

#include "platform/game_names.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

int TurnNumberOf(std::string_view text) {
  std::size_t end = text.find_first_of(",\r\n");
  std::string_view item = text.substr(0, end);
  return ToInt16(WordValue(item));
}

std::optional<int> ReadTurnNumber(const GameDir& dir) {
  auto reader = TextReader::Open(dir, kTurnFile);
  if (!reader) return std::nullopt;
  std::string item;
  reader->ReadItem(item);
  return TurnNumberOf(item);
}

}  // namespace vardun
