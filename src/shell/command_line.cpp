/*
 * Turns the program's arguments into one action and its exit code. The options are declared first,
 * each bound to a local variable; the parse then fills these, and a chain of tests hands them to
 * the command of the verb that was named. Without a verb the same options become ProgramOptions
 * and the console itself starts. Faults of the command line and unusable directories are answered
 * on stderr before a command starts, while a GameError thrown further down is turned into a
 * message and an exit code by the outermost function.
 */
#include "shell/command_line.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

#include "map/graphics_map_draw.h"
#include "map/map_picture.h"
#include "map/player_map.h"
#include "platform/command_files.h"
#include "platform/cp437.h"
#include "platform/game_error.h"
#include "platform/settings.h"
#include "shell/command_line_german.h"
#include "shell/history_command.h"
#include "shell/letters_command.h"
#include "shell/orders_command.h"
#include "shell/program.h"
#include "shell/show_file.h"
#include "shell/startup.h"
#include "turn/input_check.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

// Runs in three stages that must keep their order: declare options and verbs, parse, dispatch.
// Each dispatch block returns, so the first parsed verb in the order of the blocks decides, and
// the code after the last block is reached only when no verb was parsed.
int RunVerb(int argc, char** argv) {
  CLI::App app{"vardun: die Spielleiterkonsole für Vardun"};
  MakeGerman(app, "vardun 0.1");

  ProgramOptions opts;
  // Stands for the current directory when --game-dir is not given; the verbs make it absolute
  // before they use it.
  std::string gameDir = ".";
  std::string config, events, screenOut, coloursOut, graphicsOut;
  uint64_t seed = 0;
  app.add_option("--game-dir", gameDir, "Spielverzeichnis (Vorgabe: das aktuelle Verzeichnis)");
  app.add_option("--config", config,
                 "Einstellungsdatei (Vorgabe: vardun.toml im Spielverzeichnis)");
  // The option is kept because the three output options below need it: --screen-out without
  // --events, for instance, is refused by the parse.
  auto* eventsOpt =
      app.add_option("--events", events, "Ereignisdatei: ohne Terminal ablaufen lassen");
  app.add_option("--screen-out", screenOut, "Bildschirminhalt am Ende (mit --events)")
      ->needs(eventsOpt);
  app.add_option("--colours-out", coloursOut, "Bildschirmfarben am Ende (mit --events)")
      ->needs(eventsOpt);
  app.add_option("--graphics-out", graphicsOut, "letztes Grafikbild am Ende als PNG (mit --events)")
      ->needs(eventsOpt);
  // A negative number would wrap around to a huge seed.
  const auto notNegative = [](const std::string& text) {
    // CLI11 takes an empty string from a check as "valid" and any other string as the error
    // message.
    return text.find('-') == std::string::npos
               ? std::string()
               : std::string("Der Startwert darf nicht negativ sein");
  };
  auto* seedOpt =
      app.add_option("--seed", seed, "fester Startwert des Zufallsgenerators")->check(notNegative);

  // Only the verbs the command line names are made: making all of them is
  // most of the parse's cost, and a word that names no verb is read the same
  // either way (an option's value is taken whatever it says). Help and
  // version show them all.
  bool everyVerb = false;
  // The views point into argv, which outlives this set, so no word is copied.
  std::set<std::string_view> words;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A prefix test is enough here: a word that merely begins like one of these makes more verbs
    // than needed but changes nothing in how the line is parsed.
    if (arg.starts_with("-h") || arg.starts_with("--help") || arg.starts_with("--version"))
      everyVerb = true;
    words.insert(arg);
  }
  // True for a word anywhere on the line, even one that is an option's value, as in "--config
  // show". A verb being made therefore does not mean it was called, which is why the dispatch
  // below tests the parsed state as well as the pointer.
  const auto named = [&](std::string_view verb) { return everyVerb || words.contains(verb); };

  // map-picture: the map as a PNG, without a window.
  CLI::App* picture = nullptr;
  // The variables of a verb stand outside its if block because CLI11 keeps references to them and
  // writes to them during the parse; inside the block they would be gone by then.
  std::string pictureFile;
  MapPictureRequest pictureRequest;
  bool picturePlayer = false;
  // Optional because the default depends on --player, which may come later on the line; it is
  // chosen only at the dispatch.
  std::optional<int> pictureScaleGiven;
  if (named("map-picture")) {
    picture = app.add_subcommand("map-picture", "Karte als PNG-Bild schreiben, ohne Fenster");
    // Lets options the verb does not know go up to the main app, so that --game-dir may also stand
    // after the verb, as in "map-picture karte.png --game-dir spiel".
    picture->fallthrough();
    picture->add_option("DATEI", pictureFile, "PNG-Datei")->required();
    picture->add_option("--view", pictureRequest.view,
                        "Ansicht: " + ViewNames() + " (Vorgabe: Gelände)");
    picture->add_option("--realm", pictureRequest.realm, "Reich für Reiche und Sichtbereich");
    picture->add_option("--scale", pictureScaleGiven,
                        "Vergrößerung 1 bis 16, mit --player 1 bis 8 (Vorgabe: 1, mit --player 2)");
    picture->add_flag("--menu", pictureRequest.menu,
                      "die Menüspalte des Kartenbildschirms mitzeichnen");
    picture->add_flag("--player", picturePlayer,
                      "die Karte eines Spielers: nur was das Reich (--realm) kennt, mit Legende");
  }
  CLI::App* show = nullptr;
  std::string showName;
  std::optional<int> showRecord;
  if (named("show")) {
    show = app.add_subcommand("show", "eine Spieldatei als Tabelle ausgeben");
    show->add_option("DATEI", showName,
                     "Dateiname im Spielverzeichnis, z. B. land.dat oder heere.A")
        ->required();
    show->add_option("--record", showRecord, "nur diesen Satz (bei Textdateien: diese Zeile)");
    show->fallthrough();
  }

  // new-game: a whole new game directory from a seed.
  CLI::App* newGame = nullptr;
  // Kept to tell a given seed from none after the parse. This --seed belongs to the verb and fills
  // newGameOptions.seed, apart from the main option of the same name, which goes to the console
  // run.
  CLI::Option* newGameSeed = nullptr;
  std::string newGameDir, newGameSize = "standard";
  NewGameOptions newGameOptions;
  if (named("new-game")) {
    newGame = app.add_subcommand("new-game",
                                 "ein neues Spiel anlegen (Karte, Reiche, Heere, erster Spielzug)");
    newGame->add_option("VERZEICHNIS", newGameDir, "Spielverzeichnis, wird angelegt")->required();
    newGameSeed =
        newGame->add_option("--seed", newGameOptions.seed, "Startwert (Vorgabe: aus der Uhrzeit)")
            ->check(notNegative);
    newGame->add_option("--size", newGameSize, "small, standard oder large (Vorgabe: standard)")
        ->check(OneOf({"small", "standard", "large"}));
    newGame->add_option("--turn", newGameOptions.turn, "Nummer des ersten Spielzugs (Vorgabe: 1)")
        ->check(WholeNumberIn(1, 999));
    newGame->add_option("--archive", newGameOptions.archiveDir,
                        "Archiv der Heeresdateien (Vorgabe: alt neben dem Spielverzeichnis)");
    newGame->add_flag("--force", newGameOptions.force, "ein vorhandenes Spiel ersetzen");
  }

  // letters: every realm's letter as UTF-8 text or as a ready-to-send e-mail.
  CLI::App* letters = nullptr;
  std::string lettersDir;
  bool lettersSend = false;
  std::vector<std::string> lettersAgain;
  if (named("letters")) {
    letters = app.add_subcommand(
        "letters",
        "die Briefe als UTF-8-Text oder, mit Adressen in vardun.toml, als E-Mail (.eml), jeder "
        "mit der Karte seines Reiches");
    letters->add_option("VERZEICHNIS", lettersDir, "Verzeichnis für die Briefe, wird angelegt")
        ->required();
    letters->add_flag("--send", lettersSend,
                      "die E-Mails danach über sendmail versenden, was noch nicht gesendet ist");
    letters->add_option(
        "--again", lettersAgain,
        "den Brief dieses Reiches noch einmal senden (mit --send; mehrfach möglich)");
    letters->fallthrough();
  }

  // check: every input file of the turn against the game, changing nothing.
  CLI::App* check = nullptr;
  std::vector<std::string> checkRealms;
  bool checkJson = false;
  if (named("check")) {
    check = app.add_subcommand(
        "check", "die Eingabedateien des Spielzugs prüfen, mit Datei und Zeile jedes Fundes");
    check->add_option("REICH", checkRealms, "nur diese Reiche (Vorgabe: alle)");
    check->add_flag("--json", checkJson, "jeden Fund als eine Zeile JSON ausgeben");
    check->fallthrough();
  }

  // orders: the players' mails into the order files, checked and answered.
  CLI::App* orders = nullptr;
  // Kept so that the dispatch can tell a given --turn from the plain 0 that ordersTurn starts
  // with.
  CLI::Option* ordersTurnOpt = nullptr;
  OrdersArguments ordersArgs;
  std::string ordersReplies;
  int ordersTurn = 0;
  if (named("orders")) {
    orders = app.add_subcommand(
        "orders", "die Befehle der Spieler aus ihren Mails eintragen, prüfen und beantworten");
    orders->add_option("QUELLE", ordersArgs.sources, "Maildir, mbox-Datei oder .eml-Dateien")
        ->required();
    orders->add_flag("--dry-run", ordersArgs.dryRun,
                     "nur zeigen, was eingetragen und beantwortet würde; nichts schreiben");
    orders->add_flag("--send", ordersArgs.send,
                     "die Antworten danach über sendmail versenden ([letters] sendmail)");
    orders->add_option("--replies", ordersReplies,
                       "Verzeichnis für die Antworten (Vorgabe: briefe im Spielverzeichnis)");
    ordersTurnOpt =
        orders->add_option("--turn", ordersTurn, "Spielzug der Befehle (Vorgabe: der anstehende)")
            ->check(CLI::Range(1, 999));
    orders->fallthrough();
  }

  // history and undo: the commands run, and going back before one of them.
  CLI::App* history = nullptr;
  bool historyTurn = false;
  if (named("history")) {
    history = app.add_subcommand("history", "die ausgeführten Befehle, der neueste zuerst");
    history->add_flag("--turn", historyTurn, "die zwanzig Schritte des Spielzugs: gelaufen, offen");
    history->fallthrough();
  }
  CLI::App* undo = nullptr;
  int undoCount = 1;
  if (named("undo")) {
    undo = app.add_subcommand(
        "undo", "das Spiel auf den Stand vor dem letzten (oder N-letzten) Befehl zurücksetzen");
    undo->add_option("N", undoCount, "der wievielte letzte Befehl (Vorgabe: 1)")
        ->check(WholeNumberIn(1, 100000));
    undo->fallthrough();
  }

  GroupSubcommands(app);

  try {
    // Fills the bound variables and reports by exception. Help and version are exceptions derived
    // from ParseError too, so their handlers must come before the general one, or a call for help
    // would end as an error.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << app.version() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "vardun: " << GermanParseError(e) << "\nMehr dazu mit --help.\n";
    return kExitStartFailed;
  }

  // The pointer is null when the verb was not made; the App itself converts to true only when the
  // parse met the verb. Both tests are needed, in this order.
  if (picture != nullptr && *picture) {
    std::error_code ec;
    // With an error_code the filesystem calls report failure by their result instead of throwing
    // filesystem_error, which RunCommandLine does not catch. A directory that cannot be examined
    // is thus answered like a missing one.
    if (!std::filesystem::is_directory(gameDir, ec)) {
      std::cerr << "vardun: Das Spielverzeichnis " << gameDir << " gibt es nicht.\n";
      return kExitStartFailed;
    }
    const GameDir dir(std::filesystem::absolute(gameDir, ec));
    if (picturePlayer) {
      // The view is tested by its value, not by whether the option was given, so "--view Gelände"
      // together with --player passes.
      if (pictureRequest.menu || pictureRequest.view != "Gelände") {
        std::cerr << "vardun: --player zeichnet die Karte eines Spielers; --view und --menu "
                     "gelten dort nicht.\n";
        return 2;
      }
      // A turn number that is absent goes on as 0 here, whereas the check verb stops without one.
      return PlayerMapCommand(dir, pictureRequest.realm, ReadTurnNumber(dir).value_or(0),
                              pictureFile, pictureScaleGiven.value_or(kPlayerMapDefaultScale),
                              std::cerr);
    }
    return MapPictureCommand(dir, pictureRequest, pictureFile, pictureScaleGiven.value_or(1),
                             std::cerr);
  }
  const bool historyNamed = history != nullptr && *history;
  // Both verbs need the same existing directory, so they share the test; inside, historyNamed
  // alone decides, since undo must have been parsed when it is false.
  if (historyNamed || (undo != nullptr && *undo)) {
    std::error_code ec;
    if (!std::filesystem::is_directory(gameDir, ec)) {
      std::cerr << "vardun: Das Spielverzeichnis " << gameDir << " gibt es nicht.\n";
      return kExitStartFailed;
    }
    const auto dir = std::filesystem::absolute(gameDir, ec);
    return historyNamed ? HistoryCommand(dir, historyTurn, std::cout, std::cerr)
                        : UndoCommand(dir, undoCount, std::cout, std::cerr);
  }
  if (newGame != nullptr && *newGame) {
    // Without --seed the clock gives one, cut to its last nine digits: a count of 1234567890123
    // becomes 567890123.
    if (!*newGameSeed)
      newGameOptions.seed = static_cast<uint64_t>(
          std::chrono::system_clock::now().time_since_epoch().count() % 1000000000);
    // Dereferenced without a test because the OneOf check lets only the three size names through.
    // A new size has to be known to both that list and ParseGameSize.
    newGameOptions.size = *ParseGameSize(newGameSize);
    return NewGameCommand(newGameDir, newGameOptions, std::cout, std::cerr);
  }
  if (letters != nullptr && *letters) {
    LettersArguments args;
    args.gameDir = gameDir;
    args.configFile = config;
    args.outDir = lettersDir;
    args.send = lettersSend;
    args.again = lettersAgain;
    // The whole line is handed on, program name included, as it was typed.
    args.commandLine.assign(argv, argv + argc);
    return LettersCommand(args, std::cout, std::cerr);
  }
  if (orders != nullptr && *orders) {
    ordersArgs.gameDir = gameDir;
    ordersArgs.configFile = config;
    ordersArgs.repliesDir = ordersReplies;
    // Left unset without --turn, so that OrdersCommand can tell that no turn was named.
    if (*ordersTurnOpt) ordersArgs.turn = ordersTurn;
    ordersArgs.commandLine.assign(argv, argv + argc);
    return OrdersCommand(ordersArgs, std::cout, std::cerr);
  }
  if (check != nullptr && *check) {
    std::error_code ec;
    if (!std::filesystem::is_directory(gameDir, ec)) {
      std::cerr << "vardun: Das Spielverzeichnis " << gameDir << " gibt es nicht.\n";
      return kExitStartFailed;
    }
    const GameDir dir(std::filesystem::absolute(gameDir, ec));
    // The check reads many files by name and changes none: one listing of
    // the game directory, as a command has, serves all of them.
    CommandFiles reads(dir);
    std::optional<int> turn;
    // Caught here rather than in RunCommandLine, so that the message names the verb and the exit
    // code is kExitStartFailed instead of kExitFailed.
    try {
      turn = ReadTurnNumber(dir);
    } catch (const GameError& e) {
      std::cerr << "vardun check: " << Cp437ToUtf8(e.what()) << "\n";
      return kExitStartFailed;
    }
    if (!turn) {
      std::cerr << "vardun check: spielzug.dat fehlt oder ist nicht lesbar.\n";
      return kExitStartFailed;
    }
    return CheckCommand(dir, *turn, checkRealms, checkJson, std::cout, std::cerr);
  }
  if (show != nullptr && *show) {
    std::error_code ec;
    // show only reads: a path names the file's directory as the game's.
    const std::filesystem::path shown(showName);
    // "spiel/land.dat" gives the directory "spiel" and the name "land.dat", overriding --game-dir;
    // a bare "land.dat" leaves the directory as it was.
    if (shown.has_parent_path()) {
      gameDir = shown.parent_path().string();
      showName = shown.filename().string();
    }
    return ShowGameFile(GameDir(std::filesystem::absolute(gameDir, ec)), showName, showRecord,
                        std::cout, std::cerr);
  }

  opts.gameDir = gameDir;
  opts.configFile = config;
  // An empty string means the option was not given, and its field in opts then stays untouched.
  if (!events.empty()) opts.eventsFile = events;
  if (!screenOut.empty()) opts.screenOut = screenOut;
  if (!coloursOut.empty()) opts.coloursOut = coloursOut;
  if (!graphicsOut.empty()) opts.graphicsOut = graphicsOut;
  // The option is asked, not the value, because 0 is a seed a user may give.
  if (*seedOpt) opts.seed = seed;
  return RunProgram(opts);
}

}  // namespace

// Only GameError is handled, and its text is converted from code page 437 for the UTF-8 output.
// Exit codes returned by RunVerb pass through unchanged.
int RunCommandLine(int argc, char** argv) {
  // A game file the verb cannot use (a pipe or a link where spielzug.dat
  // belongs, a file the disk refuses) ends the run with its message, never
  // with an abort.
  try {
    return RunVerb(argc, argv);
  } catch (const GameError& e) {
    std::cerr << "vardun: " << Cp437ToUtf8(e.what()) << "\n";
    return kExitFailed;
  }
}

}  // namespace vardun
