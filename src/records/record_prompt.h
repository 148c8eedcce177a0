// The prompts of the record commands: a prompt text, the line editor on the
// default answer (EditLine, which Esc cancels) and a line end.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/line_editor.h"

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

}  // namespace vardun
