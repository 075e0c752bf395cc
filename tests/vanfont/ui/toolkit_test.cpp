// The drawing toolkit on the emulated console: the four frame styles with
// their two edge colours, titles, the fill, the clipped right edge, a box of
// two columns, labelled buttons, colour selection with blink, cursor shapes
// and the two ways of writing texts with in-band colour codes.
#include "vanfont/ui/toolkit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_console.h"
#include "tests/support/console_area.h"
#include "tests/support/console_dump.h"

namespace {

// Fills the console with 'x' in light grey on black, so that every cell a
// drawing leaves alone shows in a dump.
void FillWithX() {
  TextConsole& console = Console();
  console.Reset();
  for (int line = 1; line <= kConsoleLines; ++line)
    for (int column = 1; column <= kConsoleColumns; ++column)
      console.CellAt(column, line) = ConsoleCell{'x', 7};
}

// The bytes of `count` cells from (column, line).
std::string BytesAt(int column, int line, int count) {
  return count == 0 ? "" : ConsoleBytes(Console(), line, column, column + count - 1);
}

// Colours of `count` cells from (column, line), space-separated.
std::string CellColourList(int column, int line, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (!list.empty()) list += ' ';
    list += CellColours(Console(), column + i, line);
  }
  return list;
}

// Left-bottom edge light red, top-right edge yellow, on blue; the title in
// light cyan on red; '.' is a cell the box left alone.
const std::map<std::string, char> kBoxLegend = {
    {"12/1", 'L'}, {"14/1", 'R'}, {"11/4", 'T'}, {"7/0", '.'}};
constexpr BoxColours kBoxColours{1, 12, 14};

TEST(DrawBox, StylesEdgeColoursTitleAndFill) {
  struct Row {
    const char* name;
    ConsoleRect box;
    int style;
    char fill;
    const char* title;
    const char* text;     // the box with one cell of margin all round
    const char* colours;  // the same area
  };
  const char* plainColours =
      ".......\n"
      ".LRRRR.\n"
      ".LLLLR.\n"
      ".LLLLR.\n"
      ".LLLLR.\n"
      ".......\n";
  const Row rows[] = {
      {"single lines",
       {3, 2, 7, 5},
       kSingleLineFrame,
       'F',
       "",
       "xxxxxxx\nx┌───┐x\nx│   │x\nx│   │x\nx└───┘x\nxxxxxxx\n",
       plainColours},
      {"double lines",
       {3, 2, 7, 5},
       kDoubleLineFrame,
       'F',
       "",
       "xxxxxxx\nx╔═══╗x\nx║   ║x\nx║   ║x\nx╚═══╝x\nxxxxxxx\n",
       plainColours},
      {"solid blocks",
       {3, 2, 7, 5},
       kSolidFrame,
       'F',
       "",
       "xxxxxxx\nx█▀▀▀█x\nx█   █x\nx█   █x\nx█▄▄▄█x\nxxxxxxx\n",
       plainColours},
      {"shaded",
       {3, 2, 7, 5},
       kShadedFrame,
       'F',
       "",
       "xxxxxxx\nx▒▒▒▒▒x\nx▒   ▒x\nx▒   ▒x\nx▒▒▒▒▒x\nxxxxxxx\n",
       plainColours},
      {"without fill the inside stays",
       {3, 2, 7, 5},
       kSingleLineFrame,
       ' ',
       "",
       "xxxxxxx\nx┌───┐x\nx│xxx│x\nx│xxx│x\nx└───┘x\nxxxxxxx\n",
       ".......\n.LRRRR.\n.L...R.\n.L...R.\n.LLLLR.\n.......\n"},
      {"even title centred",
       {2, 2, 12, 4},
       kDoubleLineFrame,
       'F',
       "AB",
       "xxxxxxxxxxxxx\nx╔═══AB════╗x\nx║         ║x\nx╚═════════╝x\nxxxxxxxxxxxxx\n",
       ".............\n.LRRRTTRRRRR.\n.LLLLLLLLLLR.\n.LLLLLLLLLLR.\n.............\n"},
      {"odd title rounds left",
       {2, 2, 12, 4},
       kDoubleLineFrame,
       'F',
       "ABC",
       "xxxxxxxxxxxxx\nx╔══ABC════╗x\nx║         ║x\nx╚═════════╝x\nxxxxxxxxxxxxx\n",
       ".............\n.LRRTTTRRRRR.\n.LLLLLLLLLLR.\n.LLLLLLLLLLR.\n.............\n"},
      {"two columns: corners and sides only",
       {4, 2, 5, 5},
       kSingleLineFrame,
       'F',
       "",
       "xxxx\nx┌┐x\nx││x\nx││x\nx└┘x\nxxxx\n",
       "....\n.LR.\n.LR.\n.LR.\n.LR.\n....\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FillWithX();
    Console().SetCursorShape(CursorShape::kHidden);
    const ConsoleRect& b = row.box;
    DrawBox({b.x1, b.y1, b.x2, b.y2}, {kBoxColours, row.title, row.style, row.fill == 'F', 11, 4});
    ConsoleRect margin{b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1};
    EXPECT_EQ(AreaText(Console(), margin), row.text);
    EXPECT_EQ(AreaColours(Console(), margin, kBoxLegend), row.colours);
    EXPECT_EQ(Console().Cursor(), CursorShape::kNormal) << "DrawBox ends with the normal cursor";
  }
}

TEST(DrawBox, RightEdgePastTheScreenIsCutToColumn80) {
  FillWithX();
  DrawBox({70, 3, 80, 6}, {kBoxColours, "T", kSolidFrame, true, 11, 4});
  std::string expected = AreaText(Console(), {1, 1, 80, 25});
  std::string expectedColours = AreaColours(Console(), {1, 1, 80, 25}, kBoxLegend);

  FillWithX();
  DrawBox({70, 3, 85, 6}, {kBoxColours, "T", kSolidFrame, true, 11, 4});
  EXPECT_EQ(AreaText(Console(), {1, 1, 80, 25}), expected);
  EXPECT_EQ(AreaColours(Console(), {1, 1, 80, 25}, kBoxLegend), expectedColours);
  // The right side stands in column 80 and nothing wrapped onto column 1.
  EXPECT_EQ(AreaText(Console(), {78, 3, 80, 6}), "▀▀█\n  █\n  █\n▄▄█\n");
  EXPECT_EQ(AreaText(Console(), {1, 3, 1, 7}), "x\nx\nx\nx\nx\n");
}

TEST(LabelBox, SolidBoxWithTheLabelCentredAndTheCursorHidden) {
  FillWithX();
  LabelBox({7, 4, 36, 6}, {7, 15, 8}, 11, "Edit");
  EXPECT_EQ(AreaText(Console(), {7, 4, 36, 6}),
            "█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█\n"
            "█           Edit             █\n"
            "█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█\n");
  // Label light cyan; here the left-bottom edge is white and the top-right
  // dark grey (a sunken button).
  EXPECT_EQ(AreaColours(Console(), {7, 4, 36, 6}, {{"15/7", 'W'}, {"8/7", 'd'}, {"11/7", 'c'}}),
            "Wddddddddddddddddddddddddddddd\n"
            "WWWWWWWWWWWWccccWWWWWWWWWWWWWd\n"
            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWd\n");
  EXPECT_EQ(Console().Cursor(), CursorShape::kHidden);
}

TEST(SetColours, TextColourAbove15BlinksAndBackgroundKeepsThreeBits) {
  struct Row {
    const char* name;
    int text, background;
    const char* colours;  // of a cell written afterwards
  };
  const Row rows[] = {
      {"plain colours switch blink off", 14, 7, "14/7"},
      {"0x8E is yellow blinking", 0x8E, 7, "142/7"},
      {"128 is black blinking", 128, 7, "128/7"},
      {"31 is white blinking", 31, 2, "143/2"},
      {"background 9 is blue", 4, 9, "4/1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Console().Reset();
    SetColours(0x8F, 5);  // blinking before, so that switching it off shows
    SetColours(row.text, row.background);
    WriteAt(1, 1, "a");
    EXPECT_EQ(CellColours(Console(), 1, 1), row.colours);
  }
}

TEST(SetCursorShape, TheThreeShapesStayApart) {
  struct Row {
    const char* name;
    uint16_t shape;
    CursorShape expected;
  };
  const Row rows[] = {
      {"hidden", kCursorHidden, CursorShape::kHidden},
      {"normal", kCursorNormal, CursorShape::kNormal},
      {"field editing", kCursorField, CursorShape::kTall},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Console().Reset();
    Console().SetCursorShape(CursorShape::kHidden);
    if (row.expected == CursorShape::kHidden) Console().SetCursorShape(CursorShape::kNormal);
    SetCursorShape(row.shape);
    EXPECT_EQ(Console().Cursor(), row.expected);
  }
}

TEST(RepeatChar, CountsOfZeroOrLessGiveTheEmptyText) {
  EXPECT_EQ(RepeatChar(3, 0xC4), "\xC4\xC4\xC4");
  EXPECT_EQ(RepeatChar(0, 'x'), "");
  EXPECT_EQ(RepeatChar(-2, 'x'), "");
}

TEST(WriteMarked, MarksSwitchColoursAndAreNotWritten) {
  struct Row {
    const char* name;
    const char* text;
    const char* written;  // from (33,7) on
    const char* colours;  // of those cells
  };
  const Row rows[] = {
      {"save dialog title", "$SAVE FONT INFO", "SAVE FONT INFO",
       "15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7 15/7"},
      {"each mark", "#a@b$c&d", "abcd", "0/7 7/0 15/7 3/0"},
      {"marks only", "#&", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FillWithX();
    SetColours(12, 1);
    Console().GotoXY(33, 7);
    WriteMarked(row.text);
    int length = static_cast<int>(std::string(row.written).size());
    EXPECT_EQ(BytesAt(33, 7, length), row.written);
    EXPECT_EQ(CellColourList(33, 7, length), row.colours);
    EXPECT_EQ(Console().CursorColumn(), 33 + length);
    EXPECT_EQ(Console().CellAt(33 + length, 7).ch, 'x') << "nothing written past the text";
  }
}

TEST(WriteColourCoded, CodeBytesSetTheTextColourOnly) {
  struct Row {
    const char* name;
    std::string text;
    std::string written;
    const char* colours;
    const char* colourAfter;  // of a cell written next
  };
  const Row rows[] = {
      {"each code before an x", "\x01x\x03x\x05x\x08x\x13x\x87x\xEEx\xFBx", "xxxxxxxx",
       "15/5 11/5 9/5 3/5 10/5 7/5 13/5 14/5", "14/5"},
      {"codes only: nothing written, the last code holds", "\x05\xFB", "", "", "14/5"},
      {"other low bytes are glyphs", std::string("\x02\x00z", 3), std::string("\x02\x00z", 3),
       "12/5 12/5 12/5", "12/5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Console().Reset();
    SetColours(12, 5);
    Console().GotoXY(10, 4);
    WriteColourCoded(row.text);
    int length = static_cast<int>(row.written.size());
    EXPECT_EQ(BytesAt(10, 4, length), row.written);
    EXPECT_EQ(CellColourList(10, 4, length), row.colours);
    EXPECT_EQ(Console().CursorColumn(), 10 + length);
    Console().Write('!');
    EXPECT_EQ(CellColours(Console(), 10 + length, 4), row.colourAfter);
    EXPECT_EQ(Console().Cursor(), CursorShape::kHidden);
  }
}

}  // namespace
