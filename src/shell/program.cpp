#include "shell/program.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "console/console.h"
#include "console/line_editor.h"
#include "devices/event_script.h"
#include "devices/headless_backend.h"
#include "devices/png_writer.h"
#include "devices/screen_dump.h"
#include "devices/terminal_backend.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/durable_file.h"
#include "platform/file_system.h"
#include "platform/game_error.h"
#include "platform/game_lock.h"
#include "platform/history.h"
#include "platform/leftovers.h"
#include "platform/output_guard.h"
#include "platform/settings.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "worldgen/replace_game.h"

namespace vardun {
namespace {

// Expects UTF-8, so texts held in code page 437 go through Cp437ToUtf8 first.
void Complain(const std::string& utf8) {
  std::cerr << "vardun: " << utf8 << "\n";
}

// Writes a screen dump where the game master asked for it, after the output
// guard has let it through.
void WriteDump(const std::filesystem::path& requested, OutputKind kind, const GameDir& dir,
               const std::string& text) {
  OutputTarget target;
  std::string problem;
  if (!CheckOutput(requested, kind, &dir, target, problem)) {
    Complain(problem);
    return;
  }
  if (target.toStdout) {
    std::cout << text << std::flush;
    return;
  }
  try {
    WriteFileDurably(ProgramFileSystem(), target.path, text);
  } catch (const GameError&) {
    Complain("Kann " + requested.string() + " nicht schreiben.");
  }
}

// Refuses an output named on the command line before anything runs.
bool OutputAllowed(const std::optional<std::filesystem::path>& requested, OutputKind kind,
                   const GameDir& dir) {
  // An output that was not asked for counts as allowed. The resolved target is dropped here;
  // WriteDump works it out again after the run.
  if (!requested) return true;
  OutputTarget target;
  std::string problem;
  if (CheckOutput(*requested, kind, &dir, target, problem)) return true;
  Complain(problem);
  return false;
}

}  // namespace

int RunProgram(const ProgramOptions& options) {
  std::error_code ec;
  const std::filesystem::path startDir = std::filesystem::current_path(ec);
  std::filesystem::path gameDir = std::filesystem::absolute(options.gameDir, ec);
  if (!std::filesystem::is_directory(gameDir, ec)) {
    Complain("Das Spielverzeichnis " + gameDir.string() + " gibt es nicht.");
    return kExitStartFailed;
  }
  GameDir dir(gameDir);

  std::optional<Settings> read = ReadSettings(gameDir, options.configFile, startDir, std::cerr);
  if (!read) return kExitStartFailed;
  Settings settings = std::move(*read);

  // A directory without a game gets no lock and no history either.
  if (HoldsNoGame(dir)) {
    Complain(MissingTurnFileMessage(gameDir));
    return kExitStartFailed;
  }

  // One program per game: a second one refuses before it writes anything.
  std::string refusal;
  std::optional<GameLock> lock = GameLock::Take(gameDir, refusal);
  if (!lock) {
    Complain(refusal);
    return kExitStartFailed;
  }
  // A command the last run left unfinished (killed, crashed) is taken back.
  // One history for the whole run: the menu's marks, every command and "U"
  // use it, so its connection and the rows it read stay open between them.
  History history(gameDir);
  std::string interrupted;
  try {
    if (auto label = history.Recover())
      interrupted = "Der Befehl \"" + Cp437ToUtf8(*label) +
                    "\" wurde unterbrochen; das Spiel steht wieder wie vor dem Befehl.";
  } catch (const GameError& e) {
    Complain(Cp437ToUtf8(e.what()));
    return kExitStartFailed;
  }
  if (!interrupted.empty() && options.eventsFile) Complain(interrupted);

  if (!OutputAllowed(options.screenOut, OutputKind::kScreenDump, dir) ||
      !OutputAllowed(options.coloursOut, OutputKind::kColourDump, dir) ||
      !OutputAllowed(options.graphicsOut, OutputKind::kPng, dir))
    return kExitStartFailed;

  std::unique_ptr<ConsoleBackend> backend;
  HeadlessBackend* headless = nullptr;
  TerminalBackend* terminal = nullptr;
  SharedState state;
  {
    // The checks, sweeps and reads of the start share one listing of the
    // game directory (a command lists it anew).
    CommandFiles atStart(dir);
    std::vector<std::string> names;
    try {
      names = dir.Names();
    } catch (const GameError&) {
      // Unreadable: the turn file's reader below says so.
    }
    if (auto clash = dir.FindCaseClash()) {
      Complain("Das Spielverzeichnis ist beschädigt: die Dateien " + *clash +
               " unterscheiden sich nur in Groß- und Kleinschreibung.");
      return kExitStartFailed;
    }

    // A killed run may have left temporary files beside the game's.
    leftovers::InstallSignalCleanup();
    leftovers::SweepGameDir(gameDir, names);

    // A new game whose exchange a kill cut short is finished or undone.
    bool exchanged = false;
    try {
      exchanged =
          RecoverReplacement(gameDir, {settings.archiveDirectory}, history.Existing(), &names);
    } catch (const std::exception& e) {
      Complain(e.what());
      return kExitStartFailed;
    }

    if (options.eventsFile) {
      // A directory opens as a stream on Linux but reads nothing: it is no
      // events file.
      std::ifstream in;
      if (!std::filesystem::is_directory(*options.eventsFile, ec))
        in.open(*options.eventsFile, std::ios::binary);
      std::ostringstream text;
      if (in.is_open()) text << in.rdbuf();
      if (!in.is_open() || in.bad()) {
        Complain("Die Ereignisdatei " + options.eventsFile->string() + " ist nicht lesbar.");
        return kExitStartFailed;
      }
      try {
        auto h = std::make_unique<HeadlessBackend>(ParseEventScript(text.str()));
        headless = h.get();
        backend = std::move(h);
      } catch (const EventScriptError& e) {
        Complain(options.eventsFile->string() + ", " + e.message);
        return kExitStartFailed;
      }
    }

    std::optional<int> turn;
    try {
      // After an exchange the listing is the old game's: the new one is read
      // as it is now.
      turn = exchanged ? ReadTurnNumber(GameDir(gameDir)) : ReadTurnNumber(dir);
    } catch (const GameError& e) {
      Complain(Cp437ToUtf8(e.what()));
      return kExitStartFailed;
    }
    if (!turn) {
      Complain(MissingTurnFileMessage(gameDir));
      return kExitStartFailed;
    }
    state.turnNumber = *turn;
  }

  if (!backend) {
    try {
      auto t = MakeTerminalBackend(settings.asciiGlyphs);
      terminal = t.get();
      backend = std::move(t);
    } catch (const TerminalError& e) {
      Complain(Cp437ToUtf8(e.message));
      return kExitStartFailed;
    }
  }

  PrepareScratch(settings);
  Random rng;
  rng.SetFixedSeed(options.seed);
  Console con(*backend);
  con.SetSound(settings.sound);
  Session session{con, state, settings, dir, rng};
  session.history = &history;

  int status = kExitOk;
  std::string failure;  // printed once the terminal is the user's again
  try {
    if (!interrupted.empty() && !options.eventsFile) {
      con.Color(colour::kText);
      con.ClearScreen();
      con.PrintAt(12, 1, Utf8ToCp437(interrupted));
      con.Locate(25, 1);
      WaitKey(con);
    }
    con.MouseReset();
    con.MouseMoveTo(4, 41);
    con.MouseCursor(1);
    MainMenu(session);
  } catch (const InputExhausted&) {
    status = con.waitingInMainMenu ? kExitOk : kExitInputUsedUp;
  } catch (const GameError& e) {
    failure = Cp437ToUtf8(e.what());
    status = kExitFailed;
  } catch (const std::exception& e) {
    failure = std::string("Unerwarteter Fehler: ") + e.what();
    status = kExitFailed;
  }
  if (terminal) terminal->Shutdown();
  if (!failure.empty()) Complain(failure);

  // Exit: the files are closed by now; go to the exit directory.
  if (!settings.exitDirectory.empty() && chdir(settings.exitDirectory.c_str()) != 0) {
    // Nothing depends on it; the program ends anyway.
  }
  if (headless) {
    if (options.screenOut)
      WriteDump(*options.screenOut, OutputKind::kScreenDump, dir,
                DumpScreens(headless->snapshots(), con.screen(), false));
    if (options.coloursOut)
      WriteDump(*options.coloursOut, OutputKind::kColourDump, dir,
                DumpScreens(headless->snapshots(), con.screen(), true));
    if (options.graphicsOut) {
      std::string problem;
      if (!headless->lastGraphics())
        Complain("Es wurde kein Grafikbild gezeigt; " + options.graphicsOut->string() +
                 " wird nicht geschrieben.");
      else if (!WritePng(*options.graphicsOut, *headless->lastGraphics(), 1, problem, &dir))
        Complain(Cp437ToUtf8(problem));
    }
  }
  return status;
}

}  // namespace vardun
