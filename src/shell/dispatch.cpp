#include "shell/dispatch.h"

#include "console/line_editor.h"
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
#include "movement/teleport.h"
#include "platform/cp437.h"
#include "platform/format.h"
#include "records/army_editor.h"
#include "records/army_merge.h"
#include "records/army_printout.h"
#include "records/army_sort.h"
#include "records/army_split.h"
#include "records/building_editor.h"
#include "records/building_order_check.h"
#include "records/realm_manipulation.h"
#include "shell/editors.h"
#include "shell/main_menu.h"
#include "turn/begin_turn.h"
#include "turn/letter_scan.h"
#include "turn/mine_search.h"
#include "turn/monster_orders.h"
#include "turn/start_control.h"
#include "turn/statistics.h"

namespace vardun {

void NotBuiltNotice(Session& s, int item) {
  Console& con = s.con;
  con.Color(7, 0);
  con.PrintAt(24, 1, std::string(80, ' '));
  con.PrintAt(24, 1,
              Trim(MenuTable()[item].label) + ": dieser Befehl ist noch nicht eingebaut."_cp);
  con.Locate(25, 1);
  WaitKey(con);
}

void RunMenuItem(Session& s, int item) {
  if (IsMenuHeading(item)) return;
  switch (item) {
    case 1:
      GraphicsMapDisplay(s);
      return;
    case 2:
      TextMapViewer(s);
      return;
    case 3:
      RunEditor(s, s.settings.wordstar);
      return;
    case 6:
      Armament(s, true);
      return;
    case 7:
      ArmyEditor(s);
      return;
    case 8:
      SortArmies(s);
      return;
    case 9:
      PrintArmies(s);
      return;
    case 10:
      RealmFilePicker(s, "ruest");
      return;
    case 11:
      BeginTurn(s);
      return;
    case 14:
      SightReport(s, kSightReportNew);
      return;
    case 15:
      MarkSightReported(s);
      return;
    case 16:
      RealmFilePicker(s, "reich");
      return;
    case 17:
      TreasuryEditor(s);
      return;
    case 18:
      TreasuryCalculation(s);
      return;
    case 19:
      RealmFilePicker(s, "heere");
      return;
    case 20:
      RunEditor(s, s.settings.tse);
      return;
    case 21:
      AssembleLetters(s);
      return;
    case 22:
      RealmFilePicker(s, "brief");
      return;
    case 25:
      MineSearch(s);
      return;
    case 26:
      UpdateArmiesOnMap(s);
      return;
    case 27:
      StartControl(s);
      return;
    case 28:
      MonsterOrders(s);
      return;
    case 29:
      Statistics(s);
      return;
    case 30:
      BuildingEditor(s);
      return;
    case 32:
      Teleport(s);
      return;
    case 33:
      RunEditor(s, s.settings.qedit);
      return;
    case 34:
      SightReport(s, kSightReportComplete);
      return;
    case 35:
      TaxAndUpkeep(s);
      return;
    case 36:
      Armament(s, false);
      return;
    case 37:
      RealmManipulation(s);
      return;
    case 38:
      CheckBuildingOrders(s);
      return;
    case 39:
      SortTerritoryFile(s);
      return;
    case 41:
      MergeArmies(s);
      return;
    case 42:
      SplitArmy(s);
      return;
    case 40:
      LetterScan(s);
      return;
    default:
      NotBuiltNotice(s, item);
      return;
  }
}

}  // namespace vardun
