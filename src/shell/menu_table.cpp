/*
 * Keeps the main menu as a compile-time table and turns it, on the first call of MenuTable, into
 * the run-time table that callers get. The rows carry UTF-8 labels and captureless lambdas;
 * MenuTable converts each label to code page 437, works out the column where it ends and files the
 * row under its item number. Two lists of item numbers then set the flags that differ from
 * MenuItem's defaults. Since everything hangs on those numbers, a static_assert ties them to the
 * order of the rows.
 */
#include "shell/menu_table.h"

#include "economy/armament.h"
#include "economy/assemble_letters.h"
#include "economy/mark_sight_reported.h"
#include "economy/realm_file_picker.h"
#include "economy/sight_report.h"
#include "economy/sort_territory_file.h"
#include "economy/tax_and_upkeep.h"
#include "economy/treasury_calculation.h"
#include "economy/treasury_editor.h"
#include "map/graphics_map.h"
#include "map/text_map_viewer.h"
#include "map/update_armies.h"
#include "movement/move_turn.h"
#include "movement/teleport.h"
#include "platform/cp437.h"
#include "records/army_editor.h"
#include "records/army_merge.h"
#include "records/army_printout.h"
#include "records/army_sort.h"
#include "records/army_split.h"
#include "records/building_editor.h"
#include "records/building_order_check.h"
#include "records/construction.h"
#include "records/realm_manipulation.h"
#include "shell/editors.h"
#include "turn/begin_turn.h"
#include "turn/capacity_report.h"
#include "turn/letter_scan.h"
#include "turn/mine_search.h"
#include "turn/monster_orders.h"
#include "turn/start_control.h"
#include "turn/statistics.h"

namespace vardun {
namespace {

// A literal type, so that kMenu can be constexpr and be checked while compiling; MenuItem holds a
// std::string and is filled from it at run time.
struct TableEntry {
  // Counts from 1 and becomes the index in the finished table.
  int number;
  int row;
  int col;
  // The padding blanks belong to the label and count towards its width on the screen.
  const char* label;  // UTF-8
  // A lambda without captures converts to this plain function pointer. It is null for items 4, 5,
  // 13 and 23, so it needs a test before a call.
  MenuCommand run;
};

// The menu, in item order. To wire a command, put it in place of the nullptr
// of its item.
constexpr TableEntry kMenu[kMenuItemCount] = {
    {1, 4, 2, " Alles darstellen ", [](Session& s) { GraphicsMapDisplay(s); }},
    {2, 4, 25, " Grob darstellen ", [](Session& s) { TextMapViewer(s); }},
    {3, 4, 47, "   WordStar    ", [](Session& s) { RunEditor(s, s.settings.wordstar); }},
    {4, 4, 69, "   Ende   ", nullptr},
    {5, 7, 8, " Heere: ", nullptr},
    {6, 10, 2, " ( 4) autom. rüsten ", [](Session& s) { Armament(s, true); }},
    {7, 11, 2, " ( 5) editieren  ", [](Session& s) { ArmyEditor(s); }},
    {8, 12, 2, " ( 6) sortieren     ", [](Session& s) { SortArmies(s); }},
    {9, 13, 2, " (18) ausdrucken    ", [](Session& s) { PrintArmies(s); }},
    {10, 14, 2, "      dir *.ruest   ", [](Session& s) { RealmFilePicker(s, "ruest"); }},
    {11, 6, 65, " (1) Spielzug ", [](Session& s) { BeginTurn(s); }},
    {12, 17, 2, " (10) Bewegen       ", [](Session& s) { MoveTurn(s); }},
    {13, 7, 30, " Reich: ", nullptr},
    {14, 10, 24, " (14) SB neu ausdr. ", [](Session& s) { SightReport(s, kSightReportNew); }},
    {15, 11, 24, " (20) SB = OK mark. ", [](Session& s) { MarkSightReported(s); }},
    {16, 14, 24, "      dir *.reich   ", [](Session& s) { RealmFilePicker(s, "reich"); }},
    {17, 16, 24, "      Schatz edit.  ", [](Session& s) { TreasuryEditor(s); }},
    {18, 17, 24, " (15) Schatz berech.", [](Session& s) { TreasuryCalculation(s); }},
    {19, 18, 24, "      dir *.heere   ", [](Session& s) { RealmFilePicker(s, "heere"); }},
    {20, 5, 47, "      TSE      ", [](Session& s) { RunEditor(s, s.settings.tse); }},
    {21, 8, 47, " (19) zusammenfügen ", [](Session& s) { AssembleLetters(s); }},
    {22, 9, 47, "      dir brief.*   ", [](Session& s) { RealmFilePicker(s, "brief"); }},
    {23, 12, 53, " Bauten: ", nullptr},
    {24, 15, 47, " (13) bauen        ", [](Session& s) { BuildFromOrders(s); }},
    {25, 21, 2, " (17) Minen suchen ", [](Session& s) { MineSearch(s); }},
    {26, 23, 2, " Heere auf Karte aktualisieren ", [](Session& s) { UpdateArmiesOnMap(s); }},
    {27, 16, 2, " (9) Startkontrolle ", [](Session& s) { StartControl(s); }},
    {28, 21, 50, " (2) Monster ", [](Session& s) { MonsterOrders(s); }},
    {29, 21, 67, " Statistik ", [](Session& s) { Statistics(s); }},
    {30, 16, 47, "      editieren    ", [](Session& s) { BuildingEditor(s); }},
    {31, 17, 47, " (16) RRW ausgeben ", [](Session& s) { CapacityReport(s); }},
    {32, 18, 2, " (8) (11) Teleport  ", [](Session& s) { Teleport(s); }},
    {33, 6, 47, "     Qedit     ", [](Session& s) { RunEditor(s, s.settings.qedit); }},
    {34, 12, 24, " SB komplett ausdr. ", [](Session& s) { SightReport(s, kSightReportComplete); }},
    {35, 19, 47, " 12a Steuern + Unterhalt ", [](Session& s) { TaxAndUpkeep(s); }},
    {36, 9, 2, " ( 3) Rüstkontrolle ", [](Session& s) { Armament(s, false); }},
    {37, 13, 24, " Reich manipulieren ", [](Session& s) { RealmManipulation(s); }},
    {38, 14, 47, "  (7) Bau checken  ", [](Session& s) { CheckBuildingOrders(s); }},
    {39, 9, 24, " (12) SB sortieren  ", [](Session& s) { SortTerritoryFile(s); }},
    {40, 22, 67, " Briefscan ", [](Session& s) { LetterScan(s); }},
    {41, 11, 19, "F", [](Session& s) { MergeArmies(s); }},
    {42, 11, 20, "T ", [](Session& s) { SplitArmy(s); }},
};

// The items whose commands work on the realm range as the pickers left it:
// the armament, the army and building editors and sorts, the territory and
// sight-report steps, the treasury, the start control, the mine search, the
// capacity report, the printout and the letters. The movement, the teleport,
// the turn counter and the other commands that set the range themselves are
// not among them.
constexpr int kOnRealmRange[] = {6,  7,  8,  9,  14, 15, 17, 18, 21, 25,
                                 27, 30, 31, 34, 35, 36, 37, 39, 41, 42};

// The items that change no game file: the four file pickers.
constexpr int kChangeNoFiles[] = {10, 16, 19, 22};

// Row i must carry the number i + 1: row 0 is item 1, row 41 is item 42. A swapped, doubled or
// skipped number gives false, and so does a row too few, because the array's last entry is then
// zero-filled and 0 is not 42.
constexpr bool NumberedInOrder() {
  for (int i = 0; i < kMenuItemCount; ++i)
    if (kMenu[i].number != i + 1) return false;
  return true;
}
// The two lists above, kMenuEnde and IsMenuHeading all name items by number. A row out of place
// stops the build here instead of giving its flags to another item.
static_assert(NumberedInOrder(), "the menu items are numbered 1 to 42 in table order");

}  // namespace

const std::array<MenuItem, kMenuItemCount + 1>& MenuTable() {
  // A function-local static is initialised once, on the first call; later calls return the same
  // table, so the reference stays good while the program runs.
  static const auto table = [] {
    // Index 0 stays as value-initialised here: number 0, an empty label and no command.
    std::array<MenuItem, kMenuItemCount + 1> t{};
    for (const TableEntry& e : kMenu) {
      // Converted before it is measured: the "ü" of item 6 takes two bytes in UTF-8 but one cell
      // in code page 437.
      std::string label = Utf8ToCp437(e.label);
      // The first column behind the label. Item 7 starts at 2 with 17 characters and ends at 19,
      // just where item 41, the "F", begins.
      const int end = e.col + static_cast<int>(label.size());
      // The two flags are left out, so they take their defaults: onRealmRange false, changesFiles
      // true.
      t[static_cast<std::size_t>(e.number)] = MenuItem{e.number, e.row, e.col, label, end, e.run};
    }
    for (int item : kOnRealmRange) t[static_cast<std::size_t>(item)].onRealmRange = true;
    for (int item : kChangeNoFiles) t[static_cast<std::size_t>(item)].changesFiles = false;
    return t;
  }();
  return table;
}

}  // namespace vardun
