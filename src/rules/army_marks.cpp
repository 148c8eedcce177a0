#include "rules/army_marks.h"

#include <string>

#include "platform/format.h"

namespace vardun {

void ClearArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.Read(i);
    if (!army) continue;
    auto field = land.Read(army->mapRecord);
    if (!field) continue;
    std::string letters = TrimBlank(field->armies);
    const auto at = letters.find(realm.value());
    if (at != std::string::npos) letters.erase(at, 1);
    letters.resize(MapRecord::kArmiesWidth, ' ');
    // A field whose bytes stay as they are (a second army there) is not
    // written again.
    if (letters == field->armies) continue;
    field->armies = letters;
    land.Write(army->mapRecord, *field);
  }
}

void SetArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.Read(i);
    if (!army) continue;
    auto field = land.Read(army->mapRecord);
    if (!field || field->armies.find(realm.value()) != std::string::npos) continue;
    field->armies = (TrimBlank(field->armies) + realm.value()).substr(0, MapRecord::kArmiesWidth);
    land.Write(army->mapRecord, *field);
  }
}

void ClearAllArmyMarks(LandFile& land, const std::function<void(int)>& progress) {
  const std::string blank(MapRecord::kArmiesWidth, ' ');
  for (int k = 1; k <= kMapRecords / 100; ++k) {
    if (progress) progress(k * 100);
    for (int r = (k - 1) * 100 + 1; r <= k * 100; ++r) {
      auto field = land.Read(r);
      if (!field) continue;
      field->armies = blank;
      land.Write(r, *field);
    }
  }
}

}  // namespace vardun
