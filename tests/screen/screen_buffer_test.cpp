// LastUsedRow and NormaliseBlanks on small screens.
#include "screen/screen_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(LastUsedRow, TableOfScreens) {
  struct Case {
    const char* name;
    int column, row;
    ScreenCell cell;
    int startRow, expected;
  };
  const Case cases[] = {
      {"blank screen", 1, 1, ScreenCell{}, 50, 1},
      {"only row 1 used", 5, 1, {7, 0, 'x'}, 50, 1},
      {"coloured space on black does not count", 3, 40, {3, 0, ' '}, 50, 1},
      {"space on blue counts", 1, 30, {7, 1, ' '}, 50, 30},
      {"below the start row is not seen", 1, 30, {7, 1, ' '}, 24, 1},
      {"column 80 of row 50", 80, 50, {7, 0, 'z'}, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    SetCell(screen, c.column, c.row, c.cell);
    EXPECT_EQ(LastUsedRow(screen, c.startRow), c.expected);
  }
}

}  // namespace
