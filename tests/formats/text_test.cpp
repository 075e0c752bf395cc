// The plain text byte layers and AdjustForeground. Whole conversions through
// the program are in tests/vfor/vfor_program_test.cpp.
#include "formats/text.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace {

// Returns the characters of columns 1 to 80 without trailing spaces, so expected rows need no
// padding. Colours are ignored, and a row that ends in real spaces looks the same as one that was
// never filled.
std::string RowText(const ScreenBuffer& screen, int row) {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column)
    text += static_cast<char>(CellAt(screen, column, row).ch);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(DecodeText, BytesIntoRows) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> rows;  // rows 1.. as text, trailing blanks dropped
  };
  // Plain text has no codes, so control characters other than carriage return, line feed and
  // Ctrl-Z are stored as they are. Unlike the PCBoard and Renegade readers, this one does not
  // wrap: of 85 x's the last 5 are lost and y lands on row 2. The explicit length 6 keeps the
  // bytes from the NUL on.
  const Case cases[] = {
      {"tab, form feed and zero are characters",
       std::string("a\tb\x0c\0c", 6),
       {std::string("a\tb\x0c\0c", 6)}},
      {"carriage returns vanish anywhere", "a\rb\r\nc\r", {"ab", "c"}},
      {"Ctrl-Z ends the input", "ab\x1a\ncd", {"ab", ""}},
      {"a line is cut at 80", std::string(85, 'x') + "\ny", {std::string(80, 'x'), "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    ByteInput input(std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()));
    DecodeText(input, screen);
    for (size_t row = 0; row < c.rows.size(); ++row)
      EXPECT_EQ(RowText(screen, int(row) + 1), c.rows[row]);
    // The input carries no colour, so the first character must come out light grey on black.
    EXPECT_EQ(CellAt(screen, 1, 1).fore, 7);
    EXPECT_EQ(CellAt(screen, 1, 1).back, 0);
  }
}

TEST(DecodeText, StopsRightAfterTheFiftiethLineFeed) {
  // The 49 line feeds lead to row 50, and the one after "last" is the fiftieth.
  std::string bytes = std::string(49, '\n') + "last\nnext";
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  ByteInput input(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  DecodeText(input, screen);
  EXPECT_EQ(RowText(screen, 50), "last");
  // Peek needs a byte to look at, so the test stops here if the reader took everything.
  ASSERT_FALSE(input.AtEnd());
  EXPECT_EQ(input.Peek(), 'n');  // the byte after the 50th line feed was not taken
  EXPECT_EQ(CellAt(screen, 1, 51), ScreenCell{});  // nothing stored in the margin row
}

TEST(EncodeText, ScreensToBytes) {
  // Writes text from the given column on, with column being the lambda's own copy. The cast keeps
  // characters such as \xdb in the range 128 to 255 where char is signed.
  auto put = [](ScreenBuffer& s, int column, int row, std::string_view text, uint8_t fore = 7,
                uint8_t back = 0) {
    for (char c : text) SetCell(s, column++, row, fore, back, static_cast<uint8_t>(c));
  };
  // What the writer puts out for rows 1 to 49 when only row 50 holds text: one space and a line
  // end for each.
  std::string fortyNineBlankLines;
  for (int row = 1; row <= 49; ++row) fortyNineBlankLines += " \r\n";
  struct Case {
    const char* name;
    // The draw lambdas capture put, so they need std::function; a plain function pointer takes
    // only lambdas without captures.
    std::function<void(ScreenBuffer&)> draw;
    std::string expected;
  };
  const Case cases[] = {
      {"a blank screen is one space", [](ScreenBuffer&) {}, " "},
      {"an empty middle row is one space",
       [&](ScreenBuffer& s) {
         put(s, 1, 1, "a");
         put(s, 1, 3, "b");
       },
       "a\r\n \r\nb"},
      {"spaces on a coloured background are written",
       [&](ScreenBuffer& s) {
         put(s, 1, 1, "ab", 7, 4);
         // These spaces count because of their background: columns 3 to 10 are written as eight
         // spaces although the colour itself is lost.
         put(s, 3, 1, std::string(8, ' '), 7, 4);
       },
       "ab        "},
      {"blanks in a coloured foreground after the text are trimmed",
       [&](ScreenBuffer& s) {
         put(s, 1, 1, "x", 12);
         // On black, a foreground colour alone does not make a space worth writing, so the row
         // ends at the x. The Renegade writer does write such a space.
         put(s, 2, 1, "    ", 3);
       },
       "x"},
      {"colour is dropped, characters kept",
       [&](ScreenBuffer& s) { put(s, 3, 1, "\x01\xdb", 142, 5); }, "  \x01\xdb"},
      {"a full row of 80", [&](ScreenBuffer& s) { put(s, 1, 1, std::string(80, '=')); },
       std::string(80, '=')},
      {"row 50 is the last row, the margin is not written",
       [&](ScreenBuffer& s) {
         put(s, 5, 50, "end");
         // The buffer has room for this margin row, but it must not reach the output.
         put(s, 1, 51, "margin");
       },
       fortyNineBlankLines + "    end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    c.draw(screen);
    std::string bytes;
    ByteOutput output(bytes);
    EncodeText(screen, output);
    EXPECT_EQ(bytes, c.expected);
  }
}

TEST(AdjustForeground, EveryBackgroundAndForeground) {
  // Per background, what foregrounds 0 to 15 become; the same with blink.
  struct Case {
    int back;
    std::array<int, 16> expected;
  };
  // An entry's position is the foreground and its value the result: on background 1, foreground 6
  // becomes 4 and 7 stays 7. Foregrounds 0 and 8 to 15 come back unchanged in each row.
  // Backgrounds 8, 14 and 15 give the same results as 0, 6 and 7, while 9 and 13 change no colour.
  const Case cases[] = {
      {0, {0, 9, 2, 3, 12, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {1, {0, 9, 10, 3, 4, 13, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {2, {0, 9, 10, 11, 4, 13, 4, 15, 8, 9, 10, 11, 12, 13, 14, 15}},
      {3, {0, 9, 10, 11, 4, 13, 4, 15, 8, 9, 10, 11, 12, 13, 14, 15}},
      {4, {0, 9, 10, 11, 4, 13, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {5, {0, 9, 10, 11, 4, 13, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {6, {0, 9, 10, 11, 4, 13, 4, 15, 8, 9, 10, 11, 12, 13, 14, 15}},
      {7, {0, 1, 10, 11, 4, 13, 4, 15, 8, 9, 10, 11, 12, 13, 14, 15}},
      {8, {0, 9, 2, 3, 12, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {14, {0, 9, 10, 11, 4, 13, 4, 15, 8, 9, 10, 11, 12, 13, 14, 15}},
      {15, {0, 1, 10, 11, 4, 13, 4, 15, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    for (int fore = 0; fore < 16; ++fore)
      for (int blink : {0, 128}) {
        SCOPED_TRACE("back " + std::to_string(c.back) + " fore " + std::to_string(fore + blink));
        uint8_t adjusted = static_cast<uint8_t>(fore + blink);
        AdjustForeground(static_cast<uint8_t>(c.back), adjusted);
        // The same entry serves fore and fore + 128, so the blink bit must be gone even where the
        // colour itself stays.
        EXPECT_EQ(adjusted, c.expected[fore]);
      }
  }
}

TEST(AdjustForegrounds, WholeScreen) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  SetCell(screen, 1, 1, 134, 1, 'a');  // blinking brown on blue
  // The last cell of the screen shows that the walk covers column 80 and row 50; light grey on
  // green turns into white, 15.
  SetCell(screen, 80, 50, 7, 2, 'b');
  AdjustForegrounds(screen);
  EXPECT_EQ(CellAt(screen, 1, 1), (ScreenCell{4, 1, 'a'}));
  EXPECT_EQ(CellAt(screen, 80, 50), (ScreenCell{15, 2, 'b'}));
  EXPECT_EQ(CellAt(screen, 40, 25), ScreenCell{});  // light grey on black stays
}

}  // namespace
