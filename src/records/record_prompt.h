// The prompts of the record commands: a prompt text, the line editor on the
// default answer (EditLine, which Esc cancels) and a line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/colours.h"
#include "console/console.h"
#include "console/line_editor.h"
#include "console/shared_state.h"
#include "gamefiles/realm.h"
#include "platform/cp437.h"

namespace vardun {

// Prints `prompt`, edits `text` (the default on entry) in a field of
// `maxLength` characters (a number field: FieldKind::kNumber) and ends the line. False when Esc was
// pressed; the caller then writes nothing of the record it was asking for.
[[nodiscard]] inline bool AskLine(Console& con, std::string_view prompt, std::string& text,
                                  int maxLength, FieldKind kind = FieldKind::kText) {
  con.Print(prompt);
  const bool answered = EditLine(con, text, maxLength, kind);
  con.PrintLine();
  return answered;
}

// The first realm of the realm range, for the commands that work on one
// realm; with no range chosen, says so and waits for a key.
inline std::optional<RealmLetter> FirstRealmOrSay(Console& con, const RealmBounds& range) {
  auto realm = RealmLetter::From(static_cast<char>(range.first()));
  if (!realm) {
    con.PrintLine("Kein Reich gewählt!"_cp);
    WaitKey(con);
  }
  return realm;
}

// The start of a command on one realm: a cleared screen and the first realm
// of the range (nullopt, after saying so, when none is chosen).
inline std::optional<RealmLetter> BeginRealmCommand(Console& con, const RealmBounds& range) {
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  return FirstRealmOrSay(con, range);
}

// Row 1 shows `heading`; rows 2 to 25 scroll below it.
inline void RealmHeading(Console& con, const std::string& heading) {
  con.PrintAt(1, 1, heading);
  con.SetTextWindow(2, kScreenRows);
}

}  // namespace vardun
