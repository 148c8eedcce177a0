// The armies of every realm (workers, warriors, riders, ships on coastal
// water, wizards and the ruler) and the monsters of realm Q (sea monsters on
// water, dragons in the mountains), and the army letters of the map that
// follow from them.
#pragma once

#include "worldgen/names.h"
#include "worldgen/world.h"
#include "worldgen/world_rng.h"

namespace vardun::worldgen {

void RaiseArmies(World& world, NameBook& names, WorldRng rng);

// The level a wizard has reached in a turn by its age in game years (army
// 601 counts three years older).
int WizardLevel(const WizardEntry& wizard, int turn);

// Sets the `armies` letters of every field from the armies, in realm order,
// each realm's letter once: what the update of armies on the map writes.
void MarkArmies(World& world);

// True when an army of this number could take at least one step from r.
bool CanLeave(const World& world, int armyNumber, int r);

}  // namespace vardun::worldgen
