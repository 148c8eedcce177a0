/*
 * Converts the header and entries of a realm's list of known fields and searches it for a map
 * record. Both searches return 0 for no match, which is no entry's number, as entries start at 2.
 * Bisection needs an ordered list, the scan from the top does not.
 */
#include "gamefiles/territory_file.h"

namespace vardun {

TerritoryHeader TerritoryHeader::FromBytes(RecordView b) {
  TerritoryHeader h;
  h.lastRecord = b.Int16(0);
  h.reserved = {b.Byte(2), b.Byte(3)};
  return h;
}

ByteRecord TerritoryHeader::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, lastRecord);
  b.SetByte(2, reserved[0]);
  b.SetByte(3, reserved[1]);
  return b;
}

TerritoryRecord TerritoryRecord::FromBytes(RecordView b) {
  return {MapRecordNo(b.Int16(0)), b.Char(2), b.Char(3)};
}

ByteRecord TerritoryRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, mapRecord.stored());
  b.SetChar(2, seenOwner);
  b.SetChar(3, reportMark);
  return b;
}

TerritoryFile::TerritoryFile(const GameDir& dir, RealmLetter realm, FileAccess access)
    : CountedFile(dir, TerritoryFileName(realm), access) {}

TerritoryFile::TerritoryFile(const GameDir& dir, std::string_view name, FileAccess access)
    : CountedFile(dir, name, access) {}

int FindTerritoryEntry(const TerritoryFile& file, int lastRecord, MapRecordNo target) {
  int low = 1;
  int high = lastRecord + 1;
  for (;;) {
    const int mid = (low + high) / 2;
    // Once the bounds are neighbours, mid falls on low and nothing is left to read. With
    // lastRecord 5 and a target above every entry, mid goes 3, 4, 5 and then 5 again, which is
    // low.
    if (mid == low || mid == high) return 0;
    auto entry = file.Read(mid);
    if (!entry) return 0;
    if (entry->mapRecord == target) return mid;
    if (entry->mapRecord < target)
      low = mid;
    else
      high = mid;
  }
}

int FindTerritoryEntryFromTop(const TerritoryFile& file, int lastRecord, MapRecordNo target) {
  for (int i = lastRecord; i >= 2; --i) {
    auto entry = file.Read(i);
    // An unreadable entry is passed over here, whereas it ends the bisection.
    if (entry && entry->mapRecord == target) return i;
  }
  return 0;
}

}  // namespace vardun
