// The 640 x 480 graphics screen of 16 colours (the standard VGA palette): one
// colour index per pixel. Drawing primitives and text work on it; a backend
// shows it in a window or writes it as a picture.
#pragma once

#include <cstdint>
#include <vector>

namespace vardun {

class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Framebuffer() : pixels_(kWidth * kHeight, 0) {}

  uint8_t Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
    return pixels_[static_cast<std::size_t>(y) * kWidth + x];
  }
  void SetPixel(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    pixels_[static_cast<std::size_t>(y) * kWidth + x] = static_cast<uint8_t>(colour & 15);
  }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

 private:
  std::vector<uint8_t> pixels_;
};

}  // namespace vardun
