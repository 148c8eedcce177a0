// The deposits of the map: mine.dat, one 6-byte MineRecord per deposit,
// pointed to by the `mine` field of a map record. Deposits come with the map;
// the mine search marks who found one, the treasury who works it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamefiles/map_numbers.h"
#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "platform/record_file.h"
#include "platform/typed_record_file.h"

namespace vardun {

struct MineRecord {
  static constexpr std::size_t kLength = 6;

  MapRecordNo mapRecord;  // 0-1: map record of the deposit's field
  // 2: the realm that found it, lower case ("a".."z") when found, upper case
  // when its workers work it; any other character: not found.
  char finder = ' ';
  // 3: "E" iron, "Z" zinc, "K" copper, "S" silver, "G" gold, "D" diamonds.
  char kind = ' ';
  int16_t yield = 0;  // 4-5: gold pieces per month

  static MineRecord FromBytes(const ByteRecord& bytes);
  ByteRecord ToBytes() const;

  friend bool operator==(const MineRecord&, const MineRecord&) = default;
};

// The name of a deposit kind ("Eisen", "Zink", "Kupfer", "Silber", "Gold",
// "Diamant"); empty for any other letter.
std::string MineKindName(char kind);

// mine.dat: deposit m is record m (1 to 32767; 0 = no deposit).
struct MineFormat : CodecOf<MineRecord> {
  static constexpr const char* kFileName = kMineFile;
};
using MineFile = TypedRecordFile<MineFormat>;

}  // namespace vardun
