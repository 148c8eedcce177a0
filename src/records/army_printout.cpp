/*
 * Builds each realm's army table as one list of lines, which goes unchanged to the screen and to
 * the realm's list file. The map and army files are opened read-only, and a realm without an army
 * file still gets a list, made of the two heading lines alone.
 */
#include "records/army_printout.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "gamefiles/realm.h"
#include "platform/format.h"
#include "platform/game_names.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/field_text.h"
#include "rules/realm_range.h"

namespace vardun {

std::string ArmyListLine(const OpenMap& map, const ArmyRecord& a) {
  // Built in one string: the number's digits (and sign), then the columns.
  char digits[24];
  // Formatted here just to measure it: 1234567 fits the seven columns, 12345678 widens them to
  // eight.
  const auto countEnd = std::to_chars(digits, digits + sizeof digits, a.count).ptr;
  const int countWidth = std::max(7, static_cast<int>(countEnd - digits));
  std::string line;
  line.reserve(48);
  line.append(digits, std::to_chars(digits, digits + sizeof digits, a.number).ptr);
  line += ' ';
  line += FieldNo4OfRecord(map, a.mapRecord);
  // One separator and the eight empty characters under Bewegung; the seven of the count then cover
  // the next separator and the six under Anzahl.
  line.append(9, ' ');
  AppendRightAligned(line, a.count, countWidth);
  line += ' ';
  line += a.kind;
  AppendRightAligned(line, a.leaders, 3);
  AppendRightAligned(line, a.movePoints, 4);
  return line;
}

void PrintArmies(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.ResetTextWindow();
  con.ClearScreen();
  OpenMap map(s.dir, FileAccess::kReadOnly);
  for (RealmLetter realm : RealmRange(s.st)) {
    con.Cls();
    con.PrintLine("        Reich " + realm.text());
    std::vector<std::string> lines = {"Nr. Ort  Bewegung Anzahl RG  Hf  BP",
                                      "--- ---- -------- ------ --- -- ---"};
    // A realm without an army file has no armies; none is created.
    if (s.dir.Exists(ArmyFileName(realm))) {
      ArmyFile armies(s.dir, realm, FileAccess::kReadOnly);
      for (int i = 2; i <= armies.lastRecord(); ++i)
        if (auto a = armies.Read(i)) lines.push_back(ArmyListLine(map, *a));
    }
    con.PrintLines(lines);
    WriteTextFile(s.dir, RealmFileName(kArmyListFileBase, realm), lines);
  }
}

}  // namespace vardun
