// Runs the real vardun binary with a command line and collects its exit
// status and output, for the tests of the command line.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace vardun::test {

struct RunResult {
  int status;
  std::string out, err;
};

// `args` are appended to the binary's path as shell words; stdout and stderr
// go through files in `tmp`.
inline RunResult RunVardun(const std::string& args, const TempDir& tmp) {
  const std::string cmd = std::string(VARDUN_BINARY) + " " + args + " >" +
                          (tmp / "stdout").string() + " 2>" + (tmp / "stderr").string();
  const int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, tmp.Read("stdout"), tmp.Read("stderr")};
}

}  // namespace vardun::test
