/*
 * Prepares and runs one import of player orders for a game directory. It takes the game's lock,
 * takes back an interrupted command, reads the settings and the turn number, gathers all of it in
 * an OrdersRequest and returns what ImportOrders returns. Each exit before that call returns 2. A
 * dry run skips the lock and the recovery.
 */
#include "shell/orders_command.h"

#include <ctime>
#include <ostream>

#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"
#include "platform/settings.h"
#include "shell/checklist.h"
#include "shell/startup.h"
#include "turn/order_import.h"

namespace vardun {

int OrdersCommand(const OrdersArguments& args, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::is_directory(args.gameDir, ec)) {
    err << "vardun: Das Spielverzeichnis " << args.gameDir.string() << " gibt es nicht.\n";
    return 2;
  }
  const std::filesystem::path root = std::filesystem::absolute(args.gameDir, ec);
  const GameDir dir(root);
  // Declared at function level so that the lock object outlives the import below.
  std::optional<GameLock> lock;
  if (!args.dryRun) {
    std::string refusal;
    lock = GameLock::Take(root, refusal);
    if (!lock) {
      err << "vardun: " << refusal << "\n";
      return 2;
    }
  }
  // A command a killed run left unfinished is taken back first, as at the
  // program's start.
  if (!args.dryRun) {
    // Comes after the lock, so that the unfinished command is not one another running program is
    // still carrying out.
    try {
      if (auto label = History(root).Recover())
        err << "vardun: Der Befehl \"" << Cp437ToUtf8(*label)
            << "\" wurde unterbrochen; das Spiel steht wieder wie vor dem Befehl.\n";
    } catch (const GameError& e) {
      err << "vardun orders: " << Cp437ToUtf8(e.what()) << "\n";
      return 2;
    }
  }
  OrdersRequest request;
  const auto settings = ReadSettings(root, args.configFile, std::filesystem::current_path(ec), err);
  if (!settings) return 2;
  request.players = settings->letters.players;
  if (settings->letters.sender) request.sender = *settings->letters.sender;
  request.game = settings->letters.game;
  // Without --send, or in a dry run, the request keeps its default here.
  if (args.send && !args.dryRun) request.sendmail = settings->letters.sendmail;
  try {
    const auto turn = ReadTurnNumber(dir);
    if (!turn) {
      err << "vardun orders: spielzug.dat fehlt oder ist nicht lesbar.\n";
      return 2;
    }
    request.gameTurn = *turn;
    if (args.turn) {
      request.ordersTurn = *args.turn;
    } else {
      const History history(root);
      // With turn 7 in the file this gives 8 once the movement step is marked done, else 7.
      request.ordersTurn = *turn + (ReadTurnChecklist(history, *turn).Done(kStepMove) ? 1 : 0);
    }
  } catch (const GameError& e) {
    err << "vardun orders: " << Cp437ToUtf8(e.what()) << "\n";
    return 2;
  }
  for (const std::string& s : args.sources) request.sources.emplace_back(s);
  request.dryRun = args.dryRun;
  request.repliesDir = args.repliesDir.empty() ? root / "briefe" : args.repliesDir;
  request.now = std::time(nullptr);
  return ImportOrders(dir, request, out, err);
}

}  // namespace vardun
