#include "console/choice_line.h"

#include <algorithm>
#include <cmath>

#include "console/line_editor.h"
#include "platform/numbers.h"

namespace vardun {
namespace {

// Column (1-based) where each choice starts; the last entry is one past the
// end of the last choice.
std::vector<int> StartColumns(const std::vector<std::string>& choices) {
  std::vector<int> starts;
  int col = 1;
  for (const std::string& c : choices) {
    starts.push_back(col);
    // Print fills one cell per byte, so the byte length is the width: "*", "A", "B", "alle" start
    // at 1, 2, 3, 4, and the end entry is 8.
    col += static_cast<int>(c.size());
  }
  starts.push_back(col);
  return starts;
}

// The choice covering a column; columns past the end fall to the last one.
int ChoiceAtColumn(const std::vector<int>& starts, int col) {
  const int count = static_cast<int>(starts.size()) - 1;
  for (int i = count - 1; i >= 0; --i)
    if (col >= starts[static_cast<std::size_t>(i)]) return i;
  return 0;
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

int ChoiceLine(Console& con, const std::vector<std::string>& choices, std::string_view prompt,
               const ChoiceLineLayout& layout) {
  if (choices.empty()) return 0;
  const int count = static_cast<int>(choices.size());
  const std::vector<int> starts = StartColumns(choices);
  const int width = starts.back() - 1;  // columns of all choices
  const int fg = con.foreground();
  const int bg = con.background();

  std::string line;
  for (const std::string& c : choices) line += c;
  con.Locate(layout.row, 1);
  con.Print(line);
  con.PrintLine(prompt);

  auto draw = [&](int i, bool highlighted) {
    if (highlighted) {
      con.Color(colour::kHighlight);
    } else {
      con.Color(fg, bg);
    }
    con.PrintAt(layout.row, starts[static_cast<std::size_t>(i)],
                choices[static_cast<std::size_t>(i)]);
    con.Color(fg, bg);
  };

  const int pointerChoice = std::clamp(layout.pointerChoice, 0, count - 1);
  con.MouseMoveTo(layout.row, starts[static_cast<std::size_t>(pointerChoice)]);
  con.MouseCursor(1);
  const int y = (layout.row - 1) * 8;
  con.MouseRangeY(y, y);
  con.MouseRangeX(1, (width - 1) * 8);

  int highlighted = -1;
  int chosen = -1;
  // Only a fresh press chooses: the button that chose the command (a menu
  // click whose release has not come yet) must be let go first, or it would
  // choose where the pointer was just put.
  con.MouseWaitRelease();
  while (chosen < 0) {
    con.MouseStatus();
    if (con.mouseButtons != 0) {
      const int col = static_cast<int>(RoundHalfEven((con.mouseX + 1) / 8.0 + 1));
      chosen = ChoiceAtColumn(starts, std::clamp(col, 1, width));
      break;
    }
    const std::string key = con.Inkey();
    if (key.empty()) continue;
    if (key == "\r") {
      if (highlighted >= 0) chosen = highlighted;
    } else if (key == "\x1b") {
      chosen = std::clamp(layout.escapeChoice, 0, count - 1);
    } else if (IsExtended(key)) {
      const int scan = ScanCode(key);
      int step = 0;
      if (scan == kScanLeft || scan == kScanUp) step = -1;
      if (scan == kScanRight || scan == kScanDown) step = 1;
      if (step == 0) continue;
      const int next =
          highlighted < 0 ? pointerChoice : std::clamp(highlighted + step, 0, count - 1);
      if (highlighted >= 0) draw(highlighted, false);
      highlighted = next;
      draw(highlighted, true);
    } else if (key.size() == 1) {
      for (int i = 0; i < count; ++i)
        if (choices[static_cast<std::size_t>(i)].size() == 1 &&
            UpperAscii(choices[static_cast<std::size_t>(i)][0]) == UpperAscii(key[0]))
          chosen = i;
    }
  }
  con.MouseResetRanges();
  con.MouseMoveTo(4, 41);
  return chosen;
}

char AskRealmChoice(Console& con, std::string_view letters) {
  std::vector<std::string> choices{"*"};
  for (char c : letters) choices.emplace_back(1, c);
  choices.emplace_back("alle");
  con.Color(colour::kChoiceLine);
  const int alle = static_cast<int>(choices.size()) - 1;
  const int i = ChoiceLine(con, choices, "       welches Reich? ", {23, alle, 0});
  return choices[static_cast<std::size_t>(i)][0];
}

}  // namespace vardun
