// What the program leaves behind when it is killed: the temporary files of a
// rewrite (".NAME.neu.PID.XXXXXX" beside the game files) and the private
// scratch directory ("vardun-scratch-PID-XXXXXX" in the system's temporary
// directory). Both carry the process id, so that the next start can tell the
// leftovers of a dead program from the files of one still running; an
// ending signal removes them at once.
#pragma once

#include <filesystem>
#include <string>

namespace vardun::leftovers {

// The pattern (for mkstemp / mkdtemp) of a temporary file for game file
// `name` in `dir`, and of the scratch directory in `tmp`.
std::string TempFilePattern(const std::filesystem::path& dir, const std::string& name);
std::string ScratchPattern(const std::filesystem::path& tmp);

// Paths an ending signal removes: a temporary file while it exists, the
// scratch directory (and the files in it) while the program runs.
void RegisterTempFile(const std::string& path);
void ForgetTempFile(const std::string& path);
void RegisterScratch(const std::string& path);
void ForgetScratch();

// Removes what is registered; safe inside a signal handler (only system
// calls on prepared paths). Called by the handlers of ending signals.
void CleanOnSignal();

// Handlers for SIGINT, SIGTERM, SIGHUP and SIGQUIT that clean up and then
// end the program the way the signal would have (for runs without the
// terminal, whose own handlers call CleanOnSignal).
void InstallSignalCleanup();

// Removes the leftovers of dead programs: temporary files in the game
// directory and scratch directories in `tmp` owned by this user. Returns how
// many were removed. Old-style temporary names without a process id count
// as leftovers once they are an hour old.
int SweepGameDir(const std::filesystem::path& gameDir);
int SweepScratch(const std::filesystem::path& tmp);

}  // namespace vardun::leftovers
