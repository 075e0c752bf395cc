// Compact, readable dumps of screen cells for test expectations. A row reads
// like `3| 7/0 "ab" 137/2 ' '*78`: the colour `fore/back` wherever it changes,
// text in double quotes (bytes outside 32-126 as \xNN), and runs of five or
// more equal characters as 'c'*n. Trailing default cells are left out.
#pragma once

#include <string>

#include "screen/screen_buffer.h"

// Columns 1 to 81 of one row, margin column 81 included; column 0 is shown
// first as `[0] fore/back "c"` only when it is not the default cell.
std::string DumpRow(const ScreenBuffer& screen, int row);
// Every row from 0 to 51 that holds a cell other than the default, one per line.
std::string DumpScreen(const ScreenBuffer& screen);
