// The four file pickers of the menu (" dir brief.* ", " dir *.ruest ",
// " dir *.heere ", " dir *.reich "): the files of a kind are listed and the
// realm range is set to the realm chosen on the choice line, or to all of
// them.
#pragma once

#include <string_view>

namespace vardun {

struct Session;

// Lists the files "stem.*" and lets the game master choose; the realm range
// changes or stays as it was ("*", Esc, no file listed). For the armament
// files the random number generator is first seeded from the clock.
void RealmFilePicker(Session& s, std::string_view stem);

}  // namespace vardun
