/*
 * Two tests pin down the directory listing: which files of a folder match a base name and in what
 * order, then the fixed columns of one line.
 */
#include "platform/dir_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace vardun {
namespace {

TEST(DirListing, LinesOfTheMatchingFilesSorted) {
  test::TempDir tmp;
  for (const char* name : {"heere.Q", "HEERE.c", "heere.A", "heere.bak", "heere", "heere.abcd",
                           "heeres.A", "heere.A.tmp", "zug.A", "xheere.A"})
    tmp.Write(name, "12345");
  // Only regular files count: a link as what it names, a directory or a
  // link to nothing not at all.
  std::filesystem::create_directory(tmp.path() / "heere.D");
  std::filesystem::create_symlink(tmp.path() / "heere.A", tmp.path() / "heere.E");
  std::filesystem::create_symlink(tmp.path() / "nothing", tmp.path() / "heere.F");
  GameDir dir(tmp.path());
  std::vector<std::string> names;
  // The first twelve columns are the name padded to eight, a blank and the extension padded to
  // three. Names without a single extension of one to three letters drop out, such as heere,
  // heere.abcd and heere.A.tmp.
  for (const std::string& line : DirListing(dir, "heere")) names.push_back(line.substr(0, 12));
  EXPECT_EQ(names, (std::vector<std::string>{"HEERE       ", "HEERE    A  ", "HEERE    BAK",
                                             "HEERE    C  ", "HEERE    E  ", "HEERE    Q  "}));
  EXPECT_TRUE(DirListing(dir, "brief").empty());
}

TEST(DirListing, LineLayout) {
  const std::string line = DirListingLine("heere", "a", 1234, 86400L * 365 * 30);
  // Columns count from 1: the size ends in column 22 and the date starts in column 24, so 23 + 8 +
  // 2 + 5 characters make 38.
  EXPECT_EQ(line.substr(0, 23), "HEERE    A        1234 ");
  ASSERT_EQ(line.size(), 38u);
  // dd.mm.yy  hh:mm from column 24.
  EXPECT_EQ(line[kListingDateColumn - 1 + 2], '.');
  EXPECT_EQ(line[kListingDateColumn - 1 + 5], '.');
  EXPECT_EQ(line.substr(kListingDateColumn - 1 + 8, 2), "  ");
  EXPECT_EQ(line[kListingDateColumn - 1 + 12], ':');
  EXPECT_EQ(line[kListingExtensionColumn - 1], 'A');
}

}  // namespace
}  // namespace vardun
