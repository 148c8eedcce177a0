// A script's events reach the menu and its commands one after another, each
// after the one before it was taken: the click after the key that ends a
// selection list, and a click sent while a command pauses and reads only the
// keyboard, choose the next menu item.
#include <gtest/gtest.h>

#include <fstream>

#include "records/records_fixture.h"
#include "shell/main_menu.h"
#include "support/headless_rig.h"

namespace vardun {
namespace {

using test::HeadlessRig;

// Realm A with its armies out of order, the range set to A.
void UnsortedArmies(HeadlessRig& rig) {
  test::WriteFixtureMap(rig.dir());
  test::WriteArmyFile(rig.dir(), 'A',
                      {test::Army(302, test::RecordOfFixtureField(512), 400, "K  ", 2, 10),
                       test::Army(201, test::RecordOfFixtureField(513), 500, "K  ", 2, 10)});
  rig.state().realmRange.Set('A', 'A');
}

bool Sorted(const HeadlessRig& rig) {
  const auto armies = test::ReadArmies(rig.dir(), 'A');
  return armies.size() == 2 && armies[0].number == 201 && armies[1].number == 302;
}

TEST(MenuEventOrder, AClickAfterTheKeyThatEndsAListChoosesTheNextItem) {
  // " ( 5) editieren ", Enter on "zurück.", then " ( 6) sortieren " and "Ende".
  HeadlessRig rig("click 11 5\nkey Enter\nclick 12 3\nclick 4 70\n");
  UnsortedArmies(rig);
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); })) << "the menu was not left";
  EXPECT_TRUE(Sorted(rig));
}

TEST(MenuEventOrder, AClickSentWhileALetterPausesChoosesTheNextItem) {
  // " (19) zusammenfügen " pauses after the realm's sightings and reads only
  // the keyboard meanwhile; the click on " ( 6) sortieren " waits for the menu.
  HeadlessRig rig("click 8 50\nclick 12 3\nclick 4 70\n");
  UnsortedArmies(rig);
  std::ofstream(rig.dir().root() / "sichtung.A", std::ios::binary)
      << " 201 A 302      0    0 0000 0000        0 0 0000        0 0\r\n";
  ASSERT_TRUE(rig.Run([&] { MainMenu(rig.session()); })) << "the menu was not left";
  EXPECT_TRUE(Sorted(rig));
  EXPECT_TRUE(rig.dir().Exists("brief.A"));
}

}  // namespace
}  // namespace vardun
