// The command line's `orders`: the settings (players, sender, game name),
// the turn the orders are for and the game's lock around the import of the
// players' mails (turn/order_import.h).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vardun {

struct OrdersArguments {
  std::filesystem::path gameDir;
  std::filesystem::path configFile;  // --config; empty: vardun.toml of the game
  std::vector<std::string> sources;
  bool dryRun = false;
  bool send = false;                 // hand the answers to sendmail ([letters] sendmail)
  std::filesystem::path repliesDir;  // empty: briefe/ in the game directory
  std::optional<int> turn;           // the turn the orders are for; empty: see below
  // The whole command line, for the mail program that carries out the verb
  // (shell/mail_program.h).
  std::vector<std::string> commandLine;
};

// The turn the orders are for, unless named: the turn of spielzug.dat, or
// the one after it once the movement " (10) Bewegen " of that turn has run
// (its orders are spent; the new ones are for the next turn).
int OrdersCommand(const OrdersArguments& args, std::ostream& out, std::ostream& err);

}  // namespace vardun
