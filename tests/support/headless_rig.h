// Runs console code in-process on the headless backend with a scripted input,
// and reads back the screen cells: the common fixture of screen tests.
#pragma once

#include <string>

#include "console/console.h"
#include "console/session.h"
#include "console/shared_state.h"
#include "devices/event_script.h"
#include "devices/headless_backend.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/game_dir.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/temp_dir.h"

namespace vardun::test {

class HeadlessRig {
 public:
  // script: the events, as in an events file. gameDir: where the session's
  // files live (a fresh temporary directory when empty).
  explicit HeadlessRig(const std::string& script, std::filesystem::path gameDir = {})
      : backend_(ParseEventScript(script)),
        con_(backend_),
        dir_(gameDir.empty() ? temp_.path() : gameDir),
        session_{con_, state_, settings_, dir_, rng_} {
    settings_.sound = true;
    rng_.SetFixedSeed(1);
  }

  Console& con() { return con_; }
  SharedState& state() { return state_; }
  Session& session() { return session_; }
  Settings& settings() { return settings_; }
  HeadlessBackend& backend() { return backend_; }
  const GameDir& dir() const { return dir_; }
  // The session's files are reached through `fs` from now on (a
  // FaultyFileSystem that outlives the rig's commands).
  void UseFileSystem(FileSystem& fs) { dir_ = GameDir(dir_.root(), &fs); }

  // Runs f(); true when it returned, false when it still waited for input
  // when the script was used up.
  template <typename F>
  bool Run(F&& f) {
    try {
      f();
      return true;
    } catch (const InputExhausted&) {
      return false;
    }
  }

  // Row r (1-based) of the screen as UTF-8, all 80 columns.
  std::string Row(int r) const {
    std::string out;
    for (int c = 1; c <= kScreenCols; ++c)
      AppendUtf8(out, Cp437ToUnicode(con_.screen().at(r, c).ch));
    return out;
  }
  // Columns c..c+n-1 of row r as code page 437 bytes.
  std::string Text(int r, int c, int n) const {
    std::string out;
    for (int i = 0; i < n && c + i <= kScreenCols; ++i)
      out += static_cast<char>(con_.screen().at(r, c + i).ch);
    return out;
  }
  const Cell& At(int r, int c) const { return con_.screen().at(r, c); }

 private:
  TempDir temp_;
  HeadlessBackend backend_;
  Console con_;
  SharedState state_;
  Settings settings_;
  GameDir dir_;
  Random rng_;
  Session session_;
};

}  // namespace vardun::test
