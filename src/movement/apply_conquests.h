// The week's conquests carried out: every record of erob.log sets the owner
// letter of its field, enters the field into the conqueror's territory list
// and, when it belonged to another realm, tells that realm and hands its
// building on the field over to the conqueror (ConquestNotice).
#pragma once

#include "movement/move_run.h"

namespace vardun {

// Applies the conquest records 2..t of erob.log (erob.log closed, its count
// stored). A record that names no realm letter as conqueror only changes the
// map's owner byte; broken data (a field missing from the loser's list, a
// building flag without a building) is shown and that record's notice
// skipped, the rest of the week is applied.
void ApplyConquests(MoveRun& run);

// The loser P's side of conqueror C taking map record r: P's entry, the
// message to P, the building and its orders on bau.dat.
void ConquestNotice(MoveRun& run, RealmLetter conqueror, RealmLetter formerOwner, int r);

}  // namespace vardun
