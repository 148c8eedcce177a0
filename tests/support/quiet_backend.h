// A console backend that shows nothing and has no input: for commands that
// only print.
#pragma once

#include "console/backend.h"

namespace vardun::testing {

class QuietBackend : public ConsoleBackend {
 public:
  void Present(const TextScreen&, const PointerView&) override {}
  std::optional<std::string> ReadKey() override { throw InputExhausted{}; }
  MouseState ReadMouse() override { return {}; }
  void MovePointer(int, int) override {}
  double Now() override { return 0; }
  void Sleep(double) override {}
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
  bool Interactive() const override { return false; }
};

}  // namespace vardun::testing
