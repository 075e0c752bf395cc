// Placeholder exit until the console is shown at exit.
#include "platform/program_exit.h"

#include <cstdio>
#include <cstdlib>

void EndProgram(int exitCode) { std::exit(exitCode); }

void HaltWithRuntimeError(int code) {
  std::fprintf(stderr, "Runtime error %d at 0000:0000.\n", code);
  std::exit(code);
}
