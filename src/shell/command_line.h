// The command line: the interactive and headless runs on a game directory and
// the tool subcommands.
#pragma once

namespace vardun {

int RunCommandLine(int argc, char** argv);

}  // namespace vardun
