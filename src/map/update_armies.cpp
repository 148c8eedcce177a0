#include "map/update_armies.h"

#include <string>
#include <vector>

#include "map/map_store.h"
#include "platform/cp437.h"
#include "platform/dir_listing.h"
#include "platform/numbers.h"
#include "records/army_file.h"
#include "records/realm.h"
#include "rules/army_marks.h"

namespace vardun {
namespace {

// Lists the army files; returns the realm letter of the last one whose
// extension begins with a letter, or a blank when there is none.
char ShowArmyFiles(Session& s) {
  Console& con = s.con;
  con.PrintLine("File                Datum");
  con.PrintLine("------------------------------------");
  char last = ' ';
  for (const std::string& line : DirListing(s.dir, "heere")) {
    std::string shown = line.substr(0, 15) + "     ";
    if (line.size() >= kListingDateColumn) shown += line.substr(kListingDateColumn - 1);
    con.PrintLine(shown);
    const char letter = line[kListingExtensionColumn - 1];
    if (RealmLetter::From(letter)) last = letter;
  }
  return last;
}

}  // namespace

void UpdateArmiesOnMap(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  const char last = ShowArmyFiles(s);
  con.Color(colour::kTitle);
  con.PrintAt(10, 50, " Heere ");

  OpenMap map(s.dir);
  if (last == ' ') {
    // No army file: no realm to mark.
    s.st.firstRealm = ' ';
    s.st.lastRealm = ' ';
  } else {
    s.st.firstRealm = 'A';
    s.st.lastRealm = last;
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
    // Opening the army file creates an empty one for a letter without.
    SetArmyMarks(map.land(), ArmyFile(s.dir, realm), realm);
  }
}

}  // namespace vardun
