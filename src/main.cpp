// vardun: the game master's console for Vardun.
#include <malloc.h>

#include "shell/command_line.h"

int main(int argc, char** argv) {
  // Memory freed by one step of a run (a game file read whole, a letter
  // assembled) is kept for the next instead of being handed back to the
  // system and asked for again: every page asked for anew costs a page fault,
  // and a run of a turn's command reads and writes a few megabytes in blocks
  // of a few hundred kilobytes. Blocks up to 32 MiB come from the heap, and
  // the heap is not shrunk below 128 MiB of free space at its top.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  return vardun::RunCommandLine(argc, argv);
}
