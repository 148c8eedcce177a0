// `vardun orders`: the players' mails of a turn into the game's order files.
// Each mail is matched to its player by the sender's address, its orders are
// filed (the last mail of a player wins), the realm's files are checked as
// `vardun check` checks them, and each player gets an answer (.eml) with the
// sections that arrived and every finding by the line of his own mail. The
// Message-IDs read are kept in eingang.dat, so a mail read twice changes
// nothing and is answered once. The whole import is one command of the
// history.
#pragma once

#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "platform/mail_message.h"
#include "platform/mail_reading.h"

namespace vardun {

struct OrdersRequest {
  std::vector<std::filesystem::path> sources;  // Maildirs, mbox files, .eml files
  bool dryRun = false;                         // report only, write nothing
  std::filesystem::path repliesDir;            // where the answers go
  int gameTurn = 0;    // spielzug.dat: the checker counts the wizards' ages from it
  int ordersTurn = 0;  // the turn the orders must be for
  // The players by realm letter, the sender of the answers, the game's name
  // the subjects must hold (empty: any).
  std::map<char, MailAddress> players;
  MailAddress sender;
  std::string game;
  std::time_t now = 0;  // the answers' date
  MailLimits limits;
  // Hand each answer written to the mail transfer agent through this
  // sendmail command (platform/send_mail.h); empty: write them only.
  std::vector<std::string> sendmail;
};

// Runs the import and prints the summary to `out`. 0: done without a
// "Fehler"; 1: some finding is a "Fehler"; 2: the import could not run
// (nothing filed), or an answer could not be written or sent.
int ImportOrders(const GameDir& dir, const OrdersRequest& request, std::ostream& out,
                 std::ostream& err);

}  // namespace vardun
