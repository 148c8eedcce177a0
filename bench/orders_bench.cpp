// The players' mails of a whole turn into the game: the orders of the large
// game's sixteen realms, each player's zug.x, ruest.x, block of bau.dat and
// teleports in one plain UTF-8 mail of a Maildir, imported by `vardun
// orders` (read, filed, checked, answered, recorded in the history). The goal
// is a whole turn's mail in well under a second. A second benchmark reads
// and cuts the mails only, without the game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/mail_reading.h"
#include "platform/mail_source.h"
#include "rules/order_sections.h"
#include "turn/order_import.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Utf8Lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(Cp437ToUtf8(l));
  }
  return out;
}

std::string Address(char r) {
  return std::string("spieler.") + static_cast<char>(r - 'A' + 'a') + "@example.org";
}

// The large game with its order files taken out and the mails that bring
// them back, made once.
struct LargeTurn {
  fs::path root = fs::temp_directory_path() / ("vardun-orders-bench-" + std::to_string(getpid()));
  fs::path game = root / "spiel";
  fs::path maildir = root / "Mail";
  std::vector<std::string> orderFiles;

  LargeTurn() {
    fs::remove_all(root);
    NewGameOptions opt;
    opt.seed = 3;
    opt.size = GameSize::kLarge;
    GenerateGame(game, opt);
    const auto bau = Utf8Lines(game / "bau.dat");
    const auto tele1 = Utf8Lines(game / "tele1.dat"), tele2 = Utf8Lines(game / "tele2.dat");
    fs::create_directories(maildir / "new");
    fs::create_directories(maildir / "cur");
    for (char r = 'A'; r <= 'P'; ++r) {
      std::string body = "Spielzug 1\n\nZUG\n";
      const auto zug = Utf8Lines(game / (std::string("zug.") + r));
      for (std::size_t k = 2; k < zug.size(); ++k) body += zug[k] + "\n";
      body += "\nRÜST\n";
      const auto ruest = Utf8Lines(game / (std::string("ruest.") + r));
      for (std::size_t k = 2; k < ruest.size(); ++k) body += ruest[k] + "\n";
      body += "\nBAU\n";
      bool mine = false;
      for (std::size_t k = 1; k < bau.size(); ++k) {
        if (bau[k].size() == 1)
          mine = bau[k][0] == r;
        else if (mine)
          body += bau[k] + "\n";
      }
      for (const auto* t : {&tele1, &tele2}) {
        body += t == &tele1 ? "\nTELE1\n" : "\nTELE2\n";
        for (std::size_t k = 2; k < t->size(); ++k)
          if (!(*t)[k].empty() && (*t)[k][0] == r) body += (*t)[k] + "\n";
      }
      std::ofstream(maildir / "new" / (std::string("mail-") + r), std::ios::binary)
          << "From: Spieler <" << Address(r) << ">\nSubject: Befehle Reich " << r
          << "\nDate: Fri, 01 Jan 2027 10:00:00 +0000\nMessage-ID: <bench-" << r
          << "@example.org>\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n"
          << body;
      orderFiles.push_back(std::string("zug.") + r);
      orderFiles.push_back(std::string("ruest.") + r);
    }
    for (const char* n : {"bau.dat", "tele1.dat", "tele2.dat"}) orderFiles.push_back(n);
    Clear();
  }
  ~LargeTurn() { fs::remove_all(root); }

  // The game as before the import: no order files, no mail read.
  void Clear() const {
    for (const std::string& n : orderFiles) fs::remove(game / n);
    fs::remove(game / kMailRecordFile);
    fs::remove_all(root / "antworten");
  }

  OrdersRequest Request(bool dryRun) const {
    OrdersRequest q;
    q.sources = {maildir};
    q.dryRun = dryRun;
    q.repliesDir = root / "antworten";
    q.gameTurn = q.ordersTurn = 1;
    for (char r = 'A'; r <= 'P'; ++r) q.players[r] = {"Spieler", Address(r)};
    q.sender = {"Spielleitung", "spielleitung@example.org"};
    q.now = 1798804800;
    return q;
  }
};

LargeTurn& Turn() {
  static LargeTurn turn;
  return turn;
}

// The whole import: read, filed, checked, answered, one command of the
// history.
void BM_OrdersImportLargeTurn(benchmark::State& state) {
  LargeTurn& t = Turn();
  for (auto _ : state) {
    state.PauseTiming();
    t.Clear();
    state.ResumeTiming();
    std::ostringstream out, err;
    benchmark::DoNotOptimize(ImportOrders(GameDir(t.game), t.Request(false), out, err));
  }
}
BENCHMARK(BM_OrdersImportLargeTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without writing: the dry run files and checks in memory.
void BM_OrdersDryRunLargeTurn(benchmark::State& state) {
  LargeTurn& t = Turn();
  t.Clear();
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(ImportOrders(GameDir(t.game), t.Request(true), out, err));
  }
}
BENCHMARK(BM_OrdersDryRunLargeTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the mails: read from the Maildir with GMime and cut into sections.
void BM_OrdersReadMailsLargeTurn(benchmark::State& state) {
  LargeTurn& t = Turn();
  for (auto _ : state) {
    std::size_t lines = 0;
    for (const RawMail& raw : ReadMailSource(t.maildir, 4u << 20)) {
      const OrderSections s = SplitOrderSections(ReadIncomingMail(raw.bytes).lines);
      for (const auto& section : s.sections) lines += section ? section->size() : 0;
    }
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_OrdersReadMailsLargeTurn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardun
