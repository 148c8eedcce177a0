// The check of the wizards' list zauber.lst as " (1) Spielzug " reads it: the
// realm, the wizard in its army file and the date it was raised.
#include "gamefiles/army_file.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "rules/wizard_level.h"
#include "turn/input_check_parts.h"

namespace vardun {

// Judges each line by itself: word 1 must be a positive number, word 2 is the realm, word 3 the
// army number, and words 5 and 6 go into the age. A missing list gives no finding.
void CheckWizardList(CheckContext& c, int turn) {
  auto lines = ReadTextLines(c.dir, kWizardListFile);
  if (!lines) return;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const Words w = SplitLine((*lines)[i]);
    // A line whose first word has no positive value is passed over without a finding.
    if (WordValue(w[1]) <= 0) continue;
    const auto realm = RealmLetter::Parse(w[2]);
    if (!realm) {
      c.Add(kWizardListFile, n, Severity::kError,
            "Wort 2 \"" + w[2] + "\" ist kein Reich (ein Buchstabe A bis Z)");
      continue;
    }
    if (!c.Checks(*realm)) continue;
    const int number = WordInt16(w[3]);
    if (!c.dir.Exists(ArmyFileName(*realm))) {
      c.Add(kWizardListFile, n, Severity::kError,
            "Reich " + realm->text() + " hat keine Heeresdatei");
      continue;
    }
    const ArmyFile armies(c.dir, *realm, FileAccess::kReadOnly);
    // Only the army's existence matters here, so the first record with the number will do; index 0
    // means there is none.
    if (armies.FindFirst(number) == 0) {
      c.Add(kWizardListFile, n, Severity::kError,
            "Heer" + NumText(number) + " gibt es in Reich " + realm->text() +
                " nicht: es steigt nie auf");
      continue;
    }
    // Integer division keeps the hundreds: 600 to 699 give 6, 712 gives 7. The warning does not
    // end the line, so the age is still tested.
    if (number / 100 != 6)
      c.Add(kWizardListFile, n, Severity::kWarning,
            "Heer" + NumText(number) + " ist kein Zauberer");
    const int age = WizardAge(number, turn, WordInt16(w[5]), WordInt16(w[6]));
    if (!WizardLevelForAge(age))
      c.Add(kWizardListFile, n, Severity::kHint,
            "Zauberer" + NumText(number) + ": ein Alter von " + std::to_string(age) +
                " Jahren kennt die Tafel der Stufen nicht; seine Art bleibt, wie sie ist");
  }
}

}  // namespace vardun
