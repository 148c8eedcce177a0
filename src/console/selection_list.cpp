/*
 * Shows a framed, scrolling list and lets the user pick an entry by keyboard or mouse. A loop runs
 * through steps: Position chooses the first visible and the selected entry, Draw paints the box,
 * Highlight marks the selection, Wait resets the pointer, and Poll turns input into the next step.
 * Mouse movement is translated into arrow keys, so both follow the same rules. Only Enter or mouse
 * button state 1 ends the loop, and the choice is then in state.listSelection.
 */
#include "console/selection_list.h"

#include <algorithm>
#include <string>

#include "console/line_editor.h"

namespace vardun {
namespace {

constexpr int kTop = 3;
constexpr int kLeft = 42;

// A space and the first width - 1 characters of the entry, padded.
std::string EntryLine(const std::string& entry, int width) {
  // Cutting and padding to one length makes each print cover the entry before it: "Schwert" at
  // width 5 gives " Schw".
  std::string s = entry.substr(0, static_cast<std::size_t>(std::max(width - 1, 0)));
  s.resize(static_cast<std::size_t>(std::max(width - 1, 0)), ' ');
  return " " + s;
}

void ListBeep(Console& con) {
  con.Tone(880, 0.5);
}

}  // namespace

void SelectionList(Console& con, SharedState& state, int count, int width) {
  count = std::clamp(count, 1, 200);
  // The limit is 37, which puts the right border at column 42 + 1 + 37 = 80; a wider box would
  // wrap.
  width = std::clamp(width, 1, kScreenCols - kLeft - 1);
  const int visible = std::min(20, count);
  const auto& items = state.ListItems;
  // Entries count from 1, so ListItems must hold indices 1 to count; index 0 is not shown.
  auto item = [&](int j) -> const std::string& { return items[static_cast<std::size_t>(j)]; };

  con.Cls();  // the text window only: callers keep a heading above it
  char mode = 'E';
  int first = 1;
  // A reference, so each move shows in the shared state at once. The value passed in is lost,
  // because Position sets it to 1 first.
  int& sel = state.listSelection;

  enum class Step { Position, Draw, Highlight, Wait, Poll };
  Step step = Step::Position;
  int y0 = 0, buttons0 = 0;
  for (;;) {
    switch (step) {
      case Step::Position:
        if (mode == 'E') {
          first = 1;
          sel = 1;
        } else {
          // With 50 entries and 20 visible the last window starts at 31.
          first = count - visible + 1;
          sel = count;
        }
        if (first < 1) first = 1;
        step = Step::Draw;
        break;
      case Step::Draw: {
        // No colour is set here: the first drawing uses the caller's colours, later ones the text
        // colours set in Wait.
        con.PrintAt(kTop, kLeft,
                    "\xC9" + std::string(static_cast<std::size_t>(width), '\xCD') + "\xBB");
        for (int i = 1; i <= visible; ++i) {
          con.PrintAt(kTop + i, kLeft, "\xBA");
          int j = std::max(i + first - 1, 1);
          con.Print(j <= count ? EntryLine(item(j), width)
                               : std::string(static_cast<std::size_t>(width), ' '));
          con.PrintAt(kTop + i, kLeft + 1 + width, "\xBA");
        }
        con.PrintAt(kTop + visible + 1, kLeft,
                    "\xC8" + std::string(static_cast<std::size_t>(width), '\xCD') + "\xBC");
        step = Step::Highlight;
        break;
      }
      case Step::Highlight:
        con.Color(colour::kHighlight);
        // The first entry stands in row kTop + 1 = 4, so sel 7 with first 5 is in row 6.
        con.PrintAt(sel - first + 4, kLeft + 1, EntryLine(item(sel), width));
        step = Step::Wait;
        break;
      case Step::Wait:
        con.Color(colour::kText);
        con.MouseWaitRelease();
        // Putting the pointer back before polling resumes makes one push of the mouse move the
        // selection by one entry, and leaves room to move both up and down.
        con.MouseMoveTo(12, 10);
        // The state to compare with is the one just made: the pointer where
        // it was put, no button down. Taking it from a status call instead
        // would use up a click that came meanwhile, which the poll must see.
        y0 = con.mouseY;
        buttons0 = con.mouseButtons;
        step = Step::Poll;
        break;
      case Step::Poll: {
        std::string key;
        for (;;) {
          key = con.Inkey();
          con.MouseStatus();
          if (!key.empty() || con.mouseY != y0 || con.mouseButtons != buttons0) break;
        }
        // The mouse goes first: a key read in the same round is replaced when this button is down
        // or the pointer moved vertically.
        if (con.mouseButtons == 1) {
          key = "\r";
        } else if (con.mouseY < y0) {
          key = std::string(1, '\0') + static_cast<char>(kScanUp);
        } else if (con.mouseY > y0) {
          key = std::string(1, '\0') + static_cast<char>(kScanDown);
        }
        if (key.empty()) {
          // Another button changed: no key. Wait for its release and go on.
          step = Step::Wait;
          break;
        }
        if (key == "\r") return;
        if (key.size() == 1) {
          // This covers Esc too, so the list cannot be left without a choice.
          ListBeep(con);
          break;  // keep polling
        }
        // Works only while the window stays put: the old entry is repainted in text colours before
        // sel changes, then Highlight paints the new one.
        auto moveHighlight = [&](int to) {
          con.Color(colour::kText);
          con.PrintAt(sel - first + 4, kLeft + 1, EntryLine(item(sel), width));
          sel = to;
          step = Step::Highlight;
        };
        switch (ScanCode(key)) {
          case kScanUp:
            if (sel == 1) {
              ListBeep(con);
              // Going through Wait recentres the pointer. Polling on at once would see the same
              // mouse offset again and repeat the beep.
              step = Step::Wait;
            } else if (sel - 1 >= first) {
              moveHighlight(sel - 1);
            } else {
              --first;
              --sel;
              step = Step::Draw;
            }
            break;
          case kScanDown:
            if (sel == count) {
              ListBeep(con);
              step = Step::Wait;
            } else if (sel + 1 < first + visible) {
              moveHighlight(sel + 1);
            } else {
              // With first 1 and 20 visible, sel 19 moves to 20 within the window; from 20 the
              // window shifts to start at 2 and is redrawn.
              ++first;
              ++sel;
              step = Step::Draw;
            }
            break;
          case kScanPgUp:
            if (sel == 1) {
              ListBeep(con);
            } else {
              // A page is one entry less than the window, so one old entry stays in view unless
              // the list's start cuts the jump short.
              sel = std::max(1, sel - (visible - 1));
              first = std::max(1, first - (visible - 1));
              step = Step::Draw;
            }
            break;
          case kScanPgDn:
            if (sel == count) {
              ListBeep(con);
            } else {
              sel += visible - 1;
              first += visible - 1;
              // The window stops at the last full page: with 50 entries, first 20 and sel 25
              // become 39 and 44, then first is cut to 31, which still shows 44.
              first = std::max(1, std::min(first, count - visible + 1));
              sel = std::min(sel, count);
              step = Step::Draw;
            }
            break;
          case kScanHome:
            mode = 'E';
            step = Step::Position;
            break;
          case kScanEnd:
            mode = 'L';
            step = Step::Position;
            break;
          default:
            ListBeep(con);
            step = Step::Wait;
            break;
        }
        break;
      }
    }
  }
}

}  // namespace vardun
