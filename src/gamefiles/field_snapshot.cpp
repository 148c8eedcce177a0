#include "gamefiles/field_snapshot.h"

#include "platform/format.h"

namespace vardun {

FieldSnapshot::FieldSnapshot(const OpenMap& map) : map_(map), slots_(kMapRecords + 1) {}

const FieldSnapshot::Field& FieldSnapshot::At(int r) {
  if (r < 1 || r > kMapRecords) {
    outside_ = Read(r);
    return outside_;
  }
  Slot& slot = slots_[static_cast<std::size_t>(r)];
  if (!slot.read) {
    slot.read = true;
    slot.field = Read(r);
  }
  return slot.field;
}

FieldSnapshot::Field FieldSnapshot::Read(int r) const {
  Field f;
  if (const auto rec = map_.Read(MapRecordNo(r))) {
    f.onMap = true;
    f.number = rec->fieldNumber.value();
    f.letters = TrimBlank(rec->armies);
  }
  return f;
}

}  // namespace vardun
