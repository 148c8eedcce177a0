// Entering fields into a realm's territory list: RegisterSight for the
// fields a moving (or teleported) army reaches and sees, RegisterBuildingSight
// for the sight of armies renewed by the construction step, ClaimField for a
// field the realm has conquered. All three work on one TerritoryList and
// never enter a field twice; the screen lines ("S: ", "R: ") are the caller's.
#pragma once

#include "gamefiles/map_store.h"
#include "rules/territory_list.h"

namespace vardun {

enum class TerritoryChange {
  kNone,     // the list already said so
  kAdded,    // a new entry was appended at the end
  kUpdated,  // an existing entry got a new owner and/or report mark
};

struct SightRegistration {
  // False when the field is no map record (0 or less, above 10000, or past
  // the end of land.dat): nothing was read or written.
  bool onMap = false;
  // The field's number on the players' maps, for the caller's "S: " line.
  int fieldNumber = 0;
  TerritoryChange change = TerritoryChange::kNone;
};

// The realm of `list` sees map record r:
// - not yet in the list: an entry is appended with the field's owner letter
//   as seenOwner ("1" when no realm owns it) and report mark "0";
// - in the list and owned by a realm: when seenOwner is not the owner, it
//   becomes the owner and the mark "0"; a mark "2" (withheld) becomes "0";
// - in the list and unowned: nothing.
// The entry is found wherever it stands, also when appended after the last
// sort. The header's count is written with every append.
SightRegistration RegisterSight(TerritoryList& list, const LandFile& land, int r);

// The same rule for the construction step's renewal of the armies' sight.
// (Searched by bisection alone, a field appended after the last sort would
// be missed and entered a second time; the list's index finds it, so a field
// occurs at most once here as well.)
SightRegistration RegisterBuildingSight(TerritoryList& list, const LandFile& land, int r);

// The realm of `list` has taken map record r: its first entry for r (or a new
// one appended at the end, outside the sort order) gets the realm's own
// letter as seenOwner and the report mark "0"; nothing changes when the entry
// already names the realm. The caller prints "R: " and list.lastRecord()
// before the call, as the conquest's progress line. A record outside
// 1..10000 changes nothing.
TerritoryChange ClaimField(TerritoryList& list, int r);

}  // namespace vardun
