// A per-realm file whose count stands at 32767 takes no further record: the
// append is refused with the file's name, and nothing is written.
#include <gtest/gtest.h>

#include <fstream>

#include "gamefiles/army_file.h"
#include "gamefiles/building_file.h"
#include "platform/game_file.h"
#include "rules/territory_list.h"
#include "support/temp_dir.h"

namespace vardun {
namespace {

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename F>
std::string Refusal(F&& f) {
  try {
    f();
  } catch (const GameFileError& e) {
    return e.what();
  }
  return "(kein Fehler)";
}

TEST(FullFiles, AppendToAFullFileIsRefusedWithTheFilesName) {
  test::TempDir tmp;
  const GameDir dir(tmp.path());
  const RealmLetter b = *RealmLetter::From('B');
  {
    ArmyFile armies(dir, b);
    armies.SetLastRecord(kMaxCountedRecord - 1);
    armies.WriteOrThrow(kMaxCountedRecord - 1, ArmyRecord{});
    EXPECT_EQ(armies.Append(ArmyRecord{}), kMaxCountedRecord);  // the last one still fits
    EXPECT_TRUE(armies.IsFull());
  }
  const std::string before = Bytes(tmp / "heere.B");
  EXPECT_NE(Refusal([&] { ArmyFile(dir, b).Append(ArmyRecord{}); }).find("heere.B: ist voll"),
            std::string::npos);
  EXPECT_EQ(Bytes(tmp / "heere.B"), before);

  {
    BuildingFile buildings(dir, b);
    buildings.SetLastRecord(kMaxCountedRecord);
    buildings.WriteOrThrow(kMaxCountedRecord, BuildingRecord{});
  }
  EXPECT_NE(Refusal([&] { BuildingFile(dir, b).Append(BuildingRecord{}); }).find("bau.B: ist voll"),
            std::string::npos);

  {
    TerritoryFile reich(dir, b);
    reich.SetLastRecord(kMaxCountedRecord);
    reich.WriteOrThrow(kMaxCountedRecord, TerritoryRecord{});
  }
  const std::string reich = Bytes(tmp / "reich.B");
  ASSERT_EQ(reich.size(), 4u * kMaxCountedRecord);
  const std::string why = Refusal([&] {
    TerritoryList list(dir, b);
    list.Append(TerritoryRecord{});
  });
  EXPECT_NE(why.find("reich.B: ist voll"), std::string::npos) << why;
  EXPECT_EQ(Bytes(tmp / "reich.B"), reich);
}

}  // namespace
}  // namespace vardun
