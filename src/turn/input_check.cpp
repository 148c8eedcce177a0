/*
 * Runs every check of the turn's input files and turns the findings into text or JSON lines and an
 * exit code. CheckCommand parses the realm letters and looks for land.dat and index.dat before
 * CheckTurnInputs opens the map read-only. One CheckContext then passes through the checks, which
 * append to its shared list, so the order of the calls is the order of the output. ReadHeadedFile
 * and CheckHeadings deal with files that begin with two headings. Messages stay in code page 437
 * until FindingText or FindingJson converts them.
 */
#include "turn/input_check.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "gamefiles/order_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/game_error.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "turn/input_check_parts.h"

namespace vardun {

const char* SeverityWord(Severity s) {
  switch (s) {
    case Severity::kError:
      return "Fehler";
    case Severity::kWarning:
      return "Warnung";
    default:
      return "Hinweis";
  }
}

namespace {

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char* hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A word that looks like an order's start: an army number and a field.
bool LooksLikeOrder(const std::string& line) {
  const Words w = SplitLine(line);
  // The third word decides: "207 0512 -" has an army and a field but no route, and does not count
  // as an order.
  return WordValue(w[1]) >= 1 && WordValue(w[2]) >= 1 && !w[3].empty() && w[3] != "-";
}

}  // namespace

bool CheckContext::Checks(RealmLetter r) const {
  return std::find(realms.begin(), realms.end(), r) != realms.end();
}

std::string CheckContext::Field4(MapRecordNo r) const {
  auto m = r.onMap() ? map.Read(r) : std::nullopt;
  return FieldNo4(m ? m->fieldNumber.value() : 0);
}

std::optional<NumberedLines> ReadHeadedFile(const GameDir& dir, const std::string& name) {
  auto raw = ReadTextLines(dir, name);
  auto file = ReadOrderFile(dir, name);
  if (!raw || !file) return std::nullopt;
  NumberedLines n;
  n.raw = *raw;
  // Counted back from the end of the file: ten raw lines and eight order lines give 3, the normal
  // start. If a comma splits a heading, nine order lines remain and the start is 2.
  const int first = static_cast<int>(raw->size()) - static_cast<int>(file->lines.size()) + 1;
  for (std::size_t i = 0; i < file->lines.size(); ++i)
    n.body.emplace_back(first + static_cast<int>(i), file->lines[i]);
  return n;
}

void CheckHeadings(CheckContext& c, const std::string& file, const NumberedLines& lines) {
  if (!lines.body.empty() && lines.body.front().first <= 2)
    c.Add(file, lines.body.front().first, Severity::kWarning,
          "ein Komma in den Überschriften: der Rest der Zeile wird als Befehl gelesen"_cp);
  // The bound keeps files of fewer than two lines in range. A line that already belongs to the
  // body is left out, because it is read as an order after all.
  for (int n = 1; n <= 2 && n <= static_cast<int>(lines.raw.size()); ++n)
    if (LooksLikeOrder(lines.raw[static_cast<std::size_t>(n - 1)]) &&
        (lines.body.empty() || lines.body.front().first > n))
      c.Add(file, n, Severity::kWarning,
            "die Zeile sieht wie ein Befehl aus, ist aber eine der beiden Überschriften und wird "
            "nicht ausgeführt"_cp);
}

std::vector<Finding> CheckTurnInputs(const GameDir& dir, const std::vector<RealmLetter>& realms,
                                     int turn) {
  std::vector<Finding> findings;
  const OpenMap map(dir, FileAccess::kReadOnly);
  // The context holds its own copy of the realms, so filling and sorting it leaves the caller's
  // list alone. The findings are held by reference and collect in the local vector returned below.
  CheckContext c{dir, map, realms, findings};
  if (c.realms.empty()) c.realms = RealmsAToP();
  std::sort(c.realms.begin(), c.realms.end());
  CheckOrderFiles(c);
  CheckArmamentFiles(c);
  CheckBuildingOrderFile(c);
  CheckTeleportFiles(c);
  CheckWizardList(c, turn);
  CheckMonsterList(c);
  return findings;
}

std::string FindingText(const Finding& f) {
  std::string where = f.file + (f.line > 0 ? ":" + std::to_string(f.line) : std::string());
  return Cp437ToUtf8(where + ": " + SeverityWord(f.severity) + ": " + f.message);
}

std::string FindingJson(const Finding& f) {
  return "{\"file\":" + JsonString(Cp437ToUtf8(f.file)) + ",\"line\":" + std::to_string(f.line) +
         ",\"level\":" + JsonString(SeverityWord(f.severity)) +
         ",\"message\":" + JsonString(Cp437ToUtf8(f.message)) + "}";
}

int CheckCommand(const GameDir& dir, int turn, const std::vector<std::string>& realmArgs, bool json,
                 std::ostream& out, std::ostream& err) {
  std::vector<RealmLetter> realms;
  for (const std::string& a : realmArgs) {
    auto r = RealmLetter::Parse(a);
    // A single letter that Parse refuses gets a second try in upper case.
    if (!r && a.size() == 1) r = RealmLetter::From(static_cast<char>(std::toupper(a[0])));
    if (!r) {
      err << "vardun check: \"" << a << "\" ist kein Reich (ein Buchstabe A bis Z).\n";
      return 2;
    }
    realms.push_back(*r);
  }
  if (!dir.Exists(kLandFile) || !dir.Exists(kIndexFile)) {
    err << "vardun check: Im Spielverzeichnis fehlen land.dat oder index.dat.\n";
    return 2;
  }
  std::vector<Finding> findings;
  try {
    // Nothing is printed until all checks are done, so a GameError leaves `out` empty and gives
    // code 2 rather than part of the findings.
    findings = CheckTurnInputs(dir, realms, turn);
  } catch (const GameError& e) {
    err << "vardun check: " << Cp437ToUtf8(e.what()) << "\n";
    return 2;
  }
  int errors = 0;
  for (const Finding& f : findings) {
    out << (json ? FindingJson(f) : FindingText(f)) << "\n";
    // Only errors change the exit code; a run with nothing but warnings and hints returns 0.
    if (f.severity == Severity::kError) ++errors;
  }
  return errors > 0 ? 1 : 0;
}

}  // namespace vardun
