// The keyboard routines of every prompt: the line editor that edits a field in
// place, the blinking single-key wait that serves as the program's cursor, and
// the "--- Taste drücken! ---" pause.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace vardun {

// What a field holds. A number field takes only the characters of a number
// (digits, a sign, a decimal point, blanks): any other key beeps and is not
// put into the text, and Enter on a text that is no number (see IsNumberText)
// beeps and stays in the field. Esc leaves either kind.
enum class FieldKind { kText, kNumber };

// Edits text in place from the cursor position; on entry text holds the
// default, on return the answer (trimmed, at most maxLength characters; Esc
// gives the one-character text holding code 27). Control characters other
// than the editing keys beep and are never put into the text.
void LineEditor(Console& con, std::string& text, int maxLength, FieldKind kind = FieldKind::kText);

// True for the answer of a number field: empty (nothing typed), or an
// optional sign, digits and an optional decimal point with more digits
// ("12", "-3", "1.5", ".5"), with no blank inside.
bool IsNumberText(std::string_view trimmed);

// The answer LineEditor gives for Esc, and the key Esc itself.
inline constexpr char kEscape = 27;
inline bool IsEscape(const std::string& answerOrKey) {
  return answerOrKey.size() == 1 && answerOrKey[0] == kEscape;
}

// A prompt that Esc cancels: edits like LineEditor and returns true with the
// answer in text, or false when the game master pressed Esc; text then still
// holds the default it came with, and the caller writes nothing.
[[nodiscard]] bool EditLine(Console& con, std::string& text, int maxLength,
                            FieldKind kind = FieldKind::kText);

// Blinks ch at the cursor until a key comes; ch then holds the key (one
// character, or "\0" + scan code).
void BlinkKey(Console& con, std::string& ch);

// Prints "--- Taste drücken! ---", beeps, waits for any key and blanks the row.
void WaitKey(Console& con);

// True for the two-character form of an extended key.
inline bool IsExtended(const std::string& key) {
  return key.size() == 2 && key[0] == '\0';
}
inline int ScanCode(const std::string& key) {
  return IsExtended(key) ? static_cast<uint8_t>(key[1]) : 0;
}

// Scan codes of the extended keys the program reads.
enum Scan : int {
  kScanHome = 71,
  kScanUp = 72,
  kScanPgUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPgDn = 81,
  kScanIns = 82,
  kScanDel = 83,
};

}  // namespace vardun
