/*
 * Checks the request before writing any letter: directory, settings, turn number and the realms to
 * send again. Then it writes the letters and, when asked, passes what was written on for sending,
 * whose result becomes the exit status. Refused input or unwritten letters give kExitStartFailed,
 * a GameError from the turn number onwards kExitFailed.
 */
#include "shell/letters_command.h"

#include <ctime>
#include <ostream>
#include <set>

#include "economy/letter_mail.h"
#include "economy/letter_sending.h"
#include "map/player_map.h"
#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/settings.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace vardun {

int LettersCommand(const LettersArguments& args, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::is_directory(args.gameDir, ec)) {
    err << "vardun: Das Spielverzeichnis " << args.gameDir.string() << " gibt es nicht.\n";
    return kExitStartFailed;
  }
  const GameDir dir(std::filesystem::absolute(args.gameDir, ec));
  const auto settings =
      ReadSettings(dir.root(), args.configFile, std::filesystem::current_path(ec), err);
  if (!settings) return kExitStartFailed;
  try {
    // When no turn number is found, the run goes on with 0.
    const int turn = ReadTurnNumber(dir).value_or(0);
    // Holds references to locals of this call, so it must not be kept beyond it.
    const RealmMapMaker mapOf = [&](RealmLetter realm, std::string& problem) {
      return PlayerMapPng(dir, realm, turn, kPlayerMapDefaultScale, problem,
                          settings->letters.game);
    };
    // A set, so a realm named twice counts once; one bad name ends the run before a letter is
    // written.
    std::set<char> again;
    for (const std::string& text : args.again) {
      const auto realm = RealmLetter::Parse(text);
      if (!realm) {
        err << "vardun: --again braucht ein Reich, einen Großbuchstaben von A bis Z, nicht \""
            << text << "\".\n";
        return kExitStartFailed;
      }
      again.insert(realm->value());
    }
    if (!again.empty() && !args.send) {
      err << "vardun: --again gilt nur mit --send.\n";
      return kExitStartFailed;
    }
    const std::time_t now = std::time(nullptr);
    const auto written =
        WriteLetterFiles(dir, settings->letters, mapOf, args.outDir, turn, now, out, err);
    // Nothing is sent unless every letter of the run was written.
    if (!written) return kExitStartFailed;
    if (!args.send) return 0;
    return SendLetters(dir, *written, settings->letters.sendmail, turn, again, out, err);
  } catch (const GameError& e) {
    err << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return kExitFailed;
  }
}

}  // namespace vardun
