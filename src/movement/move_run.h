// What the movement command carries through its weeks: the session, the open
// map, the week, the territory lists of the run (loaded once each) and the
// sighting lines this run wrote per watching realm, which the crossing pass
// reads back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/order_file.h"
#include "gamefiles/realm.h"
#include "gamefiles/report_file.h"
#include "movement/route_order.h"
#include "movement/sighting_lines.h"
#include "platform/game_names.h"
#include "platform/text_file.h"
#include "rules/territory_list.h"

namespace vardun {

// The sighting file of a watching realm.
inline std::string SightingFileName(RealmLetter r) {
  return RealmFileName(kSightingFileBase, r);
}

struct MoveRun {
  MoveRun(Session& session, OpenMap& openMap)
      : s(session),
        map(openMap),
        territories(session.dir),
        orderTexts(session.dir),
        orders(session.dir, orderTexts) {}

  // The realm's army file, opened on first use and kept for the run; nullptr
  // when the realm has none (none is created). Other handles of the same
  // file (the battles') share its bytes, so what they write is seen here.
  ArmyFile* Armies(RealmLetter r);
  // The realm's bericht.x, opened for appending on first use and kept open.
  ReportFile& Report(RealmLetter r);
  // The realm's sichtung.x, opened for appending on first use and kept open.
  TextAppender& SightingFile(RealmLetter r);
  // Whether the realm has a sichtung.x: asked of the game directory once,
  // then known (only this run's passes make one).
  bool HasSightingFile(RealmLetter r);
  // The realm's order file cut into the movement's words, read on first use
  // and kept; nullptr when the realm has none.
  const RealmOrders* OrdersOf(RealmLetter r);
  // The battles rewrote the realm's order file: what was kept of it goes.
  void OrderFileRewritten(RealmLetter r);

  Session& s;
  OpenMap& map;
  int week = 0;
  TerritoryLists territories;
  // Per watching realm (index letter - 'A'): the sighting lines appended to
  // sichtung.x by this run, in order.
  std::array<SightingLines, 26> sightings;
  // The order files' texts, each read once and kept until the battles of a
  // week rewrite it: the weeks' movement and passes read them.
  OrderTexts orderTexts;
  // The order lines by army number as the sighting and crossing passes look
  // them up, kept likewise (the battles that rewrite a file come after both
  // passes of a week and forget it here).
  OrderLookups orders;

  SightingLines& SightingsOf(RealmLetter r) {
    return sightings[static_cast<std::size_t>(r.value() - 'A')];
  }

 private:
  struct ArmySlot {
    bool looked = false;
    std::unique_ptr<ArmyFile> file;
  };
  std::array<ArmySlot, 26> armies_;
  std::array<std::unique_ptr<ReportFile>, 26> reports_;
  std::array<std::unique_ptr<TextAppender>, 26> sightingFiles_;
  // Per realm: 0 not asked yet, 1 no sichtung.x, 2 there is one.
  std::array<uint8_t, 26> sightingFileKnown_{};
  struct OrderSlot {
    bool read = false;
    std::unique_ptr<RealmOrders> orders;
  };
  std::array<OrderSlot, 26> realmOrders_;
};

// Empties (or creates) a text file of the game directory.
void CreateEmptyTextFile(const GameDir& dir, std::string_view name);

// Clears the screen and prints `title` in yellow on red as row 1, padded to
// 80 columns; rows 2 to 25 scroll below it in light grey on black.
void WeekHeader(Console& con, std::string_view title);

}  // namespace vardun
