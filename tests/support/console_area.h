// Dumps of a rectangle of the emulated console, for tests of boxes and
// panels: its glyphs, and its colours as one letter per cell.
#pragma once

#include <map>
#include <string>

#include "platform/text_console.h"

struct ConsoleRect {
  int x1, y1, x2, y2;  // screen coordinates, inclusive
};

// The rectangle's glyphs (code page 437 as UTF-8), one line per row, each
// row ended by "\n".
std::string AreaText(const TextConsole& console, ConsoleRect area);

// The rectangle's colours, one character per cell: the letter that `legend`
// gives the cell's "fore/back" (blinking as fore + 128), '?' for any other.
std::string AreaColours(const TextConsole& console, ConsoleRect area,
                        const std::map<std::string, char>& legend);

// One cell's colours as "fore/back", blinking as fore + 128.
std::string CellColours(const TextConsole& console, int column, int line);
