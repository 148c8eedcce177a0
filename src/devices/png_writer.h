// Writes the graphics screen as a PNG picture: 16-colour palette image of the
// VGA colours, every screen pixel as a square of `scale` x `scale` pixels.
// Also pictures of any size in a palette of their own (the players' maps).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "console/framebuffer.h"
#include "console/indexed_image.h"
#include "platform/game_dir.h"

namespace vardun {

constexpr int kMaxPictureScale = 16;

// True on success; otherwise `problem` says why (German, code page 437) and
// no partial picture is left under the name. Scale 1..kMaxPictureScale. A
// file of that name that holds anything but a PNG picture (a game file named
// by mistake), a pipe or device, and a game file of `game` (names matched
// ignoring case) are left as they are and count as a failure, at once.
// "-" writes the picture to standard output.
bool WritePng(const std::filesystem::path& file, const Framebuffer& fb, int scale,
              std::string& problem, const GameDir* game = nullptr);

// The picture as the bytes of a PNG file (an 8-bit palette image); nullopt
// when libpng fails.
std::optional<std::string> EncodePng(const IndexedImage& image);

// Writes the picture under `file` as WritePng does (the same refusals, "-"
// for standard output).
bool WriteIndexedPng(const std::filesystem::path& file, const IndexedImage& image,
                     std::string& problem, const GameDir* game = nullptr);

}  // namespace vardun
