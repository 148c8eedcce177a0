#include "shell/orders_command.h"

#include <ctime>
#include <ostream>

#include "economy/letter_mail.h"
#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"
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
  std::optional<GameLock> lock;
  if (!args.dryRun) {
    std::string refusal;
    lock = GameLock::Take(root, refusal);
    if (!lock) {
      err << "vardun: " << refusal << "\n";
      return 2;
    }
  }
  OrdersRequest request;
  try {
    const LetterAddresses addresses = LoadLetterAddresses(args.settingsFile);
    for (const auto& [letter, address] : addresses.players) request.players[letter] = address;
    if (addresses.sender) request.sender = *addresses.sender;
    request.game = addresses.game;
  } catch (const LetterAddressError& e) {
    err << "vardun orders: " << e.message << "\n";
    return 2;
  }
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
      const auto steps = History(root).StepsRunThisTurn();
      request.ordersTurn = *turn + (steps.count(10) != 0 ? 1 : 0);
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
