/*
 * Turns the sections of players' mails into lines of the game's order files, held in memory until
 * Write. File converts the text to code page 437 and then either builds a realm's own file afresh
 * or exchanges the realm's lines inside a shared file, which Shared loads once and keeps in
 * files_, so a later realm builds on what an earlier one left. Realm and mail line travel beside
 * the text, and OriginOf uses them to trace a line of the written file back to the mail.
 */
#include "turn/order_filing.h"

#include <cctype>

#include "gamefiles/building_orders.h"
#include "gamefiles/order_file.h"
#include "gamefiles/teleport_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "rules/economy_files.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

// The number after "Spielzug" in a heading line, if it has one.
std::optional<int> HeadingTurn(const std::string& line) {
  std::string lower;
  for (char c : line) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t at = lower.find("spielzug");
  if (at == std::string::npos) return std::nullopt;
  std::size_t i = at + 8;
  while (i < lower.size() && (lower[i] == ' ' || lower[i] == ':')) ++i;
  // At most five digits are read, so n stays below 100000 and cannot overflow. "Spielzug: 12"
  // gives 12; the word without a number after it gives nullopt.
  int n = 0, digits = 0;
  while (i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i])) && digits < 5) {
    n = n * 10 + (lower[i++] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return n;
}

// The code point at s[i] (advancing i); 0xFFFD for a broken sequence.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte tells how many bytes follow; a continuation byte in first place gives -1. For E2
  // 82 AC more is 2, the mask 0x0F leaves 2, and the two steps below make 0x82 and then 0x20AC.
  int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (more < 0 || b > 0xF4) return 0xFFFD;
  char32_t cp = b & (0x3F >> more);
  for (; more > 0; --more) {
    // The byte that breaks the sequence is not consumed: the next call starts with it, so a good
    // character behind a broken one survives.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// "U+20AC": a character named by its number, since the game's code page
// cannot show it.
std::string CodeName(char32_t cp) {
  static const char* hex = "0123456789ABCDEF";
  std::string s = "U+";
  // Four digits up to U+FFFF, six above it: 0x1F600 becomes "U+01F600".
  for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) s += hex[(cp >> shift) & 15];
  return s;
}

std::string FirstWord(const std::string& line) {
  const std::size_t a = line.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const std::size_t b = line.find(' ', a);
  return line.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

}  // namespace

std::string SectionFile(OrderSection s, RealmLetter realm) {
  switch (s) {
    case OrderSection::kZug:
      return OrderFileName(realm);
    case OrderSection::kRuest:
      return ArmamentOrderFileName(realm);
    case OrderSection::kBau:
      return kBuildingOrderFile;
    case OrderSection::kTele1:
      return kTeleportBeforeFile;
    default:
      return kTeleportAfterFile;
  }
}

std::string LineToCp437(const std::string& utf8, std::vector<std::string>& missing) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    // Printable ASCII is copied before the code page is asked. A question mark the player typed
    // himself thus passes without being taken for a missing character below.
    if (cp < 0x80 && cp >= 32 && cp != 127) {
      out += static_cast<char>(cp);
      continue;
    }
    const uint8_t b = cp < 32 || cp == 127 || cp == 0xFFFD ? '?' : UnicodeToCp437(cp);
    // Results below 32 and 127 are refused too, since as bytes in a text file they would be
    // control characters. "5 €" becomes "5 ?" with "U+20AC" in missing.
    if (b == '?' || b < 32 || b == 127) {
      missing.push_back(cp < 32 || cp == 127 ? "Steuerzeichen" : CodeName(cp));
      out += '?';
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

OrderFiling::OrderFiling(const GameDir& dir, int turn) : dir_(dir), turn_(turn) {}

OrderFiling::Lines& OrderFiling::Shared(const std::string& name) {
  auto it = files_.find(name);
  // The copy in memory wins over the disk, or the second realm filed would lose the lines of the
  // first. References into a std::map stay valid when further files are added.
  if (it != files_.end()) return it->second;
  Lines lines;
  const std::string turnLine = "Spielzug " + std::to_string(turn_);
  auto raw = ReadTextLines(dir_, name);
  const bool building = name == kBuildingOrderFile;
  const std::size_t headings = building ? 1 : 2;
  // A file that is absent or too short for its headings is begun anew. One whose headings name
  // another turn is as well, with a notice; headings without a turn number leave the file in use.
  bool fresh = !raw || raw->size() < headings;
  if (!fresh)
    for (std::size_t i = 0; i < headings; ++i)
      if (auto t = HeadingTurn((*raw)[i]); t && *t != turn_) {
        notices_.push_back(name + " galt Spielzug " + std::to_string(*t) +
                           " und wurde für Spielzug "_cp + std::to_string(turn_) + " neu angelegt");
        fresh = true;
        break;
      }
  if (fresh) {
    if (building) {
      lines.push_back({"Bauaufträge "_cp + turnLine, std::nullopt, 0});
    } else {
      lines.push_back(
          {name == kTeleportBeforeFile ? "Teleport vor der Bewegung" : "Teleport nach der Bewegung",
           std::nullopt, 0});
      lines.push_back({turnLine, std::nullopt, 0});
    }
  } else {
    // In bau.dat a line belongs to the last marker above it, and lines before the first marker to
    // nobody. In the teleport files the first word of the line itself names the realm.
    std::optional<RealmLetter> marker;
    for (std::size_t i = 0; i < raw->size(); ++i) {
      const std::string& text = (*raw)[i];
      std::optional<RealmLetter> realm;
      if (i >= headings) {
        if (building) {
          if (IsRealmMarker(text)) marker = RealmLetter::Parse(text);
          realm = marker;
        } else {
          realm = RealmLetter::Parse(FirstWord(text));
        }
      }
      lines.push_back({text, realm, 0});
    }
  }
  return files_.emplace(name, std::move(lines)).first->second;
}

void OrderFiling::ReplaceBuildingBlock(RealmLetter realm, Lines block) {
  Lines& file = Shared(kBuildingOrderFile);
  Lines kept;
  for (std::size_t i = 0; i < file.size(); ++i)
    if (i == 0 || file[i].realm != realm) kept.push_back(std::move(file[i]));
  // The blocks stand in letter order, as the game master writes them.
  std::size_t at = kept.size();
  // Only markers are looked at, so a block is never split: with blocks A and C in the file, B goes
  // in right before the marker of C. Without a later letter the block goes to the end.
  for (std::size_t i = 1; i < kept.size(); ++i)
    if (IsRealmMarker(kept[i].text) && kept[i].realm && *kept[i].realm > realm) {
      at = i;
      break;
    }
  if (!block.empty()) block.insert(block.begin(), {realm.text(), realm, 0});
  kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
  file = std::move(kept);
}

void OrderFiling::ReplaceTeleportLines(const std::string& name, RealmLetter realm, Lines add) {
  Lines& file = Shared(name);
  // The orders end at the first empty line; what follows it stays behind
  // them.
  std::size_t end = file.size();
  for (std::size_t i = 2; i < file.size(); ++i)
    if (file[i].text.empty()) {
      end = i;
      break;
    }
  // Taking two heading lines needs at least two lines in the file. Shared guarantees them: it
  // starts a shorter file afresh with both headings.
  Lines kept(file.begin(), file.begin() + 2),
      tail(file.begin() + static_cast<std::ptrdiff_t>(end), file.end());
  for (std::size_t i = 2; i < end; ++i)
    if (file[i].realm != realm) kept.push_back(std::move(file[i]));
  std::size_t at = kept.size();
  // Lines without a readable realm are passed over in the search and keep their place. With lines
  // of A, A and D, those of C go in before D.
  for (std::size_t i = 2; i < kept.size(); ++i)
    if (kept[i].realm && *kept[i].realm > realm) {
      at = i;
      break;
    }
  kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(at), add.begin(), add.end());
  kept.insert(kept.end(), tail.begin(), tail.end());
  file = std::move(kept);
}

std::array<int, kOrderSectionCount> OrderFiling::File(RealmLetter realm,
                                                      const OrderSections& sections,
                                                      std::vector<OrderNote>& notes) {
  std::array<int, kOrderSectionCount> counts;
  // -1 marks a section as absent, unlike 0 for one that came without usable lines; the latter
  // still replaces the realm's old orders.
  counts.fill(-1);
  for (int k = 0; k < kOrderSectionCount; ++k) {
    const auto s = static_cast<OrderSection>(k);
    if (!sections[s]) continue;
    const std::string file = SectionFile(s, realm);
    Lines lines;
    for (const MailLine& l : *sections[s]) {
      std::vector<std::string> missing;
      std::string text = LineToCp437(l.text, missing);
      for (const std::string& m : missing)
        notes.push_back(
            {file, l.number, Severity::kError,
             (m == "Steuerzeichen" ? std::string("ein Steuerzeichen") : "das Zeichen " + m) +
                 " gibt es im Zeichensatz des Spiels nicht; eingetragen als \"?\""});
      if (s == OrderSection::kBau && IsRealmMarker(text)) {
        // The player's own marker is the game's to write; any other would
        // put the lines after it into another realm's block.
        if (std::toupper(static_cast<unsigned char>(text[0])) != realm.value())
          notes.push_back(
              {file, l.number, Severity::kError,
               "eine Zeile aus einem Zeichen wäre eine Reichsmarke; nicht eingetragen"_cp});
        continue;
      }
      if (s == OrderSection::kTele1 || s == OrderSection::kTele2) {
        // Each line begins with the realm letter; a player may leave it out.
        const std::string word = FirstWord(text);
        const std::size_t at = text.find_first_not_of(' ');
        // For realm A, "a 12 5" becomes "A 12 5" by changing the letter in place, and "12 5"
        // becomes "A 12 5" by putting it in front.
        if (word.size() == 1 &&
            std::toupper(static_cast<unsigned char>(word[0])) == realm.value()) {
          text[at] = realm.value();
        } else if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
          text = realm.text() + " " + text.substr(at);
        } else {
          // A blank line ends here too. Filed, it would cut off the orders behind it, as
          // ReplaceTeleportLines takes the first empty line for the end of the orders.
          notes.push_back({file, l.number, Severity::kError,
                           "ein Teleportbefehl beginnt mit dem Reich " + realm.text() +
                               " oder mit der Nummer des Zauberers; nicht eingetragen"});
          continue;
        }
      }
      lines.push_back({std::move(text), realm, l.number});
    }
    // Counted before headings or a marker are added, so the player is told only of his own lines.
    counts[static_cast<std::size_t>(k)] = static_cast<int>(lines.size());
    if (s == OrderSection::kZug || s == OrderSection::kRuest) {
      const std::string turnLine = "Spielzug " + std::to_string(turn_);
      std::string heading;
      if (s == OrderSection::kZug) {
        heading = "Befehle Reich " + realm.text();
        const std::string& name = RealmName(realm.value());
        if (!name.empty()) heading += " (" + name + ")";
      } else {
        heading = "Rüstung Reich "_cp + realm.text();
      }
      lines.insert(lines.begin(), {{heading, realm, 0}, {turnLine, realm, 0}});
      files_[file] = std::move(lines);
    } else if (s == OrderSection::kBau) {
      ReplaceBuildingBlock(realm, std::move(lines));
    } else {
      ReplaceTeleportLines(file, realm, std::move(lines));
    }
  }
  return counts;
}

void OrderFiling::Write() const {
  for (const auto& [name, lines] : files_) {
    std::vector<std::string> text;
    text.reserve(lines.size());
    for (const Line& l : lines) text.push_back(l.text);
    WriteTextFile(dir_, name, text);
  }
}

std::optional<OrderFiling::Origin> OrderFiling::OriginOf(const std::string& file, int line) const {
  auto it = files_.find(file);
  // Lines count from 1 here but from 0 in the vector. Positions match the written file because
  // Write puts out the lines in this same order.
  if (it == files_.end() || line < 1 || line > static_cast<int>(it->second.size()))
    return std::nullopt;
  const Line& l = it->second[static_cast<std::size_t>(line - 1)];
  return Origin{l.realm, l.mailLine};
}

}  // namespace vardun
