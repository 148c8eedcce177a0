/*
 * Counts conquests and won battles in the realms' letters and writes them as four tables.
 * LetterScan hands each letter to ScanLetter, which adds to one shared ScanTables, and
 * ScanFileLines lays out the result after the last letter. Fields, buildings and sites are counted
 * from the loser's letter, battles from the winner's, so a realm's row is complete only when all
 * letters have been read.
 */
#include "turn/letter_scan.h"

#include <optional>
#include <string_view>

#include "console/session.h"
#include "platform/format.h"
#include "platform/game_names.h"
#include "platform/text_file.h"
#include "rules/game_tables.h"

namespace vardun {
namespace {

constexpr int kLastRealmNumber = 17;  // Q

bool StartsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// The number 1..17 of the realm A..Q called `name`; nullopt for any other.
std::optional<int> RealmNumberOf(std::string_view name, const GameTables& names) {
  // ConquerorName and DefeatedName return an empty name for a line they cannot read; it must not
  // match a table entry without a name.
  if (name.empty()) return std::nullopt;
  for (int n = 1; n <= kLastRealmNumber; ++n)
    if (names.realmNames[n] == name) return n;
  return std::nullopt;
}

// The conqueror's name in an "ACHTUNG!" line: from character 23 up to the next
// blank.
std::string_view ConquerorName(std::string_view line) {
  if (line.size() < 23) return {};
  std::string_view rest = line.substr(22);
  // Without a blank, find gives npos and the whole rest is the name.
  return rest.substr(0, rest.find(' '));
}

// The defeated realm's name in an "ein Heer" line: from the fourth character
// after the first "aus" up to the next "."; empty without them.
std::string_view DefeatedName(std::string_view line) {
  const auto aus = line.find("aus");
  // The length test keeps substr from throwing when the line ends right after "aus". In "ein Heer
  // aus Nord." the word starts at index 9, the rest at 13, and the name is "Nord".
  if (aus == std::string_view::npos || aus + 4 > line.size()) return {};
  std::string_view rest = line.substr(aus + 4);
  const auto dot = rest.find('.');
  if (dot == std::string_view::npos) return {};
  return rest.substr(0, dot);
}

struct TableShape {
  const char* title;
  int realms;        // 16 (A to P) or 17 (A to Q)
  bool onlyGainers;  // rows only for a total above 0
};

void WriteTable(std::vector<std::string>& out, const ScanTable& table, const TableShape& shape,
                const GameTables& names) {
  std::vector<int> shown = {1};  // A, then D on: B and C have no row or column
  for (int n = 4; n <= shape.realms; ++n) shown.push_back(n);

  out.push_back(shape.title);
  std::string heading(21, ' ');
  for (int n : shown) heading += "  " + std::string(1, static_cast<char>(64 + n));
  out.push_back(heading + "  Summe");

  std::array<int, 18> columnTotal{};
  int grandTotal = 0;
  for (int row = 1; row <= shape.realms; ++row) {
    int rowTotal = 0;
    // Runs over all realm numbers, B and C included, although they are not shown. If A took two
    // fields from B and three from D, its row shows 3 under D and a sum of 5.
    for (int col = 1; col <= shape.realms; ++col) {
      rowTotal += table[row][col];
      columnTotal[col] += table[row][col];
    }
    grandTotal += rowTotal;
    if (row == 2 || row == 3) continue;
    // Comes after the totals are added, so a row left out here still counts in the column sums and
    // the grand total.
    if (shape.onlyGainers && rowTotal <= 0) continue;
    std::string line = std::string(1, static_cast<char>(64 + row)) + " " + names.realmNames[row];
    // Pads a short name and cuts a long one to 21 characters, the width of the heading's margin,
    // so the columns stay in line.
    line.resize(21, ' ');
    for (int col : shown) line += col == row ? std::string("  \\") : Num3(table[row][col]);
    out.push_back(line + "  " + Num3(rowTotal));
  }
  std::string sums = "Summen:";
  sums.resize(21, ' ');
  for (int col : shown) sums += Num3(columnTotal[col]);
  out.push_back(sums + "  " + Num3(grandTotal));
  out.push_back("");
}

}  // namespace

void ScanLetter(const std::vector<std::string>& letter, RealmLetter realm, const GameTables& names,
                ScanTables& tables) {
  // Turns A into 1 and Q into 17. Any other letter is refused, since R would already index past
  // the 18 entries of a table row.
  const int r = realm.value() - 64;
  if (r < 1 || r > kLastRealmNumber) return;
  std::size_t i = 0;
  while (i < letter.size() && letter[i] != "jetziger Stand der Heere:") ++i;
  std::optional<int> conqueror;  // from the last "ACHTUNG!" line of this letter
  // Steps over the marker line itself. In a letter without it, i is already at the end and nothing
  // is counted.
  for (++i; i < letter.size(); ++i) {
    const std::string& line = letter[i];
    if (StartsWith(line, "ACHTUNG!")) {
      // A name that is no realm clears the conqueror, so the building lines after it are not
      // credited to the one before.
      conqueror = RealmNumberOf(ConquerorName(line), names);
      if (conqueror) ++tables.fields[*conqueror][r];
    } else if (StartsWith(line, "Damit ist")) {
      if (conqueror) ++tables.buildings[*conqueror][r];
    } else if (StartsWith(line, "Deine Bau")) {
      if (conqueror) {
        // Moves one from the buildings to the sites: after a "Damit ist" line for the same
        // conqueror, the buildings are back at +1 - 1 = 0 and the sites at 1.
        --tables.buildings[*conqueror][r];
        ++tables.sites[*conqueror][r];
      }
    } else if (StartsWith(line, "ein Heer")) {
      // The roles are reversed here: the letter's own realm is the winner and gives the row, the
      // named realm the column.
      if (auto loser = RealmNumberOf(DefeatedName(line), names)) ++tables.battles[r][*loser];
    }
  }
}

std::vector<std::string> ScanFileLines(const ScanTables& tables, const GameTables& names) {
  std::vector<std::string> out;
  // The first three tables stop at P, so counts for or against Q enter neither their rows nor
  // their sums; only the battles take in Q.
  WriteTable(out, tables.fields, {"Reich erobert Gemarken von Reich:", 16, false}, names);
  WriteTable(out, tables.buildings, {"Reich erobert Bauwerke von Reich:", 16, true}, names);
  WriteTable(out, tables.sites, {"Reich erobert Baustellen von Reich:", 16, true}, names);
  WriteTable(out, tables.battles, {"Reich gewinnt Kaempfe gegen Reich:", 17, false}, names);
  return out;
}

void LetterScan(Session& s) {
  s.st.realmRange.Set('A', 'Q');
  s.con.Color(colour::kText);
  s.con.Cls();
  ScanTables tables;
  for (RealmLetter realm : RealmsAToQ()) {
    s.con.Print(realm.text());
    if (auto letter = ReadTextLines(s.dir, RealmFileName(kLetterFileBase, realm)))
      ScanLetter(*letter, realm, s.tables, tables);
  }
  s.con.PrintLine();
  // Written even when no letter was found; the counters start at zero.
  WriteTextFile(s.dir, kScanFile, ScanFileLines(tables, s.tables));
}

}  // namespace vardun
