#include "rules/army_marks.h"

#include <string>

#include "platform/format.h"

namespace vardun {

void ClearArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.Read(i);
    // Only fields of the map carry marks (land.dat takes no other record).
    if (!army || !army->mapRecord.onMap()) continue;
    auto field = land.Read(army->mapRecord);
    if (!field) continue;
    std::string letters = TrimBlank(field->armies);
    const auto at = letters.find(realm.value());
    if (at != std::string::npos) letters.erase(at, 1);
    field->armies = letters;
    if (!land.Write(army->mapRecord, *field))
      ThrowRefusedWrite(land.name(), army->mapRecord.value());
  }
}

void SetArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.Read(i);
    // Only fields of the map carry marks (land.dat takes no other record).
    if (!army || !army->mapRecord.onMap()) continue;
    auto field = land.Read(army->mapRecord);
    if (!field || field->armies.find(realm.value()) != std::string::npos) continue;
    field->armies = (TrimBlank(field->armies) + realm.value()).substr(0, MapRecord::kArmiesWidth);
    if (!land.Write(army->mapRecord, *field))
      ThrowRefusedWrite(land.name(), army->mapRecord.value());
  }
}

void ClearAllArmyMarks(LandFile& land, const std::function<void(int)>& progress) {
  const std::string blank(MapRecord::kArmiesWidth, ' ');
  for (int k = 1; k <= kMapRecords / 100; ++k) {
    if (progress) progress(k * 100);
    for (int r = (k - 1) * 100 + 1; r <= k * 100; ++r) {
      auto field = land.Read(MapRecordNo(r));
      if (!field) continue;
      field->armies = blank;
      if (!land.Write(MapRecordNo(r), *field)) ThrowRefusedWrite(land.name(), r);
    }
  }
}

}  // namespace vardun
