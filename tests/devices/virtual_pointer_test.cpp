#include "devices/virtual_pointer.h"

#include <gtest/gtest.h>

namespace vardun {
namespace {

constexpr int kMaxX = 79 * 8;
constexpr int kMaxY = 24 * 8;

// The selection list puts the pointer on row 12, column 10 after every step
// and compares y; the real mouse is far below on row 20.
TEST(VirtualPointer, PlacedPointerMovesWithTheRealMouse) {
  VirtualPointer p(kMaxX, kMaxY);
  p.RealButton(240, 152, 0.0);  // the real mouse is known to be on row 20
  p.MoveTo(72, 88);
  EXPECT_EQ(p.y(), 88);
  p.RealMotion(240, 144, 0.01);  // up one row
  EXPECT_EQ(p.y(), 80);
  p.MoveTo(72, 88);  // the list's next step
  p.RealMotion(240, 136, 0.02);
  EXPECT_EQ(p.y(), 80);
  p.MoveTo(72, 88);
  p.RealMotion(240, 152, 0.03);  // two rows down
  EXPECT_EQ(p.y(), 104);
  EXPECT_EQ(p.x(), 72);
  // A click without moving lands where the person points, not where the
  // program put the pointer (the text map's jump after the number prompt).
  p.MoveTo(72, 88);
  p.RealButton(240, 152, 0.04);
  EXPECT_EQ(p.y(), 152);
  EXPECT_EQ(p.x(), 240);
  EXPECT_FALSE(p.anchored());
}

TEST(VirtualPointer, FollowsTheRealMouseExactlyAfterAShortWhile) {
  VirtualPointer p(kMaxX, kMaxY);
  p.RealMotion(0, 0, 0.0);
  p.MoveTo(320, 24);  // the start-up placement on row 4, column 41
  p.RealMotion(8, 8, 1.0);
  EXPECT_EQ(p.x(), 328);
  EXPECT_EQ(p.y(), 32);
  EXPECT_TRUE(p.anchored());
  p.RealMotion(16, 16, 1.0 + VirtualPointer::kRelativeSpan / 2);
  EXPECT_EQ(p.x(), 336);
  p.RealMotion(544, 24, 1.0 + 2 * VirtualPointer::kRelativeSpan);
  EXPECT_FALSE(p.anchored());
  EXPECT_EQ(p.x(), 544);
  EXPECT_EQ(p.y(), 24);
  p.RealButton(552, 24, 5.0);  // a click where the person points
  EXPECT_EQ(p.x(), 552);
}

TEST(VirtualPointer, UnknownRealPosition) {
  VirtualPointer p(kMaxX, kMaxY);
  p.MoveTo(320, 24);
  // The first motion only says where the real mouse is.
  p.RealMotion(100, 100, 0.0);
  EXPECT_EQ(p.x(), 320);
  EXPECT_EQ(p.y(), 24);
  p.RealMotion(100, 92, 0.01);
  EXPECT_EQ(p.y(), 16);
  // A first click is taken where it happens.
  VirtualPointer q(kMaxX, kMaxY);
  q.MoveTo(320, 24);
  q.RealButton(544, 24, 0.0);
  EXPECT_EQ(q.x(), 544);
  EXPECT_FALSE(q.anchored());
}

TEST(VirtualPointer, StaysOnTheScreen) {
  VirtualPointer p(kMaxX, kMaxY);
  p.MoveTo(-8, 1000);
  EXPECT_EQ(p.x(), 0);
  EXPECT_EQ(p.y(), kMaxY);
  p.RealMotion(0, 0, 0.0);
  p.RealMotion(16, kMaxY, 0.01);  // relative: far below the bottom
  EXPECT_EQ(p.x(), 16);
  EXPECT_EQ(p.y(), kMaxY);
}

// Motion the program never saw before it placed the pointer does not count.
TEST(VirtualPointer, RealSeenMovesOnlyTheAnchor) {
  VirtualPointer p(kMaxX, kMaxY);
  p.RealButton(0, 0, 0.0);
  p.RealSeen(0, 160);
  p.MoveTo(72, 88);
  p.RealMotion(0, 152, 0.01);
  EXPECT_EQ(p.y(), 80);
}

}  // namespace
}  // namespace vardun
