// Both ways out of a program pass through ShowConsoleAtExit, the one place
// where the terminal is handed back and the console printed, in that order.
#include "platform/program_exit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/console_at_exit.h"

namespace {

void ShowConsoleAtExit() { PrintConsoleAtExit(); }

}  // namespace

void EndProgram(int exitCode) {
  ShowConsoleAtExit();
  std::exit(exitCode);
}

// The location is the caller's code address, printed in the segment:offset
// form that DOS users know from this message.
void HaltWithRuntimeError(int code) {
  auto address = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  ShowConsoleAtExit();
  std::fflush(stdout);
  std::fprintf(stderr, "Runtime error %d at %04X:%04X.\n", code,
               static_cast<unsigned>((address >> 16) & 0xFFFF),
               static_cast<unsigned>(address & 0xFFFF));
  std::fflush(stderr);
  std::exit(code);
}
