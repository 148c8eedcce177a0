/*
 * Turns random draws into a monster's walk and looks up the field a given monster stands on.
 * MonsterRoute feeds each DrawPercent result into TurnDirection and carries the new direction into
 * the next step, so every digit depends on all draws before it.
 */
#include "rules/monster_route.h"

namespace vardun {

int TurnDirection(int d, int x) {
  if (x <= 4) {
    d -= 2;
  } else if (x <= 24) {
    d -= 1;
  } else if (x <= 75) {
    return d;
  } else if (x <= 95) {
    d += 1;
  } else {
    d += 2;
  }
  // Only the side just turned to is corrected: direction 1 with draw 3 gives -1, then 5.
  if (x <= 24 && d <= 0) d += 6;
  if (x >= 76 && d > 6) d -= 6;
  return d;
}

int DrawPercent(Random& rng) {
  const int x = static_cast<int>(rng.Next() * 100.0);
  return x > 99 ? 99 : x;
}

std::string MonsterRoute(int lastDirection, Random& rng) {
  std::string route;
  int d = lastDirection;
  for (int step = 0; step < 6; ++step) {
    d = TurnDirection(d, DrawPercent(rng));
    route += static_cast<char>('0' + d);
  }
  return route;
}

std::optional<int> MonsterField(const ArmyFile* monsters, const OpenMap& map, double number) {
  if (!monsters) return std::nullopt;
  // Written as a negated range so that NaN is refused too, before the cast to int.
  if (!(number >= 1 && number <= 32767)) return std::nullopt;
  const int i = monsters->FindLast(static_cast<int>(number));
  if (i == 0) return std::nullopt;
  auto monster = monsters->Read(i);
  if (!monster) return std::nullopt;
  auto field = map.Read(monster->mapRecord);
  if (!field) return std::nullopt;
  return field->fieldNumber.value();
}

}  // namespace vardun
