// The mouse pointer a terminal user sees in the program: the terminal reports
// where the real mouse is, but the program also places the pointer itself
// (driver function 4), which no terminal can do. This module merges both.
#pragma once

namespace vardun {

// After the program places the pointer, the real mouse moves it relatively
// (so "mouse moved up" stays up even when the real mouse is far from the
// place the program chose, which the selection list's stepping relies on);
// a short while after the real mouse started to move, the pointer follows the
// real mouse exactly again. A button change always lands where the person
// points, even right after a placement without any motion.
class VirtualPointer {
 public:
  // How long after the first real motion the pointer keeps following the
  // real mouse relatively, in seconds.
  static constexpr double kRelativeSpan = 0.15;

  VirtualPointer(int maxX, int maxY) : maxX_(maxX), maxY_(maxY) {}

  // The program placed the pointer (driver pixels).
  void MoveTo(int x, int y);
  // The real mouse was seen at (x, y), moving (motion) or with a button
  // change; now is a monotonic time in seconds.
  void RealMotion(int x, int y, double now);
  void RealButton(int x, int y, double now);
  // Where the real mouse was last seen, as if it was there all along (used
  // when a program placement follows motion the program never saw).
  void RealSeen(int x, int y);

  int x() const { return x_; }
  int y() const { return y_; }
  // True while motion still moves the pointer relatively.
  bool anchored() const { return anchored_; }

 private:
  void Follow(int x, int y, double now, bool button);
  int ClampX(int x) const { return x < 0 ? 0 : x > maxX_ ? maxX_ : x; }
  int ClampY(int y) const { return y < 0 ? 0 : y > maxY_ ? maxY_ : y; }

  int maxX_;
  int maxY_;
  int x_ = 0;
  int y_ = 0;
  bool haveReal_ = false;  // a real position has been seen
  int realX_ = 0;
  int realY_ = 0;
  bool anchored_ = false;
  bool anchorHasReal_ = false;
  int anchorRealX_ = 0;
  int anchorRealY_ = 0;
  int anchorX_ = 0;
  int anchorY_ = 0;
  double firstMove_ = -1;  // when the real mouse first moved off the anchor
};

}  // namespace vardun
