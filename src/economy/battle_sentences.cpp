/*
 * Walks the battle log in steps of three lines, turns each group so that the realm's army comes
 * first, splits both lines into words and chooses the victory or defeat text by what that army has
 * left. Groups in which neither side is the realm's give nothing.
 */
#include "economy/battle_sentences.h"

#include <utility>

#include "platform/format.h"
#include "platform/numbers.h"

namespace vardun {
namespace {

// Column 5 of an army line holds its realm letter.
bool IsRealmsSide(const std::string& line, RealmLetter realm) {
  return line.size() >= 5 && line[4] == realm.value();
}

// The count left after the battle: the value of the last seven characters.
double CountLeft(const std::string& line) {
  return WordValue(line.size() > 7 ? line.substr(line.size() - 7) : line);
}

}  // namespace

std::vector<std::string> BattleSentences(const std::vector<std::string>& log, RealmLetter realm,
                                         const GameTables& names) {
  std::vector<std::string> out;
  // The third line of a group is never read, so it may be missing at the end: five lines give two
  // groups, four lines only one.
  for (std::size_t i = 0; i + 1 < log.size(); i += 3) {
    std::string own = log[i];
    std::string other = log[i + 1];
    if (!IsRealmsSide(own, realm)) {
      if (!IsRealmsSide(other, realm)) continue;
      std::swap(own, other);
    }
    const Words ours = SplitLine(own);
    const Words theirs = SplitLine(other);
    const std::string& week = ours[1];
    const std::string& army = ours[4];
    const std::string field = ours[3].substr(0, 4);
    const std::string name =
        theirs[2].size() == 1 ? names.RealmNameOf(theirs[2][0]) : std::string();
    const std::string& count = theirs[5];
    const std::string& kind = theirs[6];
    // Nothing left counts as the realm's defeat, even if the other army has nothing left either.
    // The eleventh word of the other line is read only in that case.
    if (CountLeft(own) > 0) {
      out.push_back("In der " + week + " Woche vernichtete Dein Heer " + army + " auf Gemark " +
                    field);
      out.push_back("ein Heer mit " + count + " " + kind + " aus " + name + ".");
    } else {
      out.push_back("In der " + week + " Woche wurde Dein Heer " + army + " auf Gemark " + field +
                    " vernichtet.");
      out.push_back("Von den " + count + " " + kind + " aus " + name + " blieben " + theirs[10] +
                    " uebrig.");
    }
    out.push_back("");
  }
  return out;
}

}  // namespace vardun
