/*
 * Converts army file records between their 20 bytes and structs, and edits the army list that a
 * realm's file holds behind its header. Armies are records 2 to lastRecord, so the header's count
 * alone decides which records are part of the list, and removals end by lowering it. Searches by
 * number scan the records, while lookups by map record go through an index tied to the file's
 * generation.
 */
#include "gamefiles/army_file.h"

namespace vardun {

ArmyFileHeader ArmyFileHeader::FromBytes(RecordView b) {
  ArmyFileHeader h;
  h.lastRecord = b.Int16(0);
  for (std::size_t i = 0; i < 2; ++i) h.reserved1[i] = b.Byte(2 + i);
  h.treasury = b.Double(4);
  for (std::size_t i = 0; i < 8; ++i) h.reserved2[i] = b.Byte(12 + i);
  return h;
}

ByteRecord ArmyFileHeader::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, lastRecord);
  for (std::size_t i = 0; i < 2; ++i) b.SetByte(2 + i, reserved1[i]);
  b.SetDouble(4, treasury);
  for (std::size_t i = 0; i < 8; ++i) b.SetByte(12 + i, reserved2[i]);
  return b;
}

ArmyRecord ArmyRecord::FromBytes(RecordView b) {
  ArmyRecord a;
  a.number = b.Int16(0);
  a.mapRecord = MapRecordNo(b.Int16(2));
  a.count = b.Int32(4);
  b.TextInto(8, kKindWidth, a.kind);
  a.leaders = b.Int16(11);
  a.movePoints = b.Int16(13);
  a.stepCounter = b.Int16(15);
  a.bonus = b.Int16(17);
  a.reserved = b.Byte(19);
  return a;
}

ByteRecord ArmyRecord::ToBytes() const {
  ByteRecord b(kLength);
  b.SetInt16(0, number);
  b.SetInt16(2, mapRecord.stored());
  b.SetInt32(4, count);
  b.SetText(8, kKindWidth, kind);
  b.SetInt16(11, leaders);
  b.SetInt16(13, movePoints);
  b.SetInt16(15, stepCounter);
  b.SetInt16(17, bonus);
  b.SetByte(19, reserved);
  return b;
}

ArmyFile::ArmyFile(const GameDir& dir, RealmLetter realm, FileAccess access)
    : CountedFile(dir, ArmyFileName(realm), access) {}

ArmyFile::ArmyFile(const GameDir& dir, std::string_view name, FileAccess access)
    : CountedFile(dir, name, access) {}

// Patches the header in place instead of decoding and encoding it; offset 4 must stay the one that
// FromBytes and ToBytes use.
void ArmyFile::SetTreasury(double treasury) {
  file_.UpdateHeader([treasury](ByteRecord& r) { r.SetDouble(4, treasury); });
}

bool ArmyFile::RemoveAndShift(int i) {
  const int last = lastRecord();
  if (i < 2 || i > last) return false;
  // Runs upward so that each record is read before it is overwritten. With lastRecord 5 and i 3,
  // record 4 goes to 3 and 5 to 4, then the count becomes 4; the old record 5 stays behind it.
  for (int j = i; j < last; ++j) {
    auto next = file_.ReadData(j + 1);
    if (next && !file_.WriteData(j, *next)) ThrowRefusedWrite(name(), j);
  }
  SetLastRecord(last - 1);
  return true;
}

bool ArmyFile::DropLast() {
  const int last = lastRecord();
  // Record 1 is the header, so a count of 0 or 1 has nothing to drop and the count never falls
  // below 1 here.
  if (last < 2) return false;
  SetLastRecord(last - 1);
  return true;
}

int ArmyFile::FindFirst(int number) const {
  const int last = lastRecord();
  for (int i = 2; i <= last; ++i) {
    auto a = Read(i);
    if (a && a->number == number) return i;
  }
  return 0;
}

// Scans from the end, which matters when a number occurs twice: with number 101 in records 3 and 7
// this returns 7 and FindFirst 3.
int ArmyFile::FindLast(int number) const {
  for (int i = lastRecord(); i >= 2; --i) {
    auto a = Read(i);
    if (a && a->number == number) return i;
  }
  return 0;
}

std::span<const int> ArmyFile::ArmiesOn(MapRecordNo r) const {
  // A changed generation makes the index stale, because shifted records would otherwise be found
  // under their old positions.
  if (!byMapRecord_.IsCurrent(raw().generation()))
    byMapRecord_.Build(raw().generation(), lastRecord(),
                       [this](int k) -> std::optional<MapRecordNo> {
                         const auto head = ReadHead(k);
                         if (!head) return std::nullopt;
                         return head->mapRecord;
                       });
  return byMapRecord_.On(r);
}

}  // namespace vardun
