#include "rules/order_sections.h"

#include <cctype>
#include <string_view>

namespace vardun {
namespace {

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Upper case of the ASCII letters; "ü" and "Ü" both become "Ü".
std::string Upper(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "\xC3\xBC") == 0) {  // ü
      out += "\xC3\x9C";
      ++i;
    } else {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    }
  }
  return out;
}

std::optional<OrderSection> SectionOf(std::string_view line) {
  std::string_view t = TrimView(line);
  if (!t.empty() && t.back() == ':') t = TrimView(t.substr(0, t.size() - 1));
  const std::string u = Upper(t);
  if (u == "ZUG") return OrderSection::kZug;
  if (u == "RUEST" || u == "R\xC3\x9CST") return OrderSection::kRuest;
  if (u == "BAU") return OrderSection::kBau;
  if (u == "TELE1") return OrderSection::kTele1;
  if (u == "TELE2") return OrderSection::kTele2;
  return std::nullopt;
}

// "Spielzug 12" (any case, blanks around, an optional colon): 12.
std::optional<int> TurnOf(std::string_view line) {
  const std::string u = Upper(TrimView(line));
  if (u.compare(0, 8, "SPIELZUG") != 0) return std::nullopt;
  std::string_view rest = std::string_view(u).substr(8);
  if (!rest.empty() && rest.front() == ':') rest.remove_prefix(1);
  rest = TrimView(rest);
  if (rest.empty() || rest.size() > 4) return std::nullopt;
  int n = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsQuoted(std::string_view line) {
  const std::string_view t = TrimView(line);
  return !t.empty() && (t.front() == '>' || t.front() == '|');
}

// The end of what the player wrote: the signature separator, or the
// original message an unquoting mail program appends below the answer.
bool EndsText(std::string_view line) {
  if (line == "-- " || line == "--") return true;
  const std::string u = Upper(TrimView(line));
  if (u.compare(0, 5, "-----") != 0) return false;
  for (const char* head : {"ORIGINAL MESSAGE", "URSPR\xC3\x9CNGLICHE NACHRICHT",
                           "ORIGINALNACHRICHT", "FORWARDED MESSAGE", "WEITERGELEITETE NACHRICHT"})
    if (u.find(head) != std::string::npos) return true;
  return false;
}

}  // namespace

const char* SectionName(OrderSection s) {
  switch (s) {
    case OrderSection::kZug:
      return "ZUG";
    case OrderSection::kRuest:
      return "RÜST";
    case OrderSection::kBau:
      return "BAU";
    case OrderSection::kTele1:
      return "TELE1";
    default:
      return "TELE2";
  }
}

OrderSections SplitOrderSections(const std::vector<MailLine>& lines) {
  OrderSections out;
  int current = -1;  // the section the lines go to
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const MailLine& l = lines[i];
    if (EndsText(l.text)) break;
    if (IsQuoted(l.text)) continue;
    // "Am 3. Januar schrieb Spielleitung:" above a quote belongs to it.
    const std::string_view t = TrimView(l.text);
    if (!t.empty() && t.back() == ':' && i + 1 < lines.size() && IsQuoted(lines[i + 1].text))
      continue;
    if (auto s = SectionOf(l.text)) {
      current = static_cast<int>(*s);
      auto& section = out.sections[static_cast<std::size_t>(current)];
      if (!section) section.emplace();
      continue;
    }
    if (auto turn = TurnOf(l.text)) {
      if (out.turn && *out.turn != *turn) out.turnsDisagree = true;
      if (!out.turn) {
        out.turn = *turn;
        out.turnLine = l.number;
      }
      current = -1;
      continue;
    }
    if (current < 0 || t.empty()) continue;
    // Trailing blanks are dropped; a tab is a blank to the game's word
    // splitter.
    std::string text(l.text.substr(0, l.text.find_last_not_of(" \t\r") + 1));
    for (char& c : text)
      if (c == '\t') c = ' ';
    out.sections[static_cast<std::size_t>(current)]->push_back({l.number, std::move(text)});
  }
  return out;
}

}  // namespace vardun
