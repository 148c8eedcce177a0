// The verbs that read or write mail (`letters`, `orders`) need GMime and the
// libraries behind it, which no other run of the program needs. `vardun`
// carries them out by handing its command line to `vardun-post` beside it,
// the same program with the mail verbs linked in, so that every other verb
// starts without loading them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vardun {

// The mail program's file name, beside the running program.
inline constexpr const char* kMailProgramName = "vardun-post";

// Replaces the running program by the mail program with `commandLine` (the
// whole command line, its first word the running program's name). Returns
// only when the mail program cannot be started: the exit status, after a
// message on `err`.
int RunMailProgram(const std::vector<std::string>& commandLine, std::ostream& err);

}  // namespace vardun
