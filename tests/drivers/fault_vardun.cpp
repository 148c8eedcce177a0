// The vardun program with every file call going through a FaultyFileSystem,
// for the fault sweep of the whole turn (tests/turn/whole_turn/fault_sweep.sh)
// and the file call counts of the turn benchmark. Set by the environment:
//   VARDUN_FAIL_CALL=N     the N-th input or output call fails (unset: none)
//   VARDUN_FAIL_ERROR=E    EIO (the default) or ENOSPC
//   VARDUN_FAIL_STICKY=1   every call after the N-th fails too (a full disk
//                          stays full for the rest of the run)
//   VARDUN_FAIL_SYNC=NAME  every sync of the file or folder NAME fails (EIO)
//   VARDUN_IO_REPORT=FILE  at the end, the calls made: "calls N", "failed
//                          0|1", "failed-call KIND NAME", then one line per
//                          kind ("open N" ...)
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/file_system.h"
#include "shell/command_line.h"

namespace {

using vardun::FaultyFileSystem;
using Call = FaultyFileSystem::Call;

void Report(const FaultyFileSystem& files, const char* path) {
  std::ofstream out(path, std::ios::trunc);
  out << "calls " << files.IoCalls() << "\n"
      << "failed " << (files.Failed() ? 1 : 0) << "\n"
      << "failed-call " << files.FailedCall() << "\n";
  const struct {
    const char* name;
    Call call;
  } kinds[] = {{"open", Call::kOpen},     {"read", Call::kRead},
               {"write", Call::kWrite},   {"sync", Call::kSync},
               {"rename", Call::kRename}, {"remove", Call::kRemove},
               {"list", Call::kList},     {"truncate", Call::kTruncate},
               {"lock", Call::kLock},     {"directory", Call::kDirectory}};
  for (const auto& k : kinds) out << k.name << " " << files.Calls(k.call) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  static FaultyFileSystem files;
  if (const char* n = std::getenv("VARDUN_FAIL_CALL"); n != nullptr && *n != '\0') {
    const char* e = std::getenv("VARDUN_FAIL_ERROR");
    const int error = e != nullptr && std::strcmp(e, "ENOSPC") == 0 ? ENOSPC : EIO;
    const char* sticky = std::getenv("VARDUN_FAIL_STICKY");
    files.FailNth(std::atol(n), error, sticky != nullptr && std::strcmp(sticky, "1") == 0);
  }
  if (const char* name = std::getenv("VARDUN_FAIL_SYNC"); name != nullptr && *name != '\0')
    files.Fail(Call::kSync, name, EIO);
  vardun::UseProgramFileSystem(&files);
  const int status = vardun::RunCommandLine(argc, argv);
  vardun::UseProgramFileSystem(nullptr);
  if (const char* report = std::getenv("VARDUN_IO_REPORT")) Report(files, report);
  return status;
}
