// A row of choices picked with the mouse: the choices printed one after the
// other from column 1, the pointer held on their row and columns until a
// button is pressed. Without a mouse the cursor keys move a highlight over the
// choices and Enter takes it; a key that is a one-character choice takes it.
// The realm choice line of the file pickers is its realm form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace vardun {

struct ChoiceLineLayout {
  int row = 23;
  // The choice the pointer is put on (its first character) when the wait
  // starts, and where the keyboard highlight starts.
  int pointerChoice = 0;
  // The choice that Esc takes.
  int escapeChoice = 0;
};

// Prints the choices and then `prompt` at the layout's row in the current
// colours, waits for a choice and returns its index. A button still held when
// the line is shown is let go first: only a new press chooses. The pointer is limited to
// the row and the columns of the choices while waiting; afterwards the limits
// are lifted and the pointer stands at row 4, column 41, still shown.
int ChoiceLine(Console& con, const std::vector<std::string>& choices, std::string_view prompt,
               const ChoiceLineLayout& layout);

// The realm choice line: "*", the realm letters, "alle" and
// "       welches Reich? " at row 23 in red on cyan, the pointer put on the
// first letter of "alle". Returns the character chosen: '*' (also for Esc),
// one of the letters, or 'a' for "alle".
char AskRealmChoice(Console& con, std::string_view letters);

}  // namespace vardun
