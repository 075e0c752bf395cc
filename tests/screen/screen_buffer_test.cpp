// LastUsedRow and NormaliseBlanks on small screens.
#include "screen/screen_buffer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row as runs of equal cells, "ch:fore/back" with "*count" when more than
// one, e.g. " :14/0*3 H:14/0 i:14/0  :7/0*75".
std::string RowDump(const ScreenBuffer& screen, int row) {
  std::string dump;
  int column = 1;
  // The inner loop takes at least the cell it started from, so column moves on in every pass and
  // the dump ends after column 80.
  while (column <= kScreenColumns) {
    ScreenCell cell = CellAt(screen, column, row);
    int count = 0;
    while (column <= kScreenColumns && CellAt(screen, column, row) == cell) ++count, ++column;
    if (!dump.empty()) dump += ' ';
    dump += std::string(1, static_cast<char>(cell.ch)) + ":" + std::to_string(cell.fore) + "/" +
            std::to_string(cell.back);
    if (count > 1) dump += "*" + std::to_string(count);
  }
  return dump;
}

// Nothing is clipped or wrapped here: the text must fit between its start column and the end of
// the row.
void Put(ScreenBuffer& screen, int column, int row, std::string_view text, uint8_t fore,
         uint8_t back) {
  for (char c : text) SetCell(screen, column++, row, fore, back, static_cast<uint8_t>(c));
}

TEST(LastUsedRow, TableOfScreens) {
  struct Case {
    const char* name;
    int column, row;
    ScreenCell cell;
    // The search runs from startRow up to row 2, and 1 is the answer when nothing is found. An
    // empty screen and one used only in row 1 therefore give the same result.
    int startRow, expected;
  };
  const Case cases[] = {
      {"blank screen", 1, 1, ScreenCell{}, 50, 1},
      {"only row 1 used", 5, 1, {7, 0, 'x'}, 50, 1},
      {"coloured space on black does not count", 3, 40, {3, 0, ' '}, 50, 1},
      {"space on blue counts", 1, 30, {7, 1, ' '}, 50, 30},
      {"below the start row is not seen", 1, 30, {7, 1, ' '}, 24, 1},
      {"column 80 of row 50", 80, 50, {7, 0, 'z'}, 50, 50},
      {"the start row itself is seen", 1, 24, {7, 0, 'q'}, 24, 24},
      {"row 2 is the last row examined", 1, 2, {0, 0, '\0'}, 50, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    // Exactly one cell differs from the reset screen, so that cell alone decides the result. A NUL
    // on black counts as used, unlike a space on black.
    SetCell(screen, c.column, c.row, c.cell);
    EXPECT_EQ(LastUsedRow(screen, c.startRow), c.expected);
  }
}

TEST(NormaliseBlanks, TableOfRows) {
  struct Case {
    const char* name;
    std::function<void(ScreenBuffer&)> draw;  // on row 1 of a reset screen
    const char* expected;
  };
  const Case cases[] = {
      {"leading blanks take the first text's colour",
       [](ScreenBuffer& s) { Put(s, 4, 1, "Hi", 14, 0); }, " :14/0*3 H:14/0 i:14/0  :7/0*75"},
      {"a row of blanks in assorted foregrounds becomes default",
       [](ScreenBuffer& s) {
         // With no text and no coloured background in the row there is no colour to lend, so the
         // foregrounds 3 and 12 both give way to 7.
         Put(s, 1, 1, "   ", 3, 0);
         Put(s, 40, 1, " ", 12, 0);
       },
       " :7/0*80"},
      {"column 80 is outside the first-colour scan",
       [](ScreenBuffer& s) { Put(s, 80, 1, "X", 4, 0); }, " :7/0*79 X:4/0"},
      {"blanks between words take the colour before them",
       [](ScreenBuffer& s) {
         // The two blanks lose their own 3 and take 12 from the a, not 10 from the b that follows.
         // The 76 cells after b are the unused end.
         Put(s, 1, 1, "a", 12, 0);
         Put(s, 2, 1, "  ", 3, 0);
         Put(s, 4, 1, "b", 10, 0);
       },
       "a:12/0  :12/0*2 b:10/0  :7/0*76"},
      // The blank on black after the blue ones is a change of background, so it
      // becomes the pen itself and keeps its own foreground.
      {"a blank on blue becomes the pen for the blanks on blue after it",
       [](ScreenBuffer& s) {
         // The blank in column 3 changes the background to 1 and keeps its 5. The one in column 4
         // has the same background, so its 9 becomes 5, giving the run of two.
         Put(s, 1, 1, "ab", 2, 0);
         Put(s, 3, 1, " ", 5, 1);
         Put(s, 4, 1, " ", 9, 1);
         Put(s, 5, 1, " ", 9, 0);
         Put(s, 6, 1, "c", 3, 0);
       },
       "a:2/0 b:2/0  :5/1*2  :9/0 c:3/0  :7/0*74"},
      {"blinking text lends its foreground", [](ScreenBuffer& s) { Put(s, 2, 1, "z", 142, 0); },
       " :142/0 z:142/0  :7/0*78"},
      {"the empty end after the last used cell becomes default",
       [](ScreenBuffer& s) {
         // A coloured space on black is not a used cell, so the one in column 10 does not extend
         // the row. The k is the last used cell and columns 2 to 80 become default.
         Put(s, 1, 1, "k", 6, 0);
         Put(s, 10, 1, " ", 13, 0);
       },
       "k:6/0  :7/0*79"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    c.draw(screen);
    NormaliseBlanks(screen);
    // RowDump joins neighbours only when character and both colours agree, so a single blank left
    // in the wrong colour splits a run and fails the comparison.
    EXPECT_EQ(RowDump(screen, 1), c.expected);
  }
}

TEST(ResetScreenBuffer, LeavesTheMarginAlone) {
  ScreenBuffer screen;
  // Column 0, column 81 and row 51 are valid to address but lie outside the visible screen. The
  // cell at 40, 25 is the control that shows the reset did take place.
  SetCell(screen, 0, 10, 1, 2, 'm');
  SetCell(screen, 81, 51, 3, 4, 'n');
  SetCell(screen, 40, 25, 5, 6, 'o');
  ResetScreenBuffer(screen);
  EXPECT_EQ(CellAt(screen, 0, 10), (ScreenCell{1, 2, 'm'}));
  EXPECT_EQ(CellAt(screen, 81, 51), (ScreenCell{3, 4, 'n'}));
  EXPECT_EQ(CellAt(screen, 40, 25), ScreenCell{});
}

}  // namespace
