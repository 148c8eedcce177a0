#include "devices/virtual_pointer.h"

namespace vardun {

void VirtualPointer::MoveTo(int x, int y) {
  x_ = ClampX(x);
  y_ = ClampY(y);
  anchored_ = true;
  anchorHasReal_ = haveReal_;
  anchorRealX_ = realX_;
  anchorRealY_ = realY_;
  anchorX_ = x_;
  anchorY_ = y_;
  firstMove_ = -1;
}

void VirtualPointer::RealSeen(int x, int y) {
  haveReal_ = true;
  realX_ = x;
  realY_ = y;
}

void VirtualPointer::RealMotion(int x, int y, double now) {
  Follow(x, y, now, false);
}

void VirtualPointer::RealButton(int x, int y, double now) {
  Follow(x, y, now, true);
}

void VirtualPointer::Follow(int x, int y, double now, bool button) {
  haveReal_ = true;
  realX_ = x;
  realY_ = y;
  // A button is pressed where the person points: the terminal's own pointer
  // is what they aim with, wherever the program put its pointer.
  if (button) anchored_ = false;
  if (anchored_ && !anchorHasReal_) {
    // The first real position after the placement: nothing to measure a
    // motion against yet.
    anchorHasReal_ = true;
    anchorRealX_ = x;
    anchorRealY_ = y;
    return;
  }
  if (anchored_ && firstMove_ >= 0 && now - firstMove_ > kRelativeSpan) anchored_ = false;
  if (!anchored_) {
    x_ = ClampX(x);
    y_ = ClampY(y);
    return;
  }
  x_ = ClampX(anchorX_ + (x - anchorRealX_));
  y_ = ClampY(anchorY_ + (y - anchorRealY_));
  if (firstMove_ < 0 && (x != anchorRealX_ || y != anchorRealY_)) firstMove_ = now;
}

}  // namespace vardun
