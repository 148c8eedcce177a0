// Realm letters as parts of file names. A letter read from a game file or
// from the realm range becomes a RealmLetter only when it is one upper-case
// letter A to Z, so no text can make the program open a file outside the
// game directory or one with a stray character in its name.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_names.h"

namespace vardun {

class RealmLetter {
 public:
  // 'A' to 'Z'; anything else is no realm.
  static std::optional<RealmLetter> From(char c);
  // A text of exactly one character 'A' to 'Z' ("B"); "b", "B " or "../x"
  // are no realm.
  static std::optional<RealmLetter> Parse(std::string_view text);
  // Realm Q, the monsters.
  static RealmLetter Monsters() { return RealmLetter('Q'); }

  char value() const { return c_; }
  std::string text() const { return std::string(1, c_); }
  friend auto operator<=>(const RealmLetter&, const RealmLetter&) = default;

 private:
  explicit RealmLetter(char c) : c_(c) {}
  char c_;
};

// The realms from `first` to `last` (character codes, inclusive, in letter
// order). A range whose ends are not both letters A to Z (the blank of a
// range not yet chosen, the "*" of an empty pick) holds no realm, nor does
// one whose first letter comes after its last.
std::vector<RealmLetter> RealmRange(int first, int last);
// The fixed sets some commands work on: A to P, and A to Q with the monsters.
std::vector<RealmLetter> RealmsAToP();
std::vector<RealmLetter> RealmsAToQ();

// "heere.A": a base name, a point and the realm letter.
std::string RealmFileName(std::string_view base, RealmLetter realm);

// The per-realm files.
inline std::string ArmyFileName(RealmLetter r) {
  return RealmFileName(kArmyFileBase, r);
}
inline std::string BuildingFileName(RealmLetter r) {
  return RealmFileName(kBuildingFileBase, r);
}
inline std::string TerritoryFileName(RealmLetter r) {
  return RealmFileName(kTerritoryFileBase, r);
}
inline std::string OrderFileName(RealmLetter r) {
  return RealmFileName(kOrderFileBase, r);
}
inline std::string ReportFileName(RealmLetter r) {
  return RealmFileName(kReportFileBase, r);
}

// The monsters' own files, named with a lower-case q. Names are matched
// ignoring case, so heere.q and the heere.Q of a loop over the realms A to Q
// are one file.

}  // namespace vardun
