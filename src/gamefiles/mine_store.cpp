/*
 * Converts a deposit record to and from its six bytes, with the same offsets in both directions,
 * and gives a kind letter its German name.
 */
#include "gamefiles/mine_store.h"

namespace vardun {

MineRecord MineRecord::FromBytes(const ByteRecord& b) {
  MineRecord m;
  m.mapRecord = MapRecordNo(b.Int16(0));
  m.finder = b.Char(2);
  m.kind = b.Char(3);
  m.yield = b.Int16(4);
  return m;
}

ByteRecord MineRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, mapRecord.stored());
  b.SetChar(2, finder);
  b.SetChar(3, kind);
  b.SetInt16(4, yield);
  return b;
}

// Case matters: 'e' gives an empty string, as does the blank of a fresh record.
std::string MineKindName(char kind) {
  switch (kind) {
    case 'E':
      return "Eisen";
    case 'Z':
      return "Zink";
    case 'K':
      return "Kupfer";
    case 'S':
      return "Silber";
    case 'G':
      return "Gold";
    case 'D':
      return "Diamant";
    default:
      return {};
  }
}

}  // namespace vardun
