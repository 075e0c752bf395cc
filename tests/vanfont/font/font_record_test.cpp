// The font record in memory: the blank font, glyph numbers, the cell moves and
// the extents. The file layout is checked byte by byte in font_file_test.cpp.
#include "vanfont/font/font_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// "glyph:WxH" for every glyph whose extents are not 1x1, in glyph order.
std::string ExtentsDump(const FontRecord& font) {
  std::string dump;
  for (int glyph = 1; glyph <= kGlyphCount; ++glyph) {
    const Glyph& g = GlyphOf(font, glyph);
    // A glyph of 1x1 is either blank or drawn in cell (1,1) alone, and the dump leaves out both.
    // That is why the case that draws only the first cell of glyph 36 expects "all 1x1".
    if (g.width == 1 && g.height == 1) continue;
    if (!dump.empty()) dump += ' ';
    dump += std::to_string(glyph) + ":" + std::to_string(g.width) + "x" + std::to_string(g.height);
  }
  return dump.empty() ? "all 1x1" : dump;
}

TEST(FontRecord, NewFontIsBlankAndLeavesTheMagicAlone) {
  FontRecord font;
  // With 0xAA in every byte beforehand, a field that NewFont does not set shows up: the magic must
  // still hold the pattern at the end, the glyphs and the two texts must not.
  std::memset(&font, 0xAA, sizeof font);
  NewFont(font);
  for (int glyph = 1; glyph <= kGlyphCount; ++glyph) {
    SCOPED_TRACE("glyph " + std::to_string(glyph));
    const Glyph& g = GlyphOf(font, glyph);
    EXPECT_EQ(g.width, 1);
    EXPECT_EQ(g.height, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.cells), kGlyphCellCount),
              std::string(kGlyphCellCount, ' '));
  }
  // Both texts are padded with blanks to their capacity, so the length bytes say 20 and 25, not
  // the 6 and 14 of the bare words.
  EXPECT_EQ(font.fontName.length, 20);
  EXPECT_EQ(TextOf(font.fontName), "NONAME              ");
  EXPECT_EQ(font.description.length, 25);
  EXPECT_EQ(TextOf(font.description), "FONT NOT SAVED           ");
  EXPECT_EQ(font.magic.length, 0xAA);
  EXPECT_EQ(font.magic.chars[7], 0xAA);
}

TEST(FontRecord, GlyphIndexOfLettersAndDigits) {
  struct Case {
    const char* name;
    const char* characters;
    const char* expected;  // the glyph numbers, blank-separated
  };
  const Case cases[] = {
      {"capitals", "AMZ", "1 13 26"},
      {"lower case addresses the capitals' glyphs", "amz", "1 13 26"},
      {"digits follow the letters", "059", "27 32 36"},
      {"neighbours of the ranges are no glyph", "@[`{/: ", "0 0 0 0 0 0 0"},
      {"code page 437's sharp s, which a locale might upcase", "\xe1", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string numbers;
    // The loop ends at the terminating zero, so a case cannot hold character code 0. Where char is
    // signed, "\xe1" reaches GlyphIndex as a negative number and must still give 0.
    for (const char* ch = c.characters; *ch; ++ch)
      numbers += (numbers.empty() ? "" : " ") + std::to_string(GlyphIndex(*ch));
    EXPECT_EQ(numbers, c.expected);
  }
}

TEST(FontRecord, CellMovesKeepTheExtentsAndTheColumnMajorLayout) {
  FontRecord font;
  NewFont(font);
  GlyphCells cells;
  cells.fill(' ');
  cells[GlyphCellIndex(2, 1)] = 'x';   // column 2, row 1
  cells[GlyphCellIndex(1, 10)] = 'y';  // column 1, row 10
  SetGlyphCells(font, 5, cells);
  const Glyph& glyph = GlyphOf(font, 5);
  // The ten rows of a column lie together, so cell (2,1) is at (2-1)*10 + (1-1) = 10 and cell
  // (1,10) at 0*10 + 9 = 9. Stored row by row, (2,1) would be at 1.
  EXPECT_EQ(glyph.cells[10], 'x');
  EXPECT_EQ(glyph.cells[9], 'y');
  EXPECT_EQ(glyph.width, 1) << "moving cells leaves the extents alone";

  GlyphCells back;
  CopyGlyphCells(font, 5, back);
  EXPECT_EQ(back, cells);

  ClearGlyphCells(font, 5);
  CopyGlyphCells(font, 5, back);
  cells.fill(' ');
  EXPECT_EQ(back, cells);
  EXPECT_EQ(ExtentsDump(font), "all 1x1") << "no other glyph was touched";
}

// The width is the rightmost column with a drawn cell and the height the lowest row with one, each
// found on its own and at least 1. In glyph 10 the 15 comes from cell (15,4) and the 9 from cell
// (6,9), hence 15x9. Codes 0, 26 and 255 count as drawn; the blank does not.
TEST(FontRecord, ExtentsFromTheDrawnCells) {
  struct Drawn {
    int glyph, column, row;
    uint8_t code;
  };
  struct Case {
    const char* name;
    std::vector<Drawn> drawn;
    bool clearAfterwards;  // ClearGlyphCells on every drawn glyph, then extents again
    const char* expected;
  };
  const Case cases[] = {
      {"blank font", {}, false, "all 1x1"},
      {"last cell of the first glyph", {{1, 22, 10, '#'}}, false, "1:22x10"},
      {"first cell of the last glyph", {{36, 1, 1, '#'}}, false, "all 1x1"},
      {"column 1 alone sets only the height", {{7, 1, 6, '#'}}, false, "7:1x6"},
      {"column 2 is the first that widens", {{7, 2, 1, '#'}}, false, "7:2x1"},
      {"code 0 is drawn", {{2, 5, 3, 0}}, false, "2:5x3"},
      {"code 255 is drawn", {{3, 7, 2, 255}}, false, "3:7x2"},
      {"control codes are drawn", {{4, 4, 4, 26}}, false, "4:4x4"},
      {"widest row and lowest row differ",
       {{10, 3, 1, '#'}, {10, 15, 4, '#'}, {10, 6, 9, '#'}},
       false,
       "10:15x9"},
      {"a gap of blank rows in between", {{11, 9, 2, '#'}, {11, 1, 8, '#'}}, false, "11:9x8"},
      {"glyphs apart",
       {{1, 3, 3, '#'}, {27, 4, 5, '#'}, {36, 22, 1, '#'}},
       false,
       "1:3x3 27:4x5 36:22x1"},
      {"cleared after drawing", {{12, 22, 10, '#'}, {12, 5, 5, '#'}}, true, "all 1x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontRecord font;
    NewFont(font);
    for (const Drawn& d : c.drawn)
      GlyphOf(font, d.glyph).cells[GlyphCellIndex(d.column, d.row)] = d.code;
    ComputeGlyphExtents(font);
    if (c.clearAfterwards) {
      // Shows that the drawing gave extents at all, so the final "all 1x1" must come from the
      // clearing. Glyph 12 is listed twice and so cleared twice, which must do no harm.
      EXPECT_NE(ExtentsDump(font), "all 1x1");
      for (const Drawn& d : c.drawn) ClearGlyphCells(font, d.glyph);
      ComputeGlyphExtents(font);
    }
    EXPECT_EQ(ExtentsDump(font), c.expected);
  }
}

TEST(FontRecord, ExtentsAreRecomputedNotKept) {
  FontRecord font;
  NewFont(font);
  GlyphOf(font, 8).width = 40;  // stale values from a loaded file
  GlyphOf(font, 8).height = 0;
  GlyphOf(font, 8).cells[GlyphCellIndex(3, 2)] = '*';
  // Neither old value may take part in the result: taking the larger of old and new would keep the
  // width of 40.
  ComputeGlyphExtents(font);
  EXPECT_EQ(ExtentsDump(font), "8:3x2");
}

TEST(FontRecord, TextsKeepTheirLengthAndCapacity) {
  FontRecord font;
  NewFont(font);
  SetText(font.fontName, "BLOCK");
  EXPECT_EQ(font.fontName.length, 5);
  EXPECT_EQ(TextOf(font.fontName), "BLOCK");
  SetText(font.description, std::string(30, 'd'));
  EXPECT_EQ(TextOf(font.description), std::string(25, 'd')) << "cut to the capacity";
  font.magic.length = 200;  // a damaged length byte reads as the whole capacity
  // The eight bytes fill the field without a terminating zero, so TextOf has to stop at the
  // capacity.
  std::memcpy(font.magic.chars, "ABCDEFGH", 8);
  EXPECT_EQ(TextOf(font.magic), "ABCDEFGH");
}

}  // namespace
