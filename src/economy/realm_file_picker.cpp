/*
 * Lists one kind of realm file and passes the chosen letter on to set the session's realm range.
 * One listing supplies both the lines shown and the letters offered, so the two agree.
 */
#include "economy/realm_file_picker.h"

#include "console/choice_line.h"
#include "console/file_listing_view.h"
#include "console/session.h"
#include "rules/realm_listing.h"

namespace vardun {

void RealmFilePicker(Session& s, std::string_view stem) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ClearScreen();
  if (stem == "ruest") s.rng.Randomize(con.Timer());

  const RealmListing listing = ListRealmFiles(s.dir, stem);
  PrintFileListing(con, listing.ShownLines());
  if (listing.empty()) return;  // no file of the kind: the range stays

  const char chosen = AskRealmChoice(con, listing.Letters());
  ApplyRealmChoice(listing, chosen, s.st.realmRange);
}

}  // namespace vardun
