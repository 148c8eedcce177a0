// The command line's `letters`: every realm's letter as UTF-8 text or, for
// the players with an address, as an e-mail with the realm's map, written to
// a folder and, with --send, handed to the mail transfer agent.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace vardun {

struct LettersArguments {
  std::filesystem::path gameDir;
  std::filesystem::path configFile;  // --config; empty: vardun.toml of the game
  std::string outDir;                // where the letters go (made if missing)
  bool send = false;                 // --send
  std::vector<std::string> again;    // --again: realms to send once more
  // The whole command line, for the mail program that carries out the verb
  // (shell/mail_program.h).
  std::vector<std::string> commandLine;
};

int LettersCommand(const LettersArguments& args, std::ostream& out, std::ostream& err);

}  // namespace vardun
