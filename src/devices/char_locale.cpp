/*
 * Picks the locale for the character type from three environment values, the first non-empty one
 * deciding, and applies it to the process. The choice depends on its arguments alone; only the
 * setter reads the environment.
 */
#include "devices/char_locale.h"

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace vardun {

namespace {

const char* Set(const char* v) {
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

}  // namespace

std::string CharacterLocaleFor(const char* lcAll, const char* lcCtype, const char* lang) {
  const char* decides = Set(lcAll);
  if (decides == nullptr) decides = Set(lcCtype);
  if (decides == nullptr) decides = Set(lang);
  if (decides == nullptr) return "C.UTF-8";
  const std::string_view name(decides);
  if (name == "C" || name == "POSIX") return "C.UTF-8";
  return "";
}

void SetCharacterLocale() {
  const std::string name =
      CharacterLocaleFor(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
  if (!name.empty() && std::setlocale(LC_CTYPE, name.c_str()) != nullptr) return;
  // Reached when the environment's own choice stands, and also when the system refused C.UTF-8.
  std::setlocale(LC_CTYPE, "");
}

}  // namespace vardun
