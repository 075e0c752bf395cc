// Printing the console when a program ends. A colour change is one SGR
// sequence that resets first, so no attribute leaks from one cell to the next.
// A closed standard output is ignored: the exit code stays the program's own.
#include "platform/console_at_exit.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/pc_colours.h"

namespace {

bool IsBlankByte(uint8_t ch) { return ch == ' ' || ch == 0; }

bool IsShown(const ConsoleCell& cell, bool colour) {
  if (!IsBlankByte(cell.ch)) return true;
  return colour && (cell.attribute & 0x70) != 0;
}

int LastShownColumn(const TextConsole& console, int line, bool colour) {
  int column = kConsoleColumns;
  while (column >= 1 && !IsShown(console.CellAt(column, line), colour)) --column;
  return column;
}

}  // namespace

void AppendSgr(std::string& out, uint8_t attribute) {
  int fore = attribute & 0x0F;
  int back = (attribute >> 4) & 0x07;
  out += "\x1b[0;";
  out += std::to_string(fore < 8 ? 30 + AnsiColourOfPc(fore) : 90 + AnsiColourOfPc(fore - 8));
  out += ';';
  out += std::to_string(40 + AnsiColourOfPc(back));
  if (attribute & 0x80) out += ";5";
  out += 'm';
}

int LastShownLine(const TextConsole& console, bool colour) {
  for (int line = kConsoleLines; line >= 1; --line)
    if (LastShownColumn(console, line, colour) >= 1) return line;
  return 0;
}

std::string RenderConsole(const TextConsole& console, int firstLine, int lastLine, bool colour,
                          int columns) {
  std::string out;
  for (int line = firstLine; line <= lastLine; ++line) {
    int lastColumn = std::min(LastShownColumn(console, line, colour), columns);
    int pen = -1;
    for (int column = 1; column <= lastColumn; ++column) {
      const ConsoleCell& cell = console.CellAt(column, line);
      if (colour && cell.attribute != pen) {
        AppendSgr(out, cell.attribute);
        pen = cell.attribute;
      }
      AppendCp437AsUtf8(out, cell.ch);
    }
    if (colour) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

int ShownColumns(int fileDescriptor) {
  winsize size{};
  if (::ioctl(fileDescriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return kConsoleColumns;
  return std::min<int>(size.ws_col, kConsoleColumns);
}

bool UseColour(bool outputIsTerminal, const char* noColor, const char* forceColor) {
  if (noColor && *noColor) return false;
  if (forceColor && *forceColor) return true;
  return outputIsTerminal;
}

void PrintConsoleAtExit() {
  const TextConsole& console = Console();
  bool colour =
      UseColour(::isatty(STDOUT_FILENO) != 0, std::getenv("NO_COLOR"), std::getenv("FORCE_COLOR"));
  std::string text = RenderConsole(console, 1, LastShownLine(console, colour), colour,
                                   ShownColumns(STDOUT_FILENO));
  // A reader that stops early (vfor ... | head) must not turn the program's
  // exit code into a signal: its work is done by now, only the showing fails.
  std::signal(SIGPIPE, SIG_IGN);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}
