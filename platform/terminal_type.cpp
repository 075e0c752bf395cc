// The terminal type check on its own: term.h defines macros named after the
// capabilities (lines, columns, ...) that must not reach other code.
#include "platform/terminal_type.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#include <unistd.h>

bool TerminalTypeKnown() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  // The description read to tell is let go again; newterm reads its own.
  del_curterm(cur_term);
  return true;
}
