// The storage layer's durable write: a new version replaces a file whole or
// not at all, whatever call of it the disk refuses, and never writes through
// a link.
#include "platform/durable_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_system.h"
#include "platform/game_file.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Every call of the write fails in turn (N = 1, 2, ... until the write gets
// through): the file then holds the old or the new version, never a mix, and
// no temporary file stays behind.
TEST(DurableFile, EachRefusedCallLeavesTheOldOrTheNewVersion) {
  for (int error : {ENOSPC, EIO}) {
    TempDir tmp;
    tmp.Write("zug.A", "alt\r\n");
    for (long n = 1;; ++n) {
      FaultyFileSystem files;
      files.FailNth(n, error);
      bool threw = false;
      try {
        WriteFileDurably(files, tmp / "zug.A", "neu\r\n");
      } catch (const GameFileError&) {
        threw = true;
      }
      const std::string now = tmp.Read("zug.A");
      std::size_t entries = 0;
      for ([[maybe_unused]] const auto& e : fs::directory_iterator(tmp.path())) ++entries;
      EXPECT_EQ(entries, 1u) << "call " << n << " left a temporary file";
      if (!files.Failed()) {
        EXPECT_FALSE(threw);
        EXPECT_EQ(now, "neu\r\n");
        EXPECT_GE(n, 4);  // create, write, sync, rename, folder sync
        break;
      }
      // Only the folder's sync may fail after the rename: then the new
      // version is there but the write still counts as failed.
      EXPECT_TRUE(threw) << "call " << n;
      EXPECT_TRUE(now == "alt\r\n" || now == "neu\r\n") << now;
      tmp.Write("zug.A", "alt\r\n");
    }
  }
}

// A link in the place of the file is replaced by the new version; the file
// it pointed to stays as it was. The permissions of a replaced file are kept.
TEST(DurableFile, ALinkIsReplacedNeverFollowed) {
  TempDir outside, tmp;
  outside.Write("fremd.txt", "fremd\r\n");
  fs::create_symlink(outside / "fremd.txt", tmp / "zug.A");
  WriteFileDurably(SystemFileSystem(), tmp / "zug.A", "neu\r\n");
  EXPECT_EQ(outside.Read("fremd.txt"), "fremd\r\n");
  EXPECT_FALSE(fs::is_symlink(tmp / "zug.A"));
  EXPECT_EQ(tmp.Read("zug.A"), "neu\r\n");

  ASSERT_EQ(::chmod((tmp / "zug.A").c_str(), 0600), 0);
  WriteFileDurably(SystemFileSystem(), tmp / "zug.A", "neuer\r\n");
  struct stat st {};
  ASSERT_EQ(::stat((tmp / "zug.A").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The calls a database's file layer needs work through the seam: size,
// truncation, whole-file and byte-range locks.
TEST(FileSystemSeam, TruncatesAndLocks) {
  TempDir tmp;
  tmp.Write("db", "0123456789");
  FileSystem& files = SystemFileSystem();
  const int a = files.Open(tmp / "db", O_RDWR | O_NOFOLLOW, 0);
  const int b = files.Open(tmp / "db", O_RDWR | O_NOFOLLOW, 0);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_EQ(files.Truncate(a, 4), 0);
  FileInfo info;
  ASSERT_EQ(files.Stat(b, info), 0);
  EXPECT_EQ(info.size, 4u);
  EXPECT_EQ(files.LockWhole(a, true), 0);
  EXPECT_NE(files.LockWhole(b, true), 0);
  EXPECT_EQ(errno, EWOULDBLOCK);
  EXPECT_EQ(files.UnlockWhole(a), 0);
  EXPECT_EQ(files.LockWhole(b, false), 0);
  // Range locks of the same process never conflict with each other.
  EXPECT_EQ(files.LockRange(a, RangeLock::kExclusive, 0, 1), 0);
  bool held = true;
  EXPECT_EQ(files.TestRange(b, RangeLock::kExclusive, 0, 1, held), 0);
  EXPECT_FALSE(held);
  EXPECT_EQ(files.LockRange(a, RangeLock::kUnlock, 0, 1), 0);
  files.Close(a);
  files.Close(b);
}

}  // namespace
}  // namespace vardun
