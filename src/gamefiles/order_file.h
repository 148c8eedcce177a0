// A realm's orders for a turn: the text file zug.x (the monsters' zug.q),
// two heading items and then one OrderLine per army: number, start field,
// route, count, kind, leaders, actions, carrier, targets. Also the lookup of
// one army's order line used by the battle check.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/format.h"
#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "platform/text_file.h"

namespace vardun {

// The order file's name before its last rewrite by the battles.

// One order line cut into words (missing words read "-").
struct OrderLine {
  std::string text;
  Words words;

  double armyNumber() const;                               // word 1
  double startField() const;                               // word 2
  const std::string& route() const { return words[3]; }    // one direction digit per step
  double count() const;                                    // word 4
  const std::string& kind() const { return words[5]; }     // word 5
  double leaders() const;                                  // word 6
  std::string actions() const;                             // word 7, upper case
  double carrier() const;                                  // word 8
  const std::string& targets() const { return words[9]; }  // word 9, as written

  // The route's digit for step s (from 1): 0 for a character that is no
  // digit or beyond the route's end (the army pauses for the week there).
  int RouteDigit(int s) const;
  // The action letter (upper case) of step s: the s-th letter of a longer
  // word, the word itself when it has one letter, ' ' beyond its end.
  char ActionAt(int s) const;
};

// A line is an order line when it is not empty and its first character has
// a code of 32 (blank) or more.
bool IsOrderLine(std::string_view line);
OrderLine ParseOrderLine(std::string_view line);

struct OrderFile {
  std::string heading1;  // the two heading items, free text
  std::string heading2;
  // Every further line as read (order lines and the lines passed over).
  std::vector<std::string> lines;

  // The order lines among `lines`, in file order.
  std::vector<OrderLine> OrderLines() const;
};

// An order file from its text, read as ReadOrderFile reads the file.
OrderFile ParseOrderFile(TextReader reader);

// Reads an order file: the two heading items (an item ends at a comma or at
// the end of its line, leading blanks dropped), then line by line from where
// the second item ended. nullopt when the file does not exist.
std::optional<OrderFile> ReadOrderFile(const GameDir& dir, std::string_view name);
inline std::optional<OrderFile> ReadOrderFile(const GameDir& dir, RealmLetter realm) {
  return ReadOrderFile(dir, OrderFileName(realm));
}

enum class OrderOutcome {
  kFound,        // the army's line was found
  kNotFound,     // "keine Bewegung notiert"
  kNoOrderFile,  // "kein Spielzug"
};

struct FoundOrder {
  OrderOutcome outcome = OrderOutcome::kNotFound;
  // The army's line as read; otherwise the army number with one leading
  // blank and the outcome's text.
  std::string line;
  // Words 5, 7 and 9 of the found line (7 and 9 in upper case); empty when
  // the army has no order line.
  std::string kindWord;
  std::string actionWord;
  std::string targetWord;
};

// The order line of army `armyNumber` in the realm's order file: the first
// line of the file (its heading lines included) whose word 1 has that value.
// Reads the file.
FoundOrder FindOrderLine(const GameDir& dir, RealmLetter realm, int armyNumber);

// The order files' texts while none of them changes (the movement from one
// week's battles to the next week's): each file is read on its first use and
// kept until Forget, which the writer of an order file calls.
class OrderTexts {
 public:
  explicit OrderTexts(const GameDir& dir) : dir_(dir) {}
  // A reader at the start of the realm's order file; nullptr when the realm
  // has none. Valid until Forget.
  const TextReader* Of(RealmLetter realm);
  void Forget();
  // Forgets one realm's file (after it was rewritten).
  void Forget(RealmLetter realm);

 private:
  struct Slot {
    bool read = false;
    std::optional<TextReader> text;
  };
  const GameDir& dir_;
  std::array<Slot, 26> files_;
};

// The order files of the realms as one pass of lookups sees them (the battle
// checks of a week's sighting pass, or of its crossing pass): each file is
// read on its first lookup and kept with its first line per army number.
// No order file may change while the pass lasts: the battles that rewrite
// them come after the passes, and each week's passes make their own.
class OrderLookups {
 public:
  explicit OrderLookups(const GameDir& dir) : dir_(dir) {}
  // The same, the files' texts taken from `texts` (which must hold while
  // this lasts).
  OrderLookups(const GameDir& dir, OrderTexts& texts) : dir_(dir), texts_(&texts) {}
  // The kept lines are views into the kept texts: not copied or moved.
  OrderLookups(const OrderLookups&) = delete;
  OrderLookups& operator=(const OrderLookups&) = delete;
  // As FindOrderLine, from the kept file. The answer is kept too (a pass
  // asks for the same army many times) and stays valid while this lasts.
  const FoundOrder& Find(RealmLetter realm, int armyNumber);
  // Forgets one realm's file and answers (after the file was rewritten); a
  // reference Find gave for the realm no longer holds.
  void Forget(RealmLetter realm);

 private:
  struct File {
    bool read = false;
    std::optional<TextReader> text;  // nullopt: no order file
    // Its lines, views into `text` (the reader keeps the text where it is).
    std::vector<std::string_view> lines;
    std::unordered_map<int, std::size_t> firstLine;
    // The answers given so far; a map's elements stay where they are when it
    // grows, so the references handed out hold.
    std::unordered_map<int, FoundOrder> found;
  };
  const GameDir& dir_;
  OrderTexts* texts_ = nullptr;
  std::array<File, 26> files_;
};

}  // namespace vardun
