// The prompts of the record editors: a prompt text, the line editor on the
// default answer and a line end. Esc at any prompt cancels the edit of the
// record; the caller then writes nothing.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_editor.h"

namespace vardun {

// Prints `prompt`, edits `text` (the default on entry) in a field of
// `maxLength` characters and ends the line. False when Esc was pressed.
[[nodiscard]] inline bool AskLine(Console& con, std::string_view prompt, std::string& text,
                                  int maxLength) {
  con.Print(prompt);
  LineEditor(con, text, maxLength);
  con.PrintLine();
  return !(text.size() == 1 && text[0] == '\x1b');
}

}  // namespace vardun
