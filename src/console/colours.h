// What each colour of the text screen means: one table of foreground and
// background pairs by their use, so that a screen says "a title" or "the
// choice line" rather than a pair of numbers. The numbers are the 16 text
// colours (16 added to a foreground makes it blink).
#pragma once

namespace vardun {

struct TextColours {
  int fg;
  int bg;
  friend constexpr bool operator==(const TextColours&, const TextColours&) = default;
};

namespace colour {

// Light grey on black: the text of every command screen.
inline constexpr TextColours kText{7, 0};
// Light grey on blue: the menu's background, the map's side panel, progress
// lines.
inline constexpr TextColours kPanel{7, 1};
// Yellow on red: the labels of the menu items and banners such as the week
// line.
inline constexpr TextColours kMenuLabel{14, 4};
// Light cyan on green: the menu's header with the realm range and the turn.
inline constexpr TextColours kMenuHeader{11, 2};
// The realm range in the menu header after the last command changed it:
// white on red.
inline constexpr TextColours kMenuHeaderChanged{15, 4};
// Yellow on blue: the title of a screen (" Heere ", " Reiche ").
inline constexpr TextColours kTitle{14, 1};
// White on blue: a question the game master answers.
inline constexpr TextColours kPrompt{15, 1};
// Black on light grey: the line or choice that is chosen, the field edited.
inline constexpr TextColours kHighlight{0, 7};
// Red on cyan: the realm choice line of the file pickers.
inline constexpr TextColours kChoiceLine{4, 3};
// Red on light grey: the realm a list of lines belongs to.
inline constexpr TextColours kRealmHeading{4, 7};
// Red on blue: the heading of a progress line of the movement (the army
// marks, " Sichtungen checken: ").
inline constexpr TextColours kProgress{4, 1};
// Red on black: the week of the battles.
inline constexpr TextColours kWeekHeading{4, 0};
// Yellow on black: a warning line (a refused key, a field that cannot be
// shown).
inline constexpr TextColours kWarning{14, 0};
// Light grey on red: a warning mark in a panel.
inline constexpr TextColours kAlarm{7, 4};
// Light blue on black: a deposit of the field.
inline constexpr TextColours kDeposit{9, 0};
// Yellow on magenta: the owner's name over the field editor.
inline constexpr TextColours kOwnerName{14, 5};
// The text map: army letters (yellow on red) and the owner letter (yellow on
// blue) of a field.
inline constexpr TextColours kArmyMark{14, 4};
inline constexpr TextColours kOwnerMark{14, 1};

// A field is drawn in the colour of its terrain: the terrain codes 0 to 7 are
// colours too.
constexpr int TerrainColour(int terrain) {
  return terrain >= 0 && terrain <= 7 ? terrain : 0;
}

}  // namespace colour
}  // namespace vardun
