// Opening a realm's army or building file only to look at it: a file that is
// not there is not created, and a letter that names no realm opens nothing.
// The map views read other realms' files this way.
#pragma once

#include <optional>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "gamefiles/realm.h"
#include "platform/game_dir.h"

namespace vardun {

inline std::optional<ArmyFile> ArmiesToRead(const GameDir& dir, char letter) {
  auto realm = RealmLetter::From(letter);
  if (!realm || !dir.Exists(ArmyFileName(*realm))) return std::nullopt;
  return std::optional<ArmyFile>(std::in_place, dir, *realm, FileAccess::kReadOnly);
}

inline std::optional<BuildingFile> BuildingsToRead(const GameDir& dir, char letter) {
  auto realm = RealmLetter::From(letter);
  if (!realm || !dir.Exists(BuildingFileName(*realm))) return std::nullopt;
  return std::optional<BuildingFile>(std::in_place, dir, *realm, FileAccess::kReadOnly);
}

}  // namespace vardun
