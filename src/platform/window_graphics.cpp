// Placeholder for the desktop window device until the window backend exists:
// it reports that no window can be opened.
#include "console/graphics_device.h"
#include "platform/cp437.h"

namespace vardun {
namespace {

class NoWindow : public GraphicsDevice {
 public:
  bool Open() override { return false; }
  std::string Problem() const override { return "Kein Grafikfenster verfügbar."_cp; }
  void Present(const Framebuffer&) override {}
  std::optional<std::string> ReadKey() override { return std::nullopt; }
  MouseState ReadMouse() override { return {}; }
  void MovePointer(int, int) override {}
  void Close() override {}
};

}  // namespace

std::unique_ptr<GraphicsDevice> MakeWindowGraphicsDevice() {
  return std::make_unique<NoWindow>();
}

}  // namespace vardun
