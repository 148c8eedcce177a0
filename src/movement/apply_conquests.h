// The week's conquests carried out: every record of erob.log sets the owner
// letter of its field, enters the field into the conqueror's territory list
// and, when it belonged to another realm, tells that realm and hands its
// building on the field over to the conqueror (ConquestNotice).
#pragma once

#include <set>

#include "movement/move_run.h"

namespace vardun {

// Applies the conquest records 2..t of erob.log (erob.log closed, its count
// stored). A record that names no realm letter as conqueror only changes the
// map's owner byte; broken data (a field missing from the loser's list, a
// building flag without a building) is shown and that record's notice
// skipped, the rest of the week is applied.
void ApplyConquests(MoveRun& run);

// The building sites lost in one week's conquests: their orders leave
// bau.dat in one rewrite at the end of the week's conquests (bau.bak then
// holds bau.dat as it was before them), which the notices learn beforehand
// from one reading of bau.dat.
class LostBuildingSites {
 public:
  explicit LostBuildingSites(const GameDir& dir);
  // Notes the field's orders for removal; true when bau.dat has orders for
  // it that were not removed already this week.
  bool Remove(int fieldNumber);
  // The rewrite of bau.dat (with bau.bak), when a site was lost.
  void Commit();

 private:
  const GameDir& dir_;
  std::set<int> ordered_;  // the fields bau.dat has building orders for
  std::set<int> removed_;
  bool read_ = false;  // ordered_ holds bau.dat's fields
  bool any_ = false;
};

// The loser P's side of conqueror C taking map record r: P's entry, the
// message to P, the building handed over and its orders on bau.dat.
void ConquestNotice(MoveRun& run, RealmLetter conqueror, RealmLetter formerOwner, int r,
                    LostBuildingSites& sites);

}  // namespace vardun
