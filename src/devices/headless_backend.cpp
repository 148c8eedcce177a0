#include "devices/headless_backend.h"

namespace vardun {

HeadlessBackend::HeadlessBackend(std::vector<ScriptEvent> events)
    : queue_(events.begin(), events.end()) {}

void HeadlessBackend::Present(const TextScreen& screen, const PointerView&) {
  screen_ = &screen;
}

void HeadlessBackend::Advance() {
  while (!queue_.empty()) {
    const ScriptEvent& ev = queue_.front();
    bool busy = !keys_.empty() || mouseUnobserved_;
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
        mouse_.x = ev.x;
        mouse_.y = ev.y;
        mouse_.buttons = ev.buttons;
        mouseUnobserved_ = true;
        break;
      case ScriptEvent::Kind::Release:
        mouse_.buttons = 0;
        mouseUnobserved_ = true;
        break;
      case ScriptEvent::Kind::Move:
        mouse_.x = ev.x;
        mouse_.y = ev.y;
        mouseUnobserved_ = true;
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

std::optional<std::string> HeadlessBackend::ReadKey() {
  Advance();
  if (!keys_.empty()) {
    std::string k = keys_.front();
    keys_.pop_front();
    Idle(true);
    return k;
  }
  Idle(false);
  return std::nullopt;
}

MouseState HeadlessBackend::ReadMouse() {
  Advance();
  bool changed = mouseUnobserved_;
  mouseUnobserved_ = false;
  Idle(changed);
  return mouse_;
}

void HeadlessBackend::MovePointer(int x, int y) {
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
