// How fast the realm pickers list a kind of file and how fast the line sort
// orders 10,000 lines, each against a plain C++ loop doing the same work:
// the listing against a directory scan with a stat per matching name and the
// line formatted by hand, the sort against std::stable_sort of the same
// strings. The ratios are printed as the counter "x_plain_loop".
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/line_sort.h"
#include "rules/realm_listing.h"

namespace vardun {
namespace {

// A game directory with the per-realm files of a game of 17 realms: army,
// territory, building, order, report and letter files, and a few backups.
class PickerDir {
 public:
  PickerDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const char* stem : {"heere", "reich", "bau", "zug", "bericht", "brief", "ruest"})
      for (char c = 'A'; c <= 'Q'; ++c) std::ofstream(root_ / (std::string(stem) + "." + c)) << "x";
    for (const char* name : {"heere.bak", "zug.alt", "land.dat", "index.dat", "mine.dat"})
      std::ofstream(root_ / name) << "x";
  }
  ~PickerDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

double Nanoseconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

double g_plainListingNs = 0;

// The same listing by hand: the names of the directory, those "heere.X" with
// one letter, a stat each and the shown line.
void BM_RealmListingPlainLoop(benchmark::State& state) {
  PickerDir game;
  long runs = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::string> shown;
    std::string letters;
    for (const auto& entry : std::filesystem::directory_iterator(game.root())) {
      const std::string name = entry.path().filename().string();
      if (name.size() != 7 || name.compare(0, 6, "heere.") != 0) continue;
      struct stat st {};
      if (::stat(entry.path().c_str(), &st) != 0) continue;
      std::tm tm{};
      localtime_r(&st.st_mtime, &tm);
      char line[64];
      std::snprintf(line, sizeof line, "HEERE    %c       %02d.%02d.%02d  %02d:%02d", name[6],
                    tm.tm_mday, tm.tm_mon + 1, tm.tm_year % 100, tm.tm_hour, tm.tm_min);
      shown.emplace_back(line);
      letters += name[6];
    }
    std::sort(shown.begin(), shown.end());
    benchmark::DoNotOptimize(letters);
    ++runs;
  }
  g_plainListingNs = Nanoseconds(start) / static_cast<double>(runs);
}
BENCHMARK(BM_RealmListingPlainLoop);

void BM_RealmListing(benchmark::State& state) {
  PickerDir game;
  const GameDir dir(game.root());
  long runs = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const RealmListing listing = ListRealmFiles(dir, "heere");
    benchmark::DoNotOptimize(listing.Letters());
    ++runs;
  }
  const double ns = Nanoseconds(start) / static_cast<double>(runs);
  if (g_plainListingNs > 0) state.counters["x_plain_loop"] = ns / g_plainListingNs;
}
BENCHMARK(BM_RealmListing);

// 10,000 lines of 40 code page 437 bytes (above 127 too), a tenth of them
// repeated, as a sight report's or an army sort's lines are.
std::vector<std::string> SortInput() {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> byte(32, 254);
  std::vector<std::string> lines;
  for (int i = 0; i < 10000; ++i) {
    if (i % 10 == 9) {
      lines.push_back(lines[static_cast<std::size_t>(i / 2)]);
      continue;
    }
    std::string line(40, ' ');
    for (char& c : line) c = static_cast<char>(byte(gen));
    lines.push_back(std::move(line));
  }
  return lines;
}

double g_plainSortNs = 0;

void BM_SortLinesPlainLoop(benchmark::State& state) {
  const std::vector<std::string> input = SortInput();
  double ns = 0;
  long runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> lines = input;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    std::stable_sort(lines.begin(), lines.end());  // std::string compares bytes unsigned
    ns += Nanoseconds(start);
    benchmark::DoNotOptimize(lines.data());
    ++runs;
  }
  g_plainSortNs = ns / static_cast<double>(runs);
  state.SetItemsProcessed(state.iterations() * static_cast<long>(input.size()));
}
BENCHMARK(BM_SortLinesPlainLoop);

void BM_SortLines(benchmark::State& state) {
  const std::vector<std::string> input = SortInput();
  double ns = 0;
  long runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> lines = input;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    SortLines(lines);
    ns += Nanoseconds(start);
    benchmark::DoNotOptimize(lines.data());
    ++runs;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(input.size()));
  if (g_plainSortNs > 0)
    state.counters["x_plain_loop"] = ns / static_cast<double>(runs) / g_plainSortNs;
}
BENCHMARK(BM_SortLines);

}  // namespace
}  // namespace vardun
