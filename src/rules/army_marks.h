// The army letters of the map (the `armies` member of land.dat) kept in step
// with one realm's armies while they move: ClearArmyMarks takes the realm's
// letter off the fields its armies stand on before a week's movement,
// SetArmyMarks puts it on the fields they stand on after it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"

namespace vardun {

// For every army of `armies` (records 2..lastRecord): the army letters of its
// field, without blanks and control characters at both ends, lose their
// first occurrence of the realm's letter, and the field is written back. An
// army whose field is no map record is passed over.
void ClearArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm);

// For every army of `armies`: when the army letters of its field do not hold
// the realm's letter, they become themselves without blanks and control
// characters at both ends followed by the letter, cut to the field's 20
// characters, and the field is written back.
void SetArmyMarks(LandFile& land, const ArmyFile& armies, RealmLetter realm);

// The army letters of the map changed in memory and written at once, for a
// command that takes letters off and puts them on again in one go (the
// movement's week: off before the armies move, on after): a field is
// written once, and only when its letters end up different. Nothing may read
// the army letters from land.dat between the changes and Write.
class ArmyLetterChanges {
 public:
  explicit ArmyLetterChanges(LandFile& land);
  // The field's 20 letters as changed, else as stored; nullptr for no map
  // record. Valid until the next change.
  const ArmyLetterBytes* Letters(MapRecordNo r);
  // Sets the letters of a field Letters gave (blank-padded, cut to 20).
  void SetLetters(MapRecordNo r, std::string_view letters);
  // Writes every changed field whose letters differ from land.dat.
  void Write();

 private:
  struct Entry {
    MapRecordNo record;
    ArmyLetterBytes letters;
  };
  LandFile& land_;
  // By map record 1..10000: its index in entries_ plus one, 0 for none
  // (made on the first change).
  std::vector<int32_t> slot_;
  std::vector<Entry> entries_;
  ArmyLetterBytes read_{};  // the stored letters Letters read last
};

// The same two rules on changes held in memory.
void ClearArmyMarks(ArmyLetterChanges& map, const ArmyFile& armies, RealmLetter realm);
void SetArmyMarks(ArmyLetterChanges& map, const ArmyFile& armies, RealmLetter realm);

// Blanks the army letters of every map record, 100 records at a time;
// `progress` (when given) is called before each hundred with its last record
// number, for the commands that show how far they are.
void ClearAllArmyMarks(LandFile& land, const std::function<void(int)>& progress = {});
// The same in memory, for a renewal of all marks that writes only the fields
// whose letters end up different.
void ClearAllArmyMarks(ArmyLetterChanges& map);

}  // namespace vardun
