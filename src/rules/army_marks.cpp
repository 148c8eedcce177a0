/*
 * Takes one realm's letter off the fields its armies stand on and puts it on the fields they stand
 * on later. Both passes read and change letters through ArmyLetterChanges, which holds them in
 * memory by map record until Write compares them with the file. The LandFile versions wrap a
 * single pass and write at once, while ClearAllArmyMarks goes straight to the file, record by
 * record.
 */
#include "rules/army_marks.h"

#include <string>
#include <utility>

#include "platform/format.h"

namespace vardun {

ArmyLetterChanges::ArmyLetterChanges(LandFile& land) : land_(land) {}

std::optional<std::string> ArmyLetterChanges::Letters(MapRecordNo r) {
  // Only fields of the map carry marks (land.dat takes no other record).
  if (!r.onMap()) return std::nullopt;
  // A held change goes before the file, so a second army on the same field, or the pass that sets
  // letters, sees what was changed so far.
  if (auto it = changed_.find(r); it != changed_.end()) return it->second;
  return ReadArmyLetters(land_, r);  // the stored 20 characters
}

void ArmyLetterChanges::SetLetters(MapRecordNo r, std::string letters) {
  // The clearing pass hands over trimmed letters; padding them lets Write compare them with the
  // stored ones at equal width.
  letters.resize(MapRecord::kArmiesWidth, ' ');
  changed_[r] = std::move(letters);
}

void ArmyLetterChanges::Write() {
  for (auto& [r, letters] : changed_) {
    auto field = land_.Read(r);
    if (!field) continue;
    std::string stored = field->armies;
    stored.resize(MapRecord::kArmiesWidth, ' ');
    // Equal letters cost no write: for realm A, "BA" becomes "B" and then "BA" again, but "AB"
    // ends as "BA" and is written.
    if (stored == letters) continue;
    field->armies = letters;
    if (!land_.Write(r, *field)) ThrowRefusedWrite(land_.name(), r.value());
  }
  changed_.clear();
}

void ClearArmyMarks(ArmyLetterChanges& map, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.Read(i);
    if (!army) continue;
    const auto stored = map.Letters(army->mapRecord);
    if (!stored) continue;
    std::string letters = TrimBlank(*stored);
    const auto at = letters.find(realm.value());
    if (at != std::string::npos) letters.erase(at, 1);
    map.SetLetters(army->mapRecord, letters);
  }
}

void SetArmyMarks(ArmyLetterChanges& map, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.Read(i);
    if (!army) continue;
    const auto stored = map.Letters(army->mapRecord);
    if (!stored || stored->find(realm.value()) != std::string::npos) continue;
    // With 20 letters already there, the new one is what the cut drops.
    map.SetLetters(army->mapRecord,
                   (TrimBlank(*stored) + realm.value()).substr(0, MapRecord::kArmiesWidth));
  }
}

void ClearArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm) {
  ArmyLetterChanges map(land);
  ClearArmyMarks(map, armies, realm);
  map.Write();
}

void SetArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm) {
  ArmyLetterChanges map(land);
  SetArmyMarks(map, armies, realm);
  map.Write();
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
