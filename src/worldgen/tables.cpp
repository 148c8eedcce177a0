/*
 * Builds the game's tables once, on the first call, and serves realm names from that one copy.
 */
#include "worldgen/tables.h"

namespace vardun::worldgen {

const SharedState& GameTables() {
  static const SharedState tables = [] {
    SharedState s;
    BuildSharedTables(s);
    return s;
  }();
  return tables;
}

const std::string& RealmNameOf(char letter) {
  return RealmName(GameTables(), letter);
}

}  // namespace vardun::worldgen
