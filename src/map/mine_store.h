// The deposits of the map: mine.dat, one 6-byte MineRecord per deposit,
// pointed to by the `mine` field of a map record. Deposits come with the map;
// the mine search marks who found one, the treasury who works it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/game_dir.h"
#include "platform/record_file.h"

namespace vardun {

inline constexpr const char* kMineFile = "mine.dat";

struct MineRecord {
  static constexpr std::size_t kLength = 6;

  int16_t mapRecord = 0;  // 0-1: map record of the deposit's field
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

// mine.dat opened for record access.
class MineFile {
 public:
  explicit MineFile(const GameDir& dir, FileAccess access = FileAccess::kReadWrite);

  int recordCount() const { return file_.recordCount(); }
  // Deposit m, or nullopt for one that does not exist (0 = no deposit).
  std::optional<MineRecord> Read(int m) const;
  // False (nothing written) for m below 1 or above 32767.
  bool Write(int m, const MineRecord& record);

 private:
  RecordFile file_;
};

}  // namespace vardun
