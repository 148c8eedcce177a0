#include "devices/window_graphics.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "devices/terminal_run.h"
#include "platform/cp437.h"
#include "support/temp_game_dir.h"

extern char** environ;

// The leak checker of the sanitizer build reports what the X and D-Bus client
// libraries keep for the life of the process. They are kept loaded, so that
// their frames can be named, and their allocations are not counted.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libX11.so\nleak:libXcursor.so\nleak:libXi.so\n"
         "leak:libXrandr.so\nleak:libxkbcommon.so\nleak:libGLX\nleak:libGL.so\n"
         "leak:libgallium\nleak:swrast_dri\nleak:libLLVM\n";
}

namespace vardun {
namespace {

// Sets an environment variable for the test's duration (nullptr: unset).
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvOverride() {
    if (old_)
      setenv(name_.c_str(), old_->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A virtual X server on a display number it picks itself, stopped at the end.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
      pid_ = -1;
      close(fds[0]);
      return;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }
  // The X server goes away at once, as a crashed or closed one does.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

bool XvfbInstalled() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
    if (std::filesystem::exists(std::filesystem::path(dir) / "Xvfb")) return true;
  return false;
}

TEST(WindowGraphics, WithoutDisplayOpenFailsWithAGermanReason) {
  EnvOverride display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  WindowGraphicsDevice device;
  EXPECT_FALSE(device.Open());
  EXPECT_EQ(device.Problem().find("Kein Bildschirm"), 0u) << device.Problem();
}

TEST(WindowGraphics, OffscreenDriverCountsAsNoDisplay) {
  EnvOverride display("DISPLAY", ":99"), driver("SDL_VIDEODRIVER", "offscreen");
  WindowGraphicsDevice device;
  EXPECT_FALSE(device.Open());
  EXPECT_NE(device.Problem().find("offscreen"), std::string::npos) << device.Problem();
}

TEST(WindowGraphics, ADisplayThatIsNotThereIsNamed) {
  EnvOverride display("DISPLAY", ":4242"), wayland("WAYLAND_DISPLAY", nullptr),
      driver("SDL_VIDEODRIVER", nullptr);
  WindowGraphicsDevice device;
  EXPECT_FALSE(device.Open());
  EXPECT_NE(device.Problem().find("Der Bildschirm \":4242\" (DISPLAY) ist nicht erreichbar"),
            std::string::npos)
      << device.Problem();
  EXPECT_EQ(device.Problem().find("offscreen"), std::string::npos) << device.Problem();
}

// The X server going away while the window is open: the terminal is given
// back first and the program ends with a message, without hanging in the
// window's close.
TEST(WindowGraphics, LosingTheDisplayGivesTheTerminalBackAndEnds) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb not installed";
  if (!testing::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  VirtualDisplay x;
  ASSERT_FALSE(x.display().empty());
  testing::TerminalRun run({VARDUN_TERM_PROBE}, "xterm-256color",
                           "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                               testing::TerminalRun::LocaleArgs("C.UTF-8") +
                               " DISPLAY=" + x.display());
  ASSERT_TRUE(run.tmux().WaitForText("READY"));
  run.tmux().Literal("G");
  usleep(1500 * 1000);
  x.Kill();
  ASSERT_TRUE(run.tmux().WaitForText("EXIT=", 20)) << run.tmux().Line(1);
  EXPECT_TRUE(run.tmux().WaitForText("Verbindung zum Bildschirm"));
  run.ExpectRestored("EXIT=");
}

// Runs xdotool with `args`; its output, empty when it failed.
std::string XdoTool(const std::string& display, const std::string& args) {
  const std::string cmd = "DISPLAY=" + display + " xdotool " + args + " 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    if (pclose(p) != 0) out.clear();
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

bool XdoToolInstalled() {
  return std::filesystem::exists("/usr/bin/xdotool");
}

// The program itself in a terminal, the graphics map opened with a click on
// " Alles darstellen " and left with a click on its own "Ende" in the
// window, each click a press, a pause and a release: the window (SDL loaded
// only now) takes the click while the map waits at rest, and the menu is
// back in the terminal.
TEST(WindowGraphics, TheMapOpensFromTheMenuAndEndsWithAClickInItsWindow) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb not installed";
  if (!XdoToolInstalled()) GTEST_SKIP() << "xdotool not installed";
  if (!testing::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  VirtualDisplay x;
  ASSERT_FALSE(x.display().empty());
  testing::TempGameDir game;
  const std::string made = std::string(VARDUN_BINARY) + " new-game " + game.Path("spiel").string() +
                           " --seed 3 --size small >/dev/null";
  ASSERT_EQ(std::system(made.c_str()), 0);
  // The X and SDL libraries loaded with the window keep what they allocated;
  // that is no leak of the program's.
  testing::TerminalRun map(
      {VARDUN_BINARY, "--game-dir", game.Path("spiel").string()}, "xterm-256color",
      "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + testing::TerminalRun::LocaleArgs("C.UTF-8") +
          " ASAN_OPTIONS=detect_leaks=0 DISPLAY=" + x.display());
  auto& tmux = map.tmux();
  ASSERT_TRUE(tmux.WaitForText("   Ende   "));
  const bool sgr = tmux.Format("#{mouse_sgr_flag}") == "1";
  tmux.Literal(testing::MouseReport(sgr, 0, 4, 4, false));
  usleep(150 * 1000);
  tmux.Literal(testing::MouseReport(sgr, 0, 4, 4, true));

  std::string window;
  ASSERT_TRUE(testing::TmuxSession::WaitUntil(
      [&] { return !(window = XdoTool(x.display(), "search --classname vardun")).empty(); }, 20))
      << tmux.Line(1);
  window = window.substr(0, window.find('\n'));
  // The map's "Ende" at screen pixel (500, 360), enlarged as the window is.
  std::string size;
  ASSERT_TRUE(testing::TmuxSession::WaitUntil(
      [&] { return !(size = XdoTool(x.display(), "getwindowgeometry " + window)).empty(); }, 10));
  const auto by = size.find("Geometry: ");
  ASSERT_NE(by, std::string::npos) << size;
  const int width = std::atoi(size.c_str() + by + 10);
  const int scale = std::max(1, width / 640);
  usleep(1000 * 1000);  // the map drawn and at rest
  XdoTool(x.display(), "mousemove --window " + window + " " + std::to_string(500 * scale) + " " +
                           std::to_string(360 * scale));
  usleep(100 * 1000);
  XdoTool(x.display(), "mousedown 1");
  usleep(150 * 1000);
  XdoTool(x.display(), "mouseup 1");
  ASSERT_TRUE(testing::TmuxSession::WaitUntil(
      [&] { return XdoTool(x.display(), "search --classname vardun").empty(); }, 20))
      << "the window stayed open";
  // The menu comes back once the map has closed its window (slow in the
  // sanitizer build); a click before it reads the mouse is no click, so "Ende"
  // is clicked until the program ends.
  for (int tries = 0; tries < 10; ++tries) {
    tmux.Literal(testing::MouseReport(sgr, 0, 4, 69, false));
    usleep(150 * 1000);
    tmux.Literal(testing::MouseReport(sgr, 0, 4, 69, true));
    if (tmux.WaitForText("EXIT=", 3)) break;
  }
  map.ExpectRestored("EXIT=0");
}

// Loads the libraries SDL opens for X so that they stay after SDL closes them.
void KeepXLibrariesLoaded() {
  for (const char* lib :
       {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXfixes.so.3",
        "libXrandr.so.2", "libXss.so.1", "libxkbcommon.so.0", "libGL.so.1", "libGLX.so.0",
        "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

TEST(WindowGraphics, ShowsTheFramebufferAndReadsInputUnderXvfb) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb not installed";
  KeepXLibrariesLoaded();
  VirtualDisplay x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  EnvOverride display("DISPLAY", x.display().c_str()), wayland("WAYLAND_DISPLAY", nullptr),
      driver("SDL_VIDEODRIVER", nullptr);
  WindowGraphicsDevice device;
  ASSERT_TRUE(device.Open()) << device.Problem();
  EXPECT_EQ(device.scale(), 2);  // 1280 x 1024 fits the picture twice

  Framebuffer fb;
  fb.FillRect(100, 50, 103, 53, 12);
  device.Present(fb);
  EXPECT_EQ(device.ShownPixel(101, 52), kVgaPalette[12]);
  EXPECT_EQ(device.ShownPixel(104, 52), kVgaPalette[0]);
  fb.SetPixel(104, 52, 14);
  device.Present(fb);
  EXPECT_EQ(device.ShownPixel(104, 52), kVgaPalette[14]);

  // The pointer is really moved, and the state follows it in screen pixels.
  device.MovePointer(320, 240);
  EXPECT_EQ(device.ReadMouse().x, 320);
  for (int i = 0; i < 50; ++i) device.ReadMouse();
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  EXPECT_EQ(wx / 2, 320);
  EXPECT_EQ(wy / 2, 240);

  // Events of the window: a left button press in window pixels, text and an
  // extended key.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 2 * 202 + 1;
  e.button.y = 2 * 204;
  SDL_PushEvent(&e);
  MouseState m = device.ReadMouse();
  EXPECT_EQ(m.buttons, 1);
  EXPECT_EQ(m.x, 202);
  EXPECT_EQ(m.y, 204);
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 2 * 202;
  e.button.y = 2 * 204;
  SDL_PushEvent(&e);
  EXPECT_EQ(device.ReadMouse().buttons, 0);

  e = {};
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "\xC3\xBC");  // ü
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_UP;
  SDL_PushEvent(&e);
  EXPECT_EQ(device.ReadKey(), std::optional<std::string>("\x81"));
  EXPECT_EQ(device.ReadKey(), std::optional<std::string>(std::string("\0H", 2)));
  EXPECT_EQ(device.ReadKey(), std::nullopt);
  // The window's close button is remembered until the window is closed.
  EXPECT_FALSE(device.CloseRequested());
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&e);
  device.ReadMouse();
  EXPECT_TRUE(device.CloseRequested());
  device.Close();
  EXPECT_FALSE(device.CloseRequested());
  EXPECT_EQ(device.ShownPixel(0, 0), std::nullopt);
}

TEST(WindowGraphics, KeysInTheDosForm) {
  struct Case {
    int sym, mod;
    std::string key;
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, "\r"},
      {SDLK_ESCAPE, 0, "\x1b"},
      {SDLK_BACKSPACE, 0, "\b"},
      {SDLK_TAB, 0, "\t"},
      {SDLK_DOWN, 0, std::string("\0P", 2)},
      {SDLK_LEFT, 0, std::string("\0K", 2)},
      {SDLK_RIGHT, 0, std::string("\0M", 2)},
      {SDLK_HOME, 0, std::string("\0G", 2)},
      {SDLK_END, 0, std::string("\0O", 2)},
      {SDLK_DELETE, 0, std::string("\0S", 2)},
      {SDLK_F1, 0, std::string("\0;", 2)},
      {SDLK_F10, 0, std::string("\0D", 2)},
      {SDLK_c, KMOD_LCTRL, "\x03"},
      {SDLK_a, 0, ""},  // letters come as text
      {SDLK_LSHIFT, KMOD_LSHIFT, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DosKeyForSdlKey(c.sym, c.mod), c.key) << c.sym;
}

}  // namespace
}  // namespace vardun
