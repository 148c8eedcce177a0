/*
 * Loads a realm's armies and compares one order line with them. CheckOrderAgainstArmies converts
 * the line's number words, picks the army, resolves the start field to a map record and then sets
 * one flag for each kind of disagreement.
 */
#include "rules/order_check.h"

#include "platform/format.h"
#include "platform/numbers.h"

namespace vardun {

std::vector<ArmyRecord> LoadArmies(const GameDir& dir, RealmLetter realm) {
  std::vector<ArmyRecord> armies;
  if (!dir.Exists(ArmyFileName(realm))) return armies;
  ArmyFile file(dir, realm, FileAccess::kReadOnly);
  const int last = file.lastRecord();
  // Unreadable records are left out, so a vector position does not give the record number.
  for (int i = 2; i <= last; ++i)
    if (auto a = file.Read(i)) armies.push_back(*a);
  return armies;
}

long long WholeWordValue(std::string_view word) {
  const double v = RoundHalfEven(WordValue(word));
  // NaN fails this test as well and becomes 0; the bounds keep the cast within long long.
  if (!(v > -1e15 && v < 1e15)) return 0;
  return static_cast<long long>(v);
}

OrderArmyCheck CheckOrderAgainstArmies(const OpenMap& map, const std::vector<ArmyRecord>& armies,
                                       const OrderLine& order) {
  OrderArmyCheck c;
  const long long number = WholeWordValue(order.words[1]);
  for (const ArmyRecord& a : armies)
    if (a.number == number) c.army = &a;  // the last one of that number
  c.startField = WholeWordValue(order.words[2]);
  if (c.startField >= 1 && c.startField <= 32767)
    c.startRecord =
        map.RecordOfField(FieldNumber(static_cast<int>(c.startField))).value_or(MapRecordNo());
  // Without an army the flags stay false, which then does not mean agreement: test army first.
  if (!c.army) return c;
  c.wrongField = !c.startRecord.onMap() || c.startRecord != c.army->mapRecord;
  c.wrongCount = c.army->count != WholeWordValue(order.words[4]);
  c.wrongKind = TrimBlank(c.army->kind) != Trim(order.words[5]);
  c.wrongLeaders = c.army->leaders != WholeWordValue(order.words[6]);
  return c;
}

}  // namespace vardun
