// Mail addresses and display names as the program accepts them: plain
// addresses local@domain within the limits mail servers keep, and names
// without control characters. Needs no mail library, so the settings can
// check them in every run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vardun {

struct MailAddress {
  std::string name;     // display name, UTF-8; may be empty
  std::string address;  // local@domain
  friend bool operator==(const MailAddress&, const MailAddress&) = default;
};

// Why `address` is no plain address local@domain as mail servers take it,
// said in German ("der Teil vor dem @ ist länger als 64 Zeichen"); nullopt
// for a sound one. The local part is dot-separated words of letters, digits
// and !#$%&'*+-/=?^_`{|}~ (no dot at either end, no two in a row), at most 64
// characters; the domain is dot-separated labels of letters, digits and
// hyphens (1 to 63 characters each, no hyphen at either end); the whole
// address at most 254 characters.
std::optional<std::string> MailAddressProblem(std::string_view address);
bool IsMailAddress(std::string_view address);

// Why `name` cannot be a display name (control characters, not UTF-8, longer
// than kMaxMailNameBytes); nullopt for a sound one.
inline constexpr std::size_t kMaxMailNameBytes = 200;
std::optional<std::string> MailNameProblem(std::string_view name);
bool IsMailName(std::string_view name);

}  // namespace vardun
