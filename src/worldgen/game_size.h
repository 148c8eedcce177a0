// The three sizes of a new game: small (few armies, for tests), standard
// (the demo game) and large (as many armies, buildings and known fields as
// the files and the selection lists allow).
#pragma once

#include <optional>
#include <string_view>

namespace vardun {

enum class GameSize { kSmall, kStandard, kLarge };

// "small", "standard", "large".
std::string_view GameSizeName(GameSize size);
std::optional<GameSize> ParseGameSize(std::string_view name);

}  // namespace vardun
