/*
 * Turns directory lines into entries, from which the shown lines, the offered letters and the last
 * realm are derived anew on each call; ApplyRealmChoice tests a typed character against them
 * before changing the caller's range.
 */
#include "rules/realm_listing.h"

#include "platform/dir_listing.h"

namespace vardun {

std::vector<std::string> RealmListing::ShownLines() const {
  std::vector<std::string> lines;
  for (const RealmListingEntry& e : entries)
    if (!e.backup) lines.push_back(e.shown);
  return lines;
}

std::string RealmListing::Letters() const {
  std::string letters;
  for (const RealmListingEntry& e : entries)
    if (e.realm) letters += e.realm->value();
  return letters;
}

std::optional<RealmLetter> RealmListing::LastRealm() const {
  std::optional<RealmLetter> last;
  for (const RealmListingEntry& e : entries)
    if (e.realm) last = e.realm;
  return last;
}

RealmListing ListRealmFiles(const GameDir& dir, std::string_view stem) {
  RealmListing listing;
  for (const std::string& line : DirListing(dir, stem)) {
    RealmListingEntry e;
    e.shown = line.substr(0, 15) + "     ";
    if (line.size() >= kListingDateColumn) e.shown += line.substr(kListingDateColumn - 1);
    const std::string ext = line.substr(kListingExtensionColumn - 1, 3);
    e.backup = ext == "BAK";
    // "A" and two blanks names realm A, "ALT" none. "BAK" fails here too, so Letters and LastRealm
    // need no backup check.
    if (ext[1] == ' ' && ext[2] == ' ') e.realm = RealmLetter::From(ext[0]);
    listing.entries.push_back(std::move(e));
  }
  return listing;
}

void ApplyRealmChoice(const RealmListing& listing, char chosen, RealmBounds& range) {
  // Unsigned, so that codes above 127 also count as after Z where char is signed.
  const auto c = static_cast<unsigned char>(chosen);
  if (c > 'Z') {
    if (auto last = listing.LastRealm()) {
      // Letters without a file are included: files for C and F give A to F.
      range.Set('A', last->value());
    } else {
      range.Set(' ', ' ');
    }
    return;
  }
  auto realm = RealmLetter::From(chosen);
  if (!realm) return;
  const std::string letters = listing.Letters();
  if (letters.find(chosen) == std::string::npos) return;
  range.Set(chosen, chosen);
}

}  // namespace vardun
