/*
 * Checks how players' order mails become the order files of a game, and which answers go back.
 * DemoTurn generates a game, takes its order files away and writes the same orders as mails, so a
 * correct import must restore the files byte for byte. Most tests call ImportOrders in process
 * with a request built by DemoTurn; the OrdersCommandLine tests run the program itself, which
 * takes the players from vardun.toml. Imports in one game build on each other through the record
 * of mails, the history and the answers already written, so the order of the runs within a test
 * matters.
 */
#include "turn/order_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/cp437.h"
#include "platform/history.h"
#include "platform/mail_reading.h"
#include "rules/game_tables.h"
#include "support/order_mails.h"
#include "support/run_vardun.h"
#include "support/smtp_sink.h"
#include "support/temp_dir.h"
#include "worldgen/new_game.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;
using test::MailBytes;
using test::MailShape;
using test::TempDir;
using test::TestMail;

// Handed to ImportOrders as the present time, so the runs in process do not depend on the real
// clock. The dates set on the mails, 08:00 to 11:30 that day, lie before it.
const std::time_t kNow = 1798804800;  // 2027-01-01 12:00 UTC

// Binary mode keeps the CR of each line end, which the byte comparisons need. A file that cannot
// be opened reads as an empty string, so a missing file and an empty one look alike here; tests
// that care ask fs::exists.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every regular file of a directory (not the history) with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().filename().string()] = Read(e.path());
  return out;
}

// Splits at LF, drops one CR before it and turns the text into UTF-8, so results can be compared
// with the literals of this source. A line end at the end of the file gives no extra empty line.
std::vector<std::string> Lines(const std::string& cp437File) {
  std::vector<std::string> out;
  std::istringstream in(cp437File);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(Cp437ToUtf8(l));
  }
  return out;
}

std::string Address(char realm) {
  return std::string("spieler.") + static_cast<char>(realm - 'A' + 'a') + "@example.org";
}

// The demo game (seed 2) with its orders taken out of the game directory:
// the files as the game master would have typed them, and each player's
// mail with the same orders.
struct DemoTurn {
  // Must stay declared before game, whose initializer uses it: members are initialized in the
  // order of their declaration.
  TempDir tmp;
  fs::path game = tmp / "spiel";
  // After the constructor this is the only copy of the orders: MailOf writes the mails from it,
  // and ExpectTypedFiles compares the import's files with it.
  std::map<std::string, std::string> typed;  // the order files of the demo
  std::vector<std::string> mails;

  // The order of the steps matters: the files are read before they are removed, and MailOf needs
  // typed complete, since bau.dat and the teleport files hold the orders of several realms. The
  // result is 19 mails: one for each of the 16 realms, an early one of B, one of D for turn 2 and
  // one of a stranger.
  DemoTurn() {
    NewGameOptions opt;
    opt.seed = 2;
    GenerateGame(game, opt);
    for (char r = 'A'; r <= 'P'; ++r)
      for (const std::string base : {"zug.", "ruest."}) typed[base + r] = Read(game / (base + r));
    for (const char* n : {"bau.dat", "tele1.dat", "tele2.dat"}) typed[n] = Read(game / n);
    // Without this the import could leave the files alone and still pass the comparison.
    for (const auto& [name, bytes] : typed) fs::remove(game / name);

    for (char r = 'A'; r <= 'P'; ++r) {
      TestMail m = MailOf(r);
      if (r == 'B') {
        // B sent a first, shorter version earlier; it stands behind the
        // later one in the folder.
        TestMail early = m;
        // Two hours before B's other mail, which MailOf dates 10:01. Since the early one comes
        // last in the list, taking whichever mail is read last would file the wrong orders.
        early.date = "Fri, 01 Jan 2027 08:00:00 +0000";
        early.messageId = "frueh-b@example.org";
        early.body = "Spielzug 1\nZUG\n201 0101 1 1 K 1\n";
        mails.push_back(MailBytes(m));
        mails.push_back(MailBytes(early));
        // Both mails of B are already in the list; going on would add the full one a second time.
        continue;
      }
      mails.push_back(MailBytes(m));
      if (r == 'D') {
        // Newer than D's mail of 10:03, but for turn 2. It must be refused for its turn before
        // dates are compared, or D's orders for turn 1 would be lost.
        TestMail later = m;
        later.date = "Fri, 01 Jan 2027 11:30:00 +0000";
        later.messageId = "zug2-d@example.org";
        later.body = "Spielzug 2\nZUG\n201 0101 1 1 K 1\n";
        mails.push_back(MailBytes(later));
      }
    }
    // The subject names realm E and the body is well formed; only the sender's address is in no
    // player's entry. It must not displace the mail of E.
    TestMail stranger;
    stranger.from = "fremd@example.net";
    stranger.messageId = "fremd@example.net";
    stranger.body = "Spielzug 1\nZUG\n201 0101 1 1 K 1\n";
    stranger.subject = "Befehle Reich E";
    mails.push_back(MailBytes(stranger));

    // The text ends with the heading of the players' table, so the lines added in the loop become
    // its entries.
    std::string toml =
        "[letters]\nsender = { name = \"Spielleitung Vardun\", address = "
        "\"spielleitung@example.org\" }\n[letters.players]\n";
    for (char r = 'A'; r <= 'P'; ++r)
      toml += std::string(1, r) + " = { name = \"Spieler " + r + "\", address = \"" + Address(r) +
              "\" }\n";
    test::WriteFile(game / "vardun.toml", toml);
  }

  // The orders of realm r as a player writes them, in one of the shapes.
  TestMail MailOf(char r) const {
    const int i = r - 'A';
    std::string body = "Hallo Spielleitung,\n\nhier meine Befehle.\n\nSpielzug 1\n\nZUG\n";
    const auto zug = Lines(typed.at(std::string("zug.") + r));
    // The first two lines of the file are its headings; the mail has its own line for the turn
    // instead.
    for (std::size_t k = 2; k < zug.size(); ++k) body += zug[k] + "\n";
    body += "\nRÜST\n";
    const auto ruest = Lines(typed.at(std::string("ruest.") + r));
    for (std::size_t k = 2; k < ruest.size(); ++k) body += ruest[k] + "\n";
    std::string bau;
    bool mine = false;
    // bau.dat is shared by the realms: a line of a single character is a realm's marker, and the
    // lines after it belong to that realm until the next marker. The marker itself is not copied
    // into the mail.
    for (const std::string& l : Lines(typed.at("bau.dat"))) {
      if (l.size() == 1) {
        mine = l[0] == r;
        continue;
      }
      if (mine) bau += l + "\n";
    }
    // A realm without building orders sends no BAU section at all, rather than an empty one.
    if (!bau.empty()) body += "\nBAU\n" + bau;
    for (const char* tele : {"tele1.dat", "tele2.dat"}) {
      std::string lines;
      const auto t = Lines(typed.at(tele));
      // In the teleport files each order starts with its realm's letter, so the lines are picked
      // one by one and the letter stays in the mail.
      for (std::size_t k = 2; k < t.size(); ++k)
        if (!t[k].empty() && t[k][0] == r) lines += t[k] + "\n";
      if (!lines.empty())
        body += std::string("\n") + (tele[4] == '1' ? "TELE1" : "TELE2") + "\n" + lines;
    }
    TestMail m;
    m.shape = static_cast<MailShape>(i % 8);
    m.crlf = i % 2 == 1;
    m.from = "Spieler " + std::string(1, r) + " <" + Address(r) + ">";
    m.subject = "Befehle Reich " + std::string(1, r);
    if (m.shape == MailShape::kReplyQuoting)
      m.subject = "Re: Vardun, Spielzug 1: Brief für Reich " + std::string(1, r) + " (" +
                  Cp437ToUtf8(RealmName(r)) + ")";
    // The lines below the signature mark look like a ZUG section with an order for army 999. If
    // the import read on past the mark, the order would show up in zug.x and ExpectTypedFiles
    // would fail.
    if (m.shape == MailShape::kSignature)
      body += "\n-- \nSpieler " + std::string(1, r) + "\nZUG\n999 0101 1 1 K 1\n";
    m.body = body;
    char date[64];
    // The index becomes the minute: A writes at 10:00, B at 10:01, P at 10:15. The expected
    // outputs name these times.
    std::snprintf(date, sizeof date, "Fri, 01 Jan 2027 10:%02d:00 +0000", i);
    m.date = date;
    m.messageId = std::string("befehle-") + r + "@example.org";
    return m;
  }

  // The answers go beside the game directory, not into it, so snapshots of the game do not see
  // them and undoing an import leaves them where they are.
  OrdersRequest Request(const std::vector<fs::path>& sources, bool dryRun = false) const {
    OrdersRequest q;
    q.sources = sources;
    q.dryRun = dryRun;
    q.repliesDir = tmp / "antworten";
    q.gameTurn = 1;
    q.ordersTurn = 1;
    for (char r = 'A'; r <= 'P'; ++r) q.players[r] = {"Spieler " + std::string(1, r), Address(r)};
    q.sender = {"Spielleitung Vardun", "spielleitung@example.org"};
    q.now = kNow;
    return q;
  }

  // In these tests status 0 means that no error was found in filed orders, even if a mail was
  // refused; 1 means that the filed orders have errors. The command line adds 2 for what it could
  // not do.
  struct Run {
    int status;
    std::string out, err;
  };
  Run Import(const std::vector<fs::path>& sources, bool dryRun = false) const {
    std::ostringstream out, err;
    const int status = ImportOrders(GameDir(game), Request(sources, dryRun), out, err);
    return {status, out.str(), err.str()};
  }

  void ExpectTypedFiles() const {
    for (const auto& [name, bytes] : typed) {
      // A realm without orders sends nothing that would create its file, so the file may be
      // absent. If it does exist, it must still match byte for byte.
      if (Lines(bytes).size() <= 2 && !fs::exists(game / name)) continue;  // headings only
      EXPECT_EQ(Read(game / name), bytes) << name;
    }
  }
};

// A directory is listed in no fixed order, hence the sorting. A directory that was never made
// gives an empty list, so callers can count answers without asking first.
std::vector<fs::path> AnswerFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  if (fs::exists(dir))
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The answer's text as a player's mail program shows it.
std::string AnswerBody(const fs::path& file) {
  // The answer is read with the same reader as the players' mails, so its encoding is undone and
  // the text can be compared as plain lines ending in LF.
  const IncomingMail mail = ReadIncomingMail(Read(file));
  std::string body;
  for (const MailLine& l : mail.lines) body += l.text + "\n";
  return body;
}

// The parameter is true for the mbox file and false for the Maildir.
class DemoTurnByMail : public ::testing::TestWithParam<bool> {};

// The whole turn of the demo game: sixteen players, one sending twice, one
// unknown sender, one mail for the wrong turn, from a Maildir and from an
// mbox file.
TEST_P(DemoTurnByMail, FilesAsTypedAnswersOnceAndUndoTakesItBack) {
  DemoTurn demo;
  const bool mbox = GetParam();
  const fs::path source = demo.tmp / (mbox ? "zug.mbox" : "Mail");
  if (mbox)
    test::WriteMbox(source, demo.mails);
  else
    test::WriteMaildir(source, demo.mails);

  const auto first = demo.Import({source});
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.status, 1) << first.out;  // the demo has mistakes on purpose
  demo.ExpectTypedFiles();
  EXPECT_NE(first.out.find("unbekannter Absender fremd@example.net"), std::string::npos);
  EXPECT_NE(first.out.find("(Reich B, 2027-01-01 08:00 UTC): ersetzt durch die Mail vom "
                           "2027-01-01 10:01 UTC"),
            std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("die Befehle sind für Spielzug 2, eingelesen wird Spielzug 1"),
            std::string::npos);
  // The three are B's early mail, D's mail for turn 2 and the stranger's.
  EXPECT_NE(first.out.find("16 Reiche eingetragen, 3 Mails nicht eingetragen"), std::string::npos);
  EXPECT_EQ(first.out.find("Ohne eingetragene Mail"), std::string::npos);

  // One answer per player, and one for D's mail of the wrong turn.
  const auto answers = AnswerFiles(demo.tmp / "antworten");
  // B's replaced mail and the stranger's get no answer: the loop below allows only D a second
  // file, and every other answer must refer to its realm's regular mail.
  ASSERT_EQ(answers.size(), 17u);
  const std::string golden = std::string(VARDUN_SOURCE_DIR) + "/tests/turn/order_answers/";
  // With this variable set, the expected texts are rewritten from the Maildir run and then
  // compared with themselves, so that run cannot fail on them. The changed files have to be read
  // before they are kept.
  const bool regenerate = std::getenv("VARDUN_REGENERATE_ORDER_ANSWERS") != nullptr;
  for (const fs::path& a : answers) {
    const std::string name = a.filename().string();
    const std::string bytes = Read(a);
    // The realm's letter follows the eight characters of "antwort.".
    const char realm = name[8];
    const std::string id = name == "antwort.D.2.eml"
                               ? "zug2-d@example.org"
                               : std::string("befehle-") + realm + "@example.org";
    EXPECT_NE(bytes.find("In-Reply-To: <" + id + ">"), std::string::npos) << name;
    EXPECT_NE(bytes.find("To: Spieler " + std::string(1, realm) + " <" + Address(realm) + ">"),
              std::string::npos)
        << name;
    const std::string body = AnswerBody(a);
    // Cuts off ".eml", so antwort.D.2.eml is compared with antwort.D.2.txt. Both runs of the test
    // use the same texts: the kind of mailbox must not show in an answer.
    const std::string expected = golden + name.substr(0, name.size() - 4) + ".txt";
    if (regenerate && !mbox) test::WriteFile(expected, body);
    EXPECT_EQ(body, Read(expected)) << name;
  }
  // Threaded below the letter the reply quoted.
  const std::string quoting = Read(demo.tmp / "antworten" / "antwort.F.eml");
  EXPECT_NE(quoting.find("References: <brief-1@example.org> <befehle-F@example.org>"),
            std::string::npos);

  // The same mails again: nothing changes, nobody is answered twice.
  const auto filed = Snapshot(demo.game);
  const auto second = demo.Import({source});
  // Status 0 although the filed orders still have their mistakes: this run files nothing, so it
  // has nothing to judge.
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(Snapshot(demo.game), filed);
  EXPECT_EQ(AnswerFiles(demo.tmp / "antworten").size(), 17u);
  EXPECT_NE(second.out.find("0 Reiche eingetragen, 19 Mails nicht eingetragen"), std::string::npos)
      << second.out;

  // Undo takes the whole import back, the record of the mails included;
  // then the mails are filed again.
  ASSERT_TRUE(History(demo.game).Undo(1));
  for (const auto& [name, bytes] : demo.typed) EXPECT_FALSE(fs::exists(demo.game / name)) << name;
  EXPECT_FALSE(fs::exists(demo.game / kMailRecordFile));
  EXPECT_EQ(demo.Import({source}).status, 1);
  demo.ExpectTypedFiles();
}

// The Maildir run comes first; it is also the one that can rewrite the expected texts.
INSTANTIATE_TEST_SUITE_P(MaildirAndMbox, DemoTurnByMail, ::testing::Values(false, true));

TEST(ImportOrders, DryRunWritesNothingButTellsEverything) {
  DemoTurn demo;
  test::WriteMaildir(demo.tmp / "Mail", demo.mails);
  const auto before = Snapshot(demo.game);
  const auto run = demo.Import({demo.tmp / "Mail"}, true);
  // The same status as a real import of these mails, so a trial run already tells whether the
  // orders have errors.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Snapshot(demo.game), before);
  // Not even a history entry may remain, or a later undo would find a step that changed nothing.
  EXPECT_TRUE(History(demo.game).Finished().empty());
  EXPECT_FALSE(fs::exists(demo.tmp / "antworten"));
  EXPECT_NE(run.out.find("Probelauf"), std::string::npos);
  EXPECT_NE(run.out.find("Reich P: Mail von spieler.p@example.org"), std::string::npos);
  EXPECT_NE(run.out.find("antwort.P.eml (nicht geschrieben: Probelauf)"), std::string::npos);
  // The findings come from the check of the files as they would be.
  EXPECT_NE(run.out.find(": Fehler: "), std::string::npos);
}

// A mail of realm A in the demo game, with its body as given.
std::string MailA(const std::string& body, const std::string& id = "x1@example.org",
                  const std::string& subject = "Befehle Reich A") {
  // The date is left at TestMail's default, which the outputs below show as 2027-01-01 10:00 UTC.
  // Tests that need an earlier or later mail set the date themselves.
  TestMail m;
  m.from = "Spieler A <" + Address('A') + ">";
  m.subject = subject;
  m.messageId = id;
  m.body = body;
  return MailBytes(m);
}

TEST(ImportOrders, MailsNotFiledAreAnsweredWithTheReason) {
  DemoTurn demo;
  struct Case {
    std::string mail;
    const char* reason;
  };
  // Every mail comes from the address of realm A, so each refusal can be answered. The subject of
  // the second names another realm than its address, which must not file the orders under either.
  const std::vector<Case> cases = {
      {"From: " + Address('A') +
           "\nSubject: Befehle\nMessage-ID: <h@x>\nMIME-Version: 1.0\nContent-Type: text/html\n\n"
           "<p>Spielzug 1</p><p>ZUG</p>\n",
       "die Mail enthält nur HTML; bitte schicke die Befehle als reinen Text"},
      {MailA("Spielzug 1\nZUG\n201 0805 0 1 K 1\n", "x2@x", "Befehle Reich B"),
       "der Betreff nennt Reich B, die Absenderadresse gehört zu Reich A"},
      {MailA("ZUG\n201 0805 0 1 K 1\n", "x3@x"), "die Zeile \"Spielzug 1\" fehlt"},
      {MailA("Hallo, keine Befehle diesmal.\n", "x4@x"),
       "in der Mail steht kein Abschnitt ZUG, RÜST, BAU, TELE1 oder TELE2"},
  };
  // All cases run in the same game, so the answers add up: after case i there are i + 1 of them.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const fs::path file = demo.tmp / ("m" + std::to_string(i) + ".eml");
    test::WriteFile(file, cases[i].mail);
    const auto run = demo.Import({file});
    EXPECT_EQ(run.status, 0) << cases[i].reason;
    EXPECT_NE(run.out.find(cases[i].reason), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(demo.game / "zug.A"));
    const auto answers = AnswerFiles(demo.tmp / "antworten");
    ASSERT_EQ(answers.size(), i + 1);
    // The first answer to a realm has no number and the next ones count from 2: case 0 gives
    // antwort.A.eml, case 1 antwort.A.2.eml.
    const fs::path answer =
        demo.tmp / "antworten" /
        (i == 0 ? std::string("antwort.A.eml") : "antwort.A." + std::to_string(i + 1) + ".eml");
    EXPECT_NE(AnswerBody(answer).find(cases[i].reason), std::string::npos) << AnswerBody(answer);
  }
}

TEST(ImportOrders, LinesTheGameCannotTakeAreFindingsByTheMailsLine) {
  DemoTurn demo;
  const fs::path file = demo.tmp / "a.eml";
  // The numbers beside the lines count from the first line of the body, as the answer does when it
  // speaks of "Zeile 5 deiner Mail".
  test::WriteFile(file, MailA("Spielzug 1\n"         // 1
                              "BAU\n"                // 2
                              "A\n"                  // 3 the realm's own marker: dropped
                              "W 0410 2\n"           // 4
                              "B\n"                  // 5 another realm's marker
                              "W 0704 1 S Burg €\n"  // 6 no code page 437 form
                              "TELE1\n"              // 7
                              "601 5314\n"           // 8 the realm letter is added
                              "a 601 5314\n"         // 9 lower case is the realm
                              "C 601 5314\n"));      // 10 another realm's wizard
  const auto run = demo.Import({file});
  EXPECT_EQ(run.status, 1);
  const std::string bau = Read(demo.game / "bau.dat");
  // \x84 is the "ä" of code page 437; the escape ends there because "g" is no hexadecimal digit.
  // The file has one heading, then the marker of A with both orders below it.
  EXPECT_EQ(bau, "Bauauftr\x84ge Spielzug 1\r\nA\r\nW 0410 2\r\nW 0704 1 S Burg ?\r\n");
  EXPECT_EQ(Read(demo.game / "tele1.dat"),
            "Teleport vor der Bewegung\r\nSpielzug 1\r\nA 601 5314\r\nA 601 5314\r\n");
  const std::string answer = AnswerBody(demo.tmp / "antworten" / "antwort.A.eml");
  // Copied into bau.dat, the single letter would be a marker and put the order after it, W 0704,
  // under realm B.
  EXPECT_NE(answer.find("Zeile 5 deiner Mail: Fehler: eine Zeile aus einem Zeichen wäre eine "
                        "Reichsmarke; nicht eingetragen\n  > B\n"),
            std::string::npos)
      << answer;
  EXPECT_NE(answer.find("Zeile 6 deiner Mail: Fehler: das Zeichen U+20AC gibt es im Zeichensatz "
                        "des Spiels nicht; eingetragen als \"?\"\n  > W 0704 1 S Burg €\n"),
            std::string::npos)
      << answer;
  EXPECT_NE(answer.find("Zeile 10 deiner Mail: Fehler: ein Teleportbefehl beginnt mit dem Reich A"),
            std::string::npos);
  EXPECT_NE(answer.find("  BAU: 2 Zeilen (bau.dat)\n  TELE1: 2 Zeilen (tele1.dat)\n"),
            std::string::npos);
}

TEST(ImportOrders, EachSectionReplacesOnlyItsRealmsLines) {
  DemoTurn demo;
  // The demo's files are back; A changes its building orders and its
  // teleports, B only its teleports.
  for (const auto& [name, bytes] : demo.typed) test::WriteFile(demo.game / name, bytes);
  const fs::path a = demo.tmp / "a.eml", b = demo.tmp / "b.eml";
  test::WriteFile(a, MailA("Spielzug 1\nBAU\nW 0410 1\nTELE2\n601 0410\n"));
  TestMail mb;
  mb.from = Address('B');
  mb.subject = "Reich B";
  mb.messageId = "b@x";
  // A section without orders is still a section: it stands for no teleports of B, unlike a section
  // that is left out, which leaves the file alone.
  mb.body = "Spielzug 1\nTELE1\n";
  test::WriteFile(b, MailBytes(mb));
  demo.Import({a, b});
  auto expectedBau = Lines(demo.typed["bau.dat"]);
  const auto bau = Lines(Read(demo.game / "bau.dat"));
  // A's block is its new line; B's block and the others as they were.
  std::vector<std::string> want = {expectedBau[0], "A", "W 0410 1"};
  // Builds the expected file from the demo's: the heading, A's new block, then everything from B's
  // marker to the end. The search starts behind the heading and skips A's old block.
  std::size_t k = 1;
  while (k < expectedBau.size() && expectedBau[k] != "B") ++k;
  want.insert(want.end(), expectedBau.begin() + static_cast<std::ptrdiff_t>(k), expectedBau.end());
  EXPECT_EQ(bau, want);
  EXPECT_EQ(Read(demo.game / "zug.A"), demo.typed["zug.A"]);  // no ZUG section: untouched
  const auto tele2 = Lines(Read(demo.game / "tele2.dat"));
  // Index 2 is the first line after the two headings.
  EXPECT_EQ(tele2[2], "A 601 0410");  // in letter order before M's line
  // Exactly one line more: A had no order in this file before, and those of the other realms are
  // still there.
  EXPECT_EQ(tele2.size(), Lines(demo.typed["tele2.dat"]).size() + 1);
}

TEST(ImportOrders, ALaterImportTakesANewerMailOnlyAndAnOldFileIsStartedAfresh) {
  DemoTurn demo;
  // Last turn's bau.dat is still there.
  test::WriteFile(demo.game / "bau.dat", "Bauauftr\x84ge Spielzug 0\r\nC\r\nW 1438 1\r\n");
  const fs::path first = demo.tmp / "1.eml", newer = demo.tmp / "2.eml", older = demo.tmp / "3.eml";
  // Dated 10:00 by default; the next two mails are from 11:00 and 09:00, and each is imported in a
  // run of its own.
  test::WriteFile(first, MailA("Spielzug 1\nBAU\nW 0410 1\n", "m1@x"));
  TestMail n;
  n.from = Address('A');
  n.subject = "Reich A";
  n.date = "Fri, 01 Jan 2027 11:00:00 +0000";
  n.messageId = "m2@x";
  n.body = "Spielzug 1\nBAU\nW 0410 2\n";
  test::WriteFile(newer, MailBytes(n));
  n.date = "Fri, 01 Jan 2027 09:00:00 +0000";
  n.messageId = "m3@x";
  n.body = "Spielzug 1\nBAU\nW 0410 3\n";
  test::WriteFile(older, MailBytes(n));

  const auto run1 = demo.Import({first});
  EXPECT_NE(run1.out.find("bau.dat galt Spielzug 0 und wurde für Spielzug 1 neu angelegt"),
            std::string::npos)
      << run1.out;
  // The block of realm C from turn 0 is gone as well: old orders of other realms must not be
  // carried into the new turn.
  EXPECT_EQ(Lines(Read(demo.game / "bau.dat")),
            (std::vector<std::string>{"Bauaufträge Spielzug 1", "A", "W 0410 1"}));
  demo.Import({newer});
  EXPECT_EQ(Lines(Read(demo.game / "bau.dat")).back(), "W 0410 2");
  // The comparison is with the mail of 11:00 filed in an earlier run, so its date has to outlast
  // that run.
  const auto run3 = demo.Import({older});
  EXPECT_EQ(Lines(Read(demo.game / "bau.dat")).back(), "W 0410 2");
  EXPECT_NE(run3.out.find("eine neuere Mail (vom 2027-01-01 11:00 UTC) ist schon eingetragen"),
            std::string::npos);
}

TEST(ImportOrders, ABrokenOrOversizedMailDoesNotStopTheOthers) {
  DemoTurn demo;
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end; 12 takes in the closing zero byte too. The second mail has a body of 5 MB, above the
  // limit of 4 MB, and the third is in order.
  std::vector<std::string> mails = {
      std::string("\x00\xFF\xFE garbage", 12),
      "From: " + Address('B') + "\nSubject: x\n\n" + std::string(5 << 20, 'x') + "\n",
      MailA("Spielzug 1\nZUG\n201 0805 0 1980 K 1\n")};
  test::WriteMaildir(demo.tmp / "Mail", mails);
  const auto run = demo.Import({demo.tmp / "Mail"});
  EXPECT_NE(run.out.find("die Mail ist größer als 4 MB"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("die Mail lässt sich nicht lesen"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Reich A: Mail von"), std::string::npos);
  // B is listed although a mail from its address came in: a mail too large to take does not count
  // as filed.
  EXPECT_NE(run.out.find("Ohne eingetragene Mail: B, C, D, E, F, G, H, I, J, K, L, M, N, O, P\n"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(demo.game / "zug.A"));
}

TEST(ImportOrders, TheAnswersHeadersCarryNothingOfTheMailButItsIds) {
  DemoTurn demo;
  const fs::path file = demo.tmp / "a.eml";
  // Decoded, the subject holds a line break followed by "Bcc:". Put into the answer's subject as
  // it is, that text would begin a header line of its own and add a recipient.
  test::WriteFile(file, "From: " + Address('A') +
                            "\nSubject: =?utf-8?q?Reich_A=0D=0ABcc=3A_victim=40example.org?=\n"
                            "Message-ID: <ok@x>\nReferences: <r1@x>\n"
                            "Content-Type: text/plain\n\nSpielzug 1\nZUG\n");
  demo.Import({file});
  const std::string answer = Read(demo.tmp / "antworten" / "antwort.A.eml");
  EXPECT_EQ(answer.find("\nBcc:"), std::string::npos) << answer;
  EXPECT_EQ(answer.find("\r\nBcc:"), std::string::npos);
  EXPECT_NE(answer.find("References: <r1@x> <ok@x>"), std::string::npos);
  // CR and LF have each become a space, hence the two spaces; the rest of the text stays inside
  // the subject.
  EXPECT_EQ(ReadIncomingMail(answer).subject, "Re: Reich A  Bcc: victim@example.org");
}

TEST(ImportOrders, AGameNameInTheSettingsMustStandInTheSubject) {
  DemoTurn demo;
  const fs::path other = demo.tmp / "o.eml", ours = demo.tmp / "u.eml";
  test::WriteFile(other, MailA("Spielzug 1\nZUG\n", "o@x", "Tarvok: Befehle Reich A"));
  test::WriteFile(ours, MailA("Spielzug 1\nZUG\n", "u@x", "Vardun-Nord: Befehle Reich A"));
  OrdersRequest q = demo.Request({other, ours});
  // Written in lower case while the subject has "Vardun-Nord": the comparison ignores case.
  q.game = "vardun-nord";
  std::ostringstream out, err;
  ImportOrders(GameDir(demo.game), q, out, err);
  EXPECT_NE(out.str().find("o.eml (Reich A, 2027-01-01 10:00 UTC): der Betreff nennt nicht das "
                           "Spiel \"vardun-nord\""),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("Reich A: Mail von"), std::string::npos);
  // Only our own mail is answered. The one for the other game is reported to the game master, but
  // its sender gets nothing.
  EXPECT_EQ(AnswerFiles(demo.tmp / "antworten").size(), 1u);
}

TEST(ImportOrders, APlayerOfTwoRealmsNamesTheRealmInTheSubject) {
  DemoTurn demo;
  const fs::path c = demo.tmp / "c.eml", none = demo.tmp / "n.eml";
  test::WriteFile(c, MailA("Spielzug 1\nZUG\n", "c@x", "Befehle Reich C"));
  test::WriteFile(none, MailA("Spielzug 1\nZUG\n", "n@x", "Befehle"));
  OrdersRequest q = demo.Request({c, none});
  // Now one address belongs to two realms, so the sender alone no longer decides. The first mail
  // names C and is filed there; the second names none and is refused rather than given to A.
  q.players['C'].address = Address('A');  // A's player plays C too
  std::ostringstream out, err;
  ImportOrders(GameDir(demo.game), q, out, err);
  EXPECT_NE(out.str().find("Reich C: Mail von spieler.a@example.org"), std::string::npos)
      << out.str();
  EXPECT_TRUE(fs::exists(demo.game / "zug.C"));
  EXPECT_FALSE(fs::exists(demo.game / "zug.A"));
  EXPECT_NE(out.str().find("die Absenderadresse gehört zu den Reichen A, C; der Betreff muss das "
                           "Reich nennen (\"Reich A\")"),
            std::string::npos)
      << out.str();
}

TEST(OrdersCommandLine, ImportsExitsByFindingsAndUndoes) {
  DemoTurn demo;
  test::WriteMaildir(demo.tmp / "Mail", demo.mails);
  TempDir io;
  const std::string g = "--game-dir " + demo.game.string() + " ";
  // No directory for the answers is named here; the trial run writes none.
  const auto dry = test::RunVardun(g + "orders " + (demo.tmp / "Mail").string() + " --dry-run", io);
  EXPECT_EQ(dry.status, 1) << dry.err;
  EXPECT_FALSE(fs::exists(demo.game / "zug.A"));
  const auto run = test::RunVardun(
      g + "orders " + (demo.tmp / "Mail").string() + " --replies " + (demo.tmp / "r").string(), io);
  EXPECT_EQ(run.status, 1) << run.err;
  demo.ExpectTypedFiles();
  EXPECT_TRUE(fs::exists(demo.tmp / "r" / "antwort.P.eml"));
  const auto history = test::RunVardun(g + "history", io);
  EXPECT_NE(history.out.find("vardun orders"), std::string::npos);
  EXPECT_EQ(test::RunVardun(g + "undo", io).status, 0);
  EXPECT_FALSE(fs::exists(demo.game / "zug.A"));
  const auto missing = test::RunVardun(g + "orders " + (demo.tmp / "fehlt").string(), io);
  // Status 2 stands for a command that could not do its work, apart from the 1 for errors found in
  // the orders.
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("fehlt gibt es nicht"), std::string::npos);
  // Without the settings no address belongs to a realm, so the command stops before it files
  // anything.
  fs::remove(demo.game / "vardun.toml");
  const auto noPlayers = test::RunVardun(g + "orders " + (demo.tmp / "Mail").string(), io);
  EXPECT_EQ(noPlayers.status, 2);
  EXPECT_NE(noPlayers.err.find("keine Spieler"), std::string::npos);
}

TEST(OrdersCommandLine, AnImportKilledHalfwayIsTakenBackBeforeTheNext) {
  DemoTurn demo;
  test::WriteMaildir(demo.tmp / "Mail", demo.mails);
  {
    History history(demo.game);
    // Begin without End leaves the entry open, and an open entry is how the next command knows
    // that this one was interrupted.
    history.Begin("vardun orders", 1);
    test::WriteFile(demo.game / "zug.A", "halb geschrieben\r\n");
  }  // killed here: the command stays marked running
  TempDir io;
  const auto run =
      test::RunVardun("--game-dir " + demo.game.string() + " orders " +
                          (demo.tmp / "Mail").string() + " --replies " + (demo.tmp / "r").string(),
                      io);
  EXPECT_NE(run.err.find("Der Befehl \"vardun orders\" wurde unterbrochen"), std::string::npos)
      << run.err;
  // The 1 comes from the demo's planted mistakes, as in an undisturbed import; taking back the
  // interrupted command does not change the status.
  EXPECT_EQ(run.status, 1);
  demo.ExpectTypedFiles();
}

// Once the movement of the turn has run, its orders are spent: the mails
// that come in are for the next turn, unless --turn says otherwise.
TEST(OrdersCommandLine, AfterTheMovementTheOrdersAreForTheNextTurn) {
  DemoTurn demo;
  const fs::path one = demo.tmp / "1.eml", two = demo.tmp / "2.eml";
  test::WriteFile(one, MailA("Spielzug 1\nZUG\n", "eins@x"));
  test::WriteFile(two, MailA("Spielzug 2\nZUG\n", "zwei@x"));
  {
    History history(demo.game);
    // No movement runs here: a finished history entry with this label for turn 1 stands for it,
    // with one file written between Begin and End.
    const int entry = history.Begin(" (10) Bewegen       ", 1);
    test::WriteFile(demo.game / "kampf.log", "");
    history.End(entry);
  }
  TempDir io;
  const std::string g =
      "--game-dir " + demo.game.string() + " orders --replies " + (demo.tmp / "r").string() + " ";
  // A trial run, so that the first mail is not recorded and can be imported for real below.
  const auto run = test::RunVardun(g + one.string() + " " + two.string() + " --dry-run", io);
  EXPECT_NE(run.out.find("für Spielzug 2\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("die Befehle sind für Spielzug 1, eingelesen wird Spielzug 2"),
            std::string::npos)
      << run.out;
  // The mail just refused is taken now, because --turn overrules the turn worked out from the
  // history.
  const auto named = test::RunVardun(g + one.string() + " --turn 1", io);
  EXPECT_NE(named.out.find("Reich A: Mail von"), std::string::npos) << named.out;
  EXPECT_NE(Read(demo.game / "zug.A").find("Spielzug 1\r\n"), std::string::npos);
}

// The answers through a real mail path: msmtp as the sendmail interface, a
// local SMTP server as the other end.
TEST(OrdersCommandLine, SendsTheAnswersThroughSendmail) {
  DemoTurn demo;
  test::WriteMaildir(demo.tmp / "Mail", demo.mails);
  test::SmtpSink sink(demo.tmp / "smtp");
  std::string toml = Read(demo.game / "vardun.toml");
  const std::string players = "[letters.players]";
  // The line goes in before the heading of the players' table and so belongs to [letters]. After
  // that heading it would be an entry among the players.
  toml.replace(toml.find(players), players.size(),
               "sendmail = " + sink.SendmailToml() + "\n" + players);
  test::WriteFile(demo.game / "vardun.toml", toml);
  TempDir io;
  const std::string g = "--game-dir " + demo.game.string() + " orders " +
                        (demo.tmp / "Mail").string() + " --replies " + (demo.tmp / "r").string();
  const auto run = test::RunVardun(g + " --send", io);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("antwort.P.eml (gesendet)"), std::string::npos) << run.out;
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 17u);
  std::set<std::string> to;
  for (const auto& m : received) {
    ASSERT_EQ(m.recipients.size(), 1u);
    to.insert(m.recipients[0]);
    EXPECT_NE(m.bytes.find("In-Reply-To: <"), std::string::npos);
  }
  // 17 messages but 16 addresses: D gets two, one for each of its mails.
  EXPECT_EQ(to.size(), 16u);
  EXPECT_TRUE(to.count(Address('D')));

  // A transfer agent that cannot be run: the answers are written all the
  // same, and the import says which were not sent.
  ASSERT_TRUE(History(demo.game).Undo(1));
  // Replaces the setting from its name up to the end of its line and leaves the line break in
  // place.
  toml.replace(toml.find("sendmail = "),
               toml.find('\n', toml.find("sendmail = ")) - toml.find("sendmail = "),
               "sendmail = \"/kein/sendmail -t\"");
  test::WriteFile(demo.game / "vardun.toml", toml);
  const auto failed = test::RunVardun(g + " --send", io);
  // The answers that could not be sent outweigh the errors in the orders, which alone would give
  // 1.
  EXPECT_EQ(failed.status, 2);
  EXPECT_NE(failed.err.find("wurde nicht gesendet"), std::string::npos) << failed.err;
  // Numbered 2 because the answers of the first run still lie in the same directory, which the
  // undo does not touch.
  EXPECT_NE(failed.out.find("antwort.P.2.eml (nicht gesendet)"), std::string::npos) << failed.out;
  EXPECT_TRUE(fs::exists(demo.tmp / "r" / "antwort.P.2.eml"));
}

}  // namespace
}  // namespace vardun
