/*
 * Builds the games the benchmarks play and runs the scripted steps on them, in this process or as
 * child programs. A game is generated from one fixed seed; the grown one then has its large turn
 * played on a probe copy, whose sighting files, together with the orders in the unplayed game,
 * decide where armies may be added and with which numbers. The added records are worked out once
 * and appended alike to the game and its archive. Scratch directories outlive their objects: a
 * list shared by all of them is worked off at program exit.
 */
#include "turn_games.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "gamefiles/army_file.h"
#include "gamefiles/map_store.h"
#include "gamefiles/realm.h"
#include "platform/command_files.h"
#include "platform/game_dir.h"
#include "rules/field_text.h"
#include "shell/program.h"
#include "worldgen/new_game.h"

extern char** environ;

namespace vardun::bench {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSeed = 18;
// Taken from the source path at compile time, so the scripts must still lie in the source tree
// when the benchmark runs.
const fs::path kScripts = fs::path(__FILE__).parent_path() / "../tests/turn/whole_turn/script";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Strips one trailing carriage return, so CRLF and LF files give the same lines. A final newline
// adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Reads leading digits only: "123x" gives 123, a word without a number gives 0. A 0 in the sets of
// taken numbers does no harm, since free numbers start at 101.
int NumberOf(const std::string& word) {
  char* end = nullptr;
  const long n = std::strtol(word.c_str(), &end, 10);
  return end != word.c_str() ? static_cast<int>(n) : 0;
}

// The fields (FieldNo4) on which armies of two realms stood together at the
// end of a week of the movement: the sighting lines of weeks 1 to 4 whose
// watching and seen field are the same.
std::set<std::string> SharedFields(const fs::path& gameDir) {
  std::set<std::string> fields;
  for (const auto& e : fs::directory_iterator(gameDir)) {
    if (e.path().filename().string().rfind("sichtung.", 0) != 0) continue;
    for (const std::string& line : Lines(ReadAll(e.path()))) {
      // The second field compared below ends at column 36 (32 + 4); shorter lines would be read
      // past their end.
      if (line.size() < 36) continue;
      const char week = line[12];
      if (week >= '1' && week <= '4' && line.compare(26, 4, line, 32, 4) == 0)
        fields.insert(line.substr(26, 4));
    }
  }
  return fields;
}

// Army numbers a text file of orders names in word `word` (0 = first) of its
// lines from the third on (after the heading and the turn line).
void NamedNumbers(const fs::path& file, std::size_t word, std::set<int>& numbers) {
  // A file that can't be opened reads as empty text and so names no numbers.
  const auto lines = Lines(ReadAll(file));
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const auto w = Words(lines[i]);
    if (w.size() > word) numbers.insert(NumberOf(w[word]));
  }
}

// Armies whose order line (zug.x) gives a route: they march.
std::set<int> Marching(const fs::path& zug) {
  std::set<int> marching;
  const auto lines = Lines(ReadAll(zug));
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const auto w = Words(lines[i]);
    // The third word decides: "0" or no third word at all means the army stays where it is.
    if (w.size() >= 3 && w[2] != "0") marching.insert(NumberOf(w[0]));
  }
  return marching;
}

const char* KindOfClass(int armyClass) {
  switch (armyClass) {
    case 1:
      return "A  ";
    case 2:
      return "K  ";
    case 3:
      return "R  ";
    case 4:
      return "TS ";
    default:
      return "KS ";
  }
}

// Adds the armies of the grown game to heere.x of `dir` (the game or its
// archive).
void AppendArmies(const fs::path& dir, const std::map<char, std::vector<ArmyRecord>>& added) {
  // The appends for all realms lie between the opening of CommandFiles and its Commit, and each
  // ArmyFile is gone before the Commit.
  const GameDir gameDir(dir);
  CommandFiles files(gameDir);
  for (const auto& [letter, armies] : added) {
    ArmyFile file(gameDir, *RealmLetter::From(letter));
    for (const ArmyRecord& a : armies) file.Append(a);
  }
  files.Commit();
}

void GrowArmies(const fs::path& dir) {
  // The large turn once on a copy: where do armies of two realms meet?
  const fs::path probe = dir / "probe";
  // The turn is played on the copy so that dir/game keeps its starting state. The probe stays
  // behind in dir, but CopyGame takes only game and alt, so later copies don't carry it.
  CopyGame(dir, probe);
  const TurnGame large{"large", GameSize::kLarge, "large_"};
  for (const fs::path& step : TurnSteps(large))
    if (const int status = RunStepHere(probe / "game", step); status != kExitOk)
      throw std::runtime_error("the large turn's step " + step.stem().string() +
                               " ended with status " + std::to_string(status));
  const std::set<std::string> shared = SharedFields(probe / "game");

  const fs::path game = dir / "game";
  const GameDir gameDir(game);
  const OpenMap map(gameDir, FileAccess::kReadOnly);
  const std::vector<RealmLetter> realms = RealmsAToP();
  const int have = ArmiesOf(game);
  // Rounds down, so the total can end slightly below the target: with 1000 armies and 16 realms
  // each realm gets 3800 / 16 = 237, which makes 4792. The monsters count in `have` but get no new
  // armies.
  const int perRealm = (kManyArmiesTarget - have) / static_cast<int>(realms.size());

  std::map<char, std::vector<ArmyRecord>> added;
  for (const RealmLetter realm : realms) {
    const std::string x = realm.text();
    const ArmyFile file(gameDir, realm, FileAccess::kReadOnly);
    const std::set<int> marching = Marching(game / ("zug." + x));
    std::set<int> taken;  // numbers the realm's files hold or its orders name
    NamedNumbers(game / ("zug." + x), 0, taken);
    NamedNumbers(game / ("ruest." + x), 0, taken);
    // The tele files have no realm in their names, so numbers other realms use there are kept back
    // too; that only costs a few free numbers.
    NamedNumbers(game / "tele1.dat", 1, taken);
    NamedNumbers(game / "tele2.dat", 1, taken);
    std::vector<ArmyRecord> hosts;  // armies that hold a field no other realm's army reaches
    // Armies start at record 2, which is also why ArmiesOf subtracts one from lastRecord.
    for (int i = 2; i <= file.lastRecord(); ++i) {
      const ArmyRecord a = *file.Read(i);
      // Must come before the filters below: an army unfit as a host still occupies its number.
      taken.insert(a.number);
      const int c = armyClass(a.number);
      if (c < 1 || c > 5 || marching.count(a.number)) continue;
      if (shared.count(FieldNo4OfRecord(map, a.mapRecord))) continue;
      hosts.push_back(a);
    }
    if (hosts.empty()) throw std::runtime_error("realm " + x + " has no army to stand with");
    // Free numbers per class, highest first.
    std::array<std::vector<int>, 6> free;
    // Class 2, for example, offers 299 down to 201; 200 itself is never given out. Entry 0 of
    // `free` stays empty because classes count from 1.
    for (int c = 1; c <= 5; ++c)
      for (int n = 100 * c + 99; n > 100 * c; --n)
        if (!taken.count(n)) free[c].push_back(n);
    auto& out = added[x[0]];
    // `k` counts attempts and `out` the armies made. The hosts are used in rotation, and `k` moves
    // on even when a host's kind is used up, so the next host gets its turn.
    for (int k = 0; static_cast<int>(out.size()) < perRealm; ++k) {
      const ArmyRecord& host = hosts[static_cast<std::size_t>(k) % hosts.size()];
      // Land armies stand with land armies, ships with ships: the class of
      // the same kind with the most numbers left.
      const bool ship = armyClass(host.number) >= 4;
      int best = 0;
      // A tie keeps the lower class. With 90, 95 and 95 numbers left, class 2 is taken; the next
      // land army then sees 90, 94, 95 and takes class 3, so the classes run down evenly.
      for (int c = ship ? 4 : 1; c <= (ship ? 5 : 3); ++c)
        if (best == 0 || free[c].size() > free[best].size()) best = c;
      if (free[best].empty()) {
        // This kind is used up; the realm's other hosts may still take some.
        bool anyLeft = false;
        // `best` has the most numbers left, so its being empty means the whole kind is empty.
        // Without this look at the other hosts the loop would never end once no host's kind has a
        // number.
        for (const ArmyRecord& h : hosts) {
          const bool s = armyClass(h.number) >= 4;
          for (int c = s ? 4 : 1; c <= (s ? 5 : 3); ++c) anyLeft |= !free[c].empty();
        }
        if (!anyLeft) throw std::runtime_error("realm " + x + " has no army number left");
        continue;
      }
      // Whatever is not set below comes from the host, above all its map record: that field has
      // already passed the check against `shared`.
      ArmyRecord a = host;
      a.number = static_cast<int16_t>(free[best].front());
      free[best].erase(free[best].begin());
      a.kind = KindOfClass(best);
      a.movePoints = 0;
      a.stepCounter = 1;
      a.bonus = 0;
      out.push_back(a);
    }
  }
  AppendArmies(game, added);
  AppendArmies(dir / "alt", added);
}

}  // namespace

// The prefix picks the script directory: the empty one gives "turn1", "large_" gives
// "large_turn1", which the grown game shares with the large one.
const std::vector<TurnGame>& TurnGames() {
  static const std::vector<TurnGame> games = {
      {"small", GameSize::kSmall, "small_"},
      {"standard", GameSize::kStandard, ""},
      {"large", GameSize::kLarge, "large_"},
      {"armies", GameSize::kLarge, "large_", true},
  };
  return games;
}

ScratchRoot::ScratchRoot(const std::string& label) {
  std::string pattern = (fs::temp_directory_path() / ("vardun-" + label + "-XXXXXX")).string();
  // mkdtemp replaces the X's in the string's own buffer, so the path is complete only after this
  // call.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
  root_ = pattern;
}

namespace {

std::vector<fs::path>& RootsToRemove() {
  static std::vector<fs::path> roots;
  return roots;
}

void RemoveRoots() {
  std::error_code ec;
  // With the error code a failed removal neither throws, which would terminate the program from an
  // exit handler, nor keeps the other roots from being removed.
  for (const fs::path& root : RootsToRemove()) fs::remove_all(root, ec);
}

}  // namespace

ScratchRoot::~ScratchRoot() {
  // Registered once, by the first root, as the list never shrinks. The call to RootsToRemove
  // constructs the static list before the atexit call; exit undoes things in reverse order, so
  // RemoveRoots runs while the list still exists.
  if (RootsToRemove().empty()) std::atexit(RemoveRoots);
  RootsToRemove().push_back(root_);
}

void MakeTurnGame(const TurnGame& game, const fs::path& dir) {
  NewGameOptions opt;
  opt.seed = kSeed;
  opt.size = game.size;
  GenerateGame(dir / "game", opt);
  if (game.manyArmies) GrowArmies(dir);
}

std::vector<fs::path> TurnSteps(const TurnGame& game) {
  std::vector<fs::path> steps;
  for (const auto& e : fs::directory_iterator(kScripts / (game.prefix + "turn1")))
    if (e.path().extension() == ".events") steps.push_back(e.path());
  // Directory order is unspecified. The names begin with two-digit step numbers, such as 03_ and
  // 10_, so sorting by name gives the order of play.
  std::sort(steps.begin(), steps.end());
  return steps;
}

int ArmiesOf(const fs::path& gameDir) {
  const GameDir dir(gameDir);
  int n = 0;
  for (const RealmLetter realm : RealmsAToQ()) {
    const ArmyFile file(dir, realm == RealmLetter::Monsters() ? "heere.q" : "heere." + realm.text(),
                        FileAccess::kReadOnly);
    // A file without records would otherwise count as -1; one with 5 records holds 4 armies.
    n += std::max(0, file.lastRecord() - 1);
  }
  return n;
}

long long GameBytes(const fs::path& gameDir) {
  long long bytes = 0;
  for (const auto& e : fs::directory_iterator(gameDir))
    if (e.is_regular_file()) bytes += static_cast<long long>(e.file_size());
  return bytes;
}

int RunStepHere(const fs::path& gameDir, const fs::path& events) {
  ProgramOptions po;
  po.gameDir = gameDir;
  po.eventsFile = events;
  po.seed = kSeed;
  return RunProgram(po);
}

int RunQuietly(std::vector<std::string> args) {
  // The pointers refer to the strings in `args`, this function's own copy, which must stay
  // unchanged until the spawn. The null pointer ends the list, as posix_spawn requires.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // Waiting also adds the child's processor time to RUSAGE_CHILDREN, from which TurnGoals takes
  // the cost of a turn run as programs.
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunStepProgram(const fs::path& vardun, const fs::path& gameDir, const fs::path& events) {
  return RunQuietly({vardun.string(), "--game-dir", gameDir.string(), "--events", events.string(),
                     "--seed", std::to_string(kSeed)});
}

fs::path BesideThisProgram(const std::string& name) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, `self` is empty and the bare name comes back, relative to the
  // working directory; TurnGoals checks that the program exists.
  return self.parent_path() / name;
}

double CopyAndCatSeconds(const fs::path& from, const fs::path& copy) {
  // If `copy` already existed, cp would put the game in a directory inside it. The time includes
  // starting the shell and its commands.
  const std::string command = "cp -r '" + from.string() + "' '" + copy.string() + "' && find '" +
                              copy.string() + "' -type f -exec cat {} + > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0 ? seconds : 0;
}

void CopyGame(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  // The archive is optional: a missing part is skipped.
  for (const char* part : {"game", "alt"})
    if (fs::exists(from / part)) fs::copy(from / part, to / part, fs::copy_options::recursive);
}

std::string LoadAverage() {
  const auto words = Words(ReadAll("/proc/loadavg"));
  std::string text;
  for (std::size_t i = 0; i < words.size() && i < 3; ++i) text += (i ? " " : "") + words[i];
  return text;
}

// Takes a copy, so the caller's samples keep their order. 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace vardun::bench
