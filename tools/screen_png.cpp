// Renders one text screen of a headless run as a PNG picture: the screen dump
// (--screen-out) gives the characters, the colour dump (--colours-out) the
// colours, the console font of console-setup-linux the glyphs. Used for the
// pictures of the documentation.
//
//   vardun_screen_png SCREEN COLOURS N OUT.png     (N: snapshot number, 0 = final screen)
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "console/framebuffer.h"
#include "devices/png_writer.h"
#include "devices/psf_font.h"
#include "platform/cp437.h"

namespace {

constexpr int kRows = 25, kCols = 80;

// The 25 lines of snapshot n (0: the final screen after the snapshots).
std::vector<std::string> Screen(const char* file, int n) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::size_t start = 0;
  int seen = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("--- screen ", 0) != 0) continue;
    ++seen;
    if (seen == n) start = i + 1;
    if (n == 0) start = i + 1 + kRows;
  }
  if ((n > 0 && seen < n) || start + kRows > lines.size()) return {};
  return {lines.begin() + static_cast<long>(start),
          lines.begin() + static_cast<long>(start) + kRows};
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SCREEN COLOURS N OUT.png\n", argv[0]);
    return 2;
  }
  const int n = std::atoi(argv[3]);
  const auto text = Screen(argv[1], n);
  const auto colours = Screen(argv[2], n);
  if (text.empty() || colours.empty()) {
    std::fprintf(stderr, "no screen %d in the dumps\n", n);
    return 2;
  }
  std::string problem;
  const vardun::CellFont* font = vardun::SystemCellFont(problem);
  if (!font) {
    std::fprintf(stderr, "%s\n", vardun::Cp437ToUtf8(problem).c_str());
    return 1;
  }
  vardun::Framebuffer fb;
  for (int r = 0; r < kRows; ++r) {
    const std::string cells = vardun::Utf8ToCp437(text[static_cast<std::size_t>(r)]);
    const std::string& hex = colours[static_cast<std::size_t>(r)];
    for (int c = 0; c < kCols; ++c) {
      const auto ch = static_cast<uint8_t>(c < static_cast<int>(cells.size()) ? cells[c] : ' ');
      const std::size_t h = static_cast<std::size_t>(c) * 3;
      int fg = 7, bg = 0;
      if (h + 2 < hex.size()) {
        fg = (Hex(hex[h]) * 16 + Hex(hex[h + 1])) & 15;  // blinking drawn steady
        bg = Hex(hex[h + 2]) & 15;
      }
      for (int y = 0; y < vardun::Framebuffer::kCellHeight; ++y) {
        const uint8_t bits = font->glyphs[ch][static_cast<std::size_t>(y)];
        for (int x = 0; x < vardun::Framebuffer::kCellWidth; ++x)
          fb.SetPixel(c * 8 + x, r * 16 + y, (bits & (0x80 >> x)) ? fg : bg);
      }
    }
  }
  if (!vardun::WritePng(argv[4], fb, 1, problem)) {
    std::fprintf(stderr, "%s\n", vardun::Cp437ToUtf8(problem).c_str());
    return 1;
  }
  return 0;
}
