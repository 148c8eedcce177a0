#include "shell/checklist.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/history.h"
#include "shell/dispatch.h"
#include "shell/history_command.h"
#include "shell/main_menu.h"
#include "shell/menu_table.h"
#include "support/command_writes.h"
#include "support/headless_rig.h"
#include "support/run_vardun.h"

namespace vardun {
namespace {

// The item whose label holds `text`.
const MenuItem& ItemWith(const std::string& text) {
  const auto& table = MenuTable();
  for (int i = 1; i <= kMenuItemCount; ++i)
    if (table[i].label.find(Utf8ToCp437(text)) != std::string::npos) return table[i];
  ADD_FAILURE() << text;
  return table[1];
}

const std::string kTeleport = " (8) (11) Teleport  ";

// A command recorded in the history as the menu records it; `changes`: it
// changed a file.
void Ran(History& history, const std::filesystem::path& dir, const std::string& label, int turn,
         bool changes = true) {
  static int n = 0;
  const int e = history.Begin(Utf8ToCp437(label), turn);
  if (changes) testing::AppendAsCommand(dir / "bericht.A", std::to_string(++n) + "\r\n");
  history.End(e);
}

// The steps of the checklist's runs, oldest first, by name.
std::vector<std::string> RunNames(const TurnChecklist& checklist) {
  std::vector<std::string> names;
  for (const StepRun& run : checklist.runs()) names.push_back(StepName(run.step));
  return names;
}

std::string HistoryTurn(const std::filesystem::path& dir) {
  std::ostringstream out, err;
  EXPECT_EQ(HistoryCommand(dir, true, out, err), 0) << err.str();
  return out.str();
}

// The line of `history --turn` for a step ("(4)").
std::string TurnLine(const std::string& out, const std::string& step) {
  const auto at = ("\n" + out).find("\n" + step + " ");
  if (at == std::string::npos) return "";
  return out.substr(at, out.find('\n', at) - at);
}

// Every step of the turn is on exactly one label, ( 3) to ( 6) and 12a
// among them; the teleport carries (8) and (11).
TEST(Checklist, TheStepsOfTheMenuLabels) {
  std::map<std::string, std::vector<int>> items;
  for (int i = 1; i <= kMenuItemCount; ++i)
    for (TurnStep step : StepsOfLabel(MenuTable()[i].label)) items[StepName(step)].push_back(i);
  ASSERT_EQ(items.size(), 21u);
  for (const auto& [step, on] : items) {
    if (step == "8" || step == "11") {
      EXPECT_EQ(on, std::vector<int>{32}) << step;
      continue;
    }
    EXPECT_EQ(on.size(), 1u) << step;
  }
  EXPECT_EQ(items["3"], std::vector<int>{36});
  EXPECT_EQ(items["4"], std::vector<int>{6});
  EXPECT_EQ(items["12a"], std::vector<int>{35});
  const struct {
    const char* label;
    std::vector<std::string> steps;
  } cases[] = {{"(0) (21) (1", {}}, {"( 12)", {"12"}}, {"12ab 112a", {}}, {"x 12a", {"12a"}}};
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (TurnStep step : StepsOfLabel(c.label)) names.push_back(StepName(step));
    EXPECT_EQ(names, c.steps) << c.label;
  }
}

// A turn worked in order: the teleport is (8) before the movement and (11)
// after it, 12a and ( 3) to ( 6) count, and nothing is twice or out of turn.
TEST(Checklist, AWholeTurnInOrder) {
  test::TempDir tmp;
  const auto dir = tmp.path();
  std::ofstream(dir / "spielzug.dat") << "3\r\n";
  History history(dir);
  Ran(history, dir, " (1) Spielzug ", 2);
  for (const char* label : {" (2) Monster ", " ( 3) Rüstkontrolle ", " ( 4) autom. rüsten ",
                            " ( 5) editieren  ", " ( 6) sortieren     ", "  (7) Bau checken  "})
    Ran(history, dir, label, 3, std::string(label) != " ( 3) Rüstkontrolle ");
  EXPECT_EQ(*TurnChecklist({}, {}, 3).StepOfRun(kTeleport), kStepTeleportBefore);
  Ran(history, dir, kTeleport, 3);
  Ran(history, dir, " (9) Startkontrolle ", 3, false);
  Ran(history, dir, "      dir *.heere   ", 3, false);  // no step
  Ran(history, dir, " (10) Bewegen       ", 3);
  EXPECT_EQ(*ReadTurnChecklist(history, 3).StepOfRun(kTeleport), kStepTeleportAfter);
  Ran(history, dir, kTeleport, 3);
  Ran(history, dir, " (12) SB sortieren  ", 3);
  Ran(history, dir, " 12a Steuern + Unterhalt ", 3);
  const TurnChecklist checklist = ReadTurnChecklist(history, 3);
  EXPECT_EQ(RunNames(checklist), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8",
                                                           "9", "10", "11", "12", "12a"}));
  const std::string out = HistoryTurn(dir);
  for (const char* step : {"(3)", "(4)", "(5)", "(6)", "(8)", "(11)", "(12a)"})
    EXPECT_EQ(TurnLine(out, step).find("offen"), std::string::npos) << out;
  EXPECT_NE(TurnLine(out, "(13)").find("offen"), std::string::npos) << out;
  EXPECT_EQ(out.find("-mal"), std::string::npos) << out;
  EXPECT_EQ(out.find("außer der Reihe"), std::string::npos) << out;
}

// A step run twice and one run after a later step are marked so.
TEST(Checklist, TwiceAndOutOfTurn) {
  test::TempDir tmp;
  const auto dir = tmp.path();
  std::ofstream(dir / "spielzug.dat") << "3\r\n";
  History history(dir);
  for (const char* label : {" (10) Bewegen       ", " (1) Spielzug ", " (9) Startkontrolle ",
                            " (10) Bewegen       ", " (10) Bewegen       ", " (2) Monster "})
    Ran(history, dir, label, std::string(label) == " (1) Spielzug " ? 2 : 3);
  const std::string out = HistoryTurn(dir);
  EXPECT_NE(TurnLine(out, "(10)").find("(2-mal)"), std::string::npos) << out;
  EXPECT_EQ(TurnLine(out, "(10)").find("außer der Reihe"), std::string::npos) << out;
  EXPECT_NE(TurnLine(out, "(2)").find("(außer der Reihe)"), std::string::npos) << out;
  EXPECT_NE(TurnLine(out, "(3)").find("offen"), std::string::npos) << out;
}

// A command taken back is no longer run, with the commands after it that
// changed nothing; the undo undone brings them back.
TEST(Checklist, AnUndoneStepIsOpenAgain) {
  test::TempDir tmp;
  const auto dir = tmp.path();
  History history(dir);
  Ran(history, dir, " (1) Spielzug ", 2);
  Ran(history, dir, " ( 3) Rüstkontrolle ", 3, false);
  Ran(history, dir, " ( 4) autom. rüsten ", 3);
  Ran(history, dir, " (9) Startkontrolle ", 3, false);
  ASSERT_TRUE(history.Undo(1));
  EXPECT_EQ(RunNames(ReadTurnChecklist(history, 3)), (std::vector<std::string>{"1", "3"}));
  ASSERT_TRUE(history.Undo(1));  // the undo itself
  EXPECT_EQ(RunNames(ReadTurnChecklist(history, 3)),
            (std::vector<std::string>{"1", "3", "4", "9"}));
  // The undos count as commands: the second last is the first undo, so the
  // game stays as it is (that undo changes no file and is not counted); the
  // third last is then ( 4).
  ASSERT_TRUE(history.Undo(2));
  EXPECT_EQ(RunNames(ReadTurnChecklist(history, 3)),
            (std::vector<std::string>{"1", "3", "4", "9"}));
  ASSERT_TRUE(history.Undo(3));
  EXPECT_EQ(RunNames(ReadTurnChecklist(history, 3)), (std::vector<std::string>{"1", "3"}));
}

// A turn begins with the step (1) that set a new turn number; one run again
// with the same number is a run of the same turn.
TEST(Checklist, TheTurnBeginsWithANewTurnNumber) {
  test::TempDir tmp;
  const auto dir = tmp.path();
  History history(dir);
  Ran(history, dir, " (2) Monster ", 2);
  Ran(history, dir, " (1) Spielzug ", 2);  // 2 -> 3
  Ran(history, dir, " (2) Monster ", 3);
  Ran(history, dir, " (1) Spielzug ", 3);  // 3 kept
  EXPECT_EQ(RunNames(ReadTurnChecklist(history, 3)), (std::vector<std::string>{"1", "2", "1"}));
  // The last (1) gave turn 4: a new turn.
  EXPECT_EQ(RunNames(ReadTurnChecklist(history, 4)), (std::vector<std::string>{"1"}));
  // The first turn of a new game keeps its number 1.
  test::TempDir fresh;
  History first(fresh.path());
  Ran(first, fresh.path(), " (1) Spielzug ", 1);
  Ran(first, fresh.path(), " (2) Monster ", 1);
  EXPECT_EQ(RunNames(ReadTurnChecklist(first, 1)), (std::vector<std::string>{"1", "2"}));
}

// The labels of the steps run this turn carry a check mark in their leading
// blank, the teleport's when both its steps ran; `checklist = false` draws
// the original screen.
TEST(Checklist, TheMenuMarksTheStepsRunThisTurn) {
  test::HeadlessRig rig("");
  const auto dir = rig.dir().root();
  std::ofstream(dir / "spielzug.dat") << " 3\r\n";
  rig.state().turnNumber = 3;
  History history(dir);
  Ran(history, dir, " (1) Spielzug ", 2);
  for (const char* label :
       {" (2) Monster ", " ( 4) autom. rüsten ", " 12a Steuern + Unterhalt ", kTeleport.c_str()})
    Ran(history, dir, label, 3);
  auto mark = [&](const std::string& text) {
    const MenuItem& item = ItemWith(text);
    return rig.At(item.row, item.col).ch;
  };
  DrawMainMenu(rig.session(), 0);
  for (const char* done : {"(1) Spielzug", "(2) Monster", "( 4) autom", "12a Steuern"})
    EXPECT_EQ(mark(done), 251) << done;
  EXPECT_EQ(mark("(9) Startkontrolle"), ' ');
  EXPECT_EQ(mark("( 3) Rüst"), ' ');
  EXPECT_EQ(mark("Teleport"), ' ');  // (8) only
  Ran(history, dir, " (10) Bewegen       ", 3);
  Ran(history, dir, kTeleport, 3);
  DrawMainMenu(rig.session(), 0);
  EXPECT_EQ(mark("Teleport"), 251);

  rig.settings().checklist = false;
  DrawMainMenu(rig.session(), 0);
  EXPECT_EQ(mark("(1) Spielzug"), ' ');
}

// "U" in the main menu takes the last command back after "J" (its mark
// goes); any other answer leaves the game as it is.
TEST(Checklist, TheUndoKeyOfTheMenu) {
  test::HeadlessRig rig("key U\nkey N\nscreen\nkey U\nkey J\nkey Enter\nscreen\n");
  const auto dir = rig.dir().root();
  std::ofstream(dir / "spielzug.dat") << " 3\r\n";
  std::ofstream(dir / "bericht.A") << "alt\r\n";
  rig.state().turnNumber = 3;
  History history(dir);
  const FileState before = history.Current();
  const int e = history.Begin(" (10) Bewegen       ", 3);
  testing::WriteAsCommand(dir / "bericht.A", "neu\r\n");
  history.End(e);
  const FileState after = history.Current();
  EXPECT_FALSE(rig.Run([&] { MainMenu(rig.session()); }));
  EXPECT_EQ(history.Current(), before);
  // The undo is in the history, so that it can be undone in turn.
  EXPECT_EQ(history.Finished().front().label, "vardun undo 1");
  EXPECT_NE(after, before);
  const MenuItem& move = ItemWith("(10) Bewegen");
  const auto& shots = rig.backend().snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].at(move.row, move.col).ch, 251);
  EXPECT_EQ(shots[1].at(move.row, move.col).ch, ' ');
}

// A new game of the small size in `dir`.
void NewGame(const test::TempDir& tmp, const std::filesystem::path& dir) {
  ASSERT_EQ(test::RunVardun("new-game " + dir.string() + " --size small --seed 2", tmp).status, 0);
}

// Before a step runs a second time in a turn the menu says when it ran and
// asks; only "j" runs it again. ( 4) run twice would arm twice.
TEST(Checklist, ASecondRunIsAskedFor) {
  test::TempDir tmp;
  const auto game = tmp / "spiel";
  NewGame(tmp, game);
  const std::string before = tmp.Read("spiel/heere.A");
  test::HeadlessRig rig("screen\nkey N\nkey J\n", game);
  rig.state().turnNumber = 1;
  rig.state().realmRange.Set('A', 'A');
  const int arm = ItemWith("( 4) autom").number;
  ASSERT_TRUE(rig.Run([&] { RunMenuItem(rig.session(), arm); }));
  const std::string once = tmp.Read("spiel/heere.A");
  EXPECT_NE(once, before);
  ASSERT_TRUE(rig.Run([&] { RunMenuItem(rig.session(), arm); }));  // N
  EXPECT_EQ(tmp.Read("spiel/heere.A"), once);
  const History history(game);
  const auto runs = ReadTurnChecklist(history, 1).runs();
  ASSERT_EQ(runs.size(), 1u);
  const auto& shot = rig.backend().snapshots().at(0);
  std::string row;
  for (int c = 1; c <= 80; ++c) AppendUtf8(row, Cp437ToUnicode(shot.at(24, c).ch));
  EXPECT_EQ(row.substr(0, row.find("  ")), "( 4) autom. rüsten lief in diesem Spielzug schon um " +
                                               runs[0].time.substr(11, 5) + ". Noch einmal? (J/N)");
  ASSERT_TRUE(rig.Run([&] { RunMenuItem(rig.session(), arm); }));  // J
  EXPECT_NE(tmp.Read("spiel/heere.A"), once);
  EXPECT_EQ(ReadTurnChecklist(history, 1).runs().size(), 2u);

  // Without the checklist nothing is asked.
  test::HeadlessRig plain("", game);
  plain.settings().checklist = false;
  plain.state().turnNumber = 1;
  plain.state().realmRange.Set('A', 'A');
  EXPECT_TRUE(plain.Run([&] { RunMenuItem(plain.session(), arm); }));
  EXPECT_EQ(ReadTurnChecklist(history, 1).runs().size(), 3u);
}

// A command on the realm range does not run before a realm is chosen: it
// says so, leaves every file as it was and is no step of the turn.
TEST(Checklist, NoRealmChosen) {
  test::TempDir tmp;
  const auto game = tmp / "spiel";
  NewGame(tmp, game);
  int items = 0;
  for (int i = 1; i <= kMenuItemCount; ++i) {
    if (!MenuTable()[i].onRealmRange) continue;
    ++items;
    test::HeadlessRig rig("key Enter\n", game);
    rig.state().turnNumber = 1;
    const auto files = rig.dir().List();
    ASSERT_TRUE(rig.Run([&] { RunMenuItem(rig.session(), i); })) << MenuTable()[i].label;
    EXPECT_NE(rig.Row(24).find("Kein Reich gewählt!"), std::string::npos) << rig.Row(24);
    EXPECT_EQ(rig.dir().List(), files) << MenuTable()[i].label;
    EXPECT_TRUE(History(game).Ran().empty()) << MenuTable()[i].label;
  }
  EXPECT_EQ(items, 20);
  // An empty pick ("alle" of only .BAK files: A to "*") holds no realm either.
  test::HeadlessRig rig("key Enter\n", game);
  rig.state().realmRange.Set('A', '*');
  ASSERT_TRUE(rig.Run([&] { RunMenuItem(rig.session(), ItemWith("( 6) sortieren").number); }));
  EXPECT_NE(rig.Row(24).find("Kein Reich gewählt!"), std::string::npos);
}

// A step cancelled at its first question is no step of the turn.
TEST(Checklist, ACancelledStepIsNotRun) {
  test::TempDir tmp;
  const auto game = tmp / "spiel";
  NewGame(tmp, game);
  const struct {
    const char* item;
    const char* keys;
  } cases[] = {
      {"(1) Spielzug", "key Esc\n"},
      {"Teleport", "type 3\nkey Enter\n"},
  };
  for (const auto& c : cases) {
    test::HeadlessRig rig(c.keys, game);
    rig.state().turnNumber = 1;
    ASSERT_TRUE(rig.Run([&] { RunMenuItem(rig.session(), ItemWith(c.item).number); })) << c.item;
    EXPECT_TRUE(History(game).Ran().empty()) << c.item;
    EXPECT_FALSE(rig.state().commandCancelled) << c.item;
  }
}

}  // namespace
}  // namespace vardun
