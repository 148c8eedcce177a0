// The names of the game's own files, each spelled once: the files of the
// whole game (land.dat, spielzug.dat, ...) and the base names of the
// per-realm files (heere.A, bericht.C, ...), with the format each is kept in.
// The codecs, the commands, `vardun show`, the tools that must never write
// over a game file and a new game that replaces an old one all read them here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vardun {

// The files of the whole game.
inline constexpr const char* kLandFile = "land.dat";
inline constexpr const char* kIndexFile = "index.dat";
inline constexpr const char* kMineFile = "mine.dat";
inline constexpr const char* kTurnFile = "spielzug.dat";
inline constexpr const char* kWizardListFile = "zauber.lst";
inline constexpr const char* kTeleportBeforeFile = "tele1.dat";
inline constexpr const char* kTeleportAfterFile = "tele2.dat";
inline constexpr const char* kBattleFile = "kampf.dat";
inline constexpr const char* kBattleLogFile = "kampf.log";
inline constexpr const char* kConquestFile = "erob.log";
inline constexpr const char* kCrossingFile = "kreuz.log";
inline constexpr const char* kScanFile = "scan.txt";
inline constexpr const char* kStatisticsFile = "statist.txt";
inline constexpr const char* kMonsterListFile = "monster.q";
inline constexpr const char* kMonsterListBackup = "monster.bak";
inline constexpr const char* kOrderFileBackup = "zug.alt";
inline constexpr const char* kBuildingOrderFile = "bau.dat";
inline constexpr const char* kBuildingOrderOriginal = "bau.org";
inline constexpr const char* kBuildingOrderBackup = "bau.bak";
inline constexpr const char* kBuildingOrderErrors = "bau.err";
// The players' mails already read (`vardun orders`).
inline constexpr const char* kMailRecordFile = "eingang.dat";

// The base names of the per-realm files: base, a point, the realm letter.
inline constexpr const char* kArmyFileBase = "heere";
inline constexpr const char* kBuildingFileBase = "bau";
inline constexpr const char* kTerritoryFileBase = "reich";
inline constexpr const char* kOrderFileBase = "zug";
inline constexpr const char* kArmamentFileBase = "ruest";
inline constexpr const char* kReportFileBase = "bericht";
inline constexpr const char* kLetterFileBase = "brief";
inline constexpr const char* kSightingFileBase = "sichtung";
inline constexpr const char* kTaxFileBase = "steuer";
inline constexpr const char* kSightReportFileBase = "sichtb";
inline constexpr const char* kArmyListFileBase = "heerprnt";
inline constexpr const char* kBearingFileBase = "peilung";

// The monsters' per-realm files, named with a lower-case q. Names are
// matched ignoring case, so heere.q and the heere.Q of a loop over the realms
// A to Q are one file.
inline constexpr const char* kMonsterArmyFile = "heere.q";
inline constexpr const char* kMonsterOrderFile = "zug.q";

// How a game file is kept: a text file, or the record format of one codec.
enum class GameFileFormat { kText, kLand, kIndex, kMine, kConquest, kArmy, kBuilding, kTerritory };

struct GameFileKind {
  const char* name;  // the whole name, or the base name of a per-realm file
  bool perRealm;     // heere.A, bericht.C, ...: `name` is the base
  GameFileFormat format;
};

// Every game file, the whole game's first.
std::span<const GameFileKind> GameFileKinds();

// The kind of the file `name`, compared ignoring case ("HEERE.A" is an army
// file); none for a name that is no game file's.
std::optional<GameFileKind> GameFileKindOf(std::string_view name);

// True for the names of the game's files, compared ignoring case: the files
// of the whole game (land.dat, spielzug.dat, ...) and the per-realm files
// (heere.A, bericht.C, ...).
bool IsGameFileName(std::string_view name);

// True for the files of the whole game only (land.dat, index.dat, ...).
bool IsWholeGameFileName(std::string_view name);

}  // namespace vardun
