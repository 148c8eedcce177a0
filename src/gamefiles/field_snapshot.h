// The fields of the map as a pass that writes none of them sees them: each
// map record is read once, its field number and army letters kept (the
// sighting pass of the movement, the sight report).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gamefiles/map_store.h"

namespace vardun {

class FieldSnapshot {
 public:
  explicit FieldSnapshot(const OpenMap& map);

  struct Field {
    bool onMap = false;  // land.dat holds the record
    int number = 0;      // the field number
    // The army letters, blanks dropped (TrimBlank).
    std::string_view letters() const { return std::string_view(text.data(), size); }

    ArmyLetterBytes text{};
    uint8_t size = 0;
  };
  // The field of map record r, kept until the snapshot ends; a record beyond
  // 1..kMapRecords is read anew every time, and what is returned for it
  // holds only until the next such call.
  const Field& At(int r);

 private:
  Field Read(int r) const;
  struct Slot {
    bool read = false;
    Field field;
  };
  const OpenMap& map_;
  std::vector<Slot> slots_;
  Field outside_;  // the last record read beyond 1..kMapRecords
};

}  // namespace vardun
