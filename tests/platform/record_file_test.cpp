/*
 * Checks fixed-length records in memory and in files. ByteRecord turns numbers and text into bytes
 * at given offsets, and RecordFile reads, writes and updates such records by a number that starts
 * at 1. Most tests set up a file in a temporary game directory, act through a RecordFile and then
 * compare the raw bytes on disk, so that stray changes show as well. A bad record number or length
 * gives an empty or false result, while a bad name, a missing file opened read-only or a forbidden
 * write throws GameFileError.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/command_files.h"
#include "platform/file_system.h"
#include "platform/game_file.h"
#include "support/temp_game_dir.h"

namespace vardun {
namespace {

using testing::TempGameDir;

TEST(ByteRecord, FieldsAreLittleEndian) {
  // The fields lie end to end: 2 + 4 + 4 + 8 + 5 + 3 = 26 bytes. -2 is FFFE and so stored as FE
  // FF, and 1.5f is 3FC00000, stored as 00 00 C0 3F. Short text is filled with blanks, not zeros.
  ByteRecord r(26);
  r.SetInt16(0, -2);
  r.SetInt32(2, 0x12345678);
  r.SetSingle(6, 1.5f);
  r.SetDouble(10, 1.0);
  r.SetText(18, 5, "Ab");
  r.SetText(23, 3, "Tiefland");  // cut to the width
  const std::vector<uint8_t> want = {0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0xC0,
                                     0x3F, 0,    0,    0,    0,    0,    0,    0xF0, 0x3F,
                                     'A',  'b',  ' ',  ' ',  ' ',  'T',  'i',  'e'};
  EXPECT_EQ(r.bytes(), want);
  EXPECT_EQ(r.Int16(0), -2);
  EXPECT_EQ(r.Int32(2), 0x12345678);
  EXPECT_EQ(r.Single(6), 1.5f);
  EXPECT_EQ(r.Double(10), 1.0);
  EXPECT_EQ(r.Text(18, 5), "Ab   ");
}

TEST(ByteRecord, RealsKeepEveryBitPattern) {
  // A signalling NaN and a negative zero come back bit for bit.
  ByteRecord r(12);
  // Read as little-endian this is 7F800001, a NaN whose quiet bit is clear. A conversion between
  // float and double on the way would set that bit and change the stored bytes.
  const std::vector<uint8_t> nan = {0x01, 0x00, 0x80, 0x7F};
  const std::vector<uint8_t> minusZero = {0, 0, 0, 0, 0, 0, 0, 0x80};
  r.SetRaw(0, nan);
  r.SetRaw(4, minusZero);
  ByteRecord copy(12);
  copy.SetSingle(0, r.Single(0));
  copy.SetDouble(4, r.Double(4));
  // Compares bytes, since a NaN is unequal even to itself and -0.0 equals 0.0.
  EXPECT_EQ(copy, r);
  EXPECT_TRUE(std::isnan(r.Single(0)));
  EXPECT_TRUE(std::signbit(r.Double(4)));
}

TEST(RecordFile, MissingFileIsCreatedEmpty) {
  TempGameDir t;
  RecordFile f(t.dir(), "heere.A", 20);
  EXPECT_TRUE(t.Has("heere.A"));
  EXPECT_EQ(f.recordCount(), 0);
  EXPECT_FALSE(f.Read(1));
}

TEST(RecordFile, WritePastTheEndExtendsTheFile) {
  TempGameDir t;
  RecordFile f(t.dir(), "x.dat", 4);
  ByteRecord r(4);
  r.SetText(0, 4, "abcd");
  // Record 3 starts at byte 8, so the gap of two records has to be filled, and it reads as zeros.
  ASSERT_TRUE(f.Write(3, r));
  EXPECT_EQ(f.recordCount(), 3);
  EXPECT_EQ(t.ReadBytes("x.dat"),
            testing::Bytes({std::vector<uint8_t>(8, 0), {'a', 'b', 'c', 'd'}}));
  EXPECT_EQ(f.Read(2)->bytes(), std::vector<uint8_t>(4, 0));
}

TEST(RecordFile, InvalidRecordsReadAsNothingAndWriteNothing) {
  TempGameDir t;
  const std::vector<uint8_t> content = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // two records and a piece
  t.WriteBytes("x.dat", content);
  RecordFile f(t.dir(), "x.dat", 4);
  EXPECT_EQ(f.recordCount(), 2);
  // Nine bytes make two records of 4 and one byte over. Record 3 has just that byte and counts as
  // absent, like numbers below 1 or far past the end.
  for (int n : {0, -1, -32768, 3, 4, 100000}) EXPECT_FALSE(f.Read(n)) << n;
  EXPECT_EQ(f.Read(2)->bytes(), (std::vector<uint8_t>{5, 6, 7, 8}));
  EXPECT_FALSE(f.Write(0, ByteRecord(4)));
  EXPECT_FALSE(f.Write(-3, ByteRecord(4)));
  EXPECT_FALSE(f.Write(1, ByteRecord(5)));  // wrong length
  // The file is compared afterwards, so a change made by the function must not reach it either.
  EXPECT_FALSE(f.Update(0, [](ByteRecord& r) { r.SetByte(0, 0xFF); }));
  EXPECT_EQ(t.ReadBytes("x.dat"), content);
}

TEST(RecordFile, UpdateChangesOnlyWhatItIsTold) {
  TempGameDir t;
  std::vector<uint8_t> content(20);
  // Every byte gets another value, so a byte moved or cleared by the update would be noticed. Of
  // the 20 only the first two may change.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<uint8_t>(0xA0 + i);
  t.WriteBytes("heere.A", content);
  RecordFile f(t.dir(), "heere.A", 20);
  ASSERT_TRUE(f.Update(1, [](ByteRecord& r) { r.SetInt16(0, 7); }));
  content[0] = 7;
  content[1] = 0;
  EXPECT_EQ(t.ReadBytes("heere.A"), content);
}

TEST(RecordFile, UpdateOfAPartialRecordKeepsItsBytes) {
  TempGameDir t;
  t.WriteBytes("x.dat", {1, 2, 3});
  RecordFile f(t.dir(), "x.dat", 4);
  // Record 1 is incomplete, yet it can be updated: the three bytes present are kept, the missing
  // fourth becomes 0, and the function then sets the first to 9.
  ASSERT_TRUE(f.Update(1, [](ByteRecord& r) { r.SetByte(0, 9); }));
  EXPECT_EQ(t.ReadBytes("x.dat"), (std::vector<uint8_t>{9, 2, 3, 0}));
}

TEST(RecordFile, HandlesOfOneFileSeeEachOthersWrites) {
  TempGameDir t;
  RecordFile a(t.dir(), "heere.A", 2);
  // The other spelling must lead to the same open file, or the write through a would stay hidden
  // from b.
  RecordFile b(t.dir(), "HEERE.A", 2);
  ByteRecord r(2);
  r.SetInt16(0, 1234);
  ASSERT_TRUE(a.Write(5, r));
  ASSERT_EQ(b.recordCount(), 5);
  EXPECT_EQ(b.Read(5)->Int16(0), 1234);
  a.Close();
  // A fresh open after every handle is gone reads the file again.
  b.Close();
  // Changes the file behind the back of RecordFile, which is why both handles are closed first. 39
  // 30 is 0x3039, or 12345.
  t.WriteBytes("heere.A", {0x39, 0x30});
  RecordFile c(t.dir(), "heere.A", 2);
  EXPECT_EQ(c.Read(1)->Int16(0), 12345);
}

TEST(RecordFile, NamesMatchIgnoringCase) {
  TempGameDir t;
  t.WriteBytes("HEERE.A", {1, 0});
  RecordFile f(t.dir(), "heere.a", 2);
  EXPECT_EQ(f.Read(1)->Int16(0), 1);
  EXPECT_EQ(t.Files(), std::vector<std::string>{"HEERE.A"});
  // The name is the one found on disk, not the one asked for.
  EXPECT_EQ(f.name(), "HEERE.A");
}

TEST(RecordFile, TwoFilesOfOneNameAreRefusedBeforeAnythingIsWritten) {
  TempGameDir t;
  t.WriteBytes("heere.Q", {1, 0});
  t.WriteBytes("heere.q", {2, 0});
  try {
    RecordFile f(t.dir(), "HEERE.Q", 2);
    FAIL() << "a clash was not reported";
  } catch (const GameFileError& e) {
    // Both spellings must be named, so that the user can tell which two files clash.
    EXPECT_NE(std::string(e.what()).find("heere.Q"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("heere.q"), std::string::npos) << e.what();
  }
  EXPECT_EQ(t.ReadBytes("heere.Q"), (std::vector<uint8_t>{1, 0}));
  EXPECT_EQ(t.ReadBytes("heere.q"), (std::vector<uint8_t>{2, 0}));
  EXPECT_EQ(t.Files().size(), 2u);
}

TEST(RecordFile, NamesWithAPathAreRefused) {
  TempGameDir t;
  for (const char* bad : {"../x", "a/b", "..", ".", ""})
    EXPECT_THROW(RecordFile(t.dir(), bad, 4), GameFileError) << bad;
  EXPECT_TRUE(t.Files().empty());
}

TEST(RecordFile, ReadOnlyAccessNeitherCreatesNorWrites) {
  TempGameDir t;
  // Read-only access to a missing file throws, where the default access would create it empty.
  EXPECT_THROW(RecordFile(t.dir(), "land.dat", 36, FileAccess::kReadOnly), GameFileError);
  EXPECT_FALSE(t.Has("land.dat"));
  t.WriteBytes("index.dat", {5, 0});
  RecordFile f(t.dir(), "index.dat", 2, FileAccess::kReadOnly);
  EXPECT_EQ(f.Read(1)->Int16(0), 5);
  // Unlike a wrong record number, which returns false, writing through a read-only handle is an
  // error of the caller and throws.
  EXPECT_THROW((void)f.Write(1, ByteRecord(2)), GameFileError);
  EXPECT_EQ(t.ReadBytes("index.dat"), (std::vector<uint8_t>{5, 0}));
}

// A run of records is the same as writing each in turn, in one write of the
// changed part: from the first to the last record that differs.
TEST(RecordFile, ARunOfRecordsWritesOnlyWhatChanged) {
  using Call = FaultyFileSystem::Call;
  struct Case {
    const char* what;
    std::string before;  // the file, records of 2 bytes
    int32_t first;
    std::string run;
    bool accepted;
    std::string after;
    int writes;  // write calls outside a command
  };
  // In the second case records 2 and 4 differ, so one write covers 2 to 4, including the unchanged
  // cc between them. Past the end, the missing record 2 is filled with zeros in the same write. A
  // refused run leaves the file as it was and costs no write.
  const Case cases[] = {
      {"as stored", "aabbccdd", 2, "bbcc", true, "aabbccdd", 0},
      {"middle changed", "aabbccddee", 1, "aaXXccYYee", true, "aaXXccYYee", 1},
      {"one record", "aabbcc", 3, "ZZ", true, "aabbZZ", 1},
      {"past the end", "aa", 3, "xxyy", true, std::string("aa\0\0xxyy", 8), 1},
      {"over the end", "aabb", 2, "bbcc", true, "aabbcc", 1},
      {"record 0", "aabb", 0, "xx", false, "aabb", 0},
      {"a piece of a record", "aabb", 1, "xxx", false, "aabb", 0},
      {"empty", "aabb", 1, "", false, "aabb", 0},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> run(c.run.begin(), c.run.end());
    const std::vector<uint8_t> after(c.after.begin(), c.after.end());
    // Both ways must end with the same bytes and the same number of writes; inside a command they
    // just come later.
    for (bool inCommand : {false, true}) {
      TempGameDir t;
      t.WriteBytes("x.dat", std::vector<uint8_t>(c.before.begin(), c.before.end()));
      FaultyFileSystem fs;
      // Put in place before the command and the record file are made, so that their calls are the
      // ones counted.
      t.UseFileSystem(fs);
      std::optional<CommandFiles> command;
      if (inCommand) command.emplace(t.dir());
      RecordFile f(t.dir(), "x.dat", 2);
      EXPECT_EQ(f.WriteRecords(c.first, run), c.accepted) << c.what;
      // Every handle reads the new records at once.
      for (int32_t n = 1; n <= static_cast<int32_t>(after.size() / 2); ++n)
        EXPECT_EQ(f.Read(n)->bytes(), (std::vector<uint8_t>{after[2 * (n - 1)], after[2 * n - 1]}))
            << c.what << " record " << n;
      if (command) {
        // Until Commit the new records exist in memory alone, though the reads above already
        // returned them.
        EXPECT_EQ(fs.Calls(Call::kWrite), 0) << c.what;
        command->Commit();
        // Nothing changed, nothing written and nothing synced.
        EXPECT_EQ(fs.Calls(Call::kSync), c.writes) << c.what;
      }
      EXPECT_EQ(fs.Calls(Call::kWrite), c.writes) << c.what << (inCommand ? " (command)" : "");
      EXPECT_EQ(t.ReadBytes("x.dat"), after) << c.what;
    }
  }
}

// A write-protected file: see FileSystemSeam.AWriteProtectedFileCanStillBeRead.

TEST(RecordFile, ADirectoryIsNoRecordFile) {
  // An existing directory of that name must not be taken for a missing file that could be created.
  TempGameDir t;
  std::filesystem::create_directory(t.Path("land.dat"));
  EXPECT_THROW(RecordFile(t.dir(), "land.dat", 36), GameFileError);
}

}  // namespace
}  // namespace vardun
