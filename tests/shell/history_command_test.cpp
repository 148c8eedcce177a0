// What `history` and `undo` print: the files a command changed in one line
// of the terminal, the turn's steps with their menu labels, and a directory
// without a game refused with the way to name or make one.
#include "shell/history_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/history.h"
#include "support/command_writes.h"
#include "support/run_vardun.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::RunVardun;
using test::TempDir;

// getline yields no extra entry for the newline that ends the text, so the size of the result is
// the number of lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts each byte except UTF-8 continuation bytes (10xxxxxx), so "ü", two bytes long, counts as
// one character.
std::size_t Characters(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(HistoryCommand, TheFilesOfACommandFitOneLine) {
  TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  std::ofstream(dir / "spielzug.dat") << " 3\r\n";
  std::ofstream(dir / "reich.A") << "alt\r\n";
  History history(dir);
  // What is written between Begin and End is reported under that command. reich.A existed before
  // Begin, so it has to show up as changed and not as new. The label is in CP437, where \x81 is
  // "ü"; the output is checked in UTF-8.
  int e = history.Begin(" ( 4) autom. r\x81sten ", 3);
  testing::WriteAsCommand(dir / "reich.A", "neu\r\n");  // same size, other bytes
  history.End(e);
  e = history.Begin(" (19) zusammenf\x81gen ", 3);
  // A to Q makes 17 new files: the line names two of them and sums up the other 15.
  for (char realm = 'A'; realm <= 'Q'; ++realm)
    testing::WriteAsCommand(dir / (std::string("brief.") + realm), "Brief\r\n");
  history.End(e);

  std::ostringstream out, err;
  ASSERT_EQ(HistoryCommand(dir, false, out, err), 0) << err.str();
  const auto lines = Lines(out.str());
  // Two lines for each command, its label and then its files, with the latest command first:
  // lines[0] and lines[1] belong to (19), lines[3] to ( 4).
  ASSERT_EQ(lines.size(), 4u) << out.str();
  EXPECT_NE(lines[0].find("(19) zusammenfügen"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].substr(0, 31), "    brief.A (neu, 7 Bytes), bri");
  EXPECT_NE(lines[1].find(", brief.B (neu, 7 Bytes) und 15 weitere"), std::string::npos)
      << lines[1];
  EXPECT_EQ(lines[3], "    reich.A (geändert)");
  // The limit is on characters, since a byte count would charge each umlaut twice.
  for (const std::string& line : lines) EXPECT_LE(Characters(line), 78u) << line;
}

TEST(HistoryCommand, TheStepsOfTheTurnWithTheirLabels) {
  TempDir tmp;
  const auto dir = tmp.path() / "spiel";
  std::filesystem::create_directory(dir);
  std::ofstream(dir / "spielzug.dat") << " 3\r\n";
  History history(dir);
  // Neither command writes a file, yet both must count as run. Their labels pad the number
  // differently, " (1)" and " ( 4)", while the output aligns both.
  for (const char* label : {" (1) Spielzug ", " ( 4) autom. r\x81sten "})
    history.End(history.Begin(label, 3));

  std::ostringstream out, err;
  ASSERT_EQ(HistoryCommand(dir, true, out, err), 0) << err.str();
  const auto lines = Lines(out.str());
  // Up to (11) a step stands at the index one below its number; (12a) takes a line of its own at
  // index 12, so (20) stands at index 20, the last of 21.
  ASSERT_EQ(lines.size(), 21u) << out.str();
  const struct {
    std::size_t line;
    const char* starts;
  } cases[] = {
      {0, "(1)   Spielzug            "},       {1, "(2)   Monster             offen"},
      {3, "(4)   autom. rüsten       "},       {7, "(8)   Teleport            offen"},
      {10, "(11)  Teleport            offen"}, {12, "(12a) Steuern + Unterhalt offen"},
      {20, "(20)  SB = OK mark.       offen"},
  };
  // rfind from position 0 matches only at the start of the line. The expected text for the steps
  // that ran stops before the time, which varies.
  for (const auto& c : cases) EXPECT_EQ(lines[c.line].rfind(c.starts, 0), 0u) << lines[c.line];
  EXPECT_NE(lines[3].find(':'), std::string::npos) << "the time it ran: " << lines[3];
}

// Outside a game neither verb writes anything: the message says what is
// missing and how to name the game or make one.
TEST(HistoryCommand, ADirectoryWithoutAGameIsRefused) {
  for (const char* verb : {"history", "history --turn", "undo", "--events ev"}) {
    // The script lies in tmp, apart from the directory named as the game, so that one starts empty
    // and any file found in it afterwards came from the run.
    TempDir tmp, elsewhere;
    tmp.Write("ev", "click 4 70\n");
    const auto r = RunVardun("--game-dir " + elsewhere.path().string() + " " + verb, tmp);
    EXPECT_EQ(r.status, 2) << verb;
    for (const char* says : {"Die Datei spielzug.dat fehlt", "--game-dir", "vardun new-game"})
      EXPECT_NE(r.err.find(says), std::string::npos) << verb << ": " << r.err;
    EXPECT_EQ(r.out, "") << verb;
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path())) << verb << " wrote into it";
  }
}

}  // namespace
}  // namespace vardun
