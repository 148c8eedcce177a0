// Names for the generated world: German-sounding names of towns, fortresses
// and castles (code page 437, at most 27 characters, none used twice in one
// game) and the names of wizards.
#pragma once

#include <set>
#include <string>

#include "worldgen/world_rng.h"

namespace vardun::worldgen {

class NameBook {
 public:
  explicit NameBook(WorldRng rng) : rng_(rng) {}

  // A new name for a building of kind H, F, S or B ("Falkenstein",
  // "Feste Rabenfels", "Burg Eichenau").
  std::string BuildingName(char kind);
  // A one-word wizard's name.
  std::string WizardName();

 private:
  std::string Place();
  std::string Unique(const std::string& name);

  WorldRng rng_;
  std::set<std::string> used_;
};

}  // namespace vardun::worldgen
