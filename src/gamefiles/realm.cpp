/*
 * Turns characters into realm letters, lists ranges of them and joins a letter to a base name.
 * Parse and RealmRange both get their letters through From.
 */
#include "gamefiles/realm.h"

namespace vardun {

std::optional<RealmLetter> RealmLetter::From(char c) {
  if (c < 'A' || c > 'Z') return std::nullopt;
  return RealmLetter(c);
}

std::optional<RealmLetter> RealmLetter::Parse(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  return From(text[0]);
}

std::vector<RealmLetter> RealmRange(int first, int last) {
  std::vector<RealmLetter> realms;
  if (first < 'A' || first > 'Z' || last < 'A' || last > 'Z') return realms;
  // With both ends checked above, From cannot return nullopt here. A first letter after the last
  // leaves the list empty.
  for (int c = first; c <= last; ++c) realms.push_back(*RealmLetter::From(static_cast<char>(c)));
  return realms;
}

std::vector<RealmLetter> RealmsAToP() {
  return RealmRange('A', 'P');
}

std::vector<RealmLetter> RealmsAToQ() {
  return RealmRange('A', 'Q');
}

std::string RealmFileName(std::string_view base, RealmLetter realm) {
  std::string name(base);
  name += '.';
  name += realm.value();
  return name;
}

}  // namespace vardun
