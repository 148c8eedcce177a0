/*
 * Reads keys for the program's prompts. BlinkKey flashes one cell until KeyWithin delivers a key;
 * LineEditor calls it once per round, handing over the character under the edit position and
 * getting the key back in the same string. LineEditor then changes its text and redraws the cells
 * itself, while EditLine turns its Esc answer into a false result.
 */
#include "console/line_editor.h"

#include "platform/cp437.h"
#include "platform/format.h"

namespace vardun {
namespace {

// Polls the keyboard until a key comes or more than the given time passed.
std::string KeyWithin(Console& con, double seconds) {
  double start = con.Timer();
  for (;;) {
    std::string k = con.Inkey();
    if (!k.empty()) return k;
    double elapsed = con.Timer() - start;
    if (elapsed < 0) elapsed += 86400.0;  // the clock passed midnight
    if (elapsed > seconds) return {};
  }
}

void EditorBeep(Console& con) {
  con.Tone(1200, 1);
}

// Ctrl-letters and DEL: keys, not text.
bool IsControlByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 32 || u == 127;
}

// The characters a number field takes.
bool IsNumberChar(char c) {
  // Blanks are accepted so that a digit can be overwritten with one. A blank left inside, as in "1
  // 2", is refused at Enter by IsNumberText.
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ' ';
}

}  // namespace

bool IsNumberText(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  // One flag serves both sides of the point, so "5." and ".5" pass while "-" and "." fail.
  bool digits = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    digits = true;
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      digits = true;
      ++i;
    }
  }
  return i == t.size() && (digits || t.empty());
}

void BlinkKey(Console& con, std::string& ch) {
  int row = con.CursorRow();
  int col = con.CursorCol();
  std::string key;
  for (;;) {
    con.Color(colour::kHighlight);
    con.PrintAt(row, col, ch);
    key = KeyWithin(con, 0.25);
    if (!key.empty()) break;
    con.Color(colour::kText);
    con.PrintAt(row, col, ch);
    key = KeyWithin(con, 0.25);
    if (!key.empty()) break;
  }
  // Printing moved the cursor past the cell. It goes back so that a typed character the caller
  // prints lands there; the cell may still be highlighted, so redrawing it is left to the caller.
  con.Locate(row, col);
  con.Color(colour::kText);
  ch = key;
}

void LineEditor(Console& con, std::string& text, int maxLength, FieldKind kind) {
  const int row = con.CursorRow();
  const int col = con.CursorCol();
  const auto max = static_cast<std::size_t>(maxLength < 0 ? 0 : maxLength);
  con.Color(colour::kText);
  con.Print(text);
  // The edit position counts from 1 and stays within 1 to max + 1, the last being the place behind
  // a full field.
  std::size_t p = 1;
  auto reprintAll = [&] {
    con.Color(colour::kText);
    con.PrintAt(row, col, text);
  };
  auto reprintAtP = [&] {
    con.Color(colour::kText);
    con.PrintAt(row, col + static_cast<int>(p) - 1, text.substr(p - 1, 1));
  };
  for (;;) {
    con.Locate(row, col + static_cast<int>(p) - 1);
    // Typing assigns text[p - 1], so that character must exist even when p stands one past the
    // end.
    if (text.size() < p) text += ' ';
    std::string key = text.substr(p - 1, 1);
    BlinkKey(con, key);
    if (key == "\r") {
      // The test uses the same cut and trimmed text that is returned at the end.
      if (kind == FieldKind::kNumber && !IsNumberText(Trim(text.substr(0, max)))) {
        EditorBeep(con);
        continue;
      }
      break;
    }
    if (key == "\x1b") {
      text = "\x1b";
      break;
    }
    if (key == "\b") {
      if (p == 1) {
        EditorBeep(con);
        continue;
      }
      // The tail moves one place left and a blank wipes the old last character: "abcd" with p = 3
      // becomes "acd " and p = 2. The tail is first cut to what lies within max.
      std::string rest = p - 1 < text.size() ? text.substr(p - 1) : std::string();
      if (max + 1 >= p) {
        rest = rest.substr(0, max - p + 1);
      } else {
        rest.clear();
      }
      text = text.substr(0, p - 2) + rest + " ";
      reprintAll();
      --p;
      continue;
    }
    if (key == "\t") {
      EditorBeep(con);
      continue;
    }
    if (key.size() == 1) {
      if (p > max || IsControlByte(key[0]) ||
          (kind == FieldKind::kNumber && !IsNumberChar(key[0]))) {
        EditorBeep(con);
        continue;
      }
      con.Color(colour::kText);
      con.Print(key);
      text[p - 1] = key[0];
      ++p;
      continue;
    }
    switch (ScanCode(key)) {
      case kScanLeft:
        if (p <= 1) {
          EditorBeep(con);
        } else {
          reprintAtP();
          --p;
        }
        break;
      case kScanRight:
        if (p >= max) {
          EditorBeep(con);
        } else {
          reprintAtP();
          ++p;
        }
        break;
      case kScanDel:
        text = text.substr(0, p - 1) + (p < text.size() ? text.substr(p) : std::string()) + " ";
        reprintAll();
        break;
      default:
        EditorBeep(con);
        break;
    }
  }
  con.Color(colour::kText);
  // After Enter this redraws the cell at p in text colours, as the blink may have ended on the
  // highlight.
  con.Print(p <= text.size() ? text.substr(p - 1, 1) : std::string());
  text = Trim(text.substr(0, max));
}

bool EditLine(Console& con, std::string& text, int maxLength, FieldKind kind) {
  std::string answer = text;
  LineEditor(con, answer, maxLength, kind);
  if (IsEscape(answer)) return false;
  text = std::move(answer);
  return true;
}

void WaitKey(Console& con) {
  con.Print("--- Taste drücken! ---"_cp);
  con.Beep();
  con.WaitForKey();
  int row = con.CursorRow();
  // 78 blanks from column 1 end before column 80, so the print cannot wrap or scroll.
  con.PrintAt(row, 1, std::string(78, ' '));
  con.Locate(row, 1);
}

}  // namespace vardun
