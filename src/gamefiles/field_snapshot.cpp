/*
 * Caches the field number and trimmed army letters of map records, filling each slot at its first
 * lookup through At.
 */
#include "gamefiles/field_snapshot.h"

#include <algorithm>

#include "platform/format.h"

namespace vardun {

// The extra slot lets a record number serve directly as the index; slot 0 stays unused. The map is
// held by reference and must outlive the snapshot.
FieldSnapshot::FieldSnapshot(const OpenMap& map) : map_(map), slots_(kMapRecords + 1) {}

const FieldSnapshot::Field& FieldSnapshot::At(int r) {
  if (r < 1 || r > kMapRecords) {
    outside_ = Read(r);
    return outside_;
  }
  Slot& slot = slots_[static_cast<std::size_t>(r)];
  if (!slot.read) {
    // Set even if land.dat lacks the record, so a miss is cached too.
    slot.read = true;
    slot.field = Read(r);
  }
  return slot.field;
}

FieldSnapshot::Field FieldSnapshot::Read(int r) const {
  Field f;
  const auto head = ReadFieldHead(map_.land(), MapRecordNo(r));
  const auto letters = ReadArmyLetterBytes(map_.land(), MapRecordNo(r));
  if (head && letters) {
    f.onMap = true;
    f.number = head->fieldNumber.value();
    const std::string_view trimmed = TrimmedArmyLetters(*letters);
    std::copy(trimmed.begin(), trimmed.end(), f.text.begin());
    f.size = static_cast<uint8_t>(trimmed.size());
  }
  return f;
}

}  // namespace vardun
