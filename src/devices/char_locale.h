// Which character set the terminal backend works in. A system with no locale
// set at all (or only "C"/"POSIX") still has a UTF-8 terminal today, so the
// program takes C.UTF-8 for the character type alone; a locale that names
// another character set on purpose is respected.
#pragma once

#include <string>

namespace vardun {

// The name to give setlocale(LC_CTYPE, ...) for these environment values
// (nullptr = unset): "C.UTF-8" when the one that decides the character type
// (LC_ALL, else LC_CTYPE, else LANG; empty counts as unset) is missing, "C"
// or "POSIX"; "" (take the environment) otherwise.
std::string CharacterLocaleFor(const char* lcAll, const char* lcCtype, const char* lang);

// Sets LC_CTYPE from the process environment by that rule and leaves every
// other category alone. Falls back to the environment's own choice when the
// system lacks C.UTF-8.
void SetCharacterLocale();

}  // namespace vardun
