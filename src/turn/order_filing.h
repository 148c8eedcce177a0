// The sections of a player's mail put into the game's order files: ZUG
// becomes the realm's zug.x and RÜST its ruest.x (with their two heading
// lines), BAU replaces the realm's block of bau.dat and TELE1/TELE2 its lines
// of tele1.dat/tele2.dat, in code page 437. Every line of the files keeps
// where it came from (realm and line of the mail), so that the findings of
// the check can be told to the player by the lines of his own mail.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/game_dir.h"
#include "rules/order_sections.h"
#include "turn/input_check.h"

namespace vardun {

// Something about one line of a player's mail (or his orders as a whole).
struct OrderNote {
  std::string file;  // the game file concerned
  int mailLine = 0;  // line of the mail, from 1; 0 for the orders as a whole
  Severity severity = Severity::kError;
  std::string message;  // German, code page 437
};

// The name of the game file a section of realm `realm` goes to.
std::string SectionFile(OrderSection s, RealmLetter realm);

// The UTF-8 line in code page 437; each character the code page has no form
// for (and each control character) becomes "?", and its name ("U+20AC", or
// "Steuerzeichen") is appended to `missing`.
std::string LineToCp437(const std::string& utf8, std::vector<std::string>& missing);

class OrderFiling {
 public:
  // `turn`: the turn the orders are for (the headings of new files name it).
  OrderFiling(const GameDir& dir, int turn);

  // Puts the sections the mail has into the files (in memory). Returns per
  // section the number of lines filed (-1 for a section the mail does not
  // have). Lines that are filed changed or not at all get a note.
  std::array<int, kOrderSectionCount> File(RealmLetter realm, const OrderSections& sections,
                                           std::vector<OrderNote>& notes);

  // Writes every file that changed through the game's text files.
  void Write() const;

  // Where line `line` (from 1) of game file `file` came from: the realm whose
  // lines it is among and the mail line (0 for a heading or a line that was
  // there before). nullopt for a file not filed or a line beyond it.
  struct Origin {
    std::optional<RealmLetter> realm;
    int mailLine = 0;
  };
  std::optional<Origin> OriginOf(const std::string& file, int line) const;

  // What happened to the shared files besides the realms' lines ("bau.dat
  // galt Spielzug 3 und wurde für Spielzug 4 neu angelegt"), code page 437.
  const std::vector<std::string>& notices() const { return notices_; }

 private:
  struct Line {
    std::string text;  // code page 437
    std::optional<RealmLetter> realm;
    int mailLine = 0;
  };
  using Lines = std::vector<Line>;
  // The file as it is now or as this filing left it; loaded on first use.
  Lines& Shared(const std::string& name);
  void ReplaceBuildingBlock(RealmLetter realm, Lines lines);
  void ReplaceTeleportLines(const std::string& name, RealmLetter realm, Lines lines);

  const GameDir& dir_;
  int turn_;
  std::map<std::string, Lines> files_;  // by game file name
  std::vector<std::string> notices_;
};

}  // namespace vardun
