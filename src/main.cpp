// vardun: the game master's console. Entry point; the command line is read in
// shell/command_line.cpp.
int main() { return 0; }
