#include "economy/treasury_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "console/selection_list.h"
#include "console/session.h"
#include "gamefiles/army_file.h"
#include "gamefiles/realm_files.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "rules/realm_range.h"

namespace vardun {
namespace {

std::string Entry(RealmLetter realm, double treasury) {
  return realm.text() + FormatThousands(ToInt32(treasury));
}

// The treasury as the line editor's default: its decimal text without the
// leading blank ("12000", "-5000", "1234.5"); a value that is no number
// shows as 0.
std::string DefaultText(double treasury) {
  if (!std::isfinite(treasury)) return "0";
  if (treasury == std::floor(treasury) && std::fabs(treasury) < 1e15)
    return std::to_string(static_cast<long long>(treasury));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", treasury);
  return buf;
}

// The value typed: a text without a number gives 0; a number beyond what
// the treasury calculation can hold stops at the end of the 32-bit range.
double TypedTreasury(const std::string& text) {
  const double v = WordValue(text);
  return std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                    static_cast<double>(std::numeric_limits<int32_t>::max()));
}

// The treasury in the realm's army file; 0 without one, which is not made
// for the list.
double TreasuryOf(const GameDir& dir, RealmLetter realm) {
  const auto armies = ArmiesToRead(dir, realm.value());
  return armies ? armies->treasury() : 0;
}

void EditRealm(Session& s, RealmLetter realm, std::string& entry) {
  Console& con = s.con;
  con.Locate(5, 5);
  con.PrintLine(entry);
  con.PrintLine();
  con.PrintLine();
  ArmyFile armies(s.dir, realm);
  std::string text = DefaultText(armies.treasury());
  con.Print("Reichsschatz? ");
  // The field is wide enough for the default, so that confirming it keeps
  // the treasury as it is.
  if (!EditLine(con, text, std::max<int>(9, static_cast<int>(text.size())), FieldKind::kNumber))
    return;  // Esc
  const double value = TypedTreasury(text);
  armies.SetTreasury(value);
  entry = Entry(realm, value);
}

// Bytes 4-11 of record 1 of every listed realm's archived army file into its
// current army file; a realm without an archived file keeps its treasury.
void RestoreFromArchive(Session& s, const std::vector<RealmLetter>& realms) {
  const GameDir archive(s.settings.archiveDirectory);
  for (std::size_t i = 0; i < realms.size(); ++i) {
    const std::string name = ArmyFileName(realms[i]);
    if (s.settings.archiveDirectory.empty() || !archive.Exists(name)) continue;
    const double old = ArmyFile(archive, name, FileAccess::kReadOnly).treasury();
    ArmyFile(s.dir, realms[i]).SetTreasury(old);
    s.st.ListItems[i + 2] = Entry(realms[i], old);
  }
}

}  // namespace

void TreasuryEditor(Session& s) {
  Console& con = s.con;
  con.Color(colour::kText);
  con.Cls();
  const std::vector<RealmLetter> realms = RealmRange(s.st);  // at most 26
  s.st.ListItems[1] = "zurück."_cp;
  for (std::size_t i = 0; i < realms.size(); ++i)
    s.st.ListItems[i + 2] = Entry(realms[i], TreasuryOf(s.dir, realms[i]));
  const int m = static_cast<int>(realms.size()) + 2;
  s.st.ListItems[static_cast<std::size_t>(m)] = "Alter Stand";
  for (;;) {
    SelectionList(con, s.st, m, 20);
    const int chosen = s.st.listSelection;
    if (chosen <= 1 || chosen > m) break;
    if (chosen == m) {
      RestoreFromArchive(s, realms);
    } else {
      const std::size_t k = static_cast<std::size_t>(chosen);
      EditRealm(s, realms[k - 2], s.st.ListItems[k]);
    }
  }
  con.ResetTextWindow();
}

}  // namespace vardun
