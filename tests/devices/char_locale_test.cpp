// The character locale the terminal backend takes for the environment's
// locale variables.
#include "devices/char_locale.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

// The first of lcAll, lcCtype and lang that is neither null nor empty decides, and those after it
// no longer count: "en_US.UTF-8" in lcAll beats "C" in lcCtype. C, POSIX or nothing set must give
// C.UTF-8; a named locale gives an empty string whatever its character set.
TEST(CharacterLocale, UnsetOrCTakesUtf8AndNamedLocalesAreKept) {
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    const char* want;
  } cases[] = {
      {nullptr, nullptr, nullptr, "C.UTF-8"},
      {"", "", "", "C.UTF-8"},
      {nullptr, nullptr, "C", "C.UTF-8"},
      {nullptr, nullptr, "POSIX", "C.UTF-8"},
      {"C", nullptr, "de_DE.UTF-8", "C.UTF-8"},  // LC_ALL decides
      {nullptr, "C", "de_DE.UTF-8", "C.UTF-8"},  // then LC_CTYPE
      {nullptr, nullptr, "de_DE.UTF-8", ""},
      {nullptr, nullptr, "de_DE.ISO-8859-1", ""},
      {nullptr, "de_DE.ISO-8859-1", "C", ""},
      {"en_US.UTF-8", "C", nullptr, ""},
      {"", "", "C.UTF-8", ""},
  };
  for (const auto& c : cases) {
    // Null prints as "-" because a std::string cannot be built from a null pointer.
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcCtype ? c.lcCtype : "-") + " " +
                 (c.lang ? c.lang : "-"));
    EXPECT_EQ(CharacterLocaleFor(c.lcAll, c.lcCtype, c.lang), c.want);
  }
}

}  // namespace
}  // namespace vardun
