// The events script of a headless run: one event per line (keys, typed text,
// clicks and pointer moves on text cells or graphics pixels, screen
// snapshots). The format is described in docs/EVENTS.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vardun {

struct ScriptEvent {
  enum class Kind { Key, Press, Release, Move, Screen, Close };
  Kind kind = Kind::Key;
  std::string key;  // Key: one character, or "\0" + scan code
  int x = 0;        // Press, Move: position in driver pixels
  int y = 0;
  int buttons = 0;  // Press: the button mask pressed
  int line = 0;     // line of the script, for messages
};

struct EventScriptError {
  int line;
  std::string message;  // German, names the line
};

// Parses a whole script (UTF-8; typed characters become code page 437 bytes).
std::vector<ScriptEvent> ParseEventScript(std::string_view text);

// The key of a key name (Enter, Esc, Up, F1, ...) or of one character;
// empty when the name is unknown.
std::string KeyFromName(std::string_view name);

}  // namespace vardun
