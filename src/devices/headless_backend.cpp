#include "devices/headless_backend.h"

#include <algorithm>

namespace vardun {

HeadlessBackend::HeadlessBackend(std::vector<ScriptEvent> events)
    : queue_(events.begin(), events.end()) {}

void HeadlessBackend::Present(const TextScreen& screen, const PointerView&) {
  screen_ = &screen;
}

void HeadlessBackend::Advance() {
  while (!queue_.empty()) {
    const ScriptEvent& ev = queue_.front();
    const bool busy = !keys_.empty() || !mouseChanges_.empty();
    if (busy && stalled_ < kHoldPolls) {
      ++stalled_;
      return;
    }
    stalled_ = 0;
    switch (ev.kind) {
      case ScriptEvent::Kind::Screen:
        snapshots_.push_back(screen_ != nullptr ? *screen_ : TextScreen{});
        queue_.pop_front();
        continue;  // a snapshot is no input: the next event may follow at once
      case ScriptEvent::Kind::Key:
        keys_.push_back(ev.key);
        break;
      case ScriptEvent::Kind::Press:
      case ScriptEvent::Kind::Release:
      case ScriptEvent::Kind::Move:
        mouseChanges_.push_back(ev);
        break;
      case ScriptEvent::Kind::Close:
        closeRequested_ = true;
        break;
    }
    queue_.pop_front();
    return;  // one input event per poll
  }
}

void HeadlessBackend::Idle(bool gotInput) {
  if (gotInput || !queue_.empty()) {
    empty_ = 0;
    if (!gotInput) clock_ += kPollSeconds;
    return;
  }
  clock_ += kPollSeconds;
  if (++empty_ >= kExhaustedPolls) throw InputExhausted{};
}

void HeadlessBackend::StartRead(Took kind) {
  // The read right after the one that took an event, when it reads the other
  // device, belongs to the same poll of the program: the next event waits for
  // the program to come round again.
  const bool samePoll = took_ != Took::kNothing && took_ != kind;
  took_ = Took::kNothing;
  if (!samePoll) Advance();
}

std::optional<std::string> HeadlessBackend::ReadKey() {
  StartRead(Took::kKey);
  if (!keys_.empty()) {
    std::string k = keys_.front();
    keys_.pop_front();
    took_ = Took::kKey;
    Idle(true);
    return k;
  }
  Idle(false);
  return std::nullopt;
}

MouseState HeadlessBackend::ReadMouse() {
  StartRead(Took::kMouse);
  const bool changed = !mouseChanges_.empty();
  if (changed) {
    // One change per status call, in the order of the script: a click the
    // program did not look at is still there for the next status call.
    const ScriptEvent ev = mouseChanges_.front();
    mouseChanges_.pop_front();
    switch (ev.kind) {
      case ScriptEvent::Kind::Press:
        mouse_ = MouseState{ev.x, ev.y, ev.buttons};
        break;
      case ScriptEvent::Kind::Release:
        mouse_.buttons = 0;
        break;
      default:
        mouse_.x = ev.x;
        mouse_.y = ev.y;
        break;
    }
    took_ = Took::kMouse;
  }
  Idle(changed);
  return mouse_;
}

void HeadlessBackend::MovePointer(int x, int y) {
  // Motion not yet seen is overtaken by the placement, as with a driver.
  while (!mouseChanges_.empty() && mouseChanges_.back().kind == ScriptEvent::Kind::Move)
    mouseChanges_.pop_back();
  mouse_.x = x;
  mouse_.y = y;
}

void HeadlessBackend::Sleep(double seconds) {
  if (seconds > 0) clock_ += seconds;
}

bool HeadlessBackend::BeginGraphics() {
  return true;
}

void HeadlessBackend::PresentGraphics(const Framebuffer& fb) {
  if (!graphics_) graphics_ = std::make_unique<Framebuffer>();
  *graphics_ = fb;
}

}  // namespace vardun
