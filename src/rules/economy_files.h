// The text files the economy's commands hand to each other: a realm's
// armament orders ruest.x and its tax account steuer.x, whose balance line
// the treasury calculation reads back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gamefiles/realm.h"
#include "platform/game_names.h"

namespace vardun {

inline std::string ArmamentOrderFileName(RealmLetter r) {
  return RealmFileName(kArmamentFileBase, r);
}
inline std::string TaxReportFileName(RealmLetter r) {
  return RealmFileName(kTaxFileBase, r);
}

// The balance of the tax account's balance line: the signed number in its
// last 12 characters with the "." separators removed ("   1.234.567",
// "      -1.500"); a minus sign applies to the whole value. A field without
// a number gives 0; a value beyond the 32-bit range is held at its end.
int32_t BalanceOfTaxLine(std::string_view line);

}  // namespace vardun
