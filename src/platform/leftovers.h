// What the program leaves behind when it is killed: the temporary files of a
// rewrite (".NAME.neu.PID.XXXXXX" beside the game files and in the history's
// folders). Their names carry the process id, so that the next start can
// tell the leftovers of a dead program from the files of one still running;
// an ending signal removes them at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vardun::leftovers {

// The pattern (for mkstemp) of a temporary file for game file `name` in
// `dir`.
std::string TempFilePattern(const std::filesystem::path& dir, const std::string& name);

// Paths an ending signal removes: a temporary file while it exists.
void RegisterTempFile(const std::string& path);
void ForgetTempFile(const std::string& path);

// Removes what is registered; safe inside a signal handler (only system
// calls on prepared paths). Called by the handlers of ending signals.
void CleanOnSignal();

// Handlers for SIGINT, SIGTERM, SIGHUP and SIGQUIT that clean up and then
// end the program the way the signal would have (for runs without the
// terminal, whose own handlers call CleanOnSignal).
void InstallSignalCleanup();

// Removes the leftovers of dead programs: temporary files in the game
// directory and the history's folders. Returns how many were removed.
// Old-style temporary names without a process id count as leftovers once
// they are an hour old. `names`: the game directory's names, listed by the
// caller already (the history's folders are listed here).
int SweepGameDir(const std::filesystem::path& gameDir, const std::vector<std::string>& names);

}  // namespace vardun::leftovers
