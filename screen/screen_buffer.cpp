// Shared operations on the screen grid. A column's cells lie side by side in
// memory, so the scans for empty rows go down the columns: after a reset the
// rows below the content are default cells, and a whole stretch of a column
// can be compared with a blank one at once instead of cell by cell.
#include "screen/screen_buffer.h"

#include <cstring>

namespace {

static_assert(sizeof(ScreenCell) == 3, "cells are compared and copied as bytes");

// Default cells, as many as a column of the screen proper holds.
const ScreenCell kBlankColumn[kScreenRows] = {};

// True when rows first to last of the column hold only default cells
// (a light grey space on black), which are never used cells.
bool IsBlankStretch(const ScreenBuffer& screen, int column, int first, int last) {
  const int rows = last - first + 1;
  const size_t cells = static_cast<size_t>(rows);
  return std::memcmp(&CellAt(screen, column, first), kBlankColumn, cells * sizeof(ScreenCell)) == 0;
}

int LastNonEmptyColumn(const ScreenBuffer& screen, int row) {
  for (int column = kScreenColumns; column >= 1; --column)
    if (IsUsedCell(CellAt(screen, column, row))) return column;
  return 0;
}

// Column 80 is left out of this scan on purpose: a lone character there does
// not lend its colour to the blanks at the start of the row.
uint8_t FirstPenForeground(const ScreenBuffer& screen, int row) {
  for (int column = 1; column < kScreenColumns; ++column) {
    const ScreenCell& cell = CellAt(screen, column, row);
    if (cell.ch != ' ' || cell.fore != 7) return cell.fore;
  }
  return 7;
}

void NormaliseRow(ScreenBuffer& screen, int row) {
  int lastColumn = LastNonEmptyColumn(screen, row);
  uint8_t penFore = 7;
  uint8_t penBack = 0;
  if (lastColumn == 0)
    lastColumn = kScreenColumns;
  else
    penFore = FirstPenForeground(screen, row);
  for (int column = 1; column <= lastColumn; ++column) {
    ScreenCell& cell = CellAt(screen, column, row);
    if (cell.ch == ' ' && cell.back == penBack) {
      cell.fore = penFore;
    } else {
      penFore = cell.fore;
      penBack = cell.back;
    }
  }
  for (int column = lastColumn + 1; column <= kScreenColumns; ++column) {
    CellAt(screen, column, row).fore = 7;
    CellAt(screen, column, row).back = 0;
  }
}

}  // namespace

void ResetScreenBuffer(ScreenBuffer& screen) {
  for (int column = 1; column <= kScreenColumns; ++column)
    std::memcpy(&CellAt(screen, column, 1), kBlankColumn, sizeof kBlankColumn);
}

// The largest row holding a used cell is the largest over the columns; each
// column only needs looking at below the best row found so far.
int LastUsedRow(const ScreenBuffer& screen, int startRow) {
  int lastRow = 1;
  for (int column = 1; column <= kScreenColumns && lastRow < startRow; ++column) {
    if (IsBlankStretch(screen, column, lastRow + 1, startRow)) continue;
    for (int row = startRow; row > lastRow; --row)
      if (IsUsedCell(CellAt(screen, column, row))) {
        lastRow = row;
        break;
      }
  }
  return lastRow;
}

void NormaliseBlanks(ScreenBuffer& screen) {
  for (int row = 1; row <= kScreenRows; ++row) NormaliseRow(screen, row);
}
