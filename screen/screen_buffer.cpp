// Shared operations on the screen grid.
#include "screen/screen_buffer.h"

#include <algorithm>

// A column's cells lie side by side in memory: copy a blank column into each.
void ResetScreenBuffer(ScreenBuffer& screen) {
  static const ScreenCell kBlankColumn[kScreenRows] = {};
  for (int column = 1; column <= kScreenColumns; ++column)
    std::copy(kBlankColumn, kBlankColumn + kScreenRows, screen.cells[column] + 1);
}

int LastUsedRow(const ScreenBuffer& screen, int startRow) {
  for (int row = startRow; row >= 2; --row)
    for (int column = kScreenColumns; column >= 1; --column)
      if (IsUsedCell(CellAt(screen, column, row))) return row;
  return 1;
}

namespace {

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
  if (lastColumn == 0) lastColumn = kScreenColumns;
  else penFore = FirstPenForeground(screen, row);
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

void NormaliseBlanks(ScreenBuffer& screen) {
  for (int row = 1; row <= kScreenRows; ++row) NormaliseRow(screen, row);
}
