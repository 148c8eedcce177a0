// The game master's settings, read from vardun.toml in the game directory:
// where the program goes at exit, the archive of last turn's army files, the
// scratch directory, the outside programs of the menu, the sound, and the
// mail of the letters. Every verb reads them through LoadSettings.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mail_address.h"

namespace vardun {

// The [letters] table: who sends the letters and, by realm letter, who
// receives them. A new key is one member here and one line in the table of
// [letters] keys in settings.cpp.
struct LetterSettings {
  std::optional<MailAddress> sender;    // required once there are players
  std::map<char, MailAddress> players;  // realm letter A to Z -> the player
  bool attachCp437 = false;             // attach_cp437: the letter as brief.x in code page 437 too
  // sendmail: the transfer agent's sendmail interface (run without a shell)
  // through which `letters --send` hands over the messages.
  std::vector<std::string> sendmail = {"/usr/sbin/sendmail", "-t", "-oi"};
  // The game's name (`game`): when set, a player's mail of orders names it
  // in its subject (`vardun orders`). UTF-8; empty: any subject.
  std::string game;
};

struct Settings {
  std::filesystem::path exitDirectory;     // default: where the program was started
  std::filesystem::path archiveDirectory;  // default: ../alt beside the game directory
  std::filesystem::path scratchDirectory;  // default: none (no command writes scratch files)
  std::vector<std::string> wordstar;       // the three editor items
  std::vector<std::string> tse;
  std::vector<std::string> qedit;
  std::vector<std::string> afterGraphics;  // run after the graphics map; empty = none
  bool sound = true;
  bool asciiGlyphs = false;  // draw ASCII stand-ins whatever the locale says
  int historyTurns = 2;      // turns whose commands the history keeps (history_turns)
  bool checklist = true;     // mark the steps of the turn already run in the main menu
  LetterSettings letters;    // [letters]
};

// Thrown for a malformed settings file; the text names the file and line.
struct SettingsError {
  std::string message;
};

// The defaults for a game directory, then the file's values over them. A
// missing file means the defaults, unless it is `required` (named with
// --config). A value of the wrong type and an unknown key throw
// SettingsError naming the file and the line. The scratch directory is not
// created here.
Settings LoadSettings(const std::filesystem::path& gameDir, const std::filesystem::path& file,
                      const std::filesystem::path& startDir, bool required = false);

// The settings for any verb on a game: `configFile` when one was named with
// --config (it must exist), else vardun.toml in the game directory (or the
// defaults without one). On an error it says "vardun: Fehler in den
// Einstellungen: FILE, Zeile N: ..." on `err` and gives nullopt; the verb
// then ends with status 2 before it touches any file.
std::optional<Settings> ReadSettings(const std::filesystem::path& gameDir,
                                     const std::filesystem::path& configFile,
                                     const std::filesystem::path& startDir, std::ostream& err);

// The words of a command line as a shell would split it: blanks separate,
// single quotes keep everything, double quotes keep all but \" \\ \$ \`,
// a backslash outside quotes keeps the next character; nothing is expanded.
// nullopt for an unclosed quote.
std::optional<std::vector<std::string>> SplitCommandWords(std::string_view text);

// Makes the scratch directory the settings name, when it is missing.
void PrepareScratch(Settings& settings);

}  // namespace vardun
