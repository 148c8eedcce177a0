/*
 * Renders the turn number and the wizard list from the finished world as lines of text, changing
 * nothing in it.
 */
#include "worldgen/turn_files_gen.h"

#include "platform/game_names.h"

namespace vardun::worldgen {

TextFileData TurnFile(const World& world) {
  return {kTurnFile, {std::to_string(world.turn)}};
}

TextFileData WizardList(const World& world) {
  TextFileData t;
  t.name = kWizardListFile;
  t.lines.push_back("Nr Reich Heer Name Jahr Monat");
  // Counts from 1 in list order, apart from the army number; without wizards only the heading
  // remains.
  int n = 0;
  for (const WizardEntry& z : world.wizards)
    t.lines.push_back(std::to_string(++n) + " " + std::string(1, z.realm) + " " +
                      std::to_string(z.number) + " " + z.name + " " + std::to_string(z.year) + " " +
                      std::to_string(z.month));
  return t;
}

}  // namespace vardun::worldgen
