// The answer a player gets to his mail of orders: which sections arrived
// with how many lines, and every finding of the check with the line of his
// mail and the line itself quoted; or why nothing of the mail was filed. In
// the players' German, as UTF-8 text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "rules/order_sections.h"
#include "turn/order_filing.h"

namespace vardun {

struct AnswerContent {
  explicit AnswerContent(RealmLetter r) : realm(r) {}
  RealmLetter realm;
  int turn = 0;
  std::string playerName;  // UTF-8, may be empty
  // Why nothing was filed (UTF-8); empty when the orders were filed.
  std::string refusal;
  std::array<int, kOrderSectionCount> counts{-1, -1, -1, -1, -1};
  std::vector<OrderNote> notes;     // by mail line
  std::vector<MailLine> mailLines;  // the mail's text, to quote from
  std::string signature;            // the game master's name, UTF-8
  // The attachment the orders stood in (its lines are the ones counted).
  std::string attachmentName;
};

std::string AnswerText(const AnswerContent& a);

// "Re: " and the subject of the player's mail (already free of line breaks),
// or a subject of its own when the mail had none.
std::string AnswerSubject(const std::string& mailSubject, int turn, RealmLetter realm);

}  // namespace vardun
