// The data layer against the bare system calls doing the same work: opening
// a game file by name in a game directory of 200 files (a per-realm army
// file, as the sighting pass does per army), appending one report line, and
// recording the state of the large game before a command (against cp), and
// the history's record of a command that changes nothing.
// Each benchmark prints `ratio`: its time per operation over that of the bare
// calls (open/fstat/close of the known path; one write on an open file).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/command_files.h"
#include "platform/file_system.h"
#include "platform/history.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "worldgen/new_game.h"

namespace {

using namespace vardun;
using Clock = std::chrono::steady_clock;

class BenchDir {
 public:
  BenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardun-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    // A large game's directory: per-realm files of 16 realms and the rest.
    for (int i = 0; i < 200; ++i)
      std::ofstream(root_ / ("datei" + std::to_string(i) + ".x")) << std::string(20 * 60, '\0');
    std::ofstream(root_ / "heere.A") << std::string(20 * 60, '\0');
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Nanoseconds per call of f, over n calls.
template <typename F>
double NanosPer(int n, F&& f) {
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) f();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / n;
}

double BareOpen(const std::filesystem::path& path) {
  return NanosPer(20000, [&] {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    struct stat st {};
    ::fstat(fd, &st);
    benchmark::DoNotOptimize(st.st_size);
    ::close(fd);
  });
}

// One write() of `bytes` on a file kept open for appending.
double BareAppend(const std::filesystem::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  const double nanos =
      NanosPer(20000, [&] { benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size())); });
  ::close(fd);
  return nanos;
}

void Report(benchmark::State& state, double bare, double ours) {
  state.counters["bare_ns"] = bare;
  state.counters["ratio"] = ours / bare;
}

// Opening heere.A by name while a command runs: the listing is the
// command's, the bytes are the command's copy.
void BM_RecordFileOpenInCommand(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir(bench.root());
  const double bare = BareOpen(bench.root() / "heere.A");
  CommandFiles command(dir);
  const auto start = Clock::now();
  for (auto _ : state) {
    RecordFile f(dir, "heere.a", 20);
    benchmark::DoNotOptimize(f.recordCount());
  }
  const double ours = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  Report(state, bare, ours);
}
BENCHMARK(BM_RecordFileOpenInCommand);

// The same open outside a command: the directory is listed and the file
// read for every open (what every open cost before commands kept them).
void BM_RecordFileOpenOutsideCommand(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir(bench.root());
  const double bare = BareOpen(bench.root() / "heere.A");
  const auto start = Clock::now();
  for (auto _ : state) {
    RecordFile f(dir, "heere.a", 20);
    benchmark::DoNotOptimize(f.recordCount());
  }
  const double ours = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  Report(state, bare, ours);
}
BENCHMARK(BM_RecordFileOpenOutsideCommand);

// One report line appended through AppendTextLines while a command runs,
// against one write() of the same bytes on an open file.
void BM_ReportLineInCommand(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir(bench.root());
  const std::string line = "Heer 201 zieht von 4950 nach 4951.";
  const std::string bytes = line + "\r\n";
  const double bare = BareAppend(bench.root() / "bare.x", bytes);
  CommandFiles command(dir);
  const std::vector<std::string> lines = {line};
  const auto start = Clock::now();
  for (auto _ : state) AppendTextLines(dir, "bericht.A", lines);
  const double ours = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  Report(state, bare, ours);
}
BENCHMARK(BM_ReportLineInCommand);

// The same line outside a command: the file is found, opened and closed per
// line.
void BM_ReportLineOutsideCommand(benchmark::State& state) {
  BenchDir bench;
  const GameDir dir(bench.root());
  const std::string line = "Heer 201 zieht von 4950 nach 4951.";
  const std::string bytes = line + "\r\n";
  const double bare = BareAppend(bench.root() / "bare.x", bytes);
  const std::vector<std::string> lines = {line};
  const auto start = Clock::now();
  for (auto _ : state) AppendTextLines(dir, "bericht.A", lines);
  const double ours = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  Report(state, bare, ours);
}
BENCHMARK(BM_ReportLineOutsideCommand);

}  // namespace

namespace {

// The state of the large game recorded before a command (files whose stamp
// the cache vouches for are not read again; only contents not stored yet are
// written), against copying the game's files with cp.
void BM_SnapshotLargeGame(benchmark::State& state) {
  BenchDir bench;
  vardun::NewGameOptions opt;
  opt.size = vardun::GameSize::kLarge;
  const auto dir = bench.root() / "spiel";
  vardun::GenerateGame(dir, opt);
  vardun::History history(dir);
  history.Current();  // the first state stores every content once
  const auto copyStart = Clock::now();
  const std::string cp = "cp -r " + dir.string() + " " + (bench.root() / "kopie").string();
  if (std::system(cp.c_str()) != 0) state.SkipWithError("cp failed");
  const double bare = std::chrono::duration<double, std::nano>(Clock::now() - copyStart).count();
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(history.Current().size());
  const double ours = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  Report(state, bare, ours);
}
BENCHMARK(BM_SnapshotLargeGame)->Unit(benchmark::kMillisecond);

// The history's whole record of a command that changes nothing in the large
// game (Begin, End, Prune), with the calls it makes: the fixed cost of every
// menu command.
void BM_HistoryOfAnIdleCommand(benchmark::State& state) {
  BenchDir bench;
  vardun::NewGameOptions opt;
  opt.size = vardun::GameSize::kLarge;
  const auto dir = bench.root() / "spiel";
  vardun::GenerateGame(dir, opt);
  vardun::History(dir).Current();
  vardun::FaultyFileSystem counted;
  vardun::UseProgramFileSystem(&counted);
  const int syncs = counted.Calls(vardun::FaultyFileSystem::Call::kSync);
  const int opens = counted.Calls(vardun::FaultyFileSystem::Call::kOpen);
  const int writes = counted.Calls(vardun::FaultyFileSystem::Call::kWrite);
  for (auto _ : state) {
    vardun::History history(dir);
    history.End(history.Begin(" (17) Minen suchen ", 1));
    history.Prune(1, 2);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["syncs"] = (counted.Calls(vardun::FaultyFileSystem::Call::kSync) - syncs) / n;
  state.counters["opens"] = (counted.Calls(vardun::FaultyFileSystem::Call::kOpen) - opens) / n;
  state.counters["writes"] = (counted.Calls(vardun::FaultyFileSystem::Call::kWrite) - writes) / n;
  vardun::UseProgramFileSystem(nullptr);
}
BENCHMARK(BM_HistoryOfAnIdleCommand)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The write and sync calls of a command that rewrites every field of the map
// (as the update of armies does), outside a command (each record written at
// once) and inside one (written back when it ends).
void WriteBackOfTheMap(benchmark::State& state, bool inCommand) {
  BenchDir bench;
  std::ofstream(bench.root() / "land.dat") << std::string(36 * 10000, '\0');
  vardun::FaultyFileSystem fs;
  const vardun::GameDir dir(bench.root(), &fs);
  for (auto _ : state) {
    const int writesBefore = fs.Calls(vardun::FaultyFileSystem::Call::kWrite);
    const int syncsBefore = fs.Calls(vardun::FaultyFileSystem::Call::kSync);
    {
      std::optional<vardun::CommandFiles> command;
      if (inCommand) command.emplace(dir);
      vardun::RecordFile land(dir, "land.dat", 36);
      for (int r = 1; r <= 10000; ++r)
        if (!land.Write(r, vardun::ByteRecord(36))) state.SkipWithError("refused");
      if (command) command->Commit();
    }
    state.counters["writes"] = fs.Calls(vardun::FaultyFileSystem::Call::kWrite) - writesBefore;
    state.counters["syncs"] = fs.Calls(vardun::FaultyFileSystem::Call::kSync) - syncsBefore;
  }
}
void BM_MapRewriteOutsideCommand(benchmark::State& state) {
  WriteBackOfTheMap(state, false);
}
void BM_MapRewriteInCommand(benchmark::State& state) {
  WriteBackOfTheMap(state, true);
}
BENCHMARK(BM_MapRewriteOutsideCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapRewriteInCommand)->Unit(benchmark::kMillisecond);

}  // namespace
