// The realms of the current realm range: what the per-realm commands work
// through, in letter order, read from the shared state that the pickers and
// a few other commands set.
#pragma once

#include <vector>

#include "console/shared_state.h"
#include "gamefiles/realm.h"

namespace vardun {

inline std::vector<RealmLetter> RealmRange(const SharedState& state) {
  return RealmRange(state.realmRange.first(), state.realmRange.last());
}

}  // namespace vardun
