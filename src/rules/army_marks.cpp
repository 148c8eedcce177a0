/*
 * Takes a realm's letter off the map fields its armies stand on and puts it back, working through
 * ArmyLetterChanges, which overlays changed letters on the stored ones. Letters looks in the
 * overlay first, SetLetters fills it, and Write carries the differences to the land file and
 * empties it. The LandFile versions of the two realm functions wrap one such round; the LandFile
 * version that blanks every field writes directly instead.
 */
#include "rules/army_marks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/format.h"

namespace vardun {

ArmyLetterChanges::ArmyLetterChanges(LandFile& land) : land_(land) {}

const ArmyLetterBytes* ArmyLetterChanges::Letters(MapRecordNo r) {
  // Only fields of the map carry marks (land.dat takes no other record).
  if (!r.onMap()) return nullptr;
  // slot_ stays empty until the first change, so it must not be indexed before that. Entries are
  // held as index plus one, which leaves 0 free to mean unchanged.
  if (!slot_.empty())
    if (const int32_t at = slot_[static_cast<std::size_t>(r.value())]; at != 0)
      return &entries_[static_cast<std::size_t>(at - 1)].letters;
  const auto stored = ReadArmyLetterBytes(land_, r);  // the stored 20 characters
  if (!stored) return nullptr;
  // The pointer handed out leads to this one buffer, so the next read from the file overwrites
  // what an earlier call returned.
  read_ = *stored;
  return &read_;
}

void ArmyLetterChanges::SetLetters(MapRecordNo r, std::string_view letters) {
  if (!r.onMap()) return;
  if (slot_.empty()) slot_.assign(kMapRecords + 1, 0);
  int32_t& at = slot_[static_cast<std::size_t>(r.value())];
  if (at == 0) {
    entries_.push_back({r, {}});
    // Taken after the push_back, so the size is already the new entry's index plus one: the first
    // entry gets 1.
    at = static_cast<int32_t>(entries_.size());
  }
  ArmyLetterBytes& to = entries_[static_cast<std::size_t>(at - 1)].letters;
  to.fill(' ');
  std::copy_n(letters.begin(), std::min(letters.size(), to.size()), to.begin());
}

void ArmyLetterChanges::Write() {
  // Writes go out in ascending record order. Sorting moves the entries away from the positions
  // slot_ holds, which is why both are emptied together at the end.
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.record < b.record; });
  for (const Entry& e : entries_) {
    const auto stored = ReadArmyLetterBytes(land_, e.record);
    // A letter taken off and put back in the same place ends up equal to the stored text and costs
    // no write.
    if (!stored || *stored == e.letters) continue;
    if (!WriteArmyLetters(land_, e.record, e.letters))
      ThrowRefusedWrite(land_.name(), e.record.value());
  }
  entries_.clear();
  slot_.clear();
}

void ClearArmyMarks(ArmyLetterChanges& map, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.ReadHead(i);
    if (!army) continue;
    const ArmyLetterBytes* stored = map.Letters(army->mapRecord);
    if (!stored) continue;
    const std::string_view kept = TrimmedArmyLetters(*stored);
    // The result is built in a local buffer because `kept` looks into storage that SetLetters may
    // overwrite or move.
    char letters[MapRecord::kArmiesWidth];
    std::size_t n = 0;
    bool removed = false;
    for (char c : kept) {
      // Only one letter goes per army. With "ABA" and realm A, the first army on the field leaves
      // "BA", and a second one there leaves "B", since Letters already shows the first change.
      if (!removed && c == realm.value()) {
        removed = true;
        continue;
      }
      letters[n++] = c;
    }
    map.SetLetters(army->mapRecord, std::string_view(letters, n));
  }
}

void SetArmyMarks(ArmyLetterChanges& map, const ArmyFile& armies, RealmLetter realm) {
  const int last = armies.lastRecord();
  for (int i = 2; i <= last; ++i) {
    const auto army = armies.ReadHead(i);
    if (!army) continue;
    const ArmyLetterBytes* stored = map.Letters(army->mapRecord);
    // A second army of the realm on the same field finds the letter set by the first and adds
    // none.
    if (!stored || std::find(stored->begin(), stored->end(), realm.value()) != stored->end())
      continue;
    const std::string_view kept = TrimmedArmyLetters(*stored);
    // One place more than the field holds: with 20 letters kept, the new one lands in the extra
    // place and is cut off below.
    char letters[MapRecord::kArmiesWidth + 1];
    std::copy(kept.begin(), kept.end(), letters);
    letters[kept.size()] = realm.value();
    // Cut to the field's 20 characters.
    map.SetLetters(army->mapRecord,
                   std::string_view(letters, std::min(kept.size() + 1, MapRecord::kArmiesWidth)));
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
  // Only the twenty army letters of a field change: each record's stored
  // letters are looked at in place, and a field already blank is not written.
  ArmyLetterBytes blank;
  blank.fill(' ');
  for (int k = 1; k <= kMapRecords / 100; ++k) {
    if (progress) progress(k * 100);
    for (int r = (k - 1) * 100 + 1; r <= k * 100; ++r) {
      const auto stored = ReadArmyLetterBytes(land, MapRecordNo(r));
      // The comparison is with blanks, so a field filled with other padding bytes is rewritten.
      if (!stored || *stored == blank) continue;
      if (!WriteArmyLetters(land, MapRecordNo(r), blank)) ThrowRefusedWrite(land.name(), r);
    }
  }
}

void ClearAllArmyMarks(ArmyLetterChanges& map) {
  ArmyLetterBytes blank;
  blank.fill(' ');
  for (int r = 1; r <= kMapRecords; ++r) {
    const ArmyLetterBytes* stored = map.Letters(MapRecordNo(r));
    if (stored && *stored != blank) map.SetLetters(MapRecordNo(r), {});
  }
}

}  // namespace vardun
