#include "platform/write_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/run_external.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

namespace fs = std::filesystem;

// The names changed in `dir` since `mark`, sorted; nullopt when the log
// cannot tell.
std::optional<std::vector<std::string>> Since(FileSystem& files, const WriteMark& mark,
                                              const fs::path& dir) {
  std::vector<std::string> names;
  if (!files.WrittenSince(mark, dir, names)) return std::nullopt;
  std::sort(names.begin(), names.end());
  return names;
}

using Names = std::vector<std::string>;

// Every spelling of the game folder is the same folder, and a name changed
// in another folder is not one of it.
TEST(WriteLog, EverySpellingOfAFolderIsOneFolder) {
  test::TempDir tmp;
  const fs::path game = tmp / "spiel";
  fs::create_directories(game);
  fs::create_directories(tmp / "andere");
  fs::create_directory_symlink(game, tmp / "verweis");
  const struct {
    const char* what;
    fs::path path;
  } spellings[] = {
      {"plain", game / "land.dat"},
      {"with a dot", game / "." / "land.dat"},
      {"through another folder", tmp / "andere" / ".." / "spiel" / "land.dat"},
      {"doubled separators", fs::path(game.string() + "//land.dat")},
      {"through a symbolic link", tmp / "verweis" / "land.dat"},
  };
  for (const auto& s : spellings) {
    SCOPED_TRACE(s.what);
    WriteLog log;
    const WriteMark mark = log.Mark();
    log.Changed(s.path);
    log.Changed(tmp / "andere" / "land.dat");
    Names names;
    for (const fs::path& dir : {game, fs::path(game.string() + "/"), tmp / "verweis"}) {
      ASSERT_TRUE(log.ChangedSince(mark, dir, names));
      EXPECT_EQ(names, Names{"land.dat"}) << dir;
    }
  }
}

// What the log tells after a mark: only the changes since it, each name
// once; a write to a descriptor it did not see opened makes it unable to
// tell, until the next mark; so does an older mark than those it still
// answers once it forgot its oldest names.
TEST(WriteLog, OnlyWhatChangedSinceTheMarkAndNothingWhenItCannotTell) {
  test::TempDir tmp;
  WriteLog log;
  log.Changed(tmp / "vorher");
  const WriteMark first = log.Mark();
  log.Opened(7, tmp / "heere.A", false);
  log.WroteTo(7);
  log.WroteTo(7);
  log.Opened(8, tmp / "neu.A", true);  // the open made it
  log.Opened(9, tmp / "gelesen.A", false);
  log.Closed(9);
  Names names;
  ASSERT_TRUE(log.ChangedSince(first, tmp.path(), names));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Names{"heere.A", "neu.A"}));

  // A descriptor written again after a new mark is logged again.
  const WriteMark second = log.Mark();
  ASSERT_TRUE(log.ChangedSince(second, tmp.path(), names));
  EXPECT_TRUE(names.empty());
  log.WroteTo(7);
  ASSERT_TRUE(log.ChangedSince(second, tmp.path(), names));
  EXPECT_EQ(names, Names{"heere.A"});

  log.WroteTo(9);  // closed: whose file it now is, the log does not know
  EXPECT_FALSE(log.ChangedSince(second, tmp.path(), names));
  const WriteMark third = log.Mark();
  EXPECT_TRUE(log.ChangedSince(third, tmp.path(), names));
  log.Unknown();
  EXPECT_FALSE(log.ChangedSince(third, tmp.path(), names));

  // Past its bound the log forgets: the marks before are not answered, the
  // one taken then is.
  const WriteMark old = log.Mark();
  for (int i = 0; i < 5000; ++i) log.Changed(tmp / (".neu." + std::to_string(i)));
  const WriteMark fresh = log.Mark();
  EXPECT_FALSE(log.ChangedSince(old, tmp.path(), names));
  log.Changed(tmp / "zug.A");
  ASSERT_TRUE(log.ChangedSince(fresh, tmp.path(), names));
  EXPECT_EQ(names, Names{"zug.A"});
}

// The system's calls: an open that makes or truncates a file, a write, a
// truncation, a rename's both names, a removal, a folder made or removed
// are changes; an open for writing of a file that is there, and reading, are
// none.
TEST(WriteLog, TheSystemCallsLogWhatTheyChange) {
  test::TempDir tmp;
  FileSystem& files = SystemFileSystem();
  const fs::path d = tmp.path();
  tmp.Write("da", "x");
  tmp.Write("alt", "x");
  tmp.Write("weg", "x");
  tmp.Write("kurz", "xyz");
  const struct {
    const char* what;
    std::function<void()> change;
    Names names;
  } cases[] = {
      {"an open for writing of a file that is there, and a read",
       [&] {
         const int fd = files.Open(d / "da", O_RDWR | O_CREAT, 0644);
         char c;
         EXPECT_EQ(files.Read(fd, &c, 1), 1);
         files.Close(fd);
       },
       {}},
      {"an open that makes the file",
       [&] { files.Close(files.Open(d / "neu", O_RDWR | O_CREAT, 0644)); },
       {"neu"}},
      {"an open that truncates",
       [&] { files.Close(files.Open(d / "da", O_WRONLY | O_TRUNC, 0)); },
       {"da"}},
      {"a write",
       [&] {
         const int fd = files.Open(d / "da", O_WRONLY, 0);
         EXPECT_EQ(files.PWrite(fd, "y", 1, 0), 1);
         files.Close(fd);
       },
       {"da"}},
      {"a truncation",
       [&] {
         const int fd = files.Open(d / "kurz", O_WRONLY, 0);
         EXPECT_EQ(files.Truncate(fd, 1), 0);
         files.Close(fd);
       },
       {"kurz"}},
      {"a rename", [&] { EXPECT_EQ(files.Rename(d / "alt", d / "da"), 0); }, {"alt", "da"}},
      {"a removal", [&] { EXPECT_EQ(files.Remove(d / "weg"), 0); }, {"weg"}},
      {"a folder made and removed",
       [&] {
         EXPECT_EQ(files.MakeDirectory(d / "ordner", 0755), 0);
         EXPECT_EQ(files.RemoveDirectory(d / "ordner"), 0);
       },
       {"ordner"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<WriteMark> mark = files.MarkWrites();
    ASSERT_TRUE(mark);
    c.change();
    EXPECT_EQ(Since(files, *mark, d), c.names);
  }
}

// An outside program may change any file: after it ran, nothing the log
// says since an earlier mark is trusted; the next mark is answered again.
// A descriptor the calls did not open, written through them, likewise.
TEST(WriteLog, AnOutsideProgramOrAnUnknownDescriptorMakesItUnknown) {
  test::TempDir tmp;
  FileSystem& files = SystemFileSystem();
  std::optional<WriteMark> mark = files.MarkWrites();
  ASSERT_TRUE(mark);
  const ExternalResult r = RunExternal({"true"}, tmp.path(), ExternalIo::Null);
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(Since(files, *mark, tmp.path()), std::nullopt);
  mark = files.MarkWrites();
  EXPECT_EQ(Since(files, *mark, tmp.path()), Names{});

  const int fd = ::open((tmp / "roh").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(files.Write(fd, "x", 1), 1);
  ::close(fd);
  EXPECT_EQ(Since(files, *mark, tmp.path()), std::nullopt);

  // A FaultyFileSystem passes every call on to the system's and answers
  // with its log.
  FaultyFileSystem faulty;
  mark = faulty.MarkWrites();
  ASSERT_TRUE(mark);
  tmp.Write("zug.A", "A\r\n");
  faulty.Close(faulty.Open(tmp / "zug.A", O_WRONLY | O_TRUNC, 0));
  EXPECT_EQ(Since(faulty, *mark, tmp.path()), Names{"zug.A"});
}

}  // namespace
}  // namespace vardun
