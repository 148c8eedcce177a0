// The orders in the text of a player's mail: sections that begin with a
// line naming the file (ZUG, RUEST or RÜST, BAU, TELE1, TELE2) and the line
// "Spielzug N" with the turn the orders are for. Quoted lines, the quoting
// mail program's attribution line, the signature after "-- ", a quoted
// original message and text outside the sections are left out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/mail_reading.h"

namespace vardun {

enum class OrderSection { kZug, kRuest, kBau, kTele1, kTele2 };
inline constexpr int kOrderSectionCount = 5;

// "ZUG", "RÜST", "BAU", "TELE1", "TELE2": the section's name as a player
// writes it (UTF-8).
const char* SectionName(OrderSection s);

struct OrderSections {
  std::optional<int> turn;  // from the line "Spielzug N"
  int turnLine = 0;         // that line's number in the mail
  // Each section the mail holds, with its lines (empty lines left out);
  // nullopt for a section the mail does not have. A section written twice
  // gets the lines of both.
  std::array<std::optional<std::vector<MailLine>>, kOrderSectionCount> sections;
  // A second "Spielzug N" with another number.
  bool turnsDisagree = false;

  bool Any() const {
    for (const auto& s : sections)
      if (s) return true;
    return false;
  }
  const std::optional<std::vector<MailLine>>& operator[](OrderSection s) const {
    return sections[static_cast<std::size_t>(s)];
  }
};

OrderSections SplitOrderSections(const std::vector<MailLine>& lines);

}  // namespace vardun
