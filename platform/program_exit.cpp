// Both ways out of a program pass through ShowConsoleAtExit, the one place
// where the terminal is handed back and the console printed, in that order.
#include "platform/program_exit.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console_at_exit.h"
#include "platform/terminal_session.h"

namespace {

bool LineHoldsText(const TextConsole& console, int line) {
  for (int column = 1; column <= kConsoleColumns; ++column) {
    uint8_t ch = console.CellAt(column, line).ch;
    if (ch != ' ' && ch != 0) return true;
  }
  return false;
}

// After a full-screen session the console's lines above its cursor are
// printed, so that the shell's prompt follows where the cursor was; the
// cursor's own line too when it holds text, which would be lost otherwise.
void ShowConsoleAtExit() {
  if (!CloseTerminalSession()) {
    PrintConsoleAtExit();
    return;
  }
  const TextConsole& console = Console();
  int lastLine = console.CursorLine() - 1;
  if (LineHoldsText(console, console.CursorLine())) lastLine = console.CursorLine();
  bool colour = UseColour(true, std::getenv("NO_COLOR"), std::getenv("FORCE_COLOR"));
  std::string text = RenderConsole(console, 1, lastLine, colour, ShownColumns(STDOUT_FILENO));
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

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
