// setup.sh link: the program is linked into the user's own bin folder only
// when asked, with a line that says so, and nothing already there is
// overwritten.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vardun {
namespace {

using test::TempDir;

struct LinkRun {
  int status;
  std::string out;
};

LinkRun Link(const TempDir& home, const std::string& path) {
  const std::string cmd = "env HOME=" + home.path().string() + " PATH=" + path +
                          " VARDUN_BIN=" + VARDUN_BINARY + " bash " + VARDUN_SOURCE_DIR +
                          "/setup.sh link >" + (home / "out").string() + " 2>&1";
  const int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, home.Read("out")};
}

TEST(SetupScript, LinkPutsTheProgramIntoTheUsersBinFolder) {
  namespace fs = std::filesystem;
  TempDir home;
  // No bin folder of the user's on PATH: ~/.local/bin, with a note.
  LinkRun r = Link(home, "/usr/bin:/bin");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(fs::read_symlink(home / ".local/bin/vardun"), VARDUN_BINARY);
  EXPECT_NE(r.out.find("Linking " + (home / ".local/bin/vardun").string()), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("is not on PATH"), std::string::npos) << r.out;
  r = Link(home, "/usr/bin:/bin");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("already links"), std::string::npos) << r.out;

  // ~/bin on PATH: there.
  TempDir other;
  fs::create_directory(other / "bin");
  r = Link(other, (other / "bin").string() + ":/usr/bin:/bin");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(fs::read_symlink(other / "bin/vardun"), VARDUN_BINARY);
  EXPECT_EQ(r.out.find("is not on PATH"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(other / ".local"));

  // A program of that name the user has already stays.
  TempDir taken;
  fs::create_directories(taken / ".local/bin");
  taken.Write(".local/bin/vardun", "#!/bin/sh\n");
  r = Link(taken, (taken / ".local/bin").string() + ":/usr/bin:/bin");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("stays as it is"), std::string::npos) << r.out;
  EXPECT_EQ(taken.Read(".local/bin/vardun"), "#!/bin/sh\n");
}

}  // namespace
}  // namespace vardun
