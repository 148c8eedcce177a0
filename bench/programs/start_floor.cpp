// The floor of a program's start: a main() of the project's own code that
// reads a game's turn file through the file layer and prints its first line,
// as `vardun show` reads and prints a file. The start-up benchmark
// (bench/start_bench.cpp) holds `vardun show`, `check` and `history` against
// this program's start.
//
//   vardun_start_floor GAME_DIR
#include <cstdio>

#include "platform/game_dir.h"
#include "platform/game_names.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "vardun_start_floor GAME_DIR\n");
    return 2;
  }
  const vardun::GameDir dir{std::filesystem::path(argv[1])};
  const auto lines = vardun::ReadTextLines(dir, vardun::kTurnFile);
  if (!lines || lines->empty()) return 1;
  std::printf("%s\n", lines->front().c_str());
  return 0;
}
