// The small files of a turn: spielzug.dat with the turn number and
// zauber.lst, the list of every wizard with the date it was created.
#pragma once

#include "worldgen/world.h"

namespace vardun::worldgen {

TextFileData TurnFile(const World& world);
TextFileData WizardList(const World& world);

}  // namespace vardun::worldgen
