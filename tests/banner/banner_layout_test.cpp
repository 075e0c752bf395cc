// The banner layout as a table of texts in a small font: spacing, spaces,
// fallback to upper case, missing characters, wrapping and alignment.
#include "banner/banner_layout.h"

#include <gtest/gtest.h>

#include "tests/banner/banner_test_font.h"

namespace {

// A is 3 wide and 2 high, B 2 wide and 3 high (so rows are top-aligned), C 1
// wide; 'c' has its own glyph, 'a' and 'b' have none. Letters average 2, so
// a space is 1 wide.
BannerFont LayoutFont(int spacing) {
  BannerFont font;
  font.spacing = spacing;
  SetTestGlyph(font, 'A', {"AAA", "A.A"});
  SetTestGlyph(font, 'B', {"BB", "BB", "B."});
  SetTestGlyph(font, 'C', {"C"});
  SetTestGlyph(font, 'c', {"c"});
  return font;
}

struct LayoutCase {
  const char* name;
  const char* text;
  int spacing;
  int width;
  BannerAlignment alignment;
  const char* rows;     // DumpRows
  const char* missing;  // characters left out, in order
};

const LayoutCase kLayoutCases[] = {
    {"side by side, top-aligned", "AB", 1, 80, BannerAlignment::Left, "AAA.BB|A.A.BB|....B.", ""},
    {"no spacing", "AB", 0, 80, BannerAlignment::Left, "AAABB|A.ABB|...B.", ""},
    {"wide spacing", "CC", 3, 80, BannerAlignment::Left, "C...C", ""},
    {"a space is half a letter", "C C", 1, 80, BannerAlignment::Left, "C...C", ""},
    {"two spaces", "C  C", 0, 80, BannerAlignment::Left, "C..C", ""},
    {"leading space kept, trailing dropped", " C ", 0, 80, BannerAlignment::Left, ".C", ""},
    {"lower case falls back", "ab", 1, 80, BannerAlignment::Left, "AAA.BB|A.A.BB|....B.", ""},
    {"own lower case wins", "Cc", 1, 80, BannerAlignment::Left, "C.c", ""},
    {"missing left out", "C?C", 1, 80, BannerAlignment::Left, "C.C", "?"},
    {"missing named once", "?C~?x", 1, 80, BannerAlignment::Left, "C", "?~x"},
    {"only missing", "??", 1, 80, BannerAlignment::Left, "", "?"},
    {"only spaces", "   ", 1, 80, BannerAlignment::Left, "", ""},
    {"word fits exactly", "CC CC", 1, 9, BannerAlignment::Left, "C.C...C.C", ""},
    {"word wraps", "CC CC", 1, 8, BannerAlignment::Left, "C.C|C.C", ""},
    {"each banner row its own height", "A B", 1, 4, BannerAlignment::Left, "AAA|A.A|BB|BB|B.", ""},
    {"long word breaks between glyphs", "CCCC", 1, 3, BannerAlignment::Left, "C.C|C.C", ""},
    {"glyph wider than the width", "AA", 1, 2, BannerAlignment::Left, "AAA|A.A|AAA|A.A", ""},
    {"centre", "C", 1, 6, BannerAlignment::Centre, "..C", ""},
    {"right", "C", 1, 6, BannerAlignment::Right, ".....C", ""},
    {"centre per banner row", "CCC C", 1, 6, BannerAlignment::Centre, "C.C.C|..C", ""},
};

TEST(BannerLayoutTest, TextsInATableOfCases) {
  for (const LayoutCase& row : kLayoutCases) {
    SCOPED_TRACE(row.name);
    BannerLayout layout = LayOutBanner(LayoutFont(row.spacing), row.text, row.width, row.alignment);
    EXPECT_EQ(DumpRows(layout.rows), row.rows);
    EXPECT_EQ(std::string(layout.missing.begin(), layout.missing.end()), row.missing);
  }
}

TEST(BannerLayoutTest, SpaceWidthIsHalfTheAverageLetterAtLeastOne) {
  BannerFont letters;
  SetTestGlyph(letters, 'A', {"AAAA"});
  SetTestGlyph(letters, 'B', {"BBBBBB"});
  SetTestGlyph(letters, '1', {"11111111111111"});  // digits do not count beside letters
  EXPECT_EQ(SpaceWidth(letters), 2);

  BannerFont digits;
  SetTestGlyph(digits, '1', {"11111111"});
  EXPECT_EQ(SpaceWidth(digits), 4);

  BannerFont thin;
  SetTestGlyph(thin, 'I', {"I"});
  EXPECT_EQ(SpaceWidth(thin), 1);
  EXPECT_EQ(SpaceWidth(BannerFont{}), 1);
}

}  // namespace
