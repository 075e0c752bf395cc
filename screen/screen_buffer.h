// The one 80x50 colour text screen that every format is read into and written
// from. The grid carries a one-cell margin on every side (columns 0 and 81,
// rows 0 and 51): some readers store stray cells there on purpose, and nothing
// shows or writes them. Positions are (column, row), counted from 1.
#pragma once

#include <cstdint>

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 50;
constexpr uint8_t kBlink = 128;  // added to `fore` when the character blinks

struct ScreenCell {
  uint8_t fore = 7;
  uint8_t back = 0;
  uint8_t ch = ' ';

  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

struct ScreenBuffer {
  ScreenCell cells[kScreenColumns + 2][kScreenRows + 2];  // [column][row], margin included
};

// Every cell of the screen proper becomes a light grey space on black; the margin is kept.
void ResetScreenBuffer(ScreenBuffer& screen);

inline void SetCell(ScreenBuffer& screen, int column, int row, ScreenCell cell) {
  screen.cells[column][row] = cell;
}
inline void SetCell(ScreenBuffer& screen, int column, int row, uint8_t fore, uint8_t back,
                    uint8_t ch) {
  screen.cells[column][row] = ScreenCell{fore, back, ch};
}
inline const ScreenCell& CellAt(const ScreenBuffer& screen, int column, int row) {
  return screen.cells[column][row];
}
inline ScreenCell& CellAt(ScreenBuffer& screen, int column, int row) {
  return screen.cells[column][row];
}

// A cell counts as used when it shows a character or a background colour;
// the foreground of a space is invisible and does not count.
inline bool IsUsedCell(const ScreenCell& cell) { return cell.ch != ' ' || cell.back != 0; }

// The largest row from 2 to `startRow` holding a used cell, else 1: row 1 is
// never examined, so the screen always has at least its first row.
int LastUsedRow(const ScreenBuffer& screen, int startRow);

// The last column of a row that is not a default cell (a light grey space on
// black), or 1: the writers that trim rows always write column 1.
inline int TrimmedEndColumn(const ScreenBuffer& screen, int row) {
  int column = kScreenColumns;
  while (column > 1 && CellAt(screen, column, row) == ScreenCell{}) --column;
  return column;
}

// Gives blank cells the foreground of the pen before them, so that writers which
// emit a code whenever `fore` changes emit none inside a run of text or at the
// empty end of a row. Only the `fore` of spaces changes: the screen looks the same.
void NormaliseBlanks(ScreenBuffer& screen);
