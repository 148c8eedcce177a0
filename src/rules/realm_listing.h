// Which realms have a file of a kind: the listing of the files "stem.*" in the
// old listing's layout, the realm letters it offers, and what a choice of the
// realm choice line ("*", the letters, "alle") makes of the realm range.
// Shared by the file pickers, the movement's realm picker, the turn counter
// and the statistics; no screen here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/shared_state.h"
#include "gamefiles/realm.h"
#include "platform/game_dir.h"

namespace vardun {

struct RealmListingEntry {
  // The line as the pickers show it: the name (columns 1-15 of the listing
  // line), five blanks, the date and time.
  std::string shown;
  // The realm whose file it is: only a one-letter extension A to Z names a
  // realm (zug.alt, brief.txt and a name without extension name none).
  std::optional<RealmLetter> realm;
  // A backup (extension BAK): listed, but neither shown nor offered.
  bool backup = false;
};

struct RealmListing {
  // Every file "stem.*", in the listing's order (sorted by its line).
  std::vector<RealmListingEntry> entries;

  // No file of the kind exists at all.
  bool empty() const { return entries.empty(); }
  // The lines the pickers show: every entry that is no backup.
  std::vector<std::string> ShownLines() const;
  // The realm letters offered, in listing order ("AC" for brief.A, brief.C).
  std::string Letters() const;
  // The last realm offered; nullopt when none is.
  std::optional<RealmLetter> LastRealm() const;
};

// The listing of the files "stem.*" of the game directory (the stem matched
// ignoring case).
RealmListing ListRealmFiles(const GameDir& dir, std::string_view stem);

// What the character chosen on the choice line makes of the realm range
// (character codes, as in the shared state): "*" leaves it; a letter of
// "alle" (any character after "Z") gives A to the last realm offered, or a
// blank range when the listing offers none; a realm letter offered gives that
// realm alone. Any other character leaves the range.
void ApplyRealmChoice(const RealmListing& listing, char chosen, RealmBounds& range);

}  // namespace vardun
