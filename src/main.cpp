// vardun: the game master's console for Vardun.
#include "shell/command_line.h"

int main(int argc, char** argv) { return vardun::RunCommandLine(argc, argv); }
