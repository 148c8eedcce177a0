/*
 * Turns game sizes into names and back; parsing compares against the same names, exactly and
 * case-sensitively, and gives nullopt for an unknown one.
 */
#include "worldgen/game_size.h"

namespace vardun {

std::string_view GameSizeName(GameSize size) {
  switch (size) {
    case GameSize::kSmall:
      return "small";
    case GameSize::kLarge:
      return "large";
    default:
      return "standard";
  }
}

std::optional<GameSize> ParseGameSize(std::string_view name) {
  for (GameSize s : {GameSize::kSmall, GameSize::kStandard, GameSize::kLarge})
    if (GameSizeName(s) == name) return s;
  return std::nullopt;
}

}  // namespace vardun
