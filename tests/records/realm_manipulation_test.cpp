/*
 * Drives RealmManipulation with scripted keys and checks what it changes in the territory lists
 * and in land.dat. For each realm of the range the dialogue takes a field number, an owner and a
 * mark; an empty field number moves on to the next realm. A changed owner goes into both the
 * realm's list and the map.
 */
#include "records/realm_manipulation.h"

#include <gtest/gtest.h>

#include "records/records_fixture.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::Entry;
using test::HeadlessRig;
using test::RecordOfFixtureField;

const int k0512 = RecordOfFixtureField(512);
const int k0600 = RecordOfFixtureField(600);
const int k0700 = RecordOfFixtureField(700);

void WriteGame(const GameDir& dir) {
  test::WriteFixtureMap(dir, [](int r, MapRecord& m) {
    if (r == k0512) m.owner = 'A';
    if (r == k0700) m.owner = 'B';
  });
  // 0512 stands second, so the edit has to find its entry by field, not by position.
  test::WriteTerritory(dir, 'A', {Entry(k0600, '1', '1'), Entry(k0512, 'A', '1')});
  test::WriteTerritory(dir, 'B', {Entry(k0700, 'B', '2')});
}

TEST(RealmManipulation, ChangesTheEntriesAndTheMapOwnersRealmByRealm) {
  // In B's part an empty Enter at the mark keeps the 2, and the screen is taken before the last
  // Enter leaves the realm.
  HeadlessRig rig(
      "type 512\nkey Enter\ntype 1\nkey Enter\ntype 0\nkey Enter\n"  // A: 0512 made unowned
      "type 9999\nkey Enter\n"                                       // a field A does not know
      "type 99999\nkey Enter\n"                                      // no field at all
      "key Enter\n"                                                  // on to B
      "type 700\nkey Enter\ntype c\nkey Enter\nkey Enter\nscreen\nkey Enter\n");
  WriteGame(rig.dir());
  rig.state().realmRange.Set('A', 'B');
  EXPECT_TRUE(rig.Run([&] { RealmManipulation(rig.session()); }));

  EXPECT_EQ(test::ReadTerritory(rig.dir(), 'A'),
            (std::vector<TerritoryRecord>{Entry(k0600, '1', '1'), Entry(k0512, '1', '0')}));
  EXPECT_EQ(test::ReadTerritory(rig.dir(), 'B'),
            (std::vector<TerritoryRecord>{Entry(k0700, 'C', '2')}));
  EXPECT_EQ(test::ReadField(rig.dir(), k0512).owner, '1');
  EXPECT_FALSE(test::ReadField(rig.dir(), k0512).HasOwner());
  EXPECT_EQ(test::ReadField(rig.dir(), k0700).owner, 'C');
  // A's list has '1' for 0600 but the map a blank; an entry that was not edited leaves the map
  // alone.
  EXPECT_EQ(test::ReadField(rig.dir(), k0600).owner, ' ');

  const TextScreen& shot = rig.backend().snapshots().at(0);
  auto row = [&](int r) {
    std::string out;
    for (int c = 1; c <= 40; ++c) out += static_cast<char>(shot.at(r, c).ch);
    return out;
  };
  std::string all;
  // The newline keeps a match from running over from one row into the next.
  for (int r = 1; r <= 25; ++r) all += row(r) + "\n";
  EXPECT_NE(all.find("Nicht gefunden!"), std::string::npos) << all;
  EXPECT_NE(all.find("Reich B"), std::string::npos) << all;
  // The line shows the entry as it was found, with owner B, not the C entered afterwards.
  EXPECT_NE(all.find("Gemark 700     Reich B     Marke 2"), std::string::npos) << all;
}

TEST(RealmManipulation, EscWritesNothingAndEnds) {
  // Esc comes at the owner, at the mark and at the field number. The second script has already
  // entered an owner, which must not be written without the mark.
  for (const char* keys : {"type 512\nkey Enter\nkey Esc\n",
                           "type 512\nkey Enter\ntype B\nkey Enter\nkey Esc\n", "key Esc\n"}) {
    HeadlessRig rig(keys);
    WriteGame(rig.dir());
    rig.state().realmRange.Set('A', 'B');
    const std::string land = test::FileBytes(rig.dir(), "land.dat");
    const std::string reichA = test::FileBytes(rig.dir(), "reich.A");
    EXPECT_TRUE(rig.Run([&] { RealmManipulation(rig.session()); })) << keys;
    EXPECT_EQ(test::FileBytes(rig.dir(), "land.dat"), land) << keys;
    EXPECT_EQ(test::FileBytes(rig.dir(), "reich.A"), reichA) << keys;
  }
}

}  // namespace
}  // namespace vardun
