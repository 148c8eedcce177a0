/*
 * Turns the text of an events script into the flat list of events a headless run plays back. Each
 * line is trimmed, split into a lower-cased event name and the rest, and checked; one line may add
 * no event (blank or comment), one, or several, as typed text and clicks do. The first bad line
 * throws an EventScriptError with its number, so a caller gets the whole script or nothing.
 */
#include "devices/event_script.h"

#include <charconv>
#include <map>

#include "platform/cp437.h"

namespace vardun {
namespace {

// The length is given explicitly because a key code starting with a zero byte would come out empty
// if built from a plain C string.
std::string Extended(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}

const std::map<std::string, std::string>& KeyNames() {
  static const std::map<std::string, std::string> names = [] {
    std::map<std::string, std::string> m = {
        {"enter", "\r"},         {"esc", "\x1b"},        {"escape", "\x1b"},
        {"tab", "\t"},           {"backspace", "\b"},    {"space", " "},
        {"up", Extended(72)},    {"down", Extended(80)}, {"left", Extended(75)},
        {"right", Extended(77)}, {"pgup", Extended(73)}, {"pgdn", Extended(81)},
        {"home", Extended(71)},  {"end", Extended(79)},  {"ins", Extended(82)},
        {"del", Extended(83)},
    };
    // The function keys follow on from 58: f1 gets scan code 59 and f10 gets 68.
    for (int f = 1; f <= 10; ++f) m["f" + std::to_string(f)] = Extended(58 + f);
    return m;
  }();
  return names;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The whole word must be a number: for "12x" parsing stops at the x, short of the end, and the
// result is false. `out` may already have been changed by then.
bool ParseInt(std::string_view word, int& out) {
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && p == word.data() + word.size();
}

// Two whole numbers after the event name.
bool TwoNumbers(std::string_view rest, int& a, int& b) {
  rest = TrimView(rest);
  auto space = rest.find_first_of(" \t");
  if (space == std::string_view::npos) return false;
  // A third word fails here too: "5 7 9" leaves "7 9" for the second number, which does not parse
  // to its end.
  return ParseInt(rest.substr(0, space), a) && ParseInt(TrimView(rest.substr(space)), b);
}

}  // namespace

std::string KeyFromName(std::string_view name) {
  auto it = KeyNames().find(Lower(name));
  if (it != KeyNames().end()) return it->second;
  // The length is tested after conversion, so a letter that takes two bytes in UTF-8 still counts
  // as one character.
  std::string cp = Utf8ToCp437(name);
  if (cp.size() == 1) return cp;
  return {};
}

std::vector<ScriptEvent> ParseEventScript(std::string_view text) {
  std::vector<ScriptEvent> events;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // For a last line without a newline this lands past the end of the text, which ends the loop.
    pos = end + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view line = TrimView(raw);
    if (line.empty() || line.front() == '#') continue;
    auto space = line.find_first_of(" \t");
    std::string name = Lower(line.substr(0, space));
    std::string_view rest =
        space == std::string_view::npos ? std::string_view() : line.substr(space);
    auto fail = [&](const std::string& why) {
      return EventScriptError{lineNo, "Zeile " + std::to_string(lineNo) + ": " + why};
    };
    ScriptEvent ev;
    ev.line = lineNo;
    int a = 0, b = 0;
    if (name == "key") {
      std::string key = KeyFromName(TrimView(rest));
      if (key.empty()) throw fail("unbekannte Taste '" + std::string(TrimView(rest)) + "'");
      ev.kind = ScriptEvent::Kind::Key;
      ev.key = key;
      events.push_back(ev);
    } else if (name == "type") {
      // The rest of the raw line after "type " is typed as it stands.
      std::string_view typed = raw.substr(raw.find_first_not_of(" \t"));
      // Drops the four letters of the event name, then one separator at most, so further blanks
      // are typed: "type", two blanks and "x" give a blank and an x.
      typed = typed.substr(4);
      if (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t')) typed.remove_prefix(1);
      for (char c : Utf8ToCp437(typed)) {
        ev.kind = ScriptEvent::Kind::Key;
        ev.key = std::string(1, c);
        events.push_back(ev);
      }
    } else if (name == "click" || name == "rclick" || name == "press" || name == "move" ||
               name == "pclick" || name == "pmove" || name == "ppress" || name == "prclick") {
      if (!TwoNumbers(rest, a, b)) throw fail("'" + name + "' braucht zwei Zahlen");
      // "press" begins with a p but takes a text cell, so it is excluded by name.
      bool pixels = name[0] == 'p' && name != "press";
      // Checked before the cells become pixels, so no number can overflow.
      if (!pixels && (a < 1 || a > 25 || b < 1 || b > 80))
        throw fail("Zeile und Spalte außerhalb des Bildschirms");
      if (pixels && (a < 0 || a > 639 || b < 0 || b > 479))
        throw fail("Punkt außerhalb des Grafikbildschirms");
      // Cells are given as row, then column, both from 1, while pixels are given as x, then y,
      // from 0. Row 25, column 80 becomes x = 632, y = 192.
      ev.x = pixels ? a : (b - 1) * 8;
      ev.y = pixels ? b : (a - 1) * 8;
      if (name == "move" || name == "pmove") {
        ev.kind = ScriptEvent::Kind::Move;
        events.push_back(ev);
      } else {
        ev.kind = ScriptEvent::Kind::Press;
        ev.buttons = (name == "rclick" || name == "prclick") ? 2 : 1;
        events.push_back(ev);
        // A click is a press and a release at the same place; after "press" or "ppress" the button
        // stays down until a "release" line.
        if (name != "press" && name != "ppress") {
          ScriptEvent rel = ev;
          rel.kind = ScriptEvent::Kind::Release;
          events.push_back(rel);
        }
      }
    } else if (name == "release") {
      ev.kind = ScriptEvent::Kind::Release;
      events.push_back(ev);
    } else if (name == "screen") {
      ev.kind = ScriptEvent::Kind::Screen;
      events.push_back(ev);
    } else if (name == "close") {
      ev.kind = ScriptEvent::Kind::Close;
      events.push_back(ev);
    } else {
      throw fail("unbekanntes Ereignis '" + name + "'");
    }
  }
  return events;
}

}  // namespace vardun
