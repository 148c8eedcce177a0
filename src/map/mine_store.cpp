/*
 * Converts deposit records to and from their 6 stored bytes, reads and writes them by number in
 * mine.dat, and gives the German name of a deposit's kind.
 */
#include "map/mine_store.h"

namespace vardun {

// The offsets must stay the same as in ToBytes.
MineRecord MineRecord::FromBytes(const ByteRecord& b) {
  MineRecord m;
  m.mapRecord = b.Int16(0);
  m.finder = b.Char(2);
  m.kind = b.Char(3);
  m.yield = b.Int16(4);
  return m;
}

ByteRecord MineRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, mapRecord);
  b.SetChar(2, finder);
  b.SetChar(3, kind);
  b.SetInt16(4, yield);
  return b;
}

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

MineFile::MineFile(const GameDir& dir, FileAccess access)
    : file_(dir, kMineFile, MineRecord::kLength, access) {}

std::optional<MineRecord> MineFile::Read(int m) const {
  auto bytes = file_.Read(m);
  if (!bytes) return std::nullopt;
  return MineRecord::FromBytes(*bytes);
}

bool MineFile::Write(int m, const MineRecord& record) {
  // The upper bound is the largest number the 16-bit mine field of a map record can hold.
  if (m < 1 || m > 32767) return false;
  return file_.Write(m, record.ToBytes());
}

}  // namespace vardun
