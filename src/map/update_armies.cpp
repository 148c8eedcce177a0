#include "map/update_armies.h"

#include <optional>
#include <string>
#include <vector>

#include "console/file_listing_view.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "gamefiles/realm_files.h"
#include "platform/cp437.h"
#include "platform/numbers.h"
#include "rules/army_marks.h"
#include "rules/realm_listing.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

// Lists every army file; returns the last realm that has one (only a
// one-letter extension names a realm: heere.bak or heere.alt do not), or
// nullopt when none has.
std::optional<RealmLetter> ShowArmyFiles(Session& s) {
  const RealmListing listing = ListRealmFiles(s.dir, "heere");
  std::vector<std::string> shown;
  for (const RealmListingEntry& e : listing.entries) shown.push_back(e.shown);
  PrintFileListing(s.con, shown);
  return listing.LastRealm();
}

}  // namespace

void UpdateArmiesOnMap(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  const std::optional<RealmLetter> last = ShowArmyFiles(s);
  con.Color(colour::kTitle);
  con.PrintAt(10, 50, " Heere ");

  OpenMap map(s.dir);
  if (!last) {
    // No army file: no realm to mark.
    s.st.realmRange.Set(' ', ' ');
  } else {
    s.st.realmRange.Set('A', last->value());
  }

  con.Color(colour::kPanel);
  con.Locate(23, 1);
  con.PrintLine(" Felder löschen: "_cp);
  con.Color(colour::kText);
  ClearAllArmyMarks(map.land(), [&](int upTo) {
    con.PrintAt(23, 18, NumScreen(upTo));
    con.Sleep(0);  // shows the progress
  });

  con.PrintLine();
  con.Print(" Felder setzen: ");
  for (RealmLetter realm : RealmRange(s.st)) {
    con.Print(realm.text());
    con.Sleep(0);
    // A letter without an army file has no army to mark; none is made.
    if (auto armies = ArmiesToRead(s.dir, realm.value())) SetArmyMarks(map.land(), *armies, realm);
  }
}

}  // namespace vardun
