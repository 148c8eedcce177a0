// The SHA-256 digest of bytes (from the system's Nettle library), as 64
// lower-case hex digits: the identity of a stored content in the history.
#pragma once

#include <string>
#include <string_view>

namespace vardun {

std::string Sha256Hex(std::string_view bytes);

// True for 64 lower-case hex digits.
bool IsSha256Hex(std::string_view text);

}  // namespace vardun
