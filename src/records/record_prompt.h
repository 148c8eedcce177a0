// The prompts of the record commands: a prompt text, the line editor on the
// default answer (EditLine, which Esc cancels) and a line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/session.h"
#include "platform/cp437.h"
#include "records/realm.h"

namespace vardun {

// Prints `prompt`, edits `text` (the default on entry) in a field of
// `maxLength` characters and ends the line. False when Esc was pressed; the
// caller then writes nothing of the record it was asking for.
[[nodiscard]] inline bool AskLine(Console& con, std::string_view prompt, std::string& text,
                                  int maxLength) {
  con.Print(prompt);
  const bool answered = EditLine(con, text, maxLength);
  con.PrintLine();
  return answered;
}

// The first realm of the realm range, for the commands that work on one
// realm; with no range chosen, says so and waits for a key.
inline std::optional<RealmLetter> FirstRealmOrSay(Session& s) {
  auto realm = RealmLetter::From(static_cast<char>(s.st.firstRealm));
  if (!realm) {
    s.con.PrintLine("Kein Reich gewählt!"_cp);
    WaitKey(s.con);
  }
  return realm;
}

}  // namespace vardun
