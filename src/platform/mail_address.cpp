#include "platform/mail_address.h"

#include <algorithm>

namespace vardun {
namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The code point of the UTF-8 sequence at `i`, which moves past it; none for
// a sequence that is no well-formed UTF-8 (a stray or missing continuation
// byte, an overlong form, a surrogate, beyond U+10FFFF) and for NUL, which no
// mail header can carry.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 == 0) return std::nullopt;
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length = 0;
  char32_t c = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    c = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    c = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + static_cast<std::size_t>(length) > s.size()) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    const unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  i += static_cast<std::size_t>(length);
  return c;
}

}  // namespace

std::optional<std::string> MailAddressProblem(std::string_view address) {
  const auto at = address.rfind('@');
  if (at == std::string_view::npos) return "es fehlt das @";
  const std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
  if (local.empty()) return "vor dem @ steht nichts";
  if (domain.empty()) return "nach dem @ steht nichts";
  // A mail server takes a path of 256 characters with its angle brackets;
  // that also keeps the domain below the 255 a domain name may have.
  if (address.size() > 254) return "die Adresse ist länger als 254 Zeichen";
  if (local.size() > 64) return "der Teil vor dem @ ist länger als 64 Zeichen";
  constexpr std::string_view kWordSigns = "!#$%&'*+-/=?^_`{|}~";
  for (char c : local)
    if (!IsAsciiLetterOrDigit(c) && c != '.' && kWordSigns.find(c) == std::string_view::npos)
      return c == '@' ? std::string("die Adresse hat mehr als ein @")
                      : "vor dem @ steht ein Zeichen, das dort nicht stehen darf";
  if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
    return "vor dem @ steht ein Punkt am Anfang, am Ende oder zwei hintereinander";
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = std::min(domain.find('.', start), domain.size());
    const std::string_view label = domain.substr(start, dot - start);
    if (label.empty())
      return "nach dem @ steht ein Punkt am Anfang, am Ende oder zwei hintereinander";
    if (label.size() > 63) return "ein Teil des Namens nach dem @ ist länger als 63 Zeichen";
    for (char c : label)
      if (!IsAsciiLetterOrDigit(c) && c != '-')
        return "nach dem @ steht ein Zeichen, das dort nicht stehen darf";
    if (label.front() == '-' || label.back() == '-')
      return "ein Teil des Namens nach dem @ beginnt oder endet mit einem Bindestrich";
    if (dot == domain.size()) break;
    start = dot + 1;
  }
  return std::nullopt;
}

bool IsMailAddress(std::string_view address) {
  return !MailAddressProblem(address);
}

std::optional<std::string> MailNameProblem(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    const std::optional<char32_t> c = NextCodePoint(name, i);
    if (!c) return "der Name ist kein UTF-8";
    // The control characters of Unicode: C0, DEL and C1.
    if (*c < 0x20 || (*c >= 0x7F && *c <= 0x9F)) return "der Name enthält Steuerzeichen";
  }
  if (name.size() > kMaxMailNameBytes)
    return "der Name ist länger als " + std::to_string(kMaxMailNameBytes) + " Bytes";
  return std::nullopt;
}

bool IsMailName(std::string_view name) {
  return !MailNameProblem(name);
}

}  // namespace vardun
