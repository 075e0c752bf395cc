// A banner as terminal text (plain, SGR, code page 437) and drawn into a screen.
#include "banner/banner_output.h"

#include <gtest/gtest.h>

#include "tests/banner/banner_test_font.h"

namespace {

// "A.B" with both letters yellow on blue, then a transparent tail.
std::vector<BannerRow> YellowOnBlue() {
  BannerRow row(5);
  row[0] = BannerCell{'A', 0x1E, true};
  row[2] = BannerCell{219, 0x1E, true};
  return {row};
}

// One row in three styles: the undrawn cell between the letters becomes a space, and the two at
// the end vanish. Attribute 0x1E is foreground 14 and background 1, which become SGR 93 and 44;
// byte 219 becomes U+2588 unless code page 437 is asked for.
TEST(BannerOutputTest, TextModes) {
  struct Case {
    const char* name;
    BannerTextStyle style;
    std::string expected;
  };
  const Case cases[] = {
      {"plain UTF-8, tail trimmed", {false, false}, "A \xE2\x96\x88\n"},
      {"code page 437 bytes", {false, true}, "A \xDB\n"},
      {"colour resets for a transparent cell and at the end",
       {true, false},
       "\x1b[0;93;44mA\x1b[0m \x1b[0;93;44m\xE2\x96\x88\x1b[0m\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(RenderBannerText(YellowOnBlue(), row.style), row.expected);
  }
}

TEST(BannerOutputTest, BlankRowIsAnEmptyLineAndPaintingKeepsTransparency) {
  std::vector<BannerRow> rows = {BannerRow(3),
                                 BannerRow{BannerCell{'x', 0x07, true}, BannerCell{}}};
  // Repaints drawn cells only. 0x4F is white (15) on red (4), hence 97 and 41 in the expected
  // text.
  PaintBanner(rows, 0x4F);
  EXPECT_EQ(rows[1][0].attribute, 0x4F);
  EXPECT_FALSE(rows[1][1].drawn);
  EXPECT_EQ(RenderBannerText(rows, {true, false}), "\n\x1b[0;97;41mx\x1b[0m\n");
}

TEST(BannerOutputTest, DrawingIntoTheScreenCutsAtItsEdges) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  BannerRow wide(kScreenColumns + 5, BannerCell{'#', 0x9C, true});  // blinking light red on blue
  wide[1].drawn = false;
  std::vector<BannerRow> rows(3, wide);
  // Starting at row 49, the three rows would fill 49 to 51. Row 51 is margin, so two are drawn and
  // the result is 51, the row after the last one drawn.
  EXPECT_EQ(DrawBanner(screen, kScreenRows - 1, rows), kScreenRows + 1);  // the third row is cut
  // 0x9C splits into blink, background 1 and foreground 12; the screen cell keeps blink as 128
  // added to the foreground.
  EXPECT_EQ(CellAt(screen, 1, kScreenRows), (ScreenCell{12 + kBlink, 1, '#'}));
  EXPECT_EQ(CellAt(screen, 2, kScreenRows), ScreenCell{});
  EXPECT_EQ(CellAt(screen, kScreenColumns, kScreenRows - 1).ch, '#');
  EXPECT_EQ(CellAt(screen, kScreenColumns + 1, kScreenRows), ScreenCell{});  // the margin
  EXPECT_EQ(CellAt(screen, 1, kScreenRows - 2), ScreenCell{});
}

}  // namespace
