// Compact, readable dumps of the emulated console for test expectations.
#pragma once

#include <string>

#include "platform/text_console.h"

// The 80 cells of a line as UTF-8 glyphs (code page 437), trailing blanks kept.
std::string ConsoleLineText(const TextConsole& console, int line);
// The colours of a line as runs "fore/back*count", blinking as fore + 128,
// e.g. "8/7*12 0/7*66 15/7*1 7/0*1".
std::string ConsoleLineColours(const TextConsole& console, int line);
// Text of columns `from` to `to` of a line, bytes as they are (no glyphs).
std::string ConsoleBytes(const TextConsole& console, int line, int from = 1,
                         int to = kConsoleColumns);
