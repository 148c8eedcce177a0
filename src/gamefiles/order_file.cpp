/*
 * Cuts a realm's order text into lines and words and finds one army's line in it. ParseOrderFile
 * sets the two heading items apart, while the lookups go over the whole text. FindOrderLine reads
 * the file on each call; OrderLookups indexes it once per realm, taking the text from an
 * OrderTexts when it was given one. Both build their answer in Outcome, so the same text gives the
 * same result either way.
 */
#include "gamefiles/order_file.h"

#include <cmath>

#include "platform/ascii.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace vardun {

double OrderLine::armyNumber() const {
  return WordValue(words[1]);
}
double OrderLine::startField() const {
  return WordValue(words[2]);
}
double OrderLine::count() const {
  return WordValue(words[4]);
}
double OrderLine::leaders() const {
  return WordValue(words[6]);
}
std::string OrderLine::actions() const {
  return UpperAscii(words[7]);
}
// Route "305" gives 3 for step 1, 5 for step 3 and 0 for step 4. A 0 can thus be a written digit
// or a missing one.
int OrderLine::RouteDigit(int s) const {
  const std::string& r = route();
  if (s < 1 || static_cast<std::size_t>(s) > r.size()) return 0;
  const char c = r[static_cast<std::size_t>(s - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The one-letter case comes before the range check, so that letter holds for any s. A missing word
// reads "-" and therefore gives '-', not a blank. With "AB", step 2 gives 'B' and step 3 a blank.
char OrderLine::ActionAt(int s) const {
  const std::string a = actions();
  if (a.size() == 1) return a[0];
  if (s < 1 || static_cast<std::size_t>(s) > a.size()) return ' ';
  return a[static_cast<std::size_t>(s - 1)];
}

double OrderLine::carrier() const {
  return WordValue(words[8]);
}

// The cast matters where char is signed: codes above 127 would be negative there and count as
// below 32.
bool IsOrderLine(std::string_view line) {
  return !line.empty() && static_cast<unsigned char>(line[0]) >= 32;
}

OrderLine ParseOrderLine(std::string_view line) {
  return OrderLine{std::string(line), SplitLine(line)};
}

std::vector<OrderLine> OrderFile::OrderLines() const {
  std::vector<OrderLine> out;
  for (const auto& l : lines)
    if (IsOrderLine(l)) out.push_back(ParseOrderLine(l));
  return out;
}

OrderFile ParseOrderFile(TextReader reader) {
  OrderFile file;
  reader.ReadItem(file.heading1);
  reader.ReadItem(file.heading2);
  // When the second heading item ended at a comma, the rest of its line becomes the first entry of
  // `lines`.
  std::string line;
  while (reader.ReadLine(line)) file.lines.push_back(line);
  return file;
}

std::optional<OrderFile> ReadOrderFile(const GameDir& dir, std::string_view name) {
  auto reader = TextReader::Open(dir, name);
  if (!reader) return std::nullopt;
  return ParseOrderFile(std::move(*reader));
}

const TextReader* OrderTexts::Of(RealmLetter realm) {
  // A RealmLetter is A to Z, so the index runs from 0 to 25 and fits the 26 slots.
  Slot& slot = files_[static_cast<std::size_t>(realm.value() - 'A')];
  if (!slot.read) {
    // Set before the file is opened, so a missing file is remembered too and not tried again until
    // Forget.
    slot.read = true;
    slot.text = TextReader::Open(dir_, OrderFileName(realm));
  }
  return slot.text ? &*slot.text : nullptr;
}

void OrderTexts::Forget() {
  for (Slot& slot : files_) slot = Slot{};
}

void OrderTexts::Forget(RealmLetter realm) {
  files_[static_cast<std::size_t>(realm.value() - 'A')] = Slot{};
}

// Text, views, index and answers go together, as the views point into the text. When the texts
// come from an OrderTexts, that must forget the realm as well, or the next Find takes the old text
// again.
void OrderLookups::Forget(RealmLetter realm) {
  files_[static_cast<std::size_t>(realm.value() - 'A')] = File{};
}

namespace {

// The army number word 1 of an order line names, when it is a whole number
// an int holds.
std::optional<int> LineArmyNumber(std::string_view line) {
  const double v = WordValue(LineWord(line, 1));
  // The range is checked before the cast, which is undefined for a double outside int. 12.5 fails
  // the first test, and so does a NaN, which is unequal even to itself.
  if (v != std::floor(v) || v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
  return static_cast<int>(v);
}

// A null `lines` stands for no order file, an empty `at` for a file without the army; a set `at`
// must be an index into `lines`.
FoundOrder Outcome(const std::vector<std::string_view>* lines, std::optional<std::size_t> at,
                   int armyNumber) {
  FoundOrder found;
  if (!lines) {
    found.outcome = OrderOutcome::kNoOrderFile;
    found.line = NumText(armyNumber) + "      kein Spielzug";
    return found;
  }
  if (!at) {
    found.outcome = OrderOutcome::kNotFound;
    found.line = NumText(armyNumber) + "      keine Bewegung notiert";
    return found;
  }
  const std::string_view line = (*lines)[*at];
  const WordViews words = SplitLineViews(line);
  found.outcome = OrderOutcome::kFound;
  // The strings of `found` are copies, so the answer outlives the viewed text. FindOrderLine needs
  // this, as its reader ends with the call.
  found.line = line;
  found.kindWord = words[5];
  found.actionWord = UpperAscii(std::string(words[7]));
  found.targetWord = UpperAscii(std::string(words[9]));
  return found;
}

// The lines of a text as views into it.
std::vector<std::string_view> LineViews(TextReader& reader) {
  std::vector<std::string_view> lines;
  std::string_view line;
  while (reader.ReadLineView(line)) lines.push_back(line);
  return lines;
}

}  // namespace

FoundOrder FindOrderLine(const GameDir& dir, RealmLetter realm, int armyNumber) {
  auto reader = TextReader::Open(dir, OrderFileName(realm));
  if (!reader) return Outcome(nullptr, std::nullopt, armyNumber);
  const std::vector<std::string_view> lines = LineViews(*reader);
  std::optional<std::size_t> at;
  // A line without a whole army number gives nullopt, which equals no int, so it is passed over.
  for (std::size_t i = 0; i < lines.size() && !at; ++i)
    if (LineArmyNumber(lines[i]) == armyNumber) at = i;
  return Outcome(&lines, at, armyNumber);
}

const FoundOrder& OrderLookups::Find(RealmLetter realm, int armyNumber) {
  File& file = files_[static_cast<std::size_t>(realm.value() - 'A')];
  if (!file.read) {
    file.read = true;
    if (texts_) {
      // Reading moves a reader on, so this works on its own copy and leaves the one in `texts_` at
      // the start.
      if (const TextReader* text = texts_->Of(realm)) file.text = *text;
    } else {
      file.text = TextReader::Open(dir_, OrderFileName(realm));
    }
    if (file.text) {
      file.lines = LineViews(*file.text);
      for (std::size_t i = 0; i < file.lines.size(); ++i)
        if (const auto n = LineArmyNumber(file.lines[i])) file.firstLine.emplace(*n, i);
    }
  }
  // Misses are kept as well: an army without a line gets its text built once.
  auto [answer, isNew] = file.found.try_emplace(armyNumber);
  if (isNew) {
    std::optional<std::size_t> at;
    if (auto it = file.firstLine.find(armyNumber); it != file.firstLine.end()) at = it->second;
    answer->second = Outcome(file.text ? &file.lines : nullptr, at, armyNumber);
  }
  return answer->second;
}

}  // namespace vardun
