// The headless console device of tests and automation: input from an events
// script, a virtual clock (pauses and blinking take no real time), and the
// screens the program showed, kept for the screen and colour dumps.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/framebuffer.h"
#include "devices/event_script.h"

namespace vardun {

class HeadlessBackend : public ConsoleBackend {
 public:
  explicit HeadlessBackend(std::vector<ScriptEvent> events);

  void Present(const TextScreen& screen, const PointerView& pointer) override;
  std::optional<std::string> ReadKey() override;
  MouseState ReadMouse() override;
  void MovePointer(int x, int y) override;
  double Now() override { return clock_; }
  void Sleep(double seconds) override;
  void Bell() override { ++bells_; }
  void Suspend() override {}
  void Resume() override {}
  bool Interactive() const override { return false; }
  bool InputUsedUp() const override {
    return queue_.empty() && keys_.empty() && mouseChanges_.empty();
  }
  bool BeginGraphics() override;
  void PresentGraphics(const Framebuffer& fb) override;
  void EndGraphics() override { closeRequested_ = false; }
  bool GraphicsCloseRequested() const override { return closeRequested_; }

  // The snapshots taken by "screen" events, in order.
  const std::vector<TextScreen>& snapshots() const { return snapshots_; }
  // The last graphics screen shown, if any.
  const Framebuffer* lastGraphics() const { return graphics_.get(); }
  int bells() const { return bells_; }
  // Events not yet delivered when the run ended.
  std::size_t pending() const { return queue_.size(); }

  // An input event waits until the program has taken all earlier input (read
  // the keys, seen the mouse changes), or until it has polled this many times
  // without taking it. Nor does it reach the read that follows the one that
  // took the event before it, when that read asks the other device: a poll
  // reads the keyboard and the mouse one after the other, and what the script
  // sends next belongs to the program's next poll.
  static constexpr int kHoldPolls = 50;
  // With the script used up, this many polls in a row without input end the
  // run: the program is waiting for input that will not come.
  static constexpr int kExhaustedPolls = 5000;
  // Virtual time that passes on a poll that finds no input.
  static constexpr double kPollSeconds = 0.01;

 private:
  enum class Took { kNothing, kKey, kMouse };
  void Advance();
  void Idle(bool gotInput);
  // Hands over the next event unless the read belongs to the poll that took
  // the last one.
  void StartRead(Took kind);

  std::deque<ScriptEvent> queue_;
  std::deque<std::string> keys_;
  // Mouse changes handed over and not yet seen by a status call, in order.
  std::deque<ScriptEvent> mouseChanges_;
  MouseState mouse_;
  Took took_ = Took::kNothing;  // what the last read took
  int stalled_ = 0;
  int empty_ = 0;
  double clock_ = 12 * 3600.0;  // the virtual day starts at noon
  const TextScreen* screen_ = nullptr;
  std::vector<TextScreen> snapshots_;
  std::unique_ptr<Framebuffer> graphics_;
  int bells_ = 0;
  bool closeRequested_ = false;
};

}  // namespace vardun
